// libFuzzer target of the scene text reader. Whatever the input, read_objects
// either reads a scene or throws; a scene it reads builds its meshes (or the
// builder throws), and writing it, reading that back and writing again gives
// the same bytes (read into the first scene again once it is cleared).
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/all.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Owns what read_objects appended.
struct scene
{
    std::vector<primitives::basic_object*> objects;
    ~scene() { clear(); }
    void clear()
    {
        for (primitives::basic_object* o : objects)
            delete o;
        objects.clear();
    }
};

bool read(const std::string& text, scene& s)
{
    std::istringstream is(text);
    try {
        primitives::read_objects(s.objects, is);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string write(const scene& s)
{
    std::ostringstream os;
    primitives::write_objects(s.objects, os);
    return os.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    scene first;
    if (!read(std::string(reinterpret_cast<const char*>(data), size), first))
        return 0;

    for (const primitives::basic_object* o : first.objects) {
        try {
            const indexedfaceset& m = o->get_mesh();
            for (std::uint32_t f = 0; f < m.num_faces(); ++f)
                for (std::uint32_t v : m.get_face(f).m_vertex)
                    if (v >= m.num_vertices())
                        __builtin_trap();
        } catch (const std::exception&) {
            // A builder may refuse what it cannot build (a bad outline, a bad index).
        }
    }

    const std::string written = write(first);
    // Cleared and read again, as a scene replaced by another.
    first.clear();
    if (!read(written, first))
        __builtin_trap(); // what the writer writes must read back
    if (write(first) != written)
        __builtin_trap();
    return 0;
}
