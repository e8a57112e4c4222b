// The Torva plateaus. The plateau is a free-standing board on adjustable
// feet in front of a Torva run: it is placed in the room in two steps (its
// origin, then its width), snaps to the edges of the Torva modules and to
// the inner corner of Torva corner modules, and binds its two ends to the
// side profiles it meets; the run keeps it stretched between them. The
// corner plateau is an L-shaped board on two groups of legs for the foot
// of a Torva corner module.
//
// Lengths are tenths of a millimetre; x runs along the plateau's width, y
// upwards, z along its depth.
#pragma once

#include "catalogue/interiors/corner_parts.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/shapes/undercarriages.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

namespace zel {

class corner_module;
class object_space;
class torva_corner_module;
class torva_interior;

// The Torva interiors and the Torva corner modules of a design, in the
// order of its object map.
std::vector<torva_interior*> find_torva_interiors(const object_space* space);
std::vector<torva_corner_module*> find_torva_corner_modules(const object_space* space);

class torva_plateau : public interior_object
{
public:
    static constexpr int min_width = 4000;
    static constexpr int max_width = 27800;
    // What the feet under the board are high.
    static constexpr int feet_height = 200;

    // Id "torva_plateau", 4000 x 580 x 5600 on the interiors layer, the
    // Torva 22 mm policy and its colour, two columns of grey feet.
    explicit torva_plateau(translation_repository* repository);

    // Always on the floor: y 0.
    bool adapt_position(vector3<int>& position, int step) override;
    // The board takes the colour; the feet stay grey.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The part's keys, then "left_bound_prof_id", "right_bound_prof_id" and
    // "custom_leg_columns"; placed precisely from then on.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The board on 200 of feet; the feet in get_leg_columns columns.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_plateau, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool is_toplevel_objecttype() const override { return true; }
    // "ODN_PLATEAU".
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    // Error state 1 "ERR_NOT_IN_ROOM" outside the room, cleared inside.
    void calc_env_dependencies() override;
    // Taken out of its design (not while the design is cleared or read), the
    // plateau takes the Pellam commodes whose plateau id names it along: they
    // are marked there and go with the deletion's next round.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    bool adapt_size(vector3<int>& size) override;
    // Then both ends bind to the side profiles of a Torva run turned as the
    // plateau (within 0.1 degree) that they lie on, 10 to either side.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the floor, on the 100 raster, magnetized, snapped to a module's
    // edge or a corner module's inner corner; unchanged while passive.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The drag of the second step turned into the plateau's direction, then
    // adapt_plateau_size.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_article_code() const override { return "I025"; }

    const std::string& get_left_bound_prof_id() const { return m_left_bound_prof_id; }
    void set_left_bound_prof_id(const std::string& id) { m_left_bound_prof_id = id; }
    const std::string& get_right_bound_prof_id() const { return m_right_bound_prof_id; }
    void set_right_bound_prof_id(const std::string& id) { m_right_bound_prof_id = id; }
    const std::string& get_snapped_prof_id() const { return m_snapped_prof_id; }
    void set_snapped_prof_id(const std::string& id) { m_snapped_prof_id = id; }

    // The columns the width needs: 2 up to 12000 wide, 3 up to 24000, 4 above.
    int get_default_leg_columns() const;
    // The user's number when one of 2 or more is stored, else the default.
    int get_leg_columns() const;
    // -1 while the user chose none.
    int get_custom_leg_columns() const { return m_custom_leg_columns; }
    // Stores the user's number and builds the plateau again.
    void set_custom_leg_columns(int columns);

    // The origin snap: a point in room coordinates; o takes the run's rotation.
    vector3<int> snap_position(const vector3<int>& p, sized_object* o);
    // The far-edge snap: a point in o's coordinates; binds the ends it meets.
    vector3<int> snap_edge(const vector3<int>& e, sized_object* o);
    // The width between 4000 and 27800 (less 30 for each end bound to a
    // profile), its depth and the policy's board on its feet; whether the
    // floor corners lie in the room.
    bool adapt_plateau_size(sized_object* o, vector3<int>& size);
    // Whether x turned as the plateau (within 0.5 degree) reaches over its footprint.
    bool overlaps_footprint(const sized_object* x) const;

    const primitives::box& get_board() const { return m_board; }
    const primitives::undercarriage_standing& get_feet() const { return m_feet; }

private:
    primitives::box m_board;
    primitives::undercarriage_standing m_feet;
    std::string m_left_bound_prof_id;
    std::string m_right_bound_prof_id;
    std::string m_snapped_prof_id;
    int m_custom_leg_columns = -1;
};

class torva_corner_plateau : public corner_shelf_continous
{
public:
    // What the legs under the board are long.
    static constexpr int legs_height = 200;

    // Two groups of grey legs.
    explicit torva_corner_plateau(translation_repository* repository);

    // Reading stores the colour without on_set_color: it is applied here.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    // The board, then the legs under the left and under the right leg.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_corner_plateau, corner_shelf_continous>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_CORNER_PLATEAU (L: d mm, R: w mm)".
    std::string get_display_name() const override;
    // The corner shelf's rule, then 200 less the module base height high
    // in a corner module, and not turned.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The corner shelf's rule, then in a corner module the depth and, unless
    // the corner's left neighbour is a corner too, the width one side
    // thickness larger.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override { return "I025"; }

    const primitives::undercarriage_standing& get_left_legs() const { return m_left_legs; }
    const primitives::undercarriage_standing& get_right_legs() const { return m_right_legs; }

private:
    primitives::undercarriage_standing m_left_legs;
    primitives::undercarriage_standing m_right_legs;
};

} // namespace zel
