// Feeds arbitrary bytes to the cloud client's own reading of the hand-off
// file ("tarvexdirConfig.txt" in the Documents folder): the user name at
// start, the rewrite on a login, which keeps the save folder, the rewrite on
// a download start and the pruning after failed downloads. Whatever the
// file held, each rewrite leaves exactly the lines it promises. An empty
// input stands for a missing file. The process works in a folder holding
// "present.rvd", so a save folder "." keeps that name when pruning: give
// libFuzzer absolute paths for the corpus and the artifacts.

#include "HandOffFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QString lineAt(const QStringList &lines, int index)
{
    return index < lines.size() ? lines.at(index) : QString();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A Documents folder of the fuzz process's own: the file is rewritten
    // for every input. Removed at exit with the temporary folder.
    static QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral("Documents")))
        std::abort();
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + QStringLiteral("/Documents")).toLocal8Bit());
    QFile present(home.path() + QStringLiteral("/present.rvd"));
    if (!present.open(QIODevice::WriteOnly) || !QDir::setCurrent(home.path()))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QString path = HandOffFile::path();
    QFile::remove(path);
    if (size > 0) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QStringList lines = HandOffFile::readLines();
    for (const QString &line : lines)
        require(!line.contains(QLatin1Char('\n')));
    const QString user = HandOffFile::readUserName();
    require(user == lineAt(lines, 0).trimmed());
    // A missing file is made, empty.
    require(QFileInfo(path).isFile());

    // A login keeps the save folder exactly as it stood and forgets the
    // file names.
    const QString folder = HandOffFile::rewriteOnLogin(user);
    require(folder == lineAt(lines, 2));
    require(HandOffFile::readLines() == (QStringList { user, QString(), folder }));

    // A download start writes the names as given, after the kept user name.
    const QStringList names = lines.mid(3);
    require(HandOffFile::rewriteOnDownloadStart(folder, names));
    require(HandOffFile::readLines() == QStringList({ user, QString(), folder }) + names);

    // Pruning keeps the head and only names of files in the folder, each
    // as the list reads it: without blanks at its ends.
    require(HandOffFile::keepOnlyExistingFiles());
    const QStringList pruned = HandOffFile::readLines();
    require(pruned.mid(0, 3) == (QStringList { user, QString(), folder }));
    QStringList listed;
    for (const QString &name : names)
        listed.append(name.trimmed());
    for (const QString &name : pruned.mid(3))
        require(!name.isEmpty() && name == name.trimmed() && listed.contains(name)
            && QFileInfo(QDir(folder).filePath(name)).isFile());
    return 0;
}
