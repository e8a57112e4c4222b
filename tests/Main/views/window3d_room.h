// The fixture room of the main-view tests as the 3D window's design: the
// renderer's scene of the room, the views' scene over the same objects, the
// lights of a real object space (both scenes read them from it) and a layer
// registry of two layers.
#pragma once

#include "Main/views/view_scene.h"
#include "Main/views/window3d_design.h"

#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"

#include "overlay_room.h"

class QImage;

#include <map>
#include <memory>
#include <string>

namespace zeltest {

// The views' scene interface over a renderer scene.
class views_scene_adapter : public views::scene_space
{
public:
    views_scene_adapter(::scene_space& scene, const zel::object_space& lights);
    ~views_scene_adapter() override;

    int number_of_lights() const override;
    views::scene_light get_light(int index) const override;
    views::light_rgb get_global_ambient() const override;
    void get_walls(std::vector<views::scene_object*>& out) const override;
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_objects(std::vector<views::scene_object*>& out) const override;
    bool layer_enabled(int index) const override { return m_scene.layer_enabled(index); }

    views::scene_object* wrap(::scene_object* o) const;

private:
    class object;
    ::scene_space& m_scene;
    const zel::object_space& m_lights;
    mutable std::map<::scene_object*, std::unique_ptr<object>> m_objects;
};

struct window3d_room
{
    window3d_room();
    ~window3d_room();

    overlay_room room;
    zel::object_space space{nullptr};
    zel::layers layers;
    views_scene_adapter view{room.space, space};
    window3d_settings settings;

    window3d_design design();
    // Copies the object space's lights into the renderer scene (which keeps its own list).
    void sync_render_lights();
};

// Saves the picture as a PNG under the render tests' artifact folder.
void save_png_image(const QImage& image, const std::string& name);

} // namespace zeltest
