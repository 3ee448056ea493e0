#include "sheets/MultiLineBox.h"

#include <QPushButton>
#include <QTextCursor>

namespace torqa::sheets {

MultiLineBox::MultiLineBox(QWidget* parent, QPushButton* defaultButton, int maxLength)
    : QPlainTextEdit(parent), defaultButton_(defaultButton), maxLength_(maxLength) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineBox::Limit);
}

void MultiLineBox::SetText(const QString& text) { setPlainText(text); }

void MultiLineBox::Limit() {
    if (adjusting_) return;
    const QString text = toPlainText();
    if (text.size() <= maxLength_) return;
    adjusting_ = true;
    const int cursor = std::min(textCursor().position(), maxLength_);
    setPlainText(text.left(maxLength_));
    QTextCursor c = textCursor();
    c.setPosition(cursor);
    setTextCursor(c);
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
