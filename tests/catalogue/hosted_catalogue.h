// The catalogue started in-process on a program_host: its layers in the
// host's real registry, its design and its refreshes counted.
#pragma once

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "program_host.h"

namespace qrvtest {

struct hosted_catalogue : catalogue
{
    program_host program;

    // create_collection and init on the program host, as _init_zellib does.
    void start_hosted()
    {
        provide_data();
        create_collection(&program, where);
        get_collection()->init();
    }
    subcollection& sub(const char* key) { return *get_collection()->get_subcollections()->at(key); }
    // Whether the catalogue layer of the entry is shown in the program's registry.
    bool shown(int entry) const { return program.layer_registry.enabled(get_layer(entry)); }
};

} // namespace qrvtest
