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
    // A first start of LibreOffice builds its profile, which takes a while.
    static constexpr int kDefaultTimeoutMs = 180000;

    // program: the LibreOffice executable; empty means search the path.
    // timeoutMs: how long one conversion may take before it is ended.
    explicit LibreOfficeConverter(const QString &program = QString(), int timeoutMs = kDefaultTimeoutMs);

    static QString findProgram();

    bool isAvailable() const override;
    bool convert(const QString &odtPath, const QString &format, const QString &outputFolder, QString *error) override;

private:
    static QString profileFolder(std::unique_ptr<QTemporaryDir> *spare);
    QString program() const;

    QString givenProgram;
    int timeoutMs;
};
