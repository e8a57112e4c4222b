// zel::eo_board_object: a loose board of one of the catalogue's board
// materials, ordered without being placed (a spare side panel, an end-side
// board). Its board property selects the board; a new board sets up the edge
// bands, and the board checks the colour and the sizes and gives the QTX
// article code. zel::eoo_board_info_property holds the chosen board. The
// extra orderable and wall-mounted objects own these classes and their
// operation names.
#pragma once

#include "catalogue/extras/eo_quorvane_object.h"

#include <vector>

class board_info;

namespace zel {

// Saved as the child "board_info" holding the board's name (none while no
// board is chosen); a name no board bears reads as none.
class eoo_board_info_property : public eoo_property
{
public:
    explicit eoo_board_info_property(translation_repository* repository);
    eoo_board_info_property(const eoo_board_info_property& other);
    ~eoo_board_info_property() override;

    // Stores the board and tells the owner.
    void set_board(const board_info* board);
    const board_info* get_board() const { return m_board; }
    // The boards offered, in the order of extra_board_choices.
    const std::vector<const board_info*>& get_choices() const { return m_choices; }

    eoo_property* clone() const override;
    // A choice of the boards by display name, the chosen one selected; a
    // choice stores its board.
    eoo_property_editor* create_editor(QWidget* parent) override;
    void update_editor(eoo_property_editor* editor) override;
    bool update_from_editor(eoo_property_editor* editor) override;
    void do_write_to_xml(xml::tag& element) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

private:
    const board_info* m_board = nullptr;
    std::vector<const board_info*> m_choices;
};

class eo_board_object : public eo_quorvane_object
{
public:
    explicit eo_board_object(translation_repository* repository);
    eo_board_object(const eo_board_object& other);
    ~eo_board_object() override;

    eoo_board_info_property* get_board_info_property() { return &m_board; }
    const eoo_board_info_property* get_board_info_property() const { return &m_board; }

    eo_object* do_clone() const override;
    void add_class_properties() override;
    std::string class_id() const override;
    // A newly chosen board sets up the edge bands; the same board again leaves them.
    void trigger_on_changed(eoo_property* property) override;
    std::vector<eoo_property*> get_controling_properties() const override;
    // Without a board the board property is invalid and the board is not
    // asked; with one the board adjusts the colour and sizes first.
    bool validate_properties() override;
    // The board's display name, a blank and the base's name.
    std::string get_display_name() const override;
    // The board's code for a loose board; empty without a board.
    std::string get_qtx_article_code() const override;

private:
    eoo_board_info_property m_board;
    const board_info* m_last_board = nullptr;
};

} // namespace zel
