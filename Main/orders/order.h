// admin::customer and admin::order: the customer and order records that a
// design carries (its "order" element with the nested "customer") and that
// the orders database stores (orders_database.h, the current database). The
// records load and store themselves there, write and read their XML
// elements and present themselves as text.
#pragma once

#include "util/words.h"

#include <functional>
#include <string>
#include <vector>

namespace xml {
class tag;
}
namespace zel {
class translation_repository;
}

namespace admin {

// Why the last load or save of a record failed (the database's message);
// empty after one that succeeded.
const std::string& last_database_error();

// How a customer read from a file meets the database.
enum class reconcile
{
    with_database, // a customer that differs from its row is looked up or added
    file_only,     // the file's values stand, nothing is written (a preview)
};

// A date-time as an OLE Automation date: days since 30 December 1899, the
// fraction being the local time of day.
double ole_date_now();
// Makes ole_date_now answer this clock's time (an unattended run's fixed
// time); an empty clock gives the system's time again.
void set_order_clock(std::function<double()> clock);
// Day, month and year of a date-time; false for a value outside years 100 to 9999.
bool ole_date_parts(double date, int& day, int& month, int& year);
// "dd-mm-yyyy" of a date-time; empty for a value outside years 100 to 9999.
std::string ole_date_text(double date);
// The date alone as the language writes it (see date_time_text).
std::string ole_date_text(double date, const std::string& language);
// What stands between day, month and year in the language's dates: "." in
// German, "/" in English, French and Spanish, "-" in Dutch and any other.
const char* date_separator(const std::string& language);

class customer
{
public:
    customer();

    // Id -1, every text empty, not deleted.
    void clear();

    int get_id() const { return m_id; }
    void set_id(int id) { m_id = id; }
    const std::string& get_surname() const { return m_surname; }
    const std::string& get_centerfix() const { return m_centerfix; }
    const std::string& get_prename() const { return m_prename; }
    const std::string& get_company_name() const { return m_company_name; }
    const std::string& get_street() const { return m_street; }
    const std::string& get_postal_code() const { return m_postal_code; }
    const std::string& get_city() const { return m_city; }
    const std::string& get_province() const { return m_province; }
    const std::string& get_country() const { return m_country; }
    const std::string& get_telephone1() const { return m_telephone1; }
    const std::string& get_telephone2() const { return m_telephone2; }
    const std::string& get_fax() const { return m_fax; }
    const std::string& get_email() const { return m_email; }
    bool is_deleted() const { return m_deleted; }

    void set_surname(std::string text) { m_surname = std::move(text); }
    void set_centerfix(std::string text) { m_centerfix = std::move(text); }
    void set_prename(std::string text) { m_prename = std::move(text); }
    void set_company_name(std::string text) { m_company_name = std::move(text); }
    void set_street(std::string text) { m_street = std::move(text); }
    void set_postal_code(std::string text) { m_postal_code = std::move(text); }
    void set_city(std::string text) { m_city = std::move(text); }
    void set_province(std::string text) { m_province = std::move(text); }
    void set_country(std::string text) { m_country = std::move(text); }
    void set_telephone1(std::string text) { m_telephone1 = std::move(text); }
    void set_telephone2(std::string text) { m_telephone2 = std::move(text); }
    void set_fax(std::string text) { m_fax = std::move(text); }
    void set_email(std::string text) { m_email = std::move(text); }

    // Prename, the centerfix when there is one, then the surname (the surname
    // alone when nothing comes before it).
    std::string get_full_name() const;

    // Fills the record from the row with that id (deleted or not). A missing
    // row leaves the id and empty texts; a failure is logged and clears the record.
    void load(int id);
    // Id -1: an identical customer that is not deleted is reused, else a row
    // is added; the record takes the row's id. Any other id updates the row.
    // The deleted flag is not written. False (logged, the id as it was) on a failure.
    bool save();

    // A new element "customer" owned by the caller.
    xml::tag* write_to_xml() const;
    // Fills the record from a "customer" element. Missing children take
    // their defaults (one log line names them). With the database, a customer
    // whose names, street, city or first telephone differ from the row of its
    // id is looked up or added and takes that row's id; without a database
    // open the file's values stand.
    void read_from_xml(const xml::tag& element, reconcile how = reconcile::with_database);

    friend bool operator==(const customer&, const customer&) = default;

private:
    int m_id = -1;
    std::string m_surname, m_centerfix, m_prename, m_company_name, m_street, m_postal_code, m_city, m_province,
        m_country, m_telephone1, m_telephone2, m_fax, m_email;
    bool m_deleted = false;
};

class order
{
public:
    order();

    // New and unsaved: id -1, GUID and texts empty, order date now, mail date
    // 0, every flag false, the customer cleared.
    void reset();

    int get_id() const { return m_id; }
    void set_id(int id) { m_id = id; }
    const std::string& get_guid() const { return m_guid; }
    void set_guid(std::string guid) { m_guid = std::move(guid); }
    double get_order_date() const { return m_order_date; }
    void set_order_date(double date) { m_order_date = date; }
    double get_mail_date() const { return m_mail_date; }
    void set_mail_date(double date) { m_mail_date = date; }
    const std::string& get_dealer_order_code() const { return m_dealer_order_code; }
    void set_dealer_order_code(std::string code) { m_dealer_order_code = std::move(code); }
    const std::string& get_confirmation_code() const { return m_confirmation_code; }
    void set_confirmation_code(std::string code) { m_confirmation_code = std::move(code); }
    const std::string& get_delivery_street() const { return m_delivery_street; }
    void set_delivery_street(std::string street) { m_delivery_street = std::move(street); }
    const std::string& get_delivery_city() const { return m_delivery_city; }
    void set_delivery_city(std::string city) { m_delivery_city = std::move(city); }
    const std::string& get_remarks() const { return m_remarks; }
    void set_remarks(std::string remarks) { m_remarks = std::move(remarks); }
    const std::string& get_salesperson() const { return m_salesperson; }
    void set_salesperson(std::string name) { m_salesperson = std::move(name); }
    const std::string& get_commission() const { return m_commission; }
    void set_commission(std::string commission) { m_commission = std::move(commission); }
    bool get_small_material() const { return m_small_material; }
    void set_small_material(bool on) { m_small_material = on; }
    bool get_combined_delivery() const { return m_combined_delivery; }
    void set_combined_delivery(bool on) { m_combined_delivery = on; }
    bool get_third_party_supply() const { return m_third_party_supply; }
    void set_third_party_supply(bool on) { m_third_party_supply = on; }
    bool get_measure_on_location() const { return m_measure_on_location; }
    void set_measure_on_location(bool on) { m_measure_on_location = on; }
    bool get_pre_delivery() const { return m_pre_delivery; }
    void set_pre_delivery(bool on) { m_pre_delivery = on; }
    bool is_archived() const { return m_archived; }
    void set_archived(bool on) { m_archived = on; }
    const customer& get_customer() const { return m_customer; }
    customer& get_customer() { return m_customer; }
    // The design file the record came from or was saved with.
    const std::string& get_file_path() const { return m_file_path; }
    void set_file_path(std::string path) { m_file_path = std::move(path); }

    // Fills the record from the row with that id, its mail date from its
    // design file and its customer from the customer row. No row resets the
    // record; a failure is logged and resets it. The commission stays.
    void load(int id);
    // A negative id inserts a row (the record takes its id), else the row is
    // updated, the archived flag included. False on a failure (logged, told by
    // last_database_error): the id stays as it was, so a new order stays new.
    bool save();
    // A new GUID in the registry form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
    void new_guid();
    // Makes the customer of that id the order's. The commission is rewritten to
    // the new customer's name when it is empty and `follow` is set, or when it
    // equals the old customer's name (no commission of the user's own).
    void set_customer_by_id(int id, bool follow);
    // The order's lines for the order data memo and the mail; one translated
    // "UIOL_NOORDER" line for an order that is not stored (negative id).
    std::vector<std::string> get_info_lines(const zel::translation_repository& texts) const;

    // A new element "order" owned by the caller.
    xml::tag* write_to_xml() const;
    // Fills the record from an "order" element; an empty commission takes the
    // customer's full name. Missing children and bad values are logged and take
    // their defaults. The id is found again by the GUID in the database (none
    // found, or a failure of the database: -1); without a database open the
    // file's id stands.
    void read_from_xml(const xml::tag& element, reconcile how = reconcile::with_database);

    friend bool operator==(const order&, const order&) = default;

private:
    // Every field at its initial value, the order date 0.
    struct unset
    {
    };
    explicit order(unset) {}

    int m_id = -1;
    std::string m_guid;
    double m_order_date = 0.0;
    double m_mail_date = 0.0;
    std::string m_dealer_order_code, m_confirmation_code, m_delivery_street, m_delivery_city, m_remarks,
        m_salesperson, m_commission;
    bool m_small_material = false, m_combined_delivery = false, m_third_party_supply = false,
         m_measure_on_location = false, m_pre_delivery = false;
    bool m_archived = false;
    customer m_customer;
    std::string m_file_path;
};

// The texts that are not empty, joined by single blanks: a name from its
// parts, a postal code and town. An empty part leaves no blank behind
// (D-4841).
using util::words_joined;

// The customer as the order dialog and order list show it: company (with
// "UIOL_TAV"), name, address and telephones; empty for a customer not stored.
std::string customer_panel_text(const customer& c, const zel::translation_repository& texts);

// The mail date of the "order" element of a design file, when that order has
// the GUID (any order for an empty one); 0 when the file cannot be read, holds
// none or another order's.
double stamped_mail_date(const std::string& path, const std::string& guid = {});

// A date-time as "dd-mm-yyyy hh:nn:ss", the time left out at midnight; empty for a date outside the years 100 to 9999.
std::string date_time_text(double date);
// The same as the language (one of zel::language_names) writes its date:
// "dd.mm.yyyy" in German, "dd/mm/yyyy" in English, French and Spanish,
// "dd-mm-yyyy" in Dutch and any other.
std::string date_time_text(double date, const std::string& language);
// "yyyy-mm-dd", and with `with_time` " hh:nn".
std::string iso_date_text(double date, bool with_time);

} // namespace admin
