/*
 * Keeps the print assist settings of one monitor and drives an overlay window that may not exist
 * yet. The setters for type, colour and width share one path: check the value, stop if nothing
 * changed, store it, pass it to the overlay if there is one, save it, signal it, and report it if
 * print assist is off. Stored settings take another path: loadSettings fills the members silently
 * and applyValues announces them later. The panel size arrives through readSchemaExt and, with the
 * screen it belongs to, decides which papers fit.
 */
#include "VxPrintAssist.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <XS.h>

#include <QGuiApplication>
#include <QHash>
#include <QMetaEnum>
#include <QXmlStreamReader>
#include <QtDebug>

namespace {

using Type = VxPrintAssistView::PrintAssistType;

QString printAssistTypeName(Type type)
{
    // valueToKey gives null for a value outside the enum, which turns into an empty string here;
    // setType checks the type before asking for its name.
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(type));
}

// A panel dimension from the schema; anything but a positive number is unknown (-1).
double panelDimension(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && value > 0)
        return value;
    qWarning().noquote() << "[VxPrintAssist] ignoring the panel size" << text.toString();
    return -1;
}

} // namespace

VxPrintAssist::VxPrintAssist(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // A monitor that comes back on another screen keeps its panel size there.
    connect(model, &MonitorModel::screenChanged, this, &VxPrintAssist::placeOnModelScreen);
}

VxPrintAssist::~VxPrintAssist()
{
    if (!m_view)
        return;
    // A monitor that goes while its overlay shows takes the overlay (and the controls in it) along.
    m_view->setVisible(false);
    // The overlay is created without a parent window, so the module has to delete it itself.
    delete m_view;
    m_view = nullptr;
}

void VxPrintAssist::ensureView()
{
    if (m_view)
        return;
    // The choices go in before initialize, so the first geometry is worked out for the right paper
    // or grid. initialize ties the panel size to the schema's screen and places the window there.
    m_view = new VxPrintAssistView(nullptr);
    m_view->setType(m_type);
    m_view->setLineWidth(m_lineWidth);
    m_view->setLineColor(m_lineColor);
    m_view->initialize(m_schemaScreen, m_panelSizeMm);
    // A different chosen screen is applied as a second step through setTargetScreen, which moves
    // the window but leaves the panel size tied to the schema's screen. Passing the chosen screen
    // to initialize would measure it with another monitor's size.
    if (m_overlayScreen && m_overlayScreen != m_schemaScreen)
        m_view->setTargetScreen(m_overlayScreen);
    Q_EMIT viewChanged();
}

// --- setters ---

void VxPrintAssist::setState(bool state)
{
    if (state == m_state)
        return;
    qInfo().noquote() << "[VxPrintAssist] setState:" << XS::formatBool(state);
    // Must be set before fireStateEvent, which reads m_state. The overlay is made before
    // stateChanged goes out, so a listener that reacts to "on" already finds a view. Turning off
    // keeps the overlay for the next time.
    m_state = state;
    if (state)
        ensureView();
    setModuleSetting(QStringLiteral("state"), state);
    Q_EMIT stateChanged();
    fireStateEvent(VxDataCollection::SOURCE_USER);
}

QScreen *VxPrintAssist::targetScreen() const
{
    // Once the overlay exists, its window is the authority on the screen. Before that the
    // remembered screen counts, and since it is a QPointer, an unplugged screen reads as null and
    // the primary one is given instead.
    if (m_view)
        return m_view->screen();
    return m_overlayScreen ? m_overlayScreen.data() : QGuiApplication::primaryScreen();
}

void VxPrintAssist::setTargetScreen(QScreen *screen)
{
    if (screen == targetScreen())
        return;
    qInfo().noquote() << "[VxPrintAssist] setTargetScreen:" << (screen ? screen->name() : QStringLiteral("null"));
    // Null does not overwrite the remembered screen, which ensureView still needs if the overlay
    // is made later.
    if (screen)
        m_overlayScreen = screen;
    if (m_view)
        m_view->setTargetScreen(screen);
    Q_EMIT targetScreenChanged();
}

void VxPrintAssist::setType(VxPrintAssistView::PrintAssistType type)
{
    if (!VxPrintAssistView::isValidType(type)) {
        qWarning().noquote() << "[VxPrintAssist] setType: refusing the unknown type" << int(type);
        return;
    }
    if (type == m_type)
        return;
    qInfo().noquote() << "[VxPrintAssist] setType:" << printAssistTypeName(type);
    // Taken before m_type changes, because isGrid is worked out from it. Going from one grid to
    // another, or one paper to another, then sends typeChanged alone.
    const bool wasGrid = isGrid();
    m_type = type;
    if (m_view)
        m_view->setType(type);
    setModuleSetting(QStringLiteral("type"), int(type));
    Q_EMIT typeChanged();
    if (wasGrid != isGrid())
        Q_EMIT isGridChanged();
    reportEditWhileOff();
}

void VxPrintAssist::setLineColor(const QColor &color)
{
    if (!color.isValid()) {
        qWarning().noquote() << "[VxPrintAssist] setLineColor: refusing an invalid colour";
        return;
    }
    if (color == m_lineColor)
        return;
    qInfo().noquote() << "[VxPrintAssist] setLineColor:" << XS::formatColor(color);
    m_lineColor = color;
    if (m_view)
        m_view->setLineColor(color);
    setModuleSetting(QStringLiteral("lineColor"), color);
    Q_EMIT lineColorChanged();
    reportEditWhileOff();
}

void VxPrintAssist::setLineWidth(int width)
{
    const int clamped = std::clamp(width, MinLineWidth, MaxLineWidth);
    if (clamped != width)
        qWarning().noquote() << "[VxPrintAssist] setLineWidth:" << width << "is outside" << MinLineWidth << "to"
                             << MaxLineWidth << "- using" << clamped;
    // Compares the clamped value: asking for 5 when the width is already 3 logs the warning but
    // saves, signals and reports nothing.
    if (clamped == m_lineWidth)
        return;
    qInfo().noquote() << "[VxPrintAssist] setLineWidth:" << clamped;
    m_lineWidth = clamped;
    if (m_view)
        m_view->setLineWidth(clamped);
    setModuleSetting(QStringLiteral("lineWidth"), clamped);
    Q_EMIT lineWidthChanged();
    reportEditWhileOff();
}

void VxPrintAssist::setViewInited(bool inited)
{
    if (inited == m_viewInited)
        return;
    m_viewInited = inited;
    Q_EMIT viewInitedChanged();
}

void VxPrintAssist::reportEditWhileOff()
{
    if (!m_state)
        fireCustomEvent(VxDataCollection::ACT_PRINT_ASSIST, QStringLiteral("off_edit"), VxDataCollection::SOURCE_USER);
}

void VxPrintAssist::fireStateEvent(int source)
{
    // The type, colour and width go along only with an "on" event; an "off" event has an empty
    // list.
    fireOnOffEvent(VxDataCollection::ACT_PRINT_ASSIST, m_state, source, m_state ? parametersStrings() : QStringList());
}

// --- invokables ---

void VxPrintAssist::moveView(const QPointF &shift)
{
    // Nothing is shown before the overlay is made, so there is nothing to drag.
    if (!m_view)
        return;
    if (m_view->isGrid())
        m_view->moveGrid(shift);
    else
        m_view->movePage(shift);
}

bool VxPrintAssist::isTypeSupported(VxPrintAssistView::PrintAssistType type, QScreen *screen) const
{
    if (m_view)
        return m_view->isTypeSupported(type, screen);
    // Asked by the tile for every screen: answered without making the overlay.
    if (!screen)
        return false;
    // Uses the same static helpers as the overlay, so the answer does not change once the overlay
    // exists. Example: a 527 x 296 mm panel showing 1920 x 1080 has a shown area of about 526 x
    // 296 mm. Upright A4, about 297 mm tall, does not fit; turned A4 does.
    const QSizeF panel = VxPrintAssistView::panelSizeOf(screen, m_schemaScreen, m_panelSizeMm, screen->physicalSize());
    return VxPrintAssistView::fitsPanel(type, VxPrintAssistView::shownArea(panel, screen->size()));
}

void VxPrintAssist::switchToSupportedType()
{
    const Type old = m_type;
    QScreen *screen = targetScreen();
    // The current type is tried first, then its turned counterpart, then the preference order, so
    // a type that still fits is kept.
    const Type supported =
        m_view ? m_view->getSupportedType() : VxPrintAssistView::supportedTypeOf(old, [this, screen](Type candidate) {
            return isTypeSupported(candidate, screen);
        });
    if (supported == old)
        return;
    // The type changes while the state is still on, so no "off_edit" event is sent for a fallback
    // that then switches print assist off. Upright A4 falling back to turned A4 stays on; falling
    // back to B5 turns it off.
    setType(supported);
    if (supported != VxPrintAssistView::pairedType(old))
        setState(false);
}

// --- the operations the monitor model drives ---

QSizeF VxPrintAssist::readPanelSize(const QByteArray &xml)
{
    // Starts as unknown, so a dimension the schema lacks stays -1. Elements are matched by their
    // attributes, whatever their name, and if a dimension occurs twice the later one wins.
    QSizeF size(-1, -1);
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.value(QLatin1String("Category")) != QLatin1String("PanelSize"))
            continue;
        const QStringView dimension = attributes.value(QLatin1String("Type"));
        if (dimension == QLatin1String("Width"))
            size.setWidth(panelDimension(attributes.value(QLatin1String("Value"))));
        else if (dimension == QLatin1String("Height"))
            size.setHeight(panelDimension(attributes.value(QLatin1String("Value"))));
    }
    // A parse error ends the loop as well; dimensions read before it are kept.
    if (reader.hasError())
        qWarning().noquote() << "[VxPrintAssist] malformed extended schema:" << reader.errorString();
    return size;
}

void VxPrintAssist::readSchemaExt(const QByteArray &xml)
{
    // Stored first, because placeOnModelScreen hands this member to the overlay.
    m_panelSizeMm = readPanelSize(xml);
    placeOnModelScreen();
}

void VxPrintAssist::placeOnModelScreen()
{
    // Without a screen the remembered overlay screen stays, and the schema's size applies to no
    // screen; the size each screen reports is used then. With one, it replaces a screen the user
    // chose earlier.
    m_schemaScreen = monitorModel() ? monitorModel()->screen() : nullptr;
    if (m_schemaScreen)
        m_overlayScreen = m_schemaScreen;
    if (m_view)
        m_view->initialize(m_schemaScreen, m_panelSizeMm);
}

void VxPrintAssist::syncAtBeginning()
{
}

VxSyncTasks *VxPrintAssist::syncPeriodically()
{
    // While print assist is off the flag stays unset, so turning it on later during the first
    // connection is still reported.
    if (m_state && monitorModel()->isFirstTimeConnected() && !m_firstConnectionReported) {
        m_firstConnectionReported = true;
        fireOnOffEvent(VxDataCollection::ACT_PRINT_ASSIST, true, VxDataCollection::SOURCE_FIRST_CONNECTION,
                       parametersStrings());
    }
    return nullptr;
}

void VxPrintAssist::loadSettings()
{
    // Written straight to the members, not through the setters, so loading neither saves the
    // values again nor reports them as user edits.
    if (const std::optional<bool> stored = storedBool(QStringLiteral("state")))
        m_state = *stored;
    loadType();
    loadLineColor();
    loadLineWidth();
    // Print assist left on shows again at start-up: its overlay is needed now.
    if (m_state)
        ensureView();
}

void VxPrintAssist::loadType()
{
    if (!hasModuleSetting(QStringLiteral("type")))
        return;
    const std::optional<int> stored = storedInt(QStringLiteral("type"));
    // Checked as a number before the cast, so m_type never holds a value outside the enum. On
    // refusal the current type stays.
    if (!stored || !VxPrintAssistView::isValidType(*stored)) {
        qWarning().noquote() << "[VxPrintAssist] ignoring the stored type"
                             << moduleSetting(QStringLiteral("type")).toString();
        return;
    }
    m_type = Type(*stored);
    if (m_view)
        m_view->setType(m_type);
}

void VxPrintAssist::loadLineColor()
{
    if (!hasModuleSetting(QStringLiteral("lineColor")))
        return;
    const QVariant stored = moduleSetting(QStringLiteral("lineColor"));
    // setLineColor saves a QColor, but a colour stored as text, such as "#FF0000", is read too.
    const QColor color = stored.metaType() == QMetaType::fromType<QColor>() ? stored.value<QColor>()
                                                                            : QColor::fromString(stored.toString());
    if (!color.isValid()) {
        qWarning().noquote() << "[VxPrintAssist] ignoring the stored line colour" << stored.toString();
        return;
    }
    m_lineColor = color;
    if (m_view)
        m_view->setLineColor(color);
}

void VxPrintAssist::loadLineWidth()
{
    if (!hasModuleSetting(QStringLiteral("lineWidth")))
        return;
    const std::optional<int> stored = storedInt(QStringLiteral("lineWidth"));
    // Refused, not clamped as in setLineWidth: a stored 5 leaves the present width, whereas a
    // user's 5 becomes 3.
    if (!stored || *stored < MinLineWidth || *stored > MaxLineWidth) {
        qWarning().noquote() << "[VxPrintAssist] ignoring the stored line width"
                             << moduleSetting(QStringLiteral("lineWidth")).toString();
        return;
    }
    m_lineWidth = *stored;
    if (m_view)
        m_view->setLineWidth(m_lineWidth);
}

void VxPrintAssist::applyValues()
{
    // Runs on the model's queue: what QML sees is announced on the GUI thread.
    runOnOwner([this] {
        qInfo().noquote() << "[VxPrintAssist] apply values";
        if (m_state)
            ensureView();
        // Sent without comparing, because loadSettings changed the members without any signal.
        Q_EMIT stateChanged();
        Q_EMIT typeChanged();
        Q_EMIT isGridChanged();
        Q_EMIT lineColorChanged();
        Q_EMIT lineWidthChanged();
        fireStateEvent(VxDataCollection::SOURCE_RESTORE);
    });
}

void VxPrintAssist::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    // Compares the present values with those in the snapshot, so a setting changed and then
    // changed back does not count. Several changes give one event. A snapshot without a width
    // reads as 0, which always counts as changed because widths start at 1.
    const bool typeChangedSince = m_type != Type(snapshot.value(QStringLiteral("type")).toInt());
    const bool colorChangedSince = m_lineColor != snapshot.value(QStringLiteral("lineColor")).value<QColor>();
    const bool widthChangedSince = m_lineWidth != snapshot.value(QStringLiteral("lineWidth")).toInt();
    if (m_state && (typeChangedSince || colorChangedSince || widthChangedSince))
        fireCustomEvent(VxDataCollection::ACT_PRINT_ASSIST, QStringLiteral("on_update_setting"), source,
                        parametersStrings());
}

QStringList VxPrintAssist::parametersStrings() const
{
    static const QHash<Type, QString> _typeStringHash = {
        {VxPrintAssistView::PrintAssistType_A3Vertical, QStringLiteral("A3v")},
        {VxPrintAssistView::PrintAssistType_A3Horizontal, QStringLiteral("A3h")},
        {VxPrintAssistView::PrintAssistType_A4Horizontal, QStringLiteral("A4h")},
        {VxPrintAssistView::PrintAssistType_A4Vertical, QStringLiteral("A4v")},
        {VxPrintAssistView::PrintAssistType_B5Horizontal, QStringLiteral("B5h")},
        {VxPrintAssistView::PrintAssistType_B5Vertical, QStringLiteral("B5v")},
        {VxPrintAssistView::PrintAssistType_perCm, QStringLiteral("1cm")},
        {VxPrintAssistView::PrintAssistType_perInch, QStringLiteral("1in")},
        {VxPrintAssistView::PrintAssistType_perHalfInch, QStringLiteral("0.5in")},
    };
    // The keys must be spelled exactly as XS::formatColor writes them; a colour not listed gives
    // an empty name, and the list keeps its three places.
    static const QHash<QString, QString> _colorStringHash = {
        {QStringLiteral("#00FFFF"), QStringLiteral("blue")},  {QStringLiteral("#FF0000"), QStringLiteral("red")},
        {QStringLiteral("#4B4B4B"), QStringLiteral("black")}, {QStringLiteral("#D9D9D9"), QStringLiteral("gray")},
        {QStringLiteral("#FFFFFF"), QStringLiteral("white")},
    };
    return {_typeStringHash.value(m_type), _colorStringHash.value(XS::formatColor(m_lineColor)),
            QString::number(m_lineWidth)};
}

#include "moc_VxPrintAssist.cpp"
