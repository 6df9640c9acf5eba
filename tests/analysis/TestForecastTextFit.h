/*
 * Qt test fixture whose Chinese and English slots share one fitting check; the English case uses a
 * translator the fixture owns.
 */
#pragma once

#include <QObject>

#include <memory>

class QTranslator;

class TestForecastTextFit : public QObject
{
    Q_OBJECT
public:
    TestForecastTextFit();
    ~TestForecastTextFit() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void chineseTextsFit();
    void englishTextsFit();

private:
    void fitAndCheck();
    std::unique_ptr<QTranslator> english;
};
