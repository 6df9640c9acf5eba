#pragma once

#include <QString>
#include <QStringList>

namespace CloudTestFiles {
// The hand-off file in the (test) Documents folder, written as the client
// writes it: every line ended by "\r\n".
QString writeSharedFile(const QStringList &lines);
} // namespace CloudTestFiles
