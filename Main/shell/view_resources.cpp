// The toolkit-bound start-up steps.
#include "Main/shell/view_resources.h"

#include "Common/render/gl_context.h"
#include "Common/render/shader_setup.h"
#include "Main/app/color_load.h"
#include "modelbase/ui/color_pictures.h"

program_startup_services::~program_startup_services() = default;

void program_startup_services::setup_document_model(cls_global&) {}

void program_startup_services::load_view_resources(cls_global& global)
{
    if (global.app_database) {
        load_general_colors(global);
    }
    // The shader programs come last, whether or not a collection is active.
    if (glutil::ensure_current_context()) {
        glutil::shader_settings settings{global.shader_options, global.shaders_only};
        glutil::load_shader_programs(settings, global.locations.data_folder / "Shaders");
        global.shader_options = settings.shader_options;
        global.shaders_only = settings.shaders_only;
    }
}

void program_startup_services::load_general_colors(cls_global& global)
{
    color_load_context context;
    context.translations = &global.translations;
    context.images_folder = global.locations.data_folder / "images";
    context.load_picture = [](zel::object_color& color, const std::filesystem::path& file) {
        zel::get_bitmap(color).load_from_file(file.string());
    };
    context.color_textures = &global.color_textures;
    // The design's object space looks its textures up by name in this table.
    context.texture_params_map = global.get_texture_params_map();
    context.texture_file_cache = &m_texture_files;
    load_colors(*global.app_database, context);
}
