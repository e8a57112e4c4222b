// The system builder in the room of the chain's tests (four walls, 40000 x
// 30000, 25000 high): a builder whose door style is the test style filed
// under a real line (450 deep per track), and the wall ends and oblique
// walls its tests measure against.
#pragma once

#include "catalogue/doors/assembly/system_builder2.h"
#include "chain_room.h"
#include "modelbase/space/wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace builder_room {

using plan = geometry::vector<double, 2>;

// The test door style under the line's collection id; its back-wall
// attachment can be made to fail.
class line_style : public test_door_style::factory
{
public:
    explicit line_style(std::string line, std::string name = "line_b")
        : test_door_style::factory(std::move(name)), m_line(std::move(line))
    {
    }
    std::string get_info_name() const override { return m_line; }
    zel::sized_object* create_backwall_attachment(zel::translation_repository* repository) override
    {
        if (fail_backwall) {
            throw std::runtime_error("no back-wall attachment");
        }
        return zel::doors::door_factory::create_backwall_attachment(repository);
    }
    bool fail_backwall = false;

private:
    std::string m_line;
};

struct room_with_builder : ::testing::Test
{
    room_with_builder() { builder.set_factory(&style); }

    void measure(const plan& start, const plan& finish, int height = 24000)
    {
        builder.set_end_point(0, start);
        builder.set_end_point(1, finish);
        builder.set_uniform_height(height);
    }
    // A wall through the origin at the angle (degrees) to the x axis, in the space.
    zel::wall* add_wall_at(double degrees, const std::string& id)
    {
        const double a = degrees * 3.14159265358979323846 / 180.0;
        auto* w = new zel::wall(0, 0, static_cast<int>(std::lround(10000 * std::cos(a))),
                                static_cast<int>(std::lround(-10000 * std::sin(a))), 25000, nullptr);
        w->set_id(id);
        room.space.add_object(w);
        return w;
    }
    // An end at the wall with the attachment asked (0 none, 1 homemade, 2 an attachment).
    static zel::doors::wall_space_end wall_end(zel::wall* w, int attachment)
    {
        zel::doors::wall_space_end e;
        e.kind = 0;
        e.wall.m_wall = w;
        e.wall.m_attachment = attachment;
        return e;
    }

    chain_room::room room;
    line_style style{"qrv_ostrel_rolling"};
    zel::doors::system_builder2 builder;
};

} // namespace builder_room
