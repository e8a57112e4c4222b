// The hanging-rail blende placed with the catalogue's standard placing tool
// on door systems the system builder made, the plug-in started on a host
// that shows the design through a camera: the tool takes the ceiling rail
// under the mouse as the blende's reference when the rail's line is
// top-hung, and a click hangs the blende on the face it was given (front in
// the front view; the half of the rail's depth under the mouse in the plan),
// 2.8 mm below the rail's top, as long as the rail, in the rail's colour; a
// blende the rail had on that face before is replaced. A bottom-rolling
// line's rail takes none: the tool refuses and says where a blende goes.
#include "../catalogue_fixture.h"
#include "../room_walls.h"
#include "catalogue/data/collection_holder.h"
#include "front_view_host.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/translation_repository.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_blende_placing_view_test {

namespace doors = zel::doors;

struct blende_placing : qrvtest::catalogue
{
    // The plug-in started on the host; a room of 4000 x 3000 mm, 2500 mm high.
    void SetUp() override
    {
        provide_data();
        create_collection(&view, where);
        get_collection()->init();
        catalogue_rooms::add_room_walls(view.space, 40000, 30000);
        view.show(44000, 33000);
    }
    void TearDown() override
    {
        release_collection_std_add_tool();
        qrvtest::catalogue::TearDown();
    }

    // The line's two-track system from the left wall to the right one along
    // the back wall, as the measuring tool has the builder make it.
    doors::system* build(const std::string& line)
    {
        doors::door_factory* style = nullptr;
        for (doors::door_factory* f : door_style_factories()) {
            if (f->get_info_name() == line) {
                style = f;
            }
        }
        const doors::doors_info* info = doors::find_doors_info(line);
        if (!style || !info) {
            ADD_FAILURE() << "no door style of " << line;
            return nullptr;
        }
        doors::system_builder2 builder;
        builder.set_factory(style);
        builder.set_parameter(0, 2);
        builder.set_uniform_height(view.space.get_height());
        if (!info->is_hanging()) {
            builder.set_floor_rail_type(info->get_default_floorrail_info()->name);
        }
        const double half_depth = builder.get_system_depth() / 2.0;
        builder.set_end_point(0, geometry::vector<double, 2>(0.0, half_depth));
        builder.set_end_point(1, geometry::vector<double, 2>(40000.0, half_depth));
        return builder.build_system(view.space, true);
    }

    // The design of tests/fixtures/designs/<file> read into the view's
    // design; its door system of the line (the last one the design lists).
    doors::system* read_design(const std::string& file, const std::string& line)
    {
        std::ifstream in(std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "designs" / file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string document = text.str();
        const std::size_t from = document.find("<object_space>");
        const std::string end = "</object_space>";
        const std::size_t to = document.find(end);
        if (!in || from == std::string::npos || to == std::string::npos) {
            ADD_FAILURE() << "no design in " << file;
            return nullptr;
        }
        xml::tag parsed;
        parsed.parse(document.substr(from, to + end.size() - from), xml::ignore_whitespace_between_elements);
        view.space.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        doors::system* found = nullptr;
        for (const auto& [id, o] : view.space.get_objects()) {
            if (auto* candidate = dynamic_cast<doors::system*>(o); candidate && candidate->get_collection_id() == line) {
                found = candidate;
            }
        }
        return found;
    }

    static doors::ceiling_rail* rail_of(doors::system& s)
    {
        return s.get_inner_system()->get_frame()->get_ceiling_rail();
    }

    // The blende button's tool: a new blende, repeat off, placed with one click.
    mouse_std_add& armed_tool()
    {
        mouse_std_add& tool = collection_std_add_tool();
        tool.set_object_to_add(new doors::hanging_rail_blende(&catalogue_translations), false, true);
        return tool;
    }

    // The mouse brought over the rail's local point, then a left click there.
    static void click_rail(mouse_std_add& tool, qrvtest::front_view_host& view, const doors::ceiling_rail& rail,
                           const vector3<double>& local)
    {
        int x = 0;
        int y = 0;
        view.pixel_of(rail, local, x, y);
        tool.mouse_move(nullptr, 0, x - 3, y);
        tool.mouse_move(nullptr, 0, x, y);
        tool.click(nullptr, mb_left, 0, x, y);
    }

    // The mouse brought over the middle of the rail's front face (no click);
    // the point is answered for the click that follows.
    static vector3<double> point_at_front_face(mouse_std_add& tool, qrvtest::front_view_host& view,
                                               const doors::ceiling_rail& rail)
    {
        const vector3<double> front(rail.get_width() / 2.0, rail.get_height() / 2.0, rail.get_depth());
        int x = 0;
        int y = 0;
        view.pixel_of(rail, front, x, y);
        tool.mouse_move(nullptr, 0, x, y);
        return front;
    }

    std::vector<std::string> status_of_panel(int panel) const
    {
        std::vector<std::string> texts;
        for (const auto& [at, text] : view.status_texts) {
            if (at == panel && !text.empty()) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    qrvtest::front_view_host view;
};

TEST_F(blende_placing, a_click_on_a_top_hung_rail_in_the_front_view_hangs_a_blende_before_it)
{
    const struct
    {
        const char* line;
        bool built_with_blende;
    } cases[] = {
        {"qrv_rundvik_hanging", true}, // the builder's blende is replaced
        {"qrv_tarvel_hanging", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        doors::system* s = build(c.line);
        ASSERT_NE(s, nullptr);
        doors::ceiling_rail* rail = rail_of(*s);
        ASSERT_NE(rail, nullptr);
        const zel::object* before = rail->get_attachment(false);
        EXPECT_EQ(before != nullptr, c.built_with_blende);
        const std::string before_id = before ? before->get_id() : std::string();

        mouse_std_add& tool = armed_tool();
        const int w = rail->get_width();
        const int h = rail->get_height();
        const int d = rail->get_depth();
        const vector3<double> front = point_at_front_face(tool, view, *rail);
        EXPECT_EQ(tool.get_reference(), rail) << "the rail under the mouse takes the blende";
        ASSERT_NE(tool.get_place_box(), nullptr);
        EXPECT_EQ(tool.get_place_box()->get_error_state(), 0);
        click_rail(tool, view, *rail, front);

        auto* blende = dynamic_cast<doors::hanging_rail_blende*>(rail->get_attachment(false));
        ASSERT_NE(blende, nullptr) << "the rail's front attachment";
        EXPECT_EQ(blende->get_parent(), rail);
        // 2.8 mm below the rail's top, from its left end, just before its front face.
        EXPECT_EQ(blende->get_position(), vector3<int>(0, h - 900 - 28, d));
        EXPECT_EQ(blende->get_size(), vector3<int>(w, 900, 57));
        ASSERT_NE(rail->get_color(), nullptr);
        ASSERT_NE(blende->get_color(), nullptr);
        EXPECT_EQ(blende->get_color()->get_id(), rail->get_color()->get_id());
        EXPECT_EQ(rail->get_attachment(true), nullptr) << "the back face keeps none";
        const std::vector<doors::hanging_rail_blende*> blendes = zel::find_descendants<doors::hanging_rail_blende>(s);
        EXPECT_EQ(blendes.size(), 1u) << "one blende on the rail: the one before is gone";
        if (!before_id.empty()) {
            EXPECT_NE(blende->get_id(), before_id);
            EXPECT_EQ(view.space.find_object(before_id), nullptr) << "the builder's blende left the design";
        }
        EXPECT_EQ(blende->get_error_state(), 0);
        // Drawn and picked where it hangs: its box has its size.
        EXPECT_EQ(blende->get_body().get_size(), vector3<double>(w, 900, 57));
        EXPECT_EQ(status_of_panel(0), std::vector<std::string>{}) << "nothing refused";
        EXPECT_EQ(tool.get_ghost(), nullptr) << "one blende: the tool ends";

        delete view.space.remove_object(s);
        view.status_texts.clear();
    }
}

// A top-hung Tarvel system as a design brings it (tests/fixtures/designs/
// top_hung_and_dalent_room.xml: its door group reaches up into the rail's
// height): the blende hangs over the doors' tops, so nothing of its own
// system is in its way.
TEST_F(blende_placing, the_doors_of_its_own_system_are_not_in_the_blendes_way)
{
    doors::system* s = read_design("top_hung_and_dalent_room.xml", "qrv_tarvel_hanging");
    ASSERT_NE(s, nullptr);
    doors::ceiling_rail* rail = rail_of(*s);
    ASSERT_NE(rail, nullptr);
    mouse_std_add& tool = armed_tool();
    const vector3<double> front = point_at_front_face(tool, view, *rail);
    ASSERT_EQ(tool.get_reference(), rail);
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 0) << ::testing::PrintToString(view.status_texts);
    click_rail(tool, view, *rail, front);
    auto* blende = dynamic_cast<doors::hanging_rail_blende*>(rail->get_attachment(false));
    ASSERT_NE(blende, nullptr) << ::testing::PrintToString(view.status_texts);
    EXPECT_EQ(blende->get_position(), vector3<int>(0, rail->get_height() - 928, rail->get_depth()));
}

// The Gandor line's ceiling rail is 0 high (its doors hang from the
// interior's top, tests/fixtures/designs/gandor_room.xml): in the front view
// it is a line no click hits, and the doors' tops are under the mouse. A
// click where the blende would hang, over the top 92.8 mm of the doors,
// hangs it on the rail's front face; lower down the doors refuse it and the
// tool says where a blende goes.
TEST_F(blende_placing, in_the_front_view_the_tops_of_a_gandor_systems_doors_hang_the_blende_on_its_rail)
{
    doors::system* s = read_design("gandor_room.xml", "qrv_gandor_hanging");
    ASSERT_NE(s, nullptr);
    doors::ceiling_rail* rail = rail_of(*s);
    ASSERT_NE(rail, nullptr);
    ASSERT_EQ(rail->get_height(), 0);
    const int w = rail->get_width();
    const int d = rail->get_depth();

    // 150 mm below the rail: below the blende's foot (92.8 mm).
    mouse_std_add& low = armed_tool();
    click_rail(low, view, *rail, vector3<double>(w / 2.0, -1500, d));
    EXPECT_EQ(low.get_reference(), nullptr);
    EXPECT_TRUE(zel::find_descendants<doors::hanging_rail_blende>(s).empty());
    const std::vector<std::string> told = status_of_panel(0);
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(view.status_texts);
    EXPECT_NE(told.front().find(catalogue_translations.get_string("HINT_PLACE_ON_TOP_HUNG_RAIL")), std::string::npos)
        << told.front();

    // 40 mm below the rail's top.
    mouse_std_add& tool = armed_tool();
    int x = 0;
    int y = 0;
    view.pixel_of(*rail, vector3<double>(w / 2.0, -400, d), x, y);
    tool.mouse_move(nullptr, 0, x, y);
    EXPECT_EQ(tool.get_reference(), rail) << ::testing::PrintToString(view.status_texts);
    ASSERT_NE(tool.get_place_box(), nullptr);
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 0) << ::testing::PrintToString(view.status_texts);
    click_rail(tool, view, *rail, vector3<double>(w / 2.0, -400, d));
    auto* blende = dynamic_cast<doors::hanging_rail_blende*>(rail->get_attachment(false));
    ASSERT_NE(blende, nullptr) << ::testing::PrintToString(view.status_texts);
    // From the rail's left end, its top 2.8 mm below the rail's, before its front face.
    EXPECT_EQ(blende->get_position(), vector3<int>(0, -928, d));
    EXPECT_EQ(blende->get_size(), vector3<int>(w, 900, 57));
    EXPECT_EQ(rail->get_attachment(true), nullptr);
    ASSERT_NE(blende->get_color(), nullptr);
    EXPECT_EQ(blende->get_color()->get_id(), "COL_Z003_ALUMINIUM_NATUREL") << "the rail's colour";
}

// The builder's blende is the rail's front attachment, so it hangs before
// the rail's front face, where the tool puts one (not behind the back face,
// in the wall the system stands against), and a copy of the system keeps it
// on that face.
TEST_F(blende_placing, the_builders_blende_hangs_before_the_rail_and_a_copy_keeps_it_there)
{
    doors::system* s = build("qrv_rundvik_hanging");
    ASSERT_NE(s, nullptr);
    doors::ceiling_rail* rail = rail_of(*s);
    ASSERT_NE(rail, nullptr);
    auto* blende = dynamic_cast<doors::hanging_rail_blende*>(rail->get_attachment(false));
    ASSERT_NE(blende, nullptr) << "the Rundvik top-hung line asks for a blende";
    const int h = rail->get_height();
    const int d = rail->get_depth();
    EXPECT_EQ(blende->get_position(), vector3<int>(0, h - 928, d));
    EXPECT_EQ(blende->get_size(), vector3<int>(rail->get_width(), 900, 57));
    EXPECT_EQ(blende->get_body().get_size(), vector3<double>(rail->get_width(), 900, 57)) << "drawn at its size";
    EXPECT_EQ(rail->get_attachment(true), nullptr);

    std::unique_ptr<zel::object> copy(s->clone());
    auto* copied = dynamic_cast<doors::system*>(copy.get());
    ASSERT_NE(copied, nullptr);
    doors::ceiling_rail* copied_rail = rail_of(*copied);
    ASSERT_NE(copied_rail, nullptr);
    EXPECT_NE(dynamic_cast<doors::hanging_rail_blende*>(copied_rail->get_attachment(false)), nullptr)
        << "the copy's front attachment";
    EXPECT_EQ(copied_rail->get_attachment(true), nullptr);
}

// The back face takes a blende of its own: a blende the front face has stays.
TEST_F(blende_placing, in_the_plan_the_back_half_of_the_rail_takes_the_blende_behind_it)
{
    // Looking straight down on the room, its back wall at the top of the view.
    view.view_camera = camera(vector3<double>(20000, 100000, 15000), vector3<double>(0, -1, 0), vector3<double>(0, 0, -1));
    for (const char* line : {"qrv_tarvel_hanging", "qrv_rundvik_hanging"}) {
        SCOPED_TRACE(line);
        doors::system* s = build(line);
        ASSERT_NE(s, nullptr);
        doors::ceiling_rail* rail = rail_of(*s);
        ASSERT_NE(rail, nullptr);
        const zel::object* front = rail->get_attachment(false);
        const int w = rail->get_width();
        const int h = rail->get_height();
        const int d = rail->get_depth();
        mouse_std_add& tool = armed_tool();
        // A quarter of the depth from the back face, on the rail's top.
        click_rail(tool, view, *rail, vector3<double>(w / 2.0, h, d / 4.0));
        auto* blende = dynamic_cast<doors::hanging_rail_blende*>(rail->get_attachment(true));
        ASSERT_NE(blende, nullptr) << "the rail's back attachment";
        EXPECT_EQ(blende->get_position(), vector3<int>(0, h - 928, -57));
        EXPECT_EQ(blende->get_size(), vector3<int>(w, 900, 57));
        EXPECT_EQ(rail->get_attachment(false), front) << "the front face keeps what it had";
        EXPECT_EQ(zel::find_descendants<doors::hanging_rail_blende>(s).size(), front ? 2u : 1u);
        delete view.space.remove_object(s);
    }
}

TEST_F(blende_placing, a_bottom_rolling_rail_refuses_the_blende_and_the_tool_says_where_it_goes)
{
    for (const char* line : {"qrv_rundvik_rolling", "qrv_tarvel_rolling"}) {
        SCOPED_TRACE(line);
        doors::system* s = build(line);
        ASSERT_NE(s, nullptr);
        doors::ceiling_rail* rail = rail_of(*s);
        ASSERT_NE(rail, nullptr);
        mouse_std_add& tool = armed_tool();
        const vector3<double> front = point_at_front_face(tool, view, *rail);
        EXPECT_EQ(tool.get_reference(), nullptr) << "nothing of the system takes it";
        ASSERT_NE(tool.get_place_box(), nullptr);
        EXPECT_NE(tool.get_place_box()->get_error_state(), 0) << "shown refused before the click";
        click_rail(tool, view, *rail, front);

        EXPECT_TRUE(zel::find_descendants<doors::hanging_rail_blende>(s).empty());
        EXPECT_EQ(rail->get_attachment(false), nullptr);
        EXPECT_EQ(rail->get_attachment(true), nullptr);
        const std::vector<std::string> told = status_of_panel(0);
        ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(view.status_texts);
        // The product, the part under the mouse and where a blende goes.
        const std::string& text = told.front();
        EXPECT_NE(text.find(catalogue_translations.get_string("ODN_HANGING_RAIL_BLENDE")), std::string::npos) << text;
        EXPECT_NE(text.find(rail->get_display_name()), std::string::npos) << text;
        EXPECT_NE(text.find(catalogue_translations.get_string("HINT_PLACE_ON_TOP_HUNG_RAIL")), std::string::npos)
            << text;
        EXPECT_NE(tool.get_ghost(), nullptr) << "a refused click leaves the tool armed";

        delete view.space.remove_object(s);
        view.status_texts.clear();
    }
}

// The Panelling tab's button hands over a blende on the panelling layer (the
// tab hides the fronts): placed on a rail it stays there, while the system
// and the blende the builder gave it stay on the fronts layer. Saved and
// read again, each keeps its layer and is drawn in its colour.
TEST_F(blende_placing, a_blende_on_the_panelling_layer_keeps_it_on_the_rail_and_when_saved)
{
    const int fronts = get_layer(layer_fronts);
    const int panelling = get_layer(layer_panelling);
    ASSERT_NE(fronts, panelling);
    // Looking straight down: the back half of the rail takes the button's
    // blende, the front face keeps the builder's.
    view.view_camera = camera(vector3<double>(20000, 100000, 15000), vector3<double>(0, -1, 0), vector3<double>(0, 0, -1));
    doors::system* s = build("qrv_rundvik_hanging");
    ASSERT_NE(s, nullptr);
    doors::ceiling_rail* rail = rail_of(*s);
    ASSERT_NE(rail, nullptr);
    const zel::object* builders = rail->get_attachment(false);
    ASSERT_NE(builders, nullptr);
    EXPECT_EQ(builders->get_layer_index(), fronts);

    // The blende as the Panelling tab's button hands it to the tool.
    auto* handed = new doors::hanging_rail_blende(&catalogue_translations);
    handed->set_layer_index(panelling);
    mouse_std_add& tool = collection_std_add_tool();
    tool.set_object_to_add(handed, false, true);
    click_rail(tool, view, *rail, vector3<double>(rail->get_width() / 2.0, rail->get_height(), rail->get_depth() / 4.0));
    const zel::object* placed = rail->get_attachment(true);
    ASSERT_NE(dynamic_cast<const doors::hanging_rail_blende*>(placed), nullptr) << ::testing::PrintToString(view.status_texts);
    EXPECT_EQ(placed->get_layer_index(), panelling);
    EXPECT_EQ(rail->get_layer_index(), fronts) << "the system stays on the fronts layer";
    EXPECT_EQ(rail->get_attachment(false), builders);
    const std::string placed_id = placed->get_id();
    const std::string builders_id = builders->get_id();
    ASSERT_NE(rail->get_color(), nullptr);
    const std::string rail_colour = rail->get_color()->get_id();

    xml::tag saved;
    view.space.write_to_xml(saved);
    view.space.clear();
    view.space.read_from_xml(saved, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    const zel::object* read_placed = view.space.find_object(placed_id);
    const zel::object* read_builders = view.space.find_object(builders_id);
    ASSERT_NE(read_placed, nullptr);
    ASSERT_NE(read_builders, nullptr);
    EXPECT_EQ(read_placed->get_layer_index(), panelling);
    EXPECT_EQ(read_builders->get_layer_index(), fronts) << "a blende on the fronts layer is read as it was";
    // Drawn in the colour it was saved with, the rail's.
    for (const zel::object* read : {read_placed, read_builders}) {
        const auto* blende = dynamic_cast<const doors::hanging_rail_blende*>(read);
        ASSERT_NE(blende, nullptr);
        ASSERT_NE(blende->get_color(), nullptr);
        EXPECT_EQ(blende->get_color()->get_id(), rail_colour);
        EXPECT_EQ(blende->get_body().get_brush().get_color(), blende->get_color()->get_draw_color()) << read->get_id();
    }
    const auto* read_rail = dynamic_cast<const doors::ceiling_rail*>(read_placed->get_parent());
    ASSERT_NE(read_rail, nullptr);
    EXPECT_EQ(read_rail->get_attachment(true), read_placed);
    EXPECT_EQ(read_rail->get_attachment(false), read_builders);
}

// What the placing tool names under the mouse and as in the way: the parts
// of a system without a name of their own show their system's name, never
// their class id.
TEST_F(blende_placing, a_systems_frame_door_group_and_inner_system_show_the_systems_name)
{
    doors::system* s = build("qrv_rundvik_hanging");
    ASSERT_NE(s, nullptr);
    const std::string name = catalogue_translations.get_string("ODN_SYSTEM");
    ASSERT_NE(name, "ODN_SYSTEM");
    doors::inner_system* inner = s->get_inner_system();
    ASSERT_NE(inner, nullptr);
    doors::frame* f = inner->get_frame();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->get_door_group(), nullptr);
    for (const zel::object* part : {static_cast<const zel::object*>(inner), static_cast<const zel::object*>(f),
                                    static_cast<const zel::object*>(f->get_door_group())}) {
        EXPECT_EQ(part->get_display_name(), name) << part->class_id();
    }
}

} // namespace catalogue_doors_blende_placing_view_test
