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

#include <cstdint>
#include <utility>
#include <vector>

class board_info;

namespace zel {
class object;
}

class has_board_info
{
public:
    // No board, the first piece current.
    has_board_info() = default;
    has_board_info(const has_board_info&) = default;
    has_board_info& operator=(const has_board_info&) = default;
    virtual ~has_board_info();

    // ---- Virtual operations, in slot order ----

    // Hook after the board changed (also when it stayed the same); nothing here.
    virtual void on_board_info_changed(const board_info* previous, const board_info* board);
    // The pieces the panel is made of: here the panel's size as one piece
    // when the holder is a sized object, else none.
    virtual std::vector<vector3<int>> get_pieces() const;
    // The size vector of the current piece (the last one for an index past
    // the list; zero when there are no pieces).
    virtual vector3<int> get_current_piece() const;
    // The largest and the middle of the current piece's three sizes.
    virtual int get_piece_length() const;
    virtual int get_piece_width() const;
    // Whether the face runs along the current piece's width or length
    // (faces 100 and 300 span x and y, 200 and 400 x and z, 500 and 600 y and z).
    virtual bool face_along_width(int face) const;
    virtual bool face_along_length(int face) const;
    // Whether a face may carry an edge band of the type: PVC by the board's
    // size rules for the current piece; any other type, or no board, or an
    // owner that is no board holder, the default answer. Panels bind it as
    // the type-allowed rule of their edge bands.
    virtual bool is_edge_band_type_allowed(zel::object* owner, bool default_answer, int face, int type);
    // Here a default band, whatever the face.
    virtual zel::edge_band get_edge_band(int face) const;
    // Here 0 (no band): a holder without bands carries none.
    virtual int get_edge_band_type(int face) const;
    // Sets the type of the face's band and answers whether it changed; here
    // false (no band to set).
    virtual bool set_edge_band_type(int face, int type);

    // ---- Non-virtual operations ----

    const board_info* get_board_info() const { return m_board; }
    // Stores the board, then calls on_board_info_changed with the previous
    // and the new board, also when they are the same.
    void set_board_info(const board_info* board);
    // Stores the board without the change hook (a panel read from a design
    // keeps the colour and bands the design gives it).
    void store_board_info(const board_info* board) { m_board = board; }
    // The order document sets each piece in turn before it asks for sizes,
    // texts and the price factor of that piece.
    void set_piece_index(unsigned index) { m_piece_index = index; }
    unsigned get_piece_index() const { return m_piece_index; }

private:
    std::uint32_t m_piece_index = 0;
    const board_info* m_board = nullptr;
};

// How many raw-board pieces of the board in the colour a panel of sides a by
// b takes along a and along b (each at least 1): the orientation of the raw
// board that needs fewer pieces, or at equal count the smaller sum, or at
// equal sum the long side along a. A missing board counts one piece each way.
std::pair<int, int> board_piece_grid(const board_info* board, int a, int b,
                                     const refcount_ptr<zel::object_color>& color);

// The raw-board pieces of a panel lying flat (size x width, y thickness, z
// depth): the grid of board_piece_grid over width and depth, each piece cut
// to whole millimetres, the left-over millimetres given one by one to the
// first columns along x and the first rows along z, so that every column
// spans one width and every row one depth and the grid covers the panel.
// A piece is (thickness, a, b) with a its extent along x and b along z, or
// turned (b, a) when the x extent is the shorter and the board takes the
// pieces that way, both with the board's allowance: with roof_rule the
// shorter side within the raw board's width and the longer within its
// length; else (floor panels) the shorter within the length and the longer
// within the width. Without a board the panel is one piece of its own size.
struct board_piece_layout
{
    std::vector<vector3<int>> pieces;
    bool turned = false;
};
board_piece_layout lay_out_board_pieces(const board_info* board, const vector3<int>& size,
                                        const refcount_ptr<zel::object_color>& color, bool roof_rule);
