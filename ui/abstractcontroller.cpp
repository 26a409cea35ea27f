/*
 * Publishes services to QML under their object names. Static controllers appear once, before
 * initController(); dynamic ones run initController() unpublished and appear on activate().
 */
#include "abstractcontroller.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "service/registry.h"
#include "ui/uiloader.h"

namespace ui {

namespace {
void publish(service::AbstractService *self, QObject *value)
{
    const auto loader = self->registry()->get<UILoader>();
    loader->engine()->rootContext()->setContextProperty(self->objectName(), value);
}
} // namespace

void AbstractController::initialize()
{
    AbstractService::initialize();
    publish(this, this);
    initController();
}

void AbstractDynamicController::initService()
{
    AbstractDynamicService::initService();
    initController();
}

void AbstractDynamicController::activate()
{
    publish(this, this);
    onActivated();
}

void AbstractDynamicController::deactivate()
{
    // The property is set to null before onDeactivated(), so views no longer reach the controller
    // while it winds down.
    publish(this, nullptr);
    onDeactivated();
}

void AbstractDynamicController::onActivated() {}
void AbstractDynamicController::onDeactivated() {}

} // namespace ui
