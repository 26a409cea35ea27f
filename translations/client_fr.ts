<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About vesmor client</source>
        <translation>À propos du client vesmor</translation>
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
        <translation>Canal</translation>
    </message>
    <message>
        <source>Switch to beta</source>
        <translation>Passer à la bêta</translation>
    </message>
    <message>
        <source>Go back to stable</source>
        <translation>Revenir à la version stable</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>License Terms</source>
        <translation>Conditions de licence</translation>
    </message>
</context>
<context>
    <name>Action</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Au moins une action doit être favorite</translation>
    </message>
    <message>
        <source>Start application</source>
        <translation>Lancer une application</translation>
    </message>
    <message>
        <source>Open a url</source>
        <translation>Ouvrir une URL</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Basculer le favori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>App path</source>
        <translation>Chemin de l&apos;application</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Cette URL n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Action Icon</source>
        <translation>Icône de l&apos;action</translation>
    </message>
    <message>
        <source>Enable action automatic</source>
        <translation>Exécuter l&apos;action automatiquement</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Call direction</source>
        <translation>Sens de l&apos;appel</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrant</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Sortant</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>on ringing</source>
        <translation>à la sonnerie</translation>
    </message>
    <message>
        <source>on accepting</source>
        <translation>à la prise d&apos;appel</translation>
    </message>
    <message>
        <source>on hangup</source>
        <translation>au raccrochage</translation>
    </message>
</context>
<context>
    <name>ActionCell</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Au moins une action doit être favorite</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Manual action</source>
        <translation>Action manuelle</translation>
    </message>
    <message>
        <source>Automatic action</source>
        <translation>Action automatique</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Really delete action?</source>
        <translation>Supprimer vraiment l&apos;action ?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Vous êtes sur le point de supprimer l&apos;action &lt;b&gt;%1&lt;/b&gt;. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Basculer le favori</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Veuillez donner un nom à l&apos;action, d&apos;au moins 3 caractères</translation>
    </message>
    <message>
        <source>Edit application action</source>
        <translation>Modifier l&apos;action d&apos;application</translation>
    </message>
    <message>
        <source>Edit url action</source>
        <translation>Modifier l&apos;action URL</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Supprimer vraiment ?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Vous êtes sur le point de supprimer l&apos;action &lt;b&gt;%1&lt;/b&gt;. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Import actions?</source>
        <translation>Importer des actions ?</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Add app action</source>
        <translation>Ajouter une action d&apos;application</translation>
    </message>
    <message>
        <source>Add url action</source>
        <translation>Ajouter une action URL</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>Réinitialiser vraiment les actions ?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>Vous êtes sur le point de supprimer toutes vos actions. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Configured Actions</source>
        <translation>Actions configurées</translation>
    </message>
    <message>
        <source>An action opens an external application or requests a web address with GET when certain events happen. Available placeholders:</source>
        <translation>Une action ouvre une application externe ou appelle une adresse web avec GET lorsque certains événements se produisent. Variables disponibles :</translation>
    </message>
</context>
<context>
    <name>AddNewCall</name>
    <message>
        <source>Add new call</source>
        <translation>Ajouter un nouvel appel</translation>
    </message>
    <message>
        <source>Tip: you can also add a call by directly calling somebody via your contactlist, phonebook or journal.</source>
        <translation>Astuce : vous pouvez aussi ajouter un appel en appelant directement quelqu&apos;un depuis votre liste de contacts, l&apos;annuaire ou le journal.</translation>
    </message>
    <message>
        <source>Start new call</source>
        <translation>Démarrer un nouvel appel</translation>
    </message>
</context>
<context>
    <name>AddToGroup</name>
    <message>
        <source>Add users to group</source>
        <translation>Ajouter des utilisateurs au groupe</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrer…</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>No users available</source>
        <translation>Aucun utilisateur disponible</translation>
    </message>
</context>
<context>
    <name>AdditionalCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Transfer call</source>
        <translation>Transférer l&apos;appel</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>Unhold</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Unhold the call</source>
        <translation>Reprendre l&apos;appel en attente</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Plus d&apos;actions</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Démarrer un chat avec</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Hang up the call</source>
        <translation>Raccrocher l&apos;appel</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Call details</source>
        <translation>Détails de l&apos;appel</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Mettre en relation avec %1</translation>
    </message>
</context>
<context>
    <name>AdditionalIncomingCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Do a blind transfer</source>
        <translation>Transfert aveugle</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Ouvrir le chat</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Open call details</source>
        <translation>Ouvrir les détails de l&apos;appel</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Couper la sonnerie</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Couper la sonnerie de l&apos;appel entrant</translation>
    </message>
    <message>
        <source>Hangup and Accept</source>
        <translation>Raccrocher et répondre</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Raccrocher et répondre</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Plus d&apos;actions</translation>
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
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Paramètres audio avancés</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Sonneries</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Mains libres</translation>
    </message>
    <message>
        <source>Headset Integration</source>
        <translation>Intégration du casque</translation>
    </message>
    <message>
        <source>Kuando Busylight</source>
        <translation>Kuando Busylight</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Different Ringtones</source>
        <translation>Sonneries différentes</translation>
    </message>
    <message>
        <source>Use different Ringtones</source>
        <translation>Utiliser des sonneries différentes</translation>
    </message>
    <message>
        <source>Internal ringtone</source>
        <translation>Sonnerie interne</translation>
    </message>
    <message>
        <source>External ringtone</source>
        <translation>Sonnerie externe</translation>
    </message>
    <message>
        <source>Team ringtone</source>
        <translation>Sonnerie d&apos;équipe</translation>
    </message>
    <message>
        <source>Doorbell ringtone</source>
        <translation>Sonnerie du portier</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (actif)</translation>
    </message>
    <message>
        <source>Kuando Ringtone</source>
        <translation>Sonnerie Kuando</translation>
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
        <translation>Volume de la sonnerie Kuando</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Enable automatic updates</source>
        <translation>Activer les mises à jour automatiques</translation>
    </message>
    <message>
        <source>Debug Mode</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Activer le mode débogage</translation>
    </message>
    <message>
        <source>Create Supportinformation</source>
        <translation>Créer les informations de support</translation>
    </message>
    <message>
        <source>RDP Mode</source>
        <translation>Mode RDP</translation>
    </message>
    <message>
        <source>Enable RDP Mode</source>
        <translation>Activer le mode RDP</translation>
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
        <translation>Réinitialiser les appareils audio</translation>
    </message>
    <message>
        <source>Headsets and Busylights</source>
        <translation>Casques et Busylights</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Quoi de neuf ?</translation>
    </message>
    <message>
        <source>New feature available...</source>
        <translation>Nouvelle fonction disponible…</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>En savoir plus…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>AudioDeviceComboBox</name>
    <message>
        <source>Not set yet</source>
        <translation>Pas encore défini</translation>
    </message>
</context>
<context>
    <name>AudioDeviceToast</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>AudioFileRow</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Open in default Player</source>
        <translation>Ouvrir dans le lecteur par défaut</translation>
    </message>
</context>
<context>
    <name>AudioSettings</name>
    <message>
        <source>Headset &amp; Audio</source>
        <translation>Casque et audio</translation>
    </message>
    <message>
        <source>Audio settings are only editable when using a softphone as preferred device.</source>
        <translation>Les paramètres audio ne sont modifiables que si un softphone est l&apos;appareil préféré.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Ringtone Speaker</source>
        <translation>Haut-parleur de sonnerie</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Paramètres audio avancés</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue in your web browser</source>
        <translation>Continuer dans votre navigateur web</translation>
    </message>
    <message>
        <source>Sign in on the page that opened in your web browser, then return here.</source>
        <translation>Connectez-vous sur la page qui s&apos;est ouverte dans votre navigateur web, puis revenez ici.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Choose your telephone system</source>
        <translation>Choisissez votre système téléphonique</translation>
    </message>
    <message>
        <source>Your account may use several telephone systems.</source>
        <translation>Votre compte peut utiliser plusieurs systèmes téléphoniques.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AuthFailure</name>
    <message>
        <source>Sign-in did not complete</source>
        <translation>La connexion n&apos;a pas abouti</translation>
    </message>
    <message>
        <source>The sign-in ended without a result. Check your connection and try again.</source>
        <translation>La connexion s&apos;est terminée sans résultat. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
</context>
<context>
    <name>AuthInstanceNotMatching</name>
    <message>
        <source>Another telephone system</source>
        <translation>Autre système téléphonique</translation>
    </message>
    <message>
        <source>This account no longer belongs to the telephone system this client was set up for. The local data will be removed and you can sign in anew.</source>
        <translation>Ce compte n&apos;appartient plus au système téléphonique pour lequel ce client a été configuré. Les données locales seront supprimées et vous pourrez vous reconnecter.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Please sign in again</source>
        <translation>Veuillez vous reconnecter</translation>
    </message>
    <message>
        <source>Your sign-in is no longer valid.</source>
        <translation>Votre connexion n&apos;est plus valide.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>No telephone system</source>
        <translation>Aucun système téléphonique</translation>
    </message>
    <message>
        <source>Your account is not assigned to a telephone system. Sign in with another account or ask your administrator.</source>
        <translation>Votre compte n&apos;est affecté à aucun système téléphonique. Connectez-vous avec un autre compte ou contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Proxy settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Leave the server empty to connect without a proxy.</source>
        <translation>Laissez le serveur vide pour vous connecter sans proxy.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>AvatarFileDialogs</name>
    <message>
        <source>Image files (*.jpg *.png *.jpeg *.gif)</source>
        <translation>Fichiers image (*.jpg *.png *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>CallActive</name>
    <message>
        <source>Call</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>You are monitored</source>
        <translation>Vous êtes écouté</translation>
    </message>
</context>
<context>
    <name>CallButton</name>
    <message>
        <source>Phone (%1)</source>
        <translation>Téléphone (%1)</translation>
    </message>
</context>
<context>
    <name>CallButtons</name>
    <message>
        <source>Add call</source>
        <translation>Nouvel appel</translation>
    </message>
    <message>
        <source>Add new call</source>
        <translation>Ajouter un nouvel appel</translation>
    </message>
    <message>
        <source>Dtmf pad</source>
        <translation>Clavier DTMF</translation>
    </message>
    <message>
        <source>Open dtmf pad</source>
        <translation>Ouvrir le clavier DTMF</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le micro</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Unmute me</source>
        <translation>Réactiver mon micro</translation>
    </message>
    <message>
        <source>Mute me</source>
        <translation>Couper mon micro</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Mains libres</translation>
    </message>
    <message>
        <source>Switch handsfree</source>
        <translation>Basculer le mains libres</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Ouvrir la porte</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir la vidéo</translation>
    </message>
    <message>
        <source>Video/Screen</source>
        <translation>Vidéo/écran</translation>
    </message>
    <message>
        <source>share your Camera or Screen</source>
        <translation>Partager votre caméra ou votre écran</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Creates a conference</source>
        <translation>Crée une conférence</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement en cours</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Changer d&apos;appareil</translation>
    </message>
    <message>
        <source>Hangup conference</source>
        <translation>Terminer la conférence</translation>
    </message>
    <message>
        <source>Hang up &apos;%1&apos;</source>
        <translation>Raccrocher « %1 »</translation>
    </message>
</context>
<context>
    <name>CallDetailsView</name>
    <message>
        <source>Call details</source>
        <translation>Détails de l&apos;appel</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Étapes précédentes</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>3 derniers appels</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
</context>
<context>
    <name>CallNotification</name>
    <message>
        <source>Accept</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
    </message>
</context>
<context>
    <name>CallParticipant</name>
    <message>
        <source>Calling as</source>
        <translation>Appeler en tant que</translation>
    </message>
    <message>
        <source>Unhold call</source>
        <translation>Reprendre l&apos;appel</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Démarrer un chat avec</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>Add note to call</source>
        <translation>Ajouter une note à l&apos;appel</translation>
    </message>
</context>
<context>
    <name>CallRedirectionInfo</name>
    <message>
        <source>Active call forwarding: </source>
        <translation>Renvoi d&apos;appel actif : </translation>
    </message>
</context>
<context>
    <name>CallWaitingView</name>
    <message>
        <source>Call waiting</source>
        <translation>Appel en attente</translation>
    </message>
    <message>
        <source>Hold and Accept</source>
        <translation>Mettre en attente et répondre</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>is available now</source>
        <translation>est disponible maintenant</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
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
        <translation>Appareil(s)</translation>
    </message>
    <message>
        <source>The current selected device is not configurable, please choose another one to be able to save the current configuration or cancel.</source>
        <translation>L&apos;appareil actuellement sélectionné n&apos;est pas configurable ; veuillez en choisir un autre pour pouvoir enregistrer la configuration actuelle, ou annulez.</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation>Délai (s)</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPopup</name>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>The password needs to have minimum 8 characters, including at least one lowercase, one uppercase character and one digit.</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères, dont au moins une minuscule, une majuscule et un chiffre.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
</context>
<context>
    <name>ChatAssetMenu</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Télécharger et ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show in chat</source>
        <translation>Afficher dans le chat</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
</context>
<context>
    <name>ChatFileCell</name>
    <message>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
</context>
<context>
    <name>ChatFileList</name>
    <message>
        <source>There are no entries in files list</source>
        <translation>La liste des fichiers est vide</translation>
    </message>
</context>
<context>
    <name>ChatList</name>
    <message>
        <source>No messages have been exchanged yet</source>
        <translation>Aucun message n&apos;a encore été échangé</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Faire défiler vers le bas</translation>
    </message>
</context>
<context>
    <name>ChatMediaCell</name>
    <message>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
</context>
<context>
    <name>ChatMediaFilterBox</name>
    <message>
        <source>Filter...</source>
        <translation>Filtrer…</translation>
    </message>
</context>
<context>
    <name>ChatMediaList</name>
    <message>
        <source>There are no entries in media list</source>
        <translation>La liste des médias est vide</translation>
    </message>
</context>
<context>
    <name>ChatMediaPopup</name>
    <message>
        <source>Media preview</source>
        <translation>Aperçu du média</translation>
    </message>
    <message>
        <source>File preview</source>
        <translation>Aperçu du fichier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Supprimer vraiment ?</translation>
    </message>
    <message>
        <source>You are about to delete media &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Vous êtes sur le point de supprimer le média &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You are about to delete file &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Vous êtes sur le point de supprimer le fichier &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ChatMediaPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Cliquer pour ouvrir le fichier</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Cliquer pour télécharger et ouvrir le fichier</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>%1 is typing</source>
        <translation>%1 écrit…</translation>
    </message>
    <message>
        <source>%1 are typing</source>
        <translation>%1 écrivent…</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Le message est trop long, %1 caractères maximum !</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Déposez le fichier pour l&apos;envoyer à %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Close emoji pane</source>
        <translation>Fermer le panneau des emojis</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Insérer un emoji</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Cancel image transfer</source>
        <translation>Annuler l&apos;envoi de l&apos;image</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Envoyer un fichier</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Échec de la numérotation, aucun appareil sélectionné</translation>
    </message>
</context>
<context>
    <name>ClientSettings</name>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Use the theme of the system</source>
        <translation>Utiliser le thème du système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Réduire l&apos;inertie du défilement</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>Non défini !</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Setting everything up ...</source>
        <translation>Configuration en cours…</translation>
    </message>
    <message>
        <source>There might be something wrong</source>
        <translation>Il y a peut-être un problème</translation>
    </message>
    <message>
        <source>You can wait a little longer or reset the application</source>
        <translation>Vous pouvez patienter encore un peu ou réinitialiser l&apos;application</translation>
    </message>
    <message>
        <source>Please wait a moment ...</source>
        <translation>Veuillez patienter un instant…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>CloseToastButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Your calls were joined into a conference.</source>
        <translation>Vos appels ont été réunis en conférence.</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Tout raccrocher</translation>
    </message>
</context>
<context>
    <name>ConfigureBlf</name>
    <message>
        <source>Configure BLF</source>
        <translation>Configurer les BLF</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Enregistrer et appliquer</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Les paramètres des appareils sont bloqués pendant un appel</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>Réinitialiser vraiment les BLF du téléphone ?</translation>
    </message>
    <message>
        <source>You are about to reset your phone&apos;s BLF key configuration to the default configuration given by your administrator. Do you really want to continue?</source>
        <translation>Vous êtes sur le point de rétablir la configuration des touches BLF de votre téléphone à celle définie par votre administrateur. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Données modifiées, vous devez enregistrer !</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Here you can configure the line keys of your hardware phone. If you save and apply your configuration, your hardware phone will be automatically provisioined. After the auto restart you can use these keys on your phone.</source>
        <translation>Ici, vous pouvez configurer les touches de ligne de votre téléphone de bureau. Si vous enregistrez et appliquez votre configuration, votre téléphone sera provisionné automatiquement. Après le redémarrage automatique, vous pourrez utiliser ces touches sur votre téléphone.</translation>
    </message>
    <message>
        <source>Editing blocked by the admin</source>
        <translation>Modification bloquée par l&apos;administrateur</translation>
    </message>
    <message>
        <source>System key, can not be deleted</source>
        <translation>Touche système, ne peut pas être supprimée</translation>
    </message>
    <message>
        <source>Please fill out the form</source>
        <translation>Veuillez remplir le formulaire</translation>
    </message>
    <message>
        <source>Move key up</source>
        <translation>Monter la touche</translation>
    </message>
    <message>
        <source>Move key down</source>
        <translation>Descendre la touche</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Supprimer la touche</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Ouvrir le menu</translation>
    </message>
    <message>
        <source>Add above</source>
        <translation>Ajouter au-dessus</translation>
    </message>
    <message>
        <source>Add below</source>
        <translation>Ajouter en dessous</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unset</source>
        <translation>Non définie</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>Touche BLF</translation>
    </message>
    <message>
        <source>Vesmor menu key</source>
        <translation>Touche menu Vesmor</translation>
    </message>
    <message>
        <source>Url key</source>
        <translation>Touche URL</translation>
    </message>
    <message>
        <source>Contact key</source>
        <translation>Touche contact</translation>
    </message>
    <message>
        <source>Team key</source>
        <translation>Touche équipe</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Please enter a label</source>
        <translation>Veuillez saisir un libellé</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Toutes les équipes</translation>
    </message>
    <message>
        <source>Please choose a roster item</source>
        <translation>Veuillez choisir un contact</translation>
    </message>
    <message>
        <source>Unknown contact</source>
        <translation>Contact inconnu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Ajouter une touche</translation>
    </message>
</context>
<context>
    <name>ConfigureHandsfreePopup</name>
    <message>
        <source>Configure handsfree audio devices</source>
        <translation>Configurer les appareils audio mains libres</translation>
    </message>
    <message>
        <source>You clicked handsfree the first time, please configure your audio devices. Set handsfree devices for microphone and speaker. When clicking ok, current audio is routed to the new selected devices.</source>
        <translation>Vous avez cliqué sur mains libres pour la première fois ; veuillez configurer vos appareils audio. Définissez les appareils mains libres pour le microphone et le haut-parleur. En cliquant sur OK, l&apos;audio en cours est dirigé vers les appareils nouvellement sélectionnés.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Configurer le profil</translation>
    </message>
    <message>
        <source>This is a system profile, therefore it can not be edited</source>
        <translation>Ceci est un profil système, il ne peut donc pas être modifié</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Déclencheurs</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Missing name</source>
        <translation>Nom manquant</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Ignorer les déclencheurs</translation>
    </message>
    <message>
        <source>Actions when the profile is entered</source>
        <translation>Actions à l&apos;activation du profil</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Actions when the profile is left</source>
        <translation>Actions à la sortie du profil</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Ajouter un déclencheur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Annuler vraiment ?</translation>
    </message>
    <message>
        <source>All changes on this profile will get lost</source>
        <translation>Toutes les modifications de ce profil seront perdues</translation>
    </message>
    <message>
        <source>You are about to delete profile action &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Vous êtes sur le point de supprimer l&apos;action de profil &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Supprimer vraiment ?</translation>
    </message>
    <message>
        <source>You are about to delete profile trigger &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Vous êtes sur le point de supprimer le déclencheur de profil &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Configure profile action</source>
        <translation>Configurer l&apos;action de profil</translation>
    </message>
    <message>
        <source>Action description</source>
        <translation>Description de l&apos;action</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Annuler vraiment ?</translation>
    </message>
    <message>
        <source>All changes on this profile action will get lost</source>
        <translation>Toutes les modifications de cette action de profil seront perdues</translation>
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
        <translation>Configurer le déclencheur horaire du profil</translation>
    </message>
    <message>
        <source>This is a system profile, therefore the time trigger can not be edited</source>
        <translation>Ceci est un profil système, le déclencheur horaire ne peut donc pas être modifié</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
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
        <translation>Augmenter l&apos;heure</translation>
    </message>
    <message>
        <source>Decrease hour</source>
        <translation>Diminuer l&apos;heure</translation>
    </message>
    <message>
        <source>Increase minute</source>
        <translation>Augmenter les minutes</translation>
    </message>
    <message>
        <source>Decrease minute</source>
        <translation>Diminuer les minutes</translation>
    </message>
    <message>
        <source>Toggle am/pm</source>
        <translation>Basculer AM/PM</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 heure locale)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Annuler vraiment ?</translation>
    </message>
    <message>
        <source>All changes on this profile time trigger will get lost</source>
        <translation>Toutes les modifications de ce déclencheur horaire seront perdues</translation>
    </message>
</context>
<context>
    <name>ContactsButton</name>
    <message>
        <source>Contacts (%1)</source>
        <translation>Contacts (%1)</translation>
    </message>
</context>
<context>
    <name>CreateGroup</name>
    <message>
        <source>Please specify a groupname</source>
        <translation>Veuillez indiquer un nom de groupe</translation>
    </message>
    <message>
        <source>Group has been created</source>
        <translation>Le groupe a été créé</translation>
    </message>
    <message>
        <source>Failed to create group: %1</source>
        <translation>Impossible de créer le groupe : %1</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>No users in roster</source>
        <translation>Aucun utilisateur dans la liste de contacts</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Autoriser les invités</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CropAvatarImagePopup</name>
    <message>
        <source>The file you selected can not be used as avatar, please select another one.</source>
        <translation>Le fichier sélectionné ne peut pas servir d&apos;avatar ; veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Créer les informations de support</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>DebugModeToastPopup</name>
    <message>
        <source>The gathering of debug logs influences application and system perfomance. It should be turned off when not necessary any more. Be aware that personal data (e. g. Contents of Chat Messages, Journal entries) is collected as well.</source>
        <translation>La collecte des journaux de débogage affecte les performances de l&apos;application et du système. Elle doit être désactivée dès qu&apos;elle n&apos;est plus nécessaire. Notez que des données personnelles (par ex. le contenu des messages de chat, les entrées du journal) sont également collectées.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Simulate Connection Failure</source>
        <translation>Simuler une panne de connexion</translation>
    </message>
</context>
<context>
    <name>DeletedMessageChatCell</name>
    <message>
        <source>This message was deleted.</source>
        <translation>Ce message a été supprimé.</translation>
    </message>
</context>
<context>
    <name>DialTextField</name>
    <message>
        <source>Type number or search ...</source>
        <translation>Saisir un numéro ou rechercher…</translation>
    </message>
</context>
<context>
    <name>DoorbellDetails</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Doorbell</source>
        <translation>Portier</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossible de définir le favori. Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Générer un avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Sélectionner une image</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Can open</source>
        <translation>Peut ouvrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Doorbell video</source>
        <translation>Vidéo du portier</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir la vidéo</translation>
    </message>
    <message>
        <source>This video stream is not supported. Please use a web address (http or https) or a streaming address (rtsp or rtsps).</source>
        <translation>Ce flux vidéo n&apos;est pas pris en charge. Veuillez utiliser une adresse web (http ou https) ou une adresse de streaming (rtsp ou rtsps).</translation>
    </message>
</context>
<context>
    <name>DoorbellStillImage</name>
    <message>
        <source>could not load Image</source>
        <translation>Impossible de charger l&apos;image</translation>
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
        <translation>Saisir DTMF…</translation>
    </message>
</context>
<context>
    <name>EditNotePopup</name>
    <message>
        <source>Add notes</source>
        <translation>Ajouter des notes</translation>
    </message>
    <message>
        <source>Add a note to a call with %1</source>
        <translation>Ajouter une note à un appel avec %1</translation>
    </message>
    <message>
        <source>Write notes ...</source>
        <translation>Écrire des notes…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>EmojiPane</name>
    <message>
        <source>React to: %1 %2</source>
        <translation>Réagir à : %1 %2</translation>
    </message>
</context>
<context>
    <name>EmojiReactionsDetailPopup</name>
    <message>
        <source>All %1</source>
        <translation>Toutes %1</translation>
    </message>
    <message>
        <source>Remove reaction</source>
        <translation>Retirer la réaction</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>Recent Activity</source>
        <translation>Activité récente</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Switched on</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>There are no entries in the list</source>
        <translation>La liste est vide</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Extension switch</source>
        <translation>Commutateur de poste</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossible de définir le favori. Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Générer un avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Sélectionner une image</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchLogList</name>
    <message>
        <source>Log</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>FavoriteEntryButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Cannot set to favorite. You&apos;re offline</source>
        <translation>Impossible de définir le favori. Vous êtes hors ligne</translation>
    </message>
</context>
<context>
    <name>FileAssetChatCell</name>
    <message>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Télécharger et ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Ajouter une réaction</translation>
    </message>
</context>
<context>
    <name>FileAssetPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Cliquer pour ouvrir le fichier</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Cliquer pour télécharger et ouvrir le fichier</translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Filename: %1</source>
        <translation>Nom du fichier : %1</translation>
    </message>
    <message>
        <source>Filesize: %1</source>
        <translation>Taille du fichier : %1</translation>
    </message>
    <message>
        <source>Show file info</source>
        <translation>Afficher les infos du fichier</translation>
    </message>
    <message>
        <source>Remove the file</source>
        <translation>Retirer le fichier</translation>
    </message>
</context>
<context>
    <name>FileToastButtons</name>
    <message>
        <source>Open file directly</source>
        <translation>Ouvrir le fichier directement</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Close notification</source>
        <translation>Fermer la notification</translation>
    </message>
</context>
<context>
    <name>FileToastPopup</name>
    <message>
        <source>Open file directly</source>
        <translation>Ouvrir le fichier directement</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>FileTransferToastButtons</name>
    <message>
        <source>Waiting For Acceptance from %1</source>
        <translation>En attente d&apos;acceptation par %1</translation>
    </message>
    <message>
        <source>New file Transfer from %1</source>
        <translation>Nouveau transfert de fichier de %1</translation>
    </message>
    <message>
        <source>Sending file to %1</source>
        <translation>Envoi du fichier à %1</translation>
    </message>
    <message>
        <source>File Transfer in progress (%1)</source>
        <translation>Transfert de fichier en cours (%1)</translation>
    </message>
    <message>
        <source>File transfer (%2) to %1 successfully finished</source>
        <translation>Transfert de fichier (%2) vers %1 terminé avec succès</translation>
    </message>
    <message>
        <source>File transfer from %1 successfully finished</source>
        <translation>Transfert de fichier de %1 terminé avec succès</translation>
    </message>
    <message>
        <source>File transfer (%1) %2 %3 canceled</source>
        <translation>Transfert de fichier (%1) %2 %3 annulé</translation>
    </message>
    <message>
        <source>to</source>
        <translation>vers</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Error on file transfer</source>
        <translation>Erreur lors du transfert de fichier</translation>
    </message>
    <message>
        <source>Accept file transfer</source>
        <translation>Accepter le transfert de fichier</translation>
    </message>
    <message>
        <source>Abort file transfer</source>
        <translation>Interrompre le transfert de fichier</translation>
    </message>
    <message>
        <source>Open file directly</source>
        <translation>Ouvrir le fichier directement</translation>
    </message>
</context>
<context>
    <name>FollowMeInfo</name>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>partly off</source>
        <translation>partiellement désactivé</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>Incoming calls: </source>
        <translation>Appels entrants : </translation>
    </message>
</context>
<context>
    <name>FollowMeInfoPopup</name>
    <message>
        <source>You can not be called.</source>
        <translation>Vous ne pouvez pas être appelé.</translation>
    </message>
    <message>
        <source>You can not receive: %1 %2 %3</source>
        <translation>Vous ne pouvez pas recevoir : %1 %2 %3</translation>
    </message>
    <message>
        <source>&lt;br&gt;- internal calls</source>
        <translation>&lt;br&gt;- les appels internes</translation>
    </message>
    <message>
        <source>&lt;br&gt;- external calls</source>
        <translation>&lt;br&gt;- les appels externes</translation>
    </message>
    <message>
        <source>&lt;br&gt;- queue calls</source>
        <translation>&lt;br&gt;- les appels de file d&apos;attente</translation>
    </message>
    <message>
        <source>Either go to </source>
        <translation>Allez dans les </translation>
    </message>
    <message>
        <source>settings</source>
        <translation>paramètres</translation>
    </message>
    <message>
        <source> and enable your phones or switch to another profile which changes your device settings.</source>
        <translation> et activez vos téléphones, ou passez à un autre profil qui modifie vos paramètres d&apos;appareils.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsDevice</name>
    <message>
        <source>Paired</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>BLF</translation>
    </message>
    <message>
        <source>Configuration denied by admin!</source>
        <translation>Configuration refusée par l&apos;administrateur !</translation>
    </message>
    <message>
        <source>The softphone is disabled</source>
        <translation>Le softphone est désactivé</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation>Délai (s)</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsPopup</name>
    <message>
        <source>Follow Me Settings</source>
        <translation>Paramètres Follow-me</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>%1 started a group call</source>
        <translation>%1 a lancé un appel de groupe</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>GroupCallParticipantCell</name>
    <message>
        <source>Guest in the web browser</source>
        <translation>Invité dans le navigateur web</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Démarrer un chat avec</translation>
    </message>
</context>
<context>
    <name>GroupDetailsView</name>
    <message>
        <source>Invitation to Group &quot;%1&quot;
URL: %2
Dial-in Number: %3
PIN: %4</source>
        <translation>Invitation au groupe « %1 »
URL : %2
Numéro d&apos;accès : %3
PIN : %4</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossible de définir le favori. Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Autoriser les invités</translation>
    </message>
    <message>
        <source>You are about to change the group type to invited again. Guests will no longer be able to join this group. Do you really want to continue?</source>
        <translation>Vous êtes sur le point de repasser le groupe au type « sur invitation ». Les invités ne pourront plus rejoindre ce groupe. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Leave Group</source>
        <translation>Quitter le groupe</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>Vous êtes sur le point de quitter ce groupe. Ensuite, quelqu&apos;un devra vous inviter à nouveau. Si vous êtes la dernière personne, le groupe sera fermé et archivé.</translation>
    </message>
    <message>
        <source>Group name has been changed</source>
        <translation>Le nom du groupe a été modifié</translation>
    </message>
    <message>
        <source>Failed to change group name: %1</source>
        <translation>Impossible de modifier le nom du groupe : %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation>Participants (%1)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Group details can not be changed. You&apos;re offline</source>
        <translation>Les détails du groupe ne peuvent pas être modifiés. Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Générer un avatar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Save group name</source>
        <translation>Enregistrer le nom du groupe</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Désactiver les notifications</translation>
    </message>
    <message>
        <source>Notifications muted</source>
        <translation>Notifications désactivées</translation>
    </message>
    <message>
        <source>Muted forever</source>
        <translation>Désactivées définitivement</translation>
    </message>
    <message>
        <source>Until: %1</source>
        <translation>Jusqu&apos;au : %1</translation>
    </message>
    <message>
        <source>Dial in number</source>
        <translation>Numéro d&apos;accès</translation>
    </message>
    <message>
        <source>Dial in Number is not configured. Guests will only be able to join via Web-Browser, not via PSTN Phone</source>
        <translation>Aucun numéro d&apos;accès n&apos;est configuré. Les invités ne pourront rejoindre que par le navigateur web, pas par téléphone via le réseau public</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Meeting URL</source>
        <translation>URL de la réunion</translation>
    </message>
    <message>
        <source>Copy URL to clipboard</source>
        <translation>Copier l&apos;URL dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy Invitation to Clipboard</source>
        <translation>Copier l&apos;invitation dans le presse-papiers</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Quitter le groupe</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Leave Group</source>
        <translation>Quitter le groupe</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>Vous êtes sur le point de quitter ce groupe. Ensuite, quelqu&apos;un devra vous inviter à nouveau. Si vous êtes la dernière personne, le groupe sera fermé et archivé.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message numerus="yes">
        <source>%n participant(s)</source>
        <translation>
            <numerusform>%n participant</numerusform>
            <numerusform>%n participants</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Group info</source>
        <translation>Infos du groupe</translation>
    </message>
    <message>
        <source>Group images</source>
        <translation>Images du groupe</translation>
    </message>
    <message>
        <source>Group files</source>
        <translation>Fichiers du groupe</translation>
    </message>
    <message>
        <source>Mute group</source>
        <translation>Mettre le groupe en sourdine</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le son</translation>
    </message>
    <message>
        <source>Exit group</source>
        <translation>Quitter le groupe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GroupParticipantCell</name>
    <message>
        <source>Start chat with</source>
        <translation>Démarrer un chat avec</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Retirer du groupe</translation>
    </message>
</context>
<context>
    <name>GroupParticipants</name>
    <message>
        <source>Add participant</source>
        <translation>Ajouter un participant</translation>
    </message>
</context>
<context>
    <name>GroupSelector</name>
    <message>
        <source>All groups</source>
        <translation>Tous les groupes</translation>
    </message>
    <message>
        <source>No groups available</source>
        <translation>Aucun groupe disponible</translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Enabling Support</source>
        <translation>Activation de la prise en charge</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Veuillez patienter pendant l&apos;activation des services nécessaires.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Arrêter et ignorer %1 à l&apos;avenir</translation>
    </message>
</context>
<context>
    <name>HeadsetToastButtons</name>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Ignore %1</source>
        <translation>Ignorer %1</translation>
    </message>
</context>
<context>
    <name>IncomingCall</name>
    <message>
        <source>Incoming Call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Accept incoming call</source>
        <translation>Répondre à l&apos;appel entrant</translation>
    </message>
    <message>
        <source>Decline incoming call</source>
        <translation>Refuser l&apos;appel entrant</translation>
    </message>
</context>
<context>
    <name>IncomingDoorbellCallView</name>
    <message>
        <source>Incoming doorbell call</source>
        <translation>Appel du portier</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Couper la sonnerie</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Couper la sonnerie de l&apos;appel entrant</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir la vidéo</translation>
    </message>
    <message>
        <source>Open Open Doorbell video stream in a separate window</source>
        <translation>Ouvrir la vidéo du portier dans une fenêtre séparée</translation>
    </message>
    <message>
        <source>Accept doorbell call</source>
        <translation>Répondre à l&apos;appel du portier</translation>
    </message>
    <message>
        <source>Decline doorbell call</source>
        <translation>Refuser l&apos;appel du portier</translation>
    </message>
</context>
<context>
    <name>InlineConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToast</name>
    <message>
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToastPopup</name>
    <message>
        <source>Your current configuration is not supported, a mobile phone in GSM only mode can&apos;t be remote controlled. Please select another preferred device or turn of GSM mode for the current preferred device.</source>
        <translation>Votre configuration actuelle n&apos;est pas prise en charge : un mobile en mode GSM seul ne peut pas être commandé à distance. Veuillez choisir un autre appareil préféré ou désactiver le mode GSM de l&apos;appareil préféré actuel.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Disable GSM only for mobile</source>
        <translation>Désactiver le mode GSM seul du mobile</translation>
    </message>
</context>
<context>
    <name>JournalAddLabelPopup</name>
    <message>
        <source>You need to select a label and set a value</source>
        <translation>Vous devez choisir une étiquette et saisir une valeur</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Select one of the available labels to add them.</source>
        <translation>Choisissez l&apos;une des étiquettes disponibles pour l&apos;ajouter.</translation>
    </message>
    <message>
        <source>Filter ...</source>
        <translation>Filtrer…</translation>
    </message>
    <message>
        <source>No labels available</source>
        <translation>Aucune étiquette disponible</translation>
    </message>
    <message>
        <source>Enter a value ...</source>
        <translation>Saisir une valeur…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>JournalButton</name>
    <message>
        <source>Call History (%1)</source>
        <translation>Historique des appels (%1)</translation>
    </message>
</context>
<context>
    <name>JournalCell</name>
    <message>
        <source>%1 (%2) Date: %3 Duration: %4 Direction: %5</source>
        <translation>%1 (%2) Date : %3 Durée : %4 Sens : %5</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrant</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Sortant</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Entrée de journal non traitée</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Plus d&apos;actions</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Aucun appareil sélectionné</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Envoyer un fax</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Démarrer un appel</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Copier le numéro</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Envoyer le numéro au clavier</translation>
    </message>
    <message>
        <source>Forward details via Chat</source>
        <translation>Transférer les détails par chat</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marquer comme non lu</translation>
    </message>
    <message>
        <source>Forward details via E-Mail</source>
        <translation>Transférer les détails par e-mail</translation>
    </message>
</context>
<context>
    <name>JournalDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Impossible d&apos;envoyer la note tant que le client est hors ligne</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Le texte de la note est trop long, %1 caractères maximum !</translation>
    </message>
    <message>
        <source>You&apos;re currently offline, can&apos;t display all details.</source>
        <translation>Vous êtes actuellement hors ligne, tous les détails ne peuvent pas être affichés.</translation>
    </message>
    <message>
        <source>Download fax file</source>
        <translation>Télécharger le fichier du fax</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Démarrer un appel</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Participant&apos;s name</source>
        <translation>Nom du participant</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Traité par</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Ajouter des étiquettes</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Aucune étiquette pour l&apos;instant</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Rédiger un nouveau commentaire…</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>AI Transcription</source>
        <translation>Transcription IA</translation>
    </message>
    <message>
        <source>Copy transcription</source>
        <translation>Copier la transcription</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Demandez à votre administrateur d&apos;activer la transcription IA pour recevoir des transcriptions automatiques</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>La génération de la transcription a échoué</translation>
    </message>
    <message>
        <source>Please give us a moment. Transcription in progress...</source>
        <translation>Un instant, transcription en cours…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Fichier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Audiofile not available</source>
        <translation>Fichier audio non disponible</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Hold/Connected/Ringing Time</source>
        <translation>Durée d&apos;attente/de conversation/de sonnerie</translation>
    </message>
    <message>
        <source>%1 / %2 / %3</source>
        <translation>%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Étapes précédentes</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>3 derniers appels</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>répondu</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>transfered</source>
        <translation>transféré</translation>
    </message>
    <message>
        <source>The note was not saved.</source>
        <translation>La note n&apos;a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>JournalDetailsHeader</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Entrée de journal non traitée</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation>Marquer lu</translation>
    </message>
    <message>
        <source>Mark unread</source>
        <translation>Marquer non lu</translation>
    </message>
</context>
<context>
    <name>JournalEntryChatCell</name>
    <message>
        <source>Missed outgoing call</source>
        <translation>Appel sortant manqué</translation>
    </message>
    <message>
        <source>Missed incoming call</source>
        <translation>Appel entrant manqué</translation>
    </message>
    <message>
        <source>Outgoing call - %1</source>
        <translation>Appel sortant – %1</translation>
    </message>
    <message>
        <source>Incoming call - %1</source>
        <translation>Appel entrant – %1</translation>
    </message>
</context>
<context>
    <name>JournalFilterBox</name>
    <message>
        <source>Filter options</source>
        <translation>Options de filtre</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lus</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrer…</translation>
    </message>
</context>
<context>
    <name>JournalFilterOptions</name>
    <message>
        <source>Global journal filter</source>
        <translation>Filtre global du journal</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the global journal</source>
        <translation>Vous pouvez choisir les types d&apos;appels à afficher dans le journal global</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Réinitialiser le filtre</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Type d&apos;appel</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Call direction</source>
        <translation>Sens de l&apos;appel</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrant</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Sortant</translation>
    </message>
    <message>
        <source>Call outcome</source>
        <translation>Issue de l&apos;appel</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Répondus</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manqués</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Show System Calls</source>
        <translation>Afficher les appels système</translation>
    </message>
    <message>
        <source>Show WhatsApp messages</source>
        <translation>Afficher les messages WhatsApp</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Filtre du journal d&apos;équipe</translation>
    </message>
    <message>
        <source>Here you can specify which teams you want to see in the global journal</source>
        <translation>Ici, vous pouvez choisir les équipes à afficher dans le journal global</translation>
    </message>
    <message>
        <source>A separat team journal you can also find in the team view</source>
        <translation>Un journal d&apos;équipe séparé se trouve aussi dans la vue Équipe</translation>
    </message>
</context>
<context>
    <name>JournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Options de filtre du journal</translation>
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
        <translation>Appels</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Tout marquer lu</translation>
    </message>
    <message>
        <source>Functionality only available when online</source>
        <translation>Fonction disponible uniquement en ligne</translation>
    </message>
    <message>
        <source>There are no unread calls</source>
        <translation>Aucun appel non lu</translation>
    </message>
    <message>
        <source>There are no entries in the journal</source>
        <translation>Le journal est vide</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Supprimer le filtre actuel</translation>
    </message>
    <message>
        <source>Really continue?</source>
        <translation>Continuer vraiment ?</translation>
    </message>
    <message numerus="yes">
        <source>If you continue, all journal entries will be marked as read, regardless of the current filter. This will affect %n entries.</source>
        <translation>
            <numerusform>Si vous continuez, toutes les entrées du journal seront marquées comme lues, quel que soit le filtre actuel. Cela concerne %n entrée.</numerusform>
            <numerusform>Si vous continuez, toutes les entrées du journal seront marquées comme lues, quel que soit le filtre actuel. Cela concerne %n entrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll up to top</source>
        <translation>Faire défiler vers le haut</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>redirected incoming call</source>
        <translation>appel entrant renvoyé</translation>
    </message>
    <message>
        <source>redirected outgoing call</source>
        <translation>appel sortant renvoyé</translation>
    </message>
    <message>
        <source>answered by %1</source>
        <translation>répondu par %1</translation>
    </message>
    <message>
        <source>missed incoming call (all devices disabled)</source>
        <translation>appel entrant manqué (tous les appareils désactivés)</translation>
    </message>
    <message>
        <source>missed incoming call</source>
        <translation>appel entrant manqué</translation>
    </message>
    <message>
        <source>picked by another user</source>
        <translation>intercepté par un autre utilisateur</translation>
    </message>
    <message>
        <source>incoming fax</source>
        <translation>fax entrant</translation>
    </message>
    <message>
        <source>answered incoming call</source>
        <translation>appel entrant répondu</translation>
    </message>
    <message>
        <source>failed outgoing fax</source>
        <translation>échec du fax sortant</translation>
    </message>
    <message>
        <source>unanswered outgoing call (all devices disabled)</source>
        <translation>appel sortant sans réponse (tous les appareils désactivés)</translation>
    </message>
    <message>
        <source>unanswered outgoing call</source>
        <translation>appel sortant sans réponse</translation>
    </message>
    <message>
        <source>outgoing fax</source>
        <translation>fax sortant</translation>
    </message>
    <message>
        <source>answered outgoing call</source>
        <translation>appel sortant répondu</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>La génération de la transcription a échoué</translation>
    </message>
    <message>
        <source>AI Transcription in progress...</source>
        <translation>Transcription IA en cours…</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>IA : %1</translation>
    </message>
    <message>
        <source>Unknown transcription Failure</source>
        <translation>Erreur de transcription inconnue</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>inbound</source>
        <translation>entrant</translation>
    </message>
    <message>
        <source>outbound</source>
        <translation>sortant</translation>
    </message>
    <message>
        <source>You called on behalf of</source>
        <translation>Vous avez appelé pour le compte de</translation>
    </message>
    <message>
        <source>called on behalf of</source>
        <translation>a appelé pour le compte de</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Enabling Support</source>
        <translation>Activation de la prise en charge</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Veuillez patienter pendant l&apos;activation des services nécessaires.</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Arrêter et ignorer %1 à l&apos;avenir</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>LabelCell</name>
    <message>
        <source>Remove label</source>
        <translation>Retirer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Copy Label</source>
        <translation>Copier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Filter for this label</source>
        <translation>Filtrer sur cette étiquette</translation>
    </message>
</context>
<context>
    <name>LearnableShortcut</name>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Invalid Key!</source>
        <translation>Touche non valide !</translation>
    </message>
    <message>
        <source>No Shortcut</source>
        <translation>Aucun raccourci</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Modifier le raccourci</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>LicensePopup</name>
    <message>
        <source>License</source>
        <translation>Licence</translation>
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
        <translation>Désactivé – (utiliser l&apos;app vesmor pour les appels)</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Les paramètres des appareils sont bloqués pendant un appel</translation>
    </message>
    <message>
        <source>(There is no device)</source>
        <translation>(Aucun appareil)</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Contrôle à distance</translation>
    </message>
    <message>
        <source>My phones</source>
        <translation>Mes téléphones</translation>
    </message>
    <message>
        <source>Follow Me Settings</source>
        <translation>Paramètres Follow-me</translation>
    </message>
</context>
<context>
    <name>LocationTextItem</name>
    <message>
        <source>Available on personal computer</source>
        <translation>Disponible sur l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Available on mobile device</source>
        <translation>Disponible sur l&apos;appareil mobile</translation>
    </message>
</context>
<context>
    <name>LockingPane</name>
    <message>
        <source>Loading ...</source>
        <translation>Chargement…</translation>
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
        <translation>Redémarrer vraiment ?</translation>
    </message>
    <message>
        <source>You are about to restart vesmor Client. Do you really want to continue?</source>
        <translation>Vous êtes sur le point de redémarrer le client vesmor. Voulez-vous vraiment continuer ?</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Could not open phonebook entry</source>
        <translation>Impossible d&apos;ouvrir l&apos;entrée de l&apos;annuaire</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>Impossible d&apos;envoyer le fax. Aucun télécopieur virtuel disponible.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MessageChatCell</name>
    <message>
        <source>Really delete message?</source>
        <translation>Supprimer vraiment le message ?</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>React with an emoji</source>
        <translation>Réagir avec un emoji</translation>
    </message>
    <message>
        <source>More emojis.</source>
        <translation>Plus d&apos;emojis.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Ajouter une réaction</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Missed call</source>
        <translation>Appel manqué</translation>
    </message>
    <message numerus="yes">
        <source>%n missed calls</source>
        <translation>
            <numerusform>%n appel manqué</numerusform>
            <numerusform>%n appels manqués</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MuteChatPopup</name>
    <message>
        <source>Mute %1 for ...</source>
        <translation>Mettre %1 en sourdine pendant…</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 heures</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Désactiver les notifications</translation>
    </message>
</context>
<context>
    <name>MyAccountSettings</name>
    <message>
        <source>My Account Settings</source>
        <translation>Paramètres de mon compte</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Afficher le PIN</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Masquer le PIN</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
</context>
<context>
    <name>MyDeviceItem</name>
    <message>
        <source>Paired</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>Configure BLF</source>
        <translation>Configurer les BLF</translation>
    </message>
</context>
<context>
    <name>MyDevicesSettings</name>
    <message>
        <source>My Phones</source>
        <translation>Mes téléphones</translation>
    </message>
</context>
<context>
    <name>NoCallActive</name>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>Aucun appareil sélectionné, impossible de composer</translation>
    </message>
    <message>
        <source>Can not send fax. You&apos;re offline</source>
        <translation>Impossible d&apos;envoyer le fax. Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Phone menu</source>
        <translation>Menu téléphone</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>RDP Mode Active</source>
        <translation>Mode RDP actif</translation>
    </message>
    <message>
        <source>Call outbound as</source>
        <translation>Appeler en sortie en tant que</translation>
    </message>
    <message>
        <source>Call mailbox</source>
        <translation>Appeler la messagerie vocale</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Envoyer un fax</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Start the call</source>
        <translation>Démarrer l&apos;appel</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Sign in with your company account in your web browser.</source>
        <translation>Connectez-vous avec votre compte d&apos;entreprise dans votre navigateur web.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
</context>
<context>
    <name>NoPhone</name>
    <message>
        <source>Phone menu</source>
        <translation>Menu téléphone</translation>
    </message>
    <message>
        <source>You don&apos;t have a phone!</source>
        <translation>Vous n&apos;avez pas de téléphone !</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tout fermer</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s notifications</source>
        <translation>Utiliser les notifications du bureau</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Call notifications</source>
        <translation>Notifications d&apos;appel</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>During ringing only</source>
        <translation>Uniquement pendant la sonnerie</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Missed calls</source>
        <translation>Appels manqués</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tous les appels</translation>
    </message>
    <message>
        <source>Direct calls only</source>
        <translation>Appels directs uniquement</translation>
    </message>
    <message>
        <source>Team calls only</source>
        <translation>Appels d&apos;équipe uniquement</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Notifications d&apos;interception</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Notifications d&apos;appel de groupe</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Chat message notifications</source>
        <translation>Notifications de messages de chat</translation>
    </message>
    <message>
        <source>Messenger notifications</source>
        <translation>Notifications de messagerie</translation>
    </message>
    <message>
        <source>Show message notifications for (seconds)</source>
        <translation>Afficher les notifications de message pendant (secondes)</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play a tone</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>No notifications during a group call</source>
        <translation>Aucune notification pendant un appel de groupe</translation>
    </message>
    <message>
        <source>No notifications while sharing the screen</source>
        <translation>Aucune notification pendant le partage d&apos;écran</translation>
    </message>
</context>
<context>
    <name>OutboundCallbackPopup</name>
    <message>
        <source>yourself</source>
        <translation>vous-même</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Vous essayez d&apos;appeler %1 en tant que %2. À l&apos;origine, vous avez pris l&apos;appel en tant que %3. Veuillez choisir l&apos;identité ou le trunk à utiliser pour l&apos;appel sortant.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Vous essayez d&apos;appeler %1 en tant que %2. À l&apos;origine, vous avez appelé en tant que %3. Veuillez choisir l&apos;identité ou le trunk à utiliser pour l&apos;appel sortant.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Vous essayez d&apos;appeler %1 en tant que %2. À l&apos;origine, %3 a pris l&apos;appel en tant que %4. Veuillez choisir l&apos;identité ou le trunk à utiliser pour l&apos;appel sortant.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Vous essayez d&apos;appeler %1 en tant que %2. À l&apos;origine, %3 a appelé en tant que %4. Veuillez choisir l&apos;identité ou le trunk à utiliser pour l&apos;appel sortant.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Routage sortant pour %1</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Démarrer un appel</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>More...</source>
        <translation>Plus…</translation>
    </message>
</context>
<context>
    <name>PDFWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>Surveillance PDF</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Tout fichier *.pdf placé dans ce dossier est déplacé dans le sous-dossier « Send » après son traitement par le client, même si vous annulez la tâche de fax.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Dossier surveillé</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>Aucun dossier surveillé défini !</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Clear watched folder</source>
        <translation>Effacer le dossier surveillé</translation>
    </message>
    <message>
        <source>Auto sending</source>
        <translation>Envoi automatique</translation>
    </message>
    <message>
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title and notification email can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>Les champs de contrôle du fax peuvent être extraits automatiquement du fichier PDF détecté. Pour cela, le PDF doit contenir au moins &apos;@@+FAX:(number)@@&apos; afin d&apos;extraire le numéro de destination. Le titre de la tâche et l&apos;e-mail de notification peuvent aussi être extraits avec &apos;@@+TAG:(jobTitle)@@&apos;.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Chemin de l&apos;exécutable Ghostscript</translation>
    </message>
    <message>
        <source>Automatic sending needs a working Ghostscript installation. Install it from your distribution&apos;s packages or from the Ghostscript web site, or choose the path of its executable.</source>
        <translation>L&apos;envoi automatique nécessite une installation fonctionnelle de Ghostscript. Installez-le depuis les paquets de votre distribution ou depuis le site de Ghostscript, ou choisissez le chemin de son exécutable.</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>Chemin de Ghostscript non défini !</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear ghostscript path</source>
        <translation>Effacer le chemin de Ghostscript</translation>
    </message>
    <message>
        <source>Send timeout (secs)</source>
        <translation>Délai d&apos;envoi (s)</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>PairingView</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Encore valable %1:%2 minutes</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>Association impossible pour le moment, veuillez contacter votre administrateur !</translation>
    </message>
    <message>
        <source>Pairing</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Download vesmor-App</source>
        <translation>Télécharger l&apos;app vesmor</translation>
    </message>
    <message>
        <source>With the vesmor app you take your phone lines, chats and contacts with you on your mobile phone.</source>
        <translation>Avec l&apos;app vesmor, vos lignes téléphoniques, chats et contacts vous suivent sur votre mobile.</translation>
    </message>
    <message>
        <source>Open appstore</source>
        <translation>Ouvrir l&apos;App Store</translation>
    </message>
    <message>
        <source>Open playstore</source>
        <translation>Ouvrir le Play Store</translation>
    </message>
    <message>
        <source>Start app and scan the QR Code</source>
        <translation>Lancez l&apos;app et scannez le code QR</translation>
    </message>
    <message>
        <source>Start the app on your mobile phone and grant camera access. Now scan the QR Code displayed here and all your settings will be automatically imported.</source>
        <translation>Lancez l&apos;app sur votre mobile et autorisez l&apos;accès à la caméra. Scannez ensuite le code QR affiché ici : tous vos paramètres seront importés automatiquement.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Régénérer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pairing successfully done</source>
        <translation>Association réussie</translation>
    </message>
    <message>
        <source>You are connected successfully with your mobile device.</source>
        <translation>Vous êtes bien connecté à votre appareil mobile.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New fax job</source>
        <translation>Nouvelle tâche de fax</translation>
    </message>
</context>
<context>
    <name>PhonebookButton</name>
    <message>
        <source>Phone Book (%1)</source>
        <translation>Annuaire (%1)</translation>
    </message>
</context>
<context>
    <name>PhonebookCell</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Échec de la numérotation, aucun appareil sélectionné</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Composer : %1</translation>
    </message>
    <message>
        <source>Send a Fax to: %1</source>
        <translation>Envoyer un fax à : %1</translation>
    </message>
    <message>
        <source>Send a Mail to: %1</source>
        <translation>Envoyer un e-mail à : %1</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Envoyer un message WhatsApp à : %1</translation>
    </message>
</context>
<context>
    <name>PhonebookDetails</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Invalid characters have been found in some phone numbers and were cleaned up.</source>
        <translation>Des caractères non valides ont été trouvés dans certains numéros et ont été supprimés.</translation>
    </message>
    <message>
        <source>Please enter a display name before saving this entry.</source>
        <translation>Veuillez saisir un nom d&apos;affichage avant d&apos;enregistrer cette entrée.</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>Impossible d&apos;enregistrer des étiquettes sans valeur.</translation>
    </message>
    <message>
        <source>Changes were saved</source>
        <translation>Les modifications ont été enregistrées</translation>
    </message>
    <message>
        <source>Could not save entry</source>
        <translation>Impossible d&apos;enregistrer l&apos;entrée</translation>
    </message>
    <message>
        <source>Phonebook entry was created, journal entries are not changed retrospectively!</source>
        <translation>L&apos;entrée de l&apos;annuaire a été créée, les entrées du journal ne sont pas modifiées rétroactivement !</translation>
    </message>
    <message>
        <source>Could not create entry</source>
        <translation>Impossible de créer l&apos;entrée</translation>
    </message>
    <message>
        <source>Could not delete entry</source>
        <translation>Impossible de supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Could not save</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Phonebook entry cannot be changed</source>
        <translation>L&apos;entrée de l&apos;annuaire ne peut pas être modifiée</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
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
        <translation>Notes</translation>
    </message>
    <message>
        <source>Copy to private</source>
        <translation>Copier dans le privé</translation>
    </message>
    <message>
        <source>Copy to global</source>
        <translation>Copier dans le global</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Échec de la numérotation, aucun appareil sélectionné</translation>
    </message>
    <message>
        <source>Send fax to: %1</source>
        <translation>Envoyer un fax à : %1</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Composer : %1</translation>
    </message>
</context>
<context>
    <name>PhonebookEntryCell</name>
    <message>
        <source>Can not create phonebook entry, you&apos;re offline.</source>
        <translation>Impossible de créer l&apos;entrée de l&apos;annuaire, vous êtes hors ligne.</translation>
    </message>
    <message>
        <source>Phonebookentry</source>
        <translation>Entrée de l&apos;annuaire</translation>
    </message>
    <message>
        <source>Open phonebook entry</source>
        <translation>Ouvrir l&apos;entrée de l&apos;annuaire</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Ajouter une entrée à l&apos;annuaire</translation>
    </message>
    <message>
        <source>DisplayName</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Create global</source>
        <translation>Créer en global</translation>
    </message>
    <message>
        <source>Create private</source>
        <translation>Créer en privé</translation>
    </message>
</context>
<context>
    <name>PhonebookView</name>
    <message>
        <source>You&apos;re offline. Can not create a new phonebook entry.</source>
        <translation>Vous êtes hors ligne. Impossible de créer une nouvelle entrée dans l&apos;annuaire.</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrer…</translation>
    </message>
    <message>
        <source>You are offline, unable to display phonebook entries</source>
        <translation>Vous êtes hors ligne, impossible d&apos;afficher les entrées de l&apos;annuaire</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Ajouter une entrée à l&apos;annuaire</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>Aucune entrée de l&apos;annuaire ne correspond au filtre</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook</source>
        <translation>L&apos;annuaire est vide</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>calls %1</source>
        <translation>appelle %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Intercepter</translation>
    </message>
</context>
<context>
    <name>ProfileActionsList</name>
    <message>
        <source>No actions configured yet</source>
        <translation>Aucune action configurée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move action up</source>
        <translation>Monter l&apos;action</translation>
    </message>
    <message>
        <source>Move action down</source>
        <translation>Descendre l&apos;action</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher les infos</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Change status text</source>
        <translation>Modifier le texte de statut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Ouvrir la liste</translation>
    </message>
</context>
<context>
    <name>ProfileSettings</name>
    <message>
        <source>Profile settings</source>
        <translation>Paramètres des profils</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Profiles settings blocked during active call</source>
        <translation>Les paramètres des profils sont bloqués pendant un appel actif</translation>
    </message>
    <message>
        <source>Profiles are only available if the client is online</source>
        <translation>Les profils ne sont disponibles que si le client est en ligne</translation>
    </message>
    <message>
        <source>No profiles configured yet</source>
        <translation>Aucun profil configuré pour l&apos;instant</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Really delete profile?</source>
        <translation>Supprimer vraiment le profil ?</translation>
    </message>
    <message>
        <source>Do you really want to delete profile &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>Show profile details</source>
        <translation>Afficher les détails du profil</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Ajouter un profil</translation>
    </message>
</context>
<context>
    <name>ProfileTriggerList</name>
    <message>
        <source>No trigger configured yet</source>
        <translation>Aucun déclencheur configuré pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1:%2 %3</source>
        <translation>%1:%2 %3</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Show profile trigger details</source>
        <translation>Afficher les détails du déclencheur</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 wrote</source>
        <translation>%1 a écrit</translation>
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
        <translation>Numéro</translation>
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
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Exclamation Mark</source>
        <translation>Point d&apos;exclamation</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Question Mark</source>
        <translation>Point d&apos;interrogation</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Échec du message. L&apos;utilisateur de l&apos;app n&apos;a pas pu être authentifié.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Échec du message. Le débit de messages de l&apos;API Cloud est atteint.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>Le message n&apos;a pas été envoyé dans le cadre d&apos;une expérience.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>Le message n&apos;a pas pu être envoyé en raison d&apos;une erreur inconnue.</translation>
    </message>
    <message>
        <source>Message failed. Permission is either not granted or has been removed.</source>
        <translation>Échec du message. L&apos;autorisation n&apos;a pas été accordée ou a été retirée.</translation>
    </message>
    <message>
        <source>Message failed. The request is missing a required parameter.</source>
        <translation>Échec du message. Un paramètre obligatoire manque dans la requête.</translation>
    </message>
    <message>
        <source>Message failed. One or more parameter values are invalid.</source>
        <translation>Échec du message. Une ou plusieurs valeurs de paramètre ne sont pas valides.</translation>
    </message>
    <message>
        <source>Message failed. A WhatsApp service is temporarily unavailable.</source>
        <translation>Échec du message. Un service WhatsApp est temporairement indisponible.</translation>
    </message>
    <message>
        <source>Unable to deliver message.</source>
        <translation>Impossible de remettre le message.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Échec du message. Une erreur liée à votre moyen de paiement s&apos;est produite.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>Le message n&apos;a pas pu être envoyé car plus de 24 heures se sont écoulées depuis la dernière réponse du destinataire au numéro de l&apos;expéditeur. Veuillez utiliser un [modèle](do:openTemplateEditor) pour démarrer une nouvelle conversation.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>Le message n&apos;a pas pu être envoyé car le nombre de messages pouvant être envoyés depuis ce numéro est limité.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Ce message n&apos;a pas été remis afin de préserver un écosystème sain.</translation>
    </message>
    <message>
        <source>Message failed. Unsupported message type.</source>
        <translation>Échec du message. Type de message non pris en charge.</translation>
    </message>
    <message>
        <source>Unable to download the media sent by the user.</source>
        <translation>Impossible de télécharger le média envoyé par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Unable to upload the media used in the message.</source>
        <translation>Impossible de téléverser le média utilisé dans le message.</translation>
    </message>
    <message>
        <source>Message failed. Too many messages sent from the sender phone number to the same recipient phone number in a short period of time.</source>
        <translation>Échec du message. Trop de messages ont été envoyés en peu de temps depuis le numéro de l&apos;expéditeur vers le même destinataire.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Échec du message. Le serveur est temporairement indisponible.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>Le message n&apos;a pas pu être envoyé en raison d&apos;une erreur inconnue dans les paramètres de la requête.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>Le message n&apos;a pas pu être envoyé. Un problème est survenu, veuillez contacter votre administrateur.</translation>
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
        <translation>États-Unis d&apos;Amérique</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abkhazie</translation>
    </message>
    <message>
        <source>Republic of Kazakhstan</source>
        <translation>République du Kazakhstan</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Fédération de Russie</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>le fichier n&apos;existe pas ou n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>file too large for WhatsApp %1 (size %2 MB, max %3 MB)</source>
        <translation>fichier trop volumineux pour WhatsApp %1 (taille %2 Mo, max. %3 Mo)</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>type de média non pris en charge par WhatsApp (%1)</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>You are not a dymamic user in any of the existing teams</source>
        <translation>Vous n&apos;êtes utilisateur dynamique d&apos;aucune des équipes existantes</translation>
    </message>
</context>
<context>
    <name>QuickEmojiReactionPopup</name>
    <message>
        <source>More emojis.</source>
        <translation>Plus d&apos;emojis.</translation>
    </message>
</context>
<context>
    <name>RdpModeInfoToastPopup</name>
    <message>
        <source>This means that it&apos;s acting as a remote control for another client. If you discard this message it will not reappear until you restart the client.</source>
        <translation>Cela signifie qu&apos;il sert de télécommande pour un autre client. Si vous fermez ce message, il ne réapparaîtra qu&apos;au prochain redémarrage du client.</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Redirection Settings</source>
        <translation>Paramètres de renvoi</translation>
    </message>
    <message>
        <source>Redirection has been changed</source>
        <translation>Le renvoi a été modifié</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Échec !</translation>
    </message>
    <message>
        <source>Redirection settings are blocked while phoning</source>
        <translation>Les paramètres de renvoi sont bloqués pendant un appel</translation>
    </message>
    <message>
        <source>Redirect to phone number</source>
        <translation>Renvoyer vers un numéro</translation>
    </message>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>Vous pouvez choisir l&apos;un de vos renvois récents dans la liste déroulante</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Supprimer le renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>Call forwarding disabled</source>
        <translation>Renvoi d&apos;appel désactivé</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Save new redirection</source>
        <translation>Enregistrer le nouveau renvoi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redirect to Voicemailbox</source>
        <translation>Renvoyer vers la messagerie vocale</translation>
    </message>
    <message>
        <source>Toggle Redirection</source>
        <translation>Activer/désactiver le renvoi</translation>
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
        <translation>Logiciel</translation>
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
        <translation>Vulkan logiciel</translation>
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
        <translation>Mode de rendu</translation>
    </message>
    <message>
        <source>Mode is set using VX_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>Le mode est défini par la variable d&apos;environnement VX_RENDERER_MODE. Supprimez-la pour pouvoir changer de mode dans la liste</translation>
    </message>
</context>
<context>
    <name>RequestPopup</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>RestartToast</name>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
</context>
<context>
    <name>RestartToastPopup</name>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToast</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToastPopup</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>RingingCall</name>
    <message>
        <source>Outgoing call</source>
        <translation>Appel sortant</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Appel d&apos;équipe entrant</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Appel renvoyé entrant</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Afficher toutes les étiquettes</translation>
    </message>
</context>
<context>
    <name>RosterCellDialButton</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Échec de la numérotation, aucun appareil sélectionné</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Interception impossible car deux appels sont en cours</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Call redirect number</source>
        <translation>Appeler le numéro de renvoi</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Intercepter</translation>
    </message>
    <message>
        <source>Doorbell is currently phoning</source>
        <translation>Le portier est en communication</translation>
    </message>
    <message>
        <source>Schedule call back</source>
        <translation>Planifier un rappel</translation>
    </message>
    <message>
        <source>Schedule a callback notification</source>
        <translation>Planifier une notification de rappel</translation>
    </message>
</context>
<context>
    <name>RosterCellMenu</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transférer %1</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossible de définir le favori. Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Mettre en relation avec %1</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Intercepter</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Interception impossible car deux appels sont en cours</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Transférer les deux</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Unmute Group</source>
        <translation>Réactiver le groupe</translation>
    </message>
    <message>
        <source>Mute Group</source>
        <translation>Mettre le groupe en sourdine</translation>
    </message>
</context>
<context>
    <name>RosterDetailedCell</name>
    <message>
        <source>public</source>
        <translation>public</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>Agent IA</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Plus d&apos;actions</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Retirer du groupe</translation>
    </message>
</context>
<context>
    <name>RosterFilterBox</name>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Unread Messages</source>
        <translation>Messages non lus</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Extension switches</source>
        <translation>Commutateurs de poste</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Portiers</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
</context>
<context>
    <name>RosterHeader</name>
    <message>
        <source>None / Roaming</source>
        <translation>Aucun / itinérance</translation>
    </message>
    <message>
        <source>New WhatsApp Chat</source>
        <translation>Nouveau chat WhatsApp</translation>
    </message>
    <message>
        <source>New Group Chat</source>
        <translation>Nouveau chat de groupe</translation>
    </message>
    <message>
        <source>Can not create group, you&apos;re offline</source>
        <translation>Impossible de créer le groupe, vous êtes hors ligne</translation>
    </message>
</context>
<context>
    <name>RosterList</name>
    <message>
        <source>Favorites (filtered)</source>
        <translation>Favoris (filtrés)</translation>
    </message>
    <message>
        <source>All (filtered)</source>
        <translation>Tous (filtrés)</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>RosterListCell</name>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Can not change switch. You&apos;re offline.</source>
        <translation>Impossible de changer le commutateur. Vous êtes hors ligne.</translation>
    </message>
</context>
<context>
    <name>RosterUserNameText</name>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
</context>
<context>
    <name>RosterView</name>
    <message>
        <source>No entries match the current filter</source>
        <translation>Aucune entrée ne correspond au filtre actuel</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Supprimer le filtre actuel</translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>Search ...</source>
        <translation>Rechercher…</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start Page (%1)</source>
        <translation>Page d&apos;accueil (%1)</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
    <message>
        <source>Recent searches</source>
        <translation>Recherches récentes</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>Certaines entrées n&apos;ont pas pu être chargées</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show all results</source>
        <translation>Afficher tous les résultats</translation>
    </message>
    <message>
        <source>Show contact results</source>
        <translation>Afficher les résultats des contacts</translation>
    </message>
    <message>
        <source>Show phonebook results</source>
        <translation>Afficher les résultats de l&apos;annuaire</translation>
    </message>
    <message>
        <source>Show journal results</source>
        <translation>Afficher les résultats du journal</translation>
    </message>
    <message>
        <source>Show chat results</source>
        <translation>Afficher les résultats des chats</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Annuaire</translation>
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
        <translation>Aucun contact trouvé</translation>
    </message>
    <message>
        <source>No phonebook entries found</source>
        <translation>Aucune entrée d&apos;annuaire trouvée</translation>
    </message>
    <message>
        <source>No journal entries found</source>
        <translation>Aucune entrée de journal trouvée</translation>
    </message>
    <message>
        <source>No chat messages found</source>
        <translation>Aucun message de chat trouvé</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Show all (%1)</source>
        <translation>Tout afficher (%1)</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Message à %1</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Message de %1</translation>
    </message>
    <message>
        <source>in group %1</source>
        <translation>dans le groupe %1</translation>
    </message>
</context>
<context>
    <name>SelectBlfRosterItem</name>
    <message>
        <source>Select a roster item</source>
        <translation>Sélectionner un contact</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrer…</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Toutes les équipes</translation>
    </message>
</context>
<context>
    <name>SelectFileTransferTarget</name>
    <message>
        <source>Select file recipient</source>
        <translation>Sélectionner le destinataire du fichier</translation>
    </message>
</context>
<context>
    <name>SelectLocationPopup</name>
    <message>
        <source>Select a Location</source>
        <translation>Sélectionner un lieu</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Sélectionner une règle sortante</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Actuellement, seule la route « moi-même » est disponible. Pour d&apos;autres options de routage, demandez à votre administrateur système de configurer des lignes trunk ou d&apos;autres règles sortantes.</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Select action type</source>
        <translation>Sélectionner le type d&apos;action</translation>
    </message>
    <message>
        <source>Create profile action</source>
        <translation>Créer une action de profil</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Select trigger type</source>
        <translation>Sélectionner le type de déclencheur</translation>
    </message>
    <message>
        <source>Select profile trigger</source>
        <translation>Sélectionner un déclencheur de profil</translation>
    </message>
</context>
<context>
    <name>SelectRingtone</name>
    <message>
        <source>Select Ringtone</source>
        <translation>Sélectionner une sonnerie</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>Fichiers WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>SelectRosterTargetView</name>
    <message>
        <source>No users in roster</source>
        <translation>Aucun utilisateur dans la liste de contacts</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrer…</translation>
    </message>
</context>
<context>
    <name>SelectUpdateChannel</name>
    <message>
        <source>Update Channel &quot;%1&quot; does not exist</source>
        <translation>Le canal de mise à jour « %1 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>Resetting to stable</source>
        <translation>Retour au canal stable</translation>
    </message>
    <message>
        <source>Select Custom Update Channel</source>
        <translation>Choisir un canal de mise à jour personnalisé</translation>
    </message>
    <message>
        <source>Switch back to stable Channel</source>
        <translation>Revenir au canal stable</translation>
    </message>
    <message>
        <source>Become a Beta Tester</source>
        <translation>Devenir bêta-testeur</translation>
    </message>
    <message>
        <source>Please wait, the client will restart automatically once downloading is finished.</source>
        <translation>Veuillez patienter, le client redémarrera automatiquement une fois le téléchargement terminé.</translation>
    </message>
    <message>
        <source>If you received a special update channel name from vesmor, you can enter it here. If you don&apos;t know what to do, just click on cancel.</source>
        <translation>Si vous avez reçu de vesmor un nom de canal de mise à jour spécial, vous pouvez le saisir ici. Si vous ne savez pas quoi faire, cliquez simplement sur Annuler.</translation>
    </message>
    <message>
        <source>The client will now download the latest Stable version and install it.&lt;br&gt;&lt;br&gt;&lt;b&gt;WARNING&lt;/b&gt;&lt;br&gt; If you are actually using a newer Beta version, you may need to reset your profile and you will loose all your local configuration!</source>
        <translation>Le client va maintenant télécharger et installer la dernière version stable.&lt;br&gt;&lt;br&gt;&lt;b&gt;ATTENTION&lt;/b&gt;&lt;br&gt; Si vous utilisez actuellement une version bêta plus récente, vous devrez peut-être réinitialiser votre profil et vous perdrez toute votre configuration locale !</translation>
    </message>
    <message>
        <source>You are about to become a vesmor Client beta Tester. This means you will receive new features faster, but you will also receive software with bugs. You have been warned!</source>
        <translation>Vous êtes sur le point de devenir bêta-testeur du client vesmor. Vous recevrez les nouvelles fonctions plus vite, mais aussi des logiciels comportant des bogues. Vous êtes prévenu !</translation>
    </message>
    <message>
        <source>For more information about current release notes and for Feedback, please go to </source>
        <translation>Pour en savoir plus sur les notes de version actuelles et pour donner votre avis, rendez-vous sur </translation>
    </message>
    <message>
        <source>vesmor Forum</source>
        <translation>Forum vesmor</translation>
    </message>
    <message>
        <source> After switching, the client will check if a newer beta is available and present it as normal update.</source>
        <translation> Après le changement, le client vérifiera si une bêta plus récente est disponible et la proposera comme une mise à jour normale.</translation>
    </message>
    <message>
        <source>I want to use another channel</source>
        <translation>Je veux utiliser un autre canal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No, stay on beta</source>
        <translation>Non, rester en bêta</translation>
    </message>
    <message>
        <source>No, stay on stable</source>
        <translation>Non, rester en stable</translation>
    </message>
    <message>
        <source>Yes, enable Channel</source>
        <translation>Oui, activer le canal</translation>
    </message>
    <message>
        <source>Yes, switch to stable</source>
        <translation>Oui, passer en stable</translation>
    </message>
    <message>
        <source>Yes, switch to beta</source>
        <translation>Oui, passer en bêta</translation>
    </message>
</context>
<context>
    <name>SelectUserGroupTarget</name>
    <message>
        <source>Select Message recipient</source>
        <translation>Sélectionner le destinataire du message</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Envoyer le numéro au clavier</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Envoi automatique du fax %1 à %2 dans %3 secondes</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Envoi automatique du fax %1 à %2 dans %3 secondes</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Job title</source>
        <translation>Titre de la tâche</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Saisir le numéro de fax</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Envoyer le fax</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>You have no team to be able to send a WhatsApp messages with.</source>
        <translation>Vous n&apos;avez aucune équipe permettant d&apos;envoyer des messages WhatsApp.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Target location</source>
        <translation>Lieu cible</translation>
    </message>
    <message>
        <source>No location selected</source>
        <translation>Aucun lieu sélectionné</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>No locations available</source>
        <translation>Aucun lieu disponible</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>Target route</source>
        <translation>Route cible</translation>
    </message>
    <message>
        <source>No route selected</source>
        <translation>Aucune route sélectionnée</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>No rules available</source>
        <translation>Aucune règle disponible</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>Vous pouvez choisir l&apos;un de vos renvois récents dans la liste déroulante</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Supprimer le renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>No call forwarding set</source>
        <translation>Aucun renvoi d&apos;appel défini</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Save redirection</source>
        <translation>Enregistrer le renvoi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Settings (%1)</source>
        <translation>Paramètres (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>My Account</source>
        <translation>Mon compte</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Paramètres des profils</translation>
    </message>
    <message>
        <source>Redirection</source>
        <translation>Renvoi</translation>
    </message>
    <message>
        <source>Headset and Audio</source>
        <translation>Casque et audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>My devices</source>
        <translation>Mes appareils</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Outlook Settings</source>
        <translation>Paramètres Outlook</translation>
    </message>
    <message>
        <source>PDF watcher Settings</source>
        <translation>Paramètres de surveillance PDF</translation>
    </message>
    <message>
        <source>Addressbook Settings</source>
        <translation>Paramètres du carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Datev Settings</source>
        <translation>Paramètres DATEV</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Android Notification Settings</source>
        <translation>Paramètres des notifications Android</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Un problème est survenu lors de la lecture du son.</translation>
    </message>
    <message>
        <source>Go back to settings</source>
        <translation>Retour aux paramètres</translation>
    </message>
    <message>
        <source>About vesmor client</source>
        <translation>À propos du client vesmor</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Masquer les paramètres avancés</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Afficher les paramètres avancés</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>Smart Offhook</source>
        <translation>Décroché intelligent</translation>
    </message>
    <message>
        <source>Click-To-Dial</source>
        <translation>Click-to-Dial</translation>
    </message>
    <message>
        <source>Toggle Window</source>
        <translation>Afficher/masquer la fenêtre</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Raccourcis de l&apos;application</translation>
    </message>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Mode mini</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Switch to Expanded Mode</source>
        <translation>Mode étendu</translation>
    </message>
    <message>
        <source>Search/Home</source>
        <translation>Recherche/accueil</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Fermer la conversation</translation>
    </message>
    <message>
        <source>Open Contact List</source>
        <translation>Ouvrir la liste de contacts</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Ouvrir le journal</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Ouvrir l&apos;annuaire</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Reset all to default</source>
        <translation>Tout rétablir par défaut</translation>
    </message>
</context>
<context>
    <name>SingleChatHeader</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>User info</source>
        <translation>Infos utilisateur</translation>
    </message>
    <message>
        <source>Chat images</source>
        <translation>Images du chat</translation>
    </message>
    <message>
        <source>Chat files</source>
        <translation>Fichiers du chat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Reconnect now</source>
        <translation>Se reconnecter maintenant</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Répondre ici aux appels entrants</translation>
    </message>
</context>
<context>
    <name>SoftphoneSettings</name>
    <message>
        <source>Softphone settings</source>
        <translation>Paramètres du softphone</translation>
    </message>
</context>
<context>
    <name>SoftphoneUnregisteredToast</name>
    <message>
        <source>Reconnect now</source>
        <translation>Se reconnecter maintenant</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Répondre ici aux appels entrants</translation>
    </message>
</context>
<context>
    <name>StandardContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Client de bureau vesmor</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Votre avis</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>En pause : %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Non membre</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>StoreFailedPane</name>
    <message>
        <source>Updating database failed, please inform your administrator</source>
        <translation>Échec de la mise à jour de la base de données, veuillez en informer votre administrateur</translation>
    </message>
</context>
<context>
    <name>TeamAgentList</name>
    <message>
        <source>Logged in (%1)</source>
        <translation>Connectés (%1)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>En pause (%1)</translation>
    </message>
    <message>
        <source>Inactive (%1)</source>
        <translation>Inactifs (%1)</translation>
    </message>
</context>
<context>
    <name>TeamCallList</name>
    <message>
        <source>Pickup the call</source>
        <translation>Intercepter l&apos;appel</translation>
    </message>
    <message>
        <source>No waiting calls</source>
        <translation>Aucun appel en attente</translation>
    </message>
</context>
<context>
    <name>TeamDetails</name>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>En pause : %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Non membre</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossible de définir le favori. Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Team details</source>
        <translation>Détails de l&apos;équipe</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Générer un avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Sélectionner une image</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>My status</source>
        <translation>Mon statut</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Membres de l&apos;équipe</translation>
    </message>
</context>
<context>
    <name>TeamHeader</name>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>En pause : %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Non membre</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Équipe %1</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Terminer la pause</translation>
    </message>
</context>
<context>
    <name>TeamJournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Options de filtre du journal</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Filtre du journal d&apos;équipe</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the team journal</source>
        <translation>Vous pouvez choisir les types d&apos;appels à afficher dans le journal d&apos;équipe</translation>
    </message>
</context>
<context>
    <name>TeamSelector</name>
    <message>
        <source>All teams</source>
        <translation>Toutes les équipes</translation>
    </message>
    <message>
        <source>No teams available</source>
        <translation>Aucune équipe disponible</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Calls waiting (%1)</source>
        <translation>Appels en attente (%1)</translation>
    </message>
    <message>
        <source>Calls Waiting</source>
        <translation>Appels en attente</translation>
    </message>
    <message>
        <source>Team Call History</source>
        <translation>Historique des appels de l&apos;équipe</translation>
    </message>
</context>
<context>
    <name>ToastPopup</name>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TransferCall</name>
    <message>
        <source>Transfer call</source>
        <translation>Transférer l&apos;appel</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via rightclick in the contactlist.</source>
        <translation>Astuce : vous pouvez aussi transférer directement un appel à un collègue par un clic droit dans la liste de contacts.</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via long press in the contactlist.</source>
        <translation>Astuce : vous pouvez aussi transférer directement un appel à un collègue par un appui long dans la liste de contacts.</translation>
    </message>
    <message>
        <source>Transfers the call</source>
        <translation>Transfère l&apos;appel</translation>
    </message>
</context>
<context>
    <name>UnpairRequest</name>
    <message>
        <source>Unpair in progress</source>
        <translation>Dissociation en cours</translation>
    </message>
    <message>
        <source>Do you really want to unpair this device?</source>
        <translation>Voulez-vous vraiment dissocier cet appareil ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>UnreadIndicator</name>
    <message>
        <source>New Unread Messages</source>
        <translation>Nouveaux messages non lus</translation>
    </message>
</context>
<context>
    <name>UserDetailsView</name>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Impossible de définir le favori. Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>User details can not be changed. You&apos;re offline</source>
        <translation>Les détails de l&apos;utilisateur ne peuvent pas être modifiés. Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>My Status</source>
        <translation>Mon statut</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Poste</translation>
    </message>
</context>
<context>
    <name>VideoSettings</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Video settings are blocked while phoning</source>
        <translation>Les paramètres vidéo sont bloqués pendant un appel</translation>
    </message>
    <message>
        <source>Select custom background</source>
        <translation>Choisir un arrière-plan personnalisé</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.jpeg )</source>
        <translation>Fichiers image (*.jpg *.png *.jpeg )</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Arrière-plan personnalisé</translation>
    </message>
</context>
<context>
    <name>ViewHeader</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WhatsappAssetPreview</name>
    <message>
        <source>Click to download and open file</source>
        <translation>Cliquer pour télécharger et ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Télécharger et ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>WhatsappDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Impossible d&apos;envoyer la note tant que le client est hors ligne</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Le texte de la note est trop long, %1 caractères maximum !</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Entrée WhatsApp non traitée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Latest message</source>
        <translation>Dernier message</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Fermer la vue d&apos;envoi de fichiers</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Déposez le fichier pour l&apos;envoyer à %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>bowserTranslations</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>vesmor Video Conference</source>
        <translation>Visioconférence vesmor</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Veuillez choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Share screen</source>
        <translation>Partager l&apos;écran</translation>
    </message>
    <message>
        <source>Start camera</source>
        <translation>Démarrer la caméra</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Choose camera</source>
        <translation>Choisir la caméra</translation>
    </message>
    <message>
        <source>Someone else is sharing their screen. Do you really want to replace the screenshare?</source>
        <translation>Quelqu&apos;un d&apos;autre partage son écran. Voulez-vous vraiment remplacer ce partage d&apos;écran ?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Aperçu du partage d&apos;écran</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Partagez votre écran ou votre image vidéo en cliquant sur l&apos;un des boutons ci-dessous</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>Voulez-vous partager votre écran ou seulement une fenêtre ?</translation>
    </message>
    <message>
        <source>getting Camera failed</source>
        <translation>Impossible d&apos;accéder à la caméra</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Veuillez autoriser l&apos;accès à votre caméra et à votre microphone</translation>
    </message>
    <message>
        <source>No camera or microphone found.</source>
        <translation>Aucune caméra ni aucun microphone trouvé.</translation>
    </message>
    <message>
        <source>The camera or microphone is already in use or unavailable.</source>
        <translation>La caméra ou le microphone est déjà utilisé ou indisponible.</translation>
    </message>
    <message>
        <source>An error occurred while accessing media devices.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;accès aux périphériques multimédias.</translation>
    </message>
    <message>
        <source>An error occured</source>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>getting Screen/Window failed</source>
        <translation>Impossible d&apos;accéder à l&apos;écran/la fenêtre</translation>
    </message>
    <message>
        <source>Bring client to front</source>
        <translation>Afficher le client au premier plan</translation>
    </message>
    <message>
        <source>Switch to earpiece</source>
        <translation>Passer à l&apos;écouteur</translation>
    </message>
    <message>
        <source>Switch to loudspeaker</source>
        <translation>Passer au haut-parleur</translation>
    </message>
    <message>
        <source>Switch between front and back camera</source>
        <translation>Basculer entre caméra avant et arrière</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>End the call</source>
        <translation>Terminer l&apos;appel</translation>
    </message>
    <message>
        <source>Hide camera selection</source>
        <translation>Masquer le choix de la caméra</translation>
    </message>
    <message>
        <source>Mute yourself</source>
        <translation>Couper votre micro</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Partager votre écran</translation>
    </message>
    <message>
        <source>Show camera selection</source>
        <translation>Afficher le choix de la caméra</translation>
    </message>
    <message>
        <source>Start your camera</source>
        <translation>Démarrer votre caméra</translation>
    </message>
    <message>
        <source>Stop your camera</source>
        <translation>Arrêter votre caméra</translation>
    </message>
    <message>
        <source>Stop sharing your screen</source>
        <translation>Arrêter le partage d&apos;écran</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Réactiver votre micro</translation>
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
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorre</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Biélorussie</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territoire britannique de l&apos;océan Indien</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarie</translation>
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
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>République centrafricaine</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Île Christmas</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Îles Cocos</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombie</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Îles Cook</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatie</translation>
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
        <translation>Chypre</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>République tchèque</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>République démocratique du Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Équateur</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Îles Malouines</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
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
        <translation>Grèce</translation>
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
        <translation>Guernesey</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinée-Bissau</translation>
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
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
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
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Île de Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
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
        <translation>Koweït</translation>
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
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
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
        <translation>Libye</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macédoine du Nord</translation>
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
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>La Réunion</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Monténégro</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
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
        <translation>Namibie</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Népal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antilles néerlandaises</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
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
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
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
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestine</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Îles Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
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
        <translation>République du Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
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
        <translation>Sainte-Hélène</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre-et-Miquelon</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbie</translation>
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
        <translation>Singapour</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Soudan du Sud</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard et Jan Mayen</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrie</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaïlande</translation>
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
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ouzbékistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vatican</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis-et-Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara occidental</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambie</translation>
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
        <translation>Un participant inconnu a rejoint</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Un participant inconnu est parti</translation>
    </message>
    <message>
        <source>Participant %1 joined</source>
        <translation>Le participant %1 a rejoint</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>Le participant %1 est parti</translation>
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
        <translation>Système Vesmor – Planificateur</translation>
    </message>
</context>
<context>
    <name>data::GroupParticipant</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>data::JournalAnnotation</name>
    <message>
        <source>%1 wrote (%2)
%3</source>
        <translation>%1 a écrit (%2)
%3</translation>
    </message>
</context>
<context>
    <name>data::JournalEntry</name>
    <message>
        <source>There are no labels yet</source>
        <translation>Aucune étiquette pour l&apos;instant</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Numéro de téléphone : %1</translation>
    </message>
    <message>
        <source>Date / Time: %1</source>
        <translation>Date / heure : %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Durée : %1</translation>
    </message>
    <message>
        <source>Labels: %1</source>
        <translation>Étiquettes : %1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Aucune note pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 shared information about the %2 with %3</source>
        <translation>%1 a partagé des informations sur %2 avec %3</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>le fax</translation>
    </message>
    <message>
        <source>call</source>
        <translation>l&apos;appel</translation>
    </message>
    <message>
        <source>Sent a file</source>
        <translation>A envoyé un fichier</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>A envoyé une image</translation>
    </message>
    <message>
        <source>Vesmor System - Call Recording</source>
        <translation>Système Vesmor – Enregistrement d&apos;appel</translation>
    </message>
    <message>
        <source>Vesmor System - Voicemail</source>
        <translation>Système Vesmor – Messagerie vocale</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Transcription en cours…</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Demandez à votre administrateur d&apos;activer la transcription IA pour recevoir des transcriptions automatiques</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>This key is not configured</source>
        <translation>Cette touche n&apos;est pas configurée</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Saisissez un poste valide</translation>
    </message>
    <message>
        <source>Enter a valid url</source>
        <translation>Saisissez une URL valide</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Choisissez un contact valide</translation>
    </message>
    <message>
        <source>Choose a valid queue</source>
        <translation>Choisissez une file d&apos;attente valide</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company Phonebook Entry</source>
        <translation>Entrée de l&apos;annuaire de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Private Phonebook Entry</source>
        <translation>Entrée de l&apos;annuaire privé</translation>
    </message>
    <message>
        <source>Outlook Contact</source>
        <translation>Contact Outlook</translation>
    </message>
    <message>
        <source>Android Contact</source>
        <translation>Contact Android</translation>
    </message>
    <message>
        <source>Apple Contact</source>
        <translation>Contact Apple</translation>
    </message>
    <message>
        <source>Datev Contact</source>
        <translation>Contact DATEV</translation>
    </message>
</context>
<context>
    <name>data::VesmorGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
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
        <translation>Modifier le Follow-me</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Modifie les paramètres Follow-me d&apos;un ou plusieurs de vos appareils. Active ou désactive aussi complètement la sonnerie</translation>
    </message>
    <message>
        <source>&lt;i&gt;Currently not available device&lt;/i&gt;</source>
        <translation>&lt;i&gt;Appareil actuellement indisponible&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;all phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;tous les téléphones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;mobile phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;téléphones mobiles&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;softphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;softphones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;deskphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;téléphones de bureau&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;dect phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;téléphones DECT&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>appels &lt;b&gt;internes&lt;/b&gt; &lt;b&gt;désactivés&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>appels &lt;b&gt;internes&lt;/b&gt;, délai inchangé</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>appels &lt;b&gt;internes&lt;/b&gt; &lt;b&gt;immédiatement&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>appels &lt;b&gt;internes&lt;/b&gt; différés de &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>appels &lt;b&gt;externes&lt;/b&gt; &lt;b&gt;désactivés&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>appels &lt;b&gt;externes&lt;/b&gt;, délai inchangé</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>appels &lt;b&gt;externes&lt;/b&gt; &lt;b&gt;immédiatement&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>appels &lt;b&gt;externes&lt;/b&gt; différés de &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>appels de &lt;b&gt;file d&apos;attente&lt;/b&gt; &lt;b&gt;désactivés&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>appels de &lt;b&gt;file d&apos;attente&lt;/b&gt;, délai inchangé</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>appels de &lt;b&gt;file d&apos;attente&lt;/b&gt; &lt;b&gt;immédiatement&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>appels de &lt;b&gt;file d&apos;attente&lt;/b&gt; différés de &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Comportement de sonnerie pour %1 :&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams In Call Trigger</source>
        <translation>Déclencheur « Microsoft Teams en appel »</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Changer de profil lorsque Microsoft Teams est en appel</translation>
    </message>
    <message>
        <source>Microsoft Teams In Call</source>
        <translation>Microsoft Teams en appel</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Groupe en sourdine</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Met un ou plusieurs groupes en sourdine pour ne plus recevoir de notifications</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Mettre &lt;b&gt;tous&lt;/b&gt; les groupes en sourdine</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Mettre le groupe &lt;b&gt;%1&lt;/b&gt; en sourdine</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time Trigger</source>
        <translation>Déclencheur horaire</translation>
    </message>
    <message>
        <source>Switch Profile depending on a specified time and day setting</source>
        <translation>Changer de profil selon une heure et des jours définis</translation>
    </message>
    <message>
        <source>Monday to Sunday</source>
        <translation>Du lundi au dimanche</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Du lundi au vendredi</translation>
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
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sam.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>No days configured yet</source>
        <translation>Aucun jour configuré pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team Login</source>
        <translation>Connexion à l&apos;équipe</translation>
    </message>
    <message>
        <source>Login to one or more teams</source>
        <translation>Se connecter à une ou plusieurs équipes</translation>
    </message>
    <message>
        <source>Login &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Se connecter à &lt;b&gt;toutes&lt;/b&gt; les équipes</translation>
    </message>
    <message>
        <source>Login team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Se connecter à l&apos;équipe &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLogoutAction</name>
    <message>
        <source>Team Logout</source>
        <translation>Déconnexion de l&apos;équipe</translation>
    </message>
    <message>
        <source>Logout from one or more teams</source>
        <translation>Se déconnecter d&apos;une ou plusieurs équipes</translation>
    </message>
    <message>
        <source>Logout &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Se déconnecter de &lt;b&gt;toutes&lt;/b&gt; les équipes</translation>
    </message>
    <message>
        <source>Logout team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Se déconnecter de l&apos;équipe &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>data::profile::QueuePauseAction</name>
    <message>
        <source>Team Pause</source>
        <translation>Pause d&apos;équipe</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Se mettre en pause dans une ou plusieurs équipes pour ne plus recevoir d&apos;appels</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pause dans l&apos;équipe &lt;b&gt;%1&lt;/b&gt; pour le motif &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause dans l&apos;équipe &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause dans &lt;b&gt;toutes&lt;/b&gt; les équipes pour le motif &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pause dans &lt;b&gt;toutes&lt;/b&gt; les équipes</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team Unpause</source>
        <translation>Fin de pause d&apos;équipe</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to starte receiving calls again</source>
        <translation>Terminer la pause dans une ou plusieurs équipes pour recevoir à nouveau des appels</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Terminer la pause dans &lt;b&gt;toutes&lt;/b&gt; les équipes</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Terminer la pause dans l&apos;équipe &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM Mode</source>
        <translation>Définir le mode GSM</translation>
    </message>
    <message>
        <source>Enable/Disable GSM Mode for all my mobile phones</source>
        <translation>Activer/désactiver le mode GSM pour tous mes mobiles</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;on&lt;/b&gt;</source>
        <translation>Mode GSM &lt;b&gt;activé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;off&lt;/b&gt;</source>
        <translation>Mode GSM &lt;b&gt;désactivé&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetLocationAction</name>
    <message>
        <source>Set Location</source>
        <translation>Définir le lieu</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Définir un lieu précis, ce qui peut activer d&apos;autres téléphones</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Passer au lieu &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set Outbound Route</source>
        <translation>Définir la route sortante</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Choisissez le numéro présenté (CID) pour les appels sortants en sélectionnant une règle sortante, via une équipe ou directement via un trunk.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;Outbound Route&lt;/b&gt;</source>
        <translation>Définir la &lt;b&gt;route sortante&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switch to Outbound Route &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Passer à la route sortante &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetRedirectNumberAction</name>
    <message>
        <source>Set redirect number</source>
        <translation>Définir le numéro de renvoi</translation>
    </message>
    <message>
        <source>Set a redirection to given target</source>
        <translation>Définir un renvoi vers la cible indiquée</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Renvoi vers &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Réactiver le groupe</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Réactiver un ou plusieurs groupes pour recevoir à nouveau des notifications</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Réactiver &lt;b&gt;tous&lt;/b&gt; les groupes</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Réactiver le groupe &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset Location</source>
        <translation>Quitter le lieu</translation>
    </message>
    <message>
        <source>Logout from the current location</source>
        <translation>Se déconnecter du lieu actuel</translation>
    </message>
    <message>
        <source>Logout from &lt;b&gt;current&lt;/b&gt; location</source>
        <translation>Se déconnecter du lieu &lt;b&gt;actuel&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetRedirectAction</name>
    <message>
        <source>Unset redirection</source>
        <translation>Supprimer le renvoi</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Supprimer un renvoi actuellement défini</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>Supprimer le renvoi &lt;b&gt;actuel&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::queue::TeamCallWaiting</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>data::roster::RosterList</name>
    <message>
        <source>Someone</source>
        <translation>Quelqu&apos;un</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>Agent IA</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Vesmor System</source>
        <translation>Système Vesmor</translation>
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
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>data::ui::WhatsappJournal</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>execute a command in a already running vesmor client</source>
        <translation>exécuter une commande dans un client vesmor déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>arguments, par ex. dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Îles Vierges des États-Unis</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antigua and Barbuda </source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>The Commonwealth of The Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Îles Vierges britanniques</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>State of Grenada</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Îles Caïmans</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Saint-Martin (Pays-Bas)</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sainte-Lucie</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>The phonebook entry has no valid id</source>
        <translation>L&apos;entrée de l&apos;annuaire n&apos;a pas d&apos;identifiant valide</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec </translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Saved new key configuration</source>
        <translation>Nouvelle configuration des touches enregistrée</translation>
    </message>
    <message>
        <source>Could not reset blf configuration</source>
        <translation>Impossible de réinitialiser la configuration BLF</translation>
    </message>
    <message>
        <source>Could not save blf configuration</source>
        <translation>Impossible d&apos;enregistrer la configuration BLF</translation>
    </message>
</context>
<context>
    <name>service::BowserService</name>
    <message>
        <source>Failed to start Bowser WS Sever on Port: %1</source>
        <translation>Impossible de démarrer le serveur WS Bowser sur le port %1</translation>
    </message>
    <message>
        <source>Failed to start Bowser HTTP Server on Port: %1</source>
        <translation>Impossible de démarrer le serveur HTTP Bowser sur le port %1</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>Impossible d&apos;envoyer le message</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>Vous n&apos;êtes pas autorisé à envoyer de message</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Fichier supprimé</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>Impossible de supprimer le fichier</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Message supprimé</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>Impossible de supprimer le message</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>Impossible d&apos;envoyer la réaction</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regularly file</source>
        <translation>Impossible d&apos;envoyer le fichier, ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Impossible d&apos;envoyer le fichier, il est trop volumineux</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Impossible d&apos;envoyer le fichier</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>Impossible d&apos;envoyer le fichier, le serveur a atteint sa limite</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>Vous n&apos;êtes pas autorisé à envoyer de fichier</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transfert de fichier interrompu</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>Impossible d&apos;envoyer la réaction emoji</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Le message est trop long, %1 caractères maximum !</translation>
    </message>
</context>
<context>
    <name>service::ContactService</name>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
</context>
<context>
    <name>service::ExtensionSwitchService</name>
    <message>
        <source>vesmor System</source>
        <translation>Système vesmor</translation>
    </message>
</context>
<context>
    <name>service::FileTransferService</name>
    <message>
        <source>Unable to start audio playback.</source>
        <translation>Impossible de démarrer la lecture audio.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <source>You&apos;re offline, download failed.</source>
        <translation>Vous êtes hors ligne, échec du téléchargement.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>Impossible de télécharger le fichier %1</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>Impossible de télécharger le fichier, aucun dossier de téléchargement n&apos;est configuré !</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>Impossible de télécharger le fichier, le dossier cible configuré « %1 » n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Échec du téléchargement.</translation>
    </message>
</context>
<context>
    <name>service::FollowMeService</name>
    <message>
        <source>Could not save the follow-me settings</source>
        <translation>Impossible d&apos;enregistrer les paramètres Follow-me</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not mute group. %1</source>
        <translation>Impossible de mettre le groupe en sourdine. %1</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Non ajouté : %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Participant retiré</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Impossible de lire la réponse du serveur</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>Le nouveau mot de passe doit comporter au moins 8 caractères</translation>
    </message>
    <message>
        <source>The new password needs to be less then 50 characters in length</source>
        <translation>Le nouveau mot de passe doit comporter moins de 50 caractères</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Le mot de passe a été modifié</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>Impossible de modifier le mot de passe. Il ne respecte peut-être pas les exigences de complexité</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>Impossible de compresser l&apos;avatar sous la taille limite</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>Transcription is empty</source>
        <translation>La transcription est vide</translation>
    </message>
    <message>
        <source>Transcription Failure</source>
        <translation>Échec de la transcription</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 a ajouté l&apos;étiquette %2</translation>
    </message>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 a retiré l&apos;étiquette %2</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>Vous n&apos;avez pas les droits pour créer des notes de journal, veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>Vous n&apos;avez pas les droits pour créer une étiquette de journal, veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>Vous n&apos;avez pas les droits pour créer des étiquettes de journal, veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>Entrée de journal introuvable, impossible de créer la note.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>Entrée de journal introuvable, impossible de créer l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>Entrée de journal introuvable, impossible de retirer l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>Étiquette introuvable sur le serveur, veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Un problème est survenu lors de la création de la note de journal.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Un problème est survenu lors de la création de l&apos;étiquette de journal.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Un problème est survenu lors du retrait de l&apos;étiquette de journal.</translation>
    </message>
    <message>
        <source>The journal note could not be saved.</source>
        <translation>Impossible d&apos;enregistrer la note de journal.</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Someone</source>
        <translation>Quelqu&apos;un</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 a changé le symbole en %2</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 a marqué cette entrée comme non lue</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 a marqué cette entrée comme lue</translation>
    </message>
</context>
<context>
    <name>service::OAuthFlow</name>
    <message>
        <source>The token request failed: %1</source>
        <translation>La demande de jeton a échoué : %1</translation>
    </message>
    <message>
        <source>The sign-in service sent no access token.</source>
        <translation>Le service de connexion n&apos;a envoyé aucun jeton d&apos;accès.</translation>
    </message>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>Le service de connexion est injoignable.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Impossible d&apos;ouvrir le navigateur web.</translation>
    </message>
    <message>
        <source>The sign-in service sent no authorization code.</source>
        <translation>Le service de connexion n&apos;a envoyé aucun code d&apos;autorisation.</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>Le service de connexion est injoignable.</translation>
    </message>
    <message>
        <source>No local port from 3000 to 3009 is free for the sign-in.</source>
        <translation>Aucun port local entre 3000 et 3009 n&apos;est libre pour la connexion.</translation>
    </message>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Identifiants reçus. Continuez dans l&apos;application.</translation>
    </message>
    <message>
        <source>Open vesmor app</source>
        <translation>Ouvrir l&apos;app vesmor</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Un problème est survenu lors de la définition de la route sortante, rétablissement de la précédente</translation>
    </message>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>Route sortante introuvable sur le serveur, rétablissement de la précédente</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Échec de la numérotation, aucun numéro valide n&apos;est configuré pour l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Échec de la numérotation, l&apos;utilisateur n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>Impossible de composer un numéro vide</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Échec de la numérotation, un appel vidéo est en cours</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>Impossible de démarrer un appel de groupe pendant un appel actif</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Échec de la numérotation, deux appels sont déjà en cours</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>L&apos;appel en cours est un appel système, impossible de créer un nouvel appel !</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>L&apos;appel en cours est un appel de groupe, impossible de créer un nouvel appel !</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>Un appel sonne déjà, impossible de créer un nouvel appel !</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>Impossible de composer votre propre numéro</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Échec de la numérotation.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>Impossible d&apos;établir l&apos;appel</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Échec de la numérotation, vous n&apos;avez pas de téléphone</translation>
    </message>
    <message>
        <source>Dial failed. Reason: %1</source>
        <translation>Échec de la numérotation. Motif : %1</translation>
    </message>
    <message>
        <source>Offhook failed.</source>
        <translation>Échec du décroché.</translation>
    </message>
    <message>
        <source>Offhook failed. Reason: %1</source>
        <translation>Échec du décroché. Motif : %1</translation>
    </message>
    <message>
        <source>Can not create conference, video or screensharing is still active</source>
        <translation>Impossible de créer la conférence, la vidéo ou le partage d&apos;écran est encore actif</translation>
    </message>
</context>
<context>
    <name>service::PickupService</name>
    <message>
        <source>Pickup failed. Reason: %1</source>
        <translation>Échec de l&apos;interception. Motif : %1</translation>
    </message>
    <message>
        <source>Can&apos;t pickup call because there already is an active call</source>
        <translation>Impossible d&apos;intercepter l&apos;appel, un appel est déjà actif</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Can not delete profile, profile is currently active.</source>
        <translation>Impossible de supprimer le profil, il est actuellement actif.</translation>
    </message>
    <message>
        <source>Storing a profile is not possible, because the current timezone &quot;%1&quot; can&apos;t be processed by the server</source>
        <translation>Impossible d&apos;enregistrer le profil, car le serveur ne peut pas traiter le fuseau horaire actuel « %1 »</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to create/update/delete profile.</source>
        <translation>Vous n&apos;avez pas les droits pour créer, modifier ou supprimer un profil.</translation>
    </message>
    <message>
        <source>Could not save Profile. Is the Microsoft teams integration enabled serverside?</source>
        <translation>Impossible d&apos;enregistrer le profil. L&apos;intégration Microsoft Teams est-elle activée sur le serveur ?</translation>
    </message>
    <message>
        <source>Error on create/update/delete profile. Please try again.</source>
        <translation>Erreur lors de la création, modification ou suppression du profil. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>service::SecretStore</name>
    <message>
        <source>The password could not be stored safely. You will have to sign in again after a restart.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré de façon sûre. Vous devrez vous reconnecter après un redémarrage.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Impossible de lire la réponse du serveur</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Veuillez mettre à jour le client, le serveur ne prend pas en charge la version installée</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Instance du serveur indisponible</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting..</source>
        <translation>Connexion perdue. Reconnexion…</translation>
    </message>
    <message>
        <source>You appear to be offline</source>
        <translation>Vous semblez être hors ligne</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec </translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>Impossible d&apos;envoyer le message WhatsApp</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>Impossible d&apos;envoyer le message WhatsApp à partir du modèle</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Impossible d&apos;envoyer le fichier, ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Impossible d&apos;envoyer le fichier, il est trop volumineux</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Impossible d&apos;envoyer le fichier</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transfert de fichier interrompu</translation>
    </message>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Type de message inconnu : « %1 »</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Le texte de la note est trop long, %1 caractères maximum !</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>Impossible d&apos;enregistrer les données, le disque est presque plein</translation>
    </message>
</context>
<context>
    <name>service::store::NoteStore</name>
    <message>
        <source>Someone</source>
        <translation>Quelqu&apos;un</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 a marqué cette entrée comme lue</translation>
    </message>
</context>
<context>
    <name>ui::ActionsController</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Account Circle</source>
        <translation>Cercle de compte</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Alternate email</source>
        <translation>E-mail alternatif</translation>
    </message>
    <message>
        <source>Archive modern</source>
        <translation>Archive moderne</translation>
    </message>
    <message>
        <source>Folder open</source>
        <translation>Dossier ouvert</translation>
    </message>
    <message>
        <source>Bar chart</source>
        <translation>Graphique à barres</translation>
    </message>
    <message>
        <source>Stacked line chart</source>
        <translation>Graphique en courbes empilées</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Send to mobile</source>
        <translation>Envoyer vers le mobile</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Send 1</source>
        <translation>Envoyer 1</translation>
    </message>
    <message>
        <source>Send 2</source>
        <translation>Envoyer 2</translation>
    </message>
    <message>
        <source>Home modern</source>
        <translation>Maison moderne</translation>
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
        <translation>Signets</translation>
    </message>
    <message>
        <source>Edit square</source>
        <translation>Carré d&apos;édition</translation>
    </message>
    <message>
        <source>Calendar month</source>
        <translation>Mois du calendrier</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Pas intéressé</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>Impossible d&apos;exécuter l&apos;action « %1 »</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>Impossible d&apos;exporter les actions</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Actions exportées, le fichier se trouve dans le dossier choisi</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>Impossible d&apos;importer les actions, le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>Impossible d&apos;importer les actions, l&apos;ouverture du fichier a échoué</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>Impossible d&apos;importer les actions, fichier JSON non valide</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Actions importées.</translation>
    </message>
    <message>
        <source>starts %1 %2</source>
        <translation>lance %1 %2</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>ouvre %1</translation>
    </message>
    <message>
        <source>only by hand</source>
        <translation>uniquement à la main</translation>
    </message>
    <message>
        <source>automatically on calls</source>
        <translation>automatiquement lors des appels</translation>
    </message>
    <message>
        <source>The file holds these actions:</source>
        <translation>Le fichier contient ces actions :</translation>
    </message>
    <message>
        <source>Do you want to import them?</source>
        <translation>Voulez-vous les importer ?</translation>
    </message>
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Veuillez corriger les définitions de touches non valides</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>Impossible de supprimer un message de plus de 8 heures</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Veuillez redémarrer le client pour changer de langue.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Un problème est survenu, aucun fichier ni texte n&apos;a été fourni pour l&apos;envoi.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>Fichier %1 enregistré</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>%1 est utilisé comme microphone et %2 comme haut-parleur</translation>
    </message>
    <message>
        <source>No Speakers available, cannot use vesmor Softphone.</source>
        <translation>Aucun haut-parleur disponible, impossible d&apos;utiliser le softphone vesmor.</translation>
    </message>
    <message>
        <source>No Microphones available, cannot use vesmor Softphone.</source>
        <translation>Aucun microphone disponible, impossible d&apos;utiliser le softphone vesmor.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Nouvel appareil audio ajouté : %1, voulez-vous l&apos;utiliser ?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Nouveaux appareils audio ajoutés, voulez-vous les utiliser ?</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>Appareil sélectionné non valide.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My Devices</source>
        <translation>Mes appareils</translation>
    </message>
    <message>
        <source>Device types</source>
        <translation>Types d&apos;appareils</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Deskphone</source>
        <translation>Téléphone de bureau</translation>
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
        <translation>Échec de l&apos;envoi du fax (%1)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>Fichier trop volumineux, 10 Mo maximum</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>Impossible de préparer l&apos;envoi du fichier de fax. Le serveur a signalé l&apos;erreur : %1</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>Impossible d&apos;ouvrir le fichier (%1), envoi du fax annulé</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>Téléversement de %1 : %2 %</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Fax envoyé avec succès</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Un problème est survenu lors de l&apos;envoi du fax</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Activation de la prise en charge de %1, veuillez patienter</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>Prise en charge de %1 activée</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>Prise en charge de %1 désactivée</translation>
    </message>
    <message>
        <source>Headset attached: %1</source>
        <translation>Casque connecté : %1</translation>
    </message>
    <message>
        <source>Headset detached.</source>
        <translation>Casque déconnecté.</translation>
    </message>
    <message>
        <source>Headset detached: %1</source>
        <translation>Casque déconnecté : %1</translation>
    </message>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Nouveau Kuando Busylight détecté</translation>
    </message>
</context>
<context>
    <name>ui::JournalController</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Traité</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>External message</source>
        <translation>Message externe</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Note interne</translation>
    </message>
    <message>
        <source>Journal entry not found, can not open journal details.</source>
        <translation>Entrée de journal introuvable, impossible d&apos;ouvrir les détails.</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallNotification</name>
    <message>
        <source>Conference call</source>
        <translation>Conférence téléphonique</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Appel sortant</translation>
    </message>
    <message>
        <source>Waiting forwarded call</source>
        <translation>Appel renvoyé en attente</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Appel en attente</translation>
    </message>
    <message>
        <source>Incoming forwarded team call</source>
        <translation>Appel d&apos;équipe renvoyé entrant</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Appel d&apos;équipe entrant</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Appel renvoyé entrant</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Forwarded team call on hold</source>
        <translation>Appel d&apos;équipe renvoyé en attente</translation>
    </message>
    <message>
        <source>Team call on hold</source>
        <translation>Appel d&apos;équipe en attente</translation>
    </message>
    <message>
        <source>Forwarded call on hold</source>
        <translation>Appel renvoyé en attente</translation>
    </message>
    <message>
        <source>Call on hold</source>
        <translation>Appel en attente</translation>
    </message>
    <message>
        <source>Active forwarded team call</source>
        <translation>Appel d&apos;équipe renvoyé actif</translation>
    </message>
    <message>
        <source>Active team call</source>
        <translation>Appel d&apos;équipe actif</translation>
    </message>
    <message>
        <source>Active forwarded call</source>
        <translation>Appel renvoyé actif</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Appel actif</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Ouvrir l&apos;app</translation>
    </message>
    <message>
        <source>Hangup Conf</source>
        <translation>Terminer la conf.</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir la vidéo</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Hold &amp; Accept</source>
        <translation>Attente et réponse</translation>
    </message>
    <message>
        <source>Hangup &amp; Accept</source>
        <translation>Raccrocher et répondre</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mettre en attente</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallbackNotification</name>
    <message>
        <source>is now available</source>
        <translation>est maintenant disponible</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Ouvrir le chat</translation>
    </message>
    <message>
        <source>Call user</source>
        <translation>Appeler l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>ui::LinuxChatNotification</name>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 a envoyé une photo</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 a envoyé un fichier</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Ouvrir le chat</translation>
    </message>
</context>
<context>
    <name>ui::LinuxGroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Appel de groupe</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Ouvrir l&apos;app</translation>
    </message>
    <message>
        <source>Join Conference</source>
        <translation>Rejoindre la conférence</translation>
    </message>
</context>
<context>
    <name>ui::LinuxNotificationController</name>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>Vous avez %1 messages dans %2 chats différents</translation>
    </message>
    <message>
        <source>New chat messages</source>
        <translation>Nouveaux messages de chat</translation>
    </message>
    <message>
        <source>You have 1 missed call from %1 </source>
        <translation>Vous avez 1 appel manqué de %1 </translation>
    </message>
    <message>
        <source>The caller left a new voicemail.</source>
        <translation>L&apos;appelant a laissé un nouveau message vocal.</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Appel manqué</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Rappel planifié</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu&apos;un</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPdfJobNotification</name>
    <message>
        <source>New PDF fax job.</source>
        <translation>Nouvelle tâche de fax PDF.</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Ouvrir le chat</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>Ouvrir le formulaire</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPickupNotification</name>
    <message>
        <source>Pickup Call</source>
        <translation>Intercepter l&apos;appel</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Ouvrir l&apos;app</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Intercepter l&apos;appel</translation>
    </message>
</context>
<context>
    <name>ui::LinuxTextNotification</name>
    <message>
        <source>Open App</source>
        <translation>Ouvrir l&apos;app</translation>
    </message>
</context>
<context>
    <name>ui::LinuxWhatsappNotification</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nouveau message WhatsApp</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 a envoyé un message WhatsApp</translation>
    </message>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 a envoyé une photo</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 a envoyé un fichier</translation>
    </message>
    <message>
        <source>Open WhatsApp Chat</source>
        <translation>Ouvrir le chat WhatsApp</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No Location</source>
        <translation>Aucun lieu</translation>
    </message>
    <message>
        <source>The new preferred device is: %1</source>
        <translation>Le nouvel appareil préféré est : %1</translation>
    </message>
</context>
<context>
    <name>ui::MainFormController</name>
    <message>
        <source>This client is currently running in RDP mode.</source>
        <translation>Ce client fonctionne actuellement en mode RDP.</translation>
    </message>
    <message>
        <source>Unable to open link: %1</source>
        <translation>Impossible d&apos;ouvrir le lien : %1</translation>
    </message>
    <message>
        <source>Could not open phonebook entry. %1</source>
        <translation>Impossible d&apos;ouvrir l&apos;entrée de l&apos;annuaire. %1</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>New chat messages</source>
        <translation>Nouveaux messages de chat</translation>
    </message>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>Vous avez %1 messages dans %2 chats différents</translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>Impossible d&apos;appeler %1, car tous les appareils de cet utilisateur sont désactivés</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Rappel planifié</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu&apos;un</translation>
    </message>
</context>
<context>
    <name>ui::OutboundRuleController</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Échec de la numérotation, aucun appareil sélectionné</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>Le dossier d&apos;envoi des PDF n&apos;est pas valide. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation de lire les fichiers de %1</translation>
    </message>
    <message>
        <source>PDF-s from %1 are not sent as fax: other users can write to this directory. Please select a directory that only you can write to.</source>
        <translation>Les PDF de %1 ne sont pas envoyés par fax : d&apos;autres utilisateurs peuvent écrire dans ce dossier. Veuillez choisir un dossier dans lequel vous seul pouvez écrire.</translation>
    </message>
    <message>
        <source>%1 is not sent as fax: it belongs to another user.</source>
        <translation>%1 n&apos;est pas envoyé par fax : il appartient à un autre utilisateur.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>Un problème est survenu lors du test de Ghostscript !</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>Test de Ghostscript réussi !</translation>
    </message>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Envoyer le fax « %1 » à « %2 »</translation>
    </message>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>Impossible de créer le dossier « Send ». Vérifiez les droits ou choisissez un autre dossier</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to Send directory.r</source>
        <translation>Impossible de déplacer le fichier %1 dans le dossier « Send ».</translation>
    </message>
    <message>
        <source>The fax folder is your download folder: every downloaded PDF with a fax number would be faxed. Choose a folder of its own.</source>
        <translation>Le dossier de fax est votre dossier de téléchargement : chaque PDF téléchargé contenant un numéro de fax serait faxé. Choisissez un dossier dédié.</translation>
    </message>
</context>
<context>
    <name>ui::ProfileController</name>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Homeoffice</source>
        <translation>Télétravail</translation>
    </message>
    <message>
        <source>Hard working</source>
        <translation>Très occupé</translation>
    </message>
    <message>
        <source>Dnd</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Dnd alternative</source>
        <translation>Ne pas déranger (variante)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Thé</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Pause cigarette</translation>
    </message>
    <message>
        <source>Dining</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Rendez-vous</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Vacation / Non-Work</source>
        <translation>Congés / hors travail</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Stroller</source>
        <translation>Poussette</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Malade</translation>
    </message>
    <message>
        <source>Commute</source>
        <translation>Trajet</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>À pied</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>Motorbike</source>
        <translation>Moto</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Vélo</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Exclamationmark</source>
        <translation>Point d&apos;exclamation</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingle</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Ancre</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
</context>
<context>
    <name>ui::ProxyController</name>
    <message>
        <source>The proxy settings could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les paramètres du proxy.</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Veuillez redémarrer le client pour changer le mode de rendu</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Silencieux</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top Hit</source>
        <translation>Meilleur résultat</translation>
    </message>
    <message>
        <source>Contacts (%1)</source>
        <translation>Contacts (%1)</translation>
    </message>
    <message>
        <source>Phonebook (%1)</source>
        <translation>Annuaire (%1)</translation>
    </message>
    <message>
        <source>Journal (%1)</source>
        <translation>Journal (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Archive des chats (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Passer en mode mini</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Passer en mode normal</translation>
    </message>
    <message>
        <source>Switch to Expanded</source>
        <translation>Passer en mode étendu</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Fermer la conversation en cours</translation>
    </message>
    <message>
        <source>Open Roster</source>
        <translation>Ouvrir la liste de contacts</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Ouvrir le journal</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Ouvrir l&apos;annuaire</translation>
    </message>
    <message>
        <source>Open Start</source>
        <translation>Ouvrir la page d&apos;accueil</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>Le raccourci « %1 » est en conflit avec « %2 »</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>Les raccourcis ont été rétablis par défaut</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Un autre client a enregistré la connexion SIP</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>Le softphone n&apos;a pas de connexion SIP</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>Impossible de créer les informations de support.</translation>
    </message>
    <message>
        <source>Support Info saved in downloads folder.</source>
        <translation>Informations de support enregistrées dans le dossier Téléchargements.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Changer de statut</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
</context>
<context>
    <name>ui::TeamController</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>En pause : %1</translation>
    </message>
</context>
<context>
    <name>ui::ToastController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Impossible d&apos;envoyer %1</translation>
    </message>
</context>
<context>
    <name>ui::UILoader</name>
    <message>
        <source>A view could not be loaded: %1</source>
        <translation>Impossible de charger une vue : %1</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>You&apos;re on an unsupported linux distribution, automatic updates are disabled</source>
        <translation>Vous utilisez une distribution Linux non prise en charge, les mises à jour automatiques sont désactivées</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Récupération de la mise à jour : %1</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Votre client est à jour</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Une nouvelle version est disponible, veuillez redémarrer pour l&apos;installer.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Échec du téléchargement de la mise à jour. Vous pouvez réessayer maintenant ou attendre une mise à jour automatique.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Votre canal de mise à jour « %1 » n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>Impossible de télécharger la version stable, veuillez réessayer plus tard</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Aucun arrière-plan</translation>
    </message>
    <message>
        <source>Only blur background</source>
        <translation>Flouter l&apos;arrière-plan seulement</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Plage</translation>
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
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
</context>
<context>
    <name>ui::VxAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>Impossible de lire l&apos;enregistrement, l&apos;URL du fichier n&apos;est pas définie</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>Lecture impossible, aucun haut-parleur n&apos;est configuré.</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Impossible d&apos;envoyer %1</translation>
    </message>
</context>
<context>
    <name>ui::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>La prise en charge du casque %1 est désactivée, impossible de l&apos;activer</translation>
    </message>
</context>
<context>
    <name>ui::headset::JabraHeadset</name>
    <message>
        <source>To finish configuration, please restart the client.</source>
        <translation>Pour terminer la configuration, veuillez redémarrer le client.</translation>
    </message>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Échec de l&apos;activation du casque Jabra.</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>Le mode débogage est actif</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>Request timeout</source>
        <translation>Délai de la requête dépassé</translation>
    </message>
    <message>
        <source>You&apos;re offline</source>
        <translation>Vous êtes hors ligne</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Adresse non prise en charge</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>L&apos;hôte exige une authentification</translation>
    </message>
    <message>
        <source>Image too large</source>
        <translation>Image trop volumineuse</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Aucune réponse</translation>
    </message>
</context>
<context>
    <name>vx::KxSoftphone</name>
    <message>
        <source>Call rejected</source>
        <translation>Appel rejeté</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Destination introuvable</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>Temporairement indisponible</translation>
    </message>
    <message>
        <source>Line is busy</source>
        <translation>Ligne occupée</translation>
    </message>
</context>
<context>
    <name>vx::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Il est impossible de répondre aux appels pour le moment</translation>
    </message>
</context>
<context>
    <name>vx::VXHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>Mise à jour vers %1 bloquée, car la version %2 de votre système d&apos;exploitation n&apos;est plus prise en charge. La version %3 au minimum est requise.</translation>
    </message>
</context>
</TS>
