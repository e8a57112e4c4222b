// The fittings hung under a shelf, the trouser carousel and the wire part
// holder: the shelf they find, where they go in the module, their sizes,
// the hangers they carry, colours, texts, checks and the design file.
#include "fittings_fixture.h"

#include "catalogue/interiors/walled_module.h"
#include "modelbase/colors/color_repository.h"
#include "support/log_capture.h"

#include <functional>
#include <memory>

namespace catalogue_fittings_under_shelf_test {

using fittings_test_support::fittings_test;
using zel::object;

// Fixture for parts that hang under a shelf or stand on one inside the module. It adds the texts
// they ask for and two helpers, one to resize the module and one to run the position step alone.
class UnderShelf : public fittings_test
{
public:
    void SetUp() override
    {
        fittings_test::SetUp();
        for (const char* key : {"ODN_PANTS_RACK_CHROME", "ACC_TURNABLE_PIN", "ODN_PULLOUT_ROD",
                                "ODN_PANTS_CAROUSSEL", "ODN_WIRE_DOUBLE_SHOERACK", "ODN_WIRE_DRAWER_SHOERACK",
                                "ODN_WIRE_DOUBLE_DRAWER"}) {
            const std::string text = "[" + std::string(key) + "]";
            // The same text fills all six slots, so a name comes out alike whichever is read, and
            // the brackets show that it came from the dictionary.
            texts.add_dict_entry(new zel::dict_entry(key, text, text, text, text, text, text));
        }
    }
    using translation_repository = zel::translation_repository;

    // The module holds its internal width apart from its size, so both are set together to keep
    // them in step. Here they are equal, with nothing taken off for side walls.
    void resize_module(int width, int depth = 4740, int height = 20000)
    {
        module->set_size({width, height, depth});
        module->set_internal_width(width);
    }
    // The position goes in as the pointer and comes back as the part's corner in the module. A
    // test that goes on to the size step sets it on the part itself.
    template <class T> bool offer(T& part, vector3<int>& position, object* reference = nullptr)
    {
        return part.adapt_placing_position(&part, position, reference ? reference : module);
    }
};

// A shelf exactly at the pointer counts as above it: 8000 finds the shelf at 8000, while 8001 goes
// on to 12000.
TEST_F(UnderShelf, AHungPartFindsTheLowestShelfAtOrAboveThePointer)
{
    zel::shelf* low = shelf_at(8000);
    zel::shelf* first_high = shelf_at(12000);
    shelf_at(12000);
    const struct
    {
        int pointer_y;
        const zel::shelf* carrier;
    } cases[] = {{8000, low}, {7999, low}, {8001, first_high}, {12000, first_high}};
    for (const auto& c : cases) {
        zel::shelf_pants_rack rack(&texts);
        vector3<int> position(5000, c.pointer_y, 0);
        ASSERT_TRUE(offer(rack, position)) << c.pointer_y;
        // Under the lower shelf the rack lands at x 1750, half its width of 6500 left of the
        // pointer, at y 8000 - 6150 = 1850 and at z 40.
        EXPECT_EQ(position, vector3<int>(5000 - 3250, c.carrier->get_position().y - 6150, 4740 - 4700))
            << c.pointer_y << ": centred on the pointer, under the shelf, at the front";
    }
    zel::turnable_pin pin(&texts);
    vector3<int> position(5000, 12001, 0);
    EXPECT_FALSE(offer(pin, position)) << "no shelf above";
    position = {5000, 9000, 0};
    EXPECT_FALSE(offer(pin, position, low)) << "not a walled module";
}

TEST_F(UnderShelf, MeasuredPlacingKeepsTheCornerAndLooksFromTheTop)
{
    shelf_at(8000);
    zel::turnable_pin pin(&texts);
    // With this flag the position handed in is the part's own corner and not a pointer. The corner
    // at 7500 plus the pin's height of 500 gives 8000, just at the shelf, so a pin that is already
    // placed keeps its place.
    pin.set_flag("FLAG_MEASUREMENTS_NOT_FROM_CURSOR");
    // The part's own corner under the shelf: it finds the shelf again.
    vector3<int> position(2000, 8000 - 500, 0);
    ASSERT_TRUE(offer(pin, position));
    EXPECT_EQ(position, vector3<int>(2000, 7500, 4740 - 1060));
    // Past the right end it is moved in; wider than the range, refused.
    zel::shelf_pants_rack rack(&texts);
    position = {9000, 8000, 0};
    ASSERT_TRUE(offer(rack, position));
    // Centring would put the rack at 9000 - 3250 = 5750 and its right end at 12250, so it is moved
    // back to 3500. In a module 6000 wide no place is left, yet x is still written before the
    // refusal.
    EXPECT_EQ(position.x, 10000 - 6500);
    resize_module(6000);
    position = {3000, 8000, 0};
    EXPECT_FALSE(offer(rack, position));
    EXPECT_EQ(position.x, 0) << "put at the left end, then refused";
    // Deeper than the module: refused.
    resize_module(10000, 4699);
    position = {5000, 8000, 0};
    EXPECT_FALSE(offer(rack, position));
    // Whatever size is offered, the fixed one.
    for (auto [part, fixed] : std::vector<std::pair<zel::sized_object*, vector3<int>>>{
             {&rack, {6500, 6150, 4700}}, {&pin, {1060, 500, 1060}}}) {
        vector3<int> size(1, 2, 3);
        EXPECT_TRUE(part->adapt_size(size));
        EXPECT_EQ(size, fixed);
    }
    zel::pants_caroussel carousel(&texts);
    vector3<int> size(1, 2, 3);
    EXPECT_TRUE(carousel.adapt_size(size));
    EXPECT_EQ(size, vector3<int>(4300, 750, 4300));
}

// snap_depth takes the greatest of 3300, 3800 and 4800 that fits, and gives -1 below 3300. Depth
// left over stays behind the rod: at 6000 it is 4800 deep and starts at z 1200, its front level
// with the module's.
TEST_F(UnderShelf, PullOutRodDepthByThePartDepth)
{
    const struct
    {
        int part_depth;
        int depth;
    } cases[] = {{3299, -1}, {3300, 3300}, {3799, 3300}, {3800, 3800}, {4799, 3800}, {4800, 4800}, {6000, 4800}};
    for (const auto& c : cases) {
        EXPECT_EQ(zel::pullout_rod::snap_depth(c.part_depth), c.depth) << c.part_depth;
        resize_module(10000, c.part_depth);
        // The children are copied first, because deleting them changes the module's own list. This
        // also takes away the shelf of the pass before.
        const std::vector<object*> present = module->get_child_objects();
        for (object* o : present) {
            module->delete_child(o);
        }
        shelf_at(12000);
        zel::pullout_rod rod(&texts);
        vector3<int> position(2000, 9000, 0);
        EXPECT_EQ(offer(rod, position), c.depth > 0) << c.part_depth;
        vector3<int> size;
        EXPECT_EQ(rod.adapt_placing_size(&rod, size, module), c.depth > 0) << c.part_depth;
        if (c.depth > 0) {
            EXPECT_EQ(position, vector3<int>(2000, 12000 - 1700, c.part_depth - c.depth));
            EXPECT_EQ(size, vector3<int>(480, 1700, c.depth));
        }
    }
    zel::pullout_rod rod(&texts);
    vector3<int> size(1, 1, 1);
    // With itself as the reference instead of a module, the rod has no depth to fit and falls back
    // to its fixed size.
    EXPECT_TRUE(rod.adapt_placing_size(&rod, size, &rod)) << "any other reference";
    EXPECT_EQ(size, zel::pullout_rod_size);
}

TEST_F(UnderShelf, HangersOnAPinAndOnAPullOutRod)
{
    // The depth of 5000 lets the rod take its 4800 step, and the hangers are sized from what
    // carries them. The pin leaves 1060 - 380 = 680 for one hanger; the rod leaves 4800 - 1500 =
    // 3300 for five, turned by 270 degrees.
    resize_module(10000, 5000);
    zel::shelf* s = shelf_at(12000);
    auto* pin = place_in(module, new zel::turnable_pin(&texts), {3000, 11000, 0});
    ASSERT_NE(pin, nullptr);
    auto* rod = place_in(module, new zel::pullout_rod(&texts), {7000, 11000, 0});
    ASSERT_NE(rod, nullptr);
    auto* on_pin = place_in(pin, new zel::clothes_hanger(&texts), {0, 0, 0});
    auto* on_rod = place_in(rod, new zel::clothes_hanger(&texts), {0, 0, 0});
    ASSERT_NE(on_pin, nullptr);
    ASSERT_NE(on_rod, nullptr);
    EXPECT_EQ(on_pin->get_amount(), 1);
    EXPECT_EQ(on_pin->get_rotation(), 0.0);
    EXPECT_EQ(on_pin->get_size(), vector3<int>(1060 - 380, 1500, 4400));
    EXPECT_EQ(on_rod->get_amount(), 5);
    EXPECT_EQ(on_rod->get_rotation(), 270.0);
    EXPECT_EQ(on_rod->get_size(), vector3<int>(4800 - 1500, 1500, 4400)) << "a 480 mm rod in a 500 mm module";
    // Under a shelf a pin takes the shelf's line.
    auto* under = place_in(s, new zel::turnable_pin(&texts), {0, 0, 0});
    ASSERT_EQ(under, nullptr) << "a shelf is not where its placing looks";
    // Placing refuses a shelf as the reference, so this pin is added by hand. Its position is in
    // the shelf's frame, hence y -500 for a part 500 high. The test gives it no line of its own;
    // the one it reports is the shelf's.
    auto* hung = new zel::turnable_pin(&texts);
    ASSERT_TRUE(s->add_child_object(hung));
    hung->place({0, -500, 0}, {1060, 500, 1060});
    EXPECT_EQ(hung->get_interior_info(), &line);
}

TEST_F(UnderShelf, TheCarouselFansFromTheCornerOfItsHalfAtTheModuleFront)
{
    shelf_at(12000);
    resize_module(4299);
    zel::pants_caroussel carousel(&texts);
    vector3<int> size;
    EXPECT_FALSE(carousel.adapt_placing_size(&carousel, size, module));
    resize_module(4300);
    EXPECT_TRUE(carousel.adapt_placing_size(&carousel, size, module));
    EXPECT_EQ(size, zel::pants_caroussel_size);

    // The module stands 200 mm from the wall: the carousel's front is the
    // module's front in the module's own frame.
    resize_module(10000);
    module->set_position({0, 0, 2000});
    vector3<int> position(3000, 11000, 0);
    ASSERT_TRUE(offer(carousel, position));
    // z is 440 although the module stands at 2000; a position in the frame of the space would give
    // 2440.
    EXPECT_EQ(position, vector3<int>(3000 - 2150, 12000 - 750, 4740 - 4300));

    // An internal side at 500 mm: right of it the range is 519 to 1000 mm,
    // its middle 759.5 mm.
    child(module, new zel::module_internal_side(&texts), {5000, 0, 0}, {190, 20000, 4740});
    // The carousel's middle, x + 2150, is set against the middle of its free range. Right of the
    // side that is (5190 + 10000) / 2 = 7595, so x 5444 counts as left and 5445, a tie, as right.
    // Left of the side the middle is 2500, so x 700 counts as right with 2850.
    const struct
    {
        int x;
        bool left;
    } cases[] = {{5190, true}, {7595 - 2150, false}, {7594 - 2150, true}, {0, true}, {5000 - 4300, false}};
    for (const auto& c : cases) {
        auto* placed = child(module, new zel::pants_caroussel(&texts), {c.x, 11250, 440}, {4300, 750, 4300});
        placed->recalc_primitives();
        EXPECT_EQ(placed->get_pole().get_position().x, c.left ? 150 : 4300 - 150) << c.x;
        EXPECT_EQ(placed->get_arms()[0].get_position().x, c.left ? 300 : 4000) << c.x;
        // The arms rise in whole steps: 375 / 7 is cut to 53, so this arm stands at 7 x 53 + 250 =
        // 621 and not at 625. Multiplying before dividing would change the result.
        EXPECT_EQ(placed->get_arms()[7].get_position().y, 7 * (375 / 7) + 750 / 3) << c.x;
        module->delete_child(placed);
    }
}

TEST_F(UnderShelf, AWirePartHolderStandsOnTheShelfAtANearerSide)
{
    resize_module(10000, 6000);
    shelf_at(4000);
    shelf_at(9000);
    zel::wire_part_holder left(&texts);
    vector3<int> position(4999, 12000, 0);
    // The pointer's height picks the highest shelf below it, 9000 and not 4000, and its x picks
    // the side. In a module 10000 wide, 4999 goes left and 5000 right.
    ASSERT_TRUE(offer(left, position));
    EXPECT_EQ(position, vector3<int>(0, 9000 + 190, 6000 - 5150));
    vector3<int> size(5300, 4680, 5150);
    left.set_position(position);
    ASSERT_TRUE(left.adapt_placing_size(&left, size, module));
    EXPECT_EQ(size.x, 5300);

    // At the right side it grows to the left and is placed from its left end.
    auto* right = place_in(module, new zel::wire_part_holder(&texts), {5000, 12000, 0});
    ASSERT_NE(right, nullptr);
    // While being placed at the right wall a holder has x 10000 and a negative width, as the width
    // cases of the next test show. Once placed, it has its left end at 4700 and a positive width.
    EXPECT_EQ(right->get_position(), vector3<int>(10000 - 5300, 9190, 850));
    EXPECT_EQ(right->get_size(), vector3<int>(5300, 4680, 5150));
    EXPECT_EQ(right->get_interior_info(), &line);

    // The width, depth and height limits are tried on both sides. The depth asked for is 5900,
    // more than the holder's own 5150. In height the shelf's 190 and the holder's 4680 must stay
    // within 20000, so a shelf at 15130 just fits.
    const struct
    {
        int module_width;
        int module_depth;
        int shelf_y;
        bool fits;
    } cases[] = {{5299, 6000, 9000, false}, {5300, 6000, 9000, true}, {10000, 5899, 9000, false},
                 {10000, 5900, 9000, true}, {10000, 6000, 20000 - 4680 - 190, true},
                 {10000, 6000, 20000 - 4680 - 189, false}};
    for (const auto& c : cases) {
        const std::vector<object*> present = module->get_child_objects();
        for (object* o : present) {
            module->delete_child(o);
        }
        resize_module(c.module_width, c.module_depth);
        shelf_at(c.shelf_y);
        zel::wire_part_holder holder(&texts);
        vector3<int> at(0, c.shelf_y + 1000, 0);
        EXPECT_EQ(offer(holder, at), c.fits) << c.module_width << " " << c.module_depth << " " << c.shelf_y;
    }
    module->set_interior_info(nullptr);
    zel::wire_part_holder holder(&texts);
    position = {0, 20000, 0};
    EXPECT_FALSE(offer(holder, position)) << "a module without a line";
}

TEST_F(UnderShelf, HolderWidthsSnapAndANarrowHolderGoes)
{
    // The nearer of the widths 5300 and 7700 is taken if there is room: 6000 gives 5300, 7000
    // gives 7700. From x 4000 just 6000 is left, so 7000 falls back to 5300. At the right wall the
    // holder grows to the left and its width comes back negative.
    const struct
    {
        int module_width;
        int x;
        int offered;
        int width;
    } cases[] = {{10000, 0, 6000, 5300},    {10000, 0, 7000, 7700},   {10000, 0, 9000, 7700},
                 {10000, 10000, 0, -5300},  {10000, 10000, 7000, -7700}, {10000, 4000, 7000, 5300},
                 {5000, 0, 0, 5300}};
    for (const auto& c : cases) {
        resize_module(c.module_width);
        zel::wire_part_holder holder(&texts);
        holder.set_position({c.x, 0, 0});
        vector3<int> size(c.offered, 0, 0);
        // The size step also accepts a module 5000 wide and still gives 5300; it is the position
        // step that turns down a module narrower than the holder.
        ASSERT_TRUE(holder.adapt_placing_size(&holder, size, module));
        EXPECT_EQ(size, vector3<int>(c.width, 4680, 5150)) << c.module_width << " " << c.x << " " << c.offered;
    }
    EXPECT_EQ(zel::wire_part_holder::snap_width(4000, 4500), 4000) << "nothing fits: unchanged";
    // In a module 4500 wide neither width fits, so set_size keeps 3999 and 4000 as they are. Below
    // 4000 the holder is marked for deletion but not yet gone, so it can still be asked.
    resize_module(4500);
    for (const auto& [width, marked] : {std::pair{3999, true}, std::pair{4000, false}}) {
        auto* holder = new zel::wire_part_holder(&texts);
        ASSERT_TRUE(module->add_child_object(holder));
        holder->set_size({width, 4680, 5150});
        EXPECT_EQ(holder->get_size().x, width);
        EXPECT_EQ(holder->is_marked_for_delete(), marked) << width;
        module->delete_child(holder);
    }
}

TEST_F(UnderShelf, HolderKindsTextsAndTheDesignFile)
{
    resize_module(10000, 6000);
    shelf_at(4000);
    auto* holder = place_in(module, new zel::wire_part_holder(&texts), {0, 5000, 0});
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->get_holder_kind(), "HCT_DOUBLE_DRAWER");
    EXPECT_EQ(holder->get_display_name(), "Test line [ODN_WIRE_DOUBLE_DRAWER]");
    const std::string saved = text_of(*space);
    // The cases edit the saved text, and text.replace throws when find returns npos, so the
    // element is looked for first. The lengths 22 and 28 used below are those of the two elements
    // with a one-digit value.
    ASSERT_NE(saved.find("<top_type>0</top_type>"), std::string::npos);
    // Zero is a basket, while 1 and 5 both count as a shoe rack. The kind tells how many levels
    // are racks and not which: one rack, above or below, gives the same kind and text.
    const struct
    {
        const char* top;
        const char* bottom;
        const char* kind;
        const char* text;
        bool lower_rack;
        bool upper_rack;
    } cases[] = {
        {"0", "0", "HCT_DOUBLE_DRAWER", "Test line [ODN_WIRE_DOUBLE_DRAWER]", false, false},
        {"1", "0", "HCT_DRAWER_SHOERACK", "Test line [ODN_WIRE_DRAWER_SHOERACK]", false, true},
        {"0", "5", "HCT_DRAWER_SHOERACK", "Test line [ODN_WIRE_DRAWER_SHOERACK]", true, false},
        {"5", "1", "HCT_DOUBLE_SHOERACK", "Test line [ODN_WIRE_DOUBLE_SHOERACK]", true, true},
    };
    for (const auto& c : cases) {
        std::string text = saved;
        text.replace(text.find("<top_type>0</top_type>"), 22, std::string("<top_type>") + c.top + "</top_type>");
        text.replace(text.find("<bottom_type>0</bottom_type>"), 28,
                     std::string("<bottom_type>") + c.bottom + "</bottom_type>");
        const std::unique_ptr<zel::object_space> back = read_text(text);
        auto* read = dynamic_cast<zel::wire_part_holder*>(back->find_object(holder->get_id()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->get_holder_kind(), c.kind) << c.top << c.bottom;
        EXPECT_EQ(read->get_display_name(), c.text);
        // The racks are drawn where a level is a shoe rack; a basket has a top loop of 14 primitives.
        read->set_need_prim_update();
        // Two baskets make 14 x 2 + 2 = 30 primitives. For racks the test just asks for another
        // count, so it does not depend on how many primitives a rack has.
        const std::size_t drawn = read->get_published_primitives().size();
        const std::unique_ptr<zel::wire_part_holder> copy(static_cast<zel::wire_part_holder*>(read->clone()));
        EXPECT_EQ(copy->get_holder_kind(), c.kind) << "copied with the holder";
        if (!c.lower_rack && !c.upper_rack) {
            EXPECT_EQ(drawn, 14u * 2 + 2);
        } else {
            EXPECT_NE(drawn, 14u * 2 + 2) << c.top << c.bottom;
        }
    }
    // A malformed type is told once and taken as a basket; a missing one too, silently.
    std::string text = saved;
    text.replace(text.find("<top_type>0</top_type>"), 22, "<top_type>x</top_type>");
    text.erase(text.find("<bottom_type>0</bottom_type>"), 28);
    // The capture must be in place before the text is read, since the message comes during
    // reading. A count of one covers both halves: the malformed top type is told, the missing
    // bottom one is not.
    const zeltest::log_capture log;
    const std::unique_ptr<zel::object_space> back = read_text(text);
    auto* read = dynamic_cast<zel::wire_part_holder*>(back->find_object(holder->get_id()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->get_holder_kind(), "HCT_DOUBLE_DRAWER");
    EXPECT_EQ(log.count(holder->get_id()), 1) << log.text();
}

TEST_F(UnderShelf, AWirePartHolderCarriesRealWireDrawersAndShoeRacksOnly)
{
    const struct
    {
        const char* what;
        std::function<object*()> make;
        bool taken;
    } cases[] = {
        {"a wire drawer", [this] { return new zel::wire_drawer(&texts); }, true},
        {"a shoe rack", [this] { return new zel::shoe_rack(&texts); }, true},
        {"a file drawer, another drawer", [this] { return new zel::file_drawer(&texts); }, false},
        {"an A4 file drawer", [this] { return new zel::a4_file_drawer(&texts); }, false},
        {"a shelf light", [this] { return new zel::shelf_light(&texts); }, false},
    };
    zel::wire_part_holder holder(&texts);
    // The holder is only asked here. The part stays with its unique_ptr and is freed at the end of
    // the pass.
    for (const auto& c : cases) {
        const std::unique_ptr<object> part(c.make());
        EXPECT_EQ(holder.accept_object(part.get()), c.taken) << c.what;
    }

    // A wire drawer in a placed holder comes back from the design file in it.
    resize_module(10000, 6000);
    shelf_at(4000);
    auto* placed = place_in(module, new zel::wire_part_holder(&texts), {0, 5000, 0});
    ASSERT_NE(placed, nullptr);
    auto* basket = new zel::wire_drawer(&texts);
    ASSERT_TRUE(placed->add_child_object(basket));
    // The reader needs a maker for this class id before the text is read back. The maker captures
    // the fixture, so it can be called only while the fixture lives.
    zel::get_object_factory()["qrv_wire_drawer"] = [this] { return new zel::wire_drawer(&texts); };
    filed.push_back("qrv_wire_drawer");
    const std::string saved = text_of(*space);
    const std::unique_ptr<zel::object_space> back = read_text(saved);
    auto* read = dynamic_cast<zel::wire_part_holder*>(back->find_object(placed->get_id()));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(children<zel::wire_drawer>(*read).size(), 1u);
    EXPECT_EQ(children<zel::wire_drawer>(*read).front()->get_id(), basket->get_id());
    EXPECT_EQ(children<zel::wire_drawer>(*read).front()->get_size(), basket->get_size());
}

TEST_F(UnderShelf, ColoursTextsGroupCodesAndChecks)
{
    // The defaults go in before the parts are asked. The pin and the rod share STD_ALU, and the
    // carousel takes its colour from the entry of the pants rack.
    zel::add_default_color("STD_ALU", colors["Z3"]);
    zel::add_default_color("qrv_pants_rack", colors["MOKKA"]);
    zel::add_default_color("qrv_wire_part_holder", colors["RAL9010"]);
    const struct
    {
        std::function<zel::interior_object*()> make;
        refcount_ptr<zel::object_color> colour;
        std::string text;
        std::string code;
    } cases[] = {
        {[this] { return new zel::turnable_pin(&texts); }, colors["Z3"], "[ACC_TURNABLE_PIN]", "I005"},
        {[this] { return new zel::pullout_rod(&texts); }, colors["Z3"], "[ODN_PULLOUT_ROD]", "I006"},
        {[this] { return new zel::pants_caroussel(&texts); }, colors["MOKKA"], "Test line [ODN_PANTS_CAROUSSEL]",
         ""},
        {[this] { return new zel::wire_part_holder(&texts); }, colors["RAL9010"],
         "Test line [ODN_WIRE_DOUBLE_DRAWER]", ""},
        {[this] { return new zel::shelf_pants_rack(&texts); }, {}, "[ODN_PANTS_RACK_CHROME]", "I005"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<zel::interior_object> part(c.make());
        part->set_interior_info(&line);
        if (c.colour) {
            // OAK is none of the expected colours, so a match shows that the part replaced the
            // offer. The pants rack has no colour in its case and skips this check.
            refcount_ptr<zel::object_color> offered = colors["OAK"];
            EXPECT_TRUE(part->adapt_color(offered)) << c.text;
            EXPECT_EQ(offered, c.colour) << c.text;
        }
        EXPECT_EQ(part->get_display_name(), c.text);
        EXPECT_EQ(part->get_qtx_group_code(), c.code) << c.text;
    }
    line.lists_article_codes = false;
    zel::shelf_pants_rack rack(&texts);
    rack.set_interior_info(&line);
    EXPECT_EQ(rack.get_qtx_group_code(), "") << "its line lists no article codes";
    // The pin keeps its code while the line's switch is still off, unlike the pants rack just
    // before.
    zel::turnable_pin pin(&texts);
    pin.set_interior_info(&line);
    EXPECT_EQ(pin.get_qtx_group_code(), "I005") << "always";

    // Each needs the room before it as deep as itself.
    line.lists_article_codes = true;
    resize_module(10000, 6000);
    shelf_at(12000);
    auto* hung = place_in(module, new zel::shelf_pants_rack(&texts), {5000, 11000, 0});
    ASSERT_NE(hung, nullptr);
    space->calc_env_dependencies();
    EXPECT_EQ(hung->get_error_state(), 0);
    auto* box = new interior_test_support::part;
    // The module's front is at z 6000 and the rack is 4700 deep, so it needs the room up to 10700.
    // The box at 10000 stands in that room, and it lies within the rack's x range of 1750 to 8250
    // and its y range of 5850 to 12000.
    box->set_position({5000, 8000, 6000 + 4000});
    box->set_size({500, 500, 500});
    space->add_object(box);
    space->calc_env_dependencies();
    EXPECT_EQ(hung->get_error_state(), 1);
    EXPECT_EQ(hung->get_error_msg_id(), "ERR_OBJECT_BLOCKED");
    EXPECT_EQ(space->find_object(hung->get_id()), hung) << "it stays";
}

} // namespace catalogue_fittings_under_shelf_test
