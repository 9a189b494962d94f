<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccountSettings</name>
    <message>
        <source>The passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>La contraseña se ha cambiado.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Ocultar PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Mostrar PIN</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Your password is managed outside the telephone system and cannot be changed here.</source>
        <translation>Su contraseña se gestiona fuera de la centralita y no puede cambiarse aquí.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Repeat the new password</source>
        <translation>Repetir la nueva contraseña</translation>
    </message>
    <message>
        <source>At least 8 and at most 49 characters.</source>
        <translation>Entre 8 y 49 caracteres.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Desvío de llamadas</translation>
    </message>
    <message>
        <source>Your calls are redirected to %1.</source>
        <translation>Sus llamadas se desvían a %1.</translation>
    </message>
    <message>
        <source>Your calls are not redirected.</source>
        <translation>Sus llamadas no se desvían.</translation>
    </message>
    <message>
        <source>Change call redirection</source>
        <translation>Cambiar el desvío de llamadas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ActionButtons</name>
    <message>
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Indique un nombre para la acción, de al menos 3 caracteres.</translation>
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
        <source>Toggle favorite action</source>
        <translation>Marcar o desmarcar la acción como favorita</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Al menos una acción debe ser favorita.</translation>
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
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Parámetros de la aplicación</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Esta URL no es válida.</translation>
    </message>
    <message>
        <source>Action icon</source>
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
        <translation>Entrantes</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Salientes</translation>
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
        <translation>al aceptar</translation>
    </message>
    <message>
        <source>on hangup</source>
        <translation>al colgar</translation>
    </message>
    <message>
        <source>Really delete %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Elegir un programa</translation>
    </message>
</context>
<context>
    <name>ActionSettings</name>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Add action</source>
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
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Open an external application when certain events happen. Enter Path to application or HTTP URL (GET). You can use ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} or ${ZKC_SKILL-X} as parameters.</source>
        <translation>Abra una aplicación externa cuando se produzcan determinados eventos. Introduzca la ruta de la aplicación o una URL HTTP (GET). Puede usar ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} o ${ZKC_SKILL-X} como parámetros.</translation>
    </message>
    <message>
        <source>Configured actions</source>
        <translation>Acciones configuradas</translation>
    </message>
    <message>
        <source>No actions yet</source>
        <translation>Todavía no hay acciones.</translation>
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
        <source>Toggle favorite action</source>
        <translation>Marcar o desmarcar la acción como favorita</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Al menos una acción debe ser favorita.</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>¿Restablecer las acciones?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>Está a punto de eliminar todas sus acciones. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Really delete action?</source>
        <translation>¿Eliminar la acción?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Está a punto de eliminar la acción &lt;b&gt;%1&lt;/b&gt;. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Import actions</source>
        <translation>Importar acciones</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Export actions</source>
        <translation>Exportar acciones</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>The address book shows the contacts of vCard files, exported from the address book of this desktop, beside the PBX&apos;s phonebooks, and names the callers it knows.</source>
        <translation>La libreta de direcciones muestra los contactos de archivos vCard, exportados de la libreta de direcciones de este equipo, junto a las agendas de la centralita, y pone nombre a las personas que llaman y que conoce.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>AddressBookSettings</name>
    <message>
        <source>Show the address book in the phonebooks</source>
        <translation>Mostrar la libreta de direcciones en las agendas</translation>
    </message>
    <message>
        <source>vCard file or folder</source>
        <translation>Archivo o carpeta vCard</translation>
    </message>
    <message>
        <source>No address book chosen</source>
        <translation>No se ha elegido ninguna libreta de direcciones</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>Choose a vCard file</source>
        <translation>Elegir un archivo vCard</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>Archivos vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose a folder of vCard files</source>
        <translation>Elegir una carpeta de archivos vCard</translation>
    </message>
    <message>
        <source>Address book settings are blocked while importing is in progress</source>
        <translation>Los ajustes de la libreta de direcciones están bloqueados mientras se importa.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>HD audio</source>
        <translation>Audio HD</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Escritorio remoto</translation>
    </message>
    <message>
        <source>Remote desktop mode (no video on this computer)</source>
        <translation>Modo de escritorio remoto (sin vídeo en este equipo)</translation>
    </message>
    <message>
        <source>Renderer mode</source>
        <translation>Modo de renderizado</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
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
        <translation>OpenGL por software</translation>
    </message>
    <message>
        <source>Vulkan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Vulkan Software</source>
        <translation>Vulkan por software</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Se aplica en el próximo inicio.</translation>
    </message>
    <message>
        <source>Mode is set using QV_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>El modo se establece con la variable de entorno QV_RENDERER_MODE. Elimínela para poder cambiar el modo en la lista desplegable.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Create support information</source>
        <translation>Crear información de soporte</translation>
    </message>
    <message>
        <source>A zip file with the log and system information for the support team, without passwords or databases, in the download folder.</source>
        <translation>Un archivo zip con el registro y la información del sistema para el equipo de soporte, sin contraseñas ni bases de datos, en la carpeta de descargas.</translation>
    </message>
    <message>
        <source>Choose a folder for the support information</source>
        <translation>Elegir una carpeta para la información de soporte</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPanel</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>¿Qué hay de nuevo?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>No announcements yet.</source>
        <translation>Todavía no hay anuncios.</translation>
    </message>
    <message>
        <source>All announcements</source>
        <translation>Todos los anuncios</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Like the system</source>
        <translation>Como el sistema</translation>
    </message>
    <message>
        <source>Like the system (not available)</source>
        <translation>Como el sistema (no disponible)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>AudioDeviceSelector</name>
    <message>
        <source>No device</source>
        <translation>Ningún dispositivo</translation>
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
    <name>AudioSettings</name>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Se ha producido un error al reproducir el tono.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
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
        <source>Ringtone speaker</source>
        <translation>Altavoz del tono de llamada</translation>
    </message>
    <message>
        <source>Handsfree microphone</source>
        <translation>Micrófono de manos libres</translation>
    </message>
    <message>
        <source>Handsfree speaker</source>
        <translation>Altavoz de manos libres</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Tonos de llamada</translation>
    </message>
    <message>
        <source>Different ringtones for internal, external, doorbell and team calls</source>
        <translation>Tonos de llamada distintos para llamadas internas, externas, del portero automático y de equipo</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Llamadas internas</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Llamadas externas</translation>
    </message>
    <message>
        <source>Doorbell calls</source>
        <translation>Llamadas del portero automático</translation>
    </message>
    <message>
        <source>Team calls</source>
        <translation>Llamadas de equipo</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Tono de notificación</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Rescan audio devices</source>
        <translation>Volver a buscar dispositivos de audio</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue the sign-in in your web browser. This window takes over once you have signed in.</source>
        <translation>Continúe el inicio de sesión en su navegador web. Esta ventana retomará el proceso en cuanto haya iniciado sesión.</translation>
    </message>
    <message>
        <source>Open the sign-in page again</source>
        <translation>Volver a abrir la página de inicio de sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Your account has access to several telephone systems. Choose the one to sign in to.</source>
        <translation>Su cuenta tiene acceso a varias centralitas. Elija aquella en la que desea iniciar sesión.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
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
        <source>The sign-in did not complete. Check your network connection and try again.</source>
        <translation>El inicio de sesión no se ha completado. Compruebe su conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Ajustes del proxy</translation>
    </message>
</context>
<context>
    <name>AuthInstanceNotMatching</name>
    <message>
        <source>This account does not belong to the telephone system this client is set up for. To use it, reset the client: its local data (chats, history, settings) are deleted.</source>
        <translation>Esta cuenta no pertenece a la centralita para la que está configurado este cliente. Para usarla, restablezca el cliente: se eliminarán sus datos locales (chats, historial, ajustes).</translation>
    </message>
    <message>
        <source>Reset client</source>
        <translation>Restablecer el cliente</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Your sign-in has expired or was revoked. Please sign in again.</source>
        <translation>Su sesión ha caducado o se ha revocado. Inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>Your account has no access to a telephone system. Ask your administrator, or sign in with another account.</source>
        <translation>Su cuenta no tiene acceso a ninguna centralita. Consulte a su administrador o inicie sesión con otra cuenta.</translation>
    </message>
    <message>
        <source>Sign in with another account</source>
        <translation>Iniciar sesión con otra cuenta</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Ajustes del proxy</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Enter the proxy server of your network, or leave the server empty to connect directly.</source>
        <translation>Introduzca el servidor proxy de su red, o deje el servidor vacío para conectarse directamente.</translation>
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
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>BlfSetEditorPopup</name>
    <message>
        <source>Unset</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>Tecla BLF</translation>
    </message>
    <message>
        <source>Quvera menu key</source>
        <translation>Tecla de menú de Quvera</translation>
    </message>
    <message>
        <source>Url key</source>
        <translation>Tecla de URL</translation>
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
        <source>Phone keys</source>
        <translation>Teclas de función</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Los datos han cambiado: debe guardarlos.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar los cambios</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Añadir tecla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>¿Restablecer el BLF del teléfono?</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Guardar y aplicar</translation>
    </message>
</context>
<context>
    <name>CallNotePopup</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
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
        <source>Note on the call with %1</source>
        <translation>Nota sobre la llamada con %1</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Escribir una nota</translation>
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
    <name>CallNotification</name>
    <message>
        <source>Active team call (%1)</source>
        <translation>Llamada de equipo activa (%1)</translation>
    </message>
    <message>
        <source>Active forwarded call (%1)</source>
        <translation>Llamada desviada activa (%1)</translation>
    </message>
    <message>
        <source>Active call (%1)</source>
        <translation>Llamada activa (%1)</translation>
    </message>
    <message>
        <source>Team call on hold (%1)</source>
        <translation>Llamada de equipo en espera (%1)</translation>
    </message>
    <message>
        <source>Forwarded call on hold (%1)</source>
        <translation>Llamada desviada en espera (%1)</translation>
    </message>
    <message>
        <source>Call on hold (%1)</source>
        <translation>Llamada en espera (%1)</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Llamada saliente</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Llamada en espera</translation>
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
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>Resume the call</source>
        <translation>Reanudar la llamada</translation>
    </message>
    <message>
        <source>Hold the call</source>
        <translation>Retener la llamada</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Colgar y aceptar</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Colgar y aceptar la llamada en espera</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>Retener y aceptar la llamada en espera</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Aceptar la llamada</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Colgar la llamada</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>Calling…</source>
        <translation>Llamando…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>En conferencia</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Estableciendo conexión</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Conectar con %1</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Cambiar de dispositivo</translation>
    </message>
    <message>
        <source>Swap calls</source>
        <translation>Alternar llamadas</translation>
    </message>
    <message>
        <source>Save to phonebook</source>
        <translation>Guardar en la agenda</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar el micrófono</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transferir a</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Transferir ambas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Enter a number or extension</source>
        <translation>Introducir un número o una extensión</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Call the voicemail box</source>
        <translation>Llamar al buzón de voz</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Enviar un fax</translation>
    </message>
    <message>
        <source>Can&apos;t send the fax: you&apos;re offline.</source>
        <translation>No se puede enviar el fax: está sin conexión.</translation>
    </message>
    <message>
        <source>All routes</source>
        <translation>Todas las rutas</translation>
    </message>
    <message>
        <source>Phone keys</source>
        <translation>Teclas de función</translation>
    </message>
    <message>
        <source>Calls go out from %1</source>
        <translation>Las llamadas salen desde %1</translation>
    </message>
    <message>
        <source>No phone selected</source>
        <translation>Ningún teléfono seleccionado</translation>
    </message>
    <message>
        <source>Other calls</source>
        <translation>Otras llamadas</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>No hay llamadas</translation>
    </message>
    <message>
        <source>Calls to pick up</source>
        <translation>Llamadas para capturar</translation>
    </message>
    <message>
        <source>%1 calls %2 via %3</source>
        <translation>%1 llama a %2 a través de %3</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 llama a %2</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Capturar</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>Callback</source>
        <translation>Devolución de llamada</translation>
    </message>
    <message>
        <source>%1 (%2) is now available</source>
        <translation>%1 (%2) ya está disponible</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Iniciar llamada</translation>
    </message>
</context>
<context>
    <name>ChangeFollowMeAction</name>
    <message>
        <source>Phones</source>
        <translation>Teléfonos</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>La centralita no le permite cambiar este dispositivo.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Llamadas internas</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Llamadas externas</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Llamadas de cola</translation>
    </message>
    <message>
        <source>after</source>
        <translation>después de</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>ChatList</name>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Search names and messages</source>
        <translation>Buscar nombres y mensajes</translation>
    </message>
    <message>
        <source>No chat matches the search.</source>
        <translation>Ningún chat coincide con la búsqueda.</translation>
    </message>
    <message>
        <source>No chats yet. Start one from Contacts.</source>
        <translation>Todavía no hay chats. Inicie uno desde Contactos.</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>El texto del mensaje es demasiado largo: como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nuevo mensaje</translation>
    </message>
    <message>
        <source>Type a message ...</source>
        <translation>Escribir un mensaje…</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar mensaje</translation>
    </message>
</context>
<context>
    <name>ChatsView</name>
    <message numerus="yes">
        <source>%n unread message(s). Choose a chat from the list to read it.</source>
        <translation>
            <numerusform>%n mensaje no leído. Elija un chat de la lista para leerlo.</numerusform>
            <numerusform>%n mensajes no leídos. Elija un chat de la lista para leerlos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a chat from the list, or start one from Contacts.</source>
        <translation>Elija un chat de la lista o inicie uno desde Contactos.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
</context>
<context>
    <name>ClientInitializationPane</name>
    <message>
        <source>Preparing the local data</source>
        <translation>Preparando los datos locales</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Synchronising with the server</source>
        <translation>Sincronizando con el servidor</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conferencia con %n participante</numerusform>
            <numerusform>Conferencia con %n participantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Colgar la conferencia</translation>
    </message>
</context>
<context>
    <name>ConferencePanel</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conferencia con %n participante</numerusform>
            <numerusform>Conferencia con %n participantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar el micrófono</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Colgar la conferencia</translation>
    </message>
</context>
<context>
    <name>ConfigureProfile</name>
    <message>
        <source>New profile</source>
        <translation>Nuevo perfil</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>El perfil no se ha guardado: %1</translation>
    </message>
    <message>
        <source>The profile was not saved.</source>
        <translation>El perfil no se ha guardado.</translation>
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
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileTimeTrigger</name>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Time trigger</source>
        <translation>Activador horario</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>De lunes a viernes</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 hora local)</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Zona horaria: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionErrorToast</name>
    <message>
        <source>Retry login</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
</context>
<context>
    <name>ContactsView</name>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Libreta de direcciones</translation>
    </message>
</context>
<context>
    <name>ConversationView</name>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrado</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Ajustes del grupo</translation>
    </message>
    <message>
        <source>This message was deleted</source>
        <translation>Este mensaje se ha eliminado</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Llamada perdida</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>%1
Click to take yours back</source>
        <translation>%1
Haga clic para retirar la suya</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Not sent yet: goes out once the client is online</source>
        <translation>Todavía no enviado: se enviará en cuanto el cliente esté conectado</translation>
    </message>
    <message>
        <source>More reactions</source>
        <translation>Más reacciones</translation>
    </message>
    <message>
        <source>%1 is typing …</source>
        <translation>%1 está escribiendo…</translation>
    </message>
    <message>
        <source>%1 are typing …</source>
        <translation>%1 están escribiendo…</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Enviar archivos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Adjuntar archivos</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Escribir un mensaje</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Todavía no hay mensajes.</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Insertar emoji</translation>
    </message>
</context>
<context>
    <name>DebugModeToast</name>
    <message>
        <source>Create support information</source>
        <translation>Crear información de soporte</translation>
    </message>
</context>
<context>
    <name>DeviceChooser</name>
    <message>
        <source>No device selected</source>
        <translation>Ningún dispositivo seleccionado</translation>
    </message>
    <message>
        <source>The device that places your calls</source>
        <translation>El dispositivo que realiza sus llamadas</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Selected device</source>
        <translation>Dispositivo seleccionado</translation>
    </message>
    <message>
        <source>Calls are placed on: %1</source>
        <translation>Las llamadas se realizan en: %1</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Ningún dispositivo seleccionado</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Registered with the PBX</source>
        <translation>Registrado en la centralita</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>No registrado</translation>
    </message>
</context>
<context>
    <name>DoorbellNotification</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Portero automático: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Abrir la puerta</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Open the door intercom&apos;s video in a window of its own</source>
        <translation>Abrir el vídeo del portero automático en una ventana propia</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Aceptar la llamada</translation>
    </message>
    <message>
        <source>Hangup call</source>
        <translation>Colgar la llamada</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>Se ha abierto la puerta.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>No se ha podido abrir la puerta.</translation>
    </message>
</context>
<context>
    <name>DoorbellPanel</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Portero automático: %1</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Show the door&apos;s camera</source>
        <translation>Mostrar la cámara de la puerta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Abrir la puerta</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>Se ha abierto la puerta.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>No se ha podido abrir la puerta.</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Recently used</source>
        <translation>Usados recientemente</translation>
    </message>
    <message>
        <source>Smileys &amp; people</source>
        <translation>Emoticonos y personas</translation>
    </message>
    <message>
        <source>Animals &amp; nature</source>
        <translation>Animales y naturaleza</translation>
    </message>
    <message>
        <source>Food &amp; drink</source>
        <translation>Comida y bebida</translation>
    </message>
    <message>
        <source>Travel &amp; places</source>
        <translation>Viajes y lugares</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Banderas</translation>
    </message>
    <message>
        <source>Choose a skin tone</source>
        <translation>Elegir un tono de piel</translation>
    </message>
    <message>
        <source>The emoji you use show here.</source>
        <translation>Aquí se muestran los emojis que usa.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre de pila</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Particular</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Select an entry</source>
        <translation>Seleccione una entrada</translation>
    </message>
    <message>
        <source>Call phone</source>
        <translation>Llamar al teléfono</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>Llamar al móvil</translation>
    </message>
    <message>
        <source>Call home</source>
        <translation>Llamar al particular</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Enviar un mensaje de WhatsApp a: %1</translation>
    </message>
    <message>
        <source>Copy to private phonebook</source>
        <translation>Copiar a la agenda privada</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>This entry is read-only.</source>
        <translation>Esta entrada es de solo lectura.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Switch log</source>
        <translation>Registro del conmutador</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Nobody has switched it yet</source>
        <translation>Nadie lo ha cambiado todavía</translation>
    </message>
</context>
<context>
    <name>FaxFileDialog</name>
    <message>
        <source>Send a fax</source>
        <translation>Enviar un fax</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>FaxReceivedNotification</name>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax recibido (%1)</translation>
    </message>
    <message>
        <source>Fax received</source>
        <translation>Fax recibido</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open the received fax</source>
        <translation>Abrir el fax recibido</translation>
    </message>
</context>
<context>
    <name>FileToast</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>FollowMeSettings</name>
    <message>
        <source>Follow-me</source>
        <translation>Follow-me</translation>
    </message>
    <message>
        <source>No device rings for any call.</source>
        <translation>Ningún dispositivo suena para ninguna llamada.</translation>
    </message>
    <message>
        <source>Your devices ring for every kind of call.</source>
        <translation>Sus dispositivos suenan para todo tipo de llamadas.</translation>
    </message>
    <message>
        <source>No devices in your current locations</source>
        <translation>No hay dispositivos en sus ubicaciones actuales</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>La centralita no le permite cambiar este dispositivo.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Llamadas internas</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Llamadas externas</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Llamadas de cola</translation>
    </message>
    <message>
        <source>after</source>
        <translation>después de</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Sent to the PBX</source>
        <translation>Enviado a la centralita</translation>
    </message>
    <message>
        <source>No device rings for internal, external and queue calls.</source>
        <translation>Ningún dispositivo suena para las llamadas internas, externas y de cola.</translation>
    </message>
    <message>
        <source>No device rings for internal and external calls.</source>
        <translation>Ningún dispositivo suena para las llamadas internas y externas.</translation>
    </message>
    <message>
        <source>No device rings for internal and queue calls.</source>
        <translation>Ningún dispositivo suena para las llamadas internas y de cola.</translation>
    </message>
    <message>
        <source>No device rings for external and queue calls.</source>
        <translation>Ningún dispositivo suena para las llamadas externas y de cola.</translation>
    </message>
    <message>
        <source>No device rings for internal calls.</source>
        <translation>Ningún dispositivo suena para las llamadas internas.</translation>
    </message>
    <message>
        <source>No device rings for external calls.</source>
        <translation>Ningún dispositivo suena para las llamadas externas.</translation>
    </message>
    <message>
        <source>No device rings for queue calls.</source>
        <translation>Ningún dispositivo suena para las llamadas de cola.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>¡No se ha establecido la carpeta de descargas!</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Abrir la carpeta de descargas</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>Lista de contactos</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>por nombre</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>por extensión</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>por recientes</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Ausente después de</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) without input</source>
        <translation>
            <numerusform>%n minuto sin actividad</numerusform>
            <numerusform>%n minutos sin actividad</numerusform>
        </translation>
    </message>
    <message>
        <source>This desktop does not tell the client when you were last active: you are shown away only while the screen is locked.</source>
        <translation>Este escritorio no indica al cliente cuándo estuvo activo por última vez: solo se le muestra ausente mientras la pantalla está bloqueada.</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Mostrar ajustes avanzados</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Reducir la inercia del desplazamiento</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Choose download folder…</source>
        <translation>Elegir carpeta de descargas…</translation>
    </message>
</context>
<context>
    <name>GenericNotification</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show in client</source>
        <translation>Mostrar en el cliente</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Llamada de grupo</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 ha iniciado una llamada de grupo en %2</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Se ha iniciado una nueva llamada de grupo</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Unirse a la llamada de grupo</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Not muted</source>
        <translation>Sin silenciar</translation>
    </message>
    <message>
        <source>Mute for 8 hours</source>
        <translation>Silenciar durante 8 horas</translation>
    </message>
    <message>
        <source>Mute for 1 week</source>
        <translation>Silenciar durante 1 semana</translation>
    </message>
    <message>
        <source>Mute for 1 month</source>
        <translation>Silenciar durante 1 mes</translation>
    </message>
    <message>
        <source>Mute forever</source>
        <translation>Silenciar para siempre</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Ajustes del grupo</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Muted until %1</source>
        <translation>Silenciado hasta %1</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Find users</source>
        <translation>Buscar usuarios</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Quitar del grupo</translation>
    </message>
    <message>
        <source>Hide users</source>
        <translation>Ocultar usuarios</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Añadir participantes</translation>
    </message>
    <message>
        <source>Add (%1)</source>
        <translation>Añadir (%1)</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Abandonar el grupo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Leave this group?</source>
        <translation>¿Abandonar este grupo?</translation>
    </message>
    <message>
        <source>You will no longer receive its messages.</source>
        <translation>Ya no recibirá sus mensajes.</translation>
    </message>
    <message numerus="yes">
        <source>Members (%n chosen)</source>
        <translation>
            <numerusform>Miembros (%n elegido)</numerusform>
            <numerusform>Miembros (%n elegidos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Enabling support</source>
        <translation>Activando la compatibilidad</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Espere mientras se activan los servicios necesarios.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Detener e ignorar %1 en el futuro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>HeadsetSettings</name>
    <message>
        <source>Not available on this computer</source>
        <translation>No disponible en este equipo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Not available: %1 does not answer</source>
        <translation>No disponible: %1 no responde</translation>
    </message>
    <message>
        <source>Auto: enabled when a device is attached</source>
        <translation>Automático: se activa al conectar un dispositivo</translation>
    </message>
    <message>
        <source>Headsets</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>Headsets answer, hold and end your softphone&apos;s calls with their buttons; the Busylight shows your colleagues whether you are on the phone.</source>
        <translation>Los auriculares aceptan, retienen y finalizan las llamadas del softphone con sus botones; el Busylight muestra a sus compañeros si está al teléfono.</translation>
    </message>
    <message>
        <source>Select the softphone as your device to change the headset settings.</source>
        <translation>Seleccione el softphone como dispositivo para cambiar los ajustes de los auriculares.</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (activo)</translation>
    </message>
    <message>
        <source>%1 (inactive)</source>
        <translation>%1 (inactivo)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Kuando ringtone</source>
        <translation>Tono de llamada de Kuando</translation>
    </message>
    <message>
        <source>Kuando ringtone volume</source>
        <translation>Volumen del tono de llamada de Kuando</translation>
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
    <name>JournalDetails</name>
    <message>
        <source>Select an entry to see its details</source>
        <translation>Seleccione una entrada para ver sus detalles</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Ringing time</source>
        <translation>Tiempo de timbre</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Tiempo en espera</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>ID de llamada</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Devolver la llamada</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marcar como no leída</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marcar como leída</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copiar detalles</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Mensaje de voz, %1 s, escuchado</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Mensaje de voz, %1 s, nuevo</translation>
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
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Open in the default player</source>
        <translation>Abrir en el reproductor predeterminado</translation>
    </message>
    <message>
        <source>Mark as new</source>
        <translation>Marcar como nuevo</translation>
    </message>
    <message>
        <source>Mark as heard</source>
        <translation>Marcar como escuchado</translation>
    </message>
    <message>
        <source>Received fax</source>
        <translation>Fax recibido</translation>
    </message>
    <message>
        <source>Download fax</source>
        <translation>Descargar fax</translation>
    </message>
    <message>
        <source>Call path</source>
        <translation>Recorrido de la llamada</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Recording %1, %2 s</source>
        <translation>Grabación %1, %2 s</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 wrote (%2)</source>
        <translation>%1 escribió (%2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Sin notas</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Escribir una nota</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>No labels</source>
        <translation>Sin etiquetas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Remove label</source>
        <translation>Quitar etiqueta</translation>
    </message>
    <message>
        <source>Remove this label from the call?</source>
        <translation>¿Quitar esta etiqueta de la llamada?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>JournalFilter</name>
    <message>
        <source>Internal / external</source>
        <translation>Interna / externa</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internas</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externas</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceptadas</translation>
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
        <source>Incoming</source>
        <translation>Entrantes</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Salientes</translation>
    </message>
    <message>
        <source>System calls</source>
        <translation>Llamadas del sistema</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>Mensajes de WhatsApp</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Restablecer el filtro</translation>
    </message>
    <message>
        <source>Teams:</source>
        <translation>Equipos:</translation>
    </message>
</context>
<context>
    <name>JournalRow</name>
    <message>
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Mensaje de voz, %1 s, escuchado</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Mensaje de voz, %1 s, nuevo</translation>
    </message>
</context>
<context>
    <name>JournalView</name>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n no leída</numerusform>
            <numerusform>%n no leídas</numerusform>
        </translation>
    </message>
    <message>
        <source>Filters (on)</source>
        <translation>Filtros (activos)</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <source>Calls (%1)</source>
        <translation>Llamadas (%1)</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>WhatsApp (%1)</source>
        <translation>WhatsApp (%1)</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Search name, number, label or note</source>
        <translation>Buscar nombre, número, etiqueta o nota</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Todas las llamadas</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>No leídas</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>No hay mensajes</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>No hay llamadas</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Please configure your Kuando Busylight.</source>
        <translation>Configure su Kuando Busylight.</translation>
    </message>
</context>
<context>
    <name>KuandoRingtoneSettings</name>
    <message>
        <source>Ringtone</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Volumen del tono de llamada</translation>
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
    <name>LabelPickerPopup</name>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>The PBX has no labels.</source>
        <translation>La centralita no tiene etiquetas.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>No se pueden guardar etiquetas sin valores.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>LocationChooser</name>
    <message>
        <source>All…</source>
        <translation>Todas…</translation>
    </message>
    <message>
        <source>Choose location…</source>
        <translation>Elegir ubicación…</translation>
    </message>
    <message>
        <source>Choose from all locations</source>
        <translation>Elegir entre todas las ubicaciones</translation>
    </message>
</context>
<context>
    <name>LocationPickerPopup</name>
    <message>
        <source>Choose a location</source>
        <translation>Elegir una ubicación</translation>
    </message>
    <message>
        <source>Filter locations</source>
        <translation>Filtrar ubicaciones</translation>
    </message>
    <message>
        <source>No locations</source>
        <translation>No hay ubicaciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LoginPane</name>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>No se puede enviar el fax. No hay ningún dispositivo de fax virtual disponible.</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Buzón de voz (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Llamada de equipo perdida (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Llamada perdida (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Buzón de voz (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Llamada de equipo perdida (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Llamada perdida (%1)</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>Play voicemail</source>
        <translation>Reproducir el mensaje de voz</translation>
    </message>
    <message>
        <source>Call back the missed call</source>
        <translation>Devolver la llamada perdida</translation>
    </message>
</context>
<context>
    <name>MobileDevices</name>
    <message>
        <source>Mobile devices</source>
        <translation>Dispositivos móviles</translation>
    </message>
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
        <source>Unpair device</source>
        <translation>Desemparejar el dispositivo</translation>
    </message>
    <message>
        <source>Do you really want to unpair %1? The mobile app can no longer use it.</source>
        <translation>¿Desea desemparejar %1? La aplicación móvil ya no podrá usarlo.</translation>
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
    <name>MuteGroupAction</name>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Todos los grupos</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Presence profile</source>
        <translation>Perfil de presencia</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Sign in with your quvera account. The sign-in page opens in your web browser.</source>
        <translation>Inicie sesión con su cuenta de quvera. La página de inicio de sesión se abre en su navegador web.</translation>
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
    <name>Notification</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Cerrar todas</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Notification settings</source>
        <translation>Ajustes de notificaciones</translation>
    </message>
    <message>
        <source>Native notifications Linux</source>
        <translation>Notificaciones nativas de Linux</translation>
    </message>
    <message>
        <source>Native notifications</source>
        <translation>Notificaciones nativas</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m in a group call</source>
        <translation>Suprimir las notificaciones mientras estoy en una llamada de grupo</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m sharing my screen</source>
        <translation>Suprimir las notificaciones mientras comparto mi pantalla</translation>
    </message>
    <message>
        <source>Call notifications</source>
        <translation>Notificaciones de llamadas</translation>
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
        <translation>Desactivadas</translation>
    </message>
    <message>
        <source>Missed call notifications</source>
        <translation>Notificaciones de llamadas perdidas</translation>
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
        <source>Other notifications</source>
        <translation>Otras notificaciones</translation>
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
        <source>Incoming messages</source>
        <translation>Mensajes entrantes</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>Mensajes de WhatsApp</translation>
    </message>
    <message>
        <source>Duration for incoming messages</source>
        <translation>Duración de los mensajes entrantes</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Tono de notificación</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>OfflineToast</name>
    <message>
        <source>Try reconnect</source>
        <translation>Intentar reconectar</translation>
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
        <translation>Intenta llamar a %1 como %2. Originalmente aceptó la llamada como %3. Seleccione la identidad o la troncal que desea usar para llamar.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Intenta llamar a %1 como %2. Originalmente llamó como %3. Seleccione la identidad o la troncal que desea usar para llamar.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Intenta llamar a %1 como %2. Originalmente %3 aceptó la llamada como %4. Seleccione la identidad o la troncal que desea usar para llamar.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Intenta llamar a %1 como %2. Originalmente %3 llamó como %4. Seleccione la identidad o la troncal que desea usar para llamar.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Ruta saliente para %1</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Iniciar una llamada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>My own line</source>
        <translation>Mi propia línea</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Ruta saliente</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Válido durante %1:%2 minutos más</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>El emparejamiento no es posible en este momento. ¡Póngase en contacto con su administrador!</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <translation>Emparejar %1</translation>
    </message>
    <message>
        <source>Scan this code with the mobile app to use this telephone with your account.</source>
        <translation>Escanee este código con la aplicación móvil para usar este teléfono con su cuenta.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Volver a generar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 is paired</source>
        <translation>%1 está emparejado</translation>
    </message>
    <message>
        <source>The mobile app can now place and take your calls.</source>
        <translation>La aplicación móvil ya puede realizar y recibir sus llamadas.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New PDF fax job</source>
        <translation>Nuevo trabajo de fax PDF</translation>
    </message>
    <message numerus="yes">
        <source>Automatically send fax to %1 in %n second(s)</source>
        <translation>
            <numerusform>El fax se enviará automáticamente a %1 en %n segundo.</numerusform>
            <numerusform>El fax se enviará automáticamente a %1 en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Cancel the fax job</source>
        <translation>Cancelar el trabajo de fax</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show fax job in client</source>
        <translation>Mostrar el trabajo de fax en el cliente</translation>
    </message>
</context>
<context>
    <name>PdfWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>Supervisión de PDF</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Todo archivo *.pdf que se coloque en esta carpeta se moverá a la subcarpeta Send una vez procesado por el cliente, aunque cancele el trabajo de fax.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Carpeta supervisada</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>¡No se ha establecido la carpeta supervisada!</translation>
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
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>Los campos de control del fax pueden extraerse automáticamente del archivo PDF detectado. Para usar los campos de control, el PDF debe contener al menos &apos;@@+FAX:(number)@@&apos; para extraer el número de destino. Además, el título del trabajo puede extraerse indicando &apos;@@+TAG:(jobTitle)@@&apos;.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Ruta del ejecutable de Ghostscript</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>¡No se ha establecido la ruta de Ghostscript!</translation>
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
        <translation>Tiempo de espera del envío (s)</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
</context>
<context>
    <name>PhonebookView</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Enviar un mensaje de WhatsApp a: %1</translation>
    </message>
    <message>
        <source>This phonebook has no entries</source>
        <translation>Esta agenda no tiene entradas</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>No hay entradas en la agenda que coincidan con el filtro</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>Pick up call</source>
        <translation>Capturar llamada</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Mostrar todas las etiquetas</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Capturar la llamada</translation>
    </message>
</context>
<context>
    <name>PlaceholderPanel</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>When entering the profile</source>
        <translation>Al entrar en el perfil</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>Al salir del perfil</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>No actions</source>
        <translation>No hay acciones</translation>
    </message>
</context>
<context>
    <name>ProfileDetails</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Colour</source>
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
        <source>Others see the status icon of this profile</source>
        <translation>Los demás ven el icono de estado de este perfil</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Resistir a los activadores</translation>
    </message>
    <message>
        <source>Triggers of other profiles do not switch away from this profile</source>
        <translation>Los activadores de otros perfiles no hacen salir de este perfil</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>The times of the profile&apos;s triggers are meant in this time zone.</source>
        <translation>Las horas de los activadores del perfil se refieren a esta zona horaria.</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Status text</source>
        <translation>Texto de estado</translation>
    </message>
    <message>
        <source>Set status text</source>
        <translation>Establecer el texto de estado</translation>
    </message>
    <message>
        <source>Remove status text</source>
        <translation>Quitar el texto de estado</translation>
    </message>
    <message>
        <source>Configure profiles</source>
        <translation>Configurar perfiles</translation>
    </message>
</context>
<context>
    <name>ProfilePageFrame</name>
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
        <translation>¿Desea cancelar?</translation>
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
    <name>ProfileSettings</name>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Añadir perfil</translation>
    </message>
    <message>
        <source>No profiles</source>
        <translation>No hay perfiles</translation>
    </message>
    <message>
        <source>This profile is set by the PBX</source>
        <translation>Este perfil lo establece la centralita</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>Really delete profile?
%1</source>
        <translation>¿Eliminar el perfil?
%1</translation>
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
    <name>ProfileTriggers</name>
    <message>
        <source>Switch into this profile</source>
        <translation>Cambiar a este perfil</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Añadir activador</translation>
    </message>
    <message>
        <source>This profile resists triggers: while it is active, no trigger switches away from it.</source>
        <translation>Este perfil resiste a los activadores: mientras está activo, ningún activador cambia a otro perfil.</translation>
    </message>
    <message>
        <source>No triggers</source>
        <translation>No hay activadores</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>a las %1</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy removed, connecting directly.</source>
        <translation>Proxy eliminado, conectando directamente.</translation>
    </message>
    <message>
        <source>Proxy settings applied.</source>
        <translation>Ajustes del proxy aplicados.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Enter the HTTP proxy of your network, or leave the server empty to connect directly.</source>
        <translation>Introduzca el proxy HTTP de su red, o deje el servidor vacío para conectarse directamente.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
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
        <source>The port must be a number from 1 to 65535.</source>
        <translation>El puerto debe ser un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>Apply proxy settings</source>
        <translation>Aplicar los ajustes del proxy</translation>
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
        <source>%1 h %2 min %3 sec</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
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
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Error en el mensaje. No se ha podido autenticar al usuario de la aplicación.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Error en el mensaje. Se ha alcanzado el límite de mensajes de la Cloud API.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>El mensaje no se ha enviado como parte de un experimento.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>El mensaje no se ha podido enviar debido a un error desconocido.</translation>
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
        <translation>No se ha podido entregar el mensaje.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Error en el mensaje. Se ha producido un error relacionado con su método de pago.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>El mensaje no se ha podido enviar porque han pasado más de 24 horas desde la última respuesta del destinatario al número remitente. Use una [plantilla](do:openTemplateEditor) para iniciar una nueva conversación.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>El mensaje no se ha podido enviar porque hay restricciones en la cantidad de mensajes que pueden enviarse desde este número de teléfono.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Este mensaje no se ha entregado para mantener una interacción saludable en el ecosistema.</translation>
    </message>
    <message>
        <source>Message failed. Unsupported message type.</source>
        <translation>Error en el mensaje. Tipo de mensaje no compatible.</translation>
    </message>
    <message>
        <source>Unable to download the media sent by the user.</source>
        <translation>No se ha podido descargar el contenido multimedia enviado por el usuario.</translation>
    </message>
    <message>
        <source>Unable to upload the media used in the message.</source>
        <translation>No se ha podido subir el contenido multimedia usado en el mensaje.</translation>
    </message>
    <message>
        <source>Message failed. Too many messages sent from the sender phone number to the same recipient phone number in a short period of time.</source>
        <translation>Error en el mensaje. Se han enviado demasiados mensajes desde el número remitente al mismo número de destinatario en poco tiempo.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Error en el mensaje. El servidor no está disponible temporalmente.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>El mensaje no se ha podido enviar debido a un error desconocido en los parámetros de su solicitud.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>El mensaje no se ha podido enviar. Se ha producido un error; póngase en contacto con su administrador.</translation>
    </message>
    <message>
        <source>%1 hours %2 min %3 sec</source>
        <translation>%1 horas %2 min %3 s</translation>
    </message>
    <message>
        <source>a WhatsApp audio file may have at most %1, this one has %2</source>
        <translation>un archivo de audio de WhatsApp puede tener como máximo %1, este tiene %2</translation>
    </message>
    <message>
        <source>a WhatsApp document may have at most %1, this one has %2</source>
        <translation>un documento de WhatsApp puede tener como máximo %1, este tiene %2</translation>
    </message>
    <message>
        <source>a WhatsApp image may have at most %1, this one has %2</source>
        <translation>una imagen de WhatsApp puede tener como máximo %1, esta tiene %2</translation>
    </message>
    <message>
        <source>a WhatsApp video may have at most %1, this one has %2</source>
        <translation>un vídeo de WhatsApp puede tener como máximo %1, este tiene %2</translation>
    </message>
    <message>
        <source>a WhatsApp sticker may have at most %1, this one has %2</source>
        <translation>un sticker de WhatsApp puede tener como máximo %1, este tiene %2</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>el archivo no existe o no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>tipo de contenido no compatible con WhatsApp (%1)</translation>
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
        <source>Republic of Kazakhstan</source>
        <translation>República de Kazajistán</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abjasia</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federación de Rusia</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QueueLoginAction</name>
    <message>
        <source>Login to</source>
        <translation>Iniciar sesión en</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Todos los equipos</translation>
    </message>
</context>
<context>
    <name>QueueLogoutAction</name>
    <message>
        <source>Logout from</source>
        <translation>Cerrar sesión en</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Todos los equipos</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>Pause in</source>
        <translation>Pausa en</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Todos los equipos</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>QueueUnpauseAction</name>
    <message>
        <source>Unpause in</source>
        <translation>Terminar la pausa en</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Todos los equipos</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>No se han podido cargar los ajustes de desvío.</translation>
    </message>
    <message>
        <source>Failed to update redirection settings</source>
        <translation>No se han podido actualizar los ajustes de desvío.</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Desvío de llamadas</translation>
    </message>
    <message>
        <source>Redirect my calls</source>
        <translation>Desviar mis llamadas</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Cuando no estoy localizable</translation>
    </message>
    <message>
        <source>Redirect to</source>
        <translation>Desviar a</translation>
    </message>
    <message>
        <source>%1 (when I can&apos;t be reached)</source>
        <translation>%1 (cuando no estoy localizable)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>RequestPopup</name>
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
    <name>RestartToast</name>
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
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RingtoneSelector</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
</context>
<context>
    <name>RosterPane</name>
    <message>
        <source>by name</source>
        <translation>por nombre</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>por extensión</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>por recientes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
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
        <source>Unread messages</source>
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
        <translation>Porteros automáticos</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>New WhatsApp chat</source>
        <translation>Nuevo chat de WhatsApp</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Todos los contactos</translation>
    </message>
    <message>
        <source>Tell me when available</source>
        <translation>Avisarme cuando esté disponible</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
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
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>No hits</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Borrar la lista de recientes</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>No se han podido cargar algunas entradas</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Nothing opened from the search yet</source>
        <translation>Todavía no ha abierto nada desde la búsqueda</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Seleccionar una ruta saliente</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Actualmente solo está disponible la ruta &apos;myself&apos;. Para habilitar más opciones de enrutamiento, pida a su administrador del sistema que configure troncales u otras rutas salientes.</translation>
    </message>
    <message>
        <source>My own line</source>
        <translation>Mi propia línea</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Add action</source>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>When entering the profile</source>
        <translation>Al entrar en el perfil</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>Al salir del perfil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Add trigger</source>
        <translation>Añadir activador</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>El fax %1 se enviará automáticamente a %2 en %n segundo.</numerusform>
            <numerusform>El fax %1 se enviará automáticamente a %2 en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>El fax %1 se enviará automáticamente a %2 en %n segundo.</numerusform>
            <numerusform>El fax %1 se enviará automáticamente a %2 en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Send a fax</source>
        <translation>Enviar un fax</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Subiendo…</translation>
    </message>
    <message>
        <source>Fax job %1</source>
        <translation>Trabajo de fax %1</translation>
    </message>
    <message>
        <source>No document chosen</source>
        <translation>No se ha elegido ningún documento</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Título del trabajo</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Introducir el número de fax</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Enviar el fax</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nuevo mensaje de WhatsApp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select team</source>
        <translation>Seleccionar equipo</translation>
    </message>
    <message>
        <source>Please select the team you want to write as</source>
        <translation>Seleccione el equipo en cuyo nombre desea escribir.</translation>
    </message>
    <message>
        <source>Select recipient</source>
        <translation>Seleccionar destinatario</translation>
    </message>
    <message>
        <source>Please select the target number you want to write to, number must be in international format like +49 or 0049</source>
        <translation>Seleccione el número al que desea escribir; el número debe estar en formato internacional, como +49 o 0049.</translation>
    </message>
    <message>
        <source>Enter number ...</source>
        <translation>Introducir número…</translation>
    </message>
    <message>
        <source>No entries found</source>
        <translation>No se han encontrado entradas</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Particular</translation>
    </message>
    <message>
        <source>Choose template</source>
        <translation>Elegir plantilla</translation>
    </message>
    <message>
        <source>Please select a template you want to use for the message</source>
        <translation>Seleccione la plantilla que desea usar para el mensaje.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Customize parameters</source>
        <translation>Personalizar parámetros</translation>
    </message>
    <message>
        <source>Placeholders</source>
        <translation>Marcadores de posición</translation>
    </message>
    <message>
        <source>Adjust the placeholder to customize the template for your message</source>
        <translation>Ajuste los marcadores de posición para personalizar la plantilla de su mensaje.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>You have no team to be able to send WhatsApp messages with.</source>
        <translation>No pertenece a ningún equipo con el que pueda enviar mensajes de WhatsApp.</translation>
    </message>
    <message>
        <source>The following message will be sent to your contact</source>
        <translation>El siguiente mensaje se enviará a su contacto.</translation>
    </message>
</context>
<context>
    <name>SetGsmModeAction</name>
    <message>
        <source>GSM mode</source>
        <translation>Modo GSM</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Choose a location.</source>
        <translation>Elija una ubicación.</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>My own line</source>
        <translation>Mi propia línea</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Ruta saliente</translation>
    </message>
    <message>
        <source>Choose a route</source>
        <translation>Elegir una ruta</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>Redirect to</source>
        <translation>Desviar a</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Cuando no estoy localizable</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Follow-me</source>
        <translation>Follow-me</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Bandeja del sistema</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Libreta de direcciones</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Headsets</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Desvío de llamadas</translation>
    </message>
    <message>
        <source>PDF watcher</source>
        <translation>Supervisión de PDF</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Open contacts</source>
        <translation>Abrir contactos</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Abrir el historial</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Abrir la agenda</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Abrir la página de inicio</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir los ajustes</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Cerrar la conversación actual</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>Cambiar al modo mini</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>Cambiar al modo normal</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>Cambiar al modo ampliado</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Clic para marcar</translation>
    </message>
    <message>
        <source>Smart off-hook</source>
        <translation>Descolgado inteligente</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar la ventana</translation>
    </message>
    <message>
        <source>Press the keys...</source>
        <translation>Pulse las teclas…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Smart Offhook, Show Window and Click to Dial work while the client&apos;s window has the focus. Click to Dial dials the selected text, or the copied text where nothing is selected.</source>
        <translation>Descolgado inteligente, Mostrar la ventana y Clic para marcar funcionan mientras la ventana del cliente tiene el foco. Clic para marcar marca el texto seleccionado, o el texto copiado si no hay nada seleccionado.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reconnect now</source>
        <translation>Reconectar ahora</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Aceptar aquí las llamadas entrantes</translation>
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
        <translation>Aceptar aquí las llamadas entrantes</translation>
    </message>
</context>
<context>
    <name>StartFailureWindow</name>
    <message>
        <source>quvera Client</source>
        <translation>Cliente quvera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>¿Qué hay de nuevo?</translation>
    </message>
    <message>
        <source>Welcome, %1</source>
        <translation>Le damos la bienvenida, %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Le damos la bienvenida</translation>
    </message>
    <message>
        <source>Search contacts, phonebook, history and chats</source>
        <translation>Buscar en contactos, agenda, historial y chats</translation>
    </message>
</context>
<context>
    <name>StoreFailedPane</name>
    <message>
        <source>The local data could not be opened or stored. Please restart the client.</source>
        <translation>No se han podido abrir ni guardar los datos locales. Reinicie el cliente.</translation>
    </message>
</context>
<context>
    <name>StoredPasswordField</name>
    <message>
        <source>Password stored</source>
        <translation>Contraseña guardada</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Logged out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>No es miembro</translation>
    </message>
    <message>
        <source>Your teams</source>
        <translation>Sus equipos</translation>
    </message>
    <message>
        <source>You are in no team. A team opened from the contacts shows here.</source>
        <translation>No pertenece a ningún equipo. Aquí se muestra un equipo abierto desde los contactos.</translation>
    </message>
    <message>
        <source>You: paused (%1)</source>
        <translation>Usted: en pausa (%1)</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Usted: %1</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Terminar la pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Without a reason</source>
        <translation>Sin motivo</translation>
    </message>
    <message>
        <source>Waiting calls</source>
        <translation>Llamadas en espera</translation>
    </message>
    <message>
        <source>Calls of the team</source>
        <translation>Llamadas del equipo</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agentes</translation>
    </message>
    <message>
        <source>Waiting calls: %1</source>
        <translation>Llamadas en espera: %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Search name, number, label or note</source>
        <translation>Buscar nombre, número, etiqueta o nota</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>No hay mensajes</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>No hay llamadas</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message numerus="yes">
        <source>Calls of the team: %n unread</source>
        <translation>
            <numerusform>Llamadas del equipo: %n no leída</numerusform>
            <numerusform>Llamadas del equipo: %n no leídas</numerusform>
        </translation>
    </message>
    <message>
        <source>Agents available: %1, paused: %2, logged out: %3</source>
        <translation>Agentes disponibles: %1, en pausa: %2, con sesión cerrada: %3</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>This desktop shows no tray: closing the window quits the client.</source>
        <translation>Este escritorio no muestra bandeja: al cerrar la ventana se sale del cliente.</translation>
    </message>
    <message>
        <source>Show the icon in the tray</source>
        <translation>Mostrar el icono en la bandeja</translation>
    </message>
    <message>
        <source>Closing the window keeps the client running in the tray</source>
        <translation>Al cerrar la ventana, el cliente sigue ejecutándose en la bandeja</translation>
    </message>
    <message>
        <source>Start with the window hidden in the tray</source>
        <translation>Iniciar con la ventana oculta en la bandeja</translation>
    </message>
</context>
<context>
    <name>UnmuteGroupAction</name>
    <message>
        <source>Unmute</source>
        <translation>Activar el sonido</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Todos los grupos</translation>
    </message>
</context>
<context>
    <name>UnsetLocationAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Esta acción no necesita ajustes.</translation>
    </message>
</context>
<context>
    <name>UnsetRedirectAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Esta acción no necesita ajustes.</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Checking the channel &quot;%1&quot;...</source>
        <translation>Comprobando el canal &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>The update channel &quot;%1&quot; does not exist.</source>
        <translation>El canal de actualización &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Hay una nueva versión disponible; reinicie para instalarla.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Actualizaciones automáticas</translation>
    </message>
    <message>
        <source>Install updates automatically</source>
        <translation>Instalar las actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Automatic updates are switched off for this installation.</source>
        <translation>Las actualizaciones automáticas están desactivadas en esta instalación.</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de actualización</translation>
    </message>
    <message>
        <source>Current channel: %1</source>
        <translation>Canal actual: %1</translation>
    </message>
    <message>
        <source>Join the beta channel</source>
        <translation>Unirse al canal beta</translation>
    </message>
    <message>
        <source>Back to stable</source>
        <translation>Volver a estable</translation>
    </message>
    <message>
        <source>Other channel</source>
        <translation>Otro canal</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>VideoSettings</name>
    <message>
        <source>Blur</source>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>Your picture</source>
        <translation>Su imagen</translation>
    </message>
    <message>
        <source>Video background</source>
        <translation>Fondo de vídeo</translation>
    </message>
    <message>
        <source>What the video window shows behind you while your camera runs. A change counts from the next time the video window opens.</source>
        <translation>Lo que muestra la ventana de vídeo detrás de usted mientras su cámara está en funcionamiento. Un cambio se aplica a partir de la próxima vez que se abra la ventana de vídeo.</translation>
    </message>
    <message>
        <source>Choose picture…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>JPEG, PNG or another picture; it is stored smaller, at most 1920 pixels wide.</source>
        <translation>JPEG, PNG u otra imagen; se guarda reducida, con un ancho máximo de 1920 píxeles.</translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation>Elegir una imagen de fondo</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>Close window?</source>
        <translation>¿Cerrar la ventana?</translation>
    </message>
    <message>
        <source>All running screenshare or video sessions will stop. Continue to Close?</source>
        <translation>Se detendrán todas las sesiones de vídeo o de pantalla compartida en curso. ¿Desea cerrar?</translation>
    </message>
</context>
<context>
    <name>WaitingCallPanel</name>
    <message>
        <source>Waiting call</source>
        <translation>Llamada en espera</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Colgar y aceptar</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Colgar y aceptar la llamada en espera</translation>
    </message>
    <message>
        <source>Hold and accept</source>
        <translation>Retener y aceptar</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>Retener y aceptar la llamada en espera</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Colgar la llamada</translation>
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
        <translation>Descargar y abrir el archivo</translation>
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
        <translation>No se puede enviar la nota mientras el cliente está sin conexión.</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>El texto de la nota es demasiado largo: como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>No conversation chosen</source>
        <translation>No se ha elegido ninguna conversación</translation>
    </message>
    <message>
        <source>Choose a conversation in the list to read its messages and answer them.</source>
        <translation>Elija una conversación de la lista para leer sus mensajes y responderlos.</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Entrada de WhatsApp no atendida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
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
        <source>Remove file</source>
        <translation>Quitar archivo</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Cerrar la vista de envío de archivos</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Desplazarse hasta el final</translation>
    </message>
    <message>
        <source>external</source>
        <translation>externo</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>interno</translation>
    </message>
    <message>
        <source>Write a new WhatsApp message ...</source>
        <translation>Escribir un nuevo mensaje de WhatsApp…</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Escribir un nuevo comentario…</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Insertar emoji</translation>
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
        <source>Drop file to send to %1</source>
        <translation>Suelte el archivo para enviarlo a %1</translation>
    </message>
    <message>
        <source>WhatsApp chat with %1</source>
        <translation>Chat de WhatsApp con %1</translation>
    </message>
</context>
<context>
    <name>WhatsappNotification</name>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 ha enviado un mensaje de WhatsApp</translation>
    </message>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nuevo mensaje de WhatsApp</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>Abrir chat de WhatsApp</translation>
    </message>
</context>
<context>
    <name>WrongCredentials</name>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>The user name or the password is not correct.</source>
        <translation>El nombre de usuario o la contraseña no son correctos.</translation>
    </message>
</context>
<context>
    <name>YealinkHeadsetDetails</name>
    <message>
        <source>Helper program: starting</source>
        <translation>Programa auxiliar: iniciándose</translation>
    </message>
    <message>
        <source>Helper program: running</source>
        <translation>Programa auxiliar: en ejecución</translation>
    </message>
    <message>
        <source>Helper program: stopping</source>
        <translation>Programa auxiliar: deteniéndose</translation>
    </message>
    <message>
        <source>Helper program: failed</source>
        <translation>Programa auxiliar: error</translation>
    </message>
    <message>
        <source>Helper program: not running</source>
        <translation>Programa auxiliar: no se está ejecutando</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Conectado: %1</translation>
    </message>
</context>
<context>
    <name>country-name-by-prefix</name>
    <message>
        <source>Egypt</source>
        <translation>Egipto</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Sudán del Sur</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marruecos</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Argelia</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Túnez</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libia</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Malí</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Costa de Marfil</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Níger</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benín</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauricio</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leona</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>República Centroafricana</translation>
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
        <source>Sao Tome and Principe</source>
        <translation>Santo Tomé y Príncipe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Ecuatorial</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabón</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>República del Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>República Democrática del Congo</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bisáu</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorio Británico del Océano Índico</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudán</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopía</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Yibuti</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabue</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malaui</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Suazilandia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoras</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Sudáfrica</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Santa Elena</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Islas Feroe</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenlandia</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islandia</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chipre</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungría</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavia</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bielorrusia</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Mónaco</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Ciudad del Vaticano</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ucrania</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>Kosovo</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croacia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Eslovenia</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia y Herzegovina</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumanía</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>República Checa</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Eslovaquia</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>Guernsey</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Isla de Man</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Islas Malvinas</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belice</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panamá</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>San Pedro y Miquelón</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haití</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Perú</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>San Bartolomé</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curazao</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malasia</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipinas</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tailandia</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Oriental</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunéi</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papúa Nueva Guinea</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Islas Salomón</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiyi</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis y Futuna</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Islas Cook</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nueva Caledonia</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinesia Francesa</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Islas Marshall</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sur</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corea del Norte</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Camboya</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladés</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwán</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistán</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistán</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivas</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Líbano</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordania</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Siria</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudí</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omán</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestina</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emiratos Árabes Unidos</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Baréin</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Catar</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bután</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Irán</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tayikistán</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistán</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaiyán</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirguistán</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistán</translation>
    </message>
</context>
<context>
    <name>data::AppAction</name>
    <message>
        <source>the program crashed</source>
        <translation>el programa se ha bloqueado</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>no se ha podido iniciar el programa</translation>
    </message>
</context>
<context>
    <name>data::ApplePhonebook</name>
    <message>
        <source>Apple Contacts</source>
        <translation>Contactos de Apple</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Libreta de direcciones</translation>
    </message>
</context>
<context>
    <name>data::ChatMessage</name>
    <message>
        <source>Participant %1 joined</source>
        <translation>El participante %1 se ha unido</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>El participante %1 se ha ido</translation>
    </message>
    <message>
        <source>Unknown participant joined</source>
        <translation>Se ha unido un participante desconocido</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Se ha ido un participante desconocido</translation>
    </message>
</context>
<context>
    <name>data::Conversation</name>
    <message>
        <source>pasted.jpg</source>
        <translation>pegado.jpg</translation>
    </message>
</context>
<context>
    <name>data::ExtensionSwitchLogEntry</name>
    <message>
        <source>Quvera System - Scheduler</source>
        <translation>Sistema Quvera - Programador</translation>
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
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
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
        <source>Sent a file</source>
        <translation>Ha enviado un archivo</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>Ha enviado una imagen</translation>
    </message>
    <message>
        <source>Quvera System - Call Recording</source>
        <translation>Sistema Quvera - Grabación de llamadas</translation>
    </message>
    <message>
        <source>Quvera System - Voicemail</source>
        <translation>Sistema Quvera - Buzón de voz</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Transcripción en curso…</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Pida a su administrador que active la transcripción con IA para recibir transcripciones de texto automáticas.</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Not reached</source>
        <translation>No localizado</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Saliente</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferida</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Atendida en otro lugar</translation>
    </message>
    <message>
        <source>Picked up</source>
        <translation>Capturada</translation>
    </message>
    <message>
        <source>%1 wrote at %2:
%3</source>
        <translation>%1 escribió a las %2:
%3</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Todavía no hay etiquetas</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Todavía no hay notas</translation>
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
        <source>Labels: 
%1</source>
        <translation>Etiquetas:
%1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>%1 shared information about the fax with %2</source>
        <translation>%1 ha compartido información sobre el fax con %2</translation>
    </message>
    <message>
        <source>%1 shared information about the call with %2</source>
        <translation>%1 ha compartido información sobre la llamada con %2</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>URL</source>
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
        <source>This key is not configured</source>
        <translation>Esta tecla no está configurada</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Introduzca una extensión válida</translation>
    </message>
    <message>
        <source>Enter a valid URL</source>
        <translation>Introduzca una URL válida</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Elija un contacto válido</translation>
    </message>
    <message>
        <source>Choose a valid team</source>
        <translation>Elija un equipo válido</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company phonebook entry</source>
        <translation>Entrada de la agenda de la empresa</translation>
    </message>
    <message>
        <source>Private phonebook entry</source>
        <translation>Entrada de la agenda privada</translation>
    </message>
    <message>
        <source>Outlook contact</source>
        <translation>Contacto de Outlook</translation>
    </message>
    <message>
        <source>Android contact</source>
        <translation>Contacto de Android</translation>
    </message>
    <message>
        <source>Apple contact</source>
        <translation>Contacto de Apple</translation>
    </message>
    <message>
        <source>Address book contact</source>
        <translation>Contacto de la libreta de direcciones</translation>
    </message>
    <message>
        <source>DATEV contact</source>
        <translation>Contacto de DATEV</translation>
    </message>
</context>
<context>
    <name>data::QuveraGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>data::QuveraPrivatePhonebook</name>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
</context>
<context>
    <name>data::UrlAction</name>
    <message>
        <source>the address could not be opened</source>
        <translation>no se ha podido abrir la dirección</translation>
    </message>
</context>
<context>
    <name>data::WhatsappTemplatePlaceholder</name>
    <message>
        <source>No line breaks or tabs allowed</source>
        <translation>No se permiten saltos de línea ni tabulaciones</translation>
    </message>
    <message>
        <source>Maximum 60 characters</source>
        <translation>Máximo 60 caracteres</translation>
    </message>
    <message>
        <source>No more than 4 consecutive spaces</source>
        <translation>No más de 4 espacios consecutivos</translation>
    </message>
</context>
<context>
    <name>data::profile::ChangeFollowMeAction</name>
    <message>
        <source>Change follow-me</source>
        <translation>Cambiar Follow-me</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Cambiar los ajustes de Follow-me de uno o varios de sus dispositivos. También permite activar o desactivar por completo el timbre.</translation>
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
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>llamadas &lt;b&gt;internas&lt;/b&gt; &lt;b&gt;inmediatamente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>llamadas &lt;b&gt;internas&lt;/b&gt;, retardo sin cambios</translation>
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
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>llamadas &lt;b&gt;externas&lt;/b&gt; &lt;b&gt;inmediatamente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>llamadas &lt;b&gt;externas&lt;/b&gt;, retardo sin cambios</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>llamadas &lt;b&gt;externas&lt;/b&gt; con &lt;b&gt;%1 s&lt;/b&gt; de retardo</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>llamadas &lt;b&gt;de cola&lt;/b&gt; &lt;b&gt;desactivadas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>llamadas &lt;b&gt;de cola&lt;/b&gt; &lt;b&gt;inmediatamente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>llamadas &lt;b&gt;de cola&lt;/b&gt;, retardo sin cambios</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>llamadas &lt;b&gt;de cola&lt;/b&gt; con &lt;b&gt;%1 s&lt;/b&gt; de retardo</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Comportamiento del timbre para %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams call trigger</source>
        <translation>Activador de llamada de Microsoft Teams</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Cambiar de perfil si Microsoft Teams está en una llamada</translation>
    </message>
    <message>
        <source>In a Microsoft Teams call</source>
        <translation>En una llamada de Microsoft Teams</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Silenciar grupos</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Silenciar uno o varios grupos para dejar de recibir notificaciones</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Silenciar &lt;b&gt;todos&lt;/b&gt; los grupos</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Silenciar el grupo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time trigger</source>
        <translation>Activador horario</translation>
    </message>
    <message>
        <source>Switch the profile on the days and at the times set</source>
        <translation>Cambiar de perfil los días y a las horas establecidos</translation>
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
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>mié.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>jue.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>vie.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>sáb.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>dom.</translation>
    </message>
    <message>
        <source>No days configured yet</source>
        <translation>Todavía no se han configurado días</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team login</source>
        <translation>Iniciar sesión en equipos</translation>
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
        <source>Team logout</source>
        <translation>Cerrar sesión en equipos</translation>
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
        <source>Team pause</source>
        <translation>Pausa en equipos</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Hacer una pausa en uno o varios equipos para dejar de recibir llamadas</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pausa en &lt;b&gt;todos&lt;/b&gt; los equipos</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pausa en &lt;b&gt;todos&lt;/b&gt; los equipos con el motivo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pausa en el equipo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pausa en el equipo &lt;b&gt;%1&lt;/b&gt; con el motivo &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team unpause</source>
        <translation>Terminar la pausa en equipos</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Terminar la pausa en &lt;b&gt;todos&lt;/b&gt; los equipos</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Terminar la pausa en el equipo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to start receiving calls again</source>
        <translation>Terminar la pausa en uno o varios equipos para volver a recibir llamadas</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM mode</source>
        <translation>Establecer el modo GSM</translation>
    </message>
    <message>
        <source>Switch the GSM mode of all my mobile phones on or off</source>
        <translation>Activar o desactivar el modo GSM de todos mis teléfonos móviles</translation>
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
        <source>Set location</source>
        <translation>Establecer la ubicación</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Establecer una ubicación concreta, lo que puede activar otro conjunto de teléfonos</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Cambiar a la ubicación &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set outbound route</source>
        <translation>Establecer la ruta saliente</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Seleccione qué identificador de llamada (CID) se muestra en las llamadas salientes eligiendo una ruta saliente, ya sea a través de un equipo o directamente a través de una troncal.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;outbound route&lt;/b&gt;</source>
        <translation>Establecer la &lt;b&gt;ruta saliente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switch to outbound route &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Cambiar a la ruta saliente &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetRedirectNumberAction</name>
    <message>
        <source>Set redirect number</source>
        <translation>Establecer el número de desvío</translation>
    </message>
    <message>
        <source>Set a redirection to given target</source>
        <translation>Establecer un desvío al destino indicado</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Establecer el desvío a &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Activar el sonido de grupos</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Activar el sonido de uno o varios grupos para volver a recibir notificaciones</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Activar el sonido de &lt;b&gt;todos&lt;/b&gt; los grupos</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Activar el sonido del grupo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset location</source>
        <translation>Quitar la ubicación</translation>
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
        <translation>Quitar el desvío</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Quitar el desvío establecido actualmente</translation>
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
        <source>AI Agent</source>
        <translation>Agente de IA</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>Quvera System</source>
        <translation>Sistema Quvera</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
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
        <source>execute a command in a already running quvera client</source>
        <translation>ejecutar un comando en un cliente quvera que ya está en ejecución</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>argumentos, p. ej., dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>The Commonwealth of The Bahamas</source>
        <translation>Commonwealth de las Bahamas</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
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
        <source>British Virgin Islands</source>
        <translation>Islas Vírgenes Británicas</translation>
    </message>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Islas Vírgenes de los Estados Unidos</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Islas Caimán</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudas</translation>
    </message>
    <message>
        <source>State of Grenada</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Islas Turcas y Caicos</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Mancomunidad de las Islas Marianas del Norte</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Americana</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>San Martín</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Santa Lucía</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Mancomunidad de Dominica</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>San Vicente y las Granadinas</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Estado Libre Asociado de Puerto Rico</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>República Dominicana</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>República de Trinidad y Tobago</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>Federación de San Cristóbal y Nieves</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
</context>
<context>
    <name>service::QVHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>Se ha impedido la actualización a %1 porque la versión %2 de su sistema operativo ya no es compatible. Se requiere como mínimo la versión %3.</translation>
    </message>
</context>
<context>
    <name>qv::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Actualmente no es posible aceptar llamadas.</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered: the softphone no longer has it</source>
        <translation>No se ha podido contestar la llamada de %1: el softphone ya no la tiene.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>conexión perdida</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered on the softphone (%2)</source>
        <translation>No se ha podido contestar la llamada de %1 en el softphone (%2).</translation>
    </message>
    <message>
        <source>The call from %1 was lost on the softphone before it was answered (%2)</source>
        <translation>La llamada de %1 se ha perdido en el softphone antes de contestarla (%2).</translation>
    </message>
    <message>
        <source>The call to %1 failed (%2)</source>
        <translation>La llamada a %1 ha fallado (%2).</translation>
    </message>
</context>
<context>
    <name>qv::ZkSoftphone</name>
    <message>
        <source>Line is busy</source>
        <translation>La línea está ocupada</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>No disponible temporalmente</translation>
    </message>
    <message>
        <source>Call rejected</source>
        <translation>Llamada rechazada</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Destino no encontrado</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>You may not change the company phonebook.</source>
        <translation>No puede modificar la agenda de la empresa.</translation>
    </message>
    <message>
        <source>The phonebook is not available.</source>
        <translation>La agenda no está disponible.</translation>
    </message>
    <message>
        <source>You may not change this phonebook entry.</source>
        <translation>No puede modificar esta entrada de la agenda.</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>No se ha podido establecer una conexión segura con %1.</translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Could not save blf configuration</source>
        <translation>No se ha podido guardar la configuración de BLF.</translation>
    </message>
    <message>
        <source>Saved new key configuration</source>
        <translation>Se ha guardado la nueva configuración de teclas.</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>No se puede enviar el mensaje.</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>No tiene permiso para enviar mensajes.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>No se puede enviar el archivo: es demasiado grande.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>No se puede enviar el archivo.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>No se puede enviar el archivo: el servidor ha alcanzado su límite.</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>No tiene permiso para enviar archivos.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transferencia de archivo anulada.</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>No se puede eliminar el archivo.</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>No se puede eliminar el mensaje.</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Archivo eliminado.</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>No se puede enviar la reacción con emoji.</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Mensaje eliminado.</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>No se puede enviar la reacción.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>No se puede enviar el archivo: no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>service::EventService</name>
    <message>
        <source>A change from the server could not be stored and was skipped. The history or a chat may miss it.</source>
        <translation>Un cambio del servidor no se ha podido guardar y se ha omitido. Puede que falte en el historial o en un chat.</translation>
    </message>
</context>
<context>
    <name>service::ExtensionSwitchService</name>
    <message>
        <source>quvera System</source>
        <translation>Sistema quvera</translation>
    </message>
</context>
<context>
    <name>service::FailureText</name>
    <message>
        <source>This group does not exist any more.</source>
        <translation>Este grupo ya no existe.</translation>
    </message>
    <message>
        <source>The PBX refused the sign-in.</source>
        <translation>La centralita ha rechazado el inicio de sesión.</translation>
    </message>
    <message>
        <source>The PBX could not save the profile. Please try again.</source>
        <translation>La centralita no ha podido guardar el perfil. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>No tiene permiso para crear, modificar ni eliminar perfiles.</translation>
    </message>
    <message>
        <source>This profile belongs to another user.</source>
        <translation>Este perfil pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>El perfil está activo y no se puede eliminar.</translation>
    </message>
    <message>
        <source>The PBX cannot use the profile&apos;s time zone.</source>
        <translation>La centralita no puede usar la zona horaria del perfil.</translation>
    </message>
    <message>
        <source>You are not allowed to do this.</source>
        <translation>No tiene permiso para hacer esto.</translation>
    </message>
    <message>
        <source>The PBX did not accept the request.</source>
        <translation>La centralita no ha aceptado la solicitud.</translation>
    </message>
    <message>
        <source>The PBX does not know what the request names.</source>
        <translation>La centralita no conoce lo que indica la solicitud.</translation>
    </message>
    <message>
        <source>The PBX no longer supports this version of the client. Please update it.</source>
        <translation>La centralita ya no admite esta versión del cliente. Actualícelo.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail box.</source>
        <translation>No tiene acceso a este buzón de voz.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail.</source>
        <translation>No tiene acceso a este mensaje de voz.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the user.</source>
        <translation>No se ha podido realizar la llamada: la centralita no conoce al usuario.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the device.</source>
        <translation>No se ha podido realizar la llamada: la centralita no conoce el dispositivo.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone is not paired.</source>
        <translation>No se ha podido realizar la llamada: el teléfono móvil no está emparejado.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone has no mobile number.</source>
        <translation>No se ha podido realizar la llamada: el teléfono móvil no tiene número de móvil.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX gave an unexpected answer.</source>
        <translation>No se ha podido realizar la llamada: la centralita ha dado una respuesta inesperada.</translation>
    </message>
    <message>
        <source>The call could not be placed through the mobile hub number.</source>
        <translation>No se ha podido realizar la llamada a través del número de enlace móvil.</translation>
    </message>
    <message>
        <source>The call could not be established.</source>
        <translation>No se ha podido establecer la llamada.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX does not know the device.</source>
        <translation>No se ha podido iniciar el emparejamiento: la centralita no conoce el dispositivo.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device is not assigned to you.</source>
        <translation>No se ha podido iniciar el emparejamiento: el dispositivo no está asignado a usted.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device&apos;s credentials are not valid.</source>
        <translation>No se ha podido iniciar el emparejamiento: las credenciales del dispositivo no son válidas.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX has no external address.</source>
        <translation>No se ha podido iniciar el emparejamiento: la centralita no tiene dirección externa.</translation>
    </message>
    <message>
        <source>You are not allowed to pair a mobile phone.</source>
        <translation>No tiene permiso para emparejar un teléfono móvil.</translation>
    </message>
    <message>
        <source>The pairing could not be started.</source>
        <translation>No se ha podido iniciar el emparejamiento.</translation>
    </message>
    <message>
        <source>The PBX could not carry out the request.</source>
        <translation>La centralita no ha podido llevar a cabo la solicitud.</translation>
    </message>
    <message>
        <source>The PBX gave an answer that the client does not understand.</source>
        <translation>La centralita ha dado una respuesta que el cliente no entiende.</translation>
    </message>
</context>
<context>
    <name>service::FileTransferService</name>
    <message>
        <source>Unable to start audio playback.</source>
        <translation>No se ha podido iniciar la reproducción de audio.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>La descarga ha fallado.</translation>
    </message>
    <message>
        <source>You&apos;re offline, download failed.</source>
        <translation>Está sin conexión: la descarga ha fallado.</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>No se ha podido descargar el archivo: ¡no hay ninguna carpeta de descargas configurada!</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>No se ha podido descargar el archivo: ¡la carpeta de destino configurada &quot;%1&quot; no existe!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>La descarga ha fallado.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>No se ha podido descargar el archivo %1.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transferencia de archivo anulada.</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not add participant. %1</source>
        <translation>No se puede añadir el participante. %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Participante quitado.</translation>
    </message>
    <message>
        <source>Can not remove participant. %1</source>
        <translation>No se puede quitar el participante. %1</translation>
    </message>
    <message>
        <source>Can not mute group. %1</source>
        <translation>No se puede silenciar el grupo. %1</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Está sin conexión.</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>La nueva contraseña debe tener al menos 8 caracteres.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>La contraseña se ha cambiado.</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>No se ha podido cambiar la contraseña. Puede que no cumpla los requisitos de complejidad de contraseñas.</translation>
    </message>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>No se han podido cargar los ajustes de desvío.</translation>
    </message>
    <message>
        <source>Unexpected error while loading redirection settings</source>
        <translation>Error inesperado al cargar los ajustes de desvío.</translation>
    </message>
    <message>
        <source>Unknown redirection response</source>
        <translation>Respuesta de desvío desconocida.</translation>
    </message>
    <message>
        <source>Redirection could not be changed</source>
        <translation>No se ha podido cambiar el desvío.</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>No se ha podido comprimir la imagen del avatar dentro del límite de tamaño.</translation>
    </message>
    <message>
        <source>The avatar could not be changed: %1</source>
        <translation>No se ha podido cambiar el avatar: %1</translation>
    </message>
    <message>
        <source>The new password needs to be less than 50 characters in length</source>
        <translation>La nueva contraseña debe tener menos de 50 caracteres.</translation>
    </message>
</context>
<context>
    <name>service::IpcService</name>
    <message>
        <source>Failed to extract number from tel/sip URI, can&apos;t dial</source>
        <translation>No se ha podido extraer el número del URI tel/sip: no se puede marcar.</translation>
    </message>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>No hay ningún dispositivo seleccionado: no se puede marcar.</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 ha quitado la etiqueta %2</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 ha añadido la etiqueta %2</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>La transcripción ha fallado</translation>
    </message>
    <message>
        <source>Transcription is empty</source>
        <translation>La transcripción está vacía</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>No tiene permisos suficientes para crear notas en el historial; póngase en contacto con su administrador.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>No tiene permisos suficientes para crear una etiqueta en el historial; póngase en contacto con su administrador.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>No tiene permisos suficientes para crear etiquetas en el historial; póngase en contacto con su administrador.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>No se ha encontrado la entrada del historial: no se puede crear la nota.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>No se ha encontrado la entrada del historial: no se puede crear la etiqueta.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>No se ha encontrado la entrada del historial: no se puede quitar la etiqueta.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>No se ha encontrado la etiqueta en el servidor; póngase en contacto con su administrador.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Se ha producido un error al crear la nota.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Se ha producido un error al crear la etiqueta.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Se ha producido un error al quitar la etiqueta.</translation>
    </message>
</context>
<context>
    <name>service::LocationsService</name>
    <message>
        <source>The location could not be changed: %1</source>
        <translation>No se ha podido cambiar la ubicación: %1</translation>
    </message>
    <message>
        <source>The logout from the location failed: %1</source>
        <translation>No se ha podido cerrar sesión en la ubicación: %1</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Signo de exclamación</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Signo de interrogación</translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation>Marca de verificación</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 ha cambiado el símbolo a %2</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 ha marcado esta entrada como leída</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 ha marcado esta entrada como no leída</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Credenciales de autenticación recibidas. Continúe en la aplicación.</translation>
    </message>
    <message>
        <source>Open quvera app</source>
        <translation>Abrir la aplicación quvera</translation>
    </message>
    <message>
        <source>This sign-in answer does not belong to the sign-in in progress.</source>
        <translation>Esta respuesta de inicio de sesión no pertenece al inicio de sesión en curso.</translation>
    </message>
    <message>
        <source>Nothing was changed. Continue the sign-in in the browser window the app opened.</source>
        <translation>No se ha cambiado nada. Continúe el inicio de sesión en la ventana del navegador que abrió la aplicación.</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>No se ha encontrado la ruta saliente indicada en el servidor; se restablece la anterior.</translation>
    </message>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Se ha producido un error al establecer la ruta saliente; se restablece la anterior.</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>No se ha podido marcar: el usuario no tiene configurado un número de teléfono válido.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>No se ha podido marcar: el usuario no está disponible.</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>No se ha podido marcar.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>No se puede marcar un número vacío.</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>No se ha podido marcar: hay una videollamada en curso.</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>No se puede iniciar una llamada de grupo durante una llamada activa.</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>No se ha podido marcar porque ya hay dos llamadas.</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>La llamada actual es una llamada del sistema: ¡no se puede crear una nueva llamada!</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>La llamada actual es una llamada de grupo: ¡no se puede crear una nueva llamada!</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>Ya hay una llamada sonando: ¡no se puede crear una nueva llamada!</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>No se puede marcar su propio número de teléfono.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>No se ha podido establecer la llamada.</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>No se ha podido marcar porque no tiene ningún teléfono.</translation>
    </message>
    <message>
        <source>Dial failed. Reason: %1</source>
        <translation>No se ha podido marcar. Motivo: %1</translation>
    </message>
    <message>
        <source>Offhook failed.</source>
        <translation>No se ha podido descolgar.</translation>
    </message>
    <message>
        <source>Offhook failed. Reason: %1</source>
        <translation>No se ha podido descolgar. Motivo: %1</translation>
    </message>
    <message>
        <source>Can not create conference, video or screensharing is still active</source>
        <translation>No se puede crear la conferencia: el vídeo o la pantalla compartida siguen activos.</translation>
    </message>
</context>
<context>
    <name>service::PickupService</name>
    <message>
        <source>Pickup failed. Reason: %1</source>
        <translation>No se ha podido capturar la llamada. Motivo: %1</translation>
    </message>
    <message>
        <source>Can&apos;t pickup call because there already is an active call</source>
        <translation>No se puede capturar la llamada porque ya hay una llamada activa</translation>
    </message>
</context>
<context>
    <name>service::PlatformService</name>
    <message>
        <source>Shortcuts outside the client are not available on this desktop</source>
        <translation>Los atajos fuera del cliente no están disponibles en este escritorio.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; cannot be used outside the client: the keyboard has no such key</source>
        <translation>El atajo &quot;%1&quot; no se puede usar fuera del cliente: el teclado no tiene esa tecla.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; is used by another program</source>
        <translation>El atajo &quot;%1&quot; lo usa otro programa.</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Device not available</source>
        <translation>Dispositivo no disponible</translation>
    </message>
    <message>
        <source>A trigger&apos;s time is not a valid time of day. Please correct it.</source>
        <translation>La hora de un activador no es una hora del día válida. Corríjala.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>No tiene permiso para crear, modificar ni eliminar perfiles.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>El perfil está activo y no se puede eliminar.</translation>
    </message>
    <message>
        <source>The profile cannot be saved: the PBX cannot use the current time zone &quot;%1&quot;.</source>
        <translation>No se puede guardar el perfil: la centralita no puede usar la zona horaria actual &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The profile was not saved. Is the Microsoft Teams integration enabled on the PBX?</source>
        <translation>El perfil no se ha guardado. ¿Está activada la integración de Microsoft Teams en la centralita?</translation>
    </message>
    <message>
        <source>The profile was not saved. Please try again.</source>
        <translation>El perfil no se ha guardado. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Está sin conexión.</translation>
    </message>
</context>
<context>
    <name>service::SettingsStore</name>
    <message>
        <source>quvera Client cannot start: the disk that holds its data folder %1 is full. Free some space on it and start the client again.</source>
        <translation>El cliente quvera no puede iniciarse: el disco que contiene su carpeta de datos %1 está lleno. Libere espacio en él y vuelva a iniciar el cliente.</translation>
    </message>
    <message>
        <source>quvera Client cannot start: it cannot write to its data folder %1. Make sure that the folder can be written and start the client again.</source>
        <translation>El cliente quvera no puede iniciarse: no puede escribir en su carpeta de datos %1. Asegúrese de que se puede escribir en la carpeta y vuelva a iniciar el cliente.</translation>
    </message>
</context>
<context>
    <name>service::StoreService</name>
    <message>
        <source>The local database is locked by another program or cannot be read. Nothing was deleted; close the other program and restart the client.</source>
        <translation>La base de datos local está bloqueada por otro programa o no se puede leer. No se ha eliminado nada; cierre el otro programa y reinicie el cliente.</translation>
    </message>
</context>
<context>
    <name>service::ThinClientService</name>
    <message>
        <source>Multiple waiting thin client candidates matched workstation &quot;%1&quot;: %2. Automatic takeover was aborted. (NOTE: Only the first 15 characters are compared, due to technical limitations)</source>
        <translation>Varios thin clients en espera coinciden con la estación de trabajo &quot;%1&quot;: %2. Se ha cancelado la toma de control automática. (NOTA: por limitaciones técnicas, solo se comparan los primeros 15 caracteres).</translation>
    </message>
    <message>
        <source>Multiple waiting thin clients were found for this workstation. Automatic takeover was aborted.</source>
        <translation>Se han encontrado varios thin clients en espera para esta estación de trabajo. Se ha cancelado la toma de control automática.</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>You appear to be offline</source>
        <translation>Parece que está sin conexión.</translation>
    </message>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Actualice el cliente: el servidor no admite la versión instalada.</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>La instancia del servidor no está disponible.</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting…</source>
        <translation>Conexión perdida. Reconectando…</translation>
    </message>
</context>
<context>
    <name>service::VidoraService</name>
    <message>
        <source>Failed to start Vidora HTTP Server on Port: %1</source>
        <translation>No se ha podido iniciar el servidor HTTP de Vidora en el puerto: %1</translation>
    </message>
    <message>
        <source>Failed to start Vidora WS Server on Port: %1</source>
        <translation>No se ha podido iniciar el servidor WS de Vidora en el puerto: %1</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>No se ha podido establecer una conexión segura con %1.</translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Tipo de mensaje desconocido: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>No se puede enviar el mensaje de WhatsApp.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>No se puede enviar el archivo: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>No se puede enviar el archivo: es demasiado grande.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it can&apos;t be read</source>
        <translation>No se puede enviar el archivo: no se puede leer.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>No se puede enviar el archivo.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transferencia de archivo anulada.</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>No se puede enviar el mensaje de WhatsApp con plantilla.</translation>
    </message>
    <message>
        <source>Can&apos;t mark the WhatsApp conversation as handled</source>
        <translation>No se puede marcar la conversación de WhatsApp como atendida.</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>No se han podido guardar los datos: el disco está casi lleno.</translation>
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
        <translation>%1 ha marcado esta entrada como leída</translation>
    </message>
</context>
<context>
    <name>ui::ActionsController</name>
    <message>
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>No se ha podido ejecutar la acción &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;: %2</source>
        <translation>No se ha podido ejecutar la acción &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>No se han podido exportar las acciones.</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Acciones exportadas: encontrará el archivo en la carpeta seleccionada.</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>No se han podido importar las acciones: el archivo no existe.</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>No se han podido importar las acciones: no se ha podido abrir el archivo.</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>No se han podido importar las acciones: no es un archivo JSON válido.</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Acciones importadas.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Account circle</source>
        <translation>Círculo de cuenta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Alternate email</source>
        <translation>Correo electrónico alternativo</translation>
    </message>
    <message>
        <source>Archive modern</source>
        <translation>Archivador</translation>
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
        <translation>Casa</translation>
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
        <translation>Editar</translation>
    </message>
    <message>
        <source>Calendar month</source>
        <translation>Calendario mensual</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>No interesado</translation>
    </message>
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Corrija las definiciones de teclas no válidas.</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>No se pueden eliminar mensajes de más de 8 horas.</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Ayer %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>ui::ChatListModel</name>
    <message>
        <source>File deleted</source>
        <translation>Archivo eliminado</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Mensaje eliminado</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Usted: %1</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Reinicie el cliente para cambiar el idioma.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>Archivo %1 guardado.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Se ha producido un error: no se han indicado archivos ni texto para enviar.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles.</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>Usando %1 como micrófono y %2 como altavoz.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Se ha añadido un nuevo dispositivo de audio: %1. ¿Desea usarlo?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Se han añadido nuevos dispositivos de audio. ¿Desea usarlos?</translation>
    </message>
    <message>
        <source>No speakers available: the softphone cannot be used.</source>
        <translation>No hay altavoces disponibles: no se puede usar el softphone.</translation>
    </message>
    <message>
        <source>No microphones available: the softphone cannot be used.</source>
        <translation>No hay micrófonos disponibles: no se puede usar el softphone.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>El dispositivo seleccionado configurado no es válido.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My devices</source>
        <translation>Mis dispositivos</translation>
    </message>
    <message>
        <source>Device types</source>
        <translation>Tipos de dispositivo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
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
        <translation>No se ha podido enviar el fax (%1).</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>No se ha podido abrir el archivo %1.</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>El archivo es demasiado grande: se permiten como máximo 10 MB.</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>No se ha podido preparar el envío del archivo de fax. El servidor ha informado de un error: %1</translation>
    </message>
    <message>
        <source>no fax job</source>
        <translation>no hay ningún trabajo de fax</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>No se ha podido abrir el archivo (%1); se cancela el envío del fax.</translation>
    </message>
    <message>
        <source>Uploading the fax failed</source>
        <translation>No se ha podido subir el fax.</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>Subiendo %1: %2%</translation>
    </message>
    <message>
        <source>There is no fax to send</source>
        <translation>No hay ningún fax que enviar.</translation>
    </message>
    <message>
        <source>Enter a fax number to send the fax</source>
        <translation>Introduzca un número de fax para enviar el fax.</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Se ha producido un error al enviar el fax.</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Fax enviado correctamente.</translation>
    </message>
    <message>
        <source>The fax job could not be cancelled</source>
        <translation>No se ha podido cancelar el trabajo de fax.</translation>
    </message>
</context>
<context>
    <name>service::HeadsetService</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Activando la compatibilidad con %1; espere.</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>Compatibilidad con %1 activada.</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>Compatibilidad con %1 desactivada.</translation>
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
</context>
<context>
    <name>service::NotificationService</name>
    <message>
        <source>New chat messages</source>
        <translation>Nuevos mensajes de chat</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new message(s) in %1</source>
        <extracomment>%1 is the number of chats with its noun, as &quot;3 chats&quot;</extracomment>
        <translation>
            <numerusform>Tiene %n mensaje nuevo en %1</numerusform>
            <numerusform>Tiene %n mensajes nuevos en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chat(s)</source>
        <translation>
            <numerusform>%n chat</numerusform>
            <numerusform>%n chats</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>No se ha podido llamar a %1 porque todos los dispositivos de este usuario están desactivados.</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Devolución de llamada programada.</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
</context>
<context>
    <name>service::PrintFolderService</name>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>No se puede crear la carpeta Send. Compruebe los permisos o seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to the Sent folder.</source>
        <translation>No se puede mover el archivo %1 a la carpeta Sent.</translation>
    </message>
    <message>
        <source>The fax was not sent. %1 stays in the watched folder: send it again or cancel it in the fax drawer.</source>
        <translation>El fax no se ha enviado. %1 permanece en la carpeta supervisada: vuelva a enviarlo o cancélelo en el panel de faxes.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>¡Se ha producido un error al probar Ghostscript!</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>¡Prueba de Ghostscript correcta!</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Se ha detectado un nuevo Kuando Busylight.</translation>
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
</context>
<context>
    <name>ui::LinuxPlatformService</name>
    <message>
        <source>Microphone permission missing</source>
        <translation>Falta el permiso del micrófono.</translation>
    </message>
    <message>
        <source>Quvera client needs screen recording permission to provide screen sharing feature</source>
        <translation>El cliente Quvera necesita permiso de grabación de pantalla para ofrecer la función de pantalla compartida.</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>Ha marcado un número vacío o incorrecto.</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No location</source>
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
        <translation>No se ha podido abrir el enlace: %1</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>Ha marcado un número vacío o incorrecto.</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Llamada saliente</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Llamada activa</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Buzón de voz (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Llamada de equipo perdida (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Llamada perdida (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Buzón de voz (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Llamada de equipo perdida (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Llamada perdida (%1)</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Devolver la llamada</translation>
    </message>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax recibido (%1)</translation>
    </message>
    <message>
        <source>Open fax</source>
        <translation>Abrir fax</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nuevo mensaje</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Abrir chat</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Pick up call</source>
        <translation>Capturar llamada</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Callback</source>
        <translation>Devolución de llamada</translation>
    </message>
    <message>
        <source>%1 is now available</source>
        <translation>%1 ya está disponible</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Iniciar llamada</translation>
    </message>
    <message>
        <source>Group call</source>
        <translation>Llamada de grupo</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 ha iniciado una llamada de grupo en %2</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Se ha iniciado una nueva llamada de grupo</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Unirse a la llamada de grupo</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 ha enviado un mensaje de WhatsApp</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>Abrir chat de WhatsApp</translation>
    </message>
    <message>
        <source>New PDF fax job</source>
        <translation>Nuevo trabajo de fax PDF</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Colgar la conferencia</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>No se ha podido marcar: no hay ningún dispositivo seleccionado.</translation>
    </message>
</context>
<context>
    <name>service::fax::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>La carpeta para enviar PDF no es correcta. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>No tiene permiso para leer archivos de %1.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Enviar el fax &apos;%1&apos; a &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript no está instalado.</translation>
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
        <translation>Trabajando intensamente</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Dnd</source>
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
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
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
        <translation>Cenando</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almuerzo</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Citas</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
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
        <source>Vacation / Non-Work</source>
        <translation>Vacaciones / fuera del trabajo</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Playa</translation>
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
        <translation>Cochecito</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Enfermo</translation>
    </message>
    <message>
        <source>Commute</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>A pie</translation>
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
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Marca de verificación</translation>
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
        <source>Green</source>
        <translation>Verde</translation>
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
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Mantener</translation>
    </message>
</context>
<context>
    <name>ui::QvAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>No se puede reproducir la grabación porque no se ha establecido la URL del archivo.</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>No se puede reproducir porque no se ha configurado ningún altavoz.</translation>
    </message>
</context>
<context>
    <name>ui::RefusedNetworkReply</name>
    <message>
        <source>Loading from %1 is not allowed</source>
        <translation>No se permite cargar desde %1</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>The renderer mode &quot;%1&quot; cannot start on this computer; &quot;%2&quot; is used</source>
        <translation>El modo de renderizado &quot;%1&quot; no puede iniciarse en este equipo; se usa &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Reinicie el cliente para cambiar el modo de renderizado.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the automatic choice is used</source>
        <translation>Este renderizador no puede iniciarse en este equipo; se usa la elección automática.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the software renderer is used</source>
        <translation>Este renderizador no puede iniciarse en este equipo; se usa el renderizado por software.</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Electrónico</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Carillón</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top hit</source>
        <translation>Mejor resultado</translation>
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
        <source>Smart off-hook</source>
        <translation>Descolgado inteligente</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Clic para marcar</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar la ventana</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>Cambiar al modo mini</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>Cambiar al modo normal</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>Cambiar al modo ampliado</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Cerrar la conversación actual</translation>
    </message>
    <message>
        <source>Open contacts</source>
        <translation>Abrir contactos</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Abrir el historial</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Abrir la agenda</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Abrir la página de inicio</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir los ajustes</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>El atajo &quot;%1&quot; entra en conflicto con &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>Se han restablecido los atajos predeterminados.</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Otro cliente ha registrado la conexión SIP.</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>El softphone no tiene conexión SIP.</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>No se ha podido crear la información de soporte.</translation>
    </message>
    <message>
        <source>Support information saved in the download folder.</source>
        <translation>Información de soporte guardada en la carpeta de descargas.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Show window</source>
        <translation>Mostrar la ventana</translation>
    </message>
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
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Cambiar el estado</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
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
        <translation>No se puede enviar %1.</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Descargando la actualización: %1</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Hay una nueva versión disponible; reinicie para instalarla.</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Su cliente está actualizado.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>La descarga de la actualización ha fallado. Puede reintentarlo ahora o esperar a una actualización automática.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Su canal de actualización &quot;%1&quot; ya no está disponible.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>No se ha podido descargar la versión estable; inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Sin fondo</translation>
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
    <name>ui::WebViewWindowController</name>
    <message>
        <source>quvera Video Conference</source>
        <translation>Videoconferencia de quvera</translation>
    </message>
    <message>
        <source>quvera Doorbell Video</source>
        <translation>Vídeo del portero automático de quvera</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>No se puede enviar %1</translation>
    </message>
    <message>
        <source>Can not send %1: %2</source>
        <translation>No se puede enviar %1: %2</translation>
    </message>
</context>
<context>
    <name>service::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>La compatibilidad con los auriculares %1 está desactivada; no es posible activarla.</translation>
    </message>
</context>
<context>
    <name>service::headset::HidrawHeadsetDriver</name>
    <message>
        <source>No headset of this vendor is connected.</source>
        <translation>No hay auriculares de este fabricante conectados.</translation>
    </message>
    <message>
        <source>The %1 headset cannot be opened</source>
        <translation>No se pueden abrir los auriculares %1</translation>
    </message>
    <message>
        <source>The client reaches the headset through its hidraw device, which the logged-in user may open once the client&apos;s udev rule (70-quvera-headsets.rules) is installed. Please plug the headset in again, then click try again. (%1)</source>
        <translation>El cliente accede a los auriculares a través de su dispositivo hidraw, que el usuario que ha iniciado sesión puede abrir una vez instalada la regla udev del cliente (70-quvera-headsets.rules). Vuelva a conectar los auriculares y haga clic en Intentar de nuevo. (%1)</translation>
    </message>
</context>
<context>
    <name>service::headset::JabraHeadset</name>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>No se han podido activar los auriculares Jabra.</translation>
    </message>
</context>
<context>
    <name>service::headset::PolyHeadset</name>
    <message>
        <source>Plantronics Hub isn&apos;t started</source>
        <translation>Plantronics Hub no se ha iniciado</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to be able to use all features of your Plantronics Headset. Please start application. After starting, please click try again.</source>
        <translation>Necesita la aplicación &quot;Plantronics Hub&quot; para poder usar todas las funciones de sus auriculares Plantronics. Inicie la aplicación. Una vez iniciada, haga clic en Intentar de nuevo.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Se necesita software adicional</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to use all features of your Poly / Plantronics headset. Please download application from %1. After you finished installing and started it, please click to try again.</source>
        <translation>Necesita la aplicación &quot;Plantronics Hub&quot; para usar todas las funciones de sus auriculares Poly / Plantronics. Descargue la aplicación desde %1. Una vez instalada e iniciada, haga clic en Intentar de nuevo.</translation>
    </message>
</context>
<context>
    <name>service::headset::SennheiserHeadset</name>
    <message>
        <source>HeadSetup isn&apos;t started</source>
        <translation>HeadSetup no se ha iniciado</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please start application. After starting, please click try again.</source>
        <translation>Necesita la aplicación &quot;EPOS Connect&quot; para poder usar todas las funciones de sus auriculares EPOS / Sennheiser. Inicie la aplicación. Una vez iniciada, haga clic en Intentar de nuevo.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Se necesita software adicional</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please download application from %1. After you finished installing, please click on try again</source>
        <translation>Necesita la aplicación &quot;EPOS Connect&quot; para poder usar todas las funciones de sus auriculares EPOS / Sennheiser. Descargue la aplicación desde %1. Una vez instalada, haga clic en Intentar de nuevo.</translation>
    </message>
</context>
<context>
    <name>service::headset::YealinkHeadset</name>
    <message>
        <source>No Yealink headset driver on this computer</source>
        <translation>No hay ningún controlador de auriculares Yealink en este equipo</translation>
    </message>
    <message>
        <source>Yealink headsets are not supported on this computer</source>
        <translation>Los auriculares Yealink no son compatibles con este equipo</translation>
    </message>
    <message>
        <source>The Yealink helper program could not be started</source>
        <translation>No se ha podido iniciar el programa auxiliar de Yealink</translation>
    </message>
    <message>
        <source>Unable to support Yealink headset</source>
        <translation>No es posible la compatibilidad con los auriculares Yealink</translation>
    </message>
    <message>
        <source>Yealink headset</source>
        <translation>Auriculares Yealink</translation>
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
        <source>You&apos;re offline</source>
        <translation>Está sin conexión.</translation>
    </message>
    <message>
        <source>The PBX did not answer in time.</source>
        <translation>La centralita no ha respondido a tiempo.</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Dirección no compatible</translation>
    </message>
    <message>
        <source>Picture too large</source>
        <translation>Imagen demasiado grande</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>El servidor requiere autenticación</translation>
    </message>
</context>
<context>
    <name>vidoraTranslations</name>
    <message>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>quvera Video Conference</source>
        <translation>Videoconferencia de quvera</translation>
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
        <translation>Iniciar la cámara</translation>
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
        <translation>Otra persona está compartiendo su pantalla. ¿Desea sustituir la pantalla compartida?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Vista previa de la pantalla compartida</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Comparta su pantalla o su imagen de vídeo haciendo clic en uno de los botones de abajo.</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>¿Desea compartir su pantalla o solo una ventana?</translation>
    </message>
    <message>
        <source>Getting the camera failed</source>
        <translation>No se ha podido acceder a la cámara.</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Conceda permiso para acceder a su cámara y su micrófono.</translation>
    </message>
    <message>
        <source>No camera or microphone found.</source>
        <translation>No se ha encontrado ninguna cámara ni micrófono.</translation>
    </message>
    <message>
        <source>The camera or microphone is already in use or unavailable.</source>
        <translation>La cámara o el micrófono ya están en uso o no están disponibles.</translation>
    </message>
    <message>
        <source>An error occurred while accessing media devices.</source>
        <translation>Se ha producido un error al acceder a los dispositivos multimedia.</translation>
    </message>
    <message>
        <source>Getting the screen or window failed</source>
        <translation>No se ha podido acceder a la pantalla o a la ventana.</translation>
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
        <translation>Cambiar entre la cámara frontal y la trasera</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>End the call</source>
        <translation>Finalizar la llamada</translation>
    </message>
    <message>
        <source>Hide camera selection</source>
        <translation>Ocultar la selección de cámara</translation>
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
        <translation>Mostrar la selección de cámara</translation>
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
    <message>
        <source>The background could not be applied; the camera picture goes out without it</source>
        <translation>No se ha podido aplicar el fondo; la imagen de la cámara se envía sin él.</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Se ha producido un error</translation>
    </message>
</context>
</TS>
