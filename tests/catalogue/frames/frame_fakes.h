// Fakes for the frame helpers: placing tools that record what they are told,
// a collection view holding them, a host that installs mouse handlers as the
// main view does and answers with a design, a camera and a projector, and a
// plain box part.
#pragma once

#include "../fake_host.h"

#include "Common/interaction/mouse_dispatch.h"
#include "catalogue/editing/placing_tools.h"
#include "graphics/camera.h"
#include "graphics/projector.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"

#include <memory>
#include <string>
#include <vector>

namespace frametest {

// A colour in the repository, in a UI colour group of its own.
inline refcount_ptr<zel::object_color> colour_in_ui_group(const std::string& id, const std::string& ui_group)
{
    refcount_ptr<zel::object_color> c(new zel::object_color(id, nullptr, 10, 20, 30, 255, 0, 0, 0, ""));
    zel::get_color_repos().insert(c);
    refcount_ptr<zel::color_group> colours(new zel::color_group(ui_group + "_COLOURS"));
    colours->add_color(c, 0);
    refcount_ptr<zel::color_group> group(new zel::color_group(ui_group));
    group->add_subgroup(colours, 10);
    zel::get_ui_color_group_repos()[ui_group] = group;
    return c;
}

// A sized part; deleting it is recorded when it is given a flag to set.
class box_part : public zel::sized_object
{
public:
    explicit box_part(std::string id = "box_part", bool* deleted = nullptr)
        : zel::sized_object(nullptr), m_deleted(deleted)
    {
        set_exact_id(id);
    }
    box_part(const box_part& other) = default;
    ~box_part() override
    {
        if (m_deleted) {
            *m_deleted = true;
        }
    }
    object* do_clone() const override { return new box_part(*this); }
    std::string class_id() const override { return "box_part"; }
    bool is_toplevel_objecttype() const override { return true; }

    // The default camera stands 350 mm in front of the part's face.
    vector3<double> get_default_campos_local(int) const override
    {
        const vector3<int> s = get_size();
        return vector3<double>(s.x / 2.0, s.y / 2.0, s.z + 3500.0);
    }
    bool use_detailed_collision_boxes_for_remarks() const override { return !detailed_boxes.empty(); }
    std::vector<zel::collision_box> get_collision_boxes() const override
    {
        if (detailed_boxes.empty()) {
            return sized_object::get_collision_boxes();
        }
        std::vector<zel::collision_box> boxes;
        for (const auto& [position, size] : detailed_boxes) {
            boxes.emplace_back(this, position, size);
        }
        return boxes;
    }
    int get_remark_detailed_collision_box_front_offset() const override { return front_offset; }

    std::vector<std::pair<vector3<double>, vector3<double>>> detailed_boxes;
    int front_offset = 0;

private:
    bool* m_deleted;
};

// A placing tool that records its calls and owns the object it was given.
class recording_tool : public mouse_default, public virtual object_placing_tool
{
public:
    explicit recording_tool(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}

    mouse_handler* get_mouse_handler() override { return this; }
    void set_object_to_add(zel::object* o, bool repeat, bool single_click) override
    {
        object.reset(o);
        record("set_object_to_add " + (o ? o->get_id() : std::string("null")) + " repeat " + flag(repeat) +
               " single_click " + flag(single_click));
    }
    void set_layer_filter(bool b) override { record("set_layer_filter " + flag(b)); }
    void set_conflict_search_flag(bool b) override { record("set_conflict_search_flag " + flag(b)); }
    void set_attach_as_child(bool b) override { record("set_attach_as_child " + flag(b)); }
    void set_bbox_picking(bool b) override { record("set_bbox_picking " + flag(b)); }
    void activate() override { record("activate"); }
    void deactivate() override { record("deactivate"); }

    std::unique_ptr<zel::object> object;

protected:
    void record(const std::string& call) { m_log->push_back(m_name + ": " + call); }
    static std::string flag(bool b) { return b ? "1" : "0"; }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

class recording_multi_tool : public recording_tool, public virtual multi_object_placing_tool
{
public:
    using recording_tool::recording_tool;
    ~recording_multi_tool() override
    {
        for (zel::sized_object* o : objects) {
            delete o;
        }
    }

    void set_objects(std::vector<zel::sized_object*> list, bool single_click) override
    {
        objects = list;
        std::string ids;
        for (zel::sized_object* o : list) {
            ids += " " + o->get_id();
        }
        record("set_objects" + ids + " single_click " + flag(single_click));
    }

    std::vector<zel::sized_object*> objects;
};

// The main view's side of the host: installing a handler deactivates the one
// before and activates it; the neutral mode installs none. Cursors, refreshes
// and the design, camera, projector and layers it answers with are the test's.
class frame_host : public qrvtest::fake_host
{
public:
    explicit frame_host(std::vector<std::string>* log = nullptr) : m_log(log) {}

    void set_mouse_handler(mouse_handler* handler) override
    {
        note("host: set_mouse_handler");
        dispatch.set_mouse_handler(handler);
    }
    void neutral_mode() override
    {
        note("host: neutral_mode");
        ++neutral_calls;
        dispatch.set_mouse_handler(nullptr);
    }
    void refresh() override { ++refreshes; }
    void set_cursor(const std::string& name) override { cursors.push_back(name); }
    zel::object_space* get_object_space() override { return space; }
    camera* get_view_camera() override { return view_camera; }
    projector* get_view_projector() override { return view_projector; }
    zel::layers* get_layers() override { return registry; }
    int pick_objects(int, int, camera*, projector*, std::vector<zel::object*>& objects) override
    {
        objects.insert(objects.end(), picked.begin(), picked.end());
        return static_cast<int>(objects.size());
    }

    main_view_mouse_dispatch dispatch;
    zel::object_space* space = nullptr;
    camera* view_camera = nullptr;
    projector* view_projector = nullptr;
    zel::layers* registry = nullptr;
    std::vector<zel::object*> picked;
    std::vector<std::string> cursors;
    int refreshes = 0;
    int neutral_calls = 0;

private:
    void note(const std::string& call)
    {
        if (m_log) {
            m_log->push_back(call);
        }
    }

    std::vector<std::string>* m_log;
};

// The host that counts its undo steps and keeps the status line's text.
class undo_host : public frame_host
{
public:
    void push_undo() override { ++undo_steps; }
    void set_status_text(int, const std::string& text) override { status = text; }
    int undo_steps = 0;
    std::string status;
};

// The collection view with the fake tools and host.
class fake_frame_collection : public frame_collection
{
public:
    zel::p_interface* get_frame_host() override { return host; }
    object_placing_tool* get_interior_tool() override { return interior; }
    object_placing_tool* get_interior_measure_width_tool() override { return measure_width; }
    object_placing_tool* get_precise_interior_tool() override { return precise; }
    multi_object_placing_tool* get_multiple_objects_tool() override { return multiple; }
    object_placing_tool* get_std_add_tool() override { return std_add; }

    zel::p_interface* host = nullptr;
    object_placing_tool* interior = nullptr;
    object_placing_tool* measure_width = nullptr;
    object_placing_tool* precise = nullptr;
    multi_object_placing_tool* multiple = nullptr;
    object_placing_tool* std_add = nullptr;
};

} // namespace frametest
