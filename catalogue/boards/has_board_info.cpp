// The board holder's pieces, faces and PVC rule, and the raw-board piece grid.
#include "catalogue/boards/has_board_info.h"

#include "catalogue/boards/board_info.h"
#include "modelbase/objects/sized_object.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Ascending order, so index 1 is the middle size and index 2 the largest. A piece of (6000, 20000,
// 190) gives 190, 6000, 20000, that is width 6000 and length 20000.
std::array<int, 3> sorted_sizes(const vector3<int>& piece)
{
    std::array<int, 3> sizes{piece.x, piece.y, piece.z};
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// Whether a face's two axes include one whose size is `value`.
bool face_spans(const vector3<int>& piece, int face, int value)
{
    // Sizes are compared by value, not by axis, so a piece with two equal sizes can match on more
    // than one axis. A face number outside the six matches nothing.
    switch (face) {
    case zel::edge_band::side_front:
    case zel::edge_band::side_back:
        return piece.y == value || piece.x == value;
    case zel::edge_band::side_top:
    case zel::edge_band::side_bottom:
        return piece.z == value || piece.x == value;
    case zel::edge_band::side_left:
    case zel::edge_band::side_right:
        return piece.y == value || piece.z == value;
    default:
        return false;
    }
}

} // namespace

has_board_info::~has_board_info() = default;

void has_board_info::on_board_info_changed(const board_info*, const board_info*) {}

std::vector<vector3<int>> has_board_info::get_pieces() const
{
    if (const auto* sized = dynamic_cast<const zel::sized_object*>(this)) {
        return {sized->get_size()};
    }
    return {};
}

vector3<int> has_board_info::get_current_piece() const
{
    const std::vector<vector3<int>> pieces = get_pieces();
    if (pieces.empty()) {
        return {0, 0, 0};
    }
    // An index past the end is clamped: index 5 in a list of three gives the third piece. The
    // empty check above must come first, because size() - 1 would wrap around on an empty list.
    return pieces[std::min<std::size_t>(m_piece_index, pieces.size() - 1)];
}

int has_board_info::get_piece_length() const
{
    return sorted_sizes(get_current_piece())[2];
}

int has_board_info::get_piece_width() const
{
    return sorted_sizes(get_current_piece())[1];
}

bool has_board_info::face_along_width(int face) const
{
    return face_spans(get_current_piece(), face, get_piece_width());
}

bool has_board_info::face_along_length(int face) const
{
    return face_spans(get_current_piece(), face, get_piece_length());
}

bool has_board_info::is_edge_band_type_allowed(zel::object* owner, bool default_answer, int face, int type)
{
    const auto* holder = dynamic_cast<const has_board_info*>(owner);
    if (!holder || type != zel::edge_band::type_pvc || !m_board) {
        return default_answer;
    }
    // A face can span both length and width, as the front of a (20000, 6000, 190) piece does. When
    // the long edge rule refuses, the short edge rule still gets its turn. The face is measured on
    // the owner's current piece, while the board asked is this object's.
    if (holder->face_along_length(face) && m_board->allows_pvc_on_long_edge(this)) {
        return true;
    }
    return holder->face_along_width(face) && m_board->allows_pvc_on_short_edge(this);
}

zel::edge_band has_board_info::get_edge_band(int) const
{
    return zel::edge_band();
}

int has_board_info::get_edge_band_type(int) const
{
    return zel::edge_band::type_none;
}

bool has_board_info::set_edge_band_type(int, int)
{
    return false;
}

void has_board_info::set_board_info(const board_info* board)
{
    const board_info* previous = m_board;
    // Stored before the hook runs, so an override that calls get_board_info already sees the new
    // board; the old one reaches it only as the argument.
    m_board = board;
    on_board_info_changed(previous, board);
}

std::pair<int, int> board_piece_grid(const board_info* board, int a, int b,
                                     const refcount_ptr<zel::object_color>& color)
{
    if (!board) {
        return {1, 1};
    }
    double p = board->get_max_length(color);
    double q = board->get_max_depth(color);
    if (p < q) {
        std::swap(p, q);
    }
    // After the swap q is the smaller side, so this one test keeps both divisors below positive.
    if (q <= 0) {
        return {1, 1};
    }
    auto pieces = [](int side, double raw) { return static_cast<long long>(std::ceil(side / raw)); };
    const long long a1 = pieces(a, p), a2 = pieces(b, q);
    const long long b1 = pieces(a, q), b2 = pieces(b, p);
    // With a raw board of 28000 by 20700 and a panel of 20000 by 25000, the long side along a
    // needs 1 x 2 pieces and the long side along b needs 1 x 1, so the second wins.
    const bool long_along_a = a1 * a2 < b1 * b2 || (a1 * a2 == b1 * b2 && a1 + a2 <= b1 + b2);
    const long long along_a = long_along_a ? a1 : b1;
    const long long along_b = long_along_a ? a2 : b2;
    // A side of zero rounds up to no pieces; the floor of 1 lets the layout divide by these
    // counts.
    return {static_cast<int>(std::max(along_a, 1LL)), static_cast<int>(std::max(along_b, 1LL))};
}

board_piece_layout lay_out_board_pieces(const board_info* board, const vector3<int>& size,
                                        const refcount_ptr<zel::object_color>& color, bool roof_rule)
{
    board_piece_layout layout;
    if (!board) {
        layout.pieces.push_back(size);
        return layout;
    }
    const auto [nx, nz] = board_piece_grid(board, size.x, size.z, color);
    // Rounds down to a multiple of 10, a whole millimetre: 10000 over 3 columns gives 3330.
    const int cx = static_cast<int>(std::floor(size.x / static_cast<double>(nx) / 10.0)) * 10;
    const int cz = static_cast<int>(std::floor(size.z / static_cast<double>(nz) / 10.0)) * 10;
    const int trim = board->get_allowance(color);
    const int length = board->get_max_length(color) + trim;
    const int width = board->get_max_depth(color) + trim;
    const int a = trim + cx, b = trim + cz;
    layout.turned = a < b && (roof_rule ? a <= width && b <= length : a <= length && b <= width);
    // The left-over is rounded up to whole millimetres. For 10000 in 3 columns it is 10, so one
    // column becomes 3340 and the sum is exact; for 10005 it is 15, so two columns grow and cover
    // 10010.
    const int wider_columns = (size.x - cx * nx + 9) / 10;
    const int deeper_rows = (size.z - cz * nz + 9) / 10;
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < nz; ++j) {
            const int along_x = a + (i < wider_columns ? 10 : 0);
            const int along_z = b + (j < deeper_rows ? 10 : 0);
            // The depth rows of one column come before the next column, so the piece in column i
            // and row j has index i * nz + j.
            layout.pieces.emplace_back(size.y, layout.turned ? along_z : along_x, layout.turned ? along_x : along_z);
        }
    }
    return layout;
}
