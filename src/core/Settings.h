#pragma once
// The settings record: every value the program keeps for the whole process,
// read from the per-user settings store once at start-up (LoadSettings) and
// written back when the main window closes (SaveSettings). Between the two,
// every part of the program reads and changes the record directly.
//
// The store keeps one INI file per application name under the user's XDG
// config folder: "Kelvo\Torqa\3.0" is <config>/Kelvo/Torqa/3.0.ini and
// "Kelvo\User\History" is <config>/Kelvo/User/History.ini.

#include <QString>

#include <array>
#include <cstdint>

namespace torqa::core {

inline const QString kProgramApplication = QStringLiteral("Kelvo\\Torqa\\3.0");
inline const QString kHistoryApplication = QStringLiteral("Kelvo\\User\\History");

// The sample project beside the program, offered as recent file 1 on a first start.
inline const QString kSampleProjectName = QStringLiteral("Kelvo Torqa Sample.tqa");

// Defaults of the text settings.
inline const QString kDefaultJanelaPai = QStringLiteral("0;0;0;640;480;1");
inline const QString kDefaultBandasPosicoes = QStringLiteral("1234");
inline const QString kDefaultBandasLinhas = QStringLiteral("0010");
inline const QString kDefaultBandasLarguras = QStringLiteral("440;99999;440;99999");
inline const QString kDefaultBandasExibicoes = QStringLiteral("1111");
inline const QString kDefaultBandasTitulos = QStringLiteral("0101");
inline const QString kDefaultBandasIcones = QStringLiteral("2222");
inline const QString kDefaultUnidadesMedida = QStringLiteral("1111111111");
inline const QString kUnitCountPerQuantity = QStringLiteral("2236292474");  // units of quantity 1..10
inline const QString kDefaultAlgarismosSig = QStringLiteral("5555555555");
inline const QString kDefaultOpNovoItem = QStringLiteral("111201201008");
inline const QString kDefaultOpNovoMotor = QStringLiteral("10412");
inline const QString kDefaultRelatComponentes = QStringLiteral("0111110");
inline const QString kDefaultRelatCores =
    QStringLiteral("14811135052430401050624000000000084049920840499208404992");
inline const QString kDefaultCadAvisos = QStringLiteral("12");
inline const QString kDefaultCadStatus = QStringLiteral("12");
inline const QString kDefaultCadLinhas =
    QStringLiteral("1671168002636900052481400919554006316128063161280134644306316128");
inline const QString kDefaultCadCorpos =
    QStringLiteral("1677721511188700154575301644438014737632147376321448217014737632");
inline const QString kDefaultCadTextos =
    QStringLiteral("0000000000000000019661400393984000000000000000000001542000000000");
inline const QString kDefaultCadTermos = QStringLiteral("111111111111000111110111110111101111010");

struct Settings {
    // Pixels to twips, set by start-up before LoadSettings (15 at 96 dpi).
    float TwipsPerPixelX = 0;
    float TwipsPerPixelY = 0;
    // The program's Languages folder with a trailing "/", set by SelectLanguageFile.
    QString LanguagesFolder;

    // General
    QString IdiomaArquivo;  // full path of the language file in use

    // RecentFileList
    std::int16_t FileCount = 0;
    std::array<QString, 9> RecentFiles;  // RecentFiles[0] is File1, newest first

    // Pai: main window placement (twips) and the four toolbar bands
    bool MainWindowMaximized = false;
    std::int32_t MainWindowLeft = 0;
    std::int32_t MainWindowTop = 0;
    std::int32_t MainWindowWidth = 0;
    std::int32_t MainWindowHeight = 0;
    bool MainWindowAutoFit = false;
    std::array<std::int16_t, 4> BandPositions{};  // position 1..4 of the band holding toolbar i
    std::array<bool, 4> BandNewRows{};
    std::array<std::int32_t, 4> BandWidths{};     // twips
    std::array<bool, 4> BandVisible{};
    std::array<bool, 4> BandCaptions{};
    std::array<std::int16_t, 4> BandIconSizes{};  // 1, 2, 3: 16, 24, 32 pixels
    bool BarraStatusPai = false;
    std::int16_t BarraStatusIcones = 0;

    // Options
    bool DicaDoDia = false;
    bool GuiasComIcones = false;
    std::int16_t GuiasIcones = 0;
    bool CamposComIcones = false;
    QString UnidadesMedida;  // 10 digits: unit choice per quantity
    QString AlgarismosSig;   // 10 digits: significant digits per quantity
    bool OrientacaoAuto = false;
    std::int16_t LayVert = 0;
    std::int16_t LayHorz = 0;
    QString OpNovoItem;
    QString OpNovoMotor;

    // Reports
    bool RelatLogotipo = false;
    QString RelatImagem;
    QString RelatComponentes;  // 7 digits "0"/"1"
    QString RelatCores;        // 7 colours of 8 digits
    std::array<QString, 3> RelatFonteNome;  // [0] title, [1] topic titles, [2] texts
    std::array<bool, 3> RelatFonteNegrito{};
    std::array<bool, 3> RelatFonteItalico{};
    std::array<std::int16_t, 3> RelatFonteTamanho{};
    std::int16_t RelatCadTamanho = 0;     // paper-size row 1..10
    std::int16_t RelatCadOrientacao = 0;  // 1 portrait, 2 landscape

    // Cad
    QString CadAvisos;
    QString CadStatus;
    bool CadLuz = false;
    QString CadFonteNome;
    bool CadFonteNegrito = false;
    bool CadFonteItalico = false;
    std::int16_t CadFonteTamanho = 0;
    QString CadLinhas;  // 8 colours of 8 digits, per colour class
    QString CadCorpos;
    QString CadTextos;
    QString CadTermos;  // 39 digits "0"/"1"

    // History lists of the input sheets ("Kelvo\User\History")
    std::array<QString, 8> ProjectHistoryLists;  // From, To, Title, ID, Revision, Description, Category, Status
    std::array<QString, 5> DriveHistoryLists;    // TAG, DriverType, DriverFeatures, EquipmentApplication, EquipmentType
};

// The process-wide record.
Settings& AppSettings();

// Puts the record back to its state before LoadSettings: 0, off and "".
void ResetSettings();

// Reads every setting into the record, applying defaults and repairs.
void LoadSettings();

// Writes every setting of the record, and the program's folder and version.
void SaveSettings();

// The store itself: one text value per application, section and key.
QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultText);
void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

// The folder under which the store's files lie: the XDG config folder unless a
// folder was set (tests set one; an empty text goes back to the XDG folder).
QString SettingsFolder();
void SetSettingsFolder(const QString& folder);
// The INI file that holds one application's settings.
QString SettingsFilePath(const QString& application);

// Colour i (1-based) of a colour text (8 decimal digits each: red + 256 green +
// 65536 blue); 0 when the text has no readable colour there.
std::int32_t ColourAt(const QString& colours, int index);
// Replaces colour i of a colour text (the text is padded with zeros when short).
void SetColourAt(QString& colours, int index, std::int32_t colour);

}  // namespace torqa::core
