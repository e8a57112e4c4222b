// The grooves holder and its grooves.
#include "catalogue/turning_doors/grooves_holder.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

std::string translated(const object& o, const char* key)
{
    // Without a repository the key itself serves as the text, so a name is still shown.
    const translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : std::string(key);
}

std::string with_line_name(const interior_object& o, const char* key)
{
    const std::string line = o.get_interior_info_name();
    // The line's name goes in front with a space; when it is empty, the space is left out too.
    return line.empty() ? translated(o, key) : line + " " + translated(o, key);
}

} // namespace

// ---- grooves_holder ----

grooves_holder::grooves_holder(translation_repository* repository) : interior_object(repository)
{
    set_id("grooves_holder");
    set_size(vector3<int>(5000, 2560, 4000));
}

grooves_holder::grooves_holder(const grooves_holder& other) = default;

void grooves_holder::on_set_parent(object* old_parent, object* new_parent)
{
    interior_object::on_set_parent(old_parent, new_parent);
    // On removal from a parent the holder and its grooves keep their last layer. With a new one
    // the grooves are updated as well, since their own on_set_parent does not run when only the
    // holder moves.
    if (new_parent) {
        set_layer_index(new_parent->get_layer_index());
        for (groove_object* groove : grooves()) {
            groove->set_layer_index(get_layer_index());
        }
    }
}

object* grooves_holder::do_clone() const
{
    return new grooves_holder(*this);
}

bool grooves_holder::accept(visitor& v, bool go_up)
{
    return accept_as<grooves_holder, interior_object>(*this, v, go_up);
}

std::string grooves_holder::class_id() const
{
    return qrv_grooves_holder;
}

// The holder draws nothing itself; its grooves publish their own boxes.
void grooves_holder::recalc_primitives() {}

std::string grooves_holder::get_display_name() const
{
    return with_line_name(*this, "ODN_DOOR_GROOVES");
}

bool grooves_holder::accept_object(object* o)
{
    return dynamic_cast<groove_object*>(o) != nullptr;
}

drag_handler* grooves_holder::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

void grooves_holder::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    // Both branches end in a layout, as set_groove_count does one itself. Narrowing from 5000 to
    // 3000 lowers the maximum from 5 to 2, and the surplus grooves are deleted.
    if (count_grooves() > get_max_grooves()) {
        set_groove_count(get_max_grooves());
    } else {
        layout_grooves();
    }
}

object* grooves_holder::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = sized_object::place(position, size);
    if (get_parent()) {
        set_layer_index(get_parent()->get_layer_index());
    }
    // Only an empty holder is filled, so placing it again keeps a count chosen earlier. This comes
    // after the base placing because the default depends on the width.
    if (count_grooves() == 0) {
        set_groove_count(get_default_groove_count());
    }
    return placed;
}

bool grooves_holder::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (!dynamic_cast<sized_object*>(reference)) {
        return false;
    }
    // The holder lies at the origin of the front it is placed on; any reference that is not a
    // sized object is refused.
    position = vector3<int>(0, 0, 0);
    return true;
}

bool grooves_holder::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // These two values reach the caller even when the answer is false; with a sized reference all
    // three axes are replaced.
    size.x = 4000;
    size.y = 2500;
    const auto* front = dynamic_cast<const sized_object*>(reference);
    if (!front) {
        return false;
    }
    size = front->get_size();
    return true;
}

std::vector<groove_object*> grooves_holder::grooves() const
{
    std::vector<groove_object*> found;
    for (object* child : get_child_objects()) {
        if (auto* groove = dynamic_cast<groove_object*>(child)) {
            found.push_back(groove);
        }
    }
    return found;
}

int grooves_holder::count_grooves() const
{
    return static_cast<int>(grooves().size());
}

int grooves_holder::get_max_grooves() const
{
    // The division drops the remainder: width 5000 gives 4200 / 840 = 5. Below 800 the result
    // could turn negative, so it is held at 0.
    return std::max(0, (get_width() - 800) / 840);
}

int grooves_holder::get_default_groove_count() const
{
    int width = get_width();
    const auto* door = dynamic_cast<const turning_door*>(get_parent());
    const interior_info* info = get_interior_info();
    if (door && door->get_parent() && info) {
        // A door that stands in a parent is counted by its reference width less a side's
        // thickness, not by the holder's width.
        width = door->get_reference_size().x - info->get_side_thickness();
    }
    // Width 5000 gives 5 - 1 = 4 grooves. A width under 900 gives -1, which set_groove_count
    // raises to 0.
    return width / 900 - 1;
}

void grooves_holder::set_groove_count(int count)
{
    // Any count may be passed: it is first brought into 0 to the maximum. At most one of the two
    // loops below then runs, depending on the sign of the difference.
    count = std::min(std::max(count, 0), get_max_grooves());
    std::vector<groove_object*> present = grooves();
    const int difference = count - static_cast<int>(present.size());
    for (int i = 0; i < difference; ++i) {
        auto* groove = new groove_object(get_repository());
        groove->set_layer_index(get_layer_index());
        // A refused groove has no owner, so it is deleted here.
        if (!add_object(groove)) {
            delete groove;
        }
    }
    for (int i = 0; i < -difference; ++i) {
        // Grooves go from the front of the list. The pointers in present are stale after this,
        // which is why layout_grooves collects the list anew.
        delete_child(present[static_cast<std::size_t>(i)]);
    }
    layout_grooves();
}

void grooves_holder::layout_grooves()
{
    const std::vector<groove_object*> list = grooves();
    // n grooves divide the width into n + 1 equal steps, so an empty list does not divide by zero.
    // The step stays a double to keep rounding from adding up.
    const double spacing = static_cast<double>(get_width()) / static_cast<double>(list.size() + 1);
    const vector3<int> size = get_size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int groove_width = list[i]->get_width();
        // The groove is centred on its step: width 5000 with four grooves 40 wide gives x 980,
        // 1980, 2980 and 3980.
        const int x = static_cast<int>(std::trunc(static_cast<double>(i + 1) * spacing - groove_width / 2));
        // Height and depth come from the holder, so each layout also fits the grooves to a resized
        // front.
        list[i]->place(vector3<int>(x, 0, 0), vector3<int>(groove_width, size.y, size.z));
    }
}

// ---- groove_object ----

groove_object::groove_object(translation_repository* repository) : interior_object(repository)
{
    set_id("groove_object");
    m_box.set_brush(graphics::brush(graphics::color(168, 168, 168, 128)));
    m_box.set_hide_when_ghosted(true);
    set_size(vector3<int>(40, 2000, 15));
    recalc_primitives();
}

groove_object::groove_object(const groove_object& other) = default;

void groove_object::on_set_parent(object* old_parent, object* new_parent)
{
    interior_object::on_set_parent(old_parent, new_parent);
    if (new_parent) {
        set_layer_index(new_parent->get_layer_index());
    }
}

object* groove_object::do_clone() const
{
    return new groove_object(*this);
}

bool groove_object::accept(visitor& v, bool go_up)
{
    return accept_as<groove_object, interior_object>(*this, v, go_up);
}

std::string groove_object::class_id() const
{
    return qrv_groove_object;
}

void groove_object::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_box, CATEGORY_ALL_VIEWS, flags);
}

void groove_object::recalc_primitives()
{
    const vector3<int> size = get_size();
    m_box.set_size(vector3<double>(size.x, size.y, 10));
    // The box is 10 thick whatever the groove's depth and starts at that depth: in a holder 180
    // deep it fills z 180 to 190, on the front face.
    m_box.set_position(vector3<double>(0, 0, size.z));
    interior_object::recalc_primitives();
}

std::string groove_object::get_display_name() const
{
    return with_line_name(*this, "ODN_DOOR_GROOVE");
}

bool groove_object::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* holder = dynamic_cast<const grooves_holder*>(reference);
    if (!holder) {
        return false;
    }
    // 20 is half the width of 40 set in adapt_placing_size, so the groove is centred on the
    // holder's right edge.
    position = vector3<int>(holder->get_width() - 20, 0, holder->get_depth());
    return true;
}

bool groove_object::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // Fallback width and height, set even when the reference is not a holder and the answer is
    // false.
    size.x = 40;
    size.y = 1000;
    const auto* holder = dynamic_cast<const grooves_holder*>(reference);
    if (!holder) {
        return false;
    }
    size.y = holder->get_height();
    size.z = 10;
    return true;
}

std::vector<grooves_holder*> find_grooves_holders(const object* o)
{
    std::vector<grooves_holder*> found;
    if (!o) {
        return found;
    }
    // Searches the whole tree below o, but does not test o itself; a null o gives an empty list.
    for (object* child : o->get_child_objects()) {
        if (auto* holder = dynamic_cast<grooves_holder*>(child)) {
            found.push_back(holder);
        }
        std::vector<grooves_holder*> below = find_grooves_holders(child);
        // Deeper finds go to the front of the list: a holder A with a holder B inside it comes out
        // as B, A.
        found.insert(found.begin(), below.begin(), below.end());
    }
    return found;
}

} // namespace zel
