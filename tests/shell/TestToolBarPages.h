/*
 * Test class for the tool-bar page widgets and DoubleToolButton, with a data-driven check of which
 * half an index selects.
 */
#pragma once

#include <QObject>

class TestToolBarPages : public QObject
{
    Q_OBJECT

private slots:
    void doubleButtonIndexSelectsAHalf_data();

    void doubleButtonIndexSelectsAHalf();

    void doubleButtonNamesAndPopup();

    void olderPageButtonsAreRenamed();

    void devicePagesFinishTheirDoubleButtons();

    void viewPagesHideWhatTheyDoNotOffer();

    void ribbonPagesCarryTheFormTexts();
};
