#pragma once
// The options window "Opções": four tabs (general, units, reports, drawing)
// whose controls hold copies of the settings while the window is open. OK
// stores them into the process-wide settings, remembers the tab, the padlock
// and the drawing component, and refreshes the main window's active page;
// Cancel drops every edit. Nothing is written to the settings store here: the
// settings are saved when the program ends.

#include "options/CadPreview.h"
#include "options/OptionsModel.h"
#include "options/ReportStylePreview.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QKeyEvent;

namespace torqa::gui {
class KeyPreview;
}

namespace torqa::options {

// What the window needs of the main window: its default fonts, its logo.
struct OptionsHost {
    std::array<FontValue, kFontClasses> reportFonts;  // main title, topic titles, texts
    FontValue drawingFont;
    QPixmap logo;  // the product logo the report pages show without an own logo
};

// The host as the running main window gives it (the detected default fonts
// when there is no main window).
OptionsHost CurrentOptionsHost();

// Values the window keeps while the program runs; never saved.
struct RememberedOptions {
    int OptionsTab = 0;          // tab the window opens on from the main window
    int OptionsSelectorTab = 0;  // tab it opens on while the CAD selector is open
    bool SameDigitsLock = false;
    int OptionsCadComponent = 0;  // entry of the drawing component list
};
RememberedOptions& Remembered();

// Opens the window modally over `owner`. A `tab` of 1 first sets OptionsTab to 1
// (the two "customise" entries open on the general tab); 0 opens on the remembered tab.
void ShowOptions(QWidget* owner, int tab);
// Makes the shell's options entries open this window.
void InstallOptionsWindow();

// The up-down control beside the recent-file count: two arrow buttons and a
// value within limits, shown in its buddy box.
class UpDown final : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    int Value() const { return value_; }
    // A value outside the limits is refused.
    void SetValue(int value);
    void Step(int delta) { SetValue(value_ + delta); }
    int Minimum() const { return 0; }
    int Maximum() const { return 9; }
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void valueChanged(int value);

private:
    int value_ = 0;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

class OptionsWindow final : public QDialog {
    Q_OBJECT
public:
    OptionsWindow(QWidget* owner, const OptionsHost& host);
    ~OptionsWindow() override;

    // --- tabs and buttons ---------------------------------------------------------------
    QTabWidget* TabStrip() const { return tabStrip_; }
    int SelectedTab() const;  // 1..4
    void SelectTab(int tab);
    // Page 11, 21, 31 or 41.
    QWidget* Page(int index) const;
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* DefaultsButton(int page) const;
    QAction* HelpButton() const { return help_; }

    // --- general tab ---------------------------------------------------------------------
    QCheckBox* CheckDicas() const { return checkDicas_; }
    QCheckBox* CheckAjusteJanela() const { return checkAjusteJanela_; }
    QLineEdit* TextHistorico() const { return textHistorico_; }
    UpDown* UpDownHistorico() const { return upDownHistorico_; }
    QCheckBox* CheckBarra(int k) const { return checkBarra_[k - 1]; }
    QCheckBox* CheckTitulo(int k) const { return checkTitulo_[k - 1]; }
    QComboBox* ComboIcone(int k) const { return comboIcone_[k - 1]; }
    QCheckBox* CheckBarraStatus() const { return checkBarraStatus_; }
    QComboBox* ComboStatusIcone() const { return comboStatusIcone_; }
    QCheckBox* CheckGuias() const { return checkGuias_; }
    QComboBox* ComboGuiasIcone() const { return comboGuiasIcone_; }
    QCheckBox* CheckCampos() const { return checkCampos_; }

    // --- units tab -------------------------------------------------------------------------
    QLabel* LabelUnidade(int q) const { return labelUnidade_[q - 1]; }
    QComboBox* ComboUnidade(int q) const { return comboUnidade_[q - 1]; }
    QSlider* SliderAlgarismos(int q) const { return sliderAlgarismos_[q - 1]; }
    QLineEdit* TextAlgarismos(int q) const { return textAlgarismos_[q - 1]; }
    QAction* Padlock() const { return padlock_; }
    QToolBar* PadlockBar() const { return toolbarCadeado_; }

    // --- reports tab -----------------------------------------------------------------------
    QCheckBox* CheckRelatorios(int i) const { return checkRelatorios_[i - 1]; }
    QAction* ReportColourButton(int i) const { return reportColour_[i - 1]; }
    QAction* ReportFontButton(int i) const { return reportFont_[i - 1]; }
    QCheckBox* CheckLogotipo() const { return checkLogotipo_; }
    QLineEdit* TextLogotipo() const { return textLogotipo_; }
    QComboBox* ComboRelTamanho() const { return comboRelTamanho_; }
    QComboBox* ComboRelOrientacao() const { return comboRelOrientacao_; }
    ReportStylePreview* ReportPreview() const { return pictureRelatorios_; }
    QAction* LogoOpenButton() const { return logoOpen_; }
    QAction* LogoHelpButton() const { return logoHelp_; }
    QAction* LogoErrorButton() const { return logoError_; }

    // --- drawing tab -------------------------------------------------------------------------
    QComboBox* ComboCadComponente() const { return comboCadComponente_; }
    // Button j (class) of colour row 1 line, 2 fill, 3 text.
    QAction* CadColourButton(int row, int j) const { return cadColour_[row - 1][j - 1]; }
    QLabel* CadSwatch(int row) const { return cadSwatch_[row - 1]; }
    // Row captions: 1, 2, 3, and 10, 20 (the first component's).
    QLabel* LabelCadCor(int index) const;
    QListWidget* ListCadTermo(int k) const { return listCadTermo_[k - 1]; }
    QAction* LightButton() const { return light_; }
    QAction* CadFontButton() const { return cadFont_; }
    QLabel* LabelCad() const { return labelCad_; }
    CadPreviewPicture* PictureCad() const { return pictureCad_; }
    QStatusBar* StatusBarCad() const { return statusBarCad_; }
    QCheckBox* CheckCadAvisos() const { return checkCadAvisos_; }
    QComboBox* ComboCadAvisos() const { return comboCadAvisos_; }
    QCheckBox* CheckCadStatus() const { return checkCadStatus_; }
    QComboBox* ComboCadStatus() const { return comboCadStatus_; }

    // --- the binding --------------------------------------------------------------------------
    // What the controls hold now.
    OptionValues ControlValues() const;
    // Settings into the controls (runs once when the window loads).
    void LoadOptionControls();
    // Controls into the settings (the first step of OK).
    void StoreOptionControls();
    // "Padrão" of page 11, 21, 31 or 41: that page's controls take their defaults.
    void RestoreDefaults(int page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    // F1 and Ctrl+Tab for the whole window, before the focused control.
    bool PreviewKey(QWidget* target, QKeyEvent* key);
    std::unique_ptr<gui::KeyPreview> keyPreview_;

    void BuildTabs();
    void BuildGeneralPage();
    void BuildUnitsPage();
    void BuildReportsPage();
    void BuildDrawingPage();
    void FillReportPreviewTexts();
    void SetupOptionTabs();
    void LayOutOptionsDialog();
    void ConnectReactions();

    // Reactions.
    void TabClick();
    void SliderUpdate(int q);
    void PadlockClick();
    void ComponentClick();
    void ReportComponentClick(int i);
    void LogoCheckClick();
    void CadStatusClick();
    bool ValidateBox(QLineEdit* box);
    void RefuseBox(QLineEdit* box);
    void ChooseReportColour(int i);
    void OpenLogo();
    void ShowLogoHelp(bool failed);
    void ChooseReportFont(int i);
    void ChooseCadColour(int row);
    void ChooseCadFont();
    void DrawReportStylePreview();
    void DrawCadPreview();
    void Ok();
    void ShowHelp();

    // Applying values to a page's controls, in the order the load and the defaults use.
    void ApplyGeneral(const GeneralValues& v);
    void ApplyUnitRow(int q, int unitEntry, int digits);
    void ApplyReportTags(const ReportsValues& v);
    void ApplyReportChecks(const ReportsValues& v);
    void ApplyDrawingTopControls(const DrawingValues& v);
    void ApplyCadColourTags(const DrawingValues& v);
    void ApplyCadTerms(const std::array<bool, kCadTermCount>& terms);
    void SetCadFont(const FontValue& font);
    FontValue CadFont() const;

    OptionsHost host_;
    bool closing_ = false;

    QTabWidget* tabStrip_ = nullptr;
    std::array<QWidget*, kTabCount> pages_{};
    std::array<QPushButton*, kTabCount> defaults_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QToolBar* toolbar1_ = nullptr;
    QAction* help_ = nullptr;

    // General.
    QGroupBox* frameGeral1_ = nullptr;
    QGroupBox* frameGeral2_ = nullptr;
    QGroupBox* frameGeral3_ = nullptr;
    QCheckBox* checkDicas_ = nullptr;
    QCheckBox* checkAjusteJanela_ = nullptr;
    QLabel* labelHistorico_ = nullptr;
    QLineEdit* textHistorico_ = nullptr;
    UpDown* upDownHistorico_ = nullptr;
    std::array<QCheckBox*, 4> checkBarra_{};
    std::array<QCheckBox*, 4> checkTitulo_{};
    std::array<QComboBox*, 4> comboIcone_{};
    QCheckBox* checkBarraStatus_ = nullptr;
    QComboBox* comboStatusIcone_ = nullptr;
    QCheckBox* checkGuias_ = nullptr;
    QComboBox* comboGuiasIcone_ = nullptr;
    QCheckBox* checkCampos_ = nullptr;

    // Units.
    QGroupBox* frameUnidades1_ = nullptr;
    std::array<QLabel*, kQuantityCount> labelUnidade_{};
    std::array<QComboBox*, kQuantityCount> comboUnidade_{};
    std::array<QSlider*, kQuantityCount> sliderAlgarismos_{};
    std::array<QLineEdit*, kQuantityCount> textAlgarismos_{};
    QToolBar* toolbarCadeado_ = nullptr;
    QAction* padlock_ = nullptr;

    // Reports.
    std::array<QGroupBox*, 2> frameRelatorio_{};
    ReportStylePreview* pictureRelatorios_ = nullptr;
    std::array<QCheckBox*, kReportRows> checkRelatorios_{};
    std::array<QToolBar*, kReportRows> toolbarRelatorios_{};
    std::array<QAction*, kReportRows> reportColour_{};
    std::array<QAction*, kReportRows> reportFont_{};
    QLabel* labelRelatorios_ = nullptr;
    QCheckBox* checkLogotipo_ = nullptr;
    QToolBar* toolbarLogotipo_ = nullptr;
    QAction* logoOpen_ = nullptr;
    QAction* logoHelp_ = nullptr;
    QAction* logoError_ = nullptr;
    QLineEdit* textLogotipo_ = nullptr;
    QPixmap ownLogo_;  // ImageLogotipo's picture
    QLabel* labelRelTamanho_ = nullptr;
    QComboBox* comboRelTamanho_ = nullptr;
    QLabel* labelRelOrientacao_ = nullptr;
    QComboBox* comboRelOrientacao_ = nullptr;

    // Drawing.
    std::array<QGroupBox*, 4> frameCad_{};
    CadPreviewPicture* pictureCad_ = nullptr;
    QLabel* labelCad_ = nullptr;
    QStatusBar* statusBarCad_ = nullptr;
    QToolBar* toolbarCadLuzFonte_ = nullptr;
    QAction* light_ = nullptr;
    QAction* cadFont_ = nullptr;
    QLabel* labelCadLuz_ = nullptr;
    QLabel* labelCadFonte_ = nullptr;
    QComboBox* comboCadComponente_ = nullptr;
    std::array<QToolBar*, kCadColourRows> toolbarCadCor_{};
    std::array<std::array<QAction*, kCadClasses>, kCadColourRows> cadColour_{};
    std::array<QLabel*, kCadColourRows> cadSwatch_{};
    std::array<QLabel*, kCadColourRows> labelCadCor_{};
    QLabel* labelCadCor10_ = nullptr;
    QLabel* labelCadCor20_ = nullptr;
    QLabel* labelCadTermo_ = nullptr;
    std::array<QListWidget*, kCadClasses> listCadTermo_{};
    QCheckBox* checkCadAvisos_ = nullptr;
    QComboBox* comboCadAvisos_ = nullptr;
    QCheckBox* checkCadStatus_ = nullptr;
    QComboBox* comboCadStatus_ = nullptr;
};

}  // namespace torqa::options
