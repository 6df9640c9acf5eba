#include "EigenValueWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>

#include "EigenValueModel.h"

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
    QMetaObject::connectSlotsByName(this);

    eigenModel = new EigenValueModel;
    tableView->setModel(eigenModel);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column keeps its texts' width; where a language's texts are wider
    // than the panel the table scrolls rather than cut them.
    tableView->horizontalHeader()->setStretchLastSection(false);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The style sheet draws tables of this name without a border.
    tableView->setObjectName(QStringLiteral("infotable"));
}

EigenValueWidget::~EigenValueWidget()
{
    tableView->setModel(nullptr);
    delete eigenModel;
}

// The headers are translated whenever they are asked for; their columns
// must follow the new texts' widths.
void EigenValueWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        emit eigenModel->layoutChanged();
    QFrame::changeEvent(event);
}

void EigenValueWidget::setRecord(TRecordData *record)
{
    tableView->reset();
    eigenModel->setRecord(record);
}
