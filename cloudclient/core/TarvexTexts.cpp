/*
 * Returns each text the user sees, in Chinese or in English, chosen by the flag that each function
 * receives. Most are fixed strings; the rest fill their placeholders from their arguments. The two
 * download summaries share one private builder for the list of failed files and their reasons, so
 * both word that list alike.
 */
#include "TarvexTexts.h"

namespace TarvexTexts {

QString connecting(bool isChinese)
{
    return isChinese ? QStringLiteral("正在连接服务器！") : QStringLiteral("Connecting to the server");
}

QString communicationError(bool isChinese)
{
    return isChinese ? QStringLiteral("通信错误，请重新登陆")
                     : QStringLiteral("communication Error, please login again ");
}

QString wrongLogin(bool isChinese)
{
    return isChinese ? QStringLiteral("账号密码错误")
                     : QStringLiteral("Identity or PassWord Error, please login again ");
}

QString warningTitle(bool isChinese)
{
    return isChinese ? QStringLiteral("警告") : QStringLiteral("warning ");
}

QString selectSavePath(bool isChinese)
{
    return isChinese ? QStringLiteral("请选择保存位置") : QStringLiteral("Please Select SavePath");
}

QString allProjects(bool isChinese)
{
    return isChinese ? QStringLiteral("全部项目") : QStringLiteral("All Project");
}

QStringList tableHeaders(bool isChinese, const QString &unit)
{
    // The two maximum headers are the same in both languages, and only the unit is filled in; the
    // first column header is empty.
    const QString maximum1 = QStringLiteral("Maximum 1(%1)").arg(unit);
    const QString maximum2 = QStringLiteral("Maximum 2(%1)").arg(unit);
    if (isChinese)
        return { QString(), QStringLiteral("文件"), QStringLiteral("项目"), QStringLiteral("日期"), maximum1, maximum2,
            QStringLiteral("大小") };
    return { QString(), QStringLiteral("File"), QStringLiteral("Project"), QStringLiteral("Date"), maximum1, maximum2,
        QStringLiteral("Size") };
}

QString downloadFailedBecause(bool isChinese, const QString &reason)
{
    return isChinese ? QStringLiteral("下载失败：%1").arg(reason) : QStringLiteral("Download failed: %1").arg(reason);
}

QString saveFolderNotWritable(bool isChinese, const QString &folder, const QString &reason)
{
    // The two-argument arg fills both markers in one pass, so a folder name holding "%2" is not
    // filled again with the reason.
    return isChinese ? QStringLiteral("无法在保存位置 %1 中写入文件：%2").arg(folder, reason)
                     : QStringLiteral("Cannot write files into the save folder %1: %2").arg(folder, reason);
}

QString saveFolderNotHandedOn(bool isChinese, const QString &folder)
{
    // Only the folder is filled in; the long English sentence is split over two literals that the
    // compiler joins.
    return isChinese
        ? QStringLiteral("保存位置 %1 的名称中含有换行符，Brantel 无法得知下载的文件在哪里。请选择其他位置。")
              .arg(folder)
        : QStringLiteral("The name of the save folder %1 holds a line break, so Brantel could not be told "
                         "where the downloads are. Please choose another folder.")
              .arg(folder);
}

namespace {
// The failed files, named or counted, and why they failed, named or counted.
QString failedFileList(
    bool isChinese, const QStringList &names, int others, const QStringList &reasons, int otherReasons)
{
    // An English example: names a and b, others 3, reasons timeout and otherReasons 1 give "a, b
    // and 3 more (timeout; and 1 more reason)".
    QString list = names.join(QStringLiteral(", "));
    if (others > 0)
        list += isChinese ? QStringLiteral("，另有 %1 个文件").arg(others) : QStringLiteral(" and %1 more").arg(others);
    QStringList said = reasons;
    if (otherReasons > 0) {
        if (isChinese)
            said.append(QStringLiteral("另有 %1 种原因").arg(otherReasons));
        else
            said.append(otherReasons == 1 ? QStringLiteral("and 1 more reason")
                                          : QStringLiteral("and %1 more reasons").arg(otherReasons));
    }
    // With no reasons and none counted, the brackets are left out; the Chinese text uses
    // full-width brackets and semicolons.
    if (!said.isEmpty())
        list += isChinese ? QStringLiteral("（%1）").arg(said.join(QStringLiteral("；")))
                          : QStringLiteral(" (%1)").arg(said.join(QStringLiteral("; ")));
    return list;
}
} // namespace

QString someDownloadsFailed(
    bool isChinese, const QStringList &names, int others, const QStringList &reasons, int otherReasons)
{
    const QString list = failedFileList(isChinese, names, others, reasons, otherReasons);
    // Both summaries wrap the same list in different endings: this one offers to go on, and the
    // other says that nothing arrived.
    return isChinese ? QStringLiteral("下载失败：%1。可以继续使用已下载的文件，或取消。").arg(list)
                     : QStringLiteral("Download failed: %1. Go on with the files downloaded, or cancel.").arg(list);
}

QString noFileDownloaded(
    bool isChinese, const QStringList &names, int others, const QStringList &reasons, int otherReasons)
{
    const QString list = failedFileList(isChinese, names, others, reasons, otherReasons);
    return isChinese ? QStringLiteral("下载失败：%1。没有下载到任何文件。").arg(list)
                     : QStringLiteral("Download failed: %1. No file was downloaded.").arg(list);
}

QString failedFileAndReason(bool isChinese, const QString &name, const QString &reason)
{
    // Name and reason go through one arg call, so markers inside a file name stay as they are.
    return isChinese ? QStringLiteral("%1：%2").arg(name, reason) : QStringLiteral("%1: %2").arg(name, reason);
}

QString downloadsWaiting(bool isChinese, int count)
{
    if (isChinese)
        return QStringLiteral("另有 %1 个文件等待下载").arg(count);
    // Only the English text switches between singular and plural, and only for a count of exactly
    // one.
    return count == 1 ? QStringLiteral("1 more file waiting") : QStringLiteral("%1 more files waiting").arg(count);
}

QString rowsLeftOut(bool isChinese, int count)
{
    if (isChinese)
        return QStringLiteral("有 %1 个记录未列出：其文件名无法安全地保存。").arg(count);
    // Here too only a count of one takes the singular; zero and every larger count use the plural
    // sentence.
    return count == 1 ? QStringLiteral("1 recording is left out of the list: its file name cannot be saved safely.")
                      : QStringLiteral("%1 recordings are left out of the list: their file names cannot be saved "
                                       "safely.")
                            .arg(count);
}

QString goOnWithDownloaded(bool isChinese)
{
    return isChinese ? QStringLiteral("继续") : QStringLiteral("Go on");
}

QString handOffNotWritten(bool isChinese, const QString &path, const QString &reason)
{
    // Path and reason are filled in together, for the same reason as in saveFolderNotWritable.
    return isChinese ? QStringLiteral("无法写入 %1：%2，Brantel 将找不到下载的文件。").arg(path, reason)
                     : QStringLiteral("Cannot write %1: %2; Brantel would not find the downloads.").arg(path, reason);
}

} // namespace TarvexTexts
