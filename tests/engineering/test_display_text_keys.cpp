// Every text the drive record looks up exists in both language files.
#include "engineering/DriveRecord.h"
#include "engineering/TextSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace torqa {
namespace {

std::filesystem::path LanguagesFolder() {
    // The source folder as the build names it (__FILE__ may be relative to the build folder).
    return std::filesystem::path(TORQA_SOURCE_DIR) / "resources" / "Languages";
}

// A minimal reader of one language file: sections and keys as written, the
// first occurrence winning; enough to check which keys exist.
class LanguageFileSource : public TextSource {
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

TEST(DisplayTextKeys, PresentInBothLanguages) {
    for (const char* name : {"English.lng", "Portugues.lng"}) {
        SCOPED_TRACE(name);
        LanguageFileSource source(LanguagesFolder() / name);
        SetTextSource(&source);
        for (std::int16_t family = 0; family < 9; ++family) {
            DriveRecord r;
            const char* families[] = {"11", "12", "13", "21", "22", "31", "32", "33", "41"};
            r.BeltInstitution = static_cast<std::int16_t>(families[family][0] - '0');
            r.BeltNorm = static_cast<std::int16_t>(families[family][1] - '0');
            r.DriverFromCatalogue = false;
            r.DrivenFromCatalogue = false;
            // Walk every code through its range at once; codes without a range repeat their last value.
            for (std::int16_t v = 1; v <= 5; ++v) {
                r.BeltEdge = std::min<std::int16_t>(v, 2);
                r.GrooveVariant = std::min<std::int16_t>(v, 2);
                r.RotationDirection = std::min<std::int16_t>(v, 2);
                r.TakeUpPosition = std::min<std::int16_t>(v, 3);
                r.TakeUpDirection = std::min<std::int16_t>(v, 4);
                r.IdlerPosition = v;
                r.DriverFromCatalogue = true;
                r.DriverTypeIndex = v;
                r.DriverLoadClass = std::min<std::int16_t>(v, 4);
                r.DrivenLoadClass = std::min<std::int16_t>(v, 4);
                r.DriverKeyStandard = static_cast<std::int16_t>(v - 1);
                r.DrivenKeyStandard = static_cast<std::int16_t>(v - 2);
                r.StartType = std::min<std::int16_t>(v, 3);
                r.Ventilation = std::min<std::int16_t>(v, 4);
                r.Pollutants = v == 1 ? "00000000" : "12222222";
                BuildDisplayTexts(r);
            }
        }
        SetTextSource(nullptr);
        EXPECT_TRUE(source.missing.empty()) << source.missing.front();
    }
}

TEST(DisplayTextKeys, PollutantTextsLoseTheirAccessKeys) {
    LanguageFileSource source(LanguagesFolder() / "English.lng");
    SetTextSource(&source);
    DriveRecord r;
    r.Pollutants = "10100000";
    BuildDisplayTexts(r);
    SetTextSource(nullptr);
    EXPECT_EQ(r.PollutantsText, "Humidity, Abrasive particles");
}

}  // namespace
}  // namespace torqa
