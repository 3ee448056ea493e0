#pragma once
// Shared set-up of the window tests: one application object for the whole
// run, a text source that records every look-up, and the real language files.

#include "core/Settings.h"
#include "support/TestApplication.h"
#include "engineering/TextSource.h"
#include "gui/MessageBox.h"
#include "gui/TextSource.h"

#include <QApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace torqa::testing {

struct Lookup {
    QString section;
    QString key;
    QString replaced;
    bool strip;
    bool operator==(const Lookup& o) const {
        return section == o.section && key == o.key && replaced == o.replaced && strip == o.strip;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Lookup& l) {
    return os << l.section.toStdString() << "/" << l.key.toStdString() << " (" << l.replaced.toStdString() << ")"
              << (l.strip ? " strip" : "");
}

// Sends the engineering library's look-ups (the status texts) to a window text
// source for the life of the object, as the language-file binding does in the program.
class EngineTextsThrough final : public torqa::TextSource {
public:
    explicit EngineTextsThrough(gui::TextSource& target) : target_(target) { torqa::SetTextSource(this); }
    ~EngineTextsThrough() override { torqa::SetTextSource(nullptr); }
    std::string Translate(const std::string& section, const std::string& key, const std::string& replaced,
                          bool strip) const override {
        return target_
            .Translate(QString::fromStdString(section), QString::fromStdString(key), QString::fromStdString(replaced), strip)
            .toStdString();
    }

private:
    gui::TextSource& target_;
};

// Answers every look-up with "<section>:<key>" and records it.
class RecordingTextSource final : public gui::TextSource {
public:
    RecordingTextSource() { gui::SetTextSource(this); }
    ~RecordingTextSource() override { gui::SetTextSource(nullptr); }
    QString Translate(const QString& section, const QString& key, const QString& replaced, bool strip) override {
        lookups.push_back({section, key, replaced, strip});
        return section + QLatin1Char(':') + key;
    }
    std::vector<Lookup> lookups;

private:
    EngineTextsThrough engine_{*this};
};

// The language files of the source tree.
inline QString SourceLanguagesFolder() {
    return QDir(QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages")).absolutePath() + QLatin1Char('/');
}

// Makes a language file of the source tree the one in use for the life of the object.
class LanguageInUse {
public:
    explicit LanguageInUse(const QString& fileName) {
        auto& s = core::AppSettings();
        savedFolder_ = s.LanguagesFolder;
        savedFile_ = s.IdiomaArquivo;
        s.LanguagesFolder = SourceLanguagesFolder();
        s.IdiomaArquivo = s.LanguagesFolder + fileName;
    }
    ~LanguageInUse() {
        core::AppSettings().LanguagesFolder = savedFolder_;
        core::AppSettings().IdiomaArquivo = savedFile_;
    }

private:
    QString savedFolder_, savedFile_;
};

// Output folder of the screenshots.
inline QString ScreenshotFolder() {
    const QString folder = QStringLiteral(TORQA_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder;
}

// A drive status of item 3 of 7: a profile in order with a remark, the belt
// length in order but not listed, warnings on both pulleys, details on three slots.
inline gui::DriveStatusFacts SampleStatus() {
    gui::DriveStatusFacts s;
    DriveRecord& r = s.record;
    r.DriveStatusCode = "522";
    r.ProfileStatusCode = "312";
    r.LengthStatusCode = "410";
    r.DriverPulleyStatusCode = "522";
    r.DrivenPulleyStatusCode = "621";
    r.ProfileStatusDetail = "932";
    r.DriverPulleyStatusDetail = "953";
    r.DrivenPulleyStatusDetail = "952";
    r.AllSizesListed = false;
    r.LengthIsListed = false;
    r.DriverDiameterIsListed = true;
    r.DrivenDiameterIsListed = true;
    s.itemNumber = 3;
    s.itemCount = 7;
    return s;
}

}  // namespace torqa::testing
