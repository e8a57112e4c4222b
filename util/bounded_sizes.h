// Spreading a total over a row of bounded sizes. The size-editing models
// (module widths, heights and depths, door and segment widths) and the door
// group's layout keep a row of util::bounded_size entries whose values must
// add up to a total; when the total or one entry changes, check_size_bounds
// moves the entries that may still move, each within its own limits. Lengths
// in tenths of a millimetre.
#pragma once

#include "util/bounded_size.h"

#include <vector>

// An entry whose min, max and value are the sums over the row; its other
// fields are a new entry's.
util::bounded_size sum_bounded_sizes(const std::vector<util::bounded_size>& sizes);

// Spreads the target over the row. With round the target is first taken to
// whole millimetres (a multiple of 10) and so are the shares.
// - Target below the sum of the minima: every value becomes its min; the
//   answer is the positive shortfall.
// - Target above the sum of the maxima: every value becomes its max; the
//   answer is the (negative) difference.
// - Otherwise the values are clamped into their limits and the difference to
//   the target is spread in equal shares over the entries that can still
//   grow (or shrink), an entry taking at most its room; answer 0. A rest of
//   at most 10 is left: the values may then add up to the target ± 10.
// Fixed entries never change. Halves round to even; the floating-point
// rounding mode of the caller is kept.
double check_size_bounds(std::vector<util::bounded_size>& sizes, double target, bool round);
