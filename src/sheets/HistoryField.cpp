/*
 * Provides an editable combo that remembers entries and keeps a typing limit, and the field that
 * ties it to a history list stored as one string. HistoryCombo strips control characters and cuts
 * text to limit_ while typing; it trims and cuts again when the focus leaves. HistoryField owns a
 * toolbar button whose menu runs add, delete, clear and help on both the string and the combo. The
 * button's click runs delete when the combo has entries and add when it has none. While the owning
 * sheet is disabled, add only changes the string, with no beep and no combo update.
 */
#include "sheets/HistoryField.h"

#include "core/HistoryList.h"
#include "gui/IconRegistry.h"
#include "gui/QtTranslations.h"
#include "gui/TextSource.h"
#include "platform/Beeper.h"
#include "platform/MessageService.h"
#include "sheets/SheetMessages.h"
#include "sheets/TypingLimit.h"

#include <QAction>
#include <QCollator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace torqa::sheets {

namespace {

void Beep() { platform::CurrentBeeper().Beep(platform::kBeepDefault); }

QString WithoutAmpersands(QString text) { return text.remove(QLatin1Char('&')); }

// The drop-down lists its entries in the alphabetical order of the language in use.
const QCollator& Collator() { return gui::LanguageCollator(); }

}  // namespace

// -- HistoryCombo -----------------------------------------------------------------

HistoryCombo::HistoryCombo(QWidget* parent) : QComboBox(parent) {
    // Editable so that any text can be typed; the drop-down only offers earlier entries.
    setEditable(true);
    // Enter confirms the sheet; it never puts the typed text into the list.
    setInsertPolicy(QComboBox::NoInsert);
    // Duplicate control is left to the history list functions and to HistoryField::Add.
    setDuplicatesEnabled(true);
    setCompleter(nullptr);
    setProperty("tag", QStringLiteral("100"));  // filled from the history list, never from the language file
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::editTextChanged, this, &HistoryCombo::TextChanged);
    // Texts set while the combo's signals are blocked (the list commands clear
    // the field) give the typing limit back too once they fit it.
    connect(lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { limit_ = LimitInEffect(maxLength_, limit_, text.size(), false); });
}

// The limit in effect is recomputed with the current length, treated like program-set text.
void HistoryCombo::SetMaxLength(int n) {
    maxLength_ = n;
    limit_ = LimitInEffect(n, limit_, currentText().size(), true);
}

void HistoryCombo::SetText(const QString& text) {
    // The length is measured after stripping control characters, the same way TextChanged counts
    // it, so both agree on the limit.
    limit_ = LimitInEffect(maxLength_, limit_, core::StripControlCharacters(text).size(), true);
    setEditText(text);
    // A text wider than the field shows its beginning, as a loaded text is read.
    lineEdit()->home(false);
}

// Only plain insertion is refused here; editing keys, shortcuts and typing over a selection pass
// through. A paste that overflows is cut afterwards by TextChanged.
bool HistoryCombo::RefusesKey(const QKeyEvent* key) const {
    const QString typed = key->text();
    // Printable characters typed into a full field without a selection are dropped.
    const bool printable = !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0) != QChar(127);
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    return printable && !shortcut && !lineEdit()->hasSelectedText() && lineEdit()->text().size() >= limit_;
}

// Keys typed into the combo reach its line edit without passing its filters,
// so the limit is applied here and, for keys sent to the line edit itself, below.
void HistoryCombo::keyPressEvent(QKeyEvent* event) {
    if (RefusesKey(event)) {
        Beep();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void HistoryCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Leaving the field for its own drop-down does not trim the text being typed.
    if (event->reason() != Qt::PopupFocusReason) Validate();
}

bool HistoryCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && RefusesKey(static_cast<QKeyEvent*>(event))) {
        Beep();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void HistoryCombo::TextChanged(const QString& text) {
    // setEditText below emits editTextChanged again, and this flag stops that call from
    // re-entering.
    if (adjusting_) return;
    QString fixed = core::StripControlCharacters(text);
    // A remembered entry picked from the drop-down is the program's text, kept whole.
    const bool entry = currentIndex() >= 0 && itemText(currentIndex()) == text;
    limit_ = LimitInEffect(maxLength_, limit_, fixed.size(), entry);
    bool beep = false;
    // For example, pasting 60 characters into a field limited to 50 keeps the first 50 and beeps
    // once.
    if (fixed.size() > limit_) {
        fixed.truncate(limit_);
        beep = true;
    }
    if (fixed != text) {
        adjusting_ = true;
        // The cursor is clamped to the shortened text so it stays where it was, or moves to the
        // end when that place was cut off.
        const int cursor = std::min<int>(lineEdit()->cursorPosition(), static_cast<int>(fixed.size()));
        setEditText(fixed);
        lineEdit()->setCursorPosition(cursor);
        adjusting_ = false;
    }
    if (beep) Beep();
}

void HistoryCombo::Validate() {
    const QString text = currentText();
    // The second trim removes spaces that the cut exposes: " abc d" with limit 4 becomes "abc d",
    // then "abc ", then "abc".
    const QString fixed = text.trimmed().left(limit_).trimmed();
    if (fixed != text) setEditText(fixed);
}

void HistoryCombo::InsertSorted(const QString& text) {
    int at = 0;
    while (at < count() && Collator().compare(itemText(at), text) <= 0) ++at;
    const QString shown = currentText();
    const int selected = currentIndex();
    insertItem(at, text);
    // Adding to an empty combo selects the entry by itself; the text stays as it was.
    if (selected < 0) {
        setCurrentIndex(-1);
        setEditText(shown);
    }
}

int HistoryCombo::FindEntry(const QString& text) const {
    // The match is exact and case-sensitive; the first matching index wins, and -1 means none.
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text) return i;
    return -1;
}

// -- HistoryField -----------------------------------------------------------------

HistoryField::HistoryField(QWidget* sheet, QLabel* label, HistoryCombo* combo, QToolBar* toolbar, QString& list)
    : QObject(combo), sheet_(sheet), label_(label), combo_(combo), toolbar_(toolbar), list_(list) {
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setContentsMargins(0, 0, 0, 0);
    toolbar_->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));

    // BuildHistoryMenus: the five entries of the button's menu, translated with the sheet.
    menu_ = new QMenu(toolbar_);
    // The keys are held by reference to the shared command key constants, and the "key" property
    // carries them to RunCommand when a menu entry fires.
    struct Entry {
        const QString& key;
        const char* design;
        const char* tag;
    };
    const Entry entries[] = {{kAddEntry, "Adicionar Registro", "2111"},
                             {kDeleteEntry, "Excluir Registro", "2112"},
                             {kClearList, "Limpar Lista", "2113"}};
    for (const Entry& e : entries) {
        QAction* a = menu_->addAction(QString::fromUtf8(e.design));
        a->setProperty("tag", QString::fromLatin1(e.tag));
        a->setProperty("key", e.key);
        a->setIcon(gui::CurrentIcons().Picture(gui::ImageList::Icons16, e.key));
    }
    menu_->addSeparator();
    QAction* help = menu_->addAction(QStringLiteral("Ajuda"));
    help->setProperty("tag", QStringLiteral("9"));
    help->setProperty("key", kHistoryHelp);
    help->setIcon(gui::CurrentIcons().Picture(gui::ImageList::Icons16, kHistoryHelp));
    connect(menu_, &QMenu::triggered, this, [this](QAction* a) { RunCommand(a->property("key").toString()); });

    // In MenuButtonPopup mode, the button's main part runs buttonKey_ and its arrow opens the
    // menu.
    button_ = toolbar_->addAction(QString());
    button_->setMenu(menu_);
    if (QToolButton* b = Button()) {
        b->setPopupMode(QToolButton::MenuButtonPopup);
        b->setAutoRaise(true);
    }
    connect(button_, &QAction::triggered, this, [this] { RunCommand(buttonKey_); });
}

QToolButton* HistoryField::Button() const { return qobject_cast<QToolButton*>(toolbar_->widgetForAction(button_)); }

QAction* HistoryField::MenuEntry(const QString& key) const {
    for (QAction* a : menu_->actions())
        if (a->property("key").toString() == key) return a;
    return nullptr;
}

// The toolbar is put inside the combo's right end, centred vertically, and the combo shrinks by
// its width. A combo at x 8 with width 300 and a 30-wide button ends at width 270, with the button
// at 278.
void HistoryField::Place(int maxLength) {
    toolbar_->adjustSize();
    const QSize button = toolbar_->sizeHint();
    const int left = combo_->x() + combo_->width() - button.width();
    const int top = combo_->y() + (combo_->height() - button.height()) / 2;
    toolbar_->setGeometry(left, top, button.width(), button.height());
    combo_->resize(left - combo_->x(), combo_->height());
    combo_->SetMaxLength(maxLength);
}

void HistoryField::Fill() {
    // Blocked so that filling and clearing do not run TextChanged once per entry.
    combo_->blockSignals(true);
    combo_->clear();
    for (const QString& entry : core::HistoryEntries(list_)) combo_->InsertSorted(entry);
    combo_->setCurrentIndex(-1);
    combo_->setEditText(QString());
    combo_->blockSignals(false);
    RefreshButton();
}

void HistoryField::RefreshButton() {
    const bool any = combo_->count() > 0;
    if (QAction* a = MenuEntry(kDeleteEntry)) a->setEnabled(any);
    if (QAction* a = MenuEntry(kClearList)) a->setEnabled(any);
    // With entries present, a click deletes the typed entry; with none, it adds it. The menu's
    // delete and clear are disabled in the same case.
    buttonKey_ = any ? kDeleteEntry : kAddEntry;
    // imageKey_ caches the last key so the icon and tooltip are only reloaded when the command
    // changes.
    if (buttonKey_ != imageKey_) {
        imageKey_ = buttonKey_;
        button_->setIcon(gui::CurrentIcons().Picture(gui::ImageList::Icons24, buttonKey_));
        if (QAction* entry = MenuEntry(buttonKey_)) button_->setToolTip(WithoutAmpersands(entry->text()));
    }
}

// Commands act on the combo's current text. An unknown key only refreshes the button and gives the
// focus back.
void HistoryField::RunCommand(const QString& key) {
    const QString text = combo_->Text();
    if (key == kAddEntry) {
        Add(text);
    } else if (key == kDeleteEntry) {
        Delete(text);
    } else if (key == kClearList) {
        Clear();
    } else if (key == kHistoryHelp) {
        Help();
    } else {
        RefreshButton();
        combo_->setFocus();
    }
}

// The sheet being disabled is the signal; FichaProjeto::Accept uses it to store entries without
// beeps or list changes on screen.
bool HistoryField::Quiet() const { return !sheet_->isEnabled(); }

QString HistoryField::SheetTitle() const { return sheet_->property("tag").toString(); }

QString HistoryField::FieldName() const { return label_ ? WithoutAmpersands(label_->text()) : QString(); }

void HistoryField::Add(const QString& text) {
    const bool quiet = Quiet();
    if (text.isEmpty()) {
        if (!quiet) Beep();
        return;
    }
    // HistoryAdd returns the new string and the entries it pushed out; the combo copies both
    // changes only when not quiet.
    const core::HistoryAddResult result = core::HistoryAdd(list_, text);
    list_ = result.list;
    if (!quiet) {
        const int old = combo_->FindEntry(text);
        combo_->blockSignals(true);
        if (old >= 0) combo_->removeItem(old);
        // An old copy spelled in another case leaves the combo as it left the list.
        for (int i = combo_->count() - 1; i >= 0; --i)
            if (combo_->itemText(i).compare(text, Qt::CaseInsensitive) == 0) combo_->removeItem(i);
        for (const QString& dropped : result.dropped) {
            const int at = combo_->FindEntry(dropped);
            if (at >= 0) combo_->removeItem(at);
        }
        combo_->InsertSorted(text);
        combo_->setCurrentIndex(combo_->FindEntry(text));
        combo_->blockSignals(false);
        platform::CurrentBeeper().Beep(platform::kBeepInformation);
        RefreshButton();
        combo_->setFocus();
    }
}

bool HistoryField::Confirm(const QString& text) {
    platform::SystemMessage m;
    m.title = SheetTitle();
    m.text = text;
    m.icon = platform::MessageIcon::Warning;
    m.buttons = platform::MessageButtons::YesNo;
    m.defaultAnswer = platform::MessageAnswer::No;
    return platform::CurrentMessageService().Show(m) == platform::MessageAnswer::Yes;
}

void HistoryField::Delete(const QString& text) {
    // An empty text or an empty list beeps even while quiet; Delete is only reached from the
    // commands on screen.
    if (text.isEmpty() || combo_->count() == 0) {
        Beep();
        return;
    }
    // A text not in the history string gets message 2111 and nothing is removed, even when the
    // combo shows a matching entry.
    if (!core::HistoryContains(list_, text)) {
        platform::SystemMessage m;
        m.title = SheetTitle();
        m.text = gui::Tr(QStringLiteral("msg"), 2111);
        m.icon = platform::MessageIcon::Warning;
        m.buttons = platform::MessageButtons::Ok;
        platform::CurrentMessageService().Show(m);
        return;
    }
    const QString question = gui::Tr(QStringLiteral("msg"), 2101) + QStringLiteral(":  ") + FieldName() + QLatin1Char('\r') +
                             gui::Tr(QStringLiteral("msg"), 2102) + QStringLiteral(":  ") + text + QStringLiteral("\r\r") +
                             gui::Tr(QStringLiteral("msg"), 2103) + QLatin1Char('\r') + gui::Tr(QStringLiteral("msg"), 4122);
    // Confirm defaults to No, so dismissing the question keeps the entry.
    if (!Confirm(question)) return;
    list_ = core::HistoryRemove(list_, text);
    // The entry as the combo holds it may differ in case from the typed text.
    int at = combo_->FindEntry(text);
    if (at < 0)
        for (int i = 0; i < combo_->count() && at < 0; ++i)
            if (combo_->itemText(i).compare(text, Qt::CaseInsensitive) == 0) at = i;
    if (at >= 0) {
        combo_->blockSignals(true);
        combo_->removeItem(at);
        combo_->setCurrentIndex(-1);
        combo_->setEditText(QString());
        combo_->blockSignals(false);
    }
    RefreshButton();
    combo_->setFocus();
}

void HistoryField::Clear() {
    if (combo_->count() == 0) {
        Beep();
        return;
    }
    const QString question = gui::Tr(QStringLiteral("msg"), 2101) + QStringLiteral(":  ") + FieldName() +
                             QStringLiteral("\r\r") + gui::Tr(QStringLiteral("msg"), 2104) + QLatin1Char('\r') +
                             gui::Tr(QStringLiteral("msg"), 4122);
    if (!Confirm(question)) return;
    // The whole history string is emptied, so the loss reaches the settings string shared with
    // this field.
    list_.clear();
    combo_->blockSignals(true);
    combo_->clear();
    combo_->setEditText(QString());
    combo_->blockSignals(false);
    RefreshButton();
    combo_->setFocus();
}

void HistoryField::Help() {
    QAction* entry = MenuEntry(kHistoryHelp);
    auto hlp = [](int key) { return gui::Tr(QStringLiteral("hlp"), key); };
    SheetMessage m;
    // The help title is the menu's help entry text after translation, without its access-key
    // ampersands.
    m.title = WithoutAmpersands(entry ? entry->text() : QString());
    m.topic = gui::Tr(QStringLiteral("msg"), 2101);
    m.text = JoinLines({QString(), hlp(2101), Bullet(hlp(2102)), QString(), hlp(2103), Bullet(hlp(2104)), QString(),
                        hlp(2105), Bullet(hlp(2106)), QString(), hlp(2107), Bullet(hlp(2108)), QString(), hlp(2111)});
    m.iconKey = QStringLiteral("Ajuda");
    m.pictureKey = QStringLiteral("ListaHistórico");
    m.beepType = 64;
    ShowSheetMessage(m);
}

}  // namespace torqa::sheets
