#include "acquisition/acqThread.h"

#include "FileTool.h"
#include "RvdHeaderWriter.h"
#include "TDeviceAbstract.h"
#include "acquisition/AcquisitionCodes.h"
#include "transport/InstrumentFailure.h"

#include <QDateTime>
#include <QDir>
#include <QMutexLocker>
#include <QStringList>

#include <cmath>
#include <cstring>

namespace {

using Acquisition::code;
using Acquisition::Status;
constexpr int Nothing = code(Acquisition::RunMode::Nothing);
constexpr int Multiple = code(Acquisition::RunMode::Multiple);
constexpr int Once = code(Acquisition::RunMode::Once);
constexpr int Continuous = code(Acquisition::RunMode::Continuous);
constexpr int ZeroCal = code(Acquisition::RunMode::ZeroCal);
constexpr int AcCal = code(Acquisition::RunMode::AcCal);
constexpr int Load = code(Acquisition::RunMode::Load);
constexpr int Convert = code(Acquisition::RunMode::Convert);
constexpr int kInError = 2;
constexpr qint64 kNotDue = -1;

bool isComplete(const TDeviceAbstract *device)
{
    return device->dataPos() == device->dataSize();
}

} // namespace

acqThread::acqThread(QObject *parent)
    : QThread(parent)
{
}

acqThread::~acqThread()
{
    setStopRequested(true);
    wait();
}

bool acqThread::stopRequested() const
{
    QMutexLocker lock(&runMutex);
    return stopAsked;
}

void acqThread::setStopRequested(bool requested)
{
    QMutexLocker lock(&runMutex);
    stopAsked = requested;
}

void acqThread::setDevices(QVector<TDeviceAbstract *> *devices)
{
    if (devices)
        deviceList = devices;
}

void acqThread::stop()
{
    setStopRequested(true);
    wait();
}

void acqThread::acqStartStop(bool checked)
{
    if (checked)
        startWork(Once);
    else
        stop();
}

int acqThread::checkDevices()
{
    if (!deviceList)
        return 0;
    int inError = 0;
    for (const TDeviceAbstract *device : qAsConst(*deviceList))
        if (device->status() != 0)
            ++inError;
    if (inError == 0)
        return 0;
    if (inError == deviceList->size()) {
        emit statusChange(code(Status::AllFailed), tr("All device error.") + failureReasons(), 2);
        return -2;
    }
    emit statusChange(code(Status::SomeFailed), tr("Device error.") + failureReasons(), 2);
    return -1;
}

QString acqThread::instrumentName(const TDeviceAbstract *device)
{
    const QString name = device->deviceName();
    if (device->devicePath().isEmpty())
        return name;
    return name.isEmpty() ? device->devicePath() : QStringLiteral("%1 (%2)").arg(name, device->devicePath());
}

void acqThread::noteFailure(TDeviceAbstract *device, const QString &whatWasSeen)
{
    const InstrumentFailure failure = InstrumentFailure::last();
    keepReason(device, failure.isFailure() ? failure.text() : whatWasSeen);
}

void acqThread::keepReason(TDeviceAbstract *device, const QString &text)
{
    QMutexLocker lock(&runMutex);
    reasons.insert(device, text);
}

QString acqThread::failureReasons() const
{
    if (!deviceList)
        return QString();
    QStringList known;
    QMutexLocker lock(&runMutex);
    for (const TDeviceAbstract *device : qAsConst(*deviceList))
        if (device->status() != 0 && reasons.contains(device))
            known << tr("%1：%2").arg(instrumentName(device), reasons.value(device));
    return known.isEmpty() ? QString() : QLatin1Char(' ') + known.join(QLatin1Char(' '));
}

bool acqThread::allComplete() const
{
    if (!deviceList)
        return true;
    for (const TDeviceAbstract *device : qAsConst(*deviceList))
        if (device->status() == 0 && !isComplete(device))
            return false;
    return true;
}

void acqThread::freeBuffers()
{
    readBuffers.clear();
}

bool acqThread::beginStart(int mode)
{
    // The previous pass reads the mode while it runs: it ends first.
    stop();
    acquisitionMode = mode;
    setStopRequested(false);
    {
        QMutexLocker lock(&runMutex);
        reasons.clear();
    }
    if (!deviceList || deviceList->isEmpty())
        return false;
    for (TDeviceAbstract *device : qAsConst(*deviceList))
        device->setStatus(0);
    return true;
}

void acqThread::setUpDevice(TDeviceAbstract *device, TDeviceWorkMode *mode)
{
    if (passesCheck(device) && device->writeWorkParam(mode) != 0) {
        device->setStatus(kInError);
        noteFailure(device, tr("工作参数未能写入仪器"));
    }
    device->setDataPos(0);
    // A device without a sample buffer could never deliver its record.
    if (device->allocData(mode) != 0 && device->status() == 0) {
        device->setStatus(kInError);
        keepReason(device, tr("内存不足，无法存放记录"));
    }
}

bool acqThread::passesCheck(TDeviceAbstract *device)
{
    InstrumentFailure::clear();
    device->setStatus(device->checkDevice());
    if (device->status() == 0)
        return true;
    noteFailure(device, tr("仪器未通过检查"));
    return false;
}

void acqThread::setUpDevices(bool zeroCal)
{
    // A null work mode means each device's current one.
    for (TDeviceAbstract *device : qAsConst(*deviceList))
        setUpDevice(device, zeroCal ? device->zeroCalMode() : nullptr);
}

void acqThread::armDevices()
{
    for (TDeviceAbstract *device : qAsConst(*deviceList)) {
        if (device->status() == 0) {
            InstrumentFailure::clear();
            // Each step is tried even after an earlier one failed.
            const int prepared = device->prepareAcq();
            const int started = device->startAcq();
            const int afterStart = device->afterStartAcq();
            if (prepared != 0 || started != 0 || afterStart != 0) {
                device->setStatus(kInError);
                noteFailure(device, tr("仪器未能开始记录"));
            }
        }
        device->setTimeStamped(false);
    }
}

void acqThread::startIfUsable()
{
    // One device in error keeps every device from running.
    if (checkDevices() == 0)
        start(QThread::InheritPriority);
}

void acqThread::startWork(int mode)
{
    if (!beginStart(mode))
        return;
    switch (mode) {
    case Convert:
        start(QThread::InheritPriority);
        break;
    case Nothing:
        break;
    case Load:
        emit statusChange(code(Status::Started), tr("Reading..."), 0);
        start(QThread::InheritPriority);
        break;
    case Continuous:
    case AcCal:
        emit statusChange(code(Status::Started), tr("Reading..."), 0);
        setUpDevices(false);
        armDevices();
        break;
    case ZeroCal:
        emit statusChange(code(Status::Started), tr("Preparing..."), 0);
        setUpDevices(true);
        break;
    default:
        emit statusChange(code(Status::Started), tr("Preparing..."), 0);
        setUpDevices(false);
        break;
    }
    startIfUsable();
}

void acqThread::continueWork(int mode)
{
    if (!beginStart(mode))
        return;
    if (mode == Load) {
        emit statusChange(code(Status::Started), tr("Reading..."), 0);
    } else if (mode != Convert && mode != Nothing) {
        emit statusChange(code(Status::Started), tr("Preparing..."), 0);
        for (TDeviceAbstract *device : qAsConst(*deviceList)) {
            passesCheck(device);
            device->setDataPos(0);
        }
    }
    startIfUsable();
}

void acqThread::run()
{
    if (!deviceList)
        return;
    switch (acquisitionMode) {
    case Load:
        readRun();
        break;
    case Convert:
        changeRun();
        break;
    case Multiple:
    case Once:
    case Continuous:
    case ZeroCal:
    case AcCal:
        acquireRun();
        break;
    default:
        break;
    }
}

void acqThread::stampStart(TDeviceAbstract *device)
{
    // Date and time from one reading of the clock, so a record started at
    // midnight is not dated a day off.
    const QDateTime now = QDateTime::currentDateTime();
    device->setStartDate(now.date());
    device->setStartTime(now.time());
    device->setTimeStamped(true);
}

void acqThread::acquireRun()
{
    for (TDeviceAbstract *device : qAsConst(*deviceList))
        readBuffers.append(QByteArray(qMax(1, device->readChunkBytes()), '\0'));
    if (acquisitionMode == Multiple || acquisitionMode == Once || acquisitionMode == ZeroCal) {
        armDevices();
        if (checkDevices() == 0)
            emit statusChange(code(Status::WaitingForTrigger), tr("Wait for trigger..."), 0);
    }
    msleep(5);
    if (stopRequested()) {
        freeBuffers();
        return;
    }
    bool reportedAcqing = false;
    startDeadlines();
    for (;;) {
        if (pollDevices(&reportedAcqing) == deviceList->size())
            msleep(5);
        giveUpStalled();
        checkDevices();
        if (stopRequested()) {
            // A stopped pass saves and converts nothing of its own; the
            // recordings earlier passes saved stay on disk as they are.
            freeBuffers();
            checkDevices();
            return;
        }
        if (allComplete())
            break;
    }
    freeBuffers();
    completeRun();
}

int acqThread::pollDevices(bool *reportedAcqing)
{
    int idle = 0;
    for (int i = 0; i < deviceList->size(); ++i) {
        TDeviceAbstract *device = deviceList->at(i);
        if (isComplete(device) || device->status() != 0) {
            ++idle;
            continue;
        }
        InstrumentFailure::clear();
        const int ready = device->dataAvailable();
        if (ready < 0) {
            device->setStatus(kInError);
            noteFailure(device, tr("仪器答出的待读字节数无效（%1）").arg(ready));
        }
        if (ready <= 0) {
            ++idle;
            continue;
        }
        readFrom(i, reportedAcqing);
        if (!device->isTimeStamped())
            stampStart(device);
        // A triggered record is due once its first samples came.
        if (deadlines.value(i) == kNotDue)
            deadlines[i] = runClock.elapsed() + recordDurationMs(device) + stallMarginMs;
    }
    return idle;
}

void acqThread::readFrom(int index, bool *reportedAcqing)
{
    TDeviceAbstract *device = deviceList->at(index);
    QByteArray &buffer = readBuffers[index];
    const int chunk = qMin(device->dataSize() - device->dataPos(), buffer.size());
    // Only whole chunks (or the rest of the record) are read.
    if (chunk > device->dataAvailable()) {
        msleep(20);
        return;
    }
    InstrumentFailure::clear();
    const int n = device->readSamples(buffer.data(), chunk);
    if (n < 0) {
        device->setStatus(kInError);
        noteFailure(device, tr("采样读取失败"));
        return;
    }
    // A driver that claims more than was asked never writes past the record.
    const int taken = qMin(n, chunk);
    if (taken > 0 && device->data()) {
        std::memcpy(device->data() + device->dataPos(), buffer.constData(), size_t(taken));
        device->setDataPos(device->dataPos() + taken);
        if (!*reportedAcqing) {
            *reportedAcqing = true;
            emit statusChange(code(Status::Acquiring), tr("Acqing"), 0);
        }
    }
}

qint64 acqThread::recordDurationMs(const TDeviceAbstract *device) const
{
    const TDeviceWorkMode *mode = device->currentWorkMode();
    const double rate = mode && mode->setting && mode->setting->rate ? mode->setting->rate->rate : 0.0;
    if (!(rate > 0.0))
        return 0;
    const double samples = device->samplesPerChannel(const_cast<TDeviceWorkMode *>(mode));
    return qint64(std::ceil(1000.0 * qMax(0.0, samples) / rate));
}

void acqThread::startDeadlines()
{
    runClock.start();
    // A free-running record is due from the start; a triggered one waits
    // for its trigger without limit (a blast may come hours later) and is
    // due from its first samples.
    const bool freeRunning = acquisitionMode == Continuous || acquisitionMode == AcCal;
    deadlines.clear();
    for (const TDeviceAbstract *device : qAsConst(*deviceList))
        deadlines.append(freeRunning ? recordDurationMs(device) + stallMarginMs : kNotDue);
}

void acqThread::giveUpStalled()
{
    const qint64 now = runClock.elapsed();
    for (int i = 0; i < deviceList->size(); ++i) {
        TDeviceAbstract *device = deviceList->at(i);
        const qint64 due = deadlines.value(i, kNotDue);
        if (due == kNotDue || now <= due || device->status() != 0 || isComplete(device))
            continue;
        device->setStatus(kInError);
        const double allowed = double(recordDurationMs(device) + stallMarginMs) / 1000.0;
        keepReason(device, tr("记录在 %1 秒内未到达，已放弃该仪器").arg(allowed, 0, 'f', 1));
    }
}

void acqThread::completeRun()
{
    savePaths.clear();
    QStringList saveFailures;
    for (TDeviceAbstract *device : qAsConst(*deviceList)) {
        switch (acquisitionMode) {
        case Continuous:
        case AcCal:
            device->updateAxes();
            device->convertData();
            break;
        default:
            keepRecord(device, &saveFailures);
            break;
        }
    }
    reportPassFailures(saveFailures);
    emit statusChange(code(Status::Done), tr("Done"), 100);
}

// Saves one device's record at the end of a pass. A blast happens once: an
// instrument that failed keeps the samples it read before the failure (they
// may hold the peak), saved as a shorter record that says how long it is.
void acqThread::keepRecord(TDeviceAbstract *device, QStringList *saveFailures)
{
    if (device->status() != 0) {
        keepPartialRecord(device);
        return;
    }
    if (acquisitionMode == ZeroCal)
        device->zeroCalibrate();
    QString why;
    if (!saveDevice(device, &why)) {
        *saveFailures << saveFailureText(device->saveFileName(), why);
        device->setSaveFileName(QString());
    }
}

void acqThread::keepPartialRecord(TDeviceAbstract *device)
{
    const int group = device->frameBytes() * qMax(1, device->interleave());
    const int held = group > 0 ? device->dataPos() / group * group : 0;
    if (held <= 0 || !device->data()) {
        device->setSaveFileName(QString());
        appendReason(device, tr("出错前未读到采样，没有保存记录"));
        return;
    }
    // Only the part read is averaged and written; the buffer keeps its size
    // for the next pass.
    const int fullSize = device->dataSize();
    const int samples = held / device->frameBytes();
    device->setDataSize(held);
    if (acquisitionMode == ZeroCal)
        device->zeroCalibrate();
    QString why;
    const bool saved = saveDevice(device, &why, samples);
    device->setDataSize(fullSize);
    if (!saved) {
        appendReason(device, saveFailureText(device->saveFileName(), why));
        device->setSaveFileName(QString());
        return;
    }
    const int announced = RvdHeaderWriter::announcedSamples(*device);
    const int kept = announced > 0 ? qMin(samples, announced) : samples;
    appendReason(device,
        tr("记录不完整：仅保存了出错前读到的 %1 / %2 个采样点（%3）")
            .arg(kept)
            .arg(qMax(announced, kept))
            .arg(QDir::toNativeSeparators(device->saveFileName())));
}

QString acqThread::saveFailureText(const QString &path, const QString &why)
{
    const QString failed = tr("Save failed: %1").arg(QDir::toNativeSeparators(path));
    return why.isEmpty() ? failed : tr("%1（%2）").arg(failed, why);
}

void acqThread::appendReason(TDeviceAbstract *device, const QString &text)
{
    QMutexLocker lock(&runMutex);
    const QString known = reasons.value(device);
    reasons.insert(device, known.isEmpty() ? text : tr("%1；%2").arg(known, text));
}

// One report at the end of a pass that had failures: every instrument in
// error with why and what of its record was kept, and every record that
// could not be written, so the last word the user gets is the whole story.
void acqThread::reportPassFailures(const QStringList &saveFailures)
{
    int inError = 0;
    QStringList parts;
    {
        QMutexLocker lock(&runMutex);
        for (const TDeviceAbstract *device : qAsConst(*deviceList)) {
            if (device->status() == 0)
                continue;
            ++inError;
            const QString why = reasons.value(device);
            parts << (why.isEmpty() ? instrumentName(device) : tr("%1：%2").arg(instrumentName(device), why));
        }
    }
    parts << saveFailures;
    if (parts.isEmpty())
        return;
    if (inError == 0) {
        emit statusChange(code(Status::SomeFailed), parts.join(QLatin1Char(' ')), 100);
        return;
    }
    const bool all = inError == deviceList->size();
    const QString head = all ? tr("All device error.") : tr("Device error.");
    emit statusChange(
        code(all ? Status::AllFailed : Status::SomeFailed), head + QLatin1Char(' ') + parts.join(QLatin1Char(' ')), 2);
}

bool acqThread::saveDevice(TDeviceAbstract *device, QString *why, int samplesHeld)
{
    if (!device->isTimeStamped())
        stampStart(device);
    device->makeSaveFileName();
    const TDeviceWorkMode *mode = device->currentWorkMode();
    const bool dated = mode && mode->setting && mode->setting->saveFlag == 1;
    const QString path = savePaths.take(device->saveFileName(), dated);
    device->setSaveFileName(path);
    FileTool tool;
    tool.setDevice(device);
    tool.setSaveFileName(path);
    tool.setSamplesHeld(samplesHeld);
    if (tool.save() == FileTool::Ok)
        return true;
    *why = tool.status().message();
    return false;
}

void acqThread::readRun()
{
    emit statusChange(code(Status::Reading), tr("Reading......"), 0);
    for (TDeviceAbstract *device : qAsConst(*deviceList)) {
        device->allocData(nullptr);
        if (device->loadData() != 0)
            emit statusChange(code(Status::SomeFailed), tr("error"), 100);
        device->updateAxes();
        device->convertData();
    }
    emit statusChange(code(Status::Done), tr("Done."), 100);
}

void acqThread::changeRun()
{
    emit statusChange(code(Status::Reading), tr("Start Change..."), 0);
    for (TDeviceAbstract *device : qAsConst(*deviceList)) {
        device->updateAxes();
        device->convertData();
    }
    emit statusChange(code(Status::Done), tr("Change done."), 100);
}
