/*
 * Lets the user edit view settings on copies. setConfig copies both lists and shows the copies
 * through the model and delegate. OK writes colours and texts back into the original records by
 * position. The dialog owns the copies, the model and the delegate and frees them on destruction.
 */
#include "ViewConfigDialog.h"

#include "ViewConfig.h"
#include "ViewConfigDelegate.h"
#include "ViewConfigModel.h"
#include "ui_ViewConfigDialog.h"

ViewConfigDialog::ViewConfigDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ViewConfigDialog)
    , model(new ViewConfigModel())
    , delegate(new ViewConfigDelegate())
{
    ui->setupUi(this);
    // The form connects accepted() to accept(); the write-back follows it.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ViewConfigDialog::okPressed);
}

ViewConfigDialog::~ViewConfigDialog()
{
    delete ui->tableView; // the table goes before its model and delegate
    delete ui;
    qDeleteAll(waveCopy);
    qDeleteAll(spectrumCopy);
    delete model;
    delete delegate;
}

void ViewConfigDialog::copyList(const QVector<ViewConfig *> &from, QVector<ViewConfig *> &to)
{
    qDeleteAll(to);
    to.clear();
    for (const ViewConfig *record : from) {
        ViewConfig *copy = new ViewConfig(record->colour, record->name);
        // The copy's text starts as the shown text, so the name cell opens with the name when
        // there is no display text.
        copy->text = record->displayText();
        to.append(copy);
    }
}

void ViewConfigDialog::setConfig(QVector<ViewConfig *> *wave, QVector<ViewConfig *> *spectrum)
{
    // With either list missing, the dialog keeps its earlier lists and copies.
    if (!wave || !spectrum)
        return;
    waveConfig = wave;
    spectrumConfig = spectrum;
    copyList(*wave, waveCopy);
    copyList(*spectrum, spectrumCopy);
    model->setConfig(&waveCopy, &spectrumCopy);
    ui->tableView->setItemDelegate(delegate);
    ui->tableView->setModel(model);
}

// The target keeps its name; an empty text gives the name back as the text.
void ViewConfigDialog::writeBack(const QVector<ViewConfig *> &copy, QVector<ViewConfig *> *target)
{
    if (!target)
        return;
    // Lists of different lengths are written back only over their common part.
    for (int i = 0; i < target->size() && i < copy.size(); ++i) {
        ViewConfig *record = target->at(i);
        record->colour = copy.at(i)->colour;
        record->text = copy.at(i)->displayText();
    }
}

void ViewConfigDialog::okPressed()
{
    writeBack(waveCopy, waveConfig);
    writeBack(spectrumCopy, spectrumConfig);
}
