#pragma once

#include "cmd/command.h"
#include "cmd/phonebook/phonebookentry.h"
#include "cmd/router/labellist.h"

namespace vx::cmd::queue {

class QueueCallEntry : public Command
{
public:
    QueueCallEntry() : Command(QStringLiteral("queue"), QStringLiteral("QueueCallEntry")) {}

    int phonecall() const { return m_phonecall; }
    void setPhonecall(int phonecall) { m_phonecall = phonecall; }
    qint64 waitingTime() const { return m_waitingTime; }
    void setWaitingTime(qint64 waitingTime) { m_waitingTime = waitingTime; }
    phonebook::PhonebookEntry phonebookEntry() const { return m_phonebookEntry; }
    void setPhonebookEntry(const phonebook::PhonebookEntry &phonebookEntry) { m_phonebookEntry = phonebookEntry; }
    router::LabelList labelList() const { return m_labelList; }
    void setLabelList(const router::LabelList &labelList) { m_labelList = labelList; }

private:
    int m_phonecall = 0;
    qint64 m_waitingTime = 0;
    phonebook::PhonebookEntry m_phonebookEntry;
    router::LabelList m_labelList;
};

} // namespace vx::cmd::queue
