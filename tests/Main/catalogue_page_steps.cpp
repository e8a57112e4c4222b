/*
 * Builds the scripts that walk the program by mouse and keys; nothing here runs them, the step
 * functions only return text. Each script ends in "; ", so callers join scripts by plain
 * concatenation, and page scripts are made of the shorter ones the same way. The two view types
 * turn millimetres of a room into click places: a part point for the front view, a pixel for the
 * plan. Order matters throughout: the button comes before the click in the view, a dialog is
 * awaited before its fields are typed, and the listing steps (count, parts, nested, design) stand
 * where the tests expect their log lines.
 */
#include "catalogue_page_steps.h"

#include <cmath>

namespace catalogueruns {

std::string front_view::at(double from_left, double up) const
{
    // A part point takes fractions of the wall, so length and height must not be zero. On a wall
    // of 3500 x 2500 mm the point 300 mm along and 1000 mm up becomes 0.086 and 0.4. Nothing is
    // clamped: a point off the wall gives a fraction outside 0 to 1.
    return pixel_of("std_wall", wall, from_left / length, up / height, 0.0);
}

// For a product of 600 x 600 mm at left 300 and floor 1000 the three points are aside (312, 988),
// low (300, 1000) and high (900, 1600), each then turned into a part point by `at`.
corners front_view::corners_of(double left, double floor, double width, double up) const
{
    // The mouse comes to the lower corner from a little right of and below it.
    return {at(left + 12, floor - 12), at(left, floor), at(left + width, floor + up)};
}

pixel plan_view::at(double from_left, double from_back) const
{
    // Rounded to the nearest pixel, not cut off: with x0 391 and 8 mm a pixel, 300 mm from the
    // left is 391 + 37.5 = 428.5, so pixel 429. `mm_per_pixel` must not be zero.
    return {static_cast<int>(std::lround(x0 + from_left / mm_per_pixel)),
            static_cast<int>(std::lround(y0 + from_back / mm_per_pixel))};
}

// Fields are typed in the order given, and one that is not listed keeps what the dialog offers.
// The script goes on only after `await none`, so the next steps start with the dialog gone.
std::string measured_steps(const std::string& frame, const std::string& button, pixel spot,
                           const std::vector<std::string>& fields)
{
    // The mouse stops two pixels left of and above the spot before it moves onto it, so a move
    // within the view comes before the click: for {612, 210} it goes to 610 208, then to 612 210.
    std::string s = "showtab " + frame + "; wait 800; click " + frame + "/" + button + "; wait 500; moveto render_panel " +
                    pixel_text({spot.x - 2, spot.y - 2}) + "; wait 300; moveto render_panel " + pixel_text(spot) +
                    "; wait 300; clickat render_panel " + pixel_text(spot) + "; await fInteriorMeasure; wait 800; ";
    for (const std::string& field : fields) {
        // The first '=' splits the entry: "eDistLeft=300" gives the field eDistLeft and the value
        // 300. Each entry needs one; without it `eq` is npos, eq + 1 wraps to 0 and the whole
        // entry would be used as both name and value.
        const std::size_t eq = field.find('=');
        // SelectAll makes the typed value replace the one in the field instead of adding to it,
        // and Tab leaves the field before the next is clicked.
        s += "click fInteriorMeasure/" + field.substr(0, eq) + "; key SelectAll; type " + field.substr(eq + 1) +
             "; key Tab; ";
    }
    return s + "wait 300; click fInteriorMeasure/sbOK; await none; wait 800; ";
}

// Both texts go into the script as they stand, so they must not contain the "; " that parts the
// steps.
std::string order_data_steps(const std::string& dealer_code, const std::string& confirmation)
{
    // fAddress is awaited twice: when it opens, and again once fEditCustomer has closed over it,
    // because sbImport belongs to the address book. The picture is taken before sbSave, while the
    // filled dialog still stands.
    return "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
           "click frmAddOrder/edtDealerOrderCode; type " + dealer_code + "; click frmAddOrder/edtOrderConfirmation; "
           "type " + confirmation + "; "
           "click frmAddOrder/sbOpenKlant; await fAddress; wait 300; click fAddress/sbAdd; await fEditCustomer; "
           "wait 300; click fEditCustomer/edtVoornaam; type Piet; click fEditCustomer/edtAchternaam; type Jansen; "
           "click fEditCustomer/edtStraat; type Dorpsstraat 1; click fEditCustomer/edtWoonplaats; type Ede; "
           "click fEditCustomer/sbOK; await fAddress; wait 300; click fAddress/sbImport; await frmAddOrder; wait 300; "
           "window; shot order_data; click frmAddOrder/sbSave; await none; wait 500; ";
}

std::string mail_order_steps()
{
    // The same menu item as in order_data_steps opens the dialog, but sbSave is not clicked here.
    // Return answers the message box, and the steps wait until no dialog is left.
    return "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 300; click frmAddOrder/sbEmail; "
           "await fMailPreview; wait 300; window; shot mail_preview; click fMailPreview/sbOK; await QMessageBox; "
           "wait 300; dialog; key Return; await none; wait 500; ";
}

std::string brekko_page_steps(pixel spot, const std::string& against)
{
    const std::string f = "frCatBrekko1";
    // Modules count from 0, so 1 is the second: the first standard module, after the blende module
    // at the wall. The shelf is clicked in at this point and the swatch dropped at the same one,
    // so it lands on the new shelf; another height would colour something else.
    const std::string mid = at("qrv_brekko_module", 1, 0.5, 0.26, 0.9);
    // The shelves are counted before and after the click, and the page's test expects the second
    // count to be one higher.
    return run_steps(f, "sbInteriorBackwallPrecise", "miOtherTrurningDoors", 0, 0, spot, 0, against) +
           "shot placed; count qrv_shelf; " + page_steps(f, "Shelves") + "click " + f + "/sbShelf; " +
           click_steps(mid) + "trigger aNeutralMode; count qrv_shelf; shot part; showtab " + f +
           "/tsColors; wait 500; shot colours; click " + f + "/swatch_COL_A001_ZWART; wait 300; " + click_steps(mid) +
           "trigger aNeutralMode; shot coloured; parts qrv_brekko_module; parts qrv_shelf; design; ";
}

// The part points use fixed numbers (commode module 0, bookshelf module 1, shelf 0), so the design
// must hold no such parts before this walk.
std::string pellam_page_steps(int left, pixel commode, pixel bookshelf, const std::string& against,
                              const std::string& along, int bookshelf_gap)
{
    const std::string c = "frCatPellamCommode1";
    const std::string b = "frCatSennet1";
    // The plan is shown again before the bookshelf, as its spot is a plan pixel. `design` is
    // logged once after the commode and once after the bookshelf, which gives 1 + 2 = 3 lines in
    // an otherwise empty room. The back panels are listed on both sides of the click that adds
    // one: first none, then one.
    return run_steps(c, "sbCommode", "", 900, left, commode, 0, against, along) + "shot commode; showtab " + c +
           "/tsOptions; wait 300; click " + c + "/sbVariableSizeSingleDrawer; wait 300; " +
           click_steps(at("qrv_pellam_commode_module", 0, 0.5, 0.69, 0.9)) +
           "trigger aNeutralMode; shot drawer; showtab " + c + "/tsColors; wait 500; click " + c +
           "/swatch_COL_B105_BARDOLINO_EIKEN; wait 300; rclickin " + at("qrv_pellam_commode_module", 0, 0.5, 0.3, 0.9) +
           "; wait 800; item color_qrv_pellam_commode_interior; wait 500; item UIGEN_COLOR_ALL; wait 800; "
           "trigger aNeutralMode; shot commode_oak; nested qrv_pellam_commode_drawer; design; "
           "trigger aTopView; wait 800; " +
           run_steps(b, "sbInteriorBackwallPrecise", "", 874, bookshelf_gap, bookshelf, 0, against, along) +
           "shot bookshelf; nested qrv_backpanel_sennet; click " + b + "/sbCabBackWall; wait 300; " +
           click_steps(at("qrv_module_sennet", 1, 0.5, 0.12, 0.5)) + "trigger aNeutralMode; nested qrv_backpanel_sennet; "
           "showtab " + b + "/tsColors; wait 500; click " + b + "/swatch_COL_B105_BARDOLINO_EIKEN; wait 300; " +
           click_steps(at("qrv_shelf_sennet", 0, 0.5, 0.5, 0.9)) + "trigger aNeutralMode; shot bookshelf_oak; design; "
           "nested qrv_module_sennet; nested qrv_shelf_sennet; ";
}

std::string velmo_page_steps(int left_in, int left_up, int back, pixel spot_in, pixel spot_up, pixel view_in,
                             pixel view_up)
{
    const auto island = [&](const char* frame, int left, pixel spot, pixel view) {
        // A view of {0, 0} stands for "none given", so that pixel itself cannot be asked for. Any
        // other view is a plan pixel, which is why the plan is shown before aSetFrontView and the
        // click.
        const std::string front = view.x == 0 && view.y == 0
                                      ? std::string("trigger aFrontView; wait 1000; ")
                                      : "trigger aTopView; wait 800; trigger aSetFrontView; " + click_at(view) +
                                            "wait 1000; ";
        // The walk to the second island starts in the front view left by the first, so the plan
        // must come back before `spot` is clicked.
        return "trigger aTopView; wait 800; " +
               measured_steps(frame, "sbVelmoSingle", spot,
                              {"eDistLeft=" + std::to_string(left), "eDistBack=" + std::to_string(back),
                               "eWidth=1000"}) +
               front;
    };
    // Works on module 0 of its kind, so no island of that kind may stand in the design before.
    const auto drawer = [](const char* frame, const char* module) {
        return std::string("click ") + frame + "/sbVariableSizeSingleDrawer; wait 300; " +
               click_steps(at(module, 0, 0.5, 0.1, 0.9)) + "trigger aNeutralMode; wait 300; ";
    };
    // Oak is dropped on drawer 0 before the Velmo-Up island exists. The Velmo-In drawer is then
    // the only one, so the number cannot mean the other island's drawer. The last `nested` lists
    // both.
    return island("frCatVelmoIn1", left_in, spot_in, view_in) + "shot velmo_in; " + drawer("frCatVelmoIn1", "qrv_velmo_in_module") +
           "shot velmo_in_drawer; showtab frCatVelmoIn1/tsColors; wait 500; "
           "click frCatVelmoIn1/swatch_COL_B105_BARDOLINO_EIKEN; wait 300; " +
           click_steps(at("qrv_velmo_drawer", 0, 0.5, 0.5, 1.0)) + "trigger aNeutralMode; shot velmo_in_oak; " +
           island("frCatVelmoUp1", left_up, spot_up, view_up) + drawer("frCatVelmoUp1", "qrv_velmo_up_module") +
           "shot velmo_up; design; nested qrv_velmo_drawer; ";
}

std::string brantel_page_steps(const corners& drawn, int left, int floor, int typed_left)
{
    const std::string f = "frCatBrantelHanging1";
    // Does for the wall dialog what the loop in measured_steps does for fInteriorMeasure, whose
    // name is fixed there.
    const auto typed = [](const char* field, int value) {
        return std::string("click fMeasureObjectWall/") + field + "; key SelectAll; type " + std::to_string(value) +
               "; key Tab; ";
    };
    // Its two corners drawn on the wall; the shelf clicked a little above its
    // middle and the oak dropped on its back board below the shelf, at
    // points of the element (wherever the view shows it).
    const std::string element = "qrv_brantel_hanging_element_open";
    // The corners are put into the script as text, unchanged, so a pixel and a part point both
    // work.
    const std::string& low = drawn.low;
    const std::string& high = drawn.high;
    // The drawn corners only open the dialog with a first size; the four typed values settle size
    // and place. A `typed_left` of 0 is a real distance, only a negative one falls back to `left`.
    // On the 600 mm high element the shelf is clicked at 0.54, 324 mm up, and the oak dropped at
    // 0.28, 168 mm up.
    return "click " + f + "/sbBrantelHangEmpty; wait 300; moveto render_panel " + drawn.aside +
           "; wait 300; moveto render_panel " + low + "; wait 300; clickat render_panel " + low +
           "; wait 300; moveto render_panel " + high + "; wait 300; clickat render_panel " + high +
           "; await fMeasureObjectWall; wait 500; " + typed("eWidth", 600) + typed("eHeight", 600) +
           typed("eDistLeft", typed_left < 0 ? left : typed_left) + typed("eDistFloor", floor) +
           "wait 300; click fMeasureObjectWall/sbOK; await none; wait 800; shot hung; click " + f +
           "/sbBrantelShelf; wait 300; " + click_steps(at(element, 0, 0.3, 0.54, 0.9)) +
           "trigger aNeutralMode; wait 300; shot shelf; nested qrv_brantel_shelf; showtab " + f +
           "/tsColors; wait 500; click " + f + "/swatch_COL_B105_BARDOLINO_EIKEN; wait 300; " +
           click_steps(at(element, 0, 0.2, 0.28, 0.5)) + "trigger aNeutralMode; wait 300; shot oak; design; ";
}

// With `modules_before` 4 the first run's modules are 4 and 5, and the Halvo Deluxe run's first is
// 4 + 2 = 6. Doors are counted from 0 without such an offset, so the design must hold none of
// either kind before.
std::string hinged_doors_page_steps(int left, pixel run, pixel deluxe, int modules_before)
{
    const std::string halvo = "frCatRundvikTurning1";
    const std::string d = "frCatInteriorHalvoDeluxe1";
    const std::string module = "qrv_rundvik_module";
    // Listed again after each change to the doors, so the log shows every stage. A test that wants
    // the final state must read the last lines: the pair's first leaf is the last but one of its
    // kind.
    const std::string doors = "nested qrv_turning_door; nested qrv_turning_door_halvo_deluxe; ";
    // The 1200 mm run has two modules: the Halvo Deluxe run's first comes after them.
    return run_steps("frCatRundvik1", "sbInteriorBackwallPrecise", "", 1200, left, run) + "shot run; showtab " + halvo +
           "; wait 800; click " + halvo + "/sbHalvoPvc; wait 300; " +
           click_steps(at(module, modules_before, 0.02, 0.01, 1.0)) +
           click_steps(at(module, modules_before, 0.98, 0.98, 1.0)) + "trigger aNeutralMode; wait 300; shot halvo; " +
           doors + "click " + halvo + "/frGripsAndStrips1/sbGripDHandleShort; wait 600; popup; key Escape; wait 300; " +
           click_steps(at("qrv_turning_door", 0, 0.5, 0.5, 1.0)) + "trigger aNeutralMode; wait 300; " + doors +
           "showtab " + halvo + "/tsColors; wait 600; click " + halvo + "/swatch_COL_A001_ZWART; wait 300; " +
           click_steps(at("qrv_turning_door", 0, 0.3, 0.3, 1.0)) + "trigger aNeutralMode; wait 300; shot halvo_black; " +
           doors + "trigger aTopView; wait 800; showtab " + d + "; wait 800; click " + d +
           "/sbInteriorBackwallPrecise; wait 500; popup; item miHalvoDeluxeCustom; wait 300; moveto render_panel " +
           pixel_text({deluxe.x - 2, deluxe.y - 2}) + "; wait 300; moveto render_panel " + pixel_text(deluxe) +
           "; wait 300; clickat render_panel " + pixel_text(deluxe) +
           "; await fInteriorMeasure; wait 800; click fInteriorMeasure/eWidth; key SelectAll; type 1500; key Tab; "
           "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; click fInteriorMeasure/eDistLeft; "
           "key SelectAll; type 300; key Tab; wait 300; click fInteriorMeasure/sbOK; await none; wait 800; "
           "trigger aFrontView; wait 1000; shot deluxe_run; design; nested " + module + "; click " + d +
           "/sbHalvoDeluxe; wait 300; nested qrv_turning_door_halvo_deluxe; " +
           click_steps(at(module, modules_before + 2, 0.5, 0.5, 1.0)) + "trigger aNeutralMode; wait 300; " + doors +
           "showtab " + d + "/tsColors; wait 600; choose " + d + "/lbColorGroup Halvo deluxe; wait 800; click " + d +
           "/swatch_COL_H011_HOLLIN_NOTEN; wait 300; " +
           click_steps(at("qrv_turning_door_halvo_deluxe", 0, 0.5, 0.5, 1.0)) +
           "trigger aNeutralMode; wait 300; shot deluxe; " + doors + "design; ";
}

// The order is part of the contract: spots are matched by index, the test pairs its shelf counts
// with the frames by index, and interiors_page_steps treats the first entry specially, so the
// Vardun 22 mm run must stay first.
const std::vector<interior_run> interior_runs = {
    {"frCatRundvik1", "", "qrv_rundvik_interior", "qrv_rundvik_module"},
    {"frCatRundvik381", "mi22mmSides38mmShelves", "qrv_rundvik38_interior", "qrv_rundvik38_module"},
    {"frCatInteriorNewVardun19mm1", "", "qrv_interior_new_19mm", "qrv_interior_new_19mm_module"},
    {"frCatInterior19mm1", "", "qrv_interior_19mm", "qrv_interior_19mm_module"},
};

// `spots` needs a pixel for each entry of interior_runs, four here; with fewer, `at` throws
// std::out_of_range, and further ones are ignored.
std::string interiors_page_steps(int left, const std::vector<pixel>& spots, int modules_before)
{
    std::string script;
    for (std::size_t i = 0; i < interior_runs.size(); ++i) {
        const interior_run& r = interior_runs[i];
        // Only the Vardun 22 mm modules may stand in the design before.
        const int first = i == 0 ? modules_before : 0;
        const std::string shelf_at = at(r.module, first, 0.5, 0.26, 0.9);
        // Two counts per run, around the click that adds the shelf, make eight lines for the four
        // runs. `left` holds for the first run only; the others are typed 50 mm.
        script += "trigger aTopView; wait 800; " +
                  run_steps(r.frame, "sbInteriorPrecise", r.variant, 900, i == 0 ? left : 50, spots.at(i)) + "shot " +
                  r.frame + "; count qrv_shelf; " + page_steps(r.frame, "Shelves") + "click " + r.frame +
                  "/sbShelf; " + click_steps(shelf_at) + "trigger aNeutralMode; count qrv_shelf; ";
        // Only the first run's shelf is coloured, at the point where it was clicked in, so the
        // final parts list shows a single black shelf.
        if (i == 0) {
            script += "showtab " + r.frame + "/tsColors; wait 500; click " + r.frame +
                      "/swatch_COL_A001_ZWART; wait 300; " + click_steps(shelf_at) + "trigger aNeutralMode; ";
        }
    }
    // The accessories belong to the whole design and are added once, after the loop. SelectAll
    // lets the 2 replace the number in the field, and the order then has one line for two racks.
    return script + "shot runs; design; parts qrv_shelf; showtab frCatInteriorAccessories1; wait 500; "
                    "click frCatInteriorAccessories1/sbAccessories; await fAccessories; wait 300; "
                    "click fAccessories/ACC_TIE_RACK_PULL; key SelectAll; type 2; wait 300; shot accessories; "
                    "click fAccessories/sbOK; await none; ";
}

std::string ostrel_page_steps(const ostrel_spots& spots)
{
    const std::string f = "frOstrelDoors1";
    // Logged three times: for the undivided system, after the divider and after the colour. The
    // upper segment only exists from the divider on, so it shows up in two of the three.
    const std::string segments = "parts qrv_segment; parts qrv_div_profile; ";
    // Typed on the wizard's first page, so it has to come before sbNext; 0 or less adds no step at
    // all.
    const std::string left_height =
        spots.left_height > 0 ? "click fSystemMeasure/frDeviations1/eDevHeightL; key SelectAll; type " +
                                    std::to_string(spots.left_height) + "; key Tab; wait 300; "
                              : std::string();
    // `from`, `to` and `system` are clicked in the plan, `divider` and `segment` in the front view
    // that the click at `system` sets, so these two groups cannot change places. `design` stands
    // after the wizard and at the end, so one system gives two log lines.
    return "showtab " + f + "; wait 800; click " + f + "/frDoors1/sbDoorMeasure; wait 500; " + click_at(spots.from) +
           click_at(spots.to) + "await fSystemMeasure; wait 800; " + left_height +
           "shot wizard; click fSystemMeasure/sbNext; wait 500; "
           "click fSystemMeasure/sbOK; await none; wait 800; design; "
           "trigger aTopView; trigger aSetFrontView; moveto render_panel " + pixel_text(spots.system) +
           "; wait 300; clickat render_panel " + pixel_text(spots.system) + "; wait 1000; shot system; " + segments +
           "click " + f + "/sbSegment; wait 300; " + click_steps(spots.divider) +
           "trigger aNeutralMode; wait 300; shot divided; " + segments + "showtab " + f +
           "/pnlColors; wait 500; click " + f + "/swatch_COL_A001_ZWART; wait 300; " + click_steps(spots.segment) +
           "trigger aNeutralMode; wait 300; shot segment_coloured; " + segments + "design; ";
}

} // namespace catalogueruns
