// A hinged door handed to the interior placing tool, through the frame
// fakes' host: what the tool itself tells while the door follows the mouse
// over a walled module (in the way of a door standing there, the second
// click a pulled door waits for, no module under the mouse) names the door
// with the side it would hang on when placed there, not the side a door
// that is not placed yet keeps (left).
#include "../frames/frame_fakes.h"
#include "../editing/editing_support.h"
#include "turning_door_support.h"

#include "catalogue/data/feedback.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"

#include <string>

namespace tests_catalogue_turning_doors_turning_door_placing_tool_test {

using turning_door_support::turning_door_world;

class undo_host : public frametest::frame_host
{
public:
    void push_undo() override { ++undo_steps; }
    int undo_steps = 0;

    // The last text of status panel 0; "(none)" when none was set.
    std::string panel0() const
    {
        for (auto it = status_texts.rbegin(); it != status_texts.rend(); ++it) {
            if (it->first == 0) {
                return it->second;
            }
        }
        return "(none)";
    }
};

// A module of the test line that takes hinged doors, as a Rundvik module does.
class door_module : public catalogue_doubles::walled_module_double
{
public:
    object* do_clone() const override { return new door_module(*this); }
    bool accept_object(object* o) override
    {
        return dynamic_cast<zel::turning_door*>(o) || walled_module_double::accept_object(o);
    }
};

class TurningDoorPlacingTool : public turning_door_world
{
public:
    void SetUp() override
    {
        turning_door_world::SetUp();
        EXPECT_EQ(frametest::read_catalogue_translations(catalogue_translations), std::vector<std::string>{});
        ASSERT_TRUE(catalogue_translations.set_language("English"));
        host.space = space.get();
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        view_projector.set_viewport(0, 0, 800, 600);
        collection.host = &host;
        m = door_module_of(5000);
    }
    // A module with that opening between its side centres, 100 mm from the
    // back wall's left end (an opening of 500 mm: 478 mm inside).
    door_module* door_module_of(int opening)
    {
        auto* made = add(new door_module);
        made->set_interior_info(&line);
        made->set_position(vector3<int>(1000, 0, 0));
        made->set_internal_width(opening - line.side_thickness);
        made->set_size(vector3<int>(opening - line.side_thickness, 24000, 5800));
        return made;
    }
    void TearDown() override
    {
        tool.deactivate();
        catalogue_translations.clear();
        turning_door_world::TearDown();
    }

    // Hands the tool a Halvo PVC door (no overlaps before it stands on a line).
    void arm(bool one_click)
    {
        auto* door = new zel::turning_door(&catalogue_translations);
        door->set_has_alu_frame(false);
        tool.set_object_to_add(door, true, one_click);
        host.set_mouse_handler(&tool);
    }
    // The mouse over the module's front at that fraction of its inside
    // width, 1200 mm up.
    void move_over_module(double fraction)
    {
        const double x = m->get_position().x + fraction * m->get_internal_width();
        const auto [px, py] = editing_support::pixel_of(vector3<double>(x, 12000, m->get_depth()), view_camera,
                                                        view_projector);
        tool.mouse_move(nullptr, 0, px, py);
    }
    void click()
    {
        tool.mouse_down(nullptr, mb_left, 0, 0, 0);
        tool.click(nullptr, mb_left, 0, 0, 0);
    }

    undo_host host;
    frametest::fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    // The front view of the module, 25 units of the design to a pixel.
    camera view_camera{vector3<double>(3500, 12000, 60000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    orthographic_projector view_projector{20000, 15000, 1, 100000};
    mouse_add_interior tool;
    door_module* m = nullptr;
};

using turning_door_support::snapping_rules;

// Clicked left of the opening's middle the door hangs on the left side and
// reaches right; right of it, on the right side, reaching left: the tool's
// texts name it so (an opening of 500 mm takes one door, a single door being
// at most 600 - 2 x 7 = 586 mm wide). An opening of 900 mm that the line's
// doors cover at the first click takes a pair, one door hinged on each
// side: no side word. In the way of a door standing over the whole opening
// (hinged left, its overlaps 7 mm plus half of the 22 mm sides and boards:
// 18 mm each), the door being placed is named by its own side, the door in
// the way by the one it hangs on.
TEST_F(TurningDoorPlacingTool, TheToolsTextsNameTheDoorWithTheSideItWouldHangOnHere)
{
    const snapping_rules snapping;
    const std::string blocker = "Halvo hinged door left (18 18 - 18 18) - PVC edge";
    const struct
    {
        const char* name;
        int opening;
        bool blocked;
        double fraction;
        std::string told;
    } rows[] = {
        {"second click, left of the middle", 5000, false, 0.25,
         "Halvo hinged door left - PVC edge is not placed yet: click again to set its size (right click: stop)."},
        {"second click, right of the middle", 5000, false, 0.75,
         "Halvo hinged door right - PVC edge is not placed yet: click again to set its size (right click: stop)."},
        {"second click, a pair over the opening", 9000, false, 0.75,
         "Halvo hinged door - PVC edge is not placed yet: click again to set its size (right click: stop)."},
        {"in the way, left of the middle", 5000, true, 0.25,
         "Halvo hinged door left - PVC edge does not fit here: " + blocker + " is in the way."},
        {"in the way, right of the middle", 5000, true, 0.75,
         "Halvo hinged door right - PVC edge does not fit here: " + blocker + " is in the way."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        if (r.opening != 5000) {
            space->remove_object(m);
            delete m;
            line.door_rules = &snapping;
            m = door_module_of(r.opening);
        }
        if (r.blocked) {
            auto* standing = new zel::turning_door(&catalogue_translations);
            standing->set_has_alu_frame(false);
            turning_door_world::click(standing, *m, try_place(*standing, *m, {0, 4000, 0}, {4000, 16000, 0}));
            ASSERT_EQ(standing->get_display_name(), blocker);
        }
        const std::size_t children = m->get_child_objects().size();
        // A door in the way refuses the first click; a free one is pulled after it.
        arm(r.blocked);
        move_over_module(r.fraction);
        ASSERT_EQ(tool.get_reference(), m);
        EXPECT_EQ(tool.get_place_box()->get_error_state(), r.blocked ? 1 : 0);
        if (r.blocked) {
            EXPECT_EQ(tool.get_refusal(), r.told);
        }
        click();
        EXPECT_EQ(host.panel0(), r.told);
        EXPECT_EQ(m->get_child_objects().size(), children) << "nothing is placed yet";
        EXPECT_EQ(host.undo_steps, 0);
        tool.deactivate();
    }
}

// Beside the module the door has no module to hang in, and no side is
// decided: the tool names it without one.
TEST_F(TurningDoorPlacingTool, BesideTheModuleTheDoorIsNamedWithoutASide)
{
    arm(true);
    const auto [px, py] = editing_support::pixel_of(vector3<double>(m->get_position().x + m->get_width() + 3000, 12000,
                                                                    m->get_depth()),
                                                    view_camera, view_projector);
    tool.mouse_move(nullptr, 0, px, py);
    EXPECT_EQ(tool.get_reference(), nullptr);
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 1);
    const std::string name = "Halvo hinged door - PVC edge ";
    EXPECT_EQ(tool.get_refusal().rfind(name, 0), 0u) << tool.get_refusal();
    click();
    EXPECT_EQ(host.panel0().rfind(name, 0), 0u) << host.panel0();
}

} // namespace tests_catalogue_turning_doors_turning_door_placing_tool_test

namespace tests_catalogue_turning_doors_turning_door_placing_tool_test {

// The name a door being placed answers for its place box: in a corner module
// by the box's turn (turned by a quarter over the second leg it hangs on the
// left, else on the right), on an opening by the box's width (reaching right:
// left, reaching left: right), none while the box has no width yet nor where
// no module takes it. The door's display name keeps its stored side (right).
TEST_F(TurningDoorPlacingTool, TheNameAsPlacedFollowsTheBoxsTurnAndWidth)
{
    const std::string plain = " - PVC edge";
    catalogue_doubles::corner_module_double corner;
    corner.set_size(vector3<int>(10000, 20000, 6000));
    const struct
    {
        const char* name;
        zel::object* reference;
        double rotation;
        int width;
        std::string told;
    } rows[] = {
        {"corner module, first leg", &corner, 0.0, 4000, "Halvo hinged door right" + plain},
        {"corner module, second leg", &corner, 90.0, 4000, "Halvo hinged door left" + plain},
        {"opening, reaching right", m, 0.0, 4000, "Halvo hinged door left" + plain},
        {"opening, reaching left", m, 0.0, -4000, "Halvo hinged door right" + plain},
        {"opening, no width yet", m, 0.0, 0, "Halvo hinged door" + plain},
        {"no module", nullptr, 0.0, 4000, "Halvo hinged door" + plain},
    };
    zel::turning_door door(&catalogue_translations);
    door.set_has_alu_frame(false);
    door.set_hinge_side(1);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        zel::placebox box(nullptr);
        box.set_reference(r.reference);
        box.set_rotation(r.rotation);
        box.set_size(vector3<int>(r.width, 16000, 190));
        EXPECT_EQ(door.get_display_name_as_placed(box), r.told);
        EXPECT_EQ(door.get_display_name(), "Halvo hinged door right" + plain) << "the stored side stays";
    }
}

} // namespace tests_catalogue_turning_doors_turning_door_placing_tool_test
