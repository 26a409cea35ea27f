#pragma once

#include <QPointer>
#include <QSharedPointer>

namespace util {

// How a service (or an object working for one) keeps another service of the
// registry: a reference that does not own it. The registry owns every
// service; a shared pointer kept by a service kept the other alive, and
// through references back itself too, past the registry's end. The
// reference reads null once the service is gone.
template<typename T> class ServiceRef
{
public:
    ServiceRef() = default;
    ServiceRef(const QSharedPointer<T> &service) : m_service(service.data()) {}
    ServiceRef(T *service) : m_service(service) {}

    ServiceRef &operator=(const QSharedPointer<T> &service)
    {
        m_service = service.data();
        return *this;
    }
    ServiceRef &operator=(T *service)
    {
        m_service = service;
        return *this;
    }

    T *data() const { return m_service.data(); }
    T *get() const { return m_service.data(); }
    T *operator->() const { return m_service.data(); }
    T &operator*() const { return *m_service.data(); }
    operator T *() const { return m_service.data(); }
    bool isNull() const { return m_service.isNull(); }
    void reset() { m_service.clear(); }
    void clear() { m_service.clear(); }

private:
    QPointer<T> m_service;
};

} // namespace util
