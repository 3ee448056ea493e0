// The history combos and their buttons, driven on the project sheet as a user
// would: the length limit with its beeps, pasting, trimming on leaving, the
// button's face and menu, the confirmations, the help text and the quiet add of OK.

#include "SheetsTestSupport.h"

#include "core/HistoryList.h"
#include "sheets/FichaProjeto.h"
#include "gui/TextSource.h"
#include "sheets/HistoryField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace torqa::sheets::testing {
namespace {

// Drives the history combos and their buttons on FichaProjeto with Qt test input, then checks the
// stored lists, the combo items, the button face, the beeps and the messages. Every test starts
// from a fixture that stores "Kelvo Ltd" (newest) and "acme" in the first project history list. It
// then builds a fresh sheet, shows it and makes it the active window. Stored lists are read back
// through AppSettings in their separator form, and combo contents through Entries. Messages, beeps
// and help screens shown are recorded by the SheetTest base, and the answers queued in
// messages.answers decide the confirmations.
const QChar S = core::kHistorySeparator;

class HistoryFieldTest : public SheetTest {
protected:
    // The list is stored before the sheet is built because the combos take their entries from the
    // settings at construction. The language test rebuilds the sheet after changing a list for the
    // same reason.
    void SetUp() override {
        SheetTest::SetUp();
        core::AppSettings().ProjectHistoryLists[0] = S + QStringLiteral("Kelvo Ltd") + S + QStringLiteral("acme") + S;
        sheet = std::make_unique<FichaProjeto>();
        sheet->show();
        // Making the sheet the active window lets setFocus and the simulated keys reach its
        // widgets.
        QApplication::setActiveWindow(sheet.get());
    }
    // Combo numbers start at 1, so List(i) maps to index i - 1. It returns a reference, so a test
    // can overwrite the stored text as well as read it.
    QString& List(int i) { return core::AppSettings().ProjectHistoryLists[static_cast<size_t>(i - 1)]; }
    // The items are read in the combo's display order, so this shows the sorting, not the stored
    // newest-first order.
    QStringList Entries(int i) const {
        QStringList out;
        HistoryCombo* c = sheet->Combo(i);
        for (int k = 0; k < c->count(); ++k) out << c->itemText(k);
        return out;
    }
    std::unique_ptr<FichaProjeto> sheet;
};

TEST_F(HistoryFieldTest, TheComboShowsTheListSortedAndTheButtonFollowsTheEntryCount) {
    // The stored order is "Kelvo Ltd" then "acme". By code point 'K' comes before 'a', so this
    // order shows the sort ignores case.
    EXPECT_EQ(Entries(1), (QStringList{"acme", "Kelvo Ltd"})) << "alphabetical, whatever the list's order";
    HistoryField* from = sheet->History(1);
    EXPECT_EQ(from->ButtonKey(), kDeleteEntry);
    EXPECT_TRUE(from->MenuEntry(kDeleteEntry)->isEnabled());
    EXPECT_TRUE(from->MenuEntry(kClearList)->isEnabled());
    EXPECT_EQ(from->Button()->toolTip(), QStringLiteral("Delete Entry"));

    // The second list is empty in fresh settings. So delete and clear are disabled, the face
    // offers add, and help stays available.
    HistoryField* to = sheet->History(2);
    EXPECT_EQ(to->ButtonKey(), kAddEntry) << "an empty list offers add";
    EXPECT_FALSE(to->MenuEntry(kDeleteEntry)->isEnabled());
    EXPECT_FALSE(to->MenuEntry(kClearList)->isEnabled());
    EXPECT_TRUE(to->MenuEntry(kAddEntry)->isEnabled());
    EXPECT_TRUE(to->MenuEntry(kHistoryHelp)->isEnabled());
    EXPECT_EQ(to->Button()->toolTip(), QStringLiteral("Add Entry"));
    EXPECT_EQ(sheet->Combo(1)->currentText(), QString()) << "a fresh project has no sender";
}

// The drop-down lists the entries in the alphabetical order of the language in
// use, whatever the machine's locale: under the C locale an accented capital
// would sort after every plain letter.
TEST_F(HistoryFieldTest, TheDropDownFollowsTheAlphabetOfTheLanguageInUse) {
    struct Case {
        const char* what;
        const QString& language;
        QStringList list;      // newest first
        QStringList expected;  // as the drop-down shows them
    } const cases[] = {
        {"Portuguese", kPortugueseFile, {"Bombas Paulista", "Água Clara Ltda"}, {"Água Clara Ltda", "Bombas Paulista"}},
        {"English", kEnglishFile, {"Fabrik GmbH", "Émile Industries"}, {"Émile Industries", "Fabrik GmbH"}},
    };
    // The locale is forced to C so the test proves the order comes from the file language, not the
    // machine. The loop uses only non-fatal checks, so a failing case still reaches the restore at
    // the end.
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The language is set before the sheet is rebuilt so the new combos sort by it.
        core::AppSettings().IdiomaArquivo = c.language;
        // For example, "|Bombas Paulista|Água Clara Ltda|" has 'Á' (U+00C1) above 'B' by code. A
        // plain code sort would put Água last, yet it is expected first.
        List(1) = S + c.list.join(S) + S;
        sheet = std::make_unique<FichaProjeto>();
        EXPECT_EQ(Entries(1), c.expected);
    }
    QLocale::setDefault(saved);
}

TEST_F(HistoryFieldTest, TypingBeyondTheLimitBeepsAndIsDropped) {
    HistoryCombo* id = sheet->Combo(4);  // 25 characters
    id->setFocus();
    // Exactly 25 characters fill the field without a sound.
    QTest::keyClicks(id, QString(25, QLatin1Char('a')));
    EXPECT_EQ(PlainBeeps(), 0);
    // The 26th key is dropped and gives the first plain beep.
    QTest::keyClicks(id, QStringLiteral("b"));
    EXPECT_EQ(id->currentText(), QString(25, QLatin1Char('a')));
    EXPECT_EQ(PlainBeeps(), 1);
    // Over a selection and with control keys the limit does not stop typing.
    id->lineEdit()->selectAll();
    // With the whole text selected, "z" replaces all 25 characters, so the result fits and is
    // accepted.
    QTest::keyClicks(id, QStringLiteral("z"));
    EXPECT_EQ(id->currentText(), QStringLiteral("z"));
    // Backspace is a control key and causes no beep.
    QTest::keyClick(id, Qt::Key_Backspace);
    EXPECT_EQ(PlainBeeps(), 1);
    // Keys sent to the line edit itself obey the limit too.
    QTest::keyClicks(id->lineEdit(), QString(26, QLatin1Char('c')));
    EXPECT_EQ(id->currentText(), QString(25, QLatin1Char('c')));
    EXPECT_EQ(PlainBeeps(), 2);
    id->lineEdit()->clear();
    EXPECT_EQ(id->currentText(), QString());
}

TEST_F(HistoryFieldTest, APastedTextIsCutToTheLimitWithABeepAndLosesControlCharacters) {
    HistoryCombo* from = sheet->Combo(1);  // 50 characters
    from->setFocus();
    QApplication::clipboard()->setText(QString(60, QLatin1Char('p')));
    // A 60-character paste into a 50-character field keeps the first 50 and beeps once, not once
    // per excess character.
    from->lineEdit()->paste();
    EXPECT_EQ(from->currentText(), QString(50, QLatin1Char('p')));
    EXPECT_EQ(PlainBeeps(), 1);

    from->SetText(QString());
    // The separator and the tab are both below code 32 and are stripped, leaving "Kel" + "vo" +
    // "Pumps".
    QApplication::clipboard()->setText(QStringLiteral("Kel") + S + QStringLiteral("vo\tPumps"));
    from->lineEdit()->paste();
    EXPECT_EQ(from->currentText(), QStringLiteral("KelvoPumps")) << "the separator can never enter a list";
}

TEST_F(HistoryFieldTest, LeavingTheFieldTrimsIt) {
    HistoryCombo* title = sheet->Combo(3);
    title->setFocus();
    QTest::keyClicks(title, QStringLiteral("   Conveyor drive  "));
    // Moving the focus to another combo is what triggers the trim.
    sheet->Combo(2)->setFocus();
    EXPECT_EQ(title->currentText(), QStringLiteral("Conveyor drive"));
}

TEST_F(HistoryFieldTest, TheButtonFaceAddsToAnEmptyListAndDeletesOtherwise) {
    HistoryCombo* to = sheet->Combo(2);
    to->SetText(QStringLiteral("Plant 3"));
    // With an empty list the face adds. The stored list becomes "|Plant 3|", the face turns to
    // delete, and the focus goes back to the combo.
    sheet->History(2)->Button()->click();
    EXPECT_EQ(List(2), S + QStringLiteral("Plant 3") + S);
    EXPECT_EQ(Entries(2), QStringList{"Plant 3"});
    EXPECT_EQ(sheet->History(2)->ButtonKey(), kDeleteEntry);
    EXPECT_EQ(beeper.beeps, std::vector<int>{platform::kBeepInformation}) << "the information sound of an add";
    EXPECT_TRUE(to->hasFocus());

    // Now the face deletes the current text, after a confirmation.
    messages.answers = {platform::MessageAnswer::Yes};
    sheet->History(2)->Button()->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages.shown[0].defaultAnswer, platform::MessageAnswer::No);
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Project Information"));
    // The message lines are joined with \r, and blank lines separate the list name, the entry and
    // the question.
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("History list:  To\rEntry:  Plant 3\r\rThis entry will be deleted "
                                                     "from the history list.\rDo you want to continue?"));
    // Deleting the last entry leaves a lone separator, whereas clearing the list leaves an empty
    // string.
    EXPECT_EQ(List(2), QString(S));
    EXPECT_TRUE(Entries(2).isEmpty());
    EXPECT_EQ(sheet->History(2)->ButtonKey(), kAddEntry);
    EXPECT_FALSE(sheet->History(2)->MenuEntry(kClearList)->isEnabled());
}

TEST_F(HistoryFieldTest, AddingAnEntryInAnotherCaseReplacesIt) {
    sheet->Combo(1)->SetText(QStringLiteral("ACME"));
    // "acme" matches "ACME" without regard to case. The old entry leaves and the new spelling goes
    // to the front of the stored list.
    sheet->History(1)->RunCommand(kAddEntry);
    EXPECT_EQ(List(1), S + QStringLiteral("ACME") + S + QStringLiteral("Kelvo Ltd") + S);
    EXPECT_EQ(Entries(1), (QStringList{"ACME", "Kelvo Ltd"}));
    EXPECT_EQ(sheet->Combo(1)->currentText(), QStringLiteral("ACME"));
}

TEST_F(HistoryFieldTest, AddWithAnEmptyTextOnlyBeeps) {
    // A fresh project's sender is empty, so the add only beeps and both entries stay.
    sheet->History(1)->RunCommand(kAddEntry);
    EXPECT_EQ(PlainBeeps(), 1);
    EXPECT_EQ(Entries(1).size(), 2);
}

TEST_F(HistoryFieldTest, DeleteAsksAndANoOrAMissingEntryChangesNothing) {
    const QString before = List(1);
    sheet->Combo(1)->SetText(QStringLiteral("ACME"));
    messages.answers = {platform::MessageAnswer::No};
    // "ACME" matches the entry "acme", but the No answer keeps the list as it was.
    sheet->History(1)->RunCommand(kDeleteEntry);
    EXPECT_EQ(List(1), before) << "declined";

    sheet->Combo(1)->SetText(QStringLiteral("nobody"));
    // A text that is no entry gets an OK-only message, not a question, and the list stays the
    // same.
    sheet->History(1)->RunCommand(kDeleteEntry);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(messages.shown[1].text, gui::Tr(QStringLiteral("msg"), 2111));
    EXPECT_EQ(List(1), before);

    // "Acme" deletes the entry "acme".
    sheet->Combo(1)->SetText(QStringLiteral("Acme"));
    messages.answers = {platform::MessageAnswer::Yes};
    sheet->History(1)->RunCommand(kDeleteEntry);
    EXPECT_EQ(List(1), S + QStringLiteral("Kelvo Ltd") + S);
    EXPECT_EQ(Entries(1), QStringList{"Kelvo Ltd"});

    sheet->Combo(2)->SetText(QStringLiteral("x"));
    // The second combo's list is empty, so no message is added and the count stays at 3. The check
    // asks only for at least one plain beep.
    sheet->History(2)->RunCommand(kDeleteEntry);
    EXPECT_EQ(messages.shown.size(), 3u) << "nothing to delete in an empty combo: a beep, no question";
    EXPECT_GE(PlainBeeps(), 1);
}

TEST_F(HistoryFieldTest, ClearEmptiesTheListAfterAConfirmation) {
    messages.answers = {platform::MessageAnswer::Yes};
    // Clear asks once and, on Yes, empties the list down to an empty string, which turns the face
    // to add.
    sheet->History(1)->RunCommand(kClearList);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("History list:  From\r\rEvery entry of this history list will be "
                                                     "deleted.\rDo you want to continue?"));
    EXPECT_EQ(List(1), QString());
    EXPECT_TRUE(Entries(1).isEmpty());
    EXPECT_EQ(sheet->History(1)->ButtonKey(), kAddEntry);
    // A second clear on the now empty list asks nothing and only beeps.
    sheet->History(1)->RunCommand(kClearList);
    EXPECT_EQ(messages.shown.size(), 1u) << "an empty list: only a beep";
    EXPECT_EQ(PlainBeeps(), 1);
}

TEST_F(HistoryFieldTest, HelpShowsTheHistoryText) {
    sheet->History(3)->RunCommand(kHistoryHelp);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Help"));
    EXPECT_EQ(shown[0].topic, QStringLiteral("History list"));
    EXPECT_EQ(shown[0].iconKey, QStringLiteral("Ajuda"));
    EXPECT_EQ(shown[0].pictureKey, QStringLiteral("ListaHistórico"));
    EXPECT_EQ(shown[0].beepType, 64);
    // The help text is split on \r into 14 lines. The first is blank, the third starts with a
    // bullet and two spaces, and the last is help text 2111.
    const QStringList lines = shown[0].text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[2], QStringLiteral("\u2022  ") + gui::Tr(QStringLiteral("hlp"), 2102));
    EXPECT_EQ(lines[13], gui::Tr(QStringLiteral("hlp"), 2111));
    // Two bullets side by side would mean a text between them came out empty.
    EXPECT_FALSE(shown[0].text.contains(QChar(0x2022) + QString(QChar(0x2022)))) << "no missing text";
}

TEST_F(HistoryFieldTest, TheMenuRunsItsCommands) {
    sheet->Combo(2)->SetText(QStringLiteral("Site A"));
    // Triggering the menu action runs the same add as RunCommand.
    sheet->History(2)->MenuEntry(kAddEntry)->trigger();
    EXPECT_EQ(List(2), S + QStringLiteral("Site A") + S);
}

TEST_F(HistoryFieldTest, WhileTheSheetIsDisabledAnAddIsQuiet) {
    sheet->Combo(2)->SetText(QStringLiteral("Quiet Co"));
    sheet->setEnabled(false);
    // While the sheet is disabled, the add still reaches the stored list but makes no sound, and
    // the combo and the button keep their state.
    sheet->History(2)->RunCommand(kAddEntry);
    EXPECT_EQ(List(2), S + QStringLiteral("Quiet Co") + S);
    EXPECT_TRUE(beeper.beeps.empty()) << "no sound";
    EXPECT_TRUE(Entries(2).isEmpty()) << "the combo is left alone";
    EXPECT_EQ(sheet->History(2)->ButtonKey(), kAddEntry) << "the button is left alone";
    sheet->Combo(3)->SetText(QString());
    // With an empty text nothing is stored and, unlike the enabled case, no beep sounds.
    sheet->History(3)->RunCommand(kAddEntry);
    EXPECT_TRUE(beeper.beeps.empty()) << "an empty field commits nothing and is silent";
}

TEST_F(HistoryFieldTest, EnterInAComboConfirmsTheSheetWithoutAddingTheText) {
    sheet->Combo(1)->setFocus();
    QTest::keyClicks(sheet->Combo(1), QStringLiteral("Typed Co"));
    const int before = sheet->Combo(1)->count();
    // Return accepts the dialog and writes the typed text to the document's sender, but does not
    // add it to the combo.
    QTest::keyClick(sheet->Combo(1), Qt::Key_Return);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(project::Document().ProjectInfo.From, QStringLiteral("Typed Co"));
    EXPECT_EQ(sheet->Combo(1)->count(), before) << "the quiet commit does not touch the combo";
}

}  // namespace
}  // namespace torqa::sheets::testing
