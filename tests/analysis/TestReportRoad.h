#pragma once
// The report command end to end: a recording written by our own writer is
// opened in the main window, the report button is pressed and the three
// dialogs are driven as a user would.

#include <QObject>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

class MyMainWindow;
class FileChooser;
class InstalledSides;

class TestReportRoad : public QObject
{
    Q_OBJECT

public:
    TestReportRoad();
    ~TestReportRoad() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportFromTheButton();
    void reportInEnglish();
    void cancelledSettingsEndTheCommand();

private:
    QStringList runReport(const QVector<int> &untick, QString *pdfPath, int *pictures);

    QTemporaryDir work;
    QTranslator windowTranslator;
    std::unique_ptr<FileChooser> scriptedChooser;
    std::unique_ptr<InstalledSides> sides;
    std::unique_ptr<MyMainWindow> window;
};
