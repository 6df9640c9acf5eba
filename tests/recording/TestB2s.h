#pragma once

#include "FileTool.h"
#include <QObject>
#include <QTemporaryDir>

class TestB2s : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void twoChannelHeader();
    void oneChannelHeader();
    void rateCodes_data();
    void rateCodes();
    void rangeCodes_data();
    void rangeCodes();
    void refusedFiles_data();
    void refusedFiles();
    void neverWritten();

private:
    // Reads bytes as a .b2s file; the tool's header image, offset and size result.
    int read(const QByteArray &bytes, FileTool &tool, const QString &name = QStringLiteral("rec.b2s"));
    QTemporaryDir dir;
};
