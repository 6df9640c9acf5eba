#pragma once

#include <QObject>
#include <QTemporaryDir>

// The text-export dialog of the older pages: what its controls put into the
// export, the files it writes for each of its options (compared with files
// built here from the channels' values), and what it says when the target
// is refused or cannot be written.
class TestTextExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesFilesOfEveryOption_data();
    void writesFilesOfEveryOption();
    void rangeFromChannelPlot();
    void allDataRangeFromFirstSeries();
    void targetNames_data();
    void targetNames();
    void failedExportIsReported();
    void formSettings();

private:
    QTemporaryDir dir;
};
