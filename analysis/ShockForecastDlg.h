#pragma once
// Forecast of the peak vibration velocity of a blast by the Sadovsky formula:
// a table of earlier measurements, the fit of the site constants alpha and K,
// and a forecast of one point or of a curve of 51 points.

#include "SadovskyFormula.h"
#include "SadovskyTableFile.h"

#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class ShockForecastDlg;
}
class SingleCurveView;
class QDoubleSpinBox;
class QTableWidget;

class ShockForecastDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ShockForecastDlg(QWidget *parent = nullptr);
    ~ShockForecastDlg() override;

    // 1 single point, 2 the charge varies, 3 the distance varies.
    void setInputMode(int mode);

protected:
    // With a window manager's title the form is as tall as a netbook's
    // screen: the dialog keeps within it.
    void showEvent(QShowEvent *event) override;

private slots:
    void on_BtnDataWrite_clicked();
    void on_BtnDelRow_clicked();
    void on_BtnDelAll_clicked();
    void on_BtnAKCaculate_clicked();
    void on_comboBox_QR_currentIndexChanged(int index);
    void on_checkBox_Dot_clicked(bool checked);
    void on_BtnShockForecast_clicked();
    void importSampleData();
    void exportSampleData();
    void exportData();

private:
    // A fitted constant as the fit gave it. The spin box shows it rounded to
    // its decimals; while the box still shows that value the forecast uses
    // the exact one, so the forecast always follows the fit.
    struct FittedConstant
    {
        bool present = false;
        double exact = 0.0;
        double shown = 0.0;
    };

    void initUi();
    void fitTexts();
    void letGroupsYield();
    void buildMenuBar();
    void appendRow(QTableWidget *table, const QStringList &cells);
    QVector<SadovskySample> tableRows(const QTableWidget *table) const;
    void showFit(double alpha, double k);
    static void holdFittedValue(QDoubleSpinBox *box, FittedConstant *kept, double value);
    static double constantOf(const QDoubleSpinBox *box, const FittedConstant &kept);
    void forecastSweep(double alpha, double k);
    void plotSweep(bool chargeVaries);
    void exportTable(const QTableWidget *table);
    static QString importFailure(const SadovskyTableFile::ReadResult &result, const QString &fileName);
    static void showTip(const QString &text);

    Ui::ShockForecastDlg *ui;
    std::unique_ptr<SingleCurveView> forecastPlot;
    // The curve of the last sweep; the plot borrows these arrays.
    double charges[SadovskySweepPoints] = {};
    double distances[SadovskySweepPoints] = {};
    double velocities[SadovskySweepPoints] = {};
    FittedConstant fittedAlpha;
    FittedConstant fittedK;
};
