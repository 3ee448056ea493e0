#pragma once
// Where the engineering library gets its display texts from. The library has
// no Qt and reads no language file itself: the application plugs in a source
// backed by the language files, tests plug in a small fake.

#include <string>

namespace torqa {

class TextSource {
public:
    virtual ~TextSource() = default;

    // The text of `key` in `section`. `replaced` is the text the translation
    // takes the place of; only its length matters, to size a placeholder.
    // With `strip` every "&" (access-key marker) is removed from the text.
    virtual std::string Translate(const std::string& section, const std::string& key,
                                  const std::string& replaced, bool strip) const = 0;
};

// The source used when none is installed: no text is available, so it gives
// the placeholder a missing text gets — as many question marks as the replaced
// text has characters (at least one) when the key's leading number is 0, else
// as many bullets "•".
class PlaceholderTextSource final : public TextSource {
public:
    std::string Translate(const std::string& section, const std::string& key,
                          const std::string& replaced, bool strip) const override;
};

// Installs the process-wide text source, also for the descriptions of the
// numeric checks' errors. The source is not owned and must outlive its use;
// nullptr puts the placeholder source (and the checks' English texts) back.
void SetTextSource(const TextSource* source);

// The process-wide text source (the placeholder source when none is installed).
const TextSource& CurrentTextSource();

// Shorthand for CurrentTextSource().Translate(...).
std::string Translate(const std::string& section, const std::string& key,
                      const std::string& replaced = std::string(), bool strip = false);

}  // namespace torqa
