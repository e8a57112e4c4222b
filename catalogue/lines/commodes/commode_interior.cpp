// The commode interior of both commode lines, its placing visitor and the
// look-ups of the commode family.
#include "catalogue/lines/commodes/commode_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/base/object_text.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "util/number_format.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace zel {

// While a commode carries this flag, adapt_placing_position returns at once and the placing
// visitor does nothing, so a size change neither moves the commode to another target nor rewrites
// its plateau and module links.
const char* const FLAG_SET_POS_DURING_SIZE_ADAPTION = "FLAG_SET_POS_DURING_SIZE_ADAPTION";
// While this is set, before_set_position leaves the top plates whole and layout_module_widths
// works from the current width instead of m_original_width.
const char* const FLAG_TORVA_CONTROLLED = "FLAG_TORVA_CONTROLLED";

const interior_info* dalent_commode_line::policy()
{
    return find_interior_info("dalent_commode");
}

const interior_info* pellam_commode_line::policy()
{
    return find_interior_info("pellam_commode");
}

namespace commode_interior_detail {

// do_read_from_xml and do_write_to_xml share these names. Changing the text of one makes the value
// in designs already stored unreadable under the new name.
constexpr const char* original_width_key = "original_width";
constexpr const char* base_type_key = "base_type";
constexpr const char* plateau_id_key = "plateau_id";
constexpr const char* top_thickness_key = "top_thickness";
constexpr const char* module_id_key = "module_id";
constexpr const char* module_dist_left_key = "module_dist_left";
constexpr const char* module_dist_right_key = "module_dist_right";
constexpr const char* left_bound_key = "left_bound_prof_id";
constexpr const char* right_bound_key = "right_bound_prof_id";
// A top plate thicker than 10 cm is no commode's.
constexpr int max_top_thickness = 1000;
// In tenths of a millimetre this is 100 m. It bounds the stored width and, in both signs, the
// stored distances to the module.
constexpr int length_limit = 1000000;

// Zero counts as positive, so a caller for whom a width of 0 must stay 0 has to test for it first,
// as adapt_placing_size does.
int sign_of(int v)
{
    return v < 0 ? -1 : 1;
}

// Only x and z are tested, so the height of the point does not matter. The edges belong to the
// footprint: with a width of 10000, x = 10000 is still inside and 10001 is outside.
bool outside_footprint(const vector3<int>& p, const sized_object& o)
{
    return p.x < 0 || p.x > o.get_width() || p.z < 0 || p.z > o.get_depth();
}

// The commodes of one line in the design, in its order.
template <class Interior> std::vector<Interior*> commodes_in(const object_space* space, bool skip_marked)
{
    std::vector<Interior*> found;
    if (!space) {
        return found;
    }
    for (const auto& [id, o] : space->get_objects()) {
        auto* commode = dynamic_cast<Interior*>(o);
        // The placing code passes false and so also sees objects marked for deletion; the public
        // look-ups leave the choice to their caller.
        if (commode && !(skip_marked && commode->is_marked())) {
            found.push_back(commode);
        }
    }
    return found;
}

// The search starts at the parent, so a commode passed in is never returned as its own ancestor. A
// null object gives null.
template <class Interior> Interior* nearest_ancestor(const object* o)
{
    for (object* up = o ? o->get_parent() : nullptr; up; up = up->get_parent()) {
        if (auto* found = dynamic_cast<Interior*>(up)) {
            return found;
        }
    }
    return nullptr;
}

// The Torva modules of a Torva wall system, in its order.
std::vector<walled_module*> torva_modules_of(const torva_interior& system)
{
    // The order matters to the placing visitor, which treats the first and the last entry as the
    // outermost modules of the system.
    std::vector<walled_module*> modules;
    for (module* m : system.get_modules()) {
        if (auto* torva = dynamic_cast<torva_module*>(m)) {
            modules.push_back(torva);
        }
    }
    return modules;
}

// The side profiles of a Torva wall system (its direct children of that class, in child order).
std::vector<const torva_side_profile*> side_profiles_of(const torva_interior& system)
{
    std::vector<const torva_side_profile*> profiles;
    for (const object* child : system.get_child_objects()) {
        if (const auto* profile = dynamic_cast<const torva_side_profile*>(child)) {
            profiles.push_back(profile);
        }
    }
    return profiles;
}

// Gives 0 for an object that is no interior_object or has no policy, so callers can add the result
// without a test.
int side_thickness_of(const object& o)
{
    const auto* part = dynamic_cast<const interior_object*>(&o);
    const interior_info* policy = part ? part->get_interior_info() : nullptr;
    return policy ? policy->get_side_thickness() : 0;
}

} // namespace commode_interior_detail

using namespace commode_interior_detail;

// ---- commode_interior ----

template <class L>
commode_interior<L>::commode_interior(translation_repository* repository)
    : walled_interior(repository), m_base_type(commode_line_traits<L>::unlinked_base_type),
      m_top_thickness(commode_line_traits<L>::default_top_thickness)
{
    set_id(commode_line_traits<L>::interior_object_id);
    take_line_policy(*this, L::policy());
    // One module between two sides, the width divided evenly, no back panel
    // part (the module draws its own).
    module_info info = get_module_info();
    // Placed with a click, the commode starts at the line's first standard width.
    if (const interior_info* policy = get_interior_info(); policy && !policy->get_standard_widths().empty()) {
        // The module's width is the inner width. With a standard width of 10000 and sides of 220,
        // for example, it is 10000 - 2 * 220 = 9560.
        info.set_width(policy->get_standard_widths().front() - 2 * policy->get_side_thickness());
    }
    info.set_option_flag(true);
    info.set_has_fixed_module_count(true);
    info.set_module_count(1);
    info.set_has_backpanel(false);
    set_module_info(info);
}

// The links to plateau, module and profiles are copied as ids. Registering with the messenger of a
// linked object is not done here but in subscribe_links, place and place_in_module.
template <class L>
commode_interior<L>::commode_interior(const commode_interior& other)
    : walled_interior(other), m_original_width(other.m_original_width), m_base_type(other.m_base_type),
      m_plateau_id(other.m_plateau_id), m_left_bound_prof_id(other.m_left_bound_prof_id),
      m_right_bound_prof_id(other.m_right_bound_prof_id), m_top_thickness(other.m_top_thickness),
      m_module_id(other.m_module_id), m_module_dist_left(other.m_module_dist_left),
      m_module_dist_right(other.m_module_dist_right)
{
}

// Modelbase takes a destroyed object off every messenger it listens to.
template <class L> commode_interior<L>::~commode_interior() = default;

template <class L> bool commode_interior<L>::accept(visitor& v, bool go_up)
{
    return accept_as<interior_type, walled_interior>(self(), v, go_up);
}

template <class L> std::string commode_interior<L>::class_id() const
{
    return commode_line_traits<L>::interior_type_id;
}

template <class L> std::string commode_interior<L>::get_qtx_group_code() const
{
    return commode_line_traits<L>::group_code;
}

// Links are kept as ids and looked up at each use, so no pointer to a plateau or module has to
// stay valid between calls. The result is null for an empty id or while the commode is in no
// object space, and callers must still check its class.
template <class L> object* commode_interior<L>::find_linked(const std::string& id) const
{
    const object_space* space = get_object_space();
    return id.empty() || !space ? nullptr : space->find_object(id);
}

// The module height, the height text and the height type all subtract this value, so they agree on
// where the usable height begins. Without a policy it is 0.
template <class L> int commode_interior<L>::get_plinth_height() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_height_allowance(this) : 0;
}

// ---- Position and colour ----

template <class L> void commode_interior<L>::before_set_position(const vector3<int>& new_position)
{
    walled_interior::before_set_position(new_position);
    const object_space* space = get_object_space();
    // Only a real move from outside splits plates. place, move_with and follow_module set
    // m_following around their own set_position, so a commode that follows its plateau or module
    // keeps its plates, as does one that is being read or is set to the position it already has.
    if (get_flag(FLAG_TORVA_CONTROLLED) || m_following || is_reading_from_xml() ||
        (space && space->is_reading_from_xml()) || new_position == get_position()) {
        return;
    }
    // The plate that covers the commode lies on it or on a commode to its
    // left; split there, so that no widened plate stays over the place the
    // commode leaves.
    const interior_type* c = &self();
    // The walk goes left from this commode and passes commodes whose plate is absent or not
    // listed. It ends at the first listed plate, whether or not that one covers this commode. The
    // guard bounds the walk should the neighbour relation ever run in a circle.
    for (int guard = 0; c && guard < 1000; ++guard) {
        top_plate_type* plate = c->get_first_top_plate();
        if (plate && plate->is_listed()) {
            const auto covered = plate->get_covered_interiors();
            if (std::find(covered.begin(), covered.end(), &self()) != covered.end()) {
                plate->split();
            }
            break;
        }
        c = c->find_neighbour_commode(0);
    }
    // Plates below this commode are split as well, listed or not, since the walk above stops at
    // the first listed plate and that one may belong to another commode.
    for (top_plate_type* plate : find_descendants<top_plate_type>(this)) {
        plate->split();
    }
}

template <class L>
void commode_interior<L>::on_set_color(const refcount_ptr<object_color>& old_color,
                                       const refcount_ptr<object_color>& new_color)
{
    walled_interior::on_set_color(old_color, new_color);
    // The flag stops the method from starting again when colouring a child leads back to the
    // commode's colour. A null colour is not handed down, so the parts keep theirs.
    if (get_flag(FLAG_COLORING_ALL) || !new_color) {
        return;
    }
    // The commode's own colour reaches its parts (D-2604).
    set_flag(FLAG_COLORING_ALL);
    // The loop runs over a copy of the child list, so it does not depend on the container staying
    // unchanged while set_color runs on the children.
    for (object* child : std::vector<object*>(get_child_objects().begin(), get_child_objects().end())) {
        child->set_color(new_color);
    }
    remove_flag(FLAG_COLORING_ALL);
}

template <class L> void commode_interior<L>::color_all(const refcount_ptr<object_color>& color)
{
    set_color_with_children(color, false, false);
}

// ---- XML ----

template <class L>
void commode_interior<L>::do_read_from_xml(const xml::tag& element, const version& application,
                                           const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    using T = commode_line_traits<L>;
    // The fallback is the width the base class has just read, so walled_interior::do_read_from_xml
    // has to run first. The absolute value is taken because a width can be negative.
    m_original_width = read_int_value(element, original_width_key, std::abs(get_width()), 0, length_limit);
    m_base_type = read_int_value(element, base_type_key, T::unlinked_base_type, 0, 3);
    m_plateau_id = read_text_value(element, plateau_id_key, std::string());
    m_top_thickness = read_int_value(element, top_thickness_key, T::default_top_thickness, 0, max_top_thickness);
    m_module_id = read_text_value(element, module_id_key, std::string());
    // A distance may be negative, as the commode may reach beyond the edge of its module.
    m_module_dist_left = read_int_value(element, module_dist_left_key, 0, -length_limit, length_limit);
    m_module_dist_right = read_int_value(element, module_dist_right_key, 0, -length_limit, length_limit);
    m_left_bound_prof_id = read_text_value(element, left_bound_key, std::string());
    m_right_bound_prof_id = read_text_value(element, right_bound_key, std::string());
    keep_line_policy(*this, L::policy());
    // With precise placing, adapt_placing_size neither snaps the width to other commodes nor
    // derives the depth from a linked module, unless that is a torva_module. A stored commode thus
    // keeps its dimensions.
    set_precise_placing(true);
}

template <class L> void commode_interior<L>::do_write_to_xml(xml::tag& element) const
{
    walled_interior::do_write_to_xml(element);
    add_value(element, original_width_key, m_original_width);
    add_value(element, base_type_key, m_base_type);
    add_value(element, plateau_id_key, m_plateau_id);
    add_value(element, top_thickness_key, m_top_thickness);
    add_value(element, module_id_key, m_module_id);
    add_value(element, module_dist_left_key, m_module_dist_left);
    add_value(element, module_dist_right_key, m_module_dist_right);
    add_value(element, left_bound_key, m_left_bound_prof_id);
    add_value(element, right_bound_key, m_right_bound_prof_id);
}

// Reading restores only the ids. Subscribing is a separate step because find_linked needs the
// object space and the linked object must be there to be found.
template <class L> void commode_interior<L>::on_xml_read(const version& application, const version& collection)
{
    walled_interior::on_xml_read(application, collection);
    subscribe_links();
}

// Only the two plateau classes and walled modules are accepted. An id that leads to nothing or to
// another class gets no subscription. The channel must be the one on_message tests, or changes of
// the partner are ignored.
template <class L> void commode_interior<L>::subscribe_links()
{
    object* plateau = find_linked(m_plateau_id);
    if (dynamic_cast<wall_plateau*>(plateau) || dynamic_cast<torva_plateau*>(plateau)) {
        plateau->get_messenger()->register_object(this, MSG_CHANNEL_SIZE_AND_POSITION);
    }
    if (auto* m = dynamic_cast<walled_module*>(find_linked(m_module_id))) {
        m->get_messenger()->register_object(this, MSG_CHANNEL_SIZE_AND_POSITION);
    }
}

// ---- Texts ----

template <class L> double commode_interior<L>::get_height_units() const
{
    // The integer division drops a started step, and each full 960 counts as half a unit. A height
    // of 8960 with an allowance of 190 leaves 8770, that is 9 full steps, 45 * 0.1 = 4.5 units.
    // The order of the factors matters: the division must stay in int.
    return (get_height() - get_plinth_height()) / 960 * 5 * 0.1;
}

// Counts the same steps as get_height_units but builds the text from an exact decimal: 9 halves
// are 4500000 millionths, or 4.5. The widening to 64 bits comes before the multiplication, so the
// product cannot overflow int.
template <class L> std::string commode_interior<L>::get_height_text() const
{
    const int halves = (get_height() - get_plinth_height()) / 960;
    return util::format_picture(util::decimal::from_micros(static_cast<std::int64_t>(halves) * 500000), "##.#");
}

template <class L> std::string commode_interior<L>::get_display_name() const
{
    std::string key = "ODN_COMMODE";
    // In the Pellam line a top thickness of 0 means an open commode, the same value at which
    // layout_top_plate removes the plate.
    if constexpr (L::pellam) {
        key = m_top_thickness != 0 ? "ODN_COMMODE_CLOSED" : "ODN_COMMODE_OPEN";
    }
    std::string name = get_interior_info_name() + " " + object_text(*this, key);
    const std::string height = get_height_text();
    if (!height.empty()) {
        name += " - " + object_text(*this, "GT_HEIGHT") + ": " + height;
    }
    return name;
}

template <class L> std::string commode_interior<L>::get_extra_text() const
{
    // The limit of 4.0 units is reached at 8 full steps, so from 7680 above the plinth height.
    // Below it the text is empty.
    return get_height_units() >= 4.0 ? object_text(*this, "WARNING_PELLAM_COMMODE_4H_WALL_CONSTRUCTION") : std::string();
}

// ---- Layout ----

template <class L> void commode_interior<L>::layout_module_widths()
{
    const interior_info* policy = get_interior_info();
    const int t = policy ? policy->get_side_thickness() : 0;
    // The inner width comes from m_original_width, not from the current width, and is cut to whole
    // millimetres: 10005 with sides of 220 gives 9565 and then 9560. Code that changes the
    // commode's width must therefore update m_original_width before calling this, as place and the
    // follow methods do.
    const int w = get_flag(FLAG_TORVA_CONTROLLED) ? get_width() - 2 * t : (m_original_width - 2 * t) / 10 * 10;
    for (module* m : get_modules()) {
        m->set_width(w);
    }
    relayout_modules();
}

template <class L> void commode_interior<L>::layout_module_depths()
{
    const interior_info* policy = get_interior_info();
    // The policy's inset keeps room for the fronts, so modules and sides are shallower than the
    // commode. With a depth of 4000 and an allowance of 250 they get 3750.
    const int d = get_depth() - (policy ? policy->get_glass_plate_inset(this) : 0);
    for (module* m : get_modules()) {
        // This method runs at each size change and at each calc_env_dependencies, so parts that
        // already have the right depth are left alone and no needless size change is set off.
        if (m->get_depth() != d) {
            m->set_depth(d);
        }
    }
    for (module_side* side : get_sides()) {
        if (side->get_depth() != d) {
            side->set_depth(d);
            side->update_height();
        }
    }
}

// The const_cast is needed because find_descendants takes a mutable object; the search itself
// changes nothing here. Null means that no plate hangs below the commode.
template <class L> typename L::top_plate* commode_interior<L>::get_first_top_plate() const
{
    const std::vector<top_plate_type*> plates = find_descendants<top_plate_type>(const_cast<commode_interior*>(this));
    return plates.empty() ? nullptr : plates.front();
}

// Finds the plate that speaks for this commode, its own or that of a commode to its left. Unlike
// the walk in before_set_position, this one ends at the first plate of any kind, and if that plate
// is not listed the result is null.
template <class L> typename L::top_plate* commode_interior<L>::get_listed_top_plate() const
{
    const interior_type* c = &self();
    // A row of commodes without plates ends at a commode with one (or none to the left).
    for (int guard = 0; c && guard < 1000; ++guard) {
        if (top_plate_type* plate = c->get_first_top_plate()) {
            return plate->is_listed() ? plate : nullptr;
        }
        c = c->find_neighbour_commode(0);
    }
    return nullptr;
}

// Side 0 is left and 1 is right; any other value gives null. A neighbour has the same rounded
// rotation, its far corner at this commode's depth and an edge that touches exactly: with a width
// of 10000 its origin must lie at x = 10000, and at 10001 it is no neighbour. Heights are not
// compared. Of several matches the first in design order is returned.
template <class L> typename L::interior* commode_interior<L>::find_neighbour_commode(int side) const
{
    const object_space* space = get_object_space();
    if (!space || (side != 0 && side != 1)) {
        return nullptr;
    }
    for (interior_type* c : commodes_in<interior_type>(space, false)) {
        if (c == &self() || global_rounded_rotation_diff(*c, *this) != 0) {
            continue;
        }
        // Both corners are expressed in this commode's own frame, so left and right stay correct
        // when the row is turned in the room.
        const vector3<int> origin = transform_coords(vector3<int>(0, 0, 0), c, this);
        const vector3<int> far = transform_coords(c->get_size(), c, this);
        if (far.z != get_depth()) {
            continue;
        }
        if ((side == 1 && origin.x == get_width()) || (side == 0 && far.x == 0)) {
            return c;
        }
    }
    return nullptr;
}

template <class L> void commode_interior<L>::layout_top_plate()
{
    // A thickness of 0 is the rule for having no plate, so this branch also serves to remove one
    // that was there before.
    if (m_top_thickness <= 0) {
        // At once: the plate and what lies on it go.
        delete_collected(*this, find_descendants<top_plate_type>(this), [](object& parent, object& plate) {
            plate.mark_for_delete(true);
            parent.delete_child(&plate);
        });
        return;
    }
    top_plate_type* plate = get_first_top_plate();
    if (!plate) {
        plate = new top_plate_type(get_repository());
        add_object(plate);
        // A new plate takes over the commode's colour here; an existing plate keeps its own
        // through later layouts.
        if (get_color()) {
            plate->set_color(get_color());
        }
    }
    // The plate goes back to the commode's own width before it is asked which commodes it covers,
    // so the width is built up anew each time and a plate can shrink as well as grow.
    plate->set_width(get_width());
    int w = get_width();
    for (interior_type* covered : plate->get_covered_interiors()) {
        // The right edge of each covered commode is measured in this commode's frame. If this one
        // is 10000 wide and a covered one of 8000 begins at x = 10000, its edge lies at 18000 and
        // the plate becomes 18000 wide.
        w = std::max(w, transform_coords(covered->get_size(), covered, this).x);
    }
    plate->set_size(vector3<int>(w, m_top_thickness, get_depth()));
    // The plate lies on top of the commode's height, not within it. get_catalog_size therefore
    // adds the thickness to the height.
    plate->set_position(vector3<int>(0, get_height(), 0));
}

template <class L> void commode_interior<L>::set_top_thickness(int thickness)
{
    m_top_thickness = thickness;
    layout_top_plate();
}

// Tells each module of the line's own class whether the commode is without a top plate; modules of
// other classes are passed over.
template <class L> void commode_interior<L>::update_hidden_shelves()
{
    for (module* m : get_modules()) {
        if (auto* commode_module = dynamic_cast<module_type*>(m)) {
            commode_module->update_hidden_shelf(m_top_thickness == 0);
        }
    }
}

// The index is ignored, as all modules are made alike. The new module keeps its initial width
// here; layout_module_widths sets the real one later.
template <class L> module* commode_interior<L>::create_module(int)
{
    auto* m = new module_type(get_repository());
    const interior_info* policy = get_interior_info();
    m->set_interior_info(policy);
    const int board = policy ? policy->get_default_thickness(nullptr, nullptr) : 0;
    // The module is lower than the commode by the plinth height and one board. A height of 8960
    // with 190 and a board of 220 gives 8550.
    m->set_size(vector3<int>(m->get_width(), get_height() - get_plinth_height() - board, get_depth()));
    if (get_color()) {
        m->set_color(get_color());
    }
    return m;
}

template <class L> module_side* commode_interior<L>::create_module_side()
{
    return new typename L::side(get_repository());
}

// Appends a module at the right end. The last existing side is reused as the left side of the new
// module, so neighbours share one side; only an empty interior gets a new left side as well.
template <class L> module* commode_interior<L>::add_module()
{
    const interior_info* policy = get_interior_info();
    module_side* left = nullptr;
    if (get_sides().empty()) {
        left = new module_side(get_repository());
        connect_side(left, nullptr, nullptr);
    } else {
        left = get_sides().back();
    }
    auto* m = new module_type(get_repository());
    m->set_interior_info(policy);
    auto* right = new module_side(get_repository());
    // The sides learn of the new module before insert_module runs, and the right side is connected
    // only once the module is in place.
    left->set_right_module(m);
    right->set_left_module(m);
    // This must be worked out before the insertion, while the last module in the list is still the
    // left neighbour. The new module starts at that neighbour's right edge plus its own inner
    // origin.
    int x = m->get_inner_origin(0).x;
    if (get_module_count() > 0) {
        module* last = get_module(get_module_count() - 1);
        m->set_left_module(last);
        x += last->get_position().x + last->get_width();
    }
    insert_module(m, x);
    connect_side(right, m, nullptr);
    return m;
}

template <class L> bool commode_interior<L>::get_new_side_position(int x, int& position) const
{
    return even_division_side_position(*this, x, position);
}

template <class L> bool commode_interior<L>::merge_modules(walled_module* left, walled_module* right)
{
    return merge_evenly_divided_modules(*this, left, right);
}

// ---- Placing ----

template <class L>
bool commode_interior<L>::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    // During a size adaption the given position is accepted unchanged and, above all, the links
    // below are not cleared.
    if (get_flag(FLAG_SET_POS_DURING_SIZE_ADAPTION)) {
        return true;
    }
    // The links are dropped before the search and set again by the visitor when the commode meets
    // a plateau or module. Without this, a commode dragged out into the room would go on following
    // its former partner.
    m_module_id.clear();
    m_plateau_id.clear();
    m_base_type = commode_line_traits<L>::unlinked_base_type;
    return adapt_interior_position(position, placed ? placed : this);
}

template <class L>
bool commode_interior<L>::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    // While a placebox is being dragged, position, parent and placement step are those of the box;
    // otherwise they are the commode's own.
    sized_object* box = placed ? placed : this;
    object_space* space = box->get_object_space();
    if (!space) {
        return false;
    }
    const interior_info* policy = get_interior_info();
    const int min = policy ? policy->get_min_width(nullptr) : 0;
    // The width asked for is kept before the minimum and the base class can change it, because the
    // Pellam test near the end must judge the original request.
    const int requested = std::abs(size.x);
    if (std::abs(size.x) < min) {
        // The sign is preserved, since a width drawn in the opposite direction is negative.
        size.x = size.x < 0 ? -min : min;
    }
    vector3<int> pos = box->get_position();
    // The flag covers the base class call, so a position query made during it leaves the commode
    // where it is, with its links intact.
    set_flag(FLAG_SET_POS_DURING_SIZE_ADAPTION);
    bool ok = walled_interior::adapt_placing_size(placed, size, reference);
    remove_flag(FLAG_SET_POS_DURING_SIZE_ADAPTION);

    const int attract = settings::attract_distance;
    if (!m_plateau_id.empty()) {
        // Each snap below is measured from this size, not from an already snapped one, so the
        // distances stay comparable.
        const vector3<int> s0 = size;
        object* x = find_linked(m_plateau_id);
        auto* w = dynamic_cast<wall_plateau*>(x);
        auto* t = dynamic_cast<torva_plateau*>(x);
        auto* plateau = w ? static_cast<sized_object*>(w) : static_cast<sized_object*>(t);
        if (plateau) {
            const vector3<int> b = transform_coords(box->get_position(), box->get_parent(), plateau);
            if (box->get_placement_step() == 1) {
                // In the first placement step the right edge is held on the plateau. On a plateau
                // 20000 wide, a commode at x = 15000 with a width of 8000 would end at 23000; the
                // edge is cut to 20000 and the width becomes 5000.
                const int right = std::clamp(b.x + s0.x, 0, plateau->get_width());
                size.x = right - b.x;
                if (t) {
                    size.z = t->get_depth();
                }
            }
            if (!box->precise_placing()) {
                int best = INT_MAX;
                // The right edge snaps to the nearest left or right edge of another commode of the
                // line within the attract distance. Commodes anywhere in the design are
                // candidates, not only those on this plateau. If the edge is at 9000 and a
                // neighbour starts 50 further on, the width grows by 50.
                for (interior_type* d : commodes_in<interior_type>(space, false)) {
                    if (d == this) {
                        continue;
                    }
                    const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), d, plateau);
                    const vector3<int> f = transform_coords(d->get_size(), d, plateau);
                    int right = b.x + s0.x;
                    if (std::abs(right - a.x) < attract && std::abs(right - a.x) < best) {
                        right = a.x;
                        size.x = right - b.x;
                        best = std::abs(size.x - s0.x);
                    }
                    if (std::abs(right - f.x) < attract && std::abs(right - f.x) < best) {
                        right = f.x;
                        size.x = right - b.x;
                        best = std::abs(size.x - s0.x);
                    }
                }
            }
        }
    }
    object* linked = find_linked(m_module_id);
    if (auto* m = dynamic_cast<walled_module*>(linked)) {
        // Inside a module the commode always starts at the module's left inner edge: x becomes 0
        // in the module's frame, while y and z stay as they were.
        vector3<int> local = transform_coords(pos, box->get_parent(), m);
        local.x = 0;
        pos = transform_coords(local, m, box->get_parent());
        // set_position could otherwise lead back into the position search, which would clear the
        // module link this step relies on.
        set_flag(FLAG_SET_POS_DURING_SIZE_ADAPTION);
        box->set_position(pos);
        remove_flag(FLAG_SET_POS_DURING_SIZE_ADAPTION);
        size.x = m->get_internal_width();
        if constexpr (L::pellam) {
            if (policy) {
                // A Pellam commode may be narrower than its module. With an inner width of 12000
                // and a widest commode of 10000 it gets 10000.
                size.x = std::min(policy->get_max_width(box), m->get_internal_width());
            }
        }
        if (!box->precise_placing()) {
            size.z = m->get_depth() - 250;
        }
    }
    // For a torva_module the full module depth replaces the reduced one set above, and it applies
    // with precise placing too.
    if (auto* n = dynamic_cast<torva_module*>(linked)) {
        size.z = n->get_depth();
    }
    if constexpr (L::pellam) {
        // A width beyond the widest commode is cut to it and refused, also
        // when the walled interior's own rule has cut it already.
        if (policy && policy->get_max_width(box) < size.x) {
            size.x = policy->get_max_width(box);
            ok = false;
        }
        // This compares the width first asked for. In a linked module the width comes from the
        // module, so there the drawn width is no ground for refusal.
        if (policy && !linked && policy->get_max_width(box) < requested) {
            ok = false;
        }
    }
    // The plateau or the module can leave less than the minimum. The width is then raised to it
    // with its sign kept, so -3000 with a minimum of 4000 becomes -4000, and the size is refused.
    // A width of 0 has no direction and stays 0.
    if (std::abs(size.x) < min) {
        if (size.x != 0) {
            size.x = sign_of(size.x) * min;
        }
        return false;
    }
    return ok;
}

template <class L> object* commode_interior<L>::place(const vector3<int>& position, const vector3<int>& size)
{
    // Set before the layout calls below, because layout_module_widths computes from it.
    m_original_width = std::abs(size.x);
    // Placed again (moved with the mouse), the commode is built again: the
    // walled interior's placing adds modules and sides to those it has.
    if (get_module_count() > 0 || !get_sides().empty()) {
        delete_all_modules();
    }
    object* result = walled_interior::place(position, size);
    // When the base class places nothing, no layout is done and no links are registered.
    if (!result) {
        return result;
    }
    layout_module_widths();
    relayout_modules();
    layout_module_depths();
    if constexpr (L::pellam) {
        const auto children = get_child_objects();
        const bool has_base = std::any_of(children.begin(), children.end(), [](const object* child) {
            return child->class_id() == qrv_pellam_commode_base;
        });
        // The test for an existing base keeps a commode that is placed again from collecting a
        // second one.
        if (m_base_type == 2 && !has_base) {
            // The base is the line's own part class, filed where that part is built.
            object* made = create_object(qrv_pellam_commode_base);
            if (auto* base = dynamic_cast<sized_object*>(made)) {
                add_object(base);
                base->set_size(get_size());
                base->set_position(vector3<int>(0, 0, 0));
                if (get_color()) {
                    base->set_color(get_color());
                }
            } else {
                // An object of an unexpected class was not added to the commode, so it is released
                // here. If nothing was made, deleting null has no effect.
                delete made;
                log_error("Pellam commode \"" + get_id() + "\": no commode base class is filed; "
                          "the commode stands without its base");
            }
        }
    }
    object* plateau = find_linked(m_plateau_id);
    if (auto* p = dynamic_cast<sized_object*>(plateau);
        p && (dynamic_cast<wall_plateau*>(plateau) || dynamic_cast<torva_plateau*>(plateau))) {
        p->get_messenger()->register_object(this, MSG_CHANNEL_SIZE_AND_POSITION);
        // The plateau's top, in the commode's parent's frame (the plateau may stand on something).
        vector3<int> at = get_position();
        // Only the height is taken from the plateau; x and z remain where the placing put them.
        at.y = transform_coords(vector3<int>(0, p->get_height(), 0), p, get_parent()).y;
        m_following = true;
        set_position(at);
        m_following = false;
    }
    // This comes after the move onto the plateau, because place_in_module measures from the
    // commode's final position and size. The search for bound profiles follows for the same
    // reason.
    if (auto* m = dynamic_cast<walled_module*>(find_linked(m_module_id))) {
        place_in_module(*m);
    }
    if constexpr (L::pellam) {
        find_bound_profiles();
    }
    update_hidden_shelves();
    return result;
}

template <class L> void commode_interior<L>::place_in_module(walled_module& m)
{
    if constexpr (L::pellam) {
        // The module's parts within the commode's box go; they are deleted
        // here, after the walk, not with the design's other marked objects.
        std::vector<std::string> covered;
        for (object* child : m.get_child_objects()) {
            auto* c = dynamic_cast<sized_object*>(child);
            // The commode itself and any part it hangs below are spared. Deleting an ancestor
            // would take the commode with it.
            if (!c || c == this || has_ancestor(this, c)) {
                continue;
            }
            const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), c, this);
            const vector3<int> b = transform_coords(c->get_size(), c, this);
            if (get_width() >= a.x && b.x >= 0 && get_height() >= a.y && b.y >= 0 &&
                c->get_depth() > std::min(a.z, b.z) && std::max(a.z, b.z) > 0) {
                covered.push_back(c->get_id());
            }
        }
        for (const std::string& id : covered) {
            // Each part is looked up again by its id, so one that has disappeared along with an
            // earlier part is simply passed over.
            if (object* c = m.get_child_object(id)) {
                c->mark_for_delete(true);
                m.delete_child(c);
            }
        }
    }
    // Both distances are taken in the module's frame. With an inner width of 12000 and a commode
    // of 10000 at x = 1000, both are 1000. follow_module uses the left one to put the commode back
    // in its place.
    m_module_dist_left = transform_coords(vector3<int>(0, 0, 0), this, &m).x;
    m_module_dist_right = m.get_internal_width() - transform_coords(vector3<int>(get_width(), 0, 0), this, &m).x;
    m.get_messenger()->register_object(this, MSG_CHANNEL_SIZE_AND_POSITION);
}

template <class L> void commode_interior<L>::find_bound_profiles()
{
    object_space* space = get_object_space();
    if (!space) {
        return;
    }
    // The old ids are cleared first, so a commode that has moved away from a profile does not keep
    // it.
    m_left_bound_prof_id.clear();
    m_right_bound_prof_id.clear();
    for (torva_interior* system : find_torva_interiors(space, false)) {
        // The difference is taken both ways round the circle. Rotations of 359.95 and 0.02 differ
        // by 359.93, but 360 - 359.93 = 0.07 lies within the tolerance of 0.1. The tiny addend
        // absorbs rounding in the floating-point result.
        const double turn = std::fmod(std::abs(get_global_rotation(*system) - get_global_rotation(*this)), 360.0);
        if (std::min(turn, 360.0 - turn) > 0.1 + 1e-9) {
            continue;
        }
        const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), this, system);
        const vector3<int> b = transform_coords(get_size(), this, system);
        if (a.z < 0 || a.z >= system->get_depth()) {
            continue;
        }
        for (const torva_side_profile* s : side_profiles_of(*system)) {
            // An edge counts as bound within 1 mm on either side of the profile. For a profile at
            // x = 5000 with a width of 200, that is 4990 to 5210. If several profiles match, the
            // last one found is kept.
            const int x0 = s->get_position().x - 10;
            const int x1 = s->get_position().x + s->get_width() + 10;
            if (x0 <= a.x && a.x <= x1) {
                m_left_bound_prof_id = s->get_id();
            }
            if (x0 <= b.x && b.x <= x1) {
                m_right_bound_prof_id = s->get_id();
            }
        }
    }
}

// ---- Following the plateau or module ----

template <class L>
void commode_interior<L>::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    walled_interior::on_message(message, channel);
    if (channel != MSG_CHANNEL_SIZE_AND_POSITION) {
        return;
    }
    // Only changes of position or size with a known sender are handled; any other message on the
    // channel is ignored.
    const auto* change = dynamic_cast<const vector3i_change_message*>(message.get());
    const object* sender = change ? change->get_sender() : nullptr;
    if (!sender) {
        return;
    }
    // A module link takes precedence. A commode linked to both follows only the module, otherwise
    // one move of the two together would shift it twice.
    if (!m_plateau_id.empty() && sender->get_id() == m_plateau_id && m_module_id.empty()) {
        follow_plateau(*change);
    }
    if (!m_module_id.empty() && sender->get_id() == m_module_id) {
        follow_module(*change, m_module_id);
    }
}

template <class L>
void commode_interior<L>::move_with(const object& sender, const vector3i_change_message& message)
{
    // The sender's change of position lies in its parent's frame; the
    // commode moves by the same amount seen in its own parent's frame.
    const vector3<int> from = transform_coords(message.get_old_value(), sender.get_parent(), get_parent());
    const vector3<int> to = transform_coords(message.get_new_value(), sender.get_parent(), get_parent());
    m_following = true;
    set_position(get_position() + (to - from));
    m_following = false;
}

template <class L> void commode_interior<L>::follow_plateau(const vector3i_change_message& message)
{
    const interior_info* policy = get_interior_info();
    if (message.get_msg_id() == MSG_ID_POSITION_CHANGED) {
        move_with(*message.get_sender(), message);
    } else if (message.get_msg_id() == MSG_ID_SIZE_CHANGED) {
        const int d = message.get_new_value().x - message.get_old_value().x;
        // The commode grows or shrinks by as much as the plateau does. From 8000, a plateau
        // widened by 1500 gives 9500. The result is held within the policy's limits, with the
        // minimum applied last, so here the commode is never taken away as it may be in
        // follow_module.
        int w = m_original_width + d;
        if (policy) {
            w = std::max(std::min(w, policy->get_max_width(this)), policy->get_min_width(nullptr));
        }
        m_original_width = w;
        layout_module_widths();
        layout_module_depths();
    }
}

template <class L>
void commode_interior<L>::follow_module(const vector3i_change_message& message, const std::string&)
{
    const object& sender = *message.get_sender();
    const interior_info* policy = get_interior_info();
    if (message.get_msg_id() == MSG_ID_POSITION_CHANGED) {
        move_with(sender, message);
        // After the common move, x is set again from the stored left distance, so that small
        // deviations from converting between frames cannot add up. y and z keep the moved values.
        vector3<int> local = transform_coords(get_position(), get_parent(), &sender);
        local.x = m_module_dist_left;
        m_following = true;
        set_position(transform_coords(local, &sender, get_parent()));
        m_following = false;
    } else if (message.get_msg_id() == MSG_ID_SIZE_CHANGED) {
        const int d = message.get_new_value().x - message.get_old_value().x;
        const int w = m_original_width + d;
        // A module that can no longer hold the commode within its line's
        // limits takes it away (tested before the width is limited).
        if (policy && (w > policy->get_max_width(this) || w < policy->get_min_width(nullptr))) {
            mark_for_delete(true);
            return;
        }
        m_original_width = w;
        layout_module_widths();
        layout_top_plate();
    }
}

// ---- Queries and change hooks ----

template <class L> vector3<int> commode_interior<L>::get_catalog_size() const
{
    // The size includes the top: the thickness is added to the height, and the depth is that of
    // the listed plate, which may lie on a commode further left. Without such a plate the
    // commode's own depth counts.
    vector3<int> size = get_size();
    size.y += m_top_thickness;
    if (const top_plate_type* plate = get_listed_top_plate()) {
        size.z = plate->get_depth();
    }
    return size;
}

// Widths within 60 of the maximum, and the maximum itself, are reported 60 smaller. With a maximum
// of 10000, 9900 stays 9900, 9940 becomes 9880 and 10000 becomes 9940. Without a policy the width
// is unchanged.
template <class L> int commode_interior<L>::get_width_type() const
{
    const interior_info* policy = get_interior_info();
    const int max = policy ? policy->get_max_width(this) : INT_MAX;
    return get_width() < max - 60 ? get_width() : get_width() - 60;
}

// The commode's own allowance is replaced by the policy's general one, so commodes with different
// bases become comparable. If the general allowance is 190, a height of 8770 with an own allowance
// of 0 gives 8960.
template <class L> int commode_interior<L>::get_height_type() const
{
    const interior_info* policy = get_interior_info();
    return get_height() - get_plinth_height() + (policy ? policy->get_height_allowance(nullptr) : 0);
}

// A commode tied to a module or plateau takes its position from that partner, and either link is
// enough.
template <class L> bool commode_interior<L>::ignore_for_magnetism() const
{
    return !m_module_id.empty() || !m_plateau_id.empty();
}

template <class L> bool commode_interior<L>::has_plateau_link() const
{
    return !m_plateau_id.empty();
}

// For the commode itself, standing in a Torva module or, in the Pellam line, a Kalder module, the
// outer width of that module is returned. A module 10000 wide with sides of 180 gives 10360. Any
// other object, or a commode without such a link, gets the base class's value.
template <class L> int commode_interior<L>::get_info_value(const object* o, const interior_info* policy) const
{
    if (o == this) {
        object* linked = find_linked(m_module_id);
        const walled_module* m = dynamic_cast<torva_module*>(linked);
        if constexpr (L::pellam) {
            if (!m) {
                m = dynamic_cast<Kalder_module*>(linked);
            }
        }
        if (m) {
            return m->get_width() + 2 * side_thickness_of(*m);
        }
    }
    return walled_interior::get_info_value(o, policy);
}

// Depths and the top plate follow the new size here. The module widths do not, since they depend
// on m_original_width.
template <class L>
void commode_interior<L>::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    walled_interior::on_set_size(old_size, new_size);
    layout_module_depths();
    layout_top_plate();
}

// The plate depends on the neighbouring commodes and the module depth on the fronts. Both can
// change while the commode's own size stays the same, so on_set_size alone would miss it.
template <class L> void commode_interior<L>::calc_env_dependencies()
{
    walled_interior::calc_env_dependencies();
    layout_top_plate();
    layout_module_depths();
}

template <class L> bool commode_interior<L>::accept_object(object* o)
{
    if (dynamic_cast<module_type*>(o) || dynamic_cast<top_plate_type*>(o) || dynamic_cast<typename L::side*>(o)) {
        return true;
    }
    if constexpr (L::pellam) {
        // The Pellam base is recognised by its class id, the same one place uses to create it. A
        // null object fails each test and goes on to the base class.
        if (o && o->class_id() == qrv_pellam_commode_base) {
            return true;
        }
    }
    return walled_interior::accept_object(o);
}

template <class L> bool commode_interior<L>::delete_child(object* child)
{
    if (!child || child->get_parent() != this) {
        return false;
    }
    // The kind of child has to be determined now, because the pointer must not be used once the
    // child has been deleted.
    const bool side = dynamic_cast<typename L::side*>(child) != nullptr;
    if (!side && !dynamic_cast<module*>(child) && !dynamic_cast<module_side*>(child)) {
        // The top plate and the base are plain children.
        return object::delete_child(child);
    }
    const bool deleted = walled_interior::delete_child(child);
    if (side) {
        // With a side gone, the module widths and positions are worked out again from the
        // unchanged original width.
        layout_module_widths();
    }
    return deleted;
}

template <class L> adapt_interior_position_visitor* commode_interior<L>::get_adapt_position_visitor()
{
    // One visitor per line serves all its commodes. It must not hold anything about a particular
    // commode between runs, which is why commode() asks for the reference object each time.
    static commode_adapt_position_visitor<L> visitor;
    return &visitor;
}

// ---- The placing visitor ----

template <class L> typename L::interior* commode_adapt_position_visitor<L>::commode() const
{
    return dynamic_cast<typename L::interior*>(get_reference_object());
}

template <class L> bool commode_adapt_position_visitor<L>::passive() const
{
    const auto* k = commode();
    return k && k->get_flag(FLAG_SET_POS_DURING_SIZE_ADAPTION);
}

// The point is given in the frame of the object being visited and stored in world coordinates. A
// distance of 0.0 marks it as a hit that no other candidate can undercut.
template <class L> void commode_adapt_position_visitor<L>::finish(const object& frame, const vector3<int>& local)
{
    set_result_point(frame.local_to_world(local));
    set_best_distance(0.0);
}

template <class L> void commode_adapt_position_visitor<L>::visit(wall_plateau& w)
{
    if (passive()) {
        return;
    }
    if (!snap_onto_plateau_top(*this, w)) {
        return;
    }
    // The link is stored only after a successful snap. Base type 3 belongs to a commode on a
    // plateau, for which the Pellam policy has a default height allowance of 0.
    if (auto* k = commode()) {
        k->set_plateau_id(w.get_id());
        k->set_base_type(3);
    }
}

template <class L> void commode_adapt_position_visitor<L>::visit(torva_plateau& t)
{
    if (passive()) {
        return;
    }
    const vector3<int> point = get_query_point();
    // Two points are in play: p, from the query point, becomes the result, while q, from the
    // requested point, decides whether the plateau is hit and which edge is near enough.
    vector3<int> p = t.world_to_local(point);
    const vector3<int> q = t.world_to_local(get_requested_point());
    if (outside_footprint(q, t)) {
        // Off the plateau, the general rule runs with the requested point. The query point is put
        // back afterwards, because later visits of the same search still read it.
        set_query_point(get_requested_point());
        run(&t, false);
        set_query_point(point);
        return;
    }
    const int attract = settings::attract_distance;
    p.z = 0;
    p.y = t.get_height();
    p.x = std::clamp(p.x, 0, t.get_width());
    int best = INT_MAX;
    // The plateau's ends are tried first. When both are within reach the right one wins, and a
    // commode's edge must then be nearer than the end already chosen.
    if (std::abs(q.x) < attract) {
        p.x = 0;
        best = std::abs(q.x);
    }
    if (std::abs(q.x - t.get_width()) < attract) {
        p.x = t.get_width();
        best = std::abs(q.x - t.get_width());
    }
    for (auto* d : commodes_in<typename L::interior>(t.get_object_space(), false)) {
        // Only commodes standing on this same plateau attract. With requests at 10300 and edges at
        // 10000 and 10400, both within reach, the nearer one at 10400 is taken.
        if (d->get_plateau_id() != t.get_id()) {
            continue;
        }
        const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), d, &t);
        const vector3<int> f = transform_coords(d->get_size(), d, &t);
        if (std::abs(q.x - a.x) < attract && std::abs(q.x - a.x) < best) {
            p.x = a.x;
            best = std::abs(q.x - a.x);
        }
        if (std::abs(q.x - f.x) < attract && std::abs(q.x - f.x) < best) {
            p.x = f.x;
            best = std::abs(q.x - f.x);
        }
    }
    if (auto* k = commode()) {
        const vector3<int> requested = get_requested_point();
        const vector3<int> current = get_object_position();
        // A link to another plateau survives when the request leaves x and z where they are. The
        // snapped point is reported in either case.
        const bool kept = !k->get_plateau_id().empty() && k->get_plateau_id() != t.get_id() &&
                          requested.x == current.x && requested.z == current.z;
        if (!kept) {
            k->set_plateau_id(t.get_id());
            k->set_base_type(3);
        }
    }
    finish(t, p);
}

template <class L> void commode_adapt_position_visitor<L>::visit(Kalder_interior& i)
{
    if (passive()) {
        return;
    }
    if (outside_footprint(i.world_to_local(get_query_point()), i)) {
        run(&i, false);
        return;
    }
    // All modules are tried, without stopping at a hit. Where the reach of two modules overlaps at
    // a shared side, the later one decides.
    for (module* m : i.get_modules()) {
        if (auto* walled = dynamic_cast<walled_module*>(m)) {
            snap_to_module(*walled);
        }
    }
}

template <class L> void commode_adapt_position_visitor<L>::snap_to_module(walled_module& m)
{
    const interior_info* policy = m.get_interior_info();
    if (!policy) {
        return;
    }
    vector3<int> p = m.world_to_local(get_query_point());
    const int s = policy->get_side_thickness();
    // The sides count as part of the module: with a width of 9560 and sides of 220, x may run from
    // -220 to 9780. The height of the point is not tested.
    if (p.x < -s || p.x > m.get_width() + s || p.z < 0 || p.z > m.get_depth()) {
        return;
    }
    // The commode goes to the module's left inner edge at z = 0, however far to the right the
    // point was, and keeps the height of the query point.
    p.x = 0;
    p.z = 0;
    if (auto* k = commode()) {
        k->set_module_id(m.get_id());
    }
    finish(m, p);
}

template <class L> void commode_adapt_position_visitor<L>::visit(torva_interior& i)
{
    if (passive()) {
        return;
    }
    const vector3<int> p = i.world_to_local(get_query_point());
    const vector3<int> q = i.world_to_local(get_requested_point());
    vector3<int> r = p;
    auto* k = commode();
    if (outside_footprint(q, i)) {
        // Outside the system, a commode without a module link is not influenced by it at all; in
        // other cases the general rule runs.
        if (k && k->get_module_id().empty()) {
            return;
        }
        run(&i, false);
        return;
    }
    r.z = 490;
    const int attract = settings::attract_distance;
    const int s = side_thickness_of(i);
    const std::vector<walled_module*> modules = torva_modules_of(i);
    walled_module* hit = nullptr;
    for (std::size_t n = 0; n < modules.size(); ++n) {
        walled_module* m = modules[n];
        const int x0 = m->get_position().x;
        const int x1 = x0 + m->get_width();
        // Points beyond either end of the row of modules are assigned to the outermost module and
        // moved to its outer edge.
        if (n == 0 && q.x < x0) {
            r.x = x0;
            hit = m;
        }
        if (n + 1 == modules.size() && q.x > x1) {
            r.x = x1;
            hit = m;
        }
        // A module's reach begins with its left side, so a point over a side belongs to the module
        // on its right. Near an edge x snaps to it: for a module from 1000 to 10000 and a reach of
        // 500, 1300 becomes 1000 and 9700 becomes 10000. In between, x stays as it was.
        if (x0 - s <= q.x && q.x < x1) {
            hit = m;
            if (q.x - x0 < attract) {
                r.x = x0;
            }
            if (x1 - q.x < attract) {
                r.x = x1;
            }
        }
    }
    if (hit && k) {
        const vector3<int> requested = get_requested_point();
        const vector3<int> current = get_object_position();
        // An existing module link is kept when the requested point differs from the current
        // position in x but not in z.
        const bool kept = !k->get_module_id().empty() && requested.x != current.x && requested.z == current.z;
        if (!kept) {
            k->set_module_id(hit->get_id());
        }
    }
    finish(i, r);
}

template <class L> void commode_adapt_position_visitor<L>::visit(typename L::interior& d)
{
    // Commodes standing in a module do not attract others; free ones are treated like any sized
    // object.
    if (d.get_module_id().empty()) {
        visit_sized_object(d);
    }
}

// ---- Look-ups ----

dalent_commode_interior* find_dalent_commode_interior(const object* o)
{
    return nearest_ancestor<dalent_commode_interior>(o);
}

pellam_commode_interior* find_pellam_commode_interior(const object* o)
{
    return nearest_ancestor<pellam_commode_interior>(o);
}

std::vector<dalent_commode_interior*> find_dalent_commode_interiors(const object_space* space, bool skip_marked)
{
    return commodes_in<dalent_commode_interior>(space, skip_marked);
}

std::vector<pellam_commode_interior*> find_pellam_commode_interiors(const object_space* space, bool skip_marked)
{
    return commodes_in<pellam_commode_interior>(space, skip_marked);
}

std::vector<torva_interior*> find_torva_interiors(const object_space* space, bool skip_marked)
{
    return commodes_in<torva_interior>(space, skip_marked);
}

// The const_cast serves find_descendants, which takes a mutable object. The plates returned can be
// changed even though the argument is const.
std::vector<dalent_commode_top_plate*> find_dalent_commode_top_plates(const object* o)
{
    return find_descendants<dalent_commode_top_plate>(const_cast<object*>(o));
}

std::vector<pellam_commode_top_plate*> find_pellam_commode_top_plates(const object* o)
{
    return find_descendants<pellam_commode_top_plate>(const_cast<object*>(o));
}

std::vector<dalent_commode_glass_plate*> collect_dalent_commode_glass_plates(const object* o)
{
    return find_descendants<dalent_commode_glass_plate>(const_cast<object*>(o));
}

std::vector<pellam_commode_glass_plate*> collect_pellam_commode_glass_plates(const object* o)
{
    return find_descendants<pellam_commode_glass_plate>(const_cast<object*>(o));
}

object* dalent_commode_interior::do_clone() const
{
    return new dalent_commode_interior(*this);
}

object* pellam_commode_interior::do_clone() const
{
    return new pellam_commode_interior(*this);
}

// The member definitions live in this source file, so other files can link only against the
// instances named here. A further commode line needs its own pair of lines, one for the interior
// and one for the visitor.
template class commode_interior<dalent_commode_line>;
template class commode_interior<pellam_commode_line>;
template class commode_adapt_position_visitor<dalent_commode_line>;
template class commode_adapt_position_visitor<pellam_commode_line>;

} // namespace zel
