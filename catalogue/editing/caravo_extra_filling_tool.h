// zel::doors::caravo::mouse_add_caravo_extra_filling: the mouse tool that
// gives a field of a Caravo door a panel on its back as well as on its
// front. Over a Caravo door divided side by side the place box covers the
// back segment under the cursor (the host's exact pick decides the door); a
// click shows that segment when it is hidden and no neighbouring divider
// keeps it hidden, as one undo step. Elsewhere (no Caravo door, a door
// without dividers or divided one above the other, a shown back segment, a
// divider between the segments) the box shows its error at the cursor and a
// click does nothing. The tool stays for the next field until the right
// button. One instance, made on first use and freed before the plug-in goes.
#pragma once

#include "catalogue/editing/mouse_add_entity.h"

#include <string>

namespace zel::doors {

namespace caravo {

class mouse_add_caravo_extra_filling : public mouse_add_entity
{
public:
    // Sees what the host picks, not every bounding box.
    mouse_add_caravo_extra_filling();

protected:
    void hover(int x, int y, vector3<int> point, std::vector<sized_object*> candidates) override;
    // The segment under the box shown and one undo step; the refusal beep
    // when the box's segment is no longer the one of the design.
    void apply() override;

private:
    std::string m_target_id;
};

mouse_add_caravo_extra_filling& caravo_extra_filling_tool();
// Frees the instance; one still installed is first replaced by the view's
// neutral tool.
void release_caravo_extra_filling_tool();

} // namespace caravo

} // namespace zel::doors
