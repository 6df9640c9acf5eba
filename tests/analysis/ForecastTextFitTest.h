/*
 * Qt test object whose Chinese and English slots share one private check, and which owns a
 * translator through a unique pointer.
 */
#pragma once

#include <QObject>

#include <memory>

class QTranslator;

class ForecastTextFitTest : public QObject
{
    Q_OBJECT
public:
    ForecastTextFitTest();
    ~ForecastTextFitTest() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void chineseTextsFit();
    void englishTextsFit();

private:
    void fitAndCheck();
    std::unique_ptr<QTranslator> english;
};
