#pragma once
// The electric motor sheet: a modal window over the drive data sheet in which
// the user picks a motor of the built-in catalogue by institution, type,
// frequency, poles, power and frame, and sees its rated speed, shaft and key.
// OK hands the motor to the drive data sheet; OK and Cancel only hide the
// sheet, so the next opening shows it as it was left; the close box discards
// it, and the next opening loads it anew with the defaults.

#include "sheets/motor/MotorDriveSheet.h"
#include "sheets/motor/MotorSheetModel.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;

namespace torqa::sheets {

class FichaMotor final : public QDialog {
    Q_OBJECT
public:
    // Creates and loads the sheet; `owner` is the drive data sheet's window.
    FichaMotor(MotorDriveSheetFields& driveSheet, QWidget* owner);
    ~FichaMotor() override;

    const MotorSheetModel& Model() const { return model_; }

    // The controls, for tests and tools.
    QComboBox* Combo(MotorListId list) const { return combos_[static_cast<int>(list)]; }
    QLineEdit* SpeedBox() const { return speed_; }
    QLineEdit* DiameterBox(bool inch) const { return diameter_[inch ? 1 : 0]; }
    QLineEdit* KeySectionBox(bool inch) const { return keySection_[inch ? 1 : 0]; }
    QLabel* TypeLabel(int which) const { return typeLabel_[which - 1]; }
    QLabel* KeySectionLabel() const { return keyLabel_; }
    QLabel* InstitutionPicture() const { return institutionImage_; }
    QToolButton* Padlock() const;
    QAction* PadlockAction() const { return padlock_; }
    QAction* MessageButton(MotorSheetButton button) const { return messageButtons_[static_cast<int>(button)]; }
    QToolBar* MessageToolbar() const { return toolbar1_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // True once the close box has discarded the sheet (it is then deleted).
    bool IsDiscarded() const { return discarded_; }

    // The user's pick in a list, as the list's own signal gives it.
    void Pick(MotorListId list, int index);
    // The padlock's ButtonClick.
    void ClickPadlock();
    // Shows the message of the visible toolbar button.
    void ShowButtonMessage(MotorSheetButton button);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ApplySheetLayout();
    void PrepareMotorSheet();
    void Sync();
    void Accept();

    MotorDriveSheetFields& driveSheet_;
    MotorSheetModel model_;
    std::array<QComboBox*, kMotorListCount> combos_{};
    std::array<QLabel*, 2> typeLabel_{};
    std::array<QLineEdit*, 2> diameter_{};
    std::array<QLineEdit*, 2> keySection_{};
    std::array<QAction*, 3> messageButtons_{};
    QList<QWidget*> designed_;  // every control of the sheet, in creation order
    QList<QWidget*> pictures_;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLabel* institutionImage_ = nullptr;
    QLabel* keyStandardImage_ = nullptr;
    QLabel* hzLabel_ = nullptr;
    QLabel* hzImage_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QLabel* keyStandardLabel_ = nullptr;
    QLabel* keyLabel_ = nullptr;
    QString keyLabelCaption_;  // the translated caption, before the unit is appended
    QLineEdit* speed_ = nullptr;
    QToolBar* padlockBar_ = nullptr;
    QAction* padlock_ = nullptr;
    QToolBar* toolbar1_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool hidingByButton_ = false;
    bool discarded_ = false;
};

// Keeps the motor sheet of one drive data sheet between openings: the first
// opening creates and loads it, later ones show the hidden sheet as it was
// left; after the close box discarded it, the next opening creates a new one.
class MotorSheetLauncher {
public:
    MotorSheetLauncher(MotorDriveSheetFields& driveSheet, QWidget* owner) : driveSheet_(driveSheet), owner_(owner) {}
    // The sheet kept, creating it when there is none.
    FichaMotor& Sheet();
    // The sheet kept, or null.
    FichaMotor* Kept() const { return sheet_; }
    // Shows the sheet modally over the owner and returns when it is hidden or discarded.
    void Open();

private:
    MotorDriveSheetFields& driveSheet_;
    QWidget* owner_;
    QPointer<FichaMotor> sheet_;
};

}  // namespace torqa::sheets
