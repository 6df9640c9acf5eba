// Every reader of a file the user names (the main road's .rvd reader and the
// record-file tool's B2S, WAV and .rvd readers) refuses a named pipe, a
// device and a folder at once, saying what it is, and reads a regular file.
#include "TestRegularFile.h"

#include "../common/NamedPipe.h"
#include "B2sBytes.h"
#include "FileTool.h"
#include "LoadedRecordPart.h"
#include "RegularFile.h"
#include "RvdBytes.h"
#include "RvdRecordReader.h"
#include "WavBytes.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Succeeds only when the file opens for writing and every byte is written, so a short write counts
// as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A minimal .rvd built by RvdBytes: one channel named X1 holding 64 samples of count 5, every
// other field at the builder's defaults.
QByteArray someRvd()
{
    RvdBytes layout;
    RvdBytes::Channel channel;
    channel.name = QStringLiteral("X1");
    layout.channels.append(channel);
    layout.counts.append(QVector<qint32>(64, 5));
    return layout.build();
}

QByteArray someB2s()
{
    B2sBytes b2s;
    b2s.frames = { { 1, 2 }, { 3, 4 } };
    return b2s.build();
}

QByteArray someWav()
{
    WavBytes wav;
    wav.blocks.resize(4);
    return wav.build();
}

// What each reader says, empty when it read the file.
struct Said
{
    QString rvdReader;
    QString fileToolHeader;
    QString fileToolOpen;
};

// Runs all three readers on the same path, one after another. A field stays empty only when its
// reader took the file.
Said readWithEveryReader(const QString &path)
{
    Said said;
    LoadedRecordPart part;
    TranslatableText why;
    // A failure without a reason is recorded as "?", so it still differs from the empty string
    // that means success.
    if (!RvdRecordReader::read(path, 0, 1.0, part, &why))
        said.rvdReader = why.isEmpty() ? QStringLiteral("?") : why.text();
    FileTool tool;
    tool.setFileName(path);
    if (tool.readHeader() != FileTool::Ok)
        said.fileToolHeader = tool.status().message();
    QFile file;
    // Any outcome other than Opened counts as a refusal, and its reason is kept.
    if (RegularFile::openForReading(file, path, &why) != RegularFile::Outcome::Opened)
        said.fileToolOpen = why.text();
    return said;
}

} // namespace

// The temporary folder is made once for the whole run, and every row creates its entry inside it.
void TestRegularFile::initTestCase()
{
    QVERIFY(dir.isValid());
}

void TestRegularFile::readersRefuseWhatIsNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // the reason, empty for a file that reads
    const QString pipe = QString::fromUtf8("这是命名管道，不是普通文件");
    const QString device = QString::fromUtf8("这是设备，不是普通文件");
    const QString folder = QString::fromUtf8("这是文件夹，不是普通文件");
    // Each suffix gives four rows: a pipe, a device, a folder and a regular file. Each row's name
    // prefix chooses which one the test creates.
    for (const char *suffix : { "rvd", "b2s", "wav" }) {
        const QString s = QString::fromLatin1(suffix);
        QTest::addRow("pipe.%s", suffix) << QStringLiteral("pipe.") + s << pipe;
        QTest::addRow("device.%s", suffix) << QStringLiteral("device.") + s << device;
        QTest::addRow("folder.%s", suffix) << QStringLiteral("folder.") + s << folder;
        QTest::addRow("file.%s", suffix) << QStringLiteral("file.") + s << QString();
    }
}

void TestRegularFile::readersRefuseWhatIsNoFile()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QString path = dir.filePath(name);
    // The entry is made only when nothing is at the path, not even a symbolic link whose target is
    // gone, so running a row again reuses what an earlier run made.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        const QString suffix = QFileInfo(name).suffix();
        if (name.startsWith(QLatin1String("pipe.")))
            QVERIFY(NamedPipe::make(path));
        else if (name.startsWith(QLatin1String("device.")))
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        else if (name.startsWith(QLatin1String("folder.")))
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(writeFile(path,
                suffix == QLatin1String("rvd")       ? someRvd()
                    : suffix == QLatin1String("b2s") ? someB2s()
                                                     : someWav()));
    }

    Said said;
    // Opening a named pipe for reading waits for a writer, so the readers run under
    // NamedPipe::finishesUnaided, and the row fails with the open() message if they do not return
    // on their own.
    QVERIFY2(NamedPipe::finishesUnaided(
                 path, [&path] { return readWithEveryReader(path); }, &said),
        "a reader waited in open()");
    if (kind.isEmpty()) {
        // Control: each reader takes the regular file (the main road reads .rvd only).
        QCOMPARE(said.rvdReader.isEmpty(), name.endsWith(QLatin1String(".rvd")));
        QCOMPARE(said.fileToolHeader, QString());
        QCOMPARE(said.fileToolOpen, QString());
        return;
    }
    QCOMPARE(said.rvdReader, kind);
    // The record-file tool's header reader wraps the same reason as "cannot open <path>:
    // <reason>".
    QCOMPARE(said.fileToolHeader, QStringLiteral("cannot open %1: %2").arg(path, kind));
    QCOMPARE(said.fileToolOpen, kind);
}
