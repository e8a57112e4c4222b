// Reading objects from XML: creates each object through the object factory
// (an unknown type identifier skips that element and its subtree with a log
// line), reads it and its children, keeps saved ids and object numbers
// (a duplicate or bad one is replaced by a fresh one, logged), and, when the
// whole read is done, runs on_xml_read over every object read, children
// before parents. Objects stay is_reading_from_xml until then.
#pragma once

#include "modelbase/version_record.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace xml {
class tag;
}

namespace zel {

class object;

class object_reader
{
public:
    // source: the file read, named in log lines.
    object_reader(const version& application, const version& collection, std::string source = {});
    object_reader(const object_reader&) = delete;
    object_reader& operator=(const object_reader&) = delete;
    ~object_reader();

    // The object the element names (element name = type identifier), with
    // its children; null (logged) for an unknown type.
    std::unique_ptr<object> read_object(const xml::tag& element);
    // Reads the element into an existing object.
    void read_into(object& target, const xml::tag& element);
    // Runs on_xml_read over the objects read (each root's subtree, children
    // first, roots in reading order), ends their reading state and moves the
    // object number counter past every number read. The objects read must
    // still exist.
    void finish();
    // Room for this many objects' ids and numbers (a design's top-level count).
    void reserve(std::size_t objects);

private:
    void read_tree(object& o, const xml::tag& element);
    void read_children(object& o, const xml::tag& element);
    void check_identity(object& o);
    // Notes the number; false if it was read before.
    bool note_number(std::int64_t number);
    // Notes the id of o (whose number is noted); false if it was read before.
    bool note_id(const object& o);
    // The base id of the object read with this number whose id is its base
    // id, "_" and its number; null if there is none.
    const std::pmr::string* made_id_base(std::int64_t number) const;
    void run_on_xml_read(object& o);
    static void end_reading(object& o);

    version m_application;
    version m_collection;
    std::string m_source;
    std::vector<object*> m_roots;
    // The ids and numbers read so far (each held once in a design), in
    // memory of their own that goes at once with the reader.
    std::pmr::monotonic_buffer_resource m_memory;
    // The numbers as a design writes them, each above the one before, in
    // the order read (a search of a sorted list); any other number in the
    // map. With each, the base id of its object where the object's id is
    // made of its base id and number (null: another id). Two such made ids
    // differ where their numbers do, so that they need no set of their own.
    std::pmr::vector<std::int64_t> m_ascending_numbers{&m_memory};
    std::pmr::vector<const std::pmr::string*> m_ascending_bases{&m_memory};
    std::pmr::unordered_map<std::int64_t, const std::pmr::string*> m_other_numbers{&m_memory};
    // The base ids of made ids, each held once.
    std::pmr::unordered_set<std::pmr::string> m_bases{&m_memory};
    const std::pmr::string* m_last_base = nullptr;
    // Every other id, and how many of them end in "_" and a number as made
    // ids do (only those can be a made id).
    std::pmr::unordered_set<std::pmr::string> m_ids{&m_memory};
    std::size_t m_made_like_ids = 0;
    std::int64_t m_max_number = 0;
    bool m_finished = false;
};

} // namespace zel
