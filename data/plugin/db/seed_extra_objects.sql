-- Extra orderable objects of the demo catalogue: articles added to an order
-- without being placed in the room. The tree hangs below "EOO_CAT_ROOT"; the
-- mounting material sits under two parents. The type ids "EOO_TYPE_STD_SHELF"
-- and "EOO_TYPE_END_SIDE" are those the product lines test for, the classes in
-- BaseObjType those of the extra-object factory; every other id, the tree and
-- the order are stand-ins chosen for the demo. Translation ids name the texts.
INSERT INTO "ExtraObjCats" ("ExtraObjCategoryID", "TranslationID") VALUES
    ('EOO_CAT_INTERIOR', 'EOO_CAT_INTERIOR'),
    ('EOO_CAT_BOARDS', 'EOO_CAT_BOARDS'),
    ('EOO_CAT_END_SIDES', 'EOO_CAT_END_SIDES'),
    ('EOO_CAT_DOORS', 'EOO_CAT_DOORS'),
    ('EOO_CAT_MOUNTING', 'EOO_CAT_MOUNTING');

INSERT INTO "ExtraObjSubCats" ("ExtraObjCategoryID", "ExtraObjSubCategoryID", "Sequence") VALUES
    ('EOO_CAT_ROOT', 'EOO_CAT_INTERIOR', 10),
    ('EOO_CAT_ROOT', 'EOO_CAT_BOARDS', 20),
    ('EOO_CAT_ROOT', 'EOO_CAT_DOORS', 30),
    ('EOO_CAT_BOARDS', 'EOO_CAT_END_SIDES', 10),
    ('EOO_CAT_INTERIOR', 'EOO_CAT_MOUNTING', 20),
    ('EOO_CAT_DOORS', 'EOO_CAT_MOUNTING', 20);

INSERT INTO "ExtraObjTypes" ("ObjTypeID", "BaseObjType", "TranslationID") VALUES
    ('EOO_TYPE_STD_SHELF', 'qrv_eo_interior_object', 'EOO_TYPE_STD_SHELF'),
    ('EOO_TYPE_END_SIDE', 'qrv_eo_board_object', 'EOO_TYPE_END_SIDE'),
    ('EOO_TYPE_LOOSE_BOARD', 'qrv_eo_board_object', 'EOO_TYPE_LOOSE_BOARD'),
    ('EOO_TYPE_PLINTH', 'EOO_TYPE_SIZED', 'EOO_TYPE_PLINTH'),
    ('EOO_TYPE_DOOR_PANEL', 'EOO_TYPE_SIZED', 'EOO_TYPE_DOOR_PANEL'),
    ('EOO_TYPE_MOUNTING_KIT', 'EOO_TYPE_SIMPLE', 'EOO_TYPE_MOUNTING_KIT'),
    ('EOO_TYPE_WALL_PLUGS', 'EOO_TYPE_SIMPLE', 'EOO_TYPE_WALL_PLUGS');

INSERT INTO "ExtraObjCatObjTypes" ("ExtraObjCategoryID", "ExtraObjTypeID", "Sequence") VALUES
    ('EOO_CAT_INTERIOR', 'EOO_TYPE_STD_SHELF', 10),
    ('EOO_CAT_INTERIOR', 'EOO_TYPE_PLINTH', 20),
    ('EOO_CAT_BOARDS', 'EOO_TYPE_LOOSE_BOARD', 10),
    ('EOO_CAT_END_SIDES', 'EOO_TYPE_END_SIDE', 10),
    ('EOO_CAT_DOORS', 'EOO_TYPE_DOOR_PANEL', 10),
    ('EOO_CAT_MOUNTING', 'EOO_TYPE_MOUNTING_KIT', 10),
    ('EOO_CAT_MOUNTING', 'EOO_TYPE_WALL_PLUGS', 20);
