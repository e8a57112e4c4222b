// The Dalent pull-out wardrobe deluxe, the wide and narrow trouser racks
// deluxe and the three Servetto accessories: their sizes, placing in a
// module and geometry.
#include "catalogue/lines/dalent/dalent_racks.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"

#include <cmath>
#include <numbers>

namespace zel {

namespace {

constexpr int rods_per_row = 8;
constexpr double rod_radius = 50.0;
constexpr double bend = 100.0; // the rod loop's and the hanger's bend radius

// The regular heptagon of radius 50 in the x-y plane (in_xy) or the x-z
// plane, its vertex order reversed.
void add_heptagon(primitives::path_extrusion& p, bool in_xy)
{
    std::vector<vector3<double>> v;
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2.0 * std::numbers::pi / 7.0;
        v.push_back(in_xy ? vector3<double>(50.0 * std::sin(a), 50.0 * std::cos(a), 0.0)
                          : vector3<double>(50.0 * std::sin(a), 0.0, 50.0 * std::cos(a)));
    }
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        p.add_polygon_vertex(*it);
    }
}

} // namespace

// ---- Pull-out wardrobe deluxe ----

pullout_wardrobe_deluxe_dalent::pullout_wardrobe_deluxe_dalent(translation_repository* repository)
    : under_shelf_object(repository)
{
    set_id("pullout_wardrobe_deluxe_dalent");
    fitting_paint_grey(m_mounting_box);
    fitting_paint_grey(m_rod_loop);
    fitting_paint_grey(m_hanger);
    add_heptagon(m_rod_loop, true);
    add_heptagon(m_hanger, false);
    set_size(dalent_pullout_small_size);
    recalc_primitives();
}

object* pullout_wardrobe_deluxe_dalent::do_clone() const
{
    return new pullout_wardrobe_deluxe_dalent(*this);
}

std::string pullout_wardrobe_deluxe_dalent::class_id() const
{
    return qrv_pullout_wardrobe_deluxe_dalent;
}

std::string pullout_wardrobe_deluxe_dalent::get_display_name() const
{
    return carcass_text(*this, "ODN_PULLOUT_WARDROBE_DELUXE");
}

void pullout_wardrobe_deluxe_dalent::calc_env_dependencies()
{
    check_blocked_at(get_size().z, 0, 0);
}

bool pullout_wardrobe_deluxe_dalent::adapt_size(vector3<int>& size)
{
    size = size.z < dalent_pullout_large_size.z ? dalent_pullout_small_size : dalent_pullout_large_size;
    return true;
}

bool pullout_wardrobe_deluxe_dalent::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* m = dynamic_cast<const walled_module*>(reference);
    if (!m) {
        return false;
    }
    size = m->get_depth() < dalent_pullout_large_size.z ? dalent_pullout_small_size : dalent_pullout_large_size;
    return m->get_depth() >= size.z;
}

bool pullout_wardrobe_deluxe_dalent::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                            object* reference)
{
    const bool under_shelf = under_shelf_object::adapt_placing_position(placed, position, reference);
    const auto* m = dynamic_cast<const walled_module*>(reference);
    if (!m) {
        return false;
    }
    const int depth = m->get_depth();
    position.z = depth >= dalent_pullout_large_size.z ? depth - dalent_pullout_large_size.z
                                                      : depth - dalent_pullout_small_size.z;
    if (position.z < 0) {
        return false;
    }
    return under_shelf;
}

void pullout_wardrobe_deluxe_dalent::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    m_mounting_box.set_size(vector3<double>(size.x, 200, size.z - 300));
    m_mounting_box.set_position(vector3<int>(0, size.y - 200, 0));
    const double c = (1.0 - std::cos(std::numbers::pi / 4.0)) * bend;
    const double s = (1.0 - std::sin(std::numbers::pi / 4.0)) * bend;
    const double r = bend;
    const double p = size.z - 50;
    const double q = size.y - 200;
    const double w = size.x - 100;
    m_rod_loop.clear_path();
    for (const vector3<double>& v :
         {vector3<double>(0, 0, 0), vector3<double>(0, 0, p - r), vector3<double>(0, -c, p - s),
          vector3<double>(0, -r, p), vector3<double>(0, r - q, p), vector3<double>(c, s - q, p),
          vector3<double>(r, -q, p), vector3<double>(w - r, -q, p), vector3<double>(w - c, s - q, p),
          vector3<double>(w, r - q, p), vector3<double>(w, -r, p), vector3<double>(w, -c, p - s),
          vector3<double>(w, 0, p - r), vector3<double>(w, 0, 0), vector3<double>(w, 0, -1)}) {
        m_rod_loop.add_path_vertex(v);
    }
    m_rod_loop.set_position(vector3<double>(50, size.y - 150, 0));
    const double drop = 400;
    const double l = size.z - 600;
    m_hanger.clear_path();
    for (const vector3<double>& v :
         {vector3<double>(0, 0, 0), vector3<double>(0, r - drop, 0), vector3<double>(0, s - drop, c),
          vector3<double>(0, -drop, r), vector3<double>(0, -drop, l - r), vector3<double>(0, s - drop, l - c),
          vector3<double>(0, r - drop, l), vector3<double>(0, 0, l), vector3<double>(0, 1, l)}) {
        m_hanger.add_path_vertex(v);
    }
    m_hanger.set_position(vector3<double>(size.x / 2, size.y - 150, 200));
    set_need_prim_update();
}

void pullout_wardrobe_deluxe_dalent::do_publish(unsigned flags)
{
    add_primitive(&m_mounting_box, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_rod_loop, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_hanger, CATEGORY_ALL_VIEWS, flags);
    interior_object::do_publish(flags);
}

// ---- Trouser racks deluxe ----

dalent_pants_rack::dalent_pants_rack(translation_repository* repository, int rows)
    : under_shelf_object(repository), m_rows(rows)
{
    fitting_paint_grey(m_spine);
    m_rods.resize(static_cast<std::size_t>(rows * rods_per_row));
    for (primitives::pants_shape& pants : m_trousers) {
        pants.set_brush(fitting_trousers_colour);
    }
}

int dalent_pants_rack::rod_z(int depth, int i)
{
    return i * ((depth - 400) / 7) + 50;
}

void dalent_pants_rack::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const int w = size.x;
    m_spine.set_size(vector3<double>(200, 500, size.z));
    m_spine.set_position(vector3<int>(m_rows == 2 ? w / 2 - 100 : w - 500, size.y - 500, 0));
    for (std::size_t k = 0; k < m_rods.size(); ++k) {
        primitives::cylinder& rod = m_rods[k];
        const bool second = k >= static_cast<std::size_t>(rods_per_row);
        const int i = static_cast<int>(k % rods_per_row);
        rod.set_radius(rod_radius);
        rod.set_height(m_rows == 2 ? w / 2 : w);
        rod.set_orientation(vector3<double>(second ? -0.1 : 0.1, 0.0, 1.0), second ? -90.0 : 90.0);
        fitting_paint_grey(rod);
        const int x = m_rows == 2 ? (second ? w / 2 + 50 : w / 2 - 50) : w;
        rod.set_position(vector3<int>(x, size.y - 400, rod_z(size.z, i)));
    }
    const double a = std::atan(10.0) * 180.0 / std::numbers::pi;
    const int p = (size.z - 400) / 7;
    const struct
    {
        double angle;
        vector3<int> at;
    } wide[] = {{-a - 90.0, {w / 2 - 200, 210, 2 * p + 70}},
                {-a - 90.0, {w / 2 - 250, 210, 6 * p + 75}},
                {a - 90.0, {w / 2 + 200, 210, 5 * p + 70}}},
      narrow[] = {{-a - 90.0, {w - 570, 210, 2 * p + 70}},
                  {-a - 90.0, {w - 590, 210, 6 * p + 75}},
                  {-a - 90.0, {w - 560, 210, 5 * p + 70}}};
    for (std::size_t i = 0; i < m_trousers.size(); ++i) {
        const auto& laid = m_rows == 2 ? wide[i] : narrow[i];
        m_trousers[i].set_orientation(vector3<double>(0.0, 1.0, 0.0), laid.angle);
        m_trousers[i].set_position(laid.at);
    }
    set_need_prim_update();
}

void dalent_pants_rack::do_publish(unsigned flags)
{
    for (primitives::cylinder& rod : m_rods) {
        add_primitive(&rod, CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_spine, CATEGORY_ALL_VIEWS, flags);
    for (primitives::pants_shape& pants : m_trousers) {
        for (primitives::basic_object* p : pants.get_primitives()) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    }
    interior_object::do_publish(flags);
}

void dalent_pants_rack::calc_env_dependencies()
{
    check_blocked_at(get_size().z, 0, 0);
}

shelf_pants_rack_wide_8450::shelf_pants_rack_wide_8450(translation_repository* repository)
    : dalent_pants_rack(repository, 2)
{
    set_id("shelf_pants_rack");
    set_size(get_fixed_size());
    recalc_primitives();
}

object* shelf_pants_rack_wide_8450::do_clone() const
{
    return new shelf_pants_rack_wide_8450(*this);
}

std::string shelf_pants_rack_wide_8450::class_id() const
{
    return qrv_shelf_pants_rack_wide_8450;
}

std::string shelf_pants_rack_wide_8450::get_display_name() const
{
    return carcass_text(*this, "ODN_DALENT_PANTS_RACK_DELUXE_WIDE");
}

shelf_pants_rack_small_8451::shelf_pants_rack_small_8451(translation_repository* repository)
    : dalent_pants_rack(repository, 1)
{
    set_id("shelf_pants_rack_small");
    set_size(get_fixed_size());
    recalc_primitives();
}

object* shelf_pants_rack_small_8451::do_clone() const
{
    return new shelf_pants_rack_small_8451(*this);
}

std::string shelf_pants_rack_small_8451::class_id() const
{
    return qrv_shelf_pants_rack_small_8451;
}

std::string shelf_pants_rack_small_8451::get_display_name() const
{
    return carcass_text(*this, "ODN_DALENT_PANTS_RACK_DELUXE_NARROW");
}

// ---- Servetto shoe rack 8403 ----

namespace {

constexpr double servetto_bar_radius = 50.0;

// The Servetto parts keep the catalogue's tie-rack colour.
bool keep_servetto_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_tie_rack);
    return true;
}

} // namespace

shoe_rack_servetto_TAC_8403::shoe_rack_servetto_TAC_8403(translation_repository* repository)
    : interior_object(repository)
{
    set_id("shoe_rack_servetto_8403");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, false));
    for (primitives::cylinder& bar : m_bars) {
        bar.set_radius(servetto_bar_radius);
        bar.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
        fitting_paint_grey(bar);
    }
    for (primitives::extruded_polygon& profile : m_profiles) {
        fitting_paint_grey(profile);
    }
    set_size(servetto_shoe_rack_size);
    recalc_primitives();
}

object* shoe_rack_servetto_TAC_8403::do_clone() const
{
    return new shoe_rack_servetto_TAC_8403(*this);
}

std::string shoe_rack_servetto_TAC_8403::class_id() const
{
    return qrv_shoe_rack_servetto_TAC_8403;
}

std::string shoe_rack_servetto_TAC_8403::get_display_name() const
{
    return carcass_text(*this, "ACC_SERVETTO_SHOE_RACK_8403");
}

bool shoe_rack_servetto_TAC_8403::adapt_color(refcount_ptr<object_color>& color)
{
    return keep_servetto_color(color);
}

bool shoe_rack_servetto_TAC_8403::adapt_size(vector3<int>& size)
{
    size.y = servetto_shoe_rack_size.y;
    size.z = servetto_shoe_rack_size.z;
    return true;
}

object* shoe_rack_servetto_TAC_8403::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = interior_object::place(position, size);
    if (auto* m = dynamic_cast<module*>(get_parent())) {
        set_interior_info(m->get_interior_info());
    }
    return placed;
}

bool shoe_rack_servetto_TAC_8403::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    if (!m) {
        return false;
    }
    size = servetto_shoe_rack_size;
    const auto [left, right] = m->get_internal_x_range(placed ? placed->get_position() : get_position());
    size.x = right - left;
    if (size.x > servetto_shoe_rack_max_width) {
        size.x = servetto_shoe_rack_max_width;
        return false;
    }
    if (size.x < servetto_shoe_rack_size.x) {
        size.x = servetto_shoe_rack_size.x;
        return false;
    }
    return true;
}

bool shoe_rack_servetto_TAC_8403::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                         object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy || dynamic_cast<corner_module*>(m)) {
        return false;
    }
    position.x = m->get_internal_x_range(position).first;
    const int room = m->get_depth() - policy->get_front_inset();
    position.z = room - servetto_shoe_rack_size.z;
    if (!mount_on_raster(*m, *policy, placed, position.y)) {
        return false;
    }
    return room >= servetto_shoe_rack_size.z;
}

void shoe_rack_servetto_TAC_8403::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    for (primitives::cylinder& bar : m_bars) {
        bar.set_height(size.x - 200);
    }
    if (!fitting_walled_parent(*this)) {
        return;
    }
    const int d = size.z;
    const int h = size.y;
    const int outline[][2] = {{0, 0},          {0, d},          {100, d},         {100, d - 850}, {300, d - 1050},
                              {h, d - 1050},   {h, 1050},       {300, 1050},      {100, 850},     {100, 300},
                              {200, 200},      {600, 200},      {600, 0}};
    for (std::size_t i = 0; i < m_profiles.size(); ++i) {
        primitives::extruded_polygon& profile = m_profiles[i];
        profile.clear();
        for (const auto& [y, z] : outline) {
            profile.add_point(vector3<double>(0.0, y, z));
        }
        profile.reverse_points();
        profile.set_extrusion(vector3<double>(100.0, 0.0, 0.0));
        profile.set_position(vector3<int>(i == 0 ? 0 : size.x - 100, 0, 0));
    }
    m_bars[0].set_position(vector3<double>(100.0, h - servetto_bar_radius, d / 2));
    m_bars[1].set_position(vector3<double>(100.0, servetto_bar_radius, d - servetto_bar_radius));
    set_need_prim_update();
}

void shoe_rack_servetto_TAC_8403::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (primitives::cylinder& bar : m_bars) {
        add_primitive(&bar, CATEGORY_ALL_VIEWS, flags);
    }
    for (primitives::extruded_polygon& profile : m_profiles) {
        add_primitive(&profile, CATEGORY_ALL_VIEWS, flags);
    }
}

// ---- Servetto tie rack 8405 ----

tie_rack_servetto_8405::tie_rack_servetto_8405(translation_repository* repository)
    : tie_rack(repository, servetto_tie_rack_8405_size)
{
    set_id("tie_rack_servetto_8405");
    set_size(get_default_size());
    recalc_primitives();
}

object* tie_rack_servetto_8405::do_clone() const
{
    return new tie_rack_servetto_8405(*this);
}

std::string tie_rack_servetto_8405::class_id() const
{
    return qrv_tie_rack_servetto_8405;
}

std::string tie_rack_servetto_8405::get_display_name() const
{
    return carcass_text(*this, "ACC_SERVETTO_TIE_RACK_8405");
}

// ---- Servetto trouser holder 8411 ----

pants_rack_servetto_8411::pants_rack_servetto_8411(translation_repository* repository)
    : small_servetto_extendable(repository)
{
    set_id("tie_rack");
    const vector3<int> size = servetto_trouser_holder_size;
    for (primitives::cylinder& rod : m_rods) {
        rod.set_radius(servetto_bar_radius);
        rod.set_height(size.z - 500);
        rod.set_orientation(vector3<double>(1.0, 0.0, 0.0), 90.0);
        fitting_paint_grey(rod);
    }
    for (primitives::box& bar : m_bars) {
        bar.set_size(vector3<double>(size.x - get_mount_width(), 200.0, 50.0));
        fitting_paint_grey(bar);
    }
    set_size(get_default_size());
    recalc_primitives();
}

object* pants_rack_servetto_8411::do_clone() const
{
    return new pants_rack_servetto_8411(*this);
}

std::string pants_rack_servetto_8411::class_id() const
{
    return qrv_pants_rack_servetto_8411;
}

std::string pants_rack_servetto_8411::get_display_name() const
{
    return carcass_text(*this, "ACC_SERVETTO_TROUSER_HOLDER");
}

bool pants_rack_servetto_8411::adapt_color(refcount_ptr<object_color>& color)
{
    return keep_servetto_color(color);
}

void pants_rack_servetto_8411::recalc_primitives()
{
    small_servetto_extendable::recalc_primitives();
    if (!fitting_walled_parent(*this)) {
        return;
    }
    const vector3<int> size = get_size();
    const int m = get_mount_width();
    const int t = get_thickener_width();
    const int pitch = (size.x - m - 100) / 3;
    const bool left = is_mounted_left();
    const int x0 = left ? m + t : size.x - m - t;
    const int bar_x = left ? x0 : x0 - static_cast<int>(m_bars[0].get_size().x);
    m_bars[0].set_position(vector3<int>(bar_x, size.y / 2 - 100, size.z - 250));
    m_bars[1].set_position(vector3<int>(bar_x, size.y / 2 - 100, 250));
    for (std::size_t i = 0; i < m_rods.size(); ++i) {
        const int step = static_cast<int>(i) * pitch;
        m_rods[i].set_position(vector3<int>(left ? x0 + step : x0 - step, size.y / 2 + 50, 250));
    }
    set_need_prim_update();
}

void pants_rack_servetto_8411::do_publish(unsigned flags)
{
    for (primitives::cylinder& rod : m_rods) {
        add_primitive(&rod, CATEGORY_ALL_VIEWS, flags);
    }
    for (primitives::box& bar : m_bars) {
        add_primitive(&bar, CATEGORY_ALL_VIEWS, flags);
    }
    small_servetto_extendable::do_publish(flags);
}

} // namespace zel
