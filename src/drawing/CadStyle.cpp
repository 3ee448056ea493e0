#include "drawing/CadStyle.h"

#include "core/Settings.h"
#include "numeric/Numeric.h"

#include <QFont>
#include <QGuiApplication>

#include <cmath>
#include <optional>

namespace torqa::drawing {
namespace {

constexpr int kCadTermosLength = 39;
constexpr int kColourFieldLength = 8;
constexpr int kColourClassCount = 8;
constexpr int kLargestFontSize = 2048;
constexpr float kDefaultTwipsPerPixel = 15.0f;

const StatusIconSource* g_iconSource = nullptr;
std::optional<CadFont> g_defaultFont;

// A digit read as a flag: "0" false, any other digit true; anything else fails.
std::optional<bool> DigitFlag(const QString& text, int position) {
    if (text.size() < position) return std::nullopt;
    const QChar c = text.at(position - 1);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return c != QLatin1Char('0');
}

// An icon size digit 1, 2 or 3; anything else fails.
std::optional<int> SizeDigit(const QString& text, int position) {
    if (text.size() < position) return std::nullopt;
    const QChar c = text.at(position - 1);
    if (c < QLatin1Char('1') || c > QLatin1Char('3')) return std::nullopt;
    return c.digitValue();
}

float TwipsPerPixel(float value) { return value > 0 ? value : kDefaultTwipsPerPixel; }

// Steps 2 to 6: false at the first setting that cannot be applied.
bool ApplySettings(Surface& surface, TextMeasurer& measureLabel) {
    core::Settings& s = core::AppSettings();
    CadStyle& style = CurrentCadStyle();

    if (!DigitFlag(s.CadStatus, 1)) return false;
    const std::optional<int> barSize = SizeDigit(s.CadStatus, 2);
    if (!barSize) return false;
    style.StatusBarIcons = *barSize;
    style.StatusBarHeight = float(StatusIconSize(*barSize) + 4) * TwipsPerPixel(s.TwipsPerPixelY);

    const std::optional<bool> icons = DigitFlag(s.CadAvisos, 1);
    if (!icons) return false;
    style.DrawStatusIcons = *icons;
    const std::optional<int> iconSize = SizeDigit(s.CadAvisos, 2);
    if (!iconSize) return false;
    style.DrawingStatusIcons = *iconSize;
    style.StatusIconWidth = style.DrawStatusIcons ? float(StatusIconSize(*iconSize)) : 0.0f;
    style.StatusIconHeight = style.StatusIconWidth;

    if (s.CadFonteNome.trimmed().isEmpty()) return false;
    if (s.CadFonteTamanho < 1 || s.CadFonteTamanho > kLargestFontSize) return false;
    const CadFont font{s.CadFonteNome, s.CadFonteNegrito, s.CadFonteItalico, s.CadFonteTamanho};
    measureLabel.SetFont(font);
    surface.SetFont(font);

    // The colour texts are read field by field: a field that is not a colour
    // takes that class's default colour.
    const struct {
        const QString& text;
        const QString& defaults;
        std::array<Colour, 9>& table;
    } tables[] = {{s.CadLinhas, core::kDefaultCadLinhas, style.LineColours},
                  {s.CadCorpos, core::kDefaultCadCorpos, style.FillColours},
                  {s.CadTextos, core::kDefaultCadTextos, style.TextColours}};
    for (const auto& t : tables)
        for (int i = 1; i <= kColourClassCount; ++i)
            t.table[i] = ColourField(t.text, i).value_or(*ColourField(t.defaults, i));

    if (s.CadTermos.size() != kCadTermosLength) s.CadTermos = core::kDefaultCadTermos;
    for (QChar& c : s.CadTermos)
        c = (c >= QLatin1Char('1') && c <= QLatin1Char('9')) ? QLatin1Char('1') : QLatin1Char('0');
    return true;
}

void RestoreDefaults() {
    core::Settings& s = core::AppSettings();
    const CadFont font = DefaultCadFont();
    s.CadStatus = core::kDefaultCadStatus;
    s.CadAvisos = core::kDefaultCadAvisos;
    s.CadLuz = true;
    s.CadFonteNome = font.name;
    s.CadFonteNegrito = font.bold;
    s.CadFonteItalico = font.italic;
    s.CadFonteTamanho = static_cast<std::int16_t>(font.size);
    s.CadLinhas = core::kDefaultCadLinhas;
    s.CadCorpos = core::kDefaultCadCorpos;
    s.CadTextos = core::kDefaultCadTextos;
    s.CadTermos = core::kDefaultCadTermos;
}

}  // namespace

// Colour field i (1-based) of a colour text: the digits there, a last field
// that is only partly present read as far as it goes; none when the field is
// missing, holds anything but digits or is not a colour.
std::optional<Colour> ColourField(const QString& text, int index) {
    const QString field = text.mid((index - 1) * kColourFieldLength, kColourFieldLength);
    if (field.isEmpty()) return std::nullopt;
    for (QChar c : field)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const qlonglong value = field.toLongLong();
    if (value > 16777215) return std::nullopt;
    return static_cast<Colour>(value);
}

CadStyle& CurrentCadStyle() {
    static CadStyle style;
    return style;
}

bool& DrawingBusyFlag() {
    static bool busy = false;
    return busy;
}

CadFont DefaultCadFont() {
    CadFont font;
    if (g_defaultFont) font = *g_defaultFont;
    else if (QCoreApplication::instance() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        font.name = QGuiApplication::font().family();
    // The defaults must always apply, so the font always has a name and a size.
    if (font.name.trimmed().isEmpty()) font.name = QStringLiteral("Sans Serif");
    if (font.size < 1 || font.size > kLargestFontSize) font.size = 8;
    return font;
}

void SetDefaultCadFont(const CadFont& font) { g_defaultFont = font; }

CadFont CadFontFromLabel(const QString& family, bool bold, bool italic, double pointSize) {
    const double size = torqa::RoundHalfEven(pointSize);
    return {family, bold, italic, std::isfinite(size) && size >= 1 && size <= kLargestFontSize ? int(size) : 8};
}

void SetStatusIconSource(const StatusIconSource* source) { g_iconSource = source; }

int StatusIconSize(int sizeDigit) {
    switch (sizeDigit) {
    case 1: return 16;
    case 3: return 32;
    default: return 24;
    }
}

QImage StatusIconPicture(int sizeDigit, const QString& key) {
    if (g_iconSource) return g_iconSource->Picture(sizeDigit, key);
    return {};
}

void ApplyCadStyle(Surface& surface, TextMeasurer& measureLabel) {
    if (!ApplySettings(surface, measureLabel)) {
        RestoreDefaults();
        // The defaults are valid by construction, so this second run applies them.
        const bool applied = ApplySettings(surface, measureLabel);
        Q_ASSERT(applied);
        (void)applied;
    }
    DrawingBusyFlag() = false;
}

bool CadTermo(int n) {
    const QString& flags = core::AppSettings().CadTermos;
    return n >= 1 && n <= flags.size() && flags.at(n - 1) == QLatin1Char('1');
}

QString DrawingSettingsFingerprint() {
    // The parts are separated by a character no setting holds, so that a change
    // of one part can never be mistaken for a change of its neighbour.
    const core::Settings& s = core::AppSettings();
    const QChar separator(0x1F);
    const QStringList parts{s.CadTermos,
                            s.CadTextos,
                            s.CadCorpos,
                            s.CadLinhas,
                            s.CadLuz ? QStringLiteral("1") : QStringLiteral("0"),
                            s.CadFonteNome,
                            s.CadFonteNegrito ? QStringLiteral("1") : QStringLiteral("0"),
                            s.CadFonteItalico ? QStringLiteral("1") : QStringLiteral("0"),
                            QString::number(s.CadFonteTamanho)};
    return parts.join(separator);
}

}  // namespace torqa::drawing
