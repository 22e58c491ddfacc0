// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Sets or unsets environment variables for one test and restores them after.
class EnvGuard
{
public:
    void set(const char *name, const QByteArray &value)
    {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char *name)
    {
        remember(name);
        qunsetenv(name);
    }
    ~EnvGuard()
    {
        // Newest first: after set("A", "1") and set("A", "2") this restores "1" and then the state
        // before both.
        for (const Saved &saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name.constData(), saved.value);
            else
                qunsetenv(saved.name.constData());
        }
    }

private:
    struct Saved {
        QByteArray name;
        // qgetenv returns an empty value for an unset variable too, so this flag tells the two
        // apart.
        bool wasSet;
        QByteArray value;
    };
    void remember(const char *name)
    {
        // Must run before the change, while the old value can still be read.
        m_saved.prepend({QByteArray(name), qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    QList<Saved> m_saved;
};
