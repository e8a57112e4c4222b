// The pictures of the colours: one color_picture per colour id, kept here
// because the model's colour class holds no toolkit types.
#pragma once

#include "modelbase/ui/color_picture.h"

#include <string>

namespace zel {

class object_color;

// The colour's picture (empty until loaded); created on first use.
color_picture& get_bitmap(const object_color& color);
// The picture of a colour id, or null when none was made.
const color_picture* find_bitmap(const std::string& color_id);
// Forgets the picture of one colour id (the colour left the repository).
void forget_bitmap(const std::string& color_id);
// Forgets every picture (with the colour repositories).
void clear_color_pictures();

} // namespace zel
