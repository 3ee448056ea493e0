#pragma once
// Shared set-up of the drawing tests: one application object (the drawing
// measures texts with fonts) and the drawing settings at their defaults.

#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/Colours.h"
#include "drawing/Primitives.h"
#include "drawing/testing/RecordingSurface.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace torqa::drawing::testing {

inline QGuiApplication& TestApp() {
    static int argc = 1;
    static char name[] = "drawing_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

inline const CadFont kTestDefaultFont{QStringLiteral("DejaVu Sans"), false, false, 8};

// Every drawing setting at its default, with the default font kTestDefaultFont.
inline void UseDefaultCadSettings() {
    SetDefaultCadFont(kTestDefaultFont);
    core::Settings& s = core::AppSettings();
    s.TwipsPerPixelX = 15;
    s.TwipsPerPixelY = 15;
    s.CadStatus = core::kDefaultCadStatus;
    s.CadAvisos = core::kDefaultCadAvisos;
    s.CadLuz = true;
    s.CadFonteNome = kTestDefaultFont.name;
    s.CadFonteNegrito = false;
    s.CadFonteItalico = false;
    s.CadFonteTamanho = 8;
    s.CadLinhas = core::kDefaultCadLinhas;
    s.CadCorpos = core::kDefaultCadCorpos;
    s.CadTextos = core::kDefaultCadTextos;
    s.CadTermos = core::kDefaultCadTermos;
    s.UnidadesMedida = core::kDefaultUnidadesMedida;
    s.AlgarismosSig = core::kDefaultAlgarismosSig;
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        UseDefaultCadSettings();
        Shade() = ShadeState{};
        DrawingBusyFlag() = false;
    }
    void TearDown() override { UseDefaultCadSettings(); }
};

}  // namespace torqa::drawing::testing
