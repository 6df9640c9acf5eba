/*
 * Tests the blast vibration forecast dialog, ShockForecastDlg, as a user drives it. Each test gets
 * a new dialog from init, destroyed in cleanup. Sample rows are entered through spin boxes and
 * BtnDataWrite, fitted with BtnAKCaculate and forecast with BtnShockForecast, singly or as a
 * 51-point sweep into a table and a plot. Menu commands that open file choosers and message boxes
 * run through a ModalAnswerer whose answers are queued before the action; runMenu then fails on
 * any dialog not queued and on any queued answer left unused. The plot test grabs the canvas and
 * readout through the ReadoutPixels helpers to find where the curve is painted.
 */
#include "TestShockForecastDlg.h"

#include "../common/ReadoutPixels.h"

#include "EnglishCatalogue.h"
#include "ModalAnswerer.h"
#include "ShockForecastDlg.h"

#include <QtTest>

#include <MyQwtPlot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <cmath>
#include <memory>

namespace {
using Row = TestShockForecastDlg::SampleRow;

// Measurements of a site with K = 50 and alpha = 1.5.
const QVector<Row> SiteRows
    = { { 100, 20, 5.59017 }, { 200, 30, 4.30331 }, { 500, 50, 3.16228 }, { 1000, 80, 2.20971 } };
// Measurements of a site with K = 200 and alpha = 1.6.
const QVector<Row> HardSiteRows
    = { { 100, 20, 19.3218 }, { 200, 30, 14.6168 }, { 500, 50, 10.5227 }, { 1000, 80, 7.17936 } };

// The header line that the sample table file uses, reused to build import files.
const char *const SampleHeader = "Q(kg)\tR(m)\t V(cm/s)\r\n";
} // namespace

QDoubleSpinBox *TestShockForecastDlg::spin(const char *name)
{
    return child<QDoubleSpinBox>(name);
}

QTableWidget *TestShockForecastDlg::samples()
{
    // tableWidget_Data holds the sample rows; forecast() returns tableWidget, the sweep results.
    return child<QTableWidget>("tableWidget_Data");
}

QTableWidget *TestShockForecastDlg::forecast()
{
    return child<QTableWidget>("tableWidget");
}

void TestShockForecastDlg::click(const char *button)
{
    child<QPushButton>(button)->click();
}

// Rows go through the spin boxes, so values take the spin box's rounding: 2.20971 becomes 2.2097.
void TestShockForecastDlg::addRows(const QVector<Row> &rows)
{
    for (const Row &row : rows) {
        spin("doubleSpinBox_Q")->setValue(row.q);
        spin("doubleSpinBox_R")->setValue(row.r);
        spin("doubleSpinBox_V")->setValue(row.v);
        click("BtnDataWrite");
    }
}

// Texts of the first three columns of one row.
QStringList TestShockForecastDlg::rowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < 3; ++column)
        texts << table->item(row, column)->text();
    return texts;
}

// Queues answers for the expected number of message boxes, runs the action and returns the
// answered texts followed by any unexpected ones, so an extra box shows up in the comparison.
QStringList TestShockForecastDlg::messagesOf(const std::function<void()> &action, int expected)
{
    ModalAnswerer answerer;
    for (int i = 0; i < expected; ++i)
        answerer.readMessage();
    answerer.run(action);
    return answerer.messages() + answerer.unexpected();
}

// Matches the action's text exactly, so it must be the label in the installed language; qFatal
// stops the run when no action matches.
QAction *TestShockForecastDlg::menuAction(const QString &text)
{
    for (QAction *action : dlg->findChild<QMenuBar *>()->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    qFatal("missing menu action");
    return nullptr;
}

void TestShockForecastDlg::runMenu(const QString &text, ModalAnswerer &answerer)
{
    QAction *action = menuAction(text);
    answerer.run([action] { action->trigger(); });
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(',')));
    QVERIFY(answerer.allAnswered());
}

// The first curve on the plot, or null before any sweep has drawn one.
QwtPlotCurve *TestShockForecastDlg::plotCurve()
{
    const QwtPlotItemList curves = dlg->findChild<QwtPlot *>()->itemList(QwtPlotItem::Rtti_PlotCurve);
    return curves.isEmpty() ? nullptr : static_cast<QwtPlotCurve *>(curves.first());
}

// A new dialog for each test, so no table rows, constants or mode carry over.
void TestShockForecastDlg::init()
{
    dlg = std::make_unique<ShockForecastDlg>();
}

void TestShockForecastDlg::cleanup()
{
    dlg.reset();
}

void TestShockForecastDlg::opensOnTheForecastWithTheChargeVarying()
{
    // Opens on tab 1 with the charge varying: the charge spin box is off and the distance one on.
    QCOMPARE(child<QTabWidget>("tabWidget")->currentIndex(), 1);
    QCOMPARE(samples()->columnCount(), 3);
    QCOMPARE(samples()->horizontalHeaderItem(2)->text(), QString("V(cm/s)"));
    QVERIFY(!spin("SpinBox_Q")->isEnabled());
    QVERIFY(spin("SpinBox_R")->isEnabled());
    QVERIFY(spin("SpinBox_QRStart")->isEnabled());
    QVERIFY(!child<QLineEdit>("lineEdit_V")->isEnabled());

    // Index 1 makes the distance vary, swapping which of the two spin boxes is enabled.
    child<QComboBox>("comboBox_QR")->setCurrentIndex(1);
    QVERIFY(spin("SpinBox_Q")->isEnabled());
    QVERIFY(!spin("SpinBox_R")->isEnabled());

    // Single-point mode disables the sweep controls and enables both Q and R and the velocity
    // field.
    child<QCheckBox>("checkBox_Dot")->click();
    QVERIFY(!child<QComboBox>("comboBox_QR")->isEnabled());
    QVERIFY(!spin("SpinBox_QREnd")->isEnabled());
    QVERIFY(spin("SpinBox_Q")->isEnabled() && spin("SpinBox_R")->isEnabled());
    QVERIFY(child<QLineEdit>("lineEdit_V")->isEnabled());

    child<QCheckBox>("checkBox_Dot")->click();
    QVERIFY(!spin("SpinBox_R")->isEnabled()); // back to the distance varying
}

void TestShockForecastDlg::editsTheSampleTable()
{
    addRows(SiteRows);
    QCOMPARE(samples()->rowCount(), 4);
    QCOMPARE(rowTexts(samples(), 3), QStringList({ "1000", "80", "2.2097" })); // the spin box keeps 4 decimals
    // Removing the current row 1 drops the 200 kg sample, so row 1 then holds 500.
    samples()->setCurrentCell(1, 0);
    click("BtnDelRow");
    QCOMPARE(samples()->rowCount(), 3);
    QCOMPARE(samples()->item(1, 0)->text(), QString("500"));
    click("BtnDelAll");
    QCOMPARE(samples()->rowCount(), 0);
    click("BtnDelRow"); // nothing to remove
    QCOMPARE(samples()->rowCount(), 0);
}

void TestShockForecastDlg::fitsTheExample()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("site.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Imported rows keep the file's text, 2.20971, unlike rows entered through the spin box.
    file.write(
        QByteArray(SampleHeader) + "100\t20\t5.59017\r\n200\t30\t4.30331\r\n500\t50\t3.16228\r\n1000\t80\t2.20971\r\n");
    file.close();
    ModalAnswerer answerer;
    answerer.chooseFile(path);
    runMenu(QString::fromUtf8("导入样本数据表"), answerer);
    QCOMPARE(samples()->rowCount(), 4);
    QCOMPARE(rowTexts(samples(), 3), QStringList({ "1000", "80", "2.20971" }));

    // Zero answers are queued: a successful fit must show no message.
    QVERIFY(messagesOf([this] { click("BtnAKCaculate"); }, 0).isEmpty());
    QCOMPARE(child<QLineEdit>("lineEdit_A")->text(), QString("1.5000"));
    QCOMPARE(child<QLineEdit>("lineEdit_K")->text(), QString("49.9998"));
    // The spin boxes take the fitted constants, K showing 50 where the text field keeps 49.9998.
    QCOMPARE(spin("SpinBox_A")->value(), 1.5);
    QCOMPARE(spin("SpinBox_K")->value(), 50.0);
}

void TestShockForecastDlg::refusesTooFewAndDuplicateSamples()
{
    addRows(SiteRows.mid(0, 3));
    // Three rows are refused with one message, and the fit fields stay empty.
    QCOMPARE(messagesOf([this] { click("BtnAKCaculate"); }), QStringList(QString::fromUtf8("样本数据必须大于3组！")));
    QVERIFY(child<QLineEdit>("lineEdit_A")->text().isEmpty());

    click("BtnDelAll");
    addRows({ { 100, 20, 5 }, { 100, 20, 6 }, { 100, 20, 7 }, { 100, 20, 8 }, { 100, 20, 9 } });
    QCOMPARE(messagesOf([this] { click("BtnAKCaculate"); }), QStringList(QString::fromUtf8("样本数据重复！")));
    QVERIFY(child<QLineEdit>("lineEdit_K")->text().isEmpty());
    // The K spin box keeps its starting value of 1 after the refusal.
    QCOMPARE(spin("SpinBox_K")->value(), 1.0);
}

void TestShockForecastDlg::forecastsWithAFittedKAbove100()
{
    addRows(HardSiteRows);
    click("BtnAKCaculate");
    // The fit reaches K = 200 within 0.05, and the spin box holds it unchanged rather than capped.
    QVERIFY(std::fabs(child<QLineEdit>("lineEdit_K")->text().toDouble() - 200.0) < 0.05);
    QVERIFY(std::fabs(spin("SpinBox_K")->value() - 200.0) < 0.05);

    child<QCheckBox>("checkBox_Dot")->click();
    spin("SpinBox_Q")->setValue(1000);
    spin("SpinBox_R")->setValue(100);
    click("BtnShockForecast");
    // 200 * (10 / 100)^1.6 = 5.02377
    QVERIFY2(std::fabs(child<QLineEdit>("lineEdit_V")->text().toDouble() - 5.02377) < 0.001,
        qPrintable(child<QLineEdit>("lineEdit_V")->text()));
}

void TestShockForecastDlg::singlePointLeavesTheSweep()
{
    // A sweep first fills the table; the single-point forecasts after it must leave its 51 rows
    // alone.
    spin("SpinBox_R")->setValue(100);
    click("BtnShockForecast");
    QCOMPARE(forecast()->rowCount(), 51);
    const QStringList firstRow = rowTexts(forecast(), 0);

    child<QCheckBox>("checkBox_Dot")->click();
    spin("SpinBox_R")->setValue(1);
    click("BtnShockForecast");
    // The dialog's starting constants and charge with R = 1 give 1.0000.
    QCOMPARE(child<QLineEdit>("lineEdit_V")->text(), QString("1.0000"));

    spin("SpinBox_A")->setValue(1.5);
    spin("SpinBox_K")->setValue(50);
    spin("SpinBox_Q")->setValue(1000);
    spin("SpinBox_R")->setValue(100);
    click("BtnShockForecast");
    // 50 * (10 / 100)^1.5 = 1.5811, the same value sadovskyVelocity gives.
    QCOMPARE(child<QLineEdit>("lineEdit_V")->text(), QString("1.5811"));
    QCOMPARE(forecast()->rowCount(), 51);
    QCOMPARE(rowTexts(forecast(), 0), firstRow);
}

void TestShockForecastDlg::sweepsFiftyOnePoints()
{
    spin("SpinBox_A")->setValue(1.5);
    spin("SpinBox_K")->setValue(50);
    spin("SpinBox_R")->setValue(100);
    click("BtnShockForecast");
    QCOMPARE(forecast()->rowCount(), 51);
    // 50 * (1 / 100)^1.5 = 0.05; 50 * (100^(1/3) / 100)^1.5 = 0.5000
    QCOMPARE(rowTexts(forecast(), 0), QStringList({ "1.0000", "100.0000", "0.0500" }));
    // The charge steps by 99 / 50 = 1.98.
    QCOMPARE(forecast()->item(1, 0)->text(), QString("2.9800"));
    QCOMPARE(rowTexts(forecast(), 50), QStringList({ "100.0000", "100.0000", "0.5000" }));
    QwtPlotCurve *curve = plotCurve();
    QVERIFY(curve);
    QCOMPARE(int(curve->dataSize()), 51);
    // The curve's x is the varying quantity, ending at the charge of 100.
    QCOMPARE(curve->sample(50).x(), 100.0);

    // The distance running downwards.
    child<QComboBox>("comboBox_QR")->setCurrentIndex(1);
    spin("SpinBox_Q")->setValue(1000);
    spin("SpinBox_QRStart")->setValue(100);
    spin("SpinBox_QREnd")->setValue(50);
    click("BtnShockForecast");
    QCOMPARE(forecast()->rowCount(), 51);
    // 50 * (10 / 100)^1.5 = 1.5811; 50 * (10 / 50)^1.5 = 4.4721
    QCOMPARE(rowTexts(forecast(), 0), QStringList({ "1000.0000", "100.0000", "1.5811" }));
    QCOMPARE(forecast()->item(50, 2)->text(), QString("4.4721"));
    QCOMPARE(forecast()->item(50, 1)->text(), QString("50.0000"));
    // The second point of the downward distance sweep lies at 99, one step below 100.
    QCOMPARE(curve->sample(1).x(), 99.0);
}

void TestShockForecastDlg::plotsEverySweepPoint_data()
{
    QTest::addColumn<int>("quantity"); // index of comboBox_QR
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // The axis runs from start to end: a velocity that grows along it ends
    // in the upper right corner, in the readout.
    QTest::addColumn<bool>("crossesReadout");
    // Charge up raises V = cbrt(Q) along the axis, ending upper right; distance down raises V = 1
    // / R the same way.
    QTest::newRow("charge up") << 0 << 1.0 << 100.0 << true;
    QTest::newRow("charge down") << 0 << 100.0 << 1.0 << false;
    QTest::newRow("distance up") << 1 << 1.0 << 100.0 << false;
    QTest::newRow("distance down") << 1 << 100.0 << 1.0 << true;
}

// alpha = K = Q = R = 1: V = cbrt(Q) while the charge varies, 1 / R while the
// distance does. Each of the 51 points lies within the plotted axes and is
// painted where its coordinates put it, curve or marker. Where the curve
// crosses the readout, the readout's text stays legible on it and leaves the
// curve's pixels between its strokes plainly coloured.
void TestShockForecastDlg::plotsEverySweepPoint()
{
    QFETCH(int, quantity);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, crossesReadout);
    // Shown and exposed so that the plot has real geometry and its canvas can be grabbed.
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    child<QComboBox>("comboBox_QR")->setCurrentIndex(quantity);
    spin("SpinBox_QRStart")->setValue(start);
    spin("SpinBox_QREnd")->setValue(end);
    click("BtnShockForecast");
    QCoreApplication::sendPostedEvents(); // the plot's layout

    MyQwtPlot *plot = dlg->findChild<MyQwtPlot *>();
    QVERIFY(plot);
    // samplesAlone is the canvas image used to look for the curve's pixels.
    const ReadoutGrabs grabs = grabReadout(plot, plot->info());
    const QImage &canvas = grabs.samplesAlone;
    const QwtScaleDiv &xAxis = plot->axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv &yAxis = plot->axisScaleDiv(QwtPlot::yLeft);
    const QwtScaleMap xMap = plot->canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = plot->canvasMap(QwtPlot::yLeft);
    // Within the axis, its ends allowing for the last bit of rounding.
    const auto onAxis = [](const QwtScaleDiv &axis, double value) {
        // Values at the very ends may fall just outside the scale by rounding, so they pass within
        // 1e-9.
        return axis.contains(value) || std::fabs(value - axis.lowerBound()) < 1e-9
            || std::fabs(value - axis.upperBound()) < 1e-9;
    };
    for (int i = 0; i <= 50; ++i) {
        // The same spacing as the dialog's sweep: for charge up, point 1 is at 1 + 99 / 50 = 2.98.
        const double x = start + i * (end - start) / 50;
        const double v = quantity == 0 ? std::cbrt(x) : 1 / x;
        const QString point = QString("point %1 (%2, %3)").arg(i).arg(x).arg(v);
        QVERIFY2(onAxis(xAxis, x), qPrintable(point + " beside the X axis"));
        QVERIFY2(onAxis(yAxis, v), qPrintable(point + " beside the Y axis"));
        const QPoint pixel(qRound(xMap.transform(x)), qRound(yMap.transform(v)));
        // A 3 by 3 pixel box around the mapped point, clipped to the image, must contain a curve
        // pixel.
        const QRect around(pixel - QPoint(1, 1), pixel + QPoint(1, 1));
        QVERIFY2(samplePixelCount(canvas, around.intersected(canvas.rect())) > 0,
            qPrintable(point + QString(" not painted at (%1, %2)").arg(pixel.x()).arg(pixel.y())));
    }

    const ReadoutCheck check = checkReadout(grabs);
    QVERIFY2(check.fault.isEmpty(), qPrintable(check.fault));
    QVERIFY(check.inkPixels > 20);
    // The curve reaches the readout only in the rows marked so.
    QCOMPARE(check.samplePixels > 0, crossesReadout);
}

void TestShockForecastDlg::importRefusesBadFilesAndKeepsTheTable()
{
    addRows(SiteRows);
    QTemporaryDir dir;
    // The file is closed when the lambda's QFile goes out of scope, before any import reads it.
    const auto writeFile = [&dir](const char *name, const QByteArray &content) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    };
    const QString swapped = writeFile("swapped.txt", "R(m)\tQ(kg)\t V(cm/s)\r\n1\t2\t3\r\n");
    const QString wordy = writeFile("wordy.txt", QByteArray(SampleHeader) + "1\t2\t3\r\n4\tfive\t6\r\n");
    const QString headerOnly = writeFile("header-only.txt", SampleHeader);

    // Each refusal says why, naming the file, and keeps the table.
    const struct
    {
        QString path;
        const char *reason;
    } refused[] = { { swapped, "swapped.txt 不是样本数据表：第一行应为表头 Q(kg) R(m) V(cm/s)" },
        { headerOnly, "header-only.txt 中没有样本数据行" } };
    for (const auto &file : refused) {
        ModalAnswerer answerer;
        // One file choice and one message are queued for each refused import.
        answerer.chooseFile(file.path).readMessage();
        runMenu(QString::fromUtf8("导入样本数据表"), answerer);
        QCOMPARE(answerer.messages(), QStringList(QString::fromUtf8(file.reason)));
        QCOMPARE(samples()->rowCount(), 4);
    }

    ModalAnswerer second;
    second.chooseFile(wordy).readMessage();
    runMenu(QString::fromUtf8("导入样本数据表"), second);
    QCOMPARE(second.messages().size(), 1);
    QVERIFY2(second.messages().first().contains(QString::fromUtf8("第3行")), qPrintable(second.messages().first()));
    QCOMPARE(samples()->rowCount(), 4);
    QCOMPARE(rowTexts(samples(), 0), QStringList({ "100", "20", "5.5902" }));
}

void TestShockForecastDlg::exportsBothTables()
{
    QTemporaryDir dir;
    // An empty table is refused before a name is asked.
    ModalAnswerer none;
    // Only a message is queued: the empty table is refused before any file chooser, and no file
    // appears in the folder.
    none.readMessage();
    runMenu(QString::fromUtf8("存储样本数据表"), none);
    QCOMPARE(none.messages(), QStringList(QString::fromUtf8("表格是空的，没有写入文件")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    addRows(SiteRows);
    const QString sampleFile = dir.filePath("samples.txt");
    ModalAnswerer save;
    save.chooseFile(sampleFile).readMessage();
    runMenu(QString::fromUtf8("存储样本数据表"), save);
    QCOMPARE(save.messages(), QStringList(QString::fromUtf8("已导出到 ") + sampleFile));
    QFile written(sampleFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The export writes the table's texts, so the values are the spin box's four-decimal
    // roundings.
    QCOMPARE(written.readAll(),
        QByteArray(SampleHeader)
            + "100\t20\t5.5902\r\n200\t30\t4.3033\r\n"
              "500\t50\t3.1623\r\n1000\t80\t2.2097\r\n");

    click("BtnDelAll");
    ModalAnswerer load;
    load.chooseFile(sampleFile);
    // No message is queued, so any box after a successful import fails runMenu.
    runMenu(QString::fromUtf8("导入样本数据表"), load);
    QCOMPARE(samples()->rowCount(), 4);
    QCOMPARE(rowTexts(samples(), 1), QStringList({ "200", "30", "4.3033" }));

    // A default sweep with the charge varying; the saved file holds 51 rows and a header, its
    // second row starting with the charge 2.98.
    click("BtnShockForecast");
    const QString forecastFile = dir.filePath("forecast.txt");
    ModalAnswerer saveForecast;
    saveForecast.chooseFile(forecastFile).readMessage();
    runMenu(QString::fromUtf8("保存拟合数据"), saveForecast);
    QCOMPARE(saveForecast.messages(), QStringList(QString::fromUtf8("已导出到 ") + forecastFile));
    QFile forecastWritten(forecastFile);
    QVERIFY(forecastWritten.open(QIODevice::ReadOnly));
    const QByteArray content = forecastWritten.readAll();
    QCOMPARE(content.count("\r\n"), 52);
    QCOMPARE(content.count('\n'), 52);
    QVERIFY(content.contains("\r\n2.98\t1\t"));
}

void TestShockForecastDlg::fitTabKeepsWithinTheDialog_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// Rows are added and fitted, more rows are added and fitted again (each fit
// shows the constants whole): the fit tab keeps its place within the dialog
// with all its buttons, and the sample table scrolls instead of growing.
void TestShockForecastDlg::fitTabKeepsWithinTheDialog()
{
    QFETCH(bool, english);
    EnglishCatalogue catalogue(english);
    QCOMPARE(catalogue.isInstalled(), english);
    // Rebuilt after the catalogue is installed, so the dialog's texts are in the chosen language;
    // the one from init was built before.
    dlg = std::make_unique<ShockForecastDlg>();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    auto *tabs = child<QTabWidget>("tabWidget");
    tabs->setCurrentIndex(0);
    QCoreApplication::processEvents();
    // The tab widget's place at opening, compared after all the fits.
    const QRect tabsAtOpening = tabs->geometry();
    QVERIFY(dlg->rect().contains(tabsAtOpening));

    // A site with K = 50 and alpha = 1.5, measured at 30 distances, entered
    // and fitted five rows at a time.
    for (int i = 0; i < 30; ++i) {
        // Exact velocities for K = 50 and alpha = 1.5; a fit runs after every fifth row, at i = 4,
        // 9, ..., 29, six fits in all.
        const double q = 100 + 10 * i;
        const double r = 20 + i;
        addRows({ Row { q, r, 50 * std::pow(std::cbrt(q) / r, 1.5) } });
        if (i % 5 == 4)
            click("BtnAKCaculate");
    }
    QVERIFY(std::fabs(child<QLineEdit>("lineEdit_K")->text().toDouble() - 50.0) < 0.01);
    QCoreApplication::processEvents();

    // The dialog must keep its width of 869 however long the fitted constants' texts are.
    QCOMPARE(dlg->width(), 869);
    for (const char *name : { "BtnDataWrite", "BtnDelAll", "BtnDelRow", "tableWidget_Data", "groupBox_2" }) {
        const QWidget *widget = child<QWidget>(name);
        // Each widget's rectangle in the dialog's coordinates, which must lie wholly inside the
        // dialog.
        const QRect place(widget->mapTo(dlg.get(), QPoint(0, 0)), widget->size());
        QVERIFY2(widget->isVisible() && dlg->rect().contains(place),
            qPrintable(QStringLiteral("%1 at %2..%3 of %4")
                           .arg(name)
                           .arg(place.left())
                           .arg(place.right())
                           .arg(dlg->width())));
    }
    QCOMPARE(tabs->geometry(), tabsAtOpening);
    // The scroll bar shows once the table has taken in its new range.
    QTRY_VERIFY(samples()->verticalScrollBar()->isVisible());
    // A maximum above 0 means thirty rows exceed the table's height, so the table scrolls instead
    // of growing.
    QVERIFY(samples()->verticalScrollBar()->maximum() > 0);
}
