// Build-time generator of the delivered databases: runs SQL files into a new SQLite file.
// It never touches an existing file, so a rebuild keeps the user's data.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mako68-mkdb OUTPUT.db FILE.sql...\n");
        return 2;
    }
    const fs::path output = argv[1];
    // An existing output is left as it is and counts as success.
    if (fs::exists(output)) return 0;
    fs::create_directories(output.parent_path());
    // The database is built under a ".building" name and renamed only when complete, so the output
    // never appears half-built; a leftover from an earlier failed run is removed first.
    const fs::path temporary = output.string() + ".building";
    fs::remove(temporary);

    sqlite3* db = nullptr;
    if (sqlite3_open(temporary.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "mako68-mkdb: cannot create %s\n", temporary.c_str());
        return 1;
    }
    // One transaction spans all files; a failure ends the loop, so later files are not run.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int i = 2; ok && i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        char* error = nullptr;
        // A file that cannot be read, or whose SQL fails, stops the build; sqlite3_free accepts
        // the null left when reading failed.
        if (!in || sqlite3_exec(db, text.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "mako68-mkdb: %s: %s\n", argv[i], error ? error : "cannot read");
            sqlite3_free(error);
            ok = false;
        }
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    // On failure the partial file is deleted and the status is 1.
    if (!ok) {
        fs::remove(temporary);
        return 1;
    }
    fs::rename(temporary, output);
    return 0;
}
