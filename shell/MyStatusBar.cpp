#include "MyStatusBar.h"
#include "ui_MyStatusBar.h"

#include <QEvent>
#include <QFontMetrics>

#include "OneLineName.h"

MyStatusBar::MyStatusBar(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::MyStatusBar)
{
    ui->setupUi(this);
    // A label's minimum width is its whole text; this one takes what the
    // window gives it instead, so a long text cannot widen the window.
    ui->label->setSizePolicy(QSizePolicy::Ignored, ui->label->sizePolicy().verticalPolicy());
    ui->label->setMinimumWidth(1);
    // A file name that looks like markup is shown as the characters it has.
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setWordWrap(false);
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

// The line is one line whatever the text holds: a name with line breaks or
// tabs in it (a failed read says the name) is shown with the escapes the
// export and the report use, so the bar never grows taller and the window
// with it.
void MyStatusBar::showFitted()
{
    const QString line = oneLineName(fullText);
    const int room = qMax(0, contentsRect().width() - 2 * ui->label->margin());
    const QString shown = ui->label->fontMetrics().elidedText(line, Qt::ElideMiddle, room);
    ui->label->setText(shown);
    ui->label->setToolTip(shown == line ? QString() : line);
}
