/*
 * Converts between the process-wide settings and the value structs the options window edits, and
 * holds the window's small pure helpers. Many settings pack several values into one text: one
 * digit per position, or eight-digit colour groups. The Load functions read these texts and keep a
 * struct default wherever a character or group is missing or out of range. The Store functions
 * write the values back, padding short texts from the core defaults before replacing characters in
 * place. Font and colour tags are the text forms that loading, storing and the defaults share.
 * UnitListLabels alone edits the shared settings for a moment and then restores them.
 */
#include "options/OptionsModel.h"

#include "core/Units.h"
#include "numeric/Numeric.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>
#include <vector>

namespace torqa::options {

namespace {

using core::Settings;

// Character i (1-based) of a text as a digit 0..9; nothing when missing or not a digit.
int DigitAt(const QString& text, int i) {
    // Gives -1 for positions outside 1..size and for any non-digit, so callers can tell a missing
    // character from a real 0; e.g. DigitAt("12", 3) and DigitAt("1x", 2) both give -1.
    if (i < 1 || i > text.size()) return -1;
    const QChar c = text.at(i - 1);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.digitValue() : -1;
}

// A list entry from a setting counted from 1; `fallback` when the entry does not exist.
int EntryOf(int value, int entries, int fallback) { return value >= 1 && value <= entries ? value - 1 : fallback; }

// Builds the character '0' + d; callers pass values 0..9, such as a list entry plus one or a flag.
QChar DigitChar(int d) { return QChar(QLatin1Char(static_cast<char>('0' + d))); }

// Replaces character i (1-based) of a text in place, padding a short text from `defaults` first.
void SetCharAt(QString& text, int i, QChar c, const QString& defaults) {
    // First appends the tail of `defaults` from the current length on. If that is still too short,
    // pads with '0' up to i so that index i - 1 exists. E.g. text "12", i = 5, defaults "3456789"
    // gives "1256789", then character 5 is replaced.
    if (text.size() < i) text += defaults.mid(text.size());
    if (text.size() < i) text = text.leftJustified(i, QLatin1Char('0'));
    text[i - 1] = c;
}

// Writes a colour as exactly eight zero-padded decimal digits, the width of one colour group; e.g.
// 255 becomes "00000255". ColourTagValue keeps values within 0..16777215, which fits in eight
// digits.
QString Padded8(std::int32_t colour) { return QStringLiteral("%1").arg(colour, 8, 10, QLatin1Char('0')); }

// A two-digit status text ("1" or "0", then the icon size 1..3).
std::int16_t WholePoints(double size) {
    // Rounds with halves to even and gives 0 for results outside 0..32767. NaN also gives 0,
    // because the negated comparison fails for it. E.g. 10.5 becomes 10 and 11.5 becomes 12.
    const double r = RoundHalfEven(size);
    if (!(r >= 0 && r <= 32767)) return 0;
    return static_cast<std::int16_t>(r);
}

}  // namespace

// ---- units ---------------------------------------------------------------------------

int UnitCount(int quantity) {
    // Quantities outside 1..kQuantityCount have no units. Otherwise the count is the digit at that
    // position of core::kUnitCountPerQuantity.
    if (quantity < 1 || quantity > kQuantityCount) return 0;
    return core::kUnitCountPerQuantity.at(quantity - 1).digitValue();
}

QStringList UnitListLabels(int quantity) {
    QStringList labels;
    const int n = UnitCount(quantity);
    if (n == 0) return labels;
    // Works on the live settings by reference. Each unit digit is written in turn so that
    // UnitLabel, which reads the setting, returns that unit's label. `kept` puts the original text
    // back afterwards.
    QString& units = core::AppSettings().UnidadesMedida;
    const QString kept = units;
    // A text too short to hold position `quantity` is padded with '1' so the index write is valid;
    // `kept` still restores the short original.
    if (units.size() < quantity) units = units.leftJustified(kQuantityCount, QLatin1Char('1'));
    for (int u = 1; u <= n; ++u) {
        units[quantity - 1] = DigitChar(u);
        labels << core::UnitLabel(static_cast<std::int16_t>(quantity));
    }
    units = kept;
    return labels;
}

// The mean rounds halves to even; e.g. nine rows of 4 and one row of 9 sum to 45, and 4.5 gives 4.
int CommonDigits(const std::array<int, kQuantityCount>& digits) {
    int sum = 0;
    for (int d : digits) sum += d;
    return static_cast<int>(RoundHalfEven(static_cast<double>(sum) / kQuantityCount));
}

// ---- tags ----------------------------------------------------------------------------------

QString FontTag(const FontValue& font) {
    // E.g. a bold, non-italic 10.5-point font named "Sans" gives "1000010Sans": 10.5 rounds to 10.
    // A size outside WholePoints' range is written as 00000.
    return QString(font.bold ? QLatin1Char('1') : QLatin1Char('0')) + (font.italic ? QLatin1Char('1') : QLatin1Char('0')) +
           QStringLiteral("%1").arg(WholePoints(font.size), 5, 10, QLatin1Char('0')) + font.name;
}

FontValue ReadFontTag(const QString& tag) {
    FontValue f;
    // Digits 1..9 read as true. A 0, a missing character or a non-digit reads as false, because
    // DigitAt returns -1 for the last two.
    f.bold = DigitAt(tag, 1) > 0;
    f.italic = DigitAt(tag, 2) > 0;
    // mid(2, 5) takes characters 3 to 7. A size that does not parse or is not positive becomes 0,
    // which DefaultUnusableReportFonts treats as unusable. The name is empty for tags of seven
    // characters or fewer.
    const auto size = ParseWholeNumber(tag.mid(2, 5).toStdString());
    f.size = size && *size > 0 ? *size : 0;
    f.name = tag.mid(7);
    return f;
}

std::int32_t ColourTagValue(const QString& tag) {
    // An unparsable tag gives 0. Otherwise the value is rounded halves to even, and results
    // outside 0..16777215, NaN included, also give 0.
    const auto v = ParseWholeNumber(tag.toStdString());
    if (!v) return 0;
    const double r = RoundHalfEven(*v);
    if (!(r >= 0 && r <= 16777215)) return 0;
    return static_cast<std::int32_t>(r);
}

QString ColourGroup(const QString& colours, int index, const QString& defaults) {
    // Group `index` starts at offset (index - 1) * 8; e.g. index 3 reads characters 17 to 24. It
    // is accepted only if all eight characters are decimal digits and the value is at most
    // 16777215. Otherwise the same slice of `defaults` is returned.
    const QString group = colours.mid((index - 1) * 8, 8);
    bool ok = group.size() == 8;
    for (QChar c : group) ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (ok && group.toLongLong() <= 16777215) return group;
    return defaults.mid((index - 1) * 8, 8);
}

// ---- loading ------------------------------------------------------------------------------

GeneralValues LoadGeneral(const Settings& s) {
    GeneralValues v;
    v.dicas = s.DicaDoDia;
    v.ajusteJanela = s.MainWindowAutoFit;
    // A FileCount outside 0..9 keeps the struct default of 5.
    if (s.FileCount >= 0 && s.FileCount <= 9) v.historico = s.FileCount;
    for (int k = 0; k < 4; ++k) {
        v.barra[k] = s.BandVisible[k];
        v.titulo[k] = s.BandCaptions[k];
        // Icon sizes are stored 1-based, so EntryOf turns 1..3 into entries 0..2. Any other stored
        // value, such as 0 or 4, keeps the struct default of 1.
        v.icone[k] = EntryOf(s.BandIconSizes[k], kIconSizeEntries, v.icone[k]);
    }
    v.barraStatus = s.BarraStatusPai;
    v.statusIcone = EntryOf(s.BarraStatusIcones, kIconSizeEntries, v.statusIcone);
    v.guias = s.GuiasComIcones;
    v.guiasIcone = EntryOf(s.GuiasIcones, kIconSizeEntries, v.guiasIcone);
    v.campos = s.CamposComIcones;
    return v;
}

UnitsValues LoadUnits(const Settings& s) {
    // Digit counts keep DefaultUnits' value unless the stored digit is 1..9. Every unit entry,
    // though, is overwritten: an invalid or too-large digit gives entry 0, not the default unit.
    UnitsValues v = DefaultUnits();
    for (int q = 1; q <= kQuantityCount; ++q) {
        v.unit[q - 1] = EntryOf(DigitAt(s.UnidadesMedida, q), UnitCount(q), 0);
        const int d = DigitAt(s.AlgarismosSig, q);
        if (d >= 1 && d <= 9) v.digits[q - 1] = d;
    }
    return v;
}

ReportsValues LoadReports(const Settings& s) {
    ReportsValues v;
    for (int i = 1; i <= kReportRows; ++i) {
        v.colourTags[i - 1] = ColourGroup(s.RelatCores, i, core::kDefaultRelatCores);
        const int d = DigitAt(s.RelatComponentes, i);
        // Only 0 or 1 is taken. Any other character, or a missing one, falls back to the same
        // position of the default component text.
        v.components[i - 1] = d == 0 || d == 1 ? d : DigitAt(core::kDefaultRelatComponentes, i);
    }
    // Each tag is built from the four separate font settings. A missing name or zero size passes
    // through here and is repaired by DefaultUnusableReportFonts.
    for (int c = 0; c < kFontClasses; ++c)
        v.fontTags[c] = FontTag({s.RelatFonteNome[c], s.RelatFonteNegrito[c], s.RelatFonteItalico[c],
                                 static_cast<double>(s.RelatFonteTamanho[c])});
    v.logoPath = s.RelatImagem;
    v.logo = s.RelatLogotipo;
    // A paper size of 1..kPaperSizes becomes entry 0..9 and an orientation of 1..2 becomes 0..1;
    // anything else gives entry 0.
    v.paperSize = EntryOf(s.RelatCadTamanho, kPaperSizes, 0);
    v.orientation = EntryOf(s.RelatCadOrientacao, 2, 0);
    return v;
}

void DefaultUnusableReportFonts(ReportsValues& v, const std::array<FontValue, kFontClasses>& defaultFonts) {
    for (int c = 0; c < kFontClasses; ++c) {
        const FontValue f = ReadFontTag(v.fontTags[c]);
        // The tag is replaced when its name is blank after trimming or its size is not positive,
        // including the 0 that ReadFontTag gives for an unparsable size.
        if (f.name.trimmed().isEmpty() || !(f.size > 0)) v.fontTags[c] = FontTag(defaultFonts[c]);
    }
}

DrawingValues LoadDrawing(const Settings& s) {
    DrawingValues v;
    // A status text holds the on/off flag, then the 1-based icon size. A flag other than 0 or 1,
    // or a size outside 1..3, keeps the struct default; e.g. "13" gives check true and entry 2.
    auto status = [](const QString& text, bool& check, int& entry) {
        const int on = DigitAt(text, 1);
        if (on == 0 || on == 1) check = on == 1;
        entry = EntryOf(DigitAt(text, 2), kIconSizeEntries, entry);
    };
    status(s.CadAvisos, v.avisos, v.avisosSize);
    status(s.CadStatus, v.status, v.statusSize);
    v.light = s.CadLuz;
    v.font = {s.CadFonteNome, s.CadFonteNegrito, s.CadFonteItalico, static_cast<double>(s.CadFonteTamanho)};
    const std::array<const QString*, kCadColourRows> texts{&s.CadLinhas, &s.CadCorpos, &s.CadTextos};
    const std::array<const QString*, kCadColourRows> defaults{&core::kDefaultCadLinhas, &core::kDefaultCadCorpos,
                                                              &core::kDefaultCadTextos};
    // Each row's text is cut into kCadClasses groups, and each group is checked by ColourGroup
    // against the same row's default text.
    for (int row = 0; row < kCadColourRows; ++row)
        for (int j = 1; j <= kCadClasses; ++j) v.colourTags[row][j - 1] = ColourGroup(*texts[row], j, *defaults[row]);
    for (int i = 1; i <= kCadTermCount; ++i) {
        const int d = DigitAt(s.CadTermos, i);
        // Any digit counts, with 1 as true and every other digit as false. Only a missing or
        // non-digit character falls back to the default text at position i.
        v.terms[i - 1] = d >= 0 ? d == 1 : DigitAt(core::kDefaultCadTermos, i) == 1;
    }
    return v;
}

OptionValues LoadOptionValues(const Settings& s) {
    return {LoadGeneral(s), LoadUnits(s), LoadReports(s), LoadDrawing(s)};
}

// ---- storing -------------------------------------------------------------------------------

void StoreGeneral(const GeneralValues& v, Settings& s) {
    s.DicaDoDia = v.dicas;
    s.MainWindowAutoFit = v.ajusteJanela;
    // Nothing is range-checked on the way back. Entries from 0 become 1-based by adding one, the
    // inverse of EntryOf in LoadGeneral.
    s.FileCount = static_cast<std::int16_t>(v.historico);
    for (int k = 0; k < 4; ++k) {
        s.BandVisible[k] = v.barra[k];
        s.BandCaptions[k] = v.titulo[k];
        s.BandIconSizes[k] = static_cast<std::int16_t>(v.icone[k] + 1);
    }
    s.BarraStatusPai = v.barraStatus;
    s.BarraStatusIcones = static_cast<std::int16_t>(v.statusIcone + 1);
    s.GuiasComIcones = v.guias;
    s.GuiasIcones = static_cast<std::int16_t>(v.guiasIcone + 1);
    s.CamposComIcones = v.campos;
}

void StoreUnits(const UnitsValues& v, Settings& s) {
    for (int q = 1; q <= kQuantityCount; ++q) {
        // SetCharAt replaces only positions 1..kQuantityCount, so any longer tail of the setting
        // stays. The unit entry becomes a digit again by adding one.
        SetCharAt(s.UnidadesMedida, q, DigitChar(v.unit[q - 1] + 1), core::kDefaultUnidadesMedida);
        SetCharAt(s.AlgarismosSig, q, DigitChar(v.digits[q - 1]), core::kDefaultAlgarismosSig);
    }
}

void StoreReports(const ReportsValues& v, Settings& s) {
    for (int i = 1; i <= kReportRows; ++i) {
        // Appends the missing part of the default colour text up to the end of group i, so
        // replace() always has eight characters to overwrite. A longer setting keeps its later
        // characters. A tag that does not parse is stored as "00000000".
        if (s.RelatCores.size() < i * 8) s.RelatCores += core::kDefaultRelatCores.mid(s.RelatCores.size(), i * 8 - s.RelatCores.size());
        s.RelatCores.replace((i - 1) * 8, 8, Padded8(ColourTagValue(v.colourTags[i - 1])));
    }
    for (int c = 0; c < kFontClasses; ++c) {
        // Each font tag is split back into the four separate settings, its size rounded again
        // through WholePoints.
        const FontValue f = ReadFontTag(v.fontTags[c]);
        s.RelatFonteNome[c] = f.name;
        s.RelatFonteNegrito[c] = f.bold;
        s.RelatFonteItalico[c] = f.italic;
        s.RelatFonteTamanho[c] = WholePoints(f.size);
    }
    for (int i = 1; i <= kReportRows; ++i)
        SetCharAt(s.RelatComponentes, i, DigitChar(v.components[i - 1] ? 1 : 0), core::kDefaultRelatComponentes);
    s.RelatImagem = v.logoPath;
    s.RelatLogotipo = v.logo;
    s.RelatCadTamanho = static_cast<std::int16_t>(v.paperSize + 1);
    s.RelatCadOrientacao = static_cast<std::int16_t>(v.orientation + 1);
}

void StoreDrawing(const DrawingValues& v, Settings& s) {
    // Rebuilds the two-character status texts as flag, then entry + 1; e.g. on with entry 2 gives
    // "13", the form LoadDrawing's lambda reads.
    s.CadAvisos = QString(DigitChar(v.avisos ? 1 : 0)) + DigitChar(v.avisosSize + 1);
    s.CadStatus = QString(DigitChar(v.status ? 1 : 0)) + DigitChar(v.statusSize + 1);
    s.CadLuz = v.light;
    s.CadFonteNome = v.font.name;
    s.CadFonteNegrito = v.font.bold;
    s.CadFonteItalico = v.font.italic;
    s.CadFonteTamanho = WholePoints(v.font.size);
    const std::array<QString*, kCadColourRows> texts{&s.CadLinhas, &s.CadCorpos, &s.CadTextos};
    const std::array<const QString*, kCadColourRows> defaults{&core::kDefaultCadLinhas, &core::kDefaultCadCorpos,
                                                              &core::kDefaultCadTextos};
    for (int row = 0; row < kCadColourRows; ++row) {
        // Starting from the default text, not the stored one, means any characters past the last
        // class come from the default. Each class group is then overwritten.
        QString text = *defaults[row];
        for (int j = 1; j <= kCadClasses; ++j)
            text.replace((j - 1) * 8, 8, Padded8(ColourTagValue(v.colourTags[row][j - 1])));
        *texts[row] = text;
    }
    // One '1' or '0' per term, with no padding from the defaults, so the stored text has exactly
    // kCadTermCount characters.
    QString terms;
    for (bool t : v.terms) terms += t ? QLatin1Char('1') : QLatin1Char('0');
    s.CadTermos = terms;
}

void StoreOptionValues(const OptionValues& v, Settings& s) {
    StoreGeneral(v.general, s);
    StoreUnits(v.units, s);
    StoreReports(v.reports, s);
    StoreDrawing(v.drawing, s);
}

// ---- defaults ------------------------------------------------------------------------------

GeneralValues DefaultGeneral() { return {}; }

UnitsValues DefaultUnits() {
    UnitsValues v;
    for (int q = 1; q <= kQuantityCount; ++q) {
        // The default texts hold 1-based unit digits, which become entries from 0. at() needs each
        // default text to have at least kQuantityCount characters.
        v.unit[q - 1] = core::kDefaultUnidadesMedida.at(q - 1).digitValue() - 1;
        v.digits[q - 1] = core::kDefaultAlgarismosSig.at(q - 1).digitValue();
    }
    return v;
}

ReportsValues DefaultReports(const ReportsValues& current, const std::array<FontValue, kFontClasses>& defaultFonts) {
    ReportsValues v;
    for (int i = 1; i <= kReportRows; ++i) {
        v.colourTags[i - 1] = core::kDefaultRelatCores.mid((i - 1) * 8, 8);
        v.components[i - 1] = core::kDefaultRelatComponentes.at(i - 1).digitValue();
    }
    for (int c = 0; c < kFontClasses; ++c) v.fontTags[c] = FontTag(defaultFonts[c]);
    v.logo = false;
    // The logo path is carried over from `current`, so restoring the page's defaults keeps the
    // chosen file while the logo itself is switched off.
    v.logoPath = current.logoPath;
    v.paperSize = 0;
    v.orientation = 0;
    return v;
}

DrawingValues DefaultDrawing(const FontValue& defaultFont) {
    DrawingValues v;
    // The default status texts are read in the layout LoadDrawing parses: a flag character, then a
    // 1-based size digit.
    v.avisos = core::kDefaultCadAvisos.at(0) == QLatin1Char('1');
    v.avisosSize = core::kDefaultCadAvisos.at(1).digitValue() - 1;
    v.status = core::kDefaultCadStatus.at(0) == QLatin1Char('1');
    v.statusSize = core::kDefaultCadStatus.at(1).digitValue() - 1;
    v.light = true;
    v.font = defaultFont;
    const std::array<const QString*, kCadColourRows> defaults{&core::kDefaultCadLinhas, &core::kDefaultCadCorpos,
                                                              &core::kDefaultCadTextos};
    for (int row = 0; row < kCadColourRows; ++row)
        for (int j = 1; j <= kCadClasses; ++j) v.colourTags[row][j - 1] = defaults[row]->mid((j - 1) * 8, 8);
    for (int i = 0; i < kCadTermCount; ++i) v.terms[i] = core::kDefaultCadTermos.at(i) == QLatin1Char('1');
    return v;
}

// ---- the window's rules ---------------------------------------------------------------------

int StartTab(bool selectorOpen, int& optionsTab, int& optionsSelectorTab) {
    if (selectorOpen) {
        // An out-of-range remembered tab is written back through the reference, so the caller's
        // setting is repaired as well as the returned tab.
        if (optionsSelectorTab < 1 || optionsSelectorTab > kTabCount) optionsSelectorTab = kTabCount;
        return optionsSelectorTab;
    }
    if (optionsTab < 1 || optionsTab > kTabCount) optionsTab = 1;
    return optionsTab;
}

int NextTab(int tab, bool backwards) {
    // Backwards from 1 (or below) goes to kTabCount, and forwards from kTabCount (or above) goes
    // to 1; e.g. NextTab(4, false) gives 1.
    if (backwards) return tab <= 1 ? kTabCount : tab - 1;
    return tab >= kTabCount ? 1 : tab + 1;
}

QString OptionsHelpText(const std::function<QString(int)>& hlp) {
    const QChar cr(13);
    const QString bullet = QStringLiteral("•  ");
    // Each tab: its heading text and the keys of its bullet lines.
    struct Section {
        int heading;
        std::vector<int> bullets;
    };
    const std::array<Section, 4> sections{{{5910, {5911, 5912, 5913}},
                                           {5920, {5921, 5922}},
                                           {5930, {5931, 5932, 5933}},
                                           {5940, {5941, 5942}}}};
    // The text begins with a carriage return. Each section adds its heading, its bullet lines and
    // an empty line, and the closing text comes after the last section.
    QString text = cr;
    for (const Section& section : sections) {
        text += hlp(section.heading) + cr;
        for (int key : section.bullets) text += bullet + hlp(key) + cr;
        text += cr;
    }
    text += hlp(5949);
    return text;
}

QStringList PaperSizeEntries() {
    const QString blanks = QStringLiteral("   ");
    const QString inch = QStringLiteral("\"");
    const QString times = QStringLiteral(" × ");
    QStringList entries;
    // ISO entries show the numbers without a unit, while ANSI entries put an inch mark after each
    // number; e.g. "ISO A4   (210 × 297)". The ISO-then-ANSI order gives list entries 0..9.
    const std::array<std::array<const char*, 3>, 5> iso{
        {{"ISO A4", "210", "297"}, {"ISO A3", "297", "420"}, {"ISO A2", "420", "594"}, {"ISO A1", "594", "841"},
         {"ISO A0", "841", "1189"}}};
    for (const auto& p : iso)
        entries << QString::fromLatin1(p[0]) + blanks + QLatin1Char('(') + QString::fromLatin1(p[1]) + times +
                       QString::fromLatin1(p[2]) + QLatin1Char(')');
    const std::array<std::array<const char*, 3>, 5> ansi{
        {{"ANSI A", "8.5", "11"}, {"ANSI B", "11", "17"}, {"ANSI C", "17", "22"}, {"ANSI D", "22", "34"},
         {"ANSI E", "34", "44"}}};
    for (const auto& p : ansi)
        entries << QString::fromLatin1(p[0]) + blanks + QLatin1Char('(') + QString::fromLatin1(p[1]) + inch + times +
                       QString::fromLatin1(p[2]) + inch + QLatin1Char(')');
    return entries;
}

// ---- the drawing preview's schematic drive -----------------------------------------------------------

CadPreviewGeometry ComputeCadPreviewGeometry(int W, int H, int iconSize) {
    // Every size derives from R1 = 0.14 W and is rounded before the next size uses it. E.g. W =
    // 200 gives R1 28, R2 42, R3 23, s1 8, s2 12, s3 7, k1 3, k2 4, t 9, x1 30 and x2 156.
    auto nearest = [](double v) { return static_cast<int>(RoundHalfEven(v)); };
    CadPreviewGeometry g;
    g.R1 = nearest(0.14 * W);
    g.R2 = nearest(36.0 / 24.0 * g.R1);
    g.R3 = nearest(20.0 / 24.0 * g.R1);
    g.s1 = nearest(2.0 / 7.0 * g.R1);
    g.s2 = nearest(2.0 / 7.0 * g.R2);
    g.s3 = nearest(2.0 / 7.0 * g.R3);
    g.k1 = nearest(g.s1 / 3.0);
    g.k2 = nearest(g.s2 / 3.0);
    g.t = nearest(g.R1 / 3.0);
    g.x1 = nearest(g.R1 + 2);
    g.x2 = nearest(W - 2 - g.R2);
    // The centre line sits 3 pixels above the middle and moves down by half the icon; e.g. H = 120
    // with a 24-pixel icon gives y = 60 - 3 + 12 = 69.
    g.y = nearest(H / 2.0) - 3;
    if (iconSize > 0) g.y += nearest(iconSize / 2.0);
    // The idler in the middle of the gap, its lowest point on the middle of the lower span.
    g.x3 = nearest(((g.x2 - g.R2) + (g.x1 + g.R1)) / 2.0);
    g.y3 = nearest(g.y + (g.R1 + g.R2) / 2.0 - g.R3);
    return g;
}

// ---- the own logo ---------------------------------------------------------------------------------

QString LogoFilter(const std::function<QString(int)>& flt) {
    // The first entry lists every pattern and the last matches any file.
    const QString all = QStringLiteral("*.bmp;*.gif;*.jpg;*.jpeg;*.wmf;*.emf;*.ico;*.cur;*.png;*.svg");
    const std::array<std::pair<int, QString>, 11> entries{{{20, all},
                                                           {21, QStringLiteral("*.bmp")},
                                                           {22, QStringLiteral("*.gif")},
                                                           {23, QStringLiteral("*.jpg;*.jpeg")},
                                                           {24, QStringLiteral("*.wmf")},
                                                           {25, QStringLiteral("*.emf")},
                                                           {26, QStringLiteral("*.ico")},
                                                           {27, QStringLiteral("*.cur")},
                                                           {28, QStringLiteral("*.png")},
                                                           {29, QStringLiteral("*.svg")},
                                                           {10, QStringLiteral("*.*")}}};
    // Each entry adds "description (patterns)|patterns|"; e.g. key 21 adds flt(21) + "
    // (*.bmp)|*.bmp|". The text therefore always ends with "|".
    QString filter;
    for (const auto& [key, patterns] : entries)
        filter += flt(key) + QStringLiteral(" (") + patterns + QStringLiteral(")|") + patterns + QLatin1Char('|');
    return filter;
}

int LogoReadErrorKey(LogoReadError error) {
    switch (error) {
    // The trailing return 0 covers values outside the listed enumerators.
    case LogoReadError::None: return 0;
    case LogoReadError::Unreadable: return 76003;
    case LogoReadError::NotAPicture: return 76004;
    case LogoReadError::Damaged: return 76005;
    case LogoReadError::Metafile: return 76006;
    }
    return 0;
}

QString LogoLoadFailureText(const QString& cannotLoad, const QString& path, const QString& errorWord, int number,
                            const QString& description) {
    const QChar cr(13);
    // The lines are joined with carriage returns, with an empty line between the path and the
    // error line.
    return cannotLoad + cr + path + cr + cr + errorWord + QStringLiteral(": ") + QString::number(number) + cr +
           description;
}

QString LogoHelpText(bool failed, const QString& warning, const QString& help, const QString& widthWord,
                     const QString& heightWord, int widthPixels, int heightPixels) {
    const QChar cr(13);
    QString text;
    // When failed, the warning comes first, followed by an empty line.
    if (failed) text = warning + cr + cr;
    text += help + cr + QStringLiteral("•  ") + widthWord + QStringLiteral(":   ") + QString::number(widthPixels) +
            QStringLiteral(" pixels") + cr + QStringLiteral("•  ") + heightWord + QStringLiteral(":   ") +
            QString::number(heightPixels) + QStringLiteral(" pixels");
    return text;
}

int LogoAreaPixels(double twips, double twipsPerPixel) {
    // A non-positive or NaN scale gives 0 instead of dividing by it; e.g. 1500 twips at 15 twips
    // per pixel gives 100.
    if (!(twipsPerPixel > 0)) return 0;
    return static_cast<int>(RoundHalfEven(twips / twipsPerPixel));
}

bool ReadLogoPicture(const QString& path, QImage& picture, LogoReadError& error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Decided by the extension alone, before anything is opened, so a missing .wmf file still
    // reports Metafile.
    if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf")) {
        error = LogoReadError::Metafile;
        return false;
    }
    QImageReader reader(path);
    // The limit is in megabytes. A picture needing more fails to read, and its reason comes from
    // reader.error() like any other failure.
    reader.setAllocationLimit(64);  // megabytes: a logo never needs more
    const QImage image = reader.read();
    if (image.isNull()) {
        // A missing file or device error gives Unreadable, an unsupported format gives
        // NotAPicture, and every other error gives Damaged.
        switch (reader.error()) {
        case QImageReader::FileNotFoundError:
        case QImageReader::DeviceError: error = LogoReadError::Unreadable; break;
        case QImageReader::UnsupportedFormatError: error = LogoReadError::NotAPicture; break;
        default: error = LogoReadError::Damaged; break;
        }
        return false;
    }
    error = LogoReadError::None;
    // `picture` is assigned only here, after a successful read.
    picture = image;
    return true;
}

}  // namespace torqa::options
