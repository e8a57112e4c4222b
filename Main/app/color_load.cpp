// The colour load in its seven blocks, and the textures of a colour.
#include "Main/app/color_load.h"

#include "Main/app/app_database.h"
#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"
#include "graphics/tga.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "platform/db/statement.h"
#include "util/paths.h"
#include "util/zel_exception.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The file `name` in `folder`, letter case ignored; the plain join when there is none.
fs::path find_file(const fs::path& folder, const std::string& name)
{
    if (auto found = util::resolve_case_insensitive(folder, name)) {
        return *found;
    }
    return folder / name;
}

unsigned non_negative(int value)
{
    return static_cast<unsigned>(std::max(0, value));
}

// The counters that name where a failure happened.
struct progress
{
    int block = 0;
    int step = 0;
    int rows = 0;

    void start_block(int b)
    {
        block = b;
        step = 0;
        rows = 0;
    }
};

void read_colors(TdmZEL& database, color_load_context& context, progress& at)
{
    at.start_block(1);
    platform::db::statement& colors = database.run(TdmZEL::qColors);
    const fs::path textures = context.images_folder / "textures";
    at.start_block(2);
    while (colors.next()) {
        at.step = 1;
        ++at.rows;
        platform::db::row row = colors.current();
        const std::string id = row.get_text("ColorID");
        const int red = row.get_int("Red"), green = row.get_int("Green"), blue = row.get_int("Blue");
        const int alpha = row.get_int("Alpha");
        const double reflection = row.get_double("Reflection");
        const auto shininess = static_cast<float>(row.get_double("Shininess"));
        const std::string code = row.get_text("ColorCode");
        const int thickness = row.get_int("Thickness");
        at.step = 2;
        refcount_ptr<zel::object_color> color(new zel::object_color(
            id, nullptr, non_negative(red), non_negative(green), non_negative(blue), non_negative(alpha),
            reflection, shininess, non_negative(thickness), code));
        color->set_img_filename(row.get_text("img_filename"));
        at.step = 3;
        if (!color->get_img_filename().empty() && context.load_picture) {
            const fs::path picture = find_file(context.images_folder, color->get_img_filename());
            std::error_code ec;
            if (fs::is_regular_file(picture, ec)) {
                try {
                    context.load_picture(*color, picture);
                } catch (const std::exception& e) {
                    log_error(std::string("Error loading color repository, exception: ") + e.what());
                }
            }
        }
        at.step = 4;
        zel::get_color_repos().insert(color);
        const std::string texture_id = row.get_text("TextureId");
        const std::string texture_file = row.get_text("TextureFilename");
        const std::string normal_file = row.get_text("NormalMapFilename");
        if (!texture_file.empty() || !normal_file.empty()) {
            const int scale_u = row.get_int("TexScaleU");
            const int scale_v = row.get_int("TexScaleV");
            const int mode = row.get_int("TexturingMode") == 2 ? 1 : 0;
            add_color_texture(id, texture_file.empty() ? std::string() : find_file(textures, texture_file).string(),
                              normal_file.empty() ? std::string() : find_file(textures, normal_file).string(),
                              scale_u, scale_v, mode, texture_id, context);
        }
    }
}

void read_groups(TdmZEL& database, progress& at)
{
    at.start_block(3);
    platform::db::statement& groups = database.run(TdmZEL::qColorGroups);
    at.step = 1;
    while (groups.next()) {
        refcount_ptr<zel::color_group> group(new zel::color_group(groups.current().get_text("ColorGroupID")));
        zel::get_color_group_repos().emplace(group->get_id(), group);
    }
}

void read_group_colors(TdmZEL& database, progress& at)
{
    at.start_block(4);
    platform::db::statement& rows = database.run(TdmZEL::qColGrpColors);
    while (rows.next()) {
        at.step = 2;
        ++at.rows;
        const std::string group_id = rows.current().get_text("ColorGroupID");
        refcount_ptr<zel::color_group> group = zel::find_color_group(group_id);
        const std::string color_id = rows.current().get_text("ColorID");
        refcount_ptr<zel::object_color> color = zel::find_color(color_id);
        at.step = 3;
        if (group && color) {
            group->add_color(color, 0);
            continue;
        }
        at.step = 4;
        if (!group) {
            log_error("Color Group " + group_id + " does not exist");
        }
        if (!color) {
            log_error("Color " + color_id + " does not exist");
        }
    }
}

void read_group_groups(TdmZEL& database, progress& at)
{
    at.start_block(5);
    platform::db::statement& rows = database.run(TdmZEL::qColGrpGroups);
    while (rows.next()) {
        at.step = 2;
        ++at.rows;
        const std::string group_id = rows.current().get_text("ColorGroupID");
        refcount_ptr<zel::color_group> group = zel::find_color_group(group_id);
        const std::string sub_id = rows.current().get_text("SubColorGroupID");
        refcount_ptr<zel::color_group> sub = zel::find_color_group(sub_id);
        at.step = 3;
        if (group && sub) {
            // A group inside itself, directly or through its sub-groups, would close a circle.
            if (sub->contains_group(group)) {
                log_error(std::string("Detected circular reference trying to add \\n") + "color group " + sub_id +
                          " to color group " + group_id + ".");
            } else {
                group->add_subgroup(sub, 0);
            }
            continue;
        }
        at.step = 4;
        for (const auto& [id, found] : {std::pair{group_id, group}, std::pair{sub_id, sub}}) {
            if (!found) {
                log_error("Color Group " + id + " does not exist");
            }
        }
    }
}

void read_textures_allowed(TdmZEL& database, progress& at)
{
    at.start_block(7);
    platform::db::statement& rows = database.run(TdmZEL::qTexturesAllowed);
    while (rows.next()) {
        at.step = 2;
        ++at.rows;
    }
}

} // namespace

void load_colors(TdmZEL& database, color_load_context& context)
{
    progress at;
    try {
        read_colors(database, context, at);
        read_groups(database, at);
        read_group_colors(database, at);
        read_group_groups(database, at);
        at.start_block(6);
        read_textures_allowed(database, at);
    } catch (const std::exception& e) {
        ZEL_THROW_MSG("Unable to initialize collection color repository, (block " + std::to_string(at.block) + "/" +
                      std::to_string(at.step) + "/" + std::to_string(at.rows) + ") exception: " + e.what());
    }
}

namespace {

// The texture of a file: from the cache, or read and created once.
unsigned texture_of(const std::string& path, graphics::texture_manager& manager, color_load_context& context)
{
    if (context.texture_file_cache) {
        auto cached = context.texture_file_cache->find(path);
        if (cached != context.texture_file_cache->end()) {
            return cached->second;
        }
    }
    graphics::bitmap image;
    graphics::read_tga(path.c_str(), image);
    const unsigned id = manager.create_texture(image);
    if (context.texture_file_cache) {
        context.texture_file_cache->emplace(path, id);
    }
    return id;
}

} // namespace

void add_color_texture(const std::string& color_id, const std::string& texture_path, const std::string& normal_path,
                       double scale_u, double scale_v, int texture_mode, const std::string& texture_id,
                       color_load_context& context)
{
    refcount_ptr<zel::object_color> color = zel::find_color(color_id);
    graphics::texture_manager* manager = graphics::get_global_texture_manager();
    if (!color || !manager) {
        return;
    }
    try {
        zel::object_color::texture_params params;
        if (!texture_path.empty()) {
            params.texture_id = texture_of(texture_path, *manager, context);
        }
        if (!normal_path.empty()) {
            params.normal_map_id = texture_of(normal_path, *manager, context);
        }
        params.scale_u = scale_u;
        params.scale_v = scale_v;
        params.texture_mode = texture_mode;
        color->set_texture_params(params);
        if (!texture_id.empty()) {
            if (context.texture_params_map) {
                context.texture_params_map->emplace(texture_id, params);
            }
            if (context.color_textures) {
                context.color_textures->emplace(color_id, texture_id);
            }
            zel::add_texture_params(texture_id, zel::texture_specs{std::string(), params});
        }
    } catch (const std::exception&) {
        log_error("Failed to load texture " + texture_path);
    }
}
