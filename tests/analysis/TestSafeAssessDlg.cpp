/*
 * Tests the safety assessment dialog, SafeAssessDlg, on TRecordData records built in memory: each
 * channel has a name stored as UTF-16 bytes in the header, a peak velocity and two main
 * frequencies. Choosing a structure in comboBox writes verdict lines into textEdit, a first line
 * naming the structure and then one line per judged channel; comboBox_2 picks which frequency
 * decides each channel's band. The tests read those lines back, check which channels get rows, and
 * check that limits are given in the unit the record was read in.
 */
#include "TestSafeAssessDlg.h"

#include "SafeAssessDlg.h"
#include "TRecordData.h"

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <memory>

namespace {
// One channel of a made-up recording: its stored name and values.
struct Channel
{
    const char *name;
    // Peak velocity, judged against the limits of the frequency band.
    double peak;
    // FFT main frequency, the one shown in the value fields.
    double fftHz;
    // Half-wave main frequency, used when comboBox_2 is set to index 1.
    double halfWaveHz;
};

void storeName(TRecordData &record, int position, const QString &name)
{
    // Each character takes two bytes, low byte first; at most 11 characters are stored, so longer
    // names are cut.
    unsigned char *entry = record.header.channels[position];
    for (int i = 0; i < name.size() && i < 11; ++i) {
        entry[2 * i] = name.at(i).unicode() & 0xff;
        entry[2 * i + 1] = name.at(i).unicode() >> 8;
    }
}

std::unique_ptr<TRecordData> makeRecord(const QVector<Channel> &channels, int loadedUnit = 0)
{
    auto record = std::make_unique<TRecordData>();
    record->filePath = QStringLiteral("blast.rvd");
    // The header keeps the full count even past kMaxChannels, while values are stored only for the
    // channels that fit.
    record->header.channelCount = qint16(channels.size());
    for (int i = 0; i < channels.size() && i < TRecordData::kMaxChannels; ++i) {
        storeName(*record, i, QString::fromLatin1(channels.at(i).name));
        record->values[i].peak = channels.at(i).peak;
        record->values[i].fftMainHz = channels.at(i).fftHz;
        record->values[i].halfWaveHz = channels.at(i).halfWaveHz;
    }
    // Both units start equal; judgesInTheUnitOfTheRead changes velocityUnit alone afterwards.
    record->velocityUnit = loadedUnit;
    record->loadedVelocityUnit = loadedUnit;
    return record;
}

// Eight channels: FFT and half-wave main frequencies on either side of 10 Hz.
QVector<Channel> eightChannels()
{
    // The N channels carry a peak of 99 and never show in the verdicts, so they are not judged;
    // EY2's FFT frequency of 5 Hz puts it in the lowest band.
    return { { "EX1", 2.2, 30, 8 }, { "EY1", 1.0, 30, 30 }, { "EZ1", 0.5, 60, 60 }, { "EN1", 99, 30, 30 },
        { "EX2", 2.6, 45, 55 }, { "EY2", 0.1, 5, 5 }, { "EZ2", 3.5, 80, 80 }, { "EN2", 99, 30, 30 } };
}

QStringList verdictLines(SafeAssessDlg &dlg)
{
    const QString text = dlg.findChild<QTextEdit *>("textEdit")->toPlainText();
    // An empty text gives an empty list rather than one empty line.
    return text.isEmpty() ? QStringList() : text.split('\n');
}
} // namespace

void TestSafeAssessDlg::opensWithValuesAndNoVerdict()
{
    auto record = makeRecord(eightChannels().mid(0, 4));
    SafeAssessDlg dlg(record.get());
    // The last of the 13 choices is selected at opening and gives no verdict.
    QCOMPARE(dlg.findChild<QComboBox *>("comboBox")->currentIndex(), 12);
    QCOMPARE(dlg.findChild<QComboBox *>("comboBox")->count(), 13);
    QVERIFY(verdictLines(dlg).isEmpty());
    // lineEdit1 shows EX1's peak and lineEdit11 its FFT frequency; with four channels the second
    // point's fields and labels are hidden.
    QCOMPARE(dlg.findChild<QLineEdit *>("lineEdit1")->text(), QString("2.2"));
    QCOMPARE(dlg.findChild<QLineEdit *>("lineEdit11")->text(), QString("30"));
    QVERIFY(dlg.findChild<QLineEdit *>("lineEdit5")->isHidden());
    QVERIFY(dlg.findChild<QLabel *>("label7")->isHidden());
}

void TestSafeAssessDlg::judgesEveryVibrationChannel()
{
    auto record = makeRecord(eightChannels());
    SafeAssessDlg dlg(record.get());
    // With eight channels lineEdit17 is shown and holds EZ2's FFT frequency.
    QVERIFY(!dlg.findChild<QLineEdit *>("lineEdit17")->isHidden());
    QCOMPARE(dlg.findChild<QLineEdit *>("lineEdit17")->text(), QString("80"));

    // At 30 Hz both EX1 (2.2) and EX2 (2.6) fall in the 10 to 50 Hz band; EX1's line says within
    // and EX2's says exceeded.
    dlg.findChild<QComboBox *>("comboBox")->setCurrentIndex(1);
    const QStringList fft = verdictLines(dlg);
    QCOMPARE(fft,
        QStringList({
            QString::fromUtf8("对于 一般民用建筑物 本次测量："),
            QString::fromUtf8("EX1振动速度在 10Hz<f<=50Hz,2.0~2.5cm/s 标准规定范围内"),
            QString::fromUtf8("EY1振动速度在 10Hz<f<=50Hz,2.0~2.5cm/s 标准规定范围内"),
            QString::fromUtf8("EZ1振动速度在 f>50Hz,2.5~3.0cm/s 标准规定范围内"),
            QString::fromUtf8("EX2振动速度超出 10Hz<f<=50Hz,2.0~2.5cm/s标准规定范围"),
            QString::fromUtf8("EY2振动速度在 f<=10Hz,1.5~2.0cm/s 标准规定范围内"),
            QString::fromUtf8("EZ2振动速度超出 f>50Hz,2.5~3.0cm/s标准规定范围"),
        }));

    // The half-wave frequency moves EX1 below 10 Hz and EX2 above 50 Hz;
    // the value fields keep showing the FFT frequencies.
    dlg.findChild<QComboBox *>("comboBox_2")->setCurrentIndex(1);
    // EX1's half-wave 8 Hz moves it to the band up to 10 Hz, EX2's 55 Hz to the band above 50 Hz;
    // the verdicts of both swap.
    const QStringList halfWave = verdictLines(dlg);
    QCOMPARE(halfWave.size(), 7);
    QCOMPARE(halfWave.at(1), QString::fromUtf8("EX1振动速度超出 f<=10Hz,1.5~2.0cm/s标准规定范围"));
    QCOMPARE(halfWave.at(4), QString::fromUtf8("EX2振动速度在 f>50Hz,2.5~3.0cm/s 标准规定范围内"));
    QCOMPARE(dlg.findChild<QLineEdit *>("lineEdit11")->text(), QString("30"));

    // Going back to the last choice clears the verdict.
    dlg.findChild<QComboBox *>("comboBox")->setCurrentIndex(12);
    QVERIFY(verdictLines(dlg).isEmpty());
}

void TestSafeAssessDlg::channelCountsDecideTheRows_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("secondPointShown");
    QTest::addColumn<QStringList>("judged");
    QTest::newRow("3") << 3 << false << QStringList({ "EX1", "EY1", "EZ1" });
    QTest::newRow("4") << 4 << false << QStringList({ "EX1", "EY1", "EZ1" });
    QTest::newRow("6") << 6 << true << QStringList({ "EX1", "EY1", "EZ1", "EX2", "EY2" });
    QTest::newRow("7") << 7 << true << QStringList({ "EX1", "EY1", "EZ1", "EX2", "EY2", "EZ2" });
    // Twelve channels still judge only six: the N channels are skipped and only the first eight
    // exist.
    QTest::newRow("12") << 12 << true << QStringList({ "EX1", "EY1", "EZ1", "EX2", "EY2", "EZ2" });
}

void TestSafeAssessDlg::channelCountsDecideTheRows()
{
    QFETCH(int, channels);
    QFETCH(bool, secondPointShown);
    QFETCH(QStringList, judged);
    QVector<Channel> all = eightChannels();
    // Appends the first four channels again to reach twelve.
    all << all.mid(0, 4);
    auto record = makeRecord(all.mid(0, channels));
    SafeAssessDlg dlg(record.get());
    // The second point's fields show from six channels on.
    QCOMPARE(!dlg.findChild<QLineEdit *>("lineEdit15")->isHidden(), secondPointShown);
    dlg.findChild<QComboBox *>("comboBox")->setCurrentIndex(3);
    const QStringList lines = verdictLines(dlg);
    QStringList names;
    // Every channel name is three characters, so each verdict line begins with it.
    for (const QString &line : lines.mid(1))
        names << line.left(3);
    QCOMPARE(names, judged);
}

void TestSafeAssessDlg::judgesInTheUnitOfTheRead()
{
    // Read in mm/s, then the unit menu was reset to cm/s without a new read.
    auto record = makeRecord({ { "X1", 25.0, 30, 30 }, { "Y1", 19.0, 30, 30 }, { "Z1", 1.0, 30, 30 } }, 1);
    record->velocityUnit = 0;
    SafeAssessDlg dlg(record.get());
    dlg.findChild<QComboBox *>("comboBox")->setCurrentIndex(1);
    const QStringList lines = verdictLines(dlg);
    QCOMPARE(lines.at(1), QString::fromUtf8("X1振动速度超出 10Hz<f<=50Hz,20~25mm/s标准规定范围"));
    QCOMPARE(lines.at(2), QString::fromUtf8("Y1振动速度在 10Hz<f<=50Hz,20~25mm/s 标准规定范围内"));
}
