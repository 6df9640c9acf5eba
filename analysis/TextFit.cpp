#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {
// Room for a field's frame and text margins, and a spin box's arrows.
const int fieldPadding = 12;
const int labelPadding = 4;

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
        const int arrows = spin->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + fieldPadding;
        return qMax(spin->sizeHint().width(), textAdvance(spin, spin->text()) + arrows);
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

// Widens the controls of one parent from left to right; what stands to the
// right of a widened control on its row moves along, so nothing overlaps.
void widenSiblings(QList<QWidget *> siblings)
{
    std::sort(siblings.begin(), siblings.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    for (int i = 0; i < siblings.size(); ++i) {
        QWidget *widget = siblings.at(i);
        const int growth = TextFit::neededWidth(widget) - widget->width();
        if (growth <= 0)
            continue;
        const int oldRight = widget->x() + widget->width();
        widget->resize(widget->width() + growth, widget->height());
        for (int j = i + 1; j < siblings.size(); ++j) {
            QWidget *next = siblings.at(j);
            if (sameRow(widget, next) && next->x() >= oldRight - 2)
                next->move(next->x() + growth, next->y());
        }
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
        if (!placedByLayout(child) && child->parentWidget() && !child->isWindow())
            byParent[child->parentWidget()].append(child);
    }
    for (auto it = byParent.cbegin(); it != byParent.cend(); ++it) {
        widenSiblings(it.value());
        makeRoom(it.key(), it.value());
    }
}
