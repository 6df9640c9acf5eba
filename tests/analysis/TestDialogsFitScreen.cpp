// The dialogs of the analysis and report commands on a netbook's
// 1024x600 screen, in both languages: each fits the screen, or what does not
// fit scrolls, so that its last row (the bottom of a picture and its axis,
// the end of a report) can still be reached.
#include "TestDialogsFitScreen.h"

#include <QAbstractScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

#include "AnalysePrintDlg.h"
#include "AnalysisDialogFrame.h"
#include "DerivativeDlg.h"
#include "DialogTestHelpers.h"
#include "EnglishCatalogue.h"
#include "FakeSoundOutput.h"
#include "FspectrumDlg.h"
#include "IntegralDlg.h"
#include "PspectrumDlg.h"
#include "ReportFixture.h"
#include "ReportPrintDlg.h"
#include "ReportSetDlg.h"
#include "SafeAssessDlg.h"
#include "ScreenFit.h"
#include "ShockForecastDlg.h"
#include "TimeWeightedSound.h"
#include "VectorDlg.h"

using DialogMaker = std::function<std::unique_ptr<QDialog>(TRecordData *)>;
Q_DECLARE_METATYPE(DialogMaker)

namespace {
const QSize kScreen(1024, 600);

struct ReportInputs
{
    ReportSetInfo settings = ReportFixture::settings({ 1, 2, 3, 4, 5, 6, 7, 8 });
    QVector<QImage> images;
};

AnalysePrintInfo printInfo()
{
    QPixmap picture(600, 420);
    picture.fill(Qt::darkGreen);
    return { QStringLiteral("通道X1频率谱分析波形"), QStringLiteral("分析名"), QStringLiteral("FFT分析"),
        QStringLiteral("最大值"), QStringLiteral("1.0000cm/s"), QString(), QString(), picture };
}
} // namespace

void TestDialogsFitScreen::everyDialogFitsASmallScreenOrScrolls_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<DialogMaker>("make");
    static ReportInputs report;
    QImage picture(600, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    report.images = QVector<QImage>(8, picture);
    const QList<QPair<const char *, DialogMaker>> dialogs = {
        { "print preview", [](TRecordData *) { return std::make_unique<AnalysePrintDlg>(printInfo()); } },
        { "report",
            [](TRecordData *r) { return std::make_unique<ReportPrintDlg>(r, &report.settings, &report.images); } },
        { "report settings", [](TRecordData *r) { return std::make_unique<ReportSetDlg>(r); } },
        { "safety assessment", [](TRecordData *r) { return std::make_unique<SafeAssessDlg>(r); } },
        { "shock forecast", [](TRecordData *) { return std::make_unique<ShockForecastDlg>(); } },
        { "amplitude spectrum", [](TRecordData *r) { return std::make_unique<FspectrumDlg>(r); } },
        { "dB spectrum", [](TRecordData *r) { return std::make_unique<PspectrumDlg>(r); } },
        { "integral", [](TRecordData *r) { return std::make_unique<IntegralDlg>(r); } },
        { "derivative", [](TRecordData *r) { return std::make_unique<DerivativeDlg>(r); } },
        { "vector sum", [](TRecordData *r) { return std::make_unique<VectorDlg>(r); } },
        { "sound level", [](TRecordData *r) { return std::make_unique<TimeWeightedSound>(r); } },
    };
    for (bool english : { false, true }) {
        for (const auto &dialog : dialogs)
            QTest::addRow("%s, %s", dialog.first, english ? "English" : "Chinese") << english << dialog.second;
    }
}

void TestDialogsFitScreen::everyDialogFitsASmallScreenOrScrolls()
{
    QFETCH(bool, english);
    QFETCH(DialogMaker, make);
    EnglishCatalogue catalogue(english);
    QCOMPARE(catalogue.isInstalled(), english);
    auto record = ReportFixture::eightChannels();
    FakeSoundState sound;
    const DialogTest::FakeSound installed(&sound, QDir::tempPath());
    std::unique_ptr<QDialog> dialog = make(record.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // An analysis dialog widens to its value lines: the first analysis (the
    // vector sum's from a timer) is in.
    if (auto *analysis = qobject_cast<AnalysisDialogFrame *>(dialog.get()))
        QTRY_VERIFY(!analysis->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText().isEmpty());
    QCoreApplication::processEvents();

    // The test platform's one screen is 600 pixels tall (and narrower than
    // 1024): the height is the screen's, the width the netbook's.
    QCOMPARE(dialog->screen()->availableGeometry().height(), kScreen.height());
    const QRect frame = dialog->frameGeometry();
    QVERIFY2(frame.width() <= kScreen.width() && frame.height() <= kScreen.height(),
        qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    QVERIFY2(dialog->screen()->availableGeometry().contains(frame.topLeft()),
        qPrintable(QStringLiteral("at %1, %2").arg(frame.left()).arg(frame.top())));

    // What the dialog holds directly lies inside it; what a scroll area
    // holds comes into view at the end of its scrolling.
    for (QWidget *child : dialog->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(dialog.get()) || child->isWindow())
            continue;
        auto *scroller = qobject_cast<QAbstractScrollArea *>(child->parentWidget()->parentWidget());
        const bool scrolled = scroller && child->parentWidget() == scroller->viewport();
        if (scrolled) {
            scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            const QRect inView(child->mapTo(scroller->viewport(), QPoint(0, 0)), child->size());
            QVERIFY2(inView.bottom() <= scroller->viewport()->height(),
                qPrintable(QStringLiteral("%1: its end at %2 of %3")
                               .arg(child->objectName())
                               .arg(inView.bottom())
                               .arg(scroller->viewport()->height())));
            continue;
        }
        if (child->parentWidget() != dialog.get())
            continue;
        const QRect place(child->mapTo(dialog.get(), QPoint(0, 0)), child->size());
        QVERIFY2(dialog->rect().contains(place), qPrintable(child->objectName() + QStringLiteral(" is cut")));
    }
}

void TestDialogsFitScreen::aFixedFormGivesWayDownToItsLayout_data()
{
    QTest::addColumn<int>("layoutNeeds");
    QTest::addColumn<int>("expectedHeight");
    // The screen is 600 pixels tall and the test platform's frame 2 on
    // each side: a 700-pixel form whose layout needs 100 takes 596; one whose
    // layout needs 650 keeps that much, and one that fits stays as it is.
    QTest::newRow("layout needs little") << 100 << 596;
    QTest::newRow("layout needs more than the screen") << 650 << 650;
}

// A form of fixed height (the shock forecast's is 575, too tall under a
// window manager's title on a 600-pixel screen) shrinks as far as its layout
// allows; its width stays.
void TestDialogsFitScreen::aFixedFormGivesWayDownToItsLayout()
{
    QFETCH(int, layoutNeeds);
    QFETCH(int, expectedHeight);
    QDialog form;
    auto *content = new QWidget;
    content->setMinimumHeight(layoutNeeds);
    auto *layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    form.setFixedSize(500, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.frameGeometry().height() - form.height(), 4);
    ScreenFit::fit(&form);
    QCOMPARE(form.height(), expectedHeight);
    QCOMPARE(form.width(), 500);
    QCOMPARE(form.frameGeometry().top(), 0);
}
