/*
 * Qt test slots for the GB6722 limits; QtTest feeds the rows of each _data slot to the slot of the
 * same name without that suffix.
 */
#pragma once

#include <QObject>

class TestGb6722Limits : public QObject
{
    Q_OBJECT

private slots:
    void everyCell_data();

    void everyCell();

    void bandBoundaries_data();

    void bandBoundaries();

    void verdictSentencesByteForByte();

    void unknownUnitUsesCmTables();

    void boundaryFrequencyChoosesBand();

    void structureTypeNames();

    void assessmentSkipsSoundAndLimitsToEightPositions();

    void assessmentFollowsFrequencyChoiceAndUnit();
};
