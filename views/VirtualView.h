#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class DataProviderAbstract;
class PlotMatrix;
class ViewConfig;

// The multi-channel view the main window and the analysis dialogs drive:
// channel count, per-channel configuration, the providers that feed it,
// clearing/showing/refreshing curves, paging, plot state, panning and axes.
// A view borrows its configuration and provider vectors and never owns the
// providers or their series.
class VirtualView : public QWidget
{
    Q_OBJECT

public:
    explicit VirtualView(QWidget *parent = nullptr);

    virtual void viewSetChannelCount(int count) = 0;
    virtual int viewPageSize() = 0;
    virtual void viewSetConfig(QVector<ViewConfig *> *configs);
    virtual void viewSetProviders(QVector<DataProviderAbstract *> *list);
    virtual QVector<DataProviderAbstract *> *viewProviders();
    virtual void viewClearCurves() = 0;
    virtual void viewShowCurves() = 0;
    virtual void viewUpdateCurves() = 0;
    virtual void viewSetCurveColor(int channel) = 0;

    // Hosts set these directly too (the provider vector before each new content).
    QString title;
    int channelCount = 0;
    int rows = 0;
    int columns = 0;
    PlotMatrix *grid = nullptr;
    QVector<ViewConfig *> *config = nullptr;
    QVector<DataProviderAbstract *> *providers = nullptr;

public slots:
    virtual void viewRelayout();
    virtual void viewRelayout(int channel);
    virtual void viewPlotNext();
    virtual void viewPlotLast();
    virtual void viewPlotPageNext();
    virtual void viewPlotPageLast();
    virtual void viewSetPageSize(int pgSize) = 0;
    virtual void viewSetPlotState(int state);
    virtual void viewResetPlotState();
    virtual void viewEnableAxis(int mode);
    virtual void viewSetXAxis(bool on);
    virtual void viewSetYAxis(bool on);
    virtual void viewSetZAxis(bool on);
    virtual void viewSetXAxisMagnifier(bool on);
    virtual void viewSetYAxisMagnifier(bool on);
    virtual void viewSetZAxisMagnifier(bool on);
    virtual void viewSetXAxisScale(int num, double min, double max, double step = 0);
    virtual void viewGetXAxisScale(int num, double *min, double *max);
    virtual void viewSetYAxisScale(int num, double min, double max, double step = 0);
    virtual void viewSetZAxisScale(int num, double min, double max, double step = 0);
};
