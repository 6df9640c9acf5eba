#pragma once

#include <QString>

#include <functional>

class QObject;

// Where a password may be remembered between runs: the desktop's keyring
// when there is one, nowhere otherwise. Never a file of our own.
class PasswordStore
{
public:
    virtual ~PasswordStore() = default;
    // Calls `found` (in the context of `receiver`) with the remembered
    // password of `userName`, later or never.
    virtual void recall(const QString &userName, QObject *receiver, std::function<void(const QString &)> found) = 0;
    virtual void remember(const QString &userName, const QString &password) = 0;
};
