// The QTX records' field tables and lists.
#include "catalogue/base/qtx_records.h"

namespace zel {

namespace {

// One line of a record's field table. A row that gives only number and description leaves
// own_default false, and its field then starts at 9999 "nvt".
struct qtx_field_row
{
    int number;
    const char* description;
    // Fields without a value of their own start at 9999 "nvt".
    bool own_default = false;
    // Value and text are read only for rows with own_default set. A row such as {1110, "Nr. trafo
    // 15W", true} uses this 0 as its start value, so it counts from zero instead of showing 9999.
    int value = 0;
    const char* text = "";
};

// The rows must stand in the order of qtx_shelf_I003::field_id, because at() and get_field() use
// the enumerator as the index: length is 23 and row 23 is {394, "Lengte LP"}. A row added or moved
// here needs the same change in the enum, or fills write into the wrong field without any compile
// error.
const qtx_field_row qtx_shelf_rows[] = {{7400, "Ingeven", true, 9999, "Anders"},
                                        {7401, "Type"},
                                        {7402, "Soort"},
                                        {434, "Bewerking"},
                                        {617, "Maat links"},
                                        {462, "Blende breedte"},
                                        {7404, "Drager"},
                                        {7403, "Schuinte"},
                                        {7405, "Led"},
                                        {7406, "Aantal Led"},
                                        {7407, "Positie"},
                                        {7408, "Licht temp"},
                                        {7409, "Kabel uitgang"},
                                        {7410, "Glas inzet"},
                                        {7411, "Verdeelschot"},
                                        {7412, "Schot pos onder"},
                                        {7413, "Schot pos boven"},
                                        {915, "Hoek"},
                                        {410, "Kopse boring"},
                                        {413, "Diepte koppel-interieur"},
                                        {412, "Hoek positie"},
                                        {736, "Dragers"},
                                        {556, "Optie"},
                                        {394, "Lengte LP"},
                                        {395, "Diepte Interieur"},
                                        {5, "Dikte"},
                                        {391, "Materiaal"},
                                        {392, "Decor"},
                                        {187, "Decor PVC"},
                                        {393, "Boring"},
                                        {401, "Afkanting achter"},
                                        {448, "Boor afstand"},
                                        {604, "Bekleed met"},
                                        {814, "Decor glas"},
                                        {1110, "Nr. trafo 15W", true},
                                        {1111, "Nr. trafo 30W", true},
                                        {1112, "Nr. 1K schakelaar", true},
                                        {1113, "Nr. beweging melder 250W", true},
                                        {1114, "Nr. verlengsnoer 2m", true},
                                        {1115, "Nr. euro splitter 230V", true},
                                        {1116, "Nr. 3K schakelaar", true},
                                        {1117, "Nr. LED 6v verdeling", true}};
// Counts the leading rows that go into the feature list, up to and including 814 "Decor glas". The
// rows from 1110 on are fields that can be set and read but are not listed by the constructor. A
// new listed row must go before them and raise this number.
constexpr int qtx_shelf_listed = 34;

// In the order of qtx_backpanel_I002::field_id; the whole table is listed.
const qtx_field_row qtx_backpanel_rows[] = {
    {618, "Zijde links"},    {619, "Zijde rechts"},     {474, "Materiaal"},   {475, "Decor"},
    {482, "Rand afwerking"}, {476, "Legplank breedte"}, {477, "Zijde hoogte"}};

// In the order of qtx_plinth_I004::field_id. Numbers are shared between the tables (410 and 393
// also occur for shelves), and the description may differ: 412 is "positie hoek" here and "Hoek
// positie" there.
const qtx_field_row qtx_plinth_rows[] = {{99, "Voorkeuze"},
                                         {59, "Positie"},
                                         {364, "Type plint"},
                                         {410, "Kopse boring"},
                                         {412, "positie hoek"},
                                         {452, "Plank breedte"},
                                         {453, "Hoogte"},
                                         {450, "Materiaal"},
                                         {451, "Decor"},
                                         {393, "Boring"},
                                         {413, "Koppeling (dipete ander interieur)"}};
// Leaves the last row, 413, out of the list; it stays reachable as the coupling field.
constexpr int qtx_plinth_listed = 10;

// In the order of qtx_garderobe_I006::field_id. Two rows have the description "Plankbreedte", so
// only the numbers 426 and 429 tell shelf_width and shelf_width_2 apart.
const qtx_field_row qtx_garderobe_rows[] = {{276, "Bevestiging"},  {425, "Type"},
                                            {426, "Plankbreedte"}, {428, "Aantal opdikkingen"},
                                            {429, "Plankbreedte"}, {1002, "Lak kleur"}};

// Taking the array by reference lets the compiler deduce N, so the number of fields follows the
// table. Each call creates new features, so filling one record does not touch another record or
// the table.
template <std::size_t N> std::vector<qtx_field> qtx_make_fields(const qtx_field_row (&rows)[N])
{
    std::vector<qtx_field> fields;
    for (const qtx_field_row& row : rows) {
        // Picks the start value by the flag, not by the row's value: 7400 starts at 9999 "Anders",
        // 7401 at 9999 "nvt" and 1110 at 0.
        fields.push_back(row.own_default ? qtx_field(row.number, row.description, row.value, row.text)
                                         : qtx_field(row.number, row.description));
    }
    return fields;
}

} // namespace

std::string qtx_mm_text()
{
    return "mm";
}

// ---- Fields and the record base ----

qtx_field::qtx_field(int number, const std::string& description)
    : m_feature(new qtx_feature(number, description, 9999, "nvt"))
{
}

// The field holds its feature through a shared pointer, so a copy of a field refers to the same
// feature, and setting a value through either copy changes both.
qtx_field::qtx_field(int number, const std::string& description, int value,
                     const std::string& value_description)
    : m_feature(new qtx_feature(number, description, value, value_description))
{
}

// Writes into the shared feature, so an entry already in a record's list changes with it. The text
// is left alone: a field that started as 9999 "nvt" and is set to 5 here reads 5 "nvt".
void qtx_field::set_value(int value)
{
    m_feature->value = value;
}

// Replaces both halves at once, as a size needs: 9999 "nvt" becomes for example 600 "mm".
void qtx_field::set_value_and_text(int value, const std::string& text)
{
    m_feature->value = value;
    m_feature->value_description = text;
}

qtx_object::~qtx_object() = default;

// Copies the pointers, not the features. The returned vector keeps the features alive after the
// record is gone, while values set through the record before that still show in it.
std::vector<refcount_ptr<qtx_feature>> qtx_object::get_features(refcount_ptr<qtx_features_params>) const
{
    return m_list;
}

// Stores the field's own feature pointer rather than a copy. This lets the record constructors
// build the list first and the fills set the values afterwards. The call order is the order of the
// list, and a field listed twice would appear twice.
void qtx_object::list(const qtx_field& field)
{
    m_list.push_back(field.get_feature());
}

// ---- Back panels ----

qtx_backpanel_I002::qtx_backpanel_I002() : m_fields(qtx_make_fields(qtx_backpanel_rows))
{
    // The fields already exist at this point, since the member initializer runs before the
    // constructor body. Fields without a fill stay in the list as 9999 "nvt".
    for (const qtx_field& f : m_fields) {
        list(f);
    }
}

// ---- Shelves ----

qtx_shelf_I003::qtx_shelf_I003() : m_fields(qtx_make_fields(qtx_shelf_rows))
{
    // Lists a prefix of the table, so list position and field_id agree for the listed fields. The
    // limit must not exceed the number of rows, as the index is not checked.
    for (int i = 0; i < qtx_shelf_listed; ++i) {
        list(m_fields[static_cast<std::size_t>(i)]);
    }
}

// The fallback also serves the -1 that get_qtx_line_type answers for a line without a type of its
// own, so a caller need not test for it first.
std::string qtx_shelf_I003::get_line_type_name(int code)
{
    switch (code) {
    case 1:
        return "Vardun";
    case 2:
        return "Afgeschuind";
    case 5:
        return "Glas";
    case 6:
        return "Staal";
    case 11:
        return "Kalder";
    case 21:
        return "Brekko";
    default:
        return "Onbekend";
    }
}

// ---- Plinths ----

qtx_plinth_I004::qtx_plinth_I004() : m_fields(qtx_make_fields(qtx_plinth_rows))
{
    // Stops before coupling, the last field_id, so setting that field has no effect on the
    // handed-out list.
    for (int i = 0; i < qtx_plinth_listed; ++i) {
        list(m_fields[static_cast<std::size_t>(i)]);
    }
}

// ---- Rods, pull-out hangers and lifts ----

qtx_garderobe_I006::qtx_garderobe_I006() : m_fields(qtx_make_fields(qtx_garderobe_rows))
{
    // Every row is listed, so a row added to the table reaches the list without a count to adjust,
    // but still needs its enumerator.
    for (const qtx_field& field : m_fields) {
        list(field);
    }
}

} // namespace zel
