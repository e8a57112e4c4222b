// zel::object_space in XML: the room, cameras, lights, walls, objects,
// guides, remarks, colour extensions and extra orderable objects under
// reserved "mb_" names; reading replaces the design, checks every value and
// logs what it skips.
#include "modelbase/space/object_space.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/object.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/unknown_types.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/wall.h"
#include "modelbase/xml/tag.h"

#include <memory>
#include <set>

namespace zel {

namespace {

// Two values at this limit still add up within a 32-bit int (200000000 against 2147483647), which
// leaves room for sums and midpoints.
constexpr int length_limit = 100000000;
constexpr double coordinate_limit = 1.0e9;

// The new tag is handed to the parent at once. The pointer returned is for filling it in, and no
// caller here deletes it.
xml::tag* add_child(xml::tag& parent, const char* name)
{
    auto* t = new xml::tag(name);
    parent.add_subtag(t);
    return t;
}

vector3<double> rgb_vector(const light::rgb& c)
{
    return {c[0], c[1], c[2]};
}

light::rgb read_rgb(const xml::tag& element, const char* key, const light::rgb& default_value)
{
    // Components above 1 are accepted, up to 100. The default passes through the same vector form
    // and comes back as the same float.
    const vector3<double> v = read_vector3d_value(element, key, rgb_vector(default_value), 0.0, 100.0);
    return {float(v.x), float(v.y), float(v.z)};
}

// The unit vector that normalising leaves as it is, so that a direction
// written, read (the camera normalises it) and written again stays the same text.
vector3<double> stable_unit(vector3<double> v)
{
    // Rounding can leave a vector that the next normalisation changes again in its last digits, so
    // the step is repeated until the result equals its input. Eight rounds bound the loop in case
    // the values swing between two neighbours.
    for (int i = 0; i < 8; ++i) {
        vector3<double> n = v;
        n.normalize();
        if (n == v) {
            break;
        }
        v = n;
    }
    return v;
}

void write_camera(xml::tag& parent, const char* name, const view& v)
{
    xml::tag* t = add_child(parent, name);
    add_value(*t, "mb_position", v.get_position());
    add_value(*t, "mb_direction", stable_unit(v.get_direction()));
    add_value(*t, "mb_updir", stable_unit(v.get_updir()));
    add_value(*t, "mb_scene_rotation", v.get_scene_rotation());
    add_value(*t, "mb_zoom", v.get_zoom_factor());
}

// A direction of length 0 cannot be normalised: the current one stays.
vector3<double> read_direction(const xml::tag& element, const char* key, const vector3<double>& current)
{
    const vector3<double> d = read_vector3d_value(element, key, current, -coordinate_limit, coordinate_limit);
    if (d.length() < 1e-9) {
        report_bad_value(element, key, "direction of length 0; the current one kept");
        return current;
    }
    return d;
}

void read_camera(const xml::tag& element, view& v)
{
    // Position and directions fall back to what the view holds now, whereas rotation and zoom fall
    // back to 0 and 1. The range of the zoom starts at 1e-9, which keeps out 0 and negative
    // factors.
    v.set_position(
        read_vector3d_value(element, "mb_position", v.get_position(), -coordinate_limit, coordinate_limit));
    v.set_direction(read_direction(element, "mb_direction", v.get_direction()));
    v.set_updir(read_direction(element, "mb_updir", v.get_updir()));
    v.set_scene_rotation(read_double_value(element, "mb_scene_rotation", 0.0, -1.0e6, 1.0e6));
    v.set_zoom_factor(read_double_value(element, "mb_zoom", 1.0, 1.0e-9, 1.0e9));
}

void write_texture(xml::tag& parent, const char* key, const room_object::floor_look& look)
{
    xml::tag* t = add_child(parent, key);
    add_value(*t, "mb_name", look.texture_name);
    // The mode is stored as the enum's number, so the numbering of graphics::texture_mode is part
    // of the file format: changing it changes how saved designs look.
    add_value(*t, "mb_mode", static_cast<int>(look.texture_mode));
    add_value(*t, "mb_rotated", look.texture_rotated);
    add_value(*t, "mb_scale", look.texture_scale);
}

} // namespace

// ---- Writing ----

void object_space::write_to_xml(xml::tag& element) const
{
    element.set_name("object_space");

    xml::tag* room = add_child(element, "mb_room");
    add_value(*room, "mb_height", get_height());
    add_value(*room, "mb_wall_thickness", get_wall_thickness());
    // Written just when true, since the reader takes false for a missing element. mb_set_by_hand
    // below works the same way.
    if (is_readjusted()) {
        add_value(*room, "mb_readjusted", true);
    }
    const floor_look& look = get_floor_look();
    // A repository colour has priority over a free brush colour, and the reader tests them in the
    // same order. The texture is independent of both. With none of the three written, the reader
    // sets no floor look.
    if (look.color) {
        add_value(*room, "mb_floor_color", look.color->get_id());
    } else if (look.custom) {
        add_value(*room, "mb_floor_brush", look.brush.get_color());
    }
    if (!look.texture_name.empty()) {
        write_texture(*room, "mb_floor_texture", look);
    }

    xml::tag* cameras = add_child(element, "mb_cameras");
    write_camera(*cameras, "mb_plan_camera", plan_camera);
    write_camera(*cameras, "mb_front_camera", front_camera);
    if (window3d_camera) {
        xml::tag* t = add_child(*cameras, "mb_3d_camera");
        add_value(*t, "mb_position", window3d_camera->viewpoint);
        add_value(*t, "mb_horizontal_angle", window3d_camera->horizontal_angle);
        add_value(*t, "mb_vertical_angle", window3d_camera->vertical_angle);
        add_value(*t, "mb_field_of_view", window3d_camera->field_of_view);
    }

    // This element is written even when there are no lights: the reader then clears its list, so a
    // design without lights comes back without them.
    xml::tag* lights = add_child(element, "mb_lights");
    add_value(*lights, "mb_global_ambient", rgb_vector(m_global_ambient));
    if (m_lighting_by_hand) {
        add_value(*lights, "mb_set_by_hand", true);
    }
    for (const refcount_ptr<light>& l : m_lights) {
        xml::tag* t = add_child(*lights, "mb_light");
        add_value(*t, "mb_on", l->is_on());
        add_value(*t, "mb_position", l->get_position());
        add_value(*t, "mb_ambient", rgb_vector(l->get_ambient()));
        add_value(*t, "mb_diffuse", rgb_vector(l->get_diffuse()));
        add_value(*t, "mb_specular", rgb_vector(l->get_specular()));
        add_value(*t, "mb_linear", double(l->get_linear_attenuation()));
        add_value(*t, "mb_quadratic", double(l->get_quadratic_attenuation()));
    }

    xml::tag* walls = add_child(element, "mb_walls");
    for (const wall* w : walls_in_order()) {
        if (w->allow_save_to_xml()) {
            w->write_to_xml(*add_child(*walls, ""));
        }
    }
    xml::tag* objects = add_child(element, "mb_objects");
    for (const object* o : m_owned) {
        // m_owned can hold walls too, and those were written under mb_walls already; without the
        // cast they would be saved twice and come back twice. Objects that refuse saving are left
        // out, and the reader turns such objects away as well.
        if (!dynamic_cast<const wall*>(o) && o->allow_save_to_xml()) {
            o->write_to_xml(*add_child(*objects, ""));
        }
    }

    xml::tag* guides = add_child(element, "mb_guides");
    for (const guide& g : m_guides) {
        // A guide travels as a triple whose third number is filler: a guide at 1500 becomes (axis,
        // 1500, 0), and the reader uses the first two.
        add_value(*guides, "mb_guide", vector3<int>(g.get_axis(), g.get_value(), 0));
    }

    xml::tag* remarks = add_child(element, "mb_remarks");
    // The owner id of the shape is not saved: on reading, the shape is built anew and add_remark
    // gives it an id from the counter. Such an id must therefore not be relied on after a save and
    // a read.
    for (const remark& r : m_remarks) {
        xml::tag* t = add_child(*remarks, "mb_remark");
        add_value(*t, "mb_text", r.get_text());
        add_value(*t, "mb_position", r.get_position());
        add_value(*t, "mb_cam_dir", r.get_cam_dir());
        add_value(*t, "mb_cam_updir", r.get_cam_updir());
        add_value(*t, "mb_label", r.get_label());
        add_value(*t, "mb_show_price", r.get_show_price());
        add_value(*t, "mb_count", r.get_count());
        add_value(*t, "mb_price", r.get_price());
        add_value(*t, "mb_linked_object", r.get_linked_object_id());
        add_value(*t, "mb_layer", r.get_layer_index());
    }

    xml::tag* extensions = add_child(element, "mb_color_extensions");
    for (const auto& [id, e] : m_color_extensions) {
        xml::tag* t = add_child(*extensions, "mb_color_extension");
        add_value(*t, "mb_id", e.get_id());
        if (e.get_object_color()) {
            add_value(*t, "mb_color", e.get_object_color()->get_id());
        }
        add_value(*t, "mb_description", e.get_description());
        add_value(*t, "mb_price", e.get_price());
        add_value(*t, "mb_samples", e.get_samples());
        add_value(*t, "mb_ral", e.is_ral());
        add_value(*t, "mb_display_color", e.get_display_color());
    }

    xml::tag* eo = add_child(element, "mb_eo_objects");
    for (const eo_object* o : m_eo_objects) {
        o->write_to_xml(*add_child(*eo, ""));
    }
}

// ---- Reading ----

namespace {

// Sets the space's reading flag for the duration of a read.
class reading_scope
{
public:
    // The destructor clears the flag, so it goes off also when the read ends in an exception. It
    // is set to false and not to its former value, so scopes on the same flag must not be nested.
    explicit reading_scope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~reading_scope() { m_flag = false; }
    reading_scope(const reading_scope&) = delete;
    reading_scope& operator=(const reading_scope&) = delete;

private:
    bool& m_flag;
};

const std::set<std::string>& known_elements()
{
    // A new top-level section has to be added here as well as in the reader, or files that have it
    // log it as unknown. The set steers the log alone and does not select what is read.
    static const std::set<std::string> names = {"mb_room",    "mb_cameras",          "mb_lights",
                                                "mb_walls",   "mb_objects",          "mb_guides",
                                                "mb_remarks", "mb_color_extensions", "mb_eo_objects"};
    return names;
}

void log_skipped(const std::string& what)
{
    get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": object_space: " + what);
}

// A wall below the object (at any depth) and the object that holds it; null when none.
const wall* find_held_wall(const object& o, const object*& holder)
{
    // The search goes depth first and starts with the children: o itself is not tested, so a
    // top-level wall passes but a wall inside it is found. holder becomes the direct parent of
    // that wall and is left alone when there is none.
    for (const object* child : o.get_child_objects()) {
        if (const auto* w = dynamic_cast<const wall*>(child)) {
            holder = &o;
            return w;
        }
        if (const wall* w = find_held_wall(*child, holder)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

void object_space::read_from_xml(const xml::tag& element, const version& application,
                                 const version& collection)
{
    // While the flag is set, on_floor_changed leaves the lights alone. Otherwise a change of the
    // floor later in this read could replace the lights just read with the default one.
    reading_scope reading(m_reading);
    // The old design goes before the new one is checked. If the read throws, the caller is left
    // with the part read so far, not with the former design.
    clear_room();
    m_symbols.clear();

    for (const xml::tag* child : element.get_subtags()) {
        if (!known_elements().count(child->get_name())) {
            log_skipped("unknown element \"" + child->get_name() + "\" skipped");
        }
    }

    if (const xml::tag* room = element.get_subtag("mb_room")) {
        set_height(read_int_value(*room, "mb_height", default_height, 0, length_limit));
        set_wall_thickness(read_double_value(*room, "mb_wall_thickness", default_wall_thickness, 0.0, 1.0e6));
        set_readjusted(read_bool_value(*room, "mb_readjusted", false));
        const std::string floor_color = read_text_value(*room, "mb_floor_color", std::string());
        // A colour id that is not known ends here with a report: the brush element is not tried,
        // as the writer stores at most one of the two.
        if (!floor_color.empty()) {
            if (refcount_ptr<object_color> c = find_color(floor_color)) {
                set_floor_color(c);
            } else {
                report_bad_value(*room, "mb_floor_color",
                                 "unknown colour \"" + floor_color + "\"; standard floor");
            }
        } else if (room->get_subtag("mb_floor_brush")) {
            set_custom_floor_color(
                graphics::brush(read_color_value(*room, "mb_floor_brush", graphics::color())));
        }
        if (const xml::tag* t = room->get_subtag("mb_floor_texture")) {
            const std::string name = read_text_value(*t, "mb_name", std::string());
            object_color::texture_params params;
            // An unknown texture is reported, yet its name is still passed on, with default
            // parameters. The name is thus not lost from the floor look, and a later read can find
            // the texture once it is known.
            if (!name.empty() && !find_texture_params_by_name(this, name, params)) {
                report_bad_value(*t, "mb_name", "unknown texture \"" + name + "\"; texture not shown");
            }
            set_texture(
                params, name, static_cast<graphics::texture_mode>(read_int_value(*t, "mb_mode", 0, 0, 1000)),
                read_bool_value(*t, "mb_rotated", false), read_double_value(*t, "mb_scale", 1.0, 1e-6, 1e6));
        }
    }

    if (const xml::tag* cameras = element.get_subtag("mb_cameras")) {
        if (const xml::tag* t = cameras->get_subtag("mb_plan_camera")) {
            read_camera(*t, plan_camera);
        }
        if (const xml::tag* t = cameras->get_subtag("mb_front_camera")) {
            read_camera(*t, front_camera);
        }
        if (const xml::tag* t = cameras->get_subtag("mb_3d_camera")) {
            // The camera dialog's limits: vertical within ±89, a field of view of 10 to 170.
            window_camera c;
            c.viewpoint = read_vector3d_value(*t, "mb_position", c.viewpoint, -coordinate_limit, coordinate_limit);
            c.horizontal_angle = read_double_value(*t, "mb_horizontal_angle", 0.0, -1.0e6, 1.0e6);
            c.vertical_angle = read_double_value(*t, "mb_vertical_angle", 0.0, -89.0, 89.0);
            c.field_of_view = read_double_value(*t, "mb_field_of_view", 75.0, 10.0, 170.0);
            window3d_camera = c;
        }
    }

    if (const xml::tag* lights = element.get_subtag("mb_lights")) {
        m_global_ambient = read_rgb(*lights, "mb_global_ambient", {0.3f, 0.3f, 0.3f});
        m_lighting_by_hand = read_bool_value(*lights, "mb_set_by_hand", false);
        // The list is cleared even when no mb_light follows. Without the mb_lights element this
        // block is skipped, and the lights, the ambient colour and the by-hand flag stay as they
        // are after clear_room.
        m_lights.clear();
        for (const xml::tag* t : lights->get_subtags()) {
            if (t->get_name() != "mb_light") {
                continue;
            }
            refcount_ptr<light> l(new light());
            l->set_on(read_bool_value(*t, "mb_on", true));
            l->set_position(
                read_vector3i_value(*t, "mb_position", vector3<int>(), -length_limit, length_limit));
            l->set_ambient(read_rgb(*t, "mb_ambient", l->get_ambient()));
            l->set_diffuse(read_rgb(*t, "mb_diffuse", l->get_diffuse()));
            l->set_specular(read_rgb(*t, "mb_specular", l->get_specular()));
            // Missing colours take the values of a fresh light, but a missing attenuation is read
            // as 0; for the quadratic one that differs from the 0.1 that create_default_light
            // sets.
            l->set_linear_attenuation(float(read_double_value(*t, "mb_linear", 0.0, 0.0, 1.0e6)));
            l->set_quadratic_attenuation(float(read_double_value(*t, "mb_quadratic", 0.0, 0.0, 1.0e6)));
            m_lights.push_back(l);
        }
    }

    // The objects are read before the colour extensions they name, so the two cannot be matched
    // yet; evaluate_color_extensions does that at the end.
    read_objects(element, application, collection);

    if (const xml::tag* guides = element.get_subtag("mb_guides")) {
        // The lists grow once, to the number of elements read (a list grown
        // by doubling takes up to twice its size again, and moves or copies
        // every element at each step).
        m_guides.reserve(m_guides.size() + guides->get_subtags().size());
        for (const xml::tag* t : guides->get_subtags()) {
            if (t->get_name() != "mb_guide") {
                continue;
            }
            // get_as_vector3i can throw EXML on malformed text. The catch sits inside the loop, so
            // a bad guide costs only itself and the others are still read.
            try {
                const vector3<int> v = t->get_as_vector3i();
                // The range is tested here because add_guide drops a bad axis in silence. A guide
                // listed twice is not reported: add_guide keeps the first.
                if (v.x < GUIDE_AXIS_X || v.x > GUIDE_AXIS_Z || v.y < -length_limit || v.y > length_limit) {
                    report_bad_value(*guides, "mb_guide",
                                     "guide \"" + t->get_value() + "\" out of range; skipped");
                    continue;
                }
                add_guide(v.x, v.y);
            } catch (const EXML&) {
                report_bad_value(*guides, "mb_guide",
                                 "guide \"" + t->get_value() + "\" is not three numbers; skipped");
            }
        }
    }

    if (const xml::tag* remarks = element.get_subtag("mb_remarks")) {
        // A remark is copied, not moved, when the list grows (its shape keeps
        // its owner id): the list is made once of its number.
        m_remarks.reserve(m_remarks.size() + remarks->get_subtags().size());
        for (const xml::tag* t : remarks->get_subtags()) {
            if (t->get_name() != "mb_remark") {
                continue;
            }
            remark r;
            r.set_text(read_text_value(*t, "mb_text", std::string()));
            r.set_position(read_vector3d_value(*t, "mb_position", vector3<double>(), -coordinate_limit,
                                               coordinate_limit));
            r.set_cam_dir(
                read_vector3d_value(*t, "mb_cam_dir", r.get_cam_dir(), -coordinate_limit, coordinate_limit));
            r.set_cam_updir(read_vector3d_value(*t, "mb_cam_updir", r.get_cam_updir(), -coordinate_limit,
                                                coordinate_limit));
            r.set_label(read_text_value(*t, "mb_label", std::string()));
            r.set_show_price(read_bool_value(*t, "mb_show_price", false));
            r.set_count(read_int_value(*t, "mb_count", 0, -1000000, 1000000));
            r.set_price(read_double_value(*t, "mb_price", 0.0, -1.0e12, 1.0e12));
            r.set_linked_object_id(read_text_value(*t, "mb_linked_object", std::string()));
            r.set_layer_index(read_int_value(*t, "mb_layer", -1, -1, 65535));
            // The shape is built after the values above are set and before add_remark, which
            // stores a copy of the remark and puts the owner id on the copy's shape.
            r.build_shape();
            add_remark(r);
        }
    }

    if (const xml::tag* extensions = element.get_subtag("mb_color_extensions")) {
        for (const xml::tag* t : extensions->get_subtags()) {
            if (t->get_name() != "mb_color_extension") {
                continue;
            }
            color_extension e;
            e.set_id(read_text_value(*t, "mb_id", std::string()));
            // The id is the key of the design's table, and add_color_extension would drop an empty
            // one without a word, so it is reported here. If two elements share an id, the later
            // one replaces the earlier.
            if (e.get_id().empty()) {
                report_bad_value(*t, "mb_id", "colour extension without id skipped");
                continue;
            }
            const std::string color_id = read_text_value(*t, "mb_color", std::string());
            if (!color_id.empty()) {
                e.set_object_color(find_color(color_id));
                if (!e.get_object_color()) {
                    report_bad_value(*t, "mb_color",
                                     "unknown colour \"" + color_id + "\"; extension kept without it");
                }
            }
            e.set_description(read_text_value(*t, "mb_description", std::string()));
            e.set_price(read_double_value(*t, "mb_price", 0.0, -1.0e12, 1.0e12));
            e.set_samples(read_int_value(*t, "mb_samples", 0, 0, 1000000));
            e.set_ral(read_bool_value(*t, "mb_ral", true));
            e.set_display_color(read_color_value(*t, "mb_display_color", graphics::color(0, 0, 0, 255)));
            add_color_extension(e);
        }
    }

    if (const xml::tag* eo = element.get_subtag("mb_eo_objects")) {
        for (const xml::tag* t : eo->get_subtags()) {
            // The unique_ptr deletes the object if its own read throws; release hands it to the
            // space after the read is complete.
            std::unique_ptr<eo_object> o(create_eo_object(t->get_name()));
            if (!o) {
                log_skipped("unknown extra orderable object type \"" + t->get_name() + "\" skipped");
                unknown_type_report::note(t->get_name());
                continue;
            }
            o->read_from_xml(*t, application, collection);
            add_eo_object(o.release());
        }
    }

    // These steps need the whole design: the floor needs the walls, the extensions need the
    // objects and the extension table, and the check needs walls, objects and remarks. The reading
    // flag is still set, so a change of the floor here does not reset the lights read from the
    // file.
    recalc_floor();
    evaluate_color_extensions();
    check_references();
}

void object_space::read_objects(const xml::tag& element, const version& application,
                                const version& collection)
{
    // One reader serves both sections, and finish is called once, after the last object of both
    // and before the rejected ones are destroyed.
    object_reader reader(application, collection);
    const xml::tag* walls = element.get_subtag("mb_walls");
    const xml::tag* objects = element.get_subtag("mb_objects");
    // The tables of the objects read grow once, to the top-level count at least.
    const std::size_t count =
        (walls ? walls->get_subtags().size() : 0) + (objects ? objects->get_subtags().size() : 0);
    reader.reserve(count);
    m_owned.reserve(m_owned.size() + count);
    // Objects that cannot join the design stay alive until the reader is done with them.
    std::vector<std::unique_ptr<object>> rejected;
    auto take = [&](const xml::tag& t, bool wall_expected) {
        std::unique_ptr<object> o = reader.read_object(t);
        if (!o) {
            return;
        }
        if (!o->is_physical_object() || !o->allow_save_to_xml()) {
            log_skipped(t.get_name() + " " + o->get_id() + " is not part of a design; skipped");
            rejected.push_back(std::move(o));
            return;
        }
        // A wall belongs to the room alone: held by another object it would
        // be a room wall and a child at once, deleted twice when cleared.
        const object* holder = nullptr;
        // Unlike the other checks in take, this one throws and ends the whole read. The unique_ptr
        // still holds o at this point and frees it on the way out.
        if (const wall* held = find_held_wall(*o, holder)) {
            throw EXML(xml_read_source::current() + ": wall " + held->get_id() + " is held by " +
                       holder->class_id() + " " + holder->get_id() + "; only the room holds walls");
        }
        // The two sides differ when the section and the class disagree. A wall listed under
        // mb_objects gives false against true: it is logged and added like the others, and the
        // next save writes it as a wall, not under mb_objects.
        if (wall_expected != (dynamic_cast<wall*>(o.get()) != nullptr)) {
            log_skipped(t.get_name() + " " + o->get_id() + (wall_expected ? " is not a wall" : " is a wall") +
                        "; taken all the same");
        }
        add_object(o.release());
    };
    if (walls) {
        for (const xml::tag* t : walls->get_subtags()) {
            take(*t, true);
        }
    }
    if (objects) {
        for (const xml::tag* t : objects->get_subtags()) {
            take(*t, false);
        }
    }
    reader.finish();
}

void object_space::check_references() const
{
    // This method reports and changes nothing: a wall id or a remark link that leads nowhere stays
    // in the design. validate_remarks is the method that cuts such links of remarks.
    for (const wall* w : walls_in_order()) {
        // The braces copy both ids into a temporary list that lives as long as the loop, so the
        // reference stays valid. An empty id names no neighbour and is not reported here.
        for (const std::string& id : {w->get_prev_wall_id(), w->get_next_wall_id()}) {
            if (!id.empty() && !get_wall(id)) {
                log_skipped("wall " + w->get_id() + " names the wall " + id +
                            ", which the design does not hold");
            }
        }
    }
    // A design without walls is not reported as open; the test is for rooms that have some.
    if (!m_walls.empty() && !is_closed()) {
        log_skipped("the walls do not close the room");
    }
    for (const remark& r : m_remarks) {
        const std::string& id = r.get_linked_object_id();
        if (!id.empty() && !find_object(id) && !get_wall(id)) {
            log_skipped("remark \"" + r.get_label() + "\" is linked to " + id +
                        ", which the design does not hold");
        }
    }
}

} // namespace zel
