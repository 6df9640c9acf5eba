#pragma once

#include <QObject>

// The recording sources get their dialogs from the instruments' factory.
class TestSourceDialogs : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void fileSourceGetsInstrumentDialogs();
    void noFactoryMeansNoDialogs();
};
