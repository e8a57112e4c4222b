// The ray tracer's rays: the first hit, the shading of a surface point under
// the lights with shadows, and the transparency and reflection rays.
#include "Main/views/raytracer.h"

#include "graphics/indexedfaceset.h"
#include "modelbase/geometry_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace views {

namespace {

using V3 = vector3<double>;

constexpr double largest = std::numeric_limits<double>::max();

rt_color from_color(const graphics::color& c)
{
    // Alpha is left out of the result; shade and shadow_filter read it from the brush themselves.
    return {c.get_red_component() / 255.0f, c.get_green_component() / 255.0f, c.get_blue_component() / 255.0f};
}

rt_color from_rgb(const light_rgb& c)
{
    return {c[0], c[1], c[2]};
}

const graphics::style& style_of(const indexedfaceset& mesh, const face& f)
{
    return mesh.get_style(static_cast<std::size_t>(f.m_style));
}

// The texel under the coordinates (s, t), the texture repeated outside 0..1.
bool texel(const texture_data& tex, double s, double t, rt_color& out)
{
    // Infinite or NaN coordinates are refused before the casts below, because converting such a
    // value to int is undefined.
    if (!tex.has_texels() || !std::isfinite(s) || !std::isfinite(t))
        return false;
    // The fractional part does the repeating: with width 4, s = -0.25 gives 0.75 and column 3, and
    // s = 1.0 gives column 0. The clamp is needed for a tiny negative s, whose fraction rounds up
    // to exactly 1.0 and would give column 4.
    const int column = std::min(static_cast<int>((s - std::floor(s)) * tex.width), tex.width - 1);
    const int row = std::min(static_cast<int>((t - std::floor(t)) * tex.height), tex.height - 1);
    const unsigned char* p = &tex.pixels[(std::size_t(row) * tex.width + column) * 4];
    out = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    return true;
}

} // namespace

bool raytracer::intersect(const rt_primitive_mesh_info& info, const ray& r, double& t, std::uint32_t& face) const
{
    if (m_options.bounding_box_test)
        return info.nearest_hit(r, t, face);
    return info.mesh->intersection(r.get_origin(), r.get_direction(), t, face);
}

// The hint is the object picked for this pixel, so as a rule one mesh test replaces the search
// through the scene. Without a hint, or with one that has no prepared mesh, the pixel is
// background and no ray is traced.
rt_color raytracer::trace_primary(const ray& r, primitives::basic_object* hint, trace_state& state) const
{
    if (!hint)
        return m_background;
    const auto it = m_mesh_lookup.find(hint);
    if (it == m_mesh_lookup.end())
        return m_background;
    const rt_primitive_mesh_info& info = *it->second;
    ++state.rays;
    double t = largest;
    std::uint32_t face = 0;
    if (info.mesh && intersect(info, r, t, face))
        return shade(r, info, t, face, 1, state);
    // The ray can miss the mesh that was picked, for instance at its outline; the whole scene is
    // then searched at the same depth.
    return trace(r, 1, state);
}

// Calls shade, which calls back here for transparency and reflection. The depth check that ends
// this recursion is in shade, so callers must pass a depth one higher than their own.
rt_color raytracer::trace(const ray& r, int depth, trace_state& state) const
{
    double limit = largest;
    std::uint32_t face = 0;
    const rt_primitive_mesh_info* info = find_nearest_hit(r, limit, face, state);
    if (!info)
        return m_background;
    return shade(r, *info, limit, face, depth, state);
}

const rt_primitive_mesh_info* raytracer::find_nearest_hit(const ray& r, double& limit, std::uint32_t& face,
                                                          trace_state& state) const
{
    ++state.rays;
    const rt_primitive_mesh_info* found = nullptr;
    if (!m_options.bounding_box_test) {
        for (const auto& info : m_meshes) {
            double t = largest;
            std::uint32_t f = 0;
            if (info->mesh && info->mesh->intersection(r.get_origin(), r.get_direction(), t, f) && t < limit) {
                limit = t;
                face = f;
                found = info.get();
            }
        }
        return found;
    }
    // Of equal distances the mesh first in order wins, as in a walk in order
    // that takes only nearer hits.
    const rt_box_ray boxes(r.get_origin(), r.get_direction());
    // The hierarchy visits meshes by place, not by index, so ties are settled explicitly. If
    // meshes 5 and 2 are both hit at distance 10, mesh 2 replaces 5 when it comes later and stays
    // when it came first. The test of found guards the index comparison while nothing has been hit
    // yet.
    m_scene_bvh.traverse(boxes, limit, [&](std::uint32_t position) {
        const rt_primitive_mesh_info& info = *m_meshes[m_scene_bvh.items()[position]];
        double t = limit;
        std::uint32_t f = 0;
        if (info.nearest_hit(r, boxes, t, f) && (t < limit || (found && t == limit && info.index < found->index))) {
            limit = t;
            face = f;
            found = &info;
        }
        // False keeps the walk going, since a later mesh may still be nearer.
        return false;
    });
    return found;
}

rt_color raytracer::shade(const ray& r, const rt_primitive_mesh_info& info, double t, std::uint32_t face_index,
                          int depth, trace_state& state) const
{
    const indexedfaceset& mesh = *info.mesh;
    const face& f = mesh.get_face(face_index);
    const graphics::color& brush = style_of(mesh, f).brush.get_color();
    const V3& o = r.get_origin();
    const V3& d = r.get_direction();
    V3 n = f.m_normal;
    const V3 p = o + d * t;
    // Passes n by reference: it enters as the face normal and comes back replaced if the style has
    // a usable normal map, so this must run before any lighting.
    const rt_color c = surface_color(info, p, face_index, n);

    rt_color u = c * m_ambient;
    // Highlights are summed apart from u and added last, so that neither transparency nor
    // reflection weakens them.
    rt_color v;
    for (std::size_t i = 0; i < m_lights.size(); ++i) {
        const scene_light& light = m_lights[i].light;
        if (!light.on)
            continue;
        const V3 lp = light.position;
        const V3 delta = lp - p;
        const double dist = delta.length();
        const float a = static_cast<float>(light.get_attentuation_factor(dist * 0.0001) * 0.5);
        // A light's ambient part ignores distance, angle and shadow. It is added before the
        // zero-distance check, so a light lying exactly on the point still gives it, while the
        // division by dist is avoided.
        u = u + c * from_rgb(light.ambient);
        if (dist == 0.0)
            continue;
        const V3 l = delta * (1.0 / dist);
        const double cos_angle = dot(n, l);
        // Surfaces facing away and lights that are too weak are dropped here, which also saves
        // their shadow ray.
        if (cos_angle > 0.0 && a > 0.005) {
            // The shadow ray runs from the light to the point, so distances along it compare
            // directly with the meshes' light distances. Stopping 0.001 short keeps the lit
            // surface from shadowing itself.
            const rt_color filter = shadow_filter(ray(lp, -l), dist - 0.001, i, state);
            u = u + filter * static_cast<float>(cos_angle * a) * from_rgb(light.diffuse) * c;
            const V3 reflected = -l - n * (2.0 * dot(-l, n));
            const double e = dot(-d, reflected);
            // The clamp keeps a negative base out of pow, which would give NaN for a fractional
            // shininess. With light and eye both straight above the surface, e is 1 and the
            // highlight is full.
            const double s = std::pow(std::max(0.0, e), static_cast<double>(brush.get_shininess()));
            v = v + filter * static_cast<float>(s * a) * from_rgb(light.specular);
        }
    }

    const unsigned alpha = brush.get_alpha_component();
    // Primary rays have depth 1, so with a maximum of 3 a path continues at depths 2 and 3 and
    // then ends; the surface there is shaded as if opaque and without mirroring.
    if (alpha < 255 && depth < m_options.maximum_depth) {
        // The square root lets more through than alpha alone suggests: alpha 191 gives k of about
        // 0.5, an even mix, and alpha 0 gives k = 1, leaving only the highlight of the surface.
        const double k = std::sqrt(1.0 - alpha / 255.0);
        const double opacity = 1.0 - k;
        // The origin is moved on by d so that the new ray does not find the same surface again at
        // distance zero.
        const rt_color behind = trace(ray(p + d, d), depth + 1, state);
        u = u * static_cast<float>(opacity) + behind * static_cast<float>(k);
    }

    const double reflection = brush.get_reflection();
    if (m_options.reflections && reflection > 0.005 && depth < m_options.maximum_depth) {
        const V3 mirrored = d - n * (2.0 * dot(d, n));
        const rt_color mirror = trace(ray(p + mirrored, mirrored), depth + 1, state);
        // Applied after transparency, so a reflection of 0.25 keeps 75% of the surface already
        // mixed with what lies behind it.
        u = u * static_cast<float>(1.0 - reflection) + mirror * static_cast<float>(reflection);
    }
    return u + v;
}

// The normal is written only when a normal map texel was read; every early return leaves the
// caller's value as it was.
rt_color raytracer::surface_color(const rt_primitive_mesh_info& info, const vector3<double>& p,
                                  std::uint32_t face_index, vector3<double>& normal) const
{
    const indexedfaceset& mesh = *info.mesh;
    const face& f = mesh.get_face(face_index);
    const graphics::style& style = style_of(mesh, f);
    rt_color c = from_color(style.brush.get_color());
    const unsigned texture_id = style.texture_info.texture_id;
    const unsigned normal_map_id = style.texture_info.norm_map_id;
    if (texture_id == 0 && normal_map_id == 0)
        return c;

    const V3& a = mesh.get_vertex(f.m_vertex[0]);
    const V3& b = mesh.get_vertex(f.m_vertex[1]);
    const V3& cc = mesh.get_vertex(f.m_vertex[2]);
    // This is twice the triangle's area, as are the products below before division, so the factor
    // cancels. The negated test also rejects NaN.
    const double area = cross(a - b, a - cc).length();
    const std::uint32_t tc = mesh.num_texcoords();
    if (!(area > 0.0) || f.m_texcoord[0] >= tc || f.m_texcoord[1] >= tc || f.m_texcoord[2] >= tc)
        return c;
    // Each weight is the share of the sub-triangle opposite its corner: at corner a they are 1, 0,
    // 0, and midway between a and b 0.5, 0.5, 0.
    const double wa = cross(b - p, cc - p).length() / area;
    const double wb = cross(cc - p, a - p).length() / area;
    const double wc = cross(a - p, b - p).length() / area;
    const texcoord& ta = mesh.get_texcoord(f.m_texcoord[0]);
    const texcoord& tb = mesh.get_texcoord(f.m_texcoord[1]);
    const texcoord& tcc = mesh.get_texcoord(f.m_texcoord[2]);
    const double s = wa * ta.m_u + wb * tb.m_u + wc * tcc.m_u;
    const double t = wa * ta.m_v + wb * tb.m_v + wc * tcc.m_v;

    rt_color sample;
    if (texture_id != 0 && texel(prepared_texture(texture_id), s, t, sample)) {
        // Mode 1 replaces the brush colour and mode 0 multiplies it; other modes leave it
        // unchanged.
        const unsigned mode = style.texture_info.texture_mode;
        if (mode == 1)
            c = sample;
        else if (mode == 0)
            c = sample * c;
    }
    if (normal_map_id != 0 && texel(prepared_texture(normal_map_id), s, t, sample)) {
        const V3 local(2.0 * sample.r - 1.0, 2.0 * sample.g - 1.0, 2.0 * sample.b - 1.0);
        // Subtracting the transformed origin removes the translation, so that only the linear part
        // of the matrix acts on the direction.
        V3 world = transform_vector(info.transformation, local) - transform_vector(info.transformation, V3());
        world.normalize();
        normal = world;
    }
    return c;
}

// Returns the share of light that arrives per channel: white for a free path, black behind an
// opaque face, otherwise the product of the surface colours passed. Colours (1, 0.5, 0.5) and
// (0.5, 1, 0.5) leave (0.5, 0.5, 0.25). A mesh counts once, by its nearest hit.
rt_color raytracer::shadow_filter(const ray& r, double limit, std::size_t light_index, trace_state& state) const
{
    rt_color filter{1.0f, 1.0f, 1.0f};
    if (!m_options.shadows)
        return filter;
    ++state.rays;
    const light_info& li = m_lights[light_index];
    const V3& o = r.get_origin();
    const V3& d = r.get_direction();
    V3 unused;

    if (!m_options.bounding_box_test) {
        for (const auto& info : li.meshes) {
            if (m_options.light_distance_test && !(info->light_distances[light_index] < limit))
                continue;
            double t = largest;
            std::uint32_t f = 0;
            if (!info->mesh->intersection(o, d, t, f) || !(t < limit))
                continue;
            const indexedfaceset& mesh = *info->mesh;
            if (style_of(mesh, mesh.get_face(f)).brush.get_color().get_alpha_component() == 255)
                return rt_color{};
            filter = filter * surface_color(*info, o + d * t, f, unused);
        }
        return filter;
    }

    // Per mesh its nearest hit, as the walk over the sorted list finds it; an
    // opaque mesh hit anywhere blocks the light at once.
    std::vector<shadow_tint>& tints = state.tints;
    // The list belongs to the thread's state and keeps its memory between rays. Reusing it is
    // possible because nothing called from here traces another shadow ray.
    tints.clear();
    bool blocked = false;
    const rt_box_ray boxes(o, d);
    m_scene_bvh.traverse(boxes, limit, [&](std::uint32_t position) {
        const std::uint32_t index = m_scene_bvh.items()[position];
        const rt_primitive_mesh_info& info = *m_meshes[index];
        if (m_options.light_distance_test && !(info.light_distances[light_index] < limit))
            return false;
        if (info.opaque) {
            blocked = info.any_hit(r, boxes, limit);
            return blocked;
        }
        double t = limit;
        std::uint32_t f = 0;
        if (info.nearest_hit(r, boxes, t, f) && t < limit) {
            const indexedfaceset& mesh = *info.mesh;
            // A mesh not marked opaque can still have opaque faces, so the face that was hit
            // decides.
            if (style_of(mesh, mesh.get_face(f)).brush.get_color().get_alpha_component() == 255) {
                blocked = true;
                return true;
            }
            tints.push_back({li.rank[index], &info, t, f});
        }
        return false;
    });
    if (blocked)
        return rt_color{};
    // Float products depend on their order in the last bits; sorting by the light's rank makes the
    // result independent of the order in which the hierarchy was walked.
    std::sort(tints.begin(), tints.end(), [](const shadow_tint& x, const shadow_tint& y) { return x.rank < y.rank; });
    for (const shadow_tint& h : tints)
        filter = filter * surface_color(*h.info, o + d * h.t, h.face, unused);
    return filter;
}

} // namespace views
