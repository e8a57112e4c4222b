// A walled module that records its fillings and a walled interior that
// counts its layouts.
#include "doubles.h"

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
