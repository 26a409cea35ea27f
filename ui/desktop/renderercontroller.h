#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>

#include <functional>

#include "ui/abstractcontroller.h"

namespace service {
class SettingsStore;
}

namespace ui {

// Settles once at start-up, before the first window exists, which graphics
// interface the Qt Quick scene graph uses: from the option or
// VX_RENDERER_MODE, else from the file "renderer_mode" in the user
// directory. A choice made in the settings is written to that file and
// applies at the next start.
class RendererController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(RendererMode rendererMode READ rendererMode WRITE setRendererMode NOTIFY rendererModeChanged)
    Q_PROPERTY(bool envIsSet READ envIsSet CONSTANT)
public:
    enum RendererMode {
        Auto = 0,
        Software = 1,
        D3D11 = 2,
        D3D11Software = 3,
        OpenGL = 4,
        OpenGLSoftware = 5,
        Vulkan = 6,
        VulkanSoftware = 7,
        Metal = 8,
    };
    Q_ENUM(RendererMode)

    RendererController();
    ~RendererController() override;

    RendererMode rendererMode() const { return m_rendererMode; }
    void setRendererMode(RendererMode mode);
    bool envIsSet() const { return m_envIsSet; }

    static QString modeName(RendererMode mode);
    static QString modeFilePath();

    void configure() override;

public slots:
    void initController() override;

signals:
    void rendererModeChanged();

private:
    QString modeFromOptionOrEnvironment();
    QString modeFromFile() const;
    bool persistRendererMode(RendererMode mode) const;

    QSharedPointer<service::SettingsStore> m_settings;
    QMap<QString, std::function<RendererMode()>> m_modes;
    RendererMode m_rendererMode = Auto;
    bool m_envIsSet = false;
};

} // namespace ui
