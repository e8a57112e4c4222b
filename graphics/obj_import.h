// Wavefront OBJ import: reads the geometry, faces and material groups of an
// OBJ text into obj_info, turns it into the library's axes (y up) and length
// unit (a tenth of a millimetre) with the lowest corner at the origin.
// obj2mesh (graphics/obj_mesh.h) makes a custom mesh of the result.
#pragma once

#include "graphics/vector3.h"

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace obj_import {

struct texcoord
{
    texcoord() = default;
    texcoord(float u_, float v_) : u(u_), v(v_) {}
    float u = 0.0f;
    float v = 0.0f;
};

// Zero-based indices of a face corner's vertex, texture coordinate and normal.
struct idx
{
    std::int32_t v = 0;
    std::int32_t vt = 0;
    std::int32_t vn = 0;
};

struct face
{
    std::int32_t material = 0; // index into the materials
    std::int32_t count = 0;    // corners: 3 or 4
    obj_import::idx idx[4];
};

struct material
{
    material() = default;
    explicit material(std::string name_) : name(std::move(name_)) {}
    std::string name = "unknown";
    std::int32_t r = 255;
    std::int32_t g = 255;
    std::int32_t b = 255;
};

struct bounding_box_3d
{
    double min_x = 0, max_x = 0;
    double min_y = 0, max_y = 0;
    double min_z = 0, max_z = 0;
};

struct obj_info
{
    std::vector<vector3<double>> vertices;
    std::vector<vector3<double>> normals;
    std::vector<texcoord> texcoords;
    std::vector<face> faces;
    std::vector<material> materials;
    bounding_box_3d bounding_box;

    void swap(obj_info& other) noexcept;
};

// A file that cannot be read as OBJ: the file, the line (0 when the file as a
// whole is at fault) and what is wrong.
class obj_exception : public std::runtime_error
{
public:
    obj_exception(const std::string& file_name, std::uint64_t line, const std::string& message);
    ~obj_exception() override;

    const std::string& file_name() const { return m_file_name; }
    std::uint64_t line() const { return m_line; }
    const std::string& message() const { return m_message; }

private:
    std::string m_file_name;
    std::uint64_t m_line;
    std::string m_message;
};

// Lines longer than this are refused.
constexpr std::size_t max_line_length = 65536;

// Reads the stream from where it stands to its end (file_name names it in
// errors) and post-processes the model. Throws obj_exception for unreadable
// input; info is then unchanged. The stream is read in pieces; one that can go
// back to where it stood is read twice, the first time to count the records.
void parse_obj(std::istream& in, obj_info& info, const std::string& file_name);
// The same for an OBJ text in memory.
void parse_obj(std::string_view text, obj_info& info, const std::string& file_name);

// The two steps of parse_obj. read_obj_records fills info with the records of
// the text as the file has them (vertices, texture coordinates, normals, faces
// with resolved zero-based indices, materials); post_process then gives every
// face its flat normal and converts axes, unit and origin.
void read_obj_records(std::string_view text, obj_info& info, const std::string& file_name);
void read_obj_records(std::istream& in, obj_info& info, const std::string& file_name);
void post_process(obj_info& info);

// Per-axis minimum and maximum of the vertices; without vertices the box stays.
void calc_bounding_box(obj_info& info);
// Vertices and normals (x, y, z) become (x, z, −y); the box follows.
void swap_all_yz(obj_info& info);
// Vertices and the box times factor; normals stay.
void scale(obj_info& info, double factor);
void translate(obj_info& info, const vector3<double>& offset);

} // namespace obj_import
