#pragma once
// Turns an OpenDocument text into another word-processor format (doc,
// docx). The program's side is LibreOfficeConverter; tests put their own.

#include <QString>

class DocumentConverter
{
public:
    virtual ~DocumentConverter() = default;

    // Whether a conversion can be started at all.
    virtual bool isAvailable() const = 0;
    // Writes outputFolder/<base name of odtPath>.<format>; false with *error
    // set when no such file came out.
    virtual bool convert(const QString &odtPath, const QString &format, const QString &outputFolder, QString *error)
        = 0;
};
