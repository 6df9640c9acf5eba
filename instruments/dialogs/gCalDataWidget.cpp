#include "gCalDataWidget.h"

#include "gCalDataViewDelegate.h"
#include "gCalDataViewModel.h"
#include "gCalDataViewTable.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

gCalDataWidget::gCalDataWidget(TDeviceAbstract *device, QWidget *parent)
    : QWidget(parent), m_device(device)
{
    setWindowTitle(tr("Data Cal"));
    m_readCal = new QPushButton(tr("Read Cal"));
    m_writeCal = new QPushButton(tr("Write Cal"));
    m_rows = new QVector<QHBoxLayout *>;
    m_layout = new QVBoxLayout(this);
    m_table = new gCalDataViewTable;
    m_model = new gCalDataViewModel(m_table);
    m_delegate = new gCalDataViewDelegate;
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);

    auto *row = new QHBoxLayout;
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_readCal);
    row->addWidget(m_writeCal);
    m_rows->append(row);
    m_layout->addLayout(row);
    m_layout->addWidget(m_table);
    // The page's device is the table's only source of contents.
    setDevice(device);
}

gCalDataWidget::~gCalDataWidget()
{
    delete m_readCal;
    delete m_writeCal;
    delete m_table;   // the model goes with it
    delete m_delegate;
    delete m_rows;    // the row layouts belong to the page's layout
}

void gCalDataWidget::setDevice(TDeviceAbstract *device)
{
    m_device = device;
    m_model->setDevice(device);
    m_delegate->setDevice(device);
}
