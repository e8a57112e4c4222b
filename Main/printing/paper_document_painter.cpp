// Printed pages: paper margins, page header, footer and logo around the layout.
#include "Main/printing/paper_document_painter.h"

#include "Common/render/mesh_cache.h"
#include "Main/printing/offscreen_drawing_painter.h"
#include "Main/printing/pdf_pictures.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/header.h"
#include "platform/file/atomic_file.h"
#include "util/zel_exception.h"

#include <QFontMetrics>
#include <QImage>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace printer {

namespace {

namespace fs = std::filesystem;

// Pads with a zero, so 7 becomes "07". A longer number would be written in full rather than cut to
// two digits.
std::string two_digits(int v)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

// "hh:nn:ss" of an OLE date-time.
std::string time_of(double ole)
{
    // For an infinity the subtraction below would give not-a-number, which lround cannot turn into
    // a defined value. The time is left empty instead.
    if (!std::isfinite(ole)) {
        return {};
    }
    // Subtracting the floor gives a part of a day from 0 up to 1. For 45000.75 it is 0.75, which
    // makes 64800 seconds and the text "18:00:00".
    const double fraction = ole - std::floor(ole);
    // Rounding can reach a full day: 0.999999 of a day is 86399.91 seconds and rounds to 86400.
    // The remainder turns that into 00:00:00, where the hour would otherwise read 24.
    const int seconds = static_cast<int>(std::lround(fraction * 86400.0)) % 86400;
    return two_digits(seconds / 3600) + ":" + two_digits(seconds / 60 % 60) + ":" + two_digits(seconds % 60);
}

std::string person_name(const admin::customer& c)
{
    return c.get_full_name();
}

std::string postcode_and_city(const std::string& postcode, const std::string& city)
{
    return admin::words_joined({postcode, city});
}

// Whether the file holds a whole PDF: it starts as one and its last kilobyte
// holds the end-of-file mark, which the writer puts last. A write that failed
// on the way (a full disk) leaves the file empty or cut short.
bool holds_whole_pdf(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    char head[5] = {};
    // A file shorter than five bytes fails this read, so an empty file is answered here, before
    // its size matters.
    if (!in.read(head, sizeof head) || std::string(head, sizeof head) != "%PDF-") {
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A file smaller than a kilobyte is read from its start; without the minimum the seek below
    // would go to a negative place.
    const std::streamoff tail = std::min<std::streamoff>(size, 1024);
    in.seekg(size - tail);
    std::string end(static_cast<std::size_t>(tail), '\0');
    // The mark is looked for anywhere in the tail, because a line end may follow it. A short read
    // counts as a file that is not whole.
    return in.read(end.data(), tail) && end.find("%%EOF") != std::string::npos;
}

} // namespace

// begin_job recognises a PDF job by the format and file name set here. With the full page on, the
// origin is the corner of the paper, so the margins are left to the painter's own settings.
void use_pdf_file(QPrinter& printer, const std::string& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
}

std::string print_failure_text(const QPrinter& printer, const std::string& printer_failed, const std::string& reason)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return reason;
    }
    return printer_failed + "\n" + reason;
}

// The fonts made here are for 96 dots an inch, so that the members hold usable fonts before a job.
// begin_job makes them again for the device's resolution.
paper_document_painter::paper_document_painter(QPrinter* printer)
    : m_printer(printer), m_header_font(make_print_font({false, 9}, 96)), m_footer_font(make_print_font({false, 7}, 96))
{
}

// A job still open is given up as abort_job does it. The pages are stopped before the output is
// discarded, since the worker and the printer's painter may still be writing to the file. The
// eviction hold is released here because begin_job took it for the whole job.
paper_document_painter::~paper_document_painter()
{
    if (m_job_open) {
        glutil::get_mesh_cache().release_eviction();
        stop_pages();
        discard_output();
        end_drawings();
    }
    drop_pdf_pictures();
}

void paper_document_painter::post_page(record::commands page)
{
    // The count of pictures laid so far is kept with the page. Every picture the page uses lies
    // below it, so filling up to that count is enough to complete the page.
    m_held_pages.emplace_back(std::move(page), own_drawing_painter().pictures_laid());
    // With held_pages at 3, posting the fourth page sends the first one out. The pictures are
    // filled before the page is moved to the worker, which would otherwise write it with pictures
    // still unfinished.
    while (m_held_pages.size() > held_pages) {
        own_drawing_painter().fill_pictures(m_held_pages.front().second);
        m_replayer->post(std::move(m_held_pages.front().first));
        m_held_pages.pop_front();
    }
}

void paper_document_painter::drop_pdf_pictures()
{
    // The drawing painter holds a plain pointer to the pictures, so it is cleared before the
    // object it points to is destroyed.
    own_drawing_painter().set_pdf_pictures(nullptr);
    m_pdf_pictures.reset();
}

// The order follows who uses what. The layout painter ends before its record is destroyed, and the
// replayer is cancelled and gone before the printer's painter ends, because its worker paints
// through m_pages. The calls do nothing for parts that were not started, so a half-started job can
// be stopped too.
void paper_document_painter::stop_pages()
{
    m_held_pages.clear();
    if (m_painter.isActive()) {
        m_painter.end();
    }
    if (m_replayer) {
        m_replayer->cancel();
        m_replayer.reset();
    }
    m_record.reset();
    if (m_pages.isActive()) {
        m_pages.end();
    }
}

std::string paper_document_painter::translate(const std::string& key) const
{
    // Without a translation function the key itself is printed.
    return m_settings.translate ? m_settings.translate(key) : key;
}

void paper_document_painter::discard_output()
{
    // A temporary name is set just for a PDF job with a pending file; a job on a printer has
    // nothing to remove here.
    if (!m_temporary.empty()) {
        // The pending file removes what was written under its temporary name.
        m_pending.reset();
        // With an error code the removal does not throw when the file is already gone, which
        // matters because the destructor comes through here.
        std::error_code ec;
        fs::remove(m_temporary, ec);
        // The printer gets the user's file name back, since the next begin_job reads its target
        // from the printer. m_target itself stays filled: end_job still puts it in its messages
        // after this call.
        if (m_printer) {
            m_printer->setOutputFileName(QString::fromStdString(m_target));
        }
    }
    m_pending.reset();
    m_temporary.clear();
}

void paper_document_painter::begin_job(const print_settings& settings)
{
    if (!m_printer) {
        throw std::runtime_error("No printer available for \"" + settings.title + "\"");
    }
    m_settings = settings;
    // Names left from the last job would mislead the later steps: end_job takes an empty
    // m_temporary as the sign of a job without a pending file, and the messages below choose their
    // text by m_target.
    m_target.clear();
    m_temporary.clear();
    begin_drawings();
    set_progress(settings.progress);
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty()) {
        m_target = m_printer->outputFileName().toStdString();
        const fs::path target(m_target);
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            throw std::runtime_error("The folder of the PDF file does not exist: " + folder.string());
        }
        // The folder itself must be writable, because the temporary file is created in it and then
        // renamed there.
        if (::access(folder.c_str(), W_OK) != 0) {
            throw std::runtime_error("The folder of the PDF file cannot be written: " + folder.string());
        }
        // Renaming over a file asks for rights on the folder and not on the file, so a read-only
        // PDF would be replaced without this test.
        if (platform::is_read_only(target)) {
            throw std::runtime_error("The PDF file is read-only and is left as it is: " + m_target);
        }
        try {
            m_pending = std::make_unique<platform::pending_file>(target);
        } catch (const zel_msg_exception& e) {
            // The platform's exception is turned into std::runtime_error, the type that callers of
            // begin_job are told to expect.
            throw std::runtime_error("The PDF file cannot be written: " + e.message());
        }
        m_temporary = m_pending->path().string();
        // From here on the engine writes to the temporary file, while m_target keeps the name the
        // user chose. This has to come before m_pages.begin, which opens the output.
        m_printer->setOutputFileName(QString::fromStdString(m_temporary));
    }
    m_pictures_put = 0;
    if (!m_temporary.empty() && m_hand_over_pictures) {
        // The file is read again at the end: the pictures go in then.
        m_pdf_pictures = std::make_unique<pdf_pictures>();
        own_drawing_painter().set_pdf_pictures(m_pdf_pictures.get());
    }
    m_printer->setDocName(QString::fromStdString(settings.title));
    // When the printer does not start, the pictures and the pending file are undone here, because
    // m_job_open is still false and end_job would return without doing it.
    if (!m_pages.begin(m_printer)) {
        drop_pdf_pictures();
        discard_output();
        throw std::runtime_error(m_target.empty()
                                     ? "No print job could be opened on the printer \"" +
                                           m_printer->printerName().toStdString() + "\""
                                     : "The PDF file cannot be written: " + m_target);
    }
    // The pages are painted on a record and written on a worker, page after
    // page, while the next page is laid out and its drawings painted.
    m_record = std::make_unique<page_record>(*m_printer);
    m_painter.begin(m_record.get());
    m_replayer = std::make_unique<page_replayer>(m_pages, m_printer);
    // Set once the painters and the worker exist. The flag also pairs the eviction hold taken
    // below with one release: end_job, abort_job and the destructor each test it before they
    // release, and the first two clear it.
    m_job_open = true;
    // The drawings share meshes (a part in the plan and in its own views):
    // while the job is open none is evicted, so each is built once for it.
    glutil::get_mesh_cache().hold_eviction();
    set_canvas(&m_painter);
    // The footer and header measure their text with these fonts, so they are sized for the same
    // vertical resolution as the content.
    m_header_font = make_print_font({false, 9}, m_dpi_y);
    m_footer_font = make_print_font({false, 7}, m_dpi_y);
    set_horizontal_margins(0.35);
    set_left_margin(0.35);
    set_vertical_margins(0.5);
    set_color(!settings.black_and_white);
    set_extra_line_width(settings.line_width);
    set_scale_step(settings.scale_step);
    m_page_count = 0;
    m_full_header = true;
    m_first_document = true;
}

// The settings passed here are not used: the copy that begin_job took holds for the whole job.
void paper_document_painter::print_document(const document& d, const print_settings&)
{
    // The first document of a job gets the full header, a later one when it asks for it.
    // paint_header clears the flag on the page that uses it, so the pages after that carry the
    // small header.
    if (m_first_document || d.get_reset_to_full_header()) {
        m_full_header = true;
    }
    m_first_document = false;
    paged_document_painter::print_document(d);
}

void paper_document_painter::end_job()
{
    set_progress(nullptr);
    // A second call, or one after abort_job, ends here and leaves the files alone.
    if (!m_job_open) {
        return;
    }
    // Cleared before anything below can throw, so that the destructor does not release the
    // eviction hold a second time.
    m_job_open = false;
    glutil::get_mesh_cache().release_eviction();
    m_painter.end();
    // new_page posts the page before the one it starts, so the last page is still on the record
    // and is posted here. The painter has to end first for its commands to be complete.
    post_page(m_record->take());
    // Without a count all the pictures still waiting are filled, so the held pages can then go out
    // in their order without further waiting.
    own_drawing_painter().fill_pictures();
    for (auto& page : m_held_pages) {
        m_replayer->post(std::move(page.first));
    }
    m_held_pages.clear();
    const bool ended = m_replayer->finish();
    // Why the worker failed, where it says (a page it could not start).
    const std::string failed = m_replayer->failure();
    const std::string reason = failed.empty() ? std::string() : ": " + failed;
    m_replayer.reset();
    m_record.reset();
    // The pictures kept for the job go once the worker has written them.
    end_drawings();
    std::string pictures_failed;
    // A file not written whole is told as such below.
    if (ended && m_pdf_pictures && holds_whole_pdf(m_temporary)) {
        // The pictures go into the temporary file, before it takes its final name. A failure at
        // this point therefore leaves an existing file of the target name untouched.
        pictures_failed = m_pdf_pictures->write_into(m_temporary);
        m_pictures_put = m_pdf_pictures->replaced();
    }
    drop_pdf_pictures();
    if (!pictures_failed.empty()) {
        discard_output();
        // The pending file was not renamed, so a file found under the target name is the one from
        // before the job.
        throw std::runtime_error(pictures_failed +
                                 (fs::exists(m_target) ? "; the file of that name is kept as it was" : ""));
    }
    // A job without a temporary file is complete once the worker has finished; there is nothing to
    // rename.
    if (m_temporary.empty()) {
        if (!ended) {
            throw std::runtime_error("The printer could not finish the print job" + reason);
        }
        return;
    }
    // The file is tested again even if it was whole above, because write_into has rewritten it
    // since. Nothing cut short by a full disk then reaches the target name.
    if (!ended || !holds_whole_pdf(m_temporary)) {
        discard_output();
        throw std::runtime_error("The PDF file could not be written whole (is the disk full?): " + m_target +
                                 (failed.empty() ? "" : "; " + failed) +
                                 (fs::exists(m_target) ? "; the file of that name is kept as it was" : ""));
    }
    try {
        m_pending->commit();
    } catch (const zel_msg_exception& e) {
        discard_output();
        throw std::runtime_error("The PDF file could not be written whole (is the disk full?): " + e.message() +
                                 (fs::exists(m_target) ? "; the file of that name is kept as it was" : ""));
    }
    // With the pending file and the temporary name cleared, a later discard_output finds nothing
    // to remove and the finished PDF stays.
    m_pending.reset();
    m_temporary.clear();
    m_printer->setOutputFileName(QString::fromStdString(m_target));
}

// May be called with or without an open job: the parts that need one are skipped, and the rest
// clears whatever is left. The pages stop before the pictures and the file go, since the worker
// may be using both.
void paper_document_painter::abort_job()
{
    set_progress(nullptr);
    if (m_job_open) {
        m_job_open = false;
        glutil::get_mesh_cache().release_eviction();
        stop_pages();
        end_drawings();
    }
    drop_pdf_pictures();
    discard_output();
}

void paper_document_painter::new_page()
{
    if (!m_job_open) {
        return;
    }
    // The record begins with a page of its own, so the first call paints on that one. From the
    // second page on, the finished page is taken off the record and posted before an empty one is
    // added.
    if (m_page_count > 0) {
        post_page(m_record->take());
        m_record->add_new_page();
    }
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setFont(get_font(0));
    ++m_page_count;
    // paint_header sets this again on a page that wants the logo; without the reset the logo would
    // return on the pages with a small header.
    m_logo_wanted = false;
    // The header goes first because it sets m_content_top and decides on the logo. The footer sets
    // m_content_bottom, and the logo is painted last, over the header.
    paint_header();
    paint_footer();
    paint_logo();
    m_page_left = m_content.left();
    m_cursor_y = m_content_top;
    // The header and footer leave their own fonts on the painter, so the body font is set once
    // more before the content is laid out.
    m_painter.setFont(get_font(0));
    if (m_page_started) {
        m_page_started();
    }
    mark_page_started();
}

// ---- Header ----

void paper_document_painter::text_at(int x, int y, const std::string& text)
{
    // The rectangle has no size: its corner places the text's top left, and the no-clip flag lets
    // the text run beyond it in full.
    m_painter.drawText(QRect(x, y, 0, 0), Qt::TextDontClip | Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(text));
}

int paper_document_painter::text_width(const std::string& text) const
{
    // Measures with the font now on the painter, so a caller sets the font of the text before
    // asking.
    return QFontMetrics(m_painter.font(), m_painter.device()).horizontalAdvance(QString::fromStdString(text));
}

void paper_document_painter::set_header_bold(bool bold)
{
    // Works on a copy, so m_header_font itself keeps its plain weight.
    QFont f = m_header_font;
    f.setBold(bold);
    m_painter.setFont(f);
}

void paper_document_painter::paint_header()
{
    set_header_bold(true);
    const document* d = current_document();
    if (d && d->use_custom_header()) {
        refcount_ptr<document_header> header;
        if (m_full_header) {
            // The full header counts as used even when the document returns none, so the next page
            // asks for the small one.
            m_full_header = false;
            header = d->get_custom_header_full();
            m_logo_wanted = m_settings.logo && header && header->use_logo();
        } else {
            header = d->get_custom_header_small();
        }
        if (header) {
            paint_custom_header(*header);
        } else {
            // Without a header the content starts a tenth of an inch under the margin, the same
            // gap that the other headers leave beneath them.
            m_content_top = static_cast<int>(m_content.top() + 0.1 * m_dpi_y);
        }
    } else if (m_full_header) {
        m_full_header = false;
        m_logo_wanted = true;
        paint_full_header();
    } else {
        paint_small_header();
    }
}

void paper_document_painter::paint_custom_header(const document_header& header)
{
    const int L = m_content.left();
    const int T = m_content.top();
    const double W = px(1550);
    const int dx = px(20);
    const int dy = py(10);
    // One line is the bold font's height with the padding above and below. Blocks, dividers and
    // texts are all placed in multiples of it.
    const int lh = static_cast<int>(QFontMetrics(m_painter.font(), m_painter.device()).height() + 2 * dy);
    int offset = 0;
    for (const refcount_ptr<header_block>& block : header.get_blocks()) {
        if (!block) {
            continue;
        }
        const int bh = block->get_number_of_lines() * lh;
        const int bt = T + offset;
        // Built from two corner points, so one block's bottom edge lies on the next block's top
        // edge and stacked frames share a single line.
        const QRect frame(QPoint(L, bt), QPoint(static_cast<int>(L + W), bt + bh));
        if (block->use_colored_background()) {
            const graphics::color& c = block->get_background_color();
            const QColor colour(c.get_red_component(), c.get_green_component(), c.get_blue_component());
            if (block->hide_frame()) {
                m_painter.fillRect(frame, colour);
            } else {
                m_painter.setBrush(colour);
                m_painter.drawRect(frame);
            }
            // The coloured brush is taken off again, otherwise the next block's frame would be
            // filled with this block's colour.
            m_painter.setBrush(Qt::NoBrush);
        } else if (!block->hide_frame()) {
            m_painter.drawRect(frame);
        }
        for (const block_divider& divider : block->get_dividers()) {
            // Indents are percentages of the header's width and lines are counted from the block's
            // top. An indent of 50 with a width of 1550 starts 775 to the right of the left edge.
            m_painter.drawLine(static_cast<int>(L + divider.start_indent / 100.0 * W), bt + divider.start_line * lh,
                               static_cast<int>(L + divider.end_indent / 100.0 * W), bt + divider.end_line * lh);
        }
        for (const header_part& part : block->get_parts()) {
            QFont f = m_header_font;
            f.setBold(part.is_bold());
            if (part.use_custom_font_height()) {
                // The absolute value lets a negative height count as its size, and make_print_font
                // turns it into pixels for this device.
                f.setPixelSize(make_print_font({false, static_cast<double>(std::abs(part.get_custom_font_height()))},
                                               m_dpi_y)
                                   .pixelSize());
            }
            m_painter.setFont(f);
            text_at(static_cast<int>(L + part.get_indent() / 100.0 * W + dx),
                    static_cast<int>(bt + dy + part.get_line() * lh), part.get_data());
        }
        // The parts change the font, so the bold header font is put back before the next block.
        set_header_bold(true);
        offset += bh;
    }
    m_content_top = static_cast<int>(T + offset + 0.1 * m_dpi_y);
}

void paper_document_painter::paint_full_header()
{
    const int L = m_content.left();
    const int T = m_content.top();
    const int h1 = py(60);
    const int h2 = py(270);
    const int h3 = py(100);
    const int W = px(1550);
    const int dx = px(20);
    const int dy = py(10);
    const int kind = m_settings.header_kind;
    const admin::order& o = m_settings.order;
    const dealer_data& dealer = m_settings.dealer;

    m_painter.drawRect(QRect(QPoint(L, T), QPoint(L + W, T + h1 + h2 + h3)));
    m_painter.drawLine(L, T + h1, L + W, T + h1);
    // The middle line runs through all three rows. The bottom row is divided further into a
    // quarter, a quarter and a half for salesperson, order date and commission.
    m_painter.drawLine(L + W / 2, T, L + W / 2, T + h1 + h2 + h3);
    const int row = T + h1 + h2;
    m_painter.drawRect(QRect(QPoint(L, row), QPoint(L + W / 4, row + h3)));
    m_painter.drawRect(QRect(QPoint(L + W / 4, row), QPoint(L + W / 2, row + h3)));
    m_painter.drawRect(QRect(QPoint(L + W / 2, row), QPoint(L + W, row + h3)));

    // Kind 0 shows the two order codes and kind 1 the proposal title; with another value the top
    // row keeps its frame but stays empty.
    if (kind == 0) {
        text_at(L + dx, T + dy, translate("PRHD_ORDERCODE"));
        text_at(L + W / 2 + dx, T + dy, translate("PRHD_ORDERCONFIRMATION"));
    } else if (kind == 1) {
        text_at(L + dx, T + dy, translate("PRHD_PROPOSAL"));
    }
    std::string dealer_label = translate("PRHD_DEALER");
    if (m_settings.show_dealer_code) {
        dealer_label += " " + dealer.code;
    }
    text_at(L + dx, T + h1 + dy, dealer_label);
    text_at(L + W / 2 + dx, T + h1 + dy, translate("PRHD_CLIENT"));
    text_at(L + dx, row + dy, translate("PRHD_SALESPERSON"));
    text_at(L + W / 4 + dx, row + dy, translate("PRHD_ORDERDATE"));
    text_at(L + W / 2 + dx, row + dy, translate("PRHD_COMMISSION"));

    set_header_bold(false);
    // Measured after the switch to the plain weight, as the values below are printed in it.
    const int lh = QFontMetrics(m_painter.font(), m_painter.device()).height();
    if (kind == 0) {
        text_at(L + W / 4 + dx, T + dy, o.get_dealer_order_code());
        text_at(L + 3 * W / 4 + dx, T + dy, o.get_confirmation_code());
    }
    const int dealer_top = T + h1 + dy;
    // Row 0 of this box is the label. Name, address and city take rows 1 to 3, row 4 stays blank,
    // and the telephone and fax take rows 5 and 6.
    text_at(L + dx, dealer_top + lh, dealer.name);
    text_at(L + dx, dealer_top + 2 * lh, dealer.address);
    text_at(L + dx, dealer_top + 3 * lh, postcode_and_city(dealer.postcode, dealer.city));
    text_at(L + dx, dealer_top + 5 * lh, translate("UICDF_PHONE") + ": " + dealer.telephone);
    if (!dealer.fax.empty()) {
        text_at(L + dx, dealer_top + 6 * lh, translate("UICDF_FAX") + ": " + dealer.fax);
    }

    const admin::customer& c = o.get_customer();
    std::vector<std::string> client;
    std::string name = person_name(c);
    // A company name of three characters or fewer counts as none. With a longer one the company
    // comes first and the person follows behind a label.
    if (c.get_company_name().size() > 3) {
        client.push_back(c.get_company_name());
        name = translate("UIOL_TAV") + " " + name;
    }
    client.push_back(name);
    client.push_back(c.get_street());
    client.push_back(postcode_and_city(c.get_postal_code(), c.get_city()));
    client.push_back(c.get_country());
    client.push_back(c.get_telephone2().empty() ? c.get_telephone1()
                                                : c.get_telephone1() + " / " + c.get_telephone2());
    for (std::size_t n = 0; n < client.size(); ++n) {
        // One is added because the label stands on row 0. With a company there are six lines,
        // which fill rows 1 to 6.
        text_at(L + W / 2 + dx, dealer_top + static_cast<int>(n + 1) * lh, client[n]);
    }

    text_at(L + dx, row + dy + lh, o.get_salesperson());
    text_at(L + W / 4 + dx, row + dy + lh, admin::ole_date_text(o.get_order_date(), m_settings.language));
    text_at(L + W / 2 + dx, row + dy + lh, o.get_commission());
    m_content_top = static_cast<int>(T + h1 + h2 + h3 + 0.1 * m_dpi_y);
}

void paper_document_painter::paint_small_header()
{
    const int L = m_content.left();
    const int T = m_content.top();
    const int h1 = py(60);
    const int W = px(1550);
    const int dx = px(20);
    const int dy = py(10);
    const admin::order& o = m_settings.order;
    m_painter.drawRect(QRect(QPoint(L, T), QPoint(L + W, T + h1)));
    const auto label_and_value = [&](int x, const std::string& label, const std::string& value) {
        text_at(x, T + dy, label);
        // The width is taken while the label's bold font is still set, since bold text is wider.
        // The value follows in plain weight, and bold returns for the next label.
        const int w = text_width(label);
        set_header_bold(false);
        text_at(x + w + px(50), T + dy, value);
        set_header_bold(true);
    };
    if (m_settings.header_kind == 0) {
        label_and_value(L + dx, translate("PRHD_ORDERCODE"), o.get_dealer_order_code());
    } else if (m_settings.header_kind == 1) {
        text_at(L + dx, T + dy, translate("PRHD_PROPOSAL"));
    }
    const admin::customer& c = o.get_customer();
    // There is room for one name, so the company stands in for the person, by the same length rule
    // as in the full header.
    label_and_value(L + px(500) + dx, translate("PRHD_CLIENT"),
                    c.get_company_name().size() > 3 ? c.get_company_name() : person_name(c));
    label_and_value(L + px(1050) + dx, translate("PRHD_DEALER"), m_settings.dealer.name);
    m_content_top = static_cast<int>(T + h1 + 0.1 * m_dpi_y);
}

void paper_document_painter::paint_logo()
{
    // A null image has no width or height, so this test also keeps the division below from
    // dividing by zero.
    if (!m_logo_wanted || !m_settings.logo || m_settings.logo->isNull()) {
        return;
    }
    // The one-inch square at the top right; a logo that is not square keeps
    // its proportions in it, against the square's top and right edges.
    const QSize size = m_settings.logo->size();
    // The longer side becomes one inch. At 600 dots an inch a logo of 400 by 200 pixels is drawn
    // 600 wide and 300 high.
    const double inch_per_pixel = 1.0 / std::max(size.width(), size.height());
    const int w = static_cast<int>(std::lround(size.width() * inch_per_pixel * m_dpi_x));
    const int h = static_cast<int>(std::lround(size.height() * inch_per_pixel * m_dpi_y));
    const int R = m_content.right();
    const int T = m_content.top();
    m_painter.drawImage(QRect(R - w, T, w, h), *m_settings.logo);
}

// ---- Footer ----

std::string paper_document_painter::footer_text() const
{
    std::string text = admin::ole_date_text(m_settings.printed_at, m_settings.language) + " / " + time_of(m_settings.printed_at) + " / " +
                       std::to_string(m_settings.charge_percentage) + " / " + std::to_string(m_settings.price_region);
    const document* d = current_document();
    // The separator is added together with the extra text, so a document without one leaves no
    // trailing slash.
    if (d && !d->get_extra_footer_text().empty()) {
        text += " / " + d->get_extra_footer_text();
    }
    return text;
}

void paper_document_painter::paint_footer()
{
    m_painter.setFont(m_footer_font);
    const int L = m_content.left();
    const int R = m_content.right();
    const int B = m_content.bottom();
    const int h = QFontMetrics(m_footer_font, m_painter.device()).height();
    // The content ends a tenth of an inch above the footer text, and the line below is drawn
    // halfway into that gap. At 600 dots an inch the gap is 60 and the line lies 30 below the
    // content.
    m_content_bottom = static_cast<int>(B - h - 0.1 * m_dpi_y);
    text_at(L, B - h, m_settings.product_line);
    text_at(L + px(600), B - h, footer_text());
    const std::string number = std::to_string(m_page_count);
    // The number's measured width is taken from the right edge, so 9 and 10 both end there.
    text_at(R - text_width(number), B - h, number);
    const int y = static_cast<int>(m_content_bottom + 0.05 * m_dpi_y);
    m_painter.drawLine(L, y, R, y);
}

} // namespace printer
