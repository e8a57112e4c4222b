// The order record a design carries, and the print job, drawing-image and
// order-list writers, with recording devices.
#include "Main/orders/order.h"
#include "Main/printing/document_printer.h"
#include "Main/printing/drawing_file_saver.h"
#include "Main/printing/room_layer.h"
#include "Main/printing/xml_orderlist_writer.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/lines.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

namespace Main_orders_printing_test {

admin::order filled_order()
{
    admin::order o;
    o.set_id(42);
    o.set_guid("{8F0E}");
    o.set_order_date(40242.5);
    o.set_mail_date(40243.25);
    o.set_dealer_order_code("K-17");
    o.set_confirmation_code("C-9");
    o.set_remarks("Ring twice & wait <here>");
    o.set_delivery_street("Side 2");
    o.set_delivery_city("Gouda");
    o.set_salesperson("Piet");
    o.set_commission("Kitchen Anna");
    o.set_small_material(true);
    o.set_combined_delivery(true);
    o.set_third_party_supply(true);
    o.set_measure_on_location(true);
    o.set_pre_delivery(true);
    admin::customer& c = o.get_customer();
    c.set_id(7);
    c.set_surname("Dijk");
    c.set_centerfix("van");
    c.set_prename("Anna");
    c.set_company_name("ACME");
    c.set_street("Main 1");
    c.set_postal_code("1234 AB");
    c.set_city("Utrecht");
    c.set_province("Utrecht");
    c.set_country("NL");
    c.set_telephone1("030-1");
    c.set_telephone2("06-2");
    c.set_fax("030-3");
    c.set_email("anna@example.com");
    return o;
}

TEST(order_record, EveryFieldSurvivesItsElement)
{
    const admin::order original = filled_order();
    std::unique_ptr<xml::tag> element(original.write_to_xml());
    std::vector<std::string> names;
    for (const xml::tag* child : element->get_subtags()) {
        names.push_back(child->get_name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"order_id", "order_guid", "dealer_ordercode", "confirmation_code",
                                                "order_date", "mail_date", "remarks", "delstreet", "delcity",
                                                "sales", "commission", "small_mat", "comb_del", "del3d", "measloc",
                                                "predel", "customer"}));
    // Through the text of a file, as a design carries it.
    std::ostringstream text;
    element->write_to_stream(text);
    xml::tag reread;
    reread.parse(text.str(), xml::ignore_whitespace_between_elements);
    admin::order back;
    back.read_from_xml(reread);
    EXPECT_EQ(back, original);
}

TEST(order_record, ResetMakesANewUnsavedOrder)
{
    admin::order o = filled_order();
    o.reset();
    EXPECT_EQ(o.get_id(), -1);
    EXPECT_TRUE(o.get_guid().empty());
    EXPECT_TRUE(o.get_dealer_order_code().empty());
    EXPECT_TRUE(o.get_remarks().empty());
    EXPECT_NEAR(o.get_order_date(), admin::ole_date_now(), 1.0 / 24);
    EXPECT_EQ(o.get_mail_date(), 0.0);
    EXPECT_FALSE(o.get_small_material() || o.get_combined_delivery() || o.get_third_party_supply() ||
                 o.get_measure_on_location() || o.get_pre_delivery());
    EXPECT_EQ(o.get_customer(), admin::customer());
}

struct recording_device : printer::print_device
{
    std::vector<std::string> calls;
    bool fail_on_document = false;
    void begin_job(const printer::print_settings& s) override { calls.push_back("begin " + s.title); }
    void print_document(const printer::document& d, const printer::print_settings&) override
    {
        if (fail_on_document) {
            throw std::runtime_error("paper jam");
        }
        calls.push_back("print " + d.get_document_name());
    }
    void end_job() override { calls.push_back("end"); }
    void abort_job() override { calls.push_back("abort"); }
};

refcount_ptr<printer::document> document_named(const std::string& name, const std::vector<std::string>& drawings = {})
{
    refcount_ptr<printer::document> d(new printer::document());
    d->set_document_name(name);
    d->add_part(refcount_ptr<printer::part>(new printer::regular_line(name + " line")));
    for (const std::string& title : drawings) {
        auto* drawing = new printer::drawing();
        drawing->set_title(title);
        d->add_part(refcount_ptr<printer::part>(drawing));
    }
    return d;
}

TEST(document_printer, PrintsOnlyWithDocumentsAndAbortsAFailedJob)
{
    recording_device device;
    printer::document_printer job;
    EXPECT_EQ(job.get_settings().title, "ZEL2 Document");
    job.set_printer(&device);
    job.add_document({});
    job.add_document(refcount_ptr<printer::document>(new printer::document())); // no parts: no page
    EXPECT_FALSE(job.print());
    EXPECT_TRUE(device.calls.empty());

    job.add_document(document_named("Offer"));
    job.add_document(document_named("Plan"));
    EXPECT_TRUE(job.print());
    EXPECT_EQ(device.calls, (std::vector<std::string>{"begin ZEL2 Document", "print Offer", "print Plan", "end"}));
    EXPECT_GT(job.get_settings().printed_at, 0.0);

    device.calls.clear();
    device.fail_on_document = true;
    EXPECT_THROW(job.print(), std::runtime_error);
    EXPECT_EQ(device.calls, (std::vector<std::string>{"begin ZEL2 Document", "abort"}));

    printer::document_printer without_device;
    without_device.add_document(document_named("Offer"));
    EXPECT_ANY_THROW(without_device.print());
}

struct recording_pages : printer::page_image_writer
{
    std::vector<printer::page_image> pages;
    void write_page(const printer::page_image& page, const printer::drawing&) override { pages.push_back(page); }
};

TEST(drawing_file_saver, OneImagePerDrawingNamedByPrefixAndTitle)
{
    recording_pages writer;
    printer::drawing_file_saver saver(&writer);
    saver.set_page_width(1200);
    saver.set_page_height(900);
    saver.set_file_prefix("/out/kitchen_");
    saver.add_document(document_named("A", {"Plan", "Front"}));
    saver.add_document({});
    saver.add_document(document_named("B", {"Wall 1"}));
    EXPECT_EQ(saver.write_files(),
              (std::vector<std::string>{"/out/kitchen_Plan.jpg", "/out/kitchen_Front.jpg", "/out/kitchen_Wall 1.jpg"}));
    ASSERT_EQ(writer.pages.size(), 3u);
    EXPECT_TRUE(writer.pages[0].starts_new_page);
    EXPECT_FALSE(writer.pages[1].starts_new_page);
    EXPECT_TRUE(writer.pages[2].starts_new_page);
    EXPECT_EQ(writer.pages[0].width, 1200);
    EXPECT_EQ(writer.pages[0].height, 900);

    saver.clear_documents();
    EXPECT_TRUE(saver.write_files().empty());
    printer::drawing_file_saver no_writer;
    no_writer.add_document(document_named("A", {"Plan"}));
    EXPECT_ANY_THROW(no_writer.write_files());
}

TEST(xml_orderlist_writer, PartsBecomeChildrenInOrder)
{
    xml::tag list("orderlist");
    printer::xml_orderlist_writer writer;
    writer.write_document({}, list);
    EXPECT_TRUE(list.get_subtags().empty());
    writer.write_document(document_named("A", {"Plan"}), list);
    ASSERT_EQ(list.get_subtags().size(), 2u);
    EXPECT_EQ(list.get_subtags()[0]->get_name(), "line");
    EXPECT_EQ(list.get_subtags()[0]->get_value(), "A line");
    EXPECT_EQ(list.get_subtags()[1]->get_name(), "drawing");
}

TEST(room_layer, IsRegisteredEnabledAndRemembered)
{
    zel::layers registry;
    zel::translation_repository translations;
    registry.register_layer("OTHER", &translations, false, true);
    register_room_layer(registry, &translations);
    ASSERT_EQ(room_layer(), 1);
    EXPECT_EQ(registry.get_name(room_layer()), "UI_ROOM_LAYER");
    EXPECT_TRUE(registry.enabled(room_layer()));
    EXPECT_FALSE(registry.get_flag(room_layer()));
}

} // namespace Main_orders_printing_test
