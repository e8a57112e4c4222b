// Fuzz target of the design reader: any text either fails to parse (EXML) or
// is read into an object space (or refused with EXML) without a crash, a hang
// or a huge allocation; the design read then writes to a text that reads back
// to the same text, and the room queries and passes run over whatever was
// read. As New and Open do, one space is cleared and read again: the design
// read, cleared, the written text read into it, the input read over that.
#include "modelbase/debug.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

bool set_up()
{
    get_debug().set_stream(nullptr);
    zel::register_room_object_classes(nullptr);
    zel::get_eo_object_factory()[zel::EO_SIMPLE_CLASS_ID] = [] { return new zel::eo_object(nullptr); };
    zel::get_eo_object_factory()[zel::EO_SIZED_CLASS_ID] = [] { return new zel::eo_sized_object(nullptr); };
    return true;
}

std::string text_of(const zel::object_space& space)
{
    xml::tag element;
    space.write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    return out.str();
}

// Reads into the space as Open does: a refused design is cleared away.
bool read_into(zel::object_space& space, const xml::tag& element)
{
    static const zel::version version("1.0.0.0");
    try {
        space.read_from_xml(element, version, version);
        return true;
    } catch (const EXML&) {
        space.clear_room();
        return false;
    }
}

void exercise(zel::object_space& space)
{
    for (double x : {0.0, 12345.0, -500.0}) {
        space.contains_point(x, x / 2);
        space.point_is_on_wall(x, x);
        space.get_roomheight_at(int(x), int(x));
        space.get_nearest_wall(vector3<double>(x, 0.0, x));
        bool snapped = false;
        space.magnetize(vector3<double>(x, 100.0, x), 500.0, nullptr, true, true, true, snapped, true);
    }
    for (const auto& [id, o] : space.get_objects()) {
        if (auto* s = dynamic_cast<zel::sized_object*>(o)) {
            space.get_xz_bounds(s, vector3<double>(), vector3<double>(s->get_size()), 0);
            s->inside_room(true);
        }
    }
    space.get_primitives(0xFFFF);
    space.validate_remarks();
    space.calc_env_dependencies();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = set_up();
    (void)ready;
    xml::tag element;
    try {
        element.parse(std::string(reinterpret_cast<const char*>(data), size),
                      xml::ignore_whitespace_between_elements);
    } catch (const EXML&) {
        return 0;
    }
    auto space = std::make_unique<zel::object_space>(nullptr);
    if (!read_into(*space, element)) {
        return 0;
    }
    std::string first;
    try {
        first = text_of(*space);
    } catch (const EXML&) {
        return 0; // names that the Latin-1 file cannot hold
    }
    // New, then Open of the design as a file holds it: the declaration, then the tree.
    space->clear_room();
    xml::tag again;
    again.parse(std::string(xml::iso_8859_1_declaration) + first, xml::ignore_whitespace_between_elements);
    if (!read_into(*space, again)) {
        std::fprintf(stderr, "written design refused:\n%s\n", first.c_str());
        std::abort();
    }
    const std::string second = text_of(*space);
    if (second != first) {
        std::fprintf(stderr, "first write:\n%s\nsecond write:\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    // Open over a design: reading replaces it.
    read_into(*space, element);
    exercise(*space);
    return 0;
}
