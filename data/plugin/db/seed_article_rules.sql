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
