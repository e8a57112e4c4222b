// The end side: a free-standing vertical board that closes the open end of a
// wardrobe run and carries the sliding-door systems that run against it.
// zel::base_end_side knows the door systems on its left and right by id (looked
// up in the object space on every use, so a deleted system is simply none),
// links itself to the systems whose edge touches one of its faces when it is
// placed, and fits their widths against itself. zel::end_side adds the board
// material (has_board_info), its four edge bands (faces 100 front, 300 back,
// 200 top, 400 bottom), its shape, its colour and size rules, snapping while it
// is placed and its validation against the room.
//
// Local frame: x across the thickness (0 left face, width right face), y up
// from the floor, z along the depth (0 back, depth front edge).
#pragma once

#include "catalogue/base/edge_band.h"
#include "catalogue/base/quorvane_object.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/part_base/fourway_sloped_box.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <vector>

namespace zel {

namespace doors {
class system;
}

class base_end_side : public quorvane_object
{
public:
    explicit base_end_side(translation_repository* repository);
    // A copy names no door system: the systems belong to the original.
    base_end_side(const base_end_side& other);
    // Unlinks the end side from both door systems.
    ~base_end_side() override;

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // Stores the system's id (empty for null) as the right or left system.
    virtual void set_door_system(bool right, object* system);
    // How much room the front band takes on the door side; 0 here.
    virtual int get_door_side_offset() const;

    // ---- Non-virtual operations ----

    // The door system of the object space with the stored id; null without
    // an object space or when no system has that id.
    doors::system* get_door_system(bool right) const;
    const std::string& get_door_system_id(bool right) const { return right ? m_right_id : m_left_id; }
    // Moves the edge of each linked system that faces the end side to offset
    // beyond the face it stands against; the far edge stays.
    void fit_door_systems(int offset);

    object* place(const vector3<int>& position, const vector3<int>& size) override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

private:
    std::string m_left_id;
    std::string m_right_id;
};

class end_side : public base_end_side, public has_board_info
{
public:
    explicit end_side(translation_repository* repository);
    end_side(const end_side& other);
    ~end_side() override;

    // ---- Virtual operations after base_end_side's, in slot order ----

    std::string get_qtx_article_code() const override;
    void on_board_info_changed(const board_info* previous, const board_info* board) override;
    // Square metres of a board of that length and width; the first argument is not used.
    virtual double get_area(int ignored, int length, int width) const;
    edge_band get_edge_band(int face) const override;
    int get_edge_band_type(int face) const override;
    bool set_edge_band_type(int face, int type) override;
    bool lacks_left_door_system() const;
    bool face_along_width(int face) const override;
    bool face_along_length(int face) const override;

    // ---- Overrides ----

    void set_door_system(bool right, object* system) override;
    int get_door_side_offset() const override;

    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    int allow_color(const refcount_ptr<object_color>& color) const override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    bool is_toplevel_objecttype() const override;
    std::string get_display_name() const override;
    std::string get_extra_text() const override;
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    collision_box get_bounding_collision_box() const override;
    std::vector<collision_box> get_collision_boxes() const override;

    int get_room_height_at_placement() const { return m_placed_room_height; }
    // The board, its top cut along the slopes of the room above it.
    const primitives::fourway_sloped_box& get_board_shape() const { return m_board; }

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Moved, turned or put in a room, the board is fitted under the slopes again.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    void on_set_rotation(double old_rotation, double new_rotation) override;
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Dragged, it is measured in the interior measuring dialog on release.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;

private:
    edge_band* band_of(int face);
    const edge_band* band_of(int face) const;
    void bind_bands();
    // The size rules for obj (this end side or the object being placed).
    bool adapt_end_side_size(sized_object* obj, vector3<int>& size);
    object_space* working_space() const;

    primitives::fourway_sloped_box m_board;
    primitives::box m_front_swatch;
    primitives::box m_back_swatch;
    primitives::box m_top_swatch;
    primitives::path_extrusion m_profile;
    edge_band m_front;
    edge_band m_back;
    edge_band m_top;
    edge_band m_bottom;
    int m_placed_room_height = 0;
    // The board a design named that the catalogue does not hold: kept and
    // written back, shown as an error, until a board is chosen.
    std::string m_unknown_board;
};

} // namespace zel
