-- Delivered content: the settings and the default task, a bookcase 800 wide, 2000 high and
-- 350 deep in 18 mm melamine board. Doors, sides and back keep their grain direction.

INSERT INTO config (btzt, zwzt, lmzt, ywzt, zb, bkx, xtcx, ca, cb, fm, Ts, dwmc, yhgj)
VALUES ('Noto Serif CJK SC', 'Noto Sans CJK SC', 'Noto Sans CJK SC', 'Noto Sans Mono CJK SC',
        0, -1, 4, 16748672, 15790320, 0, 0, '', 0);

INSERT INTO TabCL VALUES ('三聚氰胺板', 2440, 1220, 18, 4, 'NONAME', 'NONAME');

INSERT INTO NONAME0 VALUES
    (1, 2000, 350, 2, -1, '侧板'),
    (2, 764, 350, 2, 0, '顶底板'),
    (3, 762, 330, 4, 0, '层板'),
    (4, 1990, 790, 1, -1, '背板'),
    (5, 1990, 397, 2, -1, '门板'),
    (6, 764, 80, 1, 0, '踢脚板'),
    (7, 396, 180, 2, -1, '抽屉面板'),
    (8, 300, 150, 4, 0, '抽屉侧板');

INSERT INTO NONAME SELECT * FROM NONAME0;
