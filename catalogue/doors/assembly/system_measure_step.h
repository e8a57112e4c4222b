// zel::doors::system_measure_step: the abstract base of the steps of the
// measuring wizard of a new door system. A step fills the system builder
// with what the user measures on its frame and tells the wizard whether its
// values are acceptable. A line descriptor lists the steps of its line (it
// does not own them). The sliding-door system assembly owns this class and
// its operation names.
#pragma once

#include <functional>

class QWidget;

namespace zel::doors {

class system_builder2;

class system_measure_step
{
public:
    system_measure_step(const system_measure_step&) = delete;
    system_measure_step& operator=(const system_measure_step&) = delete;

    // ---- Virtual operations, in slot order ----

    // Nothing in the base.
    virtual void refresh_captions();
    virtual void load_from_system();
    // True in the base.
    virtual bool validate();
    virtual void reset_to_defaults();
    virtual ~system_measure_step();
    // The step's frame of settings: made on the first call, the one made, destroyed.
    virtual QWidget* get_frame() = 0;
    virtual QWidget* peek_frame() = 0;
    virtual void free_frame() = 0;

    // ---- Non-virtual operations ----

    // Binds the step to the builder, then resets its values.
    void attach(system_builder2* builder);
    // Binds the step to the builder, loads, relabels and tells its validity.
    void attach_and_load(system_builder2* builder);
    system_builder2* get_builder() const;
    // Tells the wizard's callback whether validate holds; nothing without one.
    void notify_validity();
    // The wizard's handler of the step's validity (the step, valid).
    void set_on_validity_changed(std::function<void(system_measure_step&, bool)> handler);

protected:
    system_measure_step() = default;

private:
    system_builder2* m_builder = nullptr;
    std::function<void(system_measure_step&, bool)> m_on_validity_changed;
};

} // namespace zel::doors
