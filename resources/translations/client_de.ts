<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccountSettings</name>
    <message>
        <source>The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Das Passwort wurde geändert.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>PIN ausblenden</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>PIN anzeigen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Your password is managed outside the telephone system and cannot be changed here.</source>
        <translation>Ihr Passwort wird außerhalb der Telefonanlage verwaltet und kann hier nicht geändert werden.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Repeat the new password</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>At least 8 and at most 49 characters.</source>
        <translation>Mindestens 8 und höchstens 49 Zeichen.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Anrufweiterleitung</translation>
    </message>
    <message>
        <source>Your calls are redirected to %1.</source>
        <translation>Ihre Anrufe werden an %1 weitergeleitet.</translation>
    </message>
    <message>
        <source>Your calls are not redirected.</source>
        <translation>Ihre Anrufe werden nicht weitergeleitet.</translation>
    </message>
    <message>
        <source>Change call redirection</source>
        <translation>Anrufweiterleitung ändern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ActionButtons</name>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Bitte geben Sie der Aktion einen Namen mit mindestens 3 Zeichen.</translation>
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
        <source>Toggle favorite action</source>
        <translation>Aktion als Favorit an/aus</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Mindestens eine Aktion muss ein Favorit sein.</translation>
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
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Anwendungsparameter</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Diese URL ist ungültig.</translation>
    </message>
    <message>
        <source>Action icon</source>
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
    <message>
        <source>Really delete %1?</source>
        <translation>%1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Programm auswählen</translation>
    </message>
</context>
<context>
    <name>ActionSettings</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Add action</source>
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
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Open an external application when certain events happen. Enter Path to application or HTTP URL (GET). You can use ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} or ${ZKC_SKILL-X} as parameters.</source>
        <translation>Öffnen Sie eine externe Anwendung, wenn bestimmte Ereignisse eintreten. Geben Sie den Pfad zur Anwendung oder eine HTTP-URL (GET) ein. Als Parameter können Sie ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} oder ${ZKC_SKILL-X} verwenden.</translation>
    </message>
    <message>
        <source>Configured actions</source>
        <translation>Eingerichtete Aktionen</translation>
    </message>
    <message>
        <source>No actions yet</source>
        <translation>Noch keine Aktionen</translation>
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
        <source>Toggle favorite action</source>
        <translation>Aktion als Favorit an/aus</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Mindestens eine Aktion muss ein Favorit sein.</translation>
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
        <source>Really delete action?</source>
        <translation>Aktion wirklich löschen?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Sie sind dabei, die Aktion &lt;b&gt;%1&lt;/b&gt; zu löschen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Import actions</source>
        <translation>Aktionen importieren</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Export actions</source>
        <translation>Aktionen exportieren</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>The address book shows the contacts of vCard files, exported from the address book of this desktop, beside the PBX&apos;s phonebooks, and names the callers it knows.</source>
        <translation>Das Adressbuch zeigt neben den Telefonbüchern der Telefonanlage die Kontakte aus vCard-Dateien, die aus dem Adressbuch dieses Desktops exportiert wurden, und nennt die Anrufer, die es kennt.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Erneut einlesen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>AddressBookSettings</name>
    <message>
        <source>Show the address book in the phonebooks</source>
        <translation>Adressbuch in den Telefonbüchern anzeigen</translation>
    </message>
    <message>
        <source>vCard file or folder</source>
        <translation>vCard-Datei oder -Ordner</translation>
    </message>
    <message>
        <source>No address book chosen</source>
        <translation>Kein Adressbuch ausgewählt</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Erneut einlesen</translation>
    </message>
    <message>
        <source>Choose a vCard file</source>
        <translation>vCard-Datei auswählen</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>vCard-Dateien (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose a folder of vCard files</source>
        <translation>Ordner mit vCard-Dateien auswählen</translation>
    </message>
    <message>
        <source>Address book settings are blocked while importing is in progress</source>
        <translation>Die Adressbuch-Einstellungen sind während des Imports gesperrt.</translation>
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
        <translation>HD-Audio</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Remotedesktop</translation>
    </message>
    <message>
        <source>Remote desktop mode (no video on this computer)</source>
        <translation>Remotedesktop-Modus (kein Video auf diesem Computer)</translation>
    </message>
    <message>
        <source>Renderer mode</source>
        <translation>Renderer-Modus</translation>
    </message>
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
        <source>Takes effect at the next start</source>
        <translation>Wird beim nächsten Start wirksam</translation>
    </message>
    <message>
        <source>Mode is set using QV_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>Der Modus wird über die Umgebungsvariable QV_RENDERER_MODE festgelegt. Bitte entfernen Sie sie, um den Modus in der Auswahlliste ändern zu können.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Create support information</source>
        <translation>Supportinformationen erstellen</translation>
    </message>
    <message>
        <source>A zip file with the log and system information for the support team, without passwords or databases, in the download folder.</source>
        <translation>Eine ZIP-Datei mit dem Protokoll und Systeminformationen für das Support-Team, ohne Passwörter oder Datenbanken, im Download-Ordner.</translation>
    </message>
    <message>
        <source>Choose a folder for the support information</source>
        <translation>Ordner für die Supportinformationen auswählen</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPanel</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Was ist neu?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>No announcements yet.</source>
        <translation>Noch keine Ankündigungen.</translation>
    </message>
    <message>
        <source>All announcements</source>
        <translation>Alle Ankündigungen</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Like the system</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Like the system (not available)</source>
        <translation>Wie das System (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>AudioDeviceSelector</name>
    <message>
        <source>No device</source>
        <translation>Kein Gerät</translation>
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
    <name>AudioSettings</name>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Beim Abspielen des Tons ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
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
        <source>Ringtone speaker</source>
        <translation>Lautsprecher für Klingelton</translation>
    </message>
    <message>
        <source>Handsfree microphone</source>
        <translation>Freisprech-Mikrofon</translation>
    </message>
    <message>
        <source>Handsfree speaker</source>
        <translation>Freisprech-Lautsprecher</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Klingeltöne</translation>
    </message>
    <message>
        <source>Different ringtones for internal, external, doorbell and team calls</source>
        <translation>Unterschiedliche Klingeltöne für interne, externe, Türklingel- und Team-Anrufe</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Interne Anrufe</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Externe Anrufe</translation>
    </message>
    <message>
        <source>Doorbell calls</source>
        <translation>Türklingel-Anrufe</translation>
    </message>
    <message>
        <source>Team calls</source>
        <translation>Team-Anrufe</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Benachrichtigungston</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Rescan audio devices</source>
        <translation>Audiogeräte neu suchen</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue the sign-in in your web browser. This window takes over once you have signed in.</source>
        <translation>Setzen Sie die Anmeldung in Ihrem Webbrowser fort. Dieses Fenster übernimmt, sobald Sie angemeldet sind.</translation>
    </message>
    <message>
        <source>Open the sign-in page again</source>
        <translation>Anmeldeseite erneut öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Your account has access to several telephone systems. Choose the one to sign in to.</source>
        <translation>Ihr Konto hat Zugriff auf mehrere Telefonanlagen. Wählen Sie die aus, bei der Sie sich anmelden möchten.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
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
        <source>The sign-in did not complete. Check your network connection and try again.</source>
        <translation>Die Anmeldung wurde nicht abgeschlossen. Prüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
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
        <source>This account does not belong to the telephone system this client is set up for. To use it, reset the client: its local data (chats, history, settings) are deleted.</source>
        <translation>Dieses Konto gehört nicht zu der Telefonanlage, für die dieser Client eingerichtet ist. Um es zu verwenden, setzen Sie den Client zurück: Seine lokalen Daten (Chats, Verlauf, Einstellungen) werden gelöscht.</translation>
    </message>
    <message>
        <source>Reset client</source>
        <translation>Client zurücksetzen</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Your sign-in has expired or was revoked. Please sign in again.</source>
        <translation>Ihre Anmeldung ist abgelaufen oder wurde widerrufen. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>Your account has no access to a telephone system. Ask your administrator, or sign in with another account.</source>
        <translation>Ihr Konto hat keinen Zugriff auf eine Telefonanlage. Wenden Sie sich an Ihren Administrator oder melden Sie sich mit einem anderen Konto an.</translation>
    </message>
    <message>
        <source>Sign in with another account</source>
        <translation>Mit einem anderen Konto anmelden</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Enter the proxy server of your network, or leave the server empty to connect directly.</source>
        <translation>Geben Sie den Proxyserver Ihres Netzwerks ein oder lassen Sie den Server leer, um direkt zu verbinden.</translation>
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
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>BlfSetEditorPopup</name>
    <message>
        <source>Unset</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>BLF-Taste</translation>
    </message>
    <message>
        <source>Quvera menu key</source>
        <translation>Quvera-Menütaste</translation>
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
        <source>Phone keys</source>
        <translation>Funktionstasten</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Daten geändert, Sie müssen speichern!</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Taste hinzufügen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>BLF des Telefons wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Speichern und übernehmen</translation>
    </message>
</context>
<context>
    <name>CallNotePopup</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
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
        <source>Note on the call with %1</source>
        <translation>Notiz zum Anruf mit %1</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Notiz schreiben</translation>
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
    <name>CallNotification</name>
    <message>
        <source>Active team call (%1)</source>
        <translation>Aktiver Team-Anruf (%1)</translation>
    </message>
    <message>
        <source>Active forwarded call (%1)</source>
        <translation>Aktiver weitergeleiteter Anruf (%1)</translation>
    </message>
    <message>
        <source>Active call (%1)</source>
        <translation>Aktiver Anruf (%1)</translation>
    </message>
    <message>
        <source>Team call on hold (%1)</source>
        <translation>Gehaltener Team-Anruf (%1)</translation>
    </message>
    <message>
        <source>Forwarded call on hold (%1)</source>
        <translation>Gehaltener weitergeleiteter Anruf (%1)</translation>
    </message>
    <message>
        <source>Call on hold (%1)</source>
        <translation>Gehaltener Anruf (%1)</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Wartender Anruf</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Eingehender Team-Anruf</translation>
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
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Resume the call</source>
        <translation>Anruf fortsetzen</translation>
    </message>
    <message>
        <source>Hold the call</source>
        <translation>Anruf halten</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Auflegen und annehmen</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Auflegen und wartenden Anruf annehmen</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>Halten und wartenden Anruf annehmen</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Anruf auflegen</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>Calling…</source>
        <translation>Wird angerufen…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>In Konferenz</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Wird aufgebaut</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Weiterverbinden</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Mit %1 verbinden</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Gerät wechseln</translation>
    </message>
    <message>
        <source>Swap calls</source>
        <translation>Anrufe tauschen</translation>
    </message>
    <message>
        <source>Save to phonebook</source>
        <translation>Im Telefonbuch speichern</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Weiterverbinden an</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Beide verbinden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Enter a number or extension</source>
        <translation>Rufnummer oder Durchwahl eingeben</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Call the voicemail box</source>
        <translation>Mailbox anrufen</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Fax senden</translation>
    </message>
    <message>
        <source>Can&apos;t send the fax: you&apos;re offline.</source>
        <translation>Das Fax kann nicht gesendet werden: Sie sind offline.</translation>
    </message>
    <message>
        <source>All routes</source>
        <translation>Alle Routen</translation>
    </message>
    <message>
        <source>Phone keys</source>
        <translation>Funktionstasten</translation>
    </message>
    <message>
        <source>Calls go out from %1</source>
        <translation>Anrufe laufen über %1</translation>
    </message>
    <message>
        <source>No phone selected</source>
        <translation>Kein Telefon ausgewählt</translation>
    </message>
    <message>
        <source>Other calls</source>
        <translation>Weitere Anrufe</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Keine Anrufe</translation>
    </message>
    <message>
        <source>Calls to pick up</source>
        <translation>Anrufe zum Heranholen</translation>
    </message>
    <message>
        <source>%1 calls %2 via %3</source>
        <translation>%1 ruft %2 über %3 an</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 ruft %2 an</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Heranholen</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>Callback</source>
        <translation>Rückruf</translation>
    </message>
    <message>
        <source>%1 (%2) is now available</source>
        <translation>%1 (%2) ist jetzt verfügbar</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Anruf starten</translation>
    </message>
</context>
<context>
    <name>ChangeFollowMeAction</name>
    <message>
        <source>Phones</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>Die Telefonanlage erlaubt Ihnen nicht, dieses Gerät zu ändern.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Interne Anrufe</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Externe Anrufe</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>after</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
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
        <translation>Namen, Nachrichten suchen</translation>
    </message>
    <message>
        <source>No chat matches the search.</source>
        <translation>Kein Chat entspricht der Suche.</translation>
    </message>
    <message>
        <source>No chats yet. Start one from Contacts.</source>
        <translation>Noch keine Chats. Starten Sie einen unter Kontakte.</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Der Nachrichtentext ist zu lang, maximal %1 Zeichen!</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Neue Nachricht</translation>
    </message>
    <message>
        <source>Type a message ...</source>
        <translation>Nachricht eingeben …</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
</context>
<context>
    <name>ChatsView</name>
    <message numerus="yes">
        <source>%n unread message(s). Choose a chat from the list to read it.</source>
        <translation>
            <numerusform>%n ungelesene Nachricht. Wählen Sie einen Chat aus der Liste, um sie zu lesen.</numerusform>
            <numerusform>%n ungelesene Nachrichten. Wählen Sie einen Chat aus der Liste, um sie zu lesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a chat from the list, or start one from Contacts.</source>
        <translation>Wählen Sie einen Chat aus der Liste oder starten Sie einen unter Kontakte.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
</context>
<context>
    <name>ClientInitializationPane</name>
    <message>
        <source>Preparing the local data</source>
        <translation>Lokale Daten werden vorbereitet</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Synchronising with the server</source>
        <translation>Synchronisierung mit dem Server</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Konferenz mit %n Teilnehmer</numerusform>
            <numerusform>Konferenz mit %n Teilnehmern</numerusform>
        </translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Konferenz auflegen</translation>
    </message>
</context>
<context>
    <name>ConferencePanel</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Konferenz mit %n Teilnehmer</numerusform>
            <numerusform>Konferenz mit %n Teilnehmern</numerusform>
        </translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Konferenz auflegen</translation>
    </message>
</context>
<context>
    <name>ConfigureProfile</name>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Das Profil wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The profile was not saved.</source>
        <translation>Das Profil wurde nicht gespeichert.</translation>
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
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileTimeTrigger</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Time trigger</source>
        <translation>Zeitauslöser</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Montag bis Freitag</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 Ortszeit)</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Zeitzone: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionErrorToast</name>
    <message>
        <source>Retry login</source>
        <translation>Anmeldung wiederholen</translation>
    </message>
</context>
<context>
    <name>ContactsView</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Adressbuch</translation>
    </message>
</context>
<context>
    <name>ConversationView</name>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Angezeigt</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Gruppeneinstellungen</translation>
    </message>
    <message>
        <source>This message was deleted</source>
        <translation>Diese Nachricht wurde gelöscht</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Verpasster Anruf</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>%1
Click to take yours back</source>
        <translation>%1
Klicken, um Ihre Reaktion zurückzunehmen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Not sent yet: goes out once the client is online</source>
        <translation>Noch nicht gesendet: Wird gesendet, sobald der Client online ist</translation>
    </message>
    <message>
        <source>More reactions</source>
        <translation>Weitere Reaktionen</translation>
    </message>
    <message>
        <source>%1 is typing …</source>
        <translation>%1 schreibt …</translation>
    </message>
    <message>
        <source>%1 are typing …</source>
        <translation>%1 schreiben …</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Dateien senden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Dateien anhängen</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Nachricht schreiben</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Noch keine Nachrichten</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Emoji einfügen</translation>
    </message>
</context>
<context>
    <name>DebugModeToast</name>
    <message>
        <source>Create support information</source>
        <translation>Supportinformationen erstellen</translation>
    </message>
</context>
<context>
    <name>DeviceChooser</name>
    <message>
        <source>No device selected</source>
        <translation>Kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>The device that places your calls</source>
        <translation>Das Gerät, über das Ihre Anrufe laufen</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Selected device</source>
        <translation>Ausgewähltes Gerät</translation>
    </message>
    <message>
        <source>Calls are placed on: %1</source>
        <translation>Anrufe laufen über: %1</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Registered with the PBX</source>
        <translation>Bei der Telefonanlage registriert</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>Nicht registriert</translation>
    </message>
</context>
<context>
    <name>DoorbellNotification</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Türklingel: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Tür öffnen</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Open the door intercom&apos;s video in a window of its own</source>
        <translation>Video der Türsprechstelle in einem eigenen Fenster öffnen</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <source>Hangup call</source>
        <translation>Anruf auflegen</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>Die Tür wurde geöffnet.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>Die Tür konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>DoorbellPanel</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Türklingel: %1</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Show the door&apos;s camera</source>
        <translation>Kamera der Tür anzeigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Tür öffnen</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>Die Tür wurde geöffnet.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>Die Tür konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Recently used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Smileys &amp; people</source>
        <translation>Smileys &amp; Personen</translation>
    </message>
    <message>
        <source>Animals &amp; nature</source>
        <translation>Tiere &amp; Natur</translation>
    </message>
    <message>
        <source>Food &amp; drink</source>
        <translation>Essen &amp; Trinken</translation>
    </message>
    <message>
        <source>Travel &amp; places</source>
        <translation>Reisen &amp; Orte</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>Choose a skin tone</source>
        <translation>Hautfarbe auswählen</translation>
    </message>
    <message>
        <source>The emoji you use show here.</source>
        <translation>Die Emojis, die Sie verwenden, werden hier angezeigt.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Select an entry</source>
        <translation>Wählen Sie einen Eintrag aus</translation>
    </message>
    <message>
        <source>Call phone</source>
        <translation>Telefon anrufen</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>Mobil anrufen</translation>
    </message>
    <message>
        <source>Call home</source>
        <translation>Privat anrufen</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>WhatsApp-Nachricht senden an: %1</translation>
    </message>
    <message>
        <source>Copy to private phonebook</source>
        <translation>In privates Telefonbuch kopieren</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bearbeiten</translation>
    </message>
    <message>
        <source>This entry is read-only.</source>
        <translation>Dieser Eintrag ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Switch log</source>
        <translation>Schaltprotokoll</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>eingeschaltet</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>Nobody has switched it yet</source>
        <translation>Noch niemand hat ihn geschaltet</translation>
    </message>
</context>
<context>
    <name>FaxFileDialog</name>
    <message>
        <source>Send a fax</source>
        <translation>Fax senden</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>FaxReceivedNotification</name>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax empfangen (%1)</translation>
    </message>
    <message>
        <source>Fax received</source>
        <translation>Fax empfangen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open the received fax</source>
        <translation>Empfangenes Fax öffnen</translation>
    </message>
</context>
<context>
    <name>FileToast</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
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
        <translation>Für keinen Anruf klingelt ein Gerät.</translation>
    </message>
    <message>
        <source>Your devices ring for every kind of call.</source>
        <translation>Ihre Geräte klingeln für jede Art von Anruf.</translation>
    </message>
    <message>
        <source>No devices in your current locations</source>
        <translation>Keine Geräte an Ihren aktuellen Standorten</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>Die Telefonanlage erlaubt Ihnen nicht, dieses Gerät zu ändern.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Interne Anrufe</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Externe Anrufe</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>after</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Sent to the PBX</source>
        <translation>An die Telefonanlage gesendet</translation>
    </message>
    <message>
        <source>No device rings for internal, external and queue calls.</source>
        <translation>Für interne, externe und Warteschlangen-Anrufe klingelt kein Gerät.</translation>
    </message>
    <message>
        <source>No device rings for internal and external calls.</source>
        <translation>Für interne und externe Anrufe klingelt kein Gerät.</translation>
    </message>
    <message>
        <source>No device rings for internal and queue calls.</source>
        <translation>Für interne und Warteschlangen-Anrufe klingelt kein Gerät.</translation>
    </message>
    <message>
        <source>No device rings for external and queue calls.</source>
        <translation>Für externe und Warteschlangen-Anrufe klingelt kein Gerät.</translation>
    </message>
    <message>
        <source>No device rings for internal calls.</source>
        <translation>Für interne Anrufe klingelt kein Gerät.</translation>
    </message>
    <message>
        <source>No device rings for external calls.</source>
        <translation>Für externe Anrufe klingelt kein Gerät.</translation>
    </message>
    <message>
        <source>No device rings for queue calls.</source>
        <translation>Für Warteschlangen-Anrufe klingelt kein Gerät.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>Download-Ordner nicht festgelegt!</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Download-Ordner öffnen</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>Kontaktliste</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>nach Name</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>nach Durchwahl</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>nach Aktivität</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Abwesend nach</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) without input</source>
        <translation>
            <numerusform>%n Minute ohne Eingabe</numerusform>
            <numerusform>%n Minuten ohne Eingabe</numerusform>
        </translation>
    </message>
    <message>
        <source>This desktop does not tell the client when you were last active: you are shown away only while the screen is locked.</source>
        <translation>Dieser Desktop teilt dem Client nicht mit, wann Sie zuletzt aktiv waren: Sie werden nur bei gesperrtem Bildschirm als abwesend angezeigt.</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Erweiterte Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Scroll-Trägheit verringern</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Choose download folder…</source>
        <translation>Download-Ordner auswählen…</translation>
    </message>
</context>
<context>
    <name>GenericNotification</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show in client</source>
        <translation>Im Client anzeigen</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Gruppenanruf</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 hat einen Gruppenanruf in %2 gestartet</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Neuer Gruppenanruf gestartet</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Gruppenanruf beitreten</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Not muted</source>
        <translation>Nicht stummgeschaltet</translation>
    </message>
    <message>
        <source>Mute for 8 hours</source>
        <translation>Für 8 Stunden stummschalten</translation>
    </message>
    <message>
        <source>Mute for 1 week</source>
        <translation>Für 1 Woche stummschalten</translation>
    </message>
    <message>
        <source>Mute for 1 month</source>
        <translation>Für 1 Monat stummschalten</translation>
    </message>
    <message>
        <source>Mute forever</source>
        <translation>Dauerhaft stummschalten</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Gruppeneinstellungen</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Name der Gruppe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Muted until %1</source>
        <translation>Stummgeschaltet bis %1</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Find users</source>
        <translation>Benutzer suchen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Aus der Gruppe entfernen</translation>
    </message>
    <message>
        <source>Hide users</source>
        <translation>Benutzer ausblenden</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>Add (%1)</source>
        <translation>Hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Gruppe verlassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Leave this group?</source>
        <translation>Diese Gruppe verlassen?</translation>
    </message>
    <message>
        <source>You will no longer receive its messages.</source>
        <translation>Sie erhalten dann keine Nachrichten mehr aus ihr.</translation>
    </message>
    <message numerus="yes">
        <source>Members (%n chosen)</source>
        <translation>
            <numerusform>Mitglieder (%n ausgewählt)</numerusform>
            <numerusform>Mitglieder (%n ausgewählt)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Enabling support</source>
        <translation>Unterstützung wird aktiviert</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Bitte warten Sie, während die erforderlichen Dienste aktiviert werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Beenden und %1 künftig ignorieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>HeadsetSettings</name>
    <message>
        <source>Not available on this computer</source>
        <translation>Auf diesem Computer nicht verfügbar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoriert</translation>
    </message>
    <message>
        <source>Not available: %1 does not answer</source>
        <translation>Nicht verfügbar: %1 antwortet nicht</translation>
    </message>
    <message>
        <source>Auto: enabled when a device is attached</source>
        <translation>Automatisch: aktiviert, wenn ein Gerät angeschlossen ist</translation>
    </message>
    <message>
        <source>Headsets</source>
        <translation>Headsets</translation>
    </message>
    <message>
        <source>Headsets answer, hold and end your softphone&apos;s calls with their buttons; the Busylight shows your colleagues whether you are on the phone.</source>
        <translation>Headsets nehmen die Anrufe Ihres Softphones mit ihren Tasten an, halten und beenden sie; das Busylight zeigt Ihren Kollegen, ob Sie telefonieren.</translation>
    </message>
    <message>
        <source>Select the softphone as your device to change the headset settings.</source>
        <translation>Wählen Sie das Softphone als Ihr Gerät aus, um die Headset-Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (aktiv)</translation>
    </message>
    <message>
        <source>%1 (inactive)</source>
        <translation>%1 (inaktiv)</translation>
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
        <source>Kuando ringtone</source>
        <translation>Kuando-Klingelton</translation>
    </message>
    <message>
        <source>Kuando ringtone volume</source>
        <translation>Lautstärke des Kuando-Klingeltons</translation>
    </message>
</context>
<context>
    <name>HeadsetToastButtons</name>
    <message>
        <source>Configure</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Ignore %1</source>
        <translation>%1 ignorieren</translation>
    </message>
</context>
<context>
    <name>JournalDetails</name>
    <message>
        <source>Select an entry to see its details</source>
        <translation>Wählen Sie einen Eintrag aus, um seine Details zu sehen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Ringing time</source>
        <translation>Klingeldauer</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Haltedauer</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>Anruf-ID</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Zurückrufen</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Als ungelesen markieren</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Mailbox-Nachricht</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Mailbox-Nachricht, %1 s, abgehört</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Mailbox-Nachricht, %1 s, neu</translation>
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
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Open in the default player</source>
        <translation>Im Standard-Player öffnen</translation>
    </message>
    <message>
        <source>Mark as new</source>
        <translation>Als neu markieren</translation>
    </message>
    <message>
        <source>Mark as heard</source>
        <translation>Als abgehört markieren</translation>
    </message>
    <message>
        <source>Received fax</source>
        <translation>Empfangenes Fax</translation>
    </message>
    <message>
        <source>Download fax</source>
        <translation>Fax herunterladen</translation>
    </message>
    <message>
        <source>Call path</source>
        <translation>Anrufverlauf</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Recording %1, %2 s</source>
        <translation>Aufzeichnung %1, %2 s</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 wrote (%2)</source>
        <translation>%1 schrieb (%2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Keine Notizen</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Notiz schreiben</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>No labels</source>
        <translation>Keine Labels</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label hinzufügen</translation>
    </message>
    <message>
        <source>Remove label</source>
        <translation>Label entfernen</translation>
    </message>
    <message>
        <source>Remove this label from the call?</source>
        <translation>Dieses Label vom Anruf entfernen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>JournalFilter</name>
    <message>
        <source>Internal / external</source>
        <translation>Intern / extern</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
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
        <source>Incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>System calls</source>
        <translation>Systemanrufe</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>WhatsApp-Nachrichten</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Teams:</source>
        <translation>Teams:</translation>
    </message>
</context>
<context>
    <name>JournalRow</name>
    <message>
        <source>Voicemail</source>
        <translation>Mailbox-Nachricht</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Mailbox-Nachricht, %1 s, abgehört</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Mailbox-Nachricht, %1 s, neu</translation>
    </message>
</context>
<context>
    <name>JournalView</name>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n ungelesen</numerusform>
            <numerusform>%n ungelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Filters (on)</source>
        <translation>Filter (aktiv)</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Calls (%1)</source>
        <translation>Anrufe (%1)</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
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
        <translation>Name, Rufnummer, Label oder Notiz suchen</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle Anrufe</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Keine Nachrichten</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Keine Anrufe</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Please configure your Kuando Busylight.</source>
        <translation>Bitte richten Sie Ihr Kuando Busylight ein.</translation>
    </message>
</context>
<context>
    <name>KuandoRingtoneSettings</name>
    <message>
        <source>Ringtone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Klingeltonlautstärke</translation>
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
    <name>LabelPickerPopup</name>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>The PBX has no labels.</source>
        <translation>Die Telefonanlage hat keine Labels.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>Labels ohne Werte können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>LocationChooser</name>
    <message>
        <source>All…</source>
        <translation>Alle…</translation>
    </message>
    <message>
        <source>Choose location…</source>
        <translation>Standort auswählen…</translation>
    </message>
    <message>
        <source>Choose from all locations</source>
        <translation>Aus allen Standorten auswählen</translation>
    </message>
</context>
<context>
    <name>LocationPickerPopup</name>
    <message>
        <source>Choose a location</source>
        <translation>Standort auswählen</translation>
    </message>
    <message>
        <source>Filter locations</source>
        <translation>Standorte filtern</translation>
    </message>
    <message>
        <source>No locations</source>
        <translation>Keine Standorte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LoginPane</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>Das Fax kann nicht gesendet werden. Kein virtuelles Faxgerät verfügbar.</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Mailbox-Nachricht (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Verpasster Team-Anruf (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Verpasster Anruf (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Mailbox-Nachricht (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Verpasster Team-Anruf (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Verpasster Anruf (%1)</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Mailbox-Nachricht</translation>
    </message>
    <message>
        <source>Play voicemail</source>
        <translation>Mailbox-Nachricht abspielen</translation>
    </message>
    <message>
        <source>Call back the missed call</source>
        <translation>Verpassten Anruf zurückrufen</translation>
    </message>
</context>
<context>
    <name>MobileDevices</name>
    <message>
        <source>Mobile devices</source>
        <translation>Mobilgeräte</translation>
    </message>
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
        <source>Unpair device</source>
        <translation>Gerät entkoppeln</translation>
    </message>
    <message>
        <source>Do you really want to unpair %1? The mobile app can no longer use it.</source>
        <translation>Möchten Sie %1 wirklich entkoppeln? Die mobile App kann es dann nicht mehr verwenden.</translation>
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
    <name>MuteGroupAction</name>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Alle Gruppen</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Presence profile</source>
        <translation>Anwesenheitsprofil</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Sign in with your quvera account. The sign-in page opens in your web browser.</source>
        <translation>Melden Sie sich mit Ihrem quvera-Konto an. Die Anmeldeseite öffnet sich in Ihrem Webbrowser.</translation>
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
        <source>Notification settings</source>
        <translation>Benachrichtigungseinstellungen</translation>
    </message>
    <message>
        <source>Native notifications Linux</source>
        <translation>Native Benachrichtigungen Linux</translation>
    </message>
    <message>
        <source>Native notifications</source>
        <translation>Native Benachrichtigungen</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m in a group call</source>
        <translation>Benachrichtigungen unterdrücken, während ich in einem Gruppenanruf bin</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m sharing my screen</source>
        <translation>Benachrichtigungen unterdrücken, während ich meinen Bildschirm teile</translation>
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
        <source>Missed call notifications</source>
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
        <translation>Nur Team-Anrufe</translation>
    </message>
    <message>
        <source>Other notifications</source>
        <translation>Weitere Benachrichtigungen</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Benachrichtigungen zum Heranholen</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Benachrichtigungen über Gruppenanrufe</translation>
    </message>
    <message>
        <source>Incoming messages</source>
        <translation>Eingehende Nachrichten</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>WhatsApp-Nachrichten</translation>
    </message>
    <message>
        <source>Duration for incoming messages</source>
        <translation>Anzeigedauer für eingehende Nachrichten</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Benachrichtigungston</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>OfflineToast</name>
    <message>
        <source>Try reconnect</source>
        <translation>Erneut verbinden</translation>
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
        <translation>Sie versuchen, %1 als %2 anzurufen. Ursprünglich haben Sie den Anruf als %3 angenommen. Bitte wählen Sie die Identität oder den Trunk aus, mit der bzw. dem Sie anrufen möchten.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sie versuchen, %1 als %2 anzurufen. Ursprünglich haben Sie als %3 angerufen. Bitte wählen Sie die Identität oder den Trunk aus, mit der bzw. dem Sie anrufen möchten.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sie versuchen, %1 als %2 anzurufen. Ursprünglich hat %3 den Anruf als %4 angenommen. Bitte wählen Sie die Identität oder den Trunk aus, mit der bzw. dem Sie anrufen möchten.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sie versuchen, %1 als %2 anzurufen. Ursprünglich hat %3 als %4 angerufen. Bitte wählen Sie die Identität oder den Trunk aus, mit der bzw. dem Sie anrufen möchten.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Ausgehende Route für %1</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Anruf starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>My own line</source>
        <translation>Meine eigene Leitung</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Ausgehende Route</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Noch %1:%2 Minuten gültig</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>Koppeln ist derzeit nicht möglich, bitte wenden Sie sich an Ihren Administrator!</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <translation>%1 koppeln</translation>
    </message>
    <message>
        <source>Scan this code with the mobile app to use this telephone with your account.</source>
        <translation>Scannen Sie diesen Code mit der mobilen App, um dieses Telefon mit Ihrem Konto zu verwenden.</translation>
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
        <source>%1 is paired</source>
        <translation>%1 ist gekoppelt</translation>
    </message>
    <message>
        <source>The mobile app can now place and take your calls.</source>
        <translation>Die mobile App kann jetzt Ihre Anrufe tätigen und annehmen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New PDF fax job</source>
        <translation>Neuer PDF-Faxauftrag</translation>
    </message>
    <message numerus="yes">
        <source>Automatically send fax to %1 in %n second(s)</source>
        <translation>
            <numerusform>Fax wird in %n Sekunde automatisch an %1 gesendet</numerusform>
            <numerusform>Fax wird in %n Sekunden automatisch an %1 gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the fax job</source>
        <translation>Faxauftrag abbrechen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show fax job in client</source>
        <translation>Faxauftrag im Client anzeigen</translation>
    </message>
</context>
<context>
    <name>PdfWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>PDF-Überwachung</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Jede *.pdf-Datei, die in diesem Ordner abgelegt wird, wird nach der Verarbeitung durch den Client in den Unterordner „Send“ verschoben, auch wenn Sie den Faxauftrag abbrechen.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Überwachter Ordner</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>Überwachter Ordner nicht festgelegt!</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Clear watched folder</source>
        <translation>Überwachten Ordner leeren</translation>
    </message>
    <message>
        <source>Auto sending</source>
        <translation>Automatisch senden</translation>
    </message>
    <message>
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>Fax-Steuerfelder können automatisch aus der erkannten PDF-Datei ausgelesen werden. Um die Steuerfelder zu verwenden, muss die PDF-Datei mindestens „@@+FAX:(number)@@“ enthalten, damit die Zielrufnummer ausgelesen werden kann. Zusätzlich kann der Auftragstitel mit „@@+TAG:(jobTitle)@@“ ausgelesen werden.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Pfad zur Ghostscript-Programmdatei</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>Ghostscript-Pfad nicht festgelegt!</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear ghostscript path</source>
        <translation>Ghostscript-Pfad leeren</translation>
    </message>
    <message>
        <source>Send timeout (secs)</source>
        <translation>Sendeverzögerung (Sek.)</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
</context>
<context>
    <name>PhonebookView</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>WhatsApp-Nachricht senden an: %1</translation>
    </message>
    <message>
        <source>This phonebook has no entries</source>
        <translation>Dieses Telefonbuch hat keine Einträge.</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>Im Telefonbuch gibt es keine Einträge, die dem Filter entsprechen.</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>Pick up call</source>
        <translation>Anruf heranholen</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Alle Labels anzeigen</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Anruf heranholen</translation>
    </message>
</context>
<context>
    <name>PlaceholderPanel</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>When entering the profile</source>
        <translation>Beim Aktivieren des Profils</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>Beim Verlassen des Profils</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>No actions</source>
        <translation>Keine Aktionen</translation>
    </message>
</context>
<context>
    <name>ProfileDetails</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Name des Profils</translation>
    </message>
    <message>
        <source>Colour</source>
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
        <source>Others see the status icon of this profile</source>
        <translation>Andere sehen das Statussymbol dieses Profils</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Auslösern widerstehen</translation>
    </message>
    <message>
        <source>Triggers of other profiles do not switch away from this profile</source>
        <translation>Auslöser anderer Profile wechseln nicht aus diesem Profil</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>The times of the profile&apos;s triggers are meant in this time zone.</source>
        <translation>Die Uhrzeiten der Auslöser des Profils gelten in dieser Zeitzone.</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Status text</source>
        <translation>Statustext</translation>
    </message>
    <message>
        <source>Set status text</source>
        <translation>Statustext festlegen</translation>
    </message>
    <message>
        <source>Remove status text</source>
        <translation>Statustext entfernen</translation>
    </message>
    <message>
        <source>Configure profiles</source>
        <translation>Profile einrichten</translation>
    </message>
</context>
<context>
    <name>ProfilePageFrame</name>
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
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ProfileSettings</name>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Profil hinzufügen</translation>
    </message>
    <message>
        <source>No profiles</source>
        <translation>Keine Profile</translation>
    </message>
    <message>
        <source>This profile is set by the PBX</source>
        <translation>Dieses Profil wird von der Telefonanlage festgelegt</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Really delete profile?
%1</source>
        <translation>Profil wirklich löschen?
%1</translation>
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
    <name>ProfileTriggers</name>
    <message>
        <source>Switch into this profile</source>
        <translation>In dieses Profil wechseln</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Auslöser hinzufügen</translation>
    </message>
    <message>
        <source>This profile resists triggers: while it is active, no trigger switches away from it.</source>
        <translation>Dieses Profil widersteht Auslösern: Solange es aktiv ist, wechselt kein Auslöser aus ihm heraus.</translation>
    </message>
    <message>
        <source>No triggers</source>
        <translation>Keine Auslöser</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>um %1</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy removed, connecting directly.</source>
        <translation>Proxy entfernt, es wird direkt verbunden.</translation>
    </message>
    <message>
        <source>Proxy settings applied.</source>
        <translation>Proxy-Einstellungen übernommen.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Enter the HTTP proxy of your network, or leave the server empty to connect directly.</source>
        <translation>Geben Sie den HTTP-Proxy Ihres Netzwerks ein oder lassen Sie den Server leer, um direkt zu verbinden.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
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
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>Apply proxy settings</source>
        <translation>Proxy-Einstellungen übernehmen</translation>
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
        <source>%1 h %2 min %3 sec</source>
        <translation>%1 Std. %2 Min. %3 Sek.</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 Min. %2 Sek.</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 Sek.</translation>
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
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Nachricht fehlgeschlagen. Der App-Benutzer konnte nicht authentifiziert werden.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Nachricht fehlgeschlagen. Der Nachrichtendurchsatz der Cloud API wurde erreicht.</translation>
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
        <translation>Nachricht fehlgeschlagen. Die Berechtigung wurde nicht erteilt oder wurde entzogen.</translation>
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
        <translation>Nachricht fehlgeschlagen. Es ist ein Fehler mit Ihrer Zahlungsmethode aufgetreten.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>Die Nachricht konnte nicht gesendet werden, weil seit der letzten Antwort des Empfängers an die Absendernummer mehr als 24 Stunden vergangen sind. Bitte verwenden Sie eine [Vorlage](do:openTemplateEditor), um eine neue Unterhaltung zu beginnen.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>Die Nachricht konnte nicht gesendet werden, weil für diese Rufnummer Beschränkungen gelten, wie viele Nachrichten gesendet werden dürfen.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Diese Nachricht wurde nicht zugestellt, um eine gesunde Nutzung des Ökosystems zu wahren.</translation>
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
        <translation>Nachricht fehlgeschlagen. In kurzer Zeit wurden zu viele Nachrichten von der Absendernummer an dieselbe Empfängernummer gesendet.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Nachricht fehlgeschlagen. Der Server ist vorübergehend nicht verfügbar.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>Die Nachricht konnte wegen eines unbekannten Fehlers in den Parametern Ihrer Anfrage nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>Die Nachricht konnte nicht gesendet werden. Es ist ein Fehler aufgetreten, bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>%1 hours %2 min %3 sec</source>
        <translation>%1 Stunden %2 Min. %3 Sek.</translation>
    </message>
    <message>
        <source>a WhatsApp audio file may have at most %1, this one has %2</source>
        <translation>eine WhatsApp-Audiodatei darf höchstens %1 groß sein, diese hat %2</translation>
    </message>
    <message>
        <source>a WhatsApp document may have at most %1, this one has %2</source>
        <translation>ein WhatsApp-Dokument darf höchstens %1 groß sein, dieses hat %2</translation>
    </message>
    <message>
        <source>a WhatsApp image may have at most %1, this one has %2</source>
        <translation>ein WhatsApp-Bild darf höchstens %1 groß sein, dieses hat %2</translation>
    </message>
    <message>
        <source>a WhatsApp video may have at most %1, this one has %2</source>
        <translation>ein WhatsApp-Video darf höchstens %1 groß sein, dieses hat %2</translation>
    </message>
    <message>
        <source>a WhatsApp sticker may have at most %1, this one has %2</source>
        <translation>ein WhatsApp-Sticker darf höchstens %1 groß sein, dieser hat %2</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>die Datei existiert nicht oder ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>nicht unterstützter Medientyp für WhatsApp (%1)</translation>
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
        <source>Republic of Kazakhstan</source>
        <translation>Republik Kasachstan</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abchasien</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russische Föderation</translation>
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
        <translation>Anmelden bei</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle Teams</translation>
    </message>
</context>
<context>
    <name>QueueLogoutAction</name>
    <message>
        <source>Logout from</source>
        <translation>Abmelden von</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle Teams</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>Pause in</source>
        <translation>Pause in</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle Teams</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>QueueUnpauseAction</name>
    <message>
        <source>Unpause in</source>
        <translation>Pause beenden in</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle Teams</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>Die Einstellungen der Anrufweiterleitung konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to update redirection settings</source>
        <translation>Die Einstellungen der Anrufweiterleitung konnten nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Anrufweiterleitung</translation>
    </message>
    <message>
        <source>Redirect my calls</source>
        <translation>Meine Anrufe weiterleiten</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Wenn ich nicht erreichbar bin</translation>
    </message>
    <message>
        <source>Redirect to</source>
        <translation>Weiterleiten an</translation>
    </message>
    <message>
        <source>%1 (when I can&apos;t be reached)</source>
        <translation>%1 (wenn ich nicht erreichbar bin)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>RequestPopup</name>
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
    <name>RestartToast</name>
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
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>RingtoneSelector</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
</context>
<context>
    <name>RosterPane</name>
    <message>
        <source>by name</source>
        <translation>nach Name</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>nach Durchwahl</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>nach Aktivität</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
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
        <source>Unread messages</source>
        <translation>Ungelesene Nachrichten</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Extension switches</source>
        <translation>Rufnummernschalter</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Türklingeln</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>New WhatsApp chat</source>
        <translation>Neuer WhatsApp-Chat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Alle Kontakte</translation>
    </message>
    <message>
        <source>Tell me when available</source>
        <translation>Benachrichtigen, wenn verfügbar</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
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
        <translation>Verlauf (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Chat-Archiv (%1)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>No hits</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Letzte Suchen</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Liste der letzten Suchen leeren</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>Einige Einträge konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Nothing opened from the search yet</source>
        <translation>Noch nichts aus der Suche geöffnet</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Ausgehende Route auswählen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Derzeit ist nur die Route „Ich selbst“ verfügbar. Um weitere Routing-Optionen zu aktivieren, wenden Sie sich bitte an Ihren Systemadministrator, damit er Amtsleitungen oder andere ausgehende Routen einrichtet.</translation>
    </message>
    <message>
        <source>My own line</source>
        <translation>Meine eigene Leitung</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Add action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>When entering the profile</source>
        <translation>Beim Aktivieren des Profils</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>Beim Verlassen des Profils</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Add trigger</source>
        <translation>Auslöser hinzufügen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Fax %1 wird in %n Sekunde automatisch an %2 gesendet</numerusform>
            <numerusform>Fax %1 wird in %n Sekunden automatisch an %2 gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Fax %1 wird in %n Sekunde automatisch an %2 gesendet</numerusform>
            <numerusform>Fax %1 wird in %n Sekunden automatisch an %2 gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Send a fax</source>
        <translation>Fax senden</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Wird hochgeladen…</translation>
    </message>
    <message>
        <source>Fax job %1</source>
        <translation>Faxauftrag %1</translation>
    </message>
    <message>
        <source>No document chosen</source>
        <translation>Kein Dokument ausgewählt</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Datei auswählen…</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Auftragstitel</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Faxnummer eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Fax senden</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Neue WhatsApp-Nachricht</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select team</source>
        <translation>Team auswählen</translation>
    </message>
    <message>
        <source>Please select the team you want to write as</source>
        <translation>Bitte wählen Sie das Team aus, als das Sie schreiben möchten</translation>
    </message>
    <message>
        <source>Select recipient</source>
        <translation>Empfänger auswählen</translation>
    </message>
    <message>
        <source>Please select the target number you want to write to, number must be in international format like +49 or 0049</source>
        <translation>Bitte wählen Sie die Zielrufnummer aus, an die Sie schreiben möchten. Die Rufnummer muss im internationalen Format sein, z. B. +49 oder 0049</translation>
    </message>
    <message>
        <source>Enter number ...</source>
        <translation>Rufnummer eingeben …</translation>
    </message>
    <message>
        <source>No entries found</source>
        <translation>Keine Einträge gefunden</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Choose template</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>Please select a template you want to use for the message</source>
        <translation>Bitte wählen Sie eine Vorlage für die Nachricht aus</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Customize parameters</source>
        <translation>Parameter anpassen</translation>
    </message>
    <message>
        <source>Placeholders</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <source>Adjust the placeholder to customize the template for your message</source>
        <translation>Passen Sie die Platzhalter an, um die Vorlage für Ihre Nachricht anzupassen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>You have no team to be able to send WhatsApp messages with.</source>
        <translation>Sie haben kein Team, mit dem Sie WhatsApp-Nachrichten senden können.</translation>
    </message>
    <message>
        <source>The following message will be sent to your contact</source>
        <translation>Die folgende Nachricht wird an Ihren Kontakt gesendet</translation>
    </message>
</context>
<context>
    <name>SetGsmModeAction</name>
    <message>
        <source>GSM mode</source>
        <translation>GSM-Modus</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Choose a location.</source>
        <translation>Wählen Sie einen Standort aus.</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>My own line</source>
        <translation>Meine eigene Leitung</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Ausgehende Route</translation>
    </message>
    <message>
        <source>Choose a route</source>
        <translation>Route auswählen</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>Redirect to</source>
        <translation>Weiterleiten an</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Wenn ich nicht erreichbar bin</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Follow-me</source>
        <translation>Follow-me</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Headsets</source>
        <translation>Headsets</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Anruf­weiterleitung</translation>
    </message>
    <message>
        <source>PDF watcher</source>
        <translation>PDF-Überwachung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichti­gungen</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Open contacts</source>
        <translation>Kontakte öffnen</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Verlauf öffnen</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Telefonbuch öffnen</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Startseite öffnen</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Aktuelle Unterhaltung schließen</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>In den Mini-Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>In den normalen Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>In den erweiterten Modus wechseln</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Klicken zum Wählen</translation>
    </message>
    <message>
        <source>Smart off-hook</source>
        <translation>Intelligentes Abheben</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Press the keys...</source>
        <translation>Drücken Sie die Tasten …</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Smart Offhook, Show Window and Click to Dial work while the client&apos;s window has the focus. Click to Dial dials the selected text, or the copied text where nothing is selected.</source>
        <translation>Intelligentes Abheben, Fenster anzeigen und Klicken zum Wählen funktionieren, während das Fenster des Clients den Fokus hat. Klicken zum Wählen wählt den markierten Text oder, wenn nichts markiert ist, den kopierten Text.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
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
    <name>StartFailureWindow</name>
    <message>
        <source>quvera Client</source>
        <translation>quvera Client</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Was ist neu?</translation>
    </message>
    <message>
        <source>Welcome, %1</source>
        <translation>Willkommen, %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Search contacts, phonebook, history and chats</source>
        <translation>Suchen in Kontakten, Telefonbuch, Verlauf, Chats</translation>
    </message>
</context>
<context>
    <name>StoreFailedPane</name>
    <message>
        <source>The local data could not be opened or stored. Please restart the client.</source>
        <translation>Die lokalen Daten konnten nicht geöffnet oder gespeichert werden. Bitte starten Sie den Client neu.</translation>
    </message>
</context>
<context>
    <name>StoredPasswordField</name>
    <message>
        <source>Password stored</source>
        <translation>Passwort gespeichert</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In Pause</translation>
    </message>
    <message>
        <source>Logged out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Kein Mitglied</translation>
    </message>
    <message>
        <source>Your teams</source>
        <translation>Ihre Teams</translation>
    </message>
    <message>
        <source>You are in no team. A team opened from the contacts shows here.</source>
        <translation>Sie sind in keinem Team. Ein aus den Kontakten geöffnetes Team wird hier angezeigt.</translation>
    </message>
    <message>
        <source>You: paused (%1)</source>
        <translation>Sie: in Pause (%1)</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Sie: %1</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Pause beenden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Without a reason</source>
        <translation>Ohne Grund</translation>
    </message>
    <message>
        <source>Waiting calls</source>
        <translation>Wartende Anrufe</translation>
    </message>
    <message>
        <source>Calls of the team</source>
        <translation>Anrufe des Teams</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agenten</translation>
    </message>
    <message>
        <source>Waiting calls: %1</source>
        <translation>Wartende Anrufe: %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Heranholen</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Search name, number, label or note</source>
        <translation>Name, Rufnummer, Label oder Notiz suchen</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Keine Nachrichten</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Keine Anrufe</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message numerus="yes">
        <source>Calls of the team: %n unread</source>
        <translation>
            <numerusform>Anrufe des Teams: %n ungelesen</numerusform>
            <numerusform>Anrufe des Teams: %n ungelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Agents available: %1, paused: %2, logged out: %3</source>
        <translation>Agenten verfügbar: %1, in Pause: %2, abgemeldet: %3</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>This desktop shows no tray: closing the window quits the client.</source>
        <translation>Dieser Desktop zeigt keinen Infobereich: Das Schließen des Fensters beendet den Client.</translation>
    </message>
    <message>
        <source>Show the icon in the tray</source>
        <translation>Symbol im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Closing the window keeps the client running in the tray</source>
        <translation>Beim Schließen des Fensters läuft der Client im Infobereich weiter</translation>
    </message>
    <message>
        <source>Start with the window hidden in the tray</source>
        <translation>Mit im Infobereich verborgenem Fenster starten</translation>
    </message>
</context>
<context>
    <name>UnmuteGroupAction</name>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Alle Gruppen</translation>
    </message>
</context>
<context>
    <name>UnsetLocationAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Diese Aktion benötigt keine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>UnsetRedirectAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Diese Aktion benötigt keine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Checking the channel &quot;%1&quot;...</source>
        <translation>Kanal „%1“ wird geprüft…</translation>
    </message>
    <message>
        <source>The update channel &quot;%1&quot; does not exist.</source>
        <translation>Der Update-Kanal „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Eine neue Version ist verfügbar, bitte starten Sie neu, um sie zu installieren.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatische Updates</translation>
    </message>
    <message>
        <source>Install updates automatically</source>
        <translation>Updates automatisch installieren</translation>
    </message>
    <message>
        <source>Automatic updates are switched off for this installation.</source>
        <translation>Automatische Updates sind für diese Installation ausgeschaltet.</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Update-Kanal</translation>
    </message>
    <message>
        <source>Current channel: %1</source>
        <translation>Aktueller Kanal: %1</translation>
    </message>
    <message>
        <source>Join the beta channel</source>
        <translation>Dem Beta-Kanal beitreten</translation>
    </message>
    <message>
        <source>Back to stable</source>
        <translation>Zurück zu Stabil</translation>
    </message>
    <message>
        <source>Other channel</source>
        <translation>Anderer Kanal</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
</context>
<context>
    <name>VideoSettings</name>
    <message>
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Your picture</source>
        <translation>Ihr Bild</translation>
    </message>
    <message>
        <source>Video background</source>
        <translation>Videohintergrund</translation>
    </message>
    <message>
        <source>What the video window shows behind you while your camera runs. A change counts from the next time the video window opens.</source>
        <translation>Was das Videofenster hinter Ihnen zeigt, während Ihre Kamera läuft. Eine Änderung gilt ab dem nächsten Öffnen des Videofensters.</translation>
    </message>
    <message>
        <source>Choose picture…</source>
        <translation>Bild auswählen…</translation>
    </message>
    <message>
        <source>JPEG, PNG or another picture; it is stored smaller, at most 1920 pixels wide.</source>
        <translation>JPEG, PNG oder ein anderes Bild; es wird verkleinert gespeichert, höchstens 1920 Pixel breit.</translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation>Hintergrundbild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Entwicklerwerkzeuge</translation>
    </message>
    <message>
        <source>Close window?</source>
        <translation>Fenster schließen?</translation>
    </message>
    <message>
        <source>All running screenshare or video sessions will stop. Continue to Close?</source>
        <translation>Alle laufenden Bildschirmfreigaben und Videositzungen werden beendet. Trotzdem schließen?</translation>
    </message>
</context>
<context>
    <name>WaitingCallPanel</name>
    <message>
        <source>Waiting call</source>
        <translation>Wartender Anruf</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Auflegen und annehmen</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Auflegen und wartenden Anruf annehmen</translation>
    </message>
    <message>
        <source>Hold and accept</source>
        <translation>Halten und annehmen</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>Halten und wartenden Anruf annehmen</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Anruf auflegen</translation>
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
        <translation>Die Notiz kann nicht gesendet werden, während der Client offline ist.</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Der Notiztext ist zu lang, maximal %1 Zeichen!</translation>
    </message>
    <message>
        <source>No conversation chosen</source>
        <translation>Keine Unterhaltung ausgewählt</translation>
    </message>
    <message>
        <source>Choose a conversation in the list to read its messages and answer them.</source>
        <translation>Wählen Sie eine Unterhaltung in der Liste aus, um ihre Nachrichten zu lesen und zu beantworten.</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Unerledigter WhatsApp-Eintrag</translation>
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
        <source>Latest message</source>
        <translation>Neueste Nachricht</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Ansicht „Dateien senden“ schließen</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Nach unten scrollen</translation>
    </message>
    <message>
        <source>external</source>
        <translation>extern</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>intern</translation>
    </message>
    <message>
        <source>Write a new WhatsApp message ...</source>
        <translation>Neue WhatsApp-Nachricht schreiben …</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Neuen Kommentar erstellen …</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Emoji einfügen</translation>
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
        <source>Drop file to send to %1</source>
        <translation>Datei hier ablegen, um sie an %1 zu senden</translation>
    </message>
    <message>
        <source>WhatsApp chat with %1</source>
        <translation>WhatsApp-Chat mit %1</translation>
    </message>
</context>
<context>
    <name>WhatsappNotification</name>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 hat eine WhatsApp-Nachricht gesendet</translation>
    </message>
    <message>
        <source>New WhatsApp message</source>
        <translation>Neue WhatsApp-Nachricht</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>WhatsApp-Chat öffnen</translation>
    </message>
</context>
<context>
    <name>WrongCredentials</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>The user name or the password is not correct.</source>
        <translation>Der Benutzername oder das Passwort ist nicht korrekt.</translation>
    </message>
</context>
<context>
    <name>YealinkHeadsetDetails</name>
    <message>
        <source>Helper program: starting</source>
        <translation>Hilfsprogramm: wird gestartet</translation>
    </message>
    <message>
        <source>Helper program: running</source>
        <translation>Hilfsprogramm: läuft</translation>
    </message>
    <message>
        <source>Helper program: stopping</source>
        <translation>Hilfsprogramm: wird beendet</translation>
    </message>
    <message>
        <source>Helper program: failed</source>
        <translation>Hilfsprogramm: fehlgeschlagen</translation>
    </message>
    <message>
        <source>Helper program: not running</source>
        <translation>Hilfsprogramm: läuft nicht</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbunden: %1</translation>
    </message>
</context>
<context>
    <name>country-name-by-prefix</name>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Südsudan</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokko</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerien</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesien</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libyen</translation>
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
        <translation>Mauretanien</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Elfenbeinküste</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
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
        <translation>Tschad</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Zentralafrikanische Republik</translation>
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
        <source>Sao Tome and Principe</source>
        <translation>São Tomé und Príncipe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Äquatorialguinea</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabun</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Republik Kongo</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Demokratische Republik Kongo</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britisches Territorium im Indischen Ozean</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Äthiopien</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dschibuti</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tansania</translation>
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
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Sambia</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Simbabwe</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swasiland</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoren</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>St. Helena</translation>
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
        <translation>Färöer</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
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
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Zypern</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldau</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenien</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vatikanstadt</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbien</translation>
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
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Mazedonien</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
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
        <translation>Isle of Man</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandinseln</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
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
        <translation>Panama</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre und Miquelon</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbien</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Saint-Barthélemy</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivien</translation>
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
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Osttimor</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Neuguinea</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonen</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidschi</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis und Futuna</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookinseln</translation>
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
        <translation>Neukaledonien</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Französisch-Polynesien</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodscha</translation>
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
        <translation>Bangladesch</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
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
        <translation>Malediven</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanien</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrien</translation>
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
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palästina</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolei</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadschikistan</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Aserbaidschan</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Usbekistan</translation>
    </message>
</context>
<context>
    <name>data::AppAction</name>
    <message>
        <source>the program crashed</source>
        <translation>das Programm ist abgestürzt</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>das Programm konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>data::ApplePhonebook</name>
    <message>
        <source>Apple Contacts</source>
        <translation>Apple Kontakte</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adressbuch</translation>
    </message>
</context>
<context>
    <name>data::ChatMessage</name>
    <message>
        <source>Participant %1 joined</source>
        <translation>Teilnehmer %1 ist beigetreten</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>Teilnehmer %1 hat die Gruppe verlassen</translation>
    </message>
    <message>
        <source>Unknown participant joined</source>
        <translation>Unbekannter Teilnehmer ist beigetreten</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Unbekannter Teilnehmer hat die Gruppe verlassen</translation>
    </message>
</context>
<context>
    <name>data::Conversation</name>
    <message>
        <source>pasted.jpg</source>
        <translation>eingefuegt.jpg</translation>
    </message>
</context>
<context>
    <name>data::ExtensionSwitchLogEntry</name>
    <message>
        <source>Quvera System - Scheduler</source>
        <translation>Quvera System – Zeitplaner</translation>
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
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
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
        <source>Sent a file</source>
        <translation>Hat eine Datei gesendet</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>Hat ein Bild gesendet</translation>
    </message>
    <message>
        <source>Quvera System - Call Recording</source>
        <translation>Quvera System – Anrufaufzeichnung</translation>
    </message>
    <message>
        <source>Quvera System - Voicemail</source>
        <translation>Quvera System – Mailbox</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Transkription läuft…</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Bitten Sie Ihren Administrator, die KI-Transkription zu aktivieren, um automatische Texttranskriptionen zu erhalten</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Not reached</source>
        <translation>Nicht erreicht</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Weiterverbunden</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Anderswo angenommen</translation>
    </message>
    <message>
        <source>Picked up</source>
        <translation>Herangeholt</translation>
    </message>
    <message>
        <source>%1 wrote at %2:
%3</source>
        <translation>%1 schrieb um %2:
%3</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Es gibt noch keine Labels</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Es gibt noch keine Notizen</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Rufnummer: %1</translation>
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
        <source>Labels: 
%1</source>
        <translation>Labels: 
%1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>%1 shared information about the fax with %2</source>
        <translation>%1 hat Informationen über das Fax mit %2 geteilt</translation>
    </message>
    <message>
        <source>%1 shared information about the call with %2</source>
        <translation>%1 hat Informationen über den Anruf mit %2 geteilt</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>Number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>URL</source>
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
        <source>This key is not configured</source>
        <translation>Diese Taste ist nicht belegt.</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Geben Sie eine gültige Durchwahl ein.</translation>
    </message>
    <message>
        <source>Enter a valid URL</source>
        <translation>Geben Sie eine gültige URL ein.</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Wählen Sie einen gültigen Kontakt aus.</translation>
    </message>
    <message>
        <source>Choose a valid team</source>
        <translation>Wählen Sie ein gültiges Team aus.</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company phonebook entry</source>
        <translation>Eintrag im Firmentelefonbuch</translation>
    </message>
    <message>
        <source>Private phonebook entry</source>
        <translation>Eintrag im privaten Telefonbuch</translation>
    </message>
    <message>
        <source>Outlook contact</source>
        <translation>Outlook-Kontakt</translation>
    </message>
    <message>
        <source>Android contact</source>
        <translation>Android-Kontakt</translation>
    </message>
    <message>
        <source>Apple contact</source>
        <translation>Apple-Kontakt</translation>
    </message>
    <message>
        <source>Address book contact</source>
        <translation>Adressbuch-Kontakt</translation>
    </message>
    <message>
        <source>DATEV contact</source>
        <translation>DATEV-Kontakt</translation>
    </message>
</context>
<context>
    <name>data::QuveraGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>data::QuveraPrivatePhonebook</name>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
</context>
<context>
    <name>data::UrlAction</name>
    <message>
        <source>the address could not be opened</source>
        <translation>die Adresse konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>data::WhatsappTemplatePlaceholder</name>
    <message>
        <source>No line breaks or tabs allowed</source>
        <translation>Keine Zeilenumbrüche oder Tabulatoren erlaubt</translation>
    </message>
    <message>
        <source>Maximum 60 characters</source>
        <translation>Höchstens 60 Zeichen</translation>
    </message>
    <message>
        <source>No more than 4 consecutive spaces</source>
        <translation>Nicht mehr als 4 aufeinanderfolgende Leerzeichen</translation>
    </message>
</context>
<context>
    <name>data::profile::ChangeFollowMeAction</name>
    <message>
        <source>Change follow-me</source>
        <translation>Follow-me ändern</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Ändern Sie die Follow-me-Einstellungen eines oder mehrerer Ihrer Geräte. Auch das Klingeln kann ganz ein- oder ausgeschaltet werden</translation>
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
        <translation>&lt;b&gt;Interne&lt;/b&gt; Anrufe &lt;b&gt;aus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;Interne&lt;/b&gt; Anrufe &lt;b&gt;sofort&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;Interne&lt;/b&gt; Anrufe, Verzögerung unverändert</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;Interne&lt;/b&gt; Anrufe &lt;b&gt;%1 s&lt;/b&gt; verzögert</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;Externe&lt;/b&gt; Anrufe &lt;b&gt;aus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;Externe&lt;/b&gt; Anrufe &lt;b&gt;sofort&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;Externe&lt;/b&gt; Anrufe, Verzögerung unverändert</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;Externe&lt;/b&gt; Anrufe &lt;b&gt;%1 s&lt;/b&gt; verzögert</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;Warteschlangen&lt;/b&gt;-Anrufe &lt;b&gt;aus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;Warteschlangen&lt;/b&gt;-Anrufe &lt;b&gt;sofort&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;Warteschlangen&lt;/b&gt;-Anrufe, Verzögerung unverändert</translation>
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
        <source>Microsoft Teams call trigger</source>
        <translation>Auslöser bei Microsoft-Teams-Anruf</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Profil wechseln, wenn Microsoft Teams in einem Anruf ist</translation>
    </message>
    <message>
        <source>In a Microsoft Teams call</source>
        <translation>In einem Microsoft-Teams-Anruf</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Gruppen stummschalten</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Eine oder mehrere Gruppen stummschalten, um keine Benachrichtigungen mehr zu erhalten</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>&lt;b&gt;Alle&lt;/b&gt; Gruppen stummschalten</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Gruppe &lt;b&gt;%1&lt;/b&gt; stummschalten</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time trigger</source>
        <translation>Zeitauslöser</translation>
    </message>
    <message>
        <source>Switch the profile on the days and at the times set</source>
        <translation>Das Profil an den festgelegten Tagen und zu den festgelegten Uhrzeiten wechseln</translation>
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
        <translation>Noch keine Tage festgelegt</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team login</source>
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
        <source>Team logout</source>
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
        <source>Team pause</source>
        <translation>Team-Pause</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Pause in einem oder mehreren Teams, um keine Anrufe mehr zu erhalten</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pause in &lt;b&gt;allen&lt;/b&gt; Teams</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause in &lt;b&gt;allen&lt;/b&gt; Teams mit Grund &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause in Team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pause in Team &lt;b&gt;%1&lt;/b&gt; mit Grund &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team unpause</source>
        <translation>Team-Pause beenden</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pause in &lt;b&gt;allen&lt;/b&gt; Teams beenden</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause in Team &lt;b&gt;%1&lt;/b&gt; beenden</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to start receiving calls again</source>
        <translation>Pause in einem oder mehreren Teams beenden, um wieder Anrufe zu erhalten</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM mode</source>
        <translation>GSM-Modus festlegen</translation>
    </message>
    <message>
        <source>Switch the GSM mode of all my mobile phones on or off</source>
        <translation>GSM-Modus aller meiner Mobiltelefone ein- oder ausschalten</translation>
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
        <source>Set location</source>
        <translation>Standort festlegen</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Einen bestimmten Standort festlegen, wodurch möglicherweise andere Telefone aktiviert werden</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Zum Standort &lt;b&gt;%1&lt;/b&gt; wechseln</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set outbound route</source>
        <translation>Ausgehende Route festlegen</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Wählen Sie aus, welche Rufnummernanzeige (CID) bei ausgehenden Anrufen angezeigt wird, indem Sie eine ausgehende Route wählen – entweder über ein Team oder direkt über einen Trunk.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;outbound route&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ausgehende Route&lt;/b&gt; festlegen</translation>
    </message>
    <message>
        <source>Switch to outbound route &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Zur ausgehenden Route &lt;b&gt;%1&lt;/b&gt; wechseln</translation>
    </message>
</context>
<context>
    <name>data::profile::SetRedirectNumberAction</name>
    <message>
        <source>Set redirect number</source>
        <translation>Weiterleitungsziel festlegen</translation>
    </message>
    <message>
        <source>Set a redirection to given target</source>
        <translation>Eine Anrufweiterleitung an das angegebene Ziel festlegen</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Anrufweiterleitung an &lt;b&gt;%1&lt;/b&gt; festlegen</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Stummschaltung von Gruppen aufheben</translation>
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
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset location</source>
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
        <translation>Anrufweiterleitung aufheben</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Eine bestehende Anrufweiterleitung aufheben</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>&lt;b&gt;Aktuelle&lt;/b&gt; Anrufweiterleitung aufheben</translation>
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
        <source>AI Agent</source>
        <translation>KI-Agent</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>Quvera System</source>
        <translation>Quvera System</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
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
        <source>execute a command in a already running quvera client</source>
        <translation>einen Befehl in einem bereits laufenden quvera Client ausführen</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>Argumente, z. B. dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>The Commonwealth of The Bahamas</source>
        <translation>Commonwealth der Bahamas</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antigua and Barbuda </source>
        <translation>Antigua und Barbuda </translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Britische Jungferninseln</translation>
    </message>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Amerikanische Jungferninseln</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaimaninseln</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>State of Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- und Caicosinseln</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Commonwealth der Nördlichen Marianen</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikanisch-Samoa</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>St. Lucia</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Commonwealth Dominica</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>St. Vincent und die Grenadinen</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Commonwealth Puerto Rico</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>Dominikanische Republik</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>Republik Trinidad und Tobago</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>Föderation St. Kitts und Nevis</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
</context>
<context>
    <name>service::QVHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>Das Update auf %1 wurde verhindert, weil Ihre Betriebssystemversion %2 nicht mehr unterstützt wird. Mindestens %3 ist erforderlich.</translation>
    </message>
</context>
<context>
    <name>qv::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Das Annehmen von Anrufen ist derzeit nicht möglich.</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered: the softphone no longer has it</source>
        <translation>Der Anruf von %1 konnte nicht angenommen werden: Das Softphone hat ihn nicht mehr.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>Verbindung unterbrochen</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered on the softphone (%2)</source>
        <translation>Der Anruf von %1 konnte auf dem Softphone nicht angenommen werden (%2)</translation>
    </message>
    <message>
        <source>The call from %1 was lost on the softphone before it was answered (%2)</source>
        <translation>Der Anruf von %1 ging auf dem Softphone verloren, bevor er angenommen wurde (%2)</translation>
    </message>
    <message>
        <source>The call to %1 failed (%2)</source>
        <translation>Der Anruf an %1 ist fehlgeschlagen (%2)</translation>
    </message>
</context>
<context>
    <name>qv::ZkSoftphone</name>
    <message>
        <source>Line is busy</source>
        <translation>Die Leitung ist besetzt</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>Vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>Call rejected</source>
        <translation>Anruf abgelehnt</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Ziel nicht gefunden</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>You may not change the company phonebook.</source>
        <translation>Sie dürfen das Firmentelefonbuch nicht ändern.</translation>
    </message>
    <message>
        <source>The phonebook is not available.</source>
        <translation>Das Telefonbuch ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>You may not change this phonebook entry.</source>
        <translation>Sie dürfen diesen Telefonbucheintrag nicht ändern.</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>Es konnte keine sichere Verbindung zu %1 hergestellt werden.</translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Could not save blf configuration</source>
        <translation>Die BLF-Konfiguration konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved new key configuration</source>
        <translation>Neue Tastenkonfiguration gespeichert</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>Die Nachricht kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>Sie dürfen keine Nachricht senden.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Die Datei kann nicht gesendet werden, sie ist zu groß.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Die Datei kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>Die Datei kann nicht gesendet werden, der Server hat sein Limit erreicht.</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>Sie dürfen keine Datei senden.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Dateiübertragung abgebrochen</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>Die Datei kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>Die Nachricht kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>Die Emoji-Reaktion kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Nachricht gelöscht</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>Die Reaktion kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Die Datei kann nicht gesendet werden, sie ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>service::EventService</name>
    <message>
        <source>A change from the server could not be stored and was skipped. The history or a chat may miss it.</source>
        <translation>Eine Änderung vom Server konnte nicht gespeichert werden und wurde übersprungen. Im Verlauf oder in einem Chat kann sie fehlen.</translation>
    </message>
</context>
<context>
    <name>service::ExtensionSwitchService</name>
    <message>
        <source>quvera System</source>
        <translation>quvera System</translation>
    </message>
</context>
<context>
    <name>service::FailureText</name>
    <message>
        <source>This group does not exist any more.</source>
        <translation>Diese Gruppe existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The PBX refused the sign-in.</source>
        <translation>Die Telefonanlage hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>The PBX could not save the profile. Please try again.</source>
        <translation>Die Telefonanlage konnte das Profil nicht speichern. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>Sie dürfen keine Profile erstellen, ändern oder löschen.</translation>
    </message>
    <message>
        <source>This profile belongs to another user.</source>
        <translation>Dieses Profil gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>Das Profil ist aktiv und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The PBX cannot use the profile&apos;s time zone.</source>
        <translation>Die Telefonanlage kann die Zeitzone des Profils nicht verwenden.</translation>
    </message>
    <message>
        <source>You are not allowed to do this.</source>
        <translation>Sie dürfen das nicht tun.</translation>
    </message>
    <message>
        <source>The PBX did not accept the request.</source>
        <translation>Die Telefonanlage hat die Anfrage nicht angenommen.</translation>
    </message>
    <message>
        <source>The PBX does not know what the request names.</source>
        <translation>Die Telefonanlage kennt nicht, was die Anfrage nennt.</translation>
    </message>
    <message>
        <source>The PBX no longer supports this version of the client. Please update it.</source>
        <translation>Die Telefonanlage unterstützt diese Version des Clients nicht mehr. Bitte aktualisieren Sie ihn.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail box.</source>
        <translation>Sie haben keinen Zugriff auf diese Mailbox.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail.</source>
        <translation>Sie haben keinen Zugriff auf diese Mailbox-Nachricht.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the user.</source>
        <translation>Der Anruf konnte nicht getätigt werden: Die Telefonanlage kennt den Benutzer nicht.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the device.</source>
        <translation>Der Anruf konnte nicht getätigt werden: Die Telefonanlage kennt das Gerät nicht.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone is not paired.</source>
        <translation>Der Anruf konnte nicht getätigt werden: Das Mobiltelefon ist nicht gekoppelt.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone has no mobile number.</source>
        <translation>Der Anruf konnte nicht getätigt werden: Das Mobiltelefon hat keine Mobilnummer.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX gave an unexpected answer.</source>
        <translation>Der Anruf konnte nicht getätigt werden: Die Telefonanlage hat unerwartet geantwortet.</translation>
    </message>
    <message>
        <source>The call could not be placed through the mobile hub number.</source>
        <translation>Der Anruf konnte nicht über die Mobile-Hub-Rufnummer getätigt werden.</translation>
    </message>
    <message>
        <source>The call could not be established.</source>
        <translation>Der Anruf konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX does not know the device.</source>
        <translation>Das Koppeln konnte nicht gestartet werden: Die Telefonanlage kennt das Gerät nicht.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device is not assigned to you.</source>
        <translation>Das Koppeln konnte nicht gestartet werden: Das Gerät ist Ihnen nicht zugewiesen.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device&apos;s credentials are not valid.</source>
        <translation>Das Koppeln konnte nicht gestartet werden: Die Zugangsdaten des Geräts sind ungültig.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX has no external address.</source>
        <translation>Das Koppeln konnte nicht gestartet werden: Die Telefonanlage hat keine externe Adresse.</translation>
    </message>
    <message>
        <source>You are not allowed to pair a mobile phone.</source>
        <translation>Sie dürfen kein Mobiltelefon koppeln.</translation>
    </message>
    <message>
        <source>The pairing could not be started.</source>
        <translation>Das Koppeln konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The PBX could not carry out the request.</source>
        <translation>Die Telefonanlage konnte die Anfrage nicht ausführen.</translation>
    </message>
    <message>
        <source>The PBX gave an answer that the client does not understand.</source>
        <translation>Die Telefonanlage hat eine Antwort gegeben, die der Client nicht versteht.</translation>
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
        <translation>Download fehlgeschlagen.</translation>
    </message>
    <message>
        <source>You&apos;re offline, download failed.</source>
        <translation>Sie sind offline, Download fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>Download der Datei fehlgeschlagen, kein Download-Ordner festgelegt!</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>Download der Datei fehlgeschlagen, der festgelegte Zielordner „%1“ existiert nicht!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Download fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>Download der Datei %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Dateiübertragung abgebrochen</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not add participant. %1</source>
        <translation>Der Teilnehmer kann nicht hinzugefügt werden. %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Teilnehmer entfernt</translation>
    </message>
    <message>
        <source>Can not remove participant. %1</source>
        <translation>Der Teilnehmer kann nicht entfernt werden. %1</translation>
    </message>
    <message>
        <source>Can not mute group. %1</source>
        <translation>Die Gruppe kann nicht stummgeschaltet werden. %1</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Sie sind offline</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>Das neue Passwort muss mindestens 8 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Das Passwort wurde geändert.</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>Das Passwort konnte nicht geändert werden. Möglicherweise erfüllt es die Anforderungen an die Passwortkomplexität nicht.</translation>
    </message>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>Die Einstellungen der Anrufweiterleitung konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Unexpected error while loading redirection settings</source>
        <translation>Unerwarteter Fehler beim Laden der Einstellungen der Anrufweiterleitung.</translation>
    </message>
    <message>
        <source>Unknown redirection response</source>
        <translation>Unbekannte Antwort zur Anrufweiterleitung.</translation>
    </message>
    <message>
        <source>Redirection could not be changed</source>
        <translation>Die Anrufweiterleitung konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>Das Profilbild kann nicht innerhalb der Größenbeschränkung komprimiert werden.</translation>
    </message>
    <message>
        <source>The avatar could not be changed: %1</source>
        <translation>Das Profilbild konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>The new password needs to be less than 50 characters in length</source>
        <translation>Das neue Passwort muss weniger als 50 Zeichen lang sein.</translation>
    </message>
</context>
<context>
    <name>service::IpcService</name>
    <message>
        <source>Failed to extract number from tel/sip URI, can&apos;t dial</source>
        <translation>Die Rufnummer konnte nicht aus der tel/sip-URI gelesen werden, Wählen nicht möglich.</translation>
    </message>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>Kein Gerät ausgewählt, Wählen nicht möglich.</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 hat das Label %2 entfernt</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 hat das Label %2 hinzugefügt</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
    <message>
        <source>Transcription is empty</source>
        <translation>Die Transkription ist leer.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>Sie haben keine ausreichenden Berechtigungen, um Notizen im Verlauf zu erstellen, bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>Sie haben keine ausreichenden Berechtigungen, um ein Label im Verlauf zu erstellen, bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>Sie haben keine ausreichenden Berechtigungen, um Labels im Verlauf zu erstellen, bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>Verlaufseintrag nicht gefunden, die Notiz kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>Verlaufseintrag nicht gefunden, das Label kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>Verlaufseintrag nicht gefunden, das Label kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>Label auf dem Server nicht gefunden, bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Beim Erstellen der Notiz ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Beim Erstellen des Labels ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Beim Entfernen des Labels ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>service::LocationsService</name>
    <message>
        <source>The location could not be changed: %1</source>
        <translation>Der Standort konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>The logout from the location failed: %1</source>
        <translation>Die Abmeldung vom Standort ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 hat das Symbol in %2 geändert</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 hat diesen Eintrag als gelesen markiert</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 hat diesen Eintrag als ungelesen markiert</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Anmeldedaten empfangen. Fahren Sie in der App fort.</translation>
    </message>
    <message>
        <source>Open quvera app</source>
        <translation>quvera-App öffnen</translation>
    </message>
    <message>
        <source>This sign-in answer does not belong to the sign-in in progress.</source>
        <translation>Diese Anmeldeantwort gehört nicht zur laufenden Anmeldung.</translation>
    </message>
    <message>
        <source>Nothing was changed. Continue the sign-in in the browser window the app opened.</source>
        <translation>Es wurde nichts geändert. Setzen Sie die Anmeldung im Browserfenster fort, das die App geöffnet hat.</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>Die angegebene ausgehende Route wurde auf dem Server nicht gefunden, die letzte wird wiederhergestellt.</translation>
    </message>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Beim Festlegen der ausgehenden Route ist ein Fehler aufgetreten, die letzte wird wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Wählen fehlgeschlagen, für den Benutzer ist keine gültige Rufnummer eingerichtet.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Wählen fehlgeschlagen, der Benutzer ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Wählen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>Eine leere Rufnummer kann nicht gewählt werden.</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Wählen fehlgeschlagen, es läuft gerade ein Videoanruf.</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>Während eines aktiven Anrufs kann kein Gruppenanruf gestartet werden.</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Wählen fehlgeschlagen, weil bereits zwei Anrufe bestehen.</translation>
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
        <translation>Die eigene Rufnummer kann nicht gewählt werden.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>Der Anruf konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Wählen fehlgeschlagen, weil Sie kein Telefon haben.</translation>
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
        <translation>Die Konferenz kann nicht erstellt werden, Video oder Bildschirmfreigabe ist noch aktiv.</translation>
    </message>
</context>
<context>
    <name>service::PickupService</name>
    <message>
        <source>Pickup failed. Reason: %1</source>
        <translation>Heranholen fehlgeschlagen. Grund: %1</translation>
    </message>
    <message>
        <source>Can&apos;t pickup call because there already is an active call</source>
        <translation>Der Anruf kann nicht herangeholt werden, weil bereits ein aktiver Anruf besteht.</translation>
    </message>
</context>
<context>
    <name>service::PlatformService</name>
    <message>
        <source>Shortcuts outside the client are not available on this desktop</source>
        <translation>Tastenkürzel außerhalb des Clients sind auf diesem Desktop nicht verfügbar.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; cannot be used outside the client: the keyboard has no such key</source>
        <translation>Das Tastenkürzel „%1“ kann außerhalb des Clients nicht verwendet werden: Die Tastatur hat keine solche Taste.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; is used by another program</source>
        <translation>Das Tastenkürzel „%1“ wird von einem anderen Programm verwendet.</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Device not available</source>
        <translation>Gerät nicht verfügbar</translation>
    </message>
    <message>
        <source>A trigger&apos;s time is not a valid time of day. Please correct it.</source>
        <translation>Die Uhrzeit eines Auslösers ist keine gültige Tageszeit. Bitte korrigieren Sie sie.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>Sie dürfen keine Profile erstellen, ändern oder löschen.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>Das Profil ist aktiv und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The profile cannot be saved: the PBX cannot use the current time zone &quot;%1&quot;.</source>
        <translation>Das Profil kann nicht gespeichert werden: Die Telefonanlage kann die aktuelle Zeitzone „%1“ nicht verwenden.</translation>
    </message>
    <message>
        <source>The profile was not saved. Is the Microsoft Teams integration enabled on the PBX?</source>
        <translation>Das Profil wurde nicht gespeichert. Ist die Microsoft-Teams-Integration in der Telefonanlage aktiviert?</translation>
    </message>
    <message>
        <source>The profile was not saved. Please try again.</source>
        <translation>Das Profil wurde nicht gespeichert. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Sie sind offline</translation>
    </message>
</context>
<context>
    <name>service::SettingsStore</name>
    <message>
        <source>quvera Client cannot start: the disk that holds its data folder %1 is full. Free some space on it and start the client again.</source>
        <translation>quvera Client kann nicht starten: Der Datenträger mit seinem Datenordner %1 ist voll. Geben Sie dort Speicherplatz frei und starten Sie den Client erneut.</translation>
    </message>
    <message>
        <source>quvera Client cannot start: it cannot write to its data folder %1. Make sure that the folder can be written and start the client again.</source>
        <translation>quvera Client kann nicht starten: Er kann nicht in seinen Datenordner %1 schreiben. Stellen Sie sicher, dass der Ordner beschreibbar ist, und starten Sie den Client erneut.</translation>
    </message>
</context>
<context>
    <name>service::StoreService</name>
    <message>
        <source>The local database is locked by another program or cannot be read. Nothing was deleted; close the other program and restart the client.</source>
        <translation>Die lokale Datenbank ist von einem anderen Programm gesperrt oder kann nicht gelesen werden. Es wurde nichts gelöscht; schließen Sie das andere Programm und starten Sie den Client neu.</translation>
    </message>
</context>
<context>
    <name>service::ThinClientService</name>
    <message>
        <source>Multiple waiting thin client candidates matched workstation &quot;%1&quot;: %2. Automatic takeover was aborted. (NOTE: Only the first 15 characters are compared, due to technical limitations)</source>
        <translation>Mehrere wartende Thin-Client-Kandidaten passen zur Arbeitsstation „%1“: %2. Die automatische Übernahme wurde abgebrochen. (HINWEIS: Aus technischen Gründen werden nur die ersten 15 Zeichen verglichen).</translation>
    </message>
    <message>
        <source>Multiple waiting thin clients were found for this workstation. Automatic takeover was aborted.</source>
        <translation>Für diese Arbeitsstation wurden mehrere wartende Thin Clients gefunden. Die automatische Übernahme wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>You appear to be offline</source>
        <translation>Sie scheinen offline zu sein.</translation>
    </message>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Bitte aktualisieren Sie den Client, der Server unterstützt die installierte Version nicht.</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Serverinstanz nicht verfügbar</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting…</source>
        <translation>Verbindung unterbrochen. Verbindung wird wiederhergestellt…</translation>
    </message>
</context>
<context>
    <name>service::VidoraService</name>
    <message>
        <source>Failed to start Vidora HTTP Server on Port: %1</source>
        <translation>Der Vidora-HTTP-Server konnte auf Port %1 nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to start Vidora WS Server on Port: %1</source>
        <translation>Der Vidora-WS-Server konnte auf Port %1 nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>Es konnte keine sichere Verbindung zu %1 hergestellt werden.</translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Unbekannter Nachrichtentyp: „%1“</translation>
    </message>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>Die WhatsApp-Nachricht kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Die Datei kann nicht gesendet werden, sie ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Die Datei kann nicht gesendet werden, sie ist zu groß.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it can&apos;t be read</source>
        <translation>Die Datei kann nicht gesendet werden, sie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Die Datei kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Dateiübertragung abgebrochen</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>Die WhatsApp-Nachricht aus der Vorlage kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Can&apos;t mark the WhatsApp conversation as handled</source>
        <translation>Die WhatsApp-Unterhaltung kann nicht als erledigt markiert werden.</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>Die Daten konnten nicht gespeichert werden, der Datenträger ist fast voll.</translation>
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
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>Die Aktion „%1“ konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;: %2</source>
        <translation>Die Aktion „%1“ konnte nicht ausgeführt werden: %2</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>Die Aktionen konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Die Aktionen wurden exportiert, Sie finden die Datei im ausgewählten Ordner.</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>Die Aktionen konnten nicht importiert werden, die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>Die Aktionen konnten nicht importiert werden, die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>Die Aktionen konnten nicht importiert werden, keine gültige JSON-Datei.</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Die Aktionen wurden importiert.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Account circle</source>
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
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Bitte korrigieren Sie die ungültigen Tastendefinitionen.</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>Nachrichten, die älter als 8 Stunden sind, können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Gestern %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>ui::ChatListModel</name>
    <message>
        <source>File deleted</source>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Nachricht gelöscht</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Sie: %1</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Bitte starten Sie den Client neu, um die Sprache zu ändern.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>Datei %1 gespeichert</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Es ist ein Fehler aufgetreten, es wurden keine Dateien oder Texte zum Senden übergeben.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>%1 wird als Mikrofon und %2 als Lautsprecher verwendet.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Neues Audiogerät hinzugefügt: %1. Möchten Sie es verwenden?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Neue Audiogeräte hinzugefügt. Möchten Sie sie verwenden?</translation>
    </message>
    <message>
        <source>No speakers available: the softphone cannot be used.</source>
        <translation>Keine Lautsprecher verfügbar: Das Softphone kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>No microphones available: the softphone cannot be used.</source>
        <translation>Keine Mikrofone verfügbar: Das Softphone kann nicht verwendet werden.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>Ungültiges ausgewähltes Gerät eingerichtet.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My devices</source>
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
        <translation>Mobiltelefon</translation>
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
        <translation>Senden des Fax fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>Die Datei ist zu groß, höchstens 10 MB sind erlaubt.</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>Das Senden der Faxdatei konnte nicht vorbereitet werden. Der Server meldete den Fehler: %1</translation>
    </message>
    <message>
        <source>no fax job</source>
        <translation>kein Faxauftrag</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>Die Datei (%1) konnte nicht geöffnet werden, das Senden des Fax wird abgebrochen.</translation>
    </message>
    <message>
        <source>Uploading the fax failed</source>
        <translation>Das Hochladen des Fax ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>%1 wird hochgeladen: %2 %</translation>
    </message>
    <message>
        <source>There is no fax to send</source>
        <translation>Es gibt kein Fax zum Senden.</translation>
    </message>
    <message>
        <source>Enter a fax number to send the fax</source>
        <translation>Geben Sie eine Faxnummer ein, um das Fax zu senden.</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Beim Senden des Fax ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Fax erfolgreich gesendet</translation>
    </message>
    <message>
        <source>The fax job could not be cancelled</source>
        <translation>Der Faxauftrag konnte nicht abgebrochen werden.</translation>
    </message>
</context>
<context>
    <name>service::HeadsetService</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Unterstützung für %1 wird aktiviert, bitte warten.</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>Unterstützung für %1 aktiviert.</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>Unterstützung für %1 deaktiviert.</translation>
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
</context>
<context>
    <name>service::NotificationService</name>
    <message>
        <source>New chat messages</source>
        <translation>Neue Chat-Nachrichten</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new message(s) in %1</source>
        <extracomment>%1 is the number of chats with its noun, as &quot;3 chats&quot;</extracomment>
        <translation>
            <numerusform>Sie haben %n neue Nachricht in %1</numerusform>
            <numerusform>Sie haben %n neue Nachrichten in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chat(s)</source>
        <translation>
            <numerusform>%n Chat</numerusform>
            <numerusform>%n Chats</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>%1 konnte nicht angerufen werden, weil alle Geräte dieses Benutzers deaktiviert sind.</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Rückruf vorgemerkt</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
</context>
<context>
    <name>service::PrintFolderService</name>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>Der Ordner „Send“ kann nicht erstellt werden. Bitte prüfen Sie die Berechtigungen oder wählen Sie einen anderen Ordner aus.</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to the Sent folder.</source>
        <translation>Die Datei %1 kann nicht in den Ordner „Sent“ verschoben werden.</translation>
    </message>
    <message>
        <source>The fax was not sent. %1 stays in the watched folder: send it again or cancel it in the fax drawer.</source>
        <translation>Das Fax wurde nicht gesendet. %1 bleibt im überwachten Ordner: Senden Sie es erneut oder brechen Sie es in der Faxleiste ab.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>Beim Testen von Ghostscript ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>Ghostscript-Test erfolgreich!</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Neues Kuando Busylight erkannt.</translation>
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
</context>
<context>
    <name>ui::LinuxPlatformService</name>
    <message>
        <source>Microphone permission missing</source>
        <translation>Mikrofonberechtigung fehlt</translation>
    </message>
    <message>
        <source>Quvera client needs screen recording permission to provide screen sharing feature</source>
        <translation>Der Quvera Client benötigt die Berechtigung zur Bildschirmaufnahme, um die Bildschirmfreigabe bereitzustellen.</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>Sie haben eine leere oder falsche Rufnummer gewählt.</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No location</source>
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
        <translation>Dieser Client läuft derzeit im RDP-Modus.</translation>
    </message>
    <message>
        <source>Unable to open link: %1</source>
        <translation>Der Link kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>Sie haben eine leere oder falsche Rufnummer gewählt.</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Aktiver Anruf</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Mailbox-Nachricht (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Verpasster Team-Anruf (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Verpasster Anruf (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Mailbox-Nachricht (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Verpasster Team-Anruf (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Verpasster Anruf (%1)</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Zurückrufen</translation>
    </message>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax empfangen (%1)</translation>
    </message>
    <message>
        <source>Open fax</source>
        <translation>Fax öffnen</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Neue Nachricht</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Chat öffnen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Pick up call</source>
        <translation>Anruf heranholen</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Heranholen</translation>
    </message>
    <message>
        <source>Callback</source>
        <translation>Rückruf</translation>
    </message>
    <message>
        <source>%1 is now available</source>
        <translation>%1 ist jetzt verfügbar</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Anruf starten</translation>
    </message>
    <message>
        <source>Group call</source>
        <translation>Gruppenanruf</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 hat einen Gruppenanruf in %2 gestartet</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Neuer Gruppenanruf gestartet</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Gruppenanruf beitreten</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 hat eine WhatsApp-Nachricht gesendet</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>WhatsApp-Chat öffnen</translation>
    </message>
    <message>
        <source>New PDF fax job</source>
        <translation>Neuer PDF-Faxauftrag</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Konferenz auflegen</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Wählen fehlgeschlagen, es ist kein Gerät ausgewählt.</translation>
    </message>
</context>
<context>
    <name>service::fax::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>Der Ordner zum Senden von PDFs ist ungültig. Bitte wählen Sie einen anderen Ordner aus.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>Sie haben keine Berechtigung, Dateien aus %1 zu lesen.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Fax „%1“ an „%2“ senden</translation>
    </message>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript ist nicht installiert.</translation>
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
        <translation>Hart am Arbeiten</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Dnd</source>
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
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kaffee</translation>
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
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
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
        <source>Vacation / Non-Work</source>
        <translation>Urlaub / Arbeitsfrei</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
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
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Häkchen</translation>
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
        <translation>Stecknadel</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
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
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
</context>
<context>
    <name>ui::QvAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>Die Aufzeichnung kann nicht abgespielt werden, weil die URL zur Datei nicht festgelegt ist.</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>Die Wiedergabe ist nicht möglich, weil kein Lautsprecher eingerichtet ist.</translation>
    </message>
</context>
<context>
    <name>ui::RefusedNetworkReply</name>
    <message>
        <source>Loading from %1 is not allowed</source>
        <translation>Das Laden von %1 ist nicht erlaubt.</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>The renderer mode &quot;%1&quot; cannot start on this computer; &quot;%2&quot; is used</source>
        <translation>Der Renderer-Modus „%1“ kann auf diesem Computer nicht starten; „%2“ wird verwendet.</translation>
    </message>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Bitte starten Sie den Client neu, um den Renderer-Modus zu ändern.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the automatic choice is used</source>
        <translation>Dieser Renderer kann auf diesem Computer nicht starten; die automatische Auswahl wird verwendet.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the software renderer is used</source>
        <translation>Dieser Renderer kann auf diesem Computer nicht starten; der Software-Renderer wird verwendet.</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Lautlos</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Elektronisch</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Glockenspiel</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top hit</source>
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
        <translation>Verlauf (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Chat-Archiv (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Smart off-hook</source>
        <translation>Intelligentes Abheben</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Klicken zum Wählen</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>In den Mini-Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>In den normalen Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>In den erweiterten Modus wechseln</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Aktuelle Unterhaltung schließen</translation>
    </message>
    <message>
        <source>Open contacts</source>
        <translation>Kontakte öffnen</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Verlauf öffnen</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Telefonbuch öffnen</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Startseite öffnen</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>Das Tastenkürzel „%1“ steht im Konflikt mit „%2“.</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>Die Tastenkürzel wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Ein anderer Client hat die SIP-Verbindung registriert.</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>Das Softphone hat keine SIP-Verbindung.</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>Die Supportinformationen konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Support information saved in the download folder.</source>
        <translation>Supportinformationen im Download-Ordner gespeichert.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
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
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Status ändern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ui::TeamController</name>
    <message>
        <source>Paused</source>
        <translation>In Pause</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>In Pause: %1</translation>
    </message>
</context>
<context>
    <name>ui::ToastController</name>
    <message>
        <source>Can not send %1</source>
        <translation>%1 kann nicht gesendet werden.</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Update wird abgerufen: %1</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Eine neue Version ist verfügbar, bitte starten Sie neu, um sie zu installieren.</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Ihr Client ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Der Download des Updates ist fehlgeschlagen. Sie können es jetzt erneut versuchen oder auf ein automatisches Update warten.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Ihr Update-Kanal „%1“ ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>Die stabile Version konnte nicht heruntergeladen werden, bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Kein Hintergrund</translation>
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
    <name>ui::WebViewWindowController</name>
    <message>
        <source>quvera Video Conference</source>
        <translation>quvera Videokonferenz</translation>
    </message>
    <message>
        <source>quvera Doorbell Video</source>
        <translation>quvera Türklingel-Video</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>%1 kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Can not send %1: %2</source>
        <translation>%1 kann nicht gesendet werden: %2</translation>
    </message>
</context>
<context>
    <name>service::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>Die Headset-Unterstützung für %1 ist deaktiviert, sie kann nicht aktiviert werden.</translation>
    </message>
</context>
<context>
    <name>service::headset::HidrawHeadsetDriver</name>
    <message>
        <source>No headset of this vendor is connected.</source>
        <translation>Es ist kein Headset dieses Herstellers angeschlossen.</translation>
    </message>
    <message>
        <source>The %1 headset cannot be opened</source>
        <translation>Das Headset %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The client reaches the headset through its hidraw device, which the logged-in user may open once the client&apos;s udev rule (70-quvera-headsets.rules) is installed. Please plug the headset in again, then click try again. (%1)</source>
        <translation>Der Client erreicht das Headset über sein hidraw-Gerät, das der angemeldete Benutzer öffnen kann, sobald die udev-Regel des Clients (70-quvera-headsets.rules) installiert ist. Bitte stecken Sie das Headset erneut ein und klicken Sie dann auf „Erneut versuchen“. (%1)</translation>
    </message>
</context>
<context>
    <name>service::headset::JabraHeadset</name>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Das Aktivieren des Jabra-Headsets ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>service::headset::PolyHeadset</name>
    <message>
        <source>Plantronics Hub isn&apos;t started</source>
        <translation>Plantronics Hub ist nicht gestartet.</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to be able to use all features of your Plantronics Headset. Please start application. After starting, please click try again.</source>
        <translation>Sie benötigen die Anwendung „Plantronics Hub“, um alle Funktionen Ihres Plantronics-Headsets nutzen zu können. Bitte starten Sie die Anwendung. Klicken Sie nach dem Start auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Zusätzliche Software erforderlich</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to use all features of your Poly / Plantronics headset. Please download application from %1. After you finished installing and started it, please click to try again.</source>
        <translation>Sie benötigen die Anwendung „Plantronics Hub“, um alle Funktionen Ihres Poly-/Plantronics-Headsets nutzen zu können. Bitte laden Sie die Anwendung von %1 herunter. Wenn Sie sie installiert und gestartet haben, klicken Sie auf „Erneut versuchen“.</translation>
    </message>
</context>
<context>
    <name>service::headset::SennheiserHeadset</name>
    <message>
        <source>HeadSetup isn&apos;t started</source>
        <translation>HeadSetup ist nicht gestartet.</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please start application. After starting, please click try again.</source>
        <translation>Sie benötigen die Anwendung „EPOS Connect“, um alle Funktionen Ihres EPOS-/Sennheiser-Headsets nutzen zu können. Bitte starten Sie die Anwendung. Klicken Sie nach dem Start auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Zusätzliche Software erforderlich</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please download application from %1. After you finished installing, please click on try again</source>
        <translation>Sie benötigen die Anwendung „EPOS Connect“, um alle Funktionen Ihres EPOS-/Sennheiser-Headsets nutzen zu können. Bitte laden Sie die Anwendung von %1 herunter. Wenn Sie sie installiert haben, klicken Sie auf „Erneut versuchen“.</translation>
    </message>
</context>
<context>
    <name>service::headset::YealinkHeadset</name>
    <message>
        <source>No Yealink headset driver on this computer</source>
        <translation>Kein Yealink-Headset-Treiber auf diesem Computer.</translation>
    </message>
    <message>
        <source>Yealink headsets are not supported on this computer</source>
        <translation>Yealink-Headsets werden auf diesem Computer nicht unterstützt.</translation>
    </message>
    <message>
        <source>The Yealink helper program could not be started</source>
        <translation>Das Yealink-Hilfsprogramm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Unable to support Yealink headset</source>
        <translation>Das Yealink-Headset kann nicht unterstützt werden.</translation>
    </message>
    <message>
        <source>Yealink headset</source>
        <translation>Yealink-Headset</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>Der Debug-Modus ist aktiv.</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Sie sind offline</translation>
    </message>
    <message>
        <source>The PBX did not answer in time.</source>
        <translation>Die Telefonanlage hat nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Nicht unterstützte Adresse</translation>
    </message>
    <message>
        <source>Picture too large</source>
        <translation>Bild zu groß</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>Der Host erfordert eine Authentifizierung.</translation>
    </message>
</context>
<context>
    <name>vidoraTranslations</name>
    <message>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>quvera Video Conference</source>
        <translation>quvera Videokonferenz</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Bitte wählen Sie aus</translation>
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
        <translation>Kamera auswählen</translation>
    </message>
    <message>
        <source>Someone else is sharing their screen. Do you really want to replace the screenshare?</source>
        <translation>Jemand anderes teilt gerade seinen Bildschirm. Möchten Sie die Bildschirmfreigabe wirklich ersetzen?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Vorschau der Bildschirmfreigabe</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Teilen Sie Ihren Bildschirm oder Ihr Videobild, indem Sie auf eine der Schaltflächen unten klicken.</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>Möchten Sie Ihren Bildschirm oder nur ein Fenster teilen?</translation>
    </message>
    <message>
        <source>Getting the camera failed</source>
        <translation>Die Kamera konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Bitte erteilen Sie die Berechtigung für den Zugriff auf Ihre Kamera und Ihr Mikrofon.</translation>
    </message>
    <message>
        <source>No camera or microphone found.</source>
        <translation>Keine Kamera oder kein Mikrofon gefunden.</translation>
    </message>
    <message>
        <source>The camera or microphone is already in use or unavailable.</source>
        <translation>Die Kamera oder das Mikrofon wird bereits verwendet oder ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>An error occurred while accessing media devices.</source>
        <translation>Beim Zugriff auf die Mediengeräte ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Getting the screen or window failed</source>
        <translation>Der Bildschirm oder das Fenster konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Bring client to front</source>
        <translation>Client in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Switch to earpiece</source>
        <translation>Zum Hörer wechseln</translation>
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
        <translation>Sich stummschalten</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Bildschirm teilen</translation>
    </message>
    <message>
        <source>Show camera selection</source>
        <translation>Kameraauswahl anzeigen</translation>
    </message>
    <message>
        <source>Start your camera</source>
        <translation>Kamera starten</translation>
    </message>
    <message>
        <source>Stop your camera</source>
        <translation>Kamera stoppen</translation>
    </message>
    <message>
        <source>Stop sharing your screen</source>
        <translation>Bildschirmfreigabe beenden</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>The background could not be applied; the camera picture goes out without it</source>
        <translation>Der Hintergrund konnte nicht angewendet werden; das Kamerabild wird ohne ihn gesendet.</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
</context>
</TS>
