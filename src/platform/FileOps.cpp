/*
 * Carries out the program's file steps with Qt file classes, turning every failure into a Status
 * with the path and Qt's error text. Copy, delete, rename and the final replace each ask the
 * process-wide gate first, through Step, and return its refusal without touching the file. Setting
 * permissions and making folders do not ask the gate. SaveCopyOver streams the source in chunks
 * into a QSaveFile and commits only after the gate agrees, cancelling on any earlier failure.
 */
#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace mako68 {

namespace {

FileStepGate& Gate() {
    // A function-local static holds one gate for the whole program; it stays empty until
    // SetFileStepGate sets it.
    static FileStepGate gate;
    return gate;
}

// Whether the gate lets the step go ahead; the error to return when it does not.
Status Step(const char* step, const QString& path) {
    // An empty gate tests false, so every step goes ahead.
    if (Gate() && !Gate()(QString::fromLatin1(step), path)) {
        return Status::Error(QStringLiteral("%1 of %2 stopped").arg(QLatin1String(step), path));
    }
    return Status::Ok();
}

}  // namespace

void SetFileStepGate(FileStepGate gate) {
    Gate() = std::move(gate);
}

bool FileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

Status CopyFile(const QString& source, const QString& target) {
    if (Status s = Step("copy", target); !s) return s;
    QFile file(source);
    if (!file.copy(target)) {
        return Status::Error(
            QStringLiteral("cannot copy %1 to %2: %3").arg(source, target, file.errorString()));
    }
    return Status::Ok();
}

Status RemoveFile(const QString& path) {
    // This check comes before the gate, so deleting an absent file never consults it.
    if (!QFileInfo::exists(path)) return Status::Ok();
    if (Status s = Step("delete", path); !s) return s;
    QFile file(path);
    if (!file.remove()) {
        return Status::Error(QStringLiteral("cannot delete %1: %2").arg(path, file.errorString()));
    }
    return Status::Ok();
}

Status SetArchiveOnly(const QString& path) {
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    // A file its owner can already write needs no change.
    if (permissions.testFlag(QFileDevice::WriteOwner)) return Status::Ok();
    if (!QFile::setPermissions(path,
                               permissions | QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return Status::Error(QStringLiteral("cannot make %1 writable").arg(path));
    }
    return Status::Ok();
}

Status SaveCopyOver(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return Status::Error(QStringLiteral("cannot read %1: %2").arg(source, in.errorString()));
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        return Status::Error(QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
    }
    // Reading 1 MiB at a time keeps memory bounded for large files.
    constexpr qint64 kChunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        // An empty read without an error is the end of the file; an empty read with an error
        // aborts the copy.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            // cancelWriting discards the temporary file, so the target keeps its old content.
            out.cancelWriting();
            return Status::Error(
                QStringLiteral("cannot read %1: %2").arg(source, in.errorString()));
        }
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return Status::Error(
                QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
        }
    }
    // The gate is asked only after all data is written, so a refusal models dying just before the
    // rename.
    if (Status s = Step("replace", target); !s) {
        out.cancelWriting();
        return s;
    }
    // commit() flushes the temporary file to disk before renaming it over the target.
    if (!out.commit()) {
        return Status::Error(
            QStringLiteral("cannot replace %1: %2").arg(target, out.errorString()));
    }
    return Status::Ok();
}

Status RenameFile(const QString& source, const QString& target) {
    if (Status s = Step("rename", target); !s) return s;
    QFile file(source);
    if (!file.rename(target)) {
        return Status::Error(
            QStringLiteral("cannot rename %1 to %2: %3").arg(source, target, file.errorString()));
    }
    return Status::Ok();
}

Status MakeFolder(const QString& path) {
    if (!QDir().mkpath(path)) return Status::Error(QStringLiteral("cannot create %1").arg(path));
    return Status::Ok();
}

void LetEventsRun() {
    // processEvents needs an application object; without one the call is skipped.
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
}

}  // namespace mako68
