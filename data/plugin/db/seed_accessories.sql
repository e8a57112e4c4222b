-- Accessories of the demo catalogue, ordered by quantity. The category ids,
-- the accessory ids and the lighting parts' lookup-only mark are those the
-- catalogue's frames, assistants and order document name; the sub-categories,
-- article codes, order-system codes, the obsolete mark and the order are
-- stand-ins chosen for the demo. Ids are their own translation keys.
INSERT INTO "AccCategories" ("AccCategoryID", "TranslationID", "Sequence") VALUES
    ('ACC_CAT_INTERIORS', 'ACC_CAT_INTERIORS', 10),
    ('ACC_CAT_DOORS', 'ACC_CAT_DOORS', 20);

INSERT INTO "AccSubCats" ("AccSubCategoryID", "TranslationID", "AccCategoryID", "Sequence") VALUES
    ('ACC_SUBCAT_HOLDERS', 'ACC_SUBCAT_HOLDERS', 'ACC_CAT_INTERIORS', 10),
    ('ACC_SUBCAT_SERVETTO', 'ACC_SUBCAT_SERVETTO', 'ACC_CAT_INTERIORS', 20),
    ('ACC_SUBCAT_KALDER', 'ACC_SUBCAT_KALDER', 'ACC_CAT_INTERIORS', 30),
    ('ACC_SUBCAT_LIGHTING', 'ACC_SUBCAT_LIGHTING', 'ACC_CAT_INTERIORS', 40),
    ('ACC_SUBCAT_DOOR_FITTINGS', 'ACC_SUBCAT_DOOR_FITTINGS', 'ACC_CAT_DOORS', 10);

-- The junction box comes with the light sets, never chosen by hand:
-- lookup-only. The transformers are chosen with the switch and the cable (the
-- light accessories assistant asks for all three). The collective tie rack is
-- obsolete.
INSERT INTO "Accessories" ("AccessoryID", "ArticleCode", "QTXCode", "Obsolete", "LookupOnly", "AccSubCategoryID", "Sequence") VALUES
    ('ACC_TIE_RACK_PULL', 'QV-70100', 'A001', 0, 0, 'ACC_SUBCAT_HOLDERS', 10),
    ('ACC_TIE_RACK_COLL', 'QV-70110', 'A002', 1, 0, 'ACC_SUBCAT_HOLDERS', 20),
    ('ACC_TIE_HOLDER_SPIN', 'QV-70120', 'A003', 0, 0, 'ACC_SUBCAT_HOLDERS', 30),
    ('ACC_TIE_BELT_HOLDER_SPIN', 'QV-70130', 'A004', 0, 0, 'ACC_SUBCAT_HOLDERS', 40),
    ('ACC_TROUSER_HOLDER_PULL', 'QV-70140', 'A005', 0, 0, 'ACC_SUBCAT_HOLDERS', 50),
    ('ACC_TROUSER_HOLDER_SPIN', 'QV-70150', 'A006', 0, 0, 'ACC_SUBCAT_HOLDERS', 60),
    ('ACC_COMBINATION_HOLDER_SPIN', 'QV-70160', 'A007', 0, 0, 'ACC_SUBCAT_HOLDERS', 70),
    ('ACC_SHOERACK_CHROME', 'QV-70170', 'A008', 0, 0, 'ACC_SUBCAT_HOLDERS', 80),
    ('ACC_CEILING_HOOKS', 'QV-70180', 'A009', 0, 0, 'ACC_SUBCAT_HOLDERS', 90),
    ('ACC_PANEL_HOOKS', 'QV-70190', 'A010', 0, 0, 'ACC_SUBCAT_HOLDERS', 100),
    ('ACC_SERVETTO_SHELF_HOLDER', 'QV-70200', 'A011', 0, 0, 'ACC_SUBCAT_SERVETTO', 10),
    ('ACC_SERVETTO_SHOE_RACK_8403', 'QV-70210', 'A012', 0, 0, 'ACC_SUBCAT_SERVETTO', 20),
    ('ACC_SERVETTO_TIE_RACK_8405', 'QV-70220', 'A013', 0, 0, 'ACC_SUBCAT_SERVETTO', 30),
    ('ACC_SERVETTO_TIE_RACK_B_PULL', 'QV-70230', 'A014', 0, 0, 'ACC_SUBCAT_SERVETTO', 40),
    ('ACC_SERVETTO_TIE_RACK_PULL', 'QV-70240', 'A015', 0, 0, 'ACC_SUBCAT_SERVETTO', 50),
    ('ACC_SERVETTO_TROUSER_HOLDER', 'QV-70250', 'A016', 0, 0, 'ACC_SUBCAT_SERVETTO', 60),
    ('ACC_KALDER_HEIGHTADJUSTER_STD', 'QV-70260', 'A017', 0, 0, 'ACC_SUBCAT_KALDER', 10),
    ('ACC_KALDER_HEIGHTADJUSTER_LUX', 'QV-70270', 'A018', 0, 0, 'ACC_SUBCAT_KALDER', 20),
    ('ACC_SPOTLIGHT_2', 'QV-70280', 'A019', 0, 0, 'ACC_SUBCAT_LIGHTING', 10),
    ('ACC_SPOTLIGHT_3', 'QV-70290', 'A020', 0, 0, 'ACC_SUBCAT_LIGHTING', 20),
    ('ACC_SHELF_LIGHT_SWITCH_1_CHANNEL', 'QV-70300', 'A021', 0, 0, 'ACC_SUBCAT_LIGHTING', 30),
    ('ACC_SHELF_LIGHT_SWITCH_3_CHANNEL', 'QV-70310', 'A022', 0, 0, 'ACC_SUBCAT_LIGHTING', 40),
    ('ACC_SHELF_LIGHT_DOOR_SENSOR', 'QV-70320', 'A023', 0, 0, 'ACC_SUBCAT_LIGHTING', 50),
    ('ACC_SHELF_LIGHT_EXTENSION_CABLE', 'QV-70330', 'A024', 0, 0, 'ACC_SUBCAT_LIGHTING', 60),
    ('ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX', 'QV-70340', 'A025', 0, 1, 'ACC_SUBCAT_LIGHTING', 70),
    ('ACC_SHELF_LIGHT_TRAFO_7_SPOTS', 'QV-70350', 'A026', 0, 0, 'ACC_SUBCAT_LIGHTING', 80),
    ('ACC_SHELF_LIGHT_TRAFO_15_SPOTS', 'QV-70360', 'A027', 0, 0, 'ACC_SUBCAT_LIGHTING', 90),
    ('ACC_TURNABLE_PIN', 'QV-70370', 'A028', 0, 0, 'ACC_SUBCAT_DOOR_FITTINGS', 10),
    ('ACC_RAIL_INFRARED_SWITCH', 'QV-70380', 'A029', 0, 0, 'ACC_SUBCAT_DOOR_FITTINGS', 20);
