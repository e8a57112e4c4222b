// The grip models: each class fixes its type identifier, name key, default
// size, colour keys, flags and placement constants through one row of the
// model table (grip_model_data); grip_model does the rest for all of them.
// A row also names the model's shape (meshes, extrusions, boxes and
// cylinders built once from the default size) and the rule by which the
// shape is turned and moved with the grip's orientation and its place on the
// front.
#pragma once

#include "catalogue/grips/interior_grip.h"
#include "graphics/primitives/basic_object.h"

#include <memory>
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

// The primitives a model is built of (grip_shapes.cpp builds them).
enum class grip_shape
{
    nothing,         // no primitive
    recessed,        // the mesh "AN_GRIP_INTERNAL"
    knob,            // cylinder and plate
    d_handle,        // square section along a D path
    d_handle_long,   // the D path and a middle support
    push_to_open,    // white plate and an arrow
    hollin,          // a mesh and a plate
    square_profile,  // the square profile along the width
    box,             // a box of the default size
    leather,         // strap and stud
    soft,            // chamfered head on a stem
    mesh,            // a registered mesh, its styles as the mesh has them
    mesh_grey,       // a registered mesh, each style grip grey with a black pen
    pull,            // one cylinder
    asmira,          // profile on two legs
    dumarel,         // a mesh of 16 vertices written by the model
    halvo_deluxe,    // a mesh and a plate, neither shown
    hook_3160,       // hook profile along the width
    inlaying_3187,   // plate with a rim around it
    arch_3188,       // arch profile along the width
    krellin_handle,  // chamfered bar with a hump
    knob_wood,       // stem and head
};

// How recalc_primitives turns and moves the shape.
enum class grip_turn
{
    none,
    d_handle,        // vertical: 90 or 270 by the side; horizontal: 0 or 180 by the half
    recessed,        // as d_handle, with the force flags when horizontal
    d_handle_long,   // as d_handle, the middle support centred
    square,          // vertical as d_handle; horizontal always unturned
    push_to_open,    // the arrow points to the nearer side edge
    centre_model,    // centred on the unturned size
    centre_current,  // centred on the current size
    tap,             // centred across the height
    asmira,          // the profile turned by the side, the legs upright
    quarter_90,      // vertical: 90 at (w, 0, 0)
    quarter_270,     // vertical: 270 at (0, h, 0)
    inlaying,        // as d_handle, the rim 10 above the plate
};

// How a new colour reaches the named styles of the model's mesh.
enum class grip_style_colouring
{
    none,
    styles_after,    // the mesh, then each style
    styles_before,   // each style, then the mesh
};

// One primitive of a model with what the model does with it.
struct grip_part
{
    std::unique_ptr<primitives::basic_object> primitive;
    unsigned category = 0; // add_primitive's category; 0: not shown
    bool recoloured = false;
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
    // A design of version 1.25.3.0 or older with a colour outside the group
    // takes "DEFAULT_PROFILE_COLOR".
    bool color_upgrade;
    grip_shape shape;
    grip_turn turn;
    const char* mesh_id; // "" none
    grip_style_colouring style_colouring;
    // A fixed colour instead of a default-colour key ("" none).
    const char* fixed_color_id;
};

class grip_model : public interior_grip
{
public:
    grip_model(translation_repository* repository, const grip_model_data& data);
    grip_model(const grip_model& other);
    grip_model& operator=(const grip_model&) = delete;
    ~grip_model() override;

    const grip_model_data& get_model_data() const { return *m_data; }

    std::string class_id() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The shape follows the grip's place on its front and the force flags.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    void on_set_parent(object* old_parent, object* new_parent) override;
    void on_set_flag(const std::string& name, bool removed) override;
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

    // The first primitive (the one the colour shows on), or an empty box
    // for a model without primitives.
    const primitives::basic_object& get_body() const;
    const std::vector<grip_part>& get_parts() const { return m_parts; }

private:
    // The size a fixed-size model keeps at orientation 0 (the recessed
    // grip's is its mesh's bounding box).
    vector3<int> get_default_size() const;
    void colour_parts(const refcount_ptr<object_color>& color);

    const grip_model_data* m_data;
    std::vector<grip_part> m_parts;
};

// Builds the primitives of a shape from the default size, each with the grip
// grey brush (a push-to-open plate white).
std::vector<grip_part> build_grip_parts(const grip_model_data& data, const vector3<int>& size);
// Turns and moves the primitives by the rule, from the grip's current size,
// orientation and place on its parent (rules that need a parent do nothing
// without a sized one).
void turn_grip_parts(std::vector<grip_part>& parts, const grip_model_data& data, const interior_grip& grip);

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
    grip_none, grip_custom, grip_hollin_knob, grip_hollin_dhandle, grip_hollin_tap, grip_square_narrow,
    grip_square_wide, grip_krellin, grip_leather, grip_soft, grip_fendro, grip_pull, grip_asmira, grip_dumarel,
    grip_halvo_deluxe, grip_3157, grip_3158, grip_3159, grip_3160, grip_3187_inlaying, grip_3188_arch,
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
ZEL_GRIP_MODEL(grip_none)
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
ZEL_GRIP_MODEL(grip_halvo_deluxe)
ZEL_GRIP_MODEL(grip_3157)
ZEL_GRIP_MODEL(grip_3158)
ZEL_GRIP_MODEL(grip_3159)
ZEL_GRIP_MODEL(grip_3160)
ZEL_GRIP_MODEL(grip_3187_inlaying)
ZEL_GRIP_MODEL(grip_3188_arch)
ZEL_GRIP_MODEL(grip_krellin_handle_240)
ZEL_GRIP_MODEL(grip_krellin_handle_1040)
ZEL_GRIP_MODEL(grip_munsel_handle_250)
ZEL_GRIP_MODEL(grip_munsel_handle_500)
ZEL_GRIP_MODEL(grip_munsel_handle_1150)
ZEL_GRIP_MODEL(grip_d_wood)
ZEL_GRIP_MODEL(grip_knob_wood)

#undef ZEL_GRIP_MODEL

// A new grip of the model with that type identifier (qrv_grip_...), or null
// for another identifier; the caller owns it.
grip_model* new_grip_model(const std::string& type_id, translation_repository* repository);

// A front's default grip: a recessed grip when `recessed`, else a knob, made
// with the owner's repository and added to it with handle orientation 0.
interior_grip* add_default_grip(object& owner, translation_repository* repository, bool recessed);

// A grip dropped onto a front: it and as many clones of it as needed take the
// places of the present grips one for one (those are marked for deletion);
// with none present it is simply added. Every new grip becomes a child of the
// owner marked "FLAG_NO_DRAG".
void replace_present_grips(object& owner, interior_grip* dropped, const std::vector<interior_grip*>& present);

} // namespace zel
