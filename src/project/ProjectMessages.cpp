/*
 * Looks up texts of section "msg", fills their placeholders, and builds and shows the program's
 * standard error box. Two scoped switches also live here. One turns off error boxes for the
 * calculation while it lives, through one flag that every scope shares. The other keeps the main
 * window busy until it is ended. ShowCurrentItem runs Exibir and sends any calculation error
 * through the quiet check, so a page can be shown without an error escaping to the caller.
 */
#include "project/ProjectMessages.h"

#include "core/Language.h"
#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "platform/AppShell.h"
#include "platform/MessageService.h"
#include "project/DriveItemFields.h"

namespace torqa::project {

QString Msg(int key) { return core::Translate(QStringLiteral("msg"), key); }

QString Msg(int key, const QStringList& arguments) {
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(arguments.size()));
    // FillPlaceholders works on std::string, so each argument and the text go through toStdString
    // (UTF-8) and come back through fromStdString.
    for (const QString& a : arguments) args.push_back(a.toStdString());
    return QString::fromStdString(FillPlaceholders(Msg(key).toStdString(), args));
}

QString FieldCaption(int position) { return QString::fromStdString(torqa::FieldCaption(FieldName(position).toStdString())); }

QString ErrorDetails(int number, const QString& description) {
    // The line break is the single carriage return the program's messages use, not "\n".
    return Msg(1009) + QStringLiteral(": ") + QString::number(number) + QLatin1Char('\r') + description;
}

void ShowErrorBox(const QString& text) {
    platform::SystemMessage m;
    m.title = Msg(1010);
    m.text = text;
    m.icon = platform::MessageIcon::Error;
    m.buttons = platform::MessageButtons::Ok;
    m.defaultAnswer = platform::MessageAnswer::Ok;
    platform::CurrentMessageService().Show(m);
}

namespace {
bool gCalculationErrorsQuiet = false;
}  // namespace

QuietCalculationErrors::QuietCalculationErrors(bool quiet) : previous_(gCalculationErrorsQuiet) {
    // The OR lets an inner scope made with false keep an outer quiet scope quiet. The destructor
    // restores the previous value, so nested scopes must end in the reverse order of their
    // creation, as automatic objects do.
    gCalculationErrorsQuiet = gCalculationErrorsQuiet || quiet;
}

QuietCalculationErrors::~QuietCalculationErrors() { gCalculationErrorsQuiet = previous_; }

bool CalculationErrorsQuiet() { return gCalculationErrorsQuiet; }

void ShowCalculationError(const CalculationError& error) {
    if (CalculationErrorsQuiet()) return;
    ShowErrorBox(ErrorDetails(error.number(), QString::fromStdString(error.description())));
}

BusyScope::BusyScope() { platform::CurrentShell().SetBusy(true); }

BusyScope::~BusyScope() { End(); }

void BusyScope::End() {
    // End may run twice, first before a message box and then from the destructor. The flag makes
    // only the first call clear the busy state.
    if (ended_) return;
    ended_ = true;
    platform::CurrentShell().SetBusy(false);
}

void ShowCurrentItem() {
    try {
        platform::CurrentShell().Exibir();
    } catch (const CalculationError& e) {
        ShowCalculationError(e);
    }
}

}  // namespace torqa::project
