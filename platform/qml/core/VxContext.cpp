#include "VxContext.h"

#include "VxFocusScroller.h"
#include "VxPavrel.h"
#include "VxResourceUrlResolver.h"
#include "VxToolTipState.h"
#include "VxTooltipManager.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJSEngine>
#include <QKeyEvent>
#include <QPainterPath>
#include <QRegion>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#ifdef VISTREL_QML_HAVE_WREN
#  include <XClock.h>
#  include <XDispatch.h>
#  include <XEnvironment.h>

#  include <VxMonitorModel.h>
#  include <VxPlatformProgram.h>
#endif

#include <atomic>
#include <memory>

namespace {
QString localPathOf(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return {};
}
} // namespace

VxContext::VxContext(QObject *parent)
    : QObject(parent)
    , m_tooltipManager(new VxTooltipManager(this))
    , m_brightnessPavrel(new VxPavrel(this))
    , m_volumePavrel(new VxPavrel(this))
    , m_toolTip(new VxToolTipState(this))
{
    if (auto app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                Q_EMIT activeLost();
        });
        // In every window of the process, pages and lists alike, Tab shows the control it reaches.
        app->installEventFilter(new VxFocusScroller(this));
    }
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::translucentWindowsChanged, this,
            &VxContext::translucentWindowsChanged);
}

VxContext *VxContext::instance()
{
    // Parented to the application so that it goes away with it; recreated if asked again later.
    static QPointer<VxContext> context;
    if (!context)
        context = new VxContext(QCoreApplication::instance());
    return context;
}

VxContext *VxContext::create(QQmlEngine *, QJSEngine *)
{
    VxContext *context = instance();
    QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
    return context;
}

void VxContext::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
}

void VxContext::setCurrentMonitorModel(QObject *monitorModel)
{
    if (m_currentMonitorModel == monitorModel)
        return;
    m_currentMonitorModel = monitorModel;
    Q_EMIT currentMonitorModelChanged();
}

QList<QObject *> VxContext::monitorList() const
{
    QList<QObject *> models;
    for (const QPointer<QObject> &model : m_monitorList) {
        if (model)
            models.append(model);
    }
    return models;
}

void VxContext::setMonitorList(const QList<QObject *> &monitorModels)
{
    if (monitorList() == monitorModels && m_monitorList.size() == monitorModels.size())
        return;
    m_monitorList.clear();
    for (QObject *model : monitorModels) {
        m_monitorList.append(model);
        // A model that goes away leaves the list without waiting for the host.
        connect(model, &QObject::destroyed, this, &VxContext::monitorListChanged, Qt::UniqueConnection);
    }
    Q_EMIT monitorListChanged();
}

void VxContext::setColorScheme(int scheme)
{
    if (scheme != Light && scheme != Dark) {
        qWarning("[VxContext] unknown colour scheme %d, using light", scheme);
        scheme = Light;
    }
    if (m_colorScheme == scheme)
        return;
    m_colorScheme = scheme;
    Q_EMIT colorSchemeChanged();
}

void VxContext::setActAsMacos(bool actAsMacos)
{
    // The platform keeps the switch, so that C++ (key names, for one) follows it as QML does.
    VxPlatform::instance()->setActAsMacos(actAsMacos);
    if (m_actAsMacos == actAsMacos)
        return;
    m_actAsMacos = actAsMacos;
    Q_EMIT actAsMacosChanged();
}

QString VxContext::platformOs() const
{
    return VxPlatform::instance()->platformOs();
}

QPointF VxContext::mousePosition() const
{
    return QCursor::pos();
}

bool VxContext::isDark(const QVariant &colorScheme) const
{
    if (!colorScheme.isValid() || colorScheme.isNull())
        return m_colorScheme == Dark;
    if (colorScheme.typeId() == QMetaType::QString)
        return colorScheme.toString().compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0;
    return colorScheme.toInt() == Dark;
}

QUrl VxContext::resolvedResourceUrl(const QUrl &url, QObject *item, const QVariant &colorScheme) const
{
    return VxResourceUrlResolver::resolve(url, VxResourceUrlResolver::packageOf(item), isDark(colorScheme));
}

void VxContext::checkToUpdateMonitorList()
{
    Q_EMIT monitorListUpdateRequested();
}

QString VxContext::env(const QString &key) const
{
#ifdef VISTREL_QML_HAVE_WREN
    return QVariant(XEnvironment::var(key)).toString();
#else
    Q_UNUSED(key)
    return {};
#endif
}

bool VxContext::envDeviceChoice(const QString &key, bool defaultValue) const
{
#ifdef VISTREL_QML_HAVE_WREN
    if (env(key).isEmpty())
        return defaultValue;
    return XEnvironment::varDeviceChoice(key);
#else
    Q_UNUSED(key)
    return defaultValue;
#endif
}

QString VxContext::appDisplayName(const QString &appId) const
{
    if (appId.isEmpty())
        return {};
    // The system knows the names of installed applications.
    const QString known = VxPlatformProgram::instance()->appDisplayName(appId);
    if (known != appId)
        return known;
    const QUrl url(appId);
    if (url.isLocalFile() || appId.startsWith(QLatin1Char('/')))
        return appUrlDisplayName(url.isLocalFile() ? url : QUrl::fromLocalFile(appId));
    // A reverse-domain identifier ("com.maker.Editor") reads best as its last part.
    return appId.section(QLatin1Char('.'), -1);
}

QString VxContext::appUrlDisplayName(const QUrl &appUrl) const
{
    return urlFileName(appUrl, false);
}

QString VxContext::appUrlId(const QUrl &appUrl) const
{
    if (appUrl.isEmpty())
        return {};
    // The system's table knows installed applications by identifier; other bundles are known
    // by their file name.
    return VxPlatformProgram::instance()->appId(appUrl);
}

QVariantList VxContext::installedApplications() const
{
    const VxPlatformProgram *program = VxPlatformProgram::instance();
    QVariantList applications;
    for (const QString &id : program->installedApplications()) {
        const QUrl url = program->appUrl(id);
        if (url.isEmpty())
            continue;
        applications.append(QVariantMap{{QStringLiteral("id"), id},
                                        {QStringLiteral("name"), program->appDisplayName(id)},
                                        {QStringLiteral("url"), url}});
    }
    return applications;
}

QString VxContext::urlFileName(const QUrl &url, bool withExtension) const
{
    const QFileInfo info(url.path());
    return withExtension ? info.fileName() : info.completeBaseName();
}

QUrl VxContext::urlFolder(const QUrl &url) const
{
    QUrl folder = url.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment);
    return folder;
}

QUrl VxContext::urlResolved(const QUrl &folderUrl, const QString &fileName) const
{
    const QString cleaned = QDir::cleanPath(fileName);
    if (cleaned.isEmpty() || cleaned.contains(QLatin1Char('/')) || cleaned == QLatin1String("..")
        || cleaned == QLatin1String(".")) {
        qWarning() << "[VxContext] refusing file name" << fileName << "inside" << folderUrl;
        return {};
    }
    QUrl folder = folderUrl;
    if (!folder.path().endsWith(QLatin1Char('/')))
        folder.setPath(folder.path() + QLatin1Char('/'));
    return folder.resolved(QUrl(QUrl::toPercentEncoding(cleaned)));
}

bool VxContext::urlFileExists(const QUrl &url) const
{
    const QString path = localPathOf(url);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool VxContext::urlFileCopy(const QUrl &from, const QUrl &to) const
{
    const QString source = localPathOf(from);
    if (source.isEmpty() || !to.isLocalFile()) {
        qWarning() << "[VxContext] cannot copy" << from << "to" << to;
        return false;
    }
    const QString target = to.toLocalFile();
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath() && QFileInfo::exists(target))
        return true;
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        qWarning() << "[VxContext] cannot replace" << target;
        return false;
    }
    if (!QFile::copy(source, target)) {
        qWarning() << "[VxContext] copying" << source << "to" << target << "failed";
        return false;
    }
    // A copy of a resource is read-only; the user owns the copy.
    QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    return true;
}

bool VxContext::urlFileDeleteWithWritePermission(const QUrl &url) const
{
    if (!url.isLocalFile()) {
        qWarning() << "[VxContext] can only delete local files, not" << url;
        return false;
    }
    QFile file(url.toLocalFile());
    if (!file.exists())
        return false;
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!file.remove()) {
        qWarning() << "[VxContext] deleting" << file.fileName() << "failed:" << file.errorString();
        return false;
    }
    return true;
}

bool VxContext::urlIsIccProfile(const QUrl &url) const
{
    if (!url.isLocalFile())
        return false;
    const QFileInfo info(url.toLocalFile());
    const QString suffix = info.suffix().toLower();
    if (suffix != QLatin1String("icc") && suffix != QLatin1String("icm"))
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Every ICC profile carries its signature at a fixed place of its 128-byte header.
    constexpr qint64 signatureOffset = 36;
    const QByteArray header = file.read(signatureOffset + 4);
    return header.size() == signatureOffset + 4 && header.mid(signatureOffset, 4) == "acsp";
}

bool VxContext::urlIsInFolder(const QUrl &url, const QUrl &folderUrl) const
{
    if (!url.isLocalFile() || !folderUrl.isLocalFile())
        return false;
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    const QString folder = QFileInfo(folderUrl.toLocalFile()).canonicalFilePath();
    if (file.isEmpty() || folder.isEmpty())
        return false;
    return QFileInfo(file).absolutePath() == folder;
}

bool VxContext::urlFileCopyNoReplace(const QUrl &from, const QUrl &to) const
{
    if (!from.isLocalFile() || !to.isLocalFile()) {
        qWarning() << "[VxContext] can only copy local files, not" << from << "to" << to;
        return false;
    }
    QFile target(to.toLocalFile());
    if (!target.exists())
        return urlFileCopy(from, to);
    QFile source(from.toLocalFile());
    if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::ReadOnly) && source.size() == target.size()
        && source.readAll() == target.readAll()) {
        return true;
    }
    qWarning() << "[VxContext] a different file is already named" << QFileInfo(target).fileName()
               << "; it is kept and nothing is copied";
    return false;
}

bool VxContext::isValid(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

qreal VxContext::textIndentHelper(const QString &leadingText, const QFont &font, qreal imageWidth)
{
    return QFontMetricsF(font).horizontalAdvance(leadingText) + qMax<qreal>(0, imageWidth);
}

QList<QObject *> VxContext::trayBands() const
{
    QList<QObject *> bands;
    for (const QPointer<QObject> &band : m_trayBands) {
        if (band)
            bands.append(band.data());
    }
    return bands;
}

void VxContext::addTrayBand(QObject *band)
{
    if (!band || m_trayBands.contains(band))
        return;
    m_trayBands.append(band);
    Q_EMIT trayBandsChanged();
}

void VxContext::removeTrayBand(QObject *band)
{
    // Bands already gone are dropped at the same time, so the list never holds null entries.
    const auto removed =
        m_trayBands.removeIf([band](const QPointer<QObject> &entry) { return !entry || entry.data() == band; });
    if (removed > 0)
        Q_EMIT trayBandsChanged();
}

QDateTime VxContext::currentDateTime() const
{
#ifdef VISTREL_QML_HAVE_WREN
    return XClock::instance()->currentDateTime();
#else
    return QDateTime::currentDateTime();
#endif
}

void VxContext::postLater(QObject *context, int ms, const QJSValue &function)
{
    if (!function.isCallable()) {
        qWarning("[VxContext] postLater needs a function");
        return;
    }
    QObject *guard = context ? context : this;
    auto run = [function]() mutable {
        const QJSValue result = function.call();
        if (result.isError())
            qWarning() << "[VxContext] postLater function failed:" << result.toString();
    };
#ifdef VISTREL_QML_HAVE_WREN
    // Scheduled through the platform so that tests can advance a fake clock.
    XDispatch::runInContextLater(guard, qMax(0, ms), run);
#else
    QTimer::singleShot(qMax(0, ms), guard, run);
#endif
}

bool VxContext::writeKeepingBinding(QObject *object, const QString &property, const QVariant &value)
{
    const QMetaObject *meta = object ? object->metaObject() : nullptr;
    const int index = meta ? meta->indexOfProperty(property.toUtf8().constData()) : -1;
    if (index < 0 || !meta->property(index).isWritable()) {
        qWarning().noquote() << "[VxContext] writeKeepingBinding: no writable property" << property << "on" << object;
        return false;
    }
    // A write through the meta-object leaves a QML binding in place; only assignments made
    // from JavaScript (or through QQmlProperty) remove it.
    return meta->property(index).write(object, value);
}

#ifdef VISTREL_QML_HAVE_WREN
namespace {

/**
 * One monitor queue's part in an afterRequestsAnswered() call: answered when its marker task has
 * run, or when the queue dropped the task (its model is going away, the queue stopped), which
 * destroys this with it; a dropped marker counts as answered, or the control would never show
 * the module's value again. The last queue to answer hands the call back to the GUI queue under
 * VxContext, which lives there for good: a worker never touches the call (a QML control's child).
 */
class QueueAnswer
{
public:
    QueueAnswer(QObject *guiContext, std::shared_ptr<std::atomic<int>> waiting, XDispatch::Task whenAllAnswered)
        : m_guiContext(guiContext), m_waiting(std::move(waiting)), m_whenAllAnswered(std::move(whenAllAnswered))
    {
    }
    ~QueueAnswer() { answer(); }
    QueueAnswer(const QueueAnswer &) = delete;
    QueueAnswer &operator=(const QueueAnswer &) = delete;

    void answer()
    {
        if (m_answered.exchange(true))
            return;
        if (m_waiting->fetch_sub(1) == 1)
            XDispatch::main()->post(m_guiContext, QStringLiteral("afterRequestsAnswered"), m_whenAllAnswered);
    }

private:
    QObject *const m_guiContext;
    const std::shared_ptr<std::atomic<int>> m_waiting;
    const XDispatch::Task m_whenAllAnswered;
    std::atomic<bool> m_answered{false};
};

} // namespace
#endif

void VxContext::afterRequestsAnswered(QObject *context, const QJSValue &function)
{
    if (!context || !function.isCallable()) {
        qWarning("[VxContext] afterRequestsAnswered needs a context and a function");
        return;
    }
    // The function stays on the GUI thread, in a child of the context, and goes with it.
    auto *call = new QObject(context);
    call->setProperty("function", QVariant::fromValue(function));
    const quint64 id = ++m_nextAnswerCall;
    m_answerCalls.insert(id, call);
    connect(call, &QObject::destroyed, this, [this, id] { m_answerCalls.remove(id); });
#ifdef VISTREL_QML_HAVE_WREN
    const QString key = QStringLiteral("afterRequestsAnswered");
    // First behind the change's other handlers, which ask the modules for what the user did.
    XDispatch::main()->post(call, key, [this, id, key] {
        QList<XDispatch *> queues;
        for (QObject *model : monitorList()) {
            if (auto *monitor = qobject_cast<VxMonitorModel *>(model))
                queues.append(monitor->dispatch());
        }
        if (queues.isEmpty()) {
            runAnsweredCall(id);
            return;
        }
        // Then behind the user's requests on every monitor's queue: the modules have stored, or
        // signalled the unchanged value of, whatever those requests asked when the last one runs.
        // A key of its own per call, so that no call's marker replaces another's.
        const QString markerKey = key + QLatin1Char('/') + QString::number(id);
        auto waiting = std::make_shared<std::atomic<int>>(int(queues.size()));
        const XDispatch::Task whenAllAnswered = [this, id] { runAnsweredCall(id); };
        for (XDispatch *queue : std::as_const(queues)) {
            auto answer = std::make_shared<QueueAnswer>(this, waiting, whenAllAnswered);
            queue->postUniqueAtFront(this, markerKey, [answer] { answer->answer(); });
        }
    });
#else
    QTimer::singleShot(0, this, [this, id] { runAnsweredCall(id); });
#endif
}

void VxContext::runAnsweredCall(quint64 id)
{
    QObject *call = m_answerCalls.take(id).data();
    if (!call)
        return;
    const QJSValue result = call->property("function").value<QJSValue>().call();
    if (result.isError())
        qWarning() << "[VxContext] afterRequestsAnswered function failed:" << result.toString();
    call->deleteLater();
}

bool VxContext::isOpenableExternalUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool VxContext::openExternalUrl(const QUrl &url)
{
    const bool opened = handOnExternalUrl(url);
    if (!opened)
        Q_EMIT externalUrlRefused();
    return opened;
}

bool VxContext::handOnExternalUrl(const QUrl &url)
{
    if (!isOpenableExternalUrl(url)) {
        // Only the kind of address: the rest of a refused one may be anything the user typed.
        const QString scheme = url.scheme().toLower();
        const QString kind = url.isEmpty()      ? QStringLiteral("an empty address")
                             : scheme.isEmpty() ? QStringLiteral("an address without scheme")
                                                : QStringLiteral("a \"%1\" address").arg(scheme);
        qWarning().noquote() << "[VxContext] refused to open" << kind
                             << ": only http and https addresses with a host are opened";
        return false;
    }
    if (m_externalUrlOpener)
        return m_externalUrlOpener(url);
    if (!QDesktopServices::openUrl(url)) {
        // The query may hold what the user typed: it never reaches the log.
        qWarning().noquote() << "[VxContext] the system could not open"
                             << url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                                    .toString(QUrl::FullyEncoded);
        return false;
    }
    return true;
}

void VxContext::setExternalUrlOpener(ExternalUrlOpener opener)
{
    m_externalUrlOpener = std::move(opener);
}

bool VxContext::hasReceivers(const char *signal) const
{
    const int index = metaObject()->indexOfSignal(signal);
    return index >= 0 && isSignalConnected(metaObject()->method(index));
}

bool VxContext::openPage(QObject *widget, QObject *page)
{
    if (!hasReceivers("pageRequested(QObject*,QObject*)"))
        return false;
    Q_EMIT pageRequested(widget, page);
    return true;
}

bool VxContext::openOtherPage(QObject *widget, const QString &widgetFileName)
{
    if (!hasReceivers("otherPageRequested(QObject*,QString)"))
        return false;
    Q_EMIT otherPageRequested(widget, widgetFileName);
    return true;
}

bool VxContext::openSettings(int page)
{
    if (!hasReceivers("settingsRequested(int)"))
        return false;
    Q_EMIT settingsRequested(page);
    return true;
}

bool VxContext::openSection(int page, int section)
{
    if (!hasReceivers("sectionRequested(int,int)"))
        return false;
    Q_EMIT sectionRequested(page, section);
    return true;
}

bool VxContext::openFocusAction(QObject *monitor, const QVariant &modeId, int title)
{
    if (!hasReceivers("focusActionRequested(QObject*,QVariant,int)"))
        return false;
    Q_EMIT focusActionRequested(monitor, modeId, title);
    return true;
}

bool VxContext::openFocusActionSelection(QObject *monitor, const QVariant &modeId)
{
    if (!hasReceivers("focusActionSelectionRequested(QObject*,QVariant)"))
        return false;
    Q_EMIT focusActionSelectionRequested(monitor, modeId);
    return true;
}

void VxContext::pressAsSpace(QObject *item)
{
    if (!item)
        return;
    // Posted, not sent: Space pressed inside the handler of the Return that asks for it would
    // reach the item's key handlers while they still handle that Return, and leave it unhandled,
    // so that it went on to the items around (a tile, a dialog's default button).
    QCoreApplication::postEvent(item, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    QCoreApplication::postEvent(item, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
}

QObject *VxContext::keyboardItemOf(QObject *window)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow)
        return nullptr;
    if (QQuickItem *active = quickWindow->activeFocusItem())
        return active;
    // Each focus scope, from the window's root on, names the item its focus goes to.
    QQuickItem *item = quickWindow->contentItem();
    while (item && item->isFocusScope() && item->scopedFocusItem())
        item = item->scopedFocusItem();
    return item == quickWindow->contentItem() ? nullptr : item;
}

void VxContext::showInScrollingAreas(QObject *item)
{
    VxFocusScroller::showInScrollingAreas(qobject_cast<QQuickItem *>(item));
}

void VxContext::giveKeyboard(QObject *item, int reason)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    if (!quickItem)
        return;
    const auto focusReason = Qt::FocusReason(reason);
    quickItem->forceActiveFocus(focusReason);
    QQuickWindow *window = quickItem->window();
    const int reasonProperty = quickItem->metaObject()->indexOfProperty("focusReason");
    if (!window || window->isActive() || reasonProperty < 0)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(window, &QWindow::activeChanged, quickItem, [quickItem, window, focusReason, connection] {
        if (!window->isActive())
            return;
        disconnect(*connection);
        if (quickItem->hasActiveFocus())
            quickItem->setProperty("focusReason", QVariant::fromValue(focusReason));
    });
}

void VxContext::maskRoundedCorners(QObject *window, qreal radius)
{
    auto *w = qobject_cast<QWindow *>(window);
    if (!w)
        return;
    const VxPlatform *platform = VxPlatform::instance();
    if (!platform || platform->canShowTranslucentWindow(w) || w->width() <= 0 || w->height() <= 0) {
        if (!w->mask().isEmpty())
            w->setMask(QRegion());
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, w->width(), w->height()), radius, radius);
    w->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

#include "moc_VxContext.cpp"
