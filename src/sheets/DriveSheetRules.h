#pragma once
// The rules of the drive data sheet that need no window: the belt norm table
// and how a change of institution keeps the belt family, the belt profile
// picture keys, the caption, the new-item default digits, the catalogue of
// driven machines, the prime movers' load classes, the number forms of the
// stored values, and the checks of the spinner and number fields.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace torqa::sheets {

// -- belts -------------------------------------------------------------------------

enum Institution { kIso = 0, kDin = 1, kRma = 2 };

struct NormEntry {
    const char* designation;  // "ISO 4184"
    int familyText;           // "lst" key of the family text
    int counterpart;          // the position chosen when the institution changes
};

// The norms of an institution, in list order.
const std::vector<NormEntry>& NormsOf(int institution);
// The three institutions as the list shows them (never translated).
const QStringList& InstitutionTexts();
// The norm selected after switching to `newInstitution` from a norm whose
// counterpart position is `counterpart` (0 when no norm was selected): the
// counterpart, or the last norm of the new list when it lies beyond it.
int NormAfterInstitutionChange(int counterpart, int newInstitution);
// The pulley arrangement may be chosen only for norm 0 or for RMA IP-23.
bool PulleyArrangementFree(int institution, int norm);
// The key of the belt profile picture: "ISO"/"RMA", norm + 1, "A" wrapped or "B" raw edge.
QString ProfileKey(int institution, int norm, int edge);
// RMA IP-23 with raw edges and moulded cogs: no belts of that kind exist.
bool IsEdgeErrorKey(const QString& profileKey);
// Which of the two picture lists suits a picture box `widthPixels` wide
// (1: 324-pixel pictures, 2: 284-pixel pictures; a tie chooses 2).
int ProfilePictureList(int widthPixels);
inline constexpr int kProfilePictureWidth1 = 324;
inline constexpr int kProfilePictureWidth2 = 284;
inline constexpr int kProfilePictureHeight = 72;

// -- caption ------------------------------------------------------------------------

// The title, " - ", then "msg" 4110 when adding or "msg" 4111 n "msg" 4112 m.
QString DriveSheetCaption(const QString& title, bool adding, int current, int count, const QString& adding4110,
                          const QString& item4111, const QString& of4112);

// -- new-item defaults --------------------------------------------------------------

inline const QString kFactoryNewItem = QStringLiteral("111201201008");

// The digit groups of the new-item text.
enum class NewItemGroup { Institution, Norm, Edge, MotorSource, MotorType, EquipSource, Application, EquipType };
// The position (group value - 1) a group gives; nothing when the text is too
// short there or the group is not all digits. The caller keeps the factory
// position for nothing and for a position outside its list.
std::optional<int> NewItemPosition(const QString& text, NewItemGroup group);

struct NewItemChoices {
    int institution = -1, norm = -1, edge = -1, motorSource = -1, motorType = -1, equipSource = -1;
    int application = 0;  // catalogue number 1..20, 0 none
    int equipType = 0;    // catalogue number, 0 none
};
// The new-item text of the choices: each position + 1 in its digits (a list
// without a choice gives zeros).
QString BuildNewItemText(const NewItemChoices& c);

// -- driver and driven machine -----------------------------------------------------

// The catalogue of driven machines is the engineering layer's (EquipmentCatalogue.h).
// The load-class list position (0..3) of a machine type (1-based) of an application, -1 outside.
int EquipmentLoadPosition(int application, int type);
// The load-class position the catalogue forces for a prime mover (position 0..4), -1 outside.
int PrimeMoverLoadClass(int primeMover);

// -- numbers ------------------------------------------------------------------------

// A stored SI value shown in the user's unit: value x factor, 11 significant
// digits, plain number form with the locale's decimal separator; the empty
// text (no value) when the product is beyond the range of a double.
QString ShownNumber(double si, double factor);
// A stored temperature in Celsius shown in the display unit (1 Celsius, 2
// Fahrenheit), rounded to a whole number, halves to even; nothing when it is
// not finite or beyond the range of an int (the spinner then keeps its default).
std::optional<int> ShownTemperature(double celsius, int unit);
// The Celsius value of a spinner value in the display unit.
double StoredTemperature(int value, int unit);
// The temperature spinner's limits in the display unit.
std::pair<int, int> TemperatureLimits(int unit);

// Reads a number typed in the user's locale (blanks around it allowed);
// nothing when the text is not a number.
std::optional<double> ReadLocaleNumber(const QString& text);

// The check of a spinner field on leaving: trimmed; not a number restores
// the spinner's value; above the maximum gives the maximum; below the minimum
// the minimum; otherwise the spinner takes the number rounded half to even.
struct SpinnerCheck {
    QString text;              // what the box shows afterwards
    std::optional<int> value;  // the spinner's new value when valid
    bool corrected = false;    // a beep, the focus stays
};
SpinnerCheck CheckSpinnerText(const QString& text, int value, int minimum, int maximum);

// The range check of a number field in the display unit.
struct RangeLimits {
    double lower;
    double upper;
};
// The displayed limits of number field 1..5 for a unit factor: the SI limits
// times the factor, at 5 significant digits.
RangeLimits DisplayedLimits(int field, double factor);
struct RangeCheck {
    QString text;       // the field's text afterwards
    bool accepted = false;
    bool notANumber = false;  // beep, no message
};
RangeCheck CheckDriveValue(const QString& text, const RangeLimits& limits);
// The plain number form: locale separator, no grouping, no trailing zeros, up to 15 significant digits.
QString PlainNumber(double value);

}  // namespace torqa::sheets
