// Reports of type identifiers without a creator.
#include "modelbase/objects/unknown_types.h"

#include "modelbase/objects/factories.h"
#include "modelbase/xml/tag.h"

namespace zel {

namespace {

// Head of the chain of live reports, linked through m_outer; null while none exists. It returns a
// reference so that the constructor and destructor can replace the head.
unknown_type_report*& innermost_type_report()
{
    static unknown_type_report* report = nullptr;
    return report;
}

// A key registered with an empty creator counts as having none.
template <class Factory>
bool has_creator(const Factory& factory, const std::string& key)
{
    auto found = factory.find(key);
    return found != factory.end() && found->second;
}

// Each object element of the list and, below it, of its children's lists.
void collect_unreadable_objects(const xml::tag& list, type_counts& found)
{
    for (const xml::tag* element : list.get_subtags()) {
        if (!has_creator(get_object_factory(), element->get_name())) {
            ++found[element->get_name()];
        }
        // Children are searched even below an element whose own type has no creator.
        if (const xml::tag* children = element->get_subtag("mb_children")) {
            collect_unreadable_objects(*children, found);
        }
    }
}

} // namespace

unknown_type_report::unknown_type_report() : m_outer(innermost_type_report())
{
    innermost_type_report() = this;
}

unknown_type_report::~unknown_type_report()
{
    // Restoring m_outer is right only if reports end in the reverse order of their construction,
    // as nested local variables do.
    innermost_type_report() = m_outer;
}

// Only the innermost report counts the type; outer ones are not told, and without a live report
// nothing happens.
void unknown_type_report::note(const std::string& type)
{
    if (unknown_type_report* report = innermost_type_report()) {
        ++report->m_types[type];
    }
}

// One "door" and three "shelf" entries give "door, shelf (3)"; no types give an empty text.
std::string describe_types(const type_counts& types)
{
    std::string text;
    for (const auto& [type, count] : types) {
        if (!text.empty()) {
            text += ", ";
        }
        text += type;
        if (count > 1) {
            text += " (" + std::to_string(count) + ")";
        }
    }
    return text;
}

type_counts unreadable_types(const xml::tag& object_space_element)
{
    type_counts found;
    for (const char* list : {"mb_walls", "mb_objects"}) {
        if (const xml::tag* element = object_space_element.get_subtag(list)) {
            collect_unreadable_objects(*element, found);
        }
    }
    // These elements are checked against their own factory, and their children are not searched.
    if (const xml::tag* eo = object_space_element.get_subtag("mb_eo_objects")) {
        for (const xml::tag* element : eo->get_subtags()) {
            if (!has_creator(get_eo_object_factory(), element->get_name())) {
                ++found[element->get_name()];
            }
        }
    }
    return found;
}

} // namespace zel
