/*
 * Builds the calibration page: a row with the two buttons right-aligned by a spacer, above the
 * table. The table gets the model and the numeric delegate. The model is a child of the table,
 * while the delegate has no parent and is owned by this page. setDevice passes the same device to
 * the model and to the delegate.
 */
#include "dialogs/gCalDataWidget.h"

#include "dialogs/gCalDataViewDelegate.h"
#include "dialogs/gCalDataViewModel.h"
#include "dialogs/gCalDataViewTable.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

gCalDataWidget::gCalDataWidget(TDeviceAbstract *device, QWidget *parent)
    : QWidget(parent)
    , calibratedDevice(device)
{
    setWindowTitle(tr("Data Cal"));
    readCal = new QPushButton(tr("Read Cal"));
    writeCal = new QPushButton(tr("Write Cal"));
    rows = new QVector<QHBoxLayout *>;
    columnLayout = new QVBoxLayout(this);
    calTable = new gCalDataViewTable;
    // Parenting the model to the table makes the table its owner, and lets the model's
    // selectedIndexes find the view.
    calModel = new gCalDataViewModel(calTable);
    delegate = new gCalDataViewDelegate;
    calTable->setModel(calModel);
    calTable->setItemDelegate(delegate);

    auto *row = new QHBoxLayout;
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(readCal);
    row->addWidget(writeCal);
    rows->append(row);
    columnLayout->addLayout(row);
    columnLayout->addWidget(calTable);
    // The page's device is the table's only source of contents.
    setDevice(device);
}

// Deleting these children before QWidget's destructor runs removes them from the child list, so
// they are not deleted twice. The delegate must be deleted by hand because it has no parent.
gCalDataWidget::~gCalDataWidget()
{
    delete readCal;
    delete writeCal;
    delete calTable; // the model goes with it
    delete delegate;
    delete rows; // the row layouts belong to the page's layout
}

void gCalDataWidget::setDevice(TDeviceAbstract *device)
{
    calibratedDevice = device;
    calModel->setDevice(device);
    delegate->setDevice(device);
}
