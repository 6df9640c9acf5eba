#include "DownloadFailure.h"

#include "OneLineName.h"

#include <QLocale>

namespace {
// Byte counts with thousands grouped ("50,762"), the same in both builds.
QString byteCount(qint64 bytes)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(bytes);
}

QString networkReason(bool isChinese, QNetworkReply::NetworkError error, const QString &errorText)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return isChinese ? QStringLiteral("连接被拒绝") : QStringLiteral("connection refused");
    case QNetworkReply::HostNotFoundError:
        return isChinese ? QStringLiteral("找不到服务器") : QStringLiteral("the server was not found");
    case QNetworkReply::RemoteHostClosedError:
        return isChinese ? QStringLiteral("服务器断开了连接") : QStringLiteral("the server closed the connection");
    case QNetworkReply::TimeoutError:
        return isChinese ? QStringLiteral("服务器没有及时应答") : QStringLiteral("the server did not answer in time");
    default:
        // Qt's own words; the Chinese build has Qt's catalogue for them.
        return errorText;
    }
}

// Outside words cut to kMaxWordsShown characters, the last of them an
// ellipsis; a character outside the Basic Multilingual Plane (two code
// units) stays whole or goes whole.
QString shownWords(const QString &words)
{
    if (words.size() <= DownloadFailure::kMaxWordsShown)
        return words;
    int kept = DownloadFailure::kMaxWordsShown - 1;
    if (words.at(kept - 1).isHighSurrogate())
        --kept;
    return words.left(kept) + QChar(0x2026);
}
} // namespace

DownloadFailure DownloadFailure::refusedName()
{
    DownloadFailure failure;
    failure.what = Kind::RefusedName;
    return failure;
}

DownloadFailure DownloadFailure::notWritten(const QString &systemReason)
{
    DownloadFailure failure;
    failure.what = Kind::NotWritten;
    failure.text = systemReason;
    return failure;
}

DownloadFailure DownloadFailure::httpStatus(int status, const QString &reasonPhrase)
{
    DownloadFailure failure;
    failure.what = Kind::HttpStatus;
    failure.number = status;
    // The server's words go into one line of the window, shown as a name
    // from the service is: no control character steers the line.
    failure.text = oneLineName(reasonPhrase.simplified());
    return failure;
}

DownloadFailure DownloadFailure::network(QNetworkReply::NetworkError error, const QString &errorText)
{
    DownloadFailure failure;
    failure.what = Kind::Network;
    failure.number = int(error);
    // Qt's words may carry the address, whose name came from the service:
    // it is shown as such a name is, so it cannot steer the line either.
    failure.text = oneLineName(errorText);
    return failure;
}

DownloadFailure DownloadFailure::notHttp()
{
    DownloadFailure failure;
    failure.what = Kind::NotHttp;
    return failure;
}

DownloadFailure DownloadFailure::wrongLength(qint64 received, qint64 announced)
{
    DownloadFailure failure;
    failure.what = Kind::WrongLength;
    failure.received = received;
    failure.announced = announced;
    return failure;
}

DownloadFailure DownloadFailure::noData()
{
    DownloadFailure failure;
    failure.what = Kind::NoData;
    return failure;
}

DownloadFailure DownloadFailure::webPage()
{
    DownloadFailure failure;
    failure.what = Kind::WebPage;
    return failure;
}

DownloadFailure DownloadFailure::notRecording()
{
    DownloadFailure failure;
    failure.what = Kind::NotRecording;
    return failure;
}

DownloadFailure DownloadFailure::incompleteRecording(qint64 received)
{
    DownloadFailure failure;
    failure.what = Kind::IncompleteRecording;
    failure.received = received;
    return failure;
}

QString DownloadFailure::reason(bool isChinese) const
{
    return said(isChinese, shownWords(text));
}

QString DownloadFailure::wholeReason(bool isChinese) const
{
    return said(isChinese, text);
}

QString DownloadFailure::kindOfReason(bool isChinese) const
{
    switch (what) {
    case Kind::WrongLength:
        if (received < announced)
            return isChinese ? QStringLiteral("文件没有收全") : QStringLiteral("the file ended early");
        return isChinese ? QStringLiteral("文件比服务器所说的长") : QStringLiteral("the file is longer than announced");
    case Kind::IncompleteRecording:
        return isChinese ? QStringLiteral("记录不完整") : QStringLiteral("the recording is incomplete");
    default:
        return reason(isChinese);
    }
}

// `words` stands for the outside words, whole or cut.
QString DownloadFailure::said(bool isChinese, const QString &words) const
{
    switch (what) {
    case Kind::None:
        return QString();
    case Kind::RefusedName:
        // As the remote list says of the rows it leaves out for their names.
        return isChinese ? QStringLiteral("文件名无法安全地保存")
                         : QStringLiteral("the file name cannot be saved safely");
    case Kind::NotWritten:
        return words;
    case Kind::HttpStatus:
        // Status and phrase are the protocol's, the same in every language.
        return words.isEmpty() ? QStringLiteral("HTTP %1").arg(number)
                               : QStringLiteral("HTTP %1 %2").arg(number).arg(words);
    case Kind::Network:
        return networkReason(isChinese, QNetworkReply::NetworkError(number), words);
    case Kind::NotHttp:
        return isChinese ? QStringLiteral("收到的应答不是 HTTP 应答")
                         : QStringLiteral("the answer was not an HTTP answer");
    case Kind::WrongLength:
        if (received < announced)
            return isChinese
                ? QStringLiteral("文件只收到 %1 字节，应有 %2 字节").arg(byteCount(received), byteCount(announced))
                : QStringLiteral("the file ended after %1 of %2 bytes").arg(byteCount(received), byteCount(announced));
        return isChinese ? QStringLiteral("文件有 %1 字节，而不是服务器所说的 %2 字节")
                               .arg(byteCount(received), byteCount(announced))
                         : QStringLiteral("the file has %1 bytes, not the %2 announced")
                               .arg(byteCount(received), byteCount(announced));
    case Kind::NoData:
        return isChinese ? QStringLiteral("服务器没有发送任何数据") : QStringLiteral("the server sent no data");
    case Kind::WebPage:
        return isChinese ? QStringLiteral("服务器发来的是网页，不是记录文件")
                         : QStringLiteral("the server sent a web page, not the recording");
    case Kind::NotRecording:
        return isChinese ? QStringLiteral("该文件不是记录文件") : QStringLiteral("the file is not a recording");
    case Kind::IncompleteRecording:
        return isChinese ? QStringLiteral("记录不完整（只有 %1 字节）").arg(byteCount(received))
                         : QStringLiteral("the recording is incomplete (only %1 bytes)").arg(byteCount(received));
    }
    return QString();
}
