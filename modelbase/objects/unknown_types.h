// Type identifiers that a design cannot recreate. While a design is read, an
// unknown_type_report collects the elements that were skipped because no
// creator is filed for their type (objects, their children and extra
// orderable objects), so that the reader can tell the user what the design
// lost. Before a design is saved, unreadable_types lists what the written
// element holds that no creator could read back.
#pragma once

#include <map>
#include <string>

namespace xml {
class tag;
}

namespace zel {

// Type identifier -> number of elements.
using type_counts = std::map<std::string, int>;

// Collects for its lifetime; reports nest, and a skip is noted in the
// innermost one. Outside any report a skip is only logged.
class unknown_type_report
{
public:
    unknown_type_report();
    ~unknown_type_report();
    unknown_type_report(const unknown_type_report&) = delete;
    unknown_type_report& operator=(const unknown_type_report&) = delete;

    const type_counts& types() const { return m_types; }
    bool empty() const { return m_types.empty(); }

    // Called where an element is skipped for want of a creator.
    static void note(const std::string& type);

private:
    type_counts m_types;
    unknown_type_report* m_outer;
};

// "a (2), b": each identifier, with its count when it is more than one.
std::string describe_types(const type_counts& types);

// The types of the objects (walls, objects and their children, at any depth)
// and extra orderable objects in an object space's element that have no
// creator in the object factory or the extra-orderable-object factory.
type_counts unreadable_types(const xml::tag& object_space_element);

} // namespace zel
