// Qt's own dialogs on the Print roads of the report and of an analysis page,
// under the program's style sheet and in both languages: the test platform's
// screen is 600 pixels tall, as a netbook's is, and Qt centres the print
// dialog on it small, so "Options >>" takes its bottom past the screen's
// unless the dialog is moved.
#include "TestPrintDialogsFitScreen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "AnalysePrintDlg.h"
#include "EnglishCatalogue.h"
#include "ModalAnswerer.h"
#include "ProgramStyleSheet.h"
#include "ReportFixture.h"
#include "ReportPrintDlg.h"
#include "ScreenFit.h"
#include "ScreenKeeper.h"
#include "ShockForecastDlg.h"

namespace {

enum class PrintRoad { Report, Analysis, ReportPreview };

// Qt's own texts in Chinese while an object of this class lives (when asked
// for and the system holds Qt's catalogue), as the program shows Qt's dialogs
// to a Chinese user.
class QtChineseTexts
{
public:
    explicit QtChineseTexts(bool installed)
    {
        if (installed
            && translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&translator);
    }
    ~QtChineseTexts() { QCoreApplication::removeTranslator(&translator); }
    QtChineseTexts(const QtChineseTexts &) = delete;
    QtChineseTexts &operator=(const QtChineseTexts &) = delete;

private:
    QTranslator translator;
};

// Where a window stood each time the test looked, and the room the screen
// has for it.
struct SeenPlaces
{
    QRect available;
    QRect grown;
    QRect shrunk;
    bool grew = false;
    bool shrank = false;
};

// The dialog whose Print button starts a road, with what it shows.
struct PrintButtonOwner
{
    std::unique_ptr<TRecordData> record = ReportFixture::eightChannels();
    ReportSetInfo settings = ReportFixture::settings({ 1, 2, 3, 4, 5, 6, 7, 8 });
    QVector<QImage> images;
    std::unique_ptr<QDialog> dialog;

    QPushButton *button(PrintRoad road)
    {
        if (road == PrintRoad::Analysis) {
            QPixmap picture(600, 420);
            picture.fill(Qt::darkGreen);
            dialog = std::make_unique<AnalysePrintDlg>(AnalysePrintInfo { QStringLiteral("通道X1频率谱分析波形"),
                QStringLiteral("分析名"), QStringLiteral("FFT分析"), QStringLiteral("最大值"),
                QStringLiteral("1.0000cm/s"), QString(), QString(), picture });
        } else {
            dialog = std::make_unique<ReportPrintDlg>(record.get(), &settings, &images);
        }
        return dialog->findChild<QPushButton *>(road == PrintRoad::ReportPreview ? "BtnPrintPriew" : "BtnPrint");
    }
};

QPushButton *optionsButton(QPrintDialog *dialog)
{
    const QString closed = QCoreApplication::translate("QPrintDialog", "&Options >>");
    const QString open = QCoreApplication::translate("QPrintDialog", "&Options <<");
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == closed || button->text() == open)
            return button;
    }
    return nullptr;
}

// Opens the print dialog's options and closes them again, as a user does,
// noting where the dialog lies each time; then cancels the dialog.
void toggleOptions(QWidget *modal, SeenPlaces &seen)
{
    auto *dialog = qobject_cast<QPrintDialog *>(modal);
    QPushButton *options = dialog ? optionsButton(dialog) : nullptr;
    if (!options) {
        modal->close();
        return;
    }
    seen.available = dialog->screen()->availableGeometry();
    const int small = dialog->height();
    options->click();
    seen.grew = QTest::qWaitFor([&] { return dialog->height() > small; });
    seen.grown = dialog->frameGeometry();
    const int large = dialog->height();
    options->click();
    seen.shrank = QTest::qWaitFor([&] { return dialog->height() < large; });
    seen.shrunk = dialog->frameGeometry();
    dialog->reject();
}

// Starts the preview's own Print, once the preview's modal loop runs.
void printFromPreview(QWidget *modal)
{
    auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *action : preview ? preview->findChildren<QAction *>() : QList<QAction *>()) {
        if (action->text() == print) {
            QTimer::singleShot(0, action, &QAction::trigger);
            return;
        }
    }
    modal->close();
}

QString describe(const QRect &frame, const QRect &available)
{
    return QStringLiteral("%1,%2 %3x%4 in %5x%6")
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.width())
        .arg(frame.height())
        .arg(available.width())
        .arg(available.height());
}

QVector<QSize> tabSizes(const QTabBar *tabs)
{
    QVector<QSize> sizes;
    for (int i = 0; i < tabs->count(); ++i)
        sizes << tabs->tabRect(i).size();
    return sizes;
}

// The print dialog's tabs (Copies, Options), its options opened so that they
// are laid out as a user sees them.
QVector<QSize> printDialogTabSizes()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, nullptr);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog) || !optionsButton(&dialog))
        return {};
    optionsButton(&dialog)->click();
    auto *tabs = dialog.findChild<QTabBar *>();
    if (!tabs || !QTest::qWaitFor([tabs] { return tabs->isVisible(); }))
        return {};
    return tabSizes(tabs);
}

// Where a dialog opened and where its list popped up, and the room a framed
// window would have had on the screen, the list's frame taken for unknown.
struct ListPlaces
{
    QRect dialog;
    QRect list;
    int roomForList = 0;
    // The list's height after it was made shorter while shown, as a
    // completer's list is when the typed text narrows its matches.
    int shortenedList = 0;
};

// A small dialog with a list of 200 choices: the style's list pops up over
// the current choice as tall as the screen lets it, as a paper-size list does.
ListPlaces placesOfListDialog(bool kept)
{
    QDialog dialog;
    auto *choices = new QComboBox;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(choices);
    for (int i = 0; i < 200; ++i)
        choices->addItem(QStringLiteral("A%1").arg(i));
    choices->setCurrentIndex(100);
    if (kept)
        ScreenKeeper::keep(&dialog);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {};
    choices->showPopup();
    QWidget *list = choices->view()->window();
    if (!QTest::qWaitForWindowExposed(list))
        return {};
    ListPlaces places { dialog.frameGeometry(), list->frameGeometry(), ScreenFit::room(list).height() };
    list->resize(list->width(), list->height() - 1);
    places.shortenedList = list->height();
    choices->hidePopup();
    return places;
}

} // namespace

Q_DECLARE_METATYPE(PrintRoad)

void TestPrintDialogsFitScreen::printDialogStaysOnScreenAsItsOptionsOpen_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<PrintRoad>("road");
    const QList<QPair<const char *, PrintRoad>> roads = { { "report", PrintRoad::Report },
        { "analysis page", PrintRoad::Analysis }, { "report preview", PrintRoad::ReportPreview } };
    for (bool english : { false, true }) {
        for (const auto &road : roads)
            QTest::addRow("%s, %s", road.first, english ? "English" : "Chinese") << english << road.second;
    }
}

void TestPrintDialogsFitScreen::printDialogStaysOnScreenAsItsOptionsOpen()
{
    QFETCH(bool, english);
    QFETCH(PrintRoad, road);
    const EnglishCatalogue catalogue(english);
    QCOMPARE(catalogue.isInstalled(), english);
    const QtChineseTexts qtTexts(!english);
    const ProgramStyleSheet styleSheet;
    QVERIFY(styleSheet.isLoaded());
    PrintButtonOwner owner;
    QPushButton *print = owner.button(road);
    QVERIFY(print);

    SeenPlaces seen;
    ModalAnswerer answerer;
    if (road == PrintRoad::ReportPreview)
        answerer.then(printFromPreview);
    answerer.then([&seen](QWidget *modal) { toggleOptions(modal, seen); });
    if (road == PrintRoad::ReportPreview)
        answerer.then([](QWidget *preview) { preview->close(); });
    answerer.run([print] { print->click(); });

    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(QLatin1Char(' '))));
    QVERIFY(answerer.allAnswered());
    QVERIFY(seen.grew);
    QVERIFY(seen.shrank);
    QVERIFY2(seen.available.contains(seen.grown), qPrintable(describe(seen.grown, seen.available)));
    QVERIFY2(seen.available.contains(seen.shrunk), qPrintable(describe(seen.shrunk, seen.available)));
}

void TestPrintDialogsFitScreen::keptDialogOpensWhereQtPutsItWithItsListsLeftAlone()
{
    const ListPlaces qtsOwn = placesOfListDialog(false);
    QVERIFY(qtsOwn.dialog.isValid());
    // The list is taller than a framed window's room: kept as a dialog is, it
    // would be cut short.
    QVERIFY2(qtsOwn.list.height() > qtsOwn.roomForList,
        qPrintable(QStringLiteral("%1 in %2").arg(qtsOwn.list.height()).arg(qtsOwn.roomForList)));
    const ListPlaces kept = placesOfListDialog(true);
    QCOMPARE(kept.dialog, qtsOwn.dialog);
    QCOMPARE(kept.list, qtsOwn.list);
    QCOMPARE(kept.shortenedList, qtsOwn.shortenedList);
}

void TestPrintDialogsFitScreen::printDialogKeepsQtsOwnTabs()
{
    const QVector<QSize> qtsOwn = printDialogTabSizes();
    QCOMPARE(qtsOwn.size(), 2);
    const ProgramStyleSheet styleSheet;
    QVERIFY(styleSheet.isLoaded());
    QCOMPARE(printDialogTabSizes(), qtsOwn);

    // The control: the program's own tabs take the style sheet's width of
    // 32 x-heights of their font at least.
    ShockForecastDlg forecast;
    forecast.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forecast));
    auto *tabs = forecast.findChild<QTabBar *>();
    QVERIFY(tabs);
    const int styled = 32 * tabs->fontMetrics().xHeight();
    for (const QSize &tab : tabSizes(tabs))
        QVERIFY2(tab.width() >= styled, qPrintable(QStringLiteral("%1 < %2").arg(tab.width()).arg(styled)));
}
