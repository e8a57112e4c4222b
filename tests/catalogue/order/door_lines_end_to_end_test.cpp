// Every sliding-door line on the started seed catalogue, as the measuring
// tool makes its systems: for each of the 22 line descriptors the system
// builder builds a two-track system of the line's own door style between
// the two walls of a 3000 mm room; the system and every part of it validate
// without an error state or an error line, the design is saved and read
// back to the same text, and the read design's order lists the system under
// the line's name with its mounting, floor rail and profile type, its rail
// set or ceiling rails and its doors' segments under the line's code, all
// priced: nothing on request and no raw key.
#include "../catalogue_fixture.h"
#include "../room_walls.h"
#include "../doors/design_text.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/debug.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "order_document_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qrvtest::catalogue_door_lines_end_to_end_test {

namespace doors = zel::doors;

// What the order of each line's system shows of its doors: the segment
// code the seed's article rules make ("DS-" and the line's code), or none
// where the line lists its segments without code and price (the Tarvel
// framed lines, whose door lines carry the code instead: the door priced
// whole); and whether the top-hung charge stays on request because the line
// names no article for it (Gandor, D-3702).
struct line_order
{
    const char* segment_code;
    bool charge_on_request = false;
    // The code of a door line priced whole (the seed's door segments' rule on its dearest segment).
    const char* door_code = nullptr;
};
const std::map<std::string, line_order> order_of_line = {
    {"qrv_dalentstd_rolling", {"DS-DA-"}},
    {"qrv_ostrel_hanging", {"DS-OS-"}},
    {"qrv_ostrel_rolling", {"DS-OS-"}},
    {"qrv_lumo_rolling", {"DS-LU-"}},
    {"qrv_lumoplus_rolling", {"DS-LP-"}},
    {"qrv_lumoplus_hanging", {"DS-LP-"}},
    {"qrv_quellin_hanging", {"DS-QL-"}},
    {"qrv_quellin_rolling", {"DS-QL-"}},
    {"qrv_rundvik_hanging", {"DS-RV-"}},
    {"qrv_rundvik_rolling", {"DS-RV-"}},
    {"qrv_dornik_rolling", {"DS-DN-"}},
    {"qrv_vantor_hanging", {"DS-VA-"}},
    {"qrv_vantor_rolling", {"DS-VA-"}},
    {"qrv_tarvel_hanging", {nullptr, false, "DS-TV-28-PN"}},
    {"qrv_tarvel_rolling", {nullptr, false, "DS-TV-28-PN"}},
    {"qrv_tarvel_frameless_hanging", {"DS-TF-"}},
    {"qrv_tarvel_frameless_rolling", {"DS-TF-"}},
    {"qrv_teskel_rolling", {"DS-TK-"}},
    {"qrv_arlen_rolling", {"DS-AR-"}},
    {"qrv_caravo_rolling", {"DS-CV-"}},
    {"qrv_selvi_rolling", {"DS-SV-"}},
    {"qrv_gandor_hanging", {"DS-GA-", true}},
};

struct door_lines_end_to_end : catalogue
{
    void SetUp() override
    {
        write_settings("[billing]\ninstallation_cost_percentage=5\n");
        provide_data();
        start();
        zel::register_room_object_classes(nullptr);
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue::TearDown();
    }
    static std::string order_text() { return qrvtest::order_document_text(); }
};

// The door systems' rows of an order text: "|cell|cell|...".
std::vector<std::string> rows_of(const std::string& text)
{
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        rows.push_back(line);
    }
    return rows;
}

TEST_F(door_lines_end_to_end, every_lines_system_is_built_validated_saved_read_back_and_priced)
{
    // One style of each line, and every line's descriptor under one style.
    std::map<std::string, doors::door_factory*> style_of_line;
    for (doors::door_factory* factory : door_style_factories()) {
        const auto [at, fresh] = style_of_line.emplace(factory->get_info_name(), factory);
        EXPECT_TRUE(fresh) << factory->get_name() << " and " << at->second->get_name() << " share a line";
    }
    std::set<std::string> lines_met;
    for (unsigned index = 0; index < doors::door_line_count; ++index) {
        const doors::doors_info* info = doors::get_doors_info_entry(index);
        ASSERT_NE(info, nullptr) << index;
        lines_met.insert(info->get_collection_id());
        EXPECT_EQ(style_of_line.count(info->get_collection_id()), 1u) << info->get_collection_id();
        EXPECT_EQ(order_of_line.count(info->get_collection_id()), 1u) << info->get_collection_id();
    }
    EXPECT_EQ(lines_met.size(), 22u);

    const std::string profile_type = catalogue_translations["PRN_PROFILE_TYPE"];
    const std::string system_type = catalogue_translations["PRN_SYSTEM_TYPE"];
    for (unsigned index = 0; index < doors::door_line_count; ++index) {
        const doors::doors_info* info = doors::get_doors_info_entry(index);
        const std::string line = info->get_collection_id();
        SCOPED_TRACE(line);
        doors::door_factory* style = style_of_line[line];
        ASSERT_NE(style, nullptr);
        // Every error line told while the line's system is made, read and ordered.
        const error_collector errors;

        // The measured wall space: from the left wall's face to the right
        // wall's along the back wall, the room's height, two tracks.
        zel::object_space space(&catalogue_translations);
        catalogue_rooms::add_room_walls(space, 30000, 30000);
        host.space = &space;
        doors::system_builder2 builder;
        builder.set_factory(style);
        builder.set_parameter(0, 2);
        builder.set_uniform_height(space.get_height());
        const double half_depth = builder.get_system_depth() / 2.0;
        builder.set_end_point(0, geometry::vector<double, 2>(0.0, half_depth));
        builder.set_end_point(1, geometry::vector<double, 2>(30000.0, half_depth));
        // A rolling line runs on its standard floor rail, as the wizard's
        // second step offers it first.
        if (!info->is_hanging()) {
            const doors::floorrail_info* standard = info->get_default_floorrail_info();
            ASSERT_NE(standard, nullptr) << "a rolling line has a floor rail";
            builder.set_floor_rail_type(standard->name);
        }
        const std::string floor_rail_type = builder.get_floor_rail_type();
        doors::system* built = builder.build_system(space, true);
        ASSERT_NE(built, nullptr) << ::testing::PrintToString(errors.lines());
        EXPECT_EQ(built->get_collection_id(), line);
        EXPECT_EQ(built->get_size().x, 30000) << "from wall to wall";
        const doors::frame* frame = built->get_inner_system()->get_frame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->get_track_count(), 2u);
        const doors::door_group* group = frame->get_door_group();
        ASSERT_NE(group, nullptr);
        ASSERT_GE(group->get_door_count(), 2u);
        EXPECT_EQ(group->get_factory(), style);
        if (!info->is_hanging()) {
            EXPECT_NE(doors::find_floorrail_info(floor_rail_type, info), nullptr)
                << "the line's own floor rail: '" << floor_rail_type << "'";
            EXPECT_EQ(frame->get_floor_rail()->get_rail_type(), floor_rail_type);
        }
        const doors::base_profile* profile = group->get_door(0)->get_side_profile(false);
        ASSERT_NE(profile, nullptr) << "the line's door has its side profiles";

        // Validated: no part in an error state, no error told.
        built->calc_env_dependencies();
        EXPECT_EQ(built->get_error_state(), 0);
        for (const zel::object* part : zel::find_descendants_const<zel::object>(built)) {
            EXPECT_EQ(part->get_error_state(), 0) << part->get_id() << " (" << part->class_id() << ")";
        }
        EXPECT_EQ(errors.lines(), std::vector<std::string>{});

        // Saved and read back to the same text.
        const std::string written = design_text::text_of(space);
        EXPECT_NE(written.find("<factory_id>" + style->get_name() + "</factory_id>"), std::string::npos);
        xml::tag parsed;
        parsed.parse(written, xml::ignore_whitespace_between_elements);
        zel::object_space read(&catalogue_translations);
        read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        EXPECT_EQ(design_text::text_of(read), written);
        EXPECT_EQ(errors.lines(), std::vector<std::string>{});

        // The read design's order.
        host.space = &read;
        const std::string text = order_text();
        host.space = &space;
        const std::size_t block = text.find("title: " + catalogue_translations["GT_DOORSYSTEMS"]);
        ASSERT_NE(block, std::string::npos) << text;
        const std::vector<std::string> rows = rows_of(text.substr(block));
        auto row_with = [&](const std::string& part) {
            const auto found = std::find_if(rows.begin(), rows.end(),
                                            [&](const std::string& r) { return r.find(part) != std::string::npos; });
            return found == rows.end() ? std::string() : *found;
        };
        const std::string all = text.substr(block);
        EXPECT_NE(row_with("text2: " + info->get_display_name() + " "), "") << "the line's table: " << all;
        const std::string mounting = catalogue_translations[info->is_hanging() ? "UITAB_HANGING" : "UITAB_ROLLING"];
        EXPECT_NE(row_with("|" + system_type + "|" + mounting + "|"), "") << all;
        EXPECT_NE(row_with("|" + profile_type + "|" + profile->get_display_name() + "|"), "") << all;
        if (!info->is_hanging()) {
            const doors::floorrail_info* rail = doors::find_floorrail_info(floor_rail_type, info);
            ASSERT_NE(rail, nullptr);
            EXPECT_NE(row_with("|" + catalogue_translations["ODN_FLOOR_RAIL"] + "|" +
                               catalogue_translations[rail->display_key] + "|"),
                      "")
                << all;
            EXPECT_NE(row_with("|CR-2|"), "") << "the rail set of two tracks: " << all;
        } else {
            EXPECT_NE(row_with("|CR-2|"), "") << "the ceiling rails of two tracks: " << all;
        }
        const line_order& expected = order_of_line.at(line);
        if (expected.segment_code) {
            EXPECT_NE(row_with("|" + std::string(expected.segment_code)), "") << "the line's segments: " << all;
        } else {
            EXPECT_NE(row_with("||||Segment 1, "), "") << "segments without code: " << all;
        }
        if (expected.door_code) {
            // Every door line priced whole, at the seed's price of its code:
            // a door of the higher height class (above 2400 mm) with white
            // melamine panels.
            const std::size_t doors_priced =
                std::count_if(rows.begin(), rows.end(), [&](const std::string& r) {
                    return r.find("|" + std::string(expected.door_code) + "|") != std::string::npos &&
                           r.find("|Sliding door|") != std::string::npos &&
                           r.find("|   142.00|   142.00|") != std::string::npos;
                });
            EXPECT_EQ(doors_priced, group->get_door_count()) << all;
        }
        // Nothing on request but, where the line names no article for it,
        // its top-hung charge and so the totals.
        const std::string on_request = catalogue_translations["PRN_ON_REQUEST_PRICE"];
        const std::string charge = catalogue_translations["GT_ADDITIONAL_PRICE"] + " " + profile->get_display_name() +
                                   " " + catalogue_translations["UITAB_HANGING"] + "|";
        std::size_t charges_on_request = 0;
        for (const std::string& r : rows) {
            if (r.find(on_request) == std::string::npos) {
                continue;
            }
            if (expected.charge_on_request && r.find(charge) != std::string::npos) {
                ++charges_on_request;
            } else if (!expected.charge_on_request || r.rfind(" |||||", 0) != 0) {
                ADD_FAILURE() << "on request: " << r << "\n" << all;
            }
        }
        EXPECT_EQ(charges_on_request > 0, expected.charge_on_request) << all;
        for (const char* raw : {"ODN_", "GT_", "UITAB_", "UICG_", "UISP_", "PRN_", "ERR_"}) {
            EXPECT_EQ(all.find(raw), std::string::npos) << raw << ": " << all;
        }
        EXPECT_EQ(errors.lines(), std::vector<std::string>{});
        host.space = nullptr;
    }
}

// The lines no frame of the Sliding doors page offers, as a design file
// brings them: tests/fixtures/designs/unoffered_door_lines_room.xml holds a
// room 8000 x 4000 with five systems the builder made along its back wall
// (Vantor rolling from the left wall, Tarvel framed rolling, Rundvik
// top-hung, Vantor top-hung, Gandor top-hung to the right wall; written
// and validated, with ZEL_WRITE_GOLDEN set). Read, the design saves to the
// same text; each system is its line's and validates without an error
// state or an error line, and changes nothing by it.
TEST_F(door_lines_end_to_end, the_unoffered_lines_design_file_reads_validates_and_saves_alike)
{
    const fs::path fixture = fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "unoffered_door_lines_room.xml";
    const std::vector<std::string> lines = {"qrv_vantor_rolling", "qrv_tarvel_rolling", "qrv_rundvik_hanging",
                                            "qrv_vantor_hanging", "qrv_gandor_hanging"};
    if (std::getenv("ZEL_WRITE_GOLDEN")) {
        zel::object_space space(&catalogue_translations);
        catalogue_rooms::add_room_walls(space, 80000, 40000);
        catalogue_rooms::face_the_back_wall(space, 80000, 40000);
        host.space = &space;
        std::map<std::string, doors::door_factory*> style_of_line;
        for (doors::door_factory* factory : door_style_factories()) {
            style_of_line[factory->get_info_name()] = factory;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const doors::doors_info* info = doors::find_doors_info(lines[i]);
            ASSERT_NE(info, nullptr);
            doors::system_builder2 builder;
            builder.set_factory(style_of_line[lines[i]]);
            builder.set_parameter(0, 2);
            builder.set_uniform_height(space.get_height());
            if (!info->is_hanging()) {
                builder.set_floor_rail_type(info->get_default_floorrail_info()->name);
            }
            const double half_depth = builder.get_system_depth() / 2.0;
            const double from = i == 0 ? 0.0 : 17000.0 * static_cast<double>(i);
            const double to = i + 1 == lines.size() ? 80000.0 : from + 15000.0;
            builder.set_end_point(0, geometry::vector<double, 2>(from, half_depth));
            builder.set_end_point(1, geometry::vector<double, 2>(to, half_depth));
            doors::system* built = builder.build_system(space, true);
            ASSERT_NE(built, nullptr) << lines[i];
            // Validated as the program validates a design, before it is saved.
            built->calc_env_dependencies();
        }
        // The design file around the space: the document head of another
        // door design of this version, its name changed, and its end.
        std::ifstream model(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "top_hung_and_dalent_room.xml");
        std::stringstream head;
        head << model.rdbuf();
        std::string document = head.str().substr(0, head.str().find("<object_space>"));
        const std::string old_name = "top_hung_and_dalent_room.xml";
        document.replace(document.find(old_name), old_name.size(), fixture.filename().string());
        std::ofstream(fixture) << document << design_text::text_of(space) << "  <assistant_manager/>\n</ZEL2_Document>\n";
        host.space = nullptr;
    }
    std::ifstream in(fixture);
    ASSERT_TRUE(in) << fixture;
    std::stringstream file;
    file << in.rdbuf();
    const std::size_t from = file.str().find("<object_space>");
    const std::string end_tag = "</object_space>\n";
    const std::size_t to = file.str().find(end_tag);
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << fixture;
    std::stringstream text;
    text << file.str().substr(from, to + end_tag.size() - from);
    const error_collector errors;
    xml::tag parsed;
    parsed.parse(text.str(), xml::ignore_whitespace_between_elements);
    zel::object_space read(&catalogue_translations);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    const std::string read_back = design_text::text_of(read);
    if (read_back != text.str()) {
        std::ofstream(fs::temp_directory_path() / "unoffered_read_back.xml") << read_back;
    }
    EXPECT_TRUE(read_back == text.str()) << "saved again, the same text";
    std::vector<std::string> found;
    for (auto it = read.get_objectmap_begin(); it != read.get_objectmap_end(); ++it) {
        auto* s = dynamic_cast<doors::system*>(it->second);
        if (!s) {
            continue;
        }
        found.push_back(s->get_collection_id());
        s->calc_env_dependencies();
        EXPECT_EQ(s->get_error_state(), 0) << s->get_collection_id();
        for (const zel::object* part : zel::find_descendants_const<zel::object>(s)) {
            EXPECT_EQ(part->get_error_state(), 0) << s->get_collection_id() << " " << part->get_id();
        }
    }
    EXPECT_TRUE(design_text::text_of(read) == text.str()) << "validated, still the same design";
    std::sort(found.begin(), found.end());
    std::vector<std::string> expected = lines;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(errors.lines(), std::vector<std::string>{});
}

} // namespace qrvtest::catalogue_door_lines_end_to_end_test
