// Two door systems of the built door styles in a room of four walls, without
// a view: a Rundvik rolling system of rv35 doors, its last door's right
// profile with a bumper and its first door's left profile flipped, and a
// Vantor rolling system whose first door's left profile has its bumper end;
// the room is saved as the golden file holds it and read back with the same
// sections.
#include "../doubles/doubles.h"
#include "../room_walls.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/styles/ostrel/ostrel_styles.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "catalogue/doors/styles/vantor/vantor_styles.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "rolling_system.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace catalogue_doors_line_styles_scenario_headless_test {

using namespace zel::doors;

using design_text::text_of;

// The text with the objects' ids numbered by first appearance and without
// their running numbers, which depend on what was made before.
std::string normalised(const std::string& text)
{
    // Maps each id to its new name, so repeated mentions of one object stay equal and references
    // between objects remain visible. The counter runs across all stems: if rail_57 comes first
    // and door_12 second, they become rail_1 and door_2, and a later rail_57 is rail_1 again.
    std::map<std::string, std::string> renamed;
    std::string out;
    // An id is one or more lower-case words joined by underscores, followed by an underscore and a
    // number. The first group holds the words without the number.
    const std::string id("\\b([a-z]+(_[a-z]+)*)_[0-9]+\\b");
    std::size_t last = 0;
    for (const zel_test::pattern_match& m : zel_test::all_matches(text, id)) {
        auto [at, fresh] =
            renamed.emplace(m.groups[0], m.groups[1] + "_" + std::to_string(renamed.size() + 1));
        // Copies the text between the previous match and this one unchanged, then the new name.
        // The last variable marks where the copied part ends.
        out += text.substr(last, m.position - last) + at->second;
        last = m.position + m.length;
    }
    // The text after the last match, or the whole text if there was no match.
    out += text.substr(last);
    return zel_test::replace_matches(out, "<mb_number>[0-9]+</mb_number>", "<mb_number/>");
}

// Sets up the process-wide registries that building, saving and reading a room draw on, and
// empties them again after each test, so no test depends on what another one left behind.
struct line_styles_in_a_room : ::testing::Test
{
    void SetUp() override
    {
        // The classes are registered before anything is read, because reading a design creates its
        // objects through this factory.
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        white = refcount_ptr<zel::object_color>(
            new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
        zel::get_color_repos().insert(white);
        zel::add_default_color("DEFAULT_DOORS", white);
        alu = refcount_ptr<zel::object_color>(
            new zel::object_color("ALU", nullptr, 200, 200, 205, 255, 0.2, 8.0f, 19, "ALU"));
        zel::get_color_repos().insert(alu);
        // The tests fail on any line logged while reading, and a profile without its default
        // colour logs one, so these keys are filled in advance.
        for (const char* key : {"DEFAULT_PROFILE_COLOR", "DEFAULT_PROFILE_COLOR_RV35", "qrv_bumper"}) {
            zel::add_default_color(key, alu);
        }
        // Each group holds the one profile colour, so the parts that look into these groups can
        // accept alu.
        for (const char* group : {"ALLOWED_PROFILE_COLORS_RUNDVIK", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL",
                                  "ALLOWED_PROFILE_COLORS_OSTREL", "ALLOWED_PROFILE_COLORS_QUELLIN", "STD_BUMPER_COLORS"}) {
            refcount_ptr<zel::color_group> g(new zel::color_group(group));
            g->add_color(alu, 1);
            zel::get_color_group_repos().emplace(group, g);
        }
    }
    void TearDown() override
    {
        // The factory is a single shared instance and keeps the kind set by a test. GoogleTest
        // calls TearDown after a fatal assertion too, so the reset also happens when a test stops
        // early.
        rundvik_b::d_factory::instance().set_profile_kind(0);
        // Factories, strategies, descriptors and classes go in the reverse of the order in which
        // SetUp brought them in; the colours are cleared last.
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }

    // Puts a system of the given line and door style at x in the room. The rail type may be null,
    // as the Vantor and Ostrel calls show; the default width is 15000.
    static zel::doors::system* add_system(zel::object_space& space, const char* line, const char* rail_type,
                                          door_factory& style, int x, int width = 15000)
    {
        return rolling_system::add_system(space, line, rail_type, style, x, width);
    }

    refcount_ptr<zel::object_color> white;
    refcount_ptr<zel::object_color> alu;
};

// Lists the side profiles of all doors, left before right, so three doors give six entries. Two
// rooms with the same systems yield lists that can be compared index by index.
std::vector<const base_profile*> side_profiles_of(const zel::object_space& space)
{
    std::vector<const base_profile*> found;
    for (zel::object* o : space.get_toplevel_objects()) {
        auto* s = dynamic_cast<zel::doors::system*>(o);
        // Walls and systems without an inner system or frame give a null group, and the loop
        // condition below then skips them.
        const door_group* group = s && s->get_inner_system() && s->get_inner_system()->get_frame()
                                      ? s->get_inner_system()->get_frame()->get_door_group()
                                      : nullptr;
        for (unsigned i = 0; group && i < group->get_door_count(); ++i) {
            // A door without a profile on one side still adds a null entry, which keeps the later
            // indexes aligned; the caller checks for it.
            found.push_back(group->get_door(i)->get_side_profile(false));
            found.push_back(group->get_door(i)->get_side_profile(true));
        }
    }
    return found;
}

// Changes three side profiles away from their plain form, compares the saved text with the golden
// file, then reads the room back and compares the sections themselves.
TEST_F(line_styles_in_a_room, a_rundvik_and_a_vantor_system_are_saved_as_the_golden_file_and_read_back_alike)
{
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space);
    // The kind is set before the system is built, because its doors get their profiles from this
    // factory. Kind 3 gives the rv35 profiles asserted further down.
    rundvik_b::d_factory::instance().set_profile_kind(3);
    zel::doors::system* rundvik =
        add_system(space, "qrv_rundvik_rolling", "rundvik_b_std", rundvik_b::d_factory::instance(), 2000);
    // The first system spans x = 2000 to 17000, so this one at 20000 stands clear of it.
    zel::doors::system* vantor =
        add_system(space, "qrv_vantor_rolling", nullptr, vantor_b::d_factory::instance(), 20000);
    const door_group* rundvik_doors = rundvik->get_inner_system()->get_frame()->get_door_group();
    const door_group* vantor_doors = vantor->get_inner_system()->get_frame()->get_door_group();
    // With at least two doors, the bumper on the last and the flip on the first fall on different
    // doors.
    ASSERT_GE(rundvik_doors->get_door_count(), 2u);
    ASSERT_GE(vantor_doors->get_door_count(), 2u);

    door* last = rundvik_doors->get_door(rundvik_doors->get_door_count() - 1);
    base_profile* right = last->get_side_profile(true);
    ASSERT_NE(dynamic_cast<rundvik::rv35_profile*>(right), nullptr);
    // As the system chain puts a bumper where the system meets another.
    right->set_bumper(right->create_bumper(1));
    right->get_bumper()->set_color(right->get_color());
    right->set_corner_bumper(true);
    rundvik_doors->get_door(0)->get_side_profile(false)->flip();
    // The Vantor end is part of the profile's own section, so no bumper object is created for it.
    vantor_doors->get_door(0)->get_side_profile(false)->set_corner_bumper(true);

    const std::string written = text_of(space);
    const std::filesystem::path golden =
        std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "catalogue" / "line_styles_room.xml";
    // With this variable set, the golden file is written from the current output, and the
    // comparison below then agrees by construction. The temporary stream closes at the end of the
    // statement, so the file is complete before it is opened for reading.
    if (std::getenv("ZEL_WRITE_GOLDEN")) {
        std::ofstream(golden) << normalised(written);
    }
    std::ifstream in(golden);
    // A missing golden file stops the test here and names the path.
    ASSERT_TRUE(in) << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(normalised(written), expected.str());

    // Started before the read, so that every message from it is caught; the loop below turns each
    // one into a failure of its own.
    zeltest::log_capture log;
    xml::tag parsed;
    parsed.parse(written, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    // Compared without normalising: the ids and running numbers are saved with the objects and
    // have to survive the reading.
    EXPECT_EQ(text_of(read), written);
    const std::vector<const base_profile*> before = side_profiles_of(space);
    const std::vector<const base_profile*> after = side_profiles_of(read);
    ASSERT_EQ(after.size(), before.size());
    // Equal text does not prove equal sections, since the vertices are rebuilt from the saved
    // settings. Comparing them exactly shows whether flip, bumper end and side were applied again
    // in the same way.
    for (std::size_t p = 0; p < before.size(); ++p) {
        ASSERT_TRUE(before[p] && after[p]) << p;
        EXPECT_EQ(after[p]->class_id(), before[p]->class_id());
        EXPECT_EQ(after[p]->has_bumper(), before[p]->has_bumper()) << p;
        // Fatal, because the vertex loop uses the first room's count to index the second room's
        // profile.
        ASSERT_EQ(after[p]->get_extrusion().polygon_size(), before[p]->get_extrusion().polygon_size()) << p;
        for (unsigned i = 0; i < before[p]->get_extrusion().polygon_size(); ++i) {
            EXPECT_EQ(after[p]->get_extrusion().get_polygon_vertex(i), before[p]->get_extrusion().get_polygon_vertex(i))
                << "profile " << p << " vertex " << i;
        }
    }
}

// An Ostrel top-hung system 30000 wide and 25000 high: three Ostrel doors laid
// out, their segments and profiles coloured, saved and read back equal; a
// design naming a door style that does not exist keeps its doors and takes
// the line's style, told once.
TEST_F(line_styles_in_a_room, an_ostrel_hanging_system_of_three_doors_is_laid_out_coloured_saved_and_read_back)
{
    // Oak is added to this test's door colours and not to the profile groups, so a segment can
    // take it while the profiles keep to alu.
    const refcount_ptr<zel::object_color> oak(
        new zel::object_color("OAK", nullptr, 160, 120, 80, 255, 0.2, 8.0f, 19, "OAK"));
    zel::get_color_repos().insert(oak);
    refcount_ptr<zel::color_group> door_colours(new zel::color_group("ALLOWED_COLORS_OSTREL"));
    door_colours->add_color(white, 1);
    door_colours->add_color(oak, 2);
    zel::get_color_group_repos().emplace("ALLOWED_COLORS_OSTREL", door_colours);

    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space);
    zel::doors::system* ostrel =
        add_system(space, "qrv_ostrel_hanging", nullptr, ostrel_h::d_factory::instance(), 2000, 30000);
    door_group* doors = ostrel->get_inner_system()->get_frame()->get_door_group();
    ASSERT_EQ(doors->get_door_count(), 3u);
    // One segment and one door's profiles are coloured on different doors, so the saved text holds
    // default and chosen colours side by side.
    doors->get_door(1)->get_segments().front()->set_color(oak);
    doors->get_door(2)->set_profile_color(alu);
    // Each door must start no further left than the one before it. The edge moves along with the
    // loop, beginning at 0.
    int left_edge = 0;
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const door* d = doors->get_door(i);
        EXPECT_EQ(d->class_id(), "qrv_ostrel_h_door");
        EXPECT_GE(d->get_position().x, left_edge) << "laid out from the left";
        left_edge = d->get_position().x;
        EXPECT_GT(d->get_width(), 5000);
        EXPECT_EQ(d->get_filling()->get_position().z, 130) << "at the profiles' filling depth";
        EXPECT_EQ(d->get_side_profile(false)->class_id(), "qrv_ostrel_profile");
        EXPECT_EQ(d->get_bottom_profile()->class_id(), "qrv_ostrel_bottom_profile");
    }
    EXPECT_EQ(doors->get_door(1)->get_segments().front()->get_color(), oak);
    // The first door was not coloured, so it still shows the default; oak on door 1 must not
    // spread to its neighbours.
    EXPECT_EQ(doors->get_door(0)->get_segments().front()->get_color(), white);

    const std::string written = text_of(space);
    {
        // The block ends this capture, so the read of the damaged design below starts with an
        // empty log of its own.
        zeltest::log_capture log;
        xml::tag parsed;
        parsed.parse(written, xml::ignore_whitespace_between_elements);
        zel::object_space read(nullptr);
        read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        for (const std::string& line : log.lines()) {
            ADD_FAILURE() << line;
        }
        EXPECT_EQ(text_of(read), written);
    }

    const std::string named = "<factory_id>ostrel_h</factory_id>";
    std::string damaged = written;
    const std::size_t at = damaged.find(named);
    // The position is needed for the replacement, and std::string::replace throws when given npos.
    // Only the first occurrence of the style is changed.
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at, named.size(), "<factory_id>ostrel_q</factory_id>");
    zeltest::log_capture log;
    xml::tag parsed;
    parsed.parse(damaged, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    int naming = 0;
    for (const std::string& line : log.lines()) {
        // Counts lines that name the unknown style, not how often it appears within a line. Other
        // messages do not add to the count.
        naming += line.find("ostrel_q") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(naming, 1) << "told once";
    // Compared with the undamaged text: with the line's style filled in, the design saves exactly
    // as before the change.
    EXPECT_EQ(text_of(read), written) << "the doors are kept and the line's style taken";
}

} // namespace catalogue_doors_line_styles_scenario_headless_test
