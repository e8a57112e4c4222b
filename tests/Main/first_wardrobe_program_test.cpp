// A salesperson's first wardrobe, as the README's first design tells it,
// through the window with the mouse and keys: the room of 3000 x 3500 mm
// and 2500 mm high; three Ostrel doors measured between the side walls
// 650 mm before the back wall (the wizard refusing a centre width that
// cannot be the wall's, then taking the right one); a Vardun 22 mm run
// clicked into the space behind the doors, which stands against the back
// wall and meets the doors; a shelf, a rod and a drawer behind an end door,
// the middle module refusing a drawer with what would let it in, and a pair
// of hinged doors, which the sliding doors in front would not let open; the
// doors' sizes on the status line in millimetres; a Brekko run along the front
// wall from wall to wall with hinged doors on one of its modules; a Lumo
// Plus system along the right wall; a Pellam commode and a Sennet bookshelf
// along the left wall; a Velmo-In and a Velmo-Up island in the middle;
// colours; then the order:
// its data with a new customer, printed to a PDF file, saved, mailed to a
// local SMTP server; started again, the saved design prints the same order.
// The printed order carries every priced line at the seed's selling price,
// no translation key, no error line and no designer's warning the design
// does not deserve. Pictures of every stage are kept under
// <build>/artifacts/readme_road/ (the order-mail run of the first wardrobe
// keeps its own under artifacts/first_wardrobe/).
#include "catalogue_page_steps.h"
#include "catalogue_program.h"
#include "sliding_door_tabs.h"

#include "support/smtp_test_server.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>

namespace main_first_wardrobe_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

// The room: the square template's back wall typed 3000 mm long, 3500 mm
// deep. The plan shows it at 9.69 mm a pixel, the inner corner of its left and
// back walls at (454.8, 56.4) of the main view's own pixels.
constexpr int room_width = 3000;
constexpr int room_depth = 3500;
constexpr plan_view room_plan{454.8, 56.4, 9.69};

pixel plan(double from_left, double from_back)
{
    return room_plan.at(from_left, from_back);
}

// Where the doors stand: clicked on the faces of the side walls 650 mm
// before the back wall; a pixel of the plan is 9.69 mm, so the wizard's
// fields of the system's front corners take 683 mm from the back wall (its
// back 598 mm from it, 85 mm deep).
constexpr int doors_from_back = 650;
constexpr int doors_front_from_back = 683;

// Steps that type a corner's distance from the back wall into the system
// wizard's frame of that corner, as the user does.
std::string typed_distance_back(const std::string& frame, int mm)
{
    return "click fSystemMeasure/" + frame + "/eUp; key SelectAll; type " + std::to_string(mm) +
           "; key Tab; wait 300; ";
}

// The widths of the modules of the run behind the doors, in tenths. Three
// Ostrel doors of 1023.3 mm on two tracks share the 3000 mm (two overlaps of
// 35 mm): the end doors stand at 0 and 1976.6 mm, the middle one between
// them. An end door slides towards the middle until it meets the other end
// door: the one on the left leaves 0 .. 953.3 mm (1976.6 less its width). A
// drawer pulled out there needs its width and 43 mm on either side (the
// doors' margin of 25 mm and the widest drawer front overlap of 18 mm), its
// module stands beside the run's outer side of 22 mm: 953.3 - 43 - 22 =
// 888.3 mm; the same at the right end; the middle module takes the rest
// between them and two sides of 22 mm: 3000 - 44 - 2 * 888.3 - 44 = 1135.4.
constexpr int end_module = 8883;
constexpr int middle_module = 11354;

class first_wardrobe : public catalogue_program
{
protected:
    // The lines of a file the run wrote into its artifacts.
    std::vector<std::string> artifact_lines(const std::string& name) const
    {
        std::vector<std::string> lines;
        std::ifstream in(artifacts / name);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

// The widths of the modules a "nested" step listed, left to right (by x).
std::vector<int> module_widths(const std::vector<std::string>& nested, const std::string& type)
{
    std::vector<std::pair<int, int>> found;
    for (const std::string& line : nested) {
        std::smatch m;
        if (std::regex_search(line, m, std::regex("nested: " + type + " in \\S+ colour \\S+ article \\S* at (-?[0-9]+),"
                                                  "-?[0-9]+,-?[0-9]+ size ([0-9]+),"))) {
            found.emplace_back(std::stoi(m[1]), std::stoi(m[2]));
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<int> widths;
    for (const auto& f : found) {
        widths.push_back(f.second);
    }
    return widths;
}

TEST_F(first_wardrobe, TheReadmesRoadGivesAWardrobeWithADrawerBehindItsSlidingDoorsAndACleanPrintedOrder)
{
    ZEL_REQUIRE_SMTP_SERVER();
    pictures_folder = "readme_road";
    pictures_of("");
    timeout_s = 600;
    zeltest::smtp_test_server server(dir.path() / "mailbox", dealer_mail_server(dir.path()));
    use_dealer_mail_server(root, server.port(), dir.path());
    const fs::path out = dir.path() / "out";
    fs::create_directories(out);
    const fs::path pdf = out / "first_wardrobe.pdf";
    print_from_menu = true;
    const std::string stage = "trigger aTopView; wait 800; shot ";
    const std::string f = "frCatRundvik1";
    const std::string module = "qrv_rundvik_module";

    // The room, and the Ostrel doors through the wizard: a centre width of
    // 100 mm is refused at OK with the range the opening allows, 3000 mm is taken.
    const std::string room_steps = start_steps + "click ROOM_SQUARE_3500; wait 1000; click render_panel/W1; "
                                   "key SelectAll; type " + std::to_string(room_width) + "; key Return; wait 1000; "
                                   "room; " + stage + "room; " +
                                   // The empty room's front view on the room page, whose floor plan stage shows no measures.
                                   "trigger aFrontView; wait 1000; frontmeasures; picture render_panel " +
                                   (artifacts / "empty_front.png").string() + "; " + stage + "room_again; ";
    const std::string ostrel_steps =
        "showtab frOstrelDoors1; wait 800; click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; " +
        click_at(plan(8, doors_from_back)) + click_at(plan(room_width - 8, doors_from_back)) +
        "await fSystemMeasure; wait 800; " + typed_distance_back("frPosition1", doors_front_from_back) +
        typed_distance_back("frPosition2", doors_front_from_back) + "shot wizard; click fSystemMeasure/eDevWidthC; key SelectAll; type 100; "
        "wait 300; shot wizard_width_typed; key Tab; wait 300; click fSystemMeasure/sbNext; wait 500; "
        "click fSystemMeasure/sbOK; await QMessageBox; wait 300; dialog; shot wizard_refused; key Return; "
        "await fSystemMeasure; wait 300; click fSystemMeasure/eDevWidthC; key SelectAll; type 3000; key Tab; "
        "wait 300; click fSystemMeasure/sbNext; wait 500; shot wizard_step2; click fSystemMeasure/sbOK; await none; "
        "wait 800; design; " + stage + "ostrel; ";

    // The Vardun 22 mm run clicked 300 mm before the back wall, in the
    // space behind the doors; its measuring dialog confirmed as it opens.
    const std::string run_behind_steps =
        "showtab " + f + "; wait 800; click " + f + "/sbInteriorPrecise; wait 300; " +
        "moveto render_panel " + pixel_text({plan(1500, 300).x - 2, plan(1500, 300).y - 2}) + "; wait 300; " +
        click_at(plan(1500, 300)) +
        "await fInteriorMeasure; wait 800; shot run_measure; "
        "click fInteriorMeasure/sbOK; await none; wait 800; design; nested " +
        module + "; " + stage + "run; " +
        "trigger aFrontView; wait 1000; shot run_front; frontmeasures; picture render_panel " +
        (artifacts / "front_measures.png").string() + "; " +
        // A shelf and an aluminium rod in the middle module.
        page_steps(f, "Shelves") + "click " + f + "/sbShelf; wait 300; " +
        click_steps(at(module, 1, 0.5, 0.3, 0.9)) + "trigger aNeutralMode; wait 300; " +
        page_steps(f, "Wardrobe") + "click " + f +
        "/sbRod; wait 300; popup; "
        "item miAluRod; wait 300; " +
        click_steps(at(module, 1, 0.5, 0.8, 0.9)) + click_steps(at(module, 1, 0.55, 0.78, 0.9)) +
        "trigger aNeutralMode; wait 300; shot shelf_and_rod; " +
        // A pair of Halvo PVC hinged doors on the middle module is refused:
        // the sliding doors in front leave its leaves no room to open (asked
        // before a drawer gives the run inset drawers, which refuse it too).
        "showtab frCatRundvikTurning1; wait 800; click frCatRundvikTurning1/sbHalvoPvc; wait 300; " +
        click_steps(at(module, 1, 0.03, 0.5, 1.0)) + "movein " + at(module, 1, 0.97, 0.95, 1.0) +
        "; wait 300; shot hinged_refused; clickin " + at(module, 1, 0.97, 0.95, 1.0) + "; wait 500; "
        "trigger aNeutralMode; wait 300; count qrv_turning_door; " +
        // A drawer behind the left end door; the middle module refuses one.
        page_steps(f, "Drawers") + "click " + f + "/sbVariableSizeSingleDrawer; wait 300; " +
        click_steps(at(module, 0, 0.5, 0.1, 0.9)) +
        "trigger aNeutralMode; wait 300; shot drawer; "
        "click " +
        f + "/sbVariableSizeSingleDrawer; wait 300; movein " + at(module, 1, 0.5, 0.1, 0.9) +
        "; wait 300; shot drawer_refused; clickin " + at(module, 1, 0.5, 0.1, 0.9) +
        "; wait 500; "
        "trigger aNeutralMode; wait 300; " +
        // Black on the new shelf.
        "showtab " + f + "/tsColors; wait 500; click " + f + "/swatch_COL_A001_ZWART; wait 300; " +
        click_steps(at(module, 1, 0.5, 0.3, 0.9)) +
        "trigger aNeutralMode; wait 300; shot black_shelf; "
        "nested qrv_variable_size_drawer; parts qrv_shelf; parts qrv_rod; " +
        // The doors from the room, a door under the mouse: its sizes on the status line.
        "showtab frOstrelDoors1; wait 800; trigger aTopView; wait 800; trigger aSetFrontView; " +
        click_at(plan(1500, 1500)) + "wait 1000; movein " + at("qrv_ostrel_b_door", 0, 0.5, 0.5, 1.0) +
        "; wait 800; texts door_status.txt; shot door_status; " + stage + "wardrobe; ";

    // The front view set on the wall a page's product goes to first (the
    // page's steps show it), clicked on the wall in the plan; the plan shown
    // again for the placing clicks.
    const auto front_view_on = [](pixel wall) {
        return "trigger aTopView; wait 800; trigger aSetFrontView; " + click_at(wall) +
               "wait 800; trigger aTopView; wait 800; ";
    };

    // The Brekko run along the front wall, from wall to wall (as wide as its
    // dialog offers), a pair of Halvo PVC hinged doors drawn over a module.
    const std::string brekko_steps =
        front_view_on(plan(1500, room_depth + 50)) + brekko_page_steps(plan(1500, room_depth - 150), "eDistFront") +
        "showtab frCatRundvikTurning1; wait 800; click frCatRundvikTurning1/sbHalvoPvc; wait 300; " +
        // Within the opening between its horizontal blendes (140 and 150 mm).
        click_steps(at("qrv_brekko_module", 3, 0.03, 0.08, 1.0)) +
        click_steps(at("qrv_brekko_module", 3, 0.97, 0.92, 1.0)) + "trigger aNeutralMode; wait 300; shot hinged; "
        "nested qrv_turning_door; nested qrv_brekko_module; " + stage + "brekko; ";

    // The Lumo Plus doors along the right wall, 50 mm before it, between the
    // Ostrel doors and the Brekko run; a grip on the first door and black on
    // the second (wherever the view shows them).
    const slidingdoortabs::door_spots lumo{plan(room_width - 50, 900), plan(room_width - 50, 2900),
                                           plan(room_width - 400, 1900),
                                           at("qrv_lumoplus_b_door", 0, 0.75, 0.5, 1.0),
                                           at("qrv_lumoplus_b_door", 1, 0.5, 0.6, 1.0)};
    const std::string lumo_steps = slidingdoortabs::lumo_plus_steps(lumo) + stage + "lumo_plus; ";

    // The Pellam commode and the Sennet bookshelf along the left wall, the
    // commode 300 mm before the Ostrel doors (clear of the 462 mm the drawer
    // behind them pulls out), the bookshelf 100 mm beside it.
    const std::string pellam_steps =
        front_view_on(plan(-50, 1700)) +
        pellam_page_steps(300, plan(200, 1300), plan(200, 2400), "eDistLeft", "eDistBack", 100) + stage + "pellam; ";

    // The Velmo islands in the middle, 700 mm before the Ostrel doors (the
    // drawer behind them pulls out 462 mm), the Velmo-In 400 mm before the
    // commode (its drawer pulls out 362 mm), the Velmo-Up 60 mm beside it,
    // short of the Lumo doors; each placed from a spot nearer the back wall
    // than a side wall, so that it faces the room as the back wall does;
    // the front view set on each island from before its front.
    const std::string velmo_steps =
        velmo_page_steps(400, 60, 700, plan(1300, 900), plan(2050, 900), plan(1310, 2150), plan(2370, 2150)) + stage +
        "velmo; ";

    // A Brantel element of 600 x 600 mm hung on the left wall above the
    // commode (which stands 983 .. 1883 mm from the back wall, 908 mm high):
    // 1183 .. 1783 mm from the back wall, 1200 mm above the floor. Its
    // corners are drawn from a point of the commode's module to one of the
    // Sennet bookshelf's; its place is typed in the wall's dialog, which
    // measures from the wall's own start at the back wall.
    const std::string brantel_steps =
        "trigger aTopView; wait 800; trigger aSetFrontView; " + click_at(plan(-50, 1700)) +
        "wait 800; showtab frCatBrantelHanging1; wait 800; trigger aFrontView; wait 1000; " +
        brantel_page_steps({pixel_of("qrv_pellam_commode_module", 0, 0.53, 0.065, 0.5),
                            pixel_of("qrv_pellam_commode_module", 0, 0.547, 0.081, 0.5),
                            pixel_of("qrv_module_sennet", 0, 0.734, 0.362, 0.5)},
                           room_depth - 1783, 1200, 1183) +
        stage + "brantel; ";

    // The order: its data with a new customer, printed, saved, mailed; Exit.
    const std::string chain = order_data_steps("4711", "Q-2026") + print_order_steps(pdf, true) +
                              "menu miFile; wait 400; item aSaveAs; " + file_dialog_steps(saved()) +
                              "await none; wait 500; " + mail_order_steps() +
                              "menu miFile; wait 400; item aExit; await QMessageBox; key N; await none";

    const run_result made = run(room_steps + ostrel_steps + run_behind_steps + brekko_steps + lumo_steps +
                                pellam_steps + velmo_steps + brantel_steps + "design; " + chain);
    expect_clean(made);
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: click fSystemMeasure/sbOK",
                                                   "Test hook: click fInteriorMeasure/sbOK",
                                                   "Test hook: click frmAddOrder/sbSave", "Print: job printed",
                                                   "Test hook: click fMailPreview/sbOK", "Test hook: item aExit"}),
              "");

    // ---- The wizard: the centre width refused with its range and reason ----
    const std::vector<std::string> refused = hooks(made, "dialog QMessageBox 'Measurements': ");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused.front().find("Width in the centre: 100 mm lies outside 2900 to 3100 mm."), std::string::npos)
        << refused.front();
    // The system stands across the room, its back 598 mm from the back wall
    // (its line at 650 mm less half its depth of 85 mm, a whole millimetre).
    const std::vector<std::string> top = hooks(made, "design: ");
    EXPECT_NE(std::find_if(top.begin(), top.end(),
                           [](const std::string& l) {
                               return l.rfind("design: qrv_system colour none article  rotation 0.000000 at 0,5980 size "
                                              "30000,25000,851", 0) == 0;
                           }),
              top.end())
        << ::testing::PrintToString(top);

    // ---- The run behind the doors: against the back wall, matched to the doors ----
    EXPECT_NE(std::find_if(top.begin(), top.end(),
                           [](const std::string& l) {
                               return l.rfind("design: qrv_rundvik_interior colour COL_A003_WIT article VI22-RUN "
                                              "rotation 0.000000 at 0,0 size 30000,", 0) == 0;
                           }),
              top.end())
        << "the run against the back wall, from wall to wall";
    const std::vector<int> widths = module_widths(hooks(made, "nested: "), module);
    ASSERT_EQ(widths.size(), 3u) << ::testing::PrintToString(widths);
    EXPECT_NEAR(widths[0], end_module, 1);
    EXPECT_NEAR(widths[1], middle_module, 2);
    EXPECT_NEAR(widths[2], end_module, 1);

    // ---- A drawer behind the left end door, none in the middle ----
    const std::vector<std::string> drawers = hooks(made, "nested: qrv_variable_size_drawer in qrv_rundvik_module ");
    ASSERT_EQ(drawers.size(), 1u) << ::testing::PrintToString(hooks(made, "nested: "));
    EXPECT_NE(drawers.front().find(" at 220,"), std::string::npos) << drawers.front();
    EXPECT_EQ(drawers.front().find(" error "), std::string::npos) << "the doors slide clear of it: " << drawers.front();
    EXPECT_TRUE(std::any_of(made.log.begin(), made.log.end(), [](const std::string& l) {
        return l.find("Placing: qrv_variable_size_drawer refused: The sliding doors in front cannot slide far enough "
                      "aside to pull this part out here, whatever the module's width. It goes into a module behind "
                      "an outer door") != std::string::npos;
    })) << "the middle module says where a drawer goes";

    // ---- The front view's measures read whole beside its rulers ----
    // The room's width (3000 mm) above the room and its height (2500 mm) on
    // each side: each text's box lies right of the side ruler and below the
    // top ruler, within the panel, and the picture shows the text in it.
    // The empty room's front view on the room page draws none, and the step says so.
    const std::vector<std::string> measured = hooks(made, "front measures (");
    ASSERT_EQ(measured.size(), 2u) << ::testing::PrintToString(measured);
    EXPECT_TRUE(measured.front().ends_with("):")) << measured.front();
    const QImage empty_front = QImage(QString::fromStdString((artifacts / "empty_front.png").string()));
    ASSERT_FALSE(empty_front.isNull());
    std::istringstream line(measured.back().substr(std::string("front measures (").size()));
    int panel_w = 0, panel_h = 0, ruler = 0;
    char sign = 0;
    std::string word;
    line >> panel_w >> sign >> panel_h >> sign >> word >> ruler >> word;
    ASSERT_GT(ruler, 0) << measured.back();
    const QImage front = QImage(QString::fromStdString((artifacts / "front_measures.png").string()));
    ASSERT_EQ(front.size(), QSize(panel_w, panel_h)) << "the main view's picture";
    std::vector<std::string> labels;
    std::string label;
    while (line >> label) {
        int x = 0, y = 0, w = 0, h = 0;
        char comma = 0, by = 0, end = 0;
        line >> x >> comma >> y >> w >> by >> h >> end;
        ASSERT_TRUE(line && end == ';') << measured.back();
        labels.push_back(label);
        SCOPED_TRACE(label + " at " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) +
                     "x" + std::to_string(h));
        EXPECT_GE(x, ruler) << "right of the side ruler";
        EXPECT_GE(y, ruler) << "below the top ruler";
        EXPECT_LE(x + w, panel_w);
        EXPECT_LE(y + h, panel_h);
        // The text's white strokes show in its box, on the view's dark
        // background (the rulers, light grey, would cover them).
        int white = 0;
        for (int py = std::max(y, 0); py < std::min(y + h, front.height()); ++py) {
            for (int px = std::max(x, 0); px < std::min(x + w, front.width()); ++px) {
                white += qGray(front.pixel(px, py)) > 240;
            }
        }
        EXPECT_GT(white, w * h / 10) << "the text drawn in its box";
        // The same room's front view on the room page, empty, shows no text there.
        int empty_white = 0;
        for (int py = std::max(y, 0); py < std::min(y + h, empty_front.height()); ++py) {
            for (int px = std::max(x, 0); px < std::min(x + w, empty_front.width()); ++px) {
                empty_white += qGray(empty_front.pixel(px, py)) > 240;
            }
        }
        EXPECT_EQ(empty_white, 0) << "no measure drawn in the empty room's front view";
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"3000", "2500", "2500"}));

    // ---- No hinged door behind the sliding doors: the user is told why ----
    EXPECT_TRUE(std::any_of(made.log.begin(), made.log.end(), [](const std::string& l) {
        return l.find("Placing: qrv_turning_door refused: ") != std::string::npos &&
               l.find("cannot open here: the sliding doors in front stand in the way of its swing.") != std::string::npos;
    })) << "the hinged doors behind the sliding doors are refused with their reason";
    EXPECT_EQ(hooks(made, "count qrv_turning_door: "), (std::vector<std::string>{"count qrv_turning_door: 0"}));

    // ---- The doors' sizes on the status line, in millimetres ----
    const std::vector<std::string> status = artifact_lines("door_status.txt");
    EXPECT_TRUE(std::any_of(status.begin(), status.end(), [](const std::string& l) {
        return l.find("W:1023, H:2450") != std::string::npos;
    })) << ::testing::PrintToString(status);

    // ---- Every page's product is in the design ----
    for (const char* type : {"qrv_system", "qrv_rundvik_interior", "qrv_brekko_interior",
                             "qrv_pellam_commode_interior", "qrv_interior_sennet", "qrv_velmo_in_interior",
                             "qrv_velmo_up_interior", "qrv_brantel_hanging_element_open"}) {
        EXPECT_TRUE(std::any_of(top.begin(), top.end(), [&](const std::string& l) {
            return l.rfind(std::string("design: ") + type + " ", 0) == 0;
        })) << type;
    }
    EXPECT_FALSE(hooks(made, "nested: qrv_turning_door in qrv_brekko_module").empty()) << "the hinged doors";

    // ---- The printed order: every line from the seed, nothing the design does not deserve ----
    const std::string first = printed(pdf);
    const std::vector<std::string> codes = expect_priced_from_seed(first);
    for (const char* code : {"VD-H1", "FT-ROD-ALU", "HV-STD-PVC", "BR-SIDE", "PC-CORPUS", "SEN-INT", "VI-ISL-22",
                             "VU-ISLAND-2", "DG-LUMO-V3", "BRH-O"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    // Each part named as its line's other boards are, "22 mm plinth" beside
    // "22 mm module side", never a bare word in lower case.
    EXPECT_NE(first.find(" 22 mm plinth "), std::string::npos) << first;
    EXPECT_FALSE(std::regex_search(first, std::regex("I004 +plinth "))) << first;
    // No designer's warning ("*** ... ***") on a design that deserves none.
    EXPECT_EQ(first.find("***"), std::string::npos) << first;
    for (const char* wanted : {"4711", "Q-2026", "Piet Jansen"}) {
        EXPECT_NE(first.find(wanted), std::string::npos) << wanted;
    }

    // ---- The mail: one message with the design and the order ----
    const std::optional<zeltest::received_mail> mail = server.mail(1);
    ASSERT_TRUE(mail);
    EXPECT_TRUE(mail->tls);
    std::vector<std::string> attached;
    for (const zeltest::received_part& part : mail->parts) {
        if (!part.filename.empty()) {
            attached.push_back(part.filename);
        }
    }
    EXPECT_EQ(attached, (std::vector<std::string>{"4711.xml", "4711.pdf"}));

    // ---- Started again: the saved design prints the same order ----
    expect_reprinted_alike(first);
}

} // namespace main_first_wardrobe_program_test
