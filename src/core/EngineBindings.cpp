/*
 * Connects the calculation library to the language file, the message service and the user's
 * locale. InstallEngineBindings hands the library pointers to one LanguageFileTextSource and one
 * MessageBoxSeriesReporter, and sets the designation separator.
 */
#include "core/EngineBindings.h"

#include "core/Language.h"
#include "core/SystemFacts.h"
#include "engineering/BeltGeometry.h"
#include "platform/MessageService.h"

#include <QLocale>
#include <QString>

namespace torqa::core {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::string LanguageFileTextSource::Translate(const std::string& section, const std::string& key,
                                              const std::string& replaced, bool strip) const {
    // The UTF-8 arguments are turned into QString for core::Translate, and its result is turned
    // back into UTF-8 with toStdString.
    return core::Translate(FromUtf8(section), FromUtf8(key), FromUtf8(replaced), strip).toStdString();
}

void MessageBoxSeriesReporter::UndefinedKey(torqa::SeriesTable, std::string_view,
                                            std::string_view message) {
    // Only the message text reaches the box; the table and the key are not shown.
    platform::SystemMessage box;
    box.title = ProgramTitle();
    box.text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    box.icon = platform::MessageIcon::Error;
    box.buttons = platform::MessageButtons::Ok;
    box.defaultAnswer = platform::MessageAnswer::Ok;
    platform::CurrentMessageService().Show(box);
}

void InstallEngineBindings() {
    // Function-local statics, so the pointers handed to the library stay valid after this function
    // returns.
    static LanguageFileTextSource texts;
    static MessageBoxSeriesReporter reporter;
    torqa::SetTextSource(&texts);
    torqa::SetSeriesReporter(&reporter);
    // QLocale() is the default locale at the time of the call.
    torqa::SetDesignationDecimalSeparator(QLocale().decimalPoint().toStdString());
}

}  // namespace torqa::core
