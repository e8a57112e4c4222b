-- Article-code rules of the demo catalogue, and the catalogue prices of the
-- codes they compose (prices include the region's default VAT and are raised
-- by the region's factor and the dealer's charge).
--
-- Leaves use the property names the plug-in registers; "PropertyOperator" is
-- 0 equal, 1 greater, 2 greater or equal, 4 smaller, 5 smaller or equal,
-- 6 member, 10 unequal; "LogicalOperator" 0 AND, 1 OR; "SubCodeType" 0 a fixed
-- text, 1 a selector, 2 a sequence.

-- ---- The shelf: the worked example of the rules ----
-- "SH-" followed by "060" for a plain shelf (type 0) 600 mm wide, "080" for
-- any shelf 800 mm wide, "XXX" for every other shelf.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_W60', 0), ('N_W80', 0), ('N_T0', 0), ('N_W60_T0', 1);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_W60', 'PT_WIDTH_TYPE', '6000', 0, 0),
    ('N_W80', 'PT_WIDTH_TYPE', '8000', 0, 0),
    ('N_T0', 'PT_SHELF_TYPE', '0', 0, 0);
INSERT INTO "BooltreeCombineNodes"
    ("BooltreeNodeID", "SubNode1ID", "SubNode2ID", "NegateNode1", "NegateNode2", "LogicalOperator") VALUES
    ('N_W60_T0', 'N_W60', 'N_T0', 0, 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_SHELF', 2), ('A_PRE', 0), ('SEL_W', 1), ('A_60', 0), ('A_80', 0), ('A_XX', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_PRE', 'SH-'), ('A_60', '060'), ('A_80', '080'), ('A_XX', 'XXX');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_SHELF', 'A_PRE', 1), ('MC_SHELF', 'SEL_W', 2);
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C60', 'A_60', 'N_W60_T0'), ('C80', 'A_80', 'N_W80');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_W', 'C60', 1), ('SEL_W', 'C80', 2);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_W', 'A_XX');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_SHELF', 'qrv_shelf');
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('SH-060', 25.0);
-- Stand-in prices of the other shelf codes.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('SH-080', 29.0), ('SH-XXX', 35.0);

-- ---- The other carcass parts ----
-- Stand-in codes and prices chosen for the demo: one code per part class.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_SLOPED_SHELF', 0), ('MC_GLASS_SHELF', 0), ('MC_STEEL_SHELF', 0), ('MC_GLASS_SHELF_TOP', 0),
    ('MC_SUPPORT_BAR', 0), ('MC_INTERNAL_SUPPORT_BAR', 0), ('MC_PULL_SHELF', 0), ('MC_PLINTH', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_SLOPED_SHELF', 'SSH-STD'), ('MC_GLASS_SHELF', 'GLS-STD'), ('MC_STEEL_SHELF', 'STS-STD'),
    ('MC_GLASS_SHELF_TOP', 'GLT-STD'), ('MC_SUPPORT_BAR', 'SB-STD'), ('MC_INTERNAL_SUPPORT_BAR', 'ISB-STD'),
    ('MC_PULL_SHELF', 'PS-STD'), ('MC_PLINTH', 'PL-STD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_SLOPED_SHELF', 'qrv_sloped_shelf'),
    ('MC_GLASS_SHELF', 'qrv_glass_shelf'),
    ('MC_STEEL_SHELF', 'qrv_steel_shelf'),
    ('MC_GLASS_SHELF_TOP', 'qrv_glass_shelf_top'),
    ('MC_SUPPORT_BAR', 'qrv_support_bar'),
    ('MC_INTERNAL_SUPPORT_BAR', 'qrv_internal_support_bar'),
    ('MC_PULL_SHELF', 'qrv_pull_shelf'),
    ('MC_PLINTH', 'qrv_plinth');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('SSH-STD', 65.0), ('GLS-STD', 39.0), ('STS-STD', 45.0), ('GLT-STD', 59.0),
    ('SB-STD', 12.0), ('ISB-STD', 9.0), ('PS-STD', 55.0), ('PL-STD', 18.0);

-- ---- Module sides, back panels, internal and distancing sides ----
-- Stand-in codes and prices chosen for the demo: one code per part class,
-- and the two back-panel fittings a side orders (the aluminium profile behind
-- it, the groove in a grooved end side), found by their fitting names; the
-- polished edges of a glass back panel by the metre.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_MODULE_SIDE', 0), ('MC_BACKPANEL', 0), ('MC_CORNER_BACKPANEL', 0), ('MC_MODULE_INTERNAL_SIDE', 0),
    ('MC_DISTANCING_SIDE', 0), ('MC_CORNER_SIDE', 0), ('MC_CORNER_SHELF_CONTINOUS', 0),
    ('MC_BACKPANEL_PROFILE', 0), ('MC_BACKPANEL_SIDE_GROOVE', 0), ('MC_CORNER_SUB_SHELF_SHORT', 0),
    ('MC_CORNER_SUB_SHELF_LONG', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_MODULE_SIDE', 'MS-STD'), ('MC_BACKPANEL', 'BP-STD'), ('MC_CORNER_BACKPANEL', 'CBP-STD'),
    ('MC_MODULE_INTERNAL_SIDE', 'IS-STD'), ('MC_DISTANCING_SIDE', 'DS-STD'), ('MC_CORNER_SIDE', 'CS-STD'),
    ('MC_CORNER_SHELF_CONTINOUS', 'CSC-STD'), ('MC_BACKPANEL_PROFILE', 'BPP-ALU'),
    ('MC_BACKPANEL_SIDE_GROOVE', 'BPG-STD'), ('MC_CORNER_SUB_SHELF_SHORT', 'CSS-STD'),
    ('MC_CORNER_SUB_SHELF_LONG', 'CSL-STD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_MODULE_SIDE', 'qrv_module_side'),
    ('MC_BACKPANEL', 'qrv_backpanel'),
    ('MC_CORNER_BACKPANEL', 'qrv_corner_backpanel'),
    ('MC_MODULE_INTERNAL_SIDE', 'qrv_module_internal_side'),
    ('MC_DISTANCING_SIDE', 'qrv_distancing_side'),
    ('MC_CORNER_SIDE', 'qrv_corner_side'),
    ('MC_CORNER_SHELF_CONTINOUS', 'qrv_corner_shelf_continous'),
    ('MC_BACKPANEL_PROFILE', 'qrv_fake_backpanel_profile'),
    ('MC_BACKPANEL_SIDE_GROOVE', 'qrv_fake_backpanel_side_groove'),
    ('MC_CORNER_SUB_SHELF_SHORT', 'qrv_corner_sub_shelf_short'),
    ('MC_CORNER_SUB_SHELF_LONG', 'qrv_corner_sub_shelf_long');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('MS-STD', 42.0), ('BP-STD', 28.0), ('CBP-STD', 49.0), ('IS-STD', 31.0), ('DS-STD', 14.0),
    ('CS-STD', 38.0), ('CSC-STD', 79.0), ('BPP-ALU', 11.0), ('BPG-STD', 6.0),
    ('CSS-STD', 33.0), ('CSL-STD', 44.0);

-- ---- Panels cut from a board material ----
-- Stand-ins chosen for the demo: a panel's code is its kind, the board
-- ("22" Rundvik, "38" Rundvik 38 mm, "19" new 19 mm, "D18" Dalent 18 mm, "XX"
-- any other or none), a dash and its depth class in centimetres ("050" up to
-- 503 mm, "070" up to 700 mm, "102" up to 1020 mm, "125" deeper). End sides,
-- floor, fitting and roof panels and loose boards share the board and depth
-- parts. Loose boards are found by the catalogue entry they are made from.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_BOARD_22', 0), ('N_BOARD_38', 0), ('N_BOARD_19', 0), ('N_BOARD_D18', 0),
    ('N_DEPTH_050', 0), ('N_DEPTH_070', 0), ('N_DEPTH_102', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_BOARD_22', 'PT_BOARD_COLLECTION', 'board_rundvik', 0, 0),
    ('N_BOARD_38', 'PT_BOARD_COLLECTION', 'board_rundvik38mm', 0, 0),
    ('N_BOARD_19', 'PT_BOARD_COLLECTION', 'board_interiornew19mm', 0, 0),
    ('N_BOARD_D18', 'PT_BOARD_COLLECTION', 'board_dalent18mm', 0, 0),
    ('N_DEPTH_050', 'PT_DEPTH_TYPE', '5030', 5, 0),
    ('N_DEPTH_070', 'PT_DEPTH_TYPE', '7000', 5, 0),
    ('N_DEPTH_102', 'PT_DEPTH_TYPE', '10200', 5, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('SEL_BOARD', 1), ('A_BOARD_22', 0), ('A_BOARD_38', 0), ('A_BOARD_19', 0), ('A_BOARD_D18', 0), ('A_BOARD_XX', 0),
    ('SEL_DEPTH', 1), ('A_DEPTH_050', 0), ('A_DEPTH_070', 0), ('A_DEPTH_102', 0), ('A_DEPTH_125', 0),
    ('A_DASH', 0), ('A_ES', 0), ('A_FL', 0), ('A_FP', 0), ('A_RF', 0), ('A_LB', 0),
    ('MC_END_SIDE', 2), ('MC_FLOOR_PANEL', 2), ('MC_FITTING_PANEL', 2), ('MC_ROOF', 2), ('MC_LOOSE_BOARD', 2);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_BOARD_22', '22'), ('A_BOARD_38', '38'), ('A_BOARD_19', '19'), ('A_BOARD_D18', 'D18'), ('A_BOARD_XX', 'XX'),
    ('A_DEPTH_050', '050'), ('A_DEPTH_070', '070'), ('A_DEPTH_102', '102'), ('A_DEPTH_125', '125'),
    ('A_DASH', '-'), ('A_ES', 'ES'), ('A_FL', 'FL'), ('A_FP', 'FP'), ('A_RF', 'RF'), ('A_LB', 'LB');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_BOARD_22', 'A_BOARD_22', 'N_BOARD_22'), ('C_BOARD_38', 'A_BOARD_38', 'N_BOARD_38'),
    ('C_BOARD_19', 'A_BOARD_19', 'N_BOARD_19'), ('C_BOARD_D18', 'A_BOARD_D18', 'N_BOARD_D18'),
    ('C_DEPTH_050', 'A_DEPTH_050', 'N_DEPTH_050'), ('C_DEPTH_070', 'A_DEPTH_070', 'N_DEPTH_070'),
    ('C_DEPTH_102', 'A_DEPTH_102', 'N_DEPTH_102');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_BOARD', 'C_BOARD_22', 1), ('SEL_BOARD', 'C_BOARD_38', 2), ('SEL_BOARD', 'C_BOARD_19', 3),
    ('SEL_BOARD', 'C_BOARD_D18', 4),
    ('SEL_DEPTH', 'C_DEPTH_050', 1), ('SEL_DEPTH', 'C_DEPTH_070', 2), ('SEL_DEPTH', 'C_DEPTH_102', 3);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_BOARD', 'A_BOARD_XX'), ('SEL_DEPTH', 'A_DEPTH_125');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_END_SIDE', 'A_ES', 1), ('MC_END_SIDE', 'SEL_BOARD', 2), ('MC_END_SIDE', 'A_DASH', 3),
    ('MC_END_SIDE', 'SEL_DEPTH', 4),
    ('MC_FLOOR_PANEL', 'A_FL', 1), ('MC_FLOOR_PANEL', 'SEL_BOARD', 2), ('MC_FLOOR_PANEL', 'A_DASH', 3),
    ('MC_FLOOR_PANEL', 'SEL_DEPTH', 4),
    ('MC_FITTING_PANEL', 'A_FP', 1), ('MC_FITTING_PANEL', 'SEL_BOARD', 2), ('MC_FITTING_PANEL', 'A_DASH', 3),
    ('MC_FITTING_PANEL', 'SEL_DEPTH', 4),
    ('MC_ROOF', 'A_RF', 1), ('MC_ROOF', 'SEL_BOARD', 2), ('MC_ROOF', 'A_DASH', 3), ('MC_ROOF', 'SEL_DEPTH', 4),
    ('MC_LOOSE_BOARD', 'A_LB', 1), ('MC_LOOSE_BOARD', 'SEL_BOARD', 2), ('MC_LOOSE_BOARD', 'A_DASH', 3),
    ('MC_LOOSE_BOARD', 'SEL_DEPTH', 4);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_END_SIDE', 'qrv_end_side'),
    ('MC_FLOOR_PANEL', 'qrv_floor_panel'),
    ('MC_FITTING_PANEL', 'qrv_fitting_panel'),
    -- The ceiling board a sliding-door system puts above its rail under a
    -- lower ceiling is a fitting panel cut from its board (stand-in).
    ('MC_FITTING_PANEL', 'qrv_ceiling_board'),
    ('MC_ROOF', 'qrv_interior_roof'),
    ('MC_ROOF', 'qrv_extended_roof'),
    ('MC_LOOSE_BOARD', 'EOO_TYPE_LOOSE_BOARD'),
    ('MC_END_SIDE', 'EOO_TYPE_END_SIDE');
-- Stand-in prices of the panels in the demo's boards.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('ES22-050', 89.0), ('ES22-070', 109.0), ('ES22-102', 139.0), ('ES22-125', 169.0),
    ('ES38-050', 129.0), ('ES38-070', 149.0),
    ('ES19-050', 79.0), ('ES19-070', 99.0), ('ES19-102', 125.0),
    ('ESD18-050', 119.0), ('ESD18-070', 139.0), ('ESD18-102', 169.0), ('ESD18-125', 199.0),
    ('FL22-050', 45.0), ('FL22-070', 59.0), ('FL22-102', 79.0), ('FL22-125', 95.0),
    ('FLD18-070', 75.0), ('FLD18-102', 95.0),
    ('FP22-050', 39.0), ('FP22-070', 49.0), ('FP19-050', 35.0), ('FP19-070', 45.0), ('FPD18-070', 55.0),
    ('RF22-050', 65.0), ('RF22-070', 79.0), ('RF19-050', 59.0), ('RF19-070', 69.0), ('RFD18-070', 89.0),
    ('LB22-050', 49.0), ('LB22-070', 65.0), ('LB22-102', 85.0), ('LB22-125', 99.0),
    ('LB38-050', 79.0), ('LB38-070', 95.0),
    ('LB19-050', 45.0), ('LB19-070', 59.0), ('LB19-102', 75.0);

-- ---- The other boards of the panelling frame's thickness menus ----
-- Stand-ins chosen for the demo, as above: "18" the interior 18 mm board,
-- "HG" the 22 mm high-gloss board, "O19" the old 19 mm interior board; every
-- panel the frame offers in a board (end sides and floor panels in its six
-- boards, fitting panels in its four) is priced at every depth class the
-- board's depth allows.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_BOARD_18', 0), ('N_BOARD_HG', 0), ('N_BOARD_O19', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_BOARD_18', 'PT_BOARD_COLLECTION', 'board_interior18mm', 0, 0),
    ('N_BOARD_HG', 'PT_BOARD_COLLECTION', 'board_highgloss', 0, 0),
    ('N_BOARD_O19', 'PT_BOARD_COLLECTION', 'board_interior19mm', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('A_BOARD_18', 0), ('A_BOARD_HG', 0), ('A_BOARD_O19', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_BOARD_18', '18'), ('A_BOARD_HG', 'HG'), ('A_BOARD_O19', 'O19');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_BOARD_18', 'A_BOARD_18', 'N_BOARD_18'), ('C_BOARD_HG', 'A_BOARD_HG', 'N_BOARD_HG'),
    ('C_BOARD_O19', 'A_BOARD_O19', 'N_BOARD_O19');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_BOARD', 'C_BOARD_18', 5), ('SEL_BOARD', 'C_BOARD_HG', 6), ('SEL_BOARD', 'C_BOARD_O19', 7);
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('ES18-050', 85.0), ('ES18-070', 105.0), ('ES18-102', 132.0),
    ('ESHG-050', 149.0), ('ESHG-070', 179.0),
    ('ESO19-050', 79.0), ('ESO19-070', 99.0), ('ESO19-102', 125.0),
    ('FL18-050', 42.0), ('FL18-070', 55.0), ('FL18-102', 75.0),
    ('FL19-050', 40.0), ('FL19-070', 52.0), ('FL19-102', 72.0),
    ('FLHG-050', 69.0), ('FLHG-070', 89.0),
    ('FL38-050', 65.0), ('FL38-070', 85.0),
    ('FLO19-050', 40.0), ('FLO19-070', 52.0), ('FLO19-102', 72.0),
    ('FP18-050', 37.0), ('FP18-070', 47.0), ('FP18-102', 62.0),
    ('FP19-102', 60.0), ('FP22-102', 65.0), ('FP22-125', 79.0),
    ('FPO19-050', 35.0), ('FPO19-070', 45.0), ('FPO19-102', 60.0);

-- ---- Loose shelves of an interior line ----
-- Stand-ins chosen for the demo: "LS", the line ("K22" and "K38" Kalder 22
-- and 38 mm, "22" and "38" Rundvik and its 38 mm sides variants, "19" Vardun
-- and Pravik 19 mm, "BR" Brekko, "T22" and "T38" Torva, "XX" none), a dash
-- and the depth class of the panels above.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_LINE_K22', 0), ('N_LINE_K38', 0), ('N_LINE_R22', 0), ('N_LINE_R2238', 0), ('N_LINE_R3838', 0),
    ('N_LINE_V19', 0), ('N_LINE_P19', 0), ('N_LINE_BR', 0), ('N_LINE_T22', 0), ('N_LINE_T38', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_LINE_K22', 'PT_INTERIOR_COLLECTION', 'kalder_22', 0, 0),
    ('N_LINE_K38', 'PT_INTERIOR_COLLECTION', 'kalder_38', 0, 0),
    ('N_LINE_R22', 'PT_INTERIOR_COLLECTION', 'rundvik', 0, 0),
    ('N_LINE_R2238', 'PT_INTERIOR_COLLECTION', 'rundvik2238', 0, 0),
    ('N_LINE_R3838', 'PT_INTERIOR_COLLECTION', 'rundvik3838', 0, 0),
    ('N_LINE_V19', 'PT_INTERIOR_COLLECTION', 'qrvvardun19', 0, 0),
    ('N_LINE_P19', 'PT_INTERIOR_COLLECTION', 'qrvpravik19', 0, 0),
    ('N_LINE_BR', 'PT_INTERIOR_COLLECTION', 'qrvbrekko', 0, 0),
    ('N_LINE_T22', 'PT_INTERIOR_COLLECTION', 'torva_22', 0, 0),
    ('N_LINE_T38', 'PT_INTERIOR_COLLECTION', 'torva_38', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_LOOSE_SHELF', 2), ('A_LS', 0), ('SEL_LINE', 1), ('A_LINE_K22', 0), ('A_LINE_K38', 0), ('A_LINE_19', 0),
    ('A_LINE_BR', 0), ('A_LINE_T22', 0), ('A_LINE_T38', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_LS', 'LS'), ('A_LINE_K22', 'K22'), ('A_LINE_K38', 'K38'), ('A_LINE_19', '19'), ('A_LINE_BR', 'BR'),
    ('A_LINE_T22', 'T22'), ('A_LINE_T38', 'T38');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_LINE_K22', 'A_LINE_K22', 'N_LINE_K22'), ('C_LINE_K38', 'A_LINE_K38', 'N_LINE_K38'),
    ('C_LINE_R22', 'A_BOARD_22', 'N_LINE_R22'), ('C_LINE_R2238', 'A_BOARD_22', 'N_LINE_R2238'),
    ('C_LINE_R3838', 'A_BOARD_38', 'N_LINE_R3838'), ('C_LINE_V19', 'A_LINE_19', 'N_LINE_V19'),
    ('C_LINE_P19', 'A_LINE_19', 'N_LINE_P19'), ('C_LINE_BR', 'A_LINE_BR', 'N_LINE_BR'),
    ('C_LINE_T22', 'A_LINE_T22', 'N_LINE_T22'), ('C_LINE_T38', 'A_LINE_T38', 'N_LINE_T38');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_LINE', 'C_LINE_K22', 1), ('SEL_LINE', 'C_LINE_K38', 2), ('SEL_LINE', 'C_LINE_R22', 3),
    ('SEL_LINE', 'C_LINE_R2238', 4), ('SEL_LINE', 'C_LINE_R3838', 5), ('SEL_LINE', 'C_LINE_V19', 6),
    ('SEL_LINE', 'C_LINE_P19', 7), ('SEL_LINE', 'C_LINE_BR', 8), ('SEL_LINE', 'C_LINE_T22', 9),
    ('SEL_LINE', 'C_LINE_T38', 10);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_LINE', 'A_BOARD_XX');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_LOOSE_SHELF', 'A_LS', 1), ('MC_LOOSE_SHELF', 'SEL_LINE', 2), ('MC_LOOSE_SHELF', 'A_DASH', 3),
    ('MC_LOOSE_SHELF', 'SEL_DEPTH', 4);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_LOOSE_SHELF', 'EOO_TYPE_STD_SHELF');
-- Stand-in prices: every depth class a line's shelves reach.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('LSK22-050', 29.0), ('LSK22-070', 35.0), ('LSK38-050', 42.0), ('LSK38-070', 49.0),
    ('LS22-050', 25.0), ('LS22-070', 31.0), ('LS22-102', 39.0), ('LS22-125', 45.0),
    ('LS38-050', 38.0), ('LS38-070', 45.0), ('LS38-102', 55.0), ('LS38-125', 62.0),
    ('LS19-050', 23.0), ('LS19-070', 29.0), ('LS19-102', 36.0),
    ('LSBR-050', 27.0), ('LSBR-070', 33.0), ('LSBR-102', 41.0),
    ('LST22-050', 28.0), ('LST22-070', 34.0), ('LST38-050', 40.0), ('LST38-070', 47.0);

-- ---- Grips and grip grooves ----
-- Stand-ins chosen for the demo: each grip the grips frame offers, and the
-- grip grooves, is one article of its kind ("GR-" and its name) whatever its
-- colour.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('A_GRIP_INTERNAL', 0),
    ('A_GRIP_KNOB', 0),
    ('A_GRIP_D_160', 0),
    ('A_GRIP_D_320', 0),
    ('A_GRIP_D_1104', 0),
    ('A_GRIP_ZUBOR', 0),
    ('A_GRIP_HOLLIN_KNOB', 0),
    ('A_GRIP_HOLLIN_DHANDLE', 0),
    ('A_GRIP_HOLLIN_TAP', 0),
    ('A_GRIP_SQUARE_NARROW', 0),
    ('A_GRIP_SQUARE_WIDE', 0),
    ('A_GRIP_KRELLIN', 0),
    ('A_GRIP_LEATHER', 0),
    ('A_GRIP_FENDRO', 0),
    ('A_GRIP_PULL', 0),
    ('A_GRIP_ASMIRA', 0),
    ('A_GRIP_DUMAREL', 0),
    ('A_GRIP_CUSTOM', 0),
    ('A_GRIP_KRELLIN_HANDLE_240', 0),
    ('A_GRIP_KRELLIN_HANDLE_1040', 0),
    ('A_GRIP_MUNSEL_HANDLE_250', 0),
    ('A_GRIP_MUNSEL_HANDLE_500', 0),
    ('A_GRIP_MUNSEL_HANDLE_1150', 0),
    ('A_GRIP_D_WOOD', 0),
    ('A_GRIP_KNOB_WOOD', 0),
    ('A_GROOVES_HOLDER', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_GRIP_INTERNAL', 'GR-INTERNAL'),
    ('A_GRIP_KNOB', 'GR-KNOB'),
    ('A_GRIP_D_160', 'GR-D-160'),
    ('A_GRIP_D_320', 'GR-D-320'),
    ('A_GRIP_D_1104', 'GR-D-1104'),
    ('A_GRIP_ZUBOR', 'GR-ZUBOR'),
    ('A_GRIP_HOLLIN_KNOB', 'GR-HOLLIN-K'),
    ('A_GRIP_HOLLIN_DHANDLE', 'GR-HOLLIN-D'),
    ('A_GRIP_HOLLIN_TAP', 'GR-HOLLIN-T'),
    ('A_GRIP_SQUARE_NARROW', 'GR-SQUARE-N'),
    ('A_GRIP_SQUARE_WIDE', 'GR-SQUARE-W'),
    ('A_GRIP_KRELLIN', 'GR-KRELLIN'),
    ('A_GRIP_LEATHER', 'GR-LEATHER'),
    ('A_GRIP_FENDRO', 'GR-FENDRO'),
    ('A_GRIP_PULL', 'GR-PULL'),
    ('A_GRIP_ASMIRA', 'GR-ASMIRA'),
    ('A_GRIP_DUMAREL', 'GR-DUMAREL'),
    ('A_GRIP_CUSTOM', 'GR-CUSTOM'),
    ('A_GRIP_KRELLIN_HANDLE_240', 'GR-KRL-240'),
    ('A_GRIP_KRELLIN_HANDLE_1040', 'GR-KRL-1040'),
    ('A_GRIP_MUNSEL_HANDLE_250', 'GR-MNS-250'),
    ('A_GRIP_MUNSEL_HANDLE_500', 'GR-MNS-500'),
    ('A_GRIP_MUNSEL_HANDLE_1150', 'GR-MNS-1150'),
    ('A_GRIP_D_WOOD', 'GR-D-WOOD'),
    ('A_GRIP_KNOB_WOOD', 'GR-KNOB-WD'),
    ('A_GROOVES_HOLDER', 'GR-GROOVES');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('A_GRIP_INTERNAL', 'qrv_grip_internal'),
    ('A_GRIP_KNOB', 'qrv_grip_knob'),
    ('A_GRIP_D_160', 'qrv_grip_d_160'),
    ('A_GRIP_D_320', 'qrv_grip_d_320'),
    ('A_GRIP_D_1104', 'qrv_grip_d_1104'),
    ('A_GRIP_ZUBOR', 'qrv_grip_zubor'),
    ('A_GRIP_HOLLIN_KNOB', 'qrv_grip_hollin_knob'),
    ('A_GRIP_HOLLIN_DHANDLE', 'qrv_grip_hollin_dhandle'),
    ('A_GRIP_HOLLIN_TAP', 'qrv_grip_hollin_tap'),
    ('A_GRIP_SQUARE_NARROW', 'qrv_grip_square_narrow'),
    ('A_GRIP_SQUARE_WIDE', 'qrv_grip_square_wide'),
    ('A_GRIP_KRELLIN', 'qrv_grip_krellin'),
    ('A_GRIP_LEATHER', 'qrv_grip_leather'),
    ('A_GRIP_FENDRO', 'qrv_grip_fendro'),
    ('A_GRIP_PULL', 'qrv_grip_pull'),
    ('A_GRIP_ASMIRA', 'qrv_grip_asmira'),
    ('A_GRIP_DUMAREL', 'qrv_grip_dumarel'),
    ('A_GRIP_CUSTOM', 'qrv_grip_custom'),
    ('A_GRIP_KRELLIN_HANDLE_240', 'qrv_grip_krellin_handle_240'),
    ('A_GRIP_KRELLIN_HANDLE_1040', 'qrv_grip_krellin_handle_1040'),
    ('A_GRIP_MUNSEL_HANDLE_250', 'qrv_grip_munsel_handle_250'),
    ('A_GRIP_MUNSEL_HANDLE_500', 'qrv_grip_munsel_handle_500'),
    ('A_GRIP_MUNSEL_HANDLE_1150', 'qrv_grip_munsel_handle_1150'),
    ('A_GRIP_D_WOOD', 'qrv_grip_d_wood'),
    ('A_GRIP_KNOB_WOOD', 'qrv_grip_knob_wood'),
    ('A_GROOVES_HOLDER', 'qrv_grooves_holder');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('GR-INTERNAL', 4.0),
    ('GR-KNOB', 6.0),
    ('GR-D-160', 9.0),
    ('GR-D-320', 12.0),
    ('GR-D-1104', 24.0),
    ('GR-ZUBOR', 14.0),
    ('GR-HOLLIN-K', 8.0),
    ('GR-HOLLIN-D', 11.0),
    ('GR-HOLLIN-T', 10.0),
    ('GR-SQUARE-N', 7.0),
    ('GR-SQUARE-W', 8.0),
    ('GR-KRELLIN', 9.0),
    ('GR-LEATHER', 15.0),
    ('GR-FENDRO', 13.0),
    ('GR-PULL', 10.0),
    ('GR-ASMIRA', 12.0),
    ('GR-DUMAREL', 12.0),
    ('GR-CUSTOM', 15.0),
    ('GR-KRL-240', 16.0),
    ('GR-KRL-1040', 29.0),
    ('GR-MNS-250', 18.0),
    ('GR-MNS-500', 26.0),
    ('GR-MNS-1150', 39.0),
    ('GR-D-WOOD', 19.0),
    ('GR-KNOB-WD', 9.0),
    ('GR-GROOVES', 18.0);

-- ---- The door hardware on a sliding door ----
-- Stand-in codes and prices chosen for the demo: one code per grip, lock,
-- seal, bumper and closing-post class (the Rundvik 55, Tarvel, Teskel, RAL inlaying and Lumo grips among them); the Lumo and Ostrel lock is coded by the material
-- under it and its number of cylinders ("LOL-G1", "LOL-G2" on glass,
-- "LOL-P1", "LOL-P2" on a panel, "LOL-XX" without a segment or cylinder).
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_LOL_G1', 0), ('N_LOL_G2', 0), ('N_LOL_P1', 0), ('N_LOL_P2', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_LOL_G1', 'PT_LO_DOOR_LOCK_TYPE', 'LOCKTYPE_GLASS_1', 0, 0),
    ('N_LOL_G2', 'PT_LO_DOOR_LOCK_TYPE', 'LOCKTYPE_GLASS_2', 0, 0),
    ('N_LOL_P1', 'PT_LO_DOOR_LOCK_TYPE', 'LOCKTYPE_PANEL_1', 0, 0),
    ('N_LOL_P2', 'PT_LO_DOOR_LOCK_TYPE', 'LOCKTYPE_PANEL_2', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_FIXED_GRIP', 0), ('MC_LEVER_GRIP', 0), ('MC_SWIVEL_LOCK', 0), ('MC_FLOOR_LOCK', 0),
    ('MC_BUMPER', 0), ('MC_BRUSH_SEAL_HOR', 0), ('MC_BRUSH_SEAL_VER', 0),
    ('MC_RV55_GRIP', 0), ('MC_RV55_GRIP_INLAYING_CLOSED', 0), ('MC_RV55_GRIP_INLAYING_OPEN', 0),
    ('MC_TARVEL_GRIP_FLAT', 0), ('MC_TARVEL_GRIP_BUGLE', 0), ('MC_TARVEL_GRIP_INLAYING_CLOSED', 0),
    ('MC_TARVEL_GRIP_INLAYING_OPEN', 0), ('MC_TESKEL_GRIP_INLAYING_CLOSED', 0), ('MC_TESKEL_GRIP_INLAYING_OPEN', 0),
    ('MC_GRIP_INLAYING_OPEN_RAL', 0), ('MC_LUMO_GRIP_ONLAYING_OPEN', 0), ('MC_LUMO_GRIP_V3', 0),
    ('MC_TARVEL_CLOSING_POST', 0), ('MC_QUELLIN_CLOSING_POST', 0),
    ('MC_LUMO_OSTREL_LOCK', 2), ('A_LOL_PRE', 0), ('SEL_LOL', 1),
    ('A_LOL_G1', 0), ('A_LOL_G2', 0), ('A_LOL_P1', 0), ('A_LOL_P2', 0), ('A_LOL_XX', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_FIXED_GRIP', 'DG-FIXED'), ('MC_LEVER_GRIP', 'DG-LEVER'), ('MC_SWIVEL_LOCK', 'DL-SWIVEL'),
    ('MC_FLOOR_LOCK', 'DL-FLOOR'), ('MC_BUMPER', 'DB-STD'), ('MC_BRUSH_SEAL_HOR', 'DS-HOR'),
    ('MC_BRUSH_SEAL_VER', 'DS-VER'),
    ('MC_RV55_GRIP', 'DG-RV55'), ('MC_RV55_GRIP_INLAYING_CLOSED', 'DG-RV55-IC'),
    ('MC_RV55_GRIP_INLAYING_OPEN', 'DG-RV55-IO'),
    ('MC_TARVEL_GRIP_FLAT', 'DG-TV-FL'), ('MC_TARVEL_GRIP_BUGLE', 'DG-TV-BU'),
    ('MC_TARVEL_GRIP_INLAYING_CLOSED', 'DG-TV-IC'), ('MC_TARVEL_GRIP_INLAYING_OPEN', 'DG-TV-IO'),
    ('MC_TESKEL_GRIP_INLAYING_CLOSED', 'DG-TK-IC'), ('MC_TESKEL_GRIP_INLAYING_OPEN', 'DG-TK-IO'),
    ('MC_GRIP_INLAYING_OPEN_RAL', 'DG-IO-RAL'),
    ('MC_LUMO_GRIP_ONLAYING_OPEN', 'DG-LUMO-OO'), ('MC_LUMO_GRIP_V3', 'DG-LUMO-V3'),
    ('MC_TARVEL_CLOSING_POST', 'DP-TV-CP'), ('MC_QUELLIN_CLOSING_POST', 'DP-QL-CP'),
    ('A_LOL_PRE', 'LOL-'), ('A_LOL_G1', 'G1'), ('A_LOL_G2', 'G2'), ('A_LOL_P1', 'P1'), ('A_LOL_P2', 'P2'),
    ('A_LOL_XX', 'XX');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_LUMO_OSTREL_LOCK', 'A_LOL_PRE', 1), ('MC_LUMO_OSTREL_LOCK', 'SEL_LOL', 2);
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_LOL_G1', 'A_LOL_G1', 'N_LOL_G1'), ('C_LOL_G2', 'A_LOL_G2', 'N_LOL_G2'),
    ('C_LOL_P1', 'A_LOL_P1', 'N_LOL_P1'), ('C_LOL_P2', 'A_LOL_P2', 'N_LOL_P2');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_LOL', 'C_LOL_G1', 1), ('SEL_LOL', 'C_LOL_G2', 2), ('SEL_LOL', 'C_LOL_P1', 3), ('SEL_LOL', 'C_LOL_P2', 4);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_LOL', 'A_LOL_XX');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_FIXED_GRIP', 'qrv_fixed_grip'),
    ('MC_LEVER_GRIP', 'qrv_lever_grip'),
    ('MC_SWIVEL_LOCK', 'qrv_swivel_lock'),
    ('MC_FLOOR_LOCK', 'qrv_floor_lock'),
    ('MC_BUMPER', 'qrv_bumper'),
    ('MC_BRUSH_SEAL_HOR', 'qrv_brush_seal_hor'),
    ('MC_BRUSH_SEAL_VER', 'qrv_brush_seal_ver'),
    ('MC_RV55_GRIP', 'qrv_rv55_grip'),
    ('MC_RV55_GRIP_INLAYING_CLOSED', 'qrv_rv55_grip_inlaying_closed'),
    ('MC_RV55_GRIP_INLAYING_OPEN', 'qrv_rv55_grip_inlaying_open'),
    ('MC_TARVEL_GRIP_FLAT', 'qrv_tarvel_grip_flat'),
    ('MC_TARVEL_GRIP_BUGLE', 'qrv_tarvel_grip_bugle'),
    ('MC_TARVEL_GRIP_INLAYING_CLOSED', 'qrv_tarvel_grip_inlaying_closed'),
    ('MC_TARVEL_GRIP_INLAYING_OPEN', 'qrv_tarvel_grip_inlaying_open'),
    ('MC_TESKEL_GRIP_INLAYING_CLOSED', 'qrv_teskel_grip_inlaying_closed'),
    ('MC_TESKEL_GRIP_INLAYING_OPEN', 'qrv_teskel_grip_inlaying_open'),
    ('MC_GRIP_INLAYING_OPEN_RAL', 'qrv_grip_inlaying_open_ral'),
    ('MC_LUMO_GRIP_ONLAYING_OPEN', 'qrv_lumo_grip_onlaying_open'),
    ('MC_LUMO_GRIP_V3', 'qrv_lumo_grip_v3'),
    ('MC_TARVEL_CLOSING_POST', 'qrv_tarvel_closing_post'),
    ('MC_QUELLIN_CLOSING_POST', 'qrv_quellin_closing_post'),
    ('MC_LUMO_OSTREL_LOCK', 'qrv_lumo_ostrel_swivel_lock');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DG-FIXED', 19.0), ('DG-LEVER', 24.0), ('DL-SWIVEL', 32.0), ('DL-FLOOR', 21.0),
    ('DB-STD', 3.5), ('DS-HOR', 6.0), ('DS-VER', 5.5),
    ('DG-RV55', 27.0), ('DG-RV55-IC', 34.0), ('DG-RV55-IO', 31.0),
    ('DG-TV-FL', 22.0), ('DG-TV-BU', 29.0), ('DG-TV-IC', 33.0), ('DG-TV-IO', 30.0),
    ('DG-TK-IC', 35.0), ('DG-TK-IO', 32.0), ('DG-IO-RAL', 41.0),
    ('DG-LUMO-OO', 26.0), ('DG-LUMO-V3', 38.0),
    ('DP-TV-CP', 48.0), ('DP-QL-CP', 44.0),
    ('LOL-G1', 68.0), ('LOL-G2', 89.0), ('LOL-P1', 59.0), ('LOL-P2', 79.0);

-- ---- The Selvi round grip and the Caravo angled grip ----
-- Stand-in codes and prices chosen for the demo, one per grip class.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_SELVI_GRIP_ROUND', 0), ('MC_CARAVO_ANGLED_GRIP', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_SELVI_GRIP_ROUND', 'DG-SV-RND'), ('MC_CARAVO_ANGLED_GRIP', 'DG-CV-ANG');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_SELVI_GRIP_ROUND', 'qrv_selvi_grip_round'),
    ('MC_CARAVO_ANGLED_GRIP', 'qrv_caravo_angled_grip');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DG-SV-RND', 26.0), ('DG-CV-ANG', 38.0);

-- ---- The powder-coating charge of a drawer section divider ----
-- A stand-in code and price chosen for the demo: one charge per divider whose
-- colour is a powder coating.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_POWDERCOATING_DIVIDER', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_POWDERCOATING_DIVIDER', 'QV-60600');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_POWDERCOATING_DIVIDER', 'qrv_fake_surcharge_powdercoating_varsectiondivider');
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('QV-60600', 14.50);

-- ---- Drawers ----
-- Stand-ins chosen for the demo: a single drawer is "SD-" and its height
-- class in millimetres ("135", "167", "199"; "XXX" for another height), a
-- variable-size drawer "VD-" and its front: "H1" and "H2" the line's single
-- and double inlaying heights, "O1" and "O2" the onlaying ones, "HX" any
-- other height; whatever the colour and the width.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_SD_135', 0), ('N_SD_167', 0), ('N_SD_199', 0),
    ('N_VD_H1', 0), ('N_VD_H2', 0), ('N_VD_O1', 0), ('N_VD_O2', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_SD_135', 'PT_HEIGHT_TYPE', '1350', 0, 0),
    ('N_SD_167', 'PT_HEIGHT_TYPE', '1670', 0, 0),
    ('N_SD_199', 'PT_HEIGHT_TYPE', '1990', 0, 0),
    ('N_VD_H1', 'PT_HEIGHT_TYPE', '1190', 0, 0),
    ('N_VD_H2', 'PT_HEIGHT_TYPE', '2420', 0, 0),
    ('N_VD_O1', 'PT_HEIGHT_TYPE', '1880', 0, 0),
    ('N_VD_O2', 'PT_HEIGHT_TYPE', '2840', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_SINGLE_DRAWER', 2), ('A_SD', 0), ('SEL_SD', 1), ('A_SD_135', 0), ('A_SD_167', 0), ('A_SD_199', 0),
    ('A_SD_XXX', 0),
    ('MC_VARIABLE_SIZE_DRAWER', 2), ('A_VD', 0), ('SEL_VD', 1), ('A_VD_H1', 0), ('A_VD_H2', 0), ('A_VD_O1', 0),
    ('A_VD_O2', 0), ('A_VD_HX', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_SD', 'SD-'), ('A_SD_135', '135'), ('A_SD_167', '167'), ('A_SD_199', '199'), ('A_SD_XXX', 'XXX'),
    ('A_VD', 'VD-'), ('A_VD_H1', 'H1'), ('A_VD_H2', 'H2'), ('A_VD_O1', 'O1'), ('A_VD_O2', 'O2'), ('A_VD_HX', 'HX');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_SD_135', 'A_SD_135', 'N_SD_135'), ('C_SD_167', 'A_SD_167', 'N_SD_167'), ('C_SD_199', 'A_SD_199', 'N_SD_199'),
    ('C_VD_H1', 'A_VD_H1', 'N_VD_H1'), ('C_VD_H2', 'A_VD_H2', 'N_VD_H2'), ('C_VD_O1', 'A_VD_O1', 'N_VD_O1'),
    ('C_VD_O2', 'A_VD_O2', 'N_VD_O2');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_SD', 'C_SD_135', 1), ('SEL_SD', 'C_SD_167', 2), ('SEL_SD', 'C_SD_199', 3),
    ('SEL_VD', 'C_VD_H1', 1), ('SEL_VD', 'C_VD_H2', 2), ('SEL_VD', 'C_VD_O1', 3), ('SEL_VD', 'C_VD_O2', 4);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_SD', 'A_SD_XXX'), ('SEL_VD', 'A_VD_HX');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_SINGLE_DRAWER', 'A_SD', 1), ('MC_SINGLE_DRAWER', 'SEL_SD', 2),
    ('MC_VARIABLE_SIZE_DRAWER', 'A_VD', 1), ('MC_VARIABLE_SIZE_DRAWER', 'SEL_VD', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_SINGLE_DRAWER', 'qrv_single_drawer'), ('MC_VARIABLE_SIZE_DRAWER', 'qrv_variable_size_drawer');
-- Stand-in prices: every height class the frames offer, and a made-to-measure front.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('SD-135', 48.0), ('SD-167', 52.0), ('SD-199', 56.0),
    ('VD-H1', 64.0), ('VD-H2', 79.0), ('VD-O1', 69.0), ('VD-O2', 84.0), ('VD-HX', 92.0);

-- ---- Kinds of variable drawer ----
-- Stand-ins chosen for the demo: one code per kind, whatever the size and colour.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_DOUBLE_DRAWER_SET', 0), ('MC_SHOE_DRAWER', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_DOUBLE_DRAWER_SET', 'DDS-324'), ('MC_SHOE_DRAWER', 'SHD-');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_DOUBLE_DRAWER_SET', 'qrv_double_vardrawer_set'), ('MC_SHOE_DRAWER', 'qrv_shoe_drawer');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DDS-324', 118.0), ('SHD-', 96.0);

-- Stand-ins chosen for the demo: one code per blende, whatever its size.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_VARDRAWER_BLENDE', 0), ('MC_DOUBLE_SET_BLENDE', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_VARDRAWER_BLENDE', 'VDB-'), ('MC_DOUBLE_SET_BLENDE', 'DSB-');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_VARDRAWER_BLENDE', 'qrv_variable_size_drawer_blende'),
    ('MC_DOUBLE_SET_BLENDE', 'qrv_double_vardrawer_set_blende');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('VDB-', 42.0), ('DSB-', 39.0);

-- Stand-ins chosen for the demo: one code per drawer box class and one for
-- the drawer box blende, whatever the front type and size.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_DRAWER_BOX', 0), ('MC_DRAWER_BOX_VARIABLE', 0), ('MC_DRAWER_BOX_BLENDE', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_DRAWER_BOX', 'DBX-'), ('MC_DRAWER_BOX_VARIABLE', 'DBV-'), ('MC_DRAWER_BOX_BLENDE', 'DBB-');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_DRAWER_BOX', 'qrv_drawer_box'),
    ('MC_DRAWER_BOX_VARIABLE', 'qrv_drawer_box_variable'),
    ('MC_DRAWER_BOX_BLENDE', 'qrv_drawer_box_blende');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DBX-', 164.0), ('DBV-', 188.0), ('DBB-', 36.0);

-- Stand-ins chosen for the demo: one code per wire drawer, file drawer, A4
-- file drawer and A4 file-box shelf, whatever the width.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_WIRE_DRAWER', 0), ('MC_FILE_DRAWER', 0), ('MC_A4_FILE_DRAWER', 0), ('MC_FILE_DRAWER_SHELF', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_WIRE_DRAWER', 'WD-'), ('MC_FILE_DRAWER', 'FD-'), ('MC_A4_FILE_DRAWER', 'FDA4-'),
    ('MC_FILE_DRAWER_SHELF', 'FDS-');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_WIRE_DRAWER', 'qrv_wire_drawer'),
    ('MC_FILE_DRAWER', 'qrv_file_drawer'),
    ('MC_A4_FILE_DRAWER', 'qrv_a4_file_drawer'),
    ('MC_FILE_DRAWER_SHELF', 'qrv_file_drawer_shelf');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('WD-', 58.0), ('FD-', 74.0), ('FDA4-', 81.0), ('FDS-', 47.0);

-- Stand-ins chosen for the demo: one code per drawer sub-module generation,
-- whatever its size, and the bottom board a first-generation sub-module
-- behind a lock adds to its line.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_DRAWER_SUB_MODULE', 0), ('MC_DRAWER_SUB_MODULE_V2', 0), ('MC_DRAWER_SUB_MODULE_BOTTOM_SHELF', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_DRAWER_SUB_MODULE', 'DSM-'), ('MC_DRAWER_SUB_MODULE_V2', 'DSM2-'),
    ('MC_DRAWER_SUB_MODULE_BOTTOM_SHELF', 'DSMB-');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_DRAWER_SUB_MODULE', 'qrv_drawer_sub_module'),
    ('MC_DRAWER_SUB_MODULE_V2', 'qrv_drawer_sub_module_v2'),
    ('MC_DRAWER_SUB_MODULE_BOTTOM_SHELF', 'qrv_fake_drawer_sub_module_bottom_shelf');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DSM-', 212.0), ('DSM2-', 236.0), ('DSMB-', 27.0);

-- Stand-ins chosen for the demo: one code for each orderable part of the
-- Vardun 19 mm and Pravik 19 mm lines, whatever its size.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_VARDUN_DRAWER', 0), ('MC_PRAVIK_DRAWER', 0), ('MC_PRAVIK_PANEL_SET', 0), ('MC_PRAVIK_SEPARATION', 0),
    ('MC_PRAVIK_SUB_MODULE', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_VARDUN_DRAWER', 'VD19-'), ('MC_PRAVIK_DRAWER', 'VDP19-'), ('MC_PRAVIK_PANEL_SET', 'CPS19-'),
    ('MC_PRAVIK_SEPARATION', 'SEP19-'), ('MC_PRAVIK_SUB_MODULE', 'DSM19-');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_VARDUN_DRAWER', 'qrv_interior_19mm_variable_size_drawer'),
    ('MC_PRAVIK_DRAWER', 'qrv_interior_new_19mm_variable_size_drawer'),
    ('MC_PRAVIK_PANEL_SET', 'qrv_interior_new_19mm_drawer_construction_panel'),
    ('MC_PRAVIK_SEPARATION', 'qrv_interior_new_19mm_separation'),
    ('MC_PRAVIK_SUB_MODULE', 'qrv_drawer_sub_module_v2_19mm');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('VD19-', 96.0), ('VDP19-', 104.0), ('CPS19-', 38.0), ('SEP19-', 22.0), ('DSM19-', 228.0);

-- Stand-ins chosen for the demo: a pull shelf built as a variable drawer is "VPS-" and its variant ("C"
-- closed, "O" open without front, "F78" and "F119" with a low front, "OD"
-- with the D handle); a trouser drawer rack "TR-", whatever its width.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_VPS_C', 0), ('N_VPS_O', 0), ('N_VPS_F78', 0), ('N_VPS_F119', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_VPS_C', 'PT_PULLSHELF_VARIANT', 'PV_TOP_CLOSED', 0, 0),
    ('N_VPS_O', 'PT_PULLSHELF_VARIANT', 'PV_TOP_OPEN_NO_FRONT', 0, 0),
    ('N_VPS_F78', 'PT_PULLSHELF_VARIANT', 'PV_TOP_OPEN_FRONT_78', 0, 0),
    ('N_VPS_F119', 'PT_PULLSHELF_VARIANT', 'PV_TOP_OPEN_FRONT_119', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_VAR_PULL_SHELF', 2), ('A_VPS', 0), ('SEL_VPS', 1), ('A_VPS_C', 0), ('A_VPS_O', 0), ('A_VPS_F78', 0),
    ('A_VPS_F119', 0), ('A_VPS_OD', 0), ('MC_PANTS_DRAWER_RACK', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_VPS', 'VPS-'), ('A_VPS_C', 'C'), ('A_VPS_O', 'O'), ('A_VPS_F78', 'F78'), ('A_VPS_F119', 'F119'), ('A_VPS_OD', 'OD'),
    ('MC_PANTS_DRAWER_RACK', 'TR-');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_VPS_C', 'A_VPS_C', 'N_VPS_C'), ('C_VPS_O', 'A_VPS_O', 'N_VPS_O'), ('C_VPS_F78', 'A_VPS_F78', 'N_VPS_F78'),
    ('C_VPS_F119', 'A_VPS_F119', 'N_VPS_F119');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_VPS', 'C_VPS_C', 1), ('SEL_VPS', 'C_VPS_O', 2), ('SEL_VPS', 'C_VPS_F78', 3), ('SEL_VPS', 'C_VPS_F119', 4);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_VPS', 'A_VPS_OD');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_VAR_PULL_SHELF', 'A_VPS', 1), ('MC_VAR_PULL_SHELF', 'SEL_VPS', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_VAR_PULL_SHELF', 'qrv_variable_size_pullshelf'), ('MC_PANTS_DRAWER_RACK', 'qrv_pants_drawer_rack');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('VPS-C', 71.0), ('VPS-O', 58.0), ('VPS-F78', 62.0), ('VPS-F119', 66.0), ('VPS-OD', 74.0), ('TR-', 189.0);

-- ---- Drawer inserts ----
-- Stand-ins chosen for the demo: one code per insert; the variable section
-- divider "VSD-S" with 2 or 3 compartments across the width, else "VSD-L".
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_VSD_2', 0), ('N_VSD_3', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_VSD_2', 'PT_WIDTH_SECTIONS', '2', 0, 0),
    ('N_VSD_3', 'PT_WIDTH_SECTIONS', '3', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_VAR_SECTION_DIVIDER', 2), ('A_VSD', 0), ('SEL_VSD', 1), ('A_VSD_S', 0), ('A_VSD_L', 0),
    ('MC_ANTI_SLIP_MAT', 0), ('MC_VARDRAWER_INLAY', 0), ('MC_DRAWER_ADDON_RACK', 0), ('MC_DRAWER_SIDES', 0),
    ('MC_DRAWER_SECTION_DIVIDER', 0), ('MC_DRAWER_FIXED_SECTION_DIVIDER', 0), ('MC_DRAWER_INTERNAL_LIGHT', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_VSD', 'VSD-'), ('A_VSD_S', 'S'), ('A_VSD_L', 'L'),
    ('MC_ANTI_SLIP_MAT', 'ASM-'), ('MC_VARDRAWER_INLAY', 'VDI-'), ('MC_DRAWER_ADDON_RACK', 'DAR-'),
    ('MC_DRAWER_SIDES', 'DRS-'), ('MC_DRAWER_SECTION_DIVIDER', 'DSD-'), ('MC_DRAWER_FIXED_SECTION_DIVIDER', 'DFD-'),
    ('MC_DRAWER_INTERNAL_LIGHT', 'DIL-');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_VSD_2', 'A_VSD_S', 'N_VSD_2'), ('C_VSD_3', 'A_VSD_S', 'N_VSD_3');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_VSD', 'C_VSD_2', 1), ('SEL_VSD', 'C_VSD_3', 2);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_VSD', 'A_VSD_L');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_VAR_SECTION_DIVIDER', 'A_VSD', 1), ('MC_VAR_SECTION_DIVIDER', 'SEL_VSD', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_VAR_SECTION_DIVIDER', 'qrv_drawer_variable_section_divider'),
    ('MC_ANTI_SLIP_MAT', 'qrv_anti_slip_mat'), ('MC_VARDRAWER_INLAY', 'qrv_vardrawer_inlay'),
    ('MC_DRAWER_ADDON_RACK', 'qrv_drawer_addon_rack'), ('MC_DRAWER_SIDES', 'qrv_drawer_sides'),
    ('MC_DRAWER_SECTION_DIVIDER', 'qrv_drawer_section_divider'),
    ('MC_DRAWER_FIXED_SECTION_DIVIDER', 'qrv_drawer_fixed_section_divider'),
    ('MC_DRAWER_INTERNAL_LIGHT', 'qrv_drawer_internal_light');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('VSD-S', 38.0), ('VSD-L', 46.0), ('ASM-', 12.0), ('VDI-', 24.0), ('DAR-', 31.0), ('DRS-', 18.0),
    ('DSD-', 15.0), ('DFD-', 27.0), ('DIL-', 35.0);

-- ---- Interior fittings ----
-- Stand-ins chosen for the demo: one code per fitting, whatever its size and
-- colour ("FT-" and the fitting), and one price each.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('A_FT_ROD', 0),
    ('A_FT_ROD_BASIC', 0),
    ('A_FT_ROD_LACQUERED', 0),
    ('A_FT_ROD_LED', 0),
    ('A_FT_CORNER_ROD', 0),
    ('A_FT_CLOTHES_HANGER', 0),
    ('A_FT_EXT_HANGER', 0),
    ('A_FT_LIFT', 0),
    ('A_FT_FOLDOUT_BED', 0),
    ('A_FT_SECTION_BOX', 0),
    ('A_FT_SECTION_BOX_2HIGH', 0),
    ('A_FT_SECTION_BOX_VERT', 0),
    ('A_FT_GLASS_INSET', 0),
    ('A_FT_SHOE_SHELF', 0),
    ('A_FT_SHOE_RACK', 0),
    ('A_FT_SHOE_RACK_NEW', 0),
    ('A_FT_SHOE_RACK_SHELF', 0),
    ('A_FT_WALL_HOOKS', 0),
    ('A_FT_TIE_RACK_PULL', 0),
    ('A_FT_TROUSER_HOLDER_PULL', 0),
    ('A_FT_SERVETTO_TIE_RACK', 0),
    ('A_FT_SERVETTO_PANTS_RACK', 0),
    ('A_FT_SHELF_PANTS_RACK', 0),
    ('A_FT_TURNABLE_PIN', 0),
    ('A_FT_PULLOUT_ROD', 0),
    ('A_FT_PANTS_CAROUSEL', 0),
    ('A_FT_WIRE_PART_HOLDER', 0),
    ('A_FT_INTERIOR_LIGHT', 0),
    ('A_FT_SHELF_LIGHT', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_FT_ROD', 'FT-ROD-ALU'),
    ('A_FT_ROD_BASIC', 'FT-ROD'),
    ('A_FT_ROD_LACQUERED', 'FT-ROD-LAC'),
    ('A_FT_ROD_LED', 'FT-ROD-LED'),
    ('A_FT_CORNER_ROD', 'FT-ROD-CRN'),
    ('A_FT_CLOTHES_HANGER', 'FT-HANGERS'),
    ('A_FT_EXT_HANGER', 'FT-PO-HANGR'),
    ('A_FT_LIFT', 'FT-LIFT'),
    ('A_FT_FOLDOUT_BED', 'FT-FOLD-BED'),
    ('A_FT_SECTION_BOX', 'FT-SECT-BOX'),
    ('A_FT_SECTION_BOX_2HIGH', 'FT-SECT-B2'),
    ('A_FT_SECTION_BOX_VERT', 'FT-SECT-BV'),
    ('A_FT_GLASS_INSET', 'FT-GLASS-IN'),
    ('A_FT_SHOE_SHELF', 'FT-SHOE-SH'),
    ('A_FT_SHOE_RACK', 'FT-SHOE-RK'),
    ('A_FT_SHOE_RACK_NEW', 'FT-SHOE-RKN'),
    ('A_FT_SHOE_RACK_SHELF', 'FT-SHOE-RKS'),
    ('A_FT_WALL_HOOKS', 'FT-HOOKS'),
    ('A_FT_TIE_RACK_PULL', 'FT-TIE-PULL'),
    ('A_FT_TROUSER_HOLDER_PULL', 'FT-TROUSER'),
    ('A_FT_SERVETTO_TIE_RACK', 'FT-SRV-TIE'),
    ('A_FT_SERVETTO_PANTS_RACK', 'FT-SRV-PANT'),
    ('A_FT_SHELF_PANTS_RACK', 'FT-PANTS-RK'),
    ('A_FT_TURNABLE_PIN', 'FT-TURN-PIN'),
    ('A_FT_PULLOUT_ROD', 'FT-PO-ROD'),
    ('A_FT_PANTS_CAROUSEL', 'FT-PANTS-CR'),
    ('A_FT_WIRE_PART_HOLDER', 'FT-WIRE-HLD'),
    ('A_FT_INTERIOR_LIGHT', 'FT-INT-LGT'),
    ('A_FT_SHELF_LIGHT', 'FT-SH-LGT');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('A_FT_ROD', 'qrv_rod'),
    ('A_FT_ROD_BASIC', 'qrv_rod_basic'),
    ('A_FT_ROD_LACQUERED', 'qrv_rod_lacquered'),
    ('A_FT_ROD_LED', 'qrv_rod_led_lighted'),
    ('A_FT_CORNER_ROD', 'qrv_corner_rod'),
    ('A_FT_CLOTHES_HANGER', 'qrv_clothes_hanger'),
    ('A_FT_EXT_HANGER', 'qrv_extendable_clothes_hanger'),
    ('A_FT_LIFT', 'qrv_lift'),
    ('A_FT_FOLDOUT_BED', 'qrv_foldout_bed'),
    ('A_FT_SECTION_BOX', 'qrv_section_box'),
    ('A_FT_SECTION_BOX_2HIGH', 'qrv_section_box_horizontal_2high'),
    ('A_FT_SECTION_BOX_VERT', 'qrv_section_box_vertical'),
    ('A_FT_GLASS_INSET', 'qrv_glass_inset'),
    ('A_FT_SHOE_SHELF', 'qrv_shoe_shelf'),
    ('A_FT_SHOE_RACK', 'qrv_shoe_rack'),
    ('A_FT_SHOE_RACK_NEW', 'qrv_shoe_rack_new'),
    ('A_FT_SHOE_RACK_SHELF', 'qrv_shoe_rack_shelf'),
    ('A_FT_WALL_HOOKS', 'qrv_wall_hooks'),
    ('A_FT_TIE_RACK_PULL', 'qrv_tie_rack_2'),
    ('A_FT_TROUSER_HOLDER_PULL', 'qrv_pants_rack_2'),
    ('A_FT_SERVETTO_TIE_RACK', 'qrv_tie_rack'),
    ('A_FT_SERVETTO_PANTS_RACK', 'qrv_pants_rack'),
    ('A_FT_SHELF_PANTS_RACK', 'qrv_shelf_pants_rack'),
    ('A_FT_TURNABLE_PIN', 'qrv_turnable_pin'),
    ('A_FT_PULLOUT_ROD', 'qrv_pullout_rod'),
    ('A_FT_PANTS_CAROUSEL', 'qrv_pants_caroussel'),
    ('A_FT_WIRE_PART_HOLDER', 'qrv_wire_part_holder'),
    ('A_FT_INTERIOR_LIGHT', 'qrv_interior_light'),
    ('A_FT_SHELF_LIGHT', 'qrv_shelf_light');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('FT-ROD-ALU', 12.00),
    ('FT-ROD', 9.00),
    ('FT-ROD-LAC', 16.00),
    ('FT-ROD-LED', 58.00),
    ('FT-ROD-CRN', 24.00),
    ('FT-HANGERS', 6.50),
    ('FT-PO-HANGR', 42.00),
    ('FT-LIFT', 165.00),
    ('FT-FOLD-BED', 890.00),
    ('FT-SECT-BOX', 74.00),
    ('FT-SECT-B2', 68.00),
    ('FT-SECT-BV', 78.00),
    ('FT-GLASS-IN', 55.00),
    ('FT-SHOE-SH', 29.00),
    ('FT-SHOE-RK', 38.00),
    ('FT-SHOE-RKN', 41.00),
    ('FT-SHOE-RKS', 49.00),
    ('FT-HOOKS', 14.00),
    ('FT-TIE-PULL', 36.00),
    ('FT-TROUSER', 62.00),
    ('FT-SRV-TIE', 44.00),
    ('FT-SRV-PANT', 52.00),
    ('FT-PANTS-RK', 48.00),
    ('FT-TURN-PIN', 19.00),
    ('FT-PO-ROD', 45.00),
    ('FT-PANTS-CR', 88.00),
    ('FT-WIRE-HLD', 96.00),
    ('FT-INT-LGT', 34.00),
    ('FT-SH-LGT', 39.00);
-- ---- Sliding-door parts ----
-- Stand-ins chosen for the demo: a door segment's code is "DS-", its line
-- ("RV" Rundvik rolling, "OS" Ostrel rolling or hanging, "GA" Gandor
-- hanging, "VA" Vantor rolling or hanging, "XX" any other), its door's height class ("24" up
-- to 2400 mm, "28" higher) and its material ("GL" a colour of "GLASS_ALL",
-- "PN" a panel); a rail's code is "CR-" (ceiling) or "FR-" (floor) and the
-- track count of its frame ("1" to "3", "X" without frame).
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_DS_RV', 0), ('N_DS_OSR', 0), ('N_DS_OSH', 0), ('N_DS_GA', 0), ('N_DS_VAR', 0), ('N_DS_VAH', 0),
    ('N_DS_H24', 0), ('N_DS_GLASS', 0),
    ('N_RAIL_T1', 0), ('N_RAIL_T2', 0), ('N_RAIL_T3', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_DS_RV', 'PT_DOOR_COLLECTION', 'qrv_rundvik_rolling', 0, 0),
    ('N_DS_OSR', 'PT_DOOR_COLLECTION', 'qrv_ostrel_rolling', 0, 0),
    ('N_DS_OSH', 'PT_DOOR_COLLECTION', 'qrv_ostrel_hanging', 0, 0),
    ('N_DS_GA', 'PT_DOOR_COLLECTION', 'qrv_gandor_hanging', 0, 0),
    ('N_DS_VAR', 'PT_DOOR_COLLECTION', 'qrv_vantor_rolling', 0, 0),
    ('N_DS_VAH', 'PT_DOOR_COLLECTION', 'qrv_vantor_hanging', 0, 0),
    ('N_DS_H24', 'PT_DOOR_HEIGHT', '24000', 5, 0),
    ('N_DS_GLASS', 'PT_OBJECT_COLOR', 'GLASS_ALL', 6, 0),
    ('N_RAIL_T1', 'PT_NUMBER_OF_TRACKS', '1', 0, 0),
    ('N_RAIL_T2', 'PT_NUMBER_OF_TRACKS', '2', 0, 0),
    ('N_RAIL_T3', 'PT_NUMBER_OF_TRACKS', '3', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_DOOR_SEGMENT', 2), ('A_DS', 0), ('A_DS_DASH', 0), ('SEL_DS_LINE', 1), ('A_DS_RV', 0), ('A_DS_OS', 0), ('A_DS_GA', 0),
    ('A_DS_VA', 0),
    ('A_DS_XX', 0),
    ('SEL_DS_H', 1), ('A_DS_24', 0), ('A_DS_28', 0), ('SEL_DS_M', 1), ('A_DS_GL', 0), ('A_DS_PN', 0),
    ('MC_CEILING_RAIL', 2), ('A_CR', 0), ('MC_FLOOR_RAIL', 2), ('A_FR', 0),
    ('SEL_RAIL_T', 1), ('A_RAIL_1', 0), ('A_RAIL_2', 0), ('A_RAIL_3', 0), ('A_RAIL_X', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_DS', 'DS-'), ('A_DS_DASH', '-'), ('A_DS_RV', 'RV'), ('A_DS_OS', 'OS'), ('A_DS_GA', 'GA'), ('A_DS_VA', 'VA'), ('A_DS_XX', 'XX'), ('A_DS_24', '24'),
    ('A_DS_28', '28'), ('A_DS_GL', 'GL'), ('A_DS_PN', 'PN'),
    ('A_CR', 'CR-'), ('A_FR', 'FR-'), ('A_RAIL_1', '1'), ('A_RAIL_2', '2'), ('A_RAIL_3', '3'), ('A_RAIL_X', 'X');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_DS_RV', 'A_DS_RV', 'N_DS_RV'), ('C_DS_OSR', 'A_DS_OS', 'N_DS_OSR'), ('C_DS_OSH', 'A_DS_OS', 'N_DS_OSH'),
    ('C_DS_GA', 'A_DS_GA', 'N_DS_GA'), ('C_DS_VAR', 'A_DS_VA', 'N_DS_VAR'), ('C_DS_VAH', 'A_DS_VA', 'N_DS_VAH'),
    ('C_DS_24', 'A_DS_24', 'N_DS_H24'), ('C_DS_GL', 'A_DS_GL', 'N_DS_GLASS'),
    ('C_RAIL_1', 'A_RAIL_1', 'N_RAIL_T1'), ('C_RAIL_2', 'A_RAIL_2', 'N_RAIL_T2'),
    ('C_RAIL_3', 'A_RAIL_3', 'N_RAIL_T3');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_DS_LINE', 'C_DS_RV', 1), ('SEL_DS_LINE', 'C_DS_OSR', 2), ('SEL_DS_LINE', 'C_DS_OSH', 3),
    ('SEL_DS_LINE', 'C_DS_GA', 4), ('SEL_DS_LINE', 'C_DS_VAR', 5), ('SEL_DS_LINE', 'C_DS_VAH', 6), ('SEL_DS_H', 'C_DS_24', 1), ('SEL_DS_M', 'C_DS_GL', 1),
    ('SEL_RAIL_T', 'C_RAIL_1', 1), ('SEL_RAIL_T', 'C_RAIL_2', 2), ('SEL_RAIL_T', 'C_RAIL_3', 3);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_DS_LINE', 'A_DS_XX'), ('SEL_DS_H', 'A_DS_28'), ('SEL_DS_M', 'A_DS_PN'), ('SEL_RAIL_T', 'A_RAIL_X');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_DOOR_SEGMENT', 'A_DS', 1), ('MC_DOOR_SEGMENT', 'SEL_DS_LINE', 2), ('MC_DOOR_SEGMENT', 'A_DS_DASH', 3),
    ('MC_DOOR_SEGMENT', 'SEL_DS_H', 4), ('MC_DOOR_SEGMENT', 'A_DS_DASH', 5), ('MC_DOOR_SEGMENT', 'SEL_DS_M', 6),
    ('MC_CEILING_RAIL', 'A_CR', 1), ('MC_CEILING_RAIL', 'SEL_RAIL_T', 2),
    ('MC_FLOOR_RAIL', 'A_FR', 1), ('MC_FLOOR_RAIL', 'SEL_RAIL_T', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_DOOR_SEGMENT', 'qrv_segment'), ('MC_CEILING_RAIL', 'qrv_ceiling_rail'), ('MC_FLOOR_RAIL', 'qrv_floor_rail');
-- Stand-in prices: the Rundvik, Ostrel, Gandor and Vantor segments and the
-- rails of one to three tracks.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DS-RV-24-PN', 42.0), ('DS-RV-24-GL', 68.0), ('DS-RV-28-PN', 49.0), ('DS-RV-28-GL', 79.0),
    ('DS-OS-24-PN', 45.0), ('DS-OS-24-GL', 71.0), ('DS-OS-28-PN', 52.0), ('DS-OS-28-GL', 83.0),
    ('DS-GA-24-PN', 47.0), ('DS-GA-24-GL', 74.0), ('DS-GA-28-PN', 55.0), ('DS-GA-28-GL', 86.0),
    ('DS-VA-24-PN', 44.0), ('DS-VA-24-GL', 70.0), ('DS-VA-28-PN', 51.0), ('DS-VA-28-GL', 81.0),
    ('CR-1', 21.0), ('CR-2', 34.0), ('CR-3', 46.0), ('FR-1', 14.0), ('FR-2', 22.0), ('FR-3', 30.0);

-- Stand-ins chosen for the demo: the master edge-band boards that the
-- Dalent boards' banding is charged by, one code for a banded long side and
-- one for a banded short side, whatever the panel's size.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('Master_Edge_Band_Board_Long_Side', 0), ('Master_Edge_Band_Board_Short_Side', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('Master_Edge_Band_Board_Long_Side', 'MEB-L'), ('Master_Edge_Band_Board_Short_Side', 'MEB-S');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('MEB-L', 16.0), ('MEB-S', 9.0);

-- ---- Sliding-door extras the order document prices by rule ----
-- Stand-ins chosen for the demo: one code per extra, whatever the door,
-- segment or rail: end caps of the ceiling rail (a back-wall attached
-- system has its own), end caps of the floor rail, the glass finishes
-- (sanded, grooved, baroque), the profile-colour add-on, the second
-- filling of a double door, the tube blocks of tube covers and the guider.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_DOOR_END_CAP', 0), ('MC_DOOR_END_CAP_BACK_ATTACH', 0), ('MC_DOOR_FLOORRAIL_END_CAP', 0),
    ('MC_SEGMENT_SANDED', 0), ('MC_SEGMENT_HORIZONTAL_LINE', 0), ('MC_SEGMENT_BAROK', 0),
    ('MC_SEGMENT_ADDITIONAL_PRICE', 0), ('MC_SEGMENT_SECOND_FILLING', 0), ('MC_COVER_SHORT_TUBE', 0),
    ('MC_COVER_LONG_TUBE', 0), ('MC_GUIDER_PROFILE_GUIDER', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_DOOR_END_CAP', 'EC-STD'), ('MC_DOOR_END_CAP_BACK_ATTACH', 'EC-BWA'), ('MC_DOOR_FLOORRAIL_END_CAP', 'EC-FR'),
    ('MC_SEGMENT_SANDED', 'SEG-SAND'), ('MC_SEGMENT_HORIZONTAL_LINE', 'SEG-GROOVE'), ('MC_SEGMENT_BAROK', 'SEG-BAROK'),
    ('MC_SEGMENT_ADDITIONAL_PRICE', 'SEG-PCOL'), ('MC_SEGMENT_SECOND_FILLING', 'SEG-2ND'),
    ('MC_COVER_SHORT_TUBE', 'CV-TUBE-S'), ('MC_COVER_LONG_TUBE', 'CV-TUBE-L'), ('MC_GUIDER_PROFILE_GUIDER', 'GD-STD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_DOOR_END_CAP', 'qrv_fake_end_cap'),
    ('MC_DOOR_END_CAP_BACK_ATTACH', 'qrv_fake_end_cap_back_attach'),
    ('MC_DOOR_FLOORRAIL_END_CAP', 'qrv_fake_floorrail_end_cap'),
    ('MC_SEGMENT_SANDED', 'qrv_fake_segment_sanded'),
    ('MC_SEGMENT_HORIZONTAL_LINE', 'qrv_fake_segment_horizontal_line'),
    ('MC_SEGMENT_BAROK', 'qrv_fake_segment_barok'),
    ('MC_SEGMENT_ADDITIONAL_PRICE', 'qrv_fake_segment_additional_price'),
    ('MC_SEGMENT_SECOND_FILLING', 'qrv_fake_segment_second_filling'),
    ('MC_COVER_SHORT_TUBE', 'qrv_fake_cover_short_tube'),
    ('MC_COVER_LONG_TUBE', 'qrv_fake_cover_long_tube'),
    ('MC_GUIDER_PROFILE_GUIDER', 'qrv_fake_guider_profile_guider');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('EC-STD', 4.50), ('EC-BWA', 6.00), ('EC-FR', 3.50), ('SEG-SAND', 38.00), ('SEG-GROOVE', 44.00),
    ('SEG-BAROK', 52.00), ('SEG-PCOL', 27.00), ('SEG-2ND', 31.00), ('CV-TUBE-S', 16.00), ('CV-TUBE-L', 21.00),
    ('GD-STD', 7.50);

-- Stand-ins chosen for the demo: one code for the supplementary panel
-- behind a segment, and one for the Tarvel dividers of a single-sided and
-- one of a double-sided door, whatever the size.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_SUPPLEMENTARY_PANEL', 0), ('MC_DIV_PROFILE_TARVEL_S', 0), ('MC_DIV_PROFILE_TARVEL_D', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_SUPPLEMENTARY_PANEL', 'SEG-SUPP'), ('MC_DIV_PROFILE_TARVEL_S', 'DIV-TRV-S'),
    ('MC_DIV_PROFILE_TARVEL_D', 'DIV-TRV-D');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_SUPPLEMENTARY_PANEL', 'qrv_fake_supplementary_panel'),
    ('MC_DIV_PROFILE_TARVEL_S', 'qrv_fake_div_profile_tarvel_s'),
    ('MC_DIV_PROFILE_TARVEL_D', 'qrv_fake_div_profile_tarvel_d');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('SEG-SUPP', 46.00), ('DIV-TRV-S', 12.00), ('DIV-TRV-D', 19.00);

-- Stand-in chosen for the demo: one code for the guider profile under a
-- sloped door, whatever its length.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_GUIDER_PROFILE', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_GUIDER_PROFILE', 'GP-STD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_GUIDER_PROFILE', 'qrv_guider_profile');
-- Stand-in price.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('GP-STD', 14.50);

-- Stand-in chosen for the demo: one code for the blende under a top-hung
-- system's ceiling rail, whatever its length.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_HANGING_RAIL_BLENDE', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_HANGING_RAIL_BLENDE', 'HRB-STD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_HANGING_RAIL_BLENDE', 'qrv_hanging_rail_blende');
-- Stand-in price.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('HRB-STD', 29.00);
-- ---- The rounded corner element ----
-- Stand-in codes and prices chosen for the demo: the element by its variant
-- ("0" without sides, "1" with sides, "2" with sides and blendes), its
-- rounded corner shelf with or without a shelf light, and its blende.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_QE_WIDTH_BIG', 0), ('N_QE_SHELF_LIGHT', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_QE_WIDTH_BIG', 'PT_WIDTH_TYPE', '5000', 2, 0),
    ('N_QE_SHELF_LIGHT', 'PT_NUM_SHELF_LIGHTS', '0', 1, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_QUARTER_ELEMENT', 2), ('A_QE', 0), ('SEL_QE_W', 1), ('A_QE_50', 0), ('A_QE_30', 0),
    ('MC_QUARTER_ROUNDED_SHELF', 2), ('A_QRS', 0), ('SEL_QRS_L', 1), ('A_QRS_L', 0), ('A_QRS_P', 0),
    ('MC_QUARTER_ELEMENT_BLENDE', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_QE', 'QE-'), ('A_QE_50', '50'), ('A_QE_30', '30'),
    ('A_QRS', 'QRS-'), ('A_QRS_L', 'L'), ('A_QRS_P', 'P'),
    ('MC_QUARTER_ELEMENT_BLENDE', 'QEB-STD');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_QE_50', 'A_QE_50', 'N_QE_WIDTH_BIG'), ('C_QRS_L', 'A_QRS_L', 'N_QE_SHELF_LIGHT');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_QE_W', 'C_QE_50', 1), ('SEL_QRS_L', 'C_QRS_L', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_QE_W', 'A_QE_30'), ('SEL_QRS_L', 'A_QRS_P');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_QUARTER_ELEMENT', 'A_QE', 1), ('MC_QUARTER_ELEMENT', 'SEL_QE_W', 2),
    ('MC_QUARTER_ROUNDED_SHELF', 'A_QRS', 1), ('MC_QUARTER_ROUNDED_SHELF', 'SEL_QRS_L', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_QUARTER_ELEMENT', 'qrv_quarter_element'),
    ('MC_QUARTER_ROUNDED_SHELF', 'qrv_quarter_rounded_shelf'),
    ('MC_QUARTER_ELEMENT_BLENDE', 'qrv_quarter_element_blende');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('QE-30', 129.0), ('QE-50', 159.0), ('QRS-P', 36.0), ('QRS-L', 52.0), ('QEB-STD', 24.0);
-- ---- The Vardun 22 mm frame's own products ----
-- Stand-ins chosen for the demo: the Rundvik interior run (its assembly; the
-- modules, sides and shelves carry their own codes), the side light set and
-- the LED strip under a shelf, one code each.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_RUNDVIK_INTERIOR', 0), ('MC_SIDE_LIGHT_SET', 0), ('MC_SHELF_LED_STRIP', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_RUNDVIK_INTERIOR', 'VI22-RUN'), ('MC_SIDE_LIGHT_SET', 'SLS-STD'), ('MC_SHELF_LED_STRIP', 'LED-STD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_RUNDVIK_INTERIOR', 'qrv_rundvik_interior'),
    ('MC_SIDE_LIGHT_SET', 'qrv_side_light_set'),
    ('MC_SHELF_LED_STRIP', 'qrv_shelf_led_strip');
-- Stand-in prices; and the fitting panels of the 38 mm board, which the
-- frame's thickness menu offers too, at every depth class the board allows.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('VI22-RUN', 25.0), ('SLS-STD', 89.0), ('LED-STD', 39.0),
    ('FP38-050', 55.0), ('FP38-070', 69.0);
-- ---- The Vardun 38 mm frame's own products ----
-- Stand-in chosen for the demo: the Rundvik 38 interior run (its assembly; the
-- modules, sides and shelves carry their own codes), one code for the run of
-- every board variant (the 38 mm sides with 22 mm shelves are a Rundvik run).
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_RUNDVIK38_INTERIOR', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_RUNDVIK38_INTERIOR', 'VI38-RUN');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_RUNDVIK38_INTERIOR', 'qrv_rundvik38_interior');
-- Stand-in price.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('VI38-RUN', 29.0);
-- ---- The Brekko interior line ----
-- Stand-ins chosen for the demo: the Brekko run (its assembly), its module
-- side, the vertical and vertical double blende, and the horizontal blende
-- with one selector on its position ("B" bottom, "T" top).
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_BR_HB_BOTTOM', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_BR_HB_BOTTOM', 'PT_BREKKO_HORIZONTAL_BLENDE_TYPE', 'BREKKO_HORIZONTAL_BLENDE_BOTTOM', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_BREKKO_INTERIOR', 0), ('MC_BREKKO_MODULE_SIDE', 0), ('MC_BREKKO_VERTICAL_BLENDE', 0),
    ('MC_BREKKO_VERTICAL_DOUBLE_BLENDE', 0), ('MC_BREKKO_HORIZONTAL_BLENDE', 2), ('A_BR_HB', 0),
    ('SEL_BR_HB', 1), ('A_BR_HB_B', 0), ('A_BR_HB_T', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_BREKKO_INTERIOR', 'BR-RUN'), ('MC_BREKKO_MODULE_SIDE', 'BR-SIDE'), ('MC_BREKKO_VERTICAL_BLENDE', 'BR-VB'),
    ('MC_BREKKO_VERTICAL_DOUBLE_BLENDE', 'BR-VDB'), ('A_BR_HB', 'BR-HB-'), ('A_BR_HB_B', 'B'), ('A_BR_HB_T', 'T');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_BREKKO_HORIZONTAL_BLENDE', 'A_BR_HB', 1), ('MC_BREKKO_HORIZONTAL_BLENDE', 'SEL_BR_HB', 2);
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_BR_HB_B', 'A_BR_HB_B', 'N_BR_HB_BOTTOM');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_BR_HB', 'C_BR_HB_B', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_BR_HB', 'A_BR_HB_T');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_BREKKO_INTERIOR', 'qrv_brekko_interior'),
    ('MC_BREKKO_MODULE_SIDE', 'qrv_brekko_module_side'),
    ('MC_BREKKO_VERTICAL_BLENDE', 'qrv_brekko_vertical_blende'),
    ('MC_BREKKO_VERTICAL_DOUBLE_BLENDE', 'qrv_brekko_vertical_double_blende'),
    ('MC_BREKKO_HORIZONTAL_BLENDE', 'qrv_brekko_horizontal_blende');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('BR-RUN', 25.0), ('BR-SIDE', 42.0), ('BR-VB', 38.0), ('BR-VDB', 64.0), ('BR-HB-B', 21.0), ('BR-HB-T', 23.0);
-- Stand-in: the blendes' LED set (its two strips and transformer in one article).
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_BREKKO_BLENDE_LED_SET', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_BREKKO_BLENDE_LED_SET', 'BR-LED');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_BREKKO_BLENDE_LED_SET', 'qrv_brekko_blende_led_set');
-- Stand-in price.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('BR-LED', 89.0);
-- ---- The Torva wall-panel system ----
-- Stand-ins chosen for the demo: the run (its assembly), the side profile,
-- the mounting bracket, the closing profile and the wall panel with one
-- selector on its kind ("S" the start element of a chain, "A" an add-on
-- element) and the Torva shelf.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_TV_START_PANEL', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_TV_START_PANEL', 'PT_TORVA_ELEMENT_TYPE', 'START_ELEMENT', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_TORVA_INTERIOR', 0), ('MC_TORVA_SIDE_PROFILE', 0), ('MC_TORVA_MOUNTING_BRACKET', 0),
    ('MC_TORVA_CLOSING_PROFILE', 0), ('MC_TORVA_PANEL', 2), ('A_TV_PANEL', 0), ('SEL_TV_PANEL', 1),
    ('A_TV_PANEL_S', 0), ('A_TV_PANEL_A', 0), ('MC_TORVA_SHELF', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_TORVA_INTERIOR', 'TV-RUN'), ('MC_TORVA_SIDE_PROFILE', 'TV-PROF'), ('MC_TORVA_MOUNTING_BRACKET', 'TV-BRK'),
    ('MC_TORVA_CLOSING_PROFILE', 'TV-CLP'), ('A_TV_PANEL', 'TV-PNL-'), ('A_TV_PANEL_S', 'S'), ('A_TV_PANEL_A', 'A'),
    ('MC_TORVA_SHELF', 'TV-SH');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_TORVA_PANEL', 'A_TV_PANEL', 1), ('MC_TORVA_PANEL', 'SEL_TV_PANEL', 2);
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_TV_PANEL_S', 'A_TV_PANEL_S', 'N_TV_START_PANEL');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_TV_PANEL', 'C_TV_PANEL_S', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_TV_PANEL', 'A_TV_PANEL_A');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_TORVA_INTERIOR', 'qrv_torva_interior'),
    ('MC_TORVA_SIDE_PROFILE', 'qrv_torva_side_profile'),
    ('MC_TORVA_MOUNTING_BRACKET', 'qrv_torva_mounting_bracket'),
    ('MC_TORVA_CLOSING_PROFILE', 'qrv_torva_closing_profile'),
    ('MC_TORVA_PANEL', 'qrv_torva_panel'),
    ('MC_TORVA_SHELF', 'qrv_torva_shelf');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('TV-RUN', 24.0), ('TV-PROF', 36.0), ('TV-BRK', 10.0), ('TV-CLP', 18.0), ('TV-PNL-S', 129.0), ('TV-PNL-A', 109.0),
    ('TV-SH', 26.0);
-- The Torva corner: the corner module (its assembly), the one-piece corner
-- shelf and the lacquered rod, one code each. A corner rod has no code of its
-- own: it is priced as two Torva rods, one per leg. Stand-ins chosen for the demo.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_TORVA_CORNER_MODULE', 0), ('MC_TORVA_CORNER_SHELF', 0), ('MC_TORVA_ROD', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_TORVA_CORNER_MODULE', 'TV-CRN'), ('MC_TORVA_CORNER_SHELF', 'TV-CSH'), ('MC_TORVA_ROD', 'TV-ROD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_TORVA_CORNER_MODULE', 'qrv_torva_corner_module'),
    ('MC_TORVA_CORNER_SHELF', 'qrv_torva_corner_shelf'),
    ('MC_TORVA_ROD', 'qrv_torva_rod');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('TV-CRN', 48.0), ('TV-CSH', 58.0), ('TV-ROD', 14.0);
-- The Torva section box (one code for its three kinds) and pants drawer rack.
-- Stand-ins chosen for the demo.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_TORVA_SECTION_BOX', 0), ('MC_TORVA_PANTS_RACK', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_TORVA_SECTION_BOX', 'TV-SB'), ('MC_TORVA_PANTS_RACK', 'TV-PR');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_TORVA_SECTION_BOX', 'qrv_torva_section_box'),
    ('MC_TORVA_SECTION_BOX', 'qrv_torva_section_box_horizontal_2high'),
    ('MC_TORVA_SECTION_BOX', 'qrv_torva_section_box_vertical'),
    ('MC_TORVA_PANTS_RACK', 'qrv_torva_pants_drawer_rack');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('TV-SB', 42.0), ('TV-PR', 79.0);
-- The Torva plateau (its extra feet are the collection constant
-- ART_TORVA_PLATEAU_EXTRA_FEET) and the Torva corner plateau, one code each.
-- Stand-ins chosen for the demo.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_TORVA_PLATEAU', 0), ('MC_TORVA_CORNER_PLATEAU', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_TORVA_PLATEAU', 'TV-PLT'), ('MC_TORVA_CORNER_PLATEAU', 'TV-CPL');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_TORVA_PLATEAU', 'qrv_torva_plateau'),
    ('MC_TORVA_CORNER_PLATEAU', 'qrv_torva_corner_plateau');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('TV-PLT', 96.0), ('TV-CPL', 118.0);
-- ---- The Vardun 19 mm frames' own products ----
-- Stand-ins chosen for the demo: the Pravik 19 mm run (the new frame's) and
-- the old Vardun 19 mm run (their assemblies; the modules, sides and shelves
-- carry their own codes), and the generic separation that the old frame and
-- the Vardun 22 mm frame place, one code each.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_PRAVIK19_INTERIOR', 0), ('MC_VARDUN19_INTERIOR', 0), ('MC_SEPARATION', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_PRAVIK19_INTERIOR', 'VP19-RUN'), ('MC_VARDUN19_INTERIOR', 'VI19-RUN'), ('MC_SEPARATION', 'SEP-STD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_PRAVIK19_INTERIOR', 'qrv_interior_new_19mm'),
    ('MC_VARDUN19_INTERIOR', 'qrv_interior_19mm'),
    ('MC_SEPARATION', 'qrv_separation');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('VP19-RUN', 27.0), ('VI19-RUN', 23.0), ('SEP-STD', 19.0);
-- ---- Turning-door extras and the side-light profile ----
-- Stand-ins chosen for the demo: one code each for the supplementary panel
-- behind a turning door's back colour, the wide-door surcharge, the grooves
-- of a striped front, and the side-light profile of a lit run (the lighting
-- section lists it once per pack of side light sets).
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_TURNDOOR_SUPPLEMENTARY_PANEL', 0), ('MC_TURNDOOR_WIDTH_SURCHARGE', 0), ('MC_TURNDOOR_GROOVES', 0),
    ('MC_SIDE_LIGHT_PROFILE', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_TURNDOOR_SUPPLEMENTARY_PANEL', 'TD-SUPP'), ('MC_TURNDOOR_WIDTH_SURCHARGE', 'TD-WIDE'),
    ('MC_TURNDOOR_GROOVES', 'TD-GROOVE'), ('MC_SIDE_LIGHT_PROFILE', 'SLP-STD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_TURNDOOR_SUPPLEMENTARY_PANEL', 'qrv_fake_turndoor_supplementary_panel'),
    ('MC_TURNDOOR_WIDTH_SURCHARGE', 'qrv_fake_turndoor_width_surcharge'),
    ('MC_TURNDOOR_GROOVES', 'qrv_fake_turning_door_grooves'),
    ('MC_SIDE_LIGHT_PROFILE', 'qrv_side_light_profile');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('TD-SUPP', 46.0), ('TD-WIDE', 35.0), ('TD-GROOVE', 22.0), ('SLP-STD', 64.0);

-- ---- Wall panels ----
-- Stand-in codes chosen for the demo: "WP-" then "S" for a standard wall
-- panel that shows a side panel ("PT_WALL_PANEL_TYPE" "PANEL_SIDES"), "P"
-- for one without ("PANEL_STANDARD"), then "H" or "V" for the grain
-- ("PT_WALL_PATTERN_ROTATED").
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_WALL_PANEL_SIDES', 0), ('N_WALL_PANEL_STANDARD', 0), ('N_WALL_PATTERN_ROTATED', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_WALL_PANEL_SIDES', 'PT_WALL_PANEL_TYPE', 'PANEL_SIDES', 0, 0),
    ('N_WALL_PANEL_STANDARD', 'PT_WALL_PANEL_TYPE', 'PANEL_STANDARD', 0, 0),
    ('N_WALL_PATTERN_ROTATED', 'PT_WALL_PATTERN_ROTATED', 'TRUE', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_WALL_PANEL_STD', 2), ('A_WP', 0), ('SEL_WALL_PANEL_TYPE', 1), ('A_WP_SIDES', 0), ('A_WP_STANDARD', 0),
    ('SEL_WALL_GRAIN', 1), ('A_WP_HORIZONTAL', 0), ('A_WP_VERTICAL', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_WP', 'WP-'), ('A_WP_SIDES', 'S'), ('A_WP_STANDARD', 'P'), ('A_WP_HORIZONTAL', 'H'), ('A_WP_VERTICAL', 'V');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_WP_SIDES', 'A_WP_SIDES', 'N_WALL_PANEL_SIDES'), ('C_WP_STANDARD', 'A_WP_STANDARD', 'N_WALL_PANEL_STANDARD'),
    ('C_WP_HORIZONTAL', 'A_WP_HORIZONTAL', 'N_WALL_PATTERN_ROTATED');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_WALL_PANEL_TYPE', 'C_WP_SIDES', 1), ('SEL_WALL_PANEL_TYPE', 'C_WP_STANDARD', 2),
    ('SEL_WALL_GRAIN', 'C_WP_HORIZONTAL', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_WALL_PANEL_TYPE', 'A_WP_STANDARD'), ('SEL_WALL_GRAIN', 'A_WP_VERTICAL');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_WALL_PANEL_STD', 'A_WP', 1), ('MC_WALL_PANEL_STD', 'SEL_WALL_PANEL_TYPE', 2),
    ('MC_WALL_PANEL_STD', 'SEL_WALL_GRAIN', 3);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_WALL_PANEL_STD', 'qrv_wall_panel_std');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('WP-SV', 189.0), ('WP-SH', 199.0), ('WP-PV', 129.0), ('WP-PH', 139.0);

-- ---- Add-on wall panels ----
-- Stand-in codes chosen for the demo: "WA-" then the grain, "H" or "V".
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_WALL_ADDON_PANEL', 2), ('A_WA', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_WA', 'WA-');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_WALL_ADDON_PANEL', 'A_WA', 1), ('MC_WALL_ADDON_PANEL', 'SEL_WALL_GRAIN', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_WALL_ADDON_PANEL', 'qrv_wall_addon_panel');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('WA-V', 69.0), ('WA-H', 75.0);

-- ---- Wall shelves ----
-- Stand-in codes chosen for the demo: "WS-" then the shape
-- ("PT_WALL_SHELF_SHAPE"): "U" with both sides, "L" with one, "I" straight.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_WALL_SHELF_U', 0), ('N_WALL_SHELF_L', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_WALL_SHELF_U', 'PT_WALL_SHELF_SHAPE', 'SHELF_SHAPE_U', 0, 0),
    ('N_WALL_SHELF_L', 'PT_WALL_SHELF_SHAPE', 'SHELF_SHAPE_L', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_WALL_SHELF', 2), ('A_WS', 0), ('SEL_WALL_SHELF_SHAPE', 1), ('A_WS_U', 0), ('A_WS_L', 0), ('A_WS_I', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_WS', 'WS-'), ('A_WS_U', 'U'), ('A_WS_L', 'L'), ('A_WS_I', 'I');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_WS_U', 'A_WS_U', 'N_WALL_SHELF_U'), ('C_WS_L', 'A_WS_L', 'N_WALL_SHELF_L');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_WALL_SHELF_SHAPE', 'C_WS_U', 1), ('SEL_WALL_SHELF_SHAPE', 'C_WS_L', 2);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_WALL_SHELF_SHAPE', 'A_WS_I');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_WALL_SHELF', 'A_WS', 1), ('MC_WALL_SHELF', 'SEL_WALL_SHELF_SHAPE', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_WALL_SHELF', 'qrv_wall_shelf');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('WS-I', 59.0), ('WS-L', 79.0), ('WS-U', 99.0);

-- ---- Wall spots, audio sets and plateaus ----
-- Stand-in codes chosen for the demo: the spot "WSP-STD", the plateau
-- "WPL-STD"; an audio set "WAS-" then "D" for the docking-station variant
-- ("PT_WALL_AUDIOSET_VARIANT" "ASV_DOCKING_STATION") or "B" for Bluetooth.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_WALL_AUDIOSET_DOCKING', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_WALL_AUDIOSET_DOCKING', 'PT_WALL_AUDIOSET_VARIANT', 'ASV_DOCKING_STATION', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_WALL_SPOT', 0), ('MC_WALL_PLATEAU', 0), ('MC_WALL_AUDIOSET', 2), ('A_WAS', 0), ('SEL_WALL_AUDIOSET', 1),
    ('A_WAS_D', 0), ('A_WAS_B', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_WALL_SPOT', 'WSP-STD'), ('MC_WALL_PLATEAU', 'WPL-STD'), ('A_WAS', 'WAS-'), ('A_WAS_D', 'D'), ('A_WAS_B', 'B');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_WAS_D', 'A_WAS_D', 'N_WALL_AUDIOSET_DOCKING');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_WALL_AUDIOSET', 'C_WAS_D', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_WALL_AUDIOSET', 'A_WAS_B');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_WALL_AUDIOSET', 'A_WAS', 1), ('MC_WALL_AUDIOSET', 'SEL_WALL_AUDIOSET', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_WALL_SPOT', 'qrv_wall_spot'),
    ('MC_WALL_PLATEAU', 'qrv_wall_plateau'),
    ('MC_WALL_AUDIOSET', 'qrv_wall_audioset');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('WSP-STD', 39.0), ('WPL-STD', 149.0), ('WAS-D', 249.0), ('WAS-B', 229.0);

-- ---- Floating wall drawers ----
-- Stand-in code chosen for the demo: "WD-STD".
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_WALL_DRAWER', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_WALL_DRAWER', 'WD-STD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_WALL_DRAWER', 'qrv_wall_drawer');
-- Stand-in price.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('WD-STD', 189.0);

-- ---- The Sennet bookshelf ----
-- Stand-in codes and prices chosen for the demo: the bookshelf by the
-- compartment ("SEN-INT", the order quantity is its compartments), the back
-- panel by its glass faces ("SEN-BP-0", "SEN-BP-1", "SEN-BP-2"), the glass
-- panel, the glass top panel and the door one code each. Its boards are
-- listed without a price.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_SBP_1', 0), ('N_SBP_2', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_SBP_1', 'PT_SENNET_NUM_GLASS_SIDES', '1', 0, 0),
    ('N_SBP_2', 'PT_SENNET_NUM_GLASS_SIDES', '2', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_SENNET_INTERIOR', 0), ('MC_SENNET_BACKPANEL', 2), ('A_SBP', 0), ('SEL_SBP', 1), ('A_SBP_0', 0),
    ('A_SBP_1', 0), ('A_SBP_2', 0), ('MC_SENNET_GLASS_PANEL', 0), ('MC_SENNET_GLASS_TOP_PANEL', 0),
    ('MC_SENNET_DOOR', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_SENNET_INTERIOR', 'SEN-INT'), ('A_SBP', 'SEN-BP-'), ('A_SBP_0', '0'), ('A_SBP_1', '1'), ('A_SBP_2', '2'),
    ('MC_SENNET_GLASS_PANEL', 'SEN-GP'), ('MC_SENNET_GLASS_TOP_PANEL', 'SEN-GTP'), ('MC_SENNET_DOOR', 'SEN-DR');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_SBP_1', 'A_SBP_1', 'N_SBP_1'), ('C_SBP_2', 'A_SBP_2', 'N_SBP_2');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_SBP', 'C_SBP_1', 1), ('SEL_SBP', 'C_SBP_2', 2);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_SBP', 'A_SBP_0');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_SENNET_BACKPANEL', 'A_SBP', 1), ('MC_SENNET_BACKPANEL', 'SEL_SBP', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_SENNET_INTERIOR', 'qrv_interior_sennet'),
    ('MC_SENNET_BACKPANEL', 'qrv_backpanel_sennet'),
    ('MC_SENNET_GLASS_PANEL', 'qrv_glass_panel_sennet'),
    ('MC_SENNET_GLASS_TOP_PANEL', 'qrv_glass_top_panel_sennet'),
    ('MC_SENNET_DOOR', 'qrv_glass_door_sennet');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('SEN-INT', 64.0), ('SEN-BP-0', 28.0), ('SEN-BP-1', 61.0), ('SEN-BP-2', 94.0), ('SEN-GP', 33.0),
    ('SEN-GTP', 41.0), ('SEN-DR', 118.0);

-- ---- The dividers, decor profiles and dust brush the door frames offer ----
-- Stand-in codes and prices chosen for the demo: one code per kind, whatever
-- its length.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_DIV_PROFILE_STD', 0), ('MC_DIV_PROFILE_STD_14MM', 0), ('MC_DIV_PROFILE_LUMO_VERTICAL', 0),
    ('MC_DIV_PROFILE_ADAPTIVE', 0), ('MC_DIV_PROFILE_DORNIK', 0), ('MC_CARAVO_DIV_H', 0), ('MC_CARAVO_DIV_V', 0),
    ('MC_CARAVO_DIV_V_GRIP', 0), ('MC_DECOR_PROFILE', 0), ('MC_DECOR_PROFILE_14MM', 0),
    ('MC_DECOR_PROFILE_LUMO_VERT_SEGMENTED', 0), ('MC_STD_DUST_BRUSH', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_DIV_PROFILE_STD', 'DV-STD'), ('MC_DIV_PROFILE_STD_14MM', 'DV-14'), ('MC_DIV_PROFILE_LUMO_VERTICAL', 'DV-LUMO-V'),
    ('MC_DIV_PROFILE_ADAPTIVE', 'DV-ADAPT'), ('MC_DIV_PROFILE_DORNIK', 'DV-DORNIK'), ('MC_CARAVO_DIV_H', 'DV-CV-H'),
    ('MC_CARAVO_DIV_V', 'DV-CV-V'), ('MC_CARAVO_DIV_V_GRIP', 'DV-CV-VG'), ('MC_DECOR_PROFILE', 'DP-STD'),
    ('MC_DECOR_PROFILE_14MM', 'DP-14'), ('MC_DECOR_PROFILE_LUMO_VERT_SEGMENTED', 'DP-LUMO-VS'),
    ('MC_STD_DUST_BRUSH', 'DB-DUST');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_DIV_PROFILE_STD', 'qrv_div_profile_std'),
    ('MC_DIV_PROFILE_STD_14MM', 'qrv_div_profile_std_14mm'),
    ('MC_DIV_PROFILE_LUMO_VERTICAL', 'qrv_div_profile_lumo_vertical'),
    ('MC_DIV_PROFILE_ADAPTIVE', 'qrv_div_profile_adaptive'),
    ('MC_DIV_PROFILE_DORNIK', 'qrv_div_profile_dornik'),
    ('MC_CARAVO_DIV_H', 'qrv_caravo_straight_h_div_profile_main'),
    ('MC_CARAVO_DIV_V', 'qrv_caravo_straight_v_div_profile_main'),
    ('MC_CARAVO_DIV_V_GRIP', 'qrv_caravo_straight_v_div_profile_grip_main'),
    ('MC_DECOR_PROFILE', 'qrv_decor_profile'),
    ('MC_DECOR_PROFILE_14MM', 'qrv_decor_profile_14mm'),
    ('MC_DECOR_PROFILE_LUMO_VERT_SEGMENTED', 'qrv_decor_profile_lumo_vert_segmented'),
    ('MC_STD_DUST_BRUSH', 'qrv_std_dust_brush');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DV-STD', 9.0), ('DV-14', 10.0), ('DV-LUMO-V', 11.0), ('DV-ADAPT', 10.0), ('DV-DORNIK', 11.0),
    ('DV-CV-H', 14.0), ('DV-CV-V', 14.0), ('DV-CV-VG', 18.0), ('DP-STD', 6.0), ('DP-14', 7.0),
    ('DP-LUMO-VS', 8.0), ('DB-DUST', 7.0);
-- ---- The Dalent and Pellam commodes ----
-- Stand-ins chosen for the demo: one code per commode line for the commode
-- ordered whole (its corpus), for its top plate (listed without a price of
-- its own) and for its glass plate; the Pellam commode's top-plate charge by
-- the thickness of its top: up to 22 mm "PC-TOPX-22", thicker "PC-TOPX-38".
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_PC_TOP_UPTO_22', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_PC_TOP_UPTO_22', 'PT_TOP_THICKNESS', '220', 5, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_PELLAM_COMMODE_INTERIOR', 0), ('MC_DALENT_COMMODE_INTERIOR', 0), ('MC_PELLAM_COMMODE_TOP_PLATE', 0),
    ('MC_DALENT_COMMODE_TOP_PLATE', 0), ('MC_PELLAM_COMMODE_GLASS_PLATE', 0), ('MC_DALENT_COMMODE_GLASS_PLATE', 0),
    ('MC_PELLAM_COMMODE_TOP_CHARGE', 1), ('A_PC_TOPX_22', 0), ('A_PC_TOPX_38', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_PELLAM_COMMODE_INTERIOR', 'PC-CORPUS'), ('MC_DALENT_COMMODE_INTERIOR', 'DC-CORPUS'),
    ('MC_PELLAM_COMMODE_TOP_PLATE', 'PC-TOP'), ('MC_DALENT_COMMODE_TOP_PLATE', 'DC-TOP'),
    ('MC_PELLAM_COMMODE_GLASS_PLATE', 'PC-GLASS'), ('MC_DALENT_COMMODE_GLASS_PLATE', 'DC-GLASS'),
    ('A_PC_TOPX_22', 'PC-TOPX-22'), ('A_PC_TOPX_38', 'PC-TOPX-38');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_PC_TOPX_22', 'A_PC_TOPX_22', 'N_PC_TOP_UPTO_22');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('MC_PELLAM_COMMODE_TOP_CHARGE', 'C_PC_TOPX_22', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('MC_PELLAM_COMMODE_TOP_CHARGE', 'A_PC_TOPX_38');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_PELLAM_COMMODE_INTERIOR', 'qrv_pellam_commode_interior'),
    ('MC_DALENT_COMMODE_INTERIOR', 'qrv_dalent_commode_interior'),
    ('MC_PELLAM_COMMODE_TOP_PLATE', 'qrv_pellam_commode_top_plate'),
    ('MC_DALENT_COMMODE_TOP_PLATE', 'qrv_dalent_commode_top_plate'),
    ('MC_PELLAM_COMMODE_GLASS_PLATE', 'qrv_pellam_commode_glass_plate'),
    ('MC_DALENT_COMMODE_GLASS_PLATE', 'qrv_dalent_commode_glass_plate'),
    ('MC_PELLAM_COMMODE_TOP_CHARGE', 'qrv_fake_pellam_commode_top_charge');
-- Stand-in prices (the top plates are part of their commode's price).
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('PC-CORPUS', 189.0), ('DC-CORPUS', 215.0), ('PC-TOP', 0.0), ('DC-TOP', 0.0), ('PC-GLASS', 56.0),
    ('DC-GLASS', 58.0), ('PC-TOPX-22', 24.0), ('PC-TOPX-38', 39.0);

-- ---- The Pellam commode's parts ----
-- Stand-ins chosen for the demo: one code each for the commode's drawer, its
-- turning door, its plinth base, its open glass plate and the headboard
-- panel beside a bed. Stand-in codes and prices.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_PELLAM_COMMODE_DRAWER', 0), ('MC_PELLAM_COMMODE_TURNING_DOOR', 0), ('MC_PELLAM_COMMODE_BASE', 0),
    ('MC_PELLAM_COMMODE_GLASS_TOP_PANEL', 0), ('MC_PELLAM_COMMODE_HEADBOARD_PANEL', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_PELLAM_COMMODE_DRAWER', 'PC-DRAWER'), ('MC_PELLAM_COMMODE_TURNING_DOOR', 'PC-DOOR'),
    ('MC_PELLAM_COMMODE_BASE', 'PC-BASE'), ('MC_PELLAM_COMMODE_GLASS_TOP_PANEL', 'PC-GLASS-OP'),
    ('MC_PELLAM_COMMODE_HEADBOARD_PANEL', 'PC-HEADBRD');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_PELLAM_COMMODE_DRAWER', 'qrv_pellam_commode_drawer'),
    ('MC_PELLAM_COMMODE_TURNING_DOOR', 'qrv_pellam_commode_turning_door'),
    ('MC_PELLAM_COMMODE_BASE', 'qrv_pellam_commode_base'),
    ('MC_PELLAM_COMMODE_GLASS_TOP_PANEL', 'qrv_pellam_commode_glass_top_panel'),
    ('MC_PELLAM_COMMODE_HEADBOARD_PANEL', 'qrv_pellam_commode_headboard_panel');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('PC-DRAWER', 74.0), ('PC-DOOR', 68.0), ('PC-BASE', 31.0), ('PC-GLASS-OP', 47.0), ('PC-HEADBRD', 129.0);

-- ---- The Pellam bedside unit ----
-- Stand-ins chosen for the demo: the unit ordered whole by its carcass
-- ("PB-UNIT"), its drawers by front height (an H1.5 drawer, 2840 high,
-- "PB-DRW-15", every other "PB-DRW-1"), its plinth board and its glass
-- top panel; its connector sides and module are part of the unit's price.
-- "qrv_fake_pellam_drw" ranks a unit's drawers by the same codes (the unit's
-- article colour is its dearest drawer's). Stand-in codes and prices.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_PB_DRAWER_15', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_PB_DRAWER_15', 'PT_HEIGHT_TYPE', '2840', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_PELLAM_INTERIOR', 0), ('MC_PELLAM_DRAWER', 1), ('MC_PELLAM_DRAWER_RANK', 1), ('MC_BASE_PELLAM', 0),
    ('MC_PELLAM_GLASS_TOP_PANEL', 0), ('A_PB_DRAWER_1', 0), ('A_PB_DRAWER_15', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_PELLAM_INTERIOR', 'PB-UNIT'), ('MC_BASE_PELLAM', 'PB-BASE'), ('MC_PELLAM_GLASS_TOP_PANEL', 'PB-GLASS'),
    ('A_PB_DRAWER_1', 'PB-DRW-1'), ('A_PB_DRAWER_15', 'PB-DRW-15');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_PB_DRAWER_15', 'A_PB_DRAWER_15', 'N_PB_DRAWER_15');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('MC_PELLAM_DRAWER', 'C_PB_DRAWER_15', 1), ('MC_PELLAM_DRAWER_RANK', 'C_PB_DRAWER_15', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('MC_PELLAM_DRAWER', 'A_PB_DRAWER_1'), ('MC_PELLAM_DRAWER_RANK', 'A_PB_DRAWER_1');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_PELLAM_INTERIOR', 'qrv_pellam_interior'),
    ('MC_PELLAM_DRAWER', 'qrv_pellam_drawer'),
    ('MC_PELLAM_DRAWER_RANK', 'qrv_fake_pellam_drw'),
    ('MC_BASE_PELLAM', 'qrv_base_pellam'),
    ('MC_PELLAM_GLASS_TOP_PANEL', 'qrv_pellam_glass_top_panel');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('PB-UNIT', 149.0), ('PB-DRW-1', 48.0), ('PB-DRW-15', 62.0), ('PB-BASE', 24.0), ('PB-GLASS', 39.0);

-- ---- The Velmo islands ----
-- Stand-ins chosen for the demo: the island is ordered whole, the Velmo-In
-- island by the thickness of its top plate ("VI-ISL-12/22/38"), the
-- Velmo-Up island by the number of its glass plates ("VU-ISLAND-0/1/2"); its
-- top plate is listed without a price of its own; the Velmo drawer and the
-- two glass plates have a code each. Stand-in codes and prices.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_VI_TOP_UPTO_12', 0), ('N_VI_TOP_UPTO_22', 0), ('N_VU_GLASS_1', 0), ('N_VU_GLASS_2', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_VI_TOP_UPTO_12', 'PT_TOP_THICKNESS', '120', 5, 0),
    ('N_VI_TOP_UPTO_22', 'PT_TOP_THICKNESS', '220', 5, 0),
    ('N_VU_GLASS_1', 'PT_VELMOUP_NUM_GLASSPLATES', '1', 0, 0),
    ('N_VU_GLASS_2', 'PT_VELMOUP_NUM_GLASSPLATES', '2', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_VELMO_IN_INTERIOR', 1), ('MC_VELMO_UP_INTERIOR', 1), ('A_VI_ISLAND_12', 0), ('A_VI_ISLAND_22', 0),
    ('A_VI_ISLAND_38', 0), ('A_VU_ISLAND_0', 0), ('A_VU_ISLAND_1', 0), ('A_VU_ISLAND_2', 0), ('MC_VELMO_TOP', 0),
    ('MC_VELMO_DRAWER', 0), ('MC_VELMO_IN_GLASS_PLATE', 0), ('MC_VELMO_UP_GLASS_PLATE', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_VI_ISLAND_12', 'VI-ISL-12'), ('A_VI_ISLAND_22', 'VI-ISL-22'), ('A_VI_ISLAND_38', 'VI-ISL-38'),
    ('A_VU_ISLAND_0', 'VU-ISLAND-0'), ('A_VU_ISLAND_1', 'VU-ISLAND-1'), ('A_VU_ISLAND_2', 'VU-ISLAND-2'),
    ('MC_VELMO_TOP', 'VI-TOP'), ('MC_VELMO_DRAWER', 'VL-DRAWER'), ('MC_VELMO_IN_GLASS_PLATE', 'VI-GLASS'),
    ('MC_VELMO_UP_GLASS_PLATE', 'VU-GLASS');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_VI_ISLAND_12', 'A_VI_ISLAND_12', 'N_VI_TOP_UPTO_12'), ('C_VI_ISLAND_22', 'A_VI_ISLAND_22', 'N_VI_TOP_UPTO_22'),
    ('C_VU_ISLAND_1', 'A_VU_ISLAND_1', 'N_VU_GLASS_1'), ('C_VU_ISLAND_2', 'A_VU_ISLAND_2', 'N_VU_GLASS_2');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('MC_VELMO_IN_INTERIOR', 'C_VI_ISLAND_12', 1), ('MC_VELMO_IN_INTERIOR', 'C_VI_ISLAND_22', 2),
    ('MC_VELMO_UP_INTERIOR', 'C_VU_ISLAND_1', 1), ('MC_VELMO_UP_INTERIOR', 'C_VU_ISLAND_2', 2);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('MC_VELMO_IN_INTERIOR', 'A_VI_ISLAND_38'), ('MC_VELMO_UP_INTERIOR', 'A_VU_ISLAND_0');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_VELMO_IN_INTERIOR', 'qrv_velmo_in_interior'), ('MC_VELMO_UP_INTERIOR', 'qrv_velmo_up_interior'),
    ('MC_VELMO_TOP', 'qrv_velmo_top'), ('MC_VELMO_DRAWER', 'qrv_velmo_drawer'),
    ('MC_VELMO_IN_GLASS_PLATE', 'qrv_velmo_in_glass_plate'), ('MC_VELMO_UP_GLASS_PLATE', 'qrv_velmo_up_glass_plate');
-- Stand-in prices (the top plate is part of its island's price).
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('VI-ISL-12', 1180.0), ('VI-ISL-22', 1240.0), ('VI-ISL-38', 1320.0), ('VU-ISLAND-0', 1290.0),
    ('VU-ISLAND-1', 1350.0), ('VU-ISLAND-2', 1410.0), ('VI-TOP', 0.0), ('VL-DRAWER', 96.0), ('VI-GLASS', 142.0),
    ('VU-GLASS', 88.0);

-- ---- The Dalent islands ----
-- Stand-ins chosen for the demo: the island is ordered whole, the in island
-- as "DI-ISLAND", the up island as "DU-ISLAND"; its top plate is listed
-- without a price of its own; the Dalent drawer and the two glass plates
-- have a code each. Stand-in codes and prices.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_DALENT_ISLAND_IN', 0), ('MC_DALENT_ISLAND_UP', 0), ('MC_DALENT_ISLAND_TOP', 0),
    ('MC_DALENT_DRAWER', 0), ('MC_DALENT_ISLAND_IN_GLASS', 0), ('MC_DALENT_ISLAND_UP_GLASS', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_DALENT_ISLAND_IN', 'DI-ISLAND'), ('MC_DALENT_ISLAND_UP', 'DU-ISLAND'), ('MC_DALENT_ISLAND_TOP', 'DI-TOP'),
    ('MC_DALENT_DRAWER', 'DL-DRAWER'), ('MC_DALENT_ISLAND_IN_GLASS', 'DI-GLASS'),
    ('MC_DALENT_ISLAND_UP_GLASS', 'DU-GLASS');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_DALENT_ISLAND_IN', 'qrv_dalent_island_in_interior'), ('MC_DALENT_ISLAND_UP', 'qrv_dalent_island_up_interior'),
    ('MC_DALENT_ISLAND_TOP', 'qrv_dalent_island_top'), ('MC_DALENT_DRAWER', 'qrv_dalent_variable_size_drawer'),
    ('MC_DALENT_ISLAND_IN_GLASS', 'qrv_dalent_island_in_glass_plate'),
    ('MC_DALENT_ISLAND_UP_GLASS', 'qrv_dalent_island_up_glass_plate');
-- Stand-in prices (the top plate is part of its island's price).
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DI-ISLAND', 1460.0), ('DU-ISLAND', 1580.0), ('DI-TOP', 0.0), ('DL-DRAWER', 104.0), ('DI-GLASS', 156.0),
    ('DU-GLASS', 92.0);

-- ---- The Gandor interior ----
-- Stand-ins chosen for the demo: the interior is ordered by its board
-- ("GA-INT-22", "GA-INT-38"), its type code is "G", the board and
-- the module count ("G22-2" ... "G38-3"), a Gandor door's segments share
-- one charge ("GA-SEGMENT"), a shelf is "GA-SHELF" and a drawer set
-- "GA-DRAWERS", priced once for every two drawers of its stack.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_GA_38', 0), ('N_GA_M3', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_GA_38', 'PT_INTERIOR_COLLECTION', 'gandor_38', 0, 0),
    ('N_GA_M3', 'PT_NUMBER_OF_MODULES', '3', 2, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_GANDOR_INTERIOR', 1), ('A_GA_INTERIOR_22', 0), ('A_GA_INTERIOR_38', 0),
    ('MC_GANDOR_TYPE_CODE', 2), ('A_GA_G', 0), ('SEL_GA_BOARD', 1), ('A_GA_22', 0), ('A_GA_38', 0), ('A_GA_DASH', 0),
    ('SEL_GA_MODULES', 1), ('A_GA_M2', 0), ('A_GA_M3', 0),
    ('MC_GANDOR_SEGMENT_CHARGE', 0), ('MC_GANDOR_SHELF', 0), ('MC_GANDOR_VAR_DRAWER', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_GA_INTERIOR_22', 'GA-INT-22'), ('A_GA_INTERIOR_38', 'GA-INT-38'), ('A_GA_G', 'G'),
    ('A_GA_22', '22'), ('A_GA_38', '38'), ('A_GA_DASH', '-'), ('A_GA_M2', '2'), ('A_GA_M3', '3'),
    ('MC_GANDOR_SEGMENT_CHARGE', 'GA-SEGMENT'), ('MC_GANDOR_SHELF', 'GA-SHELF'),
    ('MC_GANDOR_VAR_DRAWER', 'GA-DRAWERS');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_GA_INTERIOR_38', 'A_GA_INTERIOR_38', 'N_GA_38'), ('C_GA_38', 'A_GA_38', 'N_GA_38'),
    ('C_GA_M3', 'A_GA_M3', 'N_GA_M3');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('MC_GANDOR_INTERIOR', 'C_GA_INTERIOR_38', 1), ('SEL_GA_BOARD', 'C_GA_38', 1), ('SEL_GA_MODULES', 'C_GA_M3', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('MC_GANDOR_INTERIOR', 'A_GA_INTERIOR_22'), ('SEL_GA_BOARD', 'A_GA_22'), ('SEL_GA_MODULES', 'A_GA_M2');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_GANDOR_TYPE_CODE', 'A_GA_G', 1), ('MC_GANDOR_TYPE_CODE', 'SEL_GA_BOARD', 2),
    ('MC_GANDOR_TYPE_CODE', 'A_GA_DASH', 3), ('MC_GANDOR_TYPE_CODE', 'SEL_GA_MODULES', 4);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_GANDOR_INTERIOR', 'qrv_gandor_interior'), ('MC_GANDOR_TYPE_CODE', 'qrv_fake_gandor_type_code'),
    ('MC_GANDOR_SEGMENT_CHARGE', 'qrv_fake_gandor_segment_charge'), ('MC_GANDOR_SHELF', 'qrv_gandor_shelf'),
    ('MC_GANDOR_VAR_DRAWER', 'qrv_gandor_var_drawer');
-- Stand-in prices (the type code names no article).
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('GA-INT-22', 540.0), ('GA-INT-38', 610.0), ('GA-SEGMENT', 120.0), ('GA-SHELF', 22.0),
    ('GA-DRAWERS', 84.0);

-- ---- The Dalent wardrobe parts under a shelf ----
-- Stand-ins chosen for the demo: one code each for the pull-out wardrobe
-- deluxe and the wide and narrow trouser racks deluxe; stand-in prices.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_DALENT_PULLOUT_WARDROBE', 0), ('MC_DALENT_PANTS_RACK_WIDE', 0), ('MC_DALENT_PANTS_RACK_NARROW', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_DALENT_PULLOUT_WARDROBE', 'DA-PULL-DX'), ('MC_DALENT_PANTS_RACK_WIDE', 'DA-PR-8450'),
    ('MC_DALENT_PANTS_RACK_NARROW', 'DA-PR-8451');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_DALENT_PULLOUT_WARDROBE', 'qrv_pullout_wardrobe_deluxe_dalent'),
    ('MC_DALENT_PANTS_RACK_WIDE', 'qrv_shelf_pants_rack_wide_8450'),
    ('MC_DALENT_PANTS_RACK_NARROW', 'qrv_shelf_pants_rack_small_8451');
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DA-PULL-DX', 64.0), ('DA-PR-8450', 118.0), ('DA-PR-8451', 86.0);

-- ---- The Servetto accessories fixed in a module ----
-- Stand-ins chosen for the demo: one code each for the shoe rack 8403, the
-- tie rack 8405 and the trouser holder 8411; stand-in prices.
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_SERVETTO_SHOE_RACK_8403', 0), ('MC_SERVETTO_TIE_RACK_8405', 0), ('MC_SERVETTO_TROUSER_HOLDER_8411', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_SERVETTO_SHOE_RACK_8403', 'SV-SR-8403'), ('MC_SERVETTO_TIE_RACK_8405', 'SV-TR-8405'),
    ('MC_SERVETTO_TROUSER_HOLDER_8411', 'SV-TH-8411');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_SERVETTO_SHOE_RACK_8403', 'qrv_shoe_rack_servetto_TAC_8403'),
    ('MC_SERVETTO_TIE_RACK_8405', 'qrv_tie_rack_servetto_8405'),
    ('MC_SERVETTO_TROUSER_HOLDER_8411', 'qrv_pants_rack_servetto_8411');
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('SV-SR-8403', 46.0), ('SV-TR-8405', 38.0), ('SV-TH-8411', 42.0);

-- ---- The beds ----
-- Stand-ins chosen for the demo: a bed is ordered whole, by the band of its
-- mattress width (the width type): up to 100 cm ("-S"), up to 140 cm ("-M"),
-- wider ("-L"); the Mirel line (90 and 100 cm only) has one code. The
-- headboard height is named in the order text. Stand-in codes and prices.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_BED_UPTO_100', 0), ('N_BED_UPTO_140', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_BED_UPTO_100', 'PT_WIDTH_TYPE', '10000', 5, 0),
    ('N_BED_UPTO_140', 'PT_WIDTH_TYPE', '14000', 5, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_TOVAN_BED', 1), ('A_TV_BED_S', 0), ('A_TV_BED_M', 0), ('A_TV_BED_L', 0),
    ('MC_KESTRIN_BED', 1), ('A_KS_BED_S', 0), ('A_KS_BED_M', 0), ('A_KS_BED_L', 0),
    ('MC_ULMORA_BED', 1), ('A_UL_BED_S', 0), ('A_UL_BED_M', 0), ('A_UL_BED_L', 0),
    ('MC_FENN_BED', 1), ('A_FN_BED_S', 0), ('A_FN_BED_M', 0), ('A_FN_BED_L', 0),
    ('MC_MIREL_BED', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_TV_BED_S', 'TV-BED-S'), ('A_TV_BED_M', 'TV-BED-M'), ('A_TV_BED_L', 'TV-BED-L'),
    ('A_KS_BED_S', 'KS-BED-S'), ('A_KS_BED_M', 'KS-BED-M'), ('A_KS_BED_L', 'KS-BED-L'),
    ('A_UL_BED_S', 'UL-BED-S'), ('A_UL_BED_M', 'UL-BED-M'), ('A_UL_BED_L', 'UL-BED-L'),
    ('A_FN_BED_S', 'FN-BED-S'), ('A_FN_BED_M', 'FN-BED-M'), ('A_FN_BED_L', 'FN-BED-L'),
    ('MC_MIREL_BED', 'MR-BED');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_TV_BED_S', 'A_TV_BED_S', 'N_BED_UPTO_100'), ('C_TV_BED_M', 'A_TV_BED_M', 'N_BED_UPTO_140'),
    ('C_KS_BED_S', 'A_KS_BED_S', 'N_BED_UPTO_100'), ('C_KS_BED_M', 'A_KS_BED_M', 'N_BED_UPTO_140'),
    ('C_UL_BED_S', 'A_UL_BED_S', 'N_BED_UPTO_100'), ('C_UL_BED_M', 'A_UL_BED_M', 'N_BED_UPTO_140'),
    ('C_FN_BED_S', 'A_FN_BED_S', 'N_BED_UPTO_100'), ('C_FN_BED_M', 'A_FN_BED_M', 'N_BED_UPTO_140');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('MC_TOVAN_BED', 'C_TV_BED_S', 1), ('MC_TOVAN_BED', 'C_TV_BED_M', 2),
    ('MC_KESTRIN_BED', 'C_KS_BED_S', 1), ('MC_KESTRIN_BED', 'C_KS_BED_M', 2),
    ('MC_ULMORA_BED', 'C_UL_BED_S', 1), ('MC_ULMORA_BED', 'C_UL_BED_M', 2),
    ('MC_FENN_BED', 'C_FN_BED_S', 1), ('MC_FENN_BED', 'C_FN_BED_M', 2);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('MC_TOVAN_BED', 'A_TV_BED_L'), ('MC_KESTRIN_BED', 'A_KS_BED_L'),
    ('MC_ULMORA_BED', 'A_UL_BED_L'), ('MC_FENN_BED', 'A_FN_BED_L');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_TOVAN_BED', 'qrv_tovan_bed'), ('MC_KESTRIN_BED', 'qrv_kestrin_bed'), ('MC_ULMORA_BED', 'qrv_ulmora_bed'),
    ('MC_FENN_BED', 'qrv_fenn_bed'), ('MC_MIREL_BED', 'qrv_mirel_bed');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('TV-BED-S', 649.0), ('TV-BED-M', 749.0), ('TV-BED-L', 899.0), ('KS-BED-S', 589.0), ('KS-BED-M', 689.0),
    ('KS-BED-L', 829.0), ('UL-BED-S', 699.0), ('UL-BED-M', 799.0), ('UL-BED-L', 949.0), ('FN-BED-S', 549.0),
    ('FN-BED-M', 649.0), ('FN-BED-L', 779.0), ('MR-BED', 529.0);

-- ---- Turning doors, their back mirrors and the grips of their lines ----
-- The plain turning door: "HV-" and its kind (STD, GRV with a grooves
-- holder, SEC with a panel style) and its edge (ALU frame or PVC); the Halvo
-- Deluxe and Dalent doors, the back mirror and the grips the doors carry
-- that the grip rows above lack. Stand-in codes and prices.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_TD_SECTIONS', 0), ('N_TD_GROOVES', 0), ('N_TD_ALU', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_TD_SECTIONS', 'PT_TURNING_DOOR_VARIANT', 'HALVO_SECTIONS', 0, 0),
    ('N_TD_GROOVES', 'PT_TURNING_DOOR_VARIANT', 'HALVO_GROOVES', 0, 0),
    ('N_TD_ALU', 'PT_TURNING_DOOR_FRAME', 'TRUE', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_TURNING_DOOR', 2), ('A_TD_PRE', 0), ('SEL_TD_KIND', 1), ('A_TD_STD', 0), ('A_TD_GRV', 0), ('A_TD_SEC', 0),
    ('A_TD_DASH', 0), ('SEL_TD_FRAME', 1), ('A_TD_ALU', 0), ('A_TD_PVC', 0),
    ('MC_TURNING_DOOR_HALVO_DELUXE', 0), ('MC_TURNING_DOOR_DALENT', 0), ('MC_TURNING_DOOR_BACK_MIRROR', 0),
    ('A_GRIP_HALVO_DELUXE', 0), ('A_GRIP_3187_INLAYING', 0), ('A_GRIP_3188_ARCH', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_TD_PRE', 'HV-'), ('A_TD_STD', 'STD'), ('A_TD_GRV', 'GRV'), ('A_TD_SEC', 'SEC'), ('A_TD_DASH', '-'),
    ('A_TD_ALU', 'ALU'), ('A_TD_PVC', 'PVC'),
    ('MC_TURNING_DOOR_HALVO_DELUXE', 'HVD-DOOR'), ('MC_TURNING_DOOR_DALENT', 'DT-DOOR'),
    ('MC_TURNING_DOOR_BACK_MIRROR', 'HV-MIRROR'),
    ('A_GRIP_HALVO_DELUXE', 'GR-HALVO-DX'), ('A_GRIP_3187_INLAYING', 'GR-3187'), ('A_GRIP_3188_ARCH', 'GR-3188');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_TURNING_DOOR', 'A_TD_PRE', 1), ('MC_TURNING_DOOR', 'SEL_TD_KIND', 2), ('MC_TURNING_DOOR', 'A_TD_DASH', 3),
    ('MC_TURNING_DOOR', 'SEL_TD_FRAME', 4);
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_TD_SEC', 'A_TD_SEC', 'N_TD_SECTIONS'), ('C_TD_GRV', 'A_TD_GRV', 'N_TD_GROOVES'),
    ('C_TD_ALU', 'A_TD_ALU', 'N_TD_ALU');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_TD_KIND', 'C_TD_SEC', 1), ('SEL_TD_KIND', 'C_TD_GRV', 2), ('SEL_TD_FRAME', 'C_TD_ALU', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_TD_KIND', 'A_TD_STD'), ('SEL_TD_FRAME', 'A_TD_PVC');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_TURNING_DOOR', 'qrv_turning_door'),
    ('MC_TURNING_DOOR_HALVO_DELUXE', 'qrv_turning_door_halvo_deluxe'),
    ('MC_TURNING_DOOR_DALENT', 'qrv_turning_door_dalent'),
    ('MC_TURNING_DOOR_BACK_MIRROR', 'qrv_turning_door_back_mirror'),
    ('A_GRIP_HALVO_DELUXE', 'qrv_grip_halvo_deluxe'),
    ('A_GRIP_3187_INLAYING', 'qrv_grip_3187_inlaying'),
    ('A_GRIP_3188_ARCH', 'qrv_grip_3188_arch');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('HV-STD-ALU', 189.0), ('HV-STD-PVC', 139.0), ('HV-GRV-ALU', 219.0), ('HV-GRV-PVC', 169.0),
    ('HV-SEC-ALU', 249.0), ('HV-SEC-PVC', 199.0), ('HVD-DOOR', 329.0), ('DT-DOOR', 259.0), ('HV-MIRROR', 85.0),
    ('GR-HALVO-DX', 0.0), ('GR-3187', 0.0), ('GR-3188', 12.0);

-- ---- The Tarvel bottom-rolling styles ----
-- Stand-ins chosen for the demo: the segments of the frameless Tarvel line
-- carry the line code "TF" in the door segments' rule (the framed Tarvel
-- lines list theirs without price); a listed mid panel between a door's
-- faces has one code whatever its size.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_DS_TFR', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_DS_TFR', 'PT_DOOR_COLLECTION', 'qrv_tarvel_frameless_rolling', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('A_DS_TF', 0), ('MC_TARVEL_MID_SEGMENT', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_DS_TF', 'TF'), ('MC_TARVEL_MID_SEGMENT', 'MP-TV');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_DS_TFR', 'A_DS_TF', 'N_DS_TFR');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_DS_LINE', 'C_DS_TFR', 7);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_TARVEL_MID_SEGMENT', 'qrv_tarvel_mid_segment');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DS-TF-24-PN', 48.0), ('DS-TF-24-GL', 76.0), ('DS-TF-28-PN', 56.0), ('DS-TF-28-GL', 88.0),
    ('MP-TV', 29.0);

-- ---- The Brantel wall-hung cabinets ----
-- Stand-in codes and prices chosen for the demo: one code per element kind
-- whatever its size, the drawer element with a selector on its drawer variant
-- ("1" two drawers of 300 mm or fewer, "2" three of 200 mm), the top plate
-- with a selector on its thickness ("12", "22", "38"; "XX" another one, not
-- offered and not priced), one code each for the shelf, the divider, the
-- turning door, and the flap and the drawer (these two are ordered with their
-- element: listed without a price).
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_BRANTEL_VARIANT_2', 0), ('N_BRANTEL_TOP_120', 0), ('N_BRANTEL_TOP_220', 0), ('N_BRANTEL_TOP_380', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_BRANTEL_VARIANT_2', 'PT_BRANTEL_ELEMENT_VARIANT', '2', 0, 0),
    ('N_BRANTEL_TOP_120', 'PT_HEIGHT_TYPE', '120', 0, 0),
    ('N_BRANTEL_TOP_220', 'PT_HEIGHT_TYPE', '220', 0, 0),
    ('N_BRANTEL_TOP_380', 'PT_HEIGHT_TYPE', '380', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_BRANTEL_ELEMENT_OPEN', 0), ('MC_BRANTEL_ELEMENT_FLAP', 0), ('MC_BRANTEL_ELEMENT_DRAWER', 2),
    ('A_BRANTEL_ELEMENT_DRAWER', 0), ('SEL_BRANTEL_VARIANT', 1), ('A_BRANTEL_VARIANT_1', 0),
    ('A_BRANTEL_VARIANT_2', 0), ('MC_BRANTEL_TOP', 2), ('A_BRANTEL_TOP', 0), ('SEL_BRANTEL_TOP', 1),
    ('A_BRANTEL_TOP_12', 0), ('A_BRANTEL_TOP_22', 0), ('A_BRANTEL_TOP_38', 0), ('A_BRANTEL_TOP_XX', 0),
    ('MC_BRANTEL_SHELF', 0), ('MC_BRANTEL_DIVIDER', 0), ('MC_BRANTEL_FLAP', 0), ('MC_BRANTEL_DRAWER', 0),
    ('MC_BRANTEL_TURNING_DOOR', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_BRANTEL_ELEMENT_OPEN', 'BRH-O'), ('MC_BRANTEL_ELEMENT_FLAP', 'BRH-F'), ('A_BRANTEL_ELEMENT_DRAWER', 'BRH-D'),
    ('A_BRANTEL_VARIANT_1', '1'), ('A_BRANTEL_VARIANT_2', '2'), ('A_BRANTEL_TOP', 'BRT-'),
    ('A_BRANTEL_TOP_12', '12'), ('A_BRANTEL_TOP_22', '22'), ('A_BRANTEL_TOP_38', '38'), ('A_BRANTEL_TOP_XX', 'XX'),
    ('MC_BRANTEL_SHELF', 'BRS'), ('MC_BRANTEL_DIVIDER', 'BRDV'), ('MC_BRANTEL_FLAP', 'BRF'),
    ('MC_BRANTEL_DRAWER', 'BRD'), ('MC_BRANTEL_TURNING_DOOR', 'BRTD');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_BRANTEL_ELEMENT_DRAWER', 'A_BRANTEL_ELEMENT_DRAWER', 1), ('MC_BRANTEL_ELEMENT_DRAWER', 'SEL_BRANTEL_VARIANT', 2),
    ('MC_BRANTEL_TOP', 'A_BRANTEL_TOP', 1), ('MC_BRANTEL_TOP', 'SEL_BRANTEL_TOP', 2);
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_BRANTEL_VARIANT_2', 'A_BRANTEL_VARIANT_2', 'N_BRANTEL_VARIANT_2'),
    ('C_BRANTEL_TOP_12', 'A_BRANTEL_TOP_12', 'N_BRANTEL_TOP_120'),
    ('C_BRANTEL_TOP_22', 'A_BRANTEL_TOP_22', 'N_BRANTEL_TOP_220'),
    ('C_BRANTEL_TOP_38', 'A_BRANTEL_TOP_38', 'N_BRANTEL_TOP_380');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_BRANTEL_VARIANT', 'C_BRANTEL_VARIANT_2', 1),
    ('SEL_BRANTEL_TOP', 'C_BRANTEL_TOP_12', 1), ('SEL_BRANTEL_TOP', 'C_BRANTEL_TOP_22', 2),
    ('SEL_BRANTEL_TOP', 'C_BRANTEL_TOP_38', 3);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_BRANTEL_VARIANT', 'A_BRANTEL_VARIANT_1'), ('SEL_BRANTEL_TOP', 'A_BRANTEL_TOP_XX');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_BRANTEL_ELEMENT_OPEN', 'qrv_brantel_hanging_element_open'),
    ('MC_BRANTEL_ELEMENT_FLAP', 'qrv_brantel_hanging_element_flap'),
    ('MC_BRANTEL_ELEMENT_DRAWER', 'qrv_brantel_hanging_element_drawer'),
    ('MC_BRANTEL_TOP', 'qrv_brantel_top'),
    ('MC_BRANTEL_SHELF', 'qrv_brantel_shelf'),
    ('MC_BRANTEL_DIVIDER', 'qrv_brantel_divider'),
    ('MC_BRANTEL_FLAP', 'qrv_brantel_flap'),
    ('MC_BRANTEL_DRAWER', 'qrv_brantel_drawer'),
    ('MC_BRANTEL_TURNING_DOOR', 'qrv_brantel_turning_door');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('BRH-O', 149.0), ('BRH-F', 219.0), ('BRH-D1', 259.0), ('BRH-D2', 289.0), ('BRT-12', 39.0), ('BRT-22', 49.0),
    ('BRT-38', 69.0), ('BRS', 19.0), ('BRDV', 24.0), ('BRTD', 99.0);

-- ---- The Tarvel top-hung, Arlen and Dalent standard styles ----
-- Stand-ins chosen for the demo: the segments of the Arlen and Dalent
-- standard lines carry the line codes "AR" and "DA" in the door segments'
-- rule, those of the frameless top-hung Tarvel line "TF" as the frameless
-- bottom-rolling ones (the framed Tarvel lines list theirs without price:
-- their doors are priced whole, below);
-- an Arlen panel is coded by the same rule under its own class; a listed
-- Arlen mid panel has one code whatever its size, and so have the Dalent
-- bumper, the Dalent closed cover and the Dalent dust-brush cover.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_DS_AR', 0), ('N_DS_DA', 0), ('N_DS_TFH', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_DS_AR', 'PT_DOOR_COLLECTION', 'qrv_arlen_rolling', 0, 0),
    ('N_DS_DA', 'PT_DOOR_COLLECTION', 'qrv_dalentstd_rolling', 0, 0),
    ('N_DS_TFH', 'PT_DOOR_COLLECTION', 'qrv_tarvel_frameless_hanging', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('A_DS_AR', 0), ('A_DS_DA', 0), ('MC_ARLEN_SEGMENT', 2), ('MC_ARLEN_MID_SEGMENT', 0),
    ('MC_DALENT_STD_BUMPER', 0), ('MC_DALENT_STD_COVER_CLOSED', 0), ('MC_DALENT_STD_COVER_DUST_BRUSH', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_DS_AR', 'AR'), ('A_DS_DA', 'DA'), ('MC_ARLEN_MID_SEGMENT', 'MP-AR'), ('MC_DALENT_STD_BUMPER', 'DB-DA'),
    ('MC_DALENT_STD_COVER_CLOSED', 'CV-DA-CL'), ('MC_DALENT_STD_COVER_DUST_BRUSH', 'CV-DA-DB');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_DS_AR', 'A_DS_AR', 'N_DS_AR'), ('C_DS_DA', 'A_DS_DA', 'N_DS_DA'), ('C_DS_TFH', 'A_DS_TF', 'N_DS_TFH');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_DS_LINE', 'C_DS_AR', 8), ('SEL_DS_LINE', 'C_DS_DA', 9), ('SEL_DS_LINE', 'C_DS_TFH', 10);
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_ARLEN_SEGMENT', 'A_DS', 1), ('MC_ARLEN_SEGMENT', 'SEL_DS_LINE', 2), ('MC_ARLEN_SEGMENT', 'A_DS_DASH', 3),
    ('MC_ARLEN_SEGMENT', 'SEL_DS_H', 4), ('MC_ARLEN_SEGMENT', 'A_DS_DASH', 5), ('MC_ARLEN_SEGMENT', 'SEL_DS_M', 6);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_ARLEN_SEGMENT', 'qrv_arlen_segment'),
    ('MC_ARLEN_MID_SEGMENT', 'qrv_arlen_mid_segment'),
    ('MC_DALENT_STD_BUMPER', 'qrv_dalent_std_bumper'),
    ('MC_DALENT_STD_COVER_CLOSED', 'qrv_dalent_std_cover_closed'),
    ('MC_DALENT_STD_COVER_DUST_BRUSH', 'qrv_dalent_std_cover_dust_brush');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DS-AR-24-PN', 54.0), ('DS-AR-24-GL', 84.0), ('DS-AR-28-PN', 61.0), ('DS-AR-28-GL', 95.0),
    ('DS-DA-24-PN', 46.0), ('DS-DA-24-GL', 73.0), ('DS-DA-28-PN', 53.0), ('DS-DA-28-GL', 84.0),
    ('MP-AR', 33.0), ('DB-DA', 4.0), ('CV-DA-CL', 11.0), ('CV-DA-DB', 17.0);

-- ---- The framed Tarvel doors ----
-- Stand-ins chosen for the demo: a framed Tarvel door, whose segments the
-- order lists without code and price, is priced whole on its door line by the
-- door segments' rule on its dearest segment, with the line code "TV" of
-- both framed Tarvel lines: the door in its frame, of a height class and a
-- panel or glass filling.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_DS_TVR', 0), ('N_DS_TVH', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_DS_TVR', 'PT_DOOR_COLLECTION', 'qrv_tarvel_rolling', 0, 0),
    ('N_DS_TVH', 'PT_DOOR_COLLECTION', 'qrv_tarvel_hanging', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('A_DS_TV', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_DS_TV', 'TV');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_DS_TVR', 'A_DS_TV', 'N_DS_TVR'), ('C_DS_TVH', 'A_DS_TV', 'N_DS_TVH');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_DS_LINE', 'C_DS_TVR', 45), ('SEL_DS_LINE', 'C_DS_TVH', 46);
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DS-TV-24-PN', 128.0), ('DS-TV-24-GL', 162.0), ('DS-TV-28-PN', 142.0), ('DS-TV-28-GL', 179.0);

-- ---- The Lumo, Lumoplus and Teskel door styles ----
-- Stand-ins chosen for the demo: in the door segments' rule the segments of
-- the Lumo line carry the line code "LU", those of both Lumoplus lines "LP"
-- and those of the Teskel line (a country front too) "TK".
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_DS_LUR', 0), ('N_DS_LPR', 0), ('N_DS_LPH', 0), ('N_DS_TKR', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_DS_LUR', 'PT_DOOR_COLLECTION', 'qrv_lumo_rolling', 0, 0),
    ('N_DS_LPR', 'PT_DOOR_COLLECTION', 'qrv_lumoplus_rolling', 0, 0),
    ('N_DS_LPH', 'PT_DOOR_COLLECTION', 'qrv_lumoplus_hanging', 0, 0),
    ('N_DS_TKR', 'PT_DOOR_COLLECTION', 'qrv_teskel_rolling', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('A_DS_LU', 0), ('A_DS_LP', 0), ('A_DS_TK', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_DS_LU', 'LU'), ('A_DS_LP', 'LP'), ('A_DS_TK', 'TK');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_DS_LUR', 'A_DS_LU', 'N_DS_LUR'), ('C_DS_LPR', 'A_DS_LP', 'N_DS_LPR'), ('C_DS_LPH', 'A_DS_LP', 'N_DS_LPH'),
    ('C_DS_TKR', 'A_DS_TK', 'N_DS_TKR');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_DS_LINE', 'C_DS_LUR', 20), ('SEL_DS_LINE', 'C_DS_LPR', 21), ('SEL_DS_LINE', 'C_DS_LPH', 22),
    ('SEL_DS_LINE', 'C_DS_TKR', 23);
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DS-LU-24-PN', 43.0), ('DS-LU-24-GL', 69.0), ('DS-LU-28-PN', 50.0), ('DS-LU-28-GL', 80.0),
    ('DS-LP-24-PN', 46.0), ('DS-LP-24-GL', 73.0), ('DS-LP-28-PN', 54.0), ('DS-LP-28-GL', 85.0),
    ('DS-TK-24-PN', 58.0), ('DS-TK-24-GL', 84.0), ('DS-TK-28-PN', 66.0), ('DS-TK-28-GL', 96.0);

-- ---- The Caravo door style ----
-- Stand-ins chosen for the demo: the Caravo segments (both faces) are coded
-- by the door segments' rule with the line code "CV".
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_DS_CVR', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_DS_CVR', 'PT_DOOR_COLLECTION', 'qrv_caravo_rolling', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('A_DS_CV', 0), ('MC_CARAVO_SEGMENT', 2);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_DS_CV', 'CV');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_DS_CVR', 'A_DS_CV', 'N_DS_CVR');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_DS_LINE', 'C_DS_CVR', 30);
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_CARAVO_SEGMENT', 'A_DS', 1), ('MC_CARAVO_SEGMENT', 'SEL_DS_LINE', 2), ('MC_CARAVO_SEGMENT', 'A_DS_DASH', 3),
    ('MC_CARAVO_SEGMENT', 'SEL_DS_H', 4), ('MC_CARAVO_SEGMENT', 'A_DS_DASH', 5), ('MC_CARAVO_SEGMENT', 'SEL_DS_M', 6);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_CARAVO_SEGMENT', 'qrv_caravo_segment');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DS-CV-24-PN', 47.0), ('DS-CV-24-GL', 75.0), ('DS-CV-28-PN', 55.0), ('DS-CV-28-GL', 87.0);

-- ---- The Selvi, Dornik and Quellin door styles ----
-- Stand-ins chosen for the demo: in the door segments' rule the segments of
-- the Selvi line carry the line code "SV", those of the Dornik line "DN" and
-- those of both Quellin lines "QL".
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_DS_SVR', 0), ('N_DS_DNR', 0), ('N_DS_QLR', 0), ('N_DS_QLH', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_DS_SVR', 'PT_DOOR_COLLECTION', 'qrv_selvi_rolling', 0, 0),
    ('N_DS_DNR', 'PT_DOOR_COLLECTION', 'qrv_dornik_rolling', 0, 0),
    ('N_DS_QLR', 'PT_DOOR_COLLECTION', 'qrv_quellin_rolling', 0, 0),
    ('N_DS_QLH', 'PT_DOOR_COLLECTION', 'qrv_quellin_hanging', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('A_DS_SV', 0), ('A_DS_DN', 0), ('A_DS_QL', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_DS_SV', 'SV'), ('A_DS_DN', 'DN'), ('A_DS_QL', 'QL');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_DS_SVR', 'A_DS_SV', 'N_DS_SVR'), ('C_DS_DNR', 'A_DS_DN', 'N_DS_DNR'), ('C_DS_QLR', 'A_DS_QL', 'N_DS_QLR'),
    ('C_DS_QLH', 'A_DS_QL', 'N_DS_QLH');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_DS_LINE', 'C_DS_SVR', 40), ('SEL_DS_LINE', 'C_DS_DNR', 41), ('SEL_DS_LINE', 'C_DS_QLR', 42),
    ('SEL_DS_LINE', 'C_DS_QLH', 43);
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('DS-SV-24-PN', 48.0), ('DS-SV-24-GL', 76.0), ('DS-SV-28-PN', 56.0), ('DS-SV-28-GL', 88.0),
    ('DS-DN-24-PN', 57.0), ('DS-DN-24-GL', 89.0), ('DS-DN-28-PN', 65.0), ('DS-DN-28-GL', 99.0),
    ('DS-QL-24-PN', 41.0), ('DS-QL-24-GL', 66.0), ('DS-QL-28-PN', 47.0), ('DS-QL-28-GL', 77.0);

-- ---- The Rundvik top-hung doors ----
-- Stand-in chosen for the demo: the segments of the Rundvik top-hung line
-- carry the Rundvik line code "RV" and its prices, as the rolling ones do.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_DS_RVH', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_DS_RVH', 'PT_DOOR_COLLECTION', 'qrv_rundvik_hanging', 0, 0);
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_DS_RVH', 'A_DS_RV', 'N_DS_RVH');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_DS_LINE', 'C_DS_RVH', 44);

-- ---- The Kalder upright system ----
-- Stand-ins chosen for the demo: one code for each orderable Kalder part,
-- whatever its size; the upright by its connection ("KS-FC" floor to
-- ceiling, "KS-FW" floor to wall, through PT_KALDER_STANDER_TYPE).
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_KALDER_FC', 0), ('N_KALDER_FW', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_KALDER_FC', 'PT_KALDER_STANDER_TYPE', 'CT_FLOOR_CEILING', 0, 0),
    ('N_KALDER_FW', 'PT_KALDER_STANDER_TYPE', 'CT_FLOOR_WALL', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_KALDER_STANDER', 2), ('A_KALDER_STANDER', 0), ('SEL_KALDER_STANDER', 1), ('A_KALDER_FC', 0),
    ('A_KALDER_FW', 0),
    ('MC_KALDER_RUN', 0), ('MC_KALDER_MODULE', 0), ('MC_KALDER_CORNER_MODULE', 0), ('MC_KALDER_CONNECTOR', 0),
    ('MC_KALDER_SHELF', 0), ('MC_KALDER_TOP_SHELF', 0), ('MC_KALDER_BOTTOM_PLATE', 0),
    ('MC_KALDER_CORNER_BOTTOM_PLATE', 0), ('MC_KALDER_SUB_PLATE_SHORT', 0), ('MC_KALDER_SUB_PLATE_LONG', 0),
    ('MC_KALDER_GLASS_SHELF', 0), ('MC_KALDER_GLASS_SHELF_COLORED', 0), ('MC_KALDER_GLASS_SHELF_DBLSIDE', 0),
    ('MC_KALDER_ROD', 0), ('MC_KALDER_SHELF_ROD', 0), ('MC_KALDER_DRAWERBLOCK', 0), ('MC_KALDER_DRAWER_BOX', 0),
    ('MC_KALDER_SIDEPANEL', 0), ('MC_KALDER_WIRE_BASKET', 0), ('MC_KALDER_PANTS_RACK', 0), ('MC_KALDER_TROLLEY', 0),
    ('MC_KALDER_LIFT', 0), ('MC_KALDER_SHOERACK', 0), ('MC_KALDER_SUPPORT_FOOT', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('A_KALDER_STANDER', 'KS-'), ('A_KALDER_FC', 'FC'), ('A_KALDER_FW', 'FW'),
    ('MC_KALDER_RUN', 'KA-RUN'), ('MC_KALDER_MODULE', 'KA-MOD'), ('MC_KALDER_CORNER_MODULE', 'KA-CM'),
    ('MC_KALDER_CONNECTOR', 'KA-BWC'), ('MC_KALDER_SHELF', 'KA-SH'), ('MC_KALDER_TOP_SHELF', 'KA-TOP'),
    ('MC_KALDER_BOTTOM_PLATE', 'KA-BP'), ('MC_KALDER_CORNER_BOTTOM_PLATE', 'KA-CBP'),
    ('MC_KALDER_SUB_PLATE_SHORT', 'KA-CBP-S'), ('MC_KALDER_SUB_PLATE_LONG', 'KA-CBP-L'),
    ('MC_KALDER_GLASS_SHELF', 'KA-GS'), ('MC_KALDER_GLASS_SHELF_COLORED', 'KA-GSC'),
    ('MC_KALDER_GLASS_SHELF_DBLSIDE', 'KA-GSD'), ('MC_KALDER_ROD', 'KA-ROD'), ('MC_KALDER_SHELF_ROD', 'KA-SROD'),
    ('MC_KALDER_DRAWERBLOCK', 'KA-DB'), ('MC_KALDER_DRAWER_BOX', 'KA-DBX'), ('MC_KALDER_SIDEPANEL', 'KA-VSP'),
    ('MC_KALDER_WIRE_BASKET', 'KA-WB'), ('MC_KALDER_PANTS_RACK', 'KA-PR'), ('MC_KALDER_TROLLEY', 'KA-TR'),
    ('MC_KALDER_LIFT', 'KA-LIFT'), ('MC_KALDER_SHOERACK', 'KA-SR'), ('MC_KALDER_SUPPORT_FOOT', 'KA-FOOT');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_KALDER_FC', 'A_KALDER_FC', 'N_KALDER_FC'), ('C_KALDER_FW', 'A_KALDER_FW', 'N_KALDER_FW');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_KALDER_STANDER', 'C_KALDER_FC', 1), ('SEL_KALDER_STANDER', 'C_KALDER_FW', 2);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_KALDER_STANDER', 'A_KALDER_FC');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_KALDER_STANDER', 'A_KALDER_STANDER', 1), ('MC_KALDER_STANDER', 'SEL_KALDER_STANDER', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_KALDER_STANDER', 'qrv_kalder_module_side'),
    ('MC_KALDER_RUN', 'qrv_kalder_interior'),
    ('MC_KALDER_MODULE', 'qrv_kalder_module'),
    ('MC_KALDER_CORNER_MODULE', 'qrv_kalder_corner_module'),
    ('MC_KALDER_CONNECTOR', 'qrv_kalder_backwall_connector'),
    ('MC_KALDER_SHELF', 'qrv_kalder_shelf'),
    ('MC_KALDER_TOP_SHELF', 'qrv_kalder_top_shelf'),
    ('MC_KALDER_BOTTOM_PLATE', 'qrv_kalder_bottom_plate'),
    ('MC_KALDER_CORNER_BOTTOM_PLATE', 'qrv_kalder_corner_bottom_plate'),
    ('MC_KALDER_SUB_PLATE_SHORT', 'qrv_kalder_corner_sub_bottom_plate_short'),
    ('MC_KALDER_SUB_PLATE_LONG', 'qrv_kalder_corner_sub_bottom_plate_long'),
    ('MC_KALDER_GLASS_SHELF', 'qrv_kalder_glass_shelf'),
    ('MC_KALDER_GLASS_SHELF_COLORED', 'qrv_kalder_glass_shelf_colored'),
    ('MC_KALDER_GLASS_SHELF_DBLSIDE', 'qrv_kalder_glass_shelf_colored_dblside'),
    ('MC_KALDER_ROD', 'qrv_kalder_rod'),
    ('MC_KALDER_SHELF_ROD', 'qrv_kalder_shelf_rod'),
    ('MC_KALDER_DRAWERBLOCK', 'qrv_kalder_variable_size_drawerblock'),
    ('MC_KALDER_DRAWER_BOX', 'qrv_kalder_drawer_box'),
    ('MC_KALDER_SIDEPANEL', 'qrv_kalder_vertical_sidepanel'),
    ('MC_KALDER_WIRE_BASKET', 'qrv_kalder_wire_basket'),
    ('MC_KALDER_PANTS_RACK', 'qrv_kalder_pants_rack'),
    ('MC_KALDER_TROLLEY', 'qrv_kalder_trolley'),
    ('MC_KALDER_LIFT', 'qrv_kalder_lift'),
    ('MC_KALDER_SHOERACK', 'qrv_kalder_shoerack_variable'),
    ('MC_KALDER_SUPPORT_FOOT', 'qrv_kalder_support_foot');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('KS-FC', 118.0), ('KS-FW', 132.0), ('KA-RUN', 0.0), ('KA-MOD', 0.0), ('KA-CM', 0.0), ('KA-BWC', 24.0),
    ('KA-SH', 46.0), ('KA-TOP', 52.0), ('KA-BP', 64.0), ('KA-CBP', 0.0), ('KA-CBP-S', 58.0), ('KA-CBP-L', 71.0),
    ('KA-GS', 61.0), ('KA-GSC', 79.0), ('KA-GSD', 94.0), ('KA-ROD', 33.0), ('KA-SROD', 27.0), ('KA-DB', 186.0),
    ('KA-DBX', 142.0), ('KA-VSP', 29.0), ('KA-WB', 39.0), ('KA-PR', 44.0), ('KA-TR', 215.0), ('KA-LIFT', 168.0),
    ('KA-SR', 57.0), ('KA-FOOT', 21.0);

-- ---- The Vintra variable interior and the stand-alone Vintra elements ----
-- Stand-ins chosen for the demo: the Vintra variable interior is ordered as
-- one article by its first module ("VV-MOD"), its base board apart; its
-- drawer is "VV-DR-" and its front: "H1", "H2", "H3" for one to three
-- drawer pitches, "HX" any other height. The stand-alone Vintra interior,
-- its drawer box and the Vintra variable element one code each, whatever
-- the size and colour; the interior as the frame hands it over carries its
-- module's code. Stand-in codes and prices.
INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES
    ('N_VV_H1', 0), ('N_VV_H2', 0), ('N_VV_H3', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_VV_H1', 'PT_HEIGHT_TYPE', '1190', 0, 0),
    ('N_VV_H2', 'PT_HEIGHT_TYPE', '2420', 0, 0),
    ('N_VV_H3', 'PT_HEIGHT_TYPE', '3650', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_VINTRAVAR_MODULE', 0), ('MC_VINTRAVAR_INTERIOR', 0), ('MC_VINTRAVAR_BASE', 0), ('MC_VINTRA_INTERIOR', 0), ('MC_VINTRA_DRAWER_BOX', 0),
    ('MC_VINTRA_VARIABLE', 0),
    ('MC_VINTRAVAR_DRAWER', 2), ('A_VV_DR', 0), ('SEL_VV_DR', 1), ('A_VV_H1', 0), ('A_VV_H2', 0), ('A_VV_H3', 0),
    ('A_VV_HX', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES
    ('MC_VINTRAVAR_MODULE', 'VV-MOD'), ('MC_VINTRAVAR_INTERIOR', 'VV-MOD'), ('MC_VINTRAVAR_BASE', 'VV-BASE'), ('MC_VINTRA_INTERIOR', 'VI-CAB'),
    ('MC_VINTRA_DRAWER_BOX', 'VI-DBX'), ('MC_VINTRA_VARIABLE', 'VV-EL'),
    ('A_VV_DR', 'VV-DR-'), ('A_VV_H1', 'H1'), ('A_VV_H2', 'H2'), ('A_VV_H3', 'H3'), ('A_VV_HX', 'HX');
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_VV_H1', 'A_VV_H1', 'N_VV_H1'), ('C_VV_H2', 'A_VV_H2', 'N_VV_H2'), ('C_VV_H3', 'A_VV_H3', 'N_VV_H3');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES
    ('SEL_VV_DR', 'C_VV_H1', 1), ('SEL_VV_DR', 'C_VV_H2', 2), ('SEL_VV_DR', 'C_VV_H3', 3);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES
    ('SEL_VV_DR', 'A_VV_HX');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_VINTRAVAR_DRAWER', 'A_VV_DR', 1), ('MC_VINTRAVAR_DRAWER', 'SEL_VV_DR', 2);
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES
    ('MC_VINTRAVAR_MODULE', 'qrv_vintravar_module'),
    ('MC_VINTRAVAR_INTERIOR', 'qrv_vintravar_interior'),
    ('MC_VINTRAVAR_BASE', 'qrv_base_vintra_var'),
    ('MC_VINTRAVAR_DRAWER', 'qrv_vintra_var_drawer'),
    ('MC_VINTRA_INTERIOR', 'qrv_vintra_interior'),
    ('MC_VINTRA_DRAWER_BOX', 'qrv_vintra_drawer_box'),
    ('MC_VINTRA_VARIABLE', 'qrv_vintra_variable');
-- Stand-in prices.
INSERT INTO "Prices" ("ArticleID", "Price") VALUES
    ('VV-MOD', 245.0), ('VV-BASE', 36.0), ('VV-DR-H1', 58.0), ('VV-DR-H2', 71.0), ('VV-DR-H3', 86.0),
    ('VV-DR-HX', 94.0), ('VI-CAB', 189.0), ('VI-DBX', 47.0), ('VV-EL', 312.0);
