<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccountSettings</name>
    <message>
        <source>The passwords do not match.</source>
        <translation>Le password non coincidono.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>La password è stata cambiata.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Nascondi PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Mostra PIN</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your password is managed outside the telephone system and cannot be changed here.</source>
        <translation>La Sua password è gestita al di fuori del centralino e non può essere cambiata qui.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Repeat the new password</source>
        <translation>Ripeta la nuova password</translation>
    </message>
    <message>
        <source>At least 8 and at most 49 characters.</source>
        <translation>Almeno 8 e al massimo 49 caratteri.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Inoltro di chiamata</translation>
    </message>
    <message>
        <source>Your calls are redirected to %1.</source>
        <translation>Le Sue chiamate vengono inoltrate a %1.</translation>
    </message>
    <message>
        <source>Your calls are not redirected.</source>
        <translation>Le Sue chiamate non vengono inoltrate.</translation>
    </message>
    <message>
        <source>Change call redirection</source>
        <translation>Cambia inoltro di chiamata</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci dal client</translation>
    </message>
</context>
<context>
    <name>ActionButtons</name>
    <message>
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Inserisca un nome per l&apos;azione, di almeno 3 caratteri.</translation>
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
        <source>Toggle favorite action</source>
        <translation>Aggiungi o rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Almeno un&apos;azione deve essere tra i preferiti.</translation>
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
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Parametri dell&apos;applicazione</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Questo URL non è valido.</translation>
    </message>
    <message>
        <source>Action icon</source>
        <translation>Icona dell&apos;azione</translation>
    </message>
    <message>
        <source>Enable action automatic</source>
        <translation>Esecuzione automatica dell&apos;azione</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Extern</source>
        <translation>Esterne</translation>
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
        <translation>In arrivo</translation>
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
        <translation>all&apos;accettazione</translation>
    </message>
    <message>
        <source>on hangup</source>
        <translation>alla chiusura</translation>
    </message>
    <message>
        <source>Really delete %1?</source>
        <translation>Eliminare davvero %1?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Scegli un programma</translation>
    </message>
</context>
<context>
    <name>ActionSettings</name>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Add action</source>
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
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Open an external application when certain events happen. Enter Path to application or HTTP URL (GET). You can use ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} or ${ZKC_SKILL-X} as parameters.</source>
        <translation>Apra un&apos;applicazione esterna quando si verificano determinati eventi. Inserisca il percorso dell&apos;applicazione o un URL HTTP (GET). Come parametri può usare ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} o ${ZKC_SKILL-X}.</translation>
    </message>
    <message>
        <source>Configured actions</source>
        <translation>Azioni configurate</translation>
    </message>
    <message>
        <source>No actions yet</source>
        <translation>Ancora nessuna azione</translation>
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
        <source>Toggle favorite action</source>
        <translation>Aggiungi o rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Almeno un&apos;azione deve essere tra i preferiti.</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>Reimpostare davvero le azioni?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>Sta per eliminare tutte le Sue azioni. Vuole davvero continuare?</translation>
    </message>
    <message>
        <source>Really delete action?</source>
        <translation>Eliminare davvero l&apos;azione?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Sta per eliminare l&apos;azione &lt;b&gt;%1&lt;/b&gt;. Vuole davvero continuare?</translation>
    </message>
    <message>
        <source>Import actions</source>
        <translation>Importa azioni</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Export actions</source>
        <translation>Esporta azioni</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>The address book shows the contacts of vCard files, exported from the address book of this desktop, beside the PBX&apos;s phonebooks, and names the callers it knows.</source>
        <translation>La rubrica locale mostra i contatti dei file vCard, esportati dalla rubrica di questo desktop, accanto alle rubriche del centralino, e dà un nome ai chiamanti che conosce.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>AddressBookSettings</name>
    <message>
        <source>Show the address book in the phonebooks</source>
        <translation>Mostra la rubrica locale tra le rubriche</translation>
    </message>
    <message>
        <source>vCard file or folder</source>
        <translation>File o cartella vCard</translation>
    </message>
    <message>
        <source>No address book chosen</source>
        <translation>Nessuna rubrica locale scelta</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>Choose a vCard file</source>
        <translation>Scelga un file vCard</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>File vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose a folder of vCard files</source>
        <translation>Scelga una cartella di file vCard</translation>
    </message>
    <message>
        <source>Address book settings are blocked while importing is in progress</source>
        <translation>Le impostazioni della rubrica locale sono bloccate durante l&apos;importazione.</translation>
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
        <translation>Desktop remoto</translation>
    </message>
    <message>
        <source>Remote desktop mode (no video on this computer)</source>
        <translation>Modalità desktop remoto (nessun video su questo computer)</translation>
    </message>
    <message>
        <source>Renderer mode</source>
        <translation>Modalità di rendering</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatica</translation>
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
        <translation>OpenGL software</translation>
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
        <source>Takes effect at the next start</source>
        <translation>Ha effetto al prossimo avvio</translation>
    </message>
    <message>
        <source>Mode is set using QV_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>La modalità è impostata con la variabile d&apos;ambiente QV_RENDERER_MODE. La rimuova per poter cambiare la modalità dall&apos;elenco.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Create support information</source>
        <translation>Crea informazioni di supporto</translation>
    </message>
    <message>
        <source>A zip file with the log and system information for the support team, without passwords or databases, in the download folder.</source>
        <translation>Un file zip con il log e le informazioni di sistema per il team di supporto, senza password né database, nella cartella dei download.</translation>
    </message>
    <message>
        <source>Choose a folder for the support information</source>
        <translation>Scelga una cartella per le informazioni di supporto</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPanel</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>No announcements yet.</source>
        <translation>Ancora nessun annuncio.</translation>
    </message>
    <message>
        <source>All announcements</source>
        <translation>Tutti gli annunci</translation>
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
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>Like the system (not available)</source>
        <translation>Come il sistema (non disponibile)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>AudioDeviceSelector</name>
    <message>
        <source>No device</source>
        <translation>Nessun dispositivo</translation>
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
    <name>AudioSettings</name>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Si è verificato un problema durante la riproduzione del tono.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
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
        <source>Ringtone speaker</source>
        <translation>Altoparlante della suoneria</translation>
    </message>
    <message>
        <source>Handsfree microphone</source>
        <translation>Microfono vivavoce</translation>
    </message>
    <message>
        <source>Handsfree speaker</source>
        <translation>Altoparlante vivavoce</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Suonerie</translation>
    </message>
    <message>
        <source>Different ringtones for internal, external, doorbell and team calls</source>
        <translation>Suonerie diverse per chiamate interne, esterne, del citofono e del team</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Chiamate interne</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Chiamate esterne</translation>
    </message>
    <message>
        <source>Doorbell calls</source>
        <translation>Chiamate del citofono</translation>
    </message>
    <message>
        <source>Team calls</source>
        <translation>Chiamate del team</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Tono di notifica</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Rescan audio devices</source>
        <translation>Cerca di nuovo i dispositivi audio</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue the sign-in in your web browser. This window takes over once you have signed in.</source>
        <translation>Prosegua l&apos;accesso nel Suo browser web. Questa finestra riprende il controllo dopo l&apos;accesso.</translation>
    </message>
    <message>
        <source>Open the sign-in page again</source>
        <translation>Riapri la pagina di accesso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Your account has access to several telephone systems. Choose the one to sign in to.</source>
        <translation>Il Suo account ha accesso a più centralini. Scelga quello a cui accedere.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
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
        <source>The sign-in did not complete. Check your network connection and try again.</source>
        <translation>L&apos;accesso non è stato completato. Controlli la connessione di rete e riprovi.</translation>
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
        <source>This account does not belong to the telephone system this client is set up for. To use it, reset the client: its local data (chats, history, settings) are deleted.</source>
        <translation>Questo account non appartiene al centralino per cui è configurato questo client. Per usarlo, reimposti il client: i suoi dati locali (chat, cronologia, impostazioni) vengono eliminati.</translation>
    </message>
    <message>
        <source>Reset client</source>
        <translation>Reimposta client</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Your sign-in has expired or was revoked. Please sign in again.</source>
        <translation>Il Suo accesso è scaduto o è stato revocato. Acceda di nuovo.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>Your account has no access to a telephone system. Ask your administrator, or sign in with another account.</source>
        <translation>Il Suo account non ha accesso a un centralino. Si rivolga al Suo amministratore o acceda con un altro account.</translation>
    </message>
    <message>
        <source>Sign in with another account</source>
        <translation>Accedi con un altro account</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Enter the proxy server of your network, or leave the server empty to connect directly.</source>
        <translation>Inserisca il server proxy della Sua rete, oppure lasci vuoto il server per connettersi direttamente.</translation>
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
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>BlfSetEditorPopup</name>
    <message>
        <source>Unset</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>Tasto BLF</translation>
    </message>
    <message>
        <source>Quvera menu key</source>
        <translation>Tasto menu Quvera</translation>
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
        <source>Phone keys</source>
        <translation>Tasti funzione</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>I dati sono cambiati: è necessario salvare.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Aggiungi tasto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>Reimpostare davvero il campo lampade di occupato (BLF) del telefono?</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Salva e applica</translation>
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
        <translation>Più tardi</translation>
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
        <source>Note on the call with %1</source>
        <translation>Nota sulla chiamata con %1</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Scrivi una nota</translation>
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
    <name>CallNotification</name>
    <message>
        <source>Active team call (%1)</source>
        <translation>Chiamata del team attiva (%1)</translation>
    </message>
    <message>
        <source>Active forwarded call (%1)</source>
        <translation>Chiamata inoltrata attiva (%1)</translation>
    </message>
    <message>
        <source>Active call (%1)</source>
        <translation>Chiamata attiva (%1)</translation>
    </message>
    <message>
        <source>Team call on hold (%1)</source>
        <translation>Chiamata del team in attesa (%1)</translation>
    </message>
    <message>
        <source>Forwarded call on hold (%1)</source>
        <translation>Chiamata inoltrata in attesa (%1)</translation>
    </message>
    <message>
        <source>Call on hold (%1)</source>
        <translation>Chiamata in attesa (%1)</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Chiamata in uscita</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Chiamata in attesa</translation>
    </message>
    <message>
        <source>Incoming team call</source>
        <translation>Chiamata del team in arrivo</translation>
    </message>
    <message>
        <source>Incoming forwarded call</source>
        <translation>Chiamata inoltrata in arrivo</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Metti in attesa</translation>
    </message>
    <message>
        <source>Resume the call</source>
        <translation>Riprendi la chiamata</translation>
    </message>
    <message>
        <source>Hold the call</source>
        <translation>Metti in attesa la chiamata</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Riaggancia e accetta</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Riaggancia e accetta la chiamata in attesa</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>Metti in attesa e accetta la chiamata in attesa</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Accetta la chiamata</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Riaggancia la chiamata</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>Calling…</source>
        <translation>Chiamata in corso…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>In conferenza</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connessa</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminata</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Metti in attesa</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Connetti con %1</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Cambia dispositivo</translation>
    </message>
    <message>
        <source>Swap calls</source>
        <translation>Scambia chiamate</translation>
    </message>
    <message>
        <source>Save to phonebook</source>
        <translation>Salva in rubrica</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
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
        <source>Transfer to</source>
        <translation>Trasferisci a</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Trasferisci entrambe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Enter a number or extension</source>
        <translation>Inserisca un numero o un interno</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Call the voicemail box</source>
        <translation>Chiama la segreteria telefonica</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Invia un fax</translation>
    </message>
    <message>
        <source>Can&apos;t send the fax: you&apos;re offline.</source>
        <translation>Impossibile inviare il fax: è offline.</translation>
    </message>
    <message>
        <source>All routes</source>
        <translation>Tutti gli instradamenti</translation>
    </message>
    <message>
        <source>Phone keys</source>
        <translation>Tasti funzione</translation>
    </message>
    <message>
        <source>Calls go out from %1</source>
        <translation>Le chiamate escono da %1</translation>
    </message>
    <message>
        <source>No phone selected</source>
        <translation>Nessun telefono selezionato</translation>
    </message>
    <message>
        <source>Other calls</source>
        <translation>Altre chiamate</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Nessuna chiamata</translation>
    </message>
    <message>
        <source>Calls to pick up</source>
        <translation>Chiamate a cui rispondere per assente</translation>
    </message>
    <message>
        <source>%1 calls %2 via %3</source>
        <translation>%1 chiama %2 tramite %3</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 chiama %2</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Rispondi per assente</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>Callback</source>
        <translation>Richiamata</translation>
    </message>
    <message>
        <source>%1 (%2) is now available</source>
        <translation>%1 (%2) è ora disponibile</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Avvia chiamata</translation>
    </message>
</context>
<context>
    <name>ChangeFollowMeAction</name>
    <message>
        <source>Phones</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>Il centralino non Le consente di modificare questo dispositivo.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Chiamate interne</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Chiamate esterne</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Chiamate della coda</translation>
    </message>
    <message>
        <source>after</source>
        <translation>dopo</translation>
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
        <translation>Chat</translation>
    </message>
    <message>
        <source>Search names and messages</source>
        <translation>Cerca nomi e messaggi</translation>
    </message>
    <message>
        <source>No chat matches the search.</source>
        <translation>Nessuna chat corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>No chats yet. Start one from Contacts.</source>
        <translation>Ancora nessuna chat. Ne avvii una dai contatti.</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Il testo del messaggio è troppo lungo: massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nuovo messaggio</translation>
    </message>
    <message>
        <source>Type a message ...</source>
        <translation>Scrivi un messaggio…</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Invia messaggio</translation>
    </message>
</context>
<context>
    <name>ChatsView</name>
    <message numerus="yes">
        <source>%n unread message(s). Choose a chat from the list to read it.</source>
        <translation>
            <numerusform>%n messaggio non letto. Scelga una chat dall&apos;elenco per leggerlo.</numerusform>
            <numerusform>%n messaggi non letti. Scelga una chat dall&apos;elenco per leggerli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a chat from the list, or start one from Contacts.</source>
        <translation>Scelga una chat dall&apos;elenco, oppure ne avvii una dai contatti.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
</context>
<context>
    <name>ClientInitializationPane</name>
    <message>
        <source>Preparing the local data</source>
        <translation>Preparazione dei dati locali</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Synchronising with the server</source>
        <translation>Sincronizzazione con il server</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conferenza con %n partecipante</numerusform>
            <numerusform>Conferenza con %n partecipanti</numerusform>
        </translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Riaggancia la conferenza</translation>
    </message>
</context>
<context>
    <name>ConferencePanel</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conferenza con %n partecipante</numerusform>
            <numerusform>Conferenza con %n partecipanti</numerusform>
        </translation>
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
        <source>Hangup the conference</source>
        <translation>Riaggancia la conferenza</translation>
    </message>
</context>
<context>
    <name>ConfigureProfile</name>
    <message>
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Il profilo non è stato salvato: %1</translation>
    </message>
    <message>
        <source>The profile was not saved.</source>
        <translation>Il profilo non è stato salvato.</translation>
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
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Active</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileTimeTrigger</name>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Time trigger</source>
        <translation>Attivatore orario</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Da lunedì a venerdì</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 ora locale)</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Fuso orario: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionErrorToast</name>
    <message>
        <source>Retry login</source>
        <translation>Riprova l&apos;accesso</translation>
    </message>
</context>
<context>
    <name>ContactsView</name>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Rubrica locale</translation>
    </message>
</context>
<context>
    <name>ConversationView</name>
    <message>
        <source>Insert emoji</source>
        <translation>Inserisci emoji</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Consegnato</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visualizzato</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Letto</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Impostazioni del gruppo</translation>
    </message>
    <message>
        <source>This message was deleted</source>
        <translation>Questo messaggio è stato eliminato.</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Chiamata persa</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>%1
Click to take yours back</source>
        <translation>%1
Faccia clic per ritirare la Sua reazione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Not sent yet: goes out once the client is online</source>
        <translation>Non ancora inviato: partirà quando il client sarà online</translation>
    </message>
    <message>
        <source>More reactions</source>
        <translation>Altre reazioni</translation>
    </message>
    <message>
        <source>%1 is typing …</source>
        <translation>%1 sta scrivendo…</translation>
    </message>
    <message>
        <source>%1 are typing …</source>
        <translation>%1 stanno scrivendo…</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Allega file</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Scrivi un messaggio</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Ancora nessun messaggio</translation>
    </message>
</context>
<context>
    <name>DebugModeToast</name>
    <message>
        <source>Create support information</source>
        <translation>Crea informazioni di supporto</translation>
    </message>
</context>
<context>
    <name>DeviceChooser</name>
    <message>
        <source>No device selected</source>
        <translation>Nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>The device that places your calls</source>
        <translation>Il dispositivo che effettua le Sue chiamate</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Location</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>Selected device</source>
        <translation>Dispositivo selezionato</translation>
    </message>
    <message>
        <source>Calls are placed on: %1</source>
        <translation>Le chiamate vengono effettuate su: %1</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Registered with the PBX</source>
        <translation>Registrato sul centralino</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>Non registrato</translation>
    </message>
</context>
<context>
    <name>DoorbellNotification</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Citofono: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Apri la porta</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Open the door intercom&apos;s video in a window of its own</source>
        <translation>Apre il video del citofono in una finestra separata</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Accetta la chiamata</translation>
    </message>
    <message>
        <source>Hangup call</source>
        <translation>Riaggancia la chiamata</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>La porta è stata aperta.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>Non è stato possibile aprire la porta.</translation>
    </message>
</context>
<context>
    <name>DoorbellPanel</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Citofono: %1</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Show the door&apos;s camera</source>
        <translation>Mostra la telecamera della porta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Apri la porta</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>La porta è stata aperta.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>Non è stato possibile aprire la porta.</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Recently used</source>
        <translation>Usate di recente</translation>
    </message>
    <message>
        <source>Smileys &amp; people</source>
        <translation>Faccine e persone</translation>
    </message>
    <message>
        <source>Animals &amp; nature</source>
        <translation>Animali e natura</translation>
    </message>
    <message>
        <source>Food &amp; drink</source>
        <translation>Cibo e bevande</translation>
    </message>
    <message>
        <source>Travel &amp; places</source>
        <translation>Viaggi e luoghi</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Bandiere</translation>
    </message>
    <message>
        <source>Choose a skin tone</source>
        <translation>Scegli un tono della pelle</translation>
    </message>
    <message>
        <source>The emoji you use show here.</source>
        <translation>Qui compaiono le emoji che usa.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Select an entry</source>
        <translation>Selezioni una voce</translation>
    </message>
    <message>
        <source>Call phone</source>
        <translation>Chiama il telefono</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>Chiama il cellulare</translation>
    </message>
    <message>
        <source>Call home</source>
        <translation>Chiama casa</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Invia un messaggio WhatsApp a: %1</translation>
    </message>
    <message>
        <source>Copy to private phonebook</source>
        <translation>Copia nella rubrica privata</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica etichette</translation>
    </message>
    <message>
        <source>This entry is read-only.</source>
        <translation>Questa voce è di sola lettura.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Switch log</source>
        <translation>Registro delle commutazioni</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>attivato</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>Nobody has switched it yet</source>
        <translation>Nessuno lo ha ancora commutato</translation>
    </message>
</context>
<context>
    <name>FaxFileDialog</name>
    <message>
        <source>Send a fax</source>
        <translation>Invia un fax</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>FaxReceivedNotification</name>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax ricevuto (%1)</translation>
    </message>
    <message>
        <source>Fax received</source>
        <translation>Fax ricevuto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open the received fax</source>
        <translation>Apri il fax ricevuto</translation>
    </message>
</context>
<context>
    <name>FileToast</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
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
        <translation>Nessun dispositivo squilla per alcuna chiamata.</translation>
    </message>
    <message>
        <source>Your devices ring for every kind of call.</source>
        <translation>I Suoi dispositivi squillano per ogni tipo di chiamata.</translation>
    </message>
    <message>
        <source>No devices in your current locations</source>
        <translation>Nessun dispositivo nelle Sue sedi attuali</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>Il centralino non Le consente di modificare questo dispositivo.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Chiamate interne</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Chiamate esterne</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Chiamate della coda</translation>
    </message>
    <message>
        <source>after</source>
        <translation>dopo</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Sent to the PBX</source>
        <translation>Inviato al centralino</translation>
    </message>
    <message>
        <source>No device rings for internal, external and queue calls.</source>
        <translation>Nessun dispositivo squilla per le chiamate interne, esterne e della coda.</translation>
    </message>
    <message>
        <source>No device rings for internal and external calls.</source>
        <translation>Nessun dispositivo squilla per le chiamate interne ed esterne.</translation>
    </message>
    <message>
        <source>No device rings for internal and queue calls.</source>
        <translation>Nessun dispositivo squilla per le chiamate interne e della coda.</translation>
    </message>
    <message>
        <source>No device rings for external and queue calls.</source>
        <translation>Nessun dispositivo squilla per le chiamate esterne e della coda.</translation>
    </message>
    <message>
        <source>No device rings for internal calls.</source>
        <translation>Nessun dispositivo squilla per le chiamate interne.</translation>
    </message>
    <message>
        <source>No device rings for external calls.</source>
        <translation>Nessun dispositivo squilla per le chiamate esterne.</translation>
    </message>
    <message>
        <source>No device rings for queue calls.</source>
        <translation>Nessun dispositivo squilla per le chiamate della coda.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Cartella dei download</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>Cartella dei download non impostata.</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Apri la cartella dei download</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>Elenco contatti</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>per nome</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>per interno</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>per recenti</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Assente dopo</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) without input</source>
        <translation>
            <numerusform>%n minuto senza attività</numerusform>
            <numerusform>%n minuti senza attività</numerusform>
        </translation>
    </message>
    <message>
        <source>This desktop does not tell the client when you were last active: you are shown away only while the screen is locked.</source>
        <translation>Questo desktop non comunica al client quando è stato attivo l&apos;ultima volta: risulta assente solo mentre lo schermo è bloccato.</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Mostra impostazioni avanzate</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Riduci l&apos;inerzia dello scorrimento</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Choose download folder…</source>
        <translation>Scegli cartella dei download…</translation>
    </message>
</context>
<context>
    <name>GenericNotification</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Show in client</source>
        <translation>Mostra nel client</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Chiamata di gruppo</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 ha avviato una chiamata di gruppo in %2</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Nuova chiamata di gruppo avviata</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Partecipa alla chiamata di gruppo</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Not muted</source>
        <translation>Non silenziato</translation>
    </message>
    <message>
        <source>Mute for 8 hours</source>
        <translation>Silenzia per 8 ore</translation>
    </message>
    <message>
        <source>Mute for 1 week</source>
        <translation>Silenzia per 1 settimana</translation>
    </message>
    <message>
        <source>Mute for 1 month</source>
        <translation>Silenzia per 1 mese</translation>
    </message>
    <message>
        <source>Mute forever</source>
        <translation>Silenzia per sempre</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Impostazioni del gruppo</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Cambia immagine</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Muted until %1</source>
        <translation>Silenziato fino a %1</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Find users</source>
        <translation>Trova utenti</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Rimuovi dal gruppo</translation>
    </message>
    <message>
        <source>Hide users</source>
        <translation>Nascondi utenti</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Aggiungi partecipanti</translation>
    </message>
    <message>
        <source>Add (%1)</source>
        <translation>Aggiungi (%1)</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Lascia il gruppo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Scegli un&apos;immagine</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Leave this group?</source>
        <translation>Lasciare questo gruppo?</translation>
    </message>
    <message>
        <source>You will no longer receive its messages.</source>
        <translation>Non riceverà più i suoi messaggi.</translation>
    </message>
    <message numerus="yes">
        <source>Members (%n chosen)</source>
        <translation>
            <numerusform>Membri (%n scelto)</numerusform>
            <numerusform>Membri (%n scelti)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Enabling support</source>
        <translation>Attivazione del supporto</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Attenda mentre attiviamo i servizi necessari.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Interrompi e ignora %1 in futuro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>HeadsetSettings</name>
    <message>
        <source>Not available on this computer</source>
        <translation>Non disponibile su questo computer</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorato</translation>
    </message>
    <message>
        <source>Not available: %1 does not answer</source>
        <translation>Non disponibile: %1 non risponde</translation>
    </message>
    <message>
        <source>Auto: enabled when a device is attached</source>
        <translation>Automatico: attivato quando è collegato un dispositivo</translation>
    </message>
    <message>
        <source>Headsets</source>
        <translation>Cuffie</translation>
    </message>
    <message>
        <source>Headsets answer, hold and end your softphone&apos;s calls with their buttons; the Busylight shows your colleagues whether you are on the phone.</source>
        <translation>Con i loro tasti le cuffie rispondono, mettono in attesa e terminano le chiamate del Suo softphone; la Busylight mostra ai Suoi colleghi se è al telefono.</translation>
    </message>
    <message>
        <source>Select the softphone as your device to change the headset settings.</source>
        <translation>Selezioni il softphone come dispositivo per cambiare le impostazioni delle cuffie.</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (attivo)</translation>
    </message>
    <message>
        <source>%1 (inactive)</source>
        <translation>%1 (non attivo)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Kuando ringtone</source>
        <translation>Suoneria Kuando</translation>
    </message>
    <message>
        <source>Kuando ringtone volume</source>
        <translation>Volume della suoneria Kuando</translation>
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
    <name>JournalDetails</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Select an entry to see its details</source>
        <translation>Selezioni una voce per vederne i dettagli</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiamata</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Ringing time</source>
        <translation>Durata dello squillo</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Durata dell&apos;attesa</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>ID chiamata</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Richiama</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Segna come non letto</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Segna come letto</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copia dettagli</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Invia per e-mail</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Messaggio vocale, %1 s, ascoltato</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Messaggio vocale, %1 s, nuovo</translation>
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
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Open in the default player</source>
        <translation>Apri nel lettore predefinito</translation>
    </message>
    <message>
        <source>Mark as new</source>
        <translation>Segna come nuovo</translation>
    </message>
    <message>
        <source>Mark as heard</source>
        <translation>Segna come ascoltato</translation>
    </message>
    <message>
        <source>Received fax</source>
        <translation>Fax ricevuto</translation>
    </message>
    <message>
        <source>Download fax</source>
        <translation>Scarica fax</translation>
    </message>
    <message>
        <source>Call path</source>
        <translation>Percorso della chiamata</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Recording %1, %2 s</source>
        <translation>Registrazione %1, %2 s</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 wrote (%2)</source>
        <translation>%1 ha scritto (%2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Nessuna nota</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Scrivi una nota</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>No labels</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Remove label</source>
        <translation>Rimuovi etichetta</translation>
    </message>
    <message>
        <source>Remove this label from the call?</source>
        <translation>Rimuovere questa etichetta dalla chiamata?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>JournalFilter</name>
    <message>
        <source>Internal / external</source>
        <translation>Interne / esterne</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Esterne</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accettate</translation>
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
        <source>Incoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>System calls</source>
        <translation>Chiamate di sistema</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>Messaggi WhatsApp</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Reimposta filtro</translation>
    </message>
    <message>
        <source>Teams:</source>
        <translation>Team:</translation>
    </message>
</context>
<context>
    <name>JournalRow</name>
    <message>
        <source>Voicemail</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Messaggio vocale, %1 s, ascoltato</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Messaggio vocale, %1 s, nuovo</translation>
    </message>
</context>
<context>
    <name>JournalView</name>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n non letto</numerusform>
            <numerusform>%n non letti</numerusform>
        </translation>
    </message>
    <message>
        <source>Filters (on)</source>
        <translation>Filtri (attivi)</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Segna tutto come letto</translation>
    </message>
    <message>
        <source>Calls (%1)</source>
        <translation>Chiamate (%1)</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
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
        <translation>Cerca nome, numero, etichetta o nota</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tutte le chiamate</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lette</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Messaggi vocali</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Nessun messaggio</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Nessuna chiamata</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Please configure your Kuando Busylight.</source>
        <translation>Configuri la Sua Kuando Busylight.</translation>
    </message>
</context>
<context>
    <name>KuandoRingtoneSettings</name>
    <message>
        <source>Ringtone</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Volume della suoneria</translation>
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
    <name>LabelPickerPopup</name>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>The PBX has no labels.</source>
        <translation>Il centralino non ha etichette.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>Impossibile salvare etichette senza valori.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>LocationChooser</name>
    <message>
        <source>All…</source>
        <translation>Tutte…</translation>
    </message>
    <message>
        <source>Choose location…</source>
        <translation>Scegli sede…</translation>
    </message>
    <message>
        <source>Choose from all locations</source>
        <translation>Scegli tra tutte le sedi</translation>
    </message>
</context>
<context>
    <name>LocationPickerPopup</name>
    <message>
        <source>Choose a location</source>
        <translation>Scelga una sede</translation>
    </message>
    <message>
        <source>Filter locations</source>
        <translation>Filtra sedi</translation>
    </message>
    <message>
        <source>No locations</source>
        <translation>Nessuna sede</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LoginPane</name>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>Impossibile inviare il fax: non è disponibile alcun dispositivo fax virtuale.</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Messaggio vocale (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Chiamata del team persa (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Chiamata persa (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Messaggio vocale (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Chiamata del team persa (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Chiamata persa (%1)</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <source>Play voicemail</source>
        <translation>Riproduci il messaggio vocale</translation>
    </message>
    <message>
        <source>Call back the missed call</source>
        <translation>Richiama la chiamata persa</translation>
    </message>
</context>
<context>
    <name>MobileDevices</name>
    <message>
        <source>Mobile devices</source>
        <translation>Dispositivi mobili</translation>
    </message>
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
        <source>Unpair device</source>
        <translation>Dissocia dispositivo</translation>
    </message>
    <message>
        <source>Do you really want to unpair %1? The mobile app can no longer use it.</source>
        <translation>Vuole davvero dissociare %1? L&apos;app mobile non potrà più usarlo.</translation>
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
    <name>MuteGroupAction</name>
    <message>
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Tutti i gruppi</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Presence profile</source>
        <translation>Profilo di presenza</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Sign in with your quvera account. The sign-in page opens in your web browser.</source>
        <translation>Acceda con il Suo account quvera. La pagina di accesso si apre nel Suo browser web.</translation>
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
        <source>Notification settings</source>
        <translation>Impostazioni delle notifiche</translation>
    </message>
    <message>
        <source>Native notifications Linux</source>
        <translation>Notifiche native di Linux</translation>
    </message>
    <message>
        <source>Native notifications</source>
        <translation>Notifiche native</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m in a group call</source>
        <translation>Sopprimi le notifiche mentre sono in una chiamata di gruppo</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m sharing my screen</source>
        <translation>Sopprimi le notifiche mentre condivido lo schermo</translation>
    </message>
    <message>
        <source>Call notifications</source>
        <translation>Notifiche delle chiamate</translation>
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
        <translation>Disattivate</translation>
    </message>
    <message>
        <source>Missed call notifications</source>
        <translation>Notifiche delle chiamate perse</translation>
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
        <source>Other notifications</source>
        <translation>Altre notifiche</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Notifiche di risposta per assente</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Notifiche delle chiamate di gruppo</translation>
    </message>
    <message>
        <source>Incoming messages</source>
        <translation>Messaggi in arrivo</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>Messaggi WhatsApp</translation>
    </message>
    <message>
        <source>Duration for incoming messages</source>
        <translation>Durata per i messaggi in arrivo</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Tono di notifica</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>OfflineToast</name>
    <message>
        <source>Try reconnect</source>
        <translation>Riprova a connettere</translation>
    </message>
</context>
<context>
    <name>OutboundCallbackPopup</name>
    <message>
        <source>yourself</source>
        <translation>personale</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sta per chiamare %1 con l&apos;identità %2. In origine ha accettato la chiamata con l&apos;identità %3. Selezioni l&apos;identità o la linea esterna con cui vuole chiamare.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sta per chiamare %1 con l&apos;identità %2. In origine ha chiamato con l&apos;identità %3. Selezioni l&apos;identità o la linea esterna con cui vuole chiamare.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sta per chiamare %1 con l&apos;identità %2. In origine %3 ha accettato la chiamata con l&apos;identità %4. Selezioni l&apos;identità o la linea esterna con cui vuole chiamare.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Sta per chiamare %1 con l&apos;identità %2. In origine %3 ha chiamato con l&apos;identità %4. Selezioni l&apos;identità o la linea esterna con cui vuole chiamare.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Instradamento in uscita per %1</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Avvia una chiamata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>My own line</source>
        <translation>La mia linea</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Instradamento in uscita</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Ancora valido per %1:%2 minuti</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>Al momento l&apos;associazione non è possibile. Si rivolga al Suo amministratore.</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <translation>Associa %1</translation>
    </message>
    <message>
        <source>Scan this code with the mobile app to use this telephone with your account.</source>
        <translation>Scansioni questo codice con l&apos;app mobile per usare questo telefono con il Suo account.</translation>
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
        <source>%1 is paired</source>
        <translation>%1 è associato</translation>
    </message>
    <message>
        <source>The mobile app can now place and take your calls.</source>
        <translation>Ora l&apos;app mobile può effettuare e ricevere le Sue chiamate.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New PDF fax job</source>
        <translation>Nuovo processo fax PDF</translation>
    </message>
    <message numerus="yes">
        <source>Automatically send fax to %1 in %n second(s)</source>
        <translation>
            <numerusform>Invio automatico del fax a %1 tra %n secondo</numerusform>
            <numerusform>Invio automatico del fax a %1 tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Cancel the fax job</source>
        <translation>Annulla il processo fax</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Show fax job in client</source>
        <translation>Mostra il processo fax nel client</translation>
    </message>
</context>
<context>
    <name>PdfWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>Monitoraggio PDF</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Ogni file *.pdf inserito in questa cartella viene spostato nella sottocartella Send dopo essere stato elaborato dal client, anche se annulla il processo fax.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Cartella monitorata</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>Cartella monitorata non impostata.</translation>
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
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>I campi di controllo del fax possono essere estratti automaticamente dal file PDF rilevato. Per usare i campi di controllo, il PDF deve contenere almeno &apos;@@+FAX:(number)@@&apos; per estrarre il numero di destinazione. Inoltre il titolo del processo può essere estratto impostando &apos;@@+TAG:(jobTitle)@@&apos;.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Percorso dell&apos;eseguibile di Ghostscript</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>Percorso di Ghostscript non impostato.</translation>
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
    <name>PhonebookView</name>
    <message>
        <source>New</source>
        <translation>Nuova voce</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Invia un messaggio WhatsApp a: %1</translation>
    </message>
    <message>
        <source>This phonebook has no entries</source>
        <translation>Questa rubrica non ha voci.</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>Nessuna voce della rubrica corrisponde al filtro.</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>Pick up call</source>
        <translation>Rispondi per assente</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Mostra tutte le etichette</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Rispondi per assente alla chiamata</translation>
    </message>
</context>
<context>
    <name>PlaceholderPanel</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>When entering the profile</source>
        <translation>All&apos;ingresso nel profilo</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>All&apos;uscita dal profilo</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>No actions</source>
        <translation>Nessuna azione</translation>
    </message>
</context>
<context>
    <name>ProfileDetails</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>Colour</source>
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
        <source>Others see the status icon of this profile</source>
        <translation>Gli altri vedono l&apos;icona di stato di questo profilo</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Resisti agli attivatori</translation>
    </message>
    <message>
        <source>Triggers of other profiles do not switch away from this profile</source>
        <translation>Gli attivatori di altri profili non fanno uscire da questo profilo</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>The times of the profile&apos;s triggers are meant in this time zone.</source>
        <translation>Gli orari degli attivatori del profilo si intendono in questo fuso orario.</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Status text</source>
        <translation>Testo di stato</translation>
    </message>
    <message>
        <source>Set status text</source>
        <translation>Imposta testo di stato</translation>
    </message>
    <message>
        <source>Remove status text</source>
        <translation>Rimuovi testo di stato</translation>
    </message>
    <message>
        <source>Configure profiles</source>
        <translation>Configura profili</translation>
    </message>
</context>
<context>
    <name>ProfilePageFrame</name>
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
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>ProfileSettings</name>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Aggiungi profilo</translation>
    </message>
    <message>
        <source>No profiles</source>
        <translation>Nessun profilo</translation>
    </message>
    <message>
        <source>This profile is set by the PBX</source>
        <translation>Questo profilo è impostato dal centralino</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>Really delete profile?
%1</source>
        <translation>Eliminare davvero il profilo?
%1</translation>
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
    <name>ProfileTriggers</name>
    <message>
        <source>Switch into this profile</source>
        <translation>Passa a questo profilo</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Aggiungi attivatore</translation>
    </message>
    <message>
        <source>This profile resists triggers: while it is active, no trigger switches away from it.</source>
        <translation>Questo profilo resiste agli attivatori: mentre è attivo, nessun attivatore lo fa abbandonare.</translation>
    </message>
    <message>
        <source>No triggers</source>
        <translation>Nessun attivatore</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>alle %1</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy removed, connecting directly.</source>
        <translation>Proxy rimosso, connessione diretta.</translation>
    </message>
    <message>
        <source>Proxy settings applied.</source>
        <translation>Impostazioni proxy applicate.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Enter the HTTP proxy of your network, or leave the server empty to connect directly.</source>
        <translation>Inserisca il proxy HTTP della Sua rete, oppure lasci vuoto il server per connettersi direttamente.</translation>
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
        <source>The port must be a number from 1 to 65535.</source>
        <translation>La porta deve essere un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>Apply proxy settings</source>
        <translation>Applica impostazioni proxy</translation>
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
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Invio del messaggio non riuscito. Non è stato possibile autenticare l&apos;utente dell&apos;app.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Invio del messaggio non riuscito. È stato raggiunto il limite di throughput dei messaggi della Cloud API.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>Il messaggio non è stato inviato nell&apos;ambito di un esperimento.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>Invio del messaggio non riuscito a causa di un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Message failed. Permission is either not granted or has been removed.</source>
        <translation>Invio del messaggio non riuscito. L&apos;autorizzazione non è stata concessa o è stata revocata.</translation>
    </message>
    <message>
        <source>Message failed. The request is missing a required parameter.</source>
        <translation>Invio del messaggio non riuscito. Nella richiesta manca un parametro obbligatorio.</translation>
    </message>
    <message>
        <source>Message failed. One or more parameter values are invalid.</source>
        <translation>Invio del messaggio non riuscito. Uno o più valori dei parametri non sono validi.</translation>
    </message>
    <message>
        <source>Message failed. A WhatsApp service is temporarily unavailable.</source>
        <translation>Invio del messaggio non riuscito. Un servizio WhatsApp è temporaneamente non disponibile.</translation>
    </message>
    <message>
        <source>Unable to deliver message.</source>
        <translation>Impossibile consegnare il messaggio.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Invio del messaggio non riuscito. Si è verificato un errore relativo al Suo metodo di pagamento.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>Invio del messaggio non riuscito perché sono trascorse più di 24 ore dall&apos;ultima risposta del destinatario al numero del mittente. Usi un [modello](do:openTemplateEditor) per avviare una nuova conversazione.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>Invio del messaggio non riuscito perché esistono limiti al numero di messaggi che possono essere inviati da questo numero di telefono.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Questo messaggio non è stato consegnato per mantenere un coinvolgimento sano nell&apos;ecosistema.</translation>
    </message>
    <message>
        <source>Message failed. Unsupported message type.</source>
        <translation>Invio del messaggio non riuscito. Tipo di messaggio non supportato.</translation>
    </message>
    <message>
        <source>Unable to download the media sent by the user.</source>
        <translation>Impossibile scaricare i contenuti multimediali inviati dall&apos;utente.</translation>
    </message>
    <message>
        <source>Unable to upload the media used in the message.</source>
        <translation>Impossibile caricare i contenuti multimediali usati nel messaggio.</translation>
    </message>
    <message>
        <source>Message failed. Too many messages sent from the sender phone number to the same recipient phone number in a short period of time.</source>
        <translation>Invio del messaggio non riuscito. Troppi messaggi inviati dal numero del mittente allo stesso numero del destinatario in un breve periodo di tempo.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Invio del messaggio non riuscito. Il server è temporaneamente non disponibile.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>Invio del messaggio non riuscito a causa di un errore sconosciuto nei parametri della richiesta.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>Invio del messaggio non riuscito. Si è verificato un problema: si rivolga al Suo amministratore.</translation>
    </message>
    <message>
        <source>%1 hours %2 min %3 sec</source>
        <translation>%1 ore %2 min %3 s</translation>
    </message>
    <message>
        <source>a WhatsApp audio file may have at most %1, this one has %2</source>
        <translation>un file audio WhatsApp può avere al massimo %1, questo ha %2</translation>
    </message>
    <message>
        <source>a WhatsApp document may have at most %1, this one has %2</source>
        <translation>un documento WhatsApp può avere al massimo %1, questo ha %2</translation>
    </message>
    <message>
        <source>a WhatsApp image may have at most %1, this one has %2</source>
        <translation>un&apos;immagine WhatsApp può avere al massimo %1, questa ha %2</translation>
    </message>
    <message>
        <source>a WhatsApp video may have at most %1, this one has %2</source>
        <translation>un video WhatsApp può avere al massimo %1, questo ha %2</translation>
    </message>
    <message>
        <source>a WhatsApp sticker may have at most %1, this one has %2</source>
        <translation>uno sticker WhatsApp può avere al massimo %1, questo ha %2</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>il file non esiste o non è un file normale</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 byte)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>tipo di contenuto non supportato per WhatsApp (%1)</translation>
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
        <source>Republic of Kazakhstan</source>
        <translation>Repubblica del Kazakistan</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abcasia</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federazione Russa</translation>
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
        <translation>Accedi a</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Tutti i team</translation>
    </message>
</context>
<context>
    <name>QueueLogoutAction</name>
    <message>
        <source>Logout from</source>
        <translation>Esci da</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Tutti i team</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>Pause in</source>
        <translation>Metti in pausa in</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Tutti i team</translation>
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
        <translation>Termina la pausa in</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Tutti i team</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>Impossibile caricare le impostazioni di inoltro.</translation>
    </message>
    <message>
        <source>Failed to update redirection settings</source>
        <translation>Impossibile aggiornare le impostazioni di inoltro.</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Inoltro di chiamata</translation>
    </message>
    <message>
        <source>Redirect my calls</source>
        <translation>Inoltra le mie chiamate</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Quando non sono raggiungibile</translation>
    </message>
    <message>
        <source>Redirect to</source>
        <translation>Inoltra a</translation>
    </message>
    <message>
        <source>%1 (when I can&apos;t be reached)</source>
        <translation>%1 (quando non sono raggiungibile)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>RequestPopup</name>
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
    <name>RestartToast</name>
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
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>RingtoneSelector</name>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>RosterPane</name>
    <message>
        <source>by name</source>
        <translation>per nome</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>per interno</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>per recenti</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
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
        <source>Unread messages</source>
        <translation>Messaggi non letti</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Extension switches</source>
        <translation>Commutatori di interno</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Citofoni</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>New WhatsApp chat</source>
        <translation>Nuova chat WhatsApp</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Tutti i contatti</translation>
    </message>
    <message>
        <source>Tell me when available</source>
        <translation>Avvisami quando è disponibile</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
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
        <translation>Cronologia (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Archivio chat (%1)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>No hits</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Ricerche recenti</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Cancella l&apos;elenco dei recenti</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>Impossibile caricare alcune voci.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Nothing opened from the search yet</source>
        <translation>Ancora nulla aperto dalla ricerca</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Seleziona un instradamento in uscita</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Al momento è disponibile solo l&apos;instradamento &quot;personale&quot;. Per abilitare altre opzioni di instradamento, chieda all&apos;amministratore di sistema di configurare linee esterne (trunk) o altri instradamenti in uscita.</translation>
    </message>
    <message>
        <source>My own line</source>
        <translation>La mia linea</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Add action</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>When entering the profile</source>
        <translation>All&apos;ingresso nel profilo</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>All&apos;uscita dal profilo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Add trigger</source>
        <translation>Aggiungi attivatore</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Invio automatico del fax %1 a %2 tra %n secondo</numerusform>
            <numerusform>Invio automatico del fax %1 a %2 tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Invio automatico del fax %1 a %2 tra %n secondo</numerusform>
            <numerusform>Invio automatico del fax %1 a %2 tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Send a fax</source>
        <translation>Invia un fax</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Caricamento in corso…</translation>
    </message>
    <message>
        <source>Fax job %1</source>
        <translation>Processo fax %1</translation>
    </message>
    <message>
        <source>No document chosen</source>
        <translation>Nessun documento scelto</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Titolo del processo</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numero di fax</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Inserisca il numero di fax</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Invia il fax</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nuovo messaggio WhatsApp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Select team</source>
        <translation>Seleziona team</translation>
    </message>
    <message>
        <source>Please select the team you want to write as</source>
        <translation>Selezioni il team a nome del quale vuole scrivere.</translation>
    </message>
    <message>
        <source>Select recipient</source>
        <translation>Seleziona destinatario</translation>
    </message>
    <message>
        <source>Please select the target number you want to write to, number must be in international format like +49 or 0049</source>
        <translation>Selezioni il numero di destinazione a cui vuole scrivere; il numero deve essere in formato internazionale, ad esempio +49 o 0049.</translation>
    </message>
    <message>
        <source>Enter number ...</source>
        <translation>Inserisca il numero…</translation>
    </message>
    <message>
        <source>No entries found</source>
        <translation>Nessuna voce trovata</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Choose template</source>
        <translation>Scegli modello</translation>
    </message>
    <message>
        <source>Please select a template you want to use for the message</source>
        <translation>Selezioni il modello da usare per il messaggio.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Customize parameters</source>
        <translation>Personalizza parametri</translation>
    </message>
    <message>
        <source>Placeholders</source>
        <translation>Segnaposto</translation>
    </message>
    <message>
        <source>Adjust the placeholder to customize the template for your message</source>
        <translation>Modifichi i segnaposto per personalizzare il modello del Suo messaggio.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>You have no team to be able to send WhatsApp messages with.</source>
        <translation>Non fa parte di alcun team con cui poter inviare messaggi WhatsApp.</translation>
    </message>
    <message>
        <source>The following message will be sent to your contact</source>
        <translation>Il seguente messaggio verrà inviato al Suo contatto</translation>
    </message>
</context>
<context>
    <name>SetGsmModeAction</name>
    <message>
        <source>GSM mode</source>
        <translation>Modalità GSM</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Location</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>Choose a location.</source>
        <translation>Scelga una sede.</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>My own line</source>
        <translation>La mia linea</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Instradamento in uscita</translation>
    </message>
    <message>
        <source>Choose a route</source>
        <translation>Scegli un instradamento</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>Redirect to</source>
        <translation>Inoltra a</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Quando non sono raggiungibile</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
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
        <translation>Profili</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Area di notifica</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Rubrica locale</translation>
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
        <translation>Cuffie</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Inoltro di chiamata</translation>
    </message>
    <message>
        <source>PDF watcher</source>
        <translation>Monitoraggio PDF</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Open contacts</source>
        <translation>Apri i contatti</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Apri la cronologia</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Apri la rubrica</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Apri la pagina iniziale</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Chiudi la conversazione corrente</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>Passa alla modalità mini</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>Passa alla modalità normale</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>Passa alla modalità estesa</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Clic per chiamare</translation>
    </message>
    <message>
        <source>Smart off-hook</source>
        <translation>Sgancio intelligente</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Press the keys...</source>
        <translation>Prema i tasti…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Smart Offhook, Show Window and Click to Dial work while the client&apos;s window has the focus. Click to Dial dials the selected text, or the copied text where nothing is selected.</source>
        <translation>Sgancio intelligente, Mostra finestra e Clic per chiamare funzionano mentre la finestra del client ha il focus. Clic per chiamare compone il testo selezionato, oppure il testo copiato se non è selezionato nulla.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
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
    <name>StartFailureWindow</name>
    <message>
        <source>quvera Client</source>
        <translation>quvera Client</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Welcome, %1</source>
        <translation>Le diamo il benvenuto, %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Le diamo il benvenuto</translation>
    </message>
    <message>
        <source>Search contacts, phonebook, history and chats</source>
        <translation>Cerca contatti, rubrica, cronologia e chat</translation>
    </message>
</context>
<context>
    <name>StoreFailedPane</name>
    <message>
        <source>The local data could not be opened or stored. Please restart the client.</source>
        <translation>Non è stato possibile aprire o salvare i dati locali. Riavvii il client.</translation>
    </message>
</context>
<context>
    <name>StoredPasswordField</name>
    <message>
        <source>Password stored</source>
        <translation>Password memorizzata</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Logged out</source>
        <translation>Uscito</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Non membro</translation>
    </message>
    <message>
        <source>Your teams</source>
        <translation>I Suoi team</translation>
    </message>
    <message>
        <source>You are in no team. A team opened from the contacts shows here.</source>
        <translation>Non fa parte di alcun team. Un team aperto dai contatti compare qui.</translation>
    </message>
    <message>
        <source>You: paused (%1)</source>
        <translation>Lei: in pausa (%1)</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Lei: %1</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Termina pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Without a reason</source>
        <translation>Senza motivo</translation>
    </message>
    <message>
        <source>Waiting calls</source>
        <translation>Chiamate in attesa</translation>
    </message>
    <message>
        <source>Calls of the team</source>
        <translation>Chiamate del team</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Operatori</translation>
    </message>
    <message>
        <source>Waiting calls: %1</source>
        <translation>Chiamate in attesa: %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Rispondi per assente</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Search name, number, label or note</source>
        <translation>Cerca nome, numero, etichetta o nota</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Nessun messaggio</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Nessuna chiamata</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Lei</translation>
    </message>
    <message numerus="yes">
        <source>Calls of the team: %n unread</source>
        <translation>
            <numerusform>Chiamate del team: %n non letta</numerusform>
            <numerusform>Chiamate del team: %n non lette</numerusform>
        </translation>
    </message>
    <message>
        <source>Agents available: %1, paused: %2, logged out: %3</source>
        <translation>Operatori disponibili: %1, in pausa: %2, usciti: %3</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>This desktop shows no tray: closing the window quits the client.</source>
        <translation>Questo desktop non mostra un&apos;area di notifica: chiudendo la finestra si esce dal client.</translation>
    </message>
    <message>
        <source>Show the icon in the tray</source>
        <translation>Mostra l&apos;icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Closing the window keeps the client running in the tray</source>
        <translation>Chiudendo la finestra il client resta in esecuzione nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Start with the window hidden in the tray</source>
        <translation>Avvia con la finestra nascosta nell&apos;area di notifica</translation>
    </message>
</context>
<context>
    <name>UnmuteGroupAction</name>
    <message>
        <source>Unmute</source>
        <translation>Riattiva notifiche</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Tutti i gruppi</translation>
    </message>
</context>
<context>
    <name>UnsetLocationAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Questa azione non richiede impostazioni.</translation>
    </message>
</context>
<context>
    <name>UnsetRedirectAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Questa azione non richiede impostazioni.</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Checking the channel &quot;%1&quot;...</source>
        <translation>Verifica del canale &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>The update channel &quot;%1&quot; does not exist.</source>
        <translation>Il canale di aggiornamento &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>È disponibile una nuova versione: riavvii per installarla.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Aggiornamenti automatici</translation>
    </message>
    <message>
        <source>Install updates automatically</source>
        <translation>Installa automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Automatic updates are switched off for this installation.</source>
        <translation>Gli aggiornamenti automatici sono disattivati per questa installazione.</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canale di aggiornamento</translation>
    </message>
    <message>
        <source>Current channel: %1</source>
        <translation>Canale attuale: %1</translation>
    </message>
    <message>
        <source>Join the beta channel</source>
        <translation>Passa al canale beta</translation>
    </message>
    <message>
        <source>Back to stable</source>
        <translation>Torna a stabile</translation>
    </message>
    <message>
        <source>Other channel</source>
        <translation>Altro canale</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambia</translation>
    </message>
</context>
<context>
    <name>VideoSettings</name>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Your picture</source>
        <translation>La Sua immagine</translation>
    </message>
    <message>
        <source>Video background</source>
        <translation>Sfondo del video</translation>
    </message>
    <message>
        <source>What the video window shows behind you while your camera runs. A change counts from the next time the video window opens.</source>
        <translation>Ciò che la finestra video mostra dietro di Lei mentre la fotocamera è attiva. Una modifica vale dalla prossima apertura della finestra video.</translation>
    </message>
    <message>
        <source>Choose picture…</source>
        <translation>Scegli immagine…</translation>
    </message>
    <message>
        <source>JPEG, PNG or another picture; it is stored smaller, at most 1920 pixels wide.</source>
        <translation>JPEG, PNG o un&apos;altra immagine; viene memorizzata più piccola, larga al massimo 1920 pixel.</translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation>Scelga un&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Strumenti per sviluppatori</translation>
    </message>
    <message>
        <source>Close window?</source>
        <translation>Chiudere la finestra?</translation>
    </message>
    <message>
        <source>All running screenshare or video sessions will stop. Continue to Close?</source>
        <translation>Tutte le sessioni di condivisione dello schermo o video in corso verranno interrotte. Chiudere comunque?</translation>
    </message>
</context>
<context>
    <name>WaitingCallPanel</name>
    <message>
        <source>Waiting call</source>
        <translation>Chiamata in attesa</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Riaggancia e accetta</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Riaggancia e accetta la chiamata in attesa</translation>
    </message>
    <message>
        <source>Hold and accept</source>
        <translation>Metti in attesa e accetta</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>Metti in attesa e accetta la chiamata in attesa</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Riaggancia la chiamata</translation>
    </message>
</context>
<context>
    <name>WhatsappAssetPreview</name>
    <message>
        <source>Click to download and open file</source>
        <translation>Faccia clic per scaricare e aprire il file</translation>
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
        <translation>Impossibile inviare la nota mentre il client è offline.</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Il testo della nota è troppo lungo: massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>No conversation chosen</source>
        <translation>Nessuna conversazione scelta</translation>
    </message>
    <message>
        <source>Choose a conversation in the list to read its messages and answer them.</source>
        <translation>Scelga una conversazione nell&apos;elenco per leggerne i messaggi e rispondere.</translation>
    </message>
    <message>
        <source>WhatsApp chat with %1</source>
        <translation>Chat WhatsApp con %1</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Voce WhatsApp non gestita</translation>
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
        <source>Latest message</source>
        <translation>Ultimo messaggio</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Rimuovi file</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Chiudi la vista di invio file</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Scorri fino in fondo</translation>
    </message>
    <message>
        <source>external</source>
        <translation>esterno</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>interno</translation>
    </message>
    <message>
        <source>Write a new WhatsApp message ...</source>
        <translation>Scrivi un nuovo messaggio WhatsApp…</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Scrivi un nuovo commento…</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Inserisci emoji</translation>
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
        <source>Drop file to send to %1</source>
        <translation>Trascini qui il file da inviare a %1</translation>
    </message>
</context>
<context>
    <name>WhatsappNotification</name>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 ha inviato un messaggio WhatsApp</translation>
    </message>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nuovo messaggio WhatsApp</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>Apri la chat WhatsApp</translation>
    </message>
</context>
<context>
    <name>WrongCredentials</name>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>The user name or the password is not correct.</source>
        <translation>Il nome utente o la password non sono corretti.</translation>
    </message>
</context>
<context>
    <name>YealinkHeadsetDetails</name>
    <message>
        <source>Helper program: starting</source>
        <translation>Programma ausiliario: avvio in corso</translation>
    </message>
    <message>
        <source>Helper program: running</source>
        <translation>Programma ausiliario: in esecuzione</translation>
    </message>
    <message>
        <source>Helper program: stopping</source>
        <translation>Programma ausiliario: arresto in corso</translation>
    </message>
    <message>
        <source>Helper program: failed</source>
        <translation>Programma ausiliario: non riuscito</translation>
    </message>
    <message>
        <source>Helper program: not running</source>
        <translation>Programma ausiliario: non in esecuzione</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connesso: %1</translation>
    </message>
</context>
<context>
    <name>country-name-by-prefix</name>
    <message>
        <source>Egypt</source>
        <translation>Egitto</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Sudan del Sud</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marocco</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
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
        <translation>Mali</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Costa d&apos;Avorio</translation>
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
        <translation>Ciad</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Repubblica Centrafricana</translation>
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
        <source>Sao Tome and Principe</source>
        <translation>São Tomé e Príncipe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Equatoriale</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Repubblica del Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Repubblica Democratica del Congo</translation>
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
        <translation>Territorio britannico dell&apos;Oceano Indiano</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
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
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Gibuti</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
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
        <translation>Mozambico</translation>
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
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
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
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comore</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Sudafrica</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sant&apos;Elena</translation>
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
        <translation>Isole Fær Øer</translation>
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
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgio</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibilterra</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islanda</translation>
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
        <translation>Cipro</translation>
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
        <translation>Ungheria</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonia</translation>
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
        <translation>Bielorussia</translation>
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
        <translation>Città del Vaticano</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ucraina</translation>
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
        <translation>Croazia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia ed Erzegovina</translation>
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
        <translation>Romania</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Repubblica Ceca</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovacchia</translation>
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
        <translation>Regno Unito</translation>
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
        <translation>Isola di Man</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svezia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvegia</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Isole Falkland</translation>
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
        <translation>Saint-Pierre e Miquelon</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Perù</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Messico</translation>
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
        <translation>Brasile</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Cile</translation>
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
        <translation>Saint-Barthélemy</translation>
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
        <translation>Australia</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippine</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nuova Zelanda</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailandia</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Est</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antartide</translation>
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
        <translation>Papua Nuova Guinea</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Isole Salomone</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Figi</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis e Futuna</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Isole Cook</translation>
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
        <translation>Nuova Caledonia</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinesia francese</translation>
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
        <translation>Isole Marshall</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sud</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corea del Nord</translation>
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
        <translation>Cambogia</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turchia</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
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
        <translation>Maldive</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libano</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Giordania</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Siria</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudita</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestina</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emirati Arabi Uniti</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israele</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrein</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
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
        <translation>Iran</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tagikistan</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaigian</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
</context>
<context>
    <name>data::AppAction</name>
    <message>
        <source>the program crashed</source>
        <translation>il programma si è arrestato in modo anomalo</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>codice di uscita %1</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>non è stato possibile avviare il programma</translation>
    </message>
</context>
<context>
    <name>data::ApplePhonebook</name>
    <message>
        <source>Apple Contacts</source>
        <translation>Contatti Apple</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Rubrica Apple</translation>
    </message>
</context>
<context>
    <name>data::ChatMessage</name>
    <message>
        <source>Participant %1 joined</source>
        <translation>Il partecipante %1 si è unito</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>Il partecipante %1 è uscito</translation>
    </message>
    <message>
        <source>Unknown participant joined</source>
        <translation>Si è unito un partecipante sconosciuto</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>È uscito un partecipante sconosciuto</translation>
    </message>
</context>
<context>
    <name>data::Conversation</name>
    <message>
        <source>pasted.jpg</source>
        <translation>immagine-incollata.jpg</translation>
    </message>
</context>
<context>
    <name>data::ExtensionSwitchLogEntry</name>
    <message>
        <source>Quvera System - Scheduler</source>
        <translation>Sistema Quvera - Pianificazione</translation>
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
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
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
        <source>Sent a file</source>
        <translation>Ha inviato un file</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>Ha inviato un&apos;immagine</translation>
    </message>
    <message>
        <source>Quvera System - Call Recording</source>
        <translation>Sistema Quvera - Registrazione delle chiamate</translation>
    </message>
    <message>
        <source>Quvera System - Voicemail</source>
        <translation>Sistema Quvera - Segreteria telefonica</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Trascrizione in corso…</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Chieda al Suo amministratore di attivare la trascrizione con IA per ricevere trascrizioni automatiche del testo.</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Not reached</source>
        <translation>Non raggiunta</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Trasferita</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Risposta altrove</translation>
    </message>
    <message>
        <source>Picked up</source>
        <translation>Risposta per assente</translation>
    </message>
    <message>
        <source>%1 wrote at %2:
%3</source>
        <translation>%1 ha scritto alle %2:
%3</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Non ci sono ancora etichette</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Non ci sono ancora note</translation>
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
        <source>Labels: 
%1</source>
        <translation>Etichette: 
%1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>%1 shared information about the fax with %2</source>
        <translation>%1 ha condiviso informazioni sul fax con %2</translation>
    </message>
    <message>
        <source>%1 shared information about the call with %2</source>
        <translation>%1 ha condiviso informazioni sulla chiamata con %2</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>URL</source>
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
        <source>This key is not configured</source>
        <translation>Questo tasto non è configurato</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Inserisca un interno valido</translation>
    </message>
    <message>
        <source>Enter a valid URL</source>
        <translation>Inserisca un URL valido</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Scelga un contatto valido</translation>
    </message>
    <message>
        <source>Choose a valid team</source>
        <translation>Scelga un team valido</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company phonebook entry</source>
        <translation>Voce della rubrica aziendale</translation>
    </message>
    <message>
        <source>Private phonebook entry</source>
        <translation>Voce della rubrica privata</translation>
    </message>
    <message>
        <source>Outlook contact</source>
        <translation>Contatto Outlook</translation>
    </message>
    <message>
        <source>Android contact</source>
        <translation>Contatto Android</translation>
    </message>
    <message>
        <source>Apple contact</source>
        <translation>Contatto Apple</translation>
    </message>
    <message>
        <source>Address book contact</source>
        <translation>Contatto della rubrica locale</translation>
    </message>
    <message>
        <source>DATEV contact</source>
        <translation>Contatto DATEV</translation>
    </message>
</context>
<context>
    <name>data::QuveraGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Aziendale</translation>
    </message>
</context>
<context>
    <name>data::QuveraPrivatePhonebook</name>
    <message>
        <source>Private</source>
        <translation>Privata</translation>
    </message>
</context>
<context>
    <name>data::UrlAction</name>
    <message>
        <source>the address could not be opened</source>
        <translation>non è stato possibile aprire l&apos;indirizzo</translation>
    </message>
</context>
<context>
    <name>data::WhatsappTemplatePlaceholder</name>
    <message>
        <source>No line breaks or tabs allowed</source>
        <translation>Non sono ammessi a capo o tabulazioni</translation>
    </message>
    <message>
        <source>Maximum 60 characters</source>
        <translation>Massimo 60 caratteri</translation>
    </message>
    <message>
        <source>No more than 4 consecutive spaces</source>
        <translation>Non più di 4 spazi consecutivi</translation>
    </message>
</context>
<context>
    <name>data::profile::ChangeFollowMeAction</name>
    <message>
        <source>Change follow-me</source>
        <translation>Cambia Follow-me</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Cambia le impostazioni Follow-me di uno o più dei Suoi dispositivi. Attiva o disattiva anche completamente lo squillo.</translation>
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
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>chiamate &lt;b&gt;interne&lt;/b&gt; &lt;b&gt;immediatamente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>chiamate &lt;b&gt;interne&lt;/b&gt;, ritardo invariato</translation>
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
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>chiamate &lt;b&gt;esterne&lt;/b&gt; &lt;b&gt;immediatamente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>chiamate &lt;b&gt;esterne&lt;/b&gt;, ritardo invariato</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>chiamate &lt;b&gt;esterne&lt;/b&gt; ritardate di &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>chiamate &lt;b&gt;della coda&lt;/b&gt; &lt;b&gt;disattivate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>chiamate &lt;b&gt;della coda&lt;/b&gt; &lt;b&gt;immediatamente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>chiamate &lt;b&gt;della coda&lt;/b&gt;, ritardo invariato</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>chiamate &lt;b&gt;della coda&lt;/b&gt; ritardate di &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Comportamento dello squillo per %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams call trigger</source>
        <translation>Attivatore chiamata Microsoft Teams</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Cambia profilo se Microsoft Teams è in una chiamata</translation>
    </message>
    <message>
        <source>In a Microsoft Teams call</source>
        <translation>In una chiamata Microsoft Teams</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Silenzia gruppi</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Silenzia uno o più gruppi, per non ricevere più notifiche</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Silenzia &lt;b&gt;tutti&lt;/b&gt; i gruppi</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Silenzia il gruppo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time trigger</source>
        <translation>Attivatore orario</translation>
    </message>
    <message>
        <source>Switch the profile on the days and at the times set</source>
        <translation>Cambia il profilo nei giorni e agli orari impostati</translation>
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
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>gio.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>sab.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>dom.</translation>
    </message>
    <message>
        <source>No days configured yet</source>
        <translation>Ancora nessun giorno configurato</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team login</source>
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
        <source>Team logout</source>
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
        <source>Team pause</source>
        <translation>Pausa nel team</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Metti in pausa in uno o più team, per non ricevere più chiamate</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Metti in pausa in &lt;b&gt;tutti&lt;/b&gt; i team</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Metti in pausa in &lt;b&gt;tutti&lt;/b&gt; i team con motivo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Metti in pausa nel team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Metti in pausa nel team &lt;b&gt;%1&lt;/b&gt; con motivo &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team unpause</source>
        <translation>Fine pausa nel team</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Termina la pausa in &lt;b&gt;tutti&lt;/b&gt; i team</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Termina la pausa nel team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to start receiving calls again</source>
        <translation>Termina la pausa in uno o più team, per ricominciare a ricevere chiamate</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM mode</source>
        <translation>Imposta modalità GSM</translation>
    </message>
    <message>
        <source>Switch the GSM mode of all my mobile phones on or off</source>
        <translation>Attiva o disattiva la modalità GSM di tutti i miei cellulari</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;on&lt;/b&gt;</source>
        <translation>Imposta modalità GSM &lt;b&gt;attiva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set GSM mode &lt;b&gt;off&lt;/b&gt;</source>
        <translation>Imposta modalità GSM &lt;b&gt;disattiva&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetLocationAction</name>
    <message>
        <source>Set location</source>
        <translation>Imposta sede</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Imposta una sede specifica, eventualmente attivando un nuovo insieme di telefoni</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Passa alla sede &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set outbound route</source>
        <translation>Imposta instradamento in uscita</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Seleziona quale ID chiamante (CID) viene mostrato per le chiamate in uscita, scegliendo un instradamento in uscita: tramite un team o direttamente tramite una linea esterna (trunk).</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;outbound route&lt;/b&gt;</source>
        <translation>Imposta &lt;b&gt;instradamento in uscita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switch to outbound route &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Passa all&apos;instradamento in uscita &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetRedirectNumberAction</name>
    <message>
        <source>Set redirect number</source>
        <translation>Imposta numero di inoltro</translation>
    </message>
    <message>
        <source>Set a redirection to given target</source>
        <translation>Imposta un inoltro di chiamata verso la destinazione indicata</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Imposta l&apos;inoltro a &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Riattiva notifiche gruppi</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Riattiva le notifiche di uno o più gruppi, per ricominciare a ricevere notifiche</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Riattiva le notifiche di &lt;b&gt;tutti&lt;/b&gt; i gruppi</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Riattiva le notifiche del gruppo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset location</source>
        <translation>Annulla sede</translation>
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
        <translation>Annulla inoltro</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Annulla un inoltro di chiamata attualmente impostato</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>Annulla l&apos;inoltro &lt;b&gt;attuale&lt;/b&gt;</translation>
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
        <source>AI Agent</source>
        <translation>Agente IA</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Segreteria telefonica</translation>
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
        <translation>Qualcuno</translation>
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
        <source>execute a command in a already running quvera client</source>
        <translation>esegue un comando in un client quvera già in esecuzione</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>argomenti, ad es. dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>The Commonwealth of The Bahamas</source>
        <translation>Commonwealth delle Bahamas</translation>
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
        <translation>Antigua e Barbuda</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Isole Vergini britanniche</translation>
    </message>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Isole Vergini americane</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Isole Cayman</translation>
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
        <translation>Isole Turks e Caicos</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Commonwealth delle Isole Marianne Settentrionali</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Americane</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Santa Lucia</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Commonwealth della Dominica</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint Vincent e Grenadine</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Commonwealth di Porto Rico</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>Repubblica Dominicana</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>Repubblica di Trinidad e Tobago</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>Federazione di Saint Kitts e Nevis</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Giamaica</translation>
    </message>
</context>
<context>
    <name>service::QVHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>Aggiornamento a %1 impedito, perché la versione %2 del Suo sistema operativo non è più supportata. È richiesta almeno la %3.</translation>
    </message>
</context>
<context>
    <name>qv::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Al momento non è possibile accettare chiamate.</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered: the softphone no longer has it</source>
        <translation>Non è stato possibile rispondere alla chiamata di %1: il softphone non l&apos;ha più.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>connessione persa</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered on the softphone (%2)</source>
        <translation>Non è stato possibile rispondere alla chiamata di %1 sul softphone (%2).</translation>
    </message>
    <message>
        <source>The call from %1 was lost on the softphone before it was answered (%2)</source>
        <translation>La chiamata di %1 è andata persa sul softphone prima della risposta (%2).</translation>
    </message>
    <message>
        <source>The call to %1 failed (%2)</source>
        <translation>La chiamata a %1 non è riuscita (%2).</translation>
    </message>
</context>
<context>
    <name>qv::ZkSoftphone</name>
    <message>
        <source>Line is busy</source>
        <translation>La linea è occupata</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>Temporaneamente non disponibile</translation>
    </message>
    <message>
        <source>Call rejected</source>
        <translation>Chiamata rifiutata</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Destinazione non trovata</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>You may not change the company phonebook.</source>
        <translation>Non può modificare la rubrica aziendale.</translation>
    </message>
    <message>
        <source>The phonebook is not available.</source>
        <translation>La rubrica non è disponibile.</translation>
    </message>
    <message>
        <source>You may not change this phonebook entry.</source>
        <translation>Non può modificare questa voce della rubrica.</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>Impossibile stabilire una connessione sicura con %1.</translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Could not save blf configuration</source>
        <translation>Impossibile salvare la configurazione BLF.</translation>
    </message>
    <message>
        <source>Saved new key configuration</source>
        <translation>Nuova configurazione dei tasti salvata.</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>Impossibile inviare il messaggio.</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>Non Le è consentito inviare un messaggio.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Impossibile inviare il file: è troppo grande.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Impossibile inviare il file.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>Impossibile inviare il file: il server ha raggiunto il limite.</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>Non Le è consentito inviare un file.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Trasferimento del file interrotto.</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>Impossibile eliminare il file.</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>Impossibile eliminare il messaggio.</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>File eliminato.</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>Impossibile inviare la reazione emoji.</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Messaggio eliminato.</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>Impossibile inviare la reazione.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Impossibile inviare il file: non è un file normale.</translation>
    </message>
</context>
<context>
    <name>service::EventService</name>
    <message>
        <source>A change from the server could not be stored and was skipped. The history or a chat may miss it.</source>
        <translation>Non è stato possibile salvare una modifica ricevuta dal server, che è stata saltata. Potrebbe mancare nella cronologia o in una chat.</translation>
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
        <translation>Questo gruppo non esiste più.</translation>
    </message>
    <message>
        <source>The PBX refused the sign-in.</source>
        <translation>Il centralino ha rifiutato l&apos;accesso.</translation>
    </message>
    <message>
        <source>The PBX could not save the profile. Please try again.</source>
        <translation>Il centralino non ha potuto salvare il profilo. Riprovi.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>Non Le è consentito creare, modificare o eliminare profili.</translation>
    </message>
    <message>
        <source>This profile belongs to another user.</source>
        <translation>Questo profilo appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>Il profilo è attivo e non può essere eliminato.</translation>
    </message>
    <message>
        <source>The PBX cannot use the profile&apos;s time zone.</source>
        <translation>Il centralino non può usare il fuso orario del profilo.</translation>
    </message>
    <message>
        <source>You are not allowed to do this.</source>
        <translation>Non Le è consentito farlo.</translation>
    </message>
    <message>
        <source>The PBX did not accept the request.</source>
        <translation>Il centralino non ha accettato la richiesta.</translation>
    </message>
    <message>
        <source>The PBX does not know what the request names.</source>
        <translation>Il centralino non conosce ciò che la richiesta indica.</translation>
    </message>
    <message>
        <source>The PBX no longer supports this version of the client. Please update it.</source>
        <translation>Il centralino non supporta più questa versione del client. La aggiorni.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail box.</source>
        <translation>Non ha accesso a questa segreteria telefonica.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail.</source>
        <translation>Non ha accesso a questo messaggio vocale.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the user.</source>
        <translation>Non è stato possibile effettuare la chiamata: il centralino non conosce l&apos;utente.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the device.</source>
        <translation>Non è stato possibile effettuare la chiamata: il centralino non conosce il dispositivo.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone is not paired.</source>
        <translation>Non è stato possibile effettuare la chiamata: il cellulare non è associato.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone has no mobile number.</source>
        <translation>Non è stato possibile effettuare la chiamata: il cellulare non ha un numero di cellulare.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX gave an unexpected answer.</source>
        <translation>Non è stato possibile effettuare la chiamata: il centralino ha dato una risposta inattesa.</translation>
    </message>
    <message>
        <source>The call could not be placed through the mobile hub number.</source>
        <translation>Non è stato possibile effettuare la chiamata tramite il numero dell&apos;hub mobile.</translation>
    </message>
    <message>
        <source>The call could not be established.</source>
        <translation>Non è stato possibile stabilire la chiamata.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX does not know the device.</source>
        <translation>Non è stato possibile avviare l&apos;associazione: il centralino non conosce il dispositivo.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device is not assigned to you.</source>
        <translation>Non è stato possibile avviare l&apos;associazione: il dispositivo non Le è assegnato.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device&apos;s credentials are not valid.</source>
        <translation>Non è stato possibile avviare l&apos;associazione: le credenziali del dispositivo non sono valide.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX has no external address.</source>
        <translation>Non è stato possibile avviare l&apos;associazione: il centralino non ha un indirizzo esterno.</translation>
    </message>
    <message>
        <source>You are not allowed to pair a mobile phone.</source>
        <translation>Non Le è consentito associare un cellulare.</translation>
    </message>
    <message>
        <source>The pairing could not be started.</source>
        <translation>Non è stato possibile avviare l&apos;associazione.</translation>
    </message>
    <message>
        <source>The PBX could not carry out the request.</source>
        <translation>Il centralino non ha potuto eseguire la richiesta.</translation>
    </message>
    <message>
        <source>The PBX gave an answer that the client does not understand.</source>
        <translation>Il centralino ha dato una risposta che il client non comprende.</translation>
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
        <translation>È offline: download non riuscito.</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>Impossibile scaricare il file: nessuna cartella dei download configurata.</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>Impossibile scaricare il file: la cartella di destinazione configurata &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Download non riuscito.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>Impossibile scaricare il file %1.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Trasferimento del file interrotto.</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not add participant. %1</source>
        <translation>Impossibile aggiungere il partecipante. %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Partecipante rimosso.</translation>
    </message>
    <message>
        <source>Can not remove participant. %1</source>
        <translation>Impossibile rimuovere il partecipante. %1</translation>
    </message>
    <message>
        <source>Can not mute group. %1</source>
        <translation>Impossibile silenziare il gruppo. %1</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>È offline.</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>La nuova password deve essere lunga almeno 8 caratteri.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>La password è stata cambiata.</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>Impossibile cambiare la password. Potrebbe non rispettare i requisiti di complessità delle password.</translation>
    </message>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>Impossibile caricare le impostazioni di inoltro.</translation>
    </message>
    <message>
        <source>Unexpected error while loading redirection settings</source>
        <translation>Errore imprevisto durante il caricamento delle impostazioni di inoltro.</translation>
    </message>
    <message>
        <source>Unknown redirection response</source>
        <translation>Risposta di inoltro sconosciuta.</translation>
    </message>
    <message>
        <source>Redirection could not be changed</source>
        <translation>Non è stato possibile modificare l&apos;inoltro di chiamata.</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>Impossibile comprimere l&apos;immagine del profilo entro il limite di dimensione.</translation>
    </message>
    <message>
        <source>The avatar could not be changed: %1</source>
        <translation>Non è stato possibile cambiare l&apos;immagine del profilo: %1</translation>
    </message>
    <message>
        <source>The new password needs to be less than 50 characters in length</source>
        <translation>La nuova password deve essere lunga meno di 50 caratteri.</translation>
    </message>
</context>
<context>
    <name>service::IpcService</name>
    <message>
        <source>Failed to extract number from tel/sip URI, can&apos;t dial</source>
        <translation>Impossibile estrarre il numero dall&apos;URI tel/sip: impossibile comporre.</translation>
    </message>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>Nessun dispositivo selezionato: impossibile comporre.</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 ha rimosso l&apos;etichetta %2</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 ha aggiunto l&apos;etichetta %2</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Trascrizione non riuscita</translation>
    </message>
    <message>
        <source>Transcription is empty</source>
        <translation>La trascrizione è vuota</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>Non dispone delle autorizzazioni per creare note nella cronologia. Si rivolga al Suo amministratore.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>Non dispone delle autorizzazioni per creare un&apos;etichetta nella cronologia. Si rivolga al Suo amministratore.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>Non dispone delle autorizzazioni per creare etichette nella cronologia. Si rivolga al Suo amministratore.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>Voce della cronologia non trovata: impossibile creare la nota.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>Voce della cronologia non trovata: impossibile creare l&apos;etichetta.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>Voce della cronologia non trovata: impossibile rimuovere l&apos;etichetta.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>Etichetta non trovata sul server. Si rivolga al Suo amministratore.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Si è verificato un problema durante la creazione della nota.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Si è verificato un problema durante la creazione dell&apos;etichetta.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Si è verificato un problema durante la rimozione dell&apos;etichetta.</translation>
    </message>
</context>
<context>
    <name>service::LocationsService</name>
    <message>
        <source>The location could not be changed: %1</source>
        <translation>Non è stato possibile cambiare la sede: %1</translation>
    </message>
    <message>
        <source>The logout from the location failed: %1</source>
        <translation>L&apos;uscita dalla sede non è riuscita: %1</translation>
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
        <translation>Punto esclamativo</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Punto interrogativo</translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation>Segno di spunta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Qualcuno</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 ha cambiato il simbolo in %2</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 ha segnato questa voce come letta</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 ha segnato questa voce come non letta</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Credenziali di autenticazione ricevute. Prosegua nell&apos;app.</translation>
    </message>
    <message>
        <source>Open quvera app</source>
        <translation>Apri l&apos;app quvera</translation>
    </message>
    <message>
        <source>This sign-in answer does not belong to the sign-in in progress.</source>
        <translation>Questa risposta di accesso non appartiene all&apos;accesso in corso.</translation>
    </message>
    <message>
        <source>Nothing was changed. Continue the sign-in in the browser window the app opened.</source>
        <translation>Non è stato modificato nulla. Prosegua l&apos;accesso nella finestra del browser aperta dall&apos;app.</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>L&apos;instradamento in uscita indicato non è stato trovato sul server: viene ripristinato l&apos;ultimo.</translation>
    </message>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Si è verificato un problema durante l&apos;impostazione dell&apos;instradamento in uscita: viene ripristinato l&apos;ultimo.</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Chiamata non riuscita: l&apos;utente non ha configurato un numero di telefono valido.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Chiamata non riuscita: l&apos;utente non è disponibile.</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Chiamata non riuscita.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>Impossibile chiamare un numero vuoto.</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Chiamata non riuscita: è in corso una videochiamata.</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>Impossibile avviare una chiamata di gruppo durante una chiamata attiva.</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Chiamata non riuscita perché ci sono già due chiamate.</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>La chiamata attuale è una chiamata di sistema: impossibile creare una nuova chiamata.</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>La chiamata attuale è una chiamata di gruppo: impossibile creare una nuova chiamata.</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>C&apos;è già una chiamata che squilla: impossibile creare una nuova chiamata.</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>Impossibile chiamare il proprio numero di telefono.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>Impossibile stabilire la chiamata.</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Chiamata non riuscita perché non ha un telefono.</translation>
    </message>
    <message>
        <source>Dial failed. Reason: %1</source>
        <translation>Chiamata non riuscita. Motivo: %1</translation>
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
        <translation>Impossibile creare la conferenza: il video o la condivisione dello schermo è ancora attivo.</translation>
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
        <translation>Impossibile rispondere per assente perché c&apos;è già una chiamata attiva.</translation>
    </message>
</context>
<context>
    <name>service::PlatformService</name>
    <message>
        <source>Shortcuts outside the client are not available on this desktop</source>
        <translation>Le scorciatoie al di fuori del client non sono disponibili su questo desktop.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; cannot be used outside the client: the keyboard has no such key</source>
        <translation>La scorciatoia &quot;%1&quot; non può essere usata al di fuori del client: la tastiera non ha questo tasto.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; is used by another program</source>
        <translation>La scorciatoia &quot;%1&quot; è usata da un altro programma.</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Device not available</source>
        <translation>Dispositivo non disponibile</translation>
    </message>
    <message>
        <source>A trigger&apos;s time is not a valid time of day. Please correct it.</source>
        <translation>L&apos;orario di un attivatore non è un&apos;ora del giorno valida. Lo corregga.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>Non Le è consentito creare, modificare o eliminare profili.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>Il profilo è attivo e non può essere eliminato.</translation>
    </message>
    <message>
        <source>The profile cannot be saved: the PBX cannot use the current time zone &quot;%1&quot;.</source>
        <translation>Impossibile salvare il profilo: il centralino non può usare il fuso orario attuale &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The profile was not saved. Is the Microsoft Teams integration enabled on the PBX?</source>
        <translation>Il profilo non è stato salvato. L&apos;integrazione con Microsoft Teams è attiva sul centralino?</translation>
    </message>
    <message>
        <source>The profile was not saved. Please try again.</source>
        <translation>Il profilo non è stato salvato. Riprovi.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>È offline.</translation>
    </message>
</context>
<context>
    <name>service::SettingsStore</name>
    <message>
        <source>quvera Client cannot start: the disk that holds its data folder %1 is full. Free some space on it and start the client again.</source>
        <translation>quvera Client non può avviarsi: il disco che contiene la sua cartella dei dati %1 è pieno. Liberi spazio sul disco e avvii di nuovo il client.</translation>
    </message>
    <message>
        <source>quvera Client cannot start: it cannot write to its data folder %1. Make sure that the folder can be written and start the client again.</source>
        <translation>quvera Client non può avviarsi: non può scrivere nella sua cartella dei dati %1. Si assicuri che la cartella sia scrivibile e avvii di nuovo il client.</translation>
    </message>
</context>
<context>
    <name>service::StoreService</name>
    <message>
        <source>The local database is locked by another program or cannot be read. Nothing was deleted; close the other program and restart the client.</source>
        <translation>Il database locale è bloccato da un altro programma o non può essere letto. Non è stato eliminato nulla; chiuda l&apos;altro programma e riavvii il client.</translation>
    </message>
</context>
<context>
    <name>service::ThinClientService</name>
    <message>
        <source>Multiple waiting thin client candidates matched workstation &quot;%1&quot;: %2. Automatic takeover was aborted. (NOTE: Only the first 15 characters are compared, due to technical limitations)</source>
        <translation>Più client thin in attesa corrispondono alla postazione &quot;%1&quot;: %2. La presa in carico automatica è stata interrotta. (NOTA: per limiti tecnici vengono confrontati solo i primi 15 caratteri.)</translation>
    </message>
    <message>
        <source>Multiple waiting thin clients were found for this workstation. Automatic takeover was aborted.</source>
        <translation>Per questa postazione sono stati trovati più client thin in attesa. La presa in carico automatica è stata interrotta.</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>You appear to be offline</source>
        <translation>Sembra che sia offline.</translation>
    </message>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Aggiorni il client: il server non supporta la versione installata.</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Istanza del server non disponibile.</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting…</source>
        <translation>Connessione persa. Riconnessione in corso…</translation>
    </message>
</context>
<context>
    <name>service::VidoraService</name>
    <message>
        <source>Failed to start Vidora HTTP Server on Port: %1</source>
        <translation>Impossibile avviare il server HTTP di Vidora sulla porta: %1</translation>
    </message>
    <message>
        <source>Failed to start Vidora WS Server on Port: %1</source>
        <translation>Impossibile avviare il server WS di Vidora sulla porta: %1</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>Impossibile stabilire una connessione sicura con %1.</translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Tipo di messaggio sconosciuto: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>Impossibile inviare il messaggio WhatsApp.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Impossibile inviare il file: non è un file normale.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Impossibile inviare il file: è troppo grande.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it can&apos;t be read</source>
        <translation>Impossibile inviare il file: non può essere letto.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Impossibile inviare il file.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Trasferimento del file interrotto.</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>Impossibile inviare il messaggio WhatsApp con modello.</translation>
    </message>
    <message>
        <source>Can&apos;t mark the WhatsApp conversation as handled</source>
        <translation>Impossibile segnare la conversazione WhatsApp come gestita.</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>Impossibile salvare i dati: il disco è quasi pieno.</translation>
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
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>Impossibile eseguire l&apos;azione &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;: %2</source>
        <translation>Impossibile eseguire l&apos;azione &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>Impossibile esportare le azioni.</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Esportazione delle azioni completata: trova il file nella cartella selezionata.</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>Impossibile importare le azioni: il file non esiste.</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>Impossibile importare le azioni: apertura del file non riuscita.</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>Impossibile importare le azioni: file JSON non valido.</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Importazione delle azioni completata.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Account circle</source>
        <translation>Account</translation>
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
        <translation>Archivio</translation>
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
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Edit square</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Calendar month</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Non interessato</translation>
    </message>
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Corregga le definizioni dei tasti non valide.</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>Impossibile eliminare un messaggio più vecchio di 8 ore.</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Ieri %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Lei</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>ui::ChatListModel</name>
    <message>
        <source>File deleted</source>
        <translation>File eliminato</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Messaggio eliminato</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Lei: %1</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Riavvii il client per cambiare la lingua.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>File %1 salvato.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Si è verificato un problema: non sono stati indicati file o testo da inviare.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti.</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>Uso di %1 come microfono e %2 come altoparlante</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Nuovo dispositivo audio aggiunto: %1. Vuole usarlo?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Nuovi dispositivi audio aggiunti. Vuole usarli?</translation>
    </message>
    <message>
        <source>No speakers available: the softphone cannot be used.</source>
        <translation>Nessun altoparlante disponibile: il softphone non può essere usato.</translation>
    </message>
    <message>
        <source>No microphones available: the softphone cannot be used.</source>
        <translation>Nessun microfono disponibile: il softphone non può essere usato.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>Il dispositivo selezionato configurato non è valido.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My devices</source>
        <translation>I miei dispositivi</translation>
    </message>
    <message>
        <source>Device types</source>
        <translation>Tipi di dispositivo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <translation>Invio del fax non riuscito (%1).</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>File troppo grande: sono ammessi al massimo 10 MB.</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>Impossibile preparare l&apos;invio del file fax. Il server ha segnalato l&apos;errore: %1</translation>
    </message>
    <message>
        <source>no fax job</source>
        <translation>nessun processo fax</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>Impossibile aprire il file (%1): invio del fax annullato.</translation>
    </message>
    <message>
        <source>Uploading the fax failed</source>
        <translation>Caricamento del fax non riuscito.</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>Caricamento di %1: %2%</translation>
    </message>
    <message>
        <source>There is no fax to send</source>
        <translation>Non c&apos;è alcun fax da inviare.</translation>
    </message>
    <message>
        <source>Enter a fax number to send the fax</source>
        <translation>Inserisca un numero di fax per inviare il fax.</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Si è verificato un problema durante l&apos;invio del fax.</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Fax inviato correttamente.</translation>
    </message>
    <message>
        <source>The fax job could not be cancelled</source>
        <translation>Non è stato possibile annullare il processo fax.</translation>
    </message>
</context>
<context>
    <name>service::HeadsetService</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Attivazione del supporto per %1, attenda…</translation>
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
</context>
<context>
    <name>service::NotificationService</name>
    <message>
        <source>New chat messages</source>
        <translation>Nuovi messaggi di chat</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new message(s) in %1</source>
        <extracomment>%1 is the number of chats with its noun, as &quot;3 chats&quot;</extracomment>
        <translation>
            <numerusform>Ha %n nuovo messaggio in %1</numerusform>
            <numerusform>Ha %n nuovi messaggi in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chat(s)</source>
        <translation>
            <numerusform>%n chat</numerusform>
            <numerusform>%n chat</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>Impossibile chiamare %1 perché tutti i dispositivi di questo utente sono disattivati.</translation>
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
    <name>service::PrintFolderService</name>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>Impossibile creare la cartella Send. Controlli le autorizzazioni o selezioni un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to the Sent folder.</source>
        <translation>Impossibile spostare il file %1 nella cartella Sent.</translation>
    </message>
    <message>
        <source>The fax was not sent. %1 stays in the watched folder: send it again or cancel it in the fax drawer.</source>
        <translation>Il fax non è stato inviato. %1 resta nella cartella monitorata: lo invii di nuovo o lo annulli nel pannello dei fax.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>Si è verificato un problema durante la prova di Ghostscript.</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>Prova di Ghostscript riuscita.</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Nuova Kuando Busylight rilevata</translation>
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
</context>
<context>
    <name>ui::LinuxPlatformService</name>
    <message>
        <source>Microphone permission missing</source>
        <translation>Manca l&apos;autorizzazione per il microfono</translation>
    </message>
    <message>
        <source>Quvera client needs screen recording permission to provide screen sharing feature</source>
        <translation>Il client quvera necessita dell&apos;autorizzazione alla registrazione dello schermo per offrire la condivisione dello schermo.</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>Ha composto un numero vuoto o errato.</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No location</source>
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
        <translation>Questo client è attualmente in esecuzione in modalità RDP.</translation>
    </message>
    <message>
        <source>Unable to open link: %1</source>
        <translation>Impossibile aprire il link: %1</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>Ha composto un numero vuoto o errato.</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Chiamata in uscita</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Chiamata attiva</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Messaggio vocale (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Chiamata del team persa (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Chiamata persa (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Messaggio vocale (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Chiamata del team persa (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Chiamata persa (%1)</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Richiama</translation>
    </message>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax ricevuto (%1)</translation>
    </message>
    <message>
        <source>Open fax</source>
        <translation>Apri fax</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nuovo messaggio</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Apri chat</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Pick up call</source>
        <translation>Rispondi per assente</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Risposta per assente</translation>
    </message>
    <message>
        <source>Callback</source>
        <translation>Richiamata</translation>
    </message>
    <message>
        <source>%1 is now available</source>
        <translation>%1 è ora disponibile</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Avvia chiamata</translation>
    </message>
    <message>
        <source>Group call</source>
        <translation>Chiamata di gruppo</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 ha avviato una chiamata di gruppo in %2</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Nuova chiamata di gruppo avviata</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Partecipa alla chiamata di gruppo</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 ha inviato un messaggio WhatsApp</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>Apri la chat WhatsApp</translation>
    </message>
    <message>
        <source>New PDF fax job</source>
        <translation>Nuovo processo fax PDF</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Riaggancia la conferenza</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Chiamata non riuscita: nessun dispositivo selezionato.</translation>
    </message>
</context>
<context>
    <name>service::fax::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>La cartella per l&apos;invio dei PDF non è corretta. Selezioni un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>Non ha l&apos;autorizzazione per leggere i file da %1.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Invia il fax &apos;%1&apos; a &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript non è installato.</translation>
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
        <translation>Telelavoro</translation>
    </message>
    <message>
        <source>Hard working</source>
        <translation>Al lavoro</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Dnd</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Dnd alternative</source>
        <translation>Non disturbare alternativo</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Caffè</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Tè</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Fumo</translation>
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
        <source>Appointments</source>
        <translation>Appuntamenti</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Spesa</translation>
    </message>
    <message>
        <source>Vacation / Non-Work</source>
        <translation>Vacanza / fuori servizio</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Spiaggia</translation>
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
        <translation>Malattia</translation>
    </message>
    <message>
        <source>Commute</source>
        <translation>In viaggio</translation>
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
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Segno di spunta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <source>Green</source>
        <translation>Verde</translation>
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
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
</context>
<context>
    <name>ui::QvAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>Impossibile riprodurre la registrazione: l&apos;URL del file non è impostato.</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>Impossibile riprodurre: l&apos;altoparlante non è configurato.</translation>
    </message>
</context>
<context>
    <name>ui::RefusedNetworkReply</name>
    <message>
        <source>Loading from %1 is not allowed</source>
        <translation>Il caricamento da %1 non è consentito.</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>The renderer mode &quot;%1&quot; cannot start on this computer; &quot;%2&quot; is used</source>
        <translation>La modalità di rendering &quot;%1&quot; non può avviarsi su questo computer; viene usata &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Riavvii il client per cambiare la modalità di rendering.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the automatic choice is used</source>
        <translation>Questo renderer non può avviarsi su questo computer; viene usata la scelta automatica.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the software renderer is used</source>
        <translation>Questo renderer non può avviarsi su questo computer; viene usato il renderer software.</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Silenzioso</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Elettronica</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classica</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Monete</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Carillon</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top hit</source>
        <translation>Risultato migliore</translation>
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
        <translation>Cronologia (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Archivio chat (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Smart off-hook</source>
        <translation>Sgancio intelligente</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Clic per chiamare</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>Passa alla modalità mini</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>Passa alla modalità normale</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>Passa alla modalità estesa</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Chiudi la conversazione corrente</translation>
    </message>
    <message>
        <source>Open contacts</source>
        <translation>Apri i contatti</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Apri la cronologia</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Apri la rubrica</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Apri la pagina iniziale</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>La scorciatoia &quot;%1&quot; è in conflitto con &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>Le scorciatoie sono state ripristinate ai valori predefiniti.</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Un altro client ha registrato la connessione SIP.</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>Il softphone non ha una connessione SIP.</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>Impossibile creare le informazioni di supporto.</translation>
    </message>
    <message>
        <source>Support information saved in the download folder.</source>
        <translation>Informazioni di supporto salvate nella cartella dei download.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Show window</source>
        <translation>Mostra finestra</translation>
    </message>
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
        <translation>Esci dal client</translation>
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
    <name>ui::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Download dell&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>È disponibile una nuova versione: riavvii per installarla.</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Il Suo client è aggiornato.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Download dell&apos;aggiornamento non riuscito. Può riprovare ora o attendere un aggiornamento automatico.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Il Suo canale di aggiornamento &quot;%1&quot; non è più disponibile.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>Impossibile scaricare la versione stabile. Riprovi più tardi.</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Spiaggia</translation>
    </message>
    <message>
        <source>Cafe</source>
        <translation>Caffè</translation>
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
        <translation>Spazio di lavoro</translation>
    </message>
</context>
<context>
    <name>ui::WebViewWindowController</name>
    <message>
        <source>quvera Video Conference</source>
        <translation>Videoconferenza quvera</translation>
    </message>
    <message>
        <source>quvera Doorbell Video</source>
        <translation>Video del citofono quvera</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Impossibile inviare %1</translation>
    </message>
    <message>
        <source>Can not send %1: %2</source>
        <translation>Impossibile inviare %1: %2</translation>
    </message>
</context>
<context>
    <name>service::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>Il supporto per le cuffie %1 è disattivato: non è possibile attivarlo.</translation>
    </message>
</context>
<context>
    <name>service::headset::HidrawHeadsetDriver</name>
    <message>
        <source>No headset of this vendor is connected.</source>
        <translation>Non è collegata alcuna cuffia di questo produttore.</translation>
    </message>
    <message>
        <source>The %1 headset cannot be opened</source>
        <translation>Impossibile aprire le cuffie %1</translation>
    </message>
    <message>
        <source>The client reaches the headset through its hidraw device, which the logged-in user may open once the client&apos;s udev rule (70-quvera-headsets.rules) is installed. Please plug the headset in again, then click try again. (%1)</source>
        <translation>Il client raggiunge le cuffie tramite il loro dispositivo hidraw, che l&apos;utente connesso può aprire una volta installata la regola udev del client (70-quvera-headsets.rules). Ricolleghi le cuffie, quindi faccia clic su Riprova. (%1)</translation>
    </message>
</context>
<context>
    <name>service::headset::JabraHeadset</name>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Attivazione delle cuffie Jabra non riuscita.</translation>
    </message>
</context>
<context>
    <name>service::headset::PolyHeadset</name>
    <message>
        <source>Plantronics Hub isn&apos;t started</source>
        <translation>Plantronics Hub non è avviato</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to be able to use all features of your Plantronics Headset. Please start application. After starting, please click try again.</source>
        <translation>Per usare tutte le funzioni delle Sue cuffie Plantronics ha bisogno dell&apos;applicazione &quot;Plantronics Hub&quot;. Avvii l&apos;applicazione, quindi faccia clic su Riprova.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Software aggiuntivo necessario</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to use all features of your Poly / Plantronics headset. Please download application from %1. After you finished installing and started it, please click to try again.</source>
        <translation>Per usare tutte le funzioni delle Sue cuffie Poly / Plantronics ha bisogno dell&apos;applicazione &quot;Plantronics Hub&quot;. Scarichi l&apos;applicazione da %1. Dopo averla installata e avviata, faccia clic su Riprova.</translation>
    </message>
</context>
<context>
    <name>service::headset::SennheiserHeadset</name>
    <message>
        <source>HeadSetup isn&apos;t started</source>
        <translation>HeadSetup non è avviato</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please start application. After starting, please click try again.</source>
        <translation>Per usare tutte le funzioni delle Sue cuffie EPOS / Sennheiser ha bisogno dell&apos;applicazione &quot;EPOS Connect&quot;. Avvii l&apos;applicazione, quindi faccia clic su Riprova.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Software aggiuntivo necessario</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please download application from %1. After you finished installing, please click on try again</source>
        <translation>Per usare tutte le funzioni delle Sue cuffie EPOS / Sennheiser ha bisogno dell&apos;applicazione &quot;EPOS Connect&quot;. Scarichi l&apos;applicazione da %1. Dopo averla installata, faccia clic su Riprova.</translation>
    </message>
</context>
<context>
    <name>service::headset::YealinkHeadset</name>
    <message>
        <source>No Yealink headset driver on this computer</source>
        <translation>Nessun driver per cuffie Yealink su questo computer</translation>
    </message>
    <message>
        <source>Yealink headsets are not supported on this computer</source>
        <translation>Le cuffie Yealink non sono supportate su questo computer</translation>
    </message>
    <message>
        <source>The Yealink helper program could not be started</source>
        <translation>Non è stato possibile avviare il programma ausiliario Yealink</translation>
    </message>
    <message>
        <source>Unable to support Yealink headset</source>
        <translation>Impossibile supportare le cuffie Yealink</translation>
    </message>
    <message>
        <source>Yealink headset</source>
        <translation>Cuffie Yealink</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>La modalità di debug è attiva</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>È offline.</translation>
    </message>
    <message>
        <source>The PBX did not answer in time.</source>
        <translation>Il centralino non ha risposto in tempo.</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Indirizzo non supportato</translation>
    </message>
    <message>
        <source>Picture too large</source>
        <translation>Immagine troppo grande</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>L&apos;host richiede l&apos;autenticazione</translation>
    </message>
</context>
<context>
    <name>vidoraTranslations</name>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>quvera Video Conference</source>
        <translation>Videoconferenza quvera</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Selezioni un&apos;opzione</translation>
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
        <translation>Qualcun altro sta condividendo lo schermo. Vuole davvero sostituire la condivisione dello schermo?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Anteprima della condivisione dello schermo</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Condivida lo schermo o l&apos;immagine video facendo clic su uno dei pulsanti qui sotto.</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>Vuole condividere lo schermo o solo una finestra?</translation>
    </message>
    <message>
        <source>Getting the camera failed</source>
        <translation>Accesso alla fotocamera non riuscito</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Conceda l&apos;autorizzazione ad accedere alla fotocamera e al microfono.</translation>
    </message>
    <message>
        <source>No camera or microphone found.</source>
        <translation>Nessuna fotocamera o microfono trovato.</translation>
    </message>
    <message>
        <source>The camera or microphone is already in use or unavailable.</source>
        <translation>La fotocamera o il microfono è già in uso o non è disponibile.</translation>
    </message>
    <message>
        <source>An error occurred while accessing media devices.</source>
        <translation>Si è verificato un errore durante l&apos;accesso ai dispositivi multimediali.</translation>
    </message>
    <message>
        <source>Getting the screen or window failed</source>
        <translation>Acquisizione dello schermo o della finestra non riuscita</translation>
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
        <translation>Passa dalla fotocamera anteriore a quella posteriore</translation>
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
        <translation>Nascondi la scelta della fotocamera</translation>
    </message>
    <message>
        <source>Mute yourself</source>
        <translation>Disattiva il microfono</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Condividi lo schermo</translation>
    </message>
    <message>
        <source>Show camera selection</source>
        <translation>Mostra la scelta della fotocamera</translation>
    </message>
    <message>
        <source>Start your camera</source>
        <translation>Avvia la fotocamera</translation>
    </message>
    <message>
        <source>Stop your camera</source>
        <translation>Interrompi la fotocamera</translation>
    </message>
    <message>
        <source>Stop sharing your screen</source>
        <translation>Interrompi la condivisione dello schermo</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Riattiva il microfono</translation>
    </message>
    <message>
        <source>The background could not be applied; the camera picture goes out without it</source>
        <translation>Non è stato possibile applicare lo sfondo; l&apos;immagine della fotocamera viene trasmessa senza.</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Si è verificato un errore.</translation>
    </message>
</context>
</TS>
