// The line descriptors of the plug-in's table as a whole: the wizard step of
// each line, the floor-rail type each passes to the system builder, the
// floor-rail records a rail finds through its own line first (D-41), and what
// happens when a design or the catalogue lacks what a line names: the
// callers' fallbacks, one log line, no crash.
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "line_parts_doubles.h"
#include "support/dynamic_type.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace catalogue_doors_door_lines_table_test {

using namespace zel::doors;
using line_parts::built_lines;
using line_parts::door_in_system;

using line_descriptors = built_lines;

// The table pairs a line's index with the exact class of its second step. Gandor is checked apart
// because its list is empty, so the loop's demand for one step would fail on it.
TEST_F(line_descriptors, every_line_but_gandor_has_its_own_second_wizard_step)
{
    const struct
    {
        unsigned line;
        // A type_info cannot be copied, so the row holds a reference; the object typeid yields
        // lives until the program ends, which keeps the reference valid.
        const std::type_info& step;
    } cases[] = {
        {dalentstd_rolling, typeid(dalentstd_b_measure_step2)},
        {ostrel_hanging, typeid(ostrel_h_measure_step2)},
        {ostrel_rolling, typeid(ostrel_b_measure_step2)},
        {lumo_rolling, typeid(lumo_b_measure_step2)},
        {lumoplus_rolling, typeid(lumoplus_b_measure_step2)},
        {lumoplus_hanging, typeid(lumoplus_h_measure_step2)},
        {quellin_hanging, typeid(quellin_h_measure_step2)},
        {quellin_rolling, typeid(quellin_b_measure_step2)},
        {rundvik_hanging, typeid(rundvik_h_measure_step2)},
        {rundvik_rolling, typeid(rundvik_b_measure_step2)},
        {dornik_rolling, typeid(dornik_b_measure_step2)},
        {vantor_hanging, typeid(vantor_h_measure_step2)},
        {vantor_rolling, typeid(vantor_b_measure_step2)},
        {tarvel_hanging, typeid(tarvel_h_measure_step2)},
        {tarvel_rolling, typeid(tarvel_b_measure_step2)},
        {tarvel_frameless_hanging, typeid(tarvel_h_frameless_measure_step2)},
        {tarvel_frameless_rolling, typeid(tarvel_b_frameless_measure_step2)},
        {teskel_rolling, typeid(teskel_b_measure_step2)},
        {arlen_rolling, typeid(arlen_b_measure_step2)},
        {caravo_rolling, typeid(caravo_b_measure_step2)},
        {selvi_rolling, typeid(selvi_b_measure_step2)},
    };
    for (const auto& c : cases) {
        const std::vector<system_measure_step*> steps = line(c.line).get_measure_steps();
        // This must stop the test rather than just record a failure, because the next statements
        // index steps[0].
        ASSERT_EQ(steps.size(), 1u) << line(c.line).get_collection_id();
        // Comparing type_info objects asks for the very class: a step derived from the expected
        // one would fail here, though a dynamic_cast would accept it.
        EXPECT_EQ(zeltest::dynamic_type(steps[0]), c.step) << line(c.line).get_collection_id();
        EXPECT_FALSE(steps[0]->validate()) << "no frame yet, so Next stays disabled";
    }
    EXPECT_TRUE(line(gandor_hanging).get_measure_steps().empty());
    // The cast gives null when the step is of another class, hence the assertion before the step
    // is asked for its line.
    const auto* rundvik_step =
        dynamic_cast<const rundvik_b_measure_step2*>(line(rundvik_rolling).get_measure_steps()[0]);
    ASSERT_NE(rundvik_step, nullptr);
    EXPECT_EQ(rundvik_step->get_doors_info(), &line(rundvik_rolling)) << "a step knows its line (D-161)";
}

TEST_F(line_descriptors, each_line_gives_the_builder_its_first_floor_rail_and_dalent_none)
{
    // One builder serves the whole loop, so a rail name set for one line is still there when the
    // next line is configured.
    system_builder2* builder = get_system_builder();
    for (unsigned index = 0; index < door_line_count; ++index) {
        const doors_info& info = line(index);
        // The marker replaces the previous line's rail name. Without it a line that sets nothing
        // could pass on a name left over from a line with the same rail, and the Dalent case could
        // not be told from a stale value.
        builder->set_floor_rail_type("untouched");
        info.configure_builder(builder);
        if (index == dalentstd_rolling) {
            EXPECT_EQ(builder->get_floor_rail_type(), "untouched") << "the Dalent wizard step chooses";
            continue;
        }
        // The default record is dereferenced for its name just below, so a line without one has to
        // end the test here.
        ASSERT_NE(info.get_default_floorrail_info(), nullptr) << info.get_collection_id();
        EXPECT_EQ(builder->get_floor_rail_type(), info.get_default_floorrail_info()->name)
            << info.get_collection_id();
    }
    // Clears the name the last line left, so that later users of the builder do not start with
    // that rail.
    builder->set_floor_rail_type("");
    EXPECT_EQ(line(gandor_hanging).get_floorrail_infos().size(), 1u);
    // No expectation follows: the check is that configuring a null builder returns without a
    // crash.
    line(rundvik_rolling).configure_builder(nullptr);
}

// D-41: a floor rail finds its record through its own line first. The fixed
// search order alone leaves the Vantor rails without record, gives the
// frameless Tarvel rails the framed records and the Lumoplus hanging rail the
// Quellin one, and the Dalent inlaid rail has a record at all only by D-41.
TEST_F(line_descriptors, a_floor_rail_finds_the_record_of_its_own_line)
{
    const doors_info* vantor = &line(vantor_rolling);
    // The second argument is the line whose own records are searched before the fixed order.
    const floorrail_info* vantor_rail = find_floorrail_info("vantor_b_std", vantor);
    ASSERT_NE(vantor_rail, nullptr);
    EXPECT_EQ(vantor_rail->first_track_offset, 180);
    EXPECT_EQ(vantor_rail->depth, 851);
    ASSERT_NE(find_floorrail_info("vantor_h_std", &line(vantor_hanging)), nullptr);

    // Two lines use the name "tarvel_b_std" for different records. The line decides which one is
    // found: 180 as first track offset for the frameless line, 130 when no line is given.
    const floorrail_info* frameless = find_floorrail_info("tarvel_b_std", &line(tarvel_frameless_rolling));
    ASSERT_NE(frameless, nullptr);
    EXPECT_EQ(frameless->first_track_offset, 180);
    EXPECT_EQ(frameless->allowed_colors_key, "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL");
    EXPECT_EQ(find_floorrail_info("tarvel_b_std")->first_track_offset, 130)
        << "without its line: the framed one";

    // The same type name again leads to two records, told apart here by their colour keys: with
    // the Lumoplus line the hanging rails' group, without a line the Quellin profiles' group.
    const floorrail_info* lumoplus = find_floorrail_info("quellin_h_std", &line(lumoplus_hanging));
    ASSERT_NE(lumoplus, nullptr);
    EXPECT_EQ(lumoplus->allowed_colors_key, "ALLOWED_RAIL_COLORS_HANGING");
    EXPECT_EQ(find_floorrail_info("quellin_h_std")->allowed_colors_key, "ALLOWED_PROFILE_COLORS_QUELLIN");

    // The cast gives both list elements one type; a bare nullptr beside a doors_info pointer would
    // leave the loop's list type undeducible. The record has to be found without a line as well as
    // through its own.
    for (const doors_info* own : {static_cast<const doors_info*>(nullptr), &line(dalentstd_rolling)}) {
        const floorrail_info* inlaid = find_floorrail_info("dalentstd_b_inlaid", own);
        ASSERT_NE(inlaid, nullptr);
        EXPECT_TRUE(inlaid->inlaid);
        EXPECT_EQ(inlaid->allowed_colors_key, "ALLOWED_PROFILE_COLORS_DALENT_STD");
    }
    // Having an inlaid record does not change the line's default, which stays the standard rail.
    EXPECT_EQ(line(dalentstd_rolling).get_default_floorrail_info()->name, "dalentstd_b_std");
}

// Records are looked up by name, so two with the same name in one list would leave one of them out
// of reach.
TEST_F(line_descriptors, the_tarvel_rolling_list_holds_five_distinct_records)
{
    const std::vector<floorrail_info*> records = line(tarvel_rolling).get_floorrail_infos();
    ASSERT_EQ(records.size(), 5u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Starting at i + 1 compares each pair once, ten pairs for five records, and never a
        // record with itself.
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            EXPECT_NE(records[i], records[j]);
            EXPECT_NE(records[i]->name, records[j]->name);
        }
    }
    EXPECT_EQ(records.back()->name, "tarvel_b_inlaid_double_sided");
}

// ---- What a design or the catalogue lacks ----

using missing_data = built_lines;

TEST_F(missing_data, an_unknown_collection_id_leaves_the_parts_their_fallbacks_and_is_told_once)
{
    // The capture starts before the doors are built, so a message logged during their construction
    // is counted too.
    zeltest::log_capture log;
    door_in_system unknown("qrv_vardun_rolling", new catalogue_doubles::door_double, nullptr, {24000});
    door_in_system known("qrv_rundvik_rolling", new catalogue_doubles::door_double, nullptr, {24000});
    // D-45: the door's own fallbacks without a descriptor.
    EXPECT_EQ(get_doors_info(unknown.door), nullptr);
    // The fallbacks differ from the Rundvik values below, 4000 against 2850 and 28000 against
    // 27900, so neither door can pass with the other's limits.
    EXPECT_EQ(unknown.door->get_min_height(), 4000);
    EXPECT_EQ(unknown.door->get_max_height(), 28000);
    EXPECT_EQ(unknown.door->get_collection_code(), "");
    EXPECT_EQ(get_doors_info(known.door), &line(rundvik_rolling));
    EXPECT_EQ(known.door->get_min_height(), 2850);
    EXPECT_EQ(known.door->get_max_height(), 27900);
    EXPECT_EQ(known.door->get_collection_code(), "F021");
    // The descriptor is needed for several of the questions above, yet the id may appear in the
    // log once.
    EXPECT_EQ(log.count("qrv_vardun_rolling"), 1) << log.text();
    // This wider search covers messages about other ids as well; a total of 1 leaves room for the
    // Vardun message alone.
    EXPECT_EQ(log.count("collection id"), 1) << "the known line and the empty id are not told";
}

TEST_F(missing_data, an_unknown_floor_rail_type_is_told_once_and_found_nowhere)
{
    zeltest::log_capture log;
    // Repeated lookups show that the failure is remembered by name and not logged per call.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(find_floorrail_info("rundvik_b_marble", &line(rundvik_rolling)), nullptr);
    }
    EXPECT_EQ(find_floorrail_info("", &line(rundvik_rolling)), nullptr);
    EXPECT_EQ(log.count("rundvik_b_marble"), 1) << log.text();
    EXPECT_EQ(log.count("floor-rail type"), 1) << "an empty name is no name";
    // Rebuilding the descriptors also forgets which names were told, so the same lookup logs once
    // more and the total goes from 1 to 2.
    free_door_descriptors();
    build_door_descriptors();
    EXPECT_EQ(find_floorrail_info("rundvik_b_marble"), nullptr);
    EXPECT_EQ(log.count("rundvik_b_marble"), 2) << "told again after the descriptors were built again";
}

TEST_F(missing_data, a_missing_colour_group_restricts_nothing_and_is_told_once)
{
    zeltest::log_capture log;
    const refcount_ptr<zel::object_color> decor = colours.add("TEST_DECOR", {});
    const doors_info& ostrel = line(ostrel_hanging);
    for (int i = 0; i < 3; ++i) {
        // A new door in each pass shows that the single message does not depend on asking about
        // the same door again.
        door_in_system door("qrv_ostrel_hanging", new catalogue_doubles::door_double, nullptr, {24000});
        door.segments[0]->set_color(decor);
        // D-155, D-636: without "MATERIAL_MAX_2790" the one segment is not limited.
        EXPECT_EQ(ostrel.get_max_door_height(door.door), 30500);
        // The door and its segment give the same answer, and the rolling line keeps its own lower
        // limit of 29340: the missing group lifts the material limit, not the line's. With the
        // group on the seed, a melamine Ostrel hanging door stops at 27900.
        EXPECT_EQ(ostrel.get_max_door_height_for(door.segments[0]), 30500);
        EXPECT_EQ(line(ostrel_rolling).get_max_door_height_for(door.segments[0]), 29340);
    }
    door_in_system rv45_door("qrv_rundvik_rolling", new catalogue_doubles::door_double, new line_parts::rv45,
                             {24000});
    rv45_door.segments[0]->set_color(decor);
    EXPECT_EQ(line(rundvik_rolling).get_max_door_height(rv45_door.door), 30500);
    // Ten height queries, three in each of three passes and one for the Rundvik door, share one
    // message, so it is kept per group name and not per line.
    EXPECT_EQ(log.count("MATERIAL_MAX_2790"), 1) << log.text();
}

TEST_F(missing_data, a_missing_default_colour_gives_the_fallback_colour_and_is_told_once)
{
    zeltest::log_capture log;
    // The colour has to go before the line is asked for it, since the lookup itself is what falls
    // back and logs.
    zel::remove_default_color("DEFAULT_DOORS_ARLEN");
    for (int i = 0; i < 2; ++i) {
        const refcount_ptr<zel::object_color> colour = line(arlen_rolling).get_default_segment_color(nullptr);
        // Without this check a null result would equal a null fallback colour and the comparison
        // below would pass.
        ASSERT_TRUE(colour) << "never no colour";
        EXPECT_EQ(colour, zel::get_fallback_color());
    }
    EXPECT_EQ(log.count("DEFAULT_DOORS_ARLEN"), 1) << log.text();
}

} // namespace catalogue_doors_door_lines_table_test
