// Two pull-outs built as variable drawers: zel::variable_size_pullshelf, a
// tray on drawer runners in five variants (closed, open without front, open
// with a front of 78 or 119, open with a D handle), which a shoe rack may
// hang in; and zel::pants_drawer_rack, a trouser rack whose drawer front
// sits 4920 above its foot over a row of hanging tubes with side plates and
// arches. Both keep the variable drawer's placing, raster, overlaps and
// grips, hide its body and draw their own parts; both have a second colour,
// the profile colour. The drawers subsystem owns these classes and their
// operation names. Defined in catalogue/drawers/drawer_pullouts.cpp; what
// their placing reads of the module in catalogue/drawers/drawer_kinds_placing.cpp.
//
// x width, y height, z depth (z = depth is the front face); tenths of a millimetre.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <vector>

namespace zel {

class variable_size_pullshelf : public variable_size_drawer
{
public:
    // Id "variable_size_pullshelf", variant 1 until set, the profile colour
    // registered as "DEFAULT_PROFILE_COLOR".
    explicit variable_size_pullshelf(translation_repository* repository);
    variable_size_pullshelf(const variable_size_pullshelf& other) = default;
    variable_size_pullshelf& operator=(const variable_size_pullshelf&) = delete;

    // A line part of the kind pull_shelf (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::pull_shelf || variable_size_drawer::is_line_part(kind);
    }

    // The variable drawer's colour rule for variant 1, the interior part's for the others.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Tray and back upstand take the colour too.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "pullshelf_variant" (1 when missing) after the variable drawer's keys;
    // the saved height stands.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The variant's text, the front kind, the shoe-rack addition and the grain.
    std::string get_display_name() const override;
    // A shoe rack unless variant 5; a grip on variants 1 and 4 (no
    // push-to-open one on 4); nothing else.
    bool accept_object(object* o) override;
    // Open variants: refused where the module's drawers have colours the
    // line would not give the shelf.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The D-handle variant needs a width of 4600.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // The handle takes the profile colour.
    void set_secondary_colors(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color) override;
    // "I014".
    std::string get_qtx_group_code() const override;
    // Variant 5.
    bool has_secondary_color() const override;
    std::string get_secondary_color_name() const override;
    bool is_secondary_color_primitive(const primitives::basic_object* primitive) const override;
    // Variants 2, 3 and 5.
    bool has_pullshelf_front() const override;
    // Variant 5.
    bool hides_front() const override;
    bool hides_body() const override;
    // No square grips.
    bool accepts_grip(const interior_grip* grip) const override;
    int get_min_height() const override;

    // Stores the variant and, for 1 to 5, sets the front height it gives.
    void set_variant(int variant);
    int get_variant() const { return m_variant; }

    const primitives::box& get_tray() const { return m_tray; }
    const primitives::box& get_back_upstand() const { return m_back_upstand; }
    const primitives::box& get_front_outline() const { return m_front_outline; }
    const primitives::path_extrusion& get_handle() const { return m_handle; }
    const primitives::cylinder& get_symbol() const { return m_symbol; }

private:
    primitives::cylinder m_symbol;
    primitives::box m_front_outline;
    primitives::box m_tray;
    primitives::box m_back_upstand;
    primitives::path_extrusion m_handle;
    int m_variant = 1;
};

class pants_drawer_rack : public variable_size_drawer
{
public:
    static constexpr int front_bottom_offset = 4920;
    static constexpr int max_hangers = 16;

    // Id "pants_drawer_rack", the front 4920 above the foot, the profile
    // colour registered as "DEFAULT_PROFILE_COLOR".
    explicit pants_drawer_rack(translation_repository* repository);
    pants_drawer_rack(const pants_drawer_rack& other) = default;
    pants_drawer_rack& operator=(const pants_drawer_rack&) = delete;

    // The interior part's colour rule.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Walls and runners take the colour too.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_PANTS_RACK (N ODN_PANTS)", the front kind and the grain.
    std::string get_display_name() const override;
    // Grips the variable drawer takes, except push-to-open ones.
    bool accept_object(object* o) override;
    // Refused where the module's drawers have colours the line would not give the rack.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The front disc and the tubes take the profile colour.
    void set_secondary_colors(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color) override;
    // "I015".
    std::string get_qtx_group_code() const override;
    bool has_secondary_color() const override;
    std::string get_secondary_color_name() const override;
    // The front disc.
    bool is_secondary_color_primitive(const primitives::basic_object* primitive) const override;
    bool hides_body() const override;
    // Onlaying 3550, inlaying 3780.
    int get_min_depth() const override;
    // The front's bottom: y + 4920.
    int get_bottom() const override;

    // min((width - 3040) / 600, 16); below 1 no hangers.
    static int get_hanger_count(int width);
    static int get_hanger_span(int width) { return width - 3000; }
    // The hangers that show a bracket set (bar, side plate, arch, second plate).
    static std::vector<int> get_bracket_hangers(int count);

    const std::vector<primitives::cylinder>& get_tubes() const { return m_tubes; }
    const std::vector<primitives::box>& get_bars() const { return m_bars; }
    const primitives::cylinder& get_front_disc() const { return m_front_disc; }
    const primitives::box& get_inner_left_wall() const { return m_inner_left_wall; }
    const primitives::box& get_left_runner() const { return m_left_runner; }

private:
    primitives::box m_inner_left_wall;
    primitives::box m_inner_right_wall;
    primitives::box m_left_runner;
    primitives::box m_right_runner;
    std::vector<primitives::box> m_bars;
    std::vector<primitives::extruded_polygon> m_side_plates;
    std::vector<primitives::extruded_polygon> m_arches;
    std::vector<primitives::extruded_polygon> m_second_plates;
    std::vector<primitives::cylinder> m_tubes;
    primitives::cylinder m_front_disc;
};

} // namespace zel
