// The helpers with which a catalogue frame turns a pressed product button into
// the placing of a new object: releasing the frame's other speed buttons,
// handing the object to one of the collection's placing tools with the tool's
// options, and installing the tool as the main view's mouse handler. Also the
// record behind an entry of a frame's colour-group list.
//
// A frame's speed buttons are its checkable tool buttons. The buttons of a
// frame embedded in another belong to the embedded frame: a frame marks itself
// with mark_component_owner, and the helpers do not reach into it.
#pragma once

#include <string>
#include <vector>

class QObject;
class QToolButton;
class QWidget;
class tool_end_notice;

namespace zel {
class object;
class sized_object;
} // namespace zel

// One entry of a frame's colour-group list: the caption's translation key and
// the UI colour group whose colours the frame shows for it.
class ui_cg_def
{
public:
    ui_cg_def(std::string color_group, std::string caption_key)
        : m_caption_key(std::move(caption_key)), m_color_group(std::move(color_group))
    {
    }

    std::string get_caption_key() const { return m_caption_key; }
    std::string get_color_group() const { return m_color_group; }

private:
    std::string m_caption_key;
    std::string m_color_group;
};

// Marks a widget as the owner of the components below it (a frame or form).
void mark_component_owner(QWidget* owner);
bool is_component_owner(const QObject* o);

// The container's components: the named objects below it (Qt's internal
// "qt_" objects not counted), without those of an embedded component owner.
std::vector<QObject*> owned_components(const QWidget* container);

// Releases every speed button among the container's components and answers
// the number of its components (not of the buttons released).
int release_all_speed_buttons(const QWidget* container);
// The same, but keep keeps its state. A null keep (the event came from a menu
// item or a list) releases every speed button.
void release_other_speed_buttons(const QWidget* container, const QToolButton* keep);

// Keeps a product button down exactly while the tool runs the placing the
// button started: the container's other speed buttons are released, the
// button pressed, and the tool's end notice (tool_end_notice) releases it.
// Without a tool that gives the notice the button is left up (D-4843).
void hold_speed_button_while_tool_runs(QToolButton* button, const QWidget* container, tool_end_notice* tool);

// A product button's placing: hands the object to the collection's standard
// placing tool with repeat and one-click placing on and every option on,
// and installs the tool through the host. The sender's speed button stays
// pressed, the frame's others are released. Throws (the object deleted) when
// the collection offers no standard tool or has no host.
void start_standard_placement(zel::object* o, const QWidget* container, QObject* sender);
// A part placed with one click: handed to the collection's standard placing
// tool with the repeat flag given and the tool installed through the host;
// by_bounding_box false makes the tool pick by the parts' shapes. No button
// is released. Throws (the object deleted) when the collection offers no
// standard tool or has no host.
void start_one_click_placement(zel::object* o, bool repeat, bool by_bounding_box);

// Hands a new object (or null) to the collection's interior placing tool, or
// to the interiors subcollection's width-and-position tool for a part hung
// under a shelf; sets the tool's options after the object (set_object_to_add
// resets them) and installs the tool through the host. The tool owns the
// object from then on. The sender's speed button stays pressed, the frame's
// others are released. Throws (the object deleted) when the collection offers
// no such tool or has no host.
void start_object_placement(zel::object* o, bool repeat, bool single_click, const QWidget* container,
                            QObject* sender, bool visible_layers_only, bool conflict_search,
                            bool attach_as_child);
// The same with the collection's precise interior tool, which opens the
// measuring dialog after the click, for any object.
void start_interior_placement(zel::object* o, bool repeat, bool single_click, const QWidget* container,
                              QObject* sender, bool visible_layers_only, bool conflict_search,
                              bool attach_as_child);
// Hands a board product (taken over) to the collection's precise interior
// tool, repeat off, in the measuring mode, and installs the tool; no button
// is released. Throws (the object deleted) when the collection offers no
// such tool or has no host.
void start_precise_placement(zel::object* o, bool single_click, int measure_mode);
// Places the objects one after the other with the collection's multi-object
// tool; no_conflict_search switches the tool's conflict search off.
void start_multi_object_placement(std::vector<zel::sized_object*> objects, bool single_click,
                                  const QWidget* container, QObject* sender, bool no_conflict_search);
