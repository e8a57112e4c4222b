-- Colours of the demo catalogue. Ids, codes and the texture files of the
-- textured decors follow the catalogue's built-in texture table; every RGB
-- value, reflection, shininess, code not named there and every picture is a
-- stand-in chosen for the demo. Pictures lie in img/, textures in
-- img/textures/ (both drawn by img/make_images.py from this file). A colour's
-- name is the translation of its id (quorvane.tsv).

INSERT INTO "Colors" ("ColorID", "Expired", "EndOfLife", "ManufacturerOnly", "StructureRotated", "New", "Red", "Green", "Blue", "Alpha", "Reflection", "Shininess", "ColorCode", "Thickness", "img_filename", "texture_filename", "normal_map_filename", "texture_size_u", "texture_size_v", "texture_mode") VALUES
    -- Melamine plain colours (8 mm door panels; the interior boards take their thickness from the board).
    ('COL_A003_WIT', 0, 0, 0, 0, 0, 246, 246, 242, 255, 0.1, 20, 'A003', 80, 'col_a003_wit.png', '', '', 0, 0, 0),
    ('COL_A001_ZWART', 0, 0, 0, 0, 0, 32, 32, 32, 255, 0.1, 20, 'A001', 80, 'col_a001_zwart.png', '', '', 0, 0, 0),
    ('COL_A013_LICHTGRIJS', 0, 0, 0, 0, 0, 200, 200, 196, 255, 0.1, 20, 'A013', 80, 'col_a013_lichtgrijs.png', '', '', 0, 0, 0),
    ('COL_A020_ANTRACIET', 0, 0, 0, 0, 0, 72, 74, 77, 255, 0.1, 20, 'A020', 80, 'col_a020_antraciet.png', '', '', 0, 0, 0),
    ('COL_A030_CREME', 0, 1, 0, 0, 0, 238, 229, 205, 255, 0.1, 20, 'A030', 80, 'col_a030_creme.png', '', '', 0, 0, 0),
    ('COL_A040_SATIJNGRIJS', 0, 0, 0, 0, 1, 176, 176, 170, 255, 0.1, 20, 'A040', 80, 'col_a040_satijngrijs.png', '', '', 0, 0, 0),
    ('COL_A050_KASJMIR', 0, 0, 1, 0, 0, 214, 204, 186, 255, 0.1, 20, 'A050', 80, 'col_a050_kasjmir.png', '', '', 0, 0, 0),
    ('COL_U54_WHITERAY', 0, 0, 0, 0, 0, 238, 238, 236, 255, 0.1, 20, 'U54', 80, 'col_u54_whiteray.png', 'G62.tga', '', 1000, 1000, 0),
    ('COL_U55_VANILLARAY', 0, 0, 0, 0, 0, 240, 230, 205, 255, 0.1, 20, 'U55', 80, 'col_u55_vanillaray.png', 'G62.tga', '', 1000, 1000, 0),
    ('COL_D102_SILVERRAY', 0, 0, 0, 0, 0, 190, 192, 194, 255, 0.1, 20, 'D102', 80, 'col_d102_silverray.png', 'G62.tga', '', 1000, 1000, 0),
    ('COL_STD_WHITE', 0, 0, 0, 0, 0, 250, 250, 248, 255, 0.1, 20, 'A003', 80, 'col_std_white.png', '', '', 0, 0, 0),
    ('COL_STD_BLACK', 0, 0, 0, 0, 0, 28, 28, 28, 255, 0.1, 20, 'A001', 80, 'col_std_black.png', '', '', 0, 0, 0),
    ('COL_STD_VANILLA', 0, 0, 0, 0, 0, 243, 234, 200, 255, 0.1, 20, 'A030', 80, 'col_std_vanilla.png', '', '', 0, 0, 0),
    -- Melamine wood and stone decors.
    ('COL_B105_BARDOLINO_EIKEN', 0, 0, 0, 0, 0, 196, 160, 112, 255, 0.1, 15, 'B105', 80, 'col_b105_bardolino_eiken.png', 'B105.tga', '', 6000, 6000, 2),
    ('COL_B109_SHERMAN_EIKEN', 0, 0, 0, 1, 0, 150, 110, 75, 255, 0.1, 15, 'B109', 80, 'col_b109_sherman_eiken.png', 'H1346_1221x1406.tga', '', 12210, 14060, 2),
    ('COL_B120_SONOMA_EIKEN', 0, 0, 0, 0, 0, 214, 182, 140, 255, 0.1, 15, 'B120', 80, 'col_b120_sonoma_eiken.png', 'B105.tga', '', 6000, 6000, 0),
    ('COL_B188_CARINI_NOTELAAR', 0, 0, 0, 0, 0, 110, 76, 50, 255, 0.1, 15, 'B188', 80, 'col_b188_carini_notelaar.png', 'H3710_1300x1308.tga', '', 13000, 13080, 2),
    ('COL_B106_WENGE', 1, 1, 0, 0, 0, 64, 46, 36, 255, 0.1, 15, 'B106', 80, 'col_b106_wenge.png', 'B106.tga', '', 6000, 6000, 2),
    ('COL_S001_BEIGE', 0, 0, 0, 0, 0, 200, 190, 170, 255, 0.1, 10, 'S001', 80, 'col_s001_beige.png', 'beton.tga', 'beton_n.tga', 3000, 3000, 0),
    ('COL_S002_ANTRACIET', 0, 0, 0, 0, 0, 82, 82, 84, 255, 0.1, 10, 'S002', 80, 'col_s002_antraciet.png', 'beton.tga', 'beton_n.tga', 3000, 3000, 0),
    -- Zoom plain colours and decors.
    ('COL_ZOOM_W1100_ALPINE_WIT', 0, 0, 0, 0, 0, 248, 248, 246, 255, 0.1, 20, 'W1100', 80, 'col_zoom_w1100_alpine_wit.png', '', '', 0, 0, 0),
    ('COL_ZOOM_U702_KASJMIR', 0, 0, 0, 0, 0, 182, 172, 158, 255, 0.1, 20, 'U702', 80, 'col_zoom_u702_kasjmir.png', '', '', 0, 0, 0),
    ('COL_ZOOM_H1150_ST10', 0, 0, 0, 0, 0, 170, 130, 90, 255, 0.1, 15, 'H1150', 80, 'col_zoom_h1150_st10.png', 'H1150_10_410_398.tga', '', 12300, 11940, 2),
    ('COL_ZOOM_H3031_ST9', 0, 0, 0, 0, 0, 120, 86, 60, 255, 0.1, 15, 'H3031', 80, 'col_zoom_h3031_st9.png', 'H3031_9_390_411.tga', '', 11700, 12330, 2),
    -- Cleaf structured boards (18 mm).
    ('COL_CLEAF_C001', 0, 0, 0, 0, 0, 236, 233, 226, 255, 0.1, 20, 'C001', 180, 'col_cleaf_c001.png', 'Smart.tga', 'Smart_n.tga', 4000, 4000, 0),
    ('COL_CLEAF_C002', 0, 0, 0, 0, 0, 122, 120, 114, 255, 0.1, 20, 'C002', 180, 'col_cleaf_c002.png', 'Smart.tga', 'Smart_n.tga', 4000, 4000, 0),
    ('COL_CLEAF_C101', 0, 0, 0, 0, 0, 162, 132, 100, 255, 0.1, 20, 'C101', 180, 'col_cleaf_c101.png', 'Alter.tga', 'Alter_n.tga', 3500, 3500, 0),
    ('COL_CLEAF_C201', 0, 0, 0, 0, 0, 92, 87, 82, 255, 0.1, 20, 'C201', 180, 'col_cleaf_c201.png', 'Nadir_2.tga', 'Nadir_2_n.tga', 4000, 4000, 0),
    -- High-gloss fronts (19 mm).
    ('COL_HG02_WIT', 0, 0, 0, 0, 0, 250, 250, 250, 255, 0.5, 90, 'HG02', 190, 'col_hg02_wit.png', '', '', 0, 0, 0),
    ('COL_HG03_ZWART', 0, 0, 0, 0, 0, 22, 22, 24, 255, 0.5, 90, 'HG03', 190, 'col_hg03_zwart.png', '', '', 0, 0, 0),
    ('COL_HG05_MAGNOLIA', 0, 0, 0, 0, 0, 242, 235, 215, 255, 0.5, 90, 'HG05', 190, 'col_hg05_magnolia.png', '', '', 0, 0, 0),
    -- Hollin solid wood fronts (19 mm).
    ('COL_H010_HOLLIN_EIKEN', 0, 0, 0, 0, 0, 186, 146, 100, 255, 0.1, 15, 'H010', 190, 'col_h010_hollin_eiken.png', 'hollin.tga', '', 8000, 8000, 0),
    ('COL_H011_HOLLIN_NOTEN', 0, 0, 0, 0, 0, 104, 72, 46, 255, 0.1, 15, 'H011', 190, 'col_h011_hollin_noten.png', 'hollin.tga', '', 8000, 8000, 0),
    -- Lacquered glass (4 mm): standard, extra and satin-matt.
    ('COL_G001_GELAKT_WIT', 0, 0, 0, 0, 0, 245, 245, 240, 255, 0.4, 80, 'G001', 40, 'col_g001_gelakt_wit.png', '', '', 0, 0, 0),
    ('COL_G002_GELAKT_ZWART', 0, 0, 0, 0, 0, 26, 26, 26, 255, 0.4, 80, 'G002', 40, 'col_g002_gelakt_zwart.png', '', '', 0, 0, 0),
    ('COL_G003_GELAKT_CREME', 0, 0, 0, 0, 0, 238, 226, 200, 255, 0.4, 80, 'G003', 40, 'col_g003_gelakt_creme.png', '', '', 0, 0, 0),
    ('COL_G101_GELAKT_ROOD', 0, 0, 0, 0, 0, 160, 32, 36, 255, 0.4, 80, 'G101', 40, 'col_g101_gelakt_rood.png', '', '', 0, 0, 0),
    ('COL_G102_GELAKT_TAUPE', 0, 0, 0, 0, 0, 140, 126, 112, 255, 0.4, 80, 'G102', 40, 'col_g102_gelakt_taupe.png', '', '', 0, 0, 0),
    ('COL_G201_SATIMAT_WIT', 0, 0, 0, 0, 0, 234, 234, 231, 255, 0.2, 40, 'G201', 40, 'col_g201_satimat_wit.png', '', '', 0, 0, 0),
    ('COL_G202_SATIMAT_ZWART', 0, 0, 0, 0, 0, 36, 36, 36, 255, 0.2, 40, 'G202', 40, 'col_g202_satimat_zwart.png', '', '', 0, 0, 0),
    -- Mirrors (4 mm).
    ('COL_M001_SPIEGEL_BLANK', 0, 0, 0, 0, 0, 215, 220, 222, 255, 0.9, 120, 'M001', 40, 'col_m001_spiegel_blank.png', '', '', 0, 0, 0),
    ('COL_M002_SPIEGEL_BRONS', 0, 0, 0, 0, 0, 170, 140, 110, 255, 0.9, 120, 'M002', 40, 'col_m002_spiegel_brons.png', '', '', 0, 0, 0),
    ('COL_M003_SPIEGEL_GRIJS', 0, 0, 0, 0, 0, 120, 122, 125, 255, 0.9, 120, 'M003', 40, 'col_m003_spiegel_grijs.png', '', '', 0, 0, 0),
    ('COL_M011_MIRALITE_BLANK', 0, 0, 0, 0, 0, 220, 224, 226, 255, 0.9, 120, 'M011', 40, 'col_m011_miralite_blank.png', '', '', 0, 0, 0),
    ('COL_M012_MIRALITE_BRONS', 0, 0, 0, 0, 0, 175, 146, 116, 255, 0.9, 120, 'M012', 40, 'col_m012_miralite_brons.png', '', '', 0, 0, 0),
    -- Clear, tinted and laminated glass.
    ('COL_N027_WIT', 0, 0, 0, 0, 0, 225, 235, 235, 120, 0.6, 100, 'N027', 40, 'col_n027_wit.png', 'glass.tga', '', 2000, 2000, 0),
    ('COL_STD_GLASS', 0, 0, 0, 0, 0, 210, 230, 230, 110, 0.6, 100, 'N001', 40, 'col_std_glass.png', '', '', 0, 0, 0),
    ('COL_R040_BLANK', 0, 0, 0, 0, 0, 215, 232, 232, 100, 0.6, 100, 'R040', 40, 'col_r040_blank.png', '', '', 0, 0, 0),
    ('COL_N030_PARSOL_GRIJS', 0, 0, 0, 0, 0, 120, 125, 125, 150, 0.6, 100, 'N030', 40, 'col_n030_parsol_grijs.png', '', '', 0, 0, 0),
    ('COL_N031_PARSOL_BRONS', 0, 0, 0, 0, 0, 150, 120, 90, 150, 0.6, 100, 'N031', 40, 'col_n031_parsol_brons.png', '', '', 0, 0, 0),
    ('COL_L001_GELAAGD_BLANK', 0, 0, 0, 0, 0, 220, 235, 235, 120, 0.6, 100, 'L001', 60, 'col_l001_gelaagd_blank.png', '', '', 0, 0, 0),
    ('COL_L002_GELAAGD_MAT_WIT', 0, 0, 0, 0, 0, 240, 240, 240, 200, 0.3, 40, 'L002', 60, 'col_l002_gelaagd_mat_wit.png', '', '', 0, 0, 0),
    ('COL_VEILIGHEIDSFOLIE', 0, 0, 0, 0, 0, 240, 240, 240, 60, 0.2, 20, 'F001', 0, 'col_veiligheidsfolie.png', '', '', 0, 0, 0),
    -- Special door panels: custom RAL lacquer, the customer's own filling, leather look, vinyl, art graphics, textiles.
    ('COL_RAL_CUSTOM', 0, 0, 0, 0, 0, 200, 200, 200, 255, 0.3, 60, 'RAL', 80, 'col_ral_custom.png', 'Ral_Custom.tga', '', 4000, 4000, 0),
    ('COL_EIGEN_VULLING', 0, 0, 0, 0, 0, 230, 225, 215, 255, 0.1, 20, 'EV', 80, 'col_eigen_vulling.png', '', '', 0, 0, 0),
    ('COL_SIBU_LEATHER_BRUIN', 0, 0, 0, 0, 0, 112, 72, 46, 255, 0.1, 10, 'SB01', 80, 'col_sibu_leather_bruin.png', '', '', 0, 0, 0),
    ('COL_SIBU_STRUCTURE_ZILVER', 0, 0, 0, 0, 0, 190, 190, 195, 255, 0.4, 60, 'SB02', 80, 'col_sibu_structure_zilver.png', '', '', 0, 0, 0),
    ('COL_V001_VINYL_WIT', 0, 0, 0, 0, 0, 245, 245, 245, 255, 0.2, 30, 'V001', 80, 'col_v001_vinyl_wit.png', '', '', 0, 0, 0),
    ('COL_V002_VINYL_GRIJS', 0, 0, 0, 0, 0, 150, 150, 150, 255, 0.2, 30, 'V002', 80, 'col_v002_vinyl_grijs.png', '', '', 0, 0, 0),
    ('COL_ARTGR_AG01-A_HERRINGBONE_PURPLE', 0, 0, 0, 0, 0, 120, 80, 140, 255, 0.1, 20, 'AG01-A', 80, 'col_artgr_ag01-a_herringbone_purple.png', 'AG01-A.tga', '', 4235, 4235, 2),
    ('COL_ARTGR_AG05-J_CIRCLE_MINT', 0, 0, 0, 0, 0, 150, 210, 190, 255, 0.1, 20, 'AG05-J', 80, 'col_artgr_ag05-j_circle_mint.png', 'AG05-J.tga', '', 1600, 1600, 2),
    ('COL_P001_LLOYD_LOOM', 0, 0, 0, 0, 0, 200, 180, 140, 255, 0.1, 5, 'P001', 80, 'col_p001_lloyd_loom.png', 'Lloydloom.tga', 'Lloydloom_n.tga', 3000, 3000, 0),
    ('COL_O001_BAMBOE', 0, 0, 0, 0, 0, 205, 185, 135, 255, 0.1, 5, 'O001', 80, 'col_o001_bamboe.png', 'bamboe.tga', 'bamboe_n.tga', 1000, 1000, 0),
    ('COL_X001_STOF_ANTRACIET', 0, 0, 0, 0, 0, 76, 76, 80, 255, 0.0, 1, 'X001', 0, 'col_x001_stof_antraciet.png', '', '', 0, 0, 0),
    ('COL_X002_STOF_ZAND', 0, 0, 0, 0, 0, 200, 186, 160, 255, 0.0, 1, 'X002', 0, 'col_x002_stof_zand.png', '', '', 0, 0, 0),
    ('COL_TESKEL_COUNTRY_WIT', 0, 0, 0, 0, 0, 240, 236, 225, 255, 0.1, 20, 'TC01', 80, 'col_teskel_country_wit.png', '', 'stripes_n.tga', 3000, 3000, 0),
    ('COL_TESKEL_COUNTRY_GRIJS', 0, 0, 0, 0, 0, 170, 170, 165, 255, 0.1, 20, 'TC02', 80, 'col_teskel_country_grijs.png', '', 'stripes_n.tga', 3000, 3000, 0),
    -- Profile colours: aluminium, lacquered, powder-coated and wood.
    ('COL_Z003_ALUMINIUM_NATUREL', 0, 0, 0, 0, 0, 190, 192, 195, 255, 0.6, 100, 'Z003', 0, 'col_z003_aluminium_naturel.png', '', '', 0, 0, 0),
    ('COL_Z007_ANOLUX', 0, 0, 0, 0, 0, 206, 206, 200, 255, 0.6, 100, 'Z007', 0, 'col_z007_anolux.png', '', '', 0, 0, 0),
    ('COL_Z001_WIT', 0, 0, 0, 0, 0, 245, 245, 245, 255, 0.4, 80, 'Z001', 0, 'col_z001_wit.png', '', '', 0, 0, 0),
    ('COL_Z002_ZWART', 0, 0, 0, 0, 0, 30, 30, 30, 255, 0.4, 80, 'Z002', 0, 'col_z002_zwart.png', '', '', 0, 0, 0),
    ('COL_Z008_MOKKA', 0, 0, 0, 0, 0, 100, 76, 60, 255, 0.4, 80, 'Z008', 0, 'col_z008_mokka.png', '', '', 0, 0, 0),
    ('COL_Z010_INOX_LOOK', 0, 0, 0, 0, 0, 176, 176, 172, 255, 0.7, 110, 'Z010', 0, 'col_z010_inox_look.png', '', '', 0, 0, 0),
    ('COL_Z020_BRONS', 0, 0, 0, 0, 0, 140, 110, 76, 255, 0.6, 100, 'Z020', 0, 'col_z020_brons.png', '', '', 0, 0, 0),
    ('COL_Z030_POEDER_WIT', 0, 0, 0, 0, 0, 240, 240, 238, 255, 0.2, 30, 'Z030', 0, 'col_z030_poeder_wit.png', '', '', 0, 0, 0),
    ('COL_Z031_POEDER_ZWART', 0, 0, 0, 0, 0, 28, 28, 28, 255, 0.2, 30, 'Z031', 0, 'col_z031_poeder_zwart.png', '', '', 0, 0, 0),
    ('COL_W001_EIKEN_PROFIEL', 0, 0, 0, 0, 0, 180, 140, 96, 255, 0.1, 15, 'W001', 0, 'col_w001_eiken_profiel.png', 'B105.tga', '', 6000, 6000, 0),
    ('COL_W002_NOTEN_PROFIEL', 0, 0, 0, 0, 0, 106, 76, 50, 255, 0.1, 15, 'W002', 0, 'col_w002_noten_profiel.png', 'H3710_1300x1308.tga', '', 13000, 13080, 0),
    -- Grips and door links.
    ('COL_GRIP_ALU_LOOK', 0, 0, 0, 0, 0, 186, 188, 190, 255, 0.6, 100, 'GA01', 0, 'col_grip_alu_look.png', '', '', 0, 0, 0),
    ('COL_GRIP_CHROME', 0, 0, 0, 0, 0, 222, 224, 226, 255, 0.9, 128, 'GC01', 0, 'col_grip_chrome.png', '', '', 0, 0, 0),
    ('COL_GRIP_BLACK_OAK', 0, 0, 0, 0, 0, 60, 46, 36, 255, 0.1, 15, 'GB01', 0, 'col_grip_black_oak.png', 'H1346_1221x1406.tga', '', 12210, 14060, 2),
    ('COL_GRIP_LEATHER_BRUIN', 0, 0, 0, 0, 0, 120, 76, 46, 255, 0.1, 10, 'GL01', 0, 'col_grip_leather_bruin.png', '', '', 0, 0, 0),
    ('COL_LINK_WIT', 0, 0, 0, 0, 0, 240, 240, 240, 255, 0.3, 50, 'LK01', 0, 'col_link_wit.png', '', '', 0, 0, 0),
    ('COL_LINK_BRUIN', 0, 0, 0, 0, 0, 110, 80, 56, 255, 0.3, 50, 'LK02', 0, 'col_link_bruin.png', '', '', 0, 0, 0),
    -- Office and Torva lacquer colours.
    ('COL_K001_OFFICE_LICHTGRIJS', 0, 0, 0, 0, 0, 210, 210, 206, 255, 0.1, 20, 'K001', 80, 'col_k001_office_lichtgrijs.png', '', '', 0, 0, 0),
    ('COL_K002_OFFICE_BEUKEN', 0, 0, 0, 0, 0, 216, 182, 142, 255, 0.1, 15, 'K002', 80, 'col_k002_office_beuken.png', '', '', 0, 0, 0),
    ('COL_T001_TORVA_LAK_WIT', 0, 0, 0, 0, 0, 248, 248, 245, 255, 0.3, 60, 'T001', 190, 'col_t001_torva_lak_wit.png', '', '', 0, 0, 0),
    ('COL_T002_TORVA_LAK_TAUPE', 0, 0, 0, 0, 0, 150, 136, 122, 255, 0.3, 60, 'T002', 190, 'col_t002_torva_lak_taupe.png', '', '', 0, 0, 0);
