/*
 * Tests the report that ReportPrintDlg builds. It covers how chosen channel positions split into
 * vibration and sound, the day and night noise thresholds, and the plain-text lines of the
 * document for several records and settings. It also covers the escaping of control characters in
 * file, device and channel names, where the picture files live and how long, and that a heading's
 * "(unit)" never wraps inside its parentheses. Most tests take a fixture record, build the dialog,
 * and compare the document text, split by reportLines, with the expected lines.
 */
#include "TestReportContent.h"

#include "EnglishCatalogue.h"
#include "ReportContent.h"
#include "ReportFixture.h"
#include "ReportPrintDlg.h"
#include "ReportTextLines.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

namespace {
// settings is taken by value, so the dialog points at a local copy; the dialog is destroyed on
// return and only its text lines leave the function.
QStringList documentLines(TRecordData &record, ReportSetInfo settings, QVector<QImage> images = {})
{
    ReportPrintDlg dialog(&record, &settings, &images);
    return reportLines(dialog.document()->toPlainText());
}

// Collects the name of every image fragment, block by block in document order, so the order can be
// compared with the picture paths.
QStringList imageNames(const QTextDocument *document)
{
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
        }
    }
    return names;
}
} // namespace

// Positions are 1-based; with 8 channels, positions 4 and 8 are sound, and with 5 or 6 channels
// only position 4 is.
void TestReportContent::splitByPosition_data()
{
    QTest::addColumn<QVector<int>>("channels");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("vibration");
    QTest::addColumn<QVector<int>>("sound");
    QTest::newRow("8 channels") << QVector<int> { 1, 2, 3, 4, 5, 6, 7, 8 } << 8 << QVector<int> { 1, 2, 3, 5, 6, 7 }
                                << QVector<int> { 4, 8 };
    QTest::newRow("8, chosen X1 Z1 N1 N2")
        << QVector<int> { 1, 3, 4, 8 } << 8 << QVector<int> { 1, 3 } << QVector<int> { 4, 8 };
    QTest::newRow("6 channels") << QVector<int> { 1, 2, 3, 4, 5, 6 } << 6 << QVector<int> { 1, 2, 3, 5, 6 }
                                << QVector<int> { 4 };
    QTest::newRow("5 channels") << QVector<int> { 1, 2, 3, 4 } << 5 << QVector<int> { 1, 2, 3 } << QVector<int> { 4 };
    // With only two channels, position 3 lies beyond the recording and is dropped from both lists.
    QTest::newRow("2 channels, Z1 lacking")
        << QVector<int> { 1, 2, 3 } << 2 << QVector<int> { 1, 2 } << QVector<int> {};
    // Positions 0, -1 and 9 are dropped even though the recording claims 12 channels.
    QTest::newRow("out of range") << QVector<int> { 0, 9, -1 } << 12 << QVector<int> {} << QVector<int> {};
    QTest::newRow("none") << QVector<int> {} << 8 << QVector<int> {} << QVector<int> {};
}

void TestReportContent::splitByPosition()
{
    QFETCH(QVector<int>, channels);
    QFETCH(int, count);
    QFETCH(QVector<int>, vibration);
    QFETCH(QVector<int>, sound);
    QVector<int> gotVibration;
    QVector<int> gotSound;
    ReportChannels::split(channels, count, &gotVibration, &gotSound);
    QCOMPARE(gotVibration, vibration);
    QCOMPARE(gotSound, sound);
}

// Day allows 90 and night 70 dB(A); a level equal to the threshold already counts as above it.
void TestReportContent::noiseVerdict_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("noiseTime");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("day below") << 89.96 << 0 << "白天,N1 通道噪声小于90dB(A)";
    QTest::newRow("day at threshold") << 90.0 << 0 << "白天,N1 通道噪声大于90dB(A)";
    QTest::newRow("day above") << 120.0 << 0 << "白天,N1 通道噪声大于90dB(A)";
    QTest::newRow("night below") << 69.9 << 1 << "夜晚,N1 通道噪声小于70dB(A)";
    QTest::newRow("night at threshold") << 70.0 << 1 << "夜晚,N1 通道噪声大于70dB(A)";
    QTest::newRow("night, 80 is loud") << 80.0 << 1 << "夜晚,N1 通道噪声大于70dB(A)";
    // Only noiseTime 1 means night; any other value, such as 5, uses the day threshold of 90, so
    // 80 is below it.
    QTest::newRow("other value is day") << 80.0 << 5 << "白天,N1 通道噪声小于90dB(A)";
    QTest::newRow("silent") << -std::numeric_limits<double>::infinity() << 0 << "白天,N1 通道噪声小于90dB(A)";
}

void TestReportContent::noiseVerdict()
{
    QFETCH(double, level);
    QFETCH(int, noiseTime);
    QFETCH(QString, sentence);
    // The global function has to be qualified because this slot has the same name.
    QCOMPARE(::noiseVerdict(QStringLiteral("N1"), level, noiseTime), sentence);
}

void TestReportContent::eightChannelDocumentInOrder()
{
    auto record = ReportFixture::eightChannels();
    QCOMPARE(documentLines(*record, ReportFixture::settings({ 1, 2, 3, 4, 5, 6, 7, 8 })), eightChannelReportLines());

    // The values are those of the read's unit, whatever the menu says now.
    record->velocityUnit = 2;
    const QStringList lines = documentLines(*record, ReportFixture::settings({ 1 }));
    QVERIFY(lines.contains("最大值(cm/s)"));
}

void TestReportContent::fileNameStaysOnOneLine()
{
    auto record = ReportFixture::eightChannels();
    // A newline and a tab in the file name must appear as the escapes \n and \t, so the file name
    // line of the fixture's expected lines is replaced.
    record->filePath = QStringLiteral("/data/blasts/site\n7\t.rvd");
    QStringList expected = eightChannelReportLines();
    const int nameLine = expected.indexOf(QString::fromUtf8("文件名：site-7.rvd"));
    QVERIFY(nameLine > 0);
    expected[nameLine] = QString::fromUtf8("文件名：site\\n7\\t.rvd");
    QCOMPARE(documentLines(*record, ReportFixture::settings({ 1, 2, 3, 4, 5, 6, 7, 8 })), expected);
}

// A name that carries a right-to-left override would turn its line round
// ("File Name:reportdvr.pdf") and, in a verdict, the sentence behind it.
void TestReportContent::namesAreShownWithTheirDirectionControlsEscaped()
{
    // The English texts stay installed while catalogue lives, so the verdict contains " vibration
    // velocity ".
    const EnglishCatalogue catalogue(true);
    QVERIFY(catalogue.isInstalled());
    const QChar rightToLeftOverride(0x202e);
    auto record = ReportFixture::eightChannels();
    record->filePath = QStringLiteral("/data/blasts/report") + rightToLeftOverride + QStringLiteral("fdp.rvd");
    // The override is put into the first channel's name, and a newline into the device name, to
    // check both fields as well as the path.
    le::writeUtf16(record->header.channels[0], rightToLeftOverride + QStringLiteral("fdp.x"), 10);
    le::writeLatin1(record->header.device, QStringLiteral("BR\n8"), 21);
    const QStringList lines = documentLines(*record, ReportFixture::settings({ 1, 4 }));

    QVERIFY2(lines.contains(QStringLiteral("File Name:report\\u202efdp.rvd")), qPrintable(lines.join(" | ")));
    QVERIFY2(lines.contains(QStringLiteral("Device Name:BR\\n8")), qPrintable(lines.join(" | ")));
    const QString channel = QStringLiteral("\\u202efdp.x");
    QVERIFY(lines.contains(channel)); // its table cell
    const QStringList verdicts = lines.filter(QStringLiteral(" vibration velocity "));
    // Settings {1, 4} choose one vibration channel and one sound channel, so exactly one verdict
    // is expected.
    QCOMPARE(verdicts.size(), 1);
    QVERIFY2(verdicts.first().startsWith(channel), qPrintable(verdicts.first()));
    // No raw override may survive anywhere in the document text.
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(rightToLeftOverride));
}

void TestReportContent::halfWaveChoiceChangesHeadingValuesAndBands()
{
    auto record = ReportFixture::eightChannels();
    ReportSetInfo settings = ReportFixture::settings({ 1, 2, 3 });
    settings.frequencyChoice = 1;
    const QStringList lines = documentLines(*record, settings);
    const QStringList table = lines.mid(7, 16);
    QCOMPARE(table,
        (QStringList { "通道名", "最大值(cm/s)", "最大值时间(ms)", "半波主频(Hz)", "Xa", "0.1235", "12.3", "30.0", "Ya",
            "2.5000", "100.0", "60.0", "Za", "3.5000", "250.6", "5.0" }));
    // The verdicts follow the assessment heading and the standard sentence; Za peaks at 3.5 at 5
    // Hz, above band 0's high limit of 2.0, so it is beyond.
    QCOMPARE(lines.mid(lines.indexOf("数据评估") + 2),
        (QStringList { "Xa振动速度在 10Hz<f<=50Hz,2.0~2.5cm/s 标准规定范围内",
            "Ya振动速度在 f>50Hz,2.5~3.0cm/s 标准规定范围内", "Za振动速度超出 f<=10Hz,1.5~2.0cm/s标准规定范围" }));
}

void TestReportContent::sixChannelSoundIsNotJudgedAsVibration()
{
    auto record = ReportFixture::make(6);
    // Index 3 is position 4, the sound channel of a six-channel recording.
    ReportFixture::setValues(*record, 3, 7.25, 3.0, 100.0, 100.0);
    ReportFixture::setValues(*record, 0, 1.0, 3.0, 40.0, 40.0);
    const QStringList lines = documentLines(*record, ReportFixture::settings({ 1, 4 }));
    const int sound = lines.indexOf("峰值声压(Pa)");
    QVERIFY(sound > 0);
    // The sound table shows the peak pressure with three decimals, 7.250.
    QCOMPARE(lines.mid(sound - 1, 5), (QStringList { "通道名", "峰值声压(Pa)", "最大A计权声级(dBA)", "Na", "7.250" }));
    QCOMPARE(lines.at(sound + 4), QStringLiteral("-")); // no A level in a 6-channel recording
    QCOMPARE(lines.mid(lines.indexOf("数据评估") + 2),
        QStringList { "Xa振动速度在 10Hz<f<=50Hz,2.0~2.5cm/s 标准规定范围内" });
}

void TestReportContent::withoutAssessmentTheReportEndsAfterThePictures()
{
    auto record = ReportFixture::eightChannels();
    // The second argument false leaves out the assessment, so the last line is a table value.
    const QStringList lines = documentLines(*record, ReportFixture::settings({ 1, 4 }, false));
    QCOMPARE(lines.last(), QStringLiteral("90.0"));
    QVERIFY(!lines.contains("数据评估"));
}

void TestReportContent::emptyChannelListGivesHeaderRowOnly()
{
    auto record = ReportFixture::eightChannels();
    const QStringList lines = documentLines(*record, ReportFixture::settings({}));
    // With no channels chosen, the seven header lines are followed by only the vibration heading
    // row, then the assessment heading and the standard sentence with no verdicts.
    QCOMPARE(lines.mid(7),
        (QStringList { "通道名", "最大值(cm/s)", "最大值时间(ms)", "FFT主频(Hz)", "数据评估",
            "根据《爆破安全规程GB6722-2014》振动安全标准对于 一般民用建筑物 本次测量：" }));
}

void TestReportContent::picturesInOwnFolderAndDocument()
{
    auto record = ReportFixture::eightChannels();
    ReportSetInfo settings = ReportFixture::settings({ 1, 2 });
    QImage image(550, 150, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVector<QImage> images = { image, image };
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString folder;
    {
        ReportPrintDlg dialog(record.get(), &settings, &images);
        const QStringList paths = dialog.picturePaths();
        QCOMPARE(paths.size(), 2);
        folder = QFileInfo(paths.at(0)).absolutePath();
        // Pictures must not be written into the user's Documents folder.
        QVERIFY(!folder.startsWith(documents));
        // Pictures are named by their index, so the second one is 1.jpg.
        QCOMPARE(QFileInfo(paths.at(1)).fileName(), QStringLiteral("1.jpg"));
        QVERIFY(QFile::exists(paths.at(1)));
        QCOMPARE(imageNames(dialog.document()), paths);
        QVERIFY(dialog.findChild<QLabel *>("label")->text().isEmpty());
        QVERIFY(dialog.findChild<QTextEdit *>("textEdit")->isReadOnly());
    }
    QVERIFY(!QDir(folder).exists());
    QVERIFY(!QFile::exists(documents + "/0.jpg"));
}

void TestReportContent::tableHeadingsKeepTheirUnitsWhole_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("unit");
    const char *const units[] = { "cm/s", "mm/s", "inch/s" };
    for (int unit = 0; unit < 3; ++unit) {
        QTest::addRow("%s, Chinese", units[unit]) << false << unit;
        QTest::addRow("%s, English", units[unit]) << true << unit;
    }
}

void TestReportContent::tableHeadingsKeepTheirUnitsWhole()
{
    QFETCH(bool, english);
    QFETCH(int, unit);
    const EnglishCatalogue catalogue(english);
    QVERIFY(catalogue.isInstalled() == english);
    auto record = ReportFixture::eightChannels();
    // The heading unit follows loadedVelocityUnit, here set to each of the three units in turn.
    record->loadedVelocityUnit = unit;
    ReportSetInfo settings = ReportFixture::settings({ 1, 2, 4 });
    QVector<QImage> images;
    ReportPrintDlg dialog(record.get(), &settings, &images);
    QTextDocument *document = dialog.document();
    // A fixed width of 600 makes long headings wrap, so a break could land inside the unit; size()
    // forces the layout.
    document->setTextWidth(600);
    document->size(); // lays the document out

    // Every heading of both tables: a "(unit)" stands on one line, a break
    // may come before it but never inside.
    int headings = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const int open = text.indexOf(QLatin1Char('('));
        const int close = text.indexOf(QLatin1Char(')'), open);
        // Only table blocks with both parentheses count as headings; blocks outside tables are
        // skipped.
        if (open < 0 || close < 0 || !QTextCursor(block).currentTable())
            continue;
        ++headings;
        const QTextLayout *layout = block.layout();
        QVERIFY(layout->lineCount() > 0);
        const QTextLine first = layout->lineForTextPosition(open);
        const QTextLine last = layout->lineForTextPosition(close);
        QVERIFY2(first.isValid() && first.lineNumber() == last.lineNumber(),
            qPrintable(QStringLiteral("%1 is broken inside its unit").arg(text)));
    }
    // Settings {1, 2, 4} give both tables: three unit headings in the vibration table and two in
    // the sound table.
    QCOMPARE(headings, 5);
}
