#pragma once
// The channel pictures of a report: curves, units, sizes and picture files.

#include <QObject>

class TestReportPictures : public QObject
{
    Q_OBJECT

private slots:
    void curveUnitsAndNames_data();
    void curveUnitsAndNames();
    void silentLevelNeverBoundsTheAxis();
    void onePicturePerChosenChannel();
    void everyPictureHasTheRedFrame();
    void emptyListGivesNoPicture();
    void escapeStopsDrawing();
    void picturesAreJpegFiles();
    void withoutJpegWriterPicturesArePngAndSaidOnce();
    void unwritablePicturesAreSaid();
};
