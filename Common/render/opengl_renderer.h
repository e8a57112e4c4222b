// The renderer: draws an object space (walls, objects and their primitives,
// overlays, symbols and remarks) with a camera and a projector into the
// current framebuffer through its current render mode, in one pass or as an
// ambient pass plus one pass per light with stencil shadow volumes; and picks
// the primitives under a point. All views share one renderer and set its
// options before each use.
#pragma once

#include "Common/render/render_scene.h"

#include "graphics/matrix.h"
#include "graphics/shadow_volume.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class camera;
class indexedfaceset;
class projector;
class render_mode;
class renderpass_post_processor;

namespace glutil {
class scene_batches;
struct batch_entry;
}

namespace primitives {
class basic_object;
}

// What a walk would draw, told mesh by mesh instead of drawn (set_recorder).
class mesh_recorder
{
public:
    virtual ~mesh_recorder();
    // The face set the walk would draw now, under OpenGL's current matrices,
    // with the draw flags; `transient`: one made for this drawing alone,
    // drawn in the colour mode whatever the walk's mode (a billboard).
    virtual void record(const indexedfaceset& faceset, int draw_flags, bool transient) = 0;
};

// The result of a pick: the primitive hit (null in an empty result) and the
// window depths of the hit as the select buffer reports them.
struct intersection
{
    primitives::basic_object* primitive = nullptr;
    std::uint32_t z_min = 0;
    std::uint32_t z_max = 0;
};

class opengl_renderer
{
public:
    opengl_renderer();
    virtual ~opengl_renderer();
    opengl_renderer(const opengl_renderer&) = delete;
    opengl_renderer& operator=(const opengl_renderer&) = delete;

    // Depth test, back-face culling, smooth shading; the projector's and the
    // camera's matrices; draw flags 0.
    virtual void setup_view(const camera& cam, const projector& proj);
    // Draws the whole object space. The caller has cleared colour and depth.
    virtual void render(scene_space& space, const camera& cam, const projector& proj);
    // Draws a list of loose primitives in one pass.
    virtual void render_primitives(const std::vector<primitives::basic_object*>& primitives, const camera& cam,
                                   const projector& proj);

    // Makes the mode current (null allowed), resets hide ghosts and copies the
    // pass and the light index into it.
    void set_render_mode(render_mode* mode);
    render_mode* get_render_mode() const { return m_mode; }
    void set_pass(int pass);
    void set_light(int index);

    void set_category_mask(std::uint32_t mask) { m_category_mask = mask; }
    std::uint32_t get_category_mask() const { return m_category_mask; }
    void set_layers_respected(bool on) { m_layers_respected = on; }
    void set_multipass(bool on) { m_multipass = on; }
    bool multipass() const { return m_multipass; }
    void set_shadows(bool on) { m_shadows = on; }
    void set_hide_ghosts(bool on) { m_hide_ghosts = on; }
    bool hide_ghosts() const { return m_hide_ghosts; }
    void set_collect_ids(bool on) { m_collect_ids = on; }
    void set_shadow_volume_map(shadow_volume_map* map) { m_shadow_map = map; }
    // Receives the accumulation steps instead of the accumulation buffer (not owned).
    void set_post_processor(renderpass_post_processor* processor) { m_post_processor = processor; }
    void set_lighting_program(const std::string& name) { m_lighting_program = name; }
    // The developer switch of colour-coded picking ("Show Selection Colors"); off at start.
    void set_color_based_selection(bool on) { m_color_selection = on; }

    // Picks draw only the meshes whose boxes meet the pick region (on unless
    // switched off, which the comparisons of tests and benchmarks do).
    void set_pick_culling(bool on) { m_pick_culling_on = on; }
    // While on, render_primitives of an orthographic projection draws only
    // the meshes whose drawn boxes come nearer to the viewport than the
    // widest line reaches (a tile of a printed drawing draws only what can
    // colour its pixels); the same pixels. Off unless set.
    void set_view_culling(bool on) { m_view_culling_on = on; }
    bool view_culling() const { return m_view_culling_on; }
    // While a recorder is set (not owned; null: none), a walk draws nothing
    // and builds no buffers: each face set it would draw goes to the recorder
    // in turn, OpenGL's matrices set as for its drawing.
    void set_recorder(mesh_recorder* recorder) { m_recorder = recorder; }
    mesh_recorder* recorder() const { return m_recorder; }
    // While a memo is open, render_primitives works out each primitive's
    // transformation (its own place and its parents') once and takes it from
    // the memo after: the primitives of a drawing painted in tiles, which do
    // not change while it is painted, are walked once a tile. The memo is
    // closed (and forgotten) with the last open scope; scopes nest.
    class transformation_memo
    {
    public:
        explicit transformation_memo(opengl_renderer& renderer);
        ~transformation_memo();
        transformation_memo(const transformation_memo&) = delete;
        transformation_memo& operator=(const transformation_memo&) = delete;

    private:
        opengl_renderer& m_renderer;
    };
    // The primitive's transformation, from the memo while one is open.
    const matrix<double, 4>& transformation_of(const primitives::basic_object& primitive);
    // How many meshes the view culling left out since the renderer was made (tests).
    std::uint64_t view_culled() const { return m_view_culled; }
    // How many meshes were drawn (or batched to be drawn) since the renderer
    // was made: a walk that leaves it as it was drew nothing.
    std::uint64_t meshes_drawn() const { return m_meshes_drawn; }
    void count_drawn_mesh() { ++m_meshes_drawn; }

    // Frames in the colour mode and in the lighting mode with shaders draw
    // the opaque meshes from cached batches (on unless switched off, which
    // the comparisons of tests and benchmarks do); and multipass lighting
    // without shadows draws the ambient and the light passes in one pass
    // with the same sum, where the lights fit one program.
    void set_batching(bool on) { m_batching_on = on; }
    void set_merged_passes(bool on) { m_merged_passes_on = on; }
    // The batches of the colour mode and of the lighting mode (tests).
    const glutil::scene_batches* colour_batches() const { return m_colour_batches.get(); }
    const glutil::scene_batches* lit_batches() const { return m_lit_batches.get(); }

    // A key of the picture render() would draw now of the space through the
    // camera and the projector with the current mode and options: a walk of
    // the space as render() makes it, drawing nothing, that mixes in all that
    // decides the pixels (each mesh's revision and display flags, the
    // primitives' places and their parents', visibility, ghosts, layers,
    // error states, place boxes, symbols, remarks, the textures' changes, the
    // camera, the projection and the options). Equal keys: the same picture.
    // 0 for a picture no key describes (modes other than the colour modes,
    // several passes, shadows, id passes, a post processor).
    std::uint64_t scene_key(scene_space& space, const camera& cam, const projector& proj);

    // The primitives of the last colour-coded pass: pick id n is entry n - 1.
    std::vector<primitives::basic_object*> get_pick_table() const { return m_pick_table; }

    // The nearest primitive under the window point (x, y from the top left of
    // the projector's viewport): true and `result` filled, or false and an
    // empty result. Uses the select buffer, or colours while the developer
    // switch is on. Needs a current context; draws nothing visible.
    bool pick(scene_space& space, const camera& cam, const projector& proj, int x, int y, intersection& result);
    // Every primitive under the point, nearest first (select buffer).
    bool pick_all(scene_space& space, const camera& cam, const projector& proj, int x, int y,
                  std::vector<intersection>& results);
    // The projector's viewport as primitives, one per pixel (row 0 the bottom
    // row, null for the background); returns the width.
    int pick_image(scene_space& space, const camera& cam, const projector& proj,
                   std::vector<primitives::basic_object*>& image);

    // Used by the primitive renderer and the render visitor.
    // Culling as the face set asks, then the current mode's drawing with the draw flags.
    void draw_mesh(const indexedfaceset& faceset);
    // A face set that lives for this one drawing (built on the stack).
    void draw_transient_mesh(const indexedfaceset& faceset);
    // Pushes the OpenGL name of the primitive (an index into this pass's name table).
    void push_name(primitives::basic_object* primitive);
    void pop_name();
    int get_draw_flags() const { return m_draw_flags; }

    // Deletes the OpenGL buffers the renderer keeps (a context of the share
    // group must be current), or forgets them when the share group is gone.
    void release_gl_resources(bool share_group_alive);

private:
    struct deferred
    {
        int flags = 0;
        double modelview[16] = {};
        primitives::basic_object* primitive = nullptr;
        shadow_volume* volume = nullptr;
    };

    void draw_mesh(const indexedfaceset& faceset, bool transient);
    // The batches the coming walk records into, or null when it draws mesh by mesh.
    glutil::scene_batches* walk_batches();
    void flush_batches();
    void draw_recorded(const glutil::batch_entry& entry);
    // Whether the multipass lighting's passes can be drawn as one.
    bool merge_passes(scene_space& space) const;
    void accumulate(unsigned operation, float value);
    void draw_scene();
    void walk_begin_end();
    std::uint32_t walk_mask() const;
    void render_object(scene_object& object);
    void render_primitive(primitives::basic_object& primitive);
    // Applies the chain's transforms (outermost last in the list) before the primitive's own.
    void render_primitive_in_chain(primitives::basic_object& primitive,
                                   const std::vector<primitives::basic_object*>& chain);
    void render_primitive_in_chain(primitives::basic_object& primitive,
                                   const std::vector<primitives::basic_object*>& chain, bool translucent);
    void render_primitive_body(primitives::basic_object& primitive, bool translucent);
    void render_overlay_placebox(scene_object& placebox);
    void render_remark(const scene_remark& remark);
    void draw_deferred(const deferred& record);
    // The walk of scene_key.
    void key_object(scene_object& object, std::uint64_t& key) const;
    void key_primitive(const primitives::basic_object& primitive, int flags, std::uint64_t& key) const;
    // While a pick draws: whether the face set's triangles lie wholly outside
    // the pick region (the current model-view matrix and the pick's
    // projection), so that drawing it could not record a hit or colour the
    // picked pixel.
    bool outside_pick_region(const indexedfaceset& faceset) const;
    // While render_primitives culls: whether all that is drawn of the face
    // set lies beyond the viewport by more than the culling margin.
    bool outside_view(const indexedfaceset& faceset) const;
    // The pick's projection for the culling above: the pick region around
    // the point (x, y from the bottom left) times the projector's projection.
    void begin_pick_culling(const projector& proj, double x, double y);
    bool select_pick(scene_space& space, const camera& cam, const projector& proj, int x, int y,
                     std::vector<intersection>& hits);

    std::string m_lighting_program;
    render_mode* m_mode = nullptr;
    int m_pass = 1;
    int m_light = 0;
    double m_pick_region = 1.0;
    std::uint32_t m_category_mask = 0xFFFF;
    int m_draw_flags = 0;
    bool m_layers_respected = true;
    bool m_multipass = false;
    bool m_shadows = false;
    bool m_hide_ghosts = false;
    bool m_collect_ids = false;
    bool m_id_image = false;
    bool m_color_selection = false;
    shadow_volume_map* m_shadow_map = nullptr;
    std::vector<deferred> m_translucent;
    std::vector<deferred> m_shadow_list;
    std::vector<scene_object*> m_deferred_placeboxes;
    std::vector<scene_object*> m_deferred_objects;
    std::vector<primitives::basic_object*> m_pick_table;
    std::vector<primitives::basic_object*> m_names;
    renderpass_post_processor* m_post_processor = nullptr;
    // Picks draw only what can meet the pick region.
    bool m_pick_culling = false;
    bool m_pick_culling_on = true;
    double m_pick_projection[16] = {};
    // render_primitives draws only what comes near the viewport: its projection and the margins in clip units.
    bool m_view_culling_on = false;
    bool m_view_culling = false;
    double m_view_projection[16] = {};
    double m_view_reach[2] = {1.0, 1.0};
    std::uint64_t m_view_culled = 0;
    std::uint64_t m_meshes_drawn = 0;
    mesh_recorder* m_recorder = nullptr;
    int m_memo_scopes = 0;
    std::unordered_map<const primitives::basic_object*, matrix<double, 4>> m_transformations;
    matrix<double, 4> m_transformation; // the one worked out last without a memo

    // Batches of the scene walk.
    bool m_batching_on = true;
    bool m_merged_passes_on = true;
    std::unique_ptr<glutil::scene_batches> m_colour_batches;
    std::unique_ptr<glutil::scene_batches> m_lit_batches;
    glutil::scene_batches* m_batches = nullptr; // recording during a walk
    // The model matrix (object to world) of what the walk draws, beside the
    // OpenGL model-view matrix.
    matrix<double, 4> m_model;
    const void* m_root = nullptr; // the top-level object being walked

    // The scene walk's context.
    scene_space* m_space = nullptr;
    const camera* m_camera = nullptr;
    const projector* m_projector = nullptr;
};

// The program's one renderer.
opengl_renderer& get_renderer();

// Whether the primitive is drawn after the opaque scene: its brush, or for a
// custom primitive any style's brush, is not fully opaque.
bool is_translucent(const primitives::basic_object& primitive);
