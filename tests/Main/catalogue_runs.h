// What the program tests on the real catalogue share: the script steps of a
// user's usual moves (the first start, a run placed through the measuring
// dialog, a point of a part clicked, File > Print to a PDF file, a file
// dialog answered, the program ended), and the readings of a printed order
// against the shipped seed SQL (an article's price, the region's selling
// price, the billing constants and transport rows), its priced lines, the
// error texts and translation keys it must not show.
#pragma once

#include "support/smtp_test_server.h"

#include <filesystem>
#include <string>
#include <vector>

namespace catalogueruns {

namespace fs = std::filesystem;

// ---- Script steps ----

// The first start of a run without a design asks the room height over the
// main window, which takes no click until the question is answered.
extern const std::string start_steps;
// The program ends; a question whether to save the design (asked only when
// it changed) is answered no.
extern const std::string end_steps;
// A pixel of the main view.
struct pixel
{
    int x;
    int y;
};

// The spot of the plan (top view) of the first start's room where a
// measuring tool is clicked to place a product at its back wall: the free
// stretch of the wall it stands in is the one under that spot.
inline constexpr pixel back_wall_spot{612, 127};

// The steps that show a page of the frame: "tab:<name>" a tab of it, else
// the entry of its page list.
std::string page_steps(const std::string& frame, const std::string& page);
// A run of the frame's interior button (its menu's item when not empty)
// placed against the wall of the plan's `spot`, `left` mm from what stands
// left of it in the free stretch under the spot (the wall or the run
// before), `width` mm wide (0: the width the dialog offers), `height` mm
// high (0: the height the dialog offers), then the front view on it. The
// distance typed 0 is `against`, the one typed `left` is `along`:
// "eDistBack" and "eDistLeft" for a run along the back wall, "eDistFront"
// and "eDistLeft" along the front wall, "eDistLeft" and "eDistBack" along
// the left wall (the room's sides in the plan, whichever way the run faces).
std::string run_steps(const std::string& frame, const std::string& button, const std::string& item, int width,
                      int left = 0, pixel spot = back_wall_spot, int height = 0,
                      const std::string& against = "eDistBack", const std::string& along = "eDistLeft");
// A point of the main view clicked as a user does, the mouse brought there
// first: "@<x> <y>" a pixel, else a point of a part (`at`).
std::string click_steps(const std::string& at);
// A pixel as the steps name it ("<x> <y>"), and the click at it.
std::string pixel_text(pixel p);
std::string click_at(pixel p);
// A point of the n-th part of a class, as shares of its size.
std::string at(const std::string& type, int n, double fx, double fy, double fz);
// That point as any step takes it in place of a pixel "<x> <y>" of the main
// view: "[<type>#<n> <fx> <fy> <fz>]", put where the point shows when the step runs.
std::string pixel_of(const std::string& type, int n, double fx, double fy, double fz);
// A file dialog answered as a user does: the folder typed and Return (the
// dialog shows it), then the file's name and Return.
std::string file_dialog_steps(const fs::path& file);
// File > Print of the order document alone (the drawings unticked) to the
// PDF file: the print action triggered, or chosen from the File menu with
// the mouse.
std::string print_order_steps(const fs::path& pdf, bool from_menu = false);

// ---- The mail account ----

// The settings of the mail account in the run's ZEL2.ini (English) and
// qrv.ini under `root`: the server at 127.0.0.1 on the port, the dealer's
// login and sender, the maker's addresses; the security and the trusted
// certificates only when given.
void write_mail_settings(const fs::path& root, int port, const fs::path& trusted, const std::string& security = "");
// The account's password, in the file only its owner reads.
void write_mail_password(const fs::path& root, const std::string& password);
// The dealer's password of the local mail server.
inline const char* const dealer_password = "s3cret-Pa55";
// What a local mail server that the run's mail account reaches takes: a
// test certificate made into `folder` (server.pem, server.key), STARTTLS
// required, the dealer's login and password.
zeltest::smtp_server_options dealer_mail_server(const fs::path& folder);
// The run's mail account under `root` for that server (English, STARTTLS,
// its certificate trusted), with the dealer's password.
void use_dealer_mail_server(const fs::path& root, int port, const fs::path& folder);

// ---- The seed ----

// The catalogue price of an article code in the shipped seed SQL ("('CODE', 12.50)"); empty without one.
std::string seed_price(const std::string& code);
// The price of an article in the seed's price rows: the first "('CODE', <digits
// and points>)" of its article rules (seed_article_rules.sql), else of its price
// list (seed_prices.sql), as written; empty without one. The code is matched as
// it is written, not as a pattern.
std::string seed_price_row(const std::string& code);
// Whole currency units of a seed price: the demo region has factor 1, and
// prices and rates hold the same VAT, so a price is rounded up.
long long seed_selling_price(const std::string& code);
// The value of a key of the seed's constants ("('KEY', 'value')").
std::string seed_constant(const std::string& key);
// The transport cost of the seed's region 1 for lines of that amount: the
// highest of its rows whose minimum the amount does not reach.
long long seed_transport_cost(long long lines);

// ---- A printed order ----

std::vector<std::string> words(const std::string& text);
// Whole units of an amount printed as "1206.00".
long long printed_whole(const std::string& amount);
// Words that look like translation keys ("PRHD_DEALER", "UIOL_TAV"): none may be shown.
std::vector<std::string> raw_keys(const std::string& text);
// The error texts of the program and of the catalogue (the English texts of
// their "ERR_" keys) that a printed order's text holds, each once; blanks and
// line breaks count as one blank, so a text that wraps is found too.
std::vector<std::string> error_lines_in(const std::string& printed);

// The words of a printed order's lines that reach past the left edge of the
// next column of its table (a text the column cuts at its end where it
// should wrap), each as "page N: <word> in <the line's words>". The columns'
// left edges are those of the table's headings (code, ART, description,
// colour, sizes: the heading line whose second word is "ART", in every
// language), read from the PDF's word boxes (pdftotext -bbox); a line is an
// order line when its first word is a line number ("12.A") or it starts in
// the description column (an info line, a wrapped line).
std::vector<std::string> words_across_columns(const fs::path& pdf);

// The priced article lines of an order document's text: each line whose last
// two words are amounts, with its article code (the word with a seed price)
// and its quantity (the number before the code; 1 without one).
struct printed_line
{
    std::string code;
    long long quantity;
    // Whether the line prints its quantity (a door's segment takes the door's).
    bool counted;
    std::string unit;
    std::string total;
    std::string text;
};
std::vector<printed_line> priced_lines(const std::string& text);

} // namespace catalogueruns
