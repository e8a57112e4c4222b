// Test parts, a test module with a recording resize visitor, colours and a
// design with a line policy, shared by the tests of the interior framework.
#pragma once

#include "../doubles/doubles.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/part_base/module.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/object_space.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace interior_test_support {

using catalogue_doubles::interior_info_double;

// A plain interior part; what it refuses while it is placed again is set by the test.
class part : public zel::interior_object
{
public:
    explicit part(zel::translation_repository* repository = nullptr) : interior_object(repository)
    {
        set_id("part");
    }
    object* do_clone() const override { return new part(*this); }
    std::string class_id() const override { return "test_part"; }
    std::string get_qtx_group_code() const override { return group_code; }
    int uses_hanging_add_handler() const override { return hanging ? 1 : 0; }
    bool is_back_mirror() const override { return back_mirror; }
    bool readapt_in_parent() override
    {
        ++readapted;
        return interior_object::readapt_in_parent();
    }
    bool adapt_placing_position(zel::sized_object* placed, vector3<int>& position, object* reference) override
    {
        position = position + position_shift;
        return accepts_position && interior_object::adapt_placing_position(placed, position, reference);
    }
    bool adapt_placing_size(zel::sized_object* placed, vector3<int>& size, object* reference) override
    {
        ++size_adaptations;
        size = size + size_change;
        return accepts_size && interior_object::adapt_placing_size(placed, size, reference);
    }

    std::string group_code;
    bool hanging = false;
    bool back_mirror = false;
    bool accepts_position = true;
    bool accepts_size = true;
    vector3<int> position_shift;
    vector3<int> size_change;
    int readapted = 0;
    int size_adaptations = 0;
};

// A rack: its profile primitive takes a second colour.
class two_colour_part : public part
{
public:
    explicit two_colour_part(zel::translation_repository* repository = nullptr) : part(repository)
    {
        set_default_secondary_color_key("DEFAULT_PROFILE_COLOR");
    }
    object* do_clone() const override { return new two_colour_part(*this); }
    std::string class_id() const override { return "test_two_colour_part"; }
    bool has_secondary_color() const override { return true; }
    bool is_secondary_color_primitive(const primitives::basic_object* primitive) const override
    {
        return primitive == &profile;
    }
    void set_secondary_colors(const refcount_ptr<zel::object_color>& old_color,
                              const refcount_ptr<zel::object_color>& new_color) override
    {
        changes.push_back((old_color ? old_color->get_id() : "-") + ">" + (new_color ? new_color->get_id() : "-"));
    }

    primitives::box profile;
    primitives::box body;
    std::vector<std::string> changes;
};

// Records which children a module's resize visited, and marks some for deletion.
class recording_resize_visitor : public zel::module_resize_visitor, public zel::base_visitor<zel::interior_object>
{
public:
    void visit(zel::interior_object& o) override
    {
        visited.push_back(o.get_id());
        if (doomed.count(o.get_id())) {
            o.mark_for_delete(true);
        }
    }
    std::vector<std::string> visited;
    std::set<std::string> doomed;
};

// A module with settable inner origins and a recording resize visitor.
class test_module : public zel::module
{
public:
    explicit test_module(zel::translation_repository* repository = nullptr) : module(repository)
    {
        set_id("module");
    }
    object* do_clone() const override { return new test_module(*this); }
    std::string class_id() const override { return "test_module"; }
    bool accept_object(object*) override { return true; }
    vector3<int> get_inner_origin(int side) const override { return side == 0 ? left_origin : right_origin; }
    zel::module_resize_visitor* get_resize_visitor() override
    {
        resizer.set_module(this);
        return &resizer;
    }
    void fill(int, bool) override {}

    vector3<int> left_origin;
    vector3<int> right_origin;
    recording_resize_visitor resizer;
};

inline refcount_ptr<zel::object_color> make_color(const std::string& id, unsigned texture_id = 0)
{
    refcount_ptr<zel::object_color> c(new zel::object_color(id, nullptr, 100, 80, 60, 255, 0.2, 8.0f, 19, id));
    if (texture_id != 0) {
        zel::object_color::texture_params params;
        params.texture_id = texture_id;
        params.normal_map_id = texture_id + 100;
        params.scale_u = 2000.0;
        params.scale_v = 500.0;
        params.texture_mode = 1;
        c->set_texture_params(params);
    }
    return c;
}

// A design of room height 25000 with the colours OAK, WHITE and ALU (the
// default second colour) and the line "test_line".
class interior_test : public ::testing::Test
{
public:
    void SetUp() override
    {
        zel::clear_color_repositories();
        oak = make_color("OAK");
        white = make_color("WHITE");
        alu = make_color("ALU");
        for (const auto& c : {oak, white, alu}) {
            zel::get_color_repos().insert(c);
        }
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        space = std::make_unique<zel::object_space>(nullptr);
        space->set_height(25000);
    }
    void TearDown() override
    {
        space.reset();
        zel::clear_color_repositories();
    }

    // Adds a top-level object to the design and answers it.
    template <class T> T* add(T* o)
    {
        space->add_object(o);
        return o;
    }

    // A design's XML text, and a fresh design read from such a text as the
    // program and collection versions below read it.
    static std::string text_of(const zel::object_space& s)
    {
        xml::tag element;
        s.write_to_xml(element);
        std::ostringstream out;
        element.write_to_stream(out);
        return out.str();
    }
    std::unique_ptr<zel::object_space> read_text(const std::string& text) const { return read_text(text, collection); }
    // The same as the given collection version saved it.
    std::unique_ptr<zel::object_space> read_text(const std::string& text, const zel::version& saved_by) const
    {
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto fresh = std::make_unique<zel::object_space>(nullptr);
        fresh->read_from_xml(element, app, saved_by);
        return fresh;
    }

    interior_info_double line;
    refcount_ptr<zel::object_color> oak, white, alu;
    std::unique_ptr<zel::object_space> space;
    const zel::version app{"1.4.1.0"};
    const zel::version collection{"1.21.10.0"};
};

// Whether the visited object took a conflict visit for the placed one, and
// the verdict.
inline std::pair<bool, bool> conflict_verdict(zel::sized_object& placed, zel::object& visited, int mode = 0)
{
    zel::conflict_visitor v;
    v.set_mode(mode);
    v.set_placed_object(&placed);
    v.set_placing_box(&placed);
    const bool accepted = visited.accept(v, true);
    return {accepted, v.get_conflict()};
}

// The verdict of the one conflict loop (test pass) over the visited object
// alone, or its resolve pass (mode 1, false): an object no visit judges
// counts as a conflict there.
inline bool loop_verdict(zel::sized_object& placed, zel::sized_object& visited, int mode = 0)
{
    zel::conflict_visitor v;
    v.set_mode(mode);
    v.set_placed_object(&placed);
    v.set_placing_box(&placed);
    return zel::run_conflict_loop(v, {&visited});
}

// Whether every face the part draws in all views carries the draw colour of
// the part's colour (the primitives start in their own default colour),
// but for the faces of another colour named in other (a side's profile);
// fails on a part without colour or without such a face.
inline ::testing::AssertionResult shows_its_colour(zel::object& part,
                                                   const std::set<const primitives::basic_object*>& other = {})
{
    const refcount_ptr<zel::object_color> color = part.get_color();
    if (!color) {
        return ::testing::AssertionFailure() << part.get_id() << " has no colour";
    }
    const graphics::color want = color->get_draw_color();
    int faces = 0;
    for (const zel::object::published_primitive& p : part.get_published_primitives()) {
        if (p.category != zel::CATEGORY_ALL_VIEWS || other.count(p.primitive) != 0) {
            continue;
        }
        ++faces;
        const graphics::color got = p.primitive->get_brush().get_color();
        if (got.get_red_component() != want.get_red_component() ||
            got.get_green_component() != want.get_green_component() ||
            got.get_blue_component() != want.get_blue_component()) {
            return ::testing::AssertionFailure()
                   << part.class_id() << " " << part.get_id() << " (" << color->get_id() << ") draws a face in " << int(got.get_red_component())
                   << "," << int(got.get_green_component()) << "," << int(got.get_blue_component());
        }
    }
    if (faces == 0) {
        return ::testing::AssertionFailure() << part.get_id() << " draws no face";
    }
    return ::testing::AssertionSuccess();
}

// A design into which parts are placed as the placing tool places them,
// through a place box that follows the mouse.
class placing_test : public interior_test
{
public:
    void TearDown() override
    {
        drop_boxes();
        interior_test::TearDown();
    }

    // A place box in the design standing for the part (which is not in it;
    // none for no part). The fixture deletes it at the end, or drop_box
    // before.
    zel::placebox* box_for(zel::sized_object* part)
    {
        auto* box = new zel::placebox(nullptr);
        box->set_master(part);
        space->add_object(box);
        boxes.push_back(box);
        return box;
    }
    zel::placebox* box_for(zel::sized_object& part) { return box_for(&part); }
    // The box out of the design, deleted.
    void drop_box(zel::placebox* box)
    {
        boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
        box->set_master(nullptr);
        delete space->remove_object(box);
    }
    // Every box still in the design out of it.
    void drop_boxes()
    {
        while (!boxes.empty()) {
            drop_box(boxes.back());
        }
    }

    // The part placed as the tool places it: the box follows the mouse to
    // the point (step 0), then the size is asked (step 1; no step 1 for no
    // size); the box's error state is kept in last_box_error; the part is
    // added to the design, turned as the box and placed at the box. Answers
    // the part.
    template <class T> T* place_as_the_tool(std::unique_ptr<T> part, const vector3<int>& point,
                                            const std::optional<vector3<int>>& size)
    {
        zel::placebox* box = box_for(*part);
        part->set_placement_step(0);
        box->set_position(point);
        box->set_size(vector3<int>(0, 0, 0));
        if (size) {
            part->set_placement_step(1);
            box->set_size(*size);
        }
        last_box_error = box->get_error_state();
        const vector3<int> at = box->get_position();
        const vector3<int> extent = box->get_size();
        const double rotation = box->get_rotation();
        drop_box(box);
        T* placed = part.release();
        space->add_object(placed);
        placed->set_rotation(rotation);
        placed->place(at, extent);
        return placed;
    }

    int last_box_error = 0;
    std::vector<zel::placebox*> boxes;
};

} // namespace interior_test_support
