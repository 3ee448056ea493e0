/*
 * Pure helpers behind the main window's look and layout: version texts, splash colours, window
 * placement and size in twips, the four toolbars and their bands, the menu trees, default fonts,
 * help text, the project status code and the recent-file list. Nothing here touches a window. The
 * caller passes in measurements, stored settings and lookups (font availability, texts by number)
 * and applies the results. The fixed tables are function-local statics built on first use and
 * returned by reference, so the references stay valid. Placement converts pixels and twips with
 * the values TwipsPerPixel gives.
 */
#include "shell/ShellModel.h"

#include "numeric/Numeric.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace torqa::shell {

QString VersionNumberText(int major, int minor, int revision) {
    // The minor number always takes two digits; the revision takes four and appears only when not
    // zero. (2, 5, 0) gives "2.05", and (2, 5, 37) gives "2.05.0037".
    QString text = QString::number(major) + QLatin1Char('.') +
                   QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
    if (revision != 0) text += QLatin1Char('.') + QStringLiteral("%1").arg(revision, 4, 10, QLatin1Char('0'));
    return text;
}

QString SoftwareVersionText(int major, int minor, int revision) {
    // Title and version on two lines: "<title>\nVersion 2.05".
    return QString::fromUtf8(kApplicationTitle) + QLatin1Char('\n') + QStringLiteral("Version ") +
           VersionNumberText(major, minor, revision);
}

QColor SplashGradientColour(int i, int n) {
    // t runs from 0 at i = 0 to 1 at i = n; an n of 0 or less gives t = 0 for every i.
    const double t = n > 0 ? static_cast<double>(i) / n : 0.0;
    auto channel = [](double v) { return static_cast<int>(RoundHalfEven(v)); };
    // Blue stays full while red and green fall: white (255, 255, 255) at t = 0, (178, 222, 255) at
    // t = 1.
    return QColor(channel(255 - 77 * t), channel(255 - 33 * t), 255);
}

TwipsRect ClampPlacement(TwipsRect p, const TwipsRect& wa, float tppX, float tppY) {
    // The least size is 320 by 240 pixels in twips; at 15 twips per pixel that is 4800 wide and
    // 3600 high.
    const auto minHeight = static_cast<std::int32_t>(RoundHalfEven(240.0 * tppY));
    const auto minWidth = static_cast<std::int32_t>(RoundHalfEven(320.0 * tppX));
    // Cut to the work area first, then raised to the least size, so on a work area below 320 by
    // 240 pixels the least size wins and the window overhangs.
    if (wa.height < p.height) p.height = wa.height;
    if (p.height < minHeight) p.height = minHeight;
    if (wa.width < p.width) p.width = wa.width;
    if (p.width < minWidth) p.width = minWidth;
    return KeepInsideWorkArea(p, wa);
}

TwipsRect KeepInsideWorkArea(TwipsRect p, const TwipsRect& wa) {
    // 64-bit sums: stored values come from a settings file and may be anything.
    const std::int64_t maxTop = std::int64_t(wa.top) + wa.height - p.height;
    // The lower limit comes last, so a window taller than the work area keeps its top at the
    // area's top. Example: area top 0 and height 9000, window top 8000 and height 3000: maxTop is
    // 6000, so the top becomes 6000.
    if (p.top > maxTop) p.top = static_cast<std::int32_t>(maxTop);
    if (p.top < wa.top) p.top = wa.top;
    const std::int64_t maxLeft = std::int64_t(wa.left) + wa.width - p.width;
    if (p.left > maxLeft) p.left = static_cast<std::int32_t>(maxLeft);
    if (p.left < wa.left) p.left = wa.left;
    return p;
}

QSize FittedWindowSize(QSize allowance, QSize page, QSize largest, QSize scrollBars) {
    // Example: allowance (20, 40), page (800, 600), largest (1000, 620), bars (17, 17). Wanted is
    // (820, 640); the height is cut, so the width becomes 837, which fits; the result is (837,
    // 620).
    QSize wanted = allowance + page;
    bool heightCut = wanted.height() > largest.height();
    if (heightCut) wanted.rwidth() += scrollBars.width();
    // The vertical scroll bar may be what cuts the width.
    if (wanted.width() > largest.width()) {
        wanted.rheight() += scrollBars.height();
        // The horizontal bar's height may now cut the height, which brings in the vertical bar;
        // when the height was cut already, that bar's width is in already.
        if (!heightCut && wanted.height() > largest.height()) wanted.rwidth() += scrollBars.width();
    }
    return wanted.boundedTo(largest);
}

float TwipsPerPixel(double logicalDpi) {
    // A zero, negative or NaN dpi gives 15; the negated test also catches NaN.
    if (!(logicalDpi > 0)) return 15.0f;
    // 1440 twips per inch: 96 dpi gives 15, 120 dpi gives 12.
    return static_cast<float>(1440.0 / logicalDpi);
}

// True when tppX lies nearer 15 than 12, i.e. above 13.5; exactly 13.5 gives false.
bool UseSmallLogo(float tppX) { return std::fabs(tppX - 12.0f) > std::fabs(tppX - 15.0f); }

std::array<int, 4> BandChildren(const std::array<std::int16_t, 4>& positions) {
    std::array<int, 4> children{0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // positions[i] is the band (1..4) of toolbar i + 1, and the result holds for each band its
        // toolbar, 0 for none; values outside 1..4 are ignored. {1, 1, 3, 4} gives {2, 0, 3, 4}.
        const int band = positions[i];
        if (band >= 1 && band <= 4) children[band - 1] = i + 1;  // a later toolbar takes the band over
    }
    return children;
}

bool RepairBandPositions(std::array<std::int16_t, 4>& positions) {
    const auto children = BandChildren(positions);
    // With four toolbars and four bands, no empty band means one toolbar in each. Otherwise every
    // toolbar goes back to its own band, and true tells the caller the positions changed.
    if (std::find(children.begin(), children.end(), 0) == children.end()) return false;
    positions = {1, 2, 3, 4};
    return true;
}

BandSettings ResetBandSettings(float tppX) {
    BandSettings s;
    s.positions = {1, 2, 3, 4};
    s.newRows = {false, false, true, false};
    for (int p = 0; p < 4; ++p)
        s.widthsTwips[p] = static_cast<std::int32_t>(RoundHalfEven(double(tppX) * kDefaultBandWidthsPixels[p]));
    s.visible = {true, true, true, true};
    s.captions = {false, true, false, true};
    s.iconSizes = {2, 2, 2, 2};
    return s;
}

// The leading 100 keeps three digits: 111 is visible with caption, 110 visible only, 101 caption
// only, 100 neither. The readers test only the tens and units digits, so 110 reads visible, no
// caption.
int ToolbarFlagsNumber(bool visible, bool caption) { return 100 + (visible ? 10 : 0) + (caption ? 1 : 0); }
bool FlagsNumberVisible(int flags) { return (flags / 10) % 10 != 0; }
bool FlagsNumberCaption(int flags) { return flags % 10 != 0; }

// previous holds toolbar numbers by position; visibleOrder lists the visible toolbars in their new
// order. Positions holding a visible toolbar are refilled in turn from visibleOrder, and hidden
// toolbars keep theirs. Example: previous {1, 2, 3, 4} and visibleOrder {4, 1, 3} give {4, 2, 1,
// 3}.
std::array<int, 4> MergeBandOrder(const std::array<int, 4>& previous, const std::vector<int>& visibleOrder) {
    std::array<int, 4> result = previous;
    std::size_t next = 0;
    for (int p = 0; p < 4; ++p) {
        const bool seen =
            std::find(visibleOrder.begin(), visibleOrder.end(), previous[p]) != visibleOrder.end();
        // The bound on next covers a visibleOrder shorter than the matching positions, as with a
        // repeated number in previous; the positions left over keep their old value.
        if (seen && next < visibleOrder.size()) result[p] = visibleOrder[next++];
    }
    return result;
}

// The button tables of toolbars 1 to 4, built on the first call; any other number gives the empty
// list.
const std::vector<ToolbarButtonSpec>& ToolbarButtons(int toolbar) {
    static const std::vector<ToolbarButtonSpec> padrao{
        {"Novo", "111"},       {"Abrir", "112"},   {"Salvar", "113"},  {"", ""},
        {"Imprimir", "124"},   {"Visualizar", "123"}, {"", ""},        {"Informações", "211"},
        {"", ""},              {"Copiar", "222"},  {"", ""},           {"Idioma", "581"},
        {"Opções", "591"},     {"", ""},           {"Dicas", "912"},   {"Ajuda", "911"}};
    static const std::vector<ToolbarButtonSpec> relatorios{{"Kelvo", "5211"},
                                                           {"RelatórioDados", "5212"},
                                                           {"RelatórioDrive", "5213"},
                                                           {"RelatórioPolia", "5214"},
                                                           {"RelatórioTensionamento", "5215"}};
    static const std::vector<ToolbarButtonSpec> criacao{{"Adicionar", "411"},   {"Excluir", "412"}, {"", ""},
                                                        {"Dados", "421"},       {"Transmissão", "422"},
                                                        {"", ""},               {"Status", "431"}};
    static const std::vector<ToolbarButtonSpec> navegacao{
        {"Primeiro", "5311"}, {"Anterior", "5312"}, {"Próximo", "5313"}, {"Último", "5314"}};
    static const std::vector<ToolbarButtonSpec> none;
    switch (toolbar) {
    case 1: return padrao;
    case 2: return relatorios;
    case 3: return criacao;
    case 4: return navegacao;
    default: return none;
    }
}

QString ToolbarObjectName(int toolbar) {
    switch (toolbar) {
    case 1: return QStringLiteral("ToolbarPadrão");
    case 2: return QStringLiteral("ToolbarRelatórios");
    case 3: return QStringLiteral("ToolbarCriação");
    case 4: return QStringLiteral("ToolbarNavegação");
    // Toolbar numbers outside 1..4 have no object name.
    default: return {};
    }
}

// The same number as the toolbar's item in the bars submenu of BuildTree (5130 + i).
int ToolbarTitleKey(int toolbar) { return 5130 + toolbar; }

namespace {

// Fields in order: name, menu number, shortcut, children, separator flag.
MenuSpec Item(const char* name, int mnu, const char* shortcut = "") {
    return MenuSpec{QString::fromUtf8(name), mnu, QString::fromUtf8(shortcut), {}, false};
}
// Separators carry menu number 0.
MenuSpec Sep(const char* name) { return MenuSpec{QString::fromUtf8(name), 0, {}, {}, true}; }
MenuSpec Sub(const char* name, int mnu, std::vector<MenuSpec> children) {
    return MenuSpec{QString::fromUtf8(name), mnu, {}, std::move(children), false};
}

std::vector<MenuSpec> BuildTree() {
    std::vector<MenuSpec> file{Item("MenuArquivoNovo", 111, "Ctrl+N"),
                               Item("MenuArquivoAbrir", 112, "Ctrl+O"),
                               Item("MenuArquivoSalvar", 113, "Ctrl+S"),
                               Item("MenuArquivoSalvarComo", 114),
                               Sep("MenuArquivoS1"),
                               Item("MenuArquivoConfigurarImpressora", 121),
                               Item("MenuArquivoConfigurarPágina", 122),
                               Item("MenuArquivoVisualizarImpressão", 123),
                               Item("MenuArquivoImprimir", 124, "Ctrl+P"),
                               Sep("MenuArquivoS2"),
                               Item("MenuArquivoEnviar", 131),
                               Item("MenuArquivoPropriedades", 132),
                               Sep("MenuArquivoS3")};
    // All nine history items share menu number 100; only their names tell them apart.
    for (int n = 1; n <= 9; ++n)
        file.push_back(Item(("MenuArquivoHistórico" + std::to_string(n)).c_str(), 100));
    file.push_back(Sep("MenuArquivoS4"));
    file.push_back(Item("MenuArquivoSair", 191));

    std::vector<MenuSpec> edit{Item("MenuEditarProjeto", 211), Sep("MenuEditarS1"),
                               Item("MenuEditarCopiar", 222, "Ctrl+C")};

    std::vector<MenuSpec> item{Item("MenuItemAdicionar", 411),       Item("MenuItemExcluir", 412),
                               Sep("MenuItemS1"),                    Item("MenuItemSelecionarDados", 421),
                               Item("MenuItemSelecionarModelo", 422), Sep("MenuItemS2"),
                               Item("MenuItemExibirStatus", 431, "F4")};

    std::vector<MenuSpec> bars;
    for (int i = 1; i <= 4; ++i)
        bars.push_back(Item(("MenuExibirBarra" + std::to_string(i)).c_str(), 5130 + i));
    bars.push_back(Sep("MenuExibirBarrasS1"));
    bars.push_back(Item("MenuExibirRedefinir", 5138));
    bars.push_back(Item("MenuExibirPersonalizar", 5139));

    std::vector<MenuSpec> reports;
    for (int p = 1; p <= 5; ++p)
        reports.push_back(Item(("MenuExibirRelatório" + std::to_string(p)).c_str(), 5210 + p));
    std::vector<MenuSpec> pages;
    for (int n = 1; n <= 4; ++n)
        pages.push_back(Item(("MenuExibirPágina" + std::to_string(n)).c_str(), 5310 + n));

    std::vector<MenuSpec> view{Item("MenuExibirJanela", 511),
                               Item("MenuExibirStatus", 512),
                               Sub("MenuExibirBarras", 513, bars),
                               Sep("MenuExibirS1"),
                               Sub("MenuExibirR", 521, reports),
                               Sep("MenuExibirS2"),
                               Sub("MenuExibirP", 531, pages),
                               Sep("MenuExibirS3"),
                               Item("MenuExibirIdioma", 581),
                               Item("MenuExibirOpções", 591)};

    // The web submenu's third item is a separator, as entry 3 of WebEntryAddress gives no address.
    std::vector<MenuSpec> web{Item("MenuAjudaWeb1", 951), Item("MenuAjudaWeb2", 952), Sep("MenuAjudaWeb3"),
                              Item("MenuAjudaWeb4", 9521), Item("MenuAjudaWeb5", 9524),
                              Item("MenuAjudaWeb6", 9525), Item("MenuAjudaWeb7", 9526)};
    std::vector<MenuSpec> help{Item("MenuAjudaTópicos", 911, "F1"), Item("MenuAjudaDicas", 912),
                               Sep("MenuAjudaS1"),                  Sub("MenuAjudaW", 950, web),
                               Sep("MenuAjudaS2"),                  Item("MenuAjudaSobre", 991)};

    return {Sub("MenuArquivo", 1, file), Sub("MenuEditar", 2, edit), Sub("MenuItem", 4, item),
            Sub("MenuExibir", 5, view), Sub("MenuAjuda", 9, help)};
}

}  // namespace

const std::vector<MenuSpec>& MainMenuTree() {
    // Built on the first call; every later call returns the same tree.
    static const std::vector<MenuSpec> tree = BuildTree();
    return tree;
}

const MenuSpec& StatusPopupMenu() {
    static const MenuSpec popup = Sub("MenuExibirStatusPop", 512,
                                      {Item("MenuExibirStatusOcultar", 5121), Sep("MenuExibirStatusPopS1"),
                                       Item("MenuExibirStatusPersonalizar", 5122)});
    return popup;
}

QString LastAvailableFont(const QStringList& names, const QString& current,
                          const std::function<bool(const QString&)>& available) {
    QString result = current;
    // Later names win: the result is the last available name in the list, or current when none is
    // available.
    for (const QString& name : names)
        if (available(name)) result = name;
    return result;
}

DefaultFonts DetectDefaultFonts(const QString& designFont, const std::function<bool(const QString&)>& available) {
    DefaultFonts f;
    f.defaultFontName = designFont;
    f.preferredFontName = available(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma") : designFont;
    // The titles and texts lists differ only in the order of their last two names, so with both
    // available, titles and texts get different fonts.
    const QStringList titles{QStringLiteral("Times New Roman"), QStringLiteral("Verdana"), QStringLiteral("Tahoma"),
                             QStringLiteral("Arial")};
    const QStringList texts{QStringLiteral("Times New Roman"), QStringLiteral("Verdana"), QStringLiteral("Arial"),
                            QStringLiteral("Tahoma")};
    f.report[0] = {LastAvailableFont(titles, designFont, available), true, false, 11};
    f.report[1] = {LastAvailableFont(titles, designFont, available), true, false, 9};
    f.report[2] = {LastAvailableFont(texts, designFont, available), false, false, 8};
    f.drawing = {LastAvailableFont(texts, designFont, available), false, false, 8};
    return f;
}

QString HelpTopicsText(const std::function<QString(int)>& t) {
    const QString cr(QChar(13));
    const QString bullet = QStringLiteral("\u2022  ");
    QString s;
    // Paragraphs are joined by carriage returns, with a blank line between them; t gives the text
    // of each number.
    s += cr + t(9101) + cr + cr + t(9102) + cr + cr + t(9103) + cr + cr;
    s += t(9110) + cr + QStringLiteral("1) ") + t(9111) + cr + QStringLiteral("2) ") + t(9112) + cr +
         QStringLiteral("3) ") + t(9113) + cr + QStringLiteral("4) ") + t(9114) + cr + cr;
    s += t(9120) + cr + bullet + t(9121) + cr + cr;
    s += t(9140) + cr + bullet + t(9141) + cr + cr;
    s += t(9150) + cr + bullet + t(9151);
    return s;
}

QString ProjectStatusCodeFor(bool cover, int itemCount, bool hasPath, bool modified) {
    // With no cover and items, there is no code. Otherwise the code starts at 111 (cover) or 123,
    // and a path or a modification moves it to 121 or 124. A cover with items gives 122 whatever
    // else holds.
    if (!cover && itemCount != 0) return {};
    QString code = cover ? QStringLiteral("111") : QStringLiteral("123");
    const QString second = cover ? QStringLiteral("121") : QStringLiteral("124");
    if (hasPath) code = second;
    if (modified) code = second;
    if (cover && itemCount > 0) code = QStringLiteral("122");
    return code;
}

int BandMinimumWidth(std::int32_t storedTwips, float tppX, int contentWidth, bool lastInRow, int rowWidth) {
    // 0 means no minimum: the last band in its row, an unknown tppX, or no stored width.
    if (lastInRow || tppX <= 0 || storedTwips <= 0) return 0;
    const double pixels = RoundHalfEven(double(storedTwips) / double(tppX));
    // Only a stored width between the content width and the row width counts. 3000 twips at 15 is
    // 200 pixels; with content 150 and row 800 that gives 200.
    if (pixels <= contentWidth || pixels >= rowWidth) return 0;
    return static_cast<int>(pixels);
}

namespace {

QString CanonicalPath(const QString& path) {
    const QFileInfo info(path);
    // canonicalFilePath is empty for a path that does not exist; the cleaned absolute path is used
    // then, so missing files still compare.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

bool SameFilePath(const QString& a, const QString& b) {
    // Equal texts match without touching the disk, two empty texts included; an empty text never
    // matches a non-empty one.
    if (a == b) return true;
    if (a.isEmpty() || b.isEmpty()) return false;
    return CanonicalPath(a) == CanonicalPath(b);
}

void PushRecentFile(std::array<QString, 9>& files, const QString& path) {
    // An empty path, or the path that is already first, leaves the list unchanged.
    if (path.isEmpty() || SameFilePath(files[0], path)) return;
    int k = 8;  // 0-based place of the entry that drops out
    for (int n = 1; n < 9; ++n) {
        if (SameFilePath(files[n], path)) {
            k = n;
            break;
        }
    }
    for (int n = k; n > 0; --n) files[n] = files[n - 1];
    files[0] = path;
}

QString RecentFileCaption(int n, const QString& path) {
    // Both separators count, so a path with backslashes also shows only its last part.
    const int cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    QString name = cut >= 0 ? path.mid(cut + 1) : path;
    // A doubled & shows as one & in the menu instead of marking a shortcut letter: (3,
    // "/x/a&b.tq") gives "&3 a&&b.tq".
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(n) + QLatin1Char(' ') + name;
}

}  // namespace torqa::shell
