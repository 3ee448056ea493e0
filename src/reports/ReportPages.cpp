/*
 * Connects the report pages to the main window. PaiReportHost forwards each host request to the
 * main window, the project document or the shell services. MakeReportPage builds the cover page or
 * an item page, each with a host of its own. InstallReportPages registers the status icon source,
 * the page factory and the printable provider. DrawingFingerprintOf reads a page's model to return
 * the tag of its drawing surface.
 */
#include "reports/ReportPages.h"

#include "core/SystemFacts.h"
#include "drawing/CadStyle.h"
#include "numeric/CalculationError.h"
#include "reports/CoverPage.h"
#include "reports/ItemPage.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPrintable.h"
#include "shell/Pai.h"
#include "shell/PrintableReportPage.h"
#include "shell/ShellServices.h"

#include <QApplication>
#include <QLabel>

namespace torqa::reports {

int PaiReportHost::CurrentItemNumber() { return project::Document().CurrentItemNumber; }
int PaiReportHost::ItemCount() { return project::Document().ItemCount; }
project::ProjectInfo PaiReportHost::ProjectHeader() { return project::Document().ProjectInfo; }

// With no calculation hook nothing runs and the failure note stays as it is. A CalculationError is
// recorded on the main window and rethrown, so the caller still sees it. Any other exception
// passes without touching the note, and only a completed calculation clears it.
void PaiReportHost::CalculateDrive(int itemNumber) {
    shell::CalculateDriveHook calc = shell::GetCalculateDriveHook();
    if (!calc) return;
    // The status panel says why an item has no status, until a calculation completes.
    try {
        calc(itemNumber);
    } catch (const CalculationError& e) {
        pai_.NoteCalculationFailure(e.number(), QString::fromStdString(e.description()));
        throw;
    }
    pai_.ClearCalculationFailure();
}

void PaiReportHost::ShowCalculationError(int number, const QString& description) {
    pai_.ShowCalculationError(number, description);
}

void PaiReportHost::AtualizarMenuBarras() { pai_.AtualizarMenuBarras(); }
void PaiReportHost::AtualizarStatus() { pai_.AtualizarStatus(); }
void PaiReportHost::AjustarJanela() { pai_.AjustarJanela(); }
void PaiReportHost::GoToItem(int n) { shell::Services().GoToItem(n); }
bool PaiReportHost::MainWindowEnabled() { return pai_.isEnabled(); }
void PaiReportHost::SetMainWindowEnabled(bool enabled) {
    if (enabled)
        pai_.EnableAfterWork();
    else
        pai_.DisableForWork();
}
// Each call with true pushes a wait cursor onto the application's override-cursor stack, so every
// true needs a matching false to bring back the earlier cursor.
void PaiReportHost::SetBusyPointer(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
QString PaiReportHost::ProgramFolder() { return core::ProgramFolder(); }
QImage PaiReportHost::ProductLogo() { return pai_.ImageListLogo().toImage(); }

// If there is no label for the text class, the result is a default-constructed font.
QFont PaiReportHost::DefaultReportFont(int textClass) {
    QLabel* label = pai_.LabelRelatPadrao(textClass);
    return label ? label->font() : QFont();
}

bool PaiReportHost::FontInstalled(const QString& family) { return shell::Services().FontAvailable(family); }
core::Settings& PaiReportHost::Settings() { return shell::Services().Settings(); }
TwipsPerPixel PaiReportHost::ScreenTwipsPerPixel() { return {shell::TwipsPerPixelX(), shell::TwipsPerPixelY()}; }

namespace {

// Each page owns the host it talks through.
template <class Page, class... Args>
Page* WithHost(shell::Pai* pai, QWidget* client, Args&&... args) {
    // The host lives in a QObject child of the page, so it is deleted with the page's children
    // after the page's own destructors have run; the page itself holds only a reference to it.
    auto host = std::make_unique<PaiReportHost>(*pai);
    auto* page = new Page(std::forward<Args>(args)..., *host, client);
    struct HostKeeper : QObject {
        std::unique_ptr<PaiReportHost> host;
    };
    auto* keeper = new HostKeeper;
    keeper->host = std::move(host);
    keeper->setParent(page);
    return page;
}

}  // namespace

namespace {

// The status icons of the drawings are the main window's icons of the same key.
class ProgramStatusIcons final : public drawing::StatusIconSource {
public:
    QImage Picture(int sizeDigit, const QString& key) const override {
        const int pixels = drawing::StatusIconSize(sizeDigit);
        const QIcon icon = shell::Services().Icon(key, pixels);
        return icon.isNull() ? QImage() : icon.pixmap(pixels, pixels).toImage();
    }
};

}  // namespace

// The default drawing font is reset on every call. kCapa gives the cover page, and each index from
// kDados to kMontagem gives an item page with that index's table. A null main window or any other
// index gives nullptr.
shell::ReportPage* MakeReportPage(int index, shell::Pai* pai, QWidget* client) {
    if (!pai) return nullptr;
    // The default drawing font is the font of the main window's hidden drawing-font label.
    if (const QLabel* label = pai->LabelCadPadrao()) {
        const QFont f = label->font();
        drawing::SetDefaultCadFont(drawing::CadFontFromLabel(f.family(), f.bold(), f.italic(), f.pointSizeF()));
    }
    if (index == shell::kCapa) return WithHost<CoverPage>(pai, client);
    if (index >= shell::kDados && index <= shell::kMontagem) return WithHost<ItemPage>(pai, client, ItemPageTable(index));
    return nullptr;
}

void InstallReportPages() {
    // This object is static, so the pointer passed to the drawing code stays valid for the rest of
    // the run.
    static const ProgramStatusIcons icons;
    drawing::SetStatusIconSource(&icons);
    shell::SetReportPageFactory(&MakeReportPage);
    // Printing and the preview paint the page model, not the widget.
    shell::SetPrintablePageProvider(&PrintableOfReportPage);
}

std::optional<QString> DrawingFingerprintOf(const QWidget* page) {
    const ReportPageModel* model = PageModelOf(page);
    if (!model) return std::nullopt;
    const ReportControl* surface = model->Find(QStringLiteral("PictureZ"));
    if (!surface || surface->tag.isEmpty()) return std::nullopt;
    return surface->tag;
}

}  // namespace torqa::reports
