/*
 * Declares the QtTest slots for the Sadovsky fit, single-point velocity and sweep checks; QtTest
 * runs each private slot.
 */
#pragma once

#include <QObject>

class TestSadovsky : public QObject
{
    Q_OBJECT

private slots:
    void fitsThePublishedExample();

    void needsMoreThanThreeSamples();

    void refusesSamplesThatAreNotPositiveNumbers_data();

    void refusesSamplesThatAreNotPositiveNumbers();

    void equalScaledDistancesAreDuplicates();

    void unboundedResultIsReported();

    void singlePoint();

    void sweep();
};
