// The Pellam bedside unit: its interior, module, side, drawer, plinth board,
// glass top panel, its module's resize visitor and its placing visitor.
#include "catalogue/lines/pellam/pellam_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "graphics/appearance.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "util/number_format.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zel {

namespace pellam_bedside_detail {

// Builds a bedside unit from one module between two sides and keeps its width, depth and colour in
// step when a part changes. Placing stores the requested width, lets the walled interior build the
// parts, then derives the module width and the depths from the stored values. Parts report back to
// the unit: a placed side has the width derived again, a recoloured drawer the depths, and a
// recoloured module passes its colour to the whole unit. A unit on a plateau keeps the plateau's
// id and follows its size and position messages. The two visitors are single objects shared by all
// units.
constexpr const char* bedside_original_width_key = "original_width";
constexpr const char* bedside_base_type_key = "base_type";
constexpr const char* bedside_plateau_id_key = "plateau_id";
constexpr int bedside_length_limit = 1000000;
// The pseudo-article that ranks a unit's drawers by price.
constexpr const char* bedside_drawer_rank_rule = "qrv_fake_pellam_drw";

const interior_info* bedside_policy()
{
    return find_interior_info("pellam");
}

int bedside_side_thickness(const interior_object& o)
{
    const interior_info* policy = o.get_interior_info();
    return policy ? policy->get_side_thickness() : 0;
}

// The system's polished grey of the legs, built once.
const graphics::brush& bedside_leg_brush()
{
    static const graphics::brush brush(graphics::color(192, 192, 192, 255, 0.3, 64.0f));
    return brush;
}

// One instance serves every module, so it holds the module it was last given; get_resize_visitor
// sets that module each time. Work with one module's visitor has to end before another module's is
// asked for.
pellam_module_resize_visitor bedside_module_resizer;
pellam_adapt_position_visitor bedside_position_visitor;

} // namespace pellam_bedside_detail

using namespace pellam_bedside_detail;

pellam_interior* find_parent_pellam_interior(const object* o)
{
    // The search starts at the parent, so a unit passed in does not find itself; the nearest
    // enclosing unit wins, and null gives null.
    for (object* up = o ? o->get_parent() : nullptr; up; up = up->get_parent()) {
        if (auto* unit = dynamic_cast<pellam_interior*>(up)) {
            return unit;
        }
    }
    return nullptr;
}

std::vector<pellam_drawer*> collect_pellam_drawers(object* o)
{
    return o ? find_descendants<pellam_drawer>(o) : std::vector<pellam_drawer*>();
}

std::vector<pellam_glass_top_panel*> collect_pellam_glass_top_panels(object* o)
{
    return o ? find_descendants<pellam_glass_top_panel>(o) : std::vector<pellam_glass_top_panel*>();
}

// ---- pellam_interior ----

pellam_interior::pellam_interior(translation_repository* repository) : walled_interior(repository)
{
    set_id("pellam_interior");
    take_line_policy(*this, bedside_policy());
    // One module between two sides, the width its own, no back panel part
    // (the module draws its own); the frame hands its own record over (D-3907).
    module_info info = get_module_info();
    info.set_option_flag(true);
    info.set_has_fixed_module_count(true);
    info.set_module_count(1);
    info.set_has_backpanel(false);
    set_module_info(info);
}

pellam_interior::pellam_interior(const pellam_interior& other)
    : walled_interior(other), m_original_width(other.m_original_width), m_base_type(other.m_base_type),
      m_plateau_id(other.m_plateau_id)
{
}

pellam_interior::~pellam_interior()
{
    // Modelbase also takes a destroyed listener off every messenger; this
    // leaves the plateau's list at once.
    listen_to_plateau(false);
}

object* pellam_interior::do_clone() const
{
    return new pellam_interior(*this);
}

std::string pellam_interior::class_id() const
{
    return qrv_pellam_interior;
}

object* pellam_interior::find_plateau() const
{
    const object_space* space = get_object_space();
    // The plateau is looked up by id on each call, so a deleted plateau gives null here and not a
    // dangling pointer. An id that now belongs to something other than a wall plateau also counts
    // as none.
    object* found = m_plateau_id.empty() || !space ? nullptr : space->find_object(m_plateau_id);
    return dynamic_cast<wall_plateau*>(found) ? found : nullptr;
}

void pellam_interior::listen_to_plateau(bool listen)
{
    // Acts on the plateau that the current id names, and does nothing when there is none; the id
    // therefore has to be set before listening starts.
    if (object* plateau = find_plateau()) {
        if (listen) {
            plateau->get_messenger()->register_object(this, MSG_CHANNEL_SIZE_AND_POSITION);
        } else {
            plateau->get_messenger()->unregister_object(this, MSG_CHANNEL_SIZE_AND_POSITION);
        }
    }
}

void pellam_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    // A file without this value falls back to the unit's own width, which is why the base class
    // reads first. The absolute value is taken because a width can be negative while placing.
    m_original_width = read_int_value(element, bedside_original_width_key, std::abs(get_width()), 0, bedside_length_limit);
    // Base type 1 draws the module's legs, 2 gets a plinth board when the unit is placed, and 3 is
    // set when the unit snaps onto a plateau; 1 is the default.
    m_base_type = read_int_value(element, bedside_base_type_key, 1, 1, 3);
    m_plateau_id = read_text_value(element, bedside_plateau_id_key, std::string());
    keep_line_policy(*this, bedside_policy());
    // Without this, the next placing would clear the plateau id and the base type just read, and
    // would let the snapping change the height.
    set_precise_placing(true);
}

void pellam_interior::do_write_to_xml(xml::tag& element) const
{
    walled_interior::do_write_to_xml(element);
    add_value(element, bedside_original_width_key, m_original_width);
    add_value(element, bedside_base_type_key, m_base_type);
    add_value(element, bedside_plateau_id_key, m_plateau_id);
}

void pellam_interior::on_xml_read(const version& application, const version& collection)
{
    walled_interior::on_xml_read(application, collection);
    // A read design and every undo step follow the plateau again (D-3902).
    listen_to_plateau(true);
}

std::string pellam_interior::get_type_code() const
{
    const auto* m = dynamic_cast<const sized_object*>(get_module(0));
    const interior_info* policy = get_interior_info();
    // The step is a divisor below, so a policy without a positive raster step yields an empty
    // code, as does a unit without a module.
    if (!m || !policy || policy->get_raster_step() <= 0) {
        return {};
    }
    const int step = policy->get_raster_step();
    // With a step of 960, a module 7840 high gives n = 7680 / 960 = 8 and the code "40". The
    // suffix is "-L" as soon as one part reaches into the topmost step, here above 6880, and "-O"
    // when none does.
    const int n = (m->get_height() - 160) / step;
    std::string code = std::to_string(5 * n);
    for (const object* child : m->get_child_objects()) {
        const auto* part = dynamic_cast<const sized_object*>(child);
        if (part && part->get_position().y + part->get_height() > m->get_height() - step) {
            return code + "-L";
        }
    }
    return code + "-O";
}

std::string pellam_interior::get_display_name() const
{
    const interior_info* policy = get_interior_info();
    const int thickness = policy ? policy->get_default_thickness(nullptr, nullptr) : 0;
    // The thickness is in tenths of a millimetre and the division drops the rest: 190 is shown as
    // 19mm, and without a policy 0mm.
    return pellam_text(*this, "ODN_NIGHTSTAND") + " " + get_type_code() + " (" + std::to_string(thickness / 10) + "mm)";
}

refcount_ptr<object_color> pellam_interior::get_article_color() const
{
    const std::vector<pellam_drawer*> drawers = collect_pellam_drawers(const_cast<pellam_interior*>(this));
    if (drawers.empty()) {
        return {};
    }
    const refcount_ptr<article::subcode> rule = article::find_master_code(bedside_drawer_rank_rule);
    if (!rule) {
        log_error(std::string("No article rule ") + bedside_drawer_rank_rule + ": the Pellam bedside unit \"" + get_id() +
                  "\" has no article colour");
        return {};
    }
    // A drawer whose article has no price is passed over (and logged), so a
    // gap in the price table cannot decide the unit's colour (D-3903).
    double best = 0.0;
    refcount_ptr<object_color> result;
    for (const pellam_drawer* drawer : drawers) {
        const std::string article_id = rule->get_code_string(*drawer);
        util::decimal price;
        if (!dmQuorvane || !dmQuorvane->get_price(article_id, price)) {
            log_error("Pellam bedside unit \"" + get_id() + "\": the drawer \"" + drawer->get_id() +
                      "\" has no price for \"" + article_id + "\"; it does not rank");
            continue;
        }
        // The colour of the dearest drawer wins. The comparison is strict, so of two equal prices
        // the first drawer found decides, and a price of 0 does not rank; if no drawer ranks, the
        // result is an empty colour.
        if (price.to_double() > best) {
            best = price.to_double();
            result = drawer->get_color();
        }
    }
    return result;
}

bool pellam_interior::has_glass_drawer_front() const
{
    // Without the glass colour group no colour can be told to be glass, so each front counts as
    // not glass.
    if (!find_color_group("GLASS_ALL")) {
        return false;
    }
    const std::vector<pellam_drawer*> drawers = collect_pellam_drawers(const_cast<pellam_interior*>(this));
    return std::any_of(drawers.begin(), drawers.end(), [](const pellam_drawer* d) { return is_pellam_glass_color(d->get_color()); });
}

void pellam_interior::update_depths()
{
    // One glass front is enough to shorten the module for the whole unit: a unit 5000 deep has a
    // module 5000 deep, or 4870 with a glass front. The depth is always derived from the unit's
    // own, so repeated calls do not shorten it further.
    const int d = get_depth() - (has_glass_drawer_front() ? 130 : 0);
    for (module* m : get_modules()) {
        if (m->get_depth() != d) {
            m->set_depth(d);
        }
    }
    for (pellam_glass_top_panel* panel : collect_pellam_glass_top_panels(this)) {
        // The panel spans the full width of the unit but takes the shortened depth; its height,
        // the glass thickness, is kept.
        const vector3<int> size(get_width(), panel->get_height(), d);
        if (panel->get_size() != size) {
            panel->set_size(size);
        }
    }
}

void pellam_interior::apply_original_width()
{
    const int t = bedside_side_thickness(*this);
    // The division rounds down to a multiple of 10 on purpose: 5065 with sides of 220 leaves 4625,
    // so the module becomes 4620. The stored width itself is not rounded, so calling this again
    // after each change gives the same result and does not creep.
    const int w = (m_original_width - 2 * t) / 10 * 10;
    for (module* m : get_modules()) {
        m->set_width(w);
    }
    relayout_modules();
    set_width(get_width());
}

void pellam_interior::apply_color_to_all(const refcount_ptr<object_color>& color)
{
    set_color_with_children(color, false, false);
}

void pellam_interior::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    walled_interior::on_set_color(old_color, new_color);
    // Colouring a module sends the colour back up to the unit through apply_color_to_all, which
    // would come here again without end; the flag stops the nested call. An empty colour is not
    // passed on to the children.
    if (get_flag(FLAG_COLORING_ALL) || !new_color) {
        return;
    }
    set_flag(FLAG_COLORING_ALL);
    // The loop walks a copy of the list, so a child that adds or removes parts when coloured does
    // not disturb it.
    for (object* child : std::vector<object*>(get_child_objects().begin(), get_child_objects().end())) {
        child->set_color(new_color);
    }
    remove_flag(FLAG_COLORING_ALL);
}

module* pellam_interior::create_module(int)
{
    auto* m = new pellam_module(get_repository());
    const interior_info* policy = get_interior_info();
    m->set_interior_info(policy);
    const int base = policy ? policy->get_height_allowance(this) : 0;
    const int board = policy ? policy->get_default_thickness(nullptr, nullptr) : 0;
    // The module gets what the base allowance and the top board leave of the unit's height: 8000
    // less 400 and 190 gives 7410. The depth is the unit's full depth here; update_depths takes
    // off the share of a glass front afterwards.
    m->set_size(vector3<int>(m->get_width(), get_height() - base - board, get_depth()));
    if (get_color()) {
        m->set_color(get_color());
    }
    return m;
}

module* pellam_interior::add_module()
{
    return append_line_module(*this, new pellam_module(get_repository()));
}

module_side* pellam_interior::create_module_side()
{
    return new pellam_side(get_repository());
}

bool pellam_interior::get_new_side_position(int x, int& position) const
{
    return even_division_side_position(*this, x, position);
}

bool pellam_interior::merge_modules(walled_module* left, walled_module* right)
{
    return merge_evenly_divided_modules(*this, left, right);
}

bool pellam_interior::accept_object(object* o)
{
    if (dynamic_cast<pellam_module*>(o) || dynamic_cast<pellam_glass_top_panel*>(o) ||
        dynamic_cast<pellam_side*>(o) || dynamic_cast<base_pellam*>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

bool pellam_interior::delete_child(object* child)
{
    if (!child || child->get_parent() != this) {
        return false;
    }
    // The class is noted before the deletion, because the child may no longer exist when the
    // answer is needed below.
    const bool side = dynamic_cast<pellam_side*>(child) != nullptr;
    if (!side && !dynamic_cast<module*>(child) && !dynamic_cast<module_side*>(child)) {
        // The glass top panel and the base are plain children.
        return object::delete_child(child);
    }
    const bool deleted = walled_interior::delete_child(child);
    if (side) {
        // Without the side the modules have to be laid out again, and their width is derived anew
        // from the stored width.
        apply_original_width();
    }
    return deleted;
}

void pellam_interior::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    walled_interior::on_set_size(old_size, new_size);
    // The module and the glass top panel take their depth from the unit, so each new size is
    // carried on to them.
    update_depths();
}

adapt_interior_position_visitor* pellam_interior::get_adapt_position_visitor()
{
    return &bedside_position_visitor;
}

bool pellam_interior::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    sized_object* box = placed ? placed : this;
    const bool precise = box->precise_placing();
    // A freely placed unit forgets its plateau and returns to legs before the position is adapted.
    // The order matters: the placing visitor sets the id and base type 3 when the unit snaps onto
    // a plateau, and clearing them afterwards would lose that link.
    if (!precise) {
        m_plateau_id.clear();
        m_base_type = 1;
    }
    const int y = position.y;
    const bool result = adapt_interior_position(position, box);
    // A precisely placed unit may still be shifted sideways or in depth, but it keeps the height
    // it was given.
    if (precise) {
        position.y = y;
    }
    return result;
}

bool pellam_interior::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    sized_object* box = placed ? placed : this;
    const interior_info* policy = get_interior_info();
    int m = policy ? policy->get_min_width(nullptr) : 4100;
    if (m <= 0) {
        m = 4100;
    }
    // A negative width means the unit is drawn out towards the left, so the minimum is applied to
    // the absolute value and the sign is kept: -3000 becomes -4100 when the minimum is 4100.
    if (std::abs(size.x) < m) {
        size.x = size.x < 0 ? -m : m;
    }
    const bool result = walled_interior::adapt_placing_size(placed, size, reference);
    if (auto* plateau = dynamic_cast<sized_object*>(find_plateau()); plateau && get_placement_step() == 1) {
        const vector3<int> p = transform_coords(box->get_position(), box->get_parent(), plateau);
        // Clamps the free end to the plateau, measured in the plateau's own frame. On a plateau
        // 9000 wide, a unit starting at 6000 with width 5000 would end at 11000; the end becomes
        // 9000 and the width 3000.
        const int end = std::clamp(p.x + size.x, 0, plateau->get_width());
        size.x = end - p.x;
    }
    // The clamp can push the width below the minimum again. The minimum is then restored, but the
    // size is reported as not fitting, because the unit would stand out over the plateau.
    if (std::abs(size.x) < m) {
        size.x = size.x < 0 ? -m : m;
        return false;
    }
    return result;
}

object* pellam_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    // Stored before anything is built, since the module width is derived from it; the sign only
    // tells the direction of drawing.
    m_original_width = std::abs(size.x);
    // Placed again (moved with the mouse), the unit is built again.
    if (get_module_count() > 0 || !get_sides().empty()) {
        delete_all_modules();
    }
    object* result = walled_interior::place(position, size);
    if (!result) {
        return result;
    }
    apply_original_width();
    relayout_modules();
    update_depths();
    const auto children = get_child_objects();
    // A unit placed a second time may still have its plinth board: the rebuilding above removes
    // modules, while the board is a plain child. The test keeps a second board from being added.
    const bool has_base =
        std::any_of(children.begin(), children.end(), [](const object* c) { return dynamic_cast<const base_pellam*>(c); });
    if (m_base_type == 2 && !has_base) {
        auto* base = new base_pellam(get_repository());
        add_object(base);
        base->set_size(get_size());
        base->set_position(vector3<int>(0, 0, 0));
        if (get_color()) {
            base->set_color(get_color());
        }
    }
    // The plateau id is settled while the position is adapted, so listening starts at the end of a
    // successful placing.
    listen_to_plateau(true);
    return result;
}

void pellam_interior::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel != MSG_CHANNEL_SIZE_AND_POSITION) {
        return;
    }
    const auto* change = dynamic_cast<const vector3i_change_message*>(message.get());
    const object* sender = change ? change->get_sender() : nullptr;
    // A message from any plateau other than the one whose id is stored is ignored, so an earlier
    // registration elsewhere cannot move the unit.
    if (!sender || m_plateau_id.empty() || sender->get_id() != m_plateau_id) {
        return;
    }
    if (change->get_msg_id() == MSG_ID_POSITION_CHANGED) {
        // The plateau's change of position lies in its parent's frame; the
        // unit moves by the same amount seen in its own parent's frame, so a
        // turned unit stays on its plateau (D-3904).
        const vector3<int> from = transform_coords(change->get_old_value(), sender->get_parent(), get_parent());
        const vector3<int> to = transform_coords(change->get_new_value(), sender->get_parent(), get_parent());
        // Both points went through the same frames, so the offsets between the frames cancel and
        // just the turn remains: for a unit turned by 90 degrees, a shift of the plateau along x
        // becomes one along z.
        set_position(get_position() + (to - from));
    } else if (change->get_msg_id() == MSG_ID_SIZE_CHANGED) {
        // A shrinking plateau leaves the unit at least the line's smallest
        // width and at most its widest (D-3904).
        const interior_info* policy = get_interior_info();
        // The unit takes over the full change of the plateau's width. At 5000, a plateau that
        // shrinks from 12000 to 11400 leaves 4400; one that shrinks by 1200 leaves 3800, which a
        // minimum of 4100 raises to 4100. The minimum is applied last, so it wins over a smaller
        // maximum.
        int w = m_original_width + (change->get_new_value().x - change->get_old_value().x);
        if (policy) {
            w = std::max(std::min(w, policy->get_max_width(this)), policy->get_min_width(nullptr));
        }
        m_original_width = w;
        apply_original_width();
        update_depths();
    }
}

// ---- pellam_adapt_position_visitor ----

void pellam_adapt_position_visitor::visit(wall_plateau& plateau)
{
    if (!snap_onto_plateau_top(*this, plateau)) {
        return;
    }
    // The reference object is the unit being placed. With base type 3 it gets neither legs nor a
    // plinth board, as the plateau carries it; other objects snap onto the plateau but record
    // nothing.
    if (auto* unit = dynamic_cast<pellam_interior*>(get_reference_object())) {
        unit->set_plateau_id(plateau.get_id());
        unit->set_base_type(3);
    }
}

// ---- pellam_module ----

pellam_module::pellam_module(translation_repository* repository) : line_module_parts<walled_module>(repository)
{
    set_id("pellam_Module");
    set_interior_info(bedside_policy());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
    m_legs.set_brush(bedside_leg_brush());
}

pellam_module::pellam_module(const pellam_module& other) = default;

pellam_module::~pellam_module() = default;

object* pellam_module::do_clone() const
{
    return new pellam_module(*this);
}

std::string pellam_module::class_id() const
{
    return qrv_pellam_module;
}

int pellam_module::get_base_type() const
{
    const auto* unit = dynamic_cast<const pellam_interior*>(get_parent());
    // A module outside a bedside unit counts as type 1 and so shows its legs.
    return unit ? unit->get_base_type() : 1;
}

std::vector<const primitives::box*> pellam_module::get_carcass_boxes() const
{
    // This list drives publishing as well as colouring, so a box missing from it would be neither
    // shown nor coloured. The legs are left out because they keep their own grey brush and depend
    // on the base type.
    return {&m_left_side, &m_right_side, &m_back_panel, &m_top_plate, &m_upper_rail, &m_bottom, &m_middle_rail};
}

void pellam_module::recalc_primitives()
{
    walled_module::recalc_primitives();
    const double w = get_width();
    const double h = get_height();
    const double d = get_depth();
    const auto* unit = dynamic_cast<const pellam_interior*>(get_parent());
    // The gap is the room for the drawer front, the same 120 or 250 that a drawer sets as its
    // front thickness. As update_depths has already taken 130 off a unit with glass, the carcass
    // keeps its depth: of 5000, both 5000 - 250 and 4870 - 120 give 4750.
    const double p = unit && unit->has_glass_drawer_front() ? 120 : 250;
    m_left_side.set_size(vector3<double>(220, h - 120, d - p));
    m_left_side.set_position(vector3<double>(0, 0, 0));
    m_right_side.set_size(vector3<double>(220, h - 120, d - p));
    m_right_side.set_position(vector3<double>(w - 220, 0, 0));
    m_back_panel.set_size(vector3<double>(w - 440, h - 120, 80));
    m_back_panel.set_position(vector3<double>(220, 0, 20));
    m_top_plate.set_size(vector3<double>(w, 120, d));
    m_top_plate.set_position(vector3<double>(0, h - 120, 0));
    m_upper_rail.set_size(vector3<double>(w - 440, 220, d - p));
    m_upper_rail.set_position(vector3<double>(220, h - 340, 0));
    m_bottom.set_size(vector3<double>(w - 440, 220, d - p));
    m_bottom.set_position(vector3<double>(220, 0, 0));
    m_middle_rail.set_size(vector3<double>(w - 440, 220, d - p));
    // The rail lies from h - 2140 to h - 1920 and the upper rail begins at h - 340, which leaves
    // an opening 1580 high between them.
    m_middle_rail.set_position(vector3<double>(220, h - 2140, 0));
    m_legs.set_leg_size(vector3<double>(600, 0, 600));
    m_legs.set_size(vector3<double>(w, 350, d - p));
    vector3<double> offset(50, 0, 50);
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        // The legs are placed from the unit's left edge and not from the module's. For a module at
        // x 220 the unit's origin lies at -220 in module coordinates, so the legs begin at -170,
        // which is 50 inside the unit.
        const vector3<double> c = transform_coords(vector3<double>(0, 0, 0), parent, this);
        offset = vector3<double>(c.x + 50, -c.y, 50);
    }
    m_legs.set_position(offset);
    set_need_prim_update();
}

void pellam_module::do_publish(unsigned flags)
{
    walled_module::do_publish(flags);
    for (const primitives::box* box : get_carcass_boxes()) {
        add_primitive(const_cast<primitives::box*>(box), CATEGORY_ALL_VIEWS, flags);
    }
    if (get_base_type() == 1) {
        for (primitives::basic_object* leg : m_legs.get_primitives()) {
            add_primitive(leg, CATEGORY_ALL_VIEWS, flags);
        }
    }
}

void pellam_module::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    // Calls interior_object's version directly, so nothing that the classes in between do on a
    // colour change is run; the boxes are coloured here instead.
    interior_object::on_set_color(old_color, new_color);
    for (const primitives::box* box : get_carcass_boxes()) {
        apply_color_to_primitive(const_cast<primitives::box*>(box), new_color, true);
    }
    // The whole unit follows the module's colour. The unit's colouring flag ends the round trip
    // when the unit itself is colouring this module.
    if (pellam_interior* unit = find_parent_pellam_interior(this)) {
        unit->apply_color_to_all(new_color);
    }
}

void pellam_module::on_xml_read(const version& application, const version& collection)
{
    line_module_parts<walled_module>::on_xml_read(application, collection);
    // Colours the boxes alone and leaves the unit out, so that reading a module does not paint
    // over the colours read for the other parts.
    for (const primitives::box* box : get_carcass_boxes()) {
        apply_color_to_primitive(const_cast<primitives::box*>(box), get_color(), true);
    }
}

bool pellam_module::accept_object(object* o)
{
    return dynamic_cast<pellam_drawer*>(o) || walled_module::accept_object(o);
}

vector3<int> pellam_module::get_inner_origin(int) const
{
    // The first module starts one side thickness in from the left, clear of the left side; without
    // a policy the offset is 0.
    return {bedside_side_thickness(*this), 0, 0};
}

module_resize_visitor* pellam_module::get_resize_visitor()
{
    // The visitor is shared, so it must be pointed at this module before it is handed out.
    bedside_module_resizer.set_module(this);
    return &bedside_module_resizer;
}

variable_size_drawer* pellam_module::create_variable_size_drawer()
{
    return new pellam_drawer(get_repository());
}

void pellam_module::rebuild_filling(int, bool, bool)
{
    // The ids are collected first because deleting changes the child list; a child that has gone
    // along with an earlier one is then simply not found.
    std::vector<std::string> ids;
    for (const object* child : get_child_objects()) {
        ids.push_back(child->get_id());
    }
    for (const std::string& id : ids) {
        if (object* child = get_child_object(id)) {
            delete_child(child);
        }
    }
    const interior_info* policy = get_interior_info();
    const int step = policy ? policy->get_raster_step() : 0;
    if (step <= 0) {
        return;
    }
    // Counts raster steps, with two steps to a normal drawer. With a step of 960 and a height of
    // 7840, a is 8 and b is 4, reduced to 3, so room for one drawer stays open at the top. A
    // single drawer is not taken away, and with a below 2 none is built.
    const int a = (get_height() - 160) / step;
    int b = a / 2;
    const bool odd = a % 2 != 0;
    if (b > 1) {
        b -= 1;
    }
    const pellam_drawer prototype(get_repository());
    int y = 40;
    for (int k = 0; k < b; ++k) {
        std::unique_ptr<pellam_drawer> drawer(static_cast<pellam_drawer*>(prototype.clone()));
        // An odd step count leaves half a drawer over, which the lowest drawer takes up with the
        // higher front: at height 8800, a is 9 and the drawers start at 40, 2920 and 4840.
        const int front = k == 0 && odd ? 2840 : 1880;
        // The front is set before the adapt calls, which use the drawer's own height and overwrite
        // the y of size with it.
        drawer->set_front_height(front);
        vector3<int> position(0, y, 0);
        vector3<int> size(get_width(), front, get_depth());
        drawer->adapt_placing_position(drawer.get(), position, this);
        drawer->adapt_placing_size(drawer.get(), size, this);
        drawer->set_position(position);
        drawer->set_size(size);
        pellam_drawer* added = drawer.get();
        // A refused drawer is destroyed by its unique_ptr and y stays where it is, so the next one
        // tries the same place. After an accepted one the module owns the drawer, and the plain
        // pointer is used from there on.
        if (!add_object(added)) {
            continue;
        }
        drawer.release();
        added->place(position, size);
        y += front + 40;
    }
}

// ---- pellam_module_resize_visitor ----

void pellam_module_resize_visitor::visit(pellam_drawer& d)
{
    vector3<int> pos = d.get_position();
    vector3<int> size = d.get_size();
    // The drawer's centre picks the compartment, so that a drawer whose edges no longer match
    // after the resize is still assigned to the one it mostly stands in. The drawer's own parent
    // is asked first, the visitor's module just as a fallback.
    const vector3<int> p = pos + vector3<int>(size.x / 2, size.y / 2, 0);
    std::pair<int, int> span;
    if (const auto* m = dynamic_cast<const walled_module*>(d.get_parent())) {
        span = m->get_internal_x_range_by_class(p, {});
    } else if (const walled_module* m2 = get_walled_module()) {
        span = m2->get_internal_x_range(p);
    }
    pos.x = span.first;
    size.x = span.second - span.first;
    size.z = get_new_size().z - 180;
    // A drawer that no longer fits is marked for deletion and keeps its old size and place. One
    // that fits is pushed to the front of the usable depth: with a new depth of 4740 it is 4560
    // deep.
    if (fits_in_height(&d)) {
        pos.z = get_new_usable_depth(span.first, span.second) - size.z;
        d.set_size(size);
        d.set_position(pos);
    } else {
        d.mark_for_delete(true);
    }
}

// ---- pellam_side ----

pellam_side::pellam_side(translation_repository* repository) : module_side(repository)
{
    set_id("pellam_side");
    take_line_policy(*this, bedside_policy());
}

pellam_side::pellam_side(const pellam_side& other) = default;

pellam_side::~pellam_side() = default;

object* pellam_side::do_clone() const
{
    return new pellam_side(*this);
}

std::string pellam_side::class_id() const
{
    return qrv_pellam_side;
}

void pellam_side::recalc_primitives()
{
    module_side::recalc_primitives();
    // The box reaches 200 beyond the side to the left and right and 20 at the front and back: a
    // side 220 wide can be picked from -200 to 420, which makes the narrow part easier to hit.
    m_connector_box.set_size(vector3<double>(get_width() + 400, get_height(), get_depth() + 40));
    m_connector_box.set_position(vector3<double>(-200, 0, -20));
    set_need_prim_update();
}

void pellam_side::do_publish(unsigned flags)
{
    module_side::do_publish(flags);
    add_primitive(&m_connector_box, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
}

std::string pellam_side::get_display_name() const
{
    return get_interior_info_name() + " " + pellam_text(*this, "ODN_VINTRA_CONNECTOR_SIDE");
}

object* pellam_side::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = module_side::place(position, size);
    // A new side takes its share of the unit's width, so the modules are fitted to the stored
    // width again.
    if (auto* unit = dynamic_cast<pellam_interior*>(get_parent())) {
        unit->apply_original_width();
    }
    return result;
}

// ---- pellam_drawer ----

pellam_drawer::pellam_drawer(translation_repository* repository) : variable_size_drawer(repository)
{
    set_id("pellam_drawer");
    // The user moves a drawer up and down; its x and z come from the module in
    // adapt_placing_position.
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, true));
    set_onlaying(false);
}

object* pellam_drawer::do_clone() const
{
    return new pellam_drawer(*this);
}

std::string pellam_drawer::class_id() const
{
    return qrv_pellam_drawer;
}

bool pellam_drawer::adapt_color(refcount_ptr<object_color>& color)
{
    const auto* m = dynamic_cast<const walled_module*>(get_parent());
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    // A drawer that is not in a module has no policy to name the allowed colours, so it refuses
    // every colour.
    if (!policy) {
        return false;
    }
    return pellam_group_holds(policy->get_drawer_color_group(), color);
}

void pellam_drawer::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    variable_size_drawer::on_set_color(old_color, new_color);
    // These two values match the front gap that the module leaves in recalc_primitives; a change
    // to one needs the same change in the other.
    m_front_thickness = is_pellam_glass_color(new_color) ? 120 : 250;
    if (pellam_interior* unit = find_parent_pellam_interior(this)) {
        // One drawer turning to or from glass changes the depth of the whole module, so the unit
        // checks all its drawers again.
        unit->update_depths();
    }
}

std::string pellam_drawer::get_display_name() const
{
    std::string name;
    if (dynamic_cast<const walled_module*>(get_parent())) {
        // Heights other than 2840 count as 1, in line with the two fronts, 1880 and 2840, that
        // rebuild_filling makes.
        const util::decimal v = get_height() == 2840 ? util::decimal::from_micros(3 * util::decimal::one / 2)
                                                     : util::decimal(1);
        // The catalogue language's decimal separator: "H1,5" (D-3906).
        std::string number = util::format_one_place(v);
        std::replace(number.begin(), number.end(), '.', catalogue_decimal_separator());
        name = pellam_text(*this, "ODN_VARIABLE_SIZE_DRAWER") + " H" + number;
    }
    if (!find_descendants<vardrawer_inlay>(const_cast<pellam_drawer*>(this)).empty()) {
        name += " " + pellam_text(*this, "ODN_VARIABLE_SIZE_DRAWER_INLAY_ADDON");
    }
    return name;
}

std::string pellam_drawer::get_extra_text() const
{
    std::string extra = variable_size_drawer::get_extra_text();
    // The error state is read before check_front_width is called, since that call resets it and
    // the message would be lost.
    if (get_error_state() != 0) {
        extra += " / " + pellam_text(*this, get_error_msg_id());
    }
    // The check is not a pure read, hence the const_cast: it changes the error state and can refit
    // the drawer to its compartment.
    if (!const_cast<pellam_drawer*>(this)->check_front_width()) {
        extra += (extra.empty() ? "" : " / ") + pellam_text(*this, "WARNING_DRAWERFRONT_WIDTH");
    }
    return extra;
}

bool pellam_drawer::check_front_width()
{
    reset_error_state();
    const int d = get_depth();
    const int w = get_width();
    // The two probes are mirrored, each taking one edge of the drawer as its start, with the left
    // one 40 outside. The result is false as soon as either leaves an error state, and it is fixed
    // before calc_env_dependencies runs its own check on the same state.
    check_blocked(d, vector3<int>(-40, 0, 220), vector3<int>(w, 0, 0));
    bool ok = get_error_state() == 0;
    check_blocked(d, vector3<int>(w, 0, 220), vector3<int>(-40, 0, 0));
    ok = ok && get_error_state() == 0;
    calc_env_dependencies();
    return ok;
}

void pellam_drawer::calc_env_dependencies()
{
    check_blocked_at(get_depth(), 0, 0);
    if (auto* m = dynamic_cast<walled_module*>(get_parent())) {
        const vector3<int> p = get_position() + vector3<int>(get_width() / 2, get_height() / 2, 0);
        const auto [left, right] = m->get_internal_x_range_by_class(p, {});
        // When the compartment's width has changed, for instance after the module was resized, the
        // drawer takes its left edge and width; height and depth stay.
        if (get_width() != right - left) {
            set_position(vector3<int>(left, get_position().y, get_position().z));
            set_size(vector3<int>(right - left, get_height(), get_depth()));
        }
    }
}

bool pellam_drawer::allow_delete(const vector3<double>&) const
{
    const auto* m = dynamic_cast<const pellam_module*>(get_parent());
    if (!m) {
        return true;
    }
    // The drawer at the top of the stack: no other drawer of the module
    // stands above it (D-3905).
    for (const object* child : m->get_child_objects()) {
        const auto* other = dynamic_cast<const pellam_drawer*>(child);
        // Drawers at the same height do not block each other. With drawers at 40, 1960 and 3880,
        // just the one at 3880 may be deleted.
        if (other && other != this && other->get_position().y > get_position().y) {
            return false;
        }
    }
    return true;
}

object* pellam_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // A drawer drawn out backwards arrives with a negative size; the copies are turned into a
    // positive size with a matching corner before the base class sees them.
    correct_for_negative_size(p, s, this);
    return variable_size_drawer::place(p, s);
}

bool pellam_drawer::snap_top_to_raster(walled_module* module, vector3<int>& position) const
{
    const interior_info* policy = module ? module->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    // Works on a copy, so position is left untouched when the policy finds no raster place.
    int snapped = position.y;
    if (!policy->snap_part_position(position.y, snapped, 0, module->get_height(), this, 0)) {
        return false;
    }
    position.y = snapped;
    return true;
}

bool pellam_drawer::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<pellam_module*>(reference);
    if (!m || !m->get_interior_info() || !placed) {
        return false;
    }
    vector3<int> p = position;
    // Keeps the top of the drawer inside the module before snapping: in a module 7840 high, a
    // drawer of 1880 asked for at 7000 starts from 5960.
    p.y = std::min(p.y, m->get_height() - get_height());
    if (!snap_top_to_raster(m, p)) {
        return false;
    }
    if (placed->get_height() > 0) {
        position.y = p.y;
    }
    // The left edge of the drawer may lie on a compartment's border, so its middle is used to
    // choose the compartment; for another placed object the given point itself decides.
    if (placed == this) {
        p.x += get_width() / 2;
    }
    position.x = m->get_internal_x_range_by_class(p, {}).first;
    // Goes with the depth less 180 in adapt_placing_size, so that the drawer ends at the module's
    // front: at 4740, from 180 with a depth of 4560.
    position.z = 180;
    return position.y >= 0 && position.y <= m->get_height() - get_height();
}

bool pellam_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<pellam_module*>(reference);
    if (!m || !m->get_interior_info() || !placed) {
        return false;
    }
    // The requested height is dropped: a drawer's height follows from its front, and just width
    // and depth are fitted to the module.
    size.y = get_height();
    // The compartment is chosen from where the placed object stands now, not from the requested
    // size, so its position has to be set beforehand.
    vector3<int> p = placed->get_position();
    if (placed == this) {
        p.x += get_width() / 2;
    }
    p.y += get_height() / 2;
    const auto [left, right] = m->get_internal_x_range_by_class(p, {});
    size.x = right - left;
    size.z = m->get_depth() - 180;
    return placed->get_position().y + size.y >= 0;
}

// ---- pellam_glass_top_panel ----

pellam_glass_top_panel::pellam_glass_top_panel(translation_repository* repository) : interior_object(repository)
{
    set_id("pellam_glass_top_panel");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    // The 120 of the glass is the panel's height from the start.
    set_size(vector3<int>(3800, 120, 40));
    m_panel_box.set_name("pellam_glass_top_panel");
    // The panel's own default colour; without one, the Sennet glass panel's
    // (whose clear glass the panel's colour test refuses in this catalogue,
    // D-3908).
    const std::string own = qrv_pellam_glass_top_panel;
    const std::string key = get_default_color(own) ? own : std::string(qrv_glass_panel_sennet);
    // Tested again because the fallback may have no default colour either; the panel then stays
    // without one.
    if (get_default_color(key)) {
        set_default_color(key);
    }
}

object* pellam_glass_top_panel::do_clone() const
{
    return new pellam_glass_top_panel(*this);
}

std::string pellam_glass_top_panel::class_id() const
{
    return qrv_pellam_glass_top_panel;
}

bool pellam_glass_top_panel::adapt_color(refcount_ptr<object_color>& color)
{
    // The colour has to be in both groups: allowed for drawers, and glass.
    return pellam_group_holds("ALLOWED_COLORS_VARIABLE_SIZE_DRAWER", color) && pellam_group_holds("GLASS_ALL", color);
}

void pellam_glass_top_panel::on_set_color(const refcount_ptr<object_color>& old_color,
                                          const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_panel_box, new_color, true);
}

void pellam_glass_top_panel::do_publish(unsigned flags)
{
    add_primitive(&m_panel_box, CATEGORY_ALL_VIEWS, flags);
}

void pellam_glass_top_panel::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_panel_box.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    set_need_prim_update();
}

std::string pellam_glass_top_panel::get_display_name() const
{
    return get_interior_info_name() + " " + pellam_text(*this, "ODN_GLASS_TOP_PANEL");
}

bool pellam_glass_top_panel::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* unit = dynamic_cast<const pellam_interior*>(reference);
    if (!unit) {
        return false;
    }
    // The panel lies on top of the unit at its left rear corner, whatever position was asked for.
    position = vector3<int>(0, unit->get_height(), 0);
    return true;
}

bool pellam_glass_top_panel::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* unit = dynamic_cast<const pellam_interior*>(reference);
    if (!unit) {
        // Without a unit the size is still filled in, so the caller has usable measures although
        // the placing is refused.
        size = vector3<int>(4100, get_height(), 4000);
        return false;
    }
    size = vector3<int>(unit->get_width(), get_height(), unit->get_depth());
    return true;
}

// ---- base_pellam ----

base_pellam::base_pellam(translation_repository* repository) : pellam_plinth_board(repository, "base_pellam") {}

object* base_pellam::do_clone() const
{
    return new base_pellam(*this);
}

std::string base_pellam::class_id() const
{
    return qrv_base_pellam;
}

const walled_interior* base_pellam::parent_unit() const
{
    // Looks at the direct parent alone, whereas enclosing_unit climbs until it meets a bedside
    // unit.
    return dynamic_cast<const pellam_interior*>(get_parent());
}

walled_interior* base_pellam::enclosing_unit() const
{
    return find_parent_pellam_interior(this);
}

void base_pellam::color_unit(walled_interior& unit, const refcount_ptr<object_color>& color)
{
    // The cast is unchecked and relies on the unit coming from parent_unit or enclosing_unit,
    // which return nothing but bedside units or null.
    static_cast<pellam_interior&>(unit).apply_color_to_all(color);
}

} // namespace zel
