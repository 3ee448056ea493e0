// The message window: layout rules as numbers, copied text, beeps, keys, status view.
#include "GuiTest.h"
#include "gui/IconRegistry.h"
#include "gui/MessageBox.h"
#include "engineering/DriveRecord.h"
#include "engineering/StatusTexts.h"
#include "platform/testing/Fakes.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace gui = torqa::gui;
namespace tt = torqa::testing;
namespace platform = torqa::platform;
using gui::MessageWindow;

namespace {

// Fills the request as ShowMessage does, without opening the window modally.
void Request(const QString& title, const QString& topic, const QString& text, const QString& icon,
             const QString& picture, int beep) {
    gui::MessageRequest& r = gui::CurrentMessageRequest();
    r.genericMode = true;
    r.title = title;
    r.topic = topic;
    r.text = text;
    r.iconKey = icon;
    r.pictureKey = picture;
    // The request stores the beep as std::int16_t, so the int argument is narrowed.
    r.beepType = static_cast<std::int16_t>(beep);
}

// The window shows each "\r" as a line break, so texts are converted the same way before they are
// measured.
QString Shown(QString s) { return s.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// Returns the widest line in the label's font. For example, "\ra\rbb" splits into "", "a" and
// "bb", so the result is the advance of "bb".
int TextWidth(const QLabel* l, const QString& text) {
    int w = 0;
    for (const QString& line : Shown(text).split(QLatin1Char('\n'))) w = std::max(w, l->fontMetrics().horizontalAdvance(line));
    return w;
}

struct ButtonSize {
    int width, height;
};

// The OK button size the layout should produce. The height is 1.8 line heights, rounded. The width
// is half that height plus the advance of the sample string. For example, a line height of 20 and
// an advance of 80 give h = 36 and w = 18 + 80 = 98.
ButtonSize ExpectedButton(const QFont& font) {
    const QFontMetrics fm(font);
    const int h = static_cast<int>(std::nearbyint(1.8 * fm.height()));
    const int w = static_cast<int>(std::nearbyint(h / 2.0 + fm.horizontalAdvance(QStringLiteral("AaBbCcXxYyZz"))));
    return {w, h};
}

// A record whose sizes are all in the lists.
torqa::DriveRecord ListedRecord() {
    torqa::DriveRecord r;
    // All four flags are set, so no slot is treated as having an unlisted size.
    r.AllSizesListed = r.LengthIsListed = r.DriverDiameterIsListed = r.DrivenDiameterIsListed = true;
    return r;
}

}  // namespace

class MessageBoxTest : public ::testing::Test {
protected:
    // SetUp and TearDown both reset the shared request. No test then starts from, or leaves
    // behind, another test's request.
    void SetUp() override {
        tt::TestApp();
        gui::CurrentMessageRequest() = gui::MessageRequest();
    }
    void TearDown() override { gui::CurrentMessageRequest() = gui::MessageRequest(); }
    tt::FixedScreenFacts screen;  // 1024 pixels of work area: the window is at most 640 wide
    tt::RecordingTextSource texts;
};

// Without a picture the topic sits at (16, 16), and the text starts directly below it. The topic
// is exactly one line tall and bold, and the text is not bold.
TEST_F(MessageBoxTest, WithoutPictureTheTopicStartsSixteenPixelsFromTheLeft) {
    Request("Título", "Tópico", "Texto curto.", "", "", 64);
    MessageWindow w;
    EXPECT_EQ(w.Topic(1)->pos(), QPoint(16, 16));
    EXPECT_EQ(w.Text(1)->x(), 16);
    EXPECT_EQ(w.Text(1)->y(), 16 + w.Topic(1)->height());
    EXPECT_EQ(w.Topic(1)->height(), w.Topic(1)->fontMetrics().height());
    EXPECT_FALSE(w.Topic(1)->font().bold() == w.Text(1)->font().bold());
    EXPECT_TRUE(w.Topic(1)->font().bold());
}

// With a picture the 32-pixel square takes (16, 16), and the topic moves to 64, which is 16 + 32 +
// 16. In generic mode only row 1 is shown.
TEST_F(MessageBoxTest, WithAPictureTheTopicStartsAtSixtyFour) {
    Request("Título", "Tópico", "Texto curto.", "Informação", "Exclamação", 48);
    MessageWindow w;
    EXPECT_EQ(w.Picture(1)->geometry(), QRect(16, 16, 32, 32));
    EXPECT_EQ(w.Topic(1)->pos(), QPoint(64, 16));
    EXPECT_EQ(w.Text(1)->pos(), QPoint(64, 16 + w.Topic(1)->height()));
    // The 32-pixel icon, and the window icon from the 16-pixel list.
    EXPECT_EQ(w.Picture(1)->pixmap().toImage(), gui::CurrentIcons().Picture(gui::ImageList::Icons32, "Exclamação").toImage());
    EXPECT_FALSE(w.windowIcon().isNull());
    for (int row = 2; row <= 4; ++row) EXPECT_FALSE(w.RowVisible(row));
}

TEST_F(MessageBoxTest, AShortMessageIsNarrowedToItsWidestPart) {
    // The text is the widest part: width = text width + R (x of topic + 16).
    Request("T", "Tópico", "Uma linha de texto bem mais larga que o título e o tópico.", "", "", 64);
    MessageWindow w;
    const int r = 16 + 16;
    EXPECT_EQ(w.width(), TextWidth(w.Text(1), gui::CurrentMessageRequest().text) + r);
    const ButtonSize b = ExpectedButton(w.OkButton()->font());
    EXPECT_EQ(w.OkButton()->size(), QSize(b.width, b.height));
    EXPECT_EQ(w.OkButton()->x(), w.width() - b.width - 16);
}

TEST_F(MessageBoxTest, AMessageWiderThanItsOwnerStaysInsideTheWorkArea) {
    // A small owner in the top-left corner: centred over it, the message would start off the screen.
    QWidget owner;
    owner.setGeometry(0, 0, 200, 120);
    Request("Título", "Tópico", QString(400, QLatin1Char('x')), "", "", 64);
    MessageWindow w(&owner);
    // The right-edge check allows +1 because QRect::right() is left + width - 1.
    EXPECT_GE(w.x(), screen.workArea.left());
    EXPECT_GE(w.y(), screen.workArea.top());
    EXPECT_LE(w.x() + w.width(), screen.workArea.right() + 1);
    // Over a large owner it is still centred.
    owner.setGeometry(100, 100, 800, 500);
    MessageWindow centred(&owner);
    EXPECT_NEAR(centred.x() + centred.width() / 2, owner.frameGeometry().center().x(), 1);
}

TEST_F(MessageBoxTest, TheNarrowestMessageIsAsWideAsTheButtonWithItsMargins) {
    Request("", "", "x", "", "", 0);
    MessageWindow w;
    const ButtonSize b = ExpectedButton(w.OkButton()->font());
    // The width is the largest of three terms: the button with 16-pixel margins on each side, the
    // text plus R, and the caption button allowance plus 4. For "x" the button term wins, and the
    // right-aligned button then lands exactly at x = 16.
    EXPECT_EQ(w.width(), std::max({32 + b.width, 32 + TextWidth(w.Text(1), "x"), 4 + w.CaptionButtonsAllowance()}));
    EXPECT_EQ(w.width(), 32 + b.width);
    EXPECT_EQ(w.OkButton()->x(), 16);
}

TEST_F(MessageBoxTest, ALongTitleWidensTheWindowWithTheCaptionAllowances) {
    const QString title = QStringLiteral("Um título de janela bastante comprido, mais largo que o texto");
    Request(title, "", "Curto.", "", "", 0);
    MessageWindow w;
    // Without a window icon the caption icon allowance is 4 pixels; without metrics the buttons take 24.
    EXPECT_EQ(w.CaptionIconAllowance(), 4);
    EXPECT_EQ(w.CaptionButtonsAllowance(), 24);
    const QFontMetrics fm(w.font());
    // The window is as wide as the caption title plus both allowances. The icon allowance grows
    // from 4 to 16 + 6 once there is a window icon.
    EXPECT_EQ(w.width(), fm.horizontalAdvance(title) + 4 + 24);

    Request(title, "", "Curto.", "Informação", "", 0);
    MessageWindow withIcon;
    EXPECT_EQ(withIcon.CaptionIconAllowance(), 16 + 6);
    EXPECT_EQ(withIcon.width(), fm.horizontalAdvance(title) + 22 + 24);
}

TEST_F(MessageBoxTest, WindowMetricsGiveTheFontsAndTheCaptionButtonAllowance) {
    screen.metrics.available = true;
    screen.metrics.messageFont = {QStringLiteral("DejaVu Sans"), 11, 400, true, false, false};
    screen.metrics.captionFont = {QStringLiteral("DejaVu Serif"), 14, 700, false, false, false};
    screen.metrics.captionButtonWidth = 30;
    Request("Título", "Tópico", "Texto", "", "", 0);
    MessageWindow w;
    // A caption button width of 30 gives an allowance of 38, compared with 24 when there are no
    // metrics.
    EXPECT_EQ(w.CaptionButtonsAllowance(), 38);
    // The message font from the metrics is used for the text, the topic and the OK button. The
    // topic adds bold and keeps the italic.
    EXPECT_EQ(w.Text(1)->font().pointSizeF(), 11);
    EXPECT_TRUE(w.Text(1)->font().italic());
    EXPECT_FALSE(w.Text(1)->font().bold());
    EXPECT_TRUE(w.Topic(1)->font().bold());
    EXPECT_TRUE(w.Topic(1)->font().italic());
    EXPECT_EQ(w.OkButton()->font().pointSizeF(), 11);
}

TEST_F(MessageBoxTest, ALongTextWrapsAtFiveEighthsOfTheWorkArea) {
    QString text;
    for (int i = 0; i < 40; ++i) text += QStringLiteral("palavra ");
    Request("Título", "Tópico", text.trimmed(), "", "Informação", 64);
    MessageWindow w;
    // Forty words are too wide, so the width is capped at 640 and the text wraps inside 640 - 80,
    // because R is 64 + 16 when there is a picture.
    EXPECT_EQ(w.width(), 640);                  // 5/8 of 1024
    EXPECT_EQ(w.Text(1)->width(), 640 - 80);    // less R = 64 + 16
    EXPECT_GT(w.Text(1)->height(), 2 * w.Text(1)->fontMetrics().height());
    // The button stands 16 pixels plus half its height below the text; the window ends 1.5 heights below it.
    const int h = w.OkButton()->height();
    const int textBottom = w.Text(1)->y() + w.Text(1)->height();
    // With a 36-pixel button, it stands at text bottom + 16 + 18, and the window ends 54 pixels
    // below the button's top.
    EXPECT_EQ(w.OkButton()->y(), textBottom + 16 + static_cast<int>(std::nearbyint(h / 2.0)));
    EXPECT_EQ(w.height(), w.OkButton()->y() + static_cast<int>(std::nearbyint(1.5 * h)));
    EXPECT_EQ(w.MessageAreaBottom(), w.OkButton()->y() - static_cast<int>(std::nearbyint(h / 2.0)));
}

TEST_F(MessageBoxTest, CarriageReturnsStartNewLinesAndTheWidestLineCounts) {
    // The leading "\r" gives an empty first line, so there are four lines. The width comes from
    // the longest line plus 32.
    Request("", "", QStringLiteral("\rcurta\ruma linha mais comprida\rfim"), "", "", 0);
    MessageWindow w;
    EXPECT_EQ(w.Text(1)->text(), QStringLiteral("\ncurta\numa linha mais comprida\nfim"));
    EXPECT_EQ(w.width(), TextWidth(w.Text(1), QStringLiteral("uma linha mais comprida")) + 32);
    EXPECT_GE(w.Text(1)->height(), 4 * w.Text(1)->fontMetrics().height());
}

TEST_F(MessageBoxTest, CtrlCCopiesTheMessageFramedByHyphens) {
    tt::RecordingClipboard clipboard;
    Request("Ajuda", "Idioma", QStringLiteral("Linha 1\rLinha 2"), "Ajuda", "Idioma", 64);
    MessageWindow w;
    w.show();
    QTest::keyClick(w.OkButton(), Qt::Key_C, Qt::ControlModifier);
    // The copy frames each part with hyphen lines and uses "\r\n" between them. The message keeps
    // its own bare "\r", and the OK button's caption closes the copy.
    const QString expected = QStringLiteral(
        "---------------------------\r\n"
        "Ajuda\r\n"
        "---------------------------\r\n"
        "Idioma\r\n"
        "Linha 1\rLinha 2\r\n"
        "---------------------------\r\n"
        "cmd:11\r\n"
        "---------------------------");
    EXPECT_EQ(clipboard.text, expected);
    EXPECT_EQ(clipboard.clears, 1);
    // Ctrl+Shift+Insert copies too; Alt+Ctrl+C and a plain C do not.
    clipboard.text.clear();
    QTest::keyClick(&w, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard.text, expected);
    clipboard.text.clear();
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_C);
    EXPECT_TRUE(clipboard.text.isEmpty());
    // Only the two copying keys set text. The clipboard is cleared once, during the first copy.
    EXPECT_EQ(clipboard.textsSet, 2);
}

// Nothing sounds when the window is built. The beep plays on the first show only, not again after
// hide and show, and even beep type 0 reaches the beeper once.
TEST_F(MessageBoxTest, TheActivationSoundIsTheMessagesBeep) {
    for (int beep : {64, 48, 16, 0}) {
        tt::RecordingBeeper beeper;
        Request("T", "t", "x", "", "", beep);
        MessageWindow w;
        EXPECT_TRUE(beeper.beeps.empty());
        w.show();
        w.hide();
        w.show();
        ASSERT_EQ(beeper.beeps.size(), 1u);
        EXPECT_EQ(beeper.beeps[0], beep);
    }
}

TEST_F(MessageBoxTest, EnterAndEscCloseTheWindow) {
    // Return, Esc and the keypad Enter each finish the window once and hide it.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter}) {
        Request("T", "t", "x", "", "", 0);
        MessageWindow w;
        w.show();
        QSignalSpy finished(&w, &QDialog::finished);
        QTest::keyClick(w.OkButton(), key);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(MessageBoxTest, ShowMessageResetsTheRequestAfterTheWindowClosed) {
    tt::RecordingBeeper beeper;
    QString titleSeen;
    // Queued so that it runs inside ShowMessage's modal loop. It checks that the request is in
    // generic mode while the window is open, then clicks OK to end the loop.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<MessageWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        titleSeen = w->windowTitle();
        EXPECT_TRUE(gui::CurrentMessageRequest().genericMode);
        w->OkButton()->click();
    });
    gui::ShowMessage("Aviso", "Tópico", "Texto", "Exclamação", "Exclamação", 48);
    EXPECT_EQ(titleSeen, QStringLiteral("Aviso"));
    // Once ShowMessage returns, the request is back to its defaults: not generic, with no title
    // and beep 0.
    EXPECT_FALSE(gui::CurrentMessageRequest().genericMode);
    EXPECT_TRUE(gui::CurrentMessageRequest().title.isEmpty());
    EXPECT_EQ(gui::CurrentMessageRequest().beepType, 0);
    EXPECT_EQ(beeper.beeps, std::vector<int>{48});
}

// While the window exists the override cursor is the arrow. Its destruction brings back the wait
// cursor set here, which the test then removes itself.
TEST_F(MessageBoxTest, TheArrowIsShownWhileTheWindowIsOpenAndTheHourglassComesBack) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        Request("T", "t", "x", "", "", 0);
        MessageWindow w;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

TEST_F(MessageBoxTest, FieldPicturesAndIconsAreTakenFromTheirLists) {
    // A key that names only a field picture is drawn from the 32-pixel field list.
    Request("T", "t", "x", "", "Norma", 0);  // only a field picture
    MessageWindow field;
    EXPECT_EQ(field.Picture(1)->pixmap().toImage(), gui::CurrentIcons().Picture(gui::ImageList::Fields32, "Norma").toImage());
    // An unknown key leaves the picture empty, but the topic still starts at 64 as if there were
    // one.
    Request("T", "t", "x", "", "SemFigura", 0);  // in neither list: no picture, the layout stays
    MessageWindow none;
    EXPECT_TRUE(none.Picture(1)->pixmap().isNull());
    EXPECT_EQ(none.Topic(1)->x(), 64);
}

// Single-line texts let each row sit 48 pixels below the one before it. The title joins sta:201
// with the item number and the item count.
TEST_F(MessageBoxTest, StatusViewShowsFourRowsAPictureApart) {
    const gui::DriveStatusFacts facts = [] {
        gui::DriveStatusFacts s;
        s.record = ListedRecord();
        s.record.DriveStatusCode = "210";
        s.record.ProfileStatusCode = "310";
        s.record.LengthStatusCode = "410";
        s.record.DriverPulleyStatusCode = "510";
        s.record.DrivenPulleyStatusCode = "610";
        s.itemNumber = 1;
        s.itemCount = 2;
        return s;
    }();
    gui::MessageWindow w(nullptr, &facts);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("sta:201 - msg:4111 1 msg:4112 2"));
    for (int row = 1; row <= 4; ++row) {
        EXPECT_TRUE(w.RowVisible(row));
        EXPECT_EQ(w.Picture(row)->pos(), QPoint(16, 16 + 48 * (row - 1))) << row;
        EXPECT_EQ(w.Topic(row)->pos(), QPoint(64, 16 + 48 * (row - 1))) << row;
        EXPECT_EQ(w.Text(row)->y(), w.Topic(row)->y() + w.Topic(row)->height());
        EXPECT_EQ(w.Picture(row)->pixmap().toImage(), gui::CurrentIcons().Picture(gui::ImageList::Icons32, "OK").toImage());
    }
    EXPECT_EQ(w.Topic(2)->text(), QStringLiteral("sta:400"));
    EXPECT_EQ(w.Text(2)->text(), QStringLiteral("STA:11:  sta:10"));
    // These codes give beep type 64 for the status view.
    EXPECT_EQ(w.BeepType(), 64);
}

TEST_F(MessageBoxTest, AWrappedStatusTextPushesTheNextRowDown) {
    gui::DriveStatusFacts facts = torqa::testing::SampleStatus();
    gui::MessageWindow w(nullptr, &facts);
    // Rows with a detail line have two lines of text: the next picture stands 16 pixels below.
    for (int row = 2; row <= 4; ++row) {
        const QLabel* previous = w.Text(row - 1);
        // Each row starts at the lower of two marks: 48 pixels below the previous picture, or 16
        // pixels below the previous text. Row 1's two-line text pushes row 2 below 64.
        const int expected = std::max({w.Picture(row - 1)->y() + 48, previous->y() + previous->height() + 16});
        EXPECT_EQ(w.Picture(row)->y(), expected) << row;
        EXPECT_EQ(w.Topic(row)->y(), w.Picture(row)->y());
    }
    EXPECT_EQ(w.Picture(2)->y(), w.Text(1)->y() + w.Text(1)->height() + 16);
    EXPECT_GT(w.Picture(2)->y(), 16 + 48);
    // The drive's overall code gives the sound.
    EXPECT_EQ(w.BeepType(), 48);
    // Texts, topics and pictures of the slots.
    EXPECT_EQ(w.Text(1)->text(), QStringLiteral("STA:11:  sta:312\nSTA:12:  sta:932"));
    // Only the length slot's topic carries the sta:70 note in this sample.
    EXPECT_EQ(w.Topic(2)->text(), QStringLiteral("sta:400 (sta:70)"));
    EXPECT_EQ(w.Text(3)->text(), QStringLiteral("STA:21:  sta:522\nSTA:22:  sta:953"));
    EXPECT_EQ(w.Picture(2)->pixmap().toImage(), gui::CurrentIcons().Picture(gui::ImageList::Icons32, "OKAst").toImage());
    EXPECT_EQ(w.Picture(3)->pixmap().toImage(), gui::CurrentIcons().Picture(gui::ImageList::Icons32, "Exclamação").toImage());
}

TEST_F(MessageBoxTest, CtrlCInStatusModeSeparatesTheRowsByEmptyLines) {
    tt::RecordingClipboard clipboard;
    gui::DriveStatusFacts facts = torqa::testing::SampleStatus();
    gui::MessageWindow w(nullptr, &facts);
    w.show();
    QTest::keyClick(w.OkButton(), Qt::Key_C, Qt::ControlModifier);
    const QString h = QStringLiteral("---------------------------");
    // Rows are separated by empty strings, which become empty lines once joined with "\r\n". Texts
    // with two lines keep their inner bare "\r".
    const QString expected = QStringList{h,
                                         "sta:201 - msg:4111 3 msg:4112 7",
                                         h,
                                         "sta:300",
                                         "STA:11:  sta:312\rSTA:12:  sta:932",
                                         "",
                                         "sta:400 (sta:70)",
                                         "STA:11:  sta:10",
                                         "",
                                         "sta:500",
                                         "STA:21:  sta:522\rSTA:22:  sta:953",
                                         "",
                                         "sta:600",
                                         "STA:21:  sta:621\rSTA:22:  sta:952",
                                         h,
                                         "cmd:11",
                                         h}
                                 .join("\r\n");
    EXPECT_EQ(clipboard.text, expected);
}

// ShowDriveStatus parents the window to its owner and opens it modally. Esc closes it, beep 48 is
// heard once, and the shared request stays out of generic mode.
TEST_F(MessageBoxTest, ShowDriveStatusOpensModallyOverItsOwner) {
    tt::RecordingBeeper beeper;
    QWidget owner;
    owner.show();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<MessageWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_EQ(w->parentWidget(), &owner);
        EXPECT_TRUE(w->RowVisible(4));
        QTest::keyClick(w->OkButton(), Qt::Key_Escape);
    });
    gui::ShowDriveStatus(&owner, torqa::testing::SampleStatus());
    EXPECT_TRUE(seen);
    EXPECT_EQ(beeper.beeps, std::vector<int>{48});
    EXPECT_FALSE(gui::CurrentMessageRequest().genericMode);
}

// The status view takes its icon keys, names and sounds from the engineering status rules.
TEST(StatusLookTest, IconKeysSoundsAndNamesFollowLevelAndListedSizes) {
    tt::TestApp();
    tt::RecordingTextSource texts;
    torqa::DriveRecord r = ListedRecord();
    r.LengthIsListed = false;
    r.AllSizesListed = false;
    // The icon key, category text, status text and beep all come from the engineering status
    // functions. The view then only turns keys into pictures.
    auto key = [&](const char* code) { return QString::fromStdString(torqa::StatusIconKey(r, code)); };
    EXPECT_EQ(key("111"), QStringLiteral("Informação"));
    EXPECT_EQ(key("121"), QStringLiteral("Exclamação"));
    EXPECT_EQ(key("312"), QStringLiteral("OK"));
    EXPECT_EQ(key("410"), QStringLiteral("OKAst"));
    EXPECT_EQ(key("432"), QStringLiteral("ErroAst"));
    EXPECT_EQ(key("522"), QStringLiteral("Exclamação"));
    EXPECT_EQ(key("210"), QStringLiteral("OKAst"));
    EXPECT_EQ(torqa::StatusCategoryText(r, "210"), "sta:200");  // slot 2 never carries the note
    EXPECT_EQ(torqa::StatusCategoryText(r, "410"), "sta:400 (sta:70)");
    EXPECT_EQ(torqa::StatusText(r, "310", false), "sta:300:  sta:10");
    EXPECT_EQ(torqa::StatusBeepType("312"), 64);
    EXPECT_EQ(torqa::StatusBeepType("421"), 48);
    EXPECT_EQ(torqa::StatusBeepType("636"), 16);
    // An empty code gives beep type 0, and an unknown code gives an empty icon key.
    EXPECT_EQ(torqa::StatusBeepType(""), 0);
    EXPECT_EQ(key("x"), QString());
}

TEST(StatusPictureTest, AMissingKeyGivesAnEmptyPicture) {
    tt::TestApp();
    for (gui::ImageList list : {gui::ImageList::Icons16, gui::ImageList::Icons24, gui::ImageList::Icons32}) {
        // Each of the eight status keys gives a square pixmap as large as the list's image size.
        // An unknown or empty key gives a null pixmap.
        const int size = gui::ImageSize(list);
        for (const char* key : {"OK", "OKAst", "Informação", "InformaçãoAst", "Exclamação", "ExclamaçãoAst", "Erro", "ErroAst"}) {
            const QPixmap p = gui::StatusPicture(list, QString::fromUtf8(key));
            EXPECT_EQ(p.size(), QSize(size, size)) << key;
        }
        EXPECT_TRUE(gui::StatusPicture(list, QStringLiteral("Desconhecido")).isNull());
        EXPECT_TRUE(gui::StatusPicture(list, QString()).isNull());
    }
    gui::DriveStatusFacts f;
    f.record = ListedRecord();
    // The overload that takes facts gives a null picture for "3" and a picture for "432".
    EXPECT_TRUE(gui::StatusPicture(gui::ImageList::Icons32, QStringLiteral("3"), f).isNull());
    EXPECT_FALSE(gui::StatusPicture(gui::ImageList::Icons32, QStringLiteral("432"), f).isNull());
}

TEST_F(MessageBoxTest, ALongTopicIsCutAtTheWindowsEdge) {
    // Thirty repeats make the topic wider than the 640-pixel cap.
    QString topic;
    for (int i = 0; i < 30; ++i) topic += QStringLiteral("Tópico ");
    Request("Título", topic, "Curto.", "", "Informação", 64);
    MessageWindow w;
    EXPECT_EQ(w.width(), 640);  // never wider than 5/8 of the work area
    EXPECT_EQ(w.Topic(1)->width(), w.Topic(1)->fontMetrics().horizontalAdvance(topic));
    // The topic keeps its full one-line width and runs past the window's right edge instead of
    // wrapping or widening the window.
    EXPECT_GT(w.Topic(1)->x() + w.Topic(1)->width(), w.width());
    EXPECT_EQ(w.Topic(1)->height(), w.Topic(1)->fontMetrics().height());  // no word wrap
}
