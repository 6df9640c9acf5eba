/*
 * Builds the test window on substitute platform sides and gives the tests short ways into it.
 * newWindow first destroys the old window and then the old sides. It installs new sides that point
 * at the fixture's chooser, player and documents folder, and only then builds the window. The
 * accessors reach into the current window, so they need newWindow to have run. press and
 * chooseLanguage drive the window and return only after it has settled.
 */
#include "RoadWindowFixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "EigenValueModel.h"
#include "EigenValueWidget.h"
#include "LanguageDlg.h"
#include "MyMainWindow.h"
#include "ToolbarFilenew.h"
#include "ui_LanguageDlg.h"

ProgramStyle::ProgramStyle()
{
    // When the resource cannot be opened, the application's style sheet stays as it was.
    QFile file(QStringLiteral(":/style/style.qss"));
    if (file.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
}

ProgramStyle::~ProgramStyle()
{
    // An empty sheet is set, not whichever sheet was in force before the guard.
    qApp->setStyleSheet(QString());
}

RoadWindowFixture::RoadWindowFixture() = default;

RoadWindowFixture::~RoadWindowFixture() = default;

void RoadWindowFixture::newWindow()
{
    // The window opens its player when it is built: the sides go first. The
    // earlier window's sides are put back before these go in.
    window.reset();
    sides.reset();
    sides = std::make_unique<InstalledSides>([this](BrantelPlatform::Sides &s) {
        s.fileChooser = &chooser;
        s.soundOutput = &player;
        // The pointer is taken as it stands, so documents must already hold a folder.
        s.documentsFolder = documents.get();
    });
    // The window is given the fixture's translator by pointer, so the translator outlives every
    // window made here.
    window.reset(new MyMainWindow(&translator));
    window->resize(1200, 800);
    window->show();
}

QString RoadWindowFixture::path(const QString &name) const
{
    // For example, folder "/tmp/w" and name "a.rvd" give "/tmp/w/a.rvd".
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
    // A failed QVERIFY2 returns from press only, without clicking, so the calling test must stop
    // on its own.
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    button->click();
    QVERIFY(waitForRead(*window));
}

int RoadWindowFixture::chooseLanguage(int index)
{
    int openedOn = -1;
    // The timer fires inside the language dialog's modal loop and answers it there; openedOn stays
    // -1 when no LanguageDlg is the active modal widget.
    QTimer::singleShot(0, [index, &openedOn] {
        auto *dialog = qobject_cast<LanguageDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        openedOn = dialog->form()->comboBox->currentIndex();
        if (index < 0) {
            dialog->reject();
            return;
        }
        dialog->form()->comboBox->setCurrentIndex(index);
        dialog->form()->pushButton->click();
    });
    QMetaObject::invokeMethod(window.get(), "tabLanguage");
    // The language-change events are posted to the windows.
    QCoreApplication::processEvents();
    return openedOn;
}
