// zel::doors::floorrail_info: one floor-rail variant of a sliding-door line
// (normal, carpet or inlaid rail). Every record is a member of its line's
// descriptor and lives as long as it; a floor rail stores the record's name
// and finds the record again by it (find_floorrail_info). A plain record with
// one operation; zel::doors::floorrail_rolling_info, the variant of the
// bottom-rolling lines, answers its colours by the rail's track count. The
// sliding-door system descriptors own these classes.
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

    // The colour group allowed for a rail of this variant: allowed_colors_key.
    virtual std::string get_allowed_colors_key(const rail* r) const;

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

class floorrail_rolling_info : public floorrail_info
{
public:
    // By the rail's track count: 1 allowed_colors_key_1_track, 3
    // allowed_colors_key_3_tracks, any other count (and no rail) allowed_colors_key.
    std::string get_allowed_colors_key(const rail* r) const override;

    std::string allowed_colors_key_1_track;
    std::string allowed_colors_key_3_tracks;
};

} // namespace zel::doors
