// zel::module_side: the side panel between two walled modules of a walled
// interior (and at the run's two ends). It knows the modules on its left and
// right by id, holds whether each of them has a back panel and whether it is
// a grooved outer side, and chooses the back-panel fitting from that: an
// aluminium profile behind it or a groove in it. Its depth spans both
// neighbours, its height reaches the taller one or the room's limit, slopes
// cut it; it checks that its neighbours meet it and that it stands in the
// room, and describes itself for the order and the parts list. It is the
// base of the lines' sides. The interior carcass parts own this class and
// its operation names; the framework's names are mapped in docs/NAMES.md.
//
// Size (width = board thickness, height, depth), z = depth the front edge.
// Edge codes are those of zel::edge_band: 100 front, 200 top, 300 back, 400
// bottom. Slope records 0 and 1 cut the side across its width (left and
// right slope), 4 and 5 along its depth (front and back).
// Defined in module_side.cpp (links, fittings, checks, keys),
// module_side_geometry.cpp (drawing, placing, heights, side lights),
// module_side_texts.cpp (order texts) and catalogue/qtx/ (features).
#pragma once

#include "catalogue/base/edge_band.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/fourway_sloped_box.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/slope_record.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <vector>

namespace zel {

class module;
class sized_object;
class walled_interior;
class walled_module;

// Set on a side that a slope cuts: no room limit, no top edge band.
inline constexpr char FLAG_SIDE_SLOPED[] = "FLAG_SIDE_SLOPED";
inline constexpr char ERR_MODULE_NOT_CONNECTED[] = "ERR_MODULE_NOT_CONNECTED";

class module_side : public interior_object, public carcass_side
{
public:
    explicit module_side(translation_repository* repository);
    // A copy linked to no module; its band rules are bound to its own bands.
    module_side(const module_side& other);
    // Unlinks the side from the modules that name it; never deletes one.
    ~module_side() override;

    // A line part of the kind module_side (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::module_side || interior_object::is_line_part(kind);
    }

    // ---- Overrides of the model's and the interior part's operations ----

    // State 1 or more: a red outline; 0: the normal pen.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // Inside a sized parent: z at get_back_z.
    bool adapt_position(vector3<int>& position, int step) override;
    // A real move re-lays the height.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    // The sized object's message and the notch.
    std::string get_status_msg() const override;
    std::string get_display_name() const override;
    std::string get_extra_text() const override;
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The depth; without the back-panel profile of a grooved side.
    int get_depth_type() const override;
    // Inside a walled interior: inserted at the x, splitting the module there.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Its box, deeper by the back-panel space beside a back panel; the boxes
    // of its side light profiles.
    std::vector<collision_box> get_collision_boxes() const override;
    // "I001"; empty when the line gives the part no code of its own.
    std::string get_qtx_group_code() const override;
    // "FLAG_SIDE_SLOPED" makes both neighbours recalculate their heights.
    void on_set_flag(const std::string& name, bool removed) override;
    // "left_module", "right_module", "notch_type", the four bands,
    // "backpanel_left" and "backpanel_right" after the part's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<module_side, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Only side light profiles.
    bool accept_object(object* o) override;
    // The side's drag handler unless a neighbour is a corner module.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // Bits 1 (neighbours' backs and fronts both differ), 4 (a neighbour does
    // not meet it, "ERR_MODULE_NOT_CONNECTED") and 16 (a footprint corner
    // outside the room, "ERR_NOT_IN_ROOM"); the other bits stay.
    void calc_env_dependencies() override;
    // The 20 features of the side (catalogue/qtx/).
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;
    std::string get_article_code() const override;

    // ---- Own virtual operations, in slot order ----

    // Fits the size the placing or sizing of `sized` asks for (the line's
    // side thickness, the depth between the neighbours within the line's
    // limits, the room's height limit and raster); always true.
    virtual bool adapt_side_size(sized_object* sized, vector3<int>& size, object* target);
    // Inside a sized parent z becomes get_back_z; always true.
    virtual bool adapt_side_position(sized_object* placed, vector3<int>& position, object* target);
    // z of the side's back and front face in the interior's frame: the
    // smaller back and the larger front of its two neighbours (D-89).
    virtual int get_back_z() const;
    virtual int get_front_z() const;
    // The cuts of the left and right slope for the order texts.
    virtual std::string get_shape_text() const;
    // Store the neighbour's object id (empty for none); the module names the
    // side back; a plain module gives the side its line, its thickness and
    // its place beside it.
    virtual void set_left_module(module* left);
    virtual void set_right_module(module* right);
    // Whether the side takes slope cuts (true).
    virtual bool accepts_side_slopes() const;
    // The rule of the back (300) and top (200) bands: whether `owner`'s band
    // of the code takes the type, given the band's own answer.
    virtual bool is_edge_band_type_allowed(const object* owner, bool own_answer, int code, int type) const;
    // The article code and the order-text key of the back-panel fitting
    // (profile or groove); empty without a back panel beside the side.
    virtual std::string get_backpanel_fitting_id() const;
    virtual std::string get_backpanel_fitting_text() const;
    // A back panel adjoins the side and the side is not grooved.
    virtual bool carries_backpanel_profile() const;
    // Sets the side's height from the taller neighbour, or fits it under the
    // slope that cuts a neighbour ("FLAG_SIDE_SLOPED").
    virtual void update_height();

    // ---- Virtual operations the framework asks ----

    // A copy of the side's band of code 100, 200, 300 or 400; a default band
    // (code 100, no type) for other codes (D-91).
    virtual edge_band get_edge_band(int code) const;
    // Gives the band of code 100 to 400 the type where the band allows that
    // type for the edge; answers whether the type changed.
    virtual bool set_edge_band_type(int code, int type);
    // Whether the side's slope record 0 (left), 1 (right), 4 (front) or 5
    // (back) has a slope (height and depth both above 0).
    virtual bool has_slope_record(int record) const;
    // Whether one of its width slopes (record 0 or 1) cuts it over its full
    // width.
    virtual bool is_cut_full_width() const;
    // Keeps the side light profiles the side light sets of its neighbour
    // modules need.
    virtual void update_side_light_profiles();
    // Whether the side carries side light profiles (lighting in front of it).
    virtual bool has_side_lighting() const;

    // ---- Non-virtual operations ----

    // The walled module found by the stored id in the object space; null when
    // the side has no object space, no such id, or the object found is not a
    // walled module.
    walled_module* get_left_module() const;
    walled_module* get_right_module() const;
    const std::string& get_left_module_id() const { return m_left_module_id; }
    const std::string& get_right_module_id() const { return m_right_module_id; }
    // The grooved outer side towards side 0 (left) or 1 (right): a back panel
    // beside the side, no module on that side and the interior grooved at
    // that end (D-162).
    bool has_no_module_towards(int side) const override;
    // get_left_module() towards 0, get_right_module() towards 1.
    module* get_module_towards(int side) const override;
    // Grooved towards either end.
    bool is_grooved() const { return has_no_module_towards(0) || has_no_module_towards(1); }
    // Whether the side follows a slope across its width: record 0 or 1 has a
    // slope.
    bool has_width_slope() const { return has_slope_record(0) || has_slope_record(1); }
    // Record 5 or 4 has a slope: the side needs adjusting on site.
    bool has_depth_slope() const { return has_slope_record(5) || has_slope_record(4); }
    slope_record get_back_slope_record() const override { return m_slopes.get_record(5); }
    slope_record get_front_slope_record() const override { return m_slopes.get_record(4); }
    const slope_fit& get_slope_fit() const { return m_slopes; }
    // |front z - back z|.
    int calc_depth() const;
    // Whether the module on its left (right) has a back panel.
    void set_backpanel_left(bool value) override { m_backpanel_left = value; }
    void set_backpanel_right(bool value) override { m_backpanel_right = value; }
    bool get_backpanel_left() const { return m_backpanel_left; }
    bool get_backpanel_right() const { return m_backpanel_right; }
    // 0 notched left, 1 notched right, 2 notched both (D-90).
    unsigned get_notch_type() const { return m_notch_type; }
    void set_notch_type(unsigned type) { m_notch_type = type; }
    // The band's type for codes 100 to 400, -1 for other codes.
    int get_edge_band_type(int code) const;
    // Orderings by the x of the positions: smaller first, larger first.
    static bool is_left_of(const module_side* a, const module_side* b);
    static bool is_right_of(const module_side* a, const module_side* b);
    // The walled interior the side stands in directly, or null.
    walled_interior* get_walled_interior() const;
    // Without an error of its own the side shows its run's.
    const object* get_shown_error_holder() const override;
    const primitives::fourway_sloped_box& get_body() const { return m_body; }
    const primitives::path_extrusion& get_profile() const { return m_profile; }

private:
    walled_module* find_walled_module(const std::string& id) const;
    edge_band* edge_band_of(int code);
    const edge_band* edge_band_of(int code) const;
    void bind_bands();
    // Back and front z of a neighbour in the side's frame (corner modules
    // by their leg on that side).
    bool neighbour_depth_range(const walled_module* m, bool on_left, int& back, int& front) const;

    primitives::fourway_sloped_box m_body;
    primitives::box m_front_swatch;
    primitives::box m_back_swatch;
    primitives::box m_top_swatch;
    primitives::path_extrusion m_profile;
    std::string m_left_module_id;
    std::string m_right_module_id;
    slope_fit m_slopes;
    unsigned m_notch_type = 2;
    edge_band m_front_band;
    edge_band m_back_band;
    edge_band m_top_band;
    edge_band m_bottom_band;
    bool m_backpanel_left = false;
    bool m_backpanel_right = false;
    // Set while update_height runs: the groove it switches off re-lays the
    // run's heights, which must not start it again (D-751).
    bool m_laying_height = false;
};

} // namespace zel
