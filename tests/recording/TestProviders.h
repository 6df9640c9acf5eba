/*
 * Declares the Qt Test slots for the provider tests; each slot whose name ends in _data supplies
 * the rows for the slot of the same name without that suffix.
 */
#pragma once

#include <QObject>

class TestProviders : public QObject
{
    Q_OBJECT
private slots:
    void seriesReportsItsSamples();
    void seriesFreesOnlyAdoptedValues();
    void setSizeKeepsOrReplacesSeries();
    void amplitudeSpectrumOfAConstant_data();
    void amplitudeSpectrumOfAConstant();
    void amplitudeOfASineBin();
    void computingProvidersNeedASource();
    void filterCopiesItsSource();
    void statistics_data();
    void statistics();
    void failedPlanIsAFailedSpectrum();
};
