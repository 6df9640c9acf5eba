#ifndef CLOUDTESTS_H
#define CLOUDTESTS_H

#include <QObject>
#include <QString>
#include <QStringList>

// The cloud hand-off tests: the remote-file tree and the main window's road.
QObject *newFarDirFileWidgetTest();
QObject *newCloudHandOffTest();
QObject *newCloudReturnTest();

namespace CloudTestFiles {
// The hand-off file in the (test) Documents folder, written as the client
// writes it: every line ended by "\r\n".
QString writeSharedFile(const QStringList &lines);
}

#endif
