// The forecast dialog shows its texts whole in Chinese and in English, at
// its default size and with the program's style sheet and font: the fitted
// constants as much as the fixed labels, fields and spin boxes. After an
// imported table is fitted and forecast, both pages stay inside the dialog
// and neither table scrolls sideways or cuts its numbers.
#include "TestForecastTextFit.h"

#include "ModalAnswerer.h"
#include "ShockForecastDlg.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// Six rows of a site with K = 50, alpha = 1.5: enough that the sample table
// needs its vertical scroll bar.
const char *const siteTable = "Q(kg)\tR(m)\t V(cm/s)\r\n100\t20\t5.59017\r\n200\t30\t4.30331\r\n500\t50\t3.16228\r\n"
                              "1000\t80\t2.20971\r\n2000\t100\t2.23607\r\n50\t15\t6.08581\r\n";

int advance(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

bool isTextControl(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractButton *>(widget)
        || (qobject_cast<const QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()));
}

// Whether the widget's drawing area holds its whole text.
QString cutText(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (!label->pixmap(Qt::ReturnByValue).isNull() || label->wordWrap() || label->text().isEmpty())
            return QString();
        return label->contentsRect().width() >= advance(label, label->text()) ? QString() : label->text();
    }
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        if (qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            return QString(); // checked through its spin box
        const QMargins margins = field->textMargins();
        const int room = field->contentsRect().width() - margins.left() - margins.right() - 4;
        return room >= advance(field, field->text()) ? QString() : field->text();
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        QLineEdit *inner = spin->findChild<QLineEdit *>();
        const int room = inner ? inner->width() - 4 : 0;
        return room >= advance(spin, spin->text()) ? QString() : spin->text();
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // Every choice, as it shows when picked: the box less its arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            if (room.width() < advance(combo, combo->itemText(i)))
                return combo->itemText(i);
        return QString();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->width() >= button->sizeHint().width() ? QString() : button->text();
    return QString();
}
// The cells of a table whose column is narrower than their numbers.
QStringList cutCells(const QTableWidget *table)
{
    QStringList cut;
    const int cellPadding = 6;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            if (item && table->columnWidth(column) < advance(table, item->text()) + cellPadding)
                cut << table->objectName() + QLatin1Char('=') + item->text();
        }
    }
    return cut;
}
} // namespace

TestForecastTextFit::TestForecastTextFit() = default;
TestForecastTextFit::~TestForecastTextFit() = default;

void TestForecastTextFit::fitAndCheck()
{
    ShockForecastDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTemporaryDir dir;
    QFile table(dir.filePath(QStringLiteral("site.txt")));
    QVERIFY(table.open(QIODevice::WriteOnly) && table.write(siteTable) > 0);
    table.close();
    ModalAnswerer answerer;
    answerer.chooseFile(table.fileName());
    answerer.run([&dlg] { QMetaObject::invokeMethod(&dlg, "importSampleData"); });
    QVERIFY(answerer.allAnswered() && answerer.unexpected().isEmpty());
    QCOMPARE(dlg.findChild<QTableWidget *>("tableWidget_Data")->rowCount(), 6);
    dlg.findChild<QPushButton *>("BtnAKCaculate")->click();
    dlg.findChild<QPushButton *>("BtnShockForecast")->click();
    // K is about 50: five digits and the point, which must all show.
    const QString k = dlg.findChild<QLineEdit *>("lineEdit_K")->text();
    QVERIFY2(qAbs(k.toDouble() - 50.0) < 0.01 && k.size() == 7, qPrintable(k));

    // Each page as the user opens it.
    QStringList cut;
    auto *pages = dlg.findChild<QTabWidget *>("tabWidget");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QList<QWidget *> widgets = pages->widget(page)->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // Whatever a page shows lies inside the dialog.
            const QRect inDialog(widget->mapTo(&dlg, QPoint(0, 0)), widget->size());
            if (widget->isVisible() && !dlg.rect().contains(inDialog))
                cut << widget->objectName() + QStringLiteral(" leaves the dialog");
            if (auto *view = qobject_cast<QTableWidget *>(widget)) {
                if (view->isVisible() && view->horizontalScrollBar()->isVisible())
                    cut << view->objectName() + QStringLiteral(" scrolls sideways");
                if (view->isVisible())
                    cut << cutCells(view);
            }
            const QString text = widget->isVisible() ? cutText(widget) : QString();
            if (!text.isEmpty())
                cut << widget->objectName() + QLatin1Char('=') + text;
            if (widget->isVisible() && isTextControl(widget)
                && !widget->parentWidget()->rect().contains(widget->geometry()))
                cut << widget->objectName() + QStringLiteral(" leaves its frame");
            // A control that grew must not cover its neighbour either.
            for (QWidget *other : widgets) {
                if (other != widget && other->parentWidget() == widget->parentWidget() && widget->isVisible()
                    && other->isVisible() && isTextControl(widget) && isTextControl(other)
                    && widget->geometry().intersects(other->geometry()) && widget->x() < other->x())
                    cut << widget->objectName() + QStringLiteral(" covers ") + other->objectName();
            }
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void TestForecastTextFit::initTestCase()
{
    english = std::make_unique<QTranslator>();
    Q_INIT_RESOURCE(brantel);
    QFile style(QStringLiteral(":/style/style.qss"));
    QVERIFY(style.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    for (const char *family : { "微软雅黑", "Microsoft YaHei" })
        QFont::insertSubstitution(QString::fromUtf8(family), QStringLiteral("WenQuanYi Micro Hei"));
    QVERIFY(english->load(QStringLiteral(":/qm/Dravonel_en.qm")));
}

void TestForecastTextFit::cleanupTestCase()
{
    qApp->setStyleSheet(QString());
}

void TestForecastTextFit::chineseTextsFit()
{
    fitAndCheck();
}

void TestForecastTextFit::englishTextsFit()
{
    QCoreApplication::installTranslator(english.get());
    fitAndCheck();
    QCoreApplication::removeTranslator(english.get());
}
