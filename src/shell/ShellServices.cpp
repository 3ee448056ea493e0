#include "shell/ShellServices.h"

#include "numeric/Numeric.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace torqa::shell {

namespace {
ShellServices gDefaultServices;
ShellServices* gServices = &gDefaultServices;
CalculateDriveHook gCalculateDrive = nullptr;
float gTppX = 15.0f;
float gTppY = 15.0f;
}  // namespace

TwipsRect ShellServices::WorkArea() {
    QRect r(0, 0, 1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) r = s->availableGeometry();
    auto tw = [](int px, float tpp) { return static_cast<std::int32_t>(RoundHalfEven(px * double(tpp))); };
    return {tw(r.x(), gTppX), tw(r.y(), gTppY), tw(r.width(), gTppX), tw(r.height(), gTppY)};
}

bool ShellServices::FontAvailable(const QString& family) {
    const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

QString ShellServices::StatusText(const QString& code) {
    return Translate(QStringLiteral("sta"), code.toInt(), code);
}

QString ShellServices::StatusIconKey(const QString& code) {
    if (code.size() < 2) return {};
    switch (code.at(1).toLatin1()) {
    case '1': return code.startsWith(QLatin1Char('1')) ? QStringLiteral("Informação") : QStringLiteral("OK");
    case '2': return QStringLiteral("Exclamação");
    case '3': return QStringLiteral("Erro");
    default: return {};
    }
}

ShellServices& Services() { return *gServices; }
void SetServices(ShellServices* services) { gServices = services ? services : &gDefaultServices; }

void SetCalculateDriveHook(CalculateDriveHook hook) { gCalculateDrive = hook; }
CalculateDriveHook GetCalculateDriveHook() { return gCalculateDrive; }

float TwipsPerPixelX() { return gTppX; }
float TwipsPerPixelY() { return gTppY; }
void SetTwipsPerPixel(float x, float y) {
    gTppX = x > 0 ? x : 15.0f;
    gTppY = y > 0 ? y : 15.0f;
}

}  // namespace torqa::shell
