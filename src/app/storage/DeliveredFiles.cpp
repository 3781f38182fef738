/*
 * Rebuilds the delivered task database and help pages from files compiled into the program's
 * resources. WriteDeliveredTaskDb builds the database under a ".building" name with BuildDatabase.
 * BuildDatabase runs every *.sql resource script, in name order and inside one transaction, after
 * cutting each script into statements with SplitSqlStatements. Only a finished build is renamed
 * onto the target path. RestoreHelpPages walks the help resource tree and copies in each page the
 * help folder lacks.
 */
#include "app/storage/DeliveredFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/Database.h"
#include "platform/FileOps.h"

namespace mako68 {

namespace {

const QString kDeliveredDb = QStringLiteral(":/delivered/db/system.lib");
const QString kDeliveredHelp = QStringLiteral(":/delivered/help");

QByteArray Resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Status BuildDatabase(const QString& path) {
    QDir dir(kDeliveredDb);
    // QDir::Name sorts the scripts, so their file names set the order in which they run.
    const QStringList scripts = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (scripts.isEmpty()) return Status::Error(QStringLiteral("no delivered database"));
    Database db;
    if (Status opened = db.Open(path, Database::OpenMode::CreateFile); !opened) return opened;
    // The first statement that fails ends both loops, and its status is what the lambda returns.
    return db.Transaction([&]() -> Status {
        for (const QString& script : scripts) {
            // A script that cannot be read yields an empty array from Resource, so it adds no
            // statements and raises no error.
            const QString sql = QString::fromUtf8(Resource(dir.filePath(script)));
            for (const QString& statement : SplitSqlStatements(sql)) {
                if (Status s = db.Exec(statement); !s) return s;
            }
        }
        return Status::Ok();
    });
}

}  // namespace

QStringList SplitSqlStatements(const QString& sql) {
    QStringList statements;
    QString current;
    QChar quote;  // the quote character of an open literal or identifier
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            current += c;
            if (c == quote) quote = QChar();  // a doubled quote closes and reopens
            continue;
        }
        // A "--" comment is skipped up to its newline, which the for loop's ++i then consumes. A
        // semicolon inside the comment therefore never splits, and the single newline kept here
        // keeps the text on either side of the comment apart.
        if (c == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-')) {
            while (i < sql.size() && sql[i] != QLatin1Char('\n')) ++i;
            current += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) quote = c;
        if (c == QLatin1Char(';')) {
            // Pieces that are only whitespace, such as those from ";;" or a trailing ";", are
            // dropped. Kept statements are stored trimmed.
            if (!current.trimmed().isEmpty()) statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // Text after the last semicolon still counts, so "A; B" gives two statements.
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

Status WriteDeliveredTaskDb(const QString& path) {
    if (FileExists(path)) return Status::Error(QStringLiteral("%1 exists").arg(path));
    const QString building = path + QStringLiteral(".building");
    (void)RemoveFile(building);
    if (Status built = BuildDatabase(building); !built) {
        (void)RemoveFile(building);
        return built;
    }
    if (Status renamed = RenameFile(building, path); !renamed) {
        (void)RemoveFile(building);
        return renamed;
    }
    return Status::Ok();
}

QStringList RestoreHelpPages(const QString& helpFolder) {
    QStringList restored;
    QDirIterator pages(kDeliveredHelp, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString resource = pages.next();
        // Strips the resource root and its slash: ":/delivered/help/a/b.htm" becomes "a/b.htm".
        const QString name = resource.mid(kDeliveredHelp.size() + 1);
        const QString target = helpFolder + QLatin1Char('/') + name;
        // Existing pages are never replaced. A page whose folder cannot be made, or whose copy
        // fails, is skipped quietly and is missing from the returned list.
        if (QFileInfo::exists(target)) continue;
        if (!MakeFolder(QFileInfo(target).absolutePath())) continue;
        if (SaveCopyOver(resource, target)) restored << name;
    }
    return restored;
}

}  // namespace mako68
