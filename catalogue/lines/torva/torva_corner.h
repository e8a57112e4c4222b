// The Torva wall-panel system where two runs meet in a room corner: the
// corner module (two grey profiles, corner shelves on the line's height
// raster, a back panel and a side panel along the two walls, its room test),
// its resize visitor, the overlap visitor that joins two Torva runs at a
// right angle, the one-piece corner shelf, and the lacquered rods: the
// straight Torva rod and the corner rod it becomes under a corner shelf (two
// legs, priced as two straight rods).
//
// Lengths are tenths of a millimetre; x runs along the module width (the
// right leg), y upwards, z along the depth (the left leg).
#pragma once

#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/torva/torva_line.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <vector>

namespace zel {

class corner_backpanel;
class corner_rod;

// The grey of the Torva profiles (192, 192, 192).
graphics::brush torva_profile_brush();

// ---- The corner module ----

class torva_corner_module : public line_module_parts<corner_module>
{
public:
    // Id "torva_corner_module", the Torva 22 mm policy, height 27800,
    // standard width 12000, the policy's default colour.
    explicit torva_corner_module(translation_repository* repository);

    // Clearing the onlaying drawers removes the drawer boxes below; either
    // drawer flag re-places the corner shelves under the top.
    void on_set_flag(const std::string& name, bool removed) override;
    // Corner shelves added tell both side profiles.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    // The two profiles only.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_corner_module, corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Torva panels and continuous corner shelves; no wall-mounted object;
    // the rest by the corner rule.
    bool accept_object(object* o) override;
    // Corner shelves removed tell both side profiles.
    bool delete_child(object* child) override;
    // The corner plateaus, then the room test ("ERR_NOT_IN_ROOM", state 2,
    // cleared again when the corner is back in the room).
    void calc_env_dependencies() override;
    // The height under the ceiling.
    bool adapt_size(vector3<int>& size) override;
    void set_width(int width) override;
    void set_depth(int depth) override;
    // The boxes of its parts, in the module's coordinates.
    std::vector<collision_box> get_collision_boxes() const override;
    module_resize_visitor* get_resize_visitor() override;
    int adapt_to_parent_interior(const vector3<int>& size) override;
    int get_max_height(int room_height) const override;
    // As in the Torva module, so that corner shelves meet the run's shelves
    // on the side profiles' brackets.
    bool snap_part_height(int& height, int part_kind) const override;
    // The corner rule, then the Torva shelves near a corner shelf go and
    // the side profiles lay their brackets again.
    void distribute_shelves() override;
    // Every part, without the fit under slopes.
    void visit_children(visitor& v) override;
    backpanel_base* create_backpanel() override;
    int get_corner_option_a() const override;
    int get_corner_option_b() const override;
    bool allows_corner_shelf() const override { return false; }
    // Corner shelves at 4770 + n x 3840 while 1920 fit above, then the panels.
    void build_corner_filling(int room_height) override;
    // Lays out the back panel (rotation 0) and the side panel (rotation 90).
    void set_extended_corner_side(bool left, bool right) override;
    corner_shelf* create_corner_shelf() override;
    bool has_extended_side_backpanel() const override { return true; }
    int get_right_total_depth() const override;
    int get_left_total_depth() const override;
    int get_info_depth_a() const override;
    int get_info_depth_b() const override;
    int get_max_left_depth() const override;
    int get_max_right_depth() const override;

    // Every Torva corner plateau below takes the size its placing rule gives it.
    void update_corner_plateaus();
    // A part the corner makes takes its line and its colour.
    void take_module_policy_and_color(interior_object& part) const;
    const primitives::path_extrusion& get_left_profile() const { return m_left_profile; }
    const primitives::path_extrusion& get_right_profile() const { return m_right_profile; }

private:
    primitives::path_extrusion m_left_profile;
    primitives::path_extrusion m_right_profile;
};

// Re-places the corner's parts after the corner changed size: the corner
// back panel, the corner rod (kept while both legs are 3050 deep) and the
// two Torva panels (in the one layout of set_extended_corner_side).
class torva_corner_resize_visitor : public corner_module_resize_visitor,
                                    public base_visitor<corner_backpanel>,
                                    public base_visitor<corner_rod>,
                                    public base_visitor<torva_panel>
{
public:
    using corner_module_resize_visitor::visit;
    void visit(corner_backpanel& part) override;
    void visit(corner_rod& part) override;
    void visit(torva_panel& part) override;
};

// Joins the held Torva run and a visited one that meet at a right angle
// through a new Torva corner module.
class torva_resolve_overlap_visitor : public visitor, public base_visitor<torva_interior>
{
public:
    explicit torva_resolve_overlap_visitor(torva_interior* subject) : m_subject(subject) {}
    ~torva_resolve_overlap_visitor() override;
    void visit(torva_interior& other) override;

private:
    torva_interior* m_subject;
};

// The pair of Torva runs in the order of the corner join: the rotation
// difference of a and b (whole degrees) is 90 with a's origin at x 0 of b,
// or 270 with a's origin between b's width and 5 beyond it; a's origin in
// front of b's back (z >= 0). Points are compared after rounding.
bool find_torva_corner_pair(walled_interior* a, walled_interior* b, walled_interior*& first,
                            walled_interior*& second);

// ---- The corner shelf ----

class torva_corner_shelf : public corner_shelf_continous
{
public:
    explicit torva_corner_shelf(translation_repository* repository);

    // A move runs none of the object model's reactions.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // Reading stores the colour without on_set_color: it is applied here.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_corner_shelf, corner_shelf_continous>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Torva rods, corner-shelf LED strips and shelf LED strips; the rest by
    // the corner shelf's rule.
    bool accept_object(object* o) override;
    // The corner rods and corner LED strips follow the new legs.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Then the Torva shelves 320 to 959 away go.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    std::string get_qtx_group_code() const override { return "I025"; }
};

// ---- The rods ----

class torva_rod : public rod
{
public:
    explicit torva_rod(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<torva_rod, rod>(*this, v, go_up); }
    std::string class_id() const override;
    // Under a Torva corner shelf the rod becomes a Torva corner rod with one
    // clothes hanger, which is the answer.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Under a Torva corner shelf at (rod depth, 0, rod depth); else the rod's rule.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Under a Torva corner shelf the legs less the rod depth, at least 800
    // down, and only when the shelf is 3300 deep; else the rod's rule.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override { return "I025"; }
    // "ODN_ROD_LACQUERED".
    std::string get_display_key() const override;
};

class torva_corner_rod : public torva_rod
{
public:
    // Id "torva_corner_rod", 5000 x 800 x 500, grey parts.
    explicit torva_corner_rod(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    // The error outline, then its three boxes and two cylinders.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_corner_rod, torva_rod>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, "ODN_CORNER_ROD_LACQUERED" and, under a corner
    // shelf, both legs in mm.
    std::string get_display_name() const override;
    // The straight rod's test of its hangers' room does not apply.
    void calc_env_dependencies() override;
    // Always 800 high.
    bool adapt_size(vector3<int>& size) override;
    // The leg that the article rules compare as the width: 1 the width leg,
    // 0 the depth leg (of the corner shelf it hangs under, else its own).
    int get_width_type() const override;
    bool get_hanger_offset(vector3<int>& position) override;

    int get_width_leg() const { return m_width_leg; }
    void set_width_leg(int leg) { m_width_leg = leg; }
    const primitives::box& get_corner_block() const { return m_corner_block; }
    const primitives::box& get_depth_end() const { return m_depth_end; }
    const primitives::box& get_width_end() const { return m_width_end; }
    const primitives::cylinder& get_depth_rod() const { return m_depth_rod; }
    const primitives::cylinder& get_width_rod() const { return m_width_rod; }

private:
    int m_width_leg = 1;
    primitives::box m_corner_block;
    primitives::box m_depth_end;
    primitives::box m_width_end;
    primitives::cylinder m_depth_rod;
    primitives::cylinder m_width_rod;
};

} // namespace zel
