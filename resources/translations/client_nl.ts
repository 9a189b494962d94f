<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AccountSettings</name>
    <message>
        <source>The passwords do not match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Het wachtwoord is gewijzigd.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>PIN verbergen</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>PIN weergeven</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Your password is managed outside the telephone system and cannot be changed here.</source>
        <translation>Uw wachtwoord wordt buiten de telefooncentrale beheerd en kan hier niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Repeat the new password</source>
        <translation>Nieuw wachtwoord herhalen</translation>
    </message>
    <message>
        <source>At least 8 and at most 49 characters.</source>
        <translation>Minimaal 8 en maximaal 49 tekens.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Doorschakelen</translation>
    </message>
    <message>
        <source>Your calls are redirected to %1.</source>
        <translation>Uw gesprekken worden doorgeschakeld naar %1.</translation>
    </message>
    <message>
        <source>Your calls are not redirected.</source>
        <translation>Uw gesprekken worden niet doorgeschakeld.</translation>
    </message>
    <message>
        <source>Change call redirection</source>
        <translation>Doorschakelen wijzigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>ActionButtons</name>
    <message>
        <source>More actions</source>
        <translation>Meer acties</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Geef de actie een naam van minimaal 3 tekens.</translation>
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
        <source>Toggle favorite action</source>
        <translation>Actie als favoriet aan/uit</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Minimaal één actie moet een favoriet zijn.</translation>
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
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Parameters van de toepassing</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Deze URL is ongeldig.</translation>
    </message>
    <message>
        <source>Action icon</source>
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
    <message>
        <source>Really delete %1?</source>
        <translation>%1 echt verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Programma kiezen</translation>
    </message>
</context>
<context>
    <name>ActionSettings</name>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Add action</source>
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
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Open an external application when certain events happen. Enter Path to application or HTTP URL (GET). You can use ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} or ${ZKC_SKILL-X} as parameters.</source>
        <translation>Open een externe toepassing wanneer bepaalde gebeurtenissen plaatsvinden. Voer het pad naar de toepassing of een HTTP-URL (GET) in. Als parameters kunt u ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} of ${ZKC_SKILL-X} gebruiken.</translation>
    </message>
    <message>
        <source>Configured actions</source>
        <translation>Ingestelde acties</translation>
    </message>
    <message>
        <source>No actions yet</source>
        <translation>Nog geen acties</translation>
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
        <source>Toggle favorite action</source>
        <translation>Actie als favoriet aan/uit</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Minimaal één actie moet een favoriet zijn.</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>Acties echt opnieuw instellen?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>U staat op het punt al uw acties te verwijderen. Wilt u echt doorgaan?</translation>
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
        <source>Import actions</source>
        <translation>Acties importeren</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Export actions</source>
        <translation>Acties exporteren</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>The address book shows the contacts of vCard files, exported from the address book of this desktop, beside the PBX&apos;s phonebooks, and names the callers it knows.</source>
        <translation>Het adresboek toont naast de telefoonboeken van de telefooncentrale de contacten uit vCard-bestanden die uit het adresboek van deze computer zijn geëxporteerd, en noemt de bellers die het kent.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Opnieuw inlezen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>AddressBookSettings</name>
    <message>
        <source>Show the address book in the phonebooks</source>
        <translation>Adresboek in de telefoonboeken weergeven</translation>
    </message>
    <message>
        <source>vCard file or folder</source>
        <translation>vCard-bestand of -map</translation>
    </message>
    <message>
        <source>No address book chosen</source>
        <translation>Geen adresboek gekozen</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Opnieuw inlezen</translation>
    </message>
    <message>
        <source>Choose a vCard file</source>
        <translation>vCard-bestand kiezen</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>vCard-bestanden (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Choose a folder of vCard files</source>
        <translation>Map met vCard-bestanden kiezen</translation>
    </message>
    <message>
        <source>Address book settings are blocked while importing is in progress</source>
        <translation>De instellingen van het adresboek zijn geblokkeerd zolang het importeren bezig is.</translation>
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
        <translation>HD-audio</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Extern bureaublad</translation>
    </message>
    <message>
        <source>Remote desktop mode (no video on this computer)</source>
        <translation>Modus voor extern bureaublad (geen video op deze computer)</translation>
    </message>
    <message>
        <source>Renderer mode</source>
        <translation>Rendermodus</translation>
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
        <translation>Wordt bij de volgende start van kracht</translation>
    </message>
    <message>
        <source>Mode is set using QV_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>De modus wordt ingesteld met de omgevingsvariabele QV_RENDERER_MODE. Verwijder deze om de modus in de keuzelijst te kunnen wijzigen.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Create support information</source>
        <translation>Ondersteuningsinformatie aanmaken</translation>
    </message>
    <message>
        <source>A zip file with the log and system information for the support team, without passwords or databases, in the download folder.</source>
        <translation>Een zipbestand met het logboek en systeeminformatie voor het ondersteuningsteam, zonder wachtwoorden of databases, in de downloadmap.</translation>
    </message>
    <message>
        <source>Choose a folder for the support information</source>
        <translation>Map voor de ondersteuningsinformatie kiezen</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPanel</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Wat is er nieuw?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>No announcements yet.</source>
        <translation>Nog geen aankondigingen.</translation>
    </message>
    <message>
        <source>All announcements</source>
        <translation>Alle aankondigingen</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Like the system</source>
        <translation>Zoals het systeem</translation>
    </message>
    <message>
        <source>Like the system (not available)</source>
        <translation>Zoals het systeem (niet beschikbaar)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
</context>
<context>
    <name>AudioDeviceSelector</name>
    <message>
        <source>No device</source>
        <translation>Geen apparaat</translation>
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
    <name>AudioSettings</name>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Er is iets misgegaan bij het afspelen van de toon.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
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
        <source>Ringtone speaker</source>
        <translation>Luidspreker voor de beltoon</translation>
    </message>
    <message>
        <source>Handsfree microphone</source>
        <translation>Microfoon voor handsfree</translation>
    </message>
    <message>
        <source>Handsfree speaker</source>
        <translation>Luidspreker voor handsfree</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Beltonen</translation>
    </message>
    <message>
        <source>Different ringtones for internal, external, doorbell and team calls</source>
        <translation>Verschillende beltonen voor interne, externe, deurbel- en teamgesprekken</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Beltoon</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Interne gesprekken</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Externe gesprekken</translation>
    </message>
    <message>
        <source>Doorbell calls</source>
        <translation>Deurbelgesprekken</translation>
    </message>
    <message>
        <source>Team calls</source>
        <translation>Teamgesprekken</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Meldingstoon</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Rescan audio devices</source>
        <translation>Audioapparaten opnieuw zoeken</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue the sign-in in your web browser. This window takes over once you have signed in.</source>
        <translation>Ga verder met aanmelden in uw webbrowser. Dit venster neemt het over zodra u bent aangemeld.</translation>
    </message>
    <message>
        <source>Open the sign-in page again</source>
        <translation>Aanmeldpagina opnieuw openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Your account has access to several telephone systems. Choose the one to sign in to.</source>
        <translation>Uw account heeft toegang tot meerdere telefooncentrales. Kies de centrale waarbij u zich wilt aanmelden.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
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
        <source>The sign-in did not complete. Check your network connection and try again.</source>
        <translation>Het aanmelden is niet voltooid. Controleer uw netwerkverbinding en probeer het opnieuw.</translation>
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
        <source>This account does not belong to the telephone system this client is set up for. To use it, reset the client: its local data (chats, history, settings) are deleted.</source>
        <translation>Dit account hoort niet bij de telefooncentrale waarvoor deze client is ingesteld. Stel de client opnieuw in om het te gebruiken: de lokale gegevens (chats, geschiedenis, instellingen) worden dan verwijderd.</translation>
    </message>
    <message>
        <source>Reset client</source>
        <translation>Client opnieuw instellen</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Your sign-in has expired or was revoked. Please sign in again.</source>
        <translation>Uw aanmelding is verlopen of ingetrokken. Meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>Your account has no access to a telephone system. Ask your administrator, or sign in with another account.</source>
        <translation>Uw account heeft geen toegang tot een telefooncentrale. Vraag het aan uw beheerder of meld u aan met een ander account.</translation>
    </message>
    <message>
        <source>Sign in with another account</source>
        <translation>Aanmelden met een ander account</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Enter the proxy server of your network, or leave the server empty to connect directly.</source>
        <translation>Voer de proxyserver van uw netwerk in, of laat de server leeg om direct verbinding te maken.</translation>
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
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>BlfSetEditorPopup</name>
    <message>
        <source>Unset</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>BLF-toets</translation>
    </message>
    <message>
        <source>Quvera menu key</source>
        <translation>Quvera-menutoets</translation>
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
        <source>Phone keys</source>
        <translation>Functietoetsen</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Gegevens gewijzigd, u moet opslaan!</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Wijzigingen negeren</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Toets toevoegen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>BLF van de telefoon echt opnieuw instellen?</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Opslaan en toepassen</translation>
    </message>
</context>
<context>
    <name>CallNotePopup</name>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Belangrijk</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Note on the call with %1</source>
        <translation>Notitie bij het gesprek met %1</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Notitie schrijven</translation>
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
    <name>CallNotification</name>
    <message>
        <source>Active team call (%1)</source>
        <translation>Actief teamgesprek (%1)</translation>
    </message>
    <message>
        <source>Active forwarded call (%1)</source>
        <translation>Actief doorgeschakeld gesprek (%1)</translation>
    </message>
    <message>
        <source>Active call (%1)</source>
        <translation>Actief gesprek (%1)</translation>
    </message>
    <message>
        <source>Team call on hold (%1)</source>
        <translation>Teamgesprek in de wacht (%1)</translation>
    </message>
    <message>
        <source>Forwarded call on hold (%1)</source>
        <translation>Doorgeschakeld gesprek in de wacht (%1)</translation>
    </message>
    <message>
        <source>Call on hold (%1)</source>
        <translation>Gesprek in de wacht (%1)</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Uitgaand gesprek</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Wachtend gesprek</translation>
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
        <source>Show details</source>
        <translation>Details weergeven</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>In de wacht zetten</translation>
    </message>
    <message>
        <source>Resume the call</source>
        <translation>Gesprek hervatten</translation>
    </message>
    <message>
        <source>Hold the call</source>
        <translation>Gesprek in de wacht zetten</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Ophangen en aannemen</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Ophangen en het wachtende gesprek aannemen</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>In de wacht zetten en het wachtende gesprek aannemen</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Gesprek aannemen</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Gesprek ophangen</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>Calling…</source>
        <translation>Bellen…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkomend gesprek</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>In conferentie</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>In de wacht</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Wordt opgebouwd</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beëindigd</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>In de wacht zetten</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Doorverbinden</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Verbinden met %1</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Toestel wisselen</translation>
    </message>
    <message>
        <source>Swap calls</source>
        <translation>Gesprekken wisselen</translation>
    </message>
    <message>
        <source>Save to phonebook</source>
        <translation>Opslaan in telefoonboek</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferentie</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Toetsenblok</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Microfoon aanzetten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Microfoon dempen</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Doorverbinden naar</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Beide doorverbinden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Enter a number or extension</source>
        <translation>Voer een nummer of toestelnummer in</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Call the voicemail box</source>
        <translation>Voicemail bellen</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Fax verzenden</translation>
    </message>
    <message>
        <source>Can&apos;t send the fax: you&apos;re offline.</source>
        <translation>Kan de fax niet verzenden: u bent offline.</translation>
    </message>
    <message>
        <source>All routes</source>
        <translation>Alle routes</translation>
    </message>
    <message>
        <source>Phone keys</source>
        <translation>Functietoetsen</translation>
    </message>
    <message>
        <source>Calls go out from %1</source>
        <translation>Gesprekken gaan uit via %1</translation>
    </message>
    <message>
        <source>No phone selected</source>
        <translation>Geen telefoon gekozen</translation>
    </message>
    <message>
        <source>Other calls</source>
        <translation>Andere gesprekken</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Geen gesprekken</translation>
    </message>
    <message>
        <source>Calls to pick up</source>
        <translation>Over te nemen gesprekken</translation>
    </message>
    <message>
        <source>%1 calls %2 via %3</source>
        <translation>%1 belt %2 via %3</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 belt %2</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Overnemen</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>Callback</source>
        <translation>Terugbelverzoek</translation>
    </message>
    <message>
        <source>%1 (%2) is now available</source>
        <translation>%1 (%2) is nu beschikbaar</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Gesprek starten</translation>
    </message>
</context>
<context>
    <name>ChangeFollowMeAction</name>
    <message>
        <source>Phones</source>
        <translation>Telefoons</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>De telefooncentrale staat niet toe dat u dit toestel wijzigt.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Interne gesprekken</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Externe gesprekken</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Wachtrijgesprekken</translation>
    </message>
    <message>
        <source>after</source>
        <translation>na</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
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
        <translation>Namen en berichten zoeken</translation>
    </message>
    <message>
        <source>No chat matches the search.</source>
        <translation>Geen chat komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>No chats yet. Start one from Contacts.</source>
        <translation>Nog geen chats. Begin er een vanuit Contacten.</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>De berichttekst is te lang: maximaal %1 tekens.</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nieuw bericht</translation>
    </message>
    <message>
        <source>Type a message ...</source>
        <translation>Typ een bericht…</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Bericht verzenden</translation>
    </message>
</context>
<context>
    <name>ChatsView</name>
    <message numerus="yes">
        <source>%n unread message(s). Choose a chat from the list to read it.</source>
        <translation>
            <numerusform>%n ongelezen bericht. Kies een chat uit de lijst om het te lezen.</numerusform>
            <numerusform>%n ongelezen berichten. Kies een chat uit de lijst om ze te lezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a chat from the list, or start one from Contacts.</source>
        <translation>Kies een chat uit de lijst, of begin er een vanuit Contacten.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
</context>
<context>
    <name>ClientInitializationPane</name>
    <message>
        <source>Preparing the local data</source>
        <translation>De lokale gegevens worden voorbereid</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Synchronising with the server</source>
        <translation>Synchroniseren met de server</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conferentie met %n deelnemer</numerusform>
            <numerusform>Conferentie met %n deelnemers</numerusform>
        </translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Conferentie ophangen</translation>
    </message>
</context>
<context>
    <name>ConferencePanel</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conferentie met %n deelnemer</numerusform>
            <numerusform>Conferentie met %n deelnemers</numerusform>
        </translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Microfoon aanzetten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Microfoon dempen</translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Conferentie ophangen</translation>
    </message>
</context>
<context>
    <name>ConfigureProfile</name>
    <message>
        <source>New profile</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profiel bewerken</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Het profiel is niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>The profile was not saved.</source>
        <translation>Het profiel is niet opgeslagen.</translation>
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
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileTimeTrigger</name>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Time trigger</source>
        <translation>Tijdtrigger</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Maandag t/m vrijdag</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 lokale tijd)</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Tijdzone: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionErrorToast</name>
    <message>
        <source>Retry login</source>
        <translation>Opnieuw aanmelden</translation>
    </message>
</context>
<context>
    <name>ContactsView</name>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefoonboek</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Adresboek</translation>
    </message>
</context>
<context>
    <name>ConversationView</name>
    <message>
        <source>Sent</source>
        <translation>Verzonden</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Afgeleverd</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Weergegeven</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelezen</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Groepsinstellingen</translation>
    </message>
    <message>
        <source>This message was deleted</source>
        <translation>Dit bericht is verwijderd</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Gemist gesprek</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Gesprek</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>%1
Click to take yours back</source>
        <translation>%1
Klik om die van u terug te nemen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Not sent yet: goes out once the client is online</source>
        <translation>Nog niet verzonden: wordt verzonden zodra de client online is</translation>
    </message>
    <message>
        <source>More reactions</source>
        <translation>Meer reacties</translation>
    </message>
    <message>
        <source>%1 is typing …</source>
        <translation>%1 is aan het typen…</translation>
    </message>
    <message>
        <source>%1 are typing …</source>
        <translation>%1 zijn aan het typen…</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Bestanden verzenden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Bestanden bijvoegen</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Schrijf een bericht</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Emoji invoegen</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Nog geen berichten</translation>
    </message>
</context>
<context>
    <name>DebugModeToast</name>
    <message>
        <source>Create support information</source>
        <translation>Ondersteuningsinformatie aanmaken</translation>
    </message>
</context>
<context>
    <name>DeviceChooser</name>
    <message>
        <source>No device selected</source>
        <translation>Geen toestel gekozen</translation>
    </message>
    <message>
        <source>The device that places your calls</source>
        <translation>Het toestel waarmee u belt</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Selected device</source>
        <translation>Gekozen toestel</translation>
    </message>
    <message>
        <source>Calls are placed on: %1</source>
        <translation>Gesprekken lopen via: %1</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Geen toestel gekozen</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Registered with the PBX</source>
        <translation>Geregistreerd bij de telefooncentrale</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>Niet geregistreerd</translation>
    </message>
</context>
<context>
    <name>DoorbellNotification</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Deurbel: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Deur openen</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Video openen</translation>
    </message>
    <message>
        <source>Open the door intercom&apos;s video in a window of its own</source>
        <translation>Video van de deurintercom in een eigen venster openen</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Gesprek aannemen</translation>
    </message>
    <message>
        <source>Hangup call</source>
        <translation>Gesprek ophangen</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>De deur is geopend.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>De deur kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>DoorbellPanel</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Deurbel: %1</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Video openen</translation>
    </message>
    <message>
        <source>Show the door&apos;s camera</source>
        <translation>Camera van de deur weergeven</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Deur openen</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>De deur is geopend.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>De deur kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Recently used</source>
        <translation>Recent gebruikt</translation>
    </message>
    <message>
        <source>Smileys &amp; people</source>
        <translation>Smileys en mensen</translation>
    </message>
    <message>
        <source>Animals &amp; nature</source>
        <translation>Dieren en natuur</translation>
    </message>
    <message>
        <source>Food &amp; drink</source>
        <translation>Eten en drinken</translation>
    </message>
    <message>
        <source>Travel &amp; places</source>
        <translation>Reizen en plaatsen</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activiteiten</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Voorwerpen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Vlaggen</translation>
    </message>
    <message>
        <source>Choose a skin tone</source>
        <translation>Huidskleur kiezen</translation>
    </message>
    <message>
        <source>The emoji you use show here.</source>
        <translation>De emoji die u gebruikt, verschijnen hier.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobiel</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privé</translation>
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
        <translation>Kies een item</translation>
    </message>
    <message>
        <source>Call phone</source>
        <translation>Telefoon bellen</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>Mobiel bellen</translation>
    </message>
    <message>
        <source>Call home</source>
        <translation>Privé bellen</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>WhatsApp-bericht verzenden naar: %1</translation>
    </message>
    <message>
        <source>Copy to private phonebook</source>
        <translation>Kopiëren naar privételefoonboek</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>This entry is read-only.</source>
        <translation>Dit item is alleen-lezen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Switch log</source>
        <translation>Schakellogboek</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>ingeschakeld</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>uitgeschakeld</translation>
    </message>
    <message>
        <source>Nobody has switched it yet</source>
        <translation>Nog niemand heeft deze geschakeld</translation>
    </message>
</context>
<context>
    <name>FaxFileDialog</name>
    <message>
        <source>Send a fax</source>
        <translation>Fax verzenden</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>FaxReceivedNotification</name>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax ontvangen (%1)</translation>
    </message>
    <message>
        <source>Fax received</source>
        <translation>Fax ontvangen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open the received fax</source>
        <translation>Ontvangen fax openen</translation>
    </message>
</context>
<context>
    <name>FileToast</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Weergeven in map</translation>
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
        <translation>Bij geen enkel gesprek gaat een toestel over.</translation>
    </message>
    <message>
        <source>Your devices ring for every kind of call.</source>
        <translation>Uw toestellen gaan over bij elk soort gesprek.</translation>
    </message>
    <message>
        <source>No devices in your current locations</source>
        <translation>Geen toestellen op uw huidige locaties</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>De telefooncentrale staat niet toe dat u dit toestel wijzigt.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Interne gesprekken</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Externe gesprekken</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Wachtrijgesprekken</translation>
    </message>
    <message>
        <source>after</source>
        <translation>na</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Sent to the PBX</source>
        <translation>Naar de telefooncentrale verzonden</translation>
    </message>
    <message>
        <source>No device rings for internal, external and queue calls.</source>
        <translation>Bij interne, externe en wachtrijgesprekken gaat geen toestel over.</translation>
    </message>
    <message>
        <source>No device rings for internal and external calls.</source>
        <translation>Bij interne en externe gesprekken gaat geen toestel over.</translation>
    </message>
    <message>
        <source>No device rings for internal and queue calls.</source>
        <translation>Bij interne en wachtrijgesprekken gaat geen toestel over.</translation>
    </message>
    <message>
        <source>No device rings for external and queue calls.</source>
        <translation>Bij externe en wachtrijgesprekken gaat geen toestel over.</translation>
    </message>
    <message>
        <source>No device rings for internal calls.</source>
        <translation>Bij interne gesprekken gaat geen toestel over.</translation>
    </message>
    <message>
        <source>No device rings for external calls.</source>
        <translation>Bij externe gesprekken gaat geen toestel over.</translation>
    </message>
    <message>
        <source>No device rings for queue calls.</source>
        <translation>Bij wachtrijgesprekken gaat geen toestel over.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Downloadmap</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>Downloadmap niet ingesteld!</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Downloadmap openen</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>Contactenlijst</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>op naam</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>op toestelnummer</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>op recente activiteit</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Afwezig na</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) without input</source>
        <translation>
            <numerusform>%n minuut zonder invoer</numerusform>
            <numerusform>%n minuten zonder invoer</numerusform>
        </translation>
    </message>
    <message>
        <source>This desktop does not tell the client when you were last active: you are shown away only while the screen is locked.</source>
        <translation>Deze computer laat de client niet weten wanneer u voor het laatst actief was: u wordt alleen als afwezig weergegeven zolang het scherm vergrendeld is.</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Geavanceerde instellingen weergeven</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Scrollinertie verminderen</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback verzenden</translation>
    </message>
    <message>
        <source>Choose download folder…</source>
        <translation>Downloadmap kiezen…</translation>
    </message>
</context>
<context>
    <name>GenericNotification</name>
    <message>
        <source>Show</source>
        <translation>Weergeven</translation>
    </message>
    <message>
        <source>Show in client</source>
        <translation>Weergeven in de client</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Groepsgesprek</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 heeft een groepsgesprek gestart in %2</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Nieuw groepsgesprek gestart</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Deelnemen aan groepsgesprek</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Not muted</source>
        <translation>Niet gedempt</translation>
    </message>
    <message>
        <source>Mute for 8 hours</source>
        <translation>8 uur dempen</translation>
    </message>
    <message>
        <source>Mute for 1 week</source>
        <translation>1 week dempen</translation>
    </message>
    <message>
        <source>Mute for 1 month</source>
        <translation>1 maand dempen</translation>
    </message>
    <message>
        <source>Mute forever</source>
        <translation>Altijd dempen</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Groepsinstellingen</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Afbeelding wijzigen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Naam van de groep</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Muted until %1</source>
        <translation>Gedempt tot %1</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>Find users</source>
        <translation>Gebruikers zoeken</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Uit de groep verwijderen</translation>
    </message>
    <message>
        <source>Hide users</source>
        <translation>Gebruikers verbergen</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Deelnemers toevoegen</translation>
    </message>
    <message>
        <source>Add (%1)</source>
        <translation>Toevoegen (%1)</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Groep verlaten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Leave this group?</source>
        <translation>Deze groep verlaten?</translation>
    </message>
    <message>
        <source>You will no longer receive its messages.</source>
        <translation>U ontvangt dan geen berichten meer van deze groep.</translation>
    </message>
    <message numerus="yes">
        <source>Members (%n chosen)</source>
        <translation>
            <numerusform>Leden (%n gekozen)</numerusform>
            <numerusform>Leden (%n gekozen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Enabling support</source>
        <translation>Ondersteuning wordt ingeschakeld</translation>
    </message>
    <message>
        <source>Please wait while we&apos;re activating the necessary services.</source>
        <translation>Een ogenblik geduld: de benodigde diensten worden geactiveerd.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Stop and ignore %1 in future</source>
        <translation>Stoppen en %1 voortaan negeren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>HeadsetSettings</name>
    <message>
        <source>Not available on this computer</source>
        <translation>Niet beschikbaar op deze computer</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Genegeerd</translation>
    </message>
    <message>
        <source>Not available: %1 does not answer</source>
        <translation>Niet beschikbaar: %1 reageert niet</translation>
    </message>
    <message>
        <source>Auto: enabled when a device is attached</source>
        <translation>Automatisch: ingeschakeld wanneer een apparaat is aangesloten</translation>
    </message>
    <message>
        <source>Headsets</source>
        <translation>Headsets</translation>
    </message>
    <message>
        <source>Headsets answer, hold and end your softphone&apos;s calls with their buttons; the Busylight shows your colleagues whether you are on the phone.</source>
        <translation>Headsets nemen de gesprekken van uw softphone aan, zetten ze in de wacht en beëindigen ze met hun knoppen; de Busylight laat uw collega&apos;s zien of u aan het bellen bent.</translation>
    </message>
    <message>
        <source>Select the softphone as your device to change the headset settings.</source>
        <translation>Kies de softphone als uw toestel om de headsetinstellingen te wijzigen.</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (actief)</translation>
    </message>
    <message>
        <source>%1 (inactive)</source>
        <translation>%1 (inactief)</translation>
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
        <source>Kuando ringtone</source>
        <translation>Kuando-beltoon</translation>
    </message>
    <message>
        <source>Kuando ringtone volume</source>
        <translation>Volume van de Kuando-beltoon</translation>
    </message>
</context>
<context>
    <name>HeadsetToastButtons</name>
    <message>
        <source>Configure</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Ignore %1</source>
        <translation>%1 negeren</translation>
    </message>
</context>
<context>
    <name>JournalDetails</name>
    <message>
        <source>Select an entry to see its details</source>
        <translation>Kies een item om de details te zien</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Gesprek</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefoonboek</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Ringing time</source>
        <translation>Beltijd</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Wachttijd</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>Gespreks-ID</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Terugbellen</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Markeren als ongelezen</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Markeren als gelezen</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Details kopiëren</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Verzenden per e-mail</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Voicemail, %1 s, beluisterd</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Voicemail, %1 s, nieuw</translation>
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
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Open in the default player</source>
        <translation>Openen in de standaardspeler</translation>
    </message>
    <message>
        <source>Mark as new</source>
        <translation>Markeren als nieuw</translation>
    </message>
    <message>
        <source>Mark as heard</source>
        <translation>Markeren als beluisterd</translation>
    </message>
    <message>
        <source>Received fax</source>
        <translation>Ontvangen fax</translation>
    </message>
    <message>
        <source>Download fax</source>
        <translation>Fax downloaden</translation>
    </message>
    <message>
        <source>Call path</source>
        <translation>Gespreksverloop</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Recording %1, %2 s</source>
        <translation>Opname %1, %2 s</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 wrote (%2)</source>
        <translation>%1 schreef (%2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Geen notities</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Notitie schrijven</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>No labels</source>
        <translation>Geen labels</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label toevoegen</translation>
    </message>
    <message>
        <source>Remove label</source>
        <translation>Label verwijderen</translation>
    </message>
    <message>
        <source>Remove this label from the call?</source>
        <translation>Dit label van het gesprek verwijderen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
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
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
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
        <source>Incoming</source>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>System calls</source>
        <translation>Systeemgesprekken</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>WhatsApp-berichten</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter opnieuw instellen</translation>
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
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Voicemail, %1 s, beluisterd</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Voicemail, %1 s, nieuw</translation>
    </message>
</context>
<context>
    <name>JournalView</name>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n ongelezen</numerusform>
            <numerusform>%n ongelezen</numerusform>
        </translation>
    </message>
    <message>
        <source>Filters (on)</source>
        <translation>Filters (aan)</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Alles markeren als gelezen</translation>
    </message>
    <message>
        <source>Calls (%1)</source>
        <translation>Gesprekken (%1)</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Gesprekken</translation>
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
        <translation>Naam, nummer, label of notitie zoeken</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle gesprekken</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ongelezen</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Geen berichten</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Geen gesprekken</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Please configure your Kuando Busylight.</source>
        <translation>Stel uw Kuando Busylight in.</translation>
    </message>
</context>
<context>
    <name>KuandoRingtoneSettings</name>
    <message>
        <source>Ringtone</source>
        <translation>Beltoon</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Volume van de beltoon</translation>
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
    <name>LabelPickerPopup</name>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>The PBX has no labels.</source>
        <translation>De telefooncentrale heeft geen labels.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>Labels zonder waarden kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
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
        <translation>Locatie kiezen…</translation>
    </message>
    <message>
        <source>Choose from all locations</source>
        <translation>Kiezen uit alle locaties</translation>
    </message>
</context>
<context>
    <name>LocationPickerPopup</name>
    <message>
        <source>Choose a location</source>
        <translation>Locatie kiezen</translation>
    </message>
    <message>
        <source>Filter locations</source>
        <translation>Locaties filteren</translation>
    </message>
    <message>
        <source>No locations</source>
        <translation>Geen locaties</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>LoginPane</name>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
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
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Gesprekken</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Telefoonboek</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>Kan de fax niet verzenden. Er is geen virtueel faxapparaat beschikbaar.</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Voicemail (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Gemist teamgesprek (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Gemist gesprek (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Voicemail (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Gemist teamgesprek (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Gemist gesprek (%1)</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Play voicemail</source>
        <translation>Voicemail afspelen</translation>
    </message>
    <message>
        <source>Call back the missed call</source>
        <translation>Het gemiste gesprek terugbellen</translation>
    </message>
</context>
<context>
    <name>MobileDevices</name>
    <message>
        <source>Mobile devices</source>
        <translation>Mobiele toestellen</translation>
    </message>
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
        <source>Unpair device</source>
        <translation>Toestel ontkoppelen</translation>
    </message>
    <message>
        <source>Do you really want to unpair %1? The mobile app can no longer use it.</source>
        <translation>Wilt u %1 echt ontkoppelen? De mobiele app kan het dan niet meer gebruiken.</translation>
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
    <name>MuteGroupAction</name>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Alle groepen</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Gesprekken</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Presence profile</source>
        <translation>Aanwezigheidsprofiel</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Sign in with your quvera account. The sign-in page opens in your web browser.</source>
        <translation>Meld u aan met uw quvera-account. De aanmeldpagina wordt in uw webbrowser geopend.</translation>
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
        <source>Notification settings</source>
        <translation>Meldingsinstellingen</translation>
    </message>
    <message>
        <source>Native notifications Linux</source>
        <translation>Systeemmeldingen Linux</translation>
    </message>
    <message>
        <source>Native notifications</source>
        <translation>Systeemmeldingen</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m in a group call</source>
        <translation>Meldingen onderdrukken tijdens een groepsgesprek</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m sharing my screen</source>
        <translation>Meldingen onderdrukken terwijl ik mijn scherm deel</translation>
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
        <translation>Alleen tijdens het overgaan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Missed call notifications</source>
        <translation>Meldingen van gemiste gesprekken</translation>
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
        <source>Other notifications</source>
        <translation>Andere meldingen</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Meldingen voor overnemen</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Meldingen van groepsgesprekken</translation>
    </message>
    <message>
        <source>Incoming messages</source>
        <translation>Inkomende berichten</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>WhatsApp-berichten</translation>
    </message>
    <message>
        <source>Duration for incoming messages</source>
        <translation>Weergaveduur van inkomende berichten</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Meldingstoon</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
</context>
<context>
    <name>OfflineToast</name>
    <message>
        <source>Try reconnect</source>
        <translation>Opnieuw verbinden</translation>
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
        <translation>U probeert %1 te bellen als %2. Oorspronkelijk hebt u het gesprek aangenomen als %3. Kies de identiteit of trunk waarmee u wilt bellen.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>U probeert %1 te bellen als %2. Oorspronkelijk hebt u gebeld als %3. Kies de identiteit of trunk waarmee u wilt bellen.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>U probeert %1 te bellen als %2. Oorspronkelijk heeft %3 het gesprek aangenomen als %4. Kies de identiteit of trunk waarmee u wilt bellen.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>U probeert %1 te bellen als %2. Oorspronkelijk heeft %3 gebeld als %4. Kies de identiteit of trunk waarmee u wilt bellen.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Uitgaande route voor %1</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Gesprek starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>My own line</source>
        <translation>Mijn eigen lijn</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Uitgaande route</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Nog %1:%2 minuten geldig</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>Koppelen is op dit moment niet mogelijk. Neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <translation>%1 koppelen</translation>
    </message>
    <message>
        <source>Scan this code with the mobile app to use this telephone with your account.</source>
        <translation>Scan deze code met de mobiele app om deze telefoon met uw account te gebruiken.</translation>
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
        <source>%1 is paired</source>
        <translation>%1 is gekoppeld</translation>
    </message>
    <message>
        <source>The mobile app can now place and take your calls.</source>
        <translation>De mobiele app kan nu uw gesprekken voeren en aannemen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New PDF fax job</source>
        <translation>Nieuwe PDF-faxopdracht</translation>
    </message>
    <message numerus="yes">
        <source>Automatically send fax to %1 in %n second(s)</source>
        <translation>
            <numerusform>Fax wordt over %n seconde automatisch naar %1 verzonden</numerusform>
            <numerusform>Fax wordt over %n seconden automatisch naar %1 verzonden</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Cancel the fax job</source>
        <translation>Faxopdracht annuleren</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Weergeven</translation>
    </message>
    <message>
        <source>Show fax job in client</source>
        <translation>Faxopdracht weergeven in de client</translation>
    </message>
</context>
<context>
    <name>PdfWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>PDF-bewaking</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Elk *.pdf-bestand dat in deze map wordt geplaatst, wordt na verwerking door de client naar de submap Send verplaatst, ook als u de faxopdracht annuleert.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Bewaakte map</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>Bewaakte map niet ingesteld!</translation>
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
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>Faxstuurvelden kunnen automatisch uit het gedetecteerde PDF-bestand worden gehaald. Om de stuurvelden te gebruiken, moet het PDF-bestand ten minste &apos;@@+FAX:(number)@@&apos; bevatten, zodat het bestemmingsnummer kan worden uitgelezen. Daarnaast kan de titel van de opdracht worden uitgelezen met &apos;@@+TAG:(jobTitle)@@&apos;.</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Pad naar het uitvoerbare bestand van Ghostscript</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>Ghostscript-pad niet ingesteld!</translation>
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
        <translation>Verzendvertraging (sec)</translation>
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
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>WhatsApp-bericht verzenden naar: %1</translation>
    </message>
    <message>
        <source>This phonebook has no entries</source>
        <translation>Dit telefoonboek heeft geen items.</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>Er zijn geen items in het telefoonboek die aan het filter voldoen.</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>Pick up call</source>
        <translation>Gesprek overnemen</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Alle labels weergeven</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Het gesprek overnemen</translation>
    </message>
</context>
<context>
    <name>PlaceholderPanel</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>When entering the profile</source>
        <translation>Bij het activeren van het profiel</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>Bij het verlaten van het profiel</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Actie toevoegen</translation>
    </message>
    <message>
        <source>No actions</source>
        <translation>Geen acties</translation>
    </message>
</context>
<context>
    <name>ProfileDetails</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Naam van het profiel</translation>
    </message>
    <message>
        <source>Colour</source>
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
        <source>Others see the status icon of this profile</source>
        <translation>Anderen zien het statuspictogram van dit profiel</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Triggers negeren</translation>
    </message>
    <message>
        <source>Triggers of other profiles do not switch away from this profile</source>
        <translation>Triggers van andere profielen schakelen niet weg van dit profiel</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>The times of the profile&apos;s triggers are meant in this time zone.</source>
        <translation>De tijden van de triggers van het profiel gelden in deze tijdzone.</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Status text</source>
        <translation>Statustekst</translation>
    </message>
    <message>
        <source>Set status text</source>
        <translation>Statustekst instellen</translation>
    </message>
    <message>
        <source>Remove status text</source>
        <translation>Statustekst verwijderen</translation>
    </message>
    <message>
        <source>Configure profiles</source>
        <translation>Profielen instellen</translation>
    </message>
</context>
<context>
    <name>ProfilePageFrame</name>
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
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Profiel toevoegen</translation>
    </message>
    <message>
        <source>No profiles</source>
        <translation>Geen profielen</translation>
    </message>
    <message>
        <source>This profile is set by the PBX</source>
        <translation>Dit profiel wordt door de telefooncentrale ingesteld</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Profiel verwijderen</translation>
    </message>
    <message>
        <source>Really delete profile?
%1</source>
        <translation>Profiel echt verwijderen?
%1</translation>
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
    <name>ProfileTriggers</name>
    <message>
        <source>Switch into this profile</source>
        <translation>Naar dit profiel overschakelen</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Trigger toevoegen</translation>
    </message>
    <message>
        <source>This profile resists triggers: while it is active, no trigger switches away from it.</source>
        <translation>Dit profiel negeert triggers: zolang het actief is, schakelt geen enkele trigger ervan weg.</translation>
    </message>
    <message>
        <source>No triggers</source>
        <translation>Geen triggers</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>om %1</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy removed, connecting directly.</source>
        <translation>Proxy verwijderd, er wordt direct verbinding gemaakt.</translation>
    </message>
    <message>
        <source>Proxy settings applied.</source>
        <translation>Proxy-instellingen toegepast.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Enter the HTTP proxy of your network, or leave the server empty to connect directly.</source>
        <translation>Voer de HTTP-proxy van uw netwerk in, of laat de server leeg om direct verbinding te maken.</translation>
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
        <source>The port must be a number from 1 to 65535.</source>
        <translation>De poort moet een getal van 1 tot 65535 zijn.</translation>
    </message>
    <message>
        <source>Apply proxy settings</source>
        <translation>Proxy-instellingen toepassen</translation>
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
        <source>%1 h %2 min %3 sec</source>
        <translation>%1 u %2 min %3 sec</translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 sec</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sec</translation>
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
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Bericht mislukt. De app-gebruiker kon niet worden geverifieerd.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Bericht mislukt. De berichtdoorvoer van de Cloud API is bereikt.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>Het bericht is niet verzonden als onderdeel van een experiment.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>Het bericht kon door een onbekende fout niet worden verzonden.</translation>
    </message>
    <message>
        <source>Message failed. Permission is either not granted or has been removed.</source>
        <translation>Bericht mislukt. De toestemming is niet verleend of is ingetrokken.</translation>
    </message>
    <message>
        <source>Message failed. The request is missing a required parameter.</source>
        <translation>Bericht mislukt. In het verzoek ontbreekt een vereiste parameter.</translation>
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
        <translation>Het bericht kan niet worden afgeleverd.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Bericht mislukt. Er is een fout opgetreden met uw betaalmethode.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>Het bericht kon niet worden verzonden, omdat er meer dan 24 uur zijn verstreken sinds de ontvanger voor het laatst op het afzendernummer heeft gereageerd. Gebruik een [sjabloon](do:openTemplateEditor) om een nieuw gesprek te beginnen.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>Het bericht kon niet worden verzonden, omdat er beperkingen gelden voor het aantal berichten dat vanaf dit telefoonnummer kan worden verzonden.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Dit bericht is niet afgeleverd om een gezonde betrokkenheid binnen het ecosysteem te behouden.</translation>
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
        <translation>De in het bericht gebruikte media kunnen niet worden geüpload.</translation>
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
        <translation>Het bericht kon niet worden verzonden door een onbekende fout in de parameters van uw verzoek.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>Het bericht kon niet worden verzonden. Er is iets misgegaan; neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>%1 hours %2 min %3 sec</source>
        <translation>%1 uur %2 min %3 sec</translation>
    </message>
    <message>
        <source>a WhatsApp audio file may have at most %1, this one has %2</source>
        <translation>een WhatsApp-audiobestand mag maximaal %1 zijn, dit bestand is %2</translation>
    </message>
    <message>
        <source>a WhatsApp document may have at most %1, this one has %2</source>
        <translation>een WhatsApp-document mag maximaal %1 zijn, dit document is %2</translation>
    </message>
    <message>
        <source>a WhatsApp image may have at most %1, this one has %2</source>
        <translation>een WhatsApp-afbeelding mag maximaal %1 zijn, deze afbeelding is %2</translation>
    </message>
    <message>
        <source>a WhatsApp video may have at most %1, this one has %2</source>
        <translation>een WhatsApp-video mag maximaal %1 zijn, deze video is %2</translation>
    </message>
    <message>
        <source>a WhatsApp sticker may have at most %1, this one has %2</source>
        <translation>een WhatsApp-sticker mag maximaal %1 zijn, deze sticker is %2</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>het bestand bestaat niet of is geen gewoon bestand</translation>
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
        <translation>niet-ondersteund mediatype voor WhatsApp (%1)</translation>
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
        <source>Republic of Kazakhstan</source>
        <translation>Republiek Kazachstan</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abchazië</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russische Federatie</translation>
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
        <translation>Aanmelden bij</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle teams</translation>
    </message>
</context>
<context>
    <name>QueueLogoutAction</name>
    <message>
        <source>Logout from</source>
        <translation>Afmelden bij</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle teams</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>Pause in</source>
        <translation>Pauze in</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle teams</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
</context>
<context>
    <name>QueueUnpauseAction</name>
    <message>
        <source>Unpause in</source>
        <translation>Pauze beëindigen in</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Alle teams</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>De instellingen voor doorschakelen konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Failed to update redirection settings</source>
        <translation>De instellingen voor doorschakelen konden niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Doorschakelen</translation>
    </message>
    <message>
        <source>Redirect my calls</source>
        <translation>Mijn gesprekken doorschakelen</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Als ik niet bereikbaar ben</translation>
    </message>
    <message>
        <source>Redirect to</source>
        <translation>Doorschakelen naar</translation>
    </message>
    <message>
        <source>%1 (when I can&apos;t be reached)</source>
        <translation>%1 (als ik niet bereikbaar ben)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>RequestPopup</name>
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
    <name>RestartToast</name>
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
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>RingtoneSelector</name>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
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
        <translation>op naam</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>op toestelnummer</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>op recente activiteit</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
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
        <source>Unread messages</source>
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
        <translation>Deurbellen</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>New WhatsApp chat</source>
        <translation>Nieuwe WhatsApp-chat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Alle contacten</translation>
    </message>
    <message>
        <source>Tell me when available</source>
        <translation>Laten weten wanneer beschikbaar</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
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
        <translation>Geschiedenis (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Chatarchief (%1)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles weergeven</translation>
    </message>
    <message>
        <source>No hits</source>
        <translation>Geen resultaten</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Recente zoekopdrachten</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Lijst met recente zoekopdrachten wissen</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>Sommige items konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Nothing opened from the search yet</source>
        <translation>Nog niets vanuit de zoekopdracht geopend</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Uitgaande route kiezen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Op dit moment is alleen de route &apos;mijzelf&apos; beschikbaar. Neem contact op met uw systeembeheerder om trunklijnen of andere uitgaande routes te laten instellen, zodat er meer routeringsopties beschikbaar komen.</translation>
    </message>
    <message>
        <source>My own line</source>
        <translation>Mijn eigen lijn</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Add action</source>
        <translation>Actie toevoegen</translation>
    </message>
    <message>
        <source>When entering the profile</source>
        <translation>Bij het activeren van het profiel</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>Bij het verlaten van het profiel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Add trigger</source>
        <translation>Trigger toevoegen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Fax %1 wordt over %n seconde automatisch naar %2 verzonden</numerusform>
            <numerusform>Fax %1 wordt over %n seconden automatisch naar %2 verzonden</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Fax %1 wordt over %n seconde automatisch naar %2 verzonden</numerusform>
            <numerusform>Fax %1 wordt over %n seconden automatisch naar %2 verzonden</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Send a fax</source>
        <translation>Fax verzenden</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Uploaden…</translation>
    </message>
    <message>
        <source>Fax job %1</source>
        <translation>Faxopdracht %1</translation>
    </message>
    <message>
        <source>No document chosen</source>
        <translation>Geen document gekozen</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Bestand kiezen…</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Titel van de opdracht</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Voer het faxnummer in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Fax verzenden</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nieuw WhatsApp-bericht</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Select team</source>
        <translation>Team kiezen</translation>
    </message>
    <message>
        <source>Please select the team you want to write as</source>
        <translation>Kies het team namens welk u wilt schrijven</translation>
    </message>
    <message>
        <source>Select recipient</source>
        <translation>Ontvanger kiezen</translation>
    </message>
    <message>
        <source>Please select the target number you want to write to, number must be in international format like +49 or 0049</source>
        <translation>Kies het nummer waarnaar u wilt schrijven; het nummer moet in internationale notatie zijn, zoals +31 of 0031</translation>
    </message>
    <message>
        <source>Enter number ...</source>
        <translation>Voer een nummer in…</translation>
    </message>
    <message>
        <source>No entries found</source>
        <translation>Geen items gevonden</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobiel</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Choose template</source>
        <translation>Sjabloon kiezen</translation>
    </message>
    <message>
        <source>Please select a template you want to use for the message</source>
        <translation>Kies een sjabloon voor het bericht</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Customize parameters</source>
        <translation>Parameters aanpassen</translation>
    </message>
    <message>
        <source>Placeholders</source>
        <translation>Tijdelijke aanduidingen</translation>
    </message>
    <message>
        <source>Adjust the placeholder to customize the template for your message</source>
        <translation>Pas de tijdelijke aanduidingen aan om het sjabloon voor uw bericht aan te passen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>You have no team to be able to send WhatsApp messages with.</source>
        <translation>U hebt geen team waarmee u WhatsApp-berichten kunt verzenden.</translation>
    </message>
    <message>
        <source>The following message will be sent to your contact</source>
        <translation>Het volgende bericht wordt naar uw contact verzonden</translation>
    </message>
</context>
<context>
    <name>SetGsmModeAction</name>
    <message>
        <source>GSM mode</source>
        <translation>GSM-modus</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Choose a location.</source>
        <translation>Kies een locatie.</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>My own line</source>
        <translation>Mijn eigen lijn</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Uitgaande route</translation>
    </message>
    <message>
        <source>Choose a route</source>
        <translation>Kies een route</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>Redirect to</source>
        <translation>Doorschakelen naar</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Als ik niet bereikbaar ben</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Toestel</translation>
    </message>
    <message>
        <source>Follow-me</source>
        <translation>Follow-me</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Systeemvak</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Adresboek</translation>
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
        <translation>Doorschakelen</translation>
    </message>
    <message>
        <source>PDF watcher</source>
        <translation>PDF-bewaking</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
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
        <translation>Geavanceerd</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Open contacts</source>
        <translation>Contacten openen</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Geschiedenis openen</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Telefoonboek openen</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Startpagina openen</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Nummer kiezen</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Huidig gesprek sluiten</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>Overschakelen naar minimodus</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>Overschakelen naar normale modus</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>Overschakelen naar uitgebreide modus</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Klikken om te bellen</translation>
    </message>
    <message>
        <source>Smart off-hook</source>
        <translation>Slim opnemen</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Venster weergeven</translation>
    </message>
    <message>
        <source>Press the keys...</source>
        <translation>Druk op de toetsen…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Smart Offhook, Show Window and Click to Dial work while the client&apos;s window has the focus. Click to Dial dials the selected text, or the copied text where nothing is selected.</source>
        <translation>Slim opnemen, Venster weergeven en Klikken om te bellen werken zolang het venster van de client de focus heeft. Klikken om te bellen belt de geselecteerde tekst of, als er niets is geselecteerd, de gekopieerde tekst.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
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
    <name>StartFailureWindow</name>
    <message>
        <source>quvera Client</source>
        <translation>quvera Client</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Wat is er nieuw?</translation>
    </message>
    <message>
        <source>Welcome, %1</source>
        <translation>Welkom, %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Search contacts, phonebook, history and chats</source>
        <translation>Zoeken in contacten, telefoonboek, geschiedenis en chats</translation>
    </message>
</context>
<context>
    <name>StoreFailedPane</name>
    <message>
        <source>The local data could not be opened or stored. Please restart the client.</source>
        <translation>De lokale gegevens konden niet worden geopend of opgeslagen. Start de client opnieuw.</translation>
    </message>
</context>
<context>
    <name>StoredPasswordField</name>
    <message>
        <source>Password stored</source>
        <translation>Wachtwoord opgeslagen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Logged out</source>
        <translation>Afgemeld</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Geen lid</translation>
    </message>
    <message>
        <source>Your teams</source>
        <translation>Uw teams</translation>
    </message>
    <message>
        <source>You are in no team. A team opened from the contacts shows here.</source>
        <translation>U zit in geen enkel team. Een team dat u vanuit de contacten opent, verschijnt hier.</translation>
    </message>
    <message>
        <source>You: paused (%1)</source>
        <translation>U: gepauzeerd (%1)</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>U: %1</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Pauze beëindigen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Without a reason</source>
        <translation>Zonder reden</translation>
    </message>
    <message>
        <source>Waiting calls</source>
        <translation>Wachtende gesprekken</translation>
    </message>
    <message>
        <source>Calls of the team</source>
        <translation>Gesprekken van het team</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Waiting calls: %1</source>
        <translation>Wachtende gesprekken: %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Gesprekken</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Search name, number, label or note</source>
        <translation>Naam, nummer, label of notitie zoeken</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Geen berichten</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Geen gesprekken</translation>
    </message>
    <message>
        <source>You</source>
        <translation>U</translation>
    </message>
    <message numerus="yes">
        <source>Calls of the team: %n unread</source>
        <translation>
            <numerusform>Gesprekken van het team: %n ongelezen</numerusform>
            <numerusform>Gesprekken van het team: %n ongelezen</numerusform>
        </translation>
    </message>
    <message>
        <source>Agents available: %1, paused: %2, logged out: %3</source>
        <translation>Agents beschikbaar: %1, gepauzeerd: %2, afgemeld: %3</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>This desktop shows no tray: closing the window quits the client.</source>
        <translation>Deze computer heeft geen systeemvak: als u het venster sluit, wordt de client afgesloten.</translation>
    </message>
    <message>
        <source>Show the icon in the tray</source>
        <translation>Het pictogram in het systeemvak weergeven</translation>
    </message>
    <message>
        <source>Closing the window keeps the client running in the tray</source>
        <translation>Bij het sluiten van het venster blijft de client actief in het systeemvak</translation>
    </message>
    <message>
        <source>Start with the window hidden in the tray</source>
        <translation>Starten met het venster verborgen in het systeemvak</translation>
    </message>
</context>
<context>
    <name>UnmuteGroupAction</name>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Alle groepen</translation>
    </message>
</context>
<context>
    <name>UnsetLocationAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Deze actie heeft geen instellingen nodig.</translation>
    </message>
</context>
<context>
    <name>UnsetRedirectAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Deze actie heeft geen instellingen nodig.</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Stable</source>
        <translation>Stabiel</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bèta</translation>
    </message>
    <message>
        <source>Checking the channel &quot;%1&quot;...</source>
        <translation>Het kanaal &quot;%1&quot; wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>The update channel &quot;%1&quot; does not exist.</source>
        <translation>Het updatekanaal &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Er is een nieuwe versie beschikbaar. Start opnieuw om deze te installeren.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatische updates</translation>
    </message>
    <message>
        <source>Install updates automatically</source>
        <translation>Updates automatisch installeren</translation>
    </message>
    <message>
        <source>Automatic updates are switched off for this installation.</source>
        <translation>Automatische updates zijn voor deze installatie uitgeschakeld.</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Updatekanaal</translation>
    </message>
    <message>
        <source>Current channel: %1</source>
        <translation>Huidig kanaal: %1</translation>
    </message>
    <message>
        <source>Join the beta channel</source>
        <translation>Deelnemen aan het bètakanaal</translation>
    </message>
    <message>
        <source>Back to stable</source>
        <translation>Terug naar stabiel</translation>
    </message>
    <message>
        <source>Other channel</source>
        <translation>Ander kanaal</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wisselen</translation>
    </message>
</context>
<context>
    <name>VideoSettings</name>
    <message>
        <source>Blur</source>
        <translation>Vervagen</translation>
    </message>
    <message>
        <source>Your picture</source>
        <translation>Uw afbeelding</translation>
    </message>
    <message>
        <source>Video background</source>
        <translation>Videoachtergrond</translation>
    </message>
    <message>
        <source>What the video window shows behind you while your camera runs. A change counts from the next time the video window opens.</source>
        <translation>Wat het videovenster achter u toont terwijl uw camera aan staat. Een wijziging geldt vanaf de volgende keer dat het videovenster wordt geopend.</translation>
    </message>
    <message>
        <source>Choose picture…</source>
        <translation>Afbeelding kiezen…</translation>
    </message>
    <message>
        <source>JPEG, PNG or another picture; it is stored smaller, at most 1920 pixels wide.</source>
        <translation>JPEG, PNG of een andere afbeelding; deze wordt verkleind opgeslagen, maximaal 1920 pixels breed.</translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation>Achtergrondafbeelding kiezen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</source>
        <translation>Afbeeldingen (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Ontwikkelaarshulpmiddelen</translation>
    </message>
    <message>
        <source>Close window?</source>
        <translation>Venster sluiten?</translation>
    </message>
    <message>
        <source>All running screenshare or video sessions will stop. Continue to Close?</source>
        <translation>Alle lopende schermdelingen en videosessies worden beëindigd. Toch sluiten?</translation>
    </message>
</context>
<context>
    <name>WaitingCallPanel</name>
    <message>
        <source>Waiting call</source>
        <translation>Wachtend gesprek</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Ophangen en aannemen</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Ophangen en het wachtende gesprek aannemen</translation>
    </message>
    <message>
        <source>Hold and accept</source>
        <translation>In de wacht zetten en aannemen</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>In de wacht zetten en het wachtende gesprek aannemen</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Gesprek ophangen</translation>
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
        <translation>Kan de notitie niet verzenden zolang de client offline is.</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>De notitietekst is te lang: maximaal %1 tekens.</translation>
    </message>
    <message>
        <source>No conversation chosen</source>
        <translation>Geen gesprek gekozen</translation>
    </message>
    <message>
        <source>Choose a conversation in the list to read its messages and answer them.</source>
        <translation>Kies een gesprek in de lijst om de berichten te lezen en te beantwoorden.</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Niet afgehandeld WhatsApp-item</translation>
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
        <source>Latest message</source>
        <translation>Laatste bericht</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Weergave voor het verzenden van bestanden sluiten</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Naar beneden scrollen</translation>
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
        <translation>Schrijf een nieuw WhatsApp-bericht…</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Schrijf een nieuwe opmerking…</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Emoji invoegen</translation>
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
        <source>Drop file to send to %1</source>
        <translation>Zet het bestand hier neer om het naar %1 te verzenden</translation>
    </message>
    <message>
        <source>WhatsApp chat with %1</source>
        <translation>WhatsApp-chat met %1</translation>
    </message>
</context>
<context>
    <name>WhatsappNotification</name>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 heeft een WhatsApp-bericht verzonden</translation>
    </message>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nieuw WhatsApp-bericht</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>WhatsApp-chat openen</translation>
    </message>
</context>
<context>
    <name>WrongCredentials</name>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>The user name or the password is not correct.</source>
        <translation>De gebruikersnaam of het wachtwoord is onjuist.</translation>
    </message>
</context>
<context>
    <name>YealinkHeadsetDetails</name>
    <message>
        <source>Helper program: starting</source>
        <translation>Hulpprogramma: wordt gestart</translation>
    </message>
    <message>
        <source>Helper program: running</source>
        <translation>Hulpprogramma: actief</translation>
    </message>
    <message>
        <source>Helper program: stopping</source>
        <translation>Hulpprogramma: wordt gestopt</translation>
    </message>
    <message>
        <source>Helper program: failed</source>
        <translation>Hulpprogramma: mislukt</translation>
    </message>
    <message>
        <source>Helper program: not running</source>
        <translation>Hulpprogramma: niet actief</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbonden: %1</translation>
    </message>
</context>
<context>
    <name>country-name-by-prefix</name>
    <message>
        <source>Egypt</source>
        <translation>Egypte</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Zuid-Soedan</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokko</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerije</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesië</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libië</translation>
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
        <translation>Mauritanië</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinee</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Ivoorkust</translation>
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
        <translation>Tsjaad</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centraal-Afrikaanse Republiek</translation>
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
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé en Principe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Equatoriaal-Guinea</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Republiek Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Democratische Republiek Congo</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinee-Bissau</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Brits Indische Oceaanterritorium</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soedan</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopië</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalië</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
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
        <translation>Oeganda</translation>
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
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibië</translation>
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
        <translation>Comoren</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Zuid-Afrika</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sint-Helena</translation>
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
        <translation>Faeröer</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griekenland</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>België</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanje</translation>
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
        <translation>Ierland</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>IJsland</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanië</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarije</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongarije</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litouwen</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letland</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavië</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenië</translation>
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
        <translation>Vaticaanstad</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Oekraïne</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Servië</translation>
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
        <translation>Kroatië</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenië</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnië en Herzegovina</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonië</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italië</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roemenië</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Zwitserland</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tsjechië</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakije</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Oostenrijk</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Verenigd Koninkrijk</translation>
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
        <translation>Denemarken</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Zweden</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noorwegen</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandeilanden</translation>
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
        <translation>Saint-Pierre en Miquelon</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinië</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazilië</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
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
        <translation>Maleisië</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australië</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesië</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipijnen</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nieuw-Zeeland</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Oost-Timor</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctica</translation>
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
        <translation>Papoea-Nieuw-Guinea</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonseilanden</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis en Futuna</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookeilanden</translation>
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
        <translation>Nieuw-Caledonië</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Frans-Polynesië</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesië</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshalleilanden</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Zuid-Korea</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Noord-Korea</translation>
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
        <translation>Cambodja</translation>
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
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkije</translation>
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
        <translation>Maldiven</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanië</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrië</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koeweit</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saoedi-Arabië</translation>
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
        <translation>Palestina</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Verenigde Arabische Emiraten</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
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
        <translation>Mongolië</translation>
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
        <translation>Tadzjikistan</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbeidzjan</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgië</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizië</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Oezbekistan</translation>
    </message>
</context>
<context>
    <name>data::AppAction</name>
    <message>
        <source>the program crashed</source>
        <translation>het programma is vastgelopen</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>afsluitcode %1</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>het programma kon niet worden gestart</translation>
    </message>
</context>
<context>
    <name>data::ApplePhonebook</name>
    <message>
        <source>Apple Contacts</source>
        <translation>Apple Contacten</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adresboek</translation>
    </message>
</context>
<context>
    <name>data::ChatMessage</name>
    <message>
        <source>Participant %1 joined</source>
        <translation>Deelnemer %1 is toegevoegd</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>Deelnemer %1 heeft de groep verlaten</translation>
    </message>
    <message>
        <source>Unknown participant joined</source>
        <translation>Onbekende deelnemer is toegevoegd</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Onbekende deelnemer heeft de groep verlaten</translation>
    </message>
</context>
<context>
    <name>data::Conversation</name>
    <message>
        <source>pasted.jpg</source>
        <translation>geplakt.jpg</translation>
    </message>
</context>
<context>
    <name>data::ExtensionSwitchLogEntry</name>
    <message>
        <source>Quvera System - Scheduler</source>
        <translation>Quvera System - Planner</translation>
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
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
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
        <source>Sent a file</source>
        <translation>Heeft een bestand verzonden</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>Heeft een afbeelding verzonden</translation>
    </message>
    <message>
        <source>Quvera System - Call Recording</source>
        <translation>Quvera System - Gespreksopname</translation>
    </message>
    <message>
        <source>Quvera System - Voicemail</source>
        <translation>Quvera System - Voicemail</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Transcriptie bezig…</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Vraag uw beheerder om AI-transcriptie in te schakelen om automatische teksttranscripties te ontvangen.</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Not reached</source>
        <translation>Niet bereikt</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Doorverbonden</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Elders aangenomen</translation>
    </message>
    <message>
        <source>Picked up</source>
        <translation>Overgenomen</translation>
    </message>
    <message>
        <source>%1 wrote at %2:
%3</source>
        <translation>%1 schreef om %2:
%3</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Er zijn nog geen labels</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Er zijn nog geen notities</translation>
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
        <source>Labels: 
%1</source>
        <translation>Labels: 
%1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>%1 shared information about the fax with %2</source>
        <translation>%1 heeft informatie over de fax gedeeld met %2</translation>
    </message>
    <message>
        <source>%1 shared information about the call with %2</source>
        <translation>%1 heeft informatie over het gesprek gedeeld met %2</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>URL</source>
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
        <source>This key is not configured</source>
        <translation>Deze toets is niet ingesteld.</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Voer een geldig toestelnummer in.</translation>
    </message>
    <message>
        <source>Enter a valid URL</source>
        <translation>Voer een geldige URL in.</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Kies een geldig contact.</translation>
    </message>
    <message>
        <source>Choose a valid team</source>
        <translation>Kies een geldig team.</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company phonebook entry</source>
        <translation>Item in het bedrijfstelefoonboek</translation>
    </message>
    <message>
        <source>Private phonebook entry</source>
        <translation>Item in het privételefoonboek</translation>
    </message>
    <message>
        <source>Outlook contact</source>
        <translation>Outlook-contact</translation>
    </message>
    <message>
        <source>Android contact</source>
        <translation>Android-contact</translation>
    </message>
    <message>
        <source>Apple contact</source>
        <translation>Apple-contact</translation>
    </message>
    <message>
        <source>Address book contact</source>
        <translation>Adresboekcontact</translation>
    </message>
    <message>
        <source>DATEV contact</source>
        <translation>DATEV-contact</translation>
    </message>
</context>
<context>
    <name>data::QuveraGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
</context>
<context>
    <name>data::QuveraPrivatePhonebook</name>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
</context>
<context>
    <name>data::UrlAction</name>
    <message>
        <source>the address could not be opened</source>
        <translation>het adres kon niet worden geopend</translation>
    </message>
</context>
<context>
    <name>data::WhatsappTemplatePlaceholder</name>
    <message>
        <source>No line breaks or tabs allowed</source>
        <translation>Geen regeleinden of tabs toegestaan</translation>
    </message>
    <message>
        <source>Maximum 60 characters</source>
        <translation>Maximaal 60 tekens</translation>
    </message>
    <message>
        <source>No more than 4 consecutive spaces</source>
        <translation>Niet meer dan 4 opeenvolgende spaties</translation>
    </message>
</context>
<context>
    <name>data::profile::ChangeFollowMeAction</name>
    <message>
        <source>Change follow-me</source>
        <translation>Follow-me wijzigen</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Wijzig de follow-me-instellingen van een of meer van uw toestellen. Ook het overgaan kan volledig worden in- of uitgeschakeld.</translation>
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
        <translation>&lt;b&gt;bureautelefoons&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;dect phones&lt;/b&gt;</source>
        <translation>&lt;b&gt;DECT-telefoons&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;Interne&lt;/b&gt; gesprekken &lt;b&gt;uit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;Interne&lt;/b&gt; gesprekken &lt;b&gt;direct&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;Interne&lt;/b&gt; gesprekken, vertraging ongewijzigd</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;Interne&lt;/b&gt; gesprekken &lt;b&gt;%1 s&lt;/b&gt; vertraagd</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;Externe&lt;/b&gt; gesprekken &lt;b&gt;uit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;Externe&lt;/b&gt; gesprekken &lt;b&gt;direct&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;Externe&lt;/b&gt; gesprekken, vertraging ongewijzigd</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;Externe&lt;/b&gt; gesprekken &lt;b&gt;%1 s&lt;/b&gt; vertraagd</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wachtrij&lt;/b&gt;gesprekken &lt;b&gt;uit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wachtrij&lt;/b&gt;gesprekken &lt;b&gt;direct&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>&lt;b&gt;Wachtrij&lt;/b&gt;gesprekken, vertraging ongewijzigd</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>&lt;b&gt;Wachtrij&lt;/b&gt;gesprekken &lt;b&gt;%1 s&lt;/b&gt; vertraagd</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Belgedrag voor %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams call trigger</source>
        <translation>Trigger bij Microsoft Teams-gesprek</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Profiel wisselen als Microsoft Teams in gesprek is</translation>
    </message>
    <message>
        <source>In a Microsoft Teams call</source>
        <translation>In een Microsoft Teams-gesprek</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Groepen dempen</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Een of meer groepen dempen om geen meldingen meer te ontvangen</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>&lt;b&gt;Alle&lt;/b&gt; groepen dempen</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Groep &lt;b&gt;%1&lt;/b&gt; dempen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time trigger</source>
        <translation>Tijdtrigger</translation>
    </message>
    <message>
        <source>Switch the profile on the days and at the times set</source>
        <translation>Het profiel wisselen op de ingestelde dagen en tijden</translation>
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
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>zo</translation>
    </message>
    <message>
        <source>No days configured yet</source>
        <translation>Nog geen dagen ingesteld</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLoginAction</name>
    <message>
        <source>Team login</source>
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
        <source>Team logout</source>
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
        <source>Team pause</source>
        <translation>Pauze in team</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Pauze in een of meer teams, om geen gesprekken meer te ontvangen</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pauze in &lt;b&gt;alle&lt;/b&gt; teams</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pauze in &lt;b&gt;alle&lt;/b&gt; teams met reden &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pauze in team &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pauze in team &lt;b&gt;%1&lt;/b&gt; met reden &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team unpause</source>
        <translation>Pauze in team beëindigen</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pauze in &lt;b&gt;alle&lt;/b&gt; teams beëindigen</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pauze in team &lt;b&gt;%1&lt;/b&gt; beëindigen</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to start receiving calls again</source>
        <translation>Pauze in een of meer teams beëindigen, om weer gesprekken te ontvangen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM mode</source>
        <translation>GSM-modus instellen</translation>
    </message>
    <message>
        <source>Switch the GSM mode of all my mobile phones on or off</source>
        <translation>De GSM-modus van al mijn mobiele telefoons in- of uitschakelen</translation>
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
        <source>Set location</source>
        <translation>Locatie instellen</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Een bepaalde locatie instellen, waardoor mogelijk andere telefoons worden ingeschakeld</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Overschakelen naar locatie &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set outbound route</source>
        <translation>Uitgaande route instellen</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Kies welke nummerweergave (CID) bij uitgaande gesprekken wordt getoond door een uitgaande route te kiezen: via een team of rechtstreeks via een trunk.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;outbound route&lt;/b&gt;</source>
        <translation>&lt;b&gt;Uitgaande route&lt;/b&gt; instellen</translation>
    </message>
    <message>
        <source>Switch to outbound route &lt;b&gt;%1&lt;/b&gt;</source>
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
        <translation>Doorschakelen naar een opgegeven bestemming instellen</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Doorschakelen naar &lt;b&gt;%1&lt;/b&gt; instellen</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Dempen van groepen opheffen</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Het dempen van een of meer groepen opheffen, om weer meldingen te ontvangen</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Dempen van &lt;b&gt;alle&lt;/b&gt; groepen opheffen</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Dempen van groep &lt;b&gt;%1&lt;/b&gt; opheffen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset location</source>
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
        <translation>Doorschakelen opheffen</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Een ingesteld doorschakelen opheffen</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>&lt;b&gt;Huidig&lt;/b&gt; doorschakelen opheffen</translation>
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
        <source>AI Agent</source>
        <translation>AI-agent</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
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
        <translation>Iemand</translation>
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
        <source>execute a command in a already running quvera client</source>
        <translation>een opdracht uitvoeren in een quvera-client die al actief is</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>argumenten, bijv. dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>The Commonwealth of The Bahamas</source>
        <translation>Gemenebest van de Bahama&apos;s</translation>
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
        <translation>Antigua en Barbuda </translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Britse Maagdeneilanden</translation>
    </message>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Amerikaanse Maagdeneilanden</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaaimaneilanden</translation>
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
        <translation>Turks- en Caicoseilanden</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Gemenebest van de Noordelijke Marianen</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikaans-Samoa</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Gemenebest Dominica</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint Vincent en de Grenadines</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Gemenebest Puerto Rico</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>Dominicaanse Republiek</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>Republiek Trinidad en Tobago</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>Federatie Saint Kitts en Nevis</translation>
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
        <translation>De update naar %1 is tegengehouden, omdat uw besturingssysteemversie %2 niet meer wordt ondersteund. Minimaal %3 is vereist.</translation>
    </message>
</context>
<context>
    <name>qv::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Gesprekken aannemen is op dit moment niet mogelijk.</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered: the softphone no longer has it</source>
        <translation>Het gesprek van %1 kon niet worden aangenomen: de softphone heeft het niet meer.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>verbinding verbroken</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered on the softphone (%2)</source>
        <translation>Het gesprek van %1 kon niet op de softphone worden aangenomen (%2).</translation>
    </message>
    <message>
        <source>The call from %1 was lost on the softphone before it was answered (%2)</source>
        <translation>Het gesprek van %1 is op de softphone verloren gegaan voordat het werd aangenomen (%2).</translation>
    </message>
    <message>
        <source>The call to %1 failed (%2)</source>
        <translation>Het gesprek naar %1 is mislukt (%2).</translation>
    </message>
</context>
<context>
    <name>qv::ZkSoftphone</name>
    <message>
        <source>Line is busy</source>
        <translation>De lijn is bezet</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>Tijdelijk niet beschikbaar</translation>
    </message>
    <message>
        <source>Call rejected</source>
        <translation>Gesprek geweigerd</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Bestemming niet gevonden</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>You may not change the company phonebook.</source>
        <translation>U mag het bedrijfstelefoonboek niet wijzigen.</translation>
    </message>
    <message>
        <source>The phonebook is not available.</source>
        <translation>Het telefoonboek is niet beschikbaar.</translation>
    </message>
    <message>
        <source>You may not change this phonebook entry.</source>
        <translation>U mag dit item in het telefoonboek niet wijzigen.</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>Kan geen beveiligde verbinding maken met %1.</translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Could not save blf configuration</source>
        <translation>De BLF-configuratie kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Saved new key configuration</source>
        <translation>Nieuwe toetsconfiguratie opgeslagen.</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>Kan het bericht niet verzenden.</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>U mag geen bericht verzenden.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Kan het bestand niet verzenden: het is te groot.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Kan het bestand niet verzenden.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>Kan het bestand niet verzenden: de server heeft zijn limiet bereikt.</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>U mag geen bestand verzenden.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Bestandsoverdracht afgebroken.</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>Kan het bestand niet verwijderen.</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>Kan het bericht niet verwijderen.</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Bestand verwijderd.</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>Kan de emoji-reactie niet verzenden.</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Bericht verwijderd.</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>Kan de reactie niet verzenden.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Kan het bestand niet verzenden: het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>service::EventService</name>
    <message>
        <source>A change from the server could not be stored and was skipped. The history or a chat may miss it.</source>
        <translation>Een wijziging van de server kon niet worden opgeslagen en is overgeslagen. Deze kan in de geschiedenis of in een chat ontbreken.</translation>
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
        <translation>Deze groep bestaat niet meer.</translation>
    </message>
    <message>
        <source>The PBX refused the sign-in.</source>
        <translation>De telefooncentrale heeft het aanmelden geweigerd.</translation>
    </message>
    <message>
        <source>The PBX could not save the profile. Please try again.</source>
        <translation>De telefooncentrale kon het profiel niet opslaan. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>U mag geen profielen aanmaken, wijzigen of verwijderen.</translation>
    </message>
    <message>
        <source>This profile belongs to another user.</source>
        <translation>Dit profiel is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>Het profiel is actief en kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The PBX cannot use the profile&apos;s time zone.</source>
        <translation>De telefooncentrale kan de tijdzone van het profiel niet gebruiken.</translation>
    </message>
    <message>
        <source>You are not allowed to do this.</source>
        <translation>U mag dit niet doen.</translation>
    </message>
    <message>
        <source>The PBX did not accept the request.</source>
        <translation>De telefooncentrale heeft het verzoek niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The PBX does not know what the request names.</source>
        <translation>De telefooncentrale kent niet wat in het verzoek wordt genoemd.</translation>
    </message>
    <message>
        <source>The PBX no longer supports this version of the client. Please update it.</source>
        <translation>De telefooncentrale ondersteunt deze versie van de client niet meer. Werk de client bij.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail box.</source>
        <translation>U hebt geen toegang tot deze voicemailbox.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail.</source>
        <translation>U hebt geen toegang tot dit voicemailbericht.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the user.</source>
        <translation>Het gesprek kon niet worden opgezet: de telefooncentrale kent de gebruiker niet.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the device.</source>
        <translation>Het gesprek kon niet worden opgezet: de telefooncentrale kent het toestel niet.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone is not paired.</source>
        <translation>Het gesprek kon niet worden opgezet: de mobiele telefoon is niet gekoppeld.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone has no mobile number.</source>
        <translation>Het gesprek kon niet worden opgezet: de mobiele telefoon heeft geen mobiel nummer.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX gave an unexpected answer.</source>
        <translation>Het gesprek kon niet worden opgezet: de telefooncentrale gaf een onverwacht antwoord.</translation>
    </message>
    <message>
        <source>The call could not be placed through the mobile hub number.</source>
        <translation>Het gesprek kon niet worden opgezet via het nummer van de mobiele hub.</translation>
    </message>
    <message>
        <source>The call could not be established.</source>
        <translation>Het gesprek kon niet tot stand worden gebracht.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX does not know the device.</source>
        <translation>Het koppelen kon niet worden gestart: de telefooncentrale kent het toestel niet.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device is not assigned to you.</source>
        <translation>Het koppelen kon niet worden gestart: het toestel is niet aan u toegewezen.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device&apos;s credentials are not valid.</source>
        <translation>Het koppelen kon niet worden gestart: de aanmeldgegevens van het toestel zijn ongeldig.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX has no external address.</source>
        <translation>Het koppelen kon niet worden gestart: de telefooncentrale heeft geen extern adres.</translation>
    </message>
    <message>
        <source>You are not allowed to pair a mobile phone.</source>
        <translation>U mag geen mobiele telefoon koppelen.</translation>
    </message>
    <message>
        <source>The pairing could not be started.</source>
        <translation>Het koppelen kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The PBX could not carry out the request.</source>
        <translation>De telefooncentrale kon het verzoek niet uitvoeren.</translation>
    </message>
    <message>
        <source>The PBX gave an answer that the client does not understand.</source>
        <translation>De telefooncentrale gaf een antwoord dat de client niet begrijpt.</translation>
    </message>
</context>
<context>
    <name>service::FileTransferService</name>
    <message>
        <source>Unable to start audio playback.</source>
        <translation>Kan het afspelen van audio niet starten.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Downloaden mislukt.</translation>
    </message>
    <message>
        <source>You&apos;re offline, download failed.</source>
        <translation>U bent offline, het downloaden is mislukt.</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>Het bestand kon niet worden gedownload: er is geen downloadmap ingesteld.</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>Het bestand kon niet worden gedownload: de ingestelde doelmap &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Downloaden mislukt.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>Het bestand %1 kon niet worden gedownload.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Bestandsoverdracht afgebroken.</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not add participant. %1</source>
        <translation>Kan de deelnemer niet toevoegen. %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Deelnemer verwijderd.</translation>
    </message>
    <message>
        <source>Can not remove participant. %1</source>
        <translation>Kan de deelnemer niet verwijderen. %1</translation>
    </message>
    <message>
        <source>Can not mute group. %1</source>
        <translation>Kan de groep niet dempen. %1</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>U bent offline.</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>Het nieuwe wachtwoord moet minimaal 8 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Het wachtwoord is gewijzigd.</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>Het wachtwoord kon niet worden gewijzigd. Mogelijk voldoet het niet aan de eisen voor de complexiteit van wachtwoorden.</translation>
    </message>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>De instellingen voor doorschakelen konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Unexpected error while loading redirection settings</source>
        <translation>Onverwachte fout bij het laden van de instellingen voor doorschakelen.</translation>
    </message>
    <message>
        <source>Unknown redirection response</source>
        <translation>Onbekend antwoord over doorschakelen.</translation>
    </message>
    <message>
        <source>Redirection could not be changed</source>
        <translation>Het doorschakelen kon niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>Kan de profielfoto niet binnen de maximale grootte comprimeren.</translation>
    </message>
    <message>
        <source>The avatar could not be changed: %1</source>
        <translation>De profielfoto kon niet worden gewijzigd: %1</translation>
    </message>
    <message>
        <source>The new password needs to be less than 50 characters in length</source>
        <translation>Het nieuwe wachtwoord moet korter zijn dan 50 tekens.</translation>
    </message>
</context>
<context>
    <name>service::IpcService</name>
    <message>
        <source>Failed to extract number from tel/sip URI, can&apos;t dial</source>
        <translation>Kan het nummer niet uit de tel/sip-URI halen; er kan niet worden gebeld.</translation>
    </message>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>Geen toestel gekozen; er kan niet worden gebeld.</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 heeft het label %2 verwijderd</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 heeft het label %2 toegevoegd</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transcriptie mislukt</translation>
    </message>
    <message>
        <source>Transcription is empty</source>
        <translation>De transcriptie is leeg.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>U hebt onvoldoende rechten om notities in de geschiedenis aan te maken. Neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>U hebt onvoldoende rechten om een label in de geschiedenis aan te maken. Neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>U hebt onvoldoende rechten om labels in de geschiedenis aan te maken. Neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>Item in de geschiedenis niet gevonden; de notitie kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>Item in de geschiedenis niet gevonden; het label kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>Item in de geschiedenis niet gevonden; het label kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>Label niet gevonden op de server. Neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Er is iets misgegaan bij het aanmaken van de notitie.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Er is iets misgegaan bij het aanmaken van het label.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Er is iets misgegaan bij het verwijderen van het label.</translation>
    </message>
</context>
<context>
    <name>service::LocationsService</name>
    <message>
        <source>The location could not be changed: %1</source>
        <translation>De locatie kon niet worden gewijzigd: %1</translation>
    </message>
    <message>
        <source>The logout from the location failed: %1</source>
        <translation>Het afmelden bij de locatie is mislukt: %1</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Uitroepteken</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Vraagteken</translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation>Vinkje</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Iemand</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 heeft het symbool gewijzigd in %2</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 heeft dit item als gelezen gemarkeerd</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 heeft dit item als ongelezen gemarkeerd</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Aanmeldgegevens ontvangen. Ga verder in de app.</translation>
    </message>
    <message>
        <source>Open quvera app</source>
        <translation>quvera-app openen</translation>
    </message>
    <message>
        <source>This sign-in answer does not belong to the sign-in in progress.</source>
        <translation>Dit aanmeldantwoord hoort niet bij de aanmelding die bezig is.</translation>
    </message>
    <message>
        <source>Nothing was changed. Continue the sign-in in the browser window the app opened.</source>
        <translation>Er is niets gewijzigd. Ga verder met aanmelden in het browservenster dat de app heeft geopend.</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>De opgegeven uitgaande route is niet op de server gevonden; de vorige wordt hersteld.</translation>
    </message>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Er is iets misgegaan bij het instellen van de uitgaande route; de vorige wordt hersteld.</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Bellen mislukt: voor de gebruiker is geen geldig telefoonnummer ingesteld.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Bellen mislukt: de gebruiker is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Bellen mislukt.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>Kan geen leeg nummer bellen.</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Bellen mislukt: er loopt op dit moment een videogesprek.</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>Kan geen groepsgesprek starten tijdens een actief gesprek.</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Bellen mislukt, omdat er al twee gesprekken zijn.</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>Het huidige gesprek is een systeemgesprek; er kan geen nieuw gesprek worden gestart!</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>Het huidige gesprek is een groepsgesprek; er kan geen nieuw gesprek worden gestart!</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>Er gaat al een gesprek over; er kan geen nieuw gesprek worden gestart!</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>Kan uw eigen telefoonnummer niet bellen.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>Het gesprek kon niet tot stand worden gebracht.</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Bellen mislukt, omdat u geen telefoon hebt.</translation>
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
        <translation>Kan geen conferentie aanmaken: video of schermdeling is nog actief.</translation>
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
        <translation>Kan het gesprek niet overnemen, omdat er al een actief gesprek is.</translation>
    </message>
</context>
<context>
    <name>service::PlatformService</name>
    <message>
        <source>Shortcuts outside the client are not available on this desktop</source>
        <translation>Sneltoetsen buiten de client zijn op deze computer niet beschikbaar.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; cannot be used outside the client: the keyboard has no such key</source>
        <translation>De sneltoets &quot;%1&quot; kan niet buiten de client worden gebruikt: het toetsenbord heeft zo&apos;n toets niet.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; is used by another program</source>
        <translation>De sneltoets &quot;%1&quot; wordt door een ander programma gebruikt.</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Device not available</source>
        <translation>Toestel niet beschikbaar</translation>
    </message>
    <message>
        <source>A trigger&apos;s time is not a valid time of day. Please correct it.</source>
        <translation>De tijd van een trigger is geen geldig tijdstip. Corrigeer deze.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>U mag geen profielen aanmaken, wijzigen of verwijderen.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>Het profiel is actief en kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The profile cannot be saved: the PBX cannot use the current time zone &quot;%1&quot;.</source>
        <translation>Het profiel kan niet worden opgeslagen: de telefooncentrale kan de huidige tijdzone &quot;%1&quot; niet gebruiken.</translation>
    </message>
    <message>
        <source>The profile was not saved. Is the Microsoft Teams integration enabled on the PBX?</source>
        <translation>Het profiel is niet opgeslagen. Is de integratie met Microsoft Teams op de telefooncentrale ingeschakeld?</translation>
    </message>
    <message>
        <source>The profile was not saved. Please try again.</source>
        <translation>Het profiel is niet opgeslagen. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>U bent offline.</translation>
    </message>
</context>
<context>
    <name>service::SettingsStore</name>
    <message>
        <source>quvera Client cannot start: the disk that holds its data folder %1 is full. Free some space on it and start the client again.</source>
        <translation>quvera Client kan niet starten: de schijf met de gegevensmap %1 is vol. Maak er ruimte vrij en start de client opnieuw.</translation>
    </message>
    <message>
        <source>quvera Client cannot start: it cannot write to its data folder %1. Make sure that the folder can be written and start the client again.</source>
        <translation>quvera Client kan niet starten: de client kan niet schrijven naar de gegevensmap %1. Zorg ervoor dat in de map kan worden geschreven en start de client opnieuw.</translation>
    </message>
</context>
<context>
    <name>service::StoreService</name>
    <message>
        <source>The local database is locked by another program or cannot be read. Nothing was deleted; close the other program and restart the client.</source>
        <translation>De lokale database is vergrendeld door een ander programma of kan niet worden gelezen. Er is niets verwijderd; sluit het andere programma en start de client opnieuw.</translation>
    </message>
</context>
<context>
    <name>service::ThinClientService</name>
    <message>
        <source>Multiple waiting thin client candidates matched workstation &quot;%1&quot;: %2. Automatic takeover was aborted. (NOTE: Only the first 15 characters are compared, due to technical limitations)</source>
        <translation>Meerdere wachtende thin-clientkandidaten komen overeen met werkstation &quot;%1&quot;: %2. De automatische overname is afgebroken. (LET OP: om technische redenen worden alleen de eerste 15 tekens vergeleken.)</translation>
    </message>
    <message>
        <source>Multiple waiting thin clients were found for this workstation. Automatic takeover was aborted.</source>
        <translation>Er zijn meerdere wachtende thin clients voor dit werkstation gevonden. De automatische overname is afgebroken.</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>You appear to be offline</source>
        <translation>U lijkt offline te zijn.</translation>
    </message>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Werk de client bij: de server ondersteunt de geïnstalleerde versie niet.</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Serverinstantie niet beschikbaar.</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting…</source>
        <translation>Verbinding verbroken. Opnieuw verbinden…</translation>
    </message>
</context>
<context>
    <name>service::VidoraService</name>
    <message>
        <source>Failed to start Vidora HTTP Server on Port: %1</source>
        <translation>Kan de Vidora-HTTP-server niet starten op poort %1.</translation>
    </message>
    <message>
        <source>Failed to start Vidora WS Server on Port: %1</source>
        <translation>Kan de Vidora-WS-server niet starten op poort %1.</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>Kan geen beveiligde verbinding maken met %1.</translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Onbekend berichttype: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>Kan het WhatsApp-bericht niet verzenden.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Kan het bestand niet verzenden: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Kan het bestand niet verzenden: het is te groot.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it can&apos;t be read</source>
        <translation>Kan het bestand niet verzenden: het kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Kan het bestand niet verzenden.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Bestandsoverdracht afgebroken.</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>Kan het WhatsApp-bericht uit het sjabloon niet verzenden.</translation>
    </message>
    <message>
        <source>Can&apos;t mark the WhatsApp conversation as handled</source>
        <translation>Kan het WhatsApp-gesprek niet als afgehandeld markeren.</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>De gegevens konden niet worden opgeslagen: de schijf is bijna vol.</translation>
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
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>De actie &apos;%1&apos; kon niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;: %2</source>
        <translation>De actie &apos;%1&apos; kon niet worden uitgevoerd: %2</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>De acties konden niet worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>De acties zijn geëxporteerd. U vindt het bestand in de gekozen map.</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>De acties konden niet worden geïmporteerd: het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>De acties konden niet worden geïmporteerd: het bestand kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>De acties konden niet worden geïmporteerd: geen geldig JSON-bestand.</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>De acties zijn geïmporteerd.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Account circle</source>
        <translation>Accountcirkel</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Alternate email</source>
        <translation>Alternatieve e-mail</translation>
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
        <translation>Naar mobiel verzenden</translation>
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
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Corrigeer de ongeldige toetsdefinities.</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>Berichten die ouder zijn dan 8 uur kunnen niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Gisteren %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>ui::ChatListModel</name>
    <message>
        <source>File deleted</source>
        <translation>Bestand verwijderd</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Bericht verwijderd</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Bestand: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>U: %1</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Start de client opnieuw om de taal te wijzigen.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>Bestand %1 opgeslagen.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Er is iets misgegaan: er zijn geen bestanden of tekst om te verzenden opgegeven.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Naar het klembord gekopieerd.</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>%1 wordt als microfoon en %2 als luidspreker gebruikt.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Nieuw audioapparaat toegevoegd: %1. Wilt u het gebruiken?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Nieuwe audioapparaten toegevoegd. Wilt u ze gebruiken?</translation>
    </message>
    <message>
        <source>No speakers available: the softphone cannot be used.</source>
        <translation>Geen luidsprekers beschikbaar: de softphone kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>No microphones available: the softphone cannot be used.</source>
        <translation>Geen microfoons beschikbaar: de softphone kan niet worden gebruikt.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>Er is een ongeldig gekozen toestel ingesteld.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My devices</source>
        <translation>Mijn toestellen</translation>
    </message>
    <message>
        <source>Device types</source>
        <translation>Soorten toestellen</translation>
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
        <translation>Bureautelefoon</translation>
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
        <translation>Het verzenden van de fax is mislukt (%1).</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Het bestand %1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>Het bestand is te groot: maximaal 10 MB is toegestaan.</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>Het verzenden van het faxbestand kon niet worden voorbereid. De server meldde de fout: %1</translation>
    </message>
    <message>
        <source>no fax job</source>
        <translation>geen faxopdracht</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>Het bestand (%1) kon niet worden geopend; het verzenden van de fax wordt geannuleerd.</translation>
    </message>
    <message>
        <source>Uploading the fax failed</source>
        <translation>Het uploaden van de fax is mislukt.</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>%1 wordt geüpload: %2%</translation>
    </message>
    <message>
        <source>There is no fax to send</source>
        <translation>Er is geen fax om te verzenden.</translation>
    </message>
    <message>
        <source>Enter a fax number to send the fax</source>
        <translation>Voer een faxnummer in om de fax te verzenden.</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Er is iets misgegaan bij het verzenden van de fax.</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>De fax is verzonden.</translation>
    </message>
    <message>
        <source>The fax job could not be cancelled</source>
        <translation>De faxopdracht kon niet worden geannuleerd.</translation>
    </message>
</context>
<context>
    <name>service::HeadsetService</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Ondersteuning voor %1 wordt ingeschakeld, een ogenblik geduld.</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>Ondersteuning voor %1 ingeschakeld.</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>Ondersteuning voor %1 uitgeschakeld.</translation>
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
</context>
<context>
    <name>service::NotificationService</name>
    <message>
        <source>New chat messages</source>
        <translation>Nieuwe chatberichten</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new message(s) in %1</source>
        <extracomment>%1 is the number of chats with its noun, as &quot;3 chats&quot;</extracomment>
        <translation>
            <numerusform>U hebt %n nieuw bericht in %1</numerusform>
            <numerusform>U hebt %n nieuwe berichten in %1</numerusform>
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
        <translation>%1 kon niet worden gebeld, omdat alle toestellen van deze gebruiker zijn uitgeschakeld.</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Terugbelverzoek ingepland.</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Iemand</translation>
    </message>
</context>
<context>
    <name>service::PrintFolderService</name>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>Kan de map Send niet aanmaken. Controleer de rechten of kies een andere map.</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to the Sent folder.</source>
        <translation>Kan het bestand %1 niet naar de map Sent verplaatsen.</translation>
    </message>
    <message>
        <source>The fax was not sent. %1 stays in the watched folder: send it again or cancel it in the fax drawer.</source>
        <translation>De fax is niet verzonden. %1 blijft in de bewaakte map: verzend het opnieuw of annuleer het in de faxlade.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>Er is iets misgegaan bij het testen van Ghostscript!</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>Ghostscript-test geslaagd!</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Nieuwe Kuando Busylight gevonden.</translation>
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
        <translation>Klaar</translation>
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
</context>
<context>
    <name>ui::LinuxPlatformService</name>
    <message>
        <source>Microphone permission missing</source>
        <translation>Toestemming voor de microfoon ontbreekt</translation>
    </message>
    <message>
        <source>Quvera client needs screen recording permission to provide screen sharing feature</source>
        <translation>De Quvera-client heeft toestemming voor schermopname nodig om scherm delen mogelijk te maken.</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>U hebt een leeg of onjuist nummer gekozen.</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No location</source>
        <translation>Geen locatie</translation>
    </message>
    <message>
        <source>The new preferred device is: %1</source>
        <translation>Het nieuwe voorkeurstoestel is: %1</translation>
    </message>
</context>
<context>
    <name>ui::MainFormController</name>
    <message>
        <source>This client is currently running in RDP mode.</source>
        <translation>Deze client draait op dit moment in RDP-modus.</translation>
    </message>
    <message>
        <source>Unable to open link: %1</source>
        <translation>Kan de link niet openen: %1</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>U hebt een leeg of onjuist nummer gekozen.</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>Incoming call</source>
        <translation>Inkomend gesprek</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Uitgaand gesprek</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Actief gesprek</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Voicemail (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Gemist teamgesprek (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Gemist gesprek (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Voicemail (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Gemist teamgesprek (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Gemist gesprek (%1)</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Terugbellen</translation>
    </message>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax ontvangen (%1)</translation>
    </message>
    <message>
        <source>Open fax</source>
        <translation>Fax openen</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nieuw bericht</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Chat openen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Weergeven</translation>
    </message>
    <message>
        <source>Pick up call</source>
        <translation>Gesprek overnemen</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Callback</source>
        <translation>Terugbelverzoek</translation>
    </message>
    <message>
        <source>%1 is now available</source>
        <translation>%1 is nu beschikbaar</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Gesprek starten</translation>
    </message>
    <message>
        <source>Group call</source>
        <translation>Groepsgesprek</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 heeft een groepsgesprek gestart in %2</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Nieuw groepsgesprek gestart</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Deelnemen aan groepsgesprek</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 heeft een WhatsApp-bericht verzonden</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>WhatsApp-chat openen</translation>
    </message>
    <message>
        <source>New PDF fax job</source>
        <translation>Nieuwe PDF-faxopdracht</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferentie</translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Conferentie ophangen</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Bellen mislukt: er is geen toestel gekozen.</translation>
    </message>
</context>
<context>
    <name>service::fax::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>De map voor het verzenden van pdf&apos;s is onjuist. Kies een andere map.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>U hebt geen toestemming om bestanden uit %1 te lezen.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Fax &apos;%1&apos; naar &apos;%2&apos; verzenden</translation>
    </message>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript is niet geïnstalleerd.</translation>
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
        <translation>Hard aan het werk</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Niet storen</translation>
    </message>
    <message>
        <source>Dnd</source>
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
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Koffie</translation>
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
        <source>Appointments</source>
        <translation>Afspraken</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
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
        <source>Vacation / Non-Work</source>
        <translation>Vakantie / vrij</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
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
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Vinkje</translation>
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
        <translation>Speld</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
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
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
</context>
<context>
    <name>ui::QvAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>Kan de opname niet afspelen, omdat de URL van het bestand niet is ingesteld.</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>Kan niet afspelen, omdat er geen luidspreker is ingesteld.</translation>
    </message>
</context>
<context>
    <name>ui::RefusedNetworkReply</name>
    <message>
        <source>Loading from %1 is not allowed</source>
        <translation>Laden vanaf %1 is niet toegestaan.</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>The renderer mode &quot;%1&quot; cannot start on this computer; &quot;%2&quot; is used</source>
        <translation>De rendermodus &quot;%1&quot; kan op deze computer niet starten; &quot;%2&quot; wordt gebruikt.</translation>
    </message>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Start de client opnieuw om de rendermodus te wijzigen.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the automatic choice is used</source>
        <translation>Deze renderer kan op deze computer niet starten; de automatische keuze wordt gebruikt.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the software renderer is used</source>
        <translation>Deze renderer kan op deze computer niet starten; de softwarerenderer wordt gebruikt.</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Elektronisch</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Bel</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Munten</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Gong</translation>
    </message>
</context>
<context>
    <name>ui::SearchController</name>
    <message>
        <source>Top hit</source>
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
        <translation>Geschiedenis (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Chatarchief (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Smart off-hook</source>
        <translation>Slim opnemen</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Klikken om te bellen</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Venster weergeven</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>Overschakelen naar minimodus</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>Overschakelen naar normale modus</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>Overschakelen naar uitgebreide modus</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Nummer kiezen</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Huidig gesprek sluiten</translation>
    </message>
    <message>
        <source>Open contacts</source>
        <translation>Contacten openen</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Geschiedenis openen</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Telefoonboek openen</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Startpagina openen</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>De sneltoets &quot;%1&quot; conflicteert met &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>De sneltoetsen zijn teruggezet naar de standaardwaarden.</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Een andere client heeft de SIP-verbinding geregistreerd.</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>De softphone heeft geen SIP-verbinding.</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>De ondersteuningsinformatie kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Support information saved in the download folder.</source>
        <translation>Ondersteuningsinformatie opgeslagen in de downloadmap.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Show window</source>
        <translation>Venster weergeven</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Nummer kiezen</translation>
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
        <translation>Kan %1 niet verzenden.</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Update wordt opgehaald: %1</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Er is een nieuwe versie beschikbaar. Start opnieuw om deze te installeren.</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Uw client is up-to-date.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Het downloaden van de update is mislukt. U kunt het nu opnieuw proberen of op een automatische update wachten.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Uw updatekanaal &quot;%1&quot; is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>De stabiele versie kon niet worden gedownload. Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Geen achtergrond</translation>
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
        <translation>Raam</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Werkplek</translation>
    </message>
</context>
<context>
    <name>ui::WebViewWindowController</name>
    <message>
        <source>quvera Video Conference</source>
        <translation>quvera-videoconferentie</translation>
    </message>
    <message>
        <source>quvera Doorbell Video</source>
        <translation>quvera-deurbelvideo</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Kan %1 niet verzenden.</translation>
    </message>
    <message>
        <source>Can not send %1: %2</source>
        <translation>Kan %1 niet verzenden: %2</translation>
    </message>
</context>
<context>
    <name>service::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>De ondersteuning voor %1-headsets is uitgeschakeld en kan niet worden ingeschakeld.</translation>
    </message>
</context>
<context>
    <name>service::headset::HidrawHeadsetDriver</name>
    <message>
        <source>No headset of this vendor is connected.</source>
        <translation>Er is geen headset van deze fabrikant aangesloten.</translation>
    </message>
    <message>
        <source>The %1 headset cannot be opened</source>
        <translation>De headset %1 kan niet worden geopend</translation>
    </message>
    <message>
        <source>The client reaches the headset through its hidraw device, which the logged-in user may open once the client&apos;s udev rule (70-quvera-headsets.rules) is installed. Please plug the headset in again, then click try again. (%1)</source>
        <translation>De client bereikt de headset via het hidraw-apparaat, dat de aangemelde gebruiker kan openen zodra de udev-regel van de client (70-quvera-headsets.rules) is geïnstalleerd. Sluit de headset opnieuw aan en klik daarna op Opnieuw proberen. (%1)</translation>
    </message>
</context>
<context>
    <name>service::headset::JabraHeadset</name>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Het inschakelen van de Jabra-headset is mislukt.</translation>
    </message>
</context>
<context>
    <name>service::headset::PolyHeadset</name>
    <message>
        <source>Plantronics Hub isn&apos;t started</source>
        <translation>Plantronics Hub is niet gestart.</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to be able to use all features of your Plantronics Headset. Please start application. After starting, please click try again.</source>
        <translation>U hebt de toepassing &quot;Plantronics Hub&quot; nodig om alle functies van uw Plantronics-headset te kunnen gebruiken. Start de toepassing. Klik daarna op Opnieuw proberen.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Aanvullende software nodig</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to use all features of your Poly / Plantronics headset. Please download application from %1. After you finished installing and started it, please click to try again.</source>
        <translation>U hebt de toepassing &quot;Plantronics Hub&quot; nodig om alle functies van uw Poly/Plantronics-headset te gebruiken. Download de toepassing van %1. Klik op Opnieuw proberen nadat u deze hebt geïnstalleerd en gestart.</translation>
    </message>
</context>
<context>
    <name>service::headset::SennheiserHeadset</name>
    <message>
        <source>HeadSetup isn&apos;t started</source>
        <translation>HeadSetup is niet gestart.</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please start application. After starting, please click try again.</source>
        <translation>U hebt de toepassing &quot;EPOS Connect&quot; nodig om alle functies van uw EPOS/Sennheiser-headset te kunnen gebruiken. Start de toepassing. Klik daarna op Opnieuw proberen.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Aanvullende software nodig</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please download application from %1. After you finished installing, please click on try again</source>
        <translation>U hebt de toepassing &quot;EPOS Connect&quot; nodig om alle functies van uw EPOS/Sennheiser-headset te kunnen gebruiken. Download de toepassing van %1. Klik op Opnieuw proberen nadat u deze hebt geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>service::headset::YealinkHeadset</name>
    <message>
        <source>No Yealink headset driver on this computer</source>
        <translation>Geen stuurprogramma voor Yealink-headsets op deze computer.</translation>
    </message>
    <message>
        <source>Yealink headsets are not supported on this computer</source>
        <translation>Yealink-headsets worden op deze computer niet ondersteund.</translation>
    </message>
    <message>
        <source>The Yealink helper program could not be started</source>
        <translation>Het hulpprogramma van Yealink kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Unable to support Yealink headset</source>
        <translation>De Yealink-headset kan niet worden ondersteund.</translation>
    </message>
    <message>
        <source>Yealink headset</source>
        <translation>Yealink-headset</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>De foutopsporingsmodus is actief.</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>U bent offline.</translation>
    </message>
    <message>
        <source>The PBX did not answer in time.</source>
        <translation>De telefooncentrale heeft niet op tijd geantwoord.</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Niet-ondersteund adres</translation>
    </message>
    <message>
        <source>Picture too large</source>
        <translation>Afbeelding te groot</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Geen antwoord</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>De host vereist verificatie.</translation>
    </message>
</context>
<context>
    <name>vidoraTranslations</name>
    <message>
        <source>Call</source>
        <translation>Gesprek</translation>
    </message>
    <message>
        <source>quvera Video Conference</source>
        <translation>quvera-videoconferentie</translation>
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
        <translation>Iemand anders deelt zijn scherm. Wilt u de schermdeling echt vervangen?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Voorbeeld van de schermdeling</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Deel uw scherm of uw videobeeld door op een van de knoppen hieronder te klikken.</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>Wilt u uw scherm of alleen een venster delen?</translation>
    </message>
    <message>
        <source>Getting the camera failed</source>
        <translation>De camera kon niet worden opgehaald.</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Geef toestemming voor toegang tot uw camera en microfoon.</translation>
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
        <source>Getting the screen or window failed</source>
        <translation>Het scherm of venster kon niet worden opgehaald.</translation>
    </message>
    <message>
        <source>Bring client to front</source>
        <translation>Client naar voren halen</translation>
    </message>
    <message>
        <source>Switch to earpiece</source>
        <translation>Overschakelen naar de oortelefoon</translation>
    </message>
    <message>
        <source>Switch to loudspeaker</source>
        <translation>Overschakelen naar de luidspreker</translation>
    </message>
    <message>
        <source>Switch between front and back camera</source>
        <translation>Wisselen tussen camera voor en achter</translation>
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
        <translation>Cameraselectie verbergen</translation>
    </message>
    <message>
        <source>Mute yourself</source>
        <translation>Uzelf dempen</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Uw scherm delen</translation>
    </message>
    <message>
        <source>Show camera selection</source>
        <translation>Cameraselectie weergeven</translation>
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
        <translation>Stoppen met het delen van uw scherm</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Uw microfoon aanzetten</translation>
    </message>
    <message>
        <source>The background could not be applied; the camera picture goes out without it</source>
        <translation>De achtergrond kon niet worden toegepast; het camerabeeld wordt zonder achtergrond verzonden.</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
</context>
</TS>
