// What the parts list of the order system and the production features of
// board parts say about a colour: its decor type and the order system's colour
// number; and the object flags with which catalogue objects mark a pending
// colour decision and the additions and deletions they make themselves.
#pragma once

#include "util/refcount_ptr.h"

#include <string>
#include <utility>

namespace zel {
class object_color;
}

// The flag names (set, tested and removed with the objects' flag operations).
// A part read without a colour takes its parent's colour when its
// dependencies are next computed.
inline constexpr const char* FLAG_REDETERMINE_COLOR = "FLAG_REDETERMINE_COLOR";
// A door is receiving a copy of a linked grip and must not pass it on.
inline constexpr const char* FLAG_PASSIVE_ADD = "FLAG_PASSIVE_ADD";
// A module deletes this separation itself while merging.
inline constexpr const char* FLAG_PASSIVE_DELETE = "FLAG_PASSIVE_DELETE";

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
