/*
 * Reads XML documents about monitors into plain lists. VCPcode elements become entries, parsed
 * once and cached by entries(); entriesOfCategory filters them and modes() turns them into picture
 * modes with a capability text. vcpDelays makes its own pass over Entry elements on each call. A
 * bad value costs at most its own item and a warning, while malformed XML makes the whole document
 * count as empty.
 */
#include "VxSchemaReader.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QXmlStreamReader>

namespace {

/** Documents kept parsed: a few files per model, for every model a package lists. */
constexpr qsizetype kMaxCachedDocuments = 256;

// Attributes of a picture mode that carry a number or a list rather than an on/off switch.
const QStringList &listAttributes()
{
    static const QStringList names{QStringLiteral("Levels"), QStringLiteral("GammaFilter"),
                                   QStringLiteral("ColorTemperatureFilter")};
    return names;
}

// Attributes of a picture mode that are not capabilities.
bool isIdentityAttribute(const QString &name)
{
    static const QStringList names{QStringLiteral("Type"), QStringLiteral("Name"),   QStringLiteral("Category"),
                                   QStringLiteral("Code"), QStringLiteral("SHCode"), QStringLiteral("IccProfile")};
    return names.contains(name);
}

} // namespace

// Accepts decimal and 0x numbers with blanks around them: "0x1F" gives 31 and " 12 " gives 12,
// while "1F" fails. On failure value is left untouched. Negative numbers pass, so callers check
// the range themselves.
bool VxSchemaReader::parseNumber(const QString &text, int &value)
{
    const QString t = text.trimmed();
    bool ok = false;
    int v = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toInt(&ok, 16);
    else
        v = t.toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

// The whole text of the document is the key, so changed content is parsed anew. what only names
// the document in warnings and has no part in the lookup.
QList<VxSchemaReader::Entry> VxSchemaReader::entries(const QByteArray &xml, const QString &what)
{
    if (xml.isEmpty())
        return {};
    // Every module of every monitor of a model reads the same few files, some of them once
    // per category: each document is parsed once per process, and the lists are shared.
    static QMutex cacheMutex;
    static QHash<QByteArray, QList<Entry>> cache;
    {
        // The lock is not held while parsing. Two threads may then parse the same document at
        // once, which costs time but gives equal lists.
        QMutexLocker lock(&cacheMutex);
        const auto found = cache.constFind(xml);
        if (found != cache.constEnd())
            return found.value();
    }
    QList<Entry> result;
    if (!parse(xml, what, result))
        return {}; // not kept, so every reader of a broken file says so
    QMutexLocker lock(&cacheMutex);
    // When 256 documents are kept, the next new one empties the cache before it goes in. Lists
    // already handed out stay valid, as QList shares its data by reference count.
    if (cache.size() >= kMaxCachedDocuments)
        cache.clear();
    cache.insert(xml, result);
    return result;
}

bool VxSchemaReader::parse(const QByteArray &xml, const QString &what, QList<Entry> &result)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // Elements are matched by name at any depth, so the structure around them does not matter.
        if (!reader.isStartElement() || reader.name() != QLatin1String("VCPcode"))
            continue;
        Entry entry;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &a : attributes)
            entry.attributes.insert(a.name().toString(), a.value().toString());
        result.append(entry);
    }
    if (reader.hasError()) {
        qWarning() << "[VxSchemaReader]" << what << "is malformed at line" << reader.lineNumber() << ":"
                   << reader.errorString() << "- read as absent";
        // The reader stops at the first error, after earlier entries may have been collected. They
        // are dropped, so half a document is never taken for a whole one.
        result.clear();
        return false;
    }
    return true;
}

QList<VxSchemaReader::Entry> VxSchemaReader::entriesOfCategory(const QByteArray &xml, const QString &category)
{
    QList<Entry> result;
    const QList<Entry> all = entries(xml, QStringLiteral("extended schema"));
    for (const Entry &e : all) {
        if (e.attribute(QStringLiteral("Category")) == category)
            result.append(e);
    }
    return result;
}

QList<VxSchemaReader::Mode> VxSchemaReader::modes(const QByteArray &xml, const QString &what)
{
    QList<Mode> result;
    const QList<Entry> all = entries(xml, what);
    for (const Entry &e : all) {
        Mode mode;
        mode.name = e.attribute(QStringLiteral("Name"));
        // The code has to fit one byte: "0xFF" is taken as 255, "0x100" is 256 and skips the mode.
        if (mode.name.isEmpty() || !parseNumber(e.attribute(QStringLiteral("Code")), mode.code) || mode.code < 0
            || mode.code > 0xFF) {
            qWarning() << "[VxSchemaReader]" << what
                       << "skips a picture mode without a valid name or Code:" << mode.name
                       << e.attribute(QStringLiteral("Code"));
            continue;
        }
        const QString shCode = e.attribute(QStringLiteral("SHCode"));
        // SHCode is optional, and a bad one does not cost the mode, unlike a bad Code.
        if (!shCode.isEmpty() && (!parseNumber(shCode, mode.subCode) || mode.subCode < 0 || mode.subCode > 0xFF)) {
            qWarning() << "[VxSchemaReader]" << what << "reads the SHCode of" << mode.name << "as 0:" << shCode;
            // parseNumber has already stored a number that is merely out of range, such as 256, so
            // the 0 has to be put back here.
            mode.subCode = 0;
        }
        mode.iccProfile = e.attribute(QStringLiteral("IccProfile"));

        QStringList capabilities;
        QStringList names = e.attributes.keys();
        names.sort(); // a stable text2 whatever the hash order
        for (const QString &name : std::as_const(names)) {
            if (isIdentityAttribute(name))
                continue;
            const QString value = e.attribute(name).trimmed();
            if (listAttributes().contains(name)) {
                QString list = value;
                // Commas separate the capabilities from each other, so those inside a list become
                // bars: Levels="1,2,3" is written as "Levels=1|2|3". An empty list is left out.
                list.replace(QLatin1Char(','), QLatin1Char('|'));
                if (!list.isEmpty())
                    capabilities.append(name + QLatin1Char('=') + list);
                continue;
            }
            // "on" gives the bare name, "off" or an empty value gives nothing, and a number is
            // written in decimal, so "0x10" becomes "=16" after the name. Other text is left out
            // with a warning, and the mode is kept.
            int number = 0;
            if (value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0)
                capabilities.append(name);
            else if (value.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0 || value.isEmpty())
                continue;
            else if (parseNumber(value, number))
                capabilities.append(name + QLatin1Char('=') + QString::number(number));
            else
                qWarning() << "[VxSchemaReader]" << what << "ignores" << name << "=" << value << "of" << mode.name;
        }
        mode.capabilities = capabilities.join(QLatin1Char(','));
        result.append(mode);
    }
    return result;
}

// Collects the delays of Package elements and those of the Model whose name equals modelName
// exactly. An empty document gives an empty list without a warning.
QList<VxSchemaReader::Delay> VxSchemaReader::vcpDelays(const QByteArray &xml, const QString &modelName,
                                                       const QString &what)
{
    QList<Delay> series;
    QList<Delay> model;
    if (xml.isEmpty())
        return series;
    QXmlStreamReader reader(xml);
    // Says whose entries are being read. Those under OtherModel or None are passed over without
    // their numbers being checked, so a bad entry of another model gives no warning.
    enum class Scope {
        None,
        Package,
        Model,
        OtherModel
    } scope = Scope::None;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("Package")) {
                scope = Scope::Package;
            } else if (name == QLatin1String("Model")) {
                scope =
                    reader.attributes().value(QLatin1String("Name")) == modelName ? Scope::Model : Scope::OtherModel;
            } else if (name == QLatin1String("Entry") && (scope == Scope::Package || scope == Scope::Model)) {
                const QXmlStreamAttributes a = reader.attributes();
                int code = 0;
                int ms = 0;
                // The upper limit matters because the code is narrowed to quint8 below, where 256
                // would turn into 0. A delay of 0 is valid.
                if (!parseNumber(a.value(QLatin1String("VcpCode")).toString(), code) || code < 0 || code > 0xFF
                    || !parseNumber(a.value(QLatin1String("Delay")).toString(), ms) || ms < 0) {
                    qWarning() << "[VxSchemaReader]" << what << "skips a delay entry at line" << reader.lineNumber();
                    continue;
                }
                (scope == Scope::Package ? series : model).append(Delay{quint8(code), ms});
            }
        } else if (reader.isEndElement()
                   && (reader.name() == QLatin1String("Package") || reader.name() == QLatin1String("Model"))) {
            scope = Scope::None;
        }
    }
    if (reader.hasError()) {
        // Delays read before the error are dropped as well, as in parse().
        qWarning() << "[VxSchemaReader]" << what << "is malformed:" << reader.errorString() << "- no delays";
        return {};
    }
    // Package delays come first and nothing is merged: with 50 for a code in the package and 80 in
    // the model, both are returned, 50 before 80. A caller that applies them in order ends with
    // the model's value.
    return series + model;
}
