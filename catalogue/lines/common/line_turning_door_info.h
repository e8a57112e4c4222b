// The lines' turning-door policies, on turning_door_info
// (catalogue/policies/turning_door_info.h): the Rundvik policy and those built
// on it (Rundvik with 38 mm sides, the 19 mm lines, Brekko, Velmo, Pellam
// commode, Brantel), the high-gloss ones, Dalent's, and the Halvo deluxe ones.
// A line policy holds its door policies by value (rundvik_info through
// make_rundvik_door_info); the turning doors ask them as turning_door_info.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/policies/turning_door_info.h"

#include <string>
#include <vector>

namespace zel {
class interior_grip;
class turning_door;
} // namespace zel

// Rundvik: aluminium-frame and frameless colour groups, 155-degree hinges,
// back mirrors, the wide-door article and the 20 mm extension; Cleaf fronts
// are 18 mm thick.
class rundvik_turning_door_info : public turning_door_info
{
public:
    rundvik_turning_door_info();
    int get_thickness(const refcount_ptr<zel::object_color>& color) const override;
};

class rundvik_38side_turning_door_info : public rundvik_turning_door_info
{
public:
    rundvik_38side_turning_door_info();
};

class interior19mm_turning_door_info : public rundvik_turning_door_info
{
public:
    interior19mm_turning_door_info();
};

class interiornew19mm_turning_door_info : public rundvik_turning_door_info
{
public:
    interiornew19mm_turning_door_info();
};

// Brekko: the front thickness of the colour's board.
class brekko_turning_door_info : public rundvik_turning_door_info
{
public:
    brekko_turning_door_info();
    int get_thickness(const refcount_ptr<zel::object_color>& color) const override;
};

class high_gloss_turning_door_info : public turning_door_info
{
public:
    high_gloss_turning_door_info();
    // Style 5 never; other styles only on a door without grooves holder.
    bool allows_style(const zel::hinged_door* door, int style) const override;
    bool is_high_gloss() const override;
};

class high_gloss_38side_turning_door_info : public high_gloss_turning_door_info
{
public:
    high_gloss_38side_turning_door_info();
};

class dalent_turning_door_info : public turning_door_info
{
public:
    dalent_turning_door_info();
    std::string get_door_name() const override;

protected:
    // The corner rule only for Dalent doors, without the push-to-open part.
    verdict judge_grip(const zel::hinged_door* door, const zel::object* grip) const override;
};

// The doors of the Dalent units: the Dalent values with a side offset of
// 180, named "ODN_TURNING_DOOR". The island's and the commode's are types of
// their own, each line's unit policy taking its own.
class dalent_unit_turning_door_info : public turning_door_info
{
public:
    dalent_unit_turning_door_info();
    std::string get_door_name() const override;
};

class dalent_island_turning_door_info : public dalent_unit_turning_door_info
{
};

class dalent_commode_turning_door_info : public dalent_unit_turning_door_info
{
};

// Halvo deluxe: fixed widths and heights, only the Halvo deluxe grip.
class halvo_deluxe_turning_door_info : public turning_door_info
{
public:
    halvo_deluxe_turning_door_info();
    int get_door_depth(const zel::hinged_door* door) const override;
    // True: a Halvo Deluxe door, placed with one click, covers the opening
    // under the cursor (one door where one fits, else a pair).
    bool snaps_width_at_first_step() const override;
    int get_depth_allowance() const override;
    bool has_custom_width(const zel::hinged_door* door) const override;
    // A new Halvo deluxe grip made with the door's translations (the
    // catalogue's without a door); the caller owns it.
    virtual zel::interior_grip* create_default_grip(const zel::turning_door* door) const;
    // The door widths the line makes as standard (4000, 5000, 6000).
    const std::vector<int>& get_own_standard_widths() const { return m_own_standard_widths; }

protected:
    verdict judge_grip(const zel::hinged_door* door, const zel::object* grip) const override;
    std::vector<int> m_own_standard_widths;
};

class rundvik_halvo_deluxe_turning_door_info : public halvo_deluxe_turning_door_info
{
public:
    rundvik_halvo_deluxe_turning_door_info();
};

class rundvik_halvo_deluxe_custom_turning_door_info : public rundvik_halvo_deluxe_turning_door_info
{
public:
    rundvik_halvo_deluxe_custom_turning_door_info() = default;
};

class brekko_halvo_deluxe_turning_door_info : public halvo_deluxe_turning_door_info
{
public:
    brekko_halvo_deluxe_turning_door_info();
};

class brekko_halvo_deluxe_custom_turning_door_info : public brekko_halvo_deluxe_turning_door_info
{
public:
    brekko_halvo_deluxe_custom_turning_door_info() = default;
};

class velmo_turning_door_info : public rundvik_turning_door_info
{
public:
    velmo_turning_door_info();
};

class velmo_high_gloss_turning_door_info : public high_gloss_turning_door_info
{
public:
    velmo_high_gloss_turning_door_info();
};

// Pellam commode: glass fronts take the door's back colour (or "DEFAULT_MELAMINE").
class pellam_commode_turning_door_info : public rundvik_turning_door_info
{
public:
    pellam_commode_turning_door_info();
    refcount_ptr<zel::object_color> get_supplementary_color(const refcount_ptr<zel::object_color>& color,
                                                            const refcount_ptr<zel::object_color>& second,
                                                            const zel::hinged_door* door) const override;
};

class brantel_turning_door_info : public rundvik_turning_door_info
{
public:
    brantel_turning_door_info();
    std::string get_door_name() const override;
    refcount_ptr<zel::object_color> get_supplementary_color(const refcount_ptr<zel::object_color>& color,
                                                            const refcount_ptr<zel::object_color>& second,
                                                            const zel::hinged_door* door) const override;
};
