// Keeps every test of this area away from the user's real folders: the XDG
// folders point into a temporary folder for the whole run.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

namespace {

class PrivateFolders : public ::testing::Environment {
public:
    PrivateFolders() {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const QString path = root.filePath(QString::fromLatin1(name));
            QDir().mkpath(path);
            qputenv(name, QFile::encodeName(path));
        }
    }

private:
    QTemporaryDir root;
};

// Set before any test runs (static initialisation), and removed at the end of the run.
PrivateFolders* const gFolders = static_cast<PrivateFolders*>(::testing::AddGlobalTestEnvironment(new PrivateFolders));

}  // namespace

TEST(TestEnvironment, ConfigFolderIsPrivate) {
    EXPECT_NE(qgetenv("XDG_CONFIG_HOME"), QByteArray());
    EXPECT_FALSE(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")).startsWith(QDir::homePath() + "/.config"));
}
