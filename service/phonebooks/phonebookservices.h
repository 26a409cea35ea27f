#pragma once

#include "service/phonebooks/abstractphonebookservice.h"

namespace service {

// The company phonebook: every user reads it, phonebook managers edit it,
// and its entries are copied into the user's private phonebook.
class GlobalPhonebookService : public AbstractPhonebookService
{
    Q_OBJECT
public:
    GlobalPhonebookService();
    ~GlobalPhonebookService() override;

    QString phonebookName() const override;
    vx::cmd::phonebook::Find *createFindCommand() const override;
    vx::cmd::phonebook::PhonebookEntry *createEntryCommand() const override;

public slots:
    void onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry) override;
    void copyPhonebook(int phonebookId, util::ui::Callback *callback);
    void copyPhonebook(int phonebookId);
};

// The signed-in user's private phonebook; its commands name the user.
// Phonebook managers move entries out of it.
class PrivatePhonebookService : public AbstractPhonebookService
{
    Q_OBJECT
public:
    PrivatePhonebookService();
    ~PrivatePhonebookService() override;

    QString phonebookName() const override;
    vx::cmd::phonebook::Find *createFindCommand() const override;
    vx::cmd::phonebook::PhonebookEntry *createEntryCommand() const override;

public slots:
    void onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry) override;
    void movePhonebook(int phonebookId, util::ui::Callback *callback);
    void movePhonebook(int phonebookId);
};

} // namespace service
