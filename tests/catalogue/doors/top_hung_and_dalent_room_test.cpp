// A room of four walls holding three door systems, without a view: a framed
// top-hung Tarvel system of two double-sided doors whose second door shows
// its mid panel, a frameless top-hung Tarvel system of two single-sided
// doors, and a Dalent standard system of three doors whose first door has a
// dust-brush cover on its right profile (so that the facing profile of the
// second door carries the closed cover placed with it). The room is saved
// as the design the program tests open (tests/fixtures/designs/
// top_hung_and_dalent_room.xml, written again with ZEL_WRITE_GOLDEN set) and
// read back with the same text, the same doors and the same parts.
#include "../room_walls.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/styles/dalent/dalent_style.h"
#include "catalogue/doors/styles/tarvel/tarvel_hanging_styles.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "rolling_system.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace catalogue_doors_top_hung_and_dalent_room_test {

using namespace zel::doors;

// The text with the objects' ids numbered by first appearance and without
// their running numbers, which depend on what was made before.
std::string normalised(const std::string& text)
{
    std::map<std::string, std::string> renamed;
    std::string out;
    // Matches lower-case words joined by underscores with a number at the end, such as door_17.
    // Upper-case colour ids such as COL_A003_WIT do not match and so are compared as they stand.
    const std::string id("\\b([a-z]+(_[a-z]+)*)_[0-9]+\\b");
    std::size_t last = 0;
    for (const zel_test::pattern_match& m : zel_test::all_matches(text, id)) {
        // emplace leaves an existing entry alone, so a repeated id gets the name from its first
        // appearance. The number counts the distinct ids so far, whatever their words: door_17,
        // frame_4, door_17 become door_1, frame_2, door_1. References between objects therefore
        // still have to agree after the renaming.
        auto [at, fresh] =
            renamed.emplace(m.groups[0], m.groups[1] + "_" + std::to_string(renamed.size() + 1));
        // Copies the stretch between the previous match and this one unchanged, then the new name;
        // last stands just behind the match.
        out += text.substr(last, m.position - last) + at->second;
        last = m.position + m.length;
    }
    // The rest after the last match, or the whole text when nothing matched.
    out += text.substr(last);
    // The element itself stays, so a missing running number still shows up as a difference; only
    // its digits go.
    return zel_test::replace_matches(out, "<mb_number>[0-9]*</mb_number>", "<mb_number/>");
}

// The object space element of a design document.
std::string object_space_of(const std::string& document)
{
    // Both tags are kept in the result: with the opening tag at 10 and the closing one, 15
    // characters long, at 50, it takes 55 characters from 10. If either tag is not found the whole
    // document comes back, so a comparison then fails on the full text instead of on an empty one.
    const std::size_t from = document.find("<object_space>");
    const std::string end = "</object_space>";
    const std::size_t to = document.find(end);
    return from == std::string::npos || to == std::string::npos ? document
                                                                 : document.substr(from, to + end.size() - from);
}

// The design document around the object space, as the program saves one
// (version records, an empty order and dealer, the order settings).
std::string document_of(const std::string& space)
{
    // The space goes in as it is, without escaping, so it must already be a complete element.
    // object_space_of cuts the same element out again when the fixture is read, which leaves these
    // fixed records out of the comparison.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ZEL2_Document>top_hung_and_dalent_room.xml"
           "<version_info>\n"
           "    <application>\n      <number>0.1.0.0</number>\n      <name>ZEL2 Main Application</name>\n"
           "      <file>ZEL2</file>\n      <id/>\n    </application>\n"
           "    <collection>\n      <number>0.1.0.0</number>\n      <name>Quorvane</name>\n"
           "      <file>libQuorvane.so</file>\n      <id>001001</id>\n    </collection>\n"
           "  </version_info>\n"
           "  <order>\n    <order_id>-1</order_id>\n    <order_guid/>\n    <dealer_ordercode/>\n"
           "    <confirmation_code/>\n    <order_date>0</order_date>\n    <mail_date>0</mail_date>\n"
           "    <remarks/>\n    <delstreet/>\n    <delcity/>\n    <sales/>\n    <commission/>\n"
           "    <small_mat>0</small_mat>\n    <comb_del>0</comb_del>\n    <del3d>0</del3d>\n"
           "    <measloc>0</measloc>\n    <predel>0</predel>\n"
           "    <customer>\n      <customer_id>-1</customer_id>\n      <surname/>\n      <centerfix/>\n"
           "      <prename/>\n      <companyname/>\n      <street/>\n      <city/>\n      <province/>\n"
           "      <postalcode/>\n      <country/>\n      <telephone1/>\n      <telephone2/>\n      <fax/>\n"
           "      <email/>\n    </customer>\n  </order>\n"
           "  <charge_percentage>0</charge_percentage>\n"
           "  <dealer_info>\n    <DealerCode/>\n    <DealerName/>\n    <DealerAddress/>\n    <DealerPostcode/>\n"
           "    <DealerCity/>\n    <DealerCountry/>\n    <DealerTelephone/>\n    <DealerEmail/>\n"
           "    <DealerSendEmail/>\n    <DealerSendEmailName/>\n    <DealerFax/>\n    <DealerWebsite/>\n"
           "  </dealer_info>\n"
           "  <collection_data>\n    <order_settings>\n      <vat_rate>21</vat_rate>\n"
           "      <install_cost_rate>8</install_cost_rate>\n      <priceregion>1</priceregion>\n"
           "    </order_settings>\n    <accessories/>\n  </collection_data>\n  " +
           space + "\n  <assistant_manager/>\n</ZEL2_Document>\n";
}

// Files the colour in the colour repository and in each named group, and returns it so that the
// fixture can use the same object for defaults and rails.
refcount_ptr<zel::object_color> add_colour(const char* id, int r, int g, int b, std::vector<const char*> groups)
{
    refcount_ptr<zel::object_color> c(new zel::object_color(id, nullptr, r, g, b, 255, 0.2, 8.0f, 19, id));
    zel::get_color_repos().insert(c);
    for (const char* key : groups) {
        refcount_ptr<zel::color_group> group = zel::find_color_group(key);
        // A group that is not there yet is made and filed at once, so a later call naming the same
        // key finds it and adds its colour to it.
        if (!group) {
            group = refcount_ptr<zel::color_group>(new zel::color_group(key));
            zel::get_color_group_repos().emplace(key, group);
        }
        group->add_color(c, 1);
    }
    return c;
}

// Fills the program-wide registries before a test and empties them afterwards. The three system
// pointers are set by build and point into the space it was given, so they are of use only while
// that space lives.
struct top_hung_and_dalent_room : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        // Clears the descriptors an earlier test may have left, so that the set built next starts
        // from nothing.
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // The seed catalogue's white panel and natural aluminium, in the
        // groups of the three lines that hold them there.
        white = add_colour("COL_A003_WIT", 250, 250, 250,
                           {"ALLOWED_COLORS_TARVEL_FRAMED", "ALLOWED_COLORS_TARVEL_FRAMELESS",
                            "ALLOWED_COLORS_TARVEL_MIDSEG", "ALLOWED_COLORS_DALENT_STD"});
        alu = add_colour("COL_Z003_ALUMINIUM_NATUREL", 200, 200, 205,
                         {"ALLOWED_PROFILE_COLORS_TARVEL", "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL",
                          "ALLOWED_PROFILE_COLORS_DALENT_STD", "ALLOWED_PROFILE_COLORS_RUNDVIK",
                          "ALLOWED_DECOSTRIP_COLORS_RUNDVIK"});
        // white and alu must have been assigned by now; the defaults would otherwise be filed with
        // null colours.
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_DOORS_BACKSIDE", "DEFAULT_TARVEL_FRAMELESS"}) {
            zel::add_default_color(key, white);
        }
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
    }
    void TearDown() override
    {
        // These two factories are shared instances, so the profile kinds that build sets on them
        // would carry over into later tests. The casts give the list one element type, which two
        // different factory classes would not have by themselves.
        for (door_factory* f : {static_cast<door_factory*>(&tarvel_h::d_factory::instance()),
                                static_cast<door_factory*>(&tarvel_h_frameless::d_factory::instance())}) {
            f->set_profile_kind(0);
            f->set_default_door_colors("DEFAULT_DOORS");
        }
        // Factories, placement strategies, descriptors and classes go in the reverse of the order
        // in which SetUp brought them in; the colours follow last.
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }

    // Follows the chain without checks, so the system must already have its inner system, frame
    // and door group.
    static door_group* group_of(zel::doors::system* s) { return s->get_inner_system()->get_frame()->get_door_group(); }

    // The room of the file's head.
    void build(zel::object_space& space)
    {
        catalogue_rooms::add_room_walls(space);
        catalogue_rooms::face_the_back_wall(space);
        // The kind is set on the shared factory before add_system receives it. The test expects it
        // back on the doors: kind 2 on the framed ones and, from the second factory, kind 3 on the
        // frameless ones.
        tarvel_h::d_factory::instance().set_profile_kind(2);
        framed = rolling_system::add_system(space, "qrv_tarvel_hanging", nullptr, tarvel_h::d_factory::instance(),
                                            1000, 18000);
        tarvel_h_frameless::d_factory::instance().set_profile_kind(3);
        frameless = rolling_system::add_system(space, "qrv_tarvel_frameless_hanging", nullptr,
                                               tarvel_h_frameless::d_factory::instance(), 21000, 18000);
        dalent = rolling_system::add_system(space, "qrv_dalentstd_rolling", nullptr,
                                            dalent_std_b::d_factory::instance(), 10000, 27000);
        dalent->set_position(vector3<int>(10000, 0, 22000));
        // The rails in the seed's natural aluminium, as the system builder colours them.
        for (zel::doors::system* sys : {framed, frameless, dalent}) {
            frame* f = sys->get_inner_system()->get_frame();
            f->get_ceiling_rail()->set_color(alu);
            f->get_floor_rail()->set_color(alu);
        }
        // Index 1 is the second door. Its segment 0 is the mid panel, and listing it is what turns
        // "mid hidden" into "mid shown" in that door's line of contents_of; the first door is left
        // as it was made. The cast needs a Tarvel door, which the framed system holds.
        get_tarvel_mid_filling(dynamic_cast<tarvel::door*>(group_of(framed)->get_door(1)))->get_segment(0)->set_listed(true);
        base_profile* right_of_first = group_of(dalent)->get_door(0)->get_side_profile(true);
        auto* brush = new dalent_std_cover_dust_brush(nullptr);
        vector3<int> at, size;
        // Position and size are worked out against the profile and collected in at and size. place
        // comes last, when the brush already has the profile as its parent. Only the brush is
        // added by hand; the test expects a closed cover on the left profile of the second door as
        // a result.
        brush->adapt_placing_position(brush, at, right_of_first);
        brush->adapt_placing_size(brush, size, right_of_first);
        right_of_first->add_child_object(brush);
        brush->place(at, size);
    }

    refcount_ptr<zel::object_color> white, alu;
    zel::doors::system* framed = nullptr;
    zel::doors::system* frameless = nullptr;
    zel::doors::system* dalent = nullptr;
};

// The doors and parts of a space, one line each: class, door count or part.
std::vector<std::string> contents_of(const zel::object_space& space)
{
    // Lines follow the order of the top-level objects and then the door index, so the expected
    // list depends on the order in which build adds the systems.
    std::vector<std::string> found;
    for (zel::object* o : space.get_toplevel_objects()) {
        // The walls are top-level objects too; they fail the cast and are passed over.
        auto* s = dynamic_cast<zel::doors::system*>(o);
        if (!s) {
            continue;
        }
        const door_group* group = s->get_inner_system()->get_frame()->get_door_group();
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            const door* d = group->get_door(i);
            // The profile kind is asked of the Dalent doors as well, and their expected lines show
            // 0 for it.
            std::string line = s->get_collection_id() + " " + d->class_id() + " kind " +
                               std::to_string(get_tarvel_profile_kind(d));
            // Adds one entry for each mid segment found, so a doubled segment would show up as a
            // repeated word, and a door without one, like the Dalent doors, has no entry.
            for (const zel::object* m : zel::find_descendants_const<tarvel::mid_segment>(d)) {
                line += m->is_listed() ? " mid shown" : " mid hidden";
            }
            line += d->get_top_profile() ? " top" : "";
            // Left comes before right, so the first pair of counts in a line belongs to the left
            // profile. The first Dalent door has its brush in the second pair, and the second door
            // has its closed cover in the first pair.
            for (bool right : {false, true}) {
                const base_profile* p = d->get_side_profile(right);
                line += std::string(" ") + (p ? p->class_id() : "none");
                line += " brushes " + std::to_string(zel::find_descendants_const<dalent_std_cover_dust_brush>(p).size());
                line += " closed " + std::to_string(zel::find_descendants_const<dalent_std_cover_closed>(p).size());
            }
            found.push_back(line);
        }
    }
    return found;
}

// Checks the room in three steps: the parts just built, their text against the fixture, and the
// room read back from the fixture. The reading starts from the saved file and not from the fresh
// text, so the file the program tests open is itself shown to load.
TEST_F(top_hung_and_dalent_room, the_room_is_saved_as_the_design_fixture_and_read_back_alike)
{
    zel::object_space space(nullptr);
    build(space);
    // Every Tarvel door's layout gives it its mid filling, the frameless
    // top-hung door too (it only takes no offered one); a new mid panel is
    // not shown.
    const std::vector<std::string> expected{
        "qrv_tarvel_hanging qrv_tarvel_h_door kind 2 mid hidden qrv_tarvel_std_d_profile brushes 0 closed 0 "
        "qrv_tarvel_std_d_profile brushes 0 closed 0",
        "qrv_tarvel_hanging qrv_tarvel_h_door kind 2 mid shown qrv_tarvel_std_d_profile brushes 0 closed 0 "
        "qrv_tarvel_std_d_profile brushes 0 closed 0",
        "qrv_tarvel_frameless_hanging qrv_tarvel_h_frameless_door kind 3 mid hidden qrv_tarvel_frameless_s_profile "
        "brushes 0 closed 0 qrv_tarvel_frameless_s_profile brushes 0 closed 0",
        "qrv_tarvel_frameless_hanging qrv_tarvel_h_frameless_door kind 3 mid hidden qrv_tarvel_frameless_s_profile "
        "brushes 0 closed 0 qrv_tarvel_frameless_s_profile brushes 0 closed 0",
        "qrv_dalentstd_rolling qrv_dalent_std_b_door kind 0 top qrv_dalent_std_profile brushes 0 closed 0 "
        "qrv_dalent_std_profile brushes 1 closed 0",
        "qrv_dalentstd_rolling qrv_dalent_std_b_door kind 0 top qrv_dalent_std_profile brushes 0 closed 1 "
        "qrv_dalent_std_profile brushes 0 closed 0",
        "qrv_dalentstd_rolling qrv_dalent_std_b_door kind 0 top qrv_dalent_std_profile brushes 0 closed 0 "
        "qrv_dalent_std_profile brushes 0 closed 0"};
    // A mismatch here does not stop the test, so the text comparisons still run and can show where
    // the room differs.
    EXPECT_EQ(contents_of(space), expected);

    const std::string written = design_text::text_of(space);
    const std::filesystem::path fixture =
        std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "top_hung_and_dalent_room.xml";
    // The fixture is replaced before it is read below, so a run with the variable set compares the
    // room with its own text. The temporary stream is closed at the end of its statement, which
    // puts the text in the file before it is opened again.
    if (std::getenv("ZEL_WRITE_GOLDEN")) {
        std::ofstream(fixture) << document_of(object_space_of(written));
    }
    std::ifstream in(fixture);
    // Ends the test if the file cannot be opened, since the rest depends on its contents.
    ASSERT_TRUE(in) << fixture;
    std::stringstream saved;
    saved << in.rdbuf();
    // Both sides are cut to the object space and renumbered, as ids and running numbers depend on
    // what the program made earlier.
    EXPECT_EQ(normalised(object_space_of(saved.str())), normalised(object_space_of(written)))
        << "the fixture is the room as this build saves it (ZEL_WRITE_GOLDEN=1 writes it again)";

    // Must exist before the parsing and reading, so that messages logged during them are caught
    // for the loop below.
    zeltest::log_capture log;
    xml::tag parsed;
    // The saved text is indented; the option keeps the line breaks and blanks between elements
    // from counting as content.
    parsed.parse(object_space_of(saved.str()), xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    // Reading the room should log nothing. Each message becomes a failure of its own, so one run
    // shows them together.
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    // The same list as for the built room, so parts that reading adds or loses show up as well: a
    // second closed cover made beside the saved one would turn "closed 1" into "closed 2".
    EXPECT_EQ(contents_of(read), expected);
    // Both texts come from text_of, so they are compared whole, without cutting out the object
    // space. The first room is still alive beside the second, which is one more reason to renumber
    // the ids.
    EXPECT_EQ(normalised(design_text::text_of(read)), normalised(written)) << "read back, the same design";
}

} // namespace catalogue_doors_top_hung_and_dalent_room_test
