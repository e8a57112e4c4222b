// xml::tag: one element of an XML tree with a text value and ordered, owned
// children; no attributes. Values are written as element text: integers in
// decimal, doubles in the C locale in their shortest round-trip form, flags
// as "1" and "0". Files are written in ISO-8859-1 (characters outside it as
// numeric references) and read in ISO-8859-1 or UTF-8 as declared.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/xml/exml.h"

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

// The declaration that precedes a tree written with write_to_stream.
inline constexpr const char* iso_8859_1_declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// parse flag: text made only of whitespace between elements is not part of a value.
inline constexpr int ignore_whitespace_between_elements = 1;

class tag
{
public:
    tag();
    explicit tag(std::string name);
    // Deletes every child.
    ~tag();
    tag(const tag&) = delete;
    tag& operator=(const tag&) = delete;
    // A tag made with new is deleted as usual; one of a parsed tree lies in
    // the pool of the tag that parsed it, which frees the pool's blocks
    // together once the tree is gone.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    void operator delete(tag* t, std::destroying_delete_t);
    // Frees what operator new gave when a constructor failed.
    static void operator delete(void* block) noexcept;

    const std::string& get_name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }

    // Appends the child as the last one; this tag owns it from now on.
    void add_subtag(tag* child);
    const std::vector<tag*>& get_subtags() const { return m_children; }
    // First direct child of that name, or null. The name is looked at where
    // it stands (a key literal longer than a short string makes no copy).
    tag* get_subtag(std::string_view name) const;
    // First direct child of that name at or after index; index moves past it
    // (to the number of children when none is found).
    tag* get_subtag(std::string_view name, int& index) const;
    // Puts replacement where old_child stands and deletes old_child. False (and
    // replacement stays the caller's) when old_child is not a child of this tag.
    bool substitute_subtag_with(tag* old_child, tag* replacement);

    void set_value(const std::string& text) { m_value = text; }
    void set_value(const char* text) { m_value = text ? text : ""; }
    void set_value(int value);
    void set_value(unsigned int value);
    void set_value(double value);
    void set_value(bool value);
    // "x y z".
    void set_value(const vector3<int>& value);

    const std::string& get_value() const { return m_value; }
    std::string get_value_as_stdstring() const { return m_value; }
    // Each getter returns what the matching setter stored; a text that is not a
    // value of that kind raises EXML naming the element.
    int get_value_as_int() const;
    unsigned int get_value_as_unsigned_int() const;
    double get_value_as_double() const;
    // "1"/"0", also "true"/"false" in any case.
    bool get_value_as_bool() const;
    // Three integers separated by blanks.
    vector3<int> get_as_vector3i() const;

    // Replaces this tag's name, value and children by the root element of a
    // whole document. Malformed text raises EXML with the position.
    void parse(const std::string& text, int flags);

    // Writes the tree in ISO-8859-1, without declaration.
    void write_to_stream(std::ostream& out) const;

private:
    void clear_children();
    void write(std::ostream& out, int depth) const;

    std::string m_name;
    std::string m_value;
    std::vector<tag*> m_children;
    // The tags of the tree this tag parsed, made in blocks of many (see
    // parse), or none: freed with this tag, after its children.
    struct pool
    {
        tag* make();
        std::vector<std::unique_ptr<std::byte[]>> blocks;
        std::size_t used = 0;
    };
    std::unique_ptr<pool> m_pool;
    // Made in another tag's pool: its deletion only destroys it.
    bool m_pooled = false;
};

} // namespace xml
