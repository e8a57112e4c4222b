// has_board_info: the second base of every panel cut from a board material
// (end sides, fitting and floor panels, roofs, ceiling boards). It holds the
// panel's board descriptor, tells the board's rules what the panel measures,
// and lists the raw-board pieces the panel is made of, one of which is the
// current piece. The catalogue database owns this class and its operation
// names; docs/NAMES.md lists the other names met.
//
// A piece is (width, height, depth) in tenths of a millimetre in the panel's
// axes. Faces: 100 front, 300 back, 200 top, 400 bottom, 500 left, 600 right.
#pragma once

#include "catalogue/base/edge_band.h"
#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <utility>
#include <vector>

class board_info;

namespace zel {
class object;
}

class has_board_info
{
public:
    has_board_info() = default;
    has_board_info(const has_board_info&) = default;
    has_board_info& operator=(const has_board_info&) = default;
    virtual ~has_board_info() = default;

    // ---- Virtual operations, in slot order ----

    // Hook after the board changed (also when it stayed the same).
    virtual void on_board_info_changed(const board_info* previous, const board_info* board) = 0;
    // The pieces the panel is made of.
    virtual std::vector<vector3<int>> get_pieces() const = 0;
    // The size vector of the current piece (the last one for an index past the list).
    virtual vector3<int> get_current_piece() const = 0;
    // The largest and the middle of the current piece's three sizes.
    virtual int get_piece_length() const = 0;
    virtual int get_piece_width() const = 0;
    virtual bool face_along_width(int face) const = 0;
    virtual bool face_along_length(int face) const = 0;
    // Whether a face may carry an edge band of the type (PVC by the board's size rules).
    virtual bool is_edge_band_type_allowed(zel::object* owner, bool default_answer, int face, int type) = 0;
    virtual zel::edge_band get_edge_band(int face) const = 0;
    virtual int get_edge_band_type(int face) const = 0;
    virtual bool set_edge_band_type(int face, int type) = 0;

    // ---- Non-virtual operations ----

    const board_info* get_board_info() const;
    void set_board_info(const board_info* board);
    // The order document sets each piece in turn before it asks for sizes,
    // texts and the price factor of that piece.
    void set_piece_index(unsigned index);
    unsigned get_piece_index() const;
};

// How many raw-board pieces a panel of sides a by b takes along a and along b.
std::pair<int, int> board_piece_grid(const board_info* board, int a, int b,
                                     const refcount_ptr<zel::object_color>& color);
