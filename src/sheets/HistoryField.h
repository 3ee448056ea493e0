#pragma once
// A free-text field that remembers what was typed in it: an editable combo box
// whose drop-down offers the entries of its history list in alphabetical
// order, and beside it a small toolbar with one drop-down button holding the
// commands add, delete, clear and help.
//
// The combo keeps a maximum length of its own for what the user types: a
// character typed beyond it is dropped with a beep, a longer pasted text is cut
// with a beep, and leaving the field trims it. A text the program puts there (a
// stored value, a remembered entry picked from the drop-down) is kept whole and
// bounds the field by its own length until the user's editing brings the text
// within the maximum length (sheets/TypingLimit.h). Control characters never
// enter the text.
//
// The commands act at once on the process-wide list (a reference into the
// settings record). While the sheet is disabled (its OK is running) the add
// command is quiet: no sound, no change of the combo, the button or the focus.

#include <QComboBox>
#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

namespace torqa::sheets {

// The command keys of the history button's menu.
inline const QString kAddEntry = QStringLiteral("AdicionarLista");
inline const QString kDeleteEntry = QStringLiteral("ExcluirLista");
inline const QString kClearList = QStringLiteral("LimparLista");
inline const QString kHistoryHelp = QStringLiteral("Ajuda");

// ComboH: the editable combo with its own length limit.
class HistoryCombo final : public QComboBox {
    Q_OBJECT
public:
    explicit HistoryCombo(QWidget* parent);
    void SetMaxLength(int n);
    // The typing limit.
    int MaxLength() const { return maxLength_; }
    // The text as the field shows it.
    QString Text() const { return currentText(); }
    // Sets a text of the program's, kept whole however long it is (without
    // control characters).
    void SetText(const QString& text);
    // The rule of leaving the field: trimmed, cut to the limit in effect, trimmed again.
    void Validate();
    // Adds an entry where it belongs alphabetically (the toolkit's collation).
    void InsertSorted(const QString& text);
    // The index of the first entry equal to the text (exact), -1 when none.
    int FindEntry(const QString& text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // True when a typed key must be dropped for the length limit.
    bool RefusesKey(const QKeyEvent* event) const;
    void TextChanged(const QString& text);
    int maxLength_ = 32767;
    int limit_ = 32767;  // the limit in effect: the typing limit, or the length of a longer program text
    bool adjusting_ = false;
};

class HistoryField final : public QObject {
    Q_OBJECT
public:
    // `sheet` is the dialog (its "tag" property is the title of the
    // confirmations; disabled means quiet); `list` is the field's history list.
    HistoryField(QWidget* sheet, QLabel* label, HistoryCombo* combo, QToolBar* toolbar, QString& list);

    HistoryCombo* Combo() const { return combo_; }
    QToolBar* Toolbar() const { return toolbar_; }
    QToolButton* Button() const;
    QMenu* Menu() const { return menu_; }
    QAction* MenuEntry(const QString& key) const;
    // The key of the command the button's face runs.
    QString ButtonKey() const { return buttonKey_; }

    // Puts the toolbar at the combo's right end, narrows the combo to meet it
    // and sets the maximum length.
    void Place(int maxLength);
    // Fills the combo from the list and refreshes the button.
    void Fill();
    // The button's command and the enabled menu entries, from the entry count.
    void RefreshButton();
    // Runs the command of a menu entry key.
    void RunCommand(const QString& key);

private:
    void Add(const QString& text);
    void Delete(const QString& text);
    void Clear();
    void Help();
    bool Quiet() const;
    QString SheetTitle() const;
    QString FieldName() const;
    bool Confirm(const QString& text);

    QWidget* sheet_;
    QLabel* label_;
    HistoryCombo* combo_;
    QToolBar* toolbar_;
    QString& list_;
    QMenu* menu_ = nullptr;
    QAction* button_ = nullptr;
    QString buttonKey_;
    QString imageKey_;
};

}  // namespace torqa::sheets
