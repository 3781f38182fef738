-- Product category 桌类 (desks and tables): one table per product, the parts of one set each,
-- in the field order of a product table. 序号 numbers itself as rows are typed.
CREATE TABLE "写字台1200" (
    序号 INTEGER PRIMARY KEY, 长度 INTEGER, 宽度 INTEGER, 数量 INTEGER, 定向 INTEGER,
    名称 VARCHAR(24), 厚度 REAL, 材料 VARCHAR(16)
);
CREATE TABLE "床头柜450" (
    序号 INTEGER PRIMARY KEY, 长度 INTEGER, 宽度 INTEGER, 数量 INTEGER, 定向 INTEGER,
    名称 VARCHAR(24), 厚度 REAL, 材料 VARCHAR(16)
);
