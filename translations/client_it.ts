<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About vesmor client</source>
        <translation>Informazioni sul client vesmor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Switch to beta</source>
        <translation>Passa alla beta</translation>
    </message>
    <message>
        <source>Go back to stable</source>
        <translation>Torna alla versione stabile</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>License Terms</source>
        <translation>Termini di licenza</translation>
    </message>
</context>
<context>
    <name>Action</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Almeno un&apos;azione deve essere preferita</translation>
    </message>
    <message>
        <source>Start application</source>
        <translation>Avvia applicazione</translation>
    </message>
    <message>
        <source>Open a url</source>
        <translation>Apri un URL</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivata</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Attiva/disattiva preferito</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>App path</source>
        <translation>Percorso dell&apos;applicazione</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Parametri dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Questo URL non è valido</translation>
    </message>
    <message>
        <source>Action Icon</source>
        <translation>Icona dell&apos;azione</translation>
    </message>
    <message>
        <source>Enable action automatic</source>
        <translation>Esegui l&apos;azione automaticamente</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Call direction</source>
        <translation>Direzione della chiamata</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>In entrata</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>on ringing</source>
        <translation>allo squillo</translation>
    </message>
    <message>
        <source>on accepting</source>
        <translation>alla risposta</translation>
    </message>
    <message>
        <source>on hangup</source>
        <translation>al riaggancio</translation>
    </message>
</context>
<context>
    <name>ActionCell</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Almeno un&apos;azione deve essere preferita</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivata</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Manual action</source>
        <translation>Azione manuale</translation>
    </message>
    <message>
        <source>Automatic action</source>
        <translation>Azione automatica</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Really delete action?</source>
        <translation>Eliminare davvero l&apos;azione?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Stai per eliminare l&apos;azione &lt;b&gt;%1&lt;/b&gt;. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Attiva/disattiva preferito</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Assegna un nome all&apos;azione, di almeno 3 caratteri</translation>
    </message>
    <message>
        <source>Edit application action</source>
        <translation>Modifica azione applicazione</translation>
    </message>
    <message>
        <source>Edit url action</source>
        <translation>Modifica azione URL</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Eliminare davvero?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Stai per eliminare l&apos;azione &lt;b&gt;%1&lt;/b&gt;. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Import actions?</source>
        <translation>Importare le azioni?</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>Add app action</source>
        <translation>Aggiungi azione applicazione</translation>
    </message>
    <message>
        <source>Add url action</source>
        <translation>Aggiungi azione URL</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>Reimpostare davvero le azioni?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>Stai per eliminare tutte le tue azioni. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Configured Actions</source>
        <translation>Azioni configurate</translation>
    </message>
    <message>
        <source>An action opens an external application or requests a web address with GET when certain events happen. Available placeholders:</source>
        <translation>Un&apos;azione apre un&apos;applicazione esterna o richiama un indirizzo web con GET al verificarsi di determinati eventi. Segnaposto disponibili:</translation>
    </message>
</context>
<context>
    <name>AddNewCall</name>
    <message>
        <source>Add new call</source>
        <translation>Aggiungi nuova chiamata</translation>
    </message>
    <message>
        <source>Tip: you can also add a call by directly calling somebody via your contactlist, phonebook or journal.</source>
        <translation>Suggerimento: puoi aggiungere una chiamata anche chiamando direttamente qualcuno dall&apos;elenco contatti, dalla rubrica o dal registro.</translation>
    </message>
    <message>
        <source>Start new call</source>
        <translation>Avvia nuova chiamata</translation>
    </message>
</context>
<context>
    <name>AddToGroup</name>
    <message>
        <source>Add users to group</source>
        <translation>Aggiungi utenti al gruppo</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtra…</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>No users available</source>
        <translation>Nessun utente disponibile</translation>
    </message>
</context>
<context>
    <name>AdditionalCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Transfer call</source>
        <translation>Trasferisci la chiamata</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Alterna</translation>
    </message>
    <message>
        <source>Unhold</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Unhold the call</source>
        <translation>Riprendi la chiamata in attesa</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Avvia chat con</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Hang up the call</source>
        <translation>Chiudi la chiamata</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Call details</source>
        <translation>Dettagli della chiamata</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Collega con %1</translation>
    </message>
</context>
<context>
    <name>AdditionalIncomingCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Do a blind transfer</source>
        <translation>Trasferimento cieco</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Apri chat</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Open call details</source>
        <translation>Apri i dettagli della chiamata</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Silenzia suoneria</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Silenzia la chiamata in arrivo</translation>
    </message>
    <message>
        <source>Hangup and Accept</source>
        <translation>Riaggancia e rispondi</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Riaggancia e rispondi</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
</context>
<context>
    <name>AdvancedAudioSettingsPopup</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Impostazioni audio avanzate</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Suonerie</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Vivavoce</translation>
    </message>
    <message>
        <source>Headset Integration</source>
        <translation>Integrazione cuffie</translation>
    </message>
    <message>
        <source>Kuando Busylight</source>
        <translation>Kuando Busylight</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Different Ringtones</source>
        <translation>Suonerie diverse</translation>
    </message>
    <message>
        <source>Use different Ringtones</source>
        <translation>Usa suonerie diverse</translation>
    </message>
    <message>
        <source>Internal ringtone</source>
        <translation>Suoneria interna</translation>
    </message>
    <message>
        <source>External ringtone</source>
        <translation>Suoneria esterna</translation>
    </message>
    <message>
        <source>Team ringtone</source>
        <translation>Suoneria team</translation>
    </message>
    <message>
        <source>Doorbell ringtone</source>
        <translation>Suoneria citofono</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (attivo)</translation>
    </message>
    <message>
        <source>Kuando Ringtone</source>
        <translation>Suoneria Kuando</translation>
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
        <translation>Volume suoneria Kuando</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Enable automatic updates</source>
        <translation>Attiva gli aggiornamenti automatici</translation>
    </message>
    <message>
        <source>Debug Mode</source>
        <translation>Modalità debug</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Attiva la modalità debug</translation>
    </message>
    <message>
        <source>Create Supportinformation</source>
        <translation>Crea informazioni di supporto</translation>
    </message>
    <message>
        <source>RDP Mode</source>
        <translation>Modalità RDP</translation>
    </message>
    <message>
        <source>Enable RDP Mode</source>
        <translation>Attiva la modalità RDP</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>HD Audio</source>
        <translation>Audio HD</translation>
    </message>
    <message>
        <source>Reset audio devices</source>
        <translation>Reimposta i dispositivi audio</translation>
    </message>
    <message>
        <source>Headsets and Busylights</source>
        <translation>Cuffie e Busylight</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>New feature available...</source>
        <translation>Nuova funzione disponibile…</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Scopri di più…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>AudioDeviceComboBox</name>
    <message>
        <source>Not set yet</source>
        <translation>Non ancora impostato</translation>
    </message>
</context>
<context>
    <name>AudioDeviceToast</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>AudioFileRow</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Open in default Player</source>
        <translation>Apri nel lettore predefinito</translation>
    </message>
</context>
<context>
    <name>AudioSettings</name>
    <message>
        <source>Headset &amp; Audio</source>
        <translation>Cuffie e audio</translation>
    </message>
    <message>
        <source>Audio settings are only editable when using a softphone as preferred device.</source>
        <translation>Le impostazioni audio sono modificabili solo se si usa un softphone come dispositivo preferito.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>Ringtone Speaker</source>
        <translation>Altoparlante suoneria</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Impostazioni audio avanzate</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue in your web browser</source>
        <translation>Continua nel browser web</translation>
    </message>
    <message>
        <source>Sign in on the page that opened in your web browser, then return here.</source>
        <translation>Accedi nella pagina che si è aperta nel browser web, poi torna qui.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Choose your telephone system</source>
        <translation>Scegli il centralino</translation>
    </message>
    <message>
        <source>Your account may use several telephone systems.</source>
        <translation>Il tuo account può usare più centralini.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AuthFailure</name>
    <message>
        <source>Sign-in did not complete</source>
        <translation>Accesso non completato</translation>
    </message>
    <message>
        <source>The sign-in ended without a result. Check your connection and try again.</source>
        <translation>L&apos;accesso è terminato senza risultato. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
</context>
<context>
    <name>AuthInstanceNotMatching</name>
    <message>
        <source>Another telephone system</source>
        <translation>Altro centralino</translation>
    </message>
    <message>
        <source>This account no longer belongs to the telephone system this client was set up for. The local data will be removed and you can sign in anew.</source>
        <translation>Questo account non appartiene più al centralino per cui è stato configurato questo client. I dati locali verranno rimossi e potrai accedere di nuovo.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Ricomincia</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Please sign in again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message>
        <source>Your sign-in is no longer valid.</source>
        <translation>Il tuo accesso non è più valido.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>No telephone system</source>
        <translation>Nessun centralino</translation>
    </message>
    <message>
        <source>Your account is not assigned to a telephone system. Sign in with another account or ask your administrator.</source>
        <translation>Il tuo account non è assegnato a nessun centralino. Accedi con un altro account o rivolgiti all&apos;amministratore.</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Proxy settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
    <message>
        <source>Leave the server empty to connect without a proxy.</source>
        <translation>Lascia vuoto il server per connetterti senza proxy.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>AvatarFileDialogs</name>
    <message>
        <source>Image files (*.jpg *.png *.jpeg *.gif)</source>
        <translation>File immagine (*.jpg *.png *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>CallActive</name>
    <message>
        <source>Call</source>
        <translation>Chiamata</translation>
    </message>
    <message>
        <source>You are monitored</source>
        <translation>Sei in ascolto da un supervisore</translation>
    </message>
</context>
<context>
    <name>CallButton</name>
    <message>
        <source>Phone (%1)</source>
        <translation>Telefono (%1)</translation>
    </message>
</context>
<context>
    <name>CallButtons</name>
    <message>
        <source>Add call</source>
        <translation>Nuova chiamata</translation>
    </message>
    <message>
        <source>Add new call</source>
        <translation>Aggiungi nuova chiamata</translation>
    </message>
    <message>
        <source>Dtmf pad</source>
        <translation>Tastiera DTMF</translation>
    </message>
    <message>
        <source>Open dtmf pad</source>
        <translation>Apri la tastiera DTMF</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva microfono</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva microfono</translation>
    </message>
    <message>
        <source>Unmute me</source>
        <translation>Riattiva il mio microfono</translation>
    </message>
    <message>
        <source>Mute me</source>
        <translation>Silenzia il mio microfono</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Vivavoce</translation>
    </message>
    <message>
        <source>Switch handsfree</source>
        <translation>Attiva/disattiva vivavoce</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Apri la porta</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Video/Screen</source>
        <translation>Video/schermo</translation>
    </message>
    <message>
        <source>share your Camera or Screen</source>
        <translation>Condividi fotocamera o schermo</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Creates a conference</source>
        <translation>Crea una conferenza</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione in corso</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Cambia dispositivo</translation>
    </message>
    <message>
        <source>Hangup conference</source>
        <translation>Chiudi la conferenza</translation>
    </message>
    <message>
        <source>Hang up &apos;%1&apos;</source>
        <translation>Riaggancia «%1»</translation>
    </message>
</context>
<context>
    <name>CallDetailsView</name>
    <message>
        <source>Call details</source>
        <translation>Dettagli della chiamata</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Passaggi precedenti</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Ultime 3 chiamate</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
</context>
<context>
    <name>CallNotification</name>
    <message>
        <source>Accept</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
</context>
<context>
    <name>CallParticipant</name>
    <message>
        <source>Calling as</source>
        <translation>Chiama come</translation>
    </message>
    <message>
        <source>Unhold call</source>
        <translation>Riprendi la chiamata</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Avvia chat con</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>note</translation>
    </message>
    <message>
        <source>Add note to call</source>
        <translation>Aggiungi nota alla chiamata</translation>
    </message>
</context>
<context>
    <name>CallRedirectionInfo</name>
    <message>
        <source>Active call forwarding: </source>
        <translation>Deviazione di chiamata attiva: </translation>
    </message>
</context>
<context>
    <name>CallWaitingView</name>
    <message>
        <source>Call waiting</source>
        <translation>Chiamata in attesa</translation>
    </message>
    <message>
        <source>Hold and Accept</source>
        <translation>Metti in attesa e rispondi</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>is available now</source>
        <translation>è disponibile ora</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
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
        <translation>Dispositivo/i</translation>
    </message>
    <message>
        <source>The current selected device is not configurable, please choose another one to be able to save the current configuration or cancel.</source>
        <translation>Il dispositivo selezionato non è configurabile: scegline un altro per poter salvare la configurazione attuale, oppure annulla.</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation>Ritardo (s)</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPopup</name>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>The password needs to have minimum 8 characters, including at least one lowercase, one uppercase character and one digit.</source>
        <translation>La password deve avere almeno 8 caratteri, con almeno una lettera minuscola, una maiuscola e una cifra.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
</context>
<context>
    <name>ChatAssetMenu</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Scarica e apri file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Show in chat</source>
        <translation>Mostra nella chat</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Elimina file</translation>
    </message>
</context>
<context>
    <name>ChatFileCell</name>
    <message>
        <source>Delete file</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Vuoi davvero continuare?</translation>
    </message>
</context>
<context>
    <name>ChatFileList</name>
    <message>
        <source>There are no entries in files list</source>
        <translation>L&apos;elenco dei file è vuoto</translation>
    </message>
</context>
<context>
    <name>ChatList</name>
    <message>
        <source>No messages have been exchanged yet</source>
        <translation>Non sono ancora stati scambiati messaggi</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Scorri fino in fondo</translation>
    </message>
</context>
<context>
    <name>ChatMediaCell</name>
    <message>
        <source>Delete file</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Vuoi davvero continuare?</translation>
    </message>
</context>
<context>
    <name>ChatMediaFilterBox</name>
    <message>
        <source>Filter...</source>
        <translation>Filtra…</translation>
    </message>
</context>
<context>
    <name>ChatMediaList</name>
    <message>
        <source>There are no entries in media list</source>
        <translation>L&apos;elenco dei media è vuoto</translation>
    </message>
</context>
<context>
    <name>ChatMediaPopup</name>
    <message>
        <source>Media preview</source>
        <translation>Anteprima media</translation>
    </message>
    <message>
        <source>File preview</source>
        <translation>Anteprima file</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Eliminare davvero?</translation>
    </message>
    <message>
        <source>You are about to delete media &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Stai per eliminare il media &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You are about to delete file &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Stai per eliminare il file &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ChatMediaPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Fai clic per aprire il file</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Fai clic per scaricare e aprire il file</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>%1 is typing</source>
        <translation>%1 sta scrivendo</translation>
    </message>
    <message>
        <source>%1 are typing</source>
        <translation>%1 stanno scrivendo</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Il testo del messaggio è troppo lungo, massimo %1 caratteri!</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Rilascia il file per inviarlo a %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Close emoji pane</source>
        <translation>Chiudi il pannello emoji</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Inserisci emoji</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Cancel image transfer</source>
        <translation>Annulla il trasferimento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Composizione non riuscita, nessun dispositivo selezionato</translation>
    </message>
</context>
<context>
    <name>ClientSettings</name>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Use the theme of the system</source>
        <translation>Usa il tema di sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Riduci l&apos;inerzia dello scorrimento</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Cartella di download</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>Non impostata!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Setting everything up ...</source>
        <translation>Configurazione in corso…</translation>
    </message>
    <message>
        <source>There might be something wrong</source>
        <translation>Potrebbe esserci un problema</translation>
    </message>
    <message>
        <source>You can wait a little longer or reset the application</source>
        <translation>Puoi attendere ancora un po&apos; o reimpostare l&apos;applicazione</translation>
    </message>
    <message>
        <source>Please wait a moment ...</source>
        <translation>Attendi un momento…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
</context>
<context>
    <name>CloseToastButton</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Your calls were joined into a conference.</source>
        <translation>Le tue chiamate sono state unite in una conferenza.</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Riaggancia tutte</translation>
    </message>
</context>
<context>
    <name>ConfigureBlf</name>
    <message>
        <source>Configure BLF</source>
        <translation>Configura BLF</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Salva e applica</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Le impostazioni dei dispositivi sono bloccate durante una chiamata</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>Reimpostare davvero i BLF del telefono?</translation>
    </message>
    <message>
        <source>You are about to reset your phone&apos;s BLF key configuration to the default configuration given by your administrator. Do you really want to continue?</source>
        <translation>Stai per ripristinare la configurazione dei tasti BLF del telefono a quella predefinita dall&apos;amministratore. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Dati modificati, è necessario salvare!</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Here you can configure the line keys of your hardware phone. If you save and apply your configuration, your hardware phone will be automatically provisioined. After the auto restart you can use these keys on your phone.</source>
        <translation>Qui puoi configurare i tasti linea del tuo telefono fisso. Se salvi e applichi la configurazione, il telefono verrà configurato automaticamente. Dopo il riavvio automatico potrai usare questi tasti sul telefono.</translation>
    </message>
    <message>
        <source>Editing blocked by the admin</source>
        <translation>Modifica bloccata dall&apos;amministratore</translation>
    </message>
    <message>
        <source>System key, can not be deleted</source>
        <translation>Tasto di sistema, non può essere eliminato</translation>
    </message>
    <message>
        <source>Please fill out the form</source>
        <translation>Compila il modulo</translation>
    </message>
    <message>
        <source>Move key up</source>
        <translation>Sposta tasto in alto</translation>
    </message>
    <message>
        <source>Move key down</source>
        <translation>Sposta tasto in basso</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Elimina tasto</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Apri menu</translation>
    </message>
    <message>
        <source>Add above</source>
        <translation>Aggiungi sopra</translation>
    </message>
    <message>
        <source>Add below</source>
        <translation>Aggiungi sotto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unset</source>
        <translation>Non assegnato</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>Tasto BLF</translation>
    </message>
    <message>
        <source>Vesmor menu key</source>
        <translation>Tasto menu Vesmor</translation>
    </message>
    <message>
        <source>Url key</source>
        <translation>Tasto URL</translation>
    </message>
    <message>
        <source>Contact key</source>
        <translation>Tasto contatto</translation>
    </message>
    <message>
        <source>Team key</source>
        <translation>Tasto team</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Please enter a label</source>
        <translation>Inserisci un&apos;etichetta</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Tutti i team</translation>
    </message>
    <message>
        <source>Please choose a roster item</source>
        <translation>Scegli un contatto</translation>
    </message>
    <message>
        <source>Unknown contact</source>
        <translation>Contatto sconosciuto</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Aggiungi tasto</translation>
    </message>
</context>
<context>
    <name>ConfigureHandsfreePopup</name>
    <message>
        <source>Configure handsfree audio devices</source>
        <translation>Configura i dispositivi audio vivavoce</translation>
    </message>
    <message>
        <source>You clicked handsfree the first time, please configure your audio devices. Set handsfree devices for microphone and speaker. When clicking ok, current audio is routed to the new selected devices.</source>
        <translation>Hai fatto clic su vivavoce per la prima volta: configura i dispositivi audio. Imposta i dispositivi vivavoce per microfono e altoparlante. Facendo clic su OK, l&apos;audio corrente viene indirizzato ai nuovi dispositivi selezionati.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Configura profilo</translation>
    </message>
    <message>
        <source>This is a system profile, therefore it can not be edited</source>
        <translation>Questo è un profilo di sistema, quindi non può essere modificato</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Attivatori</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>Missing name</source>
        <translation>Nome mancante</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Ignora attivatori</translation>
    </message>
    <message>
        <source>Actions when the profile is entered</source>
        <translation>Azioni all&apos;attivazione del profilo</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>Actions when the profile is left</source>
        <translation>Azioni all&apos;uscita dal profilo</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Aggiungi attivatore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Annullare davvero?</translation>
    </message>
    <message>
        <source>All changes on this profile will get lost</source>
        <translation>Tutte le modifiche a questo profilo andranno perse</translation>
    </message>
    <message>
        <source>You are about to delete profile action &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Stai per eliminare l&apos;azione del profilo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Eliminare davvero?</translation>
    </message>
    <message>
        <source>You are about to delete profile trigger &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Stai per eliminare l&apos;attivatore del profilo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Configure profile action</source>
        <translation>Configura azione del profilo</translation>
    </message>
    <message>
        <source>Action description</source>
        <translation>Descrizione dell&apos;azione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Annullare davvero?</translation>
    </message>
    <message>
        <source>All changes on this profile action will get lost</source>
        <translation>Tutte le modifiche a questa azione del profilo andranno perse</translation>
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
        <translation>Configura attivatore orario del profilo</translation>
    </message>
    <message>
        <source>This is a system profile, therefore the time trigger can not be edited</source>
        <translation>Questo è un profilo di sistema, quindi l&apos;attivatore orario non può essere modificato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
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
        <translation>Aumenta ora</translation>
    </message>
    <message>
        <source>Decrease hour</source>
        <translation>Diminuisci ora</translation>
    </message>
    <message>
        <source>Increase minute</source>
        <translation>Aumenta minuti</translation>
    </message>
    <message>
        <source>Decrease minute</source>
        <translation>Diminuisci minuti</translation>
    </message>
    <message>
        <source>Toggle am/pm</source>
        <translation>Alterna AM/PM</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 ora locale)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Annullare davvero?</translation>
    </message>
    <message>
        <source>All changes on this profile time trigger will get lost</source>
        <translation>Tutte le modifiche a questo attivatore orario andranno perse</translation>
    </message>
</context>
<context>
    <name>ContactsButton</name>
    <message>
        <source>Contacts (%1)</source>
        <translation>Contatti (%1)</translation>
    </message>
</context>
<context>
    <name>CreateGroup</name>
    <message>
        <source>Please specify a groupname</source>
        <translation>Indica un nome per il gruppo</translation>
    </message>
    <message>
        <source>Group has been created</source>
        <translation>Il gruppo è stato creato</translation>
    </message>
    <message>
        <source>Failed to create group: %1</source>
        <translation>Impossibile creare il gruppo: %1</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>No users in roster</source>
        <translation>Nessun utente nell&apos;elenco contatti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Consenti ospiti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CropAvatarImagePopup</name>
    <message>
        <source>The file you selected can not be used as avatar, please select another one.</source>
        <translation>Il file selezionato non può essere usato come avatar: selezionane un altro.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Crea informazioni di supporto</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>DebugModeToastPopup</name>
    <message>
        <source>The gathering of debug logs influences application and system perfomance. It should be turned off when not necessary any more. Be aware that personal data (e. g. Contents of Chat Messages, Journal entries) is collected as well.</source>
        <translation>La raccolta dei log di debug influisce sulle prestazioni dell&apos;applicazione e del sistema. Va disattivata quando non serve più. Tieni presente che vengono raccolti anche dati personali (ad es. contenuti dei messaggi di chat, voci del registro).</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Simulate Connection Failure</source>
        <translation>Simula un errore di connessione</translation>
    </message>
</context>
<context>
    <name>DeletedMessageChatCell</name>
    <message>
        <source>This message was deleted.</source>
        <translation>Questo messaggio è stato eliminato.</translation>
    </message>
</context>
<context>
    <name>DialTextField</name>
    <message>
        <source>Type number or search ...</source>
        <translation>Digita un numero o cerca…</translation>
    </message>
</context>
<context>
    <name>DoorbellDetails</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Doorbell</source>
        <translation>Citofono</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossibile impostare come preferito. Sei offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Genera avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Can open</source>
        <translation>Può aprire</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Doorbell video</source>
        <translation>Video del citofono</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>This video stream is not supported. Please use a web address (http or https) or a streaming address (rtsp or rtsps).</source>
        <translation>Questo flusso video non è supportato. Usa un indirizzo web (http o https) o un indirizzo di streaming (rtsp o rtsps).</translation>
    </message>
</context>
<context>
    <name>DoorbellStillImage</name>
    <message>
        <source>could not load Image</source>
        <translation>Impossibile caricare l&apos;immagine</translation>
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
        <translation>Digita DTMF…</translation>
    </message>
</context>
<context>
    <name>EditNotePopup</name>
    <message>
        <source>Add notes</source>
        <translation>Aggiungi note</translation>
    </message>
    <message>
        <source>Add a note to a call with %1</source>
        <translation>Aggiungi una nota a una chiamata con %1</translation>
    </message>
    <message>
        <source>Write notes ...</source>
        <translation>Scrivi note…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>EmojiPane</name>
    <message>
        <source>React to: %1 %2</source>
        <translation>Reagisci a: %1 %2</translation>
    </message>
</context>
<context>
    <name>EmojiReactionsDetailPopup</name>
    <message>
        <source>All %1</source>
        <translation>Tutte %1</translation>
    </message>
    <message>
        <source>Remove reaction</source>
        <translation>Rimuovi reazione</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>Recent Activity</source>
        <translation>Attività recenti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Switched on</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>There are no entries in the list</source>
        <translation>L&apos;elenco è vuoto</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Extension switch</source>
        <translation>Interruttore interno</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossibile impostare come preferito. Sei offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Genera avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchLogList</name>
    <message>
        <source>Log</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>attivato</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>disattivato</translation>
    </message>
</context>
<context>
    <name>FavoriteEntryButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Cannot set to favorite. You&apos;re offline</source>
        <translation>Impossibile impostare come preferito. Sei offline</translation>
    </message>
</context>
<context>
    <name>FileAssetChatCell</name>
    <message>
        <source>Delete file</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Scarica e apri file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Aggiungi reazione</translation>
    </message>
</context>
<context>
    <name>FileAssetPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Fai clic per aprire il file</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Fai clic per scaricare e aprire il file</translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Filename: %1</source>
        <translation>Nome file: %1</translation>
    </message>
    <message>
        <source>Filesize: %1</source>
        <translation>Dimensione file: %1</translation>
    </message>
    <message>
        <source>Show file info</source>
        <translation>Mostra info file</translation>
    </message>
    <message>
        <source>Remove the file</source>
        <translation>Rimuovi il file</translation>
    </message>
</context>
<context>
    <name>FileToastButtons</name>
    <message>
        <source>Open file directly</source>
        <translation>Apri il file direttamente</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Close notification</source>
        <translation>Chiudi la notifica</translation>
    </message>
</context>
<context>
    <name>FileToastPopup</name>
    <message>
        <source>Open file directly</source>
        <translation>Apri il file direttamente</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>FileTransferToastButtons</name>
    <message>
        <source>Waiting For Acceptance from %1</source>
        <translation>In attesa di accettazione da %1</translation>
    </message>
    <message>
        <source>New file Transfer from %1</source>
        <translation>Nuovo trasferimento file da %1</translation>
    </message>
    <message>
        <source>Sending file to %1</source>
        <translation>Invio file a %1</translation>
    </message>
    <message>
        <source>File Transfer in progress (%1)</source>
        <translation>Trasferimento file in corso (%1)</translation>
    </message>
    <message>
        <source>File transfer (%2) to %1 successfully finished</source>
        <translation>Trasferimento file (%2) a %1 completato correttamente</translation>
    </message>
    <message>
        <source>File transfer from %1 successfully finished</source>
        <translation>Trasferimento file da %1 completato correttamente</translation>
    </message>
    <message>
        <source>File transfer (%1) %2 %3 canceled</source>
        <translation>Trasferimento file (%1) %2 %3 annullato</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>from</source>
        <translation>da</translation>
    </message>
    <message>
        <source>Error on file transfer</source>
        <translation>Errore nel trasferimento file</translation>
    </message>
    <message>
        <source>Accept file transfer</source>
        <translation>Accetta il trasferimento file</translation>
    </message>
    <message>
        <source>Abort file transfer</source>
        <translation>Interrompi il trasferimento file</translation>
    </message>
    <message>
        <source>Open file directly</source>
        <translation>Apri il file direttamente</translation>
    </message>
</context>
<context>
    <name>FollowMeInfo</name>
    <message>
        <source>off</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>partly off</source>
        <translation>parzialmente disattivato</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info dispositivo</translation>
    </message>
    <message>
        <source>Incoming calls: </source>
        <translation>Chiamate in arrivo: </translation>
    </message>
</context>
<context>
    <name>FollowMeInfoPopup</name>
    <message>
        <source>You can not be called.</source>
        <translation>Non puoi essere chiamato.</translation>
    </message>
    <message>
        <source>You can not receive: %1 %2 %3</source>
        <translation>Non puoi ricevere: %1 %2 %3</translation>
    </message>
    <message>
        <source>&lt;br&gt;- internal calls</source>
        <translation>&lt;br&gt;- chiamate interne</translation>
    </message>
    <message>
        <source>&lt;br&gt;- external calls</source>
        <translation>&lt;br&gt;- chiamate esterne</translation>
    </message>
    <message>
        <source>&lt;br&gt;- queue calls</source>
        <translation>&lt;br&gt;- chiamate in coda</translation>
    </message>
    <message>
        <source>Either go to </source>
        <translation>Vai nelle </translation>
    </message>
    <message>
        <source>settings</source>
        <translation>impostazioni</translation>
    </message>
    <message>
        <source> and enable your phones or switch to another profile which changes your device settings.</source>
        <translation> e attiva i tuoi telefoni, oppure passa a un altro profilo che cambia le impostazioni dei dispositivi.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profilo:</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsDevice</name>
    <message>
        <source>Paired</source>
        <translation>Associato</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Non associato</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocia</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>BLF</translation>
    </message>
    <message>
        <source>Configuration denied by admin!</source>
        <translation>Configurazione negata dall&apos;amministratore!</translation>
    </message>
    <message>
        <source>The softphone is disabled</source>
        <translation>Il softphone è disattivato</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation>Ritardo (s)</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsPopup</name>
    <message>
        <source>Follow Me Settings</source>
        <translation>Impostazioni Follow-me</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>%1 started a group call</source>
        <translation>%1 ha avviato una chiamata di gruppo</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
</context>
<context>
    <name>GroupCallParticipantCell</name>
    <message>
        <source>Guest in the web browser</source>
        <translation>Ospite nel browser web</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Avvia chat con</translation>
    </message>
</context>
<context>
    <name>GroupDetailsView</name>
    <message>
        <source>Invitation to Group &quot;%1&quot;
URL: %2
Dial-in Number: %3
PIN: %4</source>
        <translation>Invito al gruppo «%1»
URL: %2
Numero di accesso: %3
PIN: %4</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossibile impostare come preferito. Sei offline</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Consenti ospiti</translation>
    </message>
    <message>
        <source>You are about to change the group type to invited again. Guests will no longer be able to join this group. Do you really want to continue?</source>
        <translation>Stai per riportare il tipo di gruppo a «su invito». Gli ospiti non potranno più unirsi a questo gruppo. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Leave Group</source>
        <translation>Abbandona il gruppo</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>Stai per abbandonare questo gruppo. Dopo, qualcun altro dovrà invitarti di nuovo. Se sei l&apos;ultima persona, il gruppo verrà chiuso e archiviato.</translation>
    </message>
    <message>
        <source>Group name has been changed</source>
        <translation>Il nome del gruppo è stato modificato</translation>
    </message>
    <message>
        <source>Failed to change group name: %1</source>
        <translation>Impossibile modificare il nome del gruppo: %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation>Partecipanti (%1)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Group details can not be changed. You&apos;re offline</source>
        <translation>Impossibile modificare i dettagli del gruppo. Sei offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Genera avatar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Save group name</source>
        <translation>Salva nome del gruppo</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenzia notifiche</translation>
    </message>
    <message>
        <source>Notifications muted</source>
        <translation>Notifiche silenziate</translation>
    </message>
    <message>
        <source>Muted forever</source>
        <translation>Silenziate per sempre</translation>
    </message>
    <message>
        <source>Until: %1</source>
        <translation>Fino a: %1</translation>
    </message>
    <message>
        <source>Dial in number</source>
        <translation>Numero di accesso</translation>
    </message>
    <message>
        <source>Dial in Number is not configured. Guests will only be able to join via Web-Browser, not via PSTN Phone</source>
        <translation>Il numero di accesso non è configurato. Gli ospiti potranno partecipare solo tramite browser web, non per telefono dalla rete pubblica</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Meeting URL</source>
        <translation>URL della riunione</translation>
    </message>
    <message>
        <source>Copy URL to clipboard</source>
        <translation>Copia URL negli appunti</translation>
    </message>
    <message>
        <source>Copy Invitation to Clipboard</source>
        <translation>Copia invito negli appunti</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Abbandona il gruppo</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Leave Group</source>
        <translation>Abbandona il gruppo</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>Stai per abbandonare questo gruppo. Dopo, qualcun altro dovrà invitarti di nuovo. Se sei l&apos;ultima persona, il gruppo verrà chiuso e archiviato.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message numerus="yes">
        <source>%n participant(s)</source>
        <translation>
            <numerusform>%n partecipante</numerusform>
            <numerusform>%n partecipanti</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Group info</source>
        <translation>Info gruppo</translation>
    </message>
    <message>
        <source>Group images</source>
        <translation>Immagini del gruppo</translation>
    </message>
    <message>
        <source>Group files</source>
        <translation>File del gruppo</translation>
    </message>
    <message>
        <source>Mute group</source>
        <translation>Silenzia gruppo</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Exit group</source>
        <translation>Esci dal gruppo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>GroupParticipantCell</name>
    <message>
        <source>Start chat with</source>
        <translation>Avvia chat con</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Rimuovi dal gruppo</translation>
    </message>
</context>
<context>
    <name>GroupParticipants</name>
    <message>
        <source>Add participant</source>
        <translation>Aggiungi partecipante</translation>
    </message>
</context>
<context>
    <name>GroupSelector</name>
    <message>
        <source>All groups</source>
        <translation>Tutti i gruppi</translation>
    </message>
    <message>
        <source>No groups available</source>
        <translation>Nessun gruppo disponibile</translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Enabling Support</source>
        <translation>Attivazione del supporto</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Attendi mentre vengono attivati i servizi necessari.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Interrompi e ignora %1 in futuro</translation>
    </message>
</context>
<context>
    <name>HeadsetToastButtons</name>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Ignore %1</source>
        <translation>Ignora %1</translation>
    </message>
</context>
<context>
    <name>IncomingCall</name>
    <message>
        <source>Incoming Call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Accept incoming call</source>
        <translation>Rispondi alla chiamata in arrivo</translation>
    </message>
    <message>
        <source>Decline incoming call</source>
        <translation>Rifiuta la chiamata in arrivo</translation>
    </message>
</context>
<context>
    <name>IncomingDoorbellCallView</name>
    <message>
        <source>Incoming doorbell call</source>
        <translation>Chiamata dal citofono</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Silenzia suoneria</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Silenzia la chiamata in arrivo</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Open Open Doorbell video stream in a separate window</source>
        <translation>Apri il video del citofono in una finestra separata</translation>
    </message>
    <message>
        <source>Accept doorbell call</source>
        <translation>Rispondi alla chiamata del citofono</translation>
    </message>
    <message>
        <source>Decline doorbell call</source>
        <translation>Rifiuta la chiamata del citofono</translation>
    </message>
</context>
<context>
    <name>InlineConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToast</name>
    <message>
        <source>Show more</source>
        <translation>Mostra di più</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToastPopup</name>
    <message>
        <source>Your current configuration is not supported, a mobile phone in GSM only mode can&apos;t be remote controlled. Please select another preferred device or turn of GSM mode for the current preferred device.</source>
        <translation>La configurazione attuale non è supportata: un cellulare in modalità solo GSM non può essere controllato a distanza. Seleziona un altro dispositivo preferito o disattiva la modalità GSM per il dispositivo preferito attuale.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Disable GSM only for mobile</source>
        <translation>Disattiva solo GSM per il cellulare</translation>
    </message>
</context>
<context>
    <name>JournalAddLabelPopup</name>
    <message>
        <source>You need to select a label and set a value</source>
        <translation>Devi selezionare un&apos;etichetta e impostare un valore</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Select one of the available labels to add them.</source>
        <translation>Seleziona una delle etichette disponibili per aggiungerla.</translation>
    </message>
    <message>
        <source>Filter ...</source>
        <translation>Filtra…</translation>
    </message>
    <message>
        <source>No labels available</source>
        <translation>Nessuna etichetta disponibile</translation>
    </message>
    <message>
        <source>Enter a value ...</source>
        <translation>Inserisci un valore…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>JournalButton</name>
    <message>
        <source>Call History (%1)</source>
        <translation>Cronologia chiamate (%1)</translation>
    </message>
</context>
<context>
    <name>JournalCell</name>
    <message>
        <source>%1 (%2) Date: %3 Duration: %4 Direction: %5</source>
        <translation>%1 (%2) Data: %3 Durata: %4 Direzione: %5</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>In entrata</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Voce di registro non gestita</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Invia un fax</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Avvia una chiamata</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copia dettagli</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Copia numero</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Invia numero al tastierino</translation>
    </message>
    <message>
        <source>Forward details via Chat</source>
        <translation>Inoltra dettagli via chat</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Segna come letto</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Segna come non letto</translation>
    </message>
    <message>
        <source>Forward details via E-Mail</source>
        <translation>Inoltra dettagli via e-mail</translation>
    </message>
</context>
<context>
    <name>JournalDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Impossibile inviare la nota mentre il client è offline</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Il testo della nota è troppo lungo, massimo %1 caratteri!</translation>
    </message>
    <message>
        <source>You&apos;re currently offline, can&apos;t display all details.</source>
        <translation>Sei offline, non è possibile mostrare tutti i dettagli.</translation>
    </message>
    <message>
        <source>Download fax file</source>
        <translation>Scarica file fax</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Avvia una chiamata</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <source>Participant&apos;s name</source>
        <translation>Nome del partecipante</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Gestito da</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Aggiungi etichette</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica etichette</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Non ci sono ancora etichette</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Scrivi un nuovo commento…</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>AI Transcription</source>
        <translation>Trascrizione IA</translation>
    </message>
    <message>
        <source>Copy transcription</source>
        <translation>Copia trascrizione</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Chiedi all&apos;amministratore di attivare la trascrizione IA per ricevere trascrizioni automatiche del testo</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Generazione della trascrizione non riuscita</translation>
    </message>
    <message>
        <source>Please give us a moment. Transcription in progress...</source>
        <translation>Un momento, trascrizione in corso…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostra di più</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>File di registrazione</translation>
    </message>
    <message>
        <source>Audiofile not available</source>
        <translation>File audio non disponibile</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Hold/Connected/Ringing Time</source>
        <translation>Tempo in attesa/connesso/squillo</translation>
    </message>
    <message>
        <source>%1 / %2 / %3</source>
        <translation>%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Passaggi precedenti</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Ultime 3 chiamate</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>risposta</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>senza risposta</translation>
    </message>
    <message>
        <source>transfered</source>
        <translation>trasferita</translation>
    </message>
    <message>
        <source>The note was not saved.</source>
        <translation>La nota non è stata salvata.</translation>
    </message>
</context>
<context>
    <name>JournalDetailsHeader</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Voce di registro non gestita</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation>Segna letto</translation>
    </message>
    <message>
        <source>Mark unread</source>
        <translation>Segna non letto</translation>
    </message>
</context>
<context>
    <name>JournalEntryChatCell</name>
    <message>
        <source>Missed outgoing call</source>
        <translation>Chiamata in uscita persa</translation>
    </message>
    <message>
        <source>Missed incoming call</source>
        <translation>Chiamata in arrivo persa</translation>
    </message>
    <message>
        <source>Outgoing call - %1</source>
        <translation>Chiamata in uscita - %1</translation>
    </message>
    <message>
        <source>Incoming call - %1</source>
        <translation>Chiamata in arrivo - %1</translation>
    </message>
</context>
<context>
    <name>JournalFilterBox</name>
    <message>
        <source>Filter options</source>
        <translation>Opzioni filtro</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non letti</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Cancella filtro</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtra…</translation>
    </message>
</context>
<context>
    <name>JournalFilterOptions</name>
    <message>
        <source>Global journal filter</source>
        <translation>Filtro globale del registro</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the global journal</source>
        <translation>Puoi configurare quali tipi di chiamata vedere nel registro globale</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Reimposta filtro</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Tipo di chiamata</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Call direction</source>
        <translation>Direzione della chiamata</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>In entrata</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>Call outcome</source>
        <translation>Esito della chiamata</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Perse</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Show System Calls</source>
        <translation>Mostra chiamate di sistema</translation>
    </message>
    <message>
        <source>Show WhatsApp messages</source>
        <translation>Mostra messaggi WhatsApp</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Filtro registro team</translation>
    </message>
    <message>
        <source>Here you can specify which teams you want to see in the global journal</source>
        <translation>Qui puoi indicare quali team vedere nel registro globale</translation>
    </message>
    <message>
        <source>A separat team journal you can also find in the team view</source>
        <translation>Un registro team separato si trova anche nella vista team</translation>
    </message>
</context>
<context>
    <name>JournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Opzioni filtro del registro</translation>
    </message>
</context>
<context>
    <name>JournalList</name>
    <message>
        <source>Journal</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Segna lette</translation>
    </message>
    <message>
        <source>Functionality only available when online</source>
        <translation>Funzione disponibile solo online</translation>
    </message>
    <message>
        <source>There are no unread calls</source>
        <translation>Nessuna chiamata non letta</translation>
    </message>
    <message>
        <source>There are no entries in the journal</source>
        <translation>Il registro è vuoto</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Rimuovi il filtro attuale</translation>
    </message>
    <message>
        <source>Really continue?</source>
        <translation>Continuare davvero?</translation>
    </message>
    <message numerus="yes">
        <source>If you continue, all journal entries will be marked as read, regardless of the current filter. This will affect %n entries.</source>
        <translation>
            <numerusform>Se continui, tutte le voci del registro verranno segnate come lette, indipendentemente dal filtro attuale. Sarà interessata %n voce.</numerusform>
            <numerusform>Se continui, tutte le voci del registro verranno segnate come lette, indipendentemente dal filtro attuale. Saranno interessate %n voci.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll up to top</source>
        <translation>Scorri fino in cima</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>redirected incoming call</source>
        <translation>chiamata in arrivo deviata</translation>
    </message>
    <message>
        <source>redirected outgoing call</source>
        <translation>chiamata in uscita deviata</translation>
    </message>
    <message>
        <source>answered by %1</source>
        <translation>risposta da %1</translation>
    </message>
    <message>
        <source>missed incoming call (all devices disabled)</source>
        <translation>chiamata in arrivo persa (tutti i dispositivi disattivati)</translation>
    </message>
    <message>
        <source>missed incoming call</source>
        <translation>chiamata in arrivo persa</translation>
    </message>
    <message>
        <source>picked by another user</source>
        <translation>risposta da un altro utente</translation>
    </message>
    <message>
        <source>incoming fax</source>
        <translation>fax in arrivo</translation>
    </message>
    <message>
        <source>answered incoming call</source>
        <translation>chiamata in arrivo risposta</translation>
    </message>
    <message>
        <source>failed outgoing fax</source>
        <translation>fax in uscita non riuscito</translation>
    </message>
    <message>
        <source>unanswered outgoing call (all devices disabled)</source>
        <translation>chiamata in uscita senza risposta (tutti i dispositivi disattivati)</translation>
    </message>
    <message>
        <source>unanswered outgoing call</source>
        <translation>chiamata in uscita senza risposta</translation>
    </message>
    <message>
        <source>outgoing fax</source>
        <translation>fax in uscita</translation>
    </message>
    <message>
        <source>answered outgoing call</source>
        <translation>chiamata in uscita risposta</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Generazione della trascrizione non riuscita</translation>
    </message>
    <message>
        <source>AI Transcription in progress...</source>
        <translation>Trascrizione IA in corso…</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>IA: %1</translation>
    </message>
    <message>
        <source>Unknown transcription Failure</source>
        <translation>Errore di trascrizione sconosciuto</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>inbound</source>
        <translation>in arrivo</translation>
    </message>
    <message>
        <source>outbound</source>
        <translation>in uscita</translation>
    </message>
    <message>
        <source>You called on behalf of</source>
        <translation>Hai chiamato per conto di</translation>
    </message>
    <message>
        <source>called on behalf of</source>
        <translation>ha chiamato per conto di</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Enabling Support</source>
        <translation>Attivazione del supporto</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Attendi mentre vengono attivati i servizi necessari.</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Interrompi e ignora %1 in futuro</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>LabelCell</name>
    <message>
        <source>Remove label</source>
        <translation>Rimuovi etichetta</translation>
    </message>
    <message>
        <source>Copy Label</source>
        <translation>Copia etichetta</translation>
    </message>
    <message>
        <source>Filter for this label</source>
        <translation>Filtra per questa etichetta</translation>
    </message>
</context>
<context>
    <name>LearnableShortcut</name>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Registrazione…</translation>
    </message>
    <message>
        <source>Invalid Key!</source>
        <translation>Tasto non valido!</translation>
    </message>
    <message>
        <source>No Shortcut</source>
        <translation>Nessuna scorciatoia</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Cambia scorciatoia</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>LicensePopup</name>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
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
        <translation>Disattivato - (usa l&apos;app vesmor per le chiamate)</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Le impostazioni dei dispositivi sono bloccate durante una chiamata</translation>
    </message>
    <message>
        <source>(There is no device)</source>
        <translation>(Nessun dispositivo)</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message>
        <source>My phones</source>
        <translation>I miei telefoni</translation>
    </message>
    <message>
        <source>Follow Me Settings</source>
        <translation>Impostazioni Follow-me</translation>
    </message>
</context>
<context>
    <name>LocationTextItem</name>
    <message>
        <source>Available on personal computer</source>
        <translation>Disponibile sul computer</translation>
    </message>
    <message>
        <source>Available on mobile device</source>
        <translation>Disponibile sul dispositivo mobile</translation>
    </message>
</context>
<context>
    <name>LockingPane</name>
    <message>
        <source>Loading ...</source>
        <translation>Caricamento…</translation>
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
        <translation>Riavviare davvero?</translation>
    </message>
    <message>
        <source>You are about to restart vesmor Client. Do you really want to continue?</source>
        <translation>Stai per riavviare il client vesmor. Vuoi davvero continuare?</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Could not open phonebook entry</source>
        <translation>Impossibile aprire la voce della rubrica</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>Impossibile inviare il fax. Nessun fax virtuale disponibile.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MessageChatCell</name>
    <message>
        <source>Really delete message?</source>
        <translation>Eliminare davvero il messaggio?</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>React with an emoji</source>
        <translation>Reagisci con un emoji</translation>
    </message>
    <message>
        <source>More emojis.</source>
        <translation>Altre emoji.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Aggiungi reazione</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Missed call</source>
        <translation>Chiamata persa</translation>
    </message>
    <message numerus="yes">
        <source>%n missed calls</source>
        <translation>
            <numerusform>%n chiamata persa</numerusform>
            <numerusform>%n chiamate perse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MuteChatPopup</name>
    <message>
        <source>Mute %1 for ...</source>
        <translation>Silenzia %1 per…</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 ore</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 settimana</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Per sempre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenzia notifiche</translation>
    </message>
</context>
<context>
    <name>MyAccountSettings</name>
    <message>
        <source>My Account Settings</source>
        <translation>Impostazioni del mio account</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Mostra PIN</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Nascondi PIN</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numero di fax</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
</context>
<context>
    <name>MyDeviceItem</name>
    <message>
        <source>Paired</source>
        <translation>Associato</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Non associato</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocia</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>Configure BLF</source>
        <translation>Configura BLF</translation>
    </message>
</context>
<context>
    <name>MyDevicesSettings</name>
    <message>
        <source>My Phones</source>
        <translation>I miei telefoni</translation>
    </message>
</context>
<context>
    <name>NoCallActive</name>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>Nessun dispositivo selezionato, impossibile comporre</translation>
    </message>
    <message>
        <source>Can not send fax. You&apos;re offline</source>
        <translation>Impossibile inviare il fax. Sei offline</translation>
    </message>
    <message>
        <source>Phone menu</source>
        <translation>Menu telefono</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>RDP Mode Active</source>
        <translation>Modalità RDP attiva</translation>
    </message>
    <message>
        <source>Call outbound as</source>
        <translation>Chiama in uscita come</translation>
    </message>
    <message>
        <source>Call mailbox</source>
        <translation>Chiama la segreteria</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Invia un fax</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Ricomponi</translation>
    </message>
    <message>
        <source>Start the call</source>
        <translation>Avvia la chiamata</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Sign in with your company account in your web browser.</source>
        <translation>Accedi con il tuo account aziendale nel browser web.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
</context>
<context>
    <name>NoPhone</name>
    <message>
        <source>Phone menu</source>
        <translation>Menu telefono</translation>
    </message>
    <message>
        <source>You don&apos;t have a phone!</source>
        <translation>Non hai un telefono!</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Chiudi tutto</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s notifications</source>
        <translation>Usa le notifiche del desktop</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Call notifications</source>
        <translation>Notifiche di chiamata</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>During ringing only</source>
        <translation>Solo durante lo squillo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Missed calls</source>
        <translation>Chiamate perse</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tutte le chiamate</translation>
    </message>
    <message>
        <source>Direct calls only</source>
        <translation>Solo chiamate dirette</translation>
    </message>
    <message>
        <source>Team calls only</source>
        <translation>Solo chiamate del team</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Notifiche di risposta per assente</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Notifiche di chiamate di gruppo</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Chat message notifications</source>
        <translation>Notifiche dei messaggi di chat</translation>
    </message>
    <message>
        <source>Messenger notifications</source>
        <translation>Notifiche di messaggistica</translation>
    </message>
    <message>
        <source>Show message notifications for (seconds)</source>
        <translation>Mostra le notifiche dei messaggi per (secondi)</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Play a tone</source>
        <translation>Riproduci un suono</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>No notifications during a group call</source>
        <translation>Nessuna notifica durante una chiamata di gruppo</translation>
    </message>
    <message>
        <source>No notifications while sharing the screen</source>
        <translation>Nessuna notifica durante la condivisione dello schermo</translation>
    </message>
</context>
<context>
    <name>OutboundCallbackPopup</name>
    <message>
        <source>yourself</source>
        <translation>te stesso</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Stai cercando di chiamare %1 come %2. Inizialmente hai risposto alla chiamata come %3. Seleziona l&apos;identità o il trunk da usare per la chiamata in uscita.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Stai cercando di chiamare %1 come %2. Inizialmente hai chiamato come %3. Seleziona l&apos;identità o il trunk da usare per la chiamata in uscita.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Stai cercando di chiamare %1 come %2. Inizialmente %3 ha risposto alla chiamata come %4. Seleziona l&apos;identità o il trunk da usare per la chiamata in uscita.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Stai cercando di chiamare %1 come %2. Inizialmente %3 ha chiamato come %4. Seleziona l&apos;identità o il trunk da usare per la chiamata in uscita.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Instradamento in uscita per %1</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Avvia una chiamata</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>More...</source>
        <translation>Altro…</translation>
    </message>
</context>
<context>
    <name>PDFWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>Monitoraggio PDF</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Ogni file *.pdf inserito in questa cartella viene spostato nella sottocartella «Send» dopo l&apos;elaborazione da parte del client, anche se annulli il lavoro fax.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Cartella monitorata</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>Cartella monitorata non impostata!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Clear watched folder</source>
        <translation>Cancella la cartella monitorata</translation>
    </message>
    <message>
        <source>Auto sending</source>
        <translation>Invio automatico</translation>
    </message>
    <message>
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title and notification email can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>I campi di controllo del fax possono essere estratti automaticamente dal PDF rilevato. Per usarli, il PDF deve contenere almeno &apos;@@+FAX:(number)@@&apos; per estrarre il numero di destinazione. Inoltre il titolo del lavoro e l&apos;e-mail di notifica possono essere estratti con &apos;@@+TAG:(jobTitle)@@&apos;.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Percorso dell&apos;eseguibile Ghostscript</translation>
    </message>
    <message>
        <source>Automatic sending needs a working Ghostscript installation. Install it from your distribution&apos;s packages or from the Ghostscript web site, or choose the path of its executable.</source>
        <translation>L&apos;invio automatico richiede un&apos;installazione di Ghostscript funzionante. Installalo dai pacchetti della tua distribuzione o dal sito di Ghostscript, oppure scegli il percorso dell&apos;eseguibile.</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>Percorso di Ghostscript non impostato!</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear ghostscript path</source>
        <translation>Cancella il percorso di Ghostscript</translation>
    </message>
    <message>
        <source>Send timeout (secs)</source>
        <translation>Timeout di invio (s)</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>PairingView</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Valido ancora %1:%2 minuti</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>Associazione al momento non possibile, contatta l&apos;amministratore!</translation>
    </message>
    <message>
        <source>Pairing</source>
        <translation>Associazione</translation>
    </message>
    <message>
        <source>Download vesmor-App</source>
        <translation>Scarica l&apos;app vesmor</translation>
    </message>
    <message>
        <source>With the vesmor app you take your phone lines, chats and contacts with you on your mobile phone.</source>
        <translation>Con l&apos;app vesmor porti con te linee telefoniche, chat e contatti sul tuo cellulare.</translation>
    </message>
    <message>
        <source>Open appstore</source>
        <translation>Apri App Store</translation>
    </message>
    <message>
        <source>Open playstore</source>
        <translation>Apri Play Store</translation>
    </message>
    <message>
        <source>Start app and scan the QR Code</source>
        <translation>Avvia l&apos;app e scansiona il codice QR</translation>
    </message>
    <message>
        <source>Start the app on your mobile phone and grant camera access. Now scan the QR Code displayed here and all your settings will be automatically imported.</source>
        <translation>Avvia l&apos;app sul cellulare e consenti l&apos;accesso alla fotocamera. Scansiona il codice QR mostrato qui e tutte le impostazioni verranno importate automaticamente.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Rigenera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Pairing successfully done</source>
        <translation>Associazione completata</translation>
    </message>
    <message>
        <source>You are connected successfully with your mobile device.</source>
        <translation>Sei connesso correttamente al tuo dispositivo mobile.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New fax job</source>
        <translation>Nuovo lavoro fax</translation>
    </message>
</context>
<context>
    <name>PhonebookButton</name>
    <message>
        <source>Phone Book (%1)</source>
        <translation>Rubrica (%1)</translation>
    </message>
</context>
<context>
    <name>PhonebookCell</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Composizione non riuscita, nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Componi: %1</translation>
    </message>
    <message>
        <source>Send a Fax to: %1</source>
        <translation>Invia un fax a: %1</translation>
    </message>
    <message>
        <source>Send a Mail to: %1</source>
        <translation>Invia un&apos;e-mail a: %1</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Invia un messaggio WhatsApp a: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookDetails</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Inserisci un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Invalid characters have been found in some phone numbers and were cleaned up.</source>
        <translation>Sono stati trovati caratteri non validi in alcuni numeri di telefono e sono stati rimossi.</translation>
    </message>
    <message>
        <source>Please enter a display name before saving this entry.</source>
        <translation>Inserisci un nome visualizzato prima di salvare questa voce.</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>Impossibile salvare etichette senza valori.</translation>
    </message>
    <message>
        <source>Changes were saved</source>
        <translation>Le modifiche sono state salvate</translation>
    </message>
    <message>
        <source>Could not save entry</source>
        <translation>Impossibile salvare la voce</translation>
    </message>
    <message>
        <source>Phonebook entry was created, journal entries are not changed retrospectively!</source>
        <translation>La voce della rubrica è stata creata, le voci del registro non vengono modificate retroattivamente!</translation>
    </message>
    <message>
        <source>Could not create entry</source>
        <translation>Impossibile creare la voce</translation>
    </message>
    <message>
        <source>Could not delete entry</source>
        <translation>Impossibile eliminare la voce</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Could not save</source>
        <translation>Impossibile salvare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Phonebook entry cannot be changed</source>
        <translation>La voce della rubrica non può essere modificata</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organizzazione</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ufficio</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cellulare</translation>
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
        <translation>Note</translation>
    </message>
    <message>
        <source>Copy to private</source>
        <translation>Copia in privata</translation>
    </message>
    <message>
        <source>Copy to global</source>
        <translation>Copia in globale</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Composizione non riuscita, nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>Send fax to: %1</source>
        <translation>Invia fax a: %1</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Componi: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookEntryCell</name>
    <message>
        <source>Can not create phonebook entry, you&apos;re offline.</source>
        <translation>Impossibile creare la voce della rubrica, sei offline.</translation>
    </message>
    <message>
        <source>Phonebookentry</source>
        <translation>Voce della rubrica</translation>
    </message>
    <message>
        <source>Open phonebook entry</source>
        <translation>Apri voce della rubrica</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Aggiungi voce alla rubrica</translation>
    </message>
    <message>
        <source>DisplayName</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Create global</source>
        <translation>Crea globale</translation>
    </message>
    <message>
        <source>Create private</source>
        <translation>Crea privata</translation>
    </message>
</context>
<context>
    <name>PhonebookView</name>
    <message>
        <source>You&apos;re offline. Can not create a new phonebook entry.</source>
        <translation>Sei offline. Impossibile creare una nuova voce della rubrica.</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtra…</translation>
    </message>
    <message>
        <source>You are offline, unable to display phonebook entries</source>
        <translation>Sei offline, impossibile mostrare le voci della rubrica</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Aggiungi voce alla rubrica</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>Nessuna voce della rubrica corrisponde al filtro</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook</source>
        <translation>La rubrica è vuota</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>calls %1</source>
        <translation>chiama %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Rispondi</translation>
    </message>
</context>
<context>
    <name>ProfileActionsList</name>
    <message>
        <source>No actions configured yet</source>
        <translation>Nessuna azione ancora configurata</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move action up</source>
        <translation>Sposta azione in alto</translation>
    </message>
    <message>
        <source>Move action down</source>
        <translation>Sposta azione in basso</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Change status text</source>
        <translation>Cambia testo di stato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Apri elenco</translation>
    </message>
</context>
<context>
    <name>ProfileSettings</name>
    <message>
        <source>Profile settings</source>
        <translation>Impostazioni profili</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Profiles settings blocked during active call</source>
        <translation>Le impostazioni dei profili sono bloccate durante una chiamata attiva</translation>
    </message>
    <message>
        <source>Profiles are only available if the client is online</source>
        <translation>I profili sono disponibili solo se il client è online</translation>
    </message>
    <message>
        <source>No profiles configured yet</source>
        <translation>Nessun profilo ancora configurato</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>Really delete profile?</source>
        <translation>Eliminare davvero il profilo?</translation>
    </message>
    <message>
        <source>Do you really want to delete profile &quot;%1&quot;?</source>
        <translation>Vuoi davvero eliminare il profilo «%1»?</translation>
    </message>
    <message>
        <source>Show profile details</source>
        <translation>Mostra dettagli del profilo</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Aggiungi profilo</translation>
    </message>
</context>
<context>
    <name>ProfileTriggerList</name>
    <message>
        <source>No trigger configured yet</source>
        <translation>Nessun attivatore ancora configurato</translation>
    </message>
    <message>
        <source>%1:%2 %3</source>
        <translation>%1:%2 %3</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Show profile trigger details</source>
        <translation>Mostra dettagli dell&apos;attivatore</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 wrote</source>
        <translation>%1 ha scritto</translation>
    </message>
    <message>
        <source>%1 hours %2 min %3 sec</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Exclamation Mark</source>
        <translation>Punto esclamativo</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Question Mark</source>
        <translation>Punto interrogativo</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Segno di spunta</translation>
    </message>
    <message>
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Messaggio non riuscito. Impossibile autenticare l&apos;utente dell&apos;app.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Messaggio non riuscito. È stato raggiunto il limite di messaggi della Cloud API.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>Il messaggio non è stato inviato nell&apos;ambito di un esperimento.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>Impossibile inviare il messaggio a causa di un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Message failed. Permission is either not granted or has been removed.</source>
        <translation>Messaggio non riuscito. L&apos;autorizzazione non è stata concessa o è stata revocata.</translation>
    </message>
    <message>
        <source>Message failed. The request is missing a required parameter.</source>
        <translation>Messaggio non riuscito. Nella richiesta manca un parametro obbligatorio.</translation>
    </message>
    <message>
        <source>Message failed. One or more parameter values are invalid.</source>
        <translation>Messaggio non riuscito. Uno o più valori dei parametri non sono validi.</translation>
    </message>
    <message>
        <source>Message failed. A WhatsApp service is temporarily unavailable.</source>
        <translation>Messaggio non riuscito. Un servizio WhatsApp è temporaneamente non disponibile.</translation>
    </message>
    <message>
        <source>Unable to deliver message.</source>
        <translation>Impossibile recapitare il messaggio.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Messaggio non riuscito. Si è verificato un errore relativo al metodo di pagamento.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>Impossibile inviare il messaggio perché sono passate più di 24 ore dall&apos;ultima risposta del destinatario al numero del mittente. Usa un [modello](do:openTemplateEditor) per avviare una nuova conversazione.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>Impossibile inviare il messaggio perché ci sono limiti al numero di messaggi inviabili da questo numero di telefono.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Questo messaggio non è stato recapitato per mantenere un ecosistema sano.</translation>
    </message>
    <message>
        <source>Message failed. Unsupported message type.</source>
        <translation>Messaggio non riuscito. Tipo di messaggio non supportato.</translation>
    </message>
    <message>
        <source>Unable to download the media sent by the user.</source>
        <translation>Impossibile scaricare i media inviati dall&apos;utente.</translation>
    </message>
    <message>
        <source>Unable to upload the media used in the message.</source>
        <translation>Impossibile caricare i media usati nel messaggio.</translation>
    </message>
    <message>
        <source>Message failed. Too many messages sent from the sender phone number to the same recipient phone number in a short period of time.</source>
        <translation>Messaggio non riuscito. Troppi messaggi inviati in poco tempo dal numero del mittente allo stesso destinatario.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Messaggio non riuscito. Il server è temporaneamente non disponibile.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>Impossibile inviare il messaggio a causa di un errore sconosciuto nei parametri della richiesta.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>Impossibile inviare il messaggio. Qualcosa è andato storto, contatta l&apos;amministratore.</translation>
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
        <translation>Stati Uniti d&apos;America</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abcasia</translation>
    </message>
    <message>
        <source>Republic of Kazakhstan</source>
        <translation>Repubblica del Kazakistan</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federazione Russa</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>il file non esiste o non è un file normale</translation>
    </message>
    <message>
        <source>file too large for WhatsApp %1 (size %2 MB, max %3 MB)</source>
        <translation>file troppo grande per WhatsApp %1 (dimensione %2 MB, max %3 MB)</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>tipo di media non supportato da WhatsApp (%1)</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>You are not a dymamic user in any of the existing teams</source>
        <translation>Non sei un utente dinamico in nessuno dei team esistenti</translation>
    </message>
</context>
<context>
    <name>QuickEmojiReactionPopup</name>
    <message>
        <source>More emojis.</source>
        <translation>Altre emoji.</translation>
    </message>
</context>
<context>
    <name>RdpModeInfoToastPopup</name>
    <message>
        <source>This means that it&apos;s acting as a remote control for another client. If you discard this message it will not reappear until you restart the client.</source>
        <translation>Significa che funziona come controllo remoto per un altro client. Se chiudi questo messaggio, non riapparirà fino al riavvio del client.</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Redirection Settings</source>
        <translation>Impostazioni deviazione</translation>
    </message>
    <message>
        <source>Redirection has been changed</source>
        <translation>La deviazione è stata modificata</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Non riuscito!</translation>
    </message>
    <message>
        <source>Redirection settings are blocked while phoning</source>
        <translation>Le impostazioni di deviazione sono bloccate durante una chiamata</translation>
    </message>
    <message>
        <source>Redirect to phone number</source>
        <translation>Devia su un numero di telefono</translation>
    </message>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>Puoi scegliere una delle deviazioni recenti dall&apos;elenco a discesa</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Rimuovi la deviazione di chiamata</translation>
    </message>
    <message>
        <source>Call forwarding disabled</source>
        <translation>Deviazione di chiamata disattivata</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Save new redirection</source>
        <translation>Salva nuova deviazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redirect to Voicemailbox</source>
        <translation>Devia alla segreteria</translation>
    </message>
    <message>
        <source>Toggle Redirection</source>
        <translation>Attiva/disattiva deviazione</translation>
    </message>
</context>
<context>
    <name>RendererModeComboBox</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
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
        <translation>Vulkan software</translation>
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
        <translation>Modalità di rendering</translation>
    </message>
    <message>
        <source>Mode is set using VX_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>La modalità è impostata dalla variabile d&apos;ambiente VX_RENDERER_MODE. Rimuovila per poter cambiare modalità dall&apos;elenco</translation>
    </message>
</context>
<context>
    <name>RequestPopup</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>RestartToast</name>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>RestartToastPopup</name>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToast</name>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToastPopup</name>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>RingingCall</name>
    <message>
        <source>Outgoing call</source>
        <translation>Chiamata in uscita</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Chiamata del team in arrivo</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Chiamata deviata in arrivo</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Mostra tutte le etichette</translation>
    </message>
</context>
<context>
    <name>RosterCellDialButton</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Composizione non riuscita, nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Risposta per assente non possibile perché ci sono due chiamate attive</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Call redirect number</source>
        <translation>Chiama il numero di deviazione</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Rispondi per assente</translation>
    </message>
    <message>
        <source>Doorbell is currently phoning</source>
        <translation>Il citofono è in chiamata</translation>
    </message>
    <message>
        <source>Schedule call back</source>
        <translation>Pianifica richiamata</translation>
    </message>
    <message>
        <source>Schedule a callback notification</source>
        <translation>Pianifica una notifica di richiamata</translation>
    </message>
</context>
<context>
    <name>RosterCellMenu</name>
    <message>
        <source>Transfer %1</source>
        <translation>Trasferisci %1</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossibile impostare come preferito. Sei offline</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Collega con %1</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Rispondi per assente</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Risposta per assente non possibile perché ci sono due chiamate attive</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Trasferisci entrambe</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Unmute Group</source>
        <translation>Riattiva audio gruppo</translation>
    </message>
    <message>
        <source>Mute Group</source>
        <translation>Silenzia gruppo</translation>
    </message>
</context>
<context>
    <name>RosterDetailedCell</name>
    <message>
        <source>public</source>
        <translation>pubblico</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>Agente IA</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Rimuovi dal gruppo</translation>
    </message>
</context>
<context>
    <name>RosterFilterBox</name>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Unread Messages</source>
        <translation>Messaggi non letti</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Extension switches</source>
        <translation>Interruttori interni</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Citofoni</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>RosterHeader</name>
    <message>
        <source>None / Roaming</source>
        <translation>Nessuna / roaming</translation>
    </message>
    <message>
        <source>New WhatsApp Chat</source>
        <translation>Nuova chat WhatsApp</translation>
    </message>
    <message>
        <source>New Group Chat</source>
        <translation>Nuova chat di gruppo</translation>
    </message>
    <message>
        <source>Can not create group, you&apos;re offline</source>
        <translation>Impossibile creare il gruppo, sei offline</translation>
    </message>
</context>
<context>
    <name>RosterList</name>
    <message>
        <source>Favorites (filtered)</source>
        <translation>Preferiti (filtrati)</translation>
    </message>
    <message>
        <source>All (filtered)</source>
        <translation>Tutti (filtrati)</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
</context>
<context>
    <name>RosterListCell</name>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Can not change switch. You&apos;re offline.</source>
        <translation>Impossibile cambiare l&apos;interruttore. Sei offline.</translation>
    </message>
</context>
<context>
    <name>RosterUserNameText</name>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
</context>
<context>
    <name>RosterView</name>
    <message>
        <source>No entries match the current filter</source>
        <translation>Nessuna voce corrisponde al filtro attuale</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Rimuovi il filtro attuale</translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>Search ...</source>
        <translation>Cerca…</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start Page (%1)</source>
        <translation>Pagina iniziale (%1)</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
    <message>
        <source>Recent searches</source>
        <translation>Ricerche recenti</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>Impossibile caricare alcune voci</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show all results</source>
        <translation>Mostra tutti i risultati</translation>
    </message>
    <message>
        <source>Show contact results</source>
        <translation>Mostra risultati dei contatti</translation>
    </message>
    <message>
        <source>Show phonebook results</source>
        <translation>Mostra risultati della rubrica</translation>
    </message>
    <message>
        <source>Show journal results</source>
        <translation>Mostra risultati del registro</translation>
    </message>
    <message>
        <source>Show chat results</source>
        <translation>Mostra risultati delle chat</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>Nessun contatto trovato</translation>
    </message>
    <message>
        <source>No phonebook entries found</source>
        <translation>Nessuna voce della rubrica trovata</translation>
    </message>
    <message>
        <source>No journal entries found</source>
        <translation>Nessuna voce del registro trovata</translation>
    </message>
    <message>
        <source>No chat messages found</source>
        <translation>Nessun messaggio di chat trovato</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Show all (%1)</source>
        <translation>Mostra tutto (%1)</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Messaggio a %1</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Messaggio da %1</translation>
    </message>
    <message>
        <source>in group %1</source>
        <translation>nel gruppo %1</translation>
    </message>
</context>
<context>
    <name>SelectBlfRosterItem</name>
    <message>
        <source>Select a roster item</source>
        <translation>Seleziona un contatto</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtra…</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Tutti i team</translation>
    </message>
</context>
<context>
    <name>SelectFileTransferTarget</name>
    <message>
        <source>Select file recipient</source>
        <translation>Seleziona il destinatario del file</translation>
    </message>
</context>
<context>
    <name>SelectLocationPopup</name>
    <message>
        <source>Select a Location</source>
        <translation>Seleziona una sede</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Seleziona una regola in uscita</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Al momento è disponibile solo l&apos;instradamento «me stesso». Per altre opzioni di instradamento, chiedi all&apos;amministratore di sistema di configurare linee trunk o altre regole in uscita.</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Select action type</source>
        <translation>Seleziona il tipo di azione</translation>
    </message>
    <message>
        <source>Create profile action</source>
        <translation>Crea azione del profilo</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Select trigger type</source>
        <translation>Seleziona il tipo di attivatore</translation>
    </message>
    <message>
        <source>Select profile trigger</source>
        <translation>Seleziona attivatore del profilo</translation>
    </message>
</context>
<context>
    <name>SelectRingtone</name>
    <message>
        <source>Select Ringtone</source>
        <translation>Seleziona suoneria</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>File WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>SelectRosterTargetView</name>
    <message>
        <source>No users in roster</source>
        <translation>Nessun utente nell&apos;elenco contatti</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtra…</translation>
    </message>
</context>
<context>
    <name>SelectUpdateChannel</name>
    <message>
        <source>Update Channel &quot;%1&quot; does not exist</source>
        <translation>Il canale di aggiornamento «%1» non esiste</translation>
    </message>
    <message>
        <source>Resetting to stable</source>
        <translation>Ritorno a stabile</translation>
    </message>
    <message>
        <source>Select Custom Update Channel</source>
        <translation>Seleziona un canale di aggiornamento personalizzato</translation>
    </message>
    <message>
        <source>Switch back to stable Channel</source>
        <translation>Torna al canale stabile</translation>
    </message>
    <message>
        <source>Become a Beta Tester</source>
        <translation>Diventa beta tester</translation>
    </message>
    <message>
        <source>Please wait, the client will restart automatically once downloading is finished.</source>
        <translation>Attendi, il client si riavvierà automaticamente al termine del download.</translation>
    </message>
    <message>
        <source>If you received a special update channel name from vesmor, you can enter it here. If you don&apos;t know what to do, just click on cancel.</source>
        <translation>Se hai ricevuto da vesmor il nome di un canale di aggiornamento speciale, puoi inserirlo qui. Se non sai cosa fare, fai semplicemente clic su Annulla.</translation>
    </message>
    <message>
        <source>The client will now download the latest Stable version and install it.&lt;br&gt;&lt;br&gt;&lt;b&gt;WARNING&lt;/b&gt;&lt;br&gt; If you are actually using a newer Beta version, you may need to reset your profile and you will loose all your local configuration!</source>
        <translation>Il client scaricherà ora l&apos;ultima versione stabile e la installerà.&lt;br&gt;&lt;br&gt;&lt;b&gt;ATTENZIONE&lt;/b&gt;&lt;br&gt; Se stai usando una versione beta più recente, potrebbe essere necessario reimpostare il profilo e perderai tutta la configurazione locale!</translation>
    </message>
    <message>
        <source>You are about to become a vesmor Client beta Tester. This means you will receive new features faster, but you will also receive software with bugs. You have been warned!</source>
        <translation>Stai per diventare beta tester del client vesmor. Riceverai le nuove funzioni prima, ma anche software con bug. Sei stato avvisato!</translation>
    </message>
    <message>
        <source>For more information about current release notes and for Feedback, please go to </source>
        <translation>Per maggiori informazioni sulle note di rilascio attuali e per il feedback, visita </translation>
    </message>
    <message>
        <source>vesmor Forum</source>
        <translation>Forum vesmor</translation>
    </message>
    <message>
        <source> After switching, the client will check if a newer beta is available and present it as normal update.</source>
        <translation> Dopo il passaggio, il client verificherà se è disponibile una beta più recente e la proporrà come normale aggiornamento.</translation>
    </message>
    <message>
        <source>I want to use another channel</source>
        <translation>Voglio usare un altro canale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No, stay on beta</source>
        <translation>No, resta sulla beta</translation>
    </message>
    <message>
        <source>No, stay on stable</source>
        <translation>No, resta su stabile</translation>
    </message>
    <message>
        <source>Yes, enable Channel</source>
        <translation>Sì, attiva il canale</translation>
    </message>
    <message>
        <source>Yes, switch to stable</source>
        <translation>Sì, passa a stabile</translation>
    </message>
    <message>
        <source>Yes, switch to beta</source>
        <translation>Sì, passa alla beta</translation>
    </message>
</context>
<context>
    <name>SelectUserGroupTarget</name>
    <message>
        <source>Select Message recipient</source>
        <translation>Seleziona il destinatario del messaggio</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Invia numero al tastierino</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Invio automatico del fax %1 a %2 tra %3 secondi</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Invio automatico del fax %1 a %2 tra %3 secondi</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Job title</source>
        <translation>Titolo del lavoro</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Inserisci numero di fax</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Invia il fax</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>You have no team to be able to send a WhatsApp messages with.</source>
        <translation>Non hai un team con cui inviare messaggi WhatsApp.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Target location</source>
        <translation>Sede di destinazione</translation>
    </message>
    <message>
        <source>No location selected</source>
        <translation>Nessuna sede selezionata</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>No locations available</source>
        <translation>Nessuna sede disponibile</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>Target route</source>
        <translation>Instradamento di destinazione</translation>
    </message>
    <message>
        <source>No route selected</source>
        <translation>Nessun instradamento selezionato</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>No rules available</source>
        <translation>Nessuna regola disponibile</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>Puoi scegliere una delle deviazioni recenti dall&apos;elenco a discesa</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Rimuovi la deviazione di chiamata</translation>
    </message>
    <message>
        <source>No call forwarding set</source>
        <translation>Nessuna deviazione di chiamata impostata</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Save redirection</source>
        <translation>Salva deviazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Settings (%1)</source>
        <translation>Impostazioni (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>My Account</source>
        <translation>Il mio account</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Impostazioni profili</translation>
    </message>
    <message>
        <source>Redirection</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Headset and Audio</source>
        <translation>Cuffie e audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>My devices</source>
        <translation>I miei dispositivi</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Outlook Settings</source>
        <translation>Impostazioni Outlook</translation>
    </message>
    <message>
        <source>PDF watcher Settings</source>
        <translation>Impostazioni monitoraggio PDF</translation>
    </message>
    <message>
        <source>Addressbook Settings</source>
        <translation>Impostazioni rubrica indirizzi</translation>
    </message>
    <message>
        <source>Datev Settings</source>
        <translation>Impostazioni DATEV</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Android Notification Settings</source>
        <translation>Impostazioni notifiche Android</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Si è verificato un problema durante la riproduzione del suono.</translation>
    </message>
    <message>
        <source>Go back to settings</source>
        <translation>Torna alle impostazioni</translation>
    </message>
    <message>
        <source>About vesmor client</source>
        <translation>Informazioni sul client vesmor</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Nascondi impostazioni avanzate</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Mostra impostazioni avanzate</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Scorciatoie globali</translation>
    </message>
    <message>
        <source>Smart Offhook</source>
        <translation>Sgancio intelligente</translation>
    </message>
    <message>
        <source>Click-To-Dial</source>
        <translation>Click-to-Dial</translation>
    </message>
    <message>
        <source>Toggle Window</source>
        <translation>Mostra/nascondi finestra</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Scorciatoie dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Modalità mini</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Modalità normale</translation>
    </message>
    <message>
        <source>Switch to Expanded Mode</source>
        <translation>Modalità estesa</translation>
    </message>
    <message>
        <source>Search/Home</source>
        <translation>Ricerca/home</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Chiudi conversazione</translation>
    </message>
    <message>
        <source>Open Contact List</source>
        <translation>Apri l&apos;elenco contatti</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Apri il registro</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Apri la rubrica</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Reset all to default</source>
        <translation>Ripristina tutto ai valori predefiniti</translation>
    </message>
</context>
<context>
    <name>SingleChatHeader</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>User info</source>
        <translation>Info utente</translation>
    </message>
    <message>
        <source>Chat images</source>
        <translation>Immagini della chat</translation>
    </message>
    <message>
        <source>Chat files</source>
        <translation>File della chat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Reconnect now</source>
        <translation>Riconnetti ora</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Rispondi qui alle chiamate in arrivo</translation>
    </message>
</context>
<context>
    <name>SoftphoneSettings</name>
    <message>
        <source>Softphone settings</source>
        <translation>Impostazioni softphone</translation>
    </message>
</context>
<context>
    <name>SoftphoneUnregisteredToast</name>
    <message>
        <source>Reconnect now</source>
        <translation>Riconnetti ora</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Rispondi qui alle chiamate in arrivo</translation>
    </message>
</context>
<context>
    <name>StandardContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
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
        <translation>Client mobile vesmor</translation>
    </message>
    <message>
        <source>vesmor Desktop Client</source>
        <translation>Client desktop vesmor</translation>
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
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>In pausa: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Non membro</translation>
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
        <translation>Aggiornamento del database non riuscito, informa l&apos;amministratore</translation>
    </message>
</context>
<context>
    <name>TeamAgentList</name>
    <message>
        <source>Logged in (%1)</source>
        <translation>Connessi (%1)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>In pausa (%1)</translation>
    </message>
    <message>
        <source>Inactive (%1)</source>
        <translation>Inattivi (%1)</translation>
    </message>
</context>
<context>
    <name>TeamCallList</name>
    <message>
        <source>Pickup the call</source>
        <translation>Rispondi alla chiamata</translation>
    </message>
    <message>
        <source>No waiting calls</source>
        <translation>Nessuna chiamata in attesa</translation>
    </message>
</context>
<context>
    <name>TeamDetails</name>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>In pausa: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Non membro</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossibile impostare come preferito. Sei offline</translation>
    </message>
    <message>
        <source>Team details</source>
        <translation>Dettagli del team</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Genera avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>My status</source>
        <translation>Il mio stato</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Membri del team</translation>
    </message>
</context>
<context>
    <name>TeamHeader</name>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>In pausa: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Non membro</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Termina pausa</translation>
    </message>
</context>
<context>
    <name>TeamJournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Opzioni filtro del registro</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Filtro registro team</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the team journal</source>
        <translation>Puoi configurare quali tipi di chiamata vedere nel registro del team</translation>
    </message>
</context>
<context>
    <name>TeamSelector</name>
    <message>
        <source>All teams</source>
        <translation>Tutti i team</translation>
    </message>
    <message>
        <source>No teams available</source>
        <translation>Nessun team disponibile</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>Agents</source>
        <translation>Agenti</translation>
    </message>
    <message>
        <source>Calls waiting (%1)</source>
        <translation>Chiamate in attesa (%1)</translation>
    </message>
    <message>
        <source>Calls Waiting</source>
        <translation>Chiamate in attesa</translation>
    </message>
    <message>
        <source>Team Call History</source>
        <translation>Cronologia chiamate del team</translation>
    </message>
</context>
<context>
    <name>ToastPopup</name>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TransferCall</name>
    <message>
        <source>Transfer call</source>
        <translation>Trasferisci la chiamata</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via rightclick in the contactlist.</source>
        <translation>Suggerimento: puoi anche trasferire direttamente una chiamata a un collega con il clic destro nell&apos;elenco contatti.</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via long press in the contactlist.</source>
        <translation>Suggerimento: puoi anche trasferire direttamente una chiamata a un collega tenendo premuto nell&apos;elenco contatti.</translation>
    </message>
    <message>
        <source>Transfers the call</source>
        <translation>Trasferisce la chiamata</translation>
    </message>
</context>
<context>
    <name>UnpairRequest</name>
    <message>
        <source>Unpair in progress</source>
        <translation>Dissociazione in corso</translation>
    </message>
    <message>
        <source>Do you really want to unpair this device?</source>
        <translation>Vuoi davvero dissociare questo dispositivo?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>UnreadIndicator</name>
    <message>
        <source>New Unread Messages</source>
        <translation>Nuovi messaggi non letti</translation>
    </message>
</context>
<context>
    <name>UserDetailsView</name>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossibile impostare come preferito. Sei offline</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>User details can not be changed. You&apos;re offline</source>
        <translation>Impossibile modificare i dettagli dell&apos;utente. Sei offline</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>My Status</source>
        <translation>Il mio stato</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Interno</translation>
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
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Video settings are blocked while phoning</source>
        <translation>Le impostazioni video sono bloccate durante una chiamata</translation>
    </message>
    <message>
        <source>Select custom background</source>
        <translation>Seleziona sfondo personalizzato</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.jpeg )</source>
        <translation>File immagine (*.jpg *.png *.jpeg )</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Sfondo personalizzato</translation>
    </message>
</context>
<context>
    <name>ViewHeader</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WhatsappAssetPreview</name>
    <message>
        <source>Click to download and open file</source>
        <translation>Fai clic per scaricare e aprire il file</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Scarica e apri file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>WhatsappDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Impossibile inviare la nota mentre il client è offline</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Il testo della nota è troppo lungo, massimo %1 caratteri!</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Voce WhatsApp non gestita</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Latest message</source>
        <translation>Ultimo messaggio</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Chiudi la vista di invio file</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Rilascia il file per inviarlo a %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>bowserTranslations</name>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>vesmor Video Conference</source>
        <translation>Videoconferenza vesmor</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Seleziona un&apos;opzione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Share screen</source>
        <translation>Condividi schermo</translation>
    </message>
    <message>
        <source>Start camera</source>
        <translation>Avvia fotocamera</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Choose camera</source>
        <translation>Scegli fotocamera</translation>
    </message>
    <message>
        <source>Someone else is sharing their screen. Do you really want to replace the screenshare?</source>
        <translation>Qualcun altro sta condividendo lo schermo. Vuoi davvero sostituire la condivisione dello schermo?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Anteprima condivisione schermo</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Condividi lo schermo o l&apos;immagine video facendo clic su uno dei pulsanti qui sotto</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>Vuoi condividere lo schermo o solo una finestra?</translation>
    </message>
    <message>
        <source>getting Camera failed</source>
        <translation>Accesso alla fotocamera non riuscito</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Consenti l&apos;accesso a fotocamera e microfono</translation>
    </message>
    <message>
        <source>No camera or microphone found.</source>
        <translation>Nessuna fotocamera o microfono trovato.</translation>
    </message>
    <message>
        <source>The camera or microphone is already in use or unavailable.</source>
        <translation>La fotocamera o il microfono sono già in uso o non disponibili.</translation>
    </message>
    <message>
        <source>An error occurred while accessing media devices.</source>
        <translation>Si è verificato un errore durante l&apos;accesso ai dispositivi multimediali.</translation>
    </message>
    <message>
        <source>An error occured</source>
        <translation>Si è verificato un errore</translation>
    </message>
    <message>
        <source>getting Screen/Window failed</source>
        <translation>Accesso a schermo/finestra non riuscito</translation>
    </message>
    <message>
        <source>Bring client to front</source>
        <translation>Porta il client in primo piano</translation>
    </message>
    <message>
        <source>Switch to earpiece</source>
        <translation>Passa all&apos;auricolare</translation>
    </message>
    <message>
        <source>Switch to loudspeaker</source>
        <translation>Passa all&apos;altoparlante</translation>
    </message>
    <message>
        <source>Switch between front and back camera</source>
        <translation>Passa tra fotocamera anteriore e posteriore</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>End the call</source>
        <translation>Termina la chiamata</translation>
    </message>
    <message>
        <source>Hide camera selection</source>
        <translation>Nascondi selezione fotocamera</translation>
    </message>
    <message>
        <source>Mute yourself</source>
        <translation>Disattiva il tuo microfono</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Condividi il tuo schermo</translation>
    </message>
    <message>
        <source>Show camera selection</source>
        <translation>Mostra selezione fotocamera</translation>
    </message>
    <message>
        <source>Start your camera</source>
        <translation>Avvia la tua fotocamera</translation>
    </message>
    <message>
        <source>Stop your camera</source>
        <translation>Interrompi la tua fotocamera</translation>
    </message>
    <message>
        <source>Stop sharing your screen</source>
        <translation>Interrompi la condivisione dello schermo</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Riattiva il tuo microfono</translation>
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
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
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
        <translation>Antartide</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaigian</translation>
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
        <translation>Bielorussia</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgio</translation>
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
        <translation>Bosnia ed Erzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasile</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorio britannico dell&apos;Oceano Indiano</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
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
        <translation>Cambogia</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerun</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Capo Verde</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Repubblica Centrafricana</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Ciad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Cile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Isola di Natale</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Isole Cocos</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comore</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Isole Cook</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croazia</translation>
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
        <translation>Cipro</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Repubblica Ceca</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Repubblica Democratica del Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Gibuti</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Est</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egitto</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Equatoriale</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Isole Falkland</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Isole Fær Øer</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Figi</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinesia francese</translation>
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
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibilterra</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenlandia</translation>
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
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungheria</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islanda</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Isola di Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israele</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Costa d&apos;Avorio</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Giordania</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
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
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonia</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libano</translation>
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
        <translation>Libia</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia del Nord</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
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
        <translation>Maldive</translation>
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
        <translation>Isole Marshall</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Messico</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavia</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marocco</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambico</translation>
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
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antille olandesi</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nuova Caledonia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nuova Zelanda</translation>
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
        <translation>Corea del Nord</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvegia</translation>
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
        <translation>Papua Nuova Guinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Perù</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippine</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Isole Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Repubblica del Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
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
        <translation>Sant&apos;Elena</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre e Miquelon</translation>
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
        <translation>São Tomé e Príncipe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudita</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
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
        <translation>Slovacchia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Isole Salomone</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Sudafrica</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sud</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Sudan del Sud</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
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
        <translation>Svalbard e Jan Mayen</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svezia</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Siria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tagikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailandia</translation>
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
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turchia</translation>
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
        <translation>Ucraina</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emirati Arabi Uniti</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vaticano</translation>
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
        <translation>Wallis e Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara Occidentale</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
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
        <translation>Si è unito un partecipante sconosciuto</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Un partecipante sconosciuto è uscito</translation>
    </message>
    <message>
        <source>Participant %1 joined</source>
        <translation>Il partecipante %1 si è unito</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>Il partecipante %1 è uscito</translation>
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
        <translation>Sistema Vesmor - Pianificatore</translation>
    </message>
</context>
<context>
    <name>data::GroupParticipant</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>data::JournalAnnotation</name>
    <message>
        <source>%1 wrote (%2)
%3</source>
        <translation>%1 ha scritto (%2)
%3</translation>
    </message>
</context>
<context>
    <name>data::JournalEntry</name>
    <message>
        <source>There are no labels yet</source>
        <translation>Non ci sono ancora etichette</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Numero di telefono: %1</translation>
    </message>
    <message>
        <source>Date / Time: %1</source>
        <translation>Data / ora: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Durata: %1</translation>
    </message>
    <message>
        <source>Labels: %1</source>
        <translation>Etichette: %1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Non ci sono ancora note</translation>
    </message>
    <message>
        <source>%1 shared information about the %2 with %3</source>
        <translation>%1 ha condiviso informazioni su %2 con %3</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>questo fax</translation>
    </message>
    <message>
        <source>call</source>
        <translation>questa chiamata</translation>
    </message>
    <message>
        <source>Sent a file</source>
        <translation>Ha inviato un file</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>Ha inviato un&apos;immagine</translation>
    </message>
    <message>
        <source>Vesmor System - Call Recording</source>
        <translation>Sistema Vesmor - Registrazione chiamata</translation>
    </message>
    <message>
        <source>Vesmor System - Voicemail</source>
        <translation>Sistema Vesmor - Segreteria</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Trascrizione in corso…</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Chiedi all&apos;amministratore di attivare la trascrizione IA per ricevere trascrizioni automatiche del testo</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>This key is not configured</source>
        <translation>Questo tasto non è configurato</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Inserisci un interno valido</translation>
    </message>
    <message>
        <source>Enter a valid url</source>
        <translation>Inserisci un URL valido</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Scegli un contatto valido</translation>
    </message>
    <message>
        <source>Choose a valid queue</source>
        <translation>Scegli una coda valida</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company Phonebook Entry</source>
        <translation>Voce della rubrica aziendale</translation>
    </message>
    <message>
        <source>Private Phonebook Entry</source>
        <translation>Voce della rubrica privata</translation>
    </message>
    <message>
        <source>Outlook Contact</source>
        <translation>Contatto Outlook</translation>
    </message>
    <message>
        <source>Android Contact</source>
        <translation>Contatto Android</translation>
    </message>
    <message>
        <source>Apple Contact</source>
        <translation>Contatto Apple</translation>
    </message>
    <message>
        <source>Datev Contact</source>
        <translation>Contatto DATEV</translation>
    </message>
</context>
<context>
    <name>data::VesmorGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
</context>
<context>
    <name>data::VesmorPrivatePhonebook</name>
    <message>
        <source>Private</source>
        <translation>Privata</translation>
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
        <translation>Modifica Follow-me</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Modifica le impostazioni Follow-me di uno o più dispositivi. Attiva o disattiva anche completamente lo squillo</translation>
    </message>
    <message>
        <source>&lt;i&gt;Currently not available device&lt;/i&gt;</source>
        <translation>&lt;i&gt;Dispositivo attualmente non disponibile&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;all phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;tutti i telefoni&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;mobile phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;cellulari&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;softphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;softphone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;deskphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;telefoni fissi&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;dect phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;telefoni DECT&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>chiamate &lt;b&gt;interne&lt;/b&gt; &lt;b&gt;disattivate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>chiamate &lt;b&gt;interne&lt;/b&gt;, ritardo invariato</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>chiamate &lt;b&gt;interne&lt;/b&gt; &lt;b&gt;subito&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>chiamate &lt;b&gt;interne&lt;/b&gt; ritardate di &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>chiamate &lt;b&gt;esterne&lt;/b&gt; &lt;b&gt;disattivate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>chiamate &lt;b&gt;esterne&lt;/b&gt;, ritardo invariato</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>chiamate &lt;b&gt;esterne&lt;/b&gt; &lt;b&gt;subito&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>chiamate &lt;b&gt;esterne&lt;/b&gt; ritardate di &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>chiamate in &lt;b&gt;coda&lt;/b&gt; &lt;b&gt;disattivate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>chiamate in &lt;b&gt;coda&lt;/b&gt;, ritardo invariato</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>chiamate in &lt;b&gt;coda&lt;/b&gt; &lt;b&gt;subito&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>chiamate in &lt;b&gt;coda&lt;/b&gt; ritardate di &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Comportamento dello squillo per %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams In Call Trigger</source>
        <translation>Attivatore «Microsoft Teams in chiamata»</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Cambia profilo se Microsoft Teams è in chiamata</translation>
    </message>
    <message>
        <source>Microsoft Teams In Call</source>
        <translation>Microsoft Teams in chiamata</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Silenzia gruppo</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Silenzia uno o più gruppi per non ricevere più notifiche</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Silenzia &lt;b&gt;tutti&lt;/b&gt; i gruppi</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Silenzia il gruppo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time Trigger</source>
        <translation>Attivatore orario</translation>
    </message>
    <message>
        <source>Switch Profile depending on a specified time and day setting</source>
        <translation>Cambia profilo in base a un orario e a giorni impostati</translation>
    </message>
    <message>
        <source>Monday to Sunday</source>
        <translation>Da lunedì a domenica</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Da lunedì a venerdì</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Gio.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sab.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>No days configured yet</source>
        <translation>Nessun giorno ancora configurato</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team Login</source>
        <translation>Accesso al team</translation>
    </message>
    <message>
        <source>Login to one or more teams</source>
        <translation>Accedi a uno o più team</translation>
    </message>
    <message>
        <source>Login &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Accedi a &lt;b&gt;tutti&lt;/b&gt; i team</translation>
    </message>
    <message>
        <source>Login team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Accedi al team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLogoutAction</name>
    <message>
        <source>Team Logout</source>
        <translation>Uscita dal team</translation>
    </message>
    <message>
        <source>Logout from one or more teams</source>
        <translation>Esci da uno o più team</translation>
    </message>
    <message>
        <source>Logout &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Esci da &lt;b&gt;tutti&lt;/b&gt; i team</translation>
    </message>
    <message>
        <source>Logout team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Esci dal team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>data::profile::QueuePauseAction</name>
    <message>
        <source>Team Pause</source>
        <translation>Pausa team</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Metti in pausa uno o più team per non ricevere più chiamate</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pausa nel team &lt;b&gt;%1&lt;/b&gt; con motivo &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pausa nel team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pausa in &lt;b&gt;tutti&lt;/b&gt; i team con motivo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pausa in &lt;b&gt;tutti&lt;/b&gt; i team</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team Unpause</source>
        <translation>Fine pausa team</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to starte receiving calls again</source>
        <translation>Termina la pausa in uno o più team per ricevere di nuovo chiamate</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Termina la pausa in &lt;b&gt;tutti&lt;/b&gt; i team</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Termina la pausa nel team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM Mode</source>
        <translation>Imposta modalità GSM</translation>
    </message>
    <message>
        <source>Enable/Disable GSM Mode for all my mobile phones</source>
        <translation>Attiva/disattiva la modalità GSM per tutti i miei cellulari</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;on&lt;/b&gt;</source>
        <translation>Modalità GSM &lt;b&gt;attiva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;off&lt;/b&gt;</source>
        <translation>Modalità GSM &lt;b&gt;disattiva&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetLocationAction</name>
    <message>
        <source>Set Location</source>
        <translation>Imposta sede</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Imposta una sede specifica, attivando eventualmente altri telefoni</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Passa alla sede &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set Outbound Route</source>
        <translation>Imposta instradamento in uscita</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Scegli quale ID chiamante (CID) viene mostrato per le chiamate in uscita selezionando una regola in uscita, tramite un team o direttamente tramite un trunk.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;Outbound Route&lt;/b&gt;</source>
        <translation>Imposta &lt;b&gt;instradamento in uscita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switch to Outbound Route &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Passa all&apos;instradamento in uscita &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetRedirectNumberAction</name>
    <message>
        <source>Set redirect number</source>
        <translation>Imposta numero di deviazione</translation>
    </message>
    <message>
        <source>Set a redirection to given target</source>
        <translation>Imposta una deviazione verso la destinazione indicata</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Deviazione su &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Riattiva audio gruppo</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Riattiva l&apos;audio di uno o più gruppi per ricevere di nuovo notifiche</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Riattiva l&apos;audio di &lt;b&gt;tutti&lt;/b&gt; i gruppi</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Riattiva l&apos;audio del gruppo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset Location</source>
        <translation>Rimuovi sede</translation>
    </message>
    <message>
        <source>Logout from the current location</source>
        <translation>Esci dalla sede attuale</translation>
    </message>
    <message>
        <source>Logout from &lt;b&gt;current&lt;/b&gt; location</source>
        <translation>Esci dalla sede &lt;b&gt;attuale&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetRedirectAction</name>
    <message>
        <source>Unset redirection</source>
        <translation>Rimuovi deviazione</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Rimuovi una deviazione attualmente impostata</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>Rimuovi la deviazione &lt;b&gt;attuale&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::queue::TeamCallWaiting</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>data::roster::RosterList</name>
    <message>
        <source>Someone</source>
        <translation>Qualcuno</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>Agente IA</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Segreteria</translation>
    </message>
    <message>
        <source>Vesmor System</source>
        <translation>Sistema Vesmor</translation>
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
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>data::ui::WhatsappJournal</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>execute a command in a already running vesmor client</source>
        <translation>esegui un comando in un client vesmor già in esecuzione</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>argomenti, ad es. dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Isole Vergini americane</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa americane</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antigua and Barbuda </source>
        <translation>Antigua e Barbuda</translation>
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
        <translation>Isole Vergini britanniche</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>Repubblica Dominicana</translation>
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
        <translation>Giamaica</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Isole Cayman</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Isole Marianne Settentrionali</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>Saint Kitts e Nevis</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint Vincent e Grenadine</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>Trinidad e Tobago</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Isole Turks e Caicos</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>The phonebook entry has no valid id</source>
        <translation>La voce della rubrica non ha un ID valido</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Impossibile stabilire una connessione sicura con </translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Saved new key configuration</source>
        <translation>Nuova configurazione dei tasti salvata</translation>
    </message>
    <message>
        <source>Could not reset blf configuration</source>
        <translation>Impossibile reimpostare la configurazione BLF</translation>
    </message>
    <message>
        <source>Could not save blf configuration</source>
        <translation>Impossibile salvare la configurazione BLF</translation>
    </message>
</context>
<context>
    <name>service::BowserService</name>
    <message>
        <source>Failed to start Bowser WS Sever on Port: %1</source>
        <translation>Impossibile avviare il server WS Bowser sulla porta %1</translation>
    </message>
    <message>
        <source>Failed to start Bowser HTTP Server on Port: %1</source>
        <translation>Impossibile avviare il server HTTP Bowser sulla porta %1</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>Impossibile inviare il messaggio</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>Non hai l&apos;autorizzazione per inviare messaggi</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>File eliminato</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>Impossibile eliminare il file</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Messaggio eliminato</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>Impossibile eliminare il messaggio</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>Impossibile inviare la reazione</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regularly file</source>
        <translation>Impossibile inviare il file, non è un file normale</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Impossibile inviare il file, è troppo grande</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Impossibile inviare il file</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>Impossibile inviare il file, il server ha raggiunto il limite</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>Non hai l&apos;autorizzazione per inviare file</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Trasferimento file interrotto</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>Impossibile inviare la reazione emoji</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Il testo del messaggio è troppo lungo, massimo %1 caratteri!</translation>
    </message>
</context>
<context>
    <name>service::ContactService</name>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
</context>
<context>
    <name>service::ExtensionSwitchService</name>
    <message>
        <source>vesmor System</source>
        <translation>Sistema vesmor</translation>
    </message>
</context>
<context>
    <name>service::FileTransferService</name>
    <message>
        <source>Unable to start audio playback.</source>
        <translation>Impossibile avviare la riproduzione audio.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Download non riuscito.</translation>
    </message>
    <message>
        <source>You&apos;re offline, download failed.</source>
        <translation>Sei offline, download non riuscito.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>Impossibile scaricare il file %1</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>Impossibile scaricare il file, nessuna cartella di download configurata!</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>Impossibile scaricare il file, la cartella di destinazione configurata «%1» non esiste!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Download non riuscito.</translation>
    </message>
</context>
<context>
    <name>service::FollowMeService</name>
    <message>
        <source>Could not save the follow-me settings</source>
        <translation>Impossibile salvare le impostazioni Follow-me</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not mute group. %1</source>
        <translation>Impossibile silenziare il gruppo. %1</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Non aggiunto: %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Partecipante rimosso</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Sei offline</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Impossibile leggere la risposta del server</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>La nuova password deve avere almeno 8 caratteri</translation>
    </message>
    <message>
        <source>The new password needs to be less then 50 characters in length</source>
        <translation>La nuova password deve avere meno di 50 caratteri</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>La password è stata modificata</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>Impossibile modificare la password. Potrebbe non rispettare i requisiti di complessità</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>Impossibile comprimere l&apos;avatar entro il limite di dimensione</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>Transcription is empty</source>
        <translation>La trascrizione è vuota</translation>
    </message>
    <message>
        <source>Transcription Failure</source>
        <translation>Trascrizione non riuscita</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 ha aggiunto l&apos;etichetta %2</translation>
    </message>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 ha rimosso l&apos;etichetta %2</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>Non hai i permessi per creare note del registro, contatta l&apos;amministratore.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>Non hai i permessi per creare un&apos;etichetta del registro, contatta l&apos;amministratore.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>Non hai i permessi per creare etichette del registro, contatta l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>Voce del registro non trovata, impossibile creare la nota.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>Voce del registro non trovata, impossibile creare l&apos;etichetta.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>Voce del registro non trovata, impossibile rimuovere l&apos;etichetta.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>Etichetta non trovata sul server, contatta l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Si è verificato un problema durante la creazione della nota del registro.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Si è verificato un problema durante la creazione dell&apos;etichetta del registro.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Si è verificato un problema durante la rimozione dell&apos;etichetta del registro.</translation>
    </message>
    <message>
        <source>The journal note could not be saved.</source>
        <translation>Impossibile salvare la nota del registro.</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Someone</source>
        <translation>Qualcuno</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 ha cambiato il simbolo in %2</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 ha segnato questa voce come non letta</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 ha segnato questa voce come letta</translation>
    </message>
</context>
<context>
    <name>service::OAuthFlow</name>
    <message>
        <source>The token request failed: %1</source>
        <translation>Richiesta del token non riuscita: %1</translation>
    </message>
    <message>
        <source>The sign-in service sent no access token.</source>
        <translation>Il servizio di accesso non ha inviato alcun token di accesso.</translation>
    </message>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>Il servizio di accesso non è raggiungibile.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Impossibile aprire il browser web.</translation>
    </message>
    <message>
        <source>The sign-in service sent no authorization code.</source>
        <translation>Il servizio di accesso non ha inviato alcun codice di autorizzazione.</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>Il servizio di accesso non è raggiungibile.</translation>
    </message>
    <message>
        <source>No local port from 3000 to 3009 is free for the sign-in.</source>
        <translation>Nessuna porta locale da 3000 a 3009 è libera per l&apos;accesso.</translation>
    </message>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Credenziali ricevute. Prosegui nell&apos;app.</translation>
    </message>
    <message>
        <source>Open vesmor app</source>
        <translation>Apri l&apos;app vesmor</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Si è verificato un problema nell&apos;impostare l&apos;instradamento in uscita, ripristino del precedente</translation>
    </message>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>Instradamento in uscita non trovato sul server, ripristino del precedente</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Composizione non riuscita, l&apos;utente non ha un numero di telefono valido configurato.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Composizione non riuscita, l&apos;utente non è disponibile.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>Impossibile comporre un numero vuoto</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Composizione non riuscita, è in corso una videochiamata</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>Impossibile avviare una chiamata di gruppo durante una chiamata attiva</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Composizione non riuscita perché ci sono già due chiamate</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>La chiamata attuale è una chiamata di sistema, impossibile creare una nuova chiamata!</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>La chiamata attuale è una chiamata di gruppo, impossibile creare una nuova chiamata!</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>C&apos;è già una chiamata che squilla, impossibile creare una nuova chiamata!</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>Impossibile comporre il proprio numero</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Composizione non riuscita.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>Impossibile stabilire la chiamata</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Composizione non riuscita perché non hai un telefono</translation>
    </message>
    <message>
        <source>Dial failed. Reason: %1</source>
        <translation>Composizione non riuscita. Motivo: %1</translation>
    </message>
    <message>
        <source>Offhook failed.</source>
        <translation>Sgancio non riuscito.</translation>
    </message>
    <message>
        <source>Offhook failed. Reason: %1</source>
        <translation>Sgancio non riuscito. Motivo: %1</translation>
    </message>
    <message>
        <source>Can not create conference, video or screensharing is still active</source>
        <translation>Impossibile creare la conferenza, video o condivisione schermo ancora attivi</translation>
    </message>
</context>
<context>
    <name>service::PickupService</name>
    <message>
        <source>Pickup failed. Reason: %1</source>
        <translation>Risposta per assente non riuscita. Motivo: %1</translation>
    </message>
    <message>
        <source>Can&apos;t pickup call because there already is an active call</source>
        <translation>Impossibile rispondere per assente perché c&apos;è già una chiamata attiva</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Can not delete profile, profile is currently active.</source>
        <translation>Impossibile eliminare il profilo, è attualmente attivo.</translation>
    </message>
    <message>
        <source>Storing a profile is not possible, because the current timezone &quot;%1&quot; can&apos;t be processed by the server</source>
        <translation>Impossibile salvare il profilo perché il server non può elaborare il fuso orario attuale «%1»</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to create/update/delete profile.</source>
        <translation>Non hai l&apos;autorizzazione per creare, aggiornare o eliminare profili.</translation>
    </message>
    <message>
        <source>Could not save Profile. Is the Microsoft teams integration enabled serverside?</source>
        <translation>Impossibile salvare il profilo. L&apos;integrazione con Microsoft Teams è attiva sul server?</translation>
    </message>
    <message>
        <source>Error on create/update/delete profile. Please try again.</source>
        <translation>Errore durante la creazione, l&apos;aggiornamento o l&apos;eliminazione del profilo. Riprova.</translation>
    </message>
</context>
<context>
    <name>service::SecretStore</name>
    <message>
        <source>The password could not be stored safely. You will have to sign in again after a restart.</source>
        <translation>Impossibile salvare la password in modo sicuro. Dopo un riavvio dovrai accedere di nuovo.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Sei offline</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Impossibile leggere la risposta del server</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Aggiorna il client, il server non supporta la versione installata</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Istanza del server non disponibile</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting..</source>
        <translation>Connessione persa. Riconnessione…</translation>
    </message>
    <message>
        <source>You appear to be offline</source>
        <translation>Sembra che tu sia offline</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Impossibile stabilire una connessione sicura con </translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>Impossibile inviare il messaggio WhatsApp</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>Impossibile inviare il messaggio WhatsApp da modello</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Impossibile inviare il file, non è un file normale</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Impossibile inviare il file, è troppo grande</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Impossibile inviare il file</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Trasferimento file interrotto</translation>
    </message>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Tipo di messaggio sconosciuto: «%1»</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Il testo della nota è troppo lungo, massimo %1 caratteri!</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>Impossibile salvare i dati, il disco è quasi pieno</translation>
    </message>
</context>
<context>
    <name>service::store::NoteStore</name>
    <message>
        <source>Someone</source>
        <translation>Qualcuno</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 ha segnato questa voce come letta</translation>
    </message>
</context>
<context>
    <name>ui::ActionsController</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Account Circle</source>
        <translation>Cerchio account</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Alternate email</source>
        <translation>E-mail alternativa</translation>
    </message>
    <message>
        <source>Archive modern</source>
        <translation>Archivio moderno</translation>
    </message>
    <message>
        <source>Folder open</source>
        <translation>Cartella aperta</translation>
    </message>
    <message>
        <source>Bar chart</source>
        <translation>Grafico a barre</translation>
    </message>
    <message>
        <source>Stacked line chart</source>
        <translation>Grafico a linee sovrapposte</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Send to mobile</source>
        <translation>Invia al cellulare</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Send 1</source>
        <translation>Invia 1</translation>
    </message>
    <message>
        <source>Send 2</source>
        <translation>Invia 2</translation>
    </message>
    <message>
        <source>Home modern</source>
        <translation>Casa moderna</translation>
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
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Edit square</source>
        <translation>Quadrato modifica</translation>
    </message>
    <message>
        <source>Calendar month</source>
        <translation>Mese del calendario</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Non interessato</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>Impossibile eseguire l&apos;azione «%1»</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>Impossibile esportare le azioni</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Azioni esportate, il file si trova nella cartella selezionata</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>Impossibile importare le azioni, il file non esiste</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>Impossibile importare le azioni, apertura del file non riuscita</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>Impossibile importare le azioni, file JSON non valido</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Azioni importate.</translation>
    </message>
    <message>
        <source>starts %1 %2</source>
        <translation>avvia %1 %2</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>apre %1</translation>
    </message>
    <message>
        <source>only by hand</source>
        <translation>solo manualmente</translation>
    </message>
    <message>
        <source>automatically on calls</source>
        <translation>automaticamente durante le chiamate</translation>
    </message>
    <message>
        <source>The file holds these actions:</source>
        <translation>Il file contiene queste azioni:</translation>
    </message>
    <message>
        <source>Do you want to import them?</source>
        <translation>Vuoi importarle?</translation>
    </message>
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Correggi le definizioni dei tasti non valide</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>Impossibile eliminare messaggi più vecchi di 8 ore</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Riavvia il client per cambiare la lingua.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Qualcosa è andato storto, non sono stati forniti file o testo da inviare.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>File %1 salvato</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>%1 usato come microfono e %2 come altoparlante</translation>
    </message>
    <message>
        <source>No Speakers available, cannot use vesmor Softphone.</source>
        <translation>Nessun altoparlante disponibile, impossibile usare il softphone vesmor.</translation>
    </message>
    <message>
        <source>No Microphones available, cannot use vesmor Softphone.</source>
        <translation>Nessun microfono disponibile, impossibile usare il softphone vesmor.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Nuovo dispositivo audio aggiunto: %1, vuoi usarlo?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Nuovi dispositivi audio aggiunti, vuoi usarli?</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>Dispositivo selezionato non valido.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My Devices</source>
        <translation>I miei dispositivi</translation>
    </message>
    <message>
        <source>Device types</source>
        <translation>Tipi di dispositivo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Deskphone</source>
        <translation>Telefono fisso</translation>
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
        <translation>Invio del fax non riuscito (%1)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>File troppo grande, massimo 10 MB</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>Impossibile preparare l&apos;invio del file fax. Il server ha segnalato l&apos;errore: %1</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>Impossibile aprire il file (%1), invio del fax annullato</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>Caricamento di %1: %2%</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Fax inviato correttamente</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Si è verificato un problema durante l&apos;invio del fax</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Attivazione del supporto per %1, attendi</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>Supporto per %1 attivato</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>Supporto per %1 disattivato</translation>
    </message>
    <message>
        <source>Headset attached: %1</source>
        <translation>Cuffie collegate: %1</translation>
    </message>
    <message>
        <source>Headset detached.</source>
        <translation>Cuffie scollegate.</translation>
    </message>
    <message>
        <source>Headset detached: %1</source>
        <translation>Cuffie scollegate: %1</translation>
    </message>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Nuovo Kuando Busylight rilevato</translation>
    </message>
</context>
<context>
    <name>ui::JournalController</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>External message</source>
        <translation>Messaggio esterno</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Nota interna</translation>
    </message>
    <message>
        <source>Journal entry not found, can not open journal details.</source>
        <translation>Voce del registro non trovata, impossibile aprire i dettagli.</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallNotification</name>
    <message>
        <source>Conference call</source>
        <translation>Chiamata in conferenza</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Chiamata in uscita</translation>
    </message>
    <message>
        <source>Waiting forwarded call</source>
        <translation>Chiamata deviata in attesa</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Chiamata in attesa</translation>
    </message>
    <message>
        <source>Incoming forwarded team call</source>
        <translation>Chiamata del team deviata in arrivo</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Chiamata del team in arrivo</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Chiamata deviata in arrivo</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Forwarded team call on hold</source>
        <translation>Chiamata del team deviata in attesa</translation>
    </message>
    <message>
        <source>Team call on hold</source>
        <translation>Chiamata del team in attesa</translation>
    </message>
    <message>
        <source>Forwarded call on hold</source>
        <translation>Chiamata deviata in attesa</translation>
    </message>
    <message>
        <source>Call on hold</source>
        <translation>Chiamata in attesa</translation>
    </message>
    <message>
        <source>Active forwarded team call</source>
        <translation>Chiamata del team deviata attiva</translation>
    </message>
    <message>
        <source>Active team call</source>
        <translation>Chiamata del team attiva</translation>
    </message>
    <message>
        <source>Active forwarded call</source>
        <translation>Chiamata deviata attiva</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Chiamata attiva</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Apri l&apos;app</translation>
    </message>
    <message>
        <source>Hangup Conf</source>
        <translation>Chiudi conferenza</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Hold &amp; Accept</source>
        <translation>Attesa e rispondi</translation>
    </message>
    <message>
        <source>Hangup &amp; Accept</source>
        <translation>Riaggancia e rispondi</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Metti in attesa</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallbackNotification</name>
    <message>
        <source>is now available</source>
        <translation>è ora disponibile</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Apri chat</translation>
    </message>
    <message>
        <source>Call user</source>
        <translation>Chiama l&apos;utente</translation>
    </message>
</context>
<context>
    <name>ui::LinuxChatNotification</name>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 ha inviato una foto</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 ha inviato un file</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Apri chat</translation>
    </message>
</context>
<context>
    <name>ui::LinuxGroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Chiamata di gruppo</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Apri l&apos;app</translation>
    </message>
    <message>
        <source>Join Conference</source>
        <translation>Partecipa alla conferenza</translation>
    </message>
</context>
<context>
    <name>ui::LinuxNotificationController</name>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>Hai %1 messaggi in %2 chat diverse</translation>
    </message>
    <message>
        <source>New chat messages</source>
        <translation>Nuovi messaggi di chat</translation>
    </message>
    <message>
        <source>You have 1 missed call from %1 </source>
        <translation>Hai 1 chiamata persa da %1 </translation>
    </message>
    <message>
        <source>The caller left a new voicemail.</source>
        <translation>Il chiamante ha lasciato un nuovo messaggio in segreteria.</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Chiamata persa</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Richiamata pianificata</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Qualcuno</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPdfJobNotification</name>
    <message>
        <source>New PDF fax job.</source>
        <translation>Nuovo lavoro fax PDF.</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Apri chat</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>Apri modulo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPickupNotification</name>
    <message>
        <source>Pickup Call</source>
        <translation>Rispondi per assente</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Apri l&apos;app</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Rispondi alla chiamata</translation>
    </message>
</context>
<context>
    <name>ui::LinuxTextNotification</name>
    <message>
        <source>Open App</source>
        <translation>Apri l&apos;app</translation>
    </message>
</context>
<context>
    <name>ui::LinuxWhatsappNotification</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nuovo messaggio WhatsApp</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 ha inviato un messaggio WhatsApp</translation>
    </message>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 ha inviato una foto</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 ha inviato un file</translation>
    </message>
    <message>
        <source>Open WhatsApp Chat</source>
        <translation>Apri chat WhatsApp</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No Location</source>
        <translation>Nessuna sede</translation>
    </message>
    <message>
        <source>The new preferred device is: %1</source>
        <translation>Il nuovo dispositivo preferito è: %1</translation>
    </message>
</context>
<context>
    <name>ui::MainFormController</name>
    <message>
        <source>This client is currently running in RDP mode.</source>
        <translation>Questo client è attualmente in modalità RDP.</translation>
    </message>
    <message>
        <source>Unable to open link: %1</source>
        <translation>Impossibile aprire il link: %1</translation>
    </message>
    <message>
        <source>Could not open phonebook entry. %1</source>
        <translation>Impossibile aprire la voce della rubrica. %1</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>New chat messages</source>
        <translation>Nuovi messaggi di chat</translation>
    </message>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>Hai %1 messaggi in %2 chat diverse</translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>Impossibile chiamare %1 perché tutti i dispositivi di questo utente sono disattivati</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Richiamata pianificata</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Qualcuno</translation>
    </message>
</context>
<context>
    <name>ui::OutboundRuleController</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Composizione non riuscita, nessun dispositivo selezionato</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>La cartella per l&apos;invio dei PDF non è valida. Seleziona un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>Non hai l&apos;autorizzazione per leggere i file da %1</translation>
    </message>
    <message>
        <source>PDF-s from %1 are not sent as fax: other users can write to this directory. Please select a directory that only you can write to.</source>
        <translation>I PDF di %1 non vengono inviati come fax: altri utenti possono scrivere in questa cartella. Seleziona una cartella in cui solo tu puoi scrivere.</translation>
    </message>
    <message>
        <source>%1 is not sent as fax: it belongs to another user.</source>
        <translation>%1 non viene inviato come fax: appartiene a un altro utente.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript non è installato.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>Si è verificato un problema durante il test di Ghostscript!</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>Test di Ghostscript riuscito!</translation>
    </message>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Invia il fax «%1» a «%2»</translation>
    </message>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>Impossibile creare la cartella «Send». Controlla i permessi o seleziona un&apos;altra cartella</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to Send directory.r</source>
        <translation>Impossibile spostare il file %1 nella cartella «Send».</translation>
    </message>
    <message>
        <source>The fax folder is your download folder: every downloaded PDF with a fax number would be faxed. Choose a folder of its own.</source>
        <translation>La cartella fax è la cartella di download: ogni PDF scaricato con un numero di fax verrebbe inviato via fax. Scegli una cartella dedicata.</translation>
    </message>
</context>
<context>
    <name>ui::ProfileController</name>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Homeoffice</source>
        <translation>Smart working</translation>
    </message>
    <message>
        <source>Hard working</source>
        <translation>Al lavoro</translation>
    </message>
    <message>
        <source>Dnd</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Dnd alternative</source>
        <translation>Non disturbare (alternativo)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Caffè</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Tè</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Pausa sigaretta</translation>
    </message>
    <message>
        <source>Dining</source>
        <translation>A tavola</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Pranzo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Appuntamenti</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Shopping</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Spiaggia</translation>
    </message>
    <message>
        <source>Vacation / Non-Work</source>
        <translation>Ferie / fuori servizio</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natura</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Stroller</source>
        <translation>Passeggino</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Malato</translation>
    </message>
    <message>
        <source>Commute</source>
        <translation>Tragitto</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>A piedi</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobus</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Treno</translation>
    </message>
    <message>
        <source>Motorbike</source>
        <translation>Moto</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Bicicletta</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Aereo</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Segno di spunta</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>Exclamationmark</source>
        <translation>Punto esclamativo</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Puntina</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Ancora</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
</context>
<context>
    <name>ui::ProxyController</name>
    <message>
        <source>The proxy settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni proxy.</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Riavvia il client per cambiare la modalità di rendering</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Silenzioso</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top Hit</source>
        <translation>Risultato principale</translation>
    </message>
    <message>
        <source>Contacts (%1)</source>
        <translation>Contatti (%1)</translation>
    </message>
    <message>
        <source>Phonebook (%1)</source>
        <translation>Rubrica (%1)</translation>
    </message>
    <message>
        <source>Journal (%1)</source>
        <translation>Registro (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Archivio chat (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Passa alla modalità mini</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Passa alla modalità normale</translation>
    </message>
    <message>
        <source>Switch to Expanded</source>
        <translation>Passa alla modalità estesa</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Chiudi la conversazione attuale</translation>
    </message>
    <message>
        <source>Open Roster</source>
        <translation>Apri l&apos;elenco contatti</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Apri il registro</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Apri la rubrica</translation>
    </message>
    <message>
        <source>Open Start</source>
        <translation>Apri la pagina iniziale</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>La scorciatoia «%1» è in conflitto con «%2»</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>Le scorciatoie sono state ripristinate ai valori predefiniti</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Un altro client ha registrato la connessione SIP</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>Il softphone non ha una connessione SIP</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>Impossibile creare le informazioni di supporto.</translation>
    </message>
    <message>
        <source>Support Info saved in downloads folder.</source>
        <translation>Informazioni di supporto salvate nella cartella download.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Cambia stato</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
</context>
<context>
    <name>ui::TeamController</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>In pausa: %1</translation>
    </message>
</context>
<context>
    <name>ui::ToastController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Impossibile inviare %1</translation>
    </message>
</context>
<context>
    <name>ui::UILoader</name>
    <message>
        <source>A view could not be loaded: %1</source>
        <translation>Impossibile caricare una vista: %1</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>You&apos;re on an unsupported linux distribution, automatic updates are disabled</source>
        <translation>Stai usando una distribuzione Linux non supportata, gli aggiornamenti automatici sono disattivati</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Download aggiornamento: %1</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Il client è aggiornato</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>È disponibile una nuova versione, riavvia per installarla.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Download dell&apos;aggiornamento non riuscito. Puoi riprovare ora o attendere un aggiornamento automatico.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Il tuo canale di aggiornamento «%1» non è più disponibile.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>Impossibile scaricare la versione stabile, riprova più tardi</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Only blur background</source>
        <translation>Solo sfocatura sfondo</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Spiaggia</translation>
    </message>
    <message>
        <source>Cafe</source>
        <translation>Caffetteria</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Postazione di lavoro</translation>
    </message>
</context>
<context>
    <name>ui::VxAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>Impossibile riprodurre la registrazione perché l&apos;URL del file non è impostato</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>Impossibile riprodurre perché l&apos;altoparlante non è configurato.</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Impossibile inviare %1</translation>
    </message>
</context>
<context>
    <name>ui::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>Il supporto per le cuffie %1 è disattivato, non è possibile attivarlo</translation>
    </message>
</context>
<context>
    <name>ui::headset::JabraHeadset</name>
    <message>
        <source>To finish configuration, please restart the client.</source>
        <translation>Per completare la configurazione, riavvia il client.</translation>
    </message>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Attivazione delle cuffie Jabra non riuscita.</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>Modalità debug attiva</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>Request timeout</source>
        <translation>Timeout della richiesta</translation>
    </message>
    <message>
        <source>You&apos;re offline</source>
        <translation>Sei offline</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Indirizzo non supportato</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>L&apos;host richiede l&apos;autenticazione</translation>
    </message>
    <message>
        <source>Image too large</source>
        <translation>Immagine troppo grande</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Nessuna risposta</translation>
    </message>
</context>
<context>
    <name>vx::KxSoftphone</name>
    <message>
        <source>Call rejected</source>
        <translation>Chiamata rifiutata</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Destinazione non trovata</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>Temporaneamente non disponibile</translation>
    </message>
    <message>
        <source>Line is busy</source>
        <translation>Linea occupata</translation>
    </message>
</context>
<context>
    <name>vx::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Al momento non è possibile rispondere alle chiamate</translation>
    </message>
</context>
<context>
    <name>vx::VXHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>Aggiornamento a %1 impedito perché la versione %2 del sistema operativo non è più supportata. È richiesta almeno la %3.</translation>
    </message>
</context>
</TS>
