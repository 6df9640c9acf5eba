/*
 * Frameless, translucent strip that holds two bars from its form. moveIndicator slides the main
 * bar's geometry to a target over 150 ms and hides the hover bar. setHoverIndicator places and
 * shows the hover bar at once. Both first stretch the given rectangle to the strip's full height,
 * changing the caller's rectangle in place.
 */
#include "TitleIndicator.h"
#include "ui_TitleIndicator.h"

#include <QPropertyAnimation>

TitleIndicator::TitleIndicator(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::TitleIndicator)
    , slideAnimation(nullptr)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    // These object names let the style sheet pick out the two bars.
    ui->indicator->setObjectName(QStringLiteral("titleindicator"));
    ui->indicatorHover->setObjectName(QStringLiteral("titleindicatorhover"));
    ui->indicatorHover->hide();
    // The animation has no parent, so the destructor stops and deletes it by hand.
    slideAnimation = new QPropertyAnimation(ui->indicator, "geometry");
    slideAnimation->setDuration(150);
}

TitleIndicator::~TitleIndicator()
{
    slideAnimation->stop();
    delete slideAnimation;
    delete ui;
}

QWidget *TitleIndicator::indicatorBar() const
{
    return ui->indicator;
}

QWidget *TitleIndicator::hoverBar() const
{
    return ui->indicatorHover;
}

void TitleIndicator::fitToStrip(QRect &rect) const
{
    // For example, a button rectangle (40, 5, 60×30) on a 2-pixel strip becomes (40, 0, 60×2).
    rect.setTop(0);
    rect.setHeight(height());
}

void TitleIndicator::moveIndicator(QRect &rect)
{
    fitToStrip(rect);
    // With no start value set, a restarted slide begins from the bar's current geometry, so a new
    // target can take over partway through a slide.
    slideAnimation->stop();
    slideAnimation->setEndValue(rect);
    slideAnimation->start(QAbstractAnimation::KeepWhenStopped);
    ui->indicatorHover->hide();
}

void TitleIndicator::setHoverIndicator(QRect &rect)
{
    fitToStrip(rect);
    ui->indicatorHover->setGeometry(rect);
    ui->indicatorHover->show();
}

void TitleIndicator::setHoverVisible(bool visible)
{
    ui->indicatorHover->setVisible(visible);
}
