// Context-menu commands of the island and commode tops, the Torva plateau,
// the Fenn bed, the Kalder connections and the hinged fronts. Each takes
// the clicked item (the sender) and the object the entry carries. A command
// on an object of another class, on an object that is in no design (its
// parent gone), or with a tag outside its entries' tags beeps and changes
// nothing; otherwise it changes the object and asks its object space for
// one undo step.
#pragma once

class QObject;

namespace zel {
class object;
}

namespace zel::menus {

// The Velmo-In island of the top (or the island itself): its top plate
// reaches the drawer fronts at the front (back) for tag 1, ends at the
// sides' face for tag 0; one undo step on the island.
void cm_velmo_top_front(QObject* sender, object* o);
void cm_velmo_top_back(QObject* sender, object* o);
// The island's top thickness := the tag, one of the thicknesses of the
// island's Velmo policy; one undo step on the island.
void cm_velmo_top_thickness(QObject* sender, object* o);

// The preferred connection := the tag: on a Kalder interior 1 floor to
// ceiling or 2 floor to wall, on a Kalder upright also 0 (the interior's);
// one undo step on the object.
void cm_kalder_connect_type(QObject* sender, object* o);

// The Fenn bed's legs := the tag (0 square, 1 round); one undo step.
void cm_fenn_leg_type(QObject* sender, object* o);

// The Torva plateau's leg columns := the tag (2 to 4, not below the
// columns its width needs); one undo step.
void cm_plateau_feet(QObject* sender, object* o);

// A Pellam commode top plate split into one plate per commode; one undo
// step on the plate. A plate that cannot be split beeps.
void cm_split_top_plate(QObject* sender, object* o);
// A Pellam commode top plate grown over the next commode on the tag's side
// (0 left, 1 right); one undo step on the plate. A side it cannot grow to
// beeps.
void cm_widen_top_plate(QObject* sender, object* o);

// A turning door swaps hinge sides 0 and 1, a Brantel flap 2 and 3 (other
// sides stay); one undo step on the door or flap in any case.
void cm_flip_hinge_side(QObject* sender, object* o);
// A turning door's 155-degree hinges switched over; one undo step.
void cm_toggle_155_degree_hinges(QObject* sender, object* o);

} // namespace zel::menus
