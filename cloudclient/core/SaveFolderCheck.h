#pragma once

#include <QString>

// Whether the save folder takes a file, found out before any transfer: a
// read-only or full folder would otherwise fail every row after its
// download, with nothing to say that the folder is the cause.
namespace SaveFolderCheck {

// Makes a small file of a name of its own in `folder`, writes a byte into
// it and removes it again. Empty when that worked; otherwise the system's
// reason (such as "Read-only file system" or "No space left on device").
QString whyNotWritable(const QString &folder);

} // namespace SaveFolderCheck
