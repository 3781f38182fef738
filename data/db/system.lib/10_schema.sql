-- The task database: settings record, task catalogue, the default task and the templates from
-- which task tables are made. Field order is part of the format: rows are written by position.
-- Flags are stored as -1 (true) and 0 (false).

-- The settings record (exactly one row). dwmc holds the organisation name shown in captions and
-- on printed pages; empty means none. Files made before yhgj existed lack it; it reads as off
-- and is added when first stored.
CREATE TABLE config (
    btzt VARCHAR(32),   -- title font of printed pages
    zwzt VARCHAR(32),   -- body font
    lmzt VARCHAR(32),   -- column heading font
    ywzt VARCHAR(32),   -- digit font
    zb INTEGER,         -- -1: absolute coordinates on printed diagrams
    bkx INTEGER,        -- -1: border lines around printed tables
    xtcx INTEGER,       -- table line width 1..16
    ca INTEGER,         -- outer frame colour (red in the low byte)
    cb INTEGER,         -- inner frame colour
    fm INTEGER,
    Ts INTEGER,
    dwmc VARCHAR(50),
    yhgj INTEGER        -- -1: the improvement stage "优化改进" runs after every calculation
);

-- The task catalogue: one row per task, the sheet material and the name of its parts table.
CREATE TABLE TabCL (
    材料名称 VARCHAR(16),
    材料长度 INTEGER,
    材料宽度 INTEGER,
    材料厚度 REAL,
    锯缝 INTEGER,
    零件表名 VARCHAR(50),
    TabName VARCHAR(50) NOT NULL PRIMARY KEY
);

-- Parts tables: the default task, its pristine copy and the two templates of new tasks.
CREATE TABLE NONAME (
    序号 INTEGER,
    长度 INTEGER,
    宽度 INTEGER,
    数量 INTEGER,
    定向 INTEGER,
    名称 VARCHAR(24)
);

CREATE TABLE NONAME0 (
    序号 INTEGER,
    长度 INTEGER,
    宽度 INTEGER,
    数量 INTEGER,
    定向 INTEGER,
    名称 VARCHAR(24)
);

CREATE TABLE Temp (
    序号 INTEGER,
    长度 INTEGER,
    宽度 INTEGER,
    数量 INTEGER,
    定向 INTEGER,
    名称 VARCHAR(24)
);

CREATE TABLE Temp0 (
    序号 INTEGER,
    长度 INTEGER,
    宽度 INTEGER,
    数量 INTEGER,
    定向 INTEGER,
    名称 VARCHAR(24)
);

-- The structure of a product's parts table in a product category file.
CREATE TABLE TempCL (
    序号 INTEGER,
    长度 INTEGER,
    宽度 INTEGER,
    数量 INTEGER,
    定向 INTEGER,
    名称 VARCHAR(24),
    厚度 REAL,
    材料 VARCHAR(16)
);
