// The operations of the neighbour classes of the interior framework and the
// door model that are not built yet: the light rail, the
// system builder and the Torva start panels.
// The plug-in holds no object of these classes until their own step builds
// them, so nothing here is reached in a design: the lookups answer "none"
// (no drag handler) and the rest answer neutral values.
//
// This file is its own static library, linked after the framework: its
// definitions are taken only where nothing else defines them (the tests
// link doubles of these classes instead). A step that builds one of the
// classes deletes that class's definitions here; one left behind makes the
// linker report the operation defined twice while this file still serves
// another class.
#include "catalogue/doors/ceiling_rail.h"
#include "catalogue/doors/door.h"
#include "catalogue/doors/door_group.h"
#include "catalogue/doors/door_hardware.h"
#include "catalogue/doors/door_lookups.h"
#include "catalogue/doors/doors_info.h"
#include "catalogue/doors/filling.h"
#include "catalogue/doors/frame.h"
#include "catalogue/doors/rail.h"
#include "catalogue/doors/segment.h"
#include "catalogue/doors/segment_profile.h"
#include "catalogue/doors/system.h"
#include "catalogue/doors/system_builder2.h"
#include "catalogue/doors/system_chain.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/line_parts.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/interior_drags.h"

#include <string>
#include <vector>


namespace zel {

// ---- The Torva line: its start-panel rule comes with the line ----

void assign_torva_start_panel_flags(torva_interior*) {}

} // namespace zel

namespace zel::doors {



} // namespace zel::doors
