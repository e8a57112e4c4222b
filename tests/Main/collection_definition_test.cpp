// Collection definition files: resolution of their paths, redirect files, the
// refusal of paths outside the collections folder, and the reading of the tree.
#include "Main/collection/collection_definition.h"
#include "Main/collection/collection_manager.h"

#include "shell_support.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace Main_collection_definition_test {

// The definition tests share one layout: a folder "kitchen" below the collections folder with
// kitchen.zcd in it and, if wanted, kitchen.zcd.redir beside it. read() writes these files and
// parses them into a new definition, whose getters are then compared with paths built from sub()
// and collections(). Tests that need several folders, or expect the reading to throw, write their
// files with write_in and call the reader or a collection_manager themselves.
struct definition_files : ::testing::Test
{
    shell_home home;
    log_capture log;

    fs::path collections() const { return home.collections(); }
    fs::path sub() const { return collections() / "kitchen"; }

    // Uses EXPECT_TRUE because an ASSERT macro returns void and cannot stand in a function with a
    // result; after a failed read the definition is returned all the same. An empty redirect_text
    // writes no redirect file, but does not remove one left by an earlier call in the same test.
    zel::collection_definition read(const std::string& zcd_text, const std::string& redirect_text = {})
    {
        fs::path file = write_in(collections(), "kitchen", "kitchen.zcd", zcd_text);
        if (!redirect_text.empty()) {
            write_in(collections(), "kitchen", "kitchen.zcd.redir", redirect_text);
        }
        zel::collection_definition definition;
        EXPECT_TRUE(definition.read_from_file(file, collections()));
        return definition;
    }
};

TEST_F(definition_files, values_are_read_and_paths_resolved_against_the_files_folder)
{
    zel::collection_definition d = read("[collection]\ncollection_id=009001\ncollection_name=Kitchen\n"
                                        "collection_version=1.26.4\nmain_dll=lib\\cat.so\nsplash_image=splash.bmp\n"
                                        "icon=\nhelp_file=help\\k.html\ncollection_data_dir=data\\k\n");
    EXPECT_EQ(d.get_main_dll(), (sub() / "lib/cat.so").string());
    EXPECT_EQ(d.get_splash_image(), (sub() / "splash.bmp").string());
    // An empty value stays empty; resolving it like the others would yield the kitchen folder
    // itself as the icon.
    EXPECT_EQ(d.get_icon(), "");
    EXPECT_EQ(d.get_data_dir(), "data\\k"); // never resolved
    EXPECT_EQ(d.get_collection_id(), "009001");
    EXPECT_EQ(d.get_collection_name(), "Kitchen");
    // Missing parts of a version count as zero: 1.26.4 is read as 1.26.4.0. The version also
    // carries the resolved plug-in path, the name and the id, so it identifies its plug-in without
    // the definition.
    EXPECT_EQ(d.get_version().str(), "1.26.4.0");
    EXPECT_EQ(d.get_version().filename(), d.get_main_dll());
    EXPECT_EQ(d.get_version().get_name(), "Kitchen");
    EXPECT_EQ(d.get_version().get_id(), "009001");
}

TEST_F(definition_files, names_are_resolved_without_regard_to_letter_case)
{
    write_in(collections(), "kitchen/Lib", "Cat.so", "");
    zel::collection_definition d = read("[collection]\nmain_dll=LIB/cat.SO\n");
    // Folder and file both differ in case from the definition's text, so each part of the path has
    // to be matched. The result takes the spelling found on disk, which a case-sensitive file
    // system needs to open the file.
    EXPECT_EQ(d.get_main_dll(), (sub() / "Lib/Cat.so").string());
}

struct redirect_case
{
    const char* redirect_path; // "%C" stands for the collections folder
    const char* expected_base; // below the collections folder
};

TEST_F(definition_files, redirect_file_replaces_the_base_folder)
{
    const redirect_case cases[] = {
        {"%C/shared", "shared"},       // no trailing separator: one is put between
        {"%C\\shared\\", "shared"},    // backslashes as written on Windows
        {"", "kitchen"},               // empty: the file's own folder
        {"../shared", "shared"},       // relative to the definition's folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.redirect_path);
        std::string path = c.redirect_path;
        // The collections folder is known only at run time, so it is put in here; the empty and
        // the relative path hold no "%C" and stay as they are. With the empty path the redirect
        // file still exists, its key just has no value.
        if (auto at = path.find("%C"); at != std::string::npos) {
            path.replace(at, 2, collections().string());
        }
        zel::collection_definition d = read("[collection]\nmain_dll=lib\\cat.so\n", "[paths]\nmain_redirect_path=" + path + "\n");
        // A relative redirect may leave "kitchen/../shared" in the path, so both sides are
        // normalised before they are compared. This works on the text alone: no case creates
        // lib/cat.so, and resolving must not depend on it.
        EXPECT_EQ(fs::path(d.get_main_dll()).lexically_normal(),
                  (collections() / c.expected_base / "lib/cat.so").lexically_normal());
    }
}

TEST_F(definition_files, missing_file_leaves_the_definition_unchanged)
{
    zel::collection_definition d = read("[collection]\ncollection_id=009001\n");
    // A missing file is reported by the result false, not by an exception, and the id from the
    // first read stays.
    EXPECT_FALSE(d.read_from_file(collections() / "none.zcd", collections()));
    EXPECT_EQ(d.get_collection_id(), "009001");
}

struct outside_case
{
    const char* name;
    const char* zcd_text;
    const char* redirect_text;
    const char* names_file; // the file the error names
    const char* what;
};

TEST_F(definition_files, paths_outside_the_collections_folder_are_refused)
{
    fs::create_directories(home.path() / "elsewhere");
    // The link's own path lies inside the collections folder while its target is elsewhere, so
    // comparing path texts would accept the "link" case; the check has to follow the link. The
    // "dot-dot" case needs no link: from kitchen, the first ".." reaches the collections folder
    // and the second leaves it.
    fs::create_directory_symlink(home.path() / "elsewhere", collections() / "linked");
    const outside_case cases[] = {
        {"dot-dot", "[collection]\nmain_dll=../../evil.so\n", "", "kitchen.zcd", "plug-in path"},
        {"icon", "[collection]\nmain_dll=cat.so\nicon=..\\..\\..\\etc\\passwd\n", "", "kitchen.zcd", "icon"},
        {"redirect", "[collection]\nmain_dll=cat.so\n", "[paths]\nmain_redirect_path=/usr/lib\n",
         "kitchen.zcd.redir", "redirect folder"},
        {"link", "[collection]\nmain_dll=../linked/evil.so\n", "", "kitchen.zcd", "plug-in path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts without a redirect file. Otherwise the one from the "redirect" case
        // would still send the "link" case to /usr/lib. Removing a file that does not exist is no
        // error, so the first round passes too.
        fs::remove(sub() / "kitchen.zcd.redir");
        fs::path file = write_in(collections(), "kitchen", "kitchen.zcd", c.zcd_text);
        if (*c.redirect_text) {
            write_in(collections(), "kitchen", "kitchen.zcd.redir", c.redirect_text);
        }
        zel::collection_definition d;
        try {
            d.read_from_file(file, collections());
            ADD_FAILURE() << "accepted";
        } catch (const zel_msg_exception& e) {
            const std::string message = e.message();
            EXPECT_NE(message.find((sub() / c.names_file).string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.what), std::string::npos) << message;
            EXPECT_NE(message.find("lies outside the collections folder"), std::string::npos) << message;
        }
        // A refusal leaves no plug-in path behind, not even in the "icon" case, where cat.so
        // itself was acceptable.
        EXPECT_EQ(d.get_main_dll(), "");
    }
}

TEST_F(definition_files, the_tree_is_read_one_level_deep_first_of_a_version_wins)
{
    write_in(collections(), "", "top.zcd", zcd("001000", "top", "1.0", "top.so")); // directly in the folder
    write_in(collections(), "a_first", "one.ZCD", zcd("009001", "first", "1.0", "first.so"));
    write_in(collections(), "b_second", "two.zcd", zcd("009001", "second", "1.0", "second.so"));
    write_in(collections(), "b_second", "notes.txt", zcd("002000", "text", "1.0", "text.so"));
    write_in(collections(), "c_deep/inner", "deep.zcd", zcd("003000", "deep", "1.0", "deep.so"));
    write_in(collections(), "d_bad", "bad.zcd", zcd("004000", "bad", "1.0", "../../bad.so"));
    write_in(collections(), "e_empty", "empty.zcd", "");

    collection_manager manager(nullptr, nullptr, nullptr);
    manager.read_definitions(collections(), "*.zcd");
    // Only two ids remain. top.zcd lies too high, deep.zcd too low, notes.txt does not fit the
    // pattern and bad.zcd is refused, while one.ZCD fits despite its case. The empty file still
    // counts as a definition, with the id "". That it is listed also shows that the refused one
    // did not stop the reading.
    EXPECT_EQ(manager.get_collection_ids(), (std::vector<std::string>{"", "009001"}));
    EXPECT_EQ(manager.get_collection_definition("009001", zel::version("1.0")).get_collection_name(), "first");
    EXPECT_TRUE(log.contains("[1] Collection definition " + (collections() / "d_bad/bad.zcd").string() + " skipped"));

    // Reading again replaces what was read.
    fs::remove_all(collections() / "a_first");
    manager.read_definitions(collections(), "*.zcd");
    EXPECT_EQ(manager.get_collection_definition("009001", zel::version("1.0")).get_collection_name(), "second");

    // A missing folder is no error, but it replaces what was read as well: the list is empty
    // afterwards.
    manager.read_definitions(home.path() / "no_such_folder", "*.zcd");
    EXPECT_TRUE(manager.get_collection_ids().empty());
}

// "*" takes any number of characters, also none, and "?" exactly one. The whole name has to match,
// so "abcbd" fails on its last letter. In "x.zcd.zcd" the star must reach past the first ".zcd"
// for the pattern to end where the name ends.
TEST(definition_pattern, matches_without_regard_to_case)
{
    const struct
    {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"kitchen.zcd", "*.zcd", true},   {"KITCHEN.ZCD", "*.zcd", true},   {"kitchen.zcd.redir", "*.zcd", false},
        {"kitchen.zc", "*.zcd", false},   {".zcd", "*.zcd", true},          {"a.zcd", "?.zcd", true},
        {"ab.zcd", "?.zcd", false},       {"x.zcd.zcd", "*.zcd", true},     {"abc", "a*c", true},
        {"abcbd", "a*c", false},          {"", "*", true},                  {"", "?", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matches_pattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

} // namespace Main_collection_definition_test
