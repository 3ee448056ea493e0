#pragma once
// The scale-mode menus of the selector's sliders as data: which items are
// checked and enabled, and where each menu opens.
//
// Beside each slider a picture button opens a popup menu. The length and
// diameter menus hold a list array (standard, commercial), a Renard array
// (R5..R80) and an interval array (five steps); item j of them selects the
// mode 10 + j, 20 + j, 30 + j. The angle menu holds "Ângulo Padrão" and the
// interval array. The profile menu has one item, always checked.

#include "selector/SliderScales.h"

#include <QPoint>
#include <QRect>

#include <array>

namespace torqa::selector {

struct MenuItemState {
    bool checked = false;
    bool enabled = true;
};

struct ValueScaleMenu {
    std::array<MenuItemState, 2> list;
    std::array<MenuItemState, 5> renard;
    std::array<MenuItemState, 5> interval;

    // Item j (1-based) of the array of a kind; nullptr when there is none.
    MenuItemState* Item(ScaleKind kind, int index);
    const MenuItemState* Item(ScaleKind kind, int index) const;
    // Puts the checks on the item of a mode, every other item unchecked.
    void CheckMode(int mode);
    // The mode of the checked item; 0 when none is checked.
    int CheckedMode() const;
};

struct AngleScaleMenu {
    MenuItemState standardAngle;  // "Ângulo Padrão"
    std::array<MenuItemState, 5> interval;
    void CheckMode(int mode);
    int CheckedMode() const;
};

// The geometry a menu's opening point derives from, in the window's client
// coordinates for the strips (picture boxes) and in the strip's coordinates
// for the sliders and buttons inside them.
struct StripGeometry {
    QRect pictureVV;  // strip across the top: SliderVV, SliderCC, ImageCC
    QRect sliderVV;
    QRect imageCC;
    QRect pictureD1;  // strip on the left
    QRect sliderD1;
    QRect pictureD2;  // strip on the right
    QRect sliderD2;
    QRect pictureAA;  // strip below the drawing
    QRect imageAA;
};

// Which edge of the menu is placed at the point's x.
enum class MenuAlignment { LeftEdge, RightEdge };

struct MenuAnchor {
    QPoint point;
    MenuAlignment alignment = MenuAlignment::LeftEdge;
};

// The opening point of the scale menu of a slider:
//   profile  left edge at  left(VV) + left(SliderVV),     y top(VV)
//   length   right edge at left(VV) + left(ImageCC),      y top(VV)
//   driver   left edge at  left(D1),                      y top(D1) + top(SliderD1)
//   driven   right edge at left(D2) + width(D2),          y top(D2) + top(SliderD2)
//   angle    right edge at left(AA) + left(ImageAA),      y top(AA) + height(AA)
MenuAnchor ScaleMenuAnchor(SliderId slider, const StripGeometry& geometry);

// The top-left corner of a menu of the given width opened at an anchor.
QPoint MenuTopLeft(const MenuAnchor& anchor, int menuWidth);

}  // namespace torqa::selector
