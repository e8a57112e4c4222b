// A small design for the carcass parts' tests: a room 2500 mm high with one
// walled module of the test line (20000 high, 10000 wide, 4740 deep; board
// thickness 190, raster every 320 from 0, raster offset 90), the catalogue's
// default colours and the tube colour group, and a translation of every key
// as "[key]".
#pragma once

#include "../interiors/interior_support.h"
#include "carcass_parts_support.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace carcass_test_support {

using catalogue_doubles::interior_info_double;
using zel::object;
using zel::translation_repository;

// Every key the carcass parts show, translated as "[key]".
inline const std::vector<std::string>& carcass_keys()
{
    static const std::vector<std::string> keys = {
        "ODN_SHELF", "ODN_TOP_SHELF", "ODN_BOTTOM_SHELF", "ODN_CONSTRUCTION_SHELF", "ODN_SLIDING_TOP_SHELF",
        "ODN_SHELF_WITH_SIDE_BELOW", "ODN_BLENDE_TOPSHELF", "ODN_BLENDE_BOTTOMSHELF", "ODN_BLENDE_UNDERSHELF",
        "ODN_ROD", "UICM_NOTCHED", "PRN_SPECIAL_WORK", "PRN_REDUCE_DEPTH_ON_SITE", "GT_LEFT_ABBR", "GT_RIGHT_ABBR",
        "GT_LEFTSIDE", "PRN_FOR_ABOVE_GLASS_INSET", "PRN_FOR_BELOW_GLASS_INSET", "ODN_SLOPED_SHELF",
        "GT_LEFTSLOPE", "GT_RIGHTSLOPE", "GT_DEGREES", "GT_HEIGHT_ABBR", "GT_WIDTH_ABBR", "GT_DEPTH_ABBR",
        "ODN_GLASS_SHELF", "ODN_STEEL_SHELF", "ODN_GLASS_SHELF_TOP", "ODN_SUPPORT_BAR",
        "ODN_INTERNAL_SUPPORT_BAR", "ODN_PULL_SHELF", "ODN_PULL_SHELF_TUBE", "GT_ENDOFLIFE", "ODN_19_MM",
        "ODN_22_MM", "ODN_38_MM", "ODN_PLINTH", "ODN_CORNER_PLINTH_LONG", "ODN_CORNER_PLINTH_SHORT"};
    return keys;
}

// The design of the carcass parts' tests, on the interior framework's test
// design (room 25000 high, the colours OAK, WHITE and ALU, the test line).
class carcass_test : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        colors = {{"OAK", oak}, {"WHITE", white}, {"ALU", alu}};
        for (const char* id : {"GLASS", "LACQUER", "BLACK"}) {
            colors[id] = interior_test_support::make_color(id);
            zel::get_color_repos().insert(colors[id]);
        }
        zel::add_default_color("qrv_glass_shelf", colors["GLASS"]);
        zel::add_default_color("qrv_support_bar", colors["ALU"]);
        zel::add_default_color("DEFAULT_LACQUERED_GLASS", colors["LACQUER"]);
        zel::add_default_color("DEFAULT_TUBE_BLOCK", colors["BLACK"]);
        refcount_ptr<zel::color_group> tube(new zel::color_group("ALLOWED_DECOSTRIP_COLORS_RUNDVIK"));
        tube->add_color(colors["ALU"], 10);
        zel::get_color_group_repos()["ALLOWED_DECOSTRIP_COLORS_RUNDVIK"] = tube;
        texts.set_language("English");
        add_key_texts(carcass_keys());
        file("test_carcass_module", [](translation_repository* r) -> object* { return new carcass_module(r); });
        file("qrv_shelf", [](translation_repository* r) -> object* { return new zel::shelf(r); });
        file("qrv_sloped_shelf", [](translation_repository* r) -> object* { return new zel::sloped_shelf(r); });
        file("qrv_glass_shelf", [](translation_repository* r) -> object* { return new zel::glass_shelf(r); });
        file("qrv_steel_shelf", [](translation_repository* r) -> object* { return new zel::steel_shelf(r); });
        file("qrv_glass_shelf_top",
             [](translation_repository* r) -> object* { return new zel::glass_shelf_top(r); });
        file("qrv_support_bar", [](translation_repository* r) -> object* { return new zel::support_bar(r); });
        file("qrv_internal_support_bar",
             [](translation_repository* r) -> object* { return new zel::internal_support_bar(r); });
        file("qrv_pull_shelf", [](translation_repository* r) -> object* { return new zel::pull_shelf(r); });
        file("qrv_plinth", [](translation_repository* r) -> object* { return new zel::plinth(r); });
        // The base line's values for the glass and steel shelves.
        line.glass_shelf_thickness = 100;
        line.glass_shelf_max_width = 9000;
        line.steel_shelf_thickness = 300;
        line.steel_shelf_min_width = 3500;
        line.steel_shelf_max_width = 11800;
        line.steel_shelf_min_depth = 3900;
        line.thickness = 190;
        line.raster_offset = 90;
        line.base_height = 0;
        line.backpanel_space = 0;
        module = new carcass_module(&texts);
        module->set_interior_info(&line);
        module->set_size({10000, 20000, 4740});
        module->set_internal_width(10000);
        space->add_object(module);
    }
    void TearDown() override
    {
        for (const std::string& key : filed) {
            zel::get_object_factory().erase(key);
        }
        interior_test::TearDown();
    }

    // Each key's text is the key in brackets, in every language.
    void add_key_texts(const std::vector<std::string>& keys)
    {
        for (const std::string& key : keys) {
            texts.add_dict_entry(new zel::dict_entry(key, "[" + key + "]", "[" + key + "]", "[" + key + "]",
                                                     "[" + key + "]", "[" + key + "]", "[" + key + "]"));
        }
    }
    // Files the maker of a part under the key in the object factory (taken
    // out again after the test); the part made gets the test's texts.
    template <class Make> void file(const char* key, Make make)
    {
        zel::get_object_factory()[key] = [this, make] { return make(&texts); };
        filed.push_back(key);
    }

    // Adds the part to the parent at the position with the size; answers it.
    template <class T> T* child(object* parent, T* part, const vector3<int>& position, const vector3<int>& size)
    {
        parent->add_child_object(part);
        catalogue_doubles::set_box(part, position, size);
        return part;
    }
    // A shelf of the line in the module at a level, as the module gives it.
    zel::shelf* shelf_at(int y, int type = 0, int width = 10000)
    {
        auto* s = new zel::shelf(&texts);
        s->set_shelf_type(type);
        return child(module, s, {0, y, 0}, {width, 190, 4740});
    }
    // A design read back as the collection version saved it.
    std::unique_ptr<zel::object_space> read_text(const std::string& text, const std::string& saved_by = "1.21.10.0")
    {
        return interior_test::read_text(text, zel::version(saved_by));
    }

    std::vector<std::string> filed;
    std::map<std::string, refcount_ptr<zel::object_color>> colors;
    zel::translation_repository texts;
    carcass_module* module = nullptr;
};

} // namespace carcass_test_support
