/*
 * Builds the report pages: names each of the five by index, makes them through an installable
 * factory with BasicReportPage as the fallback, and refreshes a page through Exibir. Exibir runs
 * the drive calculation for the current item through a hook when the page is visible, reports
 * success or failure to the Pai window, fills the labels and then has the window update its status
 * and size, with any calculation error shown last. Item keys on every page but the cover move the
 * current item through Services().GoToItem.
 */
#include "shell/ReportPage.h"

#include "numeric/CalculationError.h"
#include "platform/MessageService.h"
#include "shell/Pai.h"
#include "shell/ShellServices.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace torqa::shell {

// Indices outside 1..5 give an empty name.
QString ReportPageName(int index) {
    switch (index) {
    case kCapa: return QStringLiteral("RelatórioCapa");
    case kDados: return QStringLiteral("RelatórioDados");
    case kDrive: return QStringLiteral("RelatórioDrive");
    case kPolias: return QStringLiteral("RelatórioPolias");
    case kMontagem: return QStringLiteral("RelatórioMontagem");
    default: return {};
    }
}

namespace {
// A function-local static exists on first use, whatever the order in which other statics are
// initialized.
ReportPageFactory& Factory() {
    static ReportPageFactory factory;
    return factory;
}
}  // namespace

void SetReportPageFactory(ReportPageFactory factory) { Factory() = std::move(factory); }

// The installed factory is asked first; no factory, or one returning nullptr for this index, gives
// a BasicReportPage parented to the client.
ReportPage* MakeReportPage(int index, Pai* pai, QWidget* client) {
    if (Factory())
        if (ReportPage* page = Factory()(index, pai, client)) return page;
    return new BasicReportPage(index, pai, client);
}

// Each page starts hidden at the client's top-left corner and takes strong focus so it can receive
// the item keys.
ReportPage::ReportPage(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setObjectName(ReportPageName(index));
    setProperty("tag", QStringLiteral("100"));
    setFocusPolicy(Qt::StrongFocus);
    move(0, 0);
    hide();
}

QString ReportPage::TitleText() const {
    // The menu text number is 5210 plus the index, e.g. kDrive (3) looks up 5213, with the page
    // name passed as design and strip set.
    return Services().Translate(QStringLiteral("mnu"), 5210 + index_, ReportPageName(index_), true);
}

BasicReportPage::BasicReportPage(int index, Pai* pai, QWidget* parent) : ReportPage(index, parent), pai_(pai) {
    // The client area behind the pages is dark; a page paints its own white sheet.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("LabelTítulo"));
    title_->setProperty("tag", QStringLiteral("100"));
    title_->setTextFormat(Qt::PlainText);
    QFont f = title_->font();
    f.setPointSize(16);
    f.setBold(true);
    title_->setFont(f);
    item_ = new QLabel(this);
    item_->setObjectName(QStringLiteral("LabelItem"));
    item_->setProperty("tag", QStringLiteral("100"));
    item_->setTextFormat(Qt::PlainText);
    layout->addWidget(title_);
    layout->addWidget(item_);
    layout->addStretch(1);
    // A page's size is its own (the main window fits around it); the report issues give the real sizes.
    setFixedSize(720, 480);
}

QString BasicReportPage::ItemText() const { return item_->text(); }

// Calculation, failure notes and menu refresh happen only while the page is visible; a hidden page
// still refreshes its labels, the status and the window size.
void BasicReportPage::Exibir() {
    const ProjectFacts project = Services().Project();
    std::optional<CalculationError> failure;
    if (isVisible()) {
        if (project.currentItem > 0) {
            if (CalculateDriveHook calc = GetCalculateDriveHook()) {
                // Counted before the call, so a calculation that throws also counts.
                CountCalculation();
                try {
                    calc(project.currentItem);
                    pai_->ClearCalculationFailure();
                } catch (const CalculationError& e) {
                    pai_->NoteCalculationFailure(e.number(), QString::fromStdString(e.description()));
                    // The error is kept so its box opens only after the page and window are
                    // refreshed below.
                    failure = e;
                }
            }
        } else {
            // With no current item (0) any earlier failure note is cleared.
            pai_->ClearCalculationFailure();
        }
        pai_->AtualizarMenuBarras();
    }
    title_->setText(TitleText());
    // The cover shows the project title, every other page the current item's tag.
    item_->setText(Index() == kCapa ? project.title : project.currentItemTag);
    pai_->AtualizarStatus();
    pai_->AjustarJanela();
    // The error box opens over the page as it now stands.
    if (failure) pai_->ShowCalculationError(failure->number(), QString::fromStdString(failure->description()));
}

// E.g. Page Down gives 3 (next item), Shift+Page Down gives 0.
int ItemKeyMove(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's own keys count; Shift, Ctrl, Alt or Meta make the key another command.
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    switch (key) {
    case Qt::Key_Home: return 1;
    case Qt::Key_PageUp: return 2;
    case Qt::Key_PageDown: return 3;
    case Qt::Key_End: return 4;
    default: return 0;
    }
}

// A recognised item key goes to GoToItem and is not passed on; any other key, and every key on the
// cover, reaches QWidget's handler.
void BasicReportPage::keyPressEvent(QKeyEvent* event) {
    if (HasKeyPreview()) {
        const int n = ItemKeyMove(event->key(), event->modifiers());
        if (n) {
            Services().GoToItem(n);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace torqa::shell
