// Undercarriages: leg, block and axle placing.
#include "catalogue/shapes/undercarriages.h"

#include <algorithm>
#include <cmath>

namespace primitives {

// Works out where the supports under a piece of furniture stand, as round legs, blocks or pairs of
// wheels. The three undercarriage classes follow one pattern: the size, dimension and offset
// setters store their values, resize the primitives concerned and then run the class's placing
// method over the whole set. The number of legs per row is only stored and waits for the next
// placing. The primitives are held by value, and get_primitives hands out pointers into them,
// which are good only as long as the undercarriage itself.
void carriage_leg::set_position(const vector3<double>& p)
{
    foot.set_position(p);
    post.set_position(p + vector3<double>(0.0, foot.get_height(), 0.0));
}

undercarriage_standing::undercarriage_standing()
{
    // The post height worked out by this call is provisional, as no size has been given yet;
    // set_size below makes it 250 − 50 = 200.
    set_dimensions(250.0, 50.0, 50.0);
    set_size({3000.0, 250.0, 1000.0});
    set_position({0.0, 0.0, 0.0});
}

void undercarriage_standing::set_dimensions(double foot_radius, double foot_height, double post_radius)
{
    m_foot_radius = foot_radius;
    m_foot_height = foot_height;
    m_post_radius = post_radius;
    for (carriage_leg& leg : m_legs) {
        leg.foot.set_height(foot_height);
        leg.foot.set_radius(foot_radius);
        leg.post.set_radius(post_radius);
        // The post fills what the foot leaves of the total height. set_size repeats this sum,
        // because either of the two values can change alone.
        leg.post.set_height(m_size.y - foot_height);
    }
    place_legs();
}

void undercarriage_standing::set_size(const vector3<double>& size)
{
    m_size = size;
    for (carriage_leg& leg : m_legs)
        leg.post.set_height(m_size.y - leg.foot.get_height());
    place_legs();
}

void undercarriage_standing::set_position(const vector3<double>& offset)
{
    m_offset = offset;
    place_legs();
}

void undercarriage_standing::set_legs_per_row(int n)
{
    // Zero, one or a negative number becomes 2, so a row keeps both its end legs.
    m_legs_per_row = std::max(2, n);
}

void undercarriage_standing::set_brushes(const graphics::brush& foot, const graphics::brush& post)
{
    for (carriage_leg& leg : m_legs) {
        leg.foot.set_brush(foot);
        leg.post.set_brush(post);
    }
}

std::vector<basic_object*> undercarriage_standing::get_primitives()
{
    std::vector<basic_object*> out;
    const auto add = [&](int i) {
        out.push_back(&m_legs[static_cast<std::size_t>(i)].foot);
        out.push_back(&m_legs[static_cast<std::size_t>(i)].post);
    };
    for (int i : {0, 2, 1, 3})
        add(i);
    // place_legs also moves legs 5 and 7 when there are three per row, but they are handed out
    // only from four on.
    if (m_legs_per_row > 2) {
        add(4);
        add(6);
    }
    if (m_legs_per_row > 3) {
        add(5);
        add(7);
    }
    return out;
}

void undercarriage_standing::place_legs()
{
    // The wider of foot and post decides how far the leg's centre stays from the edge, with the
    // fraction cut off: 250.7 counts as 250.
    const double r = std::trunc(std::max(m_foot_radius, m_post_radius));
    const double X = m_size.x, Z = m_size.z;
    const double y = -m_offset.y;
    const double near_z = r + m_offset.z, far_z = Z - r - m_offset.z;
    // For a width of 3000, r = 250 and an x offset of 100 the end legs stand at 350 and 2650.
    const double near_x = r + m_offset.x, far_x = X - r - m_offset.x;
    m_legs[0].set_position({near_x, y, near_z});
    m_legs[1].set_position({far_x, y, near_z});
    m_legs[2].set_position({near_x, y, far_z});
    m_legs[3].set_position({far_x, y, far_z});
    if (m_legs_per_row > 2) {
        // The middle legs stand at whole fractions of the width, whatever the inset.
        const double d = X / (m_legs_per_row - 1);
        // With a width of 3000, three legs per row give d = 1500; four give d = 1000, and so
        // middle legs at 1000 and 2000.
        m_legs[4].set_position({d, y, near_z});
        m_legs[5].set_position({2.0 * d, y, near_z});
        m_legs[6].set_position({d, y, far_z});
        m_legs[7].set_position({2.0 * d, y, far_z});
    }
}

undercarriage_standing_2::undercarriage_standing_2()
{
    // The height of 50 passed here has no effect: set_leg_size takes the height from the size, and
    // set_size then makes it 250.
    set_leg_size({250.0, 50.0, 250.0});
    set_size({3000.0, 250.0, 1000.0});
    set_position({0.0, 0.0, 0.0});
}

void undercarriage_standing_2::set_size(const vector3<double>& size)
{
    m_size = size;
    // Kept in step with the blocks so that get_leg_size reports their present height.
    m_leg_size.y = size.y;
    for (box& b : m_blocks)
        b.set_height(size.y);
    place_blocks();
}

void undercarriage_standing_2::set_leg_size(const vector3<double>& leg_size)
{
    m_leg_size = {leg_size.x, m_size.y, leg_size.z};
    for (box& b : m_blocks)
        b.set_size(m_leg_size);
    place_blocks();
}

void undercarriage_standing_2::set_position(const vector3<double>& offset)
{
    m_offset = offset;
    place_blocks();
}

void undercarriage_standing_2::set_brush(const graphics::brush& b)
{
    for (box& block : m_blocks)
        block.set_brush(b);
}

std::vector<basic_object*> undercarriage_standing_2::get_primitives()
{
    return {&m_blocks[0], &m_blocks[2], &m_blocks[1], &m_blocks[3]};
}

void undercarriage_standing_2::place_blocks()
{
    const double y = -m_offset.y;
    // A block is placed by its corner, not its centre, so the far side takes off the whole block:
    // 3000 − 250 − 0 = 2750.
    const double near_x = m_offset.x, far_x = m_size.x - m_leg_size.x - m_offset.x;
    const double near_z = m_offset.z, far_z = m_size.z - m_leg_size.z - m_offset.z;
    m_blocks[0].set_position(vector3<double>{near_x, y, near_z});
    m_blocks[1].set_position(vector3<double>{far_x, y, near_z});
    m_blocks[2].set_position(vector3<double>{near_x, y, far_z});
    m_blocks[3].set_position(vector3<double>{far_x, y, far_z});
}

carriage_wheel::carriage_wheel()
{
    // A turn of 270 degrees about +x carries a cylinder's axis from +y to -z.
    wheel_1.set_orientation(vector3<double>(1.0, 0.0, 0.0), 270.0);
    wheel_2.set_orientation(vector3<double>(1.0, 0.0, 0.0), 270.0);
}

void carriage_wheel::set_axle_length(double length)
{
    // The wheels stay where they are until the next set_position, which is why set_dimensions ends
    // by placing the axles.
    m_axle_length = length;
}

void carriage_wheel::set_position(const vector3<double>& p)
{
    // The position is the wheel's centre, so it is raised by the radius to let the wheel rest on
    // p.y. The radius of wheel_1 serves both, which holds as long as they are given the same one.
    const double y = p.y + wheel_1.get_radius();
    wheel_1.set_position(vector3<double>{p.x, y, p.z + m_axle_length / 2.0});
    // A wheel extends from its position towards smaller z, so wheel_2 is moved up by its
    // thickness. For p.z = 400, axle length 800 and thickness 250, wheel_1 fills z 800 to 550 and
    // wheel_2 z 250 to 0.
    wheel_2.set_position(vector3<double>{p.x, y, p.z - m_axle_length / 2.0 + wheel_2.get_height()});
}

undercarriage_rolling::undercarriage_rolling()
{
    set_dimensions(500.0, 250.0, 800.0);
    set_size({3000.0, 500.0, 1000.0});
}

void undercarriage_rolling::set_dimensions(double wheel_radius, double wheel_thickness, double axle_length)
{
    m_wheel_radius = wheel_radius;
    m_wheel_thickness = wheel_thickness;
    m_axle_length = axle_length;
    for (carriage_wheel& axle : m_axles) {
        for (cylinder* wheel : {&axle.wheel_1, &axle.wheel_2}) {
            // Radius and height have to be set before place_axles, as carriage_wheel::set_position
            // reads both back from the wheels.
            wheel->set_radius(wheel_radius);
            wheel->set_height(wheel_thickness);
        }
        axle.set_axle_length(axle_length);
    }
    place_axles();
}

void undercarriage_rolling::set_size(const vector3<double>& size)
{
    m_size = size;
    place_axles();
}

void undercarriage_rolling::set_brush(const graphics::brush& b)
{
    for (carriage_wheel& axle : m_axles) {
        axle.wheel_1.set_brush(b);
        axle.wheel_2.set_brush(b);
    }
}

std::vector<basic_object*> undercarriage_rolling::get_primitives()
{
    std::vector<basic_object*> out;
    for (std::size_t i : {0U, 2U, 1U, 3U}) {
        out.push_back(&m_axles[i].wheel_1);
        out.push_back(&m_axles[i].wheel_2);
    }
    return out;
}

void undercarriage_rolling::place_axles()
{
    const double R = m_wheel_radius, half = m_axle_length / 2.0;
    const double X = m_size.x, Z = m_size.z;
    // The wheels touch the footprint's edges from inside: a width of 3000 and a radius of 500 give
    // centres at x 500 and 2500, and a depth of 2000 with axle length 800 gives z 400 and 1600.
    m_axles[0].set_position({R, 0.0, half});
    m_axles[1].set_position({X - R, 0.0, half});
    m_axles[2].set_position({R, 0.0, Z - half});
    m_axles[3].set_position({X - R, 0.0, Z - half});
}

} // namespace primitives
