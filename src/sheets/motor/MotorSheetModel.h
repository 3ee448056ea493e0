#pragma once
// The motor sheet without its widgets: the state of every control and the
// chain in which each choice refills the next (institution -> frame list, key
// standard and type names; institution, type, frequency and poles -> rated
// speed and the catalogue's power lists; power -> frame while the padlock is
// pressed; frame and poles -> shaft; shaft and key standard -> key section).
//
// A list's click handler runs when its selection changes, whether the user or
// the program changed it. Where a handler changes another list, it calls that
// list's handler itself, so no handler is ever entered from inside itself.

#include "engineering/MotorCatalogue.h"
#include "sheets/motor/MotorDriveSheet.h"

#include <QString>
#include <QStringList>
#include <array>

namespace torqa::sheets {

// A drop-down list as the sheet shows it.
struct MotorList {
    QStringList entries;
    int index = -1;  // -1: nothing selected
    bool enabled = true;
    bool Selected() const { return index >= 0 && index < entries.size(); }
    QString Text() const { return Selected() ? entries[index] : QString(); }
};

enum class MotorListId {
    Institution,    // ComboMotorInstituição
    Type,           // ComboMotorTipo
    Frequency,      // ComboMotorHz
    Poles,          // ComboMotorPólos
    PowerKw,        // ComboMotorPotência(1)
    PowerHp,        // ComboMotorPotência(2)
    PowerUnit,      // ComboMotorPotênciaUnidade
    Frame,          // ComboMotorCarcaça
    DimensionUnit,  // ComboMotorDimensãoUnidade
    KeyStandard,    // ComboMotorUnião (never picked by the user)
};
inline constexpr int kMotorListCount = 10;

// The three buttons of the sheet's message toolbar, one visible at a time.
enum class MotorSheetButton { Information, Warning, Error };

// A message of the toolbar, ready for ShowMessage.
struct MotorSheetMessage {
    QString title;
    QString topic;
    QString text;  // lines joined by a carriage return
    QString iconKey;
    QString pictureKey;
    int beepType = 0;
};

// The user's display units the sheet starts with and hands its values over in.
struct MotorUserUnits {
    QString power = QStringLiteral("kW");   // "kW" or "HP"
    QString length = QStringLiteral("mm");  // "mm" or "in"
    double speedFactor = 1;                 // rpm -> the user's speed unit
};
// The units chosen in the settings.
MotorUserUnits CurrentMotorUserUnits();

// The factory choice of a new motor sheet: IEC, type 4, 50 Hz, 4 poles.
inline const QString kFactoryNewMotor = QStringLiteral("10412");

// The number each motor type carries (1 for types 1, 5 and 7).
inline constexpr std::array<int, kMotorTypeCount> kMotorTypeMarks = {1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0};

// Power conversion factor: kW per HP.
inline constexpr double kKwPerHp = 0.7456999;

class MotorSheetModel {
public:
    // Fills the fixed lists; the type names are those of IEC. The institution
    // list starts with nothing built, so its first selection builds.
    MotorSheetModel();

    // The key-standard entries, copied from the drive data sheet.
    void SetKeyStandardEntries(const QStringList& entries);

    // While the sheet is not visible its warnings do not beep.
    void SetShown(bool shown) { shown_ = shown; }

    // Selects an entry (the user's pick or the program's); the list's click
    // handler runs when the selection changes. An index outside the list is ignored.
    void Select(MotorListId list, int index);
    // Selects the entry that shows `text` (case ignored), as setting a list's
    // text does; false, and nothing changes, when no entry shows it.
    bool SelectText(MotorListId list, const QString& text);

    // The padlock: automatic frame on or off, then the frame for the power.
    void TogglePadlock();

    // The defaults of a new sheet: the positions of `newMotor` (five digits,
    // each group applied alone, a bad group keeping the factory position),
    // the smallest power, the user's units, and the padlock pressed.
    void LoadDefaults(const QString& newMotor, const MotorUserUnits& units);

    // The five digits of the current choice, for the next new sheet.
    QString NewMotorDefaults() const;

    // Hands the chosen motor to the drive data sheet in the user's units. A
    // field whose value cannot be read is skipped; the others are still written.
    void ApplyToDriveSheet(MotorDriveSheetFields& sheet, const MotorUserUnits& units) const;

    // The message of a toolbar button; `caption` is the sheet's translated caption.
    MotorSheetMessage ButtonMessage(MotorSheetButton button, const QString& caption) const;

    // State read by the window.
    const MotorList& List(MotorListId list) const { return lists_[static_cast<int>(list)]; }
    const MotorCatalogueLists& Catalogue() const { return catalogue_; }
    QString SpeedText() const { return speedText_; }
    QString DiameterText(bool inch) const { return inch ? diameterIn_ : diameterMm_; }
    QString KeySectionText(bool inch) const { return inch ? keyIn_ : keyMm_; }
    // Which power list shows (none while no power unit is selected).
    bool KwListVisible() const { return List(MotorListId::PowerUnit).index == 0; }
    bool HpListVisible() const { return List(MotorListId::PowerUnit).index == 1; }
    // Which shaft and key boxes show (none while no dimension unit is selected).
    bool MetricBoxesVisible() const { return List(MotorListId::DimensionUnit).index == 0; }
    bool InchBoxesVisible() const { return List(MotorListId::DimensionUnit).index == 1; }
    bool PadlockPressed() const { return padlock_; }
    QString PadlockPicture() const;
    bool OkEnabled() const { return okEnabled_; }
    MotorSheetButton VisibleButton() const { return button_; }
    // Which type label shows: the degree of protection (IEC) or the enclosure (NEMA).
    bool IecTypeLabelVisible() const { return iecTypeLabel_; }
    QString InstitutionPicture() const { return institutionPicture_; }
    QString KeyStandardPicture() const { return keyStandardPicture_; }
    // The key label: its translated caption and the dimension unit in brackets.
    QString KeyLabelCaption(const QString& translatedCaption) const;
    // True once after the padlock released the frame list, which then takes the focus.
    bool TakeFrameFocusRequest();

private:
    MotorList& Mutable(MotorListId list) { return lists_[static_cast<int>(list)]; }
    // Sets the selection; true when it changed (the click handler is the caller's).
    bool SetIndex(MotorListId list, int index);
    void Click(MotorListId list);
    void Beep(int type) const;
    MotorChoice Choice() const;
    bool Lookup();

    void FillMotorFrames();
    void FillMotorPowers();
    void SelectFrameForPower(MotorListId clicked);
    void ShowFrameShaft();

    std::array<MotorList, kMotorListCount> lists_;
    QString institutionBuilt_ = QStringLiteral("100");  // the institution position last built
    QString storedKw_;                                  // the kW text selected before the last refill
    MotorCatalogueLists catalogue_;
    QString speedText_;
    QString diameterMm_, diameterIn_, keyMm_, keyIn_;
    bool padlock_ = false;
    bool okEnabled_ = false;
    bool iecTypeLabel_ = true;
    bool shown_ = false;
    bool frameFocusRequest_ = false;
    MotorSheetButton button_ = MotorSheetButton::Information;
    QString institutionPicture_;
    QString keyStandardPicture_;
};

// Reads a number as the sheet shows it (the user's number format); false when it is not one.
bool ReadShownNumber(const QString& text, double& value);

}  // namespace torqa::sheets
