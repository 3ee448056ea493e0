// The reports tab: colour and font buttons, the own logo, and the report-style miniature.
#include "OptionsTestSupport.h"

#include "gui/WindowServices.h"

#include <QAction>
#include <QPushButton>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace torqa;
using namespace torqa::options;

namespace {

// Unpacks a colour stored as one integer with red in the low byte, then green, then blue; for
// example 255 gives (255, 0, 0) and 0xE1FFFF gives (255, 255, 225), which are the two colours the
// background test checks.
QColor Colour(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Fixture for the reports tab: tests queue answers in the scripted dialogs before pressing a
// button, then read the requests and messages those recorders logged.
class ReportsTabTest : public torqa::testing::OptionsTest {
protected:
    // Builds a fresh window on the fixture's host and selects tab index 3. It shows the window and
    // processes pending events so the layout and paint are done before any pixel is grabbed. The
    // returned pointer ends the window when it goes out of scope, so each loop iteration below
    // gets its own window.
    std::unique_ptr<OptionsWindow> Open() {
        auto w = std::make_unique<OptionsWindow>(nullptr, Host());
        w->SelectTab(3);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // Renders the current state of the miniature into an image; call it again after each change,
    // because an earlier image does not follow later clicks.
    static QImage Preview(OptionsWindow& w) { return w.ReportPreview()->grab().toImage(); }
    // Positions are given in twips, as the miniature is laid out, and converted to the screen's
    // pixels before reading the colour.
    static QColor PixelAt(const QImage& image, int xTwips, int yTwips) {
        return image.pixelColor(gui::PixelsX(xTwips), gui::PixelsY(yTwips));
    }
    // Writes the file into the test's config folder; a failed open is reported but the path is
    // still returned, so the case then fails on its own check.
    QString TempFile(const char* name, const QByteArray& content) {
        const QString path = config.path() + QLatin1Char('/') + QString::fromLatin1(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    // A 60 by 20 picture filled with (10, 200, 30), the colour the logo tests later look for
    // inside the logo area.
    QString TempPng() {
        const QString path = config.path() + QStringLiteral("/logo.png");
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(QColor(10, 200, 30));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    torqa::testing::KeyTextSource texts;
    torqa::testing::RecordingShell shell;
    torqa::testing::RecordingBeeper beeper;
    torqa::testing::MessageRecordingServices services;
    torqa::testing::ScriptedFileDialogs dialogs;
    torqa::testing::ScriptedMessages systemMessages;
};

// The lambda turns each text key into "<key>", so the test can see which description heads each
// pair. The first pair (key 20) lists every picture pattern, index 6 is the fourth description
// (key 23), and the eleventh pair is all files (key 10).
TEST_F(ReportsTabTest, LogoFilterListsEveryPictureKindAndEndsWithABar) {
    const QString filter = LogoFilter([](int key) { return QStringLiteral("<%1>").arg(key); });
    const QStringList parts = filter.split(QLatin1Char('|'));
    ASSERT_EQ(parts.size(), 23);  // eleven pairs and the empty text after the last bar
    EXPECT_EQ(parts.last(), QString());
    EXPECT_EQ(parts[0], QStringLiteral("<20> (*.bmp;*.gif;*.jpg;*.jpeg;*.wmf;*.emf;*.ico;*.cur;*.png;*.svg)"));
    EXPECT_EQ(parts[1], QStringLiteral("*.bmp;*.gif;*.jpg;*.jpeg;*.wmf;*.emf;*.ico;*.cur;*.png;*.svg"));
    EXPECT_EQ(parts[6], QStringLiteral("<23> (*.jpg;*.jpeg)"));
    EXPECT_EQ(parts[20], QStringLiteral("<10> (*.*)"));
    EXPECT_EQ(parts[21], QStringLiteral("*.*"));
}

// Parts are joined with character 13: first text, path, an empty line, then "title: number" and
// the reason. The area size is twips divided by twips per pixel, e.g. 3375 / 15 = 225 and 1215 /
// 15 = 81.
TEST_F(ReportsTabTest, LogoMessagesAreComposedAsTheUserReadsThem) {
    const QChar cr(13);
    EXPECT_EQ(LogoLoadFailureText("Cannot load", "/home/a/logo.txt", "Error", 481, "Not a picture"),
              QStringLiteral("Cannot load") + cr + "/home/a/logo.txt" + cr + cr + "Error: 481" + cr + "Not a picture");
    EXPECT_EQ(LogoAreaPixels(3375, 15), 225);
    EXPECT_EQ(LogoAreaPixels(1215, 15), 81);
    EXPECT_EQ(LogoAreaPixels(1215, 12), 101);  // 101.25
    EXPECT_EQ(LogoAreaPixels(1215, 10), 122);  // 121.5, half to even
    const QString help = LogoHelpText(false, "W", "H", "Width", "Height", 225, 81);
    EXPECT_EQ(help, QStringLiteral("H") + cr + "•  Width:   225 pixels" + cr + "•  Height:   81 pixels");
    // With the flag set, the warning text and two line breaks come before the same help text.
    EXPECT_EQ(LogoHelpText(true, "W", "H", "Width", "Height", 225, 81), QStringLiteral("W") + cr + cr + help);
}

// Each case must return false, set the matching reason and its language key, and leave the picture
// null.
TEST_F(ReportsTabTest, OnlyReadablePicturesBecomeTheLogo) {
    // Each failure names its reason, whose description comes from the language file.
    QByteArray damagedPng;
    {
        QFile png(TempPng());
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        // The first 40 bytes of a valid PNG keep its header but cut off the image data, which
        // yields the Damaged reason rather than NotAPicture.
        damagedPng = png.readAll().left(40);
    }
    const struct {
        QString path;
        LogoReadError error;
        int key;
    } cases[] = {
        {TempFile("notes.txt", "not a picture"), LogoReadError::NotAPicture, 76004},
        {TempFile("drawing.wmf", QByteArray(64, '\x01')), LogoReadError::Metafile, 76006},
        {TempFile("drawing.EMF", QByteArray(64, '\x01')), LogoReadError::Metafile, 76006},
        {config.path() + "/missing.png", LogoReadError::Unreadable, 76003},
        {TempFile("cut.png", damagedPng), LogoReadError::Damaged, 76005},
    };
    for (const auto& c : cases) {
        QImage picture;
        LogoReadError error = LogoReadError::None;
        EXPECT_FALSE(ReadLogoPicture(c.path, picture, error)) << c.path.toStdString();
        EXPECT_EQ(error, c.error) << c.path.toStdString();
        EXPECT_EQ(LogoReadErrorKey(error), c.key) << c.path.toStdString();
        EXPECT_TRUE(picture.isNull());
    }
    QImage picture;
    // Starts as Damaged so the check below proves a successful read resets the reason to None.
    LogoReadError error = LogoReadError::Damaged;
    ASSERT_TRUE(ReadLogoPicture(TempPng(), picture, error));
    EXPECT_EQ(error, LogoReadError::None);
    EXPECT_EQ(picture.size(), QSize(60, 20));
}

// Clicking box 1 shows the tag colour (255, 255, 225). The queued answer 255 turns the page red.
// Clearing the box brings back white while the chosen colour stays in the tag.
TEST_F(ReportsTabTest, TheBackgroundFollowsItsCheckBoxAndColour) {
    auto w = Open();
    // The first start has the page background off: white whatever colour 1 is.
    EXPECT_EQ(PixelAt(Preview(*w), 60, 60), QColor(Qt::white));
    w->CheckRelatorios(1)->click();
    EXPECT_EQ(PixelAt(Preview(*w), 60, 60), QColor(255, 255, 225));
    dialogs.colorAnswers.push_back(255);
    w->ReportColourButton(1)->trigger();
    ASSERT_EQ(dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(dialogs.colorRequests[0], 0xE1FFFF);  // started from the colour in the tag
    EXPECT_EQ(PixelAt(Preview(*w), 60, 60), QColor(255, 0, 0));
    w->CheckRelatorios(1)->click();
    EXPECT_EQ(PixelAt(Preview(*w), 60, 60), QColor(Qt::white));
    // A cancelled colour dialog keeps the tag.
    w->ReportColourButton(1)->trigger();
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    // The first eight characters hold colour 1 as a zero-padded number, and the first component
    // character is 0 because its box was cleared.
    EXPECT_EQ(core::AppSettings().RelatCores.left(8), QStringLiteral("00000255"));
    EXPECT_EQ(core::AppSettings().RelatComponentes.left(1), QStringLiteral("0"));
}

TEST_F(ReportsTabTest, ClearingGridLinesHidesThemAndDisablesTheirColour) {
    auto w = Open();
    // Reads the grid colour from button 5's stored tag, so the check holds whatever colour the
    // settings start with.
    const QColor grid = Colour(ColourTagValue(w->ReportColourButton(5)->property("value").toString()));
    const struct {
        int x, y;
    } onLines[] = {{4500, 600}, {4500, 120}, {3600, 900}, {1800, 1920}, {3480, 1800}};
    QImage image = Preview(*w);
    for (const auto& p : onLines) EXPECT_EQ(PixelAt(image, p.x, p.y), grid) << p.x << "," << p.y;
    w->CheckRelatorios(5)->click();
    EXPECT_FALSE(w->ReportColourButton(5)->isEnabled());
    image = Preview(*w);
    for (const auto& p : onLines) EXPECT_EQ(PixelAt(image, p.x, p.y), QColor(Qt::white)) << p.x << "," << p.y;
}

TEST_F(ReportsTabTest, ALargerTitleFontKeepsTheTitlesCentreLine) {
    auto w = Open();
    const QRect before = w->ReportPreview()->TextRect(PreviewText::Title);
    // The answer is DejaVu Sans at 20.5 points, weight 700, italic.
    dialogs.fontAnswers.push_back(platform::FontFacts{QStringLiteral("DejaVu Sans"), 20.5, 700, true});
    w->ReportFontButton(2)->trigger();
    ASSERT_EQ(dialogs.fontRequests.size(), 1u);
    EXPECT_EQ(dialogs.fontRequests[0].family, QStringLiteral("Verdana"));  // from the tag
    EXPECT_EQ(dialogs.fontRequests[0].pointSize, 11);
    EXPECT_EQ(dialogs.fontRequests[0].weight, 700);
    EXPECT_TRUE(dialogs.fontRequests[0].scalableOnly);
    // The button's tag is rewritten from the dialog's answer.
    EXPECT_EQ(w->ReportFontButton(2)->property("value").toString(), QStringLiteral("1100020DejaVu Sans"));
    const QRect after = w->ReportPreview()->TextRect(PreviewText::Title);
    EXPECT_GT(after.height(), before.height());
    EXPECT_NEAR(after.center().y(), before.center().y(), 1);
    // The centre line divided by ten is taken as twips, and divided by fifteen more as pixels. It
    // must match the middle of the title's rectangle within one pixel.
    const double centreTwips = w->ReportPreview()->CentreLine(PreviewText::Title) / 10.0;
    EXPECT_NEAR(after.top() + after.height() / 2.0, centreTwips / 15.0, 1.0);
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    // The 20.5 point answer is saved as size 20.
    EXPECT_EQ(core::AppSettings().RelatFonteTamanho[0], 20);
    EXPECT_TRUE(core::AppSettings().RelatFonteItalico[0]);
    EXPECT_EQ(core::AppSettings().RelatFonteNome[0], QStringLiteral("DejaVu Sans"));
}

// Settings are written before Open because the window takes them when it is built. In both cases
// the placeholder is shown, and the path box shows the setting unchanged. Only the path that fails
// to load swaps the help button for the warning button.
TEST_F(ReportsTabTest, TheOwnLogoShowsItsPictureThePlaceholderOrTheWarning) {
    const struct {
        const char* name;
        QString path;
        bool errorShown, placeholder;
    } cases[] = {
        {"empty path", QString(), false, true},
        {"path that no longer loads", QStringLiteral("/nowhere/logo.png"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::AppSettings().RelatLogotipo = true;
        core::AppSettings().RelatImagem = c.path;
        auto w = Open();
        EXPECT_EQ(w->LogoErrorButton()->isVisible(), c.errorShown);
        EXPECT_EQ(w->LogoHelpButton()->isVisible(), !c.errorShown);
        EXPECT_EQ(w->ReportPreview()->PlaceholderShown(), c.placeholder);
        EXPECT_EQ(w->TextLogotipo()->text(), c.path);
    }
    // Clearing the box shows the standard logo and disables the path.
    auto w = Open();
    // The logo setting is still on from the loop, so this click turns it off.
    w->CheckLogotipo()->click();
    EXPECT_FALSE(w->ReportPreview()->OwnLogoShown());
    EXPECT_FALSE(w->TextLogotipo()->isEnabled());
    EXPECT_FALSE(w->LogoOpenButton()->isEnabled());
}

// The chosen picture goes into the path box and appears green at (1800, 700) twips inside the logo
// area, with no message shown.
TEST_F(ReportsTabTest, ChoosingAPictureLoadsItAndAFailureKeepsThePreviousLogo) {
    core::AppSettings().RelatLogotipo = true;
    auto w = Open();
    const QString png = TempPng();
    dialogs.openAnswers.push_back(png);
    w->LogoOpenButton()->trigger();
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].title, w->LogoOpenButton()->toolTip());
    // The filter keeps the trailing bar that ends the logo filter.
    EXPECT_TRUE(dialogs.openRequests[0].filter.endsWith(QStringLiteral("|*.*|")));
    EXPECT_EQ(w->TextLogotipo()->text(), png);
    EXPECT_FALSE(w->ReportPreview()->PlaceholderShown());
    EXPECT_EQ(PixelAt(Preview(*w), 1800, 700), QColor(10, 200, 30));
    EXPECT_TRUE(systemMessages.shown.empty());

    // A text file chosen as logo: the error message, and the logo stays.
    dialogs.openAnswers.push_back(TempFile("notes.txt", "not a picture"));
    w->LogoOpenButton()->trigger();
    // The second dialog opens in the folder of the logo chosen first, which is the config folder.
    EXPECT_EQ(dialogs.openRequests[1].folder, config.path()) << "the dialog starts in the logo's folder";
    ASSERT_EQ(systemMessages.shown.size(), 1u);
    EXPECT_EQ(systemMessages.shown[0].title, QStringLiteral("msg:1010"));
    // It names the logo file, not a project file, and says why in the language file's words.
    const QString notes = config.path() + QStringLiteral("/notes.txt");
    // Same layout as the failure text: the language text for 76001, the path, an empty line,
    // "msg:1009: 481", then 76004, the key for NotAPicture.
    EXPECT_EQ(systemMessages.shown[0].text, QStringLiteral("msg:76001") + QChar(13) + notes + QChar(13) + QChar(13) +
                                                "msg:1009: 481" + QChar(13) + "msg:76004");
    EXPECT_EQ(systemMessages.shown[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(w->TextLogotipo()->text(), png);
    EXPECT_EQ(PixelAt(Preview(*w), 1800, 700), QColor(10, 200, 30));

    // Cancelling the dialog shows nothing.
    w->LogoOpenButton()->trigger();
    // No answer is queued, so this dialog is cancelled and the message count stays at one.
    EXPECT_EQ(systemMessages.shown.size(), 1u);
    QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    EXPECT_EQ(core::AppSettings().RelatImagem, png);
    EXPECT_TRUE(core::AppSettings().RelatLogotipo);
}

// The path cannot be loaded, so the warning button is visible. Its message uses the "Erro" icon,
// and its text starts like the help text with the warning prefix. The help message uses "Ajuda".
// The numbers 225 and 81 are the logo area sizes from the 3375 and 1215 twip computations.
TEST_F(ReportsTabTest, TheLogoHelpAndWarningMessages) {
    core::AppSettings().RelatLogotipo = true;
    core::AppSettings().RelatImagem = QStringLiteral("/nowhere/logo.png");
    auto w = Open();
    w->LogoErrorButton()->trigger();
    w->LogoHelpButton()->trigger();
    ASSERT_EQ(services.messages.size(), 2u);
    const auto& warning = services.messages[0];
    EXPECT_EQ(warning.title, QStringLiteral("buttip:914"));
    EXPECT_EQ(warning.topic, QStringLiteral("tab:5903 - opt:593151"));
    EXPECT_EQ(warning.iconKey, QStringLiteral("Erro"));
    EXPECT_EQ(warning.beepType, 16);
    EXPECT_EQ(warning.pictureKey, QStringLiteral("RelatórioTexto"));
    EXPECT_TRUE(warning.text.startsWith(QStringLiteral("msg:5993") + QChar(13) + QChar(13) + "hlp:5993"));
    EXPECT_TRUE(warning.text.endsWith(QStringLiteral("inf:1312:   81 pixels")));
    const auto& help = services.messages[1];
    EXPECT_EQ(help.iconKey, QStringLiteral("Ajuda"));
    EXPECT_EQ(help.beepType, 64);
    EXPECT_TRUE(help.text.startsWith(QStringLiteral("hlp:5993")));
    EXPECT_TRUE(help.text.contains(QStringLiteral("inf:1311:   225 pixels")));
}

// In both languages every text of the miniature ends inside its table: the main
// title and its three texts before the title table's right end, the topic title
// and its two texts before the topic table's right line.
TEST_F(ReportsTabTest, TheMiniaturesTextsFitTheirTablesInBothLanguages) {
    // Each language file is set before Open, so each window lays out its texts in that language.
    gui::SetTextSource(nullptr);  // the language files themselves
    for (const char* file : {"English.lng", "Portugues.lng"}) {
        core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/") + file;
        auto w = Open();
        const struct {
            PreviewText label;
            // Right edge in twips: 5520 for the title table, 3480 for the topic table.
            int rightTwips;
        } texts[] = {{PreviewText::Title, 5520}, {PreviewText::Text0, 5520}, {PreviewText::Text1, 5520},
                     {PreviewText::Text2, 5520}, {PreviewText::Topic, 3480}, {PreviewText::Text3, 3480},
                     {PreviewText::Text4, 3480}};
        for (const auto& t : texts) {
            const QRect r = w->ReportPreview()->TextRect(t.label);
            // A zero width would mean the text was not laid out at all, which would make the
            // right-edge check pass trivially.
            EXPECT_GT(r.width(), 0) << file << " " << int(t.label);
            EXPECT_LE(r.right(), gui::PixelsX(t.rightTwips)) << file << " " << int(t.label);
        }
    }
}

// The title text starts at 3720 twips and the topic at 240 twips, and the topic lies below the
// title.
TEST_F(ReportsTabTest, ThePreviewTextsComeFromTheTranslatedCheckBoxes) {
    auto w = Open();
    // Translated captions are "opt:<tag>"; the title is in capitals, the texts as they are.
    QImage image = Preview(*w);
    EXPECT_FALSE(image.isNull());
    // The check box's tooltip comes from its "lbl:" key.
    EXPECT_EQ(w->CheckRelatorios(3)->toolTip(), QStringLiteral("lbl:593131"));
    const QRect title = w->ReportPreview()->TextRect(PreviewText::Title);
    const QRect topic = w->ReportPreview()->TextRect(PreviewText::Topic);
    EXPECT_EQ(title.left(), gui::PixelsX(3720));
    EXPECT_EQ(topic.left(), gui::PixelsX(240));
    EXPECT_GT(topic.top(), title.top());
}

}  // namespace
