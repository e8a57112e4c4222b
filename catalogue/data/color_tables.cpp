// The catalogue's colour side tables and the release of its colours.
#include "catalogue/data/color_tables.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/ui/color_pictures.h"

// Keeps the colour tables that the rest of the catalogue shares and undoes the catalogue's
// registrations. The release walks the ids recorded in catalogue_colours, so an id missing from
// that record stays in the shared repositories.
std::map<std::string, std::map<std::string, int>> alt_color_thickness;
std::map<std::string, std::string> color_combinations;
std::map<std::string, std::string> default_color_combinations;
std::vector<std::string> free_combine_color_groups;
std::map<std::string, std::string> ss_color_combinations;
std::map<std::string, std::string> ss_color_combinations_reverse;

// The reverse table is keyed by the counterpart, so finding the key is enough; count, unlike
// operator[], adds no entry for an unknown id.
bool is_ss_combination_color(const std::string& color_id)
{
    return ss_color_combinations_reverse.count(color_id) != 0;
}
std::map<std::string, int> qtx_color_codes;
std::size_t color_group_removal_rows = 0;
std::map<std::string, unsigned> colour_texture_cache;
catalogue_colour_registrations catalogue_colours;

void release_catalogue_colours()
{
    for (const std::string& id : catalogue_colours.colors) {
        zel::get_color_repos().erase(id);
        zel::forget_bitmap(id);
    }
    for (const std::string& id : catalogue_colours.groups) {
        zel::get_color_group_repos().erase(id);
    }
    for (const std::string& id : catalogue_colours.ui_groups) {
        zel::get_ui_color_group_repos().erase(id);
    }
    for (const std::string& key : catalogue_colours.default_keys) {
        zel::remove_default_color(key);
    }
    // Emptied only after the four loops have used it; a second call then finds no ids to erase.
    catalogue_colours = catalogue_colour_registrations{};
    alt_color_thickness.clear();
    color_combinations.clear();
    default_color_combinations.clear();
    free_combine_color_groups.clear();
    ss_color_combinations.clear();
    ss_color_combinations_reverse.clear();
    qtx_color_codes.clear();
    color_group_removal_rows = 0;
    // The texture cache is not cleared above because this call still needs its entries to hand the
    // textures back.
    release_catalogue_textures();
}
