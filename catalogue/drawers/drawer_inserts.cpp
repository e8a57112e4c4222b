// The drawer inserts: placing through the drawer's rule, their symbols and
// bodies, colours, order texts and the variable divider's counts.
#include "catalogue/drawers/drawer_inserts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <array>
#include <climits>

namespace zel {

namespace drawers_drawer_inserts {

// Symbols are drawn in the line and front views, bodies in every view.
constexpr unsigned insert_symbol_category = CATEGORY_LINES | CATEGORY_FRONT;
constexpr unsigned insert_body_category = CATEGORY_ALL_VIEWS;
// An insert is placed this much deeper than the drawer's rule gives and
// stored that much less deep.
constexpr int placing_depth_extra = 30;
// The two section keys serve both do_read_from_xml and do_write_to_xml. Renaming one would leave
// the counts in already saved designs unfound when they are read.
constexpr char width_sections_key[] = "width_sections";
constexpr char depth_sections_key[] = "depth_sections";

// Sets brush and pen together. draw_symbols_in later replaces the brush alone, so the grey outline
// given here lasts through colour changes.
void grey(primitives::basic_object& p)
{
    p.set_brush(graphics::brush(insert_symbol_color));
    p.set_pen(graphics::pen(insert_symbol_color));
}

// Symbols drawn in the draw colour of the new colour (the pens stay grey).
template <std::size_t N> void draw_symbols_in(std::array<primitives::box, N>& symbols,
                                             const refcount_ptr<object_color>& color)
{
    // Without a new colour the symbols keep the brush they had, be it the first grey or the last
    // colour drawn.
    if (!color) {
        return;
    }
    for (primitives::box& b : symbols) {
        b.set_brush(graphics::brush(color->get_draw_color()));
    }
}

template <std::size_t N> void grey_all(std::array<primitives::box, N>& symbols)
{
    for (primitives::box& b : symbols) {
        grey(b);
    }
}

void put(primitives::box& b, const vector3<double>& size, const vector3<int>& position)
{
    b.set_size(size);
    b.set_position(position);
}

const drawer* parent_drawer(const object& o)
{
    // Looks at the direct parent alone and gives null for no parent or one of another kind, such
    // as the rack that holds raised sides. Callers have to bring a fallback for null.
    return dynamic_cast<const drawer*>(o.get_parent());
}

// The parent drawer's depth type, else the insert's own depth.
int depth_type_of(const sized_object& o)
{
    const drawer* d = parent_drawer(o);
    return d ? d->get_depth_type() : o.get_depth();
}

// The default colour of the key replaces the asked one (when there is one).
bool take_default_colour(refcount_ptr<object_color>& color, const std::string& key)
{
    // A missing default is no refusal: the asked colour then stays as it was and the answer is
    // still true. An insert using this helper therefore turns down no colour, it only swaps it.
    if (refcount_ptr<object_color> fixed = get_default_color(key)) {
        color = fixed;
    }
    return true;
}

// The size an insert is stored with: the placed size less the placing extra.
vector3<int> less_deep(const vector3<int>& size)
{
    return vector3<int>(size.x, size.y, size.z - placing_depth_extra);
}

} // namespace drawers_drawer_inserts

using namespace drawers_drawer_inserts;

// ---- Shared ----

bool drawer_insert_placing::fit_position(object* insert, sized_object* placed, vector3<int>& position,
                                         object* drawer_ref)
{
    // A reference that is not a drawer, null included, is refused before anything is written, so
    // the caller's position stays as it came in.
    auto* d = dynamic_cast<drawer*>(drawer_ref);
    if (!d) {
        return false;
    }
    // fit_insert works on position and size together, while the placing protocol asks for them in
    // two separate calls. The half not asked for here goes in as a local copy, and whatever the
    // drawer does to it is dropped.
    vector3<int> scratch = placed ? placed->get_size() : vector3<int>();
    return d->fit_insert(insert, position, scratch);
}

bool drawer_insert_placing::fit_size(object* insert, sized_object* placed, vector3<int>& size, object* drawer_ref)
{
    auto* d = dynamic_cast<drawer*>(drawer_ref);
    if (!d) {
        return false;
    }
    vector3<int> scratch = placed ? placed->get_position() : vector3<int>();
    const bool fitted = d->fit_insert(insert, scratch, size);
    // Pairs with less_deep in the place methods. If the drawer's rule gives a depth of 4000, this
    // returns 4030, and place takes the 30 off again so that 4000 is stored. Changing one side
    // without the other would make the stored depth drift from the drawer's rule.
    size.z += placing_depth_extra;
    return fitted;
}

std::string drawer_insert_placing::text(const object& o, const std::string& key)
{
    const translation_repository* repository = o.get_repository();
    // With no repository attached the key itself is returned, so a display name is still readable
    // as a key.
    return repository ? repository->get_string(key) : key;
}

std::string drawer_insert_placing::line_and_text(const interior_object& o, const std::string& key)
{
    const std::string line = o.get_interior_info_name();
    const std::string name = text(o, key);
    // The separating space is added only when there is a line name, so a name without one does not
    // start with a blank.
    return line.empty() ? name : line + " " + name;
}

// ---- Anti-slip mat ----

anti_slip_mat::anti_slip_mat(translation_repository* repository) : interior_object(repository)
{
    set_size(vector3<int>(5000, 2560, 4000));
    set_id("anti_slip_mat");
    grey(m_symbol);
    // The geometry reads width, height and depth, so this has to follow set_size. Called from the
    // constructor, it runs this class's own version even when a derived class is being built.
    recalc_primitives();
}

object* anti_slip_mat::do_clone() const
{
    return new anti_slip_mat(*this);
}

std::string anti_slip_mat::class_id() const
{
    return qrv_anti_slip_mat;
}

bool anti_slip_mat::accept(visitor& v, bool go_up)
{
    return accept_as<anti_slip_mat, interior_object>(*this, v, go_up);
}

bool anti_slip_mat::adapt_color(refcount_ptr<object_color>& color)
{
    return take_default_colour(color, qrv_anti_slip_mat);
}

void anti_slip_mat::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // Runs after the base handler so that the symbol ends up grey whatever colour the mat was
    // given. The other symbol-bearing inserts with draw_symbols_in take the colour's brush
    // instead.
    grey(m_symbol);
    set_need_prim_update();
}

void anti_slip_mat::recalc_primitives()
{
    interior_object::recalc_primitives();
    // The symbol is a thin plate that begins at the depth plane of the mat, in front of its body.
    // For 5000 x 2560 x 4000 it is 4900 wide and 2590 high, placed at (50, 50, 4000), which leaves
    // 50 free at either side.
    put(m_symbol, vector3<double>(get_width() - 100, get_height() + 30, 50), vector3<int>(50, 50, get_depth()));
}

void anti_slip_mat::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_symbol, insert_symbol_category, flags);
}

std::string anti_slip_mat::get_display_name() const
{
    return line_and_text(*this, "ODN_ANTI_SLIP_MAT");
}

object* anti_slip_mat::place(const vector3<int>& position, const vector3<int>& size)
{
    return interior_object::place(position, less_deep(size));
}

bool anti_slip_mat::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return fit_position(this, placed, position, reference);
}

bool anti_slip_mat::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    return fit_size(this, placed, size, reference);
}

// ---- Inlay ----

vardrawer_inlay::vardrawer_inlay(translation_repository* repository) : interior_object(repository)
{
    set_size(vector3<int>(5000, 2560, 4000));
    set_id("vardrawer_inlay");
    grey(m_symbol);
    m_body.set_brush(graphics::brush(inlay_color));
    recalc_primitives();
}

object* vardrawer_inlay::do_clone() const
{
    return new vardrawer_inlay(*this);
}

std::string vardrawer_inlay::class_id() const
{
    return qrv_vardrawer_inlay;
}

bool vardrawer_inlay::accept(visitor& v, bool go_up)
{
    return accept_as<vardrawer_inlay, interior_object>(*this, v, go_up);
}

bool vardrawer_inlay::adapt_color(refcount_ptr<object_color>& color)
{
    return take_default_colour(color, qrv_vardrawer_inlay);
}

// Deliberately does nothing, not even calling the base handler: the symbol stays grey and the body
// keeps inlay_color from the constructor, whatever colour is set.
void vardrawer_inlay::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) {}

void vardrawer_inlay::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    put(m_symbol, vector3<double>(w - 100, h + 30, 50), vector3<int>(50, 50, d));
    // The insets come from the drawer that is the parent at the moment of the call, so a change of
    // parent or of the drawer's insets shows only after the next recalculation.
    const drawer* owner = parent_drawer(*this);
    const int s = (owner ? owner->get_body_side_inset() : 0) + 220;
    const int b = owner ? owner->get_back_inset() : 140;
    const int f = owner ? owner->get_front_inset() : 140;
    // The body is the inlay's box cut back by s on both sides and by the back and front insets in
    // depth. Without a parent drawer, 5000 x 2560 x 4000 gives s = 220 and insets of 140, so a
    // body of 4560 x 2560 x 3720 at (220, 0, 140). With a drawer, its side inset is added to the
    // 220.
    put(m_body, vector3<double>(w - 2 * s, h, d - b - f), vector3<int>(s, 0, b));
}

void vardrawer_inlay::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_symbol, insert_symbol_category, flags);
    add_primitive(&m_body, insert_body_category, flags);
}

std::string vardrawer_inlay::get_display_name() const
{
    return text(*this, "ODN_VARIABLE_SIZE_DRAWER_INLAY");
}

object* vardrawer_inlay::place(const vector3<int>& position, const vector3<int>& size)
{
    return interior_object::place(position, less_deep(size));
}

bool vardrawer_inlay::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return fit_position(this, placed, position, reference);
}

bool vardrawer_inlay::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    return fit_size(this, placed, size, reference);
}

// ---- Add-on rack ----

drawer_addon_rack::drawer_addon_rack(translation_repository* repository) : interior_object(repository)
{
    set_size(vector3<int>(5000, 1500, 4000));
    set_id("drawer_addon_rack");
    grey_all(m_symbols);
    recalc_primitives();
}

object* drawer_addon_rack::do_clone() const
{
    return new drawer_addon_rack(*this);
}

std::string drawer_addon_rack::class_id() const
{
    return qrv_drawer_addon_rack;
}

bool drawer_addon_rack::accept(visitor& v, bool go_up)
{
    return accept_as<drawer_addon_rack, interior_object>(*this, v, go_up);
}

bool drawer_addon_rack::adapt_color(refcount_ptr<object_color>& color)
{
    return take_default_colour(color, qrv_drawer_addon_rack);
}

void drawer_addon_rack::on_set_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    draw_symbols_in(m_symbols, new_color);
    set_need_prim_update();
}

void drawer_addon_rack::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int d = get_depth();
    // The symbol has a fixed size and does not follow the rack's width or height; only its depth
    // plane moves. Three posts and two bars form a small grid: the bars run from x 10 to 1010
    // between the outer posts, and the upper bar at 390 ends level with the 400 high posts. With
    // the shift the grid covers x 100 to 1120 and y 350 to 750.
    const vector3<int> shift(100, 350, 50);
    const vector3<double> post(10, 400, 10);
    const vector3<double> bar(1000, 10, 10);
    put(m_symbols[0], post, vector3<int>(0, 0, d) + shift);
    put(m_symbols[1], post, vector3<int>(505, 0, d) + shift);
    put(m_symbols[2], post, vector3<int>(1010, 0, d) + shift);
    put(m_symbols[3], bar, vector3<int>(10, 200, d) + shift);
    put(m_symbols[4], bar, vector3<int>(10, 390, d) + shift);
}

void drawer_addon_rack::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (primitives::box& b : m_symbols) {
        add_primitive(&b, insert_symbol_category, flags);
    }
}

std::string drawer_addon_rack::get_display_name() const
{
    return line_and_text(*this, "ODN_DRAWER_ADDON_RACK");
}

bool drawer_addon_rack::accept_object(object* o)
{
    // The rack takes raised sides, or classes derived from them, and nothing else. It is the
    // counterpart of drawer_sides::adapt_placing_position, which accepts only a rack; the two
    // conditions have to agree for sides to be placeable.
    return dynamic_cast<drawer_sides*>(o) != nullptr;
}

int drawer_addon_rack::get_depth_type() const
{
    return depth_type_of(*this);
}

object* drawer_addon_rack::place(const vector3<int>& position, const vector3<int>& size)
{
    return interior_object::place(position, less_deep(size));
}

bool drawer_addon_rack::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return fit_position(this, placed, position, reference);
}

bool drawer_addon_rack::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    return fit_size(this, placed, size, reference);
}

// ---- Raised sides ----

drawer_sides::drawer_sides(translation_repository* repository) : interior_object(repository)
{
    set_size(vector3<int>(5000, 1500, 4000));
    set_id("drawer_sides");
    grey_all(m_symbols);
    recalc_primitives();
}

object* drawer_sides::do_clone() const
{
    return new drawer_sides(*this);
}

std::string drawer_sides::class_id() const
{
    return qrv_drawer_sides;
}

bool drawer_sides::accept(visitor& v, bool go_up)
{
    return accept_as<drawer_sides, interior_object>(*this, v, go_up);
}

bool drawer_sides::adapt_color(refcount_ptr<object_color>& color)
{
    // Looks up the default under the rack's key, so sides and the rack they stand in get the same
    // default colour.
    return take_default_colour(color, qrv_drawer_addon_rack);
}

void drawer_sides::on_set_color(const refcount_ptr<object_color>& old_color,
                                const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    draw_symbols_in(m_symbols, new_color);
    set_need_prim_update();
}

void drawer_sides::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int d = get_depth();
    // Uses the same shift as the rack's symbol so that the two read as one drawing. The posts land
    // at x 1170 and 2110, to the right of the rack's grid, which ends at 1120, and share its
    // height of 350 to 750. Moving one symbol means moving the other.
    const vector3<int> shift(100, 350, 50);
    put(m_symbols[0], vector3<double>(10, 400, 10), vector3<int>(1070, 0, d) + shift);
    put(m_symbols[1], vector3<double>(10, 400, 10), vector3<int>(2010, 0, d) + shift);
}

void drawer_sides::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (primitives::box& b : m_symbols) {
        add_primitive(&b, insert_symbol_category, flags);
    }
}

std::string drawer_sides::get_display_name() const
{
    return line_and_text(*this, "ODN_DRAWER_SIDES");
}

int drawer_sides::get_depth_type() const
{
    return depth_type_of(*this);
}

object* drawer_sides::place(const vector3<int>& position, const vector3<int>& size)
{
    return interior_object::place(position, less_deep(size));
}

bool drawer_sides::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    // Sides are never put straight into a drawer: the drawer's fit_insert is not asked, and any
    // reference but a rack is refused with the position untouched. In a rack they start at the
    // origin.
    if (!dynamic_cast<drawer_addon_rack*>(reference)) {
        return false;
    }
    position = vector3<int>(0, 0, 0);
    return true;
}

bool drawer_sides::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    auto* rack = dynamic_cast<drawer_addon_rack*>(reference);
    if (!rack) {
        return false;
    }
    size = rack->get_size();
    return true;
}

// ---- Section divider ----

drawer_section_divider::drawer_section_divider(translation_repository* repository) : interior_object(repository)
{
    set_size(vector3<int>(5000, 2560, 4000));
    set_id("drawer_section_divider");
    grey_all(m_symbols);
    recalc_primitives();
}

object* drawer_section_divider::do_clone() const
{
    return new drawer_section_divider(*this);
}

std::string drawer_section_divider::class_id() const
{
    return qrv_drawer_section_divider;
}

bool drawer_section_divider::accept(visitor& v, bool go_up)
{
    return accept_as<drawer_section_divider, interior_object>(*this, v, go_up);
}

bool drawer_section_divider::adapt_color(refcount_ptr<object_color>& color)
{
    return take_default_colour(color, qrv_drawer_section_divider);
}

void drawer_section_divider::on_set_color(const refcount_ptr<object_color>& old_color,
                                          const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    draw_symbols_in(m_symbols, new_color);
    set_need_prim_update();
}

void drawer_section_divider::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int w = get_width();
    const int d = get_depth();
    const vector3<int> shift(100, 150, 50);
    // Two posts joined by a bar, stretched with the width. For w = 5000 and the shift of 100, the
    // posts stand at x 100 and 4890 and the bar fills the 4780 between them, so the symbol ends at
    // 4900 with 100 free on both sides. The bar starts at half the post height, 175 of 350.
    put(m_symbols[0], vector3<double>(10, 350, 10), vector3<int>(0, 0, d) + shift);
    put(m_symbols[1], vector3<double>(10, 350, 10), vector3<int>(w - 210, 0, d) + shift);
    put(m_symbols[2], vector3<double>(w - 220, 10, 10), vector3<int>(10, 175, d) + shift);
}

void drawer_section_divider::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (primitives::box& b : m_symbols) {
        add_primitive(&b, insert_symbol_category, flags);
    }
}

std::string drawer_section_divider::get_display_name() const
{
    return text(*this, "ODN_DRAWER_SECTION_DIVIDER");
}

object* drawer_section_divider::place(const vector3<int>& position, const vector3<int>& size)
{
    return interior_object::place(position, less_deep(size));
}

bool drawer_section_divider::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                    object* reference)
{
    return fit_position(this, placed, position, reference);
}

bool drawer_section_divider::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    return fit_size(this, placed, size, reference);
}

// ---- Fixed section divider ----

drawer_fixed_section_divider::drawer_fixed_section_divider(translation_repository* repository)
    : interior_object(repository)
{
    set_size(vector3<int>(5000, 2560, 4000));
    set_id("drawer_fixed_section_divider");
    for (primitives::box& b : m_symbols) {
        b.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
    }
    recalc_primitives();
}

object* drawer_fixed_section_divider::do_clone() const
{
    return new drawer_fixed_section_divider(*this);
}

std::string drawer_fixed_section_divider::class_id() const
{
    return qrv_drawer_fixed_section_divider;
}

bool drawer_fixed_section_divider::accept(visitor& v, bool go_up)
{
    return accept_as<drawer_fixed_section_divider, interior_object>(*this, v, go_up);
}

void drawer_fixed_section_divider::on_set_color(const refcount_ptr<object_color>& old_color,
                                                const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // The list holds pointers, so the loop colours the member arrays themselves and not copies.
    // Boards and symbols are treated alike, which keeps a divider the same colour in every view.
    for (std::array<primitives::box, 3>* list : {&m_boards, &m_symbols}) {
        for (primitives::box& b : *list) {
            apply_color_to_primitive(&b, new_color, false);
        }
    }
    set_need_prim_update();
}

void drawer_fixed_section_divider::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    // Three boards split the width into four parts, each board centred on its quarter line by the
    // 110, half of its 220 thickness. For w = 5000, q is 1250 and the left edges are 1140, 2390
    // and 3640. The division drops the remainder, so up to 3 units go to the last compartment.
    const int q = w / 4;
    const drawer* owner = parent_drawer(*this);
    // The symbols repeat the board positions but stand at d plus the drawer's front inset, ahead
    // of the boards' front ends. Without a parent drawer 220 is used.
    const int f = owner ? owner->get_front_inset() : 220;
    for (int k = 1; k <= 3; ++k) {
        put(m_boards[k - 1], vector3<double>(220, h, d), vector3<int>(k * q - 110, 0, 0));
        put(m_symbols[k - 1], vector3<double>(220, h, 20), vector3<int>(k * q - 110, 0, d + f));
    }
}

void drawer_fixed_section_divider::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (primitives::box& b : m_boards) {
        add_primitive(&b, insert_body_category, flags);
    }
    for (primitives::box& b : m_symbols) {
        add_primitive(&b, insert_symbol_category, flags);
    }
}

std::string drawer_fixed_section_divider::get_display_name() const
{
    return text(*this, "ODN_DRAWER_SECTION_DIVIDER");
}

object* drawer_fixed_section_divider::place(const vector3<int>& position, const vector3<int>& size)
{
    return interior_object::place(position, less_deep(size));
}

bool drawer_fixed_section_divider::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                          object* reference)
{
    // The type test comes first and short-circuits: in any other kind of drawer the divider is
    // refused without the drawer's fit_insert being asked, and position stays unchanged.
    // adapt_placing_size makes the same test, so both calls give a consistent refusal.
    return dynamic_cast<variable_size_drawer*>(reference) && fit_position(this, placed, position, reference);
}

bool drawer_fixed_section_divider::adapt_placing_size(sized_object* placed, vector3<int>& size,
                                                      object* reference)
{
    return dynamic_cast<variable_size_drawer*>(reference) && fit_size(this, placed, size, reference);
}

// ---- Variable section divider ----

drawer_variable_section_divider::drawer_variable_section_divider(translation_repository* repository)
    : interior_object(repository)
{
    // The grey brushes are set before the default colour is looked up, so the symbols stay grey if
    // there is none. The boards keep this grey for good, as on_set_color colours only the two
    // symbols.
    for (primitives::path_extrusion* symbol : {&m_width_symbol, &m_depth_symbol}) {
        symbol->set_capped(true);
        symbol->set_brush(graphics::brush(insert_symbol_color));
    }
    for (primitives::box& b : m_width_boards) {
        b.set_brush(graphics::brush(insert_symbol_color));
    }
    for (primitives::box& b : m_depth_boards) {
        b.set_brush(graphics::brush(insert_symbol_color));
    }
    set_size(vector3<int>(5000, 1200, 4000));
    set_id("drawer_variable_section_divider");
    if (const refcount_ptr<object_color> color = get_default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    recalc_primitives();
}

drawer_variable_section_divider::drawer_variable_section_divider(const drawer_variable_section_divider& other)
    : interior_object(other), m_width_sections(other.m_width_sections),
      m_depth_sections(other.m_depth_sections), m_width_symbol(other.m_width_symbol),
      m_depth_symbol(other.m_depth_symbol), m_width_boards(other.m_width_boards),
      m_depth_boards(other.m_depth_boards)
{
    // The board lists hold pointers into the object's own arrays. They are left out of the
    // initialiser list and built afresh here, because copied pointers would lead to the boards of
    // the source object and dangle once it is destroyed.
    list_boards();
}

object* drawer_variable_section_divider::do_clone() const
{
    return new drawer_variable_section_divider(*this);
}

std::string drawer_variable_section_divider::class_id() const
{
    return qrv_drawer_variable_section_divider;
}

bool drawer_variable_section_divider::accept(visitor& v, bool go_up)
{
    return accept_as<drawer_variable_section_divider, interior_object>(*this, v, go_up);
}

bool drawer_variable_section_divider::adapt_color(refcount_ptr<object_color>& color)
{
    // Unlike the other inserts, this one does not swap the colour but accepts or refuses it: only
    // members of the group pass. A null colour or an unknown group is refused as well.
    const refcount_ptr<color_group> group = find_color_group("ALU_AND_POWDER_COLORS");
    return group && color && group->contains_color(color);
}

void drawer_variable_section_divider::on_set_color(const refcount_ptr<object_color>& old_color,
                                                   const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_width_symbol, new_color, false);
    apply_color_to_primitive(&m_depth_symbol, new_color, false);
    set_need_prim_update();
}

void drawer_variable_section_divider::list_boards()
{
    // Cleared first because this runs on every recalculation; without it the lists would grow by a
    // full set of boards each time. The lists take in all boards, used or not, so do_publish can
    // index them by section number.
    m_width_board_list.clear();
    m_depth_board_list.clear();
    for (primitives::box& b : m_width_boards) {
        m_width_board_list.push_back(&b);
    }
    for (primitives::box& b : m_depth_boards) {
        m_depth_board_list.push_back(&b);
    }
}

void drawer_variable_section_divider::recalc_primitives()
{
    interior_object::recalc_primitives();
    list_boards();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    // Within the limits the boards allow (a read design may hold any count).
    const int n = std::clamp(m_width_sections, 1, max_width_sections);
    const int m = std::clamp(m_depth_sections, 1, max_depth_sections);
    // The symbols have to stand before the front of the parent, not at the end of the divider,
    // which may lie deeper inside. The parent's depth plane is therefore transformed into the
    // divider's own coordinates. Without a sized parent the divider's own depth serves.
    int front = d;
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        front = transform_coords(vector3<int>(0, 0, parent->get_depth()), parent, this).z;
    }
    // Leaves a margin of 150 at each side. For w = 5000 and n = 4, length is 4700 and step 1175,
    // so the dividing lines lie at 1175, 2350 and 3525 from the margin.
    const double length = w - 300;
    const double step = length / n;
    // Polygon and path are rebuilt from nothing on each call; without clearing, the vertices of
    // the earlier section count would remain in the outline.
    m_width_symbol.clear_polygon();
    m_width_symbol.clear_path();
    m_width_symbol.add_polygon_vertex(vector3<double>(0, 0, 0));
    m_width_symbol.add_polygon_vertex(vector3<double>(0, 50, 0));
    // The outline is a comb: a base 50 high with one tooth 50 wide and reaching up to 250 for each
    // board. With n = 1 the loop is skipped and only the base remains.
    for (int i = 1; i < n; ++i) {
        const double x = i * step;
        m_width_symbol.add_polygon_vertex(vector3<double>(x - 25, 50, 0));
        m_width_symbol.add_polygon_vertex(vector3<double>(x - 25, 250, 0));
        m_width_symbol.add_polygon_vertex(vector3<double>(x + 25, 250, 0));
        m_width_symbol.add_polygon_vertex(vector3<double>(x + 25, 50, 0));
        // The board stands centred on the same line as its tooth, with the 150 margin added
        // because the symbol gets that offset through its position. In the example with step 1175
        // the first board starts at 150 + 1175 - 25 = 1300.
        put(m_width_boards[i - 1], vector3<double>(50, h, d),
            vector3<int>(static_cast<int>(150 + i * step - 25), 0, 0));
    }
    m_width_symbol.add_polygon_vertex(vector3<double>(length, 50, 0));
    m_width_symbol.add_polygon_vertex(vector3<double>(length, 0, 0));
    m_width_symbol.set_position(vector3<int>(150, 50, front + 50));
    m_depth_symbol.clear_polygon();
    m_depth_symbol.clear_path();
    m_depth_symbol.add_polygon_vertex(vector3<double>(0, 0, 0));
    m_depth_symbol.add_polygon_vertex(vector3<double>(50, 0, 0));
    for (int j = 1; j < m; ++j) {
        // The depth symbol is a comb turned upright with a fixed length of 900, independent of the
        // real depth; it shows the division only. For m = 2 its one tooth lies around 450, from
        // 425 to 475.
        const double y = j * 900.0 / m;
        m_depth_symbol.add_polygon_vertex(vector3<double>(50, y - 25, 0));
        m_depth_symbol.add_polygon_vertex(vector3<double>(250, y - 25, 0));
        m_depth_symbol.add_polygon_vertex(vector3<double>(250, y + 25, 0));
        m_depth_symbol.add_polygon_vertex(vector3<double>(50, y + 25, 0));
        // Here d / m is a whole-number division made before the multiplication. For d = 4000 and m
        // = 3 it gives 1333, so the boards start at 1308 and 2641, and the last compartment gets
        // the remainder.
        put(m_depth_boards[j - 1], vector3<double>(length, h, 50), vector3<int>(150, 0, j * (d / m) - 25));
    }
    m_depth_symbol.add_polygon_vertex(vector3<double>(50, 900, 0));
    m_depth_symbol.add_polygon_vertex(vector3<double>(0, 900, 0));
    m_depth_symbol.set_position(vector3<int>(50, 150, front + 50));
    for (primitives::path_extrusion* symbol : {&m_width_symbol, &m_depth_symbol}) {
        symbol->add_path_vertex(vector3<double>(0, 0, 0));
        symbol->add_path_vertex(vector3<double>(0, 0, 20));
        symbol->add_path_vertex(vector3<double>(0, 0, 21));
    }
    set_need_prim_update();
}

void drawer_variable_section_divider::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_width_symbol, insert_symbol_category, flags);
    add_primitive(&m_depth_symbol, insert_symbol_category, flags);
    // The clamps must match those in recalc_primitives, so that just the boards placed there are
    // published. n sections need n - 1 boards; the boards beyond may still hold sizes from an
    // earlier, higher count and have to stay out.
    const int n = std::clamp(m_width_sections, 1, max_width_sections);
    const int m = std::clamp(m_depth_sections, 1, max_depth_sections);
    for (int i = 0; i < n - 1; ++i) {
        add_primitive(m_width_board_list[i], insert_body_category, flags);
    }
    for (int j = 0; j < m - 1; ++j) {
        add_primitive(m_depth_board_list[j], insert_body_category, flags);
    }
}

int drawer_variable_section_divider::get_max_width_sections() const
{
    // One section per full 1000 of width, up to the fixed limit: 5000 allows 5. Below 1000 the
    // result is 0, so a caller that needs a usable count has to apply its own lower limit.
    return std::min(get_width() / 1000, max_width_sections);
}

int drawer_variable_section_divider::get_max_depth_sections() const
{
    return std::min(get_depth() / 1000, max_depth_sections);
}

void drawer_variable_section_divider::set_width_sections(int n)
{
    // The steps work from the inside out: at least 2 are asked for, then cut to what the width
    // allows, then held to 1 or more. At a width of 5000, 1 becomes 2 and 9 becomes 5. At 1800 the
    // result is 1, and at 900 the allowed 0 is lifted to 1. The width thus outranks the wish for
    // two sections.
    m_width_sections = std::clamp(std::min(std::max(n, 2), get_max_width_sections()), 1, max_width_sections);
    recalc_primitives();
}

void drawer_variable_section_divider::set_depth_sections(int n)
{
    // A single depth compartment is a valid choice here, whereas the width setter asks for two. A
    // count of 0 becomes 1, and 6 becomes 4.
    m_depth_sections = std::clamp(n, 1, max_depth_sections);
    recalc_primitives();
}

std::string drawer_variable_section_divider::get_display_name() const
{
    return text(*this, "ODN_DRAWER_VARIABLE_SECTION_DIVIDER") + ", " + text(*this, "ODN_NUMBER_OF_COMPARTMENTS") +
           " (" + text(*this, "GT_WIDTH_ABBR") + "/" + text(*this, "GT_DEPTH_ABBR") + ": " +
           std::to_string(get_width_sections()) + "/" + std::to_string(get_depth_sections()) + ")";
}

vector3<int> drawer_variable_section_divider::get_catalog_size() const
{
    vector3<int> size = interior_object::get_catalog_size();
    // Inside a drawer the catalogue width is that of the whole drawer, not of the divider fitted
    // between its sides. Height and depth stay as the base gives them.
    if (const drawer* owner = parent_drawer(*this)) {
        size.x = owner->get_width();
    }
    return size;
}

object* drawer_variable_section_divider::place(const vector3<int>& position, const vector3<int>& size)
{
    // The base has to place first, because the counts are worked out from the size the divider
    // holds afterwards. A stored 5000 x 4000 gives 5000 / 1500 = 3 width and 4000 / 1250 = 3 depth
    // sections. Counts chosen before are overwritten by each placing.
    object* placed = interior_object::place(position, less_deep(size));
    const vector3<int> own = get_size();
    set_width_sections(own.x / 1500);
    set_depth_sections(own.z / 1250);
    return placed;
}

bool drawer_variable_section_divider::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                             object* reference)
{
    return fit_position(this, placed, position, reference);
}

bool drawer_variable_section_divider::adapt_placing_size(sized_object* placed, vector3<int>& size,
                                                         object* reference)
{
    // With no drawer under it the divider is refused but still gets a definite size written to the
    // caller's variable. Only a drawer reference goes on to the drawer's own rule.
    if (!dynamic_cast<drawer*>(reference)) {
        size = vector3<int>(7000, 550, 4000);
        return false;
    }
    return fit_size(this, placed, size, reference);
}

void drawer_variable_section_divider::do_read_from_xml(const xml::tag& element, const version& application,
                                                       const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // The full int range is passed as limits so that the raw value arrives here and the check
    // below can tell whether it was out of bounds and log it.
    const int width = read_int_value(element, width_sections_key, 4, INT_MIN, INT_MAX);
    const int depth = read_int_value(element, depth_sections_key, 2, INT_MIN, INT_MAX);
    // Written to the members directly, not through the setters: only the fixed limits apply and a
    // read count is not cut to the divider's width. A stored 15/0 becomes 12/1 and is logged,
    // while the design goes on loading.
    m_width_sections = std::clamp(width, 1, max_width_sections);
    m_depth_sections = std::clamp(depth, 1, max_depth_sections);
    if (m_width_sections != width || m_depth_sections != depth) {
        log_error(xml_read_source::current() + ": variable section divider " + get_id() + ": the compartments " +
                  std::to_string(width) + "/" + std::to_string(depth) + " are taken as " +
                  std::to_string(m_width_sections) + "/" + std::to_string(m_depth_sections) +
                  " (width 1 to 12, depth 1 to 4)");
    }
}

void drawer_variable_section_divider::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, width_sections_key, m_width_sections);
    add_value(element, depth_sections_key, m_depth_sections);
}

// ---- Internal light ----

drawer_internal_light::drawer_internal_light(translation_repository* repository) : interior_object(repository)
{
    set_size(vector3<int>(5000, 2560, 4000));
    set_id("drawer_internal_light");
    m_bulb.set_radius(150);
    m_bulb.set_height(20);
    m_bulb.set_orientation(vector3<double>(1, 0, 0), 90);
    m_bulb.set_brush(graphics::brush(graphics::color(250, 250, 200)));
    m_bulb.set_name("Bulb");
    m_fitting.set_size(vector3<double>(150, 300, 10));
    m_fitting.set_brush(graphics::brush(insert_symbol_color));
    m_fitting.set_name("Fitting");
    for (primitives::light& l : m_lights) {
        l.set_brush(graphics::brush(graphics::color(128, 128, 255)));
    }
    recalc_primitives();
}

object* drawer_internal_light::do_clone() const
{
    return new drawer_internal_light(*this);
}

std::string drawer_internal_light::class_id() const
{
    return qrv_drawer_internal_light;
}

bool drawer_internal_light::accept(visitor& v, bool go_up)
{
    return accept_as<drawer_internal_light, interior_object>(*this, v, go_up);
}

bool drawer_internal_light::adapt_color(refcount_ptr<object_color>& color)
{
    return take_default_colour(color, qrv_drawer_internal_light);
}

void drawer_internal_light::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int w = get_width();
    const int h = get_height();
    const int r = 150;
    // The lamp symbol keeps its distance from the right-hand side. For w = 5000 the corner v is at
    // x 3900, the fitting at 3975 and the bulb at 4050, the middle of the 150 wide fitting. The
    // bulb is set 10 further forward, the thickness of the fitting. r repeats the radius given in
    // the constructor; change both together.
    const vector3<int> v(w - 2 * r - 800, 650, get_depth());
    m_fitting.set_position(v + vector3<int>(r / 2, 0, 0));
    m_bulb.set_position(v + vector3<int>(r, 300 + r / 2, 10));
    // Both light sources sit at mid-width and 500 from the back, the second higher by half the
    // height: 600 and 1880 for a height of 2560.
    m_lights[0].set_position(vector3<int>(w / 2, 600, 500));
    m_lights[1].set_position(vector3<int>(w / 2, 600 + h / 2, 500));
}

void drawer_internal_light::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_bulb, insert_symbol_category, flags);
    add_primitive(&m_fitting, insert_symbol_category, flags);
    // The lights go out in every view, whereas bulb and fitting are mere symbols for the line and
    // front views.
    for (primitives::light& l : m_lights) {
        add_primitive(&l, insert_body_category, flags);
    }
}

std::string drawer_internal_light::get_display_name() const
{
    return line_and_text(*this, "ODN_DRAWER_INTERNAL_LIGHT");
}

int drawer_internal_light::get_depth_type() const
{
    return depth_type_of(*this);
}

object* drawer_internal_light::place(const vector3<int>& position, const vector3<int>& size)
{
    return interior_object::place(position, less_deep(size));
}

bool drawer_internal_light::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    // Any drawer will do: its fit_insert is not consulted, so the light is not subject to the
    // drawer's rule for inserts.
    if (!dynamic_cast<drawer*>(reference)) {
        return false;
    }
    position = vector3<int>(0, 0, 0);
    return true;
}

bool drawer_internal_light::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    auto* d = dynamic_cast<drawer*>(reference);
    if (!d) {
        return false;
    }
    // The light spans the whole drawer. The extra is added by hand since fit_size is bypassed, and
    // place takes it off again: a drawer 5000 deep gives 5030 here and 5000 stored.
    size = d->get_size();
    size.z += placing_depth_extra;
    return true;
}

} // namespace zel
