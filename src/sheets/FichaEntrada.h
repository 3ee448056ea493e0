#pragma once
// The drive data sheet: the inputs of one drive item on three tabs (belts and
// pulleys; motor and driven machine; operating conditions). Opened to edit the
// current item or to add a new one; OK checks the number fields, stores the
// item, marks the project modified and refreshes the active report page.

#include "sheets/DriveItemStore.h"
#include "sheets/InputSheet.h"
#include "sheets/motor/MotorDriveSheet.h"

#include <QHash>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolBar;

namespace torqa::sheets {

class HistoryCombo;
class HistoryField;
class MotorSheetLauncher;
class SpinnerField;

class FichaEntrada final : public InputSheet, public DriveSheetControls, public MotorDriveSheetFields {
    Q_OBJECT
public:
    // Builds and loads the sheet; the mode comes from the document's AddingItem
    // (set here too when the project has no item).
    explicit FichaEntrada(QWidget* owner = nullptr);
    ~FichaEntrada() override;

    bool Adding() const { return adding_; }
    // True after a successful store (the value the OK reads).
    bool EntryAccepted() const { return entryAccepted_; }

    // The controls, for the tests and the motor sheet.
    QComboBox* ChoiceCombo(Choice c) const;
    QLineEdit* TextBox(Text t) const;  // the number fields and the motor model; nullptr for history texts
    HistoryField* History(int i) const { return history_[static_cast<size_t>(i - 1)]; }
    HistoryCombo* HistoryBox(int i) const;
    QComboBox* ApplicationCombo() const { return comboApplication_; }
    QComboBox* EquipTypeCombo() const { return comboEquipType_; }
    QCheckBox* RatioCheck() const { return checkRatio_; }
    QCheckBox* PollutantBox(int i) const { return pollutants_[static_cast<size_t>(i - 1)]; }
    SpinnerField* SpinnerBox(int i) const { return spinners_[static_cast<size_t>(i - 1)]; }
    QLabel* ProfilePicture() const { return imageProfiles_; }
    int ProfileList() const { return profileList_; }
    QString ProfilePictureKey() const { return profileKey_; }
    QLabel* Image(const QString& name) const;
    QString ImageKey(const QString& name) const;
    // An information toolbar by name ("ToolbarCorreiasBorda" ...); its button i (1, 2).
    QToolBar* InfoToolbar(const QString& name) const;
    QAction* InfoButton(const QString& name, int i) const;
    QToolBar* MotorCatalogueToolbar() const { return toolbarMotorBank_; }
    QAction* MotorCatalogueButton() const { return motorBank_; }
    QPushButton* DefaultsButton() const { return commandDefaults_; }
    QLabel* UnitLabel(Text t) const;

    // The motor sheet of this drive sheet, kept hidden between openings.
    MotorSheetLauncher& MotorSheet() { return *motorSheet_; }

    // DriveSheetControls
    int Position(Choice c) const override;
    bool SetPosition(Choice c, int position) override;
    bool ChoiceEnabled(Choice c) const override;
    QString GetText(Text t) const override;
    void SetText(Text t, const QString& text) override;
    int ApplicationNumber() const override;
    bool SelectApplication(int number) override;
    int EquipTypeNumber() const override;
    bool SelectEquipType(int number) override;
    bool PredefinedRatio() const override;
    void SetPredefinedRatio(bool on) override;
    int Spinner(int i) const override;
    bool SetSpinner(int i, int value) override;
    void SetTemperatureLimits(int minimum, int maximum) override;
    int Pollutant(int i) const override;
    void SetPollutant(int i, int state) override;
    void SetUnitLabels(const QString& power, const QString& speed, const QString& length,
                       const QString& temperature) override;
    void ResetOperatingConditions() override;
    void CommitHistory(int i) override;

    // MotorDriveSheetFields: what an accepted motor sheet writes into the motor tab.
    QStringList MotorKeyStandardEntries() const override;
    void SetMotorModelText(const QString& text) override;
    void SetMotorPowerText(const QString& text) override;
    void SetMotorSpeedText(const QString& text) override;
    void SetMotorShaftText(const QString& text) override;
    void SetMotorKeyStandardText(const QString& text) override;

    // The range check of number field 1..5 (leaving it, or OK); false when it failed.
    bool ValidateDriveValue(int index);
    void ShowHelp() override;
    // The message of an information toolbar's button.
    void ShowInfo(const QString& toolbar, int button);

protected:
    int TabOfPage(int index) const override { return index; }
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    void Build();
    // Every entry a list can hold while the sheet is open (norms of every
    // institution, types of every application), for its width.
    QStringList PossibleEntries(const QComboBox* combo) const;
    void FitColumnsToTexts();
    void ApplyFieldIconsLayout();
    void PrepareDriveSheet();
    void PlaceBeside(QToolBar* bar, QWidget* field, bool narrow = true);
    void SetImage(const QString& name, const QString& key, int list = 3);
    void Accept();

    // Reactions of the belts and pulleys tab.
    void InstitutionChosen();
    void EdgeChosen();
    void PulleyArrangementChosen();
    void TensionerPositionChosen();
    void TensionerDirectionChosen();
    void IdlerChosen();
    // Reactions of the motor and driven machine tab.
    void MotorSourceChosen();
    void MotorTypeChosen();
    void EquipSourceChosen();
    void FillEquipmentTypes();
    void EquipTypeChosen();
    void RatioClicked();
    void OpenMotorSheet();
    // Reactions of the operating conditions tab.
    void TemperatureChanged(int value);
    void PollutantClicked(int i);
    void ShowTwoStateButton(const QString& toolbar, bool second);

    QHash<QString, QLabel*> images_;
    QHash<QString, QToolBar*> infoBars_;
    bool adding_ = false;
    bool entryAccepted_ = false;
    int lastInstitution_ = -1;
    int loadedApplication_ = -1;
    bool temperatureWarning_ = false;
    bool validatingValue_ = false;
    bool swallowOkPress_ = false;  // a check on leaving a field failed on the press of a click on OK
    int profileList_ = 1;
    QString profileKey_;

    std::array<HistoryField*, 5> history_{};
    std::array<QComboBox*, 18> choices_{};
    std::array<QLineEdit*, 5> numbers_{};
    std::array<QLabel*, 5> unitLabels_{};
    std::array<QLabel*, 5> numberLabels_{};
    std::array<SpinnerField*, 4> spinners_{};
    std::array<QCheckBox*, 8> pollutants_{};
    QLineEdit* textMotorModel_ = nullptr;
    QComboBox* comboApplication_ = nullptr;
    QComboBox* comboEquipType_ = nullptr;
    QCheckBox* checkRatio_ = nullptr;
    QLabel* imageProfiles_ = nullptr;
    QLabel* labelTemperatureUnit_ = nullptr;
    QToolBar* toolbarMotorBank_ = nullptr;
    QAction* motorBank_ = nullptr;
    QPushButton* commandDefaults_ = nullptr;
    std::unique_ptr<MotorSheetLauncher> motorSheet_;
};

// Shows the drive data sheet modally over the owner (Item > Add, Item > Select Data).
void ShowDriveSheetWindow(QWidget* owner);

}  // namespace torqa::sheets
