// One shop's day through the window: every product line the catalogue
// offers designed into ONE room by a salesperson with the mouse and keys,
// page by page and tab by tab (each page's walk as its own program test
// takes it, at a place of its own in the room), then the whole order chain
// on that design: the order settings, the order data with a new customer,
// File > Print to a PDF file, the production drawings, the QTX export, the
// DXF drawing, the order mailed to a local SMTP server over STARTTLS, File
// > Save, Exit; started again, the design opened from File > Open prints
// the same order word for word. Every priced line of the printed order
// carries the seed's selling price of its article (re-computed from the
// seed SQL), the costs and the total follow the seed's billing rules, and it
// shows no translation key, no price "on request" and no error text.
// Pictures of every stage are kept under <build>/artifacts/every_line/.
#include "catalogue_page_steps.h"
#include "catalogue_program.h"
#include "sliding_door_tabs.h"

#include "support/dxf_reader.h"
#include "support/smtp_test_server.h"

#include <QImage>

#include <chrono>
#include <cmath>
#include <iterator>
#include <optional>

namespace main_every_line_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

// The room: the square template's back wall typed 13000 mm long, 3500 mm
// deep. The plan shows it at `plan_scale` mm a pixel, the inner corner of
// its left and back walls at (plan_x0, plan_y0) of the main view's own
// pixels (those the clicks take: the status line shows (0,0) there; a
// picture of the window shows the view 56 pixels lower, under the menu and
// tool bars). Points of the front view are points of its walls (the back
// wall, 2500 mm high, is the first: `back_wall`), wherever the view shows them.
constexpr int room_width = 13000;
constexpr int room_depth = 3500;
constexpr double plan_x0 = 35.4;
constexpr double plan_y0 = 81.9;
constexpr double plan_scale = 11.31;
const front_view back_wall{0, room_width, 2500};

// The plan's pixel of a point of the room: millimetres from its left wall
// and from its back wall.
pixel plan(double from_left, double from_back)
{
    return plan_view{plan_x0, plan_y0, plan_scale}.at(from_left, from_back);
}

// Along the back wall, left to right (millimetres from the left wall's inner
// face): the Brekko run stands against the left wall, from the back wall to
// the front wall; the hinged doors' runs, the Pellam commode and bookshelf,
// the Brantel element hung above a free stretch, the four interiors' runs;
// the Velmo islands 700 mm before the back wall, the Velmo-In 1500 mm from
// the Brekko's front and the Velmo-Up 500 mm beside it; the Ostrel system
// across the room from the back wall to the front wall, before the right
// wall, under a ceiling measured lower at its left end; two pivot pins from
// the sliding doors' accessories.
constexpr int brekko_depth = 650;         // the free stretch of the back wall begins at its side
constexpr int hinged_left = 100;          // from the Brekko's side: 750 .. 1950, the Deluxe 2250 .. 3750
constexpr int pellam_left = 300;          // the commode 4050 .. 4950, the bookshelf 5250 .. 6124
constexpr int brantel_left = 6424;        // from the left wall: 6424 .. 7024, 1000 mm above the floor
constexpr int interiors_left = 1200;      // from the bookshelf: 7324 .. 8224, then every 950 mm to 11074
constexpr int ostrel_from_right = 1000;   // the system's line, from the right wall
// The panelling's end side against the right wall (behind the Ostrel
// system), 1500 mm from the back wall, its floor panel 800 mm from it.
constexpr int panelling_end_side = 1500;
constexpr int panelling_floor_panel = 800;

// The other door tabs, each a system along the front wall from `left` to
// `right` (millimetres from the left wall; each end more than 200 mm from
// the side of any object along the back wall, which a system's end within
// 200 mm snaps to), the part clicked on its door
// `part_door` (of the line's door class, counted from the left wall) at
// shares of its size, the colour dropped on door `colour_door`.
struct door_tab
{
    std::string (*steps)(const slidingdoortabs::door_spots&);
    const char* door;
    int left, right;
    int part_door;
    double part_x, part_y;
    int colour_door;
    double colour_y;
};
const door_tab door_tabs[] = {
    // The Lumo grip on the right half of a door, black on the other door.
    {slidingdoortabs::lumo_plus_steps, "qrv_lumoplus_b_door", 800, 2500, 0, 0.75, 0.5, 1, 0.6},
    // The divider into a door, black on its upper segment.
    {slidingdoortabs::tarvel_frameless_steps, "qrv_tarvel_b_frameless_door", 2900, 5500, 0, 0.5, 0.5, 0, 0.78},
    // The soft-close dialog on a door, black on the other door.
    {slidingdoortabs::arlen_steps, "qrv_arlen_b_door", 5900, 8600, 0, 0.5, 0.45, 1, 0.6},
    // The round grip on the left half of a door, black on the other door.
    {slidingdoortabs::selvi_steps, "qrv_selvi_b_door", 9000, 11500, 0, 0.3, 0.45, 1, 0.6},
};

class every_line : public catalogue_program
{
};

TEST_F(every_line, EveryOfferedLineIsDesignedIntoOneRoomAndItsOrderIsPricedPrintedExportedMailedAndReprintedAlike)
{
    ZEL_REQUIRE_SMTP_SERVER();
    pictures_folder = "every_line";
    pictures_of("");
    timeout_s = 900;
    zeltest::smtp_test_server server(dir.path() / "mailbox", dealer_mail_server(dir.path()));
    use_dealer_mail_server(root, server.port(), dir.path());
    const fs::path qtx_folder = dir.path() / "qtx";
    fs::create_directories(qtx_folder);
    std::ofstream(root / "qrv.ini", std::ios::app) << "[export]\nqtx_export_path=" << qtx_folder.string() << "\n";
    const fs::path out = dir.path() / "out";
    fs::create_directories(out);
    const fs::path first_pdf = out / "first.pdf";
    const fs::path dxf = out / "every_line.dxf";
    print_from_menu = true;

    // The spots of the plan where each product's measuring tool is clicked:
    // in the free stretch of the back wall right of what stands there.
    const pixel hinged_run = plan(brekko_depth + 300, 200);
    const pixel deluxe_run = plan(brekko_depth + hinged_left + 1200 + 150, 200);
    const pixel commode = plan(3900, 200);
    const pixel bookshelf = plan(5100, 200);
    std::vector<pixel> interiors;
    for (int i = 0; i < 4; ++i) {
        interiors.push_back(plan(7200 + 950 * i, 200));
    }
    // The islands 700 mm before the back wall, clear of the runs behind them.
    const pixel velmo_in = plan(2300, 1000);
    const pixel velmo_up = plan(4200, 1000);
    const int ostrel_x = room_width - ostrel_from_right;
    const std::string stage = "trigger aTopView; wait 800; shot ";
    // The other door tabs' systems side by side along the front wall, each
    // measured from 50 mm before it (the system is drawn against the wall
    // and faces the room's middle: its front looks to the back wall), its
    // front view set from 300 mm before the wall; the part and the colour
    // clicked at points of its doors. The doors of a class are counted from
    // the left wall: a door's right half, seen from the room, is its own.
    std::string door_tabs_steps;
    for (const door_tab& tab : door_tabs) {
        const slidingdoortabs::door_spots spots{plan(tab.left, room_depth - 50), plan(tab.right, room_depth - 50),
                                                plan((tab.left + tab.right) / 2, room_depth - 300),
                                                at(tab.door, tab.part_door, tab.part_x, tab.part_y, 1.0),
                                                at(tab.door, tab.colour_door, 0.5, tab.colour_y, 1.0)};
        door_tabs_steps += tab.steps(spots) + stage + tab.door + "; ";
    }
    // The Ostrel's divider and colour are clicked at points of its door at
    // the back wall, wherever the front view shows it: the divider low on
    // the door (13 % of its height), which it divides in the middle; the
    // colour on the upper segment, at 75 % of the door's height. The doors
    // are counted left to right: the middle door runs on the track nearer
    // the left wall, so the door at the back wall is the second.
    const std::string ostrel_door = "qrv_ostrel_b_door";
    // The ceiling measured 100 mm lower at the Ostrel system's left end than
    // the room's 2500 mm (the wizard's left height): the system fills the gap
    // above its rail at the higher end with its ceiling reducers and its
    // ceiling board.
    const int ostrel_left_height = 2400;

    const std::string design_steps =
        start_steps + "click ROOM_SQUARE_3500; wait 1000; click render_panel/W1; key SelectAll; type " +
        std::to_string(room_width) + "; key Return; wait 1000; room; " + stage + "room; " +
        // The Brekko run on the left wall, from the back wall to the front wall.
        brekko_page_steps(plan(150, room_depth / 2)) + stage + "brekko; " +
        hinged_doors_page_steps(hinged_left, hinged_run, deluxe_run) + stage + "hinged_doors; " +
        "nested qrv_rundvik_module; trigger aTopView; wait 800; " +
        pellam_page_steps(pellam_left, commode, bookshelf) + stage + "pellam; " +
        interiors_page_steps(interiors_left, interiors, 3) + stage + "interiors; " +
        velmo_page_steps(1500, 500, 700, velmo_in, velmo_up) + stage + "velmo; " +
        "showtab frCatBrantelHanging1; wait 800; trigger aFrontView; wait 1000; " +
        brantel_page_steps(back_wall.corners_of(brantel_left, 1000, 600, 600), brantel_left, 1000) + stage +
        "brantel; " +
        ostrel_page_steps({plan(ostrel_x, 30), plan(ostrel_x, room_depth - 30),
                           plan(ostrel_x, room_depth / 2), at(ostrel_door, 1, 0.5, 0.13, 1.0),
                           at(ostrel_door, 1, 0.5, 0.75, 1.0), ostrel_left_height}) +
        stage + "ostrel; " + door_tabs_steps + stage + "door_tabs; " +
        // The front wall's systems side by side in one front view, zoomed to fit.
        "trigger aSetFrontView; " + click_at(plan(7250, room_depth - 300)) +
        "wait 800; click sbResetZoom; wait 800; shot front_wall; trigger aNeutralMode; wait 300; " + stage +
        "front_wall_left; " +
        slidingdoortabs::panelling_steps(plan(room_width + 50, panelling_end_side),
                                         plan(room_width + 50, panelling_floor_panel),
                                         at("qrv_end_side", 0, 0.5, 1.0, 0.5)) +
        stage + "panelling; " +
        // The front view seen from behind the Ostrel system (the pointer
        // between it and the right wall), left with a right click; then the
        // Pellam commode pointed at directly: seen from the room, its left
        // end left of its right end.
        "trigger aSetFrontView; moveto render_panel " + pixel_text(plan(ostrel_x + 500, 2000)) +
        "; wait 300; " + "moveto render_panel " + pixel_text(plan(ostrel_x + 510, 2000)) +
        "; wait 500; shot behind_ostrel; " + "rclickat render_panel " +
        pixel_text(plan(ostrel_x + 510, 2000)) + "; wait 500; trigger aSetFrontView; " +
        click_steps("@" + pixel_text(plan(4350, 200))) + "wait 800; shot commode_front; " + "movein " +
        at("qrv_pellam_commode_interior", 0, 0.1, 0.5, 1.0) + "; movein " +
        at("qrv_pellam_commode_interior", 0, 0.9, 0.5, 1.0) + "; trigger aNeutralMode; wait 300; " +
        // The sliding doors' accessories: two pivot pins from their dialog.
        slidingdoortabs::accessories_steps() + stage + "every_line; design; ";
    // The ceiling lowered from the room's height edit, the order printed so,
    // and the step undone: every product taller than the new ceiling says
    // so, and Undo gives the room and its products back as they were. Under
    // 2000 mm the tall ones; under 1500 mm (the least room height) the
    // Brantel element too, hung from 1000 to 1600 mm.
    struct lowered_ceiling
    {
        int height;
        fs::path pdf;
        // The texts of the printed order's errors (their first words, in the
        // order of the texts' table) and how many products are too high.
        std::vector<std::string> errors;
        int too_high;
    };
    const std::string changed = "The ceiling height changed after this ob";
    const std::string above_it = "This object reaches above the ceiling.";
    // The hinged doors cannot open under it, the bookshelf's top shelves lie
    // above it, and the Ostrel's ceiling rail reaches the ceiling now.
    const std::string shelf_above = "The shelf lies too high in the module.";
    const std::string doors_closed = "The ceiling is too low to open the hinge";
    // The Brekko run, the two hinged doors' runs, the bookshelf, the four
    // interiors; under 1500 mm the Brantel element.
    const std::vector<lowered_ceiling> ceilings = {
        {2000, out / "ceiling_2000.pdf", {changed, above_it, shelf_above, doors_closed}, 8},
        {1500, out / "ceiling_1500.pdf", {changed, above_it, shelf_above, doors_closed}, 9},
    };
    std::string lowering = "value fMain/eRoomHeight; ";
    for (const lowered_ceiling& c : ceilings) {
        const std::string mm = std::to_string(c.height);
        lowering += "click eRoomHeight; key SelectAll; type " + mm + "; key Return; wait 1000; "
                    "value fMain/eRoomHeight; design; trigger aTopView; wait 800; shot ceiling_" + mm + "_plan; "
                    "trigger aFrontView; wait 800; shot ceiling_" + mm + "; " +
                    print_order_steps(c.pdf, true) + "trigger aUndo; wait 1000; value fMain/eRoomHeight; design; " +
                    "trigger aTopView; wait 800; shot ceiling_" + mm + "_undone_plan; trigger aFrontView; wait 800; ";
    }
    // The order chain, from the menus and the dialogs' buttons.
    const std::string chain =
        std::string("menu miTools; wait 400; item mi_order_settings; await fEditOrderSettings; wait 500; "
                    "choose fEditOrderSettings/cmbVat 21; wait 500; window; shot order_settings; "
                    "click fEditOrderSettings/BtnOk; await none; ") +
        order_data_steps("4711", "Q-2026") + print_order_steps(first_pdf, true) +
        "menu miTools; wait 400; item mi_production_drawings; await fProductionDrawings; wait 300; window; "
        "shot production_drawings; click fProductionDrawings/btnSaveDrawings; wait 1000; dialog; key Return; "
        "await fProductionDrawings; wait 300; click fProductionDrawings/sbCancel1; await none; "
        "menu miFile; wait 400; item aSave; " + file_dialog_steps(saved()) + "await none; wait 500; "
        "menu miTools; wait 400; item mi_qtx_export; await fQTXExport; wait 800; click fQTXExport/btnExport; "
        "wait 2000; window; shot qtx_export; click fQTXExport/sbOK; await none; "
        "menu miFile; wait 500; item miSubExport; wait 500; item miExportDXF; " + file_dialog_steps(dxf) +
        "await none; wait 500; " +
        mail_order_steps() +
        "menu miFile; wait 400; item aSave; wait 1000; await none; menu miFile; wait 400; item aExit; await none";
    const run_result made = run(design_steps + lowering + chain);
    // The saved design, kept beside the pictures, is the benchmarks' fixture
    // (tests/fixtures/designs/every_line_room.xml is a copy of it).
    if (fs::exists(saved())) {
        fs::copy_file(saved(), artifacts / "every_line_room.xml", fs::copy_options::overwrite_existing);
    }
    // No door stands under a sloped ceiling: the production drawings (those
    // of sloped doors) tell that none was made.
    const std::string no_drawings = "The design has no sloped doors: no production drawing was made.";
    expect_clean(made, {"production drawings: Not every production drawing could be made:"});
    EXPECT_EQ(hooks(made, "dialog QMessageBox 'Production drawings': Not every production drawing could be made:").size(),
              1u);
    EXPECT_EQ(std::count(made.log.begin(), made.log.end(), no_drawings), 2) << "logged and shown";
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: click fEditOrderSettings/BtnOk",
                                                   "Test hook: click frmAddOrder/sbSave", "Print: job printed",
                                                   "Test hook: click fProductionDrawings/btnSaveDrawings",
                                                   "Test hook: click fQTXExport/sbOK", "Test hook: item miExportDXF",
                                                   "Test hook: click fMailPreview/sbOK", "Test hook: item aExit"}),
              "");
    for (const std::string& line : made.log) {
        if (line.find("Test hook: window ") != std::string::npos) {
            EXPECT_NE(line.find(" fits "), std::string::npos) << line;
        }
    }

    // The commode pointed at after a look from behind the Ostrel is seen from the room.
    std::vector<int> commode_ends;
    for (const std::string& line : hooks(made, "movein qrv_pellam_commode_interior#0 ")) {
        std::smatch m;
        if (std::regex_search(line, m, std::regex(": at (-?[0-9]+) "))) {
            commode_ends.push_back(std::stoi(m[1]));
        }
    }
    ASSERT_EQ(commode_ends.size(), 2u);
    EXPECT_LT(commode_ends[0], commode_ends[1]) << "the commode seen from behind the wall";

    // The Ostrel's divider and colour went where they were clicked: after
    // them its three doors hold four segments, the door at the back wall
    // divided in two equal ones, the upper one black, every other white.
    {
        const auto shot = std::find_if(made.log.begin(), made.log.end(), [](const std::string& l) {
            return l.find("Test hook: shot segment_coloured") != std::string::npos;
        });
        ASSERT_NE(shot, made.log.end());
        struct segment
        {
            int height, size_y;
            std::string colour;
        };
        std::vector<segment> segments;
        for (auto l = std::next(shot); l != made.log.end() && l->find("Test hook: parts qrv_div_profile") == std::string::npos; ++l) {
            std::smatch m;
            if (std::regex_search(*l, m, std::regex("part: qrv_segment at height ([0-9]+) size [0-9]+,([0-9]+),[0-9]+ colour (\\S+)"))) {
                segments.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3]});
            }
        }
        ASSERT_EQ(segments.size(), 4u) << "three doors, one divided";
        const auto black = std::find_if(segments.begin(), segments.end(), [](const segment& g) { return g.colour == "COL_A001_ZWART"; });
        ASSERT_NE(black, segments.end());
        EXPECT_EQ(std::count_if(segments.begin(), segments.end(), [](const segment& g) { return g.colour == "COL_A003_WIT"; }), 3);
        const auto lower = std::find_if(segments.begin(), segments.end(), [&](const segment& g) {
            return &g != &*black && g.size_y == black->size_y;
        });
        ASSERT_NE(lower, segments.end()) << "the divided door's other half";
        EXPECT_GT(black->height, lower->height) << "the upper segment coloured";
    }

    // ---- One design holding every offered line ----
    const std::vector<std::string> top = hooks(made, "design: ");
    const auto placed = [&](const std::string& type) {
        return std::count_if(top.begin(), top.end(), [&](const std::string& l) { return l.rfind("design: " + type + " ", 0) == 0; });
    };
    // The last listing of the design, after the system was drawn.
    struct line_of_the_catalogue
    {
        const char* object;
        const char* code;
    };
    const line_of_the_catalogue lines[] = {
        {"qrv_brekko_interior", "BR-SIDE"},
        {"qrv_rundvik_interior", "HV-STD-PVC"},
        {"qrv_rundvik_interior", "HVD-DOOR"},
        {"qrv_pellam_commode_interior", "PC-DRAWER"},
        {"qrv_interior_sennet", "SEN-BP-0"},
        {"qrv_rundvik38_interior", "SH-XXX"},
        {"qrv_interior_new_19mm", "SH-XXX"},
        {"qrv_interior_19mm", "SH-XXX"},
        {"qrv_velmo_in_interior", "VI-ISL-22"},
        {"qrv_velmo_up_interior", "VU-ISLAND-2"},
        {"qrv_brantel_hanging_element_open", "BRS"},
        {"qrv_system", "DV-14"},
    };
    for (const auto& l : lines) {
        EXPECT_GE(placed(l.object), 1) << l.object << ": " << ::testing::PrintToString(top);
    }

    // ---- The printed order ----
    const std::string first = printed(first_pdf);
    // The Ostrel's ceiling rail, below the ceiling at its higher end, asks for an attachment of its own.
    const std::vector<std::string> codes = expect_priced_from_seed(
        first, {"The ceiling rail does not reach the ceil"}, {}, slidingdoortabs::panelling_order().factored);
    for (const auto& l : lines) {
        EXPECT_TRUE(has(codes, l.code)) << l.object << ": " << l.code;
    }
    // Each door tab's part and colour as its own scenario prints them.
    for (const auto order : {slidingdoortabs::lumo_plus_order, slidingdoortabs::tarvel_frameless_order,
                             slidingdoortabs::arlen_order, slidingdoortabs::selvi_order,
                             slidingdoortabs::panelling_order, slidingdoortabs::accessories_order}) {
        for (const std::string& code : order().codes) {
            EXPECT_TRUE(has(codes, code)) << code;
        }
        for (const std::string& row : order().rows) {
            EXPECT_TRUE(std::regex_search(first, std::regex(row))) << row << " in\n" << first;
        }
    }
    for (const char* code : {"GR-D-160", "QV-70100", "VL-DRAWER", "BRH-O", "PC-CORPUS", "SEN-INT", "BR-VDB",
                             "QV-60350", "FP22-050"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    // The interiors' two tie racks and the doors' two pivot pins, each on a line of its own.
    EXPECT_TRUE(std::regex_search(first, std::regex("\\s2 QV-70100 "))) << first;
    for (const char* wanted : {"4711", "Q-2026", "Piet Jansen", "Dorpsstraat 1", "14/03/2026 / 10:30:00"}) {
        EXPECT_NE(first.find(wanted), std::string::npos) << wanted << ":\n" << first;
    }

    // ---- Under the lowered ceilings, and undone ----
    std::vector<std::string> heights = {"value fMain/eRoomHeight: 2500"};
    for (const lowered_ceiling& c : ceilings) {
        heights.push_back("value fMain/eRoomHeight: " + std::to_string(c.height));
        heights.push_back("value fMain/eRoomHeight: 2500");
    }
    EXPECT_EQ(hooks(made, "value fMain/eRoomHeight: "), heights);
    // The design's listings, each the lines after its "design" step.
    std::vector<std::vector<std::string>> listings;
    for (const std::string& line : made.log) {
        if (line.ends_with("Test hook: design")) {
            listings.emplace_back();
        } else if (const std::size_t at = line.find("Test hook: design: "); at != std::string::npos && !listings.empty()) {
            listings.back().push_back(line.substr(at + 11));
        }
    }
    ASSERT_GE(listings.size(), 1 + 2 * ceilings.size());
    const std::size_t first_listing = listings.size() - 1 - 2 * ceilings.size();
    const std::vector<std::string>& before = listings[first_listing];
    for (std::size_t k = 0; k < ceilings.size(); ++k) {
        const lowered_ceiling& c = ceilings[k];
        SCOPED_TRACE(c.height);
        const std::vector<std::string>& lowered = listings[first_listing + 1 + 2 * k];
        EXPECT_EQ(listings[first_listing + 2 + 2 * k], before) << "undone, the design as it was";
        ASSERT_EQ(lowered.size(), before.size());
        // A product reaches above the ceiling when its top does: one standing
        // on the floor when it is taller, the Brantel element when 1000 mm
        // and its height are. A sliding-door system and its panelling's end
        // side (placed under the old ceiling) say the ceiling changed, a run,
        // bookshelf or wall-hung element that it is too high. The wall
        // attachments of the systems are no products. Nothing else changes.
        const std::regex listed("^design: (\\S+) .* size [0-9]+,([0-9]+),[0-9]+( error [0-9]+ (\\S+))?$");
        std::map<std::string, int> told;
        for (std::size_t i = 0; i < before.size(); ++i) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(lowered[i], m, listed)) << lowered[i];
            const std::string type = m[1];
            const std::string error = m[4];
            EXPECT_EQ(lowered[i].substr(0, lowered[i].size() - m[3].length()), before[i]) << "only its error changed";
            if (type == "qrv_dummy_wall_attachment") {
                EXPECT_EQ(error, "") << lowered[i];
                continue;
            }
            const int floor = type == "qrv_brantel_hanging_element_open" ? 10000 : 0;
            const bool above = floor + std::stoi(m[2]) > 10 * c.height;
            const std::string wanted = !above ? ""
                                       : type == "qrv_system" || type == "qrv_end_side" ? "ERR_CEILING_HEIGHT_CHANGED"
                                                                                         : "ERR_OBJECT_TOO_HIGH";
            EXPECT_EQ(error, wanted) << lowered[i];
            ++told[error];
        }
        EXPECT_EQ(told["ERR_OBJECT_TOO_HIGH"], c.too_high);
        EXPECT_EQ(told["ERR_CEILING_HEIGHT_CHANGED"], 6) << "five systems and the end side";
        // The plan draws the four interiors' runs red at once, outlined
        // along their backs and fronts, and not after the step is undone.
        // A picture of the window shows the view 56 pixels lower.
        const auto red_around_interiors = [&](const std::string& shot) {
            const QImage picture(QString::fromStdString((artifacts / (shot + ".png")).string()));
            std::vector<int> red;
            for (int i = 0; i < 4; ++i) {
                const pixel lo = plan(7200 + 950 * i - 300, -50);
                const pixel hi = plan(7200 + 950 * i + 300, 700);
                int n = 0;
                for (int y = lo.y + 56; y <= hi.y + 56; ++y) {
                    for (int x = lo.x; x <= hi.x; ++x) {
                        const QColor p = picture.pixelColor(x, y);
                        n += p.red() > 200 && p.green() < 80 && p.blue() < 80 ? 1 : 0;
                    }
                }
                red.push_back(n);
            }
            return red;
        };
        const std::string mm = std::to_string(c.height);
        // 600 mm of a run's back edge and as much of its front edge.
        const int both_edges = static_cast<int>(2 * 600 / plan_scale);
        for (const int n : red_around_interiors("ceiling_" + mm + "_plan")) {
            EXPECT_GE(n, both_edges) << "a run too high for the ceiling is drawn red";
        }
        EXPECT_EQ(red_around_interiors("ceiling_" + mm + "_undone_plan"), (std::vector<int>{0, 0, 0, 0}));
        // The order printed under it: each of them says so in its block once,
        // the prices as before.
        const fs::path kept = artifacts;
        artifacts = kept / ("ceiling_" + std::to_string(c.height));
        fs::create_directories(artifacts);
        const std::string low = printed(c.pdf);
        artifacts = kept;
        expect_priced_from_seed(low, c.errors, {}, slidingdoortabs::panelling_order().factored);
        const std::string flat = std::regex_replace(low, std::regex("\\s+"), " ");
        const auto times = [&](const std::string& text) {
            long n = 0;
            for (std::size_t at = flat.find(text); at != std::string::npos; at = flat.find(text, at + 1)) {
                ++n;
            }
            return n;
        };
        EXPECT_EQ(times(above_it), told["ERR_OBJECT_TOO_HIGH"]) << low;
        EXPECT_EQ(times("The ceiling height changed after this object was placed."), told["ERR_CEILING_HEIGHT_CHANGED"])
            << low;
    }

    // ---- The QTX parts list, valid against its schema ----
    const fs::path qtx = qtx_folder / "ZELFN_Q-2026.xml";
    ASSERT_TRUE(fs::exists(qtx));
    fs::copy_file(qtx, artifacts / qtx.filename(), fs::copy_options::overwrite_existing);
    EXPECT_EQ(zeltest::command_output("xmllint --noout --schema '" ZEL_SOURCE_DATA_DIR "/plugin/qtx/qtx_order.xsd' '" +
                                      qtx.string() + "' 2>&1"),
              qtx.string() + " validates\n");

    // ---- The mail: one message over STARTTLS with the design file and the order as PDF ----
    const std::optional<zeltest::received_mail> mail = server.mail(1);
    ASSERT_TRUE(mail);
    EXPECT_TRUE(mail->tls);
    EXPECT_EQ(mail->headers.at("Subject"), "ZEL2: 4711");
    std::vector<std::string> attached;
    for (const zeltest::received_part& part : mail->parts) {
        if (!part.filename.empty()) {
            attached.push_back(part.filename);
        }
    }
    EXPECT_EQ(attached, (std::vector<std::string>{"4711.xml", "4711.pdf"}));
    EXPECT_FALSE(server.mail(2, std::chrono::seconds(1))) << "one message";

    // ---- Started again: the saved design opened from File > Open prints the same order ----
    expect_reprinted_alike(first);
    const std::vector<std::string> again = hooks(reopened, "design: ");
    EXPECT_EQ(std::vector<std::string>(again.begin(), again.end()),
              std::vector<std::string>(top.end() - static_cast<long>(std::min(top.size(), again.size())), top.end()))
        << "the design opened as it was saved";
    // The Ostrel system across the room and the four along the front wall,
    // each facing the room's middle: turned by 180 degrees, its back on the
    // front wall's face. A system drawn along a wall starts half its depth D
    // back from the first click, against the direction drawn, and ends the
    // mouse's offset further on: drawn left to right, both its ends stand D/2
    // left of the clicked points (their millimetres those of the plan pixels
    // clicked). Within 5 mm: the plan's mapping of a pixel is measured to a
    // millimetre, the system's ends are whole millimetres.
    std::vector<std::string> systems;
    std::copy_if(again.begin(), again.end(), std::back_inserter(systems),
                 [](const std::string& l) { return l.rfind("design: qrv_system ", 0) == 0; });
    ASSERT_EQ(systems.size(), 5u) << ::testing::PrintToString(systems);
    const auto clicked_mm = [](double from_left) { return (plan(from_left, 0).x - plan_x0) * plan_scale; };
    for (const door_tab& tab : door_tabs) {
        const auto along = std::find_if(systems.begin(), systems.end(), [&](const std::string& l) {
            std::smatch m;
            if (!std::regex_search(l, m, std::regex(" rotation 180\\.0+ at ([0-9]+),35000 size ([0-9]+),[0-9]+,([0-9]+)"))) {
                return false;
            }
            const double right = std::stod(m[1]) / 10.0;
            const double width = std::stod(m[2]) / 10.0;
            const double half_depth = std::stod(m[3]) / 20.0;
            return std::abs(right - (clicked_mm(tab.right) - half_depth)) <= 5.0 &&
                   std::abs(right - width - (clicked_mm(tab.left) - half_depth)) <= 5.0;
        });
        EXPECT_NE(along, systems.end()) << tab.door << " clicked at " << clicked_mm(tab.left) << ".."
                                        << clicked_mm(tab.right) << " mm in " << ::testing::PrintToString(systems);
    }

    // ---- The DXF drawing: a block reference for the room and for each top-level object ----
    ASSERT_TRUE(fs::exists(dxf));
    const zeltest::dxf_drawing drawing = zeltest::read_dxf_with_ezdxf(dxf);
    ASSERT_EQ(drawing.error, "");
    EXPECT_EQ(drawing.inserts.size(), again.size() + 1) << ::testing::PrintToString(drawing.inserts);
    EXPECT_NE(std::find(drawing.inserts.begin(), drawing.inserts.end(), "room"), drawing.inserts.end());
}

} // namespace main_every_line_program_test
