// The one-box board of a line's interior.
#include "catalogue/lines/common/line_board.h"

#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/view_filter.h"

namespace zel {

line_board::line_board(translation_repository* repository) : interior_object(repository)
{
    set_size(vector3<int>(5000, 250, 3800));
}

// The base class handles the change first, then the box is recoloured, and only then does the
// line's own spread_color run, so it finds this board already in its new colour.
void line_board::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, true);
    spread_color(new_color);
}

void line_board::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    show_read_color(*this, m_body, true);
}

void line_board::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    // The box is handed over by address, not as a copy, so it stays a member of the board.
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
}

void line_board::recalc_primitives()
{
    interior_object::recalc_primitives();
    // The whole-number dimensions become doubles here; a width of 5000 gives a box 5000.0 wide.
    m_body.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    m_body.set_position(vector3<double>(0, 0, 0));
    // Requested last, once the box has both its size and its position.
    set_need_prim_update();
}

} // namespace zel
