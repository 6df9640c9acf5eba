/*
 * Declares the text-export test slots, which share one temporary folder for their whole run, and a
 * path helper that places file names inside it.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestTxtExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tenChannelsFourPerFile();
    void fileNames_data();
    void fileNames();
    void subRangeAndFormats();
    void limitTo4096Rows();
    void singleRowLayout();
    void channelWithoutSamples();
    void failures_data();
    void failures();

    void sensitivityZeroRefusesTheExport();
    void nonFiniteValuesAreNotWritten();

private:
    QString path(const QString &name) const;
    QTemporaryDir dir;
};
