// The made-to-measure commodes of the Dalent and Pellam lines: a walled
// interior of one module between two sides under a top plate, on which a
// glass plate may lie. A commode stands on the floor, on a wall plateau or a
// Torva plateau, or hangs in a module of a Kalder or Torva interior; it
// snaps onto them while it is placed, keeps their object id and follows
// their moves and size changes. Top plates of Pellam commodes of one row can
// be widened over the next commode and split again.
//
// The two lines are one implementation: each class is a template on the
// line's traits (commode_line_traits below), and each line's classes are
// distinct leaves of it, so that a type test of one line never matches the
// other. The traits say what differs: the policy, the type and object ids,
// the default top thickness and base type, the group code, the glass
// plate's colour group and its place on the top plate, and whether the line
// widens its top plates, shows a top board, clears the module parts it
// covers when it is placed and takes the Pellam parts.
//
// Lengths are tenths of a millimetre; x is the width, y the height, z the
// depth with z = 0 at the back.
#pragma once

#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/shapes/undercarriages.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

namespace zel {

class Kalder_interior;
class torva_interior;
class torva_plateau;
class wall_plateau;

class dalent_commode_interior;
class dalent_commode_module;
class dalent_commode_side;
class dalent_commode_top_plate;
class dalent_commode_glass_plate;
class pellam_commode_interior;
class pellam_commode_module;
class pellam_commode_side;
class pellam_commode_top_plate;
class pellam_commode_glass_plate;

// Set on a commode while its size adaptation moves it: the placing
// adaptation and the plateau and interior visits then leave it alone.
extern const char* const FLAG_SET_POS_DURING_SIZE_ADAPTION;
// Set by the Torva wall system on commodes it positions between its side profiles.
extern const char* const FLAG_TORVA_CONTROLLED;

// What differs between the two commode lines.
struct dalent_commode_line
{
    using interior = dalent_commode_interior;
    using module = dalent_commode_module;
    using side = dalent_commode_side;
    using top_plate = dalent_commode_top_plate;
    using glass_plate = dalent_commode_glass_plate;
    static constexpr bool pellam = false;
    static const interior_info* policy();
};

struct pellam_commode_line
{
    using interior = pellam_commode_interior;
    using module = pellam_commode_module;
    using side = pellam_commode_side;
    using top_plate = pellam_commode_top_plate;
    using glass_plate = pellam_commode_glass_plate;
    static constexpr bool pellam = true;
    static const interior_info* policy();
};

// The values of each line.
template <class L> struct commode_line_traits;

template <> struct commode_line_traits<dalent_commode_line>
{
    static constexpr const char* interior_type_id = "qrv_dalent_commode_interior";
    static constexpr const char* module_type_id = "qrv_dalent_commode_module";
    static constexpr const char* side_type_id = "qrv_dalent_commode_side";
    static constexpr const char* top_plate_type_id = "qrv_dalent_commode_top_plate";
    static constexpr const char* glass_plate_type_id = "qrv_dalent_commode_glass_plate";
    static constexpr const char* interior_object_id = "dalent_commode_interior";
    static constexpr const char* glass_plate_object_id = "dalent_commode_glass_plate";
    static constexpr const char* glass_color_group = "ALLOWED_DALENT_TOP_GLASS_PLATE";
    static constexpr const char* group_code = "S160";
    static constexpr int default_top_thickness = 180;
    // The base type a commode takes when no "base_type" is read and after every placing step.
    static constexpr int unlinked_base_type = 0;
    // The glass plate lies this far in from the top plate's left and back edges
    // and twice this narrower and shallower.
    static constexpr int glass_inset = 10;
};

template <> struct commode_line_traits<pellam_commode_line>
{
    static constexpr const char* interior_type_id = "qrv_pellam_commode_interior";
    static constexpr const char* module_type_id = "qrv_pellam_commode_module";
    static constexpr const char* side_type_id = "qrv_pellam_commode_side";
    static constexpr const char* top_plate_type_id = "qrv_pellam_commode_top_plate";
    static constexpr const char* glass_plate_type_id = "qrv_pellam_commode_glass_plate";
    static constexpr const char* interior_object_id = "pellam_commode_interior";
    static constexpr const char* glass_plate_object_id = "pellam_commode_glass_plate";
    static constexpr const char* glass_color_group = "ALLOWED_PELLAM_COMMODE_GLASS_TOP";
    static constexpr const char* group_code = "S010";
    static constexpr int default_top_thickness = 220;
    static constexpr int unlinked_base_type = 1;
    static constexpr int glass_inset = 0;
};

// ---- The commode interior ----

template <class L> class commode_interior : public walled_interior
{
public:
    using interior_type = typename L::interior;
    using module_type = typename L::module;
    using top_plate_type = typename L::top_plate;

    // Top thickness, base type, object id, line policy and its default colour of the line.
    explicit commode_interior(translation_repository* repository);
    commode_interior(const commode_interior& other);
    ~commode_interior() override;

    // ---- Overrides ----

    // Unless the Torva system positions it, or the commode follows its
    // plateau or module, or a design is read: the top plate that covers the
    // commode is split, so that a moved commode shares no plate with the
    // commodes it leaves.
    void before_set_position(const vector3<int>& new_position) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The nine keys after the walled interior's; a value out of range is
    // logged (file and key) and the default taken. The commode is then
    // placed precisely, so that it keeps its stored place and size.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The walled interior's; then the commode listens again to the plateau
    // or module it is linked to (subscriptions are not saved).
    void on_xml_read(const version& application, const version& collection) override;
    // Follows the plateau or module it is linked to (size and position messages).
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // The line's name, the commode's kind and its height in H units.
    std::string get_display_name() const override;
    // The warning of a commode of 4 H or more.
    std::string get_extra_text() const override;
    // Its module, top plate and sides (and a Pellam commode's base); else the walled rule.
    bool accept_object(object* o) override;
    // A side removed re-lays the module widths.
    bool delete_child(object* child) override;
    void calc_env_dependencies() override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The size with the height of the top plate and the depth of the plate that covers it.
    vector3<int> get_catalog_size() const override;
    // A linked commode does not magnetise.
    bool ignore_for_magnetism() const override;
    int get_width_type() const override;
    int get_height_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    bool is_single_article() const override { return true; }
    bool has_plateau_link() const override;
    // In a Torva module (a Pellam commode also in a Kalder module): the
    // module's width and its two sides; else the walled interior's answer.
    int get_info_value(const object* o, const interior_info* policy) const override;
    // A side may split the module at x when the whole width divides evenly
    // into one more module of at least the minimum width.
    bool get_new_side_position(int x, int& position) const override;
    module_side* create_module_side() override;
    // Joins two modules when the even division stays within the maximum width.
    bool merge_modules(walled_module* left, walled_module* right) override;

    // ---- New virtual operations ----

    // Every commode module keeps its hidden construction shelf exactly
    // while the top thickness is 0.
    virtual void update_hidden_shelves();
    // Appends a module with its sides (nothing in the program calls it).
    virtual module* add_module();

    // ---- Accessors ----

    int get_original_width() const { return m_original_width; }
    int get_base_type() const { return m_base_type; }
    void set_base_type(int base_type) { m_base_type = base_type; }
    const std::string& get_plateau_id() const { return m_plateau_id; }
    void set_plateau_id(const std::string& id) { m_plateau_id = id; }
    const std::string& get_module_id() const { return m_module_id; }
    void set_module_id(const std::string& id) { m_module_id = id; }
    const std::string& get_left_bound_prof_id() const { return m_left_bound_prof_id; }
    void set_left_bound_prof_id(const std::string& id) { m_left_bound_prof_id = id; }
    const std::string& get_right_bound_prof_id() const { return m_right_bound_prof_id; }
    void set_right_bound_prof_id(const std::string& id) { m_right_bound_prof_id = id; }
    int get_top_thickness() const { return m_top_thickness; }
    // Stores the thickness and lays the top plate at once (0 deletes it).
    void set_top_thickness(int thickness);
    int get_module_dist_left() const { return m_module_dist_left; }
    void set_module_dist_left(int distance) { m_module_dist_left = distance; }
    int get_module_dist_right() const { return m_module_dist_right; }
    void set_module_dist_right(int distance) { m_module_dist_right = distance; }

    // ---- Layout ----

    // Every module gets the inner width of the original width in whole
    // millimetres (the current inner width while the Torva system controls
    // the commode).
    void layout_module_widths();
    // Modules and sides take the depth less the line's front projection.
    void layout_module_depths();
    // Creates, sizes and places the top plate over the commodes it covers;
    // marks every plate for deletion when the top thickness is 0 or less.
    void layout_top_plate();
    // Colours the commode and its direct children once (guarded by "FLAG_COLORING_ALL").
    void color_all(const refcount_ptr<object_color>& color);
    // The commode of the line in the same design that stands right beside
    // this one on side 0 (left) or 1 (right), facing the same way with the
    // same back line; null when there is none. Heights are not compared.
    interior_type* find_neighbour_commode(int side) const;
    top_plate_type* get_first_top_plate() const;
    // The own first plate when it is listed; without a plate of its own the
    // left neighbour's listed plate; else null.
    top_plate_type* get_listed_top_plate() const;
    // The height above the plinth in half H units (960 each).
    double get_height_units() const;
    // The units with at most one place: "" for 0, ".5", "3", "3.5".
    std::string get_height_text() const;
    // The policy's height allowance for the commode (its floor gap).
    int get_plinth_height() const;

protected:
    interior_type& self() { return static_cast<interior_type&>(*this); }
    const interior_type& self() const { return static_cast<const interior_type&>(*this); }

private:
    // The object with the id in the commode's design, or null.
    object* find_linked(const std::string& id) const;
    // Listens to the messages of the linked plateau and module.
    void subscribe_links();
    // The Pellam commode's extra placing: its base, the module parts it covers and the Torva profiles.
    void place_in_module(walled_module& m);
    void find_bound_profiles();
    void follow_plateau(const vector3i_change_message& message);
    void follow_module(const vector3i_change_message& message, const std::string& id);
    // Moves the commode by the sender's change of position, taken into the commode's frame.
    void move_with(const object& sender, const vector3i_change_message& message);

    int m_original_width = 0;
    int m_base_type;
    std::string m_plateau_id;
    std::string m_left_bound_prof_id;
    std::string m_right_bound_prof_id;
    int m_top_thickness;
    std::string m_module_id;
    int m_module_dist_left = 0;
    int m_module_dist_right = 0;
    // Set while the commode moves with what it follows.
    bool m_following = false;
};

// The placing visitor of a commode line: snaps onto wall plateaus and Torva
// plateaus, into the modules of Kalder interiors and Torva wall systems, and
// to the edges of other commodes of the line that hang in no module.
template <class L>
class commode_adapt_position_visitor : public adapt_interior_position_visitor,
                                       public base_visitor<wall_plateau>,
                                       public base_visitor<torva_plateau>,
                                       public base_visitor<Kalder_interior>,
                                       public base_visitor<torva_interior>,
                                       public base_visitor<typename L::interior>
{
public:
    using adapt_interior_position_visitor::visit;
    void visit(wall_plateau& v) override;
    void visit(torva_plateau& v) override;
    void visit(Kalder_interior& v) override;
    void visit(torva_interior& v) override;
    void visit(typename L::interior& v) override;

private:
    typename L::interior* commode() const;
    // The commode being placed moves itself while its size adapts.
    bool passive() const;
    void finish(const object& frame, const vector3<int>& local);
    void snap_to_module(walled_module& m);
};

// ---- The commode module ----

template <class L> class commode_module : public line_module_parts<walled_module>
{
public:
    using interior_type = typename L::interior;

    explicit commode_module(translation_repository* repository);
    commode_module(const commode_module& other);
    ~commode_module() override;

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the carcass boxes (reading sets no colour through on_set_color).
    void on_xml_read(const version& application, const version& collection) override;
    bool do_add_object(object* child, bool& handled) override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // A colour change of a turning door lets the shelves take their depth again.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Shelves, the line's drawers and turning doors (a Pellam commode
    // without top plate also its glass top panel).
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // The walled module's (and the Pellam glass top panel's upkeep).
    void calc_env_dependencies() override;
    bool filter_external_conflicts_for_child_objects() const override { return true; }
    // A commode is made to measure: its module width is never marked as off the standard widths.
    bool check_standard_width() override { return true; }
    // One side thickness for either side.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // On the line's raster below the module's height less a board; neither
    // the top nor the room height limits it.
    bool snap_part_height(int& height, int part_kind) const override;
    // Only clears the module.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    // Keeps back panels, plinths, hidden shelves and listed shelves at the
    // base or reaching the top; removes every other part.
    void clear_filling() override;
    // (front limit, back limit) at a height: 220 shallower behind a glass
    // turning door, except within 250 above its bottom edge.
    std::pair<double, double> get_depth_under_slope(int level) override;
    void update_shelf_sizes() override;
    // The carcass carries a drawer within 400 of the module's bottom (top).
    bool wants_shelf_below(const variable_size_drawer* drawer) const override;
    bool wants_shelf_above(const variable_size_drawer* drawer) const override;
    // Of this module and of the first modules of the neighbouring commodes.
    std::vector<variable_size_drawer*> collect_variable_drawers() override;
    std::vector<turning_door*> collect_turning_doors() override;
    std::vector<walled_module*> collect_linked_modules() override;
    // Pellam: the drawer fronts' side overlaps from the turning doors of the commode row.
    void update_front_overlaps() override;

    // ---- New ----

    // The base type of the commode the module stands in; 1 without one.
    int get_commode_base_type() const;
    // Exactly one hidden construction shelf 1900 below the top while wanted.
    void update_hidden_shelf(bool wanted);
    // Pellam: a glass top panel over a commode without top plate once a
    // front reaches within 200 of the top.
    void update_glass_top_panel();
    // Pellam: whether a Pellam commode turning door under the object is of glass.
    static bool has_glass_turning_door(const object* o);

    const primitives::box& get_back_panel_box() const { return m_back_panel_box; }
    const primitives::box& get_bottom_box() const { return m_bottom_box; }
    const primitives::box& get_top_board_box() const { return m_top_board_box; }
    // The four legs (shown for base type 1 only).
    std::vector<primitives::basic_object*> get_leg_primitives() { return m_legs.get_primitives(); }

private:
    interior_type* commode() const;

    primitives::box m_back_panel_box;
    primitives::box m_bottom_box;
    primitives::box m_top_board_box;
    primitives::undercarriage_standing_2 m_legs;
};

// ---- The commode side ----

template <class L> class commode_side : public module_side
{
public:
    explicit commode_side(translation_repository* repository);
    commode_side(const commode_side& other);
    ~commode_side() override;

    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The line's name and the translation of "ODN_MODULE_SIDE".
    std::string get_display_name() const override;
    // A commode side cannot be dragged.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // The module side's place; in a commode the module widths follow.
    object* place(const vector3<int>& position, const vector3<int>& size) override;

    const primitives::box& get_extra_box() const { return m_extra_box; }

private:
    primitives::box m_extra_box;
};

// ---- The top plate ----

template <class L> class commode_top_plate : public interior_object
{
public:
    using interior_type = typename L::interior;

    explicit commode_top_plate(translation_repository* repository);
    commode_top_plate(const commode_top_plate& other);
    ~commode_top_plate() override;

    // Any place and size are taken as they are.
    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_size(vector3<int>& size) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the plate's box.
    void on_xml_read(const version& application, const version& collection) override;
    // Only while listed: a hidden plate shows nothing.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Only the line's glass plates.
    bool accept_object(object* o) override;
    // The glass plates on it follow its size.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- New virtual operations ----

    // Whether the plate may grow over the next commode on that side (0 left,
    // 1 right); the Dalent plate never may.
    virtual bool can_widen(int side) const;
    // Joins the next commode's plate on that side into one listed plate.
    virtual void widen(int side);
    // Whether the plate covers two commodes or more; never for the Dalent plate.
    virtual bool is_widened() const;
    // One listed plate over each commode the plate covers, each with this
    // plate's colour and glass plates fitted to it.
    virtual void split();

    // The commode the plate lies on, then the right neighbours whose own
    // plate is hidden under it, left to right.
    std::vector<interior_type*> get_covered_interiors() const;

    const primitives::box& get_plate_box() const { return m_plate_box; }

protected:
    typename L::top_plate& self() { return static_cast<typename L::top_plate&>(*this); }

private:
    primitives::box m_plate_box;
};

// ---- The glass plate ----

template <class L> class commode_glass_plate : public interior_object
{
public:
    explicit commode_glass_plate(translation_repository* repository);
    commode_glass_plate(const commode_glass_plate& other);
    ~commode_glass_plate() override;

    // Only the colours of the line's glass-plate group.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the glass.
    void on_xml_read(const version& application, const version& collection) override;
    // The glass and the pick-only slab above it; no error outline.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // The depth snapped to the line's position raster.
    int get_depth_type() const override;
    // On a top plate of the line: on its top, inset by the line's glass inset; refused elsewhere.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::box& get_glass_box() const { return m_glass_box; }

private:
    primitives::box m_glass_box;
    primitives::box m_extra_box;
};

extern template class commode_interior<dalent_commode_line>;
extern template class commode_interior<pellam_commode_line>;
extern template class commode_adapt_position_visitor<dalent_commode_line>;
extern template class commode_adapt_position_visitor<pellam_commode_line>;
extern template class commode_module<dalent_commode_line>;
extern template class commode_module<pellam_commode_line>;
extern template class commode_side<dalent_commode_line>;
extern template class commode_side<pellam_commode_line>;
extern template class commode_top_plate<dalent_commode_line>;
extern template class commode_top_plate<pellam_commode_line>;
extern template class commode_glass_plate<dalent_commode_line>;
extern template class commode_glass_plate<pellam_commode_line>;

// ---- The classes of each line ----

class dalent_commode_interior : public commode_interior<dalent_commode_line>
{
public:
    using commode_interior::commode_interior;
    object* do_clone() const override;
};

class dalent_commode_module : public commode_module<dalent_commode_line>
{
public:
    using commode_module::commode_module;
    object* do_clone() const override;
};

class dalent_commode_side : public commode_side<dalent_commode_line>
{
public:
    using commode_side::commode_side;
    object* do_clone() const override;
};

class dalent_commode_top_plate : public commode_top_plate<dalent_commode_line>
{
public:
    using commode_top_plate::commode_top_plate;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
};

class dalent_commode_glass_plate : public commode_glass_plate<dalent_commode_line>
{
public:
    using commode_glass_plate::commode_glass_plate;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
};

class pellam_commode_interior : public commode_interior<pellam_commode_line>
{
public:
    using commode_interior::commode_interior;
    object* do_clone() const override;
};

class pellam_commode_module : public commode_module<pellam_commode_line>
{
public:
    using commode_module::commode_module;
    object* do_clone() const override;
    // The commode's own rule for its drawers (pellam_commode_module_resize_visitor).
    module_resize_visitor* get_resize_visitor() override;
};

class pellam_commode_side : public commode_side<pellam_commode_line>
{
public:
    using commode_side::commode_side;
    object* do_clone() const override;
};

class pellam_commode_top_plate : public commode_top_plate<pellam_commode_line>
{
public:
    using commode_top_plate::commode_top_plate;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
};

class pellam_commode_glass_plate : public commode_glass_plate<pellam_commode_line>
{
public:
    using commode_glass_plate::commode_glass_plate;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
};

// ---- Look-ups ----

// The nearest ancestor (the object itself not counted) of that line; null
// for a null object or when there is none.
dalent_commode_interior* find_dalent_commode_interior(const object* o);
pellam_commode_interior* find_pellam_commode_interior(const object* o);
// The commodes of the line in the design, in its order; with skip_marked
// the marked ones are left out.
std::vector<dalent_commode_interior*> find_dalent_commode_interiors(const object_space* space, bool skip_marked);
std::vector<pellam_commode_interior*> find_pellam_commode_interiors(const object_space* space, bool skip_marked);
// Every part of the class under the object, each child before its own
// descendants; empty for a null object.
std::vector<dalent_commode_top_plate*> find_dalent_commode_top_plates(const object* o);
std::vector<pellam_commode_top_plate*> find_pellam_commode_top_plates(const object* o);
std::vector<dalent_commode_glass_plate*> collect_dalent_commode_glass_plates(const object* o);
std::vector<pellam_commode_glass_plate*> collect_pellam_commode_glass_plates(const object* o);
// The Torva wall systems of the design (all of them with skip_marked false).
std::vector<torva_interior*> find_torva_interiors(const object_space* space, bool skip_marked);

// A commode hung in a module and one standing on its floor: the conflict
// visitors tell them apart by class (D-441, D-4861); no line builds an
// object of either.
class hanging_commode : public interior_object
{
public:
    explicit hanging_commode(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<hanging_commode, interior_object>(*this, v, go_up);
    }
};

class base_commode : public interior_object
{
public:
    explicit base_commode(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<base_commode, interior_object>(*this, v, go_up);
    }
};

} // namespace zel
