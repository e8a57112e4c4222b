// The island tool in a design read from the Dalent island fixture (two
// front modules, their turned twins behind them, the top plate, a drawer in
// the first front module), seen in a front view: over the second front
// module the click asks the width and position, OK adds a Dalent drawer to
// that module across its free width on a guider depth, in one undo step;
// Cancel adds nothing and ends the tool. The edited design reads back the
// same, both drawers in their modules.
#include "../doors/design_text.h"
#include "../grouped_colour.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/editing/measure_width_pos_form.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/dalent/dalent_drawer.h"
#include "catalogue/lines/dalent/dalent_island_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "frame_fakes.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"
#include "support/display.h"
#include "window_helpers.h"

#include "graphics/projection.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tests_catalogue_frames_dalent_island_tool_window_test {

using namespace frametest;
using design_text::text_of;

std::string object_space_of(const std::string& document)
{
    const std::size_t from = document.find("<object_space>");
    const std::string end = "</object_space>";
    const std::size_t to = document.find(end);
    return from == std::string::npos || to == std::string::npos ? std::string()
                                                                  : document.substr(from, to + end.size() - from);
}

std::unique_ptr<zel::object_space> read_text(const std::string& text)
{
    xml::tag element;
    element.parse(text, xml::ignore_whitespace_between_elements);
    auto space = std::make_unique<zel::object_space>(nullptr);
    space->read_from_xml(element, zel::version("0.1.0.0"), zel::version("0.1.0.0"));
    return space;
}

struct dalent_island_tool : ::testing::Test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        zel::clear_color_repositories();
        const auto decor = test_colours::grouped_colour("COL_CLEAF_C002", {"DALENT_INTERIOR_ALL"});
        test_colours::grouped_colour("COL_GRIP_ALU_LOOK");
        zel::add_default_color("DEFAULT_DALENT_INTERIOR", decor);
        ::build_interior_policies();
        saved_factory = zel::get_object_factory();
        ::register_all_classes(zel::get_object_factory());
        std::ifstream in(std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "dalent_island_room.xml");
        std::stringstream document;
        document << in.rdbuf();
        const std::string text = object_space_of(document.str());
        ASSERT_FALSE(text.empty()) << "the fixture holds a design";
        space = read_text(text);
        space->calc_env_dependencies();
        host.space = space.get();
        collection.host = &host;
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        view_projector.set_viewport(0, 0, 800, 600);
    }
    void TearDown() override
    {
        release_collection_placing_tools();
        space.reset();
        ::unregister_all_classes();
        zel::get_object_factory() = saved_factory;
        ::free_interior_policies();
        zel::clear_color_repositories();
    }

    std::pair<int, int> pixel(const vector3<double>& world)
    {
        const vector3<double> p = project(world, view_camera, view_projector);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }

    std::unique_ptr<zel::object_space> space;
    zel::object_factory saved_factory;
    undo_host host;
    fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    // The front view: from before the island, looking at the back wall.
    camera view_camera{vector3<double>(17500, 12500, 34000), vector3<double>(0, 0, -1)};
    orthographic_projector view_projector{40000, 30000, 1, 60000};
};

TEST_F(dalent_island_tool, OverAnIslandModuleTheToolAddsADalentDrawerInOneUndoStep)
{
    // (The design lists every object, the islands' parts too.)
    std::vector<zel::dalent_island_in_interior*> islands;
    for (const auto& entry : space->get_objects()) {
        if (auto* island = dynamic_cast<zel::dalent_island_in_interior*>(entry.second)) {
            islands.push_back(island);
        }
    }
    ASSERT_EQ(islands.size(), 1u);
    zel::dalent_island_in_interior* island = islands.front();
    ASSERT_GE(island->get_module_count(), 2);
    // The second front module: the fixture's drawer stands in the first.
    auto* m = dynamic_cast<zel::walled_module*>(island->get_module(1));
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(zel::find_descendants<zel::dalent_variable_size_drawer>(m).empty());
    const std::size_t drawers_before = zel::find_descendants<zel::dalent_variable_size_drawer>(island).size();
    ASSERT_EQ(drawers_before, 1u);
    // A point on the module's front, 300 mm up.
    const auto [x, y] = pixel(m->local_to_world(vector3<double>(m->get_width() / 2.0, 3000, m->get_depth())));

    mouse_add_island& tool = collection_island_tool();
    for (const char* button : {"sbCancel", "sbOK"}) {
        SCOPED_TRACE(button);
        const int undo_before = host.undo_steps;
        auto* drawer = new zel::dalent_variable_size_drawer(nullptr);
        drawer->set_front_height(840);
        tool.set_object_to_add(drawer, false, false);
        host.set_mouse_handler(&tool);
        tool.mouse_move(nullptr, 0, x, y);
        ASSERT_NE(tool.get_place_box(), nullptr);
        EXPECT_EQ(tool.get_place_box()->get_reference(), m) << "the module under the mouse takes the drawer";
        bool asked = false;
        when_modal([&](QWidget* modal) {
            asked = dynamic_cast<TfMeasureWidthPos*>(modal) != nullptr;
            QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        tool.click(nullptr, mb_left, 0, x, y);
        EXPECT_TRUE(asked) << "the width and position are asked first";
        const bool ok = std::string(button) == "sbOK";
        EXPECT_EQ(zel::find_descendants<zel::dalent_variable_size_drawer>(m).size(), ok ? 1u : 0u);
        EXPECT_EQ(host.undo_steps, undo_before + (ok ? 1 : 0));
    }
    const std::vector<zel::dalent_variable_size_drawer*> added =
        zel::find_descendants<zel::dalent_variable_size_drawer>(m);
    ASSERT_EQ(added.size(), 1u);
    zel::dalent_variable_size_drawer* d = added.front();
    EXPECT_EQ(d->get_width(), m->get_internal_width()) << "across the module's free width";
    // The module 409 mm deep less the 15 mm reserve: on the 350 mm guider.
    EXPECT_EQ(m->get_depth(), 4090);
    EXPECT_EQ(d->get_depth(), 3500);
    EXPECT_EQ(d->get_height(), 840);
    // Its foot at the point clicked (300 mm up), its top (384 mm) snapped to
    // the nearest step of the island's drawer raster 90 + 960 k: 90 + 4 x 960.
    EXPECT_EQ(d->get_position().y + d->get_height(), 3930);
    // No shelf of the module runs through the new drawer.
    for (zel::shelf* s : zel::find_descendants<zel::shelf>(m)) {
        if (s->is_marked_for_delete()) {
            continue;
        }
        const int sy = s->get_position().y;
        EXPECT_TRUE(sy + s->get_height() <= d->get_position().y || sy >= d->get_position().y + d->get_height())
            << "a shelf at " << sy << " through the drawer from " << d->get_position().y;
    }
    // Saved and read back: the same design, both drawers in their modules.
    space->calc_env_dependencies();
    const std::string saved = text_of(*space);
    const std::unique_ptr<zel::object_space> read = read_text(saved);
    read->calc_env_dependencies();
    EXPECT_EQ(text_of(*read), saved);
    // (The design lists every object, the islands' parts too.)
    std::size_t drawers_read = 0;
    for (const auto& entry : read->get_objects()) {
        drawers_read += dynamic_cast<zel::dalent_variable_size_drawer*>(entry.second) ? 1 : 0;
    }
    EXPECT_EQ(drawers_read, drawers_before + 1);
}

} // namespace tests_catalogue_frames_dalent_island_tool_window_test
