// Key functions of the renderer's scene interfaces.
#include "Common/render/render_scene.h"

scene_object_visitor::~scene_object_visitor() = default;
scene_object::~scene_object() = default;
scene_assistant_icon::~scene_assistant_icon() = default;
scene_space::~scene_space() = default;
