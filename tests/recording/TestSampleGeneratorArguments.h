/*
 * Declares the table-driven test of SampleGeneratorArguments::parse: a data slot and the slot that
 * checks each row.
 */
#pragma once

#include <QObject>

class TestSampleGeneratorArguments : public QObject
{
    Q_OBJECT
private slots:
    void arguments_data();
    void arguments();
};
