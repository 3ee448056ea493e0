// Menu checks and opening points of the scale-mode menus.

#include "selector/ScaleMenus.h"

#include <utility>

namespace torqa::selector {

// The non-const overload calls the const lookup and casts const away from its result. This is
// sound because the object reached through this overload is itself non-const.
MenuItemState* ValueScaleMenu::Item(ScaleKind kind, int index) {
    return const_cast<MenuItemState*>(std::as_const(*this).Item(kind, index));
}

const MenuItemState* ValueScaleMenu::Item(ScaleKind kind, int index) const {
    // Indices are 1-based, and an index of 0 or below gives nullptr. For example, Item(Renard, 1)
    // returns renard[0], Item(Renard, 5) returns renard[4], and Item(Renard, 6) returns nullptr.
    if (index < 1) return nullptr;
    const auto i = static_cast<std::size_t>(index - 1);
    switch (kind) {
        case ScaleKind::List: return i < list.size() ? &list[i] : nullptr;
        case ScaleKind::Renard: return i < renard.size() ? &renard[i] : nullptr;
        case ScaleKind::Interval: return i < interval.size() ? &interval[i] : nullptr;
    }
    // Reached only for a ScaleKind value outside the three cases above.
    return nullptr;
}

void ValueScaleMenu::CheckMode(int mode) {
    // Every item of all three arrays is assigned, so an item not named by the mode's checks is
    // cleared rather than left as it was.
    const ScaleMenuChecks checks = ChecksForMode(mode);
    for (std::size_t i = 0; i < list.size(); ++i) list[i].checked = checks.list[i];
    for (std::size_t i = 0; i < renard.size(); ++i) renard[i].checked = checks.renard[i];
    for (std::size_t i = 0; i < interval.size(); ++i) interval[i].checked = checks.interval[i];
}

// Scans the list items first, then Renard, then interval, and returns the first checked item as
// its array's base plus its 1-based position. List item 2 gives 12 and interval item 1 gives 31.
// When several items are checked, the earliest in this order wins.
int ValueScaleMenu::CheckedMode() const {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].checked) return 11 + static_cast<int>(i);
    for (std::size_t i = 0; i < renard.size(); ++i)
        if (renard[i].checked) return 21 + static_cast<int>(i);
    for (std::size_t i = 0; i < interval.size(); ++i)
        if (interval[i].checked) return 31 + static_cast<int>(i);
    return 0;
}

void AngleScaleMenu::CheckMode(int mode) {
    // Item i is checked exactly when 31 + i equals the mode. Mode 33 checks the third item only,
    // and any mode outside 31..35 clears all five. standardAngle is not touched.
    for (std::size_t i = 0; i < interval.size(); ++i) interval[i].checked = (31 + static_cast<int>(i) == mode);
}

// Only the interval array is scanned, so a checked standardAngle still yields 0.
int AngleScaleMenu::CheckedMode() const {
    for (std::size_t i = 0; i < interval.size(); ++i)
        if (interval[i].checked) return 31 + static_cast<int>(i);
    return 0;
}

// Each point adds an inner control's offset to its strip's position in window coordinates. For
// example, with pictureVV.left 100, pictureVV.top 40 and sliderVV.left 20, the profile menu opens
// at (120, 40) with its left edge there.
MenuAnchor ScaleMenuAnchor(SliderId slider, const StripGeometry& g) {
    switch (slider) {
        case SliderId::Profile:
            return {QPoint(g.pictureVV.left() + g.sliderVV.left(), g.pictureVV.top()), MenuAlignment::LeftEdge};
        case SliderId::Length:
            return {QPoint(g.pictureVV.left() + g.imageCC.left(), g.pictureVV.top()), MenuAlignment::RightEdge};
        case SliderId::DriverDiameter:
            return {QPoint(g.pictureD1.left(), g.pictureD1.top() + g.sliderD1.top()), MenuAlignment::LeftEdge};
        case SliderId::DrivenDiameter:
            return {QPoint(g.pictureD2.left() + g.pictureD2.width(), g.pictureD2.top() + g.sliderD2.top()),
                    MenuAlignment::RightEdge};
        case SliderId::Angle:
            return {QPoint(g.pictureAA.left() + g.imageAA.left(), g.pictureAA.top() + g.pictureAA.height()),
                    MenuAlignment::RightEdge};
    }
    // Any SliderId outside the listed cases gets a default anchor: a null point with left-edge
    // alignment.
    return {};
}

QPoint MenuTopLeft(const MenuAnchor& anchor, int menuWidth) {
    // Right-edge alignment moves the corner left by the menu width so that the menu ends at the
    // anchor. An anchor x of 500 with width 180 gives x 320, and y is unchanged.
    if (anchor.alignment == MenuAlignment::RightEdge) return {anchor.point.x() - menuWidth, anchor.point.y()};
    return anchor.point;
}

}  // namespace torqa::selector
