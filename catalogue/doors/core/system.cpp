// The door system and its inner system: identity, parts by id, keys in a
// design file, the shape handed down to the frame and the ceiling holder,
// the objects a system takes, and the fits to slopes, side panels and
// neighbours.
#include "catalogue/doors/core/system.h"
#include "catalogue/roofs/roof.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/part_base/deviation.h"
#include "catalogue/part_base/slope_record.h"
#include "graphics/geometry.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

namespace doors_system {

// An empty id and an id whose child has another class both give null, so callers test the pointer
// and never the id. The lookup covers the children of the object passed in.
template <class T> T* child_of(const zel::object& o, const std::string& id)
{
    return id.empty() ? nullptr : dynamic_cast<T*>(o.get_child_object(id));
}

// Links between systems, panels and attachments are held as ids and resolved here on each call.
// While the object stands in no space the result is null even though the id is still stored.
template <class T> T* in_space_of(const zel::object& o, const std::string& id)
{
    zel::object_space* space = o.get_object_space();
    return space && !id.empty() ? dynamic_cast<T*>(space->find_object(id)) : nullptr;
}

// After reading: an id that names no child of the class is an error of the
// file; the one child of that class, if there is one, is taken instead.
template <class T> void repair_child_id(const zel::object& owner, std::string& id, const char* key)
{
    // An id that resolves to a part of the right class is kept, even when the owner has several
    // such parts.
    if (child_of<T>(owner, id)) {
        return;
    }
    T* only = nullptr;
    int count = 0;
    for (zel::object* child : owner.get_child_objects()) {
        if (auto* match = dynamic_cast<T*>(child)) {
            only = match;
            ++count;
        }
    }
    // No id and no part of the class is a legal state, so nothing is logged for it.
    if (id.empty() && count == 0) {
        return;
    }
    // The message is put together before the id is overwritten, so that the log shows the id as it
    // stood in the file.
    const std::string what = zel::xml_read_source::current() + ": " + owner.class_id() + " " +
                             owner.get_id() + ": " + key + " \"" + id + "\" names no part of it; ";
    // With exactly one candidate the link can be restored without choosing. With none or with two,
    // the id becomes empty and the getters return null from then on.
    id = count == 1 ? only->get_id() : std::string();
    get_debug().log(DEBUG_ERROR, what + (count == 1 ? "its one part " + id + " is taken" : "it has none"));
}

// The gap between the top of the frame and the top of the system, and the
// current attachment in it: the holder's height and child attachment.
struct ceiling_gap
{
    zel::doors::ceiling_attachment_holder* holder = nullptr;
    int height = 0;
    zel::object* attachment = nullptr;
};

// Reads the state of the gap at this moment and changes nothing. Without an inner system or a
// holder the result stays at null, 0 and null, so code that wants to write to the holder checks it
// first. The attachment pointer is a snapshot and should not be used after the holder has been
// given another attachment.
ceiling_gap gap_of(const zel::doors::system& s)
{
    ceiling_gap gap;
    const zel::doors::inner_system* inner = s.get_inner_system();
    gap.holder = inner ? inner->get_ceiling_attachment() : nullptr;
    if (gap.holder) {
        gap.height = gap.holder->get_height();
        gap.attachment = gap.holder->get_child_attachment();
    }
    return gap;
}

// The room the program shows (the host's object space); without a host, the
// system's own.
zel::object_space* current_room(const zel::object& o)
{
    zel::p_interface* host = current_host();
    zel::object_space* space = host ? host->get_object_space() : nullptr;
    return space ? space : o.get_object_space();
}

// Decides whether an offered object may be dropped on the system, without changing either. The
// answer starts as false, so an object of a class with no visit here stays refused.
class system_accept_visitor : public zel::visitor,
                              public zel::base_visitor<zel::doors::homemade_ceiling_attachment>,
                              public zel::base_visitor<zel::doors::ceiling_reducers>
{
public:
    explicit system_accept_visitor(zel::doors::system& s) : m_system(s) {}
    bool accepted() const { return m_accepted; }

    void visit(zel::doors::homemade_ceiling_attachment&) override
    {
        // An attachment built on the parallel slope reducers blocks the offer, whatever the
        // height. Otherwise the height alone decides: a gap of 4500 is still accepted, one of 4501
        // is not.
        const ceiling_gap gap = gap_of(m_system);
        m_accepted =
            !dynamic_cast<zel::doors::parallel_slope_reducers_base*>(gap.attachment) && gap.height <= 4500;
    }

    void visit(zel::doors::ceiling_reducers&) override
    {
        const ceiling_gap gap = gap_of(m_system);
        const zel::object_space* room = current_room(m_system);
        // Each end of the system must be held by a side panel or a wall attachment. The two ends
        // may differ, for example a panel on the left and a wall attachment on the right.
        const bool ends_held = (m_system.get_sidepanel(false) || m_system.get_wall_attachment(false)) &&
                               (m_system.get_sidepanel(true) || m_system.get_wall_attachment(true));
        // The gap must be at least 1500 and must leave more than 10000 of the system's height
        // below it. At a height of 24000, gaps from 1500 to 13999 pass and 14000 does not; at
        // 11500 or less no gap passes. The system must also be exactly as high as the room, and
        // without a room the offer is refused.
        m_accepted = !dynamic_cast<zel::doors::parallel_slope_reducers_base*>(gap.attachment) &&
                     gap.height >= 1500 && gap.height < m_system.get_height() - 10000 && room &&
                     m_system.get_height() == room->get_height() && ends_held;
    }

private:
    zel::doors::system& m_system;
    bool m_accepted = false;
};

// Carries out the drop. Both visits change the holder and not the system's own list of children,
// and added() tells do_add_object whether the offered object has been dealt with.
class system_add_visitor : public zel::visitor,
                           public zel::base_visitor<zel::doors::homemade_ceiling_attachment>,
                           public zel::base_visitor<zel::doors::ceiling_reducers>
{
public:
    explicit system_add_visitor(zel::doors::system& s) : m_system(s) {}
    // Whether the system took the object (or its place) itself.
    bool added() const { return m_added; }

    void visit(zel::doors::homemade_ceiling_attachment& offered) override
    {
        const ceiling_gap gap = gap_of(m_system);
        if (!gap.holder) {
            return;
        }
        // The offered object only stands for the request. The holder makes the attachment that is
        // really used, and does so for its own present state.
        gap.holder->set_child_attachment(gap.holder->make_homemade_attachment());
        const zel::doors::inner_system* inner = m_system.get_inner_system();
        const zel::doors::frame* f = inner ? inner->get_frame() : nullptr;
        // The frame's height is read after the new attachment is in place, so the value passed
        // along the chain includes any change the attachment brought to the frame.
        if (f) {
            zel::doors::set_system_chain_height(&m_system, f->get_height(), true);
        }
        // The offered object was not handed to the holder, so it ends here. It must come from new,
        // and the caller must not touch it once added() is true.
        delete &offered;
        m_added = true;
    }

    void visit(zel::doors::ceiling_reducers& offered) override
    {
        const ceiling_gap gap = gap_of(m_system);
        if (!gap.holder) {
            return;
        }
        // The new reducers take over the place of the current attachment. This is done before the
        // swap below, because the current attachment may be gone afterwards. If there is none, or
        // it has no size, the offered object keeps its own size and position.
        if (const auto* current = dynamic_cast<const zel::sized_object*>(gap.attachment)) {
            offered.set_size(current->get_size());
            offered.set_position(current->get_position());
        }
        // Here the offered object itself becomes the attachment, so it must not be deleted as in
        // the homemade case.
        gap.holder->set_child_attachment(&offered);
        m_added = true;
    }

private:
    zel::doors::system& m_system;
    bool m_added = false;
};

} // namespace doors_system

namespace zel::doors {

doors_info* building_doors_info = nullptr;
// A request that works once: calc_env_dependencies refits the parts when it finds this flag and
// then removes it. The text is part of saved designs, so changing it would leave flags in them
// that are no longer recognised.
const char* const flag_doorsystem_do_adjust_objects = "FLAG_DOORSYSTEM_DO_ADJUST_OBJECTS";

// ---- system_options ----

void system_options::read_from_xml(const xml::tag& element)
{
    // The keys must stay the same as in write_to_xml, or the options are lost between saving and
    // reading.
    end_stoppers_ = read_int_value(element, "end_stoppers", 0, 0, 1000);
    stoppers_ = read_int_value(element, "stoppers", 0, 0, 1000);
    dampers_ = read_int_value(element, "dampers", 0, 0, 1000);
    room_divider_ = read_bool_value(element, "room_divider", false);
    brush_seal_hor_ = read_bool_value(element, "brush_seal_hor", false);
    brush_seal_ver_ = read_bool_value(element, "brush_seal_ver", false);
}

void system_options::write_to_xml(xml::tag& element) const
{
    add_value(element, "end_stoppers", end_stoppers_);
    add_value(element, "stoppers", stoppers_);
    add_value(element, "dampers", dampers_);
    add_value(element, "room_divider", room_divider_);
    add_value(element, "brush_seal_hor", brush_seal_hor_);
    add_value(element, "brush_seal_ver", brush_seal_ver_);
}

// ---- system: construction, copy, destruction ----

system::system(translation_repository* repository)
    : sloped_object(repository), m_deviation(std::make_unique<deviation>())
{
    // A new system has no inner system and no links yet, so the getters for its parts return null
    // until the setters are called. The deviation exists from the start, which is why
    // get_deviation needs no check.
    set_id("door_system");
    set_layer_index(get_layer(layer_fronts));
}

// The inner system is a child and has its own copy here, so its id is translated to that copy.
// Attachments, neighbours and panels are not children, and their ids are copied unchanged. In the
// same space the copy therefore names the original's neighbours while they still name the
// original, and validation reports it as not connected until it is linked anew. The deviation is
// copied in depth, so the two systems do not share values.
system::system(const system& other)
    : sloped_object(other), m_collection_id(other.m_collection_id),
      m_inner_system_id(id_in_copy(other, *this, other.m_inner_system_id)),
      m_left_wall_attachment_id(other.m_left_wall_attachment_id),
      m_right_wall_attachment_id(other.m_right_wall_attachment_id),
      m_left_neighbour_id(other.m_left_neighbour_id), m_right_neighbour_id(other.m_right_neighbour_id),
      m_left_sidepanel_id(other.m_left_sidepanel_id), m_right_sidepanel_id(other.m_right_sidepanel_id),
      m_deviation(std::make_unique<deviation>(*other.m_deviation)),
      m_placed_roomheight(other.m_placed_roomheight), m_untrimmed_height(other.m_untrimmed_height),
      m_trimmed_height(other.m_trimmed_height), m_options(other.m_options), m_system_wide_locks(other.m_system_wide_locks)
{
}

system::~system()
{
    // The dying system's own links go first, so that the walks of its
    // neighbours' chains no longer reach it.
    // Attachments unlinked first give nothing back when they go.
    for (bool side : {false, true}) {
        if (wall_attachment* attachment = get_wall_attachment(side)) {
            attachment->set_system(nullptr);
        }
    }
    // Neighbours and panels are turned into pointers first, because the getters work from the ids
    // and the neighbour ids are cleared just below.
    system* left = get_neighbour(false);
    system* right = get_neighbour(true);
    base_end_side* panels[2] = {get_sidepanel(false), get_sidepanel(true)};
    m_left_neighbour_id.clear();
    m_right_neighbour_id.clear();
    // Both neighbours let go of it before either chain is walked again: in a
    // ring the walk from one neighbour reaches the other.
    for (system* n : {left, right}) {
        for (bool side : {true, false}) {
            // Both sides of each neighbour are tested, since in a ring of two the same neighbour
            // holds this system on both. A neighbour that names another system, as happens when a
            // copy is deleted, keeps its link. The freed end gets a default side slope in place of
            // the one made for the joint.
            if (n && n != this && n->get_neighbour(side) == this) {
                n->set_neighbour(side, nullptr);
                n->set_side_slope(side ? 1 : 0, side_slope());
            }
        }
    }
    if (left && left != this) {
        update_chain(left);
    }
    // In a ring of two, left and right are the same system, and its chain needs only one walk.
    if (right && right != this && right != left) {
        update_chain(right);
    }
    for (base_end_side* panel : panels) {
        if (!panel) {
            continue;
        }
        // A panel can stand between two systems. Only the side that names this system is released,
        // and the link to the other system stays.
        if (panel->get_door_system(false) == this) {
            panel->set_door_system(false, nullptr);
        } else if (panel->get_door_system(true) == this) {
            panel->set_door_system(true, nullptr);
        }
    }
}

object* system::do_clone() const
{
    return new system(*this);
}

std::string system::class_id() const
{
    return qrv_system;
}

std::string system::get_display_name() const
{
    translation_repository* texts = get_repository();
    return texts ? texts->get_string("ODN_SYSTEM") : std::string("ODN_SYSTEM");
}

// ---- system: parts and links ----

void system::on_child_id_changed(object* child, const std::string& old_id)
{
    sloped_object::on_child_id_changed(child, old_id);
    // The stored id follows the renamed child, otherwise get_inner_system would return null with
    // the child still present. The test for an empty old id keeps a child that gets its first id
    // from being taken for an inner system that was never set.
    if (!old_id.empty() && m_inner_system_id == old_id) {
        m_inner_system_id = child->get_id();
    }
}

inner_system* system::get_inner_system() const
{
    return doors_system::child_of<inner_system>(*this, m_inner_system_id);
}

void system::set_inner_system(inner_system* inner)
{
    // The part is exchanged first and shaped afterwards, so that the new inner system takes the
    // size and slopes of this system at once and does not keep those it was built with.
    replace_child_part(*this, m_inner_system_id, inner);
    update_inner_system();
}

// Throughout the system, side false is the left end and true the right end. Slopes use 0 and 1 for
// the same two ends.
wall_attachment* system::get_wall_attachment(bool side) const
{
    return doors_system::in_space_of<wall_attachment>(*this, side ? m_right_wall_attachment_id
                                                                  : m_left_wall_attachment_id);
}

void system::set_wall_attachment(bool side, wall_attachment* attachment)
{
    (side ? m_right_wall_attachment_id : m_left_wall_attachment_id) = attachment ? attachment->get_id() : "";
    if (attachment) {
        // The attachment reaches up to where the slope starts at its end: a system 25000 high with
        // a slope of dy 4000 on that side gives an attachment height of 21000. Only this system's
        // half of the link is stored here.
        attachment->set_height(get_height() - get_slope(side ? 1 : 0).get_dy());
    }
}

system* system::get_neighbour(bool side) const
{
    return doors_system::in_space_of<system>(*this, side ? m_right_neighbour_id : m_left_neighbour_id);
}

// Stores one direction of the link. The neighbour must be given this system on its opposite side
// as well, or calc_env_dependencies reports the joint as not connected.
void system::set_neighbour(bool side, system* neighbour)
{
    (side ? m_right_neighbour_id : m_left_neighbour_id) = neighbour ? neighbour->get_id() : "";
}

base_end_side* system::get_sidepanel(bool side) const
{
    return doors_system::in_space_of<base_end_side>(*this, side ? m_right_sidepanel_id : m_left_sidepanel_id);
}

void system::set_sidepanel(bool side, base_end_side* panel)
{
    (side ? m_right_sidepanel_id : m_left_sidepanel_id) = panel ? panel->get_id() : "";
    // The doors are laid out again whenever a panel is set or removed. A system that has no inner
    // system, frame or door group yet only stores the id.
    const inner_system* inner = get_inner_system();
    const frame* f = inner ? inner->get_frame() : nullptr;
    if (door_group* group = f ? f->get_door_group() : nullptr) {
        group->layout_doors(false);
    }
}

const deviation& system::get_deviation() const
{
    return *m_deviation;
}

void system::set_deviation(const deviation& values)
{
    // The values are copied into the existing object, so a reference obtained earlier from
    // get_deviation stays valid and shows the new values.
    for (int i = 0; i < deviation::value_count; ++i) {
        m_deviation->set_value(i, values.get_value(i));
    }
}

void system::set_options(const system_options& options)
{
    // The old divider setting is taken before the options are overwritten. Only a change of this
    // setting rebuilds the attachment, and only a homemade one; the holder makes it after the new
    // options are stored. The other options are simply kept.
    const bool divider = m_options.has_room_divider();
    m_options = options;
    if (!get_inner_system() || divider == m_options.has_room_divider()) {
        return;
    }
    const doors_system::ceiling_gap gap = doors_system::gap_of(*this);
    if (gap.holder && dynamic_cast<homemade_ceiling_attachment*>(gap.attachment)) {
        gap.holder->set_child_attachment(gap.holder->make_homemade_attachment());
    }
}

void system::set_system_wide_locks(bool value)
{
    // The value is stored before the line rules run, so that they can read it from the system. A
    // system without line rules only remembers it.
    m_system_wide_locks = value;
    if (const doors_info* info = get_doors_info(this)) {
        info->apply_system_locks(this);
    }
}

// ---- system: keeping the parts in step ----

void system::update_inner_system()
{
    // This is where a shape change starts its way down: the inner system passes it on to the
    // holder and the frame through fit_parts. Size and both slopes go in one call, so that the
    // parts are not fitted to a new size with old slopes. The wall attachments follow even when
    // there is no inner system.
    if (inner_system* inner = get_inner_system()) {
        inner->set_shape(get_size(), get_slope(0), get_slope(1));
    }
    update_wall_attachments();
}

void system::update_wall_attachments()
{
    for (bool side : {false, true}) {
        if (wall_attachment* attachment = get_wall_attachment(side)) {
            attachment->follow_system();
        }
    }
}

void system::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    sloped_object::on_set_position(old_position, new_position);
    update_inner_system();
}

void system::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    sloped_object::on_set_size(old_size, new_size);
    update_inner_system();
}

void system::on_set_slope()
{
    sloped_object::on_set_slope();
    update_inner_system();
}

void system::on_set_side_slope(int side)
{
    sloped_object::on_set_side_slope(side);
    // A side slope affects neither size nor height, so only the one side is copied. The inner
    // system hands it to the frame in its own on_set_side_slope, without a refit.
    if (inner_system* inner = get_inner_system()) {
        copy_side_slope(*this, *inner, side);
    }
}

// ---- system: objects dropped onto it ----

bool system::accept_object(object* o)
{
    doors_system::system_accept_visitor v(*this);
    // The order matters: a null object is refused before the dispatch, and the visitor's answer is
    // read only after its visit has run.
    return o && o->accept(v, false) && v.accepted();
}

bool system::do_add_object(object* child, bool& handled)
{
    // Only the two ceiling parts are taken by the system itself; any other
    // object is an ordinary child (handled false), never dropped unowned.
    doors_system::system_add_visitor v(*this);
    // When handled becomes true, the object has been deleted or now hangs in the holder, so the
    // caller must not add it as a child too.
    handled = child && child->accept(v, false) && v.added();
    return true;
}

// ---- system: the room ----

int system::on_room_changing(const room_change_event&)
{
    return 1;
}

// Takes the slopes the room has at this place and returns the height that fits there, or -1 when
// the system stands in no space. Both sides are set on each call, so a slope from an earlier place
// is replaced. The system's height is not changed here; that is left to fit_under_slopes.
int system::take_room_slopes()
{
    object_space* space = get_object_space();
    if (!space) {
        return -1;
    }
    slope_fit fit;
    fit.fit_object(this, nullptr, space, 0);
    for (int side : {0, 1}) {
        const slope_record& record = fit.get_record(side);
        slope s;
        s.set_slope(record.depth, record.height);
        set_slope(side, s);
    }
    return fit.get_fitted_height();
}

void system::on_room_changed(const room_change_event& event)
{
    sloped_object::on_room_changed(event);
    take_room_slopes();
}

void system::fit_under_slopes()
{
    const int fitted = take_room_slopes();
    // The height is only ever lowered: with a fitted height of 21000, a system of 25000 becomes
    // 21000 and one of 18000 stays. The first test keeps the -1 of a system without a space from
    // being taken as a height.
    if (fitted >= 0 && get_height() > fitted) {
        set_height(fitted);
    }
}

// ---- system: the fits of the context menu ----

void system::apply_doors_info()
{
    if (const doors_info* info = find_doors_info(m_collection_id)) {
        info->prepare_system(this);
    }
}

void system::link_neighbours()
{
    system* left = get_neighbour(false);
    system* right = get_neighbour(true);
    // join_systems expects the left system first. The first join moves the right end of this
    // system and the second its left end, so neither undoes the other. Each neighbour is validated
    // after its own join, and this system last, when both its ends are final.
    if (right) {
        join_systems(this, right);
        right->calc_env_dependencies();
    }
    if (left) {
        join_systems(left, this);
        left->calc_env_dependencies();
    }
    calc_env_dependencies();
}

void system::align_to_wall_attachments()
{
    // d: how far the wall of the attachment stands from it along the
    // attachment's x axis.
    auto offset = [](const wall_attachment* attachment) {
        const auto* w = attachment ? dynamic_cast<const wall*>(attachment->get_wall()) : nullptr;
        return w ? attachment->world_to_local(w->get_position()).x : 0;
    };
    // At the right end a change of width is enough, because the origin lies at the left end.
    if (const int d = offset(get_wall_attachment(true)); d != 0) {
        set_width(get_width() - d);
        calc_env_dependencies();
    }
    if (const int d = offset(get_wall_attachment(false)); d != 0) {
        // The origin moves by d and the width changes by the same amount the other way, so the
        // right end stays where it is. With d of -200 and a width of 30000, the system starts 200
        // earlier and becomes 30200 wide.
        set_position(local_to_world(vector3<int>(d, 0, 0)));
        set_width(get_width() - d);
        calc_env_dependencies();
    }
}

void system::fit_between_sidepanels()
{
    int begin = 0;
    int end = get_width();
    // Both edges of the panel, widened by its inset, are converted to this system's x axis. Taking
    // the larger or smaller of the two finds the face towards the system however the panel is
    // turned.
    auto outer_x = [this](const base_end_side& panel, bool larger) {
        const int inset = panel.get_door_side_offset();
        const int a = world_to_local(panel.local_to_world(vector3<int>(-inset, 0, 0))).x;
        const int b = world_to_local(panel.local_to_world(vector3<int>(panel.get_size().x + inset, 0, 0))).x;
        return larger ? std::max(a, b) : std::min(a, b);
    };
    if (const base_end_side* right = get_sidepanel(true)) {
        end = outer_x(*right, false);
    }
    if (const base_end_side* left = get_sidepanel(false)) {
        begin = outer_x(*left, true);
    }
    if (begin == 0 && end == get_width()) {
        return;
    }
    // Both limits were measured from the old origin, so they must be known before the system
    // moves. With faces at 190 and 29810 the system moves by 190 and becomes 29620 wide. An end
    // without a panel keeps its place.
    set_position(local_to_world(vector3<int>(begin, 0, 0)));
    set_width(end - begin);
    calc_env_dependencies();
}

// ---- system: validation ----

void system::calc_env_dependencies()
{
    sloped_object::calc_env_dependencies();
    // A roof cut the system: the cut follows the roofs there are now (a roof
    // moved away or deleted gives the height back).
    if (m_untrimmed_height > 0) {
        fit_door_system_to_roofs(*this);
    }
    // D-2: the validation owns bits 1, 2, 4 and 8 of the system's state and
    // keeps every key it sets.
    reset_error_state(error_wall_not_connected | error_endside_not_connected | error_system_not_connected |
                      error_ceiling_height_changed);
    // The refit comes before the checks, so that they judge the adjusted parts.
    if (get_flag(flag_doorsystem_do_adjust_objects)) {
        update_inner_system();
        remove_flag(flag_doorsystem_do_adjust_objects);
    }
    const inner_system* inner = get_inner_system();
    const frame* f = inner ? inner->get_frame() : nullptr;
    floor_rail* floor = f ? f->get_floor_rail() : nullptr;
    ceiling_rail* ceiling = f ? f->get_ceiling_rail() : nullptr;
    // The rails carry copies of the system's errors from the last validation, and these must go
    // before new ones are added.
    for (rail* r : {static_cast<rail*>(floor), static_cast<rail*>(ceiling)}) {
        if (r) {
            r->reset_error_state();
        }
    }
    // D-48: the rail's own finding survives the reset.
    if (ceiling) {
        ceiling->check_attachments();
    }
    // Reports a finding three times: on the system under its own bit, and on both rails under bit
    // 1.
    auto fail = [&](int bit, const char* key) {
        add_error(this, bit, key);
        add_error(floor, 1, key);
        add_error(ceiling, 1, key);
    };
    // The attachments, end sides and neighbours read below are linked by
    // their ids, wherever they stand: a change of one checks the system again.
    object_space* linked_space = get_object_space();
    const auto depends_on = [linked_space](const object* linked) {
        if (linked_space && linked) {
            linked_space->env_depends_on(*linked);
        }
    };

    for (bool side : {false, true}) {
        const wall_attachment* attachment = get_wall_attachment(side);
        // The dependency is registered before the attachment is sorted out below, so a diagonal
        // one also causes a new check when it changes, although its wall is not tested.
        depends_on(attachment);
        if (!attachment || dynamic_cast<const diagonal_wall_attachment*>(attachment)) {
            continue;
        }
        const auto* w = dynamic_cast<const wall*>(attachment->get_wall());
        // Both conditions must hold: the wall stands off the attachment's x origin and is turned
        // differently from the system. A wall with the system's own rotation is not reported,
        // whatever its offset.
        if (w && attachment->world_to_local(w->get_position()).x != 0 && w->get_rotation() != get_rotation()) {
            fail(error_wall_not_connected, "ERR_SYS_WALL_NOT_CONNECTED");
        }
    }

    for (bool side : {false, true}) {
        const base_end_side* panel = get_sidepanel(side);
        depends_on(panel);
        if (!panel) {
            continue;
        }
        const int inset = panel->get_door_side_offset();
        const int a = world_to_local(panel->local_to_world(vector3<int>(-inset, 0, 0))).x;
        const int b = world_to_local(panel->local_to_world(vector3<int>(panel->get_width() + inset, 0, 0))).x;
        // The faces are found as in fit_between_sidepanels, so that fit clears this error. The
        // comparison is exact: the left face must be at 0 and the right one at the full width, and
        // a difference of 1 counts.
        if (side ? std::min(a, b) != get_width() : std::max(a, b) != 0) {
            fail(error_endside_not_connected, "ERR_SYS_ENDSIDE_NOT_CONNECTED");
        }
    }

    bool connected = true;
    // All three coordinates must agree after rounding to whole units, so two systems standing at
    // different heights do not meet either.
    auto meets = [this](const system& n, const vector3<int>& at_n, const vector3<int>& at_this) {
        return world_to_local(n.local_to_world(at_n)) == at_this;
    };
    for (bool side : {false, true}) {
        const system* n = get_neighbour(side);
        depends_on(n);
        if (has_neighbour_id(side) && (!n || n->get_neighbour(!side) != this)) {
            // A link that names nothing or is not returned joins nothing.
            connected = false;
            continue;
        }
        if (!n) {
            continue;
        }
        // For both sides this is the rotation of the left system minus that of the right one, as
        // in join_systems. Both partners of a joint therefore get the same sign and test the same
        // corner.
        const double angle =
            side ? mod_angle(get_rotation() - n->get_rotation()) : mod_angle(n->get_rotation() - get_rotation());
        const bool inside = angle < 0;
        const int nx = side ? 0 : n->get_width();
        const int x = side ? get_width() : 0;
        // With a negative angle the corners at full depth must meet, otherwise those at z 0. For a
        // system 30000 wide and 1000 deep with such a right neighbour, the neighbour's point at x
        // 0 and its own depth must land on x 30000, z 1000. Once one side has failed the flag
        // stays false, and one error covers both.
        connected = connected && meets(*n, vector3<int>(nx, 0, inside ? n->get_depth() : 0),
                                       vector3<int>(x, 0, inside ? get_depth() : 0));
    }
    if (!connected) {
        fail(error_system_not_connected, "ERR_SYS_SYSTEM_NOT_CONNECTED");
    }

    if (object_space* space = get_object_space()) {
        const int room = space->get_height();
        if (room != m_placed_roomheight) {
            // A recorded height of 0 means that none has been noted yet, and the first validation
            // in a room notes it. Later changes do not update it: after 25000 was noted, a room of
            // 24000 is reported at each validation until the height is 25000 again.
            if (m_placed_roomheight == 0) {
                m_placed_roomheight = room;
            } else {
                fail(error_ceiling_height_changed, "ERR_CEILING_HEIGHT_CHANGED");
            }
        }
    }
}

// Lengthens or shortens a at its right end and b at its left end until both meet in one corner.
// The far ends stay in place and the rotations are not touched.
void join_systems(system* a, system* b)
{
    if (!a || !b) {
        return;
    }
    const double angle = mod_angle(a->get_rotation() - b->get_rotation());
    // For a negative angle the corner is sought on the lines at full depth, otherwise on those at
    // z 0. The connection check in calc_env_dependencies uses the same choice, and the two must be
    // changed together.
    const double za = angle < 0 ? a->get_depth() : 0.0;
    const double zb = angle < 0 ? b->get_depth() : 0.0;
    auto plan = [](const object& o, double x, double z) {
        return flatten(o.local_to_world(vector3<double>(x, 0, z)));
    };
    const geometry::line la(plan(*a, 0, za), plan(*a, a->get_width(), za));
    const geometry::line lb(plan(*b, 0, zb), plan(*b, b->get_width(), zb));
    geometry::vector<double, 2> p;
    // Parallel systems have no single corner, and both stay as they are.
    if (!geometry::intersection(la, lb, p)) {
        return;
    }
    const vector3<double> corner(p[0], 0.0, p[1]);
    // The corner is converted for both systems before either changes, because moving b changes
    // what its local coordinates mean.
    const vector3<int> at_a = round_vector(a->world_to_local(corner));
    const vector3<int> at_b = round_vector(b->world_to_local(corner));
    const int width_b = b->get_width();
    // Both systems must keep a positive width, otherwise neither is changed. Example: with the
    // corner at 18500 in a and at -500 in a b of width 15000, a becomes 18500 wide, b starts 500
    // earlier and becomes 15500 wide.
    if (at_a.x > 0 && at_b.x < width_b) {
        a->set_width(at_a.x);
        b->set_position(b->local_to_world(vector3<int>(at_b.x, 0, 0)));
        b->set_width(width_b - at_b.x);
    }
}

// ---- system: camera ----

vector3<double> system::get_default_camorientpos_local(int) const
{
    const vector3<int> size = get_size();
    return vector3<double>(size.x / 2, size.y / 2, size.z / 2);
}

vector3<double> system::get_default_campos_local(int view_position) const
{
    vector3<double> at = get_default_camorientpos_local(view_position);
    // View 0 stands 1300 in front of the full depth and view 1 stands 1300 behind z 0, both at the
    // middle of width and height. A depth of 1000 puts view 0 at z 2300.
    if (view_position == 0) {
        at.z = get_depth() + 1300.0;
    } else if (view_position == 1) {
        at.z = -1300.0;
    }
    return at;
}

// ---- system: design files ----

void system::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    add_value(element, "collection_id", m_collection_id);
    add_value(element, "inner_system_id", m_inner_system_id);
    add_value(element, "left_wall_attachment_id", m_left_wall_attachment_id);
    add_value(element, "right_wall_attachment_id", m_right_wall_attachment_id);
    add_value(element, "left_neighbour_id", m_left_neighbour_id);
    add_value(element, "right_neighbour_id", m_right_neighbour_id);
    add_value(element, "left_sidepanel_id", m_left_sidepanel_id);
    add_value(element, "right_sidepanel_id", m_right_sidepanel_id);
    add_value(element, "placed_roomheight", m_placed_roomheight);
    add_value(element, "system_wide_locks", m_system_wide_locks);
    // The two heights are written only while a roof cuts the system. Zero means uncut, and reading
    // takes missing keys as 0.
    if (m_untrimmed_height > 0) {
        add_value(element, "untrimmed_height", m_untrimmed_height);
        add_value(element, "trimmed_height", m_trimmed_height);
    }
    m_deviation->write(element);
    m_options.write_to_xml(element);
}

void system::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    m_collection_id = read_text_value(element, "collection_id", "");
    if (!m_collection_id.empty() && !find_doors_info(m_collection_id)) {
        // Kept as read, so that saving loses nothing; the parts take no line rules.
        report_bad_value(element, "collection_id",
                         "\"" + m_collection_id +
                             "\" names no sliding-door line; the system keeps no line rules");
    }
    // The ids are stored as plain text here. They are checked in on_xml_read, since the objects
    // they name need not have been read yet.
    m_inner_system_id = read_text_value(element, "inner_system_id", "");
    m_left_wall_attachment_id = read_text_value(element, "left_wall_attachment_id", "");
    m_right_wall_attachment_id = read_text_value(element, "right_wall_attachment_id", "");
    m_left_neighbour_id = read_text_value(element, "left_neighbour_id", "");
    m_right_neighbour_id = read_text_value(element, "right_neighbour_id", "");
    m_left_sidepanel_id = read_text_value(element, "left_sidepanel_id", "");
    m_right_sidepanel_id = read_text_value(element, "right_sidepanel_id", "");
    m_placed_roomheight = read_int_value(element, "placed_roomheight", 0, 0, 1000000);
    m_system_wide_locks = read_bool_value(element, "system_wide_locks", false);
    m_untrimmed_height = read_int_value(element, "untrimmed_height", 0, 0, 1000000);
    m_trimmed_height = read_int_value(element, "trimmed_height", 0, 0, 1000000);
    m_deviation->read(element);
    m_options.read_from_xml(element);
}

void system::on_xml_read(const version& application, const version& collection)
{
    sloped_object::on_xml_read(application, collection);
    // A system is never its own neighbour: such a link joins nothing and
    // would be written back so.
    for (const bool right : {false, true}) {
        std::string& id = right ? m_right_neighbour_id : m_left_neighbour_id;
        if (!id.empty() && id == get_id()) {
            log_error(xml_read_source::current() + ": door system " + get_id() + ", key " +
                      (right ? "right_neighbour_id" : "left_neighbour_id") +
                      ": the system names itself as its neighbour; the link is dropped");
            id.clear();
        }
    }
    // An attachment id that names an object of the design other than a wall
    // attachment (the system itself, one of its parts) links nothing.
    if (const object_space* space = get_object_space()) {
        for (const bool right : {false, true}) {
            std::string& id = right ? m_right_wall_attachment_id : m_left_wall_attachment_id;
            const object* named = id.empty() ? nullptr : space->find_object(id);
            // Only an id that finds an object of the wrong class is dropped. One that finds
            // nothing is left in place and is written back when the design is saved.
            if (named && !dynamic_cast<const wall_attachment*>(named)) {
                log_error(xml_read_source::current() + ": door system " + get_id() + ", key " +
                          (right ? "right_wall_attachment_id" : "left_wall_attachment_id") + ": \"" + id +
                          "\" names " + named->class_id() + " " + named->get_id() +
                          ", no wall attachment; the link is dropped");
                id.clear();
            }
        }
    }
    // The repair must come before get_inner_system below, or a system with a wrong id would skip
    // the work on its doors.
    doors_system::repair_child_id<inner_system>(*this, m_inner_system_id, "inner_system_id");
    const inner_system* inner = get_inner_system();
    const frame* f = inner ? inner->get_frame() : nullptr;
    door_group* group = f ? f->get_door_group() : nullptr;
    if (group) {
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            if (door* d = group->get_door(i)) {
                d->arrange_aids();
            }
        }
    }
    // "FLAG_DOORSYSTEM_DO_ADJUST_OBJECTS" is not set here: a flag is saved
    // with the object, and a design read and saved again stays the same. The
    // parts are adjusted now instead; a validation that finds the flag (a
    // design that carries it) adjusts them once more and takes it away.
    update_inner_system();
    // For collections older than this version the two flags are removed from each door. This comes
    // after the refit above, so that flags raised by it go as well.
    if (group && collection < version("1.21.7.0")) {
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            if (door* d = group->get_door(i)) {
                d->remove_flag(FLAG_FILLING_WIDTH_CALC_CHANGED_IN_NEW_VERSION);
                d->remove_flag(FLAG_FILLING_HEIGHT_CALC_CHANGED_IN_NEW_VERSION);
            }
        }
    }
}

// ---- inner_system ----

inner_system::inner_system(translation_repository* repository) : sloped_object(repository)
{
    set_id("inner_system");
    set_layer_index(get_layer(layer_fronts));
}

// Frame and holder are both children, so both ids are translated to the parts of the copy.
inner_system::inner_system(const inner_system& other)
    : sloped_object(other), m_frame_id(id_in_copy(other, *this, other.m_frame_id)),
      m_ceiling_attachment_id(id_in_copy(other, *this, other.m_ceiling_attachment_id))
{
}

inner_system::~inner_system() = default;

std::string inner_system::get_display_name() const
{
    return system_part_display_name(*this);
}

object* inner_system::do_clone() const
{
    return new inner_system(*this);
}

std::string inner_system::class_id() const
{
    return qrv_inner_system;
}

void inner_system::on_child_id_changed(object* child, const std::string& old_id)
{
    sloped_object::on_child_id_changed(child, old_id);
    // Either part may have been renamed, so both ids are compared. An empty old id matches
    // nothing, as in the system.
    for (std::string* id : {&m_frame_id, &m_ceiling_attachment_id}) {
        if (!old_id.empty() && *id == old_id) {
            *id = child->get_id();
        }
    }
}

frame* inner_system::get_frame() const
{
    return doors_system::child_of<frame>(*this, m_frame_id);
}

void inner_system::set_frame(frame* f)
{
    // A null frame is ignored, so this method cannot take the frame away.
    if (!f) {
        return;
    }
    replace_child_part(*this, m_frame_id, f);
    // The frame gets its shape first, because the holder is placed by the frame's height.
    f->set_shape(get_size(), get_slope(0), get_slope(1));
    update_ceiling_attachment();
}

ceiling_attachment_holder* inner_system::get_ceiling_attachment() const
{
    return doors_system::child_of<ceiling_attachment_holder>(*this, m_ceiling_attachment_id);
}

void inner_system::set_ceiling_attachment(ceiling_attachment_holder* holder)
{
    replace_child_part(*this, m_ceiling_attachment_id, holder);
    update_ceiling_attachment();
}

void inner_system::update_ceiling_attachment()
{
    ceiling_attachment_holder* holder = get_ceiling_attachment();
    const frame* f = get_frame();
    if (!holder || !f) {
        return;
    }
    int h = f->get_height();
    // A system that has just been lowered may be less high than its frame still is. The smaller
    // value keeps the holder from starting above the system: with a frame of 25000 in a system of
    // 24000, it starts at 24000.
    if (const system* s = find_parent_system(this)) {
        h = std::min(h, s->get_height());
    }
    holder->set_depth(get_depth());
    // The holder fills what is left above the frame. Without slopes, an inner system of 25000 over
    // a frame of 23000 gives it a height of 2000.
    shrink(*this, *holder, 0, h, 0, 0, 0, 0);
    // The fit sizes; the holder stands on the frame.
    holder->set_position(vector3<int>(0, h, 0));
}

// The holder is fitted first, from the frame's present height, and the frame then gets what the
// holder leaves. When an inner system with a frame of 23000 grows from 25000 to 26000, the holder
// becomes 3000 high and the frame stays at 23000. In the reverse order the frame would grow
// instead. Without a holder the frame takes the full height.
void inner_system::fit_parts()
{
    update_ceiling_attachment();
    const ceiling_attachment_holder* holder = get_ceiling_attachment();
    const int b = holder ? holder->get_height() : 0;
    if (frame* f = get_frame()) {
        shrink(*this, *f, 0, 0, 0, b, 0, 0);
        f->set_position(vector3<int>(0, 0, 0));
    }
}

void inner_system::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    sloped_object::on_set_size(old_size, new_size);
    fit_parts();
}

// The call from system::update_inner_system arrives here, with the base class storing size and
// slopes before the parts are fitted to them.
void inner_system::on_set_shape(const vector3<int>& size, const slope& left, const slope& right)
{
    sloped_object::on_set_shape(size, left, right);
    fit_parts();
}

void inner_system::on_set_slope()
{
    sloped_object::on_set_slope();
    fit_parts();
}

void inner_system::on_set_side_slope(int side)
{
    sloped_object::on_set_side_slope(side);
    if (frame* f = get_frame()) {
        copy_side_slope(*this, *f, side);
    }
}

void inner_system::on_xml_read(const version& application, const version& collection)
{
    sloped_object::on_xml_read(application, collection);
    // The base class runs first, and then each id is matched with the children that are present.
    // An inner system with neither a holder nor an id for one passes without a message.
    doors_system::repair_child_id<frame>(*this, m_frame_id, "frame_id");
    doors_system::repair_child_id<ceiling_attachment_holder>(*this, m_ceiling_attachment_id,
                                                             "ceiling_attachment_id");
}

void inner_system::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    add_value(element, "frame_id", m_frame_id);
    add_value(element, "ceiling_attachment_id", m_ceiling_attachment_id);
}

void inner_system::do_read_from_xml(const xml::tag& element, const version& application,
                                    const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    m_frame_id = read_text_value(element, "frame_id", "");
    m_ceiling_attachment_id = read_text_value(element, "ceiling_attachment_id", "");
}

} // namespace zel::doors
