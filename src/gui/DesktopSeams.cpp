#include "gui/DesktopSeams.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QUrl>

#include <memory>

namespace torqa::gui {

// ---- the window that asks ----

QWidget* OwnerWindow() {
    // A dialog of ours in front asks through itself; else the active window; else the
    // program's main window (the first visible window that is not a dialog).
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active->window();
    QWidget* fallback = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        if (!qobject_cast<QDialog*>(w)) return w;
        if (!fallback) fallback = w;
    }
    return fallback;
}

QSize FileDialogSize(const QRect& workArea) {
    // Wide enough for the name, size, type and date columns, inside the work area.
    const int w = std::min(960, workArea.width() * 9 / 10);
    const int h = std::min(600, workArea.height() * 85 / 100);
    return {std::max(w, 0), std::max(h, 0)};
}

// ---- beeps and the desktop message box ----

void DesktopBeeper::Beep(int) {
    // The desktop has one bell for every message type.
    QApplication::beep();
}

platform::MessageAnswer DesktopMessageService::Show(const platform::SystemMessage& m) {
    // Owned by the window that asks, so the box opens centred over it and stays in front of it.
    QMessageBox box(OwnerWindow());
    box.setWindowTitle(m.title);
    box.setTextFormat(Qt::PlainText);
    QString text = m.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    switch (m.icon) {
        case platform::MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case platform::MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case platform::MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case platform::MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case platform::MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    QMessageBox::StandardButtons buttons;
    switch (m.buttons) {
        case platform::MessageButtons::Ok: buttons = QMessageBox::Ok; break;
        case platform::MessageButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
        case platform::MessageButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
        case platform::MessageButtons::YesNoCancel:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
    }
    box.setStandardButtons(buttons);
    auto toButton = [](platform::MessageAnswer a) {
        switch (a) {
            case platform::MessageAnswer::Ok: return QMessageBox::Ok;
            case platform::MessageAnswer::Cancel: return QMessageBox::Cancel;
            case platform::MessageAnswer::Yes: return QMessageBox::Yes;
            case platform::MessageAnswer::No: return QMessageBox::No;
        }
        return QMessageBox::Ok;
    };
    if (buttons & toButton(m.defaultAnswer)) box.setDefaultButton(toButton(m.defaultAnswer));
    const int pressed = box.exec();
    switch (pressed) {
        case QMessageBox::Ok: return platform::MessageAnswer::Ok;
        case QMessageBox::Yes: return platform::MessageAnswer::Yes;
        case QMessageBox::No: return platform::MessageAnswer::No;
        case QMessageBox::Cancel: return platform::MessageAnswer::Cancel;
        default:
            // Closed by the window's own button: the cancelling answer of the box.
            if (m.buttons == platform::MessageButtons::YesNo) return platform::MessageAnswer::No;
            if (m.buttons == platform::MessageButtons::Ok) return platform::MessageAnswer::Ok;
            return platform::MessageAnswer::Cancel;
    }
}

// ---- desktop hand-over ----

namespace {

// Hands an address or a file to the desktop's opener, with the address as one
// argument (never a command line), and reports a failure of the opener: it
// ends with an error when no browser or viewer can be started, which the
// desktop's own open call would not tell. False when there is no opener.
bool RunOpener(const QString& target, const platform::HandOverFailed& failed) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return false;
    auto* process = new QProcess();
    process->setProgram(opener);
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    // What the opener writes on its output is not ours to show; its errors are.
    process->setStandardOutputFile(QProcess::nullDevice());
    auto reported = std::make_shared<bool>(false);
    const auto report = [process, failed, reported](const platform::HandOverFailure& f) {
        if (*reported) return;
        *reported = true;
        if (failed) failed(f);
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) report({false, 0, process->errorString()});
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, report, reported](int code, QProcess::ExitStatus status) {
                         if (status == QProcess::NormalExit && code == 0) {
                             *reported = true;
                             process->deleteLater();
                             return;
                         }
                         QString detail = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
                         if (detail.isEmpty()) detail = process->errorString();
                         report({true, status == QProcess::NormalExit ? code : -1, detail});
                     });
    process->start();
    return true;
}

}  // namespace

bool DesktopShell::OpenUrl(const QString& url, const platform::HandOverFailed& failed) {
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))) return false;
    return RunOpener(u.toString(QUrl::FullyEncoded), failed);
}

bool DesktopShell::OpenFile(const QString& path, const platform::HandOverFailed& failed) {
    if (path.isEmpty() || !QFileInfo::exists(path)) return false;
    // An absolute path: it begins with "/", so the opener never takes it for an option.
    return RunOpener(QFileInfo(path).absoluteFilePath(), failed);
}

bool DesktopShell::ShowFileProperties(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return false;
    // The desktop has no common properties window; the folder is shown instead.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
}

// ---- screen ----

namespace {

QScreen* Screen() { return QGuiApplication::primaryScreen(); }

platform::FontFacts FactsOf(const QFont& f) {
    platform::FontFacts facts;
    facts.family = f.family();
    facts.pointSize = f.pointSizeF() > 0 ? f.pointSizeF() : 9.0;
    facts.weight = f.weight();
    facts.italic = f.italic();
    facts.underline = f.underline();
    facts.strikeOut = f.strikeOut();
    return facts;
}

}  // namespace

QRect DesktopScreen::WorkArea() const {
    QScreen* s = Screen();
    return s ? s->availableGeometry() : QRect(0, 0, 1280, 984);
}

double DesktopScreen::LogicalDpiX() const {
    QScreen* s = Screen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double DesktopScreen::LogicalDpiY() const {
    QScreen* s = Screen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

int DesktopScreen::SmallIconWidth() const {
    return qApp && qApp->style() ? qApp->style()->pixelMetric(QStyle::PM_SmallIconSize) : 16;
}

platform::WindowMetrics DesktopScreen::Metrics() const {
    platform::WindowMetrics m;
    if (!qApp) return m;
    m.available = true;
    m.messageFont = FactsOf(QApplication::font("QMessageBox"));
    m.captionFont = FactsOf(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int button = qApp->style() ? qApp->style()->pixelMetric(QStyle::PM_TitleBarButtonSize) : 0;
    m.captionButtonWidth = button > 0 ? button : 18;
    return m;
}

// ---- common dialogs ----

QString DialogFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

namespace {

QString SelectedFilter(const platform::FileDialogRequest& r) {
    const QStringList entries = DialogFilter(r.filter).split(QStringLiteral(";;"));
    const int i = r.filterIndex - 1;
    return i >= 0 && i < entries.size() ? entries[i] : QString();
}

QString StartPath(const platform::FileDialogRequest& r) {
    if (r.fileName.isEmpty()) return r.folder;
    if (r.folder.isEmpty()) return r.fileName;
    return QDir(r.folder).filePath(r.fileName);
}

}  // namespace

namespace {

// A file dialog over the window that asks, at a size that shows its columns.
void Prepare(QFileDialog& dialog, const platform::FileDialogRequest& r) {
    const QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    dialog.resize(FileDialogSize(screen ? screen->availableGeometry() : QRect(0, 0, 1280, 984)));
    // Qt's own dialog: the columns share the wider list (name, size, type; the date takes the rest).
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const int width = dialog.width() * 85 / 100;
        list->header()->resizeSection(0, width * 45 / 100);
        list->header()->resizeSection(1, width * 12 / 100);
        list->header()->resizeSection(2, width * 22 / 100);
        list->header()->setStretchLastSection(true);
    }
    const QString selected = SelectedFilter(r);
    if (!selected.isEmpty()) dialog.selectNameFilter(selected);
}

}  // namespace

std::optional<QString> DesktopFileDialogs::OpenFile(const platform::FileDialogRequest& r) {
    QFileDialog dialog(OwnerWindow(), r.title, StartPath(r), DialogFilter(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    Prepare(dialog, r);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> DesktopFileDialogs::SaveFile(const platform::FileDialogRequest& r) {
    QFileDialog dialog(OwnerWindow(), r.title, StartPath(r), DialogFilter(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!r.defaultExtension.isEmpty()) dialog.setDefaultSuffix(r.defaultExtension);
    Prepare(dialog, r);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<int> DesktopFileDialogs::ChooseColor(int initial) {
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor c = QColorDialog::getColor(start, OwnerWindow());
    if (!c.isValid()) return std::nullopt;
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

namespace {

// The name of a family's plain face with the given boldness and slant ("Book",
// "Bold", "Oblique", "Bold Oblique" ...): of the faces of that weight and slant,
// the one with the shortest name, which leaves out qualifiers such as
// "Condensed". Empty when the family has none. The dialog selects a style by
// its name, and a name made from the weight is translated with Qt's own texts
// and then matches no face of the family.
QString PlainStyleName(const QString& family, bool bold, bool italic) {
    QString plain;
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont face = QFontDatabase::font(family, style, 10);
        if (face.italic() != italic || face.weight() != (bold ? QFont::Bold : QFont::Normal)) continue;
        if (plain.isEmpty() || style.size() < plain.size()) plain = style;
    }
    return plain;
}

// The reports and the drawing draw neither underline nor strike-out, and their
// texts need no other writing system: the dialog's group of effects (its only
// check boxes) and its writing-system choice are not shown, and the sample takes
// the whole width below the three lists.
void OfferOnlyFaceStyleAndSize(QFontDialog& dialog) {
    QGroupBox* effects = nullptr;
    for (QCheckBox* effect : dialog.findChildren<QCheckBox*>()) {
        effect->setChecked(false);
        effect->hide();
        if (auto* group = qobject_cast<QGroupBox*>(effect->parentWidget())) effects = group;
    }
    if (effects) effects->hide();
    for (QComboBox* writingSystem : dialog.findChildren<QComboBox*>()) {
        writingSystem->hide();
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy() == writingSystem) label->hide();
    }
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid || !effects) return;
    const int effectsAt = grid->indexOf(effects);
    if (effectsAt < 0) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(effectsAt, &row, &column, &rows, &columns);
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        const int at = group == effects ? -1 : grid->indexOf(group);
        if (at < 0) continue;
        int sampleRow = 0, sampleColumn = 0, sampleRows = 0, sampleColumns = 0;
        grid->getItemPosition(at, &sampleRow, &sampleColumn, &sampleRows, &sampleColumns);
        grid->removeWidget(group);
        grid->addWidget(group, row, column, sampleRows, sampleColumn + sampleColumns - column);
        // High enough for a sample of a large size; the rows it spans are empty now.
        group->setMinimumHeight(group->fontMetrics().height() * 5);
    }
}

}  // namespace

std::optional<platform::FontFacts> DesktopFileDialogs::ChooseFont(const platform::FontFacts& initial) {
    QFont start(initial.family);
    if (initial.pointSize > 0) start.setPointSizeF(initial.pointSize);
    start.setWeight(static_cast<QFont::Weight>(std::clamp(initial.weight, 100, 900)));
    start.setItalic(initial.italic);
    // The dialog starts on the font the pages show: a generic name such as "Sans
    // Serif", or a family that is not installed, as the family that stands in
    // for it, so that the list of styles holds its bold and italic.
    start.setFamily(QFontInfo(start).family());
    start.setStyleName(PlainStyleName(start.family(), initial.weight >= 600, initial.italic));
    // Qt's own dialog, the same on every desktop, so that it offers only what
    // the program uses: the face, its style and the size.
    QFontDialog dialog(OwnerWindow());
    QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog;
    if (initial.scalableOnly) options |= QFontDialog::ScalableFonts;
    dialog.setOptions(options);
    dialog.setCurrentFont(start);
    OfferOnlyFaceStyleAndSize(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FactsOf(dialog.selectedFont());
}

// ---- clipboard ----

void DesktopClipboard::Clear() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
}

void DesktopClipboard::SetText(const QString& text) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(text);
}

QString DesktopClipboard::Text() const {
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

bool DesktopClipboard::SetImage(const QImage& image) {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c || image.isNull()) return false;
    c->setImage(image);
    return true;
}

bool DesktopClipboard::HasImage() const {
    QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* data = c ? c->mimeData() : nullptr;
    return data && data->hasImage();
}

void InstallDesktopSeams() {
    static DesktopBeeper beeper;
    static DesktopMessageService messages;
    static DesktopShell shell;
    static DesktopScreen screen;
    static DesktopFileDialogs dialogs;
    static DesktopClipboard clipboard;
    platform::SetBeeper(&beeper);
    platform::SetMessageService(&messages);
    platform::SetPlatformShell(&shell);
    platform::SetScreenFacts(&screen);
    platform::SetFileDialogs(&dialogs);
    platform::SetClipboard(&clipboard);
}

}  // namespace torqa::gui
