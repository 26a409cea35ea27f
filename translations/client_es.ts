<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About vesmor client</source>
        <translation>Acerca del cliente vesmor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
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
        <translation>Cambiar a beta</translation>
    </message>
    <message>
        <source>Go back to stable</source>
        <translation>Volver a la versión estable</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>License Terms</source>
        <translation>Términos de la licencia</translation>
    </message>
</context>
<context>
    <name>Action</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Al menos una acción debe ser favorita</translation>
    </message>
    <message>
        <source>Start application</source>
        <translation>Iniciar aplicación</translation>
    </message>
    <message>
        <source>Open a url</source>
        <translation>Abrir una URL</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Alternar favorito</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>App path</source>
        <translation>Ruta de la aplicación</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Parámetros de la aplicación</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Esta URL no es válida</translation>
    </message>
    <message>
        <source>Action Icon</source>
        <translation>Icono de la acción</translation>
    </message>
    <message>
        <source>Enable action automatic</source>
        <translation>Ejecutar la acción automáticamente</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Externa</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Call direction</source>
        <translation>Dirección de la llamada</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Saliente</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>on ringing</source>
        <translation>al sonar</translation>
    </message>
    <message>
        <source>on accepting</source>
        <translation>al contestar</translation>
    </message>
    <message>
        <source>on hangup</source>
        <translation>al colgar</translation>
    </message>
</context>
<context>
    <name>ActionCell</name>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Al menos una acción debe ser favorita</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Manual action</source>
        <translation>Acción manual</translation>
    </message>
    <message>
        <source>Automatic action</source>
        <translation>Acción automática</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Really delete action?</source>
        <translation>¿Eliminar realmente la acción?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Está a punto de eliminar la acción &lt;b&gt;%1&lt;/b&gt;. ¿Desea continuar realmente?</translation>
    </message>
    <message>
        <source>Toggle favorite action</source>
        <translation>Alternar favorito</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Asigne un nombre a la acción, de al menos 3 caracteres</translation>
    </message>
    <message>
        <source>Edit application action</source>
        <translation>Editar acción de aplicación</translation>
    </message>
    <message>
        <source>Edit url action</source>
        <translation>Editar acción de URL</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>¿Eliminar realmente?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Está a punto de eliminar la acción &lt;b&gt;%1&lt;/b&gt;. ¿Desea continuar realmente?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Import actions?</source>
        <translation>¿Importar acciones?</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>Add app action</source>
        <translation>Añadir acción de aplicación</translation>
    </message>
    <message>
        <source>Add url action</source>
        <translation>Añadir acción de URL</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>¿Restablecer realmente las acciones?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>Está a punto de eliminar todas sus acciones. ¿Desea continuar realmente?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Configured Actions</source>
        <translation>Acciones configuradas</translation>
    </message>
    <message>
        <source>An action opens an external application or requests a web address with GET when certain events happen. Available placeholders:</source>
        <translation>Una acción abre una aplicación externa o solicita una dirección web con GET cuando ocurren determinados eventos. Marcadores disponibles:</translation>
    </message>
</context>
<context>
    <name>AddNewCall</name>
    <message>
        <source>Add new call</source>
        <translation>Añadir nueva llamada</translation>
    </message>
    <message>
        <source>Tip: you can also add a call by directly calling somebody via your contactlist, phonebook or journal.</source>
        <translation>Consejo: también puede añadir una llamada llamando directamente a alguien desde su lista de contactos, la agenda o el historial.</translation>
    </message>
    <message>
        <source>Start new call</source>
        <translation>Iniciar nueva llamada</translation>
    </message>
</context>
<context>
    <name>AddToGroup</name>
    <message>
        <source>Add users to group</source>
        <translation>Añadir usuarios al grupo</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrar…</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>No users available</source>
        <translation>No hay usuarios disponibles</translation>
    </message>
</context>
<context>
    <name>AdditionalCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Transfer call</source>
        <translation>Transferir la llamada</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Unhold</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>Unhold the call</source>
        <translation>Recuperar la llamada retenida</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Iniciar chat con</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Hang up the call</source>
        <translation>Colgar la llamada</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Call details</source>
        <translation>Detalles de la llamada</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Conectar con %1</translation>
    </message>
</context>
<context>
    <name>AdditionalIncomingCallButtons</name>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Do a blind transfer</source>
        <translation>Transferencia ciega</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Abrir chat</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Open call details</source>
        <translation>Abrir detalles de la llamada</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Silenciar tono</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Silenciar la llamada entrante</translation>
    </message>
    <message>
        <source>Hangup and Accept</source>
        <translation>Colgar y contestar</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Colgar y contestar</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Más acciones</translation>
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
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Ajustes de audio avanzados</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Tonos de llamada</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Manos libres</translation>
    </message>
    <message>
        <source>Headset Integration</source>
        <translation>Integración de auriculares</translation>
    </message>
    <message>
        <source>Kuando Busylight</source>
        <translation>Kuando Busylight</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Different Ringtones</source>
        <translation>Tonos diferentes</translation>
    </message>
    <message>
        <source>Use different Ringtones</source>
        <translation>Usar tonos diferentes</translation>
    </message>
    <message>
        <source>Internal ringtone</source>
        <translation>Tono interno</translation>
    </message>
    <message>
        <source>External ringtone</source>
        <translation>Tono externo</translation>
    </message>
    <message>
        <source>Team ringtone</source>
        <translation>Tono de equipo</translation>
    </message>
    <message>
        <source>Doorbell ringtone</source>
        <translation>Tono del portero</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (activo)</translation>
    </message>
    <message>
        <source>Kuando Ringtone</source>
        <translation>Tono Kuando</translation>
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
        <translation>Volumen del tono Kuando</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Enable automatic updates</source>
        <translation>Activar las actualizaciones automáticas</translation>
    </message>
    <message>
        <source>Debug Mode</source>
        <translation>Modo de depuración</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Activar el modo de depuración</translation>
    </message>
    <message>
        <source>Create Supportinformation</source>
        <translation>Crear información de soporte</translation>
    </message>
    <message>
        <source>RDP Mode</source>
        <translation>Modo RDP</translation>
    </message>
    <message>
        <source>Enable RDP Mode</source>
        <translation>Activar el modo RDP</translation>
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
        <translation>Restablecer dispositivos de audio</translation>
    </message>
    <message>
        <source>Headsets and Busylights</source>
        <translation>Auriculares y Busylights</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>¿Qué hay de nuevo?</translation>
    </message>
    <message>
        <source>New feature available...</source>
        <translation>Nueva función disponible…</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Más información…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>AudioDeviceComboBox</name>
    <message>
        <source>Not set yet</source>
        <translation>Aún no configurado</translation>
    </message>
</context>
<context>
    <name>AudioDeviceToast</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Open in default Player</source>
        <translation>Abrir en el reproductor predeterminado</translation>
    </message>
</context>
<context>
    <name>AudioSettings</name>
    <message>
        <source>Headset &amp; Audio</source>
        <translation>Auriculares y audio</translation>
    </message>
    <message>
        <source>Audio settings are only editable when using a softphone as preferred device.</source>
        <translation>Los ajustes de audio solo se pueden editar cuando se usa un softphone como dispositivo preferido.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>Ringtone Speaker</source>
        <translation>Altavoz del tono</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Ajustes de audio avanzados</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue in your web browser</source>
        <translation>Continúe en su navegador web</translation>
    </message>
    <message>
        <source>Sign in on the page that opened in your web browser, then return here.</source>
        <translation>Inicie sesión en la página que se abrió en su navegador web y luego vuelva aquí.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Choose your telephone system</source>
        <translation>Elija su centralita</translation>
    </message>
    <message>
        <source>Your account may use several telephone systems.</source>
        <translation>Su cuenta puede usar varias centralitas.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AuthFailure</name>
    <message>
        <source>Sign-in did not complete</source>
        <translation>El inicio de sesión no se completó</translation>
    </message>
    <message>
        <source>The sign-in ended without a result. Check your connection and try again.</source>
        <translation>El inicio de sesión terminó sin resultado. Compruebe su conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Ajustes del proxy</translation>
    </message>
</context>
<context>
    <name>AuthInstanceNotMatching</name>
    <message>
        <source>Another telephone system</source>
        <translation>Otra centralita</translation>
    </message>
    <message>
        <source>This account no longer belongs to the telephone system this client was set up for. The local data will be removed and you can sign in anew.</source>
        <translation>Esta cuenta ya no pertenece a la centralita para la que se configuró este cliente. Los datos locales se eliminarán y podrá iniciar sesión de nuevo.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Please sign in again</source>
        <translation>Inicie sesión de nuevo</translation>
    </message>
    <message>
        <source>Your sign-in is no longer valid.</source>
        <translation>Su inicio de sesión ya no es válido.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>No telephone system</source>
        <translation>Sin centralita</translation>
    </message>
    <message>
        <source>Your account is not assigned to a telephone system. Sign in with another account or ask your administrator.</source>
        <translation>Su cuenta no está asignada a ninguna centralita. Inicie sesión con otra cuenta o consulte a su administrador.</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>Iniciar sesión de nuevo</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Ajustes del proxy</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Proxy settings</source>
        <translation>Ajustes del proxy</translation>
    </message>
    <message>
        <source>Leave the server empty to connect without a proxy.</source>
        <translation>Deje el servidor vacío para conectarse sin proxy.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>AvatarFileDialogs</name>
    <message>
        <source>Image files (*.jpg *.png *.jpeg *.gif)</source>
        <translation>Archivos de imagen (*.jpg *.png *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>CallActive</name>
    <message>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>You are monitored</source>
        <translation>Está siendo monitorizado</translation>
    </message>
</context>
<context>
    <name>CallButton</name>
    <message>
        <source>Phone (%1)</source>
        <translation>Teléfono (%1)</translation>
    </message>
</context>
<context>
    <name>CallButtons</name>
    <message>
        <source>Add call</source>
        <translation>Nueva llamada</translation>
    </message>
    <message>
        <source>Add new call</source>
        <translation>Añadir nueva llamada</translation>
    </message>
    <message>
        <source>Dtmf pad</source>
        <translation>Teclado DTMF</translation>
    </message>
    <message>
        <source>Open dtmf pad</source>
        <translation>Abrir el teclado DTMF</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar micrófono</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute me</source>
        <translation>Activar mi micrófono</translation>
    </message>
    <message>
        <source>Mute me</source>
        <translation>Silenciar mi micrófono</translation>
    </message>
    <message>
        <source>Handsfree</source>
        <translation>Manos libres</translation>
    </message>
    <message>
        <source>Switch handsfree</source>
        <translation>Alternar manos libres</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Abrir la puerta</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Video/Screen</source>
        <translation>Vídeo/pantalla</translation>
    </message>
    <message>
        <source>share your Camera or Screen</source>
        <translation>Compartir su cámara o pantalla</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Creates a conference</source>
        <translation>Crea una conferencia</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Cambiar de dispositivo</translation>
    </message>
    <message>
        <source>Hangup conference</source>
        <translation>Colgar la conferencia</translation>
    </message>
    <message>
        <source>Hang up &apos;%1&apos;</source>
        <translation>Colgar «%1»</translation>
    </message>
</context>
<context>
    <name>CallDetailsView</name>
    <message>
        <source>Call details</source>
        <translation>Detalles de la llamada</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Saltos anteriores</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Últimas 3 llamadas</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
</context>
<context>
    <name>CallNotification</name>
    <message>
        <source>Accept</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Colgar</translation>
    </message>
</context>
<context>
    <name>CallParticipant</name>
    <message>
        <source>Calling as</source>
        <translation>Llamar como</translation>
    </message>
    <message>
        <source>Unhold call</source>
        <translation>Recuperar la llamada</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Iniciar chat con</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notas</translation>
    </message>
    <message>
        <source>Add note to call</source>
        <translation>Añadir nota a la llamada</translation>
    </message>
</context>
<context>
    <name>CallRedirectionInfo</name>
    <message>
        <source>Active call forwarding: </source>
        <translation>Desvío de llamadas activo: </translation>
    </message>
</context>
<context>
    <name>CallWaitingView</name>
    <message>
        <source>Call waiting</source>
        <translation>Llamada en espera</translation>
    </message>
    <message>
        <source>Hold and Accept</source>
        <translation>Retener y contestar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>is available now</source>
        <translation>ya está disponible</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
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
        <translation>Dispositivo(s)</translation>
    </message>
    <message>
        <source>The current selected device is not configurable, please choose another one to be able to save the current configuration or cancel.</source>
        <translation>El dispositivo seleccionado no es configurable; elija otro para poder guardar la configuración actual o cancele.</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Externa</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation>Retardo (s)</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPopup</name>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>The password needs to have minimum 8 characters, including at least one lowercase, one uppercase character and one digit.</source>
        <translation>La contraseña debe tener al menos 8 caracteres, con al menos una minúscula, una mayúscula y un dígito.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
</context>
<context>
    <name>ChatAssetMenu</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Descargar y abrir archivo</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Show in chat</source>
        <translation>Mostrar en el chat</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Eliminar archivo</translation>
    </message>
</context>
<context>
    <name>ChatFileCell</name>
    <message>
        <source>Delete file</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>¿Desea continuar realmente?</translation>
    </message>
</context>
<context>
    <name>ChatFileList</name>
    <message>
        <source>There are no entries in files list</source>
        <translation>La lista de archivos no tiene entradas</translation>
    </message>
</context>
<context>
    <name>ChatList</name>
    <message>
        <source>No messages have been exchanged yet</source>
        <translation>Aún no se han intercambiado mensajes</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Desplazarse hasta el final</translation>
    </message>
</context>
<context>
    <name>ChatMediaCell</name>
    <message>
        <source>Delete file</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>¿Desea continuar realmente?</translation>
    </message>
</context>
<context>
    <name>ChatMediaFilterBox</name>
    <message>
        <source>Filter...</source>
        <translation>Filtrar…</translation>
    </message>
</context>
<context>
    <name>ChatMediaList</name>
    <message>
        <source>There are no entries in media list</source>
        <translation>La lista de medios no tiene entradas</translation>
    </message>
</context>
<context>
    <name>ChatMediaPopup</name>
    <message>
        <source>Media preview</source>
        <translation>Vista previa del medio</translation>
    </message>
    <message>
        <source>File preview</source>
        <translation>Vista previa del archivo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>¿Eliminar realmente?</translation>
    </message>
    <message>
        <source>You are about to delete media &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Está a punto de eliminar el medio &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You are about to delete file &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Está a punto de eliminar el archivo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ChatMediaPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Haga clic para abrir el archivo</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Haga clic para descargar y abrir el archivo</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>%1 is typing</source>
        <translation>%1 está escribiendo</translation>
    </message>
    <message>
        <source>%1 are typing</source>
        <translation>%1 están escribiendo</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>El mensaje es demasiado largo, ¡máximo %1 caracteres!</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Suelte el archivo para enviarlo a %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Close emoji pane</source>
        <translation>Cerrar el panel de emojis</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Insertar emoji</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Cancel image transfer</source>
        <translation>Cancelar la transferencia de imagen</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Error al marcar, ningún dispositivo seleccionado</translation>
    </message>
</context>
<context>
    <name>ClientSettings</name>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Use the theme of the system</source>
        <translation>Usar el tema del sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Reducir la inercia del desplazamiento</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>¡Sin definir!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Setting everything up ...</source>
        <translation>Configurándolo todo…</translation>
    </message>
    <message>
        <source>There might be something wrong</source>
        <translation>Puede que algo vaya mal</translation>
    </message>
    <message>
        <source>You can wait a little longer or reset the application</source>
        <translation>Puede esperar un poco más o restablecer la aplicación</translation>
    </message>
    <message>
        <source>Please wait a moment ...</source>
        <translation>Espere un momento…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>CloseToastButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Your calls were joined into a conference.</source>
        <translation>Sus llamadas se han unido en una conferencia.</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Colgar todas</translation>
    </message>
</context>
<context>
    <name>ConfigureBlf</name>
    <message>
        <source>Configure BLF</source>
        <translation>Configurar BLF</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Guardar y aplicar</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Los ajustes de dispositivos están bloqueados durante una llamada</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>¿Restablecer realmente las BLF del teléfono?</translation>
    </message>
    <message>
        <source>You are about to reset your phone&apos;s BLF key configuration to the default configuration given by your administrator. Do you really want to continue?</source>
        <translation>Está a punto de restablecer la configuración de teclas BLF de su teléfono a la configuración predeterminada de su administrador. ¿Desea continuar realmente?</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Datos modificados, ¡debe guardar!</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Here you can configure the line keys of your hardware phone. If you save and apply your configuration, your hardware phone will be automatically provisioined. After the auto restart you can use these keys on your phone.</source>
        <translation>Aquí puede configurar las teclas de línea de su teléfono de sobremesa. Si guarda y aplica la configuración, su teléfono se aprovisionará automáticamente. Tras el reinicio automático podrá usar estas teclas en su teléfono.</translation>
    </message>
    <message>
        <source>Editing blocked by the admin</source>
        <translation>Edición bloqueada por el administrador</translation>
    </message>
    <message>
        <source>System key, can not be deleted</source>
        <translation>Tecla del sistema, no se puede eliminar</translation>
    </message>
    <message>
        <source>Please fill out the form</source>
        <translation>Rellene el formulario</translation>
    </message>
    <message>
        <source>Move key up</source>
        <translation>Subir tecla</translation>
    </message>
    <message>
        <source>Move key down</source>
        <translation>Bajar tecla</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Eliminar tecla</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Abrir menú</translation>
    </message>
    <message>
        <source>Add above</source>
        <translation>Añadir encima</translation>
    </message>
    <message>
        <source>Add below</source>
        <translation>Añadir debajo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unset</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>Tecla BLF</translation>
    </message>
    <message>
        <source>Vesmor menu key</source>
        <translation>Tecla de menú Vesmor</translation>
    </message>
    <message>
        <source>Url key</source>
        <translation>Tecla URL</translation>
    </message>
    <message>
        <source>Contact key</source>
        <translation>Tecla de contacto</translation>
    </message>
    <message>
        <source>Team key</source>
        <translation>Tecla de equipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter a label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Todos los equipos</translation>
    </message>
    <message>
        <source>Please choose a roster item</source>
        <translation>Elija un contacto</translation>
    </message>
    <message>
        <source>Unknown contact</source>
        <translation>Contacto desconocido</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Añadir tecla</translation>
    </message>
</context>
<context>
    <name>ConfigureHandsfreePopup</name>
    <message>
        <source>Configure handsfree audio devices</source>
        <translation>Configurar dispositivos de audio manos libres</translation>
    </message>
    <message>
        <source>You clicked handsfree the first time, please configure your audio devices. Set handsfree devices for microphone and speaker. When clicking ok, current audio is routed to the new selected devices.</source>
        <translation>Ha pulsado manos libres por primera vez; configure sus dispositivos de audio. Defina los dispositivos manos libres para micrófono y altavoz. Al pulsar Aceptar, el audio actual se dirige a los nuevos dispositivos seleccionados.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ConfigureProfile</name>
    <message>
        <source>Configure Profile</source>
        <translation>Configurar perfil</translation>
    </message>
    <message>
        <source>This is a system profile, therefore it can not be edited</source>
        <translation>Este es un perfil del sistema, por lo que no se puede editar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Activadores</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Missing name</source>
        <translation>Falta el nombre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Ignorar activadores</translation>
    </message>
    <message>
        <source>Actions when the profile is entered</source>
        <translation>Acciones al entrar en el perfil</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>Actions when the profile is left</source>
        <translation>Acciones al salir del perfil</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Añadir activador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>¿Cancelar realmente?</translation>
    </message>
    <message>
        <source>All changes on this profile will get lost</source>
        <translation>Se perderán todos los cambios de este perfil</translation>
    </message>
    <message>
        <source>You are about to delete profile action &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Está a punto de eliminar la acción de perfil &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Really delete?</source>
        <translation>¿Eliminar realmente?</translation>
    </message>
    <message>
        <source>You are about to delete profile trigger &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Está a punto de eliminar el activador de perfil &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Configure profile action</source>
        <translation>Configurar acción de perfil</translation>
    </message>
    <message>
        <source>Action description</source>
        <translation>Descripción de la acción</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>¿Cancelar realmente?</translation>
    </message>
    <message>
        <source>All changes on this profile action will get lost</source>
        <translation>Se perderán todos los cambios de esta acción de perfil</translation>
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
        <translation>Configurar activador horario del perfil</translation>
    </message>
    <message>
        <source>This is a system profile, therefore the time trigger can not be edited</source>
        <translation>Este es un perfil del sistema, por lo que el activador horario no se puede editar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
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
        <translation>Aumentar hora</translation>
    </message>
    <message>
        <source>Decrease hour</source>
        <translation>Disminuir hora</translation>
    </message>
    <message>
        <source>Increase minute</source>
        <translation>Aumentar minuto</translation>
    </message>
    <message>
        <source>Decrease minute</source>
        <translation>Disminuir minuto</translation>
    </message>
    <message>
        <source>Toggle am/pm</source>
        <translation>Alternar AM/PM</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 hora local)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Really cancel?</source>
        <translation>¿Cancelar realmente?</translation>
    </message>
    <message>
        <source>All changes on this profile time trigger will get lost</source>
        <translation>Se perderán todos los cambios de este activador horario</translation>
    </message>
</context>
<context>
    <name>ContactsButton</name>
    <message>
        <source>Contacts (%1)</source>
        <translation>Contactos (%1)</translation>
    </message>
</context>
<context>
    <name>CreateGroup</name>
    <message>
        <source>Please specify a groupname</source>
        <translation>Indique un nombre de grupo</translation>
    </message>
    <message>
        <source>Group has been created</source>
        <translation>Se ha creado el grupo</translation>
    </message>
    <message>
        <source>Failed to create group: %1</source>
        <translation>No se pudo crear el grupo: %1</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>No users in roster</source>
        <translation>No hay usuarios en la lista de contactos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Permitir invitados</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CropAvatarImagePopup</name>
    <message>
        <source>The file you selected can not be used as avatar, please select another one.</source>
        <translation>El archivo seleccionado no se puede usar como avatar; seleccione otro.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DebugModeToast</name>
    <message>
        <source>Create Supportinformation</source>
        <translation>Crear información de soporte</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>DebugModeToastPopup</name>
    <message>
        <source>The gathering of debug logs influences application and system perfomance. It should be turned off when not necessary any more. Be aware that personal data (e. g. Contents of Chat Messages, Journal entries) is collected as well.</source>
        <translation>La recopilación de registros de depuración afecta al rendimiento de la aplicación y del sistema. Debe desactivarse cuando ya no sea necesaria. Tenga en cuenta que también se recopilan datos personales (p. ej. el contenido de mensajes de chat o entradas del historial).</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Simulate Connection Failure</source>
        <translation>Simular un fallo de conexión</translation>
    </message>
</context>
<context>
    <name>DeletedMessageChatCell</name>
    <message>
        <source>This message was deleted.</source>
        <translation>Este mensaje se ha eliminado.</translation>
    </message>
</context>
<context>
    <name>DialTextField</name>
    <message>
        <source>Type number or search ...</source>
        <translation>Escriba un número o busque…</translation>
    </message>
</context>
<context>
    <name>DoorbellDetails</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Doorbell</source>
        <translation>Portero</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>No se puede marcar como favorito. Está sin conexión</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Generar avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Can open</source>
        <translation>Puede abrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Doorbell video</source>
        <translation>Vídeo del portero</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>This video stream is not supported. Please use a web address (http or https) or a streaming address (rtsp or rtsps).</source>
        <translation>Esta transmisión de vídeo no es compatible. Use una dirección web (http o https) o una dirección de streaming (rtsp o rtsps).</translation>
    </message>
</context>
<context>
    <name>DoorbellStillImage</name>
    <message>
        <source>could not load Image</source>
        <translation>No se pudo cargar la imagen</translation>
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
        <translation>Escriba DTMF…</translation>
    </message>
</context>
<context>
    <name>EditNotePopup</name>
    <message>
        <source>Add notes</source>
        <translation>Añadir notas</translation>
    </message>
    <message>
        <source>Add a note to a call with %1</source>
        <translation>Añadir una nota a una llamada con %1</translation>
    </message>
    <message>
        <source>Write notes ...</source>
        <translation>Escribir notas…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>EmojiPane</name>
    <message>
        <source>React to: %1 %2</source>
        <translation>Reaccionar a: %1 %2</translation>
    </message>
</context>
<context>
    <name>EmojiReactionsDetailPopup</name>
    <message>
        <source>All %1</source>
        <translation>Todas %1</translation>
    </message>
    <message>
        <source>Remove reaction</source>
        <translation>Quitar reacción</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>Recent Activity</source>
        <translation>Actividad reciente</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Switched on</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>There are no entries in the list</source>
        <translation>La lista no tiene entradas</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Extension switch</source>
        <translation>Conmutador de extensión</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>No se puede marcar como favorito. Está sin conexión</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Generar avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchLogList</name>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>FavoriteEntryButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Cannot set to favorite. You&apos;re offline</source>
        <translation>No se puede marcar como favorito. Está sin conexión</translation>
    </message>
</context>
<context>
    <name>FileAssetChatCell</name>
    <message>
        <source>Delete file</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>¿Desea continuar realmente?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Descargar y abrir archivo</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Añadir reacción</translation>
    </message>
</context>
<context>
    <name>FileAssetPreview</name>
    <message>
        <source>Click to open file</source>
        <translation>Haga clic para abrir el archivo</translation>
    </message>
    <message>
        <source>Click to download and open file</source>
        <translation>Haga clic para descargar y abrir el archivo</translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Filename: %1</source>
        <translation>Nombre de archivo: %1</translation>
    </message>
    <message>
        <source>Filesize: %1</source>
        <translation>Tamaño del archivo: %1</translation>
    </message>
    <message>
        <source>Show file info</source>
        <translation>Mostrar información del archivo</translation>
    </message>
    <message>
        <source>Remove the file</source>
        <translation>Quitar el archivo</translation>
    </message>
</context>
<context>
    <name>FileToastButtons</name>
    <message>
        <source>Open file directly</source>
        <translation>Abrir el archivo directamente</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Close notification</source>
        <translation>Cerrar la notificación</translation>
    </message>
</context>
<context>
    <name>FileToastPopup</name>
    <message>
        <source>Open file directly</source>
        <translation>Abrir el archivo directamente</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>FileTransferToastButtons</name>
    <message>
        <source>Waiting For Acceptance from %1</source>
        <translation>Esperando la aceptación de %1</translation>
    </message>
    <message>
        <source>New file Transfer from %1</source>
        <translation>Nueva transferencia de archivo de %1</translation>
    </message>
    <message>
        <source>Sending file to %1</source>
        <translation>Enviando archivo a %1</translation>
    </message>
    <message>
        <source>File Transfer in progress (%1)</source>
        <translation>Transferencia de archivo en curso (%1)</translation>
    </message>
    <message>
        <source>File transfer (%2) to %1 successfully finished</source>
        <translation>Transferencia de archivo (%2) a %1 completada correctamente</translation>
    </message>
    <message>
        <source>File transfer from %1 successfully finished</source>
        <translation>Transferencia de archivo de %1 completada correctamente</translation>
    </message>
    <message>
        <source>File transfer (%1) %2 %3 canceled</source>
        <translation>Transferencia de archivo (%1) %2 %3 cancelada</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Error on file transfer</source>
        <translation>Error en la transferencia de archivo</translation>
    </message>
    <message>
        <source>Accept file transfer</source>
        <translation>Aceptar la transferencia de archivo</translation>
    </message>
    <message>
        <source>Abort file transfer</source>
        <translation>Interrumpir la transferencia de archivo</translation>
    </message>
    <message>
        <source>Open file directly</source>
        <translation>Abrir el archivo directamente</translation>
    </message>
</context>
<context>
    <name>FollowMeInfo</name>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>partly off</source>
        <translation>parcialmente desactivado</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Incoming calls: </source>
        <translation>Llamadas entrantes: </translation>
    </message>
</context>
<context>
    <name>FollowMeInfoPopup</name>
    <message>
        <source>You can not be called.</source>
        <translation>No se le puede llamar.</translation>
    </message>
    <message>
        <source>You can not receive: %1 %2 %3</source>
        <translation>No puede recibir: %1 %2 %3</translation>
    </message>
    <message>
        <source>&lt;br&gt;- internal calls</source>
        <translation>&lt;br&gt;- llamadas internas</translation>
    </message>
    <message>
        <source>&lt;br&gt;- external calls</source>
        <translation>&lt;br&gt;- llamadas externas</translation>
    </message>
    <message>
        <source>&lt;br&gt;- queue calls</source>
        <translation>&lt;br&gt;- llamadas de cola</translation>
    </message>
    <message>
        <source>Either go to </source>
        <translation>Vaya a los </translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ajustes</translation>
    </message>
    <message>
        <source> and enable your phones or switch to another profile which changes your device settings.</source>
        <translation> y active sus teléfonos, o cambie a otro perfil que modifique la configuración de sus dispositivos.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsDevice</name>
    <message>
        <source>Paired</source>
        <translation>Emparejado</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>No emparejado</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Desemparejar</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>BLF</translation>
    </message>
    <message>
        <source>Configuration denied by admin!</source>
        <translation>¡Configuración denegada por el administrador!</translation>
    </message>
    <message>
        <source>The softphone is disabled</source>
        <translation>El softphone está desactivado</translation>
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
        <translation>Externa</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation>Retardo (s)</translation>
    </message>
</context>
<context>
    <name>FollowMeSettingsPopup</name>
    <message>
        <source>Follow Me Settings</source>
        <translation>Ajustes de Follow-me</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>%1 started a group call</source>
        <translation>%1 ha iniciado una llamada de grupo</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>GroupCallParticipantCell</name>
    <message>
        <source>Guest in the web browser</source>
        <translation>Invitado en el navegador web</translation>
    </message>
    <message>
        <source>Start chat with</source>
        <translation>Iniciar chat con</translation>
    </message>
</context>
<context>
    <name>GroupDetailsView</name>
    <message>
        <source>Invitation to Group &quot;%1&quot;
URL: %2
Dial-in Number: %3
PIN: %4</source>
        <translation>Invitación al grupo «%1»
URL: %2
Número de acceso: %3
PIN: %4</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>No se puede marcar como favorito. Está sin conexión</translation>
    </message>
    <message>
        <source>Allow guests</source>
        <translation>Permitir invitados</translation>
    </message>
    <message>
        <source>You are about to change the group type to invited again. Guests will no longer be able to join this group. Do you really want to continue?</source>
        <translation>Está a punto de cambiar el tipo de grupo de nuevo a «por invitación». Los invitados ya no podrán unirse a este grupo. ¿Desea continuar realmente?</translation>
    </message>
    <message>
        <source>Leave Group</source>
        <translation>Abandonar el grupo</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>Está a punto de abandonar este grupo. Después, otra persona tendrá que invitarle de nuevo. Si es la última persona, el grupo se cerrará y archivará.</translation>
    </message>
    <message>
        <source>Group name has been changed</source>
        <translation>Se ha cambiado el nombre del grupo</translation>
    </message>
    <message>
        <source>Failed to change group name: %1</source>
        <translation>No se pudo cambiar el nombre del grupo: %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation>Participantes (%1)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Group details can not be changed. You&apos;re offline</source>
        <translation>No se pueden cambiar los detalles del grupo. Está sin conexión</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Generar avatar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Save group name</source>
        <translation>Guardar nombre del grupo</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenciar notificaciones</translation>
    </message>
    <message>
        <source>Notifications muted</source>
        <translation>Notificaciones silenciadas</translation>
    </message>
    <message>
        <source>Muted forever</source>
        <translation>Silenciadas para siempre</translation>
    </message>
    <message>
        <source>Until: %1</source>
        <translation>Hasta: %1</translation>
    </message>
    <message>
        <source>Dial in number</source>
        <translation>Número de acceso</translation>
    </message>
    <message>
        <source>Dial in Number is not configured. Guests will only be able to join via Web-Browser, not via PSTN Phone</source>
        <translation>No hay número de acceso configurado. Los invitados solo podrán unirse por el navegador web, no por teléfono a través de la red pública</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Meeting URL</source>
        <translation>URL de la reunión</translation>
    </message>
    <message>
        <source>Copy URL to clipboard</source>
        <translation>Copiar URL al portapapeles</translation>
    </message>
    <message>
        <source>Copy Invitation to Clipboard</source>
        <translation>Copiar invitación al portapapeles</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Abandonar el grupo</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Leave Group</source>
        <translation>Abandonar el grupo</translation>
    </message>
    <message>
        <source>You are about to leave this group. If you leave, some one else needs to invite you again. If you&apos;re the last one, the group will be closed and archived.</source>
        <translation>Está a punto de abandonar este grupo. Después, otra persona tendrá que invitarle de nuevo. Si es la última persona, el grupo se cerrará y archivará.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message numerus="yes">
        <source>%n participant(s)</source>
        <translation>
            <numerusform>%n participante</numerusform>
            <numerusform>%n participantes</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Group info</source>
        <translation>Información del grupo</translation>
    </message>
    <message>
        <source>Group images</source>
        <translation>Imágenes del grupo</translation>
    </message>
    <message>
        <source>Group files</source>
        <translation>Archivos del grupo</translation>
    </message>
    <message>
        <source>Mute group</source>
        <translation>Silenciar grupo</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Exit group</source>
        <translation>Salir del grupo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GroupParticipantCell</name>
    <message>
        <source>Start chat with</source>
        <translation>Iniciar chat con</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Quitar del grupo</translation>
    </message>
</context>
<context>
    <name>GroupParticipants</name>
    <message>
        <source>Add participant</source>
        <translation>Añadir participante</translation>
    </message>
</context>
<context>
    <name>GroupSelector</name>
    <message>
        <source>All groups</source>
        <translation>Todos los grupos</translation>
    </message>
    <message>
        <source>No groups available</source>
        <translation>No hay grupos disponibles</translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Enabling Support</source>
        <translation>Activando la compatibilidad</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Espere mientras se activan los servicios necesarios.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Detener e ignorar %1 en el futuro</translation>
    </message>
</context>
<context>
    <name>HeadsetToastButtons</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Ignore %1</source>
        <translation>Ignorar %1</translation>
    </message>
</context>
<context>
    <name>IncomingCall</name>
    <message>
        <source>Incoming Call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Accept incoming call</source>
        <translation>Contestar la llamada entrante</translation>
    </message>
    <message>
        <source>Decline incoming call</source>
        <translation>Rechazar la llamada entrante</translation>
    </message>
</context>
<context>
    <name>IncomingDoorbellCallView</name>
    <message>
        <source>Incoming doorbell call</source>
        <translation>Llamada del portero</translation>
    </message>
    <message>
        <source>Mute ringtone</source>
        <translation>Silenciar tono</translation>
    </message>
    <message>
        <source>Mute incoming call</source>
        <translation>Silenciar la llamada entrante</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Open Open Doorbell video stream in a separate window</source>
        <translation>Abrir el vídeo del portero en una ventana aparte</translation>
    </message>
    <message>
        <source>Accept doorbell call</source>
        <translation>Contestar la llamada del portero</translation>
    </message>
    <message>
        <source>Decline doorbell call</source>
        <translation>Rechazar la llamada del portero</translation>
    </message>
</context>
<context>
    <name>InlineConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Mostrar más</translation>
    </message>
</context>
<context>
    <name>InvalidSelectedDeviceToastPopup</name>
    <message>
        <source>Your current configuration is not supported, a mobile phone in GSM only mode can&apos;t be remote controlled. Please select another preferred device or turn of GSM mode for the current preferred device.</source>
        <translation>Su configuración actual no es compatible: un móvil en modo solo GSM no se puede controlar a distancia. Seleccione otro dispositivo preferido o desactive el modo GSM del dispositivo preferido actual.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Disable GSM only for mobile</source>
        <translation>Desactivar solo GSM para el móvil</translation>
    </message>
</context>
<context>
    <name>JournalAddLabelPopup</name>
    <message>
        <source>You need to select a label and set a value</source>
        <translation>Debe seleccionar una etiqueta e indicar un valor</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Select one of the available labels to add them.</source>
        <translation>Seleccione una de las etiquetas disponibles para añadirla.</translation>
    </message>
    <message>
        <source>Filter ...</source>
        <translation>Filtrar…</translation>
    </message>
    <message>
        <source>No labels available</source>
        <translation>No hay etiquetas disponibles</translation>
    </message>
    <message>
        <source>Enter a value ...</source>
        <translation>Introduzca un valor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>JournalButton</name>
    <message>
        <source>Call History (%1)</source>
        <translation>Historial de llamadas (%1)</translation>
    </message>
</context>
<context>
    <name>JournalCell</name>
    <message>
        <source>%1 (%2) Date: %3 Duration: %4 Direction: %5</source>
        <translation>%1 (%2) Fecha: %3 Duración: %4 Dirección: %5</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Saliente</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Entrada del historial no atendida</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Ningún dispositivo seleccionado</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Enviar un fax</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Iniciar una llamada</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copiar detalles</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Copiar número</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Enviar número al teclado</translation>
    </message>
    <message>
        <source>Forward details via Chat</source>
        <translation>Reenviar detalles por chat</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marcar como no leído</translation>
    </message>
    <message>
        <source>Forward details via E-Mail</source>
        <translation>Reenviar detalles por correo electrónico</translation>
    </message>
</context>
<context>
    <name>JournalDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>No se puede enviar la nota mientras el cliente está sin conexión</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>El texto de la nota es demasiado largo, ¡máximo %1 caracteres!</translation>
    </message>
    <message>
        <source>You&apos;re currently offline, can&apos;t display all details.</source>
        <translation>Está sin conexión, no se pueden mostrar todos los detalles.</translation>
    </message>
    <message>
        <source>Download fax file</source>
        <translation>Descargar archivo de fax</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Iniciar una llamada</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Participant&apos;s name</source>
        <translation>Nombre del participante</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Realizado por</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Añadir etiquetas</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Aún no hay etiquetas</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Escribir un nuevo comentario…</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>AI Transcription</source>
        <translation>Transcripción con IA</translation>
    </message>
    <message>
        <source>Copy transcription</source>
        <translation>Copiar transcripción</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Pida a su administrador que active la transcripción con IA para recibir transcripciones automáticas</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Error al generar la transcripción</translation>
    </message>
    <message>
        <source>Please give us a moment. Transcription in progress...</source>
        <translation>Un momento, por favor. Transcripción en curso…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Archivo de grabación</translation>
    </message>
    <message>
        <source>Audiofile not available</source>
        <translation>Archivo de audio no disponible</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Hold/Connected/Ringing Time</source>
        <translation>Tiempo en espera/conectado/sonando</translation>
    </message>
    <message>
        <source>%1 / %2 / %3</source>
        <translation>%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Previous Hops</source>
        <translation>Saltos anteriores</translation>
    </message>
    <message>
        <source>Last 3 calls</source>
        <translation>Últimas 3 llamadas</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>contestada</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>no contestada</translation>
    </message>
    <message>
        <source>transfered</source>
        <translation>transferida</translation>
    </message>
    <message>
        <source>The note was not saved.</source>
        <translation>La nota no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>JournalDetailsHeader</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Unhandled journal entry</source>
        <translation>Entrada del historial no atendida</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation>Marcar leído</translation>
    </message>
    <message>
        <source>Mark unread</source>
        <translation>Marcar no leído</translation>
    </message>
</context>
<context>
    <name>JournalEntryChatCell</name>
    <message>
        <source>Missed outgoing call</source>
        <translation>Llamada saliente perdida</translation>
    </message>
    <message>
        <source>Missed incoming call</source>
        <translation>Llamada entrante perdida</translation>
    </message>
    <message>
        <source>Outgoing call - %1</source>
        <translation>Llamada saliente - %1</translation>
    </message>
    <message>
        <source>Incoming call - %1</source>
        <translation>Llamada entrante - %1</translation>
    </message>
</context>
<context>
    <name>JournalFilterBox</name>
    <message>
        <source>Filter options</source>
        <translation>Opciones de filtro</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>No leídos</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Borrar filtro</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrar…</translation>
    </message>
</context>
<context>
    <name>JournalFilterOptions</name>
    <message>
        <source>Global journal filter</source>
        <translation>Filtro global del historial</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the global journal</source>
        <translation>Puede configurar qué tipos de llamada desea ver en el historial global</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Restablecer filtro</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Tipo de llamada</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externa</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Call direction</source>
        <translation>Dirección de la llamada</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Saliente</translation>
    </message>
    <message>
        <source>Call outcome</source>
        <translation>Resultado de la llamada</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Contestadas</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Show System Calls</source>
        <translation>Mostrar llamadas del sistema</translation>
    </message>
    <message>
        <source>Show WhatsApp messages</source>
        <translation>Mostrar mensajes de WhatsApp</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Filtro del historial de equipo</translation>
    </message>
    <message>
        <source>Here you can specify which teams you want to see in the global journal</source>
        <translation>Aquí puede indicar qué equipos desea ver en el historial global</translation>
    </message>
    <message>
        <source>A separat team journal you can also find in the team view</source>
        <translation>También encontrará un historial de equipo aparte en la vista de equipo</translation>
    </message>
</context>
<context>
    <name>JournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Opciones de filtro del historial</translation>
    </message>
</context>
<context>
    <name>JournalList</name>
    <message>
        <source>Journal</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Marcar leídas</translation>
    </message>
    <message>
        <source>Functionality only available when online</source>
        <translation>Función disponible solo con conexión</translation>
    </message>
    <message>
        <source>There are no unread calls</source>
        <translation>No hay llamadas sin leer</translation>
    </message>
    <message>
        <source>There are no entries in the journal</source>
        <translation>No hay entradas en el historial</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Quitar el filtro actual</translation>
    </message>
    <message>
        <source>Really continue?</source>
        <translation>¿Continuar realmente?</translation>
    </message>
    <message numerus="yes">
        <source>If you continue, all journal entries will be marked as read, regardless of the current filter. This will affect %n entries.</source>
        <translation>
            <numerusform>Si continúa, todas las entradas del historial se marcarán como leídas, independientemente del filtro actual. Esto afectará a %n entrada.</numerusform>
            <numerusform>Si continúa, todas las entradas del historial se marcarán como leídas, independientemente del filtro actual. Esto afectará a %n entradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll up to top</source>
        <translation>Desplazarse hasta arriba</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>redirected incoming call</source>
        <translation>llamada entrante desviada</translation>
    </message>
    <message>
        <source>redirected outgoing call</source>
        <translation>llamada saliente desviada</translation>
    </message>
    <message>
        <source>answered by %1</source>
        <translation>contestada por %1</translation>
    </message>
    <message>
        <source>missed incoming call (all devices disabled)</source>
        <translation>llamada entrante perdida (todos los dispositivos desactivados)</translation>
    </message>
    <message>
        <source>missed incoming call</source>
        <translation>llamada entrante perdida</translation>
    </message>
    <message>
        <source>picked by another user</source>
        <translation>capturada por otro usuario</translation>
    </message>
    <message>
        <source>incoming fax</source>
        <translation>fax entrante</translation>
    </message>
    <message>
        <source>answered incoming call</source>
        <translation>llamada entrante contestada</translation>
    </message>
    <message>
        <source>failed outgoing fax</source>
        <translation>fax saliente fallido</translation>
    </message>
    <message>
        <source>unanswered outgoing call (all devices disabled)</source>
        <translation>llamada saliente sin respuesta (todos los dispositivos desactivados)</translation>
    </message>
    <message>
        <source>unanswered outgoing call</source>
        <translation>llamada saliente sin respuesta</translation>
    </message>
    <message>
        <source>outgoing fax</source>
        <translation>fax saliente</translation>
    </message>
    <message>
        <source>answered outgoing call</source>
        <translation>llamada saliente contestada</translation>
    </message>
    <message>
        <source>Generating transcription failed</source>
        <translation>Error al generar la transcripción</translation>
    </message>
    <message>
        <source>AI Transcription in progress...</source>
        <translation>Transcripción con IA en curso…</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>IA: %1</translation>
    </message>
    <message>
        <source>Unknown transcription Failure</source>
        <translation>Error de transcripción desconocido</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>inbound</source>
        <translation>entrante</translation>
    </message>
    <message>
        <source>outbound</source>
        <translation>saliente</translation>
    </message>
    <message>
        <source>You called on behalf of</source>
        <translation>Llamó en nombre de</translation>
    </message>
    <message>
        <source>called on behalf of</source>
        <translation>llamó en nombre de</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Enabling Support</source>
        <translation>Activando la compatibilidad</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Espere mientras se activan los servicios necesarios.</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Detener e ignorar %1 en el futuro</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>LabelCell</name>
    <message>
        <source>Remove label</source>
        <translation>Quitar etiqueta</translation>
    </message>
    <message>
        <source>Copy Label</source>
        <translation>Copiar etiqueta</translation>
    </message>
    <message>
        <source>Filter for this label</source>
        <translation>Filtrar por esta etiqueta</translation>
    </message>
</context>
<context>
    <name>LearnableShortcut</name>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Grabando…</translation>
    </message>
    <message>
        <source>Invalid Key!</source>
        <translation>¡Tecla no válida!</translation>
    </message>
    <message>
        <source>No Shortcut</source>
        <translation>Sin atajo</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Cambiar atajo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>LicensePopup</name>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LocationAndDevices</name>
    <message>
        <source>Off - (use vesmor App for Calls)</source>
        <translation>Desactivado - (usar la app vesmor para llamadas)</translation>
    </message>
    <message>
        <source>Devices settings are blocked while phoning</source>
        <translation>Los ajustes de dispositivos están bloqueados durante una llamada</translation>
    </message>
    <message>
        <source>(There is no device)</source>
        <translation>(No hay ningún dispositivo)</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>My phones</source>
        <translation>Mis teléfonos</translation>
    </message>
    <message>
        <source>Follow Me Settings</source>
        <translation>Ajustes de Follow-me</translation>
    </message>
</context>
<context>
    <name>LocationTextItem</name>
    <message>
        <source>Available on personal computer</source>
        <translation>Disponible en el ordenador</translation>
    </message>
    <message>
        <source>Available on mobile device</source>
        <translation>Disponible en el dispositivo móvil</translation>
    </message>
</context>
<context>
    <name>LockingPane</name>
    <message>
        <source>Loading ...</source>
        <translation>Cargando…</translation>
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
        <translation>¿Reiniciar realmente?</translation>
    </message>
    <message>
        <source>You are about to restart vesmor Client. Do you really want to continue?</source>
        <translation>Está a punto de reiniciar el cliente vesmor. ¿Desea continuar realmente?</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Could not open phonebook entry</source>
        <translation>No se pudo abrir la entrada de la agenda</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>No se puede enviar el fax. No hay ningún dispositivo de fax virtual disponible.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MessageChatCell</name>
    <message>
        <source>Really delete message?</source>
        <translation>¿Eliminar realmente el mensaje?</translation>
    </message>
    <message>
        <source>Do you really want to continue?</source>
        <translation>¿Desea continuar realmente?</translation>
    </message>
    <message>
        <source>React with an emoji</source>
        <translation>Reaccionar con un emoji</translation>
    </message>
    <message>
        <source>More emojis.</source>
        <translation>Más emojis.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add reaction</source>
        <translation>Añadir reacción</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Missed call</source>
        <translation>Llamada perdida</translation>
    </message>
    <message numerus="yes">
        <source>%n missed calls</source>
        <translation>
            <numerusform>%n llamada perdida</numerusform>
            <numerusform>%n llamadas perdidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MuteChatPopup</name>
    <message>
        <source>Mute %1 for ...</source>
        <translation>Silenciar %1 durante…</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 horas</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenciar notificaciones</translation>
    </message>
</context>
<context>
    <name>MyAccountSettings</name>
    <message>
        <source>My Account Settings</source>
        <translation>Ajustes de mi cuenta</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Mostrar PIN</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Ocultar PIN</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
</context>
<context>
    <name>MyDeviceItem</name>
    <message>
        <source>Paired</source>
        <translation>Emparejado</translation>
    </message>
    <message>
        <source>Not paired</source>
        <translation>No emparejado</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Desemparejar</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>Configure BLF</source>
        <translation>Configurar BLF</translation>
    </message>
</context>
<context>
    <name>MyDevicesSettings</name>
    <message>
        <source>My Phones</source>
        <translation>Mis teléfonos</translation>
    </message>
</context>
<context>
    <name>NoCallActive</name>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>Ningún dispositivo seleccionado, no se puede marcar</translation>
    </message>
    <message>
        <source>Can not send fax. You&apos;re offline</source>
        <translation>No se puede enviar el fax. Está sin conexión</translation>
    </message>
    <message>
        <source>Phone menu</source>
        <translation>Menú del teléfono</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>RDP Mode Active</source>
        <translation>Modo RDP activo</translation>
    </message>
    <message>
        <source>Call outbound as</source>
        <translation>Llamar como</translation>
    </message>
    <message>
        <source>Call mailbox</source>
        <translation>Llamar al buzón de voz</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Enviar un fax</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Rellamada</translation>
    </message>
    <message>
        <source>Start the call</source>
        <translation>Iniciar la llamada</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Sign in with your company account in your web browser.</source>
        <translation>Inicie sesión con la cuenta de su empresa en su navegador web.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Ajustes del proxy</translation>
    </message>
</context>
<context>
    <name>NoPhone</name>
    <message>
        <source>Phone menu</source>
        <translation>Menú del teléfono</translation>
    </message>
    <message>
        <source>You don&apos;t have a phone!</source>
        <translation>¡No tiene ningún teléfono!</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Cerrar todo</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s notifications</source>
        <translation>Usar las notificaciones del escritorio</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Call notifications</source>
        <translation>Notificaciones de llamada</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>During ringing only</source>
        <translation>Solo mientras suena</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Missed calls</source>
        <translation>Llamadas perdidas</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Todas las llamadas</translation>
    </message>
    <message>
        <source>Direct calls only</source>
        <translation>Solo llamadas directas</translation>
    </message>
    <message>
        <source>Team calls only</source>
        <translation>Solo llamadas de equipo</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Notificaciones de captura</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Notificaciones de llamadas de grupo</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Chat message notifications</source>
        <translation>Notificaciones de mensajes de chat</translation>
    </message>
    <message>
        <source>Messenger notifications</source>
        <translation>Notificaciones de mensajería</translation>
    </message>
    <message>
        <source>Show message notifications for (seconds)</source>
        <translation>Mostrar notificaciones de mensajes durante (segundos)</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play a tone</source>
        <translation>Reproducir un sonido</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>No notifications during a group call</source>
        <translation>Sin notificaciones durante una llamada de grupo</translation>
    </message>
    <message>
        <source>No notifications while sharing the screen</source>
        <translation>Sin notificaciones mientras se comparte la pantalla</translation>
    </message>
</context>
<context>
    <name>OutboundCallbackPopup</name>
    <message>
        <source>yourself</source>
        <translation>usted mismo</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Intenta llamar a %1 como %2. Originalmente contestó la llamada como %3. Seleccione la identidad o la línea troncal que desea usar para llamar.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Intenta llamar a %1 como %2. Originalmente llamó como %3. Seleccione la identidad o la línea troncal que desea usar para llamar.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Intenta llamar a %1 como %2. Originalmente %3 contestó la llamada como %4. Seleccione la identidad o la línea troncal que desea usar para llamar.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Intenta llamar a %1 como %2. Originalmente %3 llamó como %4. Seleccione la identidad o la línea troncal que desea usar para llamar.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Enrutamiento saliente para %1</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Iniciar una llamada</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>More...</source>
        <translation>Más…</translation>
    </message>
</context>
<context>
    <name>PDFWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>Supervisión de PDF</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Todo archivo *.pdf colocado en esta carpeta se moverá a la subcarpeta «Send» una vez procesado por el cliente, aunque cancele el trabajo de fax.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Carpeta supervisada</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>¡No se ha definido la carpeta supervisada!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Clear watched folder</source>
        <translation>Borrar la carpeta supervisada</translation>
    </message>
    <message>
        <source>Auto sending</source>
        <translation>Envío automático</translation>
    </message>
    <message>
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title and notification email can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>Los campos de control del fax se pueden extraer automáticamente del PDF detectado. Para ello, el PDF debe contener al menos &apos;@@+FAX:(number)@@&apos; para extraer el número de destino. Además, el título del trabajo y el correo de notificación se pueden extraer con &apos;@@+TAG:(jobTitle)@@&apos;.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Ruta del ejecutable de Ghostscript</translation>
    </message>
    <message>
        <source>Automatic sending needs a working Ghostscript installation. Install it from your distribution&apos;s packages or from the Ghostscript web site, or choose the path of its executable.</source>
        <translation>El envío automático necesita una instalación de Ghostscript que funcione. Instálelo desde los paquetes de su distribución o desde el sitio web de Ghostscript, o elija la ruta de su ejecutable.</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>¡No se ha definido la ruta de Ghostscript!</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear ghostscript path</source>
        <translation>Borrar la ruta de Ghostscript</translation>
    </message>
    <message>
        <source>Send timeout (secs)</source>
        <translation>Tiempo de espera de envío (s)</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
</context>
<context>
    <name>PairingView</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Válido durante %1:%2 minutos más</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>No es posible emparejar en este momento, ¡consulte a su administrador!</translation>
    </message>
    <message>
        <source>Pairing</source>
        <translation>Emparejamiento</translation>
    </message>
    <message>
        <source>Download vesmor-App</source>
        <translation>Descargar la app vesmor</translation>
    </message>
    <message>
        <source>With the vesmor app you take your phone lines, chats and contacts with you on your mobile phone.</source>
        <translation>Con la app vesmor lleva sus líneas telefónicas, chats y contactos en su teléfono móvil.</translation>
    </message>
    <message>
        <source>Open appstore</source>
        <translation>Abrir App Store</translation>
    </message>
    <message>
        <source>Open playstore</source>
        <translation>Abrir Play Store</translation>
    </message>
    <message>
        <source>Start app and scan the QR Code</source>
        <translation>Inicie la app y escanee el código QR</translation>
    </message>
    <message>
        <source>Start the app on your mobile phone and grant camera access. Now scan the QR Code displayed here and all your settings will be automatically imported.</source>
        <translation>Inicie la app en su teléfono móvil y permita el acceso a la cámara. Escanee el código QR que se muestra aquí y todos sus ajustes se importarán automáticamente.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pairing successfully done</source>
        <translation>Emparejamiento completado</translation>
    </message>
    <message>
        <source>You are connected successfully with your mobile device.</source>
        <translation>Se ha conectado correctamente con su dispositivo móvil.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New fax job</source>
        <translation>Nuevo trabajo de fax</translation>
    </message>
</context>
<context>
    <name>PhonebookButton</name>
    <message>
        <source>Phone Book (%1)</source>
        <translation>Agenda (%1)</translation>
    </message>
</context>
<context>
    <name>PhonebookCell</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Error al marcar, ningún dispositivo seleccionado</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Marcar: %1</translation>
    </message>
    <message>
        <source>Send a Fax to: %1</source>
        <translation>Enviar un fax a: %1</translation>
    </message>
    <message>
        <source>Send a Mail to: %1</source>
        <translation>Enviar un correo a: %1</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Enviar un mensaje de WhatsApp a: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookDetails</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Introduzca un correo electrónico válido.</translation>
    </message>
    <message>
        <source>Invalid characters have been found in some phone numbers and were cleaned up.</source>
        <translation>Se encontraron caracteres no válidos en algunos números de teléfono y se han eliminado.</translation>
    </message>
    <message>
        <source>Please enter a display name before saving this entry.</source>
        <translation>Introduzca un nombre para mostrar antes de guardar esta entrada.</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>No se pueden guardar etiquetas sin valores.</translation>
    </message>
    <message>
        <source>Changes were saved</source>
        <translation>Se han guardado los cambios</translation>
    </message>
    <message>
        <source>Could not save entry</source>
        <translation>No se pudo guardar la entrada</translation>
    </message>
    <message>
        <source>Phonebook entry was created, journal entries are not changed retrospectively!</source>
        <translation>Se ha creado la entrada de la agenda; ¡las entradas del historial no se modifican retroactivamente!</translation>
    </message>
    <message>
        <source>Could not create entry</source>
        <translation>No se pudo crear la entrada</translation>
    </message>
    <message>
        <source>Could not delete entry</source>
        <translation>No se pudo eliminar la entrada</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Could not save</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Phonebook entry cannot be changed</source>
        <translation>La entrada de la agenda no se puede modificar</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Copy to private</source>
        <translation>Copiar a privada</translation>
    </message>
    <message>
        <source>Copy to global</source>
        <translation>Copiar a global</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Error al marcar, ningún dispositivo seleccionado</translation>
    </message>
    <message>
        <source>Send fax to: %1</source>
        <translation>Enviar fax a: %1</translation>
    </message>
    <message>
        <source>Dial: %1</source>
        <translation>Marcar: %1</translation>
    </message>
</context>
<context>
    <name>PhonebookEntryCell</name>
    <message>
        <source>Can not create phonebook entry, you&apos;re offline.</source>
        <translation>No se puede crear la entrada de la agenda, está sin conexión.</translation>
    </message>
    <message>
        <source>Phonebookentry</source>
        <translation>Entrada de la agenda</translation>
    </message>
    <message>
        <source>Open phonebook entry</source>
        <translation>Abrir entrada de la agenda</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Añadir entrada a la agenda</translation>
    </message>
    <message>
        <source>DisplayName</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Create global</source>
        <translation>Crear global</translation>
    </message>
    <message>
        <source>Create private</source>
        <translation>Crear privada</translation>
    </message>
</context>
<context>
    <name>PhonebookView</name>
    <message>
        <source>You&apos;re offline. Can not create a new phonebook entry.</source>
        <translation>Está sin conexión. No se puede crear una nueva entrada en la agenda.</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrar…</translation>
    </message>
    <message>
        <source>You are offline, unable to display phonebook entries</source>
        <translation>Está sin conexión, no se pueden mostrar las entradas de la agenda</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Add phone book entry</source>
        <translation>Añadir entrada a la agenda</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>No hay entradas en la agenda que coincidan con el filtro</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook</source>
        <translation>No hay entradas en la agenda</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>calls %1</source>
        <translation>llama a %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Capturar</translation>
    </message>
</context>
<context>
    <name>ProfileActionsList</name>
    <message>
        <source>No actions configured yet</source>
        <translation>Aún no hay acciones configuradas</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move action up</source>
        <translation>Subir acción</translation>
    </message>
    <message>
        <source>Move action down</source>
        <translation>Bajar acción</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar información</translation>
    </message>
</context>
<context>
    <name>ProfileComboBox</name>
    <message>
        <source>Change status text</source>
        <translation>Cambiar texto de estado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Abrir lista</translation>
    </message>
</context>
<context>
    <name>ProfileSettings</name>
    <message>
        <source>Profile settings</source>
        <translation>Ajustes de perfiles</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Profiles settings blocked during active call</source>
        <translation>Los ajustes de perfiles están bloqueados durante una llamada activa</translation>
    </message>
    <message>
        <source>Profiles are only available if the client is online</source>
        <translation>Los perfiles solo están disponibles si el cliente está conectado</translation>
    </message>
    <message>
        <source>No profiles configured yet</source>
        <translation>Aún no hay perfiles configurados</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>Really delete profile?</source>
        <translation>¿Eliminar realmente el perfil?</translation>
    </message>
    <message>
        <source>Do you really want to delete profile &quot;%1&quot;?</source>
        <translation>¿Desea realmente eliminar el perfil «%1»?</translation>
    </message>
    <message>
        <source>Show profile details</source>
        <translation>Mostrar detalles del perfil</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Añadir perfil</translation>
    </message>
</context>
<context>
    <name>ProfileTriggerList</name>
    <message>
        <source>No trigger configured yet</source>
        <translation>Aún no hay activadores configurados</translation>
    </message>
    <message>
        <source>%1:%2 %3</source>
        <translation>%1:%2 %3</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Show profile trigger details</source>
        <translation>Mostrar detalles del activador</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 wrote</source>
        <translation>%1 escribió</translation>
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
        <translation>Número</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Exclamation Mark</source>
        <translation>Signo de exclamación</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Question Mark</source>
        <translation>Signo de interrogación</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Marca de verificación</translation>
    </message>
    <message>
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Error en el mensaje. No se pudo autenticar al usuario de la app.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Error en el mensaje. Se ha alcanzado el límite de mensajes de la API en la nube.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>El mensaje no se envió como parte de un experimento.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>No se pudo enviar el mensaje debido a un error desconocido.</translation>
    </message>
    <message>
        <source>Message failed. Permission is either not granted or has been removed.</source>
        <translation>Error en el mensaje. El permiso no se ha concedido o se ha retirado.</translation>
    </message>
    <message>
        <source>Message failed. The request is missing a required parameter.</source>
        <translation>Error en el mensaje. Falta un parámetro obligatorio en la solicitud.</translation>
    </message>
    <message>
        <source>Message failed. One or more parameter values are invalid.</source>
        <translation>Error en el mensaje. Uno o varios valores de parámetros no son válidos.</translation>
    </message>
    <message>
        <source>Message failed. A WhatsApp service is temporarily unavailable.</source>
        <translation>Error en el mensaje. Un servicio de WhatsApp no está disponible temporalmente.</translation>
    </message>
    <message>
        <source>Unable to deliver message.</source>
        <translation>No se puede entregar el mensaje.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Error en el mensaje. Se ha producido un error relacionado con su método de pago.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>No se pudo enviar el mensaje porque han pasado más de 24 horas desde la última respuesta del destinatario al número del remitente. Use una [plantilla](do:openTemplateEditor) para iniciar una nueva conversación.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>No se pudo enviar el mensaje porque hay restricciones sobre cuántos mensajes se pueden enviar desde este número de teléfono.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Este mensaje no se entregó para mantener una interacción saludable en el ecosistema.</translation>
    </message>
    <message>
        <source>Message failed. Unsupported message type.</source>
        <translation>Error en el mensaje. Tipo de mensaje no compatible.</translation>
    </message>
    <message>
        <source>Unable to download the media sent by the user.</source>
        <translation>No se pueden descargar los medios enviados por el usuario.</translation>
    </message>
    <message>
        <source>Unable to upload the media used in the message.</source>
        <translation>No se pueden subir los medios usados en el mensaje.</translation>
    </message>
    <message>
        <source>Message failed. Too many messages sent from the sender phone number to the same recipient phone number in a short period of time.</source>
        <translation>Error en el mensaje. Se han enviado demasiados mensajes desde el número del remitente al mismo destinatario en poco tiempo.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Error en el mensaje. El servidor no está disponible temporalmente.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>No se pudo enviar el mensaje por un error desconocido en los parámetros de la solicitud.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>No se pudo enviar el mensaje. Algo ha fallado; consulte a su administrador.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>United States of America</source>
        <translation>Estados Unidos de América</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abjasia</translation>
    </message>
    <message>
        <source>Republic of Kazakhstan</source>
        <translation>República de Kazajistán</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federación de Rusia</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>el archivo no existe o no es un archivo normal</translation>
    </message>
    <message>
        <source>file too large for WhatsApp %1 (size %2 MB, max %3 MB)</source>
        <translation>archivo demasiado grande para WhatsApp %1 (tamaño %2 MB, máx. %3 MB)</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>tipo de medio no compatible con WhatsApp (%1)</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>You are not a dymamic user in any of the existing teams</source>
        <translation>No es usuario dinámico en ninguno de los equipos existentes</translation>
    </message>
</context>
<context>
    <name>QuickEmojiReactionPopup</name>
    <message>
        <source>More emojis.</source>
        <translation>Más emojis.</translation>
    </message>
</context>
<context>
    <name>RdpModeInfoToastPopup</name>
    <message>
        <source>This means that it&apos;s acting as a remote control for another client. If you discard this message it will not reappear until you restart the client.</source>
        <translation>Esto significa que actúa como control remoto de otro cliente. Si descarta este mensaje, no volverá a aparecer hasta que reinicie el cliente.</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Redirection Settings</source>
        <translation>Ajustes de desvío</translation>
    </message>
    <message>
        <source>Redirection has been changed</source>
        <translation>Se ha cambiado el desvío</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Redirection settings are blocked while phoning</source>
        <translation>Los ajustes de desvío están bloqueados durante una llamada</translation>
    </message>
    <message>
        <source>Redirect to phone number</source>
        <translation>Desviar a un número de teléfono</translation>
    </message>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>Puede elegir uno de sus desvíos recientes en la lista desplegable</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Quitar el desvío de llamadas</translation>
    </message>
    <message>
        <source>Call forwarding disabled</source>
        <translation>Desvío de llamadas desactivado</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Save new redirection</source>
        <translation>Guardar nuevo desvío</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Redirect to Voicemailbox</source>
        <translation>Desviar al buzón de voz</translation>
    </message>
    <message>
        <source>Toggle Redirection</source>
        <translation>Activar/desactivar el desvío</translation>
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
        <translation>Modo de renderizado</translation>
    </message>
    <message>
        <source>Mode is set using VX_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>El modo se establece con la variable de entorno VX_RENDERER_MODE. Elimínela para poder cambiar el modo en la lista desplegable</translation>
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
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>RestartToast</name>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>RestartToastPopup</name>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToast</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>RetryUpdateToastPopup</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>RingingCall</name>
    <message>
        <source>Outgoing call</source>
        <translation>Llamada saliente</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Llamada de equipo entrante</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Llamada desviada entrante</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Mostrar todas las etiquetas</translation>
    </message>
</context>
<context>
    <name>RosterCellDialButton</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Error al marcar, ningún dispositivo seleccionado</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>No se puede capturar porque hay dos llamadas activas</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Call redirect number</source>
        <translation>Llamar al número de desvío</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Doorbell is currently phoning</source>
        <translation>El portero está en una llamada</translation>
    </message>
    <message>
        <source>Schedule call back</source>
        <translation>Programar devolución de llamada</translation>
    </message>
    <message>
        <source>Schedule a callback notification</source>
        <translation>Programar un aviso de devolución de llamada</translation>
    </message>
</context>
<context>
    <name>RosterCellMenu</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transferir %1</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>No se puede marcar como favorito. Está sin conexión</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Conectar con %1</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Pickup not possible because of two active running calls</source>
        <translation>No se puede capturar porque hay dos llamadas activas</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Transferir ambas</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Unmute Group</source>
        <translation>Activar sonido del grupo</translation>
    </message>
    <message>
        <source>Mute Group</source>
        <translation>Silenciar grupo</translation>
    </message>
</context>
<context>
    <name>RosterDetailedCell</name>
    <message>
        <source>public</source>
        <translation>público</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>Agente de IA</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Quitar del grupo</translation>
    </message>
</context>
<context>
    <name>RosterFilterBox</name>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Conectados</translation>
    </message>
    <message>
        <source>Unread Messages</source>
        <translation>Mensajes no leídos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Extension switches</source>
        <translation>Conmutadores de extensión</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Porteros</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
</context>
<context>
    <name>RosterHeader</name>
    <message>
        <source>None / Roaming</source>
        <translation>Ninguno / itinerancia</translation>
    </message>
    <message>
        <source>New WhatsApp Chat</source>
        <translation>Nuevo chat de WhatsApp</translation>
    </message>
    <message>
        <source>New Group Chat</source>
        <translation>Nuevo chat de grupo</translation>
    </message>
    <message>
        <source>Can not create group, you&apos;re offline</source>
        <translation>No se puede crear el grupo, está sin conexión</translation>
    </message>
</context>
<context>
    <name>RosterList</name>
    <message>
        <source>Favorites (filtered)</source>
        <translation>Favoritos (filtrados)</translation>
    </message>
    <message>
        <source>All (filtered)</source>
        <translation>Todos (filtrados)</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
</context>
<context>
    <name>RosterListCell</name>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Can not change switch. You&apos;re offline.</source>
        <translation>No se puede cambiar el conmutador. Está sin conexión.</translation>
    </message>
</context>
<context>
    <name>RosterUserNameText</name>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
</context>
<context>
    <name>RosterView</name>
    <message>
        <source>No entries match the current filter</source>
        <translation>Ninguna entrada coincide con el filtro actual</translation>
    </message>
    <message>
        <source>Remove current filter</source>
        <translation>Quitar el filtro actual</translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>Search ...</source>
        <translation>Buscar…</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start Page (%1)</source>
        <translation>Página de inicio (%1)</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
    <message>
        <source>Recent searches</source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Borrar la lista</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>No se pudieron cargar algunas entradas</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show all results</source>
        <translation>Mostrar todos los resultados</translation>
    </message>
    <message>
        <source>Show contact results</source>
        <translation>Mostrar resultados de contactos</translation>
    </message>
    <message>
        <source>Show phonebook results</source>
        <translation>Mostrar resultados de la agenda</translation>
    </message>
    <message>
        <source>Show journal results</source>
        <translation>Mostrar resultados del historial</translation>
    </message>
    <message>
        <source>Show chat results</source>
        <translation>Mostrar resultados de chats</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>No se encontraron contactos</translation>
    </message>
    <message>
        <source>No phonebook entries found</source>
        <translation>No se encontraron entradas de la agenda</translation>
    </message>
    <message>
        <source>No journal entries found</source>
        <translation>No se encontraron entradas del historial</translation>
    </message>
    <message>
        <source>No chat messages found</source>
        <translation>No se encontraron mensajes de chat</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>No se encontró nada</translation>
    </message>
    <message>
        <source>Show all (%1)</source>
        <translation>Mostrar todo (%1)</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Mensaje para %1</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Mensaje de %1</translation>
    </message>
    <message>
        <source>in group %1</source>
        <translation>en el grupo %1</translation>
    </message>
</context>
<context>
    <name>SelectBlfRosterItem</name>
    <message>
        <source>Select a roster item</source>
        <translation>Seleccionar un contacto</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrar…</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Todos los equipos</translation>
    </message>
</context>
<context>
    <name>SelectFileTransferTarget</name>
    <message>
        <source>Select file recipient</source>
        <translation>Seleccionar destinatario del archivo</translation>
    </message>
</context>
<context>
    <name>SelectLocationPopup</name>
    <message>
        <source>Select a Location</source>
        <translation>Seleccionar una ubicación</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Seleccionar una regla de salida</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Actualmente solo está disponible la ruta «yo mismo». Para más opciones de enrutamiento, pida a su administrador del sistema que configure líneas troncales u otras reglas de salida.</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Select action type</source>
        <translation>Seleccionar tipo de acción</translation>
    </message>
    <message>
        <source>Create profile action</source>
        <translation>Crear acción de perfil</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Select trigger type</source>
        <translation>Seleccionar tipo de activador</translation>
    </message>
    <message>
        <source>Select profile trigger</source>
        <translation>Seleccionar activador de perfil</translation>
    </message>
</context>
<context>
    <name>SelectRingtone</name>
    <message>
        <source>Select Ringtone</source>
        <translation>Seleccionar tono de llamada</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>SelectRosterTargetView</name>
    <message>
        <source>No users in roster</source>
        <translation>No hay usuarios en la lista de contactos</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrar…</translation>
    </message>
</context>
<context>
    <name>SelectUpdateChannel</name>
    <message>
        <source>Update Channel &quot;%1&quot; does not exist</source>
        <translation>El canal de actualización «%1» no existe</translation>
    </message>
    <message>
        <source>Resetting to stable</source>
        <translation>Volviendo a estable</translation>
    </message>
    <message>
        <source>Select Custom Update Channel</source>
        <translation>Seleccionar canal de actualización personalizado</translation>
    </message>
    <message>
        <source>Switch back to stable Channel</source>
        <translation>Volver al canal estable</translation>
    </message>
    <message>
        <source>Become a Beta Tester</source>
        <translation>Hacerse probador beta</translation>
    </message>
    <message>
        <source>Please wait, the client will restart automatically once downloading is finished.</source>
        <translation>Espere; el cliente se reiniciará automáticamente cuando termine la descarga.</translation>
    </message>
    <message>
        <source>If you received a special update channel name from vesmor, you can enter it here. If you don&apos;t know what to do, just click on cancel.</source>
        <translation>Si ha recibido de vesmor un nombre de canal de actualización especial, puede introducirlo aquí. Si no sabe qué hacer, haga clic en Cancelar.</translation>
    </message>
    <message>
        <source>The client will now download the latest Stable version and install it.&lt;br&gt;&lt;br&gt;&lt;b&gt;WARNING&lt;/b&gt;&lt;br&gt; If you are actually using a newer Beta version, you may need to reset your profile and you will loose all your local configuration!</source>
        <translation>El cliente descargará ahora la última versión estable y la instalará.&lt;br&gt;&lt;br&gt;&lt;b&gt;ADVERTENCIA&lt;/b&gt;&lt;br&gt; Si actualmente usa una versión beta más reciente, puede que tenga que restablecer su perfil y perderá toda su configuración local.</translation>
    </message>
    <message>
        <source>You are about to become a vesmor Client beta Tester. This means you will receive new features faster, but you will also receive software with bugs. You have been warned!</source>
        <translation>Está a punto de convertirse en probador beta del cliente vesmor. Recibirá las novedades antes, pero también software con errores. ¡Queda advertido!</translation>
    </message>
    <message>
        <source>For more information about current release notes and for Feedback, please go to </source>
        <translation>Para más información sobre las notas de la versión actual y para enviar comentarios, visite </translation>
    </message>
    <message>
        <source>vesmor Forum</source>
        <translation>Foro de vesmor</translation>
    </message>
    <message>
        <source> After switching, the client will check if a newer beta is available and present it as normal update.</source>
        <translation> Tras el cambio, el cliente comprobará si hay una beta más reciente y la ofrecerá como actualización normal.</translation>
    </message>
    <message>
        <source>I want to use another channel</source>
        <translation>Quiero usar otro canal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No, stay on beta</source>
        <translation>No, seguir en beta</translation>
    </message>
    <message>
        <source>No, stay on stable</source>
        <translation>No, seguir en estable</translation>
    </message>
    <message>
        <source>Yes, enable Channel</source>
        <translation>Sí, activar el canal</translation>
    </message>
    <message>
        <source>Yes, switch to stable</source>
        <translation>Sí, cambiar a estable</translation>
    </message>
    <message>
        <source>Yes, switch to beta</source>
        <translation>Sí, cambiar a beta</translation>
    </message>
</context>
<context>
    <name>SelectUserGroupTarget</name>
    <message>
        <source>Select Message recipient</source>
        <translation>Seleccionar destinatario del mensaje</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Send number to dialpad</source>
        <translation>Enviar número al teclado</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>El fax %1 se enviará automáticamente a %2 en %3 segundos</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message>
        <source>Automatically send fax %1 to %2 in %3 seconds</source>
        <translation>El fax %1 se enviará automáticamente a %2 en %3 segundos</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Job title</source>
        <translation>Título del trabajo</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Introducir número de fax</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Enviar el fax</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>You have no team to be able to send a WhatsApp messages with.</source>
        <translation>No tiene ningún equipo con el que enviar mensajes de WhatsApp.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Target location</source>
        <translation>Ubicación de destino</translation>
    </message>
    <message>
        <source>No location selected</source>
        <translation>Ninguna ubicación seleccionada</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>No locations available</source>
        <translation>No hay ubicaciones disponibles</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>Target route</source>
        <translation>Ruta de destino</translation>
    </message>
    <message>
        <source>No route selected</source>
        <translation>Ninguna ruta seleccionada</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>No rules available</source>
        <translation>No hay reglas disponibles</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>You can choose a redirection from your recent redirections via the combobox</source>
        <translation>Puede elegir uno de sus desvíos recientes en la lista desplegable</translation>
    </message>
    <message>
        <source>Remove call forwarding</source>
        <translation>Quitar el desvío de llamadas</translation>
    </message>
    <message>
        <source>No call forwarding set</source>
        <translation>No hay desvío de llamadas configurado</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Save redirection</source>
        <translation>Guardar desvío</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Settings (%1)</source>
        <translation>Ajustes (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>My Account</source>
        <translation>Mi cuenta</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Ajustes de perfiles</translation>
    </message>
    <message>
        <source>Redirection</source>
        <translation>Desvío</translation>
    </message>
    <message>
        <source>Headset and Audio</source>
        <translation>Auriculares y audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>My devices</source>
        <translation>Mis dispositivos</translation>
    </message>
    <message>
        <source>Look and Feel</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Outlook Settings</source>
        <translation>Ajustes de Outlook</translation>
    </message>
    <message>
        <source>PDF watcher Settings</source>
        <translation>Ajustes de supervisión de PDF</translation>
    </message>
    <message>
        <source>Addressbook Settings</source>
        <translation>Ajustes de la libreta de direcciones</translation>
    </message>
    <message>
        <source>Datev Settings</source>
        <translation>Ajustes de DATEV</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Android Notification Settings</source>
        <translation>Ajustes de notificaciones de Android</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Algo ha fallado al reproducir el sonido.</translation>
    </message>
    <message>
        <source>Go back to settings</source>
        <translation>Volver a ajustes</translation>
    </message>
    <message>
        <source>About vesmor client</source>
        <translation>Acerca del cliente vesmor</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ocultar ajustes avanzados</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Mostrar ajustes avanzados</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Atajos globales</translation>
    </message>
    <message>
        <source>Smart Offhook</source>
        <translation>Descolgado inteligente</translation>
    </message>
    <message>
        <source>Click-To-Dial</source>
        <translation>Click-to-Dial</translation>
    </message>
    <message>
        <source>Toggle Window</source>
        <translation>Mostrar/ocultar ventana</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Atajos de la aplicación</translation>
    </message>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Modo mini</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Modo normal</translation>
    </message>
    <message>
        <source>Switch to Expanded Mode</source>
        <translation>Modo ampliado</translation>
    </message>
    <message>
        <source>Search/Home</source>
        <translation>Búsqueda/inicio</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Cerrar conversación</translation>
    </message>
    <message>
        <source>Open Contact List</source>
        <translation>Abrir la lista de contactos</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Abrir el historial</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Abrir la agenda</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Reset all to default</source>
        <translation>Restablecer todo a los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>SingleChatHeader</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>User info</source>
        <translation>Información del usuario</translation>
    </message>
    <message>
        <source>Chat images</source>
        <translation>Imágenes del chat</translation>
    </message>
    <message>
        <source>Chat files</source>
        <translation>Archivos del chat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Reconnect now</source>
        <translation>Reconectar ahora</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Contestar aquí las llamadas entrantes</translation>
    </message>
</context>
<context>
    <name>SoftphoneSettings</name>
    <message>
        <source>Softphone settings</source>
        <translation>Ajustes del softphone</translation>
    </message>
</context>
<context>
    <name>SoftphoneUnregisteredToast</name>
    <message>
        <source>Reconnect now</source>
        <translation>Reconectar ahora</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Contestar aquí las llamadas entrantes</translation>
    </message>
</context>
<context>
    <name>StandardContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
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
        <translation>Cliente móvil vesmor</translation>
    </message>
    <message>
        <source>vesmor Desktop Client</source>
        <translation>Cliente de escritorio vesmor</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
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
        <translation>En pausa: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>No es miembro</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>StoreFailedPane</name>
    <message>
        <source>Updating database failed, please inform your administrator</source>
        <translation>Error al actualizar la base de datos; informe a su administrador</translation>
    </message>
</context>
<context>
    <name>TeamAgentList</name>
    <message>
        <source>Logged in (%1)</source>
        <translation>Conectados (%1)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>En pausa (%1)</translation>
    </message>
    <message>
        <source>Inactive (%1)</source>
        <translation>Inactivos (%1)</translation>
    </message>
</context>
<context>
    <name>TeamCallList</name>
    <message>
        <source>Pickup the call</source>
        <translation>Capturar la llamada</translation>
    </message>
    <message>
        <source>No waiting calls</source>
        <translation>No hay llamadas en espera</translation>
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
        <translation>En pausa: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>No es miembro</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>No se puede marcar como favorito. Está sin conexión</translation>
    </message>
    <message>
        <source>Team details</source>
        <translation>Detalles del equipo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Generate avatar</source>
        <translation>Generar avatar</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>My status</source>
        <translation>Mi estado</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Miembros del equipo</translation>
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
        <translation>En pausa: %1</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>No es miembro</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Equipo %1</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Terminar pausa</translation>
    </message>
</context>
<context>
    <name>TeamJournalFilterView</name>
    <message>
        <source>Journal filter options</source>
        <translation>Opciones de filtro del historial</translation>
    </message>
    <message>
        <source>Team journal filter</source>
        <translation>Filtro del historial de equipo</translation>
    </message>
    <message>
        <source>You can configure which call types you want to see in the team journal</source>
        <translation>Puede configurar qué tipos de llamada desea ver en el historial del equipo</translation>
    </message>
</context>
<context>
    <name>TeamSelector</name>
    <message>
        <source>All teams</source>
        <translation>Todos los equipos</translation>
    </message>
    <message>
        <source>No teams available</source>
        <translation>No hay equipos disponibles</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>Agents</source>
        <translation>Agentes</translation>
    </message>
    <message>
        <source>Calls waiting (%1)</source>
        <translation>Llamadas en espera (%1)</translation>
    </message>
    <message>
        <source>Calls Waiting</source>
        <translation>Llamadas en espera</translation>
    </message>
    <message>
        <source>Team Call History</source>
        <translation>Historial de llamadas del equipo</translation>
    </message>
</context>
<context>
    <name>ToastPopup</name>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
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
        <translation>Transferir la llamada</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via rightclick in the contactlist.</source>
        <translation>Consejo: también puede transferir una llamada directamente a un compañero haciendo clic derecho en la lista de contactos.</translation>
    </message>
    <message>
        <source>Tip: you can also directly transfer a call to a colleague via long press in the contactlist.</source>
        <translation>Consejo: también puede transferir una llamada directamente a un compañero manteniendo pulsado en la lista de contactos.</translation>
    </message>
    <message>
        <source>Transfers the call</source>
        <translation>Transfiere la llamada</translation>
    </message>
</context>
<context>
    <name>UnpairRequest</name>
    <message>
        <source>Unpair in progress</source>
        <translation>Desemparejando</translation>
    </message>
    <message>
        <source>Do you really want to unpair this device?</source>
        <translation>¿Desea realmente desemparejar este dispositivo?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>UnreadIndicator</name>
    <message>
        <source>New Unread Messages</source>
        <translation>Nuevos mensajes no leídos</translation>
    </message>
</context>
<context>
    <name>UserDetailsView</name>
    <message>
        <source>Can not set to favorite. You&apos;re offline</source>
        <translation>No se puede marcar como favorito. Está sin conexión</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>User details can not be changed. You&apos;re offline</source>
        <translation>No se pueden cambiar los detalles del usuario. Está sin conexión</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>My Status</source>
        <translation>Mi estado</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
</context>
<context>
    <name>VideoSettings</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Video settings are blocked while phoning</source>
        <translation>Los ajustes de vídeo están bloqueados durante una llamada</translation>
    </message>
    <message>
        <source>Select custom background</source>
        <translation>Seleccionar fondo personalizado</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.jpeg )</source>
        <translation>Archivos de imagen (*.jpg *.png *.jpeg )</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Fondo personalizado</translation>
    </message>
</context>
<context>
    <name>ViewHeader</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WhatsappAssetPreview</name>
    <message>
        <source>Click to download and open file</source>
        <translation>Haga clic para descargar y abrir el archivo</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Download and open file</source>
        <translation>Descargar y abrir archivo</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>WhatsappDetails</name>
    <message>
        <source>Can not send note while client is offline</source>
        <translation>No se puede enviar la nota mientras el cliente está sin conexión</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>El texto de la nota es demasiado largo, ¡máximo %1 caracteres!</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Entrada de WhatsApp no atendida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Latest message</source>
        <translation>Último mensaje</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Cerrar la vista de envío de archivos</translation>
    </message>
    <message>
        <source>Drop file to send to %1</source>
        <translation>Suelte el archivo para enviarlo a %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>bowserTranslations</name>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>vesmor Video Conference</source>
        <translation>Videoconferencia vesmor</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Seleccione una opción</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Share screen</source>
        <translation>Compartir pantalla</translation>
    </message>
    <message>
        <source>Start camera</source>
        <translation>Iniciar cámara</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Choose camera</source>
        <translation>Elegir cámara</translation>
    </message>
    <message>
        <source>Someone else is sharing their screen. Do you really want to replace the screenshare?</source>
        <translation>Otra persona está compartiendo su pantalla. ¿Desea realmente reemplazar la pantalla compartida?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Vista previa de la pantalla compartida</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Comparta su pantalla o su imagen de vídeo haciendo clic en uno de los botones de abajo</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>¿Desea compartir su pantalla o solo una ventana?</translation>
    </message>
    <message>
        <source>getting Camera failed</source>
        <translation>Error al acceder a la cámara</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Permita el acceso a su cámara y micrófono</translation>
    </message>
    <message>
        <source>No camera or microphone found.</source>
        <translation>No se encontró ninguna cámara ni micrófono.</translation>
    </message>
    <message>
        <source>The camera or microphone is already in use or unavailable.</source>
        <translation>La cámara o el micrófono ya están en uso o no están disponibles.</translation>
    </message>
    <message>
        <source>An error occurred while accessing media devices.</source>
        <translation>Se produjo un error al acceder a los dispositivos multimedia.</translation>
    </message>
    <message>
        <source>An error occured</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <source>getting Screen/Window failed</source>
        <translation>Error al acceder a la pantalla/ventana</translation>
    </message>
    <message>
        <source>Bring client to front</source>
        <translation>Traer el cliente al frente</translation>
    </message>
    <message>
        <source>Switch to earpiece</source>
        <translation>Cambiar al auricular</translation>
    </message>
    <message>
        <source>Switch to loudspeaker</source>
        <translation>Cambiar al altavoz</translation>
    </message>
    <message>
        <source>Switch between front and back camera</source>
        <translation>Cambiar entre cámara frontal y trasera</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>End the call</source>
        <translation>Finalizar la llamada</translation>
    </message>
    <message>
        <source>Hide camera selection</source>
        <translation>Ocultar selección de cámara</translation>
    </message>
    <message>
        <source>Mute yourself</source>
        <translation>Silenciar su micrófono</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Compartir su pantalla</translation>
    </message>
    <message>
        <source>Show camera selection</source>
        <translation>Mostrar selección de cámara</translation>
    </message>
    <message>
        <source>Start your camera</source>
        <translation>Iniciar su cámara</translation>
    </message>
    <message>
        <source>Stop your camera</source>
        <translation>Detener su cámara</translation>
    </message>
    <message>
        <source>Stop sharing your screen</source>
        <translation>Dejar de compartir su pantalla</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Activar su micrófono</translation>
    </message>
</context>
<context>
    <name>country-name-by-prefix</name>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistán</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Argelia</translation>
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
        <translation>Antártida</translation>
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
        <translation>Azerbaiyán</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Baréin</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladés</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bielorrusia</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belice</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benín</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bután</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia y Herzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorio Británico del Océano Índico</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunéi</translation>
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
        <translation>Camboya</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerún</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>República Centroafricana</translation>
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
        <translation>Isla de Navidad</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Islas Cocos</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoras</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Islas Cook</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croacia</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curazao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chipre</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>República Checa</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>República Democrática del Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Yibuti</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Oriental</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipto</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Ecuatorial</translation>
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
        <translation>Etiopía</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Islas Malvinas</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Islas Feroe</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiyi</translation>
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
        <translation>Polinesia Francesa</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabón</translation>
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
        <translation>Alemania</translation>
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
        <translation>Guinea-Bisáu</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haití</translation>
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
        <translation>Hungría</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islandia</translation>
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
        <translation>Irán</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Isla de Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Costa de Marfil</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordania</translation>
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
        <translation>Kirguistán</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Líbano</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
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
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia del Norte</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malaui</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malasia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivas</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Malí</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Islas Marshall</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauricio</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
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
        <translation>Mónaco</translation>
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
        <translation>Marruecos</translation>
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
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antillas Neerlandesas</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nueva Caledonia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Níger</translation>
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
        <translation>Corea del Norte</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omán</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistán</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestina</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panamá</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papúa Nueva Guinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Perú</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipinas</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Islas Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Catar</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>República del Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumanía</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>San Bartolomé</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Santa Elena</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>San Pedro y Miquelón</translation>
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
        <translation>Santo Tomé y Príncipe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudí</translation>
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
        <translation>Sierra Leona</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Eslovaquia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Eslovenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Islas Salomón</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Sudáfrica</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sur</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Sudán del Sur</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudán</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard y Jan Mayen</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Esuatini</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Siria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwán</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tayikistán</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tailandia</translation>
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
        <translation>Túnez</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistán</translation>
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
        <translation>Ucrania</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emiratos Árabes Unidos</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistán</translation>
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
        <translation>Wallis y Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sáhara Occidental</translation>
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
        <translation>Zimbabue</translation>
    </message>
</context>
<context>
    <name>data::ChatMessage</name>
    <message>
        <source>Unknown participant joined</source>
        <translation>Se ha unido un participante desconocido</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Un participante desconocido se ha ido</translation>
    </message>
    <message>
        <source>Participant %1 joined</source>
        <translation>El participante %1 se ha unido</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>El participante %1 se ha ido</translation>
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
        <translation>Sistema Vesmor - Programador</translation>
    </message>
</context>
<context>
    <name>data::GroupParticipant</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>data::JournalAnnotation</name>
    <message>
        <source>%1 wrote (%2)
%3</source>
        <translation>%1 escribió (%2)
%3</translation>
    </message>
</context>
<context>
    <name>data::JournalEntry</name>
    <message>
        <source>There are no labels yet</source>
        <translation>Aún no hay etiquetas</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Número de teléfono: %1</translation>
    </message>
    <message>
        <source>Date / Time: %1</source>
        <translation>Fecha / hora: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Duración: %1</translation>
    </message>
    <message>
        <source>Labels: %1</source>
        <translation>Etiquetas: %1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Aún no hay notas</translation>
    </message>
    <message>
        <source>%1 shared information about the %2 with %3</source>
        <translation>%1 compartió información sobre %2 con %3</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>el fax</translation>
    </message>
    <message>
        <source>call</source>
        <translation>la llamada</translation>
    </message>
    <message>
        <source>Sent a file</source>
        <translation>Envió un archivo</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>Envió una imagen</translation>
    </message>
    <message>
        <source>Vesmor System - Call Recording</source>
        <translation>Sistema Vesmor - Grabación de llamada</translation>
    </message>
    <message>
        <source>Vesmor System - Voicemail</source>
        <translation>Sistema Vesmor - Buzón de voz</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Transcripción en curso…</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Pida a su administrador que active la transcripción con IA para recibir transcripciones automáticas</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>This key is not configured</source>
        <translation>Esta tecla no está configurada</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Introduzca una extensión válida</translation>
    </message>
    <message>
        <source>Enter a valid url</source>
        <translation>Introduzca una URL válida</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Elija un contacto válido</translation>
    </message>
    <message>
        <source>Choose a valid queue</source>
        <translation>Elija una cola válida</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company Phonebook Entry</source>
        <translation>Entrada de la agenda de la empresa</translation>
    </message>
    <message>
        <source>Private Phonebook Entry</source>
        <translation>Entrada de la agenda privada</translation>
    </message>
    <message>
        <source>Outlook Contact</source>
        <translation>Contacto de Outlook</translation>
    </message>
    <message>
        <source>Android Contact</source>
        <translation>Contacto de Android</translation>
    </message>
    <message>
        <source>Apple Contact</source>
        <translation>Contacto de Apple</translation>
    </message>
    <message>
        <source>Datev Contact</source>
        <translation>Contacto de DATEV</translation>
    </message>
</context>
<context>
    <name>data::VesmorGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>data::VesmorPrivatePhonebook</name>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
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
        <translation>Cambiar Follow-me</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Cambia los ajustes de Follow-me de uno o varios de sus dispositivos. También activa o desactiva el timbre por completo</translation>
    </message>
    <message>
        <source>&lt;i&gt;Currently not available device&lt;/i&gt;</source>
        <translation>&lt;i&gt;Dispositivo no disponible actualmente&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;all phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;todos los teléfonos&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;mobile phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;teléfonos móviles&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;softphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;softphones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;deskphones&lt;/b&gt;</source>
        <translation>&lt;b&gt;teléfonos de sobremesa&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;dect phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;teléfonos DECT&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>llamadas &lt;b&gt;internas&lt;/b&gt; &lt;b&gt;desactivadas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>llamadas &lt;b&gt;internas&lt;/b&gt;, retardo sin cambios</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>llamadas &lt;b&gt;internas&lt;/b&gt; &lt;b&gt;inmediatamente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>llamadas &lt;b&gt;internas&lt;/b&gt; con &lt;b&gt;%1 s&lt;/b&gt; de retardo</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>llamadas &lt;b&gt;externas&lt;/b&gt; &lt;b&gt;desactivadas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>llamadas &lt;b&gt;externas&lt;/b&gt;, retardo sin cambios</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>llamadas &lt;b&gt;externas&lt;/b&gt; &lt;b&gt;inmediatamente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>llamadas &lt;b&gt;externas&lt;/b&gt; con &lt;b&gt;%1 s&lt;/b&gt; de retardo</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>llamadas de &lt;b&gt;cola&lt;/b&gt; &lt;b&gt;desactivadas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>llamadas de &lt;b&gt;cola&lt;/b&gt;, retardo sin cambios</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>llamadas de &lt;b&gt;cola&lt;/b&gt; &lt;b&gt;inmediatamente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>llamadas de &lt;b&gt;cola&lt;/b&gt; con &lt;b&gt;%1 s&lt;/b&gt; de retardo</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Comportamiento del timbre para %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams In Call Trigger</source>
        <translation>Activador «Microsoft Teams en llamada»</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Cambiar de perfil si Microsoft Teams está en una llamada</translation>
    </message>
    <message>
        <source>Microsoft Teams In Call</source>
        <translation>Microsoft Teams en llamada</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Silenciar grupo</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Silencia uno o varios grupos para dejar de recibir notificaciones</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Silenciar &lt;b&gt;todos&lt;/b&gt; los grupos</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Silenciar el grupo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time Trigger</source>
        <translation>Activador horario</translation>
    </message>
    <message>
        <source>Switch Profile depending on a specified time and day setting</source>
        <translation>Cambiar de perfil según una hora y unos días definidos</translation>
    </message>
    <message>
        <source>Monday to Sunday</source>
        <translation>De lunes a domingo</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>De lunes a viernes</translation>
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
        <translation>Mié.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Jue.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Vie.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sáb.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>No days configured yet</source>
        <translation>Aún no hay días configurados</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team Login</source>
        <translation>Inicio de sesión en equipo</translation>
    </message>
    <message>
        <source>Login to one or more teams</source>
        <translation>Iniciar sesión en uno o varios equipos</translation>
    </message>
    <message>
        <source>Login &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Iniciar sesión en &lt;b&gt;todos&lt;/b&gt; los equipos</translation>
    </message>
    <message>
        <source>Login team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Iniciar sesión en el equipo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLogoutAction</name>
    <message>
        <source>Team Logout</source>
        <translation>Cierre de sesión en equipo</translation>
    </message>
    <message>
        <source>Logout from one or more teams</source>
        <translation>Cerrar sesión en uno o varios equipos</translation>
    </message>
    <message>
        <source>Logout &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Cerrar sesión en &lt;b&gt;todos&lt;/b&gt; los equipos</translation>
    </message>
    <message>
        <source>Logout team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Cerrar sesión en el equipo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>data::profile::QueuePauseAction</name>
    <message>
        <source>Team Pause</source>
        <translation>Pausa en equipo</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Pausar en uno o varios equipos para dejar de recibir llamadas</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pausar en el equipo &lt;b&gt;%1&lt;/b&gt; con el motivo &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pausar en el equipo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pausar en &lt;b&gt;todos&lt;/b&gt; los equipos con el motivo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pausar en &lt;b&gt;todos&lt;/b&gt; los equipos</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team Unpause</source>
        <translation>Fin de pausa en equipo</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to starte receiving calls again</source>
        <translation>Terminar la pausa en uno o varios equipos para volver a recibir llamadas</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Terminar la pausa en &lt;b&gt;todos&lt;/b&gt; los equipos</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Terminar la pausa en el equipo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM Mode</source>
        <translation>Configurar modo GSM</translation>
    </message>
    <message>
        <source>Enable/Disable GSM Mode for all my mobile phones</source>
        <translation>Activar/desactivar el modo GSM para todos mis móviles</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;on&lt;/b&gt;</source>
        <translation>Modo GSM &lt;b&gt;activado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;off&lt;/b&gt;</source>
        <translation>Modo GSM &lt;b&gt;desactivado&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetLocationAction</name>
    <message>
        <source>Set Location</source>
        <translation>Establecer ubicación</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Establecer una ubicación concreta, lo que puede activar otros teléfonos</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Cambiar a la ubicación &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set Outbound Route</source>
        <translation>Establecer ruta de salida</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Seleccione qué identificador de llamada (CID) se muestra en las llamadas salientes eligiendo una regla de salida, ya sea a través de un equipo o directamente por una línea troncal.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;Outbound Route&lt;/b&gt;</source>
        <translation>Establecer &lt;b&gt;ruta de salida&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switch to Outbound Route &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Cambiar a la ruta de salida &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetRedirectNumberAction</name>
    <message>
        <source>Set redirect number</source>
        <translation>Establecer número de desvío</translation>
    </message>
    <message>
        <source>Set a redirection to given target</source>
        <translation>Establecer un desvío al destino indicado</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Desvío a &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Activar sonido del grupo</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Activar el sonido de uno o varios grupos para volver a recibir notificaciones</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Activar sonido de &lt;b&gt;todos&lt;/b&gt; los grupos</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Activar sonido del grupo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset Location</source>
        <translation>Quitar ubicación</translation>
    </message>
    <message>
        <source>Logout from the current location</source>
        <translation>Cerrar sesión en la ubicación actual</translation>
    </message>
    <message>
        <source>Logout from &lt;b&gt;current&lt;/b&gt; location</source>
        <translation>Cerrar sesión en la ubicación &lt;b&gt;actual&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetRedirectAction</name>
    <message>
        <source>Unset redirection</source>
        <translation>Quitar desvío</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Quitar un desvío configurado actualmente</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>Quitar el desvío &lt;b&gt;actual&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::queue::TeamCallWaiting</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>data::roster::RosterList</name>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <source>AI Agent</source>
        <translation>Agente de IA</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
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
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>data::ui::WhatsappJournal</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>execute a command in a already running vesmor client</source>
        <translation>ejecutar un comando en un cliente vesmor que ya está en ejecución</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>argumentos, p. ej. dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Islas Vírgenes de los Estados Unidos</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Americana</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguila</translation>
    </message>
    <message>
        <source>Antigua and Barbuda </source>
        <translation>Antigua y Barbuda</translation>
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
        <translation>Bermudas</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Islas Vírgenes Británicas</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>República Dominicana</translation>
    </message>
    <message>
        <source>State of Grenada</source>
        <translation>Granada</translation>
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
        <translation>Islas Caimán</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Islas Marianas del Norte</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>San Martín</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>San Cristóbal y Nieves</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Santa Lucía</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>San Vicente y las Granadinas</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>Trinidad y Tobago</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Islas Turcas y Caicos</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>The phonebook entry has no valid id</source>
        <translation>La entrada de la agenda no tiene un ID válido</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>No se pudo establecer una conexión segura con </translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Saved new key configuration</source>
        <translation>Nueva configuración de teclas guardada</translation>
    </message>
    <message>
        <source>Could not reset blf configuration</source>
        <translation>No se pudo restablecer la configuración BLF</translation>
    </message>
    <message>
        <source>Could not save blf configuration</source>
        <translation>No se pudo guardar la configuración BLF</translation>
    </message>
</context>
<context>
    <name>service::BowserService</name>
    <message>
        <source>Failed to start Bowser WS Sever on Port: %1</source>
        <translation>No se pudo iniciar el servidor WS de Bowser en el puerto %1</translation>
    </message>
    <message>
        <source>Failed to start Bowser HTTP Server on Port: %1</source>
        <translation>No se pudo iniciar el servidor HTTP de Bowser en el puerto %1</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>No se puede enviar el mensaje</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>No tiene permiso para enviar mensajes</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Archivo eliminado</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>No se puede eliminar el archivo</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Mensaje eliminado</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>No se puede eliminar el mensaje</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>No se puede enviar la reacción</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regularly file</source>
        <translation>No se puede enviar el archivo, no es un archivo normal</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>No se puede enviar el archivo, es demasiado grande</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>No se puede enviar el archivo</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>No se puede enviar el archivo, el servidor ha alcanzado su límite</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>No tiene permiso para enviar archivos</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transferencia de archivo interrumpida</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>No se puede enviar la reacción con emoji</translation>
    </message>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>El mensaje es demasiado largo, ¡máximo %1 caracteres!</translation>
    </message>
</context>
<context>
    <name>service::ContactService</name>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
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
        <translation>No se puede iniciar la reproducción de audio.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Error en la descarga.</translation>
    </message>
    <message>
        <source>You&apos;re offline, download failed.</source>
        <translation>Está sin conexión, error en la descarga.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>No se pudo descargar el archivo %1</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>No se pudo descargar el archivo, ¡no hay carpeta de descargas configurada!</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>No se pudo descargar el archivo, ¡la carpeta de destino configurada «%1» no existe!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Error en la descarga.</translation>
    </message>
</context>
<context>
    <name>service::FollowMeService</name>
    <message>
        <source>Could not save the follow-me settings</source>
        <translation>No se pudieron guardar los ajustes de Follow-me</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not mute group. %1</source>
        <translation>No se puede silenciar el grupo. %1</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>No añadido: %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Participante eliminado</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Está sin conexión</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>No se pudo leer la respuesta del servidor</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>La nueva contraseña debe tener al menos 8 caracteres</translation>
    </message>
    <message>
        <source>The new password needs to be less then 50 characters in length</source>
        <translation>La nueva contraseña debe tener menos de 50 caracteres</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Se ha cambiado la contraseña</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>No se pudo cambiar la contraseña. Puede que no cumpla los requisitos de complejidad</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>No se pudo comprimir la imagen del avatar dentro del límite de tamaño</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>Transcription is empty</source>
        <translation>La transcripción está vacía</translation>
    </message>
    <message>
        <source>Transcription Failure</source>
        <translation>Error en la transcripción</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 añadió la etiqueta %2</translation>
    </message>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 quitó la etiqueta %2</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>No tiene permisos suficientes para crear notas del historial; consulte a su administrador.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>No tiene permisos suficientes para crear una etiqueta del historial; consulte a su administrador.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>No tiene permisos suficientes para crear etiquetas del historial; consulte a su administrador.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>No se encontró la entrada del historial, no se puede crear la nota.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>No se encontró la entrada del historial, no se puede crear la etiqueta.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>No se encontró la entrada del historial, no se puede quitar la etiqueta.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>No se encontró la etiqueta en el servidor; consulte a su administrador.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Algo ha fallado al crear la nota del historial.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Algo ha fallado al crear la etiqueta del historial.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Algo ha fallado al quitar la etiqueta del historial.</translation>
    </message>
    <message>
        <source>The journal note could not be saved.</source>
        <translation>No se pudo guardar la nota del historial.</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 cambió el símbolo a %2</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 marcó esta entrada como no leída</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 marcó esta entrada como leída</translation>
    </message>
</context>
<context>
    <name>service::OAuthFlow</name>
    <message>
        <source>The token request failed: %1</source>
        <translation>La solicitud del token falló: %1</translation>
    </message>
    <message>
        <source>The sign-in service sent no access token.</source>
        <translation>El servicio de inicio de sesión no envió ningún token de acceso.</translation>
    </message>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>No se pudo contactar con el servicio de inicio de sesión.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>No se pudo abrir el navegador web.</translation>
    </message>
    <message>
        <source>The sign-in service sent no authorization code.</source>
        <translation>El servicio de inicio de sesión no envió ningún código de autorización.</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>The sign-in service could not be reached.</source>
        <translation>No se pudo contactar con el servicio de inicio de sesión.</translation>
    </message>
    <message>
        <source>No local port from 3000 to 3009 is free for the sign-in.</source>
        <translation>No hay ningún puerto local libre entre 3000 y 3009 para el inicio de sesión.</translation>
    </message>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Credenciales recibidas. Continúe en la aplicación.</translation>
    </message>
    <message>
        <source>Open vesmor app</source>
        <translation>Abrir la app vesmor</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Algo ha fallado al establecer la ruta de salida; se restaura la anterior</translation>
    </message>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>No se encontró la ruta de salida indicada en el servidor; se restaura la anterior</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Error al marcar, el usuario no tiene un número de teléfono válido configurado.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Error al marcar, el usuario no está disponible.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>No se puede marcar un número vacío</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Error al marcar, hay una videollamada en curso</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>No se puede iniciar una llamada de grupo durante una llamada activa</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Error al marcar porque ya hay dos llamadas</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>La llamada actual es una llamada del sistema, ¡no se puede crear una nueva llamada!</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>La llamada actual es una llamada de grupo, ¡no se puede crear una nueva llamada!</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>Ya hay una llamada sonando, ¡no se puede crear una nueva llamada!</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>No se puede marcar el número propio</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Error al marcar.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>No se pudo establecer la llamada</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Error al marcar porque no tiene teléfono</translation>
    </message>
    <message>
        <source>Dial failed. Reason: %1</source>
        <translation>Error al marcar. Motivo: %1</translation>
    </message>
    <message>
        <source>Offhook failed.</source>
        <translation>Error al descolgar.</translation>
    </message>
    <message>
        <source>Offhook failed. Reason: %1</source>
        <translation>Error al descolgar. Motivo: %1</translation>
    </message>
    <message>
        <source>Can not create conference, video or screensharing is still active</source>
        <translation>No se puede crear la conferencia, el vídeo o la pantalla compartida siguen activos</translation>
    </message>
</context>
<context>
    <name>service::PickupService</name>
    <message>
        <source>Pickup failed. Reason: %1</source>
        <translation>Error en la captura. Motivo: %1</translation>
    </message>
    <message>
        <source>Can&apos;t pickup call because there already is an active call</source>
        <translation>No se puede capturar la llamada porque ya hay una llamada activa</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Can not delete profile, profile is currently active.</source>
        <translation>No se puede eliminar el perfil, está activo.</translation>
    </message>
    <message>
        <source>Storing a profile is not possible, because the current timezone &quot;%1&quot; can&apos;t be processed by the server</source>
        <translation>No se puede guardar el perfil porque el servidor no puede procesar la zona horaria actual «%1»</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to create/update/delete profile.</source>
        <translation>No tiene permiso para crear, actualizar o eliminar perfiles.</translation>
    </message>
    <message>
        <source>Could not save Profile. Is the Microsoft teams integration enabled serverside?</source>
        <translation>No se pudo guardar el perfil. ¿Está activada la integración con Microsoft Teams en el servidor?</translation>
    </message>
    <message>
        <source>Error on create/update/delete profile. Please try again.</source>
        <translation>Error al crear, actualizar o eliminar el perfil. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>service::SecretStore</name>
    <message>
        <source>The password could not be stored safely. You will have to sign in again after a restart.</source>
        <translation>No se pudo guardar la contraseña de forma segura. Tendrá que iniciar sesión de nuevo tras reiniciar.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Está sin conexión</translation>
    </message>
    <message>
        <source>Could not read the server&apos;s answer</source>
        <translation>No se pudo leer la respuesta del servidor</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Actualice el cliente; el servidor no admite la versión instalada</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Instancia del servidor no disponible</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting..</source>
        <translation>Conexión perdida. Reconectando…</translation>
    </message>
    <message>
        <source>You appear to be offline</source>
        <translation>Parece que está sin conexión</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish secure connection to </source>
        <translation>No se pudo establecer una conexión segura con </translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>No se puede enviar el mensaje de WhatsApp</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>No se puede enviar el mensaje de WhatsApp con plantilla</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>No se puede enviar el archivo, no es un archivo normal</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>No se puede enviar el archivo, es demasiado grande</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>No se puede enviar el archivo</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transferencia de archivo interrumpida</translation>
    </message>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Tipo de mensaje desconocido: «%1»</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>El texto de la nota es demasiado largo, ¡máximo %1 caracteres!</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>No se pudieron guardar los datos, el disco está casi lleno</translation>
    </message>
</context>
<context>
    <name>service::store::NoteStore</name>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 marcó esta entrada como leída</translation>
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
        <translation>Círculo de cuenta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Alternate email</source>
        <translation>Correo alternativo</translation>
    </message>
    <message>
        <source>Archive modern</source>
        <translation>Archivo moderno</translation>
    </message>
    <message>
        <source>Folder open</source>
        <translation>Carpeta abierta</translation>
    </message>
    <message>
        <source>Bar chart</source>
        <translation>Gráfico de barras</translation>
    </message>
    <message>
        <source>Stacked line chart</source>
        <translation>Gráfico de líneas apiladas</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Send to mobile</source>
        <translation>Enviar al móvil</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Send 1</source>
        <translation>Enviar 1</translation>
    </message>
    <message>
        <source>Send 2</source>
        <translation>Enviar 2</translation>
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
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Edit square</source>
        <translation>Cuadrado de edición</translation>
    </message>
    <message>
        <source>Calendar month</source>
        <translation>Mes del calendario</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>No me interesa</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>No se pudo ejecutar la acción «%1»</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>No se pudieron exportar las acciones</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Acciones exportadas; encontrará el archivo en la carpeta seleccionada</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>No se pudieron importar las acciones, el archivo no existe</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>No se pudieron importar las acciones, no se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>No se pudieron importar las acciones, el archivo JSON no es válido</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Acciones importadas.</translation>
    </message>
    <message>
        <source>starts %1 %2</source>
        <translation>inicia %1 %2</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>abre %1</translation>
    </message>
    <message>
        <source>only by hand</source>
        <translation>solo manualmente</translation>
    </message>
    <message>
        <source>automatically on calls</source>
        <translation>automáticamente en llamadas</translation>
    </message>
    <message>
        <source>The file holds these actions:</source>
        <translation>El archivo contiene estas acciones:</translation>
    </message>
    <message>
        <source>Do you want to import them?</source>
        <translation>¿Desea importarlas?</translation>
    </message>
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Corrija las definiciones de teclas no válidas</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>No se pueden eliminar mensajes de hace más de 8 horas</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Reinicie el cliente para cambiar el idioma.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Algo ha fallado; no se han proporcionado archivos ni texto para enviar.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>Archivo %1 guardado</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>Se usa %1 como micrófono y %2 como altavoz</translation>
    </message>
    <message>
        <source>No Speakers available, cannot use vesmor Softphone.</source>
        <translation>No hay altavoces disponibles; no se puede usar el softphone vesmor.</translation>
    </message>
    <message>
        <source>No Microphones available, cannot use vesmor Softphone.</source>
        <translation>No hay micrófonos disponibles; no se puede usar el softphone vesmor.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Nuevo dispositivo de audio añadido: %1, ¿desea usarlo?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Nuevos dispositivos de audio añadidos, ¿desea usarlos?</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>Dispositivo seleccionado no válido.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My Devices</source>
        <translation>Mis dispositivos</translation>
    </message>
    <message>
        <source>Device types</source>
        <translation>Tipos de dispositivo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Deskphone</source>
        <translation>Teléfono de sobremesa</translation>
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
        <translation>Error al enviar el fax (%1)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>No se pudo abrir el archivo %1</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>Archivo demasiado grande, máximo 10 MB</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>No se pudo preparar el envío del archivo de fax. El servidor informó del error: %1</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>No se pudo abrir el archivo (%1); se cancela el envío del fax</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>Subiendo %1: %2 %</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Fax enviado correctamente</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Algo ha fallado al enviar el fax</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Activando la compatibilidad con %1, espere</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>Compatibilidad con %1 activada</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>Compatibilidad con %1 desactivada</translation>
    </message>
    <message>
        <source>Headset attached: %1</source>
        <translation>Auriculares conectados: %1</translation>
    </message>
    <message>
        <source>Headset detached.</source>
        <translation>Auriculares desconectados.</translation>
    </message>
    <message>
        <source>Headset detached: %1</source>
        <translation>Auriculares desconectados: %1</translation>
    </message>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Nuevo Kuando Busylight detectado</translation>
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
        <translation>Atención</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>External message</source>
        <translation>Mensaje externo</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Nota interna</translation>
    </message>
    <message>
        <source>Journal entry not found, can not open journal details.</source>
        <translation>No se encontró la entrada del historial, no se pueden abrir los detalles.</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallNotification</name>
    <message>
        <source>Conference call</source>
        <translation>Llamada en conferencia</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Llamada saliente</translation>
    </message>
    <message>
        <source>Waiting forwarded call</source>
        <translation>Llamada desviada en espera</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Llamada en espera</translation>
    </message>
    <message>
        <source>Incoming forwarded team call</source>
        <translation>Llamada de equipo desviada entrante</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Llamada de equipo entrante</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Llamada desviada entrante</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Forwarded team call on hold</source>
        <translation>Llamada de equipo desviada retenida</translation>
    </message>
    <message>
        <source>Team call on hold</source>
        <translation>Llamada de equipo retenida</translation>
    </message>
    <message>
        <source>Forwarded call on hold</source>
        <translation>Llamada desviada retenida</translation>
    </message>
    <message>
        <source>Call on hold</source>
        <translation>Llamada retenida</translation>
    </message>
    <message>
        <source>Active forwarded team call</source>
        <translation>Llamada de equipo desviada activa</translation>
    </message>
    <message>
        <source>Active team call</source>
        <translation>Llamada de equipo activa</translation>
    </message>
    <message>
        <source>Active forwarded call</source>
        <translation>Llamada desviada activa</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Llamada activa</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Abrir la app</translation>
    </message>
    <message>
        <source>Hangup Conf</source>
        <translation>Colgar conferencia</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Hold &amp; Accept</source>
        <translation>Retener y contestar</translation>
    </message>
    <message>
        <source>Hangup &amp; Accept</source>
        <translation>Colgar y contestar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
</context>
<context>
    <name>ui::LinuxCallbackNotification</name>
    <message>
        <source>is now available</source>
        <translation>ya está disponible</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Abrir chat</translation>
    </message>
    <message>
        <source>Call user</source>
        <translation>Llamar al usuario</translation>
    </message>
</context>
<context>
    <name>ui::LinuxChatNotification</name>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 envió una foto</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 envió un archivo</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Abrir chat</translation>
    </message>
</context>
<context>
    <name>ui::LinuxGroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Llamada de grupo</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Abrir la app</translation>
    </message>
    <message>
        <source>Join Conference</source>
        <translation>Unirse a la conferencia</translation>
    </message>
</context>
<context>
    <name>ui::LinuxNotificationController</name>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>Tiene %1 mensajes en %2 chats distintos</translation>
    </message>
    <message>
        <source>New chat messages</source>
        <translation>Nuevos mensajes de chat</translation>
    </message>
    <message>
        <source>You have 1 missed call from %1 </source>
        <translation>Tiene 1 llamada perdida de %1 </translation>
    </message>
    <message>
        <source>The caller left a new voicemail.</source>
        <translation>La persona que llamó dejó un nuevo mensaje de voz.</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Llamada perdida</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Devolución de llamada programada</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPdfJobNotification</name>
    <message>
        <source>New PDF fax job.</source>
        <translation>Nuevo trabajo de fax PDF.</translation>
    </message>
    <message>
        <source>Open Chat</source>
        <translation>Abrir chat</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>Abrir formulario</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>ui::LinuxPickupNotification</name>
    <message>
        <source>Pickup Call</source>
        <translation>Capturar llamada</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Abrir la app</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Capturar la llamada</translation>
    </message>
</context>
<context>
    <name>ui::LinuxTextNotification</name>
    <message>
        <source>Open App</source>
        <translation>Abrir la app</translation>
    </message>
</context>
<context>
    <name>ui::LinuxWhatsappNotification</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nuevo mensaje de WhatsApp</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 envió un mensaje de WhatsApp</translation>
    </message>
    <message>
        <source>📷 sent a photo</source>
        <translation>📷 envió una foto</translation>
    </message>
    <message>
        <source>📃 sent a file</source>
        <translation>📃 envió un archivo</translation>
    </message>
    <message>
        <source>Open WhatsApp Chat</source>
        <translation>Abrir chat de WhatsApp</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No Location</source>
        <translation>Sin ubicación</translation>
    </message>
    <message>
        <source>The new preferred device is: %1</source>
        <translation>El nuevo dispositivo preferido es: %1</translation>
    </message>
</context>
<context>
    <name>ui::MainFormController</name>
    <message>
        <source>This client is currently running in RDP mode.</source>
        <translation>Este cliente se está ejecutando en modo RDP.</translation>
    </message>
    <message>
        <source>Unable to open link: %1</source>
        <translation>No se pudo abrir el enlace: %1</translation>
    </message>
    <message>
        <source>Could not open phonebook entry. %1</source>
        <translation>No se pudo abrir la entrada de la agenda. %1</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>New chat messages</source>
        <translation>Nuevos mensajes de chat</translation>
    </message>
    <message>
        <source>You have %1 messages in %2 different chats</source>
        <translation>Tiene %1 mensajes en %2 chats distintos</translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>No se pudo llamar a %1 porque todos los dispositivos de este usuario están desactivados</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Devolución de llamada programada</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
</context>
<context>
    <name>ui::OutboundRuleController</name>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Error al marcar, ningún dispositivo seleccionado</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>La carpeta para enviar PDF no es válida. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>No tiene permiso para leer archivos de %1</translation>
    </message>
    <message>
        <source>PDF-s from %1 are not sent as fax: other users can write to this directory. Please select a directory that only you can write to.</source>
        <translation>Los PDF de %1 no se envían como fax: otros usuarios pueden escribir en esta carpeta. Seleccione una carpeta en la que solo usted pueda escribir.</translation>
    </message>
    <message>
        <source>%1 is not sent as fax: it belongs to another user.</source>
        <translation>%1 no se envía como fax: pertenece a otro usuario.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript no está instalado.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>¡Algo ha fallado al probar Ghostscript!</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>¡Prueba de Ghostscript correcta!</translation>
    </message>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Enviar el fax «%1» a «%2»</translation>
    </message>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>No se puede crear la carpeta «Send». Compruebe los permisos o seleccione otra carpeta</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to Send directory.r</source>
        <translation>No se puede mover el archivo %1 a la carpeta «Send».</translation>
    </message>
    <message>
        <source>The fax folder is your download folder: every downloaded PDF with a fax number would be faxed. Choose a folder of its own.</source>
        <translation>La carpeta de fax es su carpeta de descargas: cada PDF descargado con un número de fax se enviaría por fax. Elija una carpeta propia.</translation>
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
        <translation>Teletrabajo</translation>
    </message>
    <message>
        <source>Hard working</source>
        <translation>Muy ocupado</translation>
    </message>
    <message>
        <source>Dnd</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Dnd alternative</source>
        <translation>No molestar (alternativo)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Té</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Fumando</translation>
    </message>
    <message>
        <source>Dining</source>
        <translation>Comiendo</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almuerzo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Citas</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>De compras</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Playa</translation>
    </message>
    <message>
        <source>Vacation / Non-Work</source>
        <translation>Vacaciones / fuera del trabajo</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Stroller</source>
        <translation>Carrito de bebé</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Enfermo</translation>
    </message>
    <message>
        <source>Commute</source>
        <translation>Trayecto</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Caminando</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobús</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Tren</translation>
    </message>
    <message>
        <source>Motorbike</source>
        <translation>Moto</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Bicicleta</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Marca de verificación</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Exclamationmark</source>
        <translation>Signo de exclamación</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Chincheta</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Ancla</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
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
        <translation>Mantener</translation>
    </message>
</context>
<context>
    <name>ui::ProxyController</name>
    <message>
        <source>The proxy settings could not be saved.</source>
        <translation>No se pudieron guardar los ajustes del proxy.</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Reinicie el cliente para cambiar el modo de renderizado</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top Hit</source>
        <translation>Resultado principal</translation>
    </message>
    <message>
        <source>Contacts (%1)</source>
        <translation>Contactos (%1)</translation>
    </message>
    <message>
        <source>Phonebook (%1)</source>
        <translation>Agenda (%1)</translation>
    </message>
    <message>
        <source>Journal (%1)</source>
        <translation>Historial (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Archivo de chats (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Switch to Mini Mode</source>
        <translation>Cambiar a modo mini</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Cambiar a modo normal</translation>
    </message>
    <message>
        <source>Switch to Expanded</source>
        <translation>Cambiar a modo ampliado</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Close Current Conversation</source>
        <translation>Cerrar la conversación actual</translation>
    </message>
    <message>
        <source>Open Roster</source>
        <translation>Abrir la lista de contactos</translation>
    </message>
    <message>
        <source>Open Journal</source>
        <translation>Abrir el historial</translation>
    </message>
    <message>
        <source>Open Phonebook</source>
        <translation>Abrir la agenda</translation>
    </message>
    <message>
        <source>Open Start</source>
        <translation>Abrir la página de inicio</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>El atajo «%1» entra en conflicto con «%2»</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>Se han restablecido los atajos predeterminados</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Otro cliente ha registrado la conexión SIP</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>El softphone no tiene conexión SIP</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>No se pudo crear la información de soporte.</translation>
    </message>
    <message>
        <source>Support Info saved in downloads folder.</source>
        <translation>Información de soporte guardada en la carpeta de descargas.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Cambiar estado</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
</context>
<context>
    <name>ui::TeamController</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>En pausa: %1</translation>
    </message>
</context>
<context>
    <name>ui::ToastController</name>
    <message>
        <source>Can not send %1</source>
        <translation>No se puede enviar %1</translation>
    </message>
</context>
<context>
    <name>ui::UILoader</name>
    <message>
        <source>A view could not be loaded: %1</source>
        <translation>No se pudo cargar una vista: %1</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>You&apos;re on an unsupported linux distribution, automatic updates are disabled</source>
        <translation>Usa una distribución de Linux no compatible; las actualizaciones automáticas están desactivadas</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Obteniendo actualización: %1</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Su cliente está actualizado</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Hay una nueva versión disponible; reinicie para instalarla.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Error al descargar la actualización. Puede reintentarlo ahora o esperar a una actualización automática.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Su canal de actualización «%1» ya no está disponible.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>No se pudo descargar la versión estable; inténtelo más tarde</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Only blur background</source>
        <translation>Solo desenfocar el fondo</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Playa</translation>
    </message>
    <message>
        <source>Cafe</source>
        <translation>Cafetería</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta de sol</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
</context>
<context>
    <name>ui::VxAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>No se puede reproducir la grabación porque falta la URL del archivo</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>No se puede reproducir porque no hay altavoz configurado.</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>No se puede enviar %1</translation>
    </message>
</context>
<context>
    <name>ui::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>La compatibilidad con auriculares %1 está desactivada; no es posible activarla</translation>
    </message>
</context>
<context>
    <name>ui::headset::JabraHeadset</name>
    <message>
        <source>To finish configuration, please restart the client.</source>
        <translation>Para terminar la configuración, reinicie el cliente.</translation>
    </message>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Error al activar los auriculares Jabra.</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>El modo de depuración está activo</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>Request timeout</source>
        <translation>Tiempo de espera de la solicitud agotado</translation>
    </message>
    <message>
        <source>You&apos;re offline</source>
        <translation>Está sin conexión</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Dirección no compatible</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>El host requiere autenticación</translation>
    </message>
    <message>
        <source>Image too large</source>
        <translation>Imagen demasiado grande</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Sin respuesta</translation>
    </message>
</context>
<context>
    <name>vx::KxSoftphone</name>
    <message>
        <source>Call rejected</source>
        <translation>Llamada rechazada</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Destino no encontrado</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>No disponible temporalmente</translation>
    </message>
    <message>
        <source>Line is busy</source>
        <translation>Línea ocupada</translation>
    </message>
</context>
<context>
    <name>vx::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Actualmente no es posible contestar llamadas</translation>
    </message>
</context>
<context>
    <name>vx::VXHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>Se impidió la actualización a %1 porque la versión %2 de su sistema operativo ya no es compatible. Se necesita al menos la %3.</translation>
    </message>
</context>
</TS>
