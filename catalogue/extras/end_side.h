// The end side: a free-standing vertical board that closes the open end of a
// wardrobe run and carries the sliding-door systems that run against it.
// zel::base_end_side knows the door systems on its left and right;
// zel::end_side adds the board material (has_board_info), its four edge
// bands (faces 100, 200, 300 and 400), its shape and its rules. The extra
// orderable and wall-mounted objects own these classes and their operation
// names; the step that builds them implements them here.
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "catalogue/boards/has_board_info.h"

namespace zel {

class base_end_side : public quorvane_object
{
public:
    explicit base_end_side(translation_repository* repository) : quorvane_object(repository) {}
};

// Its edge bands are those of has_board_info: the band of face 100, 200, 300
// or 400, an empty band (type -1) for any other face.
class end_side : public base_end_side, public has_board_info
{
public:
    explicit end_side(translation_repository* repository) : base_end_side(repository) {}
};

} // namespace zel
