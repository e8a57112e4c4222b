#include "sliding_door_tabs.h"

namespace slidingdoortabs {

using catalogueruns::click_steps;

const std::string square_room_steps = "wait 1500; click ROOM_SQUARE_3500; wait 800; ";

namespace {

std::string pixel_text(pixel p)
{
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

std::string click_at(pixel p)
{
    return click_steps("@" + pixel_text(p));
}

// The front view left for the plan, the standard tool chosen.
const char* const back_to_plan = "trigger aNeutralMode; wait 300; trigger aTopView; wait 800; ";

// The frame's button armed (its menu's item when not empty), the mouse
// brought over the spot and clicked, the tool ended with a right click there.
std::string part_steps(const std::string& frame, const std::string& button, const std::string& menu_item, pixel p)
{
    std::string s = "click " + frame + "/" + button + "; wait 500; ";
    if (!menu_item.empty()) {
        s += "popup; item " + menu_item + "; wait 500; ";
    }
    return s + "moveto render_panel " + pixel_text({p.x - 10, p.y}) + "; wait 300; moveto render_panel " +
           pixel_text(p) + "; wait 500; clickat render_panel " + pixel_text(p) + "; wait 800; rclickat render_panel " +
           pixel_text(p) + "; wait 500; ";
}

// Black from the frame's panel colours dropped at the spot.
std::string black_steps(const std::string& frame, pixel p)
{
    return "showtab " + frame + "/pnlColors; wait 500; click " + frame + "/swatch_COL_A001_ZWART; wait 300; " +
           click_at(p) + "trigger aNeutralMode; wait 300; shot " + frame + "_coloured; ";
}

} // namespace

std::string system_steps(const std::string& frame, const std::string& variant_item, const door_spots& spots)
{
    std::string s = "showtab " + frame + "; wait 800; click " + frame + "/frDoors1/sbDoorMeasure; wait 500; ";
    if (!variant_item.empty()) {
        s += "popup; item " + variant_item + "; wait 500; ";
    }
    return s + click_at(spots.from) + click_at(spots.to) + "await fSystemMeasure; wait 800; shot " + frame +
           "_wizard; click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; await none; wait 800; design; "
           "trigger aTopView; trigger aSetFrontView; moveto render_panel " + pixel_text(spots.system) +
           "; wait 300; clickat render_panel " + pixel_text(spots.system) + "; wait 1000; shot " + frame + "_system; ";
}

std::string lumo_plus_steps(const door_spots& spots)
{
    const std::string f = "frLumoplusDoors1";
    return system_steps(f, "", spots) + part_steps(f, "sbGrip", "", spots.part) + "owners qrv_lumo_grip_v3; shot " + f +
           "_grip; " + black_steps(f, spots.colour) + "parts qrv_lumoplus_b_door; " + back_to_plan;
}

std::string tarvel_frameless_steps(const door_spots& spots)
{
    const std::string f = "frTarvelFramelessDoors1";
    const std::string segments = "parts qrv_segment; parts qrv_div_profile_tarvel; ";
    return system_steps(f, "miSingleSided", spots) + segments + "click " + f + "/sbSegment; wait 500; " +
           click_at(spots.part) + "trigger aNeutralMode; wait 300; shot " + f + "_divided; " + segments +
           black_steps(f, spots.colour) + segments + back_to_plan;
}

std::string arlen_steps(const door_spots& spots)
{
    const std::string f = "frArlenDoors1";
    return system_steps(f, "", spots) + "parts qrv_arlen_b_door; click " + f + "/sbSoftClose; wait 500; " +
           click_at(spots.part) + "await fDoorProperties; wait 500; click fDoorProperties/chbDamperLeft; wait 300; "
           "shot " + f + "_dampers; click fDoorProperties/sbOK; await none; wait 500; trigger aNeutralMode; wait 300; " +
           black_steps(f, spots.colour) + "parts qrv_arlen_b_door; " + back_to_plan;
}

std::string selvi_steps(const door_spots& spots)
{
    const std::string f = "frSelviDoors1";
    return system_steps(f, "", spots) + "owners qrv_selvi_grip_round; " +
           part_steps(f, "sbGrip", "miGripROund", spots.part) + "owners qrv_selvi_grip_round; shot " + f + "_grip; " +
           black_steps(f, spots.colour) + "parts qrv_selvi_b_door; " + back_to_plan;
}

std::string panelling_steps(pixel end_side, pixel floor_panel, pixel colour)
{
    const std::string f = "frRundvikPaneling1";
    return "showtab " + f + "; wait 800; click " + f + "/sbEndSide; wait 500; item mi22mm; wait 500; " +
           click_at(end_side) + "await fInteriorMeasure; wait 500; "
           "click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
           "click fInteriorMeasure/sbOK; await none; wait 800; design; shot " + f + "_end_side; " +
           "click " + f + "/sbFloorPanel; wait 500; item mi22mm; wait 500; " + click_at(floor_panel) +
           "await fInteriorMeasure; wait 500; click fInteriorMeasure/sbOK; await none; wait 800; design; "
           "shot " + f + "_floor_panel; click " + f + "/swatch_COL_A001_ZWART; wait 500; " + click_at(colour) +
           "trigger aNeutralMode; wait 300; design; shot " + f + "_coloured; ";
}

std::string accessories_steps()
{
    const std::string f = "frCatDoorAccessories1";
    return "showtab " + f + "; wait 600; click " + f + "/sbAccessories; await fAccessories; wait 500; "
           "click fAccessories/ACC_TURNABLE_PIN; key SelectAll; type 2; wait 300; shot " + f + "_dialog; "
           "click fAccessories/sbOK; await none; wait 500; ";
}

} // namespace slidingdoortabs
