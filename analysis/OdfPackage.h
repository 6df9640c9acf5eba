#pragma once
// The members of an OpenDocument package (a zip file) in memory: read from
// the bytes a writer made, changed member by member, and written back with
// "mimetype" first and uncompressed, as the format asks.

#include <QByteArray>
#include <QString>
#include <QVector>

class OdfPackage
{
public:
    // False when bytes are not a zip this class reads (stored or deflated
    // members, no zip64, no encryption).
    bool read(const QByteArray &bytes);
    QByteArray write() const;

    bool contains(const QString &name) const;
    // Empty when there is no such member.
    QByteArray member(const QString &name) const;
    void setMember(const QString &name, const QByteArray &data);

private:
    struct Member
    {
        QString name;
        QByteArray data;
    };
    QVector<Member> members;
};
