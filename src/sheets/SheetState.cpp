/*
 * Each tab is a function-local static, kept for the whole run.
 */
#include "sheets/SheetState.h"

namespace torqa::sheets {

int& ProjectSheetTab() {
    static int tab = 0;
    return tab;
}

int& DriveSheetTab() {
    static int tab = 0;
    return tab;
}

}  // namespace torqa::sheets
