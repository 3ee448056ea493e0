/*
 * These tests check that InstallEngineBindings connects three things to the shell: the calculation
 * library's texts to the language file in settings, its undefined-series error to a message box,
 * and its designation decimal separator to the default locale. SetUp selects the Portuguese file.
 * TearDown removes the text source and series reporter, restores "." and the C locale, and resets
 * settings, so every test starts with nothing bound.
 */
#include "core/EngineBindings.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "engineering/BeltGeometry.h"
#include "engineering/SizeSeries.h"
#include "engineering/TextSource.h"
#include "platform/testing/Fakes.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace torqa;

namespace {

class EngineBindings : public ::testing::Test {
protected:
    void SetUp() override {
        core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/Portugues.lng");
    }
    void TearDown() override {
        torqa::SetTextSource(nullptr);
        torqa::SetSeriesReporter(nullptr);
        torqa::SetDesignationDecimalSeparator(".");
        QLocale::setDefault(QLocale::c());
        core::ResetSettings();
    }
};

}  // namespace

TEST_F(EngineBindings, CalculationTextsComeFromTheLanguageFileInUse) {
    // Before the bindings the calculation only has placeholders.
    EXPECT_EQ(torqa::Translate("lst", "41121", "abc"), "•••");
    core::InstallEngineBindings();
    for (const char* key : {"41121", "41131", "41281"}) {
        const std::string text = torqa::Translate("lst", key);
        EXPECT_EQ(text, core::Translate("lst", key).toStdString()) << key;
        EXPECT_GT(QString::fromStdString(text).size(), 1) << key;  // a real text, not a placeholder
    }
    // Accented text survives the trip through the library's UTF-8 strings.
    EXPECT_EQ(QString::fromStdString(torqa::Translate("lst", "41132")), core::Translate("lst", "41132"));
    // With its fourth argument true, this option text comes back without any '&'.
    EXPECT_EQ(torqa::Translate("opt", "413401", "", true).find('&'), std::string::npos);
}

TEST_F(EngineBindings, AnUndefinedSeriesKeyShowsTheErrorBoxInTheLanguageInUse) {
    struct Case { const char* file; const char* text; } cases[] = {
        {"English.lng", "The table of standard belt lengths is not defined for this belt."},
        {"Portugues.lng", "A tabela de comprimentos de correias normalizados não está definida para esta correia."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The language file is set before InstallEngineBindings, so the error box uses that file's
        // text.
        core::AppSettings().IdiomaArquivo = QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages/") + QString::fromUtf8(c.file);
        // Records each message box instead of showing it; the test reads its shown list.
        torqa::testing::ScriptedMessages messages;
        core::InstallEngineBindings();
        // A new pass lets the error be reported again; within one pass, the second lookup of the
        // same key adds no box.
        BeginSeriesPass();
        EXPECT_EQ(SeriesForKey(SeriesTable::StandardBeltLengths, "1118"), "");
        EXPECT_EQ(SeriesForKey(SeriesTable::StandardBeltLengths, "1118"), "");  // once per pass
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
        EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Kelvo Torqa 3.0"));
    }
}

TEST_F(EngineBindings, DesignationsUseTheLocaleDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The separator follows the default locale in force when the bindings are installed, so
    // installing again after switching to the C locale gives ".".
    core::InstallEngineBindings();
    EXPECT_EQ(DesignationDecimalSeparator(), ",");
    QLocale::setDefault(QLocale::c());
    core::InstallEngineBindings();
    EXPECT_EQ(DesignationDecimalSeparator(), ".");
}
