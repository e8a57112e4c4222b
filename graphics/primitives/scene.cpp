// Writing and reading scenes of primitive records.
#include "graphics/primitives/scene.h"

#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/text_format.h"

#include <algorithm>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace primitives {

// Scenes are written as records between two marker words and read back in two passes. The first
// pass creates objects through the class registry and lets them read themselves; the second turns
// parent names into pointers. Parents must come before their children in the vector.
factory<basic_object, std::string>& get_primitive_factory()
{
    static factory<basic_object, std::string> registry;
    return registry;
}

bool parent_finder::operator()(const basic_object* o) const
{
    return o->get_name() == name;
}

std::ostream& write_objects(const std::vector<basic_object*>& objects, std::ostream& os)
{
    os << "beginscene" << record::eol;
    for (const basic_object* o : objects)
        o->write(os);
    os << "endscene" << record::eol;
    return os;
}

namespace {

// The next record, or null at "endscene".
std::unique_ptr<basic_object> read_record(std::istream& is)
{
    try {
        expect_word("primitive", is);
    } catch (const format_exception& e) {
        // The end marker arrives as a mismatch of the expected key; any other word, or the empty
        // word at the end of the stream, is thrown on.
        if (e.found() == "endscene")
            return nullptr;
        throw;
    }
    std::string class_name;
    is >> class_name;
    std::unique_ptr<basic_object> o(get_primitive_factory().create(class_name));
    if (!o)
        throw std::runtime_error("Error in read_objects(): unknown primitive class '" + class_name + "'");
    o->read(is);
    return o;
}

} // namespace

void read_objects(std::vector<basic_object*>& objects, std::istream& is)
{
    expect_word("beginscene", is);
    while (std::unique_ptr<basic_object> o = read_record(is)) {
        // The pointer is stored before ownership is released, so a throwing push_back does not
        // leak the object.
        objects.push_back(o.get());
        o.release();
    }
    // The loop starts at the front, so primitives already in the vector before the call take part
    // too.
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const std::string& parent_name = (*it)->get_parentname();
        if (parent_name == "_null_")
            continue;
        // The search stops before the object itself: it cannot become its own parent, and with
        // duplicate names the first one wins.
        const auto parent = std::find_if(objects.begin(), it, parent_finder{parent_name});
        if (parent == it)
            throw std::runtime_error("Error in read_objects(): parent not found");
        (*it)->set_parent(*parent);
    }
}

} // namespace primitives
