/*
 * Holds the process-wide Settings and moves them to and from per-application INI files through
 * QSettings. SettingsFilePath turns a backslash-separated application name into a path under the
 * settings folder, and StoreFor keeps one QSettings per such path. GetSetting and SaveSetting
 * address each value as "section/key". LoadSettings reads every field with a default and repairs
 * malformed or out-of-range texts. SaveSettings writes the same fields back in the forms
 * LoadSettings parses and then syncs the stores. Window and band sizes pass through TwipsPerPixelX
 * and TwipsPerPixelY, so these need their values before either runs; a zero factor turns every
 * size into 0.
 */
#include "core/Settings.h"

#include "core/HistoryList.h"
#include "core/SystemFacts.h"
#include "numeric/Numeric.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace torqa::core {

namespace {

// The single Settings instance handed out by AppSettings and filled by LoadSettings.
Settings gSettings;
// Empty means the generic configuration location from QStandardPaths; SetSettingsFolder sets it.
QString gSettingsFolder;

// ---- store ---------------------------------------------------------------

// One QSettings per application file, kept while the process runs.
std::map<QString, std::unique_ptr<QSettings>>& Stores() {
    // A function-local static, so it is built on first use. Its entries live until
    // SetSettingsFolder clears them.
    static std::map<QString, std::unique_ptr<QSettings>> stores;
    return stores;
}

// Stores are keyed by the resolved path, so application names that split into the same parts, such
// as "Torqa\Main" and "\Torqa\\Main", share one QSettings and see each other's unsynced writes.
QSettings& StoreFor(const QString& application) {
    const QString path = SettingsFilePath(application);
    auto& stores = Stores();
    auto it = stores.find(path);
    if (it == stores.end()) {
        it = stores.emplace(path, std::make_unique<QSettings>(path, QSettings::IniFormat)).first;
    }
    return *it->second;
}

QString VariantText(const QVariant& v) {
    // An unquoted text with commas comes back from the INI format as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

// ---- reading rules ---------------------------------------------------------

double Leading(const QString& t) { return LeadingNumber(t.toStdString()); }

// Leading number rounded to a 16-bit whole number; 0 beyond the range.
std::int16_t LeadingInt16(const QString& t) {
    // RoundHalfEven turns "2.5" into 2 and "3.5" into 4. The negated range test also sends NaN to
    // 0.
    const double r = RoundHalfEven(Leading(t));
    if (!(r >= -32768.0 && r <= 32767.0)) return 0;
    return static_cast<std::int16_t>(r);
}

// The whole text as a 16-bit number; nothing when it is not a number or out of range.
std::optional<std::int16_t> WholeInt16(const QString& t) {
    // Unlike LeadingInt16, the whole text must be a number. Callers use the empty result to keep a
    // preset.
    const auto v = ParseWholeNumber(t.toStdString());
    if (!v) return std::nullopt;
    const double r = RoundHalfEven(*v);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

bool Flag(const QString& t) { return ReadFlag(t.toStdString()); }

// A pixel count times twips per pixel, rounded to a 32-bit number; 0 beyond the range.
std::int32_t PixelsToTwips(double pixels, float twipsPerPixel) {
    // With a factor of 15, 100 pixels become 1500 twips. A product beyond the 32-bit range gives
    // 0.
    const double r = RoundHalfEven(pixels * static_cast<double>(twipsPerPixel));
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return 0;
    return static_cast<std::int32_t>(r);
}

// Twips back to whole pixels, halves to even.
QString TwipsToPixelsText(std::int32_t twips, float twipsPerPixel) {
    // A zero factor would divide by zero, so it yields "0".
    if (twipsPerPixel == 0.0f) return QStringLiteral("0");
    // With a factor of 15, 1500 twips give "100" and 22 twips (1.47) give "1".
    const double r = RoundHalfEven(static_cast<double>(twips) / static_cast<double>(twipsPerPixel));
    return QString::number(static_cast<long long>(r));
}

// Cuts a text after its first ";" (unchanged when it holds none).
QString CutField(const QString& t) {
    // "1;2;3" gives "2;3", while "7" stays "7", so reading past the last field repeats the last
    // value.
    const qsizetype i = t.indexOf(QLatin1Char(';'));
    return i < 0 ? t : t.mid(i + 1);
}

// Positions count from one: Digit("123", 1) is "1". An index outside 1..size gives an empty text.
QString Digit(const QString& t, int i) { return i >= 1 && i <= t.size() ? t.mid(i - 1, 1) : QString(); }

// Digit i as a flag; a missing or non-numeric character keeps the preset.
bool DigitFlag(const QString& t, int i, bool preset) {
    // For "1x0", digit 1 is true, digit 2 keeps the preset, digit 3 is false and digit 4 keeps the
    // preset.
    const auto v = WholeInt16(Digit(t, i));
    return v ? *v != 0 : preset;
}

QString FlagText(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
QString Num(long long n) { return QString::number(n); }

// ---- application readers ----------------------------------------------------

struct Reader {
    QString application;
    QString section;
    // The default comes back only when the key is absent. A key stored with an empty value gives
    // an empty text.
    QString Text(const QString& key, const QString& def) const { return GetSetting(application, section, key, def); }
};

struct Writer {
    QString application;
    QString section;
    // Writes go through the same per-file store that Reader uses, so a later read sees the value
    // before it is synced.
    void Put(const QString& key, const QString& value) const { SaveSetting(application, section, key, value); }
};

// The array position ties each key to its slot in ProjectHistoryLists, in both LoadSettings and
// SaveSettings.
const char* const kProjectHistoryKeys[8] = {"From", "To", "Title", "ID", "Revision", "Description", "Category", "Status"};
// Likewise, this array ties each key to its slot in DriveHistoryLists.
const char* const kDriveHistoryKeys[5] = {"TAG", "DriverType", "DriverFeatures", "EquipmentApplication", "EquipmentType"};

// Leading number with "outside lo..hi becomes fallback".
std::int16_t RangedLeading(const QString& t, int lo, int hi, int fallback) {
    // With range 1..3 and fallback 2, "3" stays 3, while "5" and "abc" (leading 0) both become 2.
    const std::int16_t v = LeadingInt16(t);
    return (v < lo || v > hi) ? static_cast<std::int16_t>(fallback) : v;
}

// A text of the wrong length is replaced whole by the default. Otherwise each character whose
// leading number is below 1, such as "0" or a non-digit, becomes the replacement. With maxima, a
// character above the digit at the same position of maxima is replaced too, e.g. "4" where maxima
// has "3". Without maxima only the lower bound applies.
void RepairDigits(QString& text, const QString& def, int length, const QString* maxima, QChar replacement) {
    if (text.size() != length) {
        text = def;
        return;
    }
    for (int q = 1; q <= length; ++q) {
        const double v = Leading(text.mid(q - 1, 1));
        const double hi = maxima ? Leading(maxima->mid(q - 1, 1)) : 9.0;
        if (v < 1.0 || (maxima && v > hi)) text[q - 1] = replacement;
    }
}

}  // namespace

Settings& AppSettings() { return gSettings; }

// Everything returns to the Settings defaults except the two twips-per-pixel factors, which
// survive so that later pixel conversions still have them.
void ResetSettings() {
    const float tx = gSettings.TwipsPerPixelX, ty = gSettings.TwipsPerPixelY;
    gSettings = Settings{};
    gSettings.TwipsPerPixelX = tx;
    gSettings.TwipsPerPixelY = ty;
}

QString SettingsFolder() {
    if (!gSettingsFolder.isEmpty()) return gSettingsFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void SetSettingsFolder(const QString& folder) {
    // Dropping the stores makes the next access open a QSettings at the path under the new folder.
    gSettingsFolder = folder;
    Stores().clear();
}

QString SettingsFilePath(const QString& application) {
    // Backslashes separate folder levels and empty parts are skipped: "\Torqa\\Main" becomes
    // folder/Torqa/Main.ini, and an empty name becomes folder/Torqa.ini.
    QStringList parts = application.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) parts << QStringLiteral("Torqa");
    for (QString& p : parts) {
        // A slash inside a part becomes "_", and "." or ".." becomes "_", so no part adds or
        // climbs a folder level.
        p.replace(QLatin1Char('/'), QLatin1Char('_'));
        if (p == QLatin1String("..") || p == QLatin1String(".")) p = QStringLiteral("_");
    }
    const QString last = parts.takeLast();
    QString path = SettingsFolder();
    for (const QString& p : parts) path += QLatin1Char('/') + p;
    return path + QLatin1Char('/') + last + QStringLiteral(".ini");
}

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultText) {
    QSettings& s = StoreFor(application);
    const QString full = section + QLatin1Char('/') + key;
    // The key is checked with contains first, so a missing key gives the caller's default rather
    // than the text of an empty QVariant.
    if (!s.contains(full)) return defaultText;
    return VariantText(s.value(full));
}

void SaveSetting(const QString& application, const QString& section, const QString& key, const QString& value) {
    QSettings& s = StoreFor(application);
    s.setValue(section + QLatin1Char('/') + key, value);
}

std::int32_t ColourAt(const QString& colours, int index) {
    if (index < 1) return 0;
    // Colours sit in 8-character decimal slots numbered from 1, so index 2 reads characters 9 to
    // 16. A short slot, non-numeric text or a value outside 0..16777215 gives 0.
    const QString part = colours.mid((index - 1) * 8, 8);
    bool ok = false;
    const long long v = part.toLongLong(&ok);
    if (!ok || part.size() != 8 || v < 0 || v > 16777215) return 0;
    return static_cast<std::int32_t>(v);
}

void SetColourAt(QString& colours, int index, std::int32_t colour) {
    if (index < 1) return;
    const qsizetype need = static_cast<qsizetype>(index) * 8;
    // A text too short for the slot is padded with "0" first, e.g. index 3 on an 8-character text
    // pads it to 24 characters.
    if (colours.size() < need) colours += QString(need - colours.size(), QLatin1Char('0'));
    const std::int32_t c = colour < 0 ? 0 : (colour > 16777215 ? 16777215 : colour);
    // The colour is clamped to 0..16777215 and written as 8 zero-padded digits, e.g. 255 as
    // "00000255".
    colours.replace((index - 1) * 8, 8, QStringLiteral("%1").arg(c, 8, 10, QLatin1Char('0')));
}

void LoadSettings() {
    Settings& s = gSettings;
    // The factors are read once, so every conversion below uses the values that were set before
    // the call.
    const float tx = s.TwipsPerPixelX, ty = s.TwipsPerPixelY;

    // General
    {
        const Reader r{kProgramApplication, QStringLiteral("General")};
        // The value is read as stored. SelectLanguageFile later keeps it only if it still names a
        // valid file.
        s.IdiomaArquivo = r.Text(QStringLiteral("IdiomaArquivo"), QString());
    }

    // RecentFileList
    {
        const Reader r{kProgramApplication, QStringLiteral("RecentFileList")};
        s.FileCount = LeadingInt16(r.Text(QStringLiteral("FileCount"), QStringLiteral("5")));
        for (int i = 0; i < 9; ++i) s.RecentFiles[i] = r.Text(QStringLiteral("File%1").arg(i + 1), QString());
        // With no recent file at all, the sample project beside the program is offered when it
        // exists.
        if (s.RecentFiles[0].isEmpty()) {
            QString folder = ProgramFolder();
            if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
            const QString sample = folder + kSampleProjectName;
            if (QFileInfo(sample).isFile()) s.RecentFiles[0] = sample;
        }
    }

    // Pai
    {
        const Reader r{kProgramApplication, QStringLiteral("Pai")};
        // JanelaPai holds maximized;left;top;width;height;autofit, with sizes in pixels. E.g.
        // "1;10;20;800;600;0" gives a maximized window and no autofit. Left 10 and width 800 are
        // multiplied by TwipsPerPixelX, and top 20 and height 600 by TwipsPerPixelY.
        QString janela = r.Text(QStringLiteral("JanelaPai"), kDefaultJanelaPai);
        s.MainWindowMaximized = Leading(janela) != 0.0;
        std::int32_t* const placement[4] = {&s.MainWindowLeft, &s.MainWindowTop, &s.MainWindowWidth,
                                             &s.MainWindowHeight};
        for (int i = 0; i < 4; ++i) {
            // Each pass drops one field. A short text keeps repeating its last field, so "1" alone
            // gives four coordinates of 1 pixel and autofit on.
            janela = CutField(janela);
            *placement[i] = PixelsToTwips(Leading(janela), (i % 2 == 0) ? tx : ty);
        }
        janela = CutField(janela);
        s.MainWindowAutoFit = Leading(janela) != 0.0;

        const QString positions = r.Text(QStringLiteral("BandasPosições"), kDefaultBandasPosicoes);
        const QString newRows = r.Text(QStringLiteral("BandasLinhas"), kDefaultBandasLinhas);
        QString widths = r.Text(QStringLiteral("BandasLarguras"), kDefaultBandasLarguras);
        const QString visible = r.Text(QStringLiteral("BandasExibições"), kDefaultBandasExibicoes);
        const QString captions = r.Text(QStringLiteral("BandasTítulos"), kDefaultBandasTitulos);
        const QString icons = r.Text(QStringLiteral("BandasÍcones"), kDefaultBandasIcones);
        // For each band, a position digit outside 1..4 falls back to the band's own number and an
        // icon size outside 1..3 falls back to 2. One semicolon field of widths is consumed per
        // band.
        for (int i = 1; i <= 4; ++i) {
            const auto pos = WholeInt16(Digit(positions, i));
            s.BandPositions[i - 1] = (pos && *pos >= 1 && *pos <= 4) ? *pos : static_cast<std::int16_t>(i);
            s.BandNewRows[i - 1] = DigitFlag(newRows, i, true);
            s.BandWidths[i - 1] = PixelsToTwips(Leading(widths), tx);
            widths = CutField(widths);
            s.BandVisible[i - 1] = DigitFlag(visible, i, true);
            s.BandCaptions[i - 1] = DigitFlag(captions, i, false);
            const auto size = WholeInt16(Digit(icons, i));
            s.BandIconSizes[i - 1] = (size && *size >= 1 && *size <= 3) ? *size : std::int16_t{2};
        }
        s.BarraStatusPai = Flag(r.Text(QStringLiteral("BarraStatusPai"), QStringLiteral("1")));
        s.BarraStatusIcones = RangedLeading(r.Text(QStringLiteral("BarraStatusÍcones"), QStringLiteral("2")), 1, 3, 2);
    }

    // Options
    const Reader options{kProgramApplication, QStringLiteral("Options")};
    s.DicaDoDia = Flag(options.Text(QStringLiteral("DicaDoDia"), QStringLiteral("1")));
    s.GuiasComIcones = Flag(options.Text(QStringLiteral("GuiasComÍcones"), QStringLiteral("1")));
    s.GuiasIcones = RangedLeading(options.Text(QStringLiteral("GuiasÍcones"), QStringLiteral("2")), 1, 3, 2);
    s.CamposComIcones = Flag(options.Text(QStringLiteral("CamposComÍcones"), QStringLiteral("1")));
    s.UnidadesMedida = options.Text(QStringLiteral("UnidadesMedida"), kDefaultUnidadesMedida);
    s.AlgarismosSig = options.Text(QStringLiteral("AlgarismosSig"), kDefaultAlgarismosSig);
    // Each of the 10 unit digits must lie between 1 and the matching digit of
    // kUnitCountPerQuantity, else it becomes "1". Significant-figure digits only need to be at
    // least 1, else they become "5".
    RepairDigits(s.UnidadesMedida, kDefaultUnidadesMedida, 10, &kUnitCountPerQuantity, QLatin1Char('1'));
    RepairDigits(s.AlgarismosSig, kDefaultAlgarismosSig, 10, nullptr, QLatin1Char('5'));
    s.OrientacaoAuto = Flag(options.Text(QStringLiteral("OrientaçãoAuto"), QStringLiteral("1")));
    s.LayVert = RangedLeading(options.Text(QStringLiteral("LayVert"), QStringLiteral("2")), 1, 3, 2);
    s.LayHorz = RangedLeading(options.Text(QStringLiteral("LayHorz"), QStringLiteral("2")), 1, 3, 2);

    // History lists
    {
        const Reader project{kHistoryApplication, QStringLiteral("Project")};
        for (int i = 0; i < 8; ++i)
            s.ProjectHistoryLists[i] = CapHistoryList(project.Text(QLatin1String(kProjectHistoryKeys[i]), QString()));
        const Reader drive{kHistoryApplication, QStringLiteral("Drive")};
        for (int i = 0; i < 5; ++i)
            s.DriveHistoryLists[i] = CapHistoryList(drive.Text(QLatin1String(kDriveHistoryKeys[i]), QString()));
    }

    s.OpNovoItem = options.Text(QStringLiteral("OpNovoItem"), kDefaultOpNovoItem);
    s.OpNovoMotor = options.Text(QStringLiteral("OpNovoMotor"), kDefaultOpNovoMotor);

    // Reports
    {
        const Reader r{kProgramApplication, QStringLiteral("Reports")};
        s.RelatLogotipo = Flag(r.Text(QStringLiteral("RelatLogotipo"), QStringLiteral("0")));
        s.RelatImagem = r.Text(QStringLiteral("RelatImagem"), QString());
        s.RelatComponentes = r.Text(QStringLiteral("RelatComponentes"), kDefaultRelatComponentes);
        // Only the length is checked here; a text of the right length is kept as it is.
        if (s.RelatComponentes.size() != 7) s.RelatComponentes = kDefaultRelatComponentes;
        s.RelatCores = r.Text(QStringLiteral("RelatCores"), kDefaultRelatCores);
        if (s.RelatCores.size() != 56) s.RelatCores = kDefaultRelatCores;
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i + 1);
            s.RelatFonteNome[i] = r.Text(QStringLiteral("RelatFonteNome") + n, QString());
            s.RelatFonteNegrito[i] = Flag(r.Text(QStringLiteral("RelatFonteNegrito") + n, QStringLiteral("0")));
            s.RelatFonteItalico[i] = Flag(r.Text(QStringLiteral("RelatFonteItálico") + n, QStringLiteral("0")));
            // A size that is not a whole 16-bit number gives 0.
            s.RelatFonteTamanho[i] = WholeInt16(r.Text(QStringLiteral("RelatFonteTamanho") + n, QStringLiteral("0"))).value_or(0);
        }
        // The stored default "0" lies outside 1..10, so a missing key gives 1. Likewise, a missing
        // orientation gives 1.
        s.RelatCadTamanho = RangedLeading(r.Text(QStringLiteral("RelatCadTamanho"), QStringLiteral("0")), 1, 10, 1);
        s.RelatCadOrientacao = RangedLeading(r.Text(QStringLiteral("RelatCadOrientação"), QStringLiteral("0")), 1, 2, 1);
    }

    // Cad
    {
        const Reader r{kProgramApplication, QStringLiteral("Cad")};
        s.CadAvisos = r.Text(QStringLiteral("CadAvisos"), kDefaultCadAvisos);
        s.CadStatus = r.Text(QStringLiteral("CadStatus"), kDefaultCadStatus);
        s.CadLuz = Flag(r.Text(QStringLiteral("CadLuz"), QStringLiteral("1")));
        s.CadFonteNome = r.Text(QStringLiteral("CadFonteNome"), QString());
        s.CadFonteNegrito = Flag(r.Text(QStringLiteral("CadFonteNegrito"), QStringLiteral("0")));
        s.CadFonteItalico = Flag(r.Text(QStringLiteral("CadFonteItálico"), QStringLiteral("0")));
        s.CadFonteTamanho = WholeInt16(r.Text(QStringLiteral("CadFonteTamanho"), QStringLiteral("0"))).value_or(0);
        s.CadLinhas = r.Text(QStringLiteral("CadLinhas"), kDefaultCadLinhas);
        s.CadCorpos = r.Text(QStringLiteral("CadCorpos"), kDefaultCadCorpos);
        s.CadTextos = r.Text(QStringLiteral("CadTextos"), kDefaultCadTextos);
        s.CadTermos = r.Text(QStringLiteral("CadTermos"), kDefaultCadTermos);
    }
}

// Every field is written back in the text form LoadSettings reads. Pasta and Versão are written
// but never read by LoadSettings.
void SaveSettings() {
    const Settings& s = gSettings;
    const float tx = s.TwipsPerPixelX, ty = s.TwipsPerPixelY;

    {
        const Writer w{kProgramApplication, QStringLiteral("General")};
        w.Put(QStringLiteral("Pasta"), ProgramFolder());
        w.Put(QStringLiteral("Versão"), ProgramVersionSettingText());
        w.Put(QStringLiteral("IdiomaArquivo"), s.IdiomaArquivo);
    }
    {
        const Writer w{kProgramApplication, QStringLiteral("RecentFileList")};
        w.Put(QStringLiteral("FileCount"), Num(s.FileCount));
        for (int i = 0; i < 9; ++i) w.Put(QStringLiteral("File%1").arg(i + 1), s.RecentFiles[i]);
    }
    {
        const Writer w{kProgramApplication, QStringLiteral("Pai")};
        // These are the same six fields in the order LoadSettings expects. A window left of 1500
        // twips with a factor of 15 is stored as "100".
        w.Put(QStringLiteral("JanelaPai"),
              FlagText(s.MainWindowMaximized) + QLatin1Char(';') + TwipsToPixelsText(s.MainWindowLeft, tx) +
                  QLatin1Char(';') + TwipsToPixelsText(s.MainWindowTop, ty) + QLatin1Char(';') +
                  TwipsToPixelsText(s.MainWindowWidth, tx) + QLatin1Char(';') +
                  TwipsToPixelsText(s.MainWindowHeight, ty) + QLatin1Char(';') + FlagText(s.MainWindowAutoFit));
        QString positions, newRows, widths, visible, captions, icons;
        for (int i = 0; i < 4; ++i) {
            // Positions, flags and icon sizes are concatenated without separators because loading
            // reads them with Digit. Only the widths are joined by ";".
            positions += Num(s.BandPositions[i]);
            newRows += FlagText(s.BandNewRows[i]);
            if (i > 0) widths += QLatin1Char(';');
            widths += TwipsToPixelsText(s.BandWidths[i], tx);
            visible += FlagText(s.BandVisible[i]);
            captions += FlagText(s.BandCaptions[i]);
            icons += Num(s.BandIconSizes[i]);
        }
        w.Put(QStringLiteral("BandasPosições"), positions);
        w.Put(QStringLiteral("BandasLinhas"), newRows);
        w.Put(QStringLiteral("BandasLarguras"), widths);
        w.Put(QStringLiteral("BandasExibições"), visible);
        w.Put(QStringLiteral("BandasTítulos"), captions);
        w.Put(QStringLiteral("BandasÍcones"), icons);
        w.Put(QStringLiteral("BarraStatusPai"), FlagText(s.BarraStatusPai));
        w.Put(QStringLiteral("BarraStatusÍcones"), Num(s.BarraStatusIcones));
    }
    const Writer options{kProgramApplication, QStringLiteral("Options")};
    options.Put(QStringLiteral("DicaDoDia"), FlagText(s.DicaDoDia));
    options.Put(QStringLiteral("GuiasComÍcones"), FlagText(s.GuiasComIcones));
    options.Put(QStringLiteral("GuiasÍcones"), Num(s.GuiasIcones));
    options.Put(QStringLiteral("CamposComÍcones"), FlagText(s.CamposComIcones));
    options.Put(QStringLiteral("UnidadesMedida"), s.UnidadesMedida);
    options.Put(QStringLiteral("AlgarismosSig"), s.AlgarismosSig);
    options.Put(QStringLiteral("OrientaçãoAuto"), FlagText(s.OrientacaoAuto));
    options.Put(QStringLiteral("LayVert"), Num(s.LayVert));
    options.Put(QStringLiteral("LayHorz"), Num(s.LayHorz));
    {
        const Writer project{kHistoryApplication, QStringLiteral("Project")};
        for (int i = 0; i < 8; ++i) project.Put(QLatin1String(kProjectHistoryKeys[i]), s.ProjectHistoryLists[i]);
        const Writer drive{kHistoryApplication, QStringLiteral("Drive")};
        for (int i = 0; i < 5; ++i) drive.Put(QLatin1String(kDriveHistoryKeys[i]), s.DriveHistoryLists[i]);
    }
    options.Put(QStringLiteral("OpNovoItem"), s.OpNovoItem);
    options.Put(QStringLiteral("OpNovoMotor"), s.OpNovoMotor);
    {
        const Writer w{kProgramApplication, QStringLiteral("Reports")};
        w.Put(QStringLiteral("RelatLogotipo"), FlagText(s.RelatLogotipo));
        w.Put(QStringLiteral("RelatImagem"), s.RelatImagem);
        w.Put(QStringLiteral("RelatComponentes"), s.RelatComponentes);
        w.Put(QStringLiteral("RelatCores"), s.RelatCores);
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i + 1);
            w.Put(QStringLiteral("RelatFonteNome") + n, s.RelatFonteNome[i]);
            w.Put(QStringLiteral("RelatFonteNegrito") + n, FlagText(s.RelatFonteNegrito[i]));
            w.Put(QStringLiteral("RelatFonteItálico") + n, FlagText(s.RelatFonteItalico[i]));
            w.Put(QStringLiteral("RelatFonteTamanho") + n, Num(s.RelatFonteTamanho[i]));
        }
        w.Put(QStringLiteral("RelatCadTamanho"), Num(s.RelatCadTamanho));
        w.Put(QStringLiteral("RelatCadOrientação"), Num(s.RelatCadOrientacao));
    }
    {
        const Writer w{kProgramApplication, QStringLiteral("Cad")};
        w.Put(QStringLiteral("CadAvisos"), s.CadAvisos);
        w.Put(QStringLiteral("CadStatus"), s.CadStatus);
        w.Put(QStringLiteral("CadLuz"), FlagText(s.CadLuz));
        w.Put(QStringLiteral("CadFonteNome"), s.CadFonteNome);
        w.Put(QStringLiteral("CadFonteNegrito"), FlagText(s.CadFonteNegrito));
        w.Put(QStringLiteral("CadFonteItálico"), FlagText(s.CadFonteItalico));
        w.Put(QStringLiteral("CadFonteTamanho"), Num(s.CadFonteTamanho));
        w.Put(QStringLiteral("CadLinhas"), s.CadLinhas);
        w.Put(QStringLiteral("CadCorpos"), s.CadCorpos);
        w.Put(QStringLiteral("CadTextos"), s.CadTextos);
        w.Put(QStringLiteral("CadTermos"), s.CadTermos);
    }
    // Syncing every cached store, including stores that were only read from, puts all values
    // written above on disk.
    for (auto& [path, store] : Stores()) store->sync();
}

}  // namespace torqa::core
