// The variable-size drawer of the Dalent line (commodes and islands): the
// generic variable-size drawer with a drawer colour of its own (the body
// behind the front, shown on a swatch on the front and chosen by colouring
// that swatch), its own order text and group code, its width from the free
// span of the walled module, guider depths 3500, 4500 and 5500, the Dalent
// drawer rasters for its top edge and a default inlaying grip.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"
#include "graphics/primitives/box.h"

#include <string>

namespace zel {

class dalent_variable_size_drawer : public variable_size_drawer
{
public:
    explicit dalent_variable_size_drawer(translation_repository* repository);
    dalent_variable_size_drawer(const dalent_variable_size_drawer& other);

    // ---- Overrides ----

    object* do_clone() const override;
    // The drawer's parts, then the swatch (front views).
    void do_publish(unsigned flags) override;
    // After the drawer's keys "drawer_color_id" ("COL_STD_WHITE" when missing).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The drawer's parts, then the swatch: 500 x 500 x 10 at (150, 150, depth).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The swatch takes a drawer colour the line allows; any other part
    // colours the whole drawer.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    using variable_size_drawer::set_color;
    int allow_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                    const primitives::basic_object* primitive) const override;
    using variable_size_drawer::allow_color;
    // "ODN_VARIABLE_SIZE_DRAWER, GT_ONLAYING H1.5, GT_DEPTH: 450 (overlaps)" and the material.
    std::string get_display_name() const override;
    // Grips only.
    bool accept_object(object* o) override;
    // The width from the module's free span, the depth from the module's
    // depth; false when it does not fit.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // The drawer colour becomes the line's drawer colour for the drawer's colour.
    void on_interior_info_changed() override;
    std::string get_qtx_group_code() const override;
    // The largest of 3500, 4500, 5500 not above the depth; false below 3500.
    bool snap_depth(int& depth) const override;
    // A module of 365 mm or deeper.
    bool accepts_module_depth(int module_depth) const override;
    int get_onlay_depth() const override { return 180; }
    // 3187 inlaying, 3188 arch, Zubor, none and custom grips.
    bool accepts_grip(const interior_grip* grip) const override;
    // Without a grip (and a front shown): a 3187 inlaying grip.
    void add_default_grip() override;
    // The top edge on the Rundvik, Dalent island or Dalent commode drawer raster.
    bool snap_rundvik_height(carcass_module* module, vector3<int>& top) override;
    int get_depth_reserve(const object*) const override { return 150; }

    // ---- Own operations ----

    // Paints the swatch with the new colour (an empty one leaves it).
    virtual void apply_drawer_color(const refcount_ptr<object_color>& old_color,
                                    const refcount_ptr<object_color>& new_color);
    // True without a line; else whether the line gives this colour as the drawer colour.
    virtual bool is_drawer_color_allowed(const refcount_ptr<object_color>& color) const;

    refcount_ptr<object_color> get_drawer_color() const;
    const std::string& get_drawer_color_id() const { return m_drawer_color_id; }
    // A colour stores its id and paints the swatch; null stores the empty id.
    void set_drawer_color(const refcount_ptr<object_color>& color);
    const primitives::box& get_swatch() const { return m_swatch; }

private:
    std::string m_drawer_color_id;
    primitives::box m_swatch;
};

} // namespace zel
