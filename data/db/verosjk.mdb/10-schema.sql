-- Bar cutting tasks: one row per task in rwtab, one row per part kind in ljtab.
CREATE TABLE "rwtab" (
    "id" INTEGER PRIMARY KEY AUTOINCREMENT,
    "rwmc" TEXT,
    "clmc" TEXT,
    "clcd" INTEGER DEFAULT 0,
    "saw" REAL DEFAULT 0
);

-- The first field is the record key; the program never reads or writes it by name.
CREATE TABLE "ljtab" (
    "ljid" INTEGER PRIMARY KEY AUTOINCREMENT,
    "ljbh" INTEGER DEFAULT 0,
    "cd" INTEGER DEFAULT 0,
    "sl" INTEGER DEFAULT 0,
    "rwid" INTEGER DEFAULT 0
);

CREATE INDEX "ljtab_rwid" ON "ljtab" ("rwid");
