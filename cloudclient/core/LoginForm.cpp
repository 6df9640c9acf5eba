/*
 * Joins user name, password and token, each percent-encoded, into one form body in that order.
 */
#include "LoginForm.h"

#include <QUrl>

QByteArray loginFormBody(const QString &userName, const QString &password, const QString &token)
{
    return "username=" + QUrl::toPercentEncoding(userName) + "&password=" + QUrl::toPercentEncoding(password)
        + "&csrf_token=" + QUrl::toPercentEncoding(token);
}
