#include "PdfFile.h"

#include <WholeFile.h>

#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace {

QString notPainted()
{
    return QCoreApplication::translate("PdfFile", "无法绘制PDF页面");
}

// A file that lives in memory only, under a name that opens it: the printer
// takes a file name, and memory does not fill up the way a disk does.
class MemoryFile
{
public:
    MemoryFile()
        : descriptor(::memfd_create("brantel-print", MFD_CLOEXEC))
    {
        if (descriptor < 0)
            why = qt_error_string(errno);
    }
    ~MemoryFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    bool isValid() const { return descriptor >= 0; }
    QString errorString() const { return why; }
    // Opened by name, it is this file itself, not a copy.
    QString name() const { return QStringLiteral("/proc/self/fd/%1").arg(descriptor); }

    bool read(QByteArray *bytes)
    {
        QFile file;
        if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) && file.seek(0)) {
            *bytes = file.readAll();
            if (file.error() == QFileDevice::NoError)
                return true;
        }
        why = file.errorString();
        return false;
    }

private:
    int descriptor;
    QString why;
};

// What the printer printed, as the bytes of a file; empty with the reason
// when it could not print.
QByteArray printedBytes(QPrinter *printer, const std::function<bool(QPrinter *)> &paint, QString *why)
{
    MemoryFile aside;
    if (!aside.isValid()) {
        *why = aside.errorString();
        return QByteArray();
    }
    const QString chosenName = printer->outputFileName();
    printer->setOutputFileName(aside.name());
    const bool painted = paint(printer);
    printer->setOutputFileName(chosenName);
    QByteArray bytes;
    if (!painted)
        *why = notPainted();
    else if (!aside.read(&bytes))
        *why = aside.errorString();
    return bytes;
}

} // namespace

bool PdfFile::write(
    const QString &path, int resolution, const std::function<bool(QPdfWriter *)> &paint, QString *reason)
{
    WholeFile file(path);
    bool painted = false;
    if (file.open()) {
        // The writer puts the end of the file out when it goes.
        QPdfWriter writer(&file);
        writer.setResolution(resolution);
        painted = paint(&writer);
    }
    // The writer does not look at what its writes return: the file keeps
    // the first failure, and a PDF cut short never reaches the name.
    if (painted && file.commit())
        return true;
    if (reason)
        *reason = file.failure().isEmpty() ? notPainted() : file.failure().text();
    return false;
}

bool PdfFile::print(QPrinter *printer, const std::function<bool(QPrinter *)> &paint, QString *reason)
{
    const QString path = printer->outputFileName();
    QString why;
    const QByteArray bytes = printedBytes(printer, paint, &why);
    TranslatableText failure;
    if (why.isEmpty() && WholeFile::save(path, bytes, &failure))
        return true;
    if (reason)
        *reason = why.isEmpty() ? failure.text() : why;
    return false;
}
