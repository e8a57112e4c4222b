// A fake host with a real layer registry: the catalogue layers are registered
// in it (besides being recorded), and the views' refreshes are counted.
#pragma once

#include "fake_host.h"
#include "modelbase/space/layers.h"

namespace qrvtest {

class layered_host : public fake_host
{
public:
    zel::layers layer_registry;
    int refreshes = 0;

    int register_layer(std::string name, zel::translation_repository* translations) override
    {
        fake_host::register_layer(name, translations);
        return layer_registry.register_layer(std::move(name), translations, true, false);
    }
    void unregister_layer(int index) override
    {
        fake_host::unregister_layer(index);
        layer_registry.unregister_layer(index);
    }
    zel::layers* get_layers() override { return &layer_registry; }
    void refresh() override { ++refreshes; }
};

} // namespace qrvtest
