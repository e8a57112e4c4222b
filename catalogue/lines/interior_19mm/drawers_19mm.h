// The variable-size drawers of the Vardun 19 mm and the Pravik 19 mm lines.
// Both fit only modules of their own line, run on the guider depths 2700,
// 4000 and 5000, keep 50 free behind them, stand 190 in front when
// onlaying, take grips (no Munsel 500) as their only children, and carry the
// colour of their drawer pan, shown on a small swatch box that the user
// colours and that stays within the line's drawer-pan colours; the pan
// colour is saved as "drawer_color_id". The two lines' drawers are distinct
// classes on one shared base (line_19mm_drawer).
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"
#include "graphics/primitives/box.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zel {

class line_19mm_drawer : public variable_size_drawer
{
public:
    explicit line_19mm_drawer(translation_repository* repository);

    void do_publish(unsigned flags) override;
    // "drawer_color_id" after the drawer's keys; "COL_STD_WHITE" when missing.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    // On the swatch, a pan colour the policy allows (any other changes
    // nothing); elsewhere the drawer's own colour.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    using variable_size_drawer::set_color;
    // On the swatch 1 for an allowed pan colour, else 2.
    int allow_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                    const primitives::basic_object* primitive) const override;
    using variable_size_drawer::allow_color;
    // The drawer's extra text, then " / " and the drawer pan's colour.
    std::string get_extra_text() const override;
    // Grips only.
    bool accept_object(object* o) override;
    // The pan takes the policy's pan colour for the drawer's colour.
    void on_interior_info_changed() override;
    // The largest of 2700, 4000 and 5000 not above the depth; false (the
    // depth unchanged) below 2700.
    bool snap_depth(int& depth) const override;
    // False for depths 4010 to 4040 and 5010 to 5040.
    bool accepts_module_depth(int module_depth) const override;
    // 190.
    int get_onlay_depth() const override;
    // Every grip but the Munsel 500 handle.
    bool accepts_grip(const interior_grip* grip) const override;
    // 50.
    int get_depth_reserve(const object* module) const override;

    // The pan's colour, null when its id names none.
    refcount_ptr<object_color> get_drawer_pan_color() const;
    const std::string& get_drawer_pan_color_id() const { return m_pan_color_id; }
    // A valid colour is stored and painted; another empties the id.
    void set_drawer_pan_color(const refcount_ptr<object_color>& color);
    const primitives::box& get_swatch() const { return m_swatch; }

    // Paints the swatch with the new colour.
    virtual void apply_drawer_pan_color(const refcount_ptr<object_color>& old_color,
                                        const refcount_ptr<object_color>& new_color);
    // True without policy, else when the policy's pan colour for it is itself.
    virtual bool is_drawer_pan_color_allowed(const refcount_ptr<object_color>& color) const;

    // Whether the depth is one the 19 mm drawers refuse: 4010 to 4040, 5010 to 5040.
    static bool refused_module_depth(int depth);

protected:
    // The order text under a parent with a policy: the 19 mm drawer's name,
    // the front kind, " H" and the front unit (in halves, from the parent's
    // policy), the bottom drawer of a set and an onlaying front's overlaps;
    // always the material orientation.
    std::string line_order_text(const std::function<int(const interior_info&)>& halves) const;

private:
    std::string m_pan_color_id;
    primitives::box m_swatch;
};

// The Vardun 19 mm drawer: onlaying in Vardun modules only; its order text
// names the front unit (1, 1.5 or 2) after " H".
class interior_19mm_variable_size_drawer : public line_19mm_drawer
{
public:
    explicit interior_19mm_variable_size_drawer(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_19mm_variable_size_drawer, variable_size_drawer>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // The drawer's rule, then refused unless the target is a Vardun module of a depth it takes.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
};

// The Pravik 19 mm drawer: onlaying or inlaying in Pravik modules; the
// lowest inlaying drawer of a stack stands 25 mm higher on a construction
// shelf of its own ("FLAG_POSITIONED_ABOVE_SHELF").
class interior_new_19mm_variable_size_drawer : public line_19mm_drawer
{
public:
    explicit interior_new_19mm_variable_size_drawer(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_new_19mm_variable_size_drawer, variable_size_drawer>(*this, v, go_up);
    }
    std::string class_id() const override;
    // H1.5 for the double front height (or it less 250), else H1; the
    // bottom drawer of a set says so.
    std::string get_display_name() const override;
    // The drawer's checks; then an inlaying drawer follows its stack: it
    // becomes the bottom drawer (raised 250 on a new construction shelf) or
    // stops being it (lowered 250, its construction shelf removed).
    void calc_env_dependencies() override;
    // The drawer's placing with "FLAG_PLACING" set.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The drawer's rule; an onlaying front overlaps the plinth ("FLAG_OVERLAP_PLINTH",
    // standing lower by the overlap) only below the policy's base height where
    // its left edge lies on a plinth of the module; then the bottom-of-stack
    // test raises an inlaying drawer by 250.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The drawer's overlaps; an onlaying front standing at most 249 high in a
    // module takes the policy's covered overlap at its bottom (0 without policy).
    void adapt_vertical_overlaps() override;
    // The drawer's rule in Pravik modules of a depth it takes; refused elsewhere.
    // The Pravik module's own placing size (D-4109): in a Pravik module the
    // rule of module_size_rule, the sub-modules' drawer sizes, nothing else.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // From the height, 250 lower for the bottom drawer of a set; the centre
    // probe at half the drawer's own height, the top probe at the size's top
    // (the plinth overlap counted), the bottom one 1 above y; the line's
    // front extra above the module.
    module_size_rule get_module_size_rule(const carcass_module& module) const override;
    // "I910".
    std::string get_qtx_group_code() const override;
    // The height the drawer keeps (a standard inlaying front height when it
    // is 250 short of one, less 250 again on a construction shelf); the depth
    // on a guider.
    bool adapt_size(vector3<int>& size) override;
    // An inlaying drawer 250 short of the policy's single or double inlaying
    // front height takes that height; on its construction shelf it stays 250
    // lower. Onlaying drawers and drawers without policy keep the height.
    int get_standard_front_height(int height) const;
    // 955 onlaying, 820 inlaying.
    int get_min_height() const override;
    // The internal sides, and for inlaying drawers the drawer blendes too.
    std::vector<std::string> get_width_limiting_types() const override;
    // The Rundvik-family raster of the policy, on 0 to 11510; false where it offers no value.
    bool snap_rundvik_height(carcass_module* module, vector3<int>& top) override;

    // No other variable drawer within 280 below the point.
    bool is_bottom_of_stack(const vector3<int>& point, object* container) const;
    // The check, run by the Pravik module before it lays its panel sets out;
    // the drawer's own turn in the same round of the pass then has nothing
    // left to do.
    void check_for_module();

private:
    // The round of the environment pass in which the module checked the
    // drawer (object_space::env_pass_round); 0 for none.
    std::uint64_t m_checked_by_module = 0;
};

} // namespace zel
