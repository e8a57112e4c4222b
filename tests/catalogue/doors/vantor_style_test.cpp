// The Vantor door styles: their factories (names, line descriptors, parts,
// the registry), the door's parts through its visitors, the filling at the
// profile's depth, and a Vantor door written to a design and read back.
#include "../doubles/doubles.h"
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/styles/vantor/vantor_styles.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_doors_vantor_style_test {

using namespace zel::doors;

// The test door style's classes filed (the Vantor classes with the door
// model's), a segment double filed as "qrv_segment", the descriptors built.
struct vantor_styles : ::testing::Test
{
    // Registration comes first, so that the segment double assigned next replaces whatever creator
    // stood under its id. The two colours follow and are filed as the defaults for doors and for
    // profiles.
    void SetUp() override
    {
        test_door_style::register_test_door_style();
        zel::get_object_factory()[zel::qrv_segment] = [] { return new catalogue_doubles::segment_double; };
        // Descriptors left from an earlier build are dropped first, so that the build below starts
        // from none.
        free_door_descriptors();
        build_door_descriptors();
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_OSTREL"});
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_OSTREL", "ALLOWED_PROFILE_COLORS_QUELLIN"});
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
    }
    // Undoes SetUp while the fixture's colours still stand, because gtest runs TearDown before it
    // destroys the members. The defaults are process-wide, so leaving them in would let a later
    // test meet a colour of this fixture.
    void TearDown() override
    {
        zel::remove_default_color("DEFAULT_DOORS");
        zel::remove_default_color("DEFAULT_PROFILE_COLOR");
        free_door_descriptors();
        zel::get_object_factory().erase(zel::qrv_segment);
        // SetUp does not name this creator itself. It is erased as well because the back wall
        // attachment test writes it back into the factory by hand.
        zel::get_object_factory().erase(zel::qrv_std_backwall_attachment);
        test_door_style::unregister_test_door_style();
    }
    // Declared before the two pointers below and so destroyed after them: the references are
    // released before the holder of the colours goes.
    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white;
    refcount_ptr<zel::object_color> alu;
};

// Both styles pass through the same checks, so a row holds what differs between them: the factory,
// its name, its line, the class id of its door and the type key.
TEST_F(vantor_styles, each_factory_names_its_style_and_line_and_builds_a_complete_door)
{
    const struct
    {
        // A reference, since instance() hands out the shared factory and the table must not copy
        // it.
        door_factory& factory;
        const char* name;
        door_line_index line;
        const char* door_id;
        const char* type_key;
    } rows[] = {
        {vantor_b::d_factory::instance(), "vantor_b", vantor_rolling, "qrv_vantor_b_door", "VANTOR_B"},
        {vantor_h::d_factory::instance(), "vantor_h", vantor_hanging, "qrv_vantor_h_door", "VANTOR_H"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.factory.get_name(), r.name);
        const doors_info* line = get_doors_info_entry(r.line);
        // An assertion, not an expectation, because the next lines read through this pointer.
        ASSERT_NE(line, nullptr);
        // The link is checked in both directions: the factory names its line, and the line names
        // the factory as its default one. Changing one name alone breaks one of the two checks.
        EXPECT_EQ(r.factory.get_info_name(), line->get_collection_id());
        EXPECT_EQ(line->get_default_factory_name(), r.factory.get_name());
        EXPECT_EQ(r.factory.get_info_value(2), line->get_rail_depth(2, r.factory.get_profile_kind()));
        EXPECT_EQ(r.factory.get_default_door_colors(), "DEFAULT_DOORS");
        // A comparison of keys only. The fixture files no default colour under this one.
        EXPECT_EQ(r.factory.get_default_backside_colors(), "DEFAULT_DOORS_BACKSIDE");
        // Null is the proper answer here: these styles have neither a top profile nor a dividing
        // one.
        EXPECT_EQ(r.factory.create_top_profile(), nullptr);
        EXPECT_EQ(r.factory.create_div_profile(), nullptr);

        // build_door() returns a door with its parts already in place, and the caller owns it.
        // create_door(), used further down, returns one without a left profile.
        std::unique_ptr<door> d(r.factory.build_door());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->class_id(), r.door_id);
        EXPECT_EQ(d->get_type_key(), r.type_key);
        EXPECT_EQ(d->get_line_key(), "VANTOR");
        auto* left = dynamic_cast<vantor::vantor_profile*>(d->get_side_profile(false));
        auto* right = dynamic_cast<vantor::vantor_profile*>(d->get_side_profile(true));
        ASSERT_TRUE(left && right);
        // Two ways of naming a side meet here: the door is asked with false for left and true for
        // right, while the profile itself stores 1 for left and 2 for right.
        EXPECT_EQ(left->get_side(), 1);
        EXPECT_EQ(right->get_side(), 2);
        EXPECT_NE(dynamic_cast<vantor::vantor_bottom_profile*>(d->get_bottom_profile()), nullptr);
        auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->get_segment_count(), 1u);
        // The copy must be of the same concrete class. A clone made by a base class would show
        // here as another class id.
        std::unique_ptr<zel::object> copy(d->clone());
        EXPECT_EQ(copy->class_id(), r.door_id);
    }
}

TEST_F(vantor_styles, only_the_top_hung_factory_makes_a_back_wall_attachment)
{
    EXPECT_EQ(vantor_b::d_factory::instance().create_backwall_attachment(&catalogue_translations), nullptr);
    {
        // The caller owns the attachment, so the pointer deletes it at the end of the block,
        // before the creator is taken out of the factory below.
        std::unique_ptr<zel::sized_object> made(
            vantor_h::d_factory::instance().create_backwall_attachment(&catalogue_translations));
        EXPECT_NE(dynamic_cast<zel::doors::std_backwall_attachment*>(made.get()), nullptr)
            << "the class the registry files";
    }
    // The creator is copied out before the entry is erased, so that it can be put back at the end
    // of the test.
    const zel::object_creator filed = zel::get_object_factory()[zel::qrv_std_backwall_attachment];
    zel::get_object_factory().erase(zel::qrv_std_backwall_attachment);
    {
        // Capturing starts after the successful call, so the message found can only come from the
        // failed one.
        zeltest::log_capture log;
        EXPECT_EQ(vantor_h::d_factory::instance().create_backwall_attachment(&catalogue_translations), nullptr);
        EXPECT_TRUE(log.contains("qrv_std_backwall_attachment")) << "no class filed: told";
    }
    // The checks since the erasing are expectations, which do not leave the test when they fail,
    // so this line is reached in either case.
    zel::get_object_factory()[zel::qrv_std_backwall_attachment] = filed;
}

// Accepting and adding are separate questions. accept_object() says whether the door would take a
// part, while do_add_object() reports through its second argument whether the style has placed the
// part itself.
TEST_F(vantor_styles, a_vantor_door_takes_its_own_parts_refuses_dividers_and_adds_no_grip)
{
    std::unique_ptr<door> d(vantor_b::d_factory::instance().build_door());
    EXPECT_FALSE(d->accept_object(nullptr));
    catalogue_doubles::div_profile_double divider;
    EXPECT_FALSE(d->accept_object(&divider)) << "the door's rule takes dividers, the style none";
    // The bottom profile can live on the stack because the door is only asked about it and never
    // given it.
    vantor::vantor_bottom_profile bottom(nullptr);
    EXPECT_TRUE(d->accept_object(&bottom));

    auto* grip = new fixed_grip(nullptr);
    EXPECT_TRUE(d->accept_object(grip)) << "the door's rule";
    // Set to true beforehand, so that finding false afterwards proves that the call wrote it.
    bool handled = true;
    EXPECT_TRUE(d->do_add_object(grip, handled));
    EXPECT_FALSE(handled);
    // With handled at false the door has not taken the grip over, so the test still owns it and
    // must delete it.
    delete grip;

    catalogue_doubles::base_profile_double foreign;
    handled = true;
    EXPECT_TRUE(d->do_add_object(&foreign, handled));
    EXPECT_FALSE(handled) << "a side profile of another line";
}

// The door is 9000 wide, so its middle lies at 4500: a profile at 6000 belongs to the right half
// and one at 4000 to the left. Neither profile is given a side, so the position alone decides.
TEST_F(vantor_styles, a_profile_without_side_goes_to_the_half_it_stands_in_and_the_chain_follows)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    auto* d = vantor_b::d_factory::instance().build_door();
    parts.group->take_door(d);
    // The size has to be set before the profiles are added, since the halves are measured on the
    // door's width.
    d->set_size(vector3<int>(9000, 24000, 410));
    auto* system = dynamic_cast<catalogue_doubles::system_double*>(parts.system);
    ASSERT_NE(system, nullptr);
    // Building and sizing the door may already have updated the chain, so the count is taken here
    // and compared as a difference of exactly one.
    const int updates = system->chain_updates;
    auto* near_right = new vantor::vantor_profile(nullptr);
    near_right->set_position(vector3<int>(6000, 0, 0));
    ASSERT_TRUE(d->add_object(near_right));
    // The door came with a right profile of its own. The added one has taken its place.
    EXPECT_EQ(d->get_side_profile(true), near_right);
    EXPECT_EQ(system->chain_updates, updates + 1);
    auto* near_left = new vantor::vantor_profile(nullptr);
    near_left->set_position(vector3<int>(4000, 0, 0));
    ASSERT_TRUE(d->add_object(near_left));
    EXPECT_EQ(d->get_side_profile(false), near_left);
    // The door was handed to the group and the profiles to the door, so the system is the one
    // object deleted by hand.
    delete parts.system;
}

TEST_F(vantor_styles, the_filling_stands_at_the_profiles_filling_depth_whenever_the_door_moves)
{
    std::unique_ptr<door> d(vantor_h::d_factory::instance().build_door());
    filling* f = d->get_filling();
    ASSERT_NE(f, nullptr);
    f->set_position(vector3<int>(220, 430, 0));
    d->set_position(vector3<int>(100, 0, 300));
    // The position is relative to the door: x and y stay at 220 and 430, z goes from 0 to 130, and
    // the door's own z of 300 does not enter into it.
    EXPECT_EQ(f->get_position(), vector3<int>(220, 430, 130));

    std::unique_ptr<door> bare(vantor_h::d_factory::instance().create_door());
    auto* lone = new segmented_filling(nullptr);
    bare->set_filling(lone);
    // A depth of 40 differs both from 0 and from the 130 a left profile would give, so either kind
    // of wrong move would be noticed.
    lone->set_position(vector3<int>(220, 430, 40));
    bare->set_position(vector3<int>(100, 0, 300));
    EXPECT_EQ(lone->get_position(), vector3<int>(220, 430, 40)) << "no left profile: the filling stays";
}

TEST_F(vantor_styles, a_bumper_end_faces_the_corner_only_when_the_neighbour_turns_towards_it)
{
    // The reference section for a right profile: the table's points in the table's order, with x
    // negated.
    std::vector<std::pair<double, double>> plain;
    for (const auto& [x, z] : vantor::bumper_end_section()) {
        plain.emplace_back(-x, z);
    }
    const struct
    {
        double neighbour_rotation;
        bool mirrored;
    } rows[] = {{90.0, true}, {-90.0, false}, {0.0, false}, {450.0, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.neighbour_rotation);
        catalogue_doubles::door_system_fixture own = catalogue_doubles::make_door_system({});
        catalogue_doubles::door_system_fixture next = catalogue_doubles::make_door_system({});
        next.system->set_rotation(r.neighbour_rotation);
        // The systems outlive the chain that joins them.
        const std::unique_ptr<zel::doors::system> own_system(own.system), next_system(next.system);
        const catalogue_doubles::joined_chain chain({own.system, next.system});
        door* d = vantor_b::d_factory::instance().build_door();
        own.group->take_door(d);
        d->set_size(vector3<int>(9000, 24000, 410));
        auto* right = static_cast<vantor::vantor_profile*>(d->get_side_profile(true));
        // Called once the chain is joined and the door is sized, because the section is read right
        // afterwards and has to reflect the neighbour's rotation.
        right->set_corner_bumper(true);
        // Section B is stored reversed; a right profile's is mirrored across
        // (x negated, reversed again), so it runs in the table's order; one
        // mirrored front to back first runs the other way, z as 340 - z.
        std::vector<std::pair<double, double>> expected = plain;
        if (r.mirrored) {
            expected.clear();
            // Walking backwards gives the reversed order: the last point of the plain section
            // comes first, and a point at z = 0 lands at 340.
            for (auto it = plain.rbegin(); it != plain.rend(); ++it) {
                expected.emplace_back(it->first, 340 - it->second);
            }
        }
        const primitives::path_extrusion& section = right->get_extrusion();
        // The sizes must agree before the loop, which indexes the expected points by the section's
        // own count.
        ASSERT_EQ(section.polygon_size(), expected.size());
        for (unsigned i = 0; i < section.polygon_size(); ++i) {
            EXPECT_NEAR(section.get_polygon_vertex(i).x, expected[i].first, 1e-9) << i;
            EXPECT_NEAR(section.get_polygon_vertex(i).z, expected[i].second, 1e-9) << i;
        }
    }
}

TEST_F(vantor_styles, a_door_with_a_bumper_end_and_a_flipped_profile_comes_back_from_its_design)
{
    // One side gets the bumper and the other the flip, so the two states are saved and read
    // independently of each other.
    std::unique_ptr<door> d(vantor_b::d_factory::instance().build_door());
    d->set_size(vector3<int>(9000, 24000, 410));
    auto* left = static_cast<vantor::vantor_profile*>(d->get_side_profile(false));
    auto* right = static_cast<vantor::vantor_profile*>(d->get_side_profile(true));
    left->set_corner_bumper(true);
    right->flip();
    const std::string text = test_door_style::xml_text_of(*d);

    xml::tag element;
    element.parse(text, xml::ignore_whitespace_between_elements);
    // Created bare through the factory, not through build_door(), so the parts compared below have
    // to come from the saved text.
    std::unique_ptr<zel::object> read(zel::create_object(zel::qrv_vantor_b_door));
    ASSERT_NE(read, nullptr);
    zeltest::log_capture log;
    read->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    // A sound design must be read in silence: any line logged while reading fails the test and is
    // shown as the reason.
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    auto* back = dynamic_cast<door*>(read.get());
    ASSERT_NE(back, nullptr);
    const base_profile* left_back = back->get_side_profile(false);
    const base_profile* right_back = back->get_side_profile(true);
    ASSERT_TRUE(left_back && right_back);
    EXPECT_TRUE(left_back->has_bumper());
    EXPECT_TRUE(right_back->is_flipped());
    for (const auto& [before, after] : {std::pair{left, left_back}, std::pair{right, right_back}}) {
        ASSERT_EQ(after->get_extrusion().polygon_size(), before->get_extrusion().polygon_size());
        for (unsigned i = 0; i < before->get_extrusion().polygon_size(); ++i) {
            // Compared exactly, without a tolerance: reading has to arrive at the same numbers as
            // the door that was written.
            EXPECT_EQ(after->get_extrusion().get_polygon_vertex(i), before->get_extrusion().get_polygon_vertex(i))
                << before->get_side() << " " << i;
        }
    }
    // Writing the door again catches any saved value that was lost or changed but is not looked at
    // one by one above.
    EXPECT_EQ(test_door_style::xml_text_of(*read), text);
}

// A damaged left profile whose side lies outside 0 to 2: read back, the
// door holds one profile per side (the damaged one on the left, where it
// stands, not beside a new one), and the file written again holds two.
TEST_F(vantor_styles, a_profile_read_with_a_side_out_of_range_stays_the_one_profile_of_its_side)
{
    std::unique_ptr<door> d(vantor_b::d_factory::instance().build_door());
    d->set_size(vector3<int>(9000, 24000, 410));
    // The ids tell the profiles that were read from any the door might create to fill a gap, which
    // would carry other ids.
    const std::string left_id = d->get_side_profile(false)->get_id();
    const std::string right_id = d->get_side_profile(true)->get_id();
    const std::string text = test_door_style::xml_text_of(*d);
    // One value above the range and one below it.
    for (const char* side : {"7", "-1"}) {
        std::string damaged = text;
        const std::string left_side = "<side>1</side>";
        // Side 1 is the left profile's, so this search finds the left one and leaves the right one
        // untouched.
        const std::size_t at = damaged.find(left_side);
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, left_side.size(), std::string("<side>") + side + "</side>");

        xml::tag element;
        element.parse(damaged, xml::ignore_whitespace_between_elements);
        std::unique_ptr<zel::object> read(zel::create_object(zel::qrv_vantor_b_door));
        ASSERT_NE(read, nullptr);
        zeltest::log_capture log;
        read->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        auto* back = dynamic_cast<door*>(read.get());
        ASSERT_NE(back, nullptr);
        std::vector<const base_profile*> profiles;
        // The children are counted directly because get_side_profile() returns one profile per
        // side and would hide a surplus one.
        for (const zel::object* child : back->get_child_objects()) {
            if (auto* p = dynamic_cast<const base_profile*>(child)) {
                profiles.push_back(p);
            }
        }
        ASSERT_EQ(profiles.size(), 2u) << side << "\n" << log.text();
        ASSERT_NE(back->get_side_profile(false), nullptr) << side;
        ASSERT_NE(back->get_side_profile(true), nullptr) << side;
        EXPECT_EQ(back->get_side_profile(false)->get_id(), left_id) << side;
        // The value out of range has been replaced by 1, the number of the side on which the
        // profile was placed.
        EXPECT_EQ(back->get_side_profile(false)->get_side(), 1) << side;
        EXPECT_EQ(back->get_side_profile(true)->get_id(), right_id) << side;
        EXPECT_TRUE(log.contains("side")) << side << ": " << log.text();
        const std::string again = test_door_style::xml_text_of(*read);
        std::size_t sides = 0;
        // The search resumes one character after the last hit, so an element is not counted twice.
        for (std::size_t k = again.find("<side>"); k != std::string::npos; k = again.find("<side>", k + 1)) {
            ++sides;
        }
        EXPECT_EQ(sides, 2u) << side;
        // Follows from the repaired side: with 1 back in place and both ids kept, nothing is left
        // to differ from the first text.
        EXPECT_EQ(again, text) << side << ": written again, the file is the undamaged one";
    }
}

} // namespace catalogue_doors_vantor_style_test
