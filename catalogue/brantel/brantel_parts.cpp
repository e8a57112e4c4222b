// The Brantel top plate, shelf and divider.
#include "catalogue/brantel/brantel_parts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_module.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zel {

namespace brantel_parts {

std::string text(const object& o, const char* key)
{
    // An object without a repository shows the key in place of the translated text.
    translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : std::string(key);
}

// The object's rotation in the room in whole degrees, rounded half up.
int whole_rotation(const object& o)
{
    // Whole degrees keep small floating-point differences from making two equal directions look
    // different in the element queries.
    return static_cast<int>(std::floor(mod_angle(get_global_rotation(o)) + 0.5));
}

} // namespace brantel_parts

// ---- brantel_top ----

brantel_top::brantel_top(translation_repository* repository) : interior_object(repository)
{
    m_plate.set_name("brantel_top");
    set_id("brantel_top");
    // The plate looks its policy up by name, so it has one before it is placed. The default colour
    // comes from that policy and is skipped if either is missing.
    set_interior_info(find_interior_info("brantel"));
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
    // A new plate starts with a refit pending, so the first calc_env_dependencies fits it to the
    // elements below.
    m_needs_refit = true;
}

// The subscription follows the plate from space to space. Without it, on_message would hear
// nothing of elements coming or going and the plate would keep an outdated length. Either space
// may be null, when the plate enters its first space or leaves its last.
void brantel_top::on_set_object_space(object_space* old_space, object_space* new_space)
{
    interior_object::on_set_object_space(old_space, new_space);
    if (old_space) {
        old_space->get_messenger()->unregister_object(this, MSG_CHANNEL_ADD_REMOVE_OBJECT);
    }
    if (new_space) {
        new_space->get_messenger()->register_object(this, MSG_CHANNEL_ADD_REMOVE_OBJECT);
    }
}

void brantel_top::on_set_color(const refcount_ptr<object_color>& old_color,
                               const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_plate, new_color, true);
}

void brantel_top::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // Passes the colour on to the plate's primitive after the read; the plate's own colour stays
    // the same.
    on_set_color(get_color(), get_color());
}

object* brantel_top::do_clone() const
{
    return new brantel_top(*this);
}

void brantel_top::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_plate, CATEGORY_ALL_VIEWS, flags);
}

void brantel_top::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_plate.set_size(vector3<double>(get_size()));
    set_need_prim_update();
}

// The Brantel line is set after the base has read its values, so it holds whatever line the file
// names.
void brantel_top::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    keep_brantel_line(*this, element);
}

std::string brantel_top::class_id() const
{
    return qrv_brantel_top;
}

// Only notes that a refit is due. The work waits for calc_env_dependencies, so many messages in a
// row lead to a single refit.
void brantel_top::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel != MSG_CHANNEL_ADD_REMOVE_OBJECT || !message) {
        return;
    }
    // An object leaving may be half destroyed: it is not looked at.
    if (message->get_msg_id() == MSG_ID_OBJECT_REMOVE) {
        m_needs_refit = true;
        return;
    }
    const object* sender = message->get_sender();
    // Parts inside an element count too, not only elements: a front added to one can change the
    // depth that refit gives the plate.
    if (dynamic_cast<const brantel_element_base*>(sender) || find_brantel_element(sender)) {
        m_needs_refit = true;
    }
}

std::string brantel_top::get_display_name() const
{
    return brantel_parts::text(*this, "ODN_TOP_PLATE");
}

// A null reference or some other object gives false.
bool brantel_top::is_valid_placement_reference(object* reference)
{
    return dynamic_cast<brantel_element_base*>(reference) != nullptr;
}

drag_handler* brantel_top::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

// The flag is lowered after the refit, so a request raised by the refit's own changes is dropped
// and does not start another one.
void brantel_top::calc_env_dependencies()
{
    if (m_needs_refit) {
        refit();
        m_needs_refit = false;
    }
}

// A plate drawn towards the left arrives with a negative length. It is turned into a positive size
// with a matching position before the base places it.
object* brantel_top::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    extra_primitives.clear();
    return sized_object::place(p, s);
}

// Puts the start at the nearer end of the element's top, at its back edge. On an element 8000
// wide, x 4000 goes to 0 and x 4001 to 8000. If the reference is not a Brantel element, the
// position is left untouched.
bool brantel_top::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* element = dynamic_cast<const brantel_element_base*>(reference);
    if (!element) {
        return false;
    }
    position.x = position.x <= element->get_width() / 2 ? 0 : element->get_width();
    position.y = element->get_height();
    position.z = 0;
    return true;
}

// Works in two phases. Before the start is fixed it offers half an element as a preview;
// afterwards it stretches the plate over the row of elements reached. False means that the size
// does not suit the row, though size is still filled in.
bool brantel_top::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    size.y = get_height();
    auto* element = dynamic_cast<brantel_element_base*>(reference);
    if (!element) {
        // Without an element below there is nothing to measure, so a fixed size of 3000 by 3000 is
        // used.
        size = vector3<int>(3000, get_height(), 3000);
        return false;
    }
    size.z = element->get_depth();
    bool result = true;
    const vector3<int> p = placed ? placed->get_position() : get_position();
    if (get_placement_step() == 0) {
        const int half = element->get_width() / 2;
        // The preview points into the element from the end chosen by adapt_placing_position. At a
        // width of 8000, a start at 0 gives 4000 and a start at 8000 gives -4000.
        size.x = half >= p.x ? half : -half;
        return true;
    }
    element_level_query query;
    // Both ends are converted to room coordinates, since the row may span several elements with
    // frames of their own.
    query.from = element->local_to_world(p);
    query.to = element->local_to_world(p + size);
    query.rotation = brantel_parts::whole_rotation(*element);
    query.partial = true;
    query.above = true;
    query.below = false;
    const std::vector<brantel_element_base*> found =
        find_elements_at_element_top(element->get_object_space(), element, query);
    if (found.empty()) {
        return false;
    }
    // The length is drawn out to the far edge of the outermost element in the direction of the
    // pull. Starting at 0 over two elements of 8000, it becomes 16000. Starting at 8000 and
    // pulling left over the element and one neighbour, it becomes -16000.
    if (size.x > 0) {
        const brantel_element_base* last = found.back();
        size.x = transform_coords(last->get_size(), last, element).x - p.x;
    } else {
        const brantel_element_base* first = found.front();
        size.x = transform_coords(vector3<int>(0, 0, 0), first, element).x - p.x;
    }
    // Neighbours must be equally deep and stand edge to edge: the origin of the next one, seen
    // from the current one, has to lie exactly at the current one's width. A gap or step makes the
    // result false but leaves the length as it is.
    for (std::size_t i = 0; i + 1 < found.size(); ++i) {
        const brantel_element_base* a = found[i];
        const brantel_element_base* b = found[i + 1];
        if (a->get_depth() != b->get_depth() ||
            transform_coords(vector3<int>(0, 0, 0), b, a).x != a->get_width()) {
            result = false;
            break;
        }
    }
    const interior_info* policy = get_interior_info();
    // The value of get_top_inset serves as the longest permitted length, 27800 without a policy.
    const int longest = policy ? policy->get_top_inset() : 27800;
    if (std::abs(size.x) > longest) {
        // The sign is kept because it holds the direction of the pull: with a limit of 27800,
        // -30000 becomes -27800.
        size.x = size.x < 0 ? -longest : longest;
        result = false;
    }
    return result;
}

std::string brantel_top::get_qtx_article_code() const
{
    return std::string();
}

// Uses the same query settings as the placing, but measures from the plate's own corners, so it
// finds what lies under the plate as it is now.
std::vector<brantel_element_base*> brantel_top::find_elements_below() const
{
    element_level_query query;
    query.from = local_to_world(vector3<int>(0, 0, 0));
    query.to = local_to_world(get_size());
    query.rotation = brantel_parts::whole_rotation(*this);
    query.partial = true;
    query.above = true;
    query.below = false;
    return find_elements_at_top_plate(get_object_space(), this, query);
}

// Fits the plate to the elements now below it, in position, length and depth. The height stays
// unchanged. A plate with no element left under it marks itself for deletion.
void brantel_top::refit()
{
    const std::vector<brantel_element_base*> elements = find_elements_below();
    if (elements.empty()) {
        mark_for_delete(true);
        return;
    }
    const brantel_element_base* first = elements.front();
    const brantel_element_base* last = elements.back();
    // The first element of the row becomes the linked one, so the link moves on when that element
    // goes.
    set_linked_element(first);
    int depth = 0;
    for (const brantel_element_base* e : elements) {
        // The deepest element decides, fronts included, whereas the placing takes the bare depth
        // of a single element.
        depth = std::max(depth, e->get_depth_with_fronts());
    }
    // The top starts where the first element does along the elements' width,
    // whichever way the row turns in the room.
    vector3<int> in_first = transform_coords(vector3<int>(0, 0, 0), this, first);
    in_first.x = 0;
    // The start was worked out in the first element's frame, but set_position expects the frame of
    // the plate's parent, so it is converted back.
    const vector3<int> position = transform_coords(in_first, first, get_frame_parent());
    vector3<int> size = get_size();
    // The right end of the last element seen from the first: two adjoining elements of 8000 give
    // 16000.
    size.x = transform_coords(last->get_size(), last, first).x;
    size.z = depth;
    // Position and size are set only when they differ, so a refit that finds nothing new causes no
    // change.
    if (position != get_position()) {
        set_position(position);
    }
    if (size != get_size()) {
        set_size(size);
    }
}

// The link is kept as an id and not as a pointer, so it cannot dangle when the element is
// destroyed. A null element clears it.
void brantel_top::set_linked_element(const brantel_element_base* element)
{
    m_linked_element_id = element ? element->get_id() : std::string();
}

// Searches the space anew on each call. The result is null if the plate is marked for deletion, is
// in no space or has no link, or if the id no longer leads to a Brantel element.
brantel_element_base* brantel_top::get_linked_element() const
{
    object_space* space = get_object_space();
    if (is_marked_for_delete() || !space || m_linked_element_id.empty()) {
        return nullptr;
    }
    return dynamic_cast<brantel_element_base*>(space->find_object(m_linked_element_id));
}

// ---- brantel_shelf ----

brantel_shelf::brantel_shelf(translation_repository* repository) : shelf(repository)
{
    set_id("Brantel Shelf");
}

object* brantel_shelf::do_clone() const
{
    return new brantel_shelf(*this);
}

void brantel_shelf::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    shelf::do_read_from_xml(element, application, collection);
    keep_brantel_line(*this, element);
}

std::string brantel_shelf::class_id() const
{
    return qrv_brantel_shelf;
}

std::string brantel_shelf::get_display_name() const
{
    return brantel_parts::text(*this, "ODN_SHELF");
}

// A shelf that already has a parent can be placed only there, not moved over to another module.
bool brantel_shelf::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    if (get_parent() && reference != get_parent()) {
        return false;
    }
    auto* m = dynamic_cast<brantel_module*>(reference);
    if (!m) {
        return false;
    }
    const bool result = shelf::adapt_placing_position(placed, position, reference);
    // The base's position is capped last, so its snapping cannot lift the shelf above the module's
    // limit.
    position.y = std::min(position.y, m->get_max_height(m->get_height()));
    return result;
}

std::string brantel_shelf::get_qtx_article_code() const
{
    return std::string();
}

// ---- brantel_divider ----

brantel_divider::brantel_divider(translation_repository* repository) : module_internal_side(repository)
{
    set_layer_index(get_layer(layer_interiors));
    set_id("brantel_divider");
}

// Leaves the position as it is and reports success, so no correction by the internal side takes
// place.
bool brantel_divider::adapt_position(vector3<int>&, int)
{
    return true;
}

void brantel_divider::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    // The internal side's body lies where the board does: both take the colour.
    module_internal_side::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_board, new_color, true);
}

void brantel_divider::on_xml_read(const version& application, const version& collection)
{
    module_internal_side::on_xml_read(application, collection);
    // Hands the read colour to the board as well, through the divider's own on_set_color.
    on_set_color(get_color(), get_color());
}

object* brantel_divider::do_clone() const
{
    return new brantel_divider(*this);
}

void brantel_divider::do_publish(unsigned flags)
{
    module_internal_side::do_publish(flags);
    add_primitive(&m_board, CATEGORY_ALL_VIEWS, flags);
}

void brantel_divider::recalc_primitives()
{
    module_internal_side::recalc_primitives();
    // The board has the divider's full size and must follow each change of it, or it would no
    // longer cover the internal side's body.
    m_board.set_size(vector3<double>(get_size()));
    set_need_prim_update();
}

void brantel_divider::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    module_internal_side::do_read_from_xml(element, application, collection);
    keep_brantel_line(*this, element);
}

std::string brantel_divider::class_id() const
{
    return qrv_brantel_divider;
}

std::string brantel_divider::get_display_name() const
{
    return brantel_parts::text(*this, "ODN_SEPARATION");
}

// Accepts the given size unchanged, as adapt_position does with the position.
bool brantel_divider::adapt_size(vector3<int>&)
{
    return true;
}

object* brantel_divider::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    // Goes straight to interior_object and passes over the place of module_internal_side, after a
    // negative size has been turned round.
    return interior_object::place(p, s);
}

// A new divider goes to the middle of the module, wherever the pointer is. In a module 7560 wide
// with a side thickness of 220, x becomes 3780 - 110 = 3670.
bool brantel_divider::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<brantel_module*>(reference);
    if (!m) {
        return false;
    }
    const auto [front, back] = m->get_depth_under_slope(position.y);
    (void)front;
    const interior_info* policy = m->get_interior_info();
    const int t = policy ? policy->get_side_thickness() : 220;
    position.x = to_mm(m->get_width() / 2 - t / 2);
    // The divider starts one board thickness up, because the module's height includes the
    // element's bottom board.
    position.y = policy ? policy->get_default_thickness(placed, m) : 220;
    position.z = to_mm(static_cast<int>(back));
    return true;
}

bool brantel_divider::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    // This size stays in place when the reference is not a Brantel module.
    size = vector3<int>(220, 4500, 3000);
    auto* m = dynamic_cast<brantel_module*>(reference);
    if (!m) {
        return false;
    }
    const auto [front, back] = m->get_depth_under_slope(0);
    const interior_info* policy = m->get_interior_info();
    const int t = policy ? policy->get_side_thickness() : 220;
    const int board = policy ? policy->get_default_thickness(placed, m) : 220;
    // The height leaves out the bottom and the top board: 8000 with boards of 220 gives 7560,
    // which matches the start set in adapt_placing_position. The depth follows the module, so in a
    // flap element the divider is 800 shallower.
    size = vector3<int>(t, m->get_height() - 2 * board, to_mm(static_cast<int>(front - back)));
    return true;
}

std::string brantel_divider::get_qtx_article_code() const
{
    return std::string();
}

// Gives the same level that adapt_placing_position uses for y. Without a Brantel module the
// divider's own policy is asked, and without a policy its present y is returned.
int brantel_divider::get_bottom_level(const object* module) const
{
    const auto* m = dynamic_cast<const brantel_module*>(module);
    const interior_info* policy = m ? m->get_interior_info() : get_interior_info();
    return policy ? policy->get_default_thickness(this, module) : get_position().y;
}

} // namespace zel
