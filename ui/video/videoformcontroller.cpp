/*
 * Holds the geometry of the video window and the doorbell video window, the active screen, and the
 * camera and background choices, and keeps them in the settings store. initController fetches the
 * services and loads the stored values into members; before that there is no store to write to.
 * Setters change the member first and signal afterwards. Geometry changes are gathered by a
 * one-second timer and written together by onSavePosition, while background and camera choices are
 * written at once. On desktop, doorbell calls are watched as well and lead through a URL check to
 * the openVideoUrl signal.
 */
#include "ui/video/videoformcontroller.h"

#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMap>
#include <QScreen>
#include <QUrl>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/contact.h"
#include "data/environment.h"
#include "data/linekeys/doorbell.h"
#include "data/rosterlist.h"
#include "proto/redaction.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/video/bowserservice.h"
#include "ui/mainformcontroller.h"
#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcVideoFormController, "ui.VideoFormController")

namespace ui {

namespace {

// These keys name values that outlive the program run. If one is renamed, the value saved under
// the old key is no longer found and the default applies.
const QString kBackgroundKey = QStringLiteral("video~background");
const QString kCustomBackgroundKey = QStringLiteral("video~customBackground");
const QString kCameraIdKey = QStringLiteral("default~cameraId");

// Goes through the text form, so a number and a numeric string read alike: 1280 and "1280" both
// give 1280. Text that is not a whole decimal number, such as "12.5" or an empty string, gives 0,
// not the caller's default, which applies only when the key is absent.
int toInt(const QVariant &value)
{
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

VideoFormController::VideoFormController()
{
    // Registration lets Background and lists of it travel in a QVariant and through queued
    // connections.
    qRegisterMetaType<Background>();
    qRegisterMetaType<QList<Background>>();
}

VideoFormController::~VideoFormController() = default;

// The account must be in place by now, because its environment, and on desktop its call list, are
// connected here.
void VideoFormController::initController()
{
    m_settingsStore = registry()->get<service::SettingsStore>();
    m_bowserService = registry()->get<service::BowserService>();
    m_mainFormController = registry()->get<MainFormController>();

    // Without this, a second run would append the ten built-in entries again.
    m_videoBackgrounds.clear();
    const std::pair<const char *, const char *> builtIn[] = {
            {"none", "no-thumb-240x168.png"},       {"blur", "blurred-thumb-240x168.png"},
            {"beach", "beach-thumb-240x168.jpg"},   {"cafe", "cafe-thumb-240x168.jpg"},
            {"design", "design-thumb-240x168.jpg"}, {"gradient", "gradient-thumb-240x168.jpg"},
            {"sunset", "sunset-thumb-240x168.jpg"}, {"texture", "texture-thumb-240x168.jpg"},
            {"window", "window-thumb-240x168.jpg"}, {"workspace", "workspace-thumb-240x168.jpg"},
    };
    // Runs parallel to builtIn: index 1 pairs "blur" with "Only blur background". A new background
    // needs a row at the same position in both arrays and a higher loop bound. QT_TR_NOOP only
    // marks the texts for translation; tr() in the loop looks them up.
    const char *const tooltips[] = {
            QT_TR_NOOP("No background"), QT_TR_NOOP("Only blur background"),
            QT_TR_NOOP("Beach"),         QT_TR_NOOP("Cafe"),
            QT_TR_NOOP("Design"),        QT_TR_NOOP("Gradient"),
            QT_TR_NOOP("Sunset"),        QT_TR_NOOP("Texture"),
            QT_TR_NOOP("Window"),        QT_TR_NOOP("Workspace"),
    };
    for (int i = 0; i < 10; ++i) {
        m_videoBackgrounds.append(Background{QString::fromLatin1(builtIn[i].first),
                                             QString::fromLatin1(builtIn[i].second), tr(tooltips[i])});
    }

    data::Account *acc = account();
    // videoBackground() depends on a feature flag, so a flag change can alter its result although
    // the stored choice stays the same.
    connect(acc->environment(), &data::Environment::featureFlagsChanged, this,
            &VideoFormController::videoBackgroundChanged);

    // The store holds the raw image bytes, the member their Base64 text; selectCustomBackground
    // keeps to the same split.
    m_customBackgroundImage = m_settingsStore->value(kCustomBackgroundKey, QByteArray()).toByteArray().toBase64();
    m_cameraId = m_settingsStore->value(kCameraIdKey, QString()).toString();

    m_savePositionTimer.setSingleShot(true);
    m_savePositionTimer.setInterval(1000);
    connect(&m_savePositionTimer, &QTimer::timeout, this, &VideoFormController::onSavePosition, Qt::UniqueConnection);

    connect(m_bowserService.data(), &service::BowserService::bowserWsActiveChanged, this,
            &VideoFormController::bowserActiveChanged);
    // The app reaches the camera choice through the video server's bridge;
    // it opens on the queued showBowser, a turn of the event loop later.
    m_bowserService->setVideoSettings(this);
    connect(this, &VideoFormController::showBowser, m_bowserService.data(), &service::BowserService::onShowBowser,
            Qt::QueuedConnection);

    if (acc->environment()->isDesktop()) {
        connect(acc->calls(), &data::call::PhonecallList::newPhonecallInitialized, this,
                [this](const data::call::PhonecallPtr &call) {
                    // The state is watched from the start of the call, since the video opens on a
                    // later state change.
                    if (call && call->isDoorbellCall())
                        watchDoorbellCall(call);
                });
    }

    // Assigned directly, not through setVideoBackground, so the value just read is not written
    // back.
    m_videoBackground = m_settingsStore->value(kBackgroundKey, QStringLiteral("none")).toString();
    emit videoBackgroundChanged();

    loadGeometry();
}

void VideoFormController::watchDoorbellCall(const QSharedPointer<data::call::Phonecall> &call)
{
    // The connection keeps its lambda as long as the call lives. A strong pointer captured there
    // would make the call keep itself alive.
    const QWeakPointer<data::call::Phonecall> weak = call;
    connect(call.data(), &data::call::Phonecall::stateChanged, this, [this, weak] {
        const data::call::PhonecallPtr current = weak.toStrongRef();
        // Other states are passed over, and so is a call without a participant, as its name is
        // needed for the roster lookup.
        if (!current || current->state() != data::call::Phonecall::Busy || !current->participant())
            return;
        const auto item = account()->roster()->find(current->participant()->name());
        // The cast gives null for a null item or one that is not a Doorbell, and then nothing
        // opens.
        if (const auto doorbell = qSharedPointerDynamicCast<data::Doorbell>(item))
            openDoorbellVideo(doorbell->fullName(), doorbell->fullVideoUrl());
    });
}

void VideoFormController::loadGeometry()
{
    // Sizes are read before positions because the default position is worked out from them. The
    // members are set directly, so loading does not start the save timer.
    m_width = toInt(m_settingsStore->value(QStringLiteral("videoForm~width"), QStringLiteral("1280")));
    m_height = toInt(m_settingsStore->value(QStringLiteral("videoForm~height"), QStringLiteral("720")));
    m_doorbellWidth = toInt(m_settingsStore->value(QStringLiteral("videoForm~doorbellWidth"), QStringLiteral("1280")));
    m_doorbellHeight = toInt(m_settingsStore->value(QStringLiteral("videoForm~doorbellHeight"), QStringLiteral("720")));

    const QList<QScreen *> screens = QGuiApplication::screens();
    const int index = toInt(m_settingsStore->value(QStringLiteral("videoForm~activeScreen"), QStringLiteral("0")));
    // The stored index may not fit the screens of today: with 1 stored and one screen attached, 1
    // < 1 fails and the first screen is used. The -1 that onSavePosition writes for an unknown
    // screen ends up there too.
    if (index >= 0 && index < screens.size())
        m_activeScreen = screens.at(index);
    else
        m_activeScreen = screens.isEmpty() ? nullptr : screens.first();

    const QRect area = activeScreen();
    const int cx = (area.left() + area.right()) / 2;
    const int cy = (area.top() + area.bottom()) / 2;
    // Centres a window that has no stored position. On an area of 1920x1080 at 0,0, cx is (0 +
    // 1919) / 2 = 959, so a width of 1280 gives x = 959 - 640 = 319.
    const QString defaultX = QString::number(cx - m_width / 2);
    const QString defaultY = QString::number(cy - m_height / 2);
    m_xPosition = toInt(m_settingsStore->value(QStringLiteral("videoForm~xPosition"), defaultX));
    m_yPosition = toInt(m_settingsStore->value(QStringLiteral("videoForm~yPosition"), defaultY));
    m_doorbellXPosition = toInt(m_settingsStore->value(QStringLiteral("videoForm~doorbellXPosition"), defaultX));
    m_doorbellYPosition = toInt(m_settingsStore->value(QStringLiteral("videoForm~doorbellYPosition"), defaultY));

    if (!area.contains(QPoint(m_xPosition + m_width / 2, m_yPosition + m_height / 2))) {
        m_xPosition = m_doorbellXPosition = cx;
        m_yPosition = m_doorbellYPosition = cy;
    }

    // Signals go out once all values are loaded, so a handler that reads several of them does not
    // see a mix of old and new.
    emit activeScreenChanged();
    emit xPositionChanged();
    emit yPositionChanged();
    emit widthChanged();
    emit heightChanged();
    emit doorbellXPositionChanged();
    emit doorbellYPositionChanged();
    emit doorbellWidthChanged();
    emit doorbellHeightChanged();
    emit videoBackgroundChanged();
}

QRect VideoFormController::activeScreen() const
{
    // Without a screen the rectangle is empty and contains no point.
    return m_activeScreen ? m_activeScreen->availableGeometry() : QRect();
}

void VideoFormController::updateActiveScreen()
{
    // The window belongs to the screen that holds its centre. With x = 1800 and width 1280 the
    // centre is at 2440, so a window that starts on a 1920 pixel wide left screen counts as being
    // on the right one.
    const QPoint centre(m_xPosition + m_width / 2, m_yPosition + m_height / 2);
    for (QScreen *screen : QGuiApplication::screens()) {
        // If no available area holds the centre, for instance when it lies over a task bar, the
        // loop runs out and the earlier screen stays active.
        if (screen->availableGeometry().contains(centre)) {
            m_activeScreen = screen;
            emit activeScreenChanged();
            return;
        }
    }
}

// An unchanged value returns early, which also stops a bound view from echoing a value back
// endlessly. The screen is updated before the signal, so handlers already read the new one.
#define VX_GEOMETRY_SETTER(setter, member, signal, updatesScreen)                                                      \
    void VideoFormController::setter(int value)                                                                        \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        restartSavePositionTimer();                                                                                    \
        if (updatesScreen)                                                                                             \
            updateActiveScreen();                                                                                      \
        emit signal();                                                                                                 \
    }

// Only the main window's four values pass true: the active screen follows its centre, and doorbell
// geometry has no part in it.
VX_GEOMETRY_SETTER(setXPosition, m_xPosition, xPositionChanged, true)
VX_GEOMETRY_SETTER(setYPosition, m_yPosition, yPositionChanged, true)
VX_GEOMETRY_SETTER(setWidth, m_width, widthChanged, true)
VX_GEOMETRY_SETTER(setHeight, m_height, heightChanged, true)
VX_GEOMETRY_SETTER(setDoorbellWidth, m_doorbellWidth, doorbellWidthChanged, false)
VX_GEOMETRY_SETTER(setDoorbellHeight, m_doorbellHeight, doorbellHeightChanged, false)
VX_GEOMETRY_SETTER(setDoorbellXPosition, m_doorbellXPosition, doorbellXPositionChanged, false)
VX_GEOMETRY_SETTER(setDoorbellYPosition, m_doorbellYPosition, doorbellYPositionChanged, false)

#undef VX_GEOMETRY_SETTER

void VideoFormController::restartSavePositionTimer()
{
    // start() on a running timer begins the interval anew, so dragging a window leads to one
    // write, a second after the last change. Without window support nothing is saved.
    if (account() && account()->environment()->hasWindowSupport())
        m_savePositionTimer.start();
}

void VideoFormController::onSavePosition()
{
    // The index is -1 when there is no active screen or it is no longer in the list; loadGeometry
    // then falls back to the first screen.
    const int screenIndex = m_activeScreen ? int(QGuiApplication::screens().indexOf(m_activeScreen.data())) : -1;
    // One transaction, in ascending order of the keys.
    QMap<QString, qint64> values;
    values.insert(QStringLiteral("videoForm~height"), m_height);
    values.insert(QStringLiteral("videoForm~width"), m_width);
    values.insert(QStringLiteral("videoForm~yPosition"), m_yPosition);
    values.insert(QStringLiteral("videoForm~xPosition"), m_xPosition);
    values.insert(QStringLiteral("videoForm~doorbellHeight"), m_doorbellHeight);
    values.insert(QStringLiteral("videoForm~doorbellWidth"), m_doorbellWidth);
    values.insert(QStringLiteral("videoForm~doorbellYPosition"), m_doorbellYPosition);
    values.insert(QStringLiteral("videoForm~doorbellXPosition"), m_doorbellXPosition);
    values.insert(QStringLiteral("videoForm~activeScreen"), screenIndex);
    m_settingsStore->setIntegers(values);
}

bool VideoFormController::bowserActive() const
{
    // False until initController has fetched the service.
    return m_bowserService && m_bowserService->bowserWsActive();
}

QString VideoFormController::videoBackground() const
{
    // The flag only masks the choice. m_videoBackground keeps it, so it shows again once the flag
    // is on.
    if (account() && !account()->environment()->featureFlagBlurBg())
        return QStringLiteral("none");
    return m_videoBackground;
}

void VideoFormController::setVideoBackground(const QString &value)
{
    // Compares with the stored choice, not with the masked result of videoBackground().
    if (m_videoBackground == value)
        return;
    m_videoBackground = value;
    if (m_settingsStore) {
        // An empty value removes the key, so the next start reads the default "none".
        if (value.isEmpty())
            m_settingsStore->remove(kBackgroundKey);
        else
            m_settingsStore->setString(kBackgroundKey, value);
    }
    emit videoBackgroundChanged();
}

void VideoFormController::setCameraId(const QString &value)
{
    if (m_cameraId == value)
        return;
    m_cameraId = value;
    if (m_settingsStore) {
        // As with the background, an empty id clears the key, and the next start begins with no
        // camera chosen.
        if (value.isEmpty())
            m_settingsStore->remove(kCameraIdKey);
        else
            m_settingsStore->setString(kCameraIdKey, value);
    }
    emit cameraIdChanged();
}

void VideoFormController::selectCustomBackground(const QString &imagePath)
{
    if (imagePath.isEmpty()) {
        qCWarning(lcVideoFormController) << "image Path for custom Background image is empty";
        return;
    }
    const QImage image(util::FileUtil::toLocalPath(imagePath));
    // The longest edge, but no more than the 1024 pixels the image
    // compression allows.
    const int edge = std::min(std::max(image.width(), image.height()), 1920);
    // An image that could not be loaded is turned into empty bytes, so it shares the exit below
    // with a failed compression, and the previous custom background stays untouched.
    const QByteArray bytes = image.isNull() ? QByteArray() : util::FileUtil::compressImage(image, edge, 512000, 50, 5);
    if (bytes.isEmpty()) {
        qCWarning(lcVideoFormController) << "compressed custom Backgroundimage is empty";
        return;
    }
    m_settingsStore->setBytes(kCustomBackgroundKey, bytes);
    m_customBackgroundImage = bytes.toBase64();
    setVideoBackground(QStringLiteral("custom"));
    // Needed besides the signal of setVideoBackground: when "custom" was already selected, that
    // setter returns early, and only this signal announces the new image.
    emit customBackgroundChanged();
}

bool VideoFormController::canOpenDoorbellVideo(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("rtsp")
           || scheme == QLatin1String("rtsps");
}

void VideoFormController::openDoorbellVideo(const QString &name, const QString &url)
{
    if (!canOpenDoorbellVideo(url)) {
        // The URL goes through redactUrlCredentials before it is logged, since a camera URL can
        // carry a user name and password.
        qCWarning(lcVideoFormController).noquote()
                << "refusing to open the video of" << name << "with an unsupported address"
                << vx::proto::redactUrlCredentials(url);
        return;
    }
    emit openVideoUrl(name, url);
}

} // namespace ui
