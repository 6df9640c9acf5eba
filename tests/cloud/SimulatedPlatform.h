/*
 * Test doubles for the client's platform hooks. Each records what the client asked for (exit
 * codes, folder-dialog titles, warnings, stored passwords) in a public field, and answers from
 * fields the tests set and clear.
 */
#pragma once

#include "FolderChooser.h"
#include "PasswordStore.h"
#include "ProcessEnder.h"
#include "WarningNotice.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

// Records the exit code instead of ending the test program.
struct RecordingEnder : ProcessEnder
{
    QList<int> codes;
    void endProcess(int exitCode) override { codes.append(exitCode); }
};

struct FixedFolderChooser : FolderChooser
{
    QString answer;
    QString lastTitle;
    QString chooseFolder(QWidget *, const QString &title, const QString &) override
    {
        lastTitle = title;
        return answer;
    }
};

struct RecordingWarning : WarningNotice
{
    QList<QPair<QString, QString>> shown;
    void warn(const QString &title, const QString &text) override { shown.append({ title, text }); }
};

struct MemoryPasswordStore : PasswordStore
{
    QHash<QString, QString> passwords;
    // It answers only when a password is stored. For an unknown user the callback is never called,
    // which is how an empty keyring behaves.
    void recall(const QString &userName, QObject *, std::function<void(const QString &)> found) override
    {
        if (passwords.contains(userName))
            found(passwords.value(userName));
    }
    void remember(const QString &userName, const QString &password) override { passwords.insert(userName, password); }
};
