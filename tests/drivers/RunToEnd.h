#pragma once
// Running an acquisition thread's work mode to its end in a test.

#include "acquisition/acqThread.h"

#include <QCoreApplication>
#include <QStringList>

// Runs one work mode to its end, with a bound instead of a hang, and gathers
// the thread's reports as "status|text". The thread's devices and settings
// are the caller's; the reports of this run alone are gathered, so a thread
// may be run again.
inline bool runToEnd(acqThread &thread, int mode, QStringList *reports)
{
    const QMetaObject::Connection gathering = QObject::connect(&thread, &acqThread::statusChange,
        [reports](int status, const QString &text, int) { *reports << QStringLiteral("%1|%2").arg(status).arg(text); });
    thread.startWork(mode);
    const bool ended = thread.wait(60000);
    if (!ended)
        thread.stop();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QObject::disconnect(gathering);
    return ended;
}
