#pragma once

#include "TDeviceRecords.h"
#include "TDeviceInfo.h"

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
    TDeviceAbstract(const TDeviceAbstract &) = delete;
    TDeviceAbstract &operator=(const TDeviceAbstract &) = delete;

    // Virtual operations, in slot order.
    virtual int loadData() { return 0; }
    virtual int reserved3() { return 0; }
    virtual int dataSize() const { return m_dataSize; }
    virtual QString deviceName() const { return m_name; }
    virtual int sampleBits() const { return 24; }
    virtual TDeviceLength maxLength() const;
    virtual TDeviceLength currentLength() const;
    virtual int checkDevice() const { return m_status; }
    virtual void setStatus(int status) { m_status = status; }
    virtual int status() const { return m_status; }
    virtual int testLink() { return 0; }
    virtual int writeDim() { return 0; }
    virtual int writeConfig() { return 0; }
    virtual int readConfig() { return 0; }
    virtual void setDeviceInfo(const TDeviceInfo *info);
    virtual TDeviceInfo *deviceInfo() { return &m_deviceInfo; }
    virtual int writeChannelTable() { return 0; }
    virtual int reserved19(int) { return 0; }
    virtual int reserved20() { return 0; }
    virtual int reserved21(int) { return 0; }
    virtual int reserved22() { return 0; }
    virtual void setBufferBytes(int bytes) { m_bufferBytes = bytes; }
    virtual void setBlockBytes(int bytes) { m_blockBytes = bytes; }
    virtual void setSampleBytes(int bytes);
    virtual int sampleBytes() const { return m_sampleBytes; }
    virtual void setHalfBufferBytes(int bytes) { m_halfBufferBytes = bytes; }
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
    virtual int setClock(TDeviceClock *) { return 0; }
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
    virtual double battery() { return 7.2; }
    virtual QTime startTime() const { return m_startTime; }
    virtual QDate startDate() const { return m_startDate; }
    virtual double coefficient(int channel) const;
    virtual int interleave() const { return m_interleave; }

    // Identity.
    void setDeviceType(int kind) { m_kind = kind; }
    int deviceType() const { return m_kind; }
    QString devicePath() const { return m_path; }
    void setDevicePath(const QString &path) { m_path = path; }
    QString label() const { return m_label; }
    void setName(const QString &name) { m_name = name; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString &text) { m_firmwareVersion = text; }
    QString hardwareVersion() const { return m_hardwareVersion; }
    void setHardwareVersion(const QString &text) { m_hardwareVersion = text; }
    void setIpAddr(TIPAddr *address);
    TIPAddr *ipAddr() const { return m_address; }
    void setLimitA(int limit) { m_limitA = limit; }
    void setLimitB(int limit) { m_limitB = limit; }
    TDevicePowerOff *powerOff() const { return m_powerOff; }

    // Channels, modes and providers.
    QVector<TDeviceWorkMode *> *workModes() const { return m_workModes; }
    TDeviceWorkMode *currentWorkMode() const { return m_currentWorkMode; }
    void setCurrentWorkMode(TDeviceWorkMode *mode);
    TDeviceWorkMode *zeroCalMode() const;
    QVector<TDeviceChannelSetting *> *channelSettings() const { return m_channelSettings; }
    QVector<TDeviceChannel *> *channels() const { return m_channels; }
    TDeviceChannel *allChannels() const { return m_allChannels; }
    QVector<DataProviderAbstract *> *providers() const { return m_providers; }
    // The source owns both dialogs and deletes them with itself.
    void setDialogs(QDialog *channelDialog, QDialog *factoryDialog);
    // Takes both dialogs from the installed SourceDialogFactory (none without one).
    void createDialogs(QVector<SensorRecord *> *sensors);
    QDialog *channelDialog() const { return m_channelDialog; }
    QDialog *factoryDialog() const { return m_factoryDialog; }

    // Raw buffer.
    char *data() const { return m_data; }
    void setData(char *data);
    void setDataSize(int size) { m_dataSize = size; }
    int dataPos() const { return m_dataPos; }
    void setDataPos(int pos) { m_dataPos = pos; }

    // Axes and units.
    QVector<TDeviceAxis *> axes() const { return m_axes; }
    void updateAxes();
    void setYUnit(int unit) { m_yUnit = unit; }
    int yUnit() const { return m_yUnit; }
    void setXUnit(int unit) { m_xUnit = unit; }
    int xUnit() const { return m_xUnit; }
    double yUnitFactor(int channel) const;
    QString xUnitName() const;
    void applyYUnit(int channel);

    // Saving.
    void setSavePath(const QString &path);
    void setFileSuffix(const QString &suffix);
    QString saveFileName() const { return m_saveFileName; }
    // The acquisition may move a record to a free path after makeSaveFileName.
    void setSaveFileName(const QString &path) { m_saveFileName = path; }
    void makeSaveFileName();
    void setStartTime(const QTime &time) { m_startTime = time; }
    void setStartDate(const QDate &date) { m_startDate = date; }
    void setTimeStamped(int stamped) { m_timeStamped = stamped; }
    int isTimeStamped() const { return m_timeStamped; }
    void setSampleBits(int bits);

    // Calibration and sample layout.
    void resizeCalibration(int channelCount);
    void setCoefficient(int channel, double value);
    void setByteMap(int channelCount, const unsigned char *map);
    void byteMap(int channelCount, unsigned char *map) const;
    int coefficientCount() const { return m_coefficients.size(); }
    void setSampleFormat(quint8 format) { m_sampleFormat = format; }
    quint8 sampleFormat() const { return m_sampleFormat; }
    void setBytesPerSample(quint8 bytes);
    quint8 bytesPerSample() const { return m_bytesPerSample; }
    void setFormatFlag(quint8 flag) { m_formatFlag = flag; }
    quint8 formatFlag() const { return m_formatFlag; }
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

    int m_kind = 0;
    QString m_path;
    QString m_label;
    QString m_name;
    QString m_firmwareVersion;
    QString m_hardwareVersion;
    TIPAddr *m_address = nullptr;
    int m_limitA = 0;
    int m_limitB = 0;
    int m_bufferBytes = 0;
    int m_blockBytes = 0;
    int m_halfBufferBytes = 0;
    int m_sampleBytes = 0;
    TDevicePowerOff *m_powerOff = nullptr;
    QVector<TDeviceChannel *> *m_channels = nullptr;
    TDeviceChannel *m_allChannels = nullptr;
    QVector<TDeviceWorkMode *> *m_workModes = nullptr;
    TDeviceWorkMode *m_currentWorkMode = nullptr;
    QVector<TDeviceChannelSetting *> *m_channelSettings = nullptr;
    QDialog *m_channelDialog = nullptr;
    QDialog *m_factoryDialog = nullptr;
    int m_status = 0;
    QVector<DataProviderAbstract *> *m_providers = nullptr;
    char *m_data = nullptr;
    int m_dataSize = 0;
    int m_dataPos = 0;
    QVector<TDeviceAxis *> m_axes;
    int m_yUnit = 3;
    int m_xUnit = 1;
    QString m_savePath;
    QString m_fileSuffix;
    QString m_saveFileName;
    QTime m_startTime;
    QDate m_startDate;
    int m_timeStamped = 0;
    int m_sampleBits = 0;
    QVector<double> m_coefficients;
    QVector<unsigned char> m_byteMap;
    quint8 m_sampleFormat = 0;
    quint8 m_bytesPerSample = 0;
    quint8 m_formatFlag = 0;
    int m_interleave = 0;
    TDeviceInfo m_deviceInfo;
};
