// A door style for the tests of the door model: a door whose add visitor
// binds the parts its factory adds, side profiles 350 wide whose filling
// margin is 100, a bottom and a top profile, and a factory that builds the
// style's doors with a segmented or a double filling. Every class files
// itself under its own type identifier ("test_style_...") with
// register_test_door_style, so that designs of test doors are read back.
#pragma once

#include "../doubles/doubles.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/filling.h"

#include <string>
#include <vector>

namespace zel::doors {
class decor_profile;
class segment;
} // namespace zel::doors

namespace test_door_style {

using zel::translation_repository;

class door : public zel::doors::door
{
public:
    explicit door(translation_repository* repository = nullptr) : zel::doors::door(repository) {}
    zel::object* do_clone() const override { return new door(*this); }
    std::string class_id() const override { return "test_style_door"; }
    std::string get_type_key() const override { return "TEST_B"; }
    std::string get_line_key() const override { return "TEST"; }
    refcount_ptr<zel::color_group> get_allowed_color_group(const zel::object*) const override;
    refcount_ptr<zel::color_group> get_allowed_color_group_b(const zel::object*) const override;
    // The style's add visitor: a filling, a side, bottom or top profile takes
    // its place through the door's setters; the rest as a plain door.
    bool do_add_object(zel::object* child, bool& handled) override;

    // The door's own values, set as a design file would.
    void set_values(bool fixed_width, const bool dampers_and_stoppers[6]);
    // The direction arrows A, B, C, D and the damper markers (left, right,
    // middle of the plan set, then of the front set).
    const primitives::arrow& direction_arrow(int i) const { return m_direction_arrows[static_cast<std::size_t>(i)]; }
    const primitives::box& damper_marker(int i) const { return m_damper_markers[static_cast<std::size_t>(i)]; }
};

// Widths 5000 to 15000 (12500 when an opening is divided).
class profile_info : public zel::doors::base_profile_info
{
public:
    int get_min_door_width(const zel::doors::door*) const override { return 5000; }
    int get_max_door_width(const zel::doors::door*) const override { return 15000; }
    int get_layout_max_door_width(const zel::doors::door*) const override { return 12500; }
};

// 350 wide, a filling margin of 100, an overlap of 300.
class side_profile : public catalogue_doubles::base_profile_double
{
public:
    explicit side_profile(translation_repository* repository = nullptr) : base_profile_double(repository) {}
    zel::object* do_clone() const override { return new side_profile(*this); }
    std::string class_id() const override { return "test_style_profile"; }
    int get_profile_width() const override { return 350; }
    int get_filling_insertion(const refcount_ptr<zel::object_color>&) const override { return 100; }
    int get_overlap() const override { return 300; }
    const zel::doors::base_profile_info* get_profile_info() const override;
};

// The filling's lower edge 40 above the door's bottom.
class bottom_profile : public model_stubs::base_bottom_profile_stub
{
public:
    explicit bottom_profile(translation_repository* repository = nullptr)
        : base_bottom_profile_stub(repository)
    {
    }
    zel::object* do_clone() const override { return new bottom_profile(*this); }
    std::string class_id() const override { return "test_style_bottom_profile"; }
    int get_filling_insertion() const override { return 40; }
};

class top_profile : public model_stubs::base_top_profile_stub
{
public:
    explicit top_profile(translation_repository* repository = nullptr) : base_top_profile_stub(repository) {}
    zel::object* do_clone() const override { return new top_profile(*this); }
    std::string class_id() const override { return "test_style_top_profile"; }
};

// The style's factory; what it makes is chosen per test.
class factory : public zel::doors::door_factory
{
public:
    explicit factory(std::string name = "test_b") : m_name(std::move(name)) {}
    std::string get_name() const override { return m_name; }
    std::string get_info_name() const override { return "qrv_test_rolling"; }
    zel::doors::base_profile* create_side_profile() override { return new side_profile; }
    // 450 per track.
    int get_info_value(int track_count) const override { return 450 * track_count; }
    zel::doors::door* create_door() override { return new door; }
    zel::doors::base_bottom_profile* create_bottom_profile() override
    {
        return with_bottom_profile ? new bottom_profile : nullptr;
    }
    zel::doors::base_top_profile* create_top_profile() override
    {
        return with_top_profile ? new top_profile : nullptr;
    }
    // A segmented filling with one segment, or a double filling of two such.
    zel::doors::filling* create_filling() override;
    // A horizontal divider 200 high while makes_dividers is set, at most
    // divider_limit of them; with dividers_place_themselves one that places
    // itself (and goes nowhere).
    zel::doors::div_profile* create_div_profile() override;

    bool with_bottom_profile = true;
    bool with_top_profile = false;
    bool double_filling = false;
    bool makes_dividers = false;
    bool dividers_place_themselves = false;
    int divider_limit = 1000;
    int divider_requests = 0;

private:
    std::string m_name;
};

// The object's element as a design file holds it.
std::string xml_text_of(const zel::object& o);

// Plain decor strips laid on the front of the segment as a drop does, then
// spread evenly; answers them in the order given.
std::vector<zel::doors::decor_profile*> add_front_strips(zel::doors::segment& s, int count);

// Files the style's classes, the test segment, dividers and rails, and the
// door model's fillings, door group and frame (through the door model's own
// registration) in the object factory; unregister_test_door_style takes
// them out.
void register_test_door_style();
void unregister_test_door_style();

} // namespace test_door_style
