/*
 * Collects the export options from the form into a FileSaveConfig and hands it, with the first
 * recording source, to the dialog's FileTool. The set methods only store the shared lists, which
 * the config also points to. Start checks the path and the source, copies the options and x range,
 * disables the form and starts a single-shot timer. timerOut then runs the export synchronously
 * and enables the form again. The lists must be set before Start, since the range and the source
 * are read from them.
 */
#include "FileSaveAsDialog.h"
#include "ui_FileSaveAsDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "TextExportChoice.h"
#include "ViewConfig.h"
#include "VirtualView.h"

namespace {
// The dialog is painted disabled before the export blocks the GUI thread.
const int kStartDelayMs = 100;

QString columnNameOf(const ViewConfig *config)
{
    return config->displayText();
}
} // namespace

FileSaveAsDialog::FileSaveAsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FileSaveAsDialog)
{
    ui->setupUi(this);
    // The default target is temp.txt beside the executable.
    ui->dirPath->setText(QCoreApplication::applicationDirPath() + QStringLiteral("/") + QStringLiteral("temp.txt"));
    exportConfig.columnNamer = columnNameOf;
    startTimer.setSingleShot(true);
    connect(&startTimer, &QTimer::timeout, this, &FileSaveAsDialog::timerOut);
}

FileSaveAsDialog::~FileSaveAsDialog()
{
    delete ui;
}

void FileSaveAsDialog::setWaveView(VirtualView *view)
{
    waveView = view;
}

void FileSaveAsDialog::setProviders(QVector<DataProviderAbstract *> *list)
{
    providers = list;
    exportConfig.providers = list;
    // An empty or null list leaves the spin box maximum as it was.
    if (list && !list->isEmpty())
        ui->spinBox->setMaximum(list->size());
}

void FileSaveAsDialog::setDevices(QVector<TDeviceAbstract *> *list)
{
    devices = list;
    exportConfig.devices = list;
}

void FileSaveAsDialog::setViewConfig(QVector<ViewConfig *> *list)
{
    viewConfigs = list;
    exportConfig.viewConfigs = list;
}

void FileSaveAsDialog::updateChannelList()
{
    // Without providers or configurations the combo box keeps its previous entries.
    if (!providers || providers->isEmpty() || !viewConfigs || viewConfigs->isEmpty())
        return;
    ui->chSelect->clear();
    for (int i = 0; i < providers->size(); ++i) {
        // More channels than configurations: the channel is still offered.
        const ViewConfig *config = i < viewConfigs->size() ? viewConfigs->at(i) : nullptr;
        // Example: four providers and three configurations list the fourth channel as "CH4".
        ui->chSelect->addItem(config ? config->displayText() : QStringLiteral("CH%1").arg(i + 1));
    }
}

void FileSaveAsDialog::setIdle(bool enabled)
{
    for (QWidget *control :
        { static_cast<QWidget *>(ui->dirPath), static_cast<QWidget *>(ui->btnOpen), static_cast<QWidget *>(ui->allData),
            static_cast<QWidget *>(ui->btnQuit), static_cast<QWidget *>(ui->btnStart),
            static_cast<QWidget *>(ui->checkBox), static_cast<QWidget *>(ui->dataRange),
            static_cast<QWidget *>(ui->checkBox4096Points), static_cast<QWidget *>(ui->checkBoxFileHead),
            static_cast<QWidget *>(ui->checkBoxSingleRow), static_cast<QWidget *>(ui->label_3) })
        control->setEnabled(enabled);
    // The label reads Done whenever the form is enabled again, so a successful export ends with
    // Done; a failure overwrites it afterwards.
    ui->label->setText(enabled ? tr("Done") : tr("Start"));
}

void FileSaveAsDialog::on_btnStart_clicked()
{
    if (!TextExportChoice::acceptsPath(ui->dirPath->toPlainText())) {
        ui->label->setText(tr("The file name must end in .txt"));
        return;
    }
    if (!devices || devices->isEmpty()) {
        ui->label->setText(tr("Nothing to export: no recording is open"));
        return;
    }
    takeOptionsFromForm();
    takeRangeFromForm();
    setIdle(false);
    startTimer.start(kStartDelayMs);
}

void FileSaveAsDialog::takeOptionsFromForm()
{
    exportConfig.channelsPerFile = ui->spinBox->value();
    exportConfig.path = ui->dirPath->toPlainText();
    exportConfig.includeX = ui->checkBox->isChecked();
    exportConfig.singleRow = ui->checkBoxSingleRow->isChecked();
    exportConfig.fileHead = ui->checkBoxFileHead->isChecked();
    exportConfig.limit4096 = ui->checkBox4096Points->isChecked();
}

void FileSaveAsDialog::takeRangeFromForm()
{
    if (ui->allData->isChecked()) {
        TextExportChoice::allDataRange(providers, &exportConfig.xStart, &exportConfig.xEnd);
        return;
    }
    // With no view set, the range keeps the values of the previous export.
    if (waveView)
        waveView->viewGetXAxisScale(ui->chSelect->currentIndex(), &exportConfig.xStart, &exportConfig.xEnd);
}

void FileSaveAsDialog::timerOut()
{
    // Only the first device is exported. The list is not owned and is checked again here, at the
    // moment it is used.
    TDeviceAbstract *source = devices && !devices->isEmpty() ? devices->first() : nullptr;
    if (!source) {
        setIdle(true);
        ui->label->setText(tr("Export failed: %1").arg(tr("no recording source")));
        return;
    }
    fileTool.setDevice(source);
    fileTool.setSaveFileName(ui->dirPath->toPlainText());
    // The tool keeps a pointer to this dialog's config; both are members, so the config lives as
    // long as the tool.
    fileTool.saveConfig = &exportConfig;
    const bool written = fileTool.save() == FileTool::Ok;
    setIdle(true);
    if (!written)
        ui->label->setText(tr("Export failed: %1").arg(fileTool.status().message()));
}

void FileSaveAsDialog::on_btnQuit_clicked()
{
    accept();
}

void FileSaveAsDialog::on_btnOpen_clicked()
{
    const QString name = QFileDialog::getSaveFileName(nullptr, tr("File To Txt"), QString(),
        QStringLiteral("txt data(*.txt)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!name.isEmpty())
        ui->dirPath->setText(name);
}

void FileSaveAsDialog::on_checkBox_toggled(bool checked)
{
    // The box is also read again when Start is pressed.
    exportConfig.includeX = checked;
}

void FileSaveAsDialog::on_dataRange_toggled(bool checked)
{
    ui->chSelect->setEnabled(checked);
}
