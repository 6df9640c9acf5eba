// The view-configuration dialog ("Set All", text edits, OK and Cancel) and
// the axis-range dialog.
#include "ViewTests.h"

#include <ChannelFitMode.h>
#include <ViewConfig.h>
#include <ViewConfigDelegate.h>
#include <ViewConfigDialog.h>
#include <ViewConfigTableView.h>
#include <ui_ViewConfigDialog.h>
#include <ui_plotRangeSetDialog.h>

#include <QColorDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// The main window's lists: 64 channels "CH1".."CH64", blue waves, red spectra.
struct ConfigLists
{
    // The lists own their records and the dialog gets only pointers to the two vectors; each test
    // declares the lists before the dialog, so the dialog is destroyed first.
    QVector<ViewConfig *> wave;
    QVector<ViewConfig *> spectrum;

    // Record i - 1 of each list is named CH i and has empty text, so model row i shows channel i
    // under the Set All row at row 0.
    ConfigLists()
    {
        for (int i = 1; i <= 64; ++i) {
            wave << new ViewConfig(Qt::blue, QString("CH%1").arg(i));
            spectrum << new ViewConfig(Qt::red, QString("CH%1").arg(i));
        }
    }
    ~ConfigLists()
    {
        qDeleteAll(wave);
        qDeleteAll(spectrum);
    }
};

// Picks a colour in a cell's colour editor the way a user would: making the
// cell current opens the colour dialog on it, the user chooses and presses
// OK or Cancel.
void chooseColour(ViewConfigDialog &dialog, int row, int column, const QColor &colour, bool confirm)
{
    QTableView *table = dialog.ui->tableView;
    dialog.show(); // a hidden table opens no editors
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    table->setCurrentIndex(table->model()->index(row, column));
    // The editor is looked up among the viewport's children; the check fails if making the cell
    // current opened none.
    QColorDialog *colourDialog = table->viewport()->findChild<QColorDialog *>();
    QVERIFY(colourDialog);
    QCOMPARE(colourDialog->currentColor(), table->model()->index(row, column).data().value<QColor>());
    colourDialog->setCurrentColor(colour);
    if (confirm)
        colourDialog->accept();
    else
        colourDialog->reject();
    QTest::qWait(1); // the table disposes of the closed editor later
}

void pressButton(ViewConfigDialog &dialog, QDialogButtonBox::StandardButton which)
{
    // The click is queued with no delay so that it runs inside the event loop of the exec() called
    // next; call this before exec(), which blocks until the dialog closes.
    QTimer::singleShot(0, &dialog, [&dialog, which] { dialog.ui->buttonBox->button(which)->click(); });
}

} // namespace

void TestConfig::tableShowsSetAllAndChannels()
{
    ConfigLists lists;
    ViewConfigDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Dialog"));
    dialog.setConfig(&lists.wave, nullptr); // ignored
    QVERIFY(!dialog.ui->tableView->model());
    dialog.setConfig(&lists.wave, &lists.spectrum);
    QAbstractItemModel *model = dialog.ui->tableView->model();
    // 65 rows are Set All plus the 64 channels; the three columns are text, wave colour and
    // spectrum colour.
    QCOMPARE(model->rowCount(), 65);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QString("Set All"));
    QCOMPARE(model->headerData(64, Qt::Vertical).toString(), QString("CH64"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Fft Curve Color"));
    QCOMPARE(model->index(0, 0).data().toString(), QString("--"));
    QCOMPARE(model->index(5, 0).data().toString(), QString("CH5"));
    QCOMPARE(model->index(5, 1).data().value<QColor>(), QColor(Qt::blue));
    QCOMPARE(model->index(5, 2).data().value<QColor>(), QColor(Qt::red));
    QVERIFY(!model->index(65, 0).data().isValid());
    QVERIFY(model->flags(model->index(3, 1)) & Qt::ItemIsEditable);
}

void TestConfig::setAllColoursEveryWaveCurve()
{
    ConfigLists lists;
    ViewConfigDialog dialog;
    dialog.setConfig(&lists.wave, &lists.spectrum);
    // Row 0, column 1 is Set All for the wave colour; confirming it changes the table only until
    // OK.
    chooseColour(dialog, 0, 1, Qt::green, true);
    // Nothing reaches the lists before OK.
    QCOMPARE(lists.wave[10]->colour, QColor(Qt::blue));
    pressButton(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Spectra keep red because column 2 of Set All was never touched.
    for (int i = 0; i < 64; ++i) {
        QCOMPARE(lists.wave[i]->colour, QColor(Qt::green));
        QCOMPARE(lists.spectrum[i]->colour, QColor(Qt::red));
    }
}

void TestConfig::rejectedColourChangesNothing()
{
    ConfigLists lists;
    ViewConfigDialog dialog;
    dialog.setConfig(&lists.wave, &lists.spectrum);
    // Row 3, column 2 is CH3's spectrum colour; after the rejection the model itself still holds
    // red.
    chooseColour(dialog, 3, 2, Qt::yellow, false);
    QCOMPARE(dialog.ui->tableView->model()->index(3, 2).data().value<QColor>(), QColor(Qt::red));
}

void TestConfig::textEditsAndCancel()
{
    ConfigLists lists;
    ViewConfigDialog dialog;
    dialog.setConfig(&lists.wave, &lists.spectrum);
    QAbstractItemModel *model = dialog.ui->tableView->model();
    // Row 2 is record 1 of the lists; only EditRole writes are taken, and a DisplayRole write
    // returns false.
    QVERIFY(model->setData(model->index(2, 0), "Left geophone", Qt::EditRole));
    QVERIFY(!model->setData(model->index(2, 0), "ignored", Qt::DisplayRole));
    QVERIFY(model->setData(model->index(4, 2), QColor(Qt::cyan), Qt::EditRole));

    // Cancel discards every edit.
    pressButton(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(lists.wave[1]->text, QString());
    QCOMPARE(lists.spectrum[3]->colour, QColor(Qt::red));

    // The next run starts from the lists again; OK writes texts back, and an
    // emptied text gives the record's name back as its text.
    dialog.setConfig(&lists.wave, &lists.spectrum);
    // The same model serves the new run, and a record with empty text shows its name.
    QCOMPARE(model->index(2, 0).data().toString(), QString("CH2"));
    model->setData(model->index(2, 0), "Left geophone", Qt::EditRole);
    // Row 3 is record 2; clearing its text makes OK store the name CH3 as its text.
    model->setData(model->index(3, 0), "", Qt::EditRole);
    pressButton(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(lists.wave[1]->text, QString("Left geophone"));
    QCOMPARE(lists.wave[1]->name, QString("CH2"));
    QCOMPARE(lists.wave[2]->text, QString("CH3"));
}

void TestConfig::swatchGeometry()
{
    // The swatch is inset 10 pixels on each side and centred vertically: a 6-pixel swatch in a
    // 30-pixel row starts at (30 - 6) / 2 = 12, and a 7-pixel one in a 31-pixel row at y 40 starts
    // at 40 + 12 = 52.
    QCOMPARE(ViewConfigDelegate::swatchRect(QRect(0, 0, 100, 30)), QRect(10, 12, 80, 6));
    QCOMPARE(ViewConfigDelegate::swatchRect(QRect(5, 40, 60, 31)), QRect(15, 52, 40, 7));
}

void TestConfig::rangeDialogModes()
{
    ChannelFitMode dialog;
    Ui::plotRangeSetDialog *ui = dialog.ui;
    QCOMPARE(dialog.windowTitle(), QString("Range setting"));
    // In mode 0 the min and max fields start disabled; mode 1 enables them, and mode 2 disables
    // them again.
    QCOMPARE(ui->yType->currentIndex(), 0);
    QCOMPARE(ui->yType->currentText(), QString("Max Channel value"));
    QVERIFY(!ui->yMin->isEnabled() && !ui->yMax->isEnabled() && !ui->label_5->isEnabled());
    QVERIFY(ui->xGroup->isCheckable() && !ui->xGroup->isChecked());
    QVERIFY(!ui->xMin->isEnabled());
    QCOMPARE(ui->xMin->value(), -10.0);
    QCOMPARE(ui->yMax->value(), 10.0);
    QCOMPARE(ui->yMax->decimals(), 6);
    QCOMPARE(ui->yMax->maximum(), 1e9);
    QCOMPARE(ui->yMin->buttonSymbols(), QAbstractSpinBox::NoButtons);

    ui->yType->setCurrentIndex(1);
    QVERIFY(ui->yMin->isEnabled() && ui->yMax->isEnabled() && ui->label_6->isEnabled());
    ui->yType->setCurrentIndex(2);
    QVERIFY(!ui->yMin->isEnabled() && !ui->label_6->isEnabled());

    // Setting the mode from code selects the combo entry as a user would; an out-of-range mode
    // such as 5 leaves entry and fields unchanged.
    dialog.channelFitModeSet(1);
    QCOMPARE(ui->yType->currentIndex(), 1);
    QVERIFY(ui->yMin->isEnabled());
    dialog.channelFitModeSet(5);
    QCOMPARE(ui->yType->currentIndex(), 1);
    QVERIFY(ui->yMin->isEnabled());

    ui->xGroup->setChecked(true);
    QVERIFY(ui->xMin->isEnabled());

    // The click is queued for the same reason as in pressButton.
    QTimer::singleShot(0, &dialog, [&] { ui->btnOk->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}
