// The object-group drawings of the order drawings.
#include "catalogue/drawings/object_group_drawings.h"

#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawings/drawing_queries.h"
#include "catalogue/drawings/object_groups.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/frames.h"
#include "modelbase/printer/overlays.h"
#include "modelbase/translation_repository.h"

#include <cstdlib>

namespace zel::drawings {

namespace {

bool is_panel_kind(const sized_object* o)
{
    return dynamic_cast<const wall_panel_std*>(o) || dynamic_cast<const wall_addon_panel*>(o) ||
           dynamic_cast<const brantel_element_base*>(o);
}

// A label and its tick from the label's point to the point + tick.
void add_ticked_label(const drawing_ptr& d, const printer::coordinate& at, const printer::coordinate& offset,
                      printer::alignment horizontal, printer::text_layout vertical, const std::string& text,
                      const printer::coordinate& tick)
{
    auto* l = new printer::overlays::label();
    refcount_ptr<printer::overlays::basic> held(l);
    l->set_src_and_position(at, offset);
    l->set_alignment(horizontal, vertical);
    l->set_text(text);
    d->add_overlay(held);
    add_line_overlay(d, at, page(0, 0), at, tick);
}

} // namespace

member_corners get_member_corners(const sized_object& member, const sized_object& first,
                                  const vector3<int>& min)
{
    member_corners c;
    c.a = first.world_to_local(member.get_position()) - min;
    c.b = transform_coords(member.get_size(), &member, &first) - min;
    return c;
}

std::vector<drawing_ptr> create_object_group_drawings(const object_space& space)
{
    std::vector<drawing_ptr> drawings;
    for (const printer::drawing_obj_group& group : build_object_groups(&space)) {
        drawing_ptr d = create_object_group_drawing(group, catalogue_translations["GT_OBJECT_GROUP"]);
        d->set_keep_same_orientation(false);
        drawings.push_back(d);
    }
    return drawings;
}

drawing_ptr create_object_group_drawing(const printer::drawing_obj_group& group, const std::string& title)
{
    auto* view = new order_drawing();
    drawing_ptr d(view);
    if (group.objects.empty()) {
        d->set_title(title + " : " + catalogue_translations.get_string("GT_FRONTVIEW"));
        return d;
    }
    vector3<int> min;
    vector3<int> max;
    int left = 0;
    int right = 0;
    get_group_extent(group, min, max, left, right);
    d->set_margins(printer::boundaries(100, 100, 100, 100));
    const camera c = make_group_camera(group, 2, min, max);
    d->set_camera(c);
    d->set_title(title + " : " + catalogue_translations.get_string("GT_FRONTVIEW"));

    std::vector<primitives::basic_object*> prims;
    for (sized_object* member : group.objects) {
        append_all_primitives(prims, member, 102);
        add_remark_primitives(*view, prims, member, c);
    }
    d->set_primitives(std::move(prims));
    d->set_size(vector3<double>(max.x - min.x, max.y - min.y, max.z + 12000));
    d->set_starts_new_scale(true);
    d->set_starts_new_page(true);
    d->set_fixed_scale(false);
    d->set_find_maxscale_orientation(true);
    d->set_keep_same_orientation(false);
    draw_drawing_border(d, false, false, true, false);

    const sized_object& first = *group.objects.front();
    for (const sized_object* m : group.objects) {
        member_corners corners = get_member_corners(*m, first, min);
        vector3<int>& a = corners.a;
        vector3<int>& b = corners.b;
        const bool panel = is_panel_kind(m);
        bool centred = true;
        bool spot = false;
        int label_y = 0;
        if (dynamic_cast<const wall_panel_std*>(m)) {
            // A standard panel's edges snap to an add-on panel's within 10 mm.
            for (const sized_object* n : group.objects) {
                if (!dynamic_cast<const wall_addon_panel*>(n)) {
                    continue;
                }
                const member_corners other = get_member_corners(*n, first, min);
                if (std::abs(a.x - other.a.x) <= 100) {
                    a.x = other.a.x;
                }
                if (std::abs(b.x - other.b.x) <= 100) {
                    b.x = other.b.x;
                }
                if (std::abs(a.y - other.a.y) <= 100) {
                    a.y = other.a.y;
                }
                if (std::abs(b.y - other.b.y) <= 100) {
                    b.y = other.b.y;
                }
            }
        }
        if (!panel) {
            label_y = a.y;
            centred = false;
        }
        if (dynamic_cast<const wall_spot*>(m)) {
            spot = true;
            a.x += m->get_width() / 2;
            label_y = a.y - 450;
            a.y += m->get_height() / 2;
            centred = true;
        }
        if (const auto* shelf = dynamic_cast<const wall_shelf*>(m)) {
            if (const interior_info* policy = shelf->get_interior_info()) {
                b.y -= m->get_height() - policy->get_default_thickness(shelf, nullptr);
            }
        }
        const int fy = panel ? 30 : 5;
        const int side_x = panel ? 0 : static_cast<int>(d->get_size().x);
        const printer::alignment side_alignment =
            panel ? printer::ta_right_justify : printer::ta_left_justify;
        const int side_offset = panel ? -10 : 10;
        const int side_tick = panel ? -5 : 5;

        add_ticked_label(d, source(a.x, label_y), page(0, fy),
                         centred ? printer::ta_center : printer::ta_left_justify, printer::tl_top,
                         millimetre_text(a.x + min.x), page(0, 5));
        if (!spot) {
            add_ticked_label(d, source(b.x, label_y), page(0, fy),
                             centred ? printer::ta_center : printer::ta_right_justify, printer::tl_top,
                             millimetre_text(b.x + min.x), page(0, 5));
        }
        if (panel) {
            add_ticked_label(d, source(side_x, a.y), page(side_offset, 0), side_alignment, printer::tl_center,
                             millimetre_text(a.y), page(side_tick, 0));
        }
        add_ticked_label(d, source(side_x, b.y), page(side_offset, 0), side_alignment, printer::tl_center,
                         millimetre_text(b.y), page(side_tick, 0));
    }
    return d;
}

} // namespace zel::drawings
