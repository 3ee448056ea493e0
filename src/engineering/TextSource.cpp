#include "engineering/TextSource.h"

#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

namespace torqa {
namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

const PlaceholderTextSource kPlaceholderSource;
const TextSource* gTextSource = nullptr;

}  // namespace

std::string PlaceholderTextSource::Translate(const std::string& /*section*/, const std::string& key,
                                             const std::string& replaced, bool /*strip*/) const {
    std::size_t n = CharacterCount(replaced);
    if (n < 1) n = 1;
    if (LeadingNumber(key) == 0) return std::string(n, '?');
    std::string bullets;
    for (std::size_t i = 0; i < n; ++i) bullets += "\u2022";
    return bullets;
}

void SetTextSource(const TextSource* source) {
    gTextSource = source;
    // The numeric checks describe their errors through the same texts.
    SetErrorDescriber(source ? &DescribeStandardError : nullptr);
}

const TextSource& CurrentTextSource() {
    return gTextSource != nullptr ? *gTextSource : static_cast<const TextSource&>(kPlaceholderSource);
}

std::string Translate(const std::string& section, const std::string& key, const std::string& replaced,
                      bool strip) {
    return CurrentTextSource().Translate(section, key, replaced, strip);
}

}  // namespace torqa
