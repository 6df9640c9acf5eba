/*
 * Declares the Qt Test class that drives a ShockForecastDlg through its named widgets. Qt Test
 * runs init before each test slot and cleanup after it. The private helpers find children, fill
 * the sample table, read table rows, click buttons and menu actions, and collect message-box texts
 * for the slots to compare.
 */
#pragma once

#include "ModalAnswerer.h"
#include "ShockForecastDlg.h"
#include <QDoubleSpinBox>
#include <QObject>
#include <QTableWidget>
#include <QVector>

#include <functional>
#include <memory>

class QwtPlotCurve;

class TestShockForecastDlg : public QObject
{
    Q_OBJECT

public:
    // One measurement: charge Q (kg), distance R (m), velocity V (cm/s).
    struct SampleRow
    {
        double q, r, v;
    };

private:
    // The dialog under test. child() dereferences it, so it must be set before any helper runs.
    std::unique_ptr<ShockForecastDlg> dlg;

    // Looks a widget up by object name and ends the whole run through qFatal when it is absent. A
    // renamed widget then fails loudly instead of handing back a null pointer.
    template <class T>
    T *child(const char *name)
    {
        T *widget = dlg->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("missing widget %s", name);
        return widget;
    }
    QDoubleSpinBox *spin(const char *name);
    QTableWidget *samples();
    QTableWidget *forecast();
    void click(const char *button);

    void addRows(const QVector<SampleRow> &rows);

    QStringList rowTexts(QTableWidget *table, int row);

    // Runs a button or menu command and returns the texts of the message boxes it showed.
    QStringList messagesOf(const std::function<void()> &action, int expected = 1);

    QAction *menuAction(const QString &text);

    void runMenu(const QString &text, ModalAnswerer &answerer);

    QwtPlotCurve *plotCurve();

private slots:
    void init();
    void cleanup();
    void opensOnTheForecastWithTheChargeVarying();
    void editsTheSampleTable();
    void fitsTheExample();
    void refusesTooFewAndDuplicateSamples();
    void forecastsWithAFittedKAbove100();
    void singlePointLeavesTheSweep();
    void sweepsFiftyOnePoints();
    // Qt Test pairs each _data slot with the test of the same name and runs that test once per
    // data row it adds.
    void plotsEverySweepPoint_data();
    void plotsEverySweepPoint();
    void importRefusesBadFilesAndKeepsTheTable();
    void exportsBothTables();
    void fitTabKeepsWithinTheDialog_data();
    void fitTabKeepsWithinTheDialog();
};
