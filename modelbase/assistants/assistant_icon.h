// zel::assistant_icon: the icon an assistant shows in the row of the main
// view: a size in pixels, a standard and a mouse-over colour (red, green,
// blue, alpha, 0 to 1), and textures for the standard, mouse-over and
// pressed states. The main view forwards the mouse to it; a click asks the
// assistant's manager to show the assistant.
#pragma once

#include "graphics/vector3.h"

#include <array>
#include <string>

namespace zel {

class assistant;

using rgba_color = std::array<float, 4>;

class assistant_icon
{
public:
    enum class state
    {
        standard,
        mouse_over,
        pressed
    };

    explicit assistant_icon(assistant* owner);
    assistant_icon(const assistant_icon&) = delete;
    assistant_icon& operator=(const assistant_icon&) = delete;
    virtual ~assistant_icon();

    // ---- Virtual operations, in slot order ----

    virtual int get_width() const;
    virtual int get_height() const;
    // The colour and texture of the current state.
    virtual rgba_color get_color() const;
    virtual unsigned get_texture_id() const;
    virtual void on_enter(int shift, int x, int y);
    virtual void on_leave(int shift, int x, int y);
    virtual void on_move(int shift, int x, int y);
    virtual void on_button_down(int button, int shift, int x, int y);
    virtual void on_button_up(int button, int shift, int x, int y);
    // Asks the owner's manager to show the owner.
    virtual void on_click(int button, int shift, int x, int y);
    // The owner's title.
    virtual std::string get_hint() const;

    assistant* get_owner() const { return m_owner; }
    state get_state() const { return m_state; }
    void set_std_color(const rgba_color& c) { m_std_color = c; }
    void set_mouseover_color(const rgba_color& c) { m_mouseover_color = c; }
    void set_std_texture_id(unsigned id) { m_std_texture = id; }
    void set_mouseover_texture_id(unsigned id) { m_mouseover_texture = id; }
    void set_down_texture_id(unsigned id) { m_down_texture = id; }
    // Width and height in pixels (the third component is kept as given).
    void set_size(const vector3<int>& size) { m_size = size; }
    const vector3<int>& get_size() const { return m_size; }

private:
    assistant* m_owner;
    state m_state = state::standard;
    rgba_color m_std_color{1.0f, 1.0f, 1.0f, 1.0f};
    rgba_color m_mouseover_color{1.0f, 1.0f, 1.0f, 1.0f};
    unsigned m_std_texture = 0;
    unsigned m_mouseover_texture = 0;
    unsigned m_down_texture = 0;
    vector3<int> m_size{32, 32, 1};
};

} // namespace zel
