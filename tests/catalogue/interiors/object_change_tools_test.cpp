// The module filling, Gandor shelf-light and Brantel drawer-variant tools
// over a design with a walled interior, through the frame fakes' host: where
// the box goes and when it is refused, what a click changes with its undo
// step, and that a click after a reinstall or an undo reaches no part that is
// no longer the one under the cursor.
#include "../frames/frame_fakes.h"
#include "interior_support.h"

#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/editing/object_change_tools.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/placebox.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace catalogue_interiors_object_change_tools_test {

using catalogue_doubles::walled_interior_double;
using catalogue_doubles::walled_module_double;

// A walled module that records the fillings asked of it and offers the kinds
// the test gives.
class filled_module : public walled_module_double
{
public:
    void on_contents_changed(int kind, int room_height, const vector3<int>& point) override
    {
        fillings.push_back({kind, room_height, point});
    }
    bool allows_filling_kind(int kind) const override { return offered.count(kind) > 0; }

    struct filling
    {
        int kind;
        int room_height;
        vector3<int> point;
    };
    std::vector<filling> fillings;
    std::set<int> offered{1, 2, 3, 4, 5};
};

class drawer_element_double : public model_stubs::interior_object_stub<zel::brantel_hanging_element_drawer>
{
public:
    drawer_element_double() : interior_object_stub(nullptr) {}
    int get_variant() const override { return variant; }
    void switch_variant() override { variant = 1 - variant; }
    int variant = 0;
};

// A free-standing box that is no interior.
class loose_box : public zel::sized_object
{
public:
    loose_box() : zel::sized_object(nullptr) {}
    object* do_clone() const override { return new loose_box(*this); }
    std::string class_id() const override { return "test_loose_box"; }
};

// The tools with their hover rules at a world point the test gives.
class probed_filling : public mouse_add_module_filling
{
public:
    using mouse_add_module_filling::hover;
};
class probed_shelf_light : public mouse_add_gandor_shelf_light
{
public:
    using mouse_add_gandor_shelf_light::hover;
};
class probed_drawer_variant : public mouse_change_brantel_drawer_variant
{
public:
    using mouse_change_brantel_drawer_variant::hover;
};

class undo_host : public frametest::frame_host
{
public:
    void push_undo() override { ++undo_steps; }
    int undo_steps = 0;
};

class ObjectChangeTools : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        host.space = space.get();
        collection.host = &host;
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });

        run = add(new walled_interior_double);
        run->set_position({10000, 0, 2000});
        run->set_size({20000, 24000, 6000});
        left = new filled_module;
        left->set_size({10000, 24000, 5800});
        run->insert_module(left, 0);
        right = new filled_module;
        right->set_position({10000, 0, 0});
        right->set_size({10000, 24000, 5800});
        run->insert_module(right, 1);
        filling.set_filling_kind(2);
        filling.activate();
    }
    void TearDown() override
    {
        filling.deactivate();
        zel::set_refusal_beep(previous_beep);
        zel::interiors::release_object_change_tools();
        interior_test::TearDown();
    }
    void click(mouse_add_entity& tool) { tool.click(nullptr, mb_left, 0, 400, 300); }

    undo_host host;
    frametest::fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    std::function<void()> previous_beep;
    int beeps = 0;
    walled_interior_double* run = nullptr;
    filled_module* left = nullptr;
    filled_module* right = nullptr;
    probed_filling filling;
};

TEST_F(ObjectChangeTools, OverAModuleTheBoxCoversItAndAClickFillsItAtTheCursorInOneUndoStep)
{
    const vector3<int> cursor{25000, 12000, 4000};
    filling.hover(400, 300, cursor, {run, right, left});
    zel::placebox& box = *filling.get_place_box();
    EXPECT_EQ(box.get_error_state(), 0);
    EXPECT_EQ(box.get_reference(), right);
    EXPECT_EQ(box.get_position(), vector3<int>(0, 0, 0));
    EXPECT_EQ(box.get_size(), right->get_size());
    EXPECT_EQ(filling.get_module(), right);

    click(filling);
    ASSERT_EQ(right->fillings.size(), 1u);
    EXPECT_EQ(right->fillings[0].kind, 2);
    EXPECT_EQ(right->fillings[0].room_height, 25000) << "the design's room height";
    EXPECT_EQ(right->fillings[0].point, vector3<int>(5000, 12000, 2000)) << "the cursor in the module";
    EXPECT_TRUE(left->fillings.empty());
    EXPECT_EQ(host.undo_steps, 1);
    EXPECT_EQ(host.neutral_calls, 0) << "the tool stays for the next module";
    EXPECT_EQ(beeps, 0);

    // The next module with another kind.
    filling.set_filling_kind(5);
    filling.hover(400, 300, {12000, 12000, 4000}, {run, left});
    click(filling);
    ASSERT_EQ(left->fillings.size(), 1u);
    EXPECT_EQ(left->fillings[0].kind, 5);
    EXPECT_EQ(host.undo_steps, 2);
}

TEST_F(ObjectChangeTools, WithoutAModuleOfAnInteriorTheBoxIsRefusedAtTheCursorAndAClickChangesNothing)
{
    auto* loose = add(new loose_box);
    loose->set_size({3000, 3000, 3000});
    auto* other_run = add(new walled_interior_double);
    auto* foreign = new filled_module;
    other_run->insert_module(foreign, 0);
    const struct
    {
        const char* what;
        std::vector<zel::sized_object*> candidates;
    } rows[] = {
        {"nothing under the cursor", {}},
        {"a free-standing object that is no interior", {loose, run, left}},
        {"an interior but none of its modules", {run}},
        {"a module of another interior only", {run, foreign}},
        {"a module without its interior", {left}},
    };
    const vector3<int> cursor{1000, 2000, 3000};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        filling.hover(400, 300, cursor, r.candidates);
        zel::placebox& box = *filling.get_place_box();
        EXPECT_EQ(box.get_error_state(), 1);
        EXPECT_EQ(box.get_reference(), nullptr);
        EXPECT_EQ(box.get_position(), cursor);
        EXPECT_EQ(box.get_size(), vector3<int>(7500, 20000, 4000));
        EXPECT_EQ(filling.get_module(), nullptr);
        click(filling);
    }
    EXPECT_TRUE(left->fillings.empty());
    EXPECT_TRUE(foreign->fillings.empty());
    EXPECT_EQ(host.undo_steps, 0);
}

TEST_F(ObjectChangeTools, AModuleThatDoesNotOfferTheKindIsCoveredButRefused)
{
    right->offered = {1, 3};
    filling.hover(400, 300, {25000, 12000, 4000}, {run, right});
    zel::placebox& box = *filling.get_place_box();
    EXPECT_EQ(box.get_error_state(), 1);
    EXPECT_EQ(box.get_reference(), right) << "outlined";
    EXPECT_EQ(box.get_size(), right->get_size());
    click(filling);
    EXPECT_TRUE(right->fillings.empty());
    EXPECT_EQ(host.undo_steps, 0);

    // The state of the box is the module's answer of this move, not the last one.
    filling.set_filling_kind(3);
    filling.hover(400, 300, {25000, 12000, 4000}, {run, right});
    EXPECT_EQ(box.get_error_state(), 0);
}

// A click after the tool was installed again, before any move, finds no module.
TEST_F(ObjectChangeTools, AClickAfterReinstallingReachesNoModuleOfTheLastUse)
{
    filling.hover(400, 300, {25000, 12000, 4000}, {run, right});
    filling.deactivate();
    filling.activate();
    EXPECT_EQ(filling.get_module(), nullptr);
    ASSERT_EQ(filling.get_place_box()->get_error_state(), 0) << "a new box shows no error";
    click(filling);
    EXPECT_TRUE(right->fillings.empty());
    EXPECT_EQ(host.undo_steps, 0);
    EXPECT_EQ(beeps, 1);
}

// An undo between the move and the click replaces the module: the click
// fills nothing and records no step.
TEST_F(ObjectChangeTools, AClickAfterTheModuleLeftTheDesignChangesNothing)
{
    filling.hover(400, 300, {25000, 12000, 4000}, {run, right});
    std::unique_ptr<filled_module> gone(right);
    run->remove_child_object(right);
    ASSERT_EQ(space->find_object(gone->get_id()), nullptr);
    click(filling);
    EXPECT_TRUE(gone->fillings.empty());
    EXPECT_EQ(host.undo_steps, 0);
    EXPECT_EQ(beeps, 1);
}

// On the real Gandor module and shelves: the module's rule allows a new
// light on a shelf without one, and refuses a second light on it.
TEST_F(ObjectChangeTools, AGandorShelfTakesALightWhereItsModuleAllowsANewOne)
{
    filling.deactivate();
    probed_shelf_light tool;
    tool.activate();
    auto* gandor = new zel::gandor_module(nullptr);
    gandor->set_size({10000, 24000, 5800});
    add(gandor);
    auto* shelf = new zel::gandor_shelf(nullptr);
    shelf->set_position({0, 10000, 0});
    shelf->set_size({9620, 190, 5600});
    gandor->add_child_object(shelf);
    auto* other = new zel::gandor_shelf(nullptr);
    other->set_position({0, 14000, 0});
    other->set_size({9620, 190, 5600});
    gandor->add_child_object(other);
    auto* loose_shelf = add(new zel::gandor_shelf(nullptr));

    tool.hover(400, 300, {5000, 10100, 2000}, {gandor, shelf});
    zel::placebox& box = *tool.get_place_box();
    EXPECT_EQ(box.get_error_state(), 0);
    EXPECT_EQ(box.get_reference(), shelf);
    EXPECT_EQ(box.get_position(), vector3<int>(0, 0, 0));
    EXPECT_EQ(box.get_size(), shelf->get_size());

    click(tool);
    ASSERT_EQ(shelf->get_child_objects().size(), 1u);
    auto* light = dynamic_cast<zel::shelf_light*>(shelf->get_child_objects().front());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->get_num_lights(), 2);
    EXPECT_EQ(light->get_depth_position(), 0) << "at the front";
    EXPECT_EQ(light->get_size(), shelf->get_size());
    EXPECT_EQ(host.undo_steps, 1);

    const struct
    {
        const char* what;
        std::vector<zel::sized_object*> candidates;
        bool outlined;
    } refused[] = {
        {"the shelf holds a light already", {gandor, shelf}, true},
        {"a Gandor shelf outside a Gandor module", {loose_shelf}, true},
        {"no Gandor shelf", {gandor}, false},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        tool.hover(400, 300, {5000, 10100, 2000}, r.candidates);
        EXPECT_EQ(box.get_error_state(), 1);
        if (!r.outlined) {
            EXPECT_EQ(box.get_reference(), nullptr);
            EXPECT_EQ(box.get_position(), vector3<int>(5000, 10100, 2000));
            EXPECT_EQ(box.get_size(), vector3<int>(7000, 180, 6000));
        }
        click(tool);
    }
    EXPECT_EQ(shelf->get_child_objects().size(), 1u);
    EXPECT_TRUE(loose_shelf->get_child_objects().empty());
    EXPECT_EQ(host.undo_steps, 1);

    // Installed again: the shelf of the last use is forgotten.
    tool.hover(400, 300, {5000, 14100, 2000}, {gandor, other});
    EXPECT_EQ(box.get_error_state(), 0);
    tool.deactivate();
    tool.activate();
    EXPECT_EQ(tool.get_shelf(), nullptr);
    click(tool);
    EXPECT_TRUE(other->get_child_objects().empty());
    EXPECT_EQ(host.undo_steps, 1);
    tool.deactivate();
}

TEST_F(ObjectChangeTools, ABrantelDrawerElementSwitchesItsVariantOnlyAt600Mm)
{
    filling.deactivate();
    probed_drawer_variant tool;
    tool.activate();
    auto* element = add(new drawer_element_double);
    element->set_size({5000, 6000, 5000});
    auto* low = add(new drawer_element_double);
    low->set_size({5000, 4000, 5000});
    auto* loose = add(new loose_box);

    tool.hover(400, 300, {100, 100, 100}, {loose, element});
    zel::placebox& box = *tool.get_place_box();
    EXPECT_EQ(box.get_error_state(), 0);
    EXPECT_EQ(box.get_reference(), element);
    EXPECT_EQ(box.get_size(), element->get_size());
    click(tool);
    EXPECT_EQ(element->variant, 1);
    EXPECT_EQ(host.undo_steps, 1);
    click(tool);
    EXPECT_EQ(element->variant, 0) << "the tool stays: a second click switches back";
    EXPECT_EQ(host.undo_steps, 2);

    tool.hover(400, 300, {100, 100, 100}, {low});
    EXPECT_EQ(box.get_error_state(), 1);
    EXPECT_EQ(box.get_reference(), low);
    click(tool);
    EXPECT_EQ(low->variant, 0);

    tool.hover(400, 300, {100, 200, 300}, {loose});
    EXPECT_EQ(box.get_error_state(), 1);
    EXPECT_EQ(box.get_reference(), nullptr);
    EXPECT_EQ(box.get_position(), vector3<int>(100, 200, 300));
    EXPECT_EQ(box.get_size(), vector3<int>(7000, 180, 6000));
    click(tool);
    EXPECT_EQ(host.undo_steps, 2);

    tool.hover(400, 300, {100, 100, 100}, {element});
    tool.deactivate();
    tool.activate();
    EXPECT_EQ(tool.get_drawer_element(), nullptr);
    click(tool);
    EXPECT_EQ(element->variant, 0);
    EXPECT_EQ(host.undo_steps, 2);
    tool.deactivate();
}

TEST_F(ObjectChangeTools, AFillingButtonInstallsTheToolWithItsKind)
{
    filling.deactivate();
    zel::interiors::start_module_filling(4);
    EXPECT_EQ(zel::interiors::module_filling_tool().get_filling_kind(), 4);
    EXPECT_NE(zel::interiors::module_filling_tool().get_place_box(), nullptr) << "installed and active";
    for (int kind : {0, 6}) {
        EXPECT_THROW(zel::interiors::start_module_filling(kind), std::exception) << kind;
    }
    EXPECT_EQ(zel::interiors::module_filling_tool().get_filling_kind(), 4);
    zel::interiors::module_filling_tool().mouse_down(nullptr, mb_right, 0, 0, 0);
    EXPECT_EQ(zel::interiors::module_filling_tool().get_place_box(), nullptr) << "the right button ends it";
}

} // namespace catalogue_interiors_object_change_tools_test
