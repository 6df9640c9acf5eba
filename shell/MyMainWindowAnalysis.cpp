// The analysis, assessment and report commands: each opens its modal dialog
// on the loaded recording and destroys it when the dialog closes. None opens
// while a read is replacing the record's arrays.
#include "MyMainWindow.h"

#include "DerivativeDlg.h"
#include "FspectrumDlg.h"
#include "IntegralDlg.h"
#include "PspectrumDlg.h"
#include "ReportPrintDlg.h"
#include "ReportPrintImageDlg.h"
#include "ReportSetDlg.h"
#include "SafeAssessDlg.h"
#include "ShockForecastDlg.h"
#include "TimeWeightedSound.h"
#include "VectorDlg.h"

namespace {
template <typename Dialog>
void runOnRecord(TRecordData *record)
{
    Dialog dialog(record, nullptr);
    dialog.exec();
}
} // namespace

void MyMainWindow::tabTimeWeightedSound()
{
    if (!recordingReady())
        return;
    // The reading thread makes sound levels for 4 and 8 channels only.
    const int channels = record.header.channelCount;
    if (channels != 4 && channels != 8) {
        showOwnStatus(QT_TR_NOOP("该记录没有声音通道"));
        return;
    }
    runOnRecord<TimeWeightedSound>(&record);
}

void MyMainWindow::tabFspectrum()
{
    if (recordingReady())
        runOnRecord<FspectrumDlg>(&record);
}

void MyMainWindow::tabPspectrum()
{
    if (recordingReady())
        runOnRecord<PspectrumDlg>(&record);
}

void MyMainWindow::tabIntegral()
{
    if (recordingReady())
        runOnRecord<IntegralDlg>(&record);
}

void MyMainWindow::tabDerivative()
{
    if (recordingReady())
        runOnRecord<DerivativeDlg>(&record);
}

void MyMainWindow::tabVector()
{
    if (recordingReady())
        runOnRecord<VectorDlg>(&record);
}

void MyMainWindow::tabShockForecast()
{
    ShockForecastDlg dialog(nullptr);
    dialog.exec();
}

void MyMainWindow::tabShockJudement()
{
    if (recordingReady())
        runOnRecord<SafeAssessDlg>(&record);
}

void MyMainWindow::tabReport()
{
    if (!recordingReady())
        return;
    // Declared in this order so that they go in reverse: the report dialog
    // borrows the settings and the pictures of the two dialogs before it.
    ReportSetDlg settings(&record, nullptr);
    if (settings.exec() != QDialog::Accepted)
        return;
    QVector<int> channels = settings.info.channels;
    ReportPrintImageDlg pictures(&record, &channels, nullptr);
    pictures.exec();
    ReportPrintDlg report(&record, &settings.info, &pictures.images, nullptr);
    report.exec();
}
