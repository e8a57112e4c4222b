// The list of interior views, the front and back views, the bookshelf views
// and the top view of an interior.
#include "catalogue/drawings/interior_drawings.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/drawings/drawing_queries.h"
#include "catalogue/drawings/interior_queries.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/frames.h"
#include "modelbase/printer/overlays.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>

namespace zel::drawings {

namespace {

// An interior or module may have no policy; the policy helpers then count the value as 0, so the
// measures can subtract it without a check.
int policy_backpanel_space(const interior_info* p)
{
    return p ? p->get_backpanel_space() : 0;
}

// The back-panel space when the shift depth includes it, else 0.
int policy_shift_backpanel(const interior_info* p)
{
    return p && p->shift_depth_includes_backpanel() ? p->get_backpanel_space() : 0;
}

int policy_front_inset(const interior_info* p)
{
    return p ? p->get_front_inset() : 0;
}

// With the name "Oak" and the letter B the title reads "Oak (B) : " followed by the translated
// key.
std::string view_title(const printer::dr_document_builder& builder, const interior& i, const char* key)
{
    return i.get_display_name() + " (" + builder.object_letter_code(&i) + ") : " + tr(key);
}

// The primitives include those of o's descendants, but the remarks are only those linked to o
// itself.
void append_with_remarks(order_drawing& d, std::vector<primitives::basic_object*>& prims, object* o, unsigned mask,
                         const camera& c)
{
    append_all_primitives(prims, o, mask);
    add_remark_primitives(d, prims, o, c);
}

// The x of the point of o's frame in i's frame.
int x_in(const object* o, const vector3<int>& point, const interior& i)
{
    return transform_coords(point, o, &i).x;
}

// The width of a corner module's first short (short_first) or long
// sub-shelf; 0 when it has none.
int first_sub_shelf_width(corner_module& c, bool short_first)
{
    if (short_first) {
        const auto found = collect_short_corner_sub_shelves(&c);
        return found.empty() ? 0 : found.front()->get_width();
    }
    const auto found = collect_long_corner_sub_shelves(&c);
    return found.empty() ? 0 : found.front()->get_width();
}

// Null when there is none, which the top view turns into a length of 0.
const corner_shelf_continous* first_continuous_shelf(corner_module& c)
{
    const auto found = collect_continuous_corner_shelves(&c);
    return found.empty() ? nullptr : found.front();
}

} // namespace

// Makes room for rows of measures 25 page units apart, plus 50 to spare. Three top levels and two
// depth levels give 25 * max(5, 2) + 50 = 175. The row spacing must stay in step with
// draw_depth_level_measures and with the room height offset in create_view, which both count in
// steps of 25.
int measure_margin(const interior& i)
{
    const int top = static_cast<int>(get_top_levels(i).size());
    const int depth = static_cast<int>(get_depth_levels(i).size());
    return 25 * std::max(top + 2, depth) + 50;
}

// A quarter element next to a walled interior gets no views of its own. Its neighbours are looked
// up from a point 1000 inside it on each axis, and a missing neighbour counts as not walled.
// Anything other than a quarter element is always drawn.
bool needs_own_drawings(const interior& i)
{
    const auto* q = dynamic_cast<const quarter_element*>(&i);
    if (!q) {
        return true;
    }
    const auto [left, right] =
        q->find_linked_neighbours(q->get_object_space(), q->local_to_world(vector3<int>(1000, 1000, 1000)));
    return !dynamic_cast<const walled_interior*>(left) && !dynamic_cast<const walled_interior*>(right);
}

// Compares global rotations, so doors nested in turned modules are judged by how they finally
// stand. An interior at 270 with a door at 90 differs by 180: the door is reversed and counts for
// the back. Every other angle counts for the front, with one degree of tolerance around 180.
bool has_turning_doors_facing(const interior& i, bool want_front)
{
    const double own = get_global_rotation(i);
    for (const turning_door* door : collect_turning_doors_deep(const_cast<interior*>(&i))) {
        const double a = std::fmod(std::abs(own - get_global_rotation(*door)), 360.0);
        const bool reversed = std::abs(a - 180.0) < 1.0;
        if (reversed != want_front) {
            return true;
        }
    }
    return false;
}

// Counts only modules standing exactly at the depth offset, and equal depths give one level. With
// an offset of 0, depths of 6000, 3500 and 3500 give {3500, 6000}. Callers rely on the ascending
// order: the first entry is the shallowest and sets the label shift in draw_depth_level_measures.
std::vector<int> get_depth_levels(const interior& i)
{
    const auto* walled = dynamic_cast<const walled_interior*>(&i);
    const int offset = walled ? walled->get_depth_offset() : 0;
    std::vector<int> levels;
    for (const module* m : i.get_modules()) {
        if (m->get_position().z == offset) {
            add_unique(levels, m->get_depth() + offset);
        }
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

// Gathers the interiors first and then adds each one's views in the order they should appear.
// Outside construction, the first view of an ordinary interior starts a new page and scale and its
// further views follow without doing so.
std::vector<drawing_ptr> create_interior_drawings(object_space& space, const printer::dr_document_builder& builder,
                                                  bool construction)
{
    std::vector<drawing_ptr> drawings;
    std::vector<interior*> interiors;
    for (auto it = space.get_objectmap_begin(); it != space.get_objectmap_end(); ++it) {
        if (auto* i = dynamic_cast<interior*>(it->second)) {
            interiors.push_back(i);
        }
    }
    const auto add = [&drawings](const drawing_ptr& d) {
        if (d) {
            drawings.push_back(d);
        }
    };
    for (interior* i : interiors) {
        const interior_info* policy = i->get_interior_info();
        // Bookshelves are settled before needs_own_drawings is asked and take no part in the door
        // and top view rules below.
        if (dynamic_cast<const interior_sennet_info*>(policy)) {
            add(create_bookshelf_view(builder, *i, space, true, construction));
            // A bookshelf with parts turned to the back is drawn from there too.
            if (const auto* bookshelf = dynamic_cast<const interior_sennet*>(i); bookshelf && bookshelf->has_back_facing_parts()) {
                add(create_bookshelf_view(builder, *i, space, false, construction));
            }
            continue;
        }
        if (!needs_own_drawings(*i)) {
            continue;
        }
        const bool two_faced = i->is_placeable_type(5);
        // Construction views leave out the fronts layer, and each starts its own page and scale,
        // the back view included. No top view is made here.
        if (construction) {
            add(create_interior_view(builder, *i, space, false, true, true, true, true));
            if (two_faced) {
                add(create_interior_view(builder, *i, space, false, true, false, true, true));
            }
            continue;
        }
        if (dynamic_cast<const gandor_info*>(policy)) {
            add(create_interior_view(builder, *i, space, false, false, true, true, true));
            continue;
        }
        add(create_interior_view(builder, *i, space, true, false, true, true, true));
        // The same side is shown again without the fronts layer when a turning door faces it. It
        // follows the view with fronts, so it starts neither a page nor a scale.
        if (has_turning_doors_facing(*i, true)) {
            add(create_interior_view(builder, *i, space, false, false, true, false, false));
        }
        if (two_faced) {
            add(create_interior_view(builder, *i, space, true, false, false, false, false));
            if (has_turning_doors_facing(*i, false)) {
                add(create_interior_view(builder, *i, space, false, false, false, false, false));
            }
        }
        if (i->is_placeable_type(2)) {
            add(create_interior_top_view(builder, *i, space));
        }
    }
    return drawings;
}

namespace {

// The front or back view shared by the interior views and the bookshelf
// views: the interior's primitives on the layers, its remarks, the end corner
// modules and, for the interior views, the rounded elements at its ends and
// the linked objects.
struct view_options
{
    std::vector<int> layers;
    // In page units. Construction views use it for two of the four margins, the others for one.
    int margin = 0;
    int height = 0;
    // False when the interior sets its own drawing height: the top border and the room height
    // measure are then left out, as the view no longer reaches the ceiling.
    bool full_height = true;
    bool with_rounded_and_linked = true;
};

// Collects the shapes first, then adds measures and borders as overlays. The same camera serves
// the view and every remark lookup, so a remark placed from the front does not show in the back
// view.
drawing_ptr create_view(const printer::dr_document_builder& builder, interior& i, object_space& space,
                        const view_options& o, bool construction, bool front)
{
    vector3<int> min;
    vector3<int> max;
    get_interior_extent(i, min, max);
    const camera c = make_interior_camera(i, front ? 2 : 3);
    auto* view = new order_drawing();
    drawing_ptr d(view);
    // The views of one interior share their scale (the construction block fits each).
    d->set_fixed_scale(true);
    d->set_title(view_title(builder, i, front ? "GT_FRONTVIEW" : "GT_BACKVIEW"));
    d->set_camera(c);
    d->set_margins(construction ? printer::boundaries(o.margin, 75, o.margin, 90)
                                : printer::boundaries(o.margin, 75, 100, 40));
    // The layer list applies to the interior alone. The corner modules, rounded elements and
    // linked objects added below are selected by mask only.
    std::vector<primitives::basic_object*> prims = collect_layer_primitives(&i, interior_view_mask, o.layers);
    add_remark_primitives(*view, prims, &i, c);
    // Either end may be without a corner module, in which case the lookup gives null and the side
    // is skipped.
    for (int side : {0, 1}) {
        if (corner_module* m = get_end_corner_module(i, side)) {
            append_with_remarks(*view, prims, m, interior_view_mask, c);
        }
    }
    if (o.with_rounded_and_linked) {
        for (int side : {0, 1}) {
            if (quarter_element* q = find_adjacent_quarter_element(i, side)) {
                append_with_remarks(*view, prims, q, interior_view_mask, c);
            }
        }
        for (sized_object* linked : collect_linked_objects(i)) {
            append_with_remarks(*view, prims, linked, interior_view_mask, c);
        }
    }
    d->set_size(vector3<double>(max.x - min.x, o.height, max.z + 12000));
    d->set_primitives(std::move(prims));
    draw_interior_view_measures(d, i, construction, front, space);
    draw_drawing_border(d, true, true, true, o.full_height);
    if (o.full_height) {
        // Puts the room height outside the rows of top level measures. Three levels give 125, and
        // measure_margin gives at least 175 for them, so 50 page units remain beyond the line.
        const int offset = construction ? 87 : (static_cast<int>(get_top_levels(i).size()) + 2) * 25;
        draw_measure(d, 0, space.get_height(), 0, 0, offset);
    }
    return d;
}

} // namespace

drawing_ptr create_interior_view(const printer::dr_document_builder& builder, interior& i, object_space& space,
                                 bool fronts, bool construction, bool front, bool new_page, bool new_scale)
{
    view_options o;
    o.layers = {get_layer(layer_interiors)};
    if (fronts) {
        o.layers.push_back(get_layer(layer_fronts));
    }
    o.margin = construction ? 150 : measure_margin(i);
    const int drawn = i.get_drawing_height();
    // A drawing height of -1 means the interior sets none, and the view takes the full room
    // height.
    o.full_height = drawn == -1;
    o.height = o.full_height ? space.get_height() : drawn;
    drawing_ptr d = create_view(builder, i, space, o, construction, front);
    d->set_starts_new_page(new_page);
    d->set_starts_new_scale(new_scale);
    return d;
}

// Always spans the full room height, and leaves the page and scale starts as the drawing has them
// by default. The colour labels come after the shared view is built, because they are overlays on
// it.
drawing_ptr create_bookshelf_view(const printer::dr_document_builder& builder, interior& i, object_space& space,
                                  bool front, bool construction)
{
    view_options o;
    o.layers = {get_layer(layer_interiors)};
    o.margin = construction ? 137 : measure_margin(i);
    o.height = space.get_height();
    o.with_rounded_and_linked = false;
    drawing_ptr d = create_view(builder, i, space, o, construction, front);
    if (d) {
        draw_bookshelf_color_labels(d, i, front);
    }
    return d;
}

namespace {

// Gives an empty code for a null object or one without a colour; add_bookshelf_label then draws
// nothing.
std::string color_code_of(const object* o)
{
    const refcount_ptr<object_color> c = o ? o->get_color() : refcount_ptr<object_color>();
    return c ? c->get_color_code() : std::string();
}

// The anchor is given in the part's own frame, and at_page moves the text from there in page
// units.
void add_bookshelf_label(const drawing_ptr& d, const interior& i, bool front, const object& part,
                         const vector3<int>& anchor, const char* key, const std::string& code,
                         const vector3<int>& at_page, printer::text_layout vertical)
{
    if (code.empty()) {
        return;
    }
    vector3<int> p = transform_coords(anchor, &part, &i);
    if (!front) {
        // Seen from the back, left and right change places. In an interior 8000 wide, a point at x
        // = 3000 is drawn at 5000.
        p.x = i.get_width() - p.x;
    }
    auto* l = new printer::overlays::label();
    refcount_ptr<printer::overlays::basic> held(l);
    l->set_src_and_position(source(p.x, p.y), page(at_page.x, at_page.y));
    l->set_alignment(printer::ta_right_justify, vertical);
    l->set_text(tr(key) + ": " + code);
    d->add_overlay(held);
}

} // namespace

// Each view labels only the parts whose own rotation is exactly 0 (front) or 180 (back). A part at
// another angle gets a label in neither view.
void draw_bookshelf_color_labels(const drawing_ptr& d, const interior& i, bool front)
{
    const double facing = front ? 0.0 : 180.0;
    auto* root = const_cast<interior*>(&i);
    for (const backpanel_sennet* b : find_descendants<backpanel_sennet>(root)) {
        if (b->get_rotation() != facing) {
            continue;
        }
        const vector3<int> anchor(b->get_width(), b->get_height(), b->get_depth() / 2);
        const glass_panel_sennet* g1 = b->get_glass_panel_1();
        const glass_panel_sennet* g2 = b->get_glass_panel_2();
        // A glass panel's colour takes precedence over that of the back panel carrying it. The
        // cast gives both branches of the conditional one pointer type, which it needs to compile.
        add_bookshelf_label(d, i, front, *b, anchor, "UIGEN_BACKSIDE_ABRV", color_code_of(g2 ? g2 : static_cast<const object*>(b)),
                            {-20, 5, 0}, printer::tl_top);
        // Shares the anchor of the label above; the page offsets of 5 and 30 keep the two texts
        // apart.
        add_bookshelf_label(d, i, front, *b, anchor, "UIGEN_FRONTSIDE_ABRV", color_code_of(g1 ? g1 : static_cast<const object*>(b)),
                            {-20, 30, 0}, printer::tl_top);
    }
    for (const glass_panel_sennet* g : find_descendants<glass_panel_sennet>(root)) {
        if (g->get_type() == 1 && g->get_rotation() == facing) {
            add_bookshelf_label(d, i, front, *g, vector3<int>(g->get_width(), g->get_height(), g->get_depth() / 2),
                                "PRN_GLASS_SHELF_ABRV", color_code_of(g), {-20, -50, 0}, printer::tl_bottom);
        }
    }
    for (const glass_door_sennet* door : find_descendants<glass_door_sennet>(root)) {
        if (door->get_rotation() == facing) {
            // Anchored at the door's lower edge, unlike the panels, which are labelled at their
            // upper edge.
            add_bookshelf_label(d, i, front, *door, vector3<int>(door->get_width(), 0, door->get_depth() / 2),
                                "PRN_DOOR_ABRV", color_code_of(door), {-20, -5, 0}, printer::tl_bottom);
        }
    }
}

// Draws one dimension line per depth level, each 25 page units further left than the one before,
// so the deepest level ends up outermost.
void draw_depth_level_measures(const drawing_ptr& d, const interior& i)
{
    const std::vector<module*> modules = i.get_modules();
    const bool any_back_panel =
        std::any_of(modules.begin(), modules.end(), [](const module* m) { return m->has_back_panel(); });
    const std::vector<int> levels = get_depth_levels(i);
    const interior_info* p = i.get_interior_info();
    // When even the shallowest level reaches 2500 (250 mm), all labels and the starts of their
    // lines move by 60 page units. The shift is shared so that the labels stay in one row.
    const int e = !levels.empty() && levels.front() >= 2500 ? 60 : 0;
    for (std::size_t k = 1; k <= levels.size(); ++k) {
        int depth = levels[k - 1];
        // One module with a back panel is enough to shorten every level. A level of 3500 with a
        // back-panel space of 200 is drawn at 3300 and labelled "330".
        if (any_back_panel && p && !p->depth_excludes_backpanel()) {
            depth -= policy_backpanel_space(p);
        }
        // The line's size rule is a rule for the room's free bounds, no
        // length: the lines end at the level itself (D-1580).
        const int z = depth;
        const int x = -25 * static_cast<int>(k);
        auto* l = new printer::overlays::label();
        refcount_ptr<printer::overlays::basic> held(l);
        l->set_src_and_position(source(0, 0), page(x, e - 20));
        l->set_alignment(printer::ta_right_justify, printer::tl_center);
        l->set_rotation(90);
        l->set_text(millimetre_text(depth));
        d->add_overlay(held);
        add_line_overlay(d, source(0, z), page(-10, 0), source(0, z), page(x - 10, 0));
        // A level of 1500 or less is too short for a line beside its label, so it gets only a
        // stroke of 10 page units at its end.
        if (z > 1500) {
            add_line_overlay(d, source(0, 0), page(x, e + 40), source(0, z), page(x, 10));
        } else {
            add_line_overlay(d, source(0, z), page(x, 0), source(0, z), page(x, 10));
        }
        add_line_overlay(d, source(0, 0), page(x, e - 30), source(0, 0), page(x, e - 60));
    }
}

// Draws the shapes first and then the measures. The left end has to be settled before anything on
// the right is measured, because offs moves the later measures so that they count from the left
// end of the whole run.
drawing_ptr create_interior_top_view(const printer::dr_document_builder& builder, interior& i,
                                     object_space& space)
{
    const int margin = measure_margin(i);
    vector3<int> min;
    vector3<int> max;
    get_interior_extent(i, min, max);
    const std::vector<sized_object*> linked = collect_linked_objects(i);
    const camera c = make_interior_camera(i, 4);
    auto* view = new order_drawing();
    drawing_ptr d(view);
    d->set_fixed_scale(true);
    d->set_title(view_title(builder, i, "GT_TOPVIEW"));
    d->set_camera(c);
    d->set_margins(printer::boundaries(margin, 150, 100, 0));
    // Looked up once and used twice, for the shapes and again for the measures below. Each may be
    // null.
    corner_module* left_corner = get_end_corner_module(i, 0);
    corner_module* right_corner = get_end_corner_module(i, 1);
    quarter_element* left_element = find_adjacent_quarter_element(i, 0);
    quarter_element* right_element = find_adjacent_quarter_element(i, 1);
    std::vector<primitives::basic_object*> prims;
    append_with_remarks(*view, prims, &i, 86, c);
    for (corner_module* m : {left_corner, right_corner}) {
        if (m) {
            append_with_remarks(*view, prims, m, 86, c);
        }
    }
    for (quarter_element* q : {left_element, right_element}) {
        if (q) {
            append_with_remarks(*view, prims, q, 70, c);
        }
    }
    for (sized_object* o : linked) {
        append_with_remarks(*view, prims, o, 86, c);
    }
    d->set_primitives(std::move(prims));
    // The drawn depth is fixed at 11000 (1.1 m), whatever the depth of the interior; only the
    // width follows the extent.
    d->set_size(vector3<double>(max.x - min.x, 11000, space.get_height() + 2000));
    d->set_src_y_up(false);
    draw_drawing_border(d, true, true, true, false);
    draw_depth_level_measures(d, i);
    d->set_starts_new_page(false);
    d->set_starts_new_scale(false);

    // xs and xe are the ends of the whole run in the interior's frame, and offs is -xs. For an
    // interior 12000 wide with a left corner module starting at x = -9000, xs is -9000, offs is
    // 9000 and the total width becomes 21000.
    int xs = 0;
    int xe = i.get_width();
    int offs = 0;
    if (corner_module* l = left_corner) {
        // Prefers the sub-shelf that the corner type selects and falls back to the continuous
        // shelf. The right corner makes the opposite choice, testing for type 0 instead of 1.
        int a = first_sub_shelf_width(*l, l->get_corner_type() == 1);
        if (a == 0) {
            const corner_shelf_continous* s = first_continuous_shelf(*l);
            a = s ? s->get_width() : 0;
        }
        xs = x_in(l, vector3<int>(0, 0, 0), i);
        offs = -xs;
        // Starts at the width less a, so that the measure ends at the module's far edge: a width
        // of 9000 and a shelf of 5000 give a measure from 4000 to 9000.
        draw_measure(d, 4, a, l->get_width() - a, 0, 50);
        const interior_info* p = l->get_interior_info();
        const int dl = l->get_left_depth();
        const int dr = l->get_right_depth();
        const int b = policy_backpanel_space(p);
        const int shift = policy_shift_backpanel(p);
        const int f = policy_front_inset(p);
        draw_part_measure(d, 4, b + dl, b, l->get_width() - dl, dr - f - shift);
        draw_part_measure(d, 0, b, b + dr, l->get_width() - dr, dl - f - shift);
    }
    if (right_corner) {
        // On the right the module's origin is taken as the outer end of the run; its opposite
        // corner, from get_size, is where its own measure starts further down.
        xe = x_in(right_corner, vector3<int>(0, 0, 0), i);
    }
    if (quarter_element* q = left_element) {
        const vector3<int> v = q->get_inset();
        // The left element's depth, not its width, runs along the interior, so the far end of its
        // depth gives the outer end of the run. This replaces whatever a left corner module has
        // set.
        xs = x_in(q, vector3<int>(0, 0, q->get_depth()), i);
        offs = -xs;
        draw_measure(d, 4, q->get_depth() - v.z, 0, 0, 50);
        draw_part_measure(d, 4, q->get_depth() - v.z - 2000, v.z, 2000, q->get_width() - v.x);
    }
    if (quarter_element* q = right_element) {
        const vector3<int> v = q->get_inset();
        xe = x_in(q, vector3<int>(q->get_width(), 0, 0), i);
        // offs is added inside the element's own frame before the conversion, so s already counts
        // from the left end of the run.
        const int s = x_in(q, vector3<int>(offs, 0, 0), i) + v.x;
        draw_measure(d, 4, q->get_width() - v.x, s, 0, 50);
        // The inset is in s already; the left element's measure takes it once too.
        draw_part_measure(d, 4, s, v.z, 2000, q->get_depth() - v.z);
    }
    // Taken only now, since corner modules and rounded elements on both sides can still move the
    // ends above.
    const int w = xe - xs;
    const auto [left, right] = get_wall_distances(space, i);
    // -1 means there is no distance to show; a distance of 0 is still labelled. The left label
    // fills the 100 page units before the run and the right one starts at its end.
    if (left != -1) {
        draw_span_label(d, millimetre_text(left), 0, -100, 100, 100);
    }
    if (right != -1) {
        draw_span_label(d, millimetre_text(right), w, 0, 100, 100);
    }
    // The total lies at offset 100, outside the single widths at 50.
    draw_measure(d, 4, w, 0, 0, 100);
    for (int index = 0; index < i.get_module_count(); ++index) {
        module* m = i.get_module(index);
        auto* walled = dynamic_cast<walled_module*>(m);
        // A walled module is measured between its walls, any other by its full width. Only walled
        // modules also get the inner width and depth measure below.
        const int width = walled ? walled->get_internal_width() : m->get_width();
        draw_measure(d, 4, width, x_in(m, vector3<int>(offs, 0, 0), i), 0, 50);
        if (!walled) {
            continue;
        }
        const interior_info* p = m->get_interior_info();
        // Works out the usable depth. A module 6000 deep with a front inset of 200 and a
        // back-panel space of 100 comes to 5700, provided it has a back panel and its policy
        // counts the panel as part of the depth.
        int depth = m->get_depth() - policy_front_inset(p);
        if (p && !p->depth_excludes_backpanel() && m->has_back_panel()) {
            depth -= m->get_backpanel_space();
        }
        if (p && p->reduces_placing_depth()) {
            depth += p->get_depth_reduction(&i);
        }
        const bool shift_includes = p && p->shift_depth_includes_backpanel();
        // The measure starts behind the back-panel space, unless the policy's shift depth already
        // includes that space; then it starts at 0.
        const vector3<int> q =
            transform_coords(vector3<int>(offs, 0, shift_includes ? 0 : policy_backpanel_space(p)), m, &i);
        draw_part_measure(d, 4, q.x, q.z, width, depth);
    }
    if (corner_module* r = right_corner) {
        int a = first_sub_shelf_width(*r, r->get_corner_type() == 0);
        if (a == 0) {
            const corner_shelf_continous* s = first_continuous_shelf(*r);
            // The right corner falls back to the continuous shelf's depth where the left one takes
            // its width.
            a = s ? s->get_depth() : 0;
        }
        // get_size names the corner opposite the module's origin, which gives the inner end of the
        // right corner module, counted from the left end of the run.
        const int s = offs + x_in(r, r->get_size(), i);
        draw_measure(d, 4, a, s, 0, 50);
        const interior_info* p = r->get_interior_info();
        const int dl = r->get_left_depth();
        const int dr = r->get_right_depth();
        const int b = policy_backpanel_space(p);
        const int shift = policy_shift_backpanel(p);
        const int f = policy_front_inset(p);
        draw_part_measure(d, 4, s, b, a, dl - f - shift);
        draw_part_measure(d, 1, r->get_depth() + s - dr + f, b + dl, r->get_width() - dl, dr - f - shift);
    }
    return d;
}

} // namespace zel::drawings
