#pragma once

#include "FileStatus.h"
#include "RecordHeader.h"

#include <QCoreApplication>
#include <QString>

class QFile;
class TDeviceAbstract;
class FileSaveConfig;

// Reads and writes record files for a recording source. The kind of file is
// chosen by the upper-cased suffix of the path, from one table of the kinds
// the tool knows with their header reader, converter and writer (FileTool.cpp);
// every reader translates its file's header into the .rvd layout of RecordHeader.
class FileTool
{
    Q_DECLARE_TR_FUNCTIONS(FileTool)
public:
    enum Result { Ok = 0, Failed = -1, Unsupported = -2 };

    FileTool();
    virtual ~FileTool();
    FileTool(const FileTool &) = delete;
    FileTool &operator=(const FileTool &) = delete;

    void setDevice(TDeviceAbstract *source);
    TDeviceAbstract *device() const { return sourceDevice; }
    void setFileName(const QString &path);
    QString fileName() const { return readPath; }
    void setSaveFileName(const QString &path);
    QString saveFileName() const { return savePath; }
    // A record cut short (an instrument that failed mid-read) holds fewer
    // samples per channel than its length announces: the .rvd header then
    // counts only these, so no reader expects more. -1: the whole length.
    void setSamplesHeld(int samplesPerChannel) { heldSamples = samplesPerChannel; }

    static QString suffix(const QString &path);
    int fileSize() const;
    int dataSize() const { return sampleDataBytes; }
    int dataOffset() const { return sampleDataOffset; }
    const RecordHeader &header() const { return recordHeader; }
    RecordHeader &header() { return recordHeader; }

    // Why the last read, conversion or save failed, for the user; Ok after
    // a success. The integer results below are kept as they are.
    const FileStatus &status() const { return readStatus; }

    int readHeader();
    int readData();
    int convertData();
    int save();

    int readRvdHeader();
    int writeRvd();
    int readB2sHeader();
    int readWavHeader();
    int convertWav();
    int writeTxt();

    FileSaveConfig *saveConfig = nullptr;

private:
    // One row of the table of the file kinds the tool knows (FileTool.cpp).
    struct Kind;
    using Operation = int (FileTool::*)();
    static const Kind *kindOf(const QString &path);
    // Runs the operation the path's kind has for it; Unsupported when the
    // kind is unknown or has none.
    int runForKind(const QString &path, Operation Kind::*operation);
    int convertSamples();

    // Sizes the providers' series and gives them their units; the switched-on
    // settings become the targets, each with its counts-to-unit factor.
    bool prepareTargets(QVector<int> *targets, QVector<double> *factors, QVector<double *> *destinations);
    void computeStatistics(const QVector<int> &targets, int samplesPerChannel);
    int decodeWithStatistics(const QVector<int> &targets, const QVector<double> &factors,
        const QVector<double *> &destinations, int samples);
    // Opens the read path when it is a regular file; otherwise the status
    // says why not.
    bool openReadPath(QFile &file);
    // Reads the first `bytes` bytes of the read path; false when the file
    // cannot be opened (the status says why) or is shorter.
    bool readLeadingBytes(int bytes, QByteArray *head, qint64 *fileSize);
    // Reads a fixed-size header and translates it into the .rvd layout.
    using HeaderTranslator = bool (*)(const unsigned char *bytes, qint64 fileSize, RecordHeader *header);
    int readTranslatedHeader(int headerBytes, HeaderTranslator translate, const QString &kindName);
    int fail(FileStatus::Kind kind, const QString &message);
    int succeed();
    qint64 rawBytes() const;

    RecordHeader recordHeader;
    FileStatus readStatus;
    TDeviceAbstract *sourceDevice = nullptr;
    QString readPath;
    QString savePath;
    qint32 sampleDataOffset = 0;
    qint32 sampleDataBytes = 0;
    int heldSamples = -1;
};
