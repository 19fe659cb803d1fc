// sqldb: builds a SQLite database from SQL text.
//
// Usage:
//   sqldb --sql <file.sql> --output <file.db>
//
// Statements end with a semicolon at the end of a line; lines starting with "--" are comments.
// The output is written anew each time, so the database holds exactly what the text says.

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "sqldb: %s\n", qPrintable(message));
    return 1;
}

QStringList statementsOf(const QString &text)
{
    QStringList statements;
    QString current;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")) || trimmed.isEmpty())
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            statements.append(current.trimmed());
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int sqlAt = args.indexOf(QStringLiteral("--sql"));
    const int outAt = args.indexOf(QStringLiteral("--output"));
    if (sqlAt < 0 || outAt < 0 || sqlAt + 1 >= args.size() || outAt + 1 >= args.size())
        return fail(QStringLiteral("usage: sqldb --sql <file.sql> --output <file.db>"));
    QFile sql(args.at(sqlAt + 1));
    if (!sql.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(sql.fileName()));
    const QString output = args.at(outAt + 1);
    QFile::remove(output);
    int result = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sqldb"));
        db.setDatabaseName(output);
        if (!db.open())
            return fail(db.lastError().text());
        for (const QString &statement : statementsOf(QString::fromUtf8(sql.readAll()))) {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                result = fail(QStringLiteral("%1\n  in: %2").arg(query.lastError().text(), statement));
                break;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sqldb"));
    if (result != 0)
        QFile::remove(output);
    return result;
}
