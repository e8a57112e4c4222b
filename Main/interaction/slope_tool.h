// mouse_set_slope: gives a wall a roof slope, or removes it. In the plan view
// a highlight box and an arrow show the wall under the pointer and its slope
// depth; a click turns to the front view of the neighbouring wall, where four
// edit boxes over the view set the slope's start height and depth (or the
// height above it and the remaining depth). Every applied change is offered
// to the room's objects and recorded as an undo step.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "util/refcount_ptr.h"

#include <QLineEdit>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class room_view;

namespace util {
class member_wrapper;
}

namespace zel {
class arrow;
class placebox;
class wall;
} // namespace zel

class mouse_set_slope : public mouse_default
{
public:
    explicit mouse_set_slope(room_view& view);
    ~mouse_set_slope() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;
    // 1: the neighbour at the wall's left end, 0: at its right end.
    virtual void set_side(int side);
    // The deepest slope the wall may have: up to the opposite wall's slope.
    virtual int max_slope_depth(const zel::wall& w) const;

    void set_delete_mode(bool on) { m_delete_mode = on; }
    // Applies the edit boxes; `edit` is the box just confirmed, or null.
    void apply(QLineEdit* edit);
    // Lays the edit boxes out over the wall seen in the front view.
    void place_edit_boxes();

    bool is_editing() const { return m_editing; }
    zel::wall* wall() const { return m_wall; }
    zel::arrow* arrow() const { return m_arrow.get(); }
    zel::placebox* highlight() const { return m_highlight.get(); }
    QLineEdit* start_height_edit() const { return m_edits[0]; }
    QLineEdit* depth_edit() const { return m_edits[1]; }
    QLineEdit* height_above_edit() const { return m_edits[2]; }
    QLineEdit* remaining_depth_edit() const { return m_edits[3]; }
    int get_start_height() const { return m_start_height; }
    int get_depth() const { return m_depth; }
    int get_height_above() const { return m_height_above; }
    int get_remaining_depth() const { return m_remaining_depth; }

    // Key handling of the edit boxes: Enter applies, Escape returns to the top view.
    bool edit_key(QLineEdit* edit, int key);

private:
    static void view_changed(void* data, int view);
    void free_marks();
    void offer_change(int old_start, int old_depth);

    room_view& m_view;
    std::unique_ptr<zel::placebox> m_highlight;
    std::unique_ptr<zel::arrow> m_arrow;
    zel::wall* m_wall = nullptr;
    // Start height, depth, height above, remaining depth; owned (the view may hold them as children).
    std::array<QPointer<QLineEdit>, 4> m_edits;
    std::unique_ptr<QObject> m_key_filter;
    int m_start_height = 0;
    int m_depth = 0;
    int m_height_above = 0;
    int m_remaining_depth = 0;
    int m_saved_start_height = 0;
    int m_saved_depth = 0;
    int m_neighbour_width = 0;
    int m_room_height = 0;
    bool m_editing = false;
    bool m_delete_mode = false;
    int m_side = 1;
    std::vector<refcount_ptr<util::member_wrapper>> m_bindings;
};
