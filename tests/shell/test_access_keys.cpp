// Access keys ("&" in a caption) are unique within every menu, in both
// language files: the menus of the main window as it builds them (menu bar,
// every menu and sub-menu, the status bar's and the toolbars' pop-up menu) and
// the menus of the other windows whose captions the language files hold.
#include "ShellTestSupport.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "shell/Pai.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>
#include <vector>

using namespace torqa;
using namespace torqa::shell;

namespace {

using torqa::testing::LanguageServices;

// The access key of a caption: the character after a single "&" ("&&" shows
// an ampersand); none when the caption has no "&". What follows a tab (the
// shortcut shown beside the caption) has none.
QChar AccessKey(const QString& caption) {
    const QString text = caption.section(QLatin1Char('\t'), 0, 0);
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

struct Menu {
    std::string name;
    QStringList captions;
};

// "key = caption, caption" for every key that two or more captions of the menu share.
std::string Clashes(const Menu& menu) {
    QMap<QChar, QStringList> byKey;
    for (const QString& caption : menu.captions)
        if (const QChar key = AccessKey(caption); !key.isNull()) byKey[key] << caption;
    std::string clashes;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            clashes += QStringLiteral("%1 = %2; ").arg(it.key(), it.value().join(QStringLiteral(", "))).toStdString();
    return clashes;
}

// The menus of the main window as shown: each menu's visible items.
void CollectMenus(QMenu* menu, const std::string& path, std::vector<Menu>& out) {
    Menu m{path, {}};
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        m.captions << a->text();
        if (a->menu()) CollectMenus(a->menu(), path + " > " + a->text().remove(QLatin1Char('&')).toStdString(), out);
    }
    out.push_back(m);
}

QString T(const char* section, int key) { return core::Translate(QString::fromLatin1(section), static_cast<long long>(key)); }
QString Bare(const QString& text) { return QString(text).remove(QLatin1Char('&')); }

// The menus of the other windows, item by item as each window builds them.
std::vector<Menu> OtherWindowsMenus() {
    // The selector's series items ("Series R&5" ...) and interval items
    // ("Interval = 1 mm", without an access key) follow the two list items.
    const auto scaleMenu = [](int standard, int commercial) {
        QStringList captions{T("mnu", standard), T("mnu", commercial)};
        for (const char* series : {"R&5", "R&10", "R&20", "R&40", "R&80"})
            captions << T("mnu", 4211) + QLatin1Char(' ') + QLatin1String(series);
        for (int i = 0; i < 5; ++i) captions << T("mnu", 4212) + QStringLiteral(" = 1 mm");
        return captions;
    };
    // The component menu's colour items: "Select Component" without its "&",
    // " - " and the colour's label (dimension and background colours for the
    // gauge or the empty drawing, line and fill colours for a part).
    const auto componentMenu = [](int first, int second) {
        const QString select = T("mnu", 420);
        return QStringList{select + QStringLiteral(" - ") + QStringLiteral("Driver pulley"),
                           Bare(select) + QStringLiteral(" - ") + T("lbl", first),
                           Bare(select) + QStringLiteral(" - ") + T("lbl", second),
                           Bare(select) + QStringLiteral(" - ") + T("lbl", 594303),
                           T("mnu", 4201), T("mnu", 4202), T("mnu", 591), T("mnu", 4203)};
    };
    return {
        {"print preview pop-up",
         {T("mnu", 1231), T("mnu", 1232), T("mnu", 1233), T("mnu", 1234), T("mnu", 1235), T("mnu", 1236),
          T("mnu", 122), T("mnu", 121), T("mnu", 124)}},
        {"selector component pop-up (a part)", componentMenu(594301, 594302)},
        {"selector component pop-up (gauge or empty drawing)", componentMenu(594310, 594320)},
        {"selector status pop-up", {T("mnu", 4204), T("mnu", 4205)}},
        {"selector profile scale", {T("mnu", 4206)}},
        {"selector length scale", scaleMenu(4207, 4208)},
        {"selector diameter scales", scaleMenu(4209, 4210)},
        {"selector angle scale", {T("mnu", 4213), T("mnu", 4212) + QStringLiteral(" = 15°")}},
        {"history list drop-down", {T("mnu", 2111), T("mnu", 2112), T("mnu", 2113), T("mnu", 9)}},
        {"page setup orientation pop-up", {T("opt", 121151), T("opt", 121152)}},
    };
}

class AccessKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessKeys, AreUniqueWithinEveryMenu) {
    LanguageServices services;
    core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_BIN_DIR "/Languages/") + QString::fromUtf8(GetParam());
    ASSERT_TRUE(core::IsValidLanguageFile(core::AppSettings().IdiomaArquivo, true));
    // Every recent-file item shows.
    for (int n = 1; n <= 9; ++n) core::AppSettings().RecentFiles[n - 1] = QStringLiteral("/p/Project %1.tqa").arg(n);
    core::AppSettings().FileCount = 9;
    StartupOptions options;
    options.showSplash = false;
    auto pai = RunStartup(QString(), options);
    ASSERT_TRUE(pai);
    pai->AtualizarMenuBarras();

    std::vector<Menu> menus;
    Menu bar{"menu bar", {}};
    for (QAction* a : pai->menuBar()->actions()) {
        bar.captions << a->text();
        if (a->menu()) CollectMenus(a->menu(), a->text().remove(QLatin1Char('&')).toStdString(), menus);
    }
    menus.push_back(bar);
    CollectMenus(pai->Menu(QStringLiteral("MenuExibirStatusPop")), "status bar pop-up", menus);
    const std::size_t mainMenus = menus.size();
    for (Menu& m : OtherWindowsMenus()) menus.push_back(m);

    EXPECT_GE(mainMenus, 10u) << "menu bar, five menus, toolbars, report, go to, web, status pop-up";
    for (const Menu& m : menus) {
        int keys = 0;
        for (const QString& caption : m.captions) {
            EXPECT_FALSE(caption.contains(QChar(0x2022))) << m.name << ": a text is missing";
            if (!AccessKey(caption).isNull()) ++keys;
        }
        EXPECT_GT(keys, 0) << m.name << " has no access key at all";
        EXPECT_EQ(Clashes(m), "") << GetParam() << ", " << m.name;
    }
    core::AppSettings().IdiomaArquivo.clear();
    core::AppSettings().RecentFiles = {};
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessKeys, ::testing::Values("English.lng", "Portugues.lng"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

TEST(AccessKeys, TheKeyIsTheCharacterAfterASingleAmpersand) {
    struct Case { const char* caption; QChar key; } cases[] = {
        {"&File", u'F'}, {"Sa&ir", u'I'}, {"Zoom to &100%", u'1'}, {"Tom && &Jerry", u'J'},
        {"Tom && Jerry", QChar()}, {"Plain", QChar()}, {"&Next Item\t     &PgDn", u'N'}, {"Ú&ltimo item", u'L'},
        {"Pró&ximo", u'X'}, {"Trailing &", QChar()},
    };
    for (const Case& c : cases) EXPECT_EQ(AccessKey(QString::fromUtf8(c.caption)), c.key) << c.caption;
}

}  // namespace
