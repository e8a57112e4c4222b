// Roofs: the cover boards laid on top of a cabinet run. zel::roof is cut from
// one board material (has_board_info), takes its thickness and colour, is
// ordered as board pieces ("I008" unless the board names a code), is drawn as
// a board whose sides follow the room's slopes and whose corners are mitred
// where two roofs overlap, and trims the sliding-door systems beneath it to
// its underside. zel::interior_roof is the plain cover; zel::extended_roof
// carries an edge band on each narrow face (100 front, 300 back, 500 left,
// 600 right) and takes the depth of the end sides standing flush beside the
// interior it is placed on.
//
// Local frame: x along the width, y up (0 the underside, the board's
// thickness the top), z along the depth (0 back, depth front edge). Lengths
// in tenths of a millimetre.
#pragma once

#include "catalogue/base/edge_band.h"
#include "catalogue/base/quorvane_object.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/part_base/fourway_sloped_box.h"
#include "modelbase/objects/visitor.h"

#include <string>
#include <vector>

namespace zel {

class object_space;

namespace doors {
class system;
}

class roof : public quorvane_object, public has_board_info
{
public:
    // Connection ids, in this order: back, front, right, left.
    enum connection : int
    {
        connect_back = 0,
        connect_front = 1,
        connect_right = 2,
        connect_left = 3,
    };

    explicit roof(translation_repository* repository);
    roof(const roof& other);
    ~roof() override;

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // Square metres of a board of the size (x by z).
    virtual double get_area(const vector3<int>& size) const;
    // Door systems beneath are cut to the underside: true for every roof.
    virtual bool trims_door_systems() const;

    // ---- Overrides ----

    std::string get_qtx_article_code() const override;
    // The roof's colour becomes the board's default colour, and the size is
    // set again so that the board's thickness holds.
    void on_board_info_changed(const board_info* previous, const board_info* board) override;
    std::vector<vector3<int>> get_pieces() const override;
    // By the current piece's extents along the roof's own width and depth:
    // the faces along the longer one are the length edges (100 and 300 run
    // along x, 500 and 600 along z), the others the width edges.
    bool face_along_width(int face) const override;
    bool face_along_length(int face) const override;
    int get_height_type() const override;
    int get_depth_type() const override;
    // The height becomes the board's thickness.
    bool adapt_size(vector3<int>& size) override;
    // Only the board's colours; none without a board.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Moved, turned or put in a room, the board follows the slopes again.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    void on_set_rotation(double old_rotation, double new_rotation) override;
    // A roof taken out of a design gives the door systems it cut their
    // heights back.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    void recalc_primitives() override;
    void do_publish(unsigned flags) override;
    // Negative sizes made positive, then the base; the joints and the door
    // systems beneath follow; the precise-placing flag is cleared.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Joints and trimming for a roof that has not joined yet; bit 1
    // "ERR_OBJECT_TOO_HIGH" above the ceiling, bit 2 "ERR_NOT_IN_ROOM" outside
    // the room (the message shown is the higher bit's).
    void calc_env_dependencies() override;
    bool is_toplevel_objecttype() const override;
    std::string get_display_name() const override;
    bool accept(visitor& v, bool go_up) override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    // ---- Non-virtual operations ----

    const std::string& get_connect_id(connection which) const { return m_connect_ids[which]; }
    void set_connect_id(connection which, const std::string& id) { m_connect_ids[which] = id; }
    bool joints_dirty() const { return m_joints_dirty; }
    void set_joints_dirty(bool dirty) { m_joints_dirty = dirty; }
    const primitives::fourway_sloped_box& get_board_shape() const { return m_board; }
    primitives::fourway_sloped_box& board_shape() { return m_board; }
    // The name of a board a design gave that the catalogue does not hold;
    // kept and written back until a board is chosen.
    const std::string& get_unknown_board() const { return m_unknown_board; }

protected:
    // The sizes and flags every roof kind starts with, the Rundvik board set
    // (again) so that the roof takes its colour.
    void set_up_roof(const char* id);

private:
    primitives::fourway_sloped_box m_board;
    std::string m_connect_ids[4];
    bool m_joints_dirty = true;
    std::string m_unknown_board;
};

class interior_roof : public roof
{
public:
    explicit interior_roof(translation_repository* repository);

    object* do_clone() const override;
    std::string class_id() const override;
    // Visited as its own class (the conflict visitor), then as a roof.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<interior_roof>(*this, v) || (go_up && roof::accept(v, go_up));
    }
};

class extended_roof : public roof
{
public:
    explicit extended_roof(translation_repository* repository);
    // The copy's bands ask the copy's board rules.
    extended_roof(const extended_roof& other);
    ~extended_roof() override;

    object* do_clone() const override;
    std::string class_id() const override;
    // Visited as an extended roof when the visitor has that class (the
    // context menu), else as a roof.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<extended_roof>(*this, v) || roof::accept(v, go_up);
    }
    // Bands no longer allowed for the new pieces return to their first type.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Unless precise-placed: the board's thickness, and the depth of the
    // deepest end side standing flush beside the target (below the board's
    // largest width).
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // A board that bands the side edges gives the left and right bands PVC.
    void on_board_info_changed(const board_info* previous, const board_info* board) override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    // A copy of the face's band; an unbound band for other faces.
    edge_band get_edge_band(int face) const override;
    // The chosen type; -1 for other faces.
    int get_edge_band_type(int face) const override;
    // Takes the type when the band's flags allow it; whether it changed.
    bool set_edge_band_type(int face, int type) override;

private:
    edge_band* band_of(int face);
    const edge_band* band_of(int face) const;
    void bind_bands();

    edge_band m_front;
    edge_band m_back;
    edge_band m_left;
    edge_band m_right;
};

// ---- Space-wide operations of the roofs ----

// Mitres the corners where roofs of the space overlap; every roof's mitres
// are cleared first, so a neighbour moved away leaves none. Clears the
// joints-dirty flags.
void update_roof_joints(object_space& space);
// Cuts every door system beneath a roof to the roof's underside (measured
// from the system's own bottom) and gives a system that no roof cuts any
// more the height it had before; then refits the door systems under the
// slopes and lays the interiors out again.
void fit_door_systems_to_roofs(object_space& space);
// The same for one door system, against the roofs of its space.
void fit_door_system_to_roofs(doors::system& system);
// The door systems whose box (at their uncut height) meets the roof's.
std::vector<doors::system*> find_door_systems_under(const roof& r);

} // namespace zel
