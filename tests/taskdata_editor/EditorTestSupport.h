#pragma once
// Small fixtures of the editor tests: one application object, a parts table in a temporary
// SQLite file, and key presses sent the way the window system sends them.

#include <QApplication>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>
#include <QWidget>
#include <vector>

namespace mako68::testing {

// The shared test main owns the application object.
inline QApplication& App() { return *static_cast<QApplication*>(QApplication::instance()); }

// A fresh database file holding one parts table with the six fields in their order.
class PartsDb {
public:
    explicit PartsDb(const QString& table, const std::vector<QVariantList>& rows = {})
        : table_(table) {
        App();
        connection_ = QStringLiteral("parts%1").arg(++counter());
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db_.setDatabaseName(dir_.filePath(QStringLiteral("t.db")));
        db_.open();
        QSqlQuery q(db_);
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
        q.exec(QStringLiteral("CREATE TABLE ") + quoted +
               QStringLiteral(" (序号 INTEGER, 长度 INTEGER, 宽度 INTEGER, 数量 INTEGER, 定向 "
                              "INTEGER, 名称 TEXT)"));
        for (const QVariantList& row : rows) {
            q.prepare(QStringLiteral("INSERT INTO ") + quoted +
                      QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?)"));
            for (const QVariant& v : row) q.addBindValue(v);
            q.exec();
        }
        quoted_ = quoted;
    }
    ~PartsDb() {
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
    QSqlDatabase db() const { return db_; }
    const QString& table() const { return table_; }

    // The stored rows in table order, each as its six values.
    std::vector<QVariantList> Rows() const {
        std::vector<QVariantList> rows;
        QSqlQuery q(db_);
        q.exec(QStringLiteral("SELECT * FROM ") + quoted_ + QStringLiteral(" ORDER BY rowid"));
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < 6; ++c) row.append(q.value(c));
            rows.push_back(row);
        }
        return rows;
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    QTemporaryDir dir_;
    QString table_;
    QString quoted_;
    QString connection_;
    QSqlDatabase db_;
};

inline void Press(QWidget* target, int key, const QString& text = {},
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

}  // namespace mako68::testing
