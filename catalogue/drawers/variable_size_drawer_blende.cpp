// zel::variable_size_drawer_blende and zel::double_vardrawer_set_blende:
// their parts, colours and order texts.
#include "catalogue/drawers/variable_size_drawer_blende.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/translation_repository.h"
#include "util/decimal.h"
#include "util/number_format.h"

#include <cmath>

namespace zel {

namespace drawers_variable_size_drawer_blende {

// Both blende classes use this one key, so their order texts differ only in the height number that
// the single blende adds.
constexpr char blende_text_key[] = "ODN_VARIABLE_SIZE_DRAWER_BLENDE";

// Without a repository the key itself is the text, so a display name is never empty for want of
// translations.
std::string blende_text(const object& o, const std::string& key)
{
    const translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : key;
}

} // namespace drawers_variable_size_drawer_blende

using namespace drawers_variable_size_drawer_blende;

// The size must be set first because both boxes are derived from it. With 1000 x 7460 x 5030 the
// front is 220 deep over the full width, and the side starts at x 780 and z 220 with a depth of
// 4810, so the two meet in an L without overlapping.
variable_size_drawer_blende::variable_size_drawer_blende(translation_repository* repository)
    : interior_object(repository)
{
    set_size(vector3<int>(1000, 7460, 5030));
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    m_front.set_name("front");
    m_front.set_position(vector3<int>(0, 0, 0));
    m_front.set_size(vector3<double>(w, h, 220));
    m_side.set_name("side");
    m_side.set_position(vector3<int>(w - 220, 0, 220));
    m_side.set_size(vector3<double>(220, h, d - 220));
    m_side_symbol.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
}

object* variable_size_drawer_blende::do_clone() const
{
    return new variable_size_drawer_blende(*this);
}

std::string variable_size_drawer_blende::class_id() const
{
    return qrv_variable_size_drawer_blende;
}

bool variable_size_drawer_blende::accept(visitor& v, bool go_up)
{
    return accept_as<variable_size_drawer_blende, interior_object>(*this, v, go_up);
}

std::string variable_size_drawer_blende::get_qtx_group_code() const
{
    return "I007";
}

drag_handler* variable_size_drawer_blende::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

// The symbol's brush does not depend on the colour; it is a fixed translucent grey. The
// constructor gives the symbol only a pen, so the brush first arrives here.
void variable_size_drawer_blende::on_set_color(const refcount_ptr<object_color>& old_color,
                                               const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_front, new_color, false);
    apply_color_to_primitive(&m_side, new_color, false);
    m_side_symbol.set_brush(graphics::brush(graphics::color(192, 192, 192, 64)));
    set_need_prim_update();
}

void variable_size_drawer_blende::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_front, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_side, CATEGORY_ALL_VIEWS, flags);
    const interior_info* info = get_interior_info();
    // The symbol is drawn only for lines whose front hides the side board, and only in line and
    // front views. Without interior info it is left out.
    if (info && info->blende_front_covers_side()) {
        add_primitive(&m_side_symbol, CATEGORY_LINES | CATEGORY_FRONT, flags);
    }
}

std::string variable_size_drawer_blende::get_display_name() const
{
    const std::string name = blende_text(*this, blende_text_key);
    const interior_info* info = get_interior_info();
    const int h = get_height();
    // Missing interior info also takes this form, which keeps the later code free of a null check.
    // Both divisions truncate: 7460 gives 746, then 6, and the number stays 6 up to a height of
    // 8329.
    if (!info || info->shows_blende_text()) {
        return name + " (" + std::to_string(h / 10 / 119) + ")";
    }
    // (H x 0.1 - 77) / 192 + 0.5, with at most one place.
    const double value = (h * 0.1 - 77) / 192 + 0.5;
    // Rounding to whole tenths comes before the conversion to decimal, so no floating-point
    // remainder reaches the text. A height of 7460 gives 3.984, which rounds to 40 tenths, that is
    // 4.
    const auto micros = static_cast<std::int64_t>(std::llround(value * 10.0)) * (util::decimal::one / 10);
    return name + " (H" + util::format_one_place(util::decimal::from_micros(micros)) + ")";
}

// ---- Double-set blende ----

double_vardrawer_set_blende::double_vardrawer_set_blende(translation_repository* repository)
    : variable_size_drawer_blende(repository)
{
    set_size(vector3<int>(800, 7460, 5030));
}

// Needed besides the base version, which would copy a double-set blende into a plain one and lose
// its overrides.
object* double_vardrawer_set_blende::do_clone() const
{
    return new double_vardrawer_set_blende(*this);
}

std::string double_vardrawer_set_blende::class_id() const
{
    return qrv_double_vardrawer_set_blende;
}

bool double_vardrawer_set_blende::accept(visitor& v, bool go_up)
{
    return accept_as<double_vardrawer_set_blende, variable_size_drawer_blende>(*this, v, go_up);
}

std::string double_vardrawer_set_blende::get_display_name() const
{
    return blende_text(*this, blende_text_key);
}

} // namespace zel
