#pragma once
// One curve in an embedded waveform view, as the analysis dialogs and the
// shock forecast show it: the view with one plot, fed through one raw
// provider whose series borrows the curve's arrays. The arrays belong to
// this object; the previous curve is detached before its data goes.

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class DataProviderAbstract;
class LineChartMatrixView;
class PlotMatrix;
class rawProvider;

struct SingleCurve
{
    std::vector<double> x;
    std::vector<double> y;
    QString xUnit;
    QString yUnit;
    QString title;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

class SingleCurveView
{
public:
    SingleCurveView();
    ~SingleCurveView();
    SingleCurveView(const SingleCurveView &) = delete;
    SingleCurveView &operator=(const SingleCurveView &) = delete;

    // The grid to put into a layout; the view keeps owning it.
    PlotMatrix *plotGrid() const;
    LineChartMatrixView *view() const { return matrixView.get(); }

    // Replaces the curve and the axes. Scale bounds that are not finite are
    // left as they were.
    void show(SingleCurve curve);
    // An empty plot with the given title and x range.
    void showEmpty(const QString &title, double xMin, double xMax);
    void setXRange(double start, double end);

    const std::vector<double> &x() const { return xPoints; }
    const std::vector<double> &y() const { return yPoints; }

private:
    void dropCurve();
    void setTitle(const QString &title);

    QVector<DataProviderAbstract *> providerList;
    std::unique_ptr<rawProvider> provider;
    std::vector<double> xPoints;
    std::vector<double> yPoints;
    // Declared last so that it goes first: its plot never outlives the data.
    std::unique_ptr<LineChartMatrixView> matrixView;
};
