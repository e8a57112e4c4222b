// The design of the fittings' tests: the carcass parts' test module (20000
// high, 10000 wide, 4740 deep; board 190, raster every 320 from 0, raster
// offset 90, upright 190) of a line with the base values of the fittings
// (rod depth 2450, shoe shelves 3000 deep, separations 3620 high), every
// fitting filed in the object factory, the default colours they take, a
// separation and a variable pull shelf standing in for their own steps, and
// every key translated as "[key]".
#pragma once

#include "../carcass/carcass_fixture.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_parts.h"

#include <memory>
#include <string>
#include <vector>

namespace fittings_test_support {

using carcass_test_support::carcass_module;
using zel::object;
using zel::translation_repository;

// The keys the fittings show.
inline const std::vector<std::string>& fitting_keys()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // SetUp gives the list to add_key_texts, so a further key that a test wants to see in brackets
    // can be added here.
    static const std::vector<std::string> keys = {
        "ODN_ROD_ALU", "ODN_ROD_BASIC", "ODN_ROD_LACQUERED", "ODN_ROD_LED_LIGHTED", "ODN_UNDER_SHELF",
        "ODN_CLOTHES_HANGER", "ODN_EXTENDABLE_CLOTHES_HANGER", "ODN_CORNER_ROD", "ODN_SECTION_BOX", "ODN_SECTIONS",
        "ODN_MADE_TO_MEASURE", "GT_VERTICAL", "GT_HORIZONTAL", "ODN_GLASS_INSET", "ODN_SHOE_SHELF",
        "ODN_SHOE_RACK", "ODN_SHOE_RACK_NEW", "ODN_SHOE_RACK_EXTENDIBLE", "ODN_SHOERACK_ON_PULLSHELF_NO_FRONT",
        "ODN_SHOERACK_ON_PULLSHELF_FRONT_78", "ODN_SHOERACK_ON_PULLSHELF_FRONT_119", "ODN_CLOTHES_LIFT",
        "ODN_FOLDOUT_BED", "ODN_SHOE_RACK_SHELF", "ODN_PROFILE_COLOR"};
    return keys;
}

// The walled module of the fittings: it takes every fitting its line offers.
class fitting_module : public carcass_module
{
public:
    explicit fitting_module(translation_repository* repository = nullptr) : carcass_module(repository)
    {
        // The object's id is separate from its class id; the factory entry in SetUp is filed under
        // the class id.
        set_id("fitting_module");
    }
    // Copies through this class, so a clone keeps the wider accept_object below. The caller
    // receives a new heap object.
    object* do_clone() const override { return new fitting_module(*this); }
    std::string class_id() const override { return "test_fitting_module"; }
    bool accept_object(object* o) override
    {
        // The casts also let derived classes through. Whatever matches none of them, a null
        // pointer included, is left to the base module's decision, so this override only adds to
        // what the base accepts.
        return dynamic_cast<zel::section_box*>(o) || dynamic_cast<zel::glass_inset*>(o) ||
               dynamic_cast<zel::shoe_shelf*>(o) || dynamic_cast<zel::shoe_rack_new*>(o) ||
               dynamic_cast<zel::corner_rod*>(o) || dynamic_cast<zel::backpanel_base*>(o) ||
               carcass_module::accept_object(o);
    }
};

// The variable pull shelf of the drawers' step, of a chosen variant.
class test_pull_shelf : public model_stubs::object_stub<zel::variable_size_pullshelf>
{
public:
    // The stub gets no translation repository, so a shelf made here has no texts to draw on. The
    // variant defaults to 1 and can be chosen for each test.
    explicit test_pull_shelf(int variant_number = 1) : object_stub(nullptr)
    {
        set_id("pull_shelf");
        set_variant(variant_number);
    }
    object* do_clone() const override { return new test_pull_shelf(*this); }
    // Answers with a catalogue class id instead of a test one; SetUp files no creator under this
    // id, so tests construct the shelf directly.
    std::string class_id() const override { return "qrv_variable_size_pullshelf"; }
    // Agrees to whatever size is asked and leaves it unchanged, so tests decide the shelf's
    // measures themselves.
    bool adapt_size(vector3<int>&) override { return true; }
    // Takes shoe racks and classes derived from them, and refuses everything else, null included.
    bool accept_object(object* o) override { return dynamic_cast<zel::shoe_rack*>(o) != nullptr; }
};

class fittings_test : public carcass_test_support::carcass_test
{
public:
    void SetUp() override
    {
        // Has to come first: the colours, texts, line, space and module used below belong to the
        // base fixture, and its module is replaced at the end.
        carcass_test::SetUp();
        // Colours with the colour codes the QTX record reads.
        colors["MOKKA"] = coded("MOKKA", "Z008");
        colors["RAL9010"] = coded("RAL9010", "Z001");
        colors["Z3"] = coded("Z3", "Z003");
        // Four of these keys are class ids that are filed below, while the lift's default colour
        // has a key of its own.
        for (const char* key : {"qrv_rod", "qrv_corner_rod", "qrv_clothes_hanger", "qrv_extendable_clothes_hanger",
                                "DEFAULT_LIFT"}) {
            zel::add_default_color(key, colors["Z3"]);
        }
        zel::add_default_color("qrv_foldout_bed", white);
        // White, the bed's default colour, is also put in the group, so a bed in its starting
        // colour counts as allowed. Oak gives tests a second permitted choice.
        refcount_ptr<zel::color_group> beds(new zel::color_group("FOLDOUT_BED_ALLOWED_COLORS"));
        beds->add_color(white, 10);
        beds->add_color(oak, 20);
        // The repository outlives a single test. Assigning to the key replaces a group that an
        // earlier SetUp stored, and the counted pointer keeps the new one alive after the local
        // variable is gone.
        zel::get_color_group_repos()["FOLDOUT_BED_ALLOWED_COLORS"] = beds;
        add_key_texts(fitting_keys());
        // Each creator is filed under the class id by which the factory is asked for the part, so
        // the string must match the answer of class_id, as it does for this module.
        file("test_fitting_module", [](translation_repository* r) -> object* { return new fitting_module(r); });
        file("qrv_separation", [](translation_repository* r) -> object* { return new zel::separation(r); });
        file("qrv_clothes_hanger", [](translation_repository* r) -> object* { return new zel::clothes_hanger(r); });
        file("qrv_extendable_clothes_hanger",
             [](translation_repository* r) -> object* { return new zel::extendable_clothes_hanger(r); });
        file("qrv_rod", [](translation_repository* r) -> object* { return new zel::rod(r); });
        file("qrv_rod_basic", [](translation_repository* r) -> object* { return new zel::rod_basic(r); });
        file("qrv_rod_lacquered", [](translation_repository* r) -> object* { return new zel::rod_lacquered(r); });
        file("qrv_rod_led_lighted",
             [](translation_repository* r) -> object* { return new zel::rod_led_lighted(r); });
        file("qrv_corner_rod", [](translation_repository* r) -> object* { return new zel::corner_rod(r); });
        file("qrv_lift", [](translation_repository* r) -> object* { return new zel::lift(r); });
        file("qrv_foldout_bed", [](translation_repository* r) -> object* { return new zel::foldout_bed(r); });
        // The creator is not told which id was asked for, so all three ids give a section box in
        // its starting variant. A test that needs another variant sets it itself.
        for (const char* id : {"qrv_section_box", "qrv_section_box_horizontal_2high", "qrv_section_box_vertical"}) {
            file(id, [](translation_repository* r) -> object* { return new zel::section_box(r); });
        }
        file("qrv_glass_inset", [](translation_repository* r) -> object* { return new zel::glass_inset(r); });
        file("qrv_shoe_shelf", [](translation_repository* r) -> object* { return new zel::shoe_shelf(r); });
        file("qrv_shoe_rack_new", [](translation_repository* r) -> object* { return new zel::shoe_rack_new(r); });
        file("qrv_shoe_rack", [](translation_repository* r) -> object* { return new zel::shoe_rack(r); });
        file("qrv_shoe_rack_shelf",
             [](translation_repository* r) -> object* { return new zel::shoe_rack_shelf(r); });
        file("qrv_wall_hooks", [](translation_repository* r) -> object* { return new zel::wall_hooks(r); });
        file("qrv_tie_rack_2", [](translation_repository* r) -> object* { return new zel::tie_rack_2(r); });
        file("qrv_pants_rack_2", [](translation_repository* r) -> object* { return new zel::pants_rack_2(r); });
        file("qrv_tie_rack", [](translation_repository* r) -> object* { return new zel::tie_rack(r); });
        file("qrv_pants_rack", [](translation_repository* r) -> object* { return new zel::pants_rack(r); });
        file("qrv_shelf_pants_rack",
             [](translation_repository* r) -> object* { return new zel::shelf_pants_rack(r); });
        file("qrv_turnable_pin", [](translation_repository* r) -> object* { return new zel::turnable_pin(r); });
        file("qrv_pullout_rod", [](translation_repository* r) -> object* { return new zel::pullout_rod(r); });
        file("qrv_pants_caroussel",
             [](translation_repository* r) -> object* { return new zel::pants_caroussel(r); });
        file("qrv_wire_part_holder",
             [](translation_repository* r) -> object* { return new zel::wire_part_holder(r); });
        file("qrv_shelf_light", [](translation_repository* r) -> object* { return new zel::shelf_light(r); });
        file("qrv_interior_light",
             [](translation_repository* r) -> object* { return new zel::interior_light(r); });
        file("qrv_shelf_led_strip",
             [](translation_repository* r) -> object* { return new zel::shelf_led_strip(r); });
        file("qrv_side_light_set", [](translation_repository* r) -> object* { return new zel::side_light_set(r); });
        file("qrv_side_light_profile",
             [](translation_repository* r) -> object* { return new zel::side_light_profile(r); });
        file("test_backpanel", [](translation_repository* r) -> object* {
            return new catalogue_doubles::backpanel_double(r);
        });
        // Set before the new module receives the line, so that whatever it reads from the line
        // already has the fittings' values.
        line.rod_depth = 2450;
        line.shoe_shelf_depth = 3000;
        line.separation_height = 3620;
        // The fittings' module replaces the carcass parts' module.
        space->remove_object(module);
        // Removing the module from the space does not delete it, and it has to happen first, or
        // the space would be left with a pointer to a deleted object.
        delete module;
        // Reuses the base fixture's pointer, so helpers and tests that go through module reach the
        // new one.
        module = new fitting_module(&texts);
        module->set_interior_info(&line);
        module->set_size({10000, 20000, 4740});
        // Equal to the outer width: nothing is taken off for uprights, so a part may span the full
        // 10000.
        module->set_internal_width(10000);
        space->add_object(module);
    }

    static refcount_ptr<zel::object_color> coded(const std::string& id, const std::string& code)
    {
        refcount_ptr<zel::object_color> c(new zel::object_color(id, nullptr, 100, 80, 60, 255, 0.2, 8.0f, 19, code));
        // The colour goes into the shared repository as well as back to the caller, so a lookup
        // there and the fixture's own entry lead to the same object.
        zel::get_color_repos().insert(c);
        return c;
    }

    // Places a copy of the part at the position and size the part's own
    // placing rules give for the reference, as the placing tool does after
    // a click (the part, added to the reference, is its own placed object);
    // null when a rule refuses.
    template <class T> T* place_in(object* reference, T* part, const vector3<int>& at)
    {
        // Takes ownership at once, so a refusal at any later step deletes the part. After a null
        // result the caller must not use the pointer it passed in.
        std::unique_ptr<T> owned(part);
        vector3<int> position = at;
        owned->set_position(position);
        // The rule may change position, which is why a copy of the requested point is passed. The
        // part is both the one asked and the one being placed.
        if (!owned->adapt_placing_position(owned.get(), position, reference)) {
            return nullptr;
        }
        // The corrected position is stored before the size rule runs, so that rule works from
        // where the part will really stand and not from the requested point.
        owned->set_position(position);
        vector3<int> size = owned->get_size();
        if (!owned->adapt_placing_size(owned.get(), size, reference)) {
            return nullptr;
        }
        // The part is still owned here, so a reference that refuses the child leaves nothing
        // behind.
        if (!reference->add_child_object(owned.get())) {
            return nullptr;
        }
        // Ownership is given up only once the reference holds the part; otherwise both would
        // delete it. The corrected position and size are then applied to the part as a child.
        T* placed = owned.release();
        placed->place(position, size);
        return placed;
    }

    // Looks at direct children only, so a part standing on a shelf is found by asking the shelf
    // and not the module. Matches include derived classes and keep the order of the child list.
    // The pointers still belong to the parent, and no match gives an empty vector.
    template <class T> std::vector<T*> children(const object& o) const
    {
        std::vector<T*> found;
        for (object* c : o.get_child_objects()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                found.push_back(t);
            }
        }
        return found;
    }
};

} // namespace fittings_test_support
