-- Orders database, version 1: the dealer's customers, orders, salespeople and
-- the history of order mails. Texts are never NULL (the customer search
-- compares every text); truth values are 0 and 1; dates are OLE Automation
-- dates (days since 30 December 1899, the fraction the time of day). Ids are
-- given on insert and never reused.

CREATE TABLE "Klant" (
    "Klant_ID"      INTEGER PRIMARY KEY AUTOINCREMENT,
    "Achternaam"    TEXT    NOT NULL DEFAULT '',
    "Tussenvoegsel" TEXT    NOT NULL DEFAULT '',
    "Voornaam"      TEXT    NOT NULL DEFAULT '',
    "Bedrijfsnaam"  TEXT    NOT NULL DEFAULT '',
    "Straat"        TEXT    NOT NULL DEFAULT '',
    "Postcode"      TEXT    NOT NULL DEFAULT '',
    "Woonplaats"    TEXT    NOT NULL DEFAULT '',
    "Provincie"     TEXT    NOT NULL DEFAULT '',
    "Land"          TEXT    NOT NULL DEFAULT '',
    "Telefoon1"     TEXT    NOT NULL DEFAULT '',
    "Telefoon2"     TEXT    NOT NULL DEFAULT '',
    "Fax"           TEXT    NOT NULL DEFAULT '',
    "Email"         TEXT    NOT NULL DEFAULT '',
    "Deleted"       INTEGER NOT NULL DEFAULT 0 CHECK ("Deleted" IN (0, 1))
);

-- Order_Status holds the order's GUID; Commissie its confirmation code.
CREATE TABLE "Orders" (
    "Order_ID"              INTEGER PRIMARY KEY AUTOINCREMENT,
    "Order_Status"          TEXT    NOT NULL DEFAULT '',
    "Klant_ID"              INTEGER NOT NULL DEFAULT -1,
    "Dealer_ID"             INTEGER NOT NULL DEFAULT 0,
    "Referentie_ID"         INTEGER NOT NULL DEFAULT 0,
    "Verkoper"              TEXT    NOT NULL DEFAULT '',
    "Commissie"             TEXT    NOT NULL DEFAULT '',
    "Dealer_OrderCode"      TEXT    NOT NULL DEFAULT '',
    "OrderDatum"            REAL    NOT NULL DEFAULT 0,
    "AfleverStraat"         TEXT    NOT NULL DEFAULT '',
    "AfleverPlaats"         TEXT    NOT NULL DEFAULT '',
    "SamengesteldeLevering" INTEGER NOT NULL DEFAULT 0 CHECK ("SamengesteldeLevering" IN (0, 1)),
    "KleinMateriaal"        INTEGER NOT NULL DEFAULT 0 CHECK ("KleinMateriaal" IN (0, 1)),
    "ToeleveringDerden"     INTEGER NOT NULL DEFAULT 0 CHECK ("ToeleveringDerden" IN (0, 1)),
    "InmetenOpLocatie"      INTEGER NOT NULL DEFAULT 0 CHECK ("InmetenOpLocatie" IN (0, 1)),
    "Vooraflevering"        INTEGER NOT NULL DEFAULT 0 CHECK ("Vooraflevering" IN (0, 1)),
    "Bijzonderheden"        TEXT    NOT NULL DEFAULT '',
    "Deleted"               INTEGER NOT NULL DEFAULT 0 CHECK ("Deleted" IN (0, 1)),
    "Xmlfile"               TEXT    NOT NULL DEFAULT ''
);

-- No key: two salespeople may share a name.
CREATE TABLE "Verkopers" (
    "Verkoper" TEXT NOT NULL DEFAULT ''
);

-- Status 1 succeeded, 2 error, 3 pending.
CREATE TABLE "MailHistory" (
    "History_ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Recipient"  TEXT    NOT NULL DEFAULT '',
    "SendDate"   REAL    NOT NULL DEFAULT 0,
    "Subject"    TEXT    NOT NULL DEFAULT '',
    "Order_ID"   INTEGER NOT NULL DEFAULT -1,
    "Status"     INTEGER NOT NULL DEFAULT 2
);
