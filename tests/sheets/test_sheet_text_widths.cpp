// Every combo, label, check box and frame title of the input sheets shows its
// longest text whole, in both languages, measured with the font in use: a
// drop-down list is as wide as its widest entry needs, and a caption fits its
// own width, lies inside its frame and is not covered by a control beside it.

#include "SheetsTestSupport.h"

#include "engineering/EquipmentCatalogue.h"
#include "sheets/DriveSheetRules.h"
#include "sheets/FichaEntrada.h"
#include "sheets/FichaProjeto.h"
#include "sheets/HistoryField.h"
#include "sheets/InputSheet.h"
#include "sheets/motor/FichaMotor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <cstdlib>

namespace torqa::sheets::testing {
namespace {

using C = DriveSheetControls::Choice;

// The width a frame needs to show its title whole.
int GroupBoxWidthFor(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame->alignment();
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    return label.left() + frame->fontMetrics().horizontalAdvance(frame->title());
}

bool Shown(const QWidget* w, const QWidget* window) { return w->isVisibleTo(window) && w->width() > 0; }

// True when the caption as drawn reaches its last pixel column: a glyph whose
// ink passes its advance is then cut, although the metrics say the text fits.
bool InkReachesTheEdge(QWidget* w) {
    const QImage image = w->grab().toImage();
    const int background = qGray(w->palette().color(w->backgroundRole()).rgb());
    for (int y = 0; y < image.height(); ++y)
        if (std::abs(qGray(image.pixel(image.width() - 1, y)) - background) > 24) return true;
    return false;
}

// The room a caption may take: the text's own extent, which must lie inside
// its parent and clear of every other shown control of the same parent.
QString CaptionFault(QWidget* w, int needed, const QWidget* window) {
    const QRect text(w->pos(), QSize(needed, w->height()));
    QWidget* parent = w->parentWidget();
    if (needed > w->width()) return QStringLiteral("needs %1 px, has %2").arg(needed).arg(w->width());
    if (InkReachesTheEdge(w)) return QStringLiteral("its last letter touches its edge at %1 px").arg(w->width());
    if (text.right() >= parent->width()) return QStringLiteral("ends at %1, its frame at %2").arg(text.right()).arg(parent->width());
    for (QObject* o : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(o);
        if (!sibling || sibling == w || !Shown(sibling, window) || sibling->isWindow()) continue;
        if (sibling->geometry().intersects(text))
            return QStringLiteral("covered by %1").arg(sibling->objectName());
    }
    return {};
}

// Every fault of the window as it stands: a control name and what is wrong.
QStringList TextFaults(const QWidget* window) {
    QStringList faults;
    auto add = [&](QWidget* w, const QString& text, const QString& fault) {
        if (!fault.isEmpty()) faults << w->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\": ") + fault;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!Shown(w, window)) continue;
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->isEditable()) continue;  // a history field scrolls what is typed
            for (int i = 0; i < combo->count(); ++i) {
                const int needed = ComboWidthFor(combo, combo->itemText(i));
                if (needed > combo->width())
                    add(combo, combo->itemText(i), QStringLiteral("needs %1 px, has %2").arg(needed).arg(combo->width()));
            }
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            add(label, label->text(), CaptionFault(label, label->sizeHint().width(), window));
        } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
            if (box->text().isEmpty() || !qobject_cast<const QGroupBox*>(box->parentWidget())) continue;
            add(box, box->text(), CaptionFault(box, box->sizeHint().width(), window));
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            const int needed = GroupBoxWidthFor(frame);
            if (needed > frame->width())
                add(frame, frame->title(), QStringLiteral("needs %1 px, has %2").arg(needed).arg(frame->width()));
        }
    }
    return faults;
}

TEST(SheetColumns, EveryPageGrowsByTheLargestNeedAndEachColumnByAtLeastItsOwn) {
    struct Case {
        const char* name;
        std::vector<ColumnGrowth> shortfalls;
        std::vector<ColumnGrowth> growth;
    };
    const Case cases[] = {
        {"nothing missing", {{0, 0}, {-5, -40}}, {{0, 0}, {0, 0}}},
        {"one page needs room in both columns, another none",
         {{50, 46}, {0, 98}, {-3, 0}},
         {{51, 47}, {0, 98}, {49, 49}}},
        {"an odd spare pixel goes right", {{10, 0}, {0, 3}}, {{10, 0}, {3, 7}}},
    };
    for (const Case& c : cases) EXPECT_EQ(GrowColumns(c.shortfalls), c.growth) << c.name;
}

class SheetTextWidthTest : public DriveSheetTestBase {
protected:
    // Checks the window in each of its tabs, so that every page is laid out as shown.
    template <class Sheet>
    void CheckTabs(Sheet& s, int tabs, const QString& where) {
        for (int tab = 1; tab <= tabs; ++tab) {
            s.SelectTab(tab);
            const QStringList faults = TextFaults(&s);
            EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ", tab " << tab << ":\n"
                                          << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
};

struct Setting {
    const char* name;
    const QString* file;
    bool fieldIcons;
    const char* units;
};

TEST_F(SheetTextWidthTest, TheDriveSheetShowsItsLongestTextsWhole) {
    const Setting settings[] = {
        {"English", &kEnglishFile, true, "1111111111"},
        {"Portuguese", &kPortugueseFile, true, "1111111111"},
        {"English without field icons, other units", &kEnglishFile, false, "2211212111"},
        {"Portuguese without field icons, other units", &kPortugueseFile, false, "2211212111"},
    };
    for (const Setting& setting : settings) {
        core::AppSettings().IdiomaArquivo = *setting.file;
        core::AppSettings().CamposComIcones = setting.fieldIcons;
        core::AppSettings().UnidadesMedida = QString::fromLatin1(setting.units);
        const QString where = QString::fromLatin1(setting.name);
        FichaEntrada s;
        s.show();
        // Both sources, every institution's norms, every application's machine types.
        for (int source = 0; source <= 1; ++source) {
            s.SetPosition(C::MotorSource, source);
            s.SetPosition(C::EquipSource, source);
            s.SetPredefinedRatio(source == 1);
            CheckTabs(s, 3, where + QStringLiteral(", source %1").arg(source));
        }
        for (int institution = 0; institution <= 2; ++institution) {
            s.SetPosition(C::Institution, institution);
            s.SelectTab(1);
            EXPECT_TRUE(TextFaults(&s).isEmpty()) << setting.name << ", institution " << institution << ":\n"
                                                  << TextFaults(&s).join(QLatin1Char('\n')).toStdString();
        }
        s.SelectTab(2);
        for (int n = 1; n <= kEquipmentApplicationCount; ++n) {
            s.SelectApplication(n);
            const QStringList faults = TextFaults(&s);
            EXPECT_TRUE(faults.isEmpty()) << setting.name << ", application " << n << ":\n"
                                          << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(SheetTextWidthTest, TheMotorSheetShowsItsLongestTextsWhole) {
    for (const QString* file : {&kEnglishFile, &kPortugueseFile}) {
        for (bool fieldIcons : {true, false}) {
            core::AppSettings().IdiomaArquivo = *file;
            core::AppSettings().CamposComIcones = fieldIcons;
            FichaEntrada drive;
            FichaMotor& m = drive.MotorSheet().Sheet();
            m.show();
            // Both institutions' motor types and frames.
            for (int institution = 0; institution <= 1; ++institution) {
                m.Pick(MotorListId::Institution, institution);
                const QStringList faults = TextFaults(&m);
                EXPECT_TRUE(faults.isEmpty()) << file->toStdString() << ", field icons " << fieldIcons << ", institution "
                                              << institution << ":\n"
                                              << faults.join(QLatin1Char('\n')).toStdString();
            }
            m.hide();
        }
    }
}

TEST_F(SheetTextWidthTest, TheProjectSheetShowsItsLongestTextsWhole) {
    for (const QString* file : {&kEnglishFile, &kPortugueseFile}) {
        core::AppSettings().IdiomaArquivo = *file;
        FichaProjeto s;
        s.show();
        CheckTabs(s, 2, *file);
    }
}

}  // namespace
}  // namespace torqa::sheets::testing
