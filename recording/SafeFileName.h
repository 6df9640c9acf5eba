#pragma once

#include <QString>

// A name that came from outside (an instrument's model text, a device name)
// made fit to be one folder or file name: separators ("/", "\\"), the parent
// reference "..", and control characters become "_", so the name can never
// leave the folder it is put in. An empty name, or one that is only ".",
// becomes "device".
QString safeFileName(const QString &name);
