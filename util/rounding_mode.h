// scoped_rounding_mode: sets the floating-point unit's rounding mode for a
// scope and puts the previous mode back when the scope is left, whichever
// way (a return or an exception). Code that relies on round-to-nearest
// (std::nearbyint, std::rint) must not leave another mode behind for its
// callers.
#pragma once

#include <cfenv>

namespace util {

class scoped_rounding_mode
{
public:
    // mode: FE_TONEAREST, FE_UPWARD, FE_DOWNWARD or FE_TOWARDZERO.
    explicit scoped_rounding_mode(int mode) : m_previous(std::fegetround()) { std::fesetround(mode); }
    ~scoped_rounding_mode() { std::fesetround(m_previous); }
    scoped_rounding_mode(const scoped_rounding_mode&) = delete;
    scoped_rounding_mode& operator=(const scoped_rounding_mode&) = delete;

private:
    int m_previous;
};

} // namespace util
