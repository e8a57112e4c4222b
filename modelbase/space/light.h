// zel::light: a light of the design, saved with it: on/off, a position
// (tenths of a millimetre: x and z in the plan, y the height above the
// floor), ambient, diffuse and specular colours (red, green, blue, 0 to 1)
// and linear and quadratic attenuation. Held through refcount_ptr.
#pragma once

#include "graphics/vector3.h"

#include <array>

namespace zel {

class light
{
public:
    using rgb = std::array<float, 3>;

    light();

    bool is_on() const { return m_on; }
    void set_on(bool on) { m_on = on; }
    const vector3<int>& get_position() const { return m_position; }
    void set_position(const vector3<int>& p) { m_position = p; }
    const rgb& get_ambient() const { return m_ambient; }
    void set_ambient(const rgb& c) { m_ambient = c; }
    const rgb& get_diffuse() const { return m_diffuse; }
    void set_diffuse(const rgb& c) { m_diffuse = c; }
    const rgb& get_specular() const { return m_specular; }
    void set_specular(const rgb& c) { m_specular = c; }
    float get_linear_attenuation() const { return m_linear; }
    void set_linear_attenuation(float a) { m_linear = a; }
    float get_quadratic_attenuation() const { return m_quadratic; }
    void set_quadratic_attenuation(float a) { m_quadratic = a; }

    // The colour with a fourth component 1 (for the fixed-function light calls).
    static std::array<float, 4> build_4fv(const rgb& c);
    // 1 / (1 + linear·d + quadratic·d²); 1 for d ≤ 0 or a non-finite result.
    double get_attentuation_factor(double distance) const;

    friend bool operator==(const light& a, const light& b) = default;

private:
    bool m_on = true;
    vector3<int> m_position;
    rgb m_ambient{0.1f, 0.1f, 0.1f};
    rgb m_diffuse{0.7f, 0.7f, 0.7f};
    rgb m_specular{0.3f, 0.3f, 0.3f};
    float m_linear = 0.0f;
    float m_quadratic = 0.0f;
};

} // namespace zel
