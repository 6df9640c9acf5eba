#pragma once

#include "TDeviceInfo.h"
#include "TDeviceRecords.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>

class DataProviderAbstract;
class QDialog;
struct SensorRecord;
struct TDeviceClock;

// Base of every recording source: the instrument drivers and the file source.
// It holds the identity, channels, work modes, per-channel settings, one data
// provider per channel, the raw sample buffer, the axes, units and the
// calibration of the samples. Drivers override the virtual operations.
class TDeviceAbstract
{
    Q_DECLARE_TR_FUNCTIONS(TDeviceAbstract)
public:
    explicit TDeviceAbstract(const QString &path);
    TDeviceAbstract(int kind, const QString &path);
    virtual ~TDeviceAbstract();
    // The result of an operation that this source does not have (writing the
    // channel table into an instrument, setting its clock).
    static constexpr int kNotSupported = -2;
    TDeviceAbstract(const TDeviceAbstract &) = delete;
    TDeviceAbstract &operator=(const TDeviceAbstract &) = delete;

    // Virtual operations, in slot order.
    virtual int loadData() { return 0; }
    virtual int reserved3() { return 0; }
    virtual int dataSize() const { return rawDataSize; }
    virtual QString deviceName() const { return displayName; }
    virtual int sampleBits() const { return 24; }
    virtual TDeviceLength maxLength() const;
    virtual TDeviceLength currentLength() const;
    virtual int checkDevice() const { return deviceStatus; }
    virtual void setStatus(int status) { deviceStatus = status; }
    virtual int status() const { return deviceStatus; }
    virtual int testLink() { return 0; }
    virtual int writeDim() { return kNotSupported; }
    virtual int writeConfig() { return 0; }
    virtual int readConfig() { return 0; }
    virtual void setDeviceInfo(const TDeviceInfo *info);
    virtual TDeviceInfo *deviceInfo() { return &infoBlock; }
    virtual int writeChannelTable() { return 0; }
    virtual int reserved19(int) { return 0; }
    virtual int reserved20() { return 0; }
    virtual int reserved21(int) { return 0; }
    virtual int reserved22() { return 0; }
    virtual void setBufferBytes(int bytes) { bufferBytes = bytes; }
    virtual void setBlockBytes(int bytes) { blockBytes = bytes; }
    virtual void setSampleBytes(int bytes);
    virtual int sampleBytes() const { return sampleByteCount; }
    virtual void setHalfBufferBytes(int bytes) { halfBufferBytes = bytes; }
    virtual int pageBytes() const { return 1024; }
    virtual int maxTransferBytes() const { return 0x20000; }
    virtual int readChunkBytes() const { return 61440; }
    virtual int dataAvailable() { return 0; }
    virtual int readSamples(char *, int) { return 0; }
    virtual int prepareAcq() { return 0; }
    virtual int afterStartAcq() { return 0; }
    virtual int startAcq() { return 0; }
    virtual int writeWorkParam(TDeviceWorkMode *) { return 0; }
    virtual int readClock(TDeviceClock *) { return 0; }
    virtual int setClock(TDeviceClock *) { return kNotSupported; }
    virtual int reserved39() { return 0; }
    virtual int hasAcqCounter() { return 0; }
    virtual int setSampleCount(int) { return 0; }
    virtual int sampleCount() { return 1; }
    virtual int setAcqCounter(int) { return 0; }
    virtual int readAcqCounter() { return 0; }
    virtual QString statusText() const { return QString(); }
    virtual int convertData() { return 0; }
    virtual int zeroCalibrate() { return 0; }
    virtual int lengthAlign() const { return 512; }
    virtual int samplesPerChannel(TDeviceWorkMode *mode = nullptr) const;
    virtual int allocData(TDeviceWorkMode *mode = nullptr);
    virtual int dataBytes(TDeviceWorkMode *mode = nullptr) const;
    // The channel settings whose samples the instrument records, in the
    // order they stand in each frame of the raw buffer: the channels that
    // are on, unless an instrument records a set of its own (its first
    // channels, or whole banks of them), which then holds every channel
    // that is on, and maybe others.
    virtual QVector<int> recordedChannels() const;
    // The settings that are on, in order: the channels a record file stores.
    QVector<int> storedChannels() const;
    // Bytes of one sample of every recorded channel: the raw buffer is a
    // run of such frames, in groups of interleave() frames.
    int frameBytes() const;
    // Bytes of one sample of every stored channel: a record file's frame.
    int storedFrameBytes() const;
    // Bytes of one sample.
    int sampleWidth() const { return storedBitsPerSample(); }
    virtual double battery() { return 7.2; }
    virtual QTime startTime() const { return recordStartTime; }
    virtual QDate startDate() const { return recordStartDate; }
    virtual double coefficient(int channel) const;
    virtual int interleave() const { return channelInterleave; }

    // Identity.
    void setDeviceType(int kind) { deviceKind = kind; }
    int deviceType() const { return deviceKind; }
    QString devicePath() const { return deviceLocation; }
    void setDevicePath(const QString &path) { deviceLocation = path; }
    QString label() const { return deviceLabel; }
    void setName(const QString &name) { displayName = name; }
    QString firmwareVersion() const { return firmwareText; }
    void setFirmwareVersion(const QString &text) { firmwareText = text; }
    QString hardwareVersion() const { return hardwareText; }
    void setHardwareVersion(const QString &text) { hardwareText = text; }
    void setIpAddr(TIPAddr *address);
    TIPAddr *ipAddr() const { return ipAddress; }
    void setLimitA(int limit) { limitA = limit; }
    void setLimitB(int limit) { limitB = limit; }
    TDevicePowerOff *powerOff() const { return powerOffSetting; }

    // Channels, modes and providers.
    QVector<TDeviceWorkMode *> *workModes() const { return workModeList; }
    TDeviceWorkMode *currentWorkMode() const { return activeWorkMode; }
    void setCurrentWorkMode(TDeviceWorkMode *mode);
    TDeviceWorkMode *zeroCalMode() const;
    QVector<TDeviceChannelSetting *> *channelSettings() const { return channelSettingList; }
    QVector<TDeviceChannel *> *channels() const { return channelList; }
    TDeviceChannel *allChannels() const { return channelArray; }
    QVector<DataProviderAbstract *> *providers() const { return providerList; }
    // The source owns both dialogs and deletes them with itself.
    void setDialogs(QDialog *channelDialog, QDialog *factoryDialog);
    // Takes both dialogs from the installed SourceDialogFactory (none without one).
    void createDialogs(QVector<SensorRecord *> *sensors);
    QDialog *channelDialog() const { return channelSettingsDialog; }
    QDialog *factoryDialog() const { return factorySettingsDialog; }

    // Raw buffer.
    char *data() const { return rawData; }
    void setData(char *data);
    void setDataSize(int size) { rawDataSize = size; }
    int dataPos() const { return rawDataPos; }
    void setDataPos(int pos) { rawDataPos = pos; }

    // Axes and units.
    QVector<TDeviceAxis *> axes() const { return deviceAxes; }
    void updateAxes();
    void setYUnit(int unit) { yUnitCode = unit; }
    int yUnit() const { return yUnitCode; }
    void setXUnit(int unit) { xUnitCode = unit; }
    int xUnit() const { return xUnitCode; }
    // From volts to the Y unit; not a number when the channel's sensor has a
    // sensitivity of 0 (or none that is finite) and the sensor's unit is shown.
    double yUnitFactor(int channel) const;
    QString xUnitName() const;
    void applyYUnit(int channel);

    // Saving.
    void setSavePath(const QString &path);
    void setFileSuffix(const QString &suffix);
    QString saveFileName() const { return saveFilePath; }
    // The acquisition may move a record to a free path after makeSaveFileName.
    void setSaveFileName(const QString &path) { saveFilePath = path; }
    void makeSaveFileName();
    void setStartTime(const QTime &time) { recordStartTime = time; }
    void setStartDate(const QDate &date) { recordStartDate = date; }
    void setTimeStamped(int stamped) { timeStamped = stamped; }
    int isTimeStamped() const { return timeStamped; }
    void setSampleBits(int bits);

    // Calibration and sample layout.
    void resizeCalibration(int channelCount);
    void setCoefficient(int channel, double value);
    // The byte map holds an entry for each channel, and for an interleave
    // of g the entries of every slot of a frame group (n g in all); setting
    // more entries than it holds makes room for them.
    void setByteMap(int entries, const unsigned char *map);
    void byteMap(int entries, unsigned char *map) const;
    int byteMapEntryCount() const { return channelByteMap.size() / 4; }
    int coefficientCount() const { return coefficients.size(); }
    void setSampleFormat(quint8 format) { sampleFormatCode = format; }
    quint8 sampleFormat() const { return sampleFormatCode; }
    void setBytesPerSample(quint8 bytes);
    quint8 bytesPerSample() const { return storedSampleWidth; }
    void setFormatFlag(quint8 flag) { formatFlags = flag; }
    quint8 formatFlag() const { return formatFlags; }
    void setInterleave(int interleave);

    // The length used when no work mode is selected.
    static TDeviceLength defaultLength();

protected:
    // Frees the work modes (each shared setting once) and clears the list.
    void clearWorkModes();
    void clearChannels();
    void clearChannelSettings();
    void clearProviders();
    void freeData();

private:
    void init();
    int storedBitsPerSample() const;

    int deviceKind = 0;
    QString deviceLocation;
    QString deviceLabel;
    QString displayName;
    QString firmwareText;
    QString hardwareText;
    TIPAddr *ipAddress = nullptr;
    int limitA = 0;
    int limitB = 0;
    int bufferBytes = 0;
    int blockBytes = 0;
    int halfBufferBytes = 0;
    int sampleByteCount = 0;
    TDevicePowerOff *powerOffSetting = nullptr;
    QVector<TDeviceChannel *> *channelList = nullptr;
    TDeviceChannel *channelArray = nullptr;
    QVector<TDeviceWorkMode *> *workModeList = nullptr;
    TDeviceWorkMode *activeWorkMode = nullptr;
    QVector<TDeviceChannelSetting *> *channelSettingList = nullptr;
    QDialog *channelSettingsDialog = nullptr;
    QDialog *factorySettingsDialog = nullptr;
    int deviceStatus = 0;
    QVector<DataProviderAbstract *> *providerList = nullptr;
    char *rawData = nullptr;
    int rawDataSize = 0;
    int rawDataPos = 0;
    QVector<TDeviceAxis *> deviceAxes;
    int yUnitCode = 3;
    int xUnitCode = 1;
    QString savePath;
    QString fileSuffix;
    QString saveFilePath;
    QTime recordStartTime;
    QDate recordStartDate;
    int timeStamped = 0;
    int sampleBitCount = 0;
    QVector<double> coefficients;
    QVector<unsigned char> channelByteMap;
    quint8 sampleFormatCode = 0;
    quint8 storedSampleWidth = 0;
    quint8 formatFlags = 0;
    int channelInterleave = 0;
    TDeviceInfo infoBlock;
};
