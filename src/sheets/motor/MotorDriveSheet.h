#pragma once
// What the motor sheet needs of the drive data sheet that opens it: the entries
// of its motor key-standard list, and the motor fields of its motor tab that an
// accepted motor sheet writes. The drive data sheet implements this; the motor
// sheet never sees its widgets.

#include <QString>
#include <QStringList>

namespace torqa::sheets {

class MotorDriveSheetFields {
public:
    virtual ~MotorDriveSheetFields() = default;

    // The entries of the drive sheet's motor key-standard list, in order:
    // none, ISO R773, DIN 6885-1, ANSI B17.1.
    virtual QStringList MotorKeyStandardEntries() const = 0;

    // The motor model text (the motor tab's characteristics box).
    virtual void SetMotorModelText(const QString& text) = 0;
    // Rated power, rated speed and shaft diameter, as number texts in the
    // user's units and number format.
    virtual void SetMotorPowerText(const QString& text) = 0;
    virtual void SetMotorSpeedText(const QString& text) = 0;
    virtual void SetMotorShaftText(const QString& text) = 0;
    // Selects the entry of the motor key-standard list that shows this text.
    virtual void SetMotorKeyStandardText(const QString& text) = 0;
};

// The four entries of a key-standard list in the language in use: "no key",
// then each standard's name followed by " - " and the parallel-key text.
QStringList MotorKeyStandardTexts();

}  // namespace torqa::sheets
