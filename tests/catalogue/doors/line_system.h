// A door system of a sliding-door line whose frame and door group are the
// door model's own, for the line scenarios and the line benchmarks: a
// system double that finds its line by its collection id, its inner system,
// a frame on a ceiling and a floor rail double of the tracks given (the
// floor rail of the line's default record), and a door group of the test
// door style with side profiles of the line's kind and the placement
// strategy of as many tracks; no doors yet.
#pragma once

#include "../doubles/doubles.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "modelbase/space/object_space.h"
#include "test_door_style.h"

#include <string>
#include <vector>

namespace line_system {

// A side profile of the line's kind with the test style's measures: 350
// wide, a filling margin of 100, an overlap of 300; doors 5000 to 15000
// wide, at most 12500 when an opening is divided.
template <class Kind>
class line_profile : public model_stubs::base_profile_stub_of<Kind>
{
public:
    line_profile() : model_stubs::base_profile_stub_of<Kind>(nullptr) {}
    zel::object* do_clone() const override { return new line_profile(*this); }
    std::string class_id() const override { return "test_line_profile"; }
    int get_profile_width() const override { return 350; }
    int get_filling_insertion(const refcount_ptr<zel::object_color>&) const override { return 100; }
    int get_overlap() const override { return 300; }
    const zel::doors::base_profile_info* get_profile_info() const override
    {
        static const test_door_style::profile_info info;
        return &info;
    }
};

// The test door style with side profiles of the line's kind.
template <class Kind> class line_style : public test_door_style::factory
{
public:
    line_style() : factory("test_line_b") {}
    zel::doors::base_profile* create_side_profile() override { return new line_profile<Kind>; }
};

struct system
{
    catalogue_doubles::system_double* parts = new catalogue_doubles::system_double;
    zel::doors::frame* frame = new zel::doors::frame(nullptr);
    catalogue_doubles::ceiling_rail_double* ceiling = new catalogue_doubles::ceiling_rail_double;
    catalogue_doubles::floor_rail_double* floor = new catalogue_doubles::floor_rail_double;
    zel::doors::door_group* group = new zel::doors::door_group(nullptr);
    const zel::doors::doors_info* info;
    // With a space the system stands in it (at 500 mm from the left wall,
    // 100 mm from the back) and the space owns it; else this does.
    zel::object_space* space;

    system(const std::string& collection_id, zel::doors::door_factory& style, int width, int height,
           unsigned tracks, zel::object_space* in = nullptr)
        : info(zel::doors::find_doors_info(collection_id)), space(in)
    {
        zel::doors::register_placement_strategies();
        parts->set_collection_id(collection_id);
        parts->set_size(vector3<int>(width, height, 6000));
        auto* inner = new catalogue_doubles::inner_system_double;
        inner->set_size(vector3<int>(width, height, 6000));
        parts->set_inner_system(inner);
        inner->set_frame(frame);
        if (space) {
            parts->set_position(vector3<int>(5000, 0, 1000));
            space->add_object(parts);
        }
        frame->set_size(vector3<int>(width, height, 6000));
        ceiling->set_size(vector3<int>(width, 500, 6000));
        ceiling->set_track_count(tracks);
        frame->set_ceiling_rail(ceiling);
        floor->set_size(vector3<int>(width, 100, 6000));
        floor->set_track_count(tracks);
        if (const zel::doors::floorrail_info* record = info ? info->get_default_floorrail_info() : nullptr) {
            floor->set_rail_type(record->name);
        }
        frame->set_floor_rail(floor);
        group->set_factory(&style);
        group->set_placement_strategy(
            zel::doors::create_placement_strategy("door_strategy" + std::to_string(tracks)));
        frame->set_door_group(group);
    }
    system(const system&) = delete;
    system& operator=(const system&) = delete;
    ~system()
    {
        if (!space) {
            delete parts;
        }
    }

    std::vector<zel::doors::door*> doors() const
    {
        std::vector<zel::doors::door*> found;
        for (auto it = group->begin_doors(); it != group->end_doors(); ++it) {
            found.push_back(*it);
        }
        return found;
    }
    std::vector<int> xs() const
    {
        std::vector<int> values;
        for (const zel::doors::door* d : doors()) {
            values.push_back(d->get_position().x);
        }
        return values;
    }
    std::vector<int> widths() const
    {
        std::vector<int> values;
        for (const zel::doors::door* d : doors()) {
            values.push_back(d->get_width());
        }
        return values;
    }
    // The doors' error bits of the door checks and of the group's layout.
    std::vector<int> errors() const
    {
        std::vector<int> values;
        for (const zel::doors::door* d : doors()) {
            values.push_back(d->get_error_state() & (zel::doors::door_check_bits | zel::doors::ERR_DOOR_LAYOUT));
        }
        return values;
    }
};

} // namespace line_system
