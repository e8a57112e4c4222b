// zel::object: publishing primitives for the views, marking, texturing.
#include "modelbase/objects/object.h"
#include "modelbase/objects/space_hooks.h"

#include "modelbase/objects/view_filter.h"

#include <algorithm>

namespace zel {

// Keeps a cached list of the primitives an object shows and rebuilds it on demand.
// set_need_prim_update marks the list stale; the next get_published_primitives call runs publish,
// which empties it and calls do_publish, from where add_primitive can fill it again.
// get_primitives then filters by category. The list holds plain pointers and deletes nothing, so a
// primitive must outlive its entry.
void object::add_primitive(primitives::basic_object* primitive, unsigned category, unsigned flags)
{
    if (!primitive) {
        return;
    }
    // One primitive may be listed under several categories. A repeat within a category is dropped
    // even if its flags differ, so the first flags stay.
    const bool listed =
        std::any_of(m_published.begin(), m_published.end(), [&](const published_primitive& p) {
            return p.primitive == primitive && p.category == category;
        });
    if (listed) {
        return;
    }
    // The second test keeps m_orientation from becoming its own parent when it is published
    // itself.
    if (!primitive->get_parent() && primitive != &m_orientation) {
        primitive->set_parent(&m_orientation);
    }
    if (primitive->get_owner_id() == "_null_") {
        primitive->set_owner_id(m_id);
    }
    // set_marked reaches only primitives already listed, so one added later takes over the current
    // mark here.
    primitive->set_marked(m_marked);
    m_published.push_back({primitive, category, flags});
}

void object::do_publish(unsigned)
{
    m_published.clear();
}

void object::publish(unsigned flags)
{
    m_published.clear();
    // Reset before do_publish, so that a request for an update made while publishing is kept and
    // causes another rebuild on the next read.
    m_need_prim_update = false;
    do_publish(flags);
}

void object::set_need_prim_update()
{
    m_need_prim_update = true;
    env_changed();
}

void object::env_changed()
{
    if (m_space) {
        detail::object_changed(*m_space, *this, false);
    }
}

void object::recalc_primitives()
{
    set_need_prim_update();
}

void object::set_publish_flags(unsigned flags)
{
    if (flags != m_publish_flags) {
        m_publish_flags = flags;
        m_need_prim_update = true;
    }
}

const std::vector<object::published_primitive>& object::get_published_primitives()
{
    if (m_need_prim_update) {
        publish(m_publish_flags);
    }
    // This is the live list, not a copy: the next publish empties it, so callers must not hold
    // iterators across a change.
    return m_published;
}

std::vector<primitives::basic_object*> object::get_primitives(unsigned mask)
{
    std::vector<primitives::basic_object*> result;
    if (!is_listed()) {
        return result;
    }
    for (const published_primitive& p : get_published_primitives()) {
        if (category_in_view(p.category, mask)) {
            result.push_back(p.primitive);
        }
    }
    return result;
}

void object::select()
{
    set_marked(true);
}

void object::deselect()
{
    set_marked(false);
}

void object::set_marked(bool marked)
{
    m_marked = marked;
    for (const published_primitive& p : m_published) {
        p.primitive->set_marked(marked);
    }
}

bool object::is_marked() const
{
    return m_marked;
}

bool object::has_marked_childs() const
{
    // Searches the whole subtree below this object and stops at the first marked one; the object's
    // own mark does not count.
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const object* child) { return child->is_marked() || child->has_marked_childs(); });
}

bool object::allow_primitive_texturing(const primitives::basic_object*) const
{
    return false;
}

void object::set_texture_for_primitive(const object_color::texture_params& params,
                                       primitives::basic_object* primitive, const std::string& name,
                                       graphics::texture_mode mode, bool rotate, double scale)
{
    if (!primitive || !allow_primitive_texturing(primitive)) {
        return;
    }
    const bool textured = params.texture_id != 0 || params.normal_map_id != 0;
    primitive->set_texture_id(params.texture_id);
    primitive->set_norm_map_id(params.normal_map_id);
    primitive->set_texture_mode(mode);
    primitive->set_texture_rotated(rotate);
    // A zero scale would divide by zero, so it leaves the given scale as it is: scale 2.0 with
    // scale_u 4.0 gives 0.5, with scale_u 0.0 it gives 2.0.
    const double u = params.scale_u != 0.0 ? scale / params.scale_u : scale;
    const double v = params.scale_v != 0.0 ? scale / params.scale_v : scale;
    primitive->set_texture_scale(u, v);
    primitive->set_material_ref_id(name);
    // With both ids 0 the values above are still written, and texturing is switched off.
    primitive->enable_texturing(textured);
}

bool object::resolve_texture_for_prim(const primitives::basic_object*, object_color::texture_params&) const
{
    return false;
}

} // namespace zel
