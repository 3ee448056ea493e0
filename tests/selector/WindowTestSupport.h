#pragma once
// Shared set-up of the selector window tests (and its benchmark): the window
// application, the English texts, drawing settings the style applies as they
// stand, the engine's texts and units bound, no remembered placement, and a
// drawing that does not yield to the event loop.

#include "core/EngineBindings.h"
#include "core/Settings.h"
#include "drawing/CadStyle.h"
#include "drawing/DrawDrive.h"
#include "selector/SelectorWindow.h"
#include "support/TestApplication.h"

namespace torqa::selector::testing {

// The factory drawing settings, lighting on, 8-point default font, 15 twips a pixel.
inline void UseValidDrawingSettings() {
    core::Settings& settings = core::AppSettings();
    settings.CadStatus = core::kDefaultCadStatus;
    settings.CadAvisos = core::kDefaultCadAvisos;
    settings.CadLuz = true;
    settings.CadLinhas = core::kDefaultCadLinhas;
    settings.CadCorpos = core::kDefaultCadCorpos;
    settings.CadTextos = core::kDefaultCadTextos;
    settings.CadTermos = core::kDefaultCadTermos;
    settings.CadFonteNome = drawing::DefaultCadFont().name;
    settings.CadFonteTamanho = 8;
    settings.TwipsPerPixelX = settings.TwipsPerPixelY = 15;
}

inline void StartSelectorWindowTest() {
    torqa::testing::TestApp();
    core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_BIN_DIR "/Languages/English.lng");
    UseValidDrawingSettings();
    core::InstallEngineBindings();
    SelectorPlacementMemory() = {};
    drawing::SetDrawingYield([] {});
}

inline void EndSelectorWindowTest() {
    drawing::SetDrawingYield({});
    drawing::DrawingBusyFlag() = false;
    core::AppSettings().IdiomaArquivo.clear();
}

}  // namespace torqa::selector::testing
