#include "sheets/MultiLineBox.h"

#include "sheets/TypingLimit.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace torqa::sheets {

MultiLineBox::MultiLineBox(QWidget* parent, QPushButton* defaultButton, int maxLength)
    : QPlainTextEdit(parent), defaultButton_(defaultButton), maxLength_(maxLength), limit_(maxLength) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The document tells where a change inserted its text before the box tells that its text changed.
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineBox::NoteChange);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineBox::Limit);
}

QString MultiLineBox::Text() const { return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

void MultiLineBox::SetText(const QString& text) {
    limit_ = LimitInEffect(maxLength_, limit_, text.size(), true);
    setPlainText(text);
}

void MultiLineBox::NoteChange(int position, int /*removed*/, int added) {
    insertedFrom_ = position;
    insertedTo_ = position + added;
}

void MultiLineBox::Limit() {
    if (adjusting_) return;
    const int length = document()->characterCount() - 1;  // without the closing paragraph mark
    limit_ = LimitInEffect(maxLength_, limit_, length, false);
    const int excess = length - limit_;
    if (excess <= 0) return;
    // The end of what was just typed or pasted goes; a change that did not
    // insert that much gives up the end of the text.
    int to = std::min(insertedTo_, length);
    int from = std::max(insertedFrom_, to - excess);
    if (to - from < excess) {
        from = limit_;
        to = length;
    }
    adjusting_ = true;
    QTextCursor cut(document());
    cut.setPosition(from);
    cut.setPosition(to, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    adjusting_ = false;
}

void MultiLineBox::focusInEvent(QFocusEvent* event) {
    if (defaultButton_) defaultButton_->setDefault(false);
    QPlainTextEdit::focusInEvent(event);
}

void MultiLineBox::focusOutEvent(QFocusEvent* event) {
    if (defaultButton_) defaultButton_->setDefault(true);
    QPlainTextEdit::focusOutEvent(event);
}

}  // namespace torqa::sheets
