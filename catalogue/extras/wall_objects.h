// The wall-mounted objects: the wall panel base with its grain direction and
// board formats, the standard wall panel with its side panels, and, as far as
// the article rules read them, the add-on wall panel, the wall shelf, the
// wall spot and the audio set.
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/part_base/fourway_sloped_box.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/shapes/undercarriages.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/custom.h"
#include "graphics/primitives/extruded_polygon.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zel {

class object_space;
class wall_panel_std;

// The colour key and group of the wall objects, looked up at each use.
inline constexpr char DEFAULT_WALL_COLOR_KEY[] = "DEFAULT_WALL";
inline constexpr char ALLOWED_WALL_COLORS_GROUP[] = "ALLOWED_COLORS_WALL";

// The catalogue's default colour of "DEFAULT_WALL" (null without one).
refcount_ptr<object_color> get_default_wall_color();
// Whether the colour belongs to "ALLOWED_COLORS_WALL"; false for a null
// colour or without that group.
bool is_allowed_wall_color(const refcount_ptr<object_color>& color);
// In a design and outside its room: error state 2, "ERR_NOT_IN_ROOM".
void mark_if_not_in_room(sized_object& o);
// Whether two rotations (degrees) point the same way, within 0.1 degree and
// modulo 360.
bool same_wall_rotation(double a, double b);

// The base of the wall-mounted objects: the decor grain ("rotated"), the
// board formats the object is cut from (pairs of the greatest length along
// and across the grain; empty unless a panel class fills them), the wall or
// wall obstacle a point lies in front of, and a camera straight at the wall.
// Local frame: x along the wall, y up, z out of the wall.
class base_wall_panel_object : public interior_object
{
public:
    // Follows the wall policy.
    explicit base_wall_panel_object(translation_repository* repository);
    base_wall_panel_object(const base_wall_panel_object& other);
    ~base_wall_panel_object() override;

    // ---- Virtual operations after interior_object's, in slot order ----

    // The wall or wall obstacle (same rotation) whose face the world point lies
    // in front of, the nearest one; null when none or without a space.
    virtual object* find_placement_reference(object_space* space, const vector3<int>& point,
                                             double rotation) const;
    // The distance kept free below a wall slope on the side (2 the top); 0 here.
    virtual int get_clearance(int side) const;
    // Whether a board format holds the size with the grain vertical (rotated:
    // horizontal); the depth is not looked at.
    virtual bool fits_unrotated(const vector3<int>& size) const;
    virtual bool fits_rotated(const vector3<int>& size) const;
    // Takes the grain direction when the present size fits it; a refused
    // switch changes nothing. The material is applied again in every case.
    virtual void set_rotated(bool rotated);
    // Whether the decor grain runs horizontally.
    virtual bool is_rotated() const;
    // The depth, from the wall, of the face other wall objects hang on.
    virtual int get_mount_depth() const;
    // The objects that hang on this one and go with it: hung_objects_in of its space.
    virtual std::vector<sized_object*> get_hung_objects() const;
    // The size clamped to the nearest board format (signs kept); unchanged
    // when some format holds it or no format is listed.
    virtual vector3<int> fit_to_size_limits(const vector3<int>& size) const;
    // Applies colour and grain to the shapes again; nothing here.
    virtual void refresh_material();

    // ---- Overrides ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    bool is_toplevel_objecttype() const override;
    vector3<double> get_default_campos_local(int view_position) const override;
    vector3<double> get_default_camorientpos_local(int view_position) const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Leaving its design (not while the design clears), it marks what hangs on it there.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    const std::vector<std::pair<int, int>>& get_size_limits() const { return m_size_limits; }

protected:
    void set_size_limits(std::vector<std::pair<int, int>> limits) { m_size_limits = std::move(limits); }
    // Whether a board format holds the size's width and height with the grain
    // horizontal (rotated) or vertical.
    bool limits_hold(const vector3<int>& size, bool rotated) const;
    // Marks the hung objects for deletion (those not marked already); nothing
    // without a space or while the space is being cleared.
    void mark_hung_objects_for_delete() const;
    // The objects of the space that hang on this one (it need not be in the
    // space); none here.
    virtual std::vector<sized_object*> hung_objects_in(const object_space* space) const;
    // The shelves, drawers, spots and (with_addons) add-on panels of the
    // rotation that the object's box, 1 mm deeper, meets in the space.
    std::vector<sized_object*> objects_hanging_in(const object_space* space, bool with_addons) const;

private:
    bool m_rotated = false;
    std::vector<std::pair<int, int>> m_size_limits;
};

// "Material orientation: horizontal / vertical" of the object, translated.
std::string wall_material_orientation_text(const base_wall_panel_object& o);
// The frontmost standard or add-on panel of the rotation that the world
// point lies on (on its mount face, or anywhere in front of the wall when
// exact_depth is off); null when none or without a space.
base_wall_panel_object* find_wall_panel_at(const object_space* space, const vector3<int>& point, double rotation,
                                           bool exact_depth);
// The standard wall panels of the space.
std::vector<wall_panel_std*> list_wall_panels(const object_space* space);

// A search for the wall panel under a point (find_wall_panel_at or an
// object's own find_wall_panel).
using wall_panel_finder =
    std::function<base_wall_panel_object*(const object_space*, const vector3<int>&, double, bool)>;
// The first placing steps of an object hung on a wall panel's front: the
// position to whole millimetres (y at least 0), unless placed precisely cut
// to whole centimetres and snapped with a quarter of the attraction
// distance; the panel under it (exact depth when placed precisely), and on
// it the position on its mount face with x held to its width. Null (the
// position snapped only) without a panel or without a space of p.
base_wall_panel_object* hang_on_wall_panel(const sized_object& p, vector3<int>& position,
                                           const wall_panel_finder& find);
// Whether p's footprint corners at the position (its depth, and its width
// when with_width) stand in the room or on one of its walls.
bool footprint_in_room(const sized_object& p, const vector3<int>& position, bool with_width);

// The standard wall panel: two 22 mm decor boards on a wall or wall
// obstacle, with side panels (38 mm wide, 322 mm deep) at the edges where
// the option is on and no neighbour panel or other object stands. Objects
// hang on its front board (mount depth 44 mm).
class wall_panel_std : public base_wall_panel_object
{
public:
    static constexpr int flat_depth = 440;
    static constexpr int sides_depth = 3220;
    static constexpr int side_width = 380;
    static constexpr int board_thickness = 220;

    explicit wall_panel_std(translation_repository* repository);
    wall_panel_std(const wall_panel_std& other);
    // Marks the hung objects for deletion.
    ~wall_panel_std() override;

    // Visits as a standard wall panel when the visitor handles that class.
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_panel_std, base_wall_panel_object>(*this, v, go_up);
    }

    // Whether a side panel is present on side 0 (left) or 1 (right); false for any other side.
    virtual bool has_side_panel(int side) const;

    bool has_sides() const { return m_sides; }
    // Stores the option and decides the side panels again.
    void set_sides(bool sides);
    // Decides the side panels from the neighbourhood, then the depth.
    void update_side_panels();
    // Depth 3220 with a side panel present, else 440.
    void update_depth();
    // Whether the heights of the panel of that position and size line up
    // with every panel it shares a vertical edge with.
    static bool joint_heights_agree(const sized_object* placed, const vector3<int>& position,
                                    const vector3<int>& size);

    int get_clearance(int side) const override;
    int get_mount_depth() const override;
    void refresh_material() override;

    bool adapt_position(vector3<int>& position, int step) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    std::string get_extra_text() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    std::vector<vector3<int>> get_local_magnetize_points() const override;
    collision_box get_bounding_collision_box() const override;
    std::vector<collision_box> get_collision_boxes() const override;
    std::string get_qtx_group_code() const override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    const primitives::fourway_sloped_box& get_front_board() const { return m_front_board; }
    const primitives::fourway_sloped_box& get_back_board() const { return m_back_board; }

private:
    bool adapt_panel_size(sized_object* placed, vector3<int>& size);
    // The add-on panels, shelves, drawers and spots on it.
    std::vector<sized_object*> hung_objects_in(const object_space* space) const override;

    bool m_left_side = false;
    bool m_right_side = false;
    bool m_sides = false;
    primitives::fourway_sloped_box m_back_board;
    primitives::fourway_sloped_box m_front_board;
    primitives::box m_left_side_box;
    primitives::box m_right_side_box;
    primitives::box m_outline_box;
};

// The add-on wall panel: a 12 mm melamine board hung on the front faces of
// standard wall panels. It lies wholly on them, pulls an overhang of up to
// 10 mm back to their edges and reaches 10 mm beyond a free outer edge it
// ends on; shelves, drawers and spots may hang on it.
class wall_addon_panel : public base_wall_panel_object
{
public:
    static constexpr int thickness = 120;
    // The overhang pulled back, and the reach beyond a free edge.
    static constexpr int edge_tolerance = 100;

    explicit wall_addon_panel(translation_repository* repository);
    wall_addon_panel(const wall_addon_panel& other);
    // Marks the hung objects for deletion.
    ~wall_addon_panel() override;

    // It lies wholly on standard wall panels.
    std::string place_refusal_hint() const override;

    // ---- Virtual operation after base_wall_panel_object's ----

    // The standard panel of the rotation in front of which the world point
    // lies, the nearest; null when none or without a space.
    virtual wall_panel_std* find_panel(const object_space* space, const vector3<int>& point, double rotation) const;

    // Fits the box of p (offset and size in p's frame, changed in place) to
    // the edges of the standard panels it lies on: an overhang of up to
    // 10 mm is pulled back.
    void trim_to_panel_edges(const sized_object* p, vector3<int>& offset, vector3<int>& size) const;
    // Takes each edge that ends exactly on a free outer edge of a standard
    // panel 10 mm beyond it (the strip free, in the room, no panel across).
    void extend_over_free_edges(const sized_object* p, vector3<int>& offset, vector3<int>& size) const;

    bool fits_unrotated(const vector3<int>& size) const override;
    bool fits_rotated(const vector3<int>& size) const override;
    void refresh_material() override;

    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_addon_panel, base_wall_panel_object>(*this, v, go_up);
    }
    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    std::string get_extra_text() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    int get_width_type() const override;
    int get_height_type() const override;
    std::string get_qtx_group_code() const override;

    const primitives::fourway_sloped_box& get_board() const { return m_board; }

private:
    bool adapt_addon_size(sized_object* p, vector3<int>& size);
    // Moves p by the offset (its own frame) without asking its position rules.
    void move_passively(sized_object* p, const vector3<int>& offset);
    // The shelves, drawers and spots on it.
    std::vector<sized_object*> hung_objects_in(const object_space* space) const override;
    // The standard panels of p's space turned like this panel, with their
    // origin and far corner in p's frame.
    struct panel_corners
    {
        wall_panel_std* panel;
        vector3<int> a, b;
    };
    std::vector<panel_corners> panels_around(const sized_object* p) const;

    primitives::fourway_sloped_box m_board;
    // Guards the fitting of calc_env_dependencies against re-entry.
    bool m_fitting = false;
};

// The wall shelf: a 38 mm board on the front of a standard or add-on wall
// panel, or straight on a wall or wall obstacle (named by wall_id), with an
// upright side board at either end or both; 400 to 2780 mm wide.
class wall_shelf : public base_wall_panel_object
{
public:
    static constexpr int side_width = 380;
    static constexpr int min_width = 4000;
    static constexpr int max_width = 27800;

    explicit wall_shelf(translation_repository* repository);
    wall_shelf(const wall_shelf& other);
    ~wall_shelf() override;

    // ---- Virtual operation after base_wall_panel_object's ----

    // find_wall_panel_at.
    virtual base_wall_panel_object* find_wall_panel(const object_space* space, const vector3<int>& point,
                                                    double rotation, bool exact_depth) const;

    // Whether the shelf has its side 0 (left) or 1 (right); false for any other side.
    virtual bool has_side(int side) const;
    // Side 0 or 1 on or off (another index changes nothing), then the height.
    void set_side(int side, bool on);
    // 1500 high with a side, else 380.
    void update_height();
    const std::string& get_wall_id() const { return m_wall_id; }

    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_shelf, base_wall_panel_object>(*this, v, go_up);
    }
    bool adapt_position(vector3<int>& position, int step) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::vector<collision_box> get_collision_boxes() const override;
    std::string get_qtx_group_code() const override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    const primitives::box& get_shelf_board() const { return m_shelf_board; }

private:
    int board_thickness() const;
    int shelf_height() const;
    bool adapt_shelf_size(sized_object* p, vector3<int>& size);
    bool adapt_size_on_wall(sized_object* p, vector3<int>& size);
    bool place_on_wall(sized_object* p, vector3<int>& position);
    // The wall of the room, else the object of the space, that wall_id names.
    object* carrying_wall(const object_space& space) const;

    bool m_side_left = false;
    bool m_side_right = false;
    std::string m_wall_id;
    // The carrying wall of a read design was looked for.
    bool m_wall_checked = true;
    bool m_height_only = false;
    primitives::box m_shelf_board;
    primitives::box m_left_side_board;
    primitives::box m_right_side_board;
};

// The wall spot: a light of fixed size (45 x 45 x 110 mm) with its model,
// clicked onto the front of a standard or add-on wall panel, at least 30 mm
// below any wall shelf above it.
class wall_spot : public base_wall_panel_object
{
public:
    static inline const vector3<int> spot_size{450, 450, 1100};

    explicit wall_spot(translation_repository* repository);
    wall_spot(const wall_spot& other);
    ~wall_spot() override;

    // It hangs on a panel's front, below the shelves.
    std::string place_refusal_hint() const override;

    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_spot, base_wall_panel_object>(*this, v, go_up);
    }
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    std::string get_qtx_group_code() const override;

private:
    void place_mesh();

    primitives::custom m_mesh;
};

// Whether a wall shelf of that origin and size (in the frame of placed) sits
// with its bottom from a spot's base up to 30 mm above its top where the two
// overlap in plan.
bool shelf_meets_spot(const object_space& space, const sized_object& placed, const vector3<int>& size);

// A loudspeaker in a floating wall drawer; always one of a pair that names
// both its sets (itself included) in connected_system. Deleting one set
// deletes the other.
class wall_audioset : public interior_object
{
public:
    static constexpr int unit_width = 5220;

    explicit wall_audioset(translation_repository* repository);
    // A copy names no pair: the pair is the original's.
    wall_audioset(const wall_audioset& other);
    // Marks the other set of the pair for deletion.
    ~wall_audioset() override;

    // ---- Virtual operation after interior_object's ----

    // "ODN_AUDIOSET", then " (Docking Station)" or " (Bluetooth)".
    virtual std::string get_variant_name() const;

    // Kind 1: a pair of sets of the variant (the first listed, with the
    // docking station), each naming both; any other kind: none. The caller
    // owns them.
    static std::vector<sized_object*> create_audio_sets(int kind, int variant, translation_repository* repository);

    // 1 docking station, 2 Bluetooth.
    virtual int get_variant() const;
    void set_variant(int variant) { m_variant = variant; }
    bool has_docking_station() const { return m_docking_station; }
    void set_docking_station(bool docking) { m_docking_station = docking; }
    int get_partner_side() const { return m_partner_side; }
    void set_partner_side(int side);
    const std::vector<std::string>& get_connected_systems() const { return m_connected; }
    void set_connected_systems(std::vector<std::string> ids) { m_connected = std::move(ids); }

    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_audioset, interior_object>(*this, v, go_up);
    }
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    int get_width_type() const override;
    int get_height_type() const override;
    // The partner's side, then the free space: the set's own box less its
    // back 10 mm, widened by 100 mm on the partner's side, which no object
    // but its drawer and what stands in it may meet (error 1,
    // "ERR_AUDIOSET_INSUFFICIENT_FREE_SPACE").
    void calc_env_dependencies() override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

private:
    // Marks the other sets of the pair in the space (not while it clears).
    void mark_partners(object_space* space) const;

    std::vector<std::string> m_connected;
    int m_partner_side = 0;
    bool m_docking_station = false;
    int m_variant = 1;
    bool m_pair_checked = true;
    primitives::box m_front_plate;
    primitives::box m_connector_strip;
    primitives::extruded_polygon m_side_disc;
};

// The wall plateau: a 38 mm board on 20 mm legs standing on the floor,
// against a wall panel or free; 400 to 2780 mm wide.
class wall_plateau : public base_wall_panel_object
{
public:
    explicit wall_plateau(translation_repository* repository);
    wall_plateau(const wall_plateau& other);
    ~wall_plateau() override;

    // ---- Virtual operation after base_wall_panel_object's ----

    // find_wall_panel_at.
    virtual base_wall_panel_object* find_wall_panel(const object_space* space, const vector3<int>& point,
                                                    double rotation, bool exact_depth) const;

    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_plateau, base_wall_panel_object>(*this, v, go_up);
    }
    bool adapt_position(vector3<int>& position, int step) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;

    const primitives::box& get_board() const { return m_board; }

private:
    bool adapt_plateau_size(sized_object* p, vector3<int>& size, bool first_step_turns);

    primitives::box m_board;
    primitives::undercarriage_standing m_legs;
};

} // namespace zel
