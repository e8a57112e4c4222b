// The door styles' shared frame.
#include "catalogue/doors/core/door_style_frame.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/xml_values.h"

namespace zel::doors {

void keep_filling_at_profile_depth(door& d)
{
    filling* f = d.get_filling();
    const base_profile* left = d.get_side_profile(false);
    // Only the left profile decides the depth; the right one is never asked.
    if (!f || !left) {
        return;
    }
    const vector3<int> p = f->get_position();
    f->set_position(vector3<int>(p.x, p.y, left->get_filling_depth_position()));
}

void bind_side_profile(door& d, base_profile& profile)
{
    d.set_side_profile(&profile);
    // Runs after the profile is set, so that the chained systems are updated from a door that
    // already has it.
    update_system_chain(&d);
}

void bind_bottom_profile(door& d, base_bottom_profile& profile)
{
    // Having any parent at all is the test; the parent's class is not looked at.
    if (d.get_parent()) {
        apply_bottom_profile(&d, &profile);
    } else {
        d.set_bottom_profile(&profile);
    }
}

void bind_filling(door& d, filling& f)
{
    d.set_filling(&f);
}

bool offer_part(object* o, visitor& v)
{
    return o && o->accept(v, false);
}

// Goes by the profiles that are really among the door's children, not by the stored ids: an id
// that names nothing is replaced, and a side that has its profile keeps its id untouched.
bool give_missing_side_profiles(door& d, std::string& left_id, std::string& right_id,
                                base_profile* (*make)(const door&))
{
    restore_id_visitor found;
    for (object* child : d.get_child_objects()) {
        // Going up the classes lets a child be recognised through a base class too, unlike
        // offer_part, which stops at the object's own class.
        child->accept(found, true);
    }
    bool given = false;
    for (bool right : {false, true}) {
        if (!(right ? found.right_profile_id : found.left_profile_id).empty()) {
            continue;
        }
        base_profile* profile = make(d);
        if (!profile) {
            // When make yields nothing, the side stays without a profile, its id is unchanged and
            // nothing is logged.
            continue;
        }
        // Side 1 is left and 2 is right. It is set before the profile is added, because adding can
        // bind the profile to the door by its side.
        profile->set_side(right ? 2 : 1);
        d.add_child_object(profile);
        std::string& stored = right ? right_id : left_id;
        log_error(xml_read_source::current() + ": door " + d.get_id() + ", key " +
                  (right ? "right_profile_id" : "left_profile_id") + ": \"" + stored +
                  "\" names no side profile of the door; it takes a new " + profile->class_id());
        // The new id is stored last, after the profile has joined the door and the log line has
        // used the stored text.
        stored = profile->get_id();
        given = true;
    }
    return given;
}

segmented_filling* one_segment_filling()
{
    auto* f = new segmented_filling(&catalogue_translations);
    object* made = create_object(qrv_segment);
    // The cast also gives null for a null object, so the other branch serves both an unfiled class
    // and an object of the wrong class; deleting null does nothing.
    if (auto* s = dynamic_cast<segment*>(made)) {
        f->add_segment(s);
    } else {
        delete made;
        log_error(std::string("door filling: no segment class is filed as ") + qrv_segment +
                  "; the filling has no segment");
    }
    return f;
}

sized_object* new_std_backwall_attachment()
{
    object* made = create_object(qrv_std_backwall_attachment);
    if (auto* attachment = dynamic_cast<sized_object*>(made)) {
        return attachment;
    }
    // An object that is no sized_object is deleted here, since the caller gets null and could not
    // release it.
    delete made;
    log_error(std::string("top-hung door style: no back-wall attachment class is filed as ") +
              qrv_std_backwall_attachment);
    return nullptr;
}

style_factory::style_factory()
{
    set_default_door_colors("DEFAULT_DOORS");
    set_default_backside_colors("DEFAULT_DOORS_BACKSIDE");
}

int style_factory::get_info_value(int track_count) const
{
    // line_index is pure virtual in this class, so this method must not be called from the
    // style_factory constructor.
    const doors_info* line = get_doors_info_entry(line_index());
    return line ? line->get_rail_depth(track_count, get_profile_kind()) : 0;
}

filling* style_factory::create_filling()
{
    // Each call makes a new filling and keeps no pointer to it.
    return one_segment_filling();
}

} // namespace zel::doors
