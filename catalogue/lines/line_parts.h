// The classes of single product lines that the conflict visitors tell apart
// by class (D-441) and that no line builds yet: the hanging and standing
// commodes. Only the operations that other parts of the catalogue read are
// declared. The files that include this header also take the built lines'
// headers through it: the Kalder line's classes are in kalder_line.h, the
// Vintra variable interior's in vintra_var_line.h, the stand-alone Vintra
// elements' in vintra_elements.h, the Pellam bedside unit's in pellam_line.h,
// the Sennet bookshelf's in sennet_line.h, the Dalent and Pellam commodes' in
// commode_line.h, the Brekko line's in brekko_line.h, the Gandor line's in
// gandor_line.h, the Torva run's in torva_line.h, the Torva corner's in
// torva_corner.h, the Torva plateaus' in torva_plateau.h, the rounded corner
// element and its rounded shelf in rounded_element.h, the Brantel cabinets' in
// catalogue/brantel/ and the beds' in catalogue/beds/.
#pragma once

#include "catalogue/beds/bed_lines.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_fronts.h"
#include "catalogue/brantel/brantel_module.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/brantel/brantel_turning_door.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/pellam_line.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko_line.h"
#include "catalogue/lines/commode_line.h"
#include "catalogue/lines/dalent_drawer.h"
#include "catalogue/lines/dalent_racks.h"
#include "catalogue/lines/gandor_line.h"
#include "catalogue/lines/vintra_elements.h"
#include "catalogue/lines/vintra_var_line.h"
#include "catalogue/lines/drawers_19mm.h"
#include "catalogue/lines/interior_19mm_lines.h"
#include "catalogue/lines/kalder_line.h"
#include "catalogue/lines/pravik_line.h"
#include "catalogue/lines/rundvik38_line.h"
#include "catalogue/lines/rundvik_line.h"
#include "catalogue/lines/sennet_line.h"
#include "catalogue/lines/torva_corner.h"
#include "catalogue/lines/torva_fittings.h"
#include "catalogue/lines/torva_line.h"
#include "catalogue/lines/torva_plateau.h"
#include "catalogue/lines/velmo_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/turning_doors/dalent_door.h"

#include <string>
#include <vector>

namespace zel {

// ---- Parts the conflict visitors tell apart by class (D-441) ----

// A commode hung in a module and one standing on its floor; the catalogue
// builds no object of these two (D-441).
class hanging_commode : public interior_object
{
public:
    explicit hanging_commode(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<hanging_commode, interior_object>(*this, v, go_up);
    }
};

class base_commode : public interior_object
{
public:
    explicit base_commode(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<base_commode, interior_object>(*this, v, go_up);
    }
};

} // namespace zel
