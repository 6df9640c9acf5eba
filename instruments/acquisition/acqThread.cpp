#include "acquisition/acqThread.h"

#include "DataProviderAbstract.h"
#include "FileTool.h"
#include "RvdHeaderWriter.h"
#include "TDeviceAbstract.h"
#include "acquisition/AcquisitionCodes.h"
#include "transport/InstrumentFailure.h"

#include <QDateTime>
#include <QDir>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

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

QStringList acqThread::savedThisPass() const
{
    QMutexLocker lock(&runMutex);
    return passSaved;
}

QStringList acqThread::unsavedByStop() const
{
    QMutexLocker lock(&runMutex);
    return passUnsaved;
}

QString acqThread::passFailures() const
{
    int status = 0;
    int reportCode = 0;
    return failureReport(&status, &reportCode);
}

QString acqThread::conversionNote() const
{
    QMutexLocker lock(&runMutex);
    return convertNote;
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

QString acqThread::failureText(const QString &whatWasSeen)
{
    const InstrumentFailure failure = InstrumentFailure::last();
    return failure.isFailure() ? failure.text() : whatWasSeen;
}

void acqThread::noteFailure(TDeviceAbstract *device, const QString &whatWasSeen)
{
    keepReason(device, failureText(whatWasSeen));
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
        passSaved.clear();
        passSaveFailures.clear();
        passUnsaved.clear();
        convertNote.clear();
    }
    // A file read brings whole records. An acquisition notes what its pass
    // read as it goes: a conversion again keeps what the last pass left.
    if (mode == Load)
        passParts.clear();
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
    case Load:
        startOnce(mode);
        return;
    case Nothing:
        break;
    case Continuous:
    case AcCal:
        forgetWhatBuffersHeld();
        emit statusChange(code(Status::Started), tr("Reading..."), 0);
        setUpDevices(false);
        armDevices();
        break;
    case ZeroCal:
        forgetWhatBuffersHeld();
        emit statusChange(code(Status::Started), tr("Preparing..."), 0);
        setUpDevices(true);
        break;
    default:
        forgetWhatBuffersHeld();
        emit statusChange(code(Status::Started), tr("Preparing..."), 0);
        setUpDevices(false);
        break;
    }
    startIfUsable();
}

// A load or conversion run starts before the final check, which then finds
// no device in error (these runs change no status) and must not start it
// again: a run that has already ended would take that as a second run.
void acqThread::startOnce(int mode)
{
    if (mode == Load)
        emit statusChange(code(Status::Started), tr("Reading..."), 0);
    start(QThread::InheritPriority);
    checkDevices();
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
        rememberWhatTheStoppedPassRead();
        return;
    }
    bool reportedAcqing = false;
    startDeadlines();
    for (;;) {
        if (pollDevices(&reportedAcqing) == deviceList->size())
            msleep(5);
        giveUpStalled(&reportedAcqing);
        checkDevices();
        if (stopRequested()) {
            // A stopped pass saves and converts nothing of its own; the
            // recordings earlier passes saved stay on disk as they are.
            freeBuffers();
            rememberWhatTheStoppedPassRead();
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
    const int chunk = qMin(device->dataSize() - device->dataPos(), readBuffers.at(index).size());
    // Only whole chunks (or the rest of the record) are read.
    if (chunk > device->dataAvailable()) {
        msleep(20);
        return;
    }
    if (!readInto(index, chunk, reportedAcqing)) {
        device->setStatus(kInError);
        noteFailure(device, tr("采样读取失败"));
    }
}

bool acqThread::readInto(int index, int length, bool *reportedAcqing)
{
    TDeviceAbstract *device = deviceList->at(index);
    QByteArray &buffer = readBuffers[index];
    InstrumentFailure::clear();
    const int n = device->readSamples(buffer.data(), length);
    if (n < 0)
        return false;
    // A driver that claims more than was asked never writes past the record.
    const int taken = qMin(n, length);
    if (taken > 0 && device->data()) {
        std::memcpy(device->data() + device->dataPos(), buffer.constData(), size_t(taken));
        device->setDataPos(device->dataPos() + taken);
        if (!*reportedAcqing) {
            *reportedAcqing = true;
            emit statusChange(code(Status::Acquiring), tr("Acqing"), 0);
        }
    }
    return true;
}

int acqThread::shortReadBytes(const TDeviceAbstract *device)
{
    // Records are whole numbers of lengthAlign() frames so that every read
    // of one, its last included, is a whole number of the transport's
    // blocks: 512-byte SCSI blocks (of each unit, for a set, whose
    // alignment is 512 per unit) and the CyUSB's 512-byte bulk packets. A
    // read of a part of a block would make the SCSI transport ask for the
    // whole block, more than the instrument has ready, which it may refuse.
    // (The CyUSB instrument only says whether data is ready, as twice a
    // chunk, so its reads are never shortened.)
    return std::lcm(qMax(1, frameGroupBytes(device)), qMax(1, device->lengthAlign()));
}

bool acqThread::readWhatIsReady(int index, bool *reportedAcqing)
{
    TDeviceAbstract *device = deviceList->at(index);
    const int chunk = qMin(device->dataSize() - device->dataPos(), readBuffers.at(index).size());
    InstrumentFailure::clear();
    const int ready = device->dataAvailable();
    if (ready <= 0 || chunk <= 0)
        return true;
    const int unit = shortReadBytes(device);
    const int length = ready >= chunk ? chunk : ready / unit * unit;
    return length <= 0 || readInto(index, length, reportedAcqing);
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

void acqThread::giveUpStalled(bool *reportedAcqing)
{
    const qint64 now = runClock.elapsed();
    for (int i = 0; i < deviceList->size(); ++i) {
        TDeviceAbstract *device = deviceList->at(i);
        const qint64 due = deadlines.value(i, kNotDue);
        if (due == kNotDue || now <= due || device->status() != 0 || isComplete(device))
            continue;
        // The samples it has ready, fewer than the whole chunks the polling
        // waits for, are taken first: they are kept with the rest.
        const bool lastReadFailed = !readWhatIsReady(i, reportedAcqing);
        if (!lastReadFailed && isComplete(device))
            continue;
        device->setStatus(kInError);
        const double allowed = double(recordDurationMs(device) + stallMarginMs) / 1000.0;
        keepReason(device, tr("记录在 %1 秒内未到达，已放弃该仪器").arg(allowed, 0, 'f', 1));
        if (lastReadFailed)
            appendReason(device, failureText(tr("采样读取失败")));
    }
}

void acqThread::completeRun()
{
    savePaths.clear();
    const bool display = Acquisition::showsWithoutSaving(Acquisition::RunMode(acquisitionMode));
    rememberWhatThePassRead();
    for (int i = 0; i < deviceList->size(); ++i) {
        TDeviceAbstract *device = deviceList->at(i);
        if (display) {
            showRecord(device);
            continue;
        }
        // A stop while the pass saves ends the saves at the next file: the
        // one in hand is written whole, and the window that waits for the
        // stop does not wait for every other one. A stopped pass reports
        // nothing of its own; what it left unsaved is noted for whoever
        // tells of the stop.
        if (stopRequested()) {
            noteLeftUnsaved(i);
            return;
        }
        keepRecord(device);
    }
    reportPassFailures();
    emit statusChange(code(Status::Done), tr("Done"), 100);
}

int acqThread::frameGroupBytes(const TDeviceAbstract *device)
{
    return device->frameBytes() * qMax(1, device->interleave());
}

int acqThread::wholeGroupsRead(const TDeviceAbstract *device)
{
    const int group = frameGroupBytes(device);
    return group > 0 ? device->dataPos() / group * group : 0;
}

int acqThread::samplesRead(const TDeviceAbstract *device)
{
    const int frame = device->frameBytes();
    return frame > 0 ? wholeGroupsRead(device) / frame : 0;
}

// A run's first pass has read nothing yet: what the buffers hold (zeros, or
// a record of another run) is no pass's record of this one.
void acqThread::forgetWhatBuffersHeld()
{
    for (const TDeviceAbstract *device : qAsConst(*deviceList))
        passParts.insert(device, PassPart());
}

// A failed instrument's buffer holds this pass's samples only up to the
// failure; past it lie the previous pass's (in the first pass, zeros), which
// must never pass for this one's signal: whenever its samples are converted
// again, for the display or for new units, also after a recording pass
// whose files could not be read back, they are cut to what it read. Every
// other buffer holds this pass's whole record.
void acqThread::rememberWhatThePassRead()
{
    for (const TDeviceAbstract *device : qAsConst(*deviceList)) {
        if (device->status() == 0)
            passParts.remove(device);
        else
            passParts.insert(device, PassPart { samplesRead(device), false });
    }
}

// A stop ends a pass where it stands, and the same holds: past what each
// instrument read in it lie the previous pass's samples. An instrument that
// read its whole record before the stop holds one pass whole. When the
// stopped pass read nothing at all, every buffer still holds what the pass
// before left there, and a conversion again shows that as it was noted.
void acqThread::rememberWhatTheStoppedPassRead()
{
    const bool anyRead = std::any_of(
        deviceList->cbegin(), deviceList->cend(), [](const TDeviceAbstract *device) { return device->dataPos() > 0; });
    for (const TDeviceAbstract *device : qAsConst(*deviceList)) {
        if (!anyRead) {
            // A first pass stopped before its first samples: nothing to show.
            if (passParts.contains(device))
                passParts[device].stopped = true;
        } else if (device->status() == 0 && isComplete(device)) {
            passParts.remove(device);
        } else {
            // A failed one says its failure when the run tells of the stop.
            passParts.insert(device, PassPart { samplesRead(device), device->status() == 0 });
        }
    }
}

void acqThread::showRecord(TDeviceAbstract *device)
{
    device->updateAxes();
    device->convertData();
    if (device->status() != 0)
        showPartialRecord(device);
}

// A failed instrument's curves show only what it read, and their
// statistics cover only that. The conversion ran over the whole buffer, so
// no series changed its size under a view that shows it, and the buffer
// keeps its size for the next run.
void acqThread::showPartialRecord(TDeviceAbstract *device)
{
    const int samples = passParts.value(device).samples;
    cutRecord(device, samples);
    if (samples == 0) {
        appendReason(device, tr("出错前未读到采样，没有可显示的波形"));
        return;
    }
    appendReason(device,
        tr("显示不完整：仅显示了出错前读到的 %1 / %2 个采样点").arg(samples).arg(device->samplesPerChannel(nullptr)));
}

void acqThread::cutRecord(TDeviceAbstract *device, int samples)
{
    const QVector<TDeviceAxis *> axes = device->axes();
    const TDeviceAxis *time = axes.isEmpty() ? nullptr : axes.first();
    const double *x = time && time->values && time->count >= samples ? time->values : nullptr;
    const QVector<TDeviceChannelSetting *> &settings = *device->channelSettings();
    for (int i = 0; i < settings.size(); ++i) {
        DataProviderAbstract *provider = device->providers()->value(i);
        if (settings.at(i)->on != 0 && provider)
            provider->keepLeadingSamples(samples, x);
    }
}

// Saves one device's record at the end of a pass. A blast happens once: an
// instrument that failed keeps the samples it read before the failure (they
// may hold the peak), saved as a shorter record that says how long it is.
void acqThread::keepRecord(TDeviceAbstract *device)
{
    if (device->status() != 0) {
        keepPartialRecord(device);
        return;
    }
    if (acquisitionMode == ZeroCal)
        device->zeroCalibrate();
    QString why;
    if (!saveDevice(device, &why)) {
        {
            QMutexLocker lock(&runMutex);
            passSaveFailures << saveFailureText(device->saveFileName(), why);
        }
        device->setSaveFileName(QString());
    }
}

acqThread::PartCount acqThread::partCount(const TDeviceAbstract *device)
{
    PartCount count;
    count.samples = wholeGroupsRead(device) / device->frameBytes();
    const int announced = RvdHeaderWriter::announcedSamples(*device);
    count.kept = announced > 0 ? qMin(count.samples, announced) : count.samples;
    count.of = qMax(announced, count.kept);
    return count;
}

bool acqThread::holdsNoPart(const TDeviceAbstract *device)
{
    return wholeGroupsRead(device) <= 0 || !device->data();
}

void acqThread::noteNothingToSave(TDeviceAbstract *device)
{
    device->setSaveFileName(QString());
    appendReason(device, tr("出错前未读到采样，没有保存记录"));
    if (acquisitionMode == ZeroCal)
        appendReason(device, tr("零点保持不变"));
}

// The devices from `first` on were not saved: a failed one's text says
// what it had read (the samples before its failure, which may hold the
// peak), the others are listed by name.
void acqThread::noteLeftUnsaved(int first)
{
    for (int i = first; i < deviceList->size(); ++i) {
        TDeviceAbstract *device = deviceList->at(i);
        if (device->status() == 0) {
            QMutexLocker lock(&runMutex);
            passUnsaved << instrumentName(device);
        } else if (holdsNoPart(device)) {
            noteNothingToSave(device);
        } else {
            const PartCount count = partCount(device);
            appendReason(device, tr("出错前读到的 %1 / %2 个采样点因停止未保存").arg(count.kept).arg(count.of));
            if (acquisitionMode == ZeroCal)
                appendReason(device, tr("零点保持不变"));
        }
    }
}

void acqThread::keepPartialRecord(TDeviceAbstract *device)
{
    if (holdsNoPart(device)) {
        noteNothingToSave(device);
        return;
    }
    const bool zeroCal = acquisitionMode == ZeroCal;
    const PartCount count = partCount(device);
    // Only the part read is averaged and written; the buffer keeps its size
    // for the next pass.
    const int fullSize = device->dataSize();
    device->setDataSize(wholeGroupsRead(device));
    // The new zero offsets stay for every later record: the user is told
    // how few samples they rest on.
    const bool zeroTaken = zeroCal && device->zeroCalibrate() == 0;
    QString why;
    const bool saved = saveDevice(device, &why, count.samples);
    device->setDataSize(fullSize);
    if (saved) {
        appendReason(device,
            tr("记录不完整：仅保存了出错前读到的 %1 / %2 个采样点（%3）")
                .arg(count.kept)
                .arg(count.of)
                .arg(QDir::toNativeSeparators(device->saveFileName())));
    } else {
        appendReason(device, saveFailureText(device->saveFileName(), why));
        device->setSaveFileName(QString());
    }
    if (zeroCal)
        appendReason(device,
            zeroTaken ? tr("零点取自出错前读到的 %1 / %2 个采样点").arg(count.kept).arg(count.of)
                      : tr("零点保持不变"));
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
void acqThread::reportPassFailures()
{
    int status = 0;
    int reportCode = 0;
    const QString report = failureReport(&status, &reportCode);
    if (!report.isEmpty())
        emit statusChange(status, report, reportCode);
}

QString acqThread::failureReport(int *status, int *reportCode) const
{
    if (!deviceList)
        return QString();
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
        parts << passSaveFailures;
    }
    if (parts.isEmpty())
        return QString();
    if (inError == 0) {
        *status = code(Status::SomeFailed);
        *reportCode = 100;
        return parts.join(QLatin1Char(' '));
    }
    const bool all = inError == deviceList->size();
    *status = code(all ? Status::AllFailed : Status::SomeFailed);
    *reportCode = 2;
    return (all ? tr("All device error.") : tr("Device error.")) + QLatin1Char(' ') + parts.join(QLatin1Char(' '));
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
    if (tool.save() == FileTool::Ok) {
        QMutexLocker lock(&runMutex);
        passSaved << path;
        return true;
    }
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
    QStringList notes;
    for (TDeviceAbstract *device : qAsConst(*deviceList)) {
        device->updateAxes();
        device->convertData();
        if (!passParts.contains(device))
            continue;
        const PassPart part = passParts.value(device);
        cutRecord(device, part.samples);
        if (part.stopped)
            notes << stoppedCutNote(device, part.samples);
    }
    {
        QMutexLocker lock(&runMutex);
        convertNote = notes.join(QLatin1Char(' '));
    }
    emit statusChange(code(Status::Done), tr("Change done."), 100);
}

// The curves of a pass that a stop cut short are new to the user (the pass
// itself showed nothing): how much of its record they hold is said with them.
QString acqThread::stoppedCutNote(const TDeviceAbstract *device, int samples)
{
    const QString what = samples > 0 ? tr("显示不完整：仅显示了停止前本遍读到的 %1 / %2 个采样点")
                                           .arg(samples)
                                           .arg(device->samplesPerChannel(nullptr))
                                     : tr("停止前本遍未读到采样，没有可显示的波形");
    return tr("%1：%2").arg(instrumentName(device), what);
}
