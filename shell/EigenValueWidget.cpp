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
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(m_table);
    setWindowTitle(tr("Frame"));
    QMetaObject::connectSlotsByName(this);

    m_model = new EigenValueModel;
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column keeps its texts' width; where a language's texts are wider
    // than the panel the table scrolls rather than cut them.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The style sheet draws tables of this name without a border.
    m_table->setObjectName(QStringLiteral("infotable"));
}

EigenValueWidget::~EigenValueWidget()
{
    m_table->setModel(nullptr);
    delete m_model;
}

// The headers are translated whenever they are asked for; their columns
// must follow the new texts' widths.
void EigenValueWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        emit m_model->layoutChanged();
    QFrame::changeEvent(event);
}

void EigenValueWidget::setRecord(TRecordData *record)
{
    m_table->reset();
    m_model->setRecord(record);
}
