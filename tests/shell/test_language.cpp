// The main window's texts come from both language files, none left as a placeholder.
#include "ExtrasTestSupport.h"
#include "ShellTestSupport.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "platform/AppShell.h"
#include "shell/Pai.h"
#include "shell/ReportPage.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>

using namespace torqa;
using namespace torqa::shell;

namespace {

using torqa::testing::LanguageServices;

// Removes '&' accelerators, then treats text as a placeholder if it contains a bullet (U+2022) or
// is made only of '?'. Empty text is not a placeholder. But text made only of ampersands leaves
// bare empty, and then 0 == 0 counts it as one.
bool IsPlaceholder(const QString& text) {
    if (text.isEmpty()) return false;
    const QString bare = QString(text).remove(QLatin1Char('&'));
    return bare.contains(QChar(0x2022)) || bare.count(QLatin1Char('?')) == bare.size();
}

}  // namespace

// One language file and three captions that must come from it, used to check that the right file
// was loaded.
struct LanguageCase {
    const char* file;
    const char* newItem;      // File > New
    const char* openTip;      // tool tip of the standard toolbar's open button
    const char* reportsBand;  // title of the report toolbar's band
};

class LanguageFiles : public ::testing::TestWithParam<LanguageCase> {};

// Points the settings at the file, checks that it is valid, and starts the main window without a
// splash. It then checks every named action, each toolbar button and title, the status bar and the
// five report pages.
TEST_P(LanguageFiles, EveryTextOfTheMainWindowIsTranslated) {
    LanguageServices services;
    core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_BIN_DIR "/Languages/") + QString::fromUtf8(GetParam().file);
    ASSERT_TRUE(core::IsValidLanguageFile(core::AppSettings().IdiomaArquivo, true));
    StartupOptions options;
    options.showSplash = false;
    auto pai = RunStartup(QString(), options);
    ASSERT_TRUE(pai);
    int checked = 0;
    for (QAction* a : pai->findChildren<QAction*>()) {
        const int mnu = a->property("helpContext").toInt();
        // 100 is the mnu number that the menu table gives the recent-file entries, so those are
        // skipped along with separators and unnamed actions.
        if (a->isSeparator() || mnu == 100 || a->objectName().isEmpty()) continue;
        EXPECT_FALSE(IsPlaceholder(a->text())) << a->objectName().toStdString() << " " << a->text().toStdString();
        // A text equal to the object name means no translation was applied to that action.
        EXPECT_NE(a->text(), a->objectName()) << a->objectName().toStdString();
        ++checked;
    }
    for (int t = 1; t <= 4; ++t) {
        for (QAction* a : pai->Toolbar(t)->actions()) {
            // In the button tables, separators have an empty key, so only real buttons are
            // checked.
            if (a->property("key").toString().isEmpty()) continue;
            EXPECT_FALSE(IsPlaceholder(a->text())) << a->objectName().toStdString();
            EXPECT_FALSE(IsPlaceholder(a->toolTip())) << a->objectName().toStdString();
            ++checked;
        }
        EXPECT_FALSE(IsPlaceholder(pai->Toolbar(t)->windowTitle()));
        EXPECT_NE(pai->Toolbar(t)->windowTitle(), pai->Toolbar(t)->objectName());
    }
    // More than 80 checked texts ensure that a window missing most of its actions cannot pass.
    EXPECT_GT(checked, 80);
    EXPECT_FALSE(IsPlaceholder(pai->StatusText()->text()));
    EXPECT_FALSE(IsPlaceholder(pai->StatusPanel()->toolTip()));
    // The status text changes with the page, so each page is shown before its title and the status
    // are checked.
    for (int p = 1; p <= 5; ++p) {
        pai->ShowReportPage(p);
        EXPECT_FALSE(IsPlaceholder(pai->Page(p)->TitleText())) << p;
        EXPECT_FALSE(IsPlaceholder(pai->StatusText()->text())) << p;
    }
    EXPECT_FALSE(IsPlaceholder(services.project.title));
    EXPECT_EQ(pai->Action("MenuArquivoNovo")->text(), QString::fromUtf8(GetParam().newItem));
    EXPECT_EQ(pai->ToolbarButton(1, QStringLiteral("Abrir"))->toolTip(), QString::fromUtf8(GetParam().openTip));
    EXPECT_EQ(pai->BandCaption(2)->text(), QString::fromUtf8(GetParam().reportsBand));
    // Clears the language setting so later tests do not start with this file.
    core::AppSettings().IdiomaArquivo.clear();
}

// Two cases, one for each shipped language file.
INSTANTIATE_TEST_SUITE_P(Shell, LanguageFiles, ::testing::Values(LanguageCase{"English.lng", "&New", "Open Project", "Reports"},
                                           LanguageCase{"Portugues.lng", "&Novo", "Abrir projeto", "Relatórios"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             // Names each instance after the file name up to its first dot, for
                             // example "English" and "Portugues".
                             return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
                         });

TEST(LanguageChange, TheMainWindowFollowsTheNewLanguage) {
    LanguageServices services;
    const QString folder = QStringLiteral(TORQA_BIN_DIR "/Languages/");
    // Starts in English, then switches to Portuguese after the main window exists.
    core::AppSettings().IdiomaArquivo = folder + QStringLiteral("English.lng");
    StartupOptions options;
    options.showSplash = false;
    auto pai = RunStartup(QString(), options);
    ASSERT_TRUE(pai);
    EXPECT_EQ(pai->Action("MenuArquivoNovo")->text(), QStringLiteral("&New"));
    EXPECT_EQ(pai->Page(kCapa)->TitleText(), QStringLiteral("Cover Page"));
    // What the language dialog does on OK: the new file, the main window translated, the page refreshed.
    core::AppSettings().IdiomaArquivo = folder + QStringLiteral("Portugues.lng");
    // Translates the main window again and then refreshes what is shown, in that order, so the
    // page title and status are rebuilt from the new file.
    platform::CurrentShell().TraduzirPai();
    platform::CurrentShell().Exibir();
    EXPECT_EQ(pai->Action("MenuArquivoNovo")->text(), QStringLiteral("&Novo"));
    // The menu text keeps its accelerator, a tab and padding spaces before "End" exactly as the
    // file gives them.
    EXPECT_EQ(pai->Action("MenuExibirPágina4")->text(), QStringLiteral("Ú&ltimo item\t     End"));
    EXPECT_EQ(pai->ToolbarButton(1, QStringLiteral("Abrir"))->toolTip(), QStringLiteral("Abrir projeto"));
    EXPECT_EQ(pai->BandCaption(4)->text(), QStringLiteral("Navegação"));
    EXPECT_EQ(pai->Page(kCapa)->TitleText(), QStringLiteral("Capa"));
    EXPECT_EQ(pai->StatusText()->text(),
              QStringLiteral("Novo projeto: abra uma página de item (Exibir > Relatório) e use Item > Adicionar."));
    core::AppSettings().IdiomaArquivo.clear();
}

// On the cover page Item > Add is disabled: the cover's status for a project
// without items names the way there, with the menu captions of the same file.
TEST(CoverStatus, AProjectWithoutItemsIsToldTheWayToItemAdd) {
    // For both files, the status texts of a new and a saved project with no items on the cover
    // page must contain "View > Report" before "Item > Add". Both are built from that file's menu
    // captions.
    LanguageServices services;
    for (const char* file : {"English.lng", "Portugues.lng"}) {
        core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_BIN_DIR "/Languages/") + QString::fromUtf8(file);
        const auto caption = [](int mnu) {
            // Removes the accelerator '&' so the caption matches the plain text in the status
            // sentence.
            return core::Translate(QStringLiteral("mnu"), static_cast<long long>(mnu)).remove(QLatin1Char('&'));
        };
        const QString toItemPage = caption(5) + QStringLiteral(" > ") + caption(521);  // View > Report
        const QString add = caption(4) + QStringLiteral(" > ") + caption(411);         // Item > Add
        // On the cover, with no items and not modified: without a path this is a new project, and
        // with a path it is a saved one.
        const QString news = ProjectStatusCodeFor(true, 0, false, false);
        const QString saved = ProjectStatusCodeFor(true, 0, true, false);
        for (const QString& code : {news, saved}) {
            const QString text = services.StatusText(code);
            EXPECT_TRUE(text.contains(toItemPage)) << file << " " << code.toStdString() << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(add)) << file << " " << code.toStdString() << ": " << text.toStdString();
            EXPECT_LT(text.indexOf(toItemPage), text.indexOf(add)) << file << ": first the page, then the command";
        }
    }
    core::AppSettings().IdiomaArquivo.clear();
}

TEST(LanguageChange, AnUntitledProjectIsCalledUntitledWhenTheLanguageFileLacksTheName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file with no entry for the untitled name must fall back to "Untitled". A file with entry
    // 211100 must use that text with its '&' removed.
    struct Case { QString file; const char* title; } cases[] = {
        {torqa::testing::WriteLanguageFile(dir, QStringLiteral("Bare.lng"), 1033, {QStringLiteral("[lbl]"), QStringLiteral("1=x")}),
         "Untitled"},
        {torqa::testing::WriteLanguageFile(dir, QStringLiteral("Named.lng"), 1033, {QStringLiteral("[lbl]"), QStringLiteral("211100=&Nameless")}),
         "Nameless"},
    };
    for (const auto& c : cases) {
        // Fresh services for each case, so the project title of the first case cannot carry over.
        LanguageServices services;
        core::AppSettings().IdiomaArquivo = c.file;
        StartupOptions options;
        options.showSplash = false;
        auto pai = RunStartup(QString(), options);
        ASSERT_TRUE(pai);
        // The window's translation names the untitled project (as after a change of language).
        pai->TraduzirPai();
        pai->AtualizarMenuBarras();
        EXPECT_EQ(services.project.title, QString::fromUtf8(c.title));
        // The window title ends in " - " plus the project title and holds no bullet placeholder.
        EXPECT_TRUE(pai->windowTitle().endsWith(QStringLiteral(" - ") + QString::fromUtf8(c.title))) << pai->windowTitle().toStdString();
        EXPECT_FALSE(pai->windowTitle().contains(QChar(0x2022)));
    }
}
