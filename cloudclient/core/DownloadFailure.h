#pragma once

#include <QNetworkReply>
#include <QString>
#include <QtGlobal>

// Why a download failed, kept as what happened (with its numbers) so that
// the row and the closing sentence can say it in the build's language.
class DownloadFailure
{
public:
    enum class Kind {
        None,
        Unknown,
        NotWritten, // the save folder took no more (the system's reason)
        HttpStatus, // the server answered with an error status
        Network, // the connection failed: refused, host not found, ...
        WrongLength, // fewer (or more) bytes than the server announced
        NoData, // the body was empty
        WebPage, // a web page came instead of the recording
        NotRecording, // some other file that is no recording
        IncompleteRecording, // a recording that lacks samples its header counts
    };

    DownloadFailure() = default;

    static DownloadFailure unknown();
    static DownloadFailure notWritten(const QString &systemReason);
    static DownloadFailure httpStatus(int status, const QString &reasonPhrase);
    // `errorText` is Qt's own description, said for the errors not named here.
    static DownloadFailure network(QNetworkReply::NetworkError error, const QString &errorText);
    static DownloadFailure wrongLength(qint64 received, qint64 announced);
    static DownloadFailure noData();
    static DownloadFailure webPage();
    static DownloadFailure notRecording();
    static DownloadFailure incompleteRecording(qint64 received);

    Kind kind() const { return what; }
    bool isFailure() const { return what != Kind::None; }
    // The reason in the build's language; empty when nothing is known.
    QString reason(bool isChinese) const;

private:
    Kind what = Kind::None;
    QString text; // the system's or the server's words
    int number = 0; // status code or network error
    qint64 received = 0;
    qint64 announced = 0;
};
