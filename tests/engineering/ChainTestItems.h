#pragma once
// Drive items for the chain tests, as rows of an in-memory item table.

#include "engineering/DriveRecord.h"
#include "engineering/MemoryItemSource.h"

#include <cmath>
#include <cstdio>
#include <type_traits>
#include <string>
#include <vector>

namespace torqa::testing {

// A complete ISO 4184 classical item: 15 kW at 1450 rpm, driven speed 725 rpm
// given, V-V, take-up on the driven pulley in the automatic direction, no idler.
inline MemoryItemSource::Row ClassicalItem() {
    return MemoryItemSource::Row{
        {"TAG", std::string("P-101 Fan drive")},
        {"Instituição", 1.0},
        {"Norma", 1.0},
        {"Borda", 1.0},
        {"Polias Perfil", 1.0},
        {"Polias Canal", 1.0},
        {"Polias Sentido", 1.0},
        {"Esticador Posição", 3.0},
        {"Esticador Direção", 1.0},
        {"Roldana Posição", 1.0},
        {"Motor Cadastrado", 1.0},
        {"Motor TipoN", 1.0},
        {"Motor Modelo", std::string("W22 160M")},
        {"Motor Carga", 1.0},
        {"Motor Potência", 15.0},
        {"Motor Rotação", 1450.0},
        {"Motor Eixo", 42.0},
        {"Motor União", 1.0},
        {"Equip Cadastrado", 0.0},
        {"Equip Aplicação", std::string("Ventilation")},
        {"Equip Tipo", std::string("Centrifugal fan")},
        {"Equip Carga", 2.0},
        {"Equip RelaçãoPré", 1.0},
        {"Equip Rotação", 725.0},
        {"Equip Eixo", 48.0},
        {"Equip União", 2.0},
        {"Dias", 5.0},
        {"Horas", 8.0},
        {"Partidas", 2.0},
        {"Partida Tipo", 1.0},
        {"Temperatura", 25.0},
        {"Ventilação", 2.0},
        {"Poluentes", std::string("00000000")},
    };
}

// True when every double field of the record is finite.
inline bool AllNumbersFinite(const DriveRecord& record, std::string* firstBad = nullptr) {
    bool finite = true;
    ForEachDriveRecordField(record, [&](std::string_view name, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
            if (finite && !std::isfinite(value)) {
                finite = false;
                if (firstBad) *firstBad = std::string(name);
            }
        }
    });
    return finite;
}

// The value of a field as exact text (numbers with 17 significant digits).
template <class T>
std::string ExactText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", static_cast<double>(value));
        return buffer;
    }
}

// Names of the fields in which two records differ.
inline std::vector<std::string> DifferentFields(const DriveRecord& a, const DriveRecord& b) {
    std::vector<std::string> aValues;
    ForEachDriveRecordField(a, [&](std::string_view, const auto& value) { aValues.push_back(ExactText(value)); });
    std::vector<std::string> names;
    std::size_t i = 0;
    ForEachDriveRecordField(b, [&](std::string_view name, const auto& value) {
        if (ExactText(value) != aValues[i]) names.emplace_back(name);
        ++i;
    });
    return names;
}

}  // namespace torqa::testing
