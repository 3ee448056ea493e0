/*
 * Keeps a line edit's typing limit in its typingLimit property, and its maxLength as the limit in
 * effect. LimitInEffect recomputes that limit for each program text and each change of the text.
 */
#include "sheets/TypingLimit.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace torqa::sheets {

namespace {

const char* const kTypingLimit = "typingLimit";

}  // namespace

// Example: a typing limit of 10 and a program text of 25 give 25. The user cutting it to 20 keeps
// 25, and cutting it to 9 returns the limit to 10.
int LimitInEffect(int typingLimit, int current, qsizetype length, bool programText) {
    const int n = static_cast<int>(std::min<qsizetype>(length, std::numeric_limits<int>::max()));
    if (programText) return std::max(typingLimit, n);
    if (n <= typingLimit) return typingLimit;
    return std::max(typingLimit, current);
}

void SetTypingLimit(QLineEdit* field, int limit) {
    const bool first = !field->property(kTypingLimit).isValid();
    field->setProperty(kTypingLimit, limit);
    field->setMaxLength(LimitInEffect(limit, field->maxLength(), field->text().size(), true));
    // The handler is connected only on the first call, so repeated calls add no further handlers.
    if (!first) return;
    // A long text shown whole gives way to the typing limit once the user brings it within it.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        field->setMaxLength(LimitInEffect(TypingLimit(field), field->maxLength(), text.size(), false));
    });
}

int TypingLimit(const QLineEdit* field) {
    const QVariant limit = field->property(kTypingLimit);
    return limit.isValid() ? limit.toInt() : field->maxLength();
}

void ShowWhole(QLineEdit* field, const QString& text) {
    if (!field->property(kTypingLimit).isValid()) SetTypingLimit(field, field->maxLength());
    field->setMaxLength(LimitInEffect(TypingLimit(field), field->maxLength(), text.size(), true));
    field->setText(text);
}

}  // namespace torqa::sheets
