// The motor sheet opened from the drive data sheet's motor tab: the button,
// the modal sheet over the drive sheet, what OK hands over in the user's units,
// what Cancel leaves, and the item stored afterwards.

#include "SheetsTestSupport.h"

#include "project/DriveItemFields.h"
#include "project/RecordStore.h"
#include "sheets/FichaEntrada.h"
#include "sheets/TypingLimit.h"
#include "sheets/motor/FichaMotor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace torqa::sheets::testing {
namespace {

using C = DriveSheetControls::Choice;
using T = DriveSheetControls::Text;

class DriveMotorSheetTest : public DriveSheetTestBase {
protected:

    // A drive sheet on its motor tab with an electric motor from the catalogue.
    static void ShowElectricMotor(FichaEntrada& s) {
        s.show();
        s.SelectTab(2);
        s.SetPosition(C::MotorSource, 1);
        s.SetPosition(C::MotorType, 0);
    }

    // Clicks the motor-sheet button; `user` runs on the modal motor sheet and
    // must close it. Returns the sheet that was shown (null when none was).
    static FichaMotor* OpenMotorSheet(FichaEntrada& s, const std::function<void(FichaMotor&)>& user) {
        FichaMotor* shown = nullptr;
        bool modalOverDriveSheet = false;
        // The timer belongs to this call: when no sheet opens it is dropped here,
        // instead of firing in a later test with this call's locals gone.
        QObject call;
        QTimer::singleShot(0, &call, [&] {
            shown = qobject_cast<FichaMotor*>(QApplication::activeModalWidget());
            if (!shown) return;
            modalOverDriveSheet = shown->isModal() && shown->parentWidget() == &s;
            user(*shown);
        });
        s.MotorCatalogueButton()->trigger();
        EXPECT_TRUE(shown == nullptr || modalOverDriveSheet) << "the motor sheet is modal over the drive sheet";
        EXPECT_TRUE(shown == nullptr || !shown->isVisible()) << "the motor sheet closed";
        return shown;
    }

    // The user picks the entry of a motor sheet list that shows `text`.
    static void Pick(FichaMotor& m, MotorListId list, const QString& text) {
        QComboBox* combo = m.Combo(list);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    struct MotorFields {
        QString model, power, speed, shaft;
        int key = -1;
        bool operator==(const MotorFields&) const = default;
    };
    static MotorFields Fields(const FichaEntrada& s) {
        return {s.GetText(T::MotorModel), s.GetText(T::Power), s.GetText(T::MotorSpeed), s.GetText(T::MotorShaft),
                s.Position(C::MotorKey)};
    }
};

TEST_F(DriveMotorSheetTest, TheButtonIsEnabledOnlyForTheElectricMotor) {
    FichaEntrada s;
    ShowElectricMotor(s);
    for (int type = 0; type < 5; ++type) {
        s.SetPosition(C::MotorType, type);
        EXPECT_EQ(s.MotorCatalogueButton()->isEnabled(), type == 0) << type;
    }
    // A disabled button opens nothing.
    s.SetPosition(C::MotorType, 2);
    const MotorFields before = Fields(s);
    EXPECT_EQ(OpenMotorSheet(s, [](FichaMotor& m) { m.OkButton()->click(); }), nullptr);
    EXPECT_EQ(s.MotorSheet().Kept(), nullptr);
    EXPECT_TRUE(Fields(s) == before);
}

TEST_F(DriveMotorSheetTest, TheMotorSheetListsTheDriveSheetsKeyStandards) {
    FichaEntrada s;
    const QStringList entries = s.MotorKeyStandardEntries();
    EXPECT_EQ(entries, MotorKeyStandardTexts());
    EXPECT_EQ(entries.size(), 4);
    FichaMotor& m = s.MotorSheet().Sheet();
    QStringList shown;
    for (int i = 0; i < m.Combo(MotorListId::KeyStandard)->count(); ++i) shown << m.Combo(MotorListId::KeyStandard)->itemText(i);
    EXPECT_EQ(shown, entries);
}

TEST_F(DriveMotorSheetTest, OkFillsTheMotorFieldsAndCancelLeavesThem) {
    FichaEntrada s;
    ShowElectricMotor(s);
    s.SetPosition(C::MotorLoad, 0);
    s.SetText(T::MotorModel, QStringLiteral("typed by hand"));

    FichaMotor* m = OpenMotorSheet(s, [](FichaMotor& sheet) {
        Pick(sheet, MotorListId::PowerKw, QStringLiteral("0.75"));
        Pick(sheet, MotorListId::Poles, QStringLiteral("2"));
        sheet.OkButton()->click();
    });
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(s.GetText(T::MotorModel), QStringLiteral("IEC - Three-phase, totally enclosed (IP55)"));
    EXPECT_EQ(s.TextBox(T::MotorModel)->cursorPosition(), 0) << "the box shows the start of the model text";
    EXPECT_EQ(s.GetText(T::Power), QStringLiteral("0.75"));
    EXPECT_EQ(s.GetText(T::MotorSpeed), QStringLiteral("2900"));
    EXPECT_EQ(s.GetText(T::MotorShaft), QStringLiteral("19"));
    EXPECT_EQ(s.Position(C::MotorKey), 2);
    EXPECT_EQ(s.ChoiceCombo(C::MotorKey)->currentText(), QStringLiteral("DIN 6885-1 - Parallel key"));
    EXPECT_EQ(s.ImageKey(QStringLiteral("ImageMotorUnião")), QStringLiteral("União2"));
    // The source, the prime mover and the load class stay as the user set them.
    EXPECT_EQ(s.Position(C::MotorSource), 1);
    EXPECT_EQ(s.Position(C::MotorType), 0);
    EXPECT_EQ(s.Position(C::MotorLoad), 0);

    // Cancel after changing the choice: nothing changes, and the sheet kept the choice.
    const MotorFields accepted = Fields(s);
    FichaMotor* again = OpenMotorSheet(s, [](FichaMotor& sheet) {
        EXPECT_EQ(sheet.Combo(MotorListId::PowerKw)->currentText(), QStringLiteral("0.75")) << "reopened as it was left";
        Pick(sheet, MotorListId::Institution, QStringLiteral("NEMA - National Electrical Manufacturers Association"));
        sheet.CancelButton()->click();
    });
    EXPECT_EQ(again, m) << "the same sheet is kept between openings";
    EXPECT_TRUE(Fields(s) == accepted);

    // OK on the NEMA choice hands over the NEMA model text and key standard.
    OpenMotorSheet(s, [](FichaMotor& sheet) { sheet.OkButton()->click(); });
    EXPECT_TRUE(s.GetText(T::MotorModel).startsWith(QStringLiteral("NEMA - "))) << s.GetText(T::MotorModel).toStdString();
    EXPECT_EQ(s.Position(C::MotorKey), 3);
    EXPECT_EQ(s.ChoiceCombo(C::MotorKey)->currentText(), QStringLiteral("ANSI B17.1 - Parallel key"));
}

TEST_F(DriveMotorSheetTest, TheHandOverIsInTheUsersUnitsAndIsStoredByOk) {
    core::AppSettings().UnidadesMedida = QStringLiteral("2211211111");  // in, HP, rad/min
    FichaEntrada s;
    ShowElectricMotor(s);
    OpenMotorSheet(s, [](FichaMotor& sheet) {
        EXPECT_EQ(sheet.Combo(MotorListId::PowerUnit)->currentText(), QStringLiteral("HP"));
        EXPECT_EQ(sheet.Combo(MotorListId::DimensionUnit)->currentText(), QStringLiteral("in"));
        Pick(sheet, MotorListId::PowerUnit, QStringLiteral("kW"));
        Pick(sheet, MotorListId::PowerKw, QStringLiteral("0.75"));
        Pick(sheet, MotorListId::Poles, QStringLiteral("2"));
        sheet.OkButton()->click();
    });
    EXPECT_EQ(s.GetText(T::Power), QStringLiteral("1.0058")) << "0.75 kW in HP, five significant digits";
    EXPECT_EQ(s.GetText(T::MotorSpeed), QStringLiteral("18221")) << "2900 rpm in rad/min";
    EXPECT_EQ(s.GetText(T::MotorShaft), QStringLiteral("0.74803")) << "19 mm in inches";
    EXPECT_EQ(s.UnitLabel(T::Power)->text(), QStringLiteral("HP"));

    // The drive sheet's OK checks and stores the handed-over values in SI units.
    s.SetText(T::EquipShaft, QStringLiteral("2"));
    s.OkButton()->click();
    ASSERT_TRUE(s.EntryAccepted());
    project::PositionOnCurrentItem();
    const project::RecordStore& store = project::WorkingDatabase();
    EXPECT_NEAR(store.Value(project::field::MotorPotencia).toDouble(), 0.75, 0.0005);
    EXPECT_NEAR(store.Value(project::field::MotorRotacao).toDouble(), 2900, 0.1);
    EXPECT_NEAR(store.Value(project::field::MotorEixo).toDouble(), 19, 0.001);
    EXPECT_EQ(store.Value(project::field::MotorUniao).toInt(), 2);
    EXPECT_EQ(store.Value(project::field::MotorModelo).toString(), QStringLiteral("IEC - Three-phase, totally enclosed (IP55)"));
}

TEST_F(DriveMotorSheetTest, TheHandOverWritesTheUsersDecimalComma) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    core::AppSettings().UnidadesMedida = QStringLiteral("2211111111");  // in, HP
    FichaEntrada s;
    ShowElectricMotor(s);
    OpenMotorSheet(s, [](FichaMotor& sheet) {
        Pick(sheet, MotorListId::PowerUnit, QStringLiteral("kW"));
        Pick(sheet, MotorListId::PowerKw, QStringLiteral("0,75"));
        Pick(sheet, MotorListId::Poles, QStringLiteral("2"));
        sheet.OkButton()->click();
    });
    EXPECT_EQ(s.GetText(T::Power), QStringLiteral("1,0058"));
    EXPECT_EQ(s.GetText(T::MotorSpeed), QStringLiteral("2900"));
    EXPECT_EQ(s.GetText(T::MotorShaft), QStringLiteral("0,74803"));
    // The range check reads them back as they were written.
    for (int field = 1; field <= 3; ++field) EXPECT_TRUE(s.ValidateDriveValue(field)) << field;
    EXPECT_EQ(s.GetText(T::Power), QStringLiteral("1,0058"));
    EXPECT_EQ(s.GetText(T::MotorShaft), QStringLiteral("0,74803"));
}

TEST_F(DriveMotorSheetTest, TheCloseBoxChangesNothingAndTheNextOpeningStartsAnew) {
    FichaEntrada s;
    ShowElectricMotor(s);
    const MotorFields before = Fields(s);
    OpenMotorSheet(s, [](FichaMotor& sheet) {
        Pick(sheet, MotorListId::Institution, QStringLiteral("NEMA - National Electrical Manufacturers Association"));
        sheet.close();
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Fields(s) == before);
    EXPECT_EQ(s.MotorSheet().Kept(), nullptr);
    OpenMotorSheet(s, [](FichaMotor& sheet) {
        EXPECT_EQ(sheet.Combo(MotorListId::Institution)->currentIndex(), 0) << "the defaults again";
        sheet.CancelButton()->click();
    });
}

TEST_F(DriveMotorSheetTest, EveryModelTextFitsTheCharacteristicsBoxInBothLanguages) {
    // The model text handed over fits what a user may type into the box, so
    // that it can be edited like a typed one.
    for (const QString& file : {kEnglishFile, kPortugueseFile}) {
        core::AppSettings().IdiomaArquivo = file;
        FichaEntrada s;
        const int room = TypingLimit(s.TextBox(T::MotorModel));
        FichaMotor& m = s.MotorSheet().Sheet();
        QComboBox* institutions = m.Combo(MotorListId::Institution);
        for (int institution = 0; institution < institutions->count(); ++institution) {
            const QString name = institutions->itemText(institution);
            Pick(m, MotorListId::Institution, name);
            const QString prefix = name.left(name.indexOf(QStringLiteral(" - ")) + 3);
            QComboBox* types = m.Combo(MotorListId::Type);
            ASSERT_EQ(types->count(), kMotorTypeCount);
            for (int i = 0; i < types->count(); ++i) {
                const QString model = prefix + types->itemText(i);
                EXPECT_LE(model.size(), room) << file.toStdString() << ": " << model.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace torqa::sheets::testing
