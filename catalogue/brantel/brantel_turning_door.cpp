// The Brantel turning door: its place and size in a Brantel element's module.
#include "catalogue/brantel/brantel_turning_door.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_module.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "modelbase/translation_repository.h"

#include <algorithm>

namespace zel {

namespace brantel_turning_doors {

// The module the reference is, when it stands in a Brantel element.
const brantel_module* module_in_element(const object* reference)
{
    // A null reference fails the first cast and gives null too. A non-null result guarantees that
    // the module's parent is a Brantel element, which adapt_placing_size relies on for its static
    // cast.
    const auto* m = dynamic_cast<const brantel_module*>(reference);
    return m && dynamic_cast<const brantel_element_base*>(m->get_parent()) ? m : nullptr;
}

// The side thickness of the module's line; a module without a line counts as having boards of 220
// (22 mm).
int board_of(const brantel_module& m)
{
    const interior_info* policy = m.get_interior_info();
    return policy ? policy->get_side_thickness() : 220;
}

} // namespace brantel_turning_doors

brantel_turning_door::brantel_turning_door(translation_repository* repository) : turning_door(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_id("brantel_turning_door");
    set_has_alu_frame(false);
    // Made on the Brantel line like the other Brantel parts, so the door is
    // named as a Brantel door while it is still being placed.
    set_interior_info(find_interior_info("brantel"));
}

object* brantel_turning_door::do_clone() const
{
    return new brantel_turning_door(*this);
}

void brantel_turning_door::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    turning_door::do_read_from_xml(element, application, collection);
    // Runs after the base has read its values; before it, the line named in the file would have
    // the last word.
    keep_brantel_line(*this, element);
}

std::string brantel_turning_door::class_id() const
{
    return qrv_brantel_turning_door;
}

std::string brantel_turning_door::get_extra_text() const
{
    std::string extra = turning_door::get_extra_text();
    // Without a repository the message id itself is appended, so an error still shows in the text.
    if (get_error_state() != 0) {
        translation_repository* repository = get_repository();
        const std::string id = get_error_msg_id();
        extra += " / " + (repository ? repository->get_string(id) : id);
    }
    return extra;
}

bool brantel_turning_door::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const brantel_module* m = brantel_turning_doors::module_in_element(reference);
    if (!m) {
        return false;
    }
    const bool result = turning_door::adapt_placing_position(placed, position, reference);
    const int t = brantel_turning_doors::board_of(*m);
    // Replaces the base's x and y and keeps its z: boards of 220 give x = -110 and y = 110.
    position.x = -t / 2;
    position.y = t / 2;
    return result;
}

bool brantel_turning_door::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // Set before the module is checked, so that a refused reference still leaves a usable door
    // size.
    size = vector3<int>(3000, 5000, 180);
    const brantel_module* m = brantel_turning_doors::module_in_element(reference);
    if (!m) {
        return false;
    }
    bool result = true;
    const auto* element = static_cast<const brantel_element_base*>(m->get_parent());
    const interior_info* policy = m->get_interior_info();
    const turning_door_info* tdi = policy ? policy->get_turning_door_info(this) : nullptr;
    const int t = brantel_turning_doors::board_of(*m);
    const int avail = element->get_height() - t;
    // The door with both vertical overlaps is never lower than the placing width: with width 4000
    // and overlap 50 the shortest is 3900, so 3780 available gives a 3900 door and a refusal.
    // Without door data the available height is taken as it is.
    const int shortest = tdi ? tdi->get_placing_width() - 2 * tdi->get_vertical_overlap() : avail;
    size.y = std::max(avail, shortest);
    if (size.y > avail) {
        result = false;
    }
    // Half a board over each side: a module of 5560 with boards of 220 gives 5780, from -110 to
    // 5670.
    size.x = m->get_width() + t;
    set_double_door(m->get_width() >= 5560);
    if (tdi) {
        // The width of one leaf with its overlaps. It asks is_double_door, so the leaf count must
        // be set before.
        const int a = is_double_door() ? tdi->get_side_overlap() + size.x / 2 + tdi->get_side_inset()
                                       : 2 * tdi->get_side_overlap() + size.x;
        const int b = 2 * tdi->get_vertical_overlap() + size.y;
        if (a > b) {
            result = false;
        }
        size.z = tdi->get_thickness(m->get_color());
    }
    return result;
}

std::string brantel_turning_door::get_qtx_article_code() const
{
    return std::string();
}

} // namespace zel
