// The digest of a face set: two face sets built alike leave one digest
// whatever their revisions; a change of any one thing a drawing of it shows
// (a vertex, a corner value, a face's corners, brush, pen or style, a
// half-edge, a line, a style, a flag or a setting) leaves another; the drawn
// bits of the half-edges count only where the view does not set them anew.
#include "graphics/indexedfaceset.h"
#include "util/digest.h"

#include "mesh_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace graphics_indexedfaceset_digest_test {

using namespace meshtest;

// A cube with a line, a style, texture coordinates and tangent frames: every kind of field holds something.
void sample(indexedfaceset& m)
{
    // The box has to come first. It brings 8 vertices, 12 faces and 36 corner normals, and the
    // sizes and indices used below and in the table of changes rely on those counts.
    cube(m, 2, 3, 4);
    m.m_texcoords.resize(3);
    m.m_texcoords[1] = texcoord{0.5f, 0.25f};
    // One tangent and one bitangent for each corner normal. Sized before the box is filled, both
    // arrays would be empty and the changes that write to index 2 would stop on the range check.
    m.m_tangents.resize(m.m_normals.size());
    m.m_bitangents.resize(m.m_normals.size());
    m.m_lines.resize(1);
    m.m_lines[0].m_vertex[0] = 0;
    // Vertex 6 is one of the box's 8. The row "a line's end" moves it to 5, also a valid vertex,
    // so only the index differs.
    m.m_lines[0].m_vertex[1] = 6;
    m.m_styles.resize(1);
    m.m_styles[0] = graphics::style("std", graphics::brush(graphics::color(10, 20, 30)),
                                    graphics::pen(graphics::color(0, 0, 0)));
}

util::digest::value digest_of(const indexedfaceset& m)
{
    // A new digest for each call, so that the result depends on the face set alone and not on what
    // was digested before.
    util::digest d;
    add_to_digest(d, m);
    return d.result();
}

TEST(FaceSetDigest, FaceSetsBuiltAlikeLeaveOneDigestWhateverTheirRevisions)
{
    indexedfaceset a, b;
    sample(a);
    sample(b);
    // Sets up the next check: the same calls gave two different revisions, so equal digests show
    // that the revision is left out.
    EXPECT_NE(a.revision(), b.revision());
    EXPECT_EQ(digest_of(a), digest_of(b));
    b.touch();
    EXPECT_EQ(digest_of(a), digest_of(b)) << "a new revision of the same content";
}

TEST(FaceSetDigest, EveryThingADrawingShowsChangesTheDigest)
{
    using change = std::function<void(indexedfaceset&)>;
    // Each row alters one thing in a fresh sample. A new row must pick a value that differs from
    // what sample() or the defaults leave, and must not give the same content as another row. The
    // face normal shows the care needed: on a box z is 0, 1 or -1, and -z + 0.5 turns these into
    // 0.5, -0.5 and 1.5, so the value changes whichever way face 7 looks. The corner row swaps two
    // corners, which keeps the same three vertices and changes only their order.
    const std::vector<std::pair<std::string, change>> changes = {
        {"a vertex moved by a hair", [](indexedfaceset& m) { m.m_vertices[3].y += 1e-9; }},
        {"a texture coordinate", [](indexedfaceset& m) { m.m_texcoords[1].m_v = 0.5f; }},
        {"a corner normal", [](indexedfaceset& m) { m.m_normals[5].x = 0.25; }},
        {"a corner tangent", [](indexedfaceset& m) { m.m_tangents[2].z = 1.0; }},
        {"a corner bitangent", [](indexedfaceset& m) { m.m_bitangents[2].z = 1.0; }},
        {"a face's corner", [](indexedfaceset& m) { std::swap(m.m_faces[0].m_vertex[0], m.m_faces[0].m_vertex[1]); }},
        {"a face's texture coordinate index", [](indexedfaceset& m) { m.m_faces[4].m_texcoord[2] = 1; }},
        {"a face normal", [](indexedfaceset& m) { m.m_faces[7].m_normal.z = -m.m_faces[7].m_normal.z + 0.5; }},
        {"a face tangent", [](indexedfaceset& m) { m.m_faces[7].m_tangent.x = 1.0; }},
        {"a face bitangent", [](indexedfaceset& m) { m.m_faces[7].m_bitangent.y = 1.0; }},
        {"a face's brush colour", [](indexedfaceset& m) { m.m_faces[2].m_brush.set_color(graphics::color(1, 2, 3)); }},
        {"a face's brush alpha", [](indexedfaceset& m) { m.m_faces[2].m_brush.set_color(graphics::color(255, 255, 255, 128)); }},
        {"a face's brush reflection",
         [](indexedfaceset& m) {
             // The colour is read, changed in one property and written back, so red, green, blue
             // and alpha stay as they were and only the reflection can account for a new digest.
             graphics::color c = m.m_faces[2].m_brush.get_color();
             c.set_reflection(0.5);
             m.m_faces[2].m_brush.set_color(c);
         }},
        {"a face's brush shininess",
         [](indexedfaceset& m) {
             // Works on a copy, as for the reflection; the brush sees the new shininess only
             // through set_color.
             graphics::color c = m.m_faces[2].m_brush.get_color();
             c.set_shininess(64.0f);
             m.m_faces[2].m_brush.set_color(c);
         }},
        {"a face's brush style", [](indexedfaceset& m) { m.m_faces[2].m_brush.set_style(1); }},
        {"the first face's pen colour", [](indexedfaceset& m) { m.m_faces[0].m_pen.set_color(graphics::color(0, 0, 255)); }},
        {"the first face's pen width", [](indexedfaceset& m) { m.m_faces[0].m_pen.set_width(3); }},
        {"the first face's pen style", [](indexedfaceset& m) { m.m_faces[0].m_pen.set_style(2); }},
        {"a face's style", [](indexedfaceset& m) { m.m_faces[9].m_style = -1; }},
        {"a half-edge's twin", [](indexedfaceset& m) { m.m_edges[0].m_twinedge = nullptr; }},
        {"a line's end", [](indexedfaceset& m) { m.m_lines[0].m_vertex[1] = 5; }},
        {"a line's pen", [](indexedfaceset& m) { m.m_lines[0].m_pen.set_width(2); }},
        {"one line more", [](indexedfaceset& m) { m.m_lines.resize(2); }},
        {"a style's name", [](indexedfaceset& m) { m.m_styles[0].name = "other"; }},
        {"a style's material", [](indexedfaceset& m) { m.m_styles[0].material_ref = "oak"; }},
        {"a style's brush", [](indexedfaceset& m) { m.m_styles[0].brush.set_color(graphics::color(9, 9, 9)); }},
        {"a style's pen", [](indexedfaceset& m) { m.m_styles[0].pen.set_style(1); }},
        {"a style's texture", [](indexedfaceset& m) { m.m_styles[0].texture_info.texture_id = 7; }},
        {"a style's normal map", [](indexedfaceset& m) { m.m_styles[0].texture_info.norm_map_id = 7; }},
        {"a style's texture generation", [](indexedfaceset& m) { m.m_styles[0].texture_info.texgen_mode = graphics::texgen_mesh; }},
        {"a style's texture mode", [](indexedfaceset& m) { m.m_styles[0].texture_info.texture_mode = graphics::texture_mode(1); }},
        {"a style's texture scale across", [](indexedfaceset& m) { m.m_styles[0].texture_info.scale_x = 2.0; }},
        {"a style's texture scale up", [](indexedfaceset& m) { m.m_styles[0].texture_info.scale_y = 2.0; }},
        {"a style textured", [](indexedfaceset& m) { m.m_styles[0].texture_info.textured = true; }},
        {"marked", [](indexedfaceset& m) { m.set_marked(true); }},
        {"edges set once", [](indexedfaceset& m) { m.m_view_dependent_edges = false; }},
        {"both sides drawn", [](indexedfaceset& m) { m.set_backface_culling(false); }},
        {"edges only", [](indexedfaceset& m) { m.set_edges_only(true); }},
        {"textured", [](indexedfaceset& m) { m.set_textured(true); }},
        {"its texture in black and white", [](indexedfaceset& m) { m.set_show_texture_in_bw_mode(true); }},
        {"black in black and white", [](indexedfaceset& m) { m.set_black_in_bw_mode(true); }},
        {"its texture turned", [](indexedfaceset& m) { m.set_texture_rotated(true); }},
        {"its texture", [](indexedfaceset& m) { m.set_texture_id(3); }},
        {"its normal map", [](indexedfaceset& m) { m.set_normal_map_id(3); }},
        {"its texture scale", [](indexedfaceset& m) { m.set_texture_scale(1.0, 2.0); }},
        {"its edge threshold", [](indexedfaceset& m) { m.set_visible_edge_treshold(30.0); }},
        {"its texture mode", [](indexedfaceset& m) { m.set_texture_mode(graphics::texture_mode(2)); }},
    };
    indexedfaceset base;
    sample(base);
    const util::digest::value unchanged = digest_of(base);
    // The digest of the untouched sample goes in first, so a change that the digest misses fails
    // against it.
    std::vector<util::digest::value> seen{unchanged};
    for (const auto& [what, apply] : changes) {
        // Built anew for each row, so changes do not pile up and each digest stands for one change
        // alone.
        indexedfaceset m;
        sample(m);
        apply(m);
        const util::digest::value d = digest_of(m);
        // Compares with the sample and with every earlier row, not just with the sample. This
        // catches fields that the digest cannot tell apart: the rows for a style's texture and its
        // normal map both write 7, and would collide if the position of a field did not count.
        for (const util::digest::value& other : seen) {
            // On a collision the message names the later row of the pair; the earlier one has to
            // be found in the table.
            EXPECT_FALSE(d == other) << what;
        }
        seen.push_back(d);
    }
}

TEST(FaceSetDigest, DrawnBitsCountOnlyWhereTheViewDoesNotSetThemAnew)
{
    indexedfaceset a, b;
    sample(a);
    sample(b);
    // Flips one half-edge and leaves its twin alone, so the two sets differ in a single drawn bit.
    b.m_edges[4].set_drawn(!b.m_edges[4].is_drawn());
    EXPECT_EQ(digest_of(a), digest_of(b)) << "a view sets every drawn bit before drawing";
    // Cleared in both sets, because the flag is itself part of the digest. Cleared in one only,
    // the digests would differ whether or not the drawn bit counted.
    a.m_view_dependent_edges = false;
    b.m_view_dependent_edges = false;
    EXPECT_FALSE(digest_of(a) == digest_of(b)) << "the bits a face set keeps are drawn as they are";
}

TEST(Digest, SequencesApartLeaveDigestsApart)
{
    // Digests the words in the order given, from a fresh digest, so two calls can differ only
    // through their words.
    const auto of = [](const std::vector<std::uint64_t>& words) {
        util::digest d;
        for (const std::uint64_t w : words) {
            d.add(w);
        }
        return d.result();
    };
    EXPECT_EQ(of({1, 2, 3}), of({1, 2, 3}));
    EXPECT_FALSE(of({1, 2, 3}) == of({1, 3, 2})) << "the order counts";
    EXPECT_FALSE(of({1, 2}) == of({1, 2, 0})) << "a zero more counts";
    // No words and one zero word must differ, so adding a zero may not leave the state as it was.
    EXPECT_FALSE(of({}) == of({0}));
    util::digest zero, negative_zero;
    // 0.0 == -0.0 holds for doubles, but their sign bits differ. Content that compares equal can
    // therefore still leave two digests.
    zero.add(0.0);
    negative_zero.add(-0.0);
    EXPECT_FALSE(zero.result() == negative_zero.result()) << "doubles by their bits";
    util::digest ab, a_b;
    // Both digests receive the bytes a and b in the same order. Only the lengths, 2 against 1 and
    // 1, keep them apart.
    ab.add(std::string_view("ab"));
    a_b.add(std::string_view("a"));
    a_b.add(std::string_view("b"));
    EXPECT_FALSE(ab.result() == a_b.result()) << "texts by their lengths and bytes";
}

} // namespace graphics_indexedfaceset_digest_test
