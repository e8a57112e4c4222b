// What the grip model tables check by behaviour rather than by the row: the
// colour a new grip takes, whether a board in front of it blocks it, and
// whether an old design's colour that its group no longer offers gives way
// to the profile colour.
#pragma once

#include "../grouped_colour.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/grips/grip_holder.h"
#include "catalogue/grips/grip_models.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tests_catalogue_grips_grip_checks {

// A front 6000 x 2000 x 190 that carries grips where they are put.
class carrying_front : public zel::sized_object, public zel::grip_holder
{
public:
    carrying_front() : zel::sized_object(nullptr) { set_size(vector3<int>(6000, 2000, 190)); }
    carrying_front(const carrying_front&) = default;
    object* do_clone() const override { return new carrying_front(*this); }
    std::string class_id() const override { return "test_carrying_front"; }
    bool is_physical_object() const override { return true; }
    bool adapt_grip_position(zel::interior_grip*, vector3<int>&, const vector3<int>&, sized_object*) override
    {
        return true;
    }
    zel::interior_grip* get_grip() const override { return nullptr; }
};

// A board 4000 x 3000 x 190 that carries no grips and that the conflict rules do not know.
class unknown_board : public zel::sized_object
{
public:
    unknown_board() : zel::sized_object(nullptr) { set_size(vector3<int>(4000, 3000, 190)); }
    unknown_board(const unknown_board&) = default;
    object* do_clone() const override { return new unknown_board(*this); }
    std::string class_id() const override { return "test_unknown_board"; }
    bool is_physical_object() const override { return true; }
};

// The colour a new grip should show: the default colour of the key, made
// (and put in the allowed group) when the test has none, or the fixed colour
// with that id; none without either.
inline refcount_ptr<zel::object_color> expected_new_colour(const std::string& default_key,
                                                           const std::string& allowed_key,
                                                           const std::string& fixed_id)
{
    if (!default_key.empty()) {
        refcount_ptr<zel::object_color> colour = zel::get_default_color(default_key);
        if (!colour) {
            colour = test_colours::grouped_colour("TEST_" + default_key);
            zel::add_default_color(default_key, colour);
        }
        if (!allowed_key.empty()) {
            auto& group = zel::get_color_group_repos()[allowed_key];
            if (!group) {
                group = refcount_ptr<zel::color_group>(new zel::color_group(allowed_key));
            }
            if (!group->contains_color(colour)) {
                group->add_color(colour, 0);
            }
        }
        return colour;
    }
    if (!fixed_id.empty()) {
        return zel::find_color(fixed_id);
    }
    return {};
}

// Whether the grip, put on a front with a board just in front of that
// front's face, finds itself blocked.
inline bool blocked_by_a_board_in_front(const std::string& type_id)
{
    zel::object_space space(&catalogue_translations);
    auto* front = new carrying_front;
    space.add_object(front);
    auto* grip = zel::new_grip_model(type_id, &catalogue_translations);
    front->add_child_object(grip);
    grip->set_position(vector3<int>(100, 100, 190));
    auto* board = new unknown_board;
    board->set_position(vector3<int>(0, 0, 195));
    space.add_object(board);
    grip->check_blocked();
    return (grip->get_error_state() & 1) != 0;
}

struct old_design_colour
{
    bool written = false;  // the grip took the colour of its group
    bool upgraded = false; // read back, it shows the profile colour instead
};

// A grip of the model written in a colour of its group and read back from a
// design of 1.25.3.0 after the group dropped that colour: does it take the
// profile colour ("DEFAULT_PROFILE_COLOR")? A model without a group has no
// colour to lose.
inline old_design_colour read_old_design_colour(const std::string& type_id, const std::string& allowed_key)
{
    if (allowed_key.empty()) {
        return {};
    }
    const refcount_ptr<zel::object_color> dropped = test_colours::grouped_colour("TEST_DROPPED_GRIP_COLOUR");
    const refcount_ptr<zel::object_color> profile = test_colours::grouped_colour("TEST_PROFILE_COLOUR");
    const refcount_ptr<zel::color_group> kept = zel::find_color_group(allowed_key);
    test_colours::colour_group(allowed_key, {dropped, profile});
    const refcount_ptr<zel::object_color> former_profile = zel::get_default_color("DEFAULT_PROFILE_COLOR");
    zel::remove_default_color("DEFAULT_PROFILE_COLOR");
    zel::add_default_color("DEFAULT_PROFILE_COLOR", profile);
    std::unique_ptr<zel::grip_model> written(zel::new_grip_model(type_id, &catalogue_translations));
    written->set_color(dropped);
    xml::tag element;
    written->write_to_xml(element);
    test_colours::colour_group(allowed_key, {profile});
    std::unique_ptr<zel::grip_model> read(zel::new_grip_model(type_id, &catalogue_translations));
    read->read_from_xml(element, zel::version("1.4.0.0"), zel::version("1.25.3.0"));
    const old_design_colour result{written->get_color() == dropped, read->get_color() == profile};
    // The test's colours as they were.
    zel::get_color_group_repos()[allowed_key] = kept;
    if (!kept) {
        zel::get_color_group_repos().erase(allowed_key);
    }
    zel::remove_default_color("DEFAULT_PROFILE_COLOR");
    if (former_profile) {
        zel::add_default_color("DEFAULT_PROFILE_COLOR", former_profile);
    }
    zel::get_color_repos().erase("TEST_DROPPED_GRIP_COLOUR");
    zel::get_color_repos().erase("TEST_PROFILE_COLOUR");
    return result;
}

// The colour columns and the blocking column of a model table's row: the
// allowed-colour key, the colour the new grip shows, whether a board in
// front blocks it and whether an old design's dropped colour gives way.
inline void expect_colours_and_blocking(const zel::grip_model& grip, const std::string& allowed_key,
                                        const refcount_ptr<zel::object_color>& colour, bool never_blocked,
                                        bool colour_upgrade)
{
    EXPECT_EQ(grip.get_allowed_colors_key(), allowed_key);
    EXPECT_EQ(grip.get_color(), colour);
    EXPECT_EQ(blocked_by_a_board_in_front(grip.class_id()), !never_blocked);
    const old_design_colour old = read_old_design_colour(grip.class_id(), allowed_key);
    EXPECT_EQ(old.written, !allowed_key.empty());
    EXPECT_EQ(old.upgraded, colour_upgrade);
}

} // namespace tests_catalogue_grips_grip_checks
