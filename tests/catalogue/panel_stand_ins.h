// Panels cut from a board, of the classes they are named after, with the
// size and edge-band types a test gives them. They stay beside the built
// panel classes because they switch the panel's own rules off: no board
// unless the test sets one, any size and colour taken as given, the class id
// the test names, and the board holder's own edge, face and piece answers
// (or the pieces and band types the test sets) in place of the panel's. The
// board holder's tests (board_info_test) test those answers; the article
// code tests (seed_rules_test) give one stand-in each panel class id; the
// rule leaves' tests read a panel without board and a band not chosen,
// which the real end side answers otherwise; the door builder's tests set a
// front band without the end side's refit of the doors beside it; the
// panelling order takes a roof in any colour and a floor panel without
// board. A test that needs none of this uses the real class.
#pragma once

#include "catalogue/boards/board_panels.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/roofs/roof.h"

#include <map>
#include <string>
#include <vector>

namespace catalogue_panel_stand_ins {

// The edge-band types a stand-in answers (0 for faces not listed).
struct band_types
{
    virtual ~band_types() = default;
    std::map<int, int> types;
};

template <class Panel> class panel_stand_in : public Panel, public band_types
{
public:
    explicit panel_stand_in(vector3<int> size = {600, 220, 2000}, std::string type_id = "panel_stand_in")
        : Panel(nullptr), m_type_id(std::move(type_id))
    {
        // No board and no rules of the panel: the test gives what it needs.
        this->store_board_info(nullptr);
        this->set_size(size);
    }
    // The board holder's own answers, not those of the panel class.
    bool face_along_width(int face) const override { return has_board_info::face_along_width(face); }
    bool face_along_length(int face) const override { return has_board_info::face_along_length(face); }
    zel::edge_band get_edge_band(int face) const override { return has_board_info::get_edge_band(face); }
    bool set_edge_band_type(int face, int type) override { return has_board_info::set_edge_band_type(face, type); }
    bool adapt_size(vector3<int>&) override { return true; }
    bool adapt_color(refcount_ptr<zel::object_color>&) override { return true; }
    zel::object* do_clone() const override { return nullptr; }
    std::string class_id() const override { return m_type_id; }
    int get_edge_band_type(int face) const override
    {
        auto it = types.find(face);
        return it == types.end() ? zel::edge_band::type_none : it->second;
    }
    std::vector<vector3<int>> get_pieces() const override
    {
        return pieces.empty() ? has_board_info::get_pieces() : pieces;
    }

    std::vector<vector3<int>> pieces;

private:
    std::string m_type_id;
};

using end_side_stand_in = panel_stand_in<zel::end_side>;
using floor_panel_stand_in = panel_stand_in<zel::floor_panel>;
using fitting_panel_stand_in = panel_stand_in<zel::fitting_panel>;
using interior_roof_stand_in = panel_stand_in<zel::interior_roof>;
using extended_roof_stand_in = panel_stand_in<zel::extended_roof>;

} // namespace catalogue_panel_stand_ins
