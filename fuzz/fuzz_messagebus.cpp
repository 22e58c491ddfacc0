// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the suite's bus messages as a program receives them:
// the D-Bus layer hands a signal whose arguments are (string, int64, int64)
// to the bus object's slot, which decides whether the program hears it.
// (Signals of another signature never reach the slot; decoding the wire
// format is the D-Bus library's.) No bus is used: the object has no
// connection and the slot is called as the D-Bus layer calls it.
// Input: one byte of choices, the user name NUL the message name (or, by
// the choice, one of the suite's names) NUL, then sender id and argument.
// A message is heard exactly when the program registered its name and the
// sender is not the program itself, with sender and argument unchanged; the
// per-user names are the user name followed by the plain name.
//
//   build-fuzz/fuzz/fuzz_messagebus -max_total_time=600 NEW_DIR fuzz/corpus/messagebus
#include "core/SuitePrograms.h"
#include "fuzz/FuzzSupport.h"
#include "platform/linux/DBusMessageBus.h"

#include <QDBusConnection>
#include <QMetaObject>

#include <algorithm>
#include <cstring>
#include <optional>

using namespace vantor;
using vantor::fuzz::require;

namespace {

struct Heard {
    QString name;
    qint64 senderId = 0;
    qint64 argument = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choices = data[0];
    fuzz::Pieces pieces(data + 1, size - 1);
    const std::string_view userBytes = pieces.next();
    const std::string_view nameBytes = pieces.next();
    const std::string_view numbers = pieces.rest();
    qint64 values[2] = {0, 0};
    if (!numbers.empty())
        std::memcpy(values, numbers.data(), std::min(numbers.size(), sizeof values));

    const QString user = QString::fromUtf8(userBytes.data(), static_cast<qsizetype>(userBytes.size()));
    const std::span<const SuiteProgram> programs = suitePrograms();
    const SuiteProgram &program = programs[choices % programs.size()];

    static const QDBusConnection none(QStringLiteral("vantor-fuzz-no-bus"));
    DBusMessageBus bus(user, none);
    for (const MessageRegistration &m : program.messages) {
        const QString name = m.perUser ? bus.registerUserMessage(QString::fromLatin1(m.name))
                                       : bus.registerMessage(QString::fromLatin1(m.name));
        require(name == (m.perUser ? user : QString()) + QString::fromLatin1(m.name));
    }

    // The name: as given, or one the program knows, or one of another user.
    QString name = QString::fromUtf8(nameBytes.data(), static_cast<qsizetype>(nameBytes.size()));
    const std::size_t pick = choices / programs.size();
    if (!program.messages.empty() && pick % 3 != 0) {
        const MessageRegistration &m = program.messages[(pick / 3) % program.messages.size()];
        name = (m.perUser ? (pick % 3 == 1 ? user : name) : QString()) + QString::fromLatin1(m.name);
    }
    const qint64 sender = (values[0] & 1) ? bus.ownHandle() : values[0];
    const qint64 argument = values[1];

    std::optional<Heard> heard;
    QObject::connect(&bus, &MessageBus::received, [&heard](const QString &n, qint64 s, qint64 a) {
        require(!heard);
        heard = Heard{n, s, a};
    });
    require(QMetaObject::invokeMethod(&bus, "onMessage", Qt::DirectConnection, Q_ARG(QString, name),
                                      Q_ARG(qlonglong, sender), Q_ARG(qlonglong, argument)));
    bool known = false;
    for (const MessageRegistration &m : program.messages)
        known = known || name == (m.perUser ? user : QString()) + QString::fromLatin1(m.name);
    require(bus.isRegistered(name) == known);
    const bool expected = known && sender != bus.ownHandle();
    require(heard.has_value() == expected);
    if (heard)
        require(heard->name == name && heard->senderId == sender && heard->argument == argument);
    return 0;
}
