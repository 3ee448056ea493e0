#pragma once
// Shared set-up of the report page tests: a recording host in place of the
// main window, and settings put back to their loaded defaults.

#include "GuiTest.h"

#include "core/Settings.h"
#include "engineering/CalculationChain.h"
#include "numeric/CalculationError.h"
#include "reports/ReportHost.h"

#include <QFontDatabase>
#include <QStringList>

#include <functional>

// Texts in test messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace torqa::testing {

// An installed font family for the tests.
inline QString TestFontFamily() {
    const QStringList families = QFontDatabase::families();
    for (const char* preferred : {"DejaVu Sans", "Liberation Sans", "Noto Sans"})
        if (families.contains(QString::fromUtf8(preferred))) return QString::fromUtf8(preferred);
    return families.value(0, QStringLiteral("Sans Serif"));
}

// A host that records the main window's operations in the order they run.
class RecordingHost : public reports::ReportHost {
public:
    int currentItem = 0;
    int itemCount = 0;
    project::ProjectInfo info;
    bool enabled = true;
    QStringList calls;
    std::vector<int> goTo;
    // Runs when CalculateDrive is called (to fill the record or raise an error).
    std::function<void(int)> calculate;
    QImage logo;
    std::array<QFont, 3> fonts;
    core::Settings* settings = &core::AppSettings();
    reports::TwipsPerPixel tpp{15.0f, 15.0f};

    RecordingHost() {
        TestApp();
        logo = QImage(225, 81, QImage::Format_RGB32);
        logo.fill(QColor(0, 87, 153));
        const QString family = TestFontFamily();
        fonts[0] = QFont(family);
        fonts[0].setBold(true);
        fonts[0].setPointSizeF(11);
        fonts[1] = QFont(family);
        fonts[1].setBold(true);
        fonts[1].setPointSizeF(9);
        fonts[2] = QFont(family);
        fonts[2].setPointSizeF(8);
    }

    int CurrentItemNumber() override { return currentItem; }
    int ItemCount() override { return itemCount; }
    project::ProjectInfo ProjectHeader() override { return info; }
    void CalculateDrive(int n) override {
        calls << QStringLiteral("CalculateDrive %1").arg(n);
        if (calculate) calculate(n);
    }
    void ShowCalculationError(int number, const QString&) override {
        calls << QStringLiteral("ShowCalculationError %1").arg(number);
    }
    void AtualizarMenuBarras() override { calls << QStringLiteral("AtualizarMenuBarras"); }
    void AtualizarStatus() override { calls << QStringLiteral("AtualizarStatus"); }
    void AjustarJanela() override { calls << QStringLiteral("AjustarJanela"); }
    void GoToItem(int n) override { goTo.push_back(n); }
    bool MainWindowEnabled() override { return enabled; }
    // Every change of the enabled state and of the busy pointer, in order.
    std::vector<bool> enabledChanges;
    std::vector<bool> busyChanges;
    bool busy = false;
    QString programFolder;
    void SetMainWindowEnabled(bool e) override {
        enabled = e;
        enabledChanges.push_back(e);
    }
    void SetBusyPointer(bool b) override {
        busy = b;
        busyChanges.push_back(b);
    }
    QString ProgramFolder() override { return programFolder; }
    QImage ProductLogo() override { return logo; }
    QFont DefaultReportFont(int c) override { return fonts[c - 1]; }
    bool FontInstalled(const QString& family) override {
        return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    }
    core::Settings& Settings() override { return *settings; }
    reports::TwipsPerPixel ScreenTwipsPerPixel() override { return tpp; }
};

// The report settings as a first start loads them.
inline void ResetReportSettings(core::Settings& s) {
    s.RelatComponentes = core::kDefaultRelatComponentes;
    s.RelatCores = core::kDefaultRelatCores;
    for (int i = 0; i < 3; ++i) {
        s.RelatFonteNome[i].clear();
        s.RelatFonteNegrito[i] = false;
        s.RelatFonteItalico[i] = false;
        s.RelatFonteTamanho[i] = 0;
    }
    s.RelatLogotipo = false;
    s.RelatImagem.clear();
    s.RelatCadTamanho = 1;
    s.RelatCadOrientacao = 1;
    s.UnidadesMedida = core::kDefaultUnidadesMedida;
    s.AlgarismosSig = core::kDefaultAlgarismosSig;
    s.TwipsPerPixelX = 15;
    s.TwipsPerPixelY = 15;
}

}  // namespace torqa::testing
