#pragma once
// Second step of the report command: a small frameless window draws each
// chosen channel in turn, one per tick of a 100 ms timer, grabs the plot as
// a picture and closes after the last. The pictures stay in `images` for the
// report dialog, which borrows them while this dialog lives.

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <QVector>

#include <memory>

namespace Ui {
class ReportPrintImageDlg;
}
class SingleCurveView;
struct TRecordData;

class ReportPrintImageDlg : public QDialog
{
    Q_OBJECT

public:
    // The record is only read and must outlive the dialog; the channel
    // numbers (1 = X1 ... 8 = N2) are copied.
    ReportPrintImageDlg(TRecordData *record, QVector<int> *channels, QWidget *parent = nullptr);
    ~ReportPrintImageDlg() override;

    QVector<QImage> images;

private slots:
    void slotTimeout();

private:
    void drawChannel(int position);

    Ui::ReportPrintImageDlg *ui;
    std::unique_ptr<SingleCurveView> curveView;
    const TRecordData *shownRecord;
    QVector<int> chosenChannels;
    int next = 0;
    QTimer timer;
};
