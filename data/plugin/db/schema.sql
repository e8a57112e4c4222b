-- Catalogue database of the plug-in Quorvane: the catalogue's reference data,
-- only ever read at run time. Identifier columns are text; identifiers looked
-- up by a parameter compare without regard to letter case, except article
-- codes, which must match exactly. Truth values are 0 and 1; dates are texts
-- "YYYY-MM-DD". No UNIQUE constraints: the loaders keep the first of repeated
-- identifiers, and tests build such cases from this schema. Lengths are in
-- tenths of a millimetre.

-- Translations of the catalogue's text keys (no Italian texts).
CREATE TABLE "TranslationRepos" (
    "TranslationID" TEXT NOT NULL,
    "Dutch"         TEXT NOT NULL DEFAULT '',
    "English"       TEXT NOT NULL DEFAULT '',
    "German"        TEXT NOT NULL DEFAULT '',
    "French"        TEXT NOT NULL DEFAULT '',
    "Spanish"       TEXT NOT NULL DEFAULT ''
);

-- Texts of the retailer's edition, copied over the catalogue's texts of the
-- same key when the collection runs as that edition.
CREATE TABLE "TranslationRepos_Solmeda" (
    "TranslationID" TEXT NOT NULL,
    "Dutch"         TEXT NOT NULL DEFAULT '',
    "English"       TEXT NOT NULL DEFAULT '',
    "German"        TEXT NOT NULL DEFAULT '',
    "French"        TEXT NOT NULL DEFAULT ''
);

-- Colours of the catalogue. The id is also the translation key of the
-- colour's name. Red, Green, Blue and Alpha 0..255 (255 opaque); Reflection
-- 0..1; Shininess 0..128; Thickness: the material thickness that goes with
-- the colour. img_filename names the colour's picture in img/; a texture or
-- normal map lies in img/textures/, with the size of one repeat along u and v;
-- texture_mode 2 shows the texture in its own colours, any other value tints
-- it with the colour.
CREATE TABLE "Colors" (
    "ColorID"             TEXT    NOT NULL,
    "Expired"             INTEGER NOT NULL DEFAULT 0 CHECK ("Expired" IN (0, 1)),
    "EndOfLife"           INTEGER NOT NULL DEFAULT 0 CHECK ("EndOfLife" IN (0, 1)),
    "ManufacturerOnly"    INTEGER NOT NULL DEFAULT 0 CHECK ("ManufacturerOnly" IN (0, 1)),
    "StructureRotated"    INTEGER NOT NULL DEFAULT 0 CHECK ("StructureRotated" IN (0, 1)),
    "New"                 INTEGER NOT NULL DEFAULT 0 CHECK ("New" IN (0, 1)),
    "Red"                 INTEGER NOT NULL CHECK ("Red" BETWEEN 0 AND 255),
    "Green"               INTEGER NOT NULL CHECK ("Green" BETWEEN 0 AND 255),
    "Blue"                INTEGER NOT NULL CHECK ("Blue" BETWEEN 0 AND 255),
    "Alpha"               INTEGER NOT NULL DEFAULT 255 CHECK ("Alpha" BETWEEN 0 AND 255),
    "Reflection"          REAL    NOT NULL DEFAULT 0,
    "Shininess"           REAL    NOT NULL DEFAULT 0,
    "ColorCode"           TEXT    NOT NULL DEFAULT '',
    "Thickness"           INTEGER NOT NULL DEFAULT 0 CHECK ("Thickness" >= 0),
    "img_filename"        TEXT    NOT NULL DEFAULT '',
    "texture_filename"    TEXT    NOT NULL DEFAULT '',
    "normal_map_filename" TEXT    NOT NULL DEFAULT '',
    "texture_size_u"      INTEGER NOT NULL DEFAULT 0,
    "texture_size_v"      INTEGER NOT NULL DEFAULT 0,
    "texture_mode"        INTEGER NOT NULL DEFAULT 0,
    CHECK (("texture_filename" = '' AND "normal_map_filename" = '') OR
           ("texture_size_u" > 0 AND "texture_size_v" > 0))
);

-- Named colour groups: which colours a product may take. Members are colours
-- (ColGrpColors) and nested groups (ColGrpGroups), ordered by Sequence.
CREATE TABLE "ColorGroups" (
    "ColorGroupID" TEXT NOT NULL
);
CREATE TABLE "ColGrpColors" (
    "ColorGroupID" TEXT    NOT NULL,
    "ColorID"      TEXT    NOT NULL,
    "Sequence"     INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE "ColGrpGroups" (
    "ColorGroupID"    TEXT    NOT NULL,
    "SubColorGroupID" TEXT    NOT NULL,
    "Sequence"        INTEGER NOT NULL DEFAULT 0
);

-- The colour lists of the catalogue frames: each holds colour groups.
CREATE TABLE "UIColorGroups" (
    "UIColorGroupID" TEXT NOT NULL
);
CREATE TABLE "UIColGrpGroups" (
    "UIColorGroupID" TEXT    NOT NULL,
    "ColorGroupID"   TEXT    NOT NULL,
    "Sequence"       INTEGER NOT NULL DEFAULT 0
);

-- The colour a product starts with, by key (a DEFAULT_ key or a type id).
CREATE TABLE "DefaultColors" (
    "DefaultColorKey" TEXT NOT NULL,
    "ColorId"         TEXT NOT NULL
);

-- Material thickness of a colour in a product category.
CREATE TABLE "AltColorThickness" (
    "CategoryId" TEXT    NOT NULL,
    "ColorId"    TEXT    NOT NULL,
    "Thickness"  INTEGER NOT NULL CHECK ("Thickness" >= 0)
);

-- Colours that combine with a colour (the back of a door panel); IsDefault
-- marks the combination a new door takes.
CREATE TABLE "ColorCombinations" (
    "ColorID"            TEXT    NOT NULL,
    "CombinationColorID" TEXT    NOT NULL,
    "IsDefault"          INTEGER NOT NULL DEFAULT 0 CHECK ("IsDefault" IN (0, 1))
);

-- Colour groups within which a door's colours combine freely.
CREATE TABLE "FreeCombineColorgrps" (
    "ColorGroupID" TEXT NOT NULL
);

-- A colour and its sanded-striped counterpart.
CREATE TABLE "ColorSSCombinations" (
    "ColorID"              TEXT NOT NULL,
    "SSCombinationColorID" TEXT NOT NULL
);

-- Colours withdrawn from a group (read, not applied).
CREATE TABLE "ColGrpColorRemovals" (
    "ColorGroupID" TEXT    NOT NULL,
    "ColorID"      TEXT    NOT NULL,
    "Sequence"     INTEGER NOT NULL DEFAULT 0
);

-- The order system's colour number of a colour code.
CREATE TABLE "QTX_Color_Codes" (
    "ZEL2_Color_Code" TEXT    NOT NULL,
    "QTX_Color_Code"  INTEGER NOT NULL
);

-- Article-code rules. A condition node is a leaf (one property of the object
-- compared with Value; PropertyOperator 0 =, 1 >, 2 >=, 4 <, 5 <=, 6 member
-- of a ';' list, 10 <>) or a combine node (two nodes, each possibly negated,
-- LogicalOperator 0 AND, 1 OR). BooltreeNodeType is kept, not interpreted.
CREATE TABLE "BooltreeNodes" (
    "BooltreeNodeID"   TEXT    NOT NULL,
    "BooltreeNodeType" INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE "BooltreeLeafNodes" (
    "BooltreeNodeID"   TEXT    NOT NULL,
    "PropertyType"     TEXT    NOT NULL,
    "Value"            TEXT    NOT NULL DEFAULT '',
    "PropertyOperator" INTEGER NOT NULL DEFAULT 0,
    "Negate"           INTEGER NOT NULL DEFAULT 0 CHECK ("Negate" IN (0, 1))
);
CREATE TABLE "BooltreeCombineNodes" (
    "BooltreeNodeID"  TEXT    NOT NULL,
    "SubNode1ID"      TEXT    NOT NULL,
    "SubNode2ID"      TEXT    NOT NULL,
    "NegateNode1"     INTEGER NOT NULL DEFAULT 0 CHECK ("NegateNode1" IN (0, 1)),
    "NegateNode2"     INTEGER NOT NULL DEFAULT 0 CHECK ("NegateNode2" IN (0, 1)),
    "LogicalOperator" INTEGER NOT NULL DEFAULT 0
);

-- Code fragments: SubCodeType 0 a fixed text (SubcodesAtomic), 1 a selector
-- (the first alternative of SubcodesSelector whose condition holds, else its
-- SubcodesSelectorDefaults entry), 2 a sequence (SubcodesSequence joined in
-- SequenceNr order). A master code names the fragment that gives the article
-- code of one object type id.
CREATE TABLE "Subcodes" (
    "SubCodeID"   TEXT    NOT NULL,
    "SubCodeType" INTEGER NOT NULL
);
CREATE TABLE "SubcodesAtomic" (
    "SubCodeID" TEXT NOT NULL,
    "Code"      TEXT NOT NULL DEFAULT ''
);
CREATE TABLE "SubcodesSequence" (
    "SubCodeID"          TEXT    NOT NULL,
    "SequencedSubcodeID" TEXT    NOT NULL,
    "SequenceNr"         INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE "SubcodesSelector" (
    "SubCodeID"            TEXT    NOT NULL,
    "ConditionalSubcodeID" TEXT    NOT NULL,
    "SequenceNr"           INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE "SubcodesSelectorDefaults" (
    "SubCodeID"     TEXT NOT NULL,
    "DefaultCodeID" TEXT NOT NULL
);
CREATE TABLE "ConditionalSubcodes" (
    "ConditionalSubcodeID" TEXT NOT NULL,
    "SubcodeID"            TEXT NOT NULL,
    "BooltreeNodeID"       TEXT NOT NULL
);
CREATE TABLE "MasterCodes" (
    "MasterCodeID" TEXT NOT NULL,
    "ObjectTypeID" TEXT NOT NULL
);

-- Catalogue prices of article codes, before the region's factor and the
-- dealer's charge; they include the region's default VAT.
CREATE TABLE "Prices" (
    "ArticleID" TEXT NOT NULL,
    "Price"     REAL NOT NULL CHECK ("Price" >= 0)
);
CREATE INDEX "Prices_ArticleID" ON "Prices" ("ArticleID");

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

-- Transport cost of an order below a minimum amount, per region.
CREATE TABLE "TransportCost" (
    "RegionID"           INTEGER NOT NULL,
    "TransportCost"      REAL    NOT NULL CHECK ("TransportCost" >= 0),
    "MinimumOrderAmount" REAL    NOT NULL CHECK ("MinimumOrderAmount" >= 0)
);

-- Bodies of the order mails. The template text must stay the second column:
-- the reader takes it by position.
CREATE TABLE "MailTemplates" (
    "Template_ID"  TEXT NOT NULL COLLATE NOCASE,
    "TemplateText" TEXT NOT NULL DEFAULT ''
);

-- Values the maker changes from one catalogue release to the next.
CREATE TABLE "CollectionConstants" (
    "ID"    TEXT NOT NULL,
    "Value" TEXT NOT NULL DEFAULT ''
);

-- Accessories ordered by quantity, in categories and sub-categories. An
-- accessory's id is its translation key; LookupOnly accessories are found by
-- id (lighting lines) but never offered; Obsolete ones carry a mark.
CREATE TABLE "AccCategories" (
    "AccCategoryID" TEXT    NOT NULL,
    "TranslationID" TEXT    NOT NULL,
    "Sequence"      INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE "AccSubCats" (
    "AccSubCategoryID" TEXT    NOT NULL,
    "TranslationID"    TEXT    NOT NULL,
    "AccCategoryID"    TEXT    NOT NULL COLLATE NOCASE,
    "Sequence"         INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX "AccSubCats_AccCategoryID" ON "AccSubCats" ("AccCategoryID");
CREATE TABLE "Accessories" (
    "AccessoryID"      TEXT    NOT NULL,
    "ArticleCode"      TEXT    NOT NULL DEFAULT '',
    "QTXCode"          TEXT    NOT NULL DEFAULT '',
    "Obsolete"         INTEGER NOT NULL DEFAULT 0 CHECK ("Obsolete" IN (0, 1)),
    "LookupOnly"       INTEGER NOT NULL DEFAULT 0 CHECK ("LookupOnly" IN (0, 1)),
    "AccSubCategoryID" TEXT    NOT NULL COLLATE NOCASE,
    "Sequence"         INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX "Accessories_AccSubCategoryID" ON "Accessories" ("AccSubCategoryID");

-- Extra orderable objects: a tree of categories below "EOO_CAT_ROOT" (a
-- category may sit under several parents) and the object types each lists.
-- BaseObjType is the class a type creates: "EOO_TYPE_SIMPLE",
-- "EOO_TYPE_SIZED", "qrv_eo_interior_object" or "qrv_eo_board_object".
CREATE TABLE "ExtraObjCats" (
    "ExtraObjCategoryID" TEXT NOT NULL,
    "TranslationID"      TEXT NOT NULL
);
CREATE TABLE "ExtraObjSubCats" (
    "ExtraObjCategoryID"    TEXT    NOT NULL COLLATE NOCASE,
    "ExtraObjSubCategoryID" TEXT    NOT NULL,
    "Sequence"              INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX "ExtraObjSubCats_ExtraObjCategoryID" ON "ExtraObjSubCats" ("ExtraObjCategoryID");
CREATE TABLE "ExtraObjTypes" (
    "ObjTypeID"     TEXT NOT NULL,
    "BaseObjType"   TEXT NOT NULL,
    "TranslationID" TEXT NOT NULL
);
CREATE TABLE "ExtraObjCatObjTypes" (
    "ExtraObjCategoryID" TEXT    NOT NULL COLLATE NOCASE,
    "ExtraObjTypeID"     TEXT    NOT NULL,
    "Sequence"           INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX "ExtraObjCatObjTypes_ExtraObjCategoryID" ON "ExtraObjCatObjTypes" ("ExtraObjCategoryID");
