// The Ostrel doors' catalogue frame.
#include "catalogue/frames/ostrel_doors_frame.h"

#include "catalogue/doors/door_factory.h"
#include "catalogue/frames/doors_start_panel.h"
#include "modelbase/debug.h"

TfrOstrelDoors::TfrOstrelDoors(const char* name, QWidget* parent)
    : catalogue_frame(name, parent), frDoors1(new TfrDoors(this))
{
    frDoors1->move(4, 0);
    resize(1028, 133);
}

TfrOstrelDoors::~TfrOstrelDoors() = default;

void TfrOstrelDoors::take_door_types()
{
    std::vector<TfrDoors::door_type> types;
    const struct
    {
        const char* caption;
        const char* factory;
    } offered[] = {{"UITAB_ROLLING", "ostrel_b"}, {"UITAB_HANGING", "ostrel_h"}};
    for (const auto& type : offered) {
        zel::doors::door_factory* factory = zel::doors::door_factory_registry::exists()
                                                ? zel::doors::door_factory_registry::instance().find(type.factory)
                                                : nullptr;
        if (factory) {
            types.emplace_back(type.caption, factory);
        } else {
            get_debug().log(DEBUG_TRACE, std::string("Ostrel doors: no door factory ") + type.factory);
        }
    }
    frDoors1->set_door_types(types);
}

void TfrOstrelDoors::translate()
{
    catalogue_frame::translate();
    take_door_types();
    frDoors1->translate();
}

void TfrOstrelDoors::init_gui()
{
    catalogue_frame::init_gui();
    take_door_types();
}
