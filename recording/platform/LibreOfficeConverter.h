#pragma once
// Converts with an installed LibreOffice ("soffice" on the search path),
// run headless in a profile of its own (in the program's cache folder) so
// that it neither waits for nor disturbs a LibreOffice the user has open.
// The program is started with an argument list, never through a shell.

#include "platform/DocumentConverter.h"

#include <memory>

class QTemporaryDir;

class LibreOfficeConverter : public DocumentConverter
{
public:
    // program: the LibreOffice executable; empty means search the path.
    explicit LibreOfficeConverter(const QString &program = QString());

    static QString findProgram();

    bool isAvailable() const override;
    bool convert(const QString &odtPath, const QString &format, const QString &outputFolder, QString *error) override;

private:
    static QString profileFolder(std::unique_ptr<QTemporaryDir> *spare);
    QString program() const;

    QString givenProgram;
};
