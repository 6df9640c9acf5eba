/*
 * Qt Test checks of FilterConfigDialog: the form's titles and default values, the bound each spin
 * box forces on a value outside its range, and that typed values survive a cancelled run while an
 * accepted run reads back the configs it was given. Each exec() is ended by pressSoon, which
 * presses a button-box button from a timer once the modal loop runs.
 */
#include "TestFilterConfigDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "FilterConfig.h"
#include "FilterConfigDialog.h"
#include "ui_FilterConfigDialog.h"

namespace {
// Presses a button of the form's button box once the form runs.
void pressSoon(FilterConfigDialog &dialog, QDialogButtonBox::StandardButton which)
{
    // The timer is parented to the dialog, so it goes away with it; it fires inside exec()'s event
    // loop, and the click ends that loop.
    QTimer::singleShot(50, &dialog, [&dialog, which] { dialog.form()->buttonBox->button(which)->click(); });
}
} // namespace

void TestFilterConfigDialog::formAndRanges()
{
    FilterConfigDialog dialog;
    Ui::FilterConfigDialog *form = dialog.form();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fitler Config"));
    QCOMPARE(form->groupBox->title(), QStringLiteral("LowPass"));
    QCOMPARE(form->groupBox_2->title(), QStringLiteral("HighPass"));
    QCOMPARE(form->groupBox_3->title(), QStringLiteral("BandPass"));
    QCOMPARE(form->lowFc->value(), 100.0);
    QCOMPARE(form->highFc->value(), 200.0);
    QCOMPARE(form->bandBW->value(), 100.0);
    QCOMPARE(form->lowRipple->value(), 0.001);

    // Values outside the ranges are brought back to the nearest bound.
    struct Case
    {
        QAbstractSpinBox *box;
        double tooLow;
        double low;
        double tooHigh;
        double high;
    };
    // Reads either kind of spin box as double; anything that is not a QSpinBox is taken as a
    // QDoubleSpinBox.
    auto value = [](QAbstractSpinBox *box) {
        if (auto *spin = qobject_cast<QSpinBox *>(box))
            return double(spin->value());
        return static_cast<QDoubleSpinBox *>(box)->value();
    };
    // Integer boxes get the value truncated to int, so 11 stays 11 and 0 stays 0.
    auto set = [](QAbstractSpinBox *box, double v) {
        if (auto *spin = qobject_cast<QSpinBox *>(box))
            spin->setValue(int(v));
        else
            static_cast<QDoubleSpinBox *>(box)->setValue(v);
    };
    // Per box: a value below range and the bound it becomes, then one above and its bound;
    // lowRipple allows 0, while the other two ripples stop at 0.001.
    const QList<Case> cases = {
        { form->lowOrder, 0, 1, 11, 10 },
        { form->highOrder, 0, 1, 11, 10 },
        { form->bandOrder, 0, 1, 11, 10 },
        { form->lowFc, 0.001, 0.01, 2e8, 1e8 },
        { form->bandBW, 0.001, 0.01, 2e8, 1e8 },
        { form->lowRipple, -1, 0, 4, 3 },
        { form->highRipple, 0, 0.001, 4, 3 },
        { form->bandRipple, 0, 0.001, 4, 3 },
    };
    for (const Case &c : cases) {
        set(c.box, c.tooLow);
        QCOMPARE(value(c.box), c.low);
        set(c.box, c.tooHigh);
        QCOMPARE(value(c.box), c.high);
    }
}

void TestFilterConfigDialog::keepsTypedValuesAfterCancel()
{
    FilterConfigDialog dialog;
    // Three configs, only the middle one given value 7.
    FilterConfig configs[3];
    configs[1].value = 7;
    dialog.setConfig(configs);
    dialog.form()->lowOrder->setValue(4);
    dialog.form()->bandFc->setValue(55.5);
    pressSoon(dialog, QDialogButtonBox::Cancel);
    // Cancel ends exec() as Rejected, yet the form keeps the typed order and frequency.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.form()->lowOrder->value(), 4);
    QCOMPARE(dialog.form()->bandFc->value(), 55.5);

    pressSoon(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // After Accepted, config() fills the array back, reading 0, 7 and 0.
    dialog.config(configs);
    QCOMPARE(configs[0].value, 0);
    QCOMPARE(configs[1].value, 7);
    QCOMPARE(configs[2].value, 0);
}
