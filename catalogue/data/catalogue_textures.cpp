// The catalogue's colour textures, the finishes of its glass colours, their
// normal-map sets and its named pictures.
#include "catalogue/data/catalogue_colors.h"

#include "catalogue/data/color_tables.h"
#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"
#include "graphics/tga.h"
#include "modelbase/colors/color_loading.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"

#include <set>

namespace fs = std::filesystem;

namespace zel::doors {

std::map<std::string, glass_texture_variants> glass_variants_by_colour;
std::map<std::string, glass_texture_variants> normal_map_sets;
glass_texture_variants default_normal_map_set;

const glass_texture_variants& normal_map_set_of(const glass_texture_variants& colour)
{
    if (!colour.normal_map_set.empty()) {
        auto found = normal_map_sets.find(colour.normal_map_set);
        if (found != normal_map_sets.end()) {
            return found->second;
        }
    }
    return default_normal_map_set;
}

} // namespace zel::doors

namespace {

using zel::doors::glass_texture_variants;

// Finish images and normal maps that could not be read: each is tried and
// logged once.
std::set<std::string> unreadable_variant_files;

// The image of a normal-map set: the striped finishes take it, the others none.
glass_texture_variants striped_normal_maps(unsigned texture)
{
    glass_texture_variants set;
    set.plain_striped.texture_id = texture;
    set.sanded_striped.texture_id = texture;
    return set;
}

} // namespace

void assign_colour_texture(const std::string& color_id, const std::string& texture_path,
                           const std::string& normal_path, double size_u, double size_v, int texture_mode)
{
    refcount_ptr<zel::object_color> color = zel::find_color(color_id);
    graphics::texture_manager* manager = graphics::get_global_texture_manager();
    if (!color || !manager) {
        return;
    }
    if (!(size_u > 0.0) || !(size_v > 0.0)) {
        log_error("Texture of color " + color_id + " not used: its repeat size " + std::to_string(size_u) + " x " +
                  std::to_string(size_v) + " is not positive");
        return;
    }
    zel::object_color::texture_params params;
    try {
        if (!texture_path.empty()) {
            params.texture_id = zel::texture_from_file(texture_path, *manager, &colour_texture_cache);
        }
        if (!normal_path.empty()) {
            params.normal_map_id = zel::texture_from_file(normal_path, *manager, &colour_texture_cache);
        }
    } catch (const graphics::tga_exception&) {
        log_error("Failed to load texture " + texture_path);
        return;
    }
    params.scale_u = size_u;
    params.scale_v = size_v;
    params.texture_mode = texture_mode;
    color->set_texture_params(params);
}

unsigned load_variant_texture(const fs::path& file)
{
    graphics::texture_manager* manager = graphics::get_global_texture_manager();
    if (!manager) {
        return 0;
    }
    if (unreadable_variant_files.count(file.string())) {
        return 0;
    }
    try {
        return zel::texture_from_file(file.string(), *manager, &colour_texture_cache);
    } catch (const graphics::tga_exception&) {
        log_error("Failed to load texture variants " + file.string());
        unreadable_variant_files.insert(file.string());
        return 0;
    }
}

glass_texture_variants load_glass_texture_variants(const fs::path& texture_folder, const std::string& color_id,
                                                   const std::string& variant_file)
{
    glass_texture_variants record;
    record.name = color_id;
    record.plain.texture_id = load_variant_texture(texture_folder / (glass_finish_prefix::plain + variant_file));
    record.plain_striped.texture_id =
        load_variant_texture(texture_folder / (glass_finish_prefix::plain_striped + variant_file));
    record.sanded.texture_id = load_variant_texture(texture_folder / (glass_finish_prefix::sanded + variant_file));
    record.sanded_striped.texture_id =
        load_variant_texture(texture_folder / (glass_finish_prefix::sanded_striped + variant_file));
    record.baroque.texture_id = load_variant_texture(texture_folder / (glass_finish_prefix::baroque + variant_file));
    return record;
}

void register_glass_colour(const fs::path& texture_folder, const std::string& color_id,
                           const std::string& variant_file, double size_u, double size_v, int texture_mode)
{
    assign_colour_texture(color_id, (texture_folder / "glass.tga").string(), std::string(), size_u, size_v,
                          texture_mode);
    zel::doors::glass_variants_by_colour.emplace(color_id,
                                                 load_glass_texture_variants(texture_folder, color_id, variant_file));
}

void register_glass_colour_with_texture(const fs::path& texture_folder, const std::string& color_id,
                                        const std::string& texture_file, double size_u, double size_v,
                                        double baroque_scale, double plain_striped_scale, int texture_mode,
                                        const std::string& normal_map_set)
{
    assign_colour_texture(color_id, (texture_folder / texture_file).string(), std::string(), size_u, size_v,
                          texture_mode);
    glass_texture_variants record = load_glass_texture_variants(texture_folder, color_id, texture_file);
    record.baroque.scale = baroque_scale;
    record.plain_striped.scale = plain_striped_scale;
    record.normal_map_set = normal_map_set;
    zel::doors::glass_variants_by_colour.emplace(color_id, std::move(record));
}

void init_default_normal_map_set(const fs::path& texture_folder)
{
    zel::doors::default_normal_map_set = striped_normal_maps(load_variant_texture(texture_folder / "stripes_n.tga"));
}

void init_triple_scale_normal_map_set(const fs::path& texture_folder)
{
    glass_texture_variants set = striped_normal_maps(load_variant_texture(texture_folder / "stripes3_n.tga"));
    set.baroque.scale = 1.0;
    zel::doors::normal_map_sets.emplace(triple_scale_normal_map_set, std::move(set));
}

texture_reference load_texture_reference(const std::string& path, const std::string& name)
{
    texture_reference reference;
    reference.name = name;
    graphics::texture_manager* manager = graphics::get_global_texture_manager();
    if (!manager || path.empty()) {
        return reference;
    }
    try {
        graphics::bitmap image;
        graphics::read_tga(path.c_str(), image);
        reference.width = image.width();
        reference.height = image.height();
        auto cached = colour_texture_cache.find(path);
        if (cached != colour_texture_cache.end()) {
            reference.texture_id = cached->second;
        } else {
            reference.texture_id = manager->create_texture(image);
            colour_texture_cache.emplace(path, reference.texture_id);
        }
    } catch (const graphics::tga_exception&) {
        log_error("Failed to load texture " + path);
    }
    return reference;
}

void release_catalogue_textures()
{
    if (graphics::texture_manager* manager = graphics::get_global_texture_manager()) {
        for (const auto& [path, id] : colour_texture_cache) {
            manager->release_texture(id);
        }
    }
    colour_texture_cache.clear();
    unreadable_variant_files.clear();
    zel::doors::glass_variants_by_colour.clear();
    zel::doors::normal_map_sets.clear();
    zel::doors::default_normal_map_set = glass_texture_variants();
}
