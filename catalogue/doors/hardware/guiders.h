// The guider profile under a sloped door: a horizontal bar at the height of
// the door's low side, along the door and one door width beyond it, with two
// guide rods back to the cabinet interior behind the doors and two signal
// lines in the front view; and the builder that decides for every door of a
// frame whether it needs one and reuses, places and deletes them. The
// sliding-door hardware owns these classes and their operation names.
// Defined in catalogue/doors/hardware/guiders.cpp; update_guiders in
// catalogue/doors/hardware/guider_builder.cpp (an archive member of its own: the
// door model's tests link a double in its place).
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/line.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <vector>

namespace zel::doors {

class door;
class frame;

// The guider's size until the builder gives it its width: (25000, 350, 250).
extern const vector3<int> guider_default_size;

class guider_profile : public quorvane_object
{
public:
    // On the fronts layer, id "guider_profile", of the default size, in the
    // default colour of "qrv_guider_profile" (none when the catalogue has none).
    explicit guider_profile(translation_repository* repository);
    guider_profile(const guider_profile& other) = default;
    ~guider_profile() override;

    // ---- Overrides of quorvane_object's operations, in slot order ----

    // The bar red, the signal lines red.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // Always the default colour of its type identifier; refused when the
    // catalogue has none.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    // Bar and first rod (2), the second rod when shown (2), the signal lines (36).
    void do_publish(unsigned flags) override;
    // The rods 50 mm inside the door's edges, the signal lines at the ceiling
    // rail's face; nothing more without a door as parent.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Reaches back to the front of the first walled interior behind the
    // door that faces its way and lies 1400 to 3170 behind the system's
    // front; without one a default depth and "ERR_GUIDER_NO_INTERIOR".
    void calc_env_dependencies() override;
    // The collection code of its line's descriptor; empty without one.
    std::string get_qtx_article_code() const override;

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // Whether the second rod shows (the door does not reach into the ceiling rail).
    virtual bool has_second_rail() const;

    const primitives::box& get_body() const { return m_body; }
    const primitives::path_extrusion& get_rail(int index) const { return index == 0 ? m_rail_g1 : m_rail_g2; }
    const primitives::line& get_signal_line(int index) const { return m_signal_lines[index == 0 ? 0 : 1]; }

private:
    void paint();

    primitives::box m_body;
    primitives::path_extrusion m_rail_g1;
    primitives::path_extrusion m_rail_g2;
    primitives::line m_signal_lines[2];
    bool m_has_second_rail = false;
};

// Made on the stack, asked once with update_guiders, then destroyed.
class guider_builder
{
public:
    explicit guider_builder(translation_repository* repository) : m_repository(repository) {}
    guider_builder(const guider_builder&) = delete;
    guider_builder& operator=(const guider_builder&) = delete;

    // The guiders of the doors of the object's door group (a frame or a door
    // group): the guiders found are handed out again in the order found,
    // new ones made when more doors need one, the rest deleted.
    void update_guiders(object* o);
    // The same for a frame.
    void rebuild(frame* f);

    // The pool entry at the counter, or a new guider when the pool is used up.
    guider_profile* next_guider();
    // Takes every pooled guider from its parent; the counter to 0.
    void detach_guiders();
    void build_guiders(frame* f);
    // A sloped door's guider where its slope asks for one; none on a door
    // without the side profile of that slope, or in a frame without floor or
    // ceiling rail (D-897).
    void build_guider_for_door(frame* f, door* d);
    // Deletes the pooled guiders from the counter on.
    void discard_unreused();

private:
    int m_counter = 0;
    std::vector<guider_profile*> m_pool;
    translation_repository* m_repository;
};

// The guider's article code for the order documents: the master code
// "qrv_fake_guider_profile_guider" for the guider, empty without it.
std::string guider_article_code(const guider_profile& guider);

} // namespace zel::doors
