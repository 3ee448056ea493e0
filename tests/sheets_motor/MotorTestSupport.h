#pragma once
// Shared set-up of the motor sheet tests: one application object, texts that
// show their own keys, the real language files, a chosen locale and units,
// and a drive data sheet that records what the motor sheet writes into it.

#include "core/Settings.h"
#include "support/TestApplication.h"
#include "gui/TextSource.h"
#include "sheets/motor/MotorDriveSheet.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace torqa::testing {

// Answers every look-up with "<section>:<key>", so a test sees which text a control shows.
class KeyTexts final : public gui::TextSource {
public:
    KeyTexts() { gui::SetTextSource(this); }
    ~KeyTexts() override { gui::SetTextSource(nullptr); }
    QString Translate(const QString& section, const QString& key, const QString&, bool) override {
        return section + QLatin1Char(':') + key;
    }
};

// Makes a language file of the source tree the one in use for the life of the object.
class LanguageInUse {
public:
    explicit LanguageInUse(const QString& fileName) {
        auto& s = core::AppSettings();
        savedFolder_ = s.LanguagesFolder;
        savedFile_ = s.IdiomaArquivo;
        s.LanguagesFolder = QDir(QStringLiteral(TORQA_SOURCE_DIR "/resources/Languages")).absolutePath() + '/';
        s.IdiomaArquivo = s.LanguagesFolder + fileName;
    }
    ~LanguageInUse() {
        core::AppSettings().LanguagesFolder = savedFolder_;
        core::AppSettings().IdiomaArquivo = savedFile_;
    }

private:
    QString savedFolder_, savedFile_;
};

// Makes a locale the default one (number format) for the life of the object.
class LocaleInUse {
public:
    explicit LocaleInUse(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleInUse() { QLocale::setDefault(saved_); }

private:
    QLocale saved_{};
};

// Sets the unit choices and the significant digits of the settings for the life of the object.
class UnitsInUse {
public:
    explicit UnitsInUse(const QString& units) {
        auto& s = core::AppSettings();
        savedUnits_ = s.UnidadesMedida;
        savedDigits_ = s.AlgarismosSig;
        s.UnidadesMedida = units;
        s.AlgarismosSig = core::kDefaultAlgarismosSig;
    }
    ~UnitsInUse() {
        core::AppSettings().UnidadesMedida = savedUnits_;
        core::AppSettings().AlgarismosSig = savedDigits_;
    }

private:
    QString savedUnits_, savedDigits_;
};

// The motor fields of a drive data sheet; unset fields were not written.
class RecordingDriveSheet final : public sheets::MotorDriveSheetFields {
public:
    QStringList MotorKeyStandardEntries() const override { return keyStandards; }
    void SetMotorModelText(const QString& t) override { model = t; ++writes; }
    void SetMotorPowerText(const QString& t) override { power = t; ++writes; }
    void SetMotorSpeedText(const QString& t) override { speed = t; ++writes; }
    void SetMotorShaftText(const QString& t) override { shaft = t; ++writes; }
    void SetMotorKeyStandardText(const QString& t) override { keyStandard = t; ++writes; }

    QStringList keyStandards = {QStringLiteral("No key"), QStringLiteral("ISO R773 - Parallel key"),
                                QStringLiteral("DIN 6885-1 - Parallel key"),
                                QStringLiteral("ANSI B17.1 - Parallel key")};
    std::optional<QString> model, power, speed, shaft, keyStandard;
    int writes = 0;
};

}  // namespace torqa::testing
