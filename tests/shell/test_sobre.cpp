// The About box: version text through the helper the splash uses, the header
// gradient, the logo's place, the licence button, closing keys and a screenshot.
#include "ExtrasTestSupport.h"

#include "core/SystemFacts.h"
#include "platform/testing/Fakes.h"
#include "shell/ProgramServices.h"
#include "shell/ShellModel.h"
#include "shell/Sobre.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace torqa;
using namespace torqa::shell;
using torqa::testing::ExtrasServices;
using torqa::testing::RealLanguageFile;

TEST(Sobre, ShowsVersion3000002) {
    ExtrasServices services;
    Sobre box;
    const QStringList lines = box.VersionLabel()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Version 3.00.0002"));
    EXPECT_EQ(lines[1], QString::fromUtf8("\u00A9 2026 Kelvo. All rights reserved."));
    EXPECT_EQ(box.SoftwareLabel()->text(), QStringLiteral("Kelvo Torqa"));
    EXPECT_EQ(box.windowTitle(), core::Translate(QStringLiteral("frm"), 99LL));
    EXPECT_EQ(box.OkButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.LicenceButton()->toolTip(), core::Translate(QStringLiteral("buttip"), 9711LL));
}

// Each case checks only the first line of VersionText. The minor number is padded to two digits
// and the revision to four, and a zero revision drops its group: 3,5,12 gives 3.05.0012, while
// 10,12,0 gives 10.12.
TEST(Sobre, TheVersionTextLeavesOutRevisionZero) {
    ExtrasServices services;
    struct Case {
        int major, minor, revision;
        const char* text;
    } cases[] = {{3, 0, 2, "Version 3.00.0002"}, {3, 0, 0, "Version 3.00"}, {3, 5, 12, "Version 3.05.0012"},
                 {10, 12, 0, "Version 10.12"}};
    // section(..., 0, 0) keeps the text before the first newline, so the legal notice on the
    // second line plays no part in these comparisons.
    for (const Case& c : cases)
        EXPECT_EQ(Sobre::VersionText(c.major, c.minor, c.revision).section(QLatin1Char('\n'), 0, 0),
                  QString::fromUtf8(c.text));
    // The same helper as the splash.
    EXPECT_EQ(Sobre::VersionText(3, 0, 0).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Version ") + VersionNumberText(3, 0, 0));
    // The global SoftwareVersionText must end in the same version line as the box, which ties both
    // to the current 3.00.0002.
    EXPECT_TRUE(SoftwareVersionText().endsWith(QStringLiteral("Version 3.00.0002")));
}

TEST(Sobre, PortugueseTexts) {
    // The real Portuguese language file supplies the translated title, the licence caption, the
    // version prefix and the second-line notice, so none of these can be fixed text inside the
    // box.
    ExtrasServices services{RealLanguageFile("Portugues.lng")};
    Sobre box;
    EXPECT_EQ(box.VersionLabel()->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Versão 3.00.0002"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Sobre o Kelvo Torqa"));
    EXPECT_EQ(box.LicenceButton()->text(), QStringLiteral("Contrato de licença"));
    // The legal notice comes from the language file too.
    EXPECT_EQ(box.VersionLabel()->text().section(QLatin1Char('\n'), 1, 1),
              QString::fromUtf8("\u00A9 2026 Kelvo. Todos os direitos reservados."));
}

// The expected values fit c = x / (width - 1), with each channel moving linearly from white to (0,
// 140, 255): column 432 of 433 gives c = 1, the full blue.
TEST(Sobre, HeaderGradientFromWhiteToBlue) {
    EXPECT_EQ(Sobre::HeaderColour(0, 433), QColor(255, 255, 255));
    EXPECT_EQ(Sobre::HeaderColour(432, 433), QColor(0, 140, 255));
    // c = 0.5: 127.5 and 197.5 go to the even neighbours 128 and 198.
    EXPECT_EQ(Sobre::HeaderColour(1, 3), QColor(128, 198, 255));
    // c = 0.25: 191.25 and 226.25.
    EXPECT_EQ(Sobre::HeaderColour(1, 5), QColor(191, 226, 255));
    // A one-column header has no span to fade across, and the expected result is still the
    // starting white.
    EXPECT_EQ(Sobre::HeaderColour(0, 1), QColor(255, 255, 255));
}

// The positions are in pixels. At 15 twips per pixel, 6495 / 15 = 433.
TEST(Sobre, LayoutFollowsTheDesign) {
    ExtrasServices services;
    Sobre box;
    EXPECT_EQ(box.width(), 433);  // 6495 twips
    EXPECT_EQ(box.Header()->geometry(), QRect(0, 0, 433, 70));
    EXPECT_TRUE(box.Header()->testAttribute(Qt::WA_TransparentForMouseEvents));  // clicks pass through
    EXPECT_EQ(box.SoftwareLabel()->pos(), QPoint(8, 8));
    EXPECT_EQ(box.VersionLabel()->pos(), QPoint(8, 24));
    EXPECT_EQ(box.Logo()->size(), QSize(48, 64));
    // 433 - 48 - 16 = 369 leaves the logo's own width plus two 8-pixel margins to the right edge.
    EXPECT_EQ(box.Logo()->pos(), QPoint(433 - 48 - 2 * 8, 3));
    EXPECT_EQ(box.SoftwareLabel()->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(box.SoftwareLabel()->font().bold());
    // Below the header: the toolbar at the left, OK at the right edge, both inside the window.
    EXPECT_GT(box.Toolbar()->geometry().top(), 70);
    EXPECT_LT(box.Toolbar()->geometry().left(), 10);
    // In Qt, geometry().right() is left + width - 1, so 424 puts the button's last pixel 8 pixels
    // inside the 433-pixel width.
    EXPECT_EQ(box.OkButton()->geometry().right(), 433 - 8 - 1);
    EXPECT_GE(box.OkButton()->width(), 73);
    EXPECT_LE(box.OkButton()->geometry().bottom(), box.height());
    EXPECT_LE(box.Toolbar()->geometry().bottom(), box.height());
    // Being the default button lets Enter accept the box as well as a click.
    EXPECT_TRUE(box.OkButton()->isDefault());
}

// A temporary program folder holds empty agreements for both languages. The recording shell then
// shows which path the licence action asks the platform to open under each language file.
TEST(Sobre, TheLicenceButtonOpensTheAgreementOfTheLanguage) {
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("EULA"));
    for (const char* name : {"EULA/EULA_ENU.txt", "EULA/EULA_PTB.txt"}) {
        QFile f(program.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    core::SetProgramFolder(program.path());
    for (const char* language : {"English.lng", "Portugues.lng"}) {
        ExtrasServices services{RealLanguageFile(language)};
        torqa::testing::RecordingPlatformShell shell;
        Sobre box;
        // LicenceButton is triggered as an action, so no mouse event or layout is involved.
        box.LicenceButton()->trigger();
        ASSERT_EQ(shell.calls.size(), 1u);
        EXPECT_EQ(shell.calls[0].operation, "file");
        EXPECT_EQ(shell.calls[0].argument,
                  program.filePath(QString::fromUtf8(QByteArray(language) == "Portugues.lng" ? "EULA/EULA_PTB.txt"
                                                                                              : "EULA/EULA_ENU.txt")));
    }
    // Clears the folder so that later tests do not point at the temporary directory, which is
    // removed when it goes out of scope.
    core::SetProgramFolder(QString());
}

// Each block builds its own box because a closed box would hide the second check. F1 must leave
// the box shown, and Escape must hide it.
TEST(Sobre, OkAndEscCloseF1DoesNothing) {
    ExtrasServices services;
    {
        Sobre box;
        box.show();
        QTest::keyClick(&box, Qt::Key_F1);
        EXPECT_TRUE(box.isVisible());
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible());
    }
    {
        Sobre box;
        box.show();
        QTest::mouseClick(box.OkButton(), Qt::LeftButton);
        EXPECT_FALSE(box.isVisible());
        // Accepted tells the OK path apart from the Escape path, which only hides the box.
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
}

TEST(Sobre, ScreenshotOfTheBox) {
    // As the program shows it: its own services (translation, fonts, icons).
    torqa::testing::TestApp();
    core::ResetSettings();
    // These are the program's real services, not the extras fakes, so the screenshot uses its real
    // translation, fonts and icons. The language is chosen through the settings before each box is
    // constructed.
    ProgramServices services;
    core::AppSettings().IdiomaArquivo = RealLanguageFile("English.lng");
    // TORQA_BIN_DIR is a string macro joined to the literal at compile time, so the screenshots
    // land beside the build's binary folder.
    const QString folder = QStringLiteral(TORQA_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    {
        Sobre box;
        box.show();
        // The short wait lets pending layout and paint events run before the grab.
        QTest::qWait(20);
        const QImage image = box.grab().toImage();
        EXPECT_TRUE(image.save(folder + QStringLiteral("/Sobre.png")));
        // The header fades from white at the left to blue at the right.
        EXPECT_EQ(image.pixelColor(0, 66), QColor(255, 255, 255));
        EXPECT_EQ(image.pixelColor(432, 66), QColor(0, 140, 255));
        EXPECT_EQ(box.VersionLabel()->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Version 3.00.0002"));
    }
    core::AppSettings().IdiomaArquivo = RealLanguageFile("Portugues.lng");
    Sobre boxPt;
    boxPt.show();
    QTest::qWait(20);
    // The Portuguese screenshot is only saved; no pixels of it are checked.
    EXPECT_TRUE(boxPt.grab().toImage().save(folder + QStringLiteral("/Sobre_ptb.png")));
}
