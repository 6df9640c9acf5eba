#pragma once

#include <QNetworkReply>
#include <QString>
#include <QtGlobal>

// Why a download failed, kept as what happened (with its numbers) so that
// the row and the closing sentence can say it in the build's language.
//
// Words that come from elsewhere (the server's status phrase, Qt's text for
// a network error, the system's for a write) have no bound of their own: the
// row and the sentence say them cut to a length that every standard status
// phrase keeps whole, and only the whole reason holds them as they came.
class DownloadFailure
{
public:
    enum class Kind {
        None,
        RefusedName, // a name that could lead out of the save folder
        NotWritten, // the save folder took no more (the system's reason)
        HttpStatus, // the server answered with an error status
        Network, // the connection failed: refused, host not found, ...
        NotHttp, // an answer with neither an HTTP status nor an error
        WrongLength, // fewer (or more) bytes than the server announced
        NoData, // the body was empty
        WebPage, // a web page came instead of the recording
        NotRecording, // some other file that is no recording
        IncompleteRecording, // a recording that lacks samples its header counts
    };

    // The most characters of outside words that the row and the sentence say.
    static constexpr int kMaxWordsShown = 80;

    DownloadFailure() = default;

    static DownloadFailure refusedName();
    static DownloadFailure notWritten(const QString &systemReason);
    static DownloadFailure httpStatus(int status, const QString &reasonPhrase);
    // `errorText` is Qt's own description, said for the errors not named here.
    static DownloadFailure network(QNetworkReply::NetworkError error, const QString &errorText);
    static DownloadFailure notHttp();
    static DownloadFailure wrongLength(qint64 received, qint64 announced);
    static DownloadFailure noData();
    static DownloadFailure webPage();
    static DownloadFailure notRecording();
    static DownloadFailure incompleteRecording(qint64 received);

    Kind kind() const { return what; }
    bool isFailure() const { return what != Kind::None; }
    // The reason in the build's language, as the file's row says it, with
    // that file's byte counts; empty when there was no failure.
    QString reason(bool isChinese) const;
    // The same with the outside words whole, for a tooltip.
    QString wholeReason(bool isChinese) const;
    // The kind of reason without one file's byte counts, so that files that
    // failed alike share one reason where the failures are summed up.
    QString kindOfReason(bool isChinese) const;

private:
    QString said(bool isChinese, const QString &words) const;

    Kind what = Kind::None;
    QString text; // the system's or the server's words
    int number = 0; // status code or network error
    qint64 received = 0;
    qint64 announced = 0;
};
