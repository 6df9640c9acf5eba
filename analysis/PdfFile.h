#pragma once
// Writes a PDF file aside and moves it into place only when it is whole: a
// failure leaves neither a broken file nor a spoiled earlier one, and its
// cause can be told. The PDF writer itself keeps no errno; the file it
// writes into does.

#include <QString>

#include <functional>

class QPdfWriter;

namespace PdfFile {

// paint draws the pages on the writer and says whether it could. False when
// the file was not written, with the reason in the language installed now.
bool write(const QString &path, int resolution, const std::function<bool(QPdfWriter *)> &paint, QString *reason);

} // namespace PdfFile
