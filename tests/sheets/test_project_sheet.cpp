// The project information sheet and the frame it shares with the drive data
// sheet: load and store of every header value, the two modes, OK and Cancel,
// the tab keys and the remembered tab, the layout of the tabs, the help text,
// and the texts of both language files.

#include "SheetsTestSupport.h"

#include "core/HistoryList.h"
#include "gui/IconRegistry.h"
#include "gui/TextSource.h"
#include "sheets/FichaProjeto.h"
#include "sheets/HistoryField.h"
#include "sheets/MultiLineBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace torqa::sheets::testing {
namespace {

// History lists keep each entry between two of these separators, so a list holding the single
// entry "A" is S + "A" + S, which the OK and Cancel tests below compare against.
const QChar S = core::kHistorySeparator;

// Every header field gets a distinct, non-empty value, so a value stored under the wrong key would
// show as a mismatch. Comments holds a bare "\n" to check how line breaks are converted when the
// sheet loads and stores them.
project::ProjectInfo SampleInfo() {
    project::ProjectInfo i;
    i.From = QStringLiteral("Kelvo Engineering");
    i.To = QStringLiteral("Paper Mill Três Rios");
    i.Title = QStringLiteral("Pulper drive");
    i.Date = 45000;
    i.ID = QStringLiteral("P-2024-017");
    i.Revision = QStringLiteral("B");
    i.Footnote = QStringLiteral("Confidential");
    i.Description = QStringLiteral("Replacement of the pulper V-belt drive");
    i.Category = QStringLiteral("Retrofit");
    i.Status = QStringLiteral("For approval");
    i.Comments = QStringLiteral("Line one\nLine two");
    i.AdditionalInfo = QStringLiteral("Motor 75 kW, 4 poles");
    return i;
}

class ProjectSheetTest : public SheetTest {};

// Each of the eight combos, the date picker and the three multi-line boxes is checked on load,
// then each is changed, so one OK stores every header value back.
TEST_F(ProjectSheetTest, LoadShowsEveryHeaderValueAndOkStoresThemBack) {
    project::Document().ProjectInfo = SampleInfo();
    FichaProjeto sheet;
    EXPECT_EQ(sheet.Combo(1)->currentText(), QStringLiteral("Kelvo Engineering"));
    EXPECT_EQ(sheet.Combo(2)->currentText(), QStringLiteral("Paper Mill Três Rios"));
    EXPECT_EQ(sheet.Combo(3)->currentText(), QStringLiteral("Pulper drive"));
    EXPECT_EQ(sheet.DatePicker()->date(), QDate(1899, 12, 30).addDays(45000));
    EXPECT_EQ(sheet.Combo(4)->currentText(), QStringLiteral("P-2024-017"));
    EXPECT_EQ(sheet.Combo(5)->currentText(), QStringLiteral("B"));
    EXPECT_EQ(sheet.MultiLine(1)->Text(), QStringLiteral("Confidential"));
    EXPECT_EQ(sheet.Combo(6)->currentText(), QStringLiteral("Replacement of the pulper V-belt drive"));
    EXPECT_EQ(sheet.Combo(7)->currentText(), QStringLiteral("Retrofit"));
    EXPECT_EQ(sheet.Combo(8)->currentText(), QStringLiteral("For approval"));
    // The box shows the stored "\n" as "\r\n".
    EXPECT_EQ(sheet.MultiLine(2)->Text(), QStringLiteral("Line one\r\nLine two")) << "line breaks as the project keeps them";
    EXPECT_EQ(sheet.MultiLine(3)->Text(), QStringLiteral("Motor 75 kW, 4 poles"));

    // Every field changed, then OK.
    sheet.Combo(1)->SetText(QStringLiteral("A"));
    sheet.Combo(2)->SetText(QStringLiteral("B"));
    sheet.Combo(3)->SetText(QStringLiteral("C"));
    sheet.DatePicker()->setDate(QDate(2025, 1, 31));
    sheet.Combo(4)->SetText(QStringLiteral("D"));
    sheet.Combo(5)->SetText(QStringLiteral("E"));
    sheet.MultiLine(1)->SetText(QStringLiteral("  F  "));
    sheet.Combo(6)->SetText(QStringLiteral("G"));
    sheet.Combo(7)->SetText(QStringLiteral("H"));
    sheet.Combo(8)->SetText(QStringLiteral("I"));
    sheet.MultiLine(2)->SetText(QStringLiteral("\n J\nK \n"));
    sheet.MultiLine(3)->SetText(QStringLiteral(" L"));
    sheet.OkButton()->click();

    const project::ProjectInfo& info = project::Document().ProjectInfo;
    EXPECT_EQ(info.From, QStringLiteral("A"));
    EXPECT_EQ(info.To, QStringLiteral("B"));
    EXPECT_EQ(info.Title, QStringLiteral("C"));
    EXPECT_EQ(info.Date, QDate(1899, 12, 30).daysTo(QDate(2025, 1, 31)));
    EXPECT_EQ(info.ID, QStringLiteral("D"));
    EXPECT_EQ(info.Revision, QStringLiteral("E"));
    EXPECT_EQ(info.Footnote, QStringLiteral("F")) << "multi-line boxes are trimmed on OK";
    EXPECT_EQ(info.Description, QStringLiteral("G"));
    EXPECT_EQ(info.Category, QStringLiteral("H"));
    EXPECT_EQ(info.Status, QStringLiteral("I"));
    // The whole text "\n J\nK \n" is trimmed at both ends to "J\nK", and its break is stored as
    // "\r\n". The spaces inside the text go with the trim because they touch the outer line
    // breaks.
    EXPECT_EQ(info.Comments, QStringLiteral("J\r\nK"));
    EXPECT_EQ(info.AdditionalInfo, QStringLiteral("L"));
    EXPECT_TRUE(project::Document().ProjectModified);
    // An accepted sheet makes exactly one call on the test shell, recorded under the name shown.
    EXPECT_EQ(shell.calls, std::vector<std::string>{"Exibir"});
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // Each non-empty one-line field became the newest entry of its list, quietly.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(core::AppSettings().ProjectHistoryLists[static_cast<size_t>(i)],
                  S + QString(QChar(u"ABCDEGHI"[i])) + S)
            << "list " << i + 1;
    // Adding entries on OK must not beep.
    EXPECT_TRUE(beeper.beeps.empty());
}

// A stored Date of 0 makes the picker show the day the sheet treats as today. OK then stores that
// day's count, even though the user changed nothing.
TEST_F(ProjectSheetTest, OkWithoutChangesStillMarksTheProjectModifiedAndKeepsTodayForDateZero) {
    project::Document().ProjectInfo.Date = 0;
    FichaProjeto sheet;
    EXPECT_EQ(sheet.DatePicker()->date(), QDate(2024, 3, 15)) << "no date shows today";
    sheet.OkButton()->click();
    EXPECT_EQ(project::Document().ProjectInfo.Date, QDate(1899, 12, 30).daysTo(QDate(2024, 3, 15)));
    EXPECT_TRUE(project::Document().ProjectModified);
    // A field left empty adds no history entry.
    for (const QString& list : core::AppSettings().ProjectHistoryLists) EXPECT_EQ(list, QString()) << "empty fields commit nothing";
}

TEST_F(ProjectSheetTest, CancelKeepsEverythingButTheHistoryCommands) {
    project::Document().ProjectInfo = SampleInfo();
    // The remembered tab is set to 2 before the sheet opens. Switching to tab 1 and then
    // cancelling must not overwrite it.
    ProjectSheetTab() = 2;
    {
        FichaProjeto sheet;
        sheet.show();
        sheet.Combo(1)->SetText(QStringLiteral("Changed"));
        sheet.History(1)->RunCommand(kAddEntry);  // acts at once
        sheet.SelectTab(1);
        sheet.CancelButton()->click();
        EXPECT_EQ(sheet.result(), QDialog::Rejected);
    }
    // ProjectInfo must compare equal field by field with the untouched sample.
    EXPECT_EQ(project::Document().ProjectInfo, SampleInfo());
    EXPECT_FALSE(project::Document().ProjectModified);
    EXPECT_EQ(ProjectSheetTab(), 2) << "the remembered tab is kept";
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(core::AppSettings().ProjectHistoryLists[0], S + QStringLiteral("Changed") + S);
}

TEST_F(ProjectSheetTest, EscapeCancels) {
    project::Document().ProjectInfo = SampleInfo();
    FichaProjeto sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    sheet.Combo(3)->setFocus();
    sheet.Combo(3)->SetText(QStringLiteral("x"));
    // Escape rejects the sheet even while a combo has focus and holds edited text.
    QTest::keyClick(sheet.Combo(3), Qt::Key_Escape);
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(project::Document().ProjectInfo.Title, QStringLiteral("Pulper drive"));
}

// In new-project mode the caption and icon change, and the sheet opens on tab 1 whatever tab is
// remembered. SheetTitle keeps the normal title for messages.
TEST_F(ProjectSheetTest, TheNewProjectModeHasItsCaptionIconTabAndFocus) {
    ProjectSheetTab() = 2;
    project::Document().CreatingProject = true;
    {
        FichaProjeto sheet;
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("New Project"));
        EXPECT_EQ(sheet.windowIcon().pixmap(16).toImage(),
                  gui::CurrentIcons().Picture(gui::ImageList::Icons16, QStringLiteral("Novo")).toImage());
        EXPECT_EQ(sheet.SheetTitle(), QStringLiteral("Project Information")) << "messages keep the sheet's title";
        EXPECT_EQ(sheet.SelectedTab(), 1);
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        EXPECT_TRUE(sheet.Combo(1)->hasFocus());
        sheet.SelectTab(2);
        // OK ends the mode. It also remembers tab 2, the one selected at that moment, so the test
        // can tell the remembered tab from the forced tab 1.
        sheet.OkButton()->click();
    }
    EXPECT_FALSE(project::Document().CreatingProject);
    EXPECT_EQ(ProjectSheetTab(), 2);

    // Cancel ends the mode too; the normal caption comes back next time.
    project::Document().CreatingProject = true;
    {
        FichaProjeto sheet;
        // Rejecting directly also clears CreatingProject.
        sheet.reject();
    }
    EXPECT_FALSE(project::Document().CreatingProject);
    FichaProjeto normal;
    EXPECT_EQ(normal.windowTitle(), QStringLiteral("Project Information"));
    EXPECT_EQ(normal.SelectedTab(), 2) << "the tab selected at the last OK";
}

TEST_F(ProjectSheetTest, RememberedTabsOutsideTheTabsOpenTabOne) {
    struct Case {
        int remembered;
        bool newMode;
        int opened;
        int rememberedAfter;
    };
    // OpeningTab takes the remembered tab by reference and corrects it. Out-of-range values 0, 3
    // and -4 open tab 1 and are reset to 1, while the valid 2 opens tab 2. New-project mode opens
    // tab 1 but leaves the remembered 2 alone.
    const Case cases[] = {{0, false, 1, 1}, {2, false, 2, 2}, {3, false, 1, 1}, {-4, false, 1, 1}, {2, true, 1, 2}};
    for (const Case& c : cases) {
        int remembered = c.remembered;
        EXPECT_EQ(OpeningTab(remembered, 2, c.newMode), c.opened) << c.remembered;
        EXPECT_EQ(remembered, c.rememberedAfter) << c.remembered;
    }
}

TEST_F(ProjectSheetTest, TabsShowTheirPages) {
    FichaProjeto sheet;
    sheet.show();
    EXPECT_EQ(sheet.SelectedTab(), 1);
    // Pages 11 and 12 belong to tab 1 and page 2 to tab 2, so visibility shows which tab is
    // active.
    EXPECT_TRUE(sheet.Page(11)->isVisible());
    EXPECT_TRUE(sheet.Page(12)->isVisible());
    EXPECT_FALSE(sheet.Page(2)->isVisible());
    // The index passed to the tab bar counts from zero, so index 1 is the tab that SelectedTab
    // reports as 2.
    sheet.TabStrip()->tabBar()->setCurrentIndex(1);  // a click on the tab
    EXPECT_FALSE(sheet.Page(11)->isVisible());
    EXPECT_FALSE(sheet.Page(12)->isVisible());
    EXPECT_TRUE(sheet.Page(2)->isVisible());
}

TEST_F(ProjectSheetTest, TabKeysSwitchTabsOnceAndF1ShowsHelpOnlyWithoutShiftKeys) {
    FichaProjeto sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    QWidget* field = sheet.Combo(2);
    field->setFocus();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int tabAfter;
    };
    // With two tabs, Ctrl+Tab wraps from the last tab to the first and Ctrl+Shift+Backtab from the
    // first to the last. Each key moves exactly one tab. With Alt added, the tab does not change.
    const Step steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 1},  // after the last, the first
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},  // before the first, the last
        {Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier, 2},  // nothing
    };
    for (const Step& s : steps) {
        // Each key goes to whichever widget holds focus, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), s.key, s.mods);
        EXPECT_EQ(sheet.SelectedTab(), s.tabAfter);
    }
    // In a multi-line box Ctrl+Tab still switches, and no tab character is typed.
    sheet.SelectTab(2);
    sheet.MultiLine(2)->setFocus();
    QTest::keyClick(sheet.MultiLine(2), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet.SelectedTab(), 1);
    EXPECT_EQ(sheet.MultiLine(2)->Text(), QString());

    // Help must ignore F1 when Shift or Ctrl is held.
    QTest::keyClick(field, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(shown.empty());
    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Help"));
    EXPECT_EQ(shown[0].topic, QStringLiteral("Project Information"));
    EXPECT_EQ(shown[0].pictureKey, QStringLiteral("Informações"));
    EXPECT_EQ(shown[0].iconKey, QStringLiteral("Ajuda"));
    // The beep type is compared as the number the message record carries.
    EXPECT_EQ(shown[0].beepType, 64);
    const QStringList lines = shown[0].text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[1], gui::Tr(QStringLiteral("hlp"), 2001));
    EXPECT_EQ(lines[4], QStringLiteral("\u2022  ") + gui::Tr(QStringLiteral("hlp"), 2011));
    EXPECT_EQ(lines[9], gui::Tr(QStringLiteral("hlp"), 2090));
    // The help toolbar action opens the same help a second time.
    sheet.HelpButton()->trigger();
    EXPECT_EQ(shown.size(), 2u);
}

// While a multi-line box has focus, OK stops being the default button, so Return inserts a line
// break instead of confirming the sheet. Plain Tab leaves the box, after which OK is default
// again.
TEST_F(ProjectSheetTest, MultiLineBoxesTakeEnterAndTabLikeATextEditor) {
    FichaProjeto sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    MultiLineBox* footnote = sheet.MultiLine(1);
    footnote->setFocus();
    EXPECT_FALSE(sheet.OkButton()->isDefault());
    QTest::keyClicks(footnote, QStringLiteral("one"));
    QTest::keyClick(footnote, Qt::Key_Return);
    QTest::keyClicks(footnote, QStringLiteral("two"));
    EXPECT_EQ(footnote->Text(), QStringLiteral("one\r\ntwo"));
    EXPECT_TRUE(sheet.isVisible()) << "Enter did not confirm the sheet";
    QTest::keyClick(footnote, Qt::Key_Tab);
    EXPECT_EQ(footnote->Text(), QStringLiteral("one\r\ntwo")) << "no tab character";
    EXPECT_NE(QApplication::focusWidget(), footnote) << "plain Tab moves on";
    EXPECT_TRUE(sheet.OkButton()->isDefault());

    // A paste fills the box up to its 1,000 characters.
    footnote->clear();
    QApplication::clipboard()->setText(QString(1200, QLatin1Char('w')));
    footnote->paste();
    // A 1,200-character paste into the empty box is cut to its 1,000-character limit.
    EXPECT_EQ(footnote->Text().size(), 1000);
}

TEST_F(ProjectSheetTest, FieldsHaveTheirLengthsAndTheDateLinesUpWithTheNumber) {
    FichaProjeto sheet;
    // kMaxLengths is indexed from zero, while the combos are numbered from one.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(sheet.Combo(i)->MaxLength(), FichaProjeto::kMaxLengths[static_cast<size_t>(i - 1)]);
    EXPECT_EQ(sheet.Combo(6)->MaxLength(), 100);
    EXPECT_EQ(sheet.Combo(4)->MaxLength(), 25);
    // The date picker takes the width and x position of combo 4, the project-number combo, so the
    // two line up.
    EXPECT_EQ(sheet.DatePicker()->width(), sheet.Combo(4)->width());
    EXPECT_EQ(sheet.DatePicker()->x(), sheet.Combo(4)->x());
    for (int i = 1; i <= 8; ++i) {
        // Combo and button together fill the designed width, the button ends where the combo was designed to.
        QToolBar* bar = sheet.History(i)->Toolbar();
        // Each history toolbar starts exactly where its combo ends.
        EXPECT_EQ(sheet.Combo(i)->x() + sheet.Combo(i)->width(), bar->x()) << i;
        // The toolbar and the combo share a vertical centre, compared using integer halves.
        EXPECT_EQ(bar->y() + bar->height() / 2, sheet.Combo(i)->y() + sheet.Combo(i)->height() / 2) << i;
    }
}

TEST_F(ProjectSheetTest, PagesStartFourPixelsBelowTheTabsAtEveryIconSize) {
    struct Case {
        bool icons;
        int size;
    };
    // Three icon sizes are tried with icons on, plus icons off, because the tab bar's height
    // changes with each setting.
    for (const Case c : {Case{false, 2}, Case{true, 1}, Case{true, 2}, Case{true, 3}}) {
        core::AppSettings().GuiasComIcones = c.icons;
        core::AppSettings().GuiasIcones = static_cast<std::int16_t>(c.size);
        FichaProjeto sheet;
        const int tabsBottom = sheet.TabStrip()->y() + sheet.TabStrip()->tabBar()->sizeHint().height();
        // Whatever the tab bar's height, the first page starts 4 pixels below its size hint.
        EXPECT_EQ(sheet.Page(11)->y(), tabsBottom + 4) << c.icons << c.size;
        // The buttons keep their distance below the pages and the sheet ends below them.
        EXPECT_EQ(sheet.OkButton()->y() - (sheet.Page(12)->y() + sheet.Page(12)->height()),
                  (5280 - 5055) / 15)
            << c.icons << c.size;
        // The expected distance from the top of OK to the bottom of the sheet is 495 / 15 = 33
        // pixels.
        EXPECT_EQ(sheet.height() - sheet.OkButton()->y(), (5775 - 5280) / 15);
        // Tab icons are present exactly when the setting turns them on, and their size is set by
        // TabIconPixels.
        EXPECT_EQ(!sheet.TabStrip()->tabIcon(0).isNull(), c.icons);
        if (c.icons) {
            EXPECT_EQ(sheet.TabStrip()->iconSize(), QSize(TabIconPixels(c.size), TabIconPixels(c.size)));
        }
    }
}

TEST_F(ProjectSheetTest, HelpToolbarSitsCentredOnOk) {
    FichaProjeto sheet;
    QToolBar* bar = sheet.HelpToolbar();
    EXPECT_EQ(bar->x(), 120 / 15);
    EXPECT_NEAR(bar->y() + bar->height() / 2.0, sheet.OkButton()->y() + sheet.OkButton()->height() / 2.0, 1.0);
}

// Every text of the sheet comes from the language file: no placeholder shows.
void ExpectNoPlaceholders(QWidget& sheet, const QString& file) {
    // Any text containing U+2022 or a question mark counts as a placeholder. The checks below
    // cover the window title, non-empty labels, group titles, button texts, tab texts, and the
    // text and tooltip of each action.
    auto bad = [](const QString& t) { return t.contains(QChar(0x2022)) || t.contains(QLatin1Char('?')); };
    EXPECT_FALSE(bad(sheet.windowTitle())) << file.toStdString();
    for (QLabel* l : sheet.findChildren<QLabel*>())
        if (!l->text().isEmpty()) {
            EXPECT_FALSE(bad(l->text())) << l->text().toStdString() << " in " << file.toStdString();
        }
    for (QGroupBox* g : sheet.findChildren<QGroupBox*>()) EXPECT_FALSE(bad(g->title())) << g->title().toStdString();
    for (QAbstractButton* b : sheet.findChildren<QAbstractButton*>())
        if (!b->text().isEmpty()) {
            EXPECT_FALSE(bad(b->text())) << b->text().toStdString();
        }
    for (QTabWidget* t : sheet.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) EXPECT_FALSE(bad(t->tabText(i))) << t->tabText(i).toStdString();
    for (QAction* a : sheet.findChildren<QAction*>()) {
        if (!a->text().isEmpty()) {
            EXPECT_FALSE(bad(a->text())) << a->text().toStdString() << " in " << file.toStdString();
        }
        if (!a->toolTip().isEmpty()) {
            EXPECT_FALSE(bad(a->toolTip())) << a->toolTip().toStdString();
        }
    }
}

TEST_F(ProjectSheetTest, EveryTextIsInBothLanguageFiles) {
    // Every text is checked in both language files and both modes, because the new-project mode
    // shows a different caption.
    for (const QString& file : {kEnglishFile, kPortugueseFile}) {
        core::AppSettings().IdiomaArquivo = file;
        for (bool creating : {false, true}) {
            project::Document().CreatingProject = creating;
            FichaProjeto sheet;
            ExpectNoPlaceholders(sheet, file);
            shown.clear();
            // Each message caught in "shown" is checked as well. The help text uses a single
            // bullet to mark list items, so only two bullets in a row count as a placeholder
            // there.
            sheet.ShowHelp();
            sheet.History(1)->RunCommand(kHistoryHelp);
            for (const SheetMessage& m : shown) {
                EXPECT_FALSE(m.text.contains(QChar(0x2022) + QString(QChar(0x2022)))) << file.toStdString();
                EXPECT_FALSE(m.title.contains(QChar(0x2022)));
                EXPECT_FALSE(m.topic.contains(QChar(0x2022)));
            }
        }
    }
    // The sheet is opened once more with the Portuguese file, checking a real caption and tab
    // text. Five "msg" keys are also checked for placeholders.
    core::AppSettings().IdiomaArquivo = kPortugueseFile;
    project::Document().CreatingProject = false;
    FichaProjeto sheet;
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Informações do Projeto"));
    EXPECT_EQ(sheet.TabStrip()->tabText(0), QStringLiteral("Relatórios"));
    for (const char* key : {"2101", "2102", "2103", "2104", "2111"})
        EXPECT_FALSE(gui::Tr(QStringLiteral("msg"), QString::fromLatin1(key)).contains(QChar(0x2022))) << key;
}

}  // namespace
}  // namespace torqa::sheets::testing
