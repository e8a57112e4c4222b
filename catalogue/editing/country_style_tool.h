// mouse_change_country_turndoor_style gives the turning door under the cursor
// a panel style: 0 for a plain front, 1 to 4 for that many country-style
// sections. The place box covers the door (a grip or grooves holder under the
// cursor stands for its door); it is refused when the door is too narrow or
// too low for the style, or its line does not allow the style, and where no
// door is under the cursor it follows the cursor refused at a fixed size. A
// click stores the style on the door as one undo step. The objects under the
// cursor come from the host's exact pick. One instance, made on first use
// and freed before the plug-in goes (release_country_style_tool). UI thread.
#pragma once

#include "catalogue/editing/mouse_add_entity.h"

#include <string>

namespace zel {
class turning_door;
} // namespace zel

class mouse_change_country_turndoor_style : public mouse_add_entity
{
public:
    // The box's size where the cursor is over no door.
    static vector3<int> placeholder_size() { return {7500, 20000, 1000}; }
    // The narrowest door that takes a style other than 0.
    static constexpr int min_styled_width = 2750;

    mouse_change_country_turndoor_style();

    // The style a click applies, 0 to 4 (0 after construction).
    void set_style(int style) { m_style = style; }
    int get_style() const { return m_style; }

    // Whether the door takes the style: not below min_styled_width for a
    // style other than 0, not narrower or (when wide enough) lower than the
    // style's minimum size, and allowed by the door's line.
    static bool fits(const zel::turning_door& door, int style);
    // Why a door that fits not takes the style: too small (the sizes it
    // needs and has), else its line allows it none.
    static std::string refusal_of(const zel::turning_door& door, int style);

    // The door under the cursor at the last move, or null.
    zel::turning_door* get_door() const { return m_door; }

    // The base's activation, with no door.
    void activate() override;

protected:
    // The first candidate when it is a turning door, else the nearest turning
    // door among its ancestors: the box covers it, refused unless the style
    // fits; with none the refused placeholder at the cursor.
    void hover(int x, int y, vector3<int> point, std::vector<zel::sized_object*> candidates) override;
    // The style on the door the box covers (when the design still holds it),
    // then one undo step; the views are refreshed in any case.
    void apply() override;

private:
    int m_style = 0;
    zel::turning_door* m_door = nullptr;
    // The door's id: a click changes it only while the design holds it.
    std::string m_door_id;
};

namespace zel::interiors {
// The instance, made on first use.
mouse_change_country_turndoor_style& country_style_tool();
// A style button: the style (0 to 4) set and the tool installed through the
// catalogue's host. Another style, or no host, throws.
void start_country_style(int style);
// Frees it before the plug-in is unloaded; when still installed it is first
// replaced by the view's neutral tool.
void release_country_style_tool();
} // namespace zel::interiors
