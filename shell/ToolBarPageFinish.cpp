/*
 * Helpers that finish the older tool-bar pages after setupUi. One sets a double button's picture
 * and text, and the others give controls the object names the style sheet matches on.
 */
#include "ToolBarPageFinish.h"

#include <QToolButton>

#include "DoubleToolButton.h"

void finishDoubleToolButton(DoubleToolButton *control, const QString &picture, const QString &text)
{
    // Half 0 shows only its icon and half 1 shows only its text.
    control->setButtonStyle(0, Qt::ToolButtonIconOnly);
    control->setButtonStyle(1, Qt::ToolButtonTextOnly);
    control->setButtonIcon(0, QIcon(picture));
    control->setButtonIconSize(0, QSize(32, 32));
    control->setButtonText(1, text);
}

void renameDoubleToolButton(DoubleToolButton *control)
{
    control->setButtonObjectName(0, QStringLiteral("doublebtniconup"));
    control->setButtonObjectName(1, QStringLiteral("doublebtnicondown"));
    control->setObjectName(QStringLiteral("doublebtnicon"));
}

void renameButtons(const QList<QToolButton *> &buttons, const QString &name)
{
    for (QToolButton *button : buttons)
        button->setObjectName(name);
}
