// Picking: the primitive under a window point through the select buffer or
// colour-coded ids, and the id image of a whole view. Pick passes draw into a
// framebuffer object of their own, so no view ever shows the id colours.
#include "Common/render/framebuffer.h"
#include "Common/render/gl_headers.h"
#include "Common/render/mesh_cache.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/select_buffer.h"

#include "modelbase/debug.h"

#include "graphics/camera.h"
#include "graphics/matrix.h"
#include "graphics/projector.h"

#include <algorithm>
#include <cmath>

namespace {

struct int_viewport
{
    int x, y, width, height;
};

int_viewport viewport_of(const projector& proj)
{
    double x, y, w, h;
    proj.get_viewport(x, y, w, h);
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

// The pick framebuffer, bound for the lifetime of the object, covering the
// projector's viewport; the former viewport comes back afterwards.
class pick_target
{
public:
    explicit pick_target(const int_viewport& vp)
        : m_target(std::max(1, vp.x + vp.width), std::max(1, vp.y + vp.height))
    {
        glGetIntegerv(GL_VIEWPORT, m_former_viewport);
        m_target.bind();
        glViewport(vp.x, vp.y, vp.width, vp.height);
    }
    ~pick_target()
    {
        m_target.release();
        glViewport(m_former_viewport[0], m_former_viewport[1], m_former_viewport[2], m_former_viewport[3]);
    }
    pick_target(const pick_target&) = delete;
    pick_target& operator=(const pick_target&) = delete;

private:
    glutil::framebuffer m_target;
    GLint m_former_viewport[4] = {0, 0, 0, 0};
};

unsigned decode_id(const unsigned char* rgb)
{
    return rgb[0] + rgb[1] * 256u + rgb[2] * 65536u;
}

// The pick region's matrix (gluPickMatrix): the region of w x h pixels around
// the window point (x, y) becomes the whole clip volume. Column-major.
void pick_region_matrix(double x, double y, double w, double h, const GLint viewport[4], double out[16])
{
    for (int i = 0; i < 16; ++i) {
        out[i] = 0.0;
    }
    out[0] = viewport[2] / w;
    out[5] = viewport[3] / h;
    out[10] = 1.0;
    out[12] = (viewport[2] - 2.0 * (x - viewport[0])) / w;
    out[13] = (viewport[3] - 2.0 * (y - viewport[1])) / h;
    out[15] = 1.0;
}

void multiply(const double a[16], const double b[16], double out[16])
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += a[4 * k + r] * b[4 * c + k];
            }
            out[4 * c + r] = sum;
        }
    }
}

// Row r of the product a x b of column-major matrices.
void product_row(const double a[16], const double b[16], int r, double out[4])
{
    for (int c = 0; c < 4; ++c) {
        out[c] = a[r] * b[4 * c] + a[4 + r] * b[4 * c + 1] + a[8 + r] * b[4 * c + 2] + a[12 + r] * b[4 * c + 3];
    }
}

// Whether the box from lo to hi, carried by the matrix projection x modelview
// into clip coordinates, lies wholly beyond one side of the clip volume
// widened by the reaches (along x, y and z, as parts of w; 0: that axis is not
// judged). The box is beyond the side where clip[k] < -reach w when each of
// its corners is, that is when the largest value over the box of the linear
// form clip[k] + reach w (a plane in the box's own coordinates) is negative:
// at the box's centre plus the half extents weighed by the form's magnitudes.
// The rows of the product are made as the axes are judged, so that a box
// beside the region along x (most of them) costs two rows.
bool box_beyond_clip_volume(const double projection[16], const double modelview[16], const float lo[3],
                            const float hi[3], const double reach[3])
{
    const double centre[3] = {0.5 * (double(lo[0]) + hi[0]), 0.5 * (double(lo[1]) + hi[1]),
                              0.5 * (double(lo[2]) + hi[2])};
    const double half[3] = {0.5 * (double(hi[0]) - lo[0]), 0.5 * (double(hi[1]) - lo[1]),
                            0.5 * (double(hi[2]) - lo[2])};
    double w_row[4];
    product_row(projection, modelview, 3, w_row);
    for (int k = 0; k < 3; ++k) {
        if (!(reach[k] > 0.0)) {
            continue;
        }
        double row[4];
        product_row(projection, modelview, k, row);
        for (const double side : {1.0, -1.0}) {
            // Beyond the low side: clip[k] + reach w < 0; the high side: -clip[k] + reach w < 0.
            double plane[4];
            for (int c = 0; c < 4; ++c) {
                plane[c] = side * row[c] + reach[k] * w_row[c];
            }
            const double largest = plane[0] * centre[0] + plane[1] * centre[1] + plane[2] * centre[2] + plane[3] +
                                   std::abs(plane[0]) * half[0] + std::abs(plane[1]) * half[1] +
                                   std::abs(plane[2]) * half[2];
            if (largest < 0.0) {
                return true;
            }
        }
    }
    return false;
}

// The largest select buffer tried after overflows (four entries per hit with one name).
constexpr std::size_t max_select_entries = std::size_t(1) << 22;

} // namespace

void opengl_renderer::begin_pick_culling(const projector& proj, double x, double y)
{
    const int_viewport vp = viewport_of(proj);
    const GLint viewport[4] = {vp.x, vp.y, vp.width, vp.height};
    double region[16];
    pick_region_matrix(x, y, m_pick_region, m_pick_region, viewport, region);
    matrix<double, 4> projection;
    proj.get_projection_matrix(projection);
    multiply(region, projection.data(), m_pick_projection);
    m_pick_culling = m_pick_culling_on;
}

bool opengl_renderer::outside_pick_region(const indexedfaceset& faceset) const
{
    // The bounds alone: the buffers are built for the meshes the pick draws.
    float lo[3];
    float hi[3];
    if (!glutil::get_mesh_cache().corner_bounds(faceset, lo, hi)) {
        return true; // no triangles: the pick modes draw nothing of it
    }
    double modelview[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    // The box is outside when all of its corners lie beyond one plane of
    // the clip volume. The region is widened by
    // a tenth of its size (a twentieth of a pixel) against the rounding of
    // OpenGL's own single-precision transform.
    constexpr double widen[3] = {1.1, 1.1, 1.1};
    return box_beyond_clip_volume(m_pick_projection, modelview, lo, hi, widen);
}

bool opengl_renderer::outside_view(const indexedfaceset& faceset) const
{
    const glutil::mesh_buffers& b = glutil::get_mesh_cache().get(faceset);
    if (b.drawn_lo[0] > b.drawn_hi[0]) {
        return false; // nothing to bound: drawn as it comes
    }
    double modelview[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    // Beyond a side of the viewport by more than the reach; the depth is not judged.
    const double reach[3] = {m_view_reach[0], m_view_reach[1], 0.0};
    return box_beyond_clip_volume(m_view_projection, modelview, b.drawn_lo, b.drawn_hi, reach);
}

bool opengl_renderer::select_pick(scene_space& space, const camera& cam, const projector& proj, int x, int y,
                                  std::vector<intersection>& hits)
{
    hits.clear();
    render_mode* former = m_mode;
    m_mode = &get_selection_mode();
    m_space = &space;
    m_camera = &cam;
    m_projector = &proj;

    const int_viewport vp = viewport_of(proj);
    GLint viewport[4] = {vp.x, vp.y, vp.width, vp.height};
    // The centre of the pixel under the point; rows count from the bottom in OpenGL.
    const double px = vp.x + x + 0.5;
    const double py = vp.y + (vp.height - 1 - y) + 0.5;
    matrix<double, 4> m;
    proj.get_projection_matrix(m);

    bool ok = false;
    for (std::size_t size = 1024; size <= max_select_entries; size *= 4) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPickMatrix(px, py, m_pick_region, m_pick_region, viewport);
        glMultMatrixd(m.data());
        glMatrixMode(GL_MODELVIEW);
        cam.get_matrix(m);
        glLoadMatrixd(m.data());
        proj.get_projection_matrix(m);

        glutil::select_buffer buffer(size);
        begin_pick_culling(proj, px, py);
        buffer.begin();
        draw_scene();
        buffer.end();
        m_pick_culling = false;
        if (buffer.overflowed()) {
            continue;
        }
        for (const glutil::select_buffer::record& r : buffer.records()) {
            if (r.size() == 0) {
                continue;
            }
            const std::uint32_t name = r.name(0);
            if (name < m_names.size()) {
                hits.push_back(intersection{m_names[name], r.z_min(), r.z_max()});
            }
        }
        ok = true;
        break;
    }
    if (!ok) {
        get_debug().log(DEBUG_ERROR, "opengl_renderer: select buffer overflow; the pick found nothing");
    }
    m_mode = former;
    return !hits.empty();
}

bool opengl_renderer::pick(scene_space& space, const camera& cam, const projector& proj, int x, int y,
                           intersection& result)
{
    result = intersection();
    if (!m_color_selection) {
        std::vector<intersection> hits;
        if (!select_pick(space, cam, proj, x, y, hits)) {
            return false;
        }
        // The smallest z min; of equal ones the earlier record.
        const auto nearest = std::min_element(hits.begin(), hits.end(), [](const intersection& a,
                                                                            const intersection& b) {
            return a.z_min < b.z_min;
        });
        result = *nearest;
        return true;
    }

    render_mode* former = m_mode;
    const int_viewport vp = viewport_of(proj);
    if (x < 0 || y < 0 || x >= vp.width || y >= vp.height) {
        return false;
    }
    unsigned char rgb[3] = {0, 0, 0};
    {
        // The picked pixel alone, as the select buffer's pick draws: a target
        // of one pixel under the pick region's projection, whose centre is the
        // centre of the pixel in the view, so that nothing but that pixel is
        // cleared, drawn and read.
        pick_target target(int_viewport{0, 0, 1, 1});
        m_pick_table.clear();
        m_collect_ids = true;
        m_mode = &get_selection_mode_2();
        setup_view(cam, proj);
        m_space = &space;
        m_camera = &cam;
        m_projector = &proj;
        set_pass(pass_single);
        set_light(-1);
        begin_pick_culling(proj, vp.x + x + 0.5, vp.y + (vp.height - 1 - y) + 0.5);
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(m_pick_projection);
        glMatrixMode(GL_MODELVIEW);
        walk_begin_end();
        m_pick_culling = false;
        m_collect_ids = false;
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    }
    m_mode = former;
    const unsigned id = decode_id(rgb);
    if (id == 0 || id > m_pick_table.size()) {
        return false;
    }
    result.primitive = m_pick_table[id - 1];
    return true;
}

bool opengl_renderer::pick_all(scene_space& space, const camera& cam, const projector& proj, int x, int y,
                               std::vector<intersection>& results)
{
    std::vector<intersection> hits;
    select_pick(space, cam, proj, x, y, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const intersection& a, const intersection& b) { return a.z_min < b.z_min; });
    results = std::move(hits);
    return !results.empty();
}

int opengl_renderer::pick_image(scene_space& space, const camera& cam, const projector& proj,
                                std::vector<primitives::basic_object*>& image)
{
    render_mode* former = m_mode;
    m_collect_ids = false;
    m_pick_table.clear();
    m_collect_ids = true;
    m_id_image = true;
    const int_viewport vp = viewport_of(proj);
    const int w = std::max(0, vp.width);
    const int h = std::max(0, vp.height);
    std::vector<unsigned char> pixels(std::size_t(4) * w * h);
    {
        pick_target target(vp);
        m_mode = &get_selection_mode_2();
        m_mode->begin(cam, proj);
        render(space, cam, proj);
        m_mode->end();
        m_id_image = false;
        m_collect_ids = false;
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        if (w > 0 && h > 0) {
            glReadPixels(vp.x, vp.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        }
    }
    m_mode = former;
    image.assign(std::size_t(w) * h, nullptr);
    for (std::size_t i = 0; i < image.size(); ++i) {
        const unsigned id = decode_id(&pixels[4 * i]);
        if (id >= 1 && id <= m_pick_table.size()) {
            image[i] = m_pick_table[id - 1];
        }
    }
    return w;
}
