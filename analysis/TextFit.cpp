#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVector>

#include <algorithm>

namespace {
// Room for a field's frame and text margins, and a spin box's arrows.
const int fieldPadding = 12;
const int labelPadding = 4;
// The least room kept between a widened control and its right neighbour.
const int neighbourGap = 6;

bool layoutHolds(QLayout *layout, QWidget *widget)
{
    if (layout->indexOf(widget) >= 0)
        return true;
    for (int i = 0; i < layout->count(); ++i) {
        QLayout *inner = layout->itemAt(i)->layout();
        if (inner && layoutHolds(inner, widget))
            return true;
    }
    return false;
}

bool placedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && layoutHolds(parent->layout(), const_cast<QWidget *>(widget));
}

// The editor of a spin box, the scroll buttons of a tab bar, the bar and page
// stack of a tab widget and the like are laid out by their control. Widened
// on their own, they would make room by growing the control itself, past its
// neighbours: a tab widget would grow by its frame at every fit.
bool partOfControl(const QWidget *widget, const QWidget *root)
{
    if (qobject_cast<const QTabWidget *>(widget->parentWidget()))
        return true;
    for (const QWidget *owner = widget->parentWidget(); owner && owner != root; owner = owner->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(owner) || qobject_cast<const QComboBox *>(owner)
            || qobject_cast<const QTabBar *>(owner) || qobject_cast<const QAbstractItemView *>(owner))
            return true;
    }
    return false;
}

int textAdvance(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}
} // namespace

int TextFit::neededWidth(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->wordWrap() || label->text().isEmpty())
            return 0;
        return textAdvance(label, label->text()) + 2 * label->margin() + qMax(0, label->indent()) + labelPadding;
    }
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return textAdvance(field, field->text()) + fieldPadding;
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget)) {
        // The value shown, not the size hint: the hint makes room for the
        // widest value of the range ("1000.0000"), which the form's boxes
        // were never drawn for, and would push a whole row past its frame.
        const int arrows = spin->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + fieldPadding;
        return textAdvance(spin, spin->text()) + arrows;
    }
    if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
        // Its widest item, so that no choice is cut when it is picked.
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = qMax(widest, textAdvance(combo, combo->itemText(i)));
        const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + fieldPadding;
        return widest + arrow;
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->sizeHint().width();
    return 0;
}

namespace {
bool sameRow(const QWidget *a, const QWidget *b)
{
    return a->y() < b->y() + b->height() && b->y() < a->y() + a->height();
}

// Widens the controls of one parent to their texts; what stood to the right
// of a control on its row then moves along as far as it must to keep its
// gap (at most a small one), so free room on the row is used first and
// nothing overlaps, also where a moved control pushes the next one.
void widenSiblings(QList<QWidget *> siblings)
{
    std::sort(siblings.begin(), siblings.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    QVector<QRect> before;
    for (QWidget *widget : siblings) {
        before << widget->geometry();
        const int needed = TextFit::neededWidth(widget);
        if (needed > widget->width())
            widget->resize(needed, widget->height());
    }
    for (int j = 1; j < siblings.size(); ++j) {
        QWidget *next = siblings.at(j);
        int x = next->x();
        for (int i = 0; i < j; ++i) {
            const QWidget *left = siblings.at(i);
            const int oldRight = before.at(i).x() + before.at(i).width();
            if (!sameRow(left, next) || before.at(j).x() < oldRight - 2)
                continue;
            const int gap = qBound(0, before.at(j).x() - oldRight, neighbourGap);
            x = qMax(x, left->x() + left->width() + gap);
        }
        if (x != next->x())
            next->move(x, next->y());
    }
}
// A container whose controls now reach past its edge grows to hold them
// (its layout, if any, then gives it the room).
void makeRoom(QWidget *parent, const QList<QWidget *> &children)
{
    const int edgeMargin = 6;
    int right = 0;
    for (const QWidget *child : children)
        right = qMax(right, child->x() + child->width() + edgeMargin);
    if (right <= parent->width())
        return;
    if (parent->maximumWidth() < right)
        parent->setMaximumWidth(right);
    parent->setMinimumWidth(right);
    parent->resize(right, parent->height());
}
} // namespace

void TextFit::widenToTexts(QWidget *root)
{
    // The application's style sheet sets the fonts when a widget is polished,
    // which is at its first show: measured before, every text looks narrower.
    root->ensurePolished();
    QHash<QWidget *, QList<QWidget *>> byParent;
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (!placedByLayout(child) && child->parentWidget() && !child->isWindow() && !partOfControl(child, root))
            byParent[child->parentWidget()].append(child);
    }
    for (auto it = byParent.cbegin(); it != byParent.cend(); ++it) {
        widenSiblings(it.value());
        makeRoom(it.key(), it.value());
    }
}
