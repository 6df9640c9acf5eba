#pragma once

#include <QString>

// A modal warning with the single button Yes.
class WarningNotice
{
public:
    virtual ~WarningNotice() = default;
    virtual void warn(const QString &title, const QString &text) = 0;
};
