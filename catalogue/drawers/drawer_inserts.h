// The drawer inserts: the anti-slip mat, the inlay of a variable drawer, the
// add-on rack with the raised sides that stand on it, the section divider,
// the fixed section divider (three boards), the variable section divider (a
// grid of compartments) and the light inside a drawer. An insert is a child
// of its drawer (the raised sides of their rack); the drawer's fit_insert
// gives it its place and size, and the drawer's accept_object decides which
// inserts it takes. Body parts are published for every view, the flat
// symbols in front of the insert for the line and front views. The drawers
// subsystem owns these classes and their operation names. Defined in
// catalogue/drawers/drawer_inserts.cpp.
//
// x width, y height, z depth (z = depth is the insert's front plane);
// tenths of a millimetre.
#pragma once

#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/light.h"
#include "graphics/primitives/path_extrusion.h"

#include <array>
#include <string>
#include <vector>

namespace zel {

// What every insert shares: placing through the drawer's insert rule and its texts.
class drawer_insert_placing
{
protected:
    // The drawer's rule writes the position; false without a drawer or when it refuses.
    static bool fit_position(object* insert, sized_object* placed, vector3<int>& position, object* drawer_ref);
    // The drawer's rule writes the size, 30 deeper; false as above.
    static bool fit_size(object* insert, sized_object* placed, vector3<int>& size, object* drawer_ref);
    // The text of the key (the key without a repository).
    static std::string text(const object& o, const std::string& key);
    // The line's name, a blank and the text of the key (the blank only between words).
    static std::string line_and_text(const interior_object& o, const std::string& key);
};

// The mat on a drawer's floor.
class anti_slip_mat : public interior_object, protected drawer_insert_placing
{
public:
    explicit anti_slip_mat(translation_repository* repository);
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::box& get_symbol() const { return m_symbol; }

private:
    primitives::box m_symbol;
};

// The dark liner on a variable drawer's floor.
class vardrawer_inlay : public interior_object, protected drawer_insert_placing
{
public:
    explicit vardrawer_inlay(translation_repository* repository);
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Nothing changes: the inlay keeps its dark body.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::box& get_symbol() const { return m_symbol; }
    const primitives::box& get_body() const { return m_body; }

private:
    primitives::box m_symbol;
    primitives::box m_body;
};

// A rack laid into a single drawer; raised sides stand on it.
class drawer_addon_rack : public interior_object, protected drawer_insert_placing
{
public:
    explicit drawer_addon_rack(translation_repository* repository);
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Raised sides only.
    bool accept_object(object* o) override;
    // The parent drawer's, else the rack's own depth.
    int get_depth_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const std::array<primitives::box, 5>& get_symbols() const { return m_symbols; }

private:
    std::array<primitives::box, 5> m_symbols;
};

// Raised drawer sides on an add-on rack.
class drawer_sides : public interior_object, protected drawer_insert_placing
{
public:
    explicit drawer_sides(translation_repository* repository);
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_depth_type() const override;
    // 30 less deep than asked.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Only on an add-on rack: at its origin, of its size.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const std::array<primitives::box, 2>& get_symbols() const { return m_symbols; }

private:
    std::array<primitives::box, 2> m_symbols;
};

// A divider across a drawer.
class drawer_section_divider : public interior_object, protected drawer_insert_placing
{
public:
    explicit drawer_section_divider(translation_repository* repository);
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const std::array<primitives::box, 3>& get_symbols() const { return m_symbols; }

private:
    std::array<primitives::box, 3> m_symbols;
};

// Three fixed boards dividing a variable drawer into four.
class drawer_fixed_section_divider : public interior_object, protected drawer_insert_placing
{
public:
    explicit drawer_fixed_section_divider(translation_repository* repository);
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Only in a variable drawer.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const std::array<primitives::box, 3>& get_boards() const { return m_boards; }
    const std::array<primitives::box, 3>& get_symbols() const { return m_symbols; }

private:
    std::array<primitives::box, 3> m_boards;
    std::array<primitives::box, 3> m_symbols;
};

// A grid of compartments: width_sections across the width (1 to 12, at most
// 11 boards) and depth_sections across the depth (1 to 4, at most 3 boards).
class drawer_variable_section_divider : public interior_object, protected drawer_insert_placing
{
public:
    static constexpr int max_width_sections = 12;
    static constexpr int max_depth_sections = 4;

    // 4 by 2 compartments, the colour registered as "DEFAULT_PROFILE_COLOR".
    explicit drawer_variable_section_divider(translation_repository* repository);
    // The copy's board lists refer to its own boards.
    drawer_variable_section_divider(const drawer_variable_section_divider& other);
    drawer_variable_section_divider& operator=(const drawer_variable_section_divider&) = delete;

    // Unchanged; true only for a colour of "ALU_AND_POWDER_COLORS".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "width_sections" (4 when missing) and "depth_sections" (2); counts
    // outside 1 to 12 and 1 to 4 are brought inside and told in one log line.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "..., ODN_NUMBER_OF_COMPARTMENTS (W/D: n/m)".
    std::string get_display_name() const override;
    // The parent drawer's width.
    vector3<int> get_catalog_size() const override;
    // Placed as every insert, then the counts from the placed size.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    virtual int get_width_sections() const { return m_width_sections; }
    virtual int get_depth_sections() const { return m_depth_sections; }
    // At least 2, then at most get_max_width_sections; a rebuild.
    void set_width_sections(int n);
    // Kept within 1 to 4; a rebuild.
    void set_depth_sections(int n);
    // min(width / 1000, 12) and min(depth / 1000, 4).
    int get_max_width_sections() const;
    int get_max_depth_sections() const;

    const primitives::path_extrusion& get_width_symbol() const { return m_width_symbol; }
    const primitives::path_extrusion& get_depth_symbol() const { return m_depth_symbol; }
    const std::vector<primitives::box*>& get_width_boards() const { return m_width_board_list; }
    const std::vector<primitives::box*>& get_depth_boards() const { return m_depth_board_list; }

private:
    void list_boards();

    int m_width_sections = 4;
    int m_depth_sections = 2;
    primitives::path_extrusion m_width_symbol;
    primitives::path_extrusion m_depth_symbol;
    std::array<primitives::box, max_width_sections - 1> m_width_boards;
    std::array<primitives::box, max_depth_sections - 1> m_depth_boards;
    std::vector<primitives::box*> m_width_board_list;
    std::vector<primitives::box*> m_depth_board_list;
};

// The light inside a drawer: a bulb on its fitting and two light sources.
class drawer_internal_light : public interior_object, protected drawer_insert_placing
{
public:
    explicit drawer_internal_light(translation_repository* repository);
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_depth_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // In a drawer: at its origin, of its size.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::cylinder& get_bulb() const { return m_bulb; }
    const primitives::box& get_fitting() const { return m_fitting; }
    const std::array<primitives::light, 2>& get_lights() const { return m_lights; }

private:
    primitives::cylinder m_bulb;
    primitives::box m_fitting;
    std::array<primitives::light, 2> m_lights;
};

} // namespace zel
