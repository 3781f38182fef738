-- The template of the product window: its scratch file Tables.mdb is a fresh copy of this file
-- at every opening, and a new product category starts as a copy of it (without `temp`).
-- `temp` collects the parts of the chosen products; 序号 is the order in which rows were first
-- collected, written by the program. Field order is part of the format: rows are copied by
-- position.
CREATE TABLE temp (
    序号 INTEGER,
    长度 INTEGER,
    宽度 INTEGER,
    数量 INTEGER,
    定向 INTEGER,
    名称 VARCHAR(24),
    厚度 REAL,
    材料 VARCHAR(16)
);
