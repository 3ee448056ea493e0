/*
 * Rewrites the texts of a window and its controls from a text source. Each look-up uses a section
 * that names the kind of text and a key from the control's "tag" property; menu-bar actions use
 * "helpContext" instead. A Translator walks the object tree from the window in creation order and
 * dispatches on each control's class. The current text is passed as `replaced`, and empty texts
 * are left alone. A tag whose leading number is 100 marks a control that keeps its texts.
 */
#include "gui/TranslateForm.h"

#include "gui/PictureBox.h"
#include "gui/TextSource.h"
#include "gui/WindowServices.h"
#include "numeric/Numeric.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidgetAction>

namespace torqa::gui {

double TagNumber(const QString& tag) {
    const QByteArray utf8 = tag.toUtf8();
    return LeadingNumber(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

// Zero-pads the 1-based index to the digit count of `count`: with 12 entries, index 2 of tag "cbo"
// gives "cbo03"; with 5 entries, index 0 gives "cbo1".
QString ListEntryKey(const QString& tag, int index, int count) {
    const int digits = static_cast<int>(QString::number(count).size());
    return tag + QStringLiteral("%1").arg(index + 1, digits, 10, QLatin1Char('0'));
}

namespace {

bool NeverTranslated(const QString& tag) { return TagNumber(tag) == 100; }

QString TagOf(const QObject* o) { return o->property("tag").toString(); }

class Translator {
public:
    Translator(QWidget* window, TextSource& texts) : window_(window), texts_(texts) {}

    void Run() {
        const QString tag = TagOf(window_);
        // The main window's title stays as it is, and so do empty titles and the titles of tag-100
        // windows.
        if (window_ != MainWindow() && !window_->windowTitle().isEmpty() && !NeverTranslated(tag))
            window_->setWindowTitle(T("frm", tag, window_->windowTitle()));
        VisitChildren(window_);
    }

private:
    QString T(const char* section, const QString& key, const QString& replaced) {
        return texts_.Translate(QString::fromLatin1(section), key, replaced, false);
    }

    // A tool tip is translated only when the control has one.
    template <typename W>
    void Tip(W* w, const char* section, const QString& tag) {
        if (!w->toolTip().isEmpty()) w->setToolTip(T(section, tag, w->toolTip()));
    }

    void VisitChildren(QObject* parent) {
        const QObjectList children = parent->children();  // creation order
        for (QObject* child : children) Visit(child);
    }

    void Visit(QObject* o) {
        // Actions are handled first: they are not widgets, and their key comes from the help
        // context.
        if (auto* action = qobject_cast<QAction*>(o)) {
            MenuItem(action);
            return;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return;
        // Menus are tested before the window check because a QMenu is a popup window and would
        // otherwise be skipped.
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            Menu(menu);
            return;
        }
        if (w->isWindow()) return;  // another window: translated when it loads
        const QString tag = TagOf(w);
        const bool skip = NeverTranslated(tag);

        // The menu bar itself has no text; its menus and actions are reached as its children
        // whatever its tag.
        if (qobject_cast<QMenuBar*>(w)) return VisitChildren(w);
        if (auto* bar = qobject_cast<QToolBar*>(w)) return skip ? void() : ToolBar(bar);
        if (auto* bar = qobject_cast<QStatusBar*>(w)) return skip ? void() : StatusBar(bar);
        // The pages are visited even when the strip keeps its own texts.
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            if (!skip) Tabs(tabs->tabBar(), tabs);
            for (int i = 0; i < tabs->count(); ++i) Visit(tabs->widget(i));
            return;
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w)) return skip ? void() : Tabs(tabs, nullptr);
        if (auto* combo = qobject_cast<QComboBox*>(w)) return skip ? void() : Combo(combo, tag);
        if (auto* list = qobject_cast<QListWidget*>(w)) return skip ? void() : List(list, tag);
        // Push buttons must be matched here, before the later catch-all for QAbstractButton that
        // would drop them.
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (skip) return;
            if (!button->text().isEmpty()) button->setText(T("cmd", tag, button->text()));
            Tip(button, "cmdtip", tag);
            return;
        }
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            if (!skip) Option(static_cast<QAbstractButton*>(w), tag);
            return;
        }
        if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            if (!skip) {
                if (!frame->title().isEmpty()) frame->setTitle(T("fra", tag, frame->title()));
                Tip(frame, "fratip", tag);
            }
            return VisitChildren(frame);
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (skip) return;
            // A label that shows a picture gets only its tool tip, from "imgtip"; its text is left
            // alone.
            if (qobject_cast<PictureBox*>(label) || !label->pixmap().isNull()) return Tip(label, "imgtip", tag);
            if (!label->text().isEmpty()) {
                label->setTextFormat(Qt::PlainText);  // language texts are never taken as rich text
                label->setText(T("lbl", tag, label->text()));
            }
            Tip(label, "lbltip", tag);
            return;
        }
        // Scroll bars are sliders too, so they are excluded before the slider case and get no tip.
        if (qobject_cast<QScrollBar*>(w)) return;
        if (qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
            if (!skip) Tip(w, "sldtip", tag);
            return;
        }
        // This test must come before the QAbstractScrollArea test, which a scroll area also
        // matches; only the content widget is visited.
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            if (area->widget()) Visit(area->widget());
            return;
        }
        if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QAbstractButton*>(w)) return;
        // Plain containers (widgets, frames, splitters, stacks): their controls.
        if (w->metaObject() == &QWidget::staticMetaObject || w->inherits("QFrame") || w->inherits("QSplitter") ||
            w->inherits("QStackedWidget"))
            VisitChildren(w);
    }

    void MenuItem(QAction* action) {
        const QVariant help = action->property("helpContext");
        // An action without a help context is never translated. The tag only decides whether it is
        // skipped, and the help context is both the key and a second skip test (100).
        if (!help.isValid() || NeverTranslated(TagOf(action))) return;
        const QString key = help.toString();
        if (action->isSeparator() || action->text().isEmpty() || action->text() == QLatin1String("-")) return;
        if (TagNumber(key) == 100) return;
        action->setText(T("mnu", key, action->text()));
    }

    void Menu(QMenu* menu) {
        const QVariant help = menu->property("helpContext");
        if (help.isValid() && !NeverTranslated(TagOf(menu))) {
            const QString key = help.toString();
            if (!menu->title().isEmpty() && menu->title() != QLatin1String("-") && TagNumber(key) != 100)
                menu->setTitle(T("mnu", key, menu->title()));
        }
        // Submenus and actions are visited even when the title is not translated.
        VisitChildren(menu);
    }

    void ToolBar(QToolBar* bar) {
        for (QAction* button : bar->actions()) {
            // Separators have no text, and widget actions hold embedded controls, so both are
            // passed over.
            if (button->isSeparator() || qobject_cast<QWidgetAction*>(button)) continue;
            const QString tag = TagOf(button);
            const QString caption = button->text();
            // QAction answers its caption as tool tip when it has none of its own.
            const QString tip = button->toolTip();
            // For example, caption "&Open" with no tip of its own answers "Open", which equals the
            // caption without "&", so no tip is looked up.
            const bool ownTip = !tip.isEmpty() && (caption.isEmpty() || tip != QString(caption).remove(QLatin1Char('&')));
            if (!caption.isEmpty()) button->setText(T("but", tag, caption));
            if (ownTip) button->setToolTip(T("buttip", tag, tip));
            if (QMenu* menu = button->menu()) {
                for (QAction* entry : menu->actions()) {
                    const QString entryTag = TagOf(entry);
                    // Drop-down entries use their own tag as the "mnu" key, not a help context.
                    if (entry->isSeparator() || entry->text().isEmpty() || entry->text() == QLatin1String("-") ||
                        NeverTranslated(entryTag))
                        continue;
                    entry->setText(T("mnu", entryTag, entry->text()));
                }
            }
        }
    }

    void StatusBar(QStatusBar* bar) {
        // Only the tool tips of the status-bar panels are translated.
        for (QObject* child : bar->children()) {
            auto* panel = qobject_cast<QWidget*>(child);
            if (!panel || panel->isWindow()) continue;
            const QString tag = TagOf(panel);
            if (NeverTranslated(tag)) continue;
            Tip(panel, "pantip", tag);
        }
    }

    void Tabs(QTabBar* bar, QTabWidget* owner) {
        for (int i = 0; i < bar->count(); ++i) {
            QString tag = bar->tabData(i).toString();
            // A tab with no tag in its tab data borrows its page's tag; a bare tab bar has no page
            // to fall back on.
            if (tag.isEmpty() && owner && owner->widget(i)) tag = TagOf(owner->widget(i));
            if (!bar->tabText(i).isEmpty()) bar->setTabText(i, T("tab", tag, bar->tabText(i)));
            if (!bar->tabToolTip(i).isEmpty()) bar->setTabToolTip(i, T("tabtip", tag, bar->tabToolTip(i)));
        }
    }

    void Combo(QComboBox* combo, const QString& tag) {
        Tip(combo, "lsttip", tag);
        const int count = combo->count();
        for (int i = 0; i < count; ++i) {
            const QString text = combo->itemText(i);
            // The keys depend on the count: with 9 entries the keys run "cbo1" to "cbo9", and with
            // 10 entries they run "cbo01" to "cbo10".
            if (!text.isEmpty()) combo->setItemText(i, T("lst", ListEntryKey(tag, i, count), text));
        }
    }

    void List(QListWidget* list, const QString& tag) {
        Tip(list, "lsttip", tag);
        const int count = list->count();
        for (int i = 0; i < count; ++i) {
            QListWidgetItem* item = list->item(i);
            if (!item->text().isEmpty()) item->setText(T("lst", ListEntryKey(tag, i, count), item->text()));
        }
    }

    void Option(QAbstractButton* option, const QString& tag) {
        if (!option->text().isEmpty()) option->setText(T("opt", tag, option->text()));
        Tip(option, "opttip", tag);
        // Standard-style check boxes and option buttons take the width of their
        // caption measured in the interface font, plus room for the box.
        QLabel& measure = FormStandardLabel();
        measure.setText(option->text());
        // TextShowMnemonic leaves the "&" out of the measured width, in the shared label's font.
        const int captionWidth = measure.fontMetrics().size(Qt::TextShowMnemonic, option->text()).width();
        // The height stays as it was; only the width changes, to the caption plus the PixelsX
        // allowance.
        option->resize(captionWidth + PixelsX(420), option->height());
    }

    QWidget* window_;
    TextSource& texts_;
};

}  // namespace

// This form uses whichever source is current, so a source installed with SetTextSource sees every
// look-up.
void TranslateForm(QWidget* window) { TranslateForm(window, CurrentTextSource()); }

void TranslateForm(QWidget* window, TextSource& texts) {
    if (!window) return;
    Translator(window, texts).Run();
}

}  // namespace torqa::gui
