#pragma once

#include <QByteArray>
#include <QString>

// The body of the login form post, each value percent-encoded so that a
// password holding "&", "=", "+" or "%" reaches the service unchanged.
QByteArray loginFormBody(const QString &userName, const QString &password, const QString &token);
