/*
 * Refits a table to its panel whenever the panel is resized or changes language. It compares the
 * columns' natural width with the room beside the row header and scroll bar, has the delegate
 * break lines when they do not fit, then sizes columns and rows to their contents. Parented to the
 * panel, it is deleted with it.
 */
#include "PanelTableFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace {
// QTableView keeps the size hints protected that its base class offers.
const QAbstractItemView *asView(const QTableView *table)
{
    return table;
}
} // namespace

PanelTableFit::PanelTableFit(QWidget *panel, QTableView *table, LineBreakDelegate *breaks)
    : QObject(panel)
    , table(table)
    , breaks(breaks)
{
    panel->installEventFilter(this);
}

bool PanelTableFit::eventFilter(QObject *, QEvent *event)
{
    // The guarded pointers turn null once the table or delegate is destroyed first.
    if (!table || !breaks)
        return false;
    if (event->type() == QEvent::LanguageChange && table->model()) {
        // The headers and captions are asked for again in the new language.
        emit table->model()->layoutChanged();
        fit();
    } else if (event->type() == QEvent::Resize) {
        fit();
    }
    return false;
}

int PanelTableFit::naturalWidth() const
{
    int width = 0;
    const QAbstractItemModel *model = table->model();
    // Each column counts the wider of its cells' hint and its header's hint; with no model the
    // width is 0.
    for (int column = 0; model && column < model->columnCount(); ++column)
        width += qMax(asView(table)->sizeHintForColumn(column), table->horizontalHeader()->sectionSizeHint(column));
    return width;
}

int PanelTableFit::room() const
{
    const QScrollBar *vertical = table->verticalScrollBar();
    // The vertical scroll bar is subtracted only while it is shown.
    return table->contentsRect().width() - table->verticalHeader()->sizeHint().width()
        - (vertical->isVisible() ? vertical->width() : 0);
}

void PanelTableFit::fit()
{
    if (!table || !breaks)
        return;
    const int available = room();
    // Breaking is turned off to measure the unbroken width, then turned on only if that exceeds
    // the room. With room 300 and an unbroken 360, breaking goes on; a broken 280 then fits and
    // stretches the last column, a broken 320 does not and the table scrolls.
    breaks->setBreaking(false);
    breaks->setBreaking(naturalWidth() > available);
    const bool fits = naturalWidth() <= available;
    QHeaderView *columns = table->horizontalHeader();
    // A stretched last column would be cut to the room that is left.
    columns->setStretchLastSection(fits);
    columns->resizeSections(QHeaderView::ResizeToContents);
    QHeaderView *rows = table->verticalHeader();
    const QAbstractItemModel *model = table->model();
    // Rows keep at least the default height and grow where broken text needs more.
    for (int row = 0; model && row < model->rowCount(); ++row)
        rows->resizeSection(row, qMax(rows->defaultSectionSize(), asView(table)->sizeHintForRow(row)));
}
