// File > Print, Page Setup and Printer Setup of the real main window over the
// sample project: each report page printed to the PDF printer and read back.
#include "ShellTestSupport.h"

#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/PrinterFakes.h"
#include "printing/DesktopPrinters.h"
#include "printing/PrintLayout.h"
#include "project/ProjectDocument.h"
#include "shell/Pai.h"
#include "shell/PrintableReportPage.h"
#include "shell/ProgramServices.h"
#include "shell/ReportPage.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace torqa;
using namespace torqa::shell;

namespace {

struct Program : ProgramServices {
    void ShowTipOfTheDay(QWidget*) override {}
};

// The desktop's printers with the print dialog confirmed to a given file.
class ConfirmingPrinters final : public printing::DesktopPrinters {
public:
    ConfirmingPrinters() { platform::SetPrinters(this); }
    ~ConfirmingPrinters() override { platform::SetPrinters(nullptr); }
    std::optional<platform::DeviceMode> ShowPrintDialog(QWidget*, bool setup, const platform::DeviceMode& initial) override {
        ++dialogs;
        lastSetup = setup;
        platform::DeviceMode m = initial;
        m.outputFile = file;
        return m;
    }
    QString file;
    int dialogs = 0;
    bool lastSetup = false;
};

bool RunTool(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    if (output) *output = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

QRect InkBox(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
    return box;
}

class PrintingWiring : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(out.isValid());
        core::ResetSettings();
        project::Document() = project::ProjectDocument{};
        core::SetSettingsFolder(config.path());
        core::SetProgramFolder(QStringLiteral(TORQA_BIN_DIR));
    }
    void TearDown() override {
        core::SetSettingsFolder(QString());
        core::SetProgramFolder(QString());
        core::AppSettings().IdiomaArquivo.clear();
        printing::PrintLayout() = printing::PrintLayoutValues{};
    }
    QTemporaryDir config;
    QTemporaryDir out;
};

}  // namespace

TEST_F(PrintingWiring, EveryReportPageOfTheSampleProjectPrintsToPdfAtItsPosition) {
    Program services;
    ConfirmingPrinters printers;
    ASSERT_TRUE(printers.Select(printing::kPdfPrinterName));
    ASSERT_TRUE(printers.Current().SetPaperSize(9));
    auto pai = RunStartup(QStringLiteral(TORQA_BIN_DIR "/Kelvo Torqa Sample.tqa"), {false, {}, {}});
    ASSERT_TRUE(pai);
    const double margin = 5.0 / 25.4 * 72.0;  // the PDF printer's margin, points

    const std::pair<int, int> positions[] = {{1, 1}, {2, 2}, {3, 3}, {1, 3}, {3, 1}};
    for (int index = kCapa; index <= kMontagem; ++index) {
        pai->ShowReportPage(index);
        ReportPage* page = pai->ActivePage();
        ASSERT_EQ(page->Index(), index);
        const QPoint pos = page->pos();
        const QSize size = page->size();
        core::Settings& s = core::AppSettings();
        s.LayVert = static_cast<std::int16_t>(positions[index - 1].first);
        s.LayHorz = static_cast<std::int16_t>(positions[index - 1].second);
        s.OrientacaoAuto = true;
        printers.file = out.filePath(QStringLiteral("page%1.pdf").arg(index));

        pai->Action(QStringLiteral("MenuArquivoImprimir"))->trigger();
        EXPECT_FALSE(printers.lastSetup);
        EXPECT_EQ(page->pos(), pos) << "the page on screen never moves";
        EXPECT_EQ(page->size(), size);
        EXPECT_TRUE(page->isVisible());

        QString info;
        ASSERT_TRUE(RunTool(QStringLiteral("pdfinfo"), {printers.file}, &info)) << "page " << index;
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
        // The pages are wider than tall: automatic orientation prints them on landscape A4.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+(842|841\\.89) x (595|595\\.28) pts"))))
            << info.toStdString();

        const QString stem = out.filePath(QStringLiteral("page%1").arg(index));
        ASSERT_TRUE(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                     QStringLiteral("-singlefile"), printers.file, stem}));
        const QImage sheet(stem + QStringLiteral(".png"));
        ASSERT_FALSE(sheet.isNull());
        QDir().mkpath(QStringLiteral(TORQA_BIN_DIR "/../screenshots"));
        sheet.save(QStringLiteral(TORQA_BIN_DIR "/../screenshots/printed-page-%1.png").arg(index));

        // Where the page lies on the sheet (points): the printable area's corner
        // plus the free room times the position.
        const double pageW = size.width() * 0.75, pageH = size.height() * 0.75;  // 96 dpi pixels to points
        const double left = margin + (841.89 - 2 * margin - pageW) / 2 * (s.LayHorz - 1);
        const double top = margin + (595.28 - 2 * margin - pageH) / 2 * (s.LayVert - 1);
        const QRect box = InkBox(sheet);
        ASSERT_FALSE(box.isEmpty()) << "page " << index << " printed something";
        // The page's title sits 24 pixels (18 points) in from its corner.
        EXPECT_NEAR(box.left(), left + 18, 3) << "page " << index;
        EXPECT_NEAR(box.top(), top + 18, 3) << "page " << index;
        EXPECT_LE(box.right(), left + pageW + 1) << "page " << index;
        EXPECT_LE(box.bottom(), top + pageH + 1) << "page " << index;
    }
    EXPECT_EQ(printers.dialogs, 5);
}

TEST_F(PrintingWiring, PrinterSetupAndPageSetupActOnTheActivePage) {
    Program services;
    torqa::testing::FakePrinterSystem printers;
    printers.dialogAnswer = torqa::testing::FakePrinterSystem::Confirm;
    auto pai = RunStartup(QString(), {false, {}, {}});
    ASSERT_TRUE(pai);
    pai->ShowReportPage(kDados);

    pai->Action(QStringLiteral("MenuArquivoConfigurarImpressora"))->trigger();
    ASSERT_EQ(printers.dialogs.size(), 1u);
    EXPECT_TRUE(printers.dialogs[0].setup);
    EXPECT_TRUE(printers.pages.empty());
    ASSERT_NE(printing::PrintLayout().PrintableForm, nullptr);
    EXPECT_EQ(printing::PrintLayout().PrintableForm->Name(), pai->ActivePage()->objectName());
    EXPECT_TRUE(printing::PrintLayout().PrintableForm->IsMainWindowPage());

    // The page setup dialog opens modally over the main window; it is cancelled here.
    QString shownTitle;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shownTitle = d->objectName();
            d->reject();
        }
    });
    pai->Action(QStringLiteral("MenuArquivoConfigurarPágina"))->trigger();
    EXPECT_EQ(shownTitle, QStringLiteral("Layout"));

    // The preview opens modally over the main window on the active page.
    shownTitle.clear();
    QTimer::singleShot(50, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shownTitle = d->objectName();
            d->close();
        }
    });
    pai->Action(QStringLiteral("MenuArquivoVisualizarImpressão"))->trigger();
    EXPECT_EQ(shownTitle, QStringLiteral("Visualizar"));
    EXPECT_TRUE(printers.pages.empty()) << "previewing prints nothing";
}
