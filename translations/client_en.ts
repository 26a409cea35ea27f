<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>About</name>
    <message>
        <source>About vesmor client</source>
        <translation>About vesmor client</translation>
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
        <translation>Channel</translation>
    </message>
    <message>
        <source>Switch to beta</source>
        <translation>Switch to beta</translation>
    </message>
    <message>
        <source>Go back to stable</source>
        <translation>Go back to stable</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>License Terms</source>
        <translation>License Terms</translation>
    </message>
</context>
<context>
    <name>Action</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>At least one action needs to be favorite</translation>
    </message>
    <message>
        <source>Start application</source>
        <translation>Start application</translation>
    </message>
    <message>
        <source>Open a url</source>
        <translation>Open a url</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Toggle favorite action</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>App path</source>
        <translation>App path</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>App parameters</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>Url</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>This URL is invalid</translation>
    </message>
    <message>
        <source>Action Icon</source>
        <translation>Action Icon</translation>
    </message>
    <message>
        <source>Enable action automatic</source>
        <translation>Enable action automatic</translation>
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
        <translation>Call direction</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>on ringing</source>
        <translation>on ringing</translation>
    </message>
    <message>
        <source>on accepting</source>
        <translation>on accepting</translation>
    </message>
    <message>
        <source>on hangup</source>
        <translation>on hangup</translation>
    </message>
</context>
<context>
    <name>ActionCell</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>At least one action needs to be favorite</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Manual action</source>
        <translation>Manual action</translation>
    </message>
    <message>
        <source>Automatic action</source>
        <translation>Automatic action</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Really delete action?</source>
        <translation>Really delete action?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Toggle favorite action</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Please set a name for the action, at least 3 characters</translation>
    </message>
    <message>
        <source>Edit application action</source>
        <translation>Edit application action</translation>
    </message>
    <message>
        <source>Edit url action</source>
        <translation>Edit url action</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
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
        <translation>Import actions?</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Add Action</translation>
    </message>
    <message>
        <source>Add app action</source>
        <translation>Add app action</translation>
    </message>
    <message>
        <source>Add url action</source>
        <translation>Add url action</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>Really reset actions?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>You are about to delete all your actions. Do you really want to continue?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>Json files (*.json)</translation>
    </message>
    <message>
        <source>Configured Actions</source>
        <translation>Configured Actions</translation>
    </message>
    <message>
        <source>An action opens an external application or requests a web address with GET when certain events happen. Available placeholders:</source>
        <translation>An action opens an external application or requests a web address with GET when certain events happen. Available placeholders:</translation>
    </message>
</context>
<context>
    <name>AddNewCall</name>
    <message>
        <source>Add new call</source>
        <translation>Add new call</translation>
    </message>
    <message>
        <source>Tip: you can also add a call by directly calling somebody via your contactlist, phonebook or journal.</source>
        <translation>Tip: you can also add a call by directly calling somebody via your contactlist, phonebook or journal.</translation>
    </message>
    <message>
        <source>Start new call</source>
        <translation>Start new call</translation>
    </message>
</context>
<context>
    <name>AddToGroup</name>
    <message>
        <source>Add users to group</source>
        <translation>Add users to group</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>No users available</source>
        <translation>No users available</translation>
    </message>
</context>
<context>
    <name>AdditionalCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Transfer call</source>
        <translation>Transfer call</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Unhold</source>
        <translation>Unhold</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Unhold the call</source>
        <translation>Unhold the call</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>More actions</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Start chat with</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Hangup</translation>
    </message>
    <message>
        <source>Hang up the call</source>
        <translation>Hang up the call</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Call details</source>
        <translation>Call details</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Connect with %1</translation>
    </message>
</context>
<context>
    <name>AdditionalIncomingCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Do a blind transfer</source>
        <translation>Do a blind transfer</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Open chat</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Open call details</source>
        <translation>Open call details</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Mute ringtone</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Mute incoming call</translation>
    </message>
    <message>
        <source>Hangup and Accept</source>
        <translation>Hangup and Accept</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Hangup and accept</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>More actions</translation>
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
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Advanced Audio Settings</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Ringtones</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Handsfree</translation>
    </message>
    <message>
        <source>Headset Integration</source>
        <translation>Headset Integration</translation>
    </message>
    <message>
        <source>Kuando Busylight</source>
        <translation>Kuando Busylight</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ringtone</translation>
    </message>
    <message>
        <source>Different Ringtones</source>
        <translation>Different Ringtones</translation>
    </message>
    <message>
        <source>Use different Ringtones</source>
        <translation>Use different Ringtones</translation>
    </message>
    <message>
        <source>Internal ringtone</source>
        <translation>Internal ringtone</translation>
    </message>
    <message>
        <source>External ringtone</source>
        <translation>External ringtone</translation>
    </message>
    <message>
        <source>Team ringtone</source>
        <translation>Team ringtone</translation>
    </message>
    <message>
        <source>Doorbell ringtone</source>
        <translation>Doorbell ringtone</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (active)</translation>
    </message>
    <message>
        <source>Kuando Ringtone</source>
        <translation>Kuando Ringtone</translation>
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
        <translation>Kunado Ringtone Volume</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Enable automatic updates</source>
        <translation>Enable automatic updates</translation>
    </message>
    <message>
        <source>Debug Mode</source>
        <translation>Debug Mode</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Enable debug mode</translation>
    </message>
    <message>
        <source>Create Supportinformation</source>
        <translation>Create Supportinformation</translation>
    </message>
    <message>
        <source>RDP Mode</source>
        <translation>RDP Mode</translation>
    </message>
    <message>
        <source>Enable RDP Mode</source>
        <translation>Enable RDP Mode</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>HD Audio</source>
        <translation>HD Audio</translation>
    </message>
    <message>
        <source>Reset audio devices</source>
        <translation>Reset audio devices</translation>
    </message>
    <message>
        <source>Headsets and Busylights</source>
        <translation>Headsets and Busylights</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>System Information</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>What&apos;s new?</translation>
    </message>
    <message>
        <source>New feature available...</source>
        <translation>New feature available...</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Learn more...</translation>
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
        <translation>Not set yet</translation>
    </message>
</context>
<context>
    <name>AudioDeviceToast</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Open in default Player</source>
        <translation>Open in default Player</translation>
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
        <translation>Audio settings are only editable when using a softphone as preferred device.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Ringtone Speaker</source>
        <translation>Ringtone Speaker</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Advanced Audio Settings</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue in your web browser</source>
        <translation>Continue in your web browser</translation>
    </message>
    <message>
        <source>Sign in on the page that opened in your web browser, then return here.</source>
        <translation>Sign in on the page that opened in your web browser, then return here.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Choose your telephone system</source>
        <translation>Choose your telephone system</translation>
    </message>
    <message>
        <source>Your account may use several telephone systems.</source>
        <translation>Your account may use several telephone systems.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AuthFailure</name>
    <message>
        <source>Sign-in did not complete</source>
        <translation>Sign-in did not complete</translation>
    </message>
    <message>
        <source>The sign-in ended without a result. Check your connection and try again.</source>
        <translation>The sign-in ended without a result. Check your connection and try again.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy settings</translation>
    </message>
</context>
<context>
    <name>AuthInstanceNotMatching</name>
    <message>
        <source>Another telephone system</source>
        <translation>Another telephone system</translation>
    </message>
    <message>
        <source>This account no longer belongs to the telephone system this client was set up for. The local data will be removed and you can sign in anew.</source>
        <translation>This account no longer belongs to the telephone system this client was set up for. The local data will be removed and you can sign in anew.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Start over</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Please sign in again</source>
        <translation>Please sign in again</translation>
    </message>
    <message>
        <source>Your sign-in is no longer valid.</source>
        <translation>Your sign-in is no longer valid.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>No telephone system</source>
        <translation>No telephone system</translation>
    </message>
    <message>
        <source>Your account is not assigned to a telephone system. Sign in with another account or ask your administrator.</source>
        <translation>Your account is not assigned to a telephone system. Sign in with another account or ask your administrator.</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>Sign in again</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy settings</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy settings</translation>
    </message>
    <message>
        <source>Leave the server empty to connect without a proxy.</source>
        <translation>Leave the server empty to connect without a proxy.</translation>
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
        <translation>User</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>AvatarFileDialogs</name>
    <message>
        <source>Image files (*.jpg *.png *.jpeg *.gif)</source>
        <translation>Image files (*.jpg *.png *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>CallActive</name>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>You are monitored</source>
        <translation>You are monitored</translation>
    </message>
</context>
<context>
    <name>CallButton</name>
    <message>
        <source>Phone (%1)</source>
        <translation>Phone (%1)</translation>
    </message>
</context>
<context>
    <name>CallButtons</name>
    <message>
        <source>Add call</source>
        <translation>Add call</translation>
    </message>
    <message>
        <source>Add new call</source>
        <translation>Add new call</translation>
    </message>
    <message>
        <source>Dtmf pad</source>
        <translation>Dtmf pad</translation>
    </message>
    <message>
        <source>Open dtmf pad</source>
        <translation>Open dtmf pad</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Unmute me</source>
        <translation>Unmute me</translation>
    </message>
    <message>
        <source>Mute me</source>
        <translation>Mute me</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Handsfree</translation>
    </message>
    <message>
        <source>Switch handsfree</source>
        <translation>Switch handsfree</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Open the door</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Open Video</translation>
    </message>
    <message>
        <source>Video/Screen</source>
        <translation>Video/Screen</translation>
    </message>
    <message>
        <source>share your Camera or Screen</source>
        <translation>share your Camera or Screen</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conference</translation>
    </message>
    <message>
        <source>Creates a conference</source>
        <translation>Creates a conference</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Switch device</translation>
    </message>
    <message>
        <source>Hangup conference</source>
        <translation>Hangup conference</translation>
    </message>
    <message>
        <source>Hang up &apos;%1&apos;</source>
        <translation>Hang up &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CallDetailsView</name>
    <message>
        <source>Call details</source>
        <translation>Call details</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Previous Hops</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Last 3 calls</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Show details</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>Conference</source>
        <translation>Conference</translation>
    </message>
</context>
<context>
    <name>CallNotification</name>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Hang up</translation>
    </message>
</context>
<context>
    <name>CallParticipant</name>
    <message>
        <source>Calling as</source>
        <translation>Calling as</translation>
    </message>
    <message>
        <source>Unhold call</source>
        <translation>Unhold call</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Start chat with</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>Add note to call</source>
        <translation>Add note to call</translation>
    </message>
</context>
<context>
    <name>CallRedirectionInfo</name>
    <message>
        <source>Active call forwarding: </source>
        <translation>Active call forwarding: </translation>
    </message>
</context>
<context>
    <name>CallWaitingView</name>
    <message>
        <source>Call waiting</source>
        <translation>Call waiting</translation>
    </message>
    <message>
        <source>Hold and Accept</source>
        <translation>Hold and Accept</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>is available now</source>
        <translation>is available now</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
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
        <translation>Device(s)</translation>
    </message>
    <message>
        <source>The current selected device is not configurable, please choose another one to be able to save the current configuration or cancel.</source>
        <translation>The current selected device is not configurable, please choose another one to be able to save the current configuration or cancel.</translation>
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
        <translation>Delay (s)</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPopup</name>
    <message>
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>The password needs to have minimum 8 characters, including at least one lowercase, one uppercase character and one digit.</source>
        <translation>The password needs to have minimum 8 characters, including at least one lowercase, one uppercase character and one digit.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
</context>
<context>
    <name>ChatAssetMenu</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Download and open file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Show in chat</source>
        <translation>Show in chat</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Delete file</translation>
    </message>
</context>
<context>
    <name>ChatFileCell</name>
    <message>
        <source>Delete file</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Do you really want to continue?</translation>
    </message>
</context>
<context>
    <name>ChatFileList</name>
    <message>
        <source>There are no entries in files list</source>
        <translation>There are no entries in files list</translation>
    </message>
</context>
<context>
    <name>ChatList</name>
    <message>
        <source>No messages have been exchanged yet</source>
        <translation>No messages have been exchanged yet</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Scroll down to bottom</translation>
    </message>
</context>
<context>
    <name>ChatMediaCell</name>
    <message>
        <source>Delete file</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Do you really want to continue?</translation>
    </message>
</context>
<context>
    <name>ChatMediaFilterBox</name>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
</context>
<context>
    <name>ChatMediaList</name>
    <message>
        <source>There are no entries in media list</source>
        <translation>There are no entries in media list</translation>
    </message>
</context>
<context>
    <name>ChatMediaPopup</name>
    <message>
        <source>Media preview</source>
        <translation>Media preview</translation>
    </message>
    <message>
        <source>File preview</source>
        <translation>File preview</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>You are about to delete media &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>You are about to delete media &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You are about to delete file &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>You are about to delete file &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ChatMediaPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Click to open file</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Click to download and open file</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>%1 is typing</source>
        <translation>%1 is typing</translation>
    </message>
    <message>
        <source>%1 are typing</source>
        <translation>%1 are typing</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Message text is too long, max %1 characters!</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Drop file to send to %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Close emoji pane</source>
        <translation>Close emoji pane</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Insert emoji</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Type a message</translation>
    </message>
    <message>
        <source>Cancel image transfer</source>
        <translation>Cancel image transfer</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Send file</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Dial failed, no device is selected</translation>
    </message>
</context>
<context>
    <name>ClientSettings</name>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Look and Feel</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Use the theme of the system</source>
        <translation>Use the theme of the system</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Scrolling</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Reduce scroll inertia</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Download folder</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>Download folder not set!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Setting everything up ...</source>
        <translation>Setting everything up ...</translation>
    </message>
    <message>
        <source>There might be something wrong</source>
        <translation>There might be something wrong</translation>
    </message>
    <message>
        <source>You can wait a little longer or reset the application</source>
        <translation>You can wait a little longer or reset the application</translation>
    </message>
    <message>
        <source>Please wait a moment ...</source>
        <translation>Please wait a moment ...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>CloseToastButton</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message>
        <source>Conference</source>
        <translation>Conference</translation>
    </message>
    <message>
        <source>Your calls were joined into a conference.</source>
        <translation>Your calls were joined into a conference.</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Hang up all</translation>
    </message>
</context>
<context>
    <name>ConfigureBlf</name>
    <message>
        <source>Configure BLF</source>
        <translation>Configure BLF</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Save and apply</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Devices settings are blocked while phoning</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>Really reset phone BLF?</translation>
    </message>
    <message>
        <source>You are about to reset your phone&apos;s BLF key configuration to the default configuration given by your administrator. Do you really want to continue?</source>
        <translation>You are about to reset your phone&apos;s BLF key configuration to the default configuration given by your administrator. Do you really want to continue?</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Data changed, you need to save!</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Here you can configure the line keys of your hardware phone. If you save and apply your configuration, your hardware phone will be automatically provisioined. After the auto restart you can use these keys on your phone.</source>
        <translation>Here you can configure the line keys of your hardware phone. If you save and apply your configuration, your hardware phone will be automatically provisioined. After the auto restart you can use these keys on your phone.</translation>
    </message>
    <message>
        <source>Editing blocked by the admin</source>
        <translation>Editing blocked by the admin</translation>
    </message>
    <message>
        <source>System key, can not be deleted</source>
        <translation>System key, can not be deleted</translation>
    </message>
    <message>
        <source>Please fill out the form</source>
        <translation>Please fill out the form</translation>
    </message>
    <message>
        <source>Move key up</source>
        <translation>Move key up</translation>
    </message>
    <message>
        <source>Move key down</source>
        <translation>Move key down</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Delete key</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Open menu</translation>
    </message>
    <message>
        <source>Add above</source>
        <translation>Add above</translation>
    </message>
    <message>
        <source>Add below</source>
        <translation>Add below</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unset</source>
        <translation>Unset</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>BLF key</translation>
    </message>
    <message>
        <source>Vesmor menu key</source>
        <translation>Vesmor menu key</translation>
    </message>
    <message>
        <source>Url key</source>
        <translation>Url key</translation>
    </message>
    <message>
        <source>Contact key</source>
        <translation>Contact key</translation>
    </message>
    <message>
        <source>Team key</source>
        <translation>Team key</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter a label</source>
        <translation>Please enter a label</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>All teams</translation>
    </message>
    <message>
        <source>Please choose a roster item</source>
        <translation>Please choose a roster item</translation>
    </message>
    <message>
        <source>Unknown contact</source>
        <translation>Unknown contact</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Add key</translation>
    </message>
</context>
<context>
    <name>ConfigureHandsfreePopup</name>
    <message>
        <source>Configure handsfree audio devices</source>
        <translation>Configure handsfree audio devices</translation>
    </message>
    <message>
        <source>You clicked handsfree the first time, please configure your audio devices. Set handsfree devices for microphone and speaker. When clicking ok, current audio is routed to the new selected devices.</source>
        <translation>You clicked handsfree the first time, please configure your audio devices. Set handsfree devices for microphone and speaker. When clicking ok, current audio is routed to the new selected devices.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>ConfigureProfile</name>
    <message>
        <source>Configure Profile</source>
        <translation>Configure Profile</translation>
    </message>
    <message>
        <source>This is a system profile, therefore it can not be edited</source>
        <translation>This is a system profile, therefore it can not be edited</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Triggers</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Missing name</source>
        <translation>Missing name</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Resist triggers</translation>
    </message>
    <message>
        <source>Actions when the profile is entered</source>
        <translation>Actions when the profile is entered</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Add action</translation>
    </message>
    <message>
        <source>Actions when the profile is left</source>
        <translation>Actions when the profile is left</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Add trigger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Really cancel?</translation>
    </message>
    <message>
        <source>All changes on this profile will get lost</source>
        <translation>All changes on this profile will get lost</translation>
    </message>
    <message>
        <source>You are about to delete profile action &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>You are about to delete profile action &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>You are about to delete profile trigger &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>You are about to delete profile trigger &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Configure profile action</source>
        <translation>Configure profile action</translation>
    </message>
    <message>
        <source>Action description</source>
        <translation>Action description</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Really cancel?</translation>
    </message>
    <message>
        <source>All changes on this profile action will get lost</source>
        <translation>All changes on this profile action will get lost</translation>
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
        <translation>Configure profile time trigger</translation>
    </message>
    <message>
        <source>This is a system profile, therefore the time trigger can not be edited</source>
        <translation>This is a system profile, therefore the time trigger can not be edited</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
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
        <translation>Increase hour</translation>
    </message>
    <message>
        <source>Decrease hour</source>
        <translation>Decrease hour</translation>
    </message>
    <message>
        <source>Increase minute</source>
        <translation>Increase minute</translation>
    </message>
    <message>
        <source>Decrease minute</source>
        <translation>Decrease minute</translation>
    </message>
    <message>
        <source>Toggle am/pm</source>
        <translation>Toggle am/pm</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Time Zone</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 local)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>Really cancel?</translation>
    </message>
    <message>
        <source>All changes on this profile time trigger will get lost</source>
        <translation>All changes on this profile time trigger will get lost</translation>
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
        <translation>Please specify a groupname</translation>
    </message>
    <message>
        <source>Group has been created</source>
        <translation>Group has been created</translation>
    </message>
    <message>
        <source>Failed to create group: %1</source>
        <translation>Failed to create group: %1</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>No users in roster</source>
        <translation>No users in roster</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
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
        <translation>Allow guests</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>CropAvatarImagePopup</name>
    <message>
        <source>The file you selected can not be used as avatar, please select another one.</source>
        <translation>The file you selected can not be used as avatar, please select another one.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Create Supportinformation</translation>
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
        <translation>The gathering of debug logs influences application and system perfomance. It should be turned off when not necessary any more. Be aware that personal data (e. g. Contents of Chat Messages, Journal entries) is collected as well.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>Simulate Connection Failure</source>
        <translation>Simulate Connection Failure</translation>
    </message>
</context>
<context>
    <name>DeletedMessageChatCell</name>
    <message>
        <source>This message was deleted.</source>
        <translation>This message was deleted.</translation>
    </message>
</context>
<context>
    <name>DialTextField</name>
    <message>
        <source>Type number or search ...</source>
        <translation>Type number or search ...</translation>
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
        <translation>Doorbell</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Can not set to favorite. You&apos;re offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Generate avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Select image</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Can open</source>
        <translation>Can open</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Doorbell video</source>
        <translation>Doorbell video</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Open Video</translation>
    </message>
    <message>
        <source>This video stream is not supported. Please use a web address (http or https) or a streaming address (rtsp or rtsps).</source>
        <translation>This video stream is not supported. Please use a web address (http or https) or a streaming address (rtsp or rtsps).</translation>
    </message>
</context>
<context>
    <name>DoorbellStillImage</name>
    <message>
        <source>could not load Image</source>
        <translation>could not load Image</translation>
    </message>
</context>
<context>
    <name>DtmfKeyboard</name>
    <message>
        <source>Dtmf</source>
        <translation>Dtmf</translation>
    </message>
    <message>
        <source>Type dtmf ...</source>
        <translation>Type dtmf ...</translation>
    </message>
</context>
<context>
    <name>EditNotePopup</name>
    <message>
        <source>Add notes</source>
        <translation>Add notes</translation>
    </message>
    <message>
        <source>Add a note to a call with %1</source>
        <translation>Add a note to a call with %1</translation>
    </message>
    <message>
        <source>Write notes ...</source>
        <translation>Write notes ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>EmojiPane</name>
    <message>
        <source>React to: %1 %2</source>
        <translation>React to: %1 %2</translation>
    </message>
</context>
<context>
    <name>EmojiReactionsDetailPopup</name>
    <message>
        <source>All %1</source>
        <translation>All %1</translation>
    </message>
    <message>
        <source>Remove reaction</source>
        <translation>Remove reaction</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>Recent Activity</source>
        <translation>Recent Activity</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Switched on</source>
        <translation>Switched on</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Switched off</translation>
    </message>
    <message>
        <source>There are no entries in the list</source>
        <translation>There are no entries in the list</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Extension switch</source>
        <translation>Extension switch</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Can not set to favorite. You&apos;re offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Generate avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Select image</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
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
        <translation>switched on</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>switched off</translation>
    </message>
</context>
<context>
    <name>FavoriteEntryButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>Cannot set to favorite. You&apos;re offline</source>
        <translation>Cannot set to favorite. You&apos;re offline</translation>
    </message>
</context>
<context>
    <name>FileAssetChatCell</name>
    <message>
        <source>Delete file</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Do you really want to continue?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Download and open file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Add reaction</translation>
    </message>
</context>
<context>
    <name>FileAssetPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Click to open file</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Click to download and open file</translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Filename: %1</source>
        <translation>Filename: %1</translation>
    </message>
    <message>
        <source>Filesize: %1</source>
        <translation>Filesize: %1</translation>
    </message>
    <message>
        <source>Show file info</source>
        <translation>Show file info</translation>
    </message>
    <message>
        <source>Remove the file</source>
        <translation>Remove the file</translation>
    </message>
</context>
<context>
    <name>FileToastButtons</name>
    <message>
        <source>Open file directly</source>
        <translation>Open file directly</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Close notification</source>
        <translation>Close notification</translation>
    </message>
</context>
<context>
    <name>FileToastPopup</name>
    <message>
        <source>Open file directly</source>
        <translation>Open file directly</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
</context>
<context>
    <name>FileTransferToastButtons</name>
    <message>
        <source>Waiting For Acceptance from %1</source>
        <translation>Waiting For Acceptance from %1</translation>
    </message>
    <message>
        <source>New file Transfer from %1</source>
        <translation>New file Transfer from %1</translation>
    </message>
    <message>
        <source>Sending file to %1</source>
        <translation>Sending file to %1</translation>
    </message>
    <message>
        <source>File Transfer in progress (%1)</source>
        <translation>File Transfer in progress (%1)</translation>
    </message>
    <message>
        <source>File transfer (%2) to %1 successfully finished</source>
        <translation>File transfer (%2) to %1 successfully finished</translation>
    </message>
    <message>
        <source>File transfer from %1 successfully finished</source>
        <translation>File transfer from %1 successfully finished</translation>
    </message>
    <message>
        <source>File transfer (%1) %2 %3 canceled</source>
        <translation>File transfer (%1) %2 %3 canceled</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>from</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Error on file transfer</source>
        <translation>Error on file transfer</translation>
    </message>
    <message>
        <source>Accept file transfer</source>
        <translation>Accept file transfer</translation>
    </message>
    <message>
        <source>Abort file transfer</source>
        <translation>Abort file transfer</translation>
    </message>
    <message>
        <source>Open file directly</source>
        <translation>Open file directly</translation>
    </message>
</context>
<context>
    <name>FollowMeInfo</name>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>partly off</source>
        <translation>partly off</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Device Info</translation>
    </message>
    <message>
        <source>Incoming calls: </source>
        <translation>Incoming calls: </translation>
    </message>
</context>
<context>
    <name>FollowMeInfoPopup</name>
    <message>
        <source>You can not be called.</source>
        <translation>You can not be called.</translation>
    </message>
    <message>
        <source>You can not receive: %1 %2 %3</source>
        <translation>You can not receive: %1 %2 %3</translation>
    </message>
    <message>
        <source>&lt;br&gt;- internal calls</source>
        <translation>&lt;br&gt;- internal calls</translation>
    </message>
    <message>
        <source>&lt;br&gt;- external calls</source>
        <translation>&lt;br&gt;- external calls</translation>
    </message>
    <message>
        <source>&lt;br&gt;- queue calls</source>
        <translation>&lt;br&gt;- queue calls</translation>
    </message>
    <message>
        <source>Either go to </source>
        <translation>Either go to </translation>
    </message>
    <message>
        <source>settings</source>
        <translation>settings</translation>
    </message>
    <message>
        <source> and enable your phones or switch to another profile which changes your device settings.</source>
        <translation> and enable your phones or switch to another profile which changes your device settings.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profile:</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsDevice</name>
    <message>
        <source>Paired</source>
        <translation>Paired</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Not paired</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Unpair</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>BLF</translation>
    </message>
    <message>
        <source>Configuration denied by admin!</source>
        <translation>Configuration denied by admin!</translation>
    </message>
    <message>
        <source>The softphone is disabled</source>
        <translation>The softphone is disabled</translation>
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
        <translation>Delay (s)</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsPopup</name>
    <message>
        <source>Follow Me Settings</source>
        <translation>Follow Me Settings</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>%1 started a group call</source>
        <translation>%1 started a group call</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
</context>
<context>
    <name>GroupCallParticipantCell</name>
    <message>
        <source>Guest in the web browser</source>
        <translation>Guest in the web browser</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Start chat with</translation>
    </message>
</context>
<context>
    <name>GroupDetailsView</name>
    <message>
        <source>Invitation to Group &quot;%1&quot;
URL: %2
Dial-in Number: %3
PIN: %4</source>
        <translation>Invitation to Group &quot;%1&quot;
URL: %2
Dial-in Number: %3
PIN: %4</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Can not set to favorite. You&apos;re offline</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Allow guests</translation>
    </message>
    <message>
        <source>You are about to change the group type to invited again. Guests will no longer be able to join this group. Do you really want to continue?</source>
        <translation>You are about to change the group type to invited again. Guests will no longer be able to join this group. Do you really want to continue?</translation>
    </message>
    <message>
        <source>Leave Group</source>
        <translation>Leave Group</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</translation>
    </message>
    <message>
        <source>Group name has been changed</source>
        <translation>Group name has been changed</translation>
    </message>
    <message>
        <source>Failed to change group name: %1</source>
        <translation>Failed to change group name: %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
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
        <translation>Files</translation>
    </message>
    <message>
        <source>Group details can not be changed. You&apos;re offline</source>
        <translation>Group details can not be changed. You&apos;re offline</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Generate avatar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Save group name</source>
        <translation>Save group name</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Mute notifications</translation>
    </message>
    <message>
        <source>Notifications muted</source>
        <translation>Notifications muted</translation>
    </message>
    <message>
        <source>Muted forever</source>
        <translation>Muted forever</translation>
    </message>
    <message>
        <source>Until: %1</source>
        <translation>Until: %1</translation>
    </message>
    <message>
        <source>Dial in number</source>
        <translation>Dial in number</translation>
    </message>
    <message>
        <source>Dial in Number is not configured. Guests will only be able to join via Web-Browser, not via PSTN Phone</source>
        <translation>Dial in Number is not configured. Guests will only be able to join via Web-Browser, not via PSTN Phone</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Meeting URL</source>
        <translation>Meeting URL</translation>
    </message>
    <message>
        <source>Copy URL to clipboard</source>
        <translation>Copy URL to clipboard</translation>
    </message>
    <message>
        <source>Copy Invitation to Clipboard</source>
        <translation>Copy Invitation to Clipboard</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Leave group</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Leave Group</source>
        <translation>Leave Group</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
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
        <translation>More</translation>
    </message>
    <message>
        <source>Group info</source>
        <translation>Group info</translation>
    </message>
    <message>
        <source>Group images</source>
        <translation>Group images</translation>
    </message>
    <message>
        <source>Group files</source>
        <translation>Group files</translation>
    </message>
    <message>
        <source>Mute group</source>
        <translation>Mute group</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Exit group</source>
        <translation>Exit group</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GroupParticipantCell</name>
    <message>
        <source>Start chat with</source>
        <translation>Start chat with</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Remove from group</translation>
    </message>
</context>
<context>
    <name>GroupParticipants</name>
    <message>
        <source>Add participant</source>
        <translation>Add participant</translation>
    </message>
</context>
<context>
    <name>GroupSelector</name>
    <message>
        <source>All groups</source>
        <translation>All groups</translation>
    </message>
    <message>
        <source>No groups available</source>
        <translation>No groups available</translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Enabling Support</source>
        <translation>Enabling Support</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Please wait while we&apos;re activating the necessary services.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Stop and ignore %1 in future</translation>
    </message>
</context>
<context>
    <name>HeadsetToastButtons</name>
    <message>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Ignore %1</source>
        <translation>Ignore %1</translation>
    </message>
</context>
<context>
    <name>IncomingCall</name>
    <message>
        <source>Incoming Call</source>
        <translation>Incoming Call</translation>
    </message>
    <message>
        <source>Accept incoming call</source>
        <translation>Accept incoming call</translation>
    </message>
    <message>
        <source>Decline incoming call</source>
        <translation>Decline incoming call</translation>
    </message>
</context>
<context>
    <name>IncomingDoorbellCallView</name>
    <message>
        <source>Incoming doorbell call</source>
        <translation>Incoming doorbell call</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Mute ringtone</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Mute incoming call</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Open Video</translation>
    </message>
    <message>
        <source>Open Open Doorbell video stream in a separate window</source>
        <translation>Open Open Doorbell video stream in a separate window</translation>
    </message>
    <message>
        <source>Accept doorbell call</source>
        <translation>Accept doorbell call</translation>
    </message>
    <message>
        <source>Decline doorbell call</source>
        <translation>Decline doorbell call</translation>
    </message>
</context>
<context>
    <name>InlineConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Show more</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToastPopup</name>
    <message>
        <source>Your current configuration is not supported, a mobile phone in GSM only mode can&apos;t be remote controlled. Please select another preferred device or turn of GSM mode for the current preferred device.</source>
        <translation>Your current configuration is not supported, a mobile phone in GSM only mode can&apos;t be remote controlled. Please select another preferred device or turn of GSM mode for the current preferred device.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>Disable GSM only for mobile</source>
        <translation>Disable GSM only for mobile</translation>
    </message>
</context>
<context>
    <name>JournalAddLabelPopup</name>
    <message>
        <source>You need to select a label and set a value</source>
        <translation>You need to select a label and set a value</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Add label</translation>
    </message>
    <message>
        <source>Select one of the available labels to add them.</source>
        <translation>Select one of the available labels to add them.</translation>
    </message>
    <message>
        <source>Filter ...</source>
        <translation>Filter ...</translation>
    </message>
    <message>
        <source>No labels available</source>
        <translation>No labels available</translation>
    </message>
    <message>
        <source>Enter a value ...</source>
        <translation>Enter a value ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>JournalButton</name>
    <message>
        <source>Call History (%1)</source>
        <translation>Call History (%1)</translation>
    </message>
</context>
<context>
    <name>JournalCell</name>
    <message>
        <source>%1 (%2) Date: %3 Duration: %4 Direction: %5</source>
        <translation>%1 (%2) Date: %3 Duration: %4 Direction: %5</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Unhandled journal entry</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>More actions</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>No device selected</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Send a fax</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Start a call</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copy Details</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Copy number</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Send number to dialpad</translation>
    </message>
    <message>
        <source>Forward details via Chat</source>
        <translation>Forward details via Chat</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Mark as read</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Mark as unread</translation>
    </message>
    <message>
        <source>Forward details via E-Mail</source>
        <translation>Forward details via E-Mail</translation>
    </message>
</context>
<context>
    <name>JournalDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Can not send note while client is offline</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Note text is too long, max %1 characters!</translation>
    </message>
    <message>
        <source>You&apos;re currently offline, can&apos;t display all details.</source>
        <translation>You&apos;re currently offline, can&apos;t display all details.</translation>
    </message>
    <message>
        <source>Download fax file</source>
        <translation>Download fax file</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Start a call</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Group Name</translation>
    </message>
    <message>
        <source>Participant&apos;s name</source>
        <translation>Participant&apos;s name</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Done by</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Add labels</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Edit labels</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>There are no labels yet</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Create a new comment ...</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>AI Transcription</source>
        <translation>AI Transcription</translation>
    </message>
    <message>
        <source>Copy transcription</source>
        <translation>Copy transcription</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Ask your Administrator to activate AI transcription to receive automated text transcriptions</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Generating transcription failed</translation>
    </message>
    <message>
        <source>Please give us a moment. Transcription in progress...</source>
        <translation>Please give us a moment. Transcription in progress...</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Show less</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Show more</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Recording File</translation>
    </message>
    <message>
        <source>Audiofile not available</source>
        <translation>Audiofile not available</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Hold/Connected/Ringing Time</source>
        <translation>Hold/Connected/Ringing Time</translation>
    </message>
    <message>
        <source>%1 / %2 / %3</source>
        <translation>%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Previous Hops</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Last 3 calls</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Show details</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>answered</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>not answered</translation>
    </message>
    <message>
        <source>transfered</source>
        <translation>transfered</translation>
    </message>
    <message>
        <source>The note was not saved.</source>
        <translation>The note was not saved.</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Unhandled journal entry</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation>Mark read</translation>
    </message>
    <message>
        <source>Mark unread</source>
        <translation>Mark unread</translation>
    </message>
</context>
<context>
    <name>JournalEntryChatCell</name>
    <message>
        <source>Missed outgoing call</source>
        <translation>Missed outgoing call</translation>
    </message>
    <message>
        <source>Missed incoming call</source>
        <translation>Missed incoming call</translation>
    </message>
    <message>
        <source>Outgoing call - %1</source>
        <translation>Outgoing call - %1</translation>
    </message>
    <message>
        <source>Incoming call - %1</source>
        <translation>Incoming call - %1</translation>
    </message>
</context>
<context>
    <name>JournalFilterBox</name>
    <message>
        <source>Filter options</source>
        <translation>Filter options</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Unread</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
</context>
<context>
    <name>JournalFilterOptions</name>
    <message>
        <source>Global journal filter</source>
        <translation>Global journal filter</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the global journal</source>
        <translation>You can configure which call types you want to see in the global journal</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Call Type</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>External</source>
        <translation>External</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Call direction</source>
        <translation>Call direction</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <source>Call outcome</source>
        <translation>Call outcome</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Show System Calls</source>
        <translation>Show System Calls</translation>
    </message>
    <message>
        <source>Show WhatsApp messages</source>
        <translation>Show WhatsApp messages</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Team journal filter</translation>
    </message>
    <message>
        <source>Here you can specify which teams you want to see in the global journal</source>
        <translation>Here you can specify which teams you want to see in the global journal</translation>
    </message>
    <message>
        <source>A separat team journal you can also find in the team view</source>
        <translation>A separat team journal you can also find in the team view</translation>
    </message>
</context>
<context>
    <name>JournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Journal filter options</translation>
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
        <translation>Calls</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Mark all read</translation>
    </message>
    <message>
        <source>Functionality only available when online</source>
        <translation>Functionality only available when online</translation>
    </message>
    <message>
        <source>There are no unread calls</source>
        <translation>There are no unread calls</translation>
    </message>
    <message>
        <source>There are no entries in the journal</source>
        <translation>There are no entries in the journal</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Remove current filter</translation>
    </message>
    <message>
        <source>Really continue?</source>
        <translation>Really continue?</translation>
    </message>
    <message numerus="yes">
        <source>If you continue, all journal entries will be marked as read, regardless of the current filter. This will affect %n entries.</source>
        <translation>
            <numerusform>If you continue, all journal entries will be marked as read, regardless of the current filter. This will affect %n entry.</numerusform>
            <numerusform>If you continue, all journal entries will be marked as read, regardless of the current filter. This will affect %n entries.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll up to top</source>
        <translation>Scroll up to top</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>redirected incoming call</source>
        <translation>redirected incoming call</translation>
    </message>
    <message>
        <source>redirected outgoing call</source>
        <translation>redirected outgoing call</translation>
    </message>
    <message>
        <source>answered by %1</source>
        <translation>answered by %1</translation>
    </message>
    <message>
        <source>missed incoming call (all devices disabled)</source>
        <translation>missed incoming call (all devices disabled)</translation>
    </message>
    <message>
        <source>missed incoming call</source>
        <translation>missed incoming call</translation>
    </message>
    <message>
        <source>picked by another user</source>
        <translation>picked by another user</translation>
    </message>
    <message>
        <source>incoming fax</source>
        <translation>incoming fax</translation>
    </message>
    <message>
        <source>answered incoming call</source>
        <translation>answered incoming call</translation>
    </message>
    <message>
        <source>failed outgoing fax</source>
        <translation>failed outgoing fax</translation>
    </message>
    <message>
        <source>unanswered outgoing call (all devices disabled)</source>
        <translation>unanswered outgoing call (all devices disabled)</translation>
    </message>
    <message>
        <source>unanswered outgoing call</source>
        <translation>unanswered outgoing call</translation>
    </message>
    <message>
        <source>outgoing fax</source>
        <translation>outgoing fax</translation>
    </message>
    <message>
        <source>answered outgoing call</source>
        <translation>answered outgoing call</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Generating transcription failed</translation>
    </message>
    <message>
        <source>AI Transcription in progress...</source>
        <translation>AI Transcription in progress...</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>AI: %1</translation>
    </message>
    <message>
        <source>Unknown transcription Failure</source>
        <translation>Unknown transcription Failure</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>inbound</source>
        <translation>inbound</translation>
    </message>
    <message>
        <source>outbound</source>
        <translation>outbound</translation>
    </message>
    <message>
        <source>You called on behalf of</source>
        <translation>You called on behalf of</translation>
    </message>
    <message>
        <source>called on behalf of</source>
        <translation>called on behalf of</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Enabling Support</source>
        <translation>Enabling Support</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Please wait while we&apos;re activating the necessary services.</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ringtone</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Stop and ignore %1 in future</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>LabelCell</name>
    <message>
        <source>Remove label</source>
        <translation>Remove label</translation>
    </message>
    <message>
        <source>Copy Label</source>
        <translation>Copy Label</translation>
    </message>
    <message>
        <source>Filter for this label</source>
        <translation>Filter for this label</translation>
    </message>
</context>
<context>
    <name>LearnableShortcut</name>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Recording...</translation>
    </message>
    <message>
        <source>Invalid Key!</source>
        <translation>Invalid Key!</translation>
    </message>
    <message>
        <source>No Shortcut</source>
        <translation>No Shortcut</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Change shortcut</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
</context>
<context>
    <name>LicensePopup</name>
    <message>
        <source>License</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>LocationAndDevices</name>
    <message>
        <source>Off - (use vesmor App for Calls)</source>
        <translation>Off - (use vesmor App for Calls)</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Devices settings are blocked while phoning</translation>
    </message>
    <message>
        <source>(There is no device)</source>
        <translation>(There is no device)</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message>
        <source>My phones</source>
        <translation>My phones</translation>
    </message>
    <message>
        <source>Follow Me Settings</source>
        <translation>Follow Me Settings</translation>
    </message>
</context>
<context>
    <name>LocationTextItem</name>
    <message>
        <source>Available on personal computer</source>
        <translation>Available on personal computer</translation>
    </message>
    <message>
        <source>Available on mobile device</source>
        <translation>Available on mobile device</translation>
    </message>
</context>
<context>
    <name>LockingPane</name>
    <message>
        <source>Loading ...</source>
        <translation>Loading ...</translation>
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
        <translation>Really Restart?</translation>
    </message>
    <message>
        <source>You are about to restart vesmor Client. Do you really want to continue?</source>
        <translation>You are about to restart vesmor Client. Do you really want to continue?</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Could not open phonebook entry</source>
        <translation>Could not open phonebook entry</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>Can&apos;t send fax. No virtual fax device available.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MessageChatCell</name>
    <message>
        <source>Really delete message?</source>
        <translation>Really delete message?</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>Do you really want to continue?</translation>
    </message>
    <message>
        <source>React with an emoji</source>
        <translation>React with an emoji</translation>
    </message>
    <message>
        <source>More emojis.</source>
        <translation>More emojis.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Add reaction</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Missed call</source>
        <translation>Missed call</translation>
    </message>
    <message numerus="yes">
        <source>%n missed calls</source>
        <translation>
            <numerusform>%n missed call</numerusform>
            <numerusform>%n missed calls</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MuteChatPopup</name>
    <message>
        <source>Mute %1 for ...</source>
        <translation>Mute %1 for ...</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 Hours</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Week</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 Month</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Forever</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Mute notifications</translation>
    </message>
</context>
<context>
    <name>MyAccountSettings</name>
    <message>
        <source>My Account Settings</source>
        <translation>My Account Settings</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Show PIN</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Hide PIN</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Fax number</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
</context>
<context>
    <name>MyDeviceItem</name>
    <message>
        <source>Paired</source>
        <translation>Paired</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>Not paired</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Unpair</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Configure BLF</source>
        <translation>Configure BLF</translation>
    </message>
</context>
<context>
    <name>MyDevicesSettings</name>
    <message>
        <source>My Phones</source>
        <translation>My Phones</translation>
    </message>
</context>
<context>
    <name>NoCallActive</name>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>No device selected, can&apos;t dial</translation>
    </message>
    <message>
        <source>Can not send fax. You&apos;re offline</source>
        <translation>Can not send fax. You&apos;re offline</translation>
    </message>
    <message>
        <source>Phone menu</source>
        <translation>Phone menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>RDP Mode Active</source>
        <translation>RDP Mode Active</translation>
    </message>
    <message>
        <source>Call outbound as</source>
        <translation>Call outbound as</translation>
    </message>
    <message>
        <source>Call mailbox</source>
        <translation>Call mailbox</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Send a fax</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Redial</translation>
    </message>
    <message>
        <source>Start the call</source>
        <translation>Start the call</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Sign in with your company account in your web browser.</source>
        <translation>Sign in with your company account in your web browser.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy settings</translation>
    </message>
</context>
<context>
    <name>NoPhone</name>
    <message>
        <source>Phone menu</source>
        <translation>Phone menu</translation>
    </message>
    <message>
        <source>You don&apos;t have a phone!</source>
        <translation>You don&apos;t have a phone!</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Close all</translation>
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
        <translation>Use the desktop&apos;s notifications</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Call notifications</source>
        <translation>Call notifications</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>During ringing only</source>
        <translation>During ringing only</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Missed calls</source>
        <translation>Missed calls</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>All calls</translation>
    </message>
    <message>
        <source>Direct calls only</source>
        <translation>Direct calls only</translation>
    </message>
    <message>
        <source>Team calls only</source>
        <translation>Team calls only</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Pickup notifications</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Group call notifications</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Chat message notifications</source>
        <translation>Chat message notifications</translation>
    </message>
    <message>
        <source>Messenger notifications</source>
        <translation>Messenger notifications</translation>
    </message>
    <message>
        <source>Show message notifications for (seconds)</source>
        <translation>Show message notifications for (seconds)</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Play a tone</source>
        <translation>Play a tone</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <source>No notifications during a group call</source>
        <translation>No notifications during a group call</translation>
    </message>
    <message>
        <source>No notifications while sharing the screen</source>
        <translation>No notifications while sharing the screen</translation>
    </message>
</context>
<context>
    <name>OutboundCallbackPopup</name>
    <message>
        <source>yourself</source>
        <translation>yourself</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Outbound-Routing for %1</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Start a call</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>More...</source>
        <translation>More...</translation>
    </message>
</context>
<context>
    <name>PDFWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>PDF watcher</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Watched folder</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>Watched folder not set!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Clear watched folder</source>
        <translation>Clear watched folder</translation>
    </message>
    <message>
        <source>Auto sending</source>
        <translation>Auto sending</translation>
    </message>
    <message>
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title and notification email can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title and notification email can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Path to ghostscript executable</translation>
    </message>
    <message>
        <source>Automatic sending needs a working Ghostscript installation. Install it from your distribution&apos;s packages or from the Ghostscript web site, or choose the path of its executable.</source>
        <translation>Automatic sending needs a working Ghostscript installation. Install it from your distribution&apos;s packages or from the Ghostscript web site, or choose the path of its executable.</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>Ghostscript path not set!</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Clear ghostscript path</source>
        <translation>Clear ghostscript path</translation>
    </message>
    <message>
        <source>Send timeout (secs)</source>
        <translation>Send timeout (secs)</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>PairingView</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Still %1:%2 minutes valid</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>Pairing not possible at the moment, please contact your administrator!</translation>
    </message>
    <message>
        <source>Pairing</source>
        <translation>Pairing</translation>
    </message>
    <message>
        <source>Download vesmor-App</source>
        <translation>Download vesmor-App</translation>
    </message>
    <message>
        <source>With the vesmor app you take your phone lines, chats and contacts with you on your mobile phone.</source>
        <translation>With the vesmor app you take your phone lines, chats and contacts with you on your mobile phone.</translation>
    </message>
    <message>
        <source>Open appstore</source>
        <translation>Open appstore</translation>
    </message>
    <message>
        <source>Open playstore</source>
        <translation>Open playstore</translation>
    </message>
    <message>
        <source>Start app and scan the QR Code</source>
        <translation>Start app and scan the QR Code</translation>
    </message>
    <message>
        <source>Start the app on your mobile phone and grant camera access. Now scan the QR Code displayed here and all your settings will be automatically imported.</source>
        <translation>Start the app on your mobile phone and grant camera access. Now scan the QR Code displayed here and all your settings will be automatically imported.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pairing successfully done</source>
        <translation>Pairing successfully done</translation>
    </message>
    <message>
        <source>You are connected successfully with your mobile device.</source>
        <translation>You are connected successfully with your mobile device.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New fax job</source>
        <translation>New fax job</translation>
    </message>
</context>
<context>
    <name>PhonebookButton</name>
    <message>
        <source>Phone Book (%1)</source>
        <translation>Phone Book (%1)</translation>
    </message>
</context>
<context>
    <name>PhonebookCell</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Dial failed, no device is selected</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Dial: %1</translation>
    </message>
    <message>
        <source>Send a Fax to: %1</source>
        <translation>Send a Fax to: %1</translation>
    </message>
    <message>
        <source>Send a Mail to: %1</source>
        <translation>Send a Mail to: %1</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Send a WhatsApp message to: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookDetails</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Please enter a valid email.</translation>
    </message>
    <message>
        <source>Invalid characters have been found in some phone numbers and were cleaned up.</source>
        <translation>Invalid characters have been found in some phone numbers and were cleaned up.</translation>
    </message>
    <message>
        <source>Please enter a display name before saving this entry.</source>
        <translation>Please enter a display name before saving this entry.</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>Can not save labels without values.</translation>
    </message>
    <message>
        <source>Changes were saved</source>
        <translation>Changes were saved</translation>
    </message>
    <message>
        <source>Could not save entry</source>
        <translation>Could not save entry</translation>
    </message>
    <message>
        <source>Phonebook entry was created, journal entries are not changed retrospectively!</source>
        <translation>Phonebook entry was created, journal entries are not changed retrospectively!</translation>
    </message>
    <message>
        <source>Could not create entry</source>
        <translation>Could not create entry</translation>
    </message>
    <message>
        <source>Could not delete entry</source>
        <translation>Could not delete entry</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Could not save</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Phonebook entry cannot be changed</source>
        <translation>Phonebook entry cannot be changed</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Full Name</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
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
        <translation>Mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Copy to private</source>
        <translation>Copy to private</translation>
    </message>
    <message>
        <source>Copy to global</source>
        <translation>Copy to global</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Dial failed, no device is selected</translation>
    </message>
    <message>
        <source>Send fax to: %1</source>
        <translation>Send fax to: %1</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Dial: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookEntryCell</name>
    <message>
        <source>Can not create phonebook entry, you&apos;re offline.</source>
        <translation>Can not create phonebook entry, you&apos;re offline.</translation>
    </message>
    <message>
        <source>Phonebookentry</source>
        <translation>Phonebookentry</translation>
    </message>
    <message>
        <source>Open phonebook entry</source>
        <translation>Open phonebook entry</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Add phone book entry</translation>
    </message>
    <message>
        <source>DisplayName</source>
        <translation>DisplayName</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation>FirstName</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>CompanyName</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>PhoneNumber</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Create global</source>
        <translation>Create global</translation>
    </message>
    <message>
        <source>Create private</source>
        <translation>Create private</translation>
    </message>
</context>
<context>
    <name>PhonebookView</name>
    <message>
        <source>You&apos;re offline. Can not create a new phonebook entry.</source>
        <translation>You&apos;re offline. Can not create a new phonebook entry.</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
    <message>
        <source>You are offline, unable to display phonebook entries</source>
        <translation>You are offline, unable to display phonebook entries</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Phonebook</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Add phone book entry</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>There are no entries in the phonebook matching the filter</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook</source>
        <translation>There are no entries in the phonebook</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Loading ...</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>calls %1</source>
        <translation>calls %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Pick up</translation>
    </message>
</context>
<context>
    <name>ProfileActionsList</name>
    <message>
        <source>No actions configured yet</source>
        <translation>No actions configured yet</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Move action up</source>
        <translation>Move action up</translation>
    </message>
    <message>
        <source>Move action down</source>
        <translation>Move action down</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Show info</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Change status text</source>
        <translation>Change status text</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Open list</translation>
    </message>
</context>
<context>
    <name>ProfileSettings</name>
    <message>
        <source>Profile settings</source>
        <translation>Profile settings</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Profiles settings blocked during active call</source>
        <translation>Profiles settings blocked during active call</translation>
    </message>
    <message>
        <source>Profiles are only available if the client is online</source>
        <translation>Profiles are only available if the client is online</translation>
    </message>
    <message>
        <source>No profiles configured yet</source>
        <translation>No profiles configured yet</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Really delete profile?</source>
        <translation>Really delete profile?</translation>
    </message>
    <message>
        <source>Do you really want to delete profile &quot;%1&quot;?</source>
        <translation>Do you really want to delete profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Show profile details</source>
        <translation>Show profile details</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Add profile</translation>
    </message>
</context>
<context>
    <name>ProfileTriggerList</name>
    <message>
        <source>No trigger configured yet</source>
        <translation>No trigger configured yet</translation>
    </message>
    <message>
        <source>%1:%2 %3</source>
        <translation>%1:%2 %3</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Show profile trigger details</source>
        <translation>Show profile trigger details</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 wrote</source>
        <translation>%1 wrote</translation>
    </message>
    <message>
        <source>%1 hours %2 min %3 sec</source>
        <translation>%1 hours %2 min %3 sec</translation>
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
        <translation>Number</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>Url</translation>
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
        <translation>Available</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>DND</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Exclamation Mark</source>
        <translation>Exclamation Mark</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Question Mark</source>
        <translation>Question Mark</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Check Mark</translation>
    </message>
    <message>
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Message failed. We were unable to authenticate the app user.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Message failed. Cloud API message throughput has been reached.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>Message was not sent as part of an experiment.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>Message failed to send due to an unknown error.</translation>
    </message>
    <message>
        <source>Message failed. Permission is either not granted or has been removed.</source>
        <translation>Message failed. Permission is either not granted or has been removed.</translation>
    </message>
    <message>
        <source>Message failed. The request is missing a required parameter.</source>
        <translation>Message failed. The request is missing a required parameter.</translation>
    </message>
    <message>
        <source>Message failed. One or more parameter values are invalid.</source>
        <translation>Message failed. One or more parameter values are invalid.</translation>
    </message>
    <message>
        <source>Message failed. A WhatsApp service is temporarily unavailable.</source>
        <translation>Message failed. A WhatsApp service is temporarily unavailable.</translation>
    </message>
    <message>
        <source>Unable to deliver message.</source>
        <translation>Unable to deliver message.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Message failed. There was an error related to your payment method.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>This message was not delivered to maintain healthy ecosystem engagement.</translation>
    </message>
    <message>
        <source>Message failed. Unsupported message type.</source>
        <translation>Message failed. Unsupported message type.</translation>
    </message>
    <message>
        <source>Unable to download the media sent by the user.</source>
        <translation>Unable to download the media sent by the user.</translation>
    </message>
    <message>
        <source>Unable to upload the media used in the message.</source>
        <translation>Unable to upload the media used in the message.</translation>
    </message>
    <message>
        <source>Message failed. Too many messages sent from the sender phone number to the same recipient phone number in a short period of time.</source>
        <translation>Message failed. Too many messages sent from the sender phone number to the same recipient phone number in a short period of time.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Message failed. Server is temporarily unavailable.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>Message failed to send because of an unknown error with your request parameters.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>Message failed to send. Something went wrong, please contact your admin.</translation>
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
        <translation>United States of America</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abkhazia</translation>
    </message>
    <message>
        <source>Republic of Kazakhstan</source>
        <translation>Republic of Kazakhstan</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russian Federation</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>file does not exist or is not a regular file</translation>
    </message>
    <message>
        <source>file too large for WhatsApp %1 (size %2 MB, max %3 MB)</source>
        <translation>file too large for WhatsApp %1 (size %2 MB, max %3 MB)</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>unsupported media type for WhatsApp (%1)</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>You are not a dymamic user in any of the existing teams</source>
        <translation>You are not a dymamic user in any of the existing teams</translation>
    </message>
</context>
<context>
    <name>QuickEmojiReactionPopup</name>
    <message>
        <source>More emojis.</source>
        <translation>More emojis.</translation>
    </message>
</context>
<context>
    <name>RdpModeInfoToastPopup</name>
    <message>
        <source>This means that it&apos;s acting as a remote control for another client. If you discard this message it will not reappear until you restart the client.</source>
        <translation>This means that it&apos;s acting as a remote control for another client. If you discard this message it will not reappear until you restart the client.</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Redirection Settings</source>
        <translation>Redirection Settings</translation>
    </message>
    <message>
        <source>Redirection has been changed</source>
        <translation>Redirection has been changed</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Redirection settings are blocked while phoning</source>
        <translation>Redirection settings are blocked while phoning</translation>
    </message>
    <message>
        <source>Redirect to phone number</source>
        <translation>Redirect to phone number</translation>
    </message>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>You can choose a redirection from your recent redirections via the combobox</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Remove call forwarding</translation>
    </message>
    <message>
        <source>Call forwarding disabled</source>
        <translation>Call forwarding disabled</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Save new redirection</source>
        <translation>Save new redirection</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Redirect to Voicemailbox</source>
        <translation>Redirect to Voicemailbox</translation>
    </message>
    <message>
        <source>Toggle Redirection</source>
        <translation>Toggle Redirection</translation>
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
        <translation>Renderer mode</translation>
    </message>
    <message>
        <source>Mode is set using VX_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>Mode is set using VX_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</translation>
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
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>RestartToast</name>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
</context>
<context>
    <name>RestartToastPopup</name>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToast</name>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToastPopup</name>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>RingingCall</name>
    <message>
        <source>Outgoing call</source>
        <translation>Outgoing call</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Incoming team call</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Incoming forwarded call</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Show all labels</translation>
    </message>
</context>
<context>
    <name>RosterCellDialButton</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Dial failed, no device is selected</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Pickup not possible because of two active running calls</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Call redirect number</source>
        <translation>Call redirect number</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Pickup</translation>
    </message>
    <message>
        <source>Doorbell is currently phoning</source>
        <translation>Doorbell is currently phoning</translation>
    </message>
    <message>
        <source>Schedule call back</source>
        <translation>Schedule call back</translation>
    </message>
    <message>
        <source>Schedule a callback notification</source>
        <translation>Schedule a callback notification</translation>
    </message>
</context>
<context>
    <name>RosterCellMenu</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transfer %1</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Can not set to favorite. You&apos;re offline</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Connect with %1</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Pickup</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>Pickup not possible because of two active running calls</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Transfer both</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>Unmute Group</source>
        <translation>Unmute Group</translation>
    </message>
    <message>
        <source>Mute Group</source>
        <translation>Mute Group</translation>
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
        <translation>AI Agent</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>More actions</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Remove from group</translation>
    </message>
</context>
<context>
    <name>RosterFilterBox</name>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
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
        <translation>Unread Messages</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Extension switches</source>
        <translation>Extension switches</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Doorbells</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>RosterHeader</name>
    <message>
        <source>None / Roaming</source>
        <translation>None / Roaming</translation>
    </message>
    <message>
        <source>New WhatsApp Chat</source>
        <translation>New WhatsApp Chat</translation>
    </message>
    <message>
        <source>New Group Chat</source>
        <translation>New Group Chat</translation>
    </message>
    <message>
        <source>Can not create group, you&apos;re offline</source>
        <translation>Can not create group, you&apos;re offline</translation>
    </message>
</context>
<context>
    <name>RosterList</name>
    <message>
        <source>Favorites (filtered)</source>
        <translation>Favorites (filtered)</translation>
    </message>
    <message>
        <source>All (filtered)</source>
        <translation>All (filtered)</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>RosterListCell</name>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Can not change switch. You&apos;re offline.</source>
        <translation>Can not change switch. You&apos;re offline.</translation>
    </message>
</context>
<context>
    <name>RosterUserNameText</name>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
</context>
<context>
    <name>RosterView</name>
    <message>
        <source>No entries match the current filter</source>
        <translation>No entries match the current filter</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Remove current filter</translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>Search ...</source>
        <translation>Search ...</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start Page (%1)</source>
        <translation>Start Page (%1)</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
    <message>
        <source>Recent searches</source>
        <translation>Recent searches</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Clear recent list</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>Failed to load some entries</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Show all results</source>
        <translation>Show all results</translation>
    </message>
    <message>
        <source>Show contact results</source>
        <translation>Show contact results</translation>
    </message>
    <message>
        <source>Show phonebook results</source>
        <translation>Show phonebook results</translation>
    </message>
    <message>
        <source>Show journal results</source>
        <translation>Show journal results</translation>
    </message>
    <message>
        <source>Show chat results</source>
        <translation>Show chat results</translation>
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
        <translation>Favorites</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Phonebook</translation>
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
        <translation>No contacts found</translation>
    </message>
    <message>
        <source>No phonebook entries found</source>
        <translation>No phonebook entries found</translation>
    </message>
    <message>
        <source>No journal entries found</source>
        <translation>No journal entries found</translation>
    </message>
    <message>
        <source>No chat messages found</source>
        <translation>No chat messages found</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>Show all (%1)</source>
        <translation>Show all (%1)</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Message to %1</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Message from %1</translation>
    </message>
    <message>
        <source>in group %1</source>
        <translation>in group %1</translation>
    </message>
</context>
<context>
    <name>SelectBlfRosterItem</name>
    <message>
        <source>Select a roster item</source>
        <translation>Select a roster item</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>All teams</translation>
    </message>
</context>
<context>
    <name>SelectFileTransferTarget</name>
    <message>
        <source>Select file recipient</source>
        <translation>Select file recipient</translation>
    </message>
</context>
<context>
    <name>SelectLocationPopup</name>
    <message>
        <source>Select a Location</source>
        <translation>Select a Location</translation>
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
        <translation>Select an outbound rule</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Select action type</source>
        <translation>Select action type</translation>
    </message>
    <message>
        <source>Create profile action</source>
        <translation>Create profile action</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Select trigger type</source>
        <translation>Select trigger type</translation>
    </message>
    <message>
        <source>Select profile trigger</source>
        <translation>Select profile trigger</translation>
    </message>
</context>
<context>
    <name>SelectRingtone</name>
    <message>
        <source>Select Ringtone</source>
        <translation>Select Ringtone</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV Files (*.wav)</translation>
    </message>
</context>
<context>
    <name>SelectRosterTargetView</name>
    <message>
        <source>No users in roster</source>
        <translation>No users in roster</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
</context>
<context>
    <name>SelectUpdateChannel</name>
    <message>
        <source>Update Channel &quot;%1&quot; does not exist</source>
        <translation>Update Channel &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Resetting to stable</source>
        <translation>Resetting to stable</translation>
    </message>
    <message>
        <source>Select Custom Update Channel</source>
        <translation>Select Custom Update Channel</translation>
    </message>
    <message>
        <source>Switch back to stable Channel</source>
        <translation>Switch back to stable Channel</translation>
    </message>
    <message>
        <source>Become a Beta Tester</source>
        <translation>Become a Beta Tester</translation>
    </message>
    <message>
        <source>Please wait, the client will restart automatically once downloading is finished.</source>
        <translation>Please wait, the client will restart automatically once downloading is finished.</translation>
    </message>
    <message>
        <source>If you received a special update channel name from vesmor, you can enter it here. If you don&apos;t know what to do, just click on cancel.</source>
        <translation>If you received a special update channel name from vesmor, you can enter it here. If you don&apos;t know what to do, just click on cancel.</translation>
    </message>
    <message>
        <source>The client will now download the latest Stable version and install it.&lt;br&gt;&lt;br&gt;&lt;b&gt;WARNING&lt;/b&gt;&lt;br&gt; If you are actually using a newer Beta version, you may need to reset your profile and you will loose all your local configuration!</source>
        <translation>The client will now download the latest Stable version and install it.&lt;br&gt;&lt;br&gt;&lt;b&gt;WARNING&lt;/b&gt;&lt;br&gt; If you are actually using a newer Beta version, you may need to reset your profile and you will loose all your local configuration!</translation>
    </message>
    <message>
        <source>You are about to become a vesmor Client beta Tester. This means you will receive new features faster, but you will also receive software with bugs. You have been warned!</source>
        <translation>You are about to become a vesmor Client beta Tester. This means you will receive new features faster, but you will also receive software with bugs. You have been warned!</translation>
    </message>
    <message>
        <source>For more information about current release notes and for Feedback, please go to </source>
        <translation>For more information about current release notes and for Feedback, please go to </translation>
    </message>
    <message>
        <source>vesmor Forum</source>
        <translation>vesmor Forum</translation>
    </message>
    <message>
        <source> After switching, the client will check if a newer beta is available and present it as normal update.</source>
        <translation> After switching, the client will check if a newer beta is available and present it as normal update.</translation>
    </message>
    <message>
        <source>I want to use another channel</source>
        <translation>I want to use another channel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No, stay on beta</source>
        <translation>No, stay on beta</translation>
    </message>
    <message>
        <source>No, stay on stable</source>
        <translation>No, stay on stable</translation>
    </message>
    <message>
        <source>Yes, enable Channel</source>
        <translation>Yes, enable Channel</translation>
    </message>
    <message>
        <source>Yes, switch to stable</source>
        <translation>Yes, switch to stable</translation>
    </message>
    <message>
        <source>Yes, switch to beta</source>
        <translation>Yes, switch to beta</translation>
    </message>
</context>
<context>
    <name>SelectUserGroupTarget</name>
    <message>
        <source>Select Message recipient</source>
        <translation>Select Message recipient</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Send number to dialpad</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Automatically send fax %1 to %2 in %3 seconds</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>Automatically send fax %1 to %2 in %3 seconds</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Job title</source>
        <translation>Job title</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Enter fax number</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Send the fax</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>You have no team to be able to send a WhatsApp messages with.</source>
        <translation>You have no team to be able to send a WhatsApp messages with.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Target location</source>
        <translation>Target location</translation>
    </message>
    <message>
        <source>No location selected</source>
        <translation>No location selected</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>No locations available</source>
        <translation>No locations available</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>Target route</source>
        <translation>Target route</translation>
    </message>
    <message>
        <source>No route selected</source>
        <translation>No route selected</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>No rules available</source>
        <translation>No rules available</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>You can choose a redirection from your recent redirections via the combobox</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Remove call forwarding</translation>
    </message>
    <message>
        <source>No call forwarding set</source>
        <translation>No call forwarding set</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Save redirection</source>
        <translation>Save redirection</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Settings (%1)</source>
        <translation>Settings (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>My Account</source>
        <translation>My Account</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profile Settings</translation>
    </message>
    <message>
        <source>Redirection</source>
        <translation>Redirection</translation>
    </message>
    <message>
        <source>Headset and Audio</source>
        <translation>Headset and Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>My devices</source>
        <translation>My devices</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Look and Feel</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Outlook Settings</source>
        <translation>Outlook Settings</translation>
    </message>
    <message>
        <source>PDF watcher Settings</source>
        <translation>PDF watcher Settings</translation>
    </message>
    <message>
        <source>Addressbook Settings</source>
        <translation>Addressbook Settings</translation>
    </message>
    <message>
        <source>Datev Settings</source>
        <translation>Datev Settings</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Android Notification Settings</source>
        <translation>Android Notification Settings</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Something went wrong with playing the tone.</translation>
    </message>
    <message>
        <source>Go back to settings</source>
        <translation>Go back to settings</translation>
    </message>
    <message>
        <source>About vesmor client</source>
        <translation>About vesmor client</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Hide advanced settings</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Show advanced settings</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Global Shortcuts</translation>
    </message>
    <message>
        <source>Smart Offhook</source>
        <translation>Smart Offhook</translation>
    </message>
    <message>
        <source>Click-To-Dial</source>
        <translation>Click-To-Dial</translation>
    </message>
    <message>
        <source>Toggle Window</source>
        <translation>Toggle Window</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Application Shortcuts</translation>
    </message>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Switch to Mini Mode</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Switch to Normal Mode</translation>
    </message>
    <message>
        <source>Switch to Expanded Mode</source>
        <translation>Switch to Expanded Mode</translation>
    </message>
    <message>
        <source>Search/Home</source>
        <translation>Search/Home</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Close Current Conversation</translation>
    </message>
    <message>
        <source>Open Contact List</source>
        <translation>Open Contact List</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Open Journal</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Open Phonebook</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>Reset all to default</source>
        <translation>Reset all to default</translation>
    </message>
</context>
<context>
    <name>SingleChatHeader</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>User info</source>
        <translation>User info</translation>
    </message>
    <message>
        <source>Chat images</source>
        <translation>Chat images</translation>
    </message>
    <message>
        <source>Chat files</source>
        <translation>Chat files</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Reconnect now</source>
        <translation>Reconnect now</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Answer incoming calls here</translation>
    </message>
</context>
<context>
    <name>SoftphoneSettings</name>
    <message>
        <source>Softphone settings</source>
        <translation>Softphone settings</translation>
    </message>
</context>
<context>
    <name>SoftphoneUnregisteredToast</name>
    <message>
        <source>Reconnect now</source>
        <translation>Reconnect now</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Answer incoming calls here</translation>
    </message>
</context>
<context>
    <name>StandardContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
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
        <translation>Available</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Paused: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Not a member</translation>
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
        <translation>Updating database failed, please inform your administrator</translation>
    </message>
</context>
<context>
    <name>TeamAgentList</name>
    <message>
        <source>Logged in (%1)</source>
        <translation>Logged in (%1)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>Paused (%1)</translation>
    </message>
    <message>
        <source>Inactive (%1)</source>
        <translation>Inactive (%1)</translation>
    </message>
</context>
<context>
    <name>TeamCallList</name>
    <message>
        <source>Pickup the call</source>
        <translation>Pickup the call</translation>
    </message>
    <message>
        <source>No waiting calls</source>
        <translation>No waiting calls</translation>
    </message>
</context>
<context>
    <name>TeamDetails</name>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Paused: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Not a member</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Can not set to favorite. You&apos;re offline</translation>
    </message>
    <message>
        <source>Team details</source>
        <translation>Team details</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Generate avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Select image</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>My status</source>
        <translation>My status</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Team members</translation>
    </message>
</context>
<context>
    <name>TeamHeader</name>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Paused: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Not a member</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>End pause</translation>
    </message>
</context>
<context>
    <name>TeamJournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Journal filter options</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Team journal filter</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the team journal</source>
        <translation>You can configure which call types you want to see in the team journal</translation>
    </message>
</context>
<context>
    <name>TeamSelector</name>
    <message>
        <source>All teams</source>
        <translation>All teams</translation>
    </message>
    <message>
        <source>No teams available</source>
        <translation>No teams available</translation>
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
        <translation>Calls waiting (%1)</translation>
    </message>
    <message>
        <source>Calls Waiting</source>
        <translation>Calls Waiting</translation>
    </message>
    <message>
        <source>Team Call History</source>
        <translation>Team Call History</translation>
    </message>
</context>
<context>
    <name>ToastPopup</name>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TransferCall</name>
    <message>
        <source>Transfer call</source>
        <translation>Transfer call</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via rightclick in the contactlist.</source>
        <translation>Tip: you can also directly transfer a call to a colleague via rightclick in the contactlist.</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via long press in the contactlist.</source>
        <translation>Tip: you can also directly transfer a call to a colleague via long press in the contactlist.</translation>
    </message>
    <message>
        <source>Transfers the call</source>
        <translation>Transfers the call</translation>
    </message>
</context>
<context>
    <name>UnpairRequest</name>
    <message>
        <source>Unpair in progress</source>
        <translation>Unpair in progress</translation>
    </message>
    <message>
        <source>Do you really want to unpair this device?</source>
        <translation>Do you really want to unpair this device?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>UnreadIndicator</name>
    <message>
        <source>New Unread Messages</source>
        <translation>New Unread Messages</translation>
    </message>
</context>
<context>
    <name>UserDetailsView</name>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>Can not set to favorite. You&apos;re offline</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>User details can not be changed. You&apos;re offline</source>
        <translation>User details can not be changed. You&apos;re offline</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>My Status</source>
        <translation>My Status</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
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
        <translation>Background</translation>
    </message>
    <message>
        <source>Video settings are blocked while phoning</source>
        <translation>Video settings are blocked while phoning</translation>
    </message>
    <message>
        <source>Select custom background</source>
        <translation>Select custom background</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.jpeg )</source>
        <translation>Image files (*.jpg *.png *.jpeg )</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Custom Background</translation>
    </message>
</context>
<context>
    <name>ViewHeader</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WhatsappAssetPreview</name>
    <message>
        <source>Click to download and open file</source>
        <translation>Click to download and open file</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Download and open file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
</context>
<context>
    <name>WhatsappDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>Can not send note while client is offline</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Note text is too long, max %1 characters!</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Unhandled WhatsApp entry</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Latest message</source>
        <translation>Latest message</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Close send files view</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Drop file to send to %1</translation>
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
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>bowserTranslations</name>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>vesmor Video Conference</source>
        <translation>vesmor Video Conference</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Please select one</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Share screen</source>
        <translation>Share screen</translation>
    </message>
    <message>
        <source>Start camera</source>
        <translation>Start camera</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Choose camera</source>
        <translation>Choose camera</translation>
    </message>
    <message>
        <source>Someone else is sharing their screen. Do you really want to replace the screenshare?</source>
        <translation>Someone else is sharing their screen. Do you really want to replace the screenshare?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Screenshare preview</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Share your Screen or your Video image by clicking on one of the buttons below</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>Do you want to share your screen or just a window</translation>
    </message>
    <message>
        <source>getting Camera failed</source>
        <translation>getting Camera failed</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Please grant permission to access your camera and microphone</translation>
    </message>
    <message>
        <source>No camera or microphone found.</source>
        <translation>No camera or microphone found.</translation>
    </message>
    <message>
        <source>The camera or microphone is already in use or unavailable.</source>
        <translation>The camera or microphone is already in use or unavailable.</translation>
    </message>
    <message>
        <source>An error occurred while accessing media devices.</source>
        <translation>An error occurred while accessing media devices.</translation>
    </message>
    <message>
        <source>An error occured</source>
        <translation>An error occured</translation>
    </message>
    <message>
        <source>getting Screen/Window failed</source>
        <translation>getting Screen/Window failed</translation>
    </message>
    <message>
        <source>Bring client to front</source>
        <translation>Bring client to front</translation>
    </message>
    <message>
        <source>Switch to earpiece</source>
        <translation>Switch to earpiece</translation>
    </message>
    <message>
        <source>Switch to loudspeaker</source>
        <translation>Switch to loudspeaker</translation>
    </message>
    <message>
        <source>Switch between front and back camera</source>
        <translation>Switch between front and back camera</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>End the call</source>
        <translation>End the call</translation>
    </message>
    <message>
        <source>Hide camera selection</source>
        <translation>Hide camera selection</translation>
    </message>
    <message>
        <source>Mute yourself</source>
        <translation>Mute yourself</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Share your screen</translation>
    </message>
    <message>
        <source>Show camera selection</source>
        <translation>Show camera selection</translation>
    </message>
    <message>
        <source>Start your camera</source>
        <translation>Start your camera</translation>
    </message>
    <message>
        <source>Stop your camera</source>
        <translation>Stop your camera</translation>
    </message>
    <message>
        <source>Stop sharing your screen</source>
        <translation>Stop sharing your screen</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Unmute yourself</translation>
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
        <translation>Antarctica</translation>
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
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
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
        <translation>Belgium</translation>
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
        <translation>Bosnia and Herzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>British Indian Ocean Territory</translation>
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
        <translation>Cambodia</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Central African Republic</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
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
        <translation>Christmas Island</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Cocos Islands</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cook Islands</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curacao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Czech Republic</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Democratic Republic of the Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>East Timor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Equatorial Guinea</translation>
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
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falkland Islands</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faroe Islands</translation>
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
        <translation>France</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>French Polynesia</translation>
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
        <translation>Germany</translation>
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
        <translation>Greece</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Greenland</translation>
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
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Iceland</translation>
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
        <translation>Ireland</translation>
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
        <translation>Italy</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Ivory Coast</translation>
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
        <translation>Jordan</translation>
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
        <translation>Kyrgyzstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lebanon</translation>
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
        <translation>Libya</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lithuania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia</translation>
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
        <translation>Maldives</translation>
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
        <translation>Marshall Islands</translation>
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
        <translation>Reunion</translation>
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
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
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
        <translation>Morocco</translation>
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
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Netherlands Antilles</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>New Caledonia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>New Zealand</translation>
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
        <translation>North Korea</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norway</translation>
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
        <translation>Palestine</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua New Guinea</translation>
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
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poland</translation>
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
        <translation>Republic of the Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Saint Barthelemy</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre and Miquelon</translation>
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
        <translation>Sao Tome and Principe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi Arabia</translation>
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
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Solomon Islands</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>South Korea</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>South Sudan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spain</translation>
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
        <translation>Svalbard and Jan Mayen</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tajikistan</translation>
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
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkey</translation>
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
        <translation>United Arab Emirates</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>United Kingdom</translation>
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
        <translation>Vatican</translation>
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
        <translation>Wallis and Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Western Sahara</translation>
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
        <translation>Unknown participant joined</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Unknown participant left</translation>
    </message>
    <message>
        <source>Participant %1 joined</source>
        <translation>Participant %1 joined</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>Participant %1 left</translation>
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
        <translation>Vesmor System - Scheduler</translation>
    </message>
</context>
<context>
    <name>data::GroupParticipant</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>data::JournalAnnotation</name>
    <message>
        <source>%1 wrote (%2)
%3</source>
        <translation>%1 wrote (%2)
%3</translation>
    </message>
</context>
<context>
    <name>data::JournalEntry</name>
    <message>
        <source>There are no labels yet</source>
        <translation>There are no labels yet</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Phone number: %1</translation>
    </message>
    <message>
        <source>Date / Time: %1</source>
        <translation>Date / Time: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Duration: %1</translation>
    </message>
    <message>
        <source>Labels: %1</source>
        <translation>Labels: %1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>There are no notes yet</translation>
    </message>
    <message>
        <source>%1 shared information about the %2 with %3</source>
        <translation>%1 shared information about the %2 with %3</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>fax</translation>
    </message>
    <message>
        <source>call</source>
        <translation>call</translation>
    </message>
    <message>
        <source>Sent a file</source>
        <translation>Sent a file</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>Sent an image</translation>
    </message>
    <message>
        <source>Vesmor System - Call Recording</source>
        <translation>Vesmor System - Call Recording</translation>
    </message>
    <message>
        <source>Vesmor System - Voicemail</source>
        <translation>Vesmor System - Voicemail</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Transcription in progress...</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Ask your Administrator to activate AI transcription to receive automated text transcriptions</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>This key is not configured</source>
        <translation>This key is not configured</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Enter a valid extension</translation>
    </message>
    <message>
        <source>Enter a valid url</source>
        <translation>Enter a valid url</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Choose a valid contact</translation>
    </message>
    <message>
        <source>Choose a valid queue</source>
        <translation>Choose a valid queue</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company Phonebook Entry</source>
        <translation>Company Phonebook Entry</translation>
    </message>
    <message>
        <source>Private Phonebook Entry</source>
        <translation>Private Phonebook Entry</translation>
    </message>
    <message>
        <source>Outlook Contact</source>
        <translation>Outlook Contact</translation>
    </message>
    <message>
        <source>Android Contact</source>
        <translation>Android Contact</translation>
    </message>
    <message>
        <source>Apple Contact</source>
        <translation>Apple Contact</translation>
    </message>
    <message>
        <source>Datev Contact</source>
        <translation>Datev Contact</translation>
    </message>
</context>
<context>
    <name>data::VesmorGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>data::VesmorPrivatePhonebook</name>
    <message>
        <source>Private</source>
        <translation>Private</translation>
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
        <translation>Change FollowMe</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</translation>
    </message>
    <message>
        <source>&lt;i&gt;Currently not available device&lt;/i&gt;</source>
        <translation>&lt;i&gt;Currently not available device&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;all phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;all phones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;mobile phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;mobile phones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;softphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;softphones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;deskphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;deskphones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;dect phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;dect phones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams In Call Trigger</source>
        <translation>Microsoft Teams In Call Trigger</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Switch profile if Microsoft Teams is in a call</translation>
    </message>
    <message>
        <source>Microsoft Teams In Call</source>
        <translation>Microsoft Teams In Call</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Group mute</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Mute one or more groups, to stop receiving notifications</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Mute &lt;b&gt;all&lt;/b&gt; groups</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Mute group &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time Trigger</source>
        <translation>Time Trigger</translation>
    </message>
    <message>
        <source>Switch Profile depending on a specified time and day setting</source>
        <translation>Switch Profile depending on a specified time and day setting</translation>
    </message>
    <message>
        <source>Monday to Sunday</source>
        <translation>Monday to Sunday</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Monday to Friday</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Tue.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Wed.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Thu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fri.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Sun.</translation>
    </message>
    <message>
        <source>No days configured yet</source>
        <translation>No days configured yet</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team Login</source>
        <translation>Team Login</translation>
    </message>
    <message>
        <source>Login to one or more teams</source>
        <translation>Login to one or more teams</translation>
    </message>
    <message>
        <source>Login &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Login &lt;b&gt;all&lt;/b&gt; teams</translation>
    </message>
    <message>
        <source>Login team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Login team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLogoutAction</name>
    <message>
        <source>Team Logout</source>
        <translation>Team Logout</translation>
    </message>
    <message>
        <source>Logout from one or more teams</source>
        <translation>Logout from one or more teams</translation>
    </message>
    <message>
        <source>Logout &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Logout &lt;b&gt;all&lt;/b&gt; teams</translation>
    </message>
    <message>
        <source>Logout team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Logout team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>data::profile::QueuePauseAction</name>
    <message>
        <source>Team Pause</source>
        <translation>Team Pause</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Pause in one or more teams, to stop receiving calls</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pause &lt;b&gt;all&lt;/b&gt; teams</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team Unpause</source>
        <translation>Team Unpause</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to starte receiving calls again</source>
        <translation>Unpause in one or more teams, to starte receiving calls again</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Unpause &lt;b&gt;all&lt;/b&gt; teams</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Unpause team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM Mode</source>
        <translation>Set GSM Mode</translation>
    </message>
    <message>
        <source>Enable/Disable GSM Mode for all my mobile phones</source>
        <translation>Enable/Disable GSM Mode for all my mobile phones</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;on&lt;/b&gt;</source>
        <translation>Set GSM mode &lt;b&gt;on&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;off&lt;/b&gt;</source>
        <translation>Set GSM mode &lt;b&gt;off&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetLocationAction</name>
    <message>
        <source>Set Location</source>
        <translation>Set Location</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Set a specific location, possible enabling a new set of phones</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Switch to location &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set Outbound Route</source>
        <translation>Set Outbound Route</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;Outbound Route&lt;/b&gt;</source>
        <translation>Set &lt;b&gt;Outbound Route&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switch to Outbound Route &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Switch to Outbound Route &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetRedirectNumberAction</name>
    <message>
        <source>Set redirect number</source>
        <translation>Set redirect number</translation>
    </message>
    <message>
        <source>Set a redirection to given target</source>
        <translation>Set a redirection to given target</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Set redirection to &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Group unmute</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Unmute one or more Groups, to start receiving notifications again</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Unmute &lt;b&gt;all&lt;/b&gt; groups</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Unmute group &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset Location</source>
        <translation>Unset Location</translation>
    </message>
    <message>
        <source>Logout from the current location</source>
        <translation>Logout from the current location</translation>
    </message>
    <message>
        <source>Logout from &lt;b&gt;current&lt;/b&gt; location</source>
        <translation>Logout from &lt;b&gt;current&lt;/b&gt; location</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetRedirectAction</name>
    <message>
        <source>Unset redirection</source>
        <translation>Unset redirection</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Unset a currently set redirection</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>Unset &lt;b&gt;current&lt;/b&gt; redirection</translation>
    </message>
</context>
<context>
    <name>data::queue::TeamCallWaiting</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>data::roster::RosterList</name>
    <message>
        <source>Someone</source>
        <translation>Someone</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>AI Agent</translation>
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
        <translation>Today</translation>
    </message>
</context>
<context>
    <name>data::ui::WhatsappJournal</name>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>execute a command in a already running vesmor client</source>
        <translation>execute a command in a already running vesmor client</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>arguments, eg dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>United States Virgin Islands</source>
        <translation>United States Virgin Islands</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>American Samoa</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antigua and Barbuda </source>
        <translation>Antigua and Barbuda </translation>
    </message>
    <message>
        <source>The Commonwealth of The Bahamas</source>
        <translation>The Commonwealth of The Bahamas</translation>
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
        <translation>British Virgin Islands</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Commonwealth of Dominica</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>República Dominicana</translation>
    </message>
    <message>
        <source>State of Grenada</source>
        <translation>State of Grenada</translation>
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
        <translation>Cayman Islands</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Commonwealth of the Northern Mariana Islands</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Commonwealth of Puerto Rico</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>Federation of Saint Kitts and Nevis</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint Vincent and the Grenadines</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>Republic of Trinidad and Tobago</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks and Caicos Islands</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>The phonebook entry has no valid id</source>
        <translation>The phonebook entry has no valid id</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Could not establish secure connection to </translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Saved new key configuration</source>
        <translation>Saved new key configuration</translation>
    </message>
    <message>
        <source>Could not reset blf configuration</source>
        <translation>Could not reset blf configuration</translation>
    </message>
    <message>
        <source>Could not save blf configuration</source>
        <translation>Could not save blf configuration</translation>
    </message>
</context>
<context>
    <name>service::BowserService</name>
    <message>
        <source>Failed to start Bowser WS Sever on Port: %1</source>
        <translation>Failed to start Bowser WS Sever on Port: %1</translation>
    </message>
    <message>
        <source>Failed to start Bowser HTTP Server on Port: %1</source>
        <translation>Failed to start Bowser HTTP Server on Port: %1</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>Can&apos;t send message</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>You are not allowed to send a message</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>File deleted</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>Can&apos;t delete file</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Message deleted</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>Can&apos;t delete message</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>Can&apos;t send reaction</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regularly file</source>
        <translation>Can&apos;t send file, it&apos;s not a regularly file</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Can&apos;t send file, it&apos;s too large</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Can&apos;t send file</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>Can&apos;t send file, server reached limit</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>You are not allowed to send a file</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>File transfer aborted</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>Can&apos;t send emoji reaction</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Message text is too long, max %1 characters!</translation>
    </message>
</context>
<context>
    <name>service::ContactService</name>
    <message>
        <source>default</source>
        <translation>default</translation>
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
        <translation>Unable to start audio playback.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Download failed.</translation>
    </message>
    <message>
        <source>You&apos;re offline, download failed.</source>
        <translation>You&apos;re offline, download failed.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>Failed to download file %1</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>Failed to download file, no download folder configured!</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Download failed.</translation>
    </message>
</context>
<context>
    <name>service::FollowMeService</name>
    <message>
        <source>Could not save the follow-me settings</source>
        <translation>Could not save the follow-me settings</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not mute group. %1</source>
        <translation>Can not mute group. %1</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Not added: %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Participant removed</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>You&apos;re offline</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Could not read the server&apos;s answer</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>The new password needs to be at least 8 characters in length</translation>
    </message>
    <message>
        <source>The new password needs to be less then 50 characters in length</source>
        <translation>The new password needs to be less then 50 characters in length</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Password has been changed</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>Failed to change the password. It may not comply with the password complexity requirements</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>Unable to compress avatar image within the size limit</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>Transcription is empty</source>
        <translation>Transcription is empty</translation>
    </message>
    <message>
        <source>Transcription Failure</source>
        <translation>Transcription Failure</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 added the label %2</translation>
    </message>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 removed the label %2</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>You have insufficient permissions to create journal notes, please contact your admin.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>You have insufficient permissions to create journal label, please contact your admin.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>You have insufficient permissions to create journal labels, please contact your admin.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>Journal entry not found, can not create journal note.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>Journal entry not found, can not create journal label.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>Journal entry not found, can not remove journal label.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>Label not found serverside, please contact your admin.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Something went wrong creating the journal note.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Something went wrong creating the journal label.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Something went wrong removing the journal label.</translation>
    </message>
    <message>
        <source>The journal note could not be saved.</source>
        <translation>The journal note could not be saved.</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Someone</source>
        <translation>Someone</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 changed the symbol to %2</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 marked this entry as unread</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 marked this entry as read</translation>
    </message>
</context>
<context>
    <name>service::OAuthFlow</name>
    <message>
        <source>The token request failed: %1</source>
        <translation>The token request failed: %1</translation>
    </message>
    <message>
        <source>The sign-in service sent no access token.</source>
        <translation>The sign-in service sent no access token.</translation>
    </message>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>The sign-in service could not be reached.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>The web browser could not be opened.</translation>
    </message>
    <message>
        <source>The sign-in service sent no authorization code.</source>
        <translation>The sign-in service sent no authorization code.</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>The sign-in service could not be reached.</translation>
    </message>
    <message>
        <source>No local port from 3000 to 3009 is free for the sign-in.</source>
        <translation>No local port from 3000 to 3009 is free for the sign-in.</translation>
    </message>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Authentication credentials received. Proceed in the app.</translation>
    </message>
    <message>
        <source>Open vesmor app</source>
        <translation>Open vesmor app</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Something went wrong on setting outbound route, restoring to last</translation>
    </message>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>Given outbound route not found on server, restoring to last</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Dial failed, user doesn&apos;t have a valid phone number configured.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Dial failed, user is not available.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>Can&apos;t dial empty number</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Dial failed, video call is currently running</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>Can not start group call during active call</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Dial failed because we already have two calls</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>Current call is a system call, can not create a new phonecall!</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>Current call is a group call, can not create a new phonecall!</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>There&apos;s already a ringing call, can not create a new phonecall!</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>Can not dial own phone number</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Dial failed.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>Failed to establish call</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Dial failed because you don&apos;t have a phone</translation>
    </message>
    <message>
        <source>Dial failed. Reason: %1</source>
        <translation>Dial failed. Reason: %1</translation>
    </message>
    <message>
        <source>Offhook failed.</source>
        <translation>Offhook failed.</translation>
    </message>
    <message>
        <source>Offhook failed. Reason: %1</source>
        <translation>Offhook failed. Reason: %1</translation>
    </message>
    <message>
        <source>Can not create conference, video or screensharing is still active</source>
        <translation>Can not create conference, video or screensharing is still active</translation>
    </message>
</context>
<context>
    <name>service::PickupService</name>
    <message>
        <source>Pickup failed. Reason: %1</source>
        <translation>Pickup failed. Reason: %1</translation>
    </message>
    <message>
        <source>Can&apos;t pickup call because there already is an active call</source>
        <translation>Can&apos;t pickup call because there already is an active call</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Can not delete profile, profile is currently active.</source>
        <translation>Can not delete profile, profile is currently active.</translation>
    </message>
    <message>
        <source>Storing a profile is not possible, because the current timezone &quot;%1&quot; can&apos;t be processed by the server</source>
        <translation>Storing a profile is not possible, because the current timezone &quot;%1&quot; can&apos;t be processed by the server</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to create/update/delete profile.</source>
        <translation>You don&apos;t have permission to create/update/delete profile.</translation>
    </message>
    <message>
        <source>Could not save Profile. Is the Microsoft teams integration enabled serverside?</source>
        <translation>Could not save Profile. Is the Microsoft teams integration enabled serverside?</translation>
    </message>
    <message>
        <source>Error on create/update/delete profile. Please try again.</source>
        <translation>Error on create/update/delete profile. Please try again.</translation>
    </message>
</context>
<context>
    <name>service::SecretStore</name>
    <message>
        <source>The password could not be stored safely. You will have to sign in again after a restart.</source>
        <translation>The password could not be stored safely. You will have to sign in again after a restart.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>You&apos;re offline</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>Could not read the server&apos;s answer</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Please update the client, server doesn&apos;t support installed version</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Server instance not available</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting..</source>
        <translation>Connection lost. Reconnecting..</translation>
    </message>
    <message>
        <source>You appear to be offline</source>
        <translation>You appear to be offline</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>Could not establish secure connection to </translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>Can&apos;t send whatsapp message</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>Can&apos;t send templated whatsapp message</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Can&apos;t send file, it&apos;s not a regular file</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Can&apos;t send file, it&apos;s too large</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Can&apos;t send file</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>File transfer aborted</translation>
    </message>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Unknown message type: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Note text is too long, max %1 characters!</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>Failed to store data, disk is nearly full</translation>
    </message>
</context>
<context>
    <name>service::store::NoteStore</name>
    <message>
        <source>Someone</source>
        <translation>Someone</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 marked this entry as read</translation>
    </message>
</context>
<context>
    <name>ui::ActionsController</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Account Circle</source>
        <translation>Account Circle</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Alternate email</source>
        <translation>Alternate email</translation>
    </message>
    <message>
        <source>Archive modern</source>
        <translation>Archive modern</translation>
    </message>
    <message>
        <source>Folder open</source>
        <translation>Folder open</translation>
    </message>
    <message>
        <source>Bar chart</source>
        <translation>Bar chart</translation>
    </message>
    <message>
        <source>Stacked line chart</source>
        <translation>Stacked line chart</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Send to mobile</source>
        <translation>Send to mobile</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Send 1</source>
        <translation>Send 1</translation>
    </message>
    <message>
        <source>Send 2</source>
        <translation>Send 2</translation>
    </message>
    <message>
        <source>Home modern</source>
        <translation>Home modern</translation>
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
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Edit square</source>
        <translation>Edit square</translation>
    </message>
    <message>
        <source>Calendar month</source>
        <translation>Calendar month</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Not interested</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>Failed to execute action &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>Could not export actions</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Exporting actions done, you can find the file in your selected directory</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>Could not import actions, file does not exist</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>Could not import actions, opening file failed</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>Could not import actions, no valid json file</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Importing actions done.</translation>
    </message>
    <message>
        <source>starts %1 %2</source>
        <translation>starts %1 %2</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>opens %1</translation>
    </message>
    <message>
        <source>only by hand</source>
        <translation>only by hand</translation>
    </message>
    <message>
        <source>automatically on calls</source>
        <translation>automatically on calls</translation>
    </message>
    <message>
        <source>The file holds these actions:</source>
        <translation>The file holds these actions:</translation>
    </message>
    <message>
        <source>Do you want to import them?</source>
        <translation>Do you want to import them?</translation>
    </message>
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Please resolve invalid key definitions</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>Can not delete message older than 8 hours</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Please restart the client to change the language.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Something went wrong, no files/text were given to send.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>Saved file %1</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>Using %1 as microphone and %2 as speaker</translation>
    </message>
    <message>
        <source>No Speakers available, cannot use vesmor Softphone.</source>
        <translation>No Speakers available, cannot use vesmor Softphone.</translation>
    </message>
    <message>
        <source>No Microphones available, cannot use vesmor Softphone.</source>
        <translation>No Microphones available, cannot use vesmor Softphone.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>New audio device added: %1, do you want to use it</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>New audio devices added, do you want to use them</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>Invalid selected device configured.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My Devices</source>
        <translation>My Devices</translation>
    </message>
    <message>
        <source>Device types</source>
        <translation>Device types</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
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
        <translation>Deskphone</translation>
    </message>
    <message>
        <source>Dect</source>
        <translation>Dect</translation>
    </message>
</context>
<context>
    <name>ui::FaxController</name>
    <message>
        <source>Sending fax failed (%1)</source>
        <translation>Sending fax failed (%1)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Could not open file %1</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>File size too big, only max 10 MB allowed</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>Failed to prepare to send fax file. Server reported error: %1</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>Could not open file (%1), cancel sending fax</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>Uploading %1: %2%</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Successfully sent fax</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Something went wrong with sending fax</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Enabling support for %1, please wait</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>%1 support enabled</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>%1 support disabled</translation>
    </message>
    <message>
        <source>Headset attached: %1</source>
        <translation>Headset attached: %1</translation>
    </message>
    <message>
        <source>Headset detached.</source>
        <translation>Headset detached.</translation>
    </message>
    <message>
        <source>Headset detached: %1</source>
        <translation>Headset detached: %1</translation>
    </message>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>New Kuando Busylight detected</translation>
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
        <translation>Clock</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>External message</source>
        <translation>External message</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Internal note</translation>
    </message>
    <message>
        <source>Journal entry not found, can not open journal details.</source>
        <translation>Journal entry not found, can not open journal details.</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallNotification</name>
    <message>
        <source>Conference call</source>
        <translation>Conference call</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Outgoing call</translation>
    </message>
    <message>
        <source>Waiting forwarded call</source>
        <translation>Waiting forwarded call</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Waiting call</translation>
    </message>
    <message>
        <source>Incoming forwarded team call</source>
        <translation>Incoming forwarded team call</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Incoming team call</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Incoming forwarded call</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Forwarded team call on hold</source>
        <translation>Forwarded team call on hold</translation>
    </message>
    <message>
        <source>Team call on hold</source>
        <translation>Team call on hold</translation>
    </message>
    <message>
        <source>Forwarded call on hold</source>
        <translation>Forwarded call on hold</translation>
    </message>
    <message>
        <source>Call on hold</source>
        <translation>Call on hold</translation>
    </message>
    <message>
        <source>Active forwarded team call</source>
        <translation>Active forwarded team call</translation>
    </message>
    <message>
        <source>Active team call</source>
        <translation>Active team call</translation>
    </message>
    <message>
        <source>Active forwarded call</source>
        <translation>Active forwarded call</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Active call</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Open App</translation>
    </message>
    <message>
        <source>Hangup Conf</source>
        <translation>Hangup Conf</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Open Video</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Hangup</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>Hold &amp; Accept</source>
        <translation>Hold &amp; Accept</translation>
    </message>
    <message>
        <source>Hangup &amp; Accept</source>
        <translation>Hangup &amp; Accept</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallbackNotification</name>
    <message>
        <source>is now available</source>
        <translation>is now available</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Open Chat</translation>
    </message>
    <message>
        <source>Call user</source>
        <translation>Call user</translation>
    </message>
</context>
<context>
    <name>ui::LinuxChatNotification</name>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 sent a photo</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 sent a file</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Open Chat</translation>
    </message>
</context>
<context>
    <name>ui::LinuxGroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Group call</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Open App</translation>
    </message>
    <message>
        <source>Join Conference</source>
        <translation>Join Conference</translation>
    </message>
</context>
<context>
    <name>ui::LinuxNotificationController</name>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>You have %1 messages in %2 different chats</translation>
    </message>
    <message>
        <source>New chat messages</source>
        <translation>New chat messages</translation>
    </message>
    <message>
        <source>You have 1 missed call from %1 </source>
        <translation>You have 1 missed call from %1 </translation>
    </message>
    <message>
        <source>The caller left a new voicemail.</source>
        <translation>The caller left a new voicemail.</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Missed call</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Callback scheduled</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Someone</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPdfJobNotification</name>
    <message>
        <source>New PDF fax job.</source>
        <translation>New PDF fax job.</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Open Chat</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>Open form</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPickupNotification</name>
    <message>
        <source>Pickup Call</source>
        <translation>Pickup Call</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Open App</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Pickup the call</translation>
    </message>
</context>
<context>
    <name>ui::LinuxTextNotification</name>
    <message>
        <source>Open App</source>
        <translation>Open App</translation>
    </message>
</context>
<context>
    <name>ui::LinuxWhatsappNotification</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>New WhatsApp message</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 sent a WhatsApp message</translation>
    </message>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 sent a photo</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 sent a file</translation>
    </message>
    <message>
        <source>Open WhatsApp Chat</source>
        <translation>Open WhatsApp Chat</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No Location</source>
        <translation>No Location</translation>
    </message>
    <message>
        <source>The new preferred device is: %1</source>
        <translation>The new preferred device is: %1</translation>
    </message>
</context>
<context>
    <name>ui::MainFormController</name>
    <message>
        <source>This client is currently running in RDP mode.</source>
        <translation>This client is currently running in RDP mode.</translation>
    </message>
    <message>
        <source>Unable to open link: %1</source>
        <translation>Unable to open link: %1</translation>
    </message>
    <message>
        <source>Could not open phonebook entry. %1</source>
        <translation>Could not open phonebook entry. %1</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>New chat messages</source>
        <translation>New chat messages</translation>
    </message>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>You have %1 messages in %2 different chats</translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>Could not call %1 because all devices of this user are disabled</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Callback scheduled</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Someone</translation>
    </message>
</context>
<context>
    <name>ui::OutboundRuleController</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Dial failed, no device is selected</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>Directory for sending PDF-s is incorrect. Please select another directory.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>You don&apos;t have permission to read files from %1</translation>
    </message>
    <message>
        <source>PDF-s from %1 are not sent as fax: other users can write to this directory. Please select a directory that only you can write to.</source>
        <translation>PDF-s from %1 are not sent as fax: other users can write to this directory. Please select a directory that only you can write to.</translation>
    </message>
    <message>
        <source>%1 is not sent as fax: it belongs to another user.</source>
        <translation>%1 is not sent as fax: it belongs to another user.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript is not installed.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>Something went wrong with testing ghostscript!</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>Ghostscript test successful!</translation>
    </message>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Send fax &apos;%1&apos; to &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>Can&apos;t create Send directory. Please check permissions or select another folder</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to Send directory.r</source>
        <translation>Can&apos;t move file %1 to Send directory.r</translation>
    </message>
    <message>
        <source>The fax folder is your download folder: every downloaded PDF with a fax number would be faxed. Choose a folder of its own.</source>
        <translation>The fax folder is your download folder: every downloaded PDF with a fax number would be faxed. Choose a folder of its own.</translation>
    </message>
</context>
<context>
    <name>ui::ProfileController</name>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Homeoffice</source>
        <translation>Homeoffice</translation>
    </message>
    <message>
        <source>Hard working</source>
        <translation>Hard working</translation>
    </message>
    <message>
        <source>Dnd</source>
        <translation>Dnd</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>DND</translation>
    </message>
    <message>
        <source>Dnd alternative</source>
        <translation>Dnd alternative</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Coffee</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Tea</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Smoking</translation>
    </message>
    <message>
        <source>Dining</source>
        <translation>Dining</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Appointments</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Shopping</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>Vacation / Non-Work</source>
        <translation>Vacation / Non-Work</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Stroller</source>
        <translation>Stroller</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Sick</translation>
    </message>
    <message>
        <source>Commute</source>
        <translation>Commute</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Walking</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Car</translation>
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
        <translation>Motorbike</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Bike</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Checkmark</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Exclamationmark</source>
        <translation>Exclamationmark</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anchor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
</context>
<context>
    <name>ui::ProxyController</name>
    <message>
        <source>The proxy settings could not be saved.</source>
        <translation>The proxy settings could not be saved.</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Please restart the client to change the renderer mode</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Silent</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top Hit</source>
        <translation>Top Hit</translation>
    </message>
    <message>
        <source>Contacts (%1)</source>
        <translation>Contacts (%1)</translation>
    </message>
    <message>
        <source>Phonebook (%1)</source>
        <translation>Phonebook (%1)</translation>
    </message>
    <message>
        <source>Journal (%1)</source>
        <translation>Journal (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Chat archive (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Switch to Mini Mode</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Switch to Normal Mode</translation>
    </message>
    <message>
        <source>Switch to Expanded</source>
        <translation>Switch to Expanded</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Close Current Conversation</translation>
    </message>
    <message>
        <source>Open Roster</source>
        <translation>Open Roster</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Open Journal</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Open Phonebook</translation>
    </message>
    <message>
        <source>Open Start</source>
        <translation>Open Start</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>Shortcuts have been reset to default</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Another client has registered the SIP connection</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>Softphone has no SIP connection</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>Failed to create support information.</translation>
    </message>
    <message>
        <source>Support Info saved in downloads folder.</source>
        <translation>Support Info saved in downloads folder.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Change status</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Show Window</translation>
    </message>
</context>
<context>
    <name>ui::TeamController</name>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Paused: %1</translation>
    </message>
</context>
<context>
    <name>ui::ToastController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Can not send %1</translation>
    </message>
</context>
<context>
    <name>ui::UILoader</name>
    <message>
        <source>A view could not be loaded: %1</source>
        <translation>A view could not be loaded: %1</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>You&apos;re on an unsupported linux distribution, automatic updates are disabled</source>
        <translation>You&apos;re on an unsupported linux distribution, automatic updates are disabled</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Checking for Updates...</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Fetching update: %1</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Your client is up to date</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>A new version is available, please restart to install.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Update download failed. You can retry now or wait for an automatic update.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Your Update Channel &quot;%1&quot; is not available anymore.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>Failed to download stable version, please try again later</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>No background</translation>
    </message>
    <message>
        <source>Only blur background</source>
        <translation>Only blur background</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>Cafe</source>
        <translation>Cafe</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Workspace</translation>
    </message>
</context>
<context>
    <name>ui::VxAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>Can&apos;t play recording because URL to file is not set</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>Can&apos;t play because speaker is not configured.</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Can not send %1</translation>
    </message>
</context>
<context>
    <name>ui::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>%1 headset support is disabled, it&apos;s not possible to enable it</translation>
    </message>
</context>
<context>
    <name>ui::headset::JabraHeadset</name>
    <message>
        <source>To finish configuration, please restart the client.</source>
        <translation>To finish configuration, please restart the client.</translation>
    </message>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Enabling Jabra headset failed.</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>Debug mode is active</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>Request timeout</source>
        <translation>Request timeout</translation>
    </message>
    <message>
        <source>You&apos;re offline</source>
        <translation>You&apos;re offline</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Unsupported address</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>Host requires authentication</translation>
    </message>
    <message>
        <source>Image too large</source>
        <translation>Image too large</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>No reply</translation>
    </message>
</context>
<context>
    <name>vx::KxSoftphone</name>
    <message>
        <source>Call rejected</source>
        <translation>Call rejected</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Destination not found</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>Temporarily not available</translation>
    </message>
    <message>
        <source>Line is busy</source>
        <translation>Line is busy</translation>
    </message>
</context>
<context>
    <name>vx::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Accepting calls is currently not possible</translation>
    </message>
</context>
<context>
    <name>vx::VXHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</translation>
    </message>
</context>
</TS>
