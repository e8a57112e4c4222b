// Object primitives and the drawn-surface walk of the view scene.
#include "Main/views/scene_walk.h"

#include "Main/views/view_scene.h"

#include "graphics/primitives/basic_object.h"

namespace views {

namespace {

// Gathers the primitives shown as surfaces by walking the walls, the space's own primitives and
// the object trees, in that order. collect_drawn_primitives starts the walk, collect_object
// handles one object and recurses into its children, and object_primitives selects what belongs to
// an object. All of them append to the caller's list without clearing it, so the order of the
// calls is the order of the result.
bool drawn_as_surface(const primitives::basic_object& p)
{
    return p.visible() && !p.ghost() && !p.edges_only();
}

void collect_object(const scene_space& space, const scene_object& object, unsigned mask,
                    std::vector<primitives::basic_object*>& out)
{
    const int layer = object.get_layer_index();
    // A negative layer index skips the layer test. A switched-off layer hides only this object's
    // own primitives; the children are still walked and judged by their own layers.
    if (layer < 0 || space.layer_enabled(layer)) {
        std::vector<primitives::basic_object*> own;
        object_primitives(object, mask, own);
        for (primitives::basic_object* p : own) {
            if (drawn_as_surface(*p))
                out.push_back(p);
        }
    }
    std::vector<scene_object*> children;
    object.get_child_objects(children);
    for (const scene_object* child : children)
        collect_object(space, *child, mask, out);
}

} // namespace

void object_primitives(const scene_object& object, unsigned mask, std::vector<primitives::basic_object*>& out)
{
    const primitives::basic_object* orientation = object.get_orientation_primitive();
    std::vector<primitives::basic_object*> published;
    object.get_primitives(mask, published);
    for (primitives::basic_object* p : published) {
        if (!p || p == orientation)
            continue;
        // Climbs until it meets the orientation primitive or runs out of parents. If the
        // orientation primitive is null, every chain ends equal to it and all non-null primitives
        // are kept.
        const primitives::basic_object* ancestor = p->get_parent();
        while (ancestor && ancestor != orientation)
            ancestor = ancestor->get_parent();
        if (ancestor == orientation)
            out.push_back(p);
    }
}

void collect_drawn_primitives(const scene_space& space, unsigned mask, std::vector<primitives::basic_object*>& out)
{
    std::vector<scene_object*> objects;
    space.get_walls(objects);
    for (const scene_object* wall : objects)
        collect_object(space, *wall, mask, out);

    std::vector<primitives::basic_object*> own;
    space.get_primitives(mask, own);
    for (primitives::basic_object* p : own) {
        if (p && drawn_as_surface(*p))
            out.push_back(p);
    }

    objects.clear();
    space.get_objects(objects);
    for (const scene_object* object : objects) {
        // Objects with a parent are reached through it in collect_object; taking them here too
        // would list their primitives twice.
        if (!object->get_parent())
            collect_object(space, *object, mask, out);
    }
}

} // namespace views
