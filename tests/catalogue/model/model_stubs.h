// Minimal classes that implement every interface of the catalogue model, so
// that the interfaces are known to be implementable with each operation
// marked override (the suite is compiled with -Werror=suggest-override), and
// so that tests can hold an object of every shared class. Every operation
// answers an empty value; none of them is meant to work.
#pragma once

#include "catalogue/beds/stepped_object.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/turning_door.h"

#include <string>
#include <utility>
#include <vector>

namespace model_stubs {

using zel::color_group;
using zel::object;
using zel::object_color;
using zel::sized_object;

// The two operations that every object of the model library leaves open.
template <class Base> class object_stub : public Base
{
public:
    using Base::Base;
    // A clone of a stub is null, so code under test that copies its objects needs a class with a
    // real do_clone.
    object* do_clone() const override { return nullptr; }
    // Stubs built on this template share one id, so they cannot be told apart by class_id().
    std::string class_id() const override { return "model_stub"; }
};

// ---- interior framework ----

template <class Base> class interior_object_stub : public object_stub<Base>
{
public:
    using object_stub<Base>::object_stub;
    // The notification ends here: a test that changes the interior info sees no reaction from the
    // stub.
    void on_interior_info_changed() override {}
    void set_secondary_colors(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) override
    {
    }
    // Refuses whatever colour is asked about, a null one included, since the argument is never
    // looked at.
    bool is_color_allowed(const refcount_ptr<object_color>&) const override { return false; }
    // No line policy is attached. A test whose code reads widths or thicknesses through the part
    // has to override this, for instance with an interior_info_stub.
    const interior_info* get_interior_info() const override { return nullptr; }
    std::string get_qtx_article_code() const override { return {}; }
    std::string get_qtx_group_code() const override { return {}; }
    // The colour is dropped, so neither the object nor its children change.
    void set_color_with_children(const refcount_ptr<object_color>&, bool, bool) override {}
    // This agrees with the two answers that go with it: the name of the secondary colour is empty
    // and its default is a null reference.
    bool has_secondary_color() const override { return false; }
    std::string get_secondary_color_name() const override { return {}; }
    bool is_secondary_color_primitive(const primitives::basic_object*) const override { return false; }
    refcount_ptr<object_color> get_default_secondary_color() const override { return {}; }
    void get_primitive_owner(zel::object_space*) override {}
    int uses_hanging_add_handler() const override { return 0; }
    bool readapt_in_parent() override { return false; }
    bool is_back_mirror() const override { return false; }
};

// Adds the module's operations on top of the interior object's, so a stubbed module inherits the
// answers of both templates above it. Operations that Base implements and that are not named here
// keep their real behaviour.
template <class Base> class module_stub : public interior_object_stub<Base>
{
public:
    using interior_object_stub<Base>::interior_object_stub;
    // Neither neighbour handler reacts, and the two align operations below leave the module where
    // it is, so modules in a test keep the positions they were given.
    void on_left_module_set(zel::module*) override {}
    void on_right_module_set(zel::module*) override {}
    bool check_standard_width() override { return false; }
    vector3<int> get_inner_origin(int) const override { return {}; }
    // Null here means that no resize visitor exists; module_resize_visitor_stub can be returned by
    // an override where one is needed.
    zel::module_resize_visitor* get_resize_visitor() override { return nullptr; }
    void resize_contents(const vector3<int>&, const vector3<int>&) override {}
    void align_to_left_neighbour(zel::module*) override {}
    void align_to_right_neighbour(zel::module*) override {}
    int get_backpanel_space() const override { return 0; }
    int adapt_to_parent_interior(const vector3<int>&) override { return 0; }
    // Filling adds no parts, which keeps a module's children to those the test put in. The walled
    // module stub below goes back to the real filling.
    void fill(int, bool) override {}
    void on_contents_changed(int, int, const vector3<int>&) override {}
    int query_info_value(int) const override { return 0; }
    // The height is passed by reference and stays untouched, in keeping with the answer false.
    bool snap_part_height(int&, int) const override { return false; }
    int get_max_height(int) const override { return 0; }
    void on_heights_changed() override {}
    // The stubbed modules' own overloads of the height handler stay visible.
    using Base::on_height_changed;
    void on_height_changed() override {}
    // An empty pair is false and 0, so the level comes with the flag that is not set; the bottom
    // level answers the same.
    std::pair<bool, int> get_top_level() const override { return {}; }
    std::pair<bool, int> get_bottom_level() const override { return {}; }
    bool allows_filling_kind(int) const override { return false; }
};

// Takes the module stub's neutral answers but restores Base's own filling and its reaction to
// changed contents, so these two can be tested on a stubbed walled module.
template <class Base> class walled_module_stub : public module_stub<Base>
{
public:
    using module_stub<Base>::module_stub;
    // The three creators hand out null, so a filling that builds its shelves or drawers through
    // them gets no part.
    zel::shelf* create_shelf() override { return nullptr; }
    zel::steel_shelf* create_steel_shelf() override { return nullptr; }
    zel::variable_size_drawer* create_variable_size_drawer() override { return nullptr; }
    // Answers as if no slope cut into the module: one that is 20000 high has its top at 20000. The
    // this-> is needed because get_height() comes from a base that depends on the template
    // parameter.
    int get_top_under_slope() override { return this->get_height(); }
    void update_shelf_raster() override {}
    // The walled module's own filling, not the module stub's.
    void fill(int room_height, bool with_back_panel) override { Base::fill(room_height, with_back_panel); }
    // Without this override the empty one of the module stub would apply. Naming Base in the call
    // skips that layer, and it also avoids virtual dispatch, which would lead straight back here.
    void on_contents_changed(int kind, int room_height, const vector3<int>& point) override
    {
        Base::on_contents_changed(kind, room_height, point);
    }
};

// The module side's own operations that the carcass parts build, answering
// neutral values.
template <class Base> class module_side_stub : public Base
{
public:
    using Base::Base;
    // True with the size left as it is means that the size asked for is accepted unchanged; the
    // position below is treated alike.
    bool adapt_side_size(zel::sized_object*, vector3<int>&, zel::object*) override { return true; }
    bool adapt_side_position(zel::sized_object*, vector3<int>&, zel::object*) override { return true; }
    // Back and front both lie at 0, so a depth reckoned as front minus back is 0.
    int get_back_z() const override { return 0; }
    int get_front_z() const override { return 0; }
    std::string get_shape_text() const override { return {}; }
    bool accepts_side_slopes() const override { return true; }
    // Hands the caller's own answer back, so the decision made before the call stands: true stays
    // true and false stays false.
    bool is_edge_band_type_allowed(const zel::object*, bool own_answer, int, int) const override
    {
        return own_answer;
    }
    std::string get_backpanel_fitting_id() const override { return {}; }
    std::string get_backpanel_fitting_text() const override { return {}; }
    bool carries_backpanel_profile() const override { return false; }
};

// The side boards and grain text of the drawer boxes, answering neutral values.
template <class Base> class drawer_box_stub : public Base
{
public:
    using Base::Base;
    // With both side boards 0 thick, an inner width found by taking off the two sides equals the
    // outer width.
    int get_left_side_thickness() const override { return 0; }
    int get_right_side_thickness() const override { return 0; }
    std::string get_material_orientation_text() const override { return {}; }
};

// Written over a Base so that a class derived from the corner module can be stubbed too; the alias
// after it is the plain corner module.
template <class Base> class corner_module_stub_of : public walled_module_stub<Base>
{
public:
    using walled_module_stub<Base>::walled_module_stub;
    void prepare_resize_visitor(int, int, int, int) override {}
    // The visitor is not passed on, so a walk that relies on this operation does not reach the
    // children of a corner stub.
    void visit_children(zel::visitor&) override {}
    void fit_corner_under_slopes() override {}
    // Null, as for the corner shelf below: the corner stub makes no parts of its own.
    zel::backpanel_base* create_backpanel() override { return nullptr; }
    // Replaces the corner's filling by nothing, although the walled stub underneath has brought
    // back Base::fill.
    void build_corner_filling(int) override {}
    void set_extended_corner_side(bool, bool) override {}
    zel::corner_shelf* create_corner_shelf() override { return nullptr; }
};
using corner_module_stub = corner_module_stub_of<zel::corner_module>;

// An interior that takes part in no layout: it neither makes, lists, places nor removes modules,
// so what a test puts into it stays as it was put.
template <class Base> class interior_stub : public interior_object_stub<Base>
{
public:
    using interior_object_stub<Base>::interior_object_stub;
    void on_modules_changed() override {}
    zel::adapt_interior_position_visitor* get_adapt_position_visitor() override { return nullptr; }
    // The position is refused and left unchanged, unlike the size below, which is accepted as
    // asked.
    bool adapt_interior_position(vector3<int>&, sized_object*) override { return false; }
    // Every size is taken as it is.
    bool adapt_interior_size(sized_object*, vector3<int>&) override { return true; }
    // Fits the answers that follow: create_module() gives null and get_modules() an empty list,
    // even if a test has added a module as a child.
    bool allows_modules() const override { return false; }
    zel::module* create_module(int) override { return nullptr; }
    // Removes nothing, so pointers that a test holds to its modules are not made invalid by this
    // call.
    void delete_all_modules() override {}
    void relayout_modules() override {}
    std::vector<zel::module*> get_modules() const override { return {}; }
    // The list is empty and does not contain the interior itself, so a loop over the connected
    // interiors has no turn.
    std::vector<zel::interior*> collect_connected_interiors() override { return {}; }
    bool is_placeable_type(int) const override { return false; }
    int get_placement_mode() const override { return 0; }
    zel::interior_frame_match* get_frame_match() override { return nullptr; }
    bool has_plateau_link() const override { return false; }
    void on_layout_done() override {}
    int get_drawing_height() const override { return 0; }
};

// Adds the side and joining operations of a walled interior. They consistently answer that nothing
// can be inserted, joined or removed, so the sides and modules of a fixture stay separate.
template <class Base> class walled_interior_stub_of : public interior_stub<Base>
{
public:
    using interior_stub<Base>::interior_stub;
    int get_standard_height(const object*, bool) const override { return 0; }
    void set_heights_manual() override {}
    int get_info_value(const object*, const interior_info*) const override { return 0; }
    // With false the new position is not written, so the caller's variable keeps its earlier
    // value.
    bool get_new_side_position(int, int&) const override { return false; }
    // The side passed in is neither stored nor deleted; whoever made it still has to look after
    // it.
    bool insert_side(int, zel::module_side*) override { return false; }
    zel::module_side* create_module_side() override { return nullptr; }
    zel::module_side* find_side_at(int) const override { return nullptr; }
    bool join_modules_at_side(zel::module_side*) override { return false; }
    bool merge_modules(zel::walled_module*, zel::walled_module*) override { return false; }
    // Agrees with merge_modules() and join_modules_at_side(), which refuse as well, so asking
    // first and trying at once lead to the same result.
    bool can_join_modules(const zel::walled_module*) const override { return false; }
    bool remove_module_between_corners(zel::walled_module*) override { return false; }
    int get_max_backpanel_space(bool) const override { return 0; }
    // Null rather than the interior itself, so code that follows the connection finds no next
    // interior.
    zel::walled_interior* calc_connected() override { return nullptr; }
};
using walled_interior_stub = walled_interior_stub_of<zel::walled_interior>;

// The sizes are not kept: after set_old_size() the getter still returns a default vector. A test
// that needs the difference between old and new size has to store them itself.
class module_resize_visitor_stub : public zel::module_resize_visitor
{
public:
    void set_old_size(const vector3<int>&) override {}
    vector3<int> get_old_size() const override { return {}; }
    void set_new_size(const vector3<int>&) override {}
    vector3<int> get_new_size() const override { return {}; }
};

// ---- grips, drawers, turning doors, stepped objects ----

class grip_stub : public interior_object_stub<zel::interior_grip>
{
public:
    using interior_object_stub::interior_object_stub;
    bool is_door_only() const override { return false; }
    void set_handle_orientation(int) override {}
    // This and the three distances below are 0, so a grip stub asks for no room from edges, base
    // or sides.
    int get_min_edge_distance() const override { return 0; }
    int get_height_above_base() const override { return 0; }
    int get_side_distance() const override { return 0; }
    int get_min_front_width() const override { return 0; }
    // No range is listed, so code that looks for a fixing place inside one finds none.
    std::vector<std::pair<int, int>> get_fixing_ranges() const override { return {}; }
    void check_blocked() override {}
};

// Meant to be laid over another class: it derives from Base directly and supplies just the two
// grip operations, so Base must answer the rest, do_clone() and class_id() included.
template <class Base> class grip_holder_stub : public Base
{
public:
    using Base::Base;
    // The position is left as passed in and reported as not adapted.
    bool adapt_grip_position(zel::interior_grip*, vector3<int>&, const vector3<int>&, sized_object*) override
    {
        return false;
    }
    zel::interior_grip* get_grip() const override { return nullptr; }
};

// A drawer kind with its placing switched off: it takes any size, places as
// asked and checks nothing (no module raster, guider depths or free width),
// so that a conflict, module or policy test puts a drawer of the kind where
// its fixture needs it. The kinds' own placing is tested with the real
// classes (tests/catalogue/drawers/).
template <class Base> class drawer_stub : public interior_object_stub<Base>
{
public:
    using interior_object_stub<Base>::interior_object_stub;
    // The vector is not touched, so the size asked for is the size the drawer gets; the two
    // placing operations below work the same way.
    bool adapt_size(vector3<int>&) override { return true; }
    bool adapt_placing_position(sized_object*, vector3<int>&, object*) override { return true; }
    bool adapt_placing_size(sized_object*, vector3<int>&, object*) override { return true; }
    void calc_env_dependencies() override {}
    void on_grip_type_changed(int) override {}
    void on_grip_added(zel::interior_grip*) override {}
    // No insert origin exists, and the caller's vector is not written.
    bool get_insert_origin(vector3<int>&) const override { return false; }
    bool allows_addon_rack() const override { return false; }
    bool snap_depth(int&) const override { return false; }
    bool accepts_module_depth(int) const override { return false; }
    // An insert is refused, and its position and size keep the values they came with.
    bool fit_insert(object*, vector3<int>&, vector3<int>&) override { return false; }
    int get_body_side_inset() const override { return 0; }
    // A default vector that does not follow the drawer's real size, so it is of no use for
    // checking a body against its front.
    vector3<int> get_body_size() const override { return {}; }
    int get_front_inset() const override { return 0; }
    int get_front_thickness() const override { return 0; }
    int get_back_inset() const override { return 0; }
};

// A variable-size drawer kind with what it asks of its module switched off:
// any size is taken, no raster snaps (snap_rundvik_height and
// snap_position_in_module refuse), no grip comes by default, no overlaps are
// laid out and nothing is checked after a change; the drawer's own data and
// parts stay the real drawer's. The conflict and module-rule tests use it to
// put a drawer of the kind at the place they judge (and override what their
// case sets, such as whether it stands on the raster); the kinds' placing is
// tested with the real classes (tests/catalogue/drawers/, tests/catalogue/lines/).
template <class Base> class variable_size_drawer_stub_of : public interior_object_stub<Base>
{
public:
    using interior_object_stub<Base>::interior_object_stub;
    // Any size as it is asked.
    bool adapt_size(vector3<int>&) override { return true; }
    // Even a grip that was added by hand is not moved: the position stays as asked and the answer
    // is false.
    bool adapt_grip_position(zel::interior_grip*, vector3<int>&, const vector3<int>&, sized_object*) override
    {
        return false;
    }
    // The change of colour ends here and is not passed to the drawer's parts.
    void on_colors_changed(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) override {}
    bool is_at_rundvik_top_level() const override { return false; }
    // Refuses any grip, which goes with add_default_grip() adding none, so the drawer stays
    // without one unless the test puts it in.
    bool accepts_grip(const zel::interior_grip*) const override { return false; }
    void add_default_grip() override {}
    // The grip handed over is neither stored nor freed, so it still belongs to the caller.
    void replace_grip(zel::interior_grip*) override {}
    bool snap_rundvik_height(zel::carcass_module*, vector3<int>&) override { return false; }
    // Answers that there is no drawer below, even where the fixture has stacked two of them.
    zel::variable_size_drawer* find_drawer_below(const vector3<int>&, object*) const override
    {
        return nullptr;
    }
    void adapt_vertical_overlaps() override {}
    void ensure_inlay() override {}
    void update_grips() override {}
    int get_drawerblock_position() const override { return 0; }
    void calc_env_dependencies() override {}
    // Off the raster at any position; a case about a drawer that stands on it overrides this to
    // true.
    bool snap_position_in_module(const zel::carcass_module*, const vector3<int>&) const override { return false; }
};

// A turning-door class as it is: the door classes answer every operation
// themselves.
template <class Base = zel::turning_door> class turning_door_stub_of : public Base
{
public:
    using Base::Base;
};

using turning_door_stub = turning_door_stub_of<>;

// A stepped object that finds no place by itself: snapping and fitting both refuse and leave the
// position alone, so it stays where the test sets it.
class stepped_object_stub : public interior_object_stub<zel::stepped_object>
{
public:
    using interior_object_stub::interior_object_stub;
    zel::adapt_position_visitor* get_adapt_position_visitor() override { return nullptr; }
    // No object is exempt from magnetism.
    std::vector<object*> get_magnetism_exceptions(zel::object_space*) override { return {}; }
    bool snap_placing_position(sized_object*, vector3<int>&, object*) override { return false; }
    bool fit_into_free_space(sized_object*, vector3<int>&, object*) override { return false; }
    bool rotates_by_drag_direction() const override { return false; }
    // Returns 0 whatever index is asked for, so a request for step 3 comes back as 0; nothing is
    // stored, and the depth step does likewise.
    int set_height_step_index(int) override { return 0; }
    int set_depth_step_index(int) override { return 0; }
    vector3<bool> get_step_flags() const override { return {}; }
};

// ---- sliding doors ----

// Any door class (the door, a line's door base).
template <class Base> class door_stub_of : public object_stub<Base>
{
public:
    using object_stub<Base>::object_stub;
    // Type and line key are both empty, so a lookup by these keys cannot tell one door stub from
    // another.
    std::string get_type_key() const override { return {}; }
    std::string get_line_key() const override { return {}; }
    // A null group, not an empty one: code must test the reference before it looks for a colour in
    // it. Side b answers the same.
    refcount_ptr<color_group> get_allowed_color_group(const object*) const override { return {}; }
    refcount_ptr<color_group> get_allowed_color_group_b(const object*) const override { return {}; }
};

// Inherits the constructors of the template, so it is built with the same arguments as the real
// door.
class door_stub : public door_stub_of<zel::doors::door>
{
public:
    using door_stub_of::door_stub_of;
};

// The two operations from object_stub are enough to make a segmented filling concrete; its
// handling of segments is the real one.
class segmented_filling_stub : public object_stub<zel::doors::segmented_filling>
{
public:
    using object_stub::object_stub;
};

// Its parts stay where they are put.
class double_filling_stub : public object_stub<zel::doors::double_filling>
{
public:
    using object_stub::object_stub;
    // With the layout switched off, positions set by the test are not overwritten when the filling
    // would lay out its two sides anew.
    void update_layout() override {}
};

// The system's own layout steps do nothing: doors are not fitted under slopes, between side panels
// or to the wall, so a fixture can give them sizes and places that a real system would change.
class system_stub : public object_stub<zel::doors::system>
{
public:
    using object_stub::object_stub;
    void apply_doors_info() override {}
    void fit_under_slopes() override {}
    void link_neighbours() override {}
    void align_to_wall_attachments() override {}
    void fit_between_sidepanels() override {}
};

// Serves different rail classes through Base. With a piece count of 0 and an empty collection
// code, a rail stub adds no pieces to a list that multiplies by the count.
template <class Base> class rail_stub : public object_stub<Base>
{
public:
    using object_stub<Base>::object_stub;
    std::string get_collection_code() const override { return {}; }
    int get_piece_count() const override { return 0; }
    void on_track_count_changed() override {}
};

// Any segment class (the segment, a line's segment).
template <class Base> class segment_stub_of : public object_stub<Base>
{
public:
    using object_stub<Base>::object_stub;
    std::string get_finish_text(int) const override { return {}; }
    std::string get_print_text() const override { return {}; }
    // Each stub has number 0, so segments have to be told apart by pointer or position.
    int get_number() const override { return 0; }
    int get_nominal_size() const override { return 0; }
    // No lower limit in width or height, so a segment can be made as small as a case needs.
    int get_min_width() const override { return 0; }
    int get_min_height() const override { return 0; }
    bool uses_precalculated_price_factors() const override { return false; }
    // Changes to the back colour and its flag are swallowed, as is the general colour notice
    // below, so nothing further is recalculated from them.
    void on_back_color_changed(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) override
    {
    }
    void on_back_color_flag_changed(bool, bool) override {}
    void notify_coloring_changed() override {}
};

class segment_stub : public segment_stub_of<zel::doors::segment>
{
public:
    using segment_stub_of::segment_stub_of;
};

// A divider without influence on its surroundings: offset and allowance are 0, so segments next to
// it are reckoned as if it took no material away.
template <class Base> class div_profile_stub : public object_stub<Base>
{
public:
    using object_stub<Base>::object_stub;
    int get_kind_value() const override { return 0; }
    // The colour is ignored, so a test cannot see a difference between materials here.
    int get_segment_edge_offset(const refcount_ptr<object_color>&) const override { return 0; }
    int get_material_allowance(int, const refcount_ptr<object_color>&) const override { return 0; }
    int get_segment_visibility(int) const override { return 0; }
    void apply_segment_visibility(zel::doors::segment*, int) override {}
    // Leaves the placing to the caller, which matches the empty place_in_door() below.
    bool places_itself() const override { return false; }
    void place_in_door(zel::doors::door*) override {}
};

// Any linked divider class (the linked divider, a line's linked dividers).
template <class Base> class linked_div_profile_stub_of : public div_profile_stub<Base>
{
public:
    using div_profile_stub<Base>::div_profile_stub;
    // Stays null even after set_linked(), because that call stores nothing; a test about linked
    // pairs has to keep the partner itself.
    zel::doors::double_filling_linked_div_profile* get_linked() override { return nullptr; }
    void set_linked(zel::doors::double_filling_linked_div_profile*) override {}
    zel::doors::double_filling_linked_div_profile* create_partner() override { return nullptr; }
    void find_linked() override {}
    // The mirrored position is the position itself: (500, 0, 30) gives (500, 0, 30). Front and
    // back divider would therefore stand at the same coordinates.
    vector3<int> mirror_position(const vector3<int>& position) const override { return position; }
};

// The template applied to the shared linked divider, for tests that need no particular line.
class linked_div_profile_stub : public linked_div_profile_stub_of<zel::doors::double_filling_linked_div_profile>
{
public:
    using linked_div_profile_stub_of::linked_div_profile_stub_of;
};

// Any decor profile class.
template <class Base> class decor_profile_stub : public object_stub<Base>
{
public:
    using object_stub<Base>::object_stub;
    // Says that the profile does not reach from one side profile to the other, whatever its real
    // size.
    bool spans_between_profiles() const override { return false; }
};

// The line's part of any side-profile class (the base, a line's profile
// kinds); the base does the rest.
template <class Base> class base_profile_stub_of : public object_stub<Base>
{
public:
    using object_stub<Base>::object_stub;
    bool get_profile_flag() const override { return false; }
    // Width and depth of 0 together with an insertion of 0 mean that a filling reckoned from these
    // profiles gets the full width of the door.
    int get_profile_width() const override { return 0; }
    int get_profile_depth() const override { return 0; }
    int get_filling_insertion(const refcount_ptr<object_color>&) const override { return 0; }
    int get_filling_depth_position() const override { return 0; }
    int get_overlap() const override { return 0; }
    // No limits are attached to the profile. A test that asks for door widths through it has to
    // return its own record, such as base_profile_info_stub.
    const zel::doors::base_profile_info* get_profile_info() const override { return nullptr; }
    // The empty braces set all four offsets to 0, as std::array is an aggregate and its elements
    // are value-initialised.
    std::array<int, 4> get_corner_offsets() const override { return {}; }
};

// The plain side profile, with the neutral measures of the template and the real base for
// everything else.
class base_profile_stub : public base_profile_stub_of<zel::doors::base_profile>
{
public:
    using base_profile_stub_of::base_profile_stub_of;
};

// The line's part of a bottom profile; the base does the rest.
class base_bottom_profile_stub : public object_stub<zel::doors::base_bottom_profile>
{
public:
    using object_stub::object_stub;
    // Takes no colour, unlike the operation of the same name in the side profile, so the two do
    // not stand in for each other.
    int get_filling_insertion() const override { return 0; }
    int get_first_segment_offset(const refcount_ptr<object_color>&) const override { return 0; }
};

class base_top_profile_stub : public object_stub<zel::doors::base_top_profile>
{
public:
    using object_stub::object_stub;
    int get_top_inset() const override { return 0; }
    int get_material_allowance(const refcount_ptr<object_color>&) const override { return 0; }
    // The seal is neither kept nor freed, and get_brush_seal() goes on answering null; the caller
    // still holds the object.
    void set_brush_seal(zel::doors::brush_seal_hor*) override {}
    object* get_brush_seal() const override { return nullptr; }
    // The value passes through unchanged for any material: 1200 stays 1200.
    int adjust_for_material(int value, const refcount_ptr<object_color>&) const override { return value; }
};

// Smallest and largest width are both 0, so no real door lies within these limits. The record
// suits tests that merely need one to exist.
class base_profile_info_stub : public zel::doors::base_profile_info
{
public:
    int get_min_door_width(const zel::doors::door*) const override { return 0; }
    int get_max_door_width(const zel::doors::door*) const override { return 0; }
    int get_layout_max_door_width(const zel::doors::door*) const override { return 0; }
};

// A factory that makes nothing: its creators return null, so building a whole door through it is
// not possible without overrides.
class door_factory_stub : public zel::doors::door_factory
{
public:
    // The same text as the stubs' class_id(), but here it names the factory.
    std::string get_name() const override { return "model_stub"; }
    zel::doors::base_profile* create_side_profile() override { return nullptr; }
    // The key is not looked at, so different questions all get 0.
    int get_info_value(int) const override { return 0; }
    zel::doors::door* create_door() override { return nullptr; }
    zel::doors::base_bottom_profile* create_bottom_profile() override { return nullptr; }
    zel::doors::filling* create_filling() override { return nullptr; }
};

// A record of the base (the class is concrete).
class floorrail_info_stub : public zel::doors::floorrail_info
{
};

// ---- line policies ----

class interior_info_stub : public interior_info
{
public:
    // An empty pair of braces gives the neutral value of the return type: an empty text here, and
    // further down 0, false, an empty list or a null reference. A derived policy overrides just
    // the values its case is about.
    std::string get_display_name() const override { return {}; }
    std::string get_full_name() const override { return {}; }
    int get_raster_start_height(int) const override { return {}; }
    int get_default_thickness(const zel::object*, const zel::object*) const override { return {}; }
    int get_blende_thickness() const override { return {}; }
    bool uses_hole_raster() const override { return {}; }
    int get_part_thickness(const zel::object*) const override { return {}; }
    int get_side_inset(int) const override { return {}; }
    int get_front_setback(const zel::object*, const zel::object*) const override { return {}; }
    int get_shelf_thickness(const zel::object*) const override { return {}; }
    int get_side_thickness() const override { return {}; }
    // Follows the inner side thickness through a virtual call: a policy that overrides
    // get_side_thickness() with 190 has outer sides of 190 as well, unless it overrides this one
    // too.
    int get_outer_side_thickness() const override { return get_side_thickness(); }
    int get_corner_side_thickness() const override { return {}; }
    int get_plinth_thickness() const override { return {}; }
    int get_pull_shelf_thickness() const override { return {}; }
    int get_standard_part_height(const zel::object*, const std::string&) const override { return {}; }
    // The list is empty, so a search for the nearest standard height has no candidate to return.
    std::vector<int> get_standard_element_heights(const zel::object*) const override { return {}; }
    // Smallest, largest and fixed width are all 0, and the limits for height and depth are too.
    // Code that forces a size between the limits would bring it down to 0.
    int get_min_width(const zel::object*) const override { return {}; }
    int get_max_width(const zel::object*) const override { return {}; }
    int get_fixed_width(const zel::object*) const override { return {}; }
    int get_min_height(const zel::object*) const override { return {}; }
    int get_max_height(const zel::object*) const override { return {}; }
    int get_height_offset(const zel::object*) const override { return {}; }
    int get_min_depth(const zel::object*) const override { return {}; }
    bool uses_max_depth_for_side(const zel::object*) const override { return {}; }
    int get_max_depth(const zel::object*) const override { return {}; }
    int get_corner_width_limit() const override { return {}; }
    int get_corner_depth_limit() const override { return {}; }
    // Together with is_commode_line() below, this makes the stub's line neither a wardrobe nor a
    // commode line.
    bool is_wardrobe_line() const override { return {}; }
    bool offers_custom_heights(const zel::object*) const override { return {}; }
    bool allows_drawers_behind_doors(const zel::object*) const override { return {}; }
    bool keeps_shelf_extras(const zel::object*) const override { return {}; }
    bool keeps_shelf_extras_default() const override { return {}; }
    bool allows_shelf_led_strip(const zel::object*, int) const override { return {}; }
    int get_led_strip_kind(const zel::object*) const override { return {}; }
    // Independent of colour and part, so a test about different front materials must supply its
    // own thickness.
    int get_drawer_front_thickness(const refcount_ptr<zel::object_color>&, const zel::object*) const override
    {
        return {};
    }
    int get_drawer_height_offset() const override { return {}; }
    vector3<bool> get_size_edit_options(const zel::object*) const override { return {}; }
    int get_glass_plate_inset(const zel::object*) const override { return {}; }
    bool is_commode_line() const override { return {}; }
    bool adapts_to_walls() const override { return {}; }
    int get_depth_offset(int, int) const override { return {}; }
    int get_plinth_height(bool) const override { return {}; }
    int get_turning_door_offset() const override { return {}; }
    // The one number in this class that is not 0. Code that takes the door offset off a depth
    // loses 1300 even with an otherwise neutral policy, and expected values in tests have to
    // include it.
    int get_door_offset() const override { return 1300; }
    int get_fitting_depth() const override { return {}; }
    int get_wire_drawer_depth() const override { return {}; }
    int get_wire_drawer_limit() const override { return {}; }
    int get_drawer_min_height(bool) const override { return {}; }
    int get_drawer_max_height(bool) const override { return {}; }
    // A step of 0 cannot be used as a divisor, so a test that reaches a reckoning in drawer steps
    // has to override it.
    int get_drawer_step_height(bool) const override { return {}; }
    int get_drawer_gap(bool) const override { return {}; }
    int get_drawer_top_gap(bool) const override { return {}; }
    int get_drawer_bottom_gap() const override { return {}; }
    int get_drawer_limit() const override { return {}; }
    int get_drawer_extra(const zel::object*) const override { return {}; }
    // Null, not the policy itself, so code that goes on to another source for a part's values
    // finds none.
    const interior_info* get_part_source_info() const override { return {}; }
    int get_wall_shelf_depth(const vector3<int>&, const zel::object*) const override { return {}; }
    double get_raster_level(const zel::object*) const override { return {}; }
    int get_filling_height_limit() const override { return {}; }
    bool allows_height_edit() const override { return {}; }
    int get_height_allowance(const zel::object*) const override { return {}; }
    int get_default_height_allowance(int) const override { return {}; }
    int get_snap_distance(const zel::object*) const override { return {}; }
    // The depth is passed by reference and not written; the answer false tells the caller that no
    // snapping took place. The position operations below follow the same rule.
    bool snap_depth(int, int&, int, int) const override { return {}; }
    bool snap_part_position(int, int&, int, int, const zel::object*, int) const override { return {}; }
    bool snap_part_position_for(int, int&, int, int, const zel::object*, const zel::object*,
                                int) const override
    {
        return {};
    }
    int get_part_top_offset(const zel::object*) const override { return {}; }
    bool snap_module_position(int, int&, int, int, const zel::object*, const zel::object*) const override
    {
        return {};
    }
    bool uses_line_raster() const override { return {}; }
    bool offers_exact_position(const zel::object*) const override { return {}; }
    std::string get_part_group_code(const zel::object*) const override { return {}; }
    bool allows_section_boxes() const override { return {}; }
    // Agrees with get_article_code(), which returns an empty text.
    bool has_article_code() const override { return {}; }
    std::string get_article_code(const zel::object*) const override { return {}; }
    std::string get_eo_group_code(const zel::eo_object*) const override { return {}; }
    // Gives a null colour instead of handing back the one asked about, so the result reads as no
    // colour rather than as consent.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>&,
                                                      const zel::object*, int) const override
    {
        return {};
    }
    // Neither a denied nor an extra allowed group is given; both are null references, not groups
    // without members.
    refcount_ptr<zel::color_group> get_denied_colors(const zel::object*, bool) const override { return {}; }
    refcount_ptr<zel::color_group> get_extra_allowed_colors(const zel::object*, bool) const override
    {
        return {};
    }
    refcount_ptr<zel::object_color> get_most_used_color(const zel::object*) const override { return {}; }
    // Null for any object. A test about turning doors returns its own record, for which
    // turning_door_info_stub can be the base.
    const turning_door_info* get_turning_door_info(const zel::object*) const override { return {}; }
    const board_info* get_board_info() const override { return {}; }
    // The object is left as it is and the result is 0; its edge bands are not touched either.
    int adapt_eo_object(zel::eo_object*) const override { return {}; }
    void adapt_eo_edge_bands(zel::eo_object*) const override {}
    int get_lowboard_limit() const override { return {}; }
    // Empty for any key, so a message built from it carries no text and the key itself does not
    // show through.
    std::string get_message_text(const std::string&) const override { return {}; }
    int get_raster_offset(const zel::object*, const zel::object*) const override { return {}; }
    int get_top_clearance() const override { return {}; }
    int get_max_interior_width() const override { return {}; }
    // Part and key are both ignored, so each module question gets 0.
    int query_module_value(const zel::object*, int) const override { return {}; }
    bool reduces_placing_depth() const override { return {}; }
    int get_depth_reduction(const zel::object*) const override { return {}; }
    bool keeps_depth_offset() const override { return {}; }
    bool uses_drawer_shelves() const override { return {}; }
    int get_end_side_depth_extra() const override { return {}; }
    int get_outer_allowance(const zel::object*) const override { return {}; }
    bool fits_part_to_gap() const override { return {}; }
    bool allows_mixed_drawer_fronts() const override { return {}; }
    bool blende_front_covers_side() const override { return {}; }
    int get_height_type_offset(const zel::object*, int) const override { return {}; }
    bool allows_lights_without_backpanel() const override { return {}; }
};

// A door policy that offers no options: styles, grips, mirrors, locks and special hinges are all
// refused, so a case switches on the single one it is about.
class turning_door_info_stub : public turning_door_info
{
public:
    std::string get_door_name() const override { return {}; }
    int get_extended_overlap() const override { return {}; }
    int get_door_depth(const zel::hinged_door*) const override { return {}; }
    int get_depth_allowance() const override { return {}; }
    int get_thickness(const refcount_ptr<zel::object_color>&) const override { return {}; }
    // Null even if the colour asked about is a valid one, and the supplementary colour below is
    // null as well.
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>&,
                                                      const zel::hinged_door*) const override
    {
        return {};
    }
    // An expired colour is not kept, and the allowed colour gives no replacement for it.
    bool keeps_expired_color(const refcount_ptr<zel::object_color>&, const zel::hinged_door*) const override
    {
        return {};
    }
    refcount_ptr<zel::object_color> get_supplementary_color(const refcount_ptr<zel::object_color>&,
                                                            const refcount_ptr<zel::object_color>&,
                                                            const zel::hinged_door*) const override
    {
        return {};
    }
    bool allows_style(const zel::hinged_door*, int) const override { return {}; }
    bool is_high_gloss() const override { return {}; }
    bool applies_height_clearance(const zel::hinged_door*) const override { return {}; }
    bool keeps_free_height(const zel::hinged_door*) const override { return {}; }
    bool accepts_grip(const zel::hinged_door*, const zel::object*) const override { return {}; }
    bool allows_back_mirror(const zel::hinged_door*, const zel::object*) const override { return {}; }
    bool allows_lock(const zel::hinged_door*) const override { return {}; }
    bool offers_155_degree_hinges(const zel::hinged_door*) const override { return {}; }
    bool offers_extra_extend(const zel::hinged_door*) const override { return {}; }
    bool needs_wide_door_article(const zel::hinged_door*) const override { return {}; }
    // No fixed sizes, which fits the empty lists of heights and widths and the variant count of 0
    // below.
    bool uses_fixed_sizes() const override { return {}; }
    std::vector<int> get_standard_heights() const override { return {}; }
    int get_size_variant_count() const override { return {}; }
    std::vector<int> get_inner_widths() const override { return {}; }
    std::vector<int> get_pair_widths() const override { return {}; }
    bool has_custom_width(const zel::hinged_door*) const override { return {}; }
    bool is_deluxe() const override { return {}; }
    // Consistent with get_thickness() above, which answers 0 for any colour.
    bool has_color_dependent_thickness() const override { return {}; }
    bool snaps_width_at_first_step() const override { return {}; }
};

// ---- board holders ----

class board_holder_stub : public object_stub<zel::quorvane_object>, public has_board_info
{
public:
    using object_stub::object_stub;
    // Neither the old nor the new record is kept, and nothing about the board changes.
    void on_board_info_changed(const board_info*, const board_info*) override {}
    // There are no pieces, while the current piece is still a default vector; a loop over the
    // pieces has no turn.
    std::vector<vector3<int>> get_pieces() const override { return {}; }
    vector3<int> get_current_piece() const override { return {}; }
    int get_piece_length() const override { return 0; }
    int get_piece_width() const override { return 0; }
    bool face_along_width(int) const override { return false; }
    bool face_along_length(int) const override { return false; }
    // Passes the default through, so the rule of the caller decides. It is not const, unlike the
    // operation of the same name in the module side stub.
    bool is_edge_band_type_allowed(object*, bool default_answer, int, int) override { return default_answer; }
    zel::edge_band get_edge_band(int) const override { return zel::edge_band(); }
    int get_edge_band_type(int) const override { return 0; }
    // The type is refused and not stored, so get_edge_band_type() stays at 0 afterwards.
    bool set_edge_band_type(int, int) override { return false; }
};

} // namespace model_stubs

// The descriptor's operations name the door classes without namespace.
namespace zel::doors::model_stubs {

// The base is built from two texts; fixing them here lets a test create the record without
// arguments.
class doors_info_stub : public doors_info
{
public:
    doors_info_stub() : doors_info("model_stub", "Model stub") {}
};

} // namespace zel::doors::model_stubs
