// The second step of the measuring wizard: the step on its frame (asked
// through step2_page, made by the installed maker) and the lines' step
// classes.
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/assembly/measure_step2.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_measure_steps.h"

#include <utility>

namespace zel::doors {

// ---- The frame's maker ----

namespace {

step2_page_maker& page_maker()
{
    static step2_page_maker maker;
    return maker;
}

} // namespace

step2_page::~step2_page()
{
    if (on_gone) {
        on_gone();
    }
}

step2_page_maker set_step2_page_maker(step2_page_maker maker)
{
    return std::exchange(page_maker(), std::move(maker));
}

// ---- The step ----

measure_step2::measure_step2(const doors_info* info, const step2_member& member) : m_info(info), m_member(member)
{
}

measure_step2::~measure_step2()
{
    // The frame's handlers reach this step: it does not outlive it.
    delete m_frame;
}

void measure_step2::refresh_captions()
{
    if (m_frame) {
        m_frame->translate();
    }
}

QWidget* measure_step2::get_frame()
{
    if (!m_frame) {
        const step2_page_maker& maker = page_maker();
        if (!maker) {
            return nullptr;
        }
        if (m_member.load == step2_load::neighbours) {
            m_step_valid = true;
        }
        m_frame = maker(m_member, m_info ? m_info->get_display_name() : std::string());
        if (!m_frame) {
            return nullptr;
        }
        // A page that deletes the frame leaves the step without one.
        m_frame->on_gone = [this] { m_frame = nullptr; };
        m_frame->on_profile_kind_changed = [this](step2_page& f, int kind) { profile_kind_changed(f, kind); };
        m_frame->on_floor_rail_changed = [this](step2_page& f, const std::string& name) {
            floor_rail_changed(f, name);
        };
        m_frame->on_blende_changed = [this](int blende, int frame_height) { blende_changed(blende, frame_height); };
        m_frame->on_wall_attachment_changed = [this](int end, const wall_snap_params& point) {
            wall_attachment_changed(end, point);
        };
    }
    refresh_captions();
    return m_frame->widget();
}

QWidget* measure_step2::peek_frame()
{
    return m_frame ? m_frame->widget() : nullptr;
}

void measure_step2::free_frame()
{
    // Its own page lets it go when it is deleted.
    delete m_frame;
}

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

int factory_kind(const system_builder2& b)
{
    const door_factory* factory = b.get_factory();
    return factory ? factory->get_profile_kind() : 0;
}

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
    m_frame->set_builder(&b);
    b.set_floor_rail_type(m_frame->get_floor_rail());
    b.set_flag(0, true);
    m_frame->set_profile_kind(factory_kind(b));
    m_frame->set_floor_rail(touches_system(b) ? entry_rail : b.get_floor_rail_type());
}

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
    if (!a.valid) {
        m_step_valid = false;
    }
    b.set_floor_rail_type(m_frame->get_floor_rail());
    m_frame->set_choices_locked(a.locked);
}

void measure_step2::load_blende()
{
    const system_builder2& b = *get_builder();
    const int max = b.get_max_height();
    m_frame->set_blende_heights(max, b.needs_blende() ? max - b.get_min_height() : 0, true);
}

void measure_step2::profile_kind_changed(step2_page&, int kind)
{
    if (system_builder2* b = get_builder()) {
        if (door_factory* factory = b->get_factory()) {
            factory->set_profile_kind(kind);
        }
    }
    notify_validity();
}

void measure_step2::floor_rail_changed(step2_page& frame, const std::string&)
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
    int neighbour_height = 0;
    const wall_space_end left = b->get_side(0);
    if (left.kind == 1 && left.door_system) {
        const inner_system* inner = left.door_system->get_inner_system();
        if (const zel::doors::frame* f = inner ? inner->get_frame() : nullptr) {
            neighbour_height = f->get_height();
        }
    }
    const step2_heights fitted = fit_step2_blende(max, b->get_min_height(), neighbour_height, blende, frame_height);
    if (fitted.raised) {
        m_frame->set_blende_heights(max, fitted.blende, false);
    }
    b->set_parameter(3, fitted.frame_height);
}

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
