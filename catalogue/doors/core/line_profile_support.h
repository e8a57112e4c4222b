// What the door lines' profiles share: a side profile's section built from
// its points, the front-to-back mirror of a section, a colour-group test, and
// the bottom profile drawn as one box with the lines' common placing rules.
// Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_bottom_profile.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"
#include "util/refcount_ptr.h"

#include <utility>
#include <vector>

namespace zel {
class object_color;
}

namespace zel::doors {

class base_profile;

// An extrusion of the points (x, 0, z) in the order given, then reversed,
// on the placeholder path (0, 1000, 0), (0, 1001, 0).
primitives::path_extrusion section_extrusion(const std::vector<std::pair<double, double>>& points);
// The section mirrored front to back: (x, y, depth - z), the order reversed,
// the brush and pen kept, no path.
void mirror_section_depth(primitives::path_extrusion& section, double depth);
// Whether the catalogue's group of the key exists and holds the colour.
bool color_group_holds(const char* key, const refcount_ptr<object_color>& color);
// The material rule of the Rundvik and Ostrel profiles: value - 10 for a
// colour of "MATERIAL_4+5MM", else (also without a colour) value - 5.
int less_thin_material(int value, const refcount_ptr<object_color>& color);
// A profile carrying a bumper flags its door (FLAG_RECALC_SIZE_AND_POSITION)
// to lay its parts out again; without a bumper or a door, nothing.
void flag_door_at_bumper(base_profile& profile);

// A bottom profile drawn as one box of its size: 540 high and 190 deep at
// z 80 unless the line gives its own height, depth and z (160 when placed on
// a door, taking its width), a red pen of width 2 in an error state.
class box_bottom_profile : public base_bottom_profile
{
public:
    explicit box_bottom_profile(translation_repository* repository);
    box_bottom_profile(translation_repository* repository, int height, int depth, int z);

    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_size(vector3<int>& size) override;
    // The base's rule (the seal's width), then the box.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    void do_publish(unsigned flags) override;
    // A brush of the colour's draw colour on the box.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The box takes the profile's size.
    void recalc_primitives() override;

    const primitives::box& get_box() const { return m_box; }

protected:
    // Takes the default colour of the key; a line's constructor calls it, so
    // that the line's own colour rule and colouring apply.
    void start_in_default_color(const char* key);

    primitives::box m_box;

private:
    int m_height = 540;
    int m_depth = 190;
    int m_z = 80;
};

} // namespace zel::doors
