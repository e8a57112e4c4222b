// The renderer's options, passes and scene walk.
#include "Common/render/opengl_renderer.h"

#include "Common/render/draw_routines.h"
#include "Common/render/gl_caps.h"
#include "Common/render/gl_draw_state.h"
#include "Common/render/gl_headers.h"
#include "Common/render/mesh_cache.h"
#include "Common/render/view_matrices.h"
#include "Common/render/post_processor.h"
#include "Common/render/primitive_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/render_visitor.h"
#include "Common/render/scene_batches.h"
#include "Common/render/shader_programs.h"

#include "modelbase/debug.h"

#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/matrix.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/transformation.h"
#include "graphics/projection.h"
#include "graphics/projector.h"

#include <string>

namespace {

// The primitive's translation and rotation, on the OpenGL model-view matrix
// and on the walk's own model matrix.
void apply_transform(const primitives::basic_object& p, matrix<double, 4>& model)
{
    // Translating before rotating turns the vertices about the primitive's own origin and then
    // moves them to pos. Both matrices must get the same steps: batched meshes are placed by the
    // model matrix, directly drawn ones by the OpenGL matrix.
    const vector3<double>& pos = p.get_position();
    glTranslated(pos.x, pos.y, pos.z);
    const auto [axis, angle] = p.get_orientation();
    glRotated(angle, axis.x, axis.y, axis.z);
    append_translation(model, pos.x, pos.y, pos.z);
    // OpenGL leaves the matrix as it is for an axis of (almost) no length.
    if (angle != 0.0 && axis.x * axis.x + axis.y * axis.y + axis.z * axis.z > 1e-8) {
        append_rotation(model, angle, axis.x, axis.y, axis.z);
    }
}

matrix<double, 4> identity_matrix()
{
    matrix<double, 4> m;
    for (unsigned i = 0; i < 4; ++i) {
        // Only the diagonal is written; the other elements rely on the default constructor leaving
        // them zero.
        m(i, i) = 1.0;
    }
    return m;
}

bool is_shared_selection_mode(const render_mode* mode)
{
    return mode == &get_selection_mode() || mode == &get_selection_mode_2();
}

} // namespace

mesh_recorder::~mesh_recorder() = default;

opengl_renderer::opengl_renderer() : m_model(identity_matrix()) {}
opengl_renderer::~opengl_renderer() = default;

void opengl_renderer::set_render_mode(render_mode* mode)
{
    // The mode is not owned and may be null. A new mode takes over the current pass and light at
    // once, and ghost hiding is switched off, so a caller that wants it must ask for it after
    // setting the mode.
    m_mode = mode;
    m_hide_ghosts = false;
    if (m_mode) {
        m_mode->pass = m_pass;
        m_mode->light_index = m_light;
    }
}

void opengl_renderer::set_pass(int pass)
{
    m_pass = pass;
    if (m_mode) {
        m_mode->pass = pass;
    }
}

void opengl_renderer::set_light(int index)
{
    m_light = index;
    if (m_mode) {
        m_mode->light_index = index;
    }
}

void opengl_renderer::setup_view(const camera& cam, const projector& proj)
{
    glutil::set_scene_view_state();
    glutil::load_view_matrices(cam, proj);
    m_draw_flags = 0;
}

void opengl_renderer::accumulate(unsigned operation, float value)
{
    // A post processor, when there is one, stands in for the accumulation buffer and receives the
    // same operation codes.
    if (m_post_processor) {
        m_post_processor->process(operation, value);
    } else {
        glAccum(operation, value);
    }
}

void opengl_renderer::walk_begin_end()
{
    // Relies on render having stored the mode, space, camera and projector. A multipass picture
    // comes through here several times, so whatever a walk collects has to be reset in draw_scene.
    m_mode->begin(*m_camera, *m_projector);
    draw_scene();
    m_mode->end();
}

// Draws a picture in one of three ways: a single walk; one merged walk for the ambient part and
// the lights; or an ambient walk followed by walks per light whose results are accumulated.
// Without a mode it sets up the view and returns. The space, camera and projector are kept as
// pointers for the methods that the walks call.
void opengl_renderer::render(scene_space& space, const camera& cam, const projector& proj)
{
    setup_view(cam, proj);
    if (!m_mode) {
        return;
    }
    m_space = &space;
    m_camera = &cam;
    m_projector = &proj;
    if (!m_multipass || !m_mode->supports_multipass()) {
        set_pass(pass_single);
        set_light(-1);
        if (m_mode == &get_lighting_mode()) {
            get_lighting_mode().set_program_name(m_lighting_program);
        }
        walk_begin_end();
    } else if (merge_passes(space)) {
        // The ambient pass and every light's pass as one: the same sum.
        set_pass(pass_ambient);
        set_light(-1);
        std::vector<int> lights;
        for (int i = 0; i < space.number_of_lights(); ++i) {
            if (space.get_light(i).on) {
                lights.push_back(i);
            }
        }
        get_lighting_mode().merge_lights(std::move(lights));
        walk_begin_end();
        // The mode is a shared object, so the list is emptied again; otherwise its next user would
        // still draw with these lights merged.
        get_lighting_mode().merge_lights({});
        // The sum is in the colour buffer already: loading it into the
        // accumulation and returning it at full weight would copy the
        // picture twice over itself. The copies of the post processor leave
        // the depth buffer cleared, so does the merged pass.
        if (m_post_processor) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
    } else {
        set_pass(pass_ambient);
        set_light(-1);
        walk_begin_end();
        // The ambient picture, background included, starts the sum to which the lights are added.
        accumulate(GL_LOAD, 1.0f);
        const int lights = space.number_of_lights();
        for (int i = 0; i < lights; ++i) {
            // The light pictures start from black because the background is already in the sum.
            // With a background of 0.4, two lights would otherwise raise it to 1.2.
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            if (!space.get_light(i).on) {
                continue;
            }
            set_light(i);
            if (m_shadows) {
                // First the depth of the scene alone is laid down, with colour writes off, so that
                // the shadow volumes can be tested against it.
                glEnable(GL_DEPTH_TEST);
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                set_pass(pass_depth);
                walk_begin_end();
                glEnable(GL_STENCIL_TEST);
                // The volumes must be compared with the scene's depth without changing it, or one
                // volume would hide parts of another from the count.
                glDepthMask(GL_FALSE);
                glDepthFunc(GL_LESS);
                set_pass(pass_stencil);
                glClearStencil(0);
                glClear(GL_STENCIL_BUFFER_BIT);
                glStencilFunc(GL_ALWAYS, 0, ~0u);
                // Counts volume faces in front of the scene: front faces add 1 here, back faces
                // take 1 away in the next walk. A point inside a volume has just the front face
                // before it and ends at 1; a point behind the whole volume gets 1 - 1 = 0.
                glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
                walk_begin_end();
                // Front faces must be counted first, since GL_DECR stops at 0 and an early
                // decrement would be lost. Choosing faces by culling works for volume meshes that
                // have back-face culling on, as draw_mesh sets GL_CULL_FACE from the mesh.
                glCullFace(GL_FRONT);
                glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
                walk_begin_end();
                glDepthMask(GL_TRUE);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glCullFace(GL_BACK);
                glDepthFunc(GL_LEQUAL);
                // From here on only pixels with a count of 0, those outside the light's shadow
                // volumes, receive the light.
                glStencilFunc(GL_EQUAL, 0, ~0u);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            }
            // The stencil buffer is left out of this clear because it holds the shadow count that
            // the light pass is tested against.
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            set_pass(pass_light);
            walk_begin_end();
            accumulate(GL_ACCUM, 1.0f);
            glDisable(GL_STENCIL_TEST);
        }
        accumulate(GL_RETURN, 1.0f);
    }
    // Called once per picture, however many walks it took.
    glutil::get_mesh_cache().end_frame();
}

std::uint32_t opengl_renderer::walk_mask() const
{
    std::uint32_t mask = m_category_mask;
    // The extra bit goes into the query for primitives only. m_category_mask stays unchanged, and
    // overlay placeboxes are queried with that.
    if (is_shared_selection_mode(m_mode) && !m_id_image) {
        mask |= 0x10000u;
    }
    return mask;
}

bool opengl_renderer::merge_passes(scene_space& space) const
{
    // Shadows rule out merging because the stencil count belongs to one light at a time. The
    // program is looked up as well, so a missing one leads back to separate passes.
    if (!m_merged_passes_on || m_shadows || m_mode != &get_lighting_mode() || !shaders_enabled() ||
        !glutil::find_program("multipass_merged")) {
        return false;
    }
    int on = 0;
    for (int i = 0; i < space.number_of_lights(); ++i) {
        on += space.get_light(i).on ? 1 : 0;
    }
    // Only lights that are on count towards the limit, so a space with many lights can still be
    // merged while few of them burn.
    return on <= lighting_mode::merged_light_limit;
}

glutil::scene_batches* opengl_renderer::walk_batches()
{
    // A null result means that meshes are drawn at once during the walk. Picking and id passes
    // take that way because their names and ids are set around the individual draw calls.
    if (!m_batching_on || !m_mode || m_collect_ids || m_id_image || m_pick_culling) {
        return nullptr;
    }
    if (m_mode == &get_color_mode() && m_pass == pass_single) {
        if (!m_colour_batches) {
            m_colour_batches = std::make_unique<glutil::scene_batches>(glutil::batch_style::colour);
        }
        return m_colour_batches.get();
    }
    if (m_mode == &get_lighting_mode() && m_pass != pass_stencil && get_lighting_mode().draws_lit_faces_only() &&
        glutil::get_gl_caps().multitexture) {
        // The batches are created on first use and kept for later walks; the colour and lit styles
        // have separate ones.
        if (!m_lit_batches) {
            m_lit_batches = std::make_unique<glutil::scene_batches>(glutil::batch_style::lit);
        }
        return m_lit_batches.get();
    }
    return nullptr;
}

void opengl_renderer::flush_batches()
{
    glutil::scene_batches* batches = m_batches;
    if (!batches) {
        return;
    }
    // Cleared before drawing, because draw_recorded goes through draw_mesh, which would otherwise
    // add the mesh to the batches again instead of drawing it.
    m_batches = nullptr;
    const unsigned program = batches->style() == glutil::batch_style::lit ? get_lighting_mode().program() : 0;
    batches->draw(*m_camera, *m_projector, program, [this](const glutil::batch_entry& entry) { draw_recorded(entry); });
    m_draw_flags = 0;
}

void opengl_renderer::draw_recorded(const glutil::batch_entry& entry)
{
    glPushMatrix();
    // The walk has popped its matrices by the time of the flush, so the current matrix is the view
    // alone, and the recorded model matrix puts the mesh back in its place.
    glMultMatrixd(entry.model.data());
    m_draw_flags = entry.flags;
    draw_mesh(*entry.mesh, false);
    glPopMatrix();
}

// Walks the scene in a fixed order: opaque content first, then blended primitives and shadow
// volumes, then overlays and symbols without depth test, and finally the remarks. Translucent
// primitives and overlay objects met on the way are put on lists and drawn in their turn. The
// lists start empty on each walk, as one picture may need several.
void opengl_renderer::draw_scene()
{
    m_draw_flags = 0;
    m_translucent.clear();
    m_shadow_list.clear();
    m_pick_table.clear();
    m_names.clear();
    // This matrix leaves out the view, which only the OpenGL matrix contains.
    m_model = identity_matrix();
    m_batches = walk_batches();
    if (m_batches) {
        m_batches->begin();
    }

    std::vector<scene_object*> objects;
    m_space->get_walls(objects);
    for (scene_object* wall : objects) {
        // Batch entries record the top-level item they were met under; for loose primitives that
        // is the space itself.
        m_root = wall;
        render_object(*wall);
    }

    std::vector<primitives::basic_object*> primitives;
    m_space->get_primitives(walk_mask(), primitives);
    m_root = m_space;
    for (primitives::basic_object* p : primitives) {
        render_primitive(*p);
    }

    m_deferred_placeboxes.clear();
    m_deferred_objects.clear();
    render_visitor visitor(m_deferred_placeboxes, m_deferred_objects);
    objects.clear();
    m_space->get_objects(objects);
    for (scene_object* object : objects) {
        // Children are reached through their parent in render_object, so they are passed over
        // here. A true result from accept means that the visitor has dealt with the object, and it
        // is not drawn now.
        if (!object->get_parent() && !object->accept(visitor)) {
            m_root = object;
            render_object(*object);
        }
    }
    m_root = nullptr;
    // The opaque meshes must be in the colour and depth buffers before anything is blended over
    // them.
    flush_batches();

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushMatrix();
    // The deferred records hold complete model-view matrices, view included, so they are
    // multiplied onto the identity.
    glLoadIdentity();
    for (const deferred& record : m_translucent) {
        draw_deferred(record);
    }
    for (const deferred& record : m_shadow_list) {
        if (record.volume->get_mesh()->num_vertices() > 0) {
            draw_deferred(record);
        }
    }
    glDisable(GL_BLEND);
    glPopMatrix();
    // What follows is meant to cover the scene whatever its depth. The flags are reset too, so
    // that those of the last deferred record do not carry over.
    glDisable(GL_DEPTH_TEST);
    m_draw_flags = 0;

    for (scene_object* placebox : m_deferred_placeboxes) {
        render_overlay_placebox(*placebox);
    }
    // The batches were detached by the flush, so these objects are drawn immediately and in list
    // order.
    for (scene_object* object : m_deferred_objects) {
        render_object(*object);
    }
    primitives.clear();
    m_space->get_symbols(primitives);
    for (primitives::basic_object* symbol : primitives) {
        render_primitive(*symbol);
    }

    glEnable(GL_DEPTH_TEST);
    // Bit 8 of the mask suppresses the remarks: mask 10 (8 + 2) draws none, mask 2 draws them.
    if (!(m_category_mask & 8u)) {
        std::vector<scene_remark> remarks;
        m_space->get_remarks(remarks);
        for (const scene_remark& remark : remarks) {
            render_remark(remark);
        }
    }
}

void opengl_renderer::draw_deferred(const deferred& record)
{
    glPushMatrix();
    glMultMatrixd(record.modelview);
    // A shadow volume is named after its master primitive, so a hit on the volume leads back to
    // that primitive.
    primitives::basic_object* named = record.volume ? record.volume->get_master_primitive() : record.primitive;
    push_name(named);
    m_draw_flags = record.flags;
    draw_mesh(record.volume ? *record.volume->get_mesh() : record.primitive->get_mesh());
    pop_name();
    glPopMatrix();
}

// Draws an object and, recursively, its children in the frame of its orientation primitive. A
// disabled layer does not remove the object outright: its primitives are drawn as ghosts where
// they allow it. A negative layer index means that no layer applies.
void opengl_renderer::render_object(scene_object& object)
{
    int flags = 0;
    const int layer = object.get_layer_index();
    const bool hidden_layer = m_layers_respected && layer >= 0 && !m_space->layer_enabled(layer);
    if (hidden_layer) {
        flags |= draw_ghost;
    }
    if (object.get_error_state() != 0) {
        flags |= draw_error;
    }
    m_draw_flags = flags;

    glPushMatrix();
    // The model matrix has no stack of its own, so a copy is kept and restored together with
    // glPopMatrix.
    const matrix<double, 4> outer = m_model;
    primitives::basic_object* orientation = object.get_orientation_primitive();
    if (orientation) {
        apply_transform(*orientation, m_model);
    }
    std::vector<primitives::basic_object*> primitives;
    object.get_primitives(walk_mask(), primitives);
    std::vector<primitives::basic_object*> chain;
    for (primitives::basic_object* p : primitives) {
        // Started afresh for each primitive, because the ghost flag added below applies to that
        // primitive alone.
        m_draw_flags = flags;
        if (!p->visible() || p == orientation) {
            continue;
        }
        // An ordinary primitive on an enabled layer is shown. A ghost, or one on a hidden layer,
        // is shown only if it does not hide when ghosted and ghosts are not hidden altogether.
        const bool shown = (!hidden_layer && !p->ghost()) || (!p->hide_when_ghosted() && !m_hide_ghosts);
        if (!shown) {
            continue;
        }
        if (p->ghost()) {
            m_draw_flags |= draw_ghost;
        }
        if (p->get_parent() == orientation) {
            render_primitive(*p);
            continue;
        }
        chain.clear();
        primitives::basic_object* ancestor = p->get_parent();
        // Collects the parents between the primitive and the orientation, innermost first. If an
        // orientation exists but is not among the ancestors, the walk ends at null and the
        // primitive is not drawn.
        while (ancestor && ancestor != orientation) {
            chain.push_back(ancestor);
            ancestor = ancestor->get_parent();
        }
        if (ancestor == orientation) {
            render_primitive_in_chain(*p, chain);
        }
    }
    std::vector<scene_object*> children;
    object.get_child_objects(children);
    // Still inside the pushed matrix, so children are placed relative to this object's
    // orientation.
    for (scene_object* child : children) {
        render_object(*child);
    }
    glPopMatrix();
    m_model = outer;
}

void opengl_renderer::render_primitive(primitives::basic_object& primitive)
{
    render_primitive_in_chain(primitive, {}, is_translucent(primitive));
}

void opengl_renderer::render_primitive_in_chain(primitives::basic_object& primitive,
                                                const std::vector<primitives::basic_object*>& chain)
{
    // 255 is fully opaque, so a brush alpha of 254 already sends the primitive to the deferred
    // list.
    render_primitive_in_chain(primitive, chain, primitive.get_brush().get_color().get_alpha_component() < 255);
}

void opengl_renderer::render_primitive_in_chain(primitives::basic_object& primitive,
                                                const std::vector<primitives::basic_object*>& chain,
                                                bool translucent)
{
    if (!primitive.visible()) {
        return;
    }
    if (m_collect_ids && !(m_draw_flags & draw_ghost)) {
        // The primitive is added before its id is taken, so ids start at 1 and id n stands for
        // entry n - 1. While ids are collected, ghosts get none and are skipped in the second
        // selection mode.
        m_pick_table.push_back(&primitive);
        get_selection_mode_2().set_pick_id(static_cast<int>(m_pick_table.size()));
    } else if (m_mode == &get_selection_mode_2()) {
        return;
    }
    glPushMatrix();
    const matrix<double, 4> outer = m_model;
    // The chain is stored innermost first and applied backwards, so the outermost parent's
    // transformation comes first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        apply_transform(**it, m_model);
    }
    apply_transform(primitive, m_model);
    render_primitive_body(primitive, translucent);
    // While batching, the meshes are drawn later, so there is no polygon mode to put back yet.
    if (!m_batches) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    glPopMatrix();
    m_model = outer;
}

void opengl_renderer::render_primitive_body(primitives::basic_object& primitive, bool translucent)
{
    try {
        const bool with_shadows = m_shadows && m_shadow_map;
        if (m_pass != pass_stencil) {
            if (translucent && !m_collect_ids) {
                deferred record;
                record.flags = m_draw_flags;
                // The whole matrix is copied, since the stack will have been popped when the
                // record is drawn. The walk therefore keeps the OpenGL matrix up to date even
                // while batching.
                glGetDoublev(GL_MODELVIEW_MATRIX, record.modelview);
                record.primitive = &primitive;
                m_translucent.push_back(record);
            } else {
                const bool named = !primitive.edges_only();
                if (named) {
                    push_name(&primitive);
                }
                draw_mesh(primitive.get_mesh());
                if (named) {
                    pop_name();
                }
            }
            // Shadow volumes never enter id passes: they would cover other
            // primitives with the id of the last one drawn.
            const bool id_pass = m_collect_ids || m_mode == &get_selection_mode_2();
            if (m_pass == pass_single && with_shadows && !id_pass) {
                for (shadow_volume* volume : m_shadow_map->get_primitive_shadow_volumes(&primitive)) {
                    if (volume->active()) {
                        deferred record;
                        record.flags = m_draw_flags;
                        glGetDoublev(GL_MODELVIEW_MATRIX, record.modelview);
                        record.volume = volume;
                        m_shadow_list.push_back(record);
                    }
                }
            }
        }
        if (m_pass == pass_stencil && with_shadows) {
            for (shadow_volume* volume : m_shadow_map->get_primitive_shadow_volumes(&primitive)) {
                // Volumes are drawn for the light of the current pass only; those of other lights
                // would spoil its stencil count.
                if (static_cast<int>(volume->get_light_index()) == m_light) {
                    draw_mesh(*volume->get_mesh());
                }
            }
        }
    } catch (const EMatrix&) {
        // Caught here, inside the caller's push and pop, so one singular matrix costs one
        // primitive and the walk goes on with its matrices restored.
        get_debug().log(DEBUG_ERROR, "Division by zero in opengl_renderer::render_primitive");
    }
}

void opengl_renderer::render_overlay_placebox(scene_object& placebox)
{
    // Drawn with the view's own projection, not the pick's.
    const bool culling = m_pick_culling;
    m_pick_culling = false;
    // Both matrices are saved because load_view_matrices replaces both. The mode ends on
    // GL_MODELVIEW, which the rest of the walk expects.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glutil::load_view_matrices(*m_camera, *m_projector);
    std::vector<primitives::basic_object*> primitives;
    placebox.get_primitives(m_category_mask, primitives);
    for (primitives::basic_object* p : primitives) {
        if (!p->visible()) {
            continue;
        }
        glPushMatrix();
        glMultMatrixd(primitives::calc_transformation_matrix(*p).data());
        draw_mesh(p->get_mesh());
        glPopMatrix();
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    m_pick_culling = culling;
}

void opengl_renderer::render_remark(const scene_remark& remark)
{
    if (!remark.shape) {
        return;
    }
    // A layer index of -1 means that the remark belongs to no layer.
    if (m_layers_respected && remark.layer_index != -1 && !m_space->layer_enabled(remark.layer_index)) {
        return;
    }
    // A remark is tied to one viewing direction and is left out when the camera looks another way.
    if (!equal_cam_dirs(remark.cam_dir, m_camera->get_direction())) {
        return;
    }
    primitive_renderer renderer(*m_camera, *m_projector, *this);
    remark.shape->accept(renderer);
}

void opengl_renderer::draw_mesh(const indexedfaceset& faceset)
{
    draw_mesh(faceset, false);
}

void opengl_renderer::draw_transient_mesh(const indexedfaceset& faceset)
{
    draw_mesh(faceset, true);
}

// The single gate for meshes: a mesh is recorded, culled, put into a batch or drawn by the mode,
// in that order of precedence. A recorder takes it before any OpenGL state or cache is touched.
// Transient meshes are exempt from culling and batching.
void opengl_renderer::draw_mesh(const indexedfaceset& faceset, bool transient)
{
    if (m_recorder) {
        m_recorder->record(faceset, m_draw_flags, transient);
        return;
    }
    if (m_pick_culling && !transient && m_mode && outside_pick_region(faceset)) {
        return;
    }
    glutil::mesh_cache& cache = glutil::get_mesh_cache();
    const bool culling = m_view_culling && !transient && m_mode;
    if (culling) {
        // The face set's buffers are looked up once, for the culling and the drawing.
        cache.use(faceset);
    }
    if (culling && outside_view(faceset)) {
        cache.done();
        ++m_view_culled;
        // What the drawing would leave for the next one.
        if (faceset.get_backface_culling()) {
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_CULL_FACE);
        }
        return;
    }
    ++m_meshes_drawn;
    // An entry keeps the address of the face set until the flush, and a transient one may be gone
    // by then, so it is drawn at once.
    if (m_batches && !transient) {
        glutil::batch_entry entry;
        entry.mesh = &faceset;
        entry.revision = faceset.revision();
        entry.model = m_model;
        entry.flags = m_draw_flags;
        entry.root = m_root;
        // A mesh that does not suit the batch style still gets an entry, marked as immediate,
        // instead of being drawn ahead of the others.
        entry.immediate = !glutil::scene_batches::batchable(faceset, m_batches->style());
        m_batches->add(entry);
        cache.done();
        return;
    }
    if (faceset.get_backface_culling()) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
    if (!m_mode) {
        cache.done();
        return;
    }
    if (transient) {
        cache.use_transient(faceset);
    } else if (!culling) {
        cache.use(faceset);
    }
    m_mode->draw_faceset(faceset, m_draw_flags);
    cache.done();
    // A dash pattern set for this mesh's lines must not carry over to the next one.
    set_line_stipple(0);
}

void opengl_renderer::push_name(primitives::basic_object* primitive)
{
    // The name is the index that the primitive is about to get, so the first is 0 and a hit can be
    // looked up in m_names directly. For that reason pop_name leaves m_names alone and pops just
    // the OpenGL stack.
    glPushName(static_cast<GLuint>(m_names.size()));
    m_names.push_back(primitive);
}

void opengl_renderer::pop_name()
{
    glPopName();
}

// Draws a flat list through the visitor, without a scene space, lights or passes. View culling is
// judged once from the projection and viewport and holds for this call only.
void opengl_renderer::render_primitives(const std::vector<primitives::basic_object*>& primitives,
                                        const camera& cam, const projector& proj)
{
    setup_view(cam, proj);
    if (!m_mode) {
        return;
    }
    m_camera = &cam;
    m_projector = &proj;
    m_names.clear();
    m_mode->begin(cam, proj);
    struct view_culling_scope
    {
        bool& on;
        // The destructor switches culling off on each way out, exceptions included, so later scene
        // walks do not use this view's limits.
        ~view_culling_scope() { on = false; }
    } const culling{m_view_culling};
    if (m_view_culling_on) {
        // The widest line a mode draws is far narrower than this many pixels.
        constexpr double reach_pixels = 64.0;
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetDoublev(GL_PROJECTION_MATRIX, m_view_projection);
        // Judged for an orthographic projection alone (no corner behind the eye).
        const double* p = m_view_projection;
        // These four elements are the bottom row of the column-major matrix; 0 0 0 1 leaves w at
        // 1, so no perspective division is needed.
        const bool orthographic = p[3] == 0.0 && p[7] == 0.0 && p[11] == 0.0 && p[15] == 1.0;
        m_view_culling = orthographic && viewport[2] > 0 && viewport[3] > 0;
        if (m_view_culling) {
            // The visible range from -1 to 1 spans the viewport, so a pixel is 2 / width. At 1280
            // pixels the limit becomes 1 + 128 / 1280 = 1.1, which leaves 64 pixels of margin on
            // each side.
            m_view_reach[0] = 1.0 + 2.0 * reach_pixels / viewport[2];
            m_view_reach[1] = 1.0 + 2.0 * reach_pixels / viewport[3];
        }
    }
    primitive_renderer renderer(cam, proj, *this);
    int count = 0;
    for (primitives::basic_object* p : primitives) {
        ++count;
        // Skipped only when brush and pen are both fully transparent; a visible outline alone is
        // enough to draw it.
        if (!p->visible() || (p->get_brush().get_color().get_alpha_component() == 0 &&
                              p->get_pen().get_color().get_alpha_component() == 0)) {
            continue;
        }
        try {
            p->accept(renderer);
        } catch (const std::exception&) {
            // The number is the place in the list counted from 1, skipped primitives included. The
            // remaining primitives are still drawn.
            get_debug().log(DEBUG_ERROR, "exception during render: primitive " + std::to_string(count));
        }
    }
    m_mode->end();
    // With a recorder the meshes went to it instead of the cache, so no frame has ended.
    if (!m_recorder) {
        glutil::get_mesh_cache().end_frame();
    }
}

void opengl_renderer::release_gl_resources(bool share_group_alive)
{
    for (glutil::scene_batches* batches : {m_colour_batches.get(), m_lit_batches.get()}) {
        // Either pointer may be null, as batches are created on first use. When the share group is
        // gone its buffer objects have gone with it, so their names are just forgotten instead of
        // deleted.
        if (batches && share_group_alive) {
            batches->clear();
        } else if (batches) {
            batches->forget_all();
        }
    }
    if (share_group_alive) {
        glutil::get_mesh_cache().clear();
    } else {
        glutil::get_mesh_cache().forget_all();
    }
}

opengl_renderer::transformation_memo::transformation_memo(opengl_renderer& renderer) : m_renderer(renderer)
{
    // Scopes may be nested: the count keeps the stored matrices until the outermost one ends.
    // Primitives should not be moved meanwhile, as a stored matrix is not computed again.
    ++m_renderer.m_memo_scopes;
}

opengl_renderer::transformation_memo::~transformation_memo()
{
    if (--m_renderer.m_memo_scopes == 0) {
        m_renderer.m_transformations.clear();
    }
}

const matrix<double, 4>& opengl_renderer::transformation_of(const primitives::basic_object& primitive)
{
    if (m_memo_scopes == 0) {
        // Outside a scope the result lives in one member that the next call overwrites, so a
        // caller needing two matrices must copy the first.
        m_transformation = primitives::calc_transformation_matrix(primitive);
        return m_transformation;
    }
    const auto [entry, added] = m_transformations.try_emplace(&primitive);
    if (added) {
        entry->second = primitives::calc_transformation_matrix(primitive);
    }
    return entry->second;
}

opengl_renderer& get_renderer()
{
    // Created on the first call and shared by all callers, so the mode, masks and options one of
    // them sets remain for the next.
    static opengl_renderer renderer;
    return renderer;
}
