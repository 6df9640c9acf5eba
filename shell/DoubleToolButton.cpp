/*
 * Wraps the form's pair of buttons. Each setter picks btnUp for index 0 and btnDown for any other
 * index, then sets one property on that button.
 */
#include "DoubleToolButton.h"
#include "ui_DoubleToolButton.h"

DoubleToolButton::DoubleToolButton(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::DoubleToolButton)
{
    ui->setupUi(this);
    // This is set after setupUi, so it replaces whatever popup mode the form gave the lower
    // button.
    ui->btnDown->setPopupMode(QToolButton::InstantPopup);
}

DoubleToolButton::~DoubleToolButton()
{
    // Only the form object is freed here; its buttons are children of the frame and go with it.
    delete ui;
}

QToolButton *DoubleToolButton::button(int index) const
{
    return index == 0 ? ui->btnUp : ui->btnDown;
}

void DoubleToolButton::setButtonIcon(int index, const QIcon &icon)
{
    button(index)->setIcon(icon);
}

void DoubleToolButton::setButtonText(int index, const QString &text)
{
    button(index)->setText(text);
}

void DoubleToolButton::setButtonIconSize(int index, QSize size)
{
    button(index)->setIconSize(size);
}

void DoubleToolButton::setButtonSizePolicy(int index, QSizePolicy policy)
{
    button(index)->setSizePolicy(policy);
}

void DoubleToolButton::setButtonStyle(int index, Qt::ToolButtonStyle style)
{
    button(index)->setToolButtonStyle(style);
}

void DoubleToolButton::setButtonObjectName(int index, const QString &name)
{
    button(index)->setObjectName(name);
}
