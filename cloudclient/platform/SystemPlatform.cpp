/*
 * Implements the real platform services over Qt widgets, the C library and, when the build has it,
 * QtKeychain. The keyring jobs run asynchronously and delete themselves; without keychain support
 * both store methods do nothing.
 */
#include "SystemPlatform.h"

#include <QFileDialog>
#include <QMessageBox>

#ifdef TARVEX_HAVE_KEYCHAIN
#include <qt5keychain/keychain.h>
#endif

#include <cstdio>
#include <cstdlib>

namespace {
const QString kKeyringService = QStringLiteral("Tarvex");
}

void SystemProcessEnder::endProcess(int exitCode)
{
    // At once, as Brantel expects: files are closed by the time this is
    // called, and no window is torn down first.
    std::fflush(nullptr);
    // _Exit skips atexit handlers and static destructors, so the stdio flush before it is all that
    // reaches open streams.
    std::_Exit(exitCode);
}

QString DialogFolderChooser::chooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(
        parent, title, start, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void MessageBoxWarning::warn(const QString &title, const QString &text)
{
    QMessageBox::warning(nullptr, title, text, QMessageBox::Yes);
}

#ifdef TARVEX_HAVE_KEYCHAIN
void KeyringPasswordStore::recall(
    const QString &userName, QObject *receiver, std::function<void(const QString &)> found)
{
    auto *job = new QKeychain::ReadPasswordJob(kKeyringService);
    job->setAutoDelete(true);
    // With the insecure fallback off, the password is kept only in a keyring.
    job->setInsecureFallback(false);
    job->setKey(userName);
    // With receiver as the context, the callback is dropped once the receiver is gone; after any
    // error, found is not called.
    QObject::connect(job, &QKeychain::Job::finished, receiver, [job, found](QKeychain::Job *) {
        if (job->error() == QKeychain::NoError)
            found(job->textData());
    });
    job->start();
}

void KeyringPasswordStore::remember(const QString &userName, const QString &password)
{
    auto *job = new QKeychain::WritePasswordJob(kKeyringService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(userName);
    job->setTextData(password);
    job->start();
}
#else
void KeyringPasswordStore::recall(const QString &, QObject *, std::function<void(const QString &)>) { }

void KeyringPasswordStore::remember(const QString &, const QString &) { }
#endif
