#pragma once
// A multi-line text box of the sheets: a vertical scroll bar, a maximum length,
// Tab moves the focus (no tab character is typed), and while it has the focus
// Enter starts a new line instead of pressing the sheet's default button.

#include <QPlainTextEdit>

class QPushButton;

namespace torqa::sheets {

class MultiLineBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineBox(QWidget* parent, QPushButton* defaultButton, int maxLength);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& text);
    int MaxLength() const { return maxLength_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Limit();
    QPushButton* defaultButton_;
    int maxLength_;
    bool adjusting_ = false;
};

}  // namespace torqa::sheets
