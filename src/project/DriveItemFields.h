#pragma once
// The fields of one drive item: the columns of table "Projeto" in the working
// item table and the keys of an item section in the project file. Position 0
// is the row key, which belongs to no item; positions 1 to 46 are the item's
// fields, in the order the project file numbers them.

#include <QString>

#include <array>
#include <optional>

namespace torqa::project {

// How a field holds its value. The record store checks every value written
// against its field's kind, and the project file encodes each kind its own way.
enum class FieldKind {
    RowKey,    // the row key at position 0 (read only)
    YesNo,     // a truth value
    Integer,   // a 16-bit whole number
    Double,    // a double-precision number
    Currency,  // a number kept to 4 decimals
    Date,      // a day number (day 0 = 30 December 1899)
    Text,      // a one-line text
    Memo,      // a long text that may hold line breaks
};

struct FieldDef {
    int position;
    const char* name;  // UTF-8, exactly as the item is read by name
    FieldKind kind;
};

inline constexpr int kDriveItemFieldCount = 46;  // fields of an item
inline constexpr int kStoreFieldCount = 47;      // row key + item fields

// Positions of the item fields, for callers that reach them by number.
namespace field {
inline constexpr int Tag = 1;
inline constexpr int Instituicao = 2;
inline constexpr int Norma = 3;
inline constexpr int Borda = 4;
inline constexpr int PoliasPerfil = 5;
inline constexpr int PoliasCanal = 6;
inline constexpr int PoliasSentido = 7;
inline constexpr int EsticadorPosicao = 8;
inline constexpr int EsticadorDirecao = 9;
inline constexpr int RoldanaPosicao = 10;
inline constexpr int MotorCadastrado = 11;
inline constexpr int MotorTipo = 12;
inline constexpr int MotorTipoN = 13;
inline constexpr int MotorModelo = 14;
inline constexpr int MotorCarga = 15;
inline constexpr int MotorPotencia = 16;
inline constexpr int MotorRotacao = 17;
inline constexpr int MotorEixo = 18;
inline constexpr int MotorUniao = 19;
inline constexpr int EquipCadastrado = 20;
inline constexpr int EquipAplicacao = 21;
inline constexpr int EquipAplicacaoN = 22;
inline constexpr int EquipTipo = 23;
inline constexpr int EquipTipoN = 24;
inline constexpr int EquipCarga = 25;
inline constexpr int EquipRelacaoPre = 26;
inline constexpr int EquipRotacao = 27;
inline constexpr int EquipEixo = 28;
inline constexpr int EquipUniao = 29;
inline constexpr int Dias = 30;
inline constexpr int Horas = 31;
inline constexpr int Partidas = 32;
inline constexpr int PartidaTipo = 33;
inline constexpr int Temperatura = 34;
inline constexpr int Ventilacao = 35;
inline constexpr int Poluentes = 36;
inline constexpr int Perfil = 37;
inline constexpr int Comprimento = 38;
inline constexpr int DiametroMotor = 39;
inline constexpr int DiametroEquip = 40;
inline constexpr int Inclinacao = 41;
inline constexpr int PerfilGrupo = 42;
inline constexpr int ComprimentoGrupo = 43;
inline constexpr int DiametroMotorGrupo = 44;
inline constexpr int DiametroEquipGrupo = 45;
inline constexpr int InclinacaoGrupo = 46;
}  // namespace field

// Name of the row key column and of the column that keeps the rows in item order.
inline constexpr const char* kRowKeyColumn = "Chave";
inline constexpr const char* kRowOrderColumn = "Ordem";
inline constexpr const char* kItemTable = "Projeto";

// The fixed table: index = position, 0 to 46.
const std::array<FieldDef, kStoreFieldCount>& DriveItemFieldTable();

// The field at a position 0 to 46; nullptr outside.
const FieldDef* FieldAt(int position);

// Position of a field by name, compared ignoring letter case; -1 when no field has it.
int FieldPositionByName(const QString& name);

// The field's name as text.
QString FieldName(int position);

// The value the calculation reads for a selection field that holds no value:
// 0 for "Perfil", "Comprimento", "ØMotor", "ØEquip" and the five scale modes
// (the calculation chooses, or no scale mode), 180 degrees for "Inclinação".
// Nothing for the other fields: they have no default.
std::optional<double> NoValueDefault(int position);

// The kind's name, for messages and the template's declared column types.
const char* FieldKindName(FieldKind kind);

// The column type the template declares for a kind.
const char* DeclaredColumnType(FieldKind kind);

}  // namespace torqa::project
