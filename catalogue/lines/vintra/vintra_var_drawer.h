// zel::vintra_var_drawer: the drawer of the Vintra variable modules, a
// variable-size drawer that its line places on the module's raster and
// whose module resolves the overlaps of a drawer placed over others. The
// Vintra line owns this class and its operation names. Defined in
// catalogue/lines/vintra/vintra_var_drawer.cpp.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"

#include <string>

namespace zel {

class carcass_module;

// The drawer of the Vintra variable modules: it spans the module's inner
// width 18 mm in front of its back, with a front of 1190, 2420 or 3650
// (one to three drawer pitches less one gap). A drawer placed over others
// cuts, splits or removes them (Vintravar_module::resolve_drawer_overlaps).
class vintra_var_drawer : public variable_size_drawer
{
public:
    explicit vintra_var_drawer(translation_repository* repository);

    // True only for a colour of the drawer colour group of its module's policy; the colour is kept.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<vintra_var_drawer, variable_size_drawer>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_VARIABLE_SIZE_DRAWER" and " H1", " H2" or " H3".
    std::string get_display_name() const override;
    // The drawer's text, its error after " - " and the front-width warning after " / ".
    std::string get_extra_text() const override;
    // Section dividers and inlays; else the variable drawer's rule.
    bool accept_object(object* o) override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    // The blocked pull-out space; the drawer takes its module's inner width.
    void calc_env_dependencies() override;
    // The linked Kalder module and what it holds let it through.
    bool pull_out_lets_through(const object& in_the_way, const object* place) const override;
    // 440 narrower than the drawer.
    vector3<int> get_catalog_size() const override;
    // The module's default colour, the variable drawer's placing, then the
    // module's overlap resolution.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The asked y is the drawer's top, snapped onto the module's raster; x 0, z 180.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The module's inner width, the drawer's height, the module's depth less 180.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Any depth.
    bool snap_depth(int& depth) const override;
    // The drawer's space for the insert, 220 in from its left and 440
    // narrower: the inserts lie between the drawer's side walls.
    bool fit_insert(object* insert, vector3<int>& position, vector3<int>& size) override;
    // Whether the position's y lies on the module's raster.
    bool snap_position_in_module(const carcass_module* module, const vector3<int>& position) const override;

    // ---- New virtual operations ----

    // 1190, 2420 or 3650, the nearest to h (halfway goes up).
    virtual int snap_front_height(int h) const;
    // Whether 4 mm beside each end of the front is free (no blocking object), read without changing the drawer.
    virtual bool has_free_front_width() const;

    // Snaps position.y onto the module policy's raster; false without a module or when no place fits.
    bool snap_to_module_raster(const carcass_module* module, vector3<int>& position) const;
};

} // namespace zel
