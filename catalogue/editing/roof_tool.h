// mouse_add_roof and mouse_add_interior_roof: the thin mouse tools of roofs.
// A roof placer (zel::roof_placer, owned by the roof classes) follows the
// mouse over the interiors and, on a click, measures and adds the roof; the
// tool makes a fresh placer each time it is installed (from the current
// variant and board), hands it the moves and the click, and ends after the
// click whether or not a roof was added. The right button ends it too.
#pragma once

#include <string>

#include "Common/interaction/mouse_handler.h"
#include "catalogue/editing/tool_end_notice.h"

#include <functional>
#include <memory>

class board_info;
class camera;
class projector;

namespace zel {

class object_space;
class translation_repository;

// What the roof tool asks of a roof placer (zel::interior_roof_placer,
// catalogue/editing/roof_placer.h).
class roof_placer
{
public:
    virtual ~roof_placer();
    // Adds the roof where the placer stands; false when none could go there
    // (the placer told it).
    virtual bool commit() = 0;
    // Follows the mouse at the view point with the view's camera and projector.
    virtual void track(int x, int y, camera* view_camera, projector* view_projector) = 0;
    // The board the roof is made of.
    virtual void set_board_info(const board_info* board) = 0;
    // Why the last commit added no roof, in the catalogue's language; empty
    // when it added one or the user cancelled.
    virtual std::string get_refusal() const { return {}; }
};

// Makes the placer of an interior roof (extended: false) or an extended roof
// (true) in the object space; by default a zel::interior_roof_placer.
using roof_placer_factory =
    std::function<std::unique_ptr<roof_placer>(translation_repository*, object_space*, bool extended)>;
// Installs another factory (tests) and answers the one before; an empty
// factory brings the default back.
roof_placer_factory set_roof_placer_factory(roof_placer_factory factory);

} // namespace zel

class mouse_add_roof : public mouse_default, public tool_end_notice
{
public:
    ~mouse_add_roof() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    // The cross cursor.
    void activate() override;
    void deactivate() override;
    bool is_active() const { return m_active; }

    // Stores the board and hands it to a placer there is.
    void set_roof_board(const board_info* board);
    zel::roof_placer* get_placer() const { return m_placer.get(); }

protected:
    std::unique_ptr<zel::roof_placer> m_placer;
    const board_info* m_board = nullptr;
    bool m_active = false;
};

class mouse_add_interior_roof : public mouse_add_roof
{
public:
    // A new placer of the variant with the board; the cross cursor.
    void activate() override;
    // false: interior roof, true: extended roof. A placer there is is made
    // again at once (without a board: the frames hand it one next).
    void set_placer_variant(bool extended);
    bool get_placer_variant() const { return m_extended; }

private:
    std::unique_ptr<zel::roof_placer> make_placer() const;

    bool m_extended = false;
};

// The collection's roof tool; freed with the other tools of the collection.
mouse_add_interior_roof& collection_roof_tool();
void release_collection_roof_tool();
