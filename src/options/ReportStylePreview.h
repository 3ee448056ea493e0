#pragma once
// The miniature of a report page on the reports tab: logo area, main title,
// title table, topic title, topic table and three picture frames at fixed
// places, styled by the seven report components while they are edited.

#include "options/OptionsModel.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>

namespace torqa::options {

// The style the miniature shows: the components' check marks, colours and the
// three text fonts, as the reports tab holds them.
struct ReportPreviewStyle {
    std::array<bool, kReportRows> components{};
    std::array<std::int32_t, kReportRows> colours{};
    std::array<FontValue, kFontClasses> fonts;  // main title, topic titles, texts
};

// The fixed texts and pictures, filled once when the window loads.
struct ReportPreviewContent {
    QString title;        // the main title's text
    QString topic;        // the topic title's text
    QString text;         // the five texts
    QString placeholder;  // shown in the logo area for an own logo without a picture
    QPixmap standardLogo;
    std::array<QPixmap, 3> figures;  // "CAD1" to "CAD3"
};

// Design places of the miniature, in twips from its top left corner.
inline constexpr int kPreviewWidth = 5655;
inline constexpr int kPreviewHeight = 2295;
inline constexpr QRect kLogoArea{120, 120, 3375, 1215};

// The seven text labels: main title, topic title, and texts 0 to 4.
enum class PreviewText { Title, Topic, Text0, Text1, Text2, Text3, Text4 };

class ReportStylePreview final : public QWidget {
    Q_OBJECT
public:
    explicit ReportStylePreview(QWidget* parent = nullptr);

    // Fixed texts and pictures; each text label keeps its vertical centre line
    // as laid out in `designFont` (in tenths of a twip, a whole number).
    void SetContent(const ReportPreviewContent& content, const QFont& designFont);
    // Restyles the miniature; each text label is put back on its centre line.
    void SetStyle(const ReportPreviewStyle& style);
    // The logo area shows the own logo (or, without a picture, the placeholder) or the standard logo.
    void SetLogo(bool ownLogo, const QPixmap& ownPicture);

    const ReportPreviewStyle& Style() const { return style_; }
    // Where a text label lies now (pixels).
    QRect TextRect(PreviewText label) const;
    // The remembered centre line of a text label, in tenths of a twip.
    int CentreLine(PreviewText label) const { return centres_[static_cast<int>(label)]; }
    bool PlaceholderShown() const { return ownLogo_ && ownPicture_.isNull(); }
    bool OwnLogoShown() const { return ownLogo_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont FontOf(PreviewText label) const;
    QString TextOf(PreviewText label) const;
    std::int32_t ColourOf(PreviewText label) const;
    void PlaceTexts();

    ReportPreviewContent content_;
    ReportPreviewStyle style_;
    bool ownLogo_ = false;
    QPixmap ownPicture_;
    std::array<int, 7> centres_{};
    std::array<QRect, 7> rects_{};
};

}  // namespace torqa::options
