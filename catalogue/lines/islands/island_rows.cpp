// The islands' rows and part helpers shared by the Velmo and Dalent islands.
#include "catalogue/lines/islands/island_rows.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/module.h"
#include "modelbase/translation_repository.h"

#include <algorithm>

namespace zel {

// Splits an island's children into front and back rows by the reversed flag, orders each row as
// seen from its own side, and stands both against the middle plane. The flag ties the steps
// together: insert_back_module sets it, and collect relies on it to rebuild the lists. The other
// helpers name, measure, place and list parts inside a module. No state is kept here between
// calls; the row lists belong to the caller.
const char* const FLAG_VELMO_OBJECT_REVERSED = "FLAG_VELMO_OBJECT_REVERSED";

namespace island_rows {

bool is_reversed(const object* o)
{
    return o && o->get_flag(FLAG_VELMO_OBJECT_REVERSED);
}

void collect(const object& island, std::vector<module*>& front, std::vector<module_side*>& sides,
             std::vector<module*>& back_modules, std::vector<module_side*>& back_sides)
{
    // Emptied first, so a repeated call rebuilds the lists instead of adding every child twice.
    front.clear();
    sides.clear();
    back_modules.clear();
    back_sides.clear();
    for (object* child : island.get_child_objects()) {
        if (auto* m = dynamic_cast<module*>(child)) {
            (is_reversed(m) ? back_modules : front).push_back(m);
        } else if (auto* side = dynamic_cast<module_side*>(child)) {
            (is_reversed(side) ? back_sides : sides).push_back(side);
        }
    }
    auto left_first = [](const object* a, const object* b) { return a->get_position().x < b->get_position().x; };
    auto right_first = [](const object* a, const object* b) { return a->get_position().x > b->get_position().x; };
    std::stable_sort(front.begin(), front.end(), left_first);
    std::stable_sort(sides.begin(), sides.end(), left_first);
    std::stable_sort(back_modules.begin(), back_modules.end(), right_first);
    std::stable_sort(back_sides.begin(), back_sides.end(), right_first);
}

void insert_back_module(std::vector<module*>& back_modules, int island_width, module* m, int x)
{
    const int mirrored = island_width - x;
    m->set_rotation(180.0);
    // A turned module's span starts at its mirrored x, hence the added half width. With island
    // width 20000 and modules 10000 wide at x 20000 and 10000, the mirrored middles are 5000 and
    // 15000; x 15000 mirrors to 5000, which the first does not exceed, so m goes between them.
    auto at = std::find_if(back_modules.begin(), back_modules.end(), [island_width, mirrored](const module* c) {
        return (island_width - c->get_position().x) + c->get_width() / 2 > mirrored;
    });
    back_modules.insert(at, m);
    m->set_flag(FLAG_VELMO_OBJECT_REVERSED);
}

void stand_on_middle_plane(const std::vector<module*>& row, int island_depth, bool front_row)
{
    // An odd depth gives its spare unit to the front row: 10001 splits into 5001 in front and 5000
    // behind.
    const int half = island_depth / 2;
    const int depth = front_row ? island_depth - half : half;
    for (module* m : row) {
        const vector3<int> p = m->get_position();
        if (p.z != half) {
            m->set_position(vector3<int>(p.x, p.y, half));
        }
        if (m->get_depth() != depth) {
            m->set_depth(depth);
        }
    }
}

std::string text_of(const object& o, const std::string& key)
{
    const translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : key;
}

std::string part_name(const interior_object& o, const std::string& key)
{
    return o.get_interior_info_name() + " " + text_of(o, key);
}

extent extent_of(const sized_object& o)
{
    const vector3<int> p = o.get_position();
    return {p.y, p.y + o.get_height(), p.x, p.x + o.get_width()};
}

bool x_ranges_meet(const extent& a, const extent& b)
{
    return a.left < b.right && b.left < a.right;
}

bool settle_in(walled_module& m, interior_object* part, vector3<int> position, vector3<int> size)
{
    // On refusal the part is neither changed by the setters below nor deleted, so it stays with
    // the caller.
    if (!part->adapt_placing_position(part, position, &m)) {
        return false;
    }
    part->set_position(position);
    part->adapt_placing_size(part, size, &m);
    part->set_size(size);
    m.add_object(part);
    return true;
}

void list_all_but_highest(std::vector<shelf*> shelves)
{
    std::stable_sort(shelves.begin(), shelves.end(),
                     [](const shelf* a, const shelf* b) { return a->get_position().y < b->get_position().y; });
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        shelves[i]->set_listed(true);
        // Clearing matters as much as setting: a shelf that was highest before may now have one
        // above it. Heights 3000, 9000, 9000 flag only the last; a single shelf is flagged itself.
        if (i + 1 < shelves.size()) {
            shelves[i]->remove_flag(FLAG_NOT_ORDERED);
        } else {
            shelves[i]->set_flag(FLAG_NOT_ORDERED);
        }
    }
}

} // namespace island_rows

} // namespace zel
