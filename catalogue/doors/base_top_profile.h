// zel::doors::base_top_profile: the base of the horizontal profile along the
// top edge of a sliding door (the Dalent standard line's is the only one). It
// holds the link to its horizontal brush seal and the material-thickness
// rule; a line's profile supplies the geometry and the two dimensions. The
// sliding-door system assembly owns this class and its operation names.
#pragma once

#include "modelbase/objects/sloped_object.h"

namespace zel::doors {

class brush_seal_hor;
class system;

class base_top_profile : public sloped_object
{
public:
    explicit base_top_profile(translation_repository* repository) : sloped_object(repository) {}

    // Visits as a base_top_profile, else as a sloped_object.
    bool accept(visitor& v, bool go_up) override;

    // ---- Virtual operations after sloped_object's, in slot order ----

    // The height the profile takes at the top of the door; the door's filling
    // layout uses it instead of the door's own top margin.
    virtual int get_top_inset() const = 0;
    virtual int get_material_allowance(const refcount_ptr<object_color>& color) const = 0;
    // Takes ownership of the seal; null removes it.
    virtual void set_brush_seal(brush_seal_hor* seal) = 0;
    virtual object* get_brush_seal() const = 0;
    virtual int adjust_for_material(int value, const refcount_ptr<object_color>& color) const = 0;
};

// Hands a top profile dropped on a door of a system to every door of the chain.
void distribute_top_profile(system* s, const base_top_profile* profile);

} // namespace zel::doors
