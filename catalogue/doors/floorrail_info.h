// zel::doors::floorrail_info: one floor-rail variant of a sliding-door line
// (normal, carpet or inlaid rail). Every record is a member of its line's
// descriptor and lives as long as it; a floor rail stores the record's name
// and finds the record again by it. A plain record with one operation. The
// sliding-door system descriptors own it.
//
// Lengths are tenths of a millimetre.
#pragma once

#include <string>

namespace zel::doors {

class rail;

class floorrail_info
{
public:
    floorrail_info() = default;
    floorrail_info(const floorrail_info&) = default;
    floorrail_info& operator=(const floorrail_info&) = default;
    virtual ~floorrail_info() = default;

    // The colour group allowed for a rail of this variant (the rolling
    // variant answers by the rail's track count).
    virtual std::string get_allowed_colors_key(const rail* r) const = 0;

    // Record name, such as "rundvik_b_std"; floor rails store it as "rail_info_id".
    std::string name;
    // Depth over all tracks, height, and height of the base under the ridges.
    int depth = 0;
    int height = 0;
    int base_height = 0;
    int vertical_offset = 0;
    // Room the frame keeps free below the doors for this rail.
    int frame_clearance = 150;
    int first_track_offset = 0;
    int track_spacing = 0;
    bool inlaid = false;
    bool takes_end_caps = false;
    std::string display_key;
    std::string allowed_colors_key;
    std::string default_color_key;
};

} // namespace zel::doors
