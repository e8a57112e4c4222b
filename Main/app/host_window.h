// host_window: what the host object forwards to the program's main window
// (cursors, the feedback panel, the left panel, the view). The main window
// implements it and registers itself with the host object.
#pragma once

#include <string>

class QWidget;

namespace zel {

class host_window
{
public:
    virtual ~host_window();
    virtual void set_cursor(const std::string& cursor_name) = 0;
    virtual void show_feedback(int kind, bool show, const std::string& text, const std::string& picture_file) = 0;
    virtual QWidget* get_left_panel() = 0;
    virtual void refresh() = 0;
};

} // namespace zel
