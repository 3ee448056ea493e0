// Every status code and detail code the design checks set, and every heading
// of the status texts, has a wording in both language files.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// Keys and values of one section of a language file (UTF-8 with BOM, CRLF).
std::map<std::string, std::string> ReadSection(const std::string& path, const std::string& section) {
    // The file is opened in binary so line endings arrive unchanged and the CR is removed
    // explicitly. The BOM is cut off first so a header on the first line still starts with "[".
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    std::string line, current;
    // Lines before any header are ignored because no section is current. A key is the text before
    // the first "=", so a value may itself contain "=". With emplace, the first of two equal keys
    // wins.
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            current = line;
            continue;
        }
        const auto eq = line.find('=');
        if (current == "[" + section + "]" && eq != std::string::npos) keys.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return keys;
}

// Every key here must exist in the sta section of both language files. Grouping them as headings,
// codes and detail codes only makes the list easier to read.
const char* const kStatusKeys[] = {
    // headings, note and slot names
    "10", "11", "12", "21", "22", "70", "100", "200", "300", "400", "500", "600",
    // codes
    "210", "310", "311", "312", "321", "322", "323", "324", "332", "333", "334", "335", "336", "410", "411", "412",
    "421", "422", "423", "427", "431", "432", "433", "437", "510", "511", "521", "522", "525", "526", "531", "532",
    "533", "535", "536", "610", "611", "621", "622", "625", "626", "631", "632", "633", "634", "635", "636",
    // detail codes
    "931", "932", "933", "934", "941", "942", "943", "944", "945", "951", "952", "953", "954", "955", "961", "962",
    "963", "964", "965", "966", "981", "982", "983", "985", "986"};

TEST(StatusLanguageTexts, EveryCodeHasATextInBothLanguages) {
    for (const char* file : {"English.lng", "Portugues.lng"}) {
        const auto sta = ReadSection(std::string(TORQA_SOURCE_DIR) + "/resources/Languages/" + file, "sta");
        for (const char* key : kStatusKeys) {
            const auto it = sta.find(key);
            ASSERT_NE(it, sta.end()) << file << " lacks sta " << key;
            // A text of at most one character fails, so an empty or single-character wording
            // counts as missing.
            EXPECT_GT(it->second.size(), 1u) << file << " sta " << key;
        }
    }
}

TEST(StatusLanguageTexts, BothLanguagesHaveTheSameKeys) {
    const auto en = ReadSection(std::string(TORQA_SOURCE_DIR) + "/resources/Languages/English.lng", "sta");
    const auto pt = ReadSection(std::string(TORQA_SOURCE_DIR) + "/resources/Languages/Portugues.lng", "sta");
    // std::map keeps keys sorted, so once the sizes match, walking both maps in step compares the
    // two key sets entry by entry.
    ASSERT_EQ(en.size(), pt.size());
    for (auto e = en.begin(), p = pt.begin(); e != en.end(); ++e, ++p) EXPECT_EQ(e->first, p->first);
    // Different wordings for one code show that the Portuguese file is a real translation. The
    // accented text checks that the UTF-8 bytes survive reading.
    EXPECT_NE(en.at("432"), pt.at("432"));
    EXPECT_EQ(pt.at("11"), "Observação");
}

}  // namespace
