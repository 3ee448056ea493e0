#pragma once
// The program's own message box as the input sheets use it (help texts,
// information buttons, range messages). Tests install a recorder instead of
// the modal window.

#include <QString>

#include <functional>

namespace torqa::sheets {

struct SheetMessage {
    QString title;
    QString topic;
    QString text;
    QString iconKey;
    QString pictureKey;
    int beepType = 0;
};

// Shows the message modally (through the installed hook when there is one).
void ShowSheetMessage(const SheetMessage& message);

using SheetMessageHook = std::function<void(const SheetMessage&)>;
// Installs a hook; an empty one restores the program's message box.
void SetSheetMessageHook(SheetMessageHook hook);

// Lines joined by a carriage return alone, as the message box expects them.
QString JoinLines(const QStringList& lines);
// The bullet of a listed line: the bullet character and two blanks.
QString Bullet(const QString& text);

}  // namespace torqa::sheets
