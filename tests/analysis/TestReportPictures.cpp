/*
 * Tests the channel pictures of a report: how each channel becomes a curve, how the picture dialog
 * draws one image per chosen channel, and how the images are saved as files. The tests that need
 * the dialog go through runPictures, which reads the finished images after the dialog's own event
 * loop ends. The file tests call ReportPictureFiles::save directly. They check the path list, the
 * leading bytes of each file and the problems it reports.
 */
#include "TestReportPictures.h"

#include "ReportChannelCurve.h"
#include "ReportFixture.h"
#include "ReportPictureFiles.h"
#include "ReportPrintImageDlg.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// Runs the picture dialog; a watchdog ends it should it never finish.
QVector<QImage> runPictures(TRecordData *record, QVector<int> channels, int *result = nullptr)
{
    // The dialog is given the address of the by-value parameter, so the list stays alive for as
    // long as the dialog runs.
    ReportPrintImageDlg dialog(record, &channels);
    // If the dialog never ends itself, exec returns -1, which no test accepts, so a hang fails the
    // test rather than blocking the run.
    QTimer::singleShot(10000, &dialog, [&dialog] { dialog.done(-1); });
    const int code = dialog.exec();
    if (result)
        *result = code;
    return dialog.images;
}

// Gives an empty array when the file cannot be opened, so a missing file fails the comparison
// instead of stopping the test.
QByteArray head(const QString &path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}
} // namespace

// The position is zero-based: 3 is N1 and 7 is N2. loadedUnit is the velocity unit the fixture
// records as read. level says whether the curve must come from the sound level or from the
// samples.
void TestReportPictures::curveUnitsAndNames_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("loadedUnit");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("level");
    QTest::newRow("4 channels, N1 level") << 4 << 3 << 0 << "dB(A)" << true;
    QTest::newRow("8 channels, N2 level") << 8 << 7 << 0 << "dB(A)" << true;
    QTest::newRow("8 channels, X1 in mm/s read") << 8 << 0 << 1 << "mm/s" << false;
    // With six channels, N1 is drawn from its samples in Pa and not from the level.
    QTest::newRow("6 channels, N1 in Pa") << 6 << 3 << 0 << "Pa" << false;
    QTest::newRow("6 channels, Y2 in inch/s") << 6 << 5 << 2 << "inch/s" << false;
    // A sound channel keeps Pa even when a velocity unit was read.
    QTest::newRow("5 channels, N1 in Pa") << 5 << 3 << 1 << "Pa" << false;
}

void TestReportPictures::curveUnitsAndNames()
{
    QFETCH(int, channels);
    QFETCH(int, position);
    QFETCH(int, loadedUnit);
    QFETCH(QString, unit);
    QFETCH(bool, level);
    auto record = ReportFixture::make(channels, 1000, loadedUnit);
    // The menu unit is set to 0 while the expected unit follows loadedUnit. The mm/s and inch/s
    // rows therefore show that the curve takes its unit from the read.
    record->velocityUnit = 0; // the menu may differ from the read
    const SingleCurve curve = ReportChannelCurve::make(*record, position);
    QCOMPARE(curve.yUnit, unit);
    QCOMPARE(curve.xUnit, QStringLiteral("ms"));
    QCOMPARE(curve.title, ReportFixture::storedName(position));
    QCOMPARE(int(curve.y.size()), 1000);
    const double *source = level ? record->soundLevel[position] : record->samples[position];
    QCOMPARE(curve.y[999], source[999]);
    // 1000 samples at 1000 Hz: t_k = k ms, the axis ends at 1000 ms.
    QCOMPARE(curve.x[999], 999.0);
    QCOMPARE(curve.xMax, 1000.0);
}

void TestReportPictures::silentLevelNeverBoundsTheAxis()
{
    auto record = ReportFixture::make(4, 100);
    const double minusInfinity = -std::numeric_limits<double>::infinity();
    RecordFixture::fill(record->soundLevel[3], 100, [=](int) { return minusInfinity; });
    SingleCurve curve = ReportChannelCurve::make(*record, 3);
    QVERIFY(std::isfinite(curve.yMin) && std::isfinite(curve.yMax));

    // The first 50 values are silent. The rest run from 40 + 50/10 = 45 up to 40 + 99/10 = 49.9,
    // so only the audible values may set the bounds.
    RecordFixture::fill(record->soundLevel[3], 100, [=](int k) { return k < 50 ? minusInfinity : 40.0 + k / 10.0; });
    curve = ReportChannelCurve::make(*record, 3);
    QCOMPARE(curve.yMin, 45.0);
    QCOMPARE(curve.yMax, 49.9);

    // Beyond the recording: nothing is read.
    curve = ReportChannelCurve::make(*record, 4);
    QVERIFY(curve.y.empty());

    // A silent channel still gives its picture.
    RecordFixture::fill(record->soundLevel[3], 100, [=](int) { return minusInfinity; });
    // The dialog takes 1-based channel numbers, so 4 is position 3, the silent N1.
    QCOMPARE(runPictures(record.get(), { 4 }).size(), 1);
}

void TestReportPictures::onePicturePerChosenChannel()
{
    auto record = ReportFixture::make(8);
    int result = 0;
    // Channel numbers are 1-based, as in the report settings.
    const QVector<QImage> images = runPictures(record.get(), { 1, 4, 8 }, &result);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(images.size(), 3);
    for (const QImage &image : images)
        QCOMPARE(image.size(), QSize(550, 150));
    // Different channels make different pictures.
    QVERIFY(images.at(0) != images.at(1));

    // Channel numbers the recording lacks are left out.
    auto small = ReportFixture::make(2, 100);
    // Channel 3 is dropped, and no problem is raised for it.
    QCOMPARE(runPictures(small.get(), { 1, 2, 3 }).size(), 2);
}

void TestReportPictures::everyPictureHasTheRedFrame()
{
    // Six channels: the fourth is drawn from its samples in Pa.
    auto record = ReportFixture::make(6);
    const QVector<QImage> images = runPictures(record.get(), { 1, 2, 3, 4, 5, 6 });
    QCOMPARE(images.size(), 6);
    for (int i = 0; i < images.size(); ++i) {
        // The frame runs round the canvas, over a thousand pixels; the red
        // marker dot alone is a few dozen.
        const QImage image = images.at(i).convertToFormat(QImage::Format_RGB32);
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += (c.red() > 200 && c.green() < 60 && c.blue() < 60) ? 1 : 0;
            }
        // 500 lies between the dozens of pixels in the marker dot and the more than 1000 pixels in
        // the frame. A frame of 550 by 150 has a perimeter of at least 1400 pixels.
        QVERIFY2(red > 500, qPrintable(QStringLiteral("picture %1: %2 red pixels").arg(i + 1).arg(red)));
    }
}

void TestReportPictures::emptyListGivesNoPicture()
{
    auto record = ReportFixture::make(4);
    int result = 0;
    QVERIFY(runPictures(record.get(), {}, &result).isEmpty());
    // An empty choice still counts as accepted; it is not taken as a cancel.
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestReportPictures::escapeStopsDrawing()
{
    auto record = ReportFixture::make(8);
    QVector<int> channels = { 1, 2, 3, 5, 6, 7 };
    ReportPrintImageDlg dialog(record.get(), &channels);
    // The key comes after 150 ms, while some of the six pictures are still unmade.
    QTimer::singleShot(150, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    const int made = dialog.images.size();
    QVERIFY(made < channels.size());
    // Waiting longer shows that no picture is added once the dialog has been rejected.
    QTest::qWait(350);
    QCOMPARE(dialog.images.size(), made);
}

void TestReportPictures::picturesAreJpegFiles()
{
    QTemporaryDir folder;
    QImage image(550, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    const SavedPictures saved = ReportPictureFiles::save({ image, image }, folder.path());
    QVERIFY2(saved.problems.isEmpty(), qPrintable(saved.problems.join('\n')));
    // The files are named by their index in the list, starting at 0.
    QCOMPARE(saved.paths, (QStringList { folder.filePath("0.jpg"), folder.filePath("1.jpg") }));
    for (const QString &path : saved.paths) {
        // The leading bytes must be the JPEG signature, whatever suffix the file has.
        QCOMPARE(head(path, 3), QByteArray("\xFF\xD8\xFF"));
        QCOMPARE(QImage(path).size(), QSize(550, 150));
    }
}

void TestReportPictures::withoutJpegWriterPicturesArePngAndSaidOnce()
{
    QTemporaryDir folder;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The last argument lists the writable formats, and it lacks JPEG, so the pictures fall back
    // to PNG.
    const SavedPictures saved = ReportPictureFiles::save({ image, image, image }, folder.path(), { "png", "bmp" });
    QCOMPARE(saved.paths.size(), 3);
    QCOMPARE(saved.paths.at(2), folder.filePath("2.png"));
    QCOMPARE(head(saved.paths.at(0), 4), QByteArray("\x89PNG"));
    // The missing JPEG writer is reported once for all three pictures, not once per picture.
    QCOMPARE(saved.problems.size(), 1);
    QVERIFY(saved.problems.at(0).contains("JPEG"));
}

void TestReportPictures::unwritablePicturesAreSaid()
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    const SavedPictures saved
        = ReportPictureFiles::save({ image, image }, QStringLiteral("/nonexistent-folder/pictures"));
    // No path is listed for a file that failed, and each picture adds its own problem.
    QVERIFY(saved.paths.isEmpty());
    QCOMPARE(saved.problems.size(), 2);
    // With the system's reason.
    QCOMPARE(saved.problems.at(1),
        QString::fromUtf8("无法保存图片：/nonexistent-folder/pictures/1.jpg (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(ENOENT))));
}
