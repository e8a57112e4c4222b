/*
 * Puts together, as plain text, the scripts that drive the program through the sliding doors'
 * tabs, and holds the tables of what the printed orders must show. Nothing is run here: the
 * functions join fragments that end in "; ", so another can follow directly. A door tab's script
 * starts with system_steps, which ends in the front view, goes on with the part and the colour
 * clicked in that view, and closes with back_to_plan. The overloads without arguments supply the
 * default spots, and the order tables hold regular expressions matched against the printed text.
 */
#include "sliding_door_tabs.h"

#include <sstream>

namespace slidingdoortabs {

using catalogueruns::at;
using catalogueruns::click_at;
using catalogueruns::click_steps;
using catalogueruns::pixel_text;

// Built during static initialisation, so an initialiser in another source file must not rely on it
// being ready.
const std::string square_room_steps = "wait 1500; click ROOM_SQUARE_3500; wait 800; ";

namespace {

// The armed tool used at the spot ("@<x> <y>" or a point of a part) as a
// user does: the mouse brought over it, a click, the tool ended with a
// right click there.
std::string tool_steps(const std::string& spot)
{
    // Only a leading "@" marks a pixel; other text is passed unchanged to the steps that take a
    // point of a part.
    if (spot.rfind('@', 0) != 0) {
        return "movein " + spot + "; wait 500; clickin " + spot + "; wait 800; rclickin " + spot + "; wait 500; ";
    }
    std::istringstream in(spot.substr(1));
    pixel p{0, 0};
    in >> p.x >> p.y;
    // The pointer stops 10 pixels to the left first, so it reaches the spot by a real move while
    // the tool is armed: "@610 93" goes to 600,93, then to 610,93.
    return "moveto render_panel " + pixel_text({p.x - 10, p.y}) + "; wait 300; moveto render_panel " +
           pixel_text(p) + "; wait 500; clickat render_panel " + pixel_text(p) + "; wait 800; rclickat render_panel " +
           pixel_text(p) + "; wait 500; ";
}

// The front view left for the plan, the standard tool chosen.
const char* const back_to_plan = "trigger aNeutralMode; wait 300; trigger aTopView; wait 800; ";

// The frame's button armed (its menu's item when not empty), the mouse
// brought over the spot and clicked, the tool ended with a right click there.
std::string part_steps(const std::string& frame, const std::string& button, const std::string& menu_item,
                       const std::string& spot)
{
    std::string s = "click " + frame + "/" + button + "; wait 500; ";
    // An empty item means the button arms the tool by itself; waiting for a popup would then be
    // wrong.
    if (!menu_item.empty()) {
        s += "popup; item " + menu_item + "; wait 500; ";
    }
    return s + tool_steps(spot);
}

// Black from the frame's panel colours dropped at the spot.
std::string black_steps(const std::string& frame, const std::string& spot)
{
    // The swatch is clicked only after its colour page is shown. Neutral mode ends the colouring
    // before the picture is taken, so the picture's name and content belong to the finished state.
    return "showtab " + frame + "/pnlColors; wait 500; click " + frame + "/swatch_COL_A001_ZWART; wait 300; " +
           click_steps(spot) + "trigger aNeutralMode; wait 300; shot " + frame + "_coloured; ";
}

} // namespace

std::string system_steps(const std::string& frame, const std::string& variant_item, const door_spots& spots)
{
    // The spots' part and colour are not used here; callers add those steps afterwards, because
    // both are points in the front view this script leaves open.
    std::string s = "showtab " + frame + "; wait 800; click " + frame + "/frDoors1/sbDoorMeasure; wait 500; ";
    if (!variant_item.empty()) {
        s += "popup; item " + variant_item + "; wait 500; ";
    }
    // The two clicks give the measured line's start and end, and the wizard follows them, hence
    // the wait for fSystemMeasure before its buttons are clicked. "await none" lets the dialog go
    // before the design is logged and the views are switched. The plan is chosen before the
    // front-view tool, since spots.system is a pixel of the plan.
    return s + click_at(spots.from) + click_at(spots.to) + "await fSystemMeasure; wait 800; shot " + frame +
           "_wizard; click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; await none; wait 800; design; "
           "trigger aTopView; trigger aSetFrontView; moveto render_panel " + pixel_text(spots.system) +
           "; wait 300; clickat render_panel " + pixel_text(spots.system) + "; wait 1000; shot " + frame + "_system; ";
}

std::string lumo_plus_steps(const door_spots& spots)
{
    const std::string f = "frLumoplusDoors1";
    // part_steps ends the grip tool with a right click, so the owners are logged and the picture
    // taken with the tool already put away.
    return system_steps(f, "", spots) + part_steps(f, "sbGrip", "", spots.part) + "owners qrv_lumo_grip_v3; shot " + f +
           "_grip; " + black_steps(f, spots.colour) + "parts qrv_lumoplus_b_door; " + back_to_plan;
}

std::string tarvel_frameless_steps(const door_spots& spots)
{
    const std::string f = "frTarvelFramelessDoors1";
    // Logged three times, after the system, the divider and the colour, so the log shows what each
    // stage changed in the segments.
    const std::string segments = "parts qrv_segment; parts qrv_div_profile_tarvel; ";
    // The divider is clicked without part_steps: the tool is ended through aNeutralMode instead of
    // a right click on the door.
    return system_steps(f, "miSingleSided", spots) + segments + "click " + f + "/sbSegment; wait 500; " +
           click_steps(spots.part) + "trigger aNeutralMode; wait 300; shot " + f + "_divided; " + segments +
           black_steps(f, spots.colour) + segments + back_to_plan;
}

std::string arlen_steps(const door_spots& spots)
{
    const std::string f = "frArlenDoors1";
    // Here the click on the door opens a dialog instead of placing a part. It must be closed with
    // OK before neutral mode is triggered, and the colour can be dropped only after that. The
    // doors are logged before and after these changes.
    return system_steps(f, "", spots) + "parts qrv_arlen_b_door; click " + f + "/sbSoftClose; wait 500; " +
           click_steps(spots.part) + "await fDoorProperties; wait 500; click fDoorProperties/chbDamperLeft; wait 300; "
           "shot " + f + "_dampers; click fDoorProperties/sbOK; await none; wait 500; trigger aNeutralMode; wait 300; " +
           black_steps(f, spots.colour) + "parts qrv_arlen_b_door; " + back_to_plan;
}

std::string selvi_steps(const door_spots& spots)
{
    const std::string f = "frSelviDoors1";
    // The grips' owners are logged before and after the new grip is placed, so the two states can
    // be compared.
    return system_steps(f, "", spots) + "owners qrv_selvi_grip_round; " +
           part_steps(f, "sbGrip", "miGripROund", spots.part) + "owners qrv_selvi_grip_round; shot " + f + "_grip; " +
           black_steps(f, spots.colour) + "parts qrv_selvi_b_door; " + back_to_plan;
}

std::string panelling_steps(pixel end_side, pixel floor_panel, const std::string& colour)
{
    const std::string f = "frRundvikPaneling1";
    // SelectAll makes the typed 2400 replace the proposed height instead of being added to it, and
    // Return enters it before OK is clicked. The floor panel's dialog is accepted as proposed.
    // Both boards are placed before the colour is dropped, with the tool still in the plan, so no
    // front view has to be left at the end.
    return "showtab " + f + "; wait 800; click " + f + "/sbEndSide; wait 500; item mi22mm; wait 500; " +
           click_at(end_side) + "await fInteriorMeasure; wait 500; "
           "click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
           "click fInteriorMeasure/sbOK; await none; wait 800; design; shot " + f + "_end_side; " +
           "click " + f + "/sbFloorPanel; wait 500; item mi22mm; wait 500; " + click_at(floor_panel) +
           "await fInteriorMeasure; wait 500; click fInteriorMeasure/sbOK; await none; wait 800; design; "
           "shot " + f + "_floor_panel; click " + f + "/swatch_COL_A001_ZWART; wait 500; " + click_steps(colour) +
           "trigger aNeutralMode; wait 300; design; shot " + f + "_coloured; ";
}

std::string accessories_steps()
{
    const std::string f = "frCatDoorAccessories1";
    // The proposed quantity is selected first, so typing 2 gives 2 and not a longer number;
    // accessories_order expects that quantity.
    return "showtab " + f + "; wait 600; click " + f + "/sbAccessories; await fAccessories; wait 500; "
           "click fAccessories/ACC_TURNABLE_PIN; key SelectAll; type 2; wait 300; shot " + f + "_dialog; "
           "click fAccessories/sbOK; await none; wait 500; ";
}

std::string lumo_plus_steps()
{
    // The fields not named keep the defaults of door_spots. In at, the number after the part's
    // name picks the door, counting from 0, and the shares begin with width and height: 0.75 is in
    // the right half.
    return lumo_plus_steps({.part = at("qrv_lumoplus_b_door", 0, 0.75, 0.5, 1.0),
                            .colour = at("qrv_lumoplus_b_door", 1, 0.5, 0.6, 1.0)});
}

std::string tarvel_frameless_steps()
{
    // Both points are on door 0. The divider goes in at half height, giving 2450 / 2 = 1225 mm
    // twice; the colour at 0.78, about 1911 mm up, therefore lands on the upper segment.
    return tarvel_frameless_steps({.part = at("qrv_tarvel_b_frameless_door", 0, 0.5, 0.5, 1.0),
                                   .colour = at("qrv_tarvel_b_frameless_door", 0, 0.5, 0.78, 1.0)});
}

std::string arlen_steps()
{
    return arlen_steps({.part = at("qrv_arlen_b_door", 0, 0.5, 0.45, 1.0),
                        .colour = at("qrv_arlen_b_door", 1, 0.5, 0.6, 1.0)});
}

std::string selvi_steps()
{
    // A width share of 0.3 lies in the door's left half, which the order prints as "Front
    // side-left".
    return selvi_steps({.part = at("qrv_selvi_b_door", 0, 0.3, 0.45, 1.0),
                        .colour = at("qrv_selvi_b_door", 1, 0.5, 0.6, 1.0)});
}

const tab_order& lumo_plus_order()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. In the rows " +" stands for one or more spaces, while "\\+" and "\\." match a real
    // plus and full stop.
    static const tab_order order{{"CR-2", "DS-LP-28-PN", "DG-LUMO-V3"},
                                 {"DG-LUMO-V3 +Lumo grip, Front side-right ",
                                  "DS-LP-28-PN +Segment 1, height: 2450\\. +A001\\+A003 "}};
    return order;
}

const tab_order& tarvel_frameless_order()
{
    static const tab_order order{{"CR-2", "DS-TF-28-PN", "DIV-TRV-S"},
                                 {"DIV-TRV-S +Divider profile \\(Single-sided\\) ",
                                  "DS-TF-28-PN +Segment 1, height: 1225\\. +A001 ",
                                  "DS-TF-28-PN +Segment 2, height: 1225\\. +A003 "}};
    return order;
}

const tab_order& arlen_order()
{
    // The "\\s1 " demands a quantity of exactly 1: a row with 11 has no white space before its
    // last digit and does not match.
    static const tab_order order{{"CR-2", "DS-AR-28-PN", "QV-60130"},
                                 {"\\s1 QV-60130 +Rail damper \\(left\\) ",
                                  "DS-AR-28-PN +Segment 1, height: 2440\\. +A001 "}};
    return order;
}

const tab_order& selvi_order()
{
    static const tab_order order{{"CR-2", "DS-SV-28-PN", "DG-SV-RND"},
                                 {"DG-SV-RND +Round grip, Front side-left ",
                                  "DS-SV-28-PN +Segment 1, height: 2440\\. +A001 "}};
    return order;
}

const tab_order& panelling_order()
{
    // "[^\n]*" skips the rest of the description without crossing into the next row, so code,
    // colour and sizes must stand on one line. Only the floor panel has a factor; the end side is
    // left to the full price.
    static const tab_order order{{"ES22-070", "FL22-050"},
                                 {"\\s1 ES22-070 +I008 +End side[^\n]* A001 +22 +x 2400 +x +700 ",
                                  "\\s1 FL22-050 +I008 +Floor panel[^\n]* A003 +22 +x +700 +x +500 "},
                                 {{"FL22-050", 70}}};
    return order;
}

const tab_order& accessories_order()
{
    static const tab_order order{{"QV-70370"}, {"\\s2 QV-70370 +A028 +Pivot pin "}};
    return order;
}

} // namespace slidingdoortabs
