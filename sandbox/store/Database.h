// The SQLite database. Values only ever reach it as bound parameters; a failure throws a `Refusal`.
#pragma once

#include <QJsonObject>
#include <QSqlQuery>

#include <functional>
#include <map>

namespace sandbox {

/// One row by column name; false when a query found none.
class Row
{
public:
    Row() = default;
    explicit Row(QJsonObject columns) : _columns(std::move(columns)) {}

    explicit operator bool() const { return !_columns.isEmpty(); }
    [[nodiscard]] QJsonValue operator[](const char* column) const
    {
        return _columns[QLatin1StringView(column)];
    }
    [[nodiscard]] QString text(const char* column) const { return (*this)[column].toString(); }
    [[nodiscard]] int integer(const char* column) const { return (*this)[column].toInt(); }
    [[nodiscard]] int id() const { return integer("id"); }
    /// Those columns as the members of a record.
    [[nodiscard]] QJsonObject pick(std::initializer_list<const char*> columns) const;

private:
    QJsonObject _columns;
};

class Database
{
public:
    /// A null text is stored as NULL.
    using Values = std::initializer_list<QVariant>;

    Database();
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Opens or makes the file (or ":memory:") and its tables.
    void open(const QString& path);

    /// Gives the id of the row that it inserted, if any.
    int run(const QString& sql, Values values = {});
    [[nodiscard]] QList<Row> rows(const QString& sql, Values values = {});
    [[nodiscard]] Row row(const QString& sql, Values values = {}) { return rows(sql, values).value(0); }

    /// Keeps all that `work` changes, or nothing when it throws.
    void transaction(const std::function<void()>& work);
    /// Undoes all of `work` afterwards, its transactions included.
    void rehearse(const std::function<void()>& work);

private:
    void undo();
    QSqlQuery& execute(const QString& sql, Values values);

    QString _connection;
    std::map<QString, QSqlQuery> _prepared;
};

} // namespace sandbox
