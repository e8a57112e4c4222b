#include "sliding_door_tabs.h"

#include "catalogue_runs.h"

namespace slidingdoortabs {

using catalogueruns::click_steps;

const std::string square_room_steps = "wait 1500; click ROOM_SQUARE_3500; wait 800; ";

const std::string back_to_plan_steps = "trigger aNeutralMode; wait 300; trigger aTopView; wait 800; ";

std::string system_steps(const std::string& frame, const std::string& variant_item)
{
    std::string s = "showtab " + frame + "; wait 800; click " + frame + "/frDoors1/sbDoorMeasure; wait 500; ";
    if (!variant_item.empty()) {
        s += "popup; item " + variant_item + "; wait 500; ";
    }
    return s + click_steps("@394 285") + click_steps("@825 285") + "await fSystemMeasure; wait 800; shot " + frame +
           "_wizard; click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; await none; wait 800; design; "
           "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 286; wait 300; "
           "clickat render_panel 610 286; wait 1000; shot " + frame + "_system; ";
}

std::string panel_colour_steps(const std::string& frame, const std::string& colour, int x, int y)
{
    return "showtab " + frame + "/pnlColors; wait 500; click " + frame + "/swatch_" + colour + "; wait 300; " +
           click_steps("@" + std::to_string(x) + " " + std::to_string(y)) + "trigger aNeutralMode; wait 300; ";
}

namespace {

// The frame's button armed, the mouse brought over the point and clicked,
// the tool ended with a right click there.
std::string part_steps(const std::string& frame, const std::string& button, const std::string& menu_item, int x,
                       int y)
{
    std::string s = "click " + frame + "/" + button + "; wait 500; ";
    if (!menu_item.empty()) {
        s += "popup; item " + menu_item + "; wait 500; ";
    }
    const std::string p = std::to_string(x) + " " + std::to_string(y);
    return s + "moveto render_panel " + std::to_string(x - 10) + " " + std::to_string(y) + "; wait 300; " +
           "moveto render_panel " + p + "; wait 500; clickat render_panel " + p + "; wait 800; rclickat render_panel " +
           p + "; wait 500; ";
}

} // namespace

std::string lumo_plus_steps()
{
    const std::string f = "frLumoplusDoors1";
    return system_steps(f) + part_steps(f, "sbGrip", "", 480, 290) + "owners qrv_lumo_grip_v3; shot " + f + "_grip; " +
           panel_colour_steps(f, "COL_A001_ZWART", 610, 200) + "shot " + f + "_coloured; parts qrv_lumoplus_b_door; " +
           back_to_plan_steps;
}

std::string ostrel_steps()
{
    const std::string f = "frOstrelDoors1";
    const std::string segments = "parts qrv_segment; parts qrv_div_profile; ";
    return system_steps(f) + segments + "click " + f + "/sbSegment; wait 300; " + click_steps("@400 330") +
           "trigger aNeutralMode; wait 300; shot " + f + "_divided; " + segments +
           panel_colour_steps(f, "COL_A001_ZWART", 400, 150) + "shot " + f + "_coloured; " + segments +
           back_to_plan_steps;
}

std::string tarvel_frameless_steps()
{
    const std::string f = "frTarvelFramelessDoors1";
    const std::string segments = "parts qrv_segment; parts qrv_div_profile_tarvel; ";
    return system_steps(f, "miSingleSided") + segments + "click " + f + "/sbSegment; wait 500; " +
           click_steps("@381 250") + "trigger aNeutralMode; wait 300; shot " + f + "_divided; " + segments +
           panel_colour_steps(f, "COL_A001_ZWART", 400, 150) + "shot " + f + "_coloured; " + segments +
           back_to_plan_steps;
}

std::string arlen_steps()
{
    const std::string f = "frArlenDoors1";
    return system_steps(f) + "parts qrv_arlen_b_door; click " + f + "/sbSoftClose; wait 500; " +
           click_steps("@400 300") + "await fDoorProperties; wait 500; click fDoorProperties/chbDamperLeft; wait 300; "
           "shot " + f + "_dampers; click fDoorProperties/sbOK; await none; wait 500; trigger aNeutralMode; wait 300; " +
           panel_colour_steps(f, "COL_A001_ZWART", 610, 200) + "shot " + f + "_coloured; parts qrv_arlen_b_door; " +
           back_to_plan_steps;
}

std::string selvi_steps()
{
    const std::string f = "frSelviDoors1";
    return system_steps(f) + "owners qrv_selvi_grip_round; " + part_steps(f, "sbGrip", "miGripROund", 400, 300) +
           "owners qrv_selvi_grip_round; shot " + f + "_grip; " + panel_colour_steps(f, "COL_A001_ZWART", 610, 200) +
           "shot " + f + "_coloured; parts qrv_selvi_b_door; " + back_to_plan_steps;
}

std::string panelling_steps()
{
    const std::string f = "frRundvikPaneling1";
    return "showtab " + f + "; wait 800; click " + f + "/sbEndSide; wait 500; item mi22mm; wait 500; " +
           click_steps("@610 70") + "await fInteriorMeasure; wait 500; "
           "click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
           "click fInteriorMeasure/sbOK; await none; wait 800; design; shot " + f + "_end_side; " +
           "click " + f + "/sbFloorPanel; wait 500; item mi22mm; wait 500; " + click_steps("@500 70") +
           "await fInteriorMeasure; wait 500; click fInteriorMeasure/sbOK; await none; wait 800; design; "
           "shot " + f + "_floor_panel; click " + f + "/swatch_COL_A001_ZWART; wait 500; " + click_steps("@610 110") +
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
