// Status texts, icon keys, slot names and beep types against a small text source.
#include "engineering/DriveRecord.h"
#include "engineering/StatusTexts.h"
#include "engineering/TextSource.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace torqa {
namespace {

// Section "sta" with a few texts; a key whose leading number is 0 gives "?",
// a missing key "•", like the language files do. Records every lookup.
class StatusTextSource final : public TextSource {
public:
    // Keys are the status codes and heading keys the tests look up; the map is public and mutable,
    // so a test can overwrite a heading (as HeadingsInUpperCaseWithAccents does) before calling
    // the code under test.
    std::map<std::string, std::string> texts = {
        {"10", "No remarks"},
        {"11", "Note"},
        {"12", "Hint"},
        {"21", "Problem"},
        {"22", "Advice"},
        {"70", "not a listed size"},
        {"100", "Project"},
        {"200", "Drive"},
        {"300", "Belt profile"},
        {"400", "Belt length"},
        {"500", "Driver pulley"},
        {"600", "Driven pulley"},
        {"312", "Several light-duty belts"},
        {"432", "The belt transmits no power"},
        {"522", "Driver rim speed above 33 m/s"},
        {"931", "Choose a smaller profile"},
        {"952", "Choose larger pulleys"},
        {"953", "Use a balanced pulley"},
        {"965", "Belt speed well below the peak"},
    };
    // Mutable so the const Translate can log each call as "section:key", with ":strip" added when
    // strip is set and ":replaced" when the replacement text is not empty;
    // TextsComeFromTheSlotsCodes compares the whole sequence.
    mutable std::vector<std::string> lookups;

    std::string Translate(const std::string& section, const std::string& key, const std::string& replaced,
                          bool strip) const override {
        // Logged before any branch, so lookups answered with "?" or the bullet are recorded too.
        lookups.push_back(section + ":" + key + (strip ? ":strip" : "") + (replaced.empty() ? "" : ":replaced"));
        // A key whose leading number is 0, such as the empty key, is answered before the map is
        // searched; this is how an empty detail turns into "ADVICE:  ?".
        if (LeadingNumber(key) == 0) return "?";
        // Only section "sta" is searched; a key from any other section falls through to the
        // bullet.
        const auto it = section == "sta" ? texts.find(key) : texts.end();
        return it == texts.end() ? "\u2022" : it->second;
    }
};

class StatusTextsTest : public ::testing::Test {
protected:
    // Every slot starts with a code whose last two digits are "10" (the slot's "No remarks" state;
    // the project slot gets "111"), and all sizes are listed, so no icon carries the asterisk
    // until a test clears a flag.
    void SetUp() override {
        SetTextSource(&source_);
        record_.ProjectStatusCode = "111";
        record_.DriveStatusCode = "210";
        record_.ProfileStatusCode = "310";
        record_.LengthStatusCode = "410";
        record_.DriverPulleyStatusCode = "510";
        record_.DrivenPulleyStatusCode = "610";
        record_.AllSizesListed = true;
        record_.LengthIsListed = true;
        record_.DriverDiameterIsListed = true;
        record_.DrivenDiameterIsListed = true;
    }
    // The text source is process-wide; resetting it to null keeps later tests from reaching this
    // fixture's destroyed source_.
    void TearDown() override { SetTextSource(nullptr); }

    StatusTextSource source_;
    DriveRecord record_;
};

// With the heading form (true) a level-one code is shown under the upper-cased text of key 11
// ("Note" → "NOTE"). Without it, the slot name comes first, taken from key slot×100 ("3" → key
// 300, "Belt profile"), followed by the text of key 10.
TEST_F(StatusTextsTest, InOrderWithoutRemark) {
    EXPECT_EQ(StatusText(record_, "310", false), "Belt profile:  No remarks");
    EXPECT_EQ(StatusText(record_, "310", true), "NOTE:  No remarks");
    EXPECT_EQ(StatusText(record_, "210", false), "Drive:  No remarks");
    EXPECT_EQ(StatusText(record_, "610", true), "NOTE:  No remarks");
    EXPECT_EQ(StatusIconKey(record_, "210"), "OK");
    EXPECT_EQ(StatusBeepType("310"), 64);
}

// The second digit 3 is the error level. In heading form the result has two parts joined by "\r":
// the text of key 21 with the code's own text, then the text of key 22 with the text of the slot's
// detail (952). The plain form gives only the code's text, with no slot name.
TEST_F(StatusTextsTest, ErrorWithDetail) {
    record_.LengthStatusCode = "432";
    record_.LengthStatusDetail = "952";
    EXPECT_EQ(StatusText(record_, "432", true),
              "PROBLEM:  The belt transmits no power\rADVICE:  Choose larger pulleys");
    EXPECT_EQ(StatusText(record_, "432", false), "The belt transmits no power");
    EXPECT_EQ(StatusIconKey(record_, "432"), "Erro");
    EXPECT_EQ(StatusBeepType("432"), 16);
    EXPECT_EQ(StatusCategoryText(record_, "432"), "Belt length");
}

// Level one with a detail uses headings 11 and 12 ("NOTE"/"HINT"), not 21 and 22; the icon and
// beep stay those of 310.
TEST_F(StatusTextsTest, RemarkInOrderUsesTheLevelOneHeadings) {
    record_.ProfileStatusCode = "312";
    record_.ProfileStatusDetail = "965";
    EXPECT_EQ(StatusText(record_, "312", true), "NOTE:  Several light-duty belts\rHINT:  Belt speed well below the peak");
    EXPECT_EQ(StatusIconKey(record_, "312"), "OK");
    EXPECT_EQ(StatusBeepType("312"), 64);
}

// Slot 4 has a listed-size flag of its own. Clearing it adds the asterisk to the icon and " (not a
// listed size)" (key 70) to the slot name, in both the category and the plain text.
TEST_F(StatusTextsTest, SizeInNoList) {
    record_.LengthIsListed = false;
    record_.AllSizesListed = false;
    EXPECT_EQ(StatusIconKey(record_, "410"), "OKAst");
    EXPECT_EQ(StatusCategoryText(record_, "410"), "Belt length (not a listed size)");
    EXPECT_EQ(StatusText(record_, "410", false), "Belt length (not a listed size):  No remarks");
    // Slot 2 gets the asterisk icon but keeps its plain name.
    EXPECT_EQ(StatusIconKey(record_, "210"), "OKAst");
    EXPECT_EQ(StatusCategoryText(record_, "210"), "Drive");
    // Slots without a size of their own never get the mark.
    EXPECT_EQ(StatusIconKey(record_, "310"), "OK");
    EXPECT_EQ(StatusIconKey(record_, "111"), "Informação");
    EXPECT_EQ(StatusCategoryText(record_, "310"), "Belt profile");
    // The other pulley is listed.
    EXPECT_EQ(StatusIconKey(record_, "510"), "OK");
}

// All four flags get the same value, so each case shows the icon for "every size listed" or "none
// listed". Slots 1 and 3 never take "Ast" (111 and 336 stay plain); slots 2, 4, 5 and 6 take it
// whatever the level.
TEST_F(StatusTextsTest, IconKeysByLevelAndSlot) {
    struct Case {
        const char* code;
        bool listed;
        const char* key;
    };
    const Case cases[] = {
        {"111", true, "Informação"},  {"121", true, "Exclamação"}, {"122", true, "Exclamação"},
        {"123", true, "Exclamação"},  {"124", true, "Exclamação"}, {"111", false, "Informação"},
        {"311", true, "OK"},          {"421", true, "Exclamação"}, {"421", false, "ExclamaçãoAst"},
        {"533", true, "Erro"},        {"533", false, "ErroAst"},   {"611", false, "OKAst"},
        {"336", false, "Erro"},       {"210", false, "OKAst"},     {"634", false, "ErroAst"},
    };
    for (const Case& c : cases) {
        record_.AllSizesListed = c.listed;
        record_.LengthIsListed = c.listed;
        record_.DriverDiameterIsListed = c.listed;
        record_.DrivenDiameterIsListed = c.listed;
        EXPECT_EQ(StatusIconKey(record_, c.code), c.key) << c.code << " " << c.listed;
    }
}

// The beep depends only on the second digit: 1 → 64, 2 → 48, 3 → 16. The slot digit has no effect
// (121 and 522 both give 48).
TEST_F(StatusTextsTest, BeepTypesByLevel) {
    EXPECT_EQ(StatusBeepType("111"), 64);
    EXPECT_EQ(StatusBeepType("121"), 48);
    EXPECT_EQ(StatusBeepType("124"), 48);
    EXPECT_EQ(StatusBeepType("522"), 48);
    EXPECT_EQ(StatusBeepType("633"), 16);
    EXPECT_EQ(StatusBeepType("210"), 64);
}

// Codes "110" to "610" give the six slot names from keys 100 to 600.
TEST_F(StatusTextsTest, SlotNames) {
    const char* names[] = {"Project", "Drive", "Belt profile", "Belt length", "Driver pulley", "Driven pulley"};
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(StatusCategoryText(record_, std::to_string(slot) + "10"), names[slot - 1]);
    // Each pulley slot follows its own diameter flag, whatever the level of the code.
    record_.DriverDiameterIsListed = false;
    record_.DrivenDiameterIsListed = false;
    EXPECT_EQ(StatusCategoryText(record_, "522"), "Driver pulley (not a listed size)");
    EXPECT_EQ(StatusCategoryText(record_, "610"), "Driven pulley (not a listed size)");
}

// A drive-slot code that starts with 5 is read as the driver-pulley slot: the detail (953) comes
// from DriverPulleyStatusDetail, the category is "Driver pulley" without the suffix because that
// diameter is listed, and the level digit 2 gives Exclamação even with the error headings.
TEST_F(StatusTextsTest, DriveSlotRepeatingACheckSlot) {
    record_.DriverPulleyStatusCode = "522";
    record_.DriverPulleyStatusDetail = "953";
    record_.DriveStatusCode = "522";
    EXPECT_EQ(StatusText(record_, record_.DriveStatusCode, true),
              "PROBLEM:  Driver rim speed above 33 m/s\rADVICE:  Use a balanced pulley");
    EXPECT_EQ(StatusCategoryText(record_, record_.DriveStatusCode), "Driver pulley");
    EXPECT_EQ(StatusIconKey(record_, record_.DriveStatusCode), "Exclamação");
}

TEST_F(StatusTextsTest, TextsComeFromTheSlotsCodes) {
    // The text follows what the record holds for the slot the code names.
    record_.LengthStatusCode = "432";
    // The detail is read from the record's field for the slot the code names, not from the code
    // passed in.
    record_.LengthStatusDetail = "";  // an empty detail reads as key 0
    EXPECT_EQ(StatusText(record_, "432", true), "PROBLEM:  The belt transmits no power\rADVICE:  ?");
    // Lookups go to section "sta" with no placeholder text and no stripping.
    source_.lookups.clear();
    StatusText(record_, "432", true);
    EXPECT_EQ(source_.lookups, (std::vector<std::string>{"sta:21", "sta:432", "sta:22", "sta:"}));
}

TEST_F(StatusTextsTest, MissingTextsGiveThePlaceholder) {
    record_.DrivenPulleyStatusCode = "636";
    record_.DrivenPulleyStatusDetail = "985";
    // The headings are still found; only the code 636 and the detail 985 are missing from the map,
    // and each gives the bullet.
    EXPECT_EQ(StatusText(record_, "636", true), "PROBLEM:  \u2022\rADVICE:  \u2022");
}

// Accented headings are upper-cased letter by letter through UpperCaseText ("Observação" →
// "OBSERVAÇÃO").
TEST_F(StatusTextsTest, HeadingsInUpperCaseWithAccents) {
    source_.texts["11"] = "Observação";
    source_.texts["21"] = "Atenção é útil";
    EXPECT_EQ(StatusText(record_, "310", true), "OBSERVAÇÃO:  No remarks");
    record_.LengthStatusCode = "432";
    record_.LengthStatusDetail = "952";
    EXPECT_TRUE(StatusText(record_, "432", true).starts_with("ATENÇÃO É ÚTIL:  The belt"));
}

// Empty and one-digit codes give beep 0 and an empty icon key. The name and plain text fall back
// to "?", while "9" still takes the two-part heading form with "?" in both parts.
TEST_F(StatusTextsTest, MalformedCodesDoNotFail) {
    EXPECT_EQ(StatusBeepType(""), 0);
    EXPECT_EQ(StatusBeepType("4"), 0);
    EXPECT_EQ(StatusIconKey(record_, ""), "");
    EXPECT_EQ(StatusCategoryText(record_, ""), "?");
    EXPECT_EQ(StatusText(record_, "", false), "?");
    EXPECT_EQ(StatusText(record_, "9", true), "PROBLEM:  ?\rADVICE:  ?");
}

// Letters with a single capital are converted (ÿ→Ÿ, œ→Œ, ł→Ł); ß, ÷ and µ are left as they are. A
// lone 0xC3 byte passes through unchanged while the ASCII around it is still upper-cased.
TEST(UpperCaseText, LatinLetters) {
    EXPECT_EQ(UpperCaseText("abc xyz 123"), "ABC XYZ 123");
    EXPECT_EQ(UpperCaseText("ação não índice über ÿ"), "AÇÃO NÃO ÍNDICE ÜBER Ÿ");
    EXPECT_EQ(UpperCaseText("œuvre ł"), "ŒUVRE Ł");
    EXPECT_EQ(UpperCaseText("ß ÷ µ"), "ß ÷ µ");
    EXPECT_EQ(UpperCaseText("already UPPER"), "ALREADY UPPER");
    EXPECT_EQ(UpperCaseText(std::string("bad \xC3 byte")), std::string("BAD \xC3 BYTE"));
    EXPECT_EQ(UpperCaseText(""), "");
}

}  // namespace
}  // namespace torqa
