// Stand-ins of the free-standing pieces that the order drawings group (the
// wall objects, beds and plateaus are built by later steps): sized objects of
// the real classes with a box of their size as their one primitive.
#pragma once

#include "../model/model_stubs.h"
#include "catalogue/extras/wall_drawer.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "graphics/primitives/box.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/object_space.h"

namespace drawing_pieces {

template <class Base> class piece : public model_stubs::interior_object_stub<Base>
{
public:
    piece() : model_stubs::interior_object_stub<Base>(nullptr) {}
    void do_publish(unsigned flags) override
    {
        m_box.set_size(vector3<double>(this->get_size()));
        this->add_primitive(&m_box, zel::CATEGORY_ALL_VIEWS, flags);
    }

private:
    primitives::box m_box;
};

class wall_panel : public piece<zel::wall_panel_std>
{
public:
    // Stand-ins take the size they are given.
    bool adapt_size(vector3<int>&) override { return true; }
    bool is_rotated() const override { return false; }
    bool has_side_panel(int) const override { return false; }
};

class addon_panel : public piece<zel::wall_addon_panel>
{
public:
    bool adapt_size(vector3<int>&) override { return true; }
    void calc_env_dependencies() override {}
    bool is_rotated() const override { return false; }
};

class wall_spot : public piece<zel::wall_spot>
{
public:
    bool adapt_size(vector3<int>&) override { return true; }
    bool is_rotated() const override { return false; }
};

class plateau : public piece<zel::torva_plateau>
{
public:
    bool adapt_size(vector3<int>&) override { return true; }
    bool adapt_position(vector3<int>&, int) override { return true; }
};

class wall_drawer : public piece<zel::wall_drawer>
{
public:
    bool adapt_size(vector3<int>&) override { return true; }
    bool adapt_position(vector3<int>&, int) override { return true; }
};

// Adds the piece to the space at the position, turned and sized.
template <class T>
T* place(zel::object_space& space, vector3<int> position, vector3<int> size, double rotation = 0.0)
{
    auto* o = new T();
    space.add_object(o);
    o->set_rotation(rotation);
    o->set_size(size);
    o->set_position(position);
    return o;
}

} // namespace drawing_pieces
