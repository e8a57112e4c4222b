// The Lumoplus door base: vertical division, the segments of a vertically
// divided door kept alike, its colour policy and its grips' colour.
#include "catalogue/doors/styles/lumoplus/lumoplus_door.h"

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/lumo/lumo_styles.h"
#include "catalogue/doors/core/message_nesting.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace doors_lumoplus_door {

using zel::doors::decor_profile;
using zel::doors::segment;
using zel::doors::segmented_filling;

// The segment's flag for the time of one segment's replication.
struct replicating
{
    segment& s;
    explicit replicating(segment& target) : s(target) { s.set_flag(zel::doors::lumoplus::FLAG_REPLICATING_DECOR_PROFILES); }
    // Also runs when adding or deleting throws, so a segment does not stay closed to replication.
    // The flag does not count: a second guard on the same segment would clear it for the first,
    // hence also no copies.
    ~replicating() { s.remove_flag(zel::doors::lumoplus::FLAG_REPLICATING_DECOR_PROFILES); }
    replicating(const replicating&) = delete;
    replicating& operator=(const replicating&) = delete;
};

// The segment that holds the strip, unless it is taking copies already.
segment* origin_of(const decor_profile& profile)
{
    auto* origin = dynamic_cast<segment*>(profile.get_parent());
    // Adding or deleting a copy sends messages of its own that lead back here. The flag on the
    // receiving segment makes them end at this point instead of being copied once more.
    if (!origin || origin->get_flag(zel::doors::lumoplus::FLAG_REPLICATING_DECOR_PROFILES)) {
        return nullptr;
    }
    return origin;
}

// The strip on the face nearest in height to y that counts as its twin:
// nearer than the removed strip's own height; of equally near ones the first
// in the face's list. Null when none is.
zel::object* twin_at(const segment& s, int face, int y, int tolerance)
{
    zel::object* best = nullptr;
    // Starting at the tolerance with a strict comparison keeps out strips that far away or
    // farther. With y 5000 and a tolerance of 100, a strip at 4950 wins over one at 5090, and one
    // at 5100 does not count.
    int best_distance = tolerance;
    for (unsigned i = 0; i < s.get_profile_count(face); ++i) {
        zel::object* d = s.get_profile(face, i);
        if (!d) {
            continue;
        }
        const int distance = std::abs(d->get_position().y - y);
        if (distance < best_distance) {
            best = d;
            best_distance = distance;
        }
    }
    return best;
}

} // namespace doors_lumoplus_door

namespace zel::doors::lumoplus {

using namespace doors_lumoplus_door;

// ---- Overrides ----

void door::on_set_object_space(object_space* old_space, object_space* new_space)
{
    zel::doors::door::on_set_object_space(old_space, new_space);
    // Either space may be null, when the door enters its first space or leaves its last; the door
    // listens for segment colours only in the space it is in.
    if (old_space) {
        old_space->get_messenger()->unregister_object(this, MSG_CHANNEL_SEGMENT_COLORED);
    }
    if (new_space) {
        new_space->get_messenger()->register_object(this, MSG_CHANNEL_SEGMENT_COLORED);
    }
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

void door::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    // The base sees every message, including a null one and those dropped below for their depth.
    zel::doors::door::on_message(message, channel);
    if (!message) {
        return;
    }
    // Copying colours and strips changes other segments, whose messages can arrive before the
    // outer call has returned. The limit ends a chain that does not settle by itself.
    const message_nesting_step step(m_nesting, m_deepest_nesting);
    if (step.depth() > max_message_nesting) {
        log_error("Lumoplus door " + get_id() + ": message " + message->get_msg_id() + " on " + channel +
                  " arrived " + std::to_string(m_nesting) + " deep while the door handled others; dropped");
        return;
    }
    if (channel == MSG_CHANNEL_SEGMENT_COLORED) {
        copy_segment_coloring(*message);
    }
    if (channel != MSG_CHANNEL_ADD_REMOVE_OBJECT) {
        return;
    }
    auto* profile = dynamic_cast<decor_profile*>(message->get_sender());
    // Strips that hang in another door are that door's business.
    if (!profile || find_parent_door(profile) != this) {
        return;
    }
    const segmented_filling* f = find_parent_segmented_filling(profile);
    // Only a vertically divided filling keeps its segments alike; in any other the strips stay
    // independent.
    if (!f || !f->is_vertically_segmented()) {
        return;
    }
    if (message->get_msg_id() == MSG_ID_OBJECT_ADD) {
        replicate_added_decor_profile(profile);
    } else if (message->get_msg_id() == MSG_ID_OBJECT_REMOVE) {
        replicate_removed_decor_profile(profile);
    }
}

void door::copy_segment_coloring(const object_message& message)
{
    auto* sender = dynamic_cast<segment*>(message.get_sender());
    if (!sender || message.get_msg_id() != MSG_ID_SEGMENT_COLORING_CHANGED) {
        return;
    }
    const auto* f = dynamic_cast<const segmented_filling*>(sender->get_parent());
    if (!f || find_parent_door(sender) != this || !f->is_vertically_segmented()) {
        return;
    }
    // The sender is in the list too but equals itself, so nothing is set on it. Setting only what
    // differs lets the chain of messages end once all segments agree. Colours are compared as
    // objects, by pointer.
    for (segment* s : f->collect_segments()) {
        if (s->get_color().get() != sender->get_color().get()) {
            s->set_color(sender->get_color());
        }
        if (s->get_back_color().get() != sender->get_back_color().get()) {
            s->set_back_color(sender->get_back_color());
        }
        if (s->has_back_color() != sender->has_back_color()) {
            s->set_has_back_color(sender->has_back_color());
        }
    }
}

void door::set_profile_color(const refcount_ptr<object_color>& color)
{
    color_profiles_and_lumo_v3_grips(*this, color);
}

std::string door::get_line_key() const
{
    return "LUMOPLUS";
}

refcount_ptr<color_group> door::get_allowed_color_group(const object*) const
{
    // Read from the filling on each call, so the answer changes with the division. The second
    // colour, below, does not depend on it.
    return find_color_group(is_vertically_segmented() ? "ALLOWED_LUMOPLUS_VERTICALLY_SEGMENTED" : "ALLOWED_COLORS_OSTREL");
}

refcount_ptr<color_group> door::get_allowed_color_group_b(const object*) const
{
    return find_color_group("ALLOWED_COLORS_OSTREL");
}

// ---- The door's own operations ----

bool door::is_vertically_segmented() const
{
    const auto* f = dynamic_cast<const segmented_filling*>(get_filling());
    return f && f->is_vertically_segmented();
}

bool door::allows_vertical_segments() const
{
    if (is_sloped()) {
        return false;
    }
    const base_profile* left = get_side_profile(false);
    if (!left) {
        return false;
    }
    // Looked up on every call: the catalogue may be loaded again (D-2804).
    const refcount_ptr<color_group> group = find_color_group("ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS");
    // Without the group any left profile will do, even one with no colour; with the group the
    // profile needs a colour that is in it. Only the left side is asked, as set_profile_color
    // gives both sides the same colour.
    return !group || (left->get_color() && group->contains_color(left->get_color()));
}

refcount_ptr<color_group> door::get_allowed_profile_colors() const
{
    if (is_vertically_segmented()) {
        // A catalogue without the vertical group keeps the line's (D-2803).
        if (refcount_ptr<color_group> vertical = find_color_group("ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS")) {
            return vertical;
        }
    }
    return find_color_group("ALLOWED_PROFILE_COLORS_LUMOPLUS");
}

void door::replicate_added_decor_profile(decor_profile* profile)
{
    segment* origin = profile ? origin_of(*profile) : nullptr;
    segmented_filling* f = origin ? find_parent_segmented_filling(profile) : nullptr;
    if (!f) {
        return;
    }
    // For the other face the depth changes sign: 30 becomes -30 and -30 becomes 30. A depth of 0
    // becomes -1, since a plain change of sign would leave it on the front.
    const vector3<int> p = profile->get_position();
    // The other face: a negative depth is the back, any other the front.
    const vector3<int> q(p.x, p.y, p.z >= 0 ? -(p.z > 0 ? p.z : 1) : -p.z);
    // The origin gets only the mirror copy, every other segment a copy for each face: with three
    // segments one added strip ends up as six.
    for (segment* s : f->collect_segments()) {
        const replicating guard(*s);
        if (s != origin) {
            s->add_object(profile->clone());
        }
        object* mirror = profile->clone();
        // The position is set before the copy is added, so the copy already stands on its own face
        // when the segment takes it.
        mirror->set_position(q);
        s->add_object(mirror);
    }
}

void door::replicate_removed_decor_profile(decor_profile* profile)
{
    // The strip must still hang in its segment at this point, as the origin, the filling, the
    // height and the count are all read through it.
    segment* origin = profile ? origin_of(*profile) : nullptr;
    segmented_filling* f = origin ? find_parent_segmented_filling(profile) : nullptr;
    if (!f) {
        return;
    }
    const int y = profile->get_position().y;
    // At least 1, so that a strip with no height still finds a twin at exactly its own y.
    const int tolerance = std::max(1, profile->get_height());
    // What the origin keeps once the strip is gone (counted signed: 0 - 1 is -1).
    const int limit = static_cast<int>(origin->get_profile_count(0)) - 1;
    // The twins are found before any goes: a segment spreads the strips it
    // keeps when one is deleted.
    std::vector<std::pair<segment*, object*>> twins;
    for (segment* s : f->collect_segments()) {
        for (int face : {0, 1}) {
            // A face that is already down to the limit has lost its strip. If the origin counts 3,
            // the limit is 2: a face with 3 gives one up, a face with 2 is left alone.
            if (static_cast<int>(s->get_profile_count(face)) <= limit) {
                continue;
            }
            object* twin = twin_at(*s, face, y, tolerance);
            // On the strip's own face the nearest one can be the strip itself, which is being
            // removed already.
            if (twin && twin != profile) {
                twins.emplace_back(s, twin);
            }
        }
    }
    for (const auto& [s, twin] : twins) {
        // Guards the segment that loses the twin, so the message of this deletion finds no origin
        // and starts no further round.
        const replicating guard(*s);
        s->delete_child(twin);
    }
}

} // namespace zel::doors::lumoplus
