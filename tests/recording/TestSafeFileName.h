/*
 * Declares the data-driven name cases and the folder-containment check for safeFileNamePart.
 */
#pragma once

#include <QObject>

class TestSafeFileName : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void hostileNamesStayInTheirFolder();
};
