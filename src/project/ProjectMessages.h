#pragma once
// Texts and message boxes of the project document: the language texts it looks
// up and the error box in the program's standard form (a message, two line
// breaks, "msg" 1009, ": ", the error number, a line break and the description).
// A line break inside a message is the single carriage return.

#include <QString>
#include <QStringList>

namespace torqa {
class CalculationError;
}

namespace torqa::project {

// Text `key` of section "msg" of the language file in use.
QString Msg(int key);
// The same with "%1" to "%9" replaced by `arguments` in one pass (an argument
// that holds "%2" stays as it is).
QString Msg(int key, const QStringList& arguments);

// The caption of the item field at `position` (1 to 46) as the drive data sheet
// shows it ("Driver - Load Character").
QString FieldCaption(int position);

// "msg" 1009, ": ", the number, a line break and the description.
QString ErrorDetails(int number, const QString& description);

// The system message box with the error icon, the title "msg" 1010 and `text`.
void ShowErrorBox(const QString& text);

// The standard error box for an error that reached an item command's boundary
// (an error of the calculation or of the record store).
void ShowCalculationError(const CalculationError& error);

// Disables the main window and shows the busy pointer while it lives, or until
// End: an operation ends it before it shows a message box, so the box never
// opens over a disabled window with the busy pointer.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    void End();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool ended_ = false;
};

// Calls Exibir on the main window's active page; an error of the calculation it
// runs is shown in the standard error box instead of reaching the caller.
void ShowCurrentItem();

// While it lives with `quiet` true, an error of the calculation is not put in a
// box: the page and its status panel still show it. The open of an incomplete
// file uses it for the first look at an item its warning has just named, so
// that what the item lacks is said once.
class QuietCalculationErrors {
public:
    explicit QuietCalculationErrors(bool quiet);
    ~QuietCalculationErrors();
    QuietCalculationErrors(const QuietCalculationErrors&) = delete;
    QuietCalculationErrors& operator=(const QuietCalculationErrors&) = delete;

private:
    bool previous_;
};
// True while calculation errors are not put in a box.
bool CalculationErrorsQuiet();

}  // namespace torqa::project
