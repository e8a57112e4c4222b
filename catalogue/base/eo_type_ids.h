// The type identifiers of the extra orderable object classes: what each
// answers from its class_id() and the key of the extra-orderable-object
// factory. The two property identifiers are part of the table, but nothing
// reads them.
#pragma once

#include "catalogue/base/id_table.h"

// clang-format off
#define ZEL_QRV_EXTRA_ORDERABLE_IDS(X) \
    X(qrv_eo_interior_object)          \
    X(qrv_eo_board_object)             \
    X(qrv_eoo_color_property)          \
    X(qrv_eoo_int_property)
// clang-format on

namespace zel {

ZEL_QRV_EXTRA_ORDERABLE_IDS(ZEL_QRV_ID_CONSTANT)

inline constexpr const char* extra_orderable_ids[] = {ZEL_QRV_EXTRA_ORDERABLE_IDS(ZEL_QRV_ID_ENTRY)};

} // namespace zel
