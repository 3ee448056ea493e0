// The pulleys and shafts page: the 45 cells of each dimension table with
// their tolerance texts and marks, the surface-finish notes, and the section
// picture read from a program folder of the test's own.
#include "ReportsTestSupport.h"

#include "core/Units.h"
#include "reports/ItemPage.h"
#include "reports/PulleyPage.h"
#include "reports/ReportHeader.h"

#include <QFile>
#include <QTemporaryDir>

using namespace torqa;
using namespace torqa::reports;

namespace {

// Decodes the literal as UTF-8, so expected texts with "Ø", "°" and "µ" compare equal to what the
// page builds.
QString S(const char* text) { return QString::fromUtf8(text); }

class PulleyPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        // Resets the report settings before each test and again in TearDown, so a test that
        // changes the units or digits leaves nothing behind for the next one.
        torqa::testing::ResetReportSettings(core::AppSettings());
        // Pins an English locale so numbers are written with a decimal point; the Portuguese test
        // depends on TearDown to restore the system locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(folder.isValid());
        // The picture step reads from a "Resource" folder under the program folder, so pictures
        // written here are the only ones it can find.
        QDir(folder.path()).mkpath(QStringLiteral("Resource"));
        // Points the host at the temporary folder, so the section picture is read from files this
        // test writes and not from the installed program.
        host.programFolder = folder.path();
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        torqa::testing::ResetReportSettings(core::AppSettings());
    }

    // An ISO narrow drive with three belts and ISO R773 keys.
    static DriveRecord Sample() {
        DriveRecord r;
        r.BeltInstitution = 1;
        r.BeltNorm = 2;
        r.PulleyStandardText = "ISO 4183";
        r.GrooveVariantText = "Standard groove";
        r.ProfileName = "SPA";
        r.BeltCount = 3;
        r.DriverKeyStandard = 1;
        r.DriverKeyStandardText = "ISO R773 - Parallel key";
        r.BeltTopWidth = 13;
        r.BeltHeight = 10;
        r.DriverPulleyDiameter = 140;
        r.DriverPulleyOutsideDiameter = 145.5;
        r.DriverPulleyRootDiameter = 117;
        // The groove angle is kept in radians: 34° becomes about 0.5934 rad, and the page turns it
        // back into "a  =  34°" in cell 13.
        r.DriverGrooveAngle = 34.0 * 3.14159265358979 / 180.0;
        r.GrooveAngleTolerance = 1.0 * 3.14159265358979 / 180.0;
        r.GrooveDatumWidth = 11;
        r.DriverGrooveTopWidth = 13.8;
        r.GrooveHeightAboveDatum = 2.75;
        r.GrooveDepth = 14;
        r.GrooveSpacing = 15;
        r.GrooveSpacingTolerance = 0.3;
        r.GrooveEdgeDistance = 10;
        r.EdgeDistanceTolerancePlus = 2;
        // The minus tolerance is stored as a negative number; cell 24 shows it as "-1" in the
        // family that writes both limits.
        r.EdgeDistanceToleranceMinus = -1;
        r.PulleyFaceWidth = 50;
        r.FaceWidthUpperTolerance = 0.5;
        // A zero lower width tolerance makes the ISO face-width cell 26 show the "*" mark instead
        // of a tolerance text.
        r.FaceWidthLowerTolerance = 0;
        r.PulleyHubLength = 80;
        r.DriverShaftDiameter = 42;
        r.DriverKeyWidth = 12;
        r.DriverKeyHeight = 8;
        r.DriverShaftKeywayDepth = 5;
        r.DriverHubKeywayDepth = 3.3;
        r.DriverShaftKeywayTolerance = 0.2;
        r.DriverHubKeywayTolerance = 0.2;
        r.DriverKeyChamferMin = 0.25;
        r.DriverKeyChamferMax = 0.4;
        r.DriverKeywayRadiusMin = 0.25;
        r.DriverKeywayRadiusMax = 0.25;
        r.PulleyDrawingFile = "P1213.cmf";
        r.CalculationComplete = true;
        return r;
    }

    torqa::testing::RecordingTextSource texts;
    torqa::testing::RecordingHost host;
    // QTemporaryDir deletes the folder and the pictures in it when the fixture is destroyed, so
    // each test starts with an empty Resource folder.
    QTemporaryDir folder;
};

TEST_F(PulleyPageTest, TheCellsOfAGroovedPulley) {
    // The motor side with an item: the list must hold exactly 45 cells, and the keys below are
    // indexes into it.
    const QStringList c = PulleyDimensionCaptions(Sample(), DriveSide::Motor, true);
    ASSERT_EQ(c.size(), 45);
    const std::vector<std::pair<int, QString>> expected{
        {0, S("FRA:41131")},
        {1, RowCaption(S("lbl:411202"), S("ISO 4183"))},
        {3, RowCaption(S("lbl:411211"), S("SPA"))},
        {4, RowCaption(S("lbl:411320"), S("3"))},
        {6, QString()},
        {7, S("Bc  =  13")},
        {9, S("d  =  Ø 140")},
        {11, S("df  =  Ø 117")},
        {12, S("**")},
        {13, S("a  =  34°")},
        {14, S("± 1°")},
        {16, S("B  =  ~ 13.8")},
        {17, S("h  =  2.75")},
        {18, S("H*  =  14")},
        {19, QString()},  // no gauge ball
        {20, QString()},
        {21, S("E  =  15")},
        {22, S("± 0.3")},
        {24, S("*")},  // ISO edge distance
        {25, S("L  =  50")},
        {26, S("*")},  // ISO, no lower width tolerance
        {28, S("P  =  Ø 42")},
        {30, S("U  =  12")},
        {32, QString()},
        {33, S("y  =  5")},
        {34, S("± 0.2")},
        {35, S("q  =  45")},
        {36, S("± 0.2")},
        {37, S("Q  =  45.3")},
        {38, S("± 0.2")},
        {39, S("r*  =  0.25")},
        {40, S("r**  =  0.4")},
        {41, S("R  =  0.25")},
        {42, QString()},
        {43, S("* inf:4121")},
        {44, S("** inf:4122")},
    };
    // Streams the index with each failure so a mismatch names its cell.
    for (const auto& [n, text] : expected) EXPECT_EQ(c[n], text) << n;
}

TEST_F(PulleyPageTest, WithoutAnItemTheHeadRowsEndAtTheirColonAndTheRestIsEmpty) {
    // Passing false for the item leaves the head rows as bare captions ending in a colon, and
    // every dimension cell empty.
    const QStringList c = PulleyDimensionCaptions(Sample(), DriveSide::Equipment, false);
    EXPECT_EQ(c[0], S("FRA:41132"));
    EXPECT_EQ(c[1], S("lbl:411202:"));
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(c[n].endsWith(QLatin1Char(':'))) << n;
    for (int n = 6; n <= 44; ++n) EXPECT_TRUE(c[n].isEmpty()) << n;
    const SurfaceFinishNotes notes = SurfaceFinishNoteTexts(Sample(), false);
    EXPECT_EQ(notes.captions, (QStringList{QString(), QString(), QString()}));
    // The roughness texts are built even without an item, while their captions stay empty.
    EXPECT_EQ(notes.roughness1, S("Rz 25 µm"));  // the tags are set without an item too
}

TEST_F(PulleyPageTest, AFlatPulleyShowsItsDiametersWidthAndShaftOnly) {
    DriveRecord r = Sample();
    // Only the driver pulley is made flat, so only the motor table loses its groove cells.
    r.DriverPulleyFlat = true;
    const QStringList c = PulleyDimensionCaptions(r, DriveSide::Motor, true);
    EXPECT_EQ(c[1], RowCaption(S("lbl:411202"), S("lst:41120")));
    EXPECT_EQ(c[2], RowCaption(S("lbl:411203"), S("lst:41150")));
    EXPECT_EQ(c[3], S("lbl:411211:"));
    EXPECT_EQ(c[4], RowCaption(S("lbl:411320"), S("0")));
    // Cells 11 to 24 hold the groove dimensions, and a flat pulley clears all of them.
    for (int n = 11; n <= 24; ++n) EXPECT_TRUE(c[n].isEmpty()) << n;
    for (int n : {7, 8, 9, 10, 27, 29, 31, 33, 35, 37, 39, 41, 43, 44}) EXPECT_FALSE(c[n].isEmpty()) << n;
    // For a flat pulley the width cell shows the hub length, 80, instead of the face width, 50.
    EXPECT_EQ(c[25], S("L  =  80"));
    EXPECT_EQ(c[26], S("*"));
    // The other table reads the driven twin and stays grooved.
    EXPECT_EQ(PulleyDimensionCaptions(r, DriveSide::Equipment, true)[12], S("**"));
}

TEST_F(PulleyPageTest, ToleranceTextsByFamilyAndKeyStandard) {
    struct Case {
        int institution, norm, keyStandard, belts;
        double ball, heightAboveDatum, lowerWidth, shaftTol, hubTol;
        std::vector<std::pair<int, QString>> cells;
    } cases[] = {
        {2, 1, 2, 2, 0, 0, 0, 0.2, 0.2, {{24, S("± 2")}, {26, S("± 0.5")}, {16, S("B  =  13.8")}, {17, QString()}}},
        {3, 1, 3, 1, 8.73, 0, -0.5, -0.381, 0.254,
         {{19, S("g*  =  0")}, {20, S("G  =  Ø 8.73")}, {21, QString()}, {22, QString()}, {24, S("-1    +2")},
          {26, S("-0.5    +0.5")}, {34, S("-0.381    +0")}, {36, S("-0.381    +0")}, {38, S("-0    +0.254")}}},
        {3, 3, 0, 2, 8.73, 0, -0.5, 0, 0,
         {{19, S("g  =  0")}, {34, QString()}, {36, QString()}, {38, QString()}, {33, S("y  =  5")},
          {35, S("q  =  45")}, {37, S("Q  =  45.3")}}},
        {1, 1, 1, 3, 0, 2.75, -1, 0.2, 0.2, {{26, S("-1    +...")}, {24, S("*")}}},
    };
    // Each case starts again from a fresh Sample, so a field set by one case never carries into
    // the next.
    for (const Case& k : cases) {
        DriveRecord r = Sample();
        r.BeltInstitution = static_cast<std::int16_t>(k.institution);
        r.BeltNorm = static_cast<std::int16_t>(k.norm);
        r.DriverKeyStandard = static_cast<std::int16_t>(k.keyStandard);
        r.BeltCount = static_cast<std::int16_t>(k.belts);
        r.GaugeBallDiameter = k.ball;
        r.GrooveHeightAboveDatum = k.heightAboveDatum;
        r.FaceWidthLowerTolerance = k.lowerWidth;
        r.DriverShaftKeywayTolerance = k.shaftTol;
        r.DriverHubKeywayTolerance = k.hubTol;
        const QStringList c = PulleyDimensionCaptions(r, DriveSide::Motor, true);
        // Streams the institution and norm with the cell, so a failure names the family as well as
        // the cell.
        for (const auto& [n, text] : k.cells) EXPECT_EQ(c[n], text) << k.institution << k.norm << " cell " << n;
    }
}

TEST_F(PulleyPageTest, InchesMarkEveryLengthAndTheNotesUseMicroInches) {
    // Replacing only the first character of the default unit string with "2" switches lengths to
    // inches, as the next assertion checks.
    core::AppSettings().UnidadesMedida = QStringLiteral("2") + core::kDefaultUnidadesMedida.mid(1);
    ASSERT_EQ(core::UnitLabel(core::kQuantityLength), S("in"));
    DriveRecord r = Sample();
    const QStringList c = PulleyDimensionCaptions(r, DriveSide::Motor, true);
    EXPECT_TRUE(c[9].endsWith(QLatin1Char('"'))) << c[9].toStdString();
    EXPECT_TRUE(c[22].endsWith(QLatin1Char('"'))) << c[22].toStdString();
    // The note that reads Rz 25 µm in millimetres reads 1000 µin here, a round figure rather than
    // the exact 984 µin.
    EXPECT_EQ(SurfaceFinishNoteTexts(r, true).roughness1, S("Rz 1000 µin"));
    EXPECT_EQ(SurfaceFinishNoteTexts(r, true).roughness2, S("Rz 4000 µin"));
    // Institution 3 switches the notes from Rz to Ra values.
    r.BeltInstitution = 3;
    EXPECT_EQ(SurfaceFinishNoteTexts(r, true).roughness1, S("Ra 125 µin"));
    EXPECT_EQ(SurfaceFinishNoteTexts(r, true).roughness2, S("Ra 250 µin"));
}

TEST_F(PulleyPageTest, SurfaceFinishNotesInMillimetres) {
    DriveRecord r = Sample();
    r.BeltInstitution = 3;
    const SurfaceFinishNotes rma = SurfaceFinishNoteTexts(r, true);
    // Three captions: two roughness notes and a third note with no value.
    EXPECT_EQ(rma.captions, (QStringList{S("inf:411573:  Ra 3.2 µm  =  inf:411575"),
                                         S("inf:411573:  Ra 6.3 µm  =  inf:411576"), S("inf:41168:  inf:411681")}));
    r.BeltInstitution = 2;
    const SurfaceFinishNotes din = SurfaceFinishNoteTexts(r, true);
    EXPECT_EQ(din.captions.value(1), S("inf:411571:  Rz 100 µm  =  inf:411576"));
    // A comma locale writes the decimal separator of the system.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    r.BeltInstitution = 3;
    EXPECT_EQ(SurfaceFinishNoteTexts(r, true).roughness1, S("Ra 3,2 µm"));
}

// ---- The section picture --------------------------------------------------------------

TEST_F(PulleyPageTest, OnlyTheExactNameFormIsAccepted) {
    // Valid names follow the pattern the last test loops over: "P", a family of 11, 12, 31, 32 or
    // 33, a groove digit of 1 or 2, a belt digit of 1 to 6, and ".cmf". For example, P3216 is
    // family 32, groove 1 and six belts.
    for (const char* good : {"P1111.cmf", "P1226.cmf", "P3121.cmf", "P3322.cmf", "P3216.cmf"})
        EXPECT_TRUE(IsSectionPictureName(S(good))) << good;
    // Each bad name breaks one part of that pattern: P1117 has seven belts, P1131 has groove 3,
    // P2111 and P1311 name no family, and the rest differ in case, spacing, path, extension or
    // length.
    for (const char* bad : {"", "P111.cmf", "P1117.cmf", "P1131.cmf", "P2111.cmf", "P1311.cmf", "p1111.cmf",
                            "P1111.CMF", "P1111.cmf ", " P1111.cmf", "../P1111.cmf", "Resource/P1111.cmf",
                            "P1111.cmf\n", "P1111.png", "P11111.cmf", "P1111.cmf.png"})
        EXPECT_FALSE(IsSectionPictureName(S(bad))) << bad;
}

class PulleyPicturePageTest : public PulleyPageTest {
protected:
    // Writes raw bytes, so the tests can make corrupt and empty picture files.
    void WritePicture(const QString& name, const QByteArray& bytes) {
        QFile f(folder.path() + QStringLiteral("/Resource/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Saves a real PNG, also under a ".cmf" name; the tests expect such a file to be read, so the
    // picture is recognised by its content and not by its extension.
    void WritePng(const QString& name, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(folder.path() + QStringLiteral("/Resource/") + name, "PNG");
    }

    // Runs the picture step on a page of the given size with the sample item.
    // `complete` false: the item's calculation did not run to its end.
    ReportPageModel Load(const std::string& file, int item = 1, double width = 10575, double height = 15495,
                         bool complete = true) {
        ReportPageModel page;
        page.width = width;
        page.height = height;
        // The layout must exist before the picture step, which looks up the ImageCad, ShapeCad and
        // LineErro controls.
        BuildPulleySections(page);
        DriveRecord r = Sample();
        r.PulleyDrawingFile = file;
        project::ProjectInfo info;
        // The sixth field is true only for an item number above zero whose calculation finished,
        // so item 0 always counts as incomplete.
        FillContext c{page, r, info, item, 1, item > 0 && complete, TwipsPerPixel{15.0f, 15.0f}, &host};
        LoadPulleySectionPicture(c);
        return page;
    }
    static QRectF Box(const ReportControl& c) { return {c.left, c.top, c.width, c.height}; }
};

TEST_F(PulleyPicturePageTest, AValidPictureIsFittedToTheAreaFromItsCorner) {
    // Available: 10335 x 7215 twips on portrait A4. A small square picture grows until it meets the height.
    WritePng(S("P1213.cmf"), QSize(100, 100));
    ReportPageModel page = Load("P1213.cmf");
    const ReportControl* image = page.Find(S("ImageCad"));
    EXPECT_FALSE(image->picture.isNull());
    EXPECT_TRUE(image->visible);
    EXPECT_TRUE(image->stretch);
    // The area starts at (120, 8160) and is 10335 twips wide and 15495 - 8160 - 120 = 7215 high. A
    // 100 x 100 picture is scaled up until the smaller side, the height, is full, giving a 7215 x
    // 7215 box.
    EXPECT_EQ(Box(*image), QRectF(120, 8160, 15495 - 8160 - 120, 15495 - 8160 - 120));
    const ReportControl* frame = page.Find(S("ShapeCad"));
    EXPECT_TRUE(frame->visible);
    EXPECT_EQ(Box(*frame), Box(*image));
    EXPECT_FALSE(page.Find(S("LineErro1"))->visible);
    // The host window is disabled and then enabled again around the load, and marked busy for the
    // same span.
    EXPECT_EQ(host.enabledChanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(host.busyChanges, (std::vector<bool>{true, false}));

    // A wide, large picture is reduced until it meets the width.
    WritePng(S("P1213.cmf"), QSize(2000, 500));
    page = Load("P1213.cmf");
    image = page.Find(S("ImageCad"));
    // A 2000 x 500 picture has a ratio of 4, so at the full width of 10335 it is 2583.75 high,
    // within the 7215 limit, and the width decides its size.
    EXPECT_DOUBLE_EQ(image->width, 10575 - 240);
    EXPECT_DOUBLE_EQ(image->height, (10575 - 240) / 4.0);
}

TEST_F(PulleyPicturePageTest, MissingCorruptOrWronglyNamedPicturesShowTheRedSquare) {
    // Covers a file of text, an empty file, a missing P1114, a wrong extension, a lowercase name
    // and a path leaving the folder.
    WritePicture(S("P1111.cmf"), QByteArray("this is no picture at all"));
    WritePicture(S("P1112.cmf"), QByteArray());
    WritePng(S("P1113.png"), QSize(10, 10));
    WritePng(S("p1113.cmf"), QSize(10, 10));
    for (const char* name : {"P1111.cmf", "P1112.cmf", "P1114.cmf", "P1113.png", "p1113.cmf", "../Resource/P1113.cmf"}) {
        // The host is shared by every pass of the loop, so its record of changes is cleared before
        // each load.
        host.enabledChanges.clear();
        ReportPageModel page = Load(name);
        const ReportControl* image = page.Find(S("ImageCad"));
        EXPECT_TRUE(image->picture.isNull()) << name;
        EXPECT_FALSE(image->visible) << name;
        // The red square takes the same box a square picture would, with 7215 for its side.
        const double side = 15495 - 8160 - 120;  // the height is the smaller side
        EXPECT_EQ(Box(*image), QRectF(120, 8160, side, side)) << name;
        const ReportControl* frame = page.Find(S("ShapeCad"));
        EXPECT_EQ(frame->borderColour, kRed) << name;
        EXPECT_EQ(Box(*frame), Box(*image)) << name;
        const ReportControl* two = page.Find(S("LineErro2"));
        EXPECT_TRUE(two->visible) << name;
        // The second error line is the diagonal from the lower-left corner to the upper-right
        // corner, raised by 15 twips at both ends.
        EXPECT_EQ(QLineF(two->x1, two->y1, two->x2, two->y2), QLineF(120, 8160 + side - 15, 120 + side, 8160 - 15));
        EXPECT_EQ(host.enabledChanges, (std::vector<bool>{false, true})) << name;
        EXPECT_TRUE(host.enabled);
    }
}

TEST_F(PulleyPicturePageTest, AnItemWhoseCalculationDidNotFinishShowsTheRedSquareNotThePictureItNames) {
    // The record still names the previous item's picture, which is there to be read.
    WritePng(S("P1213.cmf"), QSize(100, 100));
    // Item 2 with an unfinished calculation must not show the picture its record still names, even
    // though that file can be read.
    ReportPageModel page = Load("P1213.cmf", 2, 10575, 15495, false);
    const ReportControl* image = page.Find(S("ImageCad"));
    EXPECT_TRUE(image->picture.isNull());
    EXPECT_FALSE(image->visible);
    const ReportControl* frame = page.Find(S("ShapeCad"));
    EXPECT_TRUE(frame->visible);
    EXPECT_EQ(frame->borderColour, kRed);
    EXPECT_TRUE(page.Find(S("LineErro1"))->visible);
    EXPECT_TRUE(page.Find(S("LineErro2"))->visible);
    EXPECT_TRUE(host.enabled);
}

TEST_F(PulleyPicturePageTest, NoItemShowsNothingAndLeavesTheWindowAlone) {
    WritePng(S("P1213.cmf"), QSize(100, 100));
    // Item 0 hides the frame and error lines and never disables the host window.
    ReportPageModel page = Load("P1213.cmf", 0);
    EXPECT_TRUE(page.Find(S("ImageCad"))->picture.isNull());
    EXPECT_FALSE(page.Find(S("ShapeCad"))->visible);
    EXPECT_FALSE(page.Find(S("LineErro1"))->visible);
    EXPECT_TRUE(host.enabledChanges.empty());
}

TEST_F(PulleyPicturePageTest, TheLayoutPlacesBothTablesAndHidesTheDimensionGridWithoutAnItem) {
    ReportPageModel page;
    page.width = 10575;
    page.height = 15495;
    BuildPulleySections(page);
    const ReportControl* c7 = page.Find(S("LabelPM"), 7);
    const ReportControl* c44 = page.Find(S("LabelPE"), 44);
    ASSERT_TRUE(c7 && c44);
    // The layout alone fixes these positions in twips for a portrait page of 10575 x 15495.
    EXPECT_EQ(QPointF(c7->left, c7->top), QPointF(240, 2670));
    EXPECT_EQ(QPointF(c44->left, c44->top), QPointF(7920, 6990));
    EXPECT_EQ(QPointF(page.Find(S("LabelPE"), 5)->left, page.Find(S("LabelPE"), 5)->top), QPointF(5400, 2310));
    EXPECT_EQ(page.Find(S("LabelNota"), 3)->top, 7830);
    int tagged = 0, untagged = 0;
    for (const ReportControl& c : page.Controls())
        if (c.kind == ControlKind::Line && c.name.startsWith(S("Line")) && !c.name.startsWith(S("LineErro")))
            (c.tag == S("1") ? tagged : untagged)++;
    // Per table 20 horizontals, 2 sides and 4 separators; the notes box 4 + 2.
    EXPECT_EQ(tagged, 2 * (20 + 2 + 4) + 6);
    EXPECT_EQ(untagged, 2 * (4 + 3));
}

}  // namespace

namespace {

// The build draws every picture the calculation can name, and the page reads each of them.
TEST(SectionPictures, EveryNameTheCalculationGivesHasAReadablePictureBesideTheProgram) {
    torqa::testing::TestApp();
    // Reads the pictures from the build's bin folder, where the build places the program.
    const QString program = QStringLiteral(TORQA_BUILD_DIR "/bin");
    int read = 0;
    QSize size;
    // There are five families, two groove digits and six belt counts, which gives 60 names, the
    // same set IsSectionPictureName accepts.
    for (int family : {11, 12, 31, 32, 33})
        for (int groove = 1; groove <= 2; ++groove)
            for (int belts = 1; belts <= 6; ++belts) {
                const std::string name = "P" + std::to_string(family) + std::to_string(groove) +
                                         std::to_string(belts) + ".cmf";
                const QImage picture = ReadSectionPicture(program, name);
                EXPECT_FALSE(picture.isNull()) << name;
                if (picture.isNull()) continue;
                // The first picture read sets the reference size, and every later picture must
                // match it.
                if (size.isEmpty()) size = picture.size();
                EXPECT_EQ(picture.size(), size) << name;
                ++read;
            }
    EXPECT_EQ(read, 60);
    // Pictures of other families or groove counts differ.
    EXPECT_NE(ReadSectionPicture(program, "P1111.cmf"), ReadSectionPicture(program, "P1112.cmf"));
    EXPECT_NE(ReadSectionPicture(program, "P1111.cmf"), ReadSectionPicture(program, "P3111.cmf"));
}

}  // namespace
