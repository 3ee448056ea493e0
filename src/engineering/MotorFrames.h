#pragma once
// Fixed data of the motor sheet: the rated speeds by frequency and poles, and
// the frame sizes of the two institutions with their shaft diameters.

#include <string_view>
#include <vector>

namespace torqa {

// Rated speeds (rpm) as fixed-width "|"-lists; the k-th field is the speed for
// k pole pairs.
inline constexpr std::string_view kRatedSpeeds50Hz = "  2900| 1440|  960|  720|  580|  480|";
inline constexpr std::string_view kRatedSpeeds60Hz = "  3450| 1740| 1150|  850|  700|  580|";

// The rated speed for a frequency and a number of poles as the lists give it:
// the 50 Hz list when the frequency is 50, else the 60 Hz list; pole pairs are
// the poles / 2 rounded half to even. Pole pairs outside the list give 0.
double RatedSpeed(double frequency, double poles);

// One frame size and its shaft diameter: IEC in mm (one column for 2 poles,
// one for 4, 6 and 8 poles), NEMA in inches (the same for every pole count).
struct MotorFrame {
    std::string_view name;
    double shaftTwoPoles;
    double shaftOtherPoles;
};

// The frame list of an institution (0 IEC: 36 frames, 1 NEMA: 110 frames), in
// list order; empty for any other institution.
const std::vector<MotorFrame>& MotorFrames(int institution);

// The shaft of a frame, in both units, each rounded to 5 significant digits.
struct MotorShaft {
    double mm = 0;
    double inch = 0;
};

// The shaft of the frame at `frameIndex` of the institution's list for a
// number of poles; nothing (zeros) when the index is outside the list.
MotorShaft MotorFrameShaft(int institution, int frameIndex, double poles);

// The key standard (position of the key-standard list: 2 DIN 6885-1, 3 ANSI
// B17.1) that goes with an institution.
int MotorKeyStandard(int institution);

}  // namespace torqa
