#pragma once
// Words, icons and sounds of the status codes: how a code of one status slot
// looks wherever it is shown (status bar, status messages, drawing icons).
//
// A status code is a three-digit text: slot (1 project, 2 drive overall,
// 3 belt profile, 4 belt length, 5 driver pulley, 6 driven pulley), level
// (1 in order, 2 warning, 3 error) and message. The code is also the key of
// its text in the language file's section "sta". The texts come through the
// current TextSource.

#include <cstdint>
#include <string>

namespace torqa {

struct DriveRecord;

// Message-beep type of a code by its level: 64 information (level 1),
// 48 warning (2), 16 error (3); 0 (the default beep) for any other level.
std::int32_t StatusBeepType(const std::string& code);

// Icon key of a code: "Informação" for the project slot in order, "OK" for any
// other slot in order, "Exclamação" for a warning, "Erro" for an error,
// followed by "Ast" when the code's slot holds a size that is in no list.
std::string StatusIconKey(const DriveRecord& record, const std::string& code);

// Name of the code's slot ("sta" 100 x slot); for the belt length and the two
// pulleys followed by " (" the no-list note ")" when their size is in no list.
std::string StatusCategoryText(const DriveRecord& record, const std::string& code);

// Text of a code. Without detail: for a code in order without remark the slot
// name, ":  " and the in-order text; otherwise the text of the slot's current
// code. With detail: an upper-case level heading, ":  " and the in-order text
// or the slot's code text, then (for a remark) a carriage return, the
// upper-case detail heading, ":  " and the text of the slot's detail code.
std::string StatusText(const DriveRecord& record, const std::string& code, bool withDetail);

// Upper-case form of a UTF-8 text for headings: ASCII and the accented Latin
// letters (as Portuguese and the other Western languages use them).
std::string UpperCaseText(const std::string& text);

}  // namespace torqa
