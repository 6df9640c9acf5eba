/*
 * Declares the Qt Test slots for the resource checks; each slot ending in _data supplies rows to
 * the slot of the same name.
 */
#pragma once

#include <QObject>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void catalogueTranslatesTheListedTexts_data();

    void catalogueTranslatesTheListedTexts();

    void catalogueKeysAreExact();

    void styleSheetParsesCleanly();

    void styleSheetTextIsCutAtNul();

    void everyNamedPictureLoads_data();

    void everyNamedPictureLoads();

    void windowButtonPicturesAreSixteenPixels();
};
