// The data-text keys and their values, the help file name by language, and
// the case-insensitive comparison.
#include "Main/documents/data_texts.h"

#include "Main/app/cls_global.h"
#include "modelbase/text_codec.h"

#include <cstdio>
#include <cwctype>
#include <algorithm>
#include <functional>
#include <vector>
#include <utility>

namespace {

std::string joined(const std::string& first, const std::string& second)
{
    return admin::words_joined({first, second});
}

// Built anew for each "DATA" key. The global and the order are held by reference, so an instance
// must not outlive the get_data_text call that made it. The members are filled in this order by
// the brace list there.
struct data_sources
{
    const cls_global& global;
    const admin::order& order;
    const admin::customer customer; // a copy, as the order carries it

    std::string translate(const char* key) const { return global.translations.get_string(key); }

    std::string customer_name() const
    {
        return customer.get_full_name();
    }
    std::string customer_address_2() const { return joined(customer.get_postal_code(), customer.get_city()); }
};

using data_rule = std::pair<const char*, std::function<std::string(const data_sources&)>>;

// In the order in which keys are compared.
const std::vector<data_rule>& data_rules()
{
    // Built once, at the first call, and kept. That is sound because the rules hold no design
    // data: each reads from the sources handed to it, so a later call sees the current order and
    // dealer. A new key must begin with "DATA", or get_data_text sends it to the translations
    // before it looks here.
    static const std::vector<data_rule> rules = {
        {"DATA_ORDERCODE", [](const data_sources& s) { return s.order.get_dealer_order_code(); }},
        {"DATA_ORDERCONFIRMATION", [](const data_sources& s) { return s.order.get_confirmation_code(); }},
        {"DATA_DEALER_NAME", [](const data_sources& s) { return s.global.dealer_name; }},
        {"DATA_DEALER_CITY", [](const data_sources& s) { return s.global.dealer_city; }},
        {"DATA_DEALER_ADDRESS_LINE_1", [](const data_sources& s) { return s.global.dealer_address; }},
        {"DATA_DEALER_ADDRESS_LINE_2",
         [](const data_sources& s) { return joined(s.global.dealer_postcode, s.global.dealer_city); }},
        {"DATA_DEALER_ZIPCODE", [](const data_sources& s) { return s.global.dealer_postcode; }},
        {"DATA_DEALER_PHONE_TOTAL",
         [](const data_sources& s) {
             // Without a number the whole text is empty, so no label is left standing alone.
             return s.global.dealer_telephone.empty() ? std::string()
                                                      : s.translate("UICDF_PHONE") + ": " + s.global.dealer_telephone;
         }},
        {"DATA_DEALER_PHONE_NUMBER", [](const data_sources& s) { return s.global.dealer_telephone; }},
        {"DATA_DEALER_FAX_TOTAL",
         [](const data_sources& s) { return s.translate("UICDF_FAX") + ": " + s.global.dealer_fax; }},
        {"DATA_DEALER_FAX_NUMBER", [](const data_sources& s) { return s.global.dealer_fax; }},
        {"DATA_DEALER_COUNTRY", [](const data_sources& s) { return s.global.dealer_country; }},
        {"DATA_CUSTOMER_COMPANY_NAME", [](const data_sources& s) { return s.customer.get_company_name(); }},
        {"DATA_CUSTOMER_NAME", [](const data_sources& s) { return s.customer_name(); }},
        {"DATA_CUSTOMER_NAME_FOR_ADDRESS",
         [](const data_sources& s) {
             // The length is in bytes, and a company name of up to three counts as none: "BV"
             // gives the customer's name alone, "Acme" puts the translated prefix before it.
             return s.customer.get_company_name().size() > 3 ? s.translate("UIOL_TAV") + " " + s.customer_name()
                                                             : s.customer_name();
         }},
        {"DATA_CUSTOMER_ADDRESS_LINE_1", [](const data_sources& s) { return s.customer.get_street(); }},
        {"DATA_CUSTOMER_ADDRESS_LINE_2", [](const data_sources& s) { return s.customer_address_2(); }},
        {"DATA_DELIVER_ADDRESS_LINE_1",
         [](const data_sources& s) {
             // The two delivery lines fall back on the customer's address separately, each by its
             // own field: the street here, the city in the next rule.
             return s.order.get_delivery_street().empty() ? s.customer.get_street() : s.order.get_delivery_street();
         }},
        {"DATA_DELIVER_ADDRESS_LINE_2",
         [](const data_sources& s) {
             return s.order.get_delivery_city().empty() ? s.customer_address_2() : s.order.get_delivery_city();
         }},
        {"DATA_CUSTOMER_ZIPCODE", [](const data_sources& s) { return s.customer.get_postal_code(); }},
        {"DATA_CUSTOMER_PHONE_TOTAL",
         [](const data_sources& s) { return s.translate("UICDF_PHONE") + ": " + s.customer.get_telephone1(); }},
        {"DATA_CUSTOMER_PHONE_NUMBER",
         [](const data_sources& s) {
             // "111" and "222" give "111 / 222"; without a second number the separator is left out
             // too.
             const std::string& second = s.customer.get_telephone2();
             return second.empty() ? s.customer.get_telephone1() : s.customer.get_telephone1() + " / " + second;
         }},
        {"DATA_CUSTOMER_COUNTRY", [](const data_sources& s) { return s.customer.get_country(); }},
        {"DATA_SALESPERSON", [](const data_sources& s) { return s.order.get_salesperson(); }},
        {"DATA_ORDERDATE", [](const data_sources& s) { return admin::ole_date_text(s.order.get_order_date(), s.global.translations.get_language()); }},
        {"DATA_COMMISSION", [](const data_sources& s) { return s.order.get_commission(); }},
        {"DATA_ORDER_REMARKS", [](const data_sources& s) { return s.order.get_remarks(); }},
    };
    return rules;
}

// Lower case of one character: ASCII and Latin-1 letters by their table,
// others as the locale says.
wchar_t fold(wchar_t c)
{
    // Upper and lower case lie 0x20 apart in both ranges: A (0x41) becomes 0x61, É (0xC9) becomes
    // 0xE9. 0xD7 is the multiplication sign in the middle of the capitals, and 0xDF (ß) lies just
    // past the end, so neither is shifted.
    if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<wchar_t>(c + 0x20);
    }
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

} // namespace

std::string get_data_text(const cls_global& global, const std::string& key)
{
    // A key shorter than four characters, even an empty one, compares as different and is
    // translated; compare does not throw at position 0.
    if (key.compare(0, 4, "DATA") != 0) {
        return global.translations.get_string(key);
    }
    const data_sources sources{global, global.order, global.order.get_customer()};
    for (const auto& [name, value] : data_rules()) {
        if (key == name) {
            return value(sources);
        }
    }
    // A "DATA" key without a rule gives an empty text; it is not tried as a translation.
    return {};
}

std::string get_help_file(const cls_global& global)
{
    static const std::pair<const char*, const char*> codes[] = {
        {"dutch", "NL"}, {"english", "EN"}, {"german", "DE"}, {"french", "FR"}, {"italian", "IT"}};
    // With the prefix "help_", the language "German" gives "help_DE.html". A language outside the
    // table adds no code and gives "help_.html".
    std::string file = global.help_file_prefix;
    const std::string& language = global.translations.get_language();
    for (const auto& [name, code] : codes) {
        if (same_text_ignoring_case(language, name) == 0) {
            file += code;
            break;
        }
    }
    return file + ".html";
}

int same_text_ignoring_case(const std::string& a, const std::string& b)
{
    const std::wstring wa = zel::utf8_to_wide(a);
    const std::wstring wb = zel::utf8_to_wide(b);
    const std::size_t n = std::min(wa.size(), wb.size());
    // The first pair that differs after folding decides, by character code and not by a language's
    // alphabet: "Abc" comes before "abD", and "z" (0x7A) before "é" (0xE9). When one text is the
    // start of the other, the shorter comes first, so "ab" against "ABC" gives -1.
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t ca = fold(wa[i]);
        const wchar_t cb = fold(wb[i]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return wa.size() == wb.size() ? 0 : (wa.size() < wb.size() ? -1 : 1);
}
