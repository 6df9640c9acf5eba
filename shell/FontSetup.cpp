/*
 * Finds which of the preferred CJK families are installed and registers them, best first, as
 * substitutes for each listed Windows family name. With none installed, nothing is registered.
 */
#include "FontSetup.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {
// Installed CJK families, best first.
const char *const cjkFamilies[] = { "WenQuanYi Micro Hei", "WenQuanYi Zen Hei", "Noto Sans CJK SC", "Noto Sans SC",
    "Source Han Sans SC", "AR PL UMing CN" };
const char *const windowsFamilies[] = { "微软雅黑", "Microsoft YaHei", "SimSun", "宋体", "Adobe Arabic" };
} // namespace

void installFontSubstitutions()
{
    // The installed names are matched without regard to case.
    const QStringList installed = QFontDatabase().families();
    QStringList substitutes;
    for (const char *family : cjkFamilies) {
        if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive))
            substitutes << QString::fromUtf8(family);
    }
    if (substitutes.isEmpty())
        return;
    for (const char *family : windowsFamilies)
        QFont::insertSubstitutions(QString::fromUtf8(family), substitutes);
}
