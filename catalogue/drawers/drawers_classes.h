// The catalogue classes of drawers/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "modelbase/objects/object.h"

// Pairs the drawer classes, among them section dividers, inlays and boxes, with the type ids under
// which the object factory builds them. The caller hands in a registrar and the function only adds
// to it, keeping nothing itself. Drawers rely on the result at run time:
// variable_size_drawer::ensure_inlay asks create_object for qrv_vardrawer_inlay and adds no inlay
// if it gets none. Being inline, the function can sit in a header without breaking the
// one-definition rule.
inline void register_drawers_classes(factory_registrar<zel::object>& registrar)
{
    // The type and the id on a line must belong together, since the compiler would accept a
    // swapped pair. For single_drawer and variable_size_drawer, class_id() returns the very id
    // used here, so both places have to change together. A new class needs its header included
    // above as well as a line in this chain.
    registrar.add<zel::single_drawer>(zel::qrv_single_drawer)
        .add<zel::variable_size_drawer>(zel::qrv_variable_size_drawer)
        .add<zel::double_vardrawer_set>(zel::qrv_double_vardrawer_set)
        .add<zel::shoe_drawer>(zel::qrv_shoe_drawer)
        .add<zel::variable_size_pullshelf>(zel::qrv_variable_size_pullshelf)
        .add<zel::pants_drawer_rack>(zel::qrv_pants_drawer_rack)
        .add<zel::variable_size_drawer_blende>(zel::qrv_variable_size_drawer_blende)
        .add<zel::double_vardrawer_set_blende>(zel::qrv_double_vardrawer_set_blende)
        .add<zel::anti_slip_mat>(zel::qrv_anti_slip_mat)
        .add<zel::vardrawer_inlay>(zel::qrv_vardrawer_inlay)
        .add<zel::drawer_addon_rack>(zel::qrv_drawer_addon_rack)
        .add<zel::drawer_sides>(zel::qrv_drawer_sides)
        .add<zel::drawer_section_divider>(zel::qrv_drawer_section_divider)
        .add<zel::drawer_fixed_section_divider>(zel::qrv_drawer_fixed_section_divider)
        .add<zel::drawer_variable_section_divider>(zel::qrv_drawer_variable_section_divider)
        .add<zel::drawer_internal_light>(zel::qrv_drawer_internal_light)
        .add<zel::drawer_sub_module>(zel::qrv_drawer_sub_module)
        .add<zel::drawer_sub_module_v2>(zel::qrv_drawer_sub_module_v2)
        .add<zel::wire_drawer>(zel::qrv_wire_drawer)
        .add<zel::file_drawer>(zel::qrv_file_drawer)
        .add<zel::a4_file_drawer>(zel::qrv_a4_file_drawer)
        .add<zel::file_drawer_shelf>(zel::qrv_file_drawer_shelf)
        .add<zel::drawer_box>(zel::qrv_drawer_box)
        .add<zel::drawer_box_variable>(zel::qrv_drawer_box_variable)
        .add<zel::drawer_box_blende>(zel::qrv_drawer_box_blende)
        .add<zel::variable_size_drawer_block>(zel::qrv_variable_size_drawer_block);
}
