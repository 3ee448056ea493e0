/*
 * Builds and queries the page model's control list and measures labels for it. The Add helpers
 * fill a ReportControl and append it to a deque, so the newest control is drawn frontmost. Find
 * and SendToBack locate a control by name and array index. SetCaption stores a label's text and
 * calls FitLabel, which uses ShownText and DeviceFont to size self-sizing labels in twips at
 * screen resolution. ToColour unpacks the stored RGB numbers.
 */
#include "reports/ReportModel.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace torqa::reports {

ReportControl& ReportPageModel::Add(ReportControl control) {
    // push_back on a deque keeps references to existing elements valid, so callers can hold a
    // returned label while adding more controls.
    controls_.push_back(std::move(control));
    return controls_.back();
}

ReportControl& ReportPageModel::AddLabel(const QString& name, int index, const QString& tag, double left, double top,
                                         const QString& caption) {
    ReportControl c;
    c.kind = ControlKind::Label;
    c.name = name;
    c.index = index;
    c.tag = tag;
    c.left = left;
    c.top = top;
    c.caption = caption;
    return Add(std::move(c));
}

ReportControl& ReportPageModel::AddLine(const QString& name, int index, double x1, double y1, double x2, double y2,
                                        const QString& tag) {
    ReportControl c;
    c.kind = ControlKind::Line;
    c.name = name;
    c.index = index;
    c.tag = tag;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    return Add(std::move(c));
}

namespace {
// A control placed by its box: shapes and images.
ReportControl BoxedControl(ControlKind kind, const QString& name, int index, double left, double top, double width,
                           double height) {
    ReportControl c;
    c.kind = kind;
    c.name = name;
    c.index = index;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}
}  // namespace

ReportControl& ReportPageModel::AddShape(const QString& name, int index, double left, double top, double width,
                                         double height) {
    return Add(BoxedControl(ControlKind::Shape, name, index, left, top, width, height));
}

ReportControl& ReportPageModel::AddImage(const QString& name, int index, double left, double top, double width,
                                         double height) {
    ReportControl c = BoxedControl(ControlKind::Image, name, index, left, top, width, height);
    // Images start without a border; shapes keep the default border.
    c.border = false;
    return Add(std::move(c));
}

// A linear search from back to front of the drawing order; with a duplicate name and index, the
// backmost match is returned. Use -1 for a single control.
ReportControl* ReportPageModel::Find(const QString& name, int index) {
    for (ReportControl& c : controls_)
        if (c.index == index && c.name == name) return &c;
    return nullptr;
}

const ReportControl* ReportPageModel::Find(const QString& name, int index) const {
    for (const ReportControl& c : controls_)
        if (c.index == index && c.name == name) return &c;
    return nullptr;
}

void ReportPageModel::SendToBack(const QString& name, int index) {
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&](const ReportControl& c) { return c.index == index && c.name == name; });
    // An absent control, or one already at the back, leaves the list untouched. Erasing from the
    // middle of a deque can invalidate references taken earlier, so find controls again after this
    // call.
    if (it == controls_.end() || it == controls_.begin()) return;
    ReportControl moved = std::move(*it);
    controls_.erase(it);
    controls_.push_front(std::move(moved));
}

QString ShownText(const ReportControl& label) {
    QString text = label.caption;
    // CR LF is replaced first so it becomes one break rather than two; any remaining lone CRs then
    // become LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!label.accessKeys) return text;
    QString shown;
    shown.reserve(text.size());
    // For example, "A&&B&C" shows "A&BC", and a trailing lone "&" is dropped.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += text[i];
    }
    return shown;
}

QFont DeviceFont(const QFont& font, double dotsPerInch) {
    QFont f(font);
    // A font with no positive point size is measured as 8 point. At 96 dpi that is 10.67 pixels,
    // rounded to 11; the result is never below 1.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.0;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * dotsPerInch / 72.0))));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void FitLabel(ReportControl& label, TwipsPerPixel tpp) {
    if (label.kind != ControlKind::Label || !label.autoSize) return;
    // The horizontal twips per pixel set the dpi: 15 gives 96.
    const double dpiX = 1440.0 / tpp.x;
    const QFontMetricsF fm(DeviceFont(label.font, dpiX));
    const QString text = ShownText(label);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (label.wordWrap) {
        const double widthPx = label.width / tpp.x;
        // The 1e6-pixel height leaves room for any amount of wrapped text. The height taken is at
        // least one line, even for empty text.
        const QRectF r = fm.boundingRect(QRectF(0, 0, widthPx, 1e6), Qt::TextWordWrap, text);
        label.height = std::ceil(std::max(r.height(), fm.height())) * tpp.y;
        return;
    }
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    // The width and height are rounded up to whole pixels before turning back into twips. Two
    // lines with a 13.2-pixel font height at 15 twips per pixel give 14 × 2 × 15 = 420 twips.
    label.width = std::ceil(widest) * tpp.x;
    label.height = std::ceil(fm.height()) * lines.size() * tpp.y;
}

void SetCaption(ReportControl& label, const QString& caption, TwipsPerPixel tpp) {
    label.caption = caption;
    FitLabel(label, tpp);
}

QColor ToColour(RgbNumber rgb) {
    // Values below 0 clamp to black and values above kWhite to white. For example, 33023 (255 +
    // 256 × 128) gives red 255, green 128 and blue 0.
    const std::uint32_t v = static_cast<std::uint32_t>(std::clamp<RgbNumber>(rgb, 0, kWhite));
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace torqa::reports
