// The door catalogue frames' add-part commands.
#include "catalogue/frames/door_part_commands.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/assembly/add_object_mousehandler.h"
#include "catalogue/doors/styles/caravo/caravo_grip.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/editing/placing_tools.h"
#include "modelbase/p_interface.h"
#include "util/zel_exception.h"

#include <memory>

namespace door_part_commands {

// Turns a missing host into an exception, so a caller can use the returned reference without a
// null check of its own.
zel::p_interface& tool_host()
{
    zel::p_interface* host = add_object_mousehandler::host();
    if (!host) {
        ZEL_THROW_MSG("the catalogue has no host to place door parts in");
    }
    return *host;
}

// The part goes to the add-object tool, which is installed in the host.
void place(std::unique_ptr<zel::sized_object> part, bool keep_active)
{
    // Fetched before the part is released: if there is no host, the exception leaves here while
    // the unique_ptr still owns the part, and unwinding frees it. Released first, the part would
    // have no owner here when the exception came.
    zel::p_interface& host = tool_host();
    add_object_mousehandler& tool = add_object_mousehandler::instance();
    tool.set_object(part.release());
    // After set_object, which clears it.
    tool.set_keep_active(keep_active);
    // Installed last, so the host gets the tool with its part and its keep-active setting already
    // in place.
    host.set_mouse_handler(&tool);
}

// For parts that start at the size their constructor gives them; the caller chooses between one
// placement and repeated ones.
template <class Part>
void place_new(bool keep_active)
{
    place(std::make_unique<Part>(&catalogue_translations), keep_active);
}

// Lengths are in tenths of a millimetre, so 15000 is 1500 mm. The width is set while the pointer
// still has the concrete type; place then takes it as a plain sized_object. Keep active is fixed
// to true here, so a part to be placed once can't go through this helper.
template <class Part>
void place_with_width(int width)
{
    auto part = std::make_unique<Part>(&catalogue_translations);
    part->set_width(width);
    place(std::move(part), true);
}

// The counterpart of place_with_width for upright parts: it sets the height alone and leaves the
// width as constructed.
template <class Part>
void place_with_height(int height)
{
    auto part = std::make_unique<Part>(&catalogue_translations);
    part->set_height(height);
    place(std::move(part), true);
}

// The position code before the size: a horizontal divider 15000 wide, a
// vertical one 18000 high.
template <class Divider>
void place_caravo_divider(int position, bool vertical)
{
    auto divider = std::make_unique<Divider>(&catalogue_translations);
    divider->set_variant(position);
    // Just one dimension is set; the other stays as the divider's constructor made it.
    if (vertical) {
        divider->set_height(18000);
    } else {
        divider->set_width(15000);
    }
    place(std::move(divider), true);
}

// The direction goes to the constructor, not to a setter, and no size is set afterwards.
template <class Part>
void place_decor(bool vertical)
{
    place(std::make_unique<Part>(&catalogue_translations, vertical), true);
}

// The light rail with its kind of light goes to the collection's standard
// placing tool: one click places one rail.
void place_light_rail(const char* option)
{
    // Held by a unique_ptr until the tool takes it, so the exception below for a missing tool or
    // host frees the rail.
    auto rail = std::make_unique<zel::doors::light_rail>(&catalogue_translations);
    rail->set_flag(option);
    // This path uses the frame collection's own host and tool, not tool_host and the add-object
    // tool that place works with.
    frame_collection& collection = current_frame_collection();
    object_placing_tool* tool = collection.get_std_add_tool();
    zel::p_interface* host = collection.get_frame_host();
    if (!tool || !host) {
        ZEL_THROW_MSG("the catalogue has no standard placing tool to place a light rail with");
    }
    tool->set_object_to_add(rail.release(), false, true);
    // The placing tool is not itself what the host installs; it supplies the mouse handler, asked
    // for after the rail has been handed over.
    host->set_mouse_handler(tool->get_mouse_handler());
}

} // namespace door_part_commands

namespace zel::doors {

using namespace door_part_commands;

void start_add_extra_door()
{
    // A missing builder and a create_door that yields null both end as an empty pointer, and the
    // command returns silently. A missing host, by contrast, throws from place.
    system_builder2* builder = get_system_builder();
    std::unique_ptr<door> d(builder ? builder->create_door() : nullptr);
    if (!d) {
        return;
    }
    d->set_size(vector3<int>(10000, 25000, 500));
    place(std::move(d), false);
}

// Sets the same flag as add_light_rail_warm, so a change to the warm rail changes this command
// too.
void add_light_rail()
{
    add_light_rail_warm();
}

void add_light_rail_cold()
{
    place_light_rail(OPTION_QUORVANE_LED_LIGHTING);
}

void add_light_rail_warm()
{
    place_light_rail(OPTION_QUORVANE_LED_LIGHTING_WARM);
}

void start_add_adapter_rail()
{
    // Built by hand because place_with_width would keep the tool active, and this rail is placed
    // once.
    auto rail = std::make_unique<adapter_rail>(&catalogue_translations);
    rail->set_width(20000);
    place(std::move(rail), false);
}

void start_add_div_profile_std()
{
    place_with_width<div_profile_std>(15000);
}

void start_add_div_profile_14mm()
{
    place_with_width<div_profile_std_14mm>(15000);
}

void start_add_div_profile_lumo_vertical()
{
    place_with_height<div_profile_lumo_vertical>(180000);
}

void start_add_div_profile_adaptive()
{
    place_with_width<div_profile_adaptive>(15000);
}

void start_add_div_profile_gandor()
{
    place_with_width<div_profile_gandor>(15000);
}

void start_add_div_profile_dornik()
{
    place_with_width<div_profile_dornik>(15000);
}

void start_add_div_profile_tarvel()
{
    place_with_width<div_profile_tarvel>(15000);
}

// For example, position 2 sets variant 2 and then width 15000, and the tool stays active for
// further copies. The position is passed on unchecked.
void start_add_caravo_h_divider(int position)
{
    place_caravo_divider<caravo::caravo_straight_h_div_profile_main>(position, false);
}

void start_add_caravo_v_divider(int position)
{
    place_caravo_divider<caravo::caravo_straight_v_div_profile_main>(position, true);
}

// Differs from start_add_caravo_v_divider in the part type alone; variant, height 18000 and keep
// active are handled alike.
void start_add_caravo_v_grip_divider(int position)
{
    place_caravo_divider<caravo::caravo_straight_v_div_profile_grip_main>(position, true);
}

void start_add_caravo_angled_grip()
{
    // The one place_new call with keep active off; the grips and locks below pass true.
    place_new<caravo::caravo_angled_grip>(false);
}

void start_add_decor_profile(bool vertical)
{
    place_decor<decor_profile>(vertical);
}

void start_add_decor_profile_14mm(bool vertical)
{
    place_decor<decor_profile_14mm>(vertical);
}

void start_add_decor_profile_lumo_vert_segmented(bool vertical)
{
    place_decor<decor_profile_lumo_vert_segmented>(vertical);
}

void start_add_decor_sticker(bool vertical)
{
    place_decor<decor_profile_sticker>(vertical);
}

// Like the lever grip and the two locks after it, this part gets no size here, so its starting
// size is decided in its own constructor.
void start_add_fixed_grip()
{
    place_new<fixed_grip>(true);
}

void start_add_lever_grip()
{
    place_new<lever_grip>(true);
}

void start_add_swivel_lock()
{
    place_new<swivel_lock>(true);
}

void start_add_floor_lock()
{
    place_new<floor_lock>(true);
}

} // namespace zel::doors
