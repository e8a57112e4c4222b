// The back panels of a module: zel::backpanel_base, the base a module
// recognises its back panel by (with the id it keeps), its group code and
// parts-list features; zel::backpanel, the plain back panel of a walled or
// corner module, whose height follows the sides and the slopes that cut
// them, which sets the back-panel flags of its module's sides and can be a
// lacquered-glass panel with polished edges; zel::corner_backpanel, the
// L-shaped panel of a corner module in older designs. The interior carcass
// parts own these classes and their operation names.
//
// Defined in carcass_backpanels.cpp beside this header (they ask their
// module and its sides through carcass_module.h), the features in
// catalogue/qtx/.
// Size (width, height, depth = thickness); the panel's front face is z = depth.
#pragma once

#include "catalogue/part_base/fourway_sloped_box.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/slope_record.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/line.h"

#include <string>
#include <vector>

namespace zel {

class carcass_module;

class backpanel_base : public interior_object
{
public:
    explicit backpanel_base(translation_repository* repository) : interior_object(repository) {}
    // A panel leaving its module clears its sides' back-panel flags (D-753).
    ~backpanel_base() override;

    // Leaving a walled module, the module's sides lose the flags of this
    // panel; put into one, the module takes it as its back panel when it
    // has none.
    void on_set_parent(object* old_parent, object* new_parent) override;
    // A second panel in a module read from a design is dropped (D-758).
    void on_xml_read(const version& application, const version& collection) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<backpanel_base, interior_object>(*this, v, go_up);
    }
    // "I002".
    std::string get_qtx_group_code() const override;
    // Back panels are not dragged.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    std::string get_article_code() const override;
    backpanel_base* as_back_panel() override { return this; }

    // ---- Own virtual operation ----

    // The back-panel record's features (catalogue/qtx/).
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;

protected:
    // The walled module the panel stands in directly, or null.
    carcass_module* get_walled_module() const;
};

class backpanel : public backpanel_base
{
public:
    explicit backpanel(translation_repository* repository);

    object* do_clone() const override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // Body (every view), the two cross lines (drawing lines).
    void do_publish(unsigned flags) override;
    // Without an error state of its own it shows its module's.
    const object* get_shown_error_holder() const override { return get_parent(); }
    // "poli_edges" after the part's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<backpanel, backpanel_base>(*this, v, go_up); }
    std::string class_id() const override;
    // The translation of "ODN_BACKPANEL".
    std::string get_display_name() const override;
    // None without a line; else the line's back-wall colours.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Its own bits only: none (D-753).
    void calc_env_dependencies() override;
    // In a walled module the height calc_height_in_module gives (under the
    // slopes when the module follows them); the line's thickness.
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Its module's height, its sides' back-panel flags, the run's heights.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // At the back of a module with a line; refused where the module has
    // another back panel or holds a fold-out bed.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Own virtual operations ----

    virtual bool has_poli_edges() const;
    // Only a panel in a back-wall glass colour of its line has polished
    // edges; answers the flag.
    virtual bool set_poli_edges(bool value);
    // 2 x height + 2 x width for a glass panel, else 0.
    virtual int get_poli_edge_length() const;

    // ---- Non-virtual operations ----

    // The height the panel takes in the module: by the taller side (in a
    // corner module the side its rotation faces) and the slopes that cut it.
    int calc_height_in_module(const carcass_module& m) const;
    const slope_fit& get_slope_fit() const { return m_slopes; }
    const primitives::line& get_cross_line(int index) const { return index == 0 ? m_line_1 : m_line_2; }

private:
    const interior_info* policy_for(const object* reference) const;

    primitives::fourway_sloped_box m_body;
    primitives::line m_line_1;
    primitives::line m_line_2;
    slope_fit m_slopes;
    bool m_poli_edges = false;
};

class corner_backpanel : public backpanel_base
{
public:
    explicit corner_backpanel(translation_repository* repository);

    object* do_clone() const override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_backpanel, backpanel_base>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name and "ODN_CORNERBACKPANEL".
    std::string get_display_name() const override;
    // Keeps the size.
    bool adapt_size(vector3<int>& size) override;
    // The size less (100, 0, 100).
    vector3<int> get_catalog_size() const override;
    // The leg along the back and the leg along the left.
    std::vector<collision_box> get_collision_boxes() const override;

    const primitives::extruded_polygon& get_body() const { return m_body; }

private:
    primitives::extruded_polygon m_body;
    primitives::line m_left_line_1;
    primitives::line m_left_line_2;
    primitives::line m_right_line_1;
    primitives::line m_right_line_2;
    primitives::box m_left_attachment;
    primitives::box m_right_attachment;
};

} // namespace zel
