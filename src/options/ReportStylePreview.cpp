/*
 * Draws the reports tab's miniature report page from fixed design places given in twips,
 * converting them to pixels whenever labels are placed or the widget is painted. SetContent stores
 * the fixed texts and pictures and records each text label's vertical centre line as laid out in
 * the design font. SetContent and SetStyle then call PlaceTexts, which sizes each of the seven
 * labels in its current font and centres it on that line, so a larger font grows up and down
 * rather than only down. paintEvent draws the background, logo area, grid, picture frames and
 * finally the texts.
 */
#include "options/ReportStylePreview.h"

#include "gui/WindowServices.h"
#include "numeric/Numeric.h"
#include "platform/ScreenFacts.h"

#include <QFontMetrics>
#include <QPainter>

namespace torqa::options {

namespace {

using gui::PixelsX;
using gui::PixelsY;

// Top-left corner of a text label at design; SetContent uses the top only to derive the label's
// centre line, while the left is kept as is.
struct TextPlace {
    int left, top;  // design place, twips
};
// Main title, topic title, texts 0 to 4.
constexpr std::array<TextPlace, 7> kTextPlaces{{{3720, 240}, {240, 1440}, {3720, 1110}, {3720, 630}, {3720, 870},
                                                 {240, 1710}, {240, 1950}}};

struct Line {
    int x1, y1, x2, y2;
};
// The eleven grid lines: the title table's five rows and its left edge, the topic table's three rows and two edges.
constexpr std::array<Line, 11> kGridLines{{{3600, 120, 5520, 120},
                                            {3600, 600, 5520, 600},
                                            {3600, 840, 5520, 840},
                                            {3600, 1080, 5520, 1080},
                                            {3600, 1320, 5520, 1320},
                                            {3600, 120, 3600, 1320},
                                            {120, 1680, 3480, 1680},
                                            {120, 1920, 3480, 1920},
                                            {120, 2160, 3480, 2160},
                                            {120, 1680, 120, 2160},
                                            {3480, 1680, 3480, 2160}}};
// Three square picture frames of kFigureSize twips in a row, their tops on the same line as the
// topic table's first grid line.
constexpr std::array<int, 3> kFigureLefts{3600, 4320, 5040};
constexpr int kFigureTop = 1680;
constexpr int kFigureSize = 495;

// Unpacks a colour stored with red in the low byte, green in the next and blue in the third,
// ignoring the top byte; 0x0000FF gives pure red and 0 gives black.
QColor Colour(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

double TwipsPerPixelY() { return platform::TwipsPerPixelY(); }

// Position and size are converted separately, so the rectangle keeps its design width and height
// in pixels.
QRect Pixels(const QRect& twips) {
    return QRect(PixelsX(twips.x()), PixelsY(twips.y()), PixelsX(twips.width()), PixelsY(twips.height()));
}

}  // namespace

ReportStylePreview::ReportStylePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureRelatórios"));
    setProperty("tag", QStringLiteral("100"));
    resize(PixelsX(kPreviewWidth), PixelsY(kPreviewHeight));
    // Background (0) and logo border (6) start off; with every colour 0 all text, grid and frames
    // draw black until SetStyle gives real colours.
    style_.components = {false, true, true, true, true, true, false};
    style_.colours.fill(0);
}

void ReportStylePreview::SetContent(const ReportPreviewContent& content, const QFont& designFont) {
    content_ = content;
    // Each label's vertical centre as laid out at design, in tenths of a twip.
    const double height = QFontMetrics(designFont).height() * TwipsPerPixelY();
    for (int i = 0; i < 7; ++i)
        centres_[i] = static_cast<int>(RoundHalfEven((kTextPlaces[i].top + height / 2) * 10));
    // Labels are placed with the current style's fonts, not the design font; only the centre line
    // comes from the design font.
    PlaceTexts();
    update();
}

void ReportStylePreview::SetStyle(const ReportPreviewStyle& style) {
    style_ = style;
    PlaceTexts();
    update();
}

void ReportStylePreview::SetLogo(bool ownLogo, const QPixmap& ownPicture) {
    ownLogo_ = ownLogo;
    ownPicture_ = ownPicture;
    update();
}

QFont ReportStylePreview::FontOf(PreviewText label) const {
    // The title uses font class 0, the topic class 1, and all five texts share class 2.
    const int cls = label == PreviewText::Title ? 0 : label == PreviewText::Topic ? 1 : 2;
    const FontValue& v = style_.fonts[cls];
    QFont f = font();
    // An empty family name or a size of zero or less keeps the widget's own family or size; bold
    // and italic are always taken from the style.
    if (!v.name.isEmpty()) f.setFamily(v.name);
    f.setBold(v.bold);
    f.setItalic(v.italic);
    if (v.size > 0) f.setPointSizeF(v.size);
    return f;
}

QString ReportStylePreview::TextOf(PreviewText label) const {
    if (label == PreviewText::Title) return content_.title;
    if (label == PreviewText::Topic) return content_.topic;
    return content_.text;
}

std::int32_t ReportStylePreview::ColourOf(PreviewText label) const {
    // Colour rows 1 to 3 belong to the texts; paintEvent uses row 0 for the background, 4 for the
    // grid, 5 for the frames and 6 for the logo border.
    const int row = label == PreviewText::Title ? 1 : label == PreviewText::Topic ? 2 : 3;
    return style_.colours[row];
}

QRect ReportStylePreview::TextRect(PreviewText label) const { return rects_[static_cast<int>(label)]; }

void ReportStylePreview::PlaceTexts() {
    for (int i = 0; i < 7; ++i) {
        const auto label = static_cast<PreviewText>(i);
        const QFontMetrics metrics(FontOf(label));
        const int w = metrics.horizontalAdvance(TextOf(label));
        const int h = metrics.height();
        // Back on the remembered centre line, whatever the font size.
        const double topTwips = centres_[i] / 10.0 - h * TwipsPerPixelY() / 2;
        // The width is the text's own advance, so the rectangle fits one line exactly; the left
        // edge stays at the design left.
        rects_[i] = QRect(PixelsX(kTextPlaces[i].left), PixelsY(topTwips), w, h);
    }
}

void ReportStylePreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Background: colour 1 when the page background is on, else white.
    p.fillRect(rect(), style_.components[0] ? Colour(style_.colours[0]) : QColor(Qt::white));

    // Logo area: the standard logo, the own logo, or the placeholder text.
    const QRect logo = Pixels(kLogoArea);
    // With no own logo and no standard logo, the area is left as background; with an own logo that
    // has no picture, the placeholder text is centred instead.
    if (!ownLogo_) {
        if (!content_.standardLogo.isNull()) p.drawPixmap(logo, content_.standardLogo);
    } else if (!ownPicture_.isNull()) {
        p.drawPixmap(logo, ownPicture_);
    } else {
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(logo, Qt::AlignCenter, content_.placeholder);
    }
    if (style_.components[6]) {
        p.setPen(QPen(Colour(style_.colours[6]), 1));
        p.setBrush(Qt::NoBrush);
        // Shrunk by one pixel so the 1-pixel outline falls inside the logo area rather than one
        // pixel beyond it.
        p.drawRect(logo.adjusted(0, 0, -1, -1));
    }

    // Grid lines.
    if (style_.components[4]) {
        p.setPen(QPen(Colour(style_.colours[4]), 1));
        for (const Line& l : kGridLines) p.drawLine(PixelsX(l.x1), PixelsY(l.y1), PixelsX(l.x2), PixelsY(l.y2));
    }

    // Picture frames and their pictures, centred.
    for (int i = 0; i < 3; ++i) {
        const QRect frame = Pixels(QRect(kFigureLefts[i], kFigureTop, kFigureSize, kFigureSize));
        if (style_.components[5]) {
            p.setPen(QPen(Colour(style_.colours[5]), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(frame.adjusted(0, 0, -1, -1));
        }
        const QPixmap& picture = content_.figures[i];
        if (!picture.isNull()) {
            // Pictures are drawn at their own size, not scaled: a 33-pixel frame and a 32-pixel
            // picture give an offset of (33 - 32) / 2 = 0; a picture larger than the frame gets a
            // negative offset and spills over it.
            const QSize s = picture.deviceIndependentSize().toSize();
            p.drawPixmap(frame.x() + (frame.width() - s.width()) / 2, frame.y() + (frame.height() - s.height()) / 2,
                         picture);
        }
    }

    // The texts in their class's font and colour.
    for (int i = 0; i < 7; ++i) {
        // Texts are drawn last, so they lie over the grid lines and frames.
        const auto label = static_cast<PreviewText>(i);
        p.setFont(FontOf(label));
        p.setPen(Colour(ColourOf(label)));
        p.drawText(rects_[i], Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, TextOf(label));
    }
}

}  // namespace torqa::options
