// The top plates of a row of commodes: which commodes are neighbours, when a
// Pellam plate may grow over the next commode, widening and splitting with
// the glass plates on them, and a commode moved out of a widened row.
#include "commode_line_support.h"

#include <gtest/gtest.h>

namespace catalogue_lines_commode_top_plates_test {

using namespace commode_line_support;
using zel::pellam_commode_interior;
using zel::pellam_commode_top_plate;

// Fixture that puts Pellam commodes on one back line and reaches their top plates. Lengths are in
// tenths of a millimetre, so a plate thickness of 220 is 22 mm. Neighbour and widening calls take
// a side: 1 for the right, 0 for the left.
class CommodeTopPlates : public commode_test
{
public:
    // At the default width two commodes give a plate of 20000, within the 27900 limit, and three
    // give 30000, beyond it. The tests check the result for null where a failed placing would
    // otherwise crash them.
    pellam_commode_interior* commode_at(int x, int width = 10000, int height = 7000, int depth = 5000)
    {
        return placed<pellam_commode_interior>({x, 0, 0}, {width, height, depth});
    }
    static pellam_commode_top_plate* plate(const pellam_commode_interior* c) { return c->get_first_top_plate(); }
    // Asks the glass for its position first and its size second, each with the plate as reference,
    // and applies both answers. The plate holds the glass, so the returned pointer dangles once
    // another plate grows over this one.
    static zel::pellam_commode_glass_plate* glass_on(pellam_commode_top_plate* p)
    {
        auto* glass = new zel::pellam_commode_glass_plate(nullptr);
        p->add_object(glass);
        vector3<int> at;
        glass->adapt_placing_position(glass, at, p);
        glass->set_position(at);
        vector3<int> size = glass->get_size();
        glass->adapt_placing_size(glass, size, p);
        glass->set_size(size);
        return glass;
    }
};

TEST_F(CommodeTopPlates, NeighboursStandSideBySideFacingOneWayWithOneBackLine)
{
    auto* a = commode_at(0, 6000);
    auto* b = commode_at(6000, 6000, 9000);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->find_neighbour_commode(1), b) << "heights are not compared";
    EXPECT_EQ(b->find_neighbour_commode(0), a);
    EXPECT_EQ(a->find_neighbour_commode(0), nullptr);
    // One unit of depth is enough to part them: the back lines must be equal, with no tolerance.
    b->set_position({6000, 0, 1});
    EXPECT_EQ(a->find_neighbour_commode(1), nullptr) << "a back line differing by 1";
    b->set_position({6000, 0, 0});
    b->set_rotation(180);
    EXPECT_EQ(a->find_neighbour_commode(1), nullptr) << "facing the other way";
    // The turned commode b still stands at x 6000, so neither it nor the Dalent commode may be
    // returned here.
    auto* dalent = placed<zel::dalent_commode_interior>({6000, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(dalent, nullptr);
    EXPECT_EQ(a->find_neighbour_commode(1), nullptr) << "a commode of the other line";
}

TEST_F(CommodeTopPlates, APlateGrowsOverTheNextCommodeOfTheSameDepthHeightAndTopWhileAtMost27900Long)
{
    // The first row matches the left commode in everything; each further row changes a single
    // value, so a refusal points to that value.
    const struct
    {
        const char* what;
        int width, height, depth, top;
        bool widens;
    } cases[] = {
        {"10000 and 10000", 10000, 7000, 5000, 220, true},
        {"another depth", 10000, 7000, 6000, 220, false},
        {"another height", 10000, 7960, 5000, 220, false},
        {"another top plate", 10000, 7000, 5000, 380, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* left = commode_at(0);
        auto* right = commode_at(10000, c.width, c.height, c.depth);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        right->set_top_thickness(c.top);
        EXPECT_EQ(plate(left)->can_widen(1), c.widens);
        EXPECT_EQ(plate(right)->can_widen(0), c.widens);
        EXPECT_FALSE(plate(left)->can_widen(0)) << "nothing on the left";
        // Removing hands the commode back to the caller, who deletes it. Both must go, or the next
        // row would find old commodes at x 0 and 10000.
        delete space->remove_object(left);
        delete space->remove_object(right);
    }
    // A third commode: 20000 and 10000 make more than 27900.
    auto* a = commode_at(0);
    auto* b = commode_at(10000);
    auto* c = commode_at(20000);
    plate(a)->widen(1);
    EXPECT_FALSE(plate(a)->can_widen(1));
    // The direct neighbour b still has its own hidden plate of 10000, which would give an allowed
    // 20000. The answer must be no all the same, because a's plate of 20000 already lies over b.
    EXPECT_FALSE(plate(c)->can_widen(0));
    EXPECT_FALSE(plate(b)->can_widen(1)) << "a hidden plate";
    // The Dalent plate never widens.
    auto* d1 = placed<zel::dalent_commode_interior>({0, 0, 20000}, {6000, 7000, 5000});
    // At z 20000 the pair is clear of the Pellam row. Being neighbours with 12000 in all, they
    // show that the refusal comes from the kind of plate and not from place or length.
    auto* d2 = placed<zel::dalent_commode_interior>({6000, 0, 20000}, {6000, 7000, 5000});
    ASSERT_EQ(d1->find_neighbour_commode(1), d2);
    EXPECT_FALSE(d1->get_first_top_plate()->can_widen(1));
    EXPECT_FALSE(d1->get_first_top_plate()->is_widened());
}

TEST_F(CommodeTopPlates, WideningLeavesOneListedPlateOverBothAndSplittingGivesEachItsOwn)
{
    auto* a = commode_at(0, 9000);
    // Unequal widths show which commode a plate was fitted to: 9000 is a, 8000 is b, 17000 both.
    auto* b = commode_at(9000, 8000);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->get_width(), 9000);
    ASSERT_EQ(b->get_width(), 8000);
    zel::pellam_commode_glass_plate* on_a = glass_on(plate(a));
    zel::pellam_commode_glass_plate* on_b = glass_on(plate(b));
    ASSERT_EQ(on_b->get_width(), 8000);
    // The id is copied now because widening deletes this glass; afterwards on_b must not be
    // touched, only looked up by id.
    const std::string on_b_id = on_b->get_id();
    // Only a's glass and plate are coloured, so mirror and oak found on b after the split can only
    // have come from a.
    on_a->set_color(mirror);
    plate(a)->set_color(oak);

    plate(a)->widen(1);
    EXPECT_EQ(plate(a)->get_width(), 17000);
    EXPECT_TRUE(plate(a)->is_listed());
    EXPECT_FALSE(plate(b)->is_listed());
    EXPECT_EQ(plate(b)->get_width(), 8000) << "the hidden plate keeps its commode's width";
    EXPECT_TRUE(plate(a)->is_widened());
    EXPECT_FALSE(plate(b)->is_widened());
    EXPECT_EQ(plate(a)->get_covered_interiors(), (std::vector<pellam_commode_interior*>{a, b}));
    EXPECT_EQ(plate(b)->get_covered_interiors(), (std::vector<pellam_commode_interior*>{b}));
    EXPECT_EQ(on_a->get_width(), 17000) << "the glass follows the wide plate";
    EXPECT_EQ(space->find_object(on_b_id), nullptr) << "the glass on the covered plate goes";
    EXPECT_EQ(b->get_listed_top_plate(), nullptr);
    EXPECT_EQ(b->get_catalog_size().z, 5000);
    // The environment pass keeps the wide plate wide.
    a->calc_env_dependencies();
    EXPECT_EQ(plate(a)->get_width(), 17000);

    plate(a)->split();
    EXPECT_EQ(plate(a)->get_width(), 9000);
    EXPECT_EQ(plate(b)->get_width(), 8000);
    EXPECT_TRUE(plate(b)->is_listed());
    EXPECT_EQ(plate(b)->get_color(), oak) << "the colour of the plate split";
    const std::vector<zel::pellam_commode_glass_plate*> glass_b = zel::collect_pellam_commode_glass_plates(plate(b));
    ASSERT_EQ(glass_b.size(), 1u) << "the glass is copied onto the other plate";
    EXPECT_EQ(glass_b.front()->get_width(), 8000) << "fitted to its own plate";
    // The position is relative to b's plate: x is 0 although b stands at 9000, and y 220 is the
    // plate's thickness.
    EXPECT_EQ(glass_b.front()->get_position(), vector3<int>(0, 220, 0));
    EXPECT_EQ(glass_b.front()->get_color(), mirror);
    // The original glass survives the split and shrinks from 17000; only b receives a new one.
    EXPECT_EQ(on_a->get_width(), 9000);
}

// Parts held by parts of their own kind (a damaged design) go once with
// them (a sanitizer build reports a second look at a freed part): the plates
// when a commode takes its top away, the glass on a plate another one grows
// over, the hidden shelves when the top is there again.
TEST_F(CommodeTopPlates, NestedPlatesGlassAndHiddenShelvesGoOnceWithWhatHoldsThem)
{
    auto* a = commode_at(0, 9000);
    auto* b = commode_at(9000, 8000);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    zel::pellam_commode_glass_plate* on_b = glass_on(plate(b));
    // Deleting the outer glass also frees this inner one, so a removal that gathers both first and
    // then deletes each would reach a freed object.
    ASSERT_TRUE(on_b->add_child_object(new zel::pellam_commode_glass_plate(nullptr)));
    plate(a)->widen(1);
    EXPECT_TRUE(zel::collect_pellam_commode_glass_plates(plate(b)).empty());
    EXPECT_TRUE(zel::find_descendants<zel::pellam_commode_glass_plate>(plate(b)).empty());
    plate(a)->split();

    ASSERT_TRUE(plate(a)->add_child_object(new pellam_commode_top_plate(nullptr)));
    // Thickness 0 removes the plate together with the one nested in it. Until a thickness is set
    // again, a has no top plate to fetch.
    a->set_top_thickness(0);
    EXPECT_TRUE(zel::find_descendants<pellam_commode_top_plate>(a).empty());

    a->update_hidden_shelves();
    std::vector<zel::shelf*> hidden;
    for (zel::shelf* s : zel::find_descendants<zel::shelf>(a)) {
        if (!s->is_listed()) {
            hidden.push_back(s);
        }
    }
    ASSERT_EQ(hidden.size(), 1u) << "a commode without top plate has its hidden shelf";
    auto* inner = new zel::shelf(nullptr);
    // Unlisted like its holder, the inner shelf matches the same search, which makes both of them
    // candidates for removal.
    inner->set_listed(false);
    ASSERT_TRUE(hidden.front()->add_child_object(inner));
    a->set_top_thickness(220);
    a->update_hidden_shelves();
    // Passes with no shelves at all as well; what counts is that no unlisted one remains at any
    // depth.
    for (zel::shelf* s : zel::find_descendants<zel::shelf>(a)) {
        EXPECT_TRUE(s->is_listed()) << "no hidden shelf under a top plate";
    }
}

TEST_F(CommodeTopPlates, WideningToTheLeftKeepsTheLeftPlate)
{
    auto* a = commode_at(0, 9000);
    auto* b = commode_at(9000, 8000);
    ASSERT_TRUE(plate(b)->can_widen(0));
    // The call goes to b's plate, yet a's is the one that stays listed, so a caller must not
    // assume that the plate it widened is the visible one.
    plate(b)->widen(0);
    EXPECT_TRUE(plate(a)->is_listed());
    EXPECT_FALSE(plate(b)->is_listed());
    EXPECT_EQ(plate(a)->get_width(), 17000);
}

TEST_F(CommodeTopPlates, ACommodeMovedOutOfAWidenedRowLeavesNoPlateOverItsFormerPlace)
{
    auto* a = commode_at(0, 9000);
    auto* b = commode_at(9000, 8000);
    plate(a)->widen(1);
    ASSERT_EQ(plate(a)->get_width(), 17000);
    // Nobody calls split here: the move itself has to undo the widening and list b's plate again.
    b->set_position({9000, 0, 8000});
    EXPECT_EQ(plate(a)->get_width(), 9000);
    EXPECT_TRUE(plate(b)->is_listed());
    EXPECT_EQ(plate(b)->get_width(), 8000);
    // Moved back, the two stay apart until widened again.
    b->set_position({9000, 0, 0});
    EXPECT_FALSE(plate(a)->is_widened());
    EXPECT_TRUE(plate(a)->can_widen(1));
}

TEST_F(CommodeTopPlates, TheRowFollowingItsPlateauKeepsItsWidenedPlate)
{
    auto* w = add(new zel::wall_plateau(nullptr));
    w->set_position({0, 0, 0});
    w->set_width(20000);
    pellam_commode_interior* row[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        row[i] = add(new pellam_commode_interior(nullptr));
        row[i]->set_plateau_id(w->get_id());
        row[i]->set_base_type(3);
        ASSERT_TRUE(row[i]->place({i * 6000, 0, 0}, {6000, 7000, 5000}));
    }
    ASSERT_EQ(row[0]->find_neighbour_commode(1), row[1]);
    plate(row[0])->widen(1);
    // Shifted one after the other, the commodes would be out of line for a moment, a ending at
    // 7000 with b still at 6000. Unlike the single move in the test before, this must not split
    // the plate.
    w->set_position({1000, 0, 0});
    EXPECT_EQ(row[1]->get_position().x, 7000);
    EXPECT_TRUE(plate(row[0])->is_widened());
    EXPECT_EQ(plate(row[0])->get_width(), 12000);
}

TEST_F(CommodeTopPlates, ReadFromADesignAWidenedPlateStaysWidened)
{
    auto* a = commode_at(0, 9000);
    auto* b = commode_at(9000, 8000);
    plate(a)->widen(1);
    std::unique_ptr<zel::object_space> again = read_text(text_of(*space));
    auto* read_a = dynamic_cast<pellam_commode_interior*>(again->find_object(a->get_id()));
    auto* read_b = dynamic_cast<pellam_commode_interior*>(again->find_object(b->get_id()));
    ASSERT_NE(read_a, nullptr);
    ASSERT_NE(read_b, nullptr);
    // The pass runs on the design just read, so the widening must be known from the stored data;
    // otherwise the plate would be cut to 9000 here.
    again->calc_env_dependencies();
    EXPECT_EQ(plate(read_a)->get_width(), 17000);
    EXPECT_FALSE(plate(read_b)->is_listed());
    EXPECT_TRUE(plate(read_a)->is_widened());
}

} // namespace catalogue_lines_commode_top_plates_test
