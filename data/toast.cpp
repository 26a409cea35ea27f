/*
 * Fills a toast with a fresh random id, so toasts sharing a tag stay distinguishable, and a
 * default component path. The two setters here notify even when the value is unchanged.
 */
#include "toast.h"

namespace data::ui {

Toast::Toast(const QString &tag, const QString &message, int interval, int type, const QVariantMap &options,
             QObject *parent)
    : QObject(parent), m_id(QUuid::createUuid()), m_tag(tag), m_message(message), m_type(type), m_options(options),
      m_qmlPath(QStringLiteral("vxComponents/InfoToast.qml")), m_interval(interval)
{}

void Toast::setMessage(const QString &message)
{
    m_message = message;
    emit messageChanged();
}

void Toast::setInterval(int interval)
{
    m_interval = interval;
    emit intervalChanged();
}

} // namespace data::ui
