/*
 * Sends each message to the installed hook when one is set, and otherwise to gui::ShowMessage
 * field by field. The hook lives in a function-local static, and installing an empty one restores
 * the message box.
 */
#include "sheets/SheetMessages.h"

#include "gui/MessageBox.h"

#include <QStringList>

namespace torqa::sheets {

namespace {
SheetMessageHook& Hook() {
    static SheetMessageHook hook;
    return hook;
}
}  // namespace

void ShowSheetMessage(const SheetMessage& m) {
    if (Hook()) {
        Hook()(m);
        return;
    }
    gui::ShowMessage(m.title, m.topic, m.text, m.iconKey, m.pictureKey, m.beepType);
}

void SetSheetMessageHook(SheetMessageHook hook) { Hook() = std::move(hook); }

QString JoinLines(const QStringList& lines) { return lines.join(QLatin1Char('\r')); }

QString Bullet(const QString& text) { return QStringLiteral("\u2022  ") + text; }

}  // namespace torqa::sheets
