// What an object tells the object space it belongs to. The object space
// (modelbase/space) defines these: it keeps its map of objects and its wall
// map up to date and its ids unique.
#pragma once

#include "util/node_pool.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

class object;
class object_space;
class sized_object;

// The object map's key: the id its object carries, not a copy of it (the
// object outlives its entry, and the space takes the entry out before the
// id changes and puts it back after). It reads as the id's text.
class object_id_key
{
public:
    explicit object_id_key(const std::string& id) : m_id(&id) {}
    const std::string& str() const { return *m_id; }
    operator const std::string&() const { return *m_id; }

    friend bool operator==(const object_id_key& a, const object_id_key& b) { return *a.m_id == *b.m_id; }
    friend bool operator==(const object_id_key& a, std::string_view b) { return *a.m_id == b; }
    friend std::strong_ordering operator<=>(const object_id_key& a, const object_id_key& b)
    {
        return *a.m_id <=> *b.m_id;
    }
    friend std::strong_ordering operator<=>(const object_id_key& a, std::string_view b) { return *a.m_id <=> b; }
    friend std::ostream& operator<<(std::ostream& out, const object_id_key& key);
    friend std::string operator+(std::string a, const object_id_key& b) { return a.append(*b.m_id); }
    friend std::string operator+(const char* a, const object_id_key& b) { return a + *b.m_id; }
    friend std::string operator+(const object_id_key& a, std::string_view b)
    {
        return std::string(*a.m_id).append(b);
    }

private:
    const std::string* m_id;
};

// The object map's order: by id, searched by any text.
struct object_id_less
{
    using is_transparent = void;
    bool operator()(const object_id_key& a, const object_id_key& b) const { return a.str() < b.str(); }
    bool operator()(const object_id_key& a, std::string_view b) const { return std::string_view(a.str()) < b; }
    bool operator()(std::string_view a, const object_id_key& b) const { return a < std::string_view(b.str()); }
};

// Its entries lie side by side in blocks of the map's own, in the order they
// were put in (util::node_pool_allocator): a design's map is walked, searched
// and freed in memory of its own, not among the objects' small blocks.
using object_map = std::map<object_id_key, object*, object_id_less,
                            util::node_pool_allocator<std::pair<const object_id_key, object*>>>;

namespace detail {

// What the space it belongs to keeps in each object, so that the space finds
// the object's places in its own tables without searching them: the object's
// entry in the object map, its place in the list of wall obstacles, how the
// space lists it (the flags below), and the id the object carries (which
// keys its entry, and which the space sets when it gives the object another).
using object_map_entry = object_map::iterator;
struct space_place
{
    enum : std::uint8_t
    {
        in_map = 1,         // entry is the object's entry in the space's object map
        listed = 2,         // one of the space's top-level objects (owned or a helper)
        owned = 4,          // listed, and owned by the space
        in_list = 8,        // listed, and still standing in its list
        wall_obstacle = 16, // among the space's wall obstacles, at obstacle_index
        in_walls = 32,      // in the room's wall map
    };
    object_map_entry& entry;
    std::uint8_t& flags;
    std::uint32_t& obstacle_index;
    std::string& id;

    bool has(std::uint8_t f) const { return (flags & f) != 0; }
    void set(std::uint8_t f, bool on) { flags = on ? std::uint8_t(flags | f) : std::uint8_t(flags & ~f); }
};

// The object's place record, kept by the space the object belongs to.
space_place place_in_space(object& o);
std::uint8_t place_flags(const object& o);

// The object (with its whole state) joins the space. When another object of
// the space carries its id already, the space gives it a fresh one and
// answers the id it carried before; none when it keeps its own.
std::optional<std::string> object_enters_space(object_space& space, object& o);

// The object's destruction reached its object part and is about to delete
// its children: what a search of the space found of it before is stale (a
// child's destructor may search the space while its ancestors go).
void object_being_destroyed(object_space& space, object& o);

// The object leaves the space: it is destroyed (its derived parts are gone
// already, only its address may be used) or moved out of the space.
void object_leaves_space(object_space& space, object& o);

// A top-level object of the space became the child of another object: the
// space no longer holds it at the top level (nor owns it).
void object_gets_parent(object_space& space, object& o);

// An object of the space got a child or lost one: the order of the space's
// trees changed.
void object_children_changed(object_space& space);

// The object's id changed from old_id while it is in the space; answers the
// id it is to carry (a fresh one when the new id is taken).
std::string object_id_changed(object_space& space, object& o, const std::string& old_id);

// The object moved, turned, was resized or got another parent (geometry), or
// changed otherwise (a colour, a flag, a new publish): the next environment
// pass re-checks it and what stands near it.
void object_changed(object_space& space, object& o, bool geometry);

// Whether the object's box lies in the space's room (sized_object::inside_room).
bool object_inside_room(const object_space& space, const sized_object& o, bool strict);

} // namespace detail
} // namespace zel
