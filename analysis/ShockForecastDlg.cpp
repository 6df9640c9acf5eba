/*
 * Runs the forecast dialog. Sample rows are typed or loaded into one table and fitted for alpha
 * and K. The constants in the spin boxes then drive either a single-point forecast or a 51-point
 * sweep. A sweep fills the member arrays and a second table, and plotSweep hands the curve to the
 * SingleCurveView made in the constructor. The fitted constants are kept exactly beside their
 * rounded spin-box display, so a forecast after a fit uses the fit's own values until the user
 * edits a box.
 */
#include "ShockForecastDlg.h"
#include "ui_ShockForecastDlg.h"

#include "ScreenFit.h"
#include "SingleCurveView.h"
#include "TextFit.h"

#include <PlotMatrix.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

ShockForecastDlg::ShockForecastDlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ShockForecastDlg)
    , forecastPlot(std::make_unique<SingleCurveView>())
{
    // forecastPlot already exists here, which initUi needs in order to lay its plot grid into
    // label_view.
    ui->setupUi(this);
    initUi();
}

ShockForecastDlg::~ShockForecastDlg()
{
    delete ui;
}

void ShockForecastDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ScreenFit::fit(this);
}

void ShockForecastDlg::initUi()
{
    const QStringList labels = { QStringLiteral("Q(kg)"), QStringLiteral("R(m)"), QStringLiteral("V(cm/s)") };
    for (QTableWidget *table : { ui->tableWidget_Data, ui->tableWidget }) {
        // Q and R take their numbers' width, V the rest: no column cuts its numbers.
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->horizontalHeader()->setStretchLastSection(true);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setHorizontalHeaderLabels(labels);
    }
    // Starts in mode 2, the charge sweep, which is where combo index 0 leads under the index + 2
    // mapping.
    setInputMode(2);

    auto *plotLayout = new QVBoxLayout;
    plotLayout->addWidget(forecastPlot->plotGrid());
    ui->label_view->setLayout(plotLayout);

    buildMenuBar();
    fitTexts();
}

void ShockForecastDlg::fitTexts()
{
    // Widened first: letGroupsYield reads the control geometry that the widening leaves.
    TextFit::widenToTexts(this);
    letGroupsYield();
}

// The form fixes the group boxes at widths chosen for the Chinese texts, and
// a page holds two of them side by side in a dialog of fixed width. Where
// English texts widen one box, the other, whose controls need less, yields
// the room, so that the page's layout keeps the tabs inside the dialog.
void ShockForecastDlg::letGroupsYield()
{
    const int edgeMargin = 6;
    for (QGroupBox *group : { ui->groupBox, ui->groupBox_2, ui->groupBox_3, ui->groupBox_7 }) {
        int right = 0;
        const QList<QWidget *> controls = group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget *control : controls)
            right = qMax(right, control->x() + control->width() + edgeMargin);
        // Only ever lowers the minimum: a box at 300 whose controls reach 240 gets 246, while one
        // whose controls reach 320 keeps 300.
        group->setMinimumWidth(qMin(group->minimumWidth(), right));
    }
    // Applies the lowered minimums now, so the page lays itself out again at once.
    if (layout())
        layout()->activate();
}

void ShockForecastDlg::setInputMode(int mode)
{
    // Mode 1 takes Q and R and gives V; mode 2 sweeps the charge, so Q is off; mode 3 sweeps the
    // distance, so R is off.
    const bool single = mode == 1;
    ui->comboBox_QR->setEnabled(!single);
    ui->SpinBox_Q->setEnabled(mode != 2);
    ui->SpinBox_R->setEnabled(mode != 3);
    ui->SpinBox_QRStart->setEnabled(!single);
    ui->SpinBox_QREnd->setEnabled(!single);
    ui->lineEdit_V->setEnabled(single);
}

void ShockForecastDlg::appendRow(QTableWidget *table, const QStringList &cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
}

void ShockForecastDlg::on_BtnDataWrite_clicked()
{
    appendRow(ui->tableWidget_Data,
        { QString::number(ui->doubleSpinBox_Q->value(), 'g', 6), QString::number(ui->doubleSpinBox_R->value(), 'g', 6),
            QString::number(ui->doubleSpinBox_V->value(), 'g', 6) });
}

void ShockForecastDlg::on_BtnDelRow_clicked()
{
    const int row = ui->tableWidget_Data->currentRow();
    // currentRow is -1 when no row is current, and then nothing is removed.
    if (row >= 0)
        ui->tableWidget_Data->removeRow(row);
}

void ShockForecastDlg::on_BtnDelAll_clicked()
{
    ui->tableWidget_Data->setRowCount(0);
}

QVector<SadovskySample> ShockForecastDlg::tableRows(const QTableWidget *table) const
{
    // A cell that is not a number reads as NaN, so the fit refuses its row
    // instead of taking it as 0.
    const auto cellValue = [table](int row, int column) {
        const QTableWidgetItem *item = table->item(row, column);
        bool ok = false;
        const double value = item ? item->text().toDouble(&ok) : 0.0;
        return ok ? value : std::numeric_limits<double>::quiet_NaN();
    };
    QVector<SadovskySample> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << SadovskySample { cellValue(row, 0), cellValue(row, 1), cellValue(row, 2) };
    return rows;
}

void ShockForecastDlg::showTip(const QString &text)
{
    QMessageBox::information(nullptr, tr("提示"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void ShockForecastDlg::on_BtnAKCaculate_clicked()
{
    // Checked on the table before its rows are read, so the tip comes without a fit; fitSadovsky
    // checks the count again.
    if (ui->tableWidget_Data->rowCount() < SadovskyMinimumSamples) {
        showTip(tr("样本数据必须大于3组！"));
        return;
    }
    const SadovskyFit fit = fitSadovsky(tableRows(ui->tableWidget_Data));
    switch (fit.status) {
    case SadovskyFit::Ok:
        showFit(fit.alpha, fit.k);
        break;
    case SadovskyFit::TooFewSamples:
        showTip(tr("样本数据必须大于3组！"));
        break;
    case SadovskyFit::InvalidSample:
        // invalidRow counts from 0; the tip counts from 1.
        showTip(tr("第%1行样本数据无效：药量、距离和速度必须是正数！").arg(fit.invalidRow + 1));
        break;
    case SadovskyFit::Duplicate:
        showTip(tr("样本数据重复！"));
        break;
    case SadovskyFit::NotFinite:
        showTip(tr("样本数据无法拟合出有效的参数！"));
        break;
    }
}

void ShockForecastDlg::showFit(double alpha, double k)
{
    ui->lineEdit_A->setText(QString::number(alpha, 'f', 4));
    ui->lineEdit_K->setText(QString::number(k, 'f', 4));
    // The spin boxes are set after the line edits, which keep four decimals whatever the boxes can
    // show.
    holdFittedValue(ui->SpinBox_A, &fittedAlpha, alpha);
    holdFittedValue(ui->SpinBox_K, &fittedK, k);
    // The fitted constants are shown whole, however many digits they take.
    fitTexts();
}

void ShockForecastDlg::holdFittedValue(QDoubleSpinBox *box, FittedConstant *kept, double value)
{
    // A spin box would silently bound the value to its range; the range is
    // widened instead, so the forecast never runs on another constant.
    if (value > box->maximum())
        box->setMaximum(value);
    if (value < box->minimum())
        box->setMinimum(value);
    // The range is widened first: with a maximum of 10, setValue(12.5) alone would leave 10 in the
    // box.
    box->setValue(value);
    kept->present = true;
    kept->exact = value;
    // Read back after setValue, so shown is the box's rounded form: 1.623456 in a two-decimal box
    // gives shown 1.62 and exact 1.623456.
    kept->shown = box->value();
}

double ShockForecastDlg::constantOf(const QDoubleSpinBox *box, const FittedConstant &kept)
{
    // While 1.62 is still in the box the forecast gets 1.623456; once the user types 1.70 the box
    // value is used.
    if (kept.present && box->value() == kept.shown)
        return kept.exact;
    return box->value();
}

void ShockForecastDlg::on_comboBox_QR_currentIndexChanged(int index)
{
    setInputMode(index + 2);
}

void ShockForecastDlg::on_checkBox_Dot_clicked(bool checked)
{
    // Unchecking returns to the sweep mode the combo names.
    setInputMode(checked ? 1 : ui->comboBox_QR->currentIndex() + 2);
}

void ShockForecastDlg::on_BtnShockForecast_clicked()
{
    const double alpha = constantOf(ui->SpinBox_A, fittedAlpha);
    const double k = constantOf(ui->SpinBox_K, fittedK);
    if (ui->checkBox_Dot->isChecked()) {
        const double velocity = sadovskyVelocity(k, alpha, ui->SpinBox_Q->value(), ui->SpinBox_R->value());
        // Four decimals, as in the sweep table.
        ui->lineEdit_V->setText(QString::number(velocity, 'f', 4));
        fitTexts();
        return;
    }
    forecastSweep(alpha, k);
}

void ShockForecastDlg::forecastSweep(double alpha, double k)
{
    const bool chargeVaries = ui->comboBox_QR->currentIndex() == 0;
    const QVector<SadovskySample> points
        = sadovskySweep(k, alpha, ui->SpinBox_Q->value(), ui->SpinBox_R->value(), ui->SpinBox_QRStart->value(),
            ui->SpinBox_QREnd->value(), chargeVaries ? SweepQuantity::Charge : SweepQuantity::Distance);

    // Cleared first, so the table holds only this sweep's points.
    ui->tableWidget->setRowCount(0);
    for (int i = 0; i < points.size(); ++i) {
        const SadovskySample &point = points.at(i);
        // Only the array of the varying quantity is written; the other keeps earlier values, and
        // plotSweep reads only the varying one.
        if (chargeVaries)
            charges[i] = point.charge;
        else
            distances[i] = point.distance;
        velocities[i] = point.velocity;
        appendRow(ui->tableWidget,
            { QString::number(point.charge, 'f', 4), QString::number(point.distance, 'f', 4),
                QString::number(point.velocity, 'f', 4) });
    }
    plotSweep(chargeVaries);
}

void ShockForecastDlg::plotSweep(bool chargeVaries)
{
    // The y range spans the sweep's lowest and highest velocity.
    const auto [lowest, highest] = std::minmax_element(std::begin(velocities), std::end(velocities));
    const double *x = chargeVaries ? charges : distances;
    SingleCurve curve;
    curve.x.assign(x, x + SadovskySweepPoints);
    curve.y.assign(velocities, velocities + SadovskySweepPoints);
    curve.xUnit = chargeVaries ? QStringLiteral("kg") : QStringLiteral("m");
    curve.yUnit = QStringLiteral("cm/s");
    curve.title = tr("振速");
    // The x range is the start and end as the spin boxes hold them, not values taken from the
    // sweep.
    curve.xMin = ui->SpinBox_QRStart->value();
    curve.xMax = ui->SpinBox_QREnd->value();
    curve.yMin = *lowest;
    curve.yMax = *highest;
    forecastPlot->show(std::move(curve));
}
