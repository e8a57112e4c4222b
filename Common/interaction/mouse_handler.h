// The interface through which every view hands its mouse events to the current
// tool, and its do-nothing default. The program and the plug-in both build
// from this declaration; the order of the virtual operations must not change.
#pragma once

#include <cstdint>

class QObject;

// Which button was pressed or released.
enum mouse_button : std::uint8_t
{
    mb_left = 0,
    mb_right = 1,
    mb_middle = 2,
};

// Keys and buttons held when the event happened.
enum shift_flag : std::uint16_t
{
    ss_shift = 1 << 0,
    ss_alt = 1 << 1,
    ss_ctrl = 1 << 2,
    ss_left = 1 << 3,
    ss_right = 1 << 4,
    ss_middle = 1 << 5,
    ss_double = 1 << 6,
};
using shift_state = std::uint16_t;

class mouse_handler
{
public:
    mouse_handler() = default;
    virtual ~mouse_handler();

    // sender: the view's drawing control; x, y: pixels in its client area.
    virtual void mouse_move(QObject* sender, shift_state shift, int x, int y) = 0;
    virtual void mouse_drag(QObject* sender, shift_state shift, int x, int y) = 0;
    virtual void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) = 0;
    virtual void mouse_up(QObject* sender, mouse_button button, shift_state shift, int x, int y) = 0;
    virtual void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) = 0;
    // Holds its place in the table; never called.
    virtual void reserved_after_click() = 0;
    virtual void double_click(QObject* sender, mouse_button button, shift_state shift, int x, int y) = 0;
    // Holds its place in the table; never called.
    virtual void reserved_after_double_click() = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;

protected:
    mouse_handler(const mouse_handler&) = default;
    mouse_handler& operator=(const mouse_handler&) = default;
};

// Accepts every event and does nothing; concrete handlers derive from it and
// override what they need.
class mouse_default : public mouse_handler
{
public:
    mouse_default() = default;
    ~mouse_default() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_drag(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void mouse_up(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void reserved_after_click() override;
    void double_click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void reserved_after_double_click() override;
    void activate() override;
    void deactivate() override;
};
