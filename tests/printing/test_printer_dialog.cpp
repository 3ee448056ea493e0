// The printer dialog: what it is filled with, which printer a chosen name
// stands for, and how the choice is put back into the current printer.
#include "PrintingTest.h"

#include "platform/testing/PrinterFakes.h"
#include "printing/PrintLayout.h"
#include "printing/PrinterDialog.h"

using namespace torqa;
using namespace torqa::printing;
using torqa::testing::BlockPage;
using torqa::testing::FakePrinterSpec;
using torqa::testing::FakePrinterSystem;
using torqa::testing::PrintableFormScope;

namespace {

// Only the name differs from FakePrinterSpec's defaults, so every printer built this way reports
// the same settings, and a test can tell printers apart by name alone.
FakePrinterSpec Named(const QString& name) {
    FakePrinterSpec s;
    s.name = name;
    return s;
}

// Sets no name, so the printer keeps the fake's default name. The two sizes are in units of 1440
// per inch, and the dialog shows them as 2100 by 2970 tenths of a millimetre.
FakePrinterSpec UserDefinedA4() {
    FakePrinterSpec s;
    s.paperSize = platform::kUserDefinedPaper;
    s.paperWidth = 11906;
    s.paperHeight = 16838;
    return s;
}

// Looks for the whole entry anywhere in the fake's log and ignores order. Tests that care about
// order read the log directly.
bool Logged(const torqa::testing::FakePrinter& p, const std::string& entry) {
    return std::find(p.log.begin(), p.log.end(), entry) != p.log.end();
}

}  // namespace

// The fields after the paper size come from the fake's defaults. Pinning them catches any field
// that DeviceModeOf stops copying or copies from the wrong place.
TEST(PrinterDialog, AUserDefinedPaperGoesIntoTheDialogInTenthsOfAMillimetre) {
    FakePrinterSystem printers({UserDefinedA4()});
    // The device name "Office" here comes from the fake's default spec, because UserDefinedA4
    // leaves the name unset.
    const platform::DeviceMode m = DeviceModeOf(printers.Current());
    EXPECT_EQ(m.deviceName, QStringLiteral("Office"));
    EXPECT_EQ(m.paperSize, platform::kUserDefinedPaper);
    EXPECT_EQ(m.paperWidth, 2100);   // 11906 x 254 / 1440 = 2100.09
    EXPECT_EQ(m.paperLength, 2970);  // 16838 x 254 / 1440 = 2970.04
    EXPECT_EQ(m.orientation, platform::kPortrait);
    EXPECT_EQ(m.scale, 100);
    EXPECT_EQ(m.copies, 1);
    EXPECT_EQ(m.defaultSource, 7);
    EXPECT_EQ(m.printQuality, 600);
    EXPECT_EQ(m.color, 2);
    EXPECT_EQ(m.duplex, 1);
}

// A default FakePrinterSystem has paper size 9, which is not the user-defined kind, so width and
// length must stay 0 and not be converted.
TEST(PrinterDialog, AStandardPaperCarriesNoSizes) {
    FakePrinterSystem printers;
    const platform::DeviceMode m = DeviceModeOf(printers.Current());
    EXPECT_EQ(m.paperSize, 9);
    EXPECT_EQ(m.paperWidth, 0);
    EXPECT_EQ(m.paperLength, 0);
}

// The way back must round to nearest. Truncating 16837.80 and 11905.51 would give 16837 and 11905,
// which differ from the sizes the printer started with.
TEST(PrinterDialog, ConfirmingAUserDefinedPaperUnchangedSetsTheSameSizeAgain) {
    torqa::testing::TestApp();
    BlockPage page(QSize(4000, 6000));
    PrintableFormScope form(&page);
    torqa::testing::SetLayout(2, 2, false);
    FakePrinterSystem printers({UserDefinedA4()});
    printers.dialogAnswer = FakePrinterSystem::Confirm;
    ASSERT_TRUE(ShowPrinterDialog(nullptr, false));
    const auto& p = printers.CurrentFake();
    EXPECT_TRUE(Logged(p, "paperHeight=16838")) << "2970 x 1440 / 254 = 16837.80";
    EXPECT_TRUE(Logged(p, "paperWidth=11906")) << "2100 x 1440 / 254 = 11905.51";
    EXPECT_EQ(p.PaperWidth(), 11906);
    EXPECT_EQ(p.PaperHeight(), 16838);
}

TEST(PrinterDialog, AStandardPaperSetsNoSizesAfterTheDialog) {
    torqa::testing::TestApp();
    FakePrinterSystem printers;
    printers.dialogAnswer = FakePrinterSystem::Confirm;
    ASSERT_TRUE(ShowPrinterDialog(nullptr, true));
    const auto& p = printers.CurrentFake();
    EXPECT_TRUE(Logged(p, "paperSize=9"));
    // When the paper is not user defined, no size is written at all, not even a zero.
    EXPECT_FALSE(Logged(p, "paperWidth=0"));
    EXPECT_FALSE(Logged(p, "paperHeight=0"));
    // The other settings are put back in their order.
    const std::vector<std::string> tail(p.log.end() - 6, p.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"scale=100", "copies=1", "bin=7", "quality=600", "color=2", "duplex=1"}));
}

// dialogAnswer is left at its default, so the dialog is cancelled. Nothing is logged, no printer
// selection is recorded, and the first printer stays current.
TEST(PrinterDialog, CancelChangesNothing) {
    FakePrinterSystem printers({Named("Office"), Named("Other")});
    EXPECT_FALSE(ShowPrinterDialog(nullptr, false));
    EXPECT_TRUE(printers.CurrentFake().log.empty());
    EXPECT_TRUE(printers.selections.isEmpty());
    EXPECT_EQ(printers.Current().DeviceName(), QStringLiteral("Office"));
}

TEST(PrinterDialog, ThePrinterChosenBecomesCurrentWithTheOtherSettings) {
    torqa::testing::TestApp();
    torqa::testing::SetLayout(2, 2, false);
    FakePrinterSystem printers({Named("Office"), Named("Other")});
    // The answer starts from the mode it was given and changes four fields. Each of the four is
    // then expected on the printer that becomes current.
    printers.dialogAnswer = [](const platform::DeviceMode& m) {
        platform::DeviceMode chosen = m;
        chosen.deviceName = QStringLiteral("Other");
        chosen.copies = 3;
        chosen.orientation = platform::kLandscape;
        chosen.outputFile = QStringLiteral("/tmp/x.pdf");
        return std::optional<platform::DeviceMode>(chosen);
    };
    ASSERT_TRUE(ShowPrinterDialog(nullptr, false));
    EXPECT_EQ(printers.Current().DeviceName(), QStringLiteral("Other"));
    EXPECT_EQ(printers.Current().Copies(), 3);
    EXPECT_EQ(printers.Current().Orientation(), platform::kLandscape);
    EXPECT_EQ(printers.Current().OutputFile(), QStringLiteral("/tmp/x.pdf"));
    // The settings go to the chosen printer only. The printer that was current before keeps its
    // one copy.
    EXPECT_EQ(printers.printers[0].Copies(), 1) << "the first printer is left as it was";
}

// The fake refuses landscape, so orientation stays portrait. Duplex, applied later, still takes
// effect, which shows that one refused value does not stop the remaining settings.
TEST(PrinterDialog, ARefusedValueKeepsItsSettingAndTheLaterOnesStillApply) {
    torqa::testing::TestApp();
    torqa::testing::SetLayout(2, 2, false);
    FakePrinterSpec spec;
    spec.refuseLandscape = true;
    FakePrinterSystem printers({spec});
    printers.dialogAnswer = [](const platform::DeviceMode& m) {
        platform::DeviceMode chosen = m;
        chosen.orientation = platform::kLandscape;
        chosen.duplex = 2;
        return std::optional<platform::DeviceMode>(chosen);
    };
    ASSERT_TRUE(ShowPrinterDialog(nullptr, false));
    EXPECT_EQ(printers.Current().Orientation(), platform::kPortrait);
    EXPECT_EQ(printers.Current().Duplex(), 2);
}

namespace {

// One row of the match table. `name` is printed when the row fails, and an empty `expected` means
// MatchPrinter must find no printer.
struct MatchCase {
    const char* name;
    QString chosen;
    QString current;
    QStringList installed;
    QString expected;
};

const QString kLong = QStringLiteral("Engineering floor colour laser printer 2");
const QString kLongToo = QStringLiteral("Engineering floor colour laser printer 3");
// kLong and kLongToo are 40 characters long and differ only in the last one. Both therefore begin
// with kCut whenever kCutDeviceNameLength is below 40, which the two-printer cases need.
const QString kCut = kLong.left(kCutDeviceNameLength);

// Rules fixed by the rows: the current printer is kept when it matches; an exact name beats a
// longer name that begins with it; case and surrounding blanks are ignored; only a name of cut
// length may match as a beginning; among several such matches the current printer wins, else the
// later one in the list.
const MatchCase kMatchCases[] = {
    {"the current printer stays when it is the one chosen", "Office", "Office", {"Office", "Office Colour"}, "Office"},
    {"an exact name wins over a longer name that begins with it", "Office", "Plotter",
     {"Office", "Office Colour", "Plotter"}, "Office"},
    {"the exact name even when the current printer begins with it", "Office", "Office Colour",
     {"Office", "Office Colour"}, "Office"},
    {"case is ignored", "office colour", "Office", {"Office", "Office Colour"}, "Office Colour"},
    {"blanks around the chosen name are ignored", "  Office  ", "Plotter", {"Office", "Plotter"}, "Office"},
    {"a cut name finds the printer whose name begins with it", kCut, "Office", {"Office", kLong}, kLong},
    {"of two printers that begin with a cut name the later one", kCut, "Office", {kLong, "Office", kLongToo}, kLongToo},
    {"a cut name keeps the current printer when it begins with it", kCut, kLong, {kLong, kLongToo}, kLong},
    {"a short name is never taken as the beginning of another", "Off", "Plotter", {"Office", "Plotter"}, ""},
    {"an empty name matches nothing", "", "Office", {"Office"}, ""},
    {"an unknown name matches nothing", "Nobody", "Office", {"Office"}, ""},
};

class MatchPrinterTable : public ::testing::TestWithParam<MatchCase> {};

}  // namespace

// Each row calls MatchPrinter once, and the row's description names the failing case.
TEST_P(MatchPrinterTable, Match) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(MatchPrinter(c.chosen, c.current, c.installed), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchPrinterTable, ::testing::ValuesIn(kMatchCases));
