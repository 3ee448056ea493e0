#pragma once
// Shared fixture of the tests on the texts of a drawn drive: a recording
// surface with the fixed measurer (7 pixels a character), a simple drive, a
// drawing that does not yield, and the look-ups of the printed texts.

#include "DrawingTest.h"
#include "DriveSamples.h"

#include "drawing/DrawDrive.h"
#include "drawing/DrawLayout.h"
#include "drawing/DrawSteps.h"

namespace torqa::drawing::testing {

class DrawnTextsTest : public DrawingTest {
protected:
    RecordingSurface surface{800, 600};
    FixedTextMeasurer label;
    DriveRecord record = SimpleDrive();

    void SetUp() override {
        DrawingTest::SetUp();
        SetDrawingYield([] {});
        TensioningDrawingMode() = false;
    }
    void TearDown() override {
        SetDrawingYield({});
        TensioningDrawingMode() = false;
        DrawingTest::TearDown();
    }
    void Draw(bool tensioning = false) {
        TensioningDrawingMode() = tensioning;
        surface.Clear();
        DrawDrive(surface, label, record);
    }
    static void SetFlag(int n, bool on) { core::AppSettings().CadTermos[n - 1] = on ? QLatin1Char('1') : QLatin1Char('0'); }
    static const DrawLayout& L() { return CurrentDrawLayout(); }
    // The occurrence-th print of the text, or nullptr.
    const SurfaceCall* Printed(const QString& text, int occurrence = 0) const {
        for (const SurfaceCall& c : surface.calls)
            if (c.kind == CallKind::Print && c.text == text && occurrence-- == 0) return &c;
        return nullptr;
    }
    // Checks a print at the upper-left corner (x, y).
    void ExpectAt(const QString& text, double x, double y, int occurrence = 0) const {
        const SurfaceCall* c = Printed(text, occurrence);
        ASSERT_NE(c, nullptr) << text.toStdString();
        EXPECT_NEAR(c->args[0], x, 1e-9) << text.toStdString();
        EXPECT_NEAR(c->args[1], y, 1e-9) << text.toStdString();
    }
    // The width of a text with the fixed measurer.
    static double W(const QString& text) { return 7.0 * text.size(); }
};

}  // namespace torqa::drawing::testing
