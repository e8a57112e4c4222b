// The pictures of the colours: one color_picture per colour id, kept here
// because the model's colour class holds no toolkit types.
#pragma once

#include "modelbase/ui/color_picture.h"

#include <functional>
#include <string>

namespace zel {

class object_color;

// The colour's picture (empty until loaded); created on first use.
color_picture& get_bitmap(const object_color& color);
// The picture of a colour id, or null when none was made.
const color_picture* find_bitmap(const std::string& color_id);
// The picture of a colour id is drawn by the maker when it is first asked
// for (get_bitmap, find_bitmap), not now: a colour load makes hundreds of
// pictures that only a colour list shows. A maker given before the first ask
// takes the place of the one before it.
void defer_bitmap(const std::string& color_id, std::function<void(color_picture&)> maker);
// Forgets the picture of one colour id (the colour left the repository),
// and its maker.
void forget_bitmap(const std::string& color_id);
// Forgets every picture (with the colour repositories).
void clear_color_pictures();

} // namespace zel
