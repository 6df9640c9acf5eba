/*
 * Checks the channel configuration dialog: its form's names, texts, size and layout, the message
 * each outcome of WriteDim and TimeSync shows, the clock the dialog hands to the source through an
 * injected clock function, the answer of a file source, and the deletion of both dialogs by the
 * source that holds them. Each click goes through press(), so the modal message boxes it opens are
 * closed and their texts gathered. Every test builds its own sensors, source and dialog.
 */
#include "InstrumentTests.h"

#include "FakeSource.h"
#include "FileBase.h"
#include "ModalCloser.h"
#include "dialogs/DeviceChannelConfigDialog.h"
#include "dialogs/VastrelFactorySetWidget.h"
#include "dialogs/gChannelModel.h"
#include "dialogs/gChannelTableView.h"
#include "ui_DeviceChannelConfigDialog.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Clicks the button under a ModalCloser and returns the messages it gathered, so a test can
// compare the exact text the click showed instead of blocking on a modal box.
QStringList press(DeviceChannelConfigDialog &, QPushButton *button)
{
    ModalCloser closer;
    closer.run([&] { button->click(); });
    return closer.messages;
}

} // namespace

void TestChannelConfigDialog::formKeepsNamesAndTexts()
{
    QVector<SensorRecord *> sensors;
    FakeSource source(&sensors);
    DeviceChannelConfigDialog dialog(&source, &sensors);
    QCOMPARE(dialog.objectName(), QStringLiteral("DeviceChannelConfigDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(778, 484));
    QCOMPARE(dialog.form()->pushButton->text(), QStringLiteral("TimeSync"));
    QCOMPARE(dialog.form()->writeDim->text(), QStringLiteral("WriteDim"));
    QCOMPARE(dialog.form()->writeDim->objectName(), QStringLiteral("writeDim"));
    QCOMPARE(dialog.form()->channelTableView->objectName(), QStringLiteral("channelTableView"));
    // The table of a source with no sensor records still has five rows.
    QCOMPARE(dialog.form()->channelTableView->model()->rowCount(), 5);
    QCOMPARE(dialog.channelModel()->parent(), dialog.form()->channelTableView);
    QCOMPARE(dialog.widgetType(), 1);
    QCOMPARE(dialog.widgetState(), 0);
    QCOMPARE(dialog.source(), &source);
    QCOMPARE(dialog.sensors(), &sensors);
    // "TimeSync" stands left of "WriteDim", both above the table.
    dialog.show();
    QVERIFY(dialog.form()->pushButton->x() < dialog.form()->writeDim->x());
    QVERIFY(dialog.form()->writeDim->y() < dialog.form()->channelTableView->y());
}

void TestChannelConfigDialog::writeDimReportsOutcome_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    // One result code drives both the WriteDim and the clock call of the fake. Without a source,
    // both buttons report a device error and no call reaches the fake.
    QTest::newRow("done") << true << 0 << "Done!";
    QTest::newRow("device fails") << true << -1 << "Device error!";
    // The not-supported code has its own message, distinct from a plain failure such as -1.
    QTest::newRow("not supported") << true << int(TDeviceAbstract::kNotSupported) << "This source does not support it!";
    QTest::newRow("no source") << false << 0 << "Device error!";
}

void TestChannelConfigDialog::writeDimReportsOutcome()
{
    QFETCH(bool, withSource);
    QFETCH(int, result);
    QFETCH(QString, message);
    // A single sensor record gives the table something to hold; it is freed at the end because the
    // vector owns it.
    QVector<SensorRecord *> sensors { new SensorRecord { "s", { 1.0 }, { "V" }, 0, 0 } };
    FakeSource source(&sensors);
    source.writeDimResult = result;
    source.setClockResult = result;
    DeviceChannelConfigDialog dialog(withSource ? &source : nullptr, &sensors);
    // Clearing the record's switch before the clicks lets the final check show that neither button
    // rewrites the table's records.
    source.setting(0)->on = 0;
    QCOMPARE(press(dialog, dialog.form()->writeDim), QStringList { message });
    QCOMPARE(source.writeDimCalls, withSource ? 1 : 0);
    QCOMPARE(press(dialog, dialog.form()->pushButton), QStringList { message });
    QCOMPARE(source.setClockCalls, withSource ? 1 : 0);
    QCOMPARE(source.setting(0)->on, 0); // the table's records stay as they were
    if (!withSource)
        QCOMPARE(dialog.form()->channelTableView->model()->rowCount(), 0);
    qDeleteAll(sensors);
}

void TestChannelConfigDialog::timeSyncSendsInjectedClock_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QVector<int>>("fields"); // year, month, day, day of week, hour, minute, second
    // The rows expect Monday as 1 and Sunday as 7 in the day-of-week field.
    QTest::newRow("Saturday") << QDateTime(QDate(2024, 3, 2), QTime(9, 5, 3))
                              << QVector<int> { 2024, 3, 2, 6, 9, 5, 3 };
    QTest::newRow("Sunday") << QDateTime(QDate(2024, 3, 3), QTime(23, 59, 59))
                            << QVector<int> { 2024, 3, 3, 7, 23, 59, 59 };
    QTest::newRow("Monday") << QDateTime(QDate(2026, 12, 14), QTime(0, 0, 0))
                            << QVector<int> { 2026, 12, 14, 1, 0, 0, 0 };
}

void TestChannelConfigDialog::timeSyncSendsInjectedClock()
{
    QFETCH(QDateTime, now);
    QFETCH(QVector<int>, fields);
    QVector<SensorRecord *> sensors;
    FakeSource source(&sensors);
    DeviceChannelConfigDialog dialog(&source, &sensors);
    // The injected clock replaces the current time, so the fields the source receives are fixed
    // and can be compared.
    dialog.setClockSource([now] { return now; });
    QCOMPARE(press(dialog, dialog.form()->pushButton), QStringList { "Done!" });
    const TDeviceClock &c = source.lastClock;
    QCOMPARE((QVector<int> { c.year, c.month, c.day, c.dayOfWeek, c.hour, c.minute, c.second }), fields);
}

void TestChannelConfigDialog::fileSourceSaysItCannot()
{
    // A file has no instrument behind it: neither button may answer "Done!".
    QTemporaryDir dir;
    QVector<SensorRecord *> sensors;
    // The file does not exist; the dialog is still built from the file source and both buttons
    // answer with the not-supported message.
    FileBase file(dir.filePath("missing.rvd"), &sensors);
    DeviceChannelConfigDialog dialog(&file, &sensors);
    QCOMPARE(press(dialog, dialog.form()->writeDim), QStringList { "This source does not support it!" });
    QCOMPARE(press(dialog, dialog.form()->pushButton), QStringList { "This source does not support it!" });
    // The base device class itself answers writeDim with kNotSupported.
    TDeviceAbstract plain(QStringLiteral("x"));
    QCOMPARE(plain.writeDim(), int(TDeviceAbstract::kNotSupported));
}

void TestChannelConfigDialog::sourceDeletesItsDialogs()
{
    QVector<SensorRecord *> sensors;
    auto *source = new FakeSource(&sensors);
    // QPointer becomes null when its widget is deleted, so the checks after deleting the source
    // show whether the source deleted its dialogs.
    QPointer<TDeviceWidget> channel = new DeviceChannelConfigDialog(source, &sensors);
    QPointer<TDeviceWidget> factory = new VastrelFactorySetWidget(source, &sensors);
    QCOMPARE(factory->widgetType(), 1);
    QCOMPARE(factory->widgetState(), 0);
    QCOMPARE(factory->source(), source);
    QVERIFY(factory->windowTitle().isEmpty());
    // Handing both dialogs to the source makes deleting the source delete them.
    source->setDialogs(channel, factory);
    delete source;
    QVERIFY(channel.isNull());
    QVERIFY(factory.isNull());
}
