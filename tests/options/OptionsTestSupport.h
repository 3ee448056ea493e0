#pragma once
// Shared set-up of the options tests: one application object, the settings a
// first start gives (from an empty store in a temporary folder), and recording
// fakes for the main window, the beeps, the message box and the common dialogs.

#include "core/Settings.h"
#include "support/TestApplication.h"
#include "drawing/CadStyle.h"
#include "gui/TextSource.h"
#include "options/OptionsModel.h"
#include "options/OptionsWindow.h"
#include "platform/testing/Fakes.h"
#include "shell/ShellServices.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace torqa::testing {

// Records the messages the options window shows through the shell's services.
class MessageRecordingServices final : public shell::ShellServices {
public:
    MessageRecordingServices() { shell::SetServices(this); }
    ~MessageRecordingServices() override { shell::SetServices(nullptr); }
    struct Message {
        QString title, topic, text, iconKey, pictureKey;
        int beepType = 0;
    };
    void ShowMessage(const QString& title, const QString& topic, const QString& text, const QString& iconKey,
                     const QString& pictureKey, int beepType) override {
        messages.push_back({title, topic, text, iconKey, pictureKey, beepType});
    }
    std::vector<Message> messages;
};

// Answers every look-up with "<section>:<key>", so tests can see which text went where.
class KeyTextSource final : public gui::TextSource {
public:
    KeyTextSource() { gui::SetTextSource(this); }
    ~KeyTextSource() override { gui::SetTextSource(nullptr); }
    QString Translate(const QString& section, const QString& key, const QString&, bool) override {
        return section + QLatin1Char(':') + key;
    }
};

// The settings of a first start, and the process-wide values of the window reset.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        ASSERT_TRUE(config.isValid());
        core::SetSettingsFolder(config.path());
        core::ResetSettings();
        core::AppSettings().TwipsPerPixelX = 15.0f;
        core::AppSettings().TwipsPerPixelY = 15.0f;
        core::LoadSettings();
        // The main window's drawing font, which drawing settings that cannot be applied fall back to.
        drawing::SetDefaultCadFont({QStringLiteral("Arial"), false, false, 8});
        options::Remembered() = {};
        shell::SelectorWindowOpen() = false;
    }
    void TearDown() override {
        shell::SelectorWindowOpen() = false;
        core::ResetSettings();
        core::SetSettingsFolder(QString());
    }

    static options::OptionsHost Host() {
        options::OptionsHost host;
        host.reportFonts = {options::FontValue{QStringLiteral("Verdana"), true, false, 11},
                            options::FontValue{QStringLiteral("Verdana"), true, false, 9},
                            options::FontValue{QStringLiteral("Arial"), false, false, 8}};
        host.drawingFont = {QStringLiteral("Arial"), false, false, 8};
        return host;
    }

    QTemporaryDir config;
};

}  // namespace torqa::testing
