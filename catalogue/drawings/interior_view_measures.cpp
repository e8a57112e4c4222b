// The measures of the interior front and back views: the level measures of
// the order view; the free heights, shelf heights, widths and wall distances
// of the construction view.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawings/interior_drawings.h"
#include "catalogue/drawings/interior_queries.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "modelbase/objects/frames.h"
#include "modelbase/printer/overlays.h"

#include <algorithm>

namespace zel::drawings {

namespace {

// The probe just right of and below a part's position.
vector3<int> probe_below(const object& part)
{
    // The small step moves the probe off the part's corner and under its underside: a shelf at x =
    // 0, y = 8000 is probed at x = 10, y = 7990.
    return part.get_position() + vector3<int>(10, -10, 0);
}

int top_of(const sized_object& part)
{
    return part.get_position().y + part.get_height();
}

// The free heights under the corner shelves of a corner module; the shelf tops join tops.
void draw_corner_module_free_heights(const drawing_ptr& d, const interior& i, corner_module& c, bool left,
                                     int offs, std::vector<int>& tops)
{
    // Each corner shelf looks down for the next one and measures from that one's top to its own
    // underside: a shelf at 8000 above one at 4000 that is 220 thick leaves 8000 - 4220 = 3780. A
    // shelf with nothing found below gets no measure, but its top still joins the list.
    for (object* child : c.get_child_objects()) {
        auto* s = dynamic_cast<corner_shelf*>(child);
        if (!s) {
            continue;
        }
        const vector3<int> probe = probe_below(*s);
        if (const corner_shelf* b = c.find_corner_shelf_at(probe.x, probe.y)) {
            const int free = s->get_position().y - top_of(*b);
            // The right corner module's depth axis runs against the interior's x, so subtracting
            // offs from z moves the point right on the page, just as adding it to x does for the
            // left module.
            const vector3<int> at = left ? vector3<int>(offs + c.get_width() / 2, top_of(*b), c.get_depth())
                                         : vector3<int>(c.get_width(), top_of(*b), c.get_depth() / 2 - offs);
            const vector3<int> p = transform_coords(at, &c, &i);
            draw_inner_measure(d, p.x, p.y, free);
        }
        tops.push_back(top_of(*s));
    }
}

// The x of the point of m's frame in the interior's frame, mirrored in a back view.
int view_x(const interior& i, const module& m, const vector3<int>& point, bool front, int& y)
{
    // The height comes back through y and is the same in both views; only x is mirrored. In an
    // interior 20000 wide, a point at 3000 lands at 17000 in the back view.
    const vector3<int> p = transform_coords(point, &m, &i);
    y = p.y;
    return front ? p.x : i.get_width() - p.x;
}

void draw_module_free_heights(const drawing_ptr& d, const interior& i, module& m, bool front, int offs,
                              std::vector<int>& tops)
{
    // Null for other modules, which then contribute their shelf tops but no free heights.
    auto* walled = dynamic_cast<walled_module*>(&m);
    for (object* child : m.get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(child);
        // Sloped shelves give neither a free height nor a top.
        if (!s || dynamic_cast<sloped_shelf*>(s)) {
            continue;
        }
        if (walled) {
            const int s_x = s->get_position().x;
            const int s_end = s_x + s->get_width();
            vector3<int> probe = probe_below(*s);
            const shelf* e = walled->find_shelf_at(probe);
            // Several narrower shelves can lie below one wide shelf, so the probe walks to the
            // right and each overlap gets a measure at its middle. For a shelf from 0 to 12000
            // above shelves from 0 to 5800 and 6200 to 12000, the measures sit at 2900 and 9100,
            // with the second probe at 5800 + 400 = 6200. The walk ends where no shelf is found.
            while (e) {
                const int free = s->get_position().y - top_of(*e);
                const int a = std::max(s_x, e->get_position().x);
                const int c = std::min(e->get_position().x + e->get_width(), s_end);
                int y = 0;
                const int x = view_x(i, m, vector3<int>(offs + (a + c) / 2, top_of(*e), m.get_depth()), front, y);
                draw_inner_measure(d, x, y, free);
                if (c >= s_end) {
                    break;
                }
                const int next = std::min(c + 400, s_end);
                // The probe must move right on every pass; without this test, a found shelf that
                // ends too far left would be found again without end.
                if (next <= probe.x) {
                    break;
                }
                probe.x = next;
                e = walled->find_shelf_at(probe);
            }
        }
        tops.push_back(top_of(*s));
    }
    if (!walled) {
        return;
    }
    const int internal = walled->get_internal_width();
    // Measures the space between the module's bottom level and the underside of the shelves above
    // it, from left to right. A module that reports no bottom level is skipped.
    if (const auto [has, level] = m.get_bottom_level(); has) {
        vector3<int> probe(10, level, m.get_depth() / 2);
        const shelf* f = walled->find_shelf_at_position(probe);
        while (f) {
            int y = 0;
            const int end = f->get_position().x + f->get_width();
            const int x = view_x(i, m, vector3<int>(offs + f->get_position().x + f->get_width() / 2, level,
                                                    m.get_depth()),
                                 front, y);
            draw_inner_measure(d, x, y, f->get_position().y - level);
            // Stops once a shelf reaches the internal width or the next probe would not lie
            // further right. With an internal width of 12000, a shelf ending at 5800 sends the
            // probe to 6200, and one ending at 12000 ends the walk.
            if (internal <= end || end + 400 <= probe.x) {
                break;
            }
            probe.x = end + 400;
            f = walled->find_shelf_at_position(probe);
        }
    }
    // The same walk under the module's top level, but measured from the shelf's top upwards, hence
    // the other lookup: a level of 22000 over a shelf top at 18220 gives 3780.
    if (const auto [has, top] = m.get_top_level(); has) {
        vector3<int> probe(10, top, m.get_depth() / 2);
        const shelf* f = walled->find_shelf_at(probe);
        while (f) {
            int y = 0;
            const int end = f->get_position().x + f->get_width();
            const int x = view_x(i, m, vector3<int>(offs + f->get_position().x + f->get_width() / 2, top_of(*f),
                                                    m.get_depth()),
                                 front, y);
            draw_inner_measure(d, x, y, top - top_of(*f));
            if (internal <= end || end + 400 <= probe.x) {
                break;
            }
            probe.x = end + 400;
            f = walled->find_shelf_at(probe);
        }
    }
}

// The first shelf stands for all in the list. The 0 for an empty list is what makes the caller
// turn to the continuous corner shelves.
int first_width(const std::vector<corner_sub_shelf_short*>& v)
{
    return v.empty() ? 0 : v.front()->get_width();
}

int first_width(const std::vector<corner_sub_shelf_long*>& v)
{
    return v.empty() ? 0 : v.front()->get_width();
}

} // namespace

void draw_quarter_element_measures(const drawing_ptr& d, const interior& i, const quarter_element_module& qm,
                                   bool along, int offs, std::vector<int>& tops)
{
    for (object* child : qm.get_child_objects()) {
        auto* s = dynamic_cast<quarter_rounded_shelf*>(child);
        if (!s) {
            continue;
        }
        if (const quarter_rounded_shelf* b = qm.find_shelf_below(probe_below(*s))) {
            const int free = s->get_position().y - top_of(*b);
            // The measure sits at the middle of the side that runs along the interior: the width
            // when along is set, otherwise the depth.
            const vector3<int> at = along ? vector3<int>(qm.get_width() / 2, top_of(*b), qm.get_depth())
                                          : vector3<int>(qm.get_width(), top_of(*b), qm.get_depth() / 2);
            const vector3<int> p = transform_coords(at, &qm, &i);
            draw_inner_measure(d, offs + p.x, p.y, free);
        }
        tops.push_back(top_of(*s));
    }
    const int length = along ? qm.get_width() : qm.get_depth();
    // The left end on the page is the element's origin when its width runs along the interior, and
    // its point at full depth otherwise. For a left element 3000 deep ending at x = -3000, offs is
    // 3000 and the measure starts at 0.
    const int x = transform_coords(along ? vector3<int>(0, 0, 0) : vector3<int>(0, 0, qm.get_depth()), &qm, &i).x;
    draw_measure(d, 4, length, offs + x, 0, -25);
}

void draw_interior_view_measures(const drawing_ptr& d, interior& i, bool construction, bool front,
                                 const object_space& space)
{
    if (!construction) {
        const std::vector<int> levels = get_top_levels(i);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            // Every level is measured from the floor, so each measure gets its own column, 25 page
            // units from the previous one: 25, 50, 75.
            draw_measure(d, 0, levels[k], 0, 0, 25 * static_cast<int>(k + 1));
        }
        return;
    }
    corner_module* left_corner = get_end_corner_module(i, 0);
    corner_module* right_corner = get_end_corner_module(i, 1);
    quarter_element* left_element = find_adjacent_quarter_element(i, 0);
    quarter_element* right_element = find_adjacent_quarter_element(i, 1);
    // offs shifts everything so that the leftmost part starts at 0, and xs and xe are the outer
    // ends before that shift. The left end has to be handled first, because all later measures use
    // offs. A corner module starting at -9000 gives xs = -9000 and offs = 9000.
    int offs = 0;
    int xs = 0;
    int xe = i.get_width();
    std::vector<int> tops;
    if (corner_module* l = left_corner) {
        xs = transform_coords(vector3<int>(0, 0, 0), l, &i).x;
        offs = -xs;
        draw_corner_module_free_heights(d, i, *l, true, offs, tops);
    }
    if (quarter_element* q = left_element) {
        xs = transform_coords(vector3<int>(0, 0, q->get_depth()), q, &i).x;
        offs = -xs;
        if (const quarter_element_module* qm = q->get_module()) {
            draw_quarter_element_measures(d, i, *qm, false, offs, tops);
        }
    }
    const std::vector<module*> modules = i.get_modules();
    for (module* m : modules) {
        if (const auto* qm = dynamic_cast<const quarter_element_module*>(m)) {
            draw_quarter_element_measures(d, i, *qm, true, offs, tops);
        } else {
            draw_module_free_heights(d, i, *m, front, offs, tops);
        }
    }
    if (corner_module* r = right_corner) {
        xe = transform_coords(vector3<int>(0, 0, 0), r, &i).x;
        draw_corner_module_free_heights(d, i, *r, false, offs, tops);
    }
    if (quarter_element* q = right_element) {
        xe = transform_coords(vector3<int>(q->get_width(), 0, 0), q, &i).x;
        if (const quarter_element_module* qm = q->get_module()) {
            draw_quarter_element_measures(d, i, *qm, true, offs, tops);
        }
    }
    // Shelves of different modules often share a height, and one label is enough for it. unique
    // removes only neighbouring repeats, so the sort must come first: 4220, 8220, 4220 becomes
    // 4220, 8220.
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    for (int t : tops) {
        auto* l = new printer::overlays::label();
        refcount_ptr<printer::overlays::basic> held(l);
        // The label is tied to the shelf top in drawing units and set 10 page units to the left;
        // right justification makes all the texts end at the same line.
        l->set_src_and_position(source(0, t), page(-10, 0));
        l->set_alignment(printer::ta_right_justify, printer::tl_center);
        l->set_text(millimetre_text(t));
        d->add_overlay(held);
    }
    // The full width between the outer ends: from -9000 to 29000 it is 38000. As the view starts
    // at 0, it is also the x of the right end, where the right wall label goes.
    const int w = xe - xs;
    const auto [left, right] = get_wall_distances(space, i);
    if (left != -1) {
        draw_span_label(d, millimetre_text(left), 0, -100, 100, -50);
    }
    if (right != -1) {
        draw_span_label(d, millimetre_text(right), w, 0, 100, -50);
    }
    draw_measure(d, 4, w, 0, 0, -50);
    if (corner_module* l = left_corner) {
        // The corner type decides which kind of sub-shelf shows its width in this view. Only when
        // that kind is absent is the width of a continuous shelf taken.
        int a = l->get_corner_type() == 1 ? first_width(collect_short_corner_sub_shelves(l))
                                          : first_width(collect_long_corner_sub_shelves(l));
        if (a == 0) {
            const auto continuous = collect_continuous_corner_shelves(l);
            a = continuous.empty() ? 0 : continuous.front()->get_width();
        }
        // The measured shelf lies at the right end of the corner module: with a module width of
        // 9000 and a shelf of 5800, the measure starts at 3200.
        draw_measure(d, 4, a, l->get_width() - a, 0, -25);
    }
    for (module* m : modules) {
        // draw_quarter_element_measures has already drawn the width of these modules.
        if (dynamic_cast<const quarter_element_module*>(m)) {
            continue;
        }
        const auto* walled = dynamic_cast<const walled_module*>(m);
        const int width = walled ? walled->get_internal_width() : m->get_width();
        // In a back view the module's right end is its left end on the page.
        int y = 0;
        const int start = view_x(i, *m, vector3<int>(offs, 0, 0), front, y);
        // With no offset, a module at x = 0 with a width of 8000 in an interior 20000 wide has its
        // mirrored start at 20000, so its measure in the back view begins at 12000.
        draw_measure(d, 4, width, front ? start : start - width, 0, -25);
    }
    if (corner_module* r = right_corner) {
        int a = 0;
        int c = 0;
        if (r->get_corner_type() != 0) {
            a = first_width(collect_long_corner_sub_shelves(r));
        } else {
            a = first_width(collect_short_corner_sub_shelves(r));
            // For corner type 0 the long sub-shelf adds a second measure, taken from its depth.
            const auto long_ones = collect_long_corner_sub_shelves(r);
            c = long_ones.empty() ? 0 : long_ones.front()->get_depth();
        }
        if (a == 0) {
            const auto continuous = collect_continuous_corner_shelves(r);
            // Here the depth is read, where the left corner reads the width, because the right
            // module's depth runs along the interior.
            a = continuous.empty() ? 0 : continuous.front()->get_depth();
        }
        // The far corner of the turned module is its left end on the page. Both measures run on
        // from there: with a start of 20000 and a = 5600, the second one begins at 25600.
        const int start = offs + transform_coords(r->get_size(), r, &i).x;
        draw_measure(d, 4, a, start, 0, -25);
        if (c != 0) {
            draw_measure(d, 4, c, start + a, 0, -25);
        }
    }
}

} // namespace zel::drawings
