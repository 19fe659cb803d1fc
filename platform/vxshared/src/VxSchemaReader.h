#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

/**
 * Readers of the schema files the platform owns: the extended schema's `VCPcode` entries,
 * the model schema's picture modes and the series VCP-delay file. Each document is parsed
 * once per process and its entries shared; a document that does not parse yields nothing and
 * a warning, every time it is read.
 */
class VxSchemaReader
{
public:
    /** One `VCPcode` element with all its attributes. */
    struct Entry
    {
        QHash<QString, QString> attributes;
        QString attribute(const QString &name) const { return attributes.value(name); }
    };

    /** Every `VCPcode` element of `xml` in document order; empty (and a warning naming `what`) when malformed. */
    static QList<Entry> entries(const QByteArray &xml, const QString &what);
    /** The entries of `category` (attribute `Category`), in document order. */
    static QList<Entry> entriesOfCategory(const QByteArray &xml, const QString &category);

    /** One picture mode of a model schema, as the node factory receives it. */
    struct Mode
    {
        int code = 0;
        int subCode = 0;
        QString name;
        QString iccProfile;
        QString capabilities; // text2 of the node factory
    };
    /** The picture modes of a model schema; malformed entries are skipped with a warning. */
    static QList<Mode> modes(const QByteArray &xml, const QString &what);

    /** One minimum delay after a write. */
    struct Delay
    {
        quint8 code = 0;
        int ms = 0;
    };
    /** The series entries, then those of `modelName`, in document order. */
    static QList<Delay> vcpDelays(const QByteArray &xml, const QString &modelName, const QString &what);

    /** Parses "0x1F" or "31"; false for anything else. */
    static bool parseNumber(const QString &text, int &value);

private:
    static bool parse(const QByteArray &xml, const QString &what, QList<Entry> &result);
};
