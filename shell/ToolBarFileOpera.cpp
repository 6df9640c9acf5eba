/*
 * Builds the older file page and names its five buttons for the style sheet, with the print button
 * hidden.
 */
#include "ToolBarFileOpera.h"
#include "ui_ToolBarFileOpera.h"

#include "ToolBarPageFinish.h"

ToolBarFileOpera::ToolBarFileOpera(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarFileOpera)
{
    ui->setupUi(this);
    renameButtons({ ui->btnOpen, ui->btnSaveAs, ui->btnLastFile, ui->btnNextFile, ui->btnPrint },
        QStringLiteral("normaltoolbutton"));
    ui->btnPrint->setVisible(false);
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarFileOpera::~ToolBarFileOpera()
{
    delete ui;
}

// Re-reads every button text through tr() so a language change takes effect; it also sets the
// hidden print button's text.
void ToolBarFileOpera::refreshTexts()
{
    ui->btnOpen->setText(tr("Open"));
    ui->btnLastFile->setText(tr("Last"));
    ui->btnNextFile->setText(tr("Next"));
    ui->btnPrint->setText(tr("Print"));
    ui->btnSaveAs->setText(tr("Save As"));
}
