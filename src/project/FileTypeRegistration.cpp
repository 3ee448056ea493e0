#include "project/FileTypeRegistration.h"

#include "core/FileServices.h"
#include "core/SystemFacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace torqa::project {

namespace {

// A value of a desktop entry on one line: the escapes of its string type.
QString EscapeEntryValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    // A leading blank would be dropped when the value is read.
    if (out.startsWith(QLatin1Char(' '))) out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

// Writes `content` to `path` unless the file already holds exactly that.
bool WriteWhenChanged(const QString& path, const QByteArray& content) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray old = existing.readAll();
        existing.close();
        if (old == content) return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    return !core::WriteWholeFile(path, content);
}

}  // namespace

QByteArray MimePackageContent(const QString& typeName) {
    QString xml;
    xml += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    xml += QStringLiteral("<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    xml += QStringLiteral("  <mime-type type=\"%1\">\n").arg(QLatin1String(kProjectMimeType));
    xml += QStringLiteral("    <comment>%1</comment>\n").arg(typeName.toHtmlEscaped());
    xml += QStringLiteral("    <sub-class-of type=\"text/plain\"/>\n");
    xml += QStringLiteral("    <glob pattern=\"*.tqa\"/>\n");
    xml += QStringLiteral("  </mime-type>\n");
    xml += QStringLiteral("</mime-info>\n");
    return xml.toUtf8();
}

QString DesktopExecProgram(const QString& programPath) {
    // Quoting of one argument: inside double quotes ", `, $ and \ take a backslash.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // A literal "%" is written "%%" so that it is not taken for a field code.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The value's own escapes are undone before the quoting, so they come last here.
    return EscapeEntryValue(quoted);
}

QByteArray DesktopEntryContent(const QString& programPath, const QString& applicationTitle) {
    QString entry;
    entry += QStringLiteral("[Desktop Entry]\n");
    entry += QStringLiteral("Type=Application\n");
    entry += QStringLiteral("Version=1.4\n");
    entry += QStringLiteral("Name=") + EscapeEntryValue(applicationTitle) + QLatin1Char('\n');
    entry += QStringLiteral("Exec=") + DesktopExecProgram(programPath) + QStringLiteral(" %f\n");
    entry += QStringLiteral("MimeType=%1;\n").arg(QLatin1String(kProjectMimeType));
    entry += QStringLiteral("Terminal=false\n");
    // An association, like the file-type registration it stands for, not a menu entry.
    entry += QStringLiteral("NoDisplay=true\n");
    entry += QStringLiteral("Categories=Science;Engineering;\n");
    return entry.toUtf8();
}

RegistrationResult RegisterFileType(const FileTypeRegistration& registration, const CommandRunner& run) {
    RegistrationResult result;
    if (registration.dataFolder.isEmpty() || registration.programPath.isEmpty()) return result;
    const QDir data(registration.dataFolder);

    result.mimePackageWritten = WriteWhenChanged(data.filePath(QLatin1String(kMimePackageFile)),
                                                 MimePackageContent(registration.applicationTitle));
    result.desktopEntryWritten =
        WriteWhenChanged(data.filePath(QLatin1String(kDesktopEntryFile)),
                         DesktopEntryContent(registration.programPath, registration.applicationTitle));

    if (run) {
        if (result.mimePackageWritten)
            run(QStringLiteral("update-mime-database"), {data.filePath(QStringLiteral("mime"))});
        if (result.desktopEntryWritten)
            run(QStringLiteral("update-desktop-database"), {data.filePath(QStringLiteral("applications"))});
    }
    return result;
}

bool FileTypeRegistrationDisabled() {
    if (qEnvironmentVariable("TORQA_NO_REGISTER").trimmed() == QLatin1String("1")) return true;
    return QStandardPaths::isTestModeEnabled();
}

void RunDetachedQuietly(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();  // a missing program is simply not run
}

void RegisterFileType() {
    try {
        if (FileTypeRegistrationDisabled()) return;
        FileTypeRegistration r;
        r.dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        r.programPath = QCoreApplication::applicationFilePath();
        r.applicationTitle = core::ProgramTitle();
        RegisterFileType(r, RunDetachedQuietly);
    } catch (...) {
        // Registration is a convenience; the program starts without it.
    }
}

}  // namespace torqa::project
