/*
 * Declares a Qt Test case whose private slots QtTest runs one by one as tests; a slot ending in
 * _data fills the table of rows that QtTest then feeds, row by row, to the slot of the same name.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestRvdFormat : public QObject
{
    Q_OBJECT
private slots:
    void writerLaysOutEightChannels();
    void writerSkipsSwitchedOffChannels();
    void writerDerivesLengthsFromChoices_data();
    void writerDerivesLengthsFromChoices();
    void writerWithoutSamplesLeavesNoFile();
    void writerRefusesMissingPathOrSource();
    void headerReaderReadsWhatTheWriterWrote();
    void identification_data();
    void identification();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void samplesBeyondTwoGiBAreRefusedWithTheLimit_data();
    void samplesBeyondTwoGiBAreRefusedWithTheLimit();
    void suffixChoosesTheKind_data();
    void suffixChoosesTheKind();
    void eachKindAnswersEachOperation_data();
    void eachKindAnswersEachOperation();

private:
    /* One temporary folder that every test slot can reach; QTemporaryDir removes it, with its
       contents, when the test object is destroyed. */
    QTemporaryDir dir;
};
