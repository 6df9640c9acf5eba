/*
 * Drives the main window end to end. It writes a synthetic eight-channel recording, opens it
 * through a file chooser that always gives the same answer, and then presses the report button. A
 * timer answers each modal dialog that appears while the button's click is still running. The test
 * case owns the work folder, the translator, the chooser and the window, and the tests share them
 * in turn. runReport is the path the report tests take through the settings, picture and report
 * dialogs. It returns the report's text as lines.
 */
#include "TestReportRoad.h"

#include "ReportTextLines.h"

#include "../common/InstalledSides.h"
#include "platform/FileChooser.h"
#include <FileTool.h>
#include <MyMainWindow.h>
#include <ReportPrintDlg.h>
#include <ReportPrintImageDlg.h>
#include <ReportSetDlg.h>
#include <SyntheticSource.h>
#include <TRecordData.h>
#include <ToolbarAssessNew.h>
#include <ToolbarFilenew.h>
#include <ui_ToolbarAssessNew.h>
#include <ui_ToolbarFilenew.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kChannels = 8;
// 2000 samples at 2000 Hz make a recording one second long.
constexpr int kSamples = 2000;
constexpr double kRate = 2000.0;

class FixedChooser : public FileChooser
{
public:
    Choice answer;
    // Gives the preset answer whatever the parent and caption are.
    Choice chooseRecording(QWidget *, const QString &) override { return answer; }
};

// Index c gives the axis c % 4 and the group c / 4 + 1: 0 is X1, 3 is N1, 4 is X2 and 7 is N2.
QString positionName(int c)
{
    static const char *const axes[] = { "X", "Y", "Z", "N" };
    return QStringLiteral("%1%2").arg(QLatin1String(axes[c % 4])).arg(c / 4 + 1);
}

// Vibration channel c: a sine of 0.5 + 0.25 c cm/s at 20 + 10 c Hz; sound
// channels: 40 Pa at 100 Hz.
bool writeRecording(const QString &path)
{
    QVector<SyntheticSource::Channel> channels;
    for (int c = 0; c < kChannels; ++c) {
        SyntheticSource::Channel channel;
        channel.name = QStringLiteral("测点") + positionName(c);
        // Every fourth channel is a sound channel in Pa; the others keep the source's default
        // unit.
        if (c % 4 == 3) {
            channel.sensitivity = 0.05;
            channel.unit = QStringLiteral("Pa");
        }
        channels << channel;
    }
    SyntheticSource source(QStringLiteral("BR-road"), kRate, kSamples, channels);
    for (int c = 0; c < kChannels; ++c) {
        QVector<double> values(kSamples);
        const bool sound = c % 4 == 3;
        for (int k = 0; k < kSamples; ++k) {
            const double t = k / kRate;
            values[k] = sound ? 40.0 * std::sin(2 * M_PI * 100.0 * t)
                              : (0.5 + 0.25 * c) * std::sin(2 * M_PI * (20.0 + 10.0 * c) * t);
        }
        source.setValues(c, values);
    }
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(path);
    // FileTool::save returns 0 on success, and the test case stops on anything else.
    return tool.save() == 0;
}

} // namespace

TestReportRoad::TestReportRoad() = default;
TestReportRoad::~TestReportRoad() = default;

void TestReportRoad::initTestCase()
{
    // The resource holds the English catalogue, so it must be registered before the load.
    Q_INIT_RESOURCE(brantel);
    QVERIFY(work.isValid());
    QDir::setCurrent(work.path()); // the sensor table goes here
    QVERIFY(windowTranslator.load(QStringLiteral(":/qm/Dravonel_en.qm")));
    const QString folder = work.filePath(QStringLiteral("recordings"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/blast.rvd");
    QVERIFY(writeRecording(path));

    auto chooser = std::make_unique<FixedChooser>();
    chooser->answer = { folder, path };
    // The chooser is moved into the member before InstalledSides is built, because the installer's
    // lambda reads the member's pointer.
    scriptedChooser = std::move(chooser);
    sides = std::make_unique<InstalledSides>(
        [this](BrantelPlatform::Sides &s) { s.fileChooser = scriptedChooser.get(); });
    window = std::make_unique<MyMainWindow>(&windowTranslator);
    window->resize(1200, 800);
    window->show();
    // The native-open button reaches the recording through the scripted chooser. Loading is then
    // waited for, up to 20 s, until all eight channels are in and the reader is idle.
    window->fileRibbon()->ui->BtnNative->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        window->recordData()->header.channelCount == kChannels && !window->reader()->isBusy(), 20000);
}

void TestReportRoad::cleanupTestCase()
{
    // The window goes here, before the test object's other members are destroyed.
    window.reset();
}

// Presses the report button; in the settings unticks the given boxes and
// types a title, lets the pictures be drawn, then reads the report, writes
// it as PDF and closes it. Returns the report's lines.
QStringList TestReportRoad::runReport(const QVector<int> &untick, QString *pdfPath, int *pictures)
{
    // The dialogs are told apart by their type; the picture dialog closes
    // itself. Anything else that turns up modal is closed and noted.
    QStringList lines;
    QStringList seen;
    QStringList unexpected;
    // A QPointer goes null when its dialog is deleted. A new dialog at the same address is
    // therefore not taken for the one already handled.
    QPointer<QWidget> last;
    QTimer driver;
    driver.setInterval(5);
    connect(&driver, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!qobject_cast<QDialog *>(modal) || modal == last)
            return;
        last = modal;
        seen << modal->metaObject()->className();
        if (auto *settings = qobject_cast<ReportSetDlg *>(modal)) {
            // The spaces around the title are there to show that the report trims it.
            settings->findChild<QLineEdit *>("Edit_title")->setText(QStringLiteral(" 爆破报告 "));
            settings->findChild<QComboBox *>("comboBox_assessMode")->setCurrentIndex(1);
            for (int number : untick)
                settings->findChild<QCheckBox *>(QStringLiteral("checkBox_%1").arg(number))->setChecked(false);
            settings->findChild<QPushButton *>("BtnOK")->click();
        } else if (auto *report = qobject_cast<ReportPrintDlg *>(modal)) {
            lines = reportLines(report->document()->toPlainText());
            *pictures = report->picturePaths().size();
            // An empty path tells the caller the PDF could not be written.
            if (!report->writePdf(*pdfPath))
                pdfPath->clear();
            report->findChild<QPushButton *>("BtnCancel")->click();
        } else if (!qobject_cast<ReportPrintImageDlg *>(modal)) {
            unexpected << modal->metaObject()->className();
            modal->close();
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            unexpected << QStringLiteral("hung in ") + modal->metaObject()->className();
            modal->close();
        }
    });
    driver.start();
    watchdog.start(30000);
    // The click returns only after every dialog it opened has closed, since each runs its own
    // event loop. The driver keeps working inside those loops.
    window->assessRibbon()->ui->BtnReport->click();
    driver.stop();
    watchdog.stop();
    if (!unexpected.isEmpty() || seen != QStringList { "ReportSetDlg", "ReportPrintImageDlg", "ReportPrintDlg" })
        qWarning() << "dialogs" << seen << "unexpected" << unexpected;
    return lines;
}

void TestReportRoad::reportFromTheButton()
{
    const TRecordData &record = *window->recordData();
    QString pdf = work.filePath(QStringLiteral("road.pdf"));
    int pictures = 0;
    // X2 and N2 left out.
    const QStringList lines = runReport({ 5, 8 }, &pdf, &pictures);
    // The main window is modal itself; no dialog may be left open.
    QVERIFY(!qobject_cast<QDialog *>(QApplication::activeModalWidget()));
    QCOMPARE(pictures, 6);
    QVERIFY(!pdf.isEmpty() && QFile::exists(pdf));

    QCOMPARE(lines.value(0), QStringLiteral("爆破报告"));
    QCOMPARE(lines.value(1), QStringLiteral("仪器名：BR-road"));
    QCOMPARE(lines.value(4), QStringLiteral("文件名：blast.rvd"));
    // The vibration rows of X1 and Z2 with the values of the read; X1 is
    // a 0.5 cm/s sine at 20 Hz.
    const int x1 = lines.indexOf(QStringLiteral("测点X1"));
    QVERIFY(x1 > 0);
    // The peak is shown with four decimals, and the frequency two lines after the name.
    QCOMPARE(lines.at(x1 + 1), QString::number(record.values[0].peak, 'f', 4));
    QVERIFY(std::fabs(lines.at(x1 + 1).toDouble() - 0.5) < 0.01);
    QCOMPARE(lines.at(x1 + 3), QStringLiteral("20.0"));
    QVERIFY(lines.contains(QStringLiteral("测点Z2")));
    QVERIFY(!lines.contains(QStringLiteral("测点X2")));
    // N1 in the sound table: 40 Pa, its A level from the read.
    const int n1 = lines.indexOf(QStringLiteral("测点N1"));
    QVERIFY(n1 > x1);
    QVERIFY(std::fabs(lines.at(n1 + 1).toDouble() - 40.0) < 0.5);
    QCOMPARE(lines.at(n1 + 2), QString::number(record.soundValues[3].maxDbA, 'f', 1));
    QVERIFY(!lines.contains(QStringLiteral("测点N2")));
    // The assessment: five vibration verdicts and one noise line.
    const int assess = lines.indexOf(QStringLiteral("数据评估"));
    QVERIFY(assess > n1);
    // The assessment covers the five vibration channels left, X1, Y1, Z1, Y2 and Z2, plus the
    // sound channel N1. That makes six lines after the heading row.
    QCOMPARE(lines.mid(assess + 2).size(), 6);
    // X1 reaches 0.5 cm/s at 20 Hz, which falls in the 10 to 50 Hz band.
    QVERIFY(lines.at(assess + 2).startsWith(QStringLiteral("测点X1振动速度在 10Hz<f<=50Hz,2.0~2.5cm/s")));
    QVERIFY(lines.last().startsWith(QStringLiteral("白天,测点N1 通道噪声")));
}

void TestReportRoad::reportInEnglish()
{
    // The translator is installed only for this run and removed before the checks.
    QCoreApplication::installTranslator(&windowTranslator);
    QString pdf = work.filePath(QStringLiteral("road-en.pdf"));
    int pictures = 0;
    const QStringList lines = runReport({ 2, 3, 4, 5, 6, 7, 8 }, &pdf, &pictures);
    QCoreApplication::removeTranslator(&windowTranslator);
    QCOMPARE(pictures, 1);
    QCOMPARE(lines.value(1), QStringLiteral("Device Name:BR-road"));
    QVERIFY(lines.contains(QStringLiteral("Maximum value(cm/s)")));
    QVERIFY(lines.contains(QStringLiteral("test results")));
    QVERIFY(lines.contains(QStringLiteral("According to the Vibration Safety Standard of \"Blasting Safety Regulation "
                                          "GB6722-2014\"General Civil Buildings  this measure:")));
    // Only X1 is ticked, so the one vibration verdict is the last line and no noise line follows.
    // The channel name stays as it was stored in the recording.
    QCOMPARE(lines.last(), QStringLiteral("测点X1 vibration velocity in the range 10Hz<f<=50Hz,2.0~2.5cm/s"));
}

void TestReportRoad::cancelledSettingsEndTheCommand()
{
    QStringList seen;
    QTimer driver;
    driver.setInterval(5);
    connect(&driver, &QTimer::timeout, [&seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen << dialog->metaObject()->className();
        if (auto *settings = qobject_cast<ReportSetDlg *>(dialog))
            settings->findChild<QPushButton *>("BtnCancel")->click();
        else
            dialog->close();
    });
    driver.start();
    window->assessRibbon()->ui->BtnReport->click();
    driver.stop();
    // Cancelling the settings must end the command, so no picture or report dialog may follow.
    QCOMPARE(seen, QStringList { "ReportSetDlg" });
}
