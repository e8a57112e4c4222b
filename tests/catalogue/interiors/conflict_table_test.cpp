// Every rule of the conflict visitor and of the shelf, corner-shelf and
// internal-side visitors in one table of (visited class, placed class, mode):
// the verdict (an object no visit judges counts as a conflict, as in the
// loop) and what the resolve pass does to the visited part. A visited part
// stands in a walled module "module" of the test line, both it and the placed
// object at the origin, 1000 mm wide, 2000 mm high and 500 mm deep, unless a
// row arranges otherwise; the geometry of each rule is worked through in
// conflict_lines_test, conflict_rules_test and conflict_loop_test.
#include "interior_support.h"

#include "catalogue/boards/board_panels.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/dalent/dalent_racks.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/lines/rundvik/rundvik38_line.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/obstacle.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace tests_catalogue_interiors_conflict_table_test {

using namespace catalogue_doubles;
using zel::object;
using zel::sized_object;

// ---- The parts of the table ----

// A part of the class, copied with its class, with the line it is given.
template <class Base> class part_of : public model_stubs::interior_object_stub<Base>
{
public:
    // The base class depends on the template argument, so set_id is found only through this->.
    part_of() : model_stubs::interior_object_stub<Base>(nullptr) { this->set_id("part"); }
    const interior_info* get_interior_info() const override
    {
        // The qualified call goes past the overrides of the stub and of Base straight to
        // interior_object, so the line that an arrangement gives with set_interior_info is the one
        // looked up, not a line fixed by the class.
        return zel::interior_object::get_interior_info();
    }
};

// A side-mounted part of no kind of its own.
class mounted_part : public part_of<zel::wall_mounted_object>
{
public:
    vector3<int> get_default_size() const override { return {450, 480, 3500}; }
};

// A part that a split copies.
template <class Base> class copied_part : public part_of<Base>
{
public:
    // The copy has to be a copied_part as well: held_of_kind counts children by their exact type,
    // so a split whose second piece came out as another class would not be counted as a split.
    object* do_clone() const override { return new copied_part(*this); }
};

// A drawer of the class that can be copied; the table uses it for the plain drawer and the single
// drawer, while the variable drawers have a template of their own with a raster switch.
template <class Base> class drawer_of : public model_stubs::drawer_stub<Base>
{
public:
    drawer_of() : model_stubs::drawer_stub<Base>(nullptr) { this->set_id("drawer"); }
    object* do_clone() const override { return new drawer_of(*this); }
};

// A variable drawer of the class, inlaying unless set, on its module's raster when set.
template <class Base> class variable_drawer_of : public model_stubs::variable_size_drawer_stub_of<Base>
{
public:
    variable_drawer_of() : model_stubs::variable_size_drawer_stub_of<Base>(nullptr)
    {
        this->set_id("vdrawer");
    }
    object* do_clone() const override { return new variable_drawer_of(*this); }
    const interior_info* get_interior_info() const override
    {
        // As in part_of, the line is looked up by interior_object itself, which lets
        // rundvik_drawer and visited_line change the line of a drawer after it was made.
        return zel::interior_object::get_interior_info();
    }
    bool snap_position_in_module(const zel::carcass_module*, const vector3<int>&) const override
    {
        // Module and position are ignored: the row says through on_raster whether the drawer sits
        // on the raster, so no row has to work out raster heights.
        return on_raster;
    }
    // Stores the height and does nothing else, so a rule that sets the front height does not by
    // this call move or resize the drawer in the table's comparison of before and after.
    void set_front_height(int height) override { front_height = height; }
    // False unless something sets it: the onlaying drawer's constructor, the maker of
    // vintra_var_drawer and rundvik_drawer do.
    bool on_raster = false;
    int front_height = 0;
};

// An onlaying variable drawer, on its module's raster.
class onlaying_drawer : public variable_drawer_of<zel::variable_size_drawer>
{
public:
    // On the raster from the start, so that the row of an onlaying drawer of the Rundvik line has
    // onlaying as its one difference from the inlaying drawer that gives way there.
    onlaying_drawer()
    {
        set_onlaying(true);
        on_raster = true;
    }
    object* do_clone() const override { return new onlaying_drawer(*this); }
};

// A walled interior of the given line class, empty when made. The arrangements add modules,
// profiles or parts to it, turn it or give it a line.
template <class Base> class interior_of : public model_stubs::walled_interior_stub_of<Base>
{
public:
    interior_of() : model_stubs::walled_interior_stub_of<Base>(nullptr) { this->set_id("interior"); }
    object* do_clone() const override { return new interior_of(*this); }
    // The id is the same whatever Base is, so the interiors made from this template differ for the
    // visitor by their C++ class and not by this string.
    std::string class_id() const override { return "test_interior"; }
    const interior_info* get_interior_info() const override
    {
        // The lookup starts at walled_interior here, not at interior_object as in part_of, so what
        // a walled interior adds to finding its line still applies.
        return zel::walled_interior::get_interior_info();
    }
};

template <class Base> class module_of : public model_stubs::walled_module_stub<Base>
{
public:
    module_of() : model_stubs::walled_module_stub<Base>(nullptr) { this->set_id("other_module"); }
    object* do_clone() const override { return new module_of(*this); }
    // Skips the override of the stub and asks module, so a module given the Torva line by
    // torva_module_holder or torva_line_placed answers with that line.
    const interior_info* get_interior_info() const override { return zel::module::get_interior_info(); }
};

// The corner module has a stub base of its own and so cannot come from module_of; it is the placed
// object in the rows named torva_corner_module.
class torva_corner : public model_stubs::corner_module_stub_of<zel::torva_corner_module>
{
public:
    torva_corner() : corner_module_stub_of(nullptr) { set_id("torva_corner"); }
    object* do_clone() const override { return new torva_corner(*this); }
};

template <class Base> class linked_of : public part_of<Base>
{
public:
    // Answers with a plain member, so a row can link the interior to a module, or to one
    // elsewhere, by writing a string. No check is made that a module of that id exists.
    std::string get_module_id() const override { return linked_module; }
    std::string linked_module;
};

class vintravar : public linked_of<zel::Vintravar_interior>
{
};

// The real commode interior, linked by its own module id.
class commode : public zel::pellam_commode_interior
{
public:
    // No stub lies between this class and the real interior, so its link is kept by the real
    // set_module_id; that is why it needs its own set_link below.
    commode() : pellam_commode_interior(nullptr) { set_id("part"); }
    object* do_clone() const override { return new commode(*this); }
};

// The module link of a linked interior.
template <class T> void set_link(T& linked, const std::string& id)
{
    // Serves the classes built on linked_of, which keep the link in a public member. For a commode
    // the overload below is chosen instead.
    linked.linked_module = id;
}
// A non-template function wins over the template for a commode, which has no linked_module. This
// lets scene::linked and linked_to_a_module_in_visited use the same call for both sorts of linked
// interior.
inline void set_link(commode& linked, const std::string& id)
{
    linked.set_module_id(id);
}

// Used as the placed object over the lines' interiors and over a walled module; it is the same
// object in those rows, so the differing verdicts come from the visited class.
class stand_alone_vintra : public part_of<zel::Vintra_interior>
{
public:
    int get_undercarriage_type() const override { return 0; }
};

class vintra_variable : public part_of<zel::Vintra_variable>
{
public:
    int get_undercarriage_type() const override { return 0; }
    int get_filling_type() const override { return 0; }
};

class light : public part_of<zel::shelf_light>
{
public:
    int get_light_count() const override { return 1; }
};

class holder_of_wire_parts : public part_of<zel::wire_part_holder>
{
public:
    std::string get_holder_kind() const override { return {}; }
};

// The search for a part below finds nothing, whatever it is asked, so the rows with a glass inset
// rest on the positions that glass_inset_clear sets.
class inset : public part_of<zel::glass_inset>
{
public:
    object* find_part_below(object*, const vector3<int>&, int) const override { return nullptr; }
};

class sennet_back : public part_of<zel::backpanel_sennet>
{
public:
    int count_glass_panels() const override { return 0; }
};

class rack : public part_of<zel::Kalder_shoerack_variable>
{
public:
    int get_place_side() const override { return place_side; }
    // Rows set this on both racks through rack_above; left alone, two racks have the same side.
    int place_side = 1;
};

class box_blende : public part_of<zel::drawer_box_blende>
{
};

class end_side_part : public zel::end_side
{
public:
    end_side_part() : end_side(nullptr) { set_id("end_side"); }
    object* do_clone() const override { return new end_side_part(*this); }
    std::string class_id() const override { return "qrv_end_side"; }
};

class panel : public zel::fitting_panel
{
public:
    // The variant is fixed when the panel is made, and the makers offer 1, 2 and 3 as three kinds,
    // because the rule for obstacles and door systems depends on it.
    explicit panel(int variant) : fitting_panel(nullptr) { set_variant(variant); }
};

// A shelf that cannot refit itself in its module.
class unfitting_shelf : public shelf_double
{
public:
    object* do_clone() const override { return new unfitting_shelf(*this); }
    // Refusing to refit is the sole difference from the ordinary shelf. Met by a back panel in
    // mode 1, the ordinary shelf stays unchanged while this one is taken out of the design.
    bool readapt_in_parent() override { return false; }
};

// One section each way, so the divider answers the questions about its sections without a row
// having to set it up.
class divider : public part_of<zel::drawer_variable_section_divider>
{
public:
    int get_width_sections() const override { return 1; }
    int get_depth_sections() const override { return 1; }
};

class arrow_mark : public zel::arrow
{
public:
    arrow_mark() : arrow(nullptr) {}
};

// ---- The scene of a row ----

struct scene
{
    // The three lines are members declared before the space and the loose objects, and parts refer
    // to them by pointer. They have to outlive the parts, which the destructor sees to.
    interior_info_double line;
    torva22_info torva;
    rundvik_info rundvik;
    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    // The space owns the module; this pointer and the ones below to the visited part, the placed
    // object and the box own nothing.
    walled_module_double* module = nullptr;
    std::string module_id;
    object* visited = nullptr;
    sized_object* placed = nullptr;
    // The box that the visitor measures and may move. It is the placed object itself unless a row
    // sets a ghost or another object here.
    sized_object* box = nullptr;
    object* visited_parent = nullptr;
    // Owns the objects that stand outside the design. put() takes an object out of this ownership
    // when it moves it into the design.
    std::vector<std::unique_ptr<object>> loose;

    scene()
    {
        // The space is 2500 mm high, so the 2000 mm module and the parts of the rows fit under its
        // top.
        space->set_height(25000);
        module = new walled_module_double;
        space->add_object(module);
        module->set_interior_info(&line);
        module->set_size({10000, 20000, 5000});
        // Kept for the makers and arrangements that link an interior to this module; they run
        // later and read the id from here.
        module_id = module->get_id();
    }
    ~scene()
    {
        // The loose objects go first, while the space and its objects still stand, then the space
        // with the design. The lines are destroyed after both, as members.
        box = nullptr;
        loose.clear();
        space.reset();
    }

    // An object outside the design (the placed one, unless a row puts it in).
    template <class T> T* hold(T* o)
    {
        // Takes ownership and hands back the same pointer with its own type, so the caller can go
        // on setting it up.
        loose.emplace_back(o);
        return o;
    }
    // A top-level object of the design.
    template <class T> T* add(T* o)
    {
        space->add_object(o);
        return o;
    }
    // Takes an object into a holder of the design (none: to its top
    // level), out of the loose ones.
    void put(object* o, object* holder)
    {
        // Gives up ownership before the object joins the design; without this both the unique_ptr
        // and the design would delete it. The emptied entry stays in the vector and does no harm
        // to later searches. An object that is already in the design is simply not found.
        for (auto& owned : loose) {
            if (owned.get() == o) {
                owned.release();
            }
        }
        // The visited part starts out as a child of the scene's module, so this relies on
        // add_child_object to take an object over from the holder it had.
        if (holder) {
            holder->add_child_object(o);
            return;
        }
        // Without a holder the object goes to the top level: a child first leaves its parent, and
        // one that already stands there stays as it is, so that it is not added twice. Calling
        // top_level and then another arrangement that puts the same object is therefore fine.
        if (object* parent = o->get_parent()) {
            parent->remove_child_object(o);
        } else if (o->get_object_space() == space.get()) {
            return;
        }
        space->add_object(o);
    }
    // A Vintra variable or commode interior of the design linked to the module of the id.
    template <class T> T* linked(const std::string& id)
    {
        // Each call makes a new interior owned by the space, so two calls in one row give two
        // holders.
        auto* i = add(new T);
        set_link(*i, id);
        return i;
    }
};

using arrangement = std::function<void(scene&)>;

sized_object* as_sized(object* o)
{
    // Null for an object without a size. The table test checks for that, while the arrangements
    // use the result directly and so may be given only to rows whose visited part has a size.
    return dynamic_cast<sized_object*>(o);
}

// The objects of a kind, by the table's names.
std::unique_ptr<object> make(const std::string& kind, scene& sc)
{
    // The map is built once and holds makers, not objects, so each call makes a new one. The keys
    // are the table's own names: some, such as the fixed shelf or the numbered panels, stand for a
    // class in a particular state.
    static const std::map<std::string, std::function<object*(scene&)>> makers = {
        {"arrow", [](scene&) -> object* { return new arrow_mark; }},
        {"box_obstacle", [](scene&) -> object* { return new zel::box_obstacle(nullptr); }},
        {"Rundvik_interior", [](scene&) -> object* { return new interior_of<zel::Rundvik_interior>; }},
        {"Rundvik38_interior", [](scene&) -> object* { return new interior_of<zel::Rundvik38_interior>; }},
        {"interior_19mm", [](scene&) -> object* { return new interior_of<zel::interior_19mm>; }},
        {"interior_new_19mm", [](scene&) -> object* { return new interior_of<zel::interior_new_19mm>; }},
        {"interior_dalent_18mm",
         [](scene&) -> object* { return new interior_of<zel::interior_dalent_18mm>; }},
        {"Ostrel_interior", [](scene&) -> object* { return new interior_of<zel::Ostrel_interior>; }},
        {"Quellin_interior", [](scene&) -> object* { return new interior_of<zel::Quellin_interior>; }},
        {"Kalder_interior", [](scene&) -> object* { return new interior_of<zel::Kalder_interior>; }},
        {"torva_interior", [](scene&) -> object* { return new interior_of<zel::torva_interior>; }},
        {"brekko_interior", [](scene&) -> object* { return new interior_of<zel::brekko_interior>; }},
        {"walled_interior", [](scene&) -> object* { return new walled_interior_double; }},
        {"torva_plateau", [](scene&) -> object* { return new part_of<zel::torva_plateau>; }},
        {"Vintravar_interior",
         [](scene& s) -> object* {
             // Linked to the scene's module from the start. A row that needs a link to another
             // module has to write linked_module itself.
             auto* v = new vintravar;
             v->linked_module = s.module_id;
             return v;
         }},
        {"interior_roof", [](scene&) -> object* { return new zel::interior_roof(nullptr); }},
        {"extended_roof", [](scene&) -> object* { return new zel::extended_roof(nullptr); }},
        {"shelf", [](scene&) -> object* { return new shelf_double(0); }},
        {"fixed shelf",
         [](scene&) -> object* {
             // The flag forbids deletion, so a rule that would clear the shelf out of the way has
             // to report a conflict instead: a drawer over an ordinary shelf gives false, over
             // this one true.
             auto* s = new shelf_double(0);
             s->set_flag(zel::FLAG_NO_DELETE);
             return s;
         }},
        {"unfitting shelf", [](scene&) -> object* { return new unfitting_shelf; }},
        {"corner_shelf", [](scene&) -> object* { return new zel::corner_shelf(nullptr); }},
        {"corner_sub_shelf_long", [](scene&) -> object* { return new zel::corner_sub_shelf_long(nullptr); }},
        {"corner_sub_shelf_short",
         [](scene&) -> object* { return new zel::corner_sub_shelf_short(nullptr); }},
        {"glass_panel_sennet 0",
         [](scene&) -> object* {
             // The type is part of the kind, since the rule tells the two apart: panels of type 0
             // and 1 meet without conflict, two of the same type conflict.
             auto* g = new part_of<zel::glass_panel_sennet>;
             g->set_type(0);
             return g;
         }},
        {"glass_panel_sennet 1",
         [](scene&) -> object* {
             auto* g = new part_of<zel::glass_panel_sennet>;
             g->set_type(1);
             return g;
         }},
        {"backpanel_sennet", [](scene&) -> object* { return new sennet_back; }},
        {"glass_door_sennet", [](scene&) -> object* { return new part_of<zel::glass_door_sennet>; }},
        {"corner_side", [](scene&) -> object* { return new zel::corner_side(nullptr); }},
        {"walled_module", [](scene&) -> object* { return new module_of<zel::walled_module>; }},
        {"torva_module", [](scene&) -> object* { return new module_of<zel::torva_module>; }},
        {"torva_corner_module", [](scene&) -> object* { return new torva_corner; }},
        {"module_side", [](scene&) -> object* { return new module_side_double; }},
        {"plinth", [](scene&) -> object* { return new copied_part<zel::plinth>; }},
        {"shelf_light", [](scene&) -> object* { return new light; }},
        {"anti_slip_mat", [](scene&) -> object* { return new part_of<zel::anti_slip_mat>; }},
        {"vardrawer_inlay", [](scene&) -> object* { return new part_of<zel::vardrawer_inlay>; }},
        {"drawer_section_divider",
         [](scene&) -> object* { return new part_of<zel::drawer_section_divider>; }},
        {"drawer_variable_section_divider", [](scene&) -> object* { return new divider; }},
        {"construction_panel",
         [](scene&) -> object* { return new part_of<zel::interior_new_19mm_drawer_construction_panel>; }},
        {"drawer_internal_light", [](scene&) -> object* { return new part_of<zel::drawer_internal_light>; }},
        {"drawer", [](scene&) -> object* { return new drawer_of<zel::drawer>; }},
        {"single_drawer", [](scene&) -> object* { return new drawer_of<zel::single_drawer>; }},
        {"variable_size_drawer",
         [](scene&) -> object* { return new variable_drawer_of<zel::variable_size_drawer>; }},
        {"onlaying drawer", [](scene&) -> object* { return new onlaying_drawer; }},
        {"pants_drawer_rack",
         [](scene&) -> object* { return new variable_drawer_of<zel::pants_drawer_rack>; }},
        {"variable_size_drawer_block",
         [](scene&) -> object* { return new part_of<zel::variable_size_drawer_block>; }},
        {"vintra_var_drawer",
         [](scene&) -> object* {
             // On the raster from the start, unlike the other variable drawers, whose flag is
             // false until a row or a constructor sets it.
             auto* d = new variable_drawer_of<zel::vintra_var_drawer>;
             d->on_raster = true;
             return d;
         }},
        {"drawer_sub_module", [](scene&) -> object* { return new part_of<zel::drawer_sub_module>; }},
        {"drawer_sub_module_v2", [](scene&) -> object* { return new drawer_sub_module_double; }},
        {"hanging_commode", [](scene&) -> object* { return new part_of<zel::hanging_commode>; }},
        {"base_commode", [](scene&) -> object* { return new part_of<zel::base_commode>; }},
        {"part", [](scene&) -> object* { return new interior_test_support::part; }},
        {"system", [](scene&) -> object* { return new system_double; }},
        {"ceiling_rail",
         [](scene&) -> object* { return new model_stubs::rail_stub<zel::doors::ceiling_rail>(nullptr); }},
        {"door_group", [](scene&) -> object* { return new door_group_double; }},
        {"floor_rail",
         [](scene&) -> object* { return new model_stubs::rail_stub<zel::doors::floor_rail>(nullptr); }},
        {"closing_post", [](scene&) -> object* { return new closing_post_double; }},
        {"cover", [](scene&) -> object* { return new zel::doors::cover_closed(nullptr); }},
        {"Kalder_top_shelf", [](scene&) -> object* { return new part_of<zel::Kalder_top_shelf>; }},
        {"turning_door", [](scene&) -> object* { return new turning_door_double; }},
        {"end_side", [](scene&) -> object* { return new end_side_part; }},
        {"Kalder_shoerack_variable", [](scene&) -> object* { return new rack; }},
        {"side_light_set", [](scene&) -> object* { return new part_of<zel::side_light_set>; }},
        {"interior_grip", [](scene&) -> object* { return new model_stubs::grip_stub(nullptr); }},
        {"velmo_up_glass_plate", [](scene&) -> object* { return new part_of<zel::velmo_up_glass_plate>; }},
        {"pellam_commode_interior",
         [](scene& s) -> object* {
             // Linked to the scene's module, as the Vintra variable interior above, but through
             // the commode's own setter. Rows that want another module call set_module_id
             // afterwards.
             auto* c = new commode;
             set_link(*c, s.module_id);
             return c;
         }},
        {"pellam_commode_side", [](scene&) -> object* { return new part_of<zel::pellam_commode_side>; }},
        {"Vintra_interior", [](scene&) -> object* { return new stand_alone_vintra; }},
        {"Kalder_trolley", [](scene&) -> object* { return new part_of<zel::Kalder_trolley>; }},
        {"fitting_panel 1", [](scene&) -> object* { return new panel(1); }},
        {"fitting_panel 2", [](scene&) -> object* { return new panel(2); }},
        {"fitting_panel 3", [](scene&) -> object* { return new panel(3); }},
        {"module_internal_side", [](scene&) -> object* { return new module_internal_side_double; }},
        {"glass_shelf", [](scene&) -> object* { return new zel::glass_shelf(nullptr); }},
        {"steel_shelf", [](scene&) -> object* { return new zel::steel_shelf(nullptr); }},
        {"pull_shelf", [](scene&) -> object* { return new zel::pull_shelf(nullptr); }},
        {"support_bar", [](scene&) -> object* { return new zel::support_bar(nullptr); }},
        {"internal_support_bar", [](scene&) -> object* { return new zel::internal_support_bar(nullptr); }},
        {"distancing_side", [](scene&) -> object* { return new part_of<zel::distancing_side>; }},
        {"lift", [](scene&) -> object* { return new part_of<zel::lift>; }},
        {"rod", [](scene&) -> object* { return new copied_part<zel::rod>; }},
        {"corner_rod", [](scene&) -> object* { return new part_of<zel::corner_rod>; }},
        {"foldout_bed", [](scene&) -> object* { return new part_of<zel::foldout_bed>; }},
        {"wire_part_holder", [](scene&) -> object* { return new holder_of_wire_parts; }},
        {"shoe_shelf", [](scene&) -> object* { return new part_of<zel::shoe_shelf>; }},
        {"shelf_pants_rack", [](scene&) -> object* { return new part_of<zel::shelf_pants_rack>; }},
        {"shelf_pants_rack_wide_8450",
         [](scene&) -> object* { return new part_of<zel::shelf_pants_rack_wide_8450>; }},
        {"shelf_pants_rack_small_8451",
         [](scene&) -> object* { return new part_of<zel::shelf_pants_rack_small_8451>; }},
        {"pants_rack_2", [](scene&) -> object* { return new part_of<zel::pants_rack_2>; }},
        {"variable_size_drawer_blende",
         [](scene&) -> object* { return new variable_size_drawer_blende_double; }},
        {"drawer_box_blende", [](scene&) -> object* { return new box_blende; }},
        {"backpanel", [](scene&) -> object* { return new backpanel_double; }},
        {"wire_drawer", [](scene&) -> object* { return new part_of<zel::wire_drawer>; }},
        {"Vintra_variable", [](scene&) -> object* { return new vintra_variable; }},
        {"glass_inset", [](scene&) -> object* { return new inset; }},
        {"wall_mounted_object", [](scene&) -> object* { return new mounted_part; }},
        {"placebox", [](scene&) -> object* { return new zel::placebox(nullptr); }},
    };
    const auto found = makers.find(kind);
    if (found == makers.end()) {
        // An unknown name fails the row but still yields a plain part, so the caller never gets a
        // null pointer and the remaining rows run.
        ADD_FAILURE() << "no maker for " << kind;
        return std::make_unique<interior_test_support::part>();
    }
    // The maker returns a raw pointer to a new object; ownership starts here and passes on to the
    // module or to the loose objects.
    return std::unique_ptr<object>(found->second(sc));
}

// What a row expects of the visited part after the visit.
enum class effect
{
    none,          // there, unmarked, its place and size kept
    gone,          // taken out of the design
    marked,        // marked for deletion
    split,         // its holder holds two parts of its class
    changed,       // moved or resized (trimmed, shortened, shifted)
    box_changed,   // the placing box moved or resized, the part kept
    placed_marked, // the placed object marked for deletion
};

struct row
{
    // The two names are keys for make(), so a misspelt one is reported when the row runs, not when
    // the table is compiled.
    const char* visited;
    const char* placed;
    // Mode 0 tests and mode 1 resolves. Many pairs have a row for each, with the same verdict and
    // a different effect.
    int mode;
    // The verdict as the loop would count it: true also when no visit accepts the pair.
    bool conflict;
    effect after;
    // Empty for the rows that need no arranging. When set, it runs after both objects are made and
    // sized and before the state to compare with is recorded, so what it moves does not count as
    // an effect.
    arrangement arrange = {};
};

// ---- Arrangements ----

// Visited interiors stand in the design; the rows below that need another
// place move the parts there.
void top_level(scene& s)
{
    // Takes the part out of the scene's module, which held it from the start, so that the module
    // is no longer among its ancestors.
    s.put(s.visited, nullptr);
}

// The placed object in a holder of the design (its nearest ancestor there).
arrangement placed_in(std::function<object*(scene&)> holder)
{
    // The holder is made when the row runs, because the table is built before any scene exists;
    // the lambda therefore keeps a copy of the function. A function that returns null puts the
    // placed object at the top level of the design, as one of the commode rows does.
    return [holder](scene& s) { s.put(s.placed, holder(s)); };
}

// The visited part in a holder of the design.
arrangement visited_in(std::function<object*(scene&)> holder)
{
    // The new holder replaces the scene's module as the parent, and it is in this holder that the
    // test later counts the pieces of a split.
    return [holder](scene& s) { s.put(s.visited, holder(s)); };
}

arrangement both(arrangement a, arrangement b)
{
    return [a, b](scene& s) {
        // The order matters. With small_obstacle first and raised second, raised keeps x and z and
        // lifts the obstacle to 5000; the other way round small_obstacle would set the height back
        // to 0.
        a(s);
        b(s);
    };
}

object* linked_vintravar(scene& s)
{
    // The interior is linked to the very module that holds the visited shelf, so a part placed in
    // it belongs to that module's contents by link and not by parentage.
    return s.linked<vintravar>(s.module_id);
}

object* linked_commode(scene& s)
{
    return s.linked<commode>(s.module_id);
}

object* unlinked_commode(scene& s)
{
    // The id names some module other than the scene's, which gives the counterpart to
    // linked_commode: still a commode, but without a claim on the visited part's module.
    return s.linked<commode>("elsewhere");
}

object* torva_module_holder(scene& s)
{
    // A module of the Torva class that also has the Torva line, added beside the scene's own
    // module. A shelf in it is marked by a part from a commode linked elsewhere.
    auto* m = s.add(new module_of<zel::torva_module>);
    m->set_interior_info(&s.torva);
    return m;
}

object* sub_module(scene& s)
{
    auto* holder = new part_of<zel::drawer_sub_module>;
    // The sub-module stands in the scene's module, so a drawer put into it has two holders above
    // it, the nearer one being the sub-module.
    s.module->add_child_object(holder);
    return holder;
}

object* torva_interior_holder(scene& s)
{
    auto* i = s.add(new interior_of<zel::torva_interior>);
    // The depth of 5000 is the figure that torva_part measures against.
    i->set_size({10000, 20000, 5000});
    return i;
}

// The placed module named as the module that the visited part's interior links to.
void placed_module_named(scene& s)
{
    // The placed module joins the design first and its id is read afterwards for the link. The
    // visited part then moves into the linked interior, so the rule has to find the placed module
    // through the link of the part's holder.
    s.put(s.placed, nullptr);
    auto* holder = s.linked<vintravar>(s.placed->get_id());
    s.put(s.visited, holder);
}

void placed_module_named_by_commode(scene& s)
{
    s.put(s.placed, nullptr);
    // The same scene with a commode as the linked interior, so the rule has to read the link from
    // either class.
    auto* holder = s.linked<commode>(s.placed->get_id());
    s.put(s.visited, holder);
}

// The visited part in a commode interior; the placed module is another one.
void visited_in_unlinked_commode(scene& s)
{
    s.put(s.visited, unlinked_commode(s));
}

// The module that the visited interior links to is the one placed.
void own_module_placed(scene& s)
{
    // The visited interior must leave the module before that module becomes the placed object, or
    // it would be part of what is placed. The box follows, as the visitor is given both. The
    // module made for the row is left among the loose objects and goes with the scene.
    top_level(s);
    s.placed = s.module;
    s.box = s.module;
}

// The placed module side beside the module the visited interior links to.
void side_beside_module(scene& s)
{
    s.put(s.placed, nullptr);
    // The cast is unchecked, so this arrangement is for rows whose placed kind is module_side.
    // Naming the scene's module as the left neighbour is what links the side to the visited
    // interior, whose own link has that module's id.
    static_cast<module_side_double*>(s.placed)->set_left_module(s.module);
}

// The visited interior holds the module that the placed Vintra variable (or
// commode) interior links to, or that the interior holding the placed part does.
template <class T> void linked_to_a_module_in_visited(scene& s)
{
    s.put(s.visited, nullptr);
    // The module is made inside the visited interior, and the link is then set to its id,
    // replacing the one to the scene's module that the maker gave.
    auto* own = new walled_module_double;
    s.visited->add_child_object(own);
    // One arrangement serves two sorts of row. When the placed object is itself a T it is linked
    // directly and stays outside the design; when it is a plain part, it goes into a new T with
    // that link.
    if (auto* linked = dynamic_cast<T*>(s.placed)) {
        set_link(*linked, own->get_id());
    } else {
        s.put(s.placed, s.linked<T>(own->get_id()));
    }
}

void raised(scene& s)
{
    auto* v = as_sized(s.visited);
    // Lifts the part by its height alone, to 500 mm above the floor, and keeps the x and z that an
    // earlier arrangement set.
    v->set_position({v->get_position().x, 5000, v->get_position().z});
}

// The visited obstacle at the top level of the design, placed and sized by
// the placed object's size.
void obstacle_by_placed(scene& s, const std::function<void(sized_object&, const vector3<int>&)>& shape)
{
    // The obstacle goes to the top level first, so that its position is in the design's own frame,
    // as the placed object's is. The shape is worked out from the size that the placed object
    // reports, so the same arrangement serves an end side, a filler or an interior.
    s.put(s.visited, nullptr);
    shape(*as_sized(s.visited), s.placed->get_size());
}

// A box obstacle on the floor inside the middle of the placed object's area.
void small_obstacle(scene& s)
{
    obstacle_by_placed(s, [](sized_object& v, const vector3<int>& b) {
        // For a placed object 10000 wide and 5000 deep this gives x 2500 to 7500 and z 1250 to
        // 3750: clear of all four edges, so the height off the floor is left to decide.
        v.set_position({b.x / 4, 0, b.z / 4});
        v.set_size({b.x / 2, 1000, b.z / 2});
    });
}

// A box obstacle on the floor whose floor area holds the placed object's
// and reaches 100 mm beyond it on every side.
void obstacle_around(scene& s)
{
    obstacle_by_placed(s, [](sized_object& v, const vector3<int>& b) {
        // With a width of 10000 the obstacle runs from -1000 to 11000. It overlaps the whole
        // placed object and still conflicts, which shows that overlap is not what the rule asks
        // for.
        v.set_position({-1000, 0, -1000});
        v.set_size({b.x + 2000, 18000, b.z + 2000});
    });
}

// A box obstacle on the floor with the placed object's own footprint.
void obstacle_of_footprint(scene& s)
{
    obstacle_by_placed(s, [](sized_object& v, const vector3<int>& b) {
        // The edges coincide on all four sides; together with the row that goes one unit past an
        // edge this fixes where the limit lies.
        v.set_position({0, 0, 0});
        v.set_size({b.x, 18000, b.z});
    });
}

void placed_line(scene& s, const interior_info* line)
{
    // The result of the cast is used as it is, so the placed object has to be an interior object;
    // the same holds for the visited one in visited_line.
    dynamic_cast<zel::interior_object*>(s.placed)->set_interior_info(line);
}

void visited_line(scene& s, const interior_info* line)
{
    dynamic_cast<zel::interior_object*>(s.visited)->set_interior_info(line);
}

// Turned by 90 on the visited interior's left end, 300 mm in front of its
// back plane, both of the test line (side 19 mm, corner free width 682 mm).
void at_left_end(scene& s)
{
    s.put(s.visited, nullptr);
    // Both interiors get the test line, so the side thickness and corner free width of one policy
    // decide the case. A row can change that policy afterwards, since it belongs to its own scene.
    visited_line(s, &s.line);
    placed_line(s, &s.line);
    s.placed->set_rotation(90);
    s.placed->set_position({0, 0, 3000});
    // The width of 8000 is enough for the corner: side and free width of the test line come to 190
    // + 6820 = 7010. The Rundvik rows at the end of the table find the limit itself.
    s.placed->set_size({8000, 20000, 5000});
}

void at_far_end(scene& s, int beyond)
{
    s.put(s.visited, nullptr);
    visited_line(s, &s.line);
    placed_line(s, &s.line);
    s.placed->set_rotation(270);
    // The visited interior ends at x 10000, and beyond is how far past that end the placed one is
    // set. Rundvik accepts 0 and refuses 5; Torva accepts 5 and refuses 6.
    s.placed->set_position({10000 + beyond, 0, 3000});
    s.placed->set_size({8000, 20000, 5000});
}

void in_sub_module(scene& s)
{
    // Brings the sub-module into being and moves the drawer into it in one step; the rows use it
    // to contrast a drawer in a sub-module with one directly in the module.
    s.put(s.visited, sub_module(s));
}

// A plateau over the visited Torva interior, in front of its back panel's
// space, and a closing profile in the interior under the plateau, beside
// it, or none.
enum class profile
{
    under,
    beside,
    none
};

void plateau_over(scene& s, profile where)
{
    s.put(s.visited, nullptr);
    visited_line(s, &s.torva);
    // With none the interior has no closing profile at all, and the plateau passes; a profile that
    // exists but stands elsewhere makes it conflict.
    if (where != profile::none) {
        auto* p = new part_of<zel::torva_closing_profile>;
        s.visited->add_child_object(p);
        // Under the plateau means x 1000 to 1300 and z 1000 to 1300, within its 0 to 10000 by 1000
        // to 4000. Beside means x 30000, far past its right end. The profile is 20000 high, so it
        // reaches the plateau's height of 5000.
        p->set_position({where == profile::under ? 1000 : 30000, 0, 1000});
        p->set_size({300, 20000, 300});
    }
    s.placed->set_position({0, 5000, 1000});
    s.placed->set_size({10000, 190, 3000});
}

// The corner shelf's module of the line, the placed part in a commode linked elsewhere.
void corner_shelf_in_module_of(scene& s, const interior_info* line)
{
    // The line of the module is the sole difference between the two rows' scenes: with the Torva
    // line the corner shelf is marked in the resolve pass, with the test line the part conflicts.
    s.module->set_interior_info(line);
    s.put(s.placed, unlinked_commode(s));
}

// A spacer on the left half of a drawer 500 mm wide whose right neighbour
// is an internal side; far: the module ends at the side.
void spacer_beside_drawer(scene& s, bool room)
{
    auto* d = as_sized(s.visited);
    // The drawer covers x 0 to 5000 and the side stands directly against it at 5000 to 5190. The
    // spacer at 1000 to 1190 lies left of the drawer's middle at 2500.
    d->set_size({5000, 2000, 5000});
    auto* side = new module_internal_side_double;
    s.module->add_child_object(side);
    side->set_position({5000, 0, 0});
    side->set_size({190, 20000, 5000});
    // With room the module goes on for 4810 beyond the side (10000 - 5190) and the resolve pass
    // changes the drawer. Without it the module ends at the side's right edge, and the drawer
    // keeps its place and size.
    s.module->set_size({room ? 10000 : 5190, 20000, 5000});
    s.placed->set_position({1000, 0, 0});
    s.placed->set_size({190, 2000, 5000});
}

// A shelf on the floor and a drawer at 1500 mm.
void shelf_away(scene& s)
{
    // The shelf reaches up to 190 and the drawer starts at 15000, so they do not meet and the
    // resolve pass leaves the shelf. In the row before, without this arrangement, the same pair
    // loses the shelf.
    as_sized(s.visited)->set_size({10000, 190, 5000});
    s.placed->set_position({0, 15000, 0});
    s.placed->set_size({10000, 3000, 5000});
}

// A shelf 19 mm thick at 1000 mm and a drawer up to 1300 mm: from 1000 mm
// it reaches over the shelf by the shelf's thickness; from 900 mm more.
void fixed_shelf_under(scene& s, int drawer_bottom)
{
    auto* v = as_sized(s.visited);
    // The shelf covers the heights 10000 to 10190.
    v->set_position({0, 10000, 0});
    v->set_size({10000, 190, 5000});
    s.placed->set_position({0, drawer_bottom, 0});
    // The top of the drawer stays at 13000 whatever its bottom is. From 10000 it shares 190 with
    // the shelf, its thickness, and an onlaying drawer may do that; from 9000 it also reaches 1000
    // below the shelf and conflicts. An inlaying drawer conflicts from 10000 already.
    s.placed->set_size({10000, 13000 - drawer_bottom, 5000});
}

void glass_inset_clear(scene& s, bool clear)
{
    auto* v = as_sized(s.visited);
    v->set_position({0, 0, 0});
    v->set_size({10000, 5000, 5000});
    // The sub-module ends at 5000. An inset from 4950 overlaps it by 50, or 5 mm, and still counts
    // as clear; from 1000 it overlaps by 3000 and conflicts.
    s.placed->set_position({0, clear ? 4950 : 1000, 0});
    s.placed->set_size({10000, 3000, 5000});
}

// In front of the visited Torva part (its z at the part's depth) or within it.
void torva_part(scene& s, bool in_front)
{
    s.put(s.visited, torva_interior_holder(s));
    // The interior is 5000 deep, so z 5000 is exactly its front and counts as in front; one unit
    // less is within it and conflicts.
    s.placed->set_position({0, 0, in_front ? 5000 : 4999});
}

void end_side_carrying(scene& s)
{
    auto* system = s.add(new system_double);
    // The end side may be the visited or the placed one, so that rows in both directions can use
    // this; the visited part is looked at first.
    auto* side = dynamic_cast<zel::end_side*>(s.visited) ? dynamic_cast<zel::end_side*>(s.visited)
                                                         : dynamic_cast<zel::end_side*>(s.placed);
    // The side joins the design before it gets a system. The system is a third object and not the
    // one of the row, so it is the carrying itself that causes the conflict, not which system is
    // carried.
    s.put(side, nullptr);
    side->set_door_system(true, system);
}

// The visited cover made after the placed one: the newer of the two.
void newer_visited_cover(scene& s)
{
    // The test makes the visited part before the placed one, so an ordinary cover row visits the
    // older cover. This replaces the visited one by a cover made last, which must then stay
    // unmarked. The first cover stays in the scene's module and is no longer looked at.
    s.visited = s.add(make("cover", s).release());
}

void abutting_top_shelf(scene& s)
{
    visited_line(s, &s.line);
    // The line belongs to this scene, so the thickness changed here does not reach other rows.
    s.line.side_thickness = 300;
    auto* v = as_sized(s.visited);
    v->set_size({5000, 190, 3000});
    // The visited shelf ends at 5000 and the placed one starts at 5100. The gap of 100 is smaller
    // than the side thickness of 300, and the resolve pass then changes the visited shelf; two
    // shelves in the same place are left unchanged.
    s.placed->set_position({5100, 0, 0});
    s.placed->set_size({5000, 190, 3000});
}

void rack_above(scene& s, int placed_side, int visited_side, int gap)
{
    dynamic_cast<rack*>(s.placed)->place_side = placed_side;
    dynamic_cast<rack*>(s.visited)->place_side = visited_side;
    // The gap is measured from the visited rack's position to the placed one's, both racks' x and
    // z being equal. Side 1 over side 2 needs 2000, side 2 over side 1 needs 1500, and two racks
    // of the same side conflict even at 5000.
    s.placed->set_position({0, gap, 0});
}

// A door at the module's front and a new one in another module far from it.
void door_and_far_door(scene& s)
{
    auto* door = dynamic_cast<turning_door_double*>(s.visited);
    // The door's box is set directly: 5000 wide, at the front of the module, which is 5000 deep.
    door->reference_position = {0, 0, 5000};
    door->reference_size = {5000, 20000, 190};
    auto* other = s.add(new walled_module_double);
    // The second module starts at 40000, well past the visited door's end at 5000, so the two
    // doors cannot meet in the design even though each stands near its own module's origin.
    other->set_position({40000, 0, 0});
    s.put(s.placed, other);
}

void door_and_door_in_module(scene& s)
{
    auto* door = dynamic_cast<turning_door_double*>(s.visited);
    door->reference_position = {0, 0, 5000};
    door->reference_size = {5000, 20000, 190};
    // Here the placed object is in the same module as the door. One row places another door, a
    // second one a drawer that it then makes deeper.
    s.put(s.placed, s.module);
}

void door_in_corner_module(scene& s)
{
    // Visited door and placed shelf share a corner module, and there the shelf does not conflict.
    // The same door in the scene's walled module, met by a shelf from outside, does.
    auto* corner = s.add(new corner_module_double);
    s.put(s.visited, corner);
    s.put(s.placed, corner);
}

void linked_commode_of_visited_side(scene& s)
{
    // The commode is linked to the scene's module at first; that link is replaced once the placed
    // module is in the design and its id can be read.
    s.put(s.visited, linked_commode(s));
    s.put(s.placed, nullptr);
    // The placed module is the one the commode links to.
    dynamic_cast<commode*>(s.visited->get_parent())->set_module_id(s.placed->get_id());
}

void visited_side_in_commode(scene& s)
{
    // The commode's link leads elsewhere, so the class of the placed module decides: a walled
    // module conflicts, a Torva module or Torva corner module does not.
    s.put(s.visited, unlinked_commode(s));
}

void torva_line_placed(scene& s)
{
    s.put(s.placed, nullptr);
    // Comes after the move into the design. With this same placed module the linked Vintra
    // variable interior conflicts and the commode interior does not.
    placed_line(s, &s.torva);
}

// The visited drawer of the Rundvik line, inlaying, on its module's raster or not.
void rundvik_drawer(scene& s, bool on_raster)
{
    visited_line(s, &s.rundvik);
    // The cast fits the variable drawer and the onlaying drawer derived from it, but not a pants
    // rack. A drawer gives way here when it has the Rundvik line, inlays and is on the raster;
    // each of the conflict rows takes away one of the three.
    dynamic_cast<variable_drawer_of<zel::variable_size_drawer>*>(s.visited)->on_raster = on_raster;
}

void rundvik_interiors(scene& s, int width)
{
    // The corner layout comes first because it also sets the test line and a width of 8000, both
    // of which are then replaced: the lines by the Rundvik policy, the width by the one under
    // test.
    at_left_end(s);
    visited_line(s, &s.rundvik);
    placed_line(s, &s.rundvik);
    as_sized(s.visited)->set_size({10000, 20000, 5000});
    s.placed->set_size({width, 20000, 5000});
}

// ---- The table ----

const row rows[] = {
    // Measuring marks.
    {"arrow", "part", 0, false, effect::none},
    // Box obstacles (rule 1).
    {"box_obstacle", "walled_interior", 0, false, effect::none, small_obstacle},
    {"box_obstacle", "end_side", 0, false, effect::none, small_obstacle},
    {"box_obstacle", "end_side", 0, true, effect::none, both(small_obstacle, raised)},
    {"box_obstacle", "end_side", 0, true, effect::none, [](scene& s) {
         // Starts from an obstacle that lies well inside and then shifts it, so the position is
         // the one thing that changes.
         small_obstacle(s);
         // The obstacle is half as wide as the placed object. For a width of 10000 it covers 5001
         // to 10001, one unit past the edge, and that is enough for a conflict.
         as_sized(s.visited)->set_position({s.placed->get_size().x / 2 + 1, 0, 1000});
     }},
    // The obstacle's floor area must lie within the placed object's, edges
    // included: one that holds the whole end side is in its way.
    {"box_obstacle", "end_side", 0, false, effect::none, obstacle_of_footprint},
    {"box_obstacle", "end_side", 0, true, effect::none, obstacle_around},
    {"box_obstacle", "walled_interior", 0, true, effect::none, obstacle_around},
    {"box_obstacle", "fitting_panel 1", 0, false, effect::none, top_level},
    {"box_obstacle", "fitting_panel 1", 0, true, effect::none, both(top_level, raised)},
    {"box_obstacle", "fitting_panel 2", 0, true, effect::none, top_level},
    {"box_obstacle", "part", 0, true, effect::none, top_level},
    // The lines' interiors (rules 2 to 4): straight on, at a corner, a
    // stand-alone Vintra interior.
    {"Rundvik_interior", "Rundvik_interior", 0, true, effect::none, top_level},
    {"Rundvik_interior", "Rundvik_interior", 0, false, effect::none, at_left_end},
    {"Rundvik_interior", "Rundvik_interior", 1, false, effect::box_changed, at_left_end},
    {"Rundvik_interior", "Rundvik_interior", 0, false, effect::box_changed, [](scene& s) {
         at_left_end(s);
         // The ghost repeats the placed interior's turn, place and size and becomes the box. With
         // a ghost the box is moved into the corner even in a test, whereas the same test with the
         // interior as its own box leaves it where it was.
         auto* ghost = s.hold(new zel::placebox(nullptr));
         ghost->set_rotation(90);
         ghost->set_position(s.placed->get_position());
         ghost->set_size(s.placed->get_size());
         // The test records the box's place after this, so a change shows up on the ghost.
         s.box = ghost;
     }},
    {"Rundvik_interior", "Rundvik_interior", 0, false, effect::none, [](scene& s) { at_far_end(s, 0); }},
    {"Rundvik_interior", "Rundvik_interior", 0, true, effect::none, [](scene& s) { at_far_end(s, 5); }},
    {"Rundvik_interior", "Rundvik_interior", 0, true, effect::none, [](scene& s) {
         at_left_end(s);
         // Raises the width the corner asks for to 190 + 7900 = 8090, more than the placed
         // interior's 8000, so the same layout now conflicts.
         s.line.corner_free_width = 7900;
     }},
    {"Rundvik_interior", "Ostrel_interior", 0, true, effect::none, at_left_end},
    {"Rundvik_interior", "Vintra_interior", 0, false, effect::none, top_level},
    {"Rundvik38_interior", "Rundvik38_interior", 0, false, effect::none, at_left_end},
    {"Rundvik38_interior", "Vintra_interior", 0, false, effect::none, top_level},
    {"interior_19mm", "interior_19mm", 0, false, effect::none, at_left_end},
    {"interior_19mm", "Vintra_interior", 0, false, effect::none, top_level},
    {"interior_new_19mm", "interior_new_19mm", 0, false, effect::none, at_left_end},
    {"interior_new_19mm", "Vintra_interior", 0, false, effect::none, top_level},
    {"interior_dalent_18mm", "interior_dalent_18mm", 0, false, effect::none, at_left_end},
    {"interior_dalent_18mm", "Vintra_interior", 0, false, effect::none, top_level},
    {"Ostrel_interior", "Ostrel_interior", 0, false, effect::none, at_left_end},
    {"Ostrel_interior", "Vintra_interior", 0, true, effect::none, top_level},
    {"Quellin_interior", "Quellin_interior", 0, false, effect::none, at_left_end},
    {"Quellin_interior", "Vintra_interior", 0, true, effect::none, top_level},
    {"Quellin_interior", "Rundvik_interior", 0, true, effect::none, at_left_end},
    // Kalder (rule 3).
    {"Kalder_interior", "Kalder_interior", 0, false, effect::none, at_left_end},
    {"Kalder_interior", "Kalder_interior", 0, true, effect::none, top_level},
    {"Kalder_interior", "Vintra_interior", 0, false, effect::none, top_level},
    {"Kalder_interior", "Kalder_trolley", 0, false, effect::none, top_level},
    {"Kalder_interior", "Vintravar_interior", 0, false, effect::none,
     linked_to_a_module_in_visited<vintravar>},
    {"Kalder_interior", "part", 0, false, effect::none, linked_to_a_module_in_visited<vintravar>},
    {"Kalder_interior", "pellam_commode_interior", 0, false, effect::none, linked_to_a_module_in_visited<commode>},
    {"Kalder_interior", "part", 0, false, effect::none, linked_to_a_module_in_visited<commode>},
    {"Kalder_interior", "Vintravar_interior", 0, true, effect::none, top_level},
    {"Kalder_interior", "pellam_commode_interior", 0, true, effect::none, top_level},
    // Torva (rule 4): 5 beyond the far end, commodes, plateaus on closing profiles.
    {"torva_interior", "torva_interior", 0, false, effect::none, [](scene& s) { at_far_end(s, 5); }},
    {"torva_interior", "torva_interior", 0, true, effect::none, [](scene& s) { at_far_end(s, 6); }},
    {"torva_interior", "torva_interior", 0, true, effect::none, top_level},
    {"torva_interior", "pellam_commode_interior", 0, false, effect::none, top_level},
    {"torva_interior", "part", 0, false, effect::none, both(top_level, placed_in(unlinked_commode))},
    {"torva_interior", "Vintra_interior", 0, true, effect::none, top_level},
    {"torva_interior", "torva_plateau", 0, false, effect::none, [](scene& s) { plateau_over(s, profile::under); }},
    {"torva_interior", "torva_plateau", 0, true, effect::none, [](scene& s) { plateau_over(s, profile::beside); }},
    {"torva_interior", "torva_plateau", 0, false, effect::none, [](scene& s) { plateau_over(s, profile::none); }},
    // Reaching behind the back panel's space the plateau is an object as any other.
    {"torva_interior", "torva_plateau", 0, true, effect::none, [](scene& s) {
         plateau_over(s, profile::under);
         // Moves the plateau's back edge one unit into the back panel's space. The profile is
         // still under it, so the depth alone turns the verdict.
         s.placed->set_position({0, 5000, s.torva.get_backpanel_space() - 1});
     }},
    // Brekko.
    {"brekko_interior", "part", 0, true, effect::none, top_level},
    {"brekko_interior", "brekko_interior", 0, true, effect::none, top_level},
    // Torva plateau.
    {"torva_plateau", "torva_module", 0, false, effect::none},
    {"torva_plateau", "torva_interior", 0, false, effect::none},
    {"torva_plateau", "torva_corner_module", 0, false, effect::none},
    {"torva_plateau", "part", 0, true, effect::none},
    // Linked interiors (rule 5).
    {"Vintravar_interior", "walled_module", 0, false, effect::none, own_module_placed},
    {"Vintravar_interior", "walled_module", 0, true, effect::none, top_level},
    {"Vintravar_interior", "module_side", 0, false, effect::none, both(top_level, side_beside_module)},
    {"Vintravar_interior", "module_side", 0, true, effect::none, top_level},
    {"Vintravar_interior", "torva_module", 0, true, effect::none, both(top_level, torva_line_placed)},
    {"pellam_commode_interior", "torva_module", 0, false, effect::none, both(top_level, torva_line_placed)},
    {"pellam_commode_interior", "walled_module", 0, false, effect::none, own_module_placed},
    {"pellam_commode_interior", "walled_module", 0, true, effect::none, top_level},
    {"pellam_commode_interior", "module_side", 0, false, effect::none, both(top_level, side_beside_module)},
    // Roofs.
    {"interior_roof", "interior_roof", 0, true, effect::none, top_level},
    {"interior_roof", "extended_roof", 0, false, effect::none, top_level},
    {"interior_roof", "part", 0, false, effect::none, top_level},
    {"extended_roof", "interior_roof", 0, true, effect::none, top_level},
    // Shelves (the shelf visitor).
    {"shelf", "lift", 0, false, effect::none},
    {"shelf", "lift", 1, false, effect::gone},
    {"shelf", "foldout_bed", 1, false, effect::gone},
    {"shelf", "rod", 0, false, effect::none},
    {"shelf", "rod", 1, false, effect::gone},
    {"shelf", "single_drawer", 1, false, effect::gone},
    {"shelf", "wire_part_holder", 1, false, effect::gone},
    {"shelf", "shoe_shelf", 1, false, effect::gone},
    {"shelf", "shelf_pants_rack", 1, false, effect::gone},
    {"shelf", "shelf_pants_rack_wide_8450", 1, false, effect::gone},
    {"shelf", "shelf_pants_rack_small_8451", 1, false, effect::gone},
    {"shelf", "pants_rack_2", 1, false, effect::gone},
    {"shelf", "hanging_commode", 1, false, effect::gone},
    {"shelf", "variable_size_drawer_block", 1, false, effect::gone},
    {"shelf", "variable_size_drawer_blende", 1, false, effect::gone},
    {"shelf", "Vintra_variable", 1, false, effect::gone},
    {"shelf", "drawer_sub_module", 1, false, effect::gone},
    {"shelf", "drawer_sub_module_v2", 1, false, effect::gone},
    {"shelf", "module_internal_side", 0, false, effect::none, [](scene& s) { s.placed->set_position({4000, 0, 0}); }},
    {"shelf", "module_internal_side", 1, false, effect::split, [](scene& s) {
         // The side covers x 4000 to 4190 of a shelf from 0 to 10000, so something is left at both
         // ends and the module holds one shelf more than before.
         s.placed->set_position({4000, 0, 0});
         s.placed->set_size({190, 20000, 4800});
     }},
    {"shelf", "drawer", 0, false, effect::none},
    {"shelf", "drawer", 1, false, effect::gone},
    {"shelf", "drawer", 1, false, effect::none, shelf_away},
    {"fixed shelf", "drawer", 0, true, effect::none},
    {"fixed shelf", "onlaying drawer", 0, false, effect::none, [](scene& s) { fixed_shelf_under(s, 10000); }},
    {"fixed shelf", "onlaying drawer", 0, true, effect::none, [](scene& s) { fixed_shelf_under(s, 9000); }},
    {"fixed shelf", "variable_size_drawer", 0, true, effect::none, [](scene& s) { fixed_shelf_under(s, 10000); }},
    {"shelf", "drawer_box_blende", 0, false, effect::none, [](scene& s) { s.placed->set_size({190, 20000, 5000}); }},
    {"shelf", "drawer_box_blende", 1, false, effect::changed,
     [](scene& s) { s.placed->set_size({190, 20000, 5000}); }},
    {"shelf", "backpanel", 1, false, effect::none},
    {"unfitting shelf", "backpanel", 1, false, effect::gone},
    {"shelf", "wire_drawer", 1, false, effect::gone},
    {"shelf", "glass_inset", 1, false, effect::none},
    {"shelf", "part", 0, true, effect::none},
    {"shelf", "shelf", 0, true, effect::none},
    {"shelf", "placebox", 1, false, effect::none},
    {"shelf", "part", 1, false, effect::gone, placed_in(linked_vintravar)},
    {"shelf", "pellam_commode_interior", 1, false, effect::gone, placed_in([](scene&) -> object* { return nullptr; })},
    {"shelf", "part", 1, false, effect::gone, placed_in(linked_commode)},
    {"shelf", "part", 0, true, effect::none, placed_in(unlinked_commode)},
    {"shelf", "part", 1, false, effect::marked, both(visited_in(torva_module_holder), placed_in(unlinked_commode))},
    {"shelf", "part", 0, true, effect::none, visited_in([](scene& s) -> object* { return s.add(new interior_test_support::part); })},
    // Corner shelves (the corner-shelf visitor).
    {"corner_shelf", "rod", 0, false, effect::none},
    {"corner_shelf", "rod", 1, false, effect::gone},
    {"corner_shelf", "corner_rod", 1, false, effect::gone},
    {"corner_shelf", "base_commode", 1, false, effect::gone},
    {"corner_shelf", "wire_part_holder", 1, false, effect::gone},
    {"corner_shelf", "wall_mounted_object", 1, false, effect::gone},
    {"corner_shelf", "hanging_commode", 1, false, effect::gone},
    {"corner_shelf", "drawer", 1, false, effect::gone},
    {"corner_shelf", "turning_door", 1, false, effect::none},
    {"corner_shelf", "part", 0, true, effect::none},
    {"corner_shelf", "placebox", 1, false, effect::none},
    {"corner_shelf", "part", 1, false, effect::marked, [](scene& s) { corner_shelf_in_module_of(s, &s.torva); }},
    {"corner_shelf", "part", 0, true, effect::none, [](scene& s) { corner_shelf_in_module_of(s, &s.line); }},
    {"corner_sub_shelf_long", "part", 1, false, effect::none},
    {"corner_sub_shelf_short", "part", 1, false, effect::none},
    // The Sennet glass parts.
    {"glass_panel_sennet 0", "glass_panel_sennet 1", 0, false, effect::none},
    {"glass_panel_sennet 1", "glass_panel_sennet 1", 0, true, effect::none},
    {"glass_panel_sennet 0", "glass_panel_sennet 0", 0, true, effect::none},
    {"glass_panel_sennet 0", "backpanel_sennet", 0, false, effect::none},
    {"glass_panel_sennet 1", "glass_door_sennet", 0, false, effect::none},
    {"glass_panel_sennet 0", "part", 0, true, effect::none},
    {"backpanel_sennet", "glass_panel_sennet 1", 0, false, effect::none},
    {"backpanel_sennet", "glass_panel_sennet 0", 0, true, effect::none},
    {"backpanel_sennet", "part", 0, true, effect::none},
    {"glass_door_sennet", "glass_panel_sennet 1", 0, false, effect::none},
    {"glass_door_sennet", "glass_door_sennet", 0, true, effect::none},
    // The corner side.
    {"corner_side", "shelf", 0, false, effect::none},
    {"corner_side", "corner_shelf", 0, false, effect::none},
    {"corner_side", "module_internal_side", 0, true, effect::none},
    // Walled modules (rule 6).
    {"walled_module", "module_side", 0, false, effect::none, top_level},
    {"walled_module", "Vintra_interior", 0, false, effect::none, top_level},
    {"walled_module", "Kalder_trolley", 0, false, effect::none, top_level},
    {"walled_module", "velmo_up_glass_plate", 0, false, effect::none, top_level},
    {"walled_module", "part", 0, true, effect::none, top_level},
    {"walled_module", "walled_module", 0, true, effect::none, top_level},
    {"walled_module", "Vintravar_interior", 0, false, effect::none, [](scene& s) {
         top_level(s);
         // The maker linked the interior to the scene's module; the visited one is a different
         // module, so the link has to be set to its id.
         dynamic_cast<vintravar*>(s.placed)->linked_module = s.visited->get_id();
     }},
    {"walled_module", "part", 0, false, effect::none, [](scene& s) {
         top_level(s);
         // The part has no link of its own. The rule has to go up to the interior that holds it,
         // whose link names the visited module.
         s.put(s.placed, s.linked<vintravar>(s.visited->get_id()));
     }},
    {"walled_module", "Vintravar_interior", 0, false, effect::none, [](scene& s) {
         // A Vintra variable interior linked elsewhere, in one linked to the module.
         top_level(s);
         dynamic_cast<vintravar*>(s.placed)->linked_module = "elsewhere";
         // The inner interior's link leads elsewhere and the outer one's to the visited module, so
         // the search must not stop at the first linked interior it meets.
         s.put(s.placed, s.linked<vintravar>(s.visited->get_id()));
     }},
    {"walled_module", "walled_module", 0, false, effect::none, placed_module_named},
    {"walled_module", "pellam_commode_interior", 0, false, effect::none, [](scene& s) {
         top_level(s);
         // The counterpart for a commode interior placed on its own, outside the design: its link
         // alone is enough.
         dynamic_cast<commode*>(s.placed)->set_module_id(s.visited->get_id());
     }},
    {"walled_module", "part", 0, false, effect::none, [](scene& s) {
         top_level(s);
         // A plain part again, this time held by a commode that is linked to the visited module.
         s.put(s.placed, s.linked<commode>(s.visited->get_id()));
     }},
    {"walled_module", "pellam_commode_interior", 0, false, effect::none, [](scene& s) {
         top_level(s);
         dynamic_cast<commode*>(s.placed)->set_module_id("elsewhere");
         // The link does not fit here; the Torva line of the visited module is what lets the
         // commode pass. The next row leaves the line out and conflicts.
         visited_line(s, &s.torva);
     }},
    {"walled_module", "pellam_commode_interior", 0, true, effect::none, [](scene& s) {
         top_level(s);
         dynamic_cast<commode*>(s.placed)->set_module_id("elsewhere");
     }},
    {"walled_module", "walled_module", 0, false, effect::none, placed_module_named_by_commode},
    {"walled_module", "torva_module", 0, false, effect::none, visited_in_unlinked_commode},
    {"walled_module", "torva_corner_module", 0, false, effect::none, visited_in_unlinked_commode},
    {"walled_module", "walled_module", 0, true, effect::none, visited_in_unlinked_commode},
    {"walled_module", "torva_plateau", 0, false, effect::none, [](scene& s) {
         top_level(s);
         // The plateau passes over a module of the Torva line; the row after this one has the same
         // pair without that line and conflicts.
         visited_line(s, &s.torva);
     }},
    {"walled_module", "torva_plateau", 0, true, effect::none, top_level},
    // Module sides.
    {"module_side", "velmo_up_glass_plate", 0, false, effect::none},
    {"module_side", "part", 0, true, effect::none},
    // Plinths (rule 7).
    {"plinth", "shelf", 0, false, effect::none},
    {"plinth", "corner_shelf", 0, false, effect::none},
    {"plinth", "variable_size_drawer", 0, false, effect::none},
    {"plinth", "module_internal_side", 0, false, effect::none, [](scene& s) { s.placed->set_position({4000, 0, 0}); }},
    {"plinth", "module_internal_side", 1, false, effect::split, [](scene& s) {
         // At x 4000 to 4190 the side leaves 0 to 4000 and 4190 to 10000 of the plinth, two pieces
         // that both have a width.
         s.placed->set_position({4000, 0, 0});
         s.placed->set_size({190, 20000, 5000});
     }},
    {"plinth", "module_internal_side", 1, false, effect::changed, [](scene& s) {
         // The side covers -50 to 140 and so hangs over the left end. What remains is one plinth
         // from 140 with a width of 9860: changed, not split.
         s.placed->set_position({-50, 0, 0});
         s.placed->set_size({190, 20000, 5000});
     }},
    {"plinth", "foldout_bed", 0, false, effect::none},
    {"plinth", "foldout_bed", 1, false, effect::marked},
    {"plinth", "part", 0, true, effect::none},
    // Lights and the drawers' parts.
    {"shelf_light", "part", 0, false, effect::none},
    {"anti_slip_mat", "anti_slip_mat", 0, true, effect::none},
    {"anti_slip_mat", "part", 0, false, effect::none},
    {"vardrawer_inlay", "vardrawer_inlay", 0, true, effect::none},
    {"vardrawer_inlay", "part", 0, false, effect::none},
    {"drawer_section_divider", "drawer_variable_section_divider", 0, true, effect::none},
    {"drawer_section_divider", "drawer_section_divider", 0, true, effect::none},
    {"drawer_section_divider", "part", 0, false, effect::none},
    {"drawer_variable_section_divider", "drawer_section_divider", 0, true, effect::none},
    {"drawer_variable_section_divider", "drawer_variable_section_divider", 0, true, effect::none},
    {"drawer_variable_section_divider", "part", 0, false, effect::none},
    {"construction_panel", "part", 0, false, effect::none},
    {"drawer_internal_light", "drawer_internal_light", 0, true, effect::none},
    {"drawer_internal_light", "part", 0, false, effect::none},
    // Drawers (rule 8).
    {"drawer", "module_internal_side", 0, false, effect::none},
    {"drawer", "part", 0, true, effect::none},
    {"drawer", "distancing_side", 0, false, effect::none, [](scene& s) { spacer_beside_drawer(s, true); }},
    {"drawer", "distancing_side", 1, false, effect::changed, [](scene& s) { spacer_beside_drawer(s, true); }},
    {"drawer", "distancing_side", 1, false, effect::none, [](scene& s) { spacer_beside_drawer(s, false); }},
    {"drawer", "distancing_side", 1, false, effect::none, in_sub_module},
    {"drawer", "distancing_side", 1, false, effect::none},
    // Variable drawers (rule 9).
    {"variable_size_drawer", "variable_size_drawer", 1, false, effect::marked, in_sub_module},
    {"variable_size_drawer", "pants_drawer_rack", 1, false, effect::gone, in_sub_module},
    {"pants_drawer_rack", "variable_size_drawer", 1, false, effect::gone, in_sub_module},
    {"variable_size_drawer", "variable_size_drawer", 0, false, effect::none, in_sub_module},
    {"variable_size_drawer", "variable_size_drawer", 1, false, effect::marked, [](scene& s) { rundvik_drawer(s, true); }},
    {"variable_size_drawer", "variable_size_drawer", 0, true, effect::none, [](scene& s) { rundvik_drawer(s, false); }},
    {"variable_size_drawer", "variable_size_drawer", 0, true, effect::none, [](scene& s) {
         rundvik_drawer(s, true);
         // Follows rundvik_drawer because that sets the Rundvik line. The drawer stays on the
         // raster, so the missing line is what causes the conflict.
         visited_line(s, &s.line);
     }},
    {"onlaying drawer", "variable_size_drawer", 0, true, effect::none, [](scene& s) { visited_line(s, &s.rundvik); }},
    {"variable_size_drawer", "variable_size_drawer", 0, true, effect::none},
    {"variable_size_drawer", "variable_size_drawer_block", 0, false, effect::none},
    {"variable_size_drawer", "variable_size_drawer_block", 1, false, effect::placed_marked},
    {"variable_size_drawer", "variable_size_drawer_blende", 1, false, effect::changed,
     [](scene& s) { s.placed->set_size({190, 20000, 5000}); }},
    {"onlaying drawer", "variable_size_drawer_blende", 0, true, effect::none},
    {"variable_size_drawer", "module_internal_side", 0, false, effect::none},
    {"variable_size_drawer", "shelf", 0, true, effect::none},
    {"variable_size_drawer", "shelf", 0, false, effect::none, [](scene& s) {
         // The drawer reaches up to 20000 and the shelf hangs at 25000, so they do not meet;
         // without this arrangement both stand at the origin and conflict.
         s.placed->set_position({0, 25000, 0});
         s.placed->set_size({10000, 190, 5000});
     }},
    {"variable_size_drawer", "part", 0, true, effect::none},
    {"variable_size_drawer_block", "part", 0, false, effect::none},
    // Vintra drawers (rule 10).
    {"vintra_var_drawer", "vintra_var_drawer", 0, false, effect::none},
    {"vintra_var_drawer", "vintra_var_drawer", 1, false, effect::gone},
    {"vintra_var_drawer", "vintra_var_drawer", 1, false, effect::box_changed,
     [](scene& s) { s.placed->set_size({10000, 5000, 5000}); }},
    {"vintra_var_drawer", "part", 1, false, effect::none},
    // Drawer sub-modules of the second generation.
    {"drawer_sub_module_v2", "glass_inset", 0, false, effect::none, [](scene& s) { glass_inset_clear(s, true); }},
    {"drawer_sub_module_v2", "glass_inset", 0, true, effect::none, [](scene& s) { glass_inset_clear(s, false); }},
    {"drawer_sub_module_v2", "part", 0, true, effect::none},
    // Commodes.
    {"hanging_commode", "part", 0, true, effect::none},
    {"base_commode", "part", 0, true, effect::none},
    // Interior parts (rule 11).
    {"part", "walled_module", 0, false, effect::none, placed_module_named},
    {"part", "walled_module", 0, false, effect::none, [](scene& s) {
         // The placed module joins the design before its id is read for the link.
         s.put(s.placed, nullptr);
         auto* c = s.linked<commode>(s.placed->get_id());
         // A part lies between the commode and the visited one, so the link is found only by going
         // up more than one holder.
         auto* between = new interior_test_support::part;
         c->add_child_object(between);
         s.put(s.visited, between);
     }},
    {"part", "walled_module", 0, true, effect::none, visited_in_unlinked_commode},
    {"part", "torva_module", 0, false, effect::none},
    {"part", "torva_corner_module", 0, false, effect::none},
    {"part", "part", 0, false, effect::none, [](scene& s) { torva_part(s, true); }},
    {"part", "part", 0, true, effect::none, [](scene& s) { torva_part(s, false); }},
    {"part", "module_internal_side", 0, false, effect::none},
    {"part", "module_internal_side", 1, false, effect::gone},
    {"rod", "module_internal_side", 1, false, effect::split, [](scene& s) {
         // The rod is split as the shelf and the plinth are, into one piece on either side of 4000
         // to 4190. A lift under the same mode keeps its place and size.
         s.placed->set_position({4000, 0, 0});
         s.placed->set_size({190, 20000, 5000});
     }},
    {"lift", "module_internal_side", 1, false, effect::none},
    // Glass, steel and pull-out shelves and the support bars have no visit
    // of their own: as other interior parts, a new internal side takes them
    // away (its place has put them into their compartment first).
    {"glass_shelf", "module_internal_side", 0, false, effect::none},
    {"glass_shelf", "module_internal_side", 1, false, effect::gone},
    {"glass_shelf", "part", 0, true, effect::none},
    {"steel_shelf", "module_internal_side", 0, false, effect::none},
    {"steel_shelf", "module_internal_side", 1, false, effect::gone},
    {"steel_shelf", "part", 0, true, effect::none},
    {"pull_shelf", "module_internal_side", 0, false, effect::none},
    {"pull_shelf", "module_internal_side", 1, false, effect::gone},
    {"pull_shelf", "part", 0, true, effect::none},
    {"support_bar", "module_internal_side", 0, false, effect::none},
    {"support_bar", "module_internal_side", 1, false, effect::gone},
    {"support_bar", "part", 0, true, effect::none},
    {"internal_support_bar", "module_internal_side", 0, false, effect::none},
    {"internal_support_bar", "module_internal_side", 1, false, effect::gone},
    {"internal_support_bar", "part", 0, true, effect::none},
    {"part", "part", 0, true, effect::none},
    {"part", "placebox", 0, true, effect::none},
    // Door systems and their parts.
    {"system", "end_side", 0, false, effect::none, top_level},
    {"system", "end_side", 0, true, effect::none, both(top_level, end_side_carrying)},
    {"system", "fitting_panel 3", 0, false, effect::none, top_level},
    {"system", "fitting_panel 1", 0, true, effect::none, top_level},
    {"system", "part", 0, true, effect::none, top_level},
    {"ceiling_rail", "closing_post", 0, false, effect::none, top_level},
    {"ceiling_rail", "part", 0, true, effect::none, top_level},
    {"door_group", "closing_post", 0, false, effect::none, top_level},
    {"door_group", "part", 0, true, effect::none, top_level},
    {"floor_rail", "closing_post", 0, false, effect::none, top_level},
    {"floor_rail", "part", 0, true, effect::none, top_level},
    {"cover", "cover", 0, false, effect::none, top_level},
    {"cover", "cover", 1, false, effect::marked, top_level},
    {"cover", "cover", 1, false, effect::none, newer_visited_cover},
    {"cover", "part", 0, true, effect::none, top_level},
    // Kalder top shelves (rule 12), turning doors (rule 13), end sides, shoe racks (rule 14).
    {"Kalder_top_shelf", "Kalder_top_shelf", 0, false, effect::none, abutting_top_shelf},
    {"Kalder_top_shelf", "Kalder_top_shelf", 1, false, effect::changed, abutting_top_shelf},
    {"Kalder_top_shelf", "Kalder_top_shelf", 1, false, effect::none},
    {"Kalder_top_shelf", "part", 0, true, effect::none},
    {"turning_door", "turning_door", 0, false, effect::none, door_and_far_door},
    {"turning_door", "turning_door", 0, false, effect::none, door_and_door_in_module},
    {"turning_door", "variable_size_drawer", 0, true, effect::none, [](scene& s) {
         door_and_door_in_module(s);
         // The door stands at z 5000. A drawer 5100 deep reaches 100 past that plane and meets it.
         s.placed->set_size({10000, 20000, 5100});
     }},
    {"turning_door", "shelf", 0, false, effect::none, door_in_corner_module},
    {"turning_door", "corner_shelf", 0, false, effect::none, door_in_corner_module},
    {"turning_door", "shelf", 0, true, effect::none},
    {"turning_door", "part", 0, true, effect::none},
    {"end_side", "system", 0, false, effect::none, top_level},
    {"end_side", "system", 0, true, effect::none, both(top_level, end_side_carrying)},
    {"end_side", "end_side", 0, true, effect::none, top_level},
    {"Kalder_shoerack_variable", "Kalder_shoerack_variable", 0, false, effect::none,
     [](scene& s) { rack_above(s, 1, 2, 2000); }},
    {"Kalder_shoerack_variable", "Kalder_shoerack_variable", 0, true, effect::none,
     [](scene& s) { rack_above(s, 1, 2, 1999); }},
    {"Kalder_shoerack_variable", "Kalder_shoerack_variable", 0, false, effect::none,
     [](scene& s) { rack_above(s, 2, 1, 1500); }},
    {"Kalder_shoerack_variable", "Kalder_shoerack_variable", 0, true, effect::none,
     [](scene& s) { rack_above(s, 2, 1, 1499); }},
    {"Kalder_shoerack_variable", "Kalder_shoerack_variable", 0, true, effect::none,
     [](scene& s) { rack_above(s, 1, 1, 5000); }},
    {"Kalder_shoerack_variable", "part", 0, true, effect::none},
    // Lights, grips, Velmo glass plates.
    {"side_light_set", "part", 0, false, effect::none},
    {"interior_grip", "part", 0, false, effect::none},
    {"velmo_up_glass_plate", "velmo_up_glass_plate", 0, true, effect::none},
    {"velmo_up_glass_plate", "part", 0, false, effect::none},
    // Commode interiors and sides.
    {"pellam_commode_side", "walled_module", 0, false, effect::none, linked_commode_of_visited_side},
    {"pellam_commode_side", "walled_module", 0, true, effect::none, visited_side_in_commode},
    {"pellam_commode_side", "torva_module", 0, false, effect::none, visited_side_in_commode},
    {"pellam_commode_side", "torva_corner_module", 0, false, effect::none, visited_side_in_commode},
    // The real Rundvik line: side thickness plus its corner free width 2020
    // (D-153), taken from the policy.
    {"Rundvik_interior", "Rundvik_interior", 0, false, effect::none, [](scene& s) {
         // Exactly the width the corner needs, 2020 by the real policy, and it passes. The limit
         // is read from the policy, so the row follows it if the figures change.
         rundvik_interiors(s, s.rundvik.get_side_thickness() + s.rundvik.get_corner_free_width());
     }},
    {"Rundvik_interior", "Rundvik_interior", 0, true, effect::none, [](scene& s) {
         // One unit less than needed, 2019 against 2020, and the corner no longer fits.
         rundvik_interiors(s, s.rundvik.get_side_thickness() + s.rundvik.get_corner_free_width() - 1);
     }},
};

struct state
{
    vector3<int> position;
    vector3<int> size;
    // The holder before the visit. Pieces are counted in this one, because the visited part may
    // have left it by the time the count is made.
    object* parent;
};

int held_of_kind(const object* holder, const object& kind)
{
    int n = 0;
    // A part at the top level has no holder and counts 0 both before and after, so a split can be
    // expected only of a part that stands in a holder.
    if (holder) {
        for (const object* child : holder->get_child_objects()) {
            // Compares the exact dynamic types, so a derived or a base class does not count as the
            // same kind. The object given as kind has to be alive, since typeid reads it.
            n += typeid(*child) == typeid(kind) ? 1 : 0;
        }
    }
    return n;
}

class ConflictTable : public interior_test_support::interior_test
{
};

TEST_F(ConflictTable, EveryRuleOfTheVisitorsByVisitedClassPlacedClassAndMode)
{
    int checked = 0;
    for (const row& r : rows) {
        // The row number counts from 0, as it is read before the increment below, and picks out
        // one of several rows with the same classes and mode.
        SCOPED_TRACE(std::string(r.visited) + " met by " + r.placed + " in mode " + std::to_string(r.mode) +
                     " (row " + std::to_string(checked) + ")");
        ++checked;
        // A new scene for each row: design, lines and flags start afresh, so a row may change the
        // test line or lose a part without touching the next.
        scene s;
        // Visited before placed: the object numbers follow this order, and the cover rows depend
        // on the visited cover being the older.
        auto visited = make(r.visited, s);
        s.visited = visited.get();
        if (auto* v = as_sized(s.visited)) {
            v->set_size({10000, 20000, 5000});
        }
        // From here the module owns the visited part, and s.visited is a plain pointer to it until
        // an arrangement moves or replaces it.
        s.module->add_child_object(visited.release());
        auto placed = make(r.placed, s);
        s.placed = as_sized(placed.get());
        // The visitor needs a placed object with a size. This stops the whole test and not just
        // the row, so a kind without a size, if it has none, can appear in the visited column
        // alone.
        ASSERT_NE(s.placed, nullptr);
        s.placed->set_size({10000, 20000, 5000});
        // Joins the loose objects before the arrangement runs, because put() looks for it there
        // when it moves the object into the design.
        s.hold(placed.release());
        s.box = s.placed;
        if (r.arrange) {
            r.arrange(s);
        }
        // Read again after the arrangement, which may have replaced the visited part.
        auto* v = as_sized(s.visited);
        // The state is recorded after the arrangement, so only what the visit does is compared. A
        // part without a size gets zero vectors, which are not looked at later.
        const state before{v ? v->get_position() : vector3<int>(), v ? v->get_size() : vector3<int>(),
                           s.visited->get_parent()};
        const vector3<int> box_position = s.box->get_position();
        const vector3<int> box_size = s.box->get_size();
        const int same_kind = held_of_kind(before.parent, *s.visited);

        // Declared after the scene and so destroyed before it, while the objects it was given
        // still exist.
        zel::conflict_visitor visitor;
        visitor.set_mode(r.mode);
        visitor.set_placed_object(s.placed);
        visitor.set_placing_box(s.box);
        // Asks the part directly and not through run_conflict_loop, so what the loop would pass
        // over is judged as well. With go_up true a class without a visit of its own, such as
        // glass_shelf, is judged as one of its base classes.
        const bool accepted = s.visited->accept(visitor, true);
        // An object that no visit accepts counts as a conflict, whatever the visitor itself
        // reports.
        EXPECT_EQ(!accepted || visitor.get_conflict(), r.conflict);

        // Asks the visitor and not the part, because a removed part should no longer be read. For
        // the same reason the row ends here, so a row with this effect checks the verdict and the
        // removal and nothing about the placed object or the box.
        const bool gone = visitor.removed(s.visited);
        EXPECT_EQ(gone, r.after == effect::gone);
        if (gone) {
            continue;
        }
        // Each of these compares two conditions instead of checking one, so an effect that turns
        // up in a row that does not name it fails just as a missing one does.
        EXPECT_EQ(s.visited->is_marked_for_delete(), r.after == effect::marked);
        EXPECT_EQ(s.placed->is_marked_for_delete(), r.after == effect::placed_marked);
        // A split adds exactly one part of the same class to the holder; two more, or none, do not
        // count.
        EXPECT_EQ(held_of_kind(before.parent, *s.visited) == same_kind + 1, r.after == effect::split);
        // A split also shortens the piece that remains, so its place and size are not compared;
        // nor are those of a part that has no size.
        if (v && r.after != effect::split) {
            const bool kept = v->get_position() == before.position && v->get_size() == before.size;
            EXPECT_EQ(!kept, r.after == effect::changed);
        }
        // In a row that expects the visited part to change, the box is left out of the comparison,
        // so such a row says nothing about whether the box moved too.
        if (r.after != effect::changed) {
            const bool box_kept = s.box->get_position() == box_position && s.box->get_size() == box_size;
            EXPECT_EQ(!box_kept, r.after == effect::box_changed);
        }
    }
}

} // namespace tests_catalogue_interiors_conflict_table_test
