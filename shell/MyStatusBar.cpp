#include "MyStatusBar.h"
#include "ui_MyStatusBar.h"

#include <QEvent>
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
    setMessage(StatusMessage(text));
}

void MyStatusBar::setMessage(const StatusMessage &message)
{
    shownMessage = message;
    fullText = message.text();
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

// The message shown before a language switch would otherwise stay in the
// old language until the next one.
void MyStatusBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        fullText = shownMessage.text();
        showFitted();
    }
    QFrame::changeEvent(event);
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
