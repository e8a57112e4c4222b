// The double filling: a front and a back filling of one door, held by id,
// laid out over the whole filling with the back one turned to the far face.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/debug.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"

#include <algorithm>
#include <cmath>

namespace doors_double_filling {

// A part turned to the far face (the back filling after a layout).
bool is_turned(const zel::object* o)
{
    // Accepts 180 and -180 alike, with a small tolerance because the angle is a floating point
    // value. Other multiples, such as 540, do not count as turned.
    return std::fabs(std::fabs(o->get_rotation()) - 180.0) < 1e-6;
}

} // namespace doors_double_filling

namespace zel::doors {

double_filling::double_filling(translation_repository* repository) : filling(repository) {}

double_filling::double_filling(const double_filling& other) : filling(other)
{
    // The copied children stand in the source's child order; the source's ids
    // tell which of them is the front and which the back (D-81).
    const std::vector<object*>& copies = get_child_objects();
    // Copies and sources are matched by index, so both child lists must keep the same order. The
    // loop stops at the shorter list, and an id whose part was not copied stays empty.
    const std::vector<object*>& sources = other.get_child_objects();
    for (std::size_t i = 0; i < sources.size() && i < copies.size(); ++i) {
        if (!dynamic_cast<filling*>(copies[i])) {
            continue;
        }
        if (sources[i]->get_id() == other.m_front_filling_id) {
            m_front_filling_id = copies[i]->get_id();
        } else if (sources[i]->get_id() == other.m_back_filling_id) {
            m_back_filling_id = copies[i]->get_id();
        }
    }
}

double_filling::~double_filling() = default;

object* double_filling::do_clone() const
{
    return new double_filling(*this);
}

void double_filling::do_read_from_xml(const xml::tag& element, const version& application,
                                      const version& collection)
{
    filling::do_read_from_xml(element, application, collection);
    // The ids are just stored here. Whether they name fillings among the children is checked in
    // on_xml_read.
    m_front_filling_id = read_text_value(element, "front_filling_id", "");
    m_back_filling_id = read_text_value(element, "back_filling_id", "");
}

void double_filling::on_xml_read(const version& application, const version& collection)
{
    filling::on_xml_read(application, collection);
    // An id that names none of the fillings read: the part is a filling no id
    // names, the turned one for the back.
    for (bool back : {false, true}) {
        // The front is settled first and the back second. Since the ids are references to the
        // members, the back's pass sees the front id as already repaired and cannot take the same
        // filling.
        std::string& id = back ? m_back_filling_id : m_front_filling_id;
        if (dynamic_cast<filling*>(get_child_object(id))) {
            continue;
        }
        const std::string& other_id = back ? m_front_filling_id : m_back_filling_id;
        filling* unnamed = nullptr;
        for (object* child : get_child_objects()) {
            auto* part = dynamic_cast<filling*>(child);
            // The first filling the other id does not name is a provisional choice; a later one
            // whose turn fits the wanted side replaces it. With both ids empty and the children A
            // (turned) and B (not turned), the front pass takes A, then switches to B, and the
            // back pass is left with A.
            if (part && part->get_id() != other_id &&
                (!unnamed || doors_double_filling::is_turned(part) == back)) {
                unnamed = part;
            }
        }
        // Two empty ids in a double filling without parts are a normal state and are not logged. A
        // message appears when a part was taken or when a stored id led nowhere.
        if (unnamed || !id.empty()) {
            log_error(
                xml_read_source::current() + ": double filling " + get_id() + ", key " +
                (back ? "back_filling_id" : "front_filling_id") + ": \"" + id +
                "\" names no filling of it; " +
                (unnamed ? "the filling " + unnamed->get_id() + " is taken" : std::string("none is taken")));
        }
        id = unnamed ? unnamed->get_id() : std::string();
    }
    // Dividers look for their partners last, when both ids are settled: find_linked_div_profile
    // reaches the front and back through those ids.
    for (double_filling_linked_div_profile* divider :
         find_descendants<double_filling_linked_div_profile>(this)) {
        divider->find_linked();
    }
}

void double_filling::do_write_to_xml(xml::tag& element) const
{
    filling::do_write_to_xml(element);
    add_value(element, "front_filling_id", m_front_filling_id);
    add_value(element, "back_filling_id", m_back_filling_id);
}

bool double_filling::accept(visitor& v, bool go_up)
{
    return visit_as<double_filling>(*this, v) || (go_up && filling::accept(v, go_up));
}

std::string double_filling::class_id() const
{
    return qrv_double_filling;
}

std::string double_filling::get_display_name() const
{
    return "_double_filling";
}

bool double_filling::adapt_size(vector3<int>&)
{
    // Leaves the size as asked, unlike the base, which forces a single filling's depth; the total
    // depth here has to hold two parts.
    return true;
}

void double_filling::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    filling::on_set_size(old_size, new_size);
    update_layout();
}

void double_filling::update_layout()
{
    const vector3<int> size = get_size();
    const slope left = get_slope(0);
    const slope right = get_slope(1);
    if (filling* back = get_filling(true)) {
        const int depth = back->get_depth();
        back->set_shape(size, left, right);
        back->set_rotation(180.0);
        // The half turn swaps the part's ends, so its origin goes to the right border and one
        // depth forward. With width 1000 and depth 80 the origin is at (1000, 0, 80), and the part
        // covers x 0 to 1000 and z 0 to 80.
        back->set_position(vector3<int>(size.x, 0, depth));
        back->update_layout();
    }
    if (filling* front = get_filling(false)) {
        const int depth = front->get_depth();
        front->set_size(size);
        // The front part ends flush with the near face: a total depth of 180 and a part depth of
        // 80 put it at z 100.
        front->set_position(vector3<int>(0, 0, size.z - depth));
        front->set_shape(size, left, right);
        front->update_layout();
    }
}

filling* double_filling::get_filling(bool back) const
{
    const std::string& id = back ? m_back_filling_id : m_front_filling_id;
    // Null means that the side is empty or that its id names no filling, so callers must test the
    // result.
    return id.empty() ? nullptr : dynamic_cast<filling*>(get_child_object(id));
}

void double_filling::set_filling(bool back, filling* f)
{
    // Double fillings do not nest. A refused part is not added and the present one stays. A null f
    // passes this test and clears the side.
    if (dynamic_cast<double_filling*>(f)) {
        return;
    }
    std::string& id = back ? m_back_filling_id : m_front_filling_id;
    object* old = id.empty() ? nullptr : get_child_object(id);
    // The old part is deleted while the id still names it; setting the part already in place must
    // not delete it.
    if (old && old != f) {
        filling::delete_child(old);
    }
    id.clear();
    if (f) {
        add_child_object(f);
        id = f->get_id();
    }
    update_layout();
}

div_profile* double_filling::find_linked_div_profile(const div_profile* divider) const
{
    const auto* own = divider ? dynamic_cast<const segmented_filling*>(divider->get_parent()) : nullptr;
    const filling* front = get_filling(false);
    const filling* back = get_filling(true);
    // The divider must sit directly in the front or the back part; one from elsewhere has no
    // partner here.
    if (!own || (own != front && own != back)) {
        return nullptr;
    }
    const auto* other = dynamic_cast<const segmented_filling*>(own == front ? back : front);
    // Partners exist just while both parts are segmented with the same number of dividers.
    if (!other || other->get_div_profile_count() != own->get_div_profile_count()) {
        return nullptr;
    }
    for (unsigned i = 0; i < other->get_div_profile_count(); ++i) {
        div_profile* candidate = other->get_div_profile(i);
        // Heights can be compared without conversion because both parts stand at y 0 and the half
        // turn leaves y alone. The match is exact: 900 pairs with 900, not with 901.
        if (candidate && candidate->get_position().y == divider->get_position().y) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace zel::doors
