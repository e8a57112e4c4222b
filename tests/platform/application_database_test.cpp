// The shipped application database: built from data/app/db, queried with the
// program's own statements.
#include "platform/db/database.h"
#include "platform/db/database_builder.h"

#include "support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace platform_application_database_test {

using namespace platform::db;

// Builds the database once for the whole suite from the manifest, then checks its seed data: that
// statements run, and that translations, room geometry, colours, textures and countries agree with
// one another. The tests share one static read-only connection, which the suite set-up opens and
// the suite tear-down closes, so they depend on no order among themselves. Most data passes
// through query or rows as text keyed by column name. Tests that need typed values or a parameter
// prepare their own statement on the same connection.
const fs::path manifest = fs::path(ZEL_SOURCE_DATA_DIR) / "app" / "db" / "ZEL2.manifest";

struct application_database : ::testing::Test
{
    // Static because the suite-level functions have no fixture object, and held by pointer so that
    // creation waits for the set-up and the tear-down can choose the order of release.
    static inline std::unique_ptr<zeltest::temp_dir> dir;
    static inline std::unique_ptr<database> db;

    static void SetUpTestSuite()
    {
        dir = std::make_unique<zeltest::temp_dir>();
        build_database_from_manifest(manifest, dir->path() / "ZEL2.sqlite");
        // The build has to come first, since a read-only open needs a finished file. Read-only
        // access also keeps one test from changing data that another one checks.
        db = std::make_unique<database>(dir->path() / "ZEL2.sqlite", open_mode::read_only);
    }

    static void TearDownTestSuite()
    {
        // The connection goes before the folder holding its file, so the database is no longer
        // open when the folder is released.
        db.reset();
        dir.reset();
    }

    // All rows of a statement as maps from column name to text.
    static std::vector<std::map<std::string, std::string>> rows(statement& s)
    {
        std::vector<std::map<std::string, std::string>> result;
        // Parameters must be bound before this loop starts. A statement without rows gives an
        // empty vector, and current() is read only after next() has returned true. The loop runs
        // the statement to its end, so callers that reuse it bind a new value first.
        while (s.next()) {
            std::map<std::string, std::string> r;
            for (int i = 0; i < s.column_count(); ++i) {
                // Values are kept as text, so callers convert numbers themselves or compare them
                // as strings. Two result columns with the same name would share one entry, the
                // later one winning.
                r[s.column_name(i)] = s.current().get_text(i);
            }
            result.push_back(std::move(r));
        }
        return result;
    }

    static std::vector<std::map<std::string, std::string>> query(const std::string& sql)
    {
        // For SQL without parameters; a test that has to bind one prepares the statement itself
        // and passes it to rows.
        statement s = db->prepare(sql);
        return rows(s);
    }
};

// One case of the statement table. The parameter and value are either both null or both set. An
// empty column list still requires the statement to return at least one row.
struct program_statement
{
    const char* name;
    const char* sql;
    const char* parameter;
    const char* value; // text, or a whole number for Country_ID
    std::vector<const char*> columns_read;
};

// With SELECT * a missing column does not stop the statement from being prepared, so the columns
// are looked up by name on every row.
TEST_F(application_database, TheProgramsStatementsRunAndFindWhatTheyRead)
{
    const program_statement statements[] = {
        {"qTranslations", "SELECT * FROM TranslationRepos", nullptr, nullptr,
         {"TranslationID", "Dutch", "English", "German", "French", "Italian", "Spanish"}},
        {"qRooms", "SELECT * FROM Room ORDER BY RoomNr", nullptr, nullptr, {"RoomID"}},
        {"qWallsForRoom", "SELECT * FROM Wall WHERE RoomID = :RoomID", "RoomID", "ROOM_RECT_4000_3000",
         {"WallID", "X1", "Y1", "X2", "Y2", "ConnectWall1", "ConnectWall2"}},
        {"qColors", "SELECT * FROM GeneralColors", nullptr, nullptr,
         {"ColorID", "Red", "Green", "Blue", "Alpha", "Reflection", "Shininess", "ColorCode", "Thickness",
          "img_filename", "TextureId", "TextureFilename", "NormalMapFilename", "TexScaleU", "TexScaleV",
          "TexturingMode"}},
        {"qColorGroups", "SELECT * FROM GenColorGroups", nullptr, nullptr, {"ColorGroupID"}},
        {"qColGrpColors", "SELECT * FROM GenColorGroupColors", nullptr, nullptr, {"ColorGroupID", "ColorID"}},
        {"qColGrpGroups", "SELECT * FROM GenColorGroupGroups", nullptr, nullptr, {"ColorGroupID", "SubColorGroupID"}},
        {"qProvince", "SELECT * FROM Province WHERE Country_ID = :Country_ID ORDER BY Province", "Country_ID", "3",
         {"Province"}},
        {"qCountries", "SELECT * FROM Countries", nullptr, nullptr, {"Country"}},
        {"qTexturesAllowed", "SELECT * FROM TexturesAllowed", nullptr, nullptr, {}},
    };
    for (const program_statement& p : statements) {
        SCOPED_TRACE(p.name);
        statement s = db->prepare(p.sql);
        // The null check must come first, because a std::string cannot be built from a null
        // pointer. Wrapping the name compares its characters rather than two addresses. Country_ID
        // is bound as a number, so "3" becomes 3, while other parameters stay text.
        if (p.parameter && std::string(p.parameter) == "Country_ID") {
            s.bind_int(p.parameter, std::stoi(p.value));
        } else if (p.parameter) {
            s.bind_text(p.parameter, p.value);
        }
        int count = 0;
        while (s.next()) {
            ++count;
            for (const char* column : p.columns_read) {
                EXPECT_TRUE(s.current().has_field(column)) << column;
            }
        }
        // Without this, an empty table would pass, as the column checks above run only for rows
        // that exist.
        EXPECT_GT(count, 0);
    }
}

TEST_F(application_database, ColumnsHaveTheTypesTheReadersUse)
{
    statement colors = db->prepare("SELECT * FROM GeneralColors");
    while (colors.next()) {
        row r = colors.current();
        SCOPED_TRACE(r.get_text("ColorID"));
        for (const char* column : {"Red", "Green", "Blue", "Alpha", "Thickness", "TexScaleU", "TexScaleV", "TexturingMode"}) {
            int value = r.get_int(column);
            EXPECT_GE(value, 0) << column;
        }
        EXPECT_LE(r.get_int("Red"), 255);
        EXPECT_EQ(r.get_int("Alpha"), 255);
        double reflection = r.get_double("Reflection");
        // Both bounds sit in one condition, so a value that is not a number fails too.
        EXPECT_TRUE(reflection >= 0.0 && reflection <= 1.0);
        double shininess = r.get_double("Shininess");
        EXPECT_TRUE(shininess >= 0.0 && shininess <= 128.0);
    }
}

TEST_F(application_database, EveryTranslationHasSixTextsAndTheShellKeysExist)
{
    std::set<std::string> keys;
    for (const auto& r : query("SELECT * FROM TranslationRepos")) {
        const std::string& key = r.at("TranslationID");
        // insert reports false for a key already in the set, which exposes duplicates while
        // collecting the keys looked up further down.
        EXPECT_TRUE(keys.insert(key).second) << "repeated key " << key;
        for (const char* language : {"Dutch", "English", "German", "French", "Italian", "Spanish"}) {
            EXPECT_FALSE(r.at(language).empty()) << key << " has no " << language << " text";
        }
    }
    const char* used_by_the_program[] = {
        "UIAB_TITLE", "UICDF_FAX", "UICDF_PHONE", "UIERR_FILEOPEN", "UIERR_TITLE", "UIGEN_CONFIRM", "UIGEN_PRNBUSY",
        "UIGEN_WAIT", "UIOL_TAV", "UIWARNING_FILEEXISTS", "UIWARNING_SAVEFILE", "UI_ROOM_LAYER", "MAIL_PROGRESS",
        "MAIL_PROGRESS_CONNECTING", "MAIL_PROGRESS_SENDING", "MAIL_PROGRESS_DISCONNECTING", "PRHD_ORDERCODE",
        "PRHD_PROPOSAL", "GEN_UI_RAL1000", "GEN_UI_RAL9000", "GEN_UI_MAT_NONE", "GEN_UI_MAT_CARPET",
    };
    for (const char* key : used_by_the_program) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
    // Every colour's identifier is also its name's key.
    for (const auto& r : query("SELECT ColorID FROM GeneralColors")) {
        EXPECT_TRUE(keys.count(r.at("ColorID"))) << r.at("ColorID");
    }
    auto umlaut = query("SELECT German FROM TranslationRepos WHERE TranslationID = 'UIGEN_CONFIRM'");
    // Stops the test here if the row is missing, since the next line indexes the first element.
    ASSERT_EQ(umlaut.size(), 1u);
    // The comparison is byte for byte, so accented text has to come through the build and the read
    // unchanged.
    EXPECT_EQ(umlaut[0].at("German"), "Bestätigen");
}

// Wall end in whole units. The wide type matters for the area sum, whose products outgrow 32 bits.
struct point
{
    long long x, y;
    bool operator==(const point&) const = default;
};

TEST_F(application_database, RoomTemplatesAreClosedRoomsTurningTheSameWay)
{
    auto rooms = query("SELECT * FROM Room ORDER BY RoomNr");
    ASSERT_GE(rooms.size(), 3u);
    EXPECT_EQ(rooms[0].at("RoomID"), "ROOM_RECT_4000_3000");
    statement walls = db->prepare("SELECT * FROM Wall WHERE RoomID = :RoomID");
    std::set<int> turning;
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.at("RoomID"));
        // One prepared statement serves all rooms: each pass binds the next identifier after rows
        // has run the previous result to its end.
        walls.bind_text("RoomID", room.at("RoomID"));
        std::map<std::string, std::map<std::string, std::string>> by_id; // wall-identifier order, as the program keeps them
        for (auto& w : rows(walls)) {
            EXPECT_TRUE(by_id.emplace(w.at("WallID"), w).second) << "repeated wall " << w.at("WallID");
        }
        // Fewer than three walls cannot enclose an area.
        ASSERT_GE(by_id.size(), 3u);
        long long twice_area = 0;
        for (const auto& [id, w] : by_id) {
            // ConnectWall2 names the neighbour at the X2, Y2 end and ConnectWall1 the one at the
            // X1, Y1 end. at() throws if a neighbour is not a wall of this room, which fails the
            // test.
            const auto& next = by_id.at(w.at("ConnectWall2"));
            const auto& previous = by_id.at(w.at("ConnectWall1"));
            // Links must be mutual: the next wall names this one as its predecessor, and the
            // previous wall names it as its successor.
            EXPECT_EQ(next.at("ConnectWall1"), id);
            EXPECT_EQ(previous.at("ConnectWall2"), id);
            point end{std::stoll(w.at("X2")), std::stoll(w.at("Y2"))};
            point next_start{std::stoll(next.at("X1")), std::stoll(next.at("Y1"))};
            EXPECT_EQ(end, next_start) << id << " does not end where " << w.at("ConnectWall2") << " starts";
            point start{std::stoll(w.at("X1")), std::stoll(w.at("Y1"))};
            EXPECT_FALSE(start == end) << id << " has no length";
            // Shoelace formula: the sum over a closed outline is twice its signed area, whatever
            // order the walls are visited in. For a 40000 by 30000 rectangle with a corner at the
            // origin, two walls add 0 and two add 1,200,000,000 each, giving 2,400,000,000, more
            // than a 32-bit int holds.
            twice_area += start.x * end.y - end.x * start.y;
        }
        EXPECT_NE(twice_area, 0);
        // Only the sign is kept, as it tells the direction of travel. One distinct value after all
        // rooms means they agree.
        turning.insert(twice_area > 0 ? 1 : -1);
    }
    EXPECT_EQ(turning.size(), 1u) << "templates run different ways round";
}

TEST_F(application_database, TheFirstTemplateSpansFourByThreeMetres)
{
    // Walls spanning x 0..40000 and y 0..30000: applied with height 25000 the
    // plan camera goes to (20000, 45000, 14000).
    statement walls = db->prepare("SELECT * FROM Wall WHERE RoomID = :RoomID");
    walls.bind_text("RoomID", "room_rect_4000_3000"); // identifiers compare without letter case
    // The limits start at plus and minus 1,073,741,824, far outside the expected coordinates, so
    // the first wall replaces them.
    long long min_x = 1 << 30, min_y = 1 << 30, max_x = -(1 << 30), max_y = -(1 << 30);
    int count = 0;
    while (walls.next()) {
        row r = walls.current();
        ++count;
        for (const char* x : {"X1", "X2"}) {
            min_x = std::min<long long>(min_x, r.get_int(x));
            max_x = std::max<long long>(max_x, r.get_int(x));
        }
        for (const char* y : {"Y1", "Y2"}) {
            min_y = std::min<long long>(min_y, r.get_int(y));
            max_y = std::max<long long>(max_y, r.get_int(y));
        }
    }
    EXPECT_EQ(count, 4);
    // The centre and the span together fix both ends: a middle of 20000 with a width of 40000
    // allows only 0 to 40000. For y, (0 + 30000) / 2 - 1000 gives 14000.
    EXPECT_EQ((min_x + max_x) / 2, 20000);
    EXPECT_EQ((min_y + max_y) / 2 - 1000, 14000);
    EXPECT_EQ(max_x - min_x, 40000);
    EXPECT_EQ(max_y - min_y, 30000);
}

TEST_F(application_database, ColourGroupsAreCoherent)
{
    std::set<std::string> colours, groups;
    for (const auto& r : query("SELECT ColorID FROM GeneralColors")) {
        EXPECT_TRUE(colours.insert(r.at("ColorID")).second) << "repeated colour " << r.at("ColorID");
    }
    for (const auto& r : query("SELECT ColorGroupID FROM GenColorGroups")) {
        EXPECT_TRUE(groups.insert(r.at("ColorGroupID")).second) << "repeated group " << r.at("ColorGroupID");
    }
    std::map<std::string, int> members;
    for (const auto& r : query("SELECT * FROM GenColorGroupColors")) {
        EXPECT_TRUE(groups.count(r.at("ColorGroupID"))) << r.at("ColorGroupID");
        EXPECT_TRUE(colours.count(r.at("ColorID"))) << r.at("ColorID");
        ++members[r.at("ColorGroupID")];
    }
    // The groups that the main window lists, each with colours to offer.
    for (const char* group : {"UI_CG_RAL1000", "UI_CG_RAL2000", "UI_CG_RAL3000", "UI_CG_RAL4000", "UI_CG_RAL5000",
                              "UI_CG_RAL6000", "UI_CG_RAL7000", "UI_CG_RAL8000", "UI_CG_RAL9000", "UI_CG_DEFAULT",
                              "UI_CG_STONE_MATERIALS", "UI_CG_WALLPAPER_MATERIALS", "UI_CG_WOOD_MATERIALS",
                              "UI_CG_TILE_MATERIALS", "UI_CG_CARPET_MATERIALS"}) {
        // operator[] creates a zero count for a group with no members, so a missing group is
        // reported by name instead of throwing.
        EXPECT_GT(members[group], 0) << group;
    }
    // Sub-groups exist and form no cycle.
    std::multimap<std::string, std::string> subgroups;
    for (const auto& r : query("SELECT * FROM GenColorGroupGroups")) {
        EXPECT_TRUE(groups.count(r.at("ColorGroupID")));
        EXPECT_TRUE(groups.count(r.at("SubColorGroupID")));
        subgroups.emplace(r.at("ColorGroupID"), r.at("SubColorGroupID"));
    }
    for (const std::string& start : groups) {
        // Walks everything reachable from this group, using a vector as a stack; meeting the start
        // again proves a cycle.
        std::vector<std::string> open{start};
        std::set<std::string> seen;
        while (!open.empty()) {
            std::string g = open.back();
            open.pop_back();
            auto [first, last] = subgroups.equal_range(g);
            for (auto it = first; it != last; ++it) {
                ASSERT_NE(it->second, start) << "cycle through " << start;
                // Expanding each group once lets the walk end even if it runs into a cycle that
                // does not include the start. With A to B, B to C and C to B, the walk from A
                // finishes quietly and the one from B reports the cycle. A sub-group shared by two
                // parents is allowed.
                if (seen.insert(it->second).second) {
                    open.push_back(it->second);
                }
            }
        }
    }
}

TEST_F(application_database, TexturedColoursNameTheirTextures)
{
    std::set<std::string> allowed;
    for (const auto& r : query("SELECT * FROM TexturesAllowed")) {
        allowed.insert(r.at("TextureFilename"));
    }
    std::map<std::string, std::string> file_of_texture_id;
    int textured = 0;
    for (const auto& r : query("SELECT * FROM GeneralColors")) {
        SCOPED_TRACE(r.at("ColorID"));
        const std::string& texture = r.at("TextureFilename");
        const std::string& normal_map = r.at("NormalMapFilename");
        if (texture.empty() && normal_map.empty()) {
            EXPECT_TRUE(r.at("TextureId").empty());
            continue;
        }
        ++textured;
        EXPECT_FALSE(r.at("TextureId").empty());
        // Texture identifiers must be unique per colour, though different identifiers may name the
        // same file.
        EXPECT_TRUE(file_of_texture_id.emplace(r.at("TextureId"), texture).second) << "texture id used twice";
        EXPECT_GT(std::stoi(r.at("TexScaleU")), 0);
        EXPECT_GT(std::stoi(r.at("TexScaleV")), 0);
        for (const std::string& file : {texture, normal_map}) {
            if (!file.empty()) {
                EXPECT_TRUE(allowed.count(file)) << file;
                // Names must be bare, without a folder part in either separator style.
                EXPECT_EQ(file.find_first_of("/\\"), std::string::npos) << file;
            }
        }
    }
    EXPECT_GE(textured, 6);
    auto shared = query("SELECT COUNT(DISTINCT ColorID) AS N FROM GeneralColors WHERE TextureFilename = 'oak.tga'");
    EXPECT_EQ(shared[0].at("N"), "2") << "the seed shows two colours sharing one texture file";
    auto normal_only = query("SELECT * FROM GeneralColors WHERE TextureFilename = '' AND NormalMapFilename <> ''");
    EXPECT_EQ(normal_only.size(), 1u);
    // ORDER BY 1 sorts by the first result column, which makes the two indexed checks below
    // independent of row order.
    auto modes = query("SELECT DISTINCT TexturingMode FROM GeneralColors WHERE TextureId <> '' ORDER BY 1");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0].at("TexturingMode"), "0");
    EXPECT_EQ(modes[1].at("TexturingMode"), "2");
}

TEST_F(application_database, CountriesAreNumberedByTheirPositionAndHaveProvinces)
{
    auto countries = query("SELECT * FROM Countries");
    ASSERT_GE(countries.size(), 6u);
    statement provinces = db->prepare("SELECT * FROM Province WHERE Country_ID = :Country_ID ORDER BY Province");
    for (std::size_t i = 0; i < countries.size(); ++i) {
        SCOPED_TRACE(countries[i].at("Country"));
        // The query has no ORDER BY, so the order in which rows come back is itself under test:
        // the first must carry "1", the second "2".
        EXPECT_EQ(countries[i].at("Country_ID"), std::to_string(i + 1));
        provinces.bind_int("Country_ID", static_cast<std::int64_t>(i + 1));
        std::vector<std::string> names;
        for (const auto& r : rows(provinces)) {
            names.push_back(r.at("Province"));
        }
        EXPECT_FALSE(names.empty());
        // Checks the order returned by the statement, ignoring ASCII letter case; equal neighbours
        // are accepted.
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                [](unsigned char x, unsigned char y) {
                                                    // Only A to Z are folded, so 'B' (66) compares as
                                                    // 98, the code of 'b'. Bytes of accented letters
                                                    // keep their value and, being unsigned, sort after
                                                    // all ASCII characters.
                                                    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
                                                    return fold(x) < fold(y);
                                                });
        }));
    }
    EXPECT_EQ(countries[1].at("Country"), "België");
}

} // namespace platform_application_database_test
