/*
 * Drives DeviceSelectDialog through its form: the fixed texts and Close button, filling the list
 * from a device vector, choosing by double-click, and the refresh button. The dialog reads the
 * caller's vector of all devices and writes its choice into the caller's chosen vector, which the
 * tests inspect directly. A chosen row is painted 128, 195, 66 and the others white.
 */
#include "InstrumentTests.h"

#include "FakeSource.h"
#include "dialogs/DeviceSelectDialog.h"
#include "ui_DeviceSelectDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Owns three FakeSource devices named A, B and C, each given the address of sensors, and deletes
// them on destruction; chosen starts empty.
struct Devices
{
    QVector<SensorRecord *> sensors;
    QVector<TDeviceAbstract *> all;
    QVector<TDeviceAbstract *> chosen;
    Devices()
    {
        for (const char *name : { "A", "B", "C" }) {
            auto *d = new FakeSource(&sensors);
            d->setName(QString::fromLatin1(name));
            all.append(d);
        }
    }
    ~Devices() { qDeleteAll(all); }
};

QColor background(const DeviceSelectDialog &dialog, int row)
{
    return dialog.form()->listWidget->item(row)->background().color();
}

} // namespace

void TestDeviceSelect::formKeepsNamesAndTexts()
{
    DeviceSelectDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Device Config"));
    QCOMPARE(dialog.size(), QSize(514, 348));
    QCOMPARE(dialog.form()->commandLinkButton->text(), QStringLiteral("Refresh Device List"));
    QCOMPARE(dialog.form()->label->text(), QStringLiteral("Double click device to select device"));
    QCOMPARE(dialog.form()->buttonBox->standardButtons(), QDialogButtonBox::Close);
    dialog.form()->buttonBox->button(QDialogButtonBox::Close)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDeviceSelect::listingNeedsDevices()
{
    DeviceSelectDialog dialog;
    // With no vectors set, refresh lists nothing, and an empty vector lists nothing too.
    dialog.refreshDeviceList();
    QCOMPARE(dialog.form()->listWidget->count(), 0);
    QVector<TDeviceAbstract *> none;
    QVector<TDeviceAbstract *> chosen;
    dialog.setDeviceList(&none, &chosen);
    QCOMPARE(dialog.form()->listWidget->count(), 0);

    Devices d;
    d.chosen = { d.all.at(1) };
    dialog.setDeviceList(&d.all, &d.chosen);
    QCOMPARE(dialog.form()->listWidget->count(), 3);
    QCOMPARE(dialog.form()->listWidget->item(2)->text(), QStringLiteral("C"));
    QCOMPARE(background(dialog, 0), QColor(Qt::white));
    QCOMPARE(background(dialog, 1), QColor(128, 195, 66));
}

void TestDeviceSelect::doubleClickChoosesOne()
{
    Devices d;
    DeviceSelectDialog dialog;
    dialog.setDeviceList(&d.all, &d.chosen);
    QListWidget *list = dialog.form()->listWidget;
    // Emits the signal directly. The second double-click replaces the first choice, leaving one
    // chosen device and one green row.
    emit list->itemDoubleClicked(list->item(0));
    emit list->itemDoubleClicked(list->item(2));
    QCOMPARE(d.chosen, QVector<TDeviceAbstract *> { d.all.at(2) });
    QCOMPARE(background(dialog, 0), QColor(Qt::white));
    QCOMPARE(background(dialog, 2), QColor(128, 195, 66));
    QCOMPARE(dialog.form()->label->text(), QStringLiteral("C  is selected."));
}

void TestDeviceSelect::refreshOnlyAsks()
{
    Devices d;
    d.chosen = { d.all.at(0) };
    DeviceSelectDialog dialog;
    dialog.setDeviceList(&d.all, &d.chosen);
    QSignalSpy asked(&dialog, &DeviceSelectDialog::btnClicked);
    dialog.form()->commandLinkButton->click();
    // Refresh only emits btnClicked with the dialog itself; the choice and the list stay as they
    // were.
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).value<DeviceSelectDialog *>(), &dialog);
    QCOMPARE(d.chosen.size(), 1);
    QCOMPARE(dialog.form()->listWidget->count(), 3);
}
