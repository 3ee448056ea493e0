/*
 * Supplies the process-wide services object, the hook slots that the program fills for the options
 * window, the CAD selector and the drive calculation, and the default bodies of the ShellServices
 * members that are not inline. Twips per pixel are kept in the settings record, and a value that
 * is not positive reads as 15. The band and placement helpers copy between the settings record and
 * the model's plain values field by field, so ReadBands followed by WriteBands gives back the same
 * record.
 */
#include "shell/ShellServices.h"

#include "engineering/DriveRecord.h"
#include "engineering/StatusTexts.h"
#include "numeric/Numeric.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace torqa::shell {

namespace {
ShellServices gDefaultServices;
// Never null: SetServices(nullptr) points it back at the default instance.
ShellServices* gServices = &gDefaultServices;
// The hooks stay null until the program installs them, and the getters return that null, so
// callers must check before calling.
CalculateDriveHook gCalculateDrive = nullptr;
ShowOptionsHook gShowOptions = nullptr;
bool gSelectorWindowOpen = false;
ShowCadSelectorHook gShowCadSelector = nullptr;
}  // namespace

// Falls back to 1024 x 768 pixels when there is no primary screen. Each edge is multiplied by its
// axis's twips per pixel and passed through RoundHalfEven, e.g. a width of 1920 pixels at 15 gives
// 28800 twips.
TwipsRect ShellServices::WorkArea() {
    QRect r(0, 0, 1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) r = s->availableGeometry();
    auto tw = [](int px, float tpp) { return static_cast<std::int32_t>(RoundHalfEven(px * double(tpp))); };
    return {tw(r.x(), TwipsPerPixelX()), tw(r.y(), TwipsPerPixelY()), tw(r.width(), TwipsPerPixelX()), tw(r.height(), TwipsPerPixelY())};
}

bool ShellServices::FontAvailable(const QString& family) {
    // The font database is queried on every call, and the match ignores case, so "tahoma" finds
    // "Tahoma".
    const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

QString ShellServices::StatusText(const QString& code) {
    // The code's number is the key in section "sta" and the code itself is the design text; a code
    // that is not numeric converts to 0.
    return Translate(QStringLiteral("sta"), code.toInt(), code);
}

QString ShellServices::StatusIconKey(const QString& code) {
    // Without a calculated drive behind the code every size counts as listed.
    DriveRecord listed;
    listed.AllSizesListed = listed.LengthIsListed = listed.DriverDiameterIsListed = listed.DrivenDiameterIsListed = true;
    return QString::fromStdString(torqa::StatusIconKey(listed, code.toStdString()));
}

ShellServices& Services() { return *gServices; }
void SetServices(ShellServices* services) { gServices = services ? services : &gDefaultServices; }

void SetCalculateDriveHook(CalculateDriveHook hook) { gCalculateDrive = hook; }
CalculateDriveHook GetCalculateDriveHook() { return gCalculateDrive; }

// Returns a reference so that the selector can set and clear the flag in place.
bool& SelectorWindowOpen() { return gSelectorWindowOpen; }
void SetShowOptionsHook(ShowOptionsHook hook) { gShowOptions = hook; }
void SetShowCadSelectorHook(ShowCadSelectorHook hook) { gShowCadSelector = hook; }
ShowCadSelectorHook GetShowCadSelectorHook() { return gShowCadSelector; }
ShowOptionsHook GetShowOptionsHook() { return gShowOptions; }

float TwipsPerPixelX() {
    const float t = core::AppSettings().TwipsPerPixelX;
    // A stored value of zero or less, for example before the screen metrics are read, gives 15.
    return t > 0 ? t : 15.0f;
}
float TwipsPerPixelY() {
    const float t = core::AppSettings().TwipsPerPixelY;
    return t > 0 ? t : 15.0f;
}
void SetTwipsPerPixel(float x, float y) {
    // The fallback is stored as well, so after this call the record holds only positive values.
    core::AppSettings().TwipsPerPixelX = x > 0 ? x : 15.0f;
    core::AppSettings().TwipsPerPixelY = y > 0 ? y : 15.0f;
}

BandSettings ReadBands(const core::Settings& s) {
    BandSettings b;
    b.positions = s.BandPositions;
    b.newRows = s.BandNewRows;
    b.widthsTwips = s.BandWidths;
    b.visible = s.BandVisible;
    b.captions = s.BandCaptions;
    b.iconSizes = s.BandIconSizes;
    return b;
}

void WriteBands(core::Settings& s, const BandSettings& b) {
    s.BandPositions = b.positions;
    s.BandNewRows = b.newRows;
    s.BandWidths = b.widthsTwips;
    s.BandVisible = b.visible;
    s.BandCaptions = b.captions;
    s.BandIconSizes = b.iconSizes;
}

TwipsRect StoredPlacement(const core::Settings& s) {
    // Returns the stored values exactly as they are, with no clamping to the work area.
    return {s.MainWindowLeft, s.MainWindowTop, s.MainWindowWidth, s.MainWindowHeight};
}

void StorePlacement(core::Settings& s, const TwipsRect& p) {
    s.MainWindowLeft = p.left;
    s.MainWindowTop = p.top;
    s.MainWindowWidth = p.width;
    s.MainWindowHeight = p.height;
}

}  // namespace torqa::shell
