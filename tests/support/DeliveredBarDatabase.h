#pragma once
// Builds the delivered bar database (`verosjk.mdb`) from its SQL in the source tree, for tests.
#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mako68::test {

// Runs SQL (several statements) on a file; the error text, empty on success.
inline std::string ExecSql(const QString& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open " + path.toStdString();
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = rc == SQLITE_OK ? "" : (error ? error : "error");
    sqlite3_free(error);
    sqlite3_close(db);
    return message;
}

// The first column of the first row of a query, as text ("" when there is none).
inline std::string QueryText(const QString& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(statement, 0);
            text = value ? reinterpret_cast<const char*>(value) : "";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return text;
}

// Makes `path` from the delivered SQL files in name order; the error text, empty on success.
inline std::string MakeDeliveredBarDatabase(const QString& path, const std::string& sourceDir) {
    const std::filesystem::path sqlDir =
        std::filesystem::path(sourceDir) / "data" / "db" / "verosjk.mdb";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sqlDir)) {
        if (entry.path().extension() == ".sql") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) return "no SQL in " + sqlDir.string();
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        if (std::string error = ExecSql(path, text.str()); !error.empty()) return error;
    }
    return {};
}

}  // namespace mako68::test
