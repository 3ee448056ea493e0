#pragma once
// Small services every window of Torqa uses when it loads: the main window
// and its measuring label, the interface font, keyboard cues, frame panels,
// slider keys and twips conversions.

#include <QString>
#include <Qt>

class QFont;
class QLabel;
class QObject;
class QSlider;
class QWidget;

namespace torqa::gui {

// The main window registers itself; window translation never sets its caption
// from the language file, and dialogs centre over it.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// The hidden auto-sizing label in the interface font that measures captions
// (the main window registers its own; otherwise a private one is used).
void SetFormStandardLabel(QLabel* label);
QLabel& FormStandardLabel();

// The font face the windows were designed with, and the face preferred for the interface.
struct InterfaceFontNames {
    QString defaultFontName;
    QString preferredFontName;
};
InterfaceFontNames& InterfaceFonts();
// Sets both names at start-up: the default face is the application's font face,
// the preferred face "Tahoma" when it is installed, else the default face.
void InitInterfaceFonts();

// Gives every widget of the window whose font face equals the default face the
// preferred face; other attributes stay. Nothing happens when both faces are
// the same. Names are compared exactly.
void ApplyInterfaceFont(QWidget* window);

// Pixels <-> twips through the current screen's twips per pixel.
int PixelsX(double twips);
int PixelsY(double twips);

// Visual styles: the desktop styles every Qt widget already and the program
// needs no manifest file, so this does nothing. Kept so that start-up runs the
// same steps on every platform.
void EnableVisualStyles();

// Keyboard cues: Qt shows focus frames and access-key underlines as the
// desktop's own setting says, so nothing has to be sent to the window; this
// does nothing. Kept so that each window loads in the same order.
void ShowKeyboardCues(QWidget* window);

// Themed frames: Qt group boxes paint the controls inside them correctly under
// every style, so no panels are needed; nothing is changed. Kept so that each
// window loads in the same order.
void FixThemedFrames(QWidget* window);

// Remaps a pressed key (a Windows virtual-key code) by the slider's orientation
// with core::SliderKeyRemap: on a horizontal slider Up and Down change places,
// as do Page Up and Page Down; on a vertical slider Left and Right change
// places, as do Home and End. Other keys stay.
int SliderKeyRemap(int keyCode, Qt::Orientation orientation);

// Makes a slider act on the remapped keys the way a trackbar acts on them:
// Left/Up one step towards the minimum, Right/Down one step towards the
// maximum, Page Up/Page Down a page, Home the minimum, End the maximum.
// Installed once per slider by the window that owns it.
void InstallSliderKeys(QSlider* slider);

}  // namespace torqa::gui
