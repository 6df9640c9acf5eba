#pragma once

#include "FileTool.h"
#include "TDeviceAbstract.h"

#include <QVector>

struct SensorRecord;

// A record file (.rvd, B2S or WAV) presented as a recording source: its
// channels, sensors, work mode, calibration and samples come from the file's
// header and samples, read through the embedded record-file tool.
class FileBase : public TDeviceAbstract
{
    Q_DECLARE_TR_FUNCTIONS(FileBase)
public:
    // sensorTable: the program's sensor table (not owned); must be given.
    FileBase(const QString &fileName, QVector<SensorRecord *> *sensorTable);
    ~FileBase() override;

    int loadData() override;
    int reserved3() override { return 0; }
    QString deviceName() const override;
    // A file has no instrument to write channels or a clock into.
    int writeDim() override { return kNotSupported; }
    int writeConfig() override { return 0; }
    int writeChannelTable() override { return 0; }
    int reserved19(int) override { return 0; }
    int reserved20() override { return 0; }
    int reserved21(int) override { return 0; }
    int readClock(TDeviceClock *) override { return 0; }
    int setClock(TDeviceClock *) override { return kNotSupported; }
    int reserved39() override { return 0; }
    int convertData() override;
    int samplesPerChannel(TDeviceWorkMode *mode = nullptr) const override;
    int allocData(TDeviceWorkMode *mode = nullptr) override;
    QTime startTime() const override;
    QDate startDate() const override;

    virtual int readHeader();
    virtual int readData();
    virtual int save();
    virtual int fileSize();
    virtual QString fileName() const;
    virtual int isFile() const { return 1; }

    const FileTool &fileTool() const { return tool; }
    // Why the last loadData failed, for the user: the header's reason when
    // the file could not be read when the source was made. Ok after a load.
    const FileStatus &loadStatus() const { return loadOutcome; }

    // Label of a duration in seconds, such as "2.5s", "2min" or "4.1e+03us".
    static QString durationText(double seconds);

private:
    void setUpFromHeader();
    void makeFileSensors(int n);
    void makeTemplateChannel();
    void makeChannels(int n);
    void makeWorkMode();
    void makeChannelSettings();
    void makeProviders(int n);
    void takeCalibration(int n);
    int headerChannelCount() const;

    FileTool tool;
    FileStatus headerOutcome;
    FileStatus loadOutcome;
    QVector<SensorRecord *> *sensorRecords = nullptr;
    QVector<SensorRecord *> fileSensors;
};
