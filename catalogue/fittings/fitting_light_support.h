// What the sources of the interior lights share: their temperature text, the
// depth shift of the walled interior that holds a light, the warnings of a
// light under a shelf and the order's reminder of the light components.
// Defined in fitting_light_support.cpp.
#pragma once

#include <string>

namespace zel {

class interior_object;
class object;

// The lights' temperature text: "ODN_COLD_LIGHT" for 1, "ODN_WARM_LIGHT" for
// 2 translated, empty for another value.
std::string fitting_light_temp_text(const object& part, int temperature);
// The walled interior that holds the part works out its depth shift again.
void fitting_flag_depth_shift(object& part);
// The warnings of a light under a shelf (D-967): error state 1 with
// "WARNING_SHELF_LIGHT_NO_BACKPANEL" without a back panel, else state 2 with
// "WARNING_SHELF_LIGHT_RECOMMENDED_SPACE" nearer the wall than the back-panel
// profile; never refused.
void fitting_check_light_space(interior_object& light);
// "WARNING_ORDER_SHELF_LIGHT_COMPONENTS" translated without a line or where
// the line has lighting accessories; else empty.
std::string fitting_light_extra_text(const interior_object& light);

} // namespace zel
