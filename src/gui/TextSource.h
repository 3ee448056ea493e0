#pragma once
// Where the windows take their texts from. The program reads the language
// file in use; tests install a recording source to see every look-up.

#include <QString>

namespace torqa::gui {

class TextSource {
public:
    virtual ~TextSource() = default;
    // The text of a section and key; a placeholder as long as `replaced` when
    // it is missing ("•") or the key is not a number ("?"). `strip` removes
    // every "&" from the text found.
    virtual QString Translate(const QString& section, const QString& key, const QString& replaced,
                              bool strip) = 0;
};

// The process-wide source: the language file in use until another is installed.
TextSource& CurrentTextSource();
// Installs a source (not owned); nullptr restores the language file.
void SetTextSource(TextSource* source);

// Shorthands through the current source.
QString Tr(const QString& section, int key, const QString& replaced = QString(), bool strip = false);
QString Tr(const QString& section, const QString& key, const QString& replaced = QString(), bool strip = false);

}  // namespace torqa::gui
