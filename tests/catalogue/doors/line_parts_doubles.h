// Doubles of the door styles' classes that the line descriptors tell apart:
// side profiles of the Rundvik, Dornik and Tarvel kinds, Tarvel, Teskel,
// Lumoplus, Gandor and Caravo doors, Caravo and Arlen mid segments, Caravo
// dividers, the decor strips and dividers of the rules, the hanging-rail
// blende; each replaced by its style's own class when that style is built.
// A door system of a line around one door with a segmented or a double
// filling, and colours in colour groups registered for one test.
#pragma once

#include "../doubles/doubles.h"
#include "../rule_leaf_cases.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/styles/dornik/dornik_profiles.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_door.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/doors/styles/tarvel/tarvel_hanging_styles.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace line_parts {

using zel::object;
using zel::object_color;
using zel::translation_repository;

template <class Profile> class side_profile : public model_stubs::base_profile_stub_of<Profile>
{
public:
    explicit side_profile(translation_repository* repository = nullptr)
        : model_stubs::base_profile_stub_of<Profile>(repository)
    {
    }
    std::string class_id() const override { return "test_line_profile"; }
};

using rv25u = side_profile<zel::doors::rundvik::rv25u_profile>;
using rv25l = side_profile<zel::doors::rundvik::rv25l_profile>;
using rv35 = side_profile<zel::doors::rundvik::rv35_profile>;
using rv45 = side_profile<zel::doors::rundvik::rv45_profile>;
using rv55 = side_profile<zel::doors::rundvik::rv55_profile>;
using dornik_full = side_profile<zel::doors::dornik::dornik_profile>;
using dornik_reduced = side_profile<zel::doors::dornik::dornik_reduced_profile>;
using tarvel_std_s = side_profile<zel::doors::tarvel::tarvel_std_s_profile>;
using tarvel_std_d = side_profile<zel::doors::tarvel::tarvel_std_d_profile>;
using tarvel_frameless_s = side_profile<zel::doors::tarvel::tarvel_frameless_s_profile>;
using tarvel_frameless_d = side_profile<zel::doors::tarvel::tarvel_frameless_d_profile>;

template <class Door> class line_door : public model_stubs::door_stub_of<Door>
{
public:
    explicit line_door(translation_repository* repository = nullptr)
        : model_stubs::door_stub_of<Door>(repository)
    {
    }
};

using tarvel_b_door = line_door<zel::doors::tarvel_b::door>;
using tarvel_h_door = line_door<zel::doors::tarvel_h::door>;
using tarvel_b_frameless_door = line_door<zel::doors::tarvel_b_frameless::door>;
using gandor_door = line_door<zel::doors::gandor_h::door>;

using teskel_door = line_door<zel::doors::teskel_b::door>;

class lumoplus_door : public line_door<zel::doors::lumoplus::door>
{
public:
    refcount_ptr<zel::color_group> get_allowed_profile_colors() const override { return divider_colors; }
    refcount_ptr<zel::color_group> divider_colors;
};

class caravo_door : public line_door<zel::doors::caravo::caravo_door>
{
public:
    void update_segment_flags() override { ++flag_updates; }
    int flag_updates = 0;
};

class caravo_segment : public model_stubs::segment_stub_of<zel::doors::caravo::caravo_segment>
{
public:
    caravo_segment() : segment_stub_of(nullptr) {}
    caravo_segment* get_facing_segment() const override { return facing; }
    caravo_segment* facing = nullptr;
};

class arlen_mid_segment : public model_stubs::segment_stub_of<zel::doors::arlen::mid_segment>
{
public:
    arlen_mid_segment() : segment_stub_of(nullptr) {}
};

template <class Divider>
class caravo_divider : public model_stubs::linked_div_profile_stub_of<Divider>
{
public:
    explicit caravo_divider(bool is_vertical = false)
        : model_stubs::linked_div_profile_stub_of<Divider>(nullptr)
    {
        this->set_vertical(is_vertical);
    }
};

using caravo_h_main = caravo_divider<zel::doors::caravo::caravo_straight_h_div_profile_main>;
using caravo_h_secondary = caravo_divider<zel::doors::caravo::caravo_straight_h_div_profile_secondary>;
using caravo_v_main = caravo_divider<zel::doors::caravo::caravo_straight_v_div_profile_main>;

class caravo_v_grip_main : public caravo_divider<zel::doors::caravo::caravo_straight_v_div_profile_grip_main>
{
public:
    explicit caravo_v_grip_main(int grip_variant) : caravo_divider(true), variant(grip_variant) {}
    int get_variant() const override { return variant; }
    int variant;
};

// The door model's own strips and dividers, made without translations.
template <class Profile> class decor_strip : public Profile
{
public:
    decor_strip() : Profile(nullptr) {}
};

using decor_14mm = decor_strip<zel::doors::decor_profile_14mm>;
using decor_plain = decor_strip<zel::doors::decor_profile>;
using decor_lumo_vertical = decor_strip<zel::doors::decor_profile_lumo_vert_segmented>;
using sunken_border = decor_strip<zel::doors::sunken_border_profile>;

class divider_14mm : public zel::doors::div_profile_std_14mm
{
public:
    divider_14mm() : div_profile_std_14mm(nullptr) {}
};

class hanging_rail_blende : public model_stubs::object_stub<zel::doors::hanging_rail_blende>
{
public:
    hanging_rail_blende() : object_stub(nullptr) {}
};

// A door system of a line (by collection id, so that the parts find its
// built descriptor) around one door: the given door, its left side profile
// (none when null), its filling of segments of the given heights stacked
// from the bottom (with dividers between them), and the rails of the frame.
struct door_in_system
{
    catalogue_doubles::door_system_fixture parts;
    zel::doors::door* door;
    zel::doors::segmented_filling* filling = nullptr;
    std::vector<zel::doors::segment*> segments;
    std::vector<zel::doors::div_profile*> dividers;

    door_in_system(const std::string& collection_id, zel::doors::door* d, zel::doors::base_profile* left,
                   const std::vector<int>& segment_heights = {}, int width = 8000)
        : parts(catalogue_doubles::make_door_system({})), door(d)
    {
        parts.system->set_collection_id(collection_id);
        parts.group->take_door(d);
        d->set_size(vector3<int>(width, 24000, 350));
        if (left) {
            d->set_side_profile(left);
        }
        if (!segment_heights.empty()) {
            filling = new catalogue_doubles::segmented_filling_double;
            int y = 0;
            for (std::size_t i = 0; i < segment_heights.size(); ++i) {
                auto* s = new catalogue_doubles::segment_double;
                s->set_size(vector3<int>(width, segment_heights[i], 80));
                s->set_position(vector3<int>(0, y, 0));
                filling->add_child_object(s);
                segments.push_back(s);
                y += segment_heights[i];
                if (i + 1 < segment_heights.size()) {
                    auto* divider = new catalogue_doubles::div_profile_double;
                    divider->set_position(vector3<int>(0, y, 0));
                    filling->add_child_object(divider);
                    dividers.push_back(divider);
                }
            }
            filling->rebuild_part_lists();
            d->set_filling(filling);
        }
    }
    door_in_system(const door_in_system&) = delete;
    door_in_system& operator=(const door_in_system&) = delete;
    ~door_in_system() { delete parts.system; }
};

// The descriptors of the plug-in's table, built for one test.
struct built_lines : ::testing::Test
{
    rule_leaf_cases::registered_colours colours;

    void SetUp() override
    {
        zel::doors::free_door_descriptors();
        zel::doors::build_door_descriptors();
    }
    void TearDown() override { zel::doors::free_door_descriptors(); }
    static const zel::doors::doors_info& line(unsigned index)
    {
        return *zel::doors::get_doors_info_entry(index);
    }
};

} // namespace line_parts
