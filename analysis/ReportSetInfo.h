#pragma once
// The report settings that travel from the settings dialog to the report:
// header texts, chosen channels, whether the report carries the safety
// assessment and what that assessment judges by.

#include <QString>
#include <QVector>

struct ReportSetInfo
{
    QString title;
    QString testUnit;
    QString tester;
    QString place;
    QString time;
    QVector<int> channels; // channel numbers 1 (X1) to 8 (N2), in box order
    bool assess = false;
    int structureType = 0; // row of the GB 6722 tables, 0 to 11
    QString structureName;
    int frequencyChoice = 0; // 0 FFT main frequency, 1 half-wave main frequency
    int noiseTime = 0; // 0 daytime, 1 night
};
