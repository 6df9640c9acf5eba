#pragma once

#include <QString>
#include <QVector>

class DataProviderAbstract;
class FileSaveConfig;
class QTextStream;
class TDeviceAbstract;

// The tab-separated text export of a source's channels: optional header lines
// describing the source, then one row per sample. The channels are spread
// over files of at most FileSaveConfig::channelsPerFile channels each, named
// after the export path with the channel numbers they hold.
class TxtExport
{
public:
    TxtExport(TDeviceAbstract *source, const FileSaveConfig &config);

    // 0 when every file was written (also with no channel to export); -1 with
    // no provider list, no sample at or after the range start, fewer than one
    // channel per file, a channel without a finite sensor coefficient, or a
    // file that cannot be written. No non-finite number is ever written: a
    // sample value that is not finite is written as an empty cell.
    int run();
    // Why the last run failed, for the user.
    QString error() const { return errorText; }

    // The name of the file holding channels first..last (counted from 1).
    static QString fileName(const QString &path, int first, int last, int channelsPerFile);

private:
    struct Rows
    {
        int start = 0;
        int end = -1; // inclusive; below start: no rows
    };

    bool findRows(Rows *rows) const;
    bool writeFile(int first, int last, const Rows &rows, QString *reason) const;
    void writeHead(QTextStream &out, int first, int last) const;
    void writeRows(QTextStream &out, int first, int last, const Rows &rows) const;
    double sensorFactor(int channel) const;
    QString columnName(int channel) const;
    int refuse(const QString &why);

    TDeviceAbstract *sourceDevice;
    const FileSaveConfig &saveConfig;
    QVector<DataProviderAbstract *> *providerList = nullptr;
    QString errorText;
};
