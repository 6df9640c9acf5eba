#include "acqThread.h"

#include "AcquisitionCodes.h"
#include "FileTool.h"
#include "TDeviceAbstract.h"

#include <QDateTime>
#include <QMutexLocker>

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
        emit statusChange(code(Status::AllFailed), tr("All device error."), 2);
        return -2;
    }
    emit statusChange(code(Status::SomeFailed), tr("Device error."), 2);
    return -1;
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
    if (!deviceList || deviceList->isEmpty())
        return false;
    for (TDeviceAbstract *device : qAsConst(*deviceList))
        device->setStatus(0);
    return true;
}

void acqThread::setUpDevice(TDeviceAbstract *device, TDeviceWorkMode *mode)
{
    device->setStatus(device->checkDevice());
    if (device->status() == 0 && device->writeWorkParam(mode) != 0)
        device->setStatus(kInError);
    device->setDataPos(0);
    // A device without a sample buffer could never deliver its record.
    if (device->allocData(mode) != 0 && device->status() == 0)
        device->setStatus(kInError);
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
            // Each step is tried even after an earlier one failed.
            const int prepared = device->prepareAcq();
            const int started = device->startAcq();
            const int afterStart = device->afterStartAcq();
            if (prepared != 0 || started != 0 || afterStart != 0)
                device->setStatus(kInError);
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
            device->setStatus(device->checkDevice());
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
    for (;;) {
        if (pollDevices(&reportedAcqing) == deviceList->size())
            msleep(5);
        checkDevices();
        if (stopRequested()) {
            // A stopped run saves and converts nothing.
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
        const int ready = device->dataAvailable();
        if (ready < 0)
            device->setStatus(kInError);
        if (ready <= 0) {
            ++idle;
            continue;
        }
        readFrom(i, reportedAcqing);
        if (!device->isTimeStamped())
            stampStart(device);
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
    const int n = device->readSamples(buffer.data(), chunk);
    if (n < 0) {
        device->setStatus(kInError);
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

void acqThread::completeRun()
{
    savePaths.clear();
    bool allSaved = true;
    for (TDeviceAbstract *device : qAsConst(*deviceList)) {
        switch (acquisitionMode) {
        case Continuous:
        case AcCal:
            device->updateAxes();
            device->convertData();
            break;
        default:
            // A device in error holds no usable record: nothing of it is kept.
            if (device->status() != 0)
                break;
            if (acquisitionMode == ZeroCal)
                device->zeroCalibrate();
            allSaved = saveDevice(device) && allSaved;
            break;
        }
    }
    if (allSaved)
        emit statusChange(code(Status::Done), tr("Done"), 100);
}

bool acqThread::saveDevice(TDeviceAbstract *device)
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
    if (tool.save() == FileTool::Ok)
        return true;
    emit statusChange(code(Status::SomeFailed), tr("Save failed: %1").arg(path), 100);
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
