-- Sample tasks delivered with the program.
INSERT INTO "rwtab" ("id", "rwmc", "clmc", "clcd", "saw") VALUES
    (1, '推拉窗框料 1500×1200 共12樘', '6063铝合金型材 70系列', 6000, 3),
    (2, '钢结构檩条支撑', 'Q235镀锌方管 40×40×2', 6000, 2.5),
    (3, '楼板钢筋 第3层', 'HRB400 螺纹钢 Φ12', 9000, 0);

-- Sliding windows: frame heads and sills, frame jambs, sash rails, sash stiles, interlocks.
INSERT INTO "ljtab" ("ljbh", "cd", "sl", "rwid") VALUES
    (1, 1500, 24, 1),
    (2, 1200, 24, 1),
    (3, 1160, 48, 1),
    (4, 745, 48, 1),
    (5, 1110, 12, 1);

INSERT INTO "ljtab" ("ljbh", "cd", "sl", "rwid") VALUES
    (1, 2380, 16, 2),
    (2, 1850, 16, 2),
    (3, 1240, 32, 2),
    (4, 960, 40, 2),
    (5, 615, 60, 2),
    (6, 420, 24, 2);

-- Sheared bars, no kerf.
INSERT INTO "ljtab" ("ljbh", "cd", "sl", "rwid") VALUES
    (1, 4150, 36, 3),
    (2, 3200, 20, 3),
    (3, 2450, 40, 3),
    (4, 1800, 44, 3),
    (5, 950, 60, 3);
