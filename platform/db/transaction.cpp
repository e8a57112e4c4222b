// Transactions as savepoints, so that they nest.
#include "platform/db/transaction.h"

#include "platform/db/database.h"

namespace platform::db {

transaction::transaction(database& db) : m_db(&db)
{
    m_db->execute("SAVEPOINT zel_transaction");
}

transaction::~transaction()
{
    if (m_open) {
        try {
            rollback();
        } catch (...) {
            // The connection may already have undone everything (a failed
            // commit or a full disk); nothing is left to undo then.
        }
    }
}

void transaction::commit()
{
    if (m_open) {
        m_db->execute("RELEASE zel_transaction");
        m_open = false;
    }
}

void transaction::rollback()
{
    if (m_open) {
        m_open = false;
        m_db->execute("ROLLBACK TO zel_transaction");
        m_db->execute("RELEASE zel_transaction");
    }
}

} // namespace platform::db
