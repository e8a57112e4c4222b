// The values of the 22 line descriptors and their floor-rail records, row by
// row from the table of fixtures/catalogue/door_line_values.tsv (written
// down from the lines' value tables, not from the code): each value through
// the operation that answers it, or for a rule the stored value it starts
// from; each floor-rail record at its place in its line's list.
#include "catalogue/boards/board_info.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace catalogue_doors_door_lines_values_test {

using namespace zel::doors;

std::vector<std::string> split_tabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) {
        cells.push_back(cell);
    }
    if (!line.empty() && line.back() == '\t') {
        cells.emplace_back();
    }
    return cells;
}

// The rows of the table of one kind ("value" or "rail"), without the kind.
std::vector<std::vector<std::string>> fixture_rows(const std::string& kind)
{
    std::ifstream in(std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "catalogue" / "door_line_values.tsv");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells = split_tabs(line);
        if (!cells.empty() && cells[0] == kind) {
            rows.emplace_back(cells.begin() + 1, cells.end());
        }
    }
    return rows;
}

std::string text(int value)
{
    return std::to_string(value);
}

std::string text(bool value)
{
    return value ? "true" : "false";
}

std::string text(double value)
{
    std::ostringstream out;
    out.precision(1);
    out << std::fixed << value;
    return out.str();
}

// The stored values that rules start from, read off a descriptor of the line.
template <class Line> class stored_values : public Line
{
public:
    std::map<std::string, std::string> values() const
    {
        return {
            {"name", this->m_name},
            {"first_track_offset", text(this->m_first_track_offset)},
            {"soft_close_glass_one_side", text(this->m_soft_close_widths[0])},
            {"soft_close_glass_both_sides", text(this->m_soft_close_widths[1])},
            {"soft_close_other_one_side", text(this->m_soft_close_widths[2])},
            {"soft_close_other_both_sides", text(this->m_soft_close_widths[3])},
            {"unsegmented_allowed", text(this->m_unsegmented_allowed)},
            {"full_panel_allowed", text(this->m_full_panel_allowed)},
            {"system_locks_available", text(this->m_system_locks_available)},
            {"end_cap_name_key", this->m_end_cap_name_key},
            {"allowed_rail_colors_key_1_track", this->m_allowed_rail_colors_key_1_track},
            {"allowed_rail_colors_key_3_tracks", this->m_allowed_rail_colors_key_3_tracks},
        };
    }
};

using stored_reader = std::function<std::map<std::string, std::string>()>;

template <class Line> stored_reader reader()
{
    return [] { return stored_values<Line>().values(); };
}

// The line classes by name, with their table entry.
const std::map<std::string, std::pair<unsigned, stored_reader>>& line_classes()
{
    static const std::map<std::string, std::pair<unsigned, stored_reader>> classes = {
        {"dalentstd_rolling_info", {dalentstd_rolling, reader<dalentstd_rolling_info>()}},
        {"ostrel_hanging_info", {ostrel_hanging, reader<ostrel_hanging_info>()}},
        {"ostrel_rolling_info", {ostrel_rolling, reader<ostrel_rolling_info>()}},
        {"lumo_rolling_info", {lumo_rolling, reader<lumo_rolling_info>()}},
        {"lumoplus_rolling_info", {lumoplus_rolling, reader<lumoplus_rolling_info>()}},
        {"lumoplus_hanging_info", {lumoplus_hanging, reader<lumoplus_hanging_info>()}},
        {"quellin_hanging_info", {quellin_hanging, reader<quellin_hanging_info>()}},
        {"quellin_rolling_info", {quellin_rolling, reader<quellin_rolling_info>()}},
        {"rundvik_hanging_info", {rundvik_hanging, reader<rundvik_hanging_info>()}},
        {"rundvik_rolling_info", {rundvik_rolling, reader<rundvik_rolling_info>()}},
        {"dornik_rolling_info", {dornik_rolling, reader<dornik_rolling_info>()}},
        {"vantor_hanging_info", {vantor_hanging, reader<vantor_hanging_info>()}},
        {"vantor_rolling_info", {vantor_rolling, reader<vantor_rolling_info>()}},
        {"tarvel_hanging_info", {tarvel_hanging, reader<tarvel_hanging_info>()}},
        {"tarvel_rolling_info", {tarvel_rolling, reader<tarvel_rolling_info>()}},
        {"tarvel_frameless_hanging_info",
         {tarvel_frameless_hanging, reader<tarvel_frameless_hanging_info>()}},
        {"tarvel_frameless_rolling_info",
         {tarvel_frameless_rolling, reader<tarvel_frameless_rolling_info>()}},
        {"teskel_rolling_info", {teskel_rolling, reader<teskel_rolling_info>()}},
        {"arlen_rolling_info", {arlen_rolling, reader<arlen_rolling_info>()}},
        {"caravo_rolling_info", {caravo_rolling, reader<caravo_rolling_info>()}},
        {"selvi_rolling_info", {selvi_rolling, reader<selvi_rolling_info>()}},
        {"gandor_hanging_info", {gandor_hanging, reader<gandor_hanging_info>()}},
    };
    return classes;
}

using answer = std::function<std::string(const doors_info&)>;

// The value of a row through the operation that answers it; the door is a
// plain door taller than every surcharge height.
std::map<std::string, answer> answers(const zel::doors::door* d)
{
    return {
        {"collection_id", [](const doors_info& i) { return i.get_collection_id(); }},
        {"default_factory_name", [](const doors_info& i) { return i.get_default_factory_name(); }},
        {"collection_code", [d](const doors_info& i) { return i.get_collection_code(d); }},
        {"ceiling_rail_height", [](const doors_info& i) { return text(i.get_ceiling_rail_height()); }},
        {"top_clearance", [](const doors_info& i) { return text(i.get_top_clearance()); }},
        {"slope_drawing_height", [](const doors_info& i) { return text(i.get_slope_drawing_height()); }},
        {"damper_top_clearance", [](const doors_info& i) { return text(i.get_damper_top_clearance()); }},
        {"min_track_count", [](const doors_info& i) { return text(i.get_min_track_count()); }},
        {"max_track_count", [](const doors_info& i) { return text(i.get_max_track_count()); }},
        {"default_track_count", [](const doors_info& i) { return text(i.get_default_track_count()); }},
        {"max_rail_length", [](const doors_info& i) { return text(i.get_max_rail_length({})); }},
        {"min_door_height", [](const doors_info& i) { return text(i.get_min_door_height(nullptr)); }},
        {"max_door_height", [](const doors_info& i) { return text(i.get_max_door_height(nullptr)); }},
        {"surcharge_height", [](const doors_info& i) { return text(i.get_surcharge_height()); }},
        {"height_surcharge", [d](const doors_info& i) { return text(i.get_height_surcharge(d)); }},
        {"track_spacing", [](const doors_info& i) { return text(i.get_track_spacing("")); }},
        {"door_depth", [](const doors_info& i) { return text(i.get_door_depth(nullptr)); }},
        {"max_segment_count", [](const doors_info& i) { return text(i.get_max_segment_count(nullptr)); }},
        {"is_hanging", [](const doors_info& i) { return text(i.is_hanging()); }},
        {"is_rolling", [](const doors_info& i) { return text(i.is_rolling()); }},
        {"has_hanging_surcharge", [](const doors_info& i) { return text(i.has_hanging_surcharge()); }},
        {"uses_track_corner_offset", [](const doors_info& i) { return text(i.uses_track_corner_offset()); }},
        {"prices_zoom_segments", [](const doors_info& i) { return text(i.prices_zoom_segments()); }},
        {"board",
         [](const doors_info& i) {
             return i.get_board_info() ? i.get_board_info()->get_name() : std::string();
         }},
        {"allows_perpendicular_slope",
         [](const doors_info& i) { return text(i.allows_perpendicular_slope(nullptr)); }},
        {"allows_parallel_slope", [](const doors_info& i) { return text(i.allows_parallel_slope(nullptr)); }},
        {"tolerates_adjoining_system",
         [](const doors_info& i) { return text(i.tolerates_adjoining_system(nullptr)); }},
        {"has_rail_blende", [](const doors_info& i) { return text(i.has_rail_blende(nullptr)); }},
        {"has_soft_close", [](const doors_info& i) { return text(i.has_soft_close()); }},
        {"end_caps_wanted", [](const doors_info& i) { return text(i.needs_end_caps(nullptr)); }},
        {"allows_door_drag", [](const doors_info& i) { return text(i.allows_door_drag()); }},
        {"allows_delete", [](const doors_info& i) { return text(i.allows_delete()); }},
        {"allows_edit_sizes", [](const doors_info& i) { return text(i.allows_edit_sizes()); }},
        {"allows_edit_segments", [](const doors_info& i) { return text(i.allows_edit_segments()); }},
        {"allows_edit_subgroups", [](const doors_info& i) { return text(i.allows_edit_subgroups()); }},
        {"allows_system_properties", [](const doors_info& i) { return text(i.allows_system_properties()); }},
        {"hides_system_menu", [](const doors_info& i) { return text(i.hides_system_menu()); }},
        {"is_end_of_life", [](const doors_info& i) { return text(i.is_end_of_life()); }},
        {"uses_grip_surface_color",
         [](const doors_info& i) { return text(i.uses_grip_surface_color(nullptr)); }},
        {"wall_distance", [](const doors_info& i) { return text(i.get_wall_distance(nullptr)); }},
        {"min_attachment_height",
         [](const doors_info& i) { return text(i.get_min_attachment_height(nullptr)); }},
        {"min_middle_damper_width",
         [](const doors_info& i) { return text(i.get_min_middle_damper_width(nullptr)); }},
        {"max_unsegmented_width",
         [](const doors_info& i) { return text(i.get_max_unsegmented_width(nullptr)); }},
        {"allowed_profile_colors_key",
         [](const doors_info& i) { return i.get_allowed_profile_colors_key(nullptr); }},
        {"default_profile_color_key",
         [](const doors_info& i) { return i.get_default_profile_color_key(nullptr); }},
        {"allowed_rail_colors_key",
         [](const doors_info& i) { return i.get_allowed_rail_colors_key(nullptr); }},
        {"default_rail_color_key", [](const doors_info& i) { return i.get_default_rail_color_key(); }},
        {"default_light_rail_color_key", [](const doors_info& i) { return i.get_default_rail_color_key(); }},
        {"allowed_end_cap_colors_key",
         [](const doors_info& i) { return i.get_allowed_end_cap_colors_key(); }},
        {"allowed_light_rail_colors_key",
         [](const doors_info& i) { return i.get_allowed_light_rail_colors_key(); }},
        {"allowed_decostrip_colors_key",
         [](const doors_info& i) { return i.get_allowed_decostrip_colors_key(nullptr); }},
        {"default_decostrip_color_key",
         [](const doors_info& i) { return i.get_default_decostrip_color_key(nullptr); }},
    };
}

struct line_table : ::testing::Test
{
    void SetUp() override
    {
        free_door_descriptors();
        build_door_descriptors();
    }
    void TearDown() override { free_door_descriptors(); }
};

TEST_F(line_table, every_constructor_value_is_the_lines_own)
{
    const std::vector<std::vector<std::string>> rows = fixture_rows("value");
    ASSERT_GT(rows.size(), 900u) << "the table of values is read";
    test_door_style::door tall;
    tall.set_size(vector3<int>(8000, 40000, 350));
    const std::map<std::string, answer> by_operation = answers(&tall);
    std::map<std::string, std::map<std::string, std::string>> stored;
    std::map<std::string, int> rows_per_line;
    for (const std::vector<std::string>& row : rows) {
        ASSERT_EQ(row.size(), 3u) << "line class, value, expected";
        const std::string& line = row[0];
        const std::string& value = row[1];
        SCOPED_TRACE(line + " " + value);
        const auto entry = line_classes().find(line);
        ASSERT_NE(entry, line_classes().end()) << "a line class of the table";
        const doors_info* info = get_doors_info_entry(entry->second.first);
        ASSERT_NE(info, nullptr);
        ++rows_per_line[line];
        if (const auto operation = by_operation.find(value); operation != by_operation.end()) {
            EXPECT_EQ(operation->second(*info), row[2]);
            continue;
        }
        if (!stored.count(line)) {
            stored[line] = entry->second.second();
        }
        const auto found = stored[line].find(value);
        ASSERT_NE(found, stored[line].end()) << "a value the test reads";
        EXPECT_EQ(found->second, row[2]);
    }
    EXPECT_EQ(rows_per_line.size(), static_cast<std::size_t>(door_line_count)) << "every line has its values";
}

TEST_F(line_table, every_floor_rail_record_is_in_its_place)
{
    const std::vector<std::vector<std::string>> rows = fixture_rows("rail");
    ASSERT_GT(rows.size(), 50u) << "the table of floor rails is read";
    std::map<std::string, std::size_t> records_per_line;
    for (const std::vector<std::string>& row : rows) {
        ASSERT_EQ(row.size(), 18u);
        SCOPED_TRACE(row[0] + " " + row[2]);
        const doors_info* info = get_doors_info_entry(line_classes().at(row[0]).first);
        ASSERT_NE(info, nullptr);
        const std::vector<floorrail_info*> records = info->get_floorrail_infos();
        const std::size_t position = std::stoul(row[1]);
        ASSERT_LT(position, records.size());
        records_per_line[row[0]] = std::max(records_per_line[row[0]], position + 1);
        const floorrail_info& record = *records[position];
        const auto* rolling = dynamic_cast<const floorrail_rolling_info*>(&record);
        EXPECT_EQ(record.name, row[2]);
        EXPECT_EQ(rolling ? "rolling" : "plain", row[3]);
        EXPECT_EQ(record.display_key, row[4]);
        EXPECT_EQ(record.allowed_colors_key, row[5]);
        EXPECT_EQ(rolling ? rolling->allowed_colors_key_1_track : "-", row[6]);
        EXPECT_EQ(rolling ? rolling->allowed_colors_key_3_tracks : "-", row[7]);
        EXPECT_EQ(record.default_color_key, row[8]);
        EXPECT_EQ(text(record.depth), row[9]);
        EXPECT_EQ(text(record.height), row[10]);
        EXPECT_EQ(text(record.base_height), row[11]);
        EXPECT_EQ(text(record.vertical_offset), row[12]);
        EXPECT_EQ(text(record.frame_clearance), row[13]);
        EXPECT_EQ(text(record.first_track_offset), row[14]);
        EXPECT_EQ(text(record.track_spacing), row[15]);
        EXPECT_EQ(record.inlaid ? "yes" : "no", row[16]);
        EXPECT_EQ(record.takes_end_caps ? "yes" : "no", row[17]);
    }
    for (const auto& [line, entry] : line_classes()) {
        EXPECT_EQ(get_doors_info_entry(entry.first)->get_floorrail_infos().size(), records_per_line[line])
            << line << ": the list holds exactly the records of the table";
    }
}

} // namespace catalogue_doors_door_lines_values_test
