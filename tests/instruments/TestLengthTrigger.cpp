/*
 * Exercises SampleLengthDialog and TriggerValueSetDialog through their forms. The length dialog
 * has a time box in milliseconds and a points box, linked by the rate given to setLength. The box
 * of the checked kind drives the other box, which is disabled. A length of kind 0 carries
 * microseconds and kind 1 carries points, and length() returns the driving value with a label of
 * its own. setMaxLength turns a maximum of either kind into limits on both boxes.
 */
#include "InstrumentTests.h"

#include "dialogs/SampleLengthDialog.h"
#include "dialogs/TriggerValueSetDialog.h"
#include "ui_SampleLengthDialog.h"
#include "ui_TriggerValueSetDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

namespace {

// The label "x" lets the tests see that length() builds its own label.
TDeviceLength length(int kind, double value)
{
    TDeviceLength l;
    l.kind = kind;
    l.label = QStringLiteral("x");
    l.value = value;
    return l;
}

} // namespace

void TestLengthTrigger::formKeepsNamesAndTexts()
{
    SampleLengthDialog dialog;
    Ui::SampleLengthDialog *ui = dialog.form();
    QCOMPARE(dialog.objectName(), QStringLiteral("SampleLengthDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Length Set"));
    QCOMPARE(dialog.size(), QSize(206, 157));
    QCOMPARE(ui->radioTime->text(), QStringLiteral("Time(ms)"));
    QCOMPARE(ui->radioDots->text(), QStringLiteral("Dots"));
    QVERIFY(ui->radioTime->isChecked());
    QCOMPARE(ui->timeCount->decimals(), 3);
    QCOMPARE(ui->dotsCount->decimals(), 0);
    QCOMPARE(ui->btnOK->text(), QStringLiteral("OK"));
    QCOMPARE(ui->btnCancel->text(), QStringLiteral("Cancel"));
    const TDeviceLength initial = dialog.length();
    QCOMPARE(initial.kind, 0);

    ui->btnCancel->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    ui->btnOK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    TriggerValueSetDialog trigger;
    QCOMPARE(trigger.objectName(), QStringLiteral("TriggerValueSetDialog"));
    QCOMPARE(trigger.windowTitle(), QStringLiteral("Trigger Value Set"));
    QCOMPARE(trigger.size(), QSize(170, 65));
    QCOMPARE(trigger.form()->label->text(), QStringLiteral("%"));
    trigger.form()->buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(trigger.result(), int(QDialog::Rejected));
    trigger.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(trigger.result(), int(QDialog::Accepted));
}

void TestLengthTrigger::setLengthShowsTimeAndPoints()
{
    SampleLengthDialog dialog;
    Ui::SampleLengthDialog *ui = dialog.form();
    // 100,000 µs at 1 MHz is 100 ms and 100,000 points. The rate label shows three decimals.
    dialog.setLength(length(0, 100000), 1000000);
    QCOMPARE(ui->timeCount->value(), 100.0);
    QCOMPARE(ui->dotsCount->value(), 100000.0);
    QCOMPARE(ui->label->text(), QStringLiteral("Rate: 1000000.000 Hz"));
    QVERIFY(ui->radioTime->isChecked());
    QVERIFY(!ui->dotsCount->isEnabled());
    QVERIFY(ui->timeCount->isEnabled());

    // Kind 1 checks the points box: 2500 points at 1000 Hz last 2.5 s, shown as 2500 ms.
    dialog.setLength(length(1, 2500), 1000);
    QVERIFY(ui->radioDots->isChecked());
    QVERIFY(!ui->radioTime->isChecked());
    QCOMPARE(ui->timeCount->value(), 2500.0); // 2500 points at 1 kHz
    QCOMPARE(ui->dotsCount->value(), 2500.0);
    QVERIFY(!ui->timeCount->isEnabled());
}

void TestLengthTrigger::timeKindDrivesPoints()
{
    SampleLengthDialog dialog;
    dialog.setLength(length(0, 100000), 10000);
    // 1500 ms at 10 kHz gives 1.5 x 10,000 = 15,000 points. The length comes back as 1,500,000 µs
    // labelled 1.5 s.
    dialog.form()->timeCount->setValue(1500);
    QCOMPARE(dialog.form()->dotsCount->value(), 15000.0);
    dialog.form()->dotsCount->setValue(7); // the passive box never feeds back
    QCOMPARE(dialog.form()->timeCount->value(), 1500.0);
    const TDeviceLength l = dialog.length();
    QCOMPARE(l.kind, 0);
    QCOMPARE(l.value, 1500000.0);
    QCOMPARE(l.label, QStringLiteral("1.5 s"));
}

void TestLengthTrigger::pointsKindDrivesTime()
{
    SampleLengthDialog dialog;
    dialog.setLength(length(1, 100), 10000);
    // 5000 points at 10 kHz last 0.5 s, shown as 500 ms. The length keeps kind 1 and the value
    // 5000.
    dialog.form()->dotsCount->setValue(5000);
    QCOMPARE(dialog.form()->timeCount->value(), 500.0);
    const TDeviceLength l = dialog.length();
    QCOMPARE(l.kind, 1);
    QCOMPARE(l.value, 5000.0);
    QCOMPARE(l.label, QStringLiteral("500 ms"));
}

// At 3 Hz a 1000-point maximum lasts 333.33 s, cut to 333333 ms. A 1,999,999 µs maximum is cut to
// 1999 ms first, and 1.999 s x 3 = 5.997 gives 5 points. With no rate the time limit is 0.
void TestLengthTrigger::maxLengthLimitsBoth_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("pointLimit");
    QTest::newRow("time at 1 MHz") << 1e6 << 0 << 4e6 << 4000 << 4000000;
    QTest::newRow("points at 3 Hz, cut") << 3.0 << 1 << 1000.0 << 333333 << 1000;
    QTest::newRow("time cut first at 3 Hz") << 3.0 << 0 << 1999999.0 << 1999 << 5;
    QTest::newRow("no rate") << 0.0 << 1 << 1000.0 << 0 << 1000;
}

void TestLengthTrigger::maxLengthLimitsBoth()
{
    QFETCH(double, rate);
    QFETCH(int, kind);
    QFETCH(double, max);
    QFETCH(int, timeLimit);
    QFETCH(int, pointLimit);
    SampleLengthDialog dialog;
    dialog.setLength(length(0, 1000), rate);
    dialog.setMaxLength(length(kind, max));
    QCOMPARE(dialog.largestTimeMs(), timeLimit);
    QCOMPARE(dialog.largestPoints(), pointLimit);
    QCOMPARE(dialog.form()->timeCount->maximum(), double(timeLimit));
    QCOMPARE(dialog.form()->dotsCount->maximum(), double(pointLimit));
}

void TestLengthTrigger::limitsBeforeMaximum()
{
    SampleLengthDialog dialog;
    dialog.setLength(length(0, 1000), 1000);
    // Before any maximum is set, both boxes allow up to 2^63; the smallest values are 0.001 ms and
    // 1 point.
    QCOMPARE(dialog.form()->timeCount->maximum(), 9223372036854775808.0);
    QCOMPARE(dialog.form()->dotsCount->maximum(), 9223372036854775808.0);
    QCOMPARE(dialog.form()->timeCount->minimum(), 0.001);
    QCOMPARE(dialog.form()->dotsCount->minimum(), 1.0);
}

void TestLengthTrigger::switchingKindKeepsValues()
{
    SampleLengthDialog dialog;
    Ui::SampleLengthDialog *ui = dialog.form();
    dialog.setLength(length(0, 200000), 1000);
    // Switching kind keeps both values, 200 ms and 200 points at 1 kHz, and swaps which box is
    // enabled.
    ui->radioDots->setChecked(true);
    QCOMPARE(ui->timeCount->value(), 200.0);
    QCOMPARE(ui->dotsCount->value(), 200.0);
    QVERIFY(ui->dotsCount->isEnabled());
    QVERIFY(!ui->timeCount->isEnabled());
    ui->dotsCount->setValue(300); // now the points drive the time
    QCOMPARE(ui->timeCount->value(), 300.0);
    ui->radioTime->setChecked(true);
    ui->timeCount->setValue(50);
    QCOMPARE(ui->dotsCount->value(), 50.0);
    QCOMPARE(dialog.length().kind, 0);
}

void TestLengthTrigger::triggerValueIsClamped()
{
    TriggerValueSetDialog dialog;
    QDoubleSpinBox *box = dialog.form()->doubleSpinBox;
    QCOMPARE(box->minimum(), 0.0);
    QCOMPARE(box->maximum(), 50.0);
    QCOMPARE(box->singleStep(), 0.05);
    QCOMPARE(box->decimals(), 2);
    // 75 is clamped to the box's maximum of 50, and 33.333 is rounded to two decimals, 33.33.
    dialog.setValue(75);
    QCOMPARE(dialog.value(), 50.0);
    dialog.setValue(33.333);
    QCOMPARE(dialog.value(), 33.33);
}
