// The brush seals under a bottom profile and beside a side profile, and the
// bumper at a joint of two door systems.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

namespace doors_seals_bumpers {

// A brush of the object's draw colour; the body keeps its brush without a colour (F3).
void paint(primitives::basic_object& body, const zel::object& o, unsigned style)
{
    if (const refcount_ptr<zel::object_color> color = o.get_color()) {
        body.set_brush(graphics::brush(color->get_draw_color(), style));
    }
}

// Only the default colour of the key, the same colour object.
bool is_default_color(const refcount_ptr<zel::object_color>& color, const char* key)
{
    const refcount_ptr<zel::object_color> own = zel::get_default_color(key);
    // Compares pointers, not colour values: a second colour object with the same draw colour is
    // refused, and so are a null colour and a key without a default colour.
    return color && own && color.get() == own.get();
}

} // namespace doors_seals_bumpers

namespace zel::doors {

// ---- Brush seals ----

brush_seal::brush_seal(translation_repository* repository, const char* type, const vector3<int>& size,
                       unsigned brush_style)
    : sized_object(repository), m_type(type), m_brush_style(brush_style)
{
    set_layer_index(get_layer(layer_fronts));
    set_size(size);
    set_default_color(type);
    // The style must already be stored when this runs, because recalc_primitives paints with it.
    recalc_primitives();
}

bool brush_seal::adapt_color(refcount_ptr<object_color>& color)
{
    return doors_seals_bumpers::is_default_color(color, m_type);
}

void brush_seal::do_publish(unsigned flags)
{
    add_primitive(&m_body, 2, flags);
}

void brush_seal::recalc_primitives()
{
    // Size and brush are both read afresh from the object, so one call brings the body up to date
    // after a change of either.
    m_body.set_size(vector3<double>(get_size()));
    doors_seals_bumpers::paint(m_body, *this, m_brush_style);
    set_need_prim_update();
}

void brush_seal::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

brush_seal_hor::brush_seal_hor(translation_repository* repository)
    : brush_seal(repository, qrv_brush_seal_hor, vector3<int>(1000, 150, 10), 3)
{
    // No axis is open to resizing here, whereas the upright seal leaves the axes as its base
    // classes set them.
    set_resize_axes(vector3b(false, false, false));
}

object* brush_seal_hor::do_clone() const
{
    return new brush_seal_hor(*this);
}

bool brush_seal_hor::accept(visitor& v, bool go_up)
{
    // The climb goes straight to sized_object and leaves brush_seal out, so a visitor that handles
    // just that shared base does not receive the seal through it. It starts if the visitor did not
    // take the object and go_up is set.
    return visit_as<brush_seal_hor>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

std::string brush_seal_hor::class_id() const
{
    return qrv_brush_seal_hor;
}

std::string brush_seal_hor::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_BRUSH_SEAL_HOR");
}

brush_seal_ver::brush_seal_ver(translation_repository* repository)
    : brush_seal(repository, qrv_brush_seal_ver, vector3<int>(50, 1000, 70), 0)
{
}

object* brush_seal_ver::do_clone() const
{
    return new brush_seal_ver(*this);
}

bool brush_seal_ver::accept(visitor& v, bool go_up)
{
    return visit_as<brush_seal_ver>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

std::string brush_seal_ver::class_id() const
{
    return qrv_brush_seal_ver;
}

std::string brush_seal_ver::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_BRUSH_SEAL_VER");
}

// ---- Bumper ----

bumper::bumper(translation_repository* repository, int side) : sized_object(repository), m_side(side)
{
    set_layer_index(get_layer(layer_fronts));
    set_default_color(qrv_bumper);
    // The outline takes 180 off the width and the depth, so both have to stay above that. The
    // height is left as the base class set it.
    set_size(vector3<int>(250, get_height(), 250));
    recalc_primitives();
}

void bumper::set_side(int side)
{
    // An unchanged side costs no rebuild. Otherwise the virtual call lets a derived bumper rebuild
    // its own section for the new side.
    if (side != m_side) {
        m_side = side;
        recalc_primitives();
    }
}

bool bumper::adapt_color(refcount_ptr<object_color>& color)
{
    // Below a door with doors info, the info decides and may put another colour object in place of
    // the caller's. If it has none to offer, the colour is refused and the caller's variable stays
    // as it was. Without the info, membership in the group decides and nothing is replaced.
    if (const doors_info* info = get_doors_info(this)) {
        const refcount_ptr<object_color> line_color = info->get_bumper_color(color);
        if (!line_color) {
            return false;
        }
        color = line_color;
        return true;
    }
    const refcount_ptr<color_group> group = find_color_group("STD_BUMPER_COLORS");
    return group && group->contains_color(color);
}

void bumper::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // A null colour leaves the present brush alone. recalc_primitives calls this directly with the
    // current colour, so it has to cope with an object that has none yet.
    if (new_color) {
        m_body.set_brush(graphics::brush(new_color->get_draw_color()));
    }
}

object* bumper::do_clone() const
{
    return new bumper(*this);
}

void bumper::do_publish(unsigned flags)
{
    add_primitive(&m_body, 2, flags);
}

void bumper::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    sized_object::do_read_from_xml(element, application, collection);
    // Without the tag the side from the constructor stays. Text other than "left" counts as side
    // 1, the value that do_write_to_xml saves as "right".
    if (const xml::tag* side = element.get_subtag("side")) {
        m_side = side->get_value() == "left" ? 0 : 1;
    }
}

void bumper::do_write_to_xml(xml::tag& element) const
{
    sized_object::do_write_to_xml(element);
    add_value(element, "side", std::string(m_side == 0 ? "left" : "right"));
}

void bumper::recalc_primitives()
{
    const vector3<int> s = get_size();
    const double w = s.x;
    const double d = s.z;
    // The second outline is the first one mirrored in depth, listed so that both run round in the
    // same direction. At 250 by 250 the first has its slanted face from (70, 0) to (250, 180), the
    // second from (250, 70) to (70, 250).
    const double outlines[2][5][2] = {
        {{0, 0}, {w - 180, 0}, {w, 180}, {150, d}, {0, d}},
        {{0, 0}, {150, 0}, {w, d - 180}, {w - 180, d}, {0, d}},
    };
    m_body.clear();
    // A side other than 1 falls back to the first outline, which keeps the index within the two
    // rows.
    for (const auto& p : outlines[m_side == 1 ? 1 : 0]) {
        m_body.add_point(vector3<double>(p[0], 0.0, p[1]));
    }
    m_body.set_extrusion(vector3<double>(0.0, s.y, 0.0));
    on_set_color({}, get_color());
    set_need_prim_update();
}

bool bumper::accept(visitor& v, bool go_up)
{
    return visit_as<bumper>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

std::string bumper::class_id() const
{
    return qrv_bumper;
}

std::string bumper::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_BUMPER");
}

void bumper::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

// ---- The Rundvik bumper ----

namespace rundvik {

rundvik_bumper::rundvik_bumper(translation_repository* repository, int side) : bumper(repository, side)
{
    set_width(346);
    set_depth(346);
    // While the base constructor runs, virtual calls still end in bumper's own version, so
    // m_section is first built here, after width and depth have their final 346.
    recalc_primitives();
}

bool rundvik_bumper::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_RUNDVIK", color);
}

void rundvik_bumper::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    if (new_color) {
        m_section.set_brush(graphics::brush(new_color->get_draw_color()));
        set_need_prim_update();
    }
}

object* rundvik_bumper::do_clone() const
{
    return new rundvik_bumper(*this);
}

void rundvik_bumper::do_publish(unsigned flags)
{
    add_primitive(&m_section, 2, flags);
}

void rundvik_bumper::recalc_primitives()
{
    const double w = get_width();
    const double d = get_depth();
    // With 346 by 346 the slanted end runs from (346, 0) to (241, 105), and the foot reaches to x
    // = -50 between the depths 115 and 231. The second table holds the same points with each depth
    // z replaced by d - z.
    const double side_one[10][2] = {{10, 0},       {w, 0},        {w - 105, 105}, {20, 105}, {10, 115},
                                    {10, d - 115}, {-50, d - 115}, {-50, 115},    {0, 115},  {10, 105}};
    const double other[10][2] = {{10, d},   {w, d},    {w - 105, d - 105}, {20, d - 105}, {10, d - 115},
                                 {10, 115}, {-50, 115}, {-50, d - 115},    {0, d - 115},  {10, d - 105}};
    m_section.clear();
    for (const auto& p : get_side() == 1 ? side_one : other) {
        m_section.add_point(vector3<double>(p[0], 0.0, p[1]));
    }
    // Mirroring turns the direction of the outline round; reversing the points gives both sides
    // the same direction again.
    if (get_side() != 1) {
        m_section.reverse_points();
    }
    m_section.set_extrusion(vector3<double>(0.0, get_height(), 0.0));
    if (const refcount_ptr<object_color> color = get_color()) {
        m_section.set_brush(graphics::brush(color->get_draw_color()));
    }
    set_need_prim_update();
}

bool rundvik_bumper::accept(visitor& v, bool go_up)
{
    // Unlike the seals, this climbs through bumper, so a visitor for plain bumpers also receives
    // this one.
    return visit_as<rundvik_bumper>(*this, v) || (go_up && bumper::accept(v, go_up));
}

std::string rundvik_bumper::class_id() const
{
    return qrv_rundvik_bumper;
}

} // namespace rundvik

} // namespace zel::doors
