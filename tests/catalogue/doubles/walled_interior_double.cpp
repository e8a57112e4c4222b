// Stands in for the interior's module list and creation record, the walled
// interior's side links until the
// interiors and walled modules are built.
#include "doubles.h"

#include <algorithm>

namespace catalogue_doubles_walled_interior_double {

catalogue_doubles::walled_interior_double* double_of(const zel::interior& run)
{
    return dynamic_cast<catalogue_doubles::walled_interior_double*>(const_cast<zel::interior*>(&run));
}

} // namespace catalogue_doubles_walled_interior_double

namespace zel {

const module_info& interior::get_module_info() const
{
    static const module_info defaults;
    auto* run = catalogue_doubles_walled_interior_double::double_of(*this);
    return run ? run->info : defaults;
}

// In front of the first module whose middle lies right of x; a child of the
// interior, its size set again inside it.
void interior::insert_module(module* m, int x)
{
    auto* run = catalogue_doubles_walled_interior_double::double_of(*this);
    if (!run || !m) {
        return;
    }
    auto at = std::find_if(run->modules.begin(), run->modules.end(), [x](const module* other) {
        return x < other->get_position().x + other->get_width() / 2;
    });
    run->modules.insert(at, m);
    add_child_object(m);
    m->set_size(m->get_size());
}

void interior::remove_module(module* m)
{
    auto* run = catalogue_doubles_walled_interior_double::double_of(*this);
    if (!run) {
        return;
    }
    if (!m->is_being_deleted()) {
        delete m; // its destructor calls again
        return;
    }
    run->modules.erase(std::remove(run->modules.begin(), run->modules.end(), m), run->modules.end());
}

void walled_interior::connect_side(module_side* side, walled_module* left, walled_module* right)
{
    auto* run = catalogue_doubles_walled_interior_double::double_of(*this);
    if (!run || !side) {
        return;
    }
    run->connections.push_back({side, left, right});
    add_child_object(side);
}

void walled_interior::clear_drawer_range(object* old_drawer, object* new_drawer)
{
    if (auto* run = dynamic_cast<catalogue_doubles::walled_interior_double*>(this)) {
        run->cleared_drawer_ranges.emplace_back(old_drawer, new_drawer);
    }
}

void walled_interior::remove_side(module_side* side)
{
    auto* run = catalogue_doubles_walled_interior_double::double_of(*this);
    if (run && side) {
        run->removed_sides.push_back(side->get_id());
        delete_child(side);
    }
}

} // namespace zel

namespace catalogue_doubles {

walled_module_double::walled_module_double(translation_repository* repository) : walled_module_stub(repository)
{
    set_id("walled_module");
}

void walled_module_double::rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves)
{
    fillings.push_back({room_height, with_back_panel ? 1 : 0, steel_shelves ? 1 : 0});
}

walled_interior_double::walled_interior_double(translation_repository* repository)
    : model_stubs::walled_interior_stub(repository)
{
    set_id("walled_interior");
}

zel::module* walled_interior_double::create_module(int)
{
    auto* m = new walled_module_double(get_repository());
    m->set_interior_info(get_interior_info());
    return m;
}

} // namespace catalogue_doubles
