#pragma once
// The printer dialog: the desktop's print dialog filled from the current
// printer, and the user's choice put back into it (which printer, orientation,
// paper and the other device settings).

#include "platform/Printers.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace torqa::printing {

// The device settings of a printer as the dialog is filled with them. The
// paper length and width (tenths of a millimetre) are given only for a
// user-defined paper.
platform::DeviceMode DeviceModeOf(const platform::Printer& printer);

// The installed printer a name chosen in the dialog stands for: the current
// printer when its name is the chosen one, else the installed printer of that
// exact name (case ignored); a name cut to the length of the desktop's device
// name field is matched by its beginning, the last match in the list winning.
// Empty when nothing matches (the current printer then stays).
QString MatchPrinter(const QString& chosen, const QString& current, const QStringList& installed);

// Puts the settings chosen in the dialog into the current printer, each on its
// own: a value the printer refuses leaves that setting and the next one still
// applies. With automatic orientation on, the orientation follows the page.
void ApplyDeviceMode(const platform::DeviceMode& mode);

// Shows the print dialog (`setup`: the printer set-up form) over `owner`.
// True when the user confirmed it; the current printer then carries the choice.
// On false nothing changed.
bool ShowPrinterDialog(QWidget* owner, bool setup);

// Device names of this length or longer may have been cut by the dialog.
inline constexpr int kCutDeviceNameLength = 31;

}  // namespace torqa::printing
