#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Records the reports of an acquisition thread as the main window receives
// them: reports of the start operations at once, those of the run queued.
class StatusLog : public QObject
{
    Q_OBJECT
public:
    struct Report
    {
        int status;
        QString text;
        int code;
        bool operator==(const Report &other) const
        {
            return status == other.status && text == other.text && code == other.code;
        }
    };

    QList<Report> reports;

    // Each report as "status|text|code", for comparisons that print well.
    QStringList lines() const
    {
        QStringList out;
        for (const Report &r : reports)
            out << QStringLiteral("%1|%2|%3").arg(r.status).arg(r.text).arg(r.code);
        return out;
    }

    bool contains(int status) const
    {
        for (const Report &r : reports)
            if (r.status == status)
                return true;
        return false;
    }
    int count(int status) const
    {
        int n = 0;
        for (const Report &r : reports)
            n += r.status == status ? 1 : 0;
        return n;
    }

public slots:
    void record(int status, QString text, int code) { reports.append({ status, text, code }); }
};
