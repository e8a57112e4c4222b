// The walled module's fillings: the standard filling on the line's shelf
// raster with plinth, steel shelves and back panel, the rod and drawer
// variants and the kinds that choose them, and emptying a module down to
// its carcass.
#include "interior_support.h"

#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/objects/factories.h"

#include <algorithm>

namespace catalogue_interiors_walled_module_filling_test {

using catalogue_doubles::backpanel_double;
using catalogue_doubles::shelf_double;
using catalogue_doubles::steel_shelf_double;
using catalogue_doubles::walled_module_double;
using zel::object;
using zel::sized_object;

// Stands in for a catalogue part that needs no behaviour of its own. The class name passed in
// serves as both id and class_id, so one template covers plinth, rod, hanger and tie rack, while
// Base decides which dynamic_cast finds the part.
template <class Base> class made_part : public model_stubs::interior_object_stub<Base>
{
public:
    explicit made_part(std::string class_name)
        : model_stubs::interior_object_stub<Base>(nullptr), name(class_name)
    {
        this->set_id(name);
    }
    std::string class_id() const override { return name; }
    std::string name;
};

// A drawer whose placing gives it its front height.
class filling_drawer : public zel::variable_size_drawer
{
public:
    filling_drawer() : variable_size_drawer(nullptr) { set_id("drawer"); }
    object* do_clone() const override { return new filling_drawer(*this); }
    // Keeps the height for adapt_placing_size and still passes it on to the real drawer. It has to
    // be called before the drawer is placed: until then front_height is 0 and placing would give a
    // drawer of no height.
    void set_front_height(int height) override
    {
        front_height = height;
        variable_size_drawer::set_front_height(height);
    }
    // Overwrites only the height; width and depth stay as the caller proposed them. This is how
    // the drawers of kind 5 come out 2420 high.
    bool adapt_placing_size(sized_object*, vector3<int>& size, object*) override
    {
        size.y = front_height;
        return true;
    }
    int front_height = 0;
};

// A shelf one board thick.
class board_shelf : public shelf_double
{
public:
    board_shelf() : shelf_double(0) {}
    object* do_clone() const override { return new board_shelf(*this); }
    bool adapt_size(vector3<int>& size) override
    {
        size.y = 190;
        return true;
    }
};

// A class of its own, so that levels<steel_part>() and levels<shelf_double>() list the steel
// shelves and the board shelves separately.
class steel_part : public steel_shelf_double
{
public:
    object* do_clone() const override { return new steel_part(*this); }
};

// A module with the line's part factories of the test.
class filling_module : public walled_module_double
{
public:
    filling_module() { set_id("module"); }
    object* do_clone() const override { return new filling_module(*this); }
    zel::shelf* create_shelf() override { return new board_shelf; }
    zel::steel_shelf* create_steel_shelf() override { return new steel_part; }
    zel::variable_size_drawer* create_variable_size_drawer() override { return new filling_drawer; }
    // The qualified calls here and in rebuild_filling go straight to the catalogue's own rules,
    // whatever walled_module_double would answer.
    int get_backpanel_space() const override { return zel::module::get_backpanel_space(); }
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override
    {
        zel::walled_module::rebuild_filling(room_height, with_back_panel, steel_shelves);
    }
};

class WalledModuleFilling : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        // The factory is reached through a global accessor and outlives the fixture, so each id
        // registered here is erased again in TearDown; otherwise later tests would be handed these
        // parts.
        auto& factory = zel::get_object_factory();
        factory["qrv_backpanel"] = [] { return new backpanel_double; };
        factory["qrv_plinth"] = [] { return new made_part<zel::plinth>("qrv_plinth"); };
        factory["qrv_rod"] = [] { return new made_part<zel::rod>("qrv_rod"); };
        factory["qrv_clothes_hanger"] = [] {
            return new made_part<zel::interior_object>("qrv_clothes_hanger");
        };
        m = add(new filling_module);
        m->set_interior_info(&line);
        m->set_size({10000, 23000, 5800});
    }
    void TearDown() override
    {
        for (const char* id : {"qrv_backpanel", "qrv_plinth", "qrv_rod", "qrv_clothes_hanger"}) {
            zel::get_object_factory().erase(id);
        }
        interior_test::TearDown();
    }

    // Looks at direct children only: a rod hung under a shelf belongs to that shelf and is not
    // found here. Classes derived from T count as well.
    template <class T> std::vector<T*> children() const
    {
        std::vector<T*> found;
        for (object* child : m->get_child_objects()) {
            if (auto* t = dynamic_cast<T*>(child)) {
                found.push_back(t);
            }
        }
        return found;
    }
    // The levels of the children of a class, lowest first.
    template <class T> std::vector<int> levels() const
    {
        std::vector<int> out;
        for (T* t : children<T>()) {
            out.push_back(t->get_position().y);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Matches the exact level and gives null when no shelf stands there.
    shelf_double* shelf_at(int level) const
    {
        for (auto* s : children<shelf_double>()) {
            if (s->get_position().y == level) {
                return s;
            }
        }
        return nullptr;
    }
    // The rods hung under the shelf at the level.
    int rods_under(int level) const
    {
        shelf_double* s = shelf_at(level);
        if (!s) {
            return -1;
        }
        int count = 0;
        for (object* child : s->get_child_objects()) {
            if (dynamic_cast<zel::rod*>(child)) {
                ++count;
                EXPECT_EQ(child->get_child_objects().size(), 1u) << "a rod carries its hanger";
            }
        }
        return count;
    }

    filling_module* m = nullptr;
    const int room = 25000;
    // The top construction shelf under a room of 25000: the height less a board.
    const int top = 23000 - 190;
};

TEST_F(WalledModuleFilling, TheStandardFillingStandsOnTheShelfRaster)
{
    m->fill(room, true);
    // The raster starts at 1000 and climbs in steps of 3840. The step after 20200 would be 24040,
    // above the top shelf at 22810, so the top shelf closes the row.
    EXPECT_EQ(levels<shelf_double>(), (std::vector<int>{1000, 4840, 8680, 12520, 16360, 20200, top}));
    EXPECT_EQ(shelf_at(1000)->shelf_type, 2) << "the bottom shelf";
    for (int level : {4840, 8680, 12520, 16360, 20200, top}) {
        EXPECT_EQ(shelf_at(level)->shelf_type, 1) << level;
        // Depth shrinks by the same amount as z grows, so the front edge stays at 5800 and only
        // the rear makes room for the panel.
        EXPECT_EQ(shelf_at(level)->get_size(), vector3<int>(10000, 190, 5800 - line.backpanel_space));
        EXPECT_EQ(shelf_at(level)->get_position().z, line.backpanel_space);
    }
    ASSERT_EQ(children<backpanel_double>().size(), 1u);
    const backpanel_double* panel = children<backpanel_double>().front();
    // With a thickness of 80 and z at -80, the panel's front face lies at the module's z of 0.
    EXPECT_EQ(panel->get_position(), vector3<int>(0, 0, -80));
    EXPECT_EQ(panel->get_size(), vector3<int>(10000, 23000, 80));
    EXPECT_TRUE(m->has_back_panel());
    EXPECT_TRUE(children<zel::plinth>().empty()) << "the line asks for no plinth";
    EXPECT_TRUE(m->check_children());
    EXPECT_TRUE(m->count_shelves());

    // Again, with steel shelves between, a plinth and no back panel.
    line.standard_filling = true;
    // Builds over the filling from above: the levels expected next hold only if the old shelves
    // and the old panel are gone.
    m->build_default_filling(room, false, true);
    EXPECT_EQ(levels<shelf_double>(), (std::vector<int>{1000, top}));
    EXPECT_EQ(levels<steel_part>(), (std::vector<int>{4840, 8680, 12520, 16360, 20200}));
    EXPECT_EQ(children<zel::plinth>().size(), 1u);
    EXPECT_TRUE(children<backpanel_double>().empty());
    EXPECT_EQ(shelf_at(1000)->get_position().z, 0) << "no back panel, no space for it";
    EXPECT_EQ(shelf_at(1000)->get_size().z, 5800);
}

TEST_F(WalledModuleFilling, ALowModuleGetsOnlyItsBottomAndTopShelf)
{
    // Counted from 1090, a first shelf between appears at one and a half steps (5760) and a second
    // at two and a half (9600). The heights just below, such as 5759, pin the limit.
    const struct
    {
        int height;
        std::vector<int> between;
    } cases[] = {{1090 + 1919, {}},
                 {1090 + 1920, {}},
                 {1090 + 5759, {}},
                 {1090 + 5760, {4840}},
                 {1090 + 9600, {4840, 8680}}};
    for (const auto& c : cases) {
        m->set_size({10000, c.height, 5800});
        m->build_default_filling(room, false, false);
        std::vector<int> expected{1000};
        expected.insert(expected.end(), c.between.begin(), c.between.end());
        expected.push_back(c.height - 190);
        EXPECT_EQ(levels<shelf_double>(), expected) << c.height;
    }
}

TEST_F(WalledModuleFilling, OneRodUnderTheHatShelfOrUnderACloseTopShelf)
{
    m->on_contents_changed(2, room, {});
    EXPECT_EQ(levels<shelf_double>(), (std::vector<int>{1000, 19800, top}));
    EXPECT_EQ(rods_under(19800), 1);
    EXPECT_EQ(rods_under(top), 0);

    // The top shelf now lies at 20810, only 1010 above 19800. Half a step is 1920, so the hat
    // shelf is dropped and the rod moves under the top shelf.
    m->set_size({10000, 21000, 5800});
    m->on_contents_changed(2, room, {});
    EXPECT_EQ(levels<shelf_double>(), (std::vector<int>{1000, 21000 - 190}))
        << "top less than half a step above";
    EXPECT_EQ(rods_under(21000 - 190), 1);
}

TEST_F(WalledModuleFilling, TwoRodsAndOneLowerRod)
{
    m->on_contents_changed(3, room, {});
    // Works out to 12210, two steps below the hat shelf level with 90 added.
    const int lower = 19800 + 90 - 2 * 3840;
    EXPECT_EQ(levels<shelf_double>(), (std::vector<int>{1000, lower, top}));
    EXPECT_EQ(rods_under(lower), 1);
    EXPECT_EQ(rods_under(top), 1) << "the second rod under the top shelf, 23640 being above it";

    m->on_contents_changed(4, room, {});
    // In numbers 12210, 15960, 19800 and 22810: the shelves above the lower rod end at the hat
    // shelf level again.
    EXPECT_EQ(levels<shelf_double>(),
              (std::vector<int>{1000, lower, lower + 3840 - 90, lower + 2 * 3840 - 90, top}));
    EXPECT_EQ(rods_under(lower), 1);
}

TEST_F(WalledModuleFilling, ThreeDrawersWithShelvesAbove)
{
    m->on_contents_changed(5, room, {});
    // The first drawer starts 320 above the bottom shelf's level, and each next one 2420 + 320 =
    // 2740 higher.
    EXPECT_EQ(levels<filling_drawer>(), (std::vector<int>{1320, 4060, 6800}));
    for (auto* d : children<filling_drawer>()) {
        EXPECT_EQ(d->get_size().y, 2420);
        EXPECT_EQ(d->get_size().x, 10000);
    }
    const int drawers_top = 6800 + 2420;
    // Above the drawers the raster starts afresh from their top at 9220: 13060, 16900, 20740, then
    // the top shelf at 22810.
    EXPECT_EQ(levels<shelf_double>(),
              (std::vector<int>{1000, drawers_top, drawers_top + 3840, drawers_top + 2 * 3840,
                                drawers_top + 3 * 3840, top}));
    EXPECT_FALSE(m->check_children());
}

TEST_F(WalledModuleFilling, EmptyingKeepsTheCarcass)
{
    // Set before filling, so that there is a plinth for clear_filling to leave standing.
    line.standard_filling = true;
    m->fill(room, true);
    // Kind 0 builds the standard filling again, with the back panel the module has.
    m->on_contents_changed(0, room, {});
    auto* kept = new made_part<zel::interior_object>("qrv_tie_rack");
    // The flag is what separates this part from the rod added next: both are loose parts, but only
    // the rod may go.
    kept->set_flag(zel::FLAG_NO_DELETE);
    m->add_child_object(kept);
    m->add_child_object(new made_part<zel::rod>("qrv_rod"));
    m->clear_filling();
    EXPECT_EQ(levels<shelf_double>(), (std::vector<int>{1000, top})) << "the bottom and the top shelf stay";
    EXPECT_EQ(children<backpanel_double>().size(), 1u);
    EXPECT_EQ(children<zel::plinth>().size(), 1u);
    EXPECT_EQ(children<zel::rod>().size(), 0u);
    EXPECT_EQ(children<made_part<zel::interior_object>>().size(), 1u) << "a protected part";

    // Without its line the module leaves its filling alone, so the rod added now survives the same
    // call that removed the one before.
    m->set_interior_info(nullptr);
    m->add_child_object(new made_part<zel::rod>("qrv_rod"));
    m->clear_filling();
    EXPECT_EQ(children<zel::rod>().size(), 1u) << "nothing without a line";
}

} // namespace catalogue_interiors_walled_module_filling_test
