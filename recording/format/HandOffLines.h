#pragma once

#include <QStringList>

class QIODevice;

// The lines of the hand-off file that the cloud client writes and Brantel
// reads ("tarvexdirConfig.txt"): UTF-8, each line without its line end
// ("\r\n" or "\n") and without the blanks at either end. Both sides read it
// through here, so both see the same names.
namespace HandOffLines {

// Every line to the end of the file. A byte order mark that opens the file
// is the file's, not its first line's; one at the start of any later line
// is the first character of that line (a name may begin with one).
QStringList read(QIODevice &file);

} // namespace HandOffLines
