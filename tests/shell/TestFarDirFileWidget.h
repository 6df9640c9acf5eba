/*
 * Declares a Qt Test object whose private slots run in declaration order, each _data slot feeding
 * rows to its namesake; a temporary folder lives with the object, and two static helpers give
 * example names and step a widget back or forth.
 */
#pragma once

#include "FarDirFileWidget.h"
#include <QObject>
#include <QTemporaryDir>

class TestFarDirFileWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    static const QStringList exampleNames();
    static QStringList walk(FarDirFileWidget &widget, int steps, bool forward);

private slots:
    void groupsNumbersAndFilesInTreeOrder();
    void namesAreGroupedOrDropped_data();
    void namesAreGroupedOrDropped();
    void handOffBytesRead_data();
    void handOffBytesRead();
    void nothingListedLeavesTheTreeEmpty_data();
    void nothingListedLeavesTheTreeEmpty();
    void singleFileStaysCurrent();
    void doubleClickMakesALeafCurrent();
    void sizeColumnInKilobytes_data();
    void sizeColumnInKilobytes();
    void formSettings();
};
