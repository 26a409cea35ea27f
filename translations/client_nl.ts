<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>About vesmor client</source>
        <translation>Over de vesmor-client</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Switch to beta</source>
        <translation>Overschakelen naar bèta</translation>
    </message>
    <message>
        <source>Go back to stable</source>
        <translation>Terug naar stabiele versie</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>License Terms</source>
        <translation>Licentievoorwaarden</translation>
    </message>
</context>
<context>
    <name>Action</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Ten minste één actie moet favoriet zijn</translation>
    </message>
    <message>
        <source>Start application</source>
        <translation>Toepassing starten</translation>
    </message>
    <message>
        <source>Open a url</source>
        <translation>Een URL openen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Favoriet aan/uit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>App path</source>
        <translation>Pad van de toepassing</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Parameters van de toepassing</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Deze URL is ongeldig</translation>
    </message>
    <message>
        <source>Action Icon</source>
        <translation>Actiepictogram</translation>
    </message>
    <message>
        <source>Enable action automatic</source>
        <translation>Actie automatisch uitvoeren</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Call direction</source>
        <translation>Gespreksrichting</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>on ringing</source>
        <translation>bij overgaan</translation>
    </message>
    <message>
        <source>on accepting</source>
        <translation>bij aannemen</translation>
    </message>
    <message>
        <source>on hangup</source>
        <translation>bij ophangen</translation>
    </message>
</context>
<context>
    <name>ActionCell</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Ten minste één actie moet favoriet zijn</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Manual action</source>
        <translation>Handmatige actie</translation>
    </message>
    <message>
        <source>Automatic action</source>
        <translation>Automatische actie</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Really delete action?</source>
        <translation>Actie echt verwijderen?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>U staat op het punt de actie &lt;b&gt;%1&lt;/b&gt; te verwijderen. Wilt u echt doorgaan?</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Favoriet aan/uit</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Geef de actie een naam van ten minste 3 tekens</translation>
    </message>
    <message>
        <source>Edit application action</source>
        <translation>Toepassingsactie bewerken</translation>
    </message>
    <message>
        <source>Edit url action</source>
        <translation>URL-actie bewerken</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Echt verwijderen?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>U staat op het punt de actie &lt;b&gt;%1&lt;/b&gt; te verwijderen. Wilt u echt doorgaan?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Import actions?</source>
        <translation>Acties importeren?</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Actie toevoegen</translation>
    </message>
    <message>
        <source>Add app action</source>
        <translation>Toepassingsactie toevoegen</translation>
    </message>
    <message>
        <source>Add url action</source>
        <translation>URL-actie toevoegen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>Acties echt herstellen?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>U staat op het punt al uw acties te verwijderen. Wilt u echt doorgaan?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Configured Actions</source>
        <translation>Ingestelde acties</translation>
    </message>
    <message>
        <source>An action opens an external application or requests a web address with GET when certain events happen. Available placeholders:</source>
        <translation>Een actie opent een externe toepassing of vraagt een webadres op met GET wanneer bepaalde gebeurtenissen plaatsvinden. Beschikbare plaatsaanduidingen:</translation>
    </message>
</context>
<context>
    <name>AddNewCall</name>
    <message>
        <source>Add new call</source>
        <translation>Nieuw gesprek toevoegen</translation>
    </message>
    <message>
        <source>Tip: you can also add a call by directly calling somebody via your contactlist, phonebook or journal.</source>
        <translation>Tip: u kunt ook een gesprek toevoegen door iemand direct te bellen vanuit uw contactenlijst, het telefoonboek of het logboek.</translation>
    </message>
    <message>
        <source>Start new call</source>
        <translation>Nieuw gesprek starten</translation>
    </message>
</context>
<context>
    <name>AddToGroup</name>
    <message>
        <source>Add users to group</source>
        <translation>Gebruikers aan groep toevoegen</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filteren…</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>No users available</source>
        <translation>Geen gebruikers beschikbaar</translation>
    </message>
</context>
<context>
    <name>AdditionalCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Doorzetten</translation>
    </message>
    <message>
        <source>Transfer call</source>
        <translation>Gesprek doorverbinden</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>Unhold</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>In de wacht</translation>
    </message>
    <message>
        <source>Unhold the call</source>
        <translation>Gesprek uit de wacht halen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Meer acties</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Chat starten met</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Hang up the call</source>
        <translation>Gesprek beëindigen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Call details</source>
        <translation>Gespreksdetails</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Verbinden met %1</translation>
    </message>
</context>
<context>
    <name>AdditionalIncomingCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Doorverbinden</translation>
    </message>
    <message>
        <source>Do a blind transfer</source>
        <translation>Blind doorverbinden</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Chat openen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Open call details</source>
        <translation>Gespreksdetails openen</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Beltoon dempen</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Inkomend gesprek dempen</translation>
    </message>
    <message>
        <source>Hangup and Accept</source>
        <translation>Ophangen en aannemen</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Ophangen en aannemen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Meer acties</translation>
    </message>
</context>
<context>
    <name>AdvancedAudioSettingsPopup</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Geavanceerde audio-instellingen</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Beltonen</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Handsfree</translation>
    </message>
    <message>
        <source>Headset Integration</source>
        <translation>Headsetintegratie</translation>
    </message>
    <message>
        <source>Kuando Busylight</source>
        <translation>Kuando Busylight</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Beltoon</translation>
    </message>
    <message>
        <source>Different Ringtones</source>
        <translation>Verschillende beltonen</translation>
    </message>
    <message>
        <source>Use different Ringtones</source>
        <translation>Verschillende beltonen gebruiken</translation>
    </message>
    <message>
        <source>Internal ringtone</source>
        <translation>Interne beltoon</translation>
    </message>
    <message>
        <source>External ringtone</source>
        <translation>Externe beltoon</translation>
    </message>
    <message>
        <source>Team ringtone</source>
        <translation>Teambeltoon</translation>
    </message>
    <message>
        <source>Doorbell ringtone</source>
        <translation>Beltoon deurintercom</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Luidspreker</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actief</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactief</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (actief)</translation>
    </message>
    <message>
        <source>Kuando Ringtone</source>
        <translation>Kuando-beltoon</translation>
    </message>
    <message>
        <source>NoJingle</source>
        <translation>NoJingle</translation>
    </message>
    <message>
        <source>OpenOffice</source>
        <translation>OpenOffice</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Quiet</translation>
    </message>
    <message>
        <source>Funky</source>
        <translation>Funky</translation>
    </message>
    <message>
        <source>FairyTale</source>
        <translation>FairyTale</translation>
    </message>
    <message>
        <source>KuandoTrain</source>
        <translation>KuandoTrain</translation>
    </message>
    <message>
        <source>TelephoneNordic</source>
        <translation>TelephoneNordic</translation>
    </message>
    <message>
        <source>TelephoneOriginal</source>
        <translation>TelephoneOriginal</translation>
    </message>
    <message>
        <source>TelephonePickMeUp</source>
        <translation>TelephonePickMeUp</translation>
    </message>
    <message>
        <source>IM1</source>
        <translation>IM1</translation>
    </message>
    <message>
        <source>IM2</source>
        <translation>IM2</translation>
    </message>
    <message>
        <source>Kunado Ringtone Volume</source>
        <translation>Volume Kuando-beltoon</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Enable automatic updates</source>
        <translation>Automatische updates inschakelen</translation>
    </message>
    <message>
        <source>Debug Mode</source>
        <translation>Debugmodus</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Debugmodus inschakelen</translation>
    </message>
    <message>
        <source>Create Supportinformation</source>
        <translation>Ondersteuningsinformatie maken</translation>
    </message>
    <message>
        <source>RDP Mode</source>
        <translation>RDP-modus</translation>
    </message>
    <message>
        <source>Enable RDP Mode</source>
        <translation>RDP-modus inschakelen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>HD Audio</source>
        <translation>HD-audio</translation>
    </message>
    <message>
        <source>Reset audio devices</source>
        <translation>Audioapparaten herstellen</translation>
    </message>
    <message>
        <source>Headsets and Busylights</source>
        <translation>Headsets en busylights</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actief</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactief</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Wat is er nieuw?</translation>
    </message>
    <message>
        <source>New feature available...</source>
        <translation>Nieuwe functie beschikbaar…</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Meer informatie…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>AudioDeviceComboBox</name>
    <message>
        <source>Not set yet</source>
        <translation>Nog niet ingesteld</translation>
    </message>
</context>
<context>
    <name>AudioDeviceToast</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>AudioFileRow</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Open in default Player</source>
        <translation>Openen in standaardspeler</translation>
    </message>
</context>
<context>
    <name>AudioSettings</name>
    <message>
        <source>Headset &amp; Audio</source>
        <translation>Headset en audio</translation>
    </message>
    <message>
        <source>Audio settings are only editable when using a softphone as preferred device.</source>
        <translation>De audio-instellingen zijn alleen te bewerken als een softphone het voorkeursapparaat is.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Luidspreker</translation>
    </message>
    <message>
        <source>Ringtone Speaker</source>
        <translation>Luidspreker voor beltoon</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Geavanceerde audio-instellingen</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue in your web browser</source>
        <translation>Verder in uw webbrowser</translation>
    </message>
    <message>
        <source>Sign in on the page that opened in your web browser, then return here.</source>
        <translation>Meld u aan op de pagina die in uw webbrowser is geopend en keer dan hier terug.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Choose your telephone system</source>
        <translation>Kies uw telefooncentrale</translation>
    </message>
    <message>
        <source>Your account may use several telephone systems.</source>
        <translation>Uw account kan meerdere telefooncentrales gebruiken.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AuthFailure</name>
    <message>
        <source>Sign-in did not complete</source>
        <translation>Aanmelding niet voltooid</translation>
    </message>
    <message>
        <source>The sign-in ended without a result. Check your connection and try again.</source>
        <translation>De aanmelding is zonder resultaat beëindigd. Controleer uw verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
</context>
<context>
    <name>AuthInstanceNotMatching</name>
    <message>
        <source>Another telephone system</source>
        <translation>Andere telefooncentrale</translation>
    </message>
    <message>
        <source>This account no longer belongs to the telephone system this client was set up for. The local data will be removed and you can sign in anew.</source>
        <translation>Dit account hoort niet meer bij de telefooncentrale waarvoor deze client is ingesteld. De lokale gegevens worden verwijderd en u kunt zich opnieuw aanmelden.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Opnieuw beginnen</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Please sign in again</source>
        <translation>Meld u opnieuw aan</translation>
    </message>
    <message>
        <source>Your sign-in is no longer valid.</source>
        <translation>Uw aanmelding is niet meer geldig.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>No telephone system</source>
        <translation>Geen telefooncentrale</translation>
    </message>
    <message>
        <source>Your account is not assigned to a telephone system. Sign in with another account or ask your administrator.</source>
        <translation>Uw account is niet aan een telefooncentrale toegewezen. Meld u aan met een ander account of neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>Opnieuw aanmelden</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
    <message>
        <source>Leave the server empty to connect without a proxy.</source>
        <translation>Laat de server leeg om zonder proxy te verbinden.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>AvatarFileDialogs</name>
    <message>
        <source>Image files (*.jpg *.png *.jpeg *.gif)</source>
        <translation>Afbeeldingsbestanden (*.jpg *.png *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>CallActive</name>
    <message>
        <source>Call</source>
        <translation>Gesprek</translation>
    </message>
    <message>
        <source>You are monitored</source>
        <translation>U wordt meegeluisterd</translation>
    </message>
</context>
<context>
    <name>CallButton</name>
    <message>
        <source>Phone (%1)</source>
        <translation>Telefoon (%1)</translation>
    </message>
</context>
<context>
    <name>CallButtons</name>
    <message>
        <source>Add call</source>
        <translation>Nieuw gesprek</translation>
    </message>
    <message>
        <source>Add new call</source>
        <translation>Nieuw gesprek toevoegen</translation>
    </message>
    <message>
        <source>Dtmf pad</source>
        <translation>DTMF-toetsen</translation>
    </message>
    <message>
        <source>Open dtmf pad</source>
        <translation>DTMF-toetsen openen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Microfoon aan</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Unmute me</source>
        <translation>Mijn microfoon aanzetten</translation>
    </message>
    <message>
        <source>Mute me</source>
        <translation>Mijn microfoon dempen</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Handsfree</translation>
    </message>
    <message>
        <source>Switch handsfree</source>
        <translation>Handsfree aan/uit</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Deur openen</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video openen</translation>
    </message>
    <message>
        <source>Video/Screen</source>
        <translation>Video/scherm</translation>
    </message>
    <message>
        <source>share your Camera or Screen</source>
        <translation>Uw camera of scherm delen</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferentie</translation>
    </message>
    <message>
        <source>Creates a conference</source>
        <translation>Maakt een conferentie</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname loopt</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Ander apparaat</translation>
    </message>
    <message>
        <source>Hangup conference</source>
        <translation>Conferentie beëindigen</translation>
    </message>
    <message>
        <source>Hang up &apos;%1&apos;</source>
        <translation>&apos;%1&apos; ophangen</translation>
    </message>
</context>
<context>
    <name>CallDetailsView</name>
    <message>
        <source>Call details</source>
        <translation>Gespreksdetails</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Eerdere stappen</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Laatste 3 gesprekken</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details tonen</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>Conference</source>
        <translation>Conferentie</translation>
    </message>
</context>
<context>
    <name>CallNotification</name>
    <message>
        <source>Accept</source>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Ophangen</translation>
    </message>
</context>
<context>
    <name>CallParticipant</name>
    <message>
        <source>Calling as</source>
        <translation>Bellen als</translation>
    </message>
    <message>
        <source>Unhold call</source>
        <translation>Gesprek uit de wacht halen</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Chat starten met</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notities</translation>
    </message>
    <message>
        <source>Add note to call</source>
        <translation>Notitie aan gesprek toevoegen</translation>
    </message>
</context>
<context>
    <name>CallRedirectionInfo</name>
    <message>
        <source>Active call forwarding: </source>
        <translation>Actieve doorschakeling: </translation>
    </message>
</context>
<context>
    <name>CallWaitingView</name>
    <message>
        <source>Call waiting</source>
        <translation>Wisselgesprek</translation>
    </message>
    <message>
        <source>Hold and Accept</source>
        <translation>In de wacht en aannemen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>is available now</source>
        <translation>is nu bereikbaar</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>ChangeFollowMeAction</name>
    <message>
        <source>Device(s)</source>
        <translation>Apparaat/apparaten</translation>
    </message>
    <message>
        <source>The current selected device is not configurable, please choose another one to be able to save the current configuration or cancel.</source>
        <translation>Het geselecteerde apparaat is niet configureerbaar. Kies een ander apparaat om de huidige configuratie op te slaan, of annuleer.</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation>Vertraging (s)</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPopup</name>
    <message>
        <source>Passwords do not match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>The password needs to have minimum 8 characters, including at least one lowercase, one uppercase character and one digit.</source>
        <translation>Het wachtwoord moet minimaal 8 tekens hebben, met ten minste één kleine letter, één hoofdletter en één cijfer.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
</context>
<context>
    <name>ChatAssetMenu</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Bestand downloaden en openen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Show in chat</source>
        <translation>In chat tonen</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Bestand verwijderen</translation>
    </message>
</context>
<context>
    <name>ChatFileCell</name>
    <message>
        <source>Delete file</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Wilt u echt doorgaan?</translation>
    </message>
</context>
<context>
    <name>ChatFileList</name>
    <message>
        <source>There are no entries in files list</source>
        <translation>De bestandenlijst is leeg</translation>
    </message>
</context>
<context>
    <name>ChatList</name>
    <message>
        <source>No messages have been exchanged yet</source>
        <translation>Er zijn nog geen berichten uitgewisseld</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Naar beneden scrollen</translation>
    </message>
</context>
<context>
    <name>ChatMediaCell</name>
    <message>
        <source>Delete file</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Wilt u echt doorgaan?</translation>
    </message>
</context>
<context>
    <name>ChatMediaFilterBox</name>
    <message>
        <source>Filter...</source>
        <translation>Filteren…</translation>
    </message>
</context>
<context>
    <name>ChatMediaList</name>
    <message>
        <source>There are no entries in media list</source>
        <translation>De medialijst is leeg</translation>
    </message>
</context>
<context>
    <name>ChatMediaPopup</name>
    <message>
        <source>Media preview</source>
        <translation>Mediavoorbeeld</translation>
    </message>
    <message>
        <source>File preview</source>
        <translation>Bestandsvoorbeeld</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Echt verwijderen?</translation>
    </message>
    <message>
        <source>You are about to delete media &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>U staat op het punt het medium &lt;b&gt;%1&lt;/b&gt; te verwijderen</translation>
    </message>
    <message>
        <source>You are about to delete file &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>U staat op het punt het bestand &lt;b&gt;%1&lt;/b&gt; te verwijderen</translation>
    </message>
</context>
<context>
    <name>ChatMediaPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Klik om het bestand te openen</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Klik om het bestand te downloaden en te openen</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>%1 is typing</source>
        <translation>%1 typt</translation>
    </message>
    <message>
        <source>%1 are typing</source>
        <translation>%1 typen</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Het bericht is te lang, maximaal %1 tekens!</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Zet het bestand hier neer om het naar %1 te sturen</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Close emoji pane</source>
        <translation>Emojivenster sluiten</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Emoji invoegen</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Typ een bericht</translation>
    </message>
    <message>
        <source>Cancel image transfer</source>
        <translation>Afbeeldingsoverdracht annuleren</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Bestand verzenden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Bellen mislukt, geen apparaat gekozen</translation>
    </message>
</context>
<context>
    <name>ClientSettings</name>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Use the theme of the system</source>
        <translation>Thema van het systeem gebruiken</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Scrolltraagheid verminderen</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Downloadmap</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>Niet ingesteld!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Setting everything up ...</source>
        <translation>Alles wordt ingesteld…</translation>
    </message>
    <message>
        <source>There might be something wrong</source>
        <translation>Er is mogelijk iets mis</translation>
    </message>
    <message>
        <source>You can wait a little longer or reset the application</source>
        <translation>U kunt nog even wachten of de toepassing opnieuw instellen</translation>
    </message>
    <message>
        <source>Please wait a moment ...</source>
        <translation>Een ogenblik geduld…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
</context>
<context>
    <name>CloseToastButton</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message>
        <source>Conference</source>
        <translation>Conferentie</translation>
    </message>
    <message>
        <source>Your calls were joined into a conference.</source>
        <translation>Uw gesprekken zijn samengevoegd tot een conferentie.</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Alles ophangen</translation>
    </message>
</context>
<context>
    <name>ConfigureBlf</name>
    <message>
        <source>Configure BLF</source>
        <translation>BLF configureren</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Opslaan en toepassen</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Apparaatinstellingen zijn geblokkeerd tijdens een gesprek</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>BLF van de telefoon echt herstellen?</translation>
    </message>
    <message>
        <source>You are about to reset your phone&apos;s BLF key configuration to the default configuration given by your administrator. Do you really want to continue?</source>
        <translation>U staat op het punt de BLF-toetsconfiguratie van uw telefoon te herstellen naar de standaardconfiguratie van uw beheerder. Wilt u echt doorgaan?</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Gegevens gewijzigd, u moet opslaan!</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Wijzigingen verwerpen</translation>
    </message>
    <message>
        <source>Here you can configure the line keys of your hardware phone. If you save and apply your configuration, your hardware phone will be automatically provisioined. After the auto restart you can use these keys on your phone.</source>
        <translation>Hier kunt u de lijntoetsen van uw bureautoestel configureren. Als u de configuratie opslaat en toepast, wordt uw toestel automatisch geprovisioneerd. Na de automatische herstart kunt u deze toetsen op uw toestel gebruiken.</translation>
    </message>
    <message>
        <source>Editing blocked by the admin</source>
        <translation>Bewerken geblokkeerd door de beheerder</translation>
    </message>
    <message>
        <source>System key, can not be deleted</source>
        <translation>Systeemtoets, kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Please fill out the form</source>
        <translation>Vul het formulier in</translation>
    </message>
    <message>
        <source>Move key up</source>
        <translation>Toets omhoog</translation>
    </message>
    <message>
        <source>Move key down</source>
        <translation>Toets omlaag</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Toets verwijderen</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Menu openen</translation>
    </message>
    <message>
        <source>Add above</source>
        <translation>Erboven toevoegen</translation>
    </message>
    <message>
        <source>Add below</source>
        <translation>Eronder toevoegen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unset</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>BLF-toets</translation>
    </message>
    <message>
        <source>Vesmor menu key</source>
        <translation>Vesmor-menutoets</translation>
    </message>
    <message>
        <source>Url key</source>
        <translation>URL-toets</translation>
    </message>
    <message>
        <source>Contact key</source>
        <translation>Contacttoets</translation>
    </message>
    <message>
        <source>Team key</source>
        <translation>Teamtoets</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter a label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle teams</translation>
    </message>
    <message>
        <source>Please choose a roster item</source>
        <translation>Kies een contact</translation>
    </message>
    <message>
        <source>Unknown contact</source>
        <translation>Onbekend contact</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Toets toevoegen</translation>
    </message>
</context>
<context>
    <name>ConfigureHandsfreePopup</name>
    <message>
        <source>Configure handsfree audio devices</source>
        <translation>Audioapparaten voor handsfree configureren</translation>
    </message>
    <message>
        <source>You clicked handsfree the first time, please configure your audio devices. Set handsfree devices for microphone and speaker. When clicking ok, current audio is routed to the new selected devices.</source>
        <translation>U hebt voor het eerst op handsfree geklikt; configureer uw audioapparaten. Stel de handsfree-apparaten voor microfoon en luidspreker in. Als u op OK klikt, wordt de huidige audio naar de nieuw gekozen apparaten geleid.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Luidspreker</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfigureProfile</name>
    <message>
        <source>Configure Profile</source>
        <translation>Profiel configureren</translation>
    </message>
    <message>
        <source>This is a system profile, therefore it can not be edited</source>
        <translation>Dit is een systeemprofiel en kan daarom niet worden bewerkt</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Triggers</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Missing name</source>
        <translation>Naam ontbreekt</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publiceren</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Triggers negeren</translation>
    </message>
    <message>
        <source>Actions when the profile is entered</source>
        <translation>Acties bij activeren van het profiel</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Actie toevoegen</translation>
    </message>
    <message>
        <source>Actions when the profile is left</source>
        <translation>Acties bij verlaten van het profiel</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Trigger toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Echt annuleren?</translation>
    </message>
    <message>
        <source>All changes on this profile will get lost</source>
        <translation>Alle wijzigingen aan dit profiel gaan verloren</translation>
    </message>
    <message>
        <source>You are about to delete profile action &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>U staat op het punt de profielactie &lt;b&gt;%1&lt;/b&gt; te verwijderen</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Echt verwijderen?</translation>
    </message>
    <message>
        <source>You are about to delete profile trigger &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>U staat op het punt de profieltrigger &lt;b&gt;%1&lt;/b&gt; te verwijderen</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Configure profile action</source>
        <translation>Profielactie configureren</translation>
    </message>
    <message>
        <source>Action description</source>
        <translation>Beschrijving van de actie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Echt annuleren?</translation>
    </message>
    <message>
        <source>All changes on this profile action will get lost</source>
        <translation>Alle wijzigingen aan deze profielactie gaan verloren</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileTimeTrigger</name>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>%1:%2 %3</source>
        <translation>%1:%2 %3</translation>
    </message>
    <message>
        <source>Configure profile time trigger</source>
        <translation>Tijdtrigger van het profiel configureren</translation>
    </message>
    <message>
        <source>This is a system profile, therefore the time trigger can not be edited</source>
        <translation>Dit is een systeemprofiel, daarom kan de tijdtrigger niet worden bewerkt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>12:00 AM</source>
        <translation>12:00 AM</translation>
    </message>
    <message>
        <source>12:00</source>
        <translation>12:00</translation>
    </message>
    <message>
        <source>Increase hour</source>
        <translation>Uur verhogen</translation>
    </message>
    <message>
        <source>Decrease hour</source>
        <translation>Uur verlagen</translation>
    </message>
    <message>
        <source>Increase minute</source>
        <translation>Minuut verhogen</translation>
    </message>
    <message>
        <source>Decrease minute</source>
        <translation>Minuut verlagen</translation>
    </message>
    <message>
        <source>Toggle am/pm</source>
        <translation>AM/PM wisselen</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 lokale tijd)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Echt annuleren?</translation>
    </message>
    <message>
        <source>All changes on this profile time trigger will get lost</source>
        <translation>Alle wijzigingen aan deze tijdtrigger gaan verloren</translation>
    </message>
</context>
<context>
    <name>ContactsButton</name>
    <message>
        <source>Contacts (%1)</source>
        <translation>Contacten (%1)</translation>
    </message>
</context>
<context>
    <name>CreateGroup</name>
    <message>
        <source>Please specify a groupname</source>
        <translation>Geef een groepsnaam op</translation>
    </message>
    <message>
        <source>Group has been created</source>
        <translation>De groep is aangemaakt</translation>
    </message>
    <message>
        <source>Failed to create group: %1</source>
        <translation>Groep kon niet worden aangemaakt: %1</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>No users in roster</source>
        <translation>Geen gebruikers in de contactenlijst</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Gasten toestaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>CropAvatarImagePopup</name>
    <message>
        <source>The file you selected can not be used as avatar, please select another one.</source>
        <translation>Het gekozen bestand kan niet als avatar worden gebruikt. Kies een ander bestand.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DebugModeToast</name>
    <message>
        <source>Create Supportinformation</source>
        <translation>Ondersteuningsinformatie maken</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>DebugModeToastPopup</name>
    <message>
        <source>The gathering of debug logs influences application and system perfomance. It should be turned off when not necessary any more. Be aware that personal data (e. g. Contents of Chat Messages, Journal entries) is collected as well.</source>
        <translation>Het verzamelen van debuglogs beïnvloedt de prestaties van de toepassing en het systeem. Schakel het uit zodra het niet meer nodig is. Houd er rekening mee dat ook persoonlijke gegevens (bijv. inhoud van chatberichten, logboekregels) worden verzameld.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Simulate Connection Failure</source>
        <translation>Verbindingsfout simuleren</translation>
    </message>
</context>
<context>
    <name>DeletedMessageChatCell</name>
    <message>
        <source>This message was deleted.</source>
        <translation>Dit bericht is verwijderd.</translation>
    </message>
</context>
<context>
    <name>DialTextField</name>
    <message>
        <source>Type number or search ...</source>
        <translation>Nummer typen of zoeken…</translation>
    </message>
</context>
<context>
    <name>DoorbellDetails</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Doorbell</source>
        <translation>Deurintercom</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Kan niet als favoriet instellen. U bent offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Avatar genereren</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Toestel</translation>
    </message>
    <message>
        <source>Can open</source>
        <translation>Kan openen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Doorbell video</source>
        <translation>Video van de deurintercom</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video openen</translation>
    </message>
    <message>
        <source>This video stream is not supported. Please use a web address (http or https) or a streaming address (rtsp or rtsps).</source>
        <translation>Deze videostream wordt niet ondersteund. Gebruik een webadres (http of https) of een streamingadres (rtsp of rtsps).</translation>
    </message>
</context>
<context>
    <name>DoorbellStillImage</name>
    <message>
        <source>could not load Image</source>
        <translation>Afbeelding kon niet worden geladen</translation>
    </message>
</context>
<context>
    <name>DtmfKeyboard</name>
    <message>
        <source>Dtmf</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>Type dtmf ...</source>
        <translation>DTMF typen…</translation>
    </message>
</context>
<context>
    <name>EditNotePopup</name>
    <message>
        <source>Add notes</source>
        <translation>Notities toevoegen</translation>
    </message>
    <message>
        <source>Add a note to a call with %1</source>
        <translation>Notitie toevoegen aan een gesprek met %1</translation>
    </message>
    <message>
        <source>Write notes ...</source>
        <translation>Notities schrijven…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>EmojiPane</name>
    <message>
        <source>React to: %1 %2</source>
        <translation>Reageren op: %1 %2</translation>
    </message>
</context>
<context>
    <name>EmojiReactionsDetailPopup</name>
    <message>
        <source>All %1</source>
        <translation>Alle %1</translation>
    </message>
    <message>
        <source>Remove reaction</source>
        <translation>Reactie verwijderen</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>Recent Activity</source>
        <translation>Recente activiteit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Switched on</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>There are no entries in the list</source>
        <translation>De lijst is leeg</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Extension switch</source>
        <translation>Toestelschakelaar</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Kan niet als favoriet instellen. U bent offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Avatar genereren</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Toestel</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchLogList</name>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>ingeschakeld</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>FavoriteEntryButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Cannot set to favorite. You&apos;re offline</source>
        <translation>Kan niet als favoriet instellen. U bent offline</translation>
    </message>
</context>
<context>
    <name>FileAssetChatCell</name>
    <message>
        <source>Delete file</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Wilt u echt doorgaan?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Bestand downloaden en openen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Reactie toevoegen</translation>
    </message>
</context>
<context>
    <name>FileAssetPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Klik om het bestand te openen</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Klik om het bestand te downloaden en te openen</translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Filename: %1</source>
        <translation>Bestandsnaam: %1</translation>
    </message>
    <message>
        <source>Filesize: %1</source>
        <translation>Bestandsgrootte: %1</translation>
    </message>
    <message>
        <source>Show file info</source>
        <translation>Bestandsinfo tonen</translation>
    </message>
    <message>
        <source>Remove the file</source>
        <translation>Bestand verwijderen</translation>
    </message>
</context>
<context>
    <name>FileToastButtons</name>
    <message>
        <source>Open file directly</source>
        <translation>Bestand direct openen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Close notification</source>
        <translation>Melding sluiten</translation>
    </message>
</context>
<context>
    <name>FileToastPopup</name>
    <message>
        <source>Open file directly</source>
        <translation>Bestand direct openen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>FileTransferToastButtons</name>
    <message>
        <source>Waiting For Acceptance from %1</source>
        <translation>Wachten op acceptatie door %1</translation>
    </message>
    <message>
        <source>New file Transfer from %1</source>
        <translation>Nieuwe bestandsoverdracht van %1</translation>
    </message>
    <message>
        <source>Sending file to %1</source>
        <translation>Bestand wordt naar %1 verzonden</translation>
    </message>
    <message>
        <source>File Transfer in progress (%1)</source>
        <translation>Bestandsoverdracht bezig (%1)</translation>
    </message>
    <message>
        <source>File transfer (%2) to %1 successfully finished</source>
        <translation>Bestandsoverdracht (%2) naar %1 voltooid</translation>
    </message>
    <message>
        <source>File transfer from %1 successfully finished</source>
        <translation>Bestandsoverdracht van %1 voltooid</translation>
    </message>
    <message>
        <source>File transfer (%1) %2 %3 canceled</source>
        <translation>Bestandsoverdracht (%1) %2 %3 geannuleerd</translation>
    </message>
    <message>
        <source>to</source>
        <translation>naar</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>Error on file transfer</source>
        <translation>Fout bij bestandsoverdracht</translation>
    </message>
    <message>
        <source>Accept file transfer</source>
        <translation>Bestandsoverdracht accepteren</translation>
    </message>
    <message>
        <source>Abort file transfer</source>
        <translation>Bestandsoverdracht afbreken</translation>
    </message>
    <message>
        <source>Open file directly</source>
        <translation>Bestand direct openen</translation>
    </message>
</context>
<context>
    <name>FollowMeInfo</name>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>partly off</source>
        <translation>deels uit</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Incoming calls: </source>
        <translation>Inkomende gesprekken: </translation>
    </message>
</context>
<context>
    <name>FollowMeInfoPopup</name>
    <message>
        <source>You can not be called.</source>
        <translation>U bent niet bereikbaar.</translation>
    </message>
    <message>
        <source>You can not receive: %1 %2 %3</source>
        <translation>U kunt niet ontvangen: %1 %2 %3</translation>
    </message>
    <message>
        <source>&lt;br&gt;- internal calls</source>
        <translation>&lt;br&gt;- interne gesprekken</translation>
    </message>
    <message>
        <source>&lt;br&gt;- external calls</source>
        <translation>&lt;br&gt;- externe gesprekken</translation>
    </message>
    <message>
        <source>&lt;br&gt;- queue calls</source>
        <translation>&lt;br&gt;- wachtrijgesprekken</translation>
    </message>
    <message>
        <source>Either go to </source>
        <translation>Ga naar de </translation>
    </message>
    <message>
        <source>settings</source>
        <translation>instellingen</translation>
    </message>
    <message>
        <source> and enable your phones or switch to another profile which changes your device settings.</source>
        <translation> en schakel uw telefoons in, of schakel over naar een ander profiel dat uw apparaatinstellingen wijzigt.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profiel:</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsDevice</name>
    <message>
        <source>Paired</source>
        <translation>Gekoppeld</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>BLF</translation>
    </message>
    <message>
        <source>Configuration denied by admin!</source>
        <translation>Configuratie geweigerd door de beheerder!</translation>
    </message>
    <message>
        <source>The softphone is disabled</source>
        <translation>De softphone is uitgeschakeld</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation>Vertraging (s)</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsPopup</name>
    <message>
        <source>Follow Me Settings</source>
        <translation>Follow-me-instellingen</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>%1 started a group call</source>
        <translation>%1 is een groepsgesprek gestart</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
</context>
<context>
    <name>GroupCallParticipantCell</name>
    <message>
        <source>Guest in the web browser</source>
        <translation>Gast in de webbrowser</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Chat starten met</translation>
    </message>
</context>
<context>
    <name>GroupDetailsView</name>
    <message>
        <source>Invitation to Group &quot;%1&quot;
URL: %2
Dial-in Number: %3
PIN: %4</source>
        <translation>Uitnodiging voor groep &apos;%1&apos;
URL: %2
Inbelnummer: %3
PIN: %4</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Kan niet als favoriet instellen. U bent offline</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Gasten toestaan</translation>
    </message>
    <message>
        <source>You are about to change the group type to invited again. Guests will no longer be able to join this group. Do you really want to continue?</source>
        <translation>U staat op het punt het groepstype weer op &apos;uitgenodigd&apos; te zetten. Gasten kunnen dan niet meer aan deze groep deelnemen. Wilt u echt doorgaan?</translation>
    </message>
    <message>
        <source>Leave Group</source>
        <translation>Groep verlaten</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>U staat op het punt deze groep te verlaten. Daarna moet iemand anders u opnieuw uitnodigen. Als u de laatste bent, wordt de groep gesloten en gearchiveerd.</translation>
    </message>
    <message>
        <source>Group name has been changed</source>
        <translation>De groepsnaam is gewijzigd</translation>
    </message>
    <message>
        <source>Failed to change group name: %1</source>
        <translation>Groepsnaam kon niet worden gewijzigd: %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation>Deelnemers (%1)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Group details can not be changed. You&apos;re offline</source>
        <translation>Groepsdetails kunnen niet worden gewijzigd. U bent offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Avatar genereren</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Save group name</source>
        <translation>Groepsnaam opslaan</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Meldingen dempen</translation>
    </message>
    <message>
        <source>Notifications muted</source>
        <translation>Meldingen gedempt</translation>
    </message>
    <message>
        <source>Muted forever</source>
        <translation>Voor altijd gedempt</translation>
    </message>
    <message>
        <source>Until: %1</source>
        <translation>Tot: %1</translation>
    </message>
    <message>
        <source>Dial in number</source>
        <translation>Inbelnummer</translation>
    </message>
    <message>
        <source>Dial in Number is not configured. Guests will only be able to join via Web-Browser, not via PSTN Phone</source>
        <translation>Er is geen inbelnummer ingesteld. Gasten kunnen alleen via de webbrowser deelnemen, niet telefonisch via het openbare net</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>Meeting URL</source>
        <translation>Vergader-URL</translation>
    </message>
    <message>
        <source>Copy URL to clipboard</source>
        <translation>URL naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy Invitation to Clipboard</source>
        <translation>Uitnodiging naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Groep verlaten</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Leave Group</source>
        <translation>Groep verlaten</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>U staat op het punt deze groep te verlaten. Daarna moet iemand anders u opnieuw uitnodigen. Als u de laatste bent, wordt de groep gesloten en gearchiveerd.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message numerus="yes">
        <source>%n participant(s)</source>
        <translation>
            <numerusform>%n deelnemer</numerusform>
            <numerusform>%n deelnemers</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Group info</source>
        <translation>Groepsinfo</translation>
    </message>
    <message>
        <source>Group images</source>
        <translation>Groepsafbeeldingen</translation>
    </message>
    <message>
        <source>Group files</source>
        <translation>Groepsbestanden</translation>
    </message>
    <message>
        <source>Mute group</source>
        <translation>Groep dempen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>Exit group</source>
        <translation>Groep verlaten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>GroupParticipantCell</name>
    <message>
        <source>Start chat with</source>
        <translation>Chat starten met</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Uit groep verwijderen</translation>
    </message>
</context>
<context>
    <name>GroupParticipants</name>
    <message>
        <source>Add participant</source>
        <translation>Deelnemer toevoegen</translation>
    </message>
</context>
<context>
    <name>GroupSelector</name>
    <message>
        <source>All groups</source>
        <translation>Alle groepen</translation>
    </message>
    <message>
        <source>No groups available</source>
        <translation>Geen groepen beschikbaar</translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Enabling Support</source>
        <translation>Ondersteuning inschakelen</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Even geduld, de benodigde diensten worden ingeschakeld.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Stoppen en %1 voortaan negeren</translation>
    </message>
</context>
<context>
    <name>HeadsetToastButtons</name>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Ignore %1</source>
        <translation>%1 negeren</translation>
    </message>
</context>
<context>
    <name>IncomingCall</name>
    <message>
        <source>Incoming Call</source>
        <translation>Inkomend gesprek</translation>
    </message>
    <message>
        <source>Accept incoming call</source>
        <translation>Inkomend gesprek aannemen</translation>
    </message>
    <message>
        <source>Decline incoming call</source>
        <translation>Inkomend gesprek weigeren</translation>
    </message>
</context>
<context>
    <name>IncomingDoorbellCallView</name>
    <message>
        <source>Incoming doorbell call</source>
        <translation>Oproep van de deurintercom</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Beltoon dempen</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Inkomend gesprek dempen</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video openen</translation>
    </message>
    <message>
        <source>Open Open Doorbell video stream in a separate window</source>
        <translation>Video van de deurintercom in een apart venster openen</translation>
    </message>
    <message>
        <source>Accept doorbell call</source>
        <translation>Oproep van de deurintercom aannemen</translation>
    </message>
    <message>
        <source>Decline doorbell call</source>
        <translation>Oproep van de deurintercom weigeren</translation>
    </message>
</context>
<context>
    <name>InlineConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToast</name>
    <message>
        <source>Show more</source>
        <translation>Meer tonen</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToastPopup</name>
    <message>
        <source>Your current configuration is not supported, a mobile phone in GSM only mode can&apos;t be remote controlled. Please select another preferred device or turn of GSM mode for the current preferred device.</source>
        <translation>Uw huidige configuratie wordt niet ondersteund: een mobiele telefoon in alleen-GSM-modus kan niet op afstand worden bediend. Kies een ander voorkeursapparaat of schakel de GSM-modus voor het huidige voorkeursapparaat uit.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Disable GSM only for mobile</source>
        <translation>Alleen-GSM voor mobiel uitschakelen</translation>
    </message>
</context>
<context>
    <name>JournalAddLabelPopup</name>
    <message>
        <source>You need to select a label and set a value</source>
        <translation>U moet een label kiezen en een waarde invullen</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label toevoegen</translation>
    </message>
    <message>
        <source>Select one of the available labels to add them.</source>
        <translation>Kies een van de beschikbare labels om het toe te voegen.</translation>
    </message>
    <message>
        <source>Filter ...</source>
        <translation>Filteren…</translation>
    </message>
    <message>
        <source>No labels available</source>
        <translation>Geen labels beschikbaar</translation>
    </message>
    <message>
        <source>Enter a value ...</source>
        <translation>Waarde invoeren…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>JournalButton</name>
    <message>
        <source>Call History (%1)</source>
        <translation>Gespreksgeschiedenis (%1)</translation>
    </message>
</context>
<context>
    <name>JournalCell</name>
    <message>
        <source>%1 (%2) Date: %3 Duration: %4 Direction: %5</source>
        <translation>%1 (%2) Datum: %3 Duur: %4 Richting: %5</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Onbehandelde logboekregel</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Meer acties</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Geen apparaat gekozen</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Fax verzenden</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Gesprek starten</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Details kopiëren</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Nummer kopiëren</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Nummer naar kiesvenster sturen</translation>
    </message>
    <message>
        <source>Forward details via Chat</source>
        <translation>Details doorsturen via chat</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Markeren als gelezen</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Markeren als ongelezen</translation>
    </message>
    <message>
        <source>Forward details via E-Mail</source>
        <translation>Details doorsturen via e-mail</translation>
    </message>
</context>
<context>
    <name>JournalDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Notitie kan niet worden verzonden terwijl de client offline is</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>De notitie is te lang, maximaal %1 tekens!</translation>
    </message>
    <message>
        <source>You&apos;re currently offline, can&apos;t display all details.</source>
        <translation>U bent momenteel offline, niet alle details kunnen worden getoond.</translation>
    </message>
    <message>
        <source>Download fax file</source>
        <translation>Faxbestand downloaden</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Gesprek starten</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Groepsnaam</translation>
    </message>
    <message>
        <source>Participant&apos;s name</source>
        <translation>Naam van de deelnemer</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Uitgevoerd door</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Labels toevoegen</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Er zijn nog geen labels</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Nieuwe opmerking schrijven…</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>AI Transcription</source>
        <translation>AI-transcriptie</translation>
    </message>
    <message>
        <source>Copy transcription</source>
        <translation>Transcriptie kopiëren</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Vraag uw beheerder AI-transcriptie in te schakelen om automatische teksttranscripties te ontvangen</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Transcriptie maken mislukt</translation>
    </message>
    <message>
        <source>Please give us a moment. Transcription in progress...</source>
        <translation>Een ogenblik, transcriptie bezig…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Minder tonen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Meer tonen</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Opnamebestand</translation>
    </message>
    <message>
        <source>Audiofile not available</source>
        <translation>Audiobestand niet beschikbaar</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Hold/Connected/Ringing Time</source>
        <translation>Wacht-/gespreks-/beltijd</translation>
    </message>
    <message>
        <source>%1 / %2 / %3</source>
        <translation>%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Eerdere stappen</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Laatste 3 gesprekken</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details tonen</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>aangenomen</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>niet aangenomen</translation>
    </message>
    <message>
        <source>transfered</source>
        <translation>doorverbonden</translation>
    </message>
    <message>
        <source>The note was not saved.</source>
        <translation>De notitie is niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>JournalDetailsHeader</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Onbehandelde logboekregel</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation>Gelezen markeren</translation>
    </message>
    <message>
        <source>Mark unread</source>
        <translation>Ongelezen markeren</translation>
    </message>
</context>
<context>
    <name>JournalEntryChatCell</name>
    <message>
        <source>Missed outgoing call</source>
        <translation>Gemist uitgaand gesprek</translation>
    </message>
    <message>
        <source>Missed incoming call</source>
        <translation>Gemist inkomend gesprek</translation>
    </message>
    <message>
        <source>Outgoing call - %1</source>
        <translation>Uitgaand gesprek - %1</translation>
    </message>
    <message>
        <source>Incoming call - %1</source>
        <translation>Inkomend gesprek - %1</translation>
    </message>
</context>
<context>
    <name>JournalFilterBox</name>
    <message>
        <source>Filter options</source>
        <translation>Filteropties</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ongelezen</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter wissen</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filteren…</translation>
    </message>
</context>
<context>
    <name>JournalFilterOptions</name>
    <message>
        <source>Global journal filter</source>
        <translation>Algemeen logboekfilter</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the global journal</source>
        <translation>U kunt instellen welke gesprekstypen u in het algemene logboek wilt zien</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter herstellen</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Gesprekstype</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Call direction</source>
        <translation>Gespreksrichting</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>Call outcome</source>
        <translation>Gespreksresultaat</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aangenomen</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Show System Calls</source>
        <translation>Systeemgesprekken tonen</translation>
    </message>
    <message>
        <source>Show WhatsApp messages</source>
        <translation>WhatsApp-berichten tonen</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Teamlogboekfilter</translation>
    </message>
    <message>
        <source>Here you can specify which teams you want to see in the global journal</source>
        <translation>Hier kunt u aangeven welke teams u in het algemene logboek wilt zien</translation>
    </message>
    <message>
        <source>A separat team journal you can also find in the team view</source>
        <translation>Een apart teamlogboek vindt u ook in de teamweergave</translation>
    </message>
</context>
<context>
    <name>JournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Filteropties logboek</translation>
    </message>
</context>
<context>
    <name>JournalList</name>
    <message>
        <source>Journal</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Gesprekken</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Alles gelezen</translation>
    </message>
    <message>
        <source>Functionality only available when online</source>
        <translation>Functie alleen online beschikbaar</translation>
    </message>
    <message>
        <source>There are no unread calls</source>
        <translation>Geen ongelezen gesprekken</translation>
    </message>
    <message>
        <source>There are no entries in the journal</source>
        <translation>Het logboek is leeg</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Huidig filter verwijderen</translation>
    </message>
    <message>
        <source>Really continue?</source>
        <translation>Echt doorgaan?</translation>
    </message>
    <message numerus="yes">
        <source>If you continue, all journal entries will be marked as read, regardless of the current filter. This will affect %n entries.</source>
        <translation>
            <numerusform>Als u doorgaat, worden alle logboekregels als gelezen gemarkeerd, ongeacht het huidige filter. Dit betreft %n regel.</numerusform>
            <numerusform>Als u doorgaat, worden alle logboekregels als gelezen gemarkeerd, ongeacht het huidige filter. Dit betreft %n regels.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll up to top</source>
        <translation>Naar boven scrollen</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>redirected incoming call</source>
        <translation>doorgeschakeld inkomend gesprek</translation>
    </message>
    <message>
        <source>redirected outgoing call</source>
        <translation>doorgeschakeld uitgaand gesprek</translation>
    </message>
    <message>
        <source>answered by %1</source>
        <translation>aangenomen door %1</translation>
    </message>
    <message>
        <source>missed incoming call (all devices disabled)</source>
        <translation>gemist inkomend gesprek (alle apparaten uitgeschakeld)</translation>
    </message>
    <message>
        <source>missed incoming call</source>
        <translation>gemist inkomend gesprek</translation>
    </message>
    <message>
        <source>picked by another user</source>
        <translation>overgenomen door een andere gebruiker</translation>
    </message>
    <message>
        <source>incoming fax</source>
        <translation>inkomende fax</translation>
    </message>
    <message>
        <source>answered incoming call</source>
        <translation>aangenomen inkomend gesprek</translation>
    </message>
    <message>
        <source>failed outgoing fax</source>
        <translation>mislukte uitgaande fax</translation>
    </message>
    <message>
        <source>unanswered outgoing call (all devices disabled)</source>
        <translation>onbeantwoord uitgaand gesprek (alle apparaten uitgeschakeld)</translation>
    </message>
    <message>
        <source>unanswered outgoing call</source>
        <translation>onbeantwoord uitgaand gesprek</translation>
    </message>
    <message>
        <source>outgoing fax</source>
        <translation>uitgaande fax</translation>
    </message>
    <message>
        <source>answered outgoing call</source>
        <translation>beantwoord uitgaand gesprek</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Transcriptie maken mislukt</translation>
    </message>
    <message>
        <source>AI Transcription in progress...</source>
        <translation>AI-transcriptie bezig…</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>AI: %1</translation>
    </message>
    <message>
        <source>Unknown transcription Failure</source>
        <translation>Onbekende transcriptiefout</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>inbound</source>
        <translation>inkomend</translation>
    </message>
    <message>
        <source>outbound</source>
        <translation>uitgaand</translation>
    </message>
    <message>
        <source>You called on behalf of</source>
        <translation>U belde namens</translation>
    </message>
    <message>
        <source>called on behalf of</source>
        <translation>belde namens</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Enabling Support</source>
        <translation>Ondersteuning inschakelen</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Even geduld, de benodigde diensten worden ingeschakeld.</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Beltoon</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Stoppen en %1 voortaan negeren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>LabelCell</name>
    <message>
        <source>Remove label</source>
        <translation>Label verwijderen</translation>
    </message>
    <message>
        <source>Copy Label</source>
        <translation>Label kopiëren</translation>
    </message>
    <message>
        <source>Filter for this label</source>
        <translation>Op dit label filteren</translation>
    </message>
</context>
<context>
    <name>LearnableShortcut</name>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Opnemen…</translation>
    </message>
    <message>
        <source>Invalid Key!</source>
        <translation>Ongeldige toets!</translation>
    </message>
    <message>
        <source>No Shortcut</source>
        <translation>Geen sneltoets</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Sneltoets wijzigen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
</context>
<context>
    <name>LicensePopup</name>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LocationAndDevices</name>
    <message>
        <source>Off - (use vesmor App for Calls)</source>
        <translation>Uit - (vesmor-app gebruiken voor gesprekken)</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Apparaatinstellingen zijn geblokkeerd tijdens een gesprek</translation>
    </message>
    <message>
        <source>(There is no device)</source>
        <translation>(Geen apparaat)</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Bediening op afstand</translation>
    </message>
    <message>
        <source>My phones</source>
        <translation>Mijn telefoons</translation>
    </message>
    <message>
        <source>Follow Me Settings</source>
        <translation>Follow-me-instellingen</translation>
    </message>
</context>
<context>
    <name>LocationTextItem</name>
    <message>
        <source>Available on personal computer</source>
        <translation>Bereikbaar op de computer</translation>
    </message>
    <message>
        <source>Available on mobile device</source>
        <translation>Bereikbaar op het mobiele apparaat</translation>
    </message>
</context>
<context>
    <name>LockingPane</name>
    <message>
        <source>Loading ...</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>vesmor</source>
        <translation>vesmor</translation>
    </message>
    <message>
        <source>Really Restart?</source>
        <translation>Echt opnieuw starten?</translation>
    </message>
    <message>
        <source>You are about to restart vesmor Client. Do you really want to continue?</source>
        <translation>U staat op het punt de vesmor-client opnieuw te starten. Wilt u echt doorgaan?</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Could not open phonebook entry</source>
        <translation>Telefoonboekitem kon niet worden geopend</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>Kan geen fax verzenden. Geen virtueel faxapparaat beschikbaar.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MessageChatCell</name>
    <message>
        <source>Really delete message?</source>
        <translation>Bericht echt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Wilt u echt doorgaan?</translation>
    </message>
    <message>
        <source>React with an emoji</source>
        <translation>Reageren met een emoji</translation>
    </message>
    <message>
        <source>More emojis.</source>
        <translation>Meer emoji&apos;s.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Reactie toevoegen</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Missed call</source>
        <translation>Gemist gesprek</translation>
    </message>
    <message numerus="yes">
        <source>%n missed calls</source>
        <translation>
            <numerusform>%n gemist gesprek</numerusform>
            <numerusform>%n gemiste gesprekken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MuteChatPopup</name>
    <message>
        <source>Mute %1 for ...</source>
        <translation>%1 dempen voor…</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 uur</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 maand</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Meldingen dempen</translation>
    </message>
</context>
<context>
    <name>MyAccountSettings</name>
    <message>
        <source>My Account Settings</source>
        <translation>Mijn accountinstellingen</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Toestel</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Pincode tonen</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Pincode verbergen</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
</context>
<context>
    <name>MyDeviceItem</name>
    <message>
        <source>Paired</source>
        <translation>Gekoppeld</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Configure BLF</source>
        <translation>BLF configureren</translation>
    </message>
</context>
<context>
    <name>MyDevicesSettings</name>
    <message>
        <source>My Phones</source>
        <translation>Mijn telefoons</translation>
    </message>
</context>
<context>
    <name>NoCallActive</name>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>Geen apparaat gekozen, kan niet bellen</translation>
    </message>
    <message>
        <source>Can not send fax. You&apos;re offline</source>
        <translation>Kan geen fax verzenden. U bent offline</translation>
    </message>
    <message>
        <source>Phone menu</source>
        <translation>Telefoonmenu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>RDP Mode Active</source>
        <translation>RDP-modus actief</translation>
    </message>
    <message>
        <source>Call outbound as</source>
        <translation>Uitgaand bellen als</translation>
    </message>
    <message>
        <source>Call mailbox</source>
        <translation>Voicemail bellen</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Fax verzenden</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Opnieuw kiezen</translation>
    </message>
    <message>
        <source>Start the call</source>
        <translation>Gesprek starten</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Sign in with your company account in your web browser.</source>
        <translation>Meld u aan met uw bedrijfsaccount in uw webbrowser.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
</context>
<context>
    <name>NoPhone</name>
    <message>
        <source>Phone menu</source>
        <translation>Telefoonmenu</translation>
    </message>
    <message>
        <source>You don&apos;t have a phone!</source>
        <translation>U hebt geen telefoon!</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alles sluiten</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s notifications</source>
        <translation>Meldingen van het bureaublad gebruiken</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Gesprekken</translation>
    </message>
    <message>
        <source>Call notifications</source>
        <translation>Gespreksmeldingen</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>During ringing only</source>
        <translation>Alleen tijdens overgaan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Missed calls</source>
        <translation>Gemiste gesprekken</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle gesprekken</translation>
    </message>
    <message>
        <source>Direct calls only</source>
        <translation>Alleen directe gesprekken</translation>
    </message>
    <message>
        <source>Team calls only</source>
        <translation>Alleen teamgesprekken</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Meldingen voor overnemen</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Meldingen voor groepsgesprekken</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Chat message notifications</source>
        <translation>Meldingen voor chatberichten</translation>
    </message>
    <message>
        <source>Messenger notifications</source>
        <translation>Messengermeldingen</translation>
    </message>
    <message>
        <source>Show message notifications for (seconds)</source>
        <translation>Berichtmeldingen tonen gedurende (seconden)</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Play a tone</source>
        <translation>Een geluid afspelen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Niet storen</translation>
    </message>
    <message>
        <source>No notifications during a group call</source>
        <translation>Geen meldingen tijdens een groepsgesprek</translation>
    </message>
    <message>
        <source>No notifications while sharing the screen</source>
        <translation>Geen meldingen tijdens het delen van het scherm</translation>
    </message>
</context>
<context>
    <name>OutboundCallbackPopup</name>
    <message>
        <source>yourself</source>
        <translation>uzelf</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>U probeert %1 te bellen als %2. Oorspronkelijk hebt u het gesprek aangenomen als %3. Kies de identiteit of trunk waarmee u naar buiten wilt bellen.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>U probeert %1 te bellen als %2. Oorspronkelijk hebt u gebeld als %3. Kies de identiteit of trunk waarmee u naar buiten wilt bellen.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>U probeert %1 te bellen als %2. Oorspronkelijk heeft %3 het gesprek aangenomen als %4. Kies de identiteit of trunk waarmee u naar buiten wilt bellen.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>U probeert %1 te bellen als %2. Oorspronkelijk heeft %3 gebeld als %4. Kies de identiteit of trunk waarmee u naar buiten wilt bellen.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Uitgaande routering voor %1</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Gesprek starten</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>More...</source>
        <translation>Meer…</translation>
    </message>
</context>
<context>
    <name>PDFWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>PDF-bewaking</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Elk *.pdf-bestand dat in deze map wordt geplaatst, wordt na verwerking door de client naar de submap &apos;Send&apos; verplaatst, ook als u de faxopdracht annuleert.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Bewaakte map</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>Geen bewaakte map ingesteld!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Clear watched folder</source>
        <translation>Bewaakte map wissen</translation>
    </message>
    <message>
        <source>Auto sending</source>
        <translation>Automatisch verzenden</translation>
    </message>
    <message>
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title and notification email can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>Faxbesturingsvelden kunnen automatisch uit het gevonden pdf-bestand worden gehaald. Daarvoor moet de pdf ten minste &apos;@@+FAX:(number)@@&apos; bevatten om het bestemmingsnummer te bepalen. Daarnaast kunnen de opdrachttitel en het meldings-e-mailadres worden gehaald met &apos;@@+TAG:(jobTitle)@@&apos;.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Pad naar het Ghostscript-programma</translation>
    </message>
    <message>
        <source>Automatic sending needs a working Ghostscript installation. Install it from your distribution&apos;s packages or from the Ghostscript web site, or choose the path of its executable.</source>
        <translation>Automatisch verzenden vereist een werkende Ghostscript-installatie. Installeer die uit de pakketten van uw distributie of van de Ghostscript-website, of kies het pad van het programma.</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>Geen Ghostscript-pad ingesteld!</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clear ghostscript path</source>
        <translation>Ghostscript-pad wissen</translation>
    </message>
    <message>
        <source>Send timeout (secs)</source>
        <translation>Time-out verzenden (s)</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
</context>
<context>
    <name>PairingView</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Nog %1:%2 minuten geldig</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>Koppelen is op dit moment niet mogelijk, neem contact op met uw beheerder!</translation>
    </message>
    <message>
        <source>Pairing</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Download vesmor-App</source>
        <translation>vesmor-app downloaden</translation>
    </message>
    <message>
        <source>With the vesmor app you take your phone lines, chats and contacts with you on your mobile phone.</source>
        <translation>Met de vesmor-app hebt u uw telefoonlijnen, chats en contacten altijd bij u op uw mobiele telefoon.</translation>
    </message>
    <message>
        <source>Open appstore</source>
        <translation>App Store openen</translation>
    </message>
    <message>
        <source>Open playstore</source>
        <translation>Play Store openen</translation>
    </message>
    <message>
        <source>Start app and scan the QR Code</source>
        <translation>Start de app en scan de QR-code</translation>
    </message>
    <message>
        <source>Start the app on your mobile phone and grant camera access. Now scan the QR Code displayed here and all your settings will be automatically imported.</source>
        <translation>Start de app op uw mobiele telefoon en geef toegang tot de camera. Scan nu de hier getoonde QR-code en al uw instellingen worden automatisch overgenomen.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Opnieuw genereren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Pairing successfully done</source>
        <translation>Koppeling geslaagd</translation>
    </message>
    <message>
        <source>You are connected successfully with your mobile device.</source>
        <translation>U bent met succes verbonden met uw mobiele apparaat.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New fax job</source>
        <translation>Nieuwe faxopdracht</translation>
    </message>
</context>
<context>
    <name>PhonebookButton</name>
    <message>
        <source>Phone Book (%1)</source>
        <translation>Telefoonboek (%1)</translation>
    </message>
</context>
<context>
    <name>PhonebookCell</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Bellen mislukt, geen apparaat gekozen</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Bellen: %1</translation>
    </message>
    <message>
        <source>Send a Fax to: %1</source>
        <translation>Fax verzenden naar: %1</translation>
    </message>
    <message>
        <source>Send a Mail to: %1</source>
        <translation>E-mail sturen naar: %1</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>WhatsApp-bericht sturen naar: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookDetails</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Invalid characters have been found in some phone numbers and were cleaned up.</source>
        <translation>In sommige telefoonnummers zijn ongeldige tekens gevonden en verwijderd.</translation>
    </message>
    <message>
        <source>Please enter a display name before saving this entry.</source>
        <translation>Voer een weergavenaam in voordat u dit item opslaat.</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>Labels zonder waarden kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Changes were saved</source>
        <translation>Wijzigingen zijn opgeslagen</translation>
    </message>
    <message>
        <source>Could not save entry</source>
        <translation>Item kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Phonebook entry was created, journal entries are not changed retrospectively!</source>
        <translation>Het telefoonboekitem is aangemaakt, logboekregels worden niet achteraf gewijzigd!</translation>
    </message>
    <message>
        <source>Could not create entry</source>
        <translation>Item kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Could not delete entry</source>
        <translation>Item kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Could not save</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Phonebook entry cannot be changed</source>
        <translation>Het telefoonboekitem kan niet worden gewijzigd</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Volledige naam</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisatie</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kantoor</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobiel</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Copy to private</source>
        <translation>Naar privé kopiëren</translation>
    </message>
    <message>
        <source>Copy to global</source>
        <translation>Naar globaal kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Bellen mislukt, geen apparaat gekozen</translation>
    </message>
    <message>
        <source>Send fax to: %1</source>
        <translation>Fax verzenden naar: %1</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Bellen: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookEntryCell</name>
    <message>
        <source>Can not create phonebook entry, you&apos;re offline.</source>
        <translation>Kan geen telefoonboekitem aanmaken, u bent offline.</translation>
    </message>
    <message>
        <source>Phonebookentry</source>
        <translation>Telefoonboekitem</translation>
    </message>
    <message>
        <source>Open phonebook entry</source>
        <translation>Telefoonboekitem openen</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Telefoonboekitem toevoegen</translation>
    </message>
    <message>
        <source>DisplayName</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>Telefoonnummer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Create global</source>
        <translation>Globaal aanmaken</translation>
    </message>
    <message>
        <source>Create private</source>
        <translation>Privé aanmaken</translation>
    </message>
</context>
<context>
    <name>PhonebookView</name>
    <message>
        <source>You&apos;re offline. Can not create a new phonebook entry.</source>
        <translation>U bent offline. Er kan geen nieuw telefoonboekitem worden aangemaakt.</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filteren…</translation>
    </message>
    <message>
        <source>You are offline, unable to display phonebook entries</source>
        <translation>U bent offline, telefoonboekitems kunnen niet worden getoond</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefoonboek</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Telefoonboekitem toevoegen</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>Geen items in het telefoonboek komen overeen met het filter</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook</source>
        <translation>Het telefoonboek is leeg</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>calls %1</source>
        <translation>belt %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Overnemen</translation>
    </message>
</context>
<context>
    <name>ProfileActionsList</name>
    <message>
        <source>No actions configured yet</source>
        <translation>Nog geen acties ingesteld</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Move action up</source>
        <translation>Actie omhoog</translation>
    </message>
    <message>
        <source>Move action down</source>
        <translation>Actie omlaag</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info tonen</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Change status text</source>
        <translation>Statustekst wijzigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Lijst openen</translation>
    </message>
</context>
<context>
    <name>ProfileSettings</name>
    <message>
        <source>Profile settings</source>
        <translation>Profielinstellingen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Profiles settings blocked during active call</source>
        <translation>Profielinstellingen zijn geblokkeerd tijdens een actief gesprek</translation>
    </message>
    <message>
        <source>Profiles are only available if the client is online</source>
        <translation>Profielen zijn alleen beschikbaar als de client online is</translation>
    </message>
    <message>
        <source>No profiles configured yet</source>
        <translation>Nog geen profielen ingesteld</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profiel bewerken</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Profiel verwijderen</translation>
    </message>
    <message>
        <source>Really delete profile?</source>
        <translation>Profiel echt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to delete profile &quot;%1&quot;?</source>
        <translation>Wilt u het profiel &apos;%1&apos; echt verwijderen?</translation>
    </message>
    <message>
        <source>Show profile details</source>
        <translation>Profieldetails tonen</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Profiel toevoegen</translation>
    </message>
</context>
<context>
    <name>ProfileTriggerList</name>
    <message>
        <source>No trigger configured yet</source>
        <translation>Nog geen triggers ingesteld</translation>
    </message>
    <message>
        <source>%1:%2 %3</source>
        <translation>%1:%2 %3</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Show profile trigger details</source>
        <translation>Details van de profieltrigger tonen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 wrote</source>
        <translation>%1 schreef</translation>
    </message>
    <message>
        <source>%1 hours %2 min %3 sec</source>
        <translation>%1 uur %2 min %3 sec</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 sec</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Niet storen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Exclamation Mark</source>
        <translation>Uitroepteken</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Question Mark</source>
        <translation>Vraagteken</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Vinkje</translation>
    </message>
    <message>
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Bericht mislukt. De app-gebruiker kon niet worden geverifieerd.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Bericht mislukt. De berichtdoorvoer van de Cloud-API is bereikt.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>Het bericht is in het kader van een experiment niet verzonden.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>Het bericht kon door een onbekende fout niet worden verzonden.</translation>
    </message>
    <message>
        <source>Message failed. Permission is either not granted or has been removed.</source>
        <translation>Bericht mislukt. De toestemming is niet verleend of ingetrokken.</translation>
    </message>
    <message>
        <source>Message failed. The request is missing a required parameter.</source>
        <translation>Bericht mislukt. In het verzoek ontbreekt een verplichte parameter.</translation>
    </message>
    <message>
        <source>Message failed. One or more parameter values are invalid.</source>
        <translation>Bericht mislukt. Een of meer parameterwaarden zijn ongeldig.</translation>
    </message>
    <message>
        <source>Message failed. A WhatsApp service is temporarily unavailable.</source>
        <translation>Bericht mislukt. Een WhatsApp-dienst is tijdelijk niet beschikbaar.</translation>
    </message>
    <message>
        <source>Unable to deliver message.</source>
        <translation>Het bericht kan niet worden bezorgd.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Bericht mislukt. Er is een fout met uw betaalmethode opgetreden.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>Het bericht kon niet worden verzonden omdat er meer dan 24 uur zijn verstreken sinds de ontvanger voor het laatst op het afzendernummer heeft gereageerd. Gebruik een [sjabloon](do:openTemplateEditor) om een nieuw gesprek te beginnen.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>Het bericht kon niet worden verzonden omdat er beperkingen gelden voor het aantal berichten dat vanaf dit telefoonnummer mag worden verzonden.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Dit bericht is niet bezorgd om een gezonde betrokkenheid in het ecosysteem te behouden.</translation>
    </message>
    <message>
        <source>Message failed. Unsupported message type.</source>
        <translation>Bericht mislukt. Niet-ondersteund berichttype.</translation>
    </message>
    <message>
        <source>Unable to download the media sent by the user.</source>
        <translation>De door de gebruiker verzonden media kunnen niet worden gedownload.</translation>
    </message>
    <message>
        <source>Unable to upload the media used in the message.</source>
        <translation>De media in het bericht kunnen niet worden geüpload.</translation>
    </message>
    <message>
        <source>Message failed. Too many messages sent from the sender phone number to the same recipient phone number in a short period of time.</source>
        <translation>Bericht mislukt. Er zijn in korte tijd te veel berichten van het afzendernummer naar hetzelfde ontvangernummer verzonden.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Bericht mislukt. De server is tijdelijk niet beschikbaar.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>Het bericht kon door een onbekende fout in de verzoekparameters niet worden verzonden.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>Het bericht kon niet worden verzonden. Er is iets misgegaan, neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>United States of America</source>
        <translation>Verenigde Staten van Amerika</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abchazië</translation>
    </message>
    <message>
        <source>Republic of Kazakhstan</source>
        <translation>Republiek Kazachstan</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russische Federatie</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>het bestand bestaat niet of is geen gewoon bestand</translation>
    </message>
    <message>
        <source>file too large for WhatsApp %1 (size %2 MB, max %3 MB)</source>
        <translation>bestand te groot voor WhatsApp %1 (grootte %2 MB, max. %3 MB)</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>niet-ondersteund mediatype voor WhatsApp (%1)</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>You are not a dymamic user in any of the existing teams</source>
        <translation>U bent in geen van de bestaande teams een dynamische gebruiker</translation>
    </message>
</context>
<context>
    <name>QuickEmojiReactionPopup</name>
    <message>
        <source>More emojis.</source>
        <translation>Meer emoji&apos;s.</translation>
    </message>
</context>
<context>
    <name>RdpModeInfoToastPopup</name>
    <message>
        <source>This means that it&apos;s acting as a remote control for another client. If you discard this message it will not reappear until you restart the client.</source>
        <translation>Dit betekent dat hij als afstandsbediening voor een andere client fungeert. Als u dit bericht sluit, verschijnt het pas weer nadat u de client opnieuw start.</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Redirection Settings</source>
        <translation>Doorschakelingsinstellingen</translation>
    </message>
    <message>
        <source>Redirection has been changed</source>
        <translation>De doorschakeling is gewijzigd</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Mislukt!</translation>
    </message>
    <message>
        <source>Redirection settings are blocked while phoning</source>
        <translation>Doorschakelingsinstellingen zijn geblokkeerd tijdens een gesprek</translation>
    </message>
    <message>
        <source>Redirect to phone number</source>
        <translation>Doorschakelen naar telefoonnummer</translation>
    </message>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>U kunt via de keuzelijst een van uw recente doorschakelingen kiezen</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Doorschakeling verwijderen</translation>
    </message>
    <message>
        <source>Call forwarding disabled</source>
        <translation>Doorschakeling uitgeschakeld</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Save new redirection</source>
        <translation>Nieuwe doorschakeling opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Redirect to Voicemailbox</source>
        <translation>Doorschakelen naar voicemail</translation>
    </message>
    <message>
        <source>Toggle Redirection</source>
        <translation>Doorschakeling aan/uit</translation>
    </message>
</context>
<context>
    <name>RendererModeComboBox</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <source>OpenGLSoftware</source>
        <translation>OpenGLSoftware</translation>
    </message>
    <message>
        <source>Vulkan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Vulkan Software</source>
        <translation>Vulkan-software</translation>
    </message>
    <message>
        <source>D3D11</source>
        <translation>D3D11</translation>
    </message>
    <message>
        <source>D3D11Software</source>
        <translation>D3D11Software</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Renderer mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Mode is set using VX_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>De modus wordt ingesteld met de omgevingsvariabele VX_RENDERER_MODE. Verwijder die om de modus in de keuzelijst te kunnen wijzigen</translation>
    </message>
</context>
<context>
    <name>RequestPopup</name>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>RestartToast</name>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
</context>
<context>
    <name>RestartToastPopup</name>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToast</name>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToastPopup</name>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>RingingCall</name>
    <message>
        <source>Outgoing call</source>
        <translation>Uitgaand gesprek</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Inkomend teamgesprek</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Inkomend doorgeschakeld gesprek</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkomend gesprek</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Alle labels tonen</translation>
    </message>
</context>
<context>
    <name>RosterCellDialButton</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Bellen mislukt, geen apparaat gekozen</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Overnemen niet mogelijk omdat er twee actieve gesprekken zijn</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Call redirect number</source>
        <translation>Doorschakelnummer bellen</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Doorbell is currently phoning</source>
        <translation>De deurintercom is in gesprek</translation>
    </message>
    <message>
        <source>Schedule call back</source>
        <translation>Terugbelverzoek plannen</translation>
    </message>
    <message>
        <source>Schedule a callback notification</source>
        <translation>Terugbelmelding plannen</translation>
    </message>
</context>
<context>
    <name>RosterCellMenu</name>
    <message>
        <source>Transfer %1</source>
        <translation>%1 doorverbinden</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Doorverbinden</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Kan niet als favoriet instellen. U bent offline</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Verbinden met %1</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Overnemen niet mogelijk omdat er twee actieve gesprekken zijn</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Beide doorverbinden</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Unmute Group</source>
        <translation>Groep niet meer dempen</translation>
    </message>
    <message>
        <source>Mute Group</source>
        <translation>Groep dempen</translation>
    </message>
</context>
<context>
    <name>RosterDetailedCell</name>
    <message>
        <source>public</source>
        <translation>openbaar</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>AI-agent</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Meer acties</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Uit groep verwijderen</translation>
    </message>
</context>
<context>
    <name>RosterFilterBox</name>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Unread Messages</source>
        <translation>Ongelezen berichten</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Extension switches</source>
        <translation>Toestelschakelaars</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Deurintercoms</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>RosterHeader</name>
    <message>
        <source>None / Roaming</source>
        <translation>Geen / roaming</translation>
    </message>
    <message>
        <source>New WhatsApp Chat</source>
        <translation>Nieuwe WhatsApp-chat</translation>
    </message>
    <message>
        <source>New Group Chat</source>
        <translation>Nieuwe groepschat</translation>
    </message>
    <message>
        <source>Can not create group, you&apos;re offline</source>
        <translation>Kan geen groep aanmaken, u bent offline</translation>
    </message>
</context>
<context>
    <name>RosterList</name>
    <message>
        <source>Favorites (filtered)</source>
        <translation>Favorieten (gefilterd)</translation>
    </message>
    <message>
        <source>All (filtered)</source>
        <translation>Alle (gefilterd)</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>RosterListCell</name>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Can not change switch. You&apos;re offline.</source>
        <translation>Kan schakelaar niet wijzigen. U bent offline.</translation>
    </message>
</context>
<context>
    <name>RosterUserNameText</name>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>RosterView</name>
    <message>
        <source>No entries match the current filter</source>
        <translation>Geen items komen overeen met het huidige filter</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Huidig filter verwijderen</translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>Search ...</source>
        <translation>Zoeken…</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start Page (%1)</source>
        <translation>Startpagina (%1)</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
    <message>
        <source>Recent searches</source>
        <translation>Recente zoekopdrachten</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>Sommige items konden niet worden geladen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Show all results</source>
        <translation>Alle resultaten tonen</translation>
    </message>
    <message>
        <source>Show contact results</source>
        <translation>Contactresultaten tonen</translation>
    </message>
    <message>
        <source>Show phonebook results</source>
        <translation>Telefoonboekresultaten tonen</translation>
    </message>
    <message>
        <source>Show journal results</source>
        <translation>Logboekresultaten tonen</translation>
    </message>
    <message>
        <source>Show chat results</source>
        <translation>Chatresultaten tonen</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefoonboek</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>Geen contacten gevonden</translation>
    </message>
    <message>
        <source>No phonebook entries found</source>
        <translation>Geen telefoonboekitems gevonden</translation>
    </message>
    <message>
        <source>No journal entries found</source>
        <translation>Geen logboekregels gevonden</translation>
    </message>
    <message>
        <source>No chat messages found</source>
        <translation>Geen chatberichten gevonden</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Niets gevonden</translation>
    </message>
    <message>
        <source>Show all (%1)</source>
        <translation>Alles tonen (%1)</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Bericht aan %1</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Bericht van %1</translation>
    </message>
    <message>
        <source>in group %1</source>
        <translation>in de groep %1</translation>
    </message>
</context>
<context>
    <name>SelectBlfRosterItem</name>
    <message>
        <source>Select a roster item</source>
        <translation>Contact kiezen</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filteren…</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle teams</translation>
    </message>
</context>
<context>
    <name>SelectFileTransferTarget</name>
    <message>
        <source>Select file recipient</source>
        <translation>Ontvanger van het bestand kiezen</translation>
    </message>
</context>
<context>
    <name>SelectLocationPopup</name>
    <message>
        <source>Select a Location</source>
        <translation>Locatie kiezen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Uitgaande regel kiezen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Momenteel is alleen de route &apos;mijzelf&apos; beschikbaar. Vraag uw systeembeheerder trunklijnen of andere uitgaande regels in te stellen voor meer routeringsopties.</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Select action type</source>
        <translation>Actietype kiezen</translation>
    </message>
    <message>
        <source>Create profile action</source>
        <translation>Profielactie aanmaken</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Select trigger type</source>
        <translation>Triggertype kiezen</translation>
    </message>
    <message>
        <source>Select profile trigger</source>
        <translation>Profieltrigger kiezen</translation>
    </message>
</context>
<context>
    <name>SelectRingtone</name>
    <message>
        <source>Select Ringtone</source>
        <translation>Beltoon kiezen</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV-bestanden (*.wav)</translation>
    </message>
</context>
<context>
    <name>SelectRosterTargetView</name>
    <message>
        <source>No users in roster</source>
        <translation>Geen gebruikers in de contactenlijst</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filteren…</translation>
    </message>
</context>
<context>
    <name>SelectUpdateChannel</name>
    <message>
        <source>Update Channel &quot;%1&quot; does not exist</source>
        <translation>Het updatekanaal &apos;%1&apos; bestaat niet</translation>
    </message>
    <message>
        <source>Resetting to stable</source>
        <translation>Terug naar stabiel</translation>
    </message>
    <message>
        <source>Select Custom Update Channel</source>
        <translation>Eigen updatekanaal kiezen</translation>
    </message>
    <message>
        <source>Switch back to stable Channel</source>
        <translation>Terug naar het stabiele kanaal</translation>
    </message>
    <message>
        <source>Become a Beta Tester</source>
        <translation>Bètatester worden</translation>
    </message>
    <message>
        <source>Please wait, the client will restart automatically once downloading is finished.</source>
        <translation>Even geduld, de client start automatisch opnieuw zodra het downloaden klaar is.</translation>
    </message>
    <message>
        <source>If you received a special update channel name from vesmor, you can enter it here. If you don&apos;t know what to do, just click on cancel.</source>
        <translation>Als u van vesmor een speciale updatekanaalnaam hebt gekregen, kunt u die hier invoeren. Weet u niet wat u moet doen, klik dan gewoon op Annuleren.</translation>
    </message>
    <message>
        <source>The client will now download the latest Stable version and install it.&lt;br&gt;&lt;br&gt;&lt;b&gt;WARNING&lt;/b&gt;&lt;br&gt; If you are actually using a newer Beta version, you may need to reset your profile and you will loose all your local configuration!</source>
        <translation>De client downloadt nu de nieuwste stabiele versie en installeert die.&lt;br&gt;&lt;br&gt;&lt;b&gt;WAARSCHUWING&lt;/b&gt;&lt;br&gt; Als u momenteel een nieuwere bètaversie gebruikt, moet u mogelijk uw profiel herstellen en verliest u al uw lokale configuratie!</translation>
    </message>
    <message>
        <source>You are about to become a vesmor Client beta Tester. This means you will receive new features faster, but you will also receive software with bugs. You have been warned!</source>
        <translation>U staat op het punt bètatester van de vesmor-client te worden. U krijgt nieuwe functies sneller, maar ook software met fouten. U bent gewaarschuwd!</translation>
    </message>
    <message>
        <source>For more information about current release notes and for Feedback, please go to </source>
        <translation>Voor meer informatie over de huidige releaseopmerkingen en voor feedback gaat u naar </translation>
    </message>
    <message>
        <source>vesmor Forum</source>
        <translation>vesmor-forum</translation>
    </message>
    <message>
        <source> After switching, the client will check if a newer beta is available and present it as normal update.</source>
        <translation> Na het overschakelen controleert de client of er een nieuwere bèta is en biedt die aan als normale update.</translation>
    </message>
    <message>
        <source>I want to use another channel</source>
        <translation>Ik wil een ander kanaal gebruiken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No, stay on beta</source>
        <translation>Nee, bij bèta blijven</translation>
    </message>
    <message>
        <source>No, stay on stable</source>
        <translation>Nee, bij stabiel blijven</translation>
    </message>
    <message>
        <source>Yes, enable Channel</source>
        <translation>Ja, kanaal inschakelen</translation>
    </message>
    <message>
        <source>Yes, switch to stable</source>
        <translation>Ja, naar stabiel overschakelen</translation>
    </message>
    <message>
        <source>Yes, switch to beta</source>
        <translation>Ja, naar bèta overschakelen</translation>
    </message>
</context>
<context>
    <name>SelectUserGroupTarget</name>
    <message>
        <source>Select Message recipient</source>
        <translation>Ontvanger van het bericht kiezen</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>Transfer</source>
        <translation>Doorverbinden</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Nummer naar kiesvenster sturen</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Fax %1 wordt over %3 seconden automatisch naar %2 verzonden</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Fax %1 wordt over %3 seconden automatisch naar %2 verzonden</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Job title</source>
        <translation>Opdrachttitel</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Faxnummer invoeren</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Fax verzenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>You have no team to be able to send a WhatsApp messages with.</source>
        <translation>U hebt geen team waarmee u WhatsApp-berichten kunt verzenden.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Target location</source>
        <translation>Doellocatie</translation>
    </message>
    <message>
        <source>No location selected</source>
        <translation>Geen locatie gekozen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>No locations available</source>
        <translation>Geen locaties beschikbaar</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>Target route</source>
        <translation>Doelroute</translation>
    </message>
    <message>
        <source>No route selected</source>
        <translation>Geen route gekozen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>No rules available</source>
        <translation>Geen regels beschikbaar</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>U kunt via de keuzelijst een van uw recente doorschakelingen kiezen</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Doorschakeling verwijderen</translation>
    </message>
    <message>
        <source>No call forwarding set</source>
        <translation>Geen doorschakeling ingesteld</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Save redirection</source>
        <translation>Doorschakeling opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Settings (%1)</source>
        <translation>Instellingen (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>My Account</source>
        <translation>Mijn account</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profielinstellingen</translation>
    </message>
    <message>
        <source>Redirection</source>
        <translation>Doorschakeling</translation>
    </message>
    <message>
        <source>Headset and Audio</source>
        <translation>Headset en audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>My devices</source>
        <translation>Mijn apparaten</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Outlook Settings</source>
        <translation>Outlook-instellingen</translation>
    </message>
    <message>
        <source>PDF watcher Settings</source>
        <translation>Instellingen PDF-bewaking</translation>
    </message>
    <message>
        <source>Addressbook Settings</source>
        <translation>Adresboekinstellingen</translation>
    </message>
    <message>
        <source>Datev Settings</source>
        <translation>DATEV-instellingen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Android Notification Settings</source>
        <translation>Instellingen Android-meldingen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Er is iets misgegaan bij het afspelen van het geluid.</translation>
    </message>
    <message>
        <source>Go back to settings</source>
        <translation>Terug naar instellingen</translation>
    </message>
    <message>
        <source>About vesmor client</source>
        <translation>Over de vesmor-client</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Geavanceerde instellingen verbergen</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Geavanceerde instellingen tonen</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Globale sneltoetsen</translation>
    </message>
    <message>
        <source>Smart Offhook</source>
        <translation>Slim opnemen</translation>
    </message>
    <message>
        <source>Click-To-Dial</source>
        <translation>Click-to-Dial</translation>
    </message>
    <message>
        <source>Toggle Window</source>
        <translation>Venster tonen/verbergen</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Sneltoetsen van de toepassing</translation>
    </message>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Minimodus</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Normale modus</translation>
    </message>
    <message>
        <source>Switch to Expanded Mode</source>
        <translation>Uitgebreide modus</translation>
    </message>
    <message>
        <source>Search/Home</source>
        <translation>Zoeken/start</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Gesprek sluiten</translation>
    </message>
    <message>
        <source>Open Contact List</source>
        <translation>Contactenlijst openen</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Logboek openen</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Telefoonboek openen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Reset all to default</source>
        <translation>Alles naar standaard herstellen</translation>
    </message>
</context>
<context>
    <name>SingleChatHeader</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>User info</source>
        <translation>Gebruikersinfo</translation>
    </message>
    <message>
        <source>Chat images</source>
        <translation>Chatafbeeldingen</translation>
    </message>
    <message>
        <source>Chat files</source>
        <translation>Chatbestanden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Reconnect now</source>
        <translation>Nu opnieuw verbinden</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Inkomende gesprekken hier aannemen</translation>
    </message>
</context>
<context>
    <name>SoftphoneSettings</name>
    <message>
        <source>Softphone settings</source>
        <translation>Softphone-instellingen</translation>
    </message>
</context>
<context>
    <name>SoftphoneUnregisteredToast</name>
    <message>
        <source>Reconnect now</source>
        <translation>Nu opnieuw verbinden</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Inkomende gesprekken hier aannemen</translation>
    </message>
</context>
<context>
    <name>StandardContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>%1 v%2</source>
        <translation>%1 v%2</translation>
    </message>
    <message>
        <source>vesmor Mobile Client</source>
        <translation>vesmor mobiele client</translation>
    </message>
    <message>
        <source>vesmor Desktop Client</source>
        <translation>vesmor desktopclient</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Gepauzeerd: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Geen lid</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>StoreFailedPane</name>
    <message>
        <source>Updating database failed, please inform your administrator</source>
        <translation>Bijwerken van de database mislukt, informeer uw beheerder</translation>
    </message>
</context>
<context>
    <name>TeamAgentList</name>
    <message>
        <source>Logged in (%1)</source>
        <translation>Aangemeld (%1)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>Gepauzeerd (%1)</translation>
    </message>
    <message>
        <source>Inactive (%1)</source>
        <translation>Inactief (%1)</translation>
    </message>
</context>
<context>
    <name>TeamCallList</name>
    <message>
        <source>Pickup the call</source>
        <translation>Gesprek overnemen</translation>
    </message>
    <message>
        <source>No waiting calls</source>
        <translation>Geen wachtende gesprekken</translation>
    </message>
</context>
<context>
    <name>TeamDetails</name>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Gepauzeerd: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Geen lid</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Kan niet als favoriet instellen. U bent offline</translation>
    </message>
    <message>
        <source>Team details</source>
        <translation>Teamdetails</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Avatar genereren</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>My status</source>
        <translation>Mijn status</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Toestel</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Teamleden</translation>
    </message>
</context>
<context>
    <name>TeamHeader</name>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Gepauzeerd: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Geen lid</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Pauze beëindigen</translation>
    </message>
</context>
<context>
    <name>TeamJournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Filteropties logboek</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Teamlogboekfilter</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the team journal</source>
        <translation>U kunt instellen welke gesprekstypen u in het teamlogboek wilt zien</translation>
    </message>
</context>
<context>
    <name>TeamSelector</name>
    <message>
        <source>All teams</source>
        <translation>Alle teams</translation>
    </message>
    <message>
        <source>No teams available</source>
        <translation>Geen teams beschikbaar</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>Agents</source>
        <translation>Agenten</translation>
    </message>
    <message>
        <source>Calls waiting (%1)</source>
        <translation>Wachtende gesprekken (%1)</translation>
    </message>
    <message>
        <source>Calls Waiting</source>
        <translation>Wachtende gesprekken</translation>
    </message>
    <message>
        <source>Team Call History</source>
        <translation>Gespreksgeschiedenis van het team</translation>
    </message>
</context>
<context>
    <name>ToastPopup</name>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>TransferCall</name>
    <message>
        <source>Transfer call</source>
        <translation>Gesprek doorverbinden</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via rightclick in the contactlist.</source>
        <translation>Tip: u kunt een gesprek ook direct naar een collega doorverbinden met een rechtermuisklik in de contactenlijst.</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via long press in the contactlist.</source>
        <translation>Tip: u kunt een gesprek ook direct naar een collega doorverbinden door lang te drukken in de contactenlijst.</translation>
    </message>
    <message>
        <source>Transfers the call</source>
        <translation>Verbindt het gesprek door</translation>
    </message>
</context>
<context>
    <name>UnpairRequest</name>
    <message>
        <source>Unpair in progress</source>
        <translation>Ontkoppelen bezig</translation>
    </message>
    <message>
        <source>Do you really want to unpair this device?</source>
        <translation>Wilt u dit apparaat echt ontkoppelen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>UnreadIndicator</name>
    <message>
        <source>New Unread Messages</source>
        <translation>Nieuwe ongelezen berichten</translation>
    </message>
</context>
<context>
    <name>UserDetailsView</name>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Kan niet als favoriet instellen. U bent offline</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>User details can not be changed. You&apos;re offline</source>
        <translation>Gebruikersdetails kunnen niet worden gewijzigd. U bent offline</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>My Status</source>
        <translation>Mijn status</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Toestel</translation>
    </message>
</context>
<context>
    <name>VideoSettings</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Video settings are blocked while phoning</source>
        <translation>Video-instellingen zijn geblokkeerd tijdens een gesprek</translation>
    </message>
    <message>
        <source>Select custom background</source>
        <translation>Eigen achtergrond kiezen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.jpeg )</source>
        <translation>Afbeeldingsbestanden (*.jpg *.png *.jpeg )</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Eigen achtergrond</translation>
    </message>
</context>
<context>
    <name>ViewHeader</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>WhatsappAssetPreview</name>
    <message>
        <source>Click to download and open file</source>
        <translation>Klik om het bestand te downloaden en te openen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Bestand downloaden en openen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>WhatsappDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Notitie kan niet worden verzonden terwijl de client offline is</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>De notitie is te lang, maximaal %1 tekens!</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Onbehandeld WhatsApp-item</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Latest message</source>
        <translation>Laatste bericht</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Weergave voor bestanden verzenden sluiten</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Zet het bestand hier neer om het naar %1 te sturen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
</context>
<context>
    <name>bowserTranslations</name>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>vesmor Video Conference</source>
        <translation>vesmor-videoconferentie</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Maak een keuze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Share screen</source>
        <translation>Scherm delen</translation>
    </message>
    <message>
        <source>Start camera</source>
        <translation>Camera starten</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Luidspreker</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Choose camera</source>
        <translation>Camera kiezen</translation>
    </message>
    <message>
        <source>Someone else is sharing their screen. Do you really want to replace the screenshare?</source>
        <translation>Iemand anders deelt zijn scherm. Wilt u het gedeelde scherm echt vervangen?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Voorbeeld van gedeeld scherm</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Deel uw scherm of uw videobeeld door op een van de knoppen hieronder te klikken</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>Wilt u uw scherm of alleen een venster delen?</translation>
    </message>
    <message>
        <source>getting Camera failed</source>
        <translation>Toegang tot de camera mislukt</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Geef toegang tot uw camera en microfoon</translation>
    </message>
    <message>
        <source>No camera or microphone found.</source>
        <translation>Geen camera of microfoon gevonden.</translation>
    </message>
    <message>
        <source>The camera or microphone is already in use or unavailable.</source>
        <translation>De camera of microfoon is al in gebruik of niet beschikbaar.</translation>
    </message>
    <message>
        <source>An error occurred while accessing media devices.</source>
        <translation>Er is een fout opgetreden bij de toegang tot de media-apparaten.</translation>
    </message>
    <message>
        <source>An error occured</source>
        <translation>Er is een fout opgetreden</translation>
    </message>
    <message>
        <source>getting Screen/Window failed</source>
        <translation>Toegang tot scherm/venster mislukt</translation>
    </message>
    <message>
        <source>Bring client to front</source>
        <translation>Client naar voren halen</translation>
    </message>
    <message>
        <source>Switch to earpiece</source>
        <translation>Naar oorspeaker schakelen</translation>
    </message>
    <message>
        <source>Switch to loudspeaker</source>
        <translation>Naar luidspreker schakelen</translation>
    </message>
    <message>
        <source>Switch between front and back camera</source>
        <translation>Wisselen tussen voor- en achtercamera</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>End the call</source>
        <translation>Gesprek beëindigen</translation>
    </message>
    <message>
        <source>Hide camera selection</source>
        <translation>Camerakeuze verbergen</translation>
    </message>
    <message>
        <source>Mute yourself</source>
        <translation>Uw microfoon dempen</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Uw scherm delen</translation>
    </message>
    <message>
        <source>Show camera selection</source>
        <translation>Camerakeuze tonen</translation>
    </message>
    <message>
        <source>Start your camera</source>
        <translation>Uw camera starten</translation>
    </message>
    <message>
        <source>Stop your camera</source>
        <translation>Uw camera stoppen</translation>
    </message>
    <message>
        <source>Stop sharing your screen</source>
        <translation>Scherm delen stoppen</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Uw microfoon aanzetten</translation>
    </message>
</context>
<context>
    <name>country-name-by-prefix</name>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanië</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerije</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinië</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenië</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australië</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Oostenrijk</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbeidzjan</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrein</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>België</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnië en Herzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazilië</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Brits Indische Oceaanterritorium</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarije</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodja</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kameroen</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kaapverdië</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centraal-Afrikaanse Republiek</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tsjaad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Christmaseiland</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Cocoseilanden</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoren</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookeilanden</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatië</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tsjechië</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Democratische Republiek Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denemarken</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Oost-Timor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypte</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Equatoriaal-Guinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopië</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandeilanden</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faeröer</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Frans-Polynesië</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgië</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griekenland</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>Guernsey</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinee</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinee-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongarije</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>IJsland</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesië</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ierland</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italië</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Ivoorkust</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanië</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>Kosovo</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koeweit</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizië</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letland</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libië</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litouwen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Noord-Macedonië</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Maleisië</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldiven</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshalleilanden</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanië</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesië</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavië</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolië</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokko</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibië</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Nederlandse Antillen</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nieuw-Caledonië</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nieuw-Zeeland</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Noord-Korea</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noorwegen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestina</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papoea-Nieuw-Guinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipijnen</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairneilanden</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Republiek Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roemenië</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Saint-Barthélemy</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sint-Helena</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre en Miquelon</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé en Principe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saoedi-Arabië</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Servië</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakije</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenië</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonseilanden</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalië</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Zuid-Afrika</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Zuid-Korea</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Zuid-Soedan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanje</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soedan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Spitsbergen en Jan Mayen</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Zweden</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Zwitserland</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrië</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadzjikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesië</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkije</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Oeganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Oekraïne</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Verenigde Arabische Emiraten</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Verenigd Koninkrijk</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Oezbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vaticaanstad</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis en Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Westelijke Sahara</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
</context>
<context>
    <name>data::ChatMessage</name>
    <message>
        <source>Unknown participant joined</source>
        <translation>Een onbekende deelnemer is toegetreden</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Een onbekende deelnemer is vertrokken</translation>
    </message>
    <message>
        <source>Participant %1 joined</source>
        <translation>Deelnemer %1 is toegetreden</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>Deelnemer %1 is vertrokken</translation>
    </message>
</context>
<context>
    <name>data::Conversation</name>
    <message>
        <source>pasted.jpg</source>
        <translation>pasted.jpg</translation>
    </message>
</context>
<context>
    <name>data::ExtensionSwitchLogEntry</name>
    <message>
        <source>Vesmor System - Scheduler</source>
        <translation>Vesmor-systeem - Planner</translation>
    </message>
</context>
<context>
    <name>data::GroupParticipant</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>data::JournalAnnotation</name>
    <message>
        <source>%1 wrote (%2)
%3</source>
        <translation>%1 schreef (%2)
%3</translation>
    </message>
</context>
<context>
    <name>data::JournalEntry</name>
    <message>
        <source>There are no labels yet</source>
        <translation>Er zijn nog geen labels</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Naam: %1</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Telefoonnummer: %1</translation>
    </message>
    <message>
        <source>Date / Time: %1</source>
        <translation>Datum / tijd: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Duur: %1</translation>
    </message>
    <message>
        <source>Labels: %1</source>
        <translation>Labels: %1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Er zijn nog geen notities</translation>
    </message>
    <message>
        <source>%1 shared information about the %2 with %3</source>
        <translation>%1 heeft informatie over %2 gedeeld met %3</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>de fax</translation>
    </message>
    <message>
        <source>call</source>
        <translation>het gesprek</translation>
    </message>
    <message>
        <source>Sent a file</source>
        <translation>Heeft een bestand gestuurd</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>Heeft een afbeelding gestuurd</translation>
    </message>
    <message>
        <source>Vesmor System - Call Recording</source>
        <translation>Vesmor-systeem - Gespreksopname</translation>
    </message>
    <message>
        <source>Vesmor System - Voicemail</source>
        <translation>Vesmor-systeem - Voicemail</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Transcriptie bezig…</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Vraag uw beheerder AI-transcriptie in te schakelen om automatische teksttranscripties te ontvangen</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>This key is not configured</source>
        <translation>Deze toets is niet geconfigureerd</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Voer een geldig toestelnummer in</translation>
    </message>
    <message>
        <source>Enter a valid url</source>
        <translation>Voer een geldige URL in</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Kies een geldig contact</translation>
    </message>
    <message>
        <source>Choose a valid queue</source>
        <translation>Kies een geldige wachtrij</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company Phonebook Entry</source>
        <translation>Item in bedrijfstelefoonboek</translation>
    </message>
    <message>
        <source>Private Phonebook Entry</source>
        <translation>Privé-telefoonboekitem</translation>
    </message>
    <message>
        <source>Outlook Contact</source>
        <translation>Outlook-contact</translation>
    </message>
    <message>
        <source>Android Contact</source>
        <translation>Android-contact</translation>
    </message>
    <message>
        <source>Apple Contact</source>
        <translation>Apple-contact</translation>
    </message>
    <message>
        <source>Datev Contact</source>
        <translation>DATEV-contact</translation>
    </message>
</context>
<context>
    <name>data::VesmorGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
</context>
<context>
    <name>data::VesmorPrivatePhonebook</name>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
</context>
<context>
    <name>data::WhatsappTemplate</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>{{%1}}</source>
        <translation>{{%1}}</translation>
    </message>
</context>
<context>
    <name>data::profile::ChangeFollowMeAction</name>
    <message>
        <source>Change FollowMe</source>
        <translation>Follow-me wijzigen</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Wijzigt de follow-me-instellingen van een of meer van uw apparaten. Schakelt ook het overgaan helemaal in of uit</translation>
    </message>
    <message>
        <source>&lt;i&gt;Currently not available device&lt;/i&gt;</source>
        <translation>&lt;i&gt;Apparaat momenteel niet beschikbaar&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;all phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;alle telefoons&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;mobile phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;mobiele telefoons&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;softphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;softphones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;deskphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;bureautoestellen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;dect phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;DECT-toestellen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;interne&lt;/b&gt; gesprekken &lt;b&gt;uit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;interne&lt;/b&gt; gesprekken, vertraging ongewijzigd</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;interne&lt;/b&gt; gesprekken &lt;b&gt;direct&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;interne&lt;/b&gt; gesprekken &lt;b&gt;%1 s&lt;/b&gt; vertraagd</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;externe&lt;/b&gt; gesprekken &lt;b&gt;uit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;externe&lt;/b&gt; gesprekken, vertraging ongewijzigd</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;externe&lt;/b&gt; gesprekken &lt;b&gt;direct&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;externe&lt;/b&gt; gesprekken &lt;b&gt;%1 s&lt;/b&gt; vertraagd</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;wachtrij&lt;/b&gt;gesprekken &lt;b&gt;uit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;wachtrij&lt;/b&gt;gesprekken, vertraging ongewijzigd</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;wachtrij&lt;/b&gt;gesprekken &lt;b&gt;direct&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;wachtrij&lt;/b&gt;gesprekken &lt;b&gt;%1 s&lt;/b&gt; vertraagd</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Belgedrag voor %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams In Call Trigger</source>
        <translation>Trigger &apos;Microsoft Teams in gesprek&apos;</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Van profiel wisselen als Microsoft Teams in gesprek is</translation>
    </message>
    <message>
        <source>Microsoft Teams In Call</source>
        <translation>Microsoft Teams in gesprek</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Groep dempen</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Dempt een of meer groepen om geen meldingen meer te ontvangen</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>&lt;b&gt;Alle&lt;/b&gt; groepen dempen</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Groep &lt;b&gt;%1&lt;/b&gt; dempen</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time Trigger</source>
        <translation>Tijdtrigger</translation>
    </message>
    <message>
        <source>Switch Profile depending on a specified time and day setting</source>
        <translation>Van profiel wisselen op basis van een ingestelde tijd en dagen</translation>
    </message>
    <message>
        <source>Monday to Sunday</source>
        <translation>Maandag t/m zondag</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Maandag t/m vrijdag</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Ma.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Wo.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Vr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Za.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Zo.</translation>
    </message>
    <message>
        <source>No days configured yet</source>
        <translation>Nog geen dagen ingesteld</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team Login</source>
        <translation>Aanmelden bij team</translation>
    </message>
    <message>
        <source>Login to one or more teams</source>
        <translation>Aanmelden bij een of meer teams</translation>
    </message>
    <message>
        <source>Login &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Aanmelden bij &lt;b&gt;alle&lt;/b&gt; teams</translation>
    </message>
    <message>
        <source>Login team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Aanmelden bij team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLogoutAction</name>
    <message>
        <source>Team Logout</source>
        <translation>Afmelden bij team</translation>
    </message>
    <message>
        <source>Logout from one or more teams</source>
        <translation>Afmelden bij een of meer teams</translation>
    </message>
    <message>
        <source>Logout &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Afmelden bij &lt;b&gt;alle&lt;/b&gt; teams</translation>
    </message>
    <message>
        <source>Logout team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Afmelden bij team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>data::profile::QueuePauseAction</name>
    <message>
        <source>Team Pause</source>
        <translation>Teampauze</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Pauzeren in een of meer teams om geen gesprekken meer te ontvangen</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pauzeren in team &lt;b&gt;%1&lt;/b&gt; met reden &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pauzeren in team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pauzeren in &lt;b&gt;alle&lt;/b&gt; teams met reden &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pauzeren in &lt;b&gt;alle&lt;/b&gt; teams</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team Unpause</source>
        <translation>Teampauze beëindigen</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to starte receiving calls again</source>
        <translation>Pauze beëindigen in een of meer teams om weer gesprekken te ontvangen</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pauze beëindigen in &lt;b&gt;alle&lt;/b&gt; teams</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pauze beëindigen in team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM Mode</source>
        <translation>GSM-modus instellen</translation>
    </message>
    <message>
        <source>Enable/Disable GSM Mode for all my mobile phones</source>
        <translation>GSM-modus in-/uitschakelen voor al mijn mobiele telefoons</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;on&lt;/b&gt;</source>
        <translation>GSM-modus &lt;b&gt;aan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;off&lt;/b&gt;</source>
        <translation>GSM-modus &lt;b&gt;uit&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetLocationAction</name>
    <message>
        <source>Set Location</source>
        <translation>Locatie instellen</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Een bepaalde locatie instellen, mogelijk met andere telefoons</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Overschakelen naar locatie &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set Outbound Route</source>
        <translation>Uitgaande route instellen</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Kies welk nummer (CID) bij uitgaande gesprekken wordt getoond door een uitgaande regel te kiezen, via een team of direct via een trunk.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;Outbound Route&lt;/b&gt;</source>
        <translation>&lt;b&gt;Uitgaande route&lt;/b&gt; instellen</translation>
    </message>
    <message>
        <source>Switch to Outbound Route &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Overschakelen naar uitgaande route &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetRedirectNumberAction</name>
    <message>
        <source>Set redirect number</source>
        <translation>Doorschakelnummer instellen</translation>
    </message>
    <message>
        <source>Set a redirection to given target</source>
        <translation>Een doorschakeling naar het opgegeven doel instellen</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Doorschakeling naar &lt;b&gt;%1&lt;/b&gt; instellen</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Groep niet meer dempen</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Dempen van een of meer groepen opheffen om weer meldingen te ontvangen</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Dempen van &lt;b&gt;alle&lt;/b&gt; groepen opheffen</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Dempen van groep &lt;b&gt;%1&lt;/b&gt; opheffen</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset Location</source>
        <translation>Locatie opheffen</translation>
    </message>
    <message>
        <source>Logout from the current location</source>
        <translation>Afmelden bij de huidige locatie</translation>
    </message>
    <message>
        <source>Logout from &lt;b&gt;current&lt;/b&gt; location</source>
        <translation>Afmelden bij de &lt;b&gt;huidige&lt;/b&gt; locatie</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetRedirectAction</name>
    <message>
        <source>Unset redirection</source>
        <translation>Doorschakeling opheffen</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Een ingestelde doorschakeling opheffen</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>&lt;b&gt;Huidige&lt;/b&gt; doorschakeling opheffen</translation>
    </message>
</context>
<context>
    <name>data::queue::TeamCallWaiting</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>data::roster::RosterList</name>
    <message>
        <source>Someone</source>
        <translation>Iemand</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>AI-agent</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Vesmor System</source>
        <translation>Vesmor-systeem</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
</context>
<context>
    <name>data::ui::SQLMessageListModel</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>data::ui::WhatsappJournal</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>execute a command in a already running vesmor client</source>
        <translation>een opdracht uitvoeren in een vesmor-client die al draait</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>argumenten, bijv. dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Amerikaanse Maagdeneilanden</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikaans-Samoa</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antigua and Barbuda </source>
        <translation>Antigua en Barbuda</translation>
    </message>
    <message>
        <source>The Commonwealth of The Bahamas</source>
        <translation>Bahama&apos;s</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Britse Maagdeneilanden</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>Dominicaanse Republiek</translation>
    </message>
    <message>
        <source>State of Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaaimaneilanden</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Noordelijke Marianen</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>Saint Kitts en Nevis</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint Vincent en de Grenadines</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>Trinidad en Tobago</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- en Caicoseilanden</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>The phonebook entry has no valid id</source>
        <translation>Het telefoonboekitem heeft geen geldige ID</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Kon geen beveiligde verbinding maken met </translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Saved new key configuration</source>
        <translation>Nieuwe toetsconfiguratie opgeslagen</translation>
    </message>
    <message>
        <source>Could not reset blf configuration</source>
        <translation>BLF-configuratie kon niet worden hersteld</translation>
    </message>
    <message>
        <source>Could not save blf configuration</source>
        <translation>BLF-configuratie kon niet worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>service::BowserService</name>
    <message>
        <source>Failed to start Bowser WS Sever on Port: %1</source>
        <translation>Bowser-WS-server kon niet worden gestart op poort %1</translation>
    </message>
    <message>
        <source>Failed to start Bowser HTTP Server on Port: %1</source>
        <translation>Bowser-HTTP-server kon niet worden gestart op poort %1</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>Bericht kan niet worden verzonden</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>U mag geen bericht verzenden</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Bestand verwijderd</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>Bestand kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Bericht verwijderd</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>Bericht kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>Reactie kan niet worden verzonden</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regularly file</source>
        <translation>Bestand kan niet worden verzonden, het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Bestand kan niet worden verzonden, het is te groot</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Bestand kan niet worden verzonden</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>Bestand kan niet worden verzonden, de server heeft zijn limiet bereikt</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>U mag geen bestand verzenden</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Bestandsoverdracht afgebroken</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>Emojireactie kan niet worden verzonden</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Het bericht is te lang, maximaal %1 tekens!</translation>
    </message>
</context>
<context>
    <name>service::ContactService</name>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
</context>
<context>
    <name>service::ExtensionSwitchService</name>
    <message>
        <source>vesmor System</source>
        <translation>vesmor-systeem</translation>
    </message>
</context>
<context>
    <name>service::FileTransferService</name>
    <message>
        <source>Unable to start audio playback.</source>
        <translation>Audioweergave kan niet worden gestart.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Downloaden mislukt.</translation>
    </message>
    <message>
        <source>You&apos;re offline, download failed.</source>
        <translation>U bent offline, downloaden mislukt.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>Bestand %1 kon niet worden gedownload</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>Bestand kon niet worden gedownload, geen downloadmap ingesteld!</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>Bestand kon niet worden gedownload, de ingestelde doelmap &apos;%1&apos; bestaat niet!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Downloaden mislukt.</translation>
    </message>
</context>
<context>
    <name>service::FollowMeService</name>
    <message>
        <source>Could not save the follow-me settings</source>
        <translation>De follow-me-instellingen konden niet worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not mute group. %1</source>
        <translation>Groep kan niet worden gedempt. %1</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Niet toegevoegd: %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Deelnemer verwijderd</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>U bent offline</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Het antwoord van de server kon niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>Het nieuwe wachtwoord moet minimaal 8 tekens lang zijn</translation>
    </message>
    <message>
        <source>The new password needs to be less then 50 characters in length</source>
        <translation>Het nieuwe wachtwoord moet korter zijn dan 50 tekens</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Het wachtwoord is gewijzigd</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>Het wachtwoord kon niet worden gewijzigd. Mogelijk voldoet het niet aan de complexiteitseisen</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>De avatarafbeelding kon niet binnen de maximale grootte worden gecomprimeerd</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>Transcription is empty</source>
        <translation>De transcriptie is leeg</translation>
    </message>
    <message>
        <source>Transcription Failure</source>
        <translation>Transcriptie mislukt</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 heeft het label %2 toegevoegd</translation>
    </message>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 heeft het label %2 verwijderd</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>U hebt onvoldoende rechten om logboeknotities te maken, neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>U hebt onvoldoende rechten om een logboeklabel te maken, neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>U hebt onvoldoende rechten om logboeklabels te maken, neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>Logboekregel niet gevonden, notitie kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>Logboekregel niet gevonden, label kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>Logboekregel niet gevonden, label kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>Label niet gevonden op de server, neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Er is iets misgegaan bij het maken van de logboeknotitie.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Er is iets misgegaan bij het maken van het logboeklabel.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Er is iets misgegaan bij het verwijderen van het logboeklabel.</translation>
    </message>
    <message>
        <source>The journal note could not be saved.</source>
        <translation>De logboeknotitie kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Someone</source>
        <translation>Iemand</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 heeft het symbool gewijzigd in %2</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 heeft dit item als ongelezen gemarkeerd</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 heeft dit item als gelezen gemarkeerd</translation>
    </message>
</context>
<context>
    <name>service::OAuthFlow</name>
    <message>
        <source>The token request failed: %1</source>
        <translation>De tokenaanvraag is mislukt: %1</translation>
    </message>
    <message>
        <source>The sign-in service sent no access token.</source>
        <translation>De aanmeldservice heeft geen toegangstoken gestuurd.</translation>
    </message>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>De aanmeldservice is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>De webbrowser kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The sign-in service sent no authorization code.</source>
        <translation>De aanmeldservice heeft geen autorisatiecode gestuurd.</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>De aanmeldservice is niet bereikbaar.</translation>
    </message>
    <message>
        <source>No local port from 3000 to 3009 is free for the sign-in.</source>
        <translation>Er is geen lokale poort van 3000 tot 3009 vrij voor de aanmelding.</translation>
    </message>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Aanmeldgegevens ontvangen. Ga verder in de app.</translation>
    </message>
    <message>
        <source>Open vesmor app</source>
        <translation>vesmor-app openen</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Er is iets misgegaan bij het instellen van de uitgaande route, de vorige wordt hersteld</translation>
    </message>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>De opgegeven uitgaande route is niet gevonden op de server, de vorige wordt hersteld</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Bellen mislukt, de gebruiker heeft geen geldig telefoonnummer ingesteld.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Bellen mislukt, de gebruiker is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>Kan geen leeg nummer bellen</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Bellen mislukt, er loopt een videogesprek</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>Kan geen groepsgesprek starten tijdens een actief gesprek</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Bellen mislukt omdat er al twee gesprekken zijn</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>Het huidige gesprek is een systeemgesprek, er kan geen nieuw gesprek worden gemaakt!</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>Het huidige gesprek is een groepsgesprek, er kan geen nieuw gesprek worden gemaakt!</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>Er gaat al een gesprek over, er kan geen nieuw gesprek worden gemaakt!</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>Kan uw eigen telefoonnummer niet bellen</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Bellen mislukt.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>Gesprek kon niet worden opgebouwd</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Bellen mislukt omdat u geen telefoon hebt</translation>
    </message>
    <message>
        <source>Dial failed. Reason: %1</source>
        <translation>Bellen mislukt. Reden: %1</translation>
    </message>
    <message>
        <source>Offhook failed.</source>
        <translation>Opnemen mislukt.</translation>
    </message>
    <message>
        <source>Offhook failed. Reason: %1</source>
        <translation>Opnemen mislukt. Reden: %1</translation>
    </message>
    <message>
        <source>Can not create conference, video or screensharing is still active</source>
        <translation>Kan geen conferentie maken, video of scherm delen is nog actief</translation>
    </message>
</context>
<context>
    <name>service::PickupService</name>
    <message>
        <source>Pickup failed. Reason: %1</source>
        <translation>Overnemen mislukt. Reden: %1</translation>
    </message>
    <message>
        <source>Can&apos;t pickup call because there already is an active call</source>
        <translation>Gesprek kan niet worden overgenomen omdat er al een actief gesprek is</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Can not delete profile, profile is currently active.</source>
        <translation>Het profiel kan niet worden verwijderd, het is momenteel actief.</translation>
    </message>
    <message>
        <source>Storing a profile is not possible, because the current timezone &quot;%1&quot; can&apos;t be processed by the server</source>
        <translation>Het profiel kan niet worden opgeslagen omdat de server de huidige tijdzone &apos;%1&apos; niet kan verwerken</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to create/update/delete profile.</source>
        <translation>U hebt geen rechten om profielen te maken, bij te werken of te verwijderen.</translation>
    </message>
    <message>
        <source>Could not save Profile. Is the Microsoft teams integration enabled serverside?</source>
        <translation>Het profiel kon niet worden opgeslagen. Is de Microsoft Teams-integratie op de server ingeschakeld?</translation>
    </message>
    <message>
        <source>Error on create/update/delete profile. Please try again.</source>
        <translation>Fout bij het maken, bijwerken of verwijderen van het profiel. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>service::SecretStore</name>
    <message>
        <source>The password could not be stored safely. You will have to sign in again after a restart.</source>
        <translation>Het wachtwoord kon niet veilig worden opgeslagen. Na een herstart moet u zich opnieuw aanmelden.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>U bent offline</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Het antwoord van de server kon niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Werk de client bij, de server ondersteunt de geïnstalleerde versie niet</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Serverinstantie niet beschikbaar</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting..</source>
        <translation>Verbinding verbroken. Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>You appear to be offline</source>
        <translation>U lijkt offline te zijn</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Kon geen beveiligde verbinding maken met </translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>WhatsApp-bericht kan niet worden verzonden</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>WhatsApp-sjabloonbericht kan niet worden verzonden</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Bestand kan niet worden verzonden, het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Bestand kan niet worden verzonden, het is te groot</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Bestand kan niet worden verzonden</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Bestandsoverdracht afgebroken</translation>
    </message>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Onbekend berichttype: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>De notitie is te lang, maximaal %1 tekens!</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>Gegevens konden niet worden opgeslagen, de schijf is bijna vol</translation>
    </message>
</context>
<context>
    <name>service::store::NoteStore</name>
    <message>
        <source>Someone</source>
        <translation>Iemand</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 heeft dit item als gelezen gemarkeerd</translation>
    </message>
</context>
<context>
    <name>ui::ActionsController</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Account Circle</source>
        <translation>Accountcirkel</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Alternate email</source>
        <translation>Alternatief e-mailadres</translation>
    </message>
    <message>
        <source>Archive modern</source>
        <translation>Archief modern</translation>
    </message>
    <message>
        <source>Folder open</source>
        <translation>Map open</translation>
    </message>
    <message>
        <source>Bar chart</source>
        <translation>Staafdiagram</translation>
    </message>
    <message>
        <source>Stacked line chart</source>
        <translation>Gestapeld lijndiagram</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Send to mobile</source>
        <translation>Naar mobiel sturen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Send 1</source>
        <translation>Verzenden 1</translation>
    </message>
    <message>
        <source>Send 2</source>
        <translation>Verzenden 2</translation>
    </message>
    <message>
        <source>Home modern</source>
        <translation>Huis modern</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Webhook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>Edit square</source>
        <translation>Vierkant bewerken</translation>
    </message>
    <message>
        <source>Calendar month</source>
        <translation>Kalendermaand</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Niet geïnteresseerd</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>Actie &apos;%1&apos; kon niet worden uitgevoerd</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>Acties konden niet worden geëxporteerd</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Acties geëxporteerd, u vindt het bestand in de gekozen map</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>Acties konden niet worden geïmporteerd, het bestand bestaat niet</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>Acties konden niet worden geïmporteerd, het bestand kon niet worden geopend</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>Acties konden niet worden geïmporteerd, geen geldig JSON-bestand</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Acties geïmporteerd.</translation>
    </message>
    <message>
        <source>starts %1 %2</source>
        <translation>start %1 %2</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>opent %1</translation>
    </message>
    <message>
        <source>only by hand</source>
        <translation>alleen handmatig</translation>
    </message>
    <message>
        <source>automatically on calls</source>
        <translation>automatisch bij gesprekken</translation>
    </message>
    <message>
        <source>The file holds these actions:</source>
        <translation>Het bestand bevat deze acties:</translation>
    </message>
    <message>
        <source>Do you want to import them?</source>
        <translation>Wilt u ze importeren?</translation>
    </message>
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Corrigeer de ongeldige toetsdefinities</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>Berichten ouder dan 8 uur kunnen niet worden verwijderd</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Naar klembord gekopieerd</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Start de client opnieuw om de taal te wijzigen.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Er is iets misgegaan, er zijn geen bestanden of tekst om te verzenden opgegeven.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>Bestand %1 opgeslagen</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>%1 wordt gebruikt als microfoon en %2 als luidspreker</translation>
    </message>
    <message>
        <source>No Speakers available, cannot use vesmor Softphone.</source>
        <translation>Geen luidsprekers beschikbaar, de vesmor-softphone kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>No Microphones available, cannot use vesmor Softphone.</source>
        <translation>Geen microfoons beschikbaar, de vesmor-softphone kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Nieuw audioapparaat toegevoegd: %1, wilt u het gebruiken?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Nieuwe audioapparaten toegevoegd, wilt u ze gebruiken?</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>Ongeldig apparaat gekozen.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My Devices</source>
        <translation>Mijn apparaten</translation>
    </message>
    <message>
        <source>Device types</source>
        <translation>Apparaattypen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobiel</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Deskphone</source>
        <translation>Bureautoestel</translation>
    </message>
    <message>
        <source>Dect</source>
        <translation>DECT</translation>
    </message>
</context>
<context>
    <name>ui::FaxController</name>
    <message>
        <source>Sending fax failed (%1)</source>
        <translation>Verzenden van de fax mislukt (%1)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Bestand %1 kon niet worden geopend</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>Bestand te groot, maximaal 10 MB toegestaan</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>Verzenden van het faxbestand kon niet worden voorbereid. De server meldde de fout: %1</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>Bestand (%1) kon niet worden geopend, verzenden van de fax wordt geannuleerd</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>%1 uploaden: %2%</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Fax verzonden</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Er is iets misgegaan bij het verzenden van de fax</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Ondersteuning voor %1 wordt ingeschakeld, even geduld</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>Ondersteuning voor %1 ingeschakeld</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>Ondersteuning voor %1 uitgeschakeld</translation>
    </message>
    <message>
        <source>Headset attached: %1</source>
        <translation>Headset aangesloten: %1</translation>
    </message>
    <message>
        <source>Headset detached.</source>
        <translation>Headset losgekoppeld.</translation>
    </message>
    <message>
        <source>Headset detached: %1</source>
        <translation>Headset losgekoppeld: %1</translation>
    </message>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Nieuw Kuando Busylight gevonden</translation>
    </message>
</context>
<context>
    <name>ui::JournalController</name>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Afgehandeld</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>External message</source>
        <translation>Extern bericht</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Interne notitie</translation>
    </message>
    <message>
        <source>Journal entry not found, can not open journal details.</source>
        <translation>Logboekregel niet gevonden, details kunnen niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallNotification</name>
    <message>
        <source>Conference call</source>
        <translation>Conferentiegesprek</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Uitgaand gesprek</translation>
    </message>
    <message>
        <source>Waiting forwarded call</source>
        <translation>Wachtend doorgeschakeld gesprek</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Wachtend gesprek</translation>
    </message>
    <message>
        <source>Incoming forwarded team call</source>
        <translation>Inkomend doorgeschakeld teamgesprek</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Inkomend teamgesprek</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Inkomend doorgeschakeld gesprek</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkomend gesprek</translation>
    </message>
    <message>
        <source>Forwarded team call on hold</source>
        <translation>Doorgeschakeld teamgesprek in de wacht</translation>
    </message>
    <message>
        <source>Team call on hold</source>
        <translation>Teamgesprek in de wacht</translation>
    </message>
    <message>
        <source>Forwarded call on hold</source>
        <translation>Doorgeschakeld gesprek in de wacht</translation>
    </message>
    <message>
        <source>Call on hold</source>
        <translation>Gesprek in de wacht</translation>
    </message>
    <message>
        <source>Active forwarded team call</source>
        <translation>Actief doorgeschakeld teamgesprek</translation>
    </message>
    <message>
        <source>Active team call</source>
        <translation>Actief teamgesprek</translation>
    </message>
    <message>
        <source>Active forwarded call</source>
        <translation>Actief doorgeschakeld gesprek</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Actief gesprek</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>App openen</translation>
    </message>
    <message>
        <source>Hangup Conf</source>
        <translation>Conferentie ophangen</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video openen</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Hold &amp; Accept</source>
        <translation>Wacht &amp; aannemen</translation>
    </message>
    <message>
        <source>Hangup &amp; Accept</source>
        <translation>Ophangen &amp; aannemen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>In de wacht</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallbackNotification</name>
    <message>
        <source>is now available</source>
        <translation>is nu bereikbaar</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Chat openen</translation>
    </message>
    <message>
        <source>Call user</source>
        <translation>Gebruiker bellen</translation>
    </message>
</context>
<context>
    <name>ui::LinuxChatNotification</name>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 heeft een foto gestuurd</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 heeft een bestand gestuurd</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Chat openen</translation>
    </message>
</context>
<context>
    <name>ui::LinuxGroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Groepsgesprek</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>App openen</translation>
    </message>
    <message>
        <source>Join Conference</source>
        <translation>Deelnemen aan conferentie</translation>
    </message>
</context>
<context>
    <name>ui::LinuxNotificationController</name>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>U hebt %1 berichten in %2 verschillende chats</translation>
    </message>
    <message>
        <source>New chat messages</source>
        <translation>Nieuwe chatberichten</translation>
    </message>
    <message>
        <source>You have 1 missed call from %1 </source>
        <translation>U hebt 1 gemist gesprek van %1 </translation>
    </message>
    <message>
        <source>The caller left a new voicemail.</source>
        <translation>De beller heeft een nieuwe voicemail achtergelaten.</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Gemist gesprek</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Terugbelverzoek gepland</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Iemand</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPdfJobNotification</name>
    <message>
        <source>New PDF fax job.</source>
        <translation>Nieuwe pdf-faxopdracht.</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Chat openen</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>Formulier openen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPickupNotification</name>
    <message>
        <source>Pickup Call</source>
        <translation>Gesprek overnemen</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>App openen</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Gesprek overnemen</translation>
    </message>
</context>
<context>
    <name>ui::LinuxTextNotification</name>
    <message>
        <source>Open App</source>
        <translation>App openen</translation>
    </message>
</context>
<context>
    <name>ui::LinuxWhatsappNotification</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nieuw WhatsApp-bericht</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 heeft een WhatsApp-bericht gestuurd</translation>
    </message>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 heeft een foto gestuurd</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 heeft een bestand gestuurd</translation>
    </message>
    <message>
        <source>Open WhatsApp Chat</source>
        <translation>WhatsApp-chat openen</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No Location</source>
        <translation>Geen locatie</translation>
    </message>
    <message>
        <source>The new preferred device is: %1</source>
        <translation>Het nieuwe voorkeursapparaat is: %1</translation>
    </message>
</context>
<context>
    <name>ui::MainFormController</name>
    <message>
        <source>This client is currently running in RDP mode.</source>
        <translation>Deze client draait momenteel in RDP-modus.</translation>
    </message>
    <message>
        <source>Unable to open link: %1</source>
        <translation>Link kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Could not open phonebook entry. %1</source>
        <translation>Telefoonboekitem kon niet worden geopend. %1</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>New chat messages</source>
        <translation>Nieuwe chatberichten</translation>
    </message>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>U hebt %1 berichten in %2 verschillende chats</translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>%1 kon niet worden gebeld omdat alle apparaten van deze gebruiker zijn uitgeschakeld</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Terugbelverzoek gepland</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Iemand</translation>
    </message>
</context>
<context>
    <name>ui::OutboundRuleController</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Bellen mislukt, geen apparaat gekozen</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>De map voor het verzenden van pdf&apos;s is ongeldig. Kies een andere map.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>U hebt geen rechten om bestanden uit %1 te lezen</translation>
    </message>
    <message>
        <source>PDF-s from %1 are not sent as fax: other users can write to this directory. Please select a directory that only you can write to.</source>
        <translation>Pdf&apos;s uit %1 worden niet als fax verzonden: andere gebruikers kunnen in deze map schrijven. Kies een map waarin alleen u kunt schrijven.</translation>
    </message>
    <message>
        <source>%1 is not sent as fax: it belongs to another user.</source>
        <translation>%1 wordt niet als fax verzonden: het bestand is van een andere gebruiker.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>Er is iets misgegaan bij het testen van Ghostscript!</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>Ghostscript-test geslaagd!</translation>
    </message>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Fax &apos;%1&apos; naar &apos;%2&apos; verzenden</translation>
    </message>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>De map &apos;Send&apos; kan niet worden gemaakt. Controleer de rechten of kies een andere map</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to Send directory.r</source>
        <translation>Bestand %1 kan niet naar de map &apos;Send&apos; worden verplaatst.</translation>
    </message>
    <message>
        <source>The fax folder is your download folder: every downloaded PDF with a fax number would be faxed. Choose a folder of its own.</source>
        <translation>De faxmap is uw downloadmap: elke gedownloade pdf met een faxnummer zou worden gefaxt. Kies een aparte map.</translation>
    </message>
</context>
<context>
    <name>ui::ProfileController</name>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Homeoffice</source>
        <translation>Thuiswerken</translation>
    </message>
    <message>
        <source>Hard working</source>
        <translation>Druk bezig</translation>
    </message>
    <message>
        <source>Dnd</source>
        <translation>Niet storen</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Niet storen</translation>
    </message>
    <message>
        <source>Dnd alternative</source>
        <translation>Niet storen (alternatief)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Koffie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Thee</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Roken</translation>
    </message>
    <message>
        <source>Dining</source>
        <translation>Eten</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Afspraken</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Boodschappen</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Vacation / Non-Work</source>
        <translation>Vakantie / vrij</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natuur</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>Stroller</source>
        <translation>Kinderwagen</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Ziek</translation>
    </message>
    <message>
        <source>Commute</source>
        <translation>Woon-werkverkeer</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Lopen</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Trein</translation>
    </message>
    <message>
        <source>Motorbike</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Fiets</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Vliegtuig</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Vinkje</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kruis</translation>
    </message>
    <message>
        <source>Exclamationmark</source>
        <translation>Uitroepteken</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Punaise</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
</context>
<context>
    <name>ui::ProxyController</name>
    <message>
        <source>The proxy settings could not be saved.</source>
        <translation>De proxy-instellingen konden niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Start de client opnieuw om de weergavemodus te wijzigen</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Stil</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top Hit</source>
        <translation>Beste resultaat</translation>
    </message>
    <message>
        <source>Contacts (%1)</source>
        <translation>Contacten (%1)</translation>
    </message>
    <message>
        <source>Phonebook (%1)</source>
        <translation>Telefoonboek (%1)</translation>
    </message>
    <message>
        <source>Journal (%1)</source>
        <translation>Logboek (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Chatarchief (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Naar minimodus</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Naar normale modus</translation>
    </message>
    <message>
        <source>Switch to Expanded</source>
        <translation>Naar uitgebreide modus</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Huidig gesprek sluiten</translation>
    </message>
    <message>
        <source>Open Roster</source>
        <translation>Contactenlijst openen</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Logboek openen</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Telefoonboek openen</translation>
    </message>
    <message>
        <source>Open Start</source>
        <translation>Startpagina openen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>Sneltoets &apos;%1&apos; conflicteert met &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>De sneltoetsen zijn naar standaard hersteld</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Een andere client heeft de SIP-verbinding geregistreerd</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>De softphone heeft geen SIP-verbinding</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>Ondersteuningsinformatie kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Support Info saved in downloads folder.</source>
        <translation>Ondersteuningsinformatie opgeslagen in de downloadmap.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Status wijzigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Venster tonen</translation>
    </message>
</context>
<context>
    <name>ui::TeamController</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Gepauzeerd: %1</translation>
    </message>
</context>
<context>
    <name>ui::ToastController</name>
    <message>
        <source>Can not send %1</source>
        <translation>%1 kan niet worden verzonden</translation>
    </message>
</context>
<context>
    <name>ui::UILoader</name>
    <message>
        <source>A view could not be loaded: %1</source>
        <translation>Een weergave kon niet worden geladen: %1</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>You&apos;re on an unsupported linux distribution, automatic updates are disabled</source>
        <translation>U gebruikt een niet-ondersteunde Linux-distributie, automatische updates zijn uitgeschakeld</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Update ophalen: %1</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Uw client is up-to-date</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Er is een nieuwe versie beschikbaar, start opnieuw om te installeren.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Downloaden van de update mislukt. U kunt het nu opnieuw proberen of wachten op een automatische update.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Uw updatekanaal &apos;%1&apos; is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>De stabiele versie kon niet worden gedownload, probeer het later opnieuw</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Geen achtergrond</translation>
    </message>
    <message>
        <source>Only blur background</source>
        <translation>Alleen achtergrond vervagen</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Cafe</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Kleurverloop</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zonsondergang</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textuur</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Werkplek</translation>
    </message>
</context>
<context>
    <name>ui::VxAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>De opname kan niet worden afgespeeld omdat de URL van het bestand ontbreekt</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>Afspelen niet mogelijk omdat er geen luidspreker is ingesteld.</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>%1 kan niet worden verzonden</translation>
    </message>
</context>
<context>
    <name>ui::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>Headsetondersteuning voor %1 is uitgeschakeld en kan niet worden ingeschakeld</translation>
    </message>
</context>
<context>
    <name>ui::headset::JabraHeadset</name>
    <message>
        <source>To finish configuration, please restart the client.</source>
        <translation>Start de client opnieuw om de configuratie te voltooien.</translation>
    </message>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Inschakelen van de Jabra-headset mislukt.</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>Debugmodus is actief</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>Request timeout</source>
        <translation>Time-out van het verzoek</translation>
    </message>
    <message>
        <source>You&apos;re offline</source>
        <translation>U bent offline</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Niet-ondersteund adres</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>De host vereist verificatie</translation>
    </message>
    <message>
        <source>Image too large</source>
        <translation>Afbeelding te groot</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Geen antwoord</translation>
    </message>
</context>
<context>
    <name>vx::KxSoftphone</name>
    <message>
        <source>Call rejected</source>
        <translation>Gesprek geweigerd</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Bestemming niet gevonden</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>Tijdelijk niet bereikbaar</translation>
    </message>
    <message>
        <source>Line is busy</source>
        <translation>Lijn bezet</translation>
    </message>
</context>
<context>
    <name>vx::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Gesprekken aannemen is momenteel niet mogelijk</translation>
    </message>
</context>
<context>
    <name>vx::VXHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>Update naar %1 geblokkeerd omdat uw besturingssysteemversie %2 niet meer wordt ondersteund. Minimaal %3 is vereist.</translation>
    </message>
</context>
</TS>
