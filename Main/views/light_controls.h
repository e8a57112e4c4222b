// The lights tab's controls in terms of a light: the range bar (0..200, the
// left end the strongest fall-off), the height bar (its top the ceiling), the
// text of a line of the lights list.
#pragma once

#include <string>

namespace views {

// 200 - floor(quadratic attenuation × 200 + 0.5): 0.5 -> 100, 1 -> 0, 0 -> 200.
int attenuation_position(float quadratic_attenuation);
// (200 - position) × 0.005.
float attenuation_of_position(int position);

// The height bar runs from 0 to the room height with the ceiling at its top.
int light_height_position(int light_y, int room_height);
int light_y_of_position(int position, int room_height);

// "<word> - <index + 1>".
std::string light_line(const std::string& word, int index);

} // namespace views
