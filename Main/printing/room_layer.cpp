// The room layer's registration and its index.
#include "Main/printing/room_layer.h"

#include "modelbase/space/layers.h"

namespace {

int room_layer_id = -1;

} // namespace

void register_room_layer(zel::layers& layers, zel::translation_repository* repository)
{
    room_layer_id = layers.register_layer("UI_ROOM_LAYER", repository, true, false);
}

int room_layer()
{
    return room_layer_id;
}
