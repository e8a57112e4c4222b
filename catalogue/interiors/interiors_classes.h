// The catalogue classes of interiors/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/rounded_element.h"
#include "catalogue/lines/rundvik38_line.h"
#include "catalogue/lines/rundvik_line.h"
#include "modelbase/objects/object.h"

inline void register_interiors_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::corner_shelf>(zel::qrv_corner_shelf)
        .add<zel::corner_sub_shelf_short>(zel::qrv_corner_sub_shelf_short)
        .add<zel::corner_sub_shelf_long>(zel::qrv_corner_sub_shelf_long)
        .add<zel::corner_shelf_continous>(zel::qrv_corner_shelf_continous)
        .add<zel::corner_side>(zel::qrv_corner_side)
        .add<zel::module_side>(zel::qrv_module_side)
        .add<zel::Rundvik_interior>(zel::qrv_rundvik_interior)
        .add<zel::Rundvik_module>(zel::qrv_rundvik_module)
        .add<zel::Rundvik_corner_module>(zel::qrv_rundvik_corner_module)
        .add<zel::Rundvik38_interior>(zel::qrv_rundvik38_interior)
        .add<zel::Rundvik38_module>(zel::qrv_rundvik38_module)
        .add<zel::Rundvik38_corner_module>(zel::qrv_rundvik38_corner_module)
        .add<zel::quarter_element>(zel::qrv_quarter_element)
        .add<zel::quarter_element_module>(zel::qrv_quarter_element_module)
        .add<zel::quarter_element_blende>(zel::qrv_quarter_element_blende)
        .add<zel::quarter_rounded_shelf>(zel::qrv_quarter_rounded_shelf)
        .add<zel::Quellin_interior>(zel::qrv_quellin_interior)
        .add<zel::Quellin_module>(zel::qrv_quellin_module)
        .add<zel::Quellin_corner_module>(zel::qrv_quellin_corner_module);
}
