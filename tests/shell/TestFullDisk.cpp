// Every write road on a small file system of the test's own: a failure is
// said with the system's reason and leaves nothing under the asked name (nor
// a file aside); with room enough the same road writes its file whole.
#include "TestFullDisk.h"

#include "../analysis/FakeConverter.h"
#include "../analysis/ModalAnswerer.h"
#include "../analysis/ReportFixture.h"
#include "../common/SmallTmpfs.h"
#include "AnalysePrintDlg.h"
#include "FileSaveConfig.h"
#include "FileTool.h"
#include "PackedSource.h"
#include "PcmWav.h"
#include "PdfFile.h"
#include "RecordingTextExport.h"
#include "ReportPrintDlg.h"
#include "ReportPictureFiles.h"
#include "ReportPrinter.h"
#include "SadovskyTableFile.h"
#include "TRecordData.h"
#include "TxtExport.h"
#include "WordEngine.h"
#include "rawProvider.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <map>

namespace {

// Name of the file that leaveRoom creates to use up space. The listing drops it, so only files a
// road left behind are counted.
const char kFiller[] = "filler";

// Each road writes well over 16 KiB and well under the control's room.
constexpr int kSamples = 5000;

// Noise does not compress: a picture of it keeps the files large.
QImage noise()
{
    // The fixed seed gives the same picture on each run, and OR-ing in 0xFF000000 keeps every
    // pixel opaque. 192 by 192 pixels at four bytes each is 147456 bytes before any encoding.
    QImage image(192, 192, QImage::Format_RGB32);
    QRandomGenerator random(45);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// What each road reports. ok is its own success flag and reason is the text it gave for a failure.
// writeRoads compares path with the file name listed in roads().
struct Written
{
    bool ok = false;
    QString reason;
    QString path; // the name the road was asked to write
};

using Road = std::function<Written(const QString &folder)>;

Written analysisPdf(const QString &folder)
{
    // The path is set before writing, so a failed write still reports the name it was asked for.
    Written w { false, {}, folder + QStringLiteral("/analysis.pdf") };
    // The callback paints the noise picture and returns the result of painter.end(); the outcome
    // and any reason come back through PdfFile::write.
    w.ok = PdfFile::write(
        w.path, 96,
        [](QPdfWriter *writer) {
            QPainter painter(writer);
            painter.drawImage(QPoint(0, 0), noise());
            return painter.end();
        },
        &w.reason);
    return w;
}

Written reportPdf(const QString &folder)
{
    Written w { false, {}, folder + QStringLiteral("/rep.pdf") };
    QTextDocument document;
    // The picture is registered under the name that insertImage then uses, so the report carries
    // the incompressible image.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture")), noise());
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("爆破振动监测报告\n"));
    cursor.insertImage(QStringLiteral("picture"));
    w.ok = PdfFile::write(
        w.path, 96, [&document](QPdfWriter *writer) { return ReportPrinter::print(document, -1, -1, writer); },
        &w.reason);
    return w;
}

// The print dialog's "Print to File (PDF)": the printer as the dialog
// leaves it, handed to the print road of the window, which says a failure
// in a message box.
Written printedToFile(const QString &path, const std::function<void(QPrinter *)> &print)
{
    // The print road's own result is not used. Success here means nothing was said: every message
    // the window showed and every dialog the answerer did not expect is collected, and the lines
    // are joined into the reason.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ModalAnswerer answerer;
    answerer.readMessage();
    answerer.run([&] { print(&printer); });
    const QStringList said = answerer.messages() + answerer.unexpected();
    return { said.isEmpty(), said.join(QLatin1Char('\n')), path };
}

Written reportPrinted(const QString &folder)
{
    // The eight-channel fixture record, with all eight channels chosen. Record, settings and
    // pictures are declared before the dialog that receives pointers to them, so they are
    // destroyed after it.
    const std::unique_ptr<TRecordData> record = ReportFixture::eightChannels();
    ReportSetInfo settings = ReportFixture::settings({ 1, 2, 3, 4, 5, 6, 7, 8 });
    QVector<QImage> pictures { noise() };
    ReportPrintDlg report(record.get(), &settings, &pictures);
    return printedToFile(
        folder + QStringLiteral("/printed-report.pdf"), [&report](QPrinter *printer) { report.printAsChosen(printer); });
}

Written analysisPagePrinted(const QString &folder)
{
    AnalysePrintDlg page({ QStringLiteral("X1"), QStringLiteral("分析名"), QStringLiteral("FFT"), QString(), QString(),
        QString(), QString(), QPixmap::fromImage(noise()) });
    return printedToFile(
        folder + QStringLiteral("/printed-page.pdf"), [&page](QPrinter *printer) { page.printAsChosen(printer); });
}

Written textExport(const QString &folder)
{
    Written w { false, {}, folder + QStringLiteral("/export.txt") };
    TRecordData record;
    record.header.clear();
    record.header.channelCount = 1;
    // At four bytes per sample, 5000 samples give a dataBytes of 20000. The values run from 0 to
    // 4.999 in steps of 0.001.
    record.dataBytes = kSamples * 4;
    record.decodedSamples = kSamples;
    record.samples[0] = new double[kSamples];
    for (int k = 0; k < kSamples; ++k)
        record.samples[0][k] = k * 0.001;
    TranslatableText reason;
    w.ok = RecordingTextExport::writeFile(w.path, record, QStringLiteral("a.rvd"), &reason);
    w.reason = reason.text();
    return w;
}

Written wordDocument(const QString &folder, const QString &suffix)
{
    Written w { false, {}, folder + QStringLiteral("/report.") + suffix };
    FakeConverter converter;
    // The fake converter is handed 100 KiB of output and the input is another 100 KiB. Success is
    // counted only when the outcome reports Failure::None.
    converter.output = QByteArray(100 * 1024, 'd');
    const WordEngine::Outcome outcome = WordEngine::writeDocument(QByteArray(100 * 1024, 'o'), w.path, &converter);
    w.ok = outcome.failure == WordEngine::Failure::None;
    w.reason = outcome.text;
    return w;
}

Written reportPicture(const QString &folder)
{
    // A single picture is saved as JPEG. The expected path assumes the first picture is named
    // 0.jpg, and success means the list of problems is empty.
    const SavedPictures saved = ReportPictureFiles::save({ noise() }, folder, { "jpeg" });
    return { saved.problems.isEmpty(), saved.problems.join(QLatin1Char('\n')), folder + QStringLiteral("/0.jpg") };
}

Written sadovskyTable(const QString &folder)
{
    Written w { false, {}, folder + QStringLiteral("/sadovsky.txt") };
    QVector<SadovskySample> rows;
    // kSamples / 4 gives 1250 rows. i starts at 1, so 1.0 / i never divides by zero.
    for (int i = 1; i <= kSamples / 4; ++i)
        rows << SadovskySample { 100.0 + i, 50.0 + i, 1.0 / i };
    w.ok = SadovskyTableFile::save(w.path, rows, &w.reason);
    return w;
}

Written soundFile(const QString &folder)
{
    Written w { false, {}, folder + QStringLiteral("/sound.wav") };
    // 20000 values forming a sawtooth from -100 to 99 that repeats every 200 samples.
    QVector<double> values(kSamples * 4);
    for (int k = 0; k < values.size(); ++k)
        values[k] = (k % 200) - 100.0;
    TranslatableText reason;
    w.ok = PcmWav::writeFile(
        w.path, PcmWav::fileBytes(PcmWav::scaledSamples(values.data(), values.size()), 1000.0), &reason);
    w.reason = reason.text();
    return w;
}

// The source-level saves: a recording as the acquisition saves it, and the
// tab-separated export of its channel.
Written sourceSave(const QString &folder, bool text)
{
    PackedSource source(32, 1, 1000.0, kSamples, QVector<PackedSource::Channel>(2));
    QVector<double> x(kSamples);
    FileSaveConfig config;
    const QString asked = folder + (text ? QStringLiteral("/table.txt") : QStringLiteral("/blast.rvd"));
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(asked);
    Written w { false, {}, asked };
    // For the text road the source gets a provider with x values 0 to 4999, and the range -1e9 to
    // 1e9 takes every one of them. The .rvd road skips all of this and writes under the asked
    // name.
    if (text) {
        for (int i = 0; i < kSamples; ++i)
            x[i] = i;
        auto *provider = new rawProvider;
        provider->setSize(kSamples, 1);
        provider->setXValues(x.data(), 0);
        source.providers()->append(provider);
        config.path = asked;
        config.channelsPerFile = 1;
        config.xStart = -1e9;
        config.xEnd = 1e9;
        tool.saveConfig = &config;
        // The asked name is only a base, and the written name is recomputed from it; roads() lists
        // it as table_1.txt.
        w.path = TxtExport::fileName(asked, 1, 1, 1);
    }
    // Success means save() returned FileTool::Ok. The reason is the tool's status message in
    // either case.
    w.ok = tool.save() == FileTool::Ok;
    w.reason = tool.status().message();
    return w;
}

// Each road with the name of the file it writes.
const std::map<QString, std::pair<QString, Road>> &roads()
{
    // The inner lambda captures a const char pointer. Only string literals are passed, and their
    // static storage keeps the pointer valid for the table's whole life.
    const auto word = [](const char *suffix) {
        return [suffix](const QString &f) { return wordDocument(f, QLatin1String(suffix)); };
    };
    // Built once, on the first call. std::map orders the roads by name, so the data rows come out
    // in that order. The first string of each pair is the file name writeRoads expects inside the
    // mounted folder.
    static const std::map<QString, std::pair<QString, Road>> table {
        { QStringLiteral("analysis PDF"), { QStringLiteral("analysis.pdf"), analysisPdf } },
        { QStringLiteral("report PDF"), { QStringLiteral("rep.pdf"), reportPdf } },
        { QStringLiteral("report printed to a file"), { QStringLiteral("printed-report.pdf"), reportPrinted } },
        { QStringLiteral("analysis page printed to a file"),
            { QStringLiteral("printed-page.pdf"), analysisPagePrinted } },
        { QStringLiteral("text export"), { QStringLiteral("export.txt"), textExport } },
        { QStringLiteral("Word .odt"), { QStringLiteral("report.odt"), word("odt") } },
        { QStringLiteral("Word .doc"), { QStringLiteral("report.doc"), word("doc") } },
        { QStringLiteral("Word .docx"), { QStringLiteral("report.docx"), word("docx") } },
        { QStringLiteral("report picture"), { QStringLiteral("0.jpg"), reportPicture } },
        { QStringLiteral("Sadovsky table"), { QStringLiteral("sadovsky.txt"), sadovskyTable } },
        { QStringLiteral("sound.wav"), { QStringLiteral("sound.wav"), soundFile } },
        { QStringLiteral("tab-separated export"),
            { QStringLiteral("table_1.txt"), [](const QString &f) { return sourceSave(f, true); } } },
        { QStringLiteral("acquisition .rvd"),
            { QStringLiteral("blast.rvd"), [](const QString &f) { return sourceSave(f, false); } } },
    };
    return table;
}

// Roomy: the control, with room enough. PartRoom: 16 KiB left, less than
// any road writes. ReadOnly: remounted read-only after the earlier file.
enum class Disk { Roomy, Full, PartRoom, ReadOnly };

} // namespace

// Lets Disk serve as a column type in QTest::addColumn and pass through QFETCH.
Q_DECLARE_METATYPE(Disk)

void TestFullDisk::writeRoads_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<bool>("earlier"); // a file of that name is there before
    QTest::addColumn<QString>("reason");
    // The system's own text for the two errors, in the current locale; a road's reason must
    // contain it.
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString readOnly = QString::fromLocal8Bit(std::strerror(EROFS));
    // Five rows per road, so 65 for the 13 roads. The control row starts with an earlier file,
    // which checks that a good write replaces it; the full-disk row starts without one.
    for (const auto &road : roads()) {
        const QByteArray name = road.first.toUtf8();
        QTest::newRow(name + ", room enough") << road.first << Disk::Roomy << true << QString();
        QTest::newRow(name + ", full") << road.first << Disk::Full << false << noSpace;
        QTest::newRow(name + ", 16 KiB left") << road.first << Disk::PartRoom << false << noSpace;
        QTest::newRow(name + ", 16 KiB left, earlier file") << road.first << Disk::PartRoom << true << noSpace;
        QTest::newRow(name + ", read-only, earlier file") << road.first << Disk::ReadOnly << true << readOnly;
    }
}

void TestFullDisk::writeRoads()
{
    SMALL_TMPFS_OR_RERUN("TestFullDisk");
    QFETCH(QString, road);
    QFETCH(Disk, disk);
    QFETCH(bool, earlier);
    QFETCH(QString, reason);
    const QString fileName = roads().at(road).first;
    const QByteArray earlierBytes("an earlier file");
    // 4 MiB for the control and 64 KiB for the others; the filler then cuts the free space to 0 or
    // 16 KiB.
    SmallTmpfs tmpfs(disk == Disk::Roomy ? 4 * 1024 * 1024 : 64 * 1024);
    QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));
    // The earlier file is written first, while there is room. Filling afterwards measures the room
    // left with that file in place. The read-only remount must come after it, or the file could
    // not be written.
    if (earlier) {
        QFile file(tmpfs.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlierBytes) == earlierBytes.size());
    }
    if (disk == Disk::Full || disk == Disk::PartRoom)
        QVERIFY(tmpfs.leaveRoom(QString::fromLatin1(kFiller), disk == Disk::Full ? 0 : 16 * 1024));
    if (disk == Disk::ReadOnly)
        QVERIFY2(tmpfs.makeReadOnly(), qPrintable(tmpfs.error()));

    const Written written = roads().at(road).second(tmpfs.path());
    // The road must have targeted the name listed in roads(), so the checks below look at the
    // right file.
    QCOMPARE(written.path, tmpfs.filePath(fileName));

    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // show up and fail the comparison.
    QStringList files = QDir(tmpfs.path()).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QString::fromLatin1(kFiller));
    QFile file(written.path);
    // A missing file reads as empty, which is what the failure rows expect when there was no
    // earlier file.
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (disk == Disk::Roomy) {
        QVERIFY2(written.ok, qPrintable(written.reason));
        QCOMPARE(files, QStringList { fileName });
        // More than 16 KiB shows the same road could not fit in the room that PartRoom leaves.
        QVERIFY(content.size() > 16 * 1024);
        return;
    }
    QVERIFY(!written.ok);
    // The test uses contains rather than equality, so a road may wrap the system's reason in its
    // own words.
    QVERIFY2(written.reason.contains(reason), qPrintable(written.reason));
    // Nothing new under the asked name (an earlier file stays as it was),
    // and nothing left aside either.
    QCOMPARE(files, earlier ? QStringList { fileName } : QStringList());
    QCOMPARE(content, earlier ? earlierBytes : QByteArray());
}
