#pragma once

#include <QObject>
#include <memory>

namespace vx::cmd::location {
class LocationList;
}

namespace data {

// The user's locations. So far it keeps the legacy location list of the last
// user record; the location objects are built from it by the telephony
// settings.
class LocationList : public QObject
{
    Q_OBJECT
public:
    explicit LocationList(QObject *parent = nullptr);
    ~LocationList() override;

    vx::cmd::location::LocationList locationList() const;
    void setLocationList(const vx::cmd::location::LocationList &list);

private:
    std::unique_ptr<vx::cmd::location::LocationList> m_list;
};

} // namespace data
