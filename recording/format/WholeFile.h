#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "TranslatableText.h"

// A file written aside, beside its final name, and put under that name only
// when every byte of it is on the disk: a full disk, a read-only folder or a
// failed write leaves no file under the name (an earlier file of that name
// stays as it was) and no file aside. QSaveFile is not enough for this: a
// short write (the disk filled up mid-way) sets no error in it, so it
// commits what fitted and says "Unknown error" at best. Here every write()
// of the system is checked, the file is fsync'd before the rename, and the
// first failure keeps the system's own reason (errno's text, such as "No
// space left on device"), which reads the same in either language.
//
// A device, so that a writer that streams (a PDF writer, an image writer, a
// text stream) writes into it directly; writes after a failure are refused.
// A name that stands for a device or a pipe is written into directly. Free
// of widgets; one object serves one file.
class WholeFile : public QIODevice
{
public:
    // Who may read the file once it is written.
    enum class Access {
        // As the file it replaces (its mode kept, a link written through, a
        // device or a pipe written into), or as the umask makes a new one.
        AsBefore,
        // Its owner alone from the first byte on, whatever stood under the
        // name before (a link, a pipe, a file of looser mode is replaced by
        // the new file): for a program's own file that holds what is the
        // user's alone.
        OwnerOnly,
    };

    explicit WholeFile(const QString &path, Access access = Access::AsBefore);
    // Removes the aside file when it was not committed.
    ~WholeFile() override;

    // Creates the aside file. Only writing is offered.
    bool open(OpenMode mode = WriteOnly) override;
    // Puts the file under its name; false with the reason when any step of
    // the writing failed. The device is closed afterwards either way.
    bool commit();
    // Drops what was written (also what close() does before commit()).
    void close() override;
    bool isSequential() const override { return true; }

    // Why the file could not be written; empty while nothing failed.
    TranslatableText failure() const { return reason; }
    // The system's error number (errno) of the first failure, 0 while
    // nothing failed: for a caller that says the reason in words of its own.
    int systemError() const { return errorNumber; }

    // The whole road for bytes already in memory.
    static bool save(const QString &path, const QByteArray &bytes, TranslatableText *failure = nullptr);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool openAside(const QString &asideName);
    bool openSpecial();
    bool writeOut(const char *data, qint64 size);
    bool flushBuffer();
    bool fail(int error);
    void discard();

    Access accessRule;
    QString finalPath;
    QByteArray asidePath; // in the file system's encoding
    int descriptor = -1;
    QByteArray buffer;
    TranslatableText reason;
    int errorNumber = 0;
    bool failed = false;
};
