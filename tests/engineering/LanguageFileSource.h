#pragma once
// A minimal reader of one of the program's language files, as the text source
// of the calculation: tests see the real texts and which keys were missing.

#include "engineering/TextSource.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace torqa::testing {

inline std::filesystem::path LanguagesFolder() {
    // The source folder comes from the build: __FILE__ is relative when the
    // compiler cache rewrites paths, and tests run in the build tree.
    return std::filesystem::path(TORQA_SOURCE_DIR) / "resources" / "Languages";
}

// A minimal reader of one language file: sections and keys as written, the
// first occurrence winning; enough to check which keys exist.
class LanguageFileSource : public torqa::TextSource {
public:
    explicit LanguageFileSource(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        std::istringstream lines(text);
        std::string line, section;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
                section = line.substr(1, line.size() - 2);
            } else if (const auto eq = line.find('='); eq != std::string::npos) {
                texts_.emplace(section + "/" + line.substr(0, eq), line.substr(eq + 1));
            }
        }
    }

    std::string Translate(const std::string& section, const std::string& key, const std::string&,
                          bool strip) const override {
        const auto it = texts_.find(section + "/" + key);
        if (it == texts_.end() || it->second.empty()) {
            missing.push_back(section + "/" + key);
            return "\u2022";
        }
        std::string text = it->second;
        if (strip) std::erase(text, '&');
        return text;
    }

    mutable std::vector<std::string> missing;

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace torqa::testing
