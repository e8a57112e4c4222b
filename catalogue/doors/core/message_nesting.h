// How deeply a door's message handling nests: a message that the door's
// handling sends on comes back to the door while the first is handled. The
// message-driven doors (Lumoplus, Teskel) count it, remember the deepest
// nesting and drop a message beyond their bound, so that a chain of messages
// that would not end stops (and is told).
#pragma once

namespace zel::doors {

// One message handled: counted for the time the object lives.
class message_nesting_step
{
public:
    message_nesting_step(int& current, int& deepest) : m_current(current)
    {
        ++m_current;
        if (m_current > deepest) {
            deepest = m_current;
        }
    }
    ~message_nesting_step() { --m_current; }
    message_nesting_step(const message_nesting_step&) = delete;
    message_nesting_step& operator=(const message_nesting_step&) = delete;

    int depth() const { return m_current; }

private:
    int& m_current;
};

// The deepest a door's message handling may nest.
inline constexpr int max_message_nesting = 32;

} // namespace zel::doors
