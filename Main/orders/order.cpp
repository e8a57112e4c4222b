// The customer and order records: reset, the full name, their rows in the
// orders database, their XML elements and their texts.
#include "Main/orders/order.h"

#include "Main/documents/file_utils.h"
#include "Main/orders/orders_database.h"
#include "modelbase/debug.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <memory>
#include <random>

namespace admin {

namespace {

// OLE Automation dates cover the years 100 to 9999.
constexpr double min_ole_date = -657434.0;
// Exclusive in ole_date_parts: day 2958465 is 31-12-9999, so any time on that last day still
// passes and the next midnight does not.
constexpr double max_ole_date = 2958466.0;

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long days_from_civil(long long y, unsigned m, unsigned d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last in its year.
    y -= m <= 2;
    // Division rounds toward zero, so a negative year is shifted first to get the floor: year -1
    // gives (-1 - 399) / 400 = -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The -3 wraps in unsigned arithmetic and the sum still comes out right, so December gives 9.
    // For 30 December this is (153 * 9 + 2) / 5 + 30 - 1 = 304 days after 1 March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1899-12-30 the era is 4, yoe 299 and doe 109511, which gives 4 * 146097 + 109511 -
    // 719468 = -25569, the value of ole_epoch.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of days_from_civil, working on the same years that begin in March. Day 0 gives era
// 4, yoe 369, doy 306 and mp 10, which is 1-1-1970. Days before 1970 work as well.
void civil_from_days(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The leap days are taken out before the division by 365. The last term matters only for the
    // final day of the 400 years, doe 146096: without it the result would be 400 instead of 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp runs from 0 for March to 11 for February. The last two months lie in the next calendar
    // year, which the line for y adds back.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const long long ole_epoch = days_from_civil(1899, 12, 30);

// The order is a contract: customer::write_to_xml and customer::read_from_xml pair these names by
// index with their own arrays of members. A name added, removed or moved here needs the same
// change in both arrays, or texts end up under the wrong element.
const char* const text_children[] = {"surname", "centerfix", "prename", "companyname", "street", "city",
                                     "province", "postalcode", "country", "telephone1", "telephone2", "fax",
                                     "email"};

// Shared by customer and order. Their load and save functions empty it when they begin and
// failed() fills it, so it tells about the latest of these operations only. An order's load also
// runs its customer's load, which empties it once more.
std::string g_last_error;

// Only the exception's text is kept for last_database_error(); the name of the operation goes to
// the log alone.
void failed(const std::string& operation, const std::exception& e)
{
    g_last_error = e.what();
    get_debug().log(DEBUG_ERROR, operation + " (" + g_last_error + ")");
}

// The children of `element` among `names` that it does not have.
std::string missing_children(const xml::tag& element, std::initializer_list<const char*> names)
{
    // Collected into one text such as "fax, email", so that an element gets one log line however
    // much it lacks.
    std::string missing;
    for (const char* name : names) {
        if (!element.get_subtag(name)) {
            missing += (missing.empty() ? "" : ", ") + std::string(name);
        }
    }
    return missing;
}

// Only logs: reading goes on with the defaults, and nothing is written when `missing` is empty.
void report_missing(const xml::tag& element, const std::string& missing)
{
    if (!missing.empty()) {
        get_debug().log(DEBUG_ERROR, zel::xml_read_source::current() + ": " + element.get_name() +
                                         " lacks " + missing + "; their defaults are used");
    }
}

// Pads to two digits, 7 to "07"; the callers pass parts of a time, 0 to 59.
std::string two(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Hours, minutes and seconds of the time of day of a date.
void time_parts(double date, int& hour, int& minute, int& second)
{
    // Measured from the floor, as ole_date_parts does for the day, so that day and time agree for
    // negative dates too: -1.25 is day -2 at 18:00.
    const double fraction = date - std::floor(date);
    long seconds = std::lround(fraction * 86400.0);
    // Rounding can reach a full day: 0.999999 * 86400 is 86399.9 and rounds to 86400. The day has
    // already been taken from the whole part, so the time stays at 23:59:59 instead of becoming
    // 24:00:00.
    if (seconds >= 86400) {
        seconds = 86399;
    }
    hour = static_cast<int>(seconds / 3600);
    minute = static_cast<int>(seconds / 60 % 60);
    second = static_cast<int>(seconds % 60);
}

} // namespace

// Empty when the latest load or save met no failure. The reference is to the shared text, which
// the next load or save changes, so copy it to keep it.
const std::string& last_database_error()
{
    return g_last_error;
}

// No language means the dash as separator, see date_separator.
std::string date_time_text(double date)
{
    return date_time_text(date, std::string());
}

// The time is added only when it is not midnight: 2.5 gives "01-01-1900 12:00:00" and 2.0 just
// "01-01-1900". A date outside the range gives an empty text.
std::string date_time_text(double date, const std::string& language)
{
    std::string text = ole_date_text(date, language);
    if (text.empty()) {
        return text;
    }
    int hour = 0, minute = 0, second = 0;
    time_parts(date, hour, minute, second);
    // Tested after rounding to whole seconds, so a fraction of less than half a second also counts
    // as midnight.
    if (hour || minute || second) {
        text += " " + two(hour) + ":" + two(minute) + ":" + two(second);
    }
    return text;
}

// Unlike date_time_text, this writes the time at midnight too when it is asked for, and leaves out
// the seconds without rounding: 12:30:45 becomes 12:30. A date outside the range gives an empty
// text.
std::string iso_date_text(double date, bool with_time)
{
    int day = 0, month = 0, year = 0;
    if (!ole_date_parts(date, day, month, year)) {
        return {};
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    std::string result = text;
    if (with_time) {
        int hour = 0, minute = 0, second = 0;
        time_parts(date, hour, minute, second);
        result += " " + two(hour) + ":" + two(minute);
    }
    return result;
}

namespace {
// While this is empty, ole_date_now reads the system clock.
std::function<double()> order_clock;
}

// The clock's answer is used as it is, so it must be an OLE date in days. Passing an empty
// function brings the system clock back.
void set_order_clock(std::function<double()> clock)
{
    order_clock = std::move(clock);
}

// Local wall-clock time as days since 1899-12-30, the time of day as the fraction: 18:00 adds
// 0.75.
double ole_date_now()
{
    if (order_clock) {
        return order_clock();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    const long long days = days_from_civil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                           static_cast<unsigned>(local.tm_mday)) -
                           ole_epoch;
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    return static_cast<double>(days) + seconds / 86400.0;
}

// On false the three results are left untouched, so callers must test the answer before using
// them.
bool ole_date_parts(double date, int& day, int& month, int& year)
{
    // NaN compares false with both limits and would slip past them, so finiteness is tested
    // separately. The test also comes before the conversion to an integer, which is undefined for
    // values that do not fit.
    if (!std::isfinite(date) || date < min_ole_date || date >= max_ole_date) {
        return false;
    }
    // The day is the whole part toward negative infinity; before the epoch the
    // fraction still counts forward from midnight.
    const long long days = static_cast<long long>(std::floor(date));
    // For example 46389 - 25569 = 20820 days after 1970-01-01, which is 2 January 2027.
    civil_from_days(days + ole_epoch, year, month, day);
    return true;
}

// Dutch writes 02-01-2027, German 02.01.2027, English, French and Spanish 02/01/2027.
const char* date_separator(const std::string& language)
{
    // Any other language, and an empty one, gets the dash. The results are string literals, so the
    // pointer stays valid.
    return language == "German"                                                     ? "."
           : language == "English" || language == "French" || language == "Spanish" ? "/"
                                                                                    : "-";
}

std::string ole_date_text(double date)
{
    return ole_date_text(date, std::string());
}

// Day, month, year in every language; only the separator differs. A date that ole_date_parts
// refuses gives an empty text.
std::string ole_date_text(double date, const std::string& language)
{
    int day = 0, month = 0, year = 0;
    if (!ole_date_parts(date, day, month, year)) {
        return {};
    }
    const char* between = date_separator(language);
    char text[16];
    // Ten characters and the terminator, which fit because the separators are single characters
    // and the accepted years have at most four digits.
    std::snprintf(text, sizeof text, "%02d%s%02d%s%04d", day, between, month, between, year);
    return text;
}

// ---- customer ----

customer::customer() = default;

// Assigning a fresh customer resets the id along with the texts, and covers members added later.
void customer::clear()
{
    *this = customer();
}

// order compares its commission with this text to see whether it was taken from the customer, so a
// change of format would make commissions stored earlier look like texts of the user's own.
std::string customer::get_full_name() const
{
    return words_joined({m_prename, m_centerfix, m_surname});
}

// The row is read into a local customer and assigned only when complete, so a failure halfway
// leaves no mixture. A failure clears this customer and sets last_database_error(). An id without
// a row is no failure: the customer then has that id and otherwise default fields.
void customer::load(int id)
{
    g_last_error.clear();
    try {
        platform::db::statement& q = orders_db().run(orders_database::qKlant);
        q.bind_int("Klant_ID", id);
        customer read;
        read.m_id = id;
        if (q.next()) {
            const platform::db::row r = q.current();
            read.m_surname = r.get_text("Achternaam");
            read.m_centerfix = r.get_text("Tussenvoegsel");
            read.m_prename = r.get_text("Voornaam");
            read.m_company_name = r.get_text("Bedrijfsnaam");
            read.m_street = r.get_text("Straat");
            read.m_postal_code = r.get_text("Postcode");
            read.m_city = r.get_text("Woonplaats");
            read.m_province = r.get_text("Provincie");
            read.m_country = r.get_text("Land");
            read.m_telephone1 = r.get_text("Telefoon1");
            read.m_telephone2 = r.get_text("Telefoon2");
            read.m_fax = r.get_text("Fax");
            read.m_email = r.get_text("Email");
            read.m_deleted = r.get_bool("Deleted");
        }
        q.reset();
        *this = std::move(read);
    } catch (const std::exception& e) {
        // clear() does not touch the error text, so a caller can still tell a failed load from an
        // id that has no row.
        failed("fill_klant_data::Failure loading customer data!", e);
        clear();
    }
}

// Exactly -1 means not stored yet: the customer is then looked up by its texts and inserted only
// if none is found. Any other id updates its row. On failure the answer is false and the reason is
// in last_database_error().
bool customer::save()
{
    g_last_error.clear();
    // Remembered because m_id can change below, while the catch block still needs to know which of
    // the two was tried.
    const bool adding = m_id == -1;
    try {
        orders_database& db = orders_db();
        // One list of texts serves the search, the insert and the update. The province is apart
        // because the search is run without it.
        const auto bind_texts = [this](platform::db::statement& s, bool with_province) {
            s.bind_text("Achternaam", m_surname)
                .bind_text("Tussenvoegsel", m_centerfix)
                .bind_text("Voornaam", m_prename)
                .bind_text("Bedrijfsnaam", m_company_name)
                .bind_text("Straat", m_street)
                .bind_text("Postcode", m_postal_code)
                .bind_text("Woonplaats", m_city)
                .bind_text("Land", m_country)
                .bind_text("Telefoon1", m_telephone1)
                .bind_text("Telefoon2", m_telephone2)
                .bind_text("Fax", m_fax)
                .bind_text("Email", m_email);
            if (with_province) {
                s.bind_text("Provincie", m_province);
            }
        };
        if (adding) {
            platform::db::statement& search = db.run(orders_database::qSearchKlant);
            bind_texts(search, false);
            // A customer already stored is reused: its id is taken over and no second row is made.
            if (search.next()) {
                m_id = search.current().get_int("Klant_ID");
                search.reset();
                return true;
            }
            platform::db::statement& insert = db.run(orders_database::iKlant);
            bind_texts(insert, true);
            insert.execute();
            platform::db::statement& last = db.run(orders_database::qLaatsteKlant);
            // No row and a null id are both treated as failure; m_id is then still -1.
            if (!last.next() || last.current().is_null(0)) {
                throw std::runtime_error("the new customer's id cannot be read");
            }
            m_id = static_cast<int>(last.current().get_int64(0));
            last.reset();
            return true;
        }
        platform::db::statement& update = db.run(orders_database::uKlant);
        bind_texts(update, true);
        update.bind_int("Klant_ID", m_id);
        update.execute();
        return true;
    } catch (const std::exception& e) {
        failed(adding ? "add_klant::Failed to insert Klant into database!"
                      : "replace_klant::Failed to update Klant in database!",
               e);
        return false;
    }
}

// The caller owns the returned element. Until the release it is held by a unique_ptr, so it is
// freed if adding a value throws. The deleted mark is not written, so a customer read back has its
// default.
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

// Replaces the whole customer by what the element holds. With reconcile::with_database the result
// is then compared with the stored row of the same id, because a file may carry an id that belongs
// to somebody else in this database.
void customer::read_from_xml(const xml::tag& element, reconcile how)
{
    // Fax and e-mail are read below as well, but their absence is not reported.
    report_missing(element, missing_children(element, {"customer_id", "surname", "centerfix", "prename",
                                                       "companyname", "street", "city", "province", "postalcode",
                                                       "country", "telephone1", "telephone2"}));
    customer read;
    // Without an id the result is -1, which also keeps the customer out of the comparison with the
    // database.
    read.m_id = zel::read_int_value(element, "customer_id", -1, INT_MIN, INT_MAX);
    std::string* texts[] = {&read.m_surname, &read.m_centerfix,   &read.m_prename, &read.m_company_name,
                            &read.m_street,  &read.m_city,        &read.m_province, &read.m_postal_code,
                            &read.m_country, &read.m_telephone1,  &read.m_telephone2, &read.m_fax,
                            &read.m_email};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        *texts[i] = zel::read_text_value(element, text_children[i], "");
    }
    *this = std::move(read);
    // All three are needed: the caller asks for it, the file gave an id, and an orders database is
    // open.
    if (how == reconcile::with_database && m_id >= 0 && orders_database::current()) {
        customer row;
        row.load(m_id);
        // load() empties the error text when it begins, so a text here comes from this very load.
        // A missing row gives no error; its empty fields are compared below like any others.
        if (!last_database_error().empty()) {
            // The database cannot tell: the file's customer stands.
            return;
        }
        // These six fields decide whether it is the same customer. When only another one differs,
        // such as the e-mail address, the id is kept and the stored row is left as it is.
        if (row.m_surname != m_surname || row.m_prename != m_prename || row.m_centerfix != m_centerfix ||
            row.m_street != m_street || row.m_city != m_city || row.m_telephone1 != m_telephone1) {
            // With -1, save() looks for an equal customer or inserts a new one, so the row that
            // has the file's id is not overwritten. If saving fails the id remains -1.
            m_id = -1;
            save();
        }
    }
}

// ---- order ----

order::order()
{
    // reset() builds its blank order with the `unset` constructor; using this default constructor
    // there would recurse without end.
    reset();
}

// Makes a blank order dated now, but keeps the file path. load() also ends here when the order is
// not found or cannot be read.
void order::reset()
{
    // Saved first, since the assignment replaces every member.
    const std::string path = m_file_path;
    *this = order(unset{});
    m_file_path = path;
    m_order_date = ole_date_now();
}

// The mail date recorded in the order file at `path`. Each way of failing gives 0.0, which
// get_info_lines shows as not mailed: no path, no regular file, an unreadable or malformed file,
// no order element, or another GUID. An empty `guid` accepts whatever order the file holds.
double stamped_mail_date(const std::string& path, const std::string& guid)
{
    if (path.empty()) {
        return 0.0;
    }
    // This overload reports trouble through `ec` instead of throwing, so a path that cannot be
    // examined simply counts as no file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return 0.0;
    }
    const std::optional<std::string> text = read_whole_file(path);
    if (!text) {
        return 0.0;
    }
    xml::tag root;
    try {
        root.parse(*text, xml::ignore_whitespace_between_elements);
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, "Mail date not read from " + path + ": " + e.what());
        return 0.0;
    }
    const xml::tag* element = root.get_subtag("order");
    if (!element) {
        return 0.0;
    }
    zel::xml_read_source reading(path);
    // A different GUID means the file now holds another order, whose mail date must not be shown
    // for this one.
    if (!guid.empty() && zel::read_text_value(*element, "order_guid", "") != guid) {
        return 0.0;
    }
    return zel::read_double_value(*element, "mail_date", 0.0, min_ole_date, max_ole_date);
}

// Combines three sources: the order's row, the mail date from its file and the customer's own row.
// All go into a local order that replaces this one only at the end, so a failure in any of them
// gives a blank order rather than half of one.
void order::load(int id)
{
    g_last_error.clear();
    try {
        platform::db::statement& q = orders_db().run(orders_database::qOrder);
        q.bind_int("Order_ID", id);
        if (!q.next()) {
            // An unknown id is not an error: the order becomes blank and last_database_error()
            // stays empty.
            reset();
            return;
        }
        const platform::db::row r = q.current();
        order read{unset{}};
        read.m_id = id;
        // The GUID comes back in the column Order_Status, while save() binds it as Order_GUID.
        read.m_guid = r.get_text("Order_Status");
        read.m_remarks = r.get_text("Bijzonderheden");
        read.m_dealer_order_code = r.get_text("Dealer_OrderCode");
        read.m_confirmation_code = r.get_text("Commissie");
        read.m_delivery_street = r.get_text("AfleverStraat");
        read.m_delivery_city = r.get_text("AfleverPlaats");
        read.m_salesperson = r.get_text("Verkoper");
        read.m_order_date = r.get_double("OrderDatum");
        read.m_combined_delivery = r.get_bool("SamengesteldeLevering");
        read.m_small_material = r.get_bool("KleinMateriaal");
        read.m_third_party_supply = r.get_bool("ToeleveringDerden");
        read.m_measure_on_location = r.get_bool("InmetenOpLocatie");
        read.m_pre_delivery = r.get_bool("Vooraflevering");
        read.m_archived = r.get_bool("Deleted");
        read.m_file_path = r.get_text("Xmlfile");
        // This and the commission are fetched before q.reset(), because `r` belongs to the
        // statement's current row.
        const int customer_id = r.get_int("Klant_ID");
        // The commission stored with the order; a row of before holds none and leaves the field as it was.
        const std::string commission = r.get_text("Commissienaam");
        q.reset();
        read.m_commission = commission.empty() ? m_commission : commission;
        // The mail date is not among the values save() binds, so it is taken from the order's
        // file.
        read.m_mail_date = stamped_mail_date(read.m_file_path);
        read.m_customer.load(customer_id);
        // customer::load reports failure only through the error text. Throwing turns it into a
        // failure of the whole order, so that no order appears with a blank customer. The
        // exception holds its own copy of the text, which failed() then stores again.
        if (!last_database_error().empty()) {
            throw std::runtime_error(last_database_error());
        }
        *this = std::move(read);
    } catch (const std::exception& e) {
        failed("order::load() - Failed to load order data for id: " + std::to_string(id), e);
        reset();
    }
}

// A negative id inserts, any other updates. Only the customer's id is stored here, so a new
// customer must have been saved first to have one. On failure the answer is false and the reason
// is in last_database_error().
bool order::save()
{
    g_last_error.clear();
    try {
        orders_database& db = orders_db();
        const bool inserting = m_id < 0;
        platform::db::statement& s = db.run(inserting ? orders_database::iOrder : orders_database::uOrder);
        s.bind_text("Order_GUID", m_guid)
            .bind_int("Klant_ID", m_customer.get_id())
            .bind_int("Dealer_ID", 0)
            .bind_int("Referentie_ID", 0)
            .bind_text("Verkoper", m_salesperson)
            .bind_text("Commissie", m_confirmation_code)
            .bind_text("Dealer_OrderCode", m_dealer_order_code)
            .bind_double("OrderDatum", m_order_date)
            .bind_text("AfleverStraat", m_delivery_street)
            .bind_text("AfleverPlaats", m_delivery_city)
            .bind_bool("SamengesteldeLevering", m_combined_delivery)
            .bind_bool("KleinMateriaal", m_small_material)
            .bind_bool("ToeleveringDerden", m_third_party_supply)
            .bind_bool("InmetenOpLocatie", m_measure_on_location)
            .bind_bool("Vooraflevering", m_pre_delivery)
            .bind_text("Bijzonderheden", m_remarks)
            .bind_text("Xmlfile", m_file_path)
            .bind_text("Commissienaam", m_commission);
        // Only the update is given these two: the insert gets its id from the database afterwards,
        // and the archived mark is not part of it.
        if (!inserting) {
            s.bind_bool("Deleted", m_archived).bind_int("Order_ID", m_id);
        }
        // For an update the count shows whether the id exists: no changed row becomes an error
        // below, so that the caller does not take the order for stored.
        const int changed = s.execute();
        if (inserting) {
            platform::db::statement& last = db.run(orders_database::qLaatsteOrder);
            if (!last.next() || last.current().is_null(0)) {
                throw std::runtime_error("the new order's id cannot be read");
            }
            m_id = static_cast<int>(last.current().get_int64(0));
            last.reset();
        } else if (changed == 0) {
            throw std::runtime_error("no order with id " + std::to_string(m_id) + " is stored");
        }
        return true;
    } catch (const std::exception& e) {
        failed("save_order::Failed to update or insert Order", e);
        return false;
    }
}

// Writes a random GUID in braces with capital hexadecimal digits and dashes, 38 characters in all.
// read_from_xml later finds the order's row by this text, so its form matters.
void order::new_guid()
{
    // Both are static: the generator is seeded once and then continues its sequence from call to
    // call.
    static std::random_device seed;
    static std::mt19937_64 random(seed());
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 8) {
        // Two 64-bit numbers fill the sixteen bytes, each spread over eight bytes with the lowest
        // first.
        const std::uint64_t value = random();
        for (int k = 0; k < 8; ++k) {
            bytes[i + k] = static_cast<unsigned char>(value >> (8 * k));
        }
    }
    // The high half of this byte becomes 4 and the low half stays random: 0xB7 turns into 0x47.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40); // version 4
    // Only the top two bits are fixed, to binary 10, so the digit written is 8, 9, A or B.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80); // variant
    static const char hex[] = "0123456789ABCDEF";
    std::string text = "{";
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0x0f];
    }
    m_guid = text + "}";
}

// The commission follows the customer as long as it still is the old customer's full name; a text
// of the user's own is kept. For an empty commission `follow` decides.
void order::set_customer_by_id(int id, bool follow)
{
    // Must be settled before the load below, which replaces the customer whose name is compared.
    const bool rewrite = m_commission.empty() ? follow : m_commission == m_customer.get_full_name();
    m_customer.load(id);
    if (rewrite) {
        m_commission = m_customer.get_full_name();
    }
}

// The lines of an order's summary. An order that is not stored, with a negative id, gives a single
// line saying so.
std::vector<std::string> order::get_info_lines(const zel::translation_repository& texts) const
{
    if (m_id < 0) {
        return {texts.get_string("UIOL_NOORDER")};
    }
    std::vector<std::string> lines;
    lines.push_back(texts.get_string("UIOF_ORDERCODE") + ": " + m_dealer_order_code);
    lines.push_back(texts.get_string("UIOF_ORDERCONFIRMATION") + ": " + m_confirmation_code);
    const std::string& language = texts.get_language();
    lines.push_back(texts.get_string("UIOF_ORDERDATE") + ": " + date_time_text(m_order_date, language));
    // The label is always there; the date stays blank for values below 1.0, such as the 0.0 that
    // stands for no mail date.
    lines.push_back(texts.get_string("UIOF_LASTMAILDATE") + ": " +
                    (m_mail_date < 1.0 ? std::string() : date_time_text(m_mail_date, language)));
    lines.push_back(texts.get_string("UIOF_SELLER") + ": " + m_salesperson);
    lines.emplace_back();
    lines.push_back(texts.get_string("UIOF_REMARK") + ":");
    // The order of this table is the order on screen, and only flags that are set get a line.
    const std::pair<bool, const char*> flags[] = {{m_measure_on_location, "UIOF_MEASLOC"},
                                                  {m_combined_delivery, "UIOF_COMBDEL"},
                                                  {m_small_material, "UIOF_SMALLMAT"},
                                                  {m_third_party_supply, "UIOF_SUPPLY3D"},
                                                  {m_pre_delivery, "UIOF_PREDEL"}};
    for (const auto& [set, key] : flags) {
        if (set) {
            lines.push_back("+ " + texts.get_string(key));
        }
    }
    if (!m_remarks.empty()) {
        lines.emplace_back();
        lines.push_back(m_remarks);
    }
    return lines;
}

// An id of 0 counts as no customer here too, not just a negative one, and gives an empty text.
std::string customer_panel_text(const customer& c, const zel::translation_repository& texts)
{
    if (c.get_id() <= 0) {
        return {};
    }
    std::string text;
    // A company name shorter than four bytes is left out together with the UIOL_TAV line; a
    // three-letter one therefore shows only the person's name.
    if (c.get_company_name().size() >= 4) {
        text += c.get_company_name() + "\n" + texts.get_string("UIOL_TAV") + " ";
    }
    text += c.get_full_name();
    // Street, country and telephones keep their lines even when empty, so the parts stay in the
    // same place for each customer.
    text += "\n" + c.get_street() + "\n" + words_joined({c.get_postal_code(), c.get_city()}) + "\n" + c.get_country();
    text += "\n\n" + c.get_telephone1() + "\n" + c.get_telephone2();
    return text;
}

// The caller owns the returned element. The archived mark and the file path are not written;
// read_from_xml therefore keeps those of the order it fills.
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

// Fills a local order from the element and assigns it at the end. `how` concerns only the
// customer; the order itself is looked up by its GUID whenever an orders database is open.
void order::read_from_xml(const xml::tag& element, reconcile how)
{
    // The GUID, mail date, confirmation code and commission are read below too, but their absence
    // is not reported.
    report_missing(element, missing_children(element, {"order_id", "order_date", "remarks", "dealer_ordercode",
                                                       "delstreet", "delcity", "sales", "small_mat", "comb_del",
                                                       "del3d", "measloc", "predel", "customer"}));
    order read{unset{}};
    read.m_id = zel::read_int_value(element, "order_id", -1, INT_MIN, INT_MAX);
    read.m_guid = zel::read_text_value(element, "order_guid", "");
    // A file without an order date gets the present moment.
    read.m_order_date = zel::read_double_value(element, "order_date", ole_date_now(), min_ole_date, max_ole_date);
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
        read.m_customer.read_from_xml(*c, how);
    }
    // Comes after the customer is read, since it needs the name. A commission filled in this way
    // equals the customer's name, so set_customer_by_id goes on renewing it.
    if (read.m_commission.empty()) {
        read.m_commission = read.m_customer.get_full_name();
    }
    // These two are not in the element and would be lost in the assignment at the end.
    read.m_archived = m_archived;
    read.m_file_path = m_file_path;
    // With no database open the id from the file stands.
    if (orders_database* db = orders_database::current()) {
        // The id of the file is only a fallback: the GUID finds the order's row.
        read.m_id = -1;
        // Without a GUID the order keeps -1 and counts as not stored.
        if (!read.m_guid.empty()) {
            try {
                platform::db::statement& q = db->run(orders_database::qOrderGUID);
                q.bind_text("Order_GUID", read.m_guid);
                // A GUID that is not found also leaves -1, so the next save() inserts the order
                // instead of updating a row that happens to have the file's id.
                if (q.next()) {
                    read.m_id = q.current().get_int("Order_ID");
                }
                q.reset();
            } catch (const std::exception& e) {
                // The design opens all the same, its order as not stored.
                get_debug().log(DEBUG_ERROR, "order::read_from_xml - the order " + read.m_guid +
                                                 " is not looked up in the orders database: " + e.what());
            }
        }
    }
    *this = std::move(read);
}

} // namespace admin
