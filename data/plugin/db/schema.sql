-- Catalogue database of the plug-in Quorvane: the catalogue's reference data,
-- only ever read at run time. Identifier columns are text; identifiers looked
-- up by a parameter compare without regard to letter case. Truth values are 0
-- and 1; dates are texts "YYYY-MM-DD". No UNIQUE constraints: the loaders keep
-- the first of repeated identifiers, and tests build such cases from this
-- schema. Further tables come with the product lines that read them.

-- Translations of the catalogue's text keys (no Italian texts).
CREATE TABLE "TranslationRepos" (
    "TranslationID" TEXT NOT NULL,
    "Dutch"         TEXT NOT NULL DEFAULT '',
    "English"       TEXT NOT NULL DEFAULT '',
    "German"        TEXT NOT NULL DEFAULT '',
    "French"        TEXT NOT NULL DEFAULT '',
    "Spanish"       TEXT NOT NULL DEFAULT ''
);

-- Values the maker changes from one catalogue release to the next.
CREATE TABLE "CollectionConstants" (
    "ID"    TEXT NOT NULL,
    "Value" TEXT NOT NULL DEFAULT ''
);

-- Price regions: Name is a translation key; Factor turns catalogue prices into
-- the region's prices, which include DefaultVAT percent of VAT.
CREATE TABLE "Priceregions" (
    "ID"             INTEGER NOT NULL,
    "Name"           TEXT    NOT NULL DEFAULT '',
    "Factor"         REAL    NOT NULL DEFAULT 1,
    "DefaultVAT"     REAL    NOT NULL DEFAULT 0,
    "CurrencySymbol" TEXT    NOT NULL DEFAULT '',
    "CurrencyName"   TEXT    NOT NULL DEFAULT ''
);

-- Replacement values of a region between two dates, both days included.
CREATE TABLE "PriceregionsTemporary" (
    "ID"             INTEGER NOT NULL,
    "Name"           TEXT    NOT NULL DEFAULT '',
    "Factor"         REAL    NOT NULL DEFAULT 1,
    "DefaultVAT"     REAL    NOT NULL DEFAULT 0,
    "CurrencySymbol" TEXT    NOT NULL DEFAULT '',
    "CurrencyName"   TEXT    NOT NULL DEFAULT '',
    "StartDate"      TEXT    NOT NULL,
    "EndDate"        TEXT    NOT NULL
);

-- VAT percentages of a region; DefaultRate marks its standard rates.
CREATE TABLE "VATRates" (
    "PriceRegion" INTEGER NOT NULL,
    "Percentage"  REAL    NOT NULL,
    "DefaultRate" INTEGER NOT NULL DEFAULT 0
);

-- VAT percentages that apply only between two dates, both days included.
CREATE TABLE "VATRatesTemporary" (
    "PriceRegion" INTEGER NOT NULL,
    "Percentage"  REAL    NOT NULL,
    "DefaultRate" INTEGER NOT NULL DEFAULT 0,
    "StartDate"   TEXT    NOT NULL,
    "EndDate"     TEXT    NOT NULL
);

-- Bodies of the order mails. The template text must stay the second column:
-- the reader takes it by position.
CREATE TABLE "MailTemplates" (
    "Template_ID"  TEXT NOT NULL COLLATE NOCASE,
    "TemplateText" TEXT NOT NULL DEFAULT ''
);
