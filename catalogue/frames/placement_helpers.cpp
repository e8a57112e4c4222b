// Releasing speed buttons and arming the collection's placing tools.
#include "catalogue/frames/placement_helpers.h"

#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/tool_end_notice.h"
#include "catalogue/part_base/interior_object.h"
#include "modelbase/objects/object.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/p_interface.h"
#include "util/zel_exception.h"

#include <QPointer>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace {

const char* const component_owner_property = "zel_component_owner";

void collect_components(const QObject* parent, std::vector<QObject*>& found)
{
    for (QObject* child : parent->children()) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
            found.push_back(child);
        }
        if (!is_component_owner(child)) {
            collect_components(child, found);
        }
    }
}

void release_speed_buttons(const QWidget* container, const QToolButton* keep)
{
    if (!container) {
        return;
    }
    // Unnamed buttons are released as well: a pressed button must never stay down.
    std::vector<const QObject*> pending{container};
    while (!pending.empty()) {
        const QObject* parent = pending.back();
        pending.pop_back();
        for (QObject* child : parent->children()) {
            if (auto* button = qobject_cast<QToolButton*>(child); button && button != keep) {
                button->setChecked(false);
            }
            if (!is_component_owner(child)) {
                pending.push_back(child);
            }
        }
    }
}

zel::p_interface& frame_host()
{
    zel::p_interface* host = current_frame_collection().get_frame_host();
    if (!host) {
        ZEL_THROW_MSG("the catalogue has no host to place objects in");
    }
    return *host;
}

// Hands the object to the tool with its options and installs the tool. The
// object is deleted when there is no tool to take it. The product button
// that started it (the sender, when it is one) stays down while the tool
// runs this placing and comes up when it ends, where the tool tells its end.
void arm_placing_tool(object_placing_tool* tool, const char* tool_name, std::unique_ptr<zel::object> o,
                      bool repeat, bool single_click, bool visible_layers_only, bool conflict_search,
                      bool attach_as_child, QObject* sender = nullptr, const QWidget* container = nullptr)
{
    if (!tool) {
        ZEL_THROW_MSG(std::string("the catalogue offers no ") + tool_name);
    }
    zel::p_interface& host = frame_host();
    tool->set_object_to_add(o.release(), repeat, single_click);
    // set_object_to_add reset the options to true.
    tool->set_layer_filter(visible_layers_only);
    tool->set_conflict_search_flag(conflict_search);
    tool->set_attach_as_child(attach_as_child);
    // Held before the tool is installed: a measuring dialog its activation
    // opens and cancels ends the placing, and the button with it.
    auto* button = qobject_cast<QToolButton*>(sender);
    if (auto* notice = dynamic_cast<tool_end_notice*>(tool); button && notice) {
        hold_speed_button_while_tool_runs(button, container, notice);
    }
    host.set_mouse_handler(tool->get_mouse_handler());
}

// Parts hung under a shelf (and the extendable clothes hanger) get their
// width and position after the click.
bool hangs_under_shelf(const zel::object* o)
{
    const auto* part = dynamic_cast<const zel::interior_object*>(o);
    return part && part->uses_hanging_add_handler() == 1;
}

} // namespace

void mark_component_owner(QWidget* owner)
{
    if (owner) {
        owner->setProperty(component_owner_property, true);
    }
}

bool is_component_owner(const QObject* o)
{
    return o && o->property(component_owner_property).toBool();
}

std::vector<QObject*> owned_components(const QWidget* container)
{
    std::vector<QObject*> found;
    if (container) {
        collect_components(container, found);
    }
    return found;
}

int release_all_speed_buttons(const QWidget* container)
{
    release_speed_buttons(container, nullptr);
    return static_cast<int>(owned_components(container).size());
}

void release_other_speed_buttons(const QWidget* container, const QToolButton* keep)
{
    release_speed_buttons(container, keep);
}

void hold_speed_button_while_tool_runs(QToolButton* button, const QWidget* container, tool_end_notice* tool)
{
    release_other_speed_buttons(container, button);
    if (!button) {
        return;
    }
    button->setChecked(tool != nullptr);
    if (tool) {
        QPointer<QToolButton> held(button);
        tool->tell_end_to([held] {
            if (held) {
                held->setChecked(false);
            }
        });
    }
}

void start_object_placement(zel::object* o, bool repeat, bool single_click, const QWidget* container,
                            QObject* sender, bool visible_layers_only, bool conflict_search,
                            bool attach_as_child)
{
    std::unique_ptr<zel::object> owned(o);
    release_other_speed_buttons(container, qobject_cast<QToolButton*>(sender));
    frame_collection& collection = current_frame_collection();
    if (o && hangs_under_shelf(o)) {
        arm_placing_tool(collection.get_interior_measure_width_tool(), "width-and-position placing tool",
                         std::move(owned), repeat, single_click, visible_layers_only, conflict_search,
                         attach_as_child, sender, container);
    } else {
        arm_placing_tool(collection.get_interior_tool(), "interior placing tool", std::move(owned), repeat,
                         single_click, visible_layers_only, conflict_search, attach_as_child, sender, container);
    }
}

void start_standard_placement(zel::object* o, const QWidget* container, QObject* sender)
{
    std::unique_ptr<zel::object> owned(o);
    release_other_speed_buttons(container, qobject_cast<QToolButton*>(sender));
    arm_placing_tool(current_frame_collection().get_std_add_tool(), "standard placing tool", std::move(owned), true,
                     true, true, true, true, sender, container);
}

void start_one_click_placement(zel::object* o, bool repeat, bool by_bounding_box, bool visible_layers_only)
{
    std::unique_ptr<zel::object> owned(o);
    object_placing_tool* tool = current_frame_collection().get_std_add_tool();
    if (!tool) {
        ZEL_THROW_MSG("the catalogue offers no standard placing tool");
    }
    zel::p_interface& host = frame_host();
    tool->set_object_to_add(owned.release(), repeat, true);
    if (!by_bounding_box) {
        tool->set_bbox_picking(false);
    }
    if (!visible_layers_only) {
        tool->set_layer_filter(false);
    }
    host.set_mouse_handler(tool->get_mouse_handler());
}

void start_interior_placement(zel::object* o, bool repeat, bool single_click, const QWidget* container,
                              QObject* sender, bool visible_layers_only, bool conflict_search,
                              bool attach_as_child)
{
    std::unique_ptr<zel::object> owned(o);
    release_other_speed_buttons(container, qobject_cast<QToolButton*>(sender));
    arm_placing_tool(current_frame_collection().get_precise_interior_tool(), "precise interior placing tool",
                     std::move(owned), repeat, single_click, visible_layers_only, conflict_search,
                     attach_as_child, sender, container);
}

void start_precise_placement(zel::object* o, bool single_click, int measure_mode)
{
    std::unique_ptr<zel::object> product(o);
    frame_collection& collection = current_frame_collection();
    object_placing_tool* tool = collection.get_precise_interior_tool();
    zel::p_interface* host = collection.get_frame_host();
    if (!tool || !host) {
        ZEL_THROW_MSG("the catalogue offers no precise interior placing tool");
    }
    tool->set_object_to_add(product.release(), false, single_click);
    tool->set_measure_mode(measure_mode);
    host->set_mouse_handler(tool->get_mouse_handler());
}

void start_multi_object_placement(std::vector<zel::sized_object*> objects, bool single_click,
                                  const QWidget* container, QObject* sender, bool no_conflict_search)
{
    release_other_speed_buttons(container, qobject_cast<QToolButton*>(sender));
    frame_collection& collection = current_frame_collection();
    multi_object_placing_tool* tool = collection.get_multiple_objects_tool();
    if (!tool || !collection.get_frame_host()) {
        for (zel::sized_object* o : objects) {
            delete o;
        }
    }
    if (!tool) {
        ZEL_THROW_MSG("the catalogue offers no multi-object placing tool");
    }
    zel::p_interface& host = frame_host();
    tool->set_objects(objects, single_click);
    if (no_conflict_search) {
        tool->set_conflict_search_flag(false);
    }
    host.set_mouse_handler(tool->get_mouse_handler());
}
