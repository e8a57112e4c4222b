// zel::wall_drawer: a floating drawer hung on the front of a standard or
// add-on wall panel: a variable-size drawer with a 5 mm body band up its
// sides and under its 12 mm melamine top. Front, body and top each take a
// colour of their own (the top follows the body while the two are alike),
// and the drawer holds the speaker sets of an audio pair. It hangs on panels
// only and is 400 to 1200 mm wide.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <vector>

namespace zel {

class base_wall_panel_object;
class wall_audioset;

class wall_drawer : public variable_size_drawer
{
public:
    static constexpr int min_width = 4000;
    static constexpr int max_width = 12000;
    static constexpr int top_thickness = 120;

    explicit wall_drawer(translation_repository* repository);
    wall_drawer(const wall_drawer& other);
    ~wall_drawer() override;

    // It hangs on a panel's front.
    std::string place_refusal_hint() const override;

    // ---- Virtual operations after variable_size_drawer's ----

    // Whether front, body and top have one colour (compared by id).
    virtual bool has_uniform_colors() const;
    // find_wall_panel_at.
    virtual base_wall_panel_object* find_wall_panel(const object_space* space, const vector3<int>& point,
                                                    double rotation, bool exact_depth) const;

    refcount_ptr<object_color> get_body_color() const;
    refcount_ptr<object_color> get_top_color() const;
    const std::string& get_body_color_id() const { return m_body_color_id; }
    const std::string& get_top_color_id() const { return m_top_color_id; }
    // An empty colour empties the id and leaves the shape.
    void set_body_color(const refcount_ptr<object_color>& color);
    void set_top_color(const refcount_ptr<object_color>& color);
    // The audio sets among the children and below them, depth first.
    std::vector<wall_audioset*> collect_audio_sets() const;

    const primitives::box& get_top_board() const { return m_top_board; }
    const primitives::box& get_top_pick_box() const { return m_top_pick_box; }
    const primitives::path_extrusion& get_body_band() const { return m_body_band; }

    bool accept(visitor& v, bool go_up) override;
    bool adapt_position(vector3<int>& position, int step) override;
    bool is_toplevel_objecttype() const override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    using variable_size_drawer::allow_color;
    int allow_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                    const primitives::basic_object* primitive) const override;
    using variable_size_drawer::set_color;
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    object* do_clone() const override;
    std::string class_id() const override;
    std::string get_qtx_group_code() const override;
    bool accept_object(object* o) override;
    bool mark_for_attention_on_orderlist() const override;
    std::string get_display_name() const override;
    std::string get_extra_text() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    // The front's size: the drawer's, 120 lower, so that the front ends under
    // the top board (the owner's get_front_size).
    vector3<int> get_body_size() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

private:
    bool adapt_drawer_size(sized_object* p, vector3<int>& size);
    // The colour of the id, logged when the catalogue has none of that id.
    refcount_ptr<object_color> read_color(const std::string& id, const char* what) const;

    primitives::box m_top_pick_box;
    primitives::box m_top_board;
    primitives::box m_body_swatch;
    primitives::path_extrusion m_body_band;
    std::string m_body_color_id;
    std::string m_top_color_id;
};

} // namespace zel
