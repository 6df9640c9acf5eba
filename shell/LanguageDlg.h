#pragma once

#include <QDialog>

class QTranslator;

namespace Ui {
class LanguageDlg;
}

// Picks the interface language: installs the English translator for English
// or removes it for Chinese (Qt's own texts follow), then reports the choice.
// Nothing is saved.
class LanguageDlg : public QDialog
{
    Q_OBJECT

public:
    LanguageDlg(QTranslator *translator, QWidget *parent = nullptr);
    ~LanguageDlg() override;

    Ui::LanguageDlg *form() const { return ui; }
    // Puts the list on the language in force, so that OK alone changes nothing.
    void openOn(bool chinese);

    // Written by the button only: true for Chinese, false for English.
    bool chineseSelected = true;

private slots:
    void on_pushButton_clicked();
    void on_comboBox_activated(int index);

private:
    void fillChoices(int current);
    void showLabel(const QString &text);

    Ui::LanguageDlg *ui;
    QTranslator *translator;
};
