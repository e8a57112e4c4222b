// Loose boards and their board property.
#include "catalogue/extras/eo_board_object.h"

#include "catalogue/base/eo_type_ids.h"
#include "catalogue/boards/board_info.h"
#include "modelbase/objects/xml_values.h"

namespace zel {

// Holds the board choice of a loose board and lets the chosen board steer the rest of the part.
// The combo and the XML reader both end in set_board, which stores the pointer and signals; the
// owner then compares it with the last board it acted on before having edge bands set up.
// Validation lets the board adjust the part ahead of the base checks. No board is an ordinary
// state, held as null.
eoo_board_info_property::eoo_board_info_property(translation_repository* repository)
    : eoo_property(repository), m_choices(extra_board_choices())
{
}

eoo_board_info_property::eoo_board_info_property(const eoo_board_info_property& other) = default;

eoo_board_info_property::~eoo_board_info_property() = default;

void eoo_board_info_property::set_board(const board_info* board)
{
    // Stored before the signal, because the owner reads the board back through get_board() when
    // told. An unchanged board signals too; the owner filters repeats.
    m_board = board;
    changed();
}

eoo_property* eoo_board_info_property::clone() const
{
    return new eoo_board_info_property(*this);
}

eoo_property_editor* eoo_board_info_property::create_editor(QWidget* parent)
{
    eoo_combo_property_editor* editor = make_combo_editor(parent);
    update_editor(editor);
    return editor;
}

void eoo_board_info_property::update_editor(eoo_property_editor* editor)
{
    std::vector<std::string> names;
    // Stays -1 when the current board is not among the choices.
    int index = -1;
    for (const board_info* board : m_choices) {
        if (board == m_board) {
            index = static_cast<int>(names.size());
        }
        // A null entry gets an empty name instead of being skipped, so combo positions match
        // m_choices, which update_from_editor indexes.
        names.push_back(board ? board->get_display_name() : std::string());
    }
    fill_combo_editor(editor, names, index);
}

bool eoo_board_info_property::update_from_editor(eoo_property_editor* editor)
{
    auto* combo = dynamic_cast<eoo_combo_property_editor*>(editor);
    if (!combo) {
        return false;
    }
    const int index = combo->get_index();
    // An index outside the list, such as -1, gives null and so clears the board.
    const board_info* chosen =
        index >= 0 && index < static_cast<int>(m_choices.size()) ? m_choices[static_cast<std::size_t>(index)] : nullptr;
    // Compared before set_board overwrites m_board.
    const bool differs = chosen != m_board;
    set_board(chosen);
    return differs;
}

void eoo_board_info_property::do_write_to_xml(xml::tag& element) const
{
    eoo_property::do_write_to_xml(element);
    if (m_board) {
        add_value(element, "board_info", m_board->get_name());
    }
}

void eoo_board_info_property::do_read_from_xml(const xml::tag& element, const version& application,
                                               const version& collection)
{
    eoo_property::do_read_from_xml(element, application, collection);
    const std::string name = read_text_value(element, "board_info", std::string());
    const board_info* board = find_board_info(name);
    // An absent name is what saving without a board leaves, so only a non-empty unknown name is
    // reported.
    if (!board && !name.empty()) {
        report_bad_value(element, "board_info", "no board \"" + name + "\"; the loose board has none");
    }
    set_board(board);
}

eo_board_object::eo_board_object(translation_repository* repository)
    : eo_quorvane_object(repository), m_board(repository)
{
    m_board.set_id("EOO_BOARD_INFO");
    m_board.set_translation_id("ODN_PANEL");
    add_class_property(&m_board);
    m_last_board = m_board.get_board();
}

eo_board_object::eo_board_object(const eo_board_object& other) = default;

eo_board_object::~eo_board_object() = default;

eo_object* eo_board_object::do_clone() const
{
    return new eo_board_object(*this);
}

void eo_board_object::add_class_properties()
{
    eo_quorvane_object::add_class_properties();
    add_class_property(&m_board);
}

std::string eo_board_object::class_id() const
{
    return qrv_eo_board_object;
}

void eo_board_object::trigger_on_changed(eoo_property* property)
{
    // Recorded before the set-up, so a nested signal for the same board does not start it again.
    // Clearing the board is recorded too but leaves the bands alone: choosing A, none, then A sets
    // the bands up twice.
    if (property == &m_board && m_board.get_board() != m_last_board) {
        m_last_board = m_board.get_board();
        if (m_last_board) {
            m_last_board->setup_extra_board_edge_bands(this);
        }
    }
    eo_quorvane_object::trigger_on_changed(property);
}

std::vector<eoo_property*> eo_board_object::get_controling_properties() const
{
    return {const_cast<eoo_board_info_property*>(&m_board)};
}

bool eo_board_object::validate_properties()
{
    const board_info* board = m_board.get_board();
    m_board.set_valid(board != nullptr);
    if (board) {
        board->apply_to_extra_board(this);
    }
    // Without a board the base checks are not run at all.
    return board != nullptr && eo_quorvane_object::validate_properties();
}

std::string eo_board_object::get_display_name() const
{
    const std::string base = eo_quorvane_object::get_display_name();
    const board_info* board = m_board.get_board();
    return board ? board->get_display_name() + " " + base : base;
}

std::string eo_board_object::get_qtx_article_code() const
{
    const board_info* board = m_board.get_board();
    return board ? board->get_extra_board_article_code(this) : std::string();
}

} // namespace zel
