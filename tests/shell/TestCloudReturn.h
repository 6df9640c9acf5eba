/*
 * Qt Test case whose initTestCase must run first: it makes the temporary work folder, records the
 * previous current directory and fills the downloads folder that the test slots read back.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

class MyMainWindow;

class TestCloudReturn : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir workDir;
    QString downloads;
    QString previousDir;
    QTranslator translator;
    QStringList sharedLines(const QStringList &names) const;
    void returnWithCode10(MyMainWindow &window);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void downloadedNamesAreOpenedAsTheyAre();
    void returnDuringReadOpensAfterIt();
    void folderEndingInABlankIsOpenedThere();
};
