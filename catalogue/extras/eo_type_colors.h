// The colours of an extra orderable object whose class chooses none: a sized
// object of the catalogue (a loose plinth, a loose door panel) offers the
// colours of the colour group named as its type, and a new one takes the
// type's default colour.
#pragma once

namespace zel {

class eo_object;

// Gives the object's colour property the colour group of the object's type
// id as the colours offered and allowed, and the type's default colour when
// it has none (and that colour lies in the group). Nothing when the property
// has its groups already (a board or a line chose them) or the catalogue has
// no such group.
void offer_type_colors(eo_object& object);

} // namespace zel
