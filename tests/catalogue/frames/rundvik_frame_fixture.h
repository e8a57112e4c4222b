// The Vardun frames' test fixture: recording placing tools, a colouring tool
// and a collection view holding them, with the frame's controls pressed by name.
#pragma once

#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/rundvik_frame.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/policies/interior_policies.h"
#include "frame_fakes.h"
#include "modelbase/colors/color_repository.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace frametest {
// A tool that records the measuring mode too.
class measuring_tool : public recording_tool
{
public:
    using recording_tool::recording_tool;
    // The base class's record puts the tool's name in front, so a call on the precise tool becomes
    // the log line "precise: set_measure_mode 2". Tests compare whole lines, so the wording here
    // and in the tests must change together.
    void set_measure_mode(int mode) override { record("set_measure_mode " + std::to_string(mode)); }
    void set_turn_mode(int mode) override { record("set_turn_mode " + std::to_string(mode)); }
};

// The colouring tool: records the colour or visitor it is given.
class color_tool : public mouse_default, public object_coloring_tool
{
public:
    mouse_handler* get_mouse_handler() override { return this; }
    void set_color(const refcount_ptr<zel::object_color>& c) override { color = c; }
    // Takes ownership of the raw pointer; a visitor set earlier is deleted by the reset. A test
    // may therefore look at the last visitor only, through visitor.get().
    void set_visitor(std_color_visitor* v) override { visitor.reset(v); }
    refcount_ptr<zel::object_color> color;
    std::unique_ptr<std_color_visitor> visitor;
};

// Hands out raw pointers it does not own; the fixture's tools stand behind them. Both start as
// null, which a frame reads as a tool that is not offered.
class rundvik_collection : public fake_frame_collection
{
public:
    object_placing_tool* get_std_add_tool() override { return plain; }
    object_coloring_tool* get_color_tool() override { return colour; }
    object_placing_tool* plain = nullptr;
    object_coloring_tool* colour = nullptr;
};

using setting_check = std::function<void(zel::object&, const std::string& row)>;

// One row of a control table: what to press, which tool must take the product, the two flags of
// the hand-over, the class id, and an extra check. The check may be null when the class id says
// enough.
struct product_case
{
    const char* control;
    const char* tool;
    bool repeat;
    bool single_click;
    const char* class_id;
    setting_check check;
};

// The tools, the host and the installed collection live as long as one test. Tests build their
// frames as locals in the test body, so a frame is gone before these members are destroyed.
struct rundvik_frame : ::testing::Test
{
    // The members are already built when this body runs, so the collection is installed first and
    // gets its tools here, before a test builds a frame. The policies must exist before
    // find_interior_info is used.
    rundvik_frame()
    {
        build_interior_policies();
        // The colour repositories are global; clearing them here and in the destructor keeps one
        // test's colour groups out of the next.
        zel::clear_color_repositories();
        collection.host = &host;
        collection.plain = &plain;
        collection.interior = &start;
        collection.measure_width = &width;
        collection.precise = &precise;
        collection.colour = &colour;
    }
    ~rundvik_frame() override
    {
        zel::clear_color_repositories();
        free_interior_policies();
    }

    // A colour in a UI colour group of its own.
    static refcount_ptr<zel::object_color> colour_in(const std::string& id, const std::string& ui_group)
    {
        return colour_in_ui_group(id, ui_group);
    }

    // The tool that took the last object, and the object.
    std::pair<std::string, zel::object*> handed_over() const
    {
        // The first tool holding an object wins, in the order plain, start, width, precise. An
        // object left from an earlier press could hide the new one, so call forget() between
        // presses. The pointer is borrowed and dies with the tool's object.
        for (const auto& [name, tool] : std::initializer_list<std::pair<std::string, const recording_tool*>>{
                 {"plain", &plain}, {"start", &start}, {"width", &width}, {"precise", &precise}}) {
            if (tool->object) {
                return {name, tool->object.get()};
            }
        }
        return {"none", nullptr};
    }
    // Resets the log and the four placing tools. The colouring tool's colour and visitor and the
    // host's counters stay as they were.
    void forget()
    {
        log.clear();
        for (recording_tool* tool : {&plain, &start, &width, &precise}) {
            tool->object.reset();
        }
    }
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    std::size_t position(const std::string& line) const
    {
        // Gives the log's size when the line is absent, so a missing line would count as later
        // than any present one. Assert logged() first wherever an order is compared.
        return static_cast<std::size_t>(std::find(log.begin(), log.end(), line) - log.begin());
    }

    // The frame's tool button of that name, or null.
    static QToolButton* button(QWidget& frame, const char* name) { return frame.findChild<QToolButton*>(name); }
    // The texts of the combo's rows, in order.
    static std::vector<std::string> rows_of(const QComboBox& combo)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < combo.count(); ++i) {
            rows.push_back(combo.itemText(i).toStdString());
        }
        return rows;
    }
    // The texts of the list's entries, in order.
    static std::vector<std::string> texts_of(const QListWidget& list)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.count(); ++i) {
            texts.push_back(list.item(i)->text().toStdString());
        }
        return texts;
    }
    // Chooses the row of the frame's module-height list as a user does.
    template <class Frame>
    static void choose_height(Frame& frame, int row)
    {
        frame.cbModuleHeights->setCurrentIndex(row);
        // Qt sends activated for a user's choice and not for setCurrentIndex, so it is emitted by
        // hand.
        emit frame.cbModuleHeights->activated(row);
    }

    // Presses the control: a button or a menu item; "button>item" presses the
    // button, then the item of the board menu it opened.
    static void press(TfrCatRundvik& frame, const std::string& name)
    {
        // For "sbEndSide>mi38mm" the split is at 9: "sbEndSide" is pressed, the menu it opened is
        // hidden, then "mi38mm" is pressed.
        if (const std::size_t split = name.find('>'); split != std::string::npos) {
            press(frame, name.substr(0, split));
            frame.pmEndSides->hide();
            press(frame, name.substr(split + 1));
        } else if (QToolButton* b = frame.button(name)) {
            // click() works on a hidden button but does nothing on a disabled one, so a disabled
            // control shows up later as nothing handed over.
            b->click();
        } else if (QAction* item = frame.menu_item(name)) {
            item->trigger();
        } else {
            ADD_FAILURE() << "no control " << name;
        }
    }

    // Presses each row's control and checks the product its tool took and how.
    void expect_products(TfrCatRundvik& frame, const std::vector<product_case>& cases)
    {
        // One frame serves the whole table, so a row also runs in the state the rows before it
        // left. A row that hands over nothing ends the table, since the assertion returns from
        // this method.
        for (const product_case& c : cases) {
            forget();
            press(frame, c.control);
            const auto [tool, o] = handed_over();
            ASSERT_NE(o, nullptr) << c.control << ": nothing handed over";
            EXPECT_EQ(tool, c.tool) << c.control;
            EXPECT_EQ(o->class_id(), c.class_id) << c.control;
            // For the row of sbShelf this gives "plain: set_object_to_add <id> repeat 1
            // single_click 1", with the id of the object just handed over.
            const std::string handed = tool + ": set_object_to_add " + o->get_id() + " repeat " +
                                       (c.repeat ? "1" : "0") + " single_click " + (c.single_click ? "1" : "0");
            EXPECT_TRUE(logged(handed)) << c.control << " wants " << handed;
            EXPECT_TRUE(logged("host: set_mouse_handler")) << c.control;
            // A failed assertion inside a check leaves just that check; the loop goes on with the
            // next row.
            if (c.check) {
                c.check(*o, c.control);
            }
        }
    }

    // Declared before the host and the tools because they are given its address while they are
    // being built.
    std::vector<std::string> log;
    frame_host host{&log};
    measuring_tool plain{&log, "plain"};
    measuring_tool start{&log, "start"};
    measuring_tool width{&log, "width"};
    measuring_tool precise{&log, "precise"};
    color_tool colour;
    rundvik_collection collection;
    // Declared last, so it is built after the collection it refers to and destroyed before it.
    scoped_frame_collection installed{collection};
};

// Gives null for a null pointer or another class, and accepts derived classes; the exact class is
// compared through class_id() elsewhere.
template <class T>
T* as(zel::object* o)
{
    return dynamic_cast<T*>(o);
}

inline setting_check shelf_type(int type)
{
    return [type](zel::object& o, const std::string& row) {
        ASSERT_NE(as<zel::shelf>(&o), nullptr) << row;
        EXPECT_EQ(as<zel::shelf>(&o)->get_shelf_type(), type) << row;
    };
}

// Mind the order: the front comes last here but first in drawer(). Int and bool convert into each
// other, so swapped arguments would still compile.
inline setting_check pullshelf(int variant, bool onlaying, int front)
{
    return [=](zel::object& o, const std::string& row) {
        auto* shelf = as<zel::variable_size_pullshelf>(&o);
        ASSERT_NE(shelf, nullptr) << row;
        EXPECT_EQ(shelf->get_variant(), variant) << row;
        EXPECT_EQ(shelf->is_onlaying(), onlaying) << row;
        EXPECT_EQ(shelf->get_front_height(), front) << row;
    };
}

// The cast accepts derived classes, which lets the same check serve the pants drawer rack.
inline setting_check drawer(int front, bool onlaying)
{
    return [=](zel::object& o, const std::string& row) {
        auto* d = as<zel::variable_size_drawer>(&o);
        ASSERT_NE(d, nullptr) << row;
        EXPECT_EQ(d->get_front_height(), front) << row;
        EXPECT_EQ(d->is_onlaying(), onlaying) << row;
    };
}

inline setting_check section_box(int variant)
{
    return [variant](zel::object& o, const std::string& row) {
        ASSERT_NE(as<zel::section_box>(&o), nullptr) << row;
        EXPECT_EQ(as<zel::section_box>(&o)->get_variant(), variant) << row;
    };
}

// The size is asserted first because front() on an empty list is undefined.
inline setting_check with_hanger()
{
    return [](zel::object& o, const std::string& row) {
        ASSERT_EQ(o.get_child_objects().size(), 1u) << row;
        EXPECT_NE(dynamic_cast<zel::clothes_hanger*>(o.get_child_objects().front()), nullptr) << row;
    };
}

} // namespace frametest
