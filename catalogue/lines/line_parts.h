// Parts of single product lines that the article rules, the assistants and
// the line policies read (the Kalder line's classes are in kalder_line.h,
// the Vintra variable interior's in vintra_var_line.h, the stand-alone Vintra
// elements' in vintra_elements.h): the Torva brackets and profiles,
// the Brekko interior, module, side, blende and blende LED parts, the 19 mm
// drawers and separation, the rounded Vintra corner shelf and the Gandor
// interior (the Pellam bedside unit and its drawers are in pellam_line.h); the
// Kalder trolley, the Pravik drawer construction
// panel, the Dalent commodes' pants racks and the commodes, which the
// conflict visitors tell apart by class. Only the operations that other
// parts of the catalogue read are declared here; each product line owns its
// classes and their operation names, and the step that builds a line
// implements its classes here (and places them in the class tree). The
// Sennet bookshelf's classes are in sennet_line.h, the Dalent and Pellam
// commodes' in commode_line.h, the Brantel cabinets' in catalogue/brantel/,
// the beds' in catalogue/beds/, the Torva run's (interior, module, side
// profile, panel, brackets, closing profiles, shelf) in torva_line.h, the
// Torva corner's (corner module, corner shelf, rods) in torva_corner.h, the
// Torva plateaus' in torva_plateau.h.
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
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <vector>

namespace zel::doors {
class system;
}

namespace zel {

// The walled interiors of the lines whose interiors meet at a right angle
// (the conflict visitor's corner rule). Each line builds its interior here;
// the Rundvik and Quellin lines' classes are in rundvik_line.h, the Rundvik
// 38 line's in rundvik38_line.h, the Vardun, Dalent 18 mm and Ostrel lines'
// in interior_19mm_lines.h, the Pravik line's in pravik_line.h.
// Gives the start panels of the chain that the interior begins
// "FLAG_TORVA_START_PANEL" and takes it from the others (the Torva line's rule).
void assign_torva_start_panel_flags(torva_interior* interior);

// The rounded corner shelf's front: from (w - r, d) to (w, d - r) in ten
// points, r = min(w, d) - 200; a plain corner (w, d) when r is not positive.
// The outline starts at (0, 0) and (0, d) and ends at (w, 0), all at y 0.
std::vector<vector3<double>> rounded_shelf_outline(int width, int depth);

// The rounded corner shelf of the rounded element's module: a shelf whose
// front corner is a quarter circle. It may carry shelf lights; adding or
// removing one switches its element to or from the variant with blendes.
class quarter_rounded_shelf : public interior_object
{
public:
    explicit quarter_rounded_shelf(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<quarter_rounded_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Shelf lights only.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // Takes over the element's error state and messages.
    void calc_env_dependencies() override;
    // Only in the rounded element's module: at its left back corner, the
    // height snapped by the module.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The module's width and depth, the line's default thickness.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // Whether the shelf carries at least one shelf light.
    virtual bool has_shelf_lights() const;
    // True without an element, else whether the element fits its variant with blendes.
    bool allows_light() const;
    const primitives::path_extrusion& get_extrusion() const { return m_extrusion; }

private:
    primitives::path_extrusion m_extrusion;
};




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

// ---- Classes of later lines that the 19 mm lines' accept tables tell apart ----


} // namespace zel
