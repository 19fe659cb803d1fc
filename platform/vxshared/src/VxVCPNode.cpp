/*
 * Describes a monitor mode whose abilities are written as one comma-separated text, such as
 * "isHDR,GammaEnable,Levels=10|20". The constructor gets the parsed form of that text through a
 * process-wide cache, and nodes with the same text share one read-only result. flag() answers from
 * it without a lock. The current ICC profile is kept apart from it, per node, and is guarded by
 * its own mutex.
 */
#include "VxVCPNode.h"

#include <QDebug>
#include <QMutexLocker>

namespace {

// Names must match exactly, case included: "2.2" is found, "2.20" is not.
const QHash<QString, int> &gammaNames()
{
    static const QHash<QString, int> names{
        {QStringLiteral("1.8"), VxVCPNode::Gamma_18},    {QStringLiteral("2.0"), VxVCPNode::Gamma_20},
        {QStringLiteral("sRGB"), VxVCPNode::Gamma_sRGB}, {QStringLiteral("2.2"), VxVCPNode::Gamma_22},
        {QStringLiteral("2.4"), VxVCPNode::Gamma_24},    {QStringLiteral("2.6"), VxVCPNode::Gamma_26},
        {QStringLiteral("1.6"), VxVCPNode::Gamma_16},    {QStringLiteral("BT 1886"), VxVCPNode::Gamma_BT1886},
    };
    return names;
}

const QHash<QString, int> &colorTemperatureNames()
{
    static const QHash<QString, int> names{
        {QStringLiteral("5000"), VxVCPNode::ColorTemperature_5000},
        {QStringLiteral("6500"), VxVCPNode::ColorTemperature_6500},
        {QStringLiteral("9300"), VxVCPNode::ColorTemperature_9300},
        {QStringLiteral("DCI"), VxVCPNode::ColorTemperature_DCI},
    };
    return names;
}

} // namespace

VxVCPNode::VxVCPNode(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                     const QString &text2)
    : VCPNode(parent, code, subCode, name, text1, text2)
    , m_parsed(sharedCapabilities(text2, name))
    , m_currentIccProfile(text1)
{
}

// The order matters: parseCapabilities() stores the value of names[i] in capabilities[i]. A new
// name needs a larger CapabilityCount too; a count larger than the list leaves null entries, which
// read as FunctionOff.
const std::array<const char *, VxVCPNode::CapabilityCount> &VxVCPNode::capabilityNames()
{
    static const std::array<const char *, CapabilityCount> names{
        "BrightnessEnable",
        "ContrastEnable",
        "SharpnessEnable",
        "ColorTempDefaultEnable",
        "ColorTempCustomEnable",
        "GammaEnable",
        "GamutEnable",
        "HueEnable",
        "SaturationEnable",
        "UniformityEnable",
        "BacklightControlEnable",
        "LowBlueLightEnable",
        "ColorWeaknessEnable",
        "AppleColorSyncEnable",
        "TandriEnable",
        "LumetraEnable",
        "LumetraOnBrightnessEnable",
        "LumetraOnContrastEnable",
        "LumetraOnSharpnessEnable",
        "LumetraOnColorTempDefaultEnable",
        "LumetraOnColorTempCustomEnable",
        "LumetraPlusOnColorTempDefaultEnable",
        "LumetraPlusOnColorTempCustomEnable",
        "BlcOnBrightnessEnable",
        "BlcOnContrastEnable",
        "AiContrastEnable",
    };
    return names;
}

VxVCPNode::~VxVCPNode() = default;

// Looks in the full set of parsed flags, so it also finds attributes that capabilityNames() does
// not list. An attribute the text does not mention is FunctionOff.
int VxVCPNode::flag(const char *attributeName) const
{
    return m_parsed->flags.value(QByteArray(attributeName), FunctionOff);
}

QString VxVCPNode::currentIccProfile() const
{
    QMutexLocker lock(&m_iccMutex);
    return m_currentIccProfile;
}

void VxVCPNode::setCurrentIccProfile(const QString &identifier)
{
    {
        QMutexLocker lock(&m_iccMutex);
        if (m_currentIccProfile == identifier)
            return;
        m_currentIccProfile = identifier;
    }
    // Emitted after the lock is released, so that a directly connected slot can call
    // currentIccProfile(), which takes the same mutex.
    Q_EMIT currentIccProfileChanged();
}

// Returns -1 for an unknown name; the filter parsing tells a miss by the negative value.
int VxVCPNode::gammaFromName(const QString &name)
{
    return gammaNames().value(name, -1);
}

int VxVCPNode::colorTemperatureFromName(const QString &name)
{
    return colorTemperatureNames().value(name, -1);
}

// The text alone is the cache key; `modeName` serves only to label warnings, so they carry the
// name of the mode that was parsed first.
std::shared_ptr<const VxVCPNode::ParsedCapabilities> VxVCPNode::sharedCapabilities(const QString &text,
                                                                                   const QString &modeName)
{
    // Every monitor of a model builds the same modes from the same texts: each text is parsed
    // once per process (its warnings, if any, come once), and the nodes share the result.
    static QMutex cacheMutex;
    static QHash<QString, std::shared_ptr<const ParsedCapabilities>> cache;
    {
        QMutexLocker lock(&cacheMutex);
        const auto found = cache.constFind(text);
        if (found != cache.constEnd())
            return found.value();
    }
    // Parsed without holding the lock, so a long text does not block other threads' lookups. An
    // entry replaced by a later insert stays alive for the nodes that hold it.
    std::shared_ptr<const ParsedCapabilities> parsed = parseCapabilities(text, modeName);
    QMutexLocker lock(&cacheMutex);
    return *cache.insert(text, std::move(parsed));
}

// Reads "isHDR,GammaEnable,Levels=10|20|x,HueEnable=0" as isHdr true, GammaEnable FunctionOn,
// levels 10 and 20 with a warning for x, and HueEnable 0. A bad entry is skipped with a warning
// and the rest still counts. When a flag is repeated, the last readable value wins, while repeated
// lists add up.
std::shared_ptr<VxVCPNode::ParsedCapabilities> VxVCPNode::parseCapabilities(const QString &text,
                                                                            const QString &modeName)
{
    auto parsed = std::make_shared<ParsedCapabilities>();
    const QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &rawItem : items) {
        const QString item = rawItem.trimmed();
        // Only the first '=' splits the item; later ones stay in the value. An item with nothing
        // before it is skipped.
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? item : item.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : item.mid(eq + 1).trimmed();
        if (key.isEmpty())
            continue;
        // For the three mode markers the key's presence is enough; a value after it is not read.
        if (key == QLatin1String("isHDR")) {
            parsed->isHdr = true;
            continue;
        }
        if (key == QLatin1String("isVivanta")) {
            parsed->isVivanta = true;
            continue;
        }
        if (key == QLatin1String("isHdrDynamic")) {
            parsed->isHdrDynamic = true;
            continue;
        }
        const QStringList values = value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        if (key == QLatin1String("Levels")) {
            for (const QString &v : values) {
                bool ok = false;
                const int level = v.trimmed().toInt(&ok);
                if (ok)
                    parsed->levelList.append(level);
                else
                    qWarning() << "[VxVCPNode]" << modeName << "ignores level" << v;
            }
            continue;
        }
        if (key == QLatin1String("GammaFilter") || key == QLatin1String("ColorTemperatureFilter")) {
            const bool gamma = key == QLatin1String("GammaFilter");
            for (const QString &v : values) {
                const int e = gamma ? gammaFromName(v.trimmed()) : colorTemperatureFromName(v.trimmed());
                if (e >= 0)
                    (gamma ? parsed->gammaFilter : parsed->colorTemperatureFilter).append(e);
                else
                    qWarning() << "[VxVCPNode]" << modeName << "ignores unknown" << key << "entry" << v;
            }
            continue;
        }
        // A key without a value means on: "GammaEnable" and "GammaEnable=" both give FunctionOn.
        // Any other integer is kept as written.
        int number = FunctionOn;
        if (!value.isEmpty()) {
            bool ok = false;
            number = value.toInt(&ok);
            if (!ok) {
                qWarning() << "[VxVCPNode]" << modeName << "ignores capability" << item;
                continue;
            }
        }
        // Keys not known here are kept as well, so flag() can be asked for them.
        parsed->flags.insert(key.toLatin1(), number);
    }
    // Filled after the loop, once repeated keys have settled, so the array agrees with flag() for
    // each listed name.
    const auto &names = capabilityNames();
    for (int i = 0; i < CapabilityCount; ++i)
        parsed->capabilities[i] = parsed->flags.value(QByteArray(names[i]), FunctionOff);
    return parsed;
}

#include "moc_VxVCPNode.cpp"
