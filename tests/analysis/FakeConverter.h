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
    QByteArray output; // what the converted file holds; a marker when empty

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
        QFile converted(QDir(outputFolder).filePath(QFileInfo(odtPath).completeBaseName() + '.' + format));
        const QByteArray bytes = output.isEmpty() ? "converted:" + format.toLatin1() : output;
        return converted.open(QIODevice::WriteOnly) && converted.write(bytes) == bytes.size();
    }
};
