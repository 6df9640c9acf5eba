/*
 * Tests the dialog that exports channel series as text files by driving its form widgets and
 * comparing the bytes written with a file rebuilt independently from the fixture's formula.
 * ExportFixture builds a PackedSource whose rawProvider channels hold known values. prepare hands
 * the dialog its providers, devices and view configs before it rebuilds its channel list. A click
 * on btnStart disables the button until the export ends, and exportFinished waits for it to come
 * back. expectedFile reproduces the header, column names and sample rows for any option mix, so
 * each test only chooses options, a channel span and a row span.
 */
#include "TestTextExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include "FileSaveAsDialog.h"
#include "PackedSource.h"
#include "TDeviceRecords.h"
#include "ViewConfig.h"
#include "VirtualView.h"
#include "dataSeries.h"
#include "rawProvider.h"
#include "ui_FileSaveAsDialog.h"

namespace {

// The export ends every header line and every row with CR LF, so the expected bytes use this
// rather than a bare newline.
const char kCrLf[] = "\r\n";

// A source whose channel c holds c + 0.25 i at sample i, with x running
// from -100 in steps of 1 (ms); sensors of 0.5 V per unit.
struct ExportFixture
{
    ExportFixture(int channels, int samples)
        : source(24, 1, 1000.0, 4, QVector<PackedSource::Channel>(channels))
        , x(samples)
    {
        // x runs from -100 upward by 1, so 5000 samples end at 4899 and 50 samples end at -51.
        for (int i = 0; i < samples; ++i)
            x[i] = i - 100.0;
        for (int c = 0; c < channels; ++c) {
            auto *provider = new rawProvider;
            provider->setSize(samples, 1);
            // The provider is given x's buffer, so x must not be resized while providers use it.
            provider->setXValues(x.data(), 0);
            provider->setXUnit(QStringLiteral("ms"));
            provider->setYUnit(QStringLiteral("cm/s"));
            // Channel c at sample i holds c + 0.25 i. For example, channel 1 at sample 10 holds
            // 3.5.
            double *y = provider->seriesList()->first()->yValues();
            for (int i = 0; i < samples; ++i)
                y[i] = c + 0.25 * i;
            // The providers go into the source's list. The destructor frees only the configs.
            source.providers()->append(provider);
            configs.append(new ViewConfig(Qt::blue, QStringLiteral("CH%1").arg(c + 1)));
        }
        // Renaming the first config proves that the column name comes from the config text, while
        // the other channels keep CH2, CH3 and so on.
        configs.first()->text = QStringLiteral("North");
        devices.append(&source);
    }
    ~ExportFixture() { qDeleteAll(configs); }

    // Recomputes the provider formula so that expectations never read back what the dialog
    // exported.
    double value(int channel, int sample) const { return channel + 0.25 * sample; }

    PackedSource source;
    QVector<double> x;
    QVector<ViewConfig *> configs;
    QVector<TDeviceAbstract *> devices;
};

// Mirrors the form's checkboxes and channels-per-file spin box. A default-built Options is what
// the range test expects from an untouched form.
struct Options
{
    bool includeX = true;
    bool singleRow = false;
    bool fileHead = true;
    bool limit4096 = false;
    int channelsPerFile = 1;
};

// The file the export should write for channels first..last (from 1) and
// sample rows firstRow..lastRow, built from the fixture's values.
QByteArray expectedFile(const ExportFixture &f, const Options &o, int first, int last, int firstRow, int lastRow)
{
    QString text;
    if (o.fileHead) {
        // Rate stays empty when the source has no work mode or the mode carries no rate.
        const TDeviceWorkMode *mode = f.source.currentWorkMode();
        const QString rate = mode && mode->setting && mode->setting->rate ? mode->setting->rate->label : QString();
        text += QStringLiteral("Name:         ") + f.source.devicePath() + kCrLf;
        text += QStringLiteral("Date:         ") + f.source.startDate().toString(QStringLiteral("yyyyMMdd")) + kCrLf;
        text += QStringLiteral("Time:         ") + f.source.startTime().toString(QStringLiteral("hh:mm:ss")) + kCrLf;
        text += QStringLiteral("Device:       ") + f.source.deviceName() + kCrLf;
        text += QStringLiteral("Firmware:     ") + f.source.firmwareVersion() + kCrLf;
        text += QStringLiteral("Hardware:     ") + f.source.hardwareVersion() + kCrLf;
        text += QStringLiteral("Coefficient:  ");
        for (int c = first; c <= last; ++c)
            text += QStringLiteral("2 "); // 1 / 0.5 V per unit
        text += kCrLf;
        // The unit lines keep a trailing space after each unit, as written per channel.
        text += QStringLiteral("UnitX:        ms ") + kCrLf;
        text += QStringLiteral("UnitY:        ");
        for (int c = first; c <= last; ++c)
            text += QStringLiteral("cm/s ");
        text += kCrLf;
        text += QStringLiteral("Rate:         ") + rate + kCrLf;
        text += QStringLiteral("Data:         ") + kCrLf;
        if (o.includeX)
            text += QStringLiteral("X Axis\\");
        for (int c = first; c <= last; ++c)
            text += (c == 1 ? QStringLiteral("North") : QStringLiteral("CH%1").arg(c)) + QLatin1Char('\\');
        text += kCrLf;
    }
    int rows = 0;
    for (int i = firstRow; i <= lastRow; ++i) {
        // With the limit set, only rows 0 to 4095 are written, so 5000 samples are cut to 4096.
        if (o.limit4096 && rows == 4096)
            break;
        if (o.includeX)
            text += QString::number(f.x[i], 'f', 7) + QLatin1Char('\t');
        for (int c = first; c <= last; ++c)
            text += QString::number(f.value(c - 1, i), 'f', 7) + (o.singleRow ? QString(kCrLf) : QStringLiteral("\t"));
        if (!o.singleRow)
            text += kCrLf;
        ++rows;
    }
    return text.toUtf8();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A marker instead of empty bytes, so QCOMPARE shows clearly that the file was never written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void prepare(FileSaveAsDialog &dialog, ExportFixture &f)
{
    dialog.setProviders(f.source.providers());
    dialog.setDevices(&f.devices);
    dialog.setViewConfig(&f.configs);
    // Called last, so the channel selector and the spin box maximum reflect the providers and
    // configs just set.
    dialog.updateChannelList();
}

bool exportFinished(FileSaveAsDialog &dialog)
{
    // Waits up to ten seconds for btnStart to be re-enabled, which marks the end of an export.
    return QTest::qWaitFor([&] { return dialog.form()->btnStart->isEnabled(); }, 10000);
}

// A view that reports a fixed x range for every plot.
class FixedRangeView : public VirtualView
{
public:
    // low and high are the x range returned for any plot, and askedPlot records which plot the
    // dialog asked for.
    double low = 0.0;
    double high = 0.0;
    int askedPlot = -1;

    void viewSetChannelCount(int) override { }
    int viewPageSize() override { return 0; }
    void viewClearCurves() override { }
    void viewShowCurves() override { }
    void viewUpdateCurves() override { }
    void viewSetCurveColor(int) override { }
    void viewSetPageSize(int) override { }
    void viewGetXAxisScale(int num, double *min, double *max) override
    {
        askedPlot = num;
        *min = low;
        *max = high;
    }
};

} // namespace

void TestTextExportDialog::initTestCase()
{
    // Every test writes its files under this temporary directory.
    QVERIFY(dir.isValid());
}

void TestTextExportDialog::writesFilesOfEveryOption_data()
{
    QTest::addColumn<bool>("includeX");
    QTest::addColumn<bool>("singleRow");
    QTest::addColumn<bool>("fileHead");
    QTest::addColumn<bool>("limit4096");
    QTest::addColumn<int>("channelsPerFile");
    QTest::addColumn<QStringList>("files");
    // With one channel per file, files are named run_N. With more, they are named run_first-last,
    // so two per file over three channels give 1-2 and 3-3.
    QTest::newRow("form's defaults") << true << false << true << false << 1
                                     << QStringList { "run_1.txt", "run_2.txt", "run_3.txt" };
    QTest::newRow("no x, no head, two per file")
        << false << false << false << false << 2 << QStringList { "run_1-2.txt", "run_3-3.txt" };
    QTest::newRow("single row") << true << true << true << false << 3 << QStringList { "run_1-3.txt" };
    QTest::newRow("4096 rows") << true << false << false << true << 2 << QStringList { "run_1-2.txt", "run_3-3.txt" };
}

void TestTextExportDialog::writesFilesOfEveryOption()
{
    QFETCH(bool, includeX);
    QFETCH(bool, singleRow);
    QFETCH(bool, fileHead);
    QFETCH(bool, limit4096);
    QFETCH(int, channelsPerFile);
    QFETCH(QStringList, files);

    // More samples than 4096, so the row limit changes the output.
    const int samples = 5000;
    ExportFixture f(3, samples);
    FileSaveAsDialog dialog;
    prepare(dialog, f);
    QCOMPARE(dialog.form()->spinBox->maximum(), 3);
    // One folder per data row, so entryList sees only this row's files.
    const QString folder = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    Ui::FileSaveAsDialog *form = dialog.form();
    form->dirPath->setText(folder + QStringLiteral("/run.txt"));
    form->checkBox->setChecked(includeX);
    form->checkBoxSingleRow->setChecked(singleRow);
    form->checkBoxFileHead->setChecked(fileHead);
    form->checkBox4096Points->setChecked(limit4096);
    form->spinBox->setValue(channelsPerFile);

    form->btnStart->click();
    // Right after the click the label reads Start and the button is disabled until the export
    // ends.
    QCOMPARE(form->label->text(), QStringLiteral("Start"));
    QVERIFY(!form->btnStart->isEnabled());
    QVERIFY(exportFinished(dialog));
    QCOMPARE(form->label->text(), QStringLiteral("Done"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), files);

    const Options options { includeX, singleRow, fileHead, limit4096, channelsPerFile };
    for (int file = 0; file < files.size(); ++file) {
        // For file index 1 at two channels per file, first is 3 and last is min(4, 3) = 3.
        const int first = file * channelsPerFile + 1;
        const int last = qMin(first + channelsPerFile - 1, 3);
        QCOMPARE(contents(folder + QLatin1Char('/') + files.at(file)),
            expectedFile(f, options, first, last, 0, samples - 1));
    }
}

void TestTextExportDialog::rangeFromChannelPlot()
{
    ExportFixture f(2, 50);
    FixedRangeView view;
    view.low = -90.5;
    // Sample 9 sits at -91, below -90.5, so the first sample exported is 10 at -90.
    view.high = -80.0; // samples 10 to 20
    FileSaveAsDialog dialog;
    prepare(dialog, f);
    dialog.setWaveView(&view);
    Ui::FileSaveAsDialog *form = dialog.form();
    QCOMPARE(form->chSelect->count(), 2);
    QCOMPARE(form->chSelect->itemText(0), QStringLiteral("North"));
    QCOMPARE(form->chSelect->itemText(1), QStringLiteral("CH2"));
    // The channel selector stays disabled until a data range is chosen.
    QVERIFY(!form->chSelect->isEnabled());
    form->dataRange->setChecked(true);
    QVERIFY(form->chSelect->isEnabled());
    form->chSelect->setCurrentIndex(1);
    form->spinBox->setValue(2);
    form->dirPath->setText(dir.filePath(QStringLiteral("range.txt")));

    form->btnStart->click();
    QVERIFY(exportFinished(dialog));
    // The range comes from the plot of the selected channel, index 1.
    QCOMPARE(view.askedPlot, 1);
    QCOMPARE(dialog.saveConfig().xStart, -90.5);
    QCOMPARE(dialog.saveConfig().xEnd, -80.0);
    Options options;
    options.channelsPerFile = 2;
    QCOMPARE(contents(dir.filePath(QStringLiteral("range_1-2.txt"))), expectedFile(f, options, 1, 2, 10, 20));
}

void TestTextExportDialog::allDataRangeFromFirstSeries()
{
    FileSaveAsDialog dialog;
    Ui::FileSaveAsDialog *form = dialog.form();
    QVector<TDeviceAbstract *> noDevices;
    // Without providers "All Data" keeps the range it had: 0 to 1 at first.
    ExportFixture f(1, 1000);
    dialog.setDevices(&f.devices);
    form->dirPath->setText(dir.filePath(QStringLiteral("none.txt")));
    form->btnStart->click();
    // These values are read before the export finishes, so saveConfig is already set when the
    // click returns.
    QCOMPARE(dialog.saveConfig().xStart, 0.0);
    QCOMPARE(dialog.saveConfig().xEnd, 1.0);
    QVERIFY(exportFinished(dialog));

    dialog.setProviders(f.source.providers());
    form->btnStart->click();
    QCOMPARE(dialog.saveConfig().xStart, -100.0);
    // With 1000 samples the first series spans -100 to 899.
    QCOMPARE(dialog.saveConfig().xEnd, 899.0);
    QVERIFY(exportFinished(dialog));
}

void TestTextExportDialog::targetNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // The suffix check ignores case and looks only at the file name, so a dot in a folder does not
    // count and .txt followed by another suffix is rejected.
    QTest::newRow("upper-case suffix") << "data.TXT" << true;
    QTest::newRow("dot in a folder") << "data.old/run.txt" << true;
    QTest::newRow("other suffix after txt") << "data.txt.bak" << false;
    QTest::newRow("no dot") << "data" << false;
}

void TestTextExportDialog::targetNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    ExportFixture f(1, 10);
    FileSaveAsDialog dialog;
    prepare(dialog, f);
    // Creates the folder that the "dot in a folder" row writes into.
    QDir(dir.path()).mkpath(QStringLiteral("names/data.old"));
    const QString target = dir.filePath(QStringLiteral("names/") + name);
    dialog.form()->dirPath->setText(target);
    dialog.form()->btnStart->click();
    if (!accepted) {
        QVERIFY(dialog.form()->btnStart->isEnabled());
        QCOMPARE(dialog.form()->label->text(), QStringLiteral("The file name must end in .txt"));
        // A rejected name keeps the button enabled and writes nothing.
        QVERIFY(QDir(dir.filePath(QStringLiteral("names"))).entryList(QDir::Files).isEmpty());
        return;
    }
    QVERIFY(exportFinished(dialog));
    QCOMPARE(dialog.form()->label->text(), QStringLiteral("Done"));
    // The output name is the target up to its last dot plus "_1.txt", e.g. data.TXT becomes
    // data_1.txt.
    const QString written = target.left(target.lastIndexOf('.')) + QStringLiteral("_1.txt");
    QVERIFY2(QFile::exists(written), qPrintable(written));
    // Removed so that a rejected row run afterwards still finds the names folder empty.
    QFile::remove(written);
}

void TestTextExportDialog::failedExportIsReported()
{
    ExportFixture f(1, 10);
    FileSaveAsDialog dialog;
    prepare(dialog, f);
    Ui::FileSaveAsDialog *form = dialog.form();
    // The folder does not exist, so the write fails, the label says so and the button comes back.
    form->dirPath->setText(dir.filePath(QStringLiteral("no/such/folder/run.txt")));
    form->btnStart->click();
    QVERIFY(exportFinished(dialog));
    QVERIFY2(form->label->text().startsWith(QStringLiteral("Export failed")), qPrintable(form->label->text()));

    // No source list: nothing is exported and the user is told why.
    FileSaveAsDialog empty;
    // This dialog never gets providers, devices or configs.
    empty.form()->dirPath->setText(dir.filePath(QStringLiteral("empty.txt")));
    empty.form()->btnStart->click();
    // The button stays enabled because the export never starts.
    QVERIFY(empty.form()->btnStart->isEnabled());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("empty_1.txt"))));
    QVERIFY(empty.form()->label->text() != QStringLiteral("Done"));
}

void TestTextExportDialog::formSettings()
{
    FileSaveAsDialog dialog;
    Ui::FileSaveAsDialog *form = dialog.form();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("File Save As"));
    QCOMPARE(form->label->text(), QStringLiteral("Ready"));
    QVERIFY(form->dirPath->toPlainText().endsWith(QStringLiteral("/temp.txt")));
    QVERIFY(form->allData->isChecked());
    QCOMPARE(form->spinBox->minimum(), 1);
    QCOMPARE(form->spinBox->maximum(), 1000);
    // saveConfig follows the X checkbox at once, without an export.
    QVERIFY(dialog.saveConfig().includeX);
    form->checkBox->setChecked(false);
    QVERIFY(!dialog.saveConfig().includeX);

    ExportFixture ten(10, 5);
    dialog.setProviders(ten.source.providers());
    // setProviders alone raises the spin box maximum from its default of 1000 to the channel
    // count.
    QCOMPARE(form->spinBox->maximum(), 10);
}
