#pragma once
// Values the input sheets keep for the whole run (not in the settings store):
// the tab each sheet opens on next time. Both start at 0, which opens tab 1.

namespace torqa::sheets {

int& ProjectSheetTab();
int& DriveSheetTab();

}  // namespace torqa::sheets
