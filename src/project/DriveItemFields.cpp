/*
 * Holds the fixed table of the 47 store fields, each with its position, UTF-8 name and kind. The
 * lookups by position and by name all read this one table, and each position matches a constant in
 * field. NoValueDefault gives the value the calculation reads for certain empty selection fields.
 * Two switches turn a kind into its message name and its declared column type.
 */
#include "project/DriveItemFields.h"

namespace torqa::project {

namespace {

using K = FieldKind;

// Each entry's position equals its index: FieldAt indexes by position while FieldPositionByName
// returns the stored position, and both depend on that.
const std::array<FieldDef, kStoreFieldCount> kFields = {{
    {0, "Chave", K::RowKey},
    {1, "TAG", K::Text},
    {2, "Instituição", K::Integer},
    {3, "Norma", K::Integer},
    {4, "Borda", K::Integer},
    {5, "Polias Perfil", K::Integer},
    {6, "Polias Canal", K::Integer},
    {7, "Polias Sentido", K::Integer},
    {8, "Esticador Posição", K::Integer},
    {9, "Esticador Direção", K::Integer},
    {10, "Roldana Posição", K::Integer},
    {11, "Motor Cadastrado", K::YesNo},
    {12, "Motor Tipo", K::Text},
    {13, "Motor TipoN", K::Integer},
    {14, "Motor Modelo", K::Text},
    {15, "Motor Carga", K::Integer},
    {16, "Motor Potência", K::Double},
    {17, "Motor Rotação", K::Double},
    {18, "Motor Eixo", K::Double},
    {19, "Motor União", K::Integer},
    {20, "Equip Cadastrado", K::YesNo},
    {21, "Equip Aplicação", K::Text},
    {22, "Equip AplicaçãoN", K::Integer},
    {23, "Equip Tipo", K::Text},
    {24, "Equip TipoN", K::Integer},
    {25, "Equip Carga", K::Integer},
    {26, "Equip RelaçãoPré", K::YesNo},
    {27, "Equip Rotação", K::Double},
    {28, "Equip Eixo", K::Double},
    {29, "Equip União", K::Integer},
    {30, "Dias", K::Integer},
    {31, "Horas", K::Integer},
    {32, "Partidas", K::Integer},
    {33, "Partida Tipo", K::Integer},
    {34, "Temperatura", K::Double},
    {35, "Ventilação", K::Integer},
    {36, "Poluentes", K::Text},
    {37, "Perfil", K::Integer},
    {38, "Comprimento", K::Double},
    {39, "ØMotor", K::Double},
    {40, "ØEquip", K::Double},
    {41, "Inclinação", K::Double},
    {42, "Perfil Grupo", K::Integer},
    {43, "Comprimento Grupo", K::Integer},
    {44, "ØMotor Grupo", K::Integer},
    {45, "ØEquip Grupo", K::Integer},
    {46, "Inclinação Grupo", K::Integer},
}};

}  // namespace

const std::array<FieldDef, kStoreFieldCount>& DriveItemFieldTable() { return kFields; }

const FieldDef* FieldAt(int position) {
    // Checked before indexing, so -1 or 47 give nullptr rather than reading outside the array.
    if (position < 0 || position >= kStoreFieldCount) return nullptr;
    return &kFields[static_cast<std::size_t>(position)];
}

int FieldPositionByName(const QString& name) {
    // A linear scan that returns the first name equal ignoring case, so "chave" finds the row key
    // at 0.
    for (const FieldDef& f : kFields) {
        if (QString::compare(name, QString::fromUtf8(f.name), Qt::CaseInsensitive) == 0) return f.position;
    }
    return -1;
}

QString FieldName(int position) {
    const FieldDef* f = FieldAt(position);
    // An empty QString for a position outside 0 to 46.
    return f ? QString::fromUtf8(f->name) : QString();
}

std::optional<double> NoValueDefault(int position) {
    // Example: Inclinacao (41) gives 180, PerfilGrupo (42) gives 0, Tag (1) gives nothing.
    switch (position) {
    case field::Perfil:
    case field::Comprimento:
    case field::DiametroMotor:
    case field::DiametroEquip:
    case field::PerfilGrupo:
    case field::ComprimentoGrupo:
    case field::DiametroMotorGrupo:
    case field::DiametroEquipGrupo:
    case field::InclinacaoGrupo:
        return 0.0;
    case field::Inclinacao:
        return 180.0;
    default:
        return std::nullopt;
    }
}

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
    case K::RowKey: return "row key";
    case K::YesNo: return "yes/no";
    case K::Integer: return "whole number";
    case K::Double: return "double precision";
    case K::Currency: return "currency";
    case K::Date: return "date";
    case K::Text: return "text";
    case K::Memo: return "long text";
    }
    // Reached only for a value outside the listed kinds.
    return "unknown";
}

const char* DeclaredColumnType(FieldKind kind) {
    // Each declared type gives the column the storage class its values need:
    // whole numbers and truth values INTEGER, numbers REAL, texts TEXT.
    switch (kind) {
    case K::RowKey: return "INTEGER PRIMARY KEY";
    case K::YesNo: return "BOOLEAN INTEGER";
    // The integer kind is a 16-bit whole number, declared as SMALLINT.
    case K::Integer: return "SMALLINT";
    case K::Double: return "DOUBLE";
    case K::Currency: return "CURRENCY REAL";
    case K::Date: return "DATE REAL";
    case K::Text: return "TEXT";
    case K::Memo: return "LONGTEXT";
    }
    // Reached only for a value outside the listed kinds, which is then declared as text.
    return "TEXT";
}

}  // namespace torqa::project
