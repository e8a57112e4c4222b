// The colouring tool: the brush with which the user paints catalogue objects.
// A frame's colour button hands it a colour (a plain colour visitor) or a
// colour visitor of its own and installs it. Every move asks the object under
// the mouse, in the visitor's test pass, whether it takes the colour and shows
// the answer as the cursor (brush, allowed, not allowed, restricted; another
// answer keeps the cursor); a click lets the object take the visitor's apply
// pass and takes an undo snapshot, and the tool stays; a right press over an
// object opens the colour menu (color_menu.h) for it and then ends the tool,
// over nothing it only ends the tool. It colours what the user sees in every
// view: a wall, or an empty module's back plane, is no part to colour, and a
// click there takes the part within a few pixels (a thin shelf seen edge-on),
// or colours nothing and takes no undo step.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "catalogue/editing/placing_tools.h"

#include <memory>

class std_color_visitor;

namespace zel {
class object;
class object_color;
class p_interface;
} // namespace zel

class mouse_std_color : public mouse_default, public object_coloring_tool
{
public:
    mouse_std_color();
    ~mouse_std_color() override;

    mouse_handler* get_mouse_handler() override { return this; }
    // A plain colour visitor for the colour in place of the one held.
    void set_color(const refcount_ptr<zel::object_color>& color) override;
    // The colour of the visitor held; none without one.
    refcount_ptr<zel::object_color> get_color() const;
    // Takes the visitor over (a door or profile colour visitor), freeing the one held.
    void set_visitor(std_color_visitor* visitor) override;
    std_color_visitor* get_visitor() const { return m_visitor.get(); }

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    // The brush cursor; the placement feedback on and empty.
    void activate() override;
    // The placement feedback off.
    void deactivate() override;
    bool is_active() const { return m_active; }

private:
    // The part the user sees under the view point (never a wall, the place
    // box or an empty module's picking plane); with search_near, when none
    // is there, the nearest within a few pixels, whose point x, y then names.
    zel::object* part_under_mouse(zel::p_interface& host, int& x, int& y, bool search_near);
    // That part, the visitor prepared for it (the primitive, the point where
    // the mouse ray meets it, the view's direction).
    zel::object* prepare_visitor(zel::p_interface& host, int x, int y, bool search_near);

    std::unique_ptr<std_color_visitor> m_visitor;
    bool m_active = false;
};

// The collection's colouring tool; made on first use.
mouse_std_color& catalogue_colouring_tool();
// Whether it exists and is installed.
bool colouring_tool_active();
// Frees it (the plug-in goes).
void release_colouring_tool();
