#pragma once

#include <QString>

class ScsiTransport;

// The vendor command set of the USB-drive instruments.
namespace VendorOpcode {
constexpr int ReadClock = 0xE0;
constexpr int SetClock = 0xE1;
constexpr int ReadPage = 0xE2;
constexpr int WritePage = 0xE3;
constexpr int Start = 0xE4;
constexpr int ReadSamples = 0xE5;
constexpr int ReadStatus = 0xE6;
constexpr int Prepare = 0xE7;
constexpr int WriteBlock = 0xE8;
constexpr int BytesReady = 0xE9;
constexpr int WriteParameters = 0xEA;
constexpr int SetSampleCount = 0xEB;
constexpr int SetAcqCounter = 0xEC;
constexpr int ReadAcqCounter = 0xED;

constexpr int First = ReadClock;
constexpr int Last = ReadAcqCounter;
} // namespace VendorOpcode

constexpr int kScsiBlockBytes = 512;
constexpr int kScsiPageBytes = 1024;
// Far above any block the instruments use, and safe from overflow when rounding.
constexpr int kScsiMaxTransferBytes = 16 * 1024 * 1024;

bool isVendorOpcode(int opcode);
// E0, E2, E4, E5, E6, E7, E9 and ED: the instrument sends the block.
bool isDataInOpcode(int opcode);
int roundUpToBlock(int length);

// Sends one vendor command to the instrument node devicePath through the
// installed transport. buffer holds length bytes: sent for a data-out opcode,
// filled for a data-in one (the transfer itself is rounded up to whole
// 512-byte blocks, the extra bytes zero). For E7 the first byte of buffer is
// the parameter carried in command byte 8.
// Returns length, or -1 when the command fails in any way (node not opened,
// transport error, refusal by the instrument, short data); after a failure
// the caller's buffer holds exactly what it held before, and
// InstrumentFailure::last() of the calling thread says what failed.
int scsiCommand(const QString &devicePath, int opcode, void *buffer, int length);
int scsiCommand(ScsiTransport &transport, const QString &devicePath, int opcode, void *buffer, int length);
