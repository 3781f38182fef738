#pragma once
// Test fixture: a program folder in a temporary directory with a delivered system.lib, and the
// byte-level checks the working-copy tests need.

#include <QFile>
#include <QTemporaryDir>

#include "../taskdata/DeliveredTaskDb.h"
#include "app/storage/ProgramPaths.h"

namespace mako68::testing {

inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

class ProgramFolder {
public:
    ProgramFolder() : paths_(ResolvePaths(dir_.path())) {}

    bool MakeLibrary() { return MakeDeliveredTaskDb(paths_.LibPath); }
    const ProgramPaths& paths() const { return paths_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    ProgramPaths paths_;
};

}  // namespace mako68::testing
