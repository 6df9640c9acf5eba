#include "ReportPrintImageDlg.h"
#include "ui_ReportPrintImageDlg.h"

#include "ReportChannelCurve.h"
#include "SingleCurveView.h"

#include <PlotMatrix.h>
#include <TRecordData.h>

#include <QVBoxLayout>

namespace {
constexpr int kTickMs = 100;
}

ReportPrintImageDlg::ReportPrintImageDlg(TRecordData *record, QVector<int> *channels, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ReportPrintImageDlg)
    , m_curve(std::make_unique<SingleCurveView>())
    , m_record(record)
    , m_channels(channels ? *channels : QVector<int>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto *plotLayout = new QVBoxLayout(ui->label);
    plotLayout->addWidget(m_curve->plotGrid());

    connect(&m_timer, &QTimer::timeout, this, &ReportPrintImageDlg::slotTimeout);
    // A dialog closed early (Escape) draws no more.
    connect(this, &QDialog::finished, &m_timer, &QTimer::stop);
    m_timer.start(kTickMs);
}

ReportPrintImageDlg::~ReportPrintImageDlg()
{
    delete ui;
}

void ReportPrintImageDlg::slotTimeout()
{
    if (m_next >= m_channels.size()) {
        m_timer.stop();
        accept();
        return;
    }
    const int position = m_channels.at(m_next) - 1;
    ++m_next;
    // A channel the recording lacks is never read, so it gets no picture.
    if (!m_record || position < 0 || position >= m_record->header.channelCount)
        return;
    drawChannel(position);
    images.append(ui->label->grab(QRect(0, 0, ui->label->width(), ui->label->height())).toImage());
}

void ReportPrintImageDlg::drawChannel(int position)
{
    m_curve->show(ReportChannelCurve::make(*m_record, position));
}
