// The tab-separated text export: file names and splitting, header lines,
// number formats, the row options and the failures it reports.
#include "TestTxtExport.h"

#include "FileSaveConfig.h"
#include "FileTool.h"
#include "PackedSource.h"
#include "SensorRecord.h"
#include "TxtExport.h"
#include "ViewConfig.h"
#include "dataSeries.h"
#include "rawProvider.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A source with `channels` providers of `samples` values each: x runs from
// -1 ms in steps of 1 ms, channel c holds c + 0.5 i at sample i.
struct Fixture
{
    // Builds a packed source with one single-series rawProvider per channel, all sharing the
    // fixture's x buffer, plus a save configuration whose x range covers every sample; each test
    // changes config fields before calling save.
    Fixture(int channels, int samples)
        : source(24, 1, 1000.0, 4, QVector<PackedSource::Channel>(channels))
        , x(samples)
    {
        // Sample 0 sits at x = -1, so three samples give x = -1, 0, 1, the first column of the
        // exported rows.
        for (int i = 0; i < samples; ++i)
            x[i] = i - 1.0;
        for (int c = 0; c < channels; ++c) {
            auto *provider = new rawProvider;
            provider->setSize(samples, 1);
            provider->setXValues(x.data(), 0);
            provider->setXUnit(QStringLiteral("ms"));
            // Only channel index 2 reads Pa, which is why the header's UnitY line runs mm/s mm/s
            // Pa mm/s.
            provider->setYUnit(c == 2 ? QStringLiteral("Pa") : QStringLiteral("mm/s"));
            double *y = provider->seriesList()->first()->yValues();
            for (int i = 0; i < samples; ++i)
                y[i] = c + 0.5 * i;
            source.providers()->append(provider);
        }
        // Channel 3 gives its sensitivity in units per volt.
        if (channels > 2) {
            // With direction 1 and sensitivity 4, this channel's header coefficient reads 4 where
            // the others read 2.
            SensorRecord *third = source.channelSettings()->at(2)->sensor;
            third->direction = 1;
            third->sensitivities = { 4.0 };
        }
        // A range far wider than the samples' x values keeps every sample unless a test narrows
        // it.
        config.xStart = -1e9;
        config.xEnd = 1e9;
    }

    // Points both the configuration and a fresh FileTool at the same path and returns save's
    // result, which these tests expect to be 0 on success and -1 on a refusal or failure.
    int save(const QString &path)
    {
        config.path = path;
        FileTool tool;
        tool.setDevice(&source);
        tool.setSaveFileName(path);
        tool.saveConfig = &config;
        return tool.save();
    }

    PackedSource source;
    QVector<double> x;
    FileSaveConfig config;
};

// Reads an exported file as UTF-8 lines split on CRLF and drops the empty piece after the final
// line break; a file that cannot be opened yields the single line <missing>, so comparisons fail
// with readable output.
QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("<missing>") };
    const QString text = QString::fromUtf8(file.readAll());
    QStringList list = text.split(QStringLiteral("\r\n"));
    if (list.last().isEmpty())
        list.removeLast();
    return list;
}

// Names a column as the views do: the display text, else the name.
QString nameFromConfig(const ViewConfig *config)
{
    return config->displayText();
}

} // namespace

// Ends the whole case early if the temporary folder could not be made, since every slot writes
// into it.
void TestTxtExport::initTestCase()
{
    QVERIFY(dir.isValid());
}

// Every slot writes into this one folder, so files from earlier slots remain; failures compares
// against a snapshot for that reason.
QString TestTxtExport::path(const QString &name) const
{
    return dir.filePath(name);
}

void TestTxtExport::tenChannelsFourPerFile()
{
    // Ten channels at four per file split into run_1-4, run_5-8 and run_9-10, exactly the three
    // run_* files counted at the end.
    Fixture f(10, 3);
    f.config.fileHead = true;
    f.config.channelsPerFile = 4;
    QVector<ViewConfig *> configs;
    for (int c = 0; c < 10; ++c)
        configs.append(new ViewConfig(Qt::blue, QStringLiteral("X%1").arg(c + 1)));
    // The view configurations are owned here and deleted when the slot returns, after save has
    // read their names.
    const auto release = qScopeGuard([&configs] { qDeleteAll(configs); });
    f.config.viewConfigs = &configs;
    // columnNamer turns each configuration into the X1, X2 … names on the column-name line.
    f.config.columnNamer = nameFromConfig;
    QCOMPARE(f.save(path(QStringLiteral("run.txt"))), 0);

    const QStringList first = lines(path(QStringLiteral("run_1-4.txt")));
    // Eleven labelled header lines and then the column-name line, whose names are separated and
    // ended by backslashes; data rows start at index 12.
    const QStringList expectedHead = {
        QStringLiteral("Name:         packed"),
        QStringLiteral("Date:         20240315"),
        QStringLiteral("Time:         14:05:09"),
        QStringLiteral("Device:       Packed24"),
        QStringLiteral("Firmware:     1.0"),
        QStringLiteral("Hardware:     2.0"),
        QStringLiteral("Coefficient:  2 2 4 2 "),
        QStringLiteral("UnitX:        ms "),
        QStringLiteral("UnitY:        mm/s mm/s Pa mm/s "),
        QStringLiteral("Rate:         1000Hz"),
        QStringLiteral("Data:         "),
        QStringLiteral("X Axis\\X1\\X2\\X3\\X4\\"),
    };
    QCOMPARE(first.mid(0, 12), expectedHead);
    // Each row holds x and then one value per channel, seven decimals each, with every field
    // followed by a tab.
    QCOMPARE(first.mid(12),
        (QStringList {
            QStringLiteral("-1.0000000\t0.0000000\t1.0000000\t2.0000000\t3.0000000\t"),
            QStringLiteral("0.0000000\t0.5000000\t1.5000000\t2.5000000\t3.5000000\t"),
            QStringLiteral("1.0000000\t1.0000000\t2.0000000\t3.0000000\t4.0000000\t"),
        }));

    QVERIFY(QFile::exists(path(QStringLiteral("run_5-8.txt"))));
    const QStringList last = lines(path(QStringLiteral("run_9-10.txt")));
    // Twelve header lines plus three rows make 15.
    QCOMPARE(last.size(), 15);
    QCOMPARE(last[6], QStringLiteral("Coefficient:  2 2 "));
    QCOMPARE(last[8], QStringLiteral("UnitY:        mm/s mm/s "));
    QCOMPARE(last[11], QStringLiteral("X Axis\\X9\\X10\\"));
    // At x = 1, which is sample 2, channel 9 holds 8 + 1.0 = 9 and channel 10 holds 9 + 1.0 = 10.
    QCOMPARE(last[14], QStringLiteral("1.0000000\t9.0000000\t10.0000000\t"));
    QCOMPARE(QDir(dir.path()).entryList({ QStringLiteral("run_*") }).size(), 3);
}

void TestTxtExport::fileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("perFile");
    QTest::addColumn<QString>("name");
    // With one channel per file the name carries a single index; with more it carries first-last,
    // even when the last file holds one channel, as limit_3-3.txt shows.
    QTest::newRow("one per file") << "D:/run.txt" << 2 << 2 << 1 << "D:/run_2.txt";
    QTest::newRow("four per file") << "D:/run.txt" << 5 << 8 << 4 << "D:/run_5-8.txt";
    QTest::newRow("last file") << "D:/run.txt" << 9 << 10 << 4 << "D:/run_9-10.txt";
    // Only the file name's suffix is replaced, so the dot in data.old stays and an upper-case .TXT
    // comes out as .txt.
    QTest::newRow("dot in folder") << "D:/data.old/run.txt" << 1 << 4 << 4 << "D:/data.old/run_1-4.txt";
    QTest::newRow("upper case suffix") << "D:/out/data.TXT" << 1 << 1 << 1 << "D:/out/data_1.txt";
}

void TestTxtExport::fileNames()
{
    QFETCH(QString, path);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, perFile);
    QFETCH(QString, name);
    QCOMPARE(TxtExport::fileName(path, first, last, perFile), name);
}

void TestTxtExport::subRangeAndFormats()
{
    // Without header lines and x column; x from 0.5 to 2 keeps samples 2 and 3.
    Fixture f(2, 6);
    // No header lines here, and at the default of one channel per file the two channels go to
    // range_1 and range_2.
    f.config.includeX = false;
    // With x = -1 … 4, the range 0.5 to 2 keeps x = 1 and 2: channel 1 gives 1.0 and 1.5, and
    // channel 2 gives its overwritten value and then 1 + 1.5 = 2.5.
    f.config.xStart = 0.5;
    f.config.xEnd = 2.0;
    // A seven-digit negative value checks the fixed seven-decimal format with no exponent.
    f.source.providers()->at(1)->seriesList()->first()->yValues()[2] = -1234567.25;
    QCOMPARE(f.save(path(QStringLiteral("range.txt"))), 0);
    QCOMPARE(lines(path(QStringLiteral("range_2.txt"))),
        (QStringList { QStringLiteral("-1234567.2500000\t"), QStringLiteral("2.5000000\t") }));
    QCOMPARE(lines(path(QStringLiteral("range_1.txt"))),
        (QStringList { QStringLiteral("1.0000000\t"), QStringLiteral("1.5000000\t") }));
}

void TestTxtExport::limitTo4096Rows()
{
    // Three channels at two per file give limit_1-2 and limit_3-3.
    Fixture f(3, 10000);
    f.config.channelsPerFile = 2;
    f.config.limit4096 = true;
    QCOMPARE(f.save(path(QStringLiteral("limit.txt"))), 0);
    const QStringList first = lines(path(QStringLiteral("limit_1-2.txt")));
    QCOMPARE(first.size(), 4096);
    // 4096 rows end at sample 4095: x = 4094, channel 1 = 0.5 × 4095 = 2047.5, channel 2 = 1 +
    // 2047.5 = 2048.5.
    QCOMPARE(first.last(), QStringLiteral("4094.0000000\t2047.5000000\t2048.5000000\t"));
    QCOMPARE(lines(path(QStringLiteral("limit_3-3.txt"))).size(), 4096);

    // Without the limit the whole range, the last sample included.
    f.config.limit4096 = false;
    // The same fixture saves again under a new name, so only the limit flag differs.
    QCOMPARE(f.save(path(QStringLiteral("all.txt"))), 0);
    const QStringList all = lines(path(QStringLiteral("all_1-2.txt")));
    QCOMPARE(all.size(), 10000);
    // All 10000 rows end at sample 9999: x = 9998, then 4999.5 and 5000.5.
    QCOMPARE(all.last(), QStringLiteral("9998.0000000\t4999.5000000\t5000.5000000\t"));
}

void TestTxtExport::singleRowLayout()
{
    Fixture f(2, 2);
    f.config.singleRow = true;
    f.config.channelsPerFile = 2;
    QCOMPARE(f.save(path(QStringLiteral("single.txt"))), 0);
    // Each sample spans two lines, x with channel 1 and then channel 2 alone, with no trailing
    // tabs.
    QCOMPARE(lines(path(QStringLiteral("single_1-2.txt"))),
        (QStringList { QStringLiteral("-1.0000000\t0.0000000"), QStringLiteral("1.0000000"),
            QStringLiteral("0.0000000\t0.5000000"), QStringLiteral("1.5000000") }));
}

void TestTxtExport::channelWithoutSamples()
{
    Fixture f(3, 2);
    // An empty provider keeps its unit in the header but writes ---------- in place of each value,
    // as the first data row shows between 0 and 2.
    f.source.providers()->at(1)->setSize(0, 1);
    f.config.channelsPerFile = 3;
    f.config.fileHead = true;
    QCOMPARE(f.save(path(QStringLiteral("empty.txt"))), 0);
    const QStringList got = lines(path(QStringLiteral("empty_1-3.txt")));
    QCOMPARE(got[8], QStringLiteral("UnitY:        mm/s mm/s Pa "));
    QCOMPARE(got[11], QStringLiteral("X Axis\\")); // no view configuration: no column names
    QCOMPARE(got[12], QStringLiteral("-1.0000000\t0.0000000\t----------\t2.0000000\t"));

    // A list given with the settings may hold an empty entry: no units, no values.
    QVector<DataProviderAbstract *> list = { f.source.providers()->at(0), nullptr };
    f.config.providers = &list;
    QCOMPARE(f.save(path(QStringLiteral("null.txt"))), 0);
    const QStringList withNull = lines(path(QStringLiteral("null_1-2.txt")));
    QCOMPARE(withNull[8], QStringLiteral("UnitY:        mm/s  "));
    QCOMPARE(withNull[12], QStringLiteral("-1.0000000\t0.0000000\t----------\t"));
}

// Every row must make save return -1; written names the files that may be left behind.
void TestTxtExport::failures_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<double>("xStart");
    QTest::addColumn<int>("perFile");
    QTest::addColumn<QStringList>("written");
    // Two samples give x = -1 and 0, so a range starting at 1.5 holds none.
    QTest::newRow("folder missing") << "missing/out.txt" << -1e9 << 1 << QStringList();
    QTest::newRow("range after the last x") << "late.txt" << 1.5 << 1 << QStringList();
    QTest::newRow("no channel per file") << "zero.txt" << -1e9 << 0 << QStringList();
    // The second file's name is taken by a folder: the first stays written.
    QTest::newRow("second file blocked") << "blocked.txt" << -1e9 << 1 << QStringList { "blocked_1.txt" };
}

void TestTxtExport::failures()
{
    QFETCH(QString, where);
    QFETCH(double, xStart);
    QFETCH(int, perFile);
    QFETCH(QStringList, written);
    // A folder named blocked_2.txt makes the second file of the blocked row impossible to create;
    // mkpath also succeeds when the folder already exists, so every row can call it, and listing
    // only files keeps it out of the counts.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("blocked_2.txt")));
    // Earlier slots have left files in the shared folder, so only names added by this save are
    // compared.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    Fixture f(2, 2);
    f.config.xStart = xStart;
    f.config.channelsPerFile = perFile;
    QCOMPARE(f.save(path(where)), -1);
    QStringList added = QDir(dir.path()).entryList(QDir::Files);
    for (const QString &name : before)
        added.removeAll(name);
    QCOMPARE(added, written);
}

void TestTxtExport::sensitivityZeroRefusesTheExport()
{
    // A sensitivity of 0 has no coefficient: the export says so instead of
    // writing "inf" into the header, and leaves no file behind.
    for (const double sensitivity : { 0.0, 0.5 }) {
        // Two passes: sensitivity 0 must be refused, and sensitivity 0.5 is the control that must
        // succeed.
        Fixture f(2, 2);
        f.config.fileHead = true;
        f.config.channelsPerFile = 2;
        f.source.channelSettings()->at(1)->sensor->sensitivities = { sensitivity };
        // arg gives 0 and 0.5, so each pass writes under its own name.
        const QString name = QStringLiteral("sensitivity%1.txt").arg(sensitivity);
        FileTool tool;
        tool.setDevice(&f.source);
        tool.setSaveFileName(path(name));
        f.config.path = path(name);
        tool.saveConfig = &f.config;
        // Two channels at two per file put everything into the single file for range 1-2.
        const QString written = TxtExport::fileName(path(name), 1, 2, 2);
        if (sensitivity == 0.0) { // the refusal
            QCOMPARE(tool.save(), -1);
            // The message counts channels from one, so index 1 is reported as channel 2.
            QCOMPARE(tool.status().kind(), FileStatus::Kind::CannotWrite);
            QVERIFY2(
                tool.status().message().contains(QStringLiteral("channel 2")), qPrintable(tool.status().message()));
            QVERIFY(!QFile::exists(written));
        } else { // the control: the same source with a sensitivity
            QCOMPARE(tool.save(), 0);
            QVERIFY(tool.status().isOk());
            // Index 6 is the Coefficient line of the header.
            QCOMPARE(lines(written).value(6), QStringLiteral("Coefficient:  2 2 "));
        }
    }
}

void TestTxtExport::nonFiniteValuesAreNotWritten()
{
    // Infinity at channel 2, sample 1, and NaN at channel 1, sample 2, must each come out as
    // ---------- while the neighbouring values keep their numbers.
    Fixture f(2, 3);
    f.source.providers()->at(1)->seriesList()->first()->yValues()[1] = qInf();
    f.source.providers()->at(0)->seriesList()->first()->yValues()[2] = qQNaN();
    QCOMPARE(f.save(path(QStringLiteral("nonfinite.txt"))), 0);
    QCOMPARE(lines(path(QStringLiteral("nonfinite_1.txt"))),
        QStringList({ QStringLiteral("-1.0000000\t0.0000000\t"), QStringLiteral("0.0000000\t0.5000000\t"),
            QStringLiteral("1.0000000\t----------\t") }));
    QCOMPARE(lines(path(QStringLiteral("nonfinite_2.txt"))),
        QStringList({ QStringLiteral("-1.0000000\t1.0000000\t"), QStringLiteral("0.0000000\t----------\t"),
            QStringLiteral("1.0000000\t2.0000000\t") }));
}
