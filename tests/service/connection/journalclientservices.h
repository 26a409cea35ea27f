#pragma once

#include "../../support/headless.h"
#include "clientfixture.h"
#include "service/audio/voicemailservice.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/recordingservice.h"
#include "service/contacts/contactservice.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/store/journalstore.h"
#include "service/store/rolestore.h"
#include "service/store/whatsappstore.h"
#include "service/teams/teamservice.h"
#include "ui/clientcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/vesmortheme.h"

namespace vxtest {

// What the journal and its neighbours (phonebooks, recordings, voicemail,
// teams) need in a signed-in client, with the priorities of the
// composition root; the window controllers run without their windows.
// Call it inside ClientFixture::start's registration, after the loader.
inline void addJournalServices(ClientFixture &client)
{
    client.add(new service::store::RoleStore(), 100);
    client.add(new service::PrivatePhonebookService(), 80);
    client.add(new service::GlobalPhonebookService(), 80);
    client.add(new service::store::JournalStore(), 100);
    client.add(new service::store::WhatsappStore(), 100);
    client.add(new service::LabelService(), 100);
    client.add(new service::JournalService(), 99);
    client.add(new service::PhonecallService(), 100);
    client.add(new service::RecordingService(), 100);
    client.add(new service::VoicemailService(), 100);
    client.add(new service::ContactService(), 100);
    client.add(new ui::VesmorTheme(), 100);
    client.add(static_cast<ui::ClientController *>(new Headless<ui::ClientController>()), 80);
    client.add(static_cast<ui::MainFormController *>(new Headless<ui::MainFormController>()), 100);
    client.add(new service::TeamService(), 100);
    client.add(new ui::TextConverter(), 90);
    client.add(new ui::TeamController(), 100);
}

} // namespace vxtest
