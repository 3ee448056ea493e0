#pragma once
// Typing limits of the sheets' text fields. A field's limit bounds what the
// user types; a text the program puts into the field (a stored value, a value
// another window hands over, a remembered entry) may be longer. Such a text is
// kept whole and its length becomes the limit in effect, until the user's
// editing brings the text within the typing limit again; from then on the
// typing limit holds. So a sheet confirmed without touching a field stores
// what it loaded, and what the user types stays bounded.

#include <QString>

class QLineEdit;

namespace torqa::sheets {

// The limit in effect after a field's text changed to `length` characters:
// `current` is the limit in effect before, `programText` tells that the
// program, not the user, put the text there.
int LimitInEffect(int typingLimit, int current, qsizetype length, bool programText);

// Gives a line edit its typing limit: its maxLength is the limit in effect.
void SetTypingLimit(QLineEdit* field, int limit);
// The typing limit of a line edit (its maxLength when none was given).
int TypingLimit(const QLineEdit* field);
// Puts a text that the program gives into a line edit whole.
void ShowWhole(QLineEdit* field, const QString& text);

}  // namespace torqa::sheets
