// The measures and segment texts of a door system's front view.
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/drawings/door_system_drawings.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/frames.h"
#include "modelbase/printer/overlays.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

namespace zel::drawings {

namespace {

// Every segment below the object, in pre-order.
void collect_segments_below(const object* o, std::vector<const doors::segment*>& found)
{
    for (const object* child : o->get_child_objects()) {
        if (const auto* s = dynamic_cast<const doors::segment*>(child)) {
            found.push_back(s);
        }
        // The descent goes on below a segment as well, so segments nested in other segments are
        // found, after the one that holds them.
        collect_segments_below(child, found);
    }
}

// A null filling gives an empty list, so the loops over front, back and mid fillings need no test
// of their own.
std::vector<const doors::segment*> segments_of(const doors::segmented_filling* f)
{
    std::vector<const doors::segment*> found;
    if (f) {
        collect_segments_below(f, found);
    }
    return found;
}

// No colour gives an empty code, which the callers take as the sign to leave the label out.
std::string code_of(const refcount_ptr<object_color>& c)
{
    return c ? c->get_color_code() : std::string();
}

void add_code_label(const drawing_ptr& d, const vector3<int>& anchor, const printer::coordinate& offset,
                    const std::string& text)
{
    auto* l = new printer::overlays::label();
    refcount_ptr<printer::overlays::basic> held(l);
    // The anchor moves with the drawing's scale while the offset is in page units, so the text
    // keeps its distance from the segment at any scale.
    l->set_src_and_position(source(anchor.x, anchor.y), offset);
    l->set_alignment(printer::ta_right_justify, printer::tl_bottom);
    l->set_text(text);
    d->add_overlay(held);
}

} // namespace

const doors::segmented_filling* find_tarvel_mid_filling(const doors::tarvel::door& d)
{
    // The doors:: qualifier picks the function that takes a pointer; this one just passes the door
    // on.
    return doors::find_tarvel_mid_filling(&d);
}

void draw_door_system_measures(const drawing_ptr& d, const doors::system& s, int extra_left, int extra_right)
{
    const doors::frame* f = s.get_inner_system() ? s.get_inner_system()->get_frame() : nullptr;
    // Without a frame neither the measures nor the segments' colour codes are drawn.
    if (!f) {
        return;
    }
    const slope& sl = f->get_slope(0);
    const slope& sr = f->get_slope(1);
    // Width of the whole view including both side extensions, since source x = 0 is the outer edge
    // of the left one.
    const int w = s.get_width() + extra_left + extra_right;
    const int hs = s.get_height();
    const int hf = f->get_height();
    // The extension is added to the slope's run because the measures along the top start at the
    // outer edge of the view.
    const int run_left = sl.get_dx() + extra_left;
    const int run_right = sr.get_dx() + extra_right;
    const object_space* space = s.get_object_space();
    draw_measure(d, 0, space ? space->get_height() : 0, 0, 0, 100);
    // The straight part of the left side, with the sloped part stacked on it: hf = 25000 and dy =
    // 5000 give 20000 from 0, then 5000 from 20000.
    draw_measure(d, 0, hf - sl.get_dy(), 0, 0, 50);
    if (sl.is_sloped()) {
        draw_measure(d, 0, sl.get_dy(), hf - sl.get_dy(), 0, 50);
        draw_measure(d, 4, run_left, 0, hs, 50);
    }
    // A side without a slope counts 0 here, so the straight measure also covers that side's
    // extension. With w = 20800, a left run of 3200 and no right slope it is 17600 long and starts
    // at 3200.
    const int a = sl.is_sloped() ? run_left : 0;
    const int b = sr.is_sloped() ? run_right : 0;
    draw_measure(d, 4, w - a - b, a, hs, 50);
    draw_measure(d, 1, hf - sr.get_dy(), 0, w, 50);
    if (sr.is_sloped()) {
        draw_measure(d, 1, sr.get_dy(), hf - sr.get_dy(), w, 50);
        draw_measure(d, 4, run_right, w - run_right, hs, 50);
    }

    for (const doors::door* door : get_system_doors(s)) {
        const doors::segmented_filling* front = nullptr;
        const doors::segmented_filling* back = nullptr;
        // In a double filling index false is the front and true the back. Any other filling is
        // taken as the front, and back stays null.
        if (const auto* both = dynamic_cast<const doors::double_filling*>(door->get_filling())) {
            front = dynamic_cast<const doors::segmented_filling*>(both->get_filling(false));
            back = dynamic_cast<const doors::segmented_filling*>(both->get_filling(true));
        } else {
            front = dynamic_cast<const doors::segmented_filling*>(door->get_filling());
        }
        // Keeps the x of the front label written last, for the mid filling's labels below; it
        // stays 0 when the door has no front segments.
        int last_front_x = 0;
        for (const doors::segment* seg : segments_of(front)) {
            const vector3<int> anchor = transform_coords(
                vector3<int>(seg->get_width() + extra_left, 0, seg->get_depth() / 2), seg, &s);
            last_front_x = anchor.x;
            const refcount_ptr<object_color> colour = seg->get_color();
            std::string text = code_of(colour);
            bool two_coloured = false;
            const refcount_ptr<object_color> centre = seg->get_center_color();
            // The centre colour is compared by object and not by code, so it is named just when it
            // is a different colour object. The text then reads border code, plus sign, centre
            // code, and is given a larger offset.
            if (seg->get_flag("FLAG_SEGPAT_SUNKEN_BORDERS") && centre && centre.get() != colour.get()) {
                text += "+" + centre->get_color_code();
                two_coloured = true;
            }
            if (!text.empty()) {
                add_code_label(d, anchor, page(two_coloured ? -40 : -20, -5),
                               tr("UIGEN_FRONTSIDE_ABRV") + ": " + text);
            }
            const std::string back_code = code_of(seg->get_back_color());
            // The segment's own back colour counts only when the door has no back filling.
            // Otherwise the loop below labels the back, at the same page offset.
            if (!back && !back_code.empty()) {
                add_code_label(d, anchor, page(-20, -30), tr("UIGEN_BACKSIDE_ABRV") + ": " + back_code);
            }
            // The arrow shows the direction of the material, so it is left out for colours without
            // a texture.
            if (colour && colour->get_texture_params().texture_id > 0) {
                const vector3<int> at =
                    transform_coords(vector3<int>(extra_left, 0, seg->get_depth() / 2), seg, &s);
                // The two flags cancel each other out: a horizontal front with a rotated structure
                // gets the upright arrow, and so does an upright front with an unrotated one.
                const bool horizontal = seg->is_horizontal_front() != colour->structure_rotated();
                if (horizontal) {
                    draw_arrow(d, source(at.x, at.y), page(10, -25), arrow_right, 20, 3);
                } else {
                    draw_arrow(d, source(at.x, at.y), page(20, -15), arrow_up, 20, 3);
                }
            }
        }
        for (const doors::segment* seg : segments_of(back)) {
            // Anchored at the segment's own x origin, whereas the front labels above use its full
            // width.
            const vector3<int> anchor =
                transform_coords(vector3<int>(extra_left, 0, seg->get_depth() / 2), seg, &s);
            const std::string code = code_of(seg->get_color());
            if (!code.empty()) {
                add_code_label(d, anchor, page(-20, -30), tr("UIGEN_BACKSIDE_ABRV") + ": " + code);
            }
        }
        if (const auto* tarvel_door = dynamic_cast<const doors::tarvel::door*>(door)) {
            for (const doors::segment* seg : segments_of(find_tarvel_mid_filling(*tarvel_door))) {
                vector3<int> anchor = transform_coords(
                    vector3<int>(seg->get_width() + extra_left, 0, seg->get_depth() / 2), seg, &s);
                // Only the height comes from the mid segment; x is taken from the last front
                // segment so that the label lines up with the front labels.
                anchor.x = last_front_x;
                const std::string code = code_of(seg->get_color());
                // Segments that are not listed get no label even when they have a colour.
                if (!code.empty() && seg->is_listed()) {
                    add_code_label(d, anchor, page(-20, -30), tr("UIGEN_MIDFILLING_ABRV") + ": " + code);
                }
            }
        }
    }
}

} // namespace zel::drawings
