// The catalogue started in-process on a program stand-in whose main view
// shows the front or the plan: a bed's size dragged in the front view keeps
// the depth of its depth index, in the plan the height of its height index;
// the dimension the view shows follows the drag.
#include "../hosted_catalogue.h"
#include "../room_walls.h"

#include "catalogue/beds/bed_lines.h"
#include "modelbase/objects/placebox.h"

#include <gtest/gtest.h>

#include <memory>

namespace qrvtest {
namespace catalogue_beds_hosted_bed_view_test {

// The program's main view: its current camera is the design's front or plan camera.
class viewing_host : public program_host
{
public:
    camera* get_view_camera() override { return front ? &space.front_camera : &space.plan_camera; }
    bool front = false;
};

struct hosted_bed_view : catalogue
{
    viewing_host program;

    void start_hosted()
    {
        provide_data();
        create_collection(&program, where);
        get_collection()->init();
        catalogue_rooms::add_room_walls(program.space);
    }
};

TEST_F(hosted_bed_view, TheViewChoosesWhichMeasureTheBedsStepIndexKeeps)
{
    start_hosted();
    struct view_case
    {
        bool front;
        vector3<int> asked;
        vector3<int> expected;
    };
    // Depth index 2 (21760), height index 1 (5150).
    const view_case cases[] = {
        // Front view: the depth from its index; width and height follow the drag.
        {true, {15000, 4300, 30000}, {14760, 4190, 21760}},
        {true, {15000, 5000, 19000}, {14760, 5150, 21760}},
        // Plan: the height from its index; width and depth follow the drag.
        {false, {15000, 4300, 22500}, {14760, 5150, 22760}},
        {false, {9000, 4190, 20000}, {9760, 5150, 20760}},
    };
    for (const view_case& c : cases) {
        program.front = c.front;
        zel::tovan_bed bed(&catalogue_translations);
        bed.set_height_step_index(1);
        bed.set_depth_step_index(2);
        auto* box = new zel::placebox(nullptr);
        box->set_master(&bed);
        program.space.add_object(box);
        bed.set_placement_step(0);
        box->set_position({5000, 0, 3000});
        bed.set_placement_step(1);
        box->set_size(c.asked);
        EXPECT_EQ(box->get_size(), c.expected) << (c.front ? "front " : "plan ") << c.asked.x << "," << c.asked.y
                                               << "," << c.asked.z;
        box->set_master(nullptr);
        delete program.space.remove_object(box);
    }
}

} // namespace catalogue_beds_hosted_bed_view_test
} // namespace qrvtest
