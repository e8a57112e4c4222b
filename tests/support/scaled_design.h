// Large designs of the first wardrobe for tests and benchmarks: `copies`
// copies of its sliding-door system and the Rundvik interior behind it
// (tests/fixtures/designs/first_wardrobe.xml) side by side along the back wall
// of one long rectangular room, every id of a copy numbered anew (its number
// and 100000 times the copy's: scaled_wardrobe_id), no slope and no wall
// attachments. Varied copies differ from each other: the loose shelf of
// each copy's interior stands 2 mm lower than the one of the copy before.
#pragma once

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace zeltest {

namespace scaled_design_detail {

// The room's depth and the step from one copy to the next.
inline constexpr int room_depth = 40000;
inline constexpr int step = 16000;

inline std::string read_text(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of the element that starts at the first "<name>" at or after from.
inline std::string element_text(const std::string& text, const std::string& name, std::size_t from = 0)
{
    const std::size_t begin = text.find("<" + name + ">", from);
    const std::size_t end = text.find("</" + name + ">", begin);
    if (begin == std::string::npos || end == std::string::npos) {
        return {};
    }
    return text.substr(begin, end + name.size() + 3 - begin);
}

inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace scaled_design_detail

// The id that the object of that id in the first wardrobe takes in the copy
// (counted from 0): its number, which every object of a design holds alone,
// and 100000 times the copy's.
inline std::string scaled_wardrobe_id(const std::string& id, int copy)
{
    const std::size_t digits = id.find_last_not_of("0123456789") + 1;
    if (digits == id.size()) {
        return id + "_" + std::to_string(copy);
    }
    return id.substr(0, digits) + std::to_string(std::stol(id.substr(digits)) + 100000L * copy);
}

namespace scaled_design_detail {

// One copy of an object's element: every id of it (and every reference to
// one) numbered for the copy, no slope, no wall attachments, its own
// position moved along x.
inline std::string copy_of(const std::string& element, const std::set<std::string>& ids, int copy, int x)
{
    std::string text = element;
    for (const std::string& id : ids) {
        text = replaced(text, ">" + id + "<", ">" + scaled_wardrobe_id(id, copy) + "<");
    }
    // Each object's number goes with its id.
    std::string numbered;
    const std::regex number("<mb_number>(\\d+)</mb_number>");
    std::sregex_iterator it(text.begin(), text.end(), number), last;
    std::size_t at = 0;
    for (; it != last; ++it) {
        numbered += text.substr(at, static_cast<std::size_t>(it->position()) - at);
        numbered += "<mb_number>" + std::to_string(std::stol((*it)[1]) + 100000L * copy) + "</mb_number>";
        at = static_cast<std::size_t>(it->position() + it->length());
    }
    text = numbered + text.substr(at);
    text = std::regex_replace(text, std::regex("\\s*<mb_slope_left>[^<]*</mb_slope_left>"), "");
    text = std::regex_replace(text, std::regex("<(left|right)_wall_attachment_id>[^<]*</"), "<$1_wall_attachment_id></");
    const std::size_t position = text.find("<mb_position>");
    const std::size_t end = text.find("</mb_position>", position);
    std::istringstream values(text.substr(position + 13, end - position - 13));
    int px = 0, py = 0, pz = 0;
    values >> px >> py >> pz;
    text.replace(position + 13, end - position - 13,
                 std::to_string(x) + " " + std::to_string(py) + " " + std::to_string(pz));
    return text;
}

inline std::string wall(const char* id, int x, int z, int rotation, int width, const char* next, const char* previous)
{
    std::ostringstream w;
    w << "<std_wall><mb_id>" << id << "</mb_id><mb_position>" << x << " 0 " << z << "</mb_position><mb_rotation>"
      << rotation << "</mb_rotation><mb_width>" << width << "</mb_width><mb_height>25000</mb_height><mb_next_wall>"
      << next << "</mb_next_wall><mb_prev_wall>" << previous << "</mb_prev_wall></std_wall>";
    return w.str();
}

} // namespace scaled_design_detail

namespace scaled_design_detail {

// The interior's loose shelf (at 1800 mm, between the fixed ones at 1608
// and 1992 mm) set `lower` tenths of a millimetre lower.
inline std::string with_loose_shelf_lower(const std::string& interior, int lower)
{
    const std::string from = "<mb_id>shelf_86</mb_id>";
    const std::size_t shelf = interior.find(from);
    const std::size_t position = interior.find("<mb_position>0 18000 0</mb_position>", shelf);
    if (shelf == std::string::npos || position == std::string::npos) {
        return interior;
    }
    std::string text = interior;
    text.replace(position, 36, "<mb_position>0 " + std::to_string(18000 - lower) + " 0</mb_position>");
    return text;
}

} // namespace scaled_design_detail

// The design of `copies` wardrobes: the first wardrobe's document with a
// rectangular room (back wall at z = 40000) and the copies of its system and
// interior in place of its own objects; `varied`: no two copies alike.
inline std::string scaled_wardrobes_design(const std::filesystem::path& wardrobe_file, int copies,
                                           bool varied = false)
{
    using namespace scaled_design_detail;
    const std::string original = read_text(wardrobe_file);
    const std::string system = element_text(original, "qrv_system");
    const std::string interior = element_text(original, "qrv_rundvik_interior");
    std::set<std::string> ids;
    const std::regex id_pattern("<mb_id>([^<]+)</mb_id>");
    for (const std::string* block : {&system, &interior}) {
        for (std::sregex_iterator it(block->begin(), block->end(), id_pattern), end; it != end; ++it) {
            ids.insert((*it)[1]);
        }
    }
    const int width = copies * step + 10000;
    std::string walls = "<mb_walls>" + wall("W1", width, room_depth, 180, width, "W2", "W4") +
                        wall("W2", 0, room_depth, 90, room_depth, "W3", "W1") + wall("W3", 0, 0, 0, width, "W4", "W2") +
                        wall("W4", width, 0, -90, room_depth, "W1", "W3") + "</mb_walls>";
    std::string objects = "<mb_objects>";
    for (int c = 0; c < copies; ++c) {
        objects += copy_of(system, ids, c, 5000 + c * step);
        objects += copy_of(varied ? with_loose_shelf_lower(interior, 20 * c) : interior, ids, c, 20000 + c * step);
    }
    objects += "</mb_objects>";
    std::string text = original;
    const std::string old_walls = element_text(text, "mb_walls");
    text.replace(text.find(old_walls), old_walls.size(), walls);
    const std::string old_objects = element_text(text, "mb_objects");
    text.replace(text.find(old_objects), old_objects.size(), objects);
    return text;
}

} // namespace zeltest
