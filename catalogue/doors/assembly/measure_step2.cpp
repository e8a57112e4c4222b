// The second step of the measuring wizard: the member table and the
// neighbour and blende rules (the step itself: step2_step.cpp).
#include "catalogue/doors/assembly/measure_step2.h"

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"

#include <stdexcept>

namespace zel::doors {

namespace {

// ---- The member table ----

step2_profile plain_profile(bool shown = true)
{
    // One flag fills both shown and bound, so a hidden pair also runs no click handler and only
    // follows set_profile_kind.
    return {1, "sbStdProfile", "rbStdProfile", shown, shown, nullptr, false};
}

// A plain member: one profile of kind 1, loaded rail first, reset to the
// standard rail and kind 1.
step2_member plain(const char* descriptor, const char* frame_name)
{
    // The empty braces set each field not assigned below to zero, false or null. The rows rely on
    // this: double_kind 0 means no double-sided box, and a null rail name means the line has no
    // such rail.
    step2_member m{};
    m.descriptor = descriptor;
    m.frame_name = frame_name;
    m.profiles = {plain_profile()};
    m.none_kind = 1;
    m.fallback_choice = 0;
    m.single_kind = 1;
    m.load = step2_load::rail_first;
    m.reset_kind = 1;
    return m;
}

// A null inlaid_rail turns off both the inlaid button pair and its selection by name, so a line
// without an inlaid rail needs no further edits for that.
step2_member rolling(const char* descriptor, const char* frame_name, const char* std_rail, const char* inlaid_rail)
{
    step2_member m = plain(descriptor, frame_name);
    m.rolling = true;
    m.std_rail = std_rail;
    m.inlaid_rail = inlaid_rail;
    m.inlaid_shown = inlaid_rail != nullptr;
    m.inlaid_by_name = inlaid_rail != nullptr;
    m.rail_hints = true;
    return m;
}

// The rolling flag and the button rail names keep their empty values from plain(); the rail comes
// from fixed_rail alone.
step2_member hanging(const char* descriptor, const char* frame_name, const char* rail)
{
    step2_member m = plain(descriptor, frame_name);
    m.fixed_rail = rail;
    return m;
}

// The Rundvik profiles RV25U to RV55; only RV55 is shown. The hanging frame
// marks only RV35 as end of life on its speed button.
std::vector<step2_profile> rundvik_profiles(bool rv45_end_of_life)
{
    // The kinds run from 1 to 5 in row order, so the reset_kind 5 of both Rundvik members means
    // RV55, the one pair that is shown. The other four are hidden but bound.
    return {{1, "sbRV25U", "rbRV25U", false, true, "ODN_RV25U_PROFILE", false},
            {2, "sbRV25L", "rbRV25L", false, true, "ODN_RV25L_PROFILE", false},
            {3, "sbRV35", "rbRV35", false, true, "ODN_RV35_PROFILE", true},
            {4, "sbRV45", "rbRV45", false, true, "ODN_RV45_PROFILE", rv45_end_of_life},
            {5, "sbRV55", "rbRV55", true, true, "ODN_RV55_PROFILE", false}};
}

// Builds the rows in order. push_back copies the row, so each member's deviations from rolling()
// or hanging() must be set before it is pushed; a later change to the local variable would not
// reach the table.
std::vector<step2_member> make_members()
{
    std::vector<step2_member> rows;
    rows.push_back(rolling("qrv_arlen_rolling", "TfrArlenBSystemStep2", "arlen_b_std", "arlen_b_inlaid"));

    step2_member teskel = rolling("qrv_teskel_rolling", "TfrTeskelBSystemStep2", "teskel_b_std", "teskel_b_inlaid");
    // The only profile pair is hidden here, but none_kind stays 1 from plain(), so the kind is
    // still 1 with nothing checked.
    teskel.profiles = {plain_profile(false)};
    rows.push_back(teskel);

    rows.push_back(rolling("qrv_ostrel_rolling", "TfrOstrelBSystemStep2", "ostrel_b_std", "ostrel_b_inlaid"));
    // The hanging Ostrel, Lumoplus, Vantor and Quellin rows all name quellin_h_std, so this rail
    // name does not tell which line a system belongs to.
    step2_member ostrel_h = hanging("qrv_ostrel_hanging", "TfrOstrelHSystemStep2", "quellin_h_std");
    ostrel_h.left_wall_hidden = true;
    rows.push_back(ostrel_h);
    rows.push_back(rolling("qrv_lumo_rolling", "TfrLumoBSystemStep2", "lumo_b_std", "lumo_b_inlaid"));
    rows.push_back(
        rolling("qrv_lumoplus_rolling", "TfrLumoplusBSystemStep2", "lumoplus_b_std", "lumoplus_b_inlaid"));
    step2_member lumoplus_h = hanging("qrv_lumoplus_hanging", "TfrLumoplusHSystemStep2", "quellin_h_std");
    lumoplus_h.left_wall_hidden = lumoplus_h.right_wall_hidden = true;
    rows.push_back(lumoplus_h);

    // Tarvel: one profile pair standing for a single- and a double-sided kind.
    step2_member tarvel_fb =
        rolling("qrv_tarvel_frameless_rolling", "TfrTarvelBFramelessSystemStep2", "tarvel_b_std", "tarvel_b_inlaid");
    tarvel_fb.profiles = {{3, "sbTarvelFrameless", "rbTarvelFrameless", true, true, nullptr, false}};
    // With 0 here, an unchecked pair is reported as no kind instead of the kind 1 that plain()
    // sets, which is not a kind of this row.
    tarvel_fb.none_kind = 0;
    tarvel_fb.single_kind = 3;
    // Kind 4 has no entry in profiles: the one visible pair covers 3 and 4, and the double-sided
    // box decides between them. The rail name is the same for both, so rail_follows_profile stays
    // false.
    tarvel_fb.double_kind = 4;
    tarvel_fb.reset_kind = -1;
    rows.push_back(tarvel_fb);

    step2_member tarvel_b = rolling("qrv_tarvel_rolling", "TfrTarvelBSystemStep2", "tarvel_b_std", "tarvel_b_inlaid");
    // Each of the two rails has a second name for the double-sided profile. A change of the box
    // therefore changes the rail name too, which is why rail_follows_profile is set below.
    tarvel_b.std_double_rail = "tarvel_b_double_sided";
    tarvel_b.inlaid_double_rail = "tarvel_b_inlaid_double_sided";
    tarvel_b.profiles = {{1, "sbTarvelStd", "rbTarvelStd", true, true, nullptr, false}};
    tarvel_b.none_kind = 0;
    // single_kind stays 1 from plain(), so this row uses kinds 1 and 2 where the frameless one
    // uses 3 and 4.
    tarvel_b.double_kind = 2;
    tarvel_b.rail_follows_profile = true;
    tarvel_b.load = step2_load::frame_first;
    tarvel_b.reset_kind = -1;
    rows.push_back(tarvel_b);

    step2_member tarvel_fh = hanging("qrv_tarvel_frameless_hanging", "TfrTarvelHFramelessSystemStep2", "tarvel_h_std");
    // The pair is shown but not bound, unlike the one of the rolling frame: a click runs no
    // profile handler.
    tarvel_fh.profiles = {{3, "sbTarvelFrameless", "rbTarvelFrameless", true, false, nullptr, false}};
    tarvel_fh.none_kind = 0;
    tarvel_fh.single_kind = 3;
    tarvel_fh.double_kind = 4;
    tarvel_fh.reset_kind = -1;
    tarvel_fh.left_wall_hidden = true;
    tarvel_fh.has_shape = true;
    rows.push_back(tarvel_fh);

    step2_member tarvel_h = hanging("qrv_tarvel_hanging", "TfrTarvelHSystemStep2", "tarvel_h_std");
    // The hanging counterpart of the two double-sided names above: fixed_rail goes with kind 1 and
    // this name with kind 2, so the rail has to be reported along with the profile.
    tarvel_h.fixed_double_rail = "tarvel_h_double_sided";
    tarvel_h.profiles = {{1, "sbTarvelStd", "rbTarvelStd", true, false, nullptr, false}};
    tarvel_h.none_kind = 0;
    tarvel_h.double_kind = 2;
    tarvel_h.rail_follows_profile = true;
    tarvel_h.load = step2_load::frame_first;
    tarvel_h.reset_kind = -1;
    tarvel_h.left_wall_hidden = true;
    rows.push_back(tarvel_h);

    // Vantor gives the Quellin rails.
    step2_member vantor_b = rolling("qrv_vantor_rolling", "TfrVantorBSystemStep2", "quellin_b_std", nullptr);
    // Equal to std_rail, so the answer is the same rail whatever the buttons show.
    vantor_b.fixed_rail = "quellin_b_std";
    vantor_b.rail_hints = false;
    rows.push_back(vantor_b);
    step2_member vantor_h = hanging("qrv_vantor_hanging", "TfrVantorHSystemStep2", "quellin_h_std");
    vantor_h.left_wall_hidden = true;
    rows.push_back(vantor_h);

    rows.push_back(rolling("qrv_selvi_rolling", "TfrSelviBSystemStep2", "selvi_b_std", "selvi_b_inlaid"));

    step2_member caravo = rolling("qrv_caravo_rolling", "TfrCaravoBSystemStep2", "caravo_b_std", "caravo_b_inlaid");
    // Kind 1 stands in two entries, the visible Back and the hidden Both, so a kind alone does not
    // identify an entry of this row.
    caravo.profiles = {{1, "sbProfileFillingBack", "rbProfileFillingBack", true, true, nullptr, false},
                       {2, "sbProfileFillingFront", "rbProfileFillingFront", true, true, nullptr, false},
                       {1, "sbProfileFillingBoth", "rbProfileFillingBoth", false, true, nullptr, false}};
    // Replaces the 1 from plain(), so the wall sub-frames never follow the builder's ends for this
    // line.
    caravo.single_kind = 0;
    rows.push_back(caravo);

    step2_member quellin_b =
        rolling("qrv_quellin_rolling", "TfrQuellinBSystemStep2", "quellin_b_std", "quellin_b_inlaid");
    quellin_b.right_wall_hidden = true;
    rows.push_back(quellin_b);
    step2_member quellin_h = hanging("qrv_quellin_hanging", "TfrQuellinHSystemStep2", "quellin_h_std");
    quellin_h.left_wall_hidden = quellin_h.right_wall_hidden = true;
    rows.push_back(quellin_h);

    // The inlaid rail is a named record (D-633); its pair stays hidden.
    step2_member dalent =
        rolling("qrv_dalentstd_rolling", "TfrSystemStep2DalentstdB", "dalentstd_b_std", "dalentstd_b_inlaid");
    // Only the visibility is taken back; inlaid_by_name stays true from rolling(), so a builder
    // that already carries the inlaid rail still selects the hidden pair.
    dalent.inlaid_shown = false;
    dalent.single_track_rail = "dalentstd_b_std_single";
    rows.push_back(dalent);

    step2_member dornik = rolling("qrv_dornik_rolling", "TfrDornikBSystemStep2", "dornik_b_std", "dornik_b_inlaid");
    dornik.inlaid_shown = false;
    // Unlike the row above, the name of the inlaid rail does not select its pair either.
    dornik.inlaid_by_name = false;
    dornik.rail_hints = false;
    dornik.profiles = {{1, "sbDornikProfile", "rbDornikProfile", false, true, "ODN_DORNIK_PROFILE", false},
                       {2, "sbDornikReducedProfile", "rbDornikReducedProfile", true, true,
                        "ODN_DORNIK_REDUCED_PROFILE", false}};
    dornik.none_kind = 0;
    dornik.load = step2_load::neighbours;
    // The rail-first order runs before the neighbours are asked, so a kind or rail they bring is
    // applied last and wins over the builder's values.
    dornik.loads_rail_first_too = true;
    dornik.reset_kind = -1;
    dornik.has_shape = true;
    rows.push_back(dornik);

    step2_member rundvik_b =
        rolling("qrv_rundvik_rolling", "TfrRundvikBSystemStep2", "rundvik_b_std", "rundvik_b_inlaid");
    // carpet_shown keeps its false from plain(), so naming the rail does not show its buttons.
    rundvik_b.carpet_rail = "rundvik_b_carpet";
    rundvik_b.profiles = rundvik_profiles(true);
    rundvik_b.none_kind = 0;
    rundvik_b.fallback_choice = 2;
    rundvik_b.single_kind = 0;
    rundvik_b.load = step2_load::neighbours;
    rundvik_b.reset_kind = 5;
    rundvik_b.right_wall_hidden = true;
    // A neighbour fixes the floor rail as well as the profile. The hanging Rundvik row leaves this
    // false because it has no rail buttons to lock.
    rundvik_b.lock_rails = true;
    rows.push_back(rundvik_b);

    step2_member rundvik_h = hanging("qrv_rundvik_hanging", "TfrRundvikHSystemStep2", "rundvik_h_std");
    rundvik_h.profiles = rundvik_profiles(false);
    rundvik_h.none_kind = 0;
    rundvik_h.fallback_choice = 2;
    rundvik_h.single_kind = 0;
    rundvik_h.load = step2_load::neighbours;
    rundvik_h.reset_kind = 5;
    rundvik_h.shows_desired_width = true;
    rows.push_back(rundvik_h);
    return rows;
}

} // namespace

const std::vector<step2_member>& step2_members()
{
    // Built on the first call and constant afterwards, so references to rows stay valid;
    // measure_step2 holds its member as such a reference.
    static const std::vector<step2_member> rows = make_members();
    return rows;
}

// Searches the rows in order for an exact, case-sensitive match of the frame name. An unknown name
// throws, so a caller never gets an empty row.
const step2_member& step2_member_of(const std::string& frame_name)
{
    for (const step2_member& m : step2_members()) {
        if (frame_name == m.frame_name) {
            return m;
        }
    }
    throw std::out_of_range("no second measuring step " + frame_name);
}

// ---- Neighbours and heights ----

step2_neighbour find_step2_neighbour(const wall_space_end& end, const doors_info* info)
{
    step2_neighbour n;
    if (end.kind != 1 || !end.door_system) {
        return n;
    }
    // Each pointer is read only if the one before it exists. A rail that is not null therefore
    // proves that f is not null, and the code below uses f without another test.
    const inner_system* inner = end.door_system->get_inner_system();
    const frame* f = inner ? inner->get_frame() : nullptr;
    const floor_rail* rail = f ? f->get_floor_rail() : nullptr;
    if (!rail) {
        return n;
    }
    // Set before the kind is known: a neighbour whose profile kind cannot be found still counts,
    // brings its rail and locks the choices.
    n.present = true;
    n.rail = rail->get_rail_type();
    const door_group* group = f->get_door_group();
    // A missing or empty door group leaves this null, which gives kind -1 below, as does a null
    // info.
    const door* first = group && group->get_door_count() > 0 ? group->get_door(0) : nullptr;
    // A profile of another line brings no kind (D-1031).
    const int kind = first && info ? info->get_profile_kind(first->get_side_profile(false)) : -1;
    if (kind > 0) {
        n.has_kind = true;
        n.kind = kind;
    }
    return n;
}

// Tells three cases apart. One neighbour decides alone; two must agree on kind and on rail; with
// none, both sides fall back to the builder's own values, which are equal, so these are selected
// again and the step stays valid and unlocked.
step2_adoption adopt_step2_neighbours(const step2_neighbour& left, const step2_neighbour& right,
                                      int factory_kind, const std::string& builder_rail)
{
    // A neighbour without a kind counts as having the factory's. With a left kind 2, a right
    // neighbour without kind and factory_kind 1, the comparison below is 2 against 1 and the step
    // becomes invalid.
    const auto kind_of = [factory_kind](const step2_neighbour& n) { return n.has_kind ? n.kind : factory_kind; };
    const auto rail_of = [&builder_rail](const step2_neighbour& n) { return n.present ? n.rail : builder_rail; };
    step2_adoption a;
    a.locked = left.present || right.present;
    if (left.present != right.present) {
        const step2_neighbour& n = left.present ? left : right;
        a.sets_kind = a.sets_rail = true;
        a.kind = kind_of(n);
        a.rail = rail_of(n);
        return a;
    }
    if (kind_of(left) == kind_of(right)) {
        a.sets_kind = true;
        a.kind = kind_of(left);
    } else {
        // No return here: the rails are still compared, so a rail both neighbours share is
        // selected even when their kinds differ.
        a.valid = false;
    }
    if (rail_of(left) == rail_of(right)) {
        a.sets_rail = true;
        a.rail = rail_of(left);
    } else {
        a.valid = false;
    }
    return a;
}

// Example: max 25000, min 24700 and blende 100 give needed 300, so the answer is blende 300, frame
// height 24700, raised. With a neighbour frame of 24500, needed grows to 500 and the frame height
// becomes 24500.
step2_heights fit_step2_blende(int max_height, int min_height, int neighbour_frame_height, int blende,
                               int frame_height)
{
    int needed = max_height - min_height;
    // A height of 0 or less means there is no neighbour frame to match; one at or above min_height
    // changes nothing, because the lowest point already demands more.
    if (neighbour_frame_height > 0 && neighbour_frame_height < min_height) {
        needed = max_height - neighbour_frame_height;
    }
    // The limit is exclusive: an unevenness of exactly 200 (20 mm) forces nothing. A blende that
    // already covers the need is kept, together with the caller's frame height.
    if (needed > 200 && blende < needed) {
        // The door frame is built at the height shown under the raised blende (D-1032).
        return {needed, max_height - needed, true};
    }
    return {blende, frame_height, false};
}

} // namespace zel::doors
