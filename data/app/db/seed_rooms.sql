-- Room templates: closed rooms of straight walls, offered in RoomNr order.
-- Coordinates in tenths of a millimetre; every room runs the same way round,
-- each wall starting where the one before it ends. Every room contains the
-- point (3750, 3750), where the template pictures start filling the floor.

INSERT INTO "Room" ("RoomID", "RoomNr") VALUES
    ('ROOM_RECT_4000_3000', 1),
    ('ROOM_SQUARE_3500', 2),
    ('ROOM_L_5000_4000', 3),
    ('ROOM_NICHE_4500_4000', 4);

-- ROOM_RECT_4000_3000
INSERT INTO "Wall" ("RoomID", "WallID", "X1", "Y1", "X2", "Y2", "ConnectWall1", "ConnectWall2") VALUES
    ('ROOM_RECT_4000_3000', 'W1', 0, 0, 40000, 0, 'W4', 'W2'),
    ('ROOM_RECT_4000_3000', 'W2', 40000, 0, 40000, 30000, 'W1', 'W3'),
    ('ROOM_RECT_4000_3000', 'W3', 40000, 30000, 0, 30000, 'W2', 'W4'),
    ('ROOM_RECT_4000_3000', 'W4', 0, 30000, 0, 0, 'W3', 'W1');

-- ROOM_SQUARE_3500
INSERT INTO "Wall" ("RoomID", "WallID", "X1", "Y1", "X2", "Y2", "ConnectWall1", "ConnectWall2") VALUES
    ('ROOM_SQUARE_3500', 'W1', 0, 0, 35000, 0, 'W4', 'W2'),
    ('ROOM_SQUARE_3500', 'W2', 35000, 0, 35000, 35000, 'W1', 'W3'),
    ('ROOM_SQUARE_3500', 'W3', 35000, 35000, 0, 35000, 'W2', 'W4'),
    ('ROOM_SQUARE_3500', 'W4', 0, 35000, 0, 0, 'W3', 'W1');

-- ROOM_L_5000_4000
INSERT INTO "Wall" ("RoomID", "WallID", "X1", "Y1", "X2", "Y2", "ConnectWall1", "ConnectWall2") VALUES
    ('ROOM_L_5000_4000', 'W1', 0, 0, 30000, 0, 'W6', 'W2'),
    ('ROOM_L_5000_4000', 'W2', 30000, 0, 30000, 15000, 'W1', 'W3'),
    ('ROOM_L_5000_4000', 'W3', 30000, 15000, 50000, 15000, 'W2', 'W4'),
    ('ROOM_L_5000_4000', 'W4', 50000, 15000, 50000, 40000, 'W3', 'W5'),
    ('ROOM_L_5000_4000', 'W5', 50000, 40000, 0, 40000, 'W4', 'W6'),
    ('ROOM_L_5000_4000', 'W6', 0, 40000, 0, 0, 'W5', 'W1');

-- ROOM_NICHE_4500_4000
INSERT INTO "Wall" ("RoomID", "WallID", "X1", "Y1", "X2", "Y2", "ConnectWall1", "ConnectWall2") VALUES
    ('ROOM_NICHE_4500_4000', 'W1', 45000, 32000, 30000, 32000, 'W8', 'W2'),
    ('ROOM_NICHE_4500_4000', 'W2', 30000, 32000, 30000, 40000, 'W1', 'W3'),
    ('ROOM_NICHE_4500_4000', 'W3', 30000, 40000, 15000, 40000, 'W2', 'W4'),
    ('ROOM_NICHE_4500_4000', 'W4', 15000, 40000, 15000, 32000, 'W3', 'W5'),
    ('ROOM_NICHE_4500_4000', 'W5', 15000, 32000, 0, 32000, 'W4', 'W6'),
    ('ROOM_NICHE_4500_4000', 'W6', 0, 32000, 0, 0, 'W5', 'W7'),
    ('ROOM_NICHE_4500_4000', 'W7', 0, 0, 45000, 0, 'W6', 'W8'),
    ('ROOM_NICHE_4500_4000', 'W8', 45000, 0, 45000, 32000, 'W7', 'W1');
