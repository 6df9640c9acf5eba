#pragma once

#include "transport/ScsiTransport.h"

#include <QByteArray>
#include <QVector>

#include <cstring>

// A transport that answers every command with one fixed block and outcome,
// and keeps what was sent: for checking the bytes on the wire and the
// decoding of replies against hand-written values.
class ScriptedTransport : public ScsiTransport
{
public:
    struct Sent
    {
        QByteArray cdb;
        ScsiDirection direction;
        int transferLength;
        QByteArray data; // data-out block as sent
    };

    QByteArray reply; // copied into data-in transfers
    ScsiResult result; // outcome of every command
    QVector<Sent> sent;

    ScsiResult execute(const ScsiRequest &request) override
    {
        Sent s { QByteArray(reinterpret_cast<const char *>(request.cdb), 10), request.direction, request.transferLength,
            QByteArray() };
        if (request.direction == ScsiDirection::Out)
            s.data = QByteArray(reinterpret_cast<const char *>(request.data), request.transferLength);
        else
            std::memcpy(request.data, reply.constData(), size_t(qMin(int(reply.size()), request.transferLength)));
        sent.append(s);
        return result;
    }
};
