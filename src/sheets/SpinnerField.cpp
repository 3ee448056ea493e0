/*
 * Builds the spinner from a line edit and two arrow buttons, and keeps the value apart from the
 * text. Arrow clicks and the Up and Down keys go through Step to SetValue, which clamps, rewrites
 * the text and signals only a changed value. Leaving the edit runs Validate, which applies the
 * result of CheckSpinnerText. The arrows take no focus, so a click on them keeps the focus in the
 * edit.
 */
#include "sheets/SpinnerField.h"

#include "platform/Beeper.h"
#include "sheets/DriveSheetRules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace torqa::sheets {

SpinnerField::SpinnerField(QWidget* parent, int minimum, int maximum, int maxLength)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), value_(minimum) {
    edit_ = new QLineEdit(this);
    edit_->setMaxLength(maxLength);
    edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setFocusPolicy(Qt::NoFocus);
    up_->setAutoRepeat(true);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setFocusPolicy(Qt::NoFocus);
    down_->setAutoRepeat(true);
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    edit_->setText(QString::number(value_));
}

QString SpinnerField::Text() const { return edit_->text(); }

// The text is rewritten even when the value stays the same, which replaces any typed text.
// Example: with limits 0..10, SetValue(15) shows 10.
void SpinnerField::SetValue(int value) {
    value = std::clamp(value, minimum_, maximum_);
    edit_->setText(QString::number(value));
    if (value == value_) return;
    value_ = value;
    emit ValueChanged(value_);
}

void SpinnerField::SetLimits(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    if (value_ < minimum_ || value_ > maximum_) SetValue(value_);
}

// A step past a limit is refused, not clamped: at 10 of 0..10, Step(1) leaves both the value and
// the text alone.
void SpinnerField::Step(int delta) {
    const int next = value_ + delta;
    if (next < minimum_ || next > maximum_) return;
    SetValue(next);
}

bool SpinnerField::Validate() {
    const SpinnerCheck check = CheckSpinnerText(edit_->text(), value_, minimum_, maximum_);
    edit_->setText(check.text);
    if (check.value) {
        const int old = value_;
        value_ = *check.value;
        if (value_ != old) emit ValueChanged(value_);
    }
    // A corrected text is selected, so the next typing replaces it.
    if (check.corrected) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        edit_->selectAll();
    }
    return !check.corrected;
}

bool SpinnerField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Step(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Deferred until the focus-in is fully handled, so the edit's own handling cannot undo
            // the selection.
            QTimer::singleShot(0, edit_, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut && !validating_) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // The check runs when the focus moves to another control of the sheet.
            QWidget* next = QApplication::focusWidget();
            // A control whose causesValidation property is set and false skips the check; without
            // the property, the check runs.
            const bool toCancel = next && next->property("causesValidation").isValid() &&
                                  !next->property("causesValidation").toBool();
            // Switching windows or opening a popup does not run the check.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !toCancel) {
                // validating_ stops any focus-out that arrives during the check from starting
                // another one.
                validating_ = true;
                if (!Validate()) edit_->setFocus();
                validating_ = false;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinnerField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Example: a height of 20 gives arrows 15 wide, each 10 high; a height of 21 gives the up
    // arrow 10 and the down arrow 11.
    const int arrows = std::max(14, height() * 3 / 4);
    edit_->setGeometry(0, 0, width() - arrows, height());
    up_->setGeometry(width() - arrows, 0, arrows, height() / 2);
    down_->setGeometry(width() - arrows, height() / 2, arrows, height() - height() / 2);
}

}  // namespace torqa::sheets
