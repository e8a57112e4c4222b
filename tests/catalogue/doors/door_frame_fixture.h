// A door system of the test line for the tests of the door group and the
// frame: a system double whose descriptor is the test line (door style
// "test_b", registered while the fixture lives, with the placement
// strategies), its inner system, a real frame with a ceiling rail (500 high)
// and a floor rail (100 high) of the given tracks, and a real, empty door
// group of the test style and a placement strategy.
#pragma once

#include "../doubles/doubles.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "test_door_style.h"

#include <memory>
#include <string>
#include <vector>

namespace door_frame_fixture {

struct test_system
{
    // A frame width x height, 600 deep, of `tracks` tracks; the group takes
    // the strategy of the name and no doors yet.
    test_system(int width, int height, unsigned tracks = 2, const std::string& strategy = "door_strategy2",
                bool with_line = true);
    ~test_system();
    test_system(const test_system&) = delete;
    test_system& operator=(const test_system&) = delete;

    // The doors of the group, left to right.
    std::vector<zel::doors::door*> doors() const;
    // The doors' x positions and widths.
    std::vector<int> xs() const;
    std::vector<int> widths() const;

    catalogue_doubles::doors_info_double line;
    test_door_style::factory style{"test_b"};
    catalogue_doubles::system_double* system = nullptr;
    catalogue_doubles::inner_system_double* inner = nullptr;
    zel::doors::frame* frame = nullptr;
    catalogue_doubles::ceiling_rail_double* ceiling = nullptr;
    catalogue_doubles::floor_rail_double* floor = nullptr;
    zel::doors::door_group* group = nullptr;
};

// Two door systems joined as neighbours (the left one's right end to the
// right one's left end) for as long as the link lives.
struct joined_systems : catalogue_doubles::joined_chain
{
    joined_systems(zel::doors::system* left, zel::doors::system* right) : joined_chain({left, right}) {}
};

// Files the test style and a white "DEFAULT_DOORS" colour; the destructor
// takes both out again.
struct test_style_files
{
    test_style_files();
    ~test_style_files();
    test_style_files(const test_style_files&) = delete;
    test_style_files& operator=(const test_style_files&) = delete;
};

} // namespace door_frame_fixture
