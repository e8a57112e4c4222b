// The plug-in's dialogs that the catalogue's Tools menu items open. Each entry
// shows its dialog modally and answers whether it was closed with OK; the part
// of the plug-in that builds a dialog installs it here. An item whose dialog is
// not installed tells the user that the function is not available.
#pragma once

#include "modelbase/eo/eo_catalogue.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <string>

namespace zel {
class object_space;
}

struct tools_dialogs
{
    // The order settings (VAT, price region, installation costs, price lists).
    std::function<bool()> order_settings;
    // The production drawings of the current design.
    std::function<bool()> production_drawings;
    // The export of the current order to the QTX order system.
    std::function<bool()> qtx_export;
    // The extra orderable objects of the design, shown with the catalogue's
    // categories of extra objects; true when the design needs an undo step
    // (OK, or a change of the list however the dialog was closed).
    std::function<bool(zel::object_space* space, refcount_ptr<zel::eoo_object_category> root)> extra_orderable_objects;
    // The accessories with their amounts, opened at the accessory of the id;
    // the light accessories assistant opens it.
    std::function<bool(const std::string& first_accessory)> accessories;
};

// The installed dialogs; empty entries until their parts install them.
tools_dialogs& get_tools_dialogs();
