// The forecast dialog shows its texts whole in Chinese and in English, at
// its default size and with the program's style sheet and font: the fitted
// constants as much as the fixed labels, fields and spin boxes.
#include "ForecastTextFitTest.h"

#include "ShockForecastDlg.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// One row of the site table, whose three values go into the Q, R and V spin boxes in that order.
struct Sample
{
    double q, r, v;
};
// K = 50, alpha = 1.5 (with the spin boxes' two decimals the fit is near 50).
const Sample siteRows[] = { { 100, 20, 5.59017 }, { 200, 30, 4.30331 }, { 500, 50, 3.16228 }, { 1000, 80, 2.20971 } };

// Width in pixels of the text in the widget's own font, the measure every fit check compares
// against.
int advance(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// Labels, spin boxes, buttons and free line edits count, while a spin box's inner line edit is
// left out because its spin box stands for it in the overlap checks.
bool isTextControl(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractButton *>(widget)
        || (qobject_cast<const QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()));
}

// Whether the widget's drawing area holds its whole text.
QString cutText(QWidget *widget)
{
    // Pictures, word-wrapped labels and empty labels are skipped, since a wrapped text breaks into
    // lines rather than being cut.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->pixmap() || label->wordWrap() || label->text().isEmpty())
            return QString();
        // Returns the text itself when it is cut and an empty string when it fits.
        return label->contentsRect().width() >= advance(label, label->text()) ? QString() : label->text();
    }
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        if (qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            return QString(); // checked through its spin box
        const QMargins margins = field->textMargins();
        // For example, a contents width of 100 with no text margins leaves 96 pixels for the text.
        const int room = field->contentsRect().width() - margins.left() - margins.right() - 4;
        return room >= advance(field, field->text()) ? QString() : field->text();
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        QLineEdit *inner = spin->findChild<QLineEdit *>();
        // Without an inner line edit the room is 0, so any non-empty text counts as cut.
        const int room = inner ? inner->width() - 4 : 0;
        return room >= advance(spin, spin->text()) ? QString() : spin->text();
    }
    // A button counts as cut when it is narrower than its own size hint.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->width() >= button->sizeHint().width() ? QString() : button->text();
    return QString();
}
} // namespace

ForecastTextFitTest::ForecastTextFitTest() = default;
ForecastTextFitTest::~ForecastTextFitTest() = default;

// Enters the four site rows, fits, checks the K field, then visits each tab and gathers cut texts,
// controls outside their parent and overlaps into one failure message.
void ForecastTextFitTest::fitAndCheck()
{
    ShockForecastDlg dlg;
    // Showing and waiting for exposure gives the widgets their laid-out sizes before any width is
    // measured.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (const Sample &row : siteRows) {
        dlg.findChild<QDoubleSpinBox *>("doubleSpinBox_Q")->setValue(row.q);
        dlg.findChild<QDoubleSpinBox *>("doubleSpinBox_R")->setValue(row.r);
        dlg.findChild<QDoubleSpinBox *>("doubleSpinBox_V")->setValue(row.v);
        dlg.findChild<QPushButton *>("BtnDataWrite")->click();
    }
    dlg.findChild<QPushButton *>("BtnAKCaculate")->click();
    // K is about 50: five digits and the point, which must all show.
    const QString k = dlg.findChild<QLineEdit *>("lineEdit_K")->text();
    // On failure the message is the K field's text.
    QVERIFY2(qAbs(k.toDouble() - 50.0) < 0.01 && k.size() == 7, qPrintable(k));

    // Each page as the user opens it.
    QStringList cut;
    auto *pages = dlg.findChild<QTabWidget *>("tabWidget");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        // Processing events after switching lets the page lay out before its geometry is read.
        QCoreApplication::processEvents();
        const QList<QWidget *> widgets = pages->widget(page)->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // Hidden widgets are not measured, as their sizes are not what the user sees.
            const QString text = widget->isVisible() ? cutText(widget) : QString();
            if (!text.isEmpty())
                cut << widget->objectName() + QLatin1Char('=') + text;
            if (widget->isVisible() && isTextControl(widget)
                && !widget->parentWidget()->rect().contains(widget->geometry()))
                cut << widget->objectName() + QStringLiteral(" leaves its frame");
            // A control that grew must not cover its neighbour either.
            for (QWidget *other : widgets) {
                // Only visible text controls sharing a parent are compared, and only the left one
                // of an overlapping pair is named, so each overlap is reported once; two controls
                // at the same x are not reported.
                if (other != widget && other->parentWidget() == widget->parentWidget() && widget->isVisible()
                    && other->isVisible() && isTextControl(widget) && isTextControl(other)
                    && widget->geometry().intersects(other->geometry()) && widget->x() < other->x())
                    cut << widget->objectName() + QStringLiteral(" covers ") + other->objectName();
            }
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void ForecastTextFitTest::initTestCase()
{
    // The translator is loaded here but installed only by englishTextsFit, so chineseTextsFit sees
    // the untranslated texts.
    english = std::make_unique<QTranslator>();
    // Registers the program's resources so that the style sheet and catalogue paths resolve.
    Q_INIT_RESOURCE(brantel);
    QFile style(QStringLiteral(":/style/style.qss"));
    QVERIFY(style.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    // Both names of the Chinese font map to WenQuanYi Micro Hei, so a style sheet asking for
    // either family is measured with that font.
    for (const char *family : { "微软雅黑", "Microsoft YaHei" })
        QFont::insertSubstitution(QString::fromUtf8(family), QStringLiteral("WenQuanYi Micro Hei"));
    // A catalogue that does not load fails the setup, rather than letting the English test pass on
    // Chinese texts.
    QVERIFY(english->load(QStringLiteral(":/qm/Dravonel_en.qm")));
}

void ForecastTextFitTest::cleanupTestCase()
{
    // Clears the style sheet so that test classes run after this one in the same program start
    // unstyled.
    qApp->setStyleSheet(QString());
}

void ForecastTextFitTest::chineseTextsFit()
{
    fitAndCheck();
}

void ForecastTextFitTest::englishTextsFit()
{
    QCoreApplication::installTranslator(english.get());
    fitAndCheck();
    // Removing the translator again keeps the test order from mattering; it runs even when a check
    // inside fitAndCheck fails and returns early.
    QCoreApplication::removeTranslator(english.get());
}
