#pragma once
// File > Properties: Torqa's own window with the facts of the project file
// (name, folder, type, size, times, permissions and owner), read with Qt's file
// information; the desktop has no common properties window to hand over to.

#include <QDateTime>
#include <QDialog>
#include <QFileDevice>
#include <QHash>
#include <QString>

class QFormLayout;
class QLabel;

namespace torqa::shell {

struct FileFacts {
    bool exists = false;
    QString name;      // the file name with its extension
    QString folder;    // the absolute folder, without a trailing "/"
    QString typeName;  // the desktop's description of the file type
    QString mimeType;  // e.g. "application/x-torqa-project"
    qint64 size = 0;   // bytes
    QDateTime created;   // invalid when the file system does not keep it
    QDateTime modified;
    QDateTime accessed;
    QFileDevice::Permissions permissions;
    QString owner;
    QString group;
};

// Reads the facts of a file; `exists` is false for a missing path or a folder.
FileFacts ReadFileFacts(const QString& path);

// The permissions in the usual nine-letter form: "rw-r--r--".
QString PermissionText(QFileDevice::Permissions permissions);

// "12.3 KB (12,601 bytes)" in the user's locale, "512 bytes" below one kilobyte;
// `bytesWord` is the language's word.
QString SizeText(qint64 size, const QString& bytesWord);

class FilePropertiesDialog final : public QDialog {
    Q_OBJECT
public:
    FilePropertiesDialog(QWidget* owner, const FileFacts& facts);

    // The value shown on row `tag` (931101 name … 931109 owner); empty when none.
    QString Value(int tag) const;

private:
    QLabel* AddRow(QFormLayout* form, int tag, const char* design, const QString& value);
    QHash<int, QLabel*> values_;
};

// Shows the properties window of a file modally over the owner. A path that
// names no file beeps and shows "msg" 1713.
void ShowFileProperties(QWidget* owner, const QString& path);

}  // namespace torqa::shell
