#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include "ui/abstractcontroller.h"

class QScreen;

namespace data::call {
class Phonecall;
}

namespace service {
class BowserService;
class SettingsStore;
} // namespace service

namespace ui {

class MainFormController;

// One of the video app's virtual backgrounds.
class Background
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
public:
    QString name;
    QString fileName;
    QString tooltip;

    bool operator==(const Background &other) const = default;
};

// The video window's settings: its geometry and the doorbell window's,
// persisted a second after the last move; the virtual background with the
// user's own picture; the camera the video app used last. Calls with video
// run in the video app in the browser, which this controller asks for
// (showBowser) and which sees it over the web channel.
class VideoFormController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QRect activeScreen READ activeScreen NOTIFY activeScreenChanged)
    Q_PROPERTY(int xPosition READ xPosition WRITE setXPosition NOTIFY xPositionChanged)
    Q_PROPERTY(int yPosition READ yPosition WRITE setYPosition NOTIFY yPositionChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(int doorbellWidth READ doorbellWidth WRITE setDoorbellWidth NOTIFY doorbellWidthChanged)
    Q_PROPERTY(int doorbellHeight READ doorbellHeight WRITE setDoorbellHeight NOTIFY doorbellHeightChanged)
    Q_PROPERTY(int doorbellXPosition READ doorbellXPosition WRITE setDoorbellXPosition NOTIFY doorbellXPositionChanged)
    Q_PROPERTY(int doorbellYPosition READ doorbellYPosition WRITE setDoorbellYPosition NOTIFY doorbellYPositionChanged)
    Q_PROPERTY(bool bowserActive READ bowserActive NOTIFY bowserActiveChanged)
    Q_PROPERTY(QList<ui::Background> videoBackgrounds READ videoBackgrounds CONSTANT)
    Q_PROPERTY(QString videoBackground READ videoBackground WRITE setVideoBackground NOTIFY videoBackgroundChanged)
    Q_PROPERTY(QString customBackgroundImage READ customBackgroundImage NOTIFY customBackgroundChanged)
    Q_PROPERTY(QString cameraId READ cameraId NOTIFY cameraIdChanged)

public:
    VideoFormController();
    ~VideoFormController() override;

    QRect activeScreen() const;
    int xPosition() const { return m_xPosition; }
    void setXPosition(int value);
    int yPosition() const { return m_yPosition; }
    void setYPosition(int value);
    int width() const { return m_width; }
    void setWidth(int value);
    int height() const { return m_height; }
    void setHeight(int value);
    int doorbellWidth() const { return m_doorbellWidth; }
    void setDoorbellWidth(int value);
    int doorbellHeight() const { return m_doorbellHeight; }
    void setDoorbellHeight(int value);
    int doorbellXPosition() const { return m_doorbellXPosition; }
    void setDoorbellXPosition(int value);
    int doorbellYPosition() const { return m_doorbellYPosition; }
    void setDoorbellYPosition(int value);

    bool bowserActive() const;
    QList<Background> videoBackgrounds() const { return m_videoBackgrounds; }
    // The stored name while the blur feature is on, otherwise "none".
    QString videoBackground() const;
    void setVideoBackground(const QString &value);
    QString customBackgroundImage() const { return QString::fromLatin1(m_customBackgroundImage); }
    QString cameraId() const { return m_cameraId; }

    Q_INVOKABLE void setCameraId(const QString &value);
    // Opens only web and streaming addresses (http, https, rtsp, rtsps);
    // the app reaches this over the web channel too, so any other address
    // is logged without its user information and dropped.
    Q_INVOKABLE void openDoorbellVideo(const QString &name, const QString &url);
    // Whether openDoorbellVideo opens that address.
    Q_INVOKABLE static bool canOpenDoorbellVideo(const QString &url);

public slots:
    void initController() override;
    void onSavePosition();
    void restartSavePositionTimer();
    void selectCustomBackground(const QString &imagePath);

signals:
    void activeScreenChanged();
    void xPositionChanged();
    void yPositionChanged();
    void widthChanged();
    void heightChanged();
    void bowserActiveChanged();
    void videoBackgroundChanged();
    void showBowser();
    void customBackgroundChanged();
    void cameraIdChanged();
    void openVideoUrl(QString name, QString url);
    void doorbellWidthChanged();
    void doorbellHeightChanged();
    void doorbellXPositionChanged();
    void doorbellYPositionChanged();

private:
    void loadGeometry();
    void updateActiveScreen();
    void watchDoorbellCall(const QSharedPointer<data::call::Phonecall> &call);

    QPointer<QScreen> m_activeScreen;
    QSharedPointer<service::SettingsStore> m_settingsStore;
    QSharedPointer<service::BowserService> m_bowserService;
    QSharedPointer<MainFormController> m_mainFormController;
    QString m_videoBackground = QStringLiteral("none");
    QList<Background> m_videoBackgrounds;
    QByteArray m_customBackgroundImage;
    QString m_cameraId;
    int m_xPosition = 0;
    int m_yPosition = 0;
    int m_width = 0;
    int m_height = 0;
    int m_doorbellXPosition = 0;
    int m_doorbellYPosition = 0;
    int m_doorbellWidth = 0;
    int m_doorbellHeight = 0;
    QTimer m_savePositionTimer;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::Background)
