// zel::object_space: guides, remarks, symbols, measured objects, lights,
// colour extensions and texture look-up.
#include "modelbase/space/object_space.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/object.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/wall.h"

#include <algorithm>

namespace zel {

// ---- Guides ----

void object_space::add_guide(int axis, int value)
{
    if (axis < GUIDE_AXIS_X || axis > GUIDE_AXIS_Z) {
        return;
    }
    // The set decides whether the pair is new, while the vector keeps the order of insertion.
    // emplace reports false for a duplicate, so adding (axis, 500) twice leaves one guide. Both
    // containers must change together: remove_guide erases from the vector on the word of the set
    // alone.
    if (m_guide_set.emplace(axis, value).second) {
        m_guides.emplace_back(axis, value);
    }
}

void object_space::remove_guide(int axis, int value)
{
    const guide g(axis, value);
    if (m_guide_set.erase({axis, value}) != 0) {
        m_guides.erase(std::find(m_guides.begin(), m_guides.end(), g));
    }
    // The selection is a copy of the guide, not an index or a pointer, so removal has to clear the
    // flag itself. This also runs when the pair was not in the list, since set_selected_guide does
    // not check that the guide was added.
    if (m_guide_selected && m_selected_guide == g) {
        m_guide_selected = false;
    }
}

std::vector<guide> object_space::get_guides(int axis) const
{
    std::vector<guide> result;
    std::copy_if(m_guides.begin(), m_guides.end(), std::back_inserter(result),
                 [axis](const guide& g) { return g.get_axis() == axis; });
    return result;
}

bool object_space::get_selected_guide(guide& g) const
{
    if (m_guide_selected) {
        g = m_selected_guide;
    }
    return m_guide_selected;
}

void object_space::set_selected_guide(const guide& g)
{
    m_selected_guide = g;
    m_guide_selected = true;
}

void object_space::deselect_guide()
{
    m_guide_selected = false;
}

bool object_space::is_selected(const guide& g) const
{
    return m_guide_selected && m_selected_guide == g;
}

// ---- Remarks ----

void object_space::assign_remark_owner(remark& r)
{
    // The counter is raised before use and does not depend on list positions, so deleting a remark
    // does not hand its id to the next one. From a counter of 4 the new remark gets "remark_5".
    r.get_shape().set_owner_id("remark_" + std::to_string(++m_next_remark_owner));
}

int object_space::add_remark(const remark& r)
{
    m_remarks.push_back(r);
    assign_remark_owner(m_remarks.back());
    return static_cast<int>(m_remarks.size()) - 1;
}

remark object_space::get_remark(int index) const
{
    if (index < 0 || index >= number_of_remarks()) {
        return remark();
    }
    return m_remarks[index];
}

bool object_space::set_remark(int index, const remark& r)
{
    if (index < 0 || index >= number_of_remarks()) {
        return false;
    }
    // The assignment could bring in the owner id of r's shape, so the old one is saved first and
    // put back. Look-ups by get_remark_idx_by_prim_owner_id then still find the remark after an
    // edit.
    const std::string owner = m_remarks[index].get_shape().get_owner_id();
    m_remarks[index] = r;
    m_remarks[index].get_shape().set_owner_id(owner);
    return true;
}

bool object_space::del_remark(int index)
{
    if (index < 0 || index >= number_of_remarks()) {
        return false;
    }
    m_remarks.erase(m_remarks.begin() + index);
    // hover_remark is an index and has to follow the shift: with 5 hovered, deleting 2 makes it 4,
    // deleting 5 makes it -1 and deleting 7 leaves it at 5.
    if (hover_remark == index) {
        hover_remark = -1;
    } else if (hover_remark > index) {
        --hover_remark;
    }
    return true;
}

int object_space::get_remark_idx_by_prim_owner_id(const std::string& owner_id) const
{
    if (owner_id.empty() || owner_id == "_null_") {
        return -1;
    }
    for (int i = 0; i < number_of_remarks(); ++i) {
        if (m_remarks[i].get_shape().get_owner_id() == owner_id) {
            return i;
        }
    }
    return -1;
}

void object_space::validate_remarks()
{
    for (remark& r : m_remarks) {
        const std::string& id = r.get_linked_object_id();
        // The link can name an object or a wall, so both look-ups must fail before it is cut. The
        // log line is built first, because id is a reference that may point into the remark
        // changed by the next call.
        if (!id.empty() && !find_object(id) && !get_wall(id)) {
            get_debug().log(DEBUG_TRACE, "object space: remark \"" + r.get_label() + "\" was linked to " +
                                             id + ", which is no longer in the design; link removed");
            r.set_linked_object_id(std::string());
        }
    }
}

// ---- Symbols ----

void object_space::add_symbol(primitives::basic_object* primitive)
{
    // Null and repeated pointers are ignored. The list holds bare pointers, and remove_symbol
    // takes one out without deleting it.
    if (primitive && std::find(m_symbols.begin(), m_symbols.end(), primitive) == m_symbols.end()) {
        m_symbols.push_back(primitive);
    }
}

void object_space::remove_symbol(primitives::basic_object* primitive)
{
    std::erase(m_symbols, primitive);
}

// ---- Measured objects ----

void object_space::set_measured_objects(object* measured, object* reference)
{
    vector3<double> size;
    if (const auto* s = dynamic_cast<const sized_object*>(reference)) {
        size = vector3<double>(s->get_size());
    }
    set_measured_objects(measured, reference, vector3<double>(), size);
}

void object_space::set_measured_objects(object* measured, object* reference,
                                        const vector3<double>& box_position, const vector3<double>& box_size)
{
    // The pair is kept as a whole: a measured object that is null or not a sized_object also
    // clears the reference and the box. A measured object without a reference is kept, with the
    // box reset.
    m_measured = dynamic_cast<sized_object*>(measured);
    m_measured_reference = m_measured ? reference : nullptr;
    m_parent_box_position = m_measured_reference ? box_position : vector3<double>();
    m_parent_box_size = m_measured_reference ? box_size : vector3<double>();
}

void object_space::get_measured_objects(sized_object*& measured, object*& reference) const
{
    measured = m_measured;
    reference = m_measured_reference;
}

void object_space::get_parent_box(vector3<double>& position, vector3<double>& size) const
{
    position = m_parent_box_position;
    size = m_parent_box_size;
}

// ---- Lights ----

refcount_ptr<light> object_space::get_light(int index) const
{
    if (index < 0 || index >= number_of_lights()) {
        return {};
    }
    return m_lights[index];
}

int object_space::add_light(const refcount_ptr<light>& l)
{
    if (!l) {
        return -1;
    }
    m_lights.push_back(l);
    return number_of_lights() - 1;
}

bool object_space::delete_light(int index)
{
    if (index < 0 || index >= number_of_lights()) {
        return false;
    }
    m_lights.erase(m_lights.begin() + index);
    return true;
}

refcount_ptr<light> object_space::create_default_light() const
{
    vector3<int> min, max;
    get_room_minmax(min, max);
    refcount_ptr<light> l(new light());
    // The light hangs over the middle of the room's extent, 1000 below its height but not under
    // level 0: a height of 2500 gives y = 1500, a height of 800 gives 0.
    l->set_position({(min.x + max.x) / 2, std::max(get_height() - 1000, 0), (min.z + max.z) / 2});
    l->set_ambient({0.1f, 0.1f, 0.1f});
    l->set_diffuse({0.7f, 0.7f, 0.7f});
    l->set_specular({0.3f, 0.3f, 0.3f});
    l->set_quadratic_attenuation(0.1f);
    return l;
}

void object_space::set_default_lighting()
{
    m_lights.clear();
    m_lights.push_back(create_default_light());
    m_global_ambient = {0.3f, 0.3f, 0.3f};
}

void object_space::on_floor_changed()
{
    // Lights set by hand must survive a change of the floor, and during a read the lights come
    // from the file. Without these tests the default light would replace them, as
    // set_default_lighting clears the whole list.
    if (!m_lighting_by_hand && !m_reading && !m_destroying) {
        set_default_lighting();
    }
}

// ---- Colours and textures ----

void object_space::add_color_extension(const color_extension& extension)
{
    if (!extension.get_id().empty()) {
        m_color_extensions[extension.get_id()] = extension;
    }
}

// The pointer leads into the container, so it must not be used after that entry has been removed.
const color_extension* object_space::find_color_extension(const std::string& id) const
{
    auto it = m_color_extensions.find(id);
    return it == m_color_extensions.end() ? nullptr : &it->second;
}

bool object_space::remove_color_extension(const std::string& id)
{
    return m_color_extensions.erase(id) > 0;
}

void object_space::evaluate_color_extensions()
{
    auto update = [this](object* o) {
        const std::string& id = o->get_color_extension().get_id();
        if (id.empty()) {
            return;
        }
        // The object's extension is replaced by the design's entry of the same id. Without such an
        // entry the object keeps what it has and the log names both.
        if (const color_extension* known = find_color_extension(id)) {
            o->set_color_extension(*known);
        } else {
            get_debug().log(DEBUG_ERROR, "object space: " + o->get_id() + " names the colour extension \"" +
                                             id + "\", which the design does not hold");
        }
    };
    // Every object of the design once, walked through the trees (walls
    // first, then the listed objects): the object map's order of ids is not
    // needed, and its walk would visit the objects in no order of memory.
    auto update_tree = [&update](auto& self, object* o) -> void {
        update(o);
        for (object* child : o->get_child_objects()) {
            self(self, child);
        }
    };
    for (wall* w : walls_in_order()) {
        update_tree(update_tree, w);
    }
    for (object* o : m_owned) {
        // Objects flagged in_walls are passed over because the loop over the walls covers them
        // through the wall trees; without the test they would be updated twice.
        if ((detail::place_flags(*o) & detail::space_place::in_walls) == 0) {
            update_tree(update_tree, o);
        }
    }
    for (object* o : m_helpers) {
        update_tree(update_tree, o);
    }
}

bool find_texture_params_by_name(const object_space* space, const std::string& name,
                                 object_color::texture_params& params)
{
    // The space's own map comes first and so hides a general texture of the same name. When the
    // result is false, params is left untouched, and read_from_xml then passes on its default
    // parameters.
    if (space) {
        const auto& map = space->get_texture_params_map();
        if (auto it = map.find(name); it != map.end()) {
            params = it->second;
            return true;
        }
    }
    if (const texture_specs* specs = find_texture_params(name)) {
        params = specs->params;
        return true;
    }
    return false;
}

} // namespace zel
