// Every table cell of the four item pages, in English and Portuguese, with the
// longest texts it can hold: the longest texts of the language files for every
// choice of a drive item and of the units, and the longest texts the sheets
// accept. The pages are painted as the screen, the preview and the printer
// paint them, and every text drawn is recorded: no value is cut, and none runs
// over its cell.
#include "ReportsTestSupport.h"

#include "../drawing/DriveSamples.h"

#include "engineering/DriveRecord.h"
#include "engineering/EquipmentCatalogue.h"
#include "gui/LanguageTexts.h"
#include "reports/DrawingPage.h"
#include "reports/ItemPage.h"
#include "reports/ReportPainter.h"
#include "reports/ReportStyle.h"
#include "shell/ReportPage.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <algorithm>
#include <map>

using namespace torqa;
using namespace torqa::reports;

namespace {

// The texts of the language file in use, each read once.
class CachedLanguage final : public gui::TextSource {
public:
    CachedLanguage() { gui::SetTextSource(this); }
    ~CachedLanguage() override { gui::SetTextSource(nullptr); }
    QString Translate(const QString& section, const QString& key, const QString& replaced, bool strip) override {
        const QString id = section + QLatin1Char('/') + key + (strip ? QStringLiteral("/&") : QString());
        auto it = cache_.find(id);
        if (it == cache_.end()) it = cache_.insert(id, gui::TranslateFromLanguageFile(section, key, replaced, strip));
        return *it;
    }

private:
    QHash<QString, QString> cache_;
    torqa::testing::EngineTextsThrough engine_{*this};
};

// A text as a painter draws it: the text, and where it lies on the device.
struct DrawnText {
    QString text;
    QRectF box;     // device pixels: from the pen position across the text's advance
    double scale;   // across: 1 at full width, below 1 when condensed
};

// A paint device that draws nothing and records every text drawn on it.
class TextRecorder final : public QPaintDevice {
public:
    TextRecorder(QSize pixels, double dotsPerInch) : pixels_(pixels), dpi_(dotsPerInch) {}
    ~TextRecorder() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& Texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return pixels_.width();
        case PdmHeight: return pixels_.height();
        case PdmWidthMM: return int(pixels_.width() * 25.4 / dpi_);
        case PdmHeightMM: return int(pixels_.height() * 25.4 / dpi_);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return int(dpi_);
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QFontMetricsF fm(item.font());
            const QRectF logical(p.x(), p.y() - fm.ascent(), item.width(), fm.height());
            texts.push_back({item.text(), transform_.mapRect(logical), transform_.m11()});
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        Type type() const override { return QPaintEngine::User; }

        std::vector<DrawnText> texts;

    private:
        QTransform transform_;
    };

    QSize pixels_;
    double dpi_;
    mutable Engine engine_;
};

// A drive item with its display texts made for the language in use, and the unit
// and digit settings it is shown with.
struct Variant {
    DriveRecord record;
    QString units = core::kDefaultUnidadesMedida;
    QString digits = core::kDefaultAlgarismosSig;
};

// The unit setting that chooses unit n of every quantity that has it, and the
// last unit of the others (their numbers of units are "2236292474").
QString UnitChoice(int n) {
    QString units;
    for (QChar most : QStringLiteral("2236292474")) units += QString::number(std::min(n, most.digitValue()));
    return units;
}

// Every choice of the coded fields that gives a text of the language files: the
// belt families with their edges, grooves and pulley arrangements; the tensioner
// pulley and tensioning device; the keys, load classes, start types, ventilation and
// all pollutants; the motor types and every machine of the catalogue; and every
// unit of every quantity.
std::vector<Variant> LanguageVariants(const DriveRecord& base) {
    std::vector<Variant> variants;
    auto add = [&](const std::function<void(DriveRecord&)>& set, const QString& units = core::kDefaultUnidadesMedida) {
        Variant v{base, units};
        set(v.record);
        BuildDisplayTexts(v.record);
        variants.push_back(v);
    };
    for (int institution = 1; institution <= 3; ++institution)
        for (int norm = 1; norm <= 3; ++norm)
            for (int edge = 1; edge <= 2; ++edge)
                for (int groove = 1; groove <= 2; ++groove)
                    for (int arrangement = 1; arrangement <= 3; ++arrangement)
                        add([&](DriveRecord& r) {
                            r.BeltInstitution = std::int16_t(institution);
                            r.BeltNorm = std::int16_t(norm);
                            r.BeltEdge = std::int16_t(edge);
                            r.GrooveVariant = std::int16_t(groove);
                            r.PulleyArrangement = std::int16_t(arrangement);
                        });
    for (int idler = 1; idler <= 5; ++idler)
        for (int position = 1; position <= 3; ++position)
            for (int direction = 1; direction <= 4; ++direction)
                add([&](DriveRecord& r) {
                    r.IdlerPosition = std::int16_t(idler);
                    r.TakeUpPosition = std::int16_t(position);
                    r.TakeUpDirection = std::int16_t(direction);
                });
    for (int k = 0; k <= 4; ++k)
        add([&](DriveRecord& r) {
            r.DriverKeyStandard = r.DrivenKeyStandard = std::int16_t(std::min(k, 3));
            r.DriverLoadClass = r.DrivenLoadClass = std::int16_t(std::max(k, 1));
            r.StartType = std::int16_t(1 + k % 3);
            r.Ventilation = std::int16_t(std::max(k, 1));
            r.Pollutants = k == 0 ? "00000000" : "11111111";
        });
    for (int type = 1; type <= 11; ++type)
        add([&](DriveRecord& r) {
            r.DriverFromCatalogue = true;
            r.DriverTypeIndex = std::int16_t(type);
        });
    for (int application = 1; application <= kEquipmentApplicationCount; ++application)
        for (int type = 1; type <= EquipmentTypeCount(application); ++type)
            add([&](DriveRecord& r) {
                r.DrivenFromCatalogue = true;
                r.DrivenApplicationIndex = std::int16_t(application);
                r.DrivenTypeIndex = std::int16_t(type);
            });
    for (int n = 1; n <= 9; ++n) {
        const QString units = UnitChoice(n);
        for (int idler : {1, 3})
            for (int institution : {1, 3})
                add(
                    [&](DriveRecord& r) {
                        r.IdlerPosition = std::int16_t(idler);
                        r.TakeUpPosition = 2;
                        r.BeltInstitution = std::int16_t(institution);
                        r.DriverKeyStandard = 3;
                        r.DrivenKeyStandard = 1;
                    },
                    units);
    }
    return variants;
}

// The longest texts the sheets accept, of letters of average width: the tag (25
// characters), the motor's type and features and the driven machine's application
// and type (50 each, typed rather than chosen from the catalogue); and every
// quantity with nine significant digits in every unit.
std::vector<Variant> TypedVariants(const DriveRecord& base) {
    std::vector<Variant> variants;
    for (int n = 1; n <= 9; ++n) {
        const QString units = UnitChoice(n);
        for (int institution : {1, 2, 3}) {
            Variant v{base, units, QStringLiteral("9999999999")};
            DriveRecord& r = v.record;
            r.BeltInstitution = std::int16_t(institution);
            r.BeltNorm = 1;
            r.IdlerPosition = 3;
            r.TakeUpPosition = 2;
            r.DriverKeyStandard = 3;
            r.DrivenKeyStandard = 2;
            r.DriverFromCatalogue = false;
            r.DrivenFromCatalogue = false;
            BuildDisplayTexts(r);
            r.DriverTypeText = r.DriverModel = r.DrivenApplicationText = r.DrivenTypeText = std::string(50, 'n');
            r.ItemTag = std::string(25, 'n');
            variants.push_back(v);
        }
    }
    return variants;
}

project::ProjectInfo TypedProject() {
    project::ProjectInfo info;
    info.From = info.To = info.Title = QString(50, QLatin1Char('n'));
    info.ID = info.Revision = QString(25, QLatin1Char('n'));
    info.Date = 46000;
    return info;
}

class ReportCells : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        torqa::testing::ResetReportSettings(core::AppSettings());
        SetDriveDrawerForTesting([](drawing::Surface&, drawing::TextMeasurer&, const DriveRecord&) {});
    }
    void TearDown() override {
        SetDriveDrawerForTesting({});
        torqa::testing::ResetReportSettings(core::AppSettings());
    }

    // An item page as it loads and styles itself, without a window.
    ReportPageModel StyledPage(int index) {
        ReportPageModel page;
        ItemPageTable(index).build(page);
        PrepareReportLabels(page, host.tpp);
        StyleEnvironment env;
        for (int c = 1; c <= 3; ++c) env.defaultFonts[c - 1] = host.fonts[c - 1];
        env.currentItemNumber = 1;
        env.fontInstalled = [this](const QString& f) { return host.FontInstalled(f); };
        env.tpp = host.tpp;
        ApplyReportStyle(page, core::AppSettings(), env);
        return page;
    }

    // Fills the page with every variant in turn and leaves each cell with the
    // widest text any of them gave it (measured as the screen sets it).
    void FillWithWidestTexts(int index, ReportPageModel& page, std::vector<Variant> variants,
                             const project::ProjectInfo& info) {
        core::Settings& s = core::AppSettings();
        std::map<std::pair<QString, int>, std::pair<double, QString>> widest;
        const ItemPageSpec spec = ItemPageTable(index);
        for (Variant& v : variants) {
            s.UnidadesMedida = v.units;
            s.AlgarismosSig = v.digits;
            v.record.CalculationComplete = true;
            FillContext c{page, v.record, info, 2, 3, true, host.tpp, &host};
            for (const SectionFiller& fill : spec.fillers) fill(c);
            for (const ReportControl& l : page.Controls()) {
                if (l.kind != ControlKind::Label || l.cellRight <= 0) continue;
                const double width = QFontMetricsF(DeviceFont(l.font, 96)).horizontalAdvance(ShownText(l));
                auto& w = widest[{l.name, l.index}];
                if (width > w.first) w = {width, l.caption};
            }
        }
        s.UnidadesMedida = core::kDefaultUnidadesMedida;
        s.AlgarismosSig = core::kDefaultAlgarismosSig;
        for (ReportControl& l : page.Controls())
            if (auto it = widest.find({l.name, l.index}); it != widest.end()) SetCaption(l, it->second.second, host.tpp);
    }

    // Paints the page at a resolution and checks every cell: the whole of its text
    // is drawn, inside the cell, at a scale across of at least `minimumScale`.
    void ExpectWholeTextsInsideTheirCells(const ReportPageModel& page, double dpi, double minimumScale,
                                          const std::string& where) {
        TextRecorder device(QSize(TwipsToDevice(page.width, dpi), TwipsToDevice(page.height, dpi)), dpi);
        {
            QPainter painter(&device);
            PaintReportPage(page, painter, PageGeometry{dpi, dpi, {0, 0}});
        }
        // Each text drawn belongs to the cell whose label starts nearest to its left on its line.
        std::map<const ReportControl*, std::vector<DrawnText>> byLabel;
        for (const DrawnText& t : device.Texts()) {
            const ReportControl* owner = nullptr;
            for (const ReportControl& l : page.Controls()) {
                if (l.kind != ControlKind::Label || !l.visible) continue;
                const double top = TwipsToDevice(l.top, dpi), bottom = TwipsToDevice(l.top + l.height, dpi);
                const double left = TwipsToDevice(l.left, dpi);
                const double y = t.box.center().y();
                if (y < top - 1 || y > bottom + 1 || left > t.box.left() + 1) continue;
                if (!owner || l.left > owner->left) owner = &l;
            }
            if (owner) byLabel[owner].push_back(t);
        }
        int cells = 0;
        for (const ReportControl& l : page.Controls()) {
            if (l.kind != ControlKind::Label || l.cellRight <= 0 || !l.visible || ShownText(l).isEmpty()) continue;
            ++cells;
            std::vector<DrawnText> parts = byLabel[&l];
            std::sort(parts.begin(), parts.end(),
                      [](const DrawnText& a, const DrawnText& b) { return a.box.left() < b.box.left(); });
            QString drawn;
            double right = 0, scale = 1;
            for (const DrawnText& t : parts) {
                drawn += t.text;
                right = std::max(right, t.box.right());
                scale = std::min(scale, t.scale);
            }
            const std::string cell = where + " " + l.name.toStdString() + "(" + std::to_string(l.index) + ") at " +
                                     std::to_string(int(dpi)) + " dpi";
            EXPECT_EQ(drawn, ShownText(l)) << cell;
            EXPECT_LE(right, TwipsToDevice(l.cellRight, dpi) + 0.5) << cell << ": " << ShownText(l).toStdString();
            EXPECT_GE(scale, minimumScale) << cell << ": " << ShownText(l).toStdString();
        }
        EXPECT_GT(cells, 20) << where;
    }

    torqa::testing::RecordingHost host;
};

const int kItemPages[] = {shell::kDados, shell::kDrive, shell::kPolias, shell::kMontagem};

// The texts of the language files, with the numbers as the default settings
// show them, fit their cells at full width on the screen, and stay whole in
// print; the header and the tag hold a project's and an item's usual texts.
TEST_F(ReportCells, TheLongestTextsOfTheLanguageFilesFitTheirCells) {
    for (const char* file : {"English.lng", "Portugues.lng"}) {
        torqa::testing::LanguageInUse language{QString::fromLatin1(file)};
        CachedLanguage texts;
        DriveRecord base = drawing::testing::ComputedDrive(torqa::testing::ClassicalItem());
        base.ItemTag = "Fan FN-101";
        project::ProjectInfo info;
        info.From = QStringLiteral("Kelvo Engineering");
        info.To = QStringLiteral("Plant maintenance");
        info.Title = QStringLiteral("Kelvo Torqa sample project");
        info.ID = QStringLiteral("KT-0001");
        info.Revision = QStringLiteral("A");
        info.Date = 46000;
        const std::vector<Variant> variants = LanguageVariants(base);
        for (int index : kItemPages) {
            ReportPageModel page = StyledPage(index);
            FillWithWidestTexts(index, page, variants, info);
            const std::string where = std::string(file) + " page " + std::to_string(index);
            ExpectWholeTextsInsideTheirCells(page, 96, 1.0, where);
            ExpectWholeTextsInsideTheirCells(page, 600, 0.97, where);
        }
    }
}

// The longest texts a user can type, and numbers with nine significant digits,
// are drawn whole inside their cells, condensed across where they must be but
// never below 60 % of their width, on the screen and in print.
TEST_F(ReportCells, TheLongestTypedTextsAreDrawnWholeInsideTheirCells) {
    for (const char* file : {"English.lng", "Portugues.lng"}) {
        torqa::testing::LanguageInUse language{QString::fromLatin1(file)};
        CachedLanguage texts;
        const DriveRecord base = drawing::testing::ComputedDrive(torqa::testing::ClassicalItem());
        const std::vector<Variant> variants = TypedVariants(base);
        for (int index : kItemPages) {
            ReportPageModel page = StyledPage(index);
            FillWithWidestTexts(index, page, variants, TypedProject());
            const std::string where = std::string(file) + " page " + std::to_string(index);
            for (double dpi : {96.0, 600.0}) ExpectWholeTextsInsideTheirCells(page, dpi, 0.6, where);
            // For a person to look at.
            RenderReportPage(page, 96).save(torqa::testing::ScreenshotFolder() +
                                            QStringLiteral("/report-cells-longest-%1-%2.png")
                                                .arg(QString::fromLatin1(file).section(QLatin1Char('.'), 0, 0))
                                                .arg(index));
        }
    }
}

}  // namespace
