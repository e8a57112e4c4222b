-- Application database ZEL2: the program's own reference data, read-only at
-- run time (translations, room templates, general colours and colour groups,
-- countries and provinces). Identifier columns are text; identifiers that are
-- looked up by a parameter compare without regard to letter case. Truth values
-- are 0 and 1. No UNIQUE constraints: the loaders keep the first of repeated
-- identifiers, and tests build such cases from this schema.

-- Translations of the program's text keys, one column per language.
CREATE TABLE "TranslationRepos" (
    "TranslationID" TEXT NOT NULL,
    "Dutch"         TEXT NOT NULL DEFAULT '',
    "English"       TEXT NOT NULL DEFAULT '',
    "German"        TEXT NOT NULL DEFAULT '',
    "French"        TEXT NOT NULL DEFAULT '',
    "Italian"       TEXT NOT NULL DEFAULT '',
    "Spanish"       TEXT NOT NULL DEFAULT ''
);

-- Room templates, offered in RoomNr order.
CREATE TABLE "Room" (
    "RoomID" TEXT    NOT NULL COLLATE NOCASE,
    "RoomNr" INTEGER NOT NULL
);

-- Straight walls of the templates; coordinates in tenths of a millimetre.
-- ConnectWall1 names the wall before this one, ConnectWall2 the wall after it.
CREATE TABLE "Wall" (
    "RoomID"       TEXT    NOT NULL COLLATE NOCASE,
    "WallID"       TEXT    NOT NULL,
    "X1"           INTEGER NOT NULL,
    "Y1"           INTEGER NOT NULL,
    "X2"           INTEGER NOT NULL,
    "Y2"           INTEGER NOT NULL,
    "ConnectWall1" TEXT    NOT NULL DEFAULT '',
    "ConnectWall2" TEXT    NOT NULL DEFAULT ''
);
CREATE INDEX "Wall_RoomID" ON "Wall" ("RoomID");

-- General colours for walls, floors and room objects. Red, Green, Blue and
-- Alpha 0..255 (255 opaque); Reflection 0..1; Shininess 0..128. A colour with a
-- TextureFilename or NormalMapFilename (files in images/textures/) is textured:
-- TexScaleU/V give the size of one texture repeat in tenths of a millimetre;
-- TexturingMode 2 selects the alternative texture mode. TextureId names the
-- colour's texture parameters in the program's texture tables.
CREATE TABLE "GeneralColors" (
    "ColorID"           TEXT    NOT NULL,
    "ColorCode"         TEXT    NOT NULL DEFAULT '',
    "Red"               INTEGER NOT NULL CHECK ("Red" BETWEEN 0 AND 255),
    "Green"             INTEGER NOT NULL CHECK ("Green" BETWEEN 0 AND 255),
    "Blue"              INTEGER NOT NULL CHECK ("Blue" BETWEEN 0 AND 255),
    "Alpha"             INTEGER NOT NULL DEFAULT 255 CHECK ("Alpha" BETWEEN 0 AND 255),
    "Reflection"        REAL    NOT NULL DEFAULT 0 CHECK ("Reflection" BETWEEN 0 AND 1),
    "Shininess"         REAL    NOT NULL DEFAULT 1 CHECK ("Shininess" BETWEEN 0 AND 128),
    "Thickness"         INTEGER NOT NULL DEFAULT 0 CHECK ("Thickness" >= 0),
    "img_filename"      TEXT    NOT NULL DEFAULT '',
    "TextureId"         TEXT    NOT NULL DEFAULT '',
    "TextureFilename"   TEXT    NOT NULL DEFAULT '',
    "NormalMapFilename" TEXT    NOT NULL DEFAULT '',
    "TexScaleU"         INTEGER NOT NULL DEFAULT 0,
    "TexScaleV"         INTEGER NOT NULL DEFAULT 0,
    "TexturingMode"     INTEGER NOT NULL DEFAULT 0
);

-- Colour groups, the colours in them and the groups inside them.
CREATE TABLE "GenColorGroups" (
    "ColorGroupID" TEXT NOT NULL
);

CREATE TABLE "GenColorGroupColors" (
    "ColorGroupID" TEXT NOT NULL,
    "ColorID"      TEXT NOT NULL
);

CREATE TABLE "GenColorGroupGroups" (
    "ColorGroupID"    TEXT NOT NULL,
    "SubColorGroupID" TEXT NOT NULL
);

-- Texture files allowed for the general colours (read through, not used).
CREATE TABLE "TexturesAllowed" (
    "TextureFilename" TEXT NOT NULL
);

-- Countries of customer addresses; the list position is the id (1, 2, ...).
CREATE TABLE "Countries" (
    "Country_ID" INTEGER PRIMARY KEY,
    "Country"    TEXT NOT NULL
);

CREATE TABLE "Province" (
    "Country_ID" INTEGER NOT NULL REFERENCES "Countries" ("Country_ID"),
    "Province"   TEXT    NOT NULL COLLATE NOCASE
);
CREATE INDEX "Province_Country" ON "Province" ("Country_ID");
