#pragma once
// A spinner field: a text box with two arrow buttons and a whole-number value
// between limits. The value, not the text, is the field's value; the text can
// hold what was typed until the field is checked on leaving (or by the sheet's
// OK): a text that is no number is restored with a beep, one beyond a limit
// becomes that limit with a beep and keeps the focus, and a valid number is
// rounded half to even and becomes the value. The Up and Down keys and the
// arrows step the value; a step beyond a limit is refused.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace torqa::sheets {

class SpinnerField final : public QWidget {
    Q_OBJECT
public:
    SpinnerField(QWidget* parent, int minimum, int maximum, int maxLength);

    int Value() const { return value_; }
    // Sets the value (clamped to the limits) and shows it.
    void SetValue(int value);
    void SetLimits(int minimum, int maximum);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    QLineEdit* Edit() const { return edit_; }
    QString Text() const;
    // The check of leaving the field; false when the text had to be corrected.
    bool Validate();
    // One step up (+1) or down (-1); refused beyond the limits.
    void Step(int delta);

signals:
    void ValueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int value_;
    bool validating_ = false;
};

}  // namespace torqa::sheets
