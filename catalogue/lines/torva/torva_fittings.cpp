// The Torva section box (its type ids, order text, placing and depths) and
// the Torva pants drawer rack (its boards, order text and hanging).
#include "catalogue/lines/torva/torva_fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/view_filter.h"

#include <algorithm>

namespace zel {

torva_section_box::torva_section_box(translation_repository* repository) : section_box(repository)
{
    set_depth(depth_choices[0]);
}

void torva_section_box::on_xml_read(const version& application, const version& collection)
{
    section_box::on_xml_read(application, collection);
    show_read_color(*this);
}

object* torva_section_box::do_clone() const
{
    return new torva_section_box(*this);
}

std::string torva_section_box::class_id() const
{
    switch (get_variant()) {
    case 1:
        return qrv_torva_section_box_horizontal_2high;
    case 2:
        return qrv_torva_section_box_vertical;
    default:
        return qrv_torva_section_box;
    }
}

std::string torva_section_box::get_display_name() const
{
    std::string name = section_box::get_display_name();
    // torva_module's check sets this flag when a shelf begins less than 100 above the top of the
    // box, so the text is current once that check has run.
    if (get_flag(FLAG_SHELF_ABOVE_SECTION_BOX)) {
        name += "; " + carcass_text(*this, "ODN_BETWEEN_SHELVES");
    }
    return name;
}

bool torva_section_box::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    // The base decides whether the place is accepted. z is overwritten after its call, so the z it
    // leaves does not count, on a refusal either.
    const bool result = section_box::adapt_placing_position(placed, position, reference);
    position.z = 0;
    return result;
}

bool torva_section_box::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const bool result = section_box::adapt_placing_size(placed, size, reference);
    // The depth comes from the reference and not from depth_choices: in a module 4740 deep the box
    // is asked to be 4740 deep. Without a walled module as reference the base's depth stays.
    if (const auto* m = dynamic_cast<const walled_module*>(reference)) {
        size.z = m->get_depth();
    }
    return result;
}

bool torva_section_box::change_depth(int depth)
{
    if (depth != depth_choices[0] && depth != depth_choices[1]) {
        return false;
    }
    set_depth(depth);
    // The size handling may alter the new depth, so success is read back from the object.
    return get_depth() == depth;
}

// ---- torva_pants_drawer_rack ----

namespace {

constexpr int rack_board = 220;
// How much lower the back board is than the side boards: in a rack 6840 high the sides are 6840
// and the back is 6800.
constexpr int rack_top_inset = 40;

} // namespace

torva_pants_drawer_rack::torva_pants_drawer_rack(translation_repository* repository) : pants_drawer_rack(repository)
{
    set_depth(5600);
    set_front_height(6840);
    // While the base is being constructed its virtual calls do not reach this class, so the boards
    // are laid out here, once depth and front height are set.
    recalc_primitives();
}

object* torva_pants_drawer_rack::do_clone() const
{
    return new torva_pants_drawer_rack(*this);
}

void torva_pants_drawer_rack::do_publish(unsigned flags)
{
    pants_drawer_rack::do_publish(flags);
    for (primitives::box* b : {&m_left_board, &m_right_board, &m_back_board}) {
        add_primitive(b, CATEGORY_ALL_VIEWS, flags);
    }
}

void torva_pants_drawer_rack::recalc_primitives()
{
    pants_drawer_rack::recalc_primitives();
    const vector3<int> size = get_size();
    const int a = size.y - rack_top_inset;
    // In a rack 9000 wide and 5600 deep the left board covers x 0 to 220, the back board 220 to
    // 8780 and the right board 8780 to 9000. The side boards are 5380 deep, and the back board
    // stands between them.
    m_left_board.set_size(vector3<double>(rack_board, a + rack_top_inset, size.z - rack_board));
    m_left_board.set_position(vector3<double>(0, 0, 0));
    m_right_board.set_size(vector3<double>(rack_board, a + rack_top_inset, size.z - rack_board));
    m_right_board.set_position(vector3<double>(size.x - rack_board, 0, 0));
    m_back_board.set_size(vector3<double>(size.x - 2 * rack_board, a, rack_board));
    m_back_board.set_position(vector3<double>(rack_board, 0, 0));
    const refcount_ptr<object_color> color = get_parent() ? get_parent()->get_color() : get_color();
    for (primitives::box* b : {&m_left_board, &m_right_board, &m_back_board}) {
        apply_color_to_primitive(b, color, false);
    }
}

bool torva_pants_drawer_rack::snap_depth(int& depth) const
{
    if (depth < 5600) {
        return false;
    }
    depth = 5600;
    return true;
}

std::string torva_pants_drawer_rack::class_id() const
{
    return qrv_torva_pants_drawer_rack;
}

std::string torva_pants_drawer_rack::get_display_name() const
{
    // One hanger for each full 600 of width beyond 3040, held between 0 and max_hangers: 9000 wide
    // gives 5960 / 600 = 9 before the upper limit, and a rack narrower than 3040 gives 0.
    const int n = std::max(0, std::min(max_hangers, (get_width() - 3040) / 600));
    std::string name = carcass_text(*this, "ODN_PANTS_RACK_TORVA") + " (" + std::to_string(n) + " " +
                       carcass_text(*this, "ODN_PANTS") + ")";
    if (is_onlaying()) {
        name += ", " + carcass_text(*this, "GT_ONLAYING") + " " + get_overlap_text();
    } else {
        name += ", " + carcass_text(*this, "GT_INLAYING");
    }
    if (const std::string grain = get_material_orientation_text(); !grain.empty()) {
        name += ", " + grain;
    }
    return name;
}

object* torva_pants_drawer_rack::get_collision_parent()
{
    if (auto* s = dynamic_cast<torva_shelf*>(get_parent())) {
        return s->get_collision_parent();
    }
    return object::get_collision_parent();
}

bool torva_pants_drawer_rack::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    // Any shelf passes here, not just a Torva one; a null reference fails the cast and is refused.
    const auto* s = dynamic_cast<const shelf*>(reference);
    if (!s) {
        return false;
    }
    // The position is relative to the shelf, so a rack 6840 high goes to y -6840. The room below
    // is then judged from the shelf's own y: a shelf at 6840 is just accepted, one at 6839 is
    // refused.
    position = vector3<int>(0, -get_height(), 0);
    return s->get_position().y - get_height() >= 0;
}

bool torva_pants_drawer_rack::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    size.y = -get_height();
    size.x = 9000;
    const auto* s = dynamic_cast<const shelf*>(reference);
    if (!s) {
        return false;
    }
    size = vector3<int>(s->get_width(), get_height(), s->get_depth());
    return true;
}

bool torva_pants_drawer_rack::stands_in_holder() const
{
    return dynamic_cast<const shelf*>(get_parent()) || pants_drawer_rack::stands_in_holder();
}

} // namespace zel
