// The print pipeline: the offsets of the page on the paper, automatic
// orientation, and the print command with a recording printer.
#include "PrintingTest.h"

#include "platform/testing/Fakes.h"
#include "platform/testing/PrinterFakes.h"
#include "printing/PrintLayout.h"

#include <QWidget>

using namespace torqa;
using namespace torqa::printing;
using torqa::testing::BlockPage;
using torqa::testing::FakePrinterSpec;
using torqa::testing::FakePrinterSystem;
using torqa::testing::PrintableFormScope;

namespace {

// Checks the print pipeline against recording fakes: the offset arithmetic through a table of
// inputs, then ComputePrintOffsets and ApplyAutoOrientation reading the fake printer, then the
// PrintActiveForm and ShowPrinterSetup commands end to end. The offsets are free room (printable
// size minus page size) split by position: 1 gives none, 2 half with a half going to the even
// neighbour, and 3 all of it. Each command test builds its own FakePrinterSystem, sets how its
// dialog answers, and then inspects the dialogs, pages, log and messages that the fakes recorded.
struct OffsetCase {
    const char* name;
    OffsetInputs in;
    QPoint expected;
};

// Packs a case's numbers into OffsetInputs; v fills layVert and drives the Y offset, h fills
// layHorz and drives X, as the "left and bottom" case (v 3, h 1 giving {0, 11951}) shows.
OffsetInputs Inputs(int printableW, int printableH, int paperW, int paperH, QSize page, bool main, int v, int h) {
    OffsetInputs in;
    in.printableWidth = printableW;
    in.printableHeight = printableH;
    in.paperWidth = paperW;
    in.paperHeight = paperH;
    in.page = page;
    in.mainWindowPage = main;
    in.layVert = v;
    in.layHorz = h;
    return in;
}

// Sizes are in twips, 1440 to the inch, so 7200 by 4320 is the 5 by 3 inches named.
const QSize kPage(7200, 4320);        // 5 x 3 inches
const QSize kOversize(14400, 20000);  // larger than A4 both ways

// With printable 11338 by 16271 and the 7200 by 4320 page, the free room is 4138 by 11951;
// centring halves it to 2069 and 5975.5, which goes to the even 5976. The oversize page gives
// 11338 - 14400 = -3062 and 16271 - 20000 = -3729, and centring gives -1531 and -1864.5, which
// goes to the even -1864.
const OffsetCase kOffsetCases[] = {
    {"top left stays at the corner", Inputs(11338, 16271, 11906, 16838, kPage, true, 1, 1), {0, 0}},
    {"centre: half the free room, a half going to the even neighbour",
     Inputs(11338, 16271, 11906, 16838, kPage, true, 2, 2), {2069, 5976}},
    {"centre rounds 5974.5 down to the even 5974", Inputs(11338, 16269, 11906, 16838, kPage, true, 2, 2), {2069, 5974}},
    {"bottom right: all the free room", Inputs(11338, 16271, 11906, 16838, kPage, true, 3, 3), {4138, 11951}},
    {"left and bottom", Inputs(11338, 16271, 11906, 16838, kPage, true, 3, 1), {0, 11951}},
    {"right and top", Inputs(11338, 16271, 11906, 16838, kPage, true, 1, 3), {4138, 0}},
    {"oversize page centred moves up and left by half the overflow",
     Inputs(11338, 16271, 11906, 16838, kOversize, true, 2, 2), {-1531, -1864}},
    {"oversize page at the bottom right moves by the whole overflow",
     Inputs(11338, 16271, 11906, 16838, kOversize, true, 3, 3), {-3062, -3729}},
    {"printable width 0 gives no offsets", Inputs(0, 16271, 11906, 16838, kPage, true, 3, 3), {0, 0}},
    {"printable height 0 gives no offsets", Inputs(11338, 0, 11906, 16838, kPage, true, 3, 3), {0, 0}},
    {"paper width 0 gives no offsets", Inputs(11338, 16271, 0, 16838, kPage, true, 3, 3), {0, 0}},
    {"negative paper height gives no offsets", Inputs(11338, 16271, 11906, -1, kPage, true, 3, 3), {0, 0}},
    {"a page that is not the main window's is never moved", Inputs(11338, 16271, 11906, 16838, kPage, false, 3, 3), {0, 0}},
    // 16777217 twips of free room is not a single-precision number: it is taken as 16777216.
    {"single precision", Inputs(16777218, 100, 20000000, 100, QSize(1, 100), true, 1, 3), {16777216, 0}},
};

class PrintOffsetsTable : public ::testing::TestWithParam<OffsetCase> {};

}  // namespace

// Each table row runs as its own test, and the row's name is streamed into any failure message.
TEST_P(PrintOffsetsTable, Offsets) {
    const OffsetCase& c = GetParam();
    EXPECT_EQ(PrintOffsetsFor(c.in), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintOffsetsTable, ::testing::ValuesIn(kOffsetCases));

// With SetLayout(3, 2, false), the first argument is the vertical position, so Y takes all 11951
// twips of free room and X takes half of 4138.
TEST(PrintPipeline, ComputePrintOffsetsReadsThePrinterThePageAndThePosition) {
    torqa::testing::TestApp();
    FakePrinterSystem printers;
    BlockPage page(kPage);
    PrintableFormScope form(&page);
    torqa::testing::SetLayout(3, 2, false);
    ComputePrintOffsets();
    EXPECT_EQ(PrintLayout().PrintOffsetX, 2069);
    EXPECT_EQ(PrintLayout().PrintOffsetY, 11951);

    // Landscape paper: the printer's turned sizes are used.
    printers.CurrentFake().SetOrientation(platform::kLandscape);
    // Turning the fake to landscape swaps its printable sizes: X centres in 16271 and Y takes
    // 11338 - 4320 = 7018.
    ComputePrintOffsets();
    EXPECT_EQ(PrintLayout().PrintOffsetX, 4536) << "(16271 - 7200) / 2 = 4535.5 goes to the even 4536";
    EXPECT_EQ(PrintLayout().PrintOffsetY, 11338 - 4320);
}

TEST(PrintPipeline, AutomaticOrientationFollowsTheAspectOfThePage) {
    // Portrait is chosen unless the width is strictly greater than the height.
    EXPECT_EQ(AutoOrientation(QSize(200, 100)), platform::kLandscape);
    EXPECT_EQ(AutoOrientation(QSize(100, 200)), platform::kPortrait);
    EXPECT_EQ(AutoOrientation(QSize(150, 150)), platform::kPortrait);  // as wide as tall: portrait

    torqa::testing::TestApp();
    FakePrinterSystem printers;
    BlockPage wide(QSize(9000, 6000));
    PrintableFormScope form(&wide);
    torqa::testing::SetLayout(2, 2, false);
    // OrientacaoAuto is still off here, so the printer keeps portrait and its log stays empty even
    // though the 9000 by 6000 page is wide.
    ApplyAutoOrientation();
    EXPECT_EQ(printers.Current().Orientation(), platform::kPortrait) << "automatic orientation off changes nothing";
    EXPECT_TRUE(printers.CurrentFake().log.empty());

    core::AppSettings().OrientacaoAuto = true;
    ApplyAutoOrientation();
    EXPECT_EQ(printers.Current().Orientation(), platform::kLandscape);

    // A printer that refuses landscape keeps its orientation, without a message.
    FakePrinterSpec refusing;
    refusing.refuseLandscape = true;
    // This second fake system is the one whose current printer the next ApplyAutoOrientation call
    // is checked against.
    FakePrinterSystem refusingPrinters({refusing});
    // ScriptedMessages records any message box, so an empty list proves the refusal was silent.
    torqa::testing::ScriptedMessages messages;
    ApplyAutoOrientation();
    EXPECT_EQ(refusingPrinters.Current().Orientation(), platform::kPortrait);
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

// Each test adds its own FakePrinterSystem; the fixture only supplies a centred layout (2, 2) and
// a page set as the printable form.
class PrintCommand : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        torqa::testing::SetLayout(2, 2, false);
    }
    // These members are built in the fixture's constructor, before SetUp runs, so the printable
    // form exists before SetLayout is called.
    BlockPage page{kPage};
    PrintableFormScope form{&page};
};

}  // namespace

TEST_F(PrintCommand, CancellingTheDialogPrintsNothingAndLeavesThePreviewOpen) {
    FakePrinterSystem printers;  // the dialog is cancelled
    QWidget preview;
    preview.show();
    SetOpenPreview(&preview);
    // The preview stays registered only for this call and is cleared at once, so no later test
    // sees a widget that no longer exists.
    PrintActiveForm(nullptr);
    SetOpenPreview(nullptr);
    ASSERT_EQ(printers.dialogs.size(), 1u);
    // A setup flag of false marks the print form rather than the printer setup form.
    EXPECT_FALSE(printers.dialogs[0].setup) << "the print form";
    EXPECT_TRUE(printers.pages.empty());
    EXPECT_EQ(page.paintings, 0);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_TRUE(printers.CurrentFake().log.empty()) << "nothing changed on the printer";
}

TEST_F(PrintCommand, ConfirmingPrintsThePageAtItsPositionOnThePrintableArea) {
    FakePrinterSystem printers;
    printers.dialogAnswer = FakePrinterSystem::Confirm;
    QWidget preview;
    preview.show();
    SetOpenPreview(&preview);
    PrintActiveForm(nullptr);
    SetOpenPreview(nullptr);
    EXPECT_FALSE(preview.isVisible()) << "printing closes the preview";
    ASSERT_EQ(printers.pages.size(), 1u);
    EXPECT_EQ(page.paintings, 1);
    // The page is painted once, at 72 dots per inch, which is 1440 / 72 = 20 twips a dot.
    EXPECT_DOUBLE_EQ(page.lastResolution, 72.0);
    EXPECT_FALSE(PrintLayout().PrintingInProgress);
    EXPECT_EQ(PrintLayout().PrintOffsetX, 2069);
    EXPECT_EQ(PrintLayout().PrintOffsetY, 5976);

    // 72 dots per inch: 20 twips a dot. The block lands at the offsets and
    // keeps its size; what the page paints beyond its own edge is cut.
    const QImage& image = printers.pages[0].image;
    // At 20 twips a dot, the block is expected about 103.45 dots in, 298.8 down, 360 wide and 216
    // tall; the one-dot tolerance absorbs rounding.
    const QRect box = torqa::testing::InkBox(image);
    EXPECT_NEAR(box.left(), 2069 / 20.0, 1.0);
    EXPECT_NEAR(box.top(), 5976 / 20.0, 1.0);
    EXPECT_NEAR(box.width(), 7200 / 20.0, 1.0);
    EXPECT_NEAR(box.height(), 4320 / 20.0, 1.0);
    // Counts strongly red pixels (red above 200, green below 100) over the whole image; none may
    // remain, which checks the cut described above.
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) red += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 100;
    EXPECT_EQ(red, 0);
}

TEST_F(PrintCommand, AnOversizePageIsCutAtTheEdgesOfThePrintableArea) {
    FakePrinterSystem printers;
    printers.dialogAnswer = FakePrinterSystem::Confirm;
    BlockPage big(kOversize);
    // Replacing PrintableForm directly overrides the fixture's page for this test only; with
    // layout 3, 3 the table gives offsets of -3062 and -3729.
    PrintLayout().PrintableForm = &big;
    torqa::testing::SetLayout(3, 3, false);
    PrintActiveForm(nullptr);
    ASSERT_EQ(printers.pages.size(), 1u);
    const QImage& image = printers.pages[0].image;
    EXPECT_EQ(torqa::testing::InkBox(image), image.rect()) << "the page covers the whole printable area";
}

TEST_F(PrintCommand, AutomaticOrientationOverridesTheDialogsChoice) {
    FakePrinterSystem printers;
    // The scripted dialog confirms but switches the chosen mode to landscape, so any portrait that
    // reaches the page came from automatic orientation.
    printers.dialogAnswer = [](const platform::DeviceMode& m) {
        platform::DeviceMode chosen = m;
        chosen.orientation = platform::kLandscape;
        return std::optional<platform::DeviceMode>(chosen);
    };
    // 4320 by 7200 is taller than wide, so automatic orientation picks portrait over the dialog's
    // landscape.
    BlockPage tall(QSize(4320, 7200));
    PrintLayout().PrintableForm = &tall;
    core::AppSettings().OrientacaoAuto = true;
    PrintActiveForm(nullptr);
    ASSERT_EQ(printers.pages.size(), 1u);
    EXPECT_EQ(printers.pages[0].orientation, platform::kPortrait);

    core::AppSettings().OrientacaoAuto = false;
    PrintActiveForm(nullptr);
    ASSERT_EQ(printers.pages.size(), 2u);
    EXPECT_EQ(printers.pages[1].orientation, platform::kLandscape) << "without it the dialog's choice holds";
}

TEST_F(PrintCommand, WithoutPrintersNothingPrints) {
    // An empty printer list: even a confirming dialog leads to no painting and no message.
    FakePrinterSystem printers(std::vector<FakePrinterSpec>{});
    printers.dialogAnswer = FakePrinterSystem::Confirm;
    torqa::testing::ScriptedMessages messages;
    PrintActiveForm(nullptr);
    EXPECT_TRUE(printers.pages.empty());
    EXPECT_EQ(page.paintings, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrintCommand, AFailedPrintIsReportedAndLeavesNothingDisplaced) {
    FakePrinterSystem printers;
    printers.dialogAnswer = FakePrinterSystem::Confirm;
    // failPrint makes the fake fail the job, so the warning is expected and PrintingInProgress
    // must still end up false.
    printers.failPrint = true;
    torqa::testing::ScriptedMessages messages;
    PrintActiveForm(nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Office")));
    EXPECT_FALSE(PrintLayout().PrintingInProgress);
}

TEST_F(PrintCommand, PrinterSetupShowsTheSetupFormAndPrintsNothing) {
    FakePrinterSystem printers;
    printers.dialogAnswer = FakePrinterSystem::Confirm;
    BlockPage wide(QSize(9000, 6000));
    PrintLayout().PrintableForm = &wide;
    core::AppSettings().OrientacaoAuto = true;
    ShowPrinterSetup(nullptr);
    ASSERT_EQ(printers.dialogs.size(), 1u);
    EXPECT_TRUE(printers.dialogs[0].setup);
    // The wide page with OrientacaoAuto on sets landscape before the setup form opens, so the form
    // starts from that mode.
    EXPECT_EQ(printers.dialogs[0].initial.orientation, platform::kLandscape) << "automatic orientation comes first";
    EXPECT_TRUE(printers.pages.empty());
}
