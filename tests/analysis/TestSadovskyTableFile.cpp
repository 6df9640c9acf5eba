/*
 * Tests the sample table text file: format writes a header line and one tab-separated row per
 * sample, every line ending in CRLF; save and load go through a file; parse reads bytes into a
 * result with a status, the rows and the 1-based line of the first bad row. The reads cases pin
 * down which lines are rows, which are skipped and which fail the whole table. A named pipe at the
 * table's path must make load return Unreadable rather than wait in open().
 */
#include "TestSadovskyTableFile.h"

#include "../common/NamedPipe.h"
#include "SadovskyTableFile.h"

#include <QtTest>

void TestSadovskyTableFile::writesHeaderAndRowsWithCrLf()
{
    // Numbers are written in their short form: 1.0 as "1", 1000000 as "1e+06", 1e-5 as "1e-05";
    // the header has a space before V.
    const QByteArray content = SadovskyTableFile::format({ { 1.0, 1000000.0, 2.20971 }, { 0.5, 80, 1e-5 } });
    QCOMPARE(content,
        QByteArray("Q(kg)\tR(m)\t V(cm/s)\r\n"
                   "1\t1e+06\t2.20971\r\n"
                   "0.5\t80\t1e-05\r\n"));
}

void TestSadovskyTableFile::everyLineEndsWithCrLf()
{
    QVector<SadovskySample> rows;
    for (int i = 1; i <= 51; ++i)
        rows << SadovskySample { i * 1.98, 100.0, 0.1 * i };
    const QByteArray content = SadovskyTableFile::format(rows);
    // 51 rows plus the header make 52 CRLFs, and the equal count of '\n' shows there is no bare
    // LF.
    QCOMPARE(content.count("\r\n"), 52);
    QCOMPARE(content.count('\n'), 52);
    QVERIFY(content.endsWith("\r\n"));
}

void TestSadovskyTableFile::exportThenImportReproducesRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("samples.txt");
    const QVector<SadovskySample> rows
        = { { 100, 20, 5.59017 }, { 200, 30, 4.30331 }, { 500, 50, 3.16228 }, { 1000, 80, 2.20971 } };
    QVERIFY(SadovskyTableFile::save(path, rows));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // Four rows plus the header give 5 line ends, all CRLF.
    QCOMPARE(raw.count("\r\n"), 5);
    QCOMPARE(raw.count('\n'), 5);

    const SadovskyTableFile::ReadResult read = SadovskyTableFile::load(path);
    QCOMPARE(read.status, SadovskyTableFile::ReadResult::Ok);
    QCOMPARE(read.rows.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Exact comparison holds because the six-digit values come back from the text unchanged.
        QCOMPARE(read.rows.at(i).charge, rows.at(i).charge);
        QCOMPARE(read.rows.at(i).distance, rows.at(i).distance);
        QCOMPARE(read.rows.at(i).velocity, rows.at(i).velocity);
    }
}

void TestSadovskyTableFile::reads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("invalidLine");
    using R = SadovskyTableFile::ReadResult;
    QTest::newRow("crlf row") << QByteArray("Q(kg)\tR(m)\t V(cm/s)\r\n1000\t80\t2.20971\r\n") << int(R::Ok) << 1 << 0;
    // LF-only lines and a last line without a line end are read as well.
    QTest::newRow("lf rows") << QByteArray("Q(kg)\tR(m)\t V(cm/s)\n1\t2\t3\n4\t5\t6") << int(R::Ok) << 2 << 0;
    // The first two header fields must match, the third may be any text, but a fourth field is
    // refused below.
    QTest::newRow("any third header field") << QByteArray("Q(kg)\tR(m)\tspeed\r\n1\t2\t3\r\n") << int(R::Ok) << 1 << 0;
    QTest::newRow("header and empty line") << QByteArray("Q(kg)\tR(m)\t V(cm/s)\r\n\r\n") << int(R::Ok) << 0 << 0;
    // Lines with two fields, no fields or four fields are skipped without error; only "7 8 9"
    // counts as a row.
    QTest::newRow("other shapes skipped")
        << QByteArray("Q(kg)\tR(m)\t V(cm/s)\r\n1\t2\r\n\r\n1\t2\t3\t4\r\n7\t8\t9\r\n") << int(R::Ok) << 1 << 0;
    // A header with no rows is TooShort, as is empty content.
    QTest::newRow("header alone") << QByteArray("Q(kg)\tR(m)\t V(cm/s)\r\n") << int(R::TooShort) << 0 << 0;
    QTest::newRow("empty") << QByteArray() << int(R::TooShort) << 0 << 0;
    QTest::newRow("swapped header") << QByteArray("R(m)\tQ(kg)\t V(cm/s)\r\n1\t2\t3\r\n") << int(R::WrongHeader) << 0
                                    << 0;
    QTest::newRow("fourth header field") << QByteArray("Q(kg)\tR(m)\t V(cm/s)\textra\r\n1\t2\t3\r\n")
                                         << int(R::WrongHeader) << 0 << 0;
    QTest::newRow("not a number") << QByteArray("Q(kg)\tR(m)\t V(cm/s)\r\n1\t2\t3\r\n1\tfar\t3\r\n")
                                  << int(R::InvalidRow) << 0 << 3;
    QTest::newRow("empty cell") << QByteArray("Q(kg)\tR(m)\t V(cm/s)\r\n1\t\t3\r\n") << int(R::InvalidRow) << 0 << 2;
    QTest::newRow("zero charge") << QByteArray("Q(kg)\tR(m)\t V(cm/s)\r\n1\t2\t3\r\n\r\n0\t2\t3\r\n")
                                 << int(R::InvalidRow) << 0 << 4;
    QTest::newRow("negative velocity") << QByteArray("Q(kg)\tR(m)\t V(cm/s)\r\n1\t2\t-3\r\n") << int(R::InvalidRow) << 0
                                       << 2;
}

void TestSadovskyTableFile::reads()
{
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QFETCH(int, rows);
    QFETCH(int, invalidLine);
    const SadovskyTableFile::ReadResult result = SadovskyTableFile::parse(content);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.rows.size(), rows);
    QCOMPARE(result.invalidLine, invalidLine);
}

void TestSadovskyTableFile::readsTheValues()
{
    // Spaces around a cell are accepted, and the second row ends in a bare LF.
    const auto result = SadovskyTableFile::parse("Q(kg)\tR(m)\t V(cm/s)\r\n1000\t80\t2.20971\r\n 1e+06 \t0.5\t7\n");
    QCOMPARE(result.rows.size(), 2);
    QCOMPARE(result.rows.at(0).charge, 1000.0);
    QCOMPARE(result.rows.at(0).distance, 80.0);
    QCOMPARE(result.rows.at(0).velocity, 2.20971);
    QCOMPARE(result.rows.at(1).charge, 1e6);
    QCOMPARE(result.rows.at(1).distance, 0.5);
}

void TestSadovskyTableFile::missingFileIsUnreadable()
{
    QTemporaryDir dir;
    QCOMPARE(SadovskyTableFile::load(dir.filePath("none.txt")).status, SadovskyTableFile::ReadResult::Unreadable);
    // Saving into a folder that does not exist returns false.
    QVERIFY(!SadovskyTableFile::save(dir.filePath("no/such/folder/t.txt"), { { 1, 2, 3 } }));
}

// A named pipe chosen as the table would hold the dialog in open() for good.
void TestSadovskyTableFile::pipeIsRefusedWithoutWaiting()
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("samples.txt");
    // The pipe takes the name a sample table would have.
    QVERIFY(NamedPipe::make(pipe));
    SadovskyTableFile::ReadResult read;
    QVERIFY2(NamedPipe::finishesUnaided(
                 pipe, [&pipe] { return SadovskyTableFile::load(pipe); }, &read),
        "the load waited in open()");
    QCOMPARE(read.status, SadovskyTableFile::ReadResult::Unreadable);
    QCOMPARE(read.reason.text(), QString::fromUtf8("这是命名管道，不是普通文件"));

    // Control: a table written there instead reads.
    QVERIFY(QFile::remove(pipe));
    // Once the pipe is removed, the same path holds an ordinary file that saves and loads.
    QVERIFY(SadovskyTableFile::save(pipe, { { 1, 2, 3 }, { 2, 3, 4 } }));
    QCOMPARE(SadovskyTableFile::load(pipe).status, SadovskyTableFile::ReadResult::Ok);
}
