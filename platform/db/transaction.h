// A transaction as a scope: everything done on the database inside it is kept
// by commit(), and undone when the scope is left without commit (an exception).
// Transactions nest; an inner one is undone alone.
#pragma once

namespace platform::db {

class database;

class transaction
{
public:
    explicit transaction(database& db);
    ~transaction();
    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;

    void commit();
    void rollback();

private:
    database* m_db;
    bool m_open = true;
};

} // namespace platform::db
