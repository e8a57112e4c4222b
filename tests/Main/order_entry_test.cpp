// Storing an order from the order dialog: the design file's name in the orders
// folder (no_ordernr, _1, _2, the same file again by GUID, a code that is no
// file name), the row and the design file stored together, and a database
// that cannot be written: told, and nothing changed.
#include "Main/app/order_data.h"
#include "Main/documents/design_orders_module.h"
#include "Main/orders/order_files.h"
#include "Main/orders/orders_database.h"
#include "documents_support.h"
#include "support/temp_dir.h"
#include "support/unwritable_folder.h"
#include "platform/db/statement.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace order_entry_test {

namespace fs = std::filesystem;
using doctest::design_fixture;
using platform::ui::answer;

// A started program with a design of one box and an open orders database, registered as the
// current one. Tests can drop the registration or reopen the database to play a failure.
struct order_entry : design_fixture
{
    // Declared before the registration that points to it: members are destroyed in reverse order,
    // so the registration goes first and never refers to a closed database.
    std::unique_ptr<admin::orders_database> db;
    std::unique_ptr<admin::scoped_orders_database> current;

    void open_database()
    {
        // The same order by hand when a database is already open: first the registration, then the
        // database, and only then is the file opened again.
        current.reset();
        db.reset();
        db = admin::orders_database::open(home.root() / "db" / admin::orders_database::file_name,
                                          fs::path(ZEL_SOURCE_DATA_DIR) / "app" / "db" / "orders");
        current = std::make_unique<admin::scoped_orders_database>(db.get());
    }

    void SetUp() override
    {
        // start() comes first, since it makes the model that build_design fills and that the tests
        // save through.
        start();
        build_design(1);
        open_database();
    }

    // The order is not stored yet: its id is -1 and its GUID empty until save_order succeeds.
    admin::order new_order(const std::string& code) const
    {
        admin::order o;
        o.set_dealer_order_code(code);
        o.set_salesperson("Demo Verkoper");
        return o;
    }

    std::string stored_guid(const fs::path& file) const { return model->stored_order_guid(file).value_or("<none>"); }
};

TEST_F(order_entry, OrdersWithoutACodeAreNumberedAndASavedOneKeepsItsFile)
{
    // Without a code the name is no_ordernr. The second and third order find it taken by a file
    // with another GUID and move on to _1 and _2.
    const fs::path folder = global->order_folder;
    admin::order first = new_order("");
    ASSERT_TRUE(model->save_order(first));
    EXPECT_EQ(first.get_file_path(), (folder / "no_ordernr.xml").string());
    admin::order second = new_order("");
    ASSERT_TRUE(model->save_order(second));
    EXPECT_EQ(second.get_file_path(), (folder / "no_ordernr_1.xml").string());
    admin::order third = new_order("");
    ASSERT_TRUE(model->save_order(third));
    EXPECT_EQ(third.get_file_path(), (folder / "no_ordernr_2.xml").string());

    // Saving the first again reuses its file and row: its GUID is the file's.
    const std::string guid = first.get_guid();
    // Id and GUID are noted before the second save, so that a new row or a new GUID would show up
    // as a difference.
    const int id = first.get_id();
    first.set_remarks("changed");
    ASSERT_TRUE(model->save_order(first));
    EXPECT_EQ(first.get_file_path(), (folder / "no_ordernr.xml").string());
    EXPECT_EQ(first.get_guid(), guid);
    EXPECT_EQ(first.get_id(), id);
    EXPECT_EQ(stored_guid(folder / "no_ordernr.xml"), guid);
    // Read back by id into a fresh record: this shows that the row was updated, not just the
    // object in memory.
    admin::order loaded;
    loaded.load(id);
    EXPECT_EQ(loaded.get_remarks(), "changed");
    EXPECT_EQ(global->order.get_id(), id) << "the stored order is the current one";
}

TEST_F(order_entry, ANewOrderNeverTakesOverAFileWhoseOrderHasNoGuid)
{
    const fs::path folder = global->order_folder;
    // No order has been saved yet in this test, so the folder is made here for the old file to be
    // placed in.
    fs::create_directories(folder);
    const std::string old_file =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<ZEL2_Document><order><order_id>3</order_id>"
        "</order></ZEL2_Document>";
    zeltest::write_file(folder / "4711.xml", old_file);
    // The code leads to 4711.xml, but that file has no GUID to compare with, so it counts as
    // another order's and the name becomes 4711_1.xml.
    admin::order o = new_order("4711");
    ASSERT_TRUE(model->save_order(o));
    EXPECT_EQ(o.get_file_path(), (folder / "4711_1.xml").string());
    EXPECT_EQ(zeltest::read_file(folder / "4711.xml"), old_file) << "another order's design stays";
}

TEST_F(order_entry, ACodeThatIsNoFileNameStaysInTheOrdersFolder)
{
    const fs::path folder = global->order_folder;
    // Separators and other characters unfit for a file name each become "_", and blanks and dots
    // in front are dropped. "../../etc/passwd" turns into ".._.._etc_passwd" and then
    // "_.._etc_passwd". From "  ..  " nothing is left, so the name for an order without a code is
    // used.
    const struct
    {
        const char* code;
        const char* file;
    } cases[] = {{"../../etc/passwd", "_.._etc_passwd.xml"},
                 {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.xml"},
                 {"  ..  ", "no_ordernr.xml"},
                 {"line\nbreak", "line_break.xml"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        admin::order o = new_order(c.code);
        ASSERT_TRUE(model->save_order(o));
        // The parent must be the orders folder itself; a path that climbed out of it or went into
        // a subfolder would fail here.
        EXPECT_EQ(fs::path(o.get_file_path()).parent_path(), folder);
        EXPECT_EQ(fs::path(o.get_file_path()).filename().string(), c.file);
        EXPECT_EQ(o.get_dealer_order_code(), c.code) << "the code itself stays as typed";
    }
}

TEST_F(order_entry, AReadOnlyDatabaseIsToldAndNothingIsStored)
{
    // A copy, not a reference: the comparison at the end needs the order as it was before the
    // failed save.
    const admin::order before = global->order;
    // Access rights count when a file is opened, so the connection made in SetUp could still
    // write. That is why the database is opened again after the change.
    fs::permissions(db->file(), fs::perms::owner_read);
    open_database();
    ASSERT_TRUE(db->is_read_only());
    admin::order o = new_order("4711");
    ui.answer_message(answer::ok, "readonly");
    EXPECT_FALSE(model->save_order(o));
    EXPECT_EQ(o.get_id(), -1);
    EXPECT_EQ(o.get_guid(), "") << "the record is as it was";
    EXPECT_FALSE(fs::exists(global->order_folder / "4711.xml"));
    EXPECT_EQ(global->order, before);
}

TEST_F(order_entry, WithoutADatabaseTheOrderIsNotSaved)
{
    // Only the registration is dropped. The database object still exists, but saving looks for the
    // current one and finds none.
    current.reset();
    admin::order o = new_order("4711");
    ui.answer_message(answer::ok);
    EXPECT_FALSE(model->save_order(o));
    EXPECT_FALSE(fs::exists(global->order_folder / "4711.xml"));
}

TEST_F(order_entry, ADesignFileThatCannotBeWrittenLeavesNoRow)
{
    // The folder has to exist before it can be made unwritable, and no save has created it yet.
    fs::create_directories(global->order_folder);
    admin::order o = new_order("4711");
    const admin::order before = global->order;
    {
        zeltest::unwritable_folder locked(global->order_folder);
        // A superuser, for example, can write in spite of the permission bits. The save would then
        // succeed, so the test is skipped and not failed.
        if (!locked.locked()) {
            GTEST_SKIP() << "the file system cannot make a folder unwritable here";
        }
        ui.answer_message(answer::ok, "4711.xml");
        EXPECT_FALSE(model->save_order(o));
    }
    EXPECT_EQ(o.get_id(), -1);
    // With no orders the query still gives a row, whose first column is null. That is why next()
    // must succeed and the null is what shows an empty table.
    platform::db::statement& q = db->run(admin::orders_database::qLaatsteOrder);
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.current().is_null(0)) << "the row was undone with the file";
    // The statement belongs to the database and is shared, so it is reset after reading; SQLite
    // keeps a read open until then.
    q.reset();
    EXPECT_EQ(global->order, before);
}

// The orders database at start-up: made on a first start; one that is no
// database, or of a newer program, is told and left as it is, and the design
// named on the command line opens all the same, its order not stored.
struct orders_at_start : design_fixture
{
};

TEST_F(orders_at_start, AFirstStartMakesTheDatabaseAndAnUnusableOneStillOpensTheDesign)
{
    start();
    build_design(2);
    // The design is saved to a file now, because the restarts below open it by name from the
    // command line.
    const fs::path design = file("kitchen.zelqv");
    ASSERT_TRUE(model->save_document(design.string()));
    const fs::path db_file = global->order_db_folder / admin::orders_database::file_name;
    {
        // The block plays one run of the program. At its end orders is destroyed before module,
        // which it was given by reference.
        design_orders_module module(*model);
        TdmOrderData orders(*global, module);
        orders.DataModuleCreate();
        EXPECT_TRUE(orders.database_open());
        EXPECT_TRUE(fs::exists(db_file));
        EXPECT_NE(admin::orders_database::current(), nullptr);
    }
    EXPECT_EQ(admin::orders_database::current(), nullptr) << "the module's database goes with it";

    const struct
    {
        const char* name;
        std::string content;
        const char* told;
    } unusable[] = {{"not a database", "these are no orders\n", "not an SQLite database"},
                    {"empty", "", "the file is empty"}};
    for (const auto& u : unusable) {
        SCOPED_TRACE(u.name);
        zeltest::write_file(db_file, u.content);
        // Plays a new run: the open design and both program objects go, and start() makes them
        // again with the design on the command line. The bad database file is already in place by
        // then.
        model->close_document();
        model.reset();
        global.reset();
        start({"-open", design.string()});
        ui.answer_message(answer::ok, u.told);
        design_orders_module module(*model);
        TdmOrderData orders(*global, module);
        // The outcome speaks of the command line action, not of the database: the design was
        // opened, although database_open() is false.
        EXPECT_EQ(orders.DataModuleCreate(), TdmOrderData::outcome::action_processed);
        EXPECT_FALSE(orders.database_open());
        EXPECT_EQ(object_count(), 2) << "the design opened";
        EXPECT_EQ(zeltest::read_file(db_file), u.content) << "the file is left as it was";
        // Saving later in the same run is refused as well, with a message of its own, and leaves
        // no design file behind.
        admin::order o;
        o.set_dealer_order_code("4711");
        ui.answer_message(answer::ok, "The order was not saved");
        EXPECT_FALSE(model->save_order(o));
        EXPECT_FALSE(fs::exists(global->order_folder / "4711.xml"));
    }
}

TEST_F(orders_at_start, AReadOnlyDatabaseIsToldAtStart)
{
    start();
    const fs::path db_file = global->order_db_folder / admin::orders_database::file_name;
    // The result is not kept, so the database is closed again at once. What remains is a valid
    // file, which can then be made read-only before the start.
    admin::orders_database::open(db_file, fs::path(ZEL_SOURCE_DATA_DIR) / "app" / "db" / "orders");
    fs::permissions(db_file, fs::perms::owner_read);
    ui.answer_message(answer::ok, "read-only: orders are shown but not saved");
    design_orders_module module(*model);
    TdmOrderData orders(*global, module);
    orders.DataModuleCreate();
    // Unlike an unusable file, a read-only one does count as open and becomes the current
    // database, so its orders can be shown.
    EXPECT_TRUE(orders.database_open());
    ASSERT_NE(admin::orders_database::current(), nullptr);
    EXPECT_TRUE(admin::orders_database::current()->is_read_only());
}

// A start with nothing to recover and no action opens the orders database
// after its first frame, or earlier where the orders are first needed (a fast
// user); a failure then is told as at the start, and a module that goes first
// leaves nothing to open.
TEST_F(orders_at_start, AStartWithNothingToDoOpensTheDatabaseWhereFirstNeededOrAfterItsFirstFrame)
{
    start();
    const fs::path db_file = global->order_db_folder / admin::orders_database::file_name;
    // Makes a scheduler that only stores the step it is given. The test decides when the first
    // frame has passed by calling later() itself.
    const auto deferred = [](std::function<void()>& later) {
        return [&later](std::function<void()> step) { later = std::move(step); };
    };
    {
        SCOPED_TRACE("opened after the first frame");
        design_orders_module module(*model);
        TdmOrderData orders(*global, module);
        std::function<void()> later;
        EXPECT_EQ(orders.DataModuleCreate(deferred(later)), TdmOrderData::outcome::nothing_to_do);
        EXPECT_FALSE(fs::exists(db_file)) << "nothing opened before the first frame";
        EXPECT_TRUE(admin::orders_database::opening_pending());
        ASSERT_TRUE(later);
        later();
        EXPECT_TRUE(fs::exists(db_file));
        EXPECT_FALSE(admin::orders_database::opening_pending());
        admin::orders_database* opened = admin::orders_database::current();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->version(), 3);
        // Running the step again must not replace the database; the same pointer as before shows
        // that it did not.
        later();
        EXPECT_EQ(admin::orders_database::current(), opened) << "opened once";
    }
    EXPECT_EQ(admin::orders_database::current(), nullptr);
    // Without the file the next case is a first start again, so it can show that saving creates
    // the database.
    fs::remove(db_file);
    {
        SCOPED_TRACE("the user is fast: an order saved before the first frame");
        design_orders_module module(*model);
        TdmOrderData orders(*global, module);
        std::function<void()> later;
        orders.DataModuleCreate(deferred(later));
        build_design(1);
        admin::order o;
        o.set_dealer_order_code("4712");
        // later() has not been called yet, so the save itself must bring about the postponed
        // opening.
        ASSERT_TRUE(model->save_order(o)) << "the first look at the orders opened the database";
        EXPECT_GE(o.get_id(), 0);
        admin::orders_database* opened = admin::orders_database::current();
        ASSERT_NE(opened, nullptr);
        later();
        EXPECT_EQ(admin::orders_database::current(), opened) << "the step after the first frame opens nothing more";
        admin::order loaded;
        loaded.load(o.get_id());
        EXPECT_EQ(loaded.get_dealer_order_code(), "4712");
    }
    {
        SCOPED_TRACE("a module gone before the opening");
        fs::remove(db_file);
        // Declared outside the inner block, so the stored step outlives the module. The checks
        // then show that destroying the module withdrew the pending opening and made no file.
        std::function<void()> later;
        {
            design_orders_module module(*model);
            TdmOrderData orders(*global, module);
            orders.DataModuleCreate(deferred(later));
        }
        EXPECT_FALSE(admin::orders_database::opening_pending());
        EXPECT_EQ(admin::orders_database::current(), nullptr);
        EXPECT_FALSE(fs::exists(db_file));
    }
    {
        SCOPED_TRACE("a file that is no database, told when first needed");
        zeltest::write_file(db_file, "these are no orders\n");
        design_orders_module module(*model);
        TdmOrderData orders(*global, module);
        std::function<void()> later;
        shelltest::log_capture log;
        orders.DataModuleCreate(deferred(later));
        // Queued after DataModuleCreate, which postpones the opening and so has nothing to tell
        // yet. The message comes from the first call of orders_db().
        ui.answer_message(answer::ok, "not an SQLite database");
        // orders_db() throws when no database could be opened, whereas current() gives a null
        // pointer.
        EXPECT_THROW(admin::orders_db(), std::exception) << "none is open";
        EXPECT_TRUE(log.contains("Orders database not opened: orders are not saved in this run"));
        EXPECT_FALSE(admin::orders_database::opening_pending()) << "told once, not at every look";
        // The failed attempt counts as done: the step neither tries again nor tells it a second
        // time, for which no answer is queued.
        later();
        EXPECT_EQ(admin::orders_database::current(), nullptr);
        EXPECT_EQ(zeltest::read_file(db_file), "these are no orders\n") << "the file is left as it was";
    }
}

} // namespace order_entry_test
