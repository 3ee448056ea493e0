// Every text the drive record and the calculation's errors look up exists in
// both language files.
#include "engineering/DriveRecord.h"
#include "engineering/ErrorTexts.h"
#include "engineering/SizeSeries.h"
#include "engineering/TextSource.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include "LanguageFileSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torqa {
namespace {

using testing::LanguageFileSource;
using testing::LanguagesFolder;

// For each language file the source is installed as the text source. Display texts are built for
// nine belt families across the code values. The source is uninstalled before its missing list is
// checked.
TEST(DisplayTextKeys, PresentInBothLanguages) {
    for (const char* name : {"English.lng", "Portugues.lng"}) {
        SCOPED_TRACE(name);
        LanguageFileSource source(LanguagesFolder() / name);
        SetTextSource(&source);
        for (std::int16_t family = 0; family < 9; ++family) {
            DriveRecord r;
            // Each entry's two digits become the institution and the norm.
            const char* families[] = {"11", "12", "13", "21", "22", "31", "32", "33", "41"};
            r.BeltInstitution = static_cast<std::int16_t>(families[family][0] - '0');
            r.BeltNorm = static_cast<std::int16_t>(families[family][1] - '0');
            r.DriverFromCatalogue = false;
            r.DrivenFromCatalogue = false;
            // Walk every code through its range at once; codes without a range repeat their last value.
            for (std::int16_t v = 1; v <= 5; ++v) {
                // v runs from 1 to 5 and each code is clamped to its own maximum. For example, v =
                // 5 gives BeltEdge 2, TakeUpPosition 3 and IdlerPosition 5.
                r.BeltEdge = std::min<std::int16_t>(v, 2);
                r.GrooveVariant = std::min<std::int16_t>(v, 2);
                r.RotationDirection = std::min<std::int16_t>(v, 2);
                r.TakeUpPosition = std::min<std::int16_t>(v, 3);
                r.TakeUpDirection = std::min<std::int16_t>(v, 4);
                r.IdlerPosition = v;
                r.DriverFromCatalogue = true;
                r.DriverTypeIndex = v;
                r.DriverLoadClass = std::min<std::int16_t>(v, 4);
                r.DrivenLoadClass = std::min<std::int16_t>(v, 4);
                r.DriverKeyStandard = static_cast<std::int16_t>(v - 1);
                r.DrivenKeyStandard = static_cast<std::int16_t>(v - 2);
                r.StartType = std::min<std::int16_t>(v, 3);
                r.Ventilation = std::min<std::int16_t>(v, 4);
                // The first pass uses the all-zero string and every later pass a string with
                // non-zero digits.
                r.Pollutants = v == 1 ? "00000000" : "12222222";
                BuildDisplayTexts(r);
            }
        }
        SetTextSource(nullptr);
        // gtest streams the message only on failure, so front() is read only when the list is
        // non-empty.
        EXPECT_TRUE(source.missing.empty()) << source.missing.front();
    }
}

TEST(DisplayTextKeys, PollutantTextsLoseTheirAccessKeys) {
    LanguageFileSource source(LanguagesFolder() / "English.lng");
    SetTextSource(&source);
    DriveRecord r;
    r.Pollutants = "10100000";
    BuildDisplayTexts(r);
    SetTextSource(nullptr);
    // The expected text carries no access-key markers.
    EXPECT_EQ(r.PollutantsText, "Humidity, Abrasive particles");
}

TEST(ErrorTextKeys, PresentInBothLanguages) {
    using namespace error_text;
    for (const char* name : {"English.lng", "Portugues.lng"}) {
        SCOPED_TRACE(name);
        LanguageFileSource source(LanguagesFolder() / name);
        SetTextSource(&source);
        // Each error text is filled with two arguments and must come out longer than five
        // characters.
        for (int key : {kDivisionByZero, kInvalidArgument, kOverflow, kNoValue, kTypeMismatch, kNoCurrentItem, kNotAChoice,
                        kNotANumber, kUnsupportedEdge, kNoBeltData})
            EXPECT_GT(ErrorText(key, {"a", "b"}).size(), 5u) << key;
        for (SeriesTable t : {SeriesTable::StandardBeltLengths, SeriesTable::CommercialBeltLengths,
                              SeriesTable::StandardPulleyDiameters, SeriesTable::CommercialPulleyDiameters})
            EXPECT_GT(UndefinedKeyMessage(t).size(), 5u);
        // An error built from its number alone must describe itself exactly as
        // DescribeStandardError does.
        for (int number : {CalculationError::kDivisionByZero, CalculationError::kInvalidArgument, CalculationError::kOverflow,
                           CalculationError::kNoCurrentRow})
            EXPECT_EQ(CalculationError(number).description(), DescribeStandardError(number)) << number;
        // Every item input column must have a caption longer than three characters.
        for (const DriveItemInput& input : DriveItemInputs())
            EXPECT_GT(FieldCaption(input.column).size(), 3u) << "every item field has a caption: " << input.column;
        SetTextSource(nullptr);
        EXPECT_TRUE(source.missing.empty()) << source.missing.front();
    }
}

// A field is named as the drive data sheet shows it: its frame, " - ", its
// label, without access keys; the selection fields, which the sheet does not
// show, by their own names.
TEST(ErrorTextKeys, FieldsAreNamedByTheirCaptionsInTheDriveDataSheet) {
    // A column without a caption, such as the last case, comes back as its own name in both
    // languages.
    struct Case { const char* column; const char* english; const char* portuguese; } cases[] = {
        {"Motor Carga", "Driver - Load Character", "Motor - Característica da Carga"},
        {"Equip Carga", "Driven Machine - Load Character", "Equipamento - Característica da Carga"},
        {"Motor Potência", "Driver - Power", "Motor - Potência"},
        {"Equip Eixo", "Driven Machine - Shaft Diameter", "Equipamento - Diâmetro do Eixo"},
        {"Instituição", "Belts - Standards Body", "Correias - Instituição"},
        {"Temperatura", "Environment - Ambient Temperature", "Ambiente - Temperatura Ambiente"},
        {"Equip RelaçãoPré", "Driven Machine - Predefined speed ratio", "Equipamento - Relação predefinida"},
        {"Poluentes", "Pollutants", "Poluentes"},
        {"ØMotor", "Driver pulley diameter chosen in the selection window", "Diâmetro da polia motora escolhido na janela de seleção"},
        {"no such column", "no such column", "no such column"},
    };
    for (const bool english : {true, false}) {
        LanguageFileSource source(LanguagesFolder() / (english ? "English.lng" : "Portugues.lng"));
        SetTextSource(&source);
        for (const Case& c : cases) EXPECT_EQ(FieldCaption(c.column), english ? c.english : c.portuguese) << c.column;
        SetTextSource(nullptr);
    }
}

// Errors that carry only their number read in the language in use once a text
// source is installed, and in English without one.
TEST(ErrorTextKeys, TheNumericChecksDescribeTheirErrorsThroughTheTextSource) {
    // Returns the thrown error's description, or "no error" if the division does not throw.
    auto divisionText = [] {
        try {
            CheckedDivide(1, 0);
        } catch (const CalculationError& e) {
            EXPECT_EQ(e.number(), CalculationError::kDivisionByZero);
            return e.description();
        }
        return std::string("no error");
    };
    LanguageFileSource portuguese(LanguagesFolder() / "Portugues.lng");
    SetTextSource(&portuguese);
    // The same error reads in Portuguese while that source is installed and in English once it is
    // removed.
    EXPECT_EQ(divisionText(), "Divisão por zero.");
    SetTextSource(nullptr);
    EXPECT_EQ(divisionText(), "Division by zero");
}

TEST(ErrorTexts, PlaceholdersAreFilledInOnePass) {
    // Text put in from an argument is not scanned again, so "x%2" stays as is. A repeated %1 is
    // filled each time, a placeholder with no argument stays unchanged, and a percent sign without
    // a digit is kept.
    struct Case { const char* text; std::vector<std::string> args; const char* filled; } cases[] = {
        {"The field \"%1\" holds %2.", {"Driver - Power", "7"}, "The field \"Driver - Power\" holds 7."},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 then %2", {"x%2", "y"}, "x%2 then y"},
        {"[N%1] item %1", {"3"}, "[N3] item 3"},
        {"%3 has no argument", {"a"}, "%3 has no argument"},
        {"100% and %", {"a"}, "100% and %"},
        {"%1", {"x%2"}, "x%2"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.text, c.args), c.filled) << c.text;
}

}  // namespace
}  // namespace torqa
