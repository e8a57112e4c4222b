// Stencil shadow volumes: shadow_volume holds the volume mesh of one primitive
// for one light and rebuilds it from the primitive's mesh; shadow_volume_map
// keeps and owns the volumes of all primitives, one per light index.
//
// Both are templates over the primitive type so that this header needs only a
// declaration of primitives::basic_object; they are used through the aliases
// at the end. The primitive type provides get_mesh() (a face set, by pointer or
// reference), and worldspace_to_objectspace(point, primitive) is found in its
// namespace.
#pragma once

#include "graphics/indexedfaceset.h"
#include "graphics/shadow_volume_mesh.h"
#include "graphics/vector3.h"
#include "util/zel_assert.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace primitives {
class basic_object;
}

namespace shadow_detail {
inline const indexedfaceset& mesh_ref(const indexedfaceset& mesh)
{
    return mesh;
}
inline const indexedfaceset& mesh_ref(const indexedfaceset* mesh)
{
    ZEL_ASSERT(mesh != 0);
    return *mesh;
}
} // namespace shadow_detail

template <class Primitive>
class basic_shadow_volume
{
public:
    // Stores the light; active, with a new empty mesh. Builds nothing.
    basic_shadow_volume(Primitive* master, const vector3<double>& light_position, double light_radius,
                        unsigned light_index)
        : m_master(master), m_mesh(std::make_unique<indexedfaceset>()), m_light_position(light_position),
          m_light_radius(light_radius), m_light_index(light_index)
    {
    }
    basic_shadow_volume(const basic_shadow_volume&) = delete;
    basic_shadow_volume& operator=(const basic_shadow_volume&) = delete;

    // The volume's mesh in the master's object space.
    indexedfaceset* get_mesh() const
    {
        ZEL_ASSERT(m_mesh != 0);
        return m_mesh.get();
    }
    bool active() const { return m_active; }
    unsigned get_light_index() const { return m_light_index; }
    Primitive* get_master_primitive() const { return m_master; }

    // Index and on/off state always; the mesh is rebuilt only when the
    // position or the radius changed.
    void set_light(const vector3<double>& position, const double& radius, unsigned index, bool active)
    {
        m_light_index = index;
        m_active = active;
        if (position == m_light_position && radius == m_light_radius)
            return;
        m_light_position = position;
        m_light_radius = radius;
        rebuild_mesh();
    }

    // A new mesh from the master's current mesh (rebuilt first when dirty) and
    // the light brought into the master's object space.
    void rebuild_mesh()
    {
        m_mesh = std::make_unique<indexedfaceset>();
        const indexedfaceset& mesh = shadow_detail::mesh_ref(m_master->get_mesh());
        build_silhouette_volume(mesh, worldspace_to_objectspace(m_light_position, *m_master), *m_mesh);
    }

private:
    Primitive* m_master;
    std::unique_ptr<indexedfaceset> m_mesh;
    vector3<double> m_light_position; // world space
    double m_light_radius;            // compared to detect a change only
    unsigned m_light_index;
    bool m_active = true;
};

template <class Primitive>
struct basic_primitive_shadow_record
{
    std::vector<std::unique_ptr<basic_shadow_volume<Primitive>>> m_volumes; // at most one per light index
    bool m_used = true; // asked for since the last reset_records; a new record counts as used
};

template <class Primitive>
class basic_shadow_volume_map
{
public:
    using volume = basic_shadow_volume<Primitive>;

    // Takes ownership of v; replaces (and deletes) another volume of the same
    // primitive and light index.
    void add_shadow_volume(volume* v)
    {
        ZEL_ASSERT(v != 0);
        std::unique_ptr<volume> owned(v);
        auto& volumes = m_records[v->get_master_primitive()].m_volumes;
        const auto same_light = std::find_if(volumes.begin(), volumes.end(), [&](const std::unique_ptr<volume>& w) {
            return w->get_light_index() == v->get_light_index();
        });
        if (same_light == volumes.end())
            volumes.push_back(std::move(owned));
        else if (same_light->get() != v)
            *same_light = std::move(owned);
        else
            owned.release();
    }

    // The primitive's volume of that light, or null; a found record is marked used.
    volume* get_shadow_volume(const Primitive* primitive, unsigned index)
    {
        const auto it = m_records.find(primitive);
        if (it == m_records.end())
            return nullptr;
        it->second.m_used = true;
        for (const std::unique_ptr<volume>& v : it->second.m_volumes)
            if (v->get_light_index() == index)
                return v.get();
        return nullptr;
    }

    // The primitive's volumes in order; a found record is marked used.
    std::vector<volume*> get_primitive_shadow_volumes(const Primitive* primitive)
    {
        std::vector<volume*> result;
        const auto it = m_records.find(primitive);
        if (it == m_records.end())
            return result;
        it->second.m_used = true;
        for (const std::unique_ptr<volume>& v : it->second.m_volumes)
            result.push_back(v.get());
        return result;
    }

    void reset_records()
    {
        for (auto& [primitive, record] : m_records)
            record.m_used = false;
    }

    // Deletes the volumes of every record not asked for since reset_records, and those records.
    void remove_unused_volumes()
    {
        std::erase_if(m_records, [](const auto& entry) { return !entry.second.m_used; });
    }

    // Number of primitives with a record.
    std::size_t size() const { return m_records.size(); }

private:
    std::map<const Primitive*, basic_primitive_shadow_record<Primitive>> m_records;
};

using shadow_volume = basic_shadow_volume<primitives::basic_object>;
using primitive_shadow_record = basic_primitive_shadow_record<primitives::basic_object>;
using shadow_volume_map = basic_shadow_volume_map<primitives::basic_object>;
