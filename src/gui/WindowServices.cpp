#include "gui/WindowServices.h"

#include "core/SystemFacts.h"
#include "numeric/Numeric.h"
#include "platform/ScreenFacts.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace torqa::gui {

namespace {

QPointer<QWidget> gMainWindow;
QPointer<QLabel> gFormLabel;
std::unique_ptr<QLabel> gPrivateFormLabel;

InterfaceFontNames& FontNames() {
    static InterfaceFontNames names;
    return names;
}

}  // namespace

void SetMainWindow(QWidget* window) { gMainWindow = window; }
QWidget* MainWindow() { return gMainWindow.data(); }

void SetFormStandardLabel(QLabel* label) { gFormLabel = label; }

QLabel& FormStandardLabel() {
    if (gFormLabel) return *gFormLabel;
    if (!gPrivateFormLabel) {
        gPrivateFormLabel = std::make_unique<QLabel>();
        gPrivateFormLabel->setTextFormat(Qt::PlainText);
        gPrivateFormLabel->setWordWrap(false);
        gPrivateFormLabel->hide();
    }
    // The private label follows the interface font.
    QFont font = QApplication::font();
    const QString& preferred = FontNames().preferredFontName;
    if (!preferred.isEmpty()) font.setFamily(preferred);
    gPrivateFormLabel->setFont(font);
    return *gPrivateFormLabel;
}

InterfaceFontNames& InterfaceFonts() { return FontNames(); }

void InitInterfaceFonts() {
    InterfaceFontNames& names = FontNames();
    names.defaultFontName = QApplication::font().family();
    const QString tahoma = QStringLiteral("Tahoma");
    names.preferredFontName = QFontDatabase::families().contains(tahoma) ? tahoma : names.defaultFontName;
}

void ApplyInterfaceFont(QWidget* window) {
    if (!window) return;
    const InterfaceFontNames& names = FontNames();
    if (names.preferredFontName == names.defaultFontName) return;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->font().family() != names.defaultFontName) continue;
        QFont f = w->font();
        f.setFamily(names.preferredFontName);
        w->setFont(f);
    }
}

int PixelsX(double twips) {
    return static_cast<int>(RoundHalfEven(twips / platform::TwipsPerPixelX()));
}

int PixelsY(double twips) {
    return static_cast<int>(RoundHalfEven(twips / platform::TwipsPerPixelY()));
}

void EnableVisualStyles() {
    // Nothing to do: Qt has given every widget the desktop's style when the
    // application object was made; there is no manifest file to check and no
    // common-control library to initialise.
}

void ShowKeyboardCues(QWidget*) {
    // Nothing to do: Qt draws focus frames and access-key underlines as the
    // desktop's own setting says, from the first paint on; there is no hidden
    // state to clear.
}

void FixThemedFrames(QWidget*) {
    // Nothing to do: group boxes draw their children correctly under every Qt style.
}

int SliderKeyRemap(int keyCode, Qt::Orientation orientation) {
    if (keyCode < INT16_MIN || keyCode > INT16_MAX) return keyCode;  // no virtual-key code
    return core::SliderKeyRemap(static_cast<std::int16_t>(keyCode),
                                orientation == Qt::Horizontal ? core::kSliderHorizontal : core::kSliderVertical);
}

namespace {

using core::kKeyDown;
using core::kKeyEnd;
using core::kKeyHome;
using core::kKeyLeft;
using core::kKeyPageDown;
using core::kKeyPageUp;
using core::kKeyRight;
using core::kKeyUp;

int VirtualKeyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_PageUp: return kKeyPageUp;
        case Qt::Key_PageDown: return kKeyPageDown;
        case Qt::Key_End: return kKeyEnd;
        case Qt::Key_Home: return kKeyHome;
        case Qt::Key_Left: return kKeyLeft;
        case Qt::Key_Up: return kKeyUp;
        case Qt::Key_Right: return kKeyRight;
        case Qt::Key_Down: return kKeyDown;
        default: return 0;
    }
}

// Applies the trackbar's reaction to a (remapped) key to a Qt slider.
class SliderKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* slider = qobject_cast<QAbstractSlider*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!slider || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
        const int vk = VirtualKeyOf(key->key());
        if (vk == 0) return false;
        switch (SliderKeyRemap(vk, slider->orientation())) {
            case kKeyLeft:
            case kKeyUp: slider->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
            case kKeyRight:
            case kKeyDown: slider->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
            case kKeyPageUp: slider->triggerAction(QAbstractSlider::SliderPageStepSub); break;
            case kKeyPageDown: slider->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
            case kKeyHome: slider->triggerAction(QAbstractSlider::SliderToMinimum); break;
            case kKeyEnd: slider->triggerAction(QAbstractSlider::SliderToMaximum); break;
            default: return false;
        }
        return true;
    }
};

}  // namespace

void InstallSliderKeys(QSlider* slider) {
    if (!slider) return;
    // A trackbar shows its minimum at the top when vertical; so do Torqa's sliders,
    // so that the thumb moves the way the keys say.
    if (slider->orientation() == Qt::Vertical) slider->setInvertedAppearance(true);
    slider->installEventFilter(new SliderKeyFilter(slider));
}

}  // namespace torqa::gui
