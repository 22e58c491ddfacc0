// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

namespace vantor {

// The requests to end that the system sends a program from outside (a logout,
// a closed terminal, Ctrl+C, "kill"), delivered through the event loop so that
// the program can clean up as it does for its own "Exit". While an object
// exists, those requests no longer end the process at once; when it is
// destroyed the system's default behaviour returns.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // Catches the requests of this system; at most one object at a time.
    static std::unique_ptr<TerminationSignals> create(QObject *parent = nullptr);
    ~TerminationSignals() override = default;

signals:
    // A request arrived; `signalNumber` names it (the system's number).
    void terminationRequested(int signalNumber);

protected:
    explicit TerminationSignals(QObject *parent) : QObject(parent) {}
};

} // namespace vantor
