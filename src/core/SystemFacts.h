#pragma once
// Facts about the system and the program that the rest of the program reads:
// the operating-system facts (fixed on this platform), the program's folder,
// title and version, the user's locale identifier, and the key remapping of
// sliders.

#include <QLocale>
#include <QString>

#include <cstdint>

namespace torqa::core {

struct OsFacts {
    std::int32_t OsPlatformId = 0;    // 1 the 9x family, 2 the NT family
    std::int32_t OsMajorVersion = 0;
    std::int32_t OsMinorVersion = 0;
    bool IsXpOrLater = false;
};

// The process-wide facts; all 0 until DetectOperatingSystem runs.
OsFacts& SystemFacts();

// Sets the facts of this platform: the NT family, a version later than XP.
void DetectOperatingSystem();

// The facts for a reported version: negative values become 0, a platform id or
// major version above 9 becomes 9, a minor version above 99 becomes 99 and then
// a minor of 10 or more becomes floor(minor / 10); IsXpOrLater when the platform
// id is at least 2 and the version is 5.1 or later.
OsFacts ClampVersionFacts(int platformId, int major, int minor);

// Slider orientations and the keys the sliders remap.
inline constexpr int kSliderHorizontal = 0;
inline constexpr int kSliderVertical = 1;
inline constexpr std::int16_t kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36,
                              kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

// Horizontal: Up and Down swap, Page Up and Page Down swap. Vertical: Left and
// Right swap, Home and End swap. Any other key or orientation is unchanged.
std::int16_t SliderKeyRemap(std::int16_t keyCode, int orientation);

// The program's folder (the executable's), without a trailing "/" unless it is
// the root; tests may set another (an empty text goes back to the real one).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// Version 3.0.2 of the program.
int ProgramVersionMajor();
int ProgramVersionMinor();
int ProgramVersionRevision();
// "Kelvo Torqa 3.0"
QString ProgramTitle();
// "3.00.0002": major, minor as two digits, revision as four digits.
QString ProgramVersionSettingText();
// As above, but without the revision when it is 0 ("3.00").
QString ProgramVersionDisplayText();

// The Windows locale identifier of a locale (1033 US English, 1046 Brazilian
// Portuguese, ...); 0 when unknown.
int LocaleIdentifier(const QLocale& locale);
// The user's locale identifier: the system locale's, unless tests set one (0 goes back).
int UserLocaleId();
void SetUserLocaleId(int localeId);

}  // namespace torqa::core
