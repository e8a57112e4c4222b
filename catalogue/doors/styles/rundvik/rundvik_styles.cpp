// The Rundvik door styles.
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"

namespace doors_rundvik_styles {

using namespace zel::doors;

// Decides which side profile, bottom profile, dividers, rail colours and filling colours a Rundvik
// door gets. The factory turns its profile kind into parts, while a door knows no kind number and
// reads the class of its left side profile whenever a divider or colour is in question. Accepting
// a divider and making one apply the same left-profile rule, so the two must change together. Both
// styles share that rule in the door base and add a divider choice of their own, adaptive when
// rolling and a copy of the template when hanging.
bool is_rv25(const base_profile* p)
{
    return dynamic_cast<const rundvik::rv25l_profile*>(p) || dynamic_cast<const rundvik::rv25u_profile*>(p);
}

bool takes_only_14mm(const base_profile* p)
{
    // A cast from null gives null, so a door without a left profile counts as neither rv35 nor
    // rv45 and falls under the rule for plain dividers.
    return dynamic_cast<const rundvik::rv35_profile*>(p) || dynamic_cast<const rundvik::rv45_profile*>(p);
}

} // namespace doors_rundvik_styles

namespace zel::doors::rundvik {

using namespace doors_rundvik_styles;

divider_kind kind_of_divider(const object* o)
{
    // The two special kinds are tested before the standard one, so an object that also is a
    // div_profile_std still reports its own kind. Null yields none.
    if (dynamic_cast<const div_profile_std_14mm*>(o)) {
        return divider_kind::std_14mm;
    }
    if (dynamic_cast<const div_profile_adaptive*>(o)) {
        return divider_kind::adaptive;
    }
    return dynamic_cast<const div_profile_std*>(o) ? divider_kind::std : divider_kind::none;
}

div_profile* new_divider(divider_kind kind)
{
    const char* id = kind == divider_kind::std        ? qrv_div_profile_std
                     : kind == divider_kind::std_14mm ? qrv_div_profile_std_14mm
                     : kind == divider_kind::adaptive ? qrv_div_profile_adaptive
                                                      : nullptr;
    // Kind none ends here quietly; only an id the registry cannot turn into a divider is logged
    // below.
    if (!id) {
        return nullptr;
    }
    object* made = create_object(id);
    if (auto* divider = dynamic_cast<div_profile*>(made)) {
        return divider;
    }
    // Reached when the registry gave nothing or an object that is no divider. Such an object would
    // have no owner, and deleting null does nothing.
    delete made;
    log_error(std::string("Rundvik door: no divider class is filed as ") + id + "; no divider is made");
    return nullptr;
}

// ---- Doors ----

void door_base::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    // The base handles the move first, so the filling is aligned on a door that already has its
    // new position.
    zel::doors::door::on_set_position(old_position, new_position);
    keep_filling_at_profile_depth(*this);
}

bool door_base::do_add_object(object* child, bool& handled)
{
    if (kind_of_divider(child) != divider_kind::none) {
        // The cast needs no check of its own: any kind but none proves that child is a non-null
        // divider.
        take_div_profile(static_cast<div_profile*>(child));
        handled = true;
        return true;
    }
    add_visitor binder(*this);
    // The result is reported through handled alone. The function returns true even if no visitor
    // slot took the part, so callers must read handled.
    handled = offer_part(child, binder);
    return true;
}

bool door_base::accept_object(object* o)
{
    if (!o) {
        return false;
    }
    if (dynamic_cast<div_profile*>(o)) {
        const base_profile* left = get_side_profile(false);
        const bool is_14mm = kind_of_divider(o) == divider_kind::std_14mm;
        if (dynamic_cast<const rv55_profile*>(left)) {
            return false;
        }
        // With rv45 on the left a 14 mm divider passes and a standard one fails; with rv25u, or no
        // left profile, it is the reverse. This answer is final: a refused divider does not get a
        // second chance through the style's parts or the base door's rule.
        return takes_only_14mm(left) ? is_14mm : !is_14mm;
    }
    // This visitor is given no door, unlike add_visitor, which gets the door to bind the part to.
    acceptance_visitor parts;
    return offer_part(o, parts) || zel::doors::door::accept_object(o);
}

int door_base::get_filling_top_offset() const
{
    return 140;
}

int door_base::get_material_allowance(const refcount_ptr<object_color>& color) const
{
    return color_group_holds("MATERIAL_4+5MM", color) ? 15 : 20;
}

refcount_ptr<color_group> door_base::get_allowed_color_group(const object*) const
{
    const refcount_ptr<color_group> allowed = find_color_group("ALLOWED_COLORS_RUNDVIK");
    // Both conditions must hold for the narrowing. A width of exactly 12000 still gets the full
    // group, 12001 with rv25 on the left the limited one; an rv25 on the right alone changes
    // nothing.
    if (get_width() <= 12000 || !is_rv25(get_side_profile(false))) {
        return allowed;
    }
    // A fresh group is filled on each call, so the shared repository group keeps its colours. If
    // the allowed group is not found, the caller gets an empty group here, but null from the early
    // return above.
    refcount_ptr<color_group> limited(new color_group("RV25_LIMITED"));
    const refcount_ptr<color_group> loom = find_color_group("LLOYD_LOOM");
    if (allowed) {
        for (const auto& [key, color] : allowed->get_all_colors()) {
            // Without the "LLOYD_LOOM" group there is nothing to exclude and every allowed colour
            // is copied.
            if (!loom || !loom->contains_color(color)) {
                limited->add_color(color, 0);
            }
        }
    }
    return limited;
}

refcount_ptr<color_group> door_base::get_allowed_color_group_b(const object*) const
{
    return find_color_group("ALLOWED_COLORS_RUNDVIK");
}

div_profile* door_base::make_div_profile(const div_profile* templ)
{
    const base_profile* left = get_side_profile(false);
    if (dynamic_cast<const rv55_profile*>(left)) {
        return nullptr;
    }
    // The template is ignored here: copying a standard one would give a divider that accept_object
    // refuses beside rv35 or rv45.
    if (takes_only_14mm(left)) {
        return new_divider(divider_kind::std_14mm);
    }
    return make_plain_div_profile(templ);
}

// ---- Factories ----

base_profile* factory::create_side_profile()
{
    switch (get_profile_kind()) {
    case 1:
        return new rv25u_profile(&catalogue_translations);
    case 2:
        return new rv25l_profile(&catalogue_translations);
    case 4:
        return new rv45_profile(&catalogue_translations);
    case 5:
        return new rv55_profile(&catalogue_translations);
    default:
        return new rv35_profile(&catalogue_translations);
    }
}

base_bottom_profile* factory::create_bottom_profile()
{
    auto* bottom = new rundvik_bottom_profile(&catalogue_translations);
    if (get_profile_kind() == 5) {
        // If the rv55 default colour is not found, the profile keeps the colour its constructor
        // gave it.
        if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR_RV55")) {
            bottom->set_color(color);
        }
    }
    return bottom;
}

} // namespace zel::doors::rundvik

namespace zel::doors::rundvik_b {

bool door::accept(visitor& v, bool go_up)
{
    // The visitor is first offered the door as this namespace's own class. The general door is
    // tried only if that fails and go_up is set, so a visitor for the specific style takes
    // precedence.
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

std::string door::class_id() const
{
    return qrv_rundvik_b_door;
}

div_profile* door::make_plain_div_profile(const div_profile*)
{
    // D-933: an rv35 profile on the right alone does not make it a 14 mm
    // one, which the left profile refuses.
    return rundvik::new_divider(rundvik::divider_kind::adaptive);
}

div_profile* d_factory::create_div_profile()
{
    return rundvik::new_divider(rundvik::divider_kind::std_14mm);
}

div_profile* d_factory::create_div_profile_for(int profile_kind)
{
    // Kind 5 puts an rv55 on the left, beside which the door refuses every divider, so none is
    // made.
    return profile_kind == 5 ? nullptr : create_div_profile();
}

void d_factory::adapt_system(object* door_system)
{
    auto* s = dynamic_cast<system*>(door_system);
    if (get_profile_kind() != 5 || !s) {
        return;
    }
    const inner_system* inner = s->get_inner_system();
    const frame* f = inner ? inner->get_frame() : nullptr;
    const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR_RV55");
    // Everything is looked up before the first rail is touched: without a frame or the default
    // colour both rails keep their colours. Either rail may also be missing by itself.
    if (!f || !color) {
        return;
    }
    if (ceiling_rail* ceiling = f->get_ceiling_rail()) {
        ceiling->set_color(color);
    }
    if (floor_rail* floor = f->get_floor_rail()) {
        floor->set_color(color);
    }
}

zel::doors::door* d_factory::create_door()
{
    return new door(&catalogue_translations);
}

d_factory& d_factory::instance()
{
    // Built on the first call and shared by all callers, so the profile kind set on it is seen by
    // all of them.
    static d_factory factory;
    return factory;
}

unsigned d_factory::line_index() const
{
    return door_line_index::rundvik_rolling;
}

} // namespace zel::doors::rundvik_b

namespace zel::doors::rundvik_h {

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

std::string door::class_id() const
{
    return qrv_rundvik_h_door;
}

div_profile* door::make_plain_div_profile(const div_profile* templ)
{
    // The copy keeps the template's divider kind, where the rolling door puts an adaptive one
    // whatever was offered. Without a template there is no divider.
    return templ ? static_cast<div_profile*>(templ->clone()) : nullptr;
}

sized_object* d_factory::create_backwall_attachment(translation_repository*)
{
    return new_std_backwall_attachment();
}

div_profile* d_factory::create_div_profile()
{
    return rundvik::new_divider(rundvik::divider_kind::std);
}

zel::doors::door* d_factory::create_door()
{
    return new door(&catalogue_translations);
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

unsigned d_factory::line_index() const
{
    return door_line_index::rundvik_hanging;
}

} // namespace zel::doors::rundvik_h
