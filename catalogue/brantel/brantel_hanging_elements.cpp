// The Brantel wall-hung elements: their boards, their push against the wall,
// the sizes a wall carries, their module and their names and variants.
#include "catalogue/brantel/brantel_elements.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/brantel/brantel_fronts.h"
#include "catalogue/brantel/brantel_module.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/wall_placing.h"
#include "modelbase/space/object_space.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace zel {

namespace brantel_hanging_elements {

// Without a repository, the key itself is returned, so a name is never missing altogether.
std::string text(const object& o, const char* key)
{
    translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : std::string(key);
}

} // namespace brantel_hanging_elements

// Built on the first call and handed out by reference, so there is one table for the whole run. As
// the first number of the pairs rises from 4000 to 12000, the second falls from 14000 to 6000.
// Lengths here are tenths of a millimetre, so {8000, 8000} stands for 800 by 800 mm.
const std::vector<std::pair<int, int>>& hanging_size_envelope()
{
    static const std::vector<std::pair<int, int>> pairs = {{4000, 14000}, {5000, 12000}, {6000, 10000},
                                                           {7000, 9000},  {8000, 8000},  {9000, 7000},
                                                           {12000, 6000}};
    return pairs;
}

// ---- brantel_hanging_element ----

brantel_hanging_element::brantel_hanging_element(translation_repository* repository)
    : brantel_element_base(repository)
{
    m_left_side.set_name("left");
    m_right_side.set_name("right");
    m_top_board.set_name("top");
    m_bottom_board.set_name("bottom");
    m_back_board.set_name("back");
}

// Called by the constructors of the three kinds. The flag is what later decides the content:
// brantel_module reads it from its parent to choose the parts it admits and the fronts it makes. A
// null flag marks the open kind. If there is no policy or no default colour, the colour is left as
// it is.
void brantel_hanging_element::set_kind(const char* id, const char* flag)
{
    set_id(id);
    if (flag) {
        set_flag(flag);
    }
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
}

// Each board is a primitive of its own, so the colour has to be handed to all five. The two lying
// boards pass true, the three standing ones false.
void brantel_hanging_element::on_set_color(const refcount_ptr<object_color>& old_color,
                                           const refcount_ptr<object_color>& new_color)
{
    brantel_element_base::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_left_side, new_color, false);
    apply_color_to_primitive(&m_right_side, new_color, false);
    apply_color_to_primitive(&m_top_board, new_color, true);
    apply_color_to_primitive(&m_bottom_board, new_color, true);
    apply_color_to_primitive(&m_back_board, new_color, false);
}

void brantel_hanging_element::on_xml_read(const version& application, const version& collection)
{
    brantel_element_base::on_xml_read(application, collection);
    // Old and new are the same colour on purpose: the element keeps the colour it has after the
    // read, and the call only carries it to the boards.
    on_set_color(get_color(), get_color());
}

void brantel_hanging_element::do_publish(unsigned flags)
{
    brantel_element_base::do_publish(flags);
    for (primitives::box* board : {&m_left_side, &m_right_side, &m_top_board, &m_bottom_board, &m_back_board}) {
        add_primitive(board, CATEGORY_ALL_VIEWS, flags);
    }
}

// The error is cleared before anything else, so one found earlier goes away once the element fits
// again, and an element outside an object space carries none. The comparison is strict: a top at
// 23000 under a ceiling at 23000 is accepted, under one at 22900 it is an error.
void brantel_hanging_element::calc_env_dependencies()
{
    reset_error_state();
    const object_space* space = get_object_space();
    if (!space) {
        return;
    }
    const int top = get_position().y + get_height();
    if (lowest_ceiling_over(*space, *this, get_size(), top) < top) {
        set_error_state(1);
        set_error_msg_id("ERR_OBJECT_TOO_HIGH");
    }
}

// The sides run the full height and the other boards fit between them. With a width of 8000 and a
// thickness of 220, top and bottom are 7560 wide and start at x 220, and the right side stands at
// x 7780. The left side needs no position, as it begins at the origin.
void brantel_hanging_element::recalc_primitives()
{
    brantel_element_base::recalc_primitives();
    const int t = get_board_thickness();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    m_left_side.set_size(vector3<double>(t, h, d));
    m_right_side.set_size(vector3<double>(t, h, d));
    m_right_side.set_position(vector3<int>(w - t, 0, 0));
    m_bottom_board.set_size(vector3<double>(w - 2 * t, t, d));
    m_bottom_board.set_position(vector3<int>(t, 0, 0));
    m_top_board.set_size(vector3<double>(w - 2 * t, t, d));
    m_top_board.set_position(vector3<int>(t, h - t, 0));
    // The back board is 100 thick and stands 100 in front of the element's back, so its face is at
    // z 200. The module set up in place() begins at z 280, in front of it.
    m_back_board.set_size(vector3<double>(w - 2 * t, h - 2 * t, 100));
    m_back_board.set_position(vector3<int>(t, t, 100));
    set_need_prim_update();
}

drag_handler* brantel_hanging_element::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

// Only in placement step 0 is the position moved onto the wall line, after the base has snapped
// it. In later steps the base's position stands. The returned value is the base's in both cases.
bool brantel_hanging_element::snap_placing_position(sized_object* placed, vector3<int>& position)
{
    const bool result = brantel_element_base::snap_placing_position(placed, position);
    if (get_placement_step() != 0) {
        return result;
    }
    // A null placed object means this element itself is being placed.
    const sized_object& o = placed ? *placed : *this;
    if (const wall* w = get_wall_in(o.get_object_space())) {
        position = onto_wall_line(*w, position);
    }
    return result;
}

// The size is held to the envelope first and then snapped to the line's widths and heights, so the
// snapping starts from a size that has been clamped. If the policy is missing or belongs to
// another line, the cast gives null and only the clamping applies.
bool brantel_hanging_element::fit_placing_size(sized_object* placed, vector3<int>& size)
{
    const bool result = brantel_element_base::fit_placing_size(placed, size);
    size = clamp_size_to_envelope(size, hanging_size_envelope(), false);
    if (const auto* line = dynamic_cast<const brantel_info*>(get_interior_info())) {
        size.x = line->snap_element_width(this, size.x);
        size.y = line->snap_element_height(this, size.y);
    }
    return result;
}

// The first placement also gives the element its module. A later placement finds that module and
// leaves it as it is.
object* brantel_hanging_element::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = brantel_element_base::place(position, size);
    if (!find_brantel_modules(this).empty()) {
        return placed;
    }
    auto m = std::make_unique<brantel_module>(get_repository());
    m->set_interior_info(get_interior_info());
    const int t = get_board_thickness();
    // The module lies between the sides but takes the full height. For an element 8000 wide and
    // 3500 deep with boards of 220, it starts at x 220 and is 7560 wide and 3220 deep.
    m->set_position(vector3<int>(t, 0, 280));
    m->set_size(vector3<int>(get_width() - 2 * t, get_height(), get_depth() - 280));
    brantel_module* module = m.get();
    // The unique_ptr keeps ownership until the element has taken the module. On a refusal it
    // destroys the module, and the element stays without one.
    if (!add_child_object(m.get())) {
        return placed;
    }
    m.release();
    // This has to come after adding and sizing: the module looks upward for its element to learn
    // the kind, and derives the drawer heights from its own height.
    module->create_element_fronts();
    return placed;
}

// Shelves, dividers and fronts are therefore not direct children of the element; they go into its
// module. A null object is refused, since the cast yields null.
bool brantel_hanging_element::accept_object(object* o)
{
    return dynamic_cast<brantel_module*>(o) != nullptr;
}

// ---- The three kinds ----

brantel_hanging_element_open::brantel_hanging_element_open(translation_repository* repository)
    : brantel_hanging_element(repository)
{
    set_kind("brantel_hanging_element_open", nullptr);
}

object* brantel_hanging_element_open::do_clone() const
{
    return new brantel_hanging_element_open(*this);
}

std::string brantel_hanging_element_open::class_id() const
{
    return qrv_brantel_hanging_element_open;
}

std::string brantel_hanging_element_open::get_display_name() const
{
    return brantel_hanging_elements::text(*this, "ODN_BRANTEL_HANGING_ELEMENT");
}

brantel_hanging_element_drawer::brantel_hanging_element_drawer(translation_repository* repository)
    : brantel_hanging_element(repository)
{
    set_kind("brantel_hanging_element_drawer", FLAG_ELEMENT_FOR_DRAWER);
}

object* brantel_hanging_element_drawer::do_clone() const
{
    return new brantel_hanging_element_drawer(*this);
}

std::string brantel_hanging_element_drawer::class_id() const
{
    return qrv_brantel_hanging_element_drawer;
}

std::string brantel_hanging_element_drawer::get_display_name() const
{
    return brantel_hanging_elements::text(*this, "ODN_BRANTEL_HANGING_ELEMENT") + " - " +
           brantel_hanging_elements::text(*this, "ODN_SINGLE_DRAWER");
}

// The variant is read from the drawers and not stored. Up to a height of 5000 there is a single
// set, so the answer is 1. Above that, a first drawer of 2000 or less means variant 2 and one of
// 3000 means variant 1. No drawers also gives 1.
int brantel_hanging_element_drawer::get_variant() const
{
    if (get_height() <= 5000) {
        return 1;
    }
    const std::vector<brantel_drawer*> drawers = find_brantel_drawers(const_cast<brantel_hanging_element_drawer*>(this));
    return !drawers.empty() && drawers.front()->get_height() <= 2000 ? 2 : 1;
}

// 6000 is the height with two drawer sets, 3000 + 3000 or three of 2000, so at another height
// there is nothing to switch.
void brantel_hanging_element_drawer::switch_variant()
{
    if (get_height() != 6000) {
        return;
    }
    if (brantel_module* m = first_brantel_module(this)) {
        m->toggle_drawer_variant();
    }
}

brantel_hanging_element_flap::brantel_hanging_element_flap(translation_repository* repository)
    : brantel_hanging_element(repository)
{
    set_kind("brantel_hanging_element_flap", FLAG_ELEMENT_FOR_FLAP);
}

object* brantel_hanging_element_flap::do_clone() const
{
    return new brantel_hanging_element_flap(*this);
}

std::string brantel_hanging_element_flap::class_id() const
{
    return qrv_brantel_hanging_element_flap;
}

std::string brantel_hanging_element_flap::get_display_name() const
{
    std::string name = brantel_hanging_elements::text(*this, "ODN_BRANTEL_HANGING_ELEMENT") + " - ";
    // The ending follows the flap's present hinge side, 3 for down and 2 for up, so the name
    // changes with the flap.
    if (const brantel_flap* flap = first_brantel_flap(const_cast<brantel_hanging_element_flap*>(this))) {
        if (flap->get_hinge_side() == 3) {
            name += brantel_hanging_elements::text(*this, "ODN_FLAP_DOWN");
        } else if (flap->get_hinge_side() == 2) {
            name += brantel_hanging_elements::text(*this, "ODN_FLAP_UP");
        }
    }
    return name;
}

} // namespace zel
