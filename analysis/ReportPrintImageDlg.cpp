#include "ReportPrintImageDlg.h"
#include "ui_ReportPrintImageDlg.h"

#include "ReportChannelCurve.h"
#include "SingleCurveView.h"

#include <MyQwtPlot.h>
#include <PlotMatrix.h>
#include <TRecordData.h>

#include <QVBoxLayout>

namespace {
constexpr int kTickMs = 100;
}

ReportPrintImageDlg::ReportPrintImageDlg(TRecordData *record, QVector<int> *channels, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ReportPrintImageDlg)
    , curveView(std::make_unique<SingleCurveView>())
    , shownRecord(record)
    , chosenChannels(channels ? *channels : QVector<int>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto *plotLayout = new QVBoxLayout(ui->label);
    plotLayout->addWidget(curveView->plotGrid());

    connect(&timer, &QTimer::timeout, this, &ReportPrintImageDlg::slotTimeout);
    // A dialog closed early (Escape) draws no more.
    connect(this, &QDialog::finished, &timer, &QTimer::stop);
    timer.start(kTickMs);
}

ReportPrintImageDlg::~ReportPrintImageDlg()
{
    delete ui;
}

void ReportPrintImageDlg::slotTimeout()
{
    if (next >= chosenChannels.size()) {
        timer.stop();
        accept();
        return;
    }
    const int position = chosenChannels.at(next) - 1;
    ++next;
    // A channel the recording lacks is never read, so it gets no picture.
    if (!shownRecord || position < 0 || position >= shownRecord->header.channelCount)
        return;
    drawChannel(position);
    images.append(ui->label->grab(QRect(0, 0, ui->label->width(), ui->label->height())).toImage());
}

void ReportPrintImageDlg::drawChannel(int position)
{
    curveView->show(ReportChannelCurve::make(*shownRecord, position));
    // Every picture carries the red frame of the marked plot. Left to the
    // focus, the frame came and went with the order in which the window
    // system moved the focus while the curves changed.
    if (MyQwtPlot *plot = curveView->plotGrid()->plot(0, 0))
        plot->setFocusFrame(true);
}
