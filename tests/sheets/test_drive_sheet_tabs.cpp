// The motor and driven machine tab, the operating conditions tab and the range
// checks of the number fields, driven as a user would; and the catalogue of
// driven machines in both language files.

#include "SheetsTestSupport.h"

#include "core/Language.h"
#include "engineering/EquipmentCatalogue.h"
#include "project/RecordStore.h"
#include "sheets/DriveSheetRules.h"
#include "sheets/FichaEntrada.h"
#include "sheets/HistoryField.h"
#include "sheets/SpinnerField.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <functional>

namespace torqa::sheets::testing {
namespace {

using C = DriveSheetControls::Choice;
using T = DriveSheetControls::Text;

// The base fixture supplies the recorded messages (shown), the recorded beeps (beeper, PlainBeeps)
// and FillNumbers, which the tests below rely on.
class DriveTabsTest : public DriveSheetTestBase {
protected:
    // A new item's sheet, shown on its motor tab, with the driver speed above
    // its range typed and the focus in it. Returns the speed field.
    static QLineEdit* TypeASpeedOutOfRange(FichaEntrada& s) {
        // The sheet is shown and made the active window so that setFocus really moves the keyboard
        // focus. Leaving the field later then sends the focus-out that runs its range check.
        s.show();
        QApplication::setActiveWindow(&s);
        // Filling every number first leaves the driver speed as the only field that fails, so a
        // single message and a single correction follow.
        FillNumbers(s);
        s.SelectTab(2);
        QLineEdit* speed = s.TextBox(T::MotorSpeed);
        speed->setFocus();
        // 99999 is above the driver speed range, and the check later rewrites it to the upper
        // limit, 15000.
        speed->setText(QStringLiteral("99999"));
        return speed;
    }
};

// Source 0 is the history source and source 1 the catalogue; the image key after the switch is
// "Catálogo". Switching to the catalogue shows the type list, the model box and the catalogue
// toolbar, and hides history boxes 2 and 3. It also forces and locks the load class from the prime
// mover type, and enables the motor-sheet button only for type 0.
TEST_F(DriveTabsTest, DriverSourceSwitchesTheControlsAndForcesTheLoadClass) {
    FichaEntrada s;
    s.show();
    s.SelectTab(2);
    s.SetPosition(C::MotorSource, 0);
    // The type is set while the history source hides the list, so that the switch to the catalogue
    // must apply this type's forced class (position 0) over the user's 3.
    s.SetPosition(C::MotorType, 1);  // hydraulic motor, hidden under the history source
    s.SetPosition(C::MotorLoad, 3);
    s.SetText(T::MotorModel, QStringLiteral("kept"));
    s.SetPosition(C::MotorSource, 1);
    EXPECT_TRUE(s.ChoiceCombo(C::MotorType)->isVisible());
    EXPECT_TRUE(s.TextBox(T::MotorModel)->isVisible());
    EXPECT_FALSE(s.HistoryBox(2)->isVisible());
    EXPECT_FALSE(s.HistoryBox(3)->isVisible());
    EXPECT_TRUE(s.MotorCatalogueToolbar()->isVisible());
    EXPECT_FALSE(s.MotorCatalogueButton()->isEnabled()) << "only the electric motor has a motor sheet";
    EXPECT_EQ(s.Position(C::MotorLoad), 0) << "uniform load, locked";
    EXPECT_FALSE(s.ChoiceEnabled(C::MotorLoad));
    EXPECT_EQ(s.ImageKey(QStringLiteral("ImageMotorFonte")), QStringLiteral("Catálogo"));

    s.SetPosition(C::MotorType, 4);
    EXPECT_EQ(s.Position(C::MotorLoad), 2) << "single cylinder: heavy shocks";
    s.SetPosition(C::MotorType, 0);
    EXPECT_TRUE(s.MotorCatalogueButton()->isEnabled());

    // Going back to history unlocks the class but keeps the forced value, and clears neither the
    // model text nor the type. After that, a type change no longer forces the class.
    s.SetPosition(C::MotorSource, 0);
    EXPECT_TRUE(s.ChoiceEnabled(C::MotorLoad));
    EXPECT_EQ(s.Position(C::MotorLoad), 0) << "the forced class stays, unlocked";
    EXPECT_FALSE(s.MotorCatalogueToolbar()->isVisible());
    EXPECT_TRUE(s.HistoryBox(2)->isVisible());
    EXPECT_EQ(s.GetText(T::MotorModel), QStringLiteral("kept")) << "nothing is cleared";
    EXPECT_EQ(s.Position(C::MotorType), 0);
    s.SetPosition(C::MotorLoad, 1);
    s.SetPosition(C::MotorType, 4);
    EXPECT_EQ(s.Position(C::MotorLoad), 1) << "with the history source the class is the user's";
}

// The type list starts with application 1's 61 types. Choosing type 32 sets the load class to
// position 3. Reselecting the same application must not reload the list, so the type survives. A
// new application reloads its types in alphabetical order, selects the first one, and applies that
// type's catalogue class.
TEST_F(DriveTabsTest, ApplicationsLoadTheirTypesOnlyWhenTheyChange) {
    FichaEntrada s;
    EXPECT_EQ(s.EquipTypeCombo()->count(), 61);
    s.SelectEquipType(32);  // jaw crusher, very heavy shocks
    EXPECT_EQ(s.Position(C::EquipLoad), 3);
    s.SelectApplication(1);
    EXPECT_EQ(s.EquipTypeNumber(), 32) << "the same application keeps the chosen type";
    s.SelectApplication(12);
    EXPECT_EQ(s.EquipTypeCombo()->count(), 6);
    // The alphabetically first type of laundry machines is selected with its class.
    EXPECT_EQ(s.EquipTypeCombo()->currentIndex(), 0);
    const int type = s.EquipTypeNumber();
    EXPECT_EQ(s.Position(C::EquipLoad), EquipmentLoadPosition(12, type));
    QStringList shown;
    for (int i = 0; i < s.EquipTypeCombo()->count(); ++i) shown << s.EquipTypeCombo()->itemText(i);
    QStringList sorted = shown;
    // Sorting a copy with localeAwareCompare and comparing it to the list shows that the list
    // itself is in that order.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    EXPECT_EQ(shown, sorted);

    // With the history source the class is left as the user set it.
    s.SetPosition(C::EquipSource, 0);
    EXPECT_TRUE(s.ChoiceEnabled(C::EquipLoad));
    s.SetPosition(C::EquipLoad, 2);
    s.SetPosition(C::EquipSource, 1);
    EXPECT_EQ(s.Position(C::EquipLoad), EquipmentLoadPosition(12, type)) << "the catalogue forces it again";
}

// The applications and the machine types read in the alphabetical order of
// the language in use, whatever the machine's locale: under the C locale an
// accented letter would sort after every plain one.
TEST_F(DriveTabsTest, TheEquipmentListsFollowTheAlphabetOfTheLanguageInUse) {
    // The language reference points at one of the file-name constants. Application 0 selects the
    // list of applications instead of a list of machine types.
    struct Case {
        const char* what;
        const QString& language;
        int application;  // 0: the list of applications
        const char* before;
        const char* after;
    } const cases[] = {
        {"applications: Máquinas before Mineração", kPortugueseFile, 0, "Máquinas-ferramenta",
         "Mineração e beneficiamento de minérios"},
        {"machines: Máquina before Moinho", kPortugueseFile, 1, "Máquina de embalagem leve", "Moinho tubular"},
        {"English applications keep their order", kEnglishFile, 0, "Machine tools", "Mining, quarrying and ore processing"},
    };
    // The C locale is made the default so that a correct order cannot come from the machine's
    // locale.
    QLocale::setDefault(QLocale::c());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::AppSettings().IdiomaArquivo = c.language;
        FichaEntrada s;
        // Machine types exist only after an application is chosen; the ASSERT stops the case if
        // the choice fails.
        if (c.application != 0) {
            ASSERT_TRUE(s.SelectApplication(c.application));
        }
        QComboBox* list = c.application == 0 ? s.ApplicationCombo() : s.EquipTypeCombo();
        const int before = list->findText(QString::fromUtf8(c.before));
        const int after = list->findText(QString::fromUtf8(c.after));
        ASSERT_GE(before, 0);
        ASSERT_GE(after, 0);
        EXPECT_LT(before, after);
    }
}

// The driven speed stays disabled until the predefined ratio is on. Turning the ratio off by a
// click disables the field again but keeps its text. ValidateDriveValue(4), the driven speed, then
// passes without reading or rewriting the letters.
TEST_F(DriveTabsTest, ThePredefinedRatioEnablesTheDrivenSpeed) {
    FichaEntrada s;
    s.show();
    QLineEdit* speed = s.TextBox(T::EquipSpeed);
    EXPECT_FALSE(speed->isEnabled());
    s.SetPredefinedRatio(true);
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_TRUE(s.UnitLabel(T::EquipSpeed)->isEnabled());
    speed->setText(QStringLiteral("abc"));
    s.RatioCheck()->click();
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_EQ(speed->text(), QStringLiteral("abc")) << "the text is kept";
    EXPECT_TRUE(s.ValidateDriveValue(4)) << "a disabled field is not checked";
    EXPECT_EQ(speed->text(), QStringLiteral("abc"));

    // The first info button of the driven-speed toolbar gives exactly one message: its topic, its
    // picture and four lines separated by '\r'.
    s.ShowInfo(QStringLiteral("ToolbarEquipRotação"), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].topic, QStringLiteral("Predefined speed ratio"));
    EXPECT_EQ(shown[0].pictureKey, QStringLiteral("RelaçãoTransmissão"));
    EXPECT_EQ(shown[0].text.split(QLatin1Char('\r')).size(), 4);
}

// Moving the focus from the driven speed to the ratio box must run no check: no beep, no message,
// and the letters stay. The beeps are cleared just before, so only what the move itself causes is
// counted.
TEST_F(DriveTabsTest, LeavingTheDrivenSpeedForTheRatioBoxChecksNothing) {
    FichaEntrada s;
    s.show();
    QApplication::setActiveWindow(&s);
    s.SelectTab(2);
    s.SetPredefinedRatio(true);
    QLineEdit* speed = s.TextBox(T::EquipSpeed);
    speed->setFocus();
    speed->setText(QStringLiteral("letters"));
    beeper.beeps.clear();
    s.RatioCheck()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(beeper.beeps.empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(speed->text(), QStringLiteral("letters"));

    // Leaving a number field for another field checks it and keeps the focus.
    QLineEdit* power = s.TextBox(T::Power);
    power->setFocus();
    power->setText(QStringLiteral("0.0005"));
    // 0.0005 kW is below the range, so leaving the field rewrites it to the lower limit 0.001,
    // shows one message and keeps the focus in the power field.
    s.TextBox(T::MotorSpeed)->setFocus();
    EXPECT_EQ(power->text(), QStringLiteral("0.001"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(power->hasFocus());

    // Cancel closes without checking the field that has the focus.
    power->setText(QStringLiteral("zzz"));
    shown.clear();
    // The focus moves to Cancel as a click would move it, before the click itself. Neither the
    // focus change nor the click may check the letters, and the dialog ends Rejected.
    s.CancelButton()->setFocus(Qt::MouseFocusReason);
    s.CancelButton()->click();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(s.result(), QDialog::Rejected);
}

// With AddingItem set, OK adds a new item. The press on OK takes the focus from the speed field,
// and its failed check corrects the speed to 15000, shows one message and leaves the focus in the
// field. The same click must then store nothing, so the item count stays 0.
TEST_F(DriveTabsTest, AClickOnOkThatFailsTheFieldBeingLeftStoresNothing) {
    project::Document().AddingItem = true;
    FichaEntrada s;
    QLineEdit* speed = TypeASpeedOutOfRange(s);
    QTest::mouseClick(s.OkButton(), Qt::LeftButton);
    EXPECT_EQ(shown.size(), 1u) << "the range message, once";
    EXPECT_EQ(speed->text(), QStringLiteral("15000"));
    EXPECT_TRUE(speed->hasFocus());
    EXPECT_FALSE(s.EntryAccepted());
    EXPECT_EQ(project::Document().ItemCount, 0);
    // The next click stores the corrected value.
    QTest::mouseClick(s.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(s.EntryAccepted());
    EXPECT_EQ(project::Document().ItemCount, 1);
}

// In the program the range message is a modal box: the release of the click
// on OK whose press raised it lands in that box, never on OK.
TEST_F(DriveTabsTest, AfterARangeMessageRaisedByClickingOkTheNextOkIsNotLost) {
    // Each case empties the database and recounts, so the item count starts at 0. While the
    // message is raised, the hook sends the mouse release to a separate widget, standing in for
    // the modal box. OK therefore gets a press without a release, and the next OK, by click or by
    // Enter, must still store the item without a second message.
    struct Case {
        const char* name;
        bool byEnter;  // the next OK by the Enter key, else by a click
    };
    for (const Case c : {Case{"the next click", false}, Case{"Enter", true}}) {
        project::WorkingDatabase().DeleteAllRows();
        project::RefreshItemCount();
        project::Document().AddingItem = true;
        FichaEntrada s;
        QLineEdit* speed = TypeASpeedOutOfRange(s);
        QWidget messageBox;
        shown.clear();
        SetSheetMessageHook([&](const SheetMessage& m) {
            shown.push_back(m);
            QTest::mouseRelease(&messageBox, Qt::LeftButton);
        });
        QTest::mousePress(s.OkButton(), Qt::LeftButton);
        // The plain recording hook goes back in before the next OK, so any further message is only
        // counted.
        SetSheetMessageHook([this](const SheetMessage& m) { shown.push_back(m); });
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(speed->text(), QStringLiteral("15000")) << c.name;
        EXPECT_TRUE(speed->hasFocus()) << c.name;
        EXPECT_EQ(project::Document().ItemCount, 0) << c.name;

        if (c.byEnter)
            QTest::keyClick(speed, Qt::Key_Return);
        else
            QTest::mouseClick(s.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(s.EntryAccepted()) << c.name;
        EXPECT_EQ(project::Document().ItemCount, 1) << c.name;
        EXPECT_EQ(shown.size(), 1u) << c.name;
    }
}

// One leave, one check: letters give the beep alone, a zero or a number out of
// range the message alone, once; the field keeps the focus.
TEST_F(DriveTabsTest, EachFailedLeaveIsCheckedOnce) {
    // On the motor shaft, letters and an empty field become "0" with one beep and no message. Zero
    // stays "0" with one message. 3 and 800 become the limits 6 and 500. Tab focus reason makes
    // the move look like a Tab key press.
    struct Case {
        const char* name;
        const char* typed;
        const char* after;
        int beeps;
        size_t messages;
    };
    const Case cases[] = {
        {"letters", "xyz", "0", 1, 0},
        {"an empty field", "", "0", 1, 0},
        {"zero", "0", "0", 0, 1},
        {"below the range", "3", "6", 0, 1},
        {"above the range", "800", "500", 0, 1},
    };
    for (const Case& c : cases) {
        FichaEntrada s;
        s.show();
        QApplication::setActiveWindow(&s);
        s.SelectTab(2);
        QLineEdit* shaft = s.TextBox(T::MotorShaft);
        shaft->setFocus();
        shaft->setText(QString::fromLatin1(c.typed));
        beeper.beeps.clear();
        shown.clear();
        s.TextBox(T::EquipShaft)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(shaft->text(), QString::fromLatin1(c.after)) << c.name;
        EXPECT_EQ(PlainBeeps(), c.beeps) << c.name;
        EXPECT_EQ(shown.size(), c.messages) << c.name;
        EXPECT_TRUE(shaft->hasFocus()) << c.name;
    }
}

// Another tab chosen while a field holds what its check refuses: the check runs
// before any page changes, and the field's tab stays in front with the focus in
// the field and only its page showing; a field that passes lets the tab change.
TEST_F(DriveTabsTest, ATabChangeThatAFieldRefusesLeavesOnlyTheFieldsPageShowing) {
    // fieldTab 2 is the power field and fieldTab 3 the hours spinner (SpinnerBox(2)). Power
    // letters become "0", which fails again, so correctedPasses is false. 99 hours is corrected
    // with a beep and no message, to a limit that then passes. A power in range lets the tab
    // change go through.
    enum class Way { Click, CtrlTab };
    struct Case {
        const char* name;
        int fieldTab;       // 2: the power field, 3: the hours spinner
        const char* typed;
        int toTab;
        Way way;
        int beeps;
        size_t messages;
        bool refused;
        bool correctedPasses;  // the corrected text (a limit) passes the next check; "0" does not
    };
    const Case cases[] = {
        {"letters in the power field, a click on the conditions tab", 2, "abc", 3, Way::Click, 1, 0, true, false},
        {"5000 kW, a click on the conditions tab", 2, "5000", 3, Way::Click, 0, 1, true, true},
        {"5000 kW, a click on the belts tab", 2, "5000", 1, Way::Click, 0, 1, true, true},
        {"letters in the power field, Ctrl+Tab", 2, "abc", 3, Way::CtrlTab, 1, 0, true, false},
        {"99 hours a day, a click on the belts tab", 3, "99", 1, Way::Click, 1, 0, true, true},
        {"a power in range, a click on the conditions tab", 2, "7.5", 3, Way::Click, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FichaEntrada s;
        s.show();
        QApplication::setActiveWindow(&s);
        FillNumbers(s);
        s.SelectTab(c.fieldTab);
        QLineEdit* field = c.fieldTab == 2 ? s.TextBox(T::Power) : s.SpinnerBox(2)->Edit();
        field->setFocus(Qt::MouseFocusReason);
        field->setText(QString::fromLatin1(c.typed));
        beeper.beeps.clear();
        shown.clear();
        QTabBar* bar = s.TabStrip()->tabBar();
        if (c.way == Way::Click)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(c.toTab - 1).center());
        else
            QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
        const int shownTab = c.refused ? c.fieldTab : c.toTab;
        EXPECT_EQ(s.SelectedTab(), shownTab);
        // Only one page may be visible: a refused change must not leave the target page showing
        // alongside the field's page.
        for (int tab = 1; tab <= 3; ++tab) EXPECT_EQ(s.Page(tab)->isVisible(), tab == shownTab) << "page " << tab;
        EXPECT_EQ(PlainBeeps(), c.beeps);
        EXPECT_EQ(shown.size(), c.messages);
        QWidget* focus = QApplication::focusWidget();
        if (c.refused) {
            EXPECT_EQ(focus, field);
            EXPECT_NE(field->text(), QString::fromLatin1(c.typed)) << "the check corrected it";
        } else {
            ASSERT_TRUE(focus);
            EXPECT_TRUE(s.Page(c.toTab)->isAncestorOf(focus)) << "the focus goes to the tab shown";
        }
        // With the field corrected to a limit, the same change goes through.
        if (!c.refused || !c.correctedPasses) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(c.toTab - 1).center());
        EXPECT_EQ(s.SelectedTab(), c.toTab);
        for (int tab = 1; tab <= 3; ++tab) EXPECT_EQ(s.Page(tab)->isVisible(), tab == c.toTab) << "page " << tab;
    }
}

// One range check. units is the unit setting. field runs 1 to 5 from the power box. after is the
// text left by the check. accepted is the check's result, and message is whether a range message
// was shown.
struct RangeCase {
    const char* name;
    const char* units;  // UnidadesMedida
    int field;
    const char* typed;
    const char* after;
    bool accepted;
    bool message;
};

// Limits are shown at five significant digits. 15000 rpm × 2π is 94247.78, shown as 94248 rad/min.
// 6 mm / 25.4 is 0.23622 in. The HP upper limit shows as 1341, so 1341 passes and 1341.5 does not.
// Blanks are trimmed and 7.50 is rewritten as 7.5.
TEST_F(DriveTabsTest, RangeChecksInEveryUnitSystem) {
    const RangeCase cases[] = {
        {"blanks around 7.50 kW", "1111111111", 1, "  7.50  ", "7.5", true, false},
        {"0.0005 kW is below", "1111111111", 1, "0.0005", "0.001", false, true},
        {"1341.5 HP is above", "1211111111", 1, "1341.5", "1341", false, true},
        {"1341 HP passes", "1211111111", 1, "1341", "1341", true, false},
        {"10 rpm is below", "1111111111", 2, "10", "15", false, true},
        {"100000 rad/min is above", "1111211111", 4, "100000", "94248", false, true},
        {"94.248 rad/min passes", "1111211111", 2, "94.248", "94.248", true, false},
        {"0.2 in is below", "2111111111", 3, "0.2", "0.23622", false, true},
        {"600 mm is above", "1111111111", 5, "600", "500", false, true},
        {"a negative number gives the lower limit", "1111111111", 3, "-4", "6", false, true},
        {"zero stays with the message", "1111111111", 1, "0", "0", false, true},
        {"letters become 0 without a message", "1111111111", 2, "abc", "0", false, false},
        {"an empty field becomes 0", "1111111111", 5, "", "0", false, false},
    };
    for (const RangeCase& c : cases) {
        core::AppSettings().UnidadesMedida = QString::fromLatin1(c.units);
        FichaEntrada s;
        // The ratio is switched on so that field 4, the driven speed, is enabled; a disabled field
        // would be passed unchecked.
        s.SetPredefinedRatio(true);
        // The field number is added to T::Power, so the five number boxes must stay consecutive in
        // the enum, in the order power, motor speed, motor shaft, driven speed, driven shaft.
        s.TextBox(static_cast<T>(static_cast<int>(T::Power) + c.field - 1))->setText(QString::fromLatin1(c.typed));
        shown.clear();
        beeper.beeps.clear();
        EXPECT_EQ(s.ValidateDriveValue(c.field), c.accepted) << c.name;
        EXPECT_EQ(s.TextBox(static_cast<T>(static_cast<int>(T::Power) + c.field - 1))->text(), QString::fromLatin1(c.after)) << c.name;
        EXPECT_EQ(shown.size(), c.message ? 1u : 0u) << c.name;
        // A failed check brings the motor tab (2) to the front. A failure without a message is
        // signalled by exactly one beep.
        if (!c.accepted) {
            EXPECT_EQ(s.SelectedTab(), 2) << c.name;
            if (!c.message) {
                EXPECT_EQ(PlainBeeps(), 1) << c.name;
            }
        }
    }
    // The message shows both limits in the user's unit, at five significant digits.
    core::AppSettings().UnidadesMedida = QStringLiteral("2111111111");
    FichaEntrada s;
    s.TextBox(T::EquipShaft)->setText(QStringLiteral("30"));
    shown.clear();
    s.ValidateDriveValue(5);
    ASSERT_EQ(shown.size(), 1u);
    // 6 mm and 500 mm in inches are 0.23622 and 19.685. Each limit is a bullet line, and the lines
    // are joined by '\r'.
    EXPECT_EQ(shown[0].text, QStringLiteral("\u2022  Lowest value:  0.23622 in\r\u2022  Highest value:  19.685 in"));
    EXPECT_EQ(shown[0].pictureKey, QStringLiteral("Diâmetro"));
    EXPECT_EQ(shown[0].iconKey, QStringLiteral("Exclamação"));
    EXPECT_EQ(shown[0].beepType, 48);
}

// With the Brazilian default locale the check reads " 7,50 " and writes back "7,5". 0,0001 is
// corrected to "0,001", and ShownNumber also writes the comma.
TEST_F(DriveTabsTest, RangeChecksReadAndWriteTheDecimalComma) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FichaEntrada s;
    s.TextBox(T::Power)->setText(QStringLiteral(" 7,50 "));
    EXPECT_TRUE(s.ValidateDriveValue(1));
    EXPECT_EQ(s.GetText(T::Power), QStringLiteral("7,5"));
    s.TextBox(T::Power)->setText(QStringLiteral("0,0001"));
    EXPECT_FALSE(s.ValidateDriveValue(1));
    EXPECT_EQ(s.GetText(T::Power), QStringLiteral("0,001"));
    // Stored values come back with the comma too.
    EXPECT_EQ(ShownNumber(2.25, 1), QStringLiteral("2,25"));
}

// Spinner fields are 1 days, 2 hours, 3 starts and 4 temperature. value is the spinner's value
// after one Validate. After a correction it is still the old value (defaults 5, 16, 10, 25); only
// the text has changed.
struct SpinnerCase {
    const char* name;
    int field;
    const char* typed;
    const char* after;
    int value;  // the spinner's value afterwards
    bool corrected;
};

// Halves round to even (2.5 gives 2, 3.5 gives 4) without counting as a correction. Letters bring
// back the value's text. Starts accept 0 while hours start at 1. 181 and -36 are clamped to 180
// and -35.
TEST_F(DriveTabsTest, SpinnerFieldsCorrectWhatWasTyped) {
    const SpinnerCase cases[] = {
        {"8 days is above", 1, "8", "7", 5, true},
        {"0 hours is below", 2, "0", "1", 16, true},
        {"letters restore the value", 3, "ab", "10", 10, true},
        {"12 with blanks", 3, " 12 ", "12", 12, false},
        {"two and a half round to 2", 3, "2.5", "2", 2, false},
        {"three and a half round to 4", 3, "3.5", "4", 4, false},
        {"24 hours", 2, "24", "24", 24, false},
        {"181 starts give 180", 3, "181", "180", 10, true},
        {"0 starts are accepted", 3, "0", "0", 0, false},
        {"-36 degrees give -35", 4, "-36", "-35", 25, true},
    };
    for (const SpinnerCase& c : cases) {
        FichaEntrada s;
        SpinnerField* f = s.SpinnerBox(c.field);
        f->Edit()->setText(QString::fromLatin1(c.typed));
        beeper.beeps.clear();
        // Validate returns false exactly when it rewrote the text, and only a rewrite beeps.
        EXPECT_EQ(f->Validate(), !c.corrected) << c.name;
        EXPECT_EQ(f->Text(), QString::fromLatin1(c.after)) << c.name;
        EXPECT_EQ(f->Value(), c.value) << c.name;
        EXPECT_EQ(PlainBeeps(), c.corrected ? 1 : 0) << c.name;
        // A second Validate accepts the corrected text and takes it as the value.
        if (c.corrected) {
            // Validated again, the corrected text becomes the value.
            EXPECT_TRUE(f->Validate()) << c.name;
            EXPECT_EQ(f->Value(), QString::fromLatin1(c.after).toInt()) << c.name;
        }
    }
}

// This unit setting shows the temperature in Fahrenheit, with 140 °F as the top. 86 °F is 30 °C,
// the last value without the warning; 87 shows it.
TEST_F(DriveTabsTest, FahrenheitLimitsAndTheTemperatureWarning) {
    core::AppSettings().UnidadesMedida = QStringLiteral("1111112111");
    FichaEntrada s;
    SpinnerField* t = s.SpinnerBox(4);
    t->Edit()->setText(QStringLiteral("140"));
    EXPECT_TRUE(t->Validate());
    t->Edit()->setText(QStringLiteral("141"));
    EXPECT_FALSE(t->Validate());
    EXPECT_EQ(t->Text(), QStringLiteral("140"));
    s.SetSpinner(4, 86);
    EXPECT_FALSE(s.InfoButton(QStringLiteral("ToolbarTemperatura"), 2)->isVisible()) << "86 °F is the threshold";
    s.SetSpinner(4, 87);
    EXPECT_TRUE(s.InfoButton(QStringLiteral("ToolbarTemperatura"), 2)->isVisible());
}

// One step from 30 to 31 replaces info button 1 by warning button 2 and beeps once. A further step
// to 32 keeps the warning without a beep, and going back to 30 hides it again.
TEST_F(DriveTabsTest, TheTemperatureWarningBeepsOnceWhenItAppears) {
    FichaEntrada s;
    s.show();
    s.SetSpinner(4, 30);
    beeper.beeps.clear();
    s.SpinnerBox(4)->Step(1);
    EXPECT_EQ(s.Spinner(4), 31);
    EXPECT_TRUE(s.InfoButton(QStringLiteral("ToolbarTemperatura"), 2)->isVisible());
    EXPECT_FALSE(s.InfoButton(QStringLiteral("ToolbarTemperatura"), 1)->isVisible());
    s.SpinnerBox(4)->Step(1);
    EXPECT_EQ(PlainBeeps(), 1) << "32 does not beep again";
    s.SetSpinner(4, 30);
    EXPECT_FALSE(s.InfoButton(QStringLiteral("ToolbarTemperatura"), 2)->isVisible());
}

// Three Up presses from the default 5 go 6, 7, 7. The Down press steps from the value 7 and
// ignores the unchecked "3".
TEST_F(DriveTabsTest, ArrowKeysStepTheSpinnerWithinItsLimits) {
    FichaEntrada s;
    s.show();
    QApplication::setActiveWindow(&s);
    s.SelectTab(3);
    QLineEdit* days = s.SpinnerBox(1)->Edit();
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Up);
    QTest::keyClick(days, Qt::Key_Up);
    QTest::keyClick(days, Qt::Key_Up);
    EXPECT_EQ(s.Spinner(1), 7);
    EXPECT_EQ(days->text(), QStringLiteral("7")) << "the Up arrow at 7 leaves 7";
    days->setText(QStringLiteral("3"));  // typed, not yet checked
    QTest::keyClick(days, Qt::Key_Down);
    EXPECT_EQ(s.Spinner(1), 6) << "the step starts from the value, not the text";
    EXPECT_EQ(days->text(), QStringLiteral("6"));
}

// A click on box 4 sets 2 (partly checked), beeps and shows warning button 2, while box 1 takes 1.
// Clicking box 4 again clears it, and with no box from 4 to 8 marked, button 1 is back.
TEST_F(DriveTabsTest, PollutantsFourToEightAreMarkedAndWarn) {
    FichaEntrada s;
    s.show();
    s.SelectTab(3);
    beeper.beeps.clear();
    s.PollutantBox(4)->click();
    EXPECT_EQ(s.Pollutant(4), 2);
    EXPECT_EQ(s.PollutantBox(4)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(PlainBeeps(), 1);
    EXPECT_TRUE(s.InfoButton(QStringLiteral("ToolbarPoluentes"), 2)->isVisible());
    s.PollutantBox(1)->click();
    EXPECT_EQ(s.Pollutant(1), 1);
    s.PollutantBox(4)->click();
    EXPECT_EQ(s.Pollutant(4), 0);
    EXPECT_TRUE(s.InfoButton(QStringLiteral("ToolbarPoluentes"), 1)->isVisible()) << "no box 4 to 8 marked";
    s.SetPollutant(7, 1);
    EXPECT_EQ(s.Pollutant(7), 2) << "a stored 1 for boxes 4 to 8 becomes marked";
}

// A click on a box 4 to 8 marks a clear box and clears a marked one, whatever
// set the box before: a click, the Defaults button, a loaded item or the program.
TEST_F(DriveTabsTest, APollutantBoxAnswersTheClickByItsOwnState) {
    // An item with solvents marked, to load.
    project::Document().AddingItem = true;
    {
        // The scoped sheet stores item 1 with solvents (box 5) marked and is destroyed before the
        // cases load that item.
        FichaEntrada adding;
        FillNumbers(adding);
        adding.SetPollutant(5, 2);
        adding.OkButton()->click();
        ASSERT_TRUE(adding.EntryAccepted());
    }
    struct Case {
        const char* name;
        int box;
        std::function<void(FichaEntrada&)> before;
        int afterClick;
    };
    const Case cases[] = {
        {"clicked, then Defaults", 4,
         [](FichaEntrada& s) {
             s.PollutantBox(4)->click();
             s.DefaultsButton()->click();
         },
         2},
        {"marked by the loaded item", 5, [](FichaEntrada&) {}, 0},
        {"marked by the program", 6, [](FichaEntrada& s) { s.SetPollutant(6, 2); }, 0},
        {"clicked twice", 7,
         [](FichaEntrada& s) {
             s.PollutantBox(7)->click();
             s.PollutantBox(7)->click();
         },
         2},
    };
    // Each case opens stored item 1, so box 5 starts marked in every case. The warning is expected
    // while box 5 is still marked or the click marked a box.
    for (const Case& c : cases) {
        project::Document().AddingItem = false;
        project::Document().CurrentItemNumber = 1;
        FichaEntrada s;
        s.show();
        s.SelectTab(3);
        c.before(s);
        s.PollutantBox(c.box)->click();
        EXPECT_EQ(s.Pollutant(c.box), c.afterClick) << c.name;
        EXPECT_EQ(s.InfoButton(QStringLiteral("ToolbarPoluentes"), 2)->isVisible(), s.Pollutant(5) == 2 || c.afterClick == 2)
            << c.name;
    }
}

// The default button gives 5 days, 16 hours, 10 starts, start type 1, 25 degrees, ventilation 1
// and every pollutant at 0. It also hides both warnings and resets the two images.
TEST_F(DriveTabsTest, TheDefaultButtonRestoresTheOperatingConditions) {
    FichaEntrada s;
    s.show();
    s.SetSpinner(1, 2);
    s.SetSpinner(2, 3);
    s.SetSpinner(3, 99);
    s.SetPosition(C::StartType, 2);
    s.SetSpinner(4, 50);
    s.SetPosition(C::Ventilation, 3);
    s.SetPollutant(2, 1);
    s.SetPollutant(6, 2);
    s.DefaultsButton()->click();
    EXPECT_EQ(s.Spinner(1), 5);
    EXPECT_EQ(s.Spinner(2), 16);
    EXPECT_EQ(s.Spinner(3), 10);
    EXPECT_EQ(s.Position(C::StartType), 1);
    EXPECT_EQ(s.Spinner(4), 25);
    EXPECT_EQ(s.Position(C::Ventilation), 1);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(s.Pollutant(i), 0);
    EXPECT_FALSE(s.InfoButton(QStringLiteral("ToolbarTemperatura"), 2)->isVisible());
    EXPECT_FALSE(s.InfoButton(QStringLiteral("ToolbarPoluentes"), 2)->isVisible());
    EXPECT_EQ(s.ImageKey(QStringLiteral("ImageVentilação")), QStringLiteral("Ventilação1"));
    EXPECT_EQ(s.ImageKey(QStringLiteral("ImagePartidaTipo")), QStringLiteral("PartidaTipo2"));
}

// Neither spinner text has been checked when OK is clicked, so OK must correct them ("x" back to
// 5, 30 down to 24) before storing, or the stored value would differ from the one shown.
TEST_F(DriveTabsTest, OkPutsTheCorrectedSpinnerValuesInPlaceBeforeStoring) {
    project::Document().AddingItem = true;
    FichaEntrada s;
    s.show();
    FillNumbers(s);
    s.SpinnerBox(1)->Edit()->setText(QStringLiteral("x"));   // restored: 5
    s.SpinnerBox(2)->Edit()->setText(QStringLiteral("30"));  // clamped: 24
    s.OkButton()->click();
    ASSERT_TRUE(s.EntryAccepted());
    project::PositionOnCurrentItem();
    EXPECT_EQ(project::WorkingDatabase().Value(project::field::Dias).toInt(), 5);
    EXPECT_EQ(project::WorkingDatabase().Value(project::field::Horas).toInt(), 24) << "the value stored is the value shown";
}

// A translation containing U+2022 is read here as a missing entry. Every name must lack it, and
// key k+1 of each section must have it, which pins each section to exactly EquipmentTypeCount
// types.
TEST_F(DriveTabsTest, TheMachineCatalogueIsNamedInBothLanguageFiles) {
    for (const QString& file : {kEnglishFile, kPortugueseFile}) {
        core::AppSettings().IdiomaArquivo = file;
        QStringList applications;
        for (int n = 1; n <= kEquipmentApplicationCount; ++n) {
            const QString name = core::Translate(QStringLiteral("ind"), QString::number(n));
            EXPECT_FALSE(name.contains(QChar(0x2022))) << file.toStdString() << " ind " << n;
            applications << name;
            const QString section = QStringLiteral("eqp%1").arg(n);
            const int k = EquipmentTypeCount(n);
            QStringList types;
            for (int i = 1; i <= k; ++i) {
                const QString type = core::Translate(section, QString::number(i));
                EXPECT_FALSE(type.contains(QChar(0x2022))) << file.toStdString() << " " << section.toStdString() << " " << i;
                types << type;
            }
            // removeDuplicates returns the number of entries it removed, so 0 means every name in
            // the section is distinct.
            EXPECT_EQ(types.removeDuplicates(), 0) << section.toStdString() << " names are distinct";
            EXPECT_TRUE(core::Translate(section, QString::number(k + 1)).contains(QChar(0x2022)))
                << section.toStdString() << " has exactly " << k << " types";
        }
        EXPECT_EQ(applications.removeDuplicates(), 0);
    }
}

TEST_F(DriveTabsTest, EveryTextOfTheDriveSheetIsInBothLanguageFiles) {
    // A bullet or a '?' in a shown text counts as a text that did not come through from the
    // language file.
    auto bad = [](const QString& t) { return t.contains(QChar(0x2022)) || t.contains(QLatin1Char('?')); };
    for (const QString& file : {kEnglishFile, kPortugueseFile}) {
        core::AppSettings().IdiomaArquivo = file;
        FichaEntrada s;
        EXPECT_FALSE(bad(s.windowTitle())) << file.toStdString();
        for (QWidget* w : s.findChildren<QWidget*>()) {
            QString text;
            if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
            if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
            // A combo's items are joined into one text so that a single check covers all of them.
            if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i) text += c->itemText(i);
            EXPECT_FALSE(bad(text)) << w->objectName().toStdString() << ": " << text.toStdString() << " in " << file.toStdString();
            if (!w->toolTip().isEmpty()) {
                EXPECT_FALSE(bad(w->toolTip())) << w->objectName().toStdString();
            }
        }
        for (QAction* a : s.findChildren<QAction*>()) {
            EXPECT_FALSE(bad(a->text())) << a->text().toStdString();
            EXPECT_FALSE(bad(a->toolTip())) << a->toolTip().toStdString() << " in " << file.toStdString();
        }
        shown.clear();
        s.ShowHelp();
        for (const char* bar : {"ToolbarCorreiasNorma", "ToolbarCorreiasBorda", "ToolbarPoliasPerfil", "ToolbarPoliasCanal",
                                "ToolbarEsticador", "ToolbarRoldana", "ToolbarEquipRotação", "ToolbarTemperatura", "ToolbarPoluentes"})
            for (int b = 1; b <= 2; ++b) s.ShowInfo(QString::fromUtf8(bar), b);
        // RMA is chosen so that the norm info is shown once more, with that institution's texts.
        s.SetPosition(C::Institution, kRma);
        s.ShowInfo(QStringLiteral("ToolbarCorreiasNorma"), 1);
        for (const SheetMessage& m : shown) {
            // Message texts also may not have two bullets in a row or end with a bullet.
            EXPECT_FALSE(m.text.contains(QStringLiteral("\u2022\u2022")) || m.text.endsWith(QChar(0x2022)))
                << m.topic.toStdString() << " in " << file.toStdString();
            EXPECT_FALSE(bad(m.title) || bad(m.topic)) << m.topic.toStdString();
        }
    }
}

}  // namespace
}  // namespace torqa::sheets::testing
