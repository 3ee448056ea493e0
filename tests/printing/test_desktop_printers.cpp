// The desktop's printers with the PDF printer that is always there: its sizes
// and settings, and whole prints to a PDF file read back with the poppler tools.
#include "PrintingTest.h"

#include "platform/testing/Fakes.h"
#include "printing/DesktopPrinters.h"
#include "printing/PrintLayout.h"
#include "printing/PrinterDialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace torqa;
using namespace torqa::printing;
using torqa::testing::BlockPage;
using torqa::testing::PrintableFormScope;

namespace {

// The desktop's printers with the print dialog confirmed as it was filled (to a given file).
class ConfirmingPrinters final : public DesktopPrinters {
public:
    ConfirmingPrinters() { platform::SetPrinters(this); }
    ~ConfirmingPrinters() override { platform::SetPrinters(nullptr); }
    std::optional<platform::DeviceMode> ShowPrintDialog(QWidget*, bool, const platform::DeviceMode& initial) override {
        platform::DeviceMode m = initial;
        if (!file.isEmpty()) m.outputFile = file;
        if (paper) m.paperSize = PaperCodeOf(QPageSize(*paper));
        return m;
    }
    QString file;                                // empty: the file the dialog was filled with
    std::optional<QPageSize::PageSizeId> paper;  // the paper picked in the dialog
};

// The paper a PDF was printed on, in points, from pdfinfo.
QSizeF PdfPageSize(const QString& pdf) {
    const std::optional<QString> info = torqa::testing::RunTool(QStringLiteral("pdfinfo"), {pdf});
    if (!info) return {};
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(*info);
    if (!size.hasMatch()) return {};
    return {size.captured(1).toDouble(), size.captured(2).toDouble()};
}

// Runs the desktop's real print dialog and answers it from a timer: what the
// dialog showed, and its confirm button pressed.
struct DialogAnswerer {
    DialogAnswerer() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                ++dialogs;
                for (auto* box : dialog->findChildren<QDialogButtonBox*>())
                    if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) confirmText = ok->text();
                dialog->accept();
            } else if (modal) {
                unexpected << modal->windowTitle();  // e.g. a refused output file
                modal->close();
            }
        });
        timer.start(20);
    }
    QTimer timer;
    int dialogs = 0;
    QString confirmText;
    QStringList unexpected;
};

// Sets environment variables for the life of the object.
class EnvironmentScope {
public:
    void Set(const char* name, const QString& value) {
        if (!saved_.contains(name))
            saved_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentScope() {
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
            if (it.value()) qputenv(it.key().constData(), *it.value());
            else qunsetenv(it.key().constData());
        }
    }

private:
    QHash<QByteArray, std::optional<QByteArray>> saved_;
};

// 5 mm in twips.
constexpr double kMargin = 5.0 / 25.4 * 1440.0;

}  // namespace

TEST(DesktopPrinters, ThePdfPrinterIsAlwaysListedLastAndHasA4WithMargins) {
    torqa::testing::TestApp();
    ConfirmingPrinters printers;
    const QStringList names = printers.PrinterNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last(), kPdfPrinterName);
    ASSERT_TRUE(printers.Select(kPdfPrinterName));
    platform::Printer& p = printers.Current();
    EXPECT_EQ(p.DeviceName(), kPdfPrinterName);
    ASSERT_TRUE(p.SetPaperSize(9));
    ASSERT_TRUE(p.SetOrientation(platform::kPortrait));
    EXPECT_EQ(p.PaperSize(), 9);
    EXPECT_NEAR(p.PaperWidth(), 11906, 1);
    EXPECT_NEAR(p.PaperHeight(), 16838, 1);
    EXPECT_NEAR(p.PrintableWidth(), 11906 - 2 * kMargin, 1);
    EXPECT_NEAR(p.PrintableHeight(), 16838 - 2 * kMargin, 1);
    EXPECT_NEAR(p.PhysicalOffsetX() * p.TwipsPerPixelX(), kMargin, p.TwipsPerPixelX());
    EXPECT_NEAR(p.PhysicalOffsetY() * p.TwipsPerPixelY(), kMargin, p.TwipsPerPixelY());

    ASSERT_TRUE(p.SetOrientation(platform::kLandscape));
    EXPECT_EQ(p.Orientation(), platform::kLandscape);
    EXPECT_NEAR(p.PaperWidth(), 16838, 1) << "landscape turns the sizes";
    EXPECT_NEAR(p.PaperHeight(), 11906, 1);
    ASSERT_TRUE(p.SetOrientation(platform::kPortrait));

    EXPECT_FALSE(p.SetOrientation(3));
    EXPECT_FALSE(p.SetPaperSize(-4)) << "an unknown paper code is refused";
    EXPECT_EQ(p.PaperSize(), 9);
    ASSERT_TRUE(p.SetPaperSize(1));  // Letter
    EXPECT_NEAR(p.PaperWidth(), 12240, 1);
    EXPECT_NEAR(p.PaperHeight(), 15840, 1);

    // A user-defined paper keeps its code and takes the sizes given.
    ASSERT_TRUE(p.SetPaperSize(platform::kUserDefinedPaper));
    EXPECT_EQ(p.PaperSize(), platform::kUserDefinedPaper);
    ASSERT_TRUE(p.SetPaperHeight(16838));
    ASSERT_TRUE(p.SetPaperWidth(11906));
    EXPECT_EQ(p.PaperSize(), platform::kUserDefinedPaper);
    EXPECT_NEAR(p.PaperWidth(), 11906, 1);
    EXPECT_NEAR(p.PaperHeight(), 16838, 1);
    ASSERT_TRUE(p.SetPaperSize(9));

    // A setter answers whether the value took.
    const bool copiesTook = p.SetCopies(2);
    EXPECT_EQ(copiesTook, p.Copies() == 2);
    EXPECT_FALSE(p.SetCopies(0));
    const bool colourTook = p.SetColorMode(1);
    EXPECT_EQ(colourTook, p.ColorMode() == 1);
    EXPECT_FALSE(p.SetColorMode(7));
    const bool duplexTook = p.SetDuplex(3);
    EXPECT_EQ(duplexTook, p.Duplex() == 3);
    EXPECT_FALSE(p.SetDuplex(9));
    EXPECT_FALSE(printers.Select(QStringLiteral("no printer of this name \x01")));
    EXPECT_EQ(p.DeviceName(), kPdfPrinterName) << "an unknown name leaves the current printer";
}

namespace {

struct PositionCase {
    const char* name;
    int layVert;
    int layHorz;
    bool automatic;
    QSize page;              // twips
    bool landscapePaper;     // the paper the print is expected on
};

const PositionCase kPositions[] = {
    {"top left", 1, 1, false, QSize(7200, 4320), false},
    {"centre", 2, 2, false, QSize(7200, 4320), false},
    {"bottom right", 3, 3, false, QSize(7200, 4320), false},
    {"bottom left", 3, 1, false, QSize(4320, 7200), false},
    {"automatic landscape, centred", 2, 2, true, QSize(12000, 6000), true},
};

class PdfPrint : public ::testing::TestWithParam<PositionCase> {};

}  // namespace

TEST_P(PdfPrint, ThePageLandsAtItsPositionOnTheSheet) {
    const PositionCase& c = GetParam();
    torqa::testing::TestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ConfirmingPrinters printers;
    ASSERT_TRUE(printers.Select(kPdfPrinterName));
    ASSERT_TRUE(printers.Current().SetPaperSize(9));
    ASSERT_TRUE(printers.Current().SetOrientation(platform::kPortrait));
    printers.file = dir.filePath(QStringLiteral("page.pdf"));

    BlockPage page(c.page);
    PrintableFormScope form(&page);
    torqa::testing::SetLayout(c.layVert, c.layHorz, c.automatic);
    PrintActiveForm(nullptr);
    ASSERT_EQ(page.paintings, 1) << c.name;

    const std::optional<QString> info = torqa::testing::RunTool(QStringLiteral("pdfinfo"), {printers.file});
    ASSERT_TRUE(info) << "pdfinfo reads the file";
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info->toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(*info);
    ASSERT_TRUE(size.hasMatch()) << info->toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), c.landscapePaper ? 841.89 : 595.28, 1.0);
    EXPECT_NEAR(size.captured(2).toDouble(), c.landscapePaper ? 595.28 : 841.89, 1.0);

    // At 72 dots per inch one dot is 20 twips.
    const QImage sheet = torqa::testing::RasterisePdf(printers.file, 72);
    ASSERT_FALSE(sheet.isNull());
    const int paperW = c.landscapePaper ? 16838 : 11906;
    const int paperH = c.landscapePaper ? 11906 : 16838;
    const double freeW = paperW - 2 * kMargin - c.page.width();
    const double freeH = paperH - 2 * kMargin - c.page.height();
    const double left = kMargin + freeW / 2 * (c.layHorz - 1);
    const double top = kMargin + freeH / 2 * (c.layVert - 1);
    const QRect box = torqa::testing::InkBox(sheet);
    EXPECT_NEAR(box.left(), left / 20.0, 1.5) << c.name;
    EXPECT_NEAR(box.top(), top / 20.0, 1.5) << c.name;
    EXPECT_NEAR(box.width(), c.page.width() / 20.0, 1.5) << c.name;
    EXPECT_NEAR(box.height(), c.page.height() / 20.0, 1.5) << c.name;
    sheet.save(torqa::testing::ScreenshotFolder() + QStringLiteral("/pdf-block-%1%2.png").arg(c.layVert).arg(c.layHorz));
}

INSTANTIATE_TEST_SUITE_P(Positions, PdfPrint, ::testing::ValuesIn(kPositions));

// Every paper size Qt offers, picked in the print dialog, reaches the printer
// and comes back into the dialog: A0, A1, ANSI C, D and E have no desktop paper
// number and were dropped (their number 0 was refused).
TEST(DesktopPrinters, EveryPaperSizeQtOffersIsKeptThroughTheDialog) {
    torqa::testing::TestApp();
    torqa::testing::SetLayout(2, 2, false);
    ConfirmingPrinters printers;
    ASSERT_TRUE(printers.Select(kPdfPrinterName));
    int sizes = 0;
    for (int i = 0; i <= static_cast<int>(QPageSize::LastPageSize); ++i) {
        const auto id = static_cast<QPageSize::PageSizeId>(i);
        if (id == QPageSize::Custom) continue;
        ++sizes;
        const std::string name = QPageSize::name(id).toStdString();
        // The user picks the size in the dialog, which was filled from the printer.
        QPrinter dialogPrinter(QPrinter::HighResolution);
        FillDialogPrinter(dialogPrinter, DeviceModeOf(printers.Current()));
        ASSERT_TRUE(dialogPrinter.setPageSize(QPageSize(id))) << name;
        const platform::DeviceMode chosen = ChosenDeviceMode(dialogPrinter, DeviceModeOf(printers.Current()));
        EXPECT_NE(chosen.paperSize, 0) << name;
        EXPECT_NE(chosen.paperSize, platform::kUserDefinedPaper) << name;
        EXPECT_EQ(PageSizeOfCode(chosen.paperSize).id(), id) << name;
        ApplyDeviceMode(chosen);
        EXPECT_EQ(printers.Device().pageLayout().pageSize().id(), id) << name << " reaches the printer";
        EXPECT_EQ(printers.Current().PaperSize(), chosen.paperSize) << name;
        // The next dialog starts from it.
        QPrinter again(QPrinter::HighResolution);
        FillDialogPrinter(again, DeviceModeOf(printers.Current()));
        EXPECT_EQ(again.pageLayout().pageSize().id(), id) << name << " comes back into the dialog";
    }
    EXPECT_GT(sizes, 100);
    // The desktop's own numbers stay what they are; 0, 256 and unknown codes stand for no size.
    EXPECT_EQ(PaperCodeOf(QPageSize(QPageSize::A4)), 9);
    EXPECT_EQ(PaperCodeOf(QPageSize(QPageSize::Letter)), 1);
    for (int code : {0, -3, platform::kUserDefinedPaper, 999, kFirstOwnPaperCode + 100000}) {
        EXPECT_FALSE(PageSizeOfCode(code).isValid()) << code;
    }
}

// The printer set-up form of the desktop's dialog: its confirm button says
// what it does, and the paper and paper bin chosen before are handed to it and
// kept when it is confirmed (the PDF printer prints on one side only).
TEST(DesktopPrinters, ThePrinterSetupDialogConfirmsWithOkAndKeepsPaperAndBin) {
    torqa::testing::TestApp();
    torqa::testing::SetLayout(2, 2, false);
    torqa::testing::LanguageInUse english{QStringLiteral("English.lng")};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DesktopPrinters printers;
    platform::SetPrinters(&printers);
    ASSERT_TRUE(printers.Select(kPdfPrinterName));
    printers.Current().SetOutputFile(dir.filePath(QStringLiteral("setup.pdf")));
    printers.Device().setPageSize(QPageSize(QPageSize::A1));
    ASSERT_TRUE(printers.Current().SetPaperBin(static_cast<int>(QPrinter::Envelope)));
    for (bool setup : {true, false}) {
        DialogAnswerer answerer;
        EXPECT_TRUE(ShowPrinterDialog(nullptr, setup));
        EXPECT_EQ(answerer.dialogs, 1);
        EXPECT_TRUE(answerer.unexpected.isEmpty()) << answerer.unexpected.join(QLatin1Char(',')).toStdString();
        if (setup) {
            EXPECT_EQ(answerer.confirmText, QStringLiteral("OK"));
        } else {
            EXPECT_NE(answerer.confirmText, QStringLiteral("OK")) << "the print form prints";
        }
        EXPECT_EQ(printers.Device().pageLayout().pageSize().id(), QPageSize::A1);
        EXPECT_EQ(printers.Current().PaperBin(), static_cast<int>(QPrinter::Envelope));
        EXPECT_EQ(printers.Current().OutputFile(), dir.filePath(QStringLiteral("setup.pdf")));
    }
    platform::SetPrinters(nullptr);
}

namespace {

// Runs the desktop's real print dialog and confirms it from a timer with its
// confirm button, as a user does; a question the dialog asks then (whether to
// replace the output file) is noted and answered Yes. Each window is answered
// once, by a click queued after the timer's turn, so that the timer can answer
// the question the click opens.
struct ClickingAnswerer {
    ClickingAnswerer() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || answered.contains(modal)) return;
            answered << modal;
            QAbstractButton* confirm = nullptr;
            if (auto* question = qobject_cast<QMessageBox*>(modal)) {
                questions << question->text();
                confirm = question->button(QMessageBox::Yes);
            } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                for (auto* box : dialog->findChildren<QDialogButtonBox*>())
                    if (box->window() == dialog && box->button(QDialogButtonBox::Ok))
                        confirm = box->button(QDialogButtonBox::Ok);
            }
            if (confirm) QMetaObject::invokeMethod(confirm, &QAbstractButton::click, Qt::QueuedConnection);
            else modal->close();
        });
        timer.start(20);
    }
    QTimer timer;
    QList<QPointer<QWidget>> answered;
    QStringList questions;
};

}  // namespace

// Confirming the printer set-up form writes nothing, so it does not ask
// whether to replace the PDF printer's file; the print form, which writes it,
// asks. Either way the choice is kept.
TEST(DesktopPrinters, OnlyThePrintFormAsksWhetherToReplaceThePdfFile) {
    torqa::testing::TestApp();
    torqa::testing::SetLayout(2, 2, false);
    torqa::testing::LanguageInUse english{QStringLiteral("English.lng")};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("drive.pdf"));
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("%PDF-1.4 an earlier print\n") > 0);
    earlier.close();
    DesktopPrinters printers;
    platform::SetPrinters(&printers);
    ASSERT_TRUE(printers.Select(kPdfPrinterName));
    printers.Current().SetOutputFile(file);
    const struct {
        const char* form;
        bool setup;
        int questions;
    } cases[] = {{"printer set-up", true, 0}, {"print", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ClickingAnswerer answerer;
        EXPECT_TRUE(ShowPrinterDialog(nullptr, c.setup));
        ASSERT_EQ(answerer.questions.size(), c.questions) << answerer.questions.join(QLatin1Char(',')).toStdString();
        if (c.questions > 0) {
            EXPECT_TRUE(answerer.questions[0].contains(file)) << answerer.questions[0].toStdString();
        }
        EXPECT_EQ(printers.Current().DeviceName(), kPdfPrinterName);
        EXPECT_EQ(printers.Current().OutputFile(), file);
    }
    platform::SetPrinters(nullptr);
}

namespace {

// The print engine of a printer that keeps whatever it is given, as one that
// prints on both sides and has several paper bins does.
class KeepingEngine final : public QPrintEngine {
public:
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { values[key] = value; }
    QVariant property(PrintEnginePropertyKey key) const override { return values.value(key); }
    bool newPage() override { return false; }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric) const override { return 0; }
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }
    QHash<int, QVariant> values;
};

class KeepingPrinter final : public QPrinter {
public:
    KeepingPrinter() { setEngines(&engine, nullptr); }
    KeepingEngine engine;
};

}  // namespace

// What the print dialog starts from is what the printer was set to, and what
// the user left alone comes back unchanged: duplex and paper bin were not handed
// to the dialog, so each confirmation reset them.
TEST(DesktopPrinters, TheDialogStartsFromDuplexBinCopiesAndColourAndHandsThemBack) {
    torqa::testing::TestApp();
    struct Case {
        int duplex, bin, copies, color;
    };
    const Case cases[] = {{3, static_cast<int>(QPrinter::Envelope), 2, 1},
                          {2, static_cast<int>(QPrinter::Lower), 1, 2},
                          {1, static_cast<int>(QPrinter::Manual), 4, 2}};
    for (const Case& c : cases) {
        platform::DeviceMode initial;
        initial.deviceName = QStringLiteral("Office");
        initial.orientation = platform::kPortrait;
        initial.duplex = c.duplex;
        initial.defaultSource = c.bin;
        initial.copies = c.copies;
        initial.color = c.color;
        initial.scale = 90;
        initial.printQuality = 300;
        KeepingPrinter printer;
        FillDialogPrinter(printer, initial);
        const platform::DeviceMode back = ChosenDeviceMode(printer, initial);
        EXPECT_EQ(back.duplex, c.duplex);
        EXPECT_EQ(back.defaultSource, c.bin);
        EXPECT_EQ(back.copies, c.copies);
        EXPECT_EQ(back.color, c.color);
        EXPECT_EQ(back.scale, 90) << "what the dialog does not show stays";
        EXPECT_EQ(back.printQuality, 300);
    }
}

// A drawing page printed on A0, A1, ANSI C, D or E picked in the dialog comes
// out on that paper (it came out on the printer's A4).
TEST(DesktopPrinters, ThePaperPickedForALargeDrawingIsThePaperItPrintsOn) {
    torqa::testing::TestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ConfirmingPrinters printers;
    ASSERT_TRUE(printers.Select(kPdfPrinterName));
    ASSERT_TRUE(printers.Current().SetOrientation(platform::kLandscape));
    printers.file = dir.filePath(QStringLiteral("a1.pdf"));
    for (QPageSize::PageSizeId id : {QPageSize::A0, QPageSize::A1, QPageSize::AnsiC, QPageSize::AnsiD, QPageSize::AnsiE}) {
        printers.paper = id;
        const QSizeF paper = QPageSize(id).size(QPageSize::Millimeter);
        BlockPage page(QSize(static_cast<int>(paper.height() * 1440 / 25.4) - 2000,
                             static_cast<int>(paper.width() * 1440 / 25.4) - 2000));  // a landscape drawing page
        PrintableFormScope form(&page);
        torqa::testing::SetLayout(2, 2, true);
        QFile::remove(printers.file);
        PrintActiveForm(nullptr);
        ASSERT_EQ(page.paintings, 1) << QPageSize::name(id).toStdString();
        const QSizeF points = PdfPageSize(printers.file);
        const QSizeF expected = QPageSize(id).size(QPageSize::Point).transposed();
        EXPECT_NEAR(points.width(), expected.width(), 1.0) << QPageSize::name(id).toStdString();
        EXPECT_NEAR(points.height(), expected.height(), 1.0) << QPageSize::name(id).toStdString();
    }
}

// A page larger than the printable area prints as the preview shows it: cut
// at the edges of the printable area, nothing in the paper's margins.
TEST(DesktopPrinters, AnOversizePagePrintsOnlyInsideThePrintableArea) {
    torqa::testing::TestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ConfirmingPrinters printers;
    ASSERT_TRUE(printers.Select(kPdfPrinterName));
    ASSERT_TRUE(printers.Current().SetPaperSize(9));
    ASSERT_TRUE(printers.Current().SetOrientation(platform::kPortrait));
    printers.file = dir.filePath(QStringLiteral("oversize.pdf"));
    for (int position = 1; position <= 3; ++position) {
        BlockPage page(QSize(14400, 20000));  // larger than A4 both ways
        PrintableFormScope form(&page);
        torqa::testing::SetLayout(position, position, false);
        QFile::remove(printers.file);
        PrintActiveForm(nullptr);
        ASSERT_EQ(page.paintings, 1);
        const QImage sheet = torqa::testing::RasterisePdf(printers.file, 72);
        ASSERT_FALSE(sheet.isNull());
        const QRect box = torqa::testing::InkBox(sheet);
        EXPECT_NEAR(box.left(), kMargin / 20.0, 1.5) << "position " << position;
        EXPECT_NEAR(box.top(), kMargin / 20.0, 1.5) << "position " << position;
        EXPECT_NEAR(box.right() + 1, (11906 - kMargin) / 20.0, 1.5) << "position " << position;
        EXPECT_NEAR(box.bottom() + 1, (16838 - kMargin) / 20.0, 1.5) << "position " << position;
        sheet.save(torqa::testing::ScreenshotFolder() + QStringLiteral("/pdf-oversize-%1.png").arg(position));
    }
}

namespace {

struct PdfFolderCase {
    const char* name;
    const char* documents;  // the documents folder the desktop names (user-dirs.dirs); empty: none named
    bool create;            // whether that folder exists
    const char* expected;   // the folder of the PDF file, under the home folder ("" the home folder itself)
};

const PdfFolderCase kPdfFolders[] = {
    {"a new account without a documents folder writes to the home folder", "", false, ""},
    {"the usual documents folder", "Documents", true, "Documents"},
    {"the desktop's own documents folder", "Dokumente", true, "Dokumente"},
    {"a documents folder that was named but never made", "Dokumente", false, ""},
};

class PdfFolder : public ::testing::TestWithParam<PdfFolderCase> {};

}  // namespace

// The PDF printer's file lies in a folder that exists, so that a print to it
// works on a fresh account.
TEST_P(PdfFolder, ThePdfPrinterWritesWhereAFolderExists) {
    const PdfFolderCase& c = GetParam();
    torqa::testing::TestApp();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    EnvironmentScope environment;
    environment.Set("HOME", home.path());
    environment.Set("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")));
    QDir(home.path()).mkpath(QStringLiteral(".config"));
    if (*c.documents) {
        QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/") + c.documents + "\"\n");
        dirs.close();
        if (c.create) {
            ASSERT_TRUE(QDir(home.path()).mkpath(QString::fromLatin1(c.documents)));
        }
    }
    const QString expected = QDir(home.filePath(QString::fromLatin1(c.expected))).filePath(QStringLiteral("Torqa.pdf"));

    ConfirmingPrinters printers;  // confirms the dialog with the file it was filled with
    ASSERT_TRUE(printers.Select(kPdfPrinterName));
    EXPECT_EQ(QDir::cleanPath(printers.Current().OutputFile()), QDir::cleanPath(expected)) << c.name;

    BlockPage page(QSize(7200, 4320));
    PrintableFormScope form(&page);
    torqa::testing::SetLayout(2, 2, false);
    torqa::testing::ScriptedMessages messages;
    PrintActiveForm(nullptr);
    for (const platform::SystemMessage& m : messages.shown) ADD_FAILURE() << c.name << ": " << m.text.toStdString();
    EXPECT_TRUE(QFileInfo(expected).isFile()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Folders, PdfFolder, ::testing::ValuesIn(kPdfFolders));
