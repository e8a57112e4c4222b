// What the Velmo and the Dalent islands are alike in: a walled interior
// whose front row the framework lays out and whose back row of clones,
// turned by 180 degrees and flagged FLAG_VELMO_OBJECT_REVERSED, it keeps in
// lists of its own (island_rows.h); and the side board that stands in both
// rows, drawn only where it faces the front, with a pick box wider than the
// board; and the plates on top of an island. The lines' classes (velmo_line.h, dalent_island_line.h) derive from
// these and bring their own sizes, policies, colours and texts. Defined in
// island_base.cpp.
#pragma once

#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/islands/island_rows.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

namespace zel {

class island_interior : public walled_interior
{
public:
    explicit island_interior(translation_repository* repository);
    // The copy's rows are its own children, found again by their flag (D-3003).
    island_interior(const island_interior& other);
    ~island_interior() override;

    // ---- Overrides ----

    // A colour change of a part linked to its parent recolours the island.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // Both rows go: the back sides, the back modules (each last to first),
    // then the front row as the walled interior removes it.
    void delete_all_modules() override;
    bool is_placeable_type(int type) const override { return type == 4 || type == 5; }
    int get_drawing_height() const override { return get_height() + 1000; }
    bool is_single_article() const override { return true; }
    // In the middle of the front module under x, if one more module keeps
    // every module within the line's narrowest width and module count.
    bool get_new_side_position(int x, int& position) const override;
    // The right module and the side between go, if one module fewer keeps
    // every module within the line's widest width.
    bool merge_modules(walled_module* left, walled_module* right) override;

    // ---- New virtual operations ----

    // All front modules one width in whole millimetres, the rows laid again.
    virtual void equalize_module_widths() = 0;

    // ---- Own operations ----

    // The module turned, flagged, put into the back row by its mirrored x and added.
    void insert_back_module(module* m, int x);
    const std::vector<module*>& get_back_modules() const { return m_back_modules; }
    const std::vector<module_side*>& get_back_sides() const { return m_back_sides; }

protected:
    // How many sides the line counts beside n modules of an island when it
    // shares the width out for a new side or a join.
    virtual int side_count_for(int modules) const = 0;
    // The four lists found again from the children.
    void collect_rows();

    // Set while the island lays its rows out itself.
    bool m_laying_out = false;
    std::vector<module*> m_back_modules;
    std::vector<module_side*> m_back_sides;
};

class island_side : public module_side
{
public:
    explicit island_side(translation_repository* repository);

    // Only at rotation 0: the side and its pick box (a back-row side shows nothing).
    void do_publish(unsigned flags) override;
    // The module side's, then the pick box 20 mm beyond the board at either
    // side and 2 mm beyond it at the back and the front.
    void recalc_primitives() override;
    // The line's name and "ODN_MODULE_SIDE".
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // The module side's; in an island the module widths are evened out.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The island's face inset from the back and front faces, by the side's turn.
    int get_back_z() const override;
    int get_front_z() const override;

    const primitives::box& get_selection_box() const { return m_selection_box; }

private:
    primitives::box m_selection_box;
};

// A plate of an island (its top plate, the glass plates of an up island):
// one box over its size in the plate's colour, drawn in every view; moved
// only up and down, sized only in width and depth, wherever it is put.
class island_plate : public interior_object
{
public:
    explicit island_plate(translation_repository* repository);

    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_size(vector3<int>& size) override;
    // The interior object's, then the box takes the colour.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the box (reading sets no colour through on_set_color).
    void on_xml_read(const version& application, const version& collection) override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    // The line's name and "ODN_TOP_PLATE".
    std::string get_display_name() const override;

    const primitives::box& get_plate_box() const { return m_plate_box; }

private:
    primitives::box m_plate_box;
};

// A glass plate that lies on an island's top plate: one glass box over its
// size, drawn in every view in the plate's colour, which the colour group
// named for the line allows, and a pick box 20 mm high on top of it;
// "ODN_GLASS_TOP_PANEL". Where it lies on the top is the line's.
class island_glass_top : public interior_object
{
public:
    // The id (also the glass box's name) and the allowed colour group's name.
    island_glass_top(translation_repository* repository, const char* id, const char* color_group);

    // Only a colour of the line's group (none without the group).
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the glass box.
    void on_xml_read(const version& application, const version& collection) override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    std::string get_display_name() const override;
    // The depth snapped by the line's policy, else the depth.
    int get_depth_type() const override;

    const primitives::box& get_glass_box() const { return m_glass_box; }

protected:
    // The placing on the line's own top (null when the reference is none):
    // on its upper face, `inset` in from its back left corner; false without a top.
    static bool position_on_top(const sized_object* top, int inset, vector3<int>& position);
    // The top's width and depth less the inset on each side, the plate's
    // height; without a top the line's default plate (4100 x 4000), false.
    bool size_on_top(const sized_object* top, int inset, vector3<int>& size) const;

private:
    const char* m_color_group;
    primitives::box m_glass_box;
    primitives::box m_selection_box;
};

namespace island_rows {

// How a top meets the fronts: "GT_FRONT: ... / GT_BACK: ...", each edge
// "UICM_MATCH_WITH_DRAWER_FRONTS" where the top is extended, else
// "UICM_MATCH_WITH_SIDE_FRONTS", translated for the top.
std::string top_edges_text(const object& top, bool extended_front, bool extended_back);
// The glass plate placed on the top again as its placing puts it there.
void fit_on_top(interior_object& glass, object* top);

} // namespace island_rows

} // namespace zel
