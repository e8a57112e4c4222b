// zel::assistant_icon: states, colours, textures and the click.
#include "modelbase/assistants/assistant_icon.h"

#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_manager.h"

namespace zel {

assistant_icon::assistant_icon(assistant* owner) : m_owner(owner) {}

assistant_icon::~assistant_icon() = default;

int assistant_icon::get_width() const
{
    return m_size.x;
}

int assistant_icon::get_height() const
{
    return m_size.y;
}

rgba_color assistant_icon::get_color() const
{
    return m_state == state::standard ? m_std_color : m_mouseover_color;
}

unsigned assistant_icon::get_texture_id() const
{
    switch (m_state) {
    case state::mouse_over:
        return m_mouseover_texture;
    case state::pressed:
        return m_down_texture;
    default:
        return m_std_texture;
    }
}

void assistant_icon::on_enter(int shift, int x, int y)
{
    m_state = state::mouse_over;
    if (m_owner) {
        m_owner->on_enter_icon(this, shift, x, y);
    }
}

void assistant_icon::on_leave(int shift, int x, int y)
{
    m_state = state::standard;
    if (m_owner) {
        m_owner->on_leave_icon(this, shift, x, y);
    }
}

void assistant_icon::on_move(int, int, int) {}

void assistant_icon::on_button_down(int, int, int, int)
{
    m_state = state::pressed;
}

void assistant_icon::on_button_up(int, int, int, int)
{
    if (m_state == state::pressed) {
        m_state = state::mouse_over;
    }
}

void assistant_icon::on_click(int, int, int, int)
{
    if (m_owner && m_owner->get_manager()) {
        m_owner->get_manager()->show_assistant(m_owner);
    }
}

std::string assistant_icon::get_hint() const
{
    return m_owner ? m_owner->get_title() : std::string();
}

} // namespace zel
