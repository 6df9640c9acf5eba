#include "MyStatusBar.h"
#include "ui_MyStatusBar.h"

#include <QFontMetrics>

MyStatusBar::MyStatusBar(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::MyStatusBar)
{
    ui->setupUi(this);
    // A label's minimum width is its whole text; this one takes what the
    // window gives it instead, so a long text cannot widen the window.
    ui->label->setSizePolicy(QSizePolicy::Ignored, ui->label->sizePolicy().verticalPolicy());
    ui->label->setMinimumWidth(1);
}

MyStatusBar::~MyStatusBar()
{
    delete ui;
}

void MyStatusBar::setText(const QString &text)
{
    fullText = text;
    showFitted();
}

QString MyStatusBar::text() const
{
    return fullText;
}

QString MyStatusBar::shownText() const
{
    return ui->label->text();
}

void MyStatusBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    showFitted();
}

void MyStatusBar::showFitted()
{
    const int room = qMax(0, contentsRect().width() - 2 * ui->label->margin());
    const QString shown = ui->label->fontMetrics().elidedText(fullText, Qt::ElideMiddle, room);
    ui->label->setText(shown);
    ui->label->setToolTip(shown == fullText ? QString() : fullText);
}
