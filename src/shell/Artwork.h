#pragma once
// Torqa's own pictures, drawn in code: the product logo of the splash (two
// pulleys joined by a V-belt), the title artwork and the wide report logo.

#include <QPixmap>
#include <QSize>

namespace torqa::shell {

// The splash logo: a driver and a driven pulley with the belt, on white.
QPixmap DrawProductLogo(QSize size);
// The product title "TORQA" with a shaded face, transparent background.
QPixmap DrawTitleArtwork(QSize size);
// The wide product logo the report pages print (225 x 81 or 281 x 101 pixels).
QPixmap DrawReportLogo(QSize size);

}  // namespace torqa::shell
