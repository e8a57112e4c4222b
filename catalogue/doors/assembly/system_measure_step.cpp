// The base of the measuring wizard's steps: the builder a step fills, the
// order in which the wizard binds and loads it, and the validity it reports.
#include "catalogue/doors/assembly/system_measure_step.h"

#include <utility>

namespace zel::doors {

void system_measure_step::refresh_captions() {}

void system_measure_step::load_from_system() {}

bool system_measure_step::validate()
{
    return true;
}

void system_measure_step::reset_to_defaults() {}

system_measure_step::~system_measure_step() = default;

void system_measure_step::attach(system_builder2* builder)
{
    m_builder = builder;
    reset_to_defaults();
}

void system_measure_step::attach_and_load(system_builder2* builder)
{
    m_builder = builder;
    load_from_system();
    refresh_captions();
    notify_validity();
}

system_builder2* system_measure_step::get_builder() const
{
    return m_builder;
}

void system_measure_step::notify_validity()
{
    if (m_on_validity_changed) {
        m_on_validity_changed(*this, validate());
    }
}

void system_measure_step::set_on_validity_changed(std::function<void(system_measure_step&, bool)> handler)
{
    m_on_validity_changed = std::move(handler);
}

} // namespace zel::doors
