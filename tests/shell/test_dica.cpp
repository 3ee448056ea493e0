// The tip of the day: the tips of the language file, the random start through
// the Random seam, stepping with wrap-around by buttons and keys, and the check
// box written to DicaDoDia when the window closes.
#include "ExtrasTestSupport.h"

#include "platform/testing/Fakes.h"
#include "shell/Dica.h"
#include "shell/ProgramServices.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace torqa;
using namespace torqa::shell;
using torqa::testing::ExtrasServices;
using torqa::testing::RealLanguageFile;
using torqa::testing::WriteLanguageFile;

namespace {

// Tips at keys 1, 2 and 5; key 3 holds one character, key 4 is empty, key 100
// lies beyond the tips that are read.
struct ThreeTips {
    // Declared first so the language file can be written into it before the members below use it;
    // being destroyed last, it outlives the services that read it.
    QTemporaryDir dir;
    // Keys 1, 2 and 5 hold tips; key 3 has one character, key 4 none and key 100 lies outside the
    // keys read, so the list has three tips.
    QString file = WriteLanguageFile(dir, QStringLiteral("Tips.lng"), 1033,
                                     {QStringLiteral("[tod]"), QStringLiteral("1=First tip"),
                                      QStringLiteral("2=Second tip"), QStringLiteral("3=x"), QStringLiteral("4="),
                                      QStringLiteral("5=Fifth tip"), QStringLiteral("100=Never read")});
    // Built after file, which it needs, because members are initialised in declaration order.
    ExtrasServices services{file};
    // Scripted random values and a fixed clock are in force while the fixture lives; each Dica
    // draws its starting tip from random and seeds it from clock.
    torqa::testing::ScriptedRandom random;
    torqa::testing::FixedClock clock;
    // 0.0 * 3 + 1 = 1, so each Dica of this fixture opens on the first tip unless a test changes
    // the value before building it.
    ThreeTips() { random.values = {0.0}; }
};

}  // namespace

// Keys 3 and 4 are dropped for holding fewer than two characters and key 100 is never read,
// leaving the three tips in key order.
TEST(Dica, TipsAreReadFromKeysOneTo99LongerThanOneCharacter) {
    ThreeTips t;
    EXPECT_EQ(Dica::ReadTips(), (QStringList{QStringLiteral("First tip"), QStringLiteral("Second tip"),
                                             QStringLiteral("Fifth tip")}));
}

TEST(Dica, StepsThroughTheTipsInOrderAndWrapsAtBothEnds) {
    ThreeTips t;
    Dica dica;
    // CurrentTip is a 1-based position in the tip list, not the file's key: position 3 shows the
    // tip at key 5.
    EXPECT_EQ(dica.CurrentTip(), 1);
    EXPECT_EQ(dica.ShownTip(), QStringLiteral("First tip"));
    // From position 1, four steps forward visit 2 and 3, wrap to 1, then go on to 2.
    const char* forwards[] = {"Second tip", "Fifth tip", "First tip", "Second tip"};
    for (const char* expected : forwards) {
        dica.ButtonClick(QStringLiteral("Próximo"));
        EXPECT_EQ(dica.ShownTip(), QString::fromUtf8(expected));
    }
    // Back from the first tip shows the last.
    dica.ButtonClick(QStringLiteral("Anterior"));
    // The first Anterior takes position 2 back to 1.
    EXPECT_EQ(dica.CurrentTip(), 1);
    dica.ButtonClick(QStringLiteral("Anterior"));
    // The second Anterior goes from 1 to the last position, 3.
    EXPECT_EQ(dica.CurrentTip(), 3);
    EXPECT_EQ(dica.ShownTip(), QStringLiteral("Fifth tip"));
    // An unknown button does nothing.
    dica.ButtonClick(QStringLiteral("Ajuda"));
    EXPECT_EQ(dica.CurrentTip(), 3);
}

// The toolbar actions step as ButtonClick does: 1 to 2, back to 1, then wrapping to 3.
TEST(Dica, TheToolbarButtonsStep) {
    ThreeTips t;
    Dica dica;
    dica.Button(QStringLiteral("Próximo"))->trigger();
    EXPECT_EQ(dica.CurrentTip(), 2);
    dica.Button(QStringLiteral("Anterior"))->trigger();
    dica.Button(QStringLiteral("Anterior"))->trigger();
    EXPECT_EQ(dica.CurrentTip(), 3);
}

// The start is r * n + 1 rounded half to even, with n + 1 wrapping to 1: 0.2 of 3 gives 1.6 and
// tip 2, 0.5 of 3 gives 2.5 and tip 2, 0.9 of 3 gives 3.7, which rounds to 4 and wraps to 1.
TEST(Dica, StartingTipRoundsHalfToEvenAndWraps) {
    struct Case {
        double r;
        int n;
        int tip;
    } cases[] = {
        {0.0, 3, 1},    {0.1, 3, 1},   {0.2, 3, 2},     {0.5, 3, 2},  {0.8, 3, 3},  {0.9, 3, 1},
        {0.125, 4, 2},  // 1.5 -> 2
        {0.375, 4, 2},  // 2.5 -> 2
        {0.625, 4, 4},  // 3.5 -> 4
        {0.875, 4, 4},  // 4.5 -> 4
        {0.9, 4, 1},    // 4.6 -> 5 wraps to 1
        {0.5, 1, 1},    // 1.5 -> 2 wraps to 1
        {0.999, 1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Dica::StartingTip(c.r, c.n), c.tip) << c.r << " of " << c.n;
}

TEST(Dica, TheFirstTipComesFromTheRandomSeamSeededByTheClock) {
    ThreeTips t;
    t.random.values = {0.7};  // 0.7 * 3 + 1 = 3.1
    Dica dica;
    // 3.1 rounds to 3, the third tip in the list, read from key 5.
    EXPECT_EQ(dica.CurrentTip(), 3);
    EXPECT_EQ(dica.ShownTip(), QStringLiteral("Fifth tip"));
    ASSERT_EQ(t.random.seeds.size(), 1u);
    // The seed is the clock's milliseconds since the epoch cut to unsigned, set exactly once.
    EXPECT_EQ(t.random.seeds[0], static_cast<unsigned>(t.clock.now.toMSecsSinceEpoch()));
    // Building the window drew exactly one value.
    EXPECT_EQ(t.random.position, 1u);
}

TEST(Dica, KeysStepForwardsAndBackwards) {
    ThreeTips t;
    Dica dica;
    dica.show();
    struct Case {
        Qt::Key key;
        int tip;
    } cases[] = {{Qt::Key_Right, 2}, {Qt::Key_Down, 3}, {Qt::Key_PageDown, 1}, {Qt::Key_Left, 3},
                 {Qt::Key_Up, 2},    {Qt::Key_PageUp, 1}, {Qt::Key_Home, 1},    {Qt::Key_A, 1}};
    // Forward keys go 1, 2, 3 and wrap to 1; backward keys wrap from 1 to 3, then go to 2 and 1;
    // Home and A leave position 1 alone.
    for (const Case& c : cases) {
        QTest::keyClick(&dica, c.key);
        EXPECT_EQ(dica.CurrentTip(), c.tip) << c.key;
    }
    // The shift state is ignored.
    QTest::keyClick(&dica, Qt::Key_Right, Qt::ShiftModifier);
    // Shift with Right still steps once, from 1 to 2.
    EXPECT_EQ(dica.CurrentTip(), 2);
}

TEST(Dica, KeysStepOnceWhileTheCheckBoxHasTheFocus) {
    ThreeTips t;
    Dica dica;
    dica.show();
    dica.CheckDicas()->setFocus();
    ASSERT_EQ(dica.focusWidget(), dica.CheckDicas());
    const bool ticked = dica.CheckDicas()->isChecked();
    // Each key moves one tip although the check box receives it: 1 to 2 to 3, Right wraps to 1, Up
    // wraps back to 3.
    QTest::keyClick(dica.CheckDicas(), Qt::Key_PageDown);
    EXPECT_EQ(dica.CurrentTip(), 2);
    QTest::keyClick(dica.CheckDicas(), Qt::Key_Down);
    EXPECT_EQ(dica.CurrentTip(), 3);
    QTest::keyClick(dica.CheckDicas(), Qt::Key_Right);
    EXPECT_EQ(dica.CurrentTip(), 1);
    QTest::keyClick(dica.CheckDicas(), Qt::Key_Up);
    EXPECT_EQ(dica.CurrentTip(), 3);
    EXPECT_EQ(dica.CheckDicas()->isChecked(), ticked);  // the arrows do not tick the box
    // Space still reaches the check box.
    QTest::keyClick(dica.CheckDicas(), Qt::Key_Space);
    // Space toggles the box and leaves the tip where it was.
    EXPECT_EQ(dica.CheckDicas()->isChecked(), !ticked);
    EXPECT_EQ(dica.CurrentTip(), 3);
}

TEST(Dica, KeysStepOnceWhileAToolbarButtonHasTheFocus) {
    ThreeTips t;
    Dica dica;
    dica.show();
    // The tool button of the Sair action, which closes the window when triggered.
    auto* button = qobject_cast<QToolButton*>(dica.Toolbar()->widgetForAction(dica.Button(QStringLiteral("Sair"))));
    ASSERT_NE(button, nullptr);
    button->setFocus();
    // PageDown steps once and does not press the focused Sair button, so the window stays open.
    QTest::keyClick(button, Qt::Key_PageDown);
    EXPECT_EQ(dica.CurrentTip(), 2);
    EXPECT_TRUE(dica.isVisible());
}

// Six rounds, each way of closing with each start value, each with a fresh fixture.
TEST(Dica, TheCheckBoxIsWrittenToDicaDoDiaOnEveryWayOfClosing) {
    enum class Way { Escape, Sair, CloseBox };
    for (Way way : {Way::Escape, Way::Sair, Way::CloseBox}) {
        for (bool startValue : {true, false}) {
            ThreeTips t;
            // Set before the Dica is built, which reads it into the check box.
            core::AppSettings().DicaDoDia = startValue;
            Dica dica;
            EXPECT_EQ(dica.CheckDicas()->isChecked(), startValue);
            dica.show();
            // Flipping the box makes the written value differ from the start value.
            dica.CheckDicas()->setChecked(!startValue);
            EXPECT_EQ(core::AppSettings().DicaDoDia, startValue);  // not before the window closes
            switch (way) {
            case Way::Escape: QTest::keyClick(&dica, Qt::Key_Escape); break;
            case Way::Sair: dica.Button(QStringLiteral("Sair"))->trigger(); break;
            case Way::CloseBox: dica.close(); break;
            }
            EXPECT_FALSE(dica.isVisible());
            EXPECT_EQ(core::AppSettings().DicaDoDia, !startValue) << int(way);
        }
    }
}

// Both entries under [tod] are too short to be tips, so the list is a single empty string.
TEST(Dica, ALanguageFileWithoutTipsGivesOneEmptyTip) {
    QTemporaryDir dir;
    const QString file = WriteLanguageFile(dir, QStringLiteral("NoTips.lng"), 1033,
                                           {QStringLiteral("[tod]"), QStringLiteral("1=x"), QStringLiteral("2=")});
    ExtrasServices services{file};
    torqa::testing::ScriptedRandom random;
    // With one tip, 0.99 * 1 + 1 = 1.99 rounds to 2 and wraps to 1.
    random.values = {0.99};
    Dica dica;
    EXPECT_EQ(dica.Tips(), QStringList{QString()});
    EXPECT_EQ(dica.CurrentTip(), 1);
    EXPECT_EQ(dica.ShownTip(), QString());
    dica.show();
    // With one tip, every step forward or back wraps onto the same position.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageDown}) {
        QTest::keyClick(&dica, k);
        EXPECT_EQ(dica.CurrentTip(), 1);
        EXPECT_EQ(dica.ShownTip(), QString());
    }
}

TEST(Dica, AMissingLanguageFileGivesOneEmptyTip) {
    // A path that cannot be opened gives the same single empty tip.
    ExtrasServices services{QStringLiteral("/nonexistent/None.lng")};
    torqa::testing::ScriptedRandom random;
    Dica dica;
    EXPECT_EQ(dica.Tips(), QStringList{QString()});
    EXPECT_EQ(dica.ShownTip(), QString());
}

TEST(Dica, TheShippedLanguageFilesHoldAtLeastTwentyTipsEach) {
    QList<int> counts;
    for (const char* name : {"English.lng", "Portugues.lng"}) {
        ExtrasServices services{RealLanguageFile(name)};
        const QStringList tips = Dica::ReadTips();
        EXPECT_GE(tips.size(), 20) << name;
        for (const QString& tip : tips) {
            EXPECT_GT(tip.size(), 20) << name;
            EXPECT_LE(tip.size(), 160) << name << ": " << tip.toStdString();  // fits the panel
        }
        counts << int(tips.size());
    }
    // Both languages must hold the same number of tips.
    EXPECT_EQ(counts[0], counts[1]);
}

TEST(Dica, WindowTextsComeFromTheLanguageFile) {
    for (const char* name : {"English.lng", "Portugues.lng"}) {
        ExtrasServices services{RealLanguageFile(name)};
        torqa::testing::ScriptedRandom random;
        Dica dica;
        // Looks up a text with an empty default, so a missing key yields an empty string.
        auto tr = [](const char* section, int key, bool strip = false) {
            return core::Translate(QString::fromLatin1(section), static_cast<long long>(key), QString(), strip);
        };
        EXPECT_EQ(dica.windowTitle(), tr("frm", 92)) << name;
        EXPECT_EQ(dica.Heading()->text(), tr("lbl", 921101));
        EXPECT_EQ(dica.CheckDicas()->text(), tr("opt", 591101));
        EXPECT_EQ(dica.Button(QStringLiteral("Próximo"))->toolTip(), tr("buttip", 9122));
        EXPECT_EQ(dica.Button(QStringLiteral("Anterior"))->toolTip(), tr("buttip", 9121));
        EXPECT_EQ(dica.Button(QStringLiteral("Sair"))->toolTip(), tr("buttip", 191));
        // A text of at most one character fails here, which keeps two empty lookups from passing
        // the equality checks above.
        for (const QString& t : {dica.windowTitle(), dica.Heading()->text(), dica.CheckDicas()->text()})
            EXPECT_GT(t.size(), 1) << name;
    }
}

TEST(Dica, LayoutFollowsTheDesign) {
    ThreeTips t;
    Dica dica;
    EXPECT_EQ(dica.size(), QSize(353, 201));  // 5295 x 3015 twips at 15 twips per pixel
    // An 8-pixel margin on each side: 8 + 337 + 8 = 353.
    EXPECT_EQ(dica.Panel()->geometry(), QRect(8, 8, 337, 153));
    // The tip icon is centred over the left band's picture (56 pixels wide).
    EXPECT_EQ(dica.findChild<QLabel*>(QStringLiteral("ImageDica"))->geometry(), QRect(12, 16, 32, 32));
    // The tip text ends as far from the panel's right edge as it starts from the band.
    EXPECT_FLOAT_EQ(dica.TipLabelWidth(), 337.0f - 64.0f - (64.0f - 56.0f));
    // 337 - 64 - 8 = 265 pixels.
    EXPECT_EQ(dica.TipLabel()->width(), 265);
    EXPECT_EQ(dica.TipLabel()->pos(), QPoint(64, 40));
    // Toolbar: right edge on the panel's, centred in the strip below it.
    const QRect tb = dica.Toolbar()->geometry();
    EXPECT_EQ(tb.right(), dica.Panel()->geometry().right());
    // Centred between the panel's bottom at 8 + 153 and the window's at 201: a 24-pixel toolbar
    // would start at (362 - 24) / 2 = 169.
    EXPECT_EQ(tb.top(), (8 + 153 + 201 - tb.height()) / 2);
    // Aligned with the panel's left edge, 7 pixels below its bottom at 161.
    EXPECT_EQ(dica.CheckDicas()->geometry().topLeft(), QPoint(8, 168));
}

TEST(Dica, ScreenshotOfTheWindow) {
    // As the program shows it: its own services (translation, fonts, icons).
    torqa::testing::TestApp();
    // Reset first, so the language file and DicaDoDia set next are what the window reads.
    core::ResetSettings();
    shell::ProgramServices services;
    core::AppSettings().IdiomaArquivo = RealLanguageFile("English.lng");
    core::AppSettings().DicaDoDia = true;
    torqa::testing::ScriptedRandom random;
    random.values = {0.0};
    const QString folder = QStringLiteral(TORQA_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    {
        Dica dica;
        // Random 0.0 opens on the first tip; one step puts the second in the image.
        dica.ButtonClick(QStringLiteral("Próximo"));  // the item pages' navigation keys
        dica.show();
        // Lets the window paint before it is grabbed.
        QTest::qWait(20);
        const QImage image = dica.grab().toImage();
        EXPECT_EQ(image.size(), dica.size());
        EXPECT_TRUE(image.save(folder + QStringLiteral("/Dica.png")));
        // The panel is white, the heading band grey, the check box ticked.
        EXPECT_EQ(image.pixelColor(8 + 200, 8 + 120), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(8 + 300, 8 + 2), QColor(204, 204, 204));
        EXPECT_TRUE(dica.CheckDicas()->isChecked());
        EXPECT_FALSE(dica.Button(QStringLiteral("Próximo"))->icon().isNull());
    }
    core::AppSettings().IdiomaArquivo = RealLanguageFile("Portugues.lng");
    // Built after the language changes, so it reads the Portuguese texts and tips.
    Dica dicaPt;
    dicaPt.show();
    QTest::qWait(20);
    EXPECT_TRUE(dicaPt.grab().toImage().save(folder + QStringLiteral("/Dica_ptb.png")));
}

TEST(Dica, EveryShippedTipFitsThePanel) {
    for (const char* name : {"English.lng", "Portugues.lng"}) {
        ExtrasServices services{RealLanguageFile(name)};
        torqa::testing::ScriptedRandom random;
        random.values = {0.0};
        Dica dica;
        for (int i = 0; i < dica.Tips().size(); ++i) {
            // The label's bottom must stay inside the panel for the tip shown now.
            EXPECT_LE(dica.TipLabel()->geometry().bottom(), dica.Panel()->height() - 1)
                << name << " tip " << dica.CurrentTip() << ": " << dica.ShownTip().toStdString();
            dica.ButtonClick(QStringLiteral("Próximo"));
        }
    }
}
