// The registrations of the catalogue's classes: every folder's own function,
// in each factory. A product line's classes are added to its folder's
// function when the line is built; the registry's test lists the type
// identifiers whose class does not exist yet.
#include "catalogue/plugin/class_registry.h"

#include "catalogue/assistants/assistants_classes.h"
#include "catalogue/base/eo_type_ids.h"
#include "catalogue/beds/beds_classes.h"
#include "catalogue/boards/boards_classes.h"
#include "catalogue/brantel/brantel_classes.h"
#include "catalogue/carcass/carcass_classes.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/styles/arlen/arlen_style.h"
#include "catalogue/doors/styles/caravo/caravo_style.h"
#include "catalogue/doors/styles/dalent/dalent_style.h"
#include "catalogue/doors/doors_classes.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "catalogue/doors/styles/lumo/lumo_styles.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_styles.h"
#include "catalogue/doors/styles/dornik/dornik_style.h"
#include "catalogue/doors/styles/ostrel/ostrel_styles.h"
#include "catalogue/doors/styles/quellin/quellin_styles.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "catalogue/doors/styles/selvi/selvi_style.h"
#include "catalogue/doors/styles/tarvel/tarvel_hanging_styles.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"
#include "catalogue/doors/styles/vantor/vantor_styles.h"
#include "catalogue/drawers/drawers_classes.h"
#include "catalogue/extras/extras_classes.h"
#include "catalogue/fittings/fittings_classes.h"
#include "catalogue/grips/grips_classes.h"
#include "catalogue/interiors/interiors_classes.h"
#include "catalogue/roofs/roofs_classes.h"
#include "catalogue/turning_doors/turning_doors_classes.h"
#include "modelbase/assistants/assistant.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/object.h"

namespace {

// These stand at file scope because each registrar is a local that ends with its registration
// function, while the record of what was filed must last until unregister_all_classes. There is
// one filing per factory: a registrar must be given the filing of its own object type, and
// take_back is called on these same three objects.
factory_filing<zel::object> object_filing;
factory_filing<zel::eo_object> eo_filing;
factory_filing<zel::assistant> assistant_filing;

} // namespace

// Builds one registrar for the object factory and passes it through twelve folder functions, so
// all their classes share the same translations and end up in object_filing. A new folder needs
// its include and its call here; without the call its classes are not filed by this function and a
// design holding them finds no creator from here.
void register_all_classes(zel::object_factory& factory)
{
    factory_registrar<zel::object> registrar(factory, &catalogue_translations, object_filing);
    // The same function name is called again in register_eo_classes with the registrar of the
    // other factory. The registrar's type decides which call is meant, so the extras folder
    // contributes to two factories and both calls have to stay.
    register_extras_classes(registrar);
    register_turning_doors_classes(registrar);
    register_grips_classes(registrar);
    register_boards_classes(registrar);
    register_roofs_classes(registrar);
    register_carcass_classes(registrar);
    register_fittings_classes(registrar);
    register_interiors_classes(registrar);
    register_brantel_classes(registrar);
    register_beds_classes(registrar);
    register_drawers_classes(registrar);
    register_doors_classes(registrar);
}

// Works like register_all_classes but for the extra orderable objects: two plain kinds are added
// directly, then the extras folder adds its own. No other folder is asked here, so one that gains
// such a class needs a call of its own in this function.
void register_eo_classes(zel::eo_object_factory& factory)
{
    // The two plain kinds are modelbase's; filed here so that they too get the catalogue translations.
    factory_registrar<zel::eo_object> registrar(factory, &catalogue_translations, eo_filing);
    // The calls are chained on one registrar, so both identifiers are recorded in eo_filing. Where
    // the program had already filed a creator under one of them, taking the filing back restores
    // that creator.
    registrar.add<zel::eo_object>(zel::EO_SIMPLE_CLASS_ID).add<zel::eo_sized_object>(zel::EO_SIZED_CLASS_ID);
    register_extras_classes(registrar);
}

// Hands the assistant factory to the single folder that files design assistants, recording into
// assistant_filing.
void register_assistant_classes(zel::assistant_factory& factory)
{
    factory_registrar<zel::assistant> registrar(factory, &catalogue_translations, assistant_filing);
    register_assistants_classes(registrar);
}

// Takes no factory, since the filings carry what has to be undone. free_collection calls it after
// the collection's own free and before the door factories and colours are released.
void unregister_all_classes()
{
    object_filing.take_back();
    eo_filing.take_back();
    assistant_filing.take_back();
}

// Collects the addresses of the styles' shared instances in a new vector at each call. The caller
// may drop the vector but does not own what it points to. create_collection passes the list to
// register_door_factories, so a style left out here is not registered by that call.
std::vector<zel::doors::door_factory*> door_style_factories()
{
    // The list is written out because the styles do not come in regular pairs: gandor has only an
    // _h entry, lumo only a _b entry, and tarvel has a frameless variant of each.
    return {&zel::doors::vantor_b::d_factory::instance(), &zel::doors::vantor_h::d_factory::instance(),
            &zel::doors::rundvik_b::d_factory::instance(), &zel::doors::rundvik_h::d_factory::instance(),
            &zel::doors::ostrel_b::d_factory::instance(),  &zel::doors::ostrel_h::d_factory::instance(),
            &zel::doors::gandor_h::d_factory::instance(),  &zel::doors::tarvel_b::d_factory::instance(),
            &zel::doors::tarvel_b_frameless::d_factory::instance(), &zel::doors::tarvel_h::d_factory::instance(),
            &zel::doors::tarvel_h_frameless::d_factory::instance(), &zel::doors::arlen_b::d_factory::instance(),
            &zel::doors::dalent_std_b::d_factory::instance(),
            // The Lumo, Lumoplus and Teskel styles.
            &zel::doors::lumo_b::d_factory::instance(), &zel::doors::lumoplus_b::d_factory::instance(),
            &zel::doors::lumoplus_h::d_factory::instance(), &zel::doors::teskel_b::d_factory::instance(),
            // The Caravo style.
            &zel::doors::caravo_b::d_factory::instance(),
            // The Selvi style.
            &zel::doors::selvi_b::d_factory::instance(),
            // The Dornik and Quellin styles.
            &zel::doors::dornik_b::d_factory::instance(), &zel::doors::quellin_b::d_factory::instance(),
            &zel::doors::quellin_h::d_factory::instance()};
}
