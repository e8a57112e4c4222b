-- Orders database, version 2: indexes for the look-ups by GUID, by customer
-- text and by mail status, and the order's row of each history entry.

CREATE INDEX "Orders_GUID" ON "Orders" ("Order_Status");
CREATE INDEX "Klant_Name" ON "Klant" ("Achternaam", "Voornaam");
CREATE INDEX "MailHistory_Order" ON "MailHistory" ("Order_ID");
CREATE INDEX "MailHistory_Status" ON "MailHistory" ("Status");
