// zel::brantel_module: the inner space of a Brantel element, between its
// side boards. It admits the parts its element's kind calls for (shelves,
// dividers and turning doors in an open element, shelves, dividers and the
// flap in a flap element, only drawers in a drawer element), creates the
// drawers or the flap of its element itself, keeps its drawers in one colour
// and with one grip, and gives its parts the heights, depths and free widths
// they may take. A walled module whose framework rules give way to these.
// The Brantel line owns this class and its operation names.
//
// Module frame: x from the inner face of the element's left side, y from the
// element's bottom, z from the back (280 in front of the element's back).
#pragma once

#include "catalogue/interiors/walled_module.h"

#include <utility>
#include <vector>

namespace zel {

class brantel_module : public walled_module
{
public:
    // Named "Brantel Shelf Module", on the interiors layer; the element gives
    // it its policy, position and size.
    explicit brantel_module(translation_repository* repository);

    // A colour given to the module is not passed on to its parts.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The base's values, on the Brantel line whatever line the file names.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // A drawer's new colour goes to the module's other drawers.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // By the element's flag: see the class comment.
    bool accept_object(object* o) override;
    // Only the front overlaps of its drawers; none of the walled module's
    // checks (and no refit of the shelves' depths after a read).
    void calc_env_dependencies() override;
    // The module's own hook, then the internal width.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    module_resize_visitor* get_resize_visitor() override;
    // Always: an element is made to measure, so its module shows no marker
    // of a width outside the standard ones.
    bool check_standard_width() override;
    // 0: no space for a back panel.
    int get_backpanel_space() const override;
    // In a flap element a part always comes to the middle height; then the
    // module's raster.
    bool snap_part_height(int& height, int part_kind) const override;
    // In an element: the height less 640 on the part raster; otherwise the height less 500.
    int get_max_height(int room_height) const override;
    // (the depth, 0); in a flap element 800 less deep; no slopes.
    std::pair<double, double> get_depth_under_slope(int level) override;
    // Between the inner edges and the module's Brantel dividers.
    std::pair<int, int> get_internal_x_range(const vector3<int>& point) const override;
    // A grip put on one drawer goes onto the module's other drawers.
    void update_push_to_open_grips(variable_size_drawer* drawer, interior_grip* grip) override;

    shelf* create_shelf() override;
    steel_shelf* create_steel_shelf() override;
    variable_size_drawer* create_variable_size_drawer() override;
    int get_top_under_slope() override { return get_height(); }
    void update_shelf_raster() override {}

    // ---- Own operations ----

    // The fronts the element calls for: the drawers of variant 1 in a drawer
    // element, one flap with its default grip in a flap element without one.
    void create_element_fronts();
    // A new set of drawers of the variant (1 or 2) for the module's height,
    // taking the colour and grip of the old first drawer; the old drawers are
    // marked for deletion. Nothing when the height gives no drawers.
    void rebuild_drawers(int variant);
    // The drawer heights, bottom up, for the module's height in whole 100 mm
    // (rounded half up): 2 [2000], 3 [3000], 4 [2000, 2000], 5 [3000, 2000]
    // whatever the variant; 6 [3000, 3000] in variant 1, [2000, 2000, 2000]
    // in variant 2, none in another; none for any other height.
    std::vector<int> get_drawer_heights(int variant) const;
    // A 600 mm drawer element's module between its two variants.
    void toggle_drawer_variant();
};

// Destroys the modules' resize visitor when it was built.
void release_brantel_module_statics();

} // namespace zel
