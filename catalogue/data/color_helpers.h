// What the parts list of the order system and the production features of
// board parts say about a colour: its decor type and the order system's colour
// number. (The object flags that go with colour decisions are in
// catalogue/base/flag_names.h.)
#pragma once

#include "util/refcount_ptr.h"

#include <string>
#include <utility>

namespace zel {
class object_color;
class qtx_field;
}

// The decor type: the first of the groups "MELAMINE_UNI" (1, "Melamine Uni"),
// "MELAMINE_DECOR" (2, "Melamine Decor"), "ZOOM_UNI" (39, "Zoom Uni"),
// "ZOOM_DECOR" (40, "Zoom Decor"), "GELAKT_GLAS_ALL", "GELAKT_GLAS_EXTRA_ALL"
// and "GELAKT_GLAS_SATIMAT_EXTRA_ALL" (3, "Gelakt glas") that holds the colour;
// (-1, "Onbekend interieur kleur type") when none does, (-1, "Geen geldig
// kleurobject") for no colour. The groups are looked up at every call.
std::pair<int, std::string> get_qtx_color_type(refcount_ptr<zel::object_color> color);

// The order system's number of the colour's code with the code itself;
// (-1, "Geen QTX code gevonden voor kleur: <code>/<id>") for a code without a
// number, (-1, "Geen geldig kleurobject") for no colour.
std::pair<int, std::string> get_qtx_color_code(refcount_ptr<zel::object_color> color);

// The QTX colour type into a record's material field, the colour code into
// its decor field (the two answers above, value and text).
void set_qtx_color_features(const refcount_ptr<zel::object_color>& color, zel::qtx_field& material,
                            zel::qtx_field& decor);
