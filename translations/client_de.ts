<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About vesmor client</source>
        <translation>Über den vesmor Client</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Switch to beta</source>
        <translation>Zur Beta wechseln</translation>
    </message>
    <message>
        <source>Go back to stable</source>
        <translation>Zurück zur stabilen Version</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>License Terms</source>
        <translation>Lizenzbedingungen</translation>
    </message>
</context>
<context>
    <name>Action</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Mindestens eine Aktion muss Favorit sein</translation>
    </message>
    <message>
        <source>Start application</source>
        <translation>Anwendung starten</translation>
    </message>
    <message>
        <source>Open a url</source>
        <translation>URL öffnen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Favorit umschalten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>App path</source>
        <translation>Anwendungspfad</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Anwendungsparameter</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Diese URL ist ungültig</translation>
    </message>
    <message>
        <source>Action Icon</source>
        <translation>Aktionssymbol</translation>
    </message>
    <message>
        <source>Enable action automatic</source>
        <translation>Aktion automatisch ausführen</translation>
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
        <translation>Anrufrichtung</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>on ringing</source>
        <translation>beim Klingeln</translation>
    </message>
    <message>
        <source>on accepting</source>
        <translation>beim Annehmen</translation>
    </message>
    <message>
        <source>on hangup</source>
        <translation>beim Auflegen</translation>
    </message>
</context>
<context>
    <name>ActionCell</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Mindestens eine Aktion muss Favorit sein</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Manual action</source>
        <translation>Manuelle Aktion</translation>
    </message>
    <message>
        <source>Automatic action</source>
        <translation>Automatische Aktion</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Really delete action?</source>
        <translation>Aktion wirklich löschen?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Sie sind dabei, die Aktion &lt;b&gt;%1&lt;/b&gt; zu löschen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Favorit umschalten</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Bitte geben Sie der Aktion einen Namen mit mindestens 3 Zeichen</translation>
    </message>
    <message>
        <source>Edit application action</source>
        <translation>Anwendungsaktion bearbeiten</translation>
    </message>
    <message>
        <source>Edit url action</source>
        <translation>URL-Aktion bearbeiten</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Sie sind dabei, die Aktion &lt;b&gt;%1&lt;/b&gt; zu löschen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Import actions?</source>
        <translation>Aktionen importieren?</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Add app action</source>
        <translation>Anwendungsaktion hinzufügen</translation>
    </message>
    <message>
        <source>Add url action</source>
        <translation>URL-Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>Aktionen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>Sie sind dabei, alle Ihre Aktionen zu löschen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Configured Actions</source>
        <translation>Eingerichtete Aktionen</translation>
    </message>
    <message>
        <source>An action opens an external application or requests a web address with GET when certain events happen. Available placeholders:</source>
        <translation>Eine Aktion öffnet bei bestimmten Ereignissen eine externe Anwendung oder ruft eine Webadresse mit GET auf. Verfügbare Platzhalter:</translation>
    </message>
</context>
<context>
    <name>AddNewCall</name>
    <message>
        <source>Add new call</source>
        <translation>Neuen Anruf hinzufügen</translation>
    </message>
    <message>
        <source>Tip: you can also add a call by directly calling somebody via your contactlist, phonebook or journal.</source>
        <translation>Tipp: Sie können einen Anruf auch hinzufügen, indem Sie jemanden direkt aus der Kontaktliste, dem Telefonbuch oder dem Journal anrufen.</translation>
    </message>
    <message>
        <source>Start new call</source>
        <translation>Neuen Anruf starten</translation>
    </message>
</context>
<context>
    <name>AddToGroup</name>
    <message>
        <source>Add users to group</source>
        <translation>Benutzer zur Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtern …</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>No users available</source>
        <translation>Keine Benutzer verfügbar</translation>
    </message>
</context>
<context>
    <name>AdditionalCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Übergeben</translation>
    </message>
    <message>
        <source>Transfer call</source>
        <translation>Anruf weiterverbinden</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Makeln</translation>
    </message>
    <message>
        <source>Unhold</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Unhold the call</source>
        <translation>Gehaltenen Anruf zurückholen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Chat beginnen mit</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Hang up the call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Call details</source>
        <translation>Anrufdetails</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Mit %1 verbinden</translation>
    </message>
</context>
<context>
    <name>AdditionalIncomingCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Weiterverbinden</translation>
    </message>
    <message>
        <source>Do a blind transfer</source>
        <translation>Blind weiterverbinden</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Chat öffnen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Open call details</source>
        <translation>Anrufdetails öffnen</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Klingelton stumm</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Eingehenden Anruf stummschalten</translation>
    </message>
    <message>
        <source>Hangup and Accept</source>
        <translation>Auflegen und annehmen</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Auflegen und annehmen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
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
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Erweiterte Audioeinstellungen</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Klingeltöne</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Freisprechen</translation>
    </message>
    <message>
        <source>Headset Integration</source>
        <translation>Headset-Integration</translation>
    </message>
    <message>
        <source>Kuando Busylight</source>
        <translation>Kuando Busylight</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Different Ringtones</source>
        <translation>Unterschiedliche Klingeltöne</translation>
    </message>
    <message>
        <source>Use different Ringtones</source>
        <translation>Unterschiedliche Klingeltöne verwenden</translation>
    </message>
    <message>
        <source>Internal ringtone</source>
        <translation>Klingelton intern</translation>
    </message>
    <message>
        <source>External ringtone</source>
        <translation>Klingelton extern</translation>
    </message>
    <message>
        <source>Team ringtone</source>
        <translation>Klingelton Team</translation>
    </message>
    <message>
        <source>Doorbell ringtone</source>
        <translation>Klingelton Türsprechanlage</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (aktiv)</translation>
    </message>
    <message>
        <source>Kuando Ringtone</source>
        <translation>Kuando-Klingelton</translation>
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
        <translation>Lautstärke des Kuando-Klingeltons</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Laut</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Enable automatic updates</source>
        <translation>Automatische Updates aktivieren</translation>
    </message>
    <message>
        <source>Debug Mode</source>
        <translation>Debug-Modus</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Debug-Modus aktivieren</translation>
    </message>
    <message>
        <source>Create Supportinformation</source>
        <translation>Support-Informationen erstellen</translation>
    </message>
    <message>
        <source>RDP Mode</source>
        <translation>RDP-Modus</translation>
    </message>
    <message>
        <source>Enable RDP Mode</source>
        <translation>RDP-Modus aktivieren</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>HD Audio</source>
        <translation>HD-Audio</translation>
    </message>
    <message>
        <source>Reset audio devices</source>
        <translation>Audiogeräte zurücksetzen</translation>
    </message>
    <message>
        <source>Headsets and Busylights</source>
        <translation>Headsets und Busylights</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Was ist neu?</translation>
    </message>
    <message>
        <source>New feature available...</source>
        <translation>Neue Funktion verfügbar …</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Mehr erfahren …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>AudioDeviceComboBox</name>
    <message>
        <source>Not set yet</source>
        <translation>Noch nicht festgelegt</translation>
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
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>AudioFileRow</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Open in default Player</source>
        <translation>Im Standard-Player öffnen</translation>
    </message>
</context>
<context>
    <name>AudioSettings</name>
    <message>
        <source>Headset &amp; Audio</source>
        <translation>Headset &amp; Audio</translation>
    </message>
    <message>
        <source>Audio settings are only editable when using a softphone as preferred device.</source>
        <translation>Die Audioeinstellungen sind nur bearbeitbar, wenn ein Softphone als bevorzugtes Gerät verwendet wird.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Ringtone Speaker</source>
        <translation>Lautsprecher für Klingelton</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Erweiterte Audioeinstellungen</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue in your web browser</source>
        <translation>Im Webbrowser fortfahren</translation>
    </message>
    <message>
        <source>Sign in on the page that opened in your web browser, then return here.</source>
        <translation>Melden Sie sich auf der Seite an, die sich in Ihrem Webbrowser geöffnet hat, und kehren Sie dann hierher zurück.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Choose your telephone system</source>
        <translation>Telefonanlage auswählen</translation>
    </message>
    <message>
        <source>Your account may use several telephone systems.</source>
        <translation>Ihr Konto kann mehrere Telefonanlagen verwenden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AuthFailure</name>
    <message>
        <source>Sign-in did not complete</source>
        <translation>Anmeldung nicht abgeschlossen</translation>
    </message>
    <message>
        <source>The sign-in ended without a result. Check your connection and try again.</source>
        <translation>Die Anmeldung endete ohne Ergebnis. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
</context>
<context>
    <name>AuthInstanceNotMatching</name>
    <message>
        <source>Another telephone system</source>
        <translation>Andere Telefonanlage</translation>
    </message>
    <message>
        <source>This account no longer belongs to the telephone system this client was set up for. The local data will be removed and you can sign in anew.</source>
        <translation>Dieses Konto gehört nicht mehr zu der Telefonanlage, für die dieser Client eingerichtet wurde. Die lokalen Daten werden entfernt und Sie können sich neu anmelden.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu beginnen</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Please sign in again</source>
        <translation>Bitte melden Sie sich erneut an</translation>
    </message>
    <message>
        <source>Your sign-in is no longer valid.</source>
        <translation>Ihre Anmeldung ist nicht mehr gültig.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>No telephone system</source>
        <translation>Keine Telefonanlage</translation>
    </message>
    <message>
        <source>Your account is not assigned to a telephone system. Sign in with another account or ask your administrator.</source>
        <translation>Ihr Konto ist keiner Telefonanlage zugeordnet. Melden Sie sich mit einem anderen Konto an oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Leave the server empty to connect without a proxy.</source>
        <translation>Lassen Sie den Server leer, um ohne Proxy zu verbinden.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>AvatarFileDialogs</name>
    <message>
        <source>Image files (*.jpg *.png *.jpeg *.gif)</source>
        <translation>Bilddateien (*.jpg *.png *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>CallActive</name>
    <message>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>You are monitored</source>
        <translation>Sie werden mitgehört</translation>
    </message>
</context>
<context>
    <name>CallButton</name>
    <message>
        <source>Phone (%1)</source>
        <translation>Telefon (%1)</translation>
    </message>
</context>
<context>
    <name>CallButtons</name>
    <message>
        <source>Add call</source>
        <translation>Neuer Anruf</translation>
    </message>
    <message>
        <source>Add new call</source>
        <translation>Neuen Anruf hinzufügen</translation>
    </message>
    <message>
        <source>Dtmf pad</source>
        <translation>DTMF-Tastatur</translation>
    </message>
    <message>
        <source>Open dtmf pad</source>
        <translation>DTMF-Tastatur öffnen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Mikrofon ein</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mikrofon aus</translation>
    </message>
    <message>
        <source>Unmute me</source>
        <translation>Mikrofon einschalten</translation>
    </message>
    <message>
        <source>Mute me</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Freisprechen</translation>
    </message>
    <message>
        <source>Switch handsfree</source>
        <translation>Freisprechen umschalten</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Tür öffnen</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Video/Screen</source>
        <translation>Video/Bildschirm</translation>
    </message>
    <message>
        <source>share your Camera or Screen</source>
        <translation>Kamera oder Bildschirm teilen</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Creates a conference</source>
        <translation>Erstellt eine Konferenz</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Gerät wechseln</translation>
    </message>
    <message>
        <source>Hangup conference</source>
        <translation>Konferenz beenden</translation>
    </message>
    <message>
        <source>Hang up &apos;%1&apos;</source>
        <translation>„%1“ auflegen</translation>
    </message>
</context>
<context>
    <name>CallDetailsView</name>
    <message>
        <source>Call details</source>
        <translation>Anrufdetails</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Bisherige Stationen</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Letzte 3 Anrufe</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
</context>
<context>
    <name>CallNotification</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Auflegen</translation>
    </message>
</context>
<context>
    <name>CallParticipant</name>
    <message>
        <source>Calling as</source>
        <translation>Anrufen als</translation>
    </message>
    <message>
        <source>Unhold call</source>
        <translation>Anruf zurückholen</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Chat beginnen mit</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Add note to call</source>
        <translation>Notiz zum Anruf hinzufügen</translation>
    </message>
</context>
<context>
    <name>CallRedirectionInfo</name>
    <message>
        <source>Active call forwarding: </source>
        <translation>Aktive Rufumleitung: </translation>
    </message>
</context>
<context>
    <name>CallWaitingView</name>
    <message>
        <source>Call waiting</source>
        <translation>Anklopfen</translation>
    </message>
    <message>
        <source>Hold and Accept</source>
        <translation>Halten und annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>is available now</source>
        <translation>ist jetzt erreichbar</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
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
        <translation>Gerät(e)</translation>
    </message>
    <message>
        <source>The current selected device is not configurable, please choose another one to be able to save the current configuration or cancel.</source>
        <translation>Das aktuell ausgewählte Gerät ist nicht konfigurierbar. Bitte wählen Sie ein anderes, um die aktuelle Konfiguration zu speichern, oder brechen Sie ab.</translation>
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
        <translation>Verzögerung (s)</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPopup</name>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>The password needs to have minimum 8 characters, including at least one lowercase, one uppercase character and one digit.</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein und mindestens einen Klein- und einen Großbuchstaben sowie eine Ziffer enthalten.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
</context>
<context>
    <name>ChatAssetMenu</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Datei herunterladen und öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Show in chat</source>
        <translation>Im Chat anzeigen</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
</context>
<context>
    <name>ChatFileCell</name>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>ChatFileList</name>
    <message>
        <source>There are no entries in files list</source>
        <translation>Die Dateiliste enthält keine Einträge</translation>
    </message>
</context>
<context>
    <name>ChatList</name>
    <message>
        <source>No messages have been exchanged yet</source>
        <translation>Es wurden noch keine Nachrichten ausgetauscht</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Nach unten scrollen</translation>
    </message>
</context>
<context>
    <name>ChatMediaCell</name>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>ChatMediaFilterBox</name>
    <message>
        <source>Filter...</source>
        <translation>Filtern …</translation>
    </message>
</context>
<context>
    <name>ChatMediaList</name>
    <message>
        <source>There are no entries in media list</source>
        <translation>Die Medienliste enthält keine Einträge</translation>
    </message>
</context>
<context>
    <name>ChatMediaPopup</name>
    <message>
        <source>Media preview</source>
        <translation>Medienvorschau</translation>
    </message>
    <message>
        <source>File preview</source>
        <translation>Dateivorschau</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <source>You are about to delete media &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Sie sind dabei, das Medium &lt;b&gt;%1&lt;/b&gt; zu löschen</translation>
    </message>
    <message>
        <source>You are about to delete file &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Sie sind dabei, die Datei &lt;b&gt;%1&lt;/b&gt; zu löschen</translation>
    </message>
</context>
<context>
    <name>ChatMediaPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Klicken, um die Datei zu öffnen</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Klicken, um die Datei herunterzuladen und zu öffnen</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>%1 is typing</source>
        <translation>%1 schreibt</translation>
    </message>
    <message>
        <source>%1 are typing</source>
        <translation>%1 schreiben</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Der Nachrichtentext ist zu lang, höchstens %1 Zeichen!</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Datei hier ablegen, um sie an %1 zu senden</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Close emoji pane</source>
        <translation>Emoji-Auswahl schließen</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Emoji einfügen</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Nachricht eingeben</translation>
    </message>
    <message>
        <source>Cancel image transfer</source>
        <translation>Bildübertragung abbrechen</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Datei senden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Wählen fehlgeschlagen, kein Gerät ausgewählt</translation>
    </message>
</context>
<context>
    <name>ClientSettings</name>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Use the theme of the system</source>
        <translation>Design des Systems verwenden</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Scroll-Trägheit verringern</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>Nicht festgelegt!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Setting everything up ...</source>
        <translation>Alles wird eingerichtet …</translation>
    </message>
    <message>
        <source>There might be something wrong</source>
        <translation>Möglicherweise stimmt etwas nicht</translation>
    </message>
    <message>
        <source>You can wait a little longer or reset the application</source>
        <translation>Sie können noch etwas warten oder die Anwendung zurücksetzen</translation>
    </message>
    <message>
        <source>Please wait a moment ...</source>
        <translation>Bitte einen Moment warten …</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CloseToastButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Your calls were joined into a conference.</source>
        <translation>Ihre Anrufe wurden zu einer Konferenz zusammengeführt.</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Alle auflegen</translation>
    </message>
</context>
<context>
    <name>ConfigureBlf</name>
    <message>
        <source>Configure BLF</source>
        <translation>BLF konfigurieren</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Speichern und anwenden</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Geräteeinstellungen sind während eines Gesprächs gesperrt</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>BLF des Telefons wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>You are about to reset your phone&apos;s BLF key configuration to the default configuration given by your administrator. Do you really want to continue?</source>
        <translation>Sie sind dabei, die BLF-Tastenbelegung Ihres Telefons auf die Standardkonfiguration Ihres Administrators zurückzusetzen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Daten geändert, bitte speichern!</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Here you can configure the line keys of your hardware phone. If you save and apply your configuration, your hardware phone will be automatically provisioined. After the auto restart you can use these keys on your phone.</source>
        <translation>Hier können Sie die Leitungstasten Ihres Tischtelefons konfigurieren. Wenn Sie Ihre Konfiguration speichern und anwenden, wird Ihr Telefon automatisch provisioniert. Nach dem automatischen Neustart können Sie diese Tasten an Ihrem Telefon verwenden.</translation>
    </message>
    <message>
        <source>Editing blocked by the admin</source>
        <translation>Bearbeitung vom Administrator gesperrt</translation>
    </message>
    <message>
        <source>System key, can not be deleted</source>
        <translation>Systemtaste, kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Please fill out the form</source>
        <translation>Bitte füllen Sie das Formular aus</translation>
    </message>
    <message>
        <source>Move key up</source>
        <translation>Taste nach oben</translation>
    </message>
    <message>
        <source>Move key down</source>
        <translation>Taste nach unten</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Taste löschen</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Menü öffnen</translation>
    </message>
    <message>
        <source>Add above</source>
        <translation>Oberhalb hinzufügen</translation>
    </message>
    <message>
        <source>Add below</source>
        <translation>Unterhalb hinzufügen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Unset</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>BLF-Taste</translation>
    </message>
    <message>
        <source>Vesmor menu key</source>
        <translation>Vesmor-Menütaste</translation>
    </message>
    <message>
        <source>Url key</source>
        <translation>URL-Taste</translation>
    </message>
    <message>
        <source>Contact key</source>
        <translation>Kontakttaste</translation>
    </message>
    <message>
        <source>Team key</source>
        <translation>Team-Taste</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Please enter a label</source>
        <translation>Bitte geben Sie eine Beschriftung ein</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle Teams</translation>
    </message>
    <message>
        <source>Please choose a roster item</source>
        <translation>Bitte wählen Sie einen Kontakt aus</translation>
    </message>
    <message>
        <source>Unknown contact</source>
        <translation>Unbekannter Kontakt</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Taste hinzufügen</translation>
    </message>
</context>
<context>
    <name>ConfigureHandsfreePopup</name>
    <message>
        <source>Configure handsfree audio devices</source>
        <translation>Audiogeräte zum Freisprechen konfigurieren</translation>
    </message>
    <message>
        <source>You clicked handsfree the first time, please configure your audio devices. Set handsfree devices for microphone and speaker. When clicking ok, current audio is routed to the new selected devices.</source>
        <translation>Sie haben zum ersten Mal auf Freisprechen geklickt. Bitte konfigurieren Sie Ihre Audiogeräte: Legen Sie die Freisprechgeräte für Mikrofon und Lautsprecher fest. Mit OK wird das aktuelle Audio auf die neu ausgewählten Geräte geleitet.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Profil konfigurieren</translation>
    </message>
    <message>
        <source>This is a system profile, therefore it can not be edited</source>
        <translation>Dies ist ein Systemprofil und kann daher nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Missing name</source>
        <translation>Name fehlt</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Auslöser ignorieren</translation>
    </message>
    <message>
        <source>Actions when the profile is entered</source>
        <translation>Aktionen beim Aktivieren des Profils</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Actions when the profile is left</source>
        <translation>Aktionen beim Verlassen des Profils</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Auslöser hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Wirklich abbrechen?</translation>
    </message>
    <message>
        <source>All changes on this profile will get lost</source>
        <translation>Alle Änderungen an diesem Profil gehen verloren</translation>
    </message>
    <message>
        <source>You are about to delete profile action &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Sie sind dabei, die Profilaktion &lt;b&gt;%1&lt;/b&gt; zu löschen</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <source>You are about to delete profile trigger &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Sie sind dabei, den Profilauslöser &lt;b&gt;%1&lt;/b&gt; zu löschen</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Configure profile action</source>
        <translation>Profilaktion konfigurieren</translation>
    </message>
    <message>
        <source>Action description</source>
        <translation>Beschreibung der Aktion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Wirklich abbrechen?</translation>
    </message>
    <message>
        <source>All changes on this profile action will get lost</source>
        <translation>Alle Änderungen an dieser Profilaktion gehen verloren</translation>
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
        <translation>Zeitauslöser des Profils konfigurieren</translation>
    </message>
    <message>
        <source>This is a system profile, therefore the time trigger can not be edited</source>
        <translation>Dies ist ein Systemprofil, daher kann der Zeitauslöser nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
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
        <translation>Stunde erhöhen</translation>
    </message>
    <message>
        <source>Decrease hour</source>
        <translation>Stunde verringern</translation>
    </message>
    <message>
        <source>Increase minute</source>
        <translation>Minute erhöhen</translation>
    </message>
    <message>
        <source>Decrease minute</source>
        <translation>Minute verringern</translation>
    </message>
    <message>
        <source>Toggle am/pm</source>
        <translation>AM/PM umschalten</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 Ortszeit)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Wirklich abbrechen?</translation>
    </message>
    <message>
        <source>All changes on this profile time trigger will get lost</source>
        <translation>Alle Änderungen an diesem Zeitauslöser gehen verloren</translation>
    </message>
</context>
<context>
    <name>ContactsButton</name>
    <message>
        <source>Contacts (%1)</source>
        <translation>Kontakte (%1)</translation>
    </message>
</context>
<context>
    <name>CreateGroup</name>
    <message>
        <source>Please specify a groupname</source>
        <translation>Bitte geben Sie einen Gruppennamen an</translation>
    </message>
    <message>
        <source>Group has been created</source>
        <translation>Die Gruppe wurde erstellt</translation>
    </message>
    <message>
        <source>Failed to create group: %1</source>
        <translation>Gruppe konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>No users in roster</source>
        <translation>Keine Benutzer in der Kontaktliste</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Gäste zulassen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CropAvatarImagePopup</name>
    <message>
        <source>The file you selected can not be used as avatar, please select another one.</source>
        <translation>Die ausgewählte Datei kann nicht als Profilbild verwendet werden. Bitte wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Support-Informationen erstellen</translation>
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
        <translation>Das Sammeln von Debug-Protokollen beeinträchtigt die Leistung von Anwendung und System. Es sollte ausgeschaltet werden, sobald es nicht mehr nötig ist. Beachten Sie, dass dabei auch persönliche Daten (z. B. Inhalte von Chatnachrichten, Journaleinträge) erfasst werden.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Simulate Connection Failure</source>
        <translation>Verbindungsfehler simulieren</translation>
    </message>
</context>
<context>
    <name>DeletedMessageChatCell</name>
    <message>
        <source>This message was deleted.</source>
        <translation>Diese Nachricht wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>DialTextField</name>
    <message>
        <source>Type number or search ...</source>
        <translation>Nummer eingeben oder suchen …</translation>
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
        <translation>Türsprechanlage</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Favorit kann nicht gesetzt werden. Sie sind offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Profilbild erzeugen</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Nebenstelle</translation>
    </message>
    <message>
        <source>Can open</source>
        <translation>Kann öffnen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Doorbell video</source>
        <translation>Video der Türsprechanlage</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>This video stream is not supported. Please use a web address (http or https) or a streaming address (rtsp or rtsps).</source>
        <translation>Dieser Videostream wird nicht unterstützt. Bitte verwenden Sie eine Webadresse (http oder https) oder eine Streaming-Adresse (rtsp oder rtsps).</translation>
    </message>
</context>
<context>
    <name>DoorbellStillImage</name>
    <message>
        <source>could not load Image</source>
        <translation>Bild konnte nicht geladen werden</translation>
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
        <translation>DTMF eingeben …</translation>
    </message>
</context>
<context>
    <name>EditNotePopup</name>
    <message>
        <source>Add notes</source>
        <translation>Notizen hinzufügen</translation>
    </message>
    <message>
        <source>Add a note to a call with %1</source>
        <translation>Notiz zu einem Anruf mit %1 hinzufügen</translation>
    </message>
    <message>
        <source>Write notes ...</source>
        <translation>Notizen schreiben …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>EmojiPane</name>
    <message>
        <source>React to: %1 %2</source>
        <translation>Reagieren auf: %1 %2</translation>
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
        <translation>Reaktion entfernen</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>Recent Activity</source>
        <translation>Letzte Aktivitäten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Switched on</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>There are no entries in the list</source>
        <translation>Die Liste enthält keine Einträge</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Extension switch</source>
        <translation>Nebenstellenschalter</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Favorit kann nicht gesetzt werden. Sie sind offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Profilbild erzeugen</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Nebenstelle</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchLogList</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>eingeschaltet</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>FavoriteEntryButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Cannot set to favorite. You&apos;re offline</source>
        <translation>Favorit kann nicht gesetzt werden. Sie sind offline</translation>
    </message>
</context>
<context>
    <name>FileAssetChatCell</name>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Datei herunterladen und öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Reaktion hinzufügen</translation>
    </message>
</context>
<context>
    <name>FileAssetPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Klicken, um die Datei zu öffnen</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Klicken, um die Datei herunterzuladen und zu öffnen</translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Filename: %1</source>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <source>Filesize: %1</source>
        <translation>Dateigröße: %1</translation>
    </message>
    <message>
        <source>Show file info</source>
        <translation>Dateiinfo anzeigen</translation>
    </message>
    <message>
        <source>Remove the file</source>
        <translation>Datei entfernen</translation>
    </message>
</context>
<context>
    <name>FileToastButtons</name>
    <message>
        <source>Open file directly</source>
        <translation>Datei direkt öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Close notification</source>
        <translation>Benachrichtigung schließen</translation>
    </message>
</context>
<context>
    <name>FileToastPopup</name>
    <message>
        <source>Open file directly</source>
        <translation>Datei direkt öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>FileTransferToastButtons</name>
    <message>
        <source>Waiting For Acceptance from %1</source>
        <translation>Warten auf Annahme durch %1</translation>
    </message>
    <message>
        <source>New file Transfer from %1</source>
        <translation>Neue Dateiübertragung von %1</translation>
    </message>
    <message>
        <source>Sending file to %1</source>
        <translation>Datei wird an %1 gesendet</translation>
    </message>
    <message>
        <source>File Transfer in progress (%1)</source>
        <translation>Dateiübertragung läuft (%1)</translation>
    </message>
    <message>
        <source>File transfer (%2) to %1 successfully finished</source>
        <translation>Dateiübertragung (%2) an %1 erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>File transfer from %1 successfully finished</source>
        <translation>Dateiübertragung von %1 erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>File transfer (%1) %2 %3 canceled</source>
        <translation>Dateiübertragung (%1) %2 %3 abgebrochen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>an</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Error on file transfer</source>
        <translation>Fehler bei der Dateiübertragung</translation>
    </message>
    <message>
        <source>Accept file transfer</source>
        <translation>Dateiübertragung annehmen</translation>
    </message>
    <message>
        <source>Abort file transfer</source>
        <translation>Dateiübertragung abbrechen</translation>
    </message>
    <message>
        <source>Open file directly</source>
        <translation>Datei direkt öffnen</translation>
    </message>
</context>
<context>
    <name>FollowMeInfo</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>partly off</source>
        <translation>teilweise aus</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>Incoming calls: </source>
        <translation>Eingehende Anrufe: </translation>
    </message>
</context>
<context>
    <name>FollowMeInfoPopup</name>
    <message>
        <source>You can not be called.</source>
        <translation>Sie sind nicht erreichbar.</translation>
    </message>
    <message>
        <source>You can not receive: %1 %2 %3</source>
        <translation>Sie können nicht empfangen: %1 %2 %3</translation>
    </message>
    <message>
        <source>&lt;br&gt;- internal calls</source>
        <translation>&lt;br&gt;- interne Anrufe</translation>
    </message>
    <message>
        <source>&lt;br&gt;- external calls</source>
        <translation>&lt;br&gt;- externe Anrufe</translation>
    </message>
    <message>
        <source>&lt;br&gt;- queue calls</source>
        <translation>&lt;br&gt;- Warteschlangenanrufe</translation>
    </message>
    <message>
        <source>Either go to </source>
        <translation>Gehen Sie entweder zu den </translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source> and enable your phones or switch to another profile which changes your device settings.</source>
        <translation> und aktivieren Sie Ihre Telefone, oder wechseln Sie zu einem anderen Profil, das Ihre Geräteeinstellungen ändert.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsDevice</name>
    <message>
        <source>Paired</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Nicht gekoppelt</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Entkoppeln</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>BLF</translation>
    </message>
    <message>
        <source>Configuration denied by admin!</source>
        <translation>Konfiguration vom Administrator untersagt!</translation>
    </message>
    <message>
        <source>The softphone is disabled</source>
        <translation>Das Softphone ist deaktiviert</translation>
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
        <translation>Verzögerung (s)</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsPopup</name>
    <message>
        <source>Follow Me Settings</source>
        <translation>Follow-me-Einstellungen</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>%1 started a group call</source>
        <translation>%1 hat einen Gruppenanruf gestartet</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Teilnehmen</translation>
    </message>
</context>
<context>
    <name>GroupCallParticipantCell</name>
    <message>
        <source>Guest in the web browser</source>
        <translation>Gast im Webbrowser</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Chat beginnen mit</translation>
    </message>
</context>
<context>
    <name>GroupDetailsView</name>
    <message>
        <source>Invitation to Group &quot;%1&quot;
URL: %2
Dial-in Number: %3
PIN: %4</source>
        <translation>Einladung zur Gruppe „%1“
URL: %2
Einwahlnummer: %3
PIN: %4</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Favorit kann nicht gesetzt werden. Sie sind offline</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Gäste zulassen</translation>
    </message>
    <message>
        <source>You are about to change the group type to invited again. Guests will no longer be able to join this group. Do you really want to continue?</source>
        <translation>Sie sind dabei, den Gruppentyp wieder auf „Eingeladen“ zu ändern. Gäste können dieser Gruppe dann nicht mehr beitreten. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Leave Group</source>
        <translation>Gruppe verlassen</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>Sie sind dabei, diese Gruppe zu verlassen. Danach muss Sie jemand anderes erneut einladen. Wenn Sie die letzte Person sind, wird die Gruppe geschlossen und archiviert.</translation>
    </message>
    <message>
        <source>Group name has been changed</source>
        <translation>Der Gruppenname wurde geändert</translation>
    </message>
    <message>
        <source>Failed to change group name: %1</source>
        <translation>Gruppenname konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation>Teilnehmer (%1)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Group details can not be changed. You&apos;re offline</source>
        <translation>Gruppendetails können nicht geändert werden. Sie sind offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Profilbild erzeugen</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Save group name</source>
        <translation>Gruppennamen speichern</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Benachrichtigungen stummschalten</translation>
    </message>
    <message>
        <source>Notifications muted</source>
        <translation>Benachrichtigungen stummgeschaltet</translation>
    </message>
    <message>
        <source>Muted forever</source>
        <translation>Dauerhaft stummgeschaltet</translation>
    </message>
    <message>
        <source>Until: %1</source>
        <translation>Bis: %1</translation>
    </message>
    <message>
        <source>Dial in number</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <source>Dial in Number is not configured. Guests will only be able to join via Web-Browser, not via PSTN Phone</source>
        <translation>Keine Einwahlnummer eingerichtet. Gäste können nur über den Webbrowser teilnehmen, nicht per Telefon über das Festnetz</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Meeting URL</source>
        <translation>Meeting-URL</translation>
    </message>
    <message>
        <source>Copy URL to clipboard</source>
        <translation>URL in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Invitation to Clipboard</source>
        <translation>Einladung in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Gruppe verlassen</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Leave Group</source>
        <translation>Gruppe verlassen</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>Sie sind dabei, diese Gruppe zu verlassen. Danach muss Sie jemand anderes erneut einladen. Wenn Sie die letzte Person sind, wird die Gruppe geschlossen und archiviert.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message numerus="yes">
        <source>%n participant(s)</source>
        <translation>
            <numerusform>%n Teilnehmer</numerusform>
            <numerusform>%n Teilnehmer</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Group info</source>
        <translation>Gruppeninfo</translation>
    </message>
    <message>
        <source>Group images</source>
        <translation>Gruppenbilder</translation>
    </message>
    <message>
        <source>Group files</source>
        <translation>Gruppendateien</translation>
    </message>
    <message>
        <source>Mute group</source>
        <translation>Gruppe stummschalten</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Exit group</source>
        <translation>Gruppe verlassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GroupParticipantCell</name>
    <message>
        <source>Start chat with</source>
        <translation>Chat beginnen mit</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Aus Gruppe entfernen</translation>
    </message>
</context>
<context>
    <name>GroupParticipants</name>
    <message>
        <source>Add participant</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
</context>
<context>
    <name>GroupSelector</name>
    <message>
        <source>All groups</source>
        <translation>Alle Gruppen</translation>
    </message>
    <message>
        <source>No groups available</source>
        <translation>Keine Gruppen verfügbar</translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Enabling Support</source>
        <translation>Unterstützung wird aktiviert</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Bitte warten Sie, während die nötigen Dienste aktiviert werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Beenden und %1 künftig ignorieren</translation>
    </message>
</context>
<context>
    <name>HeadsetToastButtons</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Ignore %1</source>
        <translation>%1 ignorieren</translation>
    </message>
</context>
<context>
    <name>IncomingCall</name>
    <message>
        <source>Incoming Call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Accept incoming call</source>
        <translation>Eingehenden Anruf annehmen</translation>
    </message>
    <message>
        <source>Decline incoming call</source>
        <translation>Eingehenden Anruf ablehnen</translation>
    </message>
</context>
<context>
    <name>IncomingDoorbellCallView</name>
    <message>
        <source>Incoming doorbell call</source>
        <translation>Anruf der Türsprechanlage</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Klingelton stumm</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Eingehenden Anruf stummschalten</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Open Open Doorbell video stream in a separate window</source>
        <translation>Video der Türsprechanlage in einem eigenen Fenster öffnen</translation>
    </message>
    <message>
        <source>Accept doorbell call</source>
        <translation>Anruf der Türsprechanlage annehmen</translation>
    </message>
    <message>
        <source>Decline doorbell call</source>
        <translation>Anruf der Türsprechanlage ablehnen</translation>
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
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToast</name>
    <message>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToastPopup</name>
    <message>
        <source>Your current configuration is not supported, a mobile phone in GSM only mode can&apos;t be remote controlled. Please select another preferred device or turn of GSM mode for the current preferred device.</source>
        <translation>Ihre aktuelle Konfiguration wird nicht unterstützt: Ein Mobiltelefon im reinen GSM-Modus kann nicht ferngesteuert werden. Bitte wählen Sie ein anderes bevorzugtes Gerät oder schalten Sie den GSM-Modus für das aktuelle bevorzugte Gerät aus.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Disable GSM only for mobile</source>
        <translation>Nur-GSM für Mobiltelefon ausschalten</translation>
    </message>
</context>
<context>
    <name>JournalAddLabelPopup</name>
    <message>
        <source>You need to select a label and set a value</source>
        <translation>Sie müssen ein Label auswählen und einen Wert angeben</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label hinzufügen</translation>
    </message>
    <message>
        <source>Select one of the available labels to add them.</source>
        <translation>Wählen Sie eines der verfügbaren Labels aus, um es hinzuzufügen.</translation>
    </message>
    <message>
        <source>Filter ...</source>
        <translation>Filtern …</translation>
    </message>
    <message>
        <source>No labels available</source>
        <translation>Keine Labels verfügbar</translation>
    </message>
    <message>
        <source>Enter a value ...</source>
        <translation>Wert eingeben …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>JournalButton</name>
    <message>
        <source>Call History (%1)</source>
        <translation>Anrufliste (%1)</translation>
    </message>
</context>
<context>
    <name>JournalCell</name>
    <message>
        <source>%1 (%2) Date: %3 Duration: %4 Direction: %5</source>
        <translation>%1 (%2) Datum: %3 Dauer: %4 Richtung: %5</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Unbearbeiteter Journaleintrag</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Fax senden</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Anruf starten</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Nummer kopieren</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Nummer ins Wählfeld übernehmen</translation>
    </message>
    <message>
        <source>Forward details via Chat</source>
        <translation>Details per Chat weiterleiten</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Als ungelesen markieren</translation>
    </message>
    <message>
        <source>Forward details via E-Mail</source>
        <translation>Details per E-Mail weiterleiten</translation>
    </message>
</context>
<context>
    <name>JournalDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Notiz kann nicht gesendet werden, solange der Client offline ist</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Der Notiztext ist zu lang, höchstens %1 Zeichen!</translation>
    </message>
    <message>
        <source>You&apos;re currently offline, can&apos;t display all details.</source>
        <translation>Sie sind gerade offline, es können nicht alle Details angezeigt werden.</translation>
    </message>
    <message>
        <source>Download fax file</source>
        <translation>Faxdatei herunterladen</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Anruf starten</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Participant&apos;s name</source>
        <translation>Name des Teilnehmers</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Bearbeitet von</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Labels hinzufügen</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bearbeiten</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Noch keine Labels vorhanden</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Neuen Kommentar verfassen …</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>AI Transcription</source>
        <translation>KI-Transkription</translation>
    </message>
    <message>
        <source>Copy transcription</source>
        <translation>Transkription kopieren</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Bitten Sie Ihren Administrator, die KI-Transkription zu aktivieren, um automatische Texttranskriptionen zu erhalten</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Erstellen der Transkription fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please give us a moment. Transcription in progress...</source>
        <translation>Einen Moment bitte, die Transkription läuft …</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Aufnahmedatei</translation>
    </message>
    <message>
        <source>Audiofile not available</source>
        <translation>Audiodatei nicht verfügbar</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Vorwahl</translation>
    </message>
    <message>
        <source>Hold/Connected/Ringing Time</source>
        <translation>Halte-/Gesprächs-/Klingelzeit</translation>
    </message>
    <message>
        <source>%1 / %2 / %3</source>
        <translation>%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Bisherige Stationen</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Letzte 3 Anrufe</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>nicht angenommen</translation>
    </message>
    <message>
        <source>transfered</source>
        <translation>weiterverbunden</translation>
    </message>
    <message>
        <source>The note was not saved.</source>
        <translation>Die Notiz wurde nicht gespeichert.</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Unbearbeiteter Journaleintrag</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation>Gelesen markieren</translation>
    </message>
    <message>
        <source>Mark unread</source>
        <translation>Ungelesen markieren</translation>
    </message>
</context>
<context>
    <name>JournalEntryChatCell</name>
    <message>
        <source>Missed outgoing call</source>
        <translation>Verpasster ausgehender Anruf</translation>
    </message>
    <message>
        <source>Missed incoming call</source>
        <translation>Verpasster eingehender Anruf</translation>
    </message>
    <message>
        <source>Outgoing call - %1</source>
        <translation>Ausgehender Anruf – %1</translation>
    </message>
    <message>
        <source>Incoming call - %1</source>
        <translation>Eingehender Anruf – %1</translation>
    </message>
</context>
<context>
    <name>JournalFilterBox</name>
    <message>
        <source>Filter options</source>
        <translation>Filteroptionen</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtern …</translation>
    </message>
</context>
<context>
    <name>JournalFilterOptions</name>
    <message>
        <source>Global journal filter</source>
        <translation>Globaler Journalfilter</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the global journal</source>
        <translation>Sie können festlegen, welche Anrufarten Sie im globalen Journal sehen möchten</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Anrufart</translation>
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
        <translation>Anrufrichtung</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>Call outcome</source>
        <translation>Anrufergebnis</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Show System Calls</source>
        <translation>Systemanrufe anzeigen</translation>
    </message>
    <message>
        <source>Show WhatsApp messages</source>
        <translation>WhatsApp-Nachrichten anzeigen</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Team-Journalfilter</translation>
    </message>
    <message>
        <source>Here you can specify which teams you want to see in the global journal</source>
        <translation>Hier können Sie festlegen, welche Teams Sie im globalen Journal sehen möchten</translation>
    </message>
    <message>
        <source>A separat team journal you can also find in the team view</source>
        <translation>Ein separates Team-Journal finden Sie auch in der Team-Ansicht</translation>
    </message>
</context>
<context>
    <name>JournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Journal-Filteroptionen</translation>
    </message>
</context>
<context>
    <name>JournalList</name>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Alle gelesen</translation>
    </message>
    <message>
        <source>Functionality only available when online</source>
        <translation>Funktion nur online verfügbar</translation>
    </message>
    <message>
        <source>There are no unread calls</source>
        <translation>Keine ungelesenen Anrufe</translation>
    </message>
    <message>
        <source>There are no entries in the journal</source>
        <translation>Das Journal enthält keine Einträge</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Aktuellen Filter entfernen</translation>
    </message>
    <message>
        <source>Really continue?</source>
        <translation>Wirklich fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>If you continue, all journal entries will be marked as read, regardless of the current filter. This will affect %n entries.</source>
        <translation>
            <numerusform>Wenn Sie fortfahren, werden alle Journaleinträge unabhängig vom aktuellen Filter als gelesen markiert. Das betrifft %n Eintrag.</numerusform>
            <numerusform>Wenn Sie fortfahren, werden alle Journaleinträge unabhängig vom aktuellen Filter als gelesen markiert. Das betrifft %n Einträge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll up to top</source>
        <translation>Nach oben scrollen</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>redirected incoming call</source>
        <translation>umgeleiteter eingehender Anruf</translation>
    </message>
    <message>
        <source>redirected outgoing call</source>
        <translation>umgeleiteter ausgehender Anruf</translation>
    </message>
    <message>
        <source>answered by %1</source>
        <translation>angenommen von %1</translation>
    </message>
    <message>
        <source>missed incoming call (all devices disabled)</source>
        <translation>verpasster eingehender Anruf (alle Geräte deaktiviert)</translation>
    </message>
    <message>
        <source>missed incoming call</source>
        <translation>verpasster eingehender Anruf</translation>
    </message>
    <message>
        <source>picked by another user</source>
        <translation>von einem anderen Benutzer übernommen</translation>
    </message>
    <message>
        <source>incoming fax</source>
        <translation>eingehendes Fax</translation>
    </message>
    <message>
        <source>answered incoming call</source>
        <translation>angenommener eingehender Anruf</translation>
    </message>
    <message>
        <source>failed outgoing fax</source>
        <translation>fehlgeschlagenes ausgehendes Fax</translation>
    </message>
    <message>
        <source>unanswered outgoing call (all devices disabled)</source>
        <translation>unbeantworteter ausgehender Anruf (alle Geräte deaktiviert)</translation>
    </message>
    <message>
        <source>unanswered outgoing call</source>
        <translation>unbeantworteter ausgehender Anruf</translation>
    </message>
    <message>
        <source>outgoing fax</source>
        <translation>ausgehendes Fax</translation>
    </message>
    <message>
        <source>answered outgoing call</source>
        <translation>angenommener ausgehender Anruf</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Erstellen der Transkription fehlgeschlagen</translation>
    </message>
    <message>
        <source>AI Transcription in progress...</source>
        <translation>KI-Transkription läuft …</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>KI: %1</translation>
    </message>
    <message>
        <source>Unknown transcription Failure</source>
        <translation>Unbekannter Transkriptionsfehler</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>inbound</source>
        <translation>eingehend</translation>
    </message>
    <message>
        <source>outbound</source>
        <translation>ausgehend</translation>
    </message>
    <message>
        <source>You called on behalf of</source>
        <translation>Sie haben angerufen im Auftrag von</translation>
    </message>
    <message>
        <source>called on behalf of</source>
        <translation>hat angerufen im Auftrag von</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Laut</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Enabling Support</source>
        <translation>Unterstützung wird aktiviert</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Bitte warten Sie, während die nötigen Dienste aktiviert werden.</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Beenden und %1 künftig ignorieren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>LabelCell</name>
    <message>
        <source>Remove label</source>
        <translation>Label entfernen</translation>
    </message>
    <message>
        <source>Copy Label</source>
        <translation>Label kopieren</translation>
    </message>
    <message>
        <source>Filter for this label</source>
        <translation>Nach diesem Label filtern</translation>
    </message>
</context>
<context>
    <name>LearnableShortcut</name>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Aufnahme …</translation>
    </message>
    <message>
        <source>Invalid Key!</source>
        <translation>Ungültige Taste!</translation>
    </message>
    <message>
        <source>No Shortcut</source>
        <translation>Kein Tastenkürzel</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Tastenkürzel ändern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
</context>
<context>
    <name>LicensePopup</name>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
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
        <translation>Aus – (vesmor App für Anrufe verwenden)</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Geräteeinstellungen sind während eines Gesprächs gesperrt</translation>
    </message>
    <message>
        <source>(There is no device)</source>
        <translation>(Kein Gerät vorhanden)</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>My phones</source>
        <translation>Meine Telefone</translation>
    </message>
    <message>
        <source>Follow Me Settings</source>
        <translation>Follow-me-Einstellungen</translation>
    </message>
</context>
<context>
    <name>LocationTextItem</name>
    <message>
        <source>Available on personal computer</source>
        <translation>Am Computer erreichbar</translation>
    </message>
    <message>
        <source>Available on mobile device</source>
        <translation>Am Mobilgerät erreichbar</translation>
    </message>
</context>
<context>
    <name>LockingPane</name>
    <message>
        <source>Loading ...</source>
        <translation>Wird geladen …</translation>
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
        <translation>Wirklich neu starten?</translation>
    </message>
    <message>
        <source>You are about to restart vesmor Client. Do you really want to continue?</source>
        <translation>Sie sind dabei, den vesmor Client neu zu starten. Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Could not open phonebook entry</source>
        <translation>Telefonbucheintrag konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>Fax kann nicht gesendet werden. Kein virtuelles Faxgerät verfügbar.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MessageChatCell</name>
    <message>
        <source>Really delete message?</source>
        <translation>Nachricht wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>React with an emoji</source>
        <translation>Mit einem Emoji reagieren</translation>
    </message>
    <message>
        <source>More emojis.</source>
        <translation>Weitere Emojis.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Reaktion hinzufügen</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Missed call</source>
        <translation>Verpasster Anruf</translation>
    </message>
    <message numerus="yes">
        <source>%n missed calls</source>
        <translation>
            <numerusform>%n verpasster Anruf</numerusform>
            <numerusform>%n verpasste Anrufe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MuteChatPopup</name>
    <message>
        <source>Mute %1 for ...</source>
        <translation>%1 stummschalten für …</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 Stunden</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Benachrichtigungen stummschalten</translation>
    </message>
</context>
<context>
    <name>MyAccountSettings</name>
    <message>
        <source>My Account Settings</source>
        <translation>Meine Kontoeinstellungen</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Profilbild</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Nebenstelle</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>PIN anzeigen</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>PIN verbergen</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
</context>
<context>
    <name>MyDeviceItem</name>
    <message>
        <source>Paired</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Nicht gekoppelt</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Entkoppeln</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Configure BLF</source>
        <translation>BLF konfigurieren</translation>
    </message>
</context>
<context>
    <name>MyDevicesSettings</name>
    <message>
        <source>My Phones</source>
        <translation>Meine Telefone</translation>
    </message>
</context>
<context>
    <name>NoCallActive</name>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>Kein Gerät ausgewählt, Wählen nicht möglich</translation>
    </message>
    <message>
        <source>Can not send fax. You&apos;re offline</source>
        <translation>Fax kann nicht gesendet werden. Sie sind offline</translation>
    </message>
    <message>
        <source>Phone menu</source>
        <translation>Telefonmenü</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>RDP Mode Active</source>
        <translation>RDP-Modus aktiv</translation>
    </message>
    <message>
        <source>Call outbound as</source>
        <translation>Ausgehend anrufen als</translation>
    </message>
    <message>
        <source>Call mailbox</source>
        <translation>Mailbox anrufen</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Fax senden</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Wahlwiederholung</translation>
    </message>
    <message>
        <source>Start the call</source>
        <translation>Anruf starten</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Sign in with your company account in your web browser.</source>
        <translation>Melden Sie sich in Ihrem Webbrowser mit Ihrem Firmenkonto an.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
</context>
<context>
    <name>NoPhone</name>
    <message>
        <source>Phone menu</source>
        <translation>Telefonmenü</translation>
    </message>
    <message>
        <source>You don&apos;t have a phone!</source>
        <translation>Sie haben kein Telefon!</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alle schließen</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s notifications</source>
        <translation>Benachrichtigungen des Desktops verwenden</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Call notifications</source>
        <translation>Anrufbenachrichtigungen</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>During ringing only</source>
        <translation>Nur während des Klingelns</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Missed calls</source>
        <translation>Verpasste Anrufe</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle Anrufe</translation>
    </message>
    <message>
        <source>Direct calls only</source>
        <translation>Nur direkte Anrufe</translation>
    </message>
    <message>
        <source>Team calls only</source>
        <translation>Nur Teamanrufe</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Benachrichtigungen zur Anrufübernahme</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Benachrichtigungen zu Gruppenanrufen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Chat message notifications</source>
        <translation>Benachrichtigungen zu Chatnachrichten</translation>
    </message>
    <message>
        <source>Messenger notifications</source>
        <translation>Messenger-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Show message notifications for (seconds)</source>
        <translation>Nachrichtenbenachrichtigungen anzeigen für (Sekunden)</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play a tone</source>
        <translation>Einen Ton abspielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>No notifications during a group call</source>
        <translation>Keine Benachrichtigungen während eines Gruppenanrufs</translation>
    </message>
    <message>
        <source>No notifications while sharing the screen</source>
        <translation>Keine Benachrichtigungen während der Bildschirmfreigabe</translation>
    </message>
</context>
<context>
    <name>OutboundCallbackPopup</name>
    <message>
        <source>yourself</source>
        <translation>Sie selbst</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sie versuchen, %1 als %2 anzurufen. Ursprünglich haben Sie den Anruf als %3 angenommen. Bitte wählen Sie die Identität oder den Amtsanschluss, über den Sie nach außen telefonieren möchten.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sie versuchen, %1 als %2 anzurufen. Ursprünglich haben Sie als %3 angerufen. Bitte wählen Sie die Identität oder den Amtsanschluss, über den Sie nach außen telefonieren möchten.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sie versuchen, %1 als %2 anzurufen. Ursprünglich hat %3 den Anruf als %4 angenommen. Bitte wählen Sie die Identität oder den Amtsanschluss, über den Sie nach außen telefonieren möchten.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sie versuchen, %1 als %2 anzurufen. Ursprünglich hat %3 als %4 angerufen. Bitte wählen Sie die Identität oder den Amtsanschluss, über den Sie nach außen telefonieren möchten.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Ausgehendes Routing für %1</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Anruf starten</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>More...</source>
        <translation>Mehr …</translation>
    </message>
</context>
<context>
    <name>PDFWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>PDF-Überwachung</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Jede *.pdf-Datei, die in diesen Ordner gelegt wird, wird nach der Verarbeitung durch den Client in den Unterordner „Send“ verschoben, auch wenn Sie den Faxauftrag abbrechen.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Überwachter Ordner</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>Kein überwachter Ordner festgelegt!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Clear watched folder</source>
        <translation>Überwachten Ordner entfernen</translation>
    </message>
    <message>
        <source>Auto sending</source>
        <translation>Automatisch senden</translation>
    </message>
    <message>
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title and notification email can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>Fax-Steuerfelder können automatisch aus der erkannten PDF-Datei ausgelesen werden. Dafür muss die PDF mindestens &apos;@@+FAX:(number)@@&apos; enthalten, damit die Zielnummer ermittelt werden kann. Zusätzlich können Auftragstitel und Benachrichtigungs-E-Mail mit &apos;@@+TAG:(jobTitle)@@&apos; ausgelesen werden.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Pfad zum Ghostscript-Programm</translation>
    </message>
    <message>
        <source>Automatic sending needs a working Ghostscript installation. Install it from your distribution&apos;s packages or from the Ghostscript web site, or choose the path of its executable.</source>
        <translation>Für das automatische Senden wird eine funktionierende Ghostscript-Installation benötigt. Installieren Sie sie aus den Paketen Ihrer Distribution oder von der Ghostscript-Website, oder wählen Sie den Pfad des Programms.</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>Kein Ghostscript-Pfad festgelegt!</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear ghostscript path</source>
        <translation>Ghostscript-Pfad entfernen</translation>
    </message>
    <message>
        <source>Send timeout (secs)</source>
        <translation>Zeitlimit für das Senden (s)</translation>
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
        <translation>Noch %1:%2 Minuten gültig</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>Koppeln ist im Moment nicht möglich, bitte wenden Sie sich an Ihren Administrator!</translation>
    </message>
    <message>
        <source>Pairing</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Download vesmor-App</source>
        <translation>vesmor-App herunterladen</translation>
    </message>
    <message>
        <source>With the vesmor app you take your phone lines, chats and contacts with you on your mobile phone.</source>
        <translation>Mit der vesmor-App haben Sie Ihre Leitungen, Chats und Kontakte auf Ihrem Mobiltelefon immer dabei.</translation>
    </message>
    <message>
        <source>Open appstore</source>
        <translation>App Store öffnen</translation>
    </message>
    <message>
        <source>Open playstore</source>
        <translation>Play Store öffnen</translation>
    </message>
    <message>
        <source>Start app and scan the QR Code</source>
        <translation>App starten und QR-Code scannen</translation>
    </message>
    <message>
        <source>Start the app on your mobile phone and grant camera access. Now scan the QR Code displayed here and all your settings will be automatically imported.</source>
        <translation>Starten Sie die App auf Ihrem Mobiltelefon und erlauben Sie den Kamerazugriff. Scannen Sie nun den hier angezeigten QR-Code, und alle Ihre Einstellungen werden automatisch übernommen.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Neu erzeugen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pairing successfully done</source>
        <translation>Kopplung erfolgreich</translation>
    </message>
    <message>
        <source>You are connected successfully with your mobile device.</source>
        <translation>Sie sind erfolgreich mit Ihrem Mobilgerät verbunden.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New fax job</source>
        <translation>Neuer Faxauftrag</translation>
    </message>
</context>
<context>
    <name>PhonebookButton</name>
    <message>
        <source>Phone Book (%1)</source>
        <translation>Telefonbuch (%1)</translation>
    </message>
</context>
<context>
    <name>PhonebookCell</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Wählen fehlgeschlagen, kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Wählen: %1</translation>
    </message>
    <message>
        <source>Send a Fax to: %1</source>
        <translation>Fax senden an: %1</translation>
    </message>
    <message>
        <source>Send a Mail to: %1</source>
        <translation>E-Mail senden an: %1</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>WhatsApp-Nachricht senden an: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookDetails</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Invalid characters have been found in some phone numbers and were cleaned up.</source>
        <translation>In einigen Telefonnummern wurden ungültige Zeichen gefunden und entfernt.</translation>
    </message>
    <message>
        <source>Please enter a display name before saving this entry.</source>
        <translation>Bitte geben Sie vor dem Speichern einen Anzeigenamen ein.</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>Labels ohne Werte können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Changes were saved</source>
        <translation>Änderungen wurden gespeichert</translation>
    </message>
    <message>
        <source>Could not save entry</source>
        <translation>Eintrag konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Phonebook entry was created, journal entries are not changed retrospectively!</source>
        <translation>Der Telefonbucheintrag wurde erstellt, Journaleinträge werden nicht nachträglich geändert!</translation>
    </message>
    <message>
        <source>Could not create entry</source>
        <translation>Eintrag konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not delete entry</source>
        <translation>Eintrag konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Could not save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Phonebook entry cannot be changed</source>
        <translation>Der Telefonbucheintrag kann nicht geändert werden</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Copy to private</source>
        <translation>In privat kopieren</translation>
    </message>
    <message>
        <source>Copy to global</source>
        <translation>In global kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Wählen fehlgeschlagen, kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>Send fax to: %1</source>
        <translation>Fax senden an: %1</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Wählen: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookEntryCell</name>
    <message>
        <source>Can not create phonebook entry, you&apos;re offline.</source>
        <translation>Telefonbucheintrag kann nicht erstellt werden, Sie sind offline.</translation>
    </message>
    <message>
        <source>Phonebookentry</source>
        <translation>Telefonbucheintrag</translation>
    </message>
    <message>
        <source>Open phonebook entry</source>
        <translation>Telefonbucheintrag öffnen</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Telefonbucheintrag hinzufügen</translation>
    </message>
    <message>
        <source>DisplayName</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Create global</source>
        <translation>Global erstellen</translation>
    </message>
    <message>
        <source>Create private</source>
        <translation>Privat erstellen</translation>
    </message>
</context>
<context>
    <name>PhonebookView</name>
    <message>
        <source>You&apos;re offline. Can not create a new phonebook entry.</source>
        <translation>Sie sind offline. Es kann kein neuer Telefonbucheintrag erstellt werden.</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtern …</translation>
    </message>
    <message>
        <source>You are offline, unable to display phonebook entries</source>
        <translation>Sie sind offline, Telefonbucheinträge können nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Telefonbucheintrag hinzufügen</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>Keine Einträge im Telefonbuch entsprechen dem Filter</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook</source>
        <translation>Das Telefonbuch enthält keine Einträge</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>calls %1</source>
        <translation>ruft %1 an</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ProfileActionsList</name>
    <message>
        <source>No actions configured yet</source>
        <translation>Noch keine Aktionen eingerichtet</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move action up</source>
        <translation>Aktion nach oben</translation>
    </message>
    <message>
        <source>Move action down</source>
        <translation>Aktion nach unten</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Change status text</source>
        <translation>Statustext ändern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Liste öffnen</translation>
    </message>
</context>
<context>
    <name>ProfileSettings</name>
    <message>
        <source>Profile settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profiles settings blocked during active call</source>
        <translation>Profileinstellungen sind während eines aktiven Anrufs gesperrt</translation>
    </message>
    <message>
        <source>Profiles are only available if the client is online</source>
        <translation>Profile sind nur verfügbar, wenn der Client online ist</translation>
    </message>
    <message>
        <source>No profiles configured yet</source>
        <translation>Noch keine Profile eingerichtet</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Really delete profile?</source>
        <translation>Profil wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete profile &quot;%1&quot;?</source>
        <translation>Möchten Sie das Profil „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Show profile details</source>
        <translation>Profildetails anzeigen</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Profil hinzufügen</translation>
    </message>
</context>
<context>
    <name>ProfileTriggerList</name>
    <message>
        <source>No trigger configured yet</source>
        <translation>Noch keine Auslöser eingerichtet</translation>
    </message>
    <message>
        <source>%1:%2 %3</source>
        <translation>%1:%2 %3</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Show profile trigger details</source>
        <translation>Details des Profilauslösers anzeigen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 wrote</source>
        <translation>%1 schrieb</translation>
    </message>
    <message>
        <source>%1 hours %2 min %3 sec</source>
        <translation>%1 Std. %2 Min. %3 Sek.</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 Min. %2 Sek.</translation>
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
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Exclamation Mark</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Question Mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Nachricht fehlgeschlagen. Der App-Benutzer konnte nicht authentifiziert werden.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Nachricht fehlgeschlagen. Der Nachrichtendurchsatz der Cloud-API ist erreicht.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>Die Nachricht wurde im Rahmen eines Experiments nicht gesendet.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>Die Nachricht konnte wegen eines unbekannten Fehlers nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Message failed. Permission is either not granted or has been removed.</source>
        <translation>Nachricht fehlgeschlagen. Die Berechtigung wurde nicht erteilt oder entzogen.</translation>
    </message>
    <message>
        <source>Message failed. The request is missing a required parameter.</source>
        <translation>Nachricht fehlgeschlagen. In der Anfrage fehlt ein erforderlicher Parameter.</translation>
    </message>
    <message>
        <source>Message failed. One or more parameter values are invalid.</source>
        <translation>Nachricht fehlgeschlagen. Ein oder mehrere Parameterwerte sind ungültig.</translation>
    </message>
    <message>
        <source>Message failed. A WhatsApp service is temporarily unavailable.</source>
        <translation>Nachricht fehlgeschlagen. Ein WhatsApp-Dienst ist vorübergehend nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unable to deliver message.</source>
        <translation>Die Nachricht kann nicht zugestellt werden.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Nachricht fehlgeschlagen. Bei Ihrer Zahlungsmethode ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>Die Nachricht konnte nicht gesendet werden, weil seit der letzten Antwort des Empfängers an die Absendernummer mehr als 24 Stunden vergangen sind. Bitte verwenden Sie eine [Vorlage](do:openTemplateEditor), um eine neue Unterhaltung zu beginnen.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>Die Nachricht konnte nicht gesendet werden, weil für diese Telefonnummer Beschränkungen gelten, wie viele Nachrichten gesendet werden dürfen.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Diese Nachricht wurde nicht zugestellt, um ein gesundes Nutzungsverhalten im Ökosystem zu wahren.</translation>
    </message>
    <message>
        <source>Message failed. Unsupported message type.</source>
        <translation>Nachricht fehlgeschlagen. Nicht unterstützter Nachrichtentyp.</translation>
    </message>
    <message>
        <source>Unable to download the media sent by the user.</source>
        <translation>Die vom Benutzer gesendeten Medien können nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Unable to upload the media used in the message.</source>
        <translation>Die in der Nachricht verwendeten Medien können nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>Message failed. Too many messages sent from the sender phone number to the same recipient phone number in a short period of time.</source>
        <translation>Nachricht fehlgeschlagen. Von der Absendernummer wurden in kurzer Zeit zu viele Nachrichten an dieselbe Empfängernummer gesendet.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Nachricht fehlgeschlagen. Der Server ist vorübergehend nicht verfügbar.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>Die Nachricht konnte wegen eines unbekannten Fehlers in den Anfrageparametern nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>Die Nachricht konnte nicht gesendet werden. Etwas ist schiefgelaufen, bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>United States of America</source>
        <translation>Vereinigte Staaten von Amerika</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abchasien</translation>
    </message>
    <message>
        <source>Republic of Kazakhstan</source>
        <translation>Republik Kasachstan</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russische Föderation</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>die Datei existiert nicht oder ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>file too large for WhatsApp %1 (size %2 MB, max %3 MB)</source>
        <translation>Datei zu groß für WhatsApp %1 (Größe %2 MB, höchstens %3 MB)</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>nicht unterstützter Medientyp für WhatsApp (%1)</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>You are not a dymamic user in any of the existing teams</source>
        <translation>Sie sind in keinem der vorhandenen Teams ein dynamischer Benutzer</translation>
    </message>
</context>
<context>
    <name>QuickEmojiReactionPopup</name>
    <message>
        <source>More emojis.</source>
        <translation>Weitere Emojis.</translation>
    </message>
</context>
<context>
    <name>RdpModeInfoToastPopup</name>
    <message>
        <source>This means that it&apos;s acting as a remote control for another client. If you discard this message it will not reappear until you restart the client.</source>
        <translation>Das bedeutet, dass er als Fernsteuerung für einen anderen Client dient. Wenn Sie diese Meldung verwerfen, erscheint sie erst nach einem Neustart des Clients wieder.</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Redirection Settings</source>
        <translation>Umleitungseinstellungen</translation>
    </message>
    <message>
        <source>Redirection has been changed</source>
        <translation>Die Umleitung wurde geändert</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Redirection settings are blocked while phoning</source>
        <translation>Umleitungseinstellungen sind während eines Gesprächs gesperrt</translation>
    </message>
    <message>
        <source>Redirect to phone number</source>
        <translation>Auf Telefonnummer umleiten</translation>
    </message>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>Über die Auswahlliste können Sie eine Ihrer letzten Umleitungen wählen</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Rufumleitung entfernen</translation>
    </message>
    <message>
        <source>Call forwarding disabled</source>
        <translation>Rufumleitung deaktiviert</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Save new redirection</source>
        <translation>Neue Umleitung speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Redirect to Voicemailbox</source>
        <translation>Auf Voicemail umleiten</translation>
    </message>
    <message>
        <source>Toggle Redirection</source>
        <translation>Umleitung umschalten</translation>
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
        <translation>Vulkan Software</translation>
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
        <translation>Darstellungsmodus</translation>
    </message>
    <message>
        <source>Mode is set using VX_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>Der Modus wird über die Umgebungsvariable VX_RENDERER_MODE festgelegt. Entfernen Sie sie, um den Modus in der Auswahlliste ändern zu können</translation>
    </message>
</context>
<context>
    <name>RequestPopup</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>RestartToastPopup</name>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToast</name>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToastPopup</name>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>RingingCall</name>
    <message>
        <source>Outgoing call</source>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Eingehender Teamanruf</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Eingehender weitergeleiteter Anruf</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Alle Labels anzeigen</translation>
    </message>
</context>
<context>
    <name>RosterCellDialButton</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Wählen fehlgeschlagen, kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Übernahme nicht möglich, da zwei Anrufe aktiv sind</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Call redirect number</source>
        <translation>Umleitungsnummer anrufen</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Doorbell is currently phoning</source>
        <translation>Die Türsprechanlage telefoniert gerade</translation>
    </message>
    <message>
        <source>Schedule call back</source>
        <translation>Rückruf planen</translation>
    </message>
    <message>
        <source>Schedule a callback notification</source>
        <translation>Rückrufbenachrichtigung planen</translation>
    </message>
</context>
<context>
    <name>RosterCellMenu</name>
    <message>
        <source>Transfer %1</source>
        <translation>%1 weiterverbinden</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Weiterverbinden</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Favorit kann nicht gesetzt werden. Sie sind offline</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Mit %1 verbinden</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Übernahme nicht möglich, da zwei Anrufe aktiv sind</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Beide weiterverbinden</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Unmute Group</source>
        <translation>Gruppe laut schalten</translation>
    </message>
    <message>
        <source>Mute Group</source>
        <translation>Gruppe stummschalten</translation>
    </message>
</context>
<context>
    <name>RosterDetailedCell</name>
    <message>
        <source>public</source>
        <translation>öffentlich</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>KI-Agent</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Aus Gruppe entfernen</translation>
    </message>
</context>
<context>
    <name>RosterFilterBox</name>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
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
        <translation>Ungelesene Nachrichten</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Extension switches</source>
        <translation>Nebenstellenschalter</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Türsprechanlagen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
</context>
<context>
    <name>RosterHeader</name>
    <message>
        <source>None / Roaming</source>
        <translation>Keiner / Roaming</translation>
    </message>
    <message>
        <source>New WhatsApp Chat</source>
        <translation>Neuer WhatsApp-Chat</translation>
    </message>
    <message>
        <source>New Group Chat</source>
        <translation>Neuer Gruppenchat</translation>
    </message>
    <message>
        <source>Can not create group, you&apos;re offline</source>
        <translation>Gruppe kann nicht erstellt werden, Sie sind offline</translation>
    </message>
</context>
<context>
    <name>RosterList</name>
    <message>
        <source>Favorites (filtered)</source>
        <translation>Favoriten (gefiltert)</translation>
    </message>
    <message>
        <source>All (filtered)</source>
        <translation>Alle (gefiltert)</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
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
        <translation>Schalter kann nicht geändert werden. Sie sind offline.</translation>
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
        <translation>Keine Einträge entsprechen dem aktuellen Filter</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Aktuellen Filter entfernen</translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>Search ...</source>
        <translation>Suchen …</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start Page (%1)</source>
        <translation>Startseite (%1)</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
    <message>
        <source>Recent searches</source>
        <translation>Letzte Suchen</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>Einige Einträge konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Show all results</source>
        <translation>Alle Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Show contact results</source>
        <translation>Kontaktergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Show phonebook results</source>
        <translation>Telefonbuchergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Show journal results</source>
        <translation>Journalergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Show chat results</source>
        <translation>Chatergebnisse anzeigen</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>Keine Kontakte gefunden</translation>
    </message>
    <message>
        <source>No phonebook entries found</source>
        <translation>Keine Telefonbucheinträge gefunden</translation>
    </message>
    <message>
        <source>No journal entries found</source>
        <translation>Keine Journaleinträge gefunden</translation>
    </message>
    <message>
        <source>No chat messages found</source>
        <translation>Keine Chatnachrichten gefunden</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source>Show all (%1)</source>
        <translation>Alle anzeigen (%1)</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Nachricht an %1</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Nachricht von %1</translation>
    </message>
    <message>
        <source>in group %1</source>
        <translation>in der Gruppe %1</translation>
    </message>
</context>
<context>
    <name>SelectBlfRosterItem</name>
    <message>
        <source>Select a roster item</source>
        <translation>Kontakt auswählen</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtern …</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle Teams</translation>
    </message>
</context>
<context>
    <name>SelectFileTransferTarget</name>
    <message>
        <source>Select file recipient</source>
        <translation>Dateiempfänger auswählen</translation>
    </message>
</context>
<context>
    <name>SelectLocationPopup</name>
    <message>
        <source>Select a Location</source>
        <translation>Standort auswählen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Ausgangsregel auswählen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Derzeit ist nur die Route „Ich selbst“ verfügbar. Für weitere Routing-Optionen bitten Sie Ihren Systemadministrator, Amtsleitungen oder andere Ausgangsregeln einzurichten.</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Select action type</source>
        <translation>Aktionstyp auswählen</translation>
    </message>
    <message>
        <source>Create profile action</source>
        <translation>Profilaktion erstellen</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Select trigger type</source>
        <translation>Auslösertyp auswählen</translation>
    </message>
    <message>
        <source>Select profile trigger</source>
        <translation>Profilauslöser auswählen</translation>
    </message>
</context>
<context>
    <name>SelectRingtone</name>
    <message>
        <source>Select Ringtone</source>
        <translation>Klingelton auswählen</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
</context>
<context>
    <name>SelectRosterTargetView</name>
    <message>
        <source>No users in roster</source>
        <translation>Keine Benutzer in der Kontaktliste</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtern …</translation>
    </message>
</context>
<context>
    <name>SelectUpdateChannel</name>
    <message>
        <source>Update Channel &quot;%1&quot; does not exist</source>
        <translation>Der Update-Kanal „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>Resetting to stable</source>
        <translation>Zurück auf stabil</translation>
    </message>
    <message>
        <source>Select Custom Update Channel</source>
        <translation>Eigenen Update-Kanal auswählen</translation>
    </message>
    <message>
        <source>Switch back to stable Channel</source>
        <translation>Zurück zum stabilen Kanal</translation>
    </message>
    <message>
        <source>Become a Beta Tester</source>
        <translation>Beta-Tester werden</translation>
    </message>
    <message>
        <source>Please wait, the client will restart automatically once downloading is finished.</source>
        <translation>Bitte warten, der Client startet nach dem Herunterladen automatisch neu.</translation>
    </message>
    <message>
        <source>If you received a special update channel name from vesmor, you can enter it here. If you don&apos;t know what to do, just click on cancel.</source>
        <translation>Wenn Sie von vesmor einen speziellen Update-Kanal erhalten haben, können Sie ihn hier eingeben. Wenn Sie nicht wissen, was zu tun ist, klicken Sie einfach auf Abbrechen.</translation>
    </message>
    <message>
        <source>The client will now download the latest Stable version and install it.&lt;br&gt;&lt;br&gt;&lt;b&gt;WARNING&lt;/b&gt;&lt;br&gt; If you are actually using a newer Beta version, you may need to reset your profile and you will loose all your local configuration!</source>
        <translation>Der Client lädt jetzt die neueste stabile Version herunter und installiert sie.&lt;br&gt;&lt;br&gt;&lt;b&gt;WARNUNG&lt;/b&gt;&lt;br&gt; Wenn Sie derzeit eine neuere Beta-Version verwenden, müssen Sie eventuell Ihr Profil zurücksetzen und verlieren Ihre gesamte lokale Konfiguration!</translation>
    </message>
    <message>
        <source>You are about to become a vesmor Client beta Tester. This means you will receive new features faster, but you will also receive software with bugs. You have been warned!</source>
        <translation>Sie sind dabei, Beta-Tester des vesmor Clients zu werden. Sie erhalten neue Funktionen schneller, aber auch Software mit Fehlern. Sie wurden gewarnt!</translation>
    </message>
    <message>
        <source>For more information about current release notes and for Feedback, please go to </source>
        <translation>Weitere Informationen zu den aktuellen Versionshinweisen und für Feedback finden Sie unter </translation>
    </message>
    <message>
        <source>vesmor Forum</source>
        <translation>vesmor Forum</translation>
    </message>
    <message>
        <source> After switching, the client will check if a newer beta is available and present it as normal update.</source>
        <translation> Nach dem Wechsel prüft der Client, ob eine neuere Beta verfügbar ist, und bietet sie als normales Update an.</translation>
    </message>
    <message>
        <source>I want to use another channel</source>
        <translation>Ich möchte einen anderen Kanal verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No, stay on beta</source>
        <translation>Nein, bei Beta bleiben</translation>
    </message>
    <message>
        <source>No, stay on stable</source>
        <translation>Nein, bei stabil bleiben</translation>
    </message>
    <message>
        <source>Yes, enable Channel</source>
        <translation>Ja, Kanal aktivieren</translation>
    </message>
    <message>
        <source>Yes, switch to stable</source>
        <translation>Ja, zu stabil wechseln</translation>
    </message>
    <message>
        <source>Yes, switch to beta</source>
        <translation>Ja, zu Beta wechseln</translation>
    </message>
</context>
<context>
    <name>SelectUserGroupTarget</name>
    <message>
        <source>Select Message recipient</source>
        <translation>Nachrichtenempfänger auswählen</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>Transfer</source>
        <translation>Weiterverbinden</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Nummer ins Wählfeld übernehmen</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Fax %1 wird in %3 Sekunden automatisch an %2 gesendet</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Fax %1 wird in %3 Sekunden automatisch an %2 gesendet</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Job title</source>
        <translation>Auftragstitel</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Faxnummer eingeben</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Fax senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>You have no team to be able to send a WhatsApp messages with.</source>
        <translation>Sie haben kein Team, mit dem Sie WhatsApp-Nachrichten senden können.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Target location</source>
        <translation>Ziel-Standort</translation>
    </message>
    <message>
        <source>No location selected</source>
        <translation>Kein Standort ausgewählt</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>No locations available</source>
        <translation>Keine Standorte verfügbar</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>Target route</source>
        <translation>Ziel-Route</translation>
    </message>
    <message>
        <source>No route selected</source>
        <translation>Keine Route ausgewählt</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>No rules available</source>
        <translation>Keine Regeln verfügbar</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>Über die Auswahlliste können Sie eine Ihrer letzten Umleitungen wählen</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Rufumleitung entfernen</translation>
    </message>
    <message>
        <source>No call forwarding set</source>
        <translation>Keine Rufumleitung eingerichtet</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Save redirection</source>
        <translation>Umleitung speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Settings (%1)</source>
        <translation>Einstellungen (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>My Account</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Redirection</source>
        <translation>Umleitung</translation>
    </message>
    <message>
        <source>Headset and Audio</source>
        <translation>Headset und Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>My devices</source>
        <translation>Meine Geräte</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Outlook Settings</source>
        <translation>Outlook-Einstellungen</translation>
    </message>
    <message>
        <source>PDF watcher Settings</source>
        <translation>Einstellungen der PDF-Überwachung</translation>
    </message>
    <message>
        <source>Addressbook Settings</source>
        <translation>Adressbuch-Einstellungen</translation>
    </message>
    <message>
        <source>Datev Settings</source>
        <translation>DATEV-Einstellungen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Android Notification Settings</source>
        <translation>Android-Benachrichtigungseinstellungen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Beim Abspielen des Tons ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Go back to settings</source>
        <translation>Zurück zu den Einstellungen</translation>
    </message>
    <message>
        <source>About vesmor client</source>
        <translation>Über den vesmor Client</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Erweiterte Einstellungen ausblenden</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Erweiterte Einstellungen einblenden</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>Smart Offhook</source>
        <translation>Smart Offhook</translation>
    </message>
    <message>
        <source>Click-To-Dial</source>
        <translation>Click-to-Dial</translation>
    </message>
    <message>
        <source>Toggle Window</source>
        <translation>Fenster ein-/ausblenden</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Tastenkürzel der Anwendung</translation>
    </message>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Mini-Modus</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Normaler Modus</translation>
    </message>
    <message>
        <source>Switch to Expanded Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Search/Home</source>
        <translation>Suche/Start</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Unterhaltung schließen</translation>
    </message>
    <message>
        <source>Open Contact List</source>
        <translation>Kontaktliste öffnen</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Journal öffnen</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Telefonbuch öffnen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Reset all to default</source>
        <translation>Alle auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SingleChatHeader</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>User info</source>
        <translation>Benutzerinfo</translation>
    </message>
    <message>
        <source>Chat images</source>
        <translation>Chatbilder</translation>
    </message>
    <message>
        <source>Chat files</source>
        <translation>Chatdateien</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Reconnect now</source>
        <translation>Jetzt neu verbinden</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Eingehende Anrufe hier annehmen</translation>
    </message>
</context>
<context>
    <name>SoftphoneSettings</name>
    <message>
        <source>Softphone settings</source>
        <translation>Softphone-Einstellungen</translation>
    </message>
</context>
<context>
    <name>SoftphoneUnregisteredToast</name>
    <message>
        <source>Reconnect now</source>
        <translation>Jetzt neu verbinden</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Eingehende Anrufe hier annehmen</translation>
    </message>
</context>
<context>
    <name>StandardContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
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
        <translation>vesmor Mobile Client</translation>
    </message>
    <message>
        <source>vesmor Desktop Client</source>
        <translation>vesmor Desktop Client</translation>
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
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Pausiert: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Kein Mitglied</translation>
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
        <translation>Aktualisieren der Datenbank fehlgeschlagen, bitte informieren Sie Ihren Administrator</translation>
    </message>
</context>
<context>
    <name>TeamAgentList</name>
    <message>
        <source>Logged in (%1)</source>
        <translation>Angemeldet (%1)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>Pausiert (%1)</translation>
    </message>
    <message>
        <source>Inactive (%1)</source>
        <translation>Inaktiv (%1)</translation>
    </message>
</context>
<context>
    <name>TeamCallList</name>
    <message>
        <source>Pickup the call</source>
        <translation>Anruf übernehmen</translation>
    </message>
    <message>
        <source>No waiting calls</source>
        <translation>Keine wartenden Anrufe</translation>
    </message>
</context>
<context>
    <name>TeamDetails</name>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Pausiert: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Kein Mitglied</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Favorit kann nicht gesetzt werden. Sie sind offline</translation>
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
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Profilbild erzeugen</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>My status</source>
        <translation>Mein Status</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Nebenstelle</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Teammitglieder</translation>
    </message>
</context>
<context>
    <name>TeamHeader</name>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Pausiert: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Kein Mitglied</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Pause beenden</translation>
    </message>
</context>
<context>
    <name>TeamJournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Journal-Filteroptionen</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Team-Journalfilter</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the team journal</source>
        <translation>Sie können festlegen, welche Anrufarten Sie im Team-Journal sehen möchten</translation>
    </message>
</context>
<context>
    <name>TeamSelector</name>
    <message>
        <source>All teams</source>
        <translation>Alle Teams</translation>
    </message>
    <message>
        <source>No teams available</source>
        <translation>Keine Teams verfügbar</translation>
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
        <translation>Wartende Anrufe (%1)</translation>
    </message>
    <message>
        <source>Calls Waiting</source>
        <translation>Wartende Anrufe</translation>
    </message>
    <message>
        <source>Team Call History</source>
        <translation>Team-Anrufliste</translation>
    </message>
</context>
<context>
    <name>ToastPopup</name>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TransferCall</name>
    <message>
        <source>Transfer call</source>
        <translation>Anruf weiterverbinden</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via rightclick in the contactlist.</source>
        <translation>Tipp: Sie können einen Anruf auch direkt per Rechtsklick in der Kontaktliste an einen Kollegen weiterverbinden.</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via long press in the contactlist.</source>
        <translation>Tipp: Sie können einen Anruf auch direkt durch langes Drücken in der Kontaktliste an einen Kollegen weiterverbinden.</translation>
    </message>
    <message>
        <source>Transfers the call</source>
        <translation>Verbindet den Anruf weiter</translation>
    </message>
</context>
<context>
    <name>UnpairRequest</name>
    <message>
        <source>Unpair in progress</source>
        <translation>Entkoppeln läuft</translation>
    </message>
    <message>
        <source>Do you really want to unpair this device?</source>
        <translation>Möchten Sie dieses Gerät wirklich entkoppeln?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Neue ungelesene Nachrichten</translation>
    </message>
</context>
<context>
    <name>UserDetailsView</name>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Favorit kann nicht gesetzt werden. Sie sind offline</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>User details can not be changed. You&apos;re offline</source>
        <translation>Benutzerdetails können nicht geändert werden. Sie sind offline</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>My Status</source>
        <translation>Mein Status</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Nebenstelle</translation>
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
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Video settings are blocked while phoning</source>
        <translation>Videoeinstellungen sind während eines Gesprächs gesperrt</translation>
    </message>
    <message>
        <source>Select custom background</source>
        <translation>Eigenen Hintergrund auswählen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.jpeg )</source>
        <translation>Bilddateien (*.jpg *.png *.jpeg )</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Eigener Hintergrund</translation>
    </message>
</context>
<context>
    <name>ViewHeader</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WhatsappAssetPreview</name>
    <message>
        <source>Click to download and open file</source>
        <translation>Klicken, um die Datei herunterzuladen und zu öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Datei herunterladen und öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>WhatsappDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Notiz kann nicht gesendet werden, solange der Client offline ist</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Der Notiztext ist zu lang, höchstens %1 Zeichen!</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Unbearbeiteter WhatsApp-Eintrag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Latest message</source>
        <translation>Letzte Nachricht</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Ansicht zum Senden von Dateien schließen</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Datei hier ablegen, um sie an %1 zu senden</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>bowserTranslations</name>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>vesmor Video Conference</source>
        <translation>vesmor Videokonferenz</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Bitte auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Share screen</source>
        <translation>Bildschirm teilen</translation>
    </message>
    <message>
        <source>Start camera</source>
        <translation>Kamera starten</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Choose camera</source>
        <translation>Kamera wählen</translation>
    </message>
    <message>
        <source>Someone else is sharing their screen. Do you really want to replace the screenshare?</source>
        <translation>Jemand anderes teilt gerade den Bildschirm. Möchten Sie die Bildschirmfreigabe wirklich ersetzen?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Vorschau der Bildschirmfreigabe</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Teilen Sie Ihren Bildschirm oder Ihr Videobild mit einer der Schaltflächen unten</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>Möchten Sie Ihren Bildschirm oder nur ein Fenster teilen?</translation>
    </message>
    <message>
        <source>getting Camera failed</source>
        <translation>Zugriff auf die Kamera fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Bitte erlauben Sie den Zugriff auf Kamera und Mikrofon</translation>
    </message>
    <message>
        <source>No camera or microphone found.</source>
        <translation>Keine Kamera und kein Mikrofon gefunden.</translation>
    </message>
    <message>
        <source>The camera or microphone is already in use or unavailable.</source>
        <translation>Kamera oder Mikrofon werden bereits verwendet oder sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>An error occurred while accessing media devices.</source>
        <translation>Beim Zugriff auf die Mediengeräte ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occured</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>getting Screen/Window failed</source>
        <translation>Zugriff auf Bildschirm/Fenster fehlgeschlagen</translation>
    </message>
    <message>
        <source>Bring client to front</source>
        <translation>Client in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Switch to earpiece</source>
        <translation>Zur Hörmuschel wechseln</translation>
    </message>
    <message>
        <source>Switch to loudspeaker</source>
        <translation>Zum Lautsprecher wechseln</translation>
    </message>
    <message>
        <source>Switch between front and back camera</source>
        <translation>Zwischen Front- und Rückkamera wechseln</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>End the call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>Hide camera selection</source>
        <translation>Kameraauswahl ausblenden</translation>
    </message>
    <message>
        <source>Mute yourself</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Bildschirm teilen</translation>
    </message>
    <message>
        <source>Show camera selection</source>
        <translation>Kameraauswahl einblenden</translation>
    </message>
    <message>
        <source>Start your camera</source>
        <translation>Kamera einschalten</translation>
    </message>
    <message>
        <source>Stop your camera</source>
        <translation>Kamera ausschalten</translation>
    </message>
    <message>
        <source>Stop sharing your screen</source>
        <translation>Bildschirmfreigabe beenden</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Mikrofon einschalten</translation>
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
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerien</translation>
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
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenien</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Aserbaidschan</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesch</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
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
        <translation>Bolivien</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britisches Territorium im Indischen Ozean</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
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
        <translation>Kambodscha</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Zentralafrikanische Republik</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tschad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Weihnachtsinsel</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kokosinseln</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbien</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoren</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookinseln</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Zypern</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Demokratische Republik Kongo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dschibuti</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Osttimor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Äquatorialguinea</translation>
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
        <translation>Äthiopien</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandinseln</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Färöer</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidschi</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Französisch-Polynesien</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabun</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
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
        <translation>Griechenland</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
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
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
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
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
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
        <translation>Irland</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Isle of Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Elfenbeinküste</translation>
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
        <translation>Jordanien</translation>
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
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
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
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litauen</translation>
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
        <translation>Nordmazedonien</translation>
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
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Malediven</translation>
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
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretanien</translation>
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
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldau</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolei</translation>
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
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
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
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Niederländische Antillen</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Neukaledonien</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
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
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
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
        <translation>Palästina</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Neuguinea</translation>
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
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairninseln</translation>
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
        <translation>Katar</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Republik Kongo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Saint-Barthélemy</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>St. Helena</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre und Miquelon</translation>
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
        <translation>São Tomé und Príncipe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbien</translation>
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
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonen</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Südsudan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard und Jan Mayen</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrien</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadschikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tansania</translation>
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
        <translation>Tunesien</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkei</translation>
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
        <translation>Uganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Usbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vatikanstadt</translation>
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
        <translation>Wallis und Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Westsahara</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Sambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Simbabwe</translation>
    </message>
</context>
<context>
    <name>data::ChatMessage</name>
    <message>
        <source>Unknown participant joined</source>
        <translation>Ein unbekannter Teilnehmer ist beigetreten</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Ein unbekannter Teilnehmer hat die Gruppe verlassen</translation>
    </message>
    <message>
        <source>Participant %1 joined</source>
        <translation>Teilnehmer %1 ist beigetreten</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>Teilnehmer %1 hat die Gruppe verlassen</translation>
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
        <translation>Vesmor System – Zeitplaner</translation>
    </message>
</context>
<context>
    <name>data::GroupParticipant</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>data::JournalAnnotation</name>
    <message>
        <source>%1 wrote (%2)
%3</source>
        <translation>%1 schrieb (%2)
%3</translation>
    </message>
</context>
<context>
    <name>data::JournalEntry</name>
    <message>
        <source>There are no labels yet</source>
        <translation>Noch keine Labels vorhanden</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Telefonnummer: %1</translation>
    </message>
    <message>
        <source>Date / Time: %1</source>
        <translation>Datum / Uhrzeit: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Labels: %1</source>
        <translation>Labels: %1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Noch keine Notizen vorhanden</translation>
    </message>
    <message>
        <source>%1 shared information about the %2 with %3</source>
        <translation>%1 hat Informationen zum %2 mit %3 geteilt</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Sent a file</source>
        <translation>Hat eine Datei gesendet</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>Hat ein Bild gesendet</translation>
    </message>
    <message>
        <source>Vesmor System - Call Recording</source>
        <translation>Vesmor System – Gesprächsaufzeichnung</translation>
    </message>
    <message>
        <source>Vesmor System - Voicemail</source>
        <translation>Vesmor System – Voicemail</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Transkription läuft …</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Bitten Sie Ihren Administrator, die KI-Transkription zu aktivieren, um automatische Texttranskriptionen zu erhalten</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>This key is not configured</source>
        <translation>Diese Taste ist nicht konfiguriert</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Geben Sie eine gültige Nebenstelle ein</translation>
    </message>
    <message>
        <source>Enter a valid url</source>
        <translation>Geben Sie eine gültige URL ein</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Wählen Sie einen gültigen Kontakt</translation>
    </message>
    <message>
        <source>Choose a valid queue</source>
        <translation>Wählen Sie eine gültige Warteschlange</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company Phonebook Entry</source>
        <translation>Eintrag im Firmentelefonbuch</translation>
    </message>
    <message>
        <source>Private Phonebook Entry</source>
        <translation>Privater Telefonbucheintrag</translation>
    </message>
    <message>
        <source>Outlook Contact</source>
        <translation>Outlook-Kontakt</translation>
    </message>
    <message>
        <source>Android Contact</source>
        <translation>Android-Kontakt</translation>
    </message>
    <message>
        <source>Apple Contact</source>
        <translation>Apple-Kontakt</translation>
    </message>
    <message>
        <source>Datev Contact</source>
        <translation>DATEV-Kontakt</translation>
    </message>
</context>
<context>
    <name>data::VesmorGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>data::VesmorPrivatePhonebook</name>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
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
        <translation>Follow-me ändern</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Ändert die Follow-me-Einstellungen für eines oder mehrere Ihrer Geräte. Schaltet auch das Klingeln ganz ein oder aus</translation>
    </message>
    <message>
        <source>&lt;i&gt;Currently not available device&lt;/i&gt;</source>
        <translation>&lt;i&gt;Gerät derzeit nicht verfügbar&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;all phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;alle Telefone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;mobile phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mobiltelefone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;softphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;Softphones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;deskphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tischtelefone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;dect phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;DECT-Telefone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;interne&lt;/b&gt; Anrufe &lt;b&gt;aus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;interne&lt;/b&gt; Anrufe, Verzögerung unverändert</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;interne&lt;/b&gt; Anrufe &lt;b&gt;sofort&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;interne&lt;/b&gt; Anrufe &lt;b&gt;%1 s&lt;/b&gt; verzögert</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;externe&lt;/b&gt; Anrufe &lt;b&gt;aus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;externe&lt;/b&gt; Anrufe, Verzögerung unverändert</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;externe&lt;/b&gt; Anrufe &lt;b&gt;sofort&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;externe&lt;/b&gt; Anrufe &lt;b&gt;%1 s&lt;/b&gt; verzögert</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;Warteschlangen&lt;/b&gt;-Anrufe &lt;b&gt;aus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;Warteschlangen&lt;/b&gt;-Anrufe, Verzögerung unverändert</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;Warteschlangen&lt;/b&gt;-Anrufe &lt;b&gt;sofort&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;Warteschlangen&lt;/b&gt;-Anrufe &lt;b&gt;%1 s&lt;/b&gt; verzögert</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Klingelverhalten für %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams In Call Trigger</source>
        <translation>Auslöser „Microsoft Teams im Gespräch“</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Profil wechseln, wenn Microsoft Teams in einem Gespräch ist</translation>
    </message>
    <message>
        <source>Microsoft Teams In Call</source>
        <translation>Microsoft Teams im Gespräch</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Gruppe stummschalten</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Schaltet eine oder mehrere Gruppen stumm, um keine Benachrichtigungen mehr zu erhalten</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>&lt;b&gt;Alle&lt;/b&gt; Gruppen stummschalten</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Gruppe &lt;b&gt;%1&lt;/b&gt; stummschalten</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time Trigger</source>
        <translation>Zeitauslöser</translation>
    </message>
    <message>
        <source>Switch Profile depending on a specified time and day setting</source>
        <translation>Profil abhängig von eingestellter Uhrzeit und Wochentagen wechseln</translation>
    </message>
    <message>
        <source>Monday to Sunday</source>
        <translation>Montag bis Sonntag</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Montag bis Freitag</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sa.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>So.</translation>
    </message>
    <message>
        <source>No days configured yet</source>
        <translation>Noch keine Tage eingestellt</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team Login</source>
        <translation>Team-Anmeldung</translation>
    </message>
    <message>
        <source>Login to one or more teams</source>
        <translation>Bei einem oder mehreren Teams anmelden</translation>
    </message>
    <message>
        <source>Login &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Bei &lt;b&gt;allen&lt;/b&gt; Teams anmelden</translation>
    </message>
    <message>
        <source>Login team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Bei Team &lt;b&gt;%1&lt;/b&gt; anmelden</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLogoutAction</name>
    <message>
        <source>Team Logout</source>
        <translation>Team-Abmeldung</translation>
    </message>
    <message>
        <source>Logout from one or more teams</source>
        <translation>Von einem oder mehreren Teams abmelden</translation>
    </message>
    <message>
        <source>Logout &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Von &lt;b&gt;allen&lt;/b&gt; Teams abmelden</translation>
    </message>
    <message>
        <source>Logout team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Von Team &lt;b&gt;%1&lt;/b&gt; abmelden</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>data::profile::QueuePauseAction</name>
    <message>
        <source>Team Pause</source>
        <translation>Team-Pause</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>In einem oder mehreren Teams pausieren, um keine Anrufe mehr zu erhalten</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>In Team &lt;b&gt;%1&lt;/b&gt; pausieren mit Grund &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>In Team &lt;b&gt;%1&lt;/b&gt; pausieren</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>In &lt;b&gt;allen&lt;/b&gt; Teams pausieren mit Grund &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>In &lt;b&gt;allen&lt;/b&gt; Teams pausieren</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team Unpause</source>
        <translation>Team-Pause beenden</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to starte receiving calls again</source>
        <translation>Pause in einem oder mehreren Teams beenden, um wieder Anrufe zu erhalten</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pause in &lt;b&gt;allen&lt;/b&gt; Teams beenden</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause in Team &lt;b&gt;%1&lt;/b&gt; beenden</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM Mode</source>
        <translation>GSM-Modus festlegen</translation>
    </message>
    <message>
        <source>Enable/Disable GSM Mode for all my mobile phones</source>
        <translation>GSM-Modus für alle meine Mobiltelefone ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;on&lt;/b&gt;</source>
        <translation>GSM-Modus &lt;b&gt;ein&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;off&lt;/b&gt;</source>
        <translation>GSM-Modus &lt;b&gt;aus&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetLocationAction</name>
    <message>
        <source>Set Location</source>
        <translation>Standort festlegen</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Einen bestimmten Standort festlegen, womöglich mit anderen Telefonen</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Zum Standort &lt;b&gt;%1&lt;/b&gt; wechseln</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set Outbound Route</source>
        <translation>Ausgehende Route festlegen</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Legen Sie über eine Ausgangsregel fest, welche Rufnummer (CID) bei ausgehenden Anrufen angezeigt wird – über ein Team oder direkt über eine Amtsleitung.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;Outbound Route&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ausgehende Route&lt;/b&gt; festlegen</translation>
    </message>
    <message>
        <source>Switch to Outbound Route &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Zur ausgehenden Route &lt;b&gt;%1&lt;/b&gt; wechseln</translation>
    </message>
</context>
<context>
    <name>data::profile::SetRedirectNumberAction</name>
    <message>
        <source>Set redirect number</source>
        <translation>Umleitungsnummer festlegen</translation>
    </message>
    <message>
        <source>Set a redirection to given target</source>
        <translation>Eine Umleitung auf das angegebene Ziel einrichten</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Umleitung auf &lt;b&gt;%1&lt;/b&gt; einrichten</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Gruppe laut schalten</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Stummschaltung einer oder mehrerer Gruppen aufheben, um wieder Benachrichtigungen zu erhalten</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Stummschaltung &lt;b&gt;aller&lt;/b&gt; Gruppen aufheben</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Stummschaltung der Gruppe &lt;b&gt;%1&lt;/b&gt; aufheben</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset Location</source>
        <translation>Standort aufheben</translation>
    </message>
    <message>
        <source>Logout from the current location</source>
        <translation>Vom aktuellen Standort abmelden</translation>
    </message>
    <message>
        <source>Logout from &lt;b&gt;current&lt;/b&gt; location</source>
        <translation>Vom &lt;b&gt;aktuellen&lt;/b&gt; Standort abmelden</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetRedirectAction</name>
    <message>
        <source>Unset redirection</source>
        <translation>Umleitung aufheben</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Eine aktuell gesetzte Umleitung aufheben</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>&lt;b&gt;Aktuelle&lt;/b&gt; Umleitung aufheben</translation>
    </message>
</context>
<context>
    <name>data::queue::TeamCallWaiting</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>data::roster::RosterList</name>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>KI-Agent</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Vesmor System</source>
        <translation>Vesmor System</translation>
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
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>data::ui::WhatsappJournal</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>execute a command in a already running vesmor client</source>
        <translation>einen Befehl in einem bereits laufenden vesmor Client ausführen</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>Argumente, z. B. dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Amerikanische Jungferninseln</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikanisch-Samoa</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antigua and Barbuda </source>
        <translation>Antigua und Barbuda</translation>
    </message>
    <message>
        <source>The Commonwealth of The Bahamas</source>
        <translation>Bahamas</translation>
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
        <translation>Britische Jungferninseln</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>Dominikanische Republik</translation>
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
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaimaninseln</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Nördliche Marianen</translation>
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
        <translation>St. Kitts und Nevis</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>St. Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>St. Vincent und die Grenadinen</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>Trinidad und Tobago</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- und Caicosinseln</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>The phonebook entry has no valid id</source>
        <translation>Der Telefonbucheintrag hat keine gültige ID</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Es konnte keine sichere Verbindung hergestellt werden zu </translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Saved new key configuration</source>
        <translation>Neue Tastenbelegung gespeichert</translation>
    </message>
    <message>
        <source>Could not reset blf configuration</source>
        <translation>BLF-Konfiguration konnte nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Could not save blf configuration</source>
        <translation>BLF-Konfiguration konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>service::BowserService</name>
    <message>
        <source>Failed to start Bowser WS Sever on Port: %1</source>
        <translation>Der Bowser-WS-Server konnte auf Port %1 nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to start Bowser HTTP Server on Port: %1</source>
        <translation>Der Bowser-HTTP-Server konnte auf Port %1 nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>Nachricht kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>Sie dürfen keine Nachricht senden</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>Datei kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Nachricht gelöscht</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>Nachricht kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>Reaktion kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regularly file</source>
        <translation>Datei kann nicht gesendet werden, es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Datei kann nicht gesendet werden, sie ist zu groß</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Datei kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>Datei kann nicht gesendet werden, der Server hat sein Limit erreicht</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>Sie dürfen keine Datei senden</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Dateiübertragung abgebrochen</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>Emoji-Reaktion kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Der Nachrichtentext ist zu lang, höchstens %1 Zeichen!</translation>
    </message>
</context>
<context>
    <name>service::ContactService</name>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>service::ExtensionSwitchService</name>
    <message>
        <source>vesmor System</source>
        <translation>vesmor System</translation>
    </message>
</context>
<context>
    <name>service::FileTransferService</name>
    <message>
        <source>Unable to start audio playback.</source>
        <translation>Die Audiowiedergabe kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Herunterladen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>You&apos;re offline, download failed.</source>
        <translation>Sie sind offline, Herunterladen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>Datei %1 konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>Datei konnte nicht heruntergeladen werden, kein Download-Ordner eingerichtet!</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>Datei konnte nicht heruntergeladen werden, der eingestellte Zielordner „%1“ existiert nicht!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Herunterladen fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>service::FollowMeService</name>
    <message>
        <source>Could not save the follow-me settings</source>
        <translation>Die Follow-me-Einstellungen konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not mute group. %1</source>
        <translation>Gruppe kann nicht stummgeschaltet werden. %1</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Teilnehmer entfernt</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Sie sind offline</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>Das neue Passwort muss mindestens 8 Zeichen lang sein</translation>
    </message>
    <message>
        <source>The new password needs to be less then 50 characters in length</source>
        <translation>Das neue Passwort muss kürzer als 50 Zeichen sein</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Das Passwort wurde geändert</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>Das Passwort konnte nicht geändert werden. Möglicherweise erfüllt es die Anforderungen an die Passwortkomplexität nicht</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>Das Profilbild konnte nicht innerhalb der Größengrenze komprimiert werden</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>Transcription is empty</source>
        <translation>Die Transkription ist leer</translation>
    </message>
    <message>
        <source>Transcription Failure</source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 hat das Label %2 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 hat das Label %2 entfernt</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>Sie haben keine Berechtigung, Journalnotizen zu erstellen. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>Sie haben keine Berechtigung, ein Journal-Label zu erstellen. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>Sie haben keine Berechtigung, Journal-Labels zu erstellen. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>Journaleintrag nicht gefunden, Notiz kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>Journaleintrag nicht gefunden, Label kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>Journaleintrag nicht gefunden, Label kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>Label auf dem Server nicht gefunden, bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Beim Erstellen der Journalnotiz ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Beim Erstellen des Journal-Labels ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Beim Entfernen des Journal-Labels ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The journal note could not be saved.</source>
        <translation>Die Journalnotiz konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 hat das Symbol auf %2 geändert</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 hat diesen Eintrag als ungelesen markiert</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 hat diesen Eintrag als gelesen markiert</translation>
    </message>
</context>
<context>
    <name>service::OAuthFlow</name>
    <message>
        <source>The token request failed: %1</source>
        <translation>Die Token-Anfrage ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The sign-in service sent no access token.</source>
        <translation>Der Anmeldedienst hat kein Zugriffstoken gesendet.</translation>
    </message>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>Der Anmeldedienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Der Webbrowser konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The sign-in service sent no authorization code.</source>
        <translation>Der Anmeldedienst hat keinen Autorisierungscode gesendet.</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>Der Anmeldedienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>No local port from 3000 to 3009 is free for the sign-in.</source>
        <translation>Für die Anmeldung ist kein lokaler Port von 3000 bis 3009 frei.</translation>
    </message>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Anmeldedaten empfangen. Fahren Sie in der App fort.</translation>
    </message>
    <message>
        <source>Open vesmor app</source>
        <translation>vesmor-App öffnen</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Beim Festlegen der ausgehenden Route ist ein Fehler aufgetreten, die letzte wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>Die angegebene ausgehende Route wurde auf dem Server nicht gefunden, die letzte wird wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Wählen fehlgeschlagen, für den Benutzer ist keine gültige Telefonnummer eingerichtet.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Wählen fehlgeschlagen, der Benutzer ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>Eine leere Nummer kann nicht gewählt werden</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Wählen fehlgeschlagen, es läuft gerade ein Videoanruf</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>Während eines aktiven Anrufs kann kein Gruppenanruf gestartet werden</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Wählen fehlgeschlagen, da bereits zwei Anrufe bestehen</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>Der aktuelle Anruf ist ein Systemanruf, es kann kein neuer Anruf erstellt werden!</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>Der aktuelle Anruf ist ein Gruppenanruf, es kann kein neuer Anruf erstellt werden!</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>Es klingelt bereits ein Anruf, es kann kein neuer Anruf erstellt werden!</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>Die eigene Telefonnummer kann nicht gewählt werden</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Wählen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>Anruf konnte nicht aufgebaut werden</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Wählen fehlgeschlagen, da Sie kein Telefon haben</translation>
    </message>
    <message>
        <source>Dial failed. Reason: %1</source>
        <translation>Wählen fehlgeschlagen. Grund: %1</translation>
    </message>
    <message>
        <source>Offhook failed.</source>
        <translation>Abheben fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Offhook failed. Reason: %1</source>
        <translation>Abheben fehlgeschlagen. Grund: %1</translation>
    </message>
    <message>
        <source>Can not create conference, video or screensharing is still active</source>
        <translation>Konferenz kann nicht erstellt werden, Video oder Bildschirmfreigabe ist noch aktiv</translation>
    </message>
</context>
<context>
    <name>service::PickupService</name>
    <message>
        <source>Pickup failed. Reason: %1</source>
        <translation>Übernahme fehlgeschlagen. Grund: %1</translation>
    </message>
    <message>
        <source>Can&apos;t pickup call because there already is an active call</source>
        <translation>Anruf kann nicht übernommen werden, da bereits ein aktiver Anruf besteht</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Can not delete profile, profile is currently active.</source>
        <translation>Das Profil kann nicht gelöscht werden, es ist gerade aktiv.</translation>
    </message>
    <message>
        <source>Storing a profile is not possible, because the current timezone &quot;%1&quot; can&apos;t be processed by the server</source>
        <translation>Das Profil kann nicht gespeichert werden, weil der Server die aktuelle Zeitzone „%1“ nicht verarbeiten kann</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to create/update/delete profile.</source>
        <translation>Sie haben keine Berechtigung, Profile zu erstellen, zu ändern oder zu löschen.</translation>
    </message>
    <message>
        <source>Could not save Profile. Is the Microsoft teams integration enabled serverside?</source>
        <translation>Das Profil konnte nicht gespeichert werden. Ist die Microsoft-Teams-Integration auf dem Server aktiviert?</translation>
    </message>
    <message>
        <source>Error on create/update/delete profile. Please try again.</source>
        <translation>Fehler beim Erstellen, Ändern oder Löschen des Profils. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>service::SecretStore</name>
    <message>
        <source>The password could not be stored safely. You will have to sign in again after a restart.</source>
        <translation>Das Passwort konnte nicht sicher gespeichert werden. Nach einem Neustart müssen Sie sich erneut anmelden.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Sie sind offline</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Bitte aktualisieren Sie den Client, der Server unterstützt die installierte Version nicht</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Serverinstanz nicht verfügbar</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting..</source>
        <translation>Verbindung unterbrochen. Neu verbinden …</translation>
    </message>
    <message>
        <source>You appear to be offline</source>
        <translation>Sie scheinen offline zu sein</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Es konnte keine sichere Verbindung hergestellt werden zu </translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>WhatsApp-Nachricht kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>WhatsApp-Vorlagennachricht kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Datei kann nicht gesendet werden, es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Datei kann nicht gesendet werden, sie ist zu groß</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Datei kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Dateiübertragung abgebrochen</translation>
    </message>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Unbekannter Nachrichtentyp: „%1“</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Der Notiztext ist zu lang, höchstens %1 Zeichen!</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>Daten konnten nicht gespeichert werden, der Datenträger ist fast voll</translation>
    </message>
</context>
<context>
    <name>service::store::NoteStore</name>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 hat diesen Eintrag als gelesen markiert</translation>
    </message>
</context>
<context>
    <name>ui::ActionsController</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Account Circle</source>
        <translation>Kontokreis</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Alternate email</source>
        <translation>Alternative E-Mail</translation>
    </message>
    <message>
        <source>Archive modern</source>
        <translation>Archiv modern</translation>
    </message>
    <message>
        <source>Folder open</source>
        <translation>Ordner offen</translation>
    </message>
    <message>
        <source>Bar chart</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>Stacked line chart</source>
        <translation>Gestapeltes Liniendiagramm</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Send to mobile</source>
        <translation>An Mobilgerät senden</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Send 1</source>
        <translation>Senden 1</translation>
    </message>
    <message>
        <source>Send 2</source>
        <translation>Senden 2</translation>
    </message>
    <message>
        <source>Home modern</source>
        <translation>Haus modern</translation>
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
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Edit square</source>
        <translation>Quadrat bearbeiten</translation>
    </message>
    <message>
        <source>Calendar month</source>
        <translation>Kalendermonat</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Nicht interessiert</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>Aktion „%1“ konnte nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>Aktionen konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Aktionen exportiert, die Datei finden Sie im ausgewählten Ordner</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>Aktionen konnten nicht importiert werden, die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>Aktionen konnten nicht importiert werden, die Datei ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>Aktionen konnten nicht importiert werden, keine gültige JSON-Datei</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Aktionen importiert.</translation>
    </message>
    <message>
        <source>starts %1 %2</source>
        <translation>startet %1 %2</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>öffnet %1</translation>
    </message>
    <message>
        <source>only by hand</source>
        <translation>nur manuell</translation>
    </message>
    <message>
        <source>automatically on calls</source>
        <translation>automatisch bei Anrufen</translation>
    </message>
    <message>
        <source>The file holds these actions:</source>
        <translation>Die Datei enthält diese Aktionen:</translation>
    </message>
    <message>
        <source>Do you want to import them?</source>
        <translation>Möchten Sie sie importieren?</translation>
    </message>
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Bitte korrigieren Sie die ungültigen Tastendefinitionen</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>Nachrichten, die älter als 8 Stunden sind, können nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Bitte starten Sie den Client neu, um die Sprache zu wechseln.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Etwas ist schiefgelaufen, es wurden keine Dateien oder Texte zum Senden übergeben.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>Datei %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>%1 wird als Mikrofon und %2 als Lautsprecher verwendet</translation>
    </message>
    <message>
        <source>No Speakers available, cannot use vesmor Softphone.</source>
        <translation>Keine Lautsprecher verfügbar, das vesmor Softphone kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>No Microphones available, cannot use vesmor Softphone.</source>
        <translation>Keine Mikrofone verfügbar, das vesmor Softphone kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Neues Audiogerät hinzugefügt: %1. Möchten Sie es verwenden?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Neue Audiogeräte hinzugefügt. Möchten Sie sie verwenden?</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>Ungültiges Gerät ausgewählt.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My Devices</source>
        <translation>Meine Geräte</translation>
    </message>
    <message>
        <source>Device types</source>
        <translation>Gerätetypen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Deskphone</source>
        <translation>Tischtelefon</translation>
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
        <translation>Senden des Faxes fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Datei %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>Datei zu groß, höchstens 10 MB erlaubt</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>Das Senden der Faxdatei konnte nicht vorbereitet werden. Der Server meldete den Fehler: %1</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>Datei (%1) konnte nicht geöffnet werden, das Senden des Faxes wird abgebrochen</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>%1 wird hochgeladen: %2 %</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Fax erfolgreich gesendet</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Beim Senden des Faxes ist ein Fehler aufgetreten</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Unterstützung für %1 wird aktiviert, bitte warten</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>Unterstützung für %1 aktiviert</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>Unterstützung für %1 deaktiviert</translation>
    </message>
    <message>
        <source>Headset attached: %1</source>
        <translation>Headset angeschlossen: %1</translation>
    </message>
    <message>
        <source>Headset detached.</source>
        <translation>Headset getrennt.</translation>
    </message>
    <message>
        <source>Headset detached: %1</source>
        <translation>Headset getrennt: %1</translation>
    </message>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Neues Kuando Busylight erkannt</translation>
    </message>
</context>
<context>
    <name>ui::JournalController</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>External message</source>
        <translation>Externe Nachricht</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Interne Notiz</translation>
    </message>
    <message>
        <source>Journal entry not found, can not open journal details.</source>
        <translation>Journaleintrag nicht gefunden, Details können nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallNotification</name>
    <message>
        <source>Conference call</source>
        <translation>Konferenzgespräch</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <source>Waiting forwarded call</source>
        <translation>Wartender weitergeleiteter Anruf</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Wartender Anruf</translation>
    </message>
    <message>
        <source>Incoming forwarded team call</source>
        <translation>Eingehender weitergeleiteter Teamanruf</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Eingehender Teamanruf</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Eingehender weitergeleiteter Anruf</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Forwarded team call on hold</source>
        <translation>Weitergeleiteter Teamanruf gehalten</translation>
    </message>
    <message>
        <source>Team call on hold</source>
        <translation>Teamanruf gehalten</translation>
    </message>
    <message>
        <source>Forwarded call on hold</source>
        <translation>Weitergeleiteter Anruf gehalten</translation>
    </message>
    <message>
        <source>Call on hold</source>
        <translation>Anruf gehalten</translation>
    </message>
    <message>
        <source>Active forwarded team call</source>
        <translation>Aktiver weitergeleiteter Teamanruf</translation>
    </message>
    <message>
        <source>Active team call</source>
        <translation>Aktiver Teamanruf</translation>
    </message>
    <message>
        <source>Active forwarded call</source>
        <translation>Aktiver weitergeleiteter Anruf</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Aktiver Anruf</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>App öffnen</translation>
    </message>
    <message>
        <source>Hangup Conf</source>
        <translation>Konferenz beenden</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Hold &amp; Accept</source>
        <translation>Halten &amp; annehmen</translation>
    </message>
    <message>
        <source>Hangup &amp; Accept</source>
        <translation>Auflegen &amp; annehmen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallbackNotification</name>
    <message>
        <source>is now available</source>
        <translation>ist jetzt erreichbar</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Chat öffnen</translation>
    </message>
    <message>
        <source>Call user</source>
        <translation>Benutzer anrufen</translation>
    </message>
</context>
<context>
    <name>ui::LinuxChatNotification</name>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 hat ein Foto gesendet</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 hat eine Datei gesendet</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Chat öffnen</translation>
    </message>
</context>
<context>
    <name>ui::LinuxGroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Gruppenanruf</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>App öffnen</translation>
    </message>
    <message>
        <source>Join Conference</source>
        <translation>Konferenz beitreten</translation>
    </message>
</context>
<context>
    <name>ui::LinuxNotificationController</name>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>Sie haben %1 Nachrichten in %2 verschiedenen Chats</translation>
    </message>
    <message>
        <source>New chat messages</source>
        <translation>Neue Chatnachrichten</translation>
    </message>
    <message>
        <source>You have 1 missed call from %1 </source>
        <translation>Sie haben 1 verpassten Anruf von %1 </translation>
    </message>
    <message>
        <source>The caller left a new voicemail.</source>
        <translation>Der Anrufer hat eine neue Voicemail hinterlassen.</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Verpasster Anruf</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Rückruf geplant</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPdfJobNotification</name>
    <message>
        <source>New PDF fax job.</source>
        <translation>Neuer PDF-Faxauftrag.</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Chat öffnen</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>Formular öffnen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPickupNotification</name>
    <message>
        <source>Pickup Call</source>
        <translation>Anruf übernehmen</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>App öffnen</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Anruf übernehmen</translation>
    </message>
</context>
<context>
    <name>ui::LinuxTextNotification</name>
    <message>
        <source>Open App</source>
        <translation>App öffnen</translation>
    </message>
</context>
<context>
    <name>ui::LinuxWhatsappNotification</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Neue WhatsApp-Nachricht</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 hat eine WhatsApp-Nachricht gesendet</translation>
    </message>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 hat ein Foto gesendet</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 hat eine Datei gesendet</translation>
    </message>
    <message>
        <source>Open WhatsApp Chat</source>
        <translation>WhatsApp-Chat öffnen</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No Location</source>
        <translation>Kein Standort</translation>
    </message>
    <message>
        <source>The new preferred device is: %1</source>
        <translation>Das neue bevorzugte Gerät ist: %1</translation>
    </message>
</context>
<context>
    <name>ui::MainFormController</name>
    <message>
        <source>This client is currently running in RDP mode.</source>
        <translation>Dieser Client läuft gerade im RDP-Modus.</translation>
    </message>
    <message>
        <source>Unable to open link: %1</source>
        <translation>Link konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Could not open phonebook entry. %1</source>
        <translation>Telefonbucheintrag konnte nicht geöffnet werden. %1</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>New chat messages</source>
        <translation>Neue Chatnachrichten</translation>
    </message>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>Sie haben %1 Nachrichten in %2 verschiedenen Chats</translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>%1 konnte nicht angerufen werden, weil alle Geräte dieses Benutzers deaktiviert sind</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Rückruf geplant</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
</context>
<context>
    <name>ui::OutboundRuleController</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Wählen fehlgeschlagen, kein Gerät ausgewählt</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>Der Ordner für das Senden von PDFs ist ungültig. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>Sie haben keine Berechtigung, Dateien aus %1 zu lesen</translation>
    </message>
    <message>
        <source>PDF-s from %1 are not sent as fax: other users can write to this directory. Please select a directory that only you can write to.</source>
        <translation>PDFs aus %1 werden nicht als Fax gesendet: Andere Benutzer können in diesen Ordner schreiben. Bitte wählen Sie einen Ordner, in den nur Sie schreiben können.</translation>
    </message>
    <message>
        <source>%1 is not sent as fax: it belongs to another user.</source>
        <translation>%1 wird nicht als Fax gesendet: Die Datei gehört einem anderen Benutzer.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript ist nicht installiert.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>Beim Testen von Ghostscript ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>Ghostscript-Test erfolgreich!</translation>
    </message>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Fax „%1“ an „%2“ senden</translation>
    </message>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>Der Ordner „Send“ kann nicht erstellt werden. Bitte prüfen Sie die Berechtigungen oder wählen Sie einen anderen Ordner</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to Send directory.r</source>
        <translation>Datei %1 kann nicht in den Ordner „Send“ verschoben werden.</translation>
    </message>
    <message>
        <source>The fax folder is your download folder: every downloaded PDF with a fax number would be faxed. Choose a folder of its own.</source>
        <translation>Der Faxordner ist Ihr Download-Ordner: Jede heruntergeladene PDF mit einer Faxnummer würde gefaxt. Wählen Sie einen eigenen Ordner.</translation>
    </message>
</context>
<context>
    <name>ui::ProfileController</name>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Homeoffice</source>
        <translation>Homeoffice</translation>
    </message>
    <message>
        <source>Hard working</source>
        <translation>Viel zu tun</translation>
    </message>
    <message>
        <source>Dnd</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Dnd alternative</source>
        <translation>Nicht stören (Alternative)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kaffee</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Tee</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Rauchen</translation>
    </message>
    <message>
        <source>Dining</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagspause</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Einkaufen</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Vacation / Non-Work</source>
        <translation>Urlaub / arbeitsfrei</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Stroller</source>
        <translation>Kinderwagen</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Krank</translation>
    </message>
    <message>
        <source>Commute</source>
        <translation>Arbeitsweg</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Zu Fuß</translation>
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
        <translation>Zug</translation>
    </message>
    <message>
        <source>Motorbike</source>
        <translation>Motorrad</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Fahrrad</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Exclamationmark</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pinnnadel</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
</context>
<context>
    <name>ui::ProxyController</name>
    <message>
        <source>The proxy settings could not be saved.</source>
        <translation>Die Proxy-Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Bitte starten Sie den Client neu, um den Darstellungsmodus zu ändern</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Lautlos</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top Hit</source>
        <translation>Top-Treffer</translation>
    </message>
    <message>
        <source>Contacts (%1)</source>
        <translation>Kontakte (%1)</translation>
    </message>
    <message>
        <source>Phonebook (%1)</source>
        <translation>Telefonbuch (%1)</translation>
    </message>
    <message>
        <source>Journal (%1)</source>
        <translation>Journal (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Chatarchiv (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Zum Mini-Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Zum normalen Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to Expanded</source>
        <translation>Zum erweiterten Modus wechseln</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Aktuelle Unterhaltung schließen</translation>
    </message>
    <message>
        <source>Open Roster</source>
        <translation>Kontaktliste öffnen</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Journal öffnen</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Telefonbuch öffnen</translation>
    </message>
    <message>
        <source>Open Start</source>
        <translation>Startseite öffnen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>Tastenkürzel „%1“ überschneidet sich mit „%2“</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>Die Tastenkürzel wurden auf Standard zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Ein anderer Client hat die SIP-Verbindung registriert</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>Das Softphone hat keine SIP-Verbindung</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>Support-Informationen konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Support Info saved in downloads folder.</source>
        <translation>Support-Informationen im Download-Ordner gespeichert.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Status ändern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
</context>
<context>
    <name>ui::TeamController</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Pausiert: %1</translation>
    </message>
</context>
<context>
    <name>ui::ToastController</name>
    <message>
        <source>Can not send %1</source>
        <translation>%1 kann nicht gesendet werden</translation>
    </message>
</context>
<context>
    <name>ui::UILoader</name>
    <message>
        <source>A view could not be loaded: %1</source>
        <translation>Eine Ansicht konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>You&apos;re on an unsupported linux distribution, automatic updates are disabled</source>
        <translation>Sie verwenden eine nicht unterstützte Linux-Distribution, automatische Updates sind deaktiviert</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Update wird geladen: %1</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Ihr Client ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Eine neue Version ist verfügbar, bitte starten Sie zum Installieren neu.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Herunterladen des Updates fehlgeschlagen. Sie können es jetzt erneut versuchen oder auf ein automatisches Update warten.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Ihr Update-Kanal „%1“ ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>Die stabile Version konnte nicht heruntergeladen werden, bitte versuchen Sie es später erneut</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>Only blur background</source>
        <translation>Nur Hintergrund weichzeichnen</translation>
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
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbeitsplatz</translation>
    </message>
</context>
<context>
    <name>ui::VxAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>Die Aufnahme kann nicht abgespielt werden, weil die URL der Datei fehlt</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>Wiedergabe nicht möglich, weil kein Lautsprecher eingerichtet ist.</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>%1 kann nicht gesendet werden</translation>
    </message>
</context>
<context>
    <name>ui::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>Die Headset-Unterstützung für %1 ist deaktiviert und kann nicht aktiviert werden</translation>
    </message>
</context>
<context>
    <name>ui::headset::JabraHeadset</name>
    <message>
        <source>To finish configuration, please restart the client.</source>
        <translation>Bitte starten Sie den Client neu, um die Konfiguration abzuschließen.</translation>
    </message>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Aktivieren des Jabra-Headsets fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>Debug-Modus ist aktiv</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>Request timeout</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>You&apos;re offline</source>
        <translation>Sie sind offline</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Nicht unterstützte Adresse</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>Der Host erfordert eine Authentifizierung</translation>
    </message>
    <message>
        <source>Image too large</source>
        <translation>Bild zu groß</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Keine Antwort</translation>
    </message>
</context>
<context>
    <name>vx::KxSoftphone</name>
    <message>
        <source>Call rejected</source>
        <translation>Anruf abgewiesen</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Ziel nicht gefunden</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>Vorübergehend nicht erreichbar</translation>
    </message>
    <message>
        <source>Line is busy</source>
        <translation>Leitung besetzt</translation>
    </message>
</context>
<context>
    <name>vx::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Das Annehmen von Anrufen ist derzeit nicht möglich</translation>
    </message>
</context>
<context>
    <name>vx::VXHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>Update auf %1 verhindert, weil Ihre Betriebssystemversion %2 nicht mehr unterstützt wird. Mindestens %3 ist erforderlich.</translation>
    </message>
</context>
</TS>
