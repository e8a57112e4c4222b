// The recording host of the catalogue benchmarks with a view: the camera and
// the projector the tools and drags use; and the frames' collection that
// answers that host and no tools of its own.
#pragma once

#include "catalogue/editing/placing_tools.h"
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

// The front view of a run of modules 190 000 wide along the wall at z 0, seen
// from 80 000 in front at 1600 x 1200 pixels, with the host that answers it
// for the design `space`.
struct bench_run_front_view
{
    explicit bench_run_front_view(zel::object_space& space)
    {
        view_projector.set_viewport(0, 0, 1600, 1200);
        host.space = &space;
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
    }
    bench_run_front_view(const bench_run_front_view&) = delete;
    bench_run_front_view& operator=(const bench_run_front_view&) = delete;

    camera view_camera{vector3<double>(100000, 12000, 80000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    orthographic_projector view_projector{250000, 187500, 1, 200000};
    bench_view_host host;
};

class bench_frame_collection : public frame_collection
{
public:
    zel::p_interface* get_frame_host() override { return host; }
    object_placing_tool* get_interior_tool() override { return nullptr; }
    object_placing_tool* get_interior_measure_width_tool() override { return nullptr; }
    object_placing_tool* get_precise_interior_tool() override { return nullptr; }
    multi_object_placing_tool* get_multiple_objects_tool() override { return nullptr; }
    zel::p_interface* host = nullptr;
};
