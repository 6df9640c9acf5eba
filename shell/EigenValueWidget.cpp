/*
 * Builds the characteristic-value panel by hand as a framed table view over an EigenValueModel. A
 * delegate can break units onto a second line, and a fitter sizes the columns after each new
 * record. The widget owns the model, which has no Qt parent.
 */
#include "EigenValueWidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>

#include "EigenValueModel.h"
#include "PanelTableFit.h"
#include "UnitBreakDelegate.h"

EigenValueWidget::EigenValueWidget(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EigenValueWidget"));
    resize(395, 403);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(4, 4, 4, 4);
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(tableView);
    setWindowTitle(tr("Frame"));
    // Slots are joined by the children's names at this point, so renaming the table below does not
    // undo any connection.
    QMetaObject::connectSlotsByName(this);

    eigenModel = new EigenValueModel;
    tableView->setModel(eigenModel);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableView->horizontalHeader()->setStretchLastSection(true);
    unitBreaks = new UnitBreakDelegate(tableView);
    tableView->setItemDelegate(unitBreaks);
    // Where the English sound sub-header needs more than the panel's width,
    // the units go to a second line of their cells.
    columnFit = new PanelTableFit(this, tableView, unitBreaks);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The style sheet draws tables of this name without a border.
    tableView->setObjectName(QStringLiteral("infotable"));
}

EigenValueWidget::~EigenValueWidget()
{
    // The view is detached before the parentless model is deleted, so it never holds a pointer to
    // a destroyed model.
    tableView->setModel(nullptr);
    delete eigenModel;
}

void EigenValueWidget::setRecord(TRecordData *record)
{
    // The columns are fitted only after the model holds the new rows, since their widths depend on
    // the new texts.
    tableView->reset();
    eigenModel->setRecord(record);
    columnFit->fit();
}
