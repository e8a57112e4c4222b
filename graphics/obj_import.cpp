// OBJ import: the records read (graphics/obj_reader.cpp) and post-processed
// into flat face normals, y-up axes, the library's length unit and origin.
#include "graphics/obj_import.h"

#include <algorithm>

namespace obj_import {

// Turns OBJ input into a finished model and offers the conversion steps singly as well. Both
// parse_obj overloads read into a local result, post-process it and swap it into info last, so an
// exception on the way leaves info alone. post_process needs resolved face indices and takes each
// vertex through all conversions in one pass. The box helpers are shared with the single steps,
// which keeps box and vertices in agreement.
void obj_info::swap(obj_info& other) noexcept
{
    vertices.swap(other.vertices);
    normals.swap(other.normals);
    texcoords.swap(other.texcoords);
    faces.swap(other.faces);
    materials.swap(other.materials);
    std::swap(bounding_box, other.bounding_box);
}

namespace {

std::string describe(const std::string& file_name, std::uint64_t line, const std::string& message)
{
    if (line == 0)
        return file_name + ": " + message;
    return file_name + ":" + std::to_string(line) + ": " + message;
}

} // namespace

obj_exception::obj_exception(const std::string& file_name, std::uint64_t line, const std::string& message)
    : std::runtime_error(describe(file_name, line, message)), m_file_name(file_name), m_line(line),
      m_message(message)
{
}

obj_exception::~obj_exception() = default;

void parse_obj(std::istream& in, obj_info& info, const std::string& file_name)
{
    obj_info result;
    read_obj_records(in, result, file_name);
    post_process(result);
    info.swap(result);
}

void parse_obj(std::string_view text, obj_info& info, const std::string& file_name)
{
    obj_info result;
    read_obj_records(text, result, file_name);
    post_process(result);
    info.swap(result);
}

namespace {

// The box's share of swap_all_yz, scale and translate.
void swap_box_yz(bounding_box_3d& b)
{
    // Saved first because both are overwritten. Negation makes the limits trade places: y from 1
    // to 3 becomes z from -3 to -1.
    const double min_y = b.min_y, max_y = b.max_y;
    b.min_y = b.min_z;
    b.max_y = b.max_z;
    b.min_z = -max_y;
    b.max_z = -min_y;
}

void scale_box(bounding_box_3d& b, double factor)
{
    for (double* value : {&b.min_x, &b.max_x, &b.min_y, &b.max_y, &b.min_z, &b.max_z})
        *value *= factor;
}

void translate_box(bounding_box_3d& b, const vector3<double>& offset)
{
    b.min_x += offset.x;
    b.max_x += offset.x;
    b.min_y += offset.y;
    b.max_y += offset.y;
    b.min_z += offset.z;
    b.max_z += offset.z;
}

} // namespace

// The steps as calc_bounding_box, swap_all_yz, scale by 10000 and translate
// to the origin give them, each vertex taken through all of them at once.
void post_process(obj_info& info)
{
    // Normals read from the file are dropped; afterwards normal i belongs to face i.
    info.normals.clear();
    info.normals.reserve(info.faces.size());
    for (face& f : info.faces) {
        const vector3<double>& p0 = info.vertices[f.idx[0].v];
        // The first three corners decide, also for a quad. The vertices are still in the file's
        // axes here, so the normal is turned as it is stored.
        vector3<double> n = cross(info.vertices[f.idx[1].v] - p0, info.vertices[f.idx[2].v] - p0);
        n.normalize();
        const auto index = static_cast<std::int32_t>(info.normals.size());
        info.normals.emplace_back(n.x, n.z, -n.y);
        for (std::int32_t k = 0; k < f.count; ++k)
            f.idx[k].vn = index;
    }
    // The box is taken through turn and scale first, since the offset has to come from its final
    // minimum.
    calc_bounding_box(info);
    bounding_box_3d& b = info.bounding_box;
    swap_box_yz(b);
    constexpr double factor = 10000.0;
    scale_box(b, factor);
    const vector3<double> offset(-b.min_x, -b.min_y, -b.min_z);
    translate_box(b, offset);
    // Same order as for the box. With file limits min x 0, max y 4 and min z 1 the offset is (0,
    // -10000, 40000), and (1, 2, 3) becomes (10000, 20000, 20000).
    for (vector3<double>& p : info.vertices)
        p = vector3<double>(p.x, p.z, -p.y) * factor + offset;
}

void calc_bounding_box(obj_info& info)
{
    if (info.vertices.empty())
        return;
    // Starts at the first vertex, since starting at zero would stretch the box to the origin: x
    // from 5 to 8 would give 0 to 8.
    bounding_box_3d b;
    b.min_x = b.max_x = info.vertices[0].x;
    b.min_y = b.max_y = info.vertices[0].y;
    b.min_z = b.max_z = info.vertices[0].z;
    for (const vector3<double>& p : info.vertices) {
        b.min_x = std::min(b.min_x, p.x);
        b.max_x = std::max(b.max_x, p.x);
        b.min_y = std::min(b.min_y, p.y);
        b.max_y = std::max(b.max_y, p.y);
        b.min_z = std::min(b.min_z, p.z);
        b.max_z = std::max(b.max_z, p.z);
    }
    info.bounding_box = b;
}

// A quarter turn about x, not a mirroring, so the winding of the faces stays valid. It does not
// undo itself: a second call gives (x, -y, -z).
void swap_all_yz(obj_info& info)
{
    for (vector3<double>& p : info.vertices)
        p = vector3<double>(p.x, p.z, -p.y);
    for (vector3<double>& n : info.normals)
        n = vector3<double>(n.x, n.z, -n.y);
    swap_box_yz(info.bounding_box);
}

void scale(obj_info& info, double factor)
{
    for (vector3<double>& p : info.vertices)
        p = p * factor;
    scale_box(info.bounding_box, factor);
}

// Normals are directions and do not move; the box is shifted along, so it need not be calculated
// again.
void translate(obj_info& info, const vector3<double>& offset)
{
    for (vector3<double>& p : info.vertices)
        p = p + offset;
    translate_box(info.bounding_box, offset);
}

} // namespace obj_import
