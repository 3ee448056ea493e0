#pragma once
// A drive item with every value the calculation needs, for tests that open
// project files and must not meet the warning an incomplete file gives: the
// catalogue fan drive of the example project file, under its own tag.

#include "project/DriveItemFields.h"
#include "project/RecordStore.h"

#include <QString>

namespace torqa::testing {

inline project::ItemValues WholeItem(const QString& tag) {
    namespace f = project::field;
    project::ItemValues v;
    v[f::Tag] = tag;
    for (int p : {f::Instituicao, f::Norma, f::Borda, f::PoliasPerfil, f::PoliasCanal, f::PoliasSentido, f::EsticadorDirecao,
                  f::RoldanaPosicao, f::MotorTipoN, f::MotorCarga, f::EquipAplicacaoN, f::EquipCarga})
        v[p] = 1;
    v[f::EsticadorPosicao] = 2;
    v[f::MotorCadastrado] = true;
    v[f::MotorPotencia] = 7.5;
    v[f::MotorRotacao] = 1450.0;
    v[f::MotorEixo] = 38.0;
    v[f::MotorUniao] = 2;
    v[f::EquipCadastrado] = true;
    v[f::EquipTipoN] = 8;
    v[f::EquipRelacaoPre] = false;
    v[f::EquipEixo] = 42.0;
    v[f::EquipUniao] = 2;
    v[f::Dias] = 5;
    v[f::Horas] = 16;
    v[f::Partidas] = 10;
    v[f::PartidaTipo] = 2;
    v[f::Temperatura] = 25.0;
    v[f::Ventilacao] = 2;
    v[f::Poluentes] = QStringLiteral("00000000");
    return v;
}

}  // namespace torqa::testing
