/*
 * Builds the user-facing texts of calculation errors from the language files. ErrorText looks up a
 * key in section "msg" and fills its %1 to %9 placeholders. FieldCaption turns a field's column
 * name into the caption the data sheet shows, as "frame - label", with the help of kFieldCaptions
 * and CaptionText. RaiseError joins these into a thrown CalculationError. DescribeStandardError
 * gives the texts for the library's standard error numbers.
 */
#include "engineering/ErrorTexts.h"

#include "engineering/TextSource.h"
#include "numeric/CalculationError.h"

namespace torqa {

namespace {

// Where the drive data sheet shows a field: its frame ("fra") and its label.
struct FieldCaptionKeys {
    // The column name as callers pass it, matched exactly, for example "Perfil".
    std::string_view column;
    std::string_view frame;    // "fra" key; empty for a field named by its frame only or a selection field
    std::string_view section;  // section of the label: "lbl", "opt" (a check box) or "fra" (the frame itself)
    std::string_view key;
};

// Every field of the drive item, in field order (positions 1 to 46).
constexpr FieldCaptionKeys kFieldCaptions[] = {
    {"TAG", "4111", "lbl", "411101"},
    {"Instituição", "4112", "lbl", "411201"},
    {"Norma", "4112", "lbl", "411202"},
    {"Borda", "4112", "lbl", "411203"},
    {"Polias Perfil", "4113", "lbl", "411301"},
    {"Polias Canal", "4113", "lbl", "411302"},
    {"Polias Sentido", "4113", "lbl", "411303"},
    {"Esticador Posição", "4114", "lbl", "411401"},
    {"Esticador Direção", "4114", "lbl", "411402"},
    {"Roldana Posição", "4115", "lbl", "411501"},
    {"Motor Cadastrado", "4121", "lbl", "412100"},
    {"Motor Tipo", "4121", "lbl", "412101"},
    {"Motor TipoN", "4121", "lbl", "412101"},
    {"Motor Modelo", "4121", "lbl", "412102"},
    {"Motor Carga", "4121", "lbl", "412103"},
    {"Motor Potência", "4121", "lbl", "412104"},
    {"Motor Rotação", "4121", "lbl", "412105"},
    {"Motor Eixo", "4121", "lbl", "412151"},
    {"Motor União", "4121", "lbl", "412171"},
    {"Equip Cadastrado", "4122", "lbl", "412100"},
    {"Equip Aplicação", "4122", "lbl", "412201"},
    {"Equip AplicaçãoN", "4122", "lbl", "412201"},
    {"Equip Tipo", "4122", "lbl", "412202"},
    {"Equip TipoN", "4122", "lbl", "412202"},
    {"Equip Carga", "4122", "lbl", "412103"},
    {"Equip RelaçãoPré", "4122", "opt", "412204"},
    {"Equip Rotação", "4122", "lbl", "412105"},
    {"Equip Eixo", "4122", "lbl", "412151"},
    {"Equip União", "4122", "lbl", "412171"},
    {"Dias", "4131", "lbl", "413101"},
    {"Horas", "4131", "lbl", "413103"},
    {"Partidas", "4132", "lbl", "413201"},
    {"Partida Tipo", "4132", "lbl", "413203"},
    {"Temperatura", "4133", "lbl", "413301"},
    {"Ventilação", "4133", "lbl", "413302"},
    {"Poluentes", "", "fra", "4134"},
    {"Perfil", "", "msg", "74237"},
    {"Comprimento", "", "msg", "74238"},
    {"ØMotor", "", "msg", "74239"},
    {"ØEquip", "", "msg", "74240"},
    {"Inclinação", "", "msg", "74241"},
    {"Perfil Grupo", "", "msg", "74242"},
    {"Comprimento Grupo", "", "msg", "74243"},
    {"ØMotor Grupo", "", "msg", "74244"},
    {"ØEquip Grupo", "", "msg", "74245"},
    {"Inclinação Grupo", "", "msg", "74246"},
};

// A caption as a name inside a sentence: no access-key marks, no blanks or colon at its ends.
std::string CaptionText(std::string_view section, std::string_view key) {
    std::string text = Translate(std::string(section), std::string(key), std::string(), true);
    const auto first = text.find_first_not_of(" \t");
    // A caption made only of blanks gives an empty name.
    if (first == std::string::npos) return std::string();
    // Blanks and colons are trimmed at the end, but only blanks at the start, so "  Norma:"
    // becomes "Norma".
    const auto last = text.find_last_not_of(" \t:");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit follows the %, so "%10" reads as placeholder %1 followed by "0". "%1"
        // takes arguments[0].
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            // A placeholder with no matching argument is copied literally. For example, "%3" with
            // two arguments stays "%3".
            if (n < arguments.size()) {
                out += arguments[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string ErrorText(int key, std::initializer_list<std::string> arguments) {
    // The arguments are copied into a vector so they can be indexed by placeholder number.
    return FillPlaceholders(Translate("msg", std::to_string(key)), std::vector<std::string>(arguments));
}

std::string FieldCaption(std::string_view column) {
    // This is a linear scan where the first match wins. Some columns share keys, such as "Motor
    // Tipo" and "Motor TipoN", and therefore get the same caption.
    for (const FieldCaptionKeys& f : kFieldCaptions) {
        if (f.column != column) continue;
        const std::string label = CaptionText(f.section, f.key);
        // A field without a frame key, such as "Perfil" or "Poluentes", is named by its label
        // alone.
        if (f.frame.empty()) return label;
        return CaptionText("fra", f.frame) + " - " + label;
    }
    // An unknown column is shown under its own name.
    return std::string(column);
}

void RaiseError(int number, int key, std::initializer_list<std::string> arguments) {
    // This always throws, so callers never continue past it.
    throw CalculationError(number, ErrorText(key, arguments));
}

std::string DescribeStandardError(int number) {
    switch (number) {
    case CalculationError::kDivisionByZero: return ErrorText(error_text::kDivisionByZero);
    case CalculationError::kInvalidArgument: return ErrorText(error_text::kInvalidArgument);
    case CalculationError::kOverflow: return ErrorText(error_text::kOverflow);
    case CalculationError::kNoCurrentRow: return ErrorText(error_text::kNoCurrentItem);
    // Any other number gets an empty text, which callers must handle.
    default: return std::string();
    }
}

}  // namespace torqa
