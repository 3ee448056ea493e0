// The report pages in the running program: the main window makes them through
// the installed factory, and they talk to it, the project and the calculation
// chain through the program's host. The sample project beside the program
// is opened and its items shown on the technical data page.
#include "ReportsTestSupport.h"

#include "core/EngineBindings.h"
#include "core/Language.h"
#include "core/SystemFacts.h"
#include "options/OptionsWindow.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/PrinterFakes.h"
#include "project/FileCommands.h"
#include "project/ProjectDocument.h"
#include "project/WorkingItemSource.h"
#include "reports/CoverPage.h"
#include "reports/ItemPage.h"
#include "reports/ReportPages.h"
#include "reports/ReportPainter.h"
#include "selector/SelectorCommands.h"
#include "selector/SelectorWindow.h"
#include "shell/Pai.h"
#include "shell/PrintableReportPage.h"
#include "shell/ProgramServices.h"
#include "shell/Startup.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace torqa;

namespace {

struct Program : shell::ProgramServices {
    void ShowTipOfTheDay(QWidget*) override {}
};

class ProgramPages : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        ASSERT_TRUE(config.isValid());
        core::ResetSettings();
        project::Document() = project::ProjectDocument{};
        core::SetSettingsFolder(config.path());
        core::SetProgramFolder(QStringLiteral(TORQA_BIN_DIR));
        SetDriveItemSource(&project::WorkingItemSource());
        core::InstallEngineBindings();
        shell::SetCalculateDriveHook(static_cast<void (*)(int)>(&torqa::CalculateDrive));
        reports::InstallReportPages();
    }
    void TearDown() override {
        shell::SetReportPageFactory({});
        shell::SetCalculateDriveHook(nullptr);
        core::SetSettingsFolder(QString());
        core::SetProgramFolder(QString());
        core::AppSettings().IdiomaArquivo.clear();
    }
    QTemporaryDir config;
};

QString Caption(shell::ReportPage* page, const char* labels, int element) {
    const reports::ReportPageModel* m = reports::PageModelOf(page);
    const reports::ReportControl* c = m ? m->Find(QString::fromUtf8(labels), element) : nullptr;
    return c ? c->caption : QStringLiteral("<none>");
}

TEST_F(ProgramPages, TheSampleProjectShowsOnTheDataPageAndTheKeysPageThroughItsItems) {
    Program services;
    auto pai = shell::RunStartup(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), {false, {}, {}});
    ASSERT_TRUE(pai);
    ASSERT_GE(project::Document().ItemCount, 2);
    EXPECT_TRUE(qobject_cast<reports::CoverPage*>(pai->Page(shell::kCapa)));
    for (int p = shell::kDados; p <= shell::kMontagem; ++p) EXPECT_TRUE(qobject_cast<reports::ItemPage*>(pai->Page(p)));

    pai->ShowReportPage(shell::kDados);
    shell::ReportPage* page = pai->Page(shell::kDados);
    const int count = project::Document().ItemCount;
    EXPECT_TRUE(Caption(page, "LabelH", 7).endsWith(QStringLiteral("1 of %1").arg(count)));
    EXPECT_TRUE(Caption(page, "LabelM", 4).endsWith(QStringLiteral(" kW")));
    EXPECT_TRUE(Caption(page, "LabelC", 3).contains(QRegularExpression(QStringLiteral(":  \\d+$"))));
    EXPECT_EQ(page->ItemText(), Caption(page, "LabelH", 8));
    // The first item's driven machine comes from the catalogue: application 1, type 57.
    const QString application = core::Translate(QStringLiteral("ind"), 1);
    const QString machine = core::Translate(QStringLiteral("eqp1"), 57);
    EXPECT_GT(application.size(), 1);
    EXPECT_GT(machine.size(), 1);
    EXPECT_TRUE(Caption(page, "LabelE", 1).endsWith(QStringLiteral(":  ") + application))
        << Caption(page, "LabelE", 1).toStdString();
    EXPECT_TRUE(Caption(page, "LabelE", 2).endsWith(QStringLiteral(":  ") + machine))
        << Caption(page, "LabelE", 2).toStdString();
    // The defaults of the report fonts were written into the settings by the first styling.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(core::AppSettings().RelatFonteNome[i].isEmpty()) << i;

    page->setFocus();
    QTest::keyClick(page, Qt::Key_PageDown);
    EXPECT_EQ(project::Document().CurrentItemNumber, 2);
    EXPECT_TRUE(Caption(page, "LabelH", 7).endsWith(QStringLiteral("2 of %1").arg(count)));
    QTest::keyClick(page, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(project::Document().CurrentItemNumber, 2);
    QTest::keyClick(page, Qt::Key_Home);
    EXPECT_EQ(project::Document().CurrentItemNumber, 1);

    // The page as printing and the preview take it: one image of the whole page.
    const QImage image = reports::RenderReportPage(*reports::PageModelOf(page), 96);
    EXPECT_EQ(image.size(), page->size());
    pai->Unload();
}

}  // namespace

namespace {

// Edit > Copy drawing puts the active drawing page's picture on the clipboard:
// the drive drawing, the tensioning drawing and the pulley section picture.
TEST_F(ProgramPages, TheCopyCommandCopiesThePictureOfTheActiveDrawingPage) {
    // The confirmation after a copy is recorded instead of shown.
    struct QuietProgram : Program {
        QStringList messages;
        void ShowMessage(const QString&, const QString&, const QString& text, const QString&, const QString&,
                         int) override {
            messages << text;
        }
    } services;
    torqa::testing::RecordingClipboard clipboard;
    torqa::testing::RecordingBeeper beeper;
    auto pai = shell::RunStartup(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), {false, {}, {}});
    ASSERT_TRUE(pai);
    for (int p : {shell::kDrive, shell::kPolias, shell::kMontagem}) {
        pai->ShowReportPage(p);
        shell::ReportPage* page = pai->Page(p);
        const reports::ReportControl* image = reports::PageModelOf(page)->Find(QStringLiteral("ImageCad"));
        ASSERT_TRUE(image);
        ASSERT_FALSE(image->picture.isNull()) << p;
        EXPECT_EQ(page->DrawingImage(), image->picture) << p;
        const int before = clipboard.imagesSet;
        pai->CopyDrawingToClipboard();
        EXPECT_GT(clipboard.imagesSet, before) << p;
        EXPECT_TRUE(pai->isEnabled());
    }
    EXPECT_EQ(services.messages.size(), 3);
}

}  // namespace

namespace {

// Every caption of a page, for looking up what it shows.
QString PageText(shell::ReportPage* page) {
    QString text;
    if (const reports::ReportPageModel* m = reports::PageModelOf(page))
        for (const reports::ReportControl& c : m->Controls()) text += c.caption + QLatin1Char('\n');
    return text;
}

// A whole selection as a user makes it: the sample project, the selector on
// item 1, the length and the driver pulley moved, Enter; the pages show the
// new drive, the project is saved, and reopened it holds the selection.
TEST_F(ProgramPages, ASelectionAcceptedInTheSelectorIsShownSavedAndReopened) {
    Program services;
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("Selection.tqa"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), path));
    auto pai = shell::RunStartup(path, {false, {}, {}});
    ASSERT_TRUE(pai);
    pai->ShowReportPage(shell::kDados);
    ASSERT_EQ(project::Document().CurrentItemNumber, 1);
    const std::string storedDesignation = CurrentDriveRecord().BeltDesignation;
    const double storedDriver = CurrentDriveRecord().DriverPulleyDiameter;

    selector::KeptSelection chosen;
    std::string designation;
    {
        selector::CadWindow w(pai.get());
        w.show();
        QTRY_VERIFY(w.KeyPreview());
        QSlider* length = w.Slider(selector::SliderId::Length);
        QSlider* driver = w.Slider(selector::SliderId::DriverDiameter);
        QTest::keyClick(length, Qt::Key_PageUp);
        QTest::keyClick(length, Qt::Key_PageUp);
        QTest::keyClick(driver, Qt::Key_PageUp);
        chosen = selector::KeepSelection(CurrentDriveRecord());
        designation = CurrentDriveRecord().BeltDesignation;
        QTest::keyClick(length, Qt::Key_Return);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    ASSERT_NE(designation, storedDesignation) << "the length slider chose another belt";
    ASSERT_NE(chosen.DriverPulleyDiameter, storedDriver) << "the driver slider chose another pulley";
    EXPECT_TRUE(project::Document().ProjectModified);
    EXPECT_EQ(selector::KeepSelection(CurrentDriveRecord()), chosen) << "the item was recomputed from its new row";
    const QString belt = QString::fromStdString(designation);
    EXPECT_TRUE(PageText(pai->Page(shell::kDados)).contains(belt)) << belt.toStdString();
    pai->ShowReportPage(shell::kDrive);
    EXPECT_TRUE(PageText(pai->Page(shell::kDrive)).contains(belt)) << belt.toStdString();
    EXPECT_FALSE(pai->Page(shell::kDrive)->DrawingImage().isNull());

    ASSERT_TRUE(project::SaveCurrentProject());
    EXPECT_FALSE(project::Document().ProjectModified);
    pai->Unload();
    pai.reset();
    project::Document() = project::ProjectDocument{};  // as a new run of the program starts

    auto reopened = shell::RunStartup(path, {false, {}, {}});
    ASSERT_TRUE(reopened);
    reopened->ShowReportPage(shell::kDados);
    ASSERT_EQ(project::Document().CurrentItemNumber, 1);
    const DriveRecord& r = CurrentDriveRecord();
    EXPECT_EQ(r.BeltDesignation, designation);
    EXPECT_EQ(r.ProfileIndex, chosen.ProfileIndex);
    EXPECT_DOUBLE_EQ(r.BeltLength, chosen.BeltLength);
    EXPECT_DOUBLE_EQ(r.DriverPulleyDiameter, chosen.DriverPulleyDiameter);
    EXPECT_DOUBLE_EQ(r.DrivenPulleyDiameter, chosen.DrivenPulleyDiameter);
    EXPECT_DOUBLE_EQ(r.Inclination, chosen.Inclination);
    EXPECT_EQ(r.LengthScaleMode, chosen.LengthScaleMode);
    EXPECT_EQ(r.DriverDiameterScaleMode, chosen.DriverDiameterScaleMode);
    EXPECT_TRUE(PageText(reopened->Page(shell::kDados)).contains(belt));
    reopened->Unload();
}

}  // namespace

namespace {

// The sample project with one item section changed: a field's value replaced,
// or the field removed when `value` is null.
QString SampleWithChangedItem(const QTemporaryDir& work, const QString& name, int item, int field,
                              const QString& value) {
    QFile sample(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"));
    if (!sample.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(sample.readAll()).split(QStringLiteral("\r\n"));
    const QString section = QStringLiteral("[N%1]").arg(item);
    const QString key = QString::number(field) + QLatin1Char('=');
    bool inside = false, changed = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1Char('['))) inside = lines[i] == section;
        if (!inside || !lines[i].startsWith(key)) continue;
        if (value.isNull())
            lines.removeAt(i);
        else
            lines[i] = key + value;
        changed = true;
        break;
    }
    if (!changed) return {};
    const QString path = work.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {};
    out.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    return path;
}

const reports::ReportControl* Control(shell::ReportPage* page, const char* name, int index = -1) {
    return reports::PageModelOf(page)->Find(QString::fromUtf8(name), index);
}

// The distinct colours of a page as printing and the preview paint it, inside the
// rectangle of one of its controls (twips), one pixel in from its edges.
QSet<QRgb> PaintedColoursInside(shell::ReportPage* page, const reports::ReportControl& area) {
    printing::PrintablePage* printable = shell::PrintableReportPage(page);
    if (!printable) return {};
    const QSize twips = printable->SizeTwips();
    QImage image(reports::TwipsToDevice(twips.width(), 96), reports::TwipsToDevice(twips.height(), 96),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    printable->Paint(painter, 96);
    painter.end();
    const QRect box(reports::TwipsToDevice(area.left, 96), reports::TwipsToDevice(area.top, 96),
                    reports::TwipsToDevice(area.width, 96), reports::TwipsToDevice(area.height, 96));
    QSet<QRgb> colours;
    for (int y = box.top() + 1; y < box.bottom() - 1; ++y)
        for (int x = box.left() + 1; x < box.right() - 1; ++x)
            if (image.rect().contains(x, y)) colours.insert(image.pixel(x, y));
    return colours;
}

// What a drawing page must show for an item that could not be computed: the red
// square with its cross in place of the drawing or picture, no footnote, tables
// without values, and, painted for the preview and the printer, nothing of a drive
// inside the square.
void ExpectNoDrawing(shell::ReportPage* page, int index) {
    SCOPED_TRACE(index);
    const reports::ReportControl* image = Control(page, "ImageCad");
    const reports::ReportControl* frame = Control(page, "ShapeCad");
    ASSERT_TRUE(image && frame);
    EXPECT_TRUE(image->picture.isNull());
    EXPECT_TRUE(page->DrawingImage().isNull());
    EXPECT_TRUE(frame->visible);
    EXPECT_EQ(frame->borderColour, reports::kRed);
    EXPECT_TRUE(Control(page, "LineErro1")->visible);
    EXPECT_TRUE(Control(page, "LineErro2")->visible);
    EXPECT_TRUE(Caption(page, "LabelPM", 3).endsWith(QLatin1Char(':'))) << Caption(page, "LabelPM", 3).toStdString();
    if (index != shell::kPolias) {
        EXPECT_TRUE(Caption(page, "LabelC", 4).endsWith(QLatin1Char(':'))) << Caption(page, "LabelC", 4).toStdString();
        EXPECT_TRUE(Caption(page, "LabelNota", 1).isEmpty());
        EXPECT_FALSE(Caption(page, "LabelPT", 1).endsWith(QStringLiteral("¹")));
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(Control(page, "LineNota", i)->visible) << i;
    }
    const reports::ReportControl* fundo = Control(page, "ShapeFundo");
    const QColor background = fundo && fundo->visible ? reports::ToColour(fundo->fillColour) : QColor(Qt::white);
    const QSet<QRgb> allowed{background.rgb(), QColor(Qt::red).rgb()};
    const QSet<QRgb> painted = PaintedColoursInside(page, *frame);
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_TRUE(allowed.contains(painted)) << painted.size() << " colours inside the red square";
}

void ExpectDrawing(shell::ReportPage* page, int index) {
    SCOPED_TRACE(index);
    const reports::ReportControl* image = Control(page, "ImageCad");
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->picture.isNull());
    EXPECT_EQ(page->DrawingImage(), image->picture);
    EXPECT_FALSE(Control(page, "LineErro1")->visible);
    // The drive or the section picture has more than a background and one colour.
    EXPECT_GT(PaintedColoursInside(page, *image).size(), 2);
}

// The program's message boxes recorded, with what the window shows at the
// moment each one opens.
class WatchedMessages final : public platform::MessageService {
public:
    WatchedMessages() { platform::SetMessageService(this); }
    ~WatchedMessages() override { platform::SetMessageService(nullptr); }
    platform::MessageAnswer Show(const platform::SystemMessage& m) override {
        shown.push_back(m);
        if (onShow) onShow();
        return m.defaultAnswer;
    }
    std::vector<platform::SystemMessage> shown;
    std::function<void()> onShow;
};

// An item whose calculation does not finish, shown after one that does (a bad
// pollutant text, a required field without value, a negative shaft): the drawing
// pages and the pulley page show the mark of a picture that could not be made
// instead of the previous item's drive or section, no footnote, and the status
// panel says why, already while the error box is open; the page as the preview
// and the printer paint it shows the same. Back on the good item, everything returns.
TEST_F(ProgramPages, AnItemThatCannotBeComputedShowsNoDrawingAfterOneThatCan) {
    struct Case {
        const char* what;
        int field;
        QString value;
    } cases[] = {
        {"pollutants", 36, QStringLiteral("x1")},
        {"no motor power", 16, QString()},
        {"negative motor shaft", 18, QStringLiteral("-38E+0")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Program services;
        WatchedMessages messages;
        QTemporaryDir work;
        const QString path = SampleWithChangedItem(work, QStringLiteral("Failing.tqa"), 2, k.field, k.value);
        ASSERT_FALSE(path.isEmpty());
        auto pai = shell::RunStartup(path, {false, {}, {}});
        ASSERT_TRUE(pai);
        ASSERT_GE(project::Document().ItemCount, 2);
        for (int index : {shell::kDrive, shell::kMontagem, shell::kPolias}) {
            pai->ShowReportPage(index);
            shell::ReportPage* page = pai->Page(index);
            ASSERT_EQ(project::Document().CurrentItemNumber, 1);
            ExpectDrawing(page, index);
            EXPECT_FALSE(pai->HasCalculationFailure());

            messages.shown.clear();
            // Behind the box the page shows no drive of the item before, and the status panel the error.
            messages.onShow = [&] {
                ExpectNoDrawing(page, index);
                EXPECT_EQ(pai->StatusText()->text(), pai->CalculationFailureText());
            };
            page->setFocus();
            QTest::keyClick(page, Qt::Key_PageDown);
            messages.onShow = nullptr;
            ASSERT_EQ(project::Document().CurrentItemNumber, 2);
            ASSERT_FALSE(CurrentDriveRecord().CalculationComplete);
            ASSERT_EQ(messages.shown.size(), 1u);  // the standard error box
            ExpectNoDrawing(page, index);
            EXPECT_TRUE(pai->HasCalculationFailure());
            EXPECT_EQ(pai->StatusText()->text(), pai->CalculationFailureText());
            EXPECT_FALSE(pai->StatusText()->text().isEmpty());
            EXPECT_TRUE(pai->isEnabled());

            QTest::keyClick(page, Qt::Key_Home);
            ASSERT_EQ(project::Document().CurrentItemNumber, 1);
            ExpectDrawing(page, index);
            EXPECT_FALSE(pai->HasCalculationFailure());
            EXPECT_NE(pai->StatusText()->text(), pai->CalculationFailureText());
        }
        pai->Unload();
    }
}

// Opening a project whose first item cannot be computed, after the sample was
// shown: the drive page shows neither the sample's drive nor its footnote.
TEST_F(ProgramPages, AProjectWhoseItemCannotBeComputedDoesNotShowThePreviousProjectsDrive) {
    Program services;
    torqa::testing::ScriptedMessages messages;
    torqa::testing::ScriptedFileDialogs dialogs;
    QTemporaryDir work;
    const QString failing = SampleWithChangedItem(work, QStringLiteral("Damaged.tqa"), 1, 36, QStringLiteral("x1"));
    ASSERT_FALSE(failing.isEmpty());
    auto pai = shell::RunStartup(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), {false, {}, {}});
    ASSERT_TRUE(pai);
    pai->ShowReportPage(shell::kDrive);
    shell::ReportPage* page = pai->Page(shell::kDrive);
    ExpectDrawing(page, shell::kDrive);
    dialogs.openAnswers.push_back(failing);
    ASSERT_TRUE(project::ShowOpenProjectDialog());
    ASSERT_EQ(project::Document().ProjectPath, failing);
    ASSERT_EQ(project::Document().CurrentItemNumber, 1);
    ExpectNoDrawing(page, shell::kDrive);
    EXPECT_TRUE(pai->HasCalculationFailure());
    pai->Unload();
}

}  // namespace

namespace {

// Answers the next modal window as a user would once it shows: `answer` acts on
// it, again every few moments while it stays open (a window may take its keys
// only once it has settled). A window of another kind is closed unanswered and
// named.
class ModalAnswer {
public:
    ModalAnswer(const char* objectName, std::function<void(QWidget*)> answer) : name_(QString::fromUtf8(objectName)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (modal->objectName() != name_) {
                unexpected = modal->objectName();
                modal->close();
                return;
            }
            answered = true;
            answer(modal);
        });
        timer_.start();
    }
    bool answered = false;
    QString unexpected;

private:
    QString name_;
    QTimer timer_;
};

void ClickButton(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromUtf8(name));
    ASSERT_TRUE(button) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// A key pressed where the user presses it: into the main window, which gives it
// to whatever holds the keyboard there.
void PressKey(shell::Pai& pai, Qt::Key key) { QTest::keyClick(pai.windowHandle(), key); }

const char* KeyName(Qt::Key key) {
    switch (key) {
    case Qt::Key_PageDown: return "Page Down";
    case Qt::Key_PageUp: return "Page Up";
    case Qt::Key_End: return "End";
    default: return "Home";
    }
}

// The four page keys in a row, from the first item, without any click: each
// moves to its item on the page shown.
void ExpectThePageKeysMoveThroughTheItems(shell::Pai& pai) {
    const int count = project::Document().ItemCount;
    ASSERT_EQ(project::Document().CurrentItemNumber, 1);
    const struct {
        Qt::Key key;
        int item;
    } steps[] = {{Qt::Key_PageDown, 2}, {Qt::Key_End, count}, {Qt::Key_PageUp, count - 1}, {Qt::Key_Home, 1}};
    for (const auto& step : steps) {
        PressKey(pai, step.key);
        EXPECT_EQ(project::Document().CurrentItemNumber, step.item) << KeyName(step.key);
    }
    EXPECT_TRUE(pai.isEnabled());
}

// The page keys work on every item page, every time, whatever ran before them:
// the drawing of a page, opening a project, a new one, the sheets, the options,
// the selector and the preview closed, the window resized or fitted to its page.
// Each of them disables the main window for a while (or opens a window over it)
// and must leave the keyboard where it was.
TEST_F(ProgramPages, ThePageKeysMoveThroughTheItemsOnEveryItemPageWhateverRanBefore) {
    Program services;
    torqa::testing::ScriptedFileDialogs dialogs;
    torqa::testing::ScriptedMessages messages;  // the save questions take their default answer
    torqa::testing::FakePrinterSystem printers;
    options::InstallOptionsWindow();
    selector::InstallSelectorWindow();
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("Keys.tqa"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    auto pai = shell::RunStartup(path, {false, {}, {}});
    ASSERT_TRUE(pai);
    pai->show();
    pai->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pai.get()));
    ASSERT_EQ(project::Document().ItemCount, 3);

    auto trigger = [&pai](const char* action) {
        QAction* a = pai->Action(QString::fromUtf8(action));
        ASSERT_TRUE(a) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
    };
    // Runs `action`, which opens the modal window `window`, answered by `answer`.
    auto throughWindow = [&](const char* action, const char* window, std::function<void(QWidget*)> answer) {
        ModalAnswer modal(window, std::move(answer));
        trigger(action);
        EXPECT_TRUE(modal.answered) << window;
        EXPECT_TRUE(modal.unexpected.isEmpty()) << modal.unexpected.toStdString();
    };
    auto press = [](Qt::Key key) {
        return [key](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, key); };
    };
    auto click = [](const char* button) { return [button](QWidget* w) { ClickButton(w, button); }; };

    const struct {
        const char* what;
        std::function<void()> run;
    } before[] = {
        {"the page shown", [] {}},
        {"File > Open",
         [&] {
             dialogs.openAnswers.push_back(path);
             trigger("MenuArquivoAbrir");
         }},
        {"File > New with its sheet cancelled, then the recent file",
         [&] {
             throughWindow("MenuArquivoNovo", "FichaProjeto", click("CommandCancelar"));
             EXPECT_EQ(project::Document().ItemCount, 0);
             trigger("MenuArquivoHistórico1");
         }},
        {"the next and the first item from the menu",
         [&] {
             trigger("MenuExibirPágina3");
             trigger("MenuExibirPágina1");
         }},
        {"the project sheet confirmed", [&] { throughWindow("MenuEditarProjeto", "FichaProjeto", click("CommandOK")); }},
        {"the drive data sheet confirmed",
         [&] { throughWindow("MenuItemSelecionarDados", "FichaEntrada", click("CommandOK")); }},
        {"the drive data sheet cancelled",
         [&] { throughWindow("MenuItemSelecionarDados", "FichaEntrada", click("CommandCancelar")); }},
        {"the options applied", [&] { throughWindow("MenuExibirOpções", "Opções", click("CommandOK")); }},
        {"the selector accepted", [&] { throughWindow("MenuItemSelecionarModelo", "CAD", press(Qt::Key_Return)); }},
        {"the selector cancelled", [&] { throughWindow("MenuItemSelecionarModelo", "CAD", press(Qt::Key_Escape)); }},
        {"the preview closed",
         [&] { throughWindow("MenuArquivoVisualizarImpressão", "Visualizar", press(Qt::Key_Escape)); }},
        {"the window resized",
         [&] {
             pai->resize(pai->width() - 60, pai->height() - 40);
             QApplication::processEvents();
         }},
        {"the window fitted to its page",
         [&] {
             core::AppSettings().MainWindowAutoFit = false;
             pai->resize(pai->width() - 60, pai->height() - 40);
             QApplication::processEvents();
             trigger("MenuExibirJanela");
             core::AppSettings().MainWindowAutoFit = true;
         }},
    };
    for (int page : {shell::kDados, shell::kDrive, shell::kPolias, shell::kMontagem}) {
        SCOPED_TRACE(page);
        trigger(QStringLiteral("MenuExibirRelatório%1").arg(page).toUtf8().constData());
        ASSERT_EQ(pai->ActivePageIndex(), page);
        for (const auto& b : before) {
            SCOPED_TRACE(b.what);
            b.run();
            ASSERT_EQ(pai->ActivePageIndex(), page);
            ExpectThePageKeysMoveThroughTheItems(*pai);
        }
    }
    project::Document().ProjectModified = false;
    pai->Unload();
}

}  // namespace
