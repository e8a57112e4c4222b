/*
 * Supplies the base destructor and a depth pick that lists nothing.
 */
#include "Main/forms/view_picker.h"

view_picker::~view_picker() = default;

void view_picker::pick_all(int, int, const camera&, const projector&, std::vector<intersection>&) {}
