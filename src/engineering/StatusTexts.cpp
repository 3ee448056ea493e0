/*
 * Turns a three-digit status code and the drive record into display texts, icon keys and beep
 * types. Each public function takes the slot from the first digit and the level from the second,
 * and the slot picks which record fields feed the result: its current code, its detail code and
 * its standard-size flag. Texts come from section "sta" through Translate, and headings pass
 * through UpperCaseText.
 */
#include "engineering/StatusTexts.h"

#include "engineering/DriveRecord.h"
#include "engineering/TextSource.h"

#include <string>

namespace torqa {

namespace {

int Digit(const std::string& code, std::size_t position) {
    // A missing or non-digit character reads as 0, so an empty or short code gives slot 0 and
    // level 0, which every switch below sends to its default case.
    return code.size() > position && code[position] >= '0' && code[position] <= '9' ? code[position] - '0' : 0;
}

int SlotOf(const std::string& code) { return Digit(code, 0); }
int LevelOf(const std::string& code) { return Digit(code, 1); }

// A code in order without remark: its last two digits are "10".
bool InOrderWithoutRemark(const std::string& code) { return code.size() >= 3 && code.compare(1, 2, "10") == 0; }

std::string Sta(const std::string& key) { return Translate("sta", key, std::string(), false); }

// Standard-size flag of a slot; slots without a size of their own count as listed.
bool SlotSizesListed(const DriveRecord& r, int slot) {
    switch (slot) {
        case 2: return r.AllSizesListed;
        case 4: return r.LengthIsListed;
        case 5: return r.DriverDiameterIsListed;
        case 6: return r.DrivenDiameterIsListed;
        default: return true;
    }
}

const std::string* SlotCode(const DriveRecord& r, int slot) {
    switch (slot) {
        case 1: return &r.ProjectStatusCode;
        case 2: return &r.DriveStatusCode;
        case 3: return &r.ProfileStatusCode;
        case 4: return &r.LengthStatusCode;
        case 5: return &r.DriverPulleyStatusCode;
        case 6: return &r.DrivenPulleyStatusCode;
        default: return nullptr;
    }
}

const std::string* SlotDetail(const DriveRecord& r, int slot) {
    switch (slot) {
        case 1: return &r.ProjectStatusDetail;
        case 2: return &r.DriveStatusDetail;
        case 3: return &r.ProfileStatusDetail;
        case 4: return &r.LengthStatusDetail;
        case 5: return &r.DriverPulleyStatusDetail;
        case 6: return &r.DrivenPulleyStatusDetail;
        default: return nullptr;
    }
}

// Text of the slot's current code (or detail code); an unknown slot reads as key 0.
std::string SlotText(const std::string* value) { return Sta(value ? *value : std::string()); }

// Writes one code point as 1 to 4 UTF-8 bytes; e.g. 0xC9 becomes 0xC3 0x89.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ except ÷
    if (c == 0xFF) return 0x178;                                // ÿ
    if (c >= 0x100 && c <= 0x17F) {                             // Latin Extended-A pairs
        // In 0x139..0x148 and 0x179..0x17E the capital is the odd code point, elsewhere in the
        // block the even one; e.g. 0x13A becomes 0x139, and 0x101 becomes 0x100.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    return c;
}

}  // namespace

std::string UpperCaseText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Sequence length from the lead byte: 1 for 0xxxxxxx, 2 for 110xxxxx, 3 for 1110xxxx, 4
        // for 11110xxx; a continuation byte or any other byte gives 0.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + length <= text.size();
        char32_t c = 0;
        if (valid) {
            // Keeps the lead byte's payload bits, then each continuation byte adds six more; e.g.
            // 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
            c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
            for (std::size_t k = 1; k < length; ++k) {
                const unsigned char next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                c = (c << 6) | (next & 0x3F);
            }
        }
        if (!valid) {  // not UTF-8: keep the byte as it is
            // Only this byte is copied, so the bytes after it are each read again as a lead byte.
            out += text[i];
            ++i;
            continue;
        }
        AppendUtf8(out, UpperOf(c));
        i += length;
    }
    return out;
}

std::int32_t StatusBeepType(const std::string& code) {
    switch (LevelOf(code)) {
        case 1: return 64;
        case 2: return 48;
        case 3: return 16;
        default: return 0;
    }
}

std::string StatusIconKey(const DriveRecord& record, const std::string& code) {
    const int slot = SlotOf(code);
    std::string key;
    switch (LevelOf(code)) {
        case 1: key = slot == 1 ? "Informação" : "OK"; break;
        case 2: key = "Exclamação"; break;
        case 3: key = "Erro"; break;
        default: break;
    }
    // Slots 1 and 3 always count as listed. An unknown level leaves the key empty, so the result
    // can be "Ast" alone; e.g. "532" with an unlisted driver diameter gives "ExclamaçãoAst".
    if (!SlotSizesListed(record, slot)) key += "Ast";
    return key;
}

std::string StatusCategoryText(const DriveRecord& record, const std::string& code) {
    const int slot = SlotOf(code);
    // The key is 100 times the slot, e.g. "400" for code "412". Slot 2 never gets the note here,
    // even when its flag is false.
    std::string text = Sta(std::to_string(100 * slot));
    if (slot >= 4 && slot <= 6 && !SlotSizesListed(record, slot)) text += " (" + Sta("70") + ")";
    return text;
}

std::string StatusText(const DriveRecord& record, const std::string& code, bool withDetail) {
    const int slot = SlotOf(code);
    // Only level and message digits "10" mean no remark; e.g. "110" has none, while "111" and
    // "120" have one.
    const bool remark = !InOrderWithoutRemark(code);
    if (!withDetail) {
        if (!remark) return StatusCategoryText(record, code) + ":  " + Sta("10");
        // A remark shows the slot's current code from the record, not the code passed in.
        return SlotText(SlotCode(record, slot));
    }
    const bool inOrder = LevelOf(code) == 1;
    std::string text = UpperCaseText(Sta(inOrder ? "11" : "21")) + ":  ";
    if (!remark) return text + Sta("10");
    text += SlotText(SlotCode(record, slot));
    text += '\r';
    text += UpperCaseText(Sta(inOrder ? "12" : "22")) + ":  ";
    text += SlotText(SlotDetail(record, slot));
    return text;
}

}  // namespace torqa
