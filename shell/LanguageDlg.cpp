#include "LanguageDlg.h"
#include "ui_LanguageDlg.h"

#include <QCoreApplication>
#include <QListView>

#include "QtOwnTexts.h"

LanguageDlg::LanguageDlg(QTranslator *translator, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LanguageDlg)
    , translator(translator)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    ui->comboBox->setView(new QListView);
    ui->comboBox->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item{height:30px;width:500px;}"));

    // The dialog opens in the language now in force (tr); the list starts on
    // Chinese until openOn names the language in force.
    setWindowTitle(tr("语言选择"));
    showLabel(tr("语言选择"));
    fillChoices(0);
    ui->pushButton->setText(tr("确定"));
}

LanguageDlg::~LanguageDlg()
{
    delete ui;
}

void LanguageDlg::openOn(bool chinese)
{
    fillChoices(chinese ? 0 : 1);
}

// The form gives the label the width of the Chinese text; the English one
// is wider in the style sheet's font, which applies once the label is
// polished. The list stands far enough to the right for either.
void LanguageDlg::showLabel(const QString &text)
{
    ui->label->setText(text);
    ui->label->ensurePolished();
    const int needed = ui->label->sizeHint().width();
    if (needed > ui->label->width())
        ui->label->resize(needed, ui->label->height());
}

void LanguageDlg::fillChoices(int current)
{
    ui->comboBox->clear();
    ui->comboBox->addItem(QString::fromUtf8("中文"));
    ui->comboBox->addItem(QStringLiteral("English"));
    ui->comboBox->setCurrentIndex(current);
}

// The dialog shows itself in the language being chosen, before it is applied.
void LanguageDlg::on_comboBox_activated(int index)
{
    const bool chinese = index == 0;
    const QString title = chinese ? QString::fromUtf8("语言选择") : QStringLiteral("Language");
    setWindowTitle(title);
    showLabel(title);
    fillChoices(chinese ? 0 : 1);
    ui->pushButton->setText(chinese ? QString::fromUtf8("确定") : QStringLiteral("OK"));
}

void LanguageDlg::on_pushButton_clicked()
{
    // Qt keeps a translator installed twice twice, and one removal would then
    // leave English on: it is always removed first.
    QCoreApplication::removeTranslator(translator);
    if (ui->comboBox->currentIndex() == 0) {
        chineseSelected = true;
    } else {
        QCoreApplication::installTranslator(translator);
        chineseSelected = false;
    }
    QtOwnTexts::follow(chineseSelected);
    accept();
}
