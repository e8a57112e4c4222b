// A fresh orders database in a temporary folder, made from the shipped
// migrations and installed as the current one, with helpers that count and
// add rows directly.
#pragma once

#include "Main/orders/order.h"
#include "Main/orders/orders_database.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace orderstest {

inline std::filesystem::path migrations()
{
    return std::filesystem::path(ZEL_SOURCE_DATA_DIR) / "app" / "db" / "orders";
}

struct orders_fixture : ::testing::Test
{
    zeltest::temp_dir dir{"orderstest"};
    std::filesystem::path file = dir / "ZELKG.sqlite";
    std::unique_ptr<admin::orders_database> db = admin::orders_database::open(file, migrations());
    admin::scoped_orders_database current{db.get()};

    int count(const std::string& table, const std::string& where = "1") const
    {
        platform::db::statement s = db->database().prepare("SELECT COUNT(*) FROM " + table + " WHERE " + where);
        return s.next() ? static_cast<int>(s.current().get_int64(0)) : -1;
    }

    std::string text(const std::string& sql) const
    {
        platform::db::statement s = db->database().prepare(sql);
        return s.next() ? s.current().get_text(0) : std::string("<none>");
    }

    static admin::customer make_customer(const std::string& surname, const std::string& prename = "Piet")
    {
        admin::customer c;
        c.set_surname(surname);
        c.set_prename(prename);
        c.set_street("Dorpsstraat 1");
        c.set_postal_code("6711 AA");
        c.set_city("Ede");
        c.set_country("Nederland");
        c.set_telephone1("0318-123456");
        return c;
    }

    // A stored customer and an order of theirs, not yet stored.
    admin::order new_order(const std::string& code)
    {
        admin::order o;
        admin::customer& c = o.get_customer();
        c = make_customer("Jansen");
        EXPECT_TRUE(c.save());
        o.set_dealer_order_code(code);
        o.new_guid();
        o.set_salesperson("Demo Verkoper");
        return o;
    }
};

} // namespace orderstest
