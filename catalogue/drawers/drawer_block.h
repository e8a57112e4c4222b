// zel::variable_size_drawer_block: a placing tool in the shape of a part. The
// user drags the tall block into a compartment of a walled module of a
// Rundvik-family line; when it is placed it fills its height with plain
// variable-size drawers of one front height and marks itself for deletion,
// so it is never saved. The drawers subsystem owns this class and its
// operation names. Defined in catalogue/drawers/drawer_block.cpp; what its
// placing reads of the module in catalogue/drawers/drawer_kinds_placing.cpp.
//
// x width, y height, z depth; tenths of a millimetre.
#pragma once

#include "catalogue/part_base/interior_object.h"

#include <string>
#include <vector>

namespace zel {

class carcass_module;
class variable_size_drawer;

class variable_size_drawer_block : public interior_object
{
public:
    // Size (0, 7340, 0), drawer height 1190, inlaying drawers; no id.
    explicit variable_size_drawer_block(translation_repository* repository);

    object* do_clone() const override;
    // Never: a block only lives while it is placed.
    bool allow_save_to_xml() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_VARIABLE_SIZE_DRAWER_BLOCK".
    std::string get_display_name() const override;
    // Placed in a Rundvik module: the drawers that fit its height; then the
    // block marks itself for deletion, placed anywhere or not.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Hangs from the Rundvik level the top belongs to, at the left end of the
    // compartment, on a standard depth.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The level clearance high, the compartment wide (at least 4000, the same
    // over the block's height), on a standard depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Own operations, in slot order ----

    virtual void set_drawer_height(int height);
    // Sets the point's y to the level of the module's drawers the block's
    // top belongs to; false outside a Rundvik module or when no level fits.
    virtual bool snap_block_top(carcass_module* module, vector3<int>& point) const;
    // The largest guider depth not above the depth; false below 3120.
    virtual bool snap_depth(int& depth) const;

    int get_drawer_height() const { return m_drawer_height; }
    // Whether the drawers the block creates are onlaying (the frame's choice).
    void set_onlaying(bool onlaying) { m_onlaying = onlaying; }
    bool is_onlaying() const override { return m_onlaying; }
    // The probe heights below the block's top of the drawers it creates:
    // drawer height / 4 + (drawer height + 60) x i.
    std::vector<int> get_probe_depths() const;
    // The place and size that the drawer's own placing answers give the
    // block's drawer of that index (0 the top one) in the module; false when
    // it refuses them.
    bool probe_drawer_place(carcass_module* module, int index, variable_size_drawer& drawer, vector3<int>& position,
                            vector3<int>& size) const;
    // How many drawers the last place created, and how many it left out
    // because the module refused their place or size.
    int get_created_count() const { return m_created; }
    int get_refused_count() const { return m_refused; }

private:
    int m_drawer_height = 1190;
    bool m_onlaying = false;
    int m_created = 0;
    int m_refused = 0;
};

} // namespace zel
