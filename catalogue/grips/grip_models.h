// The grip models: each class fixes its type identifier, name key, default
// size, colour keys, flags and placement constants through one row of the
// model table (grip_model_data); grip_model does the rest for all of them.
// A model is drawn as a box of its size on the front (the recessed grip
// sunk into it); the push-to-open fitting is marked with a white plate and
// the customer's own grip shows nothing.
#pragma once

#include "catalogue/grips/interior_grip.h"
#include "graphics/primitives/box.h"

#include <string>
#include <utility>
#include <vector>

namespace zel {

// How a model answers set_handle_orientation.
enum class grip_orientation_rule
{
    exchange,   // interior_grip's: a changed orientation exchanges width and height
    fixed_size, // the default size, turned for orientation 1
    store_only, // round grips: only the orientation is kept
};

// Where a model touches the front, from its width w at construction.
enum class grip_fixing
{
    none,
    whole_width, // (0, w)
    legs,        // (0, a), (w - a, w)
    stretch,     // (a, b)
};

struct grip_model_data
{
    const char* type_id;
    const char* name_key;
    vector3<int> size;
    const char* allowed_colors_key; // "" none
    const char* default_color_key;  // "" none
    bool stays_on_parent;
    bool color_in_name;
    bool door_only;
    grip_orientation_rule orientation;
    grip_fixing fixing;
    int fixing_a;
    int fixing_b;
    int edge_distance;
    int height_above_base;
    int side_distance;
    bool model_flag;
    bool never_blocked;
    bool shown;
    // A design of version 1.25.3.0 or older with a colour outside the group
    // takes "DEFAULT_PROFILE_COLOR".
    bool color_upgrade;
};

class grip_model : public interior_grip
{
public:
    grip_model(translation_repository* repository, const grip_model_data& data);
    grip_model(const grip_model& other);

    const grip_model_data& get_model_data() const { return *m_data; }

    std::string class_id() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void on_xml_read(const version& application, const version& collection) override;
    void set_handle_orientation(int orientation) override;
    int get_min_edge_distance() const override;
    int get_height_above_base() const override;
    int get_side_distance() const override;
    void check_blocked() override;
    // A model property that nothing asks yet.
    virtual bool model_flag() const;

    const primitives::box& get_body() const { return m_body; }

private:
    const grip_model_data* m_data;
    primitives::box m_body;
};

// The clone and visitor entry of one model class.
template <class Self> class grip_model_of : public grip_model
{
public:
    using grip_model::grip_model;
    object* do_clone() const override { return new Self(static_cast<const Self&>(*this)); }
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Self, grip_model>(static_cast<Self&>(*this), v, go_up);
    }
};

// The rows of the model table, one per class of the same name.
namespace grip_rows {
extern const grip_model_data grip_internal, grip_knob, grip_d_160, grip_d_320, grip_d_1104, grip_zubor,
    grip_custom, grip_hollin_knob, grip_hollin_dhandle, grip_hollin_tap, grip_square_narrow, grip_square_wide,
    grip_krellin, grip_leather, grip_soft, grip_fendro, grip_pull, grip_asmira, grip_dumarel,
    grip_krellin_handle_240, grip_krellin_handle_1040, grip_munsel_handle_250, grip_munsel_handle_500,
    grip_munsel_handle_1150, grip_d_wood, grip_knob_wood;
// Every row, in the order above.
const std::vector<const grip_model_data*>& all();
} // namespace grip_rows

#define ZEL_GRIP_MODEL(name)                                                                                 \
    class name : public grip_model_of<name>                                                                  \
    {                                                                                                        \
    public:                                                                                                  \
        explicit name(translation_repository* repository) : grip_model_of(repository, grip_rows::name) {}    \
    };

ZEL_GRIP_MODEL(grip_internal)
ZEL_GRIP_MODEL(grip_knob)
ZEL_GRIP_MODEL(grip_d_160)
ZEL_GRIP_MODEL(grip_d_320)
ZEL_GRIP_MODEL(grip_d_1104)
ZEL_GRIP_MODEL(grip_zubor)
ZEL_GRIP_MODEL(grip_custom)
ZEL_GRIP_MODEL(grip_hollin_knob)
ZEL_GRIP_MODEL(grip_hollin_dhandle)
ZEL_GRIP_MODEL(grip_hollin_tap)
ZEL_GRIP_MODEL(grip_square_narrow)
ZEL_GRIP_MODEL(grip_square_wide)
ZEL_GRIP_MODEL(grip_krellin)
ZEL_GRIP_MODEL(grip_leather)
ZEL_GRIP_MODEL(grip_soft)
ZEL_GRIP_MODEL(grip_fendro)
ZEL_GRIP_MODEL(grip_pull)
ZEL_GRIP_MODEL(grip_asmira)
ZEL_GRIP_MODEL(grip_dumarel)
ZEL_GRIP_MODEL(grip_krellin_handle_240)
ZEL_GRIP_MODEL(grip_krellin_handle_1040)
ZEL_GRIP_MODEL(grip_munsel_handle_250)
ZEL_GRIP_MODEL(grip_munsel_handle_500)
ZEL_GRIP_MODEL(grip_munsel_handle_1150)
ZEL_GRIP_MODEL(grip_d_wood)
ZEL_GRIP_MODEL(grip_knob_wood)

#undef ZEL_GRIP_MODEL

} // namespace zel
