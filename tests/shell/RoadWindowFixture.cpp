#include "RoadWindowFixture.h"

#include <QAbstractItemModel>
#include <QToolButton>
#include <QtTest>

#include "EigenValueModel.h"
#include "EigenValueWidget.h"
#include "MyMainWindow.h"
#include "ToolbarFilenew.h"

RoadWindowFixture::RoadWindowFixture() = default;

RoadWindowFixture::~RoadWindowFixture() = default;

void RoadWindowFixture::newWindow()
{
    window.reset(new MyMainWindow(&translator));
    window->setFileChooser(&chooser);
    window->setSoundPlayer(&player);
    window->setDocumentsFolder(documents.get());
    window->resize(1200, 800);
    window->show();
}

QString RoadWindowFixture::path(const QString &name) const
{
    return folder + QLatin1Char('/') + name;
}

TRecordData &RoadWindowFixture::record()
{
    return *window->recordData();
}

Ui::ToolbarFilenew *RoadWindowFixture::filePage()
{
    return window->fileRibbon()->ui;
}

QAbstractItemModel *RoadWindowFixture::eigen()
{
    return window->eigenValuePanel()->model();
}

void RoadWindowFixture::press(QToolButton *button)
{
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    button->click();
    QVERIFY(waitForRead(*window));
}
