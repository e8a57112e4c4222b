// The Dalent 18 mm, Vardun 19 mm and Pravik 19 mm wardrobe interiors: three
// lines on the Rundvik machinery (drawer rasters, raster variants, the
// Rundvik colour rule) with boards, sizes, rasters and codes of their own.
// None of them takes the Rundvik values: what they do not set stays the
// interior_info default, and the Rundvik drawer-block tops, raster C and
// drawer raster D stay empty unless a line sets them. The product-line
// policies own these classes and their operation names.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/base/measure_obj.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/lines/common/line_turning_door_info.h"

#include <string>

// Dalent with 18 mm boards. Its modules may switch to a second part raster
// of 352 mm steps (raster variant 1).
class interiordalent18mm_info : public rundvik_info
{
public:
    // "dalent18", "Dalent", 180; its shelves take no rods.
    interiordalent18mm_info();

    // Eleven raster steps, whatever the count.
    int get_raster_start_height(int count) const override;
    // 3320 for section and drawer boxes.
    int get_standard_part_height(const zel::object* part, const std::string& key) const override;
    // On the second part raster in a module of raster variant 1, else on the part raster.
    bool snap_part_position(int value, int& out, int low, int high, const zel::object* module,
                            int option) const override;
    bool allows_section_boxes() const override;
    std::string get_article_code(const zel::object* part) const override;
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
    // None for door variants 1 and 2; the Dalent door policy for the others.
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;
    // The height snapped on drawer raster E less 1810; the height itself when nothing fits.
    int snap_blende_position(bool fine, const vector3<int>& position, int low, int high) const override;
    // The height snapped on drawer raster E plus 110 less the line thickness
    // (the height less the thickness when nothing fits).
    int snap_blende_placing_position(bool fine, const vector3<int>& position, int low, int high) const override;

    // ---- Own virtual operations ----

    // Snaps a board by its middle: value - t/2 within [low, high - t/2] on
    // the part raster, then t/2 is added back (t the line thickness); a
    // failed snap leaves `out` alone (D-367).
    virtual bool snap_centred_position(int value, int& out, int low, int high) const;
    // The height of `position` less `offset` snapped within [low, high] on the
    // second part raster, plus `offset`; the height plus `offset` when nothing fits.
    virtual int snap_second_raster_position(const vector3<int>& position, int low, int high, int offset) const;

    const measure_obj& get_second_part_raster() const { return m_second_part_raster; }

private:
    dalent_turning_door_info m_dalent_door;
    measure_obj m_second_part_raster;
};

// What the Vardun and Pravik 19 mm lines share: the part raster without
// raster C, boards placed by their middle less the front setback, turning
// doors and drawers lifted by 15, one raster variant of 365 mm.
class interior19mm_line_info : public rundvik_info
{
public:
    // Twelve raster steps, whatever the count.
    int get_raster_start_height(int count) const override;
    // 3630 for section and drawer boxes.
    int get_standard_part_height(const zel::object* part, const std::string& key) const override;
    // On the part raster; module and option are ignored.
    bool snap_part_position(int value, int& out, int low, int high, const zel::object* module,
                            int option) const override;
    // snap_part_position, then 15 higher for a turning door or a variable-size
    // drawer when it snapped (D-367).
    bool snap_part_position_for(int value, int& out, int low, int high, const zel::object* part,
                                const zel::object* ignored, int option) const override;
    // The part's height less 95.
    int get_part_top_offset(const zel::object* part) const override;
    // With d the line thickness less the front setback: value - d snapped
    // within [low, high - d] on the part raster, d added back when it snapped (D-367).
    bool snap_module_position(int value, int& out, int low, int high, const zel::object* module,
                              const zel::object* object) const override;
    // "ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR" reads as its 19 mm text.
    std::string get_message_text(const std::string& key) const override;
    // The height snapped on drawer raster E less 975; the height itself when nothing fits.
    int snap_blende_position(bool fine, const vector3<int>& position, int low, int high) const override;
    // The height snapped on drawer raster E plus 945 less the line thickness.
    int snap_blende_placing_position(bool fine, const vector3<int>& position, int low, int high) const override;
    // Variant 0 only.
    bool allows_raster_variant(int variant) const override;
    // 365 for every variant.
    int get_raster_variant_distance(int variant) const override;

protected:
    // The values both lines share; each line sets its own after.
    interior19mm_line_info(const std::string& id, const std::string& display_name);
    // The allowed group and fallback colour of a 19 mm drawer or variable
    // drawer box: the line's colours for mode 0; the drawer-pan colours (key
    // 10) and white for mode 1; key (6) and the default colour of
    // `default_key` for mode 2.
    void choose_drawer_colors(int mode, const char* default_key, refcount_ptr<zel::color_group>& allowed,
                              refcount_ptr<zel::object_color>& fallback) const;
};

// Vardun 19 mm.
class interior19mm_info : public interior19mm_line_info
{
public:
    // "qrvvardun19", "19 mm", 190.
    interior19mm_info();

    // 700, whatever the flag.
    int get_plinth_height(bool flag) const override;
    // In a drawer sub-module the Rundvik policy's answer, else the line's.
    int get_drawer_extra(const zel::object* drawer) const override;
    // The Rundvik policy.
    const interior_info* get_part_source_info() const override;
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
    // The Vardun door policy for every door.
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;
    const board_info* get_board_info() const override;

private:
    interior19mm_turning_door_info m_door19;
};

// Pravik 19 mm (saved also as "qrvnewvardun19").
class interiornew19mm_info : public interior19mm_line_info
{
public:
    // "qrvpravik19", "Pravik 19 mm", 190.
    interiornew19mm_info();

    // A Pravik separation: 2370 when deeper than 4499, else 4290.
    int get_min_height(const zel::object* part) const override;
    // A Pravik separation: 4930.
    int get_max_height(const zel::object* part) const override;
    // A sliding-top shelf keeps no extras.
    bool keeps_shelf_extras(const zel::object* shelf) const override;
    // 660, whatever the flag.
    int get_plinth_height(bool flag) const override;
    // "_19MM" for every part.
    std::string get_part_group_code(const zel::object* part) const override;
    std::string get_article_code(const zel::object* part) const override;
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override;
    // The Pravik door policy for every door.
    const turning_door_info* get_turning_door_info(const zel::object* door) const override;
    const board_info* get_board_info() const override;
    // which 2 always on drawer raster D; which 0 and 1 as Rundvik.
    int snap_drawer_position(int which, bool fine, const vector3<int>& position, int low, int high,
                             int offset) const override;

private:
    interiornew19mm_turning_door_info m_door19;
};
