// The language choice dialog: the list of valid files, the preselection, OK and help.
#include "GuiTest.h"
#include "gui/LanguageDialog.h"
#include "gui/MessageBox.h"
#include "platform/testing/Fakes.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace gui = torqa::gui;
namespace tt = torqa::testing;

namespace {

// Writes a language file the way these tests need it. The file starts with the UTF-8 byte order
// mark, and each "\n" in the text becomes "\r\n" before the text is encoded as UTF-8. A failed
// open ends only this helper, not the calling test.
void WriteFile(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF");
    // The copy into a new QString is needed because replace() works in place and the argument is
    // const.
    f.write(QString(text).replace(QLatin1String("\n"), QLatin1String("\r\n")).toUtf8());
}

// Builds a [General] section. A null argument leaves its whole line out, while an empty but
// non-null string would still write "Key=". Language and Translator are always written. For
// example, General(k, QString(), "1031", "Deutsch", "Carl") gives Software, LanguageID, Language
// and Translator lines and no LanguageBuild line.
QString General(const QString& software, const QString& build, const QString& id, const QString& language,
                const QString& translator) {
    QString s = QStringLiteral("[General]\n");
    if (!software.isNull()) s += QStringLiteral("Software=") + software + QLatin1Char('\n');
    if (!build.isNull()) s += QStringLiteral("LanguageBuild=") + build + QLatin1Char('\n');
    if (!id.isNull()) s += QStringLiteral("LanguageID=") + id + QLatin1Char('\n');
    s += QStringLiteral("Language=") + language + QStringLiteral("\nTranslator=") + translator + QLatin1Char('\n');
    return s;
}

// A languages folder with valid and invalid files, made the program's folder for the test.
class LanguagesFolder {
public:
    // Fills a fresh temporary folder with nine files, each valid or broken in one way, and makes
    // it the languages folder. The tests expect only a.lng, b.lng and f.lng to be listed. The
    // folder keeps a trailing slash because the tests build file paths by plain concatenation.
    LanguagesFolder() {
        folder = dir.path() + QLatin1Char('/');
        const QString kelvo = QStringLiteral("Kelvo Torqa");
        WriteFile(folder + "a.lng", General(kelvo, "38780", "1033", "English", "Ann"));
        WriteFile(folder + "b.lng", General(kelvo, "38780", "1046", "Português (Brasil)", "Bia"));
        WriteFile(folder + "c.lng", General(kelvo, QString(), "1031", "Deutsch", "Carl"));         // no build
        WriteFile(folder + "d.lng", General(kelvo, "38780", "0", "Nenhum", "Dora"));               // no language id
        WriteFile(folder + "e.lng", General("Kelvo torqa", "38780", "1034", "Español", "Eva"));    // another product
        WriteFile(folder + "f.lng", General(kelvo, "38780", "2057", "English", "Fred"));           // same name as a
        WriteFile(folder + "g.lng", General(kelvo, "abc", "1036", "Français", "Gil"));             // build not a number
        WriteFile(folder + "h.txt", General(kelvo, "38780", "1040", "Italiano", "Hugo"));          // not a language file
        WriteFile(folder + "i.lng", General(kelvo, "38780", QString(), "Sem número", "Ivo"));      // id missing
        // Both the folder and IdiomaArquivo are saved before anything is overwritten, because the
        // tests set IdiomaArquivo after building this object and the destructor must put both
        // back.
        auto& s = torqa::core::AppSettings();
        savedFolder_ = s.LanguagesFolder;
        savedFile_ = s.IdiomaArquivo;
        s.LanguagesFolder = folder;
    }
    // Restores both settings. The QTemporaryDir member is destroyed after this body runs, so the
    // files are removed only after the settings stop pointing at them.
    ~LanguagesFolder() {
        torqa::core::AppSettings().LanguagesFolder = savedFolder_;
        torqa::core::AppSettings().IdiomaArquivo = savedFile_;
    }
    QTemporaryDir dir;
    QString folder;

private:
    QString savedFolder_, savedFile_;
};

// Collects every entry's text in order, so a whole list, duplicates included, can be compared with
// one EXPECT_EQ.
QStringList Entries(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

}  // namespace

class LanguageDialogTest : public ::testing::Test {
protected:
    // Each test gets its own screen member, which is built before SetUp and destroyed after the
    // test.
    void SetUp() override { tt::TestApp(); }
    tt::FixedScreenFacts screen;
};

// The entries follow the folder order a, b, f. The second "English" from f.lng is kept as its own
// entry, with its own path. Index 1 is preselected because IdiomaArquivo names b.lng.
TEST_F(LanguageDialogTest, ListsOnlyValidFilesAndPreselectsTheFileInUse) {
    LanguagesFolder languages;
    torqa::core::AppSettings().IdiomaArquivo = languages.folder + "b.lng";
    tt::RecordingTextSource texts;
    gui::LanguageDialog dialog;
    EXPECT_EQ(Entries(dialog.LanguageList()), (QStringList{"English", "Português (Brasil)", "English"}));
    EXPECT_EQ(dialog.Paths(), (QStringList{languages.folder + "a.lng", languages.folder + "b.lng", languages.folder + "f.lng"}));
    EXPECT_EQ(dialog.LanguageList()->currentIndex(), 1);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    // The recording text source answers each look-up with "section:key". The label therefore shows
    // that key, two spaces and the bare file name without its folder, then on a second line the
    // key, two spaces and the translator from the file.
    EXPECT_EQ(dialog.FileLabel()->text(), QStringLiteral("lbl:581201:  b.lng\nlbl:581202:  Bia"));
    EXPECT_FALSE(dialog.FileLabel()->isHidden());

    // The texts of the dialog, then the two lines of the file label with their ampersands stripped.
    const std::vector<tt::Lookup> expected = {
        {"frm", "58", "Idioma", false},       {"fra", "5811", "Idioma", false},  {"lbl", "581101", "&Idioma:", false},
        {"cmd", "11", "OK", false},           {"cmd", "12", "Cancelar", false},  {"buttip", "911", "Ajuda", false},
        {"lbl", "581201", "", true},          {"lbl", "581202", "", true},
    };
    // The look-ups are compared as an ordered list, so their order matters as well as their
    // content. Only the last two ask for ampersands to be stripped.
    EXPECT_EQ(texts.lookups, expected);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("frm:58"));
    EXPECT_EQ(dialog.HelpButton()->toolTip(), QStringLiteral("buttip:911"));

    // Choosing another entry shows its file and translator.
    dialog.LanguageList()->setCurrentIndex(2);
    // The label follows the selection at once, before OK is pressed.
    EXPECT_EQ(dialog.FileLabel()->text(), QStringLiteral("lbl:581201:  f.lng\nlbl:581202:  Fred"));
}

// d.lng and i.lng exist but are not listed, zz.lng does not exist, and "" gives no file in use at
// all. In each case nothing is selected and OK stays disabled.
TEST_F(LanguageDialogTest, AFileInUseThatIsNotListedLeavesOkDisabledUntilAnEntryIsChosen) {
    LanguagesFolder languages;
    for (const char* inUse : {"d.lng", "i.lng", "zz.lng", ""}) {
        // The empty case sets a null QString rather than the bare folder path.
        torqa::core::AppSettings().IdiomaArquivo = inUse[0] ? languages.folder + inUse : QString();
        gui::LanguageDialog dialog;
        EXPECT_EQ(dialog.LanguageList()->currentIndex(), -1) << inUse;
        EXPECT_FALSE(dialog.OkButton()->isEnabled()) << inUse;
        // Enter does nothing while OK is disabled.
        dialog.show();
        // The spy counts finished, which accept and reject both emit. A count of zero shows that
        // Return neither accepted nor rejected the dialog.
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(finished.count(), 0);
        dialog.LanguageList()->setCurrentIndex(0);
        // Choosing any entry is enough to enable OK.
        EXPECT_TRUE(dialog.OkButton()->isEnabled());
    }
}

// This test does not use LanguagesFolder, so it saves and restores the folder setting by hand.
TEST_F(LanguageDialogTest, AnEmptyFolderDisablesOkAndHidesTheFileLabel) {
    QTemporaryDir empty;
    auto& s = torqa::core::AppSettings();
    const QString saved = s.LanguagesFolder;
    s.LanguagesFolder = empty.path() + QLatin1Char('/');
    gui::LanguageDialog dialog;
    EXPECT_EQ(dialog.LanguageList()->count(), 0);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_TRUE(dialog.FileLabel()->isHidden());
    // Cancel stays usable with nothing to choose, so the dialog can always be left.
    EXPECT_TRUE(dialog.CancelButton()->isEnabled());
    s.LanguagesFolder = saved;
}

// Changing the selection alone calls nothing on the shell. OK stores the chosen file's full path,
// then makes exactly two shell calls, "TraduzirPai" before "Exibir", and accepts and hides the
// dialog.
TEST_F(LanguageDialogTest, OkMakesTheChoiceTheFileInUseAndTranslatesTheMainWindowAgain) {
    LanguagesFolder languages;
    torqa::core::AppSettings().IdiomaArquivo = languages.folder + "a.lng";
    tt::RecordingShell shell;
    gui::LanguageDialog dialog;
    dialog.show();
    dialog.LanguageList()->setCurrentIndex(1);
    EXPECT_TRUE(shell.calls.empty());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(torqa::core::AppSettings().IdiomaArquivo, languages.folder + "b.lng");
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"TraduzirPai", "Exibir"}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// Each dialog lives in its own scope, so the first is destroyed before the second opens. Neither
// Cancel after picking index 1 nor Esc after picking index 2 may change the file in use or call
// the shell.
TEST_F(LanguageDialogTest, CancelAndEscChangeNothing) {
    LanguagesFolder languages;
    torqa::core::AppSettings().IdiomaArquivo = languages.folder + "a.lng";
    tt::RecordingShell shell;
    {
        gui::LanguageDialog dialog;
        dialog.show();
        dialog.LanguageList()->setCurrentIndex(1);
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        gui::LanguageDialog dialog;
        dialog.show();
        dialog.LanguageList()->setCurrentIndex(2);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(torqa::core::AppSettings().IdiomaArquivo, languages.folder + "a.lng");
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(LanguageDialogTest, TheLayoutFollowsTheDesign) {
    LanguagesFolder languages;
    gui::LanguageDialog dialog;
    EXPECT_EQ(dialog.size(), QSize(353, 201));  // 5295 x 3015 twips at 15 twips per pixel
    EXPECT_EQ(dialog.OkButton()->geometry(), QRect(192, 168, 73, 25));
    EXPECT_EQ(dialog.CancelButton()->geometry(), QRect(272, 168, 73, 25));
    // The file label at the bottom of the frame: top = frame height - label height - label left.
    const QWidget* frame = dialog.FileLabel()->parentWidget();
    EXPECT_EQ(dialog.FileLabel()->x(), 8);
    // The frame is the label's parent, so the top position is measured inside the frame, not the
    // dialog.
    EXPECT_EQ(dialog.FileLabel()->y(), frame->height() - dialog.FileLabel()->height() - 8);
    // The label needs room for two lines, the file and the translator.
    EXPECT_GE(dialog.FileLabel()->height(), 2 * dialog.FileLabel()->fontMetrics().height());
    // The help toolbar centred on the OK button.
    const auto* toolbar = dialog.findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->x(), 8);
    // Integer division rounds down. With a 21-pixel toolbar, y = 168 + 4 / 2 = 170.
    EXPECT_EQ(toolbar->y(), 168 + (25 - toolbar->height()) / 2);
    // The language picture centred across the band, its top equal to its left.
    const auto pictures = dialog.findChildren<QLabel*>();
    const QLabel* picture = nullptr;
    for (const QLabel* l : pictures)
        if (!l->pixmap().isNull()) picture = l;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(32, 32));
    // With a parent 100 pixels wide, x = (100 - 32) / 2 = 34, and y must then be 34 as well.
    EXPECT_EQ(picture->x(), (picture->parentWidget()->width() - 32) / 2);
    EXPECT_EQ(picture->y(), picture->x());
}

// The help text has four groups built from the 58xx keys. Each group is a heading line followed by
// two bulleted lines, and the groups are separated by "\r\r". The languages folder gets its own
// line after 5822. Lines are joined by a bare "\r", and the text starts with one.
TEST_F(LanguageDialogTest, HelpShowsTheAssembledTextWithTheFolderOnALineOfItsOwn) {
    LanguagesFolder languages;
    tt::RecordingTextSource texts;
    const QString b = QStringLiteral("•  ");
    auto t = [](int n) { return QStringLiteral("hlp:%1").arg(n); };
    const QString expected = "\r" + t(5810) + "\r" + b + t(5811) + "\r" + b + t(5812) + "\r\r" + t(5820) + "\r" + b +
                             t(5821) + "\r" + b + t(5822) + "\r" + languages.folder + "\r\r" + t(5830) + "\r" + b +
                             t(5831) + "\r" + b + t(5832) + "\r\r" + t(5840) + "\r" + b + t(5841) + "\r" + b + t(5842);
    // HelpText is static, so it is checked without building a dialog.
    EXPECT_EQ(gui::LanguageDialog::HelpText(), expected);

    tt::RecordingBeeper beeper;
    tt::RecordingClipboard clipboard;
    gui::LanguageDialog dialog;
    dialog.show();
    int shown = 0;
    // Runs inside the modal loop of the help window. It checks that the active modal widget is the
    // message window, copies its text with Ctrl+C, then clicks OK so the modal call returns to the
    // test.
    auto closeHelp = [&] {
        auto* box = qobject_cast<gui::MessageWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ++shown;
        QTest::keyClick(box->OkButton(), Qt::Key_C, Qt::ControlModifier);
        box->OkButton()->click();
    };
    // A zero-delay timer queues closeHelp for the event loop that the help window runs. Without
    // it, the F1 key click would block in that loop.
    QTimer::singleShot(0, closeHelp);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(shown, 1);
    // Title: the help button's tool tip; topic: the dialog's caption; information sound.
    EXPECT_TRUE(clipboard.text.startsWith(QStringLiteral("---------------------------\r\nbuttip:911\r\n"
                                                         "---------------------------\r\nfrm:58\r\n") + expected));
    // The help window plays exactly one sound, of beep type 64.
    EXPECT_EQ(beeper.beeps, std::vector<int>{64});
    // Shift+F1 is not help; the help button is.
    QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
    // The count is still 1, so no help window opened and closeHelp was not needed.
    EXPECT_EQ(shown, 1);
    QTimer::singleShot(0, closeHelp);
    // Triggering the toolbar action opens help synchronously, so the second queued closeHelp
    // closes it before trigger() returns.
    dialog.HelpButton()->trigger();
    EXPECT_EQ(shown, 2);
}
