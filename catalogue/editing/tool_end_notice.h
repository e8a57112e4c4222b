// The notice a placing tool gives, once, when the placing it was started for
// ends: the tool is deactivated (another tool is installed, Escape, the
// neutral mode, an object placed without repeat) or it is handed a new
// object. A frame that keeps a product button pressed while its tool runs
// releases the button on the notice.
#pragma once

#include <functional>
#include <utility>

class tool_end_notice
{
public:
    virtual ~tool_end_notice() = default;

    // notice runs once, when the present placing ends; a new notice first
    // gives the one before it (that placing has ended).
    void tell_end_to(std::function<void()> notice)
    {
        tell_end();
        m_notice = std::move(notice);
    }

protected:
    void tell_end()
    {
        std::function<void()> notice = std::move(m_notice);
        m_notice = nullptr;
        if (notice) {
            notice();
        }
    }

private:
    std::function<void()> m_notice;
};
