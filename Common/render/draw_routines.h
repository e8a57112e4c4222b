// Drawing routines shared by the render modes: a face set's filled faces (lit
// and textured, plain or in one colour), its visible edges and its line
// segments, through the mesh cache. Callers set the polygon mode.
#pragma once

class indexedfaceset;
class projector;

namespace graphics {
class color;
}

// Filled faces with their materials and textures; program 0 draws without a
// shader program.
void draw_faces(const indexedfaceset& faceset, unsigned program);
// Black when the face set shows black in black-and-white mode, else light grey
// when it is marked, else white.
void draw_faces_plain(const indexedfaceset& faceset);
// Makes that colour current, drawing nothing.
void set_plain_face_color(const indexedfaceset& faceset);
// Nothing for an edges-only face set.
void draw_faces_colored(const indexedfaceset& faceset, unsigned red, unsigned green, unsigned blue);
// The visible edges with the pen of the first face (nothing when it has style 5).
void draw_edges(const indexedfaceset& faceset, int extra_width);
void draw_edges_colored(const indexedfaceset& faceset, const graphics::color& color, int extra_width);
// The line segments with the pen of the first segment.
void draw_lines(const indexedfaceset& faceset, int extra_width);
void draw_lines_colored(const indexedfaceset& faceset, const graphics::color& color, int extra_width);
// Marks the edges visible from the eye of the current model-view matrix.
void determine_visible_edges(const indexedfaceset& faceset, const projector& proj);

// Pen styles 1, 2 and 3 are dashed; any other style draws solid lines.
void set_line_stipple(unsigned style);
void set_color(const graphics::color& color);
// The colour, and the ambient and diffuse material; white specular when `specular`.
void set_material(const graphics::color& color, bool specular);
