// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/InstanceLock.h"

namespace vantor {

// An instance lock whose answer a test sets.
class FakeInstanceLock : public InstanceLock
{
public:
    explicit FakeInstanceLock(State answer = State::Acquired) : m_answer(answer) {}

    State tryAcquire() override
    {
        // Counts refused attempts too.
        ++m_attempts;
        // Follows the latest answer: a later attempt that is not Acquired also clears a lock held
        // before.
        m_held = m_answer == State::Acquired;
        return m_answer;
    }
    void release() override { m_held = false; }

    // Takes effect at the next tryAcquire; held() stays as it is until then.
    void setAnswer(State answer) { m_answer = answer; }
    bool held() const { return m_held; }
    int attempts() const { return m_attempts; }

private:
    State m_answer;
    bool m_held = false;
    int m_attempts = 0;
};

} // namespace vantor
