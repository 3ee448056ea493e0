#pragma once
// A multi-line text box of the sheets: a vertical scroll bar, a maximum length,
// Tab moves the focus (no tab character is typed), and while it has the focus
// Enter starts a new line instead of pressing the sheet's default button.
//
// The maximum length bounds what the user types or pastes: what goes beyond it
// is cut from the inserted text, so the text already there stays whole. A text
// the program sets is kept whole however long it is, and bounds the box by its
// own length until the user's editing brings it within the maximum length
// (sheets/TypingLimit.h).

#include <QPlainTextEdit>

class QPushButton;

namespace torqa::sheets {

class MultiLineBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineBox(QWidget* parent, QPushButton* defaultButton, int maxLength);
    // The text with its line breaks as the project keeps them, carriage return
    // and line feed (the box itself holds a line feed alone).
    QString Text() const;
    // Sets a text of the program's, kept whole.
    void SetText(const QString& text);
    // The typing limit.
    int MaxLength() const { return maxLength_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void NoteChange(int position, int removed, int added);
    void Limit();
    QPushButton* defaultButton_;
    int maxLength_;
    int limit_;  // the limit in effect
    // Where the last change inserted its text.
    int insertedFrom_ = 0;
    int insertedTo_ = 0;
    bool adjusting_ = false;
};

}  // namespace torqa::sheets
