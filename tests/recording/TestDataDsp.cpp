// The processing thread: which providers it computes and what it reports.
#include "TestDataDsp.h"

#include "DataProviderAbstract.h"
#include "dataDspThread.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {

// Counts compute calls; the counter is atomic because compute runs on the processing thread while
// the test reads it after wait(). The onCompute hook runs inside the pass.
class CountingProvider : public DataProviderAbstract
{
public:
    int compute() override
    {
        ++computed;
        if (onCompute)
            onCompute();
        // Always reports 0, so only the stop request and the list decide what the thread emits.
        return 0;
    }
    std::atomic<int> computed { 0 };
    std::function<void()> onCompute;
};

// Lets a provider ask for the stop while the pass is inside it, so the
// abort lands after exactly that provider.
class StoppableDsp : public dataDspThread
{
public:
    using dataDspThread::requestStop;
};

struct Emission
{
    int status;
    QString text;
    int code;
};

// Unpacks the spy in signal order into status, text and code, the three statusChange arguments.
QVector<Emission> emissions(const QSignalSpy &spy)
{
    QVector<Emission> list;
    for (const QList<QVariant> &args : spy)
        list.append({ args.at(0).toInt(), args.at(1).toString(), args.at(2).toInt() });
    return list;
}

} // namespace

void TestDataDsp::withoutListReportsDataProcessDone()
{
    dataDspThread dsp;
    // Without setProviders, the pass emits one status 1 with "Data process done." and code 100.
    QSignalSpy spy(&dsp, &dataDspThread::statusChange);
    dsp.start();
    dsp.wait();
    const QVector<Emission> got = emissions(spy);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].status, 1);
    QCOMPARE(got[0].text, QStringLiteral("Data process done."));
    QCOMPARE(got[0].code, 100);
}

void TestDataDsp::emptyListReportsDone()
{
    QVector<DataProviderAbstract *> list;
    dataDspThread dsp;
    dsp.setProviders(&list);
    dsp.setProviders(nullptr); // ignored
    QSignalSpy spy(&dsp, &dataDspThread::statusChange);
    dsp.start();
    dsp.wait();
    const QVector<Emission> got = emissions(spy);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].status, 1);
    QCOMPARE(got[0].text, QStringLiteral("Done"));
    QCOMPARE(got[0].code, 100);
}

void TestDataDsp::computesOnlyUnprocessedProviders()
{
    CountingProvider a, b, c;
    b.setProcessed(true);
    // The null entry is skipped, and b counts as processed from the start, so the count is 1
    // before the pass and 3 after it.
    QVector<DataProviderAbstract *> list = { &a, nullptr, &b, &c };
    dataDspThread dsp;
    dsp.setProviders(&list);
    QCOMPARE(dsp.processedCount(), 1);
    QSignalSpy spy(&dsp, &dataDspThread::statusChange);
    dsp.start();
    dsp.wait();
    QCOMPARE(a.computed.load(), 1);
    QCOMPARE(b.computed.load(), 0);
    QCOMPARE(c.computed.load(), 1);
    QCOMPARE(dsp.processedCount(), 3);
    // A second pass finds everything processed.
    dsp.start();
    dsp.wait();
    QCOMPARE(a.computed.load() + c.computed.load(), 2);
    const QVector<Emission> got = emissions(spy);
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[1].text, QStringLiteral("Done"));
}

void TestDataDsp::stopAfterFirstReportsAbortWithProgress_data()
{
    QTest::addColumn<int>("alreadyProcessed"); // among entries 1 to 3
    QTest::addColumn<int>("code");
    // The code is the percentage of the four providers processed when the pass stops: provider 0
    // plus two others is 3 of 4, 75; provider 0 alone is 25; all four is 100.
    QTest::newRow("two others processed") << 2 << 75;
    QTest::newRow("none processed") << 0 << 25;
    QTest::newRow("all others processed") << 3 << 100;
}

void TestDataDsp::stopAfterFirstReportsAbortWithProgress()
{
    QFETCH(int, alreadyProcessed);
    QFETCH(int, code);
    CountingProvider providers[4];
    for (int i = 1; i <= alreadyProcessed; ++i)
        providers[i].setProcessed(true);
    QVector<DataProviderAbstract *> list;
    for (CountingProvider &p : providers)
        list.append(&p);
    StoppableDsp dsp;
    // The stop is requested from inside provider 0's compute, so it is seen before provider 1.
    providers[0].onCompute = [&dsp] { dsp.requestStop(); };
    dsp.setProviders(&list);
    QSignalSpy spy(&dsp, &dataDspThread::statusChange);
    dsp.start();
    dsp.wait();
    QCOMPARE(providers[0].computed.load(), 1);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(providers[i].computed.load(), 0);
    const QVector<Emission> got = emissions(spy);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].status, 2);
    QCOMPARE(got[0].text, QStringLiteral("Abort"));
    QCOMPARE(got[0].code, code);
}

void TestDataDsp::secondStartWaitsForFirstPass()
{
    const int count = 40;
    QVector<CountingProvider *> owned;
    QVector<DataProviderAbstract *> list;
    for (int i = 0; i < count; ++i) {
        auto *p = new CountingProvider;
        // Forty providers of 10 ms each make the first pass last about 400 ms, so the second start
        // arrives while it is running.
        p->onCompute = [] { QThread::msleep(10); };
        owned.append(p);
        list.append(p);
    }
    dataDspThread dsp;
    dsp.setProviders(&list);
    QSignalSpy spy(&dsp, &dataDspThread::statusChange);
    dsp.start();
    dsp.start(); // ends the first pass after its current provider, then runs again
    dsp.wait();
    // Each provider is computed once in all: whatever the first pass finished is skipped by the
    // second.
    for (CountingProvider *p : qAsConst(owned))
        QCOMPARE(p->computed.load(), 1);
    const QVector<Emission> got = emissions(spy);
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0].status, 2);
    // The first pass stopped part-way, so its progress code is below 100.
    QVERIFY(got[0].code < 100);
    QCOMPARE(got[1].status, 1);
    QCOMPARE(got[1].text, QStringLiteral("Done"));
    qDeleteAll(owned);
}
