#include "InstrumentTests.h"
#include "TestRunner.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, SensorFileTest, SensorEditorTest, ChannelTableTest, ChannelConfigDialogTest,
                          LengthTriggerTest, WorkSetTest, WorkConfigTest, CalTableTest, DeviceSelectTest>(argc, argv);
}
