// Construction of the subcollections: key, translations and catalogue layer.
#include "catalogue/core/subcollections.h"

#include "catalogue/core/col_repos.h"

#include <utility>

subcollection_interiors::subcollection_interiors(std::string key, zel::translation_repository* translations)
    : subcollection(std::move(key), translations)
{
    set_layer_index(get_layer(layer_interiors));
}

subcollection_interiors::~subcollection_interiors() = default;

subcollection_doors::subcollection_doors(std::string key, zel::translation_repository* translations)
    : subcollection(std::move(key), translations)
{
    set_layer_index(get_layer(layer_fronts));
}

subcollection_doors::~subcollection_doors() = default;

subcollection_turningdoors::subcollection_turningdoors(std::string key, zel::translation_repository* translations)
    : subcollection(std::move(key), translations)
{
    set_layer_index(get_layer(layer_fronts));
}

subcollection_turningdoors::~subcollection_turningdoors() = default;

subcollection_brekko::subcollection_brekko(std::string key, zel::translation_repository* translations)
    : subcollection(std::move(key), translations)
{
    set_layer_index(get_layer(layer_interiors));
}

subcollection_brekko::~subcollection_brekko() = default;

subcollection_velmo::subcollection_velmo(std::string key, zel::translation_repository* translations)
    : subcollection(std::move(key), translations)
{
    set_layer_index(get_layer(layer_interiors));
}

subcollection_velmo::~subcollection_velmo() = default;

subcollection_brantel::subcollection_brantel(std::string key, zel::translation_repository* translations)
    : subcollection(std::move(key), translations)
{
    set_layer_index(get_layer(layer_interiors));
}

subcollection_brantel::~subcollection_brantel() = default;

subcollection_various::subcollection_various(std::string key, zel::translation_repository* translations)
    : subcollection(std::move(key), translations)
{
    set_layer_index(get_layer(layer_interiors));
}

subcollection_various::~subcollection_various() = default;
