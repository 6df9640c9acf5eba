#pragma once

#include <QString>

class QWidget;

// Asks the user for an existing folder; the empty text when cancelled.
class FolderChooser
{
public:
    virtual ~FolderChooser() = default;
    virtual QString chooseFolder(QWidget *parent, const QString &title, const QString &start) = 0;
};
