/*
 * Computes the drawing-page sizes, prepares labels when a page loads and lays the user's report
 * style over a page model. ApplyReportStyle parses the two style settings and then styles each
 * control by its kind. Labels go through StyleLabel, which takes the font from the settings or
 * writes the default font back into them, refits the label and re-centres it on its anchor. A
 * label keeps its top unless PrepareReportLabels has given it an anchor.
 */
#include "reports/ReportStyle.h"

#include "core/Settings.h"
#include "numeric/Numeric.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace torqa::reports {

namespace {

constexpr std::array<bool, 7> kDefaultShown{false, true, true, true, true, true, false};
constexpr std::array<RgbNumber, 7> kDefaultColours{14811135, 5243040, 10506240, 0, 8404992, 8404992, 8404992};

// Paper rows: usable width and height in millimetres.
constexpr std::array<std::pair<int, int>, 10> kPaperRows{{
    {187, 274},    // ISO A4
    {274, 380},    // ISO A3
    {380, 544},    // ISO A2
    {544, 780},    // ISO A1
    {780, 1120},   // ISO A0
    {191, 254},    // ANSI A
    {254, 390},    // ANSI B
    {390, 512},    // ANSI C
    {512, 800},    // ANSI D
    {800, 1050},   // ANSI E
}};

// A user's logo may take at most this many pixels (64 MB at 32 bits a pixel).
constexpr qint64 kLogoPixelLimit = 16LL * 1024 * 1024;

}  // namespace

ReportStyleValues DefaultReportStyle() {
    ReportStyleValues v;
    v.shown = kDefaultShown;
    v.colours = kDefaultColours;
    return v;
}

ReportStyleValues ParseReportStyle(const QString& components, const QString& colours) {
    ReportStyleValues v = DefaultReportStyle();
    // Each component is read on its own. For example, components "01" set only flags 1 and 2, and
    // a sixteen-digit colours text can set only colours 1 and 2, so components 3 to 7 keep their
    // defaults.
    for (int k = 0; k < 7; ++k) {
        if (k < components.size()) {
            const QChar c = components[k];
            if (c == QLatin1Char('0')) v.shown[k] = false;
            else if (c == QLatin1Char('1')) v.shown[k] = true;
        }
        // Colour k is read from characters 8k to 8k+7; past the end of the text, mid gives a short
        // or empty group, which is skipped.
        const QString group = colours.mid(k * 8, 8);
        if (group.size() != 8) continue;
        bool digits = true;
        for (QChar c : group) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digits) continue;
        const long long n = group.toLongLong();
        if (n <= kWhite) v.colours[k] = static_cast<RgbNumber>(n);
    }
    return v;
}

int TextClassOfTag(const QString& tag) {
    if (tag.size() == 2) return 1;
    if (tag.size() == 3) return 2;
    return 3;
}

double DesignLabelHeight(int textClass) {
    switch (textClass) {
    case 1: return 240;
    case 2: return 210;
    default: return 180;
    }
}

std::int64_t LabelAnchor(double top, double height) {
    // For example, top 100 and height 240 give 10 x 220 = 2200.
    return static_cast<std::int64_t>(RoundHalfEven(10.0 * (top + height / 2.0)));
}

std::pair<int, int> UsablePaperMillimetres(int row) {
    // Row 0 and row 11 both read as row 1, ISO A4.
    if (row < 1 || row > 10) row = 1;
    return kPaperRows[row - 1];
}

float OnPageGrid(float twips) {
    // For example, 10601.6 gives (10601.6 - 45) / 120 = 87.97, so n = 88 and the result is 10605.
    const float quotient = (twips - 45.0f) / 120.0f;
    const float n = std::nearbyint(quotient);
    return 120.0f * n + 45.0f;
}

PageSizeTwips DrawingPageSize(int row, int orientation) {
    const auto [wmm, hmm] = UsablePaperMillimetres(row);
    // Millimetres become twips at 1440 / 25.4 per millimetre. Row 1 in portrait, 187 x 274 mm, is
    // about 10601.6 x 15533.9 twips, which the grid turns into 10605 x 15525.
    float w = static_cast<float>(wmm * 56.69291338582678);
    float h = static_cast<float>(hmm * 56.69291338582678);
    if (orientation == 2) std::swap(w, h);
    return {OnPageGrid(w), OnPageGrid(h)};
}

bool SizeCadReportPage(ReportPageModel& page, const core::Settings& settings) {
    const PageSizeTwips size = DrawingPageSize(settings.RelatCadTamanho, settings.RelatCadOrientacao);
    if (page.width == size.width && page.height == size.height) return false;
    page.width = size.width;
    page.height = size.height;
    // Only the background shape is stretched; every other control keeps its position, even when
    // the page shrinks.
    if (ReportControl* fundo = page.Find(QStringLiteral("ShapeFundo"))) {
        fundo->left = 0;
        fundo->top = 0;
        fundo->width = page.width;
        fundo->height = page.height;
    }
    return true;
}

void PrepareReportLabels(ReportPageModel& page, TwipsPerPixel tpp) {
    for (ReportControl& c : page.Controls()) {
        if (c.kind == ControlKind::Label) {
            // The anchor is the label's vertical centre, kept so that StyleLabel can hold that
            // centre when a new font changes the height.
            c.anchor = LabelAnchor(c.top, c.height);
            c.hasAnchor = true;
            c.accessKeys = false;
        } else if (c.IsVerticalLine()) {
            // tpp.y is one screen pixel in twips, for example 15.
            c.y2 += tpp.y;
        }
    }
}

QImage LoadLogoPicture(const QString& path) {
    if (path.isEmpty()) return {};
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf")) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format().toLower();
    // The format is taken from the reader, not the suffix, so a metafile with another suffix is
    // refused here too; an unrecognised file gives an empty format.
    if (format.isEmpty() || format == "wmf" || format == "emf") return {};
    const QSize size = reader.size();
    // The limit is inclusive: 4096 x 4096 = 16777216 pixels passes, but 4097 x 4096 does not.
    if (size.isValid() && qint64(size.width()) * size.height() > kLogoPixelLimit) return {};
    // Only SVG may report no size before it is read.
    if (!size.isValid() && format != "svg" && format != "svgz") return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

bool FontCanBeApplied(const QString& family, int pointSize, const std::function<bool(const QString&)>& installed) {
    if (family.trimmed().isEmpty() || pointSize <= 0) return false;
    // With no installed test, only the family and the size are checked.
    return !installed || installed(family);
}

namespace {

QFont FontOf(const QString& family, bool bold, bool italic, double points) {
    QFont f(family);
    f.setBold(bold);
    f.setItalic(italic);
    f.setPointSizeF(points > 0 ? points : 8.0);
    return f;
}

void StyleLabel(ReportControl& label, core::Settings& s, const ReportStyleValues& style,
                const StyleEnvironment& env) {
    const int c = TextClassOfTag(label.tag);
    const int i = c - 1;
    // The label takes the colour of component class + 1: class 1 the main title, class 2 the topic
    // titles and class 3 the texts.
    label.textColour = style.Colour(c + 1);
    const double oldHeight = label.height;
    if (!FontCanBeApplied(s.RelatFonteNome[i], s.RelatFonteTamanho[i], env.fontInstalled)) {
        // The default report font of the class takes the place of the settings,
        // which keep it: the options dialog shows it and it is saved at exit.
        const QFont& d = env.defaultFonts[i];
        s.RelatFonteNome[i] = d.family();
        s.RelatFonteNegrito[i] = d.bold();
        s.RelatFonteItalico[i] = d.italic();
        s.RelatFonteTamanho[i] = static_cast<std::int16_t>(RoundHalfEven(d.pointSizeF() > 0 ? d.pointSizeF() : 8.0));
    }
    label.font = FontOf(s.RelatFonteNome[i], s.RelatFonteNegrito[i], s.RelatFonteItalico[i], s.RelatFonteTamanho[i]);
    FitLabel(label, env.tpp);
    // For example, anchor 2200 and a new height of 210 give top 220 - 105 = 115, which keeps the
    // centre at 220.
    if (!label.wordWrap && label.hasAnchor && label.height != oldHeight)
        label.top = static_cast<double>(label.anchor) / 10.0 - label.height / 2.0;
}

}  // namespace

void ApplyReportStyle(ReportPageModel& page, core::Settings& settings, const StyleEnvironment& env) {
    const ReportStyleValues style = ParseReportStyle(settings.RelatComponentes, settings.RelatCores);
    for (ReportControl& c : page.Controls()) {
        if (c.kind != ControlKind::Label) continue;
        // Each label's visibility is kept in formerlyVisible and the label is hidden while the
        // page is styled; the last loop restores it and clears the mark.
        c.formerlyVisible = c.visible;
        c.visible = false;
    }
    for (ReportControl& c : page.Controls()) {
        switch (c.kind) {
        case ControlKind::Image:
            if (c.name == QLatin1String("ImageLogo"))
                c.picture = settings.RelatLogotipo ? (env.loadLogo ? env.loadLogo(settings.RelatImagem) : QImage())
                                                   : env.productLogo;
            break;
        case ControlKind::Label: StyleLabel(c, settings, style, env); break;
        case ControlKind::Line:
            // Lines tagged "1" lose their border when the current item number is 0, whatever flag
            // 5 says.
            if (env.currentItemNumber == 0 && c.tag == QLatin1String("1"))
                c.border = false;
            else
                c.border = style.Shown(kGridLines);
            c.borderColour = style.Colour(kGridLines);
            break;
        case ControlKind::Shape:
            if (c.name == QLatin1String("ShapeFundo")) {
                c.visible = style.Shown(kBackground);
                c.filled = true;
                c.fillColour = style.Colour(kBackground);
                c.border = false;
            } else if (c.name == QLatin1String("ShapeLogo")) {
                c.border = style.Shown(kLogoFrame);
                c.borderColour = style.Colour(kLogoFrame);
            } else {
                c.border = style.Shown(kPictureFrames);
                c.borderColour = style.Colour(kPictureFrames);
            }
            break;
        }
    }
    for (ReportControl& c : page.Controls()) {
        if (c.kind != ControlKind::Label) continue;
        c.visible = c.formerlyVisible;
        c.formerlyVisible = false;
    }
}

}  // namespace torqa::reports
