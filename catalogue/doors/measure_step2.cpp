// The second step of the measuring wizard: the member table, the neighbour
// and blende rules and the step.
#include "catalogue/doors/measure_step2.h"

#include "catalogue/doors/door.h"
#include "catalogue/doors/door_factory.h"
#include "catalogue/doors/door_group.h"
#include "catalogue/doors/doors_info.h"
#include "catalogue/doors/frame.h"
#include "catalogue/doors/rail.h"
#include "catalogue/doors/system.h"
#include "catalogue/doors/system_measure_steps.h"
#include "catalogue/frames/step2_frame.h"

#include <stdexcept>

namespace zel::doors {

namespace {

// ---- The member table ----

step2_profile plain_profile(bool shown = true)
{
    // One argument fills both the fourth and the fifth field, so plain_profile(false) switches off
    // both, while the Rundvik rows clear only the fourth.
    return {1, "sbStdProfile", "rbStdProfile", shown, shown, nullptr, false};
}

// A plain member: one profile of kind 1, loaded rail first, reset to the
// standard rail and kind 1.
step2_member plain(const char* descriptor, const char* frame_name)
{
    // The braces matter: a field that no builder function sets holds its default or zero, and
    // reset_to_defaults relies on unset rail names being null.
    step2_member m{};
    m.descriptor = descriptor;
    m.frame_name = frame_name;
    m.profiles = {plain_profile()};
    m.none_kind = 1;
    m.fallback_choice = 0;
    m.single_kind = 1;
    // The load mode picks the branch of load_from_system and also the rule validate applies, so
    // changing it for a member changes both.
    m.load = step2_load::rail_first;
    m.reset_kind = 1;
    return m;
}

// Extends plain with a standard rail and an optional inlaid one. A null inlaid_rail turns off both
// inlaid flags, as for Vantor; rows that need the two flags to differ override them afterwards.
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

// Only fixed_rail is set and std_rail stays null, which makes reset_to_defaults fall back to the
// fixed rail.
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
    // The argument reaches the RV45 row alone; RV35 is marked in both lists. The numbers 1 to 5
    // are the kinds the factory stores, so reset_kind 5 in the Rundvik members selects RV55.
    return {{1, "sbRV25U", "rbRV25U", false, true, "ODN_RV25U_PROFILE", false},
            {2, "sbRV25L", "rbRV25L", false, true, "ODN_RV25L_PROFILE", false},
            {3, "sbRV35", "rbRV35", false, true, "ODN_RV35_PROFILE", true},
            {4, "sbRV45", "rbRV45", false, true, "ODN_RV45_PROFILE", rv45_end_of_life},
            {5, "sbRV55", "rbRV55", true, true, "ODN_RV55_PROFILE", false}};
}

// Each row starts from rolling or hanging and then overrides what differs, so overrides must come
// after that call and before push_back, which stores a copy. The frame name is the lookup key of
// step2_member_of and has to stay unique, because the search returns the first match.
std::vector<step2_member> make_members()
{
    std::vector<step2_member> rows;
    rows.push_back(rolling("qrv_arlen_rolling", "TfrArlenBSystemStep2", "arlen_b_std", "arlen_b_inlaid"));

    step2_member teskel = rolling("qrv_teskel_rolling", "TfrTeskelBSystemStep2", "teskel_b_std", "teskel_b_inlaid");
    // Assigning the list replaces the pair that plain put there. The kind is still 1, so
    // single_kind and reset_kind inherited from plain keep fitting.
    teskel.profiles = {plain_profile(false)};
    rows.push_back(teskel);

    rows.push_back(rolling("qrv_ostrel_rolling", "TfrOstrelBSystemStep2", "ostrel_b_std", "ostrel_b_inlaid"));
    // The rail name quellin_h_std is shared by the hanging rows of Ostrel, Lumoplus, Vantor and
    // Quellin; a renamed rail record has to be followed in all four.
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
    tarvel_fb.none_kind = 0;
    tarvel_fb.single_kind = 3;
    tarvel_fb.double_kind = 4;
    // A negative reset kind makes reset_to_defaults leave the profile kind as it is; only values
    // from 0 up are written to the frame.
    tarvel_fb.reset_kind = -1;
    rows.push_back(tarvel_fb);

    step2_member tarvel_b = rolling("qrv_tarvel_rolling", "TfrTarvelBSystemStep2", "tarvel_b_std", "tarvel_b_inlaid");
    // Unlike the frameless member, which has kinds 3 and 4 on the same two rails, this one names a
    // separate rail for its double-sided kind 2. The rail therefore depends on the profile, and
    // frame_first sets the kind before it reads the final rail.
    tarvel_b.std_double_rail = "tarvel_b_double_sided";
    tarvel_b.inlaid_double_rail = "tarvel_b_inlaid_double_sided";
    tarvel_b.profiles = {{1, "sbTarvelStd", "rbTarvelStd", true, true, nullptr, false}};
    tarvel_b.none_kind = 0;
    tarvel_b.double_kind = 2;
    tarvel_b.rail_follows_profile = true;
    tarvel_b.load = step2_load::frame_first;
    tarvel_b.reset_kind = -1;
    rows.push_back(tarvel_b);

    step2_member tarvel_fh = hanging("qrv_tarvel_frameless_hanging", "TfrTarvelHFramelessSystemStep2", "tarvel_h_std");
    tarvel_fh.profiles = {{3, "sbTarvelFrameless", "rbTarvelFrameless", true, false, nullptr, false}};
    tarvel_fh.none_kind = 0;
    tarvel_fh.single_kind = 3;
    tarvel_fh.double_kind = 4;
    tarvel_fh.reset_kind = -1;
    tarvel_fh.left_wall_hidden = true;
    tarvel_fh.has_shape = true;
    rows.push_back(tarvel_fh);

    step2_member tarvel_h = hanging("qrv_tarvel_hanging", "TfrTarvelHSystemStep2", "tarvel_h_std");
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
    // The same name stands in std_rail and fixed_rail, so a reset gives this rail whichever field
    // is read.
    vantor_b.fixed_rail = "quellin_b_std";
    vantor_b.rail_hints = false;
    rows.push_back(vantor_b);
    step2_member vantor_h = hanging("qrv_vantor_hanging", "TfrVantorHSystemStep2", "quellin_h_std");
    vantor_h.left_wall_hidden = true;
    rows.push_back(vantor_h);

    rows.push_back(rolling("qrv_selvi_rolling", "TfrSelviBSystemStep2", "selvi_b_std", "selvi_b_inlaid"));

    step2_member caravo = rolling("qrv_caravo_rolling", "TfrCaravoBSystemStep2", "caravo_b_std", "caravo_b_inlaid");
    // Kind 1 appears twice, in the first and the third row, so a kind does not identify a row of
    // this list.
    caravo.profiles = {{1, "sbProfileFillingBack", "rbProfileFillingBack", true, true, nullptr, false},
                       {2, "sbProfileFillingFront", "rbProfileFillingFront", true, true, nullptr, false},
                       {1, "sbProfileFillingBoth", "rbProfileFillingBoth", false, true, nullptr, false}};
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
    // Only the display flag is cleared; inlaid_by_name keeps the true that rolling set. Dornik
    // below clears both.
    dalent.inlaid_shown = false;
    // Replaces the standard rail on reset when the builder's parameter 0 equals 1.
    dalent.single_track_rail = "dalentstd_b_std_single";
    rows.push_back(dalent);

    step2_member dornik = rolling("qrv_dornik_rolling", "TfrDornikBSystemStep2", "dornik_b_std", "dornik_b_inlaid");
    dornik.inlaid_shown = false;
    dornik.inlaid_by_name = false;
    dornik.rail_hints = false;
    dornik.profiles = {{1, "sbDornikProfile", "rbDornikProfile", false, true, "ODN_DORNIK_PROFILE", false},
                       {2, "sbDornikReducedProfile", "rbDornikReducedProfile", true, true,
                        "ODN_DORNIK_REDUCED_PROFILE", false}};
    dornik.none_kind = 0;
    dornik.load = step2_load::neighbours;
    // Makes load_neighbours run the whole rail_first sequence before it looks at the neighbours.
    // The Rundvik members leave this off and only hand the builder to the frame.
    dornik.loads_rail_first_too = true;
    dornik.reset_kind = -1;
    dornik.has_shape = true;
    rows.push_back(dornik);

    step2_member rundvik_b =
        rolling("qrv_rundvik_rolling", "TfrRundvikBSystemStep2", "rundvik_b_std", "rundvik_b_inlaid");
    rundvik_b.carpet_rail = "rundvik_b_carpet";
    rundvik_b.profiles = rundvik_profiles(true);
    rundvik_b.none_kind = 0;
    rundvik_b.fallback_choice = 2;
    rundvik_b.single_kind = 0;
    rundvik_b.load = step2_load::neighbours;
    rundvik_b.reset_kind = 5;
    rundvik_b.right_wall_hidden = true;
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

// The table is built once, on the first call, and stays unchanged afterwards, so references into
// it remain valid while the steps use them.
const std::vector<step2_member>& step2_members()
{
    static const std::vector<step2_member> rows = make_members();
    return rows;
}

// An unknown name throws instead of returning a default. The steps call this while they are
// constructed, so a name mistyped here or in the list of steps shows up as soon as that step is
// created.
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
    // Returned untouched when the end is not of kind 1 or when any link down to the floor rail is
    // missing; the callers then treat the end as having no neighbour.
    step2_neighbour n;
    if (end.kind != 1 || !end.door_system) {
        return n;
    }
    const inner_system* inner = end.door_system->get_inner_system();
    const frame* f = inner ? inner->get_frame() : nullptr;
    const floor_rail* rail = f ? f->get_floor_rail() : nullptr;
    if (!rail) {
        return n;
    }
    // Set before the kind is known: a neighbour without doors, or with a foreign profile, still
    // counts as present, hands over its rail and locks the choices.
    n.present = true;
    n.rail = rail->get_rail_type();
    const door_group* group = f->get_door_group();
    // The first door's side profile speaks for the whole neighbour; an empty group gives no door
    // and so the kind -1.
    const door* first = group && group->get_door_count() > 0 ? group->get_door(0) : nullptr;
    // A profile of another line brings no kind (D-1031).
    const int kind = first && info ? info->get_profile_kind(first->get_side_profile(false)) : -1;
    // Zero and negative results both mean no kind, and adopt_step2_neighbours then puts the
    // factory's kind in their place.
    if (kind > 0) {
        n.has_kind = true;
        n.kind = kind;
    }
    return n;
}

// Merges what both ends demand. With no neighbour, both sides fall back to the same factory kind
// and builder rail, so they agree and nothing is locked. With one, its values win without
// comparison: left kind 3 against factory kind 5 gives 3. With two, kind and rail are compared
// separately, so kinds 3 and 5 on equal rails make the result invalid but still adopt the rail.
step2_adoption adopt_step2_neighbours(const step2_neighbour& left, const step2_neighbour& right,
                                      int factory_kind, const std::string& builder_rail)
{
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
    // A neighbour without a kind is compared by the factory's kind: left 3, right none and factory
    // 5 is a conflict, not an adoption of 3.
    if (kind_of(left) == kind_of(right)) {
        a.sets_kind = true;
        a.kind = kind_of(left);
    } else {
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

// Raises a blende that is too small to close the gap above the doors. With max 2600, min 2300 and
// no neighbour, 300 are needed, so a blende of 100 becomes 300 and the frame height 2300. A
// neighbour frame of 2200 widens the gap to 400 and gives 400 and 2200. A neighbour height of 0
// means there is none, and one at or above min_height changes nothing.
step2_heights fit_step2_blende(int max_height, int min_height, int neighbour_frame_height, int blende,
                               int frame_height)
{
    int needed = max_height - min_height;
    if (neighbour_frame_height > 0 && neighbour_frame_height < min_height) {
        needed = max_height - neighbour_frame_height;
    }
    // Both comparisons are strict: a gap of exactly 200 never raises the blende, and a blende
    // equal to the gap is kept together with the frame height passed in.
    if (needed > 200 && blende < needed) {
        // The door frame is built at the height shown under the raised blende (D-1032).
        return {needed, max_height - needed, true};
    }
    return {blende, frame_height, false};
}

// ---- The step ----

measure_step2::measure_step2(const doors_info* info, const step2_member& member) : m_info(info), m_member(member)
{
}

// The delete has to happen in the body, while m_frame still exists, because the destroyed handler
// writes to it. Without a frame the delete does nothing.
measure_step2::~measure_step2()
{
    // The frame's handlers reach this step: it does not outlive it.
    delete m_frame;
}

// Called by get_frame on every request, so a frame that is shown again also gets its captions
// renewed.
void measure_step2::refresh_captions()
{
    if (m_frame) {
        m_frame->translate();
    }
}

// Builds the frame on the first request and returns the same one until it is deleted. The handlers
// are attached only at creation, so later requests do not connect them twice.
QWidget* measure_step2::get_frame()
{
    if (!m_frame) {
        // For neighbour-loading members a new frame starts a new verdict. load_neighbours and
        // validate only ever lower it, so it has to be raised here.
        if (m_member.load == step2_load::neighbours) {
            m_step_valid = true;
        }
        m_frame = new step2_frame(m_member, m_info ? m_info->get_display_name() : std::string());
        // A page that deletes the frame leaves the step without one.
        QObject::connect(m_frame, &QObject::destroyed, [this] { m_frame = nullptr; });
        m_frame->on_profile_kind_changed = [this](step2_frame& f, int kind) { profile_kind_changed(f, kind); };
        m_frame->on_floor_rail_changed = [this](step2_frame& f, const std::string& name) {
            floor_rail_changed(f, name);
        };
        m_frame->blende().on_change = [this](int blende, int frame_height) { blende_changed(blende, frame_height); };
        // End 0 is left and 1 is right, as in the builder's get_side. The index is captured by
        // value because the handler outlives the loop variable.
        for (int end = 0; end < 2; ++end) {
            m_frame->wall_attachment(end).on_change = [this, end](const wall_snap_params& point) {
                wall_attachment_changed(end, point);
            };
        }
    }
    refresh_captions();
    return m_frame;
}

// Unlike get_frame, this never creates anything and returns null before the first request and
// after the frame is gone.
QWidget* measure_step2::peek_frame()
{
    return m_frame;
}

// The frame is taken out of its page before it is deleted. m_frame needs no assignment here, since
// the destroyed handler clears it and the next get_frame builds a new one.
void measure_step2::free_frame()
{
    if (m_frame) {
        m_frame->setParent(nullptr);
        delete m_frame;
    }
}

// Without a frame or with an empty rail name the step is invalid for every member.
// Neighbour-loading members also need the verdict of load_neighbours, and a missing rail lowers
// that verdict for later calls too.
bool measure_step2::validate()
{
    const bool has_rail = m_frame && !m_frame->get_floor_rail().empty();
    if (m_member.load != step2_load::neighbours) {
        return has_rail;
    }
    if (!has_rail) {
        m_step_valid = false;
    }
    return m_step_valid;
}

// Hands over the builder first, then the rail, then the kind. The builder may be null here, in
// which case the single-track test is skipped and the ordinary rail is used.
void measure_step2::reset_to_defaults()
{
    system_builder2* b = get_builder();
    if (!m_frame) {
        return;
    }
    m_frame->set_builder(b);
    const char* rail = m_member.std_rail ? m_member.std_rail : m_member.fixed_rail;
    if (m_member.single_track_rail && b && b->get_parameter(0) == 1) {
        rail = m_member.single_track_rail;
    }
    m_frame->set_floor_rail(rail);
    if (m_member.reset_kind >= 0) {
        m_frame->set_profile_kind(m_member.reset_kind);
    }
}

// The check for frame and builder guards all the loaders below, which dereference both without
// testing them. The blende comes last in each branch, once rail and kind are set.
void measure_step2::load_from_system()
{
    if (!m_frame || !get_builder()) {
        return;
    }
    switch (m_member.load) {
    case step2_load::rail_first:
        load_rail_first();
        load_blende();
        break;
    case step2_load::frame_first:
        load_frame_first();
        load_blende();
        break;
    case step2_load::neighbours:
        load_neighbours();
        load_blende();
        break;
    }
}

namespace {

// Without a factory the kind is 0, which the loaders pass on to the frame like any other kind.
int factory_kind(const system_builder2& b)
{
    const door_factory* factory = b.get_factory();
    return factory ? factory->get_profile_kind() : 0;
}

// Asks less than find_step2_neighbour: a neighbouring system counts even if it has no inner
// system, frame or floor rail.
bool touches_system(const system_builder2& b)
{
    for (int end = 0; end < 2; ++end) {
        const wall_space_end side = b.get_side(end);
        if (side.kind == 1 && side.door_system) {
            return true;
        }
    }
    return false;
}

} // namespace

// The rail goes from the builder to the frame and is then read back, so the builder ends up with
// the name the frame reports. Dornik also passes through here from load_neighbours.
void measure_step2::load_rail_first()
{
    system_builder2& b = *get_builder();
    m_frame->set_builder(&b);
    m_frame->set_floor_rail(b.get_floor_rail_type());
    b.set_floor_rail_type(m_frame->get_floor_rail());
    b.set_flag(0, true);
    m_frame->set_profile_kind(factory_kind(b));
}

void measure_step2::load_frame_first()
{
    system_builder2& b = *get_builder();
    // A rail taken over from a neighbouring system stays (D-1030).
    const std::string entry_rail = b.get_floor_rail_type();
    // From here on the builder's rail may change, and the next line overwrites it with the
    // frame's, which is why entry_rail is read first.
    m_frame->set_builder(&b);
    b.set_floor_rail_type(m_frame->get_floor_rail());
    b.set_flag(0, true);
    m_frame->set_profile_kind(factory_kind(b));
    // Comes after the kind, because setting a kind may bring another rail. Beside a neighbouring
    // system the entry rail is restored; otherwise the builder's current rail is read only now.
    m_frame->set_floor_rail(touches_system(b) ? entry_rail : b.get_floor_rail_type());
}

// Takes kind and rail from the adjoining systems, then writes the frame's rail back to the
// builder. The entry rail is saved before load_rail_first can replace it, as it stands in for an
// end without a neighbour.
void measure_step2::load_neighbours()
{
    system_builder2& b = *get_builder();
    const std::string entry_rail = b.get_floor_rail_type();
    if (m_member.loads_rail_first_too) {
        load_rail_first();
    } else {
        m_frame->set_builder(&b);
        b.set_flag(0, true);
    }
    const step2_adoption a = adopt_step2_neighbours(find_step2_neighbour(b.get_side(0), m_info),
                                                    find_step2_neighbour(b.get_side(1), m_info),
                                                    factory_kind(b), entry_rail);
    if (a.sets_kind) {
        m_frame->set_profile_kind(a.kind);
    }
    if (a.sets_rail) {
        m_frame->set_floor_rail(a.rail);
    }
    // Only lowered here: a later agreement does not lift an earlier conflict, since the verdict
    // returns to true when get_frame builds a new frame.
    if (!a.valid) {
        m_step_valid = false;
    }
    // After a rail conflict nothing was adopted, so this stores the rail the frame already had.
    b.set_floor_rail_type(m_frame->get_floor_rail());
    m_frame->set_choices_locked(a.locked);
}

// Starts from the full gap when the builder needs a blende, for example 2600 - 2300 = 300, and
// from 0 otherwise.
void measure_step2::load_blende()
{
    const system_builder2& b = *get_builder();
    const int max = b.get_max_height();
    m_frame->blende().set_heights(max, b.needs_blende() ? max - b.get_min_height() : 0, true);
}

// The kind is stored in the factory, where the loaders read it again. Validity is announced even
// when there is no builder or factory to store it in.
void measure_step2::profile_kind_changed(step2_frame&, int kind)
{
    if (system_builder2* b = get_builder()) {
        if (door_factory* factory = b->get_factory()) {
            factory->set_profile_kind(kind);
        }
    }
    notify_validity();
}

// The name passed in is not used; the frame is asked for its rail, the same source validate and
// the loaders read.
void measure_step2::floor_rail_changed(step2_frame& frame, const std::string&)
{
    if (system_builder2* b = get_builder()) {
        b->set_floor_rail_type(frame.get_floor_rail());
    }
    notify_validity();
}

void measure_step2::blende_changed(int blende, int frame_height)
{
    system_builder2* b = get_builder();
    if (!b || !m_frame) {
        return;
    }
    const int max = b->get_max_height();
    // Stays 0 when the left end has no system, inner system or frame, and fit_step2_blende then
    // works with the minimum height alone.
    int neighbour_height = 0;
    const wall_space_end left = b->get_side(0);
    if (left.kind == 1 && left.door_system) {
        const inner_system* inner = left.door_system->get_inner_system();
        if (const zel::doors::frame* f = inner ? inner->get_frame() : nullptr) {
            neighbour_height = f->get_height();
        }
    }
    // The display is touched only when the blende was raised, but parameter 3 receives the frame
    // height in either case, so the builder matches what is shown.
    const step2_heights fitted = fit_step2_blende(max, b->get_min_height(), neighbour_height, blende, frame_height);
    if (fitted.raised) {
        m_frame->blende().set_heights(max, fitted.blende, false);
    }
    b->set_parameter(3, fitted.frame_height);
}

// Applies only to an end of kind 0, the wall; an end of kind 1 holds a neighbouring system, which
// a wall point must not replace. The end is written as a fresh value with just its kind and the
// point.
void measure_step2::wall_attachment_changed(int end, const wall_snap_params& point)
{
    system_builder2* b = get_builder();
    if (!b || b->get_side(end).kind != 0) {
        return;
    }
    wall_space_end side;
    side.kind = 0;
    side.wall = point;
    b->set_side(end, side);
}

// ---- The lines' steps ----

#define DOORS_SECOND_STEP(step, frame_name)                                                                 \
    step::step(const doors_info* info) : measure_step2(info, step2_member_of(frame_name)) {}

// Each line defines one constructor that looks up its row by frame name, so the string must equal
// the one in make_members exactly. The Dalent name does not follow the pattern of the others.
DOORS_SECOND_STEP(arlen_b_measure_step2, "TfrArlenBSystemStep2")
DOORS_SECOND_STEP(teskel_b_measure_step2, "TfrTeskelBSystemStep2")
DOORS_SECOND_STEP(ostrel_b_measure_step2, "TfrOstrelBSystemStep2")
DOORS_SECOND_STEP(ostrel_h_measure_step2, "TfrOstrelHSystemStep2")
DOORS_SECOND_STEP(lumo_b_measure_step2, "TfrLumoBSystemStep2")
DOORS_SECOND_STEP(lumoplus_b_measure_step2, "TfrLumoplusBSystemStep2")
DOORS_SECOND_STEP(lumoplus_h_measure_step2, "TfrLumoplusHSystemStep2")
DOORS_SECOND_STEP(tarvel_b_frameless_measure_step2, "TfrTarvelBFramelessSystemStep2")
DOORS_SECOND_STEP(tarvel_b_measure_step2, "TfrTarvelBSystemStep2")
DOORS_SECOND_STEP(tarvel_h_frameless_measure_step2, "TfrTarvelHFramelessSystemStep2")
DOORS_SECOND_STEP(tarvel_h_measure_step2, "TfrTarvelHSystemStep2")
DOORS_SECOND_STEP(vantor_b_measure_step2, "TfrVantorBSystemStep2")
DOORS_SECOND_STEP(vantor_h_measure_step2, "TfrVantorHSystemStep2")
DOORS_SECOND_STEP(selvi_b_measure_step2, "TfrSelviBSystemStep2")
DOORS_SECOND_STEP(caravo_b_measure_step2, "TfrCaravoBSystemStep2")
DOORS_SECOND_STEP(quellin_b_measure_step2, "TfrQuellinBSystemStep2")
DOORS_SECOND_STEP(quellin_h_measure_step2, "TfrQuellinHSystemStep2")
DOORS_SECOND_STEP(dalentstd_b_measure_step2, "TfrSystemStep2DalentstdB")
DOORS_SECOND_STEP(dornik_b_measure_step2, "TfrDornikBSystemStep2")
DOORS_SECOND_STEP(rundvik_b_measure_step2, "TfrRundvikBSystemStep2")
DOORS_SECOND_STEP(rundvik_h_measure_step2, "TfrRundvikHSystemStep2")

#undef DOORS_SECOND_STEP

} // namespace zel::doors
