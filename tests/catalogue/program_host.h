// A fake host that stands in for the program's side of the catalogue: a real
// layer registry in which the catalogue layers are registered (besides being
// recorded), a design whose undo steps are counted, and counted refreshes of
// the views.
#pragma once

#include "Common/interaction/mouse_handler.h"

#include "fake_host.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"

namespace qrvtest {

class program_host : public fake_host
{
public:
    zel::layers layer_registry;
    zel::object_space space{nullptr};
    int refreshes = 0;
    int undo_steps = 0;

    program_host()
    {
        space.on_snapshot = [this](zel::object*) { ++undo_steps; };
    }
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
    // The main view's tool: the old one is deactivated, the new one activated.
    void set_mouse_handler(mouse_handler* h) override
    {
        if (handler) {
            handler->deactivate();
        }
        handler = h;
        if (handler) {
            handler->activate();
        }
    }
    void neutral_mode() override { set_mouse_handler(nullptr); }
    mouse_handler* handler = nullptr;
    zel::layers* get_layers() override { return &layer_registry; }
    zel::object_space* get_object_space() override { return &space; }
    void refresh() override { ++refreshes; }
};

} // namespace qrvtest
