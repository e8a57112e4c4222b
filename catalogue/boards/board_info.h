// board_info: one board material that loose panels are cut from (end sides,
// roofs, fitting and floor panels, ceiling boards, loose boards): its
// thickness, the colours it comes in, the largest and the standard raw boards,
// which edge bandings its panels may carry, its product line and the article
// codes of its panels. The ten boards are static objects of the plug-in, built
// when it is loaded and never changed; panels point to them (has_board_info)
// and designs store them by name (find_board_info). The catalogue database owns
// this class and its operation names; docs/NAMES.md lists the other names met.
//
// Lengths are tenths of a millimetre. Colour groups and colours are kept as
// keys and looked up in the colour repository on every use.
#pragma once

#include "catalogue/base/edge_band.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <cstdint>
#include <string>
#include <vector>

class has_board_info;

namespace zel {
class eo_quorvane_object;
}

class board_info
{
public:
    // The base values: displayed in "COLGR_EO_DISP_MELAMINE", default colour
    // "COL_A003_WIT", no allowed colours, no aluminium or profile banding,
    // smallest size 900, default depth 7000, no allowance, standard raw boards
    // 27900 long and 2500, 5030, 7000 or 10200 deep.
    explicit board_info(std::string name);
    board_info(const board_info&) = delete;
    board_info& operator=(const board_info&) = delete;
    virtual ~board_info();

    // ---- Virtual operations, in slot order ----

    // The id word of the board's product line; empty in the base.
    virtual std::string get_line_id() const;
    // The thickness as lists of boards show it; empty in the base.
    virtual std::string get_thickness_text() const;
    // The thickness text.
    virtual std::string get_display_name() const;
    // Largest short and long side of a raw board, and the smallest side of a
    // loose board, in the colour, less the allowance.
    virtual int get_max_depth(refcount_ptr<zel::object_color> color) const;
    virtual int get_min_size(refcount_ptr<zel::object_color> color) const;
    virtual int get_max_length(refcount_ptr<zel::object_color> color) const;
    virtual int get_allowance(refcount_ptr<zel::object_color> color) const;
    // The depth that end sides and floor panels of the board start with.
    virtual int get_default_depth() const;
    virtual refcount_ptr<zel::object_color> get_default_color() const;
    // Whether the board's colour group exists and holds the colour.
    virtual bool is_color_allowed(refcount_ptr<zel::object_color> color) const;
    virtual bool is_standard_length(int value, refcount_ptr<zel::object_color> color) const;
    virtual bool is_standard_depth(int value, refcount_ptr<zel::object_color> color) const;
    // Whether edge-banding menus and dialogs may offer aluminium and profile.
    virtual bool allows_alu_and_profile() const;
    // PVC along the long edge of the holder's current piece: from 3000 long.
    virtual bool allows_pvc_on_long_edge(const has_board_info* holder) const;
    // PVC along the short edge: 3000 to 12000 long and at least 1200 wide,
    // up to 20000 long and at least 2000 wide, longer and at least 2500 wide.
    virtual bool allows_pvc_on_short_edge(const has_board_info* holder) const;
    virtual bool bands_three_edges() const;
    // The order document prices the banding of end sides, extended roofs and
    // floor panels into the panel instead of listing the edges.
    virtual bool has_panel_edge_banding() const;
    virtual bool allows_edge_band_on_face(int face, const has_board_info* holder) const;
    // Whether the face carries the band type the board prescribes for it.
    virtual bool is_default_edge_band(int face, const has_board_info* holder) const;
    // The translated name of an edge-band type; "**UNKNOWN***" outside 0 to 3.
    virtual std::string get_edge_band_text(int type) const;
    // Appended to the keys of the article codes of a panel's edge banding.
    virtual std::string get_article_key_suffix(const has_board_info* holder) const;
    // The collection constants "ART_ENDSIDE_HEIGHT_REDUCTION" and
    // "ART_ENDSIDE_DEPTH_REDUCTION"; empty when absent.
    virtual std::string get_height_reduction_article() const;
    virtual std::string get_depth_reduction_article() const;
    // What the order document multiplies the price of the holder's current
    // piece by: 0.7 for pieces shorter than 13000 in a melamine or zoom colour.
    virtual double get_price_factor(const has_board_info* holder) const;
    // Keeps a loose board's colour, thickness and sizes within the board.
    virtual void apply_to_extra_board(zel::eo_quorvane_object* object) const;
    // Sets up a loose board's edge-band properties after its board changed.
    virtual void setup_extra_board_edge_bands(zel::eo_quorvane_object* object) const;
    virtual bool has_article_code(const has_board_info* holder) const;
    // "I008" for a loose board; empty for none.
    virtual std::string get_extra_board_article_code(const zel::eo_quorvane_object* object) const;
    // The code a panel of the board uses in place of its own; empty in the base.
    virtual std::string get_holder_article_code(const has_board_info* holder) const;

    // ---- Non-virtual operations ----

    // The board's key, stored in designs.
    const std::string& get_name() const { return m_name; }
    int get_thickness() const { return m_thickness; }

protected:
    // The value less the allowance.
    int less_allowance(int value) const { return value - m_allowance; }

    std::string m_name;
    std::string m_allowed_colors;
    std::string m_display_colors = "COLGR_EO_DISP_MELAMINE";
    std::string m_default_color = "COL_A003_WIT";
    bool m_allows_alu_and_profile = false;
    std::int32_t m_thickness = 0;
    std::int32_t m_min_size = 900;
    std::int32_t m_max_depth = 0;
    std::int32_t m_max_length = 0;
    std::int32_t m_default_depth = 7000;
    std::int32_t m_allowance = 0;
    std::vector<std::int32_t> m_standard_lengths{27900};
    std::vector<std::int32_t> m_standard_depths{2500, 5030, 7000, 10200};
};

// The ten boards. Each is one static object; nothing frees them.

class board_rundvik : public board_info
{
public:
    board_rundvik();
    std::string get_line_id() const override;
    std::string get_thickness_text() const override;
    // Colours of "BOARD_RUNDVIK_2790" come 27900 long, of "BOARD_RUNDVIK_3050"
    // 30500; colours of "BOARD_RUNDVIK_D1020" 10200 deep, of "BOARD_RUNDVIK_D1250"
    // 12500; others as the base.
    int get_max_depth(refcount_ptr<zel::object_color> color) const override;
    int get_max_length(refcount_ptr<zel::object_color> color) const override;

private:
    std::int32_t m_short_max_length = 27900;
    std::int32_t m_long_max_length = 30500;
};

class board_rundvik38mm : public board_info
{
public:
    board_rundvik38mm();
    std::string get_line_id() const override;
    std::string get_thickness_text() const override;
};

class board_interior18mm : public board_info
{
public:
    board_interior18mm();
    std::string get_line_id() const override;
    std::string get_thickness_text() const override;
};

class board_interior19mm : public board_info
{
public:
    board_interior19mm();
    std::string get_line_id() const override;
    std::string get_thickness_text() const override;
};

class board_interiornew19mm : public board_info
{
public:
    board_interiornew19mm();
    std::string get_line_id() const override;
    std::string get_thickness_text() const override;
    // "_19MM".
    std::string get_article_key_suffix(const has_board_info* holder) const override;
    // "I908" for end sides, roofs and fitting panels.
    std::string get_holder_article_code(const has_board_info* holder) const override;
};

class board_high_gloss : public board_info
{
public:
    board_high_gloss();
    std::string get_line_id() const override;
    std::string get_thickness_text() const override;
};

class board_ostrel : public board_info
{
public:
    board_ostrel();
    std::string get_line_id() const override;
};

class board_quellin : public board_info
{
public:
    board_quellin();
    std::string get_line_id() const override;
};

// The made-to-measure line's boards band three edges, price their banding
// into the panel and are never reduced in price.
class board_dalent_12mm : public board_info
{
public:
    board_dalent_12mm();
    std::string get_line_id() const override;
    bool bands_three_edges() const override;
    bool has_panel_edge_banding() const override;
    double get_price_factor(const has_board_info* holder) const override;
};

class board_dalent_18mm : public board_info
{
public:
    board_dalent_18mm();
    std::string get_line_id() const override;
    bool bands_three_edges() const override;
    bool has_panel_edge_banding() const override;
    double get_price_factor(const has_board_info* holder) const override;
    // "I158" for end sides, "I164" for roofs, "I165" for fitting panels.
    std::string get_holder_article_code(const has_board_info* holder) const override;
};

// The board whose name is `name` (compared with case); null for none.
const board_info* find_board_info(const std::string& name);

// The boards a loose board may be made of: new 19 mm, Rundvik, Rundvik 38 mm.
std::vector<const board_info*> extra_board_choices();

// The ten boards in the order find_board_info tries them.
const std::vector<const board_info*>& all_board_infos();
