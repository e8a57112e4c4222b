// Marks that the whole design gets before an order is listed: the end sides
// and interiors next to a rounded corner element, and the Brantel elements
// under a top plate. The order texts read them.
#pragma once

namespace zel {
class object_space;
}

// Removes both quarter-element link flags from every end side and every
// interior of the space, then links the neighbours of every rounded corner
// element without sides: its left neighbour is linked on its right end, its
// right neighbour on its left end. Nothing without a space.
void link_quarter_element_neighbours(zel::object_space* space);
// Clears the under-top mark of every Brantel element of the space, then sets
// it on every element that a top plate's search for the elements below it
// finds. Nothing without a space.
void mark_brantel_elements_under_tops(zel::object_space* space);
