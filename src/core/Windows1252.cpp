#include "core/Windows1252.h"

#include <array>

namespace torqa::core {

namespace {

// Bytes 0x80..0x9F; 0 marks the bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t DecodeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        const char16_t c = kHigh[b - 0x80];
        return c ? c : static_cast<char16_t>(b);
    }
    return static_cast<char16_t>(b);
}

// The byte of a character, or -1 when the code page has none.
int EncodeChar(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    if (c >= 0x80 && c <= 0x9F) {
        // Only the undefined bytes decode to these control characters.
        return kHigh[c - 0x80] == 0 ? static_cast<int>(c) : -1;
    }
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    return -1;
}

}  // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) d[i] = QChar(DecodeByte(static_cast<unsigned char>(bytes[i])));
    return out;
}

bool FitsWindows1252(const QString& text) {
    for (QChar c : text)
        if (EncodeChar(c.unicode()) < 0) return false;
    return true;
}

QByteArray EncodeWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = EncodeChar(c.unicode());
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

bool AppendWindows1252(std::string& out, QStringView text) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(text.size()));
    char* d = out.data() + at;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Plain ASCII and Latin-1 letters are their own byte.
        const int b = (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) ? u : EncodeChar(u);
        if (b < 0) return false;
        *d++ = static_cast<char>(b);
    }
    return true;
}

}  // namespace torqa::core
