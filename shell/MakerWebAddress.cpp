#include "MakerWebAddress.h"

#include <QSettings>

namespace {
const char defaultAddress[] = "https://www.korvel.example/";
}

QUrl makerWebAddress()
{
    const QSettings settings(QStringLiteral("Korvel"), QStringLiteral("Brantel"));
    const QUrl address(
        settings.value(QStringLiteral("maker/webAddress"), QString::fromLatin1(defaultAddress)).toString(),
        QUrl::StrictMode);
    // A setting must not turn the logo into a launcher for local files or programs.
    if (!address.isValid() || address.scheme() != QLatin1String("https") || address.host().isEmpty())
        return QUrl(QString::fromLatin1(defaultAddress));
    return address;
}
