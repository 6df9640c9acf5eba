/*
 * Checks the GB6722 vibration limits for 3 units, 12 structure types and 3 frequency bands. It
 * also checks how a main frequency picks its band, and that the verdict sentences match stored
 * UTF-8 bytes exactly. Finally, it checks how safetyAssessmentLines turns channels into a heading
 * plus one verdict per vibration channel. The everyCell rows come from LimitCases, and each row is
 * checked twice: through the accessor functions and through the raw tables they read. The
 * vibrationVerdict arguments are the channel name, peak, main frequency, structure type and unit
 * index. The safetyAssessmentLines arguments are the channels, structure type, frequency choice
 * and unit.
 */
#include "TestGb6722Limits.h"

#include "Gb6722Limits.h"
#include "SafetyAssessment.h"

#include <QtTest>

namespace {
// One expected table cell; text is read with fromLatin1, so it must hold only Latin-1 characters.
struct LimitCase
{
    int unit;
    int type;
    int band;
    double low;
    double high;
    const char *text;
};
#include "LimitCases.inc"
#include "VerdictBytes.inc"

// A main frequency well inside each band.
const double BandFrequency[3] = { 5.0, 30.0, 80.0 };

// Only the name, the peak and the two candidate main frequencies are set; which frequency is used
// depends on the frequency choice given to safetyAssessmentLines.
AssessedChannel channel(const char *name, double peak, double fft, double halfWave)
{
    AssessedChannel c;
    c.name = QString::fromLatin1(name);
    c.peak = peak;
    c.fftFrequency = fft;
    c.halfWaveFrequency = halfWave;
    return c;
}
} // namespace

void TestGb6722Limits::everyCell_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("text");
    // The table must hold exactly 108 rows, one per unit, type and band, so a missing or
    // duplicated row fails before any data row is added.
    QCOMPARE(int(sizeof(LimitCases) / sizeof(LimitCases[0])), 3 * 12 * 3);
    for (const LimitCase &c : LimitCases) {
        // Rows are named like "u0 t1 b2", so a failing cell can be found by its indices.
        QTest::addRow("u%d t%d b%d", c.unit, c.type, c.band)
            << c.unit << c.type << c.band << c.low << c.high << QString::fromLatin1(c.text);
    }
}

void TestGb6722Limits::everyCell()
{
    QFETCH(int, unit);
    QFETCH(int, type);
    QFETCH(int, band);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, text);
    QCOMPARE(vibrationLowLimit(type, band, unit), low);
    QCOMPARE(vibrationHighLimit(type, band, unit), high);
    QCOMPARE(vibrationRangeText(type, band, unit), text);
    // The range texts are indexed [unit][type][band], as the accessor functions are.
    QCOMPARE(QString::fromLatin1(VibrationRangeTexts[unit][type][band]), text);
    // Each limit row interleaves low and high per band: band b sits at 2b and 2b+1, so band 1 uses
    // indices 2 and 3.
    QCOMPARE(VibrationLimitTables[unit][type][2 * band], low);
    QCOMPARE(VibrationLimitTables[unit][type][2 * band + 1], high);

    // A peak equal to the high limit is beyond the range; just below it is within.
    const double f = BandFrequency[band];
    // The beyond sentence joins the range text straight onto its closing words, while the within
    // sentence has a space on both sides; QCOMPARE needs that spacing exact.
    QCOMPARE(vibrationVerdict("Z2", high, f, type, unit),
        QString::fromUtf8("Z2振动速度超出 ") + text + QString::fromUtf8("标准规定范围"));
    QCOMPARE(vibrationVerdict("Z2", high * 0.999, f, type, unit),
        QString::fromUtf8("Z2振动速度在 ") + text + QString::fromUtf8(" 标准规定范围内"));
}

void TestGb6722Limits::bandBoundaries_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("band");
    // The band upper bounds are inclusive: f<=10 gives band 0, 10<f<=50 gives band 1, and anything
    // above 50 gives band 2; 0 Hz still falls in band 0.
    QTest::newRow("0 Hz") << 0.0 << 0;
    QTest::newRow("10 Hz") << 10.0 << 0;
    QTest::newRow("just above 10 Hz") << 10.000001 << 1;
    QTest::newRow("50 Hz") << 50.0 << 1;
    QTest::newRow("just above 50 Hz") << 50.000001 << 2;
    QTest::newRow("500 Hz") << 500.0 << 2;
}

void TestGb6722Limits::bandBoundaries()
{
    QFETCH(double, frequency);
    QFETCH(int, band);
    QCOMPARE(frequencyBand(frequency), band);
}

void TestGb6722Limits::verdictSentencesByteForByte()
{
    // Type 1 at 25 Hz is band 1 (2.0~2.5 cm/s), so a peak of 2.1 is within, while 2.5 equals the
    // high limit and is beyond.
    QCOMPARE(vibrationVerdict("X1", 2.1, 25.0, 1, 0).toUtf8(), QByteArray(WithinCm));
    QCOMPARE(vibrationVerdict("X1", 2.5, 25.0, 1, 0).toUtf8(), QByteArray(BeyondCm));
    QCOMPARE(vibrationVerdict("X1", 25.0, 30.0, 1, 1).toUtf8(), QByteArray(BeyondMm));
    QCOMPARE(vibrationVerdict("X1", 0.9, 30.0, 1, 2).toUtf8(), QByteArray(WithinInch));
}

void TestGb6722Limits::unknownUnitUsesCmTables()
{
    // A unit index outside 0..2, here 7 or -1, falls back to the cm tables and gives the same
    // bytes as unit 0.
    QCOMPARE(vibrationVerdict("X1", 2.1, 25.0, 1, 7).toUtf8(), QByteArray(WithinCm));
    QCOMPARE(vibrationVerdict("X1", 2.5, 25.0, 1, -1).toUtf8(), QByteArray(BeyondCm));
}

void TestGb6722Limits::boundaryFrequencyChoosesBand()
{
    // 10 Hz judges against band 0 (type 1: high 2.0 cm/s), 10.5 Hz against band 1 (2.5).
    QVERIFY(vibrationVerdict("X1", 2.2, 10.0, 1, 0).contains(QString::fromUtf8("超出 f<=10Hz,1.5~2.0cm/s")));
    QVERIFY(vibrationVerdict("X1", 2.2, 10.5, 1, 0).contains(QString::fromUtf8("在 10Hz<f<=50Hz,2.0~2.5cm/s")));
    // 50 Hz is still band 1, so 2.6 exceeds its 2.5 high limit; at 50.5 Hz band 2 allows up to
    // 3.0, so 2.6 is within.
    QVERIFY(vibrationVerdict("X1", 2.6, 50.0, 1, 0).contains(QString::fromUtf8("超出 10Hz<f<=50Hz")));
    QVERIFY(vibrationVerdict("X1", 2.6, 50.5, 1, 0).contains(QString::fromUtf8("在 f>50Hz,2.5~3.0cm/s")));
}

void TestGb6722Limits::structureTypeNames()
{
    QCOMPARE(QString::fromUtf8(StructureTypeNames[1]), QString::fromUtf8("一般民用建筑物"));
    // The stored names carry the ASCII tilde.
    for (int type = 9; type <= 11; ++type)
        QVERIFY(QByteArray(StructureTypeNames[type]).contains('~'));
    QCOMPARE(safetyAssessmentHeading(1).toUtf8(), QByteArray(HeadingType1));
    QCOMPARE(safetyAssessmentHeading(9).toUtf8(), QByteArray(HeadingType9));
    // A structure type outside 0..11 yields an empty verdict rather than a sentence.
    QVERIFY(vibrationVerdict("X1", 1.0, 5.0, 12, 0).isEmpty());
    QVERIFY(vibrationVerdict("X1", 1.0, 5.0, -1, 0).isEmpty());
}

void TestGb6722Limits::assessmentSkipsSoundAndLimitsToEightPositions()
{
    QVector<AssessedChannel> channels;
    // Positions come in groups of four, X, Y, Z and N, and the N channels carry sound.
    const char *names[] = { "X1", "Y1", "Z1", "N1", "X2", "Y2", "Z2", "N2", "X3", "Y3", "Z3", "N3" };
    for (const char *name : names)
        channels << channel(name, 1.0, 30.0, 30.0);

    // With frequency choice 0 and unit 0, the first eight channels give the heading plus six
    // verdicts, because N1 and N2 are skipped.
    const QStringList eight = safetyAssessmentLines(channels.mid(0, 8), 1, 0, 0);
    QCOMPARE(eight.size(), 7);
    QCOMPARE(eight.first().toUtf8(), QByteArray(HeadingType1));
    QStringList judged;
    for (const QString &line : eight.mid(1))
        judged << line.left(2);
    QCOMPARE(judged, QStringList({ "X1", "Y1", "Z1", "X2", "Y2", "Z2" }));

    // Channels past the eighth are ignored: all twelve give exactly the lines of the first eight.
    QCOMPARE(safetyAssessmentLines(channels, 1, 0, 0), eight);
    // Four channels give the heading plus X1, Y1 and Z1, and six give the heading plus five
    // verdicts.
    QCOMPARE(safetyAssessmentLines(channels.mid(0, 4), 1, 0, 0).size(), 4);
    QCOMPARE(safetyAssessmentLines(channels.mid(0, 6), 1, 0, 0).size(), 6);
    // An unknown structure type gives no lines at all, not even the heading.
    QVERIFY(safetyAssessmentLines(channels, 12, 0, 0).isEmpty());
}

void TestGb6722Limits::assessmentFollowsFrequencyChoiceAndUnit()
{
    // FFT says 30 Hz (band 1, high 2.5), half-wave says 8 Hz (band 0, high 2.0).
    const QVector<AssessedChannel> cm = { channel("X1", 2.2, 30.0, 8.0) };
    // Frequency choice 0 judges by fftFrequency and 1 by halfWaveFrequency; at(1) is the first
    // verdict after the heading.
    QVERIFY(safetyAssessmentLines(cm, 1, 0, 0).at(1).contains(QString::fromUtf8("在 10Hz<f<=50Hz")));
    QVERIFY(safetyAssessmentLines(cm, 1, 1, 0).at(1).contains(QString::fromUtf8("超出 f<=10Hz")));

    const QVector<AssessedChannel> mm = { channel("X1", 25.0, 30.0, 30.0) };
    // Unit 1 judges 25.0 at 30 Hz against the mm tables, giving the same bytes as the direct
    // verdict call with unit 1.
    QCOMPARE(safetyAssessmentLines(mm, 1, 0, 1).at(1).toUtf8(), QByteArray(BeyondMm));
}
