/*
 * Declares the QtTest slots for writing, reading and refusing sample table files, including a
 * named pipe.
 */
#pragma once

#include <QObject>

class TestSadovskyTableFile : public QObject
{
    Q_OBJECT

private slots:
    void writesHeaderAndRowsWithCrLf();

    void everyLineEndsWithCrLf();

    void exportThenImportReproducesRows();

    void reads_data();

    void reads();

    void readsTheValues();

    void missingFileIsUnreadable();

    void pipeIsRefusedWithoutWaiting();
};
