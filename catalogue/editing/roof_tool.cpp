// The roof tools: a placer made on installing, moves and the click handed to it.
#include "catalogue/editing/roof_tool.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/roof_placer.h"
#include "modelbase/p_interface.h"
#include "modelbase/ui_constants.h"

namespace {

zel::roof_placer_factory& placer_factory()
{
    static zel::roof_placer_factory factory;
    return factory;
}

std::unique_ptr<zel::roof_placer> make_default_placer(zel::translation_repository* repository,
                                                      zel::object_space* space, bool extended)
{
    return space ? std::make_unique<zel::interior_roof_placer>(repository, space, extended) : nullptr;
}

std::unique_ptr<mouse_add_interior_roof> roof_tool;

zel::p_interface* roof_host()
{
    return current_frame_collection().get_frame_host();
}

} // namespace

namespace zel {

roof_placer::~roof_placer() = default;

roof_placer_factory set_roof_placer_factory(roof_placer_factory factory)
{
    roof_placer_factory previous = std::move(placer_factory());
    placer_factory() = std::move(factory);
    return previous;
}

} // namespace zel

mouse_add_interior_roof& collection_roof_tool()
{
    if (!roof_tool) {
        roof_tool = std::make_unique<mouse_add_interior_roof>();
    }
    return *roof_tool;
}

void release_collection_roof_tool()
{
    if (roof_tool && roof_tool->is_active()) {
        if (zel::p_interface* h = roof_host()) {
            h->neutral_mode();
        }
    }
    roof_tool.reset();
}

mouse_add_roof::~mouse_add_roof() = default;

void mouse_add_roof::set_roof_board(const board_info* board)
{
    m_board = board;
    if (m_placer) {
        m_placer->set_board_info(board);
    }
}

void mouse_add_roof::mouse_move(QObject*, shift_state, int x, int y)
{
    zel::p_interface* h = roof_host();
    if (!m_placer || !h) {
        return;
    }
    m_placer->track(x, y, h->get_view_camera(), h->get_view_projector());
    h->refresh();
}

void mouse_add_roof::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button != mb_right) {
        return;
    }
    if (zel::p_interface* h = roof_host()) {
        h->neutral_mode();
        h->refresh();
    }
}

void mouse_add_roof::click(QObject*, mouse_button, shift_state, int, int)
{
    const bool added = m_placer && m_placer->commit();
    const std::string refusal = m_placer && !added ? m_placer->get_refusal() : std::string();
    // One click ends the tool, whether a roof went there or not; a refusal
    // is told in the status line.
    if (zel::p_interface* h = roof_host()) {
        h->neutral_mode();
        if (!refusal.empty()) {
            h->set_status_text(0, refusal);
        }
    }
}

void mouse_add_roof::activate()
{
    m_active = true;
    if (zel::p_interface* h = roof_host()) {
        h->set_cursor(UI::cursors::cur_cross);
    }
}

void mouse_add_roof::deactivate()
{
    m_active = false;
    m_placer.reset();
    tell_end();
}

std::unique_ptr<zel::roof_placer> mouse_add_interior_roof::make_placer() const
{
    zel::p_interface* h = roof_host();
    const zel::roof_placer_factory& factory = placer_factory();
    zel::object_space* space = h ? h->get_object_space() : nullptr;
    return factory ? factory(&catalogue_translations, space, m_extended)
                   : make_default_placer(&catalogue_translations, space, m_extended);
}

void mouse_add_interior_roof::activate()
{
    m_placer = make_placer();
    if (m_placer) {
        m_placer->set_board_info(m_board);
    }
    mouse_add_roof::activate();
}

void mouse_add_interior_roof::set_placer_variant(bool extended)
{
    m_extended = extended;
    if (m_placer) {
        m_placer = make_placer();
    }
}
