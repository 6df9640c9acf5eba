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
    const QString maximum1 = QStringLiteral("Maximum 1(%1)").arg(unit);
    const QString maximum2 = QStringLiteral("Maximum 2(%1)").arg(unit);
    if (isChinese)
        return {QString(), QStringLiteral("文件"), QStringLiteral("项目"), QStringLiteral("日期"),
                maximum1, maximum2, QStringLiteral("大小")};
    return {QString(), QStringLiteral("File"), QStringLiteral("Project"), QStringLiteral("Date"),
            maximum1, maximum2, QStringLiteral("Size")};
}

QString downloadFailed(bool isChinese)
{
    return isChinese ? QStringLiteral("下载失败") : QStringLiteral("Download failed");
}

} // namespace TarvexTexts
