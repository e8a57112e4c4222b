// host_window: what the host object and the design model ask of the
// program's main window (cursors, the feedback panel, the left panel, the
// view, and bringing itself in line with the design). The main window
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
    // A design has just become current (new or loaded).
    virtual void document_changed() = 0;
    // The design was saved.
    virtual void document_saved() = 0;
    // The Undo and Redo actions follow the undo history.
    virtual void update_undo_actions() = 0;
    // Opens the order data of the current design for editing.
    virtual void edit_order() = 0;
    // The design is being closed and the collections are freed next: the
    // window lets go of their pages, frames and menu items, and empties its
    // quick-save slots and its context menu.
    virtual void release_collection_widgets() = 0;
};

} // namespace zel
