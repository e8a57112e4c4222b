// The colour load in its seven blocks, and the textures of a colour.
#include "Main/app/color_load.h"

#include "Main/app/app_database.h"
#include "graphics/texture_manager.h"
#include "modelbase/colors/color_loading.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "platform/db/statement.h"
#include "util/paths.h"
#include "util/zel_exception.h"

namespace fs = std::filesystem;

namespace {

void read_colors(TdmZEL& database, color_load_context& context, zel::color_load_progress& at)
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
            id, context.translations, zel::unsigned_value(red), zel::unsigned_value(green),
            zel::unsigned_value(blue), zel::unsigned_value(alpha), reflection, shininess,
            zel::unsigned_value(thickness), code));
        color->set_img_filename(row.get_text("img_filename"));
        at.step = 3;
        if (!color->get_img_filename().empty() && context.load_picture) {
            const fs::path picture = util::resolve_or_join(context.images_folder, color->get_img_filename());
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
            add_color_texture(
                id,
                texture_file.empty() ? std::string() : util::resolve_or_join(textures, texture_file).string(),
                normal_file.empty() ? std::string() : util::resolve_or_join(textures, normal_file).string(),
                scale_u, scale_v, mode, texture_id, context);
        }
    }
}

void read_groups(TdmZEL& database, zel::color_load_progress& at)
{
    at.start_block(3);
    platform::db::statement& groups = database.run(TdmZEL::qColorGroups);
    at.step = 1;
    while (groups.next()) {
        refcount_ptr<zel::color_group> group(new zel::color_group(groups.current().get_text("ColorGroupID")));
        zel::get_color_group_repos().emplace(group->get_id(), group);
    }
}

void read_group_colors(TdmZEL& database, zel::color_load_progress& at)
{
    at.start_block(4);
    platform::db::statement& rows = database.run(TdmZEL::qColGrpColors);
    while (rows.next()) {
        at.step = 2;
        ++at.rows;
        const std::string group_id = rows.current().get_text("ColorGroupID");
        const std::string color_id = rows.current().get_text("ColorID");
        zel::link_group_color(group_id, color_id, 0, at);
    }
}

void read_group_groups(TdmZEL& database, zel::color_load_progress& at)
{
    at.start_block(5);
    platform::db::statement& rows = database.run(TdmZEL::qColGrpGroups);
    while (rows.next()) {
        at.step = 2;
        ++at.rows;
        const std::string group_id = rows.current().get_text("ColorGroupID");
        const std::string sub_id = rows.current().get_text("SubColorGroupID");
        zel::link_subgroup(group_id, sub_id, 0, at);
    }
}

void read_textures_allowed(TdmZEL& database, zel::color_load_progress& at)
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
    zel::color_load_progress at;
    try {
        read_colors(database, context, at);
        read_groups(database, at);
        read_group_colors(database, at);
        read_group_groups(database, at);
        at.start_block(6);
        read_textures_allowed(database, at);
    } catch (const std::exception& e) {
        ZEL_THROW_MSG(at.failure_message(e.what()));
    }
}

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
            params.texture_id = zel::texture_from_file(texture_path, *manager, context.texture_file_cache);
        }
        if (!normal_path.empty()) {
            params.normal_map_id = zel::texture_from_file(normal_path, *manager, context.texture_file_cache);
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
