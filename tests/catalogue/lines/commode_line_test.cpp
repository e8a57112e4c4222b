// The Dalent and Pellam commodes: the module widths from the original width,
// the height in H units and its warning, the saved keys with their
// defaults, the texts and codes, the top plate and its glass plate, the
// module's carcass, its hidden shelf, depth limits, supports, clearing and
// drawer fronts, and the sides.
#include "commode_line_support.h"

#include "catalogue/part_base/interior_util.h"

#include "catalogue/turning_doors/dalent_door.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <sstream>

namespace catalogue_lines_commode_line_test {

using namespace commode_line_support;
using zel::dalent_commode_interior;
using zel::object;
using zel::pellam_commode_interior;

// A commode whose size a test sets as a layout would, without the size rules.
template <class C> class laid_commode : public C
{
public:
    // Built without an application or a parent. The line's defaults (plinth, base type, top
    // thickness, colour) are there from the constructor, so the tests can read them off such a
    // commode.
    laid_commode() : C(nullptr) {}
    zel::object* do_clone() const override { return new laid_commode(*this); }
    // Goes through set_size_as_laid instead of place(), so no neighbour or size rule can change
    // the numbers. A test gets exactly the height it asks for, such as 190 + 959.
    void lay(const vector3<int>& size) { this->set_size_as_laid(size); }
};

// Works on the fixture's design: SetUp has filed the colour groups, the default colours and the
// class factory, which the commodes and the reading of saved designs depend on. The helpers here
// turn an object into XML text and back, and tell which primitives it publishes.
class CommodeLine : public commode_test
{
public:
    // The object's XML element as text, and an object of the class read from such a text.
    static std::string xml_of(const object& o)
    {
        xml::tag element;
        o.write_to_xml(element);
        std::ostringstream out;
        element.write_to_stream(out);
        return out.str();
    }
    // Not static, unlike its neighbours, because reading needs the fixture's app and collection.
    // The object belongs to the caller and stands in no design, so only what the text itself holds
    // can come back.
    template <class C> std::unique_ptr<C> read_as(const std::string& text)
    {
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto c = std::make_unique<C>(nullptr);
        c->read_from_xml(element, app, collection);
        return c;
    }
    static std::string without_tag(const std::string& text, const std::string& key)
    {
        // The pattern matches an element holding plain text only; one with child elements would
        // stay untouched. The key goes into the pattern as it is, so it must hold no pattern
        // characters.
        return zel_test::replace_matches(text, "<" + key + ">[^<]*</" + key + ">", "");
    }
    // The primitives an object publishes for a view mask.
    static std::vector<primitives::basic_object*> shown(object& o, unsigned mask = 0xFFFF)
    {
        // Marks the primitives as stale before asking for them, so the list reflects what the test
        // has just changed (colour, base type, listed or not) and not an earlier state.
        o.set_need_prim_update();
        return o.get_primitives(mask);
    }
    static bool shows(object& o, const primitives::basic_object* p, unsigned mask = 0xFFFF)
    {
        const std::vector<primitives::basic_object*> all = shown(o, mask);
        // Compares addresses, not contents: the caller must pass the very box the object holds, as
        // the getters returning references give it, never a copy.
        return std::find(all.begin(), all.end(), p) != all.end();
    }
};

// ---- Module widths ----

TEST_F(CommodeLine, ModulesTakeTheInnerWidthOfTheOriginalWidthInWholeMillimetres)
{
    // The inner width is the width less two sides: 6000 - 2 x 180 = 5640 for Dalent, 6000 - 2 x
    // 220 = 5560 for Pellam. Ten units make a millimetre, so 5999 gives 5639 and is cut down to
    // 5630. Under Torva control the odd 5639 stays.
    const struct
    {
        const char* line;
        int width;
        bool torva;
        int module_width;
    } cases[] = {
        {"dalent", 6000, false, 5640}, {"dalent", 5999, false, 5630}, {"dalent", 5999, true, 5639},
        {"pellam", 6000, false, 5560}, {"pellam", 5999, false, 5550}, {"pellam", 5999, true, 5559},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + std::to_string(c.width) + (c.torva ? " Torva" : ""));
        // Both lines meet in this base class, which is enough for the count, the sides and the
        // width. The layout call below needs the concrete line again, hence the casts.
        zel::walled_interior* commode = nullptr;
        if (std::string(c.line) == "dalent") {
            commode = placed<dalent_commode_interior>({0, 0, 0}, {c.width, 7000, 5000});
        } else {
            commode = placed<pellam_commode_interior>({0, 0, 0}, {c.width, 7000, 5000});
        }
        ASSERT_NE(commode, nullptr);
        ASSERT_EQ(commode->get_module_count(), 1);
        if (c.torva) {
            // The Torva system sets the flag and the width, then lays the widths.
            commode->set_flag(zel::FLAG_TORVA_CONTROLLED);
            // Placing has already laid the rounded width, as the flag was not yet set. Only the
            // layout after flag and width gives the exact one, so these three steps must keep
            // their order.
            commode->set_width(c.width);
            if (auto* d = dynamic_cast<dalent_commode_interior*>(commode)) {
                d->layout_module_widths();
            } else {
                dynamic_cast<pellam_commode_interior*>(commode)->layout_module_widths();
            }
        }
        EXPECT_EQ(commode->get_module(0)->get_width(), c.module_width);
        EXPECT_EQ(commode->get_sides().size(), 2u);
        // Taken out of the design and deleted, since the next case places its commode at the same
        // origin and would otherwise meet this one.
        delete space->remove_object(commode);
    }
}

TEST_F(CommodeLine, APlacedCommodeStandsOnItsPlinthWithItsSidesAndModuleDepth)
{
    // Placed at x = 1000 so that positions within the commode differ from those in the design: the
    // module is expected at x = 220, not at 1220.
    auto* pellam = placed<pellam_commode_interior>({1000, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(pellam, nullptr);
    auto* m = module_of(*pellam);
    ASSERT_NE(m, nullptr);
    // On legs (base type 1): 190 plinth; the module and sides 100 less deep (the fronts' allowance).
    EXPECT_EQ(pellam->get_base_type(), 1);
    EXPECT_EQ(m->get_position().y, 190);
    EXPECT_EQ(m->get_position().x, 220);
    // 5000 less the 100 for the fronts. The sides get the same depth, so module and sides end
    // flush.
    EXPECT_EQ(m->get_depth(), 4900);
    for (const zel::module_side* side : pellam->get_sides()) {
        EXPECT_EQ(side->get_width(), 220);
        EXPECT_EQ(side->get_depth(), 4900);
        EXPECT_NE(dynamic_cast<const zel::pellam_commode_side*>(side), nullptr);
    }
    EXPECT_EQ(pellam->get_width(), 6000);
    EXPECT_EQ(pellam->get_original_width(), 6000);

    // Starts at 9000, clear of the Pellam commode, which ends at 7000; the two must not become
    // neighbours here. Its module begins behind a side of 180 instead of 220.
    auto* dalent = placed<dalent_commode_interior>({9000, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(dalent, nullptr);
    EXPECT_EQ(dalent->get_base_type(), 0);
    EXPECT_EQ(module_of(*dalent)->get_position().x, 180);
}

// ---- Heights and texts ----

TEST_F(CommodeLine, TheHeightCountsHalfUnitsOf960AboveThePlinthAndWarnsFrom4H)
{
    // The units count in halves and are cut down, never rounded: 7679 / 960 is 7.99, so 7 halves
    // and "3.5", while 7680 gives 8 halves, "4" and the warning. Below the first half, at 959,
    // there is no text at all.
    const struct
    {
        int above_plinth;
        const char* text;
        bool warned;
    } cases[] = {
        {959, "", false}, {960, ".5", false}, {1920, "1", false}, {7679, "3.5", false}, {7680, "4", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.above_plinth);
        laid_commode<pellam_commode_interior> pellam;
        // The heights below are built on this 190, so a changed plinth stops the case here instead
        // of failing every text after it.
        ASSERT_EQ(pellam.get_plinth_height(), 190);
        pellam.lay({6000, 190 + c.above_plinth, 5000});
        EXPECT_EQ(pellam.get_height_text(), c.text);
        // An empty text drops the whole suffix, label included: at 959 the name ends after the
        // line and kind, with no "GT_HEIGHT" left hanging.
        const std::string suffix = *c.text ? std::string(" - GT_HEIGHT: ") + c.text : std::string();
        EXPECT_EQ(pellam.get_display_name(), "Pellam ODN_COMMODE_CLOSED" + suffix);
        EXPECT_EQ(pellam.get_extra_text(), c.warned ? "WARNING_PELLAM_COMMODE_4H_WALL_CONSTRUCTION" : "");

        laid_commode<dalent_commode_interior> dalent;
        // Asked from the commode and not written as a number, so that the height above the plinth
        // is the same for both lines whatever the Dalent plinth is.
        const int plinth = dalent.get_plinth_height();
        dalent.lay({6000, plinth + c.above_plinth, 5000});
        EXPECT_EQ(dalent.get_display_name(), "Dalent ODN_COMMODE" + suffix);
        // Both lines warn from the same height and with the same text key.
        EXPECT_EQ(dalent.get_extra_text(), c.warned ? "WARNING_PELLAM_COMMODE_4H_WALL_CONSTRUCTION" : "");
    }
    laid_commode<pellam_commode_interior> open;
    // The thickness alone decides between the closed and the open name; with 0 the Pellam commode
    // calls itself open. The height still counts from the plinth: 7680 / 1920 = 4.
    open.set_top_thickness(0);
    open.lay({6000, 190 + 7680, 5000});
    EXPECT_EQ(open.get_display_name(), "Pellam ODN_COMMODE_OPEN - GT_HEIGHT: 4");
    EXPECT_DOUBLE_EQ(open.get_height_units(), 4.0);
}

TEST_F(CommodeLine, EachLineHasItsOwnCodesAndIsOrderedAsOneArticle)
{
    const pellam_commode_interior pellam(nullptr);
    const dalent_commode_interior dalent(nullptr);
    EXPECT_EQ(pellam.class_id(), "qrv_pellam_commode_interior");
    EXPECT_EQ(dalent.class_id(), "qrv_dalent_commode_interior");
    // Finding the name at position 0 tests a prefix: the id may carry something after it, so the
    // whole id is not compared.
    EXPECT_EQ(pellam.get_id().rfind("pellam_commode_interior", 0), 0u) << pellam.get_id();
    EXPECT_EQ(dalent.get_id().rfind("dalent_commode_interior", 0), 0u) << dalent.get_id();
    EXPECT_EQ(pellam.get_qtx_group_code(), "S010");
    EXPECT_EQ(dalent.get_qtx_group_code(), "S160");
    EXPECT_TRUE(pellam.is_single_article());
    EXPECT_TRUE(dalent.is_single_article());
    EXPECT_EQ(pellam.get_top_thickness(), 220);
    EXPECT_EQ(dalent.get_top_thickness(), 180);
    EXPECT_EQ(pellam.get_base_type(), 1);
    EXPECT_EQ(dalent.get_base_type(), 0);
    EXPECT_EQ(pellam.get_color(), white) << "the line's default colour";
    // The two lines are told apart by type.
    const object* as_object = &pellam;
    // The cast goes through the common base because the question is what the object is at run
    // time. A Pellam commode must not pass for a Dalent one, or code choosing by type would take
    // the wrong line.
    EXPECT_EQ(dynamic_cast<const dalent_commode_interior*>(as_object), nullptr);
    // The ids are written out as text, not taken from the constants, so a constant changed by
    // mistake makes this test fail instead of changing along with it.
    EXPECT_EQ(zel::pellam_commode_module(nullptr).class_id(), "qrv_pellam_commode_module");
    EXPECT_EQ(zel::dalent_commode_module(nullptr).class_id(), "qrv_dalent_commode_module");
    EXPECT_EQ(zel::pellam_commode_side(nullptr).class_id(), "qrv_pellam_commode_side");
    EXPECT_EQ(zel::dalent_commode_side(nullptr).class_id(), "qrv_dalent_commode_side");
    EXPECT_EQ(zel::pellam_commode_top_plate(nullptr).class_id(), "qrv_pellam_commode_top_plate");
    EXPECT_EQ(zel::dalent_commode_top_plate(nullptr).class_id(), "qrv_dalent_commode_top_plate");
    EXPECT_EQ(zel::pellam_commode_glass_plate(nullptr).class_id(), "qrv_pellam_commode_glass_plate");
    EXPECT_EQ(zel::dalent_commode_glass_plate(nullptr).class_id(), "qrv_dalent_commode_glass_plate");
}

TEST_F(CommodeLine, WidthAndHeightTypesAndTheCatalogueSize)
{
    auto* pellam = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(pellam, nullptr);
    // Below the widest (10000) less 60 the width itself.
    EXPECT_EQ(pellam->get_width_type(), 6000);
    // As if on the line's plinth: 7000 - 190 + 190.
    EXPECT_EQ(pellam->get_height_type(), 7000);
    // The catalogue height includes the top plate: 7000 + 220 = 7220. With the thickness set to 0
    // it falls back to 7000.
    EXPECT_EQ(pellam->get_catalog_size(), vector3<int>(6000, 7220, 5000));
    pellam->set_top_thickness(0);
    EXPECT_EQ(pellam->get_catalog_size(), vector3<int>(6000, 7000, 5000)) << "without top plate";
    // On base type 3 the commode's own plinth counts as 0, but the line's 190 is still added: 7000
    // - 0 + 190 = 7190. On its legs the two cancel out and leave 7000.
    pellam->set_base_type(3);
    EXPECT_EQ(pellam->get_height_type(), 7190) << "on a plateau no plinth";
    auto* wide = placed<pellam_commode_interior>({10000, 0, 0}, {10000, 7000, 5000});
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->get_width(), 10000);
    // At the widest size the type is no longer the width itself: 10000 - 60 = 9940, though the
    // commode keeps its full 10000.
    EXPECT_EQ(wide->get_width_type(), 9940);
}

TEST_F(CommodeLine, PartsAreNamedByTheLineAndTheirKind)
{
    auto* pellam = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(pellam, nullptr);
    EXPECT_EQ(pellam->get_sides().front()->get_display_name(), "Pellam ODN_MODULE_SIDE");
    ASSERT_NE(pellam->get_first_top_plate(), nullptr);
    EXPECT_EQ(pellam->get_first_top_plate()->get_display_name(), "Pellam ODN_TOP_PLATE");
    // Not placed in any commode, so there is no line to name it. The side below is as loose as
    // this plate and still knows its line, since its class gives it.
    zel::pellam_commode_glass_plate glass(nullptr);
    EXPECT_EQ(glass.get_display_name(), " ODN_GLASS_TOP_PANEL") << "without a line, the blank and the key";
    zel::dalent_commode_side side(nullptr);
    EXPECT_EQ(side.get_display_name(), "Dalent ODN_MODULE_SIDE");
    EXPECT_EQ(side.get_drag_handler({0, 0, 1}), nullptr) << "a commode side is not dragged";
}

// ---- The saved form ----

TEST_F(CommodeLine, TheNineKeysAreSavedAfterTheWalledInteriorsInTheirOrder)
{
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(c, nullptr);
    // Each key gets a value of its own that is no default (base type 3, not 1; thickness 380, not
    // 220), so a key that is lost or mixed up with another shows on reading. The -40 checks that a
    // negative distance survives.
    c->set_plateau_id("P1");
    c->set_module_id("M1");
    c->set_module_dist_left(300);
    c->set_module_dist_right(-40);
    c->set_left_bound_prof_id("L1");
    c->set_right_bound_prof_id("R1");
    c->set_base_type(3);
    c->set_top_thickness(380);
    const std::string text = xml_of(*c);
    // The search starts at a key of the walled interior, which must come first. Keys found only
    // before this point would not count.
    std::size_t at = text.find("<plinth_at_front>");
    ASSERT_NE(at, std::string::npos) << text;
    for (const char* key : {"original_width", "base_type", "plateau_id", "top_thickness", "module_id",
                            "module_dist_left", "module_dist_right", "left_bound_prof_id", "right_bound_prof_id"}) {
        // Each search begins where the last key was found, which is what proves the order. Once a
        // key is missing, the position is npos and all later ones fail too, so the first failure
        // reported is the one to look at.
        const std::size_t next = text.find(std::string("<") + key + ">", at);
        EXPECT_NE(next, std::string::npos) << key << " after the one before";
        at = next;
    }
    const auto back = read_as<pellam_commode_interior>(text);
    EXPECT_EQ(back->get_original_width(), 6000);
    EXPECT_EQ(back->get_base_type(), 3);
    EXPECT_EQ(back->get_plateau_id(), "P1");
    EXPECT_EQ(back->get_top_thickness(), 380);
    EXPECT_EQ(back->get_module_id(), "M1");
    EXPECT_EQ(back->get_module_dist_left(), 300);
    EXPECT_EQ(back->get_module_dist_right(), -40);
    EXPECT_EQ(back->get_left_bound_prof_id(), "L1");
    EXPECT_EQ(back->get_right_bound_prof_id(), "R1");
    EXPECT_TRUE(back->precise_placing()) << "a read commode keeps its stored place";
}

TEST_F(CommodeLine, MissingKeysTakeTheLinesDefaultsAndTheWidthTheOriginalWidth)
{
    for (const bool pellam_line : {true, false}) {
        SCOPED_TRACE(pellam_line ? "pellam" : "dalent");
        std::string text;
        if (pellam_line) {
            laid_commode<pellam_commode_interior> c;
            c.lay({5500, 7000, 5000});
            // 3 and 380 are defaults of neither line. If the keys were not really stripped from
            // the text, these values would come back and the checks below would fail.
            c.set_base_type(3);
            c.set_top_thickness(380);
            text = xml_of(c);
        } else {
            laid_commode<dalent_commode_interior> c;
            c.lay({5500, 7000, 5000});
            c.set_base_type(3);
            c.set_top_thickness(380);
            text = xml_of(c);
        }
        for (const char* key : {"original_width", "base_type", "top_thickness"}) {
            // Only these three elements go; the size stays in the text, and from its width of 5500
            // the missing original width must be taken.
            text = without_tag(text, key);
        }
        if (pellam_line) {
            const auto back = read_as<pellam_commode_interior>(text);
            EXPECT_EQ(back->get_original_width(), 5500);
            EXPECT_EQ(back->get_base_type(), 1);
            EXPECT_EQ(back->get_top_thickness(), 220);
        } else {
            const auto back = read_as<dalent_commode_interior>(text);
            EXPECT_EQ(back->get_original_width(), 5500);
            EXPECT_EQ(back->get_base_type(), 0);
            EXPECT_EQ(back->get_top_thickness(), 180);
        }
    }
}

TEST_F(CommodeLine, AValueOutOfRangeIsLoggedWithItsKeyAndTheDefaultTaken)
{
    laid_commode<pellam_commode_interior> c;
    c.lay({5500, 7000, 5000});
    std::string text = xml_of(c);
    // 7 is beyond the base types used here (0 to 3), and -5 is a negative thickness. Both are put
    // into a text that is otherwise well formed, so only the range check can turn them down.
    text = zel_test::replace_matches(text, "<base_type>[^<]*</base_type>", "<base_type>7</base_type>");
    text = zel_test::replace_matches(text, "<top_thickness>[^<]*</top_thickness>",
                                     "<top_thickness>-5</top_thickness>");
    // Must exist before the reading, as it is during the reading that the messages come. The
    // commode is still read; only the two values fall back.
    zeltest::log_capture log;
    const auto back = read_as<pellam_commode_interior>(text);
    EXPECT_EQ(back->get_base_type(), 1);
    EXPECT_EQ(back->get_top_thickness(), 220);
    EXPECT_TRUE(log.contains("base_type")) << log.text();
    EXPECT_TRUE(log.contains("top_thickness")) << log.text();
}

// ---- The top plate ----

TEST_F(CommodeLine, TheTopPlateCoversTheCommodeAndGoesWithAThicknessOf0)
{
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(c, nullptr);
    auto* plate = c->get_first_top_plate();
    ASSERT_NE(plate, nullptr);
    // The plate has the commode's full depth of 5000, not the module's 4900, and so reaches out
    // over the fronts. It lies on top of the body, at y = 7000.
    EXPECT_EQ(plate->get_size(), vector3<int>(6000, 220, 5000));
    EXPECT_EQ(plate->get_position(), vector3<int>(0, 7000, 0));
    EXPECT_TRUE(plate->is_listed());
    EXPECT_EQ(plate->get_color(), c->get_color());
    c->set_top_thickness(380);
    // The same object must stay when only the thickness changes, so that a pointer to it, or a
    // glass plate lying on it, outlives the change.
    ASSERT_EQ(c->get_first_top_plate(), plate) << "the plate is resized, not replaced";
    EXPECT_EQ(plate->get_height(), 380);
    // From here on the old pointer is dead. The plate must be asked for again, and a later
    // thickness above 0 makes a new one.
    c->set_top_thickness(0);
    EXPECT_EQ(c->get_first_top_plate(), nullptr) << "deleted at once";
    EXPECT_EQ(zel::find_pellam_commode_top_plates(c).size(), 0u);
    c->set_top_thickness(120);
    ASSERT_NE(c->get_first_top_plate(), nullptr);
    EXPECT_EQ(c->get_first_top_plate()->get_height(), 120);
}

TEST_F(CommodeLine, AHiddenPlateShowsNothingAndTakesAnyPlaceAndSize)
{
    zel::pellam_commode_top_plate plate(nullptr);
    EXPECT_EQ(plate.get_size(), vector3<int>(5000, 250, 3800));
    plate.set_size({12000, 220, 4740});
    EXPECT_EQ(plate.get_size(), vector3<int>(12000, 220, 4740));
    // Shown first while it is listed, so that the empty list after set_listed(false) is known to
    // come from the hiding.
    EXPECT_TRUE(shows(plate, &plate.get_plate_box()));
    plate.set_listed(false);
    EXPECT_TRUE(shown(plate).empty());
    // Widening needs a commode: a loose plate can neither be widened nor count as widened, and
    // must cope with having none.
    EXPECT_FALSE(plate.can_widen(0));
    EXPECT_FALSE(plate.is_widened()) << "no commode under it";
}

TEST_F(CommodeLine, GlassPlatesLieOnTheirLinesTopPlateAndFollowItsSize)
{
    {
        zel::dalent_commode_top_plate plate(nullptr);
        plate.set_size({12000, 180, 4740});
        // Created on the heap because it is handed to the plate by add_object further down. Until
        // then the placing calls only work out place and size and write them into p and s.
        auto* glass = new zel::dalent_commode_glass_plate(nullptr);
        vector3<int> p;
        vector3<int> s;
        ASSERT_TRUE(glass->adapt_placing_position(glass, p, &plate));
        ASSERT_TRUE(glass->adapt_placing_size(glass, s, &plate));
        // The Dalent glass lies 10 in from every edge, on top of the 180 plate: 12000 - 2 x 10 =
        // 11980 and 4740 - 2 x 10 = 4720.
        EXPECT_EQ(p, vector3<int>(10, 180, 10));
        EXPECT_EQ(s, vector3<int>(11980, 40, 4720));
        // Without a plate the answer is false, yet s is still filled with a size of its own. A
        // caller must not take s as unchanged after a refusal.
        EXPECT_FALSE(glass->adapt_placing_size(glass, s, nullptr));
        EXPECT_EQ(s, vector3<int>(4100, 40, 4000)) << "dropped elsewhere";
        EXPECT_FALSE(glass->adapt_placing_position(glass, p, nullptr));
        zel::pellam_commode_top_plate other_line(nullptr);
        EXPECT_FALSE(glass->adapt_placing_position(glass, p, &other_line)) << "the other line's plate";
        ASSERT_TRUE(plate.accept_object(glass));
        EXPECT_FALSE(other_line.accept_object(glass));
        plate.add_object(glass);
        // s holds 4100 x 40 x 4000 from the refused call, so the width checked next can only come
        // from the plate's change: 9000 - 2 x 10 = 8980.
        glass->set_size(s);
        plate.set_width(9000);
        EXPECT_EQ(glass->get_width(), 8980);
    }
    {
        zel::pellam_commode_top_plate plate(nullptr);
        plate.set_size({12000, 220, 4740});
        auto* glass = new zel::pellam_commode_glass_plate(nullptr);
        vector3<int> p;
        vector3<int> s;
        ASSERT_TRUE(glass->adapt_placing_position(glass, p, &plate));
        ASSERT_TRUE(glass->adapt_placing_size(glass, s, &plate));
        // The Pellam glass has no inset: it covers the plate edge to edge and takes over its width
        // unchanged, 9000 for 9000.
        EXPECT_EQ(p, vector3<int>(0, 220, 0));
        EXPECT_EQ(s, vector3<int>(12000, 40, 4740));
        plate.add_object(glass);
        glass->set_size(s);
        plate.set_width(9000);
        EXPECT_EQ(glass->get_size(), vector3<int>(9000, 40, 4740));
    }
}

TEST_F(CommodeLine, AGlassPlateTakesOnlyTheColoursOfItsLinesGroup)
{
    zel::dalent_commode_glass_plate dalent(nullptr);
    zel::pellam_commode_glass_plate pellam(nullptr);
    EXPECT_EQ(dalent.get_color(), lacquered) << "the default lacquered glass";
    EXPECT_EQ(pellam.get_color(), lacquered);
    // A variable of its own is needed, since adapt_color takes the colour by reference.
    refcount_ptr<zel::object_color> c = white;
    EXPECT_FALSE(dalent.adapt_color(c)) << "white is no glass, whatever the line allows";
    c = mirror;
    // The mirror is in GLASS_ALL but not in ALLOWED_DALENT_TOP_GLASS_PLATE: being glass is not
    // enough for the Dalent plate.
    EXPECT_FALSE(dalent.adapt_color(c)) << "the mirror is only in the Pellam group";
    EXPECT_TRUE(pellam.adapt_color(c));
    EXPECT_TRUE(pellam.set_color(mirror));
    EXPECT_EQ(pellam.get_color(), mirror);
    // A refused colour leaves the old one in place; the plate is never without colour.
    EXPECT_FALSE(dalent.set_color(white));
    EXPECT_EQ(dalent.get_color(), lacquered);
}

TEST_F(CommodeLine, AGlassPlateShowsItsGlassAndAPickOnlySlabAbove)
{
    zel::pellam_commode_glass_plate glass(nullptr);
    glass.set_size({6000, 40, 5000});
    glass.recalc_primitives();
    // A mask of 2 without CATEGORY_PICK_ONLY gives what is drawn; adding that bit brings in the
    // slab.
    const std::vector<primitives::basic_object*> seen = shown(glass, 2);
    ASSERT_EQ(seen.size(), 1u) << "the slab only while picking";
    EXPECT_EQ(seen.front(), &glass.get_glass_box());
    EXPECT_EQ(shown(glass, 2 | zel::CATEGORY_PICK_ONLY).size(), 2u);
}

// ---- The module ----

TEST_F(CommodeLine, TheModuleDrawsItsCarcassAndLegsOnlyOnLegs)
{
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    ASSERT_NE(m, nullptr);
    // The boxes hold numbers only after they are computed, so this comes before any of them is
    // read, and again below once the top plate has gone.
    m->recalc_primitives();
    const double w = m->get_width();
    const double h = m->get_height();
    const double d = m->get_depth();
    EXPECT_EQ(m->get_back_panel_box().get_size(), vector3<double>(w, h, 80));
    // The panel is 80 thick and stands 20 off the module's back, so it takes up the depth from 20
    // to 100.
    EXPECT_EQ(m->get_back_panel_box().get_position(), vector3<double>(0, 0, 20));
    EXPECT_EQ(m->get_bottom_box().get_size(), vector3<double>(w, 220, d));
    EXPECT_EQ(m->get_top_board_box().get_size(), vector3<double>(w, 220, d));
    EXPECT_EQ(m->get_top_board_box().get_position(), vector3<double>(0, h - 220, 0));
    EXPECT_TRUE(shows(*m, &m->get_top_board_box()));
    // Four legs 350 high, 600 x 600, 50 inside the commode's left edge and 50 from the back.
    std::vector<primitives::basic_object*> legs = m->get_leg_primitives();
    ASSERT_EQ(legs.size(), 4u);
    EXPECT_TRUE(shows(*m, legs.front()));
    // Starts above any real position, so the first leg always replaces it; after the loop left and
    // back hold the smallest x and z of the four.
    double left = 1e9;
    double back = 1e9;
    for (primitives::basic_object* leg : legs) {
        auto* b = dynamic_cast<primitives::box*>(leg);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->get_size(), vector3<double>(600, 350, 600));
        // The module's origin lies 190 above the floor, hence the minus sign. Being 350 high, the
        // legs reach 160 up into the module.
        EXPECT_EQ(b->get_position().y, -190) << "on the commode's floor";
        left = std::min(left, b->get_position().x);
        back = std::min(back, b->get_position().z);
    }
    // The commode's left edge is one side thickness left of the module's origin, at -220; the legs
    // begin 50 inside it.
    EXPECT_EQ(left, -220 + 50);
    EXPECT_EQ(back, 50);
    for (const int base_type : {0, 2, 3}) {
        c->set_base_type(base_type);
        // The legs remain as primitives, so the pointers stay good; they are just not published
        // for the other base types.
        EXPECT_FALSE(shows(*m, legs.front())) << base_type;
    }
    // Without top plate only a strip of 1150 along the back.
    c->set_top_thickness(0);
    m->recalc_primitives();
    EXPECT_EQ(m->get_top_board_box().get_size(), vector3<double>(w, 220, 1150));
    // The Dalent module shows no top board.
    auto* dalent = placed<dalent_commode_interior>({9000, 0, 0}, {6000, 7000, 5000});
    auto* dm = module_of(*dalent);
    EXPECT_FALSE(shows(*dm, &dm->get_top_board_box()));
    EXPECT_TRUE(shows(*dm, &dm->get_back_panel_box()));
    EXPECT_FALSE(shows(*dm, dm->get_leg_primitives().front())) << "the Dalent commode stands on the floor";
    EXPECT_EQ(dm->get_commode_base_type(), 0);
    // A loose module reports 1 even in the Dalent line, whose commodes have 0. The value is right
    // only once the module is in its commode.
    EXPECT_EQ(zel::dalent_commode_module(nullptr).get_commode_base_type(), 1) << "no commode: legs";
}

TEST_F(CommodeLine, ACommodeWithoutTopPlateKeepsExactlyOneHiddenShelf1900BelowTheTop)
{
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    // Searches anew at each call, because the steps below add and delete shelves. What marks a
    // hidden shelf is that it is not listed.
    const auto hidden = [&] {
        std::vector<zel::shelf*> found;
        for (zel::shelf* s : zel::find_descendants<zel::shelf>(m)) {
            if (!s->is_listed()) {
                found.push_back(s);
            }
        }
        return found;
    };
    EXPECT_TRUE(hidden().empty()) << "a commode with a top plate";
    c->set_top_thickness(0);
    // The commode passes the update on to its module. Without a top plate there must be one such
    // shelf, and it can be neither deleted nor dragged by the user.
    c->update_hidden_shelves();
    ASSERT_EQ(hidden().size(), 1u);
    EXPECT_EQ(hidden().front()->get_position().y, m->get_height() - 1900);
    EXPECT_TRUE(hidden().front()->get_flag("FLAG_NO_DELETE"));
    EXPECT_TRUE(hidden().front()->get_flag(zel::FLAG_NO_DRAG));
    // A second one (as a damaged design may hold) goes; the first stays.
    auto* extra = new zel::shelf(nullptr);
    m->add_object(extra);
    extra->set_listed(false);
    zel::shelf* first = hidden().front();
    // The argument says whether a hidden shelf is wanted: true brings any number to exactly one,
    // false removes them all. The pointer to the extra shelf must not be used after this.
    m->update_hidden_shelf(true);
    ASSERT_EQ(hidden().size(), 1u);
    EXPECT_EQ(hidden().front(), first);
    m->update_hidden_shelf(false);
    EXPECT_TRUE(hidden().empty());
}

TEST_F(CommodeLine, BehindAGlassDoorPartsAre220ShallowerExceptJustAboveItsBottom)
{
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 9000, 5000});
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    auto* door = new pellam_door;
    m->add_child_object(door);
    // The door spans 1000 to 8000. Up to 250 above its bottom parts keep the full depth, so 1250
    // is still full and 1251 is 220 less; at 8000, its upper edge, the door no longer counts.
    door->set_position({0, 1000, 0});
    door->set_size({5560, 7000, 220});
    door->set_color(lacquered);
    const double depth = m->get_depth();
    const struct
    {
        int level;
        double front;
    } cases[] = {{1200, depth}, {1250, depth}, {1251, depth - 220}, {1300, depth - 220}, {7999, depth - 220},
                 {8000, depth}};
    for (const auto& k : cases) {
        const auto [front, back] = m->get_depth_under_slope(k.level);
        EXPECT_EQ(front, k.front) << k.level;
        EXPECT_EQ(back, 150) << "the line's back-panel space";
    }
    // Only the colour changes, not the class or the place: a door is a glass door by its colour's
    // group, and white is not in GLASS_ALL.
    door->set_color(white);
    EXPECT_EQ(m->get_depth_under_slope(1300).first, depth) << "a wooden door";
}

TEST_F(CommodeLine, ADrawerWithin400OfTheBottomOrTopIsCarriedByTheCarcass)
{
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7190, 5000});
    ASSERT_NE(c, nullptr);
    auto* m = module_of(*c);
    // The height of 7190 less the plinth of 190 leaves a module of 7000, on which the limits below
    // are built.
    ASSERT_EQ(m->get_height(), 7000 - 220 + 220) << m->get_height();
    pellam_drawer drawer;
    drawer.set_size({5000, 1880, 4000});
    // Read back after setting, so the limits hold even if the drawer's own rules change the
    // height. The drawer is never added to the module; the two questions need only its place and
    // size.
    const int h = drawer.get_height();
    // Below, 399 is still carried by the bottom and 400 asks for a shelf. Above, the drawer's top
    // counts: at 6600 it is 400 under the module's top and wants a shelf, at 6601 it does not.
    for (const auto& [y, below, above] : std::vector<std::tuple<int, bool, bool>>{
             {300, false, true}, {399, false, true}, {400, true, true}, {6600 - h, true, true}, {6601 - h, true, false}}) {
        drawer.set_position({0, y, 0});
        EXPECT_EQ(m->wants_shelf_below(&drawer), below) << y;
        EXPECT_EQ(m->wants_shelf_above(&drawer), above) << y;
    }
}

TEST_F(CommodeLine, ClearingKeepsTheCarcassAndTheHiddenShelf)
{
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(c, nullptr);
    c->set_top_thickness(0);
    c->update_hidden_shelves();
    auto* m = module_of(*c);
    // Returns the id, not the pointer: clearing deletes some of these shelves, and asking the
    // module by id afterwards is the only sound way to see which are left.
    const auto add_shelf = [&](int y, int h) {
        auto* s = new zel::shelf(nullptr);
        m->add_child_object(s);
        s->set_position({0, y, 0});
        s->set_size({m->get_width(), h, 4000});
        return s->get_id();
    };
    const std::string middle = add_shelf(2000, 220);
    const std::string at_base = add_shelf(0, 220);
    // Its upper face is exactly at the module's height, (height - 220) + 220, which makes it part
    // of the carcass, as does y = 0 for the one before. The shelf at 2000 touches neither and
    // goes.
    const std::string at_top = add_shelf(m->get_height() - 220, 220);
    auto* back = new catalogue_doubles::backpanel_double;
    m->add_child_object(back);
    const std::string back_id = back->get_id();
    m->clear_filling();
    EXPECT_EQ(m->get_child_object(middle), nullptr);
    EXPECT_NE(m->get_child_object(at_base), nullptr) << "a shelf at the base height";
    EXPECT_NE(m->get_child_object(at_top), nullptr) << "a shelf reaching the top";
    EXPECT_NE(m->get_child_object(back_id), nullptr);
    auto* drawer = new pellam_drawer;
    m->add_child_object(drawer);
    const std::string drawer_id = drawer->get_id();
    // Other modules may fill themselves anew here; this one must end up empty but for its carcass,
    // so the drawer just added goes as well.
    m->rebuild_filling(25000, false, false);
    EXPECT_EQ(m->get_child_object(drawer_id), nullptr) << "the filling only clears";
    EXPECT_NE(m->get_child_object(back_id), nullptr);
    int hidden = 0;
    for (zel::shelf* s : zel::find_descendants<zel::shelf>(m)) {
        // The hidden shelf has come through both the clearing and the rebuilding, with no second
        // one made.
        hidden += s->is_listed() ? 0 : 1;
    }
    EXPECT_EQ(hidden, 1);
}

TEST_F(CommodeLine, ModulesTakeOnlyTheirLinesParts)
{
    zel::pellam_commode_module pellam(nullptr);
    zel::dalent_commode_module dalent(nullptr);
    zel::shelf shelf(nullptr);
    pellam_drawer drawer;
    pellam_door door;
    model_stubs::turning_door_stub_of<zel::turning_door_dalent> dalent_door_class(nullptr);
    EXPECT_TRUE(pellam.accept_object(&shelf));
    EXPECT_TRUE(dalent.accept_object(&shelf));
    EXPECT_TRUE(pellam.accept_object(&drawer));
    // The drawer belongs to the Pellam line, so the Dalent module turns it down, while a plain
    // shelf suits both. The doors are split between the lines in the same way.
    EXPECT_FALSE(dalent.accept_object(&drawer));
    EXPECT_TRUE(pellam.accept_object(&door));
    EXPECT_FALSE(pellam.accept_object(&dalent_door_class));
    EXPECT_TRUE(dalent.accept_object(&dalent_door_class));
    catalogue_doubles::backpanel_double panel;
    // This rule is for offered parts. The clearing test gets such a panel in through
    // add_child_object, which does not ask it.
    EXPECT_FALSE(pellam.accept_object(&panel)) << "the module draws its own back panel";
    EXPECT_TRUE(pellam.filter_external_conflicts_for_child_objects());
    // The inner space begins one side thickness in, 220 or 180 by line, with loose modules as
    // well.
    EXPECT_EQ(pellam.get_inner_origin(0), vector3<int>(220, 0, 0));
    EXPECT_EQ(dalent.get_inner_origin(1), vector3<int>(180, 0, 0));
}

TEST_F(CommodeLine, DrawerFrontsOverlapTheSides200WithoutDoorsElseAsTheDoorsOfTheRowAsk)
{
    auto* left = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    auto* right = placed<pellam_commode_interior>({6000, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The first ends at 6000 where the second begins, so they form a row. The rest of the test
    // rests on this link, as the door will stand in the other commode.
    ASSERT_EQ(left->find_neighbour_commode(1), right);
    auto* m = module_of(*left);
    auto* drawer = new pellam_drawer;
    m->add_child_object(drawer);
    drawer->set_onlaying(true);
    // The overlaps are worked out on this call, so it is repeated after each change to the doors;
    // until then the drawer keeps its old values.
    m->update_front_overlaps();
    EXPECT_EQ(drawer->get_front_overlap(0), 200);
    EXPECT_EQ(drawer->get_front_overlap(1), 200);
    auto* door = new pellam_door;
    // The door goes into the right commode while the drawer is in the left one: a door anywhere in
    // the row sets the overlap, on both sides of the drawer alike.
    module_of(*right)->add_child_object(door);
    door->set_color(white);
    m->update_front_overlaps();
    EXPECT_EQ(drawer->get_front_overlap(0), 180) << "a wooden door in the neighbour: the wide overlap";
    EXPECT_EQ(drawer->get_front_overlap(1), 180);
    door->set_color(lacquered);
    m->update_front_overlaps();
    EXPECT_EQ(drawer->get_front_overlap(0), 90) << "a glass door: the narrow one";
}

TEST_F(CommodeLine, TheSideHasAWideExtraBoxForPickingOnly)
{
    zel::pellam_commode_side side(nullptr);
    side.set_size({220, 6000, 4900});
    side.recalc_primitives();
    // 220 + 2 x 200 = 620 wide and 2 x 20 deeper than the side, centred on it by the offsets of
    // -200 and -20. The side's own width stays 220, so nothing measured from it changes.
    EXPECT_EQ(side.get_extra_box().get_size(), vector3<double>(620, side.get_height(), side.get_depth() + 40));
    EXPECT_EQ(side.get_width(), 220);
    EXPECT_EQ(side.get_extra_box().get_position(), vector3<double>(-200, 0, -20));
    EXPECT_FALSE(shows(side, &side.get_extra_box(), 2));
    EXPECT_TRUE(shows(side, &side.get_extra_box(), 2 | zel::CATEGORY_PICK_ONLY));
}

TEST_F(CommodeLine, ColouringAModuleColoursTheWholeCommodeOnce)
{
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(c, nullptr);
    // The colour climbs from the module to the commode and from there to all its children. Oak is
    // in the line's colour group, so no part has a reason to refuse it.
    module_of(*c)->set_color(oak);
    EXPECT_EQ(c->get_color(), oak);
    for (const object* child : c->get_child_objects()) {
        EXPECT_EQ(child->get_color(), oak) << child->class_id();
    }
    // The flag must be down again when the colouring is done.
    EXPECT_FALSE(c->get_flag(zel::FLAG_COLORING_ALL));
    // The commode's own colour reaches its parts too.
    c->set_color(white);
    for (const object* child : c->get_child_objects()) {
        EXPECT_EQ(child->get_color(), white) << child->class_id();
    }
}

} // namespace catalogue_lines_commode_line_test

namespace catalogue_lines_commode_line_test {

// Reading a design stores the colours without their colour hooks: the boxes
// the carcass, the top plate and the glass plate draw take them all the same.
TEST_F(CommodeLine, ARereadCommodeDrawsItsPartsInTheirColours)
{
    // Red is for the carcass and blue for the glass, so a glass box drawn in the commode's colour
    // would be noticed. Each is filed only in the group its part asks for; for the Pellam glass
    // its own group is enough.
    const refcount_ptr<zel::object_color> red = test_colours::in_groups(
        refcount_ptr<zel::object_color>(new zel::object_color("RED", nullptr, 250, 10, 10, 255, 0, 0, 0, "R1")),
        {"RUNDVIK_INTERIOR_ALL"});
    const refcount_ptr<zel::object_color> blue = test_colours::in_groups(
        refcount_ptr<zel::object_color>(new zel::object_color("BLUE", nullptr, 10, 10, 250, 255, 0, 0, 0, "G9")),
        {"ALLOWED_PELLAM_COMMODE_GLASS_TOP"});
    // Colours a plain box and takes its brush, so the parts are compared with what the colour
    // really gives, without writing brush values into the test.
    const auto brush_of = [](const refcount_ptr<zel::object_color>& c) {
        primitives::box reference;
        zel::apply_color_to_primitive(&reference, c, true);
        return reference.get_brush();
    };
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(c, nullptr);
    auto* glass = new zel::pellam_commode_glass_plate(nullptr);
    c->get_first_top_plate()->add_object(glass);
    ASSERT_TRUE(glass->set_color(blue));
    // Comes after the glass has its blue. Red is not in the glass's group, so the glass is
    // expected to be blue still at the end.
    module_of(*c)->set_color(red);
    ASSERT_EQ(c->get_first_top_plate()->get_color(), red);
    const std::string id = c->get_id();
    // Saves the whole design and reads it into a second one, which must outlive every pointer
    // taken from it. The commode is found again by its id, as the old pointers belong to the first
    // design.
    std::unique_ptr<zel::object_space> again = read_text(text_of(*space));
    auto* read = dynamic_cast<pellam_commode_interior*>(again->find_object(id));
    ASSERT_NE(read, nullptr);
    const auto* m = module_of(*read);
    ASSERT_NE(m, nullptr);
    // No recalc_primitives is called here on purpose of the check: the boxes must carry their
    // brushes straight after reading.
    for (const primitives::box* box : {&m->get_back_panel_box(), &m->get_bottom_box(), &m->get_top_board_box()}) {
        EXPECT_EQ(box->get_brush(), brush_of(red));
    }
    EXPECT_EQ(read->get_first_top_plate()->get_plate_box().get_brush(), brush_of(red));
    const auto glasses = zel::collect_pellam_commode_glass_plates(read);
    ASSERT_EQ(glasses.size(), 1u);
    EXPECT_EQ(glasses.front()->get_glass_box().get_brush(), brush_of(blue));
}

} // namespace catalogue_lines_commode_line_test

namespace catalogue_lines_commode_line_test {

// The open commode's glass top panel, a part of the line filed in the
// object factory (a stand-in of the test's here).
class glass_top_panel : public interior_test_support::part
{
public:
    // Differs from the module in width and depth, so the size checked at the end must have been
    // set by the module.
    glass_top_panel() { set_size({4100, 120, 4000}); }
    zel::object* do_clone() const override { return new glass_top_panel(*this); }
    // The same id the factory entry is filed under; the count of panels below goes by it too.
    std::string class_id() const override { return zel::qrv_pellam_commode_glass_top_panel; }
    bool adapt_placing_size(zel::sized_object*, vector3<int>&, zel::object*) override { return true; }
};

TEST_F(CommodeLine, AFrontReachingWithin200OfAnOpenCommodesTopGetsOneGlassTopPanel)
{
    // Replaces the entry for this id in the global factory, from which the module gets its panel.
    // TearDown puts the saved factory back, so other tests do not see it.
    zel::get_object_factory()[zel::qrv_pellam_commode_glass_top_panel] = [] {
        return static_cast<zel::object*>(new glass_top_panel);
    };
    auto* c = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7390, 5000});
    ASSERT_NE(c, nullptr);
    c->set_top_thickness(0);
    auto* m = module_of(*c);
    // Read after the top plate has gone, as all positions below are measured from it.
    const int h = m->get_height();
    const auto panels = [&] {
        int n = 0;
        for (const object* o : zel::find_descendants<object>(m)) {
            n += o->class_id() == zel::qrv_pellam_commode_glass_top_panel ? 1 : 0;
        }
        return n;
    };
    auto* drawer = new pellam_drawer;
    m->add_child_object(drawer);
    drawer->set_size({m->get_width(), 1880, 4000});
    // The drawer's upper edge is at h - 200, just outside the limit; one unit higher, at h - 199,
    // it calls for the panel.
    drawer->set_position({0, h - 200 - drawer->get_height(), 0});
    m->update_glass_top_panel();
    EXPECT_EQ(panels(), 0) << "its front ends 200 below the top";
    drawer->set_position({0, h - 199 - drawer->get_height(), 0});
    m->update_glass_top_panel();
    ASSERT_EQ(panels(), 1);
    m->update_glass_top_panel();
    EXPECT_EQ(panels(), 1) << "a second call adds none";
    const auto* panel = dynamic_cast<const zel::sized_object*>(zel::find_descendants<glass_top_panel>(m).front());
    // The panel lies on the module, starting at its full height, and takes its width and depth;
    // only the thickness of 120 is its own.
    EXPECT_EQ(panel->get_position(), vector3<int>(0, h, 0));
    EXPECT_EQ(panel->get_size(), vector3<int>(m->get_width(), 120, m->get_depth()));
    // A commode with a top plate takes none.
    glass_top_panel loose;
    EXPECT_TRUE(m->accept_object(&loose));
    c->set_top_thickness(220);
    EXPECT_FALSE(m->accept_object(&loose));
}

} // namespace catalogue_lines_commode_line_test
