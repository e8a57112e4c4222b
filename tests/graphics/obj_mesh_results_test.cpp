// What the OBJ import and the mesh building of a custom primitive make of
// generated models, pinned by content hashes of every value they produce
// (records, vertices, faces, corner normals and tangent frames, texture
// coordinates, half-edge links and drawn bits), so that faster code cannot
// change a single bit of the result.
#include "graphics/custom_mesh.h"
#include "graphics/indexedfaceset.h"
#include "graphics/obj_import.h"
#include "graphics/obj_mesh.h"
#include "graphics/primitives/custom.h"
#include "obj_models.h"

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>

namespace graphics_obj_mesh_results_test {

// FNV-1a over 64-bit words.
class content_hash
{
public:
    // Feeds the eight bytes from the lowest up by shifting, so the result doesn't depend on the
    // machine's byte order. Zero bytes count too: adding 0 still multiplies the state eight times.
    void add(std::uint64_t w)
    {
        for (int i = 0; i < 8; ++i) {
            m_value ^= (w >> (8 * i)) & 0xFF;
            m_value *= 0x100000001B3ull;
        }
    }
    // Hashes the bit pattern, not the value, so 0.0 and -0.0 give different results although they
    // compare equal.
    void add(double d) { add(std::bit_cast<std::uint64_t>(d)); }
    // The cast to 64 bits picks the integer overload; a bare 32-bit integer would be ambiguous
    // between the integer, double and float ones. Callers cast their integers for the same reason.
    void add(float f) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void add(const vector3<double>& v)
    {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    // The length goes in first, so that "ab" then "c" differs from "a" then "bc".
    void add(const std::string& s)
    {
        add(static_cast<std::uint64_t>(s.size()));
        // Reading as unsigned char keeps bytes above 0x7F from being sign-extended where char is
        // signed.
        for (unsigned char c : s)
            add(static_cast<std::uint64_t>(c));
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325ull;
};

// The order of the values is part of the pinned result: moving, adding or dropping one here
// changes the expected hashes.
std::uint64_t hash_of(const obj_import::obj_info& info)
{
    content_hash h;
    for (const auto& v : info.vertices)
        h.add(v);
    for (const auto& n : info.normals)
        h.add(n);
    for (const auto& t : info.texcoords) {
        h.add(t.u);
        h.add(t.v);
    }
    for (const auto& f : info.faces) {
        h.add(static_cast<std::uint64_t>(f.material));
        h.add(static_cast<std::uint64_t>(f.count));
        // Covers the whole of idx, not just the first count entries.
        for (const auto& c : f.idx) {
            h.add(static_cast<std::uint64_t>(c.v));
            h.add(static_cast<std::uint64_t>(c.vt));
            h.add(static_cast<std::uint64_t>(c.vn));
        }
    }
    for (const auto& m : info.materials)
        h.add(m.name);
    const auto& b = info.bounding_box;
    for (double x : {b.min_x, b.max_x, b.min_y, b.max_y, b.min_z, b.max_z})
        h.add(x);
    return h.value();
}

// Turns a link into a position in m_edges, since addresses differ from run to run. A non-null e
// must point into m.m_edges; null becomes all one bits, which no real index reaches.
std::uint64_t index_of(const halfedge* e, const indexedfaceset& m)
{
    return e ? static_cast<std::uint64_t>(e - m.m_edges.data()) : ~std::uint64_t(0);
}

std::uint64_t hash_of(const indexedfaceset& m)
{
    content_hash h;
    for (const auto& v : m.m_vertices)
        h.add(v);
    for (const auto& t : m.m_texcoords) {
        h.add(t.m_u);
        h.add(t.m_v);
    }
    // Takes the arrays by pointer to avoid copying them; all the normals are hashed first, then
    // the tangents, then the bitangents.
    for (const auto* corner : {&m.m_normals, &m.m_tangents, &m.m_bitangents})
        for (const auto& v : *corner)
            h.add(v);
    for (const face& f : m.m_faces) {
        for (int k = 0; k < 3; ++k) {
            h.add(static_cast<std::uint64_t>(f.m_vertex[k]));
            h.add(static_cast<std::uint64_t>(f.m_texcoord[k]));
        }
        h.add(f.m_normal);
        h.add(f.m_tangent);
        h.add(f.m_bitangent);
        h.add(static_cast<std::uint64_t>(f.m_style));
        const graphics::color& c = f.m_brush.get_color();
        // Packs the colour into one word with red lowest: red 1, green 2, blue 3 give 0x030201.
        h.add(static_cast<std::uint64_t>(c.get_red_component() | c.get_green_component() << 8 |
                                         c.get_blue_component() << 16));
    }
    for (const halfedge& e : m.m_edges) {
        h.add(static_cast<std::uint64_t>(e.m_vertex));
        // Unlike the links below, the face has no null case, so each half-edge must point into
        // m_faces.
        h.add(static_cast<std::uint64_t>(e.m_face - m.m_faces.data()));
        h.add(index_of(e.m_next, m));
        h.add(index_of(e.m_prev, m));
        h.add(index_of(e.m_twinedge, m));
        h.add(static_cast<std::uint64_t>(e.m_flags));
    }
    for (const auto& s : m.m_styles)
        h.add(s.name);
    return h.value();
}

// The hashes follow the stages of the import, so the first one that differs shows where the result
// changed.
struct pinned_case
{
    // Becomes both the test's suffix and part of the mesh id, so it must be unique and made of
    // letters and digits.
    const char* name;
    // A plain function pointer, which lambdas without captures convert to; the model is generated
    // only when its test runs.
    std::string (*text)();
    std::uint64_t records;  // what read_obj_records gives
    std::uint64_t model;    // what parse_obj gives
    std::uint64_t face_set; // the custom primitive's mesh
};

class PinnedResults : public testing::TestWithParam<pinned_case>
{
};

TEST_P(PinnedResults, ImportAndMeshBuildingGiveTheSameBits)
{
    const pinned_case& c = GetParam();
    const std::string text = c.text();
    obj_import::obj_info records, model;
    obj_import::read_obj_records(text, records, "model.obj");
    obj_import::parse_obj(text, model, "model.obj");

    const std::string id = std::string("pinned_") + c.name;
    auto mesh = std::make_unique<graphics::custom_mesh>();
    obj_import::obj2mesh(model, id, *mesh);
    // The mesh is registered before the primitive gets its id, and erased only after the hash is
    // taken, so that the id can be resolved in between and later tests find no leftover entry.
    graphics::get_global_mesh_map().emplace(id, std::move(mesh));
    primitives::custom primitive;
    primitive.set_mesh_id(id);
    const std::uint64_t face_set = hash_of(primitive.get_mesh());
    graphics::get_global_mesh_map().erase(id);

    // Holds the three hashes as they are written in the list of cases, ready to paste after an
    // intended change. The text takes 3 * 21 + 2 * 2 = 67 characters and the terminator.
    char actual[160];
    std::snprintf(actual, sizeof actual, "0x%016" PRIX64 "ull, 0x%016" PRIX64 "ull, 0x%016" PRIX64 "ull",
                  hash_of(records), hash_of(model), face_set);
    // EXPECT rather than ASSERT, so that one difference doesn't hide the state of the other
    // stages.
    EXPECT_EQ(hash_of(records), c.records) << actual;
    EXPECT_EQ(hash_of(model), c.model) << actual;
    EXPECT_EQ(face_set, c.face_set) << actual;
}

// The first number drawn from a furniture seed picks the manner of writing, so another seed may no
// longer fit the case's name. The last two cases stress connectivity: 300 triangles meeting at an
// apex, and 200 triangles sharing one edge, where a half-edge has more than one candidate for its
// twin.
INSTANTIATE_TEST_SUITE_P(
    Models, PinnedResults,
    testing::Values(pinned_case{"FullCorners", [] { return obj_models::furniture(1, 400); },
                                0xDF5DDF7386E9BE39ull, 0xF46308301492BBB9ull, 0x1CD2F9F1ABAACF0Eull},
                    pinned_case{"FullCornersLarger", [] { return obj_models::furniture(2, 1500); },
                                0x62F0F2FAFED0B8D6ull, 0x9313BC18C55EE410ull, 0x885EBB4EBB91AE64ull},
                    pinned_case{"Exponents", [] { return obj_models::furniture(3, 3000); },
                                0x957F5CF80C06337Bull, 0xE7F4701E3B612437ull, 0x2FB2D6191C0F12FCull},
                    pinned_case{"PlainRelative", [] { return obj_models::furniture(6, 800); },
                                0x7F32FA85A17663FDull, 0x63FF633C81A753B4ull, 0x637C066C61C293E8ull},
                    pinned_case{"GroupedCrLf", [] { return obj_models::furniture(10, 2000); },
                                0x98C9916B19051C3Cull, 0x59AE917411FD51CBull, 0xB89FCC82C64BDFA1ull},
                    pinned_case{"NormalsOnly", [] { return obj_models::furniture(17, 600); },
                                0xA30A4F1922D26463ull, 0x057D8035D1473171ull, 0x20BAF489CBD78737ull},
                    pinned_case{"Cone", [] { return obj_models::cone(300); }, 0x9EF7E163E1B1F169ull,
                                0x3C2D58B84605D07Dull, 0xE2B642FE980B56BAull},
                    pinned_case{"PagesOnOneEdge", [] { return obj_models::pages_on_one_edge(200); },
                                0x4C30E23DAFCBC954ull, 0x42C71B9E4BD57F35ull, 0x8476BCE567A13FAEull}),
    [](const testing::TestParamInfo<pinned_case>& info) { return info.param.name; });

} // namespace graphics_obj_mesh_results_test
