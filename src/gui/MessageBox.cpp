/*
 * Builds the message window in two modes: a generic message of one row, and a drive status of four
 * rows, one per check slot. Generic openers write a single shared MessageRequest that the window
 * reads while it is built, and ShowMessage resets it after the window closes. The constructor
 * builds the labels, applies font and translation, then runs SetFonts, Fill and Layout; Layout
 * sizes the window from the texts and centres it. The window beeps on its first show, copies its
 * content on Ctrl+C or Ctrl+Insert, and closes on Return, Enter or Escape.
 */
#include "gui/MessageBox.h"

#include "engineering/StatusTexts.h"
#include "gui/TextSource.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"
#include "numeric/Numeric.h"
#include "platform/Beeper.h"
#include "platform/Clipboard.h"
#include "platform/ScreenFacts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <climits>

namespace torqa::gui {

namespace {

constexpr int kMargin = 16;        // pixels around and between the parts
constexpr int kPicture = 32;       // picture size
// Rows start at least one picture plus one margin apart: 48 pixels.
constexpr int kRowPitch = kPicture + kMargin;
const QString kRule = QStringLiteral("---------------------------");  // 27 hyphens

int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// Line breaks of the language texts are single carriage returns.
QString Shown(const QString& text) {
    QString s = text;
    // CRLF is replaced first, so it becomes one line break instead of two.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// The size of an auto-sized label without word wrap.
QSize Extent(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    const QStringList lines = Shown(text).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
    // The first line counts its full height and each further line adds the line spacing. Example:
    // 3 lines, height 16, spacing 18 gives 16 + 2 * 18 = 52.
    const int height = fm.height() + (static_cast<int>(lines.size()) - 1) * fm.lineSpacing();
    return {width, height};
}

// The height of an auto-sized label with word wrap at the given width.
int WrappedHeight(const QFont& font, const QString& text, int width) {
    const QFontMetrics fm(font);
    const QString shown = Shown(text);
    // An empty text is still one line tall.
    if (shown.isEmpty()) return fm.height();
    // INT_MAX / 4 stands in for unlimited height. A width of at least 1 means a zero or negative
    // width still wraps instead of failing.
    return fm.boundingRect(QRect(0, 0, std::max(width, 1), INT_MAX / 4), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                           shown)
        .height();
}

QFont FontOf(const platform::FontFacts& f, const QFont& base) {
    QFont font = base;
    // Any NUL characters are removed from the family name. A point size of zero or less keeps the
    // base size, and the weight is clamped into 100 to 900.
    if (!f.family.isEmpty()) font.setFamily(QString(f.family).remove(QChar(0)));
    if (f.pointSize > 0) font.setPointSizeF(f.pointSize);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(f.weight, 100, 900)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    return font;
}

QLabel* MakeLabel(QWidget* parent, bool wrap) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
    label->setProperty("tag", QStringLiteral("100"));
    return label;
}

}  // namespace

// One static request is shared by the openers and the window, so only one message can be set up at
// a time.
MessageRequest& CurrentMessageRequest() {
    static MessageRequest request;
    return request;
}

// ---- status pictures ----------------------------------------------------------------------------

QPixmap StatusPicture(ImageList images, const QString& iconKey) {
    // An empty key gives a null pixmap without asking the registry.
    if (iconKey.isEmpty()) return QPixmap();
    return CurrentIcons().Picture(images, iconKey);
}

QPixmap StatusPicture(ImageList images, const QString& code, const DriveStatusFacts& facts) {
    return StatusPicture(images, QString::fromStdString(torqa::StatusIconKey(facts.record, code.toStdString())));
}

// ---- the window --------------------------------------------------------------------------------

MessageWindow::MessageWindow(QWidget* owner, const DriveStatusFacts* status)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    const MessageRequest& request = CurrentMessageRequest();
    // A status passed while genericMode is set is ignored; without a status the window is always
    // generic.
    generic_ = request.genericMode || !status;
    setSizeGripEnabled(false);

    // All four rows are built in both modes; Fill hides rows 1 to 3 in generic mode.
    for (int i = 0; i < 4; ++i) {
        pictures_[i] = MakeLabel(this, false);
        pictures_[i]->setFixedSize(kPicture, kPicture);
        topics_[i] = MakeLabel(this, false);
        QFont bold = topics_[i]->font();  // the topics are bold by design
        bold.setBold(true);
        topics_[i]->setFont(bold);
        texts_[i] = MakeLabel(this, true);
        texts_[i]->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    // titleLabel_ and widthLabel_ stay hidden and only carry fonts for the measuring in Layout.
    titleLabel_ = MakeLabel(this, false);
    titleLabel_->hide();
    widthLabel_ = MakeLabel(this, false);
    widthLabel_->hide();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setProperty("tag", QStringLiteral("11"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The filter lets HandleKey see keys aimed at the focused button before the button acts on
    // them.
    ok_->installEventFilter(this);

    // Step 1: no icon, the interface font, the translation (the OK caption).
    setWindowIcon(QIcon());
    ApplyInterfaceFont(this);
    TranslateForm(this);
    // Step 2: colours and fonts.
    for (QLabel* l : topics_) l->setForegroundRole(QPalette::WindowText);
    for (QLabel* l : texts_) l->setForegroundRole(QPalette::WindowText);
    SetFonts();
    Fill(status);
    Layout();

    // The arrow while the window is open; the previous pointer comes back when it closes.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    cursorPushed_ = true;
}

MessageWindow::~MessageWindow() {
    if (cursorPushed_) QApplication::restoreOverrideCursor();
}

void MessageWindow::SetFonts() {
    const platform::ScreenFacts& screen = platform::CurrentScreenFacts();
    captionIconAllowance_ = 16;
    captionButtonsAllowance_ = 24;
    captionIconAllowance_ = screen.SmallIconWidth();
    const MessageRequest& request = CurrentMessageRequest();
    // The allowance is 4 for a generic message without an icon key; otherwise it is the small icon
    // width plus 6, for example 16 gives 22.
    captionIconAllowance_ = (generic_ && request.iconKey.isEmpty()) ? 4 : screen.SmallIconWidth() + 6;
    const platform::WindowMetrics metrics = screen.Metrics();
    // Without metrics the button allowance stays 24 and the labels keep the interface font.
    if (!metrics.available) return;  // the controls keep their fonts
    const QFont message = FontOf(metrics.messageFont, font());
    // Every label, the hidden measuring ones included, gets the message font. The topics are made
    // bold again, and the title label takes the caption font so the title is measured as the
    // caption bar draws it.
    for (QLabel* l : findChildren<QLabel*>()) l->setFont(message);
    ok_->setFont(message);
    QFont bold = message;
    bold.setBold(true);
    for (QLabel* l : topics_) l->setFont(bold);
    captionButtonsAllowance_ = metrics.captionButtonWidth + 8;
    titleLabel_->setFont(FontOf(metrics.captionFont, font()));
}

void MessageWindow::Fill(const DriveStatusFacts* status) {
    const MessageRequest& request = CurrentMessageRequest();
    IconRegistry& icons = CurrentIcons();
    // Row 0 is always shown; rows 1 to 3 only for a drive status.
    for (int i = 1; i < 4; ++i) {
        pictures_[i]->setVisible(!generic_);
        topics_[i]->setVisible(!generic_);
        texts_[i]->setVisible(!generic_);
    }
    if (generic_) {
        setWindowTitle(request.title);
        titleLabel_->setText(request.title);
        rawTopics_[0] = request.topic;
        rawTexts_[0] = request.text;
        if (!request.iconKey.isEmpty()) {
            const QPixmap icon = icons.Picture(ImageList::Icons16, request.iconKey);
            if (!icon.isNull()) setWindowIcon(QIcon(icon));
        }
        if (!request.pictureKey.isEmpty()) {
            // The field picture is tried first and replaced by the 32-pixel icon of the same key
            // when the icon list holds it. A key in neither list leaves a null picture.
            QPixmap picture = icons.Picture(ImageList::Fields32, request.pictureKey);
            if (icons.Contains(ImageList::Icons32, request.pictureKey))
                picture = icons.Picture(ImageList::Icons32, request.pictureKey);
            pictures_[0]->setPixmap(picture);
        }
        beepType_ = request.beepType;
    } else {
        const DriveRecord& record = status->record;
        const QString caption = Tr(QStringLiteral("sta"), 201) + QStringLiteral(" - ") + Tr(QStringLiteral("msg"), 4111) +
                                QLatin1Char(' ') + QString::number(status->itemNumber) + QLatin1Char(' ') +
                                Tr(QStringLiteral("msg"), 4112) + QLatin1Char(' ') + QString::number(status->itemCount);
        setWindowTitle(caption);
        titleLabel_->setText(caption);
        // The four check slots: belt profile, belt length, driver pulley, driven pulley.
        const std::array<const std::string*, 4> codes{&record.ProfileStatusCode, &record.LengthStatusCode,
                                                      &record.DriverPulleyStatusCode, &record.DrivenPulleyStatusCode};
        for (int i = 0; i < 4; ++i) {
            const std::string& code = *codes[i];
            // The raw texts are kept for measuring and copying; the labels get the converted line
            // breaks.
            rawTopics_[i] = QString::fromStdString(torqa::StatusCategoryText(record, code));
            rawTexts_[i] = QString::fromStdString(torqa::StatusText(record, code, true));
            const QString iconKey = QString::fromStdString(torqa::StatusIconKey(record, code));
            pictures_[i]->setPixmap(StatusPicture(ImageList::Icons32, iconKey));
        }
        const QPixmap icon = icons.Picture(ImageList::Icons16, QStringLiteral("Transmissão"));
        if (!icon.isNull()) setWindowIcon(QIcon(icon));
        beepType_ = torqa::StatusBeepType(record.DriveStatusCode);
    }
    for (int i = 0; i < 4; ++i) {
        topics_[i]->setText(Shown(rawTopics_[i]));
        texts_[i]->setText(Shown(rawTexts_[i]));
    }
}

void MessageWindow::Layout() {
    const MessageRequest& request = CurrentMessageRequest();
    // Step 3: the OK button from the sample text.
    const QString sample = QStringLiteral("AaBbCcXxYyZz");
    widthLabel_->setText(sample);
    const QSize sampleSize = Extent(widthLabel_->font(), sample);
    // Example: a sample of 90 × 20 gives a button 36 high and 36 / 2 + 90 = 108 wide.
    const int buttonHeight = Round(1.8 * sampleSize.height());
    const int buttonWidth = Round(buttonHeight / 2.0 + sampleSize.width());

    // Step 4: row 1.
    const int topicX = (generic_ && request.pictureKey.isEmpty()) ? kMargin : kMargin + kPicture + kMargin;
    const int rightMargin = topicX + kMargin;  // R
    // Step 6: the width of the window and of the texts.
    const QRect workArea = platform::CurrentScreenFacts().WorkArea();
    // The width starts at 5/8 of the work area: 1920 gives 1200, and with a picture the texts wrap
    // at 1200 - 80 = 1120.
    int clientWidth = Round(workArea.width() * 5.0 / 8.0);
    const int textWidth = clientWidth - rightMargin;

    // Steps 4, 5, 7, 8: place the rows; a text of several lines pushes the next row down.
    const int rows = generic_ ? 1 : 4;
    int previousPictureTop = 0;
    int previousTextBottom = 0;
    for (int i = 0; i < rows; ++i) {
        int pictureTop = kMargin;
        // Example: a row at 16 whose text ends at 40 puts the next row at max(64, 56) = 64; a text
        // ending at 90 puts it at 106.
        if (i > 0) pictureTop = std::max({previousPictureTop + kRowPitch, previousTextBottom + kMargin});
        pictures_[i]->move(kMargin, pictureTop);
        const QSize topicSize = Extent(topics_[i]->font(), rawTopics_[i]);
        topics_[i]->setGeometry(topicX, pictureTop, topicSize.width(), topicSize.height());
        const int textTop = pictureTop + topicSize.height();
        const int textHeight = WrappedHeight(texts_[i]->font(), rawTexts_[i], textWidth);
        texts_[i]->setGeometry(topicX, textTop, textWidth, textHeight);
        previousPictureTop = pictureTop;
        previousTextBottom = textTop + textHeight;
    }

    // Steps 9, 10: the button and the height.
    const int okTop = previousTextBottom + kMargin + Round(buttonHeight / 2.0);
    const int clientHeight = okTop + Round(1.5 * buttonHeight);

    // Step 11: the width the content needs.
    titleLabel_->setText(windowTitle());
    int needed = rightMargin;
    // The title needs room for itself plus the caption icon and the caption buttons.
    needed = std::max(needed, Extent(titleLabel_->font(), windowTitle()).width() + captionIconAllowance_ +
                                  captionButtonsAllowance_);
    needed = std::max(needed, 2 * kMargin + buttonWidth);
    for (int i = 0; i < rows; ++i) {
        needed = std::max(needed, Extent(topics_[i]->font(), rawTopics_[i]).width() + rightMargin);
        widthLabel_->setText(Shown(rawTexts_[i]));
        // Texts are measured unwrapped, so short texts narrow the window, while long ones leave it
        // at the 5/8 width.
        needed = std::max(needed, Extent(widthLabel_->font(), rawTexts_[i]).width() + rightMargin);
    }
    // Step 12: narrowed to the content, never wider than above.
    if (clientWidth > needed) clientWidth = needed;
    // Step 13.
    ok_->setGeometry(clientWidth - buttonWidth - kMargin, okTop, buttonWidth, buttonHeight);
    // The separator line sits half a button height above OK; paintEvent fills the area above it.
    areaBottom_ = okTop - Round(buttonHeight / 2.0);
    setFixedSize(clientWidth, clientHeight);

    // Opening centred over the active window of the program (or the work area).
    QWidget* over = parentWidget() ? parentWidget() : QApplication::activeWindow();
    const QRect around = over ? over->frameGeometry() : workArea;
    QPoint topLeft = around.center() - QPoint(clientWidth / 2, clientHeight / 2);
    // A message wider than a small main window would start off the screen: keep it inside the work area.
    topLeft.setX(std::max(workArea.left(), std::min(topLeft.x(), workArea.right() + 1 - clientWidth)));
    topLeft.setY(std::max(workArea.top(), std::min(topLeft.y(), workArea.bottom() + 1 - clientHeight)));
    move(topLeft);
}

void MessageWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Above the line is the Base colour, the line is Dark, and below it the dialog's own
    // background shows.
    painter.fillRect(QRect(0, 0, width(), areaBottom_), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, areaBottom_, width(), areaBottom_);
}

void MessageWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The beep happens only on the first show, even if the window is shown again.
    if (beeped_) return;
    beeped_ = true;
    platform::CurrentBeeper().Beep(beepType_);
}

QString MessageWindow::CopyText() const {
    // The copy has the title between rules of hyphens, the rows RowVisible admits separated by
    // blank lines, and the OK caption between rules, all joined with CRLF.
    QStringList lines{kRule, windowTitle(), kRule};
    for (int i = 0; i < 4; ++i) {
        if (!RowVisible(i + 1)) continue;
        if (i > 0) lines << QString();
        lines << rawTopics_[i] << rawTexts_[i];
    }
    lines << kRule << ok_->text() << kRule;
    return lines.join(QStringLiteral("\r\n"));
}

bool MessageWindow::HandleKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Ctrl alone or Ctrl+Shift counts; the keypad flag is ignored.
    const bool ctrl = mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (ctrl && (event->key() == Qt::Key_C || event->key() == Qt::Key_Insert)) {
        platform::Clipboard& clipboard = platform::CurrentClipboard();
        clipboard.Clear();
        clipboard.SetText(CopyText());
        return true;
    }
    // Escape also clicks OK, so the window always closes as accepted.
    if (mods == Qt::NoModifier &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)) {
        ok_->click();
        return true;
    }
    return false;
}

void MessageWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) QDialog::keyPressEvent(event);
}

bool MessageWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window sees the keys before its button.
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

// ---- openers -----------------------------------------------------------------------------------

void ShowMessage(const QString& title, const QString& topic, const QString& text, const QString& windowIconKey,
                 const QString& pictureKey, int beepType) {
    MessageRequest& request = CurrentMessageRequest();
    request.genericMode = true;
    request.title = title;
    request.topic = topic;
    request.text = text;
    request.iconKey = windowIconKey;
    request.pictureKey = pictureKey;
    request.beepType = static_cast<std::int16_t>(beepType);
    {
        // The scope destroys the window, which restores the cursor, before the request is reset.
        MessageWindow window(nullptr);
        window.exec();
    }
    // The reset keeps a later window from seeing this message's fields.
    request = MessageRequest();
}

void ShowDriveStatus(QWidget* owner, const DriveStatusFacts& facts) {
    // Only the mode is set; the status itself comes through the constructor.
    CurrentMessageRequest().genericMode = false;
    MessageWindow window(owner, &facts);
    window.exec();
}

}  // namespace torqa::gui
