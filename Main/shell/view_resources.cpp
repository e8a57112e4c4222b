// The toolkit-bound start-up steps.
#include "Main/shell/view_resources.h"

#include "Main/app/color_load.h"
#include "modelbase/ui/color_pictures.h"

program_startup_services::~program_startup_services() = default;

void program_startup_services::setup_document_model(cls_global&) {}

void program_startup_services::load_view_resources(cls_global& global)
{
    if (!global.app_database) {
        return;
    }
    color_load_context context;
    context.images_folder = global.locations.data_folder / "images";
    context.load_picture = [](zel::object_color& color, const std::filesystem::path& file) {
        zel::get_bitmap(color).load_from_file(file.string());
    };
    context.color_textures = &global.color_textures;
    context.texture_file_cache = &m_texture_files;
    load_colors(*global.app_database, context);
}
