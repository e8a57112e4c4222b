// What the sources of the interior lights share: their temperature text, the
// depth shift of the walled interior that holds a light, the warnings of a
// light under a shelf and the order's reminder of the light components
// (defined in fitting_light_support.cpp); what the lights ask of the lights
// and shelves of the lines above.
#pragma once

#include <string>

namespace zel {

class interior_object;
class object;

// A light whose colour temperature (1 cold, 2 warm) all the design's lights
// share: the shelf lights, LED strips, side light sets and profiles, and the
// lines' own lights (the Brekko blendes' LED sets and strips).
class light_temperature
{
public:
    virtual int get_light_temp() const = 0;
    virtual void set_light_temp(int temperature) = 0;

protected:
    ~light_temperature() = default;
};

// A shelf of a line that takes a shelf light while the line allows one (the
// rounded corner shelf, catalogue/lines/rounded_element/rounded_element.h); the light
// stands at its origin, as large as the shelf.
class light_shelf
{
public:
    virtual bool allows_light() const = 0;

protected:
    ~light_shelf() = default;
};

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
