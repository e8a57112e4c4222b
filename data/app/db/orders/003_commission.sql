-- Orders database, version 3: the order's commission (the name the order is
-- placed under) in its own column, so that the order keeps it without its
-- design file. Rows of before hold none.

ALTER TABLE "Orders" ADD COLUMN "Commissienaam" TEXT NOT NULL DEFAULT '';
