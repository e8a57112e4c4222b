// The low-interior assistants. A low wardrobe interior shows the top edges of
// its side panels; they must be edge-banded or covered by a roof board. The
// master (one per design, never shown) finds the walled interiors below their
// line's low-interior height that leave a side top exposed and keeps one
// per-interior assistant for each; a per-interior assistant shows its icon
// while its interior still needs attention, outlines the interior while the
// mouse is on the icon, and offers to place a top panel or to band the tops.
#pragma once

#include "catalogue/assistants/quorvane_assistant.h"
#include "graphics/primitives/box.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <string>
#include <vector>

class board_info;

namespace zel {

class module_side;
class object_color;
class roof;
class walled_interior;

// The side panels of the interior in its side list order (its module-side
// children in child order).
std::vector<module_side*> get_interior_sides(const walled_interior* interior);

// True when a side of the interior whose top edge lies more than 30 mm below
// the ceiling at either end, and has no band, shows an end of that edge that
// no roof covers (a roof covers a point from 10 mm below its underside up).
bool has_exposed_side_tops(const walled_interior* interior, const std::vector<roof*>& roofs);

// Whether the interior counts as low: it has a line policy and stands lower
// than the line's low-interior height.
bool is_low_interior(const walled_interior* interior);

// Places an extended roof of the board and colour over the interior, asking
// the user for its measures. Empty by default: the action then places the
// roof through place_extended_roof_over; a test installs its own.
using top_panel_placer = std::function<void(walled_interior* interior, const board_info* board,
                                            const refcount_ptr<object_color>& color)>;
top_panel_placer& get_top_panel_placer();
// The roof placer of an extended roof of the board and colour, fitted over the
// interior and committed: the roof measuring dialog opens, and a roof the
// user confirms that conflicts with nothing goes into the design with one
// undo point. Nothing without the interior's design or a board.
void place_extended_roof_over(walled_interior* interior, const board_info* board,
                              const refcount_ptr<object_color>& color);

class lowboard_assistant_master : public quorvane_assistant
{
public:
    explicit lowboard_assistant_master(translation_repository* repository);
    ~lowboard_assistant_master() override;

    std::string class_id() const override;
    std::string get_title() const override;
    assistant_action get_action(const std::string& action_id) override;
    void evaluate() override;
    std::vector<std::string> get_info_ids() override;
    std::string get_text(const std::string& id) override;
    std::vector<std::string> get_action_ids() override;
    int get_icon_count() override;

    // Marks the master for removal when the design holds no walled interior
    // that could count as low.
    virtual void check_still_needed();

    // The interiors found to need attention at the last evaluation.
    const std::vector<walled_interior*>& get_needing_interiors() const { return m_needing; }

private:
    std::vector<walled_interior*> m_needing;
};

class lowboard_assistant : public quorvane_assistant
{
public:
    explicit lowboard_assistant(translation_repository* repository);
    // Takes its highlight out of the interior first.
    ~lowboard_assistant() override;

    // Besides the base data, the element "interior_id".
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void on_set_manager(assistant_manager* previous, assistant_manager* next) override;
    std::string class_id() const override;
    std::string get_title() const override;
    assistant_action get_action(const std::string& action_id) override;
    void evaluate() override;
    void on_enter_icon(assistant_icon* icon, int shift, int x, int y) override;
    void on_leave_icon(assistant_icon* icon, int shift, int x, int y) override;
    std::vector<std::string> get_info_ids() override;
    std::string get_text(const std::string& id) override;
    std::vector<std::string> get_action_ids() override;
    bool action_is_enabled(const std::string& action_id) override;

    // Marks the assistant for removal (its highlight taken out first) unless
    // its interior still exists, counts as low and shows an exposed side top.
    virtual void check_still_needed();

    // The walled interior of interior_id in the manager's design, or null.
    walled_interior* get_interior() const;
    void set_interior(walled_interior* interior);
    const std::string& get_interior_id() const { return m_interior_id; }
    // The interior is not listed any more: the highlight goes, then the
    // interior, and the assistant is marked for removal.
    void let_go();

    bool is_highlight_shown() const { return m_highlight_shown; }
    const primitives::box& get_highlight() const { return m_highlight; }

    // The two actions.
    void place_top_panel();
    void edgeband_tops();

private:
    walled_interior* find_interior(const assistant_manager* manager) const;
    void hide_highlight(const assistant_manager* manager);

    std::string m_interior_id;
    primitives::box m_highlight;
    bool m_highlight_shown = false;
};

} // namespace zel
