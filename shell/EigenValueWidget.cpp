#include "EigenValueWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "EigenValueModel.h"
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
    QMetaObject::connectSlotsByName(this);

    eigenModel = new EigenValueModel;
    tableView->setModel(eigenModel);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableView->horizontalHeader()->setStretchLastSection(true);
    unitBreaks = new UnitBreakDelegate(tableView);
    tableView->setItemDelegate(unitBreaks);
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
    if (event->type() == QEvent::LanguageChange) {
        emit eigenModel->layoutChanged();
        fitColumnsToPanel();
    }
    QFrame::changeEvent(event);
}

void EigenValueWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitColumnsToPanel();
}

// QTableView keeps the size hints protected that its base class offers.
const QAbstractItemView *EigenValueWidget::asView() const
{
    return tableView;
}

// The width the columns take with every text on one line.
int EigenValueWidget::naturalTableWidth() const
{
    int width = 0;
    for (int column = 0; column < eigenModel->columnCount(); ++column)
        width += qMax(asView()->sizeHintForColumn(column), tableView->horizontalHeader()->sectionSizeHint(column));
    return width;
}

// The panel's width is fixed by the window. Where a language's texts need
// more than that (the English sound sub-header), the units go to a second
// line of their cells instead of cutting the texts; where even that is not
// enough, the columns keep their widths and the table scrolls.
void EigenValueWidget::fitColumnsToPanel()
{
    QScrollBar *vertical = tableView->verticalScrollBar();
    const int room = tableView->contentsRect().width() - tableView->verticalHeader()->sizeHint().width()
        - (vertical->isVisible() ? vertical->width() : 0);
    unitBreaks->setBreakAtUnit(false);
    unitBreaks->setBreakAtUnit(naturalTableWidth() > room);
    const bool fits = naturalTableWidth() <= room;
    QHeaderView *columns = tableView->horizontalHeader();
    // A stretched last column would be cut to the room that is left.
    columns->setStretchLastSection(fits);
    columns->resizeSections(QHeaderView::ResizeToContents);
    QHeaderView *rows = tableView->verticalHeader();
    for (int row = 0; row < eigenModel->rowCount(); ++row)
        rows->resizeSection(row, qMax(rows->defaultSectionSize(), asView()->sizeHintForRow(row)));
}

void EigenValueWidget::setRecord(TRecordData *record)
{
    tableView->reset();
    eigenModel->setRecord(record);
    fitColumnsToPanel();
}
