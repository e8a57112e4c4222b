// The views of the interiors in the order drawings: which views each
// interior gets (front and back, with and without its fronts, the top view,
// the bookshelf views of the Sennet line), the views themselves and the
// measures on them. Drawing coordinates are the interior's frame in 0.1 mm
// (x along its width, shifted so that a corner part at its left end starts at
// 0; y its height in the front and back views, its depth from the back in the
// top view); offsets are page units.
#pragma once

#include "catalogue/drawings/drawing_overlays.h"

#include <vector>

namespace printer {
class dr_document_builder;
}

namespace zel {
class interior;
class object_space;
class quarter_element_module;
} // namespace zel

namespace zel::drawings {

// The selection mask of the front and back views.
inline constexpr unsigned interior_view_mask = 102;

// Every interior of the space in object-map order, with its views in order:
// construction mode gives the front and (for a type-5 interior) the back view
// without fronts, each on a new page; normal mode gives the views of the
// view table, the first of an interior on a new page and scale.
std::vector<drawing_ptr> create_interior_drawings(object_space& space, const printer::dr_document_builder& builder,
                                                  bool construction);

// False only for a rounded corner element standing against a walled
// interior, which that interior's views show.
bool needs_own_drawings(const interior& i);

// Whether a turning door of the interior faces the front (want_front) or is
// turned by 180 degrees (within one degree) to face the back.
bool has_turning_doors_facing(const interior& i, bool want_front);

// The module depths (plus the walled interior's depth offset) of the modules
// standing at that offset, each once, ascending.
std::vector<int> get_depth_levels(const interior& i);

// The left margin that leaves room for the stacked measures: 25 page units a
// measure, for the top levels plus two or the depth levels, whichever more, plus 50.
int measure_margin(const interior& i);

drawing_ptr create_interior_view(const printer::dr_document_builder& builder, interior& i, object_space& space,
                                 bool fronts, bool construction, bool front, bool new_page, bool new_scale);
drawing_ptr create_bookshelf_view(const printer::dr_document_builder& builder, interior& i, object_space& space,
                                  bool front, bool construction);
drawing_ptr create_interior_top_view(const printer::dr_document_builder& builder, interior& i,
                                     object_space& space);
// The colour codes of a Sennet bookshelf's back panels (both faces, a
// face's glass panel when it has one), lying glass panels and glass doors
// that face the view, next to each part; mirrored in the back view. A part
// without a colour code gets no label.
void draw_bookshelf_color_labels(const drawing_ptr& d, const interior& i, bool front);

// The depth-level column left of a top view, one vertical measure a level, 25 page units apart.
void draw_depth_level_measures(const drawing_ptr& d, const interior& i);

// The order view's level measures, or the construction view's free heights,
// shelf heights, widths and wall distances.
void draw_interior_view_measures(const drawing_ptr& d, interior& i, bool construction, bool front,
                                 const object_space& space);
// The free heights between the rounded shelves of the element's module and
// its width (along the interior) or depth; appends the shelf tops to tops.
void draw_quarter_element_measures(const drawing_ptr& d, const interior& i, const quarter_element_module& qm,
                                   bool along, int offs, std::vector<int>& tops);

} // namespace zel::drawings
