// The room of the design tests: four walls around 4000 x 3000 mm, 2600 mm
// high, with a plan and a front camera.
#pragma once

#include "Main/app/room_templates.h"

namespace zeltest {

inline room_template_plan square_room_plan()
{
    room_template_plan plan;
    plan.height = 26000;
    plan.walls = {{0, 0, 40000, 0, "W1", "W4", "W2"},
                  {40000, 0, 40000, 30000, "W2", "W1", "W3"},
                  {40000, 30000, 0, 30000, "W3", "W2", "W4"},
                  {0, 30000, 0, 0, "W4", "W3", "W1"}};
    plan.plan_camera_position = {20000, 46000, 14000};
    plan.front_camera_position = {20000, 13000, 14000};
    return plan;
}

} // namespace zeltest
