#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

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

void TextFit::widenToTexts(QWidget *root)
{
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (placedByLayout(child))
            continue;
        const int needed = neededWidth(child);
        if (needed > child->width())
            child->resize(needed, child->height());
    }
}
