#pragma once
// The belt profile pictures of the drive data sheet: for each norm and edge
// type (keys "ISO1A" ... "RMA3B") the cross-sections of the profiles the norm
// offers, side by side and to scale among themselves, with their names. Two
// lists of the same twelve subjects: list 1 at 324 x 72 pixels, list 2 at
// 284 x 72 pixels. Drawn by the program; an unknown key gives a null picture.

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace torqa::sheets {

QPixmap BeltProfilePicture(const QString& key, int list);
// The twelve keys.
const QStringList& BeltProfileKeys();

}  // namespace torqa::sheets
