/*
 * Maps the language file in use to a Qt locale and uses that locale twice: for a case-insensitive
 * collator for sorting, and for loading Qt's own "qtbase" translations. Both read the language
 * file name from the settings on every call, so a new language file is picked up the next time
 * they run. The installed translator is held by a function-local owner so that a later call can
 * remove it.
 */
#include "gui/QtTranslations.h"

#include "core/Language.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace torqa::gui {

namespace {

struct LanguageLocaleRow {
    int id;
    QLocale::Language language;
    QLocale::Territory territory;
};

// The language identifiers of the language files and the locales they name.
constexpr LanguageLocaleRow kLanguageLocales[] = {
    {1025, QLocale::Arabic, QLocale::SaudiArabia},     {1028, QLocale::Chinese, QLocale::Taiwan},
    {1029, QLocale::Czech, QLocale::CzechRepublic},    {1030, QLocale::Danish, QLocale::Denmark},
    {1031, QLocale::German, QLocale::Germany},         {1032, QLocale::Greek, QLocale::Greece},
    {1033, QLocale::English, QLocale::UnitedStates},   {1034, QLocale::Spanish, QLocale::Spain},
    {1035, QLocale::Finnish, QLocale::Finland},        {1036, QLocale::French, QLocale::France},
    {1038, QLocale::Hungarian, QLocale::Hungary},      {1040, QLocale::Italian, QLocale::Italy},
    {1041, QLocale::Japanese, QLocale::Japan},         {1042, QLocale::Korean, QLocale::SouthKorea},
    {1043, QLocale::Dutch, QLocale::Netherlands},      {1044, QLocale::NorwegianBokmal, QLocale::Norway},
    {1045, QLocale::Polish, QLocale::Poland},          {1046, QLocale::Portuguese, QLocale::Brazil},
    {1049, QLocale::Russian, QLocale::Russia},         {1053, QLocale::Swedish, QLocale::Sweden},
    {1055, QLocale::Turkish, QLocale::Turkey},         {2052, QLocale::Chinese, QLocale::China},
    {2057, QLocale::English, QLocale::UnitedKingdom},  {2058, QLocale::Spanish, QLocale::Mexico},
    {2070, QLocale::Portuguese, QLocale::Portugal},    {3082, QLocale::Spanish, QLocale::Spain},
};

// The translator of the language in use; replaced when the language changes.
std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

// A linear search of the table; an id not listed, 0 included, falls back to the system locale.
QLocale LocaleOfLanguageId(int languageId) {
    for (const auto& row : kLanguageLocales)
        if (row.id == languageId) return QLocale(row.language, row.territory);
    return QLocale::system();
}

QLocale LanguageLocale() {
    const QString file = core::AppSettings().IdiomaArquivo;
    // With no language file the id is 0, which no row has, so the system locale is used.
    return LocaleOfLanguageId(file.isEmpty() ? 0 : core::LanguageIdOf(file));
}

const QCollator& LanguageCollator() {
    // Made again only when another language file is in use.
    static QString file;
    static QCollator collator = [] {
        QCollator c(LanguageLocale());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        file = core::AppSettings().IdiomaArquivo;
        return c;
    }();
    // Only the locale is reset here; the case-insensitivity set at creation stays, and callers
    // keep holding this one static object.
    if (core::AppSettings().IdiomaArquivo != file) {
        file = core::AppSettings().IdiomaArquivo;
        collator.setLocale(LanguageLocale());
    }
    return collator;
}

bool InstallQtTranslations() {
    std::unique_ptr<QTranslator>& installed = Installed();
    // The previous translator goes first, so a switch to English or a failed load leaves Qt's
    // texts untranslated rather than in the old language.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QLocale locale = LanguageLocale();
    // English and the C locale install nothing and still count as success.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The translator has to outlive its installation, so its ownership moves to the static owner
    // instead of ending with this function.
    installed = std::move(translator);
    return true;
}

}  // namespace torqa::gui
