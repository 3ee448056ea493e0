/*
 * Sends every text look-up through one replaceable source, by default one that reads the language
 * file. The int form of Tr turns the key into its decimal text, so 12 gives "12".
 */
#include "gui/TextSource.h"

#include "gui/LanguageTexts.h"

namespace torqa::gui {

namespace {

class LanguageFileSource final : public TextSource {
public:
    QString Translate(const QString& section, const QString& key, const QString& replaced, bool strip) override {
        return TranslateFromLanguageFile(section, key, replaced, strip);
    }
};

LanguageFileSource gLanguageFile;
TextSource* gSource = &gLanguageFile;

}  // namespace

TextSource& CurrentTextSource() { return *gSource; }
// Null restores the built-in source, so gSource is never null.
void SetTextSource(TextSource* source) { gSource = source ? source : &gLanguageFile; }

QString Tr(const QString& section, int key, const QString& replaced, bool strip) {
    return gSource->Translate(section, QString::number(key), replaced, strip);
}

QString Tr(const QString& section, const QString& key, const QString& replaced, bool strip) {
    return gSource->Translate(section, key, replaced, strip);
}

}  // namespace torqa::gui
