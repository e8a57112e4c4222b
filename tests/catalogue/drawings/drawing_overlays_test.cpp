// The overlay building blocks of the order drawings: their exact overlay
// lists, the two length texts and the border edges.
#include "catalogue/data/col_repos.h"
#include "catalogue/drawings/drawing_overlays.h"
#include "modelbase/translation_repository.h"
#include "overlay_text.h"

#include <gtest/gtest.h>

namespace catalogue_drawings_overlays_test {

using namespace zel::drawings;

// Page offsets depend on the direction of the source y axis, so each test sets it here before
// drawing. The default is y up; the draw_measure cases pass false to get the swapped halves.
drawing_ptr new_drawing(bool y_up = true)
{
    drawing_ptr d(new order_drawing());
    d->set_src_y_up(y_up);
    return d;
}

// Sets the language of the global catalogue_translations for one block and puts the old one back
// on leaving it, also when an ASSERT returns early. Scopes have to end in reverse order of their
// start, which block nesting ensures.
struct language_scope
{
    // The old language is read in the initialiser, before the body overwrites it. An empty one is
    // remembered as "English", so after the scope the language is set by name and not empty again.
    explicit language_scope(const char* language)
        : previous(catalogue_translations.get_language().empty() ? "English"
                                                                 : catalogue_translations.get_language())
    {
        catalogue_translations.set_language(language);
    }
    ~language_scope() { catalogue_translations.set_language(previous); }
    std::string previous;
};

// Lengths are tenths of a millimetre. The measure text keeps the tenth and drops it when it is
// zero (12340 gives "1234"), while the millimetre text cuts toward zero (19 gives "1"). Between -9
// and -1 the whole part is 0 and carries no sign of its own: -5 must still read "-0.5" as a
// measure, but plain "0" in millimetres.
TEST(drawing_texts, measure_and_millimetre_texts)
{
    language_scope english("English");
    const struct
    {
        int length;
        const char* measure;
        const char* millimetres;
    } cases[] = {{12345, "1234.5", "1234"}, {12340, "1234", "1234"}, {0, "0", "0"},  {19, "1.9", "1"},
                 {-15, "-1.5", "-1"},       {-5, "-0.5", "0"},       {7, "0.7", "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(measure_text(c.length), c.measure) << c.length;
        EXPECT_EQ(millimetre_text(c.length), c.millimetres) << c.length;
    }
}

TEST(drawing_texts, the_measure_text_takes_the_separator_of_the_catalogue_language)
{
    {
        // The block ends this scope before the English one starts, so the two never overlap. The
        // whole-millimetre text has no separator and reads the same in both languages.
        language_scope german("German");
        EXPECT_EQ(measure_text(12345), "1234,5");
        EXPECT_EQ(millimetre_text(12345), "1234");
    }
    language_scope english("English");
    EXPECT_EQ(measure_text(12345), "1234.5");
}

// Orientations 0 and 1 measure along y with the label to the left or right, 4 measures along x
// with the label above, and 2 draws nothing. The label stands at start + length / 2: 100 + 12345 /
// 2 = 6272. From there one line runs to each end, beginning 50 page units from the label's centre
// (40 for orientation 4) and stopping 10 before the end. The two extension lines come last,
// reaching from 10 to 10 beyond the offset, here 10 to 60.
TEST(draw_measure, gives_the_exact_overlays_of_each_orientation)
{
    // The expected labels hold a decimal point, which another language would turn into a comma.
    language_scope english("English");
    const struct
    {
        int orientation;
        // Length and start run along the measured axis in source units, and position is the fixed
        // coordinate on the other axis. Offset is the page distance of the label from that
        // position; a negative one puts it on the opposite side.
        int length, start, position, offset;
        bool y_up;
        std::vector<std::string> expected;
    } cases[] = {
        {0,
         12345,
         100,
         500,
         50,
         true,
         {"label s(500,6272) p(-50,0) \"1234.5\" centre centre r90",
          "line s(500,6272) p(-50,-50) -> s(500,12445) p(-50,-10) w1",
          "line s(500,6272) p(-50,50) -> s(500,100) p(-50,10) w1",
          "line s(500,100) p(-10,0) -> s(500,100) p(-60,0) w1",
          "line s(500,12445) p(-10,0) -> s(500,12445) p(-60,0) w1"}},
        // A source y axis pointing down swaps the halves' page offsets.
        {0,
         12345,
         100,
         500,
         50,
         false,
         {"label s(500,6272) p(-50,0) \"1234.5\" centre centre r90",
          "line s(500,6272) p(-50,50) -> s(500,12445) p(-50,10) w1",
          "line s(500,6272) p(-50,-50) -> s(500,100) p(-50,-10) w1",
          "line s(500,100) p(-10,0) -> s(500,100) p(-60,0) w1",
          "line s(500,12445) p(-10,0) -> s(500,12445) p(-60,0) w1"}},
        {1,
         12340,
         0,
         900,
         50,
         true,
         {"label s(900,6170) p(50,0) \"1234\" centre centre r270",
          "line s(900,6170) p(50,-50) -> s(900,12340) p(50,-10) w1",
          "line s(900,6170) p(50,50) -> s(900,0) p(50,10) w1", "line s(900,0) p(10,0) -> s(900,0) p(60,0) w1",
          "line s(900,12340) p(10,0) -> s(900,12340) p(60,0) w1"}},
        // An odd length puts the label at start + length / 2 rounded toward zero.
        {4,
         3001,
         0,
         200,
         50,
         true,
         {"label s(1500,200) p(0,-50) \"300.1\" centre centre r0",
          "line s(1500,200) p(40,-50) -> s(3001,200) p(10,-50) w1",
          "line s(1500,200) p(-40,-50) -> s(0,200) p(-10,-50) w1",
          "line s(0,200) p(0,-10) -> s(0,200) p(0,-60) w1",
          "line s(3001,200) p(0,-10) -> s(3001,200) p(0,-60) w1"}},
        // Below the line; with offset 0 the label sits on it and the extension lines have no length.
        {4,
         400,
         100,
         0,
         -50,
         true,
         {"label s(300,0) p(0,50) \"40\" centre centre r0", "line s(300,0) p(40,50) -> s(500,0) p(10,50) w1",
          "line s(300,0) p(-40,50) -> s(100,0) p(-10,50) w1", "line s(100,0) p(0,10) -> s(100,0) p(0,60) w1",
          "line s(500,0) p(0,10) -> s(500,0) p(0,60) w1"}},
        {4,
         0,
         0,
         0,
         0,
         true,
         {"label s(0,0) p(0,0) \"0\" centre centre r0", "line s(0,0) p(40,0) -> s(0,0) p(10,0) w1",
          "line s(0,0) p(-40,0) -> s(0,0) p(-10,0) w1", "line s(0,0) p(0,0) -> s(0,0) p(0,0) w1",
          "line s(0,0) p(0,0) -> s(0,0) p(0,0) w1"}},
        {2, 1000, 0, 0, 50, true, {}},
    };
    for (const auto& c : cases) {
        // Overlays add up in a drawing, so each case needs a new one for its exact list.
        drawing_ptr d = new_drawing(c.y_up);
        draw_measure(d, c.orientation, c.length, c.start, c.position, c.offset);
        EXPECT_EQ(drawing_text::overlays(*d), c.expected)
            << "orientation " << c.orientation << " length " << c.length;
    }
}

// The shaft runs the given length from the start point to the tip, and each leg goes back 10 and
// sideways 10 from the tip. For the left arrow of length 20 that is p(20,0) to p(0,0), then legs
// to p(10,-10) and p(10,10). The page y axis points down, so the up arrow goes from -15 to -35.
TEST(draw_arrow, draws_a_shaft_and_two_legs_and_nothing_for_an_unknown_direction)
{
    drawing_ptr d = new_drawing();
    draw_arrow(d, source(10, 20), page(20, 0), arrow_left, 20, 3);
    EXPECT_EQ(drawing_text::overlays(*d),
              (std::vector<std::string>{"line s(10,20) p(20,0) -> s(10,20) p(0,0) w3",
                                        "line s(10,20) p(0,0) -> s(10,20) p(10,-10) w3",
                                        "line s(10,20) p(0,0) -> s(10,20) p(10,10) w3"}));
    drawing_ptr up = new_drawing();
    draw_arrow(up, source(0, 0), page(20, -15), arrow_up, 20, 3);
    EXPECT_EQ(drawing_text::overlays(*up),
              (std::vector<std::string>{"line s(0,0) p(20,-15) -> s(0,0) p(20,-35) w3",
                                        "line s(0,0) p(20,-35) -> s(0,0) p(10,-25) w3",
                                        "line s(0,0) p(20,-35) -> s(0,0) p(30,-25) w3"}));
    drawing_ptr none = new_drawing();
    // Direction 2 adds nothing at all. The single line expected below ends at source y 100 and so
    // comes from draw_arrow_line, which draws its shaft without legs for the 3.
    draw_arrow(none, source(0, 0), page(0, 0), 2, 20, 1);
    draw_arrow_line(none, source(0, 0), page(0, 0), source(0, 100), page(0, 0), 3);
    EXPECT_EQ(drawing_text::overlays(*none),
              (std::vector<std::string>{"line s(0,0) p(0,0) -> s(0,100) p(0,0) w1"}));
}

// The limit is exclusive: 2000 gets the label alone, 2001 also gets two arrows of three lines
// each. The label reads "200" for both lengths because it is cut to whole millimetres, so no
// language has to be set here.
TEST(draw_part_and_inner_measures, draw_their_arrows_only_above_2000)
{
    const struct
    {
        int length;
        std::size_t part_lines;
        std::size_t inner_lines;
    } cases[] = {{2000, 0, 0}, {2001, 6, 6}};
    for (const auto& c : cases) {
        drawing_ptr part = new_drawing();
        draw_part_measure(part, 4, 100, 0, 200, c.length);
        drawing_ptr inner = new_drawing();
        draw_inner_measure(inner, 50, 1000, c.length);
        // The extra one is the label. It is added after the arrows, which is why back() finds it
        // in both cases.
        EXPECT_EQ(part->get_overlays().size(), c.part_lines + 1) << c.length;
        EXPECT_EQ(inner->get_overlays().size(), c.inner_lines + 1) << c.length;
        EXPECT_EQ(drawing_text::overlays(*part).back(),
                  "label s(200," + std::to_string(c.length / 2) + ") p(0,0) \"200\" centre centre r0");
        EXPECT_EQ(drawing_text::overlays(*inner).back(), "label s(50," + std::to_string(1000 + c.length / 2) +
                                                             ") p(0,0) \"200\" centre centre r0 opaque");
    }
    drawing_ptr across = new_drawing();
    // Orientation 0 lays the length along x and centres the measure in the width: y is 0 + 300 / 2
    // = 150, and the label stands at 2500 / 2 = 1250. Both tips touch the ends of the length, with
    // the shafts coming from inside. Orientation 4 above swaps the axes, giving x = 100 + 200 / 2
    // = 200.
    draw_part_measure(across, 0, 0, 0, 300, 2500);
    EXPECT_EQ(drawing_text::overlays(*across),
              (std::vector<std::string>{"line s(0,150) p(20,0) -> s(0,150) p(0,0) w1",
                                        "line s(0,150) p(0,0) -> s(0,150) p(10,-10) w1",
                                        "line s(0,150) p(0,0) -> s(0,150) p(10,10) w1",
                                        "line s(2500,150) p(-20,0) -> s(2500,150) p(0,0) w1",
                                        "line s(2500,150) p(0,0) -> s(2500,150) p(-10,-10) w1",
                                        "line s(2500,150) p(0,0) -> s(2500,150) p(-10,10) w1",
                                        "label s(1250,150) p(0,0) \"250\" centre centre r90"}));
    drawing_ptr other = new_drawing();
    // The length is above the limit, so the empty result comes from the orientation alone; even
    // the label is left out.
    draw_part_measure(other, 2, 0, 0, 300, 2500);
    EXPECT_TRUE(other->get_overlays().empty());
}

// The span starts at page x -100 and is 100 wide, so the text stands at -100 + 100 / 2 = -50. The
// last argument is negated: -50 becomes page y 50. At each end a line of 10 runs outward to the
// edge, closed by a crossbar reaching 10 to either side.
TEST(draw_span_label, places_the_text_and_its_ticks_below_the_source_point)
{
    drawing_ptr d = new_drawing();
    draw_span_label(d, "45", 700, -100, 100, -50);
    EXPECT_EQ(drawing_text::overlays(*d),
              (std::vector<std::string>{"label s(700,0) p(-50,50) \"45\" centre centre r0",
                                        "line s(700,0) p(-90,50) -> s(700,0) p(-100,50) w1",
                                        "line s(700,0) p(-100,60) -> s(700,0) p(-100,40) w1",
                                        "line s(700,0) p(-10,50) -> s(700,0) p(0,50) w1",
                                        "line s(700,0) p(0,60) -> s(700,0) p(0,40) w1"}));
}

TEST(draw_drawing_border, adds_one_edge_per_flag_in_source_positions)
{
    drawing_ptr d = new_drawing();
    // The edges are taken from the drawing's size, which must be set before the border is drawn.
    // Only x and y matter for them.
    d->set_size(vector3<double>(3000, 2000, 10));
    // With no flag set nothing is added, so the same drawing can serve for the exact list of all
    // four edges.
    draw_drawing_border(d, false, false, false, false);
    EXPECT_TRUE(d->get_overlays().empty());
    draw_drawing_border(d, true, true, true, true);
    EXPECT_EQ(drawing_text::overlays(*d),
              (std::vector<std::string>{"line p(0,0) s(0,0) -> p(0,0) s(0,2000) w1",
                                        "line p(0,0) s(3000,0) -> p(0,0) s(3000,2000) w1",
                                        "line p(0,0) s(0,0) -> p(0,0) s(3000,0) w1",
                                        "line p(0,0) s(0,2000) -> p(0,0) s(3000,2000) w1"}));
}

} // namespace catalogue_drawings_overlays_test
