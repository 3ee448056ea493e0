/*
 * Packs three 0 to 255 channels into one colour number, red in the low byte and blue in the third,
 * unpacks it again, and converts both ways to QColor.
 */
#pragma once
// Colour numbers (red + 256 green + 65536 blue) and their channels.

#include "drawing/Surface.h"

#include <QColor>

namespace torqa::drawing {

inline constexpr Colour kMaxColour = 16777215;  // white

// Example: RGBColour(240, 240, 240) = 240 + 61440 + 15728640 = 15790320.
inline constexpr Colour RGBColour(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
inline constexpr int RedOf(Colour colour) { return colour & 0xFF; }
inline constexpr int GreenOf(Colour colour) { return (colour >> 8) & 0xFF; }
inline constexpr int BlueOf(Colour colour) { return (colour >> 16) & 0xFF; }

inline QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }
inline Colour FromQColor(const QColor& colour) { return RGBColour(colour.red(), colour.green(), colour.blue()); }

}  // namespace torqa::drawing
