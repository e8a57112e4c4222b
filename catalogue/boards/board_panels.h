// The panels of the interior framework cut from a board material: the fitting
// panel that closes a gap beside or above an interior, and the floor panel
// that an interior stands on (with edge bands on its four edges, the front one
// banded). Both start in the Rundvik board, take the board's thickness, its
// default colour and its article code for the panel, lie on the panelling
// layer and are ordered as interior articles ("I008" without a board).
//
// Fitting panel: size x width, y height, z thickness; variant 1 side panel,
// 2 top panel, 3 slope panel. Floor panel: size x width, y thickness, z depth.
#pragma once

#include "catalogue/base/edge_band.h"
#include "catalogue/base/quorvane_object.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/part_base/fourway_sloped_box.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

namespace zel {

class object;

// Shared by the panels cut from a board (these panels, roofs):
// "I008" without a board; the board's code for the panel, "I008" when it
// names none, nothing when the board says the panel carries no code.
std::string panel_article_code(const has_board_info& holder);
// Reads the design key "board_info_id" (the current board when it is
// missing) and stores that board without the change hook. A name the
// catalogue does not hold leaves the panel without a board and is answered
// so that the panel writes it back.
std::string read_panel_board(has_board_info& holder, const xml::tag& element);
// The log line of such a name, with the file and the panel (its id as read:
// called after the base's keys).
void log_unknown_board(const object& panel, const std::string& unknown_board);
// Writes the board's name, or the unknown one read from the design.
void write_panel_board(const has_board_info& holder, const std::string& unknown_board, xml::tag& element);
// A colour read from a design is stored without the colour hook: the shape takes it.
void show_read_color(const object& panel, primitives::fourway_sloped_box& shape, bool texture_rotated);

// One place a fitting panel could attach to while it is being placed; it
// lives only during one search.
struct panel_attach_info
{
    double distance = 2147483647;
    double slope_ratio = 0;
    double rotation = 0;
    object* target = nullptr;
    vector3<int> position{0, 0, 0};
    vector3<int> size{0, 0, 0};
    int variant = 1;
};

class fitting_panel : public quorvane_object, public has_board_info
{
public:
    explicit fitting_panel(translation_repository* repository);
    fitting_panel(const fitting_panel& other);
    ~fitting_panel() override;

    // A top panel shows its grain turned: a new variant shows the colour again.
    void set_variant(int variant);
    int get_variant() const { return m_variant; }
    double get_slope_ratio() const { return m_slope_ratio; }
    void set_slope(double ratio) { m_slope_ratio = ratio; }

    // ---- Overrides ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    // Dragged, it is measured in the interior measuring dialog on release.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    bool is_toplevel_objecttype() const override;
    std::string get_display_name() const override;
    // Flags a top above the ceiling and a panel outside the room.
    void calc_env_dependencies() override;
    // With a board: the board's thickness, and the height that the room's
    // slopes leave.
    bool adapt_size(vector3<int>& size) override;
    // The y and the z of the current board piece (the article rules'
    // height and depth types).
    int get_height_type() const override;
    int get_depth_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Attaches the panel to the cabinet part near the placed object's
    // position (find_attachment), then raises a side or slope panel's foot
    // onto the obstacles under it, its top kept. False, nothing changed,
    // when no part is near.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // The part the panel belongs to near position (within the attract
    // distance; the first of equally near ones): the panel turns parallel
    // to it and takes the gap between the obstacles left and right of it
    // as its width (position and size set, variant and slope taken). With
    // precise placing the panel keeps its place and only the gap there is
    // measured. False without an object space, without a near part, or when
    // the gap is open on a side.
    bool find_attachment(sized_object* placed, vector3<int>& position, vector3<int>& size);
    // The shape is fitted under the room's slopes again after each change
    // of size, place, turn or room.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    void on_set_rotation(double old_rotation, double new_rotation) override;
    void on_set_object_space(object_space* old_space, object_space* new_space) override;

    std::string get_qtx_article_code() const override;
    void on_board_info_changed(const board_info* previous, const board_info* board) override;
    // Square metres of the height and thickness of v.
    double get_area(const vector3<int>& v) const;
    // A slope panel's size with its width along the sloped edge (the plain
    // size for other variants, without a room or without a slope).
    vector3<int> get_sloped_size() const;
    // The pieces of the (sloped) size.
    std::vector<vector3<int>> get_pieces() const override;

    const primitives::fourway_sloped_box& get_shape() const { return m_shape; }
    // The board name of a design whose board the catalogue does not hold;
    // kept and written back until a board is chosen.
    const std::string& get_unknown_board() const { return m_unknown_board; }

private:
    int m_variant = 1;
    double m_slope_ratio = 0;
    primitives::fourway_sloped_box m_shape;
    std::string m_unknown_board;
};

class floor_panel : public quorvane_object, public has_board_info
{
public:
    explicit floor_panel(translation_repository* repository);
    floor_panel(const floor_panel& other);
    ~floor_panel() override;

    // ---- Overrides ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    bool is_toplevel_objecttype() const override;
    std::string get_display_name() const override;
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The y and the z of the current board piece (the article rules'
    // height and depth types), not the panel's thickness and depth.
    int get_height_type() const override;
    int get_depth_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the floor, whole millimetres; refused when a corner of the footprint
    // is neither in the room nor on a wall.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    std::string get_qtx_article_code() const override;
    void on_board_info_changed(const board_info* previous, const board_info* board) override;
    // Square metres of the width and depth of v.
    double get_area(const vector3<int>& v) const;
    std::vector<vector3<int>> get_pieces() const override;
    bool face_along_width(int face) const override;
    bool face_along_length(int face) const override;
    edge_band get_edge_band(int face) const override;
    int get_edge_band_type(int face) const override;
    bool set_edge_band_type(int face, int type) override;

    const primitives::box& get_shape() const { return m_shape; }
    const std::string& get_unknown_board() const { return m_unknown_board; }

private:
    const edge_band* band_of(int face) const;
    void bind_bands();

    primitives::box m_shape;
    edge_band m_front;
    edge_band m_back;
    edge_band m_left;
    edge_band m_right;
    std::string m_unknown_board;
};

} // namespace zel
