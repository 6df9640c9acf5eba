#include "TallComboPopup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QScrollBar>
#include <QStyle>

void TallComboPopup::apply(QComboBox *combo)
{
    combo->setView(new QListView(combo));
    combo->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item{height:30px;width:500px;}"));
    // A list that was laid out before the style sheet reached it keeps its
    // old row positions while drawing each row at the new height, so the
    // rows would overlap: the items of a designer form are in by now.
    QAbstractItemView *view = combo->view();
    view->ensurePolished();
    view->doItemsLayout();
}

void TallComboPopup::widenToItems(QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    view->ensurePolished();
    const QFontMetrics metrics = view->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
    // The row's text margins, the list's frame and, when the rows do not all
    // fit, the vertical scroll bar beside them.
    const int textMargins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int frame = 2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view);
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(widest + textMargins + frame + scrollBar);
}
