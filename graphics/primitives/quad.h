// Quad primitive: one quadrilateral of four corners with their own texture
// coordinates.
#pragma once

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/basic_object.h"

#include <array>

namespace primitives {

class quad : public basic_object
{
public:
    quad();

    quad* clone() const override;
    boundingbox get_boundingbox() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    // Corner access; the index must be below 4. The non-const form marks dirty.
    vector3<double>& operator[](unsigned index);
    const vector3<double>& operator[](unsigned index) const;
    // Texture coordinate of a corner; the index must be 0 to 3. Setting marks dirty.
    void set_texcoord(int index, const texcoord& t);
    texcoord get_texcoord(int index) const;

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    std::array<vector3<double>, 4> m_corners{vector3<double>(-1.0, 0.0, 1.0), vector3<double>(1.0, 0.0, 1.0),
                                             vector3<double>(1.0, 0.0, -1.0),
                                             vector3<double>(-1.0, 0.0, -1.0)};
    std::array<texcoord, 4> m_texcoords{texcoord{0.0f, 0.0f}, texcoord{1.0f, 0.0f}, texcoord{1.0f, 1.0f},
                                        texcoord{0.0f, 1.0f}};
};

} // namespace primitives
