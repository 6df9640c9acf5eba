#pragma once
// A converter that writes a marker file in place of a real conversion and
// remembers what it was asked, or refuses.

#include "platform/DocumentConverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class FakeConverter : public DocumentConverter
{
public:
    bool available = true;
    bool succeed = true;
    QStringList formats;
    QByteArray inputHead;

    bool isAvailable() const override { return available; }
    bool convert(const QString &odtPath, const QString &format, const QString &outputFolder, QString *error) override
    {
        formats << format;
        QFile input(odtPath);
        if (input.open(QIODevice::ReadOnly))
            inputHead = input.read(2);
        if (!succeed) {
            *error = QStringLiteral("refused");
            return false;
        }
        QFile output(QDir(outputFolder).filePath(QFileInfo(odtPath).completeBaseName() + '.' + format));
        return output.open(QIODevice::WriteOnly) && output.write("converted:" + format.toLatin1()) > 0;
    }
};
