#pragma once

#include <QUrl>

// The maker's web site that the title bar's logo opens. It is a setting
// ("maker/webAddress" in the program's settings file) so that it can change
// without a new build; only https addresses are opened.
QUrl makerWebAddress();
