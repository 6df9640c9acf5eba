#pragma once

#include <QStringList>

class QIODevice;

// The lines of the hand-off file that the cloud client writes and Brantel
// reads ("tarvexdirConfig.txt"): UTF-8, each line without its line end
// ("\r\n" or "\n"). Both sides read it through here, so both see the same
// folder and the same names.
namespace HandOffLines {

// Every line to the end of the file, as written but for its line end. A
// byte order mark at the start of a line is that line's first character (a
// name may begin with one), so what the client writes reads back exactly;
// the client writes none of its own.
QStringList read(QIODevice &file);

// Line 1: the user name of the last login, without blanks at either end.
QString userName(const QStringList &lines);
// Line 3: the save folder exactly as written. A folder's name may begin or
// end with a blank: "x " is another folder than "x".
QString folder(const QStringList &lines);
// The file names: the lines after the folder, each without blanks at either
// end, up to the first line that is empty without them.
QStringList fileNames(const QStringList &lines);

} // namespace HandOffLines
