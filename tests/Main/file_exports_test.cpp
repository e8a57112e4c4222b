// The room exported as DXF and as Wavefront OBJ with its materials, each read
// back by an independent reader: ezdxf (Debian's python3) reads and audits the
// DXF, assimp the OBJ. Reals keep their point under a comma locale; names are
// made valid for CAD programs; a design whose geometry holds a number that is
// not a coordinate, and a target that cannot be written, are told and leave
// no file.
#include "Main/printing/dxf_exporter.h"
#include "Main/printing/wavefront_exporter.h"
#include "documents_support.h"

#include "graphics/primitives/box.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"
#include "support/command_output.h"
#include "support/text_patterns.h"
#include "support/unwritable_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <locale>
#include <map>
#include <sstream>

namespace Main_file_exports_test {

using doctest::design_fixture;
using platform::ui::answer;
using zeltest::read_file;
using zeltest::write_file;
namespace fs = std::filesystem;

// A cabinet of the tests: a box of its size, orange with shininess 64; it
// takes children. Its id is taken as given (as a design file gives it).
class export_cabinet : public zel::sized_object
{
public:
    explicit export_cabinet(const std::string& id) : sized_object(nullptr) { set_exact_id(id); }
    object* do_clone() const override { return new export_cabinet(*this); }
    std::string class_id() const override { return "test_export_cabinet"; }
    bool is_toplevel_objecttype() const override { return true; }
    bool accept_object(object*) override { return true; }
    void do_publish(unsigned flags) override
    {
        sized_object::do_publish(flags);
        body.set_size(vector3<double>(get_size()) * size_factor);
        body.set_brush(graphics::brush(graphics::color(255, 128, 0, 255, 0.0, 64.0f)));
        add_primitive(&body, 2, flags);
    }
    primitives::box body;
    double size_factor = 1.0;
};

// A comma as decimal separator and a point between thousands, as five of the
// program's six languages have it.
struct comma_numbers : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

struct comma_locale
{
    std::locale kept = std::locale::global(std::locale(std::locale::classic(), new comma_numbers));
    ~comma_locale() { std::locale::global(kept); }
    comma_locale() = default;
    comma_locale(const comma_locale&) = delete;
    comma_locale& operator=(const comma_locale&) = delete;
};

// What ezdxf makes of a DXF file, one fact a line.
const char* const ezdxf_reader = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
for e in auditor.errors:
    print("error", e.message)
msp = doc.modelspace()
inserts = msp.query("INSERT")
print("inserts", len(inserts))
print("extmin", *doc.header["$EXTMIN"])
print("extmax", *doc.header["$EXTMAX"])
for layer in doc.layers:
    print("layer", layer.dxf.name)
for block in doc.blocks:
    if block.name.startswith("*"):
        continue
    faces = [e for e in block if e.dxftype() == "3DFACE"]
    lines = [e for e in block if e.dxftype() == "LINE"]
    print("block", block.name, len(faces), len(lines), block.block.dxf.layer)
    for f in faces:
        print("flags", block.name, f.dxf.invisible)
for i in inserts:
    pts = []
    for v in i.virtual_entities():
        if v.dxftype() == "3DFACE":
            pts += [v.dxf.vtx0, v.dxf.vtx1, v.dxf.vtx2, v.dxf.vtx3]
    lo = [min(p[k] for p in pts) for k in range(3)] if pts else [0, 0, 0]
    hi = [max(p[k] for p in pts) for k in range(3)] if pts else [0, 0, 0]
    print("insert", i.dxf.name, i.dxf.layer, round(i.dxf.rotation, 3), *[round(c, 3) for c in lo + hi])
)";

struct dxf_facts
{
    int errors = -1;
    int inserts = -1;
    std::vector<std::string> error_texts;
    std::vector<double> extmin, extmax;
    std::vector<std::string> layers;
    struct block
    {
        int faces = 0;
        int lines = 0;
        std::string layer;
        std::vector<int> flags;
    };
    std::map<std::string, block> blocks;
    struct placed
    {
        std::string layer;
        double rotation = 0;
        double bounds[6] = {};
    };
    std::map<std::string, placed> placements;
    std::string raw;
};

dxf_facts read_with_ezdxf(const fs::path& file)
{
    const fs::path script = file.parent_path() / "read_dxf.py";
    write_file(script, ezdxf_reader);
    dxf_facts facts;
    facts.raw = zeltest::command_output("/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' 2>&1");
    std::istringstream in(facts.raw);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "errors") {
            words >> facts.errors;
        } else if (kind == "error") {
            facts.error_texts.push_back(line);
        } else if (kind == "inserts") {
            words >> facts.inserts;
        } else if (kind == "extmin" || kind == "extmax") {
            std::vector<double>& v = kind == "extmin" ? facts.extmin : facts.extmax;
            for (double x; words >> x;) {
                v.push_back(x);
            }
        } else if (kind == "layer") {
            std::string name;
            std::getline(words >> std::ws, name);
            facts.layers.push_back(name);
        } else if (kind == "block") {
            std::string name;
            dxf_facts::block b;
            words >> name >> b.faces >> b.lines >> b.layer;
            facts.blocks[name] = b;
        } else if (kind == "flags") {
            std::string name;
            int flags = 0;
            words >> name >> flags;
            facts.blocks[name].flags.push_back(flags);
        } else if (kind == "insert") {
            std::string name;
            dxf_facts::placed p;
            words >> name >> p.layer >> p.rotation;
            for (double& c : p.bounds) {
                words >> c;
            }
            facts.placements[name] = p;
        }
    }
    return facts;
}

class file_exports : public design_fixture
{
protected:
    void SetUp() override { start(); }

    zel::object_space& space() { return *model->get_object_space(); }

    export_cabinet* add_cabinet(const std::string& id, vector3<int> position, vector3<int> size, double rotation = 0)
    {
        auto* c = new export_cabinet(id);
        c->set_position(position);
        c->set_size(size);
        c->set_rotation(rotation);
        space().add_object(c);
        return c;
    }

    // The design: the room of four walls, a cabinet turned by 90 degrees with
    // a shelf in it, a box obstacle.
    void build_furnished_room()
    {
        build_design(1);
        export_cabinet* cabinet = add_cabinet("cabinet", {10000, 0, 5000}, {8000, 20000, 6000}, 90.0);
        auto* shelf = new export_cabinet("shelf");
        shelf->set_position({500, 10000, 500});
        shelf->set_size({7000, 200, 5000});
        cabinet->add_child_object(shelf);
    }

    bool export_dxf(const fs::path& target)
    {
        ui.answer_save_file(target.string(), "DXF files (*.dxf)|*.dxf");
        return model->export_dxf();
    }

    std::string dxf_text()
    {
        std::ostringstream out;
        exporter::acad(out, global->layers).write(space());
        return out.str();
    }
};

// ---- DXF ----

TEST(dxf_numbers, SixSignificantDigitsWithAPointInEveryLocale)
{
    const comma_locale commas;
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{12345.67, "12345.7"}, {2345.678, "2345.68"}, {0.5, "0.5"},     {3.0, "3"},
                 {1234567.0, "1.23457e+06"}, {-0.0, "0"},       {0.00001, "1e-05"}, {-2600.0, "-2600"},
                 {1.333, "1.333"}, {100000.0, "100000"},     {1e300, "1e+300"}};
    for (const auto& c : cases) {
        EXPECT_EQ(exporter::dxf_real(c.value), c.text) << c.value;
    }
}

TEST(dxf_names, ForbiddenCharactersBecomeUnderscoresAndNoNameIsEmpty)
{
    const struct
    {
        std::string name;
        std::string written;
    } cases[] = {{"{AB12-34}", "{AB12-34}"},  {"a<b>c/d\\e", "a_b_c_d_e"}, {"x\"y:z;w?v*u|t=s`r,q", "x_y_z_w_v_u_t_s_r_q"},
                 {"line\nbreak\t", "line_break_"}, {"*U1", "_U1"}, {"", "_"}, {"   ", "_"},
                 {"Möbel", "M\xf6" "bel"}, {"€uro", "_uro"}};
    for (const auto& c : cases) {
        EXPECT_EQ(exporter::dxf_name(c.name), c.written) << c.name;
    }
}

// The DXF file dialog proposes the design's own name in the design's
// folder, as the PDF file and the order list do; a design not yet saved
// proposes no name of its own.
TEST_F(file_exports, TheDxfDialogProposesTheDesignsNameInItsFolder)
{
    build_furnished_room();
    const fs::path folder = file("designs");
    fs::create_directories(folder);
    global->last_used_path = folder.string();
    global->document_file = (folder / "kitchen.xml").string();
    ASSERT_TRUE(export_dxf(folder / "kitchen.dxf"));
    ASSERT_FALSE(ui.calls().empty());
    EXPECT_EQ(ui.calls().back().dialog.file_name, "kitchen");
    EXPECT_EQ(ui.calls().back().dialog.initial_folder, folder.string());
    EXPECT_TRUE(fs::exists(folder / "kitchen.dxf"));

    global->document_file.clear();
    ui.answer_save_file(std::nullopt, "DXF files (*.dxf)|*.dxf");
    EXPECT_FALSE(model->export_dxf());
    EXPECT_EQ(ui.calls().back().dialog.file_name, "");
}

TEST_F(file_exports, TheRoomAndEachTopLevelObjectBecomeABlockPlacedOnceAsEzdxfReadsThem)
{
    build_furnished_room();
    const fs::path dxf = file("room.dxf");
    ASSERT_TRUE(export_dxf(dxf));
    const std::string text = read_file(dxf);
    // Every line ends with CR LF and the file with "0" "EOF".
    ASSERT_GE(text.size(), 10u);
    EXPECT_EQ(text.substr(text.size() - 10), "\r\n0\r\nEOF\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
    EXPECT_EQ(text.find(",", text.find("SECTION")), std::string::npos) << "no comma in any value";

    const dxf_facts facts = read_with_ezdxf(dxf);
    SCOPED_TRACE(facts.raw);
    EXPECT_EQ(facts.errors, 0);
    // The cabinet and the obstacle, and the room.
    int top_level = 0;
    for (const auto& [id, o] : space().get_objects()) {
        top_level += o->get_parent() == nullptr;
    }
    EXPECT_EQ(top_level, 2);
    EXPECT_EQ(facts.inserts, 1 + top_level);
    ASSERT_EQ(facts.blocks.count("room"), 1u);
    ASSERT_EQ(facts.blocks.count("cabinet"), 1u);
    EXPECT_EQ(facts.blocks.count("shelf"), 0u) << "a child has no block of its own";
    EXPECT_EQ(facts.placements.count("shelf"), 0u);
    // The cabinet's block holds its box and the shelf's: twelve faces.
    EXPECT_EQ(facts.blocks.at("cabinet").faces, 12);
    // Four walls of an extruded outline each, the floor's two triangles.
    EXPECT_GE(facts.blocks.at("room").faces, 4 * 2 * 6 + 2);
    EXPECT_EQ(facts.layers.front(), "UI_ROOM_LAYER");

    // Placed by its INSERT, the cabinet stands where the design has it, in
    // millimetres with Z up: turned by 90 degrees about the vertical, its 800
    // mm width runs along -Z of the design (DXF +Y), its 600 depth along +x.
    const dxf_facts::placed& cabinet = facts.placements.at("cabinet");
    EXPECT_NEAR(cabinet.rotation, 90.0, 1e-9);
    const double expected[6] = {1000, -500, 0, 1600, 300, 2000};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(cabinet.bounds[k], expected[k], 0.01) << "bound " << k;
    }
    const dxf_facts::placed& room = facts.placements.at("room");
    const double walls[6] = {0, 0, 0, 4000, 3000, 2600};
    for (int k : {0, 2, 3, 5}) {
        EXPECT_NEAR(room.bounds[k], walls[k], 300.0) << "room bound " << k << " (walls with their thickness)";
    }
    EXPECT_NEAR(room.bounds[4], 0.0, 300.0) << "the room lies at negative DXF Y: design z becomes -Y";
}

// The extents are in the axes of the entities (millimetres, Z up), not in the
// design's own axes.
TEST_F(file_exports, TheExtentsAreTheRoomsCornersInTheAxesOfTheEntities)
{
    build_design(0);
    vector3<int> min, max;
    space().get_room_minmax(min, max);
    ASSERT_EQ(min, vector3<int>(0, 0, 0));
    ASSERT_EQ(max, vector3<int>(40000, 26000, 30000));
    const fs::path dxf = file("extents.dxf");
    ASSERT_TRUE(export_dxf(dxf));
    const dxf_facts facts = read_with_ezdxf(dxf);
    SCOPED_TRACE(facts.raw);
    EXPECT_EQ(facts.extmin, (std::vector<double>{0, -3000, 0}));
    EXPECT_EQ(facts.extmax, (std::vector<double>{4000, 0, 2600}));
}

// A design without objects, and one without walls (no floor either): the
// room block and its INSERT alone, read without errors.
TEST_F(file_exports, ADesignWithoutObjectsOrWallsGivesTheRoomBlockAndOneInsert)
{
    space().clear_room();
    ASSERT_EQ(wall_count(), 0);
    for (const bool walls : {false, true}) {
        if (walls) {
            build_design(0);
        }
        const fs::path dxf = file(walls ? "empty_room.dxf" : "no_walls.dxf");
        ASSERT_TRUE(export_dxf(dxf));
        const dxf_facts facts = read_with_ezdxf(dxf);
        SCOPED_TRACE(facts.raw);
        EXPECT_EQ(facts.errors, 0);
        EXPECT_EQ(facts.inserts, 1);
        ASSERT_EQ(facts.blocks.count("room"), 1u);
        EXPECT_EQ(facts.blocks.size(), 1u);
        if (walls) {
            EXPECT_GT(facts.blocks.at("room").faces, 0);
        } else {
            EXPECT_EQ(facts.blocks.at("room").faces, 0) << "nothing of a room without walls";
        }
    }
}

// Ids and layer names with characters that CAD programs refuse are mapped;
// two names that become one (letter case ignored) stay apart; an object on no
// layer takes the layer of the object before it.
TEST_F(file_exports, IdsAndLayerNamesAreMadeValidAndStayApart)
{
    const int bad = global->layers.register_layer("bad|layer", nullptr, true, false);
    const int worse = global->layers.register_layer("bad:layer", nullptr, true, false);
    add_cabinet("a:b", {1000, 0, 1000}, {1000, 1000, 1000})->set_layer_index(bad);
    add_cabinet("A;B", {3000, 0, 1000}, {1000, 1000, 1000})->set_layer_index(worse);
    add_cabinet("b_none", {5000, 0, 1000}, {1000, 1000, 1000})->set_layer_index(-1);
    add_cabinet("Room", {7000, 0, 1000}, {1000, 1000, 1000})->set_layer_index(99);
    add_cabinet("*U7", {9000, 0, 1000}, {1000, 1000, 1000});
    const fs::path dxf = file("names.dxf");
    ASSERT_TRUE(export_dxf(dxf));
    const dxf_facts facts = read_with_ezdxf(dxf);
    SCOPED_TRACE(facts.raw);
    EXPECT_EQ(facts.errors, 0);
    EXPECT_EQ(facts.inserts, 6);
    // In the object map's order: "*U7", "A;B", "Room", "a:b", "b_none".
    for (const char* name : {"_U7", "A_B", "Room_2", "a_b_2", "b_none"}) {
        EXPECT_EQ(facts.placements.count(name), 1u) << name;
    }
    EXPECT_NE(std::find(facts.layers.begin(), facts.layers.end(), "bad_layer"), facts.layers.end());
    EXPECT_NE(std::find(facts.layers.begin(), facts.layers.end(), "bad_layer_2"), facts.layers.end());
    EXPECT_EQ(facts.placements.at("A_B").layer, "bad_layer_2");
    EXPECT_EQ(facts.placements.at("Room_2").layer, "bad_layer_2") << "beyond the registry: the layer before";
    EXPECT_EQ(facts.placements.at("a_b_2").layer, "bad_layer");
    EXPECT_EQ(facts.placements.at("b_none").layer, "bad_layer") << "no layer: the layer before";
}

// A primitive whose points are not numbers, or lie absurdly far away, marks a
// damaged design: the export is refused, the user told which object, and no
// file is written (an earlier file of the name stays as it was).
TEST_F(file_exports, ADamagedPrimitiveRefusesTheExportAndWritesNothing)
{
    for (const double factor : {std::nan(""), 1e300, -1e11}) {
        model.reset();
        global.reset();
        start();
        build_design(0);
        add_cabinet("fine", {1000, 0, 1000}, {1000, 1000, 1000});
        add_cabinet("damaged", {3000, 0, 1000}, {1000, 1000, 1000})->size_factor = factor;
        const fs::path dxf = file("damaged.dxf");
        write_file(dxf, "earlier");
        ui.answer_save_file(dxf.string()).answer_message(answer::yes, "damaged.dxf");
        ui.answer_message(answer::ok, "\"damaged\"");
        EXPECT_FALSE(model->export_dxf()) << factor;
        EXPECT_EQ(read_file(dxf), "earlier") << factor;
        // The same for the Wavefront files.
        ui.answer_save_file(file("damaged.obj").string()).answer_message(answer::ok, "\"damaged\"");
        EXPECT_FALSE(model->export_wavefront()) << factor;
        EXPECT_FALSE(fs::exists(file("damaged.obj")));
        EXPECT_FALSE(fs::exists(file("damaged.mtl")));
    }
}

TEST_F(file_exports, ATargetThatCannotBeWrittenIsToldAndLeavesNoFile)
{
    build_design(1);
    ui.answer_save_file(file("missing/room.dxf").string())
        .answer_message(answer::ok, global->translations.get_string("UIERR_FILEWRITE"));
    EXPECT_FALSE(model->export_dxf());
    EXPECT_FALSE(fs::exists(file("missing")));
    const fs::path locked = file("locked");
    fs::create_directories(locked);
    zeltest::unwritable_folder lock(locked);
    if (!lock.locked()) {
        GTEST_SKIP() << "the file system cannot make a folder unwritable for the superuser";
    }
    ui.answer_save_file((locked / "room.dxf").string())
        .answer_message(answer::ok, global->translations.get_string("UIERR_FILEWRITE"));
    EXPECT_FALSE(model->export_dxf());
    ui.answer_save_file((locked / "room.obj").string())
        .answer_message(answer::ok, global->translations.get_string("UIERR_FILEWRITE"));
    EXPECT_FALSE(model->export_wavefront());
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST_F(file_exports, AnExistingDrawingIsReplacedOnlyOnYes)
{
    build_design(0);
    const fs::path dxf = file("room.dxf");
    write_file(dxf, "old");
    ui.answer_save_file(dxf.string()).answer_message(answer::no, "room.dxf");
    EXPECT_FALSE(model->export_dxf());
    EXPECT_EQ(read_file(dxf), "old");
    ui.answer_save_file(dxf.string()).answer_message(answer::yes, "room.dxf");
    EXPECT_TRUE(model->export_dxf());
    EXPECT_EQ(read_file(dxf), dxf_text());
}

TEST_F(file_exports, TheDrawingIsTheSameUnderACommaLocale)
{
    build_furnished_room();
    const std::string plain = dxf_text();
    const comma_locale commas;
    EXPECT_EQ(dxf_text(), plain);
    EXPECT_NE(plain.find("\r\n40\r\n2600\r\n"), std::string::npos) << "the view height, twice the room's centre height";
}

// ---- Wavefront OBJ and MTL ----

TEST_F(file_exports, TheMaterialsAndNumbersOfTheWavefrontFilesAreReadByAssimp)
{
    build_design(0);
    add_cabinet("cab 1", {10000, 0, 5000}, {8000, 20000, 6000});
    ui.answer_save_file(file("room").string());
    ASSERT_TRUE(model->export_wavefront());
    const std::string obj = read_file(file("room.obj"));
    EXPECT_EQ(obj.rfind("mtllib room.mtl\n", 0), 0u) << "the material library first";
    const std::string mtl = read_file(file("room.mtl"));
    // 255, 128, 0 and alpha 255, shininess 64: the fifth generated name after the four walls'.
    EXPECT_NE(mtl.find("newmtl genmtl_cab_1_5\nKa 1.0 0.50196 0.0\nKd 1.0 0.50196 0.0\nKs 1.0 0.50196 0.0\n"
                       "d 1.0\nns 500.0\nillum 4\n"),
              std::string::npos)
        << mtl;
    const std::string info = zeltest::command_output("assimp info '" + file("room.obj").string() + "' 2>&1");
    SCOPED_TRACE(info);
    EXPECT_EQ(info.find("ERROR"), std::string::npos);
    EXPECT_NE(info.find("genmtl_cab_1_5"), std::string::npos) << "the named material";
    // The cabinet's 800 mm in centimetres: x from 100 to 180.
    EXPECT_NE(obj.find("\nv  180.0  "), std::string::npos);

    // A comma locale writes the same files.
    const comma_locale commas;
    ui.answer_save_file(file("comma").string());
    ASSERT_TRUE(model->export_wavefront());
    EXPECT_EQ(read_file(file("comma.obj")), zel_test::replace_matches(obj, "mtllib room", "mtllib comma"));
    const std::string comma_mtl = read_file(file("comma.mtl"));
    EXPECT_EQ(comma_mtl.substr(comma_mtl.find('\n')), mtl.substr(mtl.find('\n')));
}

} // namespace Main_file_exports_test
