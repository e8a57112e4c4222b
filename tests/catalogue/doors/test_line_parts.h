// A test line of the door parts: a side profile on the side-profile base
// with a four-point section (its width, depth, overlap and margins chosen per
// test), a bottom profile on the bottom-profile base that counts its living
// objects, and a door that takes them as a line's add visitor does (a bottom
// profile through apply_bottom_profile when the door has a parent). A door
// of the line, 8000 x 24000 x 350 by default, has both profiles, a bottom
// profile and a segmented filling 40 deep at z 150. The classes file
// themselves under "test_line_..." with register_test_line, so that their
// designs are read back.
#pragma once

#include "../doubles/doubles.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/filling.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_line {

using zel::translation_repository;

// A profile whose section is an L in x-z: a plate 20 deep over the width and
// a flange 20 wide at the door edge: (0, 0), (w, 0), (w, 20), (20, 20), (20, d), (0, d).
class side_profile : public zel::doors::base_profile
{
public:
    explicit side_profile(translation_repository* repository = nullptr, int width = 160, int depth = 340);
    zel::object* do_clone() const override { return new side_profile(*this); }
    std::string class_id() const override { return "test_line_profile"; }
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return m_width; }
    int get_profile_depth() const override { return m_depth; }
    int get_filling_insertion(const refcount_ptr<zel::object_color>&) const override { return 100; }
    int get_filling_depth_position() const override { return 150; }
    int get_overlap() const override { return 300; }
    const zel::doors::base_profile_info* get_profile_info() const override { return nullptr; }
    std::array<int, 4> get_corner_offsets() const override { return {0, 0, 0, 0}; }

private:
    int m_width;
    int m_depth;
};

// The filling's lower edge 40 above the door's bottom; counts the objects
// of the class alive.
class bottom_profile : public zel::doors::base_bottom_profile
{
public:
    explicit bottom_profile(translation_repository* repository = nullptr);
    bottom_profile(const bottom_profile& other);
    ~bottom_profile() override;
    zel::object* do_clone() const override { return new bottom_profile(*this); }
    std::string class_id() const override { return "test_line_bottom_profile"; }
    int get_filling_insertion() const override { return 40; }
    int get_first_segment_offset(const refcount_ptr<zel::object_color>&) const override { return 0; }

    static int alive;
};

// A segmented filling of the depth it is given.
class filling : public zel::doors::segmented_filling
{
public:
    explicit filling(translation_repository* repository = nullptr) : segmented_filling(repository) {}
    zel::object* do_clone() const override { return new filling(*this); }
    std::string class_id() const override { return "test_line_filling"; }
    bool adapt_size(vector3<int>&) override { return true; }
};

// Takes side profiles, bottom profiles and fillings through the door's
// setters (a bottom profile through apply_bottom_profile when the door has a
// parent); the rest as a plain door, which lays its parts out. Finds its
// segment at a height as the door double does.
class door : public catalogue_doubles::door_double
{
public:
    explicit door(translation_repository* repository = nullptr) : door_double(repository) {}
    zel::object* do_clone() const override { return new door(*this); }
    std::string class_id() const override { return "test_line_door"; }
    bool do_add_object(zel::object* child, bool& handled) override;
    // The door's own rules, but the depth asked (the line's doors are as
    // deep as they are made).
    bool adapt_size(vector3<int>& size) override;
};

// A door of the line with its parts: profiles of the width, a bottom profile,
// a segmented filling 40 deep at z 150 whose segments have the heights
// given (stacked from the bottom, the whole filling width), in the opaque
// colour "COL_TEST_PANEL".
door* make_door(int width = 8000, int profile_width = 160, const std::vector<int>& segments = {24000});

// A door system double of test-line doors side by side (x 0, width, 2
// width ...), all on track 0 in subgroup 0.
struct line_system
{
    std::unique_ptr<catalogue_doubles::system_double> system;
    catalogue_doubles::door_group_double* group = nullptr;
    std::vector<door*> doors;
};
line_system make_system(int door_count, int door_width = 8000, int profile_width = 160);

// The default colours of the door parts ("qrv_bumper", the two seals,
// "qrv_fixed_grip") in the groups that check them.
void register_part_colours();

// Files the line's classes and the test door style's (with the door model's
// and door parts') in the object factory; unregister_test_line takes them out.
void register_test_line();
void unregister_test_line();

// The tests of the door parts: the line's classes filed and the parts'
// default colours there; afterwards the colours, the lock's kept colour
// lookups and the last offered bottom profile go.
struct line_test : ::testing::Test
{
    void SetUp() override;
    void TearDown() override;
};

} // namespace test_line
