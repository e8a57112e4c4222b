// zel::module_side: the side panel between two walled modules of a walled
// interior (and at the run's two ends). It knows the modules on its left and
// right by id, fits its height to the taller of them and follows slopes and
// lighting. The interior carcass parts own this class and its operation names;
// the framework's names are mapped in docs/NAMES.md.
//
// Edge codes are those of zel::edge_band: 100 front, 200 top, 300 back, 400
// bottom.
#pragma once

#include "catalogue/base/edge_band.h"
#include "catalogue/part_base/interior_object.h"

#include <string>

namespace zel {

class module;
class sized_object;
class walled_module;

class module_side : public interior_object
{
public:
    explicit module_side(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<module_side, interior_object>(*this, v, go_up);
    }

    // The neighbour ids "left_module" and "right_module" after the part's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    // ---- Own virtual operations, in slot order ----

    // Fits the size the placing or sizing of `sized` asks for (depth between
    // the neighbours, height to the taller one, the room and the slopes);
    // always true.
    virtual bool adapt_side_size(sized_object* sized, vector3<int>& size, object* target) = 0;
    // Stands the side against the back: z becomes get_back_z; always true.
    virtual bool adapt_side_position(sized_object* placed, vector3<int>& position, object* target) = 0;
    // z of the side's back and front face in the interior's frame: the
    // smaller back and the larger front of its two neighbours (D-89).
    virtual int get_back_z() const = 0;
    virtual int get_front_z() const = 0;
    // The shape of the side for the order texts.
    virtual std::string get_shape_text() const = 0;
    // Store the neighbour's object id (empty for none) and link the module's
    // side back to this one.
    virtual void set_left_module(module* left);
    virtual void set_right_module(module* right);
    // Whether the side takes slope cuts (true).
    virtual bool accepts_side_slopes() const = 0;
    // The rule of the back (300) and top (200) bands: whether `owner`'s band
    // of the code takes the type, given the band's own answer.
    virtual bool is_edge_band_type_allowed(const object* owner, bool own_answer, int code,
                                           int type) const = 0;
    // The article code and the order-text key of the back-panel fitting
    // (profile or groove); empty without a back panel beside the side.
    virtual std::string get_backpanel_fitting_id() const = 0;
    virtual std::string get_backpanel_fitting_text() const = 0;
    // A back panel adjoins the side and the side is not grooved.
    virtual bool carries_backpanel_profile() const = 0;
    // Sets the side's height and position from the tops of the modules on
    // both sides (the higher one) and its notches for slopes.
    virtual void update_height() = 0;

    // ---- Virtual operations the framework asks ----

    // A copy of the side's band of code 100, 200, 300 or 400; an empty band
    // for other codes.
    virtual edge_band get_edge_band(int code) const = 0;
    // Gives the band of code 100 to 400 the type where the band allows that
    // type for the edge; answers whether the type changed.
    virtual bool set_edge_band_type(int code, int type) = 0;
    // Whether the side's slope record 0 (left), 1 (right), 4 (front) or 5
    // (back) has a slope (height and depth both above 0).
    virtual bool has_slope_record(int record) const = 0;
    // Whether one of its width slopes (record 0 or 1) cuts it over its full
    // width.
    virtual bool is_cut_full_width() const = 0;
    // Keeps the side light profiles the side light sets of its neighbour
    // modules need; a plain side has none.
    virtual void update_side_light_profiles();
    // Whether the side carries lighting that shines in front of it.
    virtual bool has_side_lighting() const;

    // ---- Non-virtual operations ----

    // The walled module found by the stored id in the object space; null when
    // the side has no object space, no such id, or the object found is not a
    // walled module.
    walled_module* get_left_module() const;
    walled_module* get_right_module() const;
    // No module stands beside the side towards side 0 (left) or 1 (right):
    // the side ends the run there.
    bool has_no_module_towards(int side) const;
    // Whether the side follows a slope across its width: record 0 or 1 has a
    // slope.
    bool has_width_slope() const { return has_slope_record(0) || has_slope_record(1); }
    // Whether a back panel adjoins the side on its left (right) face.
    void set_backpanel_left(bool value) { m_backpanel_left = value; }
    void set_backpanel_right(bool value) { m_backpanel_right = value; }
    bool has_backpanel_left() const { return m_backpanel_left; }
    bool has_backpanel_right() const { return m_backpanel_right; }

private:
    walled_module* find_walled_module(const std::string& id) const;

    std::string m_left_module_id;
    std::string m_right_module_id;
    bool m_backpanel_left = false;
    bool m_backpanel_right = false;
};

} // namespace zel
