#pragma once
// Loading one drive item into the drive data sheet and storing it back: the
// new-item defaults, the 36 fields of the item's row and their no-value rules.
// The sheet is reached through a typed interface, so the load and the store
// can be tested on any implementation of it.

#include <QString>

namespace torqa::sheets {

class DriveSheetControls {
public:
    enum class Choice {
        Institution, Norm, Edge, PulleyArrangement, Groove, Sense, TensionerPosition, TensionerDirection, Idler,
        MotorSource, MotorType, MotorLoad, MotorKey, EquipSource, EquipLoad, EquipKey, StartType, Ventilation,
    };
    enum class Text {
        Tag, MotorTypeText, MotorFeatures, MotorModel, EquipApplication, EquipTypeText,
        Power, MotorSpeed, MotorShaft, EquipSpeed, EquipShaft,
    };

    virtual ~DriveSheetControls() = default;
    // The 0-based position of a list, -1 without a choice.
    virtual int Position(Choice c) const = 0;
    // Chooses a position as a user would (the list's reactions run); false and
    // nothing changes when the position is outside the list.
    virtual bool SetPosition(Choice c, int position) = 0;
    virtual bool ChoiceEnabled(Choice c) const = 0;
    virtual QString GetText(Text t) const = 0;
    virtual void SetText(Text t, const QString& text) = 0;
    // The catalogue numbers (1-based, 0 none) of the chosen application and machine type.
    virtual int ApplicationNumber() const = 0;
    virtual bool SelectApplication(int number) = 0;
    virtual int EquipTypeNumber() const = 0;
    virtual bool SelectEquipType(int number) = 0;
    virtual bool PredefinedRatio() const = 0;
    virtual void SetPredefinedRatio(bool on) = 0;
    // Spinners 1..4 (days, hours, starts, temperature in the display unit).
    virtual int Spinner(int i) const = 0;
    virtual bool SetSpinner(int i, int value) = 0;  // false outside the limits
    virtual void SetTemperatureLimits(int minimum, int maximum) = 0;
    // Pollutant boxes 1..8: 0 clear, 1 checked, 2 marked.
    virtual int Pollutant(int i) const = 0;
    virtual void SetPollutant(int i, int state) = 0;
    virtual void SetUnitLabels(const QString& power, const QString& speed, const QString& length,
                               const QString& temperature) = 0;
    virtual void ResetOperatingConditions() = 0;
    // Commits the typed text of history field i (1..5) to its list, quietly.
    virtual void CommitHistory(int i) = 0;
};

// Fills the controls: the new-item defaults, then (unless adding) the current
// row of the working item table. Every value is taken defensively: one that is
// missing, out of its list or not a finite number leaves the control as it was.
void LoadDriveItem(DriveSheetControls& sheet, bool adding);

// Commits the history texts, rebuilds the new-item defaults, then writes
// fields 1 to 36 into a new row (adding) or the current row, in one
// transaction. True when stored; on a failure the row is as it was, the error
// is shown ("msg" 4131 with the error) and false is returned.
bool StoreDriveItem(DriveSheetControls& sheet, bool adding);

}  // namespace torqa::sheets
