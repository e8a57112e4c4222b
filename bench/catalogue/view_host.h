// The recording host of the catalogue benchmarks with a view: the camera and
// the projector the tools and drags use.
#pragma once

#include "catalogue/probe/fake_host.h"
#include "graphics/camera.h"
#include "graphics/projector.h"

class bench_view_host : public qrvprobe::fake_host
{
public:
    camera* get_view_camera() override { return view_camera; }
    projector* get_view_projector() override { return view_projector; }
    camera* view_camera = nullptr;
    projector* view_projector = nullptr;
};
