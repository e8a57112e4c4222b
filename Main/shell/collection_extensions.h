// The active collection's extension of a name, narrowed to its kind (null
// without an active collection or when the collection offers none of that kind).
#pragma once

#include "Common/collection/col_interface.h"
#include "Common/collection/interface_extension.h"
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"

template <class Extension>
Extension* active_extension(const cls_global& global, const char* name)
{
    if (!global.active_collection) {
        return nullptr;
    }
    return find_extension<Extension>(global.active_collection->get_collection_interface(), name);
}
