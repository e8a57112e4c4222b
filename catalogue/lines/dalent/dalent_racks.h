// The Dalent wardrobe parts hung under a shelf: the pull-out wardrobe
// deluxe (a mounting box with a rod loop and a hanger, 3190 or 5000 deep by
// its module) and the wide and narrow trouser racks deluxe (a spine with one
// or two rows of eight rods and three pairs of trousers); and the three
// accessories of the supplier Servetto fixed in a module: the shoe rack 8403
// standing on a raster level across the module, and the tie rack 8405 and
// the trouser holder 8411 on their side-mounted pull-outs. All are grey
// (192), grouped "I155" and named by one text each; the Servetto parts keep
// the catalogue's tie-rack colour whatever colour is applied. Lengths in tenths of a
// millimetre; x along the width, y up, z along the depth. Defined in
// catalogue/lines/dalent/dalent_racks.cpp.
#pragma once

#include "catalogue/fittings/fittings.h"
#include "catalogue/shapes/pants_shape.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/path_extrusion.h"

#include <array>
#include <string>
#include <vector>

namespace zel {

inline const vector3<int> dalent_pullout_small_size(500, 1700, 3190);
inline const vector3<int> dalent_pullout_large_size(500, 1700, 5000);
inline const vector3<int> dalent_wide_pants_rack_size(6410, 6150, 4550);
inline const vector3<int> dalent_narrow_pants_rack_size(3510, 6150, 4550);
inline const vector3<int> servetto_shoe_rack_size(5100, 1060, 2230);
inline constexpr int servetto_shoe_rack_max_width = 9400;
inline const vector3<int> servetto_tie_rack_8405_size(760, 820, 5050);
inline const vector3<int> servetto_trouser_holder_size(2200, 820, 5050);

class pullout_wardrobe_deluxe_dalent : public under_shelf_object
{
public:
    explicit pullout_wardrobe_deluxe_dalent(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pullout_wardrobe_deluxe_dalent, under_shelf_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_PULLOUT_WARDROBE_DELUXE".
    std::string get_display_name() const override;
    // "ERR_OBJECT_BLOCKED" when the room of its depth is taken.
    void calc_env_dependencies() override;
    // Pulled out by its own depth, as its blocking check tests.
    int get_pull_out_reach() const override { return get_size().z; }
    // (500, 1700, 3190) below a depth of 5000, else (500, 1700, 5000).
    bool adapt_size(vector3<int>& size) override;
    // Under the shelf, at the module's back by its depth; false outside a
    // walled module or where the module is shallower than the small size.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The small size in a module below 5000 deep, else the large one; false
    // where the module is not as deep as it.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override { return "I155"; }
    vector3<int> get_fixed_size() const override { return dalent_pullout_small_size; }

    const primitives::box& get_mounting_box() const { return m_mounting_box; }
    const primitives::path_extrusion& get_rod_loop() const { return m_rod_loop; }
    const primitives::path_extrusion& get_hanger() const { return m_hanger; }

private:
    primitives::box m_mounting_box;
    primitives::path_extrusion m_rod_loop;
    primitives::path_extrusion m_hanger;
};

// The trouser racks deluxe: a spine, rows of eight rods and three trousers.
class dalent_pants_rack : public under_shelf_object
{
public:
    // rows 2: the wide rack (two rows of rods half its width long), rows 1:
    // the narrow rack (one row as long as it is wide).
    dalent_pants_rack(translation_repository* repository, int rows);

    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<dalent_pants_rack, under_shelf_object>(*this, v, go_up);
    }
    void calc_env_dependencies() override;
    // Pulled out by its own depth, as its blocking check tests.
    int get_pull_out_reach() const override { return get_size().z; }
    std::string get_qtx_group_code() const override { return "I155"; }

    // The rods' z: i x (depth - 400) / 7 + 50.
    static int rod_z(int depth, int i);
    const primitives::box& get_spine() const { return m_spine; }
    const std::vector<primitives::cylinder>& get_rods() const { return m_rods; }
    const std::array<primitives::pants_shape, 3>& get_trousers() const { return m_trousers; }

private:
    int m_rows;
    primitives::box m_spine;
    std::vector<primitives::cylinder> m_rods;
    std::array<primitives::pants_shape, 3> m_trousers;
};

class shelf_pants_rack_wide_8450 : public dalent_pants_rack
{
public:
    explicit shelf_pants_rack_wide_8450(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shelf_pants_rack_wide_8450, dalent_pants_rack>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_DALENT_PANTS_RACK_DELUXE_WIDE".
    std::string get_display_name() const override;
    vector3<int> get_fixed_size() const override { return dalent_wide_pants_rack_size; }
};

class shelf_pants_rack_small_8451 : public dalent_pants_rack
{
public:
    explicit shelf_pants_rack_small_8451(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shelf_pants_rack_small_8451, dalent_pants_rack>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_DALENT_PANTS_RACK_DELUXE_NARROW".
    std::string get_display_name() const override;
    vector3<int> get_fixed_size() const override { return dalent_narrow_pants_rack_size; }
};

// The Servetto shoe rack 8403: two side profiles and two bars, across the
// free width of its module (5100 to 9400), on a raster level at the front.
class shoe_rack_servetto_TAC_8403 : public interior_object
{
public:
    explicit shoe_rack_servetto_TAC_8403(translation_repository* repository);

    // Any colour becomes the catalogue default of "qrv_tie_rack".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    // The interior object's parts, then the bars and the side profiles.
    void do_publish(unsigned flags) override;
    // The bars 200 shorter than the rack; inside a walled module the side
    // profiles and the bars laid out (elsewhere they stay as they were).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shoe_rack_servetto_TAC_8403, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ACC_SERVETTO_SHOE_RACK_8403".
    std::string get_display_name() const override;
    // The width kept, 1060 high and 2230 deep.
    bool adapt_size(vector3<int>& size) override;
    // Placed, then the policy of a module parent.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // At the left end of the free width, at the front (less the line's
    // inset), on a raster level; false outside a walled module, in a corner
    // module, without a level or in a module too shallow.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The free width at the position, within 5100 and 9400 (false when it
    // had to be cut or widened); false outside a walled module.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override { return "I155"; }

    const std::array<primitives::extruded_polygon, 2>& get_profiles() const { return m_profiles; }
    const std::array<primitives::cylinder, 2>& get_bars() const { return m_bars; }

private:
    std::array<primitives::extruded_polygon, 2> m_profiles;
    std::array<primitives::cylinder, 2> m_bars;
};

// The Servetto tie rack 8405: the pull-out tie rack's eight bars on a
// narrower, deeper pull-out.
class tie_rack_servetto_8405 : public tie_rack
{
public:
    explicit tie_rack_servetto_8405(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<tie_rack_servetto_8405, tie_rack>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ACC_SERVETTO_TIE_RACK_8405".
    std::string get_display_name() const override;
    std::string get_qtx_group_code() const override { return "I155"; }
    vector3<int> get_default_size() const override { return servetto_tie_rack_8405_size; }
};

// The Servetto trouser holder 8411: four rods along the depth between a
// front and a back bar, on a side-mounted pull-out.
class pants_rack_servetto_8411 : public small_servetto_extendable
{
public:
    explicit pants_rack_servetto_8411(translation_repository* repository);

    // Any colour becomes the catalogue default of "qrv_tie_rack".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    // The rods, the two bars, then the pull-out's parts.
    void do_publish(unsigned flags) override;
    // The pull-out's parts; inside a walled module the bars and rods from
    // the mounted side (with the thickener 110 further off it).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pants_rack_servetto_8411, small_servetto_extendable>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ACC_SERVETTO_TROUSER_HOLDER".
    std::string get_display_name() const override;
    std::string get_qtx_group_code() const override { return "I155"; }
    vector3<int> get_default_size() const override { return servetto_trouser_holder_size; }

    const std::array<primitives::cylinder, 4>& get_rods() const { return m_rods; }
    const std::array<primitives::box, 2>& get_bars() const { return m_bars; }

private:
    std::array<primitives::cylinder, 4> m_rods;
    // The front and the back bar.
    std::array<primitives::box, 2> m_bars;
};

} // namespace zel
