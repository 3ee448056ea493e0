#pragma once
// Connects the calculation library (which has no Qt) to the program: its
// display texts come from the language file in use, an undefined size-series
// key shows the plain error box, and belt designations use the user's decimal
// separator.

#include "engineering/SizeSeries.h"
#include "engineering/TextSource.h"

namespace torqa::core {

// Texts for the calculation, read through Translate from the language file in use.
class LanguageFileTextSource final : public torqa::TextSource {
public:
    std::string Translate(const std::string& section, const std::string& key,
                          const std::string& replaced, bool strip) const override;
};

// Shows the message of a size series without the asked-for key in the
// desktop's message box: error icon, OK button, the program's title.
class MessageBoxSeriesReporter final : public torqa::SeriesReporter {
public:
    void UndefinedKey(torqa::SeriesTable table, std::string_view key, std::string_view message) override;
};

// Installs both for the whole program and sets the designation separator from
// the user's locale. Called once at start-up, before the first calculation.
void InstallEngineBindings();

}  // namespace torqa::core
