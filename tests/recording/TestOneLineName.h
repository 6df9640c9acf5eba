/*
 * Qt Test slots checking file names escaped into a single line.
 */
#pragma once

#include <QObject>

class TestOneLineName : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
};
