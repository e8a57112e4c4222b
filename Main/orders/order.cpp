// The customer and order records: reset, the full name, and their XML elements.
#include "Main/orders/order.h"

#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

namespace admin {

namespace {

// OLE Automation dates cover the years 100 to 9999.
constexpr double min_ole_date = -657434.0;
constexpr double max_ole_date = 2958466.0;

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long days_from_civil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civil_from_days(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const long long ole_epoch = days_from_civil(1899, 12, 30);

const char* const text_children[] = {"surname", "centerfix", "prename", "companyname", "street", "city",
                                     "province", "postalcode", "country", "telephone1", "telephone2", "fax",
                                     "email"};

} // namespace

double ole_date_now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long long days = days_from_civil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                           static_cast<unsigned>(local.tm_mday)) -
                           ole_epoch;
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    return static_cast<double>(days) + seconds / 86400.0;
}

bool ole_date_parts(double date, int& day, int& month, int& year)
{
    if (!std::isfinite(date) || date < min_ole_date || date >= max_ole_date) {
        return false;
    }
    // The day is the whole part toward negative infinity; before the epoch the
    // fraction still counts forward from midnight.
    const long long days = static_cast<long long>(std::floor(date));
    civil_from_days(days + ole_epoch, year, month, day);
    return true;
}

std::string ole_date_text(double date)
{
    int day = 0, month = 0, year = 0;
    if (!ole_date_parts(date, day, month, year)) {
        return {};
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", day, month, year);
    return text;
}

// ---- customer ----

customer::customer() = default;

void customer::clear()
{
    *this = customer();
}

std::string customer::get_full_name() const
{
    std::string name = m_prename;
    if (!m_centerfix.empty()) {
        name += " " + m_centerfix;
    }
    return name.empty() ? m_surname : name + " " + m_surname;
}

xml::tag* customer::write_to_xml() const
{
    auto element = std::make_unique<xml::tag>("customer");
    zel::add_value(*element, "customer_id", m_id);
    const std::string* texts[] = {&m_surname, &m_centerfix,  &m_prename,    &m_company_name, &m_street,
                                  &m_city,    &m_province,   &m_postal_code, &m_country,     &m_telephone1,
                                  &m_telephone2, &m_fax,     &m_email};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        zel::add_value(*element, text_children[i], *texts[i]);
    }
    return element.release();
}

void customer::read_from_xml(const xml::tag& element)
{
    customer read;
    read.m_id = zel::read_int_value(element, "customer_id", -1, INT_MIN, INT_MAX);
    std::string* texts[] = {&read.m_surname, &read.m_centerfix,   &read.m_prename, &read.m_company_name,
                            &read.m_street,  &read.m_city,        &read.m_province, &read.m_postal_code,
                            &read.m_country, &read.m_telephone1,  &read.m_telephone2, &read.m_fax,
                            &read.m_email};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        *texts[i] = zel::read_text_value(element, text_children[i], "");
    }
    *this = std::move(read);
}

// ---- order ----

order::order()
{
    reset();
}

void order::reset()
{
    const std::string path = m_file_path;
    *this = order(unset{});
    m_file_path = path;
    m_order_date = ole_date_now();
}

xml::tag* order::write_to_xml() const
{
    auto element = std::make_unique<xml::tag>("order");
    zel::add_value(*element, "order_id", m_id);
    zel::add_value(*element, "order_guid", m_guid);
    zel::add_value(*element, "dealer_ordercode", m_dealer_order_code);
    zel::add_value(*element, "confirmation_code", m_confirmation_code);
    zel::add_value(*element, "order_date", m_order_date);
    zel::add_value(*element, "mail_date", m_mail_date);
    zel::add_value(*element, "remarks", m_remarks);
    zel::add_value(*element, "delstreet", m_delivery_street);
    zel::add_value(*element, "delcity", m_delivery_city);
    zel::add_value(*element, "sales", m_salesperson);
    zel::add_value(*element, "commission", m_commission);
    zel::add_value(*element, "small_mat", m_small_material);
    zel::add_value(*element, "comb_del", m_combined_delivery);
    zel::add_value(*element, "del3d", m_third_party_supply);
    zel::add_value(*element, "measloc", m_measure_on_location);
    zel::add_value(*element, "predel", m_pre_delivery);
    element->add_subtag(m_customer.write_to_xml());
    return element.release();
}

void order::read_from_xml(const xml::tag& element)
{
    order read{unset{}};
    read.m_id = zel::read_int_value(element, "order_id", -1, INT_MIN, INT_MAX);
    read.m_guid = zel::read_text_value(element, "order_guid", "");
    read.m_order_date = zel::read_double_value(element, "order_date", 0.0, min_ole_date, max_ole_date);
    read.m_mail_date = zel::read_double_value(element, "mail_date", 0.0, min_ole_date, max_ole_date);
    read.m_remarks = zel::read_text_value(element, "remarks", "");
    read.m_dealer_order_code = zel::read_text_value(element, "dealer_ordercode", "");
    read.m_confirmation_code = zel::read_text_value(element, "confirmation_code", "");
    read.m_delivery_street = zel::read_text_value(element, "delstreet", "");
    read.m_delivery_city = zel::read_text_value(element, "delcity", "");
    read.m_salesperson = zel::read_text_value(element, "sales", "");
    read.m_commission = zel::read_text_value(element, "commission", "");
    read.m_small_material = zel::read_bool_value(element, "small_mat", false);
    read.m_combined_delivery = zel::read_bool_value(element, "comb_del", false);
    read.m_third_party_supply = zel::read_bool_value(element, "del3d", false);
    read.m_measure_on_location = zel::read_bool_value(element, "measloc", false);
    read.m_pre_delivery = zel::read_bool_value(element, "predel", false);
    if (const xml::tag* c = element.get_subtag("customer")) {
        read.m_customer.read_from_xml(*c);
    }
    if (read.m_commission.empty()) {
        read.m_commission = read.m_customer.get_full_name();
    }
    read.m_archived = m_archived;
    read.m_file_path = m_file_path;
    *this = std::move(read);
}

} // namespace admin
