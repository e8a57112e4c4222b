// The render modes.
#include "Common/render/render_modes.h"

#include "Common/render/draw_routines.h"
#include "Common/render/gl_headers.h"
#include "Common/render/shader_programs.h"

#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/texture_patterns.h"

#include <algorithm>

namespace {

// Draws face sets in the different render modes, on top of shared helpers for lights, fill offset
// and edges. A mode's begin stores the camera and projector and may set OpenGL state, draw_faceset
// then runs per mesh, and end takes back some of that state. Each mode is a single static object,
// so its lights, pass and pointers last from one use to the next. The switch below chooses between
// shader programs and fixed-function drawing in color_mode_shaders and lighting_mode.
bool shaders_switch = false;

// Sets a uniform of the program in use; a location of -1 is ignored by OpenGL.
void set_uniform(unsigned program, int location, int value)
{
    if (program) {
        glUniform1i(location, value);
    }
}

// Lighting from a light at the eye: the camera's position, with w = 1, under
// the camera's model-view matrix.
void set_headlight(const camera& cam)
{
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightModelf(GL_LIGHT_MODEL_LOCAL_VIEWER, 1.0f);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    const GLfloat model_ambient[4] = {0.1f, 0.1f, 0.1f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, model_ambient);
    const GLfloat half[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, half);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, half);
    glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    const vector3<double>& p = cam.get_position();
    const GLfloat position[4] = {static_cast<GLfloat>(p.x), static_cast<GLfloat>(p.y),
                                 static_cast<GLfloat>(p.z), 1.0f};
    // OpenGL transforms the position by the model-view matrix current at this call and keeps the
    // result, so the camera's matrix must already be loaded, without any object's transformation
    // on it.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    // GL_LIGHT0 is shared with set_light, which may have left a scene light's attenuation in it;
    // zero keeps the headlight equally bright at every distance.
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0.0f);
    glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 0.0f);
}

void set_light(GLenum light, const scene_light& l)
{
    const GLfloat ambient[4] = {l.ambient[0], l.ambient[1], l.ambient[2], 1.0f};
    const GLfloat diffuse[4] = {l.diffuse[0], l.diffuse[1], l.diffuse[2], 1.0f};
    const GLfloat specular[4] = {l.specular[0], l.specular[1], l.specular[2], 1.0f};
    const GLfloat position[4] = {static_cast<GLfloat>(l.position.x), static_cast<GLfloat>(l.position.y),
                                 static_cast<GLfloat>(l.position.z), 1.0f};
    glLightfv(light, GL_AMBIENT, ambient);
    glLightfv(light, GL_DIFFUSE, diffuse);
    glLightfv(light, GL_SPECULAR, specular);
    glLightfv(light, GL_POSITION, position);
    // The light is divided by 1 + linear * d + quadratic * d * d: with linear 0.1 and quadratic 0,
    // it is halved at distance 10.
    glLightf(light, GL_CONSTANT_ATTENUATION, 1.0f);
    glLightf(light, GL_LINEAR_ATTENUATION, l.linear_attenuation);
    glLightf(light, GL_QUADRATIC_ATTENUATION, l.quadratic_attenuation);
}

// The number of lights on, for a program that leaves the dark ones out.
void set_light_count(unsigned program, int count)
{
    const int location = glutil::inputs_of(program).light_count;
    if (program && location >= 0) {
        // glUniform writes to the program in use, so the program is bound just for this. The value
        // stays with it until draw_faceset binds it again.
        glUseProgram(program);
        glUniform1i(location, count);
        glUseProgram(0);
    }
}

void set_lit_model(const float ambient[3])
{
    glEnable(GL_LIGHTING);
    // The tracked material properties are chosen before tracking is enabled, because enabling
    // copies the current colour into whichever properties are selected at that moment.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glLightModelf(GL_LIGHT_MODEL_LOCAL_VIEWER, 1.0f);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    // A null ambient leaves the model's ambient light as it was.
    if (ambient) {
        const GLfloat model_ambient[4] = {ambient[0], ambient[1], ambient[2], 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, model_ambient);
    }
}

// The filled faces pushed back behind their edges.
void begin_offset_fill()
{
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // The fill moves slightly away from the eye, so edges drawn at the same depth pass the depth
    // test instead of flickering through the faces.
    glPolygonOffset(1.0f, 1.0f);
}

// Edges in their own colour (the pen's, or `plain` when given), the error
// colour or the ghost colour, then the line segments unless ghosted.
void draw_edges_and_lines(const indexedfaceset& faceset, int flags, const projector* proj,
                          const graphics::color* plain = nullptr, int extra_width = 0)
{
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    if (proj) {
        determine_visible_edges(faceset, *proj);
    }
    // The error bit wins over the ghost bit. Flags with neither bit set draw no edges, though the
    // line segments below still appear.
    if (flags == 0) {
        if (plain) {
            draw_edges_colored(faceset, *plain, extra_width);
        } else {
            draw_edges(faceset, extra_width);
        }
    } else if (flags & draw_error) {
        draw_edges_colored(faceset, error_color(), extra_width);
    } else if (flags & draw_ghost) {
        draw_edges_colored(faceset, ghost_color(), extra_width);
    }
    // Line segments keep their pen or plain colour even in the error case; only the edges turn
    // red.
    if (!(flags & draw_ghost)) {
        if (plain) {
            draw_lines_colored(faceset, *plain, extra_width);
        } else {
            draw_lines(faceset, extra_width);
        }
    }
}

// Ghosted face sets and those marked as edges only get no fill, in every mode.
bool hidden_fill(const indexedfaceset& faceset, int flags)
{
    return (flags & draw_ghost) || faceset.edges_only();
}

} // namespace

const graphics::color& edge_color()
{
    static const graphics::color c(0, 0, 0);
    return c;
}

const graphics::color& ghost_color()
{
    static const graphics::color c(128, 128, 255);
    return c;
}

const graphics::color& error_color()
{
    static const graphics::color c(255, 0, 0);
    return c;
}

bool shaders_enabled()
{
    return shaders_switch;
}

void set_shaders_enabled(bool on)
{
    // Change this between one mode's end and the next begin: the shader-aware modes read it in
    // begin and again while drawing, and lights and programs are set up for the value found in
    // begin.
    shaders_switch = on;
}

render_mode::~render_mode() = default;

void render_mode::begin(const camera& cam, const projector& proj)
{
    // Only pointers are kept, so both objects must outlive every draw up to the next begin.
    m_camera = &cam;
    m_projector = &proj;
}

bool render_mode::supports_multipass() const
{
    return false;
}

// color_mode

color_mode::~color_mode() = default;

void color_mode::draw_faceset(const indexedfaceset& faceset, int flags)
{
    // Line segments alone fill nothing: the fill's states are not switched
    // on and off again around them (each switch costs the driver a new
    // set-up at the next draw).
    if (faceset.num_faces() != 0) {
        begin_offset_fill();
        if (!hidden_fill(faceset, flags)) {
            draw_faces(faceset, 0);
        }
    }
    // Outside the test for faces, so a face set of line segments alone still gets its lines.
    draw_edges_and_lines(faceset, flags, m_projector);
}

void color_mode::end() {}

// color_mode_shaders

color_mode_shaders::~color_mode_shaders() = default;

void color_mode_shaders::begin(const camera& cam, const projector& proj)
{
    render_mode::begin(cam, proj);
    m_program = glutil::find_program("color_mode");
    if (shaders_enabled()) {
        set_headlight(cam);
    }
}

void color_mode_shaders::draw_faceset(const indexedfaceset& faceset, int flags)
{
    // Without shaders the work passes to the colour mode. That is a separate object with its own
    // camera and projector, so it is begun with this mode's pair first.
    if (!shaders_enabled()) {
        if (m_camera && m_projector) {
            get_color_mode().begin(*m_camera, *m_projector);
        }
        get_color_mode().draw_faceset(faceset, flags);
        return;
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // The shader path draws faces only, so with no fill there is nothing left to do.
    if (hidden_fill(faceset, flags)) {
        return;
    }
    glUseProgram(m_program);
    const glutil::program_inputs& inputs = glutil::inputs_of(m_program);
    // Samplers take a texture unit's number, here unit 0, not a texture id.
    set_uniform(m_program, inputs.tex, 0);
    set_uniform(m_program, inputs.use_tex, faceset.get_texture_id() != 0 ? 1 : 0);
    draw_faces(faceset, m_program);
    // Back to fixed-function drawing, so that whatever is drawn next does not run through this
    // program.
    glUseProgram(0);
}

void color_mode_shaders::end()
{
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHTING);
}

// black_and_white_mode

black_and_white_mode::~black_and_white_mode() = default;

void black_and_white_mode::draw_faceset(const indexedfaceset& faceset, int flags)
{
    // As in the colour mode, line segments alone switch no fill states; the
    // fill's colour becomes current as it did.
    const bool faces = faceset.num_faces() != 0;
    if (faces) {
        begin_offset_fill();
    }
    if (!hidden_fill(faceset, flags)) {
        // A texture survives in black and white only if it is a registered pattern or the face set
        // asks for it; other textured faces are filled plainly.
        const bool textured =
            faceset.get_textured() && (graphics::get_pattern_repos().is_pattern(faceset.get_texture_id()) ||
                                       faceset.show_texture_in_bw_mode());
        if (textured) {
            draw_faces(faceset, 0);
        } else if (faces) {
            draw_faces_plain(faceset);
        } else {
            set_plain_face_color(faceset);
        }
    }
    // Edges and lines use the black edge colour instead of their pens, but error and ghost flags
    // still give edges their own colours.
    draw_edges_and_lines(faceset, flags, m_projector, &edge_color(), m_extra_width);
}

void black_and_white_mode::end() {}

// lighting_mode

lighting_mode::~lighting_mode() = default;

bool lighting_mode::supports_multipass() const
{
    return true;
}

void lighting_mode::set_ambient(float red, float green, float blue)
{
    m_ambient[0] = red;
    m_ambient[1] = green;
    m_ambient[2] = blue;
}

void lighting_mode::begin(const camera& cam, const projector& proj)
{
    render_mode::begin(cam, proj);
    // The switch is remembered so that draw_faceset follows the same path for which the state is
    // set up here.
    m_shaders_on = shaders_enabled();
    if (!m_shaders_on) {
        set_headlight(cam);
    } else if (pass == pass_single) {
        // A list of merged lights matters in the ambient pass alone, where it replaces the plain
        // ambient set-up; the single pass ignores it, and the remaining passes go to
        // setup_multipass.
        setup_single_pass();
    } else if (!m_merged.empty() && pass == pass_ambient) {
        setup_merged();
    } else {
        setup_multipass();
    }
}

void lighting_mode::setup_single_pass()
{
    m_program = m_program_name.empty() ? 0 : glutil::find_program(m_program_name);
    // Reached with no program name set as well as with a name that was not found; both end at the
    // standard program.
    if (!m_program) {
        m_program = glutil::find_program("std_shader");
    }
    glEnable(GL_LIGHT0);
    set_lit_model(m_ambient);
    std::vector<const scene_light*> on;
    for (const scene_light& l : m_lights) {
        if (l.on) {
            on.push_back(&l);
        }
    }
    // Unused slots are blackened as well as disabled, since a shader can read a light's parameters
    // whether or not the light is enabled.
    const scene_light dark{true, {}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0.0f, 0.0f};
    // Lights that are on fill the slots from 0 upwards without gaps. With two on, slots 0 and 1
    // shine, 2 to 5 are dark and the count is 2; with eight on, the first six are used and the
    // count is 6.
    for (int i = 0; i < 6; ++i) {
        const GLenum light = static_cast<GLenum>(GL_LIGHT0 + i);
        set_light(light, i < static_cast<int>(on.size()) ? *on[static_cast<std::size_t>(i)] : dark);
        if (i < static_cast<int>(on.size())) {
            glEnable(light);
        } else {
            glDisable(light);
        }
    }
    glEnable(GL_LIGHTING);
    set_light_count(m_program, std::min(static_cast<int>(on.size()), 6));
}

void lighting_mode::setup_merged()
{
    m_program = glutil::find_program("multipass_merged");
    set_lit_model(m_ambient);
    const scene_light dark{true, {}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0.0f, 0.0f};
    std::vector<const scene_light*> on;
    for (const int index : m_merged) {
        // Indices outside the light list are skipped, as are those beyond the limit. With four
        // lights, the list 0, 9, 2 puts light 0 in slot 0 and light 2 in slot 1 if the limit
        // allows two. The lights' own on flag is not consulted: the list decides.
        if (index >= 0 && index < static_cast<int>(m_lights.size()) && on.size() < merged_light_limit) {
            on.push_back(&m_lights[static_cast<std::size_t>(index)]);
        }
    }
    for (int i = 0; i < merged_light_limit; ++i) {
        const GLenum light = static_cast<GLenum>(GL_LIGHT0 + i);
        set_light(light, i < static_cast<int>(on.size()) ? *on[static_cast<std::size_t>(i)] : dark);
        if (i < static_cast<int>(on.size())) {
            glEnable(light);
        } else {
            glDisable(light);
        }
    }
    set_light_count(m_program, static_cast<int>(on.size()));
}

void lighting_mode::setup_multipass()
{
    // No ambient is given here, because only the ambient pass sets it.
    set_lit_model(nullptr);
    switch (pass) {
    case pass_ambient: {
        m_program = glutil::find_program("multipass_ambient");
        const GLfloat model_ambient[4] = {m_ambient[0], m_ambient[1], m_ambient[2], 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, model_ambient);
        break;
    }
    // Each light pass uses slot 0 for the one scene light chosen by light_index, which must be set
    // before begin. An index out of range leaves the slot's former values.
    case pass_light:
        m_program = glutil::find_program("multipass_pointlight");
        glEnable(GL_LIGHT0);
        if (light_index >= 0 && light_index < static_cast<int>(m_lights.size())) {
            set_light(GL_LIGHT0, m_lights[static_cast<std::size_t>(light_index)]);
        }
        break;
    default:
        m_program = glutil::find_program("simple");
        break;
    }
}

void lighting_mode::draw_faceset(const indexedfaceset& faceset, int flags)
{
    // Fixed-function lighting is complete after one draw by the headlight, so further passes draw
    // nothing; otherwise the same picture would be summed again for every light.
    if (!m_shaders_on && pass != pass_single && pass != pass_ambient) {
        return;
    }
    if (!m_shaders_on) {
        // Switched on for each face set, because the edge drawing at the end of the previous one
        // turned lighting and offset off.
        glEnable(GL_LIGHTING);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 1.0f);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (!hidden_fill(faceset, flags)) {
        if (shaders_enabled()) {
            glUseProgram(m_program);
            const glutil::program_inputs& inputs = glutil::inputs_of(m_program);
            set_uniform(m_program, inputs.tex, 0);
            // Colour texture and normal map sit in units 0 and 1, and the two use flags tell the
            // program which of them this face set really has.
            set_uniform(m_program, inputs.normal_map, 1);
            set_uniform(m_program, inputs.use_tex, faceset.get_texture_id() != 0 ? 1 : 0);
            set_uniform(m_program, inputs.use_normal_map, faceset.get_normal_map_id() != 0 ? 1 : 0);
            draw_faces(faceset, m_program);
            glUseProgram(0);
        } else {
            draw_faces(faceset, 0);
        }
    }
    // With shaders on, neither edges nor line segments are drawn by this mode.
    if (m_shaders_on) {
        return;
    }
    glDisable(GL_LIGHTING);
    if (m_draw_edges) {
        draw_edges_and_lines(faceset, flags, m_projector);
    } else {
        // With edges off, the visible edges are still determined, and the polygon state ends up as
        // draw_edges_and_lines would leave it.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        if (m_projector) {
            determine_visible_edges(faceset, *m_projector);
        }
    }
}

void lighting_mode::end()
{
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
}

// selection_mode

selection_mode::~selection_mode() = default;

void selection_mode::begin(const camera& cam, const projector& proj)
{
    render_mode::begin(cam, proj);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// Faces only: ghosted and edges-only face sets draw nothing here and so cannot be hit.
void selection_mode::draw_faceset(const indexedfaceset& faceset, int flags)
{
    if (!hidden_fill(faceset, flags)) {
        draw_faces_plain(faceset);
    }
}

void selection_mode::end() {}

// selection_mode_2

selection_mode_2::~selection_mode_2() = default;

void selection_mode_2::begin(const camera& cam, const projector& proj)
{
    render_mode::begin(cam, proj);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // The colour written has to equal the id exactly, so everything that could alter it is
    // switched off: lighting, texturing, blending and dithering.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    // Black is also the colour of id 0, so an object with that id looks the same as the
    // background.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void selection_mode_2::draw_faceset(const indexedfaceset& faceset, int flags)
{
    if (!hidden_fill(faceset, flags)) {
        const unsigned id = static_cast<unsigned>(m_pick_id);
        // The id is spread over the colour, lowest byte in red: 70000 gives red 112, green 17 and
        // blue 1, as 112 + 17 * 256 + 1 * 65536 = 70000. Bits above the 24th are dropped, so ids
        // stay distinct up to 16777215.
        draw_faces_colored(faceset, id & 0xFF, (id >> 8) & 0xFF, (id >> 16) & 0xFF);
    }
}

void selection_mode_2::end()
{
    // Dithering is on by default in OpenGL and is given back; lighting, texturing and blending
    // stay off until someone enables them.
    glEnable(GL_DITHER);
}

// This accessor and those below return the same object at every call, so modes can be told apart
// by address, as the primitive renderer does for the selection modes.
color_mode& get_color_mode()
{
    static color_mode mode;
    return mode;
}

color_mode_shaders& get_color_mode_shaders()
{
    static color_mode_shaders mode;
    return mode;
}

black_and_white_mode& get_black_and_white_mode()
{
    static black_and_white_mode mode;
    return mode;
}

lighting_mode& get_lighting_mode()
{
    static lighting_mode mode;
    return mode;
}

selection_mode& get_selection_mode()
{
    static selection_mode mode;
    return mode;
}

selection_mode_2& get_selection_mode_2()
{
    static selection_mode_2 mode;
    return mode;
}
