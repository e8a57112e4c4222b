// The Teskel door style: its factory, the door's front styles, its colour
// coupling of the faces and the profiles.
#include "catalogue/doors/styles/teskel/teskel_door.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/message_nesting.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"

namespace doors_teskel_door {

using zel::doors::segment;
using zel::doors::segmented_filling;

// The suffix of the door's name for a front style; none for another value.
const char* style_suffix(int style)
{
    switch (style) {
    case 1:
        return " (Country A)";
    case 2:
        return " (Country B)";
    case 3:
        return " (Country C)";
    case 4:
        return " (Country D)";
    case 5:
        return " (Country E)";
    // Style 0, the plain door, ends here, and its display name stays as the base door gives it.
    default:
        return "";
    }
}

// A face of a new double filling: one segment, the face and the segment 80 deep.
segmented_filling* face_filling()
{
    segmented_filling* f = zel::doors::one_segment_filling();
    f->set_depth(zel::doors::teskel_b::face_depth);
    // As the face and its segment hold separate depths, both are set. A face without segments is
    // returned with only its own.
    if (f->get_segment_count() > 0) {
        f->get_segment(0)->set_depth(zel::doors::teskel_b::face_depth);
    }
    return f;
}

// The front decor profiles of the segment are trimmed from the end of its
// list, or new sunken borders added, until there is one for each height;
// the j-th takes the j-th height. The segment then takes its line's default
// colour and is drawn again.
void set_sunken_border_heights(const zel::doors::door& d, const std::vector<int>& heights, segment& s)
{
    const auto wanted = static_cast<unsigned>(heights.size());
    // Going down from the end keeps the indices still to be visited valid, and using i - 1 keeps
    // the unsigned counter from wrapping. With three profiles and one height, indices 2 and 1 go
    // and index 0 stays. No heights at all empties the list.
    for (unsigned i = s.get_profile_count(0); i > wanted; --i) {
        if (const zel::object* p = s.get_profile(0, i - 1)) {
            s.remove_profile(0, p->get_id());
        }
    }
    for (unsigned i = s.get_profile_count(0); i < wanted; ++i) {
        auto* border = new zel::doors::sunken_border_profile(d.get_repository());
        s.add_profile(0, border);
        // On the front face, as a strip the segment takes by hand.
        vector3<int> at = border->get_position();
        at.z = s.get_depth();
        border->set_position(at);
    }
    // Profiles that were already there are moved too, so a new door height or style shifts them.
    // The second bound stops the loop if the segment holds fewer profiles than wanted, and only y
    // changes, leaving x and the front-face z alone.
    for (unsigned j = 0; j < wanted && j < s.get_profile_count(0); ++j) {
        if (zel::object* p = s.get_profile(0, j)) {
            vector3<int> at = p->get_position();
            at.y = heights[j];
            p->set_position(at);
        }
    }
    s.apply_default_color();
    s.recalc_primitives();
}

} // namespace doors_teskel_door

namespace zel::doors::teskel_b {

using namespace doors_teskel_door;

std::vector<int> front_style_heights(int style, int door_height)
{
    switch (style) {
    case 1:
        // Styles 1 and 2 have fixed heights that ignore the door's height. Only styles 3 to 5
        // scale with it.
        return {8230, 11270};
    case 2:
        return {9750};
    case 3:
    case 4:
    case 5: {
        // Styles 3, 4 and 5 divide the height into 2, 3 and 4 parts, which need one border fewer
        // than parts. For style 4 and a height of 20000, m is (20000 - 1400 - 3900) / 3 = 4900,
        // and the borders sit at 6250 and 12450. The division is whole-number, so a remainder is
        // dropped.
        const int n = style - 1;
        const int m = (door_height - 1400 - 1300 * n) / n;
        std::vector<int> heights;
        for (int k = 1; k < n; ++k) {
            heights.push_back(k * (m + 1300) + 50);
        }
        return heights;
    }
    default:
        return {};
    }
}

base_profile* style::new_side_profile(const zel::doors::door&)
{
    return new teskel::teskel_profile(&catalogue_translations);
}

// ---- The door ----

void door::on_set_object_space(object_space* old_space, object_space* new_space)
{
    style_door<style>::on_set_object_space(old_space, new_space);
    // The registration moves with the door. Either space may be null, when the door is first
    // placed or taken out. Without this channel couple_segment_color would not be reached.
    if (old_space) {
        old_space->get_messenger()->unregister_object(this, MSG_CHANNEL_SEGMENT_COLORED);
    }
    if (new_space) {
        new_space->get_messenger()->register_object(this, MSG_CHANNEL_SEGMENT_COLORED);
    }
}

void door::on_set_flag(const std::string& name, bool removed)
{
    style_door<style>::on_set_flag(name, removed);
    // Other flags are the base's business alone. This one is passed on to the front face's
    // segments, and the back face is left untouched.
    if (name != FLAG_SEGPAT_SUNKEN_BORDERS) {
        return;
    }
    for (segment* s : front_segments()) {
        if (removed) {
            // Removing the flag leaves the segment's colour alone here. Setting it also puts the
            // segment back to its default colour.
            s->remove_flag(FLAG_SEGPAT_SUNKEN_BORDERS);
        } else {
            s->apply_default_color();
            s->set_flag(FLAG_SEGPAT_SUNKEN_BORDERS);
        }
    }
}

bool door::do_add_object(object* child, bool& handled)
{
    // The binder is made for this one call and works on this door. Its answer, whether it took the
    // child, becomes handled.
    teskel_b_add_visitor binder(*this);
    handled = offer_part(child, binder);
    // A divider the door takes goes into its filling, not beside it (D-2810).
    if (auto* divider = dynamic_cast<div_profile*>(child); divider && !handled) {
        take_div_profile(divider);
        handled = true;
    }
    // The result is true even for a child that was not taken; handled is what tells the two cases
    // apart.
    return true;
}

void door::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    style_door<style>::do_read_from_xml(element, application, collection);
    // A missing key is an older design's plain door; a value out of range is
    // told and taken as plain, and the door is laid out plain once read (D-2809).
    m_front_style = read_int_value(element, "front_style", 0, 0, 5);
    // The accepted number is compared as text with what was saved. A saved "7" differs from any
    // accepted value of 0 to 5 and so counts as refused, while "3" read as 3 does not. A missing
    // tag is not a refusal.
    const xml::tag* saved = element.get_subtag("front_style");
    m_refused_front_style = saved && saved->get_value() != std::to_string(m_front_style);
}

void door::on_xml_read(const version& application, const version& collection)
{
    style_door<style>::on_xml_read(application, collection);
    // The layout waits until here because it works on the filling's segments, which must have been
    // read first. The mark is cleared before use so that it serves one read only. A door whose
    // value was accepted keeps its saved pattern untouched.
    if (m_refused_front_style) {
        m_refused_front_style = false;
        apply_front_style();
    }
}

void door::do_write_to_xml(xml::tag& element) const
{
    style_door<style>::do_write_to_xml(element);
    // Written for the plain door too, as 0.
    add_value(element, "front_style", m_front_style);
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

void door::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    style_door<style>::on_message(message, channel);
    // While a design is being read, colours must stay as saved, so no message may spread one
    // part's colour to another.
    if (!message || is_reading_from_xml()) {
        return;
    }
    // Colouring a part below can send further messages back into this method before it returns.
    // The step is a named object so that it lasts for the whole handling and those nested arrivals
    // are counted against the limit.
    const message_nesting_step step(m_nesting, m_deepest_nesting);
    if (step.depth() > max_message_nesting) {
        log_error("Teskel door " + get_id() + ": message " + message->get_msg_id() + " on " + channel + " arrived " +
                  std::to_string(step.depth()) + " deep while the door handled others; dropped");
        return;
    }
    // The first channel spreads a segment's colour to its twin and the profiles. The second only
    // lets profiles follow a colour they shared with the segment.
    if (channel == MSG_CHANNEL_SEGMENT_COLORED) {
        couple_segment_color(*message);
    } else if (channel == MSG_CHANNEL_OBJECT_PROPERTIES) {
        follow_property_color(*message);
    }
}

void door::couple_segment_color(const object_message& message)
{
    auto* s = dynamic_cast<segment*>(message.get_sender());
    const refcount_ptr<object_color> c = s ? s->get_color() : refcount_ptr<object_color>();
    const auto* pair = dynamic_cast<const double_filling*>(get_filling());
    // The door listens on a messenger of the whole space, so segments of other doors can turn up
    // and are turned away here. A door without a double filling couples nothing, not even its
    // profiles.
    if (!c || !pair || find_parent_teskel_door(s) != this) {
        return;
    }
    auto* front = dynamic_cast<segmented_filling*>(pair->get_filling(false));
    auto* back = dynamic_cast<segmented_filling*>(pair->get_filling(true));
    const auto* own = dynamic_cast<const segmented_filling*>(s->get_parent());
    segmented_filling* other = nullptr;
    // Testing own first keeps a failed cast from matching a missing face. A segment that sits
    // directly in neither face has no twin, but can still colour the profiles below.
    if (own && own == front) {
        other = back;
    } else if (own && own == back) {
        other = front;
    }
    if (other) {
        const vector3<int> size = s->get_size();
        // The twin is found by position, not by index, so the faces may be divided differently.
        // The centre is used because it lies clear of the segment's edges. With both faces at the
        // same origin, a segment 4000 high starting at 6000 looks for its twin at 8000.
        const vector3<int> centre = transform_coords(vector3<int>(size.x / 2, size.y / 2, size.z / 2), s, other);
        segment* twin = other->get_segment_at_height(centre.y);
        // The comparison also ends the exchange: when the twin reports its new colour, the first
        // segment already has it and is not set again.
        if (twin && twin->get_color().get() != c.get()) {
            twin->set_color(c);
        }
    }
    const refcount_ptr<color_group> profile_colors = find_color_group("ALLOWED_PROFILE_COLORS_TESKEL");
    // Side profiles have a narrower choice than the coupling of the faces. With no such group, or
    // a colour outside it, the twin is coloured but the profiles are not.
    if (!profile_colors || !profile_colors->contains_color(c)) {
        return;
    }
    for (bool right : {false, true}) {
        base_profile* profile = get_side_profile(right);
        if (profile && profile->get_color().get() != c.get()) {
            profile->set_color(c);
        }
    }
}

void door::follow_property_color(const object_message& message)
{
    auto* s = dynamic_cast<segment*>(message.get_sender());
    const auto* change = dynamic_cast<const color_change_message*>(&message);
    // Only the door's own segments (D-2811).
    if (!s || !s->get_color() || !change || find_parent_teskel_door(s) != this) {
        return;
    }
    for (bool right : {false, true}) {
        base_profile* profile = get_side_profile(right);
        // Only a profile still wearing the segment's old colour follows. If the left one is white,
        // the right one brown, and a white segment turns grey, the left turns grey and the right
        // stays brown.
        if (profile && profile->get_color().get() == change->get_old_value().get()) {
            profile->set_color(change->get_new_value());
        }
    }
}

std::string door::get_display_name() const
{
    return zel::doors::door::get_display_name() + style_suffix(m_front_style);
}

bool door::accept_object(object* o)
{
    if (!o) {
        return false;
    }
    teskel_b_acceptance_visitor parts;
    // The style's own parts are tried first, then whatever the general door accepts.
    return offer_part(o, parts) || zel::doors::door::accept_object(o);
}

void door::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    style_door<style>::on_set_size(old_size, new_size);
    // A design read keeps the pattern it was saved with.
    if (is_reading_from_xml()) {
        return;
    }
    // Too low a door loses its pattern for good: the style itself becomes 0, so making the door
    // higher again does not bring it back.
    if (get_height() < min_country_height) {
        set_front_style(0);
    }
    // Borders of styles 3 to 5 depend on the door's height, so each resize must lay them out anew.
    apply_front_style();
}

std::string door::get_collection_code() const
{
    return m_front_style != 0 ? "F027" : zel::doors::door::get_collection_code();
}

refcount_ptr<color_group> door::get_allowed_color_group_b(const object*) const
{
    // The part is not looked at: the same group holds for each one and only the style decides.
    // This is why set_front_style announces a change.
    return find_color_group(m_front_style != 0 ? "ALLOWED_COLORS_TESKEL_COUNTRY_CENTER" : "ALLOWED_COLORS_TESKEL");
}

void door::set_front_style(int style)
{
    m_front_style = style;
    // The door's colour rules and code follow the style: its checks see it (D-2102).
    env_changed();
    apply_front_style();
}

void door::apply_front_style()
{
    const std::vector<segment*> segments = front_segments();
    // Without a double filling or front segments there is nothing to lay out, and the flag is left
    // as it is.
    if (segments.empty()) {
        return;
    }
    const bool pattern = m_front_style >= 1 && m_front_style <= 5;
    // Setting the flag runs on_set_flag, which passes the look to the front segments. When it is
    // already set, the handler is called directly instead, except for style 1, which keeps the
    // segments as they are.
    if (pattern) {
        if (!get_flag(FLAG_SEGPAT_SUNKEN_BORDERS)) {
            set_flag(FLAG_SEGPAT_SUNKEN_BORDERS);
        } else if (m_front_style != 1) {
            // Set again: every front segment, a new one too, takes the look (D-2808).
            on_set_flag(FLAG_SEGPAT_SUNKEN_BORDERS, false);
        }
    }
    // Only the first front segment carries the borders. For the plain door the height list is
    // empty, so this call strips the ones it had.
    set_sunken_border_heights(*this, front_style_heights(m_front_style, get_height()), *segments.front());
    if (!pattern) {
        remove_flag(FLAG_SEGPAT_SUNKEN_BORDERS);
    }
}

std::vector<segment*> door::front_segments() const
{
    const auto* pair = dynamic_cast<const double_filling*>(get_filling());
    // Both casts may fail, for a single filling or a front that is not segmented. The result is
    // then empty, which callers take as nothing to do.
    auto* front = pair ? dynamic_cast<segmented_filling*>(pair->get_filling(false)) : nullptr;
    return front ? find_descendants<segment>(front) : std::vector<segment*>();
}

// ---- The factory ----

base_profile* d_factory::create_side_profile()
{
    return new teskel::teskel_profile(&catalogue_translations);
}

base_bottom_profile* d_factory::create_bottom_profile()
{
    return new teskel::teskel_bottom_profile(&catalogue_translations);
}

filling* d_factory::create_filling()
{
    // The filling is double whatever the profile kind, which front_segments and the colour
    // coupling rely on. Each face gets a filling of its own.
    auto* pair = new double_filling(&catalogue_translations);
    for (bool back : {false, true}) {
        pair->set_filling(back, face_filling());
    }
    const auto* line = dynamic_cast<const teskel_rolling_info*>(get_doors_info_entry(style::line));
    // 350 stands in when the line has no entry of the expected type.
    pair->set_depth(line ? line->get_double_filling_depth(get_profile_kind()) : 350);
    return pair;
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::teskel_b
