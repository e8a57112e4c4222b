#include "room_view_double.h"

#include "graphics/projection.h"
#include "modelbase/space/wall.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <sstream>

namespace interactiontest {

test_item::test_item(const std::string& id) : zel::sized_object(nullptr)
{
    set_id(id);
    name = id;
    mark.set_owner_id(get_id());
}

test_item::~test_item() = default;

zel::object* test_item::do_clone() const
{
    return new test_item(get_id());
}

std::string test_item::class_id() const
{
    return "test_item";
}

bool test_item::delete_child(object* child)
{
    if (refuse_delete) {
        return false;
    }
    return zel::sized_object::delete_child(child);
}

intersection hit(test_item& item, std::uint32_t z_min, std::uint32_t z_max)
{
    item.mark.set_owner_id(item.get_id());
    return hit(item.mark, z_min, z_max);
}

intersection hit(primitives::basic_object& primitive, std::uint32_t z_min, std::uint32_t z_max)
{
    intersection i;
    i.primitive = &primitive;
    i.z_min = z_min;
    i.z_max = z_max;
    return i;
}

scripted_view::scripted_view() : scripted_view({{0, 0}, {40000, 0}, {40000, 30000}, {0, 30000}}) {}

scripted_view::scripted_view(const std::vector<plan_point>& corners)
{
    space = std::make_unique<zel::object_space>(nullptr);
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const plan_point& a = corners[i];
        const plan_point& b = corners[(i + 1) % n];
        auto* w = new zel::wall(a.x, a.z, b.x, b.z, 25000, nullptr);
        w->set_id("W" + std::to_string(i + 1));
        w->set_next_wall_id("W" + std::to_string((i + 1) % n + 1));
        w->set_prev_wall_id("W" + std::to_string((i + n - 1) % n + 1));
        space->add_object(w);
    }
    space->set_height(25000);
    space->recalc_floor();
    space->on_snapshot = [this](zel::object*) { ++undo_requests; };
    space->on_revert = [this](zel::object*) { ++reverts; };
    set_up_cameras();
}

// Tools a test declares after the view are gone by now: the installed one is
// dropped without being told, as the window drops its tools on closing.
scripted_view::~scripted_view() = default;

void scripted_view::set_up_cameras()
{
    // 50 world units a pixel; the view's middle over the room's middle.
    space->plan_camera.set_position(vector3<double>(20000, 100000, 15000));
    space->plan_camera.set_direction(vector3<double>(0, -1, 0));
    space->plan_camera.set_updir(vector3<double>(0, 0, -1));
    space->front_camera.set_position(vector3<double>(20000, 12500, 60000));
    space->front_camera.set_direction(vector3<double>(0, 0, -1));
    space->front_camera.set_updir(vector3<double>(0, 1, 0));
    m_loose = space->front_camera;
    ortho.set_ortho_params(50000, 37500, 0, 200000);
    ortho.set_viewport(0, 0, width, height);
}

zel::view& scripted_view::view_camera()
{
    if (m_other) {
        return m_loose;
    }
    return m_front ? space->front_camera : space->plan_camera;
}

std::pair<int, int> scripted_view::pixel_of(const vector3<double>& world)
{
    const vector3<double> p = project(world, view_camera(), ortho);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

vector3<double> scripted_view::world_of(int x, int y)
{
    return unproject(x, y, view_camera(), ortho);
}

std::string scripted_view::design_xml() const
{
    xml::tag root("design");
    space->write_to_xml(root);
    std::ostringstream out;
    root.write_to_stream(out);
    return out.str();
}

test_item* scripted_view::add_item(const std::string& id, const vector3<int>& position, const vector3<int>& size,
                                   zel::object* parent)
{
    auto* item = new test_item(id);
    item->set_size(size);
    item->set_position(position);
    if (parent) {
        parent->add_child_object(item);
    } else {
        space->add_object(item);
    }
    item->mark.set_owner_id(item->get_id());
    return item;
}

void scripted_view::set_view(int view)
{
    views.push_back(view);
    if (view == 0) {
        m_front = true;
    } else if (view == 1) {
        m_front = false;
    }
    const auto told = listeners;
    for (const auto& [callback, data] : told) {
        if (std::find(listeners.begin(), listeners.end(), std::make_pair(callback, data)) != listeners.end()) {
            callback(data, view);
        }
    }
}

void scripted_view::add_view_listener(view_change_callback callback, void* data)
{
    listeners.emplace_back(callback, data);
}

void scripted_view::remove_view_listener(view_change_callback callback, void* data)
{
    std::erase(listeners, std::make_pair(callback, data));
}

primitives::basic_object* scripted_view::pick_primitive(int x, int y, const camera&, const projector&)
{
    ++picks;
    const auto it = m_hits.find({x, y});
    return it == m_hits.end() || it->second.empty() ? nullptr : it->second.front().primitive;
}

void scripted_view::pick_all(int x, int y, const camera&, const projector&, std::vector<intersection>& out)
{
    ++picks;
    out.clear();
    if (const auto it = m_hits.find({x, y}); it != m_hits.end()) {
        out = it->second;
    }
}

void scripted_view::set_status_text(int panel, const std::string& text)
{
    if (status[panel] != text) {
        ++status_changes[panel];
    }
    status[panel] = text;
    ++status_writes[panel];
}

void scripted_view::show_object_context_menu(zel::object* o, int, int)
{
    menus.push_back("object " + o->get_id());
}

void scripted_view::show_remark_context_menu(int index, int, int)
{
    menus.push_back("remark " + std::to_string(index));
}

void scripted_view::show_guide_context_menu(const zel::guide& g, int, int)
{
    menus.push_back("guide " + std::to_string(g.get_axis()) + " " + std::to_string(g.get_value()));
}

void scripted_view::neutral_mode()
{
    ++neutral_modes;
    dispatch.set_mouse_handler(standard);
}

bool scripted_view::edit_guide(zel::object* marker, zel::guide& g)
{
    return guide_answer ? guide_answer(marker, g) : false;
}

bool scripted_view::edit_distance(zel::sized_object* main, zel::wall* target_wall, zel::sized_object* target_object)
{
    return distance_answer ? distance_answer(main, target_wall, target_object) : false;
}

} // namespace interactiontest
