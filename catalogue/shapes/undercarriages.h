// Undercarriages of free-standing furniture (plateaus, islands, bed-like
// elements): round legs, block legs or castors. An owner holds one by value,
// sets its size to its own footprint and height, colours it and appends its
// primitives to its own when it publishes. Every primitive lies directly in
// the owner's frame: x across the width, y up, z across the depth, the
// footprint from 0 to the size in x and z. Lengths in tenths of a millimetre.
#pragma once

#include "graphics/appearance.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/vector3.h"

#include <array>
#include <vector>

namespace primitives {

// A round leg: a foot disc with a post standing on it.
struct carriage_leg
{
    cylinder foot;
    cylinder post;

    // The foot at p, the post on top of the foot.
    void set_position(const vector3<double>& p);
};

// Up to eight round legs in two rows along x. Legs 0 and 1 are the near row's
// (small z) near-x and far-x ends, 2 and 3 the far row's, 4 and 5 the near
// row's middle legs, 6 and 7 the far row's.
class undercarriage_standing
{
public:
    // Two legs per row, foot radius 250, foot height 50, post radius 50,
    // size (3000, 250, 1000), no offset.
    undercarriage_standing();

    // Every foot gets the foot's radius and height, every post the post
    // radius and the height left above the foot; places the legs.
    void set_dimensions(double foot_radius, double foot_height, double post_radius);
    // Footprint width (x), height (y), depth (z); places the legs.
    void set_size(const vector3<double>& size);
    // x and z: inset of the corner legs from the ends; y: how far below
    // y = 0 the feet stand. Places the legs.
    void set_position(const vector3<double>& offset);
    // At least 2; takes effect at the next set_size, set_dimensions or set_position.
    void set_legs_per_row(int n);
    void set_brushes(const graphics::brush& foot, const graphics::brush& post);

    // Foot then post of legs 0, 2, 1 and 3; with more than two legs per row
    // also legs 4 and 6, with more than three legs 5 and 7.
    std::vector<basic_object*> get_primitives();

    int get_legs_per_row() const { return m_legs_per_row; }
    const vector3<double>& get_size() const { return m_size; }
    const vector3<double>& get_offset() const { return m_offset; }

private:
    void place_legs();

    std::array<carriage_leg, 8> m_legs;
    vector3<double> m_size;
    vector3<double> m_offset;
    int m_legs_per_row = 2;
    double m_foot_radius = 0.0;
    double m_post_radius = 0.0;
    double m_foot_height = 0.0;
};

// Four block legs, one inside each corner of the footprint: block 0 near-x
// near-z, 1 far-x near-z, 2 near-x far-z, 3 far-x far-z.
class undercarriage_standing_2
{
public:
    // Blocks 250 x 250, size (3000, 250, 1000), no offset.
    undercarriage_standing_2();

    // Every block takes the height; places the blocks.
    void set_size(const vector3<double>& size);
    // The block size; its height is always the size's. Places the blocks.
    void set_leg_size(const vector3<double>& leg_size);
    // x and z: inset of the blocks from the ends; y: how far below y = 0
    // they stand. Places the blocks.
    void set_position(const vector3<double>& offset);
    void set_brush(const graphics::brush& b);

    // Blocks 0, 2, 1 and 3.
    std::vector<basic_object*> get_primitives();

    const vector3<double>& get_leg_size() const { return m_leg_size; }

private:
    void place_blocks();

    std::array<box, 4> m_blocks;
    vector3<double> m_size;
    vector3<double> m_offset;
    vector3<double> m_leg_size;
};

// An axle with two wheels whose axes run along -z.
class carriage_wheel
{
public:
    carriage_wheel();

    // Distance between the outer faces of the two wheels.
    void set_axle_length(double length);
    // Both wheels rest on y = p.y, centred on x = p.x, within p.z ± half the
    // axle length.
    void set_position(const vector3<double>& p);

    cylinder wheel_1;
    cylinder wheel_2;

private:
    double m_axle_length = 0.0;
};

// Four axles, each with a pair of wheels: axle 0 at the near-x end of the
// near row, 1 far-x near row, 2 near-x far row, 3 far-x far row.
class undercarriage_rolling
{
public:
    // Wheel radius 500, thickness 250, axle length 800; size (3000, 500, 1000).
    undercarriage_rolling();

    // Every wheel takes the radius and the thickness as its height, every
    // axle the length; places the axles.
    void set_dimensions(double wheel_radius, double wheel_thickness, double axle_length);
    // Only the footprint (x and z) is used; places the axles.
    void set_size(const vector3<double>& size);
    void set_brush(const graphics::brush& b);

    // Wheel 1 and wheel 2 of axles 0, 2, 1 and 3.
    std::vector<basic_object*> get_primitives();

private:
    void place_axles();

    std::array<carriage_wheel, 4> m_axles;
    vector3<double> m_size;
    double m_wheel_radius = 0.0;
    double m_wheel_thickness = 0.0;
    double m_axle_length = 0.0;
};

} // namespace primitives
