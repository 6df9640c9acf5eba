#pragma once

#include <QStringList>

class QIODevice;

// The lines of the hand-off file that the cloud client writes and Brantel
// reads ("tarvexdirConfig.txt"): UTF-8, each line without its line end
// ("\r\n" or "\n") and without the blanks at either end. Both sides read it
// through here, so both see the same names.
namespace HandOffLines {

// Every line to the end of the file. A byte order mark at the start of a
// line is that line's first character (a name may begin with one), so what
// the client writes reads back exactly; the client writes none of its own.
QStringList read(QIODevice &file);

// Lines 1 and 2 are the login's; line 3 is the save folder.
QString folder(const QStringList &lines);
// The file names: the lines after the folder, up to the first empty one.
QStringList fileNames(const QStringList &lines);

} // namespace HandOffLines
