// The colour load of the catalogue in its fourteen blocks: colours with their
// pictures, markers and textures, colour groups with their colours and nested
// groups, the colour lists of the frames, default colours and the side tables.
#include "catalogue/data/catalogue_colors.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/data/db_collection.h"
#include "graphics/texture_manager.h"
#include "graphics/tga.h"
#include "modelbase/colors/color_loading.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/ui/color_pictures.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/stored_rows.h"
#include "util/paths.h"
#include "util/zel_exception.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

using platform::db::stored_rows;

// The colour load's tables, in the order it reads them.
constexpr TdmQuorvane::command colour_tables[] = {
    TdmQuorvane::qColors,          TdmQuorvane::qColorGroups,     TdmQuorvane::qColGrpColors,
    TdmQuorvane::qColGrpGroups,    TdmQuorvane::qUIColorGroups,   TdmQuorvane::qUIColGrpGroups,
    TdmQuorvane::qDefColors,       TdmQuorvane::qAltColThickness, TdmQuorvane::qColCombinations,
    TdmQuorvane::qFreeCombGrps,    TdmQuorvane::qTexturedColor,   TdmQuorvane::qColGrpColorRems,
    TdmQuorvane::qQTXColorCodes,
};

// The table's rows: those read ahead, or else read here, where a statement
// that cannot be prepared is logged and thrown, and a failure while stepping
// is thrown after the rows before it have been loaded.
stored_rows rows_of(TdmQuorvane& data, TdmQuorvane::command table, TdmQuorvane::colour_rows& ahead)
{
    std::optional<stored_rows>& read = ahead.tables[table];
    if (read) {
        stored_rows rows = std::move(*read);
        read.reset();
        return rows;
    }
    return stored_rows::read(data.run(table));
}

// Picture and markers of a new colour (step 3), drawn when a colour list
// first shows the picture; its file is looked up in the folder (without
// regard to letter case) then too. Only the picture suffers from a failure
// then; the colour is registered all the same.
void draw_colour_picture(const zel::object_color& color, const fs::path& image_folder)
{
    const std::string name = color.get_img_filename();
    const bool is_new = color.is_new();
    const bool endoflife = color.is_endoflife();
    const bool manufacturer_only = color.is_manufacturer_only();
    zel::defer_bitmap(color.get_id(), [image_folder, name, is_new, endoflife,
                                       manufacturer_only](zel::color_picture& picture) {
        try {
            std::error_code ec;
            const fs::path file = name.empty() ? fs::path() : util::resolve_or_join(image_folder, name);
            if (!file.empty() && fs::is_regular_file(file, ec)) {
                picture.load_from_file(file.string());
            }
            picture.draw_markers(is_new, endoflife, manufacturer_only);
        } catch (const zel_exception& e) {
            log_error(std::string("Error loading color repository, exception: ") + e.what());
        }
    });
}

// Block 2: one colour per row.
void read_catalogue_colors(stored_rows& rows, const fs::path& image_folder,
                           zel::color_load_progress& at)
{
    const fs::path textures = image_folder / "textures";
    while (rows.next()) {
        ++at.rows;
        at.step = 1;
        const platform::db::stored_row row = rows.current();
        const std::string id = row.get_text("ColorID");
        const bool expired = row.get_bool("Expired");
        const bool endoflife = row.get_bool("EndOfLife");
        const bool manufacturer_only = row.get_bool("ManufacturerOnly");
        const bool structure_rotated = row.get_bool("StructureRotated");
        const bool is_new = row.get_bool("New");
        const int red = row.get_int("Red"), green = row.get_int("Green"), blue = row.get_int("Blue");
        const int alpha = row.get_int("Alpha");
        const double reflection = row.get_double("Reflection");
        const auto shininess = static_cast<float>(row.get_double("Shininess"));
        const std::string code = row.get_text("ColorCode");
        const int thickness = row.get_int("Thickness");

        at.step = 2;
        refcount_ptr<zel::object_color> color(new zel::object_color(
            id, &catalogue_translations, zel::unsigned_value(red), zel::unsigned_value(green),
            zel::unsigned_value(blue), zel::unsigned_value(alpha), reflection, shininess,
            zel::unsigned_value(thickness), code));
        color->set_endoflife(endoflife);
        color->set_expired(expired);
        color->set_new(is_new);
        color->set_img_filename(row.get_text("img_filename"));
        if (manufacturer_only) {
            color->set_manufacturer_only(true);
        }
        color->set_structure_rotated(structure_rotated);

        at.step = 3;
        // A repeated id keeps its first colour, and with it that colour's picture.
        const bool first_of_id = !zel::find_color(id);

        at.step = 4;
        if (zel::get_color_repos().insert(color)) {
            catalogue_colours.colors.push_back(id);
            // Registered, it is released with the catalogue, and its picture
            // (or the picture's maker) with it.
            if (first_of_id) {
                draw_colour_picture(*color, image_folder);
            }
        }
        const std::string texture_name = row.get_text("texture_filename");
        const std::string normal_name = row.get_text("normal_map_filename");
        if (!texture_name.empty() || !normal_name.empty()) {
            const double size_u = row.get_int("texture_size_u");
            const double size_v = row.get_int("texture_size_v");
            const int mode = row.get_int("texture_mode") == 2 ? 1 : 0;
            if (first_of_id) {
                assign_colour_texture(
                    id,
                    texture_name.empty() ? std::string()
                                         : util::resolve_or_join(textures, texture_name).string(),
                    normal_name.empty() ? std::string()
                                        : util::resolve_or_join(textures, normal_name).string(),
                    size_u, size_v, mode);
            }
        }
    }
}

// Blocks 3 and 6: one group per row into a repository; an id present keeps its group.
void read_catalogue_groups(stored_rows&& rows, const char* id_column,
                           zel::color_group_map& repository, std::vector<std::string>& registered,
                           zel::color_load_progress& at)
{
    while (rows.next()) {
        ++at.rows;
        at.step = at.block == 3 ? 1 : 2;
        refcount_ptr<zel::color_group> group(new zel::color_group(rows.current().get_text(id_column)));
        if (repository.emplace(group->get_id(), group).second) {
            registered.push_back(group->get_id());
        }
    }
}

// Block 7: colour groups into the colour lists of the frames (no circle test).
void read_ui_group_members(stored_rows&& rows, zel::color_load_progress& at)
{
    while (rows.next()) {
        ++at.rows;
        at.step = 2;
        const platform::db::stored_row row = rows.current();
        const std::string ui_id = row.get_text("UIColorGroupID");
        refcount_ptr<zel::color_group> list = zel::find_ui_color_group(ui_id);
        const std::string group_id = row.get_text("ColorGroupID");
        refcount_ptr<zel::color_group> group = zel::find_color_group(group_id);
        const unsigned sequence = zel::unsigned_value(row.get_int("Sequence"));
        at.step = 3;
        if (list && group) {
            list->add_subgroup(group, sequence);
            continue;
        }
        at.step = 4;
        if (!list) {
            log_error("UI Color Group " + ui_id + " does not exist");
        }
        if (!group) {
            log_error("Color Group " + group_id + " does not exist");
        }
    }
}

// Block 8: default colours by key.
void read_default_colors(stored_rows&& rows, zel::color_load_progress& at)
{
    while (rows.next()) {
        ++at.rows;
        at.step = 2;
        const platform::db::stored_row row = rows.current();
        const std::string key = row.get_text("DefaultColorKey");
        const std::string color_id = row.get_text("ColorId");
        refcount_ptr<zel::object_color> color = zel::find_color(color_id);
        at.step = 3;
        if (!color) {
            log_error("Unknown Color Reference in default colors: key=" + key +
                             ", color ID = " + color_id);
        } else if (zel::add_default_color(key, color)) {
            catalogue_colours.default_keys.push_back(key);
        }
    }
}

// Blocks 9 to 14: the side tables.
void read_colour_side_tables(TdmQuorvane& data, TdmQuorvane::colour_rows& ahead, zel::color_load_progress& at)
{
    at.start_block(9);
    at.step = 1;
    for (stored_rows rows = rows_of(data, TdmQuorvane::qAltColThickness, ahead); rows.next();) {
        ++at.rows;
        at.step = 2;
        const platform::db::stored_row row = rows.current();
        const std::string category = row.get_text("CategoryId");
        const std::string color_id = row.get_text("ColorId");
        alt_color_thickness[category].emplace(color_id, row.get_int("Thickness"));
    }
    at.start_block(10);
    at.step = 1;
    for (stored_rows rows = rows_of(data, TdmQuorvane::qColCombinations, ahead); rows.next();) {
        ++at.rows;
        at.step = 2;
        const platform::db::stored_row row = rows.current();
        const std::string color_id = row.get_text("ColorID");
        const std::string combination = row.get_text("CombinationColorID");
        color_combinations.emplace(color_id, combination);
        if (row.get_bool("IsDefault")) {
            default_color_combinations.emplace(color_id, combination);
        }
    }
    at.start_block(11);
    at.step = 1;
    for (stored_rows rows = rows_of(data, TdmQuorvane::qFreeCombGrps, ahead); rows.next();) {
        ++at.rows;
        at.step = 2;
        free_combine_color_groups.push_back(rows.current().get_text("ColorGroupID"));
    }
    at.start_block(12);
    at.step = 1;
    for (stored_rows rows = rows_of(data, TdmQuorvane::qTexturedColor, ahead); rows.next();) {
        ++at.rows;
        at.step = 2;
        const platform::db::stored_row row = rows.current();
        const std::string color_id = row.get_text("ColorID");
        const std::string counterpart = row.get_text("SSCombinationColorID");
        ss_color_combinations.emplace(color_id, counterpart);
        ss_color_combinations_reverse.emplace(counterpart, color_id);
    }
    at.start_block(13);
    at.step = 1;
    for (stored_rows rows = rows_of(data, TdmQuorvane::qColGrpColorRems, ahead); rows.next();) {
        ++at.rows;
        at.step = 2;
        const platform::db::stored_row row = rows.current();
        // Looked up and applied to nothing: what a removal means is not decided.
        zel::find_color_group(row.get_text("ColorGroupID"));
        zel::find_color(row.get_text("ColorID"));
        at.step = 3;
        ++color_group_removal_rows;
    }
    at.start_block(14);
    at.step = 1;
    for (stored_rows rows = rows_of(data, TdmQuorvane::qQTXColorCodes, ahead); rows.next();) {
        ++at.rows;
        at.step = 2;
        const platform::db::stored_row row = rows.current();
        const std::string code = row.get_text("ZEL2_Color_Code");
        qtx_color_codes.emplace(code, row.get_int("QTX_Color_Code"));
        at.step = 3;
    }
}

} // namespace

TdmQuorvane::colour_rows TdmQuorvane::read_colour_rows(const fs::path& database_file)
{
    colour_rows rows;
    try {
        const platform::db::database data(database_file, platform::db::open_mode::unchanging);
        for (const command table : colour_tables) {
            try {
                platform::db::statement statement = data.prepare(sql(table));
                stored_rows read = stored_rows::read(statement);
                if (!read.failed()) {
                    rows.tables[table] = std::move(read);
                }
            } catch (const std::exception&) {
                // Left to the colour load, which reads this table itself and tells why it cannot.
            }
        }
    } catch (const std::exception&) {
        // The same: the colour load reads every table itself.
    }
    return rows;
}

bool TdmQuorvane::load_colour_repository(const fs::path& image_folder, colour_rows ahead)
{
    zel::color_load_progress at;
    try {
        at.start_block(1);
        stored_rows colors = rows_of(*this, qColors, ahead);
        at.start_block(2);
        read_catalogue_colors(colors, image_folder, at);

        at.start_block(3);
        at.step = 1;
        read_catalogue_groups(rows_of(*this, qColorGroups, ahead), "ColorGroupID", zel::get_color_group_repos(),
                              catalogue_colours.groups, at);
        at.start_block(4);
        at.step = 1;
        for (stored_rows rows = rows_of(*this, qColGrpColors, ahead); rows.next();) {
            ++at.rows;
            at.step = 2;
            const platform::db::stored_row row = rows.current();
            const std::string group_id = row.get_text("ColorGroupID");
            const std::string color_id = row.get_text("ColorID");
            zel::link_group_color(group_id, color_id, zel::unsigned_value(row.get_int("Sequence")), at);
        }
        at.start_block(5);
        at.step = 1;
        for (stored_rows rows = rows_of(*this, qColGrpGroups, ahead); rows.next();) {
            ++at.rows;
            at.step = 2;
            const platform::db::stored_row row = rows.current();
            const std::string group_id = row.get_text("ColorGroupID");
            const std::string sub_id = row.get_text("SubColorGroupID");
            zel::link_subgroup(group_id, sub_id, zel::unsigned_value(row.get_int("Sequence")), at);
        }
        at.start_block(6);
        at.step = 1;
        read_catalogue_groups(rows_of(*this, qUIColorGroups, ahead), "UIColorGroupID", zel::get_ui_color_group_repos(),
                              catalogue_colours.ui_groups, at);
        at.start_block(7);
        at.step = 1;
        read_ui_group_members(rows_of(*this, qUIColGrpGroups, ahead), at);
        at.start_block(8);
        at.step = 1;
        read_default_colors(rows_of(*this, qDefColors, ahead), at);
        read_colour_side_tables(*this, ahead, at);
    } catch (const zel_exception& e) {
        ZEL_THROW_MSG(at.failure_message(e.what()));
    }
    return true;
}
