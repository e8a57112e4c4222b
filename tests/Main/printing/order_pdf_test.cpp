// The order document of a stored order printed to a PDF file from the open
// design (the order mail's attachment), read back with pdftotext: printed only
// while the open design is that order's design as its file holds it (opened,
// saved or stored, and not changed since), refused with a message otherwise,
// when the design has no order document, and when the file cannot be written,
// leaving no file; the design's print device is put back in every case.
#include "Main/printing/order_pdf.h"

#include "../documents_support.h"
#include "modelbase/translation_repository.h"
#include "support/file_size_limit.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>

namespace Main_order_pdf_test {

namespace fs = std::filesystem;

std::string pdf_text(const fs::path& pdf)
{
    std::string out;
    if (FILE* pipe = ::popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
            out.append(buffer.data(), n);
        }
        ::pclose(pipe);
    }
    return out;
}

struct order_pdf : doctest::design_fixture
{
    fs::path folder = home.path() / "mail";
    fs::path design = home.path() / "Orders" / "4711.zelqv";

    void SetUp() override
    {
        start();
        build_design(1);
        model->push_snapshot();
        fs::create_directories(folder);
        fs::create_directories(design.parent_path());
    }

    // The design stored as order 4711: its file written with the order it carries.
    admin::order store()
    {
        global->order.set_id(7);
        global->order.set_guid("{0C2D5E1A-7F3B-4C11-9A0E-3D2B1C4A5F60}");
        global->order.set_dealer_order_code("4711");
        global->order.set_file_path(design.string());
        EXPECT_TRUE(model->save_document(design.string()));
        return global->order;
    }

    // The message of the refusal, or "" when the PDF was printed.
    std::string refusal(const admin::order& o)
    {
        try {
            const fs::path pdf = printer::print_order_pdf(*model, global->translations, o, folder);
            EXPECT_EQ(pdf, folder / "4711.pdf");
            EXPECT_TRUE(fs::exists(pdf));
            return {};
        } catch (const zel_msg_exception& e) {
            return e.message();
        }
    }

    std::string text(const char* key) const { return global->translations.get_string(key); }
};

TEST_F(order_pdf, TheStoredOrdersDocumentIsPrintedThroughTheDesignsJobAndItsDeviceComesBack)
{
    const admin::order o = store();
    ASSERT_EQ(refusal(o), "");
    const std::string printed = pdf_text(folder / "4711.pdf");
    EXPECT_NE(printed.find("ORDER text"), std::string::npos) << "the collection's ORDER document:\n" << printed;
    EXPECT_NE(printed.find("4711"), std::string::npos) << "the order's code in the page header:\n" << printed;
    EXPECT_EQ(model->get_printer(), &printer);
    EXPECT_TRUE(printer.jobs.empty()) << "the PDF is a job of its own";
    ASSERT_FALSE(collection.built.empty());
    EXPECT_EQ(collection.built.back().first, "ORDER");
}

TEST_F(order_pdf, OnlyTheOpenDesignOfTheOrderAsItsFileHoldsItIsPrinted)
{
    const std::string not_open = text("MAIL_ERROR_ORDER_NOT_OPEN");
    ASSERT_NE(not_open, "MAIL_ERROR_ORDER_NOT_OPEN");
    struct step
    {
        const char* what;
        std::function<void(order_pdf&, admin::order&)> act;
        bool printed;
    };
    const step steps[] = {
        {"stored", [](order_pdf&, admin::order&) {}, true},
        {"another order", [](order_pdf&, admin::order& o) { o.set_id(8); }, false},
        {"another GUID", [](order_pdf&, admin::order& o) { o.set_guid("{other}"); }, false},
        {"not stored", [](order_pdf&, admin::order& o) { o.set_id(-1); }, false},
        {"changed after storing",
         [](order_pdf& t, admin::order&) {
             t.build_design(1);
             t.model->push_snapshot();
         },
         false},
        {"the change undone", [](order_pdf& t, admin::order&) { t.model->undo(); }, true},
        {"the change redone", [](order_pdf& t, admin::order&) { t.model->redo(); }, false},
        {"saved under another name",
         [](order_pdf& t, admin::order&) { ASSERT_TRUE(t.model->save_document(t.file("mine.zelqv").string())); },
         false},
        {"its file opened", [](order_pdf& t, admin::order&) { ASSERT_TRUE(t.model->load_document(t.design.string(), false)); },
         true},
        {"the history restarted", [](order_pdf& t, admin::order&) { t.model->restart_history(); }, true},
        {"another design opened",
         [](order_pdf& t, admin::order&) {
             ASSERT_TRUE(t.model->load_document(t.file("mine.zelqv").string(), false));
         },
         false},
    };
    admin::order o = store();
    for (const step& s : steps) {
        SCOPED_TRACE(s.what);
        admin::order mailed = o;
        s.act(*this, mailed);
        fs::remove(folder / "4711.pdf");
        const std::string told = refusal(mailed);
        if (s.printed) {
            EXPECT_EQ(told, "");
        } else {
            EXPECT_EQ(told.rfind(not_open, 0), 0u) << told;
            EXPECT_FALSE(fs::exists(folder / "4711.pdf"));
        }
    }
}

TEST_F(order_pdf, ADesignWithoutAnOrderDocumentOrAFolderThatCannotTakeTheFileIsRefusedAndLeavesNoFile)
{
    const admin::order o = store();
    collection.known_keys = {"ORDER_DRAWINGS"};
    EXPECT_EQ(refusal(o), text("MAIL_ERROR_NO_ORDER_DOCUMENT"));
    EXPECT_TRUE(fs::is_empty(folder));

    collection.known_keys = {"ORDER"};
    folder = home.path() / "gone";
    const std::string told = refusal(o);
    // The reason alone, naming the folder: no printer failed.
    EXPECT_EQ(told, "The folder of the PDF file does not exist: " + folder.string());
    EXPECT_EQ(told.find(text("UIMF_PRINTER_FAILED")), std::string::npos) << told;
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(model->get_printer(), &printer);
}

// The mail's PDF on a full disk (files of the process held to 4 KB): the
// printing is refused with the reason naming the file, and no
// file, empty or cut short, is left to be attached.
TEST_F(order_pdf, OnAFullDiskTheOrdersPdfIsRefusedAndNoFileIsLeft)
{
    const admin::order o = store();
    std::string told;
    {
        const zeltest::file_size_limit full(4096);
        told = refusal(o);
    }
    EXPECT_EQ(told.rfind("The PDF file could not be written whole (is the disk full?): " +
                             (folder / "4711.pdf").string(),
                         0),
              0u)
        << told;
    EXPECT_EQ(told.find(text("UIMF_PRINTER_FAILED")), std::string::npos) << told;
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(model->get_printer(), &printer);
    EXPECT_EQ(refusal(o), "") << "with room again it prints";
}

} // namespace Main_order_pdf_test
