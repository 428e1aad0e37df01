#pragma once

#include "kesto_sim.h"
#include "link/CableLink.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The module simulator stands in for the cable in every test; the program loads it by path,
// as it loads any driver, and the tests set it up through its C API.
inline QString simulatorLibrary()
{
    return QStringLiteral(KESTO_SIM_LIBRARY);
}

// The simulator back at its start state, on a clock that the tests read.
inline void resetSimulatorOnVirtualClock()
{
    kesto_sim_reset();
    kesto_sim_set_virtual_clock(1);
}

// A wire fault as KESTO_SIM_BEHAVIOUR names it: lost, garbled, stray, duplicated, bit-flipped.
inline int wireFaultCode(const QString& name)
{
    const QStringList names{"lost", "garbled", "stray", "duplicated", "bit-flipped"};
    if (!names.contains(name))
        qFatal("unknown wire fault %s", qPrintable(name));
    return KESTO_SIM_FAULT_LOST + int(names.indexOf(name));
}

// Sets the simulated module up from a short description, as tables of cases give it: a comma
// list of silent, rts, refuse-read, refuse-write, short, garbage, no-ack, ack-at=K, forget-write, part-write=N,
// ignore=FIRST:COUNT, identity=CODE, block0=BYTE, cable=absent|held, pull-after=N, data-timeout=MS,
// fault-to=KIND@N, fault-from=KIND@N (the fault counted from now).
inline void playModule(const QString& description)
{
    for (const QString& item : description.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = item.section(QLatin1Char('='), 0, 0);
        const QString value = item.section(QLatin1Char('='), 1);
        if (name == QLatin1String("silent"))
            kesto_sim_set_silent(1);
        else if (name == QLatin1String("rts"))
            kesto_sim_set_needs_rts_change(1);
        else if (name == QLatin1String("refuse-read"))
            kesto_sim_set_refuse_read(1);
        else if (name == QLatin1String("refuse-write"))
            kesto_sim_set_refuse_write(1);
        else if (name == QLatin1String("short"))
            kesto_sim_set_short_reply(1);
        else if (name == QLatin1String("garbage"))
            kesto_sim_set_garbage(1);
        else if (name == QLatin1String("no-ack"))
            kesto_sim_set_ack_at_read(0);
        else if (name == QLatin1String("ack-at"))
            kesto_sim_set_ack_at_read(value.toInt());
        else if (name == QLatin1String("forget-write"))
            kesto_sim_set_forget_write(1);
        else if (name == QLatin1String("part-write"))
            kesto_sim_set_part_write(value.toInt());
        else if (name == QLatin1String("ignore"))
            kesto_sim_ignore_frames(value.section(QLatin1Char(':'), 0, 0).toInt(), value.section(QLatin1Char(':'), 1).toInt());
        else if (name == QLatin1String("identity"))
            kesto_sim_set_identity(value.toInt());
        else if (name == QLatin1String("block0")) {
            unsigned char block[11];
            kesto_sim_block(block);
            block[0] = static_cast<unsigned char>(value.toInt(nullptr, 16));
            kesto_sim_set_block(block);
        } else if (name == QLatin1String("cable"))
            kesto_sim_set_cable(value == QLatin1String("held") ? KESTO_SIM_CABLE_HELD : KESTO_SIM_CABLE_ABSENT);
        else if (name == QLatin1String("pull-after"))
            kesto_sim_pull_after_bytes(value.toLong());
        else if (name == QLatin1String("data-timeout"))
            kesto_sim_set_data_timeout(value.toInt());
        else if (name == QLatin1String("fault-to") || name == QLatin1String("fault-from"))
            kesto_sim_wire_fault(wireFaultCode(value.section(QLatin1Char('@'), 0, 0)),
                                 name == QLatin1String("fault-to") ? 1 : 0, value.section(QLatin1Char('@'), 1).toLong());
        else
            qFatal("unknown module behaviour %s", qPrintable(item));
    }
}

// Makes the link's pauses move the simulator's clock instead of waiting.
inline void pauseOnSimulatorClock(velinor::CableLink& link)
{
    link.setPause([](int ms) { kesto_sim_sleep_ms(static_cast<unsigned>(ms)); });
}

// Every byte the program wrote since the last reset or clear.
inline QByteArray simulatorWritten()
{
    QByteArray bytes(4096, '\0');
    bytes.resize(static_cast<qsizetype>(kesto_sim_written(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size())));
    return bytes;
}

// The names of the driver calls made since the last reset or clear, in order.
inline QStringList simulatorCalls()
{
    QByteArray text(1 << 20, '\0');
    text.resize(static_cast<qsizetype>(kesto_sim_trace(text.data(), text.size())));
    QStringList calls;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() > 1)
            calls.append(QString::fromLatin1(words[1]));
    }
    return calls;
}

inline QByteArray simulatorBlock()
{
    QByteArray block(11, '\0');
    kesto_sim_block(reinterpret_cast<unsigned char*>(block.data()));
    return block;
}
