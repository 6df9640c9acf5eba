#pragma once

#include "RecordHeader.h"

#include <QDir>
#include <QString>
#include <QStringList>

// Characteristic values of one channel.
struct ChannelValues
{
    double peak = 0.0; // largest absolute sample value
    double peakTimeMs = 0.0; // time of its first occurrence, pre-trigger included
    double meanLevel = 0.0;
    double fftMainHz = 0.0; // FFT main frequency above 3 Hz
    double halfWaveHz = 0.0; // half-wave main frequency
};

// Values of a sound channel.
struct SoundValues
{
    double maxDbA = 0.0; // maximum A-weighted Fast level, dB(A) re 20 uPa
    double peakPa = 0.0; // largest absolute high-passed pressure
};

// The one loaded recording, shared by pointer between the reading thread,
// the panels and the dialogs. A plain record: users read its fields directly.
// The reading thread never writes it while the GUI may read it: a read is
// prepared aside and taken over whole on the GUI thread (see DataProThread).
struct TRecordData
{
    static constexpr int kMaxChannels = 20;

    TRecordData();
    ~TRecordData();
    TRecordData(const TRecordData &) = delete;
    TRecordData &operator=(const TRecordData &) = delete;

    // Samples per channel of the loaded recording (0 when none is loaded):
    // the count its read decoded. Everything shown of the recording counts
    // by it, never by the size of the data, whose frames may be narrower
    // than 32-bit words.
    int samplesPerChannel() const;
    // The unit the loaded vibration samples are in (the unit of their read).
    QString loadedVelocityUnitName() const;
    static bool isSoundChannel(int position) { return position % 4 == 3; }

    quint8 language = 1; // 1 Chinese, 0 English
    qint32 remoteMode = 0; // 1 while the remote-file tree replaces the file list
    QDir folder;
    QString filePath;
    QStringList fileList;
    qint32 fileIndex = 0;

    RecordHeader header;
    qint32 headerLength = 0;
    qint32 dataBytes = 0;
    // Samples per channel the read decoded into each array of `samples`.
    qint32 decodedSamples = 0;
    // The reading thread converts the sample bytes as it reads them and
    // keeps no raw copy: null after every read.
    char *rawData = nullptr;
    // Arrays from LargeArray (the reading thread) or new[]; freed by
    // LargeArray::freeArray, which tells the two apart.
    double *samples[kMaxChannels] = {};
    double *soundLevel[kMaxChannels] = {};
    double *timeAxis = nullptr;
    ChannelValues values[kMaxChannels];
    SoundValues soundValues[kMaxChannels];

    QStringList channelNames;
    qint32 velocityUnit = 0; // 0 cm/s, 1 mm/s, 2 inch/s: the menu's choice
    double velocityFactors[3] = { 1.0, 10.0, 0.3937008 };
    QString velocityUnitNames[3];
    // The velocity unit the loaded samples were read in; the menu may change
    // (or be reset by a language switch) without the samples changing.
    qint32 loadedVelocityUnit = 0;
};
