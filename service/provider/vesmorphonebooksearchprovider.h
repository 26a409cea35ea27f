#pragma once

#include "service/provider/phonebooksearchprovider.h"
#include "util/serviceref.h"

namespace vx::cmd::phonebook {
class PhonebookList;
}

namespace service {
class ConnectionService;
class GlobalPhonebookService;
class PrivatePhonebookService;
} // namespace service

namespace service::provider {

// Searches the company phonebook and the user's private phonebook on the
// server with one legacy search over all phonebooks; every hit becomes an
// entry object wired by its phonebook service.
class VesmorPhonebookSearchProvider : public AbstractPhonebookSearchProvider
{
    Q_OBJECT
public:
    static constexpr int kSearchLimit = 250;

    VesmorPhonebookSearchProvider();
    ~VesmorPhonebookSearchProvider() override;

    void initialize() override;
    void search(const QString &query) override;
    void onFindAnswer(const QString &query, const vx::cmd::phonebook::PhonebookList &answer);

private:
    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<GlobalPhonebookService> m_globalService;
    util::ServiceRef<PrivatePhonebookService> m_privateService;
};

} // namespace service::provider
