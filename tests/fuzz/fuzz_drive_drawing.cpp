// libFuzzer target over the drive drawing. A drive record whose values come
// from the fuzzer's bytes is drawn on a small image, with every hit region
// asked for: whatever the values, the drawing must end (in bounded time and
// memory: the run's time and memory limits), paint only inside its image (the
// address checks) and give regions that lie within the surface.
//
// The input: one byte of settings, then any number of changes of nine bytes
// each, applied to a computed drive (15 kW at 1450 rpm, classical belts):
//   settings: bit 0 lighting, bit 1 the tensioning view, bit 2 status icons,
//             bit 3 every text of the drawing shown, bits 4-5 the surface size
//             (160 x 120, 64 x 48, 1 x 1, 400 x 30);
//   change:   one byte choosing a field of the record (counted in record
//             order, modulo the number of fields), eight bytes of value: a
//             number takes them as a double (a value that is not finite
//             becomes the largest finite one of its sign, or 0), a coded
//             field their first two as a 16-bit integer (in or out of its
//             range), a flag the lowest bit, a text the bytes up to a zero.

#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/DrawDrive.h"
#include "drawing/ImageSurface.h"
#include "drawing/Regions.h"
#include "engineering/CalculationChain.h"
#include "engineering/ChainTestItems.h"
#include "engineering/DriveRecord.h"

#include <QGuiApplication>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

using namespace torqa;
using namespace torqa::drawing;

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "drive drawing: %s\n", what);
    std::abort();
}

const DriveRecord& TypicalDrive() {
    static const DriveRecord record = [] {
        MemoryItemSource source({testing::ClassicalItem()});
        DriveRecord r;
        CalculateDrive(r, source, 1);
        return r;
    }();
    return record;
}

std::size_t FieldCount() {
    static const std::size_t count = [] {
        std::size_t n = 0;
        DriveRecord r;
        ForEachDriveRecordField(r, [&](std::string_view, auto&) { ++n; });
        return n;
    }();
    return count;
}

double FiniteDouble(const std::uint8_t* bytes) {
    double v;
    std::memcpy(&v, bytes, sizeof v);
    if (std::isnan(v)) return 0;
    if (std::isinf(v)) return std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

void Change(DriveRecord& record, std::size_t field, const std::uint8_t* bytes) {
    std::size_t index = 0;
    ForEachDriveRecordField(record, [&](std::string_view, auto& value) {
        if (index++ != field) return;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, double>) {
            value = FiniteDouble(bytes);
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
            std::uint16_t u = 0;
            std::memcpy(&u, bytes, sizeof u);
            value = static_cast<std::int16_t>(u);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = (bytes[0] & 1) != 0;
        } else {
            value = std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), 8));
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The font library keeps its configuration until the process ends without
// freeing it; that is not the drawing's leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "fuzz_drive_drawing";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    core::Settings& s = core::AppSettings();
    s.TwipsPerPixelX = s.TwipsPerPixelY = 15;
    s.CadFonteNome = QStringLiteral("DejaVu Sans");
    s.CadFonteTamanho = 8;
    s.CadLinhas = core::kDefaultCadLinhas;
    s.CadCorpos = core::kDefaultCadCorpos;
    s.CadTextos = core::kDefaultCadTextos;
    SetDrawingYield([] {});
    TypicalDrive();
    // The font system keeps what it loads the first time a text is drawn; it
    // is loaded here, before the inputs, so that it is not taken for a leak.
    for (std::uint8_t settings : {0x0F, 0x0D, 0x1F, 0x3F}) LLVMFuzzerTestOneInput(&settings, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t settings = data[0];
    core::Settings& s = core::AppSettings();
    s.CadLuz = (settings & 1) != 0;
    TensioningDrawingMode() = (settings & 2) != 0;
    s.CadAvisos = (settings & 4) != 0 ? QStringLiteral("12") : QStringLiteral("02");
    s.CadTermos = (settings & 8) != 0 ? QString(39, QLatin1Char('1')) : core::kDefaultCadTermos;
    static constexpr std::array<std::array<int, 2>, 4> kSizes = {{{160, 120}, {64, 48}, {1, 1}, {400, 30}}};
    const auto& surfaceSize = kSizes[(settings >> 4) & 3];

    DriveRecord record = TypicalDrive();
    for (std::size_t at = 1; at + 9 <= size; at += 9) Change(record, data[at] % FieldCount(), data + at + 1);

    ImageSurface surface(surfaceSize[0], surfaceSize[1]);
    ImageTextMeasurer label;
    ApplyCadStyle(surface, label);
    std::array<QRegion, 14> held;
    DrawingRegions regions;
    RegionSlot* fields[] = {&regions.BeltProfileRegion,      &regions.FirstSpanRegion,
                           &regions.SecondSpanRegion,       &regions.DriverPulleyRegion,
                           &regions.DrivenPulleyRegion,     &regions.IdlerPulleyRegion,
                           &regions.DriverShaftRegion,      &regions.DrivenShaftRegion,
                           &regions.IdlerShaftRegion,       &regions.GaugeRegion,
                           &regions.DriverStatusIconRegion, &regions.DrivenStatusIconRegion,
                           &regions.LengthStatusIconRegion, &regions.ProfileStatusIconRegion};
    for (std::size_t i = 0; i < held.size(); ++i) *fields[i] = &held[i];
    DrawDrive(surface, label, record, regions);

    if (DrawingBusyFlag()) Fail("the busy flag stayed set");
    if (surface.Image().size() != QSize(surfaceSize[0], surfaceSize[1])) Fail("the image changed its size");
    const QRect bounds = RegionBounds(surface);
    for (const QRegion& r : held)
        if (!r.isEmpty() && !bounds.contains(r.boundingRect())) Fail("a hit region reaches beyond the surface");
    return 0;
}
