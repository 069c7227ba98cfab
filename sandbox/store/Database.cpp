/*
 * Wraps one SQLite connection, through which all statements pass as prepared queries kept by their
 * SQL text. `open` must come first, as it makes the connection and runs the schema. Changes are
 * grouped with savepoints rather than plain transactions, so groups can nest.
 */
#include "sandbox/store/Database.h"

#include "sandbox/Http.h"
#include "sandbox/store/Files.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

namespace sandbox {

namespace {

Refusal failure(const QSqlError& error)
{
    return {status::SERVER_ERROR, "database: " + error.text()};
}

} // namespace

QJsonObject Row::pick(std::initializer_list<const char*> columns) const
{
    QJsonObject record;
    for (const char* column : columns)
        record.insert(QLatin1StringView(column), (*this)[column]);
    return record;
}

// A unique connection name lets several databases be open side by side.
Database::Database() : _connection(QUuid::createUuid().toString()) {}

Database::~Database()
{
    // The queries use the connection, so they have to go before it is removed.
    _prepared.clear();
    QSqlDatabase::removeDatabase(_connection);
}

void Database::open(const QString& path)
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", _connection);
    database.setDatabaseName(path);
    if (!database.open())
        throw failure(database.lastError());
    run("PRAGMA foreign_keys = ON");
    transaction([this] {
        // The text is cut at every semicolon, so no statement or comment in the schema may contain
        // one of its own. Dropping the last character, the final semicolon, avoids an empty
        // statement at the end.
        for (const QByteArray& statement :
             readFile(":/sandbox/store/schema.sql").trimmed().chopped(1).split(';'))
            run(statement);
    });
}

int Database::run(const QString& sql, Values values)
{
    return execute(sql, values).lastInsertId().toInt();
}

QList<Row> Database::rows(const QString& sql, Values values)
{
    QSqlQuery& query = execute(sql, values);
    const QSqlRecord names = query.record();
    QList<Row> found;
    while (query.next()) {
        QJsonObject columns;
        // Of two columns with the same name, as a join can give, the later one replaces the
        // earlier.
        for (int i = 0; i < names.count(); ++i)
            columns.insert(names.fieldName(i), query.isNull(i) ? QJsonValue() : query.value(i).toJsonValue());
        found << Row(columns);
    }
    return found;
}

void Database::transaction(const std::function<void()>& work)
{
    // Nested savepoints share this name, and SQLite acts on the innermost. Releasing an inner one
    // only merges it into the outer, which can still undo it.
    run("SAVEPOINT work");
    try {
        work();
        run("RELEASE work");
    } catch (const Refusal&) {
        undo();
        throw;
    }
}

void Database::rehearse(const std::function<void()>& work)
{
    run("SAVEPOINT work");
    const QScopeGuard undoAtEnd([this] { undo(); });
    work();
}

void Database::undo()
{
    // Unchecked: after some errors SQLite has rolled back already.
    QSqlQuery query(QSqlDatabase::database(_connection));
    query.exec("ROLLBACK TO work");
    // Rolling back leaves the savepoint itself in place, so it has to be released as well.
    query.exec("RELEASE work");
}

// The reference is to the shared query for this SQL, so read its rows before running the same text
// again.
QSqlQuery& Database::execute(const QString& sql, Values values)
{
    auto prepared = _prepared.find(sql);
    if (prepared == _prepared.end()) {
        QSqlQuery query(QSqlDatabase::database(_connection));
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            throw failure(query.lastError());
        prepared = _prepared.emplace(sql, std::move(query)).first;
    }
    QSqlQuery& query = prepared->second;
    int position = 0;
    for (const QVariant& value : values)
        query.bindValue(position++, value);
    if (!query.exec())
        throw failure(query.lastError());
    return query;
}

} // namespace sandbox
