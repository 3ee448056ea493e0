// The desktop's message box and file dialogs: the window they belong to, their
// size, and Qt's own texts in the language in use.
#include "GuiTest.h"
#include "gui/DesktopSeams.h"
#include "gui/LanguageTexts.h"
#include "gui/QtTranslations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace gui = torqa::gui;
namespace tt = torqa::testing;
namespace platform = torqa::platform;

namespace {

// The language in use is process-wide, so TearDown puts English back for the tests that run after
// these. SetUp makes sure the shared application object exists.
class DesktopSeams : public ::testing::Test {
protected:
    void SetUp() override { tt::TestApp(); }
    void TearDown() override {
        // Back to English for the tests that follow.
        gui::SetLanguageFileInUse(tt::SourceLanguagesFolder() + QStringLiteral("English.lng"));
    }
};

// Runs `look` on the modal window as soon as it shows, then closes it.
void WhenModalShows(const std::function<void(QWidget*)>& look) {
    // Show and the dialogs block in their own event loop. The timer is started before they are
    // called, so it fires inside that loop every 10 ms; it stops and deletes itself after its
    // first hit.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, look] {
        QWidget* modal = QApplication::activeModalWidget();
        // Ticks before the modal window is visible are skipped.
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        look(modal);
        // Rejecting the dialog ends its event loop, so the blocking call that opened it returns.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        timer->deleteLater();
    });
    timer->start();
}

// The texts of the standard buttons of a desktop question box (Yes, No, Cancel).
QStringList QuestionButtonTexts() {
    // The texts are sorted so that the comparison does not depend on the order in which the
    // platform style lays out the buttons.
    QStringList texts;
    WhenModalShows([&](QWidget* modal) {
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) texts << b->text();
    });
    platform::SystemMessage m;
    m.text = QStringLiteral("Save?");
    m.buttons = platform::MessageButtons::YesNoCancel;
    gui::DesktopMessageService().Show(m);
    texts.sort();
    return texts;
}

}  // namespace

TEST_F(DesktopSeams, AMessageBoxOpensCentredOverTheWindowThatAsks) {
    QMainWindow main;
    main.setGeometry(150, 120, 560, 400);  // inside the 800 × 600 screen of the test platform
    main.show();
    main.activateWindow();
    // The window is made active explicitly so that OwnerWindow resolves to it on the test
    // platform.
    QApplication::setActiveWindow(&main);
    ASSERT_EQ(gui::OwnerWindow(), &main);

    QWidget* parent = nullptr;
    QPoint centre;
    WhenModalShows([&](QWidget* box) {
        parent = box->parentWidget();
        centre = box->frameGeometry().center();
    });
    platform::SystemMessage m;
    m.title = QStringLiteral("Kelvo Torqa");
    m.text = QStringLiteral("A question from the main window");
    m.buttons = platform::MessageButtons::YesNo;
    gui::DesktopMessageService().Show(m);
    EXPECT_EQ(parent, &main);
    // The box must sit near the window's centre, with more tolerance vertically than horizontally.
    EXPECT_LE(std::abs(centre.x() - main.frameGeometry().center().x()), 10);
    EXPECT_LE(std::abs(centre.y() - main.frameGeometry().center().y()), 60);
}

TEST_F(DesktopSeams, AMessageBoxAskedFromADialogBelongsToTheDialog) {
    QMainWindow main;
    main.setGeometry(100, 100, 900, 700);
    main.show();
    QDialog dialog(&main);
    dialog.setGeometry(600, 450, 300, 200);
    dialog.setModal(true);
    dialog.show();
    // A visible modal dialog over the main window is the owner a box asked from it must take.
    ASSERT_EQ(gui::OwnerWindow(), &dialog);
    QWidget* parent = nullptr;
    WhenModalShows([&](QWidget* box) {
        // Only a modal widget other than the dialog itself counts as the box; otherwise parent
        // stays null and the check fails.
        if (box != &dialog) parent = box->parentWidget();
    });
    platform::SystemMessage m;
    m.text = QStringLiteral("From the dialog");
    gui::DesktopMessageService().Show(m);
    EXPECT_EQ(parent, &dialog);
}

TEST_F(DesktopSeams, QtsOwnButtonsSpeakTheLanguageInUseAndSwitchBack) {
    // Switching the language file also switches the locale and Qt's own button texts, here to
    // Brazilian Portuguese.
    gui::SetLanguageFileInUse(tt::SourceLanguagesFolder() + QStringLiteral("Portugues.lng"));
    EXPECT_EQ(gui::LanguageLocale(), QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(QuestionButtonTexts(), (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim"), QStringLiteral("Cancelar")}));

    gui::SetLanguageFileInUse(tt::SourceLanguagesFolder() + QStringLiteral("English.lng"));
    EXPECT_EQ(gui::LanguageLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(QuestionButtonTexts(), (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes"), QStringLiteral("Cancel")}));
}

TEST_F(DesktopSeams, LanguageIdentifiersNameTheirLocales) {
    // Each identifier maps to the locale listed; an unknown one (99999) falls back to the system
    // locale.
    struct Case { int id; QLocale locale; } cases[] = {
        {1033, QLocale(QLocale::English, QLocale::UnitedStates)},
        {1046, QLocale(QLocale::Portuguese, QLocale::Brazil)},
        {2070, QLocale(QLocale::Portuguese, QLocale::Portugal)},
        {1031, QLocale(QLocale::German, QLocale::Germany)},
        {1036, QLocale(QLocale::French, QLocale::France)},
        {99999, QLocale::system()},
    };
    for (const auto& c : cases) EXPECT_EQ(gui::LocaleOfLanguageId(c.id), c.locale) << c.id;
}

TEST_F(DesktopSeams, TheFileDialogsOpenLargeEnoughToReadTheirColumns) {
    // The cases fit a cap of 960 × 600, with 90 % of the work-area width and 85 % of its height
    // applying below it: 0.9·1024 = 921.6 → 921, and 0.85·560 = 476.
    struct Case { QRect workArea; QSize size; } cases[] = {
        {QRect(0, 0, 1920, 1040), QSize(960, 600)},
        {QRect(0, 0, 1024, 740), QSize(921, 600)},
        {QRect(0, 0, 800, 560), QSize(720, 476)},
    };
    for (const auto& c : cases) EXPECT_EQ(gui::FileDialogSize(c.workArea), c.size) << c.workArea.width();

    QMainWindow main;
    main.setGeometry(50, 50, 700, 500);
    main.show();
    QTemporaryDir dir;
    platform::FileDialogRequest r;
    r.folder = dir.path();
    r.filter = QStringLiteral("Kelvo Torqa projects|*.tqa|All files|*.*");
    r.filterIndex = 1;
    r.defaultExtension = QStringLiteral("tqa");
    // The expectation is taken from the real primary screen, so the check holds whatever the
    // screen size.
    const QSize expected = gui::FileDialogSize(QGuiApplication::primaryScreen()->availableGeometry());
    for (const bool save : {false, true}) {
        QSize size;
        QWidget* parent = nullptr;
        int nameColumn = 0;
        WhenModalShows([&](QWidget* dialog) {
            size = dialog->size();
            parent = dialog->parentWidget();
            // "treeView" is the detail list of Qt's own file dialog. If it is not found,
            // nameColumn stays 0 and the width check fails.
            if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) nameColumn = list->header()->sectionSize(0);
        });
        gui::DesktopFileDialogs dialogs;
        const auto chosen = save ? dialogs.SaveFile(r) : dialogs.OpenFile(r);
        // The dialog is rejected, so neither OpenFile nor SaveFile returns a file.
        EXPECT_FALSE(chosen.has_value()) << save;
        EXPECT_EQ(size, expected) << save;
        EXPECT_GE(size.width(), 700) << save;
        EXPECT_EQ(parent, &main) << save;
        EXPECT_GE(nameColumn, size.width() / 3) << save;  // file names can be read
    }
}

// The font dialog of the report fonts and of the drawing font offers the face,
// the style and the size, and none of the effects (underline, strike-out) that
// nothing in the program draws. It starts on the font asked for, in each
// language of the program: a generic name as the family that stands for it,
// with the face of that family's normal width that has the font's boldness and slant.
TEST_F(DesktopSeams, TheFontDialogOffersNoEffectsAndStartsOnTheFontAskedFor) {
    // DejaVu Sans is used when installed, otherwise the first family found.
    const QStringList families = QFontDatabase::families();
    const QString dejaVu = families.contains(QStringLiteral("DejaVu Sans")) ? QStringLiteral("DejaVu Sans")
                                                                              : families.value(0);
    const struct {
        QString family;
        bool bold, italic, scalableOnly;
    } cases[] = {
        {dejaVu, true, false, true},
        {dejaVu, false, false, false},
        {dejaVu, true, true, true},
        {QStringLiteral("Sans Serif"), true, false, true},
        {QStringLiteral("Sans Serif"), false, true, false},
    };
    for (const char* language : {"English.lng", "Portugues.lng"}) {
        gui::SetLanguageFileInUse(tt::SourceLanguagesFolder() + QString::fromLatin1(language));
        for (const auto& c : cases) {
            const std::string what = std::string(language) + " " + c.family.toStdString() + (c.bold ? " bold" : "") +
                                     (c.italic ? " italic" : "");
            platform::FontFacts initial;
            initial.family = c.family;
            initial.pointSize = 11;
            initial.weight = c.bold ? 700 : 400;
            initial.italic = c.italic;
            initial.scalableOnly = c.scalableOnly;
            // -1 marks a dialog that never appeared, distinct from finding zero effect boxes.
            int visibleEffects = -1, visibleLists = 0;
            QFont shown;
            // Starts opposite to the expected option, so the check fails if no font dialog is
            // seen.
            bool scalable = !c.scalableOnly;
            WhenModalShows([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFontDialog*>(modal);
                if (!dialog) return;
                shown = dialog->currentFont();
                scalable = dialog->testOption(QFontDialog::ScalableFonts);
                visibleEffects = 0;
                for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) visibleEffects += box->isVisibleTo(dialog);
                for (QListView* list : dialog->findChildren<QListView*>()) visibleLists += list->isVisibleTo(dialog);
                // The screenshot name uses the first two letters of the language file; each case
                // overwrites the same file, so the last case's image is kept.
                dialog->grab().save(tt::ScreenshotFolder() + QStringLiteral("/font-dialog-%1.png")
                                                                 .arg(QString::fromLatin1(language).left(2)));
            });
            EXPECT_FALSE(gui::DesktopFileDialogs().ChooseFont(initial).has_value()) << what;  // closed, no choice
            EXPECT_EQ(visibleEffects, 0) << what;
            EXPECT_EQ(visibleLists, 3) << what;  // face, style, size
            EXPECT_EQ(scalable, c.scalableOnly) << what;
            // A generic name such as "Sans Serif" is compared against the family the font system
            // resolves it to.
            EXPECT_EQ(shown.family(), QFontInfo(QFont(c.family)).family()) << what;
            EXPECT_EQ(shown.bold(), c.bold) << what;
            EXPECT_EQ(shown.italic(), c.italic) << what;
            // Normal width: the face shown must not be a condensed one.
            EXPECT_FALSE(shown.styleName().contains(QStringLiteral("Condensed"))) << what;
            EXPECT_EQ(shown.pointSizeF(), 11) << what;
        }
    }
}
