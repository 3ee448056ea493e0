#pragma once
// Hand-over of documents, web pages and mail to the desktop: opening a document
// with its registered program, the maker's web pages in the interface language,
// the end-user agreement text, and the project file sent with the desktop's
// mail program. Failures are reported in the desktop's message box, with the
// texts of the language file.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace torqa::shell {

// ---- Web pages -----------------------------------------------------------------

// The maker's web site (no scheme); the only host the program links to.
inline constexpr const char* kMakerHost = "www.kelvo.example";

// Puts "http://" in front of an address that does not carry "://" from its
// second character on (so "://x" gets it too, "ftp://x" does not).
QString NormaliseWebAddress(const QString& address);

// True for an address whose scheme is http or https and that names a host:
// the only addresses handed to the browser.
bool IsOpenableWebAddress(const QString& address);

// The language folder of the web pages: "/ptb/" for LanguageID 1046, "/enu/" for any other.
QString WebLanguageFolder(int languageId);

// The address of Help > Web entry 1..7 (without scheme): entry 1 the host alone,
// 2 and 4 the product page, 5 the questions page, 6 and 7 the support page;
// entry 3 (the separator) and any other number give an empty text.
QString WebEntryAddress(int entry, int languageId);

// The "LanguageID" of the language file in use (0 when none).
int InterfaceLanguageId();

// Opens a web address in the browser. An empty address beeps. "http://" is put
// in front when the address has no scheme; anything but http and https is
// refused. A refusal or a failed hand-over shows "msg" 1711; so does a desktop
// that cannot start a browser afterwards, with its exit code and its words.
void OpenWebAddress(const QString& address);

// Help > Web entry 1..7 in the interface language.
void OpenWebEntry(int entry);

// ---- Documents and the licence agreement ------------------------------------------

// Opens (print false) or prints (print true) a document. An empty path beeps; a
// path that names no file beeps and shows "msg" 1021 and the path; a failed
// hand-over shows kFileCannotBeOpenedKey (open) or "msg" 1034 (print) and the path
// (for opening also when the desktop finds no viewer afterwards, with its words).
// (The open message is not "msg" 1032, whose text speaks of a project file.)
inline constexpr int kFileCannotBeOpenedKey = 76002;
void ShellOpenDocument(const QString& path, bool print);

// The agreement text beside the program: "EULA/EULA_PTB.txt" for LanguageID
// 1046, "EULA/EULA_ENU.txt" for any other.
QString LicenceAgreementPath(const QString& programFolder, int languageId);

// Opens the agreement text of the interface language.
void ShowLicenceAgreement();

// ---- Mail ------------------------------------------------------------------------------

// The outcome of a program run to its end.
struct ProcessOutcome {
    bool started = false;  // false: the program could not be started
    int exitCode = 0;      // the exit code when it ran to its end
    QString errorText;     // what the program or the system said about a failure
};

// Runs desktop helper programs with an argument list (never a shell line) and
// tells the outcome when the program has ended. Tests install a recording one.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    virtual void Run(const QString& program, const QStringList& arguments,
                     std::function<void(const ProcessOutcome&)> finished) = 0;
};

// The process-wide runner (QProcess, without waiting) until another is installed.
ProcessRunner& CurrentProcessRunner();
void SetProcessRunner(ProcessRunner* runner);

// The desktop's mail helper and its arguments for a new mail with the file
// attached: {"--attach", the absolute path}, then "--subject" and "--body" only
// when given, and the recipient as a "mailto:" address only when given.
inline constexpr const char* kMailProgram = "xdg-email";
QStringList MailArguments(const QString& recipient, const QString& attachment, const QString& subject,
                          const QString& note);

// Starts a new mail in the user's mail program. A helper that cannot be started
// or that ends with a non-zero exit code shows "msg" 1712 with the exit code.
// Whether the user then sent or discarded the mail is not known to the program.
void SendProjectByMail(const QString& recipient, const QString& attachment, const QString& subject,
                       const QString& note);

// File > Send: a project never saved goes through Save As first; a modified one
// asks "msg" 1052 (Yes saves, No sends the file as last saved, Cancel ends).
// A cancelled or failed save sends nothing. The mail itself goes through the
// shell services' SendProjectByMail, which the program implements with the
// function above and the project's path.
void SendCurrentProjectByMail();

// ---- Error report ------------------------------------------------------------------------

// The desktop's error box: title "msg" 1010, critical icon; the text is the
// message, the lines (each after a line break) and, when a number is given,
// two line breaks, "msg" 1009, ": ", the number, a line break and the description.
void ShowErrorReport(const QString& message, const QStringList& lines = {}, const int* errorNumber = nullptr,
                     const QString& description = QString());

// What a failed helper program wrote, cut for an error box: its last three
// non-empty lines (each at most 160 characters), after a line "…" when lines
// were left out, joined by carriage returns.
QString ShortProcessDetail(const QString& output);

}  // namespace torqa::shell
