// Which published primitive a view shows: the one rule behind
// zel::object::get_primitives (docs/view-filters.md has the table).
//
// Category bits of a primitive: 2 every view, 4 drawing lines (plan and
// front: error outlines, swatches), 8 3D views, 16 top (plan) view, 32 front
// view, 0x10000 picking only. View masks: 2 perspective, 22 plan, 38 front,
// 10 3D window, 6 other 2D drawings, 0xFFFF everything; picking adds 0x10000.
#pragma once

namespace zel {

inline constexpr unsigned CATEGORY_ALL_VIEWS = 2;
inline constexpr unsigned CATEGORY_LINES = 4;
inline constexpr unsigned CATEGORY_3D = 8;
inline constexpr unsigned CATEGORY_TOP = 16;
inline constexpr unsigned CATEGORY_FRONT = 32;
inline constexpr unsigned CATEGORY_PICK_ONLY = 0x10000;

// 1. A picking-only primitive needs the picking bit in the mask.
// 2. A category without any of the view bits 4, 8, 16, 32 is shown in every
//    view when it has bit 2.
// 3. Otherwise it is shown when it shares a view bit with the mask, where a
//    mask without any of 8, 16, 32 (the perspective view) counts as a 3D view.
constexpr bool category_in_view(unsigned category, unsigned mask)
{
    constexpr unsigned view_bits = CATEGORY_LINES | CATEGORY_3D | CATEGORY_TOP | CATEGORY_FRONT;
    constexpr unsigned camera_bits = CATEGORY_3D | CATEGORY_TOP | CATEGORY_FRONT;
    if ((category & CATEGORY_PICK_ONLY) != 0 && (mask & CATEGORY_PICK_ONLY) == 0) {
        return false;
    }
    const unsigned category_views = category & view_bits;
    if (category_views == 0) {
        return (category & mask & CATEGORY_ALL_VIEWS) != 0;
    }
    unsigned mask_views = mask & view_bits;
    if ((mask & camera_bits) == 0) {
        mask_views |= CATEGORY_3D;
    }
    return (category_views & mask_views) != 0;
}

} // namespace zel
