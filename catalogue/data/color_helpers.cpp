// The QTX decor type and colour number of a colour.
#include "catalogue/data/color_helpers.h"

#include "catalogue/base/qtx_records.h"
#include "catalogue/data/color_tables.h"
#include "modelbase/colors/color_repository.h"

namespace {

const char* const no_colour_text = "Geen geldig kleurobject";

struct decor_type
{
    const char* group;
    int code;
    const char* name;
};

constexpr decor_type decor_types[] = {
    {"MELAMINE_UNI", 1, "Melamine Uni"},
    {"MELAMINE_DECOR", 2, "Melamine Decor"},
    {"ZOOM_UNI", 39, "Zoom Uni"},
    {"ZOOM_DECOR", 40, "Zoom Decor"},
    {"GELAKT_GLAS_ALL", 3, "Gelakt glas"},
    {"GELAKT_GLAS_EXTRA_ALL", 3, "Gelakt glas"},
    {"GELAKT_GLAS_SATIMAT_EXTRA_ALL", 3, "Gelakt glas"},
};

} // namespace

std::pair<int, std::string> get_qtx_color_type(refcount_ptr<zel::object_color> color)
{
    if (!color) {
        return {-1, no_colour_text};
    }
    // Looked up at every call: a call before the catalogue is loaded, or after
    // it was loaded again, never leaves a stale or missing group behind.
    for (const decor_type& type : decor_types) {
        refcount_ptr<zel::color_group> group = zel::find_color_group(type.group);
        if (group && group->contains_color(color)) {
            return {type.code, type.name};
        }
    }
    return {-1, "Onbekend interieur kleur type"};
}

std::pair<int, std::string> get_qtx_color_code(refcount_ptr<zel::object_color> color)
{
    if (!color) {
        return {-1, no_colour_text};
    }
    auto found = qtx_color_codes.find(color->get_color_code());
    if (found != qtx_color_codes.end()) {
        return {found->second, color->get_color_code()};
    }
    return {-1, "Geen QTX code gevonden voor kleur: " + color->get_color_code() + "/" + color->get_id()};
}

void set_qtx_color_features(const refcount_ptr<zel::object_color>& color, zel::qtx_field& material,
                            zel::qtx_field& decor)
{
    const auto [type, type_text] = get_qtx_color_type(color);
    material.set_value_and_text(type, type_text);
    const auto [code, code_text] = get_qtx_color_code(color);
    decor.set_value_and_text(code, code_text);
}
