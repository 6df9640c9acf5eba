#pragma once
// Writes a PDF file aside and moves it into place only when it is whole: a
// failure leaves neither a broken file nor a spoiled earlier one, and its
// cause can be told. The PDF writer itself keeps no errno; the file it
// writes into does.

#include <QString>

#include <functional>

class QPdfWriter;
class QPrinter;

namespace PdfFile {

// paint draws the pages on the writer and says whether it could. False when
// the file was not written, with the reason in the language installed now.
bool write(const QString &path, int resolution, const std::function<bool(QPdfWriter *)> &paint, QString *reason);

// The same for a printer the print dialog set to print into a file ("Print
// to File (PDF)"), under its output file name, with every setting the
// dialog made (page, margins, range, colour). The printer would write the
// file itself, straight under the name and without looking at what its
// writes return; here it prints into memory, and the bytes reach the name
// whole or not at all.
bool print(QPrinter *printer, const std::function<bool(QPrinter *)> &paint, QString *reason);

} // namespace PdfFile
