/*
 * Checks that a FileBase recording source takes its channel and factory dialogs from the
 * source-dialog factory that BrantelPlatform holds, and has neither when no factory is installed.
 * cleanup installs an empty Sides after each test, so a factory never carries over into the next
 * one.
 */
#include "TestSourceDialogs.h"

#include "FileBase.h"
#include "InstrumentDialogFactory.h"
#include "SensorRecord.h"
#include "dialogs/DeviceChannelConfigDialog.h"
#include "dialogs/VastrelFactorySetWidget.h"
#include "platform/BrantelPlatform.h"

#include <QtTest>

void TestSourceDialogs::cleanup()
{
    BrantelPlatform::install({});
}

void TestSourceDialogs::fileSourceGetsInstrumentDialogs()
{
    // Static, so the factory the platform points to stays alive after this function returns.
    static const InstrumentDialogFactory instrumentDialogs;
    BrantelPlatform::Sides sides;
    sides.sourceDialogFactory = &instrumentDialogs;
    BrantelPlatform::install(sides);
    QVector<SensorRecord *> sensors;
    // An unreadable file still makes a source, and every source owns both dialogs.
    FileBase source(QStringLiteral("/nonexistent/record.rvd"), &sensors);

    auto *channel = qobject_cast<DeviceChannelConfigDialog *>(source.channelDialog());
    QVERIFY(channel);
    // Both dialogs are bound to the source that made them, and the channel dialog also to the same
    // sensor list.
    QCOMPARE(channel->source(), static_cast<TDeviceAbstract *>(&source));
    QCOMPARE(channel->sensors(), &sensors);
    auto *factory = qobject_cast<VastrelFactorySetWidget *>(source.factoryDialog());
    QVERIFY(factory);
    QCOMPARE(factory->source(), static_cast<TDeviceAbstract *>(&source));
}

void TestSourceDialogs::noFactoryMeansNoDialogs()
{
    QVector<SensorRecord *> sensors;
    FileBase source(QStringLiteral("/nonexistent/record.rvd"), &sensors);
    QVERIFY(!source.channelDialog());
    QVERIFY(!source.factoryDialog());
}
