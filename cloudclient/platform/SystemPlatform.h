/*
 * Declares the real platform services, one concrete class for each abstract service, which
 * ClientPlatform uses unless a test installs others.
 */
#pragma once

#include "FolderChooser.h"
#include "PasswordStore.h"
#include "ProcessEnder.h"
#include "WarningNotice.h"

class SystemProcessEnder : public ProcessEnder
{
public:
    // Does not return: the process ends inside this call.
    void endProcess(int exitCode) override;
};

class DialogFolderChooser : public FolderChooser
{
public:
    QString chooseFolder(QWidget *parent, const QString &title, const QString &start) override;
};

class MessageBoxWarning : public WarningNotice
{
public:
    void warn(const QString &title, const QString &text) override;
};

// The desktop keyring through QtKeychain; without it, nothing is remembered.
class KeyringPasswordStore : public PasswordStore
{
public:
    void recall(const QString &userName, QObject *receiver, std::function<void(const QString &)> found) override;
    void remember(const QString &userName, const QString &password) override;
};
