// Render modes: how one face set becomes OpenGL calls during one pass of the
// renderer (colour, shaded colour, black and white, lighting, and the two
// picking modes). The renderer begins a mode, draws every mesh through it and
// ends it.
#pragma once

#include "Common/render/render_scene.h"

#include "graphics/color.h"

#include <string>
#include <vector>

class camera;
class indexedfaceset;
class projector;

// Flags of the object or primitive being drawn.
enum draw_flag : int
{
    draw_error = 1, // the owning object is in an error state
    draw_ghost = 2, // on a disabled layer, or the primitive is ghosted
};

// Passes of the renderer.
enum render_pass : int
{
    pass_single = 1,
    pass_ambient = 2,
    pass_light = 3,
    pass_stencil = 4,
    pass_depth = 5,
};

const graphics::color& edge_color();  // (0, 0, 0)
const graphics::color& ghost_color(); // (128, 128, 255)
const graphics::color& error_color(); // (255, 0, 0)

// The program-wide switch of shader use (the "ShaderOptions" setting).
bool shaders_enabled();
void set_shaders_enabled(bool on);

class render_mode
{
public:
    render_mode() = default;
    virtual ~render_mode();
    render_mode(const render_mode&) = delete;
    render_mode& operator=(const render_mode&) = delete;

    // Stores camera and projector (not owned) for the pass.
    virtual void begin(const camera& cam, const projector& proj);
    virtual void draw_faceset(const indexedfaceset& faceset, int flags) = 0;
    virtual void end() = 0;
    virtual bool supports_multipass() const;

    // Written by the renderer.
    int pass = pass_single;
    int light_index = 0;

protected:
    const camera* m_camera = nullptr;
    const projector* m_projector = nullptr;
};

class color_mode : public render_mode
{
public:
    ~color_mode() override;
    void draw_faceset(const indexedfaceset& faceset, int flags) override;
    void end() override;
};

// Shaded faces with the "color_mode" program and a headlight; no edges. While
// shaders are switched off it draws as color_mode does.
class color_mode_shaders : public render_mode
{
public:
    ~color_mode_shaders() override;
    void begin(const camera& cam, const projector& proj) override;
    void draw_faceset(const indexedfaceset& faceset, int flags) override;
    // Switches the headlight off again.
    void end() override;

private:
    unsigned m_program = 0;
};

class black_and_white_mode : public render_mode
{
public:
    ~black_and_white_mode() override;
    void draw_faceset(const indexedfaceset& faceset, int flags) override;
    void end() override;
    // Added to every pen width.
    void set_line_width(int extra) { m_extra_width = extra; }

private:
    int m_extra_width = 1;
};

class lighting_mode : public render_mode
{
public:
    ~lighting_mode() override;
    void begin(const camera& cam, const projector& proj) override;
    void draw_faceset(const indexedfaceset& faceset, int flags) override;
    void end() override;
    bool supports_multipass() const override;

    // The program of single-pass lighting; empty or unknown falls back to "std_shader".
    void set_program_name(const std::string& name) { m_program_name = name; }
    void set_ambient(float red, float green, float blue);
    // The object space's lights in its order; the multipass light index indexes this list.
    void set_lights(std::vector<scene_light> lights) { m_lights = std::move(lights); }
    void set_draw_edges(bool on) { m_draw_edges = on; }

    // The multipass lighting's ambient pass and the passes of these lights
    // (indices into the light list) drawn as one, with the program
    // "multipass_merged"; an empty list ends it. At most this many lights.
    static constexpr int merged_light_limit = 6;
    void merge_lights(std::vector<int> indices) { m_merged = std::move(indices); }
    // The program of the pass begun last (0 without one).
    unsigned program() const { return m_program; }
    // Whether the pass begun last draws only lit, shaded faces (shaders on,
    // a program loaded): no edges, no polygon offset.
    bool draws_lit_faces_only() const { return m_shaders_on && shaders_enabled() && m_program != 0; }

private:
    void setup_single_pass();
    void setup_multipass();
    void setup_merged();

    std::string m_program_name;
    float m_ambient[3] = {0.0f, 0.0f, 0.0f};
    std::vector<scene_light> m_lights;
    bool m_draw_edges = true;
    bool m_shaders_on = true;
    unsigned m_program = 0;
    std::vector<int> m_merged;
};

// Picking through the select buffer: plain faces under the pushed names.
class selection_mode : public render_mode
{
public:
    ~selection_mode() override;
    void begin(const camera& cam, const projector& proj) override;
    void draw_faceset(const indexedfaceset& faceset, int flags) override;
    void end() override;
};

// Colour-coded picking: every face set flat in the colour of its 24-bit pick id.
class selection_mode_2 : public render_mode
{
public:
    ~selection_mode_2() override;
    // Clears colour (to black, id 0) and depth, with everything that could
    // change an id colour switched off.
    void begin(const camera& cam, const projector& proj) override;
    void draw_faceset(const indexedfaceset& faceset, int flags) override;
    void end() override;
    virtual void set_pick_id(int id) { m_pick_id = id; }
    int get_pick_id() const { return m_pick_id; }

private:
    int m_pick_id = 0;
};

// The shared instances, made on first use.
color_mode& get_color_mode();
color_mode_shaders& get_color_mode_shaders();
black_and_white_mode& get_black_and_white_mode();
lighting_mode& get_lighting_mode();
selection_mode& get_selection_mode();
selection_mode_2& get_selection_mode_2();
