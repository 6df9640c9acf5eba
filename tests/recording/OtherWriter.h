#pragma once
// Another program writing into the same folder at the same moment as this
// one. While an OtherWriter is held on a folder, every file this program
// asks to create there exclusively (O_CREAT | O_EXCL) has just been made by
// the other program: the create fails with EEXIST, as it does when the two
// race for a name, and the other program's file stays there for the test to
// look at.
//
// It sees the open() calls of the code linked into the test program, which
// is linked with --wrap=open; Qt's own libraries are not affected. One at a
// time.

#include <QByteArray>
#include <QList>
#include <QString>

class OtherWriter
{
public:
    explicit OtherWriter(const QString &folder);
    ~OtherWriter();
    OtherWriter(const OtherWriter &) = delete;
    OtherWriter &operator=(const OtherWriter &) = delete;

    // What the other program writes into each of its files.
    static QByteArray content() { return QByteArrayLiteral("the other program's file"); }
    // The files it made, in the order this program asked for them.
    QList<QByteArray> files() const;
};
