// Build tool: writes the template database "tpl.wdb".
//   torqa_make_template <output path> [password file]
// The password the template is made with is read from a file (its whole
// content; empty when no file is given), so it never appears on a command
// line or in a build log.
#include "project/TemplateDatabase.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output path> [password file]\n", argv[0]);
        return 2;
    }
    QString password;
    if (argc == 3) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read the password file\n");
            return 1;
        }
        password = QString::fromUtf8(f.readAll());
    }
    QString error;
    if (!torqa::project::CreateTemplateDatabase(QString::fromLocal8Bit(argv[1]), password, &error)) {
        std::fprintf(stderr, "cannot write the template database: %s\n", error.toUtf8().constData());
        return 1;
    }
    return 0;
}
