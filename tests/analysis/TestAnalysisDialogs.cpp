/*
 * Qt Test cases that build the six analysis dialogs (amplitude spectrum, dB spectrum, integral,
 * derivative, vector sum and time-weighted sound level) on synthetic or saved records, then check
 * their controls, value lines, plot ranges, print info and layout. Records come from the
 * DialogTestHelpers fixtures, and results are read back through helpers such as textLines,
 * comboItems and yRange. Every test that builds a TimeWeightedSound first creates a FakeSound over
 * a FakeSoundState and keeps it alive for the dialog's whole life. The layout and print tests
 * index into analysisDialogs(), so their data rows, and the print titles table, follow its order.
 */
#include "TestAnalysisDialogs.h"

#include "AnalysePrintDlg.h"
#include "DerivativeDlg.h"
#include "DialogTestHelpers.h"
#include "FspectrumDlg.h"
#include "IntegralDlg.h"
#include "PspectrumDlg.h"
#include "TimeWeightedSound.h"
#include "VectorDlg.h"

#include <DataProThread.h>
#include <FileTool.h>
#include <LoadedRecordPart.h>
#include <SyntheticSource.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace DialogTest;

void TestAnalysisDialogs::channelComboOffersAtMostEightNames_data()
{
    // Columns: the record's channel count and the exact names the channel combo must list.
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("3 channels") << 3 << QStringList { "X1", "Y1", "Z1" };
    // Twelve channels still list only the first eight names, two points of X, Y, Z and N each.
    QTest::newRow("12 channels") << 12 << QStringList { "X1", "Y1", "Z1", "N1", "X2", "Y2", "Z2", "N2" };
}

void TestAnalysisDialogs::channelComboOffersAtMostEightNames()
{
    QFETCH(int, channels);
    QFETCH(QStringList, names);
    auto record = sineRecord(channels, 1.0);
    FspectrumDlg spectrum(record.get());
    QCOMPARE(comboItems(spectrum), names);
    DerivativeDlg derivative(record.get());
    QCOMPARE(comboItems(derivative), names);
}

void TestAnalysisDialogs::spinBoxRanges()
{
    auto record = sineRecord(8, 1.0);
    FakeSoundState state;
    FspectrumDlg f(record.get());
    PspectrumDlg p(record.get());
    IntegralDlg i(record.get());
    DerivativeDlg d(record.get());
    VectorDlg v(record.get());
    // The fake sound output must exist before the TimeWeightedSound below is built, and it lasts
    // until the end of the test.
    const FakeSound tSound(&state, QDir::tempPath());
    TimeWeightedSound t(record.get());
    // One row per dialog: the start and end spin boxes' minimum, maximum and step, plus the
    // expected window title.
    struct Expected
    {
        QDialog *dialog;
        int startMin, startMax, startStep, endMin, endMax, endStep;
        QString title;
    };
    // The spectra use 0..10000 in steps of 1; integral, derivative and vector use -10..2000 in
    // steps of 10; the sound level mixes a time start with a 0..10000 end.
    const Expected table[] = { { &f, 0, 10000, 1, 0, 10000, 1, "频率谱" }, { &p, 0, 10000, 1, 0, 10000, 1, "功率谱" },
        { &i, -10, 2000, 10, -10, 2000, 10, "一阶积分" }, { &d, -10, 2000, 10, -10, 2000, 10, "一阶微分" },
        { &v, -10, 2000, 10, -10, 2000, 10, "矢量合成" }, { &t, -10, 2000, 10, 0, 10000, 1, "声级" } };
    for (const Expected &e : table) {
        auto *start = e.dialog->findChild<QSpinBox *>("spinBox_start");
        auto *end = e.dialog->findChild<QSpinBox *>("spinBox_end");
        QCOMPARE(e.dialog->windowTitle(), e.title);
        QCOMPARE(QVector<int>({ start->minimum(), start->maximum(), start->singleStep() }),
            QVector<int>({ e.startMin, e.startMax, e.startStep }));
        QCOMPARE(QVector<int>({ end->minimum(), end->maximum(), end->singleStep() }),
            QVector<int>({ e.endMin, e.endMax, e.endStep }));
        // Wider than the form only where its lines need more room.
        QCOMPARE(e.dialog->height(), 453);
        QVERIFY(e.dialog->width() >= 895);
    }
}

void TestAnalysisDialogs::amplitudeSpectrumLines()
{
    auto record = sineRecord(4, 2.0, 1);
    FspectrumDlg dialog(record.get());
    // A sine of amplitude 2 gives a spectrum maximum of 1.0000, half the amplitude, at 50 Hz.
    QCOMPARE(textLines(dialog), QStringList({ "****FFT特征值****", "通道:X1", "最大值:1.0000mm/s", "FFT主频50.0Hz" }));
    QCOMPARE(dialog.printInfo().title, QString("通道X1频率谱分析波形"));
    QCOMPARE(dialog.printInfo().value2, QString("1.0000mm/s"));
    QCOMPARE(dialog.findChild<QSpinBox *>("spinBox_end")->value(), 500);
    const auto range = yRange(dialog);
    // The y axis runs from -0.2 to 1.2, a margin of 0.2 beyond the range 0..1 of the curve.
    QVERIFY(std::fabs(range.first + 0.2) < 1e-9 && std::fabs(range.second - 1.2) < 1e-9);
    // Index 3 is the N channel, so the same value is written in Pa.
    dialog.findChild<QComboBox *>("comboBox")->setCurrentIndex(3);
    QCOMPARE(textLines(dialog).value(2), QString("最大值:1.0000Pa"));
}

void TestAnalysisDialogs::decibelSpectrumLines()
{
    auto record = sineRecord(4, 20.0, 1);
    PspectrumDlg dialog(record.get());
    QCOMPARE(
        textLines(dialog), QStringList({ "****功率谱特征值****", "通道:X1", "最大值:20.0000dBmm/s", "FFT主频50.0Hz" }));
    QCOMPARE(dialog.printInfo().title, QString("通道X1功率谱分析波形"));
    // The first and fifth points of the dB curve must be equal.
    QCOMPARE(dialog.curveY().at(0), dialog.curveY().at(4));
    dialog.findChild<QComboBox *>("comboBox")->setCurrentIndex(3);
    QCOMPARE(textLines(dialog).value(2), QString("最大值:20.0000dBPa"));
}

void TestAnalysisDialogs::rangeRefusals()
{
    auto record = sineRecord(4, 1.0);
    FspectrumDlg spectrum(record.get());
    // For the spectrum even an equal start and end (100, 100) is refused; the integral refuses an
    // end of 90 after a start of 100.
    QCOMPARE(rangeRefusal(spectrum, 100, 100), QString("结束频率小于开始频率！"));
    IntegralDlg integral(record.get());
    QCOMPARE(rangeRefusal(integral, 100, 90), QString("结束时间小于开始时间！"));
    // A valid range is applied and lasts until the next channel.
    spectrum.findChild<QSpinBox *>("spinBox_start")->setValue(10);
    spectrum.findChild<QSpinBox *>("spinBox_end")->setValue(80);
    spectrum.findChild<QPushButton *>("BtnXRange")->click();
    // The applied range shows as the bottom axis bounds of the first plot in the view's matrix.
    const QwtScaleDiv div = spectrum.view()->plotMatrix()->plot(0, 0)->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(div.lowerBound(), 10.0);
    QCOMPARE(div.upperBound(), 80.0);
    // Changing channel drops the custom range, and the spin boxes return to 0 and 500.
    spectrum.findChild<QComboBox *>("comboBox")->setCurrentIndex(1);
    QCOMPARE(spectrum.findChild<QSpinBox *>("spinBox_start")->value(), 0);
    QCOMPARE(spectrum.findChild<QSpinBox *>("spinBox_end")->value(), 500);
}

void TestAnalysisDialogs::integralUnitsAndLines()
{
    auto record = RecordFixture::make(4, 3000, 1000.0, -20000.0, 1);
    // Channel 0 is a constant 4, so its maximum prints as zero, with either sign, as the check
    // below accepts.
    RecordFixture::fill(record->samples[0], 3000, [](int) { return 4.0; });
    RecordFixture::fill(record->samples[1], 3000, [](int k) { return std::sin(2 * kPi * 10 * k / 1000.0); });
    // The main frequency line reads back this stored 12.5 Hz from the record's values.
    record->values[0].fftMainHz = 12.5;
    IntegralDlg dialog(record.get());
    QCOMPARE(comboItems(dialog, "comboBox_Yunit"), QStringList({ "mm", "um" }));
    const QStringList lines = textLines(dialog);
    QCOMPARE(lines.value(0), QString("**一阶积分特征值**"));
    QCOMPARE(lines.value(1), QString("通道:X1"));
    QVERIFY(lines.value(2) == "最大值:0.0000mm" || lines.value(2) == "最大值:-0.0000mm");
    QCOMPARE(lines.value(3), QString("FFT主频12.5Hz"));
    QCOMPARE(dialog.findChild<QSpinBox *>("spinBox_start")->value(), -10);
    QCOMPARE(dialog.findChild<QSpinBox *>("spinBox_end")->value(), 2000);
    QCOMPARE(dialog.curveX().at(0), -20.0);

    // 10 Hz sine of 1 mm/s at 1 kHz: the running sum peaks at sample 50 with
    // sum sin(pi j / 50) / 1000 (j < 50) = cot(pi / 100) / 1000 mm = 31.8205 um.
    auto *channel = dialog.findChild<QComboBox *>("comboBox");
    channel->setCurrentIndex(1);
    QCOMPARE(textLines(dialog).value(2), QString("最大值:0.0318mm"));
    // Switching to um multiplies by 1000: 0.0318 mm becomes 31.8205 um.
    dialog.findChild<QComboBox *>("comboBox_Yunit")->setCurrentIndex(1);
    QCOMPARE(textLines(dialog).value(2), QString("最大值:31.8205um"));
    // The sound channel integrates to Pa*S, yet the unit combo keeps its two entries.
    channel->setCurrentIndex(3);
    QVERIFY(textLines(dialog).value(2).endsWith("Pa*S"));
    QCOMPARE(comboItems(dialog, "comboBox_Yunit").size(), 2);
}

void TestAnalysisDialogs::derivativeOfRamp_data()
{
    // Each row gives the record's unit index, the channel to pick, and the expected maximum line.
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("line");
    // A ramp of 0.5 per sample at 1000 Hz has a slope of 0.5 × 1000 = 500 per second, whatever the
    // unit.
    QTest::newRow("cm/s") << 0 << 0 << "最大值:500.0000cm/s²";
    QTest::newRow("inch/s") << 2 << 1 << "最大值:500.0000inch/s²";
    QTest::newRow("sound") << 1 << 3 << "最大值:500.0000Pa/s";
}

void TestAnalysisDialogs::derivativeOfRamp()
{
    QFETCH(int, unit);
    QFETCH(int, channel);
    QFETCH(QString, line);
    auto record = RecordFixture::make(4, 50, 1000.0, 0.0, unit);
    for (int c = 0; c < 4; ++c)
        RecordFixture::fill(record->samples[c], 50, [](int k) { return 0.5 * k; });
    DerivativeDlg dialog(record.get());
    dialog.findChild<QComboBox *>("comboBox")->setCurrentIndex(channel);
    const QStringList lines = textLines(dialog);
    QCOMPARE(lines.value(0), QString("**一阶微分特征值**"));
    QCOMPARE(lines.value(2), line);
    QCOMPARE(dialog.printInfo().title, QString("通道") + record->channelNames.at(channel) + "一阶微分分析波形");
    // The end follows the short record's length of 50, below the 2000 clamp the integral test
    // shows.
    QCOMPARE(dialog.findChild<QSpinBox *>("spinBox_end")->value(), 50);
}

void TestAnalysisDialogs::vectorPointsAndAxes()
{
    // With four, six or seven channels there is only one vibration point; eight channels give two.
    for (int channels : { 4, 6, 7 }) {
        auto record = RecordFixture::make(channels, 10, 1000.0);
        VectorDlg dialog(record.get());
        QCOMPARE(comboItems(dialog), QStringList({ "振动点1" }));
    }
    auto record = RecordFixture::make(8, 100, 1000.0, 0.0, 1);
    // Point 1 is (3, 4, 0) with magnitude 5 and point 2 is (6, 8, 0) with magnitude 10; the 99s
    // sit on channels 3 and 7, which the sums leave out.
    const double values[8] = { 3, 4, 0, 99, 6, 8, 0, 99 };
    for (int c = 0; c < 8; ++c)
        RecordFixture::fill(record->samples[c], 100, [&values, c](int) { return values[c]; });
    VectorDlg dialog(record.get());
    QCOMPARE(comboItems(dialog), QStringList({ "振动点1", "振动点2" }));
    // The vector dialog runs its first analysis from a timer after it is shown, so QTRY waits for
    // the lines.
    dialog.show();
    QTRY_COMPARE(textLines(dialog), QStringList({ "**矢量合成特征值**", "最大值:5.0000mm/s" }));
    // Unchecking the second component leaves only X, giving 3.
    dialog.findChild<QCheckBox *>("checkBox2")->click();
    QCOMPARE(textLines(dialog).value(1), QString("最大值:3.0000mm/s"));
    dialog.findChild<QComboBox *>("comboBox")->setCurrentIndex(1);
    QCOMPARE(textLines(dialog).value(1), QString("最大值:10.0000mm/s"));
    QVERIFY(dialog.findChild<QCheckBox *>("checkBox1")->isHidden());
    // Dropping the fifth component leaves (8, 0) on point 2; that choice must survive switching to
    // point 1 and back.
    dialog.findChild<QCheckBox *>("checkBox5")->click();
    dialog.findChild<QComboBox *>("comboBox")->setCurrentIndex(0);
    dialog.findChild<QComboBox *>("comboBox")->setCurrentIndex(1);
    QCOMPARE(textLines(dialog).value(1), QString("最大值:8.0000mm/s"));
    QCOMPARE(dialog.printInfo().title, QString("矢量合成分析波形"));
}

void TestAnalysisDialogs::degenerateRecordsShowAMessage()
{
    FakeSoundState state;
    auto oneSample = RecordFixture::make(4, 1, 1000.0);
    FspectrumDlg spectrum(oneSample.get());
    // A single sample gives no spectral content above 3 Hz, and the curve stays empty.
    QCOMPARE(textLines(spectrum).last(), QString("没有高于3Hz的频率分量"));
    QVERIFY(spectrum.curveY().empty());
    PspectrumDlg decibels(oneSample.get());
    QCOMPARE(textLines(decibels).last(), QString("没有高于3Hz的频率分量"));
    DerivativeDlg derivative(oneSample.get());
    QCOMPARE(textLines(derivative).last(), QString("样本太少，无法分析"));

    // An all-zero record has no dB levels, yet its y range must stay finite.
    auto silent = RecordFixture::make(4, 256, 1000.0);
    PspectrumDlg zeroLevels(silent.get());
    QCOMPARE(textLines(zeroLevels).last(), QString("信号全为零，没有分贝值"));
    const auto range = yRange(zeroLevels);
    QVERIFY(std::isfinite(range.first) && std::isfinite(range.second));

    // A rate of 2 Hz is too low for the integral.
    auto slow = RecordFixture::make(4, 100, 2.0);
    IntegralDlg integral(slow.get());
    QCOMPARE(textLines(integral).last(), QString("采样率太低，无法分析"));

    // Six channels: slot 3 may still hold a shorter series of an earlier read.
    auto sixChannels = RecordFixture::make(6, 100, 1000.0);
    // A zeroed five-value array stands in slot 3, shorter than the record's 100 samples.
    sixChannels->soundLevel[3] = new double[5]();
    const FakeSound levelSound(&state, QDir::tempPath());
    TimeWeightedSound level(sixChannels.get());
    QCOMPARE(textLines(level).last(), QString("该通道没有声级数据"));

    auto empty = RecordFixture::make(0, 0, 1000.0);
    VectorDlg vector(empty.get());
    // The dialog is never shown, so the analysis is started by calling slotSingleShot directly.
    vector.slotSingleShot();
    QCOMPARE(textLines(vector).last(), QString("样本太少，无法分析"));
}

void TestAnalysisDialogs::loadedRecordingIsAnalysedInItsUnit()
{
    QTemporaryDir folder;
    const int n = 4096;
    const double rate = 1024.0;
    QVector<SyntheticSource::Channel> channels;
    // Only N1 gets the unit Pa and a sensitivity of 0.05; the vibration channels keep their
    // defaults.
    for (const char *name : { "X1", "Y1", "Z1", "N1" }) {
        SyntheticSource::Channel channel;
        channel.name = QString::fromLatin1(name);
        if (channel.name == "N1") {
            channel.unit = QStringLiteral("Pa");
            channel.sensitivity = 0.05;
        }
        channels << channel;
    }
    // At 1024 Hz, 4096 samples give a frequency step of 0.25 Hz.
    SyntheticSource source(QStringLiteral("Bench4"), rate, n, channels);
    QVector<double> vibration(n), sound(n);
    for (int k = 0; k < n; ++k) {
        vibration[k] = 2.0 * std::sin(2 * kPi * 32.0 * k / rate);
        sound[k] = std::sin(2 * kPi * 100.0 * k / rate);
    }
    source.setValues(0, vibration);
    source.setValues(3, sound);
    const QString path = folder.filePath("blast.rvd");
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(path);
    // A save result of 0 means success.
    QCOMPARE(tool.save(), 0);

    TRecordData record;
    LoadedRecordPart part;
    QVERIFY(DataProThread::loadInto(path, 1, 10.0, part));
    part.moveInto(record);
    record.filePath = path;

    FspectrumDlg spectrum(&record);
    const QString line = textLines(spectrum).value(2);
    QVERIFY2(line.startsWith("最大值:") && line.endsWith("mm/s"), qPrintable(line));
    // Strips the four-character prefix "最大值:" and the four-character suffix "mm/s", leaving the
    // number.
    const double peak = line.mid(4, line.size() - 8).toDouble();
    QVERIFY2(std::fabs(peak - 10.0) < 1e-3, qPrintable(line));
    // Bin 128 × 0.25 Hz = 32 Hz, the vibration sine's frequency.
    QVERIFY(std::fabs(spectrum.curveX().at(128) - 32.0) < 1e-9);

    IntegralDlg integral(&record);
    QCOMPARE(comboItems(integral, "comboBox_Yunit"), QStringList({ "mm", "um" }));

    FakeSoundState state;
    const FakeSound levelSound(&state, folder.path());
    TimeWeightedSound level(&record);
    // The sound level curve holds one point per sample, 4096 here.
    QCOMPARE(int(level.curveY().size()), n);
    QCOMPARE(textLines(level).size(), 3);
}

void TestAnalysisDialogs::printHandsOverTheLatestAnalysis()
{
    auto record = sineRecord(4, 2.0);
    DerivativeDlg dialog(record.get());
    dialog.show();
    // Index 2 picks Z1, so the print title must name that channel rather than the first one.
    dialog.findChild<QComboBox *>("comboBox")->setCurrentIndex(2);
    QString shownTitle;
    ModalAnswerer answerer;
    // The modal print dialog is answered by reading its title field and closing it.
    answerer.then([&](QWidget *w) {
        shownTitle = w->findChild<QLineEdit *>("lineEdit")->text();
        w->close();
    });
    answerer.run([&] { dialog.findChild<QPushButton *>("BtnPrint")->click(); });
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(shownTitle, QString("通道Z1一阶微分分析波形"));
    // The picture handed over has the plot area's size, 600 × 420.
    QCOMPARE(dialog.printInfo().picture.size(), QSize(600, 420));
}

namespace {
// The widgets a user reads or uses beside the plot: all but the plot area and
// what it holds, and the inner parts of composite widgets.
QList<QWidget *> controlsBeside(QDialog &dialog, const QWidget *plotArea)
{
    QList<QWidget *> controls;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        // Only widgets a user reads or clicks count; containers and layouts are skipped.
        const bool plain = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QTextEdit *>(w);
        // Skips the plot label itself, anything inside it, and anything hidden in the dialog.
        if (plain && w != plotArea && !plotArea->isAncestorOf(w) && w->isVisibleTo(&dialog))
            controls << w;
    }
    return controls;
}

QRect inDialog(const QWidget *w, const QDialog &dialog)
{
    // The widget's rectangle in dialog coordinates, found by mapping its top-left corner.
    return QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size());
}

// The six analysis dialogs, each built on a record by its row.
using DialogMaker = std::function<std::unique_ptr<AnalysisDialogFrame>(TRecordData *)>;

// Pairs a row name with a factory that builds a Dialog of that type on a given record.
template <class Dialog>
QPair<const char *, DialogMaker> analysisDialog(const char *name)
{
    return { name, [](TRecordData *record) { return std::make_unique<Dialog>(record); } };
}

const QVector<QPair<const char *, DialogMaker>> &analysisDialogs()
{
    // Built once; its order sets each dialogIndex and must match the titles table in
    // printPagesReadWhole_data.
    static const QVector<QPair<const char *, DialogMaker>> dialogs
        = { analysisDialog<FspectrumDlg>("amplitude spectrum"), analysisDialog<PspectrumDlg>("dB spectrum"),
              analysisDialog<IntegralDlg>("integral"), analysisDialog<DerivativeDlg>("derivative"),
              analysisDialog<VectorDlg>("vector sum"), analysisDialog<TimeWeightedSound>("sound level") };
    return dialogs;
}
} // namespace

void TestAnalysisDialogs::controlsLeaveThePlotClear_data()
{
    QTest::addColumn<int>("dialogIndex");
    QTest::addColumn<bool>("english");
    // Two rows per dialog, Chinese and English, twelve in all.
    for (int i = 0; i < analysisDialogs().size(); ++i) {
        QTest::addRow("%s, Chinese", analysisDialogs().at(i).first) << i << false;
        QTest::addRow("%s, English", analysisDialogs().at(i).first) << i << true;
    }
}

void TestAnalysisDialogs::controlsLeaveThePlotClear()
{
    QFETCH(int, dialogIndex);
    QFETCH(bool, english);
    const EnglishCatalogue catalogue(english);
    // inch/s and a level of -29 dB: the longest value lines the dialogs write.
    auto record = sineRecord(8, 0.07, 2);
    // A level for channel 3 gives the sound level dialog a value line to write.
    record->soundValues[3].maxDbA = 109.4;
    FakeSoundState state;
    const FakeSound sound(&state, QDir::tempPath());
    std::unique_ptr<AnalysisDialogFrame> dialog = analysisDialogs().at(dialogIndex).second(record.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The vector sum runs its first analysis from a timer once shown.
    QTRY_VERIFY(!textLines(*dialog).isEmpty());
    // Lets the layout settle after the value lines have grown.
    QCoreApplication::processEvents();

    auto *plotArea = dialog->findChild<QLabel *>("label");
    QVERIFY(plotArea);
    QCOMPARE(plotArea->size(), QSize(600, 420));
    const QRect plot = inDialog(plotArea, *dialog);
    QVERIFY(dialog->rect().contains(plot));
    const QList<QWidget *> controls = controlsBeside(*dialog, plotArea);
    // At least ten controls, so that the filter has found the dialog's real controls.
    QVERIFY(controls.size() >= 10);
    for (const QWidget *control : controls) {
        const QRect place = inDialog(control, *dialog);
        const QString name = control->objectName();
        QVERIFY2(!place.intersects(plot), qPrintable(name + " lies on the plot"));
        QVERIFY2(dialog->rect().contains(place), qPrintable(name + " is cut at the dialog's edge"));
        if (auto *caption = qobject_cast<const QLabel *>(control))
            QVERIFY2(caption->sizeHint().width() <= caption->width(), qPrintable(caption->text()));
    }
    QVERIFY2(dialog->width() <= 1366 && dialog->height() <= 768,
        qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
}

void TestAnalysisDialogs::printPagesReadWhole_data()
{
    QTest::addColumn<int>("dialogIndex");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    // Expected print titles per dialog, Chinese then English, in analysisDialogs() order.
    const char *const titles[][2] = { { "通道X1频率谱分析波形", "Channel X1 FFT wave form" },
        { "通道X1功率谱分析波形", "Channel X1 power spectrum wave form" },
        { "通道X1一阶积分分析波形", "Channel X1 First-order integral wave form" },
        { "通道X1一阶微分分析波形", "Channel X1 First order differential wave form" },
        { "矢量合成分析波形", "Vector synthesis wave form" },
        { "N1通道A计权声级", "N1 Channel A weighted sound level" } };
    for (int i = 0; i < analysisDialogs().size(); ++i) {
        QTest::addRow("%s, Chinese", analysisDialogs().at(i).first) << i << false << QString::fromUtf8(titles[i][0]);
        QTest::addRow("%s, English", analysisDialogs().at(i).first) << i << true << QString::fromUtf8(titles[i][1]);
    }
}

void TestAnalysisDialogs::printPagesReadWhole()
{
    QFETCH(int, dialogIndex);
    QFETCH(bool, english);
    QFETCH(QString, title);
    const EnglishCatalogue catalogue(english);
    QVERIFY(catalogue.isInstalled() == english);
    auto record = sineRecord(8, 0.07, 2);
    record->soundValues[3].maxDbA = 109.4;
    FakeSoundState state;
    const FakeSound sound(&state, QDir::tempPath());
    std::unique_ptr<AnalysisDialogFrame> dialog = analysisDialogs().at(dialogIndex).second(record.get());
    dialog->show();
    // Waits for the print info, which the vector sum fills only after its timer.
    QTRY_VERIFY(!dialog->printInfo().value2.isEmpty());
    QCOMPARE(dialog->printInfo().title, title);

    AnalysePrintDlg page(dialog->printInfo());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const auto *heading = page.findChild<QLineEdit *>("lineEdit");
    // The heading text must fit within its field's width.
    QVERIFY(heading->fontMetrics().horizontalAdvance(heading->text()) <= heading->width());
    const auto *table = page.findChild<QTableWidget *>("tableWidget");
    // Each caption and value fits its column on screen and on the page.
    const QFontMetrics shown(table->font());
    // The page is painted with its own table font, so each text must fit in both fonts.
    const QFontMetrics painted(page.pageTableFont());
    int right = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        right += table->columnWidth(column);
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString text = table->item(row, column)->text();
            const int needed = qMax(shown.horizontalAdvance(text), painted.horizontalAdvance(text));
            // Each text needs strictly less than its column's width.
            QVERIFY2(needed < table->columnWidth(column),
                qPrintable(QStringLiteral("%1: %2 of %3").arg(text).arg(needed).arg(table->columnWidth(column))));
        }
    }
    // The column widths together must not exceed the table, so it never scrolls sideways.
    QVERIFY(right <= table->width());
}
