#pragma once

#include <QString>

// The outcome of the last operation of a record-file tool: what kind of
// failure it was and a text that a window can show the user. The integer
// results of the tool stay as they are; this keeps the reason beside them.
class FileStatus
{
public:
    enum class Kind {
        Ok,
        CannotOpen, // the file cannot be opened or read
        UnknownKind, // no reader or writer handles the file's suffix
        NotRecognised, // the file is not a recording of its kind
        Damaged, // header fields or sizes do not fit the file
        CannotConvert, // the samples cannot be turned into values
        CannotWrite // the file cannot be written
    };

    FileStatus() = default;
    static FileStatus failure(Kind kind, const QString &message);

    bool isOk() const { return statusKind == Kind::Ok; }
    Kind kind() const { return statusKind; }
    QString message() const { return messageText; }

private:
    Kind statusKind = Kind::Ok;
    QString messageText;
};
