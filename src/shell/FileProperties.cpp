/*
 * Collects a file's facts with QFileInfo and QMimeDatabase into a FileFacts, formats them in the
 * language's locale and shows them as read-only rows of a fixed-size form window.
 * ShowFileProperties reads the facts first and opens the window only when the path names a regular
 * file; otherwise it beeps and shows an error report. Each row keeps its value label in values_
 * under the row's tag, so Value can read back what is shown. Captions and the title are asked of
 * the translation service directly, after TranslateForm has run over the window.
 */
#include "shell/FileProperties.h"

#include "gui/QtTranslations.h"
#include "platform/Beeper.h"
#include "shell/ShellLinks.h"
#include "shell/ShellServices.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QVBoxLayout>

namespace torqa::shell {

namespace {

// Hands the UTF-8 design text to the shared translation service as the fallback for text `number`
// of `section`; `strip` is passed on unchanged.
QString Tr(const QString& section, int number, const char* design, bool strip = false) {
    return Services().Translate(section, number, QString::fromUtf8(design), strip);
}

// An invalid time, such as a birth time the file system does not keep, shows the translated
// "unknown" text. Valid times are shown in local time, in the short format of the language's
// locale rather than the system's.
QString TimeText(const QDateTime& t, const QString& unknown) {
    if (!t.isValid()) return unknown;
    return gui::LanguageLocale().toString(t.toLocalTime(), QLocale::ShortFormat);
}

}  // namespace

// An empty path, a missing path or anything that is not a regular file returns the default
// FileFacts, with exists false and every other field empty or zero.
FileFacts ReadFileFacts(const QString& path) {
    FileFacts f;
    if (path.isEmpty()) return f;
    const QFileInfo info(path);
    if (!info.isFile()) return f;
    f.exists = true;
    f.name = info.fileName();
    f.folder = QDir::toNativeSeparators(info.absolutePath());
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    f.mimeType = mime.name();
    // A MIME type with no description falls back to its own name, so the Type row is never blank
    // for a known type.
    f.typeName = mime.comment().isEmpty() ? mime.name() : mime.comment();
    f.size = info.size();
    f.created = info.birthTime();
    f.modified = info.lastModified();
    f.accessed = info.lastRead();
    f.permissions = info.permissions();
    f.owner = info.owner();
    f.group = info.group();
    return f;
}

// Three letters each for owner, group and others, in the order read, write, execute; e.g.
// ReadOwner | WriteOwner | ReadGroup | ReadOther gives "rw-r--r--".
QString PermissionText(QFileDevice::Permissions p) {
    QString t;
    t += p.testFlag(QFileDevice::ReadOwner) ? u'r' : u'-';
    t += p.testFlag(QFileDevice::WriteOwner) ? u'w' : u'-';
    t += p.testFlag(QFileDevice::ExeOwner) ? u'x' : u'-';
    t += p.testFlag(QFileDevice::ReadGroup) ? u'r' : u'-';
    t += p.testFlag(QFileDevice::WriteGroup) ? u'w' : u'-';
    t += p.testFlag(QFileDevice::ExeGroup) ? u'x' : u'-';
    t += p.testFlag(QFileDevice::ReadOther) ? u'r' : u'-';
    t += p.testFlag(QFileDevice::WriteOther) ? u'w' : u'-';
    t += p.testFlag(QFileDevice::ExeOther) ? u'x' : u'-';
    return t;
}

// Below 1024 only the exact count is shown: 512 gives "512 bytes". From 1024 up, the locale's
// short data size comes first, followed by the exact count in parentheses with the locale's digit
// grouping.
QString SizeText(qint64 size, const QString& bytesWord) {
    const QLocale locale = gui::LanguageLocale();
    if (size < 1024) return locale.toString(size) + QLatin1Char(' ') + bytesWord;
    return locale.formattedDataSize(size) + QStringLiteral(" (") + locale.toString(size) + QLatin1Char(' ') +
           bytesWord + QLatin1Char(')');
}

FilePropertiesDialog::FilePropertiesDialog(QWidget* owner, const FileFacts& facts) : QDialog(owner) {
    setObjectName(QStringLiteral("FileProperties"));
    setProperty("tag", QStringLiteral("93"));
    // Only a title bar and a close button: the window has no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Properties"));
    setSizeGripEnabled(false);

    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    outer->addLayout(form);

    // Asked for once and shared by the three time rows.
    const QString unknown = Tr(QStringLiteral("lbl"), 931111, "Not recorded");
    AddRow(form, 931101, "Name:", facts.name);
    AddRow(form, 931102, "Folder:", facts.folder);
    AddRow(form, 931103, "Type:", facts.typeName);
    AddRow(form, 931104, "Size:", SizeText(facts.size, Tr(QStringLiteral("lbl"), 931110, "bytes")));
    AddRow(form, 931105, "Created:", TimeText(facts.created, unknown));
    AddRow(form, 931106, "Modified:", TimeText(facts.modified, unknown));
    AddRow(form, 931107, "Accessed:", TimeText(facts.accessed, unknown));
    AddRow(form, 931108, "Permissions:", PermissionText(facts.permissions));
    // The group is added with " / " only when it is known; an empty owner with a known group gives
    // " / group".
    QString ownerText = facts.owner;
    if (!facts.group.isEmpty()) ownerText += QStringLiteral(" / ") + facts.group;
    AddRow(form, 931109, "Owner:", ownerText);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = new QPushButton(QStringLiteral("OK"), buttons);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setProperty("tag", QStringLiteral("11"));
    // OK is the only button, and as the default one Enter closes the window with accept.
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    outer->addWidget(buttons);

    ShellServices& s = Services();
    s.ApplyInterfaceFont(this);
    s.TranslateForm(this);
    // The texts are set here as well, so the window reads right whatever the
    // window translation does with the form layout's labels.
    ok->setText(Tr(QStringLiteral("cmd"), 11, "OK"));
    setWindowTitle(Tr(QStringLiteral("frm"), 93, "Properties") + QStringLiteral(" - ") + facts.name);
    // With a fixed size constraint, the window always takes its layout's size and cannot be
    // resized, matching the disabled size grip.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The caption carries the row's tag and is translated from "lbl" with that tag. The value label is
// stored in values_ under the same tag, so a repeated tag replaces the earlier entry for Value.
QLabel* FilePropertiesDialog::AddRow(QFormLayout* form, int tag, const char* design, const QString& value) {
    auto* caption = new QLabel(this);
    caption->setTextFormat(Qt::PlainText);
    caption->setProperty("tag", QString::number(tag));
    caption->setText(Tr(QStringLiteral("lbl"), tag, design));
    auto* field = new QLabel(this);
    field->setTextFormat(Qt::PlainText);
    field->setProperty("tag", QStringLiteral("100"));  // a value, never translated
    field->setText(value);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Values stay on one line; a long folder wraps inside a fixed width.
    field->setMinimumWidth(280);
    // Only the Folder row (931102) wraps, and it stops growing at 420 pixels.
    if (tag == 931102) {
        field->setWordWrap(true);
        field->setMaximumWidth(420);
    }
    form->addRow(caption, field);
    values_.insert(tag, field);
    return field;
}

// A tag with no row gives a null label from the hash, and therefore an empty string.
QString FilePropertiesDialog::Value(int tag) const {
    QLabel* l = values_.value(tag);
    return l ? l->text() : QString();
}

// The facts are read before any window is made, so a missing file never opens an empty dialog. The
// dialog lives on the stack and exec blocks until it is closed.
void ShowFileProperties(QWidget* owner, const QString& path) {
    const FileFacts facts = ReadFileFacts(path);
    if (!facts.exists) {
        platform::CurrentBeeper().Beep(platform::kBeepDefault);
        ShowErrorReport(Services().Translate(QStringLiteral("msg"), 1713,
                                             QStringLiteral("The file properties could not be shown.")),
                        {path});
        return;
    }
    FilePropertiesDialog dialog(owner, facts);
    dialog.exec();
}

}  // namespace torqa::shell
